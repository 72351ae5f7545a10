/*
 * Builds the hint as two layers of objects: a root with the Onboarding item, which stays active,
 * and under it a visual that starts hidden and holds the trail and the hand. The hand comes from a
 * table of simple shapes, each drawn twice, once in its own material and once as a larger dark
 * copy behind. Onboarding gets a handle to the visual, and HandPathHint gets the trail and the
 * hand.
 */
#include "game/templates/OnboardingTemplate.h"

#include "Modules/UI-Module/HandPathHint.h"
#include "Modules/UI-Module/Onboarding.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/Layers.h"
#include "game/templates/SlashMaterials.h"
#include "game/templates/Visuals.h"

namespace game
{
namespace
{
struct HandPart
{
    const char* name;
    Shape shape;
    glm::vec3 size;
    glm::vec3 position;
    float roll = 0.0f; // degrees about the view axis
};

// In the hand's own space: the fingertip at the origin, pointing up the screen; the glove below it.
constexpr HandPart HAND_PARTS[] = {
    {"Finger", Shape::Capsule, {0.28f, 0.95f, 0.28f}, {0.0f, -0.45f, 0.0f}},
    {"Palm", Shape::Box, {0.9f, 0.85f, 0.4f}, {0.24f, -1.25f, 0.0f}},
    {"Knuckles", Shape::Box, {0.6f, 0.3f, 0.44f}, {0.4f, -0.88f, -0.02f}},
    {"Thumb", Shape::Capsule, {0.24f, 0.6f, 0.24f}, {-0.3f, -1.12f, 0.0f}, -35.0f},
};
// Kept out of the table because it takes the cuff material, where the loop gives each part the
// glove's.
constexpr HandPart CUFF = {"Cuff", Shape::Box, {1.0f, 0.34f, 0.46f}, {0.24f, -1.82f, 0.0f}};
constexpr float OUTLINE_GROWTH = 0.16f; // the outline is each part grown by this much
constexpr float OUTLINE_DEPTH = 0.2f;   // and set this far behind it, away from the camera

// Draws a part, or its outline when grow and shift are not zero. The roll is applied either way,
// so the outline of the tilted thumb tilts with it.
void AddPart(engine::SceneObject& hand, const HandPart& part, const engine::MaterialRef& material,
             const glm::vec3& grow, const glm::vec3& shift)
{
    engine::MeshRenderer* mesh =
        AddVisual(hand, part.name, part.shape, part.size + grow, material, part.position + shift);
    mesh->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, part.roll});
}
} // namespace

engine::SceneObject* BuildOnboardingHand(engine::SceneObject* parent)
{
    engine::SceneObject* root = MakeChild(parent, CatalogueKeys::ONBOARDING_HAND);
    root->SetLayer(Layers::DEFAULT);
    auto* onboarding = root->AddComponent<Tarvix::Tech::Onboarding>();

    engine::SceneObject* visual = MakeChild(root, "HintVisual");
    onboarding->m_Visual = visual->Handle();
    auto* trail = visual->AddComponent<engine::LineRenderer>();
    trail->useWorldSpace = true;
    trail->width = 0.4f;
    trail->color = DRAW_LINE_COLOR;
    auto* hint = visual->AddComponent<Tarvix::Tech::HandPathHint>();
    hint->m_Trail = engine::WeakOf(trail);

    engine::SceneObject* hand = MakeChild(visual, "Hand");
    hint->m_Hand = hand->Handle();
    // Grown in width and height only: the 0.28 wide finger gets a 0.44 outline, which shows 0.08
    // on each side. Added depth would bring the outline's front closer to the camera and work
    // against the shift.
    const glm::vec3 grow(OUTLINE_GROWTH, OUTLINE_GROWTH, 0.0f);
    const glm::vec3 behind(0.0f, 0.0f, OUTLINE_DEPTH);
    for (const HandPart& part : HAND_PARTS)
    {
        AddPart(*hand, part, Materials().glove, glm::vec3(0.0f), glm::vec3(0.0f));
        AddPart(*hand, part, Materials().outline, grow, behind);
    }
    AddPart(*hand, CUFF, Materials().cuff, glm::vec3(0.0f), glm::vec3(0.0f));
    AddPart(*hand, CUFF, Materials().outline, grow, behind);
    visual->SetActive(false);
    return root;
}

} // namespace game
