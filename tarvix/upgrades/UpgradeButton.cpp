/*
 * Writes an upgrade's icon, name, price and level into the button's UI parts; a part whose weak
 * handle gives null is skipped, so a button works without it.
 */
#include "upgrades/UpgradeButton.h"

#include "Modules/SDK-Module/Constants.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Tarvix::Tech
{

void UpgradeButton::btnImage(const std::string& sprite)
{
    if (auto* image = m_btnImage.Get())
        image->sprite = sprite;
}

void UpgradeButton::btnName(const std::string& name)
{
    if (auto* text = m_btnName.Get())
        text->text = name;
}

void UpgradeButton::cost(float value)
{
    // The fraction is dropped before formatting: 99.9 is passed on as 99.
    Cost(Constants::GetCointCountAsString(std::trunc(value)));
}

void UpgradeButton::Cost(const std::string& text)
{
    if (auto* label = m_cost.Get())
        label->text = text;
}

void UpgradeButton::level(int value)
{
    if (auto* label = m_level.Get())
        label->text = "LV " + std::to_string(value);
}

} // namespace Tarvix::Tech
