#pragma once
// The praise on the success screen: "AMAZING!" on the first two levels, then one of the
// appreciations at random each time the screen shows.
#include "Modules/UI-Module/IUIObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SeededRandom.h"

#include <string>
#include <vector>

namespace engine
{
class Text;
}

namespace Tarvix::Tech
{

class SuccessMessageUI : public IUIObject
{
public:
    ~SuccessMessageUI() override = default;

    void OnEnable() override;

    // Editor-set.
    engine::Weak<engine::Text> m_MessageTM;
    std::vector<std::string> m_Appreciations{"AWESOME!",   "YOU ROCK!", "INCREDIBLE!", "WOW!",
                                             "ON A ROLL!", "SWEET!",    "CLEANED!",    "AMAZING!"};
    engine::SeededRandom m_Random{0x5CC5u};
};

} // namespace Tarvix::Tech
