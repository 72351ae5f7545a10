#pragma once
// On the fail screen: while it shows, the world behind it is drawn in grey, so a lost level looks
// lost at a glance; the colour comes back with the next try.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech
{
class GrayscaleScript;
}

namespace game
{

class GreyWorldOnLoss : public engine::Component
{
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Weak<Tarvix::Tech::GrayscaleScript> m_Effect;
};

} // namespace game
