/*
 * Assembles the drawing mode's scene by creating world objects and wiring their components
 * together; the scene argument itself is not used, as everything goes into the current world. The
 * controller is installed first, then come light, camera and level host, and the host's object
 * becomes the parent of the round and the payout. The round holds weak handles to the board, the
 * tube generator and the hint, and the payout holds one to the round, so each part must be created
 * before the one that refers to it.
 */
#include "game/drawing/DrawingScene.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/Managers/PlayAudioOnStart.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "drawing/DrawingBaseSplineToTubeGenerator.h"
#include "drawing/DrawingBoard.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "game/drawing/DrawingController.h"
#include "game/drawing/DrawingLooks.h"
#include "game/drawing/DrawingPayout.h"
#include "game/drawing/DrawingRound.h"
#include "game/drawing/DrawingRules.h"
#include "game/scenes/GameScreens.h"
#include "game/scenes/LevelHost.h"
#include "game/templates/Visuals.h"
#include "game/ui/UIBuilder.h"

namespace game
{
namespace
{
using namespace DrawingRules;

// With the board's centre at z = 1 and a thickness of 0.1, its front face lies at z = 0.95, so a
// point hit there is drawn at 0.65, on the camera's side of the face.
constexpr float LINE_LIFT = 0.3f;

void SetTheLook(engine::World& world)
{
    engine::RenderSettings& look = engine::RenderSettings::Of(world);
    look.clearColor = DrawingLooks::SKY;
    look.fog = false;
    look.ambientLight = {0.62f, 0.62f, 0.66f, 1.0f};
    engine::SceneObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({35.0f, -25.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.98f, 0.94f, 1.0f};
    light->intensity = 0.9f;
}

// Straight on, so a point drawn on the board and the same point in the drawing plane meet on the
// screen whatever their depth.
void AddCamera(engine::World& world)
{
    engine::SceneObject* object = world.CreateObject("Main Camera");
    object->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    // The board is 31 units in front of this point, well inside the far plane at 100. With an
    // orthographic camera this distance does not change how large things look, but moving the
    // camera back past that plane would cut the board off.
    object->GetTransform().SetPosition({0.0f, 0.0f, -30.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = VIEW_HALF_HEIGHT;
    camera->farClipPlane = 100.0f;
}

// Plain pointers to components that belong to the board's object; they only carry the pair to the
// wiring step, which turns them into weak handles.
struct Board
{
    Tarvix::Tech::DrawingBoard* board = nullptr;
    Tarvix::Tech::DrawingBaseSplineToTubeGenerator* tubes = nullptr;
};

Board AddBoard(engine::World& world)
{
    engine::SceneObject* surface = world.CreateObject("BoardSurface");
    surface->SetLayer(BOARD_LAYER);
    surface->GetTransform().SetPosition({0.0f, 0.0f, BOARD_DEPTH});
    // Wider and higher than the view: 2 * 7.5 = 15 units across, out to where the ball counts as
    // gone, and 2 * 10 + 2 = 22 units high, one more than the picture at top and bottom.
    const glm::vec3 size{2.0f * FALL_X, 2.0f * VIEW_HALF_HEIGHT + 2.0f, 0.1f};
    AddBoxCollider(*surface, size);
    AddVisual(*surface, "Visual", Shape::Box, size, DrawingLooks::Board());

    engine::SceneObject* object = world.CreateObject("DrawingBoard");
    // The line's points are where the ray hit the board: drawn a little in front of it, so the
    // board's face never shows through.
    engine::SceneObject* lineObject = world.CreateObject("DrawLine", object);
    lineObject->GetTransform().SetLocalPosition({0.0f, 0.0f, -LINE_LIFT});
    auto* line = lineObject->AddComponent<engine::LineRenderer>();
    // Points are taken relative to the line's object. In world space the object's offset towards
    // the camera would have no effect.
    line->useWorldSpace = false;
    // Twice 0.1 * 2.5, so 0.5 units. The tube's point size below comes from the same constant,
    // which keeps the pencil line as thick as the tube that follows it.
    line->width = 2.0f * TUBE_RADIUS;
    line->color = DrawingLooks::PENCIL;
    line->visible = false;
    Board out;
    out.board = object->AddComponent<Tarvix::Tech::DrawingBoard>();
    out.board->m_BoardLayer = DRAW_MASK;
    out.board->m_DrawLine = engine::MakeWeak(line);
    out.board->m_ShouldCreateBaseSpline = true;
    out.board->m_SplinePointSize = LINE_POINT_SIZE;
    out.board->m_EndStrokeAtDrawBlocker = true;
    out.tubes = object->AddComponent<Tarvix::Tech::DrawingBaseSplineToTubeGenerator>();
    out.tubes->m_DrawingBoard = engine::MakeWeak(out.board);
    out.tubes->m_TubeMaterial = DrawingLooks::Tube();
    return out;
}

// The label starts empty, so nothing shows until a text is set through the handle that the round
// receives.
engine::Text* AddHint(engine::World& world)
{
    engine::SceneObject* canvas = ui::MakeCanvas(world, "DrawingHintCanvas", 5);
    return ui::MakeLabel(world, canvas, "DrawingHint", "", {{0.5f, 0.125f}, {0, 0}, {500, 40}}, 28,
                         DrawingLooks::PENCIL);
}
} // namespace

void BuildDrawingScene(engine::Scene&)
{
    engine::World& world = engine::CurrentWorld();
    InstallDrawingController(world);
    SetTheLook(world);
    AddCamera(world);

    // Built ahead of the round and the payout because both are created as children of this object.
    engine::SceneObject* hostObject = &BuildLevelHost(world).GetSceneObject();

    const Board board = AddBoard(world);
    auto* round = world.CreateObject("DrawingRound", hostObject)->AddComponent<DrawingRound>();
    round->m_Board = engine::MakeWeak(board.board);
    round->m_Tubes = engine::MakeWeak(board.tubes);
    round->m_Hint = engine::MakeWeak(AddHint(world));
    auto* payout = world.CreateObject("DrawingPayout", hostObject)->AddComponent<DrawingPayout>();
    payout->m_Meter = engine::WeakOf(FindMultiplierMeter(world));
    payout->m_Round = engine::MakeWeak(round);

    auto* music = world.CreateObject("Music")->AddComponent<Tarvix::Tech::PlayAudioOnStart>();
    music->m_Sound = Tarvix::Tech::Bindings::Sounds::Music;
    music->m_Loop = true;
}

} // namespace game
