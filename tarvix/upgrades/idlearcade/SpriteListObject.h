#pragma once
// A list of icons for one upgrade line, one per level; past its end the icons repeat. The shop
// floor draws its icons as a tinted tile with a short word on it (IconSprite).
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine
{
class Image;
}

namespace Tarvix::Tech::IdleArcade
{

struct IconSprite
{
    std::string label;
    glm::vec4 color{1.0f};
};

struct SpriteListObject
{
    std::vector<IconSprite> Sprites;
};

// Paints `sprite` on `image`: its tint, and its word on the image's first text child, if any.
void ShowIconSprite(engine::Image* image, const IconSprite& sprite);

} // namespace Tarvix::Tech::IdleArcade
