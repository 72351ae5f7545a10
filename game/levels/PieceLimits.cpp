/*
 * Tests a loaded slash piece against size limits and simple box geometry, and writes what it finds
 * as field errors on the reader it is given. CheckPiecePlayable drives the rest: entry counts come
 * first, then the path's own shape, then the layout checks that measure along that path. It
 * returns early after surplus entries or an out-of-range path point, because the later steps
 * compare lists with each other and sample the path by its length. The helpers keep no state
 * between calls and leave the piece unchanged, so their results depend on their arguments alone.
 */
#include "game/levels/PieceLimits.h"

#include "engine/core/DataAsset.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/FinishLineTemplate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{
std::string Point(const glm::vec3& p)
{
    return fmt::format("[{}, {}, {}]", p.x, p.y, p.z);
}

// A coordinate of exactly MAX_COORDINATE passes on either side of zero. NaN fails the comparison,
// so it counts as out of range. Box sizes go through this test as well as positions.
bool InRange(const glm::vec3& p)
{
    return std::fabs(p.x) <= MAX_COORDINATE && std::fabs(p.y) <= MAX_COORDINATE &&
           std::fabs(p.z) <= MAX_COORDINATE;
}

// Height is ignored and the edges count as inside: a box with center.x 10 and size.x 4 covers x
// from 8 to 12. Callers that care about height must compare y themselves.
bool OverBoxXZ(const PieceBox& box, const glm::vec3& p)
{
    return std::fabs(p.x - box.center.x) <= box.size.x * 0.5f &&
           std::fabs(p.z - box.center.z) <= box.size.z * 0.5f;
}

// The ground box under `p` (x and z), or null.
const PieceBox* GroundUnder(const SlashPiece& piece, const glm::vec3& p)
{
    // Where boxes overlap, the first in list order wins, and its top is the one an enemy's height
    // is compared with.
    for (const PieceBox& box : piece.ground)
        if (OverBoxXZ(box, p))
            return &box;
    return nullptr;
}

// The wall that `p` stands in or against (within the hero's reach of it), or null.
const PieceBox* WallAt(const SlashPiece& piece, const glm::vec3& p)
{
    // Both half extents grow by HERO_RADIUS, so a wall 2 units wide blocks up to 1.45 from its
    // center on that axis. The grown shape keeps square corners, which makes it slightly stricter
    // there than a round hero would need.
    for (const PieceBox& box : piece.walls)
        if (std::fabs(p.x - box.center.x) <= box.size.x * 0.5f + HERO_RADIUS &&
            std::fabs(p.z - box.center.z) <= box.size.z * 0.5f + HERO_RADIUS)
            return &box;
    return nullptr;
}

// Horizontal distance from `p` to the path's polyline.
float DistanceToPath(const std::vector<glm::vec3>& path, const glm::vec3& p)
{
    // A path with fewer than two points has no segment and leaves this infinite, so the clearance
    // test in CheckObjects finds nothing too close.
    float best = INFINITY;
    const glm::vec2 q(p.x, p.z);
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
    {
        const glm::vec2 a(path[i].x, path[i].z);
        const glm::vec2 b(path[i + 1].x, path[i + 1].z);
        const glm::vec2 ab = b - a;
        const float length2 = glm::dot(ab, ab);
        // Projects `q` onto the segment and clamps to its ends. From a = (0, 0) to b = (10, 0), q
        // = (12, 3) gives 120 / 100 = 1.2, clamped to 1, so the distance is taken to b and is
        // about 3.61. Two points with the same x and z have zero length here, and t = 0 avoids
        // dividing by it.
        const float t = length2 > 0.0f ? std::clamp(glm::dot(q - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::length(q - (a + t * ab)));
    }
    return best;
}

// The point at a fraction of the path's length, along its polyline (the built spline runs close to it).
glm::vec3 PathAt(const std::vector<glm::vec3>& path, double fraction)
{
    // Lengths are measured in three dimensions, so a slope uses up more of the fraction than its
    // horizontal extent would.
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        total += glm::length(path[i + 1] - path[i]);
    // `left` is the distance still to travel. With segments of 4 and 6 units, a fraction of 0.7
    // starts at 7, drops to 3 after the first segment and lands halfway along the second.
    float left = static_cast<float>(fraction) * total;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
    {
        const float length = glm::length(path[i + 1] - path[i]);
        // The test for a positive length skips repeated points, where left / length could be 0 /
        // 0.
        if (left <= length && length > 0.0f)
            return path[i] + (path[i + 1] - path[i]) * (left / length);
        left -= length;
    }
    // Reached when rounding or a fraction above 1 leaves some distance over: the path's end is the
    // answer. An empty path gives the origin, though CheckOnPath asks only when there are at least
    // two points.
    return path.empty() ? glm::vec3(0.0f) : path.back();
}

// CheckObjects applies its clearance rules to these keys alone. An object that is neither listed
// here nor an enemy gets just the range check, so a new deadly obstacle has to be added here to be
// kept off the path and away from enemies.
bool IsKillingObstacle(const std::string& key)
{
    return key == CatalogueKeys::OBSTACLE_BARREL || key == CatalogueKeys::OBSTACLE_SPIKES ||
           key == CatalogueKeys::OBSTACLE_SAW;
}

// A count equal to the limit passes. This only reports; CheckPiecePlayable repeats the comparisons
// itself to decide whether to go on.
void CheckCount(engine::AssetReader& root, const char* field, std::size_t count, std::size_t limit,
                const char* what)
{
    if (count > limit)
        root.FieldError(field, fmt::format("has {} {}; a piece takes at most {}", count, what, limit));
}

// Center and size are each held to the limit separately, and a box with both out of range still
// gives one error that shows the two values.
void CheckBoxes(engine::AssetReader& root, const char* field, const std::vector<PieceBox>& boxes)
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!InRange(boxes[i].center) || !InRange(boxes[i].size))
            root.FieldError(fmt::format("{}[{}]", field, i),
                            fmt::format("center {} size {} reach beyond {} units from the piece's origin",
                                        Point(boxes[i].center), Point(boxes[i].size), MAX_COORDINATE));
}

