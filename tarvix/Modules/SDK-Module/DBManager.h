#pragma once
// The game's save store: payloads under string keys in one JSON save file, held in memory and
// written back only on focus loss, before a scene switch by index, and on an explicit commit.
// Typed access (GetPayload/SetPayload) is in DBManagerPayload.h, to keep the JSON library out of
// the headers that include this one.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Result.h"
#include "engine/save/SaveStore.h"

#include <filesystem>
#include <string>

namespace Tarvix::Tech
{

class DBManager : public engine::Component, public ITarvixManager
{
public:
    static inline const std::string DB_FILE_NAME = "gameData.json";
    static inline const std::string DUMMY_KEY = "Dummy";

    void Init() override;
    // Subscribes to the host's ScreenManager, if any, so a switch by index commits first.
    void OnEnable() override;
    void OnApplicationFocus(bool hasFocus) override;

    bool HasKey(const std::string& key) const;
    void DeletePayload(const std::string& key);
    // Writes the in-memory copy to the save file; a failure is logged and returned, never reported as saved.
    engine::Status CommitDB();
    void DeleteDB();
    void ClearDB() { DeleteDB(); }
    void DumpDB() const;
    // Empties the engine's stored settings (the third editor operation).
    void ClearStoredSettings();

    // Untyped access, used by the typed templates.
    const nlohmann::json* GetPayloadJson(const std::string& key) const;
    void SetPayloadJson(const std::string& key, nlohmann::json value);
    // A stored payload that cannot be read as the caller's type: the file is kept aside, the payload
    // dropped, and the rest written back at once so no other progress is lost.
    void RecoverUnreadablePayload(const std::string& key, const std::string& reason);

    // Called by the screen manager right before it switches scene by index.
    void OnBeforeSwitchScene();

    std::filesystem::path SavePath() const;
    bool IsInitialised() const { return m_Initialised; }

    // Editor-set: where the save file lives; empty means the game's data folder.
    std::filesystem::path m_SaveDirectory;

private:
    engine::SaveStore m_Store;
    bool m_Initialised = false;
    // The screen manager subscribed to; enabling again does not subscribe twice.
    engine::Weak<engine::Component> m_SubscribedScreenManager;
};

} // namespace Tarvix::Tech
