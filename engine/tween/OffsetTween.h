#pragma once
// A tween that moves a value away from its start and back: punches and shakes. The start is read
// when the tween starts; each step writes start-plus-offset through an applier bound to it.
#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>

#include <functional>

namespace engine::detail
{

class OffsetTween : public TweenCore
{
public:
    using Curve = std::function<glm::vec3(float fraction)>;
    using Applier = std::function<void(const glm::vec3& offset)>;
    // Reads the start value and returns the applier that writes start-plus-offset.
    using Binder = std::function<Applier()>;

    OffsetTween(Binder bind, Curve curve, float seconds) : m_Bind(std::move(bind)), m_Curve(std::move(curve))
    {
        duration = seconds;
        ease = Ease::Linear;
    }

protected:
    void Begin() override { m_Apply = m_Bind(); }
    void Render(double time, int) override
    {
        if (!m_Apply)
            return;
        const double length = LoopDuration();
        const float linear = length > 0.0 ? static_cast<float>(time / length) : 1.0f;
        m_Apply(m_Curve(EasedFraction(linear)));
    }

private:
    Binder m_Bind;
    Curve m_Curve;
    Applier m_Apply;
};

} // namespace engine::detail
