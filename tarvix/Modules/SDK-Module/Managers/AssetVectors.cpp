/*
 * Reads fixed-length number arrays from a data asset into glm vectors. Both public functions pass
 * their length to one template, which fills a copy and writes the caller's vector only after the
 * element kinds and the count have passed.
 */
#include "Modules/SDK-Module/Managers/AssetVectors.h"

#include <fmt/format.h>

namespace Tarvix::Tech
{
namespace
{
template <int N, class Vec>
bool ReadVector(engine::AssetReader& reader, std::string_view name, Vec& out)
{
    Vec value = out;
    int count = 0;
    bool numbers = true;
    const bool isArray = reader.OptionalArray(name,
                                              [&](engine::AssetReader& element)
                                              {
                                                  float component = 0.0f;
                                                  if (!element.Value(component))
                                                      numbers = false;
                                                  else if (count < N)
                                                      value[count] = component;
                                                  // Counts elements past N without storing them, so
                                                  // [1, 2, 3, 4] read as a vec3 stays in bounds and
                                                  // reports "expected 3 numbers, got 4".
                                                  ++count;
                                              });
    // A non-number element returns here, before the count check, so it adds no count error.
    if (!isArray || !numbers)
        return false;
    if (count != N)
    {
        reader.FieldError(name, fmt::format("expected {} numbers, got {}", N, count));
        return false;
    }
    out = value;
    return true;
}
} // namespace

bool OptionalVec3(engine::AssetReader& reader, std::string_view name, glm::vec3& out)
{
    return ReadVector<3>(reader, name, out);
}

bool OptionalVec4(engine::AssetReader& reader, std::string_view name, glm::vec4& out)
{
    return ReadVector<4>(reader, name, out);
}

} // namespace Tarvix::Tech
