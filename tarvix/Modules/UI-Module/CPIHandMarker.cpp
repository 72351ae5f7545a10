/*
 * Turns finger events into a shown or hidden hand and moves the hand to the pointer on each update
 * while m_IsFingerDown is set. The event handlers set that flag and start or stop the pending hide
 * routine, and Update only reads it. Handlers are added on enable and removed on disable by their
 * tokens.
 */
#include "Modules/UI-Module/CPIHandMarker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITree.h"

namespace Tarvix::Tech
{

void CPIHandMarker::OnEnable()
{
    engine::InputSystem& input = engine::Input::Install(GetWorld());
    m_DownToken = input.OnFingerDown.Add(
        [this](const engine::Finger&)
        {
            m_IsFingerDown = true;
            StopRoutine(m_Hide);
            m_Hide = {};
            if (engine::SceneObject* hand = m_HandParent.Get())
                hand->SetActive(true);
        });
    m_UpToken = input.OnFingerUp.Add(
        [this](const engine::Finger&)
        {
            m_IsFingerDown = false;
            StopRoutine(m_Hide);
            m_Hide = StartRoutine(HideAfter(m_DisableHandAfter));
        });
}

void CPIHandMarker::OnDisable()
{
    // The handlers capture this, so leaving them registered would let input call a disabled or
    // destroyed component.
    if (engine::InputSystem* input = engine::Input::Find(GetWorld()))
    {
        input->OnFingerDown.Remove(m_DownToken);
        input->OnFingerUp.Remove(m_UpToken);
    }
    // A lift while disabled goes unheard; without this reset, Update would follow the pointer
    // after re-enabling with no finger down.
    m_IsFingerDown = false;
}

engine::Routine CPIHandMarker::HideAfter(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    // The wait is over, so a later press or lift has no pending hide to stop.
    m_Hide = {};
    if (engine::SceneObject* hand = m_HandParent.Get())
        hand->SetActive(false);
}

void CPIHandMarker::Update()
{
    engine::SceneObject* hand = m_HandParent.Get();
    engine::InputSystem* input = engine::Input::Find(GetWorld());
    if (!m_IsFingerDown || !hand || !input)
        return;
    // The pointer's screen point as the hand's offset from its anchor.
    engine::Transform* parent = hand->GetTransform().Parent();
    engine::UIRect* rect = hand->GetComponent<engine::UIRect>();
    glm::vec2 local = input->PointerPosition();
    if (parent && rect)
    {
        const engine::UIFrame frame = engine::ResolveFrame(parent->Owner());
        // With a frame of 1000 by 500, anchorMin (0.5, 0.5) and a local point of (700, 300), the
        // offset is (700 - 500, 300 - 250) = (200, 50).
        if (frame.ToLocal(input->PointerPosition(), local))
            local -= rect->anchorMin * frame.size;
    }
    hand->GetTransform().SetLocalPosition({local, hand->GetTransform().LocalPosition().z});
}

} // namespace Tarvix::Tech
