#pragma once
// A label that shows the current world: every "#" of its authored text becomes the controller's
// world number when it is created.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Text;
}

namespace Tarvix::Tech::IdleArcade
{

class CurrentWorldNumber : public engine::Component
{
public:
    void Awake() override;

    engine::Weak<engine::Text> m_TextPlaceholder; // editor-set; its text contains "#"
};

} // namespace Tarvix::Tech::IdleArcade
