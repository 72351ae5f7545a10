#pragma once
// A particle set as a data asset (game/assets/particles/ParticleSet.json): the ParticleManager's
// configurations, each with the template its copies are made from.
//
//     {
//       "particlesConfiguration": [
//         {
//           "particle": "Confetti",
//           "positionOffset": [0, 1, 0],
//           "particleSystem": {
//             "name": "Confetti",
//             "rotation": [-90, 0, 0], "scale": [1, 1, 1],
//             "settings": { "duration": 1.5, "looping": false, "emissionRate": 0,
//                           "bursts": [ { "time": 0, "count": 60 } ], "startColor": [1, 0.8, 0.2, 1] },
//             "DestroyParticleAfter": { "DestroyParent": false, "DestroyDelay": 0 }
//           }
//         }
//       ]
//     }
//
// Every field but "particle" is optional and keeps its default (ParticleTemplate.h, ParticleSettings.h).
// Mistakes are reported naming file, field and value: an unknown kind, a kind listed twice, numbers
// out of range, misspelt fields.
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/ParticleTemplate.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvix::Tech
{

struct ParticleSetEntry
{
    Bindings::Particles particle = Bindings::Particles::BulletParticle;
    glm::vec3 positionOffset{0.0f};
    ParticleTemplateData particleSystem;
};

struct ParticleSetLoad
{
    // Every entry that names a known kind, in file order.
    std::vector<ParticleSetEntry> entries;
    std::vector<std::string> errors;
    bool loaded = false; // the file was read and parsed

    bool Ok() const { return loaded && errors.empty(); }
    // The manager's configurations, one template per entry.
    std::vector<ParticleManager::Config> Configs() const;
};

ParticleSetLoad LoadParticleSet(const std::filesystem::path& path);
// The same from text in memory; `assetName` is what messages call the file.
ParticleSetLoad ParseParticleSet(std::string assetName, std::string_view text);

} // namespace Tarvix::Tech
