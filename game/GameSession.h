#pragma once
// Everything one run of the game owns besides its scenes: the data folder, the stored settings,
// the analytics log, the local ad network, and the world with the game's build list. The window and the sim
// both start the game through it, so they run the same code.
#include "engine/core/StoredSettings.h"

#include <filesystem>
#include <memory>

namespace engine
{
class World;
class LocalSdks;
class ScriptedAdNetwork;
} // namespace engine

namespace game
{

class GameSession
{
public:
    // `dataDir` empty: the game's data folder (engine::DataDirectory()).
    explicit GameSession(const std::filesystem::path& dataDir = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& World() { return *m_World; }
    engine::LocalSdks& Sdks() { return *m_Sdks; }
    // The ad network headless: no fill until told otherwise (a window puts its own in front).
    engine::ScriptedAdNetwork& Ads() { return *m_Ads; }
    const std::filesystem::path& DataDir() const { return m_DataDir; }

    // Starts at a build index (0: the splash, which goes on to index 1).
    void Start(int buildIndex);
    // What a phone does when the game is closed: it goes to the background first (the save store
    // writes itself back then), then quits.
    void Close();

private:
    std::filesystem::path m_DataDir;
    engine::StoredSettings m_Settings;
    std::unique_ptr<engine::LocalSdks> m_Sdks;
    std::unique_ptr<engine::World> m_World;
    std::unique_ptr<engine::ScriptedAdNetwork> m_Ads;
};

} // namespace game
