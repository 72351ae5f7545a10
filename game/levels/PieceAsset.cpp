/*
 * Turns one piece file, from disk or from text, into a SlashPiece and appends a message to the
 * caller's error list for each problem found. Both entry points run the same Read, which takes the
 * path and ground first, then walls, the combat area, and last the objects and on-path items,
 * whose keys are checked against the catalogue facts. Reading goes on after a bad field, so one
 * pass can report several problems. The error list may already hold other files' messages, so Read
 * compares its size before and after instead of testing it for emptiness.
 */
#include "game/levels/PieceAsset.h"

#include "Modules/SDK-Module/Managers/AssetVectors.h"
#include "engine/core/DataAsset.h"
#include "game/levels/CatalogueFacts.h"
#include "game/levels/PieceFields.h"
#include "game/levels/PieceLimits.h"
#include "game/scenes/GameSceneCameras.h"
#include "game/templates/CatalogueKeys.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game
{
namespace
{
using Tarvix::Tech::GunEnemy;
using Tarvix::Tech::HCLevelObject;

// "rotationY" (degrees about the vertical) or "rotation" (Euler degrees); identity without either.
glm::quat ReadRotation(engine::AssetReader& entry)
{
    // Both fields are read before they are compared, so a file that gives both gets the one
    // message about the conflict. A rotationY of 180 becomes the Euler angles (0, 180, 0) and
    // takes the same conversion to radians as "rotation".
    float yaw = 0.0f;
    glm::vec3 euler(0.0f);
    const bool hasYaw = entry.Optional("rotationY", yaw);
    const bool hasEuler = Tarvix::Tech::OptionalVec3(entry, "rotation", euler);
    if (hasYaw && hasEuler)
    {
        entry.FieldError("rotation", "give either rotationY or rotation, not both");
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    if (hasYaw)
        euler = glm::vec3(0.0f, yaw, 0.0f);
    return glm::quat(glm::radians(euler));
}

// The unknown key is tested first because HandlerProblem returns an empty text for it, which would
// look like a good key.
void CheckKey(engine::AssetReader& entry, const std::string& key, const CatalogueFacts& catalogue)
{
    if (!catalogue.Has(key))
        entry.FieldError("key",
                         fmt::format("unknown catalogue key \"{}\"; known: {}", key, catalogue.KnownKeys()));
    else if (const std::string& problem = catalogue.HandlerProblem(key); !problem.empty())
        entry.FieldError("key", fmt::format("\"{}\": {}", key, problem));
}

// Reads one entry of "objects" in two steps: first the fields themselves, then whether they suit
// the key. The second step is skipped without a key, as each of its rules depends on it. `hasArea`
// must already be final when this runs.
void ReadObject(engine::AssetReader& entry, const CatalogueFacts& catalogue, SlashPiece& piece, bool hasArea)
{
    HCLevelObject::ObjectConfiguration config;
    const bool keyed = entry.Required("key", config.ObjectKey);
    Tarvix::Tech::OptionalVec3(entry, "positionOffset", config.PositionOffset);
    config.RotationOffset = ReadRotation(entry);
    std::string direction;
    const bool hasDirection = entry.Optional("shootDirection", direction);
    const bool hasAttack = entry.Optional("shouldAttackPlayer", config.ShouldAttackPlayer);
    // Comes after the last field is read, because a field not read by then counts as unknown.
    entry.RejectUnknownFields();
    // Stays false for a misspelled direction, so that such a value gets its own message and not a
    // second one about the key not shooting.
    bool knownDirection = false;
    if (hasDirection)
    {
        knownDirection = direction == "Forward" || direction == "Player";
        if (knownDirection)
            config.ShootDirection =
                direction == "Player" ? GunEnemy::ShootDirection::Player : GunEnemy::ShootDirection::Forward;
        else
            entry.FieldError(
                "shootDirection",
                fmt::format("unknown shoot direction \"{}\"; known: Forward, Player", direction));
    }
    if (keyed)
    {
        CheckKey(entry, config.ObjectKey, catalogue);
        if (knownDirection && !CatalogueKeys::IsGunEnemy(config.ObjectKey))
            entry.FieldError("shootDirection",
                             fmt::format("\"{}\" does not shoot; only \"{}\" takes a shoot direction",
                                         config.ObjectKey, CatalogueKeys::ENEMY_GUN));
        // Tests that the field was given, not its value: "shouldAttackPlayer": false is refused
        // too on a key that is not a melee enemy.
        if (hasAttack && !CatalogueKeys::IsMeleeEnemy(config.ObjectKey))
            entry.FieldError(
                "shouldAttackPlayer",
                fmt::format("\"{}\" is not a melee enemy; only \"{}\" and \"{}\" attack the player",
                            config.ObjectKey, CatalogueKeys::ENEMY_1, CatalogueKeys::ENEMY_DEFAULT));
        if (CatalogueKeys::NeedsCombatArea(config.ObjectKey) && !hasArea)
            entry.FieldError("key",
                             fmt::format("\"{}\" needs the piece's combatArea: {} join it when the "
                                         "level is built",
                                         config.ObjectKey,
                                         CatalogueKeys::IsEnemy(config.ObjectKey) ? "enemies" : "hints"));
    }
    // Appended even after a problem, so the later search for an enemy in the area still sees this
    // key; the recorded errors are what mark the piece as bad.
    piece.objects.push_back(std::move(config));
}

// Reads one entry of "onPath", placed by a fraction of the path instead of a position. Enemies are
// refused here, and the combat area's enemy check looks only at "objects".
void ReadOnPath(engine::AssetReader& entry, const CatalogueFacts& catalogue, SlashPiece& piece)
{
    HCLevelObject::OnPathObjects config;
    const bool keyed = entry.Required("key", config.ObjectKey);
    // The range is tested only when the number was read. Both ends are allowed: 0, 0.9 and 1 pass,
    // 1.2 is reported. Written as a negated "inside", the test would also refuse a NaN.
    if (entry.Required("positionOnSpline", config.PositionOnSpline) &&
        !(config.PositionOnSpline >= 0.0 && config.PositionOnSpline <= 1.0))
        entry.FieldError(
            "positionOnSpline",
            fmt::format("{} is outside 0..1 (a fraction of the piece's path)", config.PositionOnSpline));
    Tarvix::Tech::OptionalVec3(entry, "offset", config.PositionOffset);
    config.RotationOffset = ReadRotation(entry);
    entry.RejectUnknownFields();
    if (keyed)
    {
        CheckKey(entry, config.ObjectKey, catalogue);
        if (CatalogueKeys::IsEnemy(config.ObjectKey))
            entry.FieldError("key",
                             fmt::format("\"{}\" is an enemy: place it in \"objects\", where it joins the "
                                         "piece's combat area",
                                         config.ObjectKey));
    }
    piece.onPath.push_back(std::move(config));
}

std::shared_ptr<SlashPiece> Read(const engine::AssetFile& file, const CatalogueFacts& catalogue,
                                 std::vector<std::string>& errors)
{
    const std::size_t before = errors.size();
    engine::AssetReader root(file, errors);
    // The one case that returns null; past this point the caller gets a piece, however incomplete.
    if (!file.Ok())
        return nullptr;
    auto piece = std::make_shared<SlashPiece>();
    // Level lists name a piece by this stem: "Arena_Pair.json" becomes "Arena_Pair".
    piece->name = std::filesystem::path(file.name).stem().string();

    // The parsed root goes along with the reader because the spline's points are taken straight
    // from the JSON.
    ReadPieceSplineAndGround(root, file.root.get(), piece->splinePoints, piece->ground,
                             "a piece needs ground to stand and draw on");
    root.OptionalArray("walls",
                       [&](engine::AssetReader& entry)
                       {
                           PieceBox box;
                           // A box with a problem is left out of the piece; its message is already
                           // recorded.
                           if (ReadPieceBox(entry, box))
                               piece->walls.push_back(box);
                       });
    root.OptionalObject("combatArea",
                        [&](engine::AssetReader& entry)
                        {
                            PieceCombatArea area;
                            // Shared by both optional points, and copied only after a successful
                            // read, so a point that is not given leaves the area's field at its
                            // default.
                            glm::vec3 point(0.0f);
                            if (Tarvix::Tech::OptionalVec3(entry, "cameraTarget", point))
                                area.cameraTarget = point;
                            if (Tarvix::Tech::OptionalVec3(entry, "exitPoint", point))
                                area.exitPoint = point;
                            std::string camera;
                            if (entry.Optional("camera", camera))
                            {
                                const auto kind = CameraKindFromName(camera);
                                if (kind)
                                    area.camera = *kind;
                                else
                                    entry.FieldError("camera",
                                                     fmt::format("unknown camera \"{}\"; the gameplay "
                                                                 "scene has: {}",
                                                                 camera, GameSceneCameraNames()));
                            }
                            ReadPieceBox(entry, area.trigger); // last: it rejects the fields not read so far
                            // Stored even when its box had a problem, so that enemies in "objects"
                            // are not also reported as lacking an area.
                            piece->combatArea = area;
                        });
    // Must stay between the area and the objects: ReadObject needs the answer for each entry. The
    // order of these calls decides, not the order of the fields in the file.
    const bool hasArea = piece->combatArea.has_value();
    root.OptionalArray("objects",
                       [&](engine::AssetReader& entry) { ReadObject(entry, catalogue, *piece, hasArea); });
    root.OptionalArray("onPath", [&](engine::AssetReader& entry) { ReadOnPath(entry, catalogue, *piece); });
    root.RejectUnknownFields();

    if (errors.size() == before) // on a piece read only in part, these would report its gaps again
        CheckPiecePlayable(root, *piece);
    // An empty or absent "objects" list counts as having no enemy as well.
    if (hasArea && std::none_of(piece->objects.begin(), piece->objects.end(),
                                [](const auto& o) { return CatalogueKeys::IsEnemy(o.ObjectKey); }))
        root.FieldError("combatArea",
                        "has no enemy in \"objects\": an area without enemies never becomes clear "
                        "and the player would wait in it for ever");
    return piece;
}
} // namespace

std::shared_ptr<SlashPiece> LoadSlashPiece(const std::filesystem::path& path, const CatalogueFacts& catalogue,
                                           std::vector<std::string>& errors)
{
    return Read(engine::LoadAssetFile(path), catalogue, errors);
}

std::shared_ptr<SlashPiece> ParseSlashPiece(const std::string& fileName, std::string_view text,
                                            const CatalogueFacts& catalogue, std::vector<std::string>& errors)
{
    return Read(engine::ParseAssetText(fileName, text), catalogue, errors);
}

// Searches both lists, since a finish line can be placed by an offset or by a fraction of the
// path.
bool PlacesFinishLine(const SlashPiece& piece)
{
    const auto isFinish = [](const auto& o) { return o.ObjectKey == CatalogueKeys::FINISH_LINE; };
    return std::any_of(piece.objects.begin(), piece.objects.end(), isFinish) ||
           std::any_of(piece.onPath.begin(), piece.onPath.end(), isFinish);
}

} // namespace game
