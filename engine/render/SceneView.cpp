/*
 * Flattens a World into plain draw lists for one frame. Settings come first, then the main camera,
 * the light, meshes, lines and particles. The camera position is needed before the lists, because
 * translucent meshes and particles are sorted by their distance from it. Mesh entries keep a raw
 * pointer to their renderer, so a view must not be used after those renderers are gone.
 */
#include "engine/render/SceneView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine
{

SceneView CollectSceneView(World& world)
{
    SceneView view;
    // Filled before the camera check, so a view without a camera still has its clear colour.
    view.settings = RenderSettings::Of(world);
    const Camera* camera = Camera::Main(world);
    if (!camera)
        return view;
    view.hasCamera = true;
    if (camera->imageEffect)
        view.imageEffect = camera->imageEffect->Name();
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix();
    view.cameraPosition = camera->GetTransform().Position();

    // The first active light found wins and the rest are ignored; with none, this direction and
    // the default white remain.
    view.lightDirection = DEFAULT_LIGHT_DIRECTION;
    for (const Light* light : world.FindObjectsOfType<Light>())
        if (light->IsActiveAndEnabled())
        {
            view.lightDirection = glm::normalize(light->GetTransform().Forward());
            view.lightColor = glm::vec3(light->color) * light->intensity;
            break;
        }

    std::vector<MeshDraw> translucent;
    for (const MeshRenderer* renderer : world.FindObjectsAssignableTo<MeshRenderer>())
    {
        if (!renderer->IsDrawn())
            continue;
        MeshDraw draw;
        draw.renderer = renderer;
        draw.mesh = renderer->mesh;
        draw.model = renderer->GetTransform().LocalToWorldMatrix();
        draw.color = renderer->Color();
        if (renderer->sharedMaterial)
            draw.texture = renderer->sharedMaterial->MainTexture();
        (draw.color.a < 1.0f ? translucent : view.meshes).push_back(std::move(draw));
    }
    const glm::vec3 eye = view.cameraPosition;
    // Column 3 of the model matrix is its translation, so distance is taken to the mesh's origin,
    // not its nearest surface.
    auto distance = [&](const MeshDraw& d) { return glm::length(glm::vec3(d.model[3]) - eye); };
    // A stable sort keeps scene order among equal distances, so such meshes do not swap places
    // between frames.
    std::stable_sort(translucent.begin(), translucent.end(),
                     [&](const MeshDraw& a, const MeshDraw& b) { return distance(a) > distance(b); });
    view.meshes.insert(view.meshes.end(), translucent.begin(), translucent.end());

    for (const LineRenderer* line : world.FindObjectsAssignableTo<LineRenderer>())
        if (line->IsDrawn())
            view.lines.push_back(LineDraw{line->WorldPoints(), line->width, line->color});

    for (const ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>())
        if (system->IsActiveAndEnabled())
            for (const Particle& p : system->Particles())
                if (p.size > 0.0f && p.color.a > 0.0f)
                    view.particles.push_back(ParticleDraw{p.position, p.size, p.color});
    // Squared distance sorts the same way as distance and saves the square root.
    auto depth = [&](const ParticleDraw& p) { return glm::dot(p.position - eye, p.position - eye); };
    std::stable_sort(view.particles.begin(), view.particles.end(),
                     [&](const ParticleDraw& a, const ParticleDraw& b) { return depth(a) > depth(b); });
    return view;
}

} // namespace engine
