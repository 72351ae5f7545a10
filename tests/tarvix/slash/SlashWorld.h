/*
 * Gives a test a running headless scene: the constructor builds it and plays one frame, and the
 * helpers push finger input, advance frames and read back what the player did. Order matters in
 * the constructor: types are registered and the world made current before objects are created, the
 * managers exist before the player, and the listeners are attached before the first frame so that
 * the opening state is recorded too. State changes collect in `states`, which the waiting and
 * counting helpers read.
 */
#pragma once
// A small slash-action scene for the player and enemy tests, built the way a scene builder does:
// the persistent host with the event bus and the time manager, a floor, a straight level spline
// along +Z, a camera looking down at the floor, and the per-scene host with the player and the
// path recorder. Real physics throughout; the finger is pushed frame by frame.
#include "support/ManagerHost.h"
#include "support/TempDir.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/TarvixTypes.h"
#include "drawing/DrawingManager.h"
#include "idlearcade/IInteractionItem.h"
#include "idlearcade/InteractionArea.h"
#include "slash/Player.h"
#include "slash/SlashTypes.h"
#include "states/StateRegistry.h"

#include "engine/anim/Animator.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"

#include <any>
#include <string>
#include <vector>

namespace slashtests
{

// These are layer indices; masks need LayerBit around them, as in BuildSceneHost.
constexpr int GROUND_LAYER = 9;
constexpr int PLAYER_LAYER = 10;
// Shorter than the 0.02 s fixed step set in the constructor, so a frame does not always hold a
// physics step: six frames make 0.1 s, which is five fixed steps.
constexpr double FRAME = 1.0 / 60.0;
constexpr float AREA_DEPTH = 24.0f;

// Counts raises of one bus event.
struct EventCounter
{
    int count = 0;
    void On(const std::any&) { ++count; }
};

// An interaction item that is ready as soon as its area activates and, when asked, clears itself
// as the player starts a dash.
class FakeItem : public engine::Component, public Tarvix::Tech::IInteractionItem
{
public:
    // Set to false to keep the item uncleared when a dash starts.
    bool clearOnMoveStarted = true;
    int activations = 0;
    int moveStarts = 0;
    int moveCompletes = 0;

    void OnAreaActivated(Tarvix::Tech::InteractionArea& area) override
    {
        ++activations;
        // Stored before reporting ready, so a callback made from inside that call already finds
        // the area.
        m_Area = engine::WeakOf(&area);
        area.OnInteractionItemReady(this);
    }
    void OnPlayerMoveStarted() override
    {
        ++moveStarts;
        // The weak reference tests false before the first activation, so a move that starts
        // earlier is only counted.
        if (clearOnMoveStarted && m_Area)
            m_Area->OnInteractionItemClear(this);
    }
    void OnPlayerMoveComplete() override { ++moveCompletes; }

private:
    engine::Weak<Tarvix::Tech::InteractionArea> m_Area;
};

// Must stay at one address: the state listener captures `this` and the bus handlers are given
// pointers to the counter members.
class SlashWorld
{
public:
    SlashWorld()
    {
        Tarvix::Tech::RegisterSdkTypes();
        Tarvix::Tech::RegisterSlashTypes();
        world.MakeCurrent();
        world.GetTime().fixedDeltaTime = 0.02f;
        BuildPersistentHost();
        // The box is centred at y = -0.5 and 1 high, so its top lies at y = 0, the height the
        // drawn points use. Along z it spans 40 - 50 = -10 to 40 + 50 = 90, which ends well before
        // the spline does.
        floor = AddBox("Floor", GROUND_LAYER, glm::vec3(0.0f, -0.5f, 40.0f), glm::vec3(40.0f, 1.0f, 100.0f),
                       false);
        BuildSpline();
        BuildCamera();
        BuildSceneHost();
        player->OnStateChange.Add([this](Tarvix::Tech::Player*, std::optional<std::type_index>,
                                         std::type_index next) { states.push_back(ShortName(next)); });
        events->StartListening(Tarvix::Tech::Bindings::Events::OnPlayerDead,
                               Tarvix::Tech::TarvixEvent::Of(&deadEvents, &EventCounter::On));
        events->StartListening(Tarvix::Tech::Bindings::Events::OnPlayerWon,
                               Tarvix::Tech::TarvixEvent::Of(&wonEvents, &EventCounter::On));
        runner.Run(1); // the player starts: idle
    }

