#include "game/scenes/FightFraming.h"

#include "Modules/ForwardStack-Module/IObstacle.h"
#include "Modules/SDK-Module/BaseGameManager.h"
#include "engine/camera/CameraPose.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ScreenSize.h"
#include "idlearcade/IInteractionItem.h"
#include "idlearcade/InteractionArea.h"
#include "slash/Enemy.h"
#include "slash/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game
{
namespace
{
constexpr float FLOAT_MAX = std::numeric_limits<float>::max();

// The sphere around an object's colliders (its own and its children's); its position without any.
std::optional<FightFraming::Subject> SubjectOf(const engine::SceneObject& object)
{
    glm::vec3 low(FLOAT_MAX);
    glm::vec3 high(-FLOAT_MAX);
    bool any = false;
    for (const engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>())
    {
        glm::vec3 min(0.0f);
        glm::vec3 max(0.0f);
        collider->GetBounds(min, max);
        low = glm::min(low, min);
        high = glm::max(high, max);
        any = true;
    }
    if (!any)
        return FightFraming::Subject{object.GetTransform().Position(), 1.0f};
    return FightFraming::Subject{(low + high) * 0.5f, glm::length(high - low) * 0.5f};
}

bool StandsIn(const glm::vec3& position, const glm::vec3& min, const glm::vec3& max)
{
    return position.x >= min.x && position.x <= max.x && position.z >= min.z && position.z <= max.z;
}

Tarvix::Tech::Player* FindPlayer()
{
    return Tarvix::Tech::BaseGameManager::FindManager<Tarvix::Tech::Player>();
}

// The half-planes of one side of the picture, for a sphere to lie inside: see Fit.
struct Side
{
    float lowMin = FLOAT_MAX;   // the tightest bound on the camera's coordinate from the low edge
    float highMax = -FLOAT_MAX; // … and from the high edge
};
} // namespace

std::optional<glm::vec3> FightFraming::Fit(const std::vector<Subject>& subjects, const View& view,
                                           float minimumDistance)
{
    if (subjects.empty())
        return std::nullopt;
    const glm::vec3 right = view.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = view.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 forward = view.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const float tanV = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    const glm::vec2 tan(tanV * view.aspect, tanV);
    // The picture's edges as slopes in camera space: x / z between lo.x and hi.x, y / z likewise.
    const glm::vec2 lo = view.ndcMin * tan;
    const glm::vec2 hi = view.ndcMax * tan;
    const glm::vec2 loScale(std::sqrt(1.0f + lo.x * lo.x), std::sqrt(1.0f + lo.y * lo.y));
    const glm::vec2 hiScale(std::sqrt(1.0f + hi.x * hi.x), std::sqrt(1.0f + hi.y * hi.y));

    // A camera at (a, b, e) in the right/up/forward axes holds a sphere (X, Y, Z; r) inside the low
    // x edge when (X − a) − lo.x (Z − e) ≥ r √(1 + lo.x²), that is a ≤ X − lo.x Z − r·loScale.x + lo.x e;
    // inside the high edge when a ≥ X − hi.x Z + r·hiScale.x + hi.x e. Both hold for some a once
    // e ≤ (min of the first − max of the second) / (hi.x − lo.x); the same for y.
    Side sides[2];
    float nearest = FLOAT_MAX;
    for (const Subject& s : subjects)
    {
        const glm::vec3 p(glm::dot(s.centre, right), glm::dot(s.centre, up), glm::dot(s.centre, forward));
        for (int axis = 0; axis < 2; ++axis)
        {
            sides[axis].lowMin =
                std::min(sides[axis].lowMin, p[axis] - lo[axis] * p.z - s.radius * loScale[axis]);
            sides[axis].highMax =
                std::max(sides[axis].highMax, p[axis] - hi[axis] * p.z + s.radius * hiScale[axis]);
        }
        nearest = std::min(nearest, p.z - s.radius);
    }
    float depth = nearest - minimumDistance;
    for (int axis = 0; axis < 2; ++axis)
        if (hi[axis] > lo[axis])
            depth = std::min(depth, (sides[axis].lowMin - sides[axis].highMax) / (hi[axis] - lo[axis]));
    glm::vec2 across(0.0f);
    for (int axis = 0; axis < 2; ++axis)
        across[axis] =
            0.5f * ((sides[axis].highMax + hi[axis] * depth) + (sides[axis].lowMin + lo[axis] * depth));
    return right * across.x + up * across.y + forward * depth;
}

std::vector<FightFraming::Subject> FightFraming::SubjectsOf(Tarvix::Tech::InteractionArea& area)
{
    std::vector<Subject> subjects;
    if (Tarvix::Tech::Player* player = FindPlayer())
        if (std::optional<Subject> s = SubjectOf(player->GetSceneObject()))
            subjects.push_back(*s);
    for (Tarvix::Tech::IInteractionItem* item : area.InteractionItemsReadOnly())
        if (const auto* enemy = dynamic_cast<const Tarvix::Tech::Enemy*>(item))
            if (std::optional<Subject> s = SubjectOf(enemy->GetSceneObject()))
                subjects.push_back(*s);

    glm::vec3 min(0.0f);
    glm::vec3 max(0.0f);
    const engine::Collider* volume = area.GetSceneObject().GetComponent<engine::Collider>();
    if (!volume)
        return subjects;
    volume->GetBounds(min, max);
    for (const Tarvix::Tech::IObstacle* obstacle :
         area.GetWorld().FindObjectsAssignableTo<Tarvix::Tech::IObstacle>())
        if (StandsIn(obstacle->GetTransform().Position(), min, max))
            if (std::optional<Subject> s = SubjectOf(obstacle->GetSceneObject()))
                subjects.push_back(*s);
    return subjects;
}

FightFraming::View FightFraming::CurrentView() const
{
    View view;
    const engine::VirtualCamera* vcam = GetSceneObject().GetComponent<engine::VirtualCamera>();
    view.fieldOfView = vcam ? vcam->fieldOfView : 60.0f;
    const engine::ScreenSize screen = engine::GetScreenSize();
    view.aspect = screen.Aspect();
    view.rotation = engine::LookRotation(glm::vec3(0.0f), viewDirection, view.rotation);
    if (freeArea.width > 0.0f && freeArea.height > 0.0f)
    {
        const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
        // Screen y runs down, the picture's y up.
        view.ndcMin = {2.0f * freeArea.x / size.x - 1.0f,
                       1.0f - 2.0f * (freeArea.y + freeArea.height) / size.y};
        view.ndcMax = {2.0f * (freeArea.x + freeArea.width) / size.x - 1.0f,
                       1.0f - 2.0f * freeArea.y / size.y};
    }
    return view;
}

void FightFraming::LateUpdate()
{
    engine::VirtualCamera* vcam = GetSceneObject().GetComponent<engine::VirtualCamera>();
    if (!vcam || !vcam->IsActiveAndEnabled())
    {
        m_FramedArea = {};
        m_Held.reset();
        return;
    }
    Tarvix::Tech::Player* player = FindPlayer();
    Tarvix::Tech::InteractionArea* area = player ? player->ActiveArea() : nullptr;
    if (area && area != m_FramedArea.Get())
    {
        m_FramedArea = engine::WeakOf(area);
        m_Held = Fit(SubjectsOf(*area), CurrentView(), minimumDistance);
    }
    engine::CameraTargetGroup* group = vcam->FollowedGroup();
    const std::optional<glm::vec3> centre = group ? group->Centre() : std::nullopt;
    if (!m_Held || !centre)
        return;
    // The camera sits at the group's centre plus the follow offset and looks at the centre plus the
    // look-at offset: both are written so that it stays put while the centre moves.
    vcam->followOffset = *m_Held - *centre;
    vcam->lookAtOffset = *m_Held + glm::normalize(viewDirection) - *centre;
}

} // namespace game
