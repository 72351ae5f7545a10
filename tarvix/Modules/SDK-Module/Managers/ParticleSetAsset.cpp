/*
 * Turns the JSON of a particle set into checked entries, and those entries into ParticleManager
 * configurations. Loading from disk and from text both end in Read, which walks the array and
 * hands each entry down to ReadTemplate and then ReadSettings. Each level reads over the defaults
 * already in its target struct, so an absent field leaves its default standing. Range checks only
 * report: an out-of-range value stays in the entry, and Ok() is what tells a caller that something
 * was wrong. Configs then makes one template per kept entry.
 */
#include "Modules/SDK-Module/Managers/ParticleSetAsset.h"

#include "Modules/SDK-Module/Managers/AssetVectors.h"
#include "engine/core/DataAsset.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <map>

namespace Tarvix::Tech
{
namespace
{

// Reports a value under the limit but does not clamp it, so the caller's field keeps what was
// read. The limit itself passes: with a minimum of 0, 0 is accepted and -0.5 is reported.
void AtLeast(engine::AssetReader& reader, std::string_view field, double value, double minimum)
{
    if (value < minimum)
        reader.FieldError(field, fmt::format("{} is below the minimum of {}", value, minimum));
}

// Above these an effect costs more than a frame can give (particles alive at once) or never ends
// in a level's time; the game's own effects stay far below them.
constexpr int MAX_PARTICLES = 10000;
constexpr double MAX_EMISSION_RATE = 10000.0; // per second
constexpr double MAX_SECONDS = 600.0;         // durations, lifetimes and delays
constexpr double MAX_MAGNITUDE = 1000.0;      // speeds, sizes and gravity multipliers

// A template, so a float is shown as the author wrote it, not widened.
template <class T>
void AtMost(engine::AssetReader& reader, std::string_view field, T value, double maximum)
{
    // The limit is inclusive: a duration of 600 passes and 600.5 is reported. Only the comparison
    // uses double; the message formats the value in its own type.
    if (static_cast<double>(value) > maximum)
        reader.FieldError(field, fmt::format("{} is above the maximum of {}", value, maximum));
}

// Reads every field first, then rejects unknown ones, then checks ranges on the resulting struct.
// The checks therefore also cover defaults that the file left alone, and one pass can report
// several mistakes.
void ReadSettings(engine::AssetReader& reader, engine::ParticleSettings& s)
{
    reader.Optional("duration", s.duration);
    reader.Optional("looping", s.looping);
    reader.Optional("playOnAwake", s.playOnAwake);
    reader.Optional("useUnscaledTime", s.useUnscaledTime);
    reader.Optional("emissionRate", s.emissionRate);
    // A list in the file replaces the default bursts instead of adding to them. Clearing depends
    // on the field being present, so an empty array means no bursts while leaving the field out
    // keeps the defaults.
    if (reader.Has("bursts"))
        s.bursts.clear();
    reader.OptionalArray("bursts",
                         [&](engine::AssetReader& burst)
                         {
                             // A new burst for each element, so a missing time or count falls back
                             // to the ParticleBurst default and not to the previous element's
                             // value.
                             engine::ParticleBurst b;
                             burst.Optional("time", b.time);
                             burst.Optional("count", b.count);
                             burst.RejectUnknownFields();
                             AtLeast(burst, "time", b.time, 0.0);
                             AtLeast(burst, "count", b.count, 0);
                             AtMost(burst, "time", b.time, MAX_SECONDS);
                             AtMost(burst, "count", b.count, MAX_PARTICLES);
                             // Added even when a check above reported it; the error, not a missing
                             // burst, marks the set as faulty.
                             s.bursts.push_back(b);
                         });
    reader.Optional("maxParticles", s.maxParticles);
    reader.Optional("startLifetime", s.startLifetime);
    reader.Optional("startSpeed", s.startSpeed);
    reader.Optional("startSize", s.startSize);
    OptionalVec4(reader, "startColor", s.startColor);
    // Read through a local so that s.endSize is assigned only when the file gives a value; the 0
    // here never reaches the settings by itself.
    float endSize = 0.0f;
    if (reader.Optional("endSize", endSize))
        s.endSize = endSize;
    glm::vec4 endColor{1.0f};
    if (OptionalVec4(reader, "endColor", endColor))
        s.endColor = endColor;
    reader.Optional("gravityModifier", s.gravityModifier);
    reader.Optional("coneAngle", s.coneAngle);
    // Read as a signed number so that a negative seed can be recognised. A seed of -5 is reported
    // and stored as 0; cast directly to unsigned it would wrap to 18446744073709551611.
    std::int64_t seed = static_cast<std::int64_t>(s.randomSeed);
    if (reader.Optional("randomSeed", seed))
    {
        AtLeast(reader, "randomSeed", static_cast<double>(seed), 0);
        s.randomSeed = static_cast<std::uint64_t>(seed < 0 ? 0 : seed);
    }
    reader.RejectUnknownFields();
    AtLeast(reader, "duration", s.duration, 0.0);
    AtLeast(reader, "emissionRate", s.emissionRate, 0.0);
    AtLeast(reader, "maxParticles", s.maxParticles, 0);
    AtLeast(reader, "startLifetime", s.startLifetime, 0.0);
    AtLeast(reader, "startSize", s.startSize, 0.0);
    AtLeast(reader, "coneAngle", s.coneAngle, 0.0);
    AtMost(reader, "duration", s.duration, MAX_SECONDS);
    AtMost(reader, "emissionRate", s.emissionRate, MAX_EMISSION_RATE);
    AtMost(reader, "maxParticles", s.maxParticles, MAX_PARTICLES);
    AtMost(reader, "startLifetime", s.startLifetime, MAX_SECONDS);
    // Only the magnitude is limited, so negative speeds are allowed: -20 passes, while -1500 is
    // compared and reported as 1500. gravityModifier below works the same way.
    AtMost(reader, "startSpeed", std::fabs(s.startSpeed), MAX_MAGNITUDE);
    AtMost(reader, "startSize", s.startSize, MAX_MAGNITUDE);
    AtMost(reader, "gravityModifier", std::fabs(s.gravityModifier), MAX_MAGNITUDE);
    AtMost(reader, "coneAngle", s.coneAngle, 180.0);
}

void ReadTemplate(engine::AssetReader& reader, ParticleTemplateData& t)
{
    reader.Optional("name", t.name);
    OptionalVec3(reader, "rotation", t.rotation);
    OptionalVec3(reader, "scale", t.scale);
    reader.OptionalObject("settings",
                          [&](engine::AssetReader& settings) { ReadSettings(settings, t.settings); });
    reader.OptionalObject("DestroyParticleAfter",
                          [&](engine::AssetReader& destroy)
                          {
                              destroy.Optional("DestroyParent", t.DestroyParent);
                              destroy.Optional("DestroyDelay", t.DestroyDelay);
                              // Each nested object has its own reader and makes this check itself,
                              // in addition to the one for the template's own fields at the end.
                              destroy.RejectUnknownFields();
                              AtLeast(destroy, "DestroyDelay", t.DestroyDelay, 0.0);
                              AtMost(destroy, "DestroyDelay", t.DestroyDelay, MAX_SECONDS);
                          });
    reader.RejectUnknownFields();
}

ParticleSetLoad Read(const engine::AssetFile& file)
{
    ParticleSetLoad result;
    engine::AssetReader root(file, result.errors);
    // An unusable file returns with loaded still false, so Ok() is false whatever the error list
    // holds.
    if (!file.Ok())
        return result;
    result.loaded = true;
    // Remembers the array position where each kind first appeared, so that a repeat can point back
    // to it.
    std::map<Bindings::Particles, int> firstIndex;
    int index = 0;
    root.Array(
        "particlesConfiguration",
        [&](engine::AssetReader& entry)
        {
            // Counted before any early return, so the index stays equal to the position in the
            // file: after an unknown kind at 0 the next entry is still 1.
            const int at = index++;
            ParticleSetEntry read;
            std::string kindName;
            const bool named = entry.Required("particle", kindName);
            OptionalVec3(entry, "positionOffset", read.positionOffset);
            // The kind's name becomes the default object name, replacing "Particle". It must be
            // set before particleSystem is read, so that an explicit "name" there can override it.
            read.particleSystem.name = kindName.empty() ? read.particleSystem.name : kindName;
            entry.OptionalObject("particleSystem",
                                 [&](engine::AssetReader& t) { ReadTemplate(t, read.particleSystem); });
            entry.RejectUnknownFields();
            // Leaving waits until here so that mistakes in the rest of an entry without a kind are
            // reported in the same pass.
            if (!named)
                return;
            const auto kind = BindingFromName<Bindings::Particles>(kindName);
            if (!kind)
            {
                entry.FieldError("particle", fmt::format("unknown particle kind \"{}\"; known: {}", kindName,
                                                         fmt::join(Bindings::ParticlesNames, ", ")));
                return;
            }
            // emplace does not overwrite an existing key. For a kind listed at 0 and 3,
            // first->second is still 0 when entry 3 is reported and dropped.
            const auto [first, isNew] = firstIndex.emplace(*kind, at);
            if (!isNew)
            {
                entry.FieldError("particle",
                                 fmt::format("\"{}\" is listed again (first at particlesConfiguration[{}]); "
                                             "the manager keeps the first",
                                             kindName, first->second));
                return;
            }
            read.particle = *kind;
            result.entries.push_back(std::move(read));
        });
    root.RejectUnknownFields();
    return result;
}

} // namespace

// Each template receives its own copy of the entry's data, so it does not depend on this load
// staying alive. Errors are not consulted here: an entry with a reported range mistake becomes a
// configuration too.
std::vector<ParticleManager::Config> ParticleSetLoad::Configs() const
{
    std::vector<ParticleManager::Config> configs;
    configs.reserve(entries.size());
    for (const ParticleSetEntry& entry : entries)
        configs.push_back(ParticleManager::Config{entry.particle, MakeParticleTemplate(entry.particleSystem),
                                                  entry.positionOffset});
    return configs;
}

ParticleSetLoad LoadParticleSet(const std::filesystem::path& path)
{
    return Read(engine::LoadAssetFile(path));
}

ParticleSetLoad ParseParticleSet(std::string assetName, std::string_view text)
{
    return Read(engine::ParseAssetText(std::move(assetName), text));
}

} // namespace Tarvix::Tech
