#pragma once
// How the runner shows what it does: a bouncing stride while it runs on the spline, and a whoosh, a
// light tap of the phone and a stretch of its body each time it is thrown into a jump.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class RunnerPlayerController;
}

namespace game
{

class RunnerFeel : public engine::Component
{
public:
    static constexpr float STRIDE_HEIGHT = 0.12f;
    static constexpr float STRIDES_PER_SECOND = 2.6f;

    engine::Weak<Tarvix::Tech::RunnerPlayerController> m_Runner;
    engine::Weak<engine::SceneObject> m_Look; // the runner's meshes, under its body

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnJump(const std::any&);

    bool m_Listening = false;
    float m_Phase = 0.0f;
};

} // namespace game
