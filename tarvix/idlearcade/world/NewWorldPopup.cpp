/*
 * Compares the controller's world number with the highest one stored, and shows the pop-up when
 * the current one is greater. The check runs once, in Awake.
 */
#include "idlearcade/world/NewWorldPopup.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/PayloadField.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/SceneObject.h"
#include "flow/IGameController.h"

namespace Tarvix::Tech::IdleArcade
{

void to_json(nlohmann::json& j, const NewWorldPopup::Payload& p)
{
    j = nlohmann::json{{"LastUnlockedWorldNumber", p.LastUnlockedWorldNumber}};
}

void from_json(const nlohmann::json& j, NewWorldPopup::Payload& p)
{
    p.LastUnlockedWorldNumber = ReadPayloadInt(j, "LastUnlockedWorldNumber", 1);
}

void NewWorldPopup::Awake()
{
    TarvixSDK* host = TarvixSDK::Instance();
    IGameController* controller = host ? host->Controller() : nullptr;
    DBManager* db = nullptr;
    // A null host also leaves the controller null, so the first test guards the host call after
    // it.
    if (!controller || !host->TryGetManager(db) || !db)
        return;
    const int world = controller->CurrentLevelNumber();
    Payload stored = GetPayload(*db, KEY_NEW_WORLD_POPUP_PAYLOAD_KEY, Payload{});
    if (stored.LastUnlockedWorldNumber >= world)
        return;
    // With 1 stored, waking in world 3 stores 3 and shows the pop-up; going back to world 2 then
    // stops at the test above. The number is recorded even if m_Popup is empty.
    stored.LastUnlockedWorldNumber = world;
    SetPayload(*db, KEY_NEW_WORLD_POPUP_PAYLOAD_KEY, stored);
    ShowPopup();
}

void NewWorldPopup::ShowPopup()
{
    if (engine::SceneObject* popup = m_Popup.Get())
        popup->SetActive(true);
}

void NewWorldPopup::HidePopup()
{
    if (engine::SceneObject* popup = m_Popup.Get())
        popup->SetActive(false);
}

} // namespace Tarvix::Tech::IdleArcade
