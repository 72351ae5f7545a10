#pragma once
// The level label of the in-game screen: the controller's name for the current level ("Level 3",
// "World 2"), written each time its screen is shown. Without a published game controller the label
// is left as it is.
#include "Modules/UI-Module/IUIObject.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class Text;
}

namespace Tarvix::Tech
{

class LevelNumberUI : public IUIObject
{
public:
    ~LevelNumberUI() override = default;

    void OnEnable() override;

    // Editor-set.
    engine::Weak<engine::Text> m_LevelTM;
};

} // namespace Tarvix::Tech
