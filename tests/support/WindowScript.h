#pragma once
// Plays a script of timed finger lines in a real window under a virtual X server, as the window tests
// do: `tarvix play --script` with the screenshots and the save in folders of the test's own.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tests
{

inline bool HasXvfb()
{
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

struct WindowRun
{
    std::string command;
    int status = -1;                   // the command's exit status: 0 when the script played through
    std::vector<nlohmann::json> lines; // the outcome lines the game printed on stdout
};

// `script` is a path below the source folder; `scene` empty plays the first gameplay scene.
inline WindowRun PlayScriptInWindow(const std::string& script, const std::filesystem::path& shots,
                                    const std::filesystem::path& save, const std::string& scene = "")
{
    WindowRun run;
    const std::filesystem::path outcomes = shots / "outcomes.txt";
    run.command = std::string("xvfb-run -a ") + TARVIX_BINARY_DIR + "/bin/tarvix play" +
                  (scene.empty() ? "" : " --scene " + scene) + " --script " + TARVIX_SOURCE_DIR + "/" +
                  script + " --screenshot-dir " + shots.string() + " --save-dir " + save.string() + " > " +
                  outcomes.string() + " 2> /dev/null";
    run.status = std::system(run.command.c_str());
    std::ifstream in(outcomes);
    for (std::string line; std::getline(in, line);)
        run.lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

} // namespace tests
