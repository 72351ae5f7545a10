#pragma once
// The win bot's visits to the upgrade desk, through the screen only. When its coins cover a line
// that is cheap next to the zone or tile group it saves for (or, with a rewarded ad ready, now and
// then), it walks onto the desk's pad and the popup opens; it taps the coin button of each item it
// may buy, an item's AD button when it cannot afford one and an ad is ready, the other tab, and at
// last X.
#include <glm/glm.hpp>

#include <optional>

namespace engine
{
class Button;
class ScriptedFingers;
class World;
} // namespace engine

namespace game
{

class UpgradeDesk;

class IdleUpgradeStep
{
public:
    IdleUpgradeStep(engine::World& world, engine::ScriptedFingers& fingers);

    // A visit is worth the walk: `saving` is what the cheapest zone on sale still needs, if any.
    bool Wanted(double now, int coins, std::optional<int> saving) const;
    std::optional<glm::vec3> DeskSpot() const;
    // A visit starts (the walk there counts: one that never arrives waits its turn all the same).
    void Begin(double now, std::optional<int> saving);
    // Called each frame while the player stands on the pad; one press when one is due.
    void Shop(double now, int coins);
    bool Finished() const { return m_Finished; }

private:
    bool PressItem(double now, int coins);
    bool PressOtherTab(double now);
    void Tap(const engine::Button& button, double now);

    engine::World& m_World;
    engine::ScriptedFingers& m_Fingers;
    std::optional<int> m_Saving;
    double m_Arrived = -1.0;
    double m_NextPress = 0.0;
    double m_LastVisit = -1.0e9;
    double m_LastAd = -1.0e9;
    int m_TabsSeen = 0;
    bool m_Finished = true;
};

} // namespace game
