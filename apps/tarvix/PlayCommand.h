#pragma once
#include <string>

struct PlayOptions
{
    std::string scene;         // "" : the splash, then build index 1
    std::string script;        // a play script of timed lines
    std::string screenshotDir; // where the script's shots go
    std::string saveDir;       // "" : the game's data folder
};

// `tarvix play`: the game in a window; one JSON line per level outcome on stdout, as `tarvix sim`
// prints. Exit 2 without a display or with a bad script or scene.
int RunPlay(const PlayOptions& options);
