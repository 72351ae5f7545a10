#include "Modules/SDK-Module/DBManager.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "flow/ScreenManager.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"

#include <nlohmann/json.hpp>

namespace Tarvix::Tech
{

std::filesystem::path DBManager::SavePath() const
{
    return (m_SaveDirectory.empty() ? engine::DataDirectory() : m_SaveDirectory) / DB_FILE_NAME;
}

void DBManager::Init()
{
    const std::filesystem::path path = SavePath();
    const engine::StoreOpenResult opened = m_Store.Open(path);
    m_Initialised = true;
    // The dummy entry makes sure the save file exists from the first start on.
    if (opened.status != engine::StoreOpenStatus::Loaded || !m_Store.HasKey(DUMMY_KEY))
    {
        m_Store.SetJson(DUMMY_KEY, nlohmann::json(DUMMY_KEY));
        (void)CommitDB(); // a failure is logged; the game goes on from memory
    }
}

void DBManager::OnEnable()
{
    // Only an existing host: a store on its own must not create one.
    ScreenManager* screens = nullptr;
    if (!TarvixSDK::HasInstance() || !TarvixSDK::Instance()->TryGetManager(screens) ||
        m_SubscribedScreenManager.Get() == screens)
        return;
    // Never removed, as the switch must commit even while this component is disabled; the
    // handle keeps a destroyed store from being called.
    engine::Weak<DBManager> self = engine::WeakOf(this);
    screens->OnBeforeSwitchScene.Add(
        [self]
        {
            if (DBManager* db = self.Get())
                db->OnBeforeSwitchScene();
        });
    m_SubscribedScreenManager = engine::WeakOf<engine::Component>(screens);
}

void DBManager::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus && m_Initialised)
        (void)CommitDB();
}

void DBManager::OnBeforeSwitchScene()
{
    if (m_Initialised)
        (void)CommitDB();
}

bool DBManager::HasKey(const std::string& key) const
{
    return m_Store.HasKey(key);
}

void DBManager::DeletePayload(const std::string& key)
{
    m_Store.DeleteKey(key);
}

engine::Status DBManager::CommitDB()
{
    return m_Store.Commit();
}

void DBManager::DeleteDB()
{
    m_Store.DeleteAll();
}

void DBManager::DumpDB() const
{
    const std::vector<std::string> keys = m_Store.Keys();
    if (keys.empty())
        engine::Log::Info("DBManager", "DB is empty");
    for (const std::string& key : keys)
    {
        const nlohmann::json* value = m_Store.GetJson(key);
        engine::Log::Info("DBManager", "Key:" + key + ", Value:" + (value ? value->dump() : std::string()));
    }
}

void DBManager::ClearStoredSettings()
{
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    settings.DeleteAll();
    (void)settings.Save();
}

const nlohmann::json* DBManager::GetPayloadJson(const std::string& key) const
{
    return m_Store.GetJson(key);
}

void DBManager::SetPayloadJson(const std::string& key, nlohmann::json value)
{
    m_Store.SetJson(key, std::move(value));
}

void DBManager::RecoverUnreadablePayload(const std::string& key, const std::string& reason)
{
    const std::filesystem::path path = SavePath();
    std::error_code ec;
    const bool present =
        std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
    const engine::Result<std::filesystem::path> aside =
        present ? engine::MoveAsideCorrupt(path)
                : engine::Result<std::filesystem::path>::Failure("there is no file");
    engine::Log::Error("DBManager",
                       "the payload \"" + key + "\" in " + path.string() + " cannot be read (" + reason +
                           "); the file was kept as " +
                           (aside ? aside.Value().string() : "<not moved: " + aside.Error() + ">") +
                           " and the game goes on from the default for this payload");
    m_Store.DeleteKey(key);
    // The old file is gone from its place: write the rest back now, or a crash would lose it all.
    (void)CommitDB();
}

} // namespace Tarvix::Tech
