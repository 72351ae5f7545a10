// The level loop played end to end, headless, by a bot pressing the real buttons.
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "flow/GameLevelManager.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <array>
#include <cstdio>

using namespace Tarvix::Tech;

namespace
{
struct Row
{
    std::string kind, name, parameters;
};

// Reads the analytics log the way any SQLite client would.
std::vector<Row> ReadEventLog(const std::filesystem::path& file)
{
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT kind, name, parameters FROM events ORDER BY rowid", -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
    {
        auto text = [&](int col)
        {
            const unsigned char* t = sqlite3_column_text(stmt, col);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        rows.push_back({text(0), text(1), text(2)});
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Pauses the game at the moment a level is decided, as a pause menu would.
struct PauseOnOutcome
{
    bool enabled = false;
    void Heard(const std::any&)
    {
        if (enabled)
            engine::Time::SetTimeScale(0.0f);
    }
};
} // namespace

TEST(LevelLoopTest, ThreeWinsAndALossThroughTheRealScreens)
{
    tests::TempDir dir;
    game::SimOptions options;
    std::vector<game::LevelResult> results;
    std::vector<UIManager::ScreenType> screens;
    {
        game::GameSession session(dir.Path());
        engine::HeadlessRunner runner(session.World(), options.frameStep);
        // Which screens the player saw, in order, as they changed.
        auto sampleScreen = [&]
        {
            auto* host = TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
            auto* ui = host ? host->GetManager<UIManager>() : nullptr;
            if (ui && ui->IsActiveAndEnabled() && !ui->ObjectsOfScreen(ui->CurrentScreenType()).empty() &&
                (screens.empty() || screens.back() != ui->CurrentScreenType()))
                screens.push_back(ui->CurrentScreenType());
        };
        runner.SetBeforeFrame([&](long) { sampleScreen(); });
        session.Start(0);
        game::LevelPlay play(session, runner, options);
        PauseOnOutcome pause;
        bool subscribed = false;
        for (int i = 0; i < 4; ++i)
        {
            if (i == 3)
                play.GetBot().SetGoal(game::BotGoal::Lose);
            pause.enabled = i == 1; // the second level's end screen must come while time stands still
            std::string error;
            std::optional<game::LevelResult> result;
            if (!subscribed)
            {
                runner.RunUntil([] { return TarvixSDK::HasInstance(); }, 10);
                TarvixSDK::Instance()->GetManager<EventManager>()->StartListening(
                    Bindings::Events::OnPlayerWon, TarvixEvent::Of(&pause, &PauseOnOutcome::Heard));
                subscribed = true;
            }
            result = play.PlayNext(error);
            ASSERT_TRUE(result) << error;
            results.push_back(*result);
            engine::Time::SetTimeScale(1.0f);
            if (i < 3)
                play.Continue(*result);
        }
        sampleScreen();
        auto* levels = TarvixSDK::Instance()->GetManager<GameLevelManager>();
        EXPECT_EQ(levels->CurrentLevelNumber(), 4);
        EXPECT_EQ(levels->AttemptNumber(), 2);
        session.Close();
    }

    ASSERT_EQ(results.size(), 4u);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(results[i].level, i + 1);
        EXPECT_EQ(results[i].won, i < 3);
        // One second of real time between the outcome and the end screen, to the frame.
        EXPECT_NEAR(results[i].endScreenRealTime - results[i].outcomeRealTime, 1.0, options.frameStep + 1e-9)
            << "level " << i + 1;
    }
    EXPECT_GT(results[2].coins, results[0].coins);
    EXPECT_EQ(results[3].coins, results[2].coins); // a lost level earns nothing here

    using S = UIManager::ScreenType;
    const std::vector<S> expected = {S::StartScreen, S::GameScreen, S::GameOverSuccessScreen,
                                     S::StartScreen, S::GameScreen, S::GameOverSuccessScreen,
                                     S::StartScreen, S::GameScreen, S::GameOverSuccessScreen,
                                     S::StartScreen, S::GameScreen, S::GameOverFailScreen};
    EXPECT_EQ(screens, expected);

    // The stored record and the analytics log survive the run.
    const auto save = nlohmann::json::parse(std::ifstream(dir.Path() / "gameData.json"));
    EXPECT_EQ(save["GameLevelManager_DB_Key"]["CurrentLevelNumber"], 4);
    EXPECT_EQ(save["GameLevelManager_DB_Key"]["AtteptNumber"], 2);
    const std::vector<Row> rows = ReadEventLog(dir.Path() / "events.db");
    auto has = [&](const std::string& kind, const std::string& name)
    {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const Row& r) { return r.kind == kind && r.name == name; });
    };
    EXPECT_TRUE(has("progression_start", "Level-1"));
    EXPECT_TRUE(has("progression_complete", "Level-1"));
    EXPECT_TRUE(has("progression_fail", "Level-4"));
    std::vector<nlohmann::json> achieved;
    for (const Row& r : rows)
        if (r.name == "fb_mobile_level_achieved")
            achieved.push_back(nlohmann::json::parse(r.parameters));
    ASSERT_EQ(achieved.size(), 4u);
    EXPECT_EQ(achieved[0], nlohmann::json({{"Level", "Level-1"}, {"Success", 1}}));
    EXPECT_EQ(achieved[3], nlohmann::json({{"Level", "Level-4"}, {"Success", 0}}));
}

namespace
{
// Runs the built command; returns its exit code and standard output.
int RunTarvix(const std::string& args, std::string& out)
{
    const std::string command = std::string(TARVIX_BINARY_DIR) + "/bin/tarvix " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::array<char, 4096> buffer{};
    out.clear();
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        out += buffer.data();
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<nlohmann::json> Lines(const std::string& out)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}
} // namespace

TEST(SimCommandTest, ASecondRunGoesOnWhereTheFirstStopped)
{
    tests::TempDir dir;
    std::string out;
    ASSERT_EQ(RunTarvix("sim --levels 3 --bot win --save-dir " + dir.Path().string(), out), 0);
    std::vector<nlohmann::json> first = Lines(out);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2]["level"], 3);
    EXPECT_EQ(first[0]["events"], nlohmann::json({"progression_start:Level-1", "progression_complete:Level-1",
                                                  "app_event:fb_mobile_level_achieved"}));
    ASSERT_EQ(RunTarvix("sim --levels 1 --bot lose --save-dir " + dir.Path().string(), out), 0);
    std::vector<nlohmann::json> second = Lines(out);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["level"], 4);
    EXPECT_EQ(second[0]["outcome"], "lost");
    EXPECT_EQ(second[0]["coins"], first[2]["coins"]);
}

TEST(SimCommandTest, BadArgumentsExitWithTwo)
{
    std::string out;
    for (const char* args : {"sim --levels 0", "sim --bot maybe", "sim --scene Nowhere", "sim --scene 0",
                             "sim --wat", "frobnicate"})
        EXPECT_EQ(RunTarvix(args, out), 2) << args;
}
