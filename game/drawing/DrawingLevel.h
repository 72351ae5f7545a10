#pragma once
// The drawing mode's levels as data: game/assets/drawing/DrawingLevels.json lists the level files
// of game/assets/drawing/levels/ in play order,
//
//     {"levelsToLoopFrom": 2, "levels": ["Slope", "Ledge"]}
//
// and each level places the ball (where it waits to drop), the goal, and boxes in the drawing
// plane, every vector an [x, y] pair:
//
//     {"ball": [-3, 5], "goal": [3, -5],
//      "blockers": [{"center": [0, 0], "size": [1, 4]}],    (a stroke that touches one ends there)
//      "platforms": [{"center": [3, -6], "size": [2, 0.4]}]} (solid, drawn over freely)
//
// Loading reports every problem as one line naming the file, the field and the value: unknown
// fields, wrong types, places outside the playing area, boxes without size. Whether a level can
// be won is the validator's question (DrawingRoute).
#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace game
{

inline constexpr const char* DRAWING_LEVELS_FILE = "DrawingLevels.json";
inline constexpr const char* DRAWING_LEVELS_FOLDER = "levels";

struct DrawingBox
{
    glm::vec2 center{0.0f};
    glm::vec2 size{1.0f};

    // Whether `point` is inside the box grown by `margin` on every side.
    bool Contains(const glm::vec2& point, float margin = 0.0f) const;
};

struct DrawingLevel
{
    std::string name; // the file's stem, as the list names it
    std::string file; // the file's name, for messages
    glm::vec2 ball{0.0f};
    glm::vec2 goal{0.0f};
    std::vector<DrawingBox> blockers;
    std::vector<DrawingBox> platforms;
    bool clean = true; // read without a problem
};

struct DrawingLevelList
{
    std::vector<DrawingLevel> levels;
    int levelsToLoopFrom = 1;
    std::vector<std::string> errors;

    bool Ok() const { return errors.empty(); }
};

DrawingLevelList LoadDrawingLevels(const std::filesystem::path& drawingDir);
// game/assets/drawing in the asset folder.
std::filesystem::path ShippedDrawingDir();

} // namespace game
