#include "game/idle/map/MapLooks.h"

namespace game
{
namespace
{
MapFloorLook FloorLook(const std::string& name, const glm::vec3& colour)
{
    return {
        engine::MakeMaterial("MapFloor" + name, glm::vec4(colour, 1.0f)),
        engine::MakeMaterial("MapFloor" + name + "Light", glm::vec4(glm::min(colour * 1.1f, 1.0f), 1.0f))};
}
} // namespace

const MapFloorLook& MapLooks::FloorOf(const std::string& display) const
{
    const auto found = floors.find(display);
    return found == floors.end() ? plain : found->second;
}

const MapLooks& MapLook()
{
    // The colours of the picture's pixels, so the floor reads as the picture it was made from.
    static const MapLooks looks = {
        engine::MakeMaterial("MapGround", {0.20f, 0.24f, 0.30f, 1.0f}),
        engine::MakeMaterial("MapWall", {0.92f, 0.90f, 0.86f, 1.0f}),
        {{"Grass", FloorLook("Grass", {0.34f, 0.67f, 0.28f})},
         {"Wood", FloorLook("Wood", {0.69f, 0.49f, 0.29f})},
         {"Tiles", FloorLook("Tiles", {0.47f, 0.59f, 0.75f})}},
        FloorLook("Plain", {0.86f, 0.83f, 0.76f}),
    };
    return looks;
}

} // namespace game
