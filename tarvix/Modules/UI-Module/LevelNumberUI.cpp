/*
 * Copies the controller's label for the current level into a text on each enable; a level change
 * while it stays enabled isn't picked up.
 */
#include "Modules/UI-Module/LevelNumberUI.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/ui/Text.h"
#include "flow/IGameController.h"

namespace Tarvix::Tech
{

void LevelNumberUI::OnEnable()
{
    engine::Text* text = m_LevelTM.Get();
    TarvixSDK* sdk = TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
    IGameController* controller = sdk ? sdk->Controller() : nullptr;
    if (text && controller)
        text->text = controller->LevelLabel();
}

} // namespace Tarvix::Tech
