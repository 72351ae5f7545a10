#pragma once
// Where the bots stand to use each fitting, from the fitting's origin (fittings face -Z, the bottom
// of the screen; customers come in from the top). Each lies on the fitting's pad; the till's is
// both at the cashier's place and on the money pile's pad, so bills are picked up while serving.
#include <glm/glm.hpp>

namespace game
{

inline constexpr glm::vec3 SUPPLY_STAND{0.0f, 0.0f, 1.4f};
inline constexpr glm::vec3 SHELF_STAND{0.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 TILL_STAND{0.8f, 0.0f, -1.3f};
// With a cashier hired the bills pile up while the player is away: further onto the pile's pad.
inline constexpr glm::vec3 TILL_STAND_HIRED{1.05f, 0.0f, -1.3f};

} // namespace game
