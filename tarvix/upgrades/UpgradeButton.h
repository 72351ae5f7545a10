#pragma once
// The face of one upgrade button: its icon, its name and its price.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace Tarvix::Tech
{

class UpgradeButton : public engine::Component
{
public:
    engine::Weak<engine::Image> m_btnImage;
    engine::Weak<engine::Text> m_btnName;
    engine::Weak<engine::Text> m_cost;
    engine::Weak<engine::Text> m_level; // optional: "LV n" under the name

    void btnImage(const std::string& sprite);
    void btnName(const std::string& name);
    // The price in the short money form, cut to a whole number.
    void cost(float value);
    void Cost(const std::string& text);
    void level(int value);
};

} // namespace Tarvix::Tech
