#pragma once
// One whole canvas of a canvas-switched scene. Before it is shown it paints itself for its kind:
// the fail canvas writes the custom message, the success canvas shows its appreciation and the
// coin reward.
#include "Modules/UI-Module/CanvasType.h"
#include "Modules/UI-Module/IUIObject.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class SceneObject;
class Text;
} // namespace engine

namespace Tarvix::Tech
{

class CanvasEntity : public engine::Component
{
public:
    Tarvix::Tech::CanvasType CanvasType() const { return m_CanvasType; }

    void Paint(const std::string& customMessage, int cointCount);

    // Editor-set.
    Tarvix::Tech::CanvasType m_CanvasType = Tarvix::Tech::CanvasType::StartScreen;
    bool m_ShowAppreciation = true;
    engine::Weak<IUIObject> m_Appreciation; // the success message widget
    bool m_ShowCoinEffect = true;
    engine::Weak<engine::SceneObject> m_CoinEffect;
    engine::Weak<engine::Text> m_CoinValueText;
    bool m_ShowCustomMessage = true;
    engine::Weak<engine::Text> m_CustomText;
};

} // namespace Tarvix::Tech
