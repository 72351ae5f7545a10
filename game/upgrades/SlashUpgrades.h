#pragma once
// What the slash mode's three upgrades do, by their place in game/assets/upgrades/Upgrades.json:
// more coins for every won level, a deeper and longer slow motion in combat areas, a wider cut.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <filesystem>

namespace Tarvix::Tech
{
class Player;
class UpgradeSystemManager;
} // namespace Tarvix::Tech

namespace game
{

namespace SlashUpgrade
{
inline constexpr int COINS = 0;
inline constexpr int SLOW_TIME = 1;
inline constexpr int WIDER_CUT = 2;
inline constexpr int COUNT = 3;
} // namespace SlashUpgrade

inline constexpr const char* UPGRADES_FOLDER = "upgrades";
inline constexpr const char* UPGRADES_FILE = "Upgrades.json";

// Extra coins for a won level at COINS level `level`.
int BonusCoinsFor(int level);
// The combat area's slow-motion scale at SLOW_TIME level `level`: lower is slower.
float SlowMotionScaleFor(float baseScale, int level);
// The last cut's slow motion in game seconds at SLOW_TIME level `level`.
float SlowMotionSecondsFor(float baseSeconds, int level);
// The dash's cutting radius at WIDER_CUT level `level`.
float CutRadiusFor(float baseRadius, int level);

// Level of upgrade `index` from the host's upgrade manager; 0 without one.
int StoredUpgradeLevel(int index);

// In the gameplay scene: applies the stored levels when the level loads and each purchase at once,
// and reckons the coin bonus when the level is won (the success screen pays it with the reward).
class SlashUpgradeEffects : public engine::Component
{
public:
    engine::Weak<Tarvix::Tech::Player> m_Player;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    int LastBonus() const { return m_LastBonus; }

private:
    void OnUpgrade(const std::any&);
    void OnLevelLoaded(const std::any&);
    void OnPlayerWon(const std::any&);
    void Apply();

    bool m_Listening = false;
    float m_BaseRadius = -1.0f;
    int m_LastBonus = 0;
};

} // namespace game
