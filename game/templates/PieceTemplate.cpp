/*
 * Turns a piece's data into scene objects: a root, boxes for the ground and the walls, and a
 * combat area if the piece has one. BuildPiece drives the helpers, and BuildCombatArea ends by
 * linking its InteractionArea into the HCLevelObject on the root. MakePieceTemplate wraps this in
 * a function that can build the same piece again and again.
 */
#include "game/templates/PieceTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "flow/HCLevelConfig.h"
#include "flow/HCLevelObject.h"
#include "game/levels/PieceRoot.h"
#include "game/templates/Layers.h"
#include "game/templates/SlashMaterials.h"
#include "game/templates/Visuals.h"
#include "idlearcade/InteractionArea.h"

namespace game
{
namespace
{
// Serves ground and walls alike; only the name, layer and material differ. Collider and mesh take
// the same size, so what is seen is what collides. An empty list builds nothing.
void BuildBoxes(engine::SceneObject& root, const std::vector<PieceBox>& boxes, const char* name, int layer,
                const engine::MaterialRef& material)
{
    for (const PieceBox& box : boxes)
    {
        engine::SceneObject* object = MakeChild(&root, name, box.center);
        object->SetLayer(layer);
        AddBoxCollider(*object, box.size);
        AddVisual(*object, "Mesh", Shape::Box, box.size, material);
    }
}

void BuildCombatArea(engine::SceneObject& root, const PieceCombatArea& area,
                     Tarvix::Tech::HCLevelObject& piece)
{
    engine::SceneObject* object = MakeChild(&root, "CombatArea", area.trigger.center);
    object->SetLayer(Layers::COMBAT_AREA);
    AddBoxCollider(*object, area.trigger.size, glm::vec3(0.0f), true);
    auto* interaction = object->AddComponent<Tarvix::Tech::InteractionArea>();
    interaction->Camera = area.camera;

    // The floor of the area (the trigger stands on it), tinted so the player sees where the fight is.
    const glm::vec3 floor(area.trigger.center.x, area.trigger.center.y - area.trigger.size.y * 0.5f,
                          area.trigger.center.z);
    // The strip is 0.02 thick and raised by 0.01, so its underside rests on the floor and its top
    // clears it. A trigger centred at height 2 and 4 tall has its floor at 2 - 2 = 0.
    AddVisual(root, "CombatFloor", Shape::Box, {area.trigger.size.x, 0.02f, area.trigger.size.z},
              Materials().groundCombat, floor + glm::vec3(0.0f, 0.01f, 0.0f));

    // Without a target of its own the camera gets the middle of the area's floor.
    const glm::vec3 target = area.cameraTarget.value_or(floor);
    interaction->CameraTarget = MakeChild(&root, "CameraTarget", target)->Handle();
    // The exit point has no such fallback: without one, no object is made and the handle keeps its
    // default.
    if (area.exitPoint)
        interaction->AreaExitPoint = MakeChild(&root, "AreaExitPoint", *area.exitPoint)->Handle();
    piece.InteractionArea = engine::WeakOf(interaction);
}
} // namespace

engine::SceneObject* BuildPiece(const SlashPiece& piece, engine::SceneObject* parent)
{
    Tarvix::Tech::HCLevelObject* levelObject = &MakePieceRoot(parent, piece.name, piece.splinePoints);
    engine::SceneObject* root = &levelObject->GetSceneObject();
    root->SetLayer(Layers::DEFAULT);
    levelObject->m_ObjectsToInstantiate = piece.objects;
    levelObject->m_OnPathObjects = piece.onPath;

    BuildBoxes(*root, piece.ground, "Ground", Layers::GROUND, Materials().ground);
    BuildBoxes(*root, piece.walls, "DrawBlocker", Layers::DRAW_BLOCKER, Materials().wall);
    if (piece.combatArea)
        BuildCombatArea(*root, *piece.combatArea, *levelObject);
    return root;
}

Tarvix::Tech::ObjectTemplate MakePieceTemplate(std::shared_ptr<const SlashPiece> piece)
{
    // The lambda holds its own shared pointer, so the piece data lives as long as any copy of the
    // template.
    return [piece](engine::SceneObject* parent) { return BuildPiece(*piece, parent); };
}

} // namespace game
