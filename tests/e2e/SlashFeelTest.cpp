// What the player sees and feels in the shipped slash scene, played headless through the real
// start button and scripted fingers: the level label, the gunner falling silent once the level is
// over.
#include "e2e/PlaySupport.h"

#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "game/ui/ButtonNames.h"
#include "slash/Bullet.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// The shipped game at a stored level, up to its start button.
class FeelGame
{
public:
    explicit FeelGame(int level) : m_Session(StoreLevel(level)), m_Runner(m_Session.World())
    {
        m_Session.Start(0);
    }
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

std::string LabelText(engine::World& world, const char* name)
{
    engine::SceneObject* object = world.FindObjectByName(name);
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text && object->ActiveInHierarchy() ? text->text : std::string("(not shown)");
}
} // namespace

TEST(SlashFeelTest, TheGameScreenShowsTheStoredLevelNumber)
{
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
    std::string error;
    const std::optional<game::LevelResult> result = play.PlayNext(error);
    ASSERT_TRUE(result) << error;
    ASSERT_FALSE(result->won);

    // A fresh shot spends its first frame on the muzzle before it is sent: none may appear while the
    // fail screen stands, over more than one shooting period.
    int shots = 0;
    for (int frame = 0; frame < 5 * 60; ++frame)
    {
        game.Runner().Run(1);
        for (const Bullet* bullet : game.World().FindObjectsOfType<Bullet>())
            if (bullet->GetTransform().Parent() != nullptr)
                ++shots;
    }
    EXPECT_EQ(shots, 0);
}
