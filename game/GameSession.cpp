#include "game/GameSession.h"

#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/analytics/LocalSdks.h"
#include "engine/core/DataDir.h"
#include "engine/core/SaveHealth.h"
#include "engine/core/World.h"
#include "game/scenes/BuildList.h"

namespace game
{

GameSession::GameSession(const std::filesystem::path& dataDir)
{
    if (!dataDir.empty())
        engine::SetDataDirectory(dataDir);
    m_DataDir = engine::DataDirectory();
    engine::SaveHealth::Reset(); // what the player is told concerns this session's saves
    m_Settings.Open(m_DataDir / "settings.json");
    engine::StoredSettings::SetCurrent(&m_Settings);
    m_Sdks = std::make_unique<engine::LocalSdks>(engine::LocalSdks::OpenFile(m_DataDir / "events.db"));
    m_World = std::make_unique<engine::World>();
    m_Ads = std::make_unique<engine::ScriptedAdNetwork>(*m_World, engine::AdFill::NoFill);
    InstallBuildList(*m_World);
}

GameSession::~GameSession()
{
    m_Ads.reset();   // it listens to the world's frames; the ads manager then finds no network
    m_World.reset(); // components may still read settings and SDKs while they are destroyed
    m_Sdks.reset();
    engine::StoredSettings::SetCurrent(nullptr);
}

void GameSession::Start(int buildIndex)
{
    m_World->LoadScene(buildIndex);
}

void GameSession::Close()
{
    m_World->SetApplicationFocus(false);
    m_World->Quit();
}

} // namespace game
