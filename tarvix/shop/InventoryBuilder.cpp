/*
 * Builds the shop screen from the shared catalogue and reacts to its buttons. Start makes the
 * tabs, panels and item buttons, then opens a tab; ActivateItem sets the selection, and HandleBuy
 * and HandleEquip act on it. Purchases go through InventoryController, whose event comes back to
 * OnItemBought here to refresh the buttons. The controller must be initialised before Start,
 * because the bought marks are read from it.
 */
#include "shop/InventoryBuilder.h"

#include "Modules/SDK-Module/Constants.h"
#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/Managers/StatsPublisher.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "currency/NoMoreCurrency.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "flow/ScreenManager.h"
#include "shop/Inventory.h"
#include "shop/InventoryController.h"
#include "shop/InventoryWidgets.h"

namespace Tarvix::Tech
{
namespace
{
template <class T>
T* HostManager()
{
    return TarvixSDK::FindManager<T>();
}
void SetActive(const engine::Weak<engine::SceneObject>& object, bool active)
{
    if (engine::SceneObject* o = object.Get())
        o->SetActive(active);
}
} // namespace

// Without the catalogue, the controller or either parent, or with no collections, nothing is built
// and no listener is added. Past this test m_Tabs gets at least one entry, which the front() call
// below relies on.
void InventoryBuilder::Start()
{
    InventoryController* controller = m_Controller.Get();
    engine::SceneObject* tabParent = m_TabButtonParent.Get();
    engine::SceneObject* panelParent = m_TabPanelParent.Get();
    if (!m_Inventory || !controller || !tabParent || !panelParent ||
        m_Inventory->m_InventoryCollections.empty())
        return;
    m_ConvertedOnceOnShop = engine::StoredSettings::Current().GetInt(KEY_CONVERTED_ON_SHOP_ONCE, 0) == 1;
    // The listener holds a weak handle, so a purchase announced after this component is gone does
    // nothing. The returned id is kept for OnDisable.
    m_BoughtListener = controller->OnItemBought.Add(
        [self = engine::WeakOf(this)](const InventoryItem& item)
        {
            if (self)
                self->OnItemBought(item);
        });
    AdsManager* ads = HostManager<AdsManager>();
    SetActive(m_FreeButton, ads && ads->IsRewardedAdReady(SHOP_MONEY_PLACEMENT));
    for (std::size_t c = 0; c < m_Inventory->m_InventoryCollections.size(); ++c)
    {
        InventoryCollection& collection = m_Inventory->m_InventoryCollections[c];
        InventoryTabUI* tab = m_TabButtonTemplate(tabParent->GetTransform(), static_cast<int>(c));
        m_Inventory->m_TabButtons.push_back(tab->GetSceneObject().Handle());
        m_Tabs.push_back(engine::WeakOf(tab));
        InventoryPanelUI* panel = m_TabPanelTemplate(panelParent->GetTransform(), static_cast<int>(c));
        panel->m_Panel = panel->GetSceneObject().Handle();
        if (auto* bg = panel->m_PanelBG.Get(); bg && !collection.PanelSprite.empty())
            bg->sprite = collection.PanelSprite;
        tab->Setup(NameOf(collection.Type), panel->GetSceneObject(), collection.TabButtonSprite);
        for (std::size_t k = 0; k < collection.InventoryItems.size(); ++k)
        {
            InventoryItem& item = collection.InventoryItems[k];
            InventoryItemUI* itemUI =
                m_ItemButtonTemplate(panel->GetSceneObject().GetTransform(), static_cast<int>(k));
            itemUI->GetSceneObject().SetName(item.ItemId);
            item.IsItemBought = controller->IsItemBought(item.ItemId);
            itemUI->Setup(item, *this);
        }
        m_Inventory->m_Panels.push_back(panel->GetSceneObject().Handle());
    }
    // The first tab opens; the panel holding the equipped item is what the player sees first.
    InventoryTabUI* first = m_Tabs.front().Get();
    // If ActivateItem has marked an equipped button during the build, the tab whose panel is that
    // button's parent replaces the first one; otherwise the first tab stays.
    for (const auto& t : m_Tabs)
        if (InventoryTabUI* tab = t.Get();
            tab && m_CurrentEquipedItem &&
            m_CurrentEquipedItem->GetSceneObject().Parent() == tab->m_Panel.Get())
            first = tab;
    ActivatePanel(*first, *first->m_Panel.Get());
}

// Id 0 means no listener, so a second call removes nothing. The id is reset even when the
// controller is already gone.
void InventoryBuilder::OnDisable()
{
    if (InventoryController* controller = m_Controller.Get(); controller && m_BoughtListener)
        controller->OnItemBought.Remove(m_BoughtListener);
    m_BoughtListener = 0;
}

// Shows one panel and hides the others. Choosing the tab that is already active returns early, so
// its size animation is not started again.
void InventoryBuilder::ActivatePanel(InventoryTabUI& tab, engine::SceneObject& panel)
{
    if (m_ActiveTabPanel.Get() == &tab)
        return;
    if (m_Inventory)
        for (const auto& p : m_Inventory->m_Panels)
            if (engine::SceneObject* o = p.Get())
                o->SetActive(false);
    panel.SetActive(true);
    engine::TweenManager& tweens = engine::Tweens(GetWorld());
    for (const auto& t : m_Tabs)
        if (InventoryTabUI* other = t.Get())
            if (engine::UIRect* rect = other->m_ThisTransform.Get())
            {
                // The tween runs on after this method returns, so its callbacks hold a weak handle
                // and write nothing once the rect is destroyed.
                const engine::Weak<engine::UIRect> r = engine::WeakOf(rect);
                tweens.Size([r] { return r ? r->size : glm::vec2(0.0f); },
                            [r](const glm::vec2& s)
                            {
                                if (r)
                                    r->size = s;
                            },
                            other->m_OriginalSizeDelta, 0.1f);
            }
    if (engine::UIRect* rect = tab.m_ThisTransform.Get())
    {
        const engine::Weak<engine::UIRect> r = engine::WeakOf(rect);
        // Grown from the original width, not the present one, so repeated choices do not add up:
        // 200 by 80 becomes 240 by 80 each time.
        const glm::vec2 grown{tab.m_OriginalSizeDelta.x * 1.2f, tab.m_OriginalSizeDelta.y};
        tweens
            .Size([r] { return r ? r->size : glm::vec2(0.0f); },
                  [r](const glm::vec2& s)
                  {
                      if (r)
                          r->size = s;
                  },
                  grown, 0.3f)
            .SetEase(engine::Ease::OutBack);
    }
    m_ActiveTabPanel = engine::WeakOf(&tab);
}

// Selects an item: replaces the preview, picks the button that fits the item's state and moves the
// highlight. The buttons are updated even when there is no stand or preview template.
void InventoryBuilder::ActivateItem(InventoryItem& item, InventoryItemUI& itemUI)
{
    for (auto* preview : {&m_CurrentBowDisplay, &m_CurrentArrowDisplay})
        if (engine::SceneObject* o = preview->Get())
            GetWorld().DestroyImmediate(o);
    engine::SceneObject* stand = m_3DObjectPlaceholderTransform.Get();
    engine::Transform* holder =
        stand && stand->GetTransform().ChildCount() > 0 ? stand->GetTransform().GetChild(0) : nullptr;
    if (stand && holder && m_PreviewTemplate)
    {
        // The identity rotation undoes any turn of the stand, so each preview starts from the same
        // angle.
        stand->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (engine::SceneObject* bow = m_PreviewTemplate(*holder, item.BowTemplate, false))
        {
            bow->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
            m_CurrentBowDisplay = bow->Handle();
        }
        if (engine::SceneObject* arrow = m_PreviewTemplate(*holder, item.ArrowTemplate, true))
            m_CurrentArrowDisplay = arrow->Handle();
    }
    InventoryController* controller = m_Controller.Get();
    // Compared by address, so item has to be the catalogue's own entry and not a copy.
    const bool isCurrent = controller && controller->CurrentItem() == &item;
    if (item.IsItemBought)
    {
        SetActive(m_BuyButton, false);
        SetActive(m_EquipButton, !isCurrent);
    }
    else if (item.ByRV)
    {
        // An unbought ad item has no button to press: selecting it asks for the ad at once.
        SetActive(m_BuyButton, false);
        SetActive(m_EquipButton, false);
        if (controller)
            controller->BuyItemWithRV(item);
    }
    else
    {
        SetActive(m_EquipButton, false);
        if (auto* text = m_BuyText.Get())
            text->text = Constants::GetCointCountAsString(static_cast<float>(item.Cost));
        SetActive(m_BuyButton, true);
    }
    if (InventoryItemUI* previous = m_SelectedItemUI.Get(); previous && previous != &itemUI)
        previous->ShowHighlight(false);
    m_SelectedItemUI = engine::WeakOf(&itemUI);
    itemUI.ShowHighlight(true);
    // Sets the equipped mark when the current item is selected and no button carries it yet; later
    // changes are made by HandleEquip.
    if (isCurrent && !m_CurrentEquipedItem)
    {
        m_CurrentEquipedItem = engine::WeakOf(&itemUI);
        itemUI.ShowCurrent(true);
    }
    if (holder)
        holder->SetLocalEulerAngles({-75.0f, 0.0f, 0.0f});
}

void InventoryBuilder::HandleBuy()
{
    InventoryItemUI* selected = m_SelectedItemUI.Get();
    InventoryController* controller = m_Controller.Get();
    InventoryItem* item = selected ? selected->GetInventoryItem() : nullptr;
    if (!item || !controller)
        return;
    CurrencyManager* currency = HostManager<CurrencyManager>();
    // The controller refuses a short purchase silently, so the shortage is caught here to show the
    // message. At a cost of 100, 99 coins stop here and 100 go on.
    if (currency && !item->IsItemBought && !item->ByRV &&
        currency->GetCurrencyCount(Bindings::Currency::Coin) < item->Cost)
    {
        if (NoMoreCurrency* message = m_NoMoreCurrency.Get())
            message->Show();
        return;
    }
    controller->BuyItemWithCoins(*item);
}

void InventoryBuilder::HandleEquip()
{
    InventoryItemUI* selected = m_SelectedItemUI.Get();
    InventoryController* controller = m_Controller.Get();
    if (!selected || !controller || !selected->GetInventoryItem())
        return;
    // The old mark is cleared before the new one is set, so equipping the item that is already
    // equipped leaves it marked.
    if (InventoryItemUI* equipped = m_CurrentEquipedItem.Get())
        equipped->ShowCurrent(false);
    controller->EquipItem(*selected->GetInventoryItem());
    m_CurrentEquipedItem = engine::WeakOf(selected);
    selected->ShowCurrent(true);
    SetActive(m_EquipButton, false);
}

// Runs inside the controller's purchase, after the item has been stored as current. HandleEquip is
// still needed to move the equipped mark between the buttons and to hide the equip button.
void InventoryBuilder::OnItemBought(const InventoryItem&)
{
    if (InventoryItemUI* selected = m_SelectedItemUI.Get())
        selected->OnItemBought();
    SetActive(m_BuyButton, false);
    HandleEquip();
    if (!m_ConvertedOnceOnShop)
    {
        engine::StoredSettings::Current().SetInt(KEY_CONVERTED_ON_SHOP_ONCE, 1);
        (void)engine::StoredSettings::Current().Save();
        m_ConvertedOnceOnShop = true;
    }
}

void InventoryBuilder::HandleGetCoinsRV(int value)
{
    AdsManager* ads = HostManager<AdsManager>();
    if (!ads)
        return;
    // The coins are added only in the reward callback. It captures just the amount and looks the
    // manager up when it runs, so it does not need this screen to be alive still.
    ads->ShowRewardedAdIfAvailable(
        [value]
        {
            if (CurrencyManager* currency = HostManager<CurrencyManager>())
                currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, value);
            StatsPublisher::TrackDesignEvent("Inventory_GetCoins");
        },
        [] {}, SHOP_MONEY_PLACEMENT);
}

void InventoryBuilder::ExitShop()
{
    // This stops the tweens of the whole world, not just the ones started here.
    engine::Tweens(GetWorld()).KillAll();
    if (ScreenManager* screens = HostManager<ScreenManager>())
    {
        const int index = GetWorld().BuildIndexOf(GAMEPLAY_SCENE);
        if (index >= 0)
            screens->SwitchScene(index); // by index: the save store commits first
        else
            screens->SwitchScene(GAMEPLAY_SCENE);
    }
}

void InventoryBuilder::DeleteButtonsAndPannel()
{
    if (m_Inventory)
        m_Inventory->Clean();
}

} // namespace Tarvix::Tech
