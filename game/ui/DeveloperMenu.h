#pragma once
// The developer menu's panel, on the persistent host: a hold of five seconds on any interface
// element opens it (CheatMenuSystem). The upper half is the level override and the stored settings
// (CheatMenuUI), the lower half the tester's tools (QAMenuUI). Left out of builds configured with
// -DTARVIX_DEVELOPER_MENU=OFF.
#include <memory>
#include <vector>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace Tarvix::Tech
{
class ILevelConfig;
}

namespace game
{

// Object names of the menu, for bots and tests.
namespace DeveloperMenuNames
{
inline constexpr const char* ROOT = "DeveloperMenu";
inline constexpr const char* PANEL = "CheatCanvas";
inline constexpr const char* LEVEL_DROPDOWN = "LevelDropdown";
inline constexpr const char* OVERRIDE = "OverrideLevel";
inline constexpr const char* REMOVE_OVERRIDE = "RemoveOverride";
inline constexpr const char* CLEAR_SETTINGS = "ClearStoredSettings";
inline constexpr const char* JUMP_DOWN = "JumpDown";
inline constexpr const char* JUMP_UP = "JumpUp";
inline constexpr const char* JUMP = "JumpToLevel";
inline constexpr const char* GRANT_COINS = "GrantCoins";
inline constexpr const char* NEXT_AD = "NextAdOutcome";
inline constexpr const char* TEST_AD = "ShowTestAd";
inline constexpr const char* AB_TREATMENT = "ABTreatment";
inline constexpr const char* GO_OFFLINE = "GoOffline";
inline constexpr const char* CLOSE = "CloseDeveloperMenu";
inline constexpr const char* MESSAGE = "DeveloperMessage";
} // namespace DeveloperMenuNames

inline constexpr int DEVELOPER_MENU_SORT_ORDER = 20000; // over the game's screens, under an ad

void BuildDeveloperMenu(engine::World& world, engine::SceneObject* parent,
                        const std::vector<std::shared_ptr<Tarvix::Tech::ILevelConfig>>& levels);

} // namespace game
