#pragma once
// Frames a fight for the top camera: when its virtual camera goes live for a combat area, it
// places the camera (looking the way `viewDirection` points) so that the character and every enemy
// and obstacle of the area are in view inside `freeArea`, the part of the screen the HUD leaves
// free, and as close as that allows. The camera then holds that place for the whole fight (it
// does not drift as the character dashes about), which also keeps the strokes' screen points
// where the player aimed them.
//
// It writes the virtual camera's follow and look-at offsets each frame, before the camera brain
// reads the pose; the area still fills the camera's target group as it always does.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScreenRect.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <vector>

namespace engine
{
class VirtualCamera;
}

namespace Tarvix::Tech
{
class InteractionArea;
}

namespace game
{

class FightFraming : public engine::Component
{
public:
    // Something to keep in view: a sphere around what is drawn.
    struct Subject
    {
        glm::vec3 centre{0.0f};
        float radius = 1.0f;
    };
    struct View
    {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 60.0f; // vertical, degrees
        float aspect = 0.5625f;
        // The part of the picture to fit into, as -1 … 1 of its width and height (y up).
        glm::vec2 ndcMin{-1.0f};
        glm::vec2 ndcMax{1.0f};
    };

    // Editor-set.
    glm::vec3 viewDirection{0.0f, -18.0f, 8.0f};
    engine::ScreenRect freeArea;   // screen pixels; empty: the whole screen
    float minimumDistance = 10.0f; // never closer than this to the nearest subject, along the view

    // Before the camera brain (1000), after everything that moves the subjects.
    int ExecutionOrder() const override { return 900; }
    void LateUpdate() override;

    // The camera position that holds every subject inside the view's part of the picture, as close
    // as it can be and centred in that part; none without subjects.
    static std::optional<glm::vec3> Fit(const std::vector<Subject>& subjects, const View& view,
                                        float minimumDistance);
    // What a combat area's fight is: the character, the area's enemies, the obstacles standing in it.
    static std::vector<Subject> SubjectsOf(Tarvix::Tech::InteractionArea& area);

    // The position the camera holds for the current fight; none while no fight is framed.
    const std::optional<glm::vec3>& HeldPosition() const { return m_Held; }

private:
    View CurrentView() const;

    engine::Weak<Tarvix::Tech::InteractionArea> m_FramedArea;
    std::optional<glm::vec3> m_Held;
};

} // namespace game
