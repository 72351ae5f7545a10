// What the player sees and feels in the shipped slash scene, played headless through the real
// start button and scripted fingers: the level label, the gunner falling silent once the level is
// over, a barrel that blows up where it stands, fights framed clear of the HUD.
#include "support/PlaySupport.h"

#include "Modules/ForwardStack-Module/BarrelObstacle.h"
#include "Modules/ForwardStack-Module/IObstacle.h"
#include "Modules/SDK-Module/Managers/CameraSwitcher.h"
#include "Modules/UI-Module/HandPathHint.h"
#include "Modules/UI-Module/Onboarding.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UITree.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "game/ui/ButtonNames.h"
#include "idlearcade/InteractionArea.h"
#include "slash/Bullet.h"
#include "slash/DashTrail.h"
#include "slash/Enemy.h"
#include "slash/Player.h"
#include "slash/SelectionMissPulse.h"
#include "slash/states/PlayerReadyForSelectionInZone.h"
#include "slash/states/PlayerSlashing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// The shipped game at a stored level, up to its start button.
class FeelGame
{
public:
    // StoreLevel runs before the session is built and needs m_Dir, so the folder must stay the
    // first member declared; the session then opens on a record already on disk.
    explicit FeelGame(int level) : m_Session(StoreLevel(level)), m_Runner(m_Session.World())
    {
        m_Session.Start(0);
    }
    // Closing comes before the members go. They are then destroyed in reverse order, so the temp
    // folder outlives the session that was opened on it.
    ~FeelGame() { m_Session.Close(); }

    engine::World& World() { return m_Session.World(); }
    engine::HeadlessRunner& Runner() { return m_Runner; }
    game::GameSession& Session() { return m_Session; }

    bool RunToStartButton()
    {
        return m_Runner.RunUntil(
            [this] { return engine::FindButton(World(), game::ButtonNames::TAP_TO_START) != nullptr; }, 900);
    }
    // Taps the real start button and runs until it has gone.
    bool TapToStart(engine::ScriptedFingers& fingers)
    {
        const std::optional<glm::vec2> at =
            engine::FindButtonCenter(World(), game::ButtonNames::TAP_TO_START);
        if (!at)
            return false;
        fingers.Tap(engine::ScriptTime::Next(), *at);
        return m_Runner.RunUntil(
            [this] { return engine::FindButton(World(), game::ButtonNames::TAP_TO_START) == nullptr; }, 60);
    }

private:
    const std::filesystem::path& StoreLevel(int level)
    {
        e2e::WriteLevelRecord(m_Dir.Path(), level);
        return m_Dir.Path();
    }

    tests::TempDir m_Dir;
    game::GameSession m_Session;
    engine::HeadlessRunner m_Runner;
};

engine::CameraBrain* Brain(engine::World& world)
{
    return world.FindObjectOfType<engine::CameraBrain>();
}

// Projects through the main camera as it stands now, so the result goes stale once the camera
// moves. A main camera must exist; the depth in z is dropped.
glm::vec2 OnScreen(engine::World& world, const glm::vec3& point)
{
    const glm::vec3 at = engine::Camera::Main(world)->WorldToScreenPoint(point);
    return {at.x, at.y};
}

// The character waits in its first combat area for a stroke, and the camera has settled.
bool RunToFirstFight(FeelGame& game)
{
    // The camera must be settled because strokes are turned into screen points before they are
    // played: a blend under way would shift the picture under the finger. The limit is 1,200
    // frames.
    return game.Runner().RunUntil(
        [&]
        {
            Player* player = game.World().FindObjectOfType<Player>();
            engine::CameraBrain* brain = Brain(game.World());
            return player && player->IsInState<PlayerReadyForSelectionInZone>() && brain &&
                   !brain->IsBlending();
        },
        60 * 20);
}

