#pragma once
// Puts the shop floor's player where the built world says, points the camera at it, and keeps the
// carried stack's size to what the shop allows (a bought bag makes it bigger).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class SceneObject;
}

namespace game
{

class IdleCameraFollow;
class IdleShop;

class IdleSceneStart : public engine::Component
{
public:
    void Start() override;
    void OnDestroy() override;

    engine::Weak<engine::SceneObject> m_Player;
    engine::Weak<IdleCameraFollow> m_Camera;

private:
    void ApplyStackSize();

    engine::Weak<IdleShop> m_Shop;
    int m_ShopListener = 0;
};

} // namespace game
