#pragma once
// A node of the forward stack: free on the track, or carried in the chain in front of the player.
// The state says which, and what the node does each frame (see Node).
#include "engine/core/Component.h"

#include <cstdint>

namespace engine
{
class Transform;
}

namespace Tarvix::Tech
{

class INode : public engine::Component
{
public:
    enum class NodeState : std::int32_t
    {
        IS_HEAD = 0,    // the node nearest the player, carried as its child
        IDLE = 1,       // free: waiting to be collected
        SET_POS = 2,    // just collected: taking its place ahead of the node it follows
        MOVE = 3,       // following the node before it in the chain
        HIT_DEBUFF = 4, // knocked off, flying ahead
        BONUS = 5,
    };

    NodeState m_CurretNodeState = NodeState::IDLE;
    // How fast the sideways position follows the node ahead; lower along the chain, so it swings.
    float LerpSpeed = 40.0f;

    // The node this one follows (null for the first node and for free ones).
    virtual engine::Transform* HeadNode() const = 0;
    virtual void SetHeadNode(engine::Transform* head) = 0;
    virtual bool AvaiableForPickup() const = 0;
    // The pickup pulse, passed on toward the player.
    virtual void ScaleSignal() = 0;
    // Knocked off the chain: thrown ahead, collectable again once it lands.
    virtual void RemoveNodeAfterHit() = 0;
    virtual void OnStateChange(NodeState newState) {}

    void ChangeState(NodeState newState)
    {
        m_CurretNodeState = newState;
        OnStateChange(newState);
    }
};

} // namespace Tarvix::Tech
