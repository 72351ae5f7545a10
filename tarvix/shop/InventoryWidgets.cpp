/*
 * Fills the shop's tab and item widgets with data and passes their clicks on to an
 * InventoryBuilder. Setup has to run first, since it stores the panel, item and builder that the
 * click methods use later. Linked scene objects are held weakly and looked up at each use, so a
 * link that is unset or gone just skips its step.
 */
#include "shop/InventoryWidgets.h"

#include "Modules/SDK-Module/Constants.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "shop/Inventory.h"
#include "shop/InventoryBuilder.h"
#include "shop/InventoryController.h"

namespace Tarvix::Tech
{
namespace
{
void SetWidgetActive(const engine::Weak<engine::SceneObject>& object, bool active)
{
    if (engine::SceneObject* o = object.Get())
        o->SetActive(active);
}
} // namespace

void InventoryTabUI::Setup(const std::string& text, engine::SceneObject& panel, const std::string& sprite)
{
    m_Panel = panel.Handle();
    if (auto* rect = m_ThisTransform.Get())
        m_OriginalSizeDelta = rect->size;
    // An empty sprite name leaves the background as it was.
    if (auto* bg = m_BG.Get(); bg && !sprite.empty())
        bg->sprite = sprite;
    if (auto* label = m_ButtonText.Get())
        label->text = text;
}

void InventoryTabUI::OnClick(InventoryBuilder& builder)
{
    if (engine::SceneObject* panel = m_Panel.Get())
        builder.ActivatePanel(*this, *panel);
}

void InventoryItemUI::Setup(InventoryItem& item, InventoryBuilder& builder)
{
    // A raw pointer is kept, so the item must outlive this widget or be replaced by another Setup.
    m_ThisItem = &item;
    m_Builder = engine::WeakOf(&builder);
    m_3dDisplayObject = item.BowTemplate;
    if (auto* icon = m_ItemIconPlaceholder.Get())
    {
        if (m_ShowIcon)
            m_ShowIcon(*icon, item.Icon);
        else
            icon->sprite = item.Icon;
    }
    // ByRV picks one of the two icons: this one when true, the currency icon when false.
    SetWidgetActive(m_RVIcon, item.ByRV);
    if (auto* coin = m_CurrencyIconPlaceholder.Get())
        coin->GetSceneObject().SetActive(!item.ByRV);
    if (auto* text = m_CoinText.Get())
        text->text = item.ByRV ? "FREE" : Constants::GetCointCountAsString(static_cast<float>(item.Cost));
    // Runs after the price and icons are set, because it hides them again for an owned item.
    if (item.IsItemBought)
        OnItemBought();
    InventoryController* controller = builder.Controller();
    // Compared by address, so `item` must be the very object the controller holds, not a copy.
    if (controller && controller->CurrentItem() == &item)
        builder.ActivateItem(item, *this);
}

void InventoryItemUI::OnItemBought()
{
    SetWidgetActive(m_RVIcon, false);
    if (auto* text = m_CoinText.Get())
        text->GetSceneObject().SetActive(false);
    if (auto* coin = m_CurrencyIconPlaceholder.Get())
        coin->GetSceneObject().SetActive(false);
}

void InventoryItemUI::ShowHighlight(bool shown)
{
    SetWidgetActive(m_HighlightImage, shown);
}

void InventoryItemUI::ShowCurrent(bool shown)
{
    SetWidgetActive(m_CurrentMarker, shown);
}

void InventoryItemUI::OnClickHandler()
{
    InventoryBuilder* builder = m_Builder.Get();
    if (!builder || !m_ThisItem)
        return;
    // ActivateItem goes first, so this item ends up highlighted whatever the builder does to
    // highlights.
    builder->ActivateItem(*m_ThisItem, *this);
    ShowHighlight(true);
}

} // namespace Tarvix::Tech
