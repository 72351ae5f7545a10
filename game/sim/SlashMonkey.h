#pragma once
// The slash-action mode played by a careless person: presses near the hero and far from it,
// strokes of any length in any direction (through walls, off the board, through obstacles, over
// the HUD), roughly aimed at the enemies less than half of the time, taps on whatever buttons show
// and anywhere else, at random moments, and now and then nothing at all for a while. It reads the
// screen only as a person sees it (where the hero, the enemies and the buttons are), never the
// game's states, so whatever it does a player can do. A level played this way must still end.
#include "game/sim/MonkeyHand.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace engine
{
class Camera;
class ScriptedFingers;
class World;
} // namespace engine

namespace game
{

class SlashMonkey
{
public:
    SlashMonkey(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed);

    // Call once per frame: when the last gesture is done and the pause after it is over, starts
    // the next one.
    void Act();
    int Gestures() const { return m_Hand.Gestures(); }

private:
    enum class Gesture
    {
        Nothing,      // a pause, now and then a long one
        TapButton,    // any button shown, on any screen
        TapAnywhere,  //
        AimedStroke,  // from the hero through some of the enemies, then anywhere
        RandomStroke, // from the hero, a few legs of any length
        HeroTap,      // press on the hero and let go
        HeroHold,     // press on the hero and keep holding
        FarStroke,    // a stroke that starts away from the hero
        HudStroke,    // from the hero onto the HUD or a button
    };

    Gesture Pick();
    void Stroke(std::vector<glm::vec2> corners);
    std::optional<glm::vec2> HeroPoint();
    std::vector<glm::vec2> EnemyPoints();
    std::optional<glm::vec2> OnScreen(const glm::vec3& point) const;
    glm::vec2 Clamp(glm::vec2 point) const;
    glm::vec2 Jitter(glm::vec2 point, float pixels);

    MonkeyHand m_Hand;
    engine::Camera* m_Camera = nullptr; // for the current Act
};

} // namespace game
