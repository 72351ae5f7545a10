#pragma once
// The price label of a tile group or a zone item: the coins still to pay.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Text;
}

namespace Tarvix::Tech::IdleArcade
{

class UnlockUI : public engine::Component
{
public:
    void ShowPrice(int coins);

    // ---- Set by the map build ----
    engine::Weak<engine::Text> CoinLabel;
};

} // namespace Tarvix::Tech::IdleArcade