// OverBoxXZ with each edge moved out by `margin`. CheckPathClear uses it leniently for ground,
// where the margin forgives small gaps, and strictly for walls, where it keeps the hero's radius
// free.
bool NearBoxXZ(const PieceBox& box, const glm::vec3& p, float margin)
{
    return std::fabs(p.x - box.center.x) <= box.size.x * 0.5f + margin &&
           std::fabs(p.z - box.center.z) <= box.size.z * 0.5f + margin;
}

// Points along the path's polyline, PATH_SAMPLE_STEP apart (the built spline runs close to it).
std::vector<glm::vec3> PathSamples(const std::vector<glm::vec3>& path)
{
    std::vector<glm::vec3> samples;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
    {
        // Rounding up keeps the spacing at or below PATH_SAMPLE_STEP: a segment of 1.2 units gives
        // ceil(2.4) = 3 steps of 0.4. The minimum of one step keeps a zero-length segment from
        // dividing by zero below.
        const float length = glm::length(path[i + 1] - path[i]);
        // Points are within MAX_COORDINATE here, so this stays a few thousand at most.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / PATH_SAMPLE_STEP)));
        // Stops short of the segment's end, since that point is the start of the next segment and
        // would otherwise appear twice.
        for (int k = 0; k < steps; ++k)
            samples.push_back(path[i] +
                              (path[i + 1] - path[i]) * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    // The last point starts no segment, so it is added here. A path of one point yields that
    // single sample, and an empty path yields none.
    if (!path.empty())
        samples.push_back(path.back());
    return samples;
}

// The hero runs along the whole path: over ground all the way, and never through a wall.
void CheckPathClear(engine::AssetReader& root, const SlashPiece& piece)
{
    const std::vector<glm::vec3> samples = PathSamples(piece.splinePoints);
    // Each ground box reaches GROUND_EDGE_TOLERANCE past its edge, so a gap of up to 0.5 between
    // two neighbouring boxes still counts as continuous ground. A piece without ground boxes fails
    // at the first sample.
    for (const glm::vec3& at : samples)
        if (std::none_of(piece.ground.begin(), piece.ground.end(),
                         [&](const PieceBox& box) { return NearBoxXZ(box, at, GROUND_EDGE_TOLERANCE); }))
        {
            root.FieldError(
                "spline", fmt::format("the path at {} runs over no ground: the hero would fall", Point(at)));
            // One missing stretch would fail at many samples in a row, so the first is reported
            // and the rest are dropped.
            break;
        }
    // Inside the combat area the hero dashes along strokes drawn round the walls; it only needs the
    // place where it stops on entering and its way out.
    const PieceCombatArea* area = piece.combatArea ? &*piece.combatArea : nullptr;
    // The points that must be clear of walls: samples outside the area, the first one inside it,
    // and the exit point. For samples lying out, out, in, in, out, the fourth is left out.
    std::vector<glm::vec3> running;
    bool entered = false;
    for (const glm::vec3& at : samples)
    {
        const bool inside = area && OverBoxXZ(area->trigger, at);
        if (!inside || !entered)
            running.push_back(at);
        // Updated after the push, so the sample that enters the area is still kept. Setting it
        // earlier would drop the place where the hero stops. Without a combat area `inside` stays
        // false and the whole path is kept.
        entered = entered || inside;
    }
    // The exit point need not lie on the path, so sampling alone could miss a wall standing on it.
    if (area && area->exitPoint)
        running.push_back(*area->exitPoint);
    for (std::size_t i = 0; i < piece.walls.size(); ++i)
        for (const glm::vec3& at : running)
            if (NearBoxXZ(piece.walls[i], at, HERO_RADIUS))
            {
                root.FieldError(
                    fmt::format("walls[{}]", i),
                    fmt::format("center {} size {} stands in the hero's way at {}: it runs into it",
                                Point(piece.walls[i].center), Point(piece.walls[i].size), Point(at)));
                // Ends the search for this wall only: each blocking wall is named once, with the
                // first point it blocks.
                break;
            }
}

// The hero rides PATH_DEPTH above the path, so that is where every ground's top must be: a step up
// or down is a wall to run into or a drop to fall from.
void CheckGroundTops(engine::AssetReader& root, const std::vector<PieceBox>& ground)
{
    for (std::size_t i = 0; i < ground.size(); ++i)
    {
        // Half the height above the center: a box with center.y -1 and size.y 2 has its top at 0.
        // Changing a box's thickness therefore means moving its center too.
        const float top = ground[i].center.y + ground[i].size.y * 0.5f;
        if (std::fabs(top - PATH_DEPTH) > GROUND_TOP_TOLERANCE)
            root.FieldError(
                fmt::format("ground[{}]", i),
                fmt::format("center {} size {} put its top at y = {}; every piece's ground has its top "
                            "at y = {}, where the hero runs",
                            Point(ground[i].center), Point(ground[i].size), top, PATH_DEPTH));
    }
}

// The branches form one chain, so a point gets at most one error. The order matters: the turn is
// computed only once the current segment and the one before it are known to be long enough to
// normalize.
void CheckPath(engine::AssetReader& root, const std::vector<glm::vec3>& path)
{
    for (std::size_t i = 0; i < path.size(); ++i)
    {
        const std::string field = fmt::format("spline[{}]", i);
        if (!InRange(path[i]))
            root.FieldError(field, fmt::format("{} is beyond {} units from the piece's origin",
                                               Point(path[i]), MAX_COORDINATE));
        else if (i > 0 && glm::length(path[i] - path[i - 1]) < MIN_POINT_SPACING)
            root.FieldError(field,
                            fmt::format("{} repeats the point before it: the path has no direction there",
                                        Point(path[i])));
        else if (i > 1 && glm::length(path[i - 1] - path[i - 2]) >= MIN_POINT_SPACING)
        {
            // The hero follows the path and the next piece continues along its end: a path that doubles
            // back runs the level into itself.
            const glm::vec3 before = glm::normalize(path[i - 1] - path[i - 2]);
            const glm::vec3 after = glm::normalize(path[i] - path[i - 1]);
            // Rounding can push the dot product of two unit vectors just past 1, where acos
            // returns NaN and the comparison below would let the point through. Opposite
            // directions give -1 and 180 degrees, which is reported; a diagonal bend gives 45 and
            // passes.
            const float turn = glm::degrees(std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f)));
            if (turn > MAX_PATH_TURN_DEGREES)
                root.FieldError(field,
                                fmt::format("{} turns the path by {:.0f} degrees; it turns at most {} at "
                                            "a point, or it doubles back",
                                            Point(path[i]), turn, MAX_PATH_TURN_DEGREES));
        }
    }
}

