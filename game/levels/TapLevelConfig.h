#pragma once
// The stand-in game mode until the real modes land: tap the moving coin target a number of times
// before the timer runs out. A level asset names how many taps, how many seconds and how big
// the target is; later levels ask for more taps in less time on a smaller target.
#include "flow/ILevelConfig.h"
#include "flow/LevelListSO.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class TapLevelConfig : public Tarvix::Tech::ILevelConfig
{
public:
    int m_Taps = 3;
    float m_Seconds = 6.0f;
    float m_TargetSize = 150.0f;
    int m_CoinsPerTap = 1;

    engine::SceneObject* BuildLevel(Tarvix::Tech::IGameController& gameController) override;
};

struct TapLevelList
{
    std::shared_ptr<Tarvix::Tech::LevelListSO> list;
    int levelsToLoopFrom = 1;
};

// Reads a level list asset; every authoring problem goes into `errors` (file, field, value), and
// a list with any problem is not to be played.
TapLevelList LoadTapLevelList(const std::filesystem::path& path, std::vector<std::string>& errors);

} // namespace game
