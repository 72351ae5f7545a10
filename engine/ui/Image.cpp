/*
 * Limits the fill fraction and packs the image's look into one draw item.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void Image::SetFillAmount(float amount)
{
    // NaN is tested first because std::clamp would let it through.
    m_FillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const
{
    UIDrawItem item = MakeItem(node, UIDrawKind::Image);
    item.color = color;
    item.sprite = sprite;
    item.fillAmount = m_FillAmount;
    item.fillMethod = fillMethod;
    out.push_back(std::move(item));
}

} // namespace engine