// A stroke from the character's chest through `through`, one point a frame, `points` a leg.
std::vector<glm::vec2> StrokeThrough(engine::World& world, const std::vector<glm::vec3>& through,
                                     int points = 30)
{
    const Player* player = world.FindObjectOfType<Player>();
    // A player must exist by now. The whole path is projected before the drag starts, so it does
    // not follow a camera that moves during it.
    glm::vec2 from = OnScreen(world, player->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    std::vector<glm::vec2> path{from};
    for (const glm::vec3& point : through)
    {
        const glm::vec2 to = OnScreen(world, point);
        // Starts at 1 because the leg's first point is already in the path. With 30 points, a leg
        // from x = 100 to x = 400 adds 110, 120 and so on up to 400, so two legs give 1 + 60 = 61
        // points.
        for (int i = 1; i <= points; ++i)
            path.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(points)));
        from = to;
    }
    return path;
}

std::vector<glm::vec2> StrokeTo(engine::World& world, const glm::vec3& to)
{
    return StrokeThrough(world, {to});
}

// The screen rectangle that holds the corners of an object's colliders.
engine::ScreenRect ScreenBounds(engine::World& world, const engine::SceneObject& object)
{
    // Inverted limits, so the first corner replaces both. An object without colliders keeps them
    // and yields a negative width and height.
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>())
    {
        glm::vec3 min(0.0f);
        glm::vec3 max(0.0f);
        collider->GetBounds(min, max);
        for (int corner = 0; corner < 8; ++corner)
        {
            // The three bits of the corner number choose min or max per axis: 5 is binary 101, so
            // max x, min y, max z. All eight are projected because perspective can make a
            // different one outermost on the screen.
            const glm::vec3 p((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                              (corner & 4) ? max.z : min.z);
            const glm::vec2 at = OnScreen(world, p);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a from
// x = 0 to 10 and b starting at x = 10, 10 < 10 is false.
bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What of a framed fight is off the screen or drawn under a HUD panel.
std::vector<std::string> FramingFaults(engine::World& world, InteractionArea& area)
{
    std::vector<engine::ScreenRect> hud;
    for (const char* panel : {"CoinPanel", "LevelPanel"})
        if (engine::SceneObject* object = world.FindObjectByName(panel))
            hud.push_back(engine::ResolveFrame(*object).Bounds());
    std::vector<std::string> faults;
    // A missing panel is itself a fault; otherwise the overlap check would pass for want of a
    // panel to overlap.
    if (hud.size() != 2)
        faults.push_back("the HUD panels are not both shown");
    std::vector<const engine::SceneObject*> subjects;
    for (IInteractionItem* item : area.InteractionItemsReadOnly())
        if (auto* enemy = dynamic_cast<Enemy*>(item))
            subjects.push_back(&enemy->GetSceneObject());
    glm::vec3 min(0.0f);
    glm::vec3 max(0.0f);
    // Obstacles are searched for in the whole world and kept when their position lies in this box
    // on x and z; height is ignored. The area must have a collider on its own object.
    area.GetSceneObject().GetComponent<engine::Collider>()->GetBounds(min, max);
    for (const IObstacle* obstacle : world.FindObjectsAssignableTo<IObstacle>())
    {
        const glm::vec3 at = obstacle->GetTransform().Position();
        if (at.x >= min.x && at.x <= max.x && at.z >= min.z && at.z <= max.z)
            subjects.push_back(&obstacle->GetSceneObject());
    }
    const engine::ScreenRect screen{0.0f, 0.0f, 540.0f, 960.0f};
    for (const engine::SceneObject* subject : subjects)
    {
        const engine::ScreenRect drawn = ScreenBounds(world, *subject);
        if (!screen.Contains(drawn.Min()) || !screen.Contains(drawn.Max()))
            faults.push_back(subject->Name() + " is partly off the screen");
        for (const engine::ScreenRect& panel : hud)
            if (Overlap(drawn, panel))
                faults.push_back(subject->Name() + " is under a HUD panel");
    }
    return faults;
}

// A missing object, one without a text and a hidden one give the same placeholder, so a comparison
// fails with readable text instead of following a null pointer.
std::string LabelText(engine::World& world, const char* name)
{
    engine::SceneObject* object = world.FindObjectByName(name);
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text && object->ActiveInHierarchy() ? text->text : std::string("(not shown)");
}
} // namespace

TEST(SlashFeelTest, TheGameScreenShowsTheStoredLevelNumber)
{
    // Each number gets a fresh game with its own folder, so no progress carries over from one to
    // the next. 12 covers a label with two digits.
    for (int level : {1, 4, 12})
    {
        FeelGame game(level);
        engine::ScriptedFingers fingers(game.World());
        ASSERT_TRUE(game.RunToStartButton());
        ASSERT_TRUE(game.TapToStart(fingers));
        game.Runner().Run(2);
        EXPECT_EQ(LabelText(game.World(), "LevelText"), "Level " + std::to_string(level));
    }
}

TEST(SlashFeelTest, AGunnerFiresNoBulletOnceTheLevelIsLost)
{
    const int gunLevel = e2e::FirstGunLevel();
    ASSERT_GT(gunLevel, 0);
    FeelGame game(gunLevel);
    game::SimOptions options;
    options.bot = game::BotGoal::Lose;
    game::LevelPlay play(game.Session(), game.Runner(), options);
    const engine::Result<game::LevelResult> result = play.PlayNext();
    ASSERT_TRUE(result) << result.Error();
    ASSERT_FALSE(result->won);

    // A fresh shot spends its first frame on the muzzle before it is sent: none may appear while the
    // fail screen stands, over more than one shooting period.
    int shots = 0;
    // 300 frames are watched one at a time, because a shot may sit on the muzzle for a single
    // frame. A parent marks such a shot; bullets without one are left out. One seen on several
    // frames counts several times, which does no harm as the expected total is zero.
    for (int frame = 0; frame < 5 * 60; ++frame)
    {
        game.Runner().Run(1);
        for (const Bullet* bullet : game.World().FindObjectsOfType<Bullet>())
            if (bullet->GetTransform().Parent() != nullptr)
                ++shots;
    }
    EXPECT_EQ(shots, 0);
}

TEST(SlashFeelTest, ABarrelHitBlowsUpWhereItStandsBeforeTheFailScreen)
{
    FeelGame game(1);
    engine::ScriptedFingers fingers(game.World());
    ASSERT_TRUE(game.RunToStartButton());
    ASSERT_TRUE(game.TapToStart(fingers));
    ASSERT_TRUE(RunToFirstFight(game));
    BarrelObstacle* barrel = game.World().FindObjectOfType<BarrelObstacle>();
    ASSERT_NE(barrel, nullptr) << "level 1 has a barrel in its first area";
    // Copied while the barrel exists: it is gone by the time the blast is checked, and its pointer
    // must not be used then.
    const glm::vec3 stood = barrel->GetTransform().Position();
    fingers.Drag(engine::ScriptTime::Next(), StrokeTo(game.World(), stood + glm::vec3(0.0f, 0.5f, 0.0f)));

    // The wait ends when the world holds no barrel at all, so it relies on this being the only one
    // present at that moment.
    ASSERT_TRUE(game.Runner().RunUntil(
        [&] { return game.World().FindObjectOfType<BarrelObstacle>() == nullptr; }, 60 * 5))
        << "the dash never reached the barrel";
    // Where it stood: a blast with particles in the air, a shaking camera, a scorch mark.
    game.Runner().Run(3);
    // Adds up systems within 1.5 units of the old spot, so the blast may be split over several
    // while effects elsewhere do not count.
    int particles = 0;
    for (const engine::ParticleSystem* system : game.World().FindObjectsOfType<engine::ParticleSystem>())
        if (glm::distance(system->GetTransform().Position(), stood) < 1.5f)
            particles += system->ParticleCount();
    EXPECT_GT(particles, 50);
    engine::CameraShake* shake = Brain(game.World())->GetSceneObject().GetComponent<engine::CameraShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_GT(glm::length(shake->Offset()), 0.0f);
    engine::SceneObject* scorch = game.World().FindObjectByName("Scorch");
    ASSERT_NE(scorch, nullptr);
    EXPECT_LT(glm::distance(scorch->GetTransform().Position(), stood), 0.1f);

    // The retry button is awaited last, so the checks above see the blast itself and not what is
    // left of it up to 180 frames later.
    ASSERT_TRUE(game.Runner().RunUntil(
        [&] { return engine::FindButton(game.World(), game::ButtonNames::RETRY) != nullptr; }, 60 * 3));
}

TEST(SlashFeelTest, EveryFightIsFramedClearOfTheHud)
{
    // The win bot plays each shipped level; each time the fight camera has settled on an area, the
    // area's enemies and obstacles must be on the screen and under no HUD panel.
    std::vector<std::string> errors;
    // The count comes from the shipped list, so added levels are covered without a change here. A
    // list that yields none fails below instead of passing through an empty loop.
    const int levels = static_cast<int>(
        game::LoadSlashLevelList(game::ShippedSlashDir(), *game::MakeSlashCatalogue(), errors).levels.size());
    ASSERT_GT(levels, 0);
    std::vector<std::string> faults;
    int checked = 0;
    for (int level = 1; level <= levels; ++level)
    {
        FeelGame game(level);
        engine::World& world = game.World();
        // Remembers the area by address so that it is checked once, not on each frame it stays
        // active. It starts empty again for each level.
        const InteractionArea* lastChecked = nullptr;
        // PlayNext runs the frames itself, so the check rides along as a callback. It captures
        // locals of this loop by reference, which is why it is removed before they go out of
        // scope.
        game.Runner().SetBeforeFrame(
            [&](long)
            {
                engine::CameraBrain* brain = Brain(world);
                const Player* player = world.FindObjectOfType<Player>();
                InteractionArea* area = player ? player->ActiveArea() : nullptr;
                engine::VirtualCamera* live = brain ? brain->ActiveCamera() : nullptr;
                CameraSwitcher* switcher = CameraSwitcher::Instance();
                // Waits for a settled top camera on a new area. An area that does not qualify yet
                // is not remembered, so it is tried again on the next frame until the blend is
                // over.
                if (!area || area == lastChecked || !live || brain->IsBlending() || !switcher ||
                    live != switcher->VCamFor(Bindings::Cameras::TopCamera))
                    return;
                lastChecked = area;
                ++checked;
                for (const std::string& fault : FramingFaults(world, *area))
                    faults.push_back("level " + std::to_string(level) + ": " + fault);
            });
        game::LevelPlay play(game.Session(), game.Runner(), game::SimOptions());
        const auto played = play.PlayNext();
        ASSERT_TRUE(played) << played.Error();
        game.Runner().SetBeforeFrame({});
    }
    // Without this, an empty fault list could also mean that no fight was looked at.
    EXPECT_GE(checked, levels);
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

TEST(SlashFeelTest, TheFirstFightShowsAHandThatDrawsThroughTheEnemiesUntilTheHeroMoves)
{
    FeelGame game(1);
    engine::ScriptedFingers fingers(game.World());
    ASSERT_TRUE(game.RunToStartButton());
    Onboarding* hint = game.World().FindObjectOfType<Onboarding>();
    ASSERT_NE(hint, nullptr) << "level 1 places a hint";
    EXPECT_FALSE(hint->IsShown()) << "shown before its fight";
    // The start button leaves the waiting hero in sight.
    game.Runner().Run(2);
    // Measured before the tap, because the button is gone once TapToStart succeeds.
    const engine::ScreenRect button =
        engine::ResolveFrame(
            engine::FindButton(game.World(), game::ButtonNames::TAP_TO_START)->GetSceneObject())
            .Bounds();
    EXPECT_FALSE(Overlap(
        button, ScreenBounds(game.World(), game.World().FindObjectOfType<Player>()->GetSceneObject())));
    ASSERT_TRUE(game.TapToStart(fingers));
    ASSERT_TRUE(RunToFirstFight(game));
    ASSERT_TRUE(hint->IsShown());

    // The hand slides from the hero through both enemies, its fingertip on the line it draws.
    HandPathHint* hand = hint->m_Visual.Get()->GetComponent<HandPathHint>();
    ASSERT_NE(hand, nullptr);
    Player* player = game.World().FindObjectOfType<Player>();
    ASSERT_EQ(hand->Route().size(), 4u) << "hero, two enemies, a little past the last";
    EXPECT_LT(glm::distance(hand->Route().front(), player->GetTransform().Position()), 0.5f);
    game.Runner().RunSeconds(1.0);
    ASSERT_GT(hand->Travelled(), 0.0f);
    const glm::vec2 tip = OnScreen(game.World(), hand->Tip());
    const glm::vec2 finger = OnScreen(game.World(), hand->m_Hand.Get()->GetTransform().Position());
    EXPECT_LT(glm::distance(tip, finger), 4.0f)
        << tip.x << "," << tip.y << " vs " << finger.x << "," << finger.y;

    // Pressing the hero hides it; the dash goes on without it.
    fingers.Drag(engine::ScriptTime::Next(),
                 StrokeTo(game.World(), player->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 6.0f)));
    // The run stops as soon as the dash state is seen, so the hint must be hidden by then and not
    // at some later point.
    ASSERT_TRUE(game.Runner().RunUntil([&] { return player->IsInState<PlayerSlashing>(); }, 120));
    EXPECT_FALSE(hint->IsShown());
}

TEST(SlashFeelTest, APressThatMissesTheHeroPulsesItAndBringsTheHandBack)
{
    FeelGame game(1);
    engine::ScriptedFingers fingers(game.World());
    ASSERT_TRUE(game.RunToStartButton());
    ASSERT_TRUE(game.TapToStart(fingers));
    ASSERT_TRUE(RunToFirstFight(game));
    Player* player = game.World().FindObjectOfType<Player>();
    SelectionMissPulse* pulse = player->GetSceneObject().GetComponent<SelectionMissPulse>();
    Onboarding* hint = game.World().FindObjectOfType<Onboarding>();
    ASSERT_NE(pulse, nullptr);
    ASSERT_NE(hint, nullptr);

    // A press on the hero hides the hand; letting go at once makes no dash worth the name.
    const glm::vec2 hero =
        OnScreen(game.World(), player->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    fingers.Tap(engine::ScriptTime::Next(), hero);
    game.Runner().RunUntil([&] { return !hint->IsShown(); }, 30);
    ASSERT_FALSE(hint->IsShown());
    // The player must be waiting for a stroke again before the next press, or a missing pulse
    // could come from the wrong state rather than from the miss.
    ASSERT_TRUE(
        game.Runner().RunUntil([&] { return player->IsInState<PlayerReadyForSelectionInZone>(); }, 600));
    EXPECT_EQ(pulse->Pulses(), 0);

    // A press far from the hero: the hero pulses (its body swells in real time) and the hand is back.
    engine::SceneObject* body = pulse->m_Visuals.front().Get();
    const glm::vec3 rest = body->GetTransform().LocalScale();
    fingers.Tap(engine::ScriptTime::Next(), hero + glm::vec2(0.0f, -300.0f));
    float swing = 0.0f;
    // The largest deviation over 20 frames is kept, since a single look could catch the body
    // passing its resting size. With a rest scale of 1.0 and a peak of 1.15 the swing is 0.15,
    // above the required 0.1.
    for (int frame = 0; frame < 20; ++frame)
    {
        game.Runner().Run(1);
        swing = std::max(swing, std::abs(body->GetTransform().LocalScale().x - rest.x));
    }
    EXPECT_EQ(pulse->Pulses(), 1);
    EXPECT_GT(swing, rest.x * 0.1f);
    EXPECT_TRUE(hint->IsShown());
    EXPECT_TRUE(player->IsInState<PlayerReadyForSelectionInZone>()) << "a miss changes nothing else";
    game.Runner().RunSeconds(1.0);
    EXPECT_NEAR(body->GetTransform().LocalScale().x, rest.x, 1e-4f) << "the pulse settles back";

    // A press on the HUD is not a miss.
    const glm::vec2 coins = engine::ResolveFrame(*game.World().FindObjectByName("CoinPanel")).Center();
    fingers.Tap(engine::ScriptTime::Next(), coins);
    game.Runner().Run(20);
    EXPECT_EQ(pulse->Pulses(), 1);
}

TEST(SlashFeelTest, ACutFlashesAndBurstsTheLastSlowsTimeAndTheCameraBlendsBack)
{
    FeelGame game(1);
    engine::ScriptedFingers fingers(game.World());
    ASSERT_TRUE(game.RunToStartButton());
    ASSERT_TRUE(game.TapToStart(fingers));
    ASSERT_TRUE(RunToFirstFight(game));
    engine::World& world = game.World();
    Player* player = world.FindObjectOfType<Player>();
    std::vector<Enemy*> enemies = world.FindObjectsOfType<Enemy>();
    ASSERT_EQ(enemies.size(), 2u);
    // The order of the search is not relied on: the enemy with the lower z comes first, so the
    // stroke can visit both without doubling back.
    std::sort(enemies.begin(), enemies.end(),
              [](Enemy* a, Enemy* b)
              { return a->GetTransform().Position().z < b->GetTransform().Position().z; });
    std::vector<glm::vec3> through;
    for (Enemy* enemy : enemies)
        through.push_back(enemy->GetTransform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
    // Adds a leg beyond the last enemy, so the stroke passes through it instead of ending on it.
    through.push_back(through.back() + glm::vec3(-1.0f, 0.0f, 4.0f));
    // 12 points a leg instead of 30: three legs give 1 + 36 = 37 points rather than 91, which
    // makes a much quicker stroke.
    fingers.Drag(engine::ScriptTime::Next(), StrokeThrough(world, through, 12));

    const DashTrail* trail = player->GetSceneObject().GetComponent<DashTrail>();
    ASSERT_NE(trail, nullptr);
    int flashes = 0;
    int trailed = 0;
    float slowestAfterLastCut = 1.0f;
    // Keeps a death from being judged twice: flash and burst are read on the first check that
    // finds an enemy dead, while both are fresh.
    std::vector<bool> wasDead(enemies.size(), false);
    // The condition doubles as a sampler: it records flashes, trail and time scale on its way to
    // the answer. It holds only once the area is clear and the dash is over, so the slowed part of
    // the dash falls inside the watched span.
    const bool cleared = game.Runner().RunUntil(
        [&]
        {
            for (std::size_t i = 0; i < enemies.size(); ++i)
                if (enemies[i]->IsDead() && !wasDead[i])
                {
                    wasDead[i] = true;
                    flashes += enemies[i]->IsFlashing() ? 1 : 0;
                    int burst = 0;
                    for (const engine::ParticleSystem* system :
                         world.FindObjectsOfType<engine::ParticleSystem>())
                        if (glm::distance(system->GetTransform().Position(),
                                          enemies[i]->GetTransform().Position()) < 2.0f)
                            burst += system->ParticleCount();
                    EXPECT_GT(burst, 20) << "enemy " << i << " was cut without a burst";
                }
            if (player->IsInState<PlayerSlashing>() && trail->PointCount() >= 2)
                ++trailed;
            // The dash runs at full speed until the area's last enemy falls.
            if (wasDead.back() && wasDead.front() && player->IsInState<PlayerSlashing>())
                slowestAfterLastCut = std::min(slowestAfterLastCut, world.GetTime().timeScale);
            return player->ActiveArea()->IsInteractionAreaClear() && !player->IsInState<PlayerSlashing>();
        },
        60 * 5);
    ASSERT_TRUE(cleared) << "the stroke did not cut both enemies";
    EXPECT_EQ(flashes, 2);
    EXPECT_GT(trailed, 0);
    EXPECT_LT(slowestAfterLastCut, 1.0f);

    // Back on the run, the picture travels to the follow view over many frames, never in one jump.
    engine::CameraBrain* brain = Brain(world);
    engine::VirtualCamera* follow = CameraSwitcher::Instance()->VCamFor(Bindings::Cameras::Default);
    glm::vec3 last = brain->Pose().position;
    ASSERT_TRUE(game.Runner().RunUntil(
        [&]
        {
            const glm::vec3 now = brain->Pose().position;
            const bool switched = brain->ActiveCamera() == follow;
            // Left alone on the switching frame, so last still holds the position from before the
            // follow camera took over. The first step measured below is then the jump of the
            // switch itself, where a hard cut would show.
            if (!switched)
                last = now;
            return switched;
        },
        60 * 5));
    int blending = 0;
    float largestStep = glm::distance(brain->Pose().position, last);
    last = brain->Pose().position;
    // The cap of 600 frames ends the loop if the blend does not. Updating last after each
    // comparison makes every step a distance between neighbouring frames.
    while (brain->IsBlending() && blending < 600)
    {
        game.Runner().Run(1);
        largestStep = std::max(largestStep, glm::distance(brain->Pose().position, last));
        last = brain->Pose().position;
        ++blending;
    }
    // The two limits work together: 30 frames rule out a blend that is over at once, and a step
    // below one unit rules out a jump hidden inside a long blend.
    EXPECT_GE(blending, 30);
    EXPECT_LT(largestStep, 1.0f);
}
