// The tarvix command: play in a window, sim headless, validate the authoring data.
#include "PlayCommand.h"
#include "game/sim/SimOptions.h"
#include "game/validate/Validate.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

namespace
{
int Fail(const std::string& message)
{
    std::fprintf(stderr, "tarvix: %s\n", message.c_str());
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Tarvix: a casual game of short touch levels, and its tools."};
    app.require_subcommand(1);

    game::SimOptions sim;
    std::string bot = "win";
    std::string saveDir;
    CLI::App* simCommand =
        app.add_subcommand("sim", "Play levels headless with a bot that presses the real buttons");
    simCommand->add_option("--scene", sim.scene, "Scene to play: a build index or a name")
        ->capture_default_str();
    simCommand->add_option("--levels", sim.levels, "Number of levels to play")->check(CLI::Range(1, 100000));
    simCommand->add_option("--bot", bot, "win or lose")->check(CLI::IsMember({"win", "lose"}));
    simCommand->add_option("--save-dir", saveDir, "Folder for the save file, settings and analytics log");
    simCommand->add_option("--seed", sim.seed, "Seed of the bot's choices");
    simCommand->add_option("--mode", sim.mode, "Game mode (default: the scene's own)");

    PlayOptions play;
    CLI::App* playCommand = app.add_subcommand("play", "Play in a window, with the mouse as the finger");
    playCommand->add_option("--scene", play.scene, "Start at this scene (a build index or a name)");
    playCommand->add_option("--script", play.script,
                            "Replay a script of timed finger, key, shot and quit lines");
    playCommand->add_option("--screenshot-dir", play.screenshotDir, "Where the script's shots are written");
    playCommand->add_option("--save-dir", play.saveDir,
                            "Folder for the save file, settings and analytics log");

    std::string assetDir;
    CLI::App* validateCommand =
        app.add_subcommand("validate", "Check every authoring asset; one line per problem");
    validateCommand->add_option("dir", assetDir, "Asset folder (default: the shipped assets)");

    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::CallForHelp& e)
    {
        return app.exit(e);
    }
    catch (const CLI::CallForAllHelp& e)
    {
        return app.exit(e);
    }
    catch (const CLI::ParseError& e)
    {
        return Fail(e.what());
    }

    if (simCommand->parsed())
    {
        sim.bot = bot == "lose" ? game::BotGoal::Lose : game::BotGoal::Win;
        sim.saveDir = saveDir;
        return game::RunSim(sim);
    }
    if (playCommand->parsed())
        return RunPlay(play);
    if (validateCommand->parsed())
        return game::RunValidate(assetDir.empty() ? game::ShippedAssetDir()
                                                  : std::filesystem::path(assetDir));
    return Fail("no command given; try --help");
}
