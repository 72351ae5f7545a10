// The built command refuses a --scene it cannot start at, naming the scenes it can.
#include "support/RunCommand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace
{
// Exit code and standard error of the built command.
int RunTarvixForErrors(const std::string& args, std::string& errors)
{
    return tests::RunCommand(tests::TarvixCommand(args) + " 2>&1 >/dev/null", errors);
}

TEST(SceneNameMessage, AWrongSceneIsRefusedWithTheScenesThereAre)
{
    const struct
    {
        const char* args;
        const char* message;
    } cases[] = {
        {"sim --scene Nowhere", "unknown gameplay scene \"Nowhere\"; the gameplay scenes are 1 GameScene"},
        {"sim --scene SplashScene",
         "\"SplashScene\" is not a gameplay scene; the gameplay scenes are 1 GameScene"},
        {"play --scene 42", "unknown scene \"42\"; the scenes are 0 SplashScene, 1 GameScene"},
    };
    for (const auto& c : cases)
    {
        std::string errors;
        EXPECT_EQ(RunTarvixForErrors(c.args, errors), 2) << c.args;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.args << ": " << errors;
    }
}
} // namespace