    // "Tarvix::Tech::PlayerIdle" -> "PlayerIdle"
    static std::string ShortName(std::type_index type)
    {
        // An unregistered type falls back to the implementation's own type name. Without a colon
        // rfind returns npos, and npos + 1 wraps to 0, so the whole string is kept.
        const Tarvix::Tech::StateClassInfo* info = Tarvix::Tech::StateRegistry::Instance().FindByType(type);
        const std::string full = info ? info->fullName : std::string(type.name());
        return full.substr(full.rfind(':') + 1);
    }
    std::string State() const
    {
        auto current = player->CurrentState();
        return current ? ShortName(*current) : std::string("none");
    }
    // Counts over the whole recorded history, including the opening state entered during
    // construction.
    int Entries(const std::string& state) const
    {
        int n = 0;
        for (const std::string& s : states)
            n += s == state ? 1 : 0;
        return n;
    }

    engine::SceneObject* AddBox(const std::string& name, int layer, const glm::vec3& position,
                                const glm::vec3& size, bool trigger)
    {
        engine::SceneObject* object = world.CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        // The size and trigger flag are set after the component was added, so the shape has to be
        // refreshed to match them.
        box->RefreshShape();
        return object;
    }

    // A combat area across the track from `z` on, holding `items`; as deep as a fight (dashes stay
    // inside their area).
    Tarvix::Tech::InteractionArea* AddArea(float z, const std::vector<Tarvix::Tech::IInteractionItem*>& items)
    {
        // The centre is moved on by half the depth so that the near face sits at `z`: AddArea(10,
        // ...) is centred at 22 and covers 10 to 34. It reaches from the floor up to y = 2 and 10
        // units to either side of the track.
        engine::SceneObject* object =
            AddBox("Area", Tarvix::Tech::Player::COMBAT_AREA_LAYER,
                   glm::vec3(0.0f, 1.0f, z + AREA_DEPTH * 0.5f), glm::vec3(20.0f, 2.0f, AREA_DEPTH), true);
        auto* area = object->AddComponent<Tarvix::Tech::InteractionArea>();
        for (Tarvix::Tech::IInteractionItem* item : items)
            area->AddInteractionItem(item);
        return area;
    }

    FakeItem* AddFakeItem() { return world.CreateObject("Item")->AddComponent<FakeItem>(); }

    // Runs no frame itself; whatever the player does in its per-frame hooks needs a later run.
    void StartGame() { events->TriggerEvent(Tarvix::Tech::Bindings::Events::OnGameStart); }

    bool RunUntilState(const std::string& state, int maxFrames = 600)
    {
        return runner.RunUntil([&] { return State() == state; }, maxFrames);
    }

    // Also catches a state that was entered and left again between two checks, which RunUntilState
    // can miss. An entry from before the call satisfies it as well, so clear `states` first to
    // wait for a new one.
    bool RunUntilEntered(const std::string& state, int maxFrames = 600)
    {
        return runner.RunUntil([&] { return Entries(state) > 0; }, maxFrames);
    }

    glm::vec2 ScreenPointOf(const glm::vec3& worldPoint) const
    {
        const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
        return glm::vec2(screen.x, screen.y);
    }
    glm::vec3 PlayerPosition() const { return player->GetTransform().Position(); }

    // Finger events land in the next frame.
    void FingerDown(const glm::vec3& worldPoint)
    {
        // The point is projected with the camera as it stands now, then pushed before the frame
        // that will read it. The down, move and up helpers share finger id 0, so together they
        // form one stroke.
        const glm::vec2 p = ScreenPointOf(worldPoint);
        input().PushFingerDown(0, p.x, p.y);
        runner.Run(1);
    }
    void FingerMove(const glm::vec3& worldPoint)
    {
        const glm::vec2 p = ScreenPointOf(worldPoint);
        input().PushFingerMove(0, p.x, p.y);
        runner.Run(1);
    }
    void FingerUp()
    {
        input().PushFingerUp(0);
        runner.Run(1);
    }
    // Touches the character and draws `points` floor points straight ahead of it, `step` apart,
    // without lifting the finger.
    void TouchAndDraw(int points, float step)
    {
        // Taken once, so the points stay on one line even if the player moves while the frames
        // run. With 3 points and a step of 0.5 the finger goes to z + 0.5, z + 1.0 and z + 1.5,
        // using four frames with the touch. The touch aims 1 above the feet, at the centre of the
        // trigger capsule. The caller ends the stroke with FingerUp.
        const glm::vec3 start = PlayerPosition();
        FingerDown(start + glm::vec3(0.0f, 1.0f, 0.0f));
        for (int i = 1; i <= points; ++i)
            FingerMove(glm::vec3(start.x, 0.0f, start.z + step * static_cast<float>(i)));
    }

    // Called again for every push, so it relies on Install returning the same system for the same
    // world.
    engine::InputSystem& input() { return engine::Input::Install(world); }

