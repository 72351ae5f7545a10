/*
 * Reads a level list asset into TapLevelConfig objects, each of which can later build its own
 * playable level. Loading doesn't stop at the first bad value: problems are added to the caller's
 * error list and reading goes on, so one pass can report several. Building copies the config into
 * a fresh TapChallenge and seeds it from the current level number.
 */
#include "game/levels/TapLevelConfig.h"

#include "engine/core/DataAsset.h"
#include "engine/core/World.h"
#include "flow/IGameController.h"
#include "game/levels/TapChallenge.h"

#include <fmt/format.h>

namespace game
{

engine::SceneObject* TapLevelConfig::BuildLevel(Tarvix::Tech::IGameController& gameController)
{
    engine::World& world = engine::CurrentWorld();
    engine::World::SpawnBatch batch(world); // the challenge wakes with its fields and target set
    engine::SceneObject* root = world.CreateObject("Level");
    auto* challenge = root->AddComponent<TapChallenge>();
    challenge->m_RequiredTaps = m_Taps;
    challenge->m_Seconds = m_Seconds;
    challenge->m_TargetSize = m_TargetSize;
    challenge->m_CoinsPerTap = m_CoinsPerTap;
    // Seeding by level number gives a replayed level the same target positions.
    challenge->m_Seed = static_cast<unsigned>(gameController.CurrentLevelNumber());
    // Comes after the assignments because it reads the target size and the seed.
    challenge->BuildTarget();
    return root;
}

TapLevelList LoadTapLevelList(const std::filesystem::path& path, std::vector<std::string>& errors)
{
    TapLevelList result;
    result.list = std::make_shared<Tarvix::Tech::LevelListSO>();
    const engine::AssetFile file = engine::LoadAssetFile(path);
    engine::AssetReader root(file, errors);
    root.Required("levelsToLoopFrom", result.levelsToLoopFrom);
    root.Array("levels",
               [&](engine::AssetReader& entry)
               {
                   auto level = std::make_shared<TapLevelConfig>();
                   entry.Required("name", level->m_Name);
                   // The range is checked only when the field was read, so a missing value isn't
                   // also reported as out of range.
                   if (entry.Required("taps", level->m_Taps) && level->m_Taps < 1)
                       entry.FieldError("taps", fmt::format("must be at least 1, got {}", level->m_Taps));
                   // Written as a negated comparison so that NaN is refused too.
                   if (entry.Required("seconds", level->m_Seconds) && !(level->m_Seconds > 0.0f))
                       entry.FieldError("seconds", fmt::format("must be above 0, got {}", level->m_Seconds));
                   if (entry.Optional("targetSize", level->m_TargetSize) &&
                       (level->m_TargetSize < 40.0f || level->m_TargetSize > 400.0f))
                       entry.FieldError("targetSize", fmt::format("must be between 40 and 400 pixels, got {}",
                                                                  level->m_TargetSize));
                   entry.Optional("coinsPerTap", level->m_CoinsPerTap);
                   entry.RejectUnknownFields();
                   // Kept even with errors, so the count below matches the entries in the file.
                   result.list->Levels.push_back(level);
               });
    root.RejectUnknownFields();
    const int count = static_cast<int>(result.list->Levels.size());
    // Both list checks need a readable file; otherwise a failed load would also be blamed on an
    // empty list.
    if (file.Ok() && count == 0)
        root.FieldError("levels", "the level list is empty: a scene with no level cannot be played");
    else if (file.Ok() && (result.levelsToLoopFrom < 1 || result.levelsToLoopFrom > count))
        root.FieldError("levelsToLoopFrom", fmt::format("must be between 1 and the level count {}, got {}",
                                                        count, result.levelsToLoopFrom));
    return result;
}

} // namespace game
