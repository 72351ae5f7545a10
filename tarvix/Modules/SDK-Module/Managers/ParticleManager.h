#pragma once
// Plays particle effects of a named kind at a point, now or after a delay in scaled game time, each
// in a fresh copy of the kind's template. The manager never removes copies: templates carry
// DestroyParticleAfter for that.
//
// A kind without a configuration is an authoring error: logged, nothing played or spawned.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Modules/SDK-Module/Managers/ParticleTemplate.h"
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <optional>
#include <vector>

namespace engine
{
class ParticleSystem;
}

namespace Tarvix::Tech
{

class ParticleManager : public engine::Component, public ITarvixManager
{
public:
    struct Config
    {
        Bindings::Particles particle = Bindings::Particles::BulletParticle;
        ParticleTemplate particleSystem;
        glm::vec3 positionOffset{0.0f}; // added to every requested position
    };

    // Editor-set (or from a particle set asset, ParticleSetAsset.h).
    std::vector<Config> particlesConfiguration;

    // Builds the lookup in list order; a kind listed twice keeps its first entry, with an error.
    void Init() override;

    // A root copy at world position `position` + offset, playing. Without `rotation` or `localScale`
    // the copy keeps the template's own.
    void PlayParticle(Bindings::Particles particle, const glm::vec3& position,
                      std::optional<glm::quat> rotation = std::nullopt,
                      std::optional<glm::vec3> localScale = std::nullopt);
    // A copy under `parent` at local position `position` + offset (and the given local rotation and
    // scale), not started by the manager. Null when the kind has no configuration.
    engine::ParticleSystem* SpawnParticle(Bindings::Particles particle, engine::SceneObject* parent,
                                          const glm::vec3& position,
                                          std::optional<glm::quat> rotation = std::nullopt,
                                          std::optional<glm::vec3> localScale = std::nullopt);
    // PlayParticle without rotation and scale after `timeOffset` seconds of scaled game time. Pending
    // plays are independent and are dropped when this manager's object is deactivated.
    void PlayParticleAfter(Bindings::Particles particle, const glm::vec3& position, float timeOffset);

    bool HasParticle(Bindings::Particles particle) const { return m_Particles.count(particle) > 0; }

private:
    const Config* Find(Bindings::Particles particle, const char* operation) const;
    // The copy's particle system; null (and the copy removed) when the template made none.
    engine::ParticleSystem* MakeCopy(const Config& config, engine::SceneObject* parent,
                                     const char* operation);
    engine::Routine PlayAfter(Bindings::Particles particle, glm::vec3 position, float timeOffset);

    std::map<Bindings::Particles, Config> m_Particles;
};

} // namespace Tarvix::Tech
