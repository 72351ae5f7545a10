/*
 * Turns a piece asset into a RunnerPiece and checks that it can be played. Loading from disk and
 * parsing from memory both end in Read, which fills the piece and adds a line to the error list
 * for a problem instead of stopping at the first. If reading added none, CheckPlayable builds one
 * RunnerTrack from the piece and holds the pads, the finish, the movers, the jumps and the gaps
 * against it.
 */
#include "game/runner/RunnerPieceAsset.h"

#include "Modules/SDK-Module/Managers/AssetVectors.h"
#include "engine/core/DataAsset.h"
#include "game/levels/PieceFields.h"
#include "game/runner/RunnerTrack.h"
#include "game/runner/RunnerTuning.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace game
{
namespace
{
// How far a pad or the finish may lie from the spline, and also how far above or below it a mover
// may be and still count as level with the runner.
constexpr float ON_PATH_TOLERANCE = 0.5f;
// Spacing of the samples along a mover's legs and along the spline. A smaller step finds narrower
// gaps at the cost of more lookups.
constexpr float GAP_SAMPLE_STEP = 0.25f;
constexpr float GROUND_HEIGHT_TOLERANCE = 0.3f;
constexpr std::size_t MAX_POINTS = 64;
constexpr std::size_t MAX_THINGS = 32;
// A mover reaches this far across from its centre.
constexpr float BLOCK_HALF_WIDTH = 0.6f;
constexpr float SAW_RADIUS = 0.8f;

void CheckCount(engine::AssetReader& root, const char* field, std::size_t count, std::size_t limit)
{
    // Only reports; the checks that follow still run on the full list.
    if (count > limit)
        root.FieldError(field, fmt::format("has {} entries; a piece takes at most {}", count, limit));
}

void ReadMover(engine::AssetReader& entry, const nlohmann::json* node, RunnerPiece& piece)
{
    RunnerMover mover;
    std::string kind;
    if (entry.Required("kind", kind))
    {
        if (kind == "Block")
            mover.kind = RunnerHazardKind::Block;
        else if (kind == "Saw")
            mover.kind = RunnerHazardKind::Saw;
        else
            entry.FieldError("kind", fmt::format("unknown kind \"{}\"; known: Block, Saw", kind));
    }
    RequiredPieceVec3(entry, "position", mover.position);
    if (ReadPiecePoints(entry, node, "path", mover.path) && mover.path.empty())
        entry.FieldError("path", "is empty: a mover needs at least one point to move to");
    // Written as a negated comparison so that zero, negative values and NaN are all refused.
    if (entry.Required("duration", mover.duration) && !(mover.duration > 0.0f))
        entry.FieldError("duration", fmt::format("{:g} is not above 0 seconds", mover.duration));
    entry.Optional("loop", mover.loop);
    entry.RejectUnknownFields();
    // Stored even after a field error, since Read skips the playability checks once an error was
    // added.
    piece.movers.push_back(std::move(mover));
}

// Something the runner must touch: on its path, with ground under it.
void CheckOnPath(engine::AssetReader& root, const RunnerTrack& track, const std::string& field,
                 const glm::vec3& position, const char* what)
{
    const TrackPoint nearest = track.Nearest(position);
    // On a straight spline along z, a pad at x = 0.4 is 0.4 off and passes, while one at x = 0.6
    // is refused. The ground is then looked up under the nearest spline point, where the runner
    // passes, not under the pad itself.
    const float off = glm::length(position - nearest.position);
    if (off > ON_PATH_TOLERANCE)
        root.FieldError(field, fmt::format("{} is {:.2f} off the spline (nearest {}): the runner runs on the "
                                           "spline and would miss the {}; at most {:g}",
                                           PiecePoint(position), off, PiecePoint(nearest.position), what,
                                           ON_PATH_TOLERANCE));
    else if (!track.GroundTopUnder(nearest.position, GROUND_HEIGHT_TOLERANCE))
        root.FieldError(field, fmt::format("{}: the {} is over no ground", PiecePoint(position), what));
}

void CheckMover(engine::AssetReader& root, const RunnerTrack& track, const std::string& field,
                const RunnerMover& mover)
{
    // The loop check below reads path.back(), which needs at least one point.
    if (mover.path.empty())
        return;
    // The two touch when their centres are no farther apart than both half widths together. A saw
    // reaches 0.8 and a block 0.6, so a saw may stay 0.2 farther out and still count.
    const float reach =
        RunnerTuning::HALF_WIDTH + (mover.kind == RunnerHazardKind::Saw ? SAW_RADIUS : BLOCK_HALF_WIDTH);
    // The closest the mover comes to the runner's line, along each leg of its way.
    float closest = INFINITY;
    // The first leg runs from the standing position to the first path point, which is why a single
    // point is enough.
    glm::vec3 from = mover.position;
    for (const glm::vec3& to : mover.path)
    {
        const float length = glm::length(to - from);
        // A leg of length 6 gives 24 steps, so 25 samples with both ends included. A leg shorter
        // than one step still gets 1, which also keeps the division below away from zero.
        const int steps = std::max(1, static_cast<int>(length / GAP_SAMPLE_STEP));
        for (int i = 0; i <= steps; ++i)
        {
            const glm::vec3 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            const glm::vec3 on = track.Nearest(at).position;
            // Height is judged apart from the sideways distance: a mover passing high above the
            // spline does not count, however close it is seen from the top.
            if (std::fabs(at.y - on.y) <= ON_PATH_TOLERANCE)
                closest = std::min(closest, std::hypot(at.x - on.x, at.z - on.z));
        }
        from = to;
    }
    // If no sample was level with the runner, closest is still infinite and the mover is reported
    // here too.
    if (!(closest <= reach))
        root.FieldError(
            field + ".path",
            fmt::format("the mover from {} never comes within {:g} of the spline: it is never in the "
                        "runner's way",
                        PiecePoint(mover.position), reach));
    // The slack of 0.01 absorbs rounding in the authored numbers. A block starting at (-3, 0, 16)
    // with the path (3, 0, 16), (-3, 0, 16) ends 0 away from its start and passes.
    if (mover.loop && glm::length(mover.path.back() - mover.position) > 0.01f)
        root.FieldError(
            field + ".path",
            fmt::format("a looping path must end where the mover starts, {}, but ends at {}: it would "
                        "jump back",
                        PiecePoint(mover.position), PiecePoint(mover.path.back())));
}

// Every pad lands its jump on ground, and every stretch of the path is over ground or flown over.
void CheckJumpsAndGaps(engine::AssetReader& root, const RunnerPiece& piece, const RunnerTrack& track)
{
    // A stretch crossed in the air, as distances along the spline.
    struct Span
    {
        float from, to;
    };
    std::vector<Span> flown;
    bool allLand = true;
    for (std::size_t i = 0; i < piece.jumpPads.size(); ++i)
    {
        const RunnerTrack::Flight flight = track.JumpFrom(piece.jumpPads[i]);
        if (!flight.lands)
        {
            root.FieldError(fmt::format("jumpPads[{}].position", i),
                            fmt::format("{}: the jump has no landing: thrown from {}, the runner {} at {}",
                                        PiecePoint(piece.jumpPads[i]), PiecePoint(flight.departure),
                                        flight.failure, PiecePoint(flight.landing)));
            allLand = false;
            // Goes on with the other pads, so one pass reports every jump that fails.
            continue;
        }
        // The span begins at the departure, not at the pad, so any spline between the two still
        // needs ground.
        flown.push_back({track.Nearest(flight.departure).distance, track.Nearest(flight.landing).distance});
    }
    if (!allLand)
        return; // the gap a failed jump was for is reported with the jump
    // With ground from z = 0 to 10 and from 14 to 20 on a straight spline, the samples from 10.25
    // to 13.75 have nothing under them and must fall inside a flown span. Multiples of 0.25 are
    // exact in a float, so adding the step does not drift.
    for (float d = 0.0f; d <= track.Length(); d += GAP_SAMPLE_STEP)
    {
        const TrackPoint at = track.At(d);
        if (track.GroundTopUnder(at.position, GROUND_HEIGHT_TOLERANCE))
            continue;
        bool inFlight = false;
        for (const Span& span : flown)
            inFlight = inFlight || (d >= span.from && d <= span.to);
        if (inFlight)
            continue;
        root.FieldError("ground", fmt::format("the spline has no ground under {} and no jump pad carries the "
                                              "runner over it: it would fall",
                                              PiecePoint(at.position)));
        return; // one report per gap would repeat itself every step
    }
}

void CheckPlayable(engine::AssetReader& root, const RunnerPiece& piece)
{
    CheckCount(root, "spline", piece.splinePoints.size(), MAX_POINTS);
    CheckCount(root, "ground", piece.ground.size(), MAX_THINGS);
    CheckCount(root, "jumpPads", piece.jumpPads.size(), MAX_THINGS);
    CheckCount(root, "movers", piece.movers.size(), MAX_THINGS);
    const RunnerTrack track(piece);
    for (std::size_t i = 0; i < piece.jumpPads.size(); ++i)
        CheckOnPath(root, track, fmt::format("jumpPads[{}].position", i), piece.jumpPads[i], "jump pad");
    if (piece.finish)
        CheckOnPath(root, track, "finish.position", *piece.finish, "finish");
    for (std::size_t i = 0; i < piece.movers.size(); ++i)
        CheckMover(root, track, fmt::format("movers[{}]", i), piece.movers[i]);
    CheckJumpsAndGaps(root, piece, track);
}

std::shared_ptr<RunnerPiece> Read(const engine::AssetFile& file, std::vector<std::string>& errors)
{
    // The list may already hold lines from other files; only growth past this mark counts against
    // this piece.
    const std::size_t before = errors.size();
    engine::AssetReader root(file, errors);
    if (!file.Ok())
        return nullptr;
    auto piece = std::make_shared<RunnerPiece>();
    piece->name = std::filesystem::path(file.name).stem().string();
    const nlohmann::json* node = file.root.get();

    ReadPieceSplineAndGround(root, node, piece->splinePoints, piece->ground,
                             "the runner needs ground to run on");
    root.OptionalArray("jumpPads",
                       [&](engine::AssetReader& entry)
                       {
                           glm::vec3 position(0.0f);
                           if (RequiredPieceVec3(entry, "position", position))
                               piece->jumpPads.push_back(position);
                           entry.RejectUnknownFields();
                       });
    // ReadMover needs the raw JSON of its entry for the path points, besides the reader, so the
    // array is looked up here. It stays null when the field is absent, and only the callback
    // dereferences it.
    const nlohmann::json* movers = nullptr;
    if (node->is_object())
        if (auto it = node->find("movers"); it != node->end())
            movers = &*it;
    // Moves on once per callback, so it matches the right entry only while OptionalArray visits
    // the entries in order and skips none.
    std::size_t moverIndex = 0;
    root.OptionalArray("movers", [&](engine::AssetReader& entry)
                       { ReadMover(entry, &(*movers)[moverIndex++], *piece); });
    root.OptionalObject("finish",
                        [&](engine::AssetReader& entry)
                        {
                            glm::vec3 position(0.0f);
                            if (RequiredPieceVec3(entry, "position", position))
                                piece->finish = position;
                            entry.RejectUnknownFields();
                        });
    root.RejectUnknownFields();
    if (errors.size() == before) // a piece read only in part would report its gaps again
        CheckPlayable(root, *piece);
    return piece;
}
} // namespace

std::shared_ptr<RunnerPiece> LoadRunnerPiece(const std::filesystem::path& path,
                                             std::vector<std::string>& errors)
{
    return Read(engine::LoadAssetFile(path), errors);
}

std::shared_ptr<RunnerPiece> ParseRunnerPiece(const std::string& fileName, std::string_view text,
                                              std::vector<std::string>& errors)
{
    return Read(engine::ParseAssetText(fileName, text), errors);
}

const char* RunnerHazardKindName(RunnerHazardKind kind)
{
    // Any kind other than Saw reads as Block, so a new kind needs its own case here and in
    // ReadMover.
    return kind == RunnerHazardKind::Saw ? "Saw" : "Block";
}

} // namespace game
