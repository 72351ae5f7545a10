// Level 2 as a player met it: a press on the hero, one stroke through the melee enemy and the
// gunner that ends at the far edge of the combat area, past the gunner. The level must still end.
#include "support/PlaySupport.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/ui/ButtonNames.h"
#include "idlearcade/InteractionArea.h"
#include "slash/DefaultEnemy.h"
#include "slash/Enemy.h"
#include "slash/GunEnemy.h"
#include "slash/Player.h"
#include "slash/states/PlayerReadyForSelectionInZone.h"
#include "slash/states/PlayerSelectedInZone.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
constexpr double STEP = 1.0 / 60.0;

bool StrokeEndShown(const engine::World& world)
{
    return engine::FindButton(world, game::ButtonNames::NO_THANKS) ||
           engine::FindButton(world, game::ButtonNames::RETRY);
}

glm::vec2 StrokeScreenPoint(const engine::World& world, const glm::vec3& point)
{
    const glm::vec3 screen = engine::Camera::Main(world)->WorldToScreenPoint(point);
    return {screen.x, screen.y};
}

// Straight legs through `corners`, a point every 0.2 units, as a finger moves one frame at a time.
std::vector<glm::vec3> StrokeThrough(const std::vector<glm::vec3>& corners)
{
    std::vector<glm::vec3> points{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i)
    {
        const int steps = std::max(1, static_cast<int>(glm::distance(corners[i - 1], corners[i]) / 0.2f));
        for (int s = 1; s <= steps; ++s)
            points.push_back(corners[i - 1] + (corners[i] - corners[i - 1]) * (float(s) / float(steps)));
    }
    return points;
}
} // namespace

TEST(StrokePastTheGunnerTest, AStrokeEndingPastTheGunnerStillEndsTheLevel)
{
    tests::TempDir dir;
    e2e::WriteLevelRecord(dir.Path(), 2);
    game::GameSession session(dir.Path());
    engine::World& world = session.World();
    engine::HeadlessRunner runner(world, STEP);
    engine::ScriptedFingers fingers(world);
    session.Start(0);

    ASSERT_TRUE(
        runner.RunUntil([&] { return engine::FindButton(world, game::ButtonNames::TAP_TO_START); }, 600));
    fingers.Tap(engine::ScriptTime::Next(),
                *engine::FindButtonCenter(world, game::ButtonNames::TAP_TO_START));
    Player* player = nullptr;
    ASSERT_TRUE(runner.RunUntil(
        [&]
        {
            player = world.FindObjectOfType<Player>();
            return player && player->IsInState<PlayerReadyForSelectionInZone>();
        },
        60 * 30));

    InteractionArea* area = player->ActiveArea();
    ASSERT_NE(area, nullptr);
    const std::vector<DefaultEnemy*> melee = world.FindObjectsOfType<DefaultEnemy>();
    const std::vector<GunEnemy*> guns = world.FindObjectsOfType<GunEnemy>();
    ASSERT_EQ(melee.size(), 1u);
    ASSERT_EQ(guns.size(), 1u);
    glm::vec3 areaMin(0.0f), areaMax(0.0f);
    area->GetSceneObject().GetComponent<engine::Collider>()->GetBounds(areaMin, areaMax);

    const glm::vec3 hero = player->GetTransform().Position();
    const glm::vec3 gunner = guns[0]->GetTransform().Position();
    // At the top of the screen: the far edge of the area, past the gunner on the other side. The
    // hero stops there, beside the area's exit point and closer to it than it can turn at a run.
    const glm::vec3 top(-gunner.x, gunner.y, areaMax.z - 0.5f);
    const std::vector<glm::vec3> stroke =
        StrokeThrough({hero, melee[0]->GetTransform().Position(), gunner, top});

    const int finger = fingers.Press(engine::ScriptTime::Next(),
                                     StrokeScreenPoint(world, hero + glm::vec3(0.0f, 0.6f, 0.0f)));
    runner.Run(2);
    ASSERT_TRUE(player->IsInState<PlayerSelectedInZone>()) << "the press missed the hero";
    for (const glm::vec3& point : stroke)
    {
        fingers.MoveTo(engine::ScriptTime::Next(), finger, StrokeScreenPoint(world, point));
        runner.Run(1);
    }
    fingers.Release(engine::ScriptTime::Next(), finger);

    // The level ends in far less game time than a player would wait.
    EXPECT_TRUE(runner.RunUntil([&] { return StrokeEndShown(world); }, static_cast<int>(40.0 / STEP)));
    EXPECT_TRUE(melee[0]->GetSceneObject().GetComponent<Enemy>()->IsDead());
    EXPECT_TRUE(guns[0]->GetSceneObject().GetComponent<Enemy>()->IsDead());
    EXPECT_NE(engine::FindButton(world, game::ButtonNames::NO_THANKS), nullptr) << "the clean cut was lost";
    session.Close();
}
