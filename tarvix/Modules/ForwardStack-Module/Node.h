#pragma once
// The node of the forward stack. Free, it waits on the track (IDLE) for the player or a carried
// node to touch it. Collected, it takes its place one node distance ahead of the front node
// (SET_POS), then follows it (MOVE): straight behind on z, and sideways with a lag set by its
// LerpSpeed, which drops by one along the chain, so the chain swings. A carried node that
// touches a free node brings it in at the front; one that touches an obstacle loses itself and
// every node in front of it. A knocked-off node flies ahead (HIT_DEBUFF) and lands free again.
#include "Modules/ForwardStack-Module/INode.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class StackManager;

class Node : public INode
{
public:
    static constexpr float PLACE_SPEED = 150.0f;   // units per second while taking its place
    static constexpr float PLACED_DISTANCE = 0.5f; // in place below this
    static constexpr float FOLLOW_RATE = 40.0f;    // how fast it closes on its target while following
    static constexpr float LANDED_DISTANCE = 0.1f; // from m_NewPickupPosition
    static constexpr float THROW_SECONDS = 0.5f;
    static constexpr float THROW_HEIGHT = 4.0f;
    static constexpr float PULSE_STEP_SECONDS = 0.1f;
    static constexpr float PULSE_PASS_ON_SECONDS = 0.065f; // before the node behind pulses

    // ---- Editor-set ----
    bool m_IsFirstNode = false;
    engine::Weak<engine::SceneObject> m_TweenModel; // the child model that pulses and spins
    int m_IdleNodeLayer = 7;
    int m_StackNodeLayer = 6;
    int m_NormalDebuffLayer = 8;
    int m_KillerDebuffLayer = 9;
    engine::Ease m_Ease = engine::Ease::OutQuad;
    float m_ScaleDelta = 0.6f;
    float m_ZOffset = 2.25f; // replaced at start by the stack's node distance
    glm::vec3 m_NewPickupPosition{0.0f};
    // Where a knocked-off node lands: a whole x in [min, max] and a whole distance further along z.
    int m_ThrowMinX = -3;
    int m_ThrowMaxX = 2;
    int m_ThrowMinDistance = 20;
    int m_ThrowMaxDistance = 24;
    // The stack; taken from the forward-stack controller at start when not set.
    engine::Weak<StackManager> m_PlayerStackManager;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Transform* HeadNode() const override;
    void SetHeadNode(engine::Transform* head) override;
    bool AvaiableForPickup() const override { return m_IsAvailableForPickup; }
    void ScaleSignal() override;
    void RemoveNodeAfterHit() override;
    void OnStateChange(NodeState newState) override;
    // A pop of the whole node.
    void AnimatePaste();

    bool CanCollide() const { return m_CanCollide; }
    float SidewaysTarget() const { return xDir; }

private:
    void TakeStackFromController();
    void ComputePlace();
    void UpdatePlacing(float dt);
    void UpdateFollowing(float dt);
    void Spin();
    void Throw();
    engine::Routine Pulse();

    engine::Weak<engine::SceneObject> m_HeadNode;
    bool m_IsAvailableForPickup = false;
    bool m_CanCollide = true;
    glm::vec3 m_Offset{0.0f};
    glm::vec3 m_InitialScale{1.0f};
    float xDir = 0.0f;
    bool m_Started = false;
};

} // namespace Tarvix::Tech
