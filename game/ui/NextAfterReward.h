#pragma once
// The success screen's way on: while the reward is open the meter's two buttons show; once the
// meter has credited the reward they go and the next-level button takes their place. Each
// showing of the screen starts with the choice again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class MultiplierMeter;
}

namespace game
{

class NextAfterReward : public engine::Component
{
public:
    void OnEnable() override;
    void OnDisable() override;

    engine::Weak<Tarvix::Tech::MultiplierMeter> m_Meter;
    std::vector<engine::Weak<engine::SceneObject>> m_Choice; // shown until the reward is credited
    engine::Weak<engine::SceneObject> m_Next;                // shown after

private:
    void Show(bool choosing);
    int m_Subscription = 0;
};

} // namespace game
