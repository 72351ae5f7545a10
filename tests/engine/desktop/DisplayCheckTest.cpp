/*
 * Runs HasDisplay on small made-up environments, passed in through a lookup function, so the
 * result does not depend on the machine running the test.
 */
#include "engine/desktop/DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine::desktop;

TEST(DisplayCheck, NeedsADisplayOrAChosenDriver)
{
    struct Case
    {
        std::map<std::string, std::string> env;
        bool expected;
    };
    const Case cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}}, false}, // set but empty means nothing
        {{{"DISPLAY", ":99"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"SDL_VIDEODRIVER", "offscreen"}}, true},
        {{{"HOME", "/root"}}, false},
    };
    for (const Case& c : cases)
    {
        // Behaves like getenv: null for a missing name, otherwise a pointer into the case's own
        // map, which stays valid during the call.
        const auto get = [&](const char* name) -> const char*
        {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        // No case has more than one variable, so the first key is enough to name it in a failure
        // message.
        EXPECT_EQ(HasDisplay(get), c.expected) << (c.env.empty() ? "empty" : c.env.begin()->first);
    }
}
