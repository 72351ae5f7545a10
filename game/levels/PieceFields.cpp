/*
 * Reads and checks the points, boxes and path of a piece file. The readers report through the
 * AssetReader they are given and return whether the value can be used, so a caller can drop a bad
 * box and carry on. ReadPieceSplineAndGround ties them together: it reads the path's points,
 * checks the path, then collects the ground boxes.
 */
#include "game/levels/PieceFields.h"

#include "Modules/SDK-Module/Managers/AssetVectors.h"
#include "engine/core/JsonPreview.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace game
{

std::string PiecePoint(const glm::vec3& p)
{
    return fmt::format("[{:g}, {:g}, {:g}]", p.x, p.y, p.z);
}

bool RequiredPieceVec3(engine::AssetReader& reader, std::string_view name, glm::vec3& out)
{
    if (!reader.Has(name))
    {
        reader.FieldError(name, "missing, expected an array of 3 numbers");
        Tarvix::Tech::OptionalVec3(reader, name, out); // a null value still counts as a known field
        return false;
    }
    return Tarvix::Tech::OptionalVec3(reader, name, out);
}

// `node` must be the same object that `reader` reads: the reader walks the array while `index`
// picks the matching element out of `node`. Good points are appended to `out` and bad ones left
// out, so after a false result `out` can be shorter than the array.
bool ReadPiecePoints(engine::AssetReader& reader, const nlohmann::json* node, std::string_view name,
                     std::vector<glm::vec3>& out)
{
    // The reader checks that the field is an array; the points themselves are read from the parsed file.
    const nlohmann::json* field = nullptr;
    if (node && node->is_object())
        if (auto it = node->find(name); it != node->end())
            field = &*it;
    std::size_t index = 0;
    bool ok = true;
    const bool listed =
        reader.Array(name,
                     [&](engine::AssetReader& element)
                     {
                         // Advanced before any check, so that a bad element does not put the
                         // following ones out of step.
                         const nlohmann::json& item = (*field)[index++];
                         bool numbers = item.is_array() && item.size() == 3;
                         // Stops at the first bad number. The limit is that of float: 1e39 is a
                         // valid double but does not fit, and is refused before the narrowing
                         // below.
                         for (std::size_t i = 0; numbers && i < 3; ++i)
                             numbers = item[i].is_number() &&
                                       std::abs(item[i].get<double>()) <= std::numeric_limits<float>::max();
                         if (!numbers)
                         {
                             element.Error(fmt::format("expected an array of 3 numbers, got {}",
                                                       engine::JsonPreview(item)));
                             ok = false;
                             return;
                         }
                         out.emplace_back(item[0].get<float>(), item[1].get<float>(), item[2].get<float>());
                     });
    return listed && ok;
}

bool ReadPieceBox(engine::AssetReader& reader, PieceBox& box)
{
    bool ok = RequiredPieceVec3(reader, "center", box.center);
    // A flat box such as [12, 0, 30] is refused as well as a negative side.
    if (RequiredPieceVec3(reader, "size", box.size) &&
        !(box.size.x > 0.0f && box.size.y > 0.0f && box.size.z > 0.0f))
    {
        reader.FieldError("size", fmt::format("{} has a side that is not above 0", PiecePoint(box.size)));
        ok = false;
    }
    // A caller whose object has more fields than these two must read them before calling this, or
    // they are rejected here.
    reader.RejectUnknownFields();
    return ok;
}

void CheckPieceSpline(engine::AssetReader& root, const std::vector<glm::vec3>& points)
{
    // The checks below use the first point and the last two, so a shorter path has to stop here.
    if (points.size() < 2)
    {
        root.FieldError("spline", fmt::format("has {} points; a path needs at least 2", points.size()));
        return;
    }
    if (points.front() != glm::vec3(0.0f))
        root.FieldError("spline[0]",
                        fmt::format("{} is not the origin: pieces are joined at their first point, "
                                    "which must be [0, 0, 0]",
                                    PiecePoint(points.front())));
    const glm::vec3& last = points.back();
    const glm::vec3& before = points[points.size() - 2];
    // The heights must match exactly, and the distance is measured in the horizontal plane, where
    // the next piece's yaw comes from. [0, 0, 20] to [0, 0, 30] passes with 10; a last point
    // straight above the one before has no heading.
    if (last.y != before.y || !(std::hypot(last.x - before.x, last.z - before.z) > 0.01f))
        root.FieldError(fmt::format("spline[{}]", points.size() - 1),
                        fmt::format("{}: the last two points must be level and apart, as the next piece "
                                    "continues along them",
                                    PiecePoint(last)));
}

void ReadPieceSplineAndGround(engine::AssetReader& root, const nlohmann::json* node,
                              std::vector<glm::vec3>& spline, std::vector<PieceBox>& ground,
                              std::string_view groundUse)
{
    ReadPiecePoints(root, node, "spline", spline);
    CheckPieceSpline(root, spline);
    root.Array("ground",
               [&](engine::AssetReader& entry)
               {
                   PieceBox box;
                   if (ReadPieceBox(entry, box))
                       ground.push_back(box);
               });
    if (root.Has("ground") && ground.empty())
        root.FieldError("ground", fmt::format("is empty: {}", groundUse));
}

} // namespace game
