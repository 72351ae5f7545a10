/*
 * Fills in a canvas according to its type, using only the parts whose flag is set and whose handle
 * is live. It switches objects on but never off, so one already active stays active when its flag
 * is cleared.
 */
#include "Modules/UI-Module/CanvasEntity.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Tarvix::Tech
{

void CanvasEntity::Paint(const std::string& customMessage, int cointCount)
{
    switch (m_CanvasType)
    {
    case Tarvix::Tech::CanvasType::GameOverFailScreen:
        if (m_ShowCustomMessage)
            if (engine::Text* text = m_CustomText.Get())
                text->text = customMessage;
        break;
    case Tarvix::Tech::CanvasType::GameOverSuccessScreen:
        if (m_ShowAppreciation)
            if (IUIObject* appreciation = m_Appreciation.Get())
                appreciation->GetSceneObject().SetActive(true);
        if (m_ShowCoinEffect)
        {
            // This only displays the amount; no currency is credited here.
            if (engine::Text* text = m_CoinValueText.Get())
                text->text = std::to_string(cointCount);
            if (engine::SceneObject* effect = m_CoinEffect.Get())
                effect->SetActive(true);
        }
        break;
    // These kinds have nothing to paint, so both arguments are ignored.
    case Tarvix::Tech::CanvasType::StartScreen:
    case Tarvix::Tech::CanvasType::GameScene:
        break;
    }
}

} // namespace Tarvix::Tech
