/*
 * Feeds hand-made SDL events to DesktopInput and checks the pointer and key events that reach its
 * sink. No window is opened: SetSizes supplies the window and screen sizes that positions are
 * scaled by. Mouse and touch share one stream of pointer events, told apart by finger id, and
 * DesktopInput remembers which fingers are down. That memory decides whether a motion is a hover
 * or a move and whether a release counts, so the order of events within a test matters.
 */
#include "engine/desktop/DesktopInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine::desktop;

namespace
{
class DesktopInputTest : public ::testing::Test
{
protected:
    DesktopInputTest()
        : input(InputSink{[this](const PointerEvent& e) { pointers.push_back(e); },
                          [this](const KeyEvent& e) { keys.push_back(e); }})
    {
        // The window is 270 by 480 and the screen 540 by 960, so window pixels are doubled: a
        // click at (100, 200) arrives as (200, 400).
        input.SetSizes(270, 480, 540, 960); // a half-size window
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
    {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and motion and button events are laid out differently, so the
        // fields must be written through the member that belongs to the type.
        if (type == SDL_MOUSEMOTION)
        {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        }
        else
        {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, not as pixels like the
    // mouse.
    static SDL_Event Touch(Uint32 type, SDL_FingerID finger, float fx, float fy)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = fx;
        e.tfinger.y = fy;
        return e;
    }
    // Both lists are declared before input, whose sink writes to them, so they exist for its whole
    // lifetime.
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    DesktopInput input;
};

TEST_F(DesktopInputTest, TheMouseIsFingerZeroInScreenPixels)
{
    // Nothing is pressed yet, so this motion is a Hover; the same kind of event after the press
    // below becomes a Move.
    input.Handle(Mouse(SDL_MOUSEMOTION, 10, 10));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    input.Handle(Mouse(SDL_MOUSEMOTION, 110, 220));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 120, 240));
    ASSERT_EQ(pointers.size(), 4u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Hover);
    EXPECT_EQ(pointers[1].phase, PointerPhase::Down);
    EXPECT_EQ(pointers[2].phase, PointerPhase::Move);
    EXPECT_EQ(pointers[3].phase, PointerPhase::Up);
    for (const PointerEvent& e : pointers)
        EXPECT_EQ(e.fingerId, 0);
    EXPECT_EQ(pointers[1].screen, glm::vec2(200.0f, 400.0f)) << "the window is half the screen's size";
    EXPECT_EQ(pointers[1].window, glm::vec2(100.0f, 200.0f));
    EXPECT_FALSE(input.AnyFingerDown());
}

TEST_F(DesktopInputTest, OtherButtonsRepeatsAndEmulatedMouseEventsAreIgnored)
{
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 1, 1)); // nobody pressed it
    // SDL can also report a touch as mouse events marked with this id. Taking those as well would
    // count the touch twice.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.Handle(Mouse(SDL_MOUSEMOTION, 1, 1, 0, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(pointers.empty());
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 2, 2)); // a second press without a release
    EXPECT_EQ(pointers.size(), 1u);
}

TEST_F(DesktopInputTest, TouchFingersGetSmallIdsFromOne)
{
    // SDL's finger ids are arbitrary numbers. 9001 becomes 1 and 42 becomes 2, since 0 belongs to
    // the mouse; lifting 9001 frees 1, which finger 7 then gets.
    input.Handle(Touch(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    input.Handle(Touch(SDL_FINGERDOWN, 42, 0.25f, 0.75f));
    input.Handle(Touch(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    input.Handle(Touch(SDL_FINGERDOWN, 7, 0.1f, 0.1f));       // reuses the freed id
    input.Handle(Touch(SDL_FINGERMOTION, 12345, 0.1f, 0.1f)); // never went down
    ASSERT_EQ(pointers.size(), 4u);
    EXPECT_EQ(pointers[0].fingerId, 1);
    EXPECT_EQ(pointers[0].screen, glm::vec2(270.0f, 480.0f));
    EXPECT_EQ(pointers[1].fingerId, 2);
    // 0.25 of 540 is 135 and 0.75 of 960 is 720.
    EXPECT_EQ(pointers[1].screen, glm::vec2(135.0f, 720.0f));
    EXPECT_EQ(pointers[2].phase, PointerPhase::Up);
    EXPECT_EQ(pointers[2].fingerId, 1);
    EXPECT_EQ(pointers[3].fingerId, 1);
}

TEST_F(DesktopInputTest, LosingFocusLiftsEveryFingerThatIsDown)
{
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 60));
    input.Handle(Touch(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    // Drops the two presses, so that everything counted below comes from LiftAll.
    pointers.clear();
    input.LiftAll();
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Up);
    // LiftAll is given no position, so it uses the last one seen: (50, 60) in the window, doubled
    // for the screen.
    EXPECT_EQ(pointers[0].screen, glm::vec2(100.0f, 120.0f)) << "lifted where it last was";
    EXPECT_EQ(pointers[1].phase, PointerPhase::Up);
    EXPECT_FALSE(input.AnyFingerDown());
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 50, 60)); // the late release is not a second lift
    EXPECT_EQ(pointers.size(), 2u);
}

TEST_F(DesktopInputTest, KeysArriveByNameWithoutRepeats)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    input.Handle(e);
    // Marks the event as the automatic repeat of a key that is held down; it must not arrive as a
    // second press.
    e.key.repeat = 1;
    input.Handle(e);
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    input.Handle(e);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].name, "Escape");
    EXPECT_TRUE(keys[0].pressed);
    EXPECT_FALSE(keys[1].pressed);
}
} // namespace