void CheckObjects(engine::AssetReader& root, const SlashPiece& piece)
{
    // Null when the piece has no combat area. Enemies then skip the area test, and killing
    // obstacles must keep their distance along the entire path.
    const PieceCombatArea* area = piece.combatArea ? &*piece.combatArea : nullptr;
    for (std::size_t i = 0; i < piece.objects.size(); ++i)
    {
        const auto& object = piece.objects[i];
        const glm::vec3& at = object.PositionOffset;
        const std::string field = fmt::format("objects[{}].positionOffset", i);
        if (!InRange(at))
        {
            root.FieldError(field, fmt::format("{} is beyond {} units from the piece's origin", Point(at),
                                               MAX_COORDINATE));
            // An out-of-range object is not measured further, so one bad coordinate does not also
            // produce errors about ground, walls or the path.
            continue;
        }
        if (CatalogueKeys::IsEnemy(object.ObjectKey))
        {
            // Looked up by x and z alone. The chain below reports the first cause that applies and
            // reads the ground's height last, after null has been ruled out. With a top at y = 0,
            // an enemy at y = 0.8 passes and one at 1.2 fails.
            const PieceBox* ground = GroundUnder(piece, at);
            if (area && !OverBoxXZ(area->trigger, at))
                root.FieldError(field,
                                fmt::format("\"{}\" at {} is outside the combat area (center {}, size {}): "
                                            "the hero fights only there, so the area would never clear",
                                            object.ObjectKey, Point(at), Point(area->trigger.center),
                                            Point(area->trigger.size)));
            else if (const PieceBox* wall = WallAt(piece, at))
                root.FieldError(
                    field, fmt::format("\"{}\" at {} stands in the wall at center {} size {}: the "
                                       "hero cannot reach it",
                                       object.ObjectKey, Point(at), Point(wall->center), Point(wall->size)));
            else if (!ground)
                root.FieldError(field,
                                fmt::format("\"{}\" at {} stands on no ground: the hero cannot dash to it",
                                            object.ObjectKey, Point(at)));
            else if (std::fabs(at.y - (ground->center.y + ground->size.y * 0.5f)) > STANDING_TOLERANCE)
                root.FieldError(
                    field,
                    fmt::format("\"{}\" at {} is not on the ground's top at y = {}: the hero cannot "
                                "reach it",
                                object.ObjectKey, Point(at), ground->center.y + ground->size.y * 0.5f));
        }
        else if (IsKillingObstacle(object.ObjectKey))
        {
            // Obstacles inside the trigger may stand near the path, since the hero does not simply
            // run through there. They are still tested against enemies below.
            const bool inArea = area && OverBoxXZ(area->trigger, at);
            const float distance = DistanceToPath(piece.splinePoints, at);
            if (!inArea && distance < OBSTACLE_CLEARANCE)
                root.FieldError(
                    field, fmt::format("\"{}\" at {} is {:.2f} from the path outside the combat area: the "
                                       "running hero cannot avoid it (keep {} away)",
                                       object.ObjectKey, Point(at), distance, OBSTACLE_CLEARANCE));
            // An enemy standing in an obstacle cannot be cut without touching it.
            for (const auto& other : piece.objects)
                if (CatalogueKeys::IsEnemy(other.ObjectKey) &&
                    std::hypot(other.PositionOffset.x - at.x, other.PositionOffset.z - at.z) <
                        OBSTACLE_CLEARANCE)
                {
                    root.FieldError(field, fmt::format("\"{}\" at {} is within {} of \"{}\" at {}: the enemy "
                                                       "cannot be cut without touching it",
                                                       object.ObjectKey, Point(at), OBSTACLE_CLEARANCE,
                                                       other.ObjectKey, Point(other.PositionOffset)));
                    // One nearby enemy is enough to report the obstacle. The distance is
                    // horizontal: offsets of 1 and 1 give 1.41 and are reported, while 1.2 and 1.2
                    // give 1.70 and pass.
                    break;
                }
        }
    }
}

