/*
 * Carries a stored spline fraction forward by a distance each frame and writes the pose found
 * there straight into the transform. OnStateEnter has to run first, as it fetches the controller
 * and sets the fraction OnUpdate continues from.
 */
#include "Modules/Runner-Module/RunnerPlayerMove.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/Spline.h"

#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace Tarvix::Tech
{

void RunnerPlayerMove::OnStateEnter()
{
    IState::OnStateEnter();
    m_RunnerPlayerController = SO<RunnerPlayerController>();
    // A jump leaves the body dynamic; forces and gravity would compete with the pose written in
    // OnUpdate if it stayed so.
    if (engine::Rigidbody* body = m_RunnerPlayerController->RB())
        body->SetKinematic(true);
    // The body rides the offset above its spline point: the point it belongs to is below it.
    if (const engine::Spline* spline = m_RunnerPlayerController->Spline())
        m_CurrentPercent = spline
                               ->Project(m_RunnerPlayerController->BodyPosition() -
                                         m_RunnerPlayerController->PositionOffset())
                               .percent;
}

void RunnerPlayerMove::OnUpdate()
{
    const engine::Spline* spline = m_RunnerPlayerController->Spline();
    if (!spline)
        return;
    // The sign of MoveSpeed is dropped: -6 over a frame of 0.02 s still gives 0.12 units forward.
    const float distance = std::abs(m_RunnerPlayerController->MoveSpeed) * engine::Time::DeltaTime();
    m_CurrentPercent = spline->Travel(m_CurrentPercent, distance);
    const engine::SplineSample sample = spline->Evaluate(m_CurrentPercent);
    engine::Rigidbody* body = m_RunnerPlayerController->RB();
    // Without a rigidbody the controller's own transform is moved instead.
    engine::Transform& transform = body ? body->GetTransform() : m_RunnerPlayerController->GetTransform();
    // glm::rotation gives the shortest turn from +Z to the spline's forward and expects both
    // vectors to have unit length.
    transform.SetPositionAndRotation(sample.position + m_RunnerPlayerController->PositionOffset(),
                                     glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), sample.forward));
}

} // namespace Tarvix::Tech
