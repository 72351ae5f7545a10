/*
 * Eases a shown numerator towards its target and displays it as a percentage on a slider, whose
 * range Start sets up.
 */
#include "Modules/UI-Module/LevelProgressBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace Tarvix::Tech
{

void LevelProgressBar::Start()
{
    if (engine::SceneObject* object = progressBarObj.Get())
        progressBar = engine::WeakOf(object->GetComponent<engine::Slider>());
    if (engine::Slider* bar = progressBar.Get())
    {
        bar->minValue = 0.0f;
        bar->maxValue = 100.0f;
        bar->SetValueWithoutNotify(0.0f);
    }
}

void LevelProgressBar::Update()
{
    // The clamp also prevents overshoot: from 0 to a target of 25 the steps give 10, 20, 25.
    numerator += std::clamp(numeratorTarget - numerator, -STEP_PER_FRAME, STEP_PER_FRAME);
    if (engine::Slider* bar = progressBar.Get())
        bar->SetValue(denominator != 0.0f ? numerator / denominator * 100.0f : 0.0f);
}

} // namespace Tarvix::Tech