void CheckArea(engine::AssetReader& root, const SlashPiece& piece)
{
    // The combat area is optional, and a piece without one has nothing to check here.
    if (!piece.combatArea)
        return;
    const PieceCombatArea& area = *piece.combatArea;
    if (!InRange(area.trigger.center) || !InRange(area.trigger.size))
        root.FieldError("combatArea",
                        fmt::format("center {} size {} reach beyond {} units from the piece's origin",
                                    Point(area.trigger.center), Point(area.trigger.size), MAX_COORDINATE));
    // The exit must be over ground and outside the trigger. Ground is tested first, so an exit
    // that breaks both rules is reported for the missing ground.
    if (area.exitPoint && !GroundUnder(piece, *area.exitPoint))
        root.FieldError("combatArea.exitPoint",
                        fmt::format("{} is over no ground: the hero would leave the area into the void",
                                    Point(*area.exitPoint)));
    else if (area.exitPoint && OverBoxXZ(area.trigger, *area.exitPoint))
        root.FieldError(
            "combatArea.exitPoint",
            fmt::format("{} is inside the combat area (center {}, size {}): the hero would leave it "
                        "into itself",
                        Point(*area.exitPoint), Point(area.trigger.center), Point(area.trigger.size)));
    // Separate from the exit's chain, so a bad camera target is reported alongside a bad exit
    // point.
    if (area.cameraTarget && !InRange(*area.cameraTarget))
        root.FieldError("combatArea.cameraTarget",
                        fmt::format("{} is beyond {} units from the piece's origin",
                                    Point(*area.cameraTarget), MAX_COORDINATE));
}

