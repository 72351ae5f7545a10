// The tarvix command: play in a window, sim headless, validate the authoring data.
#include "PlayCommand.h"
#include "engine/core/AssetDir.h"
#include "engine/core/World.h"
#include "game/modes/GameModes.h"
#include "game/scenes/BuildList.h"
#include "game/sim/SimOptions.h"
#include "game/validate/Validate.h"
#include "idlearcade/map/MapMakerFiles.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

namespace
{
// Prints the message on stderr behind the program's name and hands back 2, so main can end a
// refused command line with a single return.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "tarvix: %s\n", message.c_str());
    return 2;
}

// A --scene value checked against the game's build list before anything starts; a wrong one is
// refused with the scenes there are. `first`: the lowest build index the command can start at.
CLI::Validator SceneIn(int first)
{
    // Run by CLI11 while it parses: an empty return accepts the value, other text is the reason
    // for refusing it. `first` is captured by value because the check outlives this call.
    const auto check = [first](std::string& value) -> std::string
    {
        // A throwaway world that only holds the build list, so the value is resolved by the same
        // ResolveScene that RunPlay calls later, before a session exists.
        engine::World world;
        game::InstallBuildList(world);
        const int index = game::ResolveScene(world, value);
        // A negative index means the value matched no scene. With `first` 1, index 2 passes, 0 is
        // refused as not a gameplay scene and -1 as unknown.
        if (index >= first)
            return {};
        const auto& list = world.BuildList();
        std::string scenes;
        // Starts at `first`, so the message offers only scenes that this command would accept.
        for (std::size_t i = static_cast<std::size_t>(first); i < list.size(); ++i)
            scenes += (scenes.empty() ? "" : ", ") + std::to_string(i) + " " + list[i].name;
        const char* kind = first > 0 ? "gameplay scene" : "scene";
        const std::string wrong = index < 0 ? std::string("unknown ") + kind + " \"" + value + "\""
                                            : "\"" + value + "\" is not a " + kind;
        return wrong + "; the " + kind + "s are " + scenes + " (give a name or its number)";
    };
    return CLI::Validator(check, "NAME|INDEX");
}
// Binds each option to a field of `map` by reference, so the request must outlive the parse; its
// fields are filled only when main calls app.parse.
void AddMapMakerOptions(CLI::App& command, Tarvix::Tech::IdleArcade::MapMakerRequest& map)
{
    command.add_option("PICTURE", map.picture, "PNG, one pixel per tile")->required();
    command.add_option("MAPDATA", map.mapData, "JSON: colours, zone items, tile groups")->required();
    command.add_option("OUT", map.out, "The level configuration to write (JSON)")->required();
    command.add_flag("--copy-placements", map.copyPlacements,
                     "First copy the label and pad placements of the existing OUT back into MAPDATA");
    command.add_option("--unlock-tile", map.unlockTile, "Debugging: fire this tile's pad after the reset");
    // CLI11 looks the needed option up by name at this call, so --unlock-tile has to be added
    // first. Giving the zone without the tile is then a parse error.
    command.add_option("--unlock-zone", map.unlockZone, "Debugging: open this zone item of --unlock-tile")
        ->needs("--unlock-tile");
    command.add_flag("--show-all", map.showAll, "Debugging: show every tile's content whatever its state");
    command.add_flag("--list", map.listTiles, "Print every tile's content");
}

// A failed run returns 1, which keeps it apart from the 2 that a bad command line gives.
int RunMapMakerCommand(const Tarvix::Tech::IdleArcade::MapMakerRequest& map)
{
    engine::Result<std::string> made = Tarvix::Tech::IdleArcade::RunMapMaker(map);
    if (!made)
    {
        std::fprintf(stderr, "%s\n", made.Error().c_str());
        return 1;
    }
    // fputs writes the text as it stands, so a percent sign in it is not taken for a format.
    std::fputs(made->c_str(), stdout);
    return 0;
}
} // namespace

