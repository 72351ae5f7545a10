#pragma once
// The keys of the slash-action catalogue (the GameConfig ObjectDB). Level pieces name their
// objects by these; bots find placed objects by the components they carry.
#include <string_view>

namespace game::CatalogueKeys
{
inline constexpr const char* ENEMY_1 = "Enemy_1";             // melee brute
inline constexpr const char* ENEMY_DEFAULT = "Enemy_Default"; // melee
inline constexpr const char* ENEMY_GUN = "Enemy_Gun";         // shoots
inline constexpr const char* OBSTACLE_BARREL = "Obstacle_Barrel";
inline constexpr const char* OBSTACLE_SPIKES = "Obstacle_Spikes";
inline constexpr const char* OBSTACLE_SAW = "Obstacle_Saw";
inline constexpr const char* PROP_CRATE = "Prop_Crate";
inline constexpr const char* PROP_PILLAR = "Prop_Pillar";
inline constexpr const char* FINISH_LINE = "FinishLine";
inline constexpr const char* ONBOARDING_HAND = "Onboarding_Hand"; // the first-level hint

inline bool IsMeleeEnemy(const std::string_view key)
{
    return key == ENEMY_1 || key == ENEMY_DEFAULT;
}
inline bool IsGunEnemy(const std::string_view key)
{
    return key == ENEMY_GUN;
}
inline bool IsEnemy(const std::string_view key)
{
    return IsMeleeEnemy(key) || IsGunEnemy(key);
}
// Keys whose objects join the piece's combat area, so a piece without one cannot hold them.
inline bool NeedsCombatArea(const std::string_view key)
{
    return IsEnemy(key) || key == ONBOARDING_HAND;
}
} // namespace game::CatalogueKeys
