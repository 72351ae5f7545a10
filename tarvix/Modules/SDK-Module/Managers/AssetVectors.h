#pragma once
// Vectors in data assets, written as arrays of numbers: "positionOffset": [0, 1, 0].
#include "engine/core/DataAsset.h"

#include <glm/glm.hpp>

#include <string_view>

namespace Tarvix::Tech
{

// Absent or null leaves `out` as it was. Anything but an array of exactly that many numbers is
// reported at the field and leaves `out` as it was. True if `out` was set.
bool OptionalVec3(engine::AssetReader& reader, std::string_view name, glm::vec3& out);
bool OptionalVec4(engine::AssetReader& reader, std::string_view name, glm::vec4& out);

} // namespace Tarvix::Tech
