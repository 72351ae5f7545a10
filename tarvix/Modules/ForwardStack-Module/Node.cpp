/*
 * Moves one node through its states: Update does the per-frame work of the current state, and
 * OnStateChange prepares the flags, layer and positions a new state needs. StackManager decides
 * who is in the chain and drives the node through SetHeadNode, ScaleSignal and RemoveNodeAfterHit,
 * while contacts noticed here are reported back to it. A following node reads only its head, the
 * next node towards the player, so sideways motion and pulses travel along the chain link by link.
 */
#include "Modules/ForwardStack-Module/Node.h"

#include "Modules/ForwardStack-Module/ForwardStackController.h"
#include "Modules/ForwardStack-Module/StackManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

namespace Tarvix::Tech
{

void Node::TakeStackFromController()
{
    if (m_PlayerStackManager)
        return;
    if (ForwardStackController* controller = ForwardStackController::Instance())
        m_PlayerStackManager = engine::WeakOf(controller->StackManager());
}

void Node::Start()
{
    // A second call must not get past this: it would take a scale in mid-pulse as the resting one
    // and put a carried node back to IDLE.
    if (std::exchange(m_Started, true))
        return;
    TakeStackFromController();
    if (engine::SceneObject* model = m_TweenModel.Get())
        m_InitialScale = model->GetTransform().LocalScale();
    if (StackManager* stack = m_PlayerStackManager.Get())
        m_ZOffset = stack->DistanceBetweenNodes();
    if (m_IsFirstNode)
        ChangeState(NodeState::IS_HEAD);
    else
    {
        // Written directly, so the IDLE case of OnStateChange does not run and the object keeps
        // the layer it was set up with.
        m_CurretNodeState = NodeState::IDLE;
        m_IsAvailableForPickup = true;
    }
}

engine::Transform* Node::HeadNode() const
{
    engine::SceneObject* head = m_HeadNode.Get();
    return head ? &head->GetTransform() : nullptr;
}

void Node::SetHeadNode(engine::Transform* head)
{
    m_HeadNode = head ? head->Owner().Handle() : engine::Weak<engine::SceneObject>();
}

void Node::ComputePlace()
{
    engine::Transform* head = HeadNode();
    if (!head)
        return;
    const glm::vec3 headPosition = head->Position();
    // Takes x and z from the head but keeps the node's own height. With a head at z 10 and an
    // offset of 2.25 the place is at z 12.25.
    m_Offset = {headPosition.x, GetTransform().Position().y, headPosition.z + m_ZOffset};
}

void Node::OnStateChange(NodeState newState)
{
    switch (newState)
    {
    case NodeState::IS_HEAD:
    case NodeState::BONUS:
        m_IsAvailableForPickup = false;
        break;
    case NodeState::IDLE:
        m_IsAvailableForPickup = true;
        m_CanCollide = true;
        GetSceneObject().SetLayer(m_IdleNodeLayer);
        break;
    case NodeState::SET_POS:
        m_IsAvailableForPickup = false;
        ComputePlace();
        // Starts the lagging x at the head's x, so that following begins without a sideways jump
        // from an old value.
        if (engine::Transform* head = HeadNode())
            xDir = head->Position().x;
        break;
    case NodeState::MOVE:
        break;
    case NodeState::HIT_DEBUFF:
        // Lets go of the chain. The node stays closed to pickup until IDLE opens it again.
        m_HeadNode = {};
        break;
    }
}

void Node::Update()
{
    const float dt = engine::Time::DeltaTime();
    switch (m_CurretNodeState)
    {
    case NodeState::SET_POS:
        UpdatePlacing(dt);
        break;
    case NodeState::MOVE:
        UpdateFollowing(dt);
        Spin();
        break;
    case NodeState::IS_HEAD:
        Spin();
        break;
    case NodeState::HIT_DEBUFF:
        // A node can land here or when its throw tween ends. The tween's callback checks the state
        // first, so the later of the two changes nothing.
        if (glm::distance(GetTransform().Position(), m_NewPickupPosition) < LANDED_DISTANCE)
            ChangeState(NodeState::IDLE);
        break;
    case NodeState::IDLE:
    case NodeState::BONUS:
        break;
    }
}

void Node::UpdatePlacing(float dt)
{
    // The head keeps moving while the node travels, so the place is worked out again each frame.
    ComputePlace();
    engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::vec3 toPlace = m_Offset - position;
    const float distance = glm::length(toPlace);
    const float step = PLACE_SPEED * dt;
    // The step never passes the place: at dt 0.02 it is 3 units, so a node 6 away covers half the
    // way and one 2 away lands exactly. The comparison also keeps a distance of zero out of the
    // division.
    transform.SetPosition(distance <= step ? m_Offset : position + toPlace * (step / distance));
    if (glm::distance(transform.Position(), m_Offset) < PLACED_DISTANCE)
        ChangeState(NodeState::MOVE);
}

void Node::UpdateFollowing(float dt)
{
    engine::Transform* head = HeadNode();
    if (!head)
        return;
    engine::Transform& transform = GetTransform();
    const glm::vec3 headPosition = head->Position();
    const glm::vec3 position = transform.Position();
    // Closes a share of the sideways gap: LerpSpeed 10 at dt 0.02 gives 0.2, so a gap of 1 shrinks
    // to 0.8. The clamp stops a long frame from overshooting.
    xDir += (headPosition.x - xDir) * std::clamp(LerpSpeed * dt, 0.0f, 1.0f);
    const glm::vec3 target{xDir, position.y, headPosition.z + m_ZOffset};
    transform.SetPosition(position + (target - position) * std::clamp(FOLLOW_RATE * dt, 0.0f, 1.0f));
    StackManager* stack = m_PlayerStackManager.Get();
    if (stack && stack->NodesHaveSnakeLikeMovement)
    {
        // The head's position mirrored through the node, which makes the node face away from its
        // head. When both stand on the same spot there is no direction to look in, hence the
        // distance test.
        const glm::vec3 away = 2.0f * transform.Position() - headPosition;
        if (glm::distance(away, transform.Position()) > 1e-4f)
            transform.LookAt(away);
    }
}

void Node::Spin()
{
    StackManager* stack = m_PlayerStackManager.Get();
    engine::SceneObject* model = m_TweenModel.Get();
    if (!stack || !model || !stack->NodesRotateWhileMoving)
        return;
    engine::Transform& t = model->GetTransform();
    // Multiplying on the right turns the model about its own x axis. The angle is applied whole on
    // each call: 6 degrees makes a full turn in 60 frames.
    t.SetLocalRotation(t.LocalRotation() *
                       glm::angleAxis(glm::radians(stack->RotationSpeed), glm::vec3(1.0f, 0.0f, 0.0f)));
}

void Node::OnTriggerEnter(engine::Collider& other)
{
    // Free nodes and nodes still in flight ignore contacts, so when a carried and a free node meet
    // only the carried one acts.
    if (m_IsAvailableForPickup || !m_CanCollide)
        return;
    StackManager* stack = m_PlayerStackManager.Get();
    if (!stack || stack->IndexOf(*this) < 0)
        return; // only a carried node meets nodes and obstacles
    engine::SceneObject& object = other.GetSceneObject();
    const int layer = object.Layer();
    if (layer == m_IdleNodeLayer)
    {
        INode* node = object.GetComponent<INode>();
        // Availability is checked because two carried nodes may touch the same free node, and
        // AttachInFront asserts that there is a front. The floor of 1 keeps even a long chain's
        // front node moving sideways.
        if (node && node->AvaiableForPickup() && stack->HeadNodeInStack())
            stack->AttachInFront(*node, m_StackNodeLayer, 1.0f);
    }
    else if (layer == m_NormalDebuffLayer)
        stack->RemoveAllUptoThis(*this);
    else if (layer == m_KillerDebuffLayer)
        stack->KillUptoThis(*this);
}

void Node::RemoveNodeAfterHit()
{
    GetSceneObject().SetLayer(m_IdleNodeLayer);
    // Stays off until IDLE turns it on again, so the flying node cannot report obstacles to the
    // stack.
    m_CanCollide = false;
    ChangeState(NodeState::HIT_DEBUFF);
    // The first node is a child of its carrier. It is detached before Throw, which reads a local
    // height and sets world x and z; without a parent the two spaces agree.
    GetTransform().SetParent(nullptr, true);
    Throw();
}

void Node::Throw()
{
    StackManager* stack = m_PlayerStackManager.Get();
    engine::SeededRandom fallback;
    engine::SeededRandom& random = stack ? stack->ThrowRandom() : fallback;
    // The added 1 makes the upper limit reachable: -3 to 2 gives six values, so a draw of 0 to 5
    // lands on -3 to 2. Limits in the wrong order leave one value, the minimum.
    const int x = m_ThrowMinX + static_cast<int>(random.NextBelow(
                                    static_cast<std::uint32_t>(std::max(0, m_ThrowMaxX - m_ThrowMinX) + 1)));
    // Drawn after x from the same sequence; swapping the two draws would change where the nodes
    // land for a given seed.
    const int distance = m_ThrowMinDistance + static_cast<int>(random.NextBelow(static_cast<std::uint32_t>(
                                                  std::max(0, m_ThrowMaxDistance - m_ThrowMinDistance) + 1)));
    engine::Transform& transform = GetTransform();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    const float half = THROW_SECONDS * 0.5f;
    const float y = transform.LocalPosition().y;
    engine::Sequence throwing = tweens.CreateSequence();
    throwing.Join(
        tweens.MoveX(transform, static_cast<float>(x), THROW_SECONDS).SetEase(engine::Ease::InOutSine));
    throwing.Join(
        tweens.MoveZ(transform, transform.Position().z + static_cast<float>(distance), THROW_SECONDS)
            .SetEase(engine::Ease::InOutSine));
    throwing.Join(tweens.LocalMoveY(transform, y + THROW_HEIGHT, half));
    // The fall begins as the rise ends, at 0.25 of the 0.5 seconds, and returns to the starting
    // height while x and z move throughout.
    throwing.Insert(half, tweens.LocalMoveY(transform, y, half));
    // The node may be destroyed in flight, so the callback holds it weakly and looks it up again.
    const engine::Weak<Node> self = engine::WeakOf(this);
    throwing.SetLink(self).OnComplete(
        [self]
        {
            if (Node* node = self.Get(); node && node->m_CurretNodeState == NodeState::HIT_DEBUFF)
                node->ChangeState(NodeState::IDLE);
        });
}

void Node::ScaleSignal()
{
    StartRoutine(Pulse());
}

engine::Routine Node::Pulse()
{
    if (engine::SceneObject* model = m_TweenModel.Get())
    {
        engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
        engine::Transform& t = model->GetTransform();
        engine::Sequence pulse = tweens.CreateSequence();
        // Steps are built from the resting scale, not the current one, so repeated pulses don't
        // add up. From 1 with a delta of 0.6 the model goes to 1.6, then 0.5, then back to 1.
        pulse.Append(
            tweens.Scale(t, m_InitialScale + glm::vec3(m_ScaleDelta), PULSE_STEP_SECONDS).SetEase(m_Ease));
        pulse.Append(tweens.Scale(t, m_InitialScale - glm::vec3(m_ScaleDelta - 0.1f), PULSE_STEP_SECONDS)
                         .SetEase(m_Ease));
        pulse.Append(tweens.Scale(t, m_InitialScale, PULSE_STEP_SECONDS).SetEase(m_Ease));
    }
    // Shorter than the three scale steps together, so the next node starts while this one is still
    // pulsing and the chain shows a wave. It ends at the first node.
    co_await engine::WaitForSeconds{PULSE_PASS_ON_SECONDS};
    if (m_IsFirstNode)
        co_return;
    if (engine::Transform* head = HeadNode())
        if (INode* ahead = head->Owner().GetComponent<INode>())
            ahead->ScaleSignal();
}

void Node::AnimatePaste()
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Sequence pop = tweens.CreateSequence();
    // Scales the node's own transform, while Pulse scales the child model.
    pop.Append(tweens.Scale(GetTransform(), 1.5f, 0.1f).SetEase(engine::Ease::Linear));
    pop.Append(tweens.Scale(GetTransform(), 1.0f, 0.1f).SetEase(engine::Ease::Linear));
}

} // namespace Tarvix::Tech
