#pragma once
// A bar (a slider from 0 to 100) showing numerator / denominator. The shown numerator moves
// towards its target by at most 10 per frame, so a jump reads as a quick fill.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class SceneObject;
class Slider;
} // namespace engine

namespace Tarvix::Tech
{

class LevelProgressBar : public engine::Component
{
public:
    static constexpr float STEP_PER_FRAME = 10.0f;

    void Start() override;
    void Update() override;

    void SetDenominator(float value) { denominator = value; }
    void IncrementNumeratorBy(float value) { numeratorTarget = numerator + value; }
    void SetNumerator(float value) { numeratorTarget = value; }

    float Numerator() const { return numerator; }

    // Editor-set.
    engine::Weak<engine::SceneObject> progressBarObj;

private:
    engine::Weak<engine::Slider> progressBar;
    float denominator = 1.0f;
    float numerator = 0.0f;
    float numeratorTarget = 0.0f;
};

} // namespace Tarvix::Tech
