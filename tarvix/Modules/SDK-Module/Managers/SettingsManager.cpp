/*
 * Holds the haptic and sound switches in memory, passes the sound switch on to the engine's mute
 * and saves the record through DBManager. Init looks the store up once, so DBManager has to be on
 * the host by then. Without it the switches still work, but changes are not kept.
 */
#include "Modules/SDK-Module/Managers/SettingsManager.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/Managers/HostManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace Tarvix::Tech
{

// Stored as {"PlayHaptic":true,"PlaySound":true}; a field missing from an older record keeps its default.
void to_json(nlohmann::json& j, const SettingsManager::Payload& p)
{
    j = nlohmann::json{{"PlayHaptic", p.PlayHaptic}, {"PlaySound", p.PlaySound}};
}

void from_json(const nlohmann::json& j, SettingsManager::Payload& p)
{
    // Reset first, so that a reused target keeps no old values: {"PlaySound":false} gives
    // PlayHaptic true and PlaySound false.
    p = SettingsManager::Payload{};
    if (j.contains("PlayHaptic"))
        j.at("PlayHaptic").get_to(p.PlayHaptic);
    if (j.contains("PlaySound"))
        j.at("PlaySound").get_to(p.PlaySound);
}

void SettingsManager::Init()
{
    DBManager* db = FindHostManager<DBManager>();
    m_DBManager = engine::WeakOf(db);
    if (!db)
    {
        engine::Log::Error("SettingsManager", "no DBManager on the host: the settings start on and changes "
                                              "will not be stored; list DBManager before SettingsManager");
        m_Payload = Payload{};
        ApplySound();
        return;
    }
    // The mute must follow the record just read, hence ApplySound directly after it.
    m_Payload = GetPayload(*db, GAME_SETTING_PAYLOAD_KEY, Payload{});
    ApplySound();
}

void SettingsManager::SetCanPlayHaptik(bool value)
{
    m_Payload.PlayHaptic = value;
    Store();
}

void SettingsManager::SetCanPlaySound(bool value)
{
    // ApplySound reads the payload, so the field has to change first. It takes effect even when
    // there is no store.
    m_Payload.PlaySound = value;
    ApplySound();
    Store();
}

void SettingsManager::ShowPopup()
{
    // An unset popup, or one already destroyed, makes this do nothing.
    if (engine::SceneObject* popup = m_Popup.Get())
        popup->SetActive(true);
}

void SettingsManager::HidePopup()
{
    if (engine::SceneObject* popup = m_Popup.Get())
        popup->SetActive(false);
}

void SettingsManager::ApplySound()
{
    // The engine's mute silences every source at once, the music already playing too.
    engine::Audio::SetMuted(!m_Payload.PlaySound);
}

void SettingsManager::Store()
{
    // The weak handle is asked at each change, since the DBManager may be gone after Init.
    if (DBManager* db = m_DBManager.Get())
        SetPayload(*db, GAME_SETTING_PAYLOAD_KEY, m_Payload);
    else
        engine::Log::Warning("SettingsManager",
                             "the settings changed but there is no payload store to keep them");
}

} // namespace Tarvix::Tech
