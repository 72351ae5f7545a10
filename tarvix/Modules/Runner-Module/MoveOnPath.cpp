/*
 * Runs a path tween on the target and changes its time scale as fingers go down and up. OnEnable
 * listens to the input, Start builds the tween, and both finger handlers go through SetSlowed,
 * which keeps the flag and applies it. Pause stops the tween, and nothing here resumes it.
 */
#include "Modules/Runner-Module/MoveOnPath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{

void MoveOnPath::Awake()
{
    if (!target)
        target = GetSceneObject().Handle();
}

void MoveOnPath::Start()
{
    engine::SceneObject* object = target.Get();
    if (!object)
        return;
    engine::PathOptions options;
    options.type = engine::PathType::Linear;
    options.resolution = PATH_RESOLUTION;
    tween =
        engine::TweenManager::Of(GetWorld()).LocalPath(object->GetTransform(), wayPoints, duration, options);
    tween.SetEase(ease).SetLink(engine::WeakOf(this));
    if (loop)
        tween.SetLoops(LOOPS);
    // A finger already down when the path begins counts as well.
    SetSlowed(m_Slowed);
}

void MoveOnPath::OnEnable()
{
    engine::InputSystem& input = engine::Input::Install(GetWorld());
    // The handlers capture this component, so OnDisable has to remove them by these tokens.
    m_FingerDownToken = input.OnFingerDown.Add([this](const engine::Finger& f) { OnFingerDown(f); });
    m_FingerUpToken = input.OnFingerUp.Add([this](const engine::Finger& f) { OnFingerUp(f); });
}

void MoveOnPath::OnDisable()
{
    engine::InputSystem& input = engine::Input::Install(GetWorld());
    input.OnFingerDown.Remove(m_FingerDownToken);
    input.OnFingerUp.Remove(m_FingerUpToken);
    m_FingerDownToken = 0;
    m_FingerUpToken = 0;
}

void MoveOnPath::Pause()
{
    tween.Pause();
}

void MoveOnPath::OnGameOver(const std::any&)
{
    Pause();
}

void MoveOnPath::OnStopAnimationsInTrampoline(const std::any& data)
{
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // unrelated events are ignored.
    const auto* object = std::any_cast<engine::SceneObject*>(&data);
    const engine::Transform* parent = GetTransform().Parent();
    if (object && *object && parent && &(*object)->GetTransform() == parent)
        Pause();
}

void MoveOnPath::OnFingerDown(const engine::Finger&)
{
    SetSlowed(true);
}

void MoveOnPath::OnFingerUp(const engine::Finger&)
{
    // The lifted finger has left the list already: any other still holds the path back.
    SetSlowed(!engine::Input::Install(GetWorld()).Fingers().empty());
}

void MoveOnPath::SetSlowed(bool slowed)
{
    m_Slowed = slowed;
    // At 0.2 a pass of 1 second takes 5 seconds if the screen is held throughout.
    tween.SetTimeScale(slowed ? HELD_SPEED : 1.0f);
}

} // namespace Tarvix::Tech
