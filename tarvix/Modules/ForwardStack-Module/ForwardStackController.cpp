/*
 * Moves the player forward each frame and turns finger travel into sideways steps. The finger
 * handlers only record state: whether a touch is steering and how far it moved; Update spends that
 * travel and zeroes it. The handlers are subscribed from OnEnable to OnDisable. Apart from this, a
 * trigger contact with a free node hands the node to the stack manager.
 */
#include "Modules/ForwardStack-Module/ForwardStackController.h"

#include "Modules/ForwardStack-Module/ForwardStackLayers.h"
#include "Modules/ForwardStack-Module/INode.h"
#include "Modules/ForwardStack-Module/StackManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/HostManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

namespace Tarvix::Tech
{

void ForwardStackController::OnEnable()
{
    engine::InputSystem& input = engine::Input::Install(GetWorld());
    // The handlers capture this, so the tokens are kept for OnDisable to remove them before the
    // component goes away.
    m_DownToken = input.OnFingerDown.Add([this](const engine::Finger& f) { OnFingerDown(f); });
    m_UpdateToken = input.OnFingerUpdate.Add([this](const engine::Finger& f) { OnFingerUpdate(f); });
    m_UpToken = input.OnFingerUp.Add([this](const engine::Finger& f) { OnFingerUp(f); });
}

void ForwardStackController::OnDisable()
{
    // Looks the input system up without installing one, as there is nothing to unsubscribe from if
    // it has already gone.
    if (engine::InputSystem* input = engine::Input::Find(GetWorld()))
    {
        input->OnFingerDown.Remove(m_DownToken);
        input->OnFingerUpdate.Remove(m_UpdateToken);
        input->OnFingerUp.Remove(m_UpToken);
    }
    m_DownToken = m_UpdateToken = m_UpToken = 0;
    // Forgets a drag in progress, so it does not go on steering when the component is enabled
    // again.
    m_IsTouching = false;
    m_SwipeDelta = glm::vec3(0.0f);
}

void ForwardStackController::OnFingerDown(const engine::Finger& finger)
{
    // A press that begins over the UI never sets the flag, so dragging on from a button does not
    // steer.
    if (!finger.isOverUI)
        m_IsTouching = true;
}

void ForwardStackController::OnFingerUpdate(const engine::Finger& finger)
{
    m_SwipeDelta = m_IsTouching ? glm::vec3(finger.ScaledDelta().x, 0.0f, 0.0f) : glm::vec3(0.0f);
}

void ForwardStackController::OnFingerUp(const engine::Finger&)
{
    m_IsTouching = false;
    m_SwipeDelta = glm::vec3(0.0f);
}

void ForwardStackController::Update()
{
    engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    // The finger's own travel sets the step, so the player tracks the finger at any frame rate.
    const float swipe = glm::length(m_SwipeDelta);
    if (swipe > 0.0f)
    {
        // At speed 12 a travel of 0.05 gives a step of 0.6; a travel of 0.1 would give 1.2 and is
        // cut to 1. The division below leaves only the direction, and the test above keeps it from
        // dividing by zero.
        const float step = std::clamp(m_SidewaysSpeed * swipe, 0.0f, MAX_SIDEWAYS_STEP);
        position += step * (m_SwipeDelta / swipe);
    }
    // Applied after the step and also in frames without one, so x ends each update inside the
    // limit.
    if (m_SidewaysLimit > 0.0f)
        position.x = std::clamp(position.x, -m_SidewaysLimit, m_SidewaysLimit);
    position += glm::vec3(0.0f, 0.0f, 1.0f) * (engine::Time::DeltaTime() * m_ForwardSpeed);
    transform.SetPosition(position);
    // A delta is one frame's movement: a finger held still moves nothing.
    m_SwipeDelta = glm::vec3(0.0f);
}

void ForwardStackController::OnTriggerEnter(engine::Collider& other)
{
    engine::SceneObject& object = other.GetSceneObject();
    // Nodes already in the chain are on another layer, so touching them does not collect them
    // again.
    if (object.Layer() != ForwardStackLayers::FREE_NODE)
        return;
    INode* node = object.GetComponent<INode>();
    Tarvix::Tech::StackManager* stack = m_StackManager.Get();
    if (!node || !stack || !node->AvaiableForPickup())
        return;
    if (!stack->HeadNodeInStack())
        stack->AttachFirstNode(*node, GetTransform());
    else // the player path has no floor on the lerp speed
        stack->AttachInFront(*node, ForwardStackLayers::CARRIED_NODE, std::numeric_limits<float>::lowest());
    // Reached only when a node was handed to the stack, so a refused contact gives no haptic.
    if (HapticManager* haptics = FindHostManager<HapticManager>())
        haptics->PlayHaptic(HapticType::LightImpact);
}

} // namespace Tarvix::Tech
