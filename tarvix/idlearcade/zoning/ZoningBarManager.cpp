/*
 * Settles which level to show, creates a marker for each level of its band and dresses the two end
 * icons. Init stores the level first, because both later steps read m_CurrentLevelNumber. A
 * missing template, parent or icon list is logged and leaves only its own part of the bar undone.
 */
#include "idlearcade/zoning/ZoningBarManager.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/IGameController.h"
#include "idlearcade/zoning/IZoningElement.h"
#include "idlearcade/zoning/ZoningBand.h"

#include <climits>

namespace Tarvix::Tech
{
namespace
{
void ShowIcon(engine::Image* image, const ZoningIcon& icon)
{
    if (!image)
        return;
    image->color = icon.color;
    // The text is looked up below the image; without one, only the colour changes.
    if (auto* label = image->GetSceneObject().GetComponentInChildren<engine::Text>())
        label->text = icon.label;
}
} // namespace

void ZoningBarManager::Init()
{
    if (m_OverrideCurrentLevelNumber != -1)
        m_CurrentLevelNumber = m_OverrideCurrentLevelNumber;
    else
    {
        // With no host or no controller the bar falls back to level 1.
        TarvixSDK* host = TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
        IGameController* controller = host ? host->Controller() : nullptr;
        m_CurrentLevelNumber = controller ? controller->CurrentLevelNumber() : 1;
    }
    BuildZoningBand();
    SetZoningSprites();
}

void ZoningBarManager::BuildZoningBand()
{
    // Applied again so that a direct call, without Init, also follows the override.
    if (m_OverrideCurrentLevelNumber != -1)
        m_CurrentLevelNumber = m_OverrideCurrentLevelNumber;
    const int level = m_CurrentLevelNumber;
    engine::SceneObject* parent = m_ZoningElementParent.Get();
    if (!parent || !ZoningElementTemplate)
    {
        engine::Log::Error("ZoningBarManager", "no marker template or parent: the bar has no markers");
        return;
    }
    // With bands of 5, level 8 gives a first level of 6 and markers 6 to 10: 6 and 7 done, 8
    // highlighted, 9 and 10 ahead.
    const int first = Zoning::BandFirstLevel(level, m_ZoningBandCount);
    for (int i = 0; i < m_ZoningBandCount; ++i)
    {
        IZoningElement* marker = ZoningElementTemplate(parent->GetTransform());
        if (!marker)
            continue;
        m_ZoningElements.push_back(engine::WeakOf(marker));
        const long long wide = static_cast<long long>(first) + i; // the last band runs past INT_MAX
        const int number = wide > INT_MAX ? INT_MAX : static_cast<int>(wide);
        // Init goes before the look, because TenStepZoningElement and ZoningElement both stop
        // their pulse in it, which would undo an earlier Highlight.
        marker->Init(number);
        if (number == level)
            marker->Highlight();
        else if (number < level)
            marker->Active();
        else
            marker->Inactive();
    }
}

void ZoningBarManager::SetZoningSprites(int level)
{
    const int count = static_cast<int>(m_IconSprites.size());
    if (count == 0)
    {
        engine::Log::Error("ZoningBarManager", "no icons: the band's ends stay as they are");
        return;
    }
    const auto icon = [&](int end)
    {
        // IconNumber counts from 1, hence the subtraction. With 3 icons and bands of 5, level 12
        // lies in band 2 and gets icon 3 at the start and icon 1 at the end, as the cycle wraps;
        // the count of 0 was ruled out above.
        return m_IconSprites[static_cast<std::size_t>(
            Zoning::IconNumber(level, m_ZoningBandCount, end, count) - 1)];
    };
    ShowIcon(m_FromZoningIconUI.Get(), icon(0));
    ShowIcon(m_ToZoningIconUI.Get(), icon(1));
}

} // namespace Tarvix::Tech
