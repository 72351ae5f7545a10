#include "engine/desktop/ScriptPlayer.h"

#include <gtest/gtest.h>

using namespace engine::desktop;

namespace
{
ScriptPlayer PlayerFor(const char* text)
{
    const engine::Result<PlayScript> r = ParsePlayScript(text);
    EXPECT_TRUE(r.Ok()) << r.Error();
    return ScriptPlayer(r.Ok() ? r.Value() : PlayScript{});
}

std::string Verbs(const std::vector<ScriptStep>& batch)
{
    std::string out;
    for (const ScriptStep& s : batch)
        out += std::string(out.empty() ? "" : " ") + ScriptVerbName(s.verb);
    return out;
}

TEST(ScriptPlayer, HandsOutStepsWhenTheirTimeComes)
{
    ScriptPlayer player = PlayerFor("at 0.5 down 1 1\nat 1.0 move 2 2\nat 1.0 move 3 3\nat 2 up 3 3");
    EXPECT_EQ(Verbs(player.TakeDue(0.0)), "");
    EXPECT_EQ(Verbs(player.TakeDue(0.5)), "down");
    EXPECT_EQ(Verbs(player.TakeDue(0.9)), "");
    EXPECT_EQ(Verbs(player.TakeDue(1.5)), "move move");
    EXPECT_FALSE(player.Finished());
    EXPECT_EQ(Verbs(player.TakeDue(9.0)), "up");
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(Verbs(player.TakeDue(10.0)), "");
}

TEST(ScriptPlayer, APressAndItsLiftNeverShareAFrame)
{
    // A slow first frame makes the whole tap due at once; the game still sees both edges.
    ScriptPlayer player =
        PlayerFor("at 0.1 down 1 1\nat 0.1 move 2 2\nat 0.1 up 2 2\nat 0.1 down 5 5\nat 0.1 up 5 5");
    EXPECT_EQ(Verbs(player.TakeDue(3.0)), "down move");
    EXPECT_EQ(Verbs(player.TakeDue(3.0)), "up");
    EXPECT_EQ(Verbs(player.TakeDue(3.0)), "down");
    EXPECT_EQ(Verbs(player.TakeDue(3.0)), "up");
    EXPECT_TRUE(player.Finished());
}

TEST(ScriptPlayer, AKeyAShotOrAQuitEndsItsBatch)
{
    // The shot shows the press before it, and the move after it waits for the next frame; the
    // key is released (next frame) before the quit.
    ScriptPlayer player =
        PlayerFor("at 0 down 1 1\nat 0 shot pressed\nat 0 move 2 2\nat 0 key A\nat 0 quit\nat 0 shot late");
    EXPECT_EQ(Verbs(player.TakeDue(1.0)), "down shot");
    EXPECT_EQ(Verbs(player.TakeDue(1.0)), "move key");
    EXPECT_EQ(Verbs(player.TakeDue(1.0)), "quit");
    EXPECT_EQ(Verbs(player.TakeDue(1.0)), "shot");
}
} // namespace
