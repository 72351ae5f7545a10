#pragma once
// An axis-aligned box of a level piece (ground, walls, areas), in the piece's own space.
#include <glm/glm.hpp>

namespace game
{

struct PieceBox
{
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f}; // full extents
};

} // namespace game
