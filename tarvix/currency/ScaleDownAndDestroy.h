#pragma once
// Freezes a copy, shrinks it to a tenth of its scale and destroys it.
#include "currency/IStylishDestroyer.h"
#include "engine/tween/Ease.h"

namespace Tarvix::Tech
{

class ScaleDownAndDestroy : public IStylishDestroyer
{
public:
    float m_ScaleTime = 0.5f;
    engine::Ease m_ScaleEase = engine::Ease::InSine;

protected:
    void HandleDestroy(engine::SceneObject& go) override;
};

} // namespace Tarvix::Tech
