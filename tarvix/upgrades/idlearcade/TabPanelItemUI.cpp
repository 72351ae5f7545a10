/*
 * Paints one upgrade line of a tabbed panel and forwards its button presses to the brain. A paint
 * method picks which of the coin, ad and available buttons is visible; SetMinLevels or
 * ProgressToNextLevel then adjusts the bar and level labels. Those two read the available button's
 * state to recognise a complete line, so painting has to come first.
 */
#include "upgrades/idlearcade/TabPanelItemUI.h"

#include "Modules/UI-Module/TarvixProgressBar.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "upgrades/idlearcade/UpgradeMultiTabBrain.h"

#include <string>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
void SetShown(engine::Button* button, bool shown)
{
    if (button)
        button->GetSceneObject().SetActive(shown);
}
} // namespace

// The flag is set even if a button is missing, so both button handles must be assigned before the
// first call.
void TabPanelItemUI::Bind()
{
    if (m_Bound)
        return;
    m_Bound = true;
    if (engine::Button* coin = CoinButton.Get())
        coin->OnClick.Add([this] { _HandleUpgradeBtnClick(); });
    if (engine::Button* rv = RVButton.Get())
        rv->OnClick.Add([this] { _HandleRVBtnClick(); });
}

void TabPanelItemUI::_HandleUpgradeBtnClick()
{
    if (IdleArcade::UpgradeMultiTabBrain* brain = UpgradeMultiTabBrain.Get())
        brain->HandleUpgrade(*this);
}

void TabPanelItemUI::_HandleRVBtnClick()
{
    if (IdleArcade::UpgradeMultiTabBrain* brain = UpgradeMultiTabBrain.Get())
        brain->HandleForceUpdate(*this);
}

bool TabPanelItemUI::IsAvailableShown() const
{
    const engine::Button* available = AvailableButton.Get();
    return available && available->GetSceneObject().ActiveSelf();
}

// Passing null hides all three buttons.
void TabPanelItemUI::ShowOnly(engine::Button* shown)
{
    for (engine::Button* button : {CoinButton.Get(), RVButton.Get(), AvailableButton.Get()})
        SetShown(button, button && button == shown);
}

void TabPanelItemUI::ShowSpriteForLevel(int level)
{
    if (IsStaticSpriteItem || SpriteList.Sprites.empty())
        return;
    ShowIconSprite(IconImage.Get(),
                   SpriteList.Sprites[static_cast<std::size_t>(CurrentLevelToSpriteIndex(level))]);
}

void TabPanelItemUI::PaintWithLevels(int availableCurrency, int costOfNextUpgrade)
{
    ShowSpriteForLevel(CurrentLevelForUpgradable);
    SetShown(AvailableButton.Get(), false);
    // A complete line has the price -1: it is shown as available, never sold for -1 coins.
    if (costOfNextUpgrade < 0)
    {
        ShowOnly(AvailableButton.Get());
        OverrideProgressTo(1.0f);
        return;
    }
    // Strictly fewer coins than held: with exactly the price the ad is offered instead.
    if (costOfNextUpgrade < availableCurrency)
    {
        if (engine::Button* coin = CoinButton.Get())
            coin->SetInteractable(true);
        ShowOnly(CoinButton.Get());
    }
    else
        ShowOnly(RVButton.Get());
}

void TabPanelItemUI::PaintWithoutLevels(int availableCurrency, int costOfNextUpgrade)
{
    // The bar has no meaning without levels, so its holder is hidden or, if none is set, the bar's
    // own object.
    engine::SceneObject* holder = m_ProgressBarHolder.Get();
    if (!holder && m_ProgressBar)
        holder = &m_ProgressBar.Get()->GetSceneObject();
    if (holder)
        holder->SetActive(false);
    if (costOfNextUpgrade == -1)
        ShowOnly(AvailableButton.Get());
    else if (costOfNextUpgrade < availableCurrency)
    {
        if (engine::Button* coin = CoinButton.Get())
            coin->SetInteractable(true);
        ShowOnly(CoinButton.Get());
    }
    else
        ShowOnly(RVButton.Get());
}

// The coin button stays visible but cannot be pressed, marking a line that has reached the cap of
// the current level.
void TabPanelItemUI::ShowCappedCoinButton()
{
    ShowOnly(CoinButton.Get());
    if (engine::Button* coin = CoinButton.Get())
        coin->SetInteractable(false);
}

// Places the line within its current level without animation. With 5 steps per level and minLevel
// 1, 3 bought gives 3 / 5 = 0, not 1, so the bar stands at 0.6; 5 bought gives 1, so the line is
// capped with a full bar. maxLevelsForEachItem must not be 0, as it is a divisor.
void TabPanelItemUI::SetMinLevels(int minLevel, int maxLevelsForEachItem)
{
    if (IsAvailableShown())
        return;
    const int bought = CurrentLevelForUpgradable - 1;
    if (bought / maxLevelsForEachItem != minLevel)
    {
        OverrideProgressTo(static_cast<float>(bought % maxLevelsForEachItem) /
                           static_cast<float>(maxLevelsForEachItem));
        SetLevels(minLevel);
        return;
    }
    ShowCappedCoinButton();
    OverrideProgressTo(1.0f);
    SetLevels(minLevel);
    // At the cap the icon steps back to the last level bought instead of previewing the next one.
    ShowSpriteForLevel(CurrentLevelForUpgradable - 1);
}

void TabPanelItemUI::ProgressToNextLevel(int minLevel, int maxLevelsForEachItem)
{
    if (IsAvailableShown())
        return;
    const int bought = CurrentLevelForUpgradable - 1;
    float target =
        static_cast<float>(bought % maxLevelsForEachItem) / static_cast<float>(maxLevelsForEachItem);
    if (bought / maxLevelsForEachItem == minLevel)
    {
        ShowCappedCoinButton();
        // At the cap the remainder can be 0, as with 5 % 5, which would empty the bar, so a full
        // bar is forced.
        target = 1.0f;
    }
    // The bar receives the relabelling as a callback, so it holds a weak handle in case the item
    // has gone by then. Without a bar the labels change at once.
    engine::Weak<TabPanelItemUI> self = engine::WeakOf(this);
    auto relabel = [self, minLevel]
    {
        if (TabPanelItemUI* item = self.Get())
            item->SetLevels(minLevel);
    };
    if (TarvixProgressBar* bar = m_ProgressBar.Get())
        bar->ProgressTo(target, relabel);
    else
        relabel();
}

void TabPanelItemUI::OverrideProgressTo(float progress)
{
    if (TarvixProgressBar* bar = m_ProgressBar.Get())
        bar->SetProgressTo(progress);
}

void TabPanelItemUI::SetLevels(int minLevel)
{
    if (engine::Text* min = MinLevelTM.Get())
        min->text = "LVL " + std::to_string(minLevel);
    if (engine::Text* max = MaxLevelTM.Get())
        max->text = "LVL " + std::to_string(minLevel + 1);
}

// Levels count from 1 and wrap past the end: with 4 sprites, level 4 gives index 3, level 5 gives
// 0 and level 6 gives 1. Levels below 1 use the first sprite. An empty list also yields 0, which
// is no valid index, so ShowSpriteForLevel checks for that first.
int TabPanelItemUI::CurrentLevelToSpriteIndex(int currentLevel) const
{
    const int count = static_cast<int>(SpriteList.Sprites.size());
    if (count == 0)
        return 0;
    if (currentLevel <= count)
        return currentLevel < 1 ? 0 : currentLevel - 1;
    return (currentLevel - 1) % count;
}

} // namespace Tarvix::Tech::IdleArcade
