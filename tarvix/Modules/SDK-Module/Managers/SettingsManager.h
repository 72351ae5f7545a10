#pragma once
// The player's two switches, vibration and sound, in one record of the payload store. The record is
// read once in Init (a fresh installation starts with both on and stores nothing) and stored whole at
// every change; the payload store writes it to disk on its own schedule. The sound switch is also
// the engine's game-wide mute (engine/audio), from Init on.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace Tarvix::Tech
{

class DBManager;

class SettingsManager : public engine::Component, public ITarvixManager
{
public:
    static inline const std::string GAME_SETTING_PAYLOAD_KEY = "GAME_SETTING_PAYLOAD_KEY";

    struct Payload
    {
        bool PlayHaptic = true;
        bool PlaySound = true;
    };

    // Editor-set: the settings popup.
    engine::Weak<engine::SceneObject> m_Popup;

    // Takes the payload store from the host and reads the record.
    void Init() override;

    bool CanPlayHaptik() const { return m_Payload.PlayHaptic; }
    void SetCanPlayHaptik(bool value);
    bool CanPlaySound() const { return m_Payload.PlaySound; }
    void SetCanPlaySound(bool value);

    void ShowPopup();
    void HidePopup();

    const Payload& CurrentPayload() const { return m_Payload; }

private:
    void ApplySound();
    void Store();

    Payload m_Payload;
    engine::Weak<DBManager> m_DBManager;
};

} // namespace Tarvix::Tech