    // Declared before `runner`, which is initialised with a reference to it.
    engine::World world;
    engine::HeadlessRunner runner{world, FRAME};
    tests::TempDir saveDirectory;
    Tarvix::Tech::EventManager* events = nullptr;
    Tarvix::Tech::TimeManager* time = nullptr;
    engine::SceneObject* floor = nullptr;
    engine::Spline* spline = nullptr;
    engine::Camera* camera = nullptr;
    Tarvix::Tech::Player* player = nullptr;
    engine::Animator* animator = nullptr;
    engine::SceneObject* tracer = nullptr;
    engine::SceneObject* chest = nullptr;
    Tarvix::Tech::DrawingManager* drawing = nullptr;
    std::vector<std::string> states;
    EventCounter deadEvents;
    EventCounter wonEvents;

private:
    void BuildPersistentHost()
    {
        tests::ManagerHost host(world, saveDirectory.Path());
        events = host.Add<Tarvix::Tech::EventManager>("EventManager");
        time = host.Add<Tarvix::Tech::TimeManager>("TimeManager");
        // The first config keeps its defaults; the second sets the scale to 0, which stops scaled
        // time. Both are assigned before Finish so that the manager has them by then.
        Tarvix::Tech::TimeManager::TimeConfigData slowMo;
        Tarvix::Tech::TimeManager::TimeConfigData pause;
        pause.TimeConfig = Tarvix::Tech::Bindings::TimeConfig::Pause;
        pause.SlowMotionTimeScale = 0.0f;
        time->m_TimeConfigDatas = {slowMo, pause};
        host.Finish();
    }

    void BuildSpline()
    {
        spline = world.CreateObject("LevelSpline")->AddComponent<engine::Spline>();
        spline->type = engine::Spline::Type::Linear;
        engine::SplinePoint a, b;
        // Starts behind the player, who stands at z = 0 and so begins 10 units along a track of
        // 210.
        a.position = glm::vec3(0.0f, 0.0f, -10.0f);
        b.position = glm::vec3(0.0f, 0.0f, 200.0f);
        spline->SetPoints({a, b});
        spline->Rebuild();
    }

    void BuildCamera()
    {
        engine::SceneObject* object = world.CreateObject("Main Camera");
        object->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        camera = object->AddComponent<engine::Camera>();
        object->GetTransform().SetPosition(glm::vec3(0.0f, 40.0f, 12.0f));
        // The view runs straight down, parallel to the usual +Y up vector, which would leave the
        // roll undefined. With +Z as up, the track runs up the screen.
        object->GetTransform().LookAt(glm::vec3(0.0f, 0.0f, 12.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    }

    void BuildSceneHost()
    {
        // Keeps the new components from waking until this function returns, so the player and
        // managers wake with their fields already set.
        engine::World::SpawnBatch batch(world);
        engine::SceneObject* hostObject = world.CreateObject("GameManager");
        auto* host = hostObject->AddComponent<Tarvix::Tech::GameManager>();

        engine::SceneObject* playerObject = world.CreateObject("Player");
        playerObject->SetLayer(PLAYER_LAYER);
        playerObject->GetTransform().SetPosition(glm::vec3(0.0f, 0.02f, 0.0f));
        auto* controller = playerObject->AddComponent<engine::CharacterController>();
        // The controller collides with the floor alone, so combat areas and other objects do not
        // block it.
        controller->collisionMask = engine::LayerBit(GROUND_LAYER);
        auto* trigger = playerObject->AddComponent<engine::CapsuleCollider>();
        trigger->isTrigger = true;
        trigger->center = glm::vec3(0.0f, 1.0f, 0.0f);
        animator = playerObject->AddComponent<engine::Animator>();
        player = playerObject->AddComponent<Tarvix::Tech::Player>();
        tracer = world.CreateObject("Tracer");
        chest = world.CreateObject("Chest", playerObject);
        chest->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.4f, 0.0f));
        player->m_SplineTracerTransform = tracer->Handle();
        player->m_Offset = glm::vec3(0.0f, 1.0f, 0.0f);
        player->m_GroundLayers = engine::LayerBit(GROUND_LAYER);
        player->m_LowerGround = engine::LayerBit(GROUND_LAYER);
        player->m_PlayerLayer = engine::LayerBit(PLAYER_LAYER);
        player->ChestTranform = chest->Handle();
        player->Animator = engine::WeakOf(animator);
        player->CharController = engine::WeakOf(controller);
        player->SetSpline(spline);

        engine::SceneObject* drawingObject = world.CreateObject("DrawingManager");
        drawing = drawingObject->AddComponent<Tarvix::Tech::DrawingManager>();
        // The floor is the drawing board, which is why TouchAndDraw places its points at floor
        // height.
        drawing->m_BoardLayer = engine::LayerBit(GROUND_LAYER);

        host->m_ManagerTransforms = {playerObject->Handle(), drawingObject->Handle()};
    }
};

} // namespace slashtests
