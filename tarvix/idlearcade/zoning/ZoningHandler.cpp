/*
 * Numbers the authored markers for a level and runs the fill line up to the current one. ShowLevel
 * resets the state, gives the markers their looks and picks the fill target; Update then moves the
 * line a little each frame, highlights the remembered marker on arrival and stays idle until the
 * next ShowLevel.
 */
#include "idlearcade/zoning/ZoningHandler.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "flow/IGameController.h"
#include "idlearcade/zoning/IZoningCustomHandler.h"
#include "idlearcade/zoning/IZoningElement.h"
#include "idlearcade/zoning/ZoningBand.h"

#include <algorithm>
#include <climits>

namespace Tarvix::Tech
{

void ZoningHandler::OnEnable()
{
    TarvixSDK* host = TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
    IGameController* controller = host ? host->Controller() : nullptr;
    ShowLevel(controller ? controller->CurrentLevelNumber() : 1);
}

void ZoningHandler::ShowLevel(int level)
{
    m_CurrentLevelNumber = level;
    m_FillDone = false;
    // Cleared so that, when no marker matches the new level, Update does not highlight the one
    // from the last showing.
    m_NextZoningElement = {};
    // A mismatch is only reported; the markers that are there still get numbered.
    if (static_cast<int>(m_ZoningElements.size()) != m_ZoningBand)
        engine::Log::Error("ZoningHandler", "\"" + GetSceneObject().Name() + "\" has " +
                                                std::to_string(m_ZoningElements.size()) +
                                                " markers for a band of " + std::to_string(m_ZoningBand));
    const int first = Zoning::BandFirstLevel(level, m_ZoningBand);
    for (std::size_t p = 0; p < m_ZoningElements.size(); ++p)
    {
        IZoningElement* marker = m_ZoningElements[p].Get();
        if (!marker)
            continue;
        // The band of the last level there is runs past INT_MAX: those markers stay ahead, unnumbered.
        const long long wide = static_cast<long long>(first) + static_cast<long long>(p);
        const int number = wide > INT_MAX ? INT_MAX : static_cast<int>(wide);
        marker->Init(number);
        if (number == level)
        {
            m_NextZoningElement = m_ZoningElements[p];
            // The current marker starts in the look of a level ahead, and Update highlights it
            // once the line has reached it.
            marker->Inactive();
            // Level 3 in a band of 5 has the target 0.5 and starts at 0.25, so the line grows over
            // just the last gap. Level 1 has the target 0 and starts there, so the first Update
            // finishes it.
            m_FillAmountTarget = Zoning::FillTarget(level, m_ZoningBand);
            if (engine::Image* fill = m_ProgressionImage.Get())
                fill->SetFillAmount(std::max(0.0f, m_FillAmountTarget - 0.25f));
        }
        else if (number < level)
            marker->Active();
        else
            marker->Inactive();
    }
    // Told last, when the current marker is known; it gets null if no marker matched.
    if (IZoningCustomHandler* custom = m_ZoningCustomHandler.Get())
        custom->Init(level, m_NextZoningElement.Get());
}

void ZoningHandler::Update()
{
    if (m_FillDone)
        return;
    engine::Image* fill = m_ProgressionImage.Get();
    // Without an image the line counts as already at its target, so the marker is highlighted on
    // the first update.
    const float now = fill ? fill->FillAmount() : m_FillAmountTarget;
    const float step = m_ProgressBarSpeed * engine::Time::UnscaledDeltaTime();
    // Either direction is clamped to the target itself, so the line cannot overshoot and the exact
    // float comparison below is bound to succeed on arrival. At a speed of 0.3 a gap of 0.25 takes
    // about 0.83 seconds.
    const float next = now < m_FillAmountTarget ? std::min(m_FillAmountTarget, now + step)
                                                : std::max(m_FillAmountTarget, now - step);
    if (fill)
        fill->SetFillAmount(next);
    if (next != m_FillAmountTarget)
        return;
    m_FillDone = true;
    if (IZoningElement* marker = m_NextZoningElement.Get())
        marker->Highlight();
}

} // namespace Tarvix::Tech
