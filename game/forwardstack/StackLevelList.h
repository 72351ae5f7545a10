#pragma once
// The shipped forward-stack levels: forwardstack/ForwardStackLevels.json names the level files
// (forwardstack/levels/NAME.json) in play order. Every problem is reported naming the file, the
// field and the value: unknown fields, bad values and positions off the level spline.
#include "game/forwardstack/StackLevel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game
{

inline constexpr const char* FORWARD_STACK_FOLDER = "forwardstack";
inline constexpr const char* FORWARD_STACK_LEVELS_FILE = "ForwardStackLevels.json";

struct StackLevelList
{
    std::vector<StackLevel> levels;
    int levelsToLoopFrom = 1;
};

// The list in `dir` (the forwardstack folder) with every level it names. `problems` gains one line
// per problem; a list with problems should not be played.
StackLevelList LoadStackLevelList(const std::filesystem::path& dir, std::vector<std::string>& problems);

// One level file on its own.
StackLevel LoadStackLevel(const std::filesystem::path& file, std::vector<std::string>& problems);

std::filesystem::path ShippedStackDir();

} // namespace game
