/*
 * Picks the praise each time the object is enabled, from the controller's current level number.
 */
#include "Modules/UI-Module/SuccessMessageUI.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Assert.h"
#include "engine/ui/Text.h"
#include "flow/IGameController.h"

namespace Tarvix::Tech
{

void SuccessMessageUI::OnEnable()
{
    engine::Text* text = m_MessageTM.Get();
    if (!text)
        return;
    IGameController* controller = TarvixSDK::HasInstance() ? TarvixSDK::Instance()->Controller() : nullptr;
    // Without an SDK instance or a controller the level counts as 1, which selects the fixed
    // message below.
    const int level = controller ? controller->CurrentLevelNumber() : 1;
    if (level <= 2)
    {
        text->text = "AMAZING!";
        return;
    }
    // The draw below needs at least one entry to index.
    TARVIX_ASSERT(!m_Appreciations.empty(), "SuccessMessageUI needs at least one appreciation");
    text->text = m_Appreciations[m_Random.NextBelow(static_cast<std::uint32_t>(m_Appreciations.size()))];
}

} // namespace Tarvix::Tech