// Declares the options over local variables, parses once, then runs the chosen subcommand and
// returns its exit code. The locals are bound by reference and must stay in scope until the parse
// is done. Fallthrough is set before the subcommands are added because a CLI11 subcommand copies
// that setting from its parent when it is created.
int main(int argc, char** argv)
{
    CLI::App app{"Tarvix: a casual game of short touch levels, and its tools."};
    app.require_subcommand(1);
    std::string assets;
    app.add_option(
           "--assets", assets,
           "Asset folder (default: $TARVIX_ASSET_DIR, else share/tarvix/assets beside the program's folder)")
        ->check(CLI::ExistingDirectory);
    // Given before or after the command.
    app.fallthrough();

    game::SimOptions sim;
    // The bot and ad choices are parsed as words and turned into enum values after the parse;
    // these initial words hold when the option is not given.
    std::string bot = "win";
    std::string ads = "nofill";
    std::string saveDir;
    CLI::App* simCommand =
        app.add_subcommand("sim", "Play levels headless with a bot that presses the real buttons");
    simCommand
        ->add_option("--scene", sim.scene, "Scene to play: a build index or a name (default: the mode's)")
        ->check(SceneIn(1));
    // Both ends of the range are accepted: 1 and 100000 pass, 0 is refused.
    simCommand->add_option("--levels", sim.levels, "Number of levels to play")->check(CLI::Range(1, 100000));
    simCommand
        ->add_option("--minutes", sim.minutes, "Game minutes to play, in the modes played by the minute")
        ->check(CLI::Range(0.0, 100000.0));
    simCommand->add_option("--bot", bot, "win (or play), lose, or monkey (a careless player)")
        ->check(CLI::IsMember({"win", "play", "lose", "monkey"}));
    simCommand->add_option("--save-dir", saveDir, "Folder for the save file, settings and analytics log");
    simCommand->add_option("--seed", sim.seed, "Seed of the bot's choices");
    simCommand->add_option("--mode", sim.mode,
                           "Game mode: " + game::KnownGameModes() + " (default: the scene's own)");
    simCommand->add_option("--ads", ads, "The local ad network: fill, nofill or fail")
        ->check(CLI::IsMember({"fill", "nofill", "fail"}))
        ->capture_default_str();
    simCommand->add_flag("--shop", sim.shop,
                         "After each won level buy the cheapest upgrade; every fifth, an item in the shop");

    PlayOptions play;
    CLI::App* playCommand = app.add_subcommand("play", "Play in a window, with the mouse as the finger");
    // Unlike sim, play accepts build index 0; RunPlay then leaves the first gameplay scene as it
    // is, just as when no scene is given.
    playCommand->add_option("--scene", play.scene, "Start at this scene (a build index or a name)")
        ->check(SceneIn(0));
    playCommand->add_option("--script", play.script,
                            "Replay a script of timed finger, key, shot and quit lines");
    playCommand->add_option("--screenshot-dir", play.screenshotDir, "Where the script's shots are written");
    playCommand->add_option("--save-dir", play.saveDir,
                            "Folder for the save file, settings and analytics log");

    std::string assetDir;
    CLI::App* validateCommand =
        app.add_subcommand("validate", "Check every authoring asset; one line per problem");
    validateCommand->add_option("dir", assetDir, "Asset folder (default: the shipped assets)");

    Tarvix::Tech::IdleArcade::MapMakerRequest map;
    CLI::App* mapCommand = app.add_subcommand("mapmaker", "Lay out a tiled idle-arcade world from a picture");
    AddMapMakerOptions(*mapCommand, map);

    // Both help exceptions derive from ParseError, so their handlers must come first. Otherwise
    // --help would end in Fail with exit code 2 instead of printing the help through app.exit.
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

    // Done before the chosen command runs, so the command works with the given folder; without
    // --assets no folder is set here.
    if (!assets.empty())
        engine::SetAssetDirectory(assets);
    if (simCommand->parsed())
    {
        // IsMember has already refused other words, so the last branch is reached only by "win"
        // and its synonym "play".
        sim.bot = bot == "lose"     ? game::BotGoal::Lose
                  : bot == "monkey" ? game::BotGoal::Monkey
                                    : game::BotGoal::Win;
        sim.saveDir = saveDir;
        // The fallback is the same choice as the option's default word, "nofill".
        sim.ads = engine::ParseAdFill(ads).value_or(engine::AdFill::NoFill);
        return game::RunSim(sim);
    }
    if (playCommand->parsed())
        return RunPlay(play);
    if (mapCommand->parsed())
        return RunMapMakerCommand(map);
    if (validateCommand->parsed())
        return game::RunValidate(assetDir.empty() ? game::ShippedAssetDir()
                                                  : std::filesystem::path(assetDir));
    return Fail("no command given; try --help");
}