void CheckOnPath(engine::AssetReader& root, const SlashPiece& piece)
{
    for (std::size_t i = 0; i < piece.onPath.size(); ++i)
    {
        const auto& object = piece.onPath[i];
        const std::string field = fmt::format("onPath[{}].offset", i);
        if (!InRange(object.PositionOffset))
        {
            root.FieldError(field, fmt::format("{} is beyond {} units from the path",
                                               Point(object.PositionOffset), MAX_COORDINATE));
            continue;
        }
        // Objects other than the finish line need only a sensible offset. With fewer than two
        // points there is no length along which to place the line.
        if (object.ObjectKey != CatalogueKeys::FINISH_LINE || piece.splinePoints.size() < 2)
            continue;
        // The hero runs along the path: the line must cross it, or the level can never be won.
        const float sideways = std::hypot(object.PositionOffset.x, object.PositionOffset.z);
        // PositionOnSpline is used as a fraction of the path's length. The resulting point serves
        // the ground test, which reads x and z; the height test below uses the offset alone.
        const glm::vec3 at = PathAt(piece.splinePoints, object.PositionOnSpline) + object.PositionOffset;
        // The offset's x and z are combined whatever the path's direction, so x = 3 and z = 4
        // count as 5 units to the side.
        if (sideways > FINISH_LINE_WIDTH * 0.5f)
            root.FieldError(
                field, fmt::format("{} moves the finish line {:.2f} off the path, more than half its width "
                                   "{}: the hero would run past it",
                                   Point(object.PositionOffset), sideways, FINISH_LINE_WIDTH));
        else if (!GroundUnder(piece, at))
            root.FieldError(field, fmt::format("the finish line at {} is over no ground", Point(at)));
        else if (std::fabs(object.PositionOffset.y - PATH_DEPTH) > STANDING_TOLERANCE)
            root.FieldError(field,
                            fmt::format("{} sets the finish line {} above the path; it stands on the ground "
                                        "{} above it, or the hero runs under or over it",
                                        Point(object.PositionOffset), object.PositionOffset.y, PATH_DEPTH));
    }
}
} // namespace

// The count checks run together, so a piece that is too large in several lists reports them all
// before returning. Call it with a piece that has already been read; `root` must be the reader its
// field names belong to.
void CheckPiecePlayable(engine::AssetReader& root, const SlashPiece& piece)
{
    // Enemies are part of `objects`, so they count toward both limits. Too many enemies alone does
    // not end the checks, since MAX_OBJECTS already bounds the work.
    const std::size_t enemies = static_cast<std::size_t>(
        std::count_if(piece.objects.begin(), piece.objects.end(),
                      [](const auto& o) { return CatalogueKeys::IsEnemy(o.ObjectKey); }));
    CheckCount(root, "spline", piece.splinePoints.size(), MAX_PATH_POINTS, "points");
    CheckCount(root, "ground", piece.ground.size(), MAX_BOXES, "boxes");
    CheckCount(root, "walls", piece.walls.size(), MAX_BOXES, "boxes");
    CheckCount(root, "objects", piece.objects.size(), MAX_OBJECTS, "objects");
    CheckCount(root, "objects", enemies, MAX_ENEMIES, "enemies");
    CheckCount(root, "onPath", piece.onPath.size(), MAX_ON_PATH, "objects");
    // Past the limits every further check would only add one line per surplus entry.
    if (piece.splinePoints.size() > MAX_PATH_POINTS || piece.objects.size() > MAX_OBJECTS ||
        piece.onPath.size() > MAX_ON_PATH || piece.ground.size() > MAX_BOXES ||
        piece.walls.size() > MAX_BOXES)
        return;
    // Must run before the range test below, because this call is what reports the out-of-range
    // points that make that test return.
    CheckPath(root, piece.splinePoints);
    // The layout checks below measure along the path: a path reaching past the level's space is
    // reported above and not measured.
    if (!std::all_of(piece.splinePoints.begin(), piece.splinePoints.end(), InRange))
        return;
    // From here on errors do not stop the run: each check reads the same unchanged piece, so one
    // pass can report problems in boxes, path, area and objects together. An empty path also gets
    // this far and simply yields no samples.
    CheckBoxes(root, "ground", piece.ground);
    CheckBoxes(root, "walls", piece.walls);
    CheckGroundTops(root, piece.ground);
    CheckPathClear(root, piece);
    CheckArea(root, piece);
    CheckObjects(root, piece);
    CheckOnPath(root, piece);
}

} // namespace game
