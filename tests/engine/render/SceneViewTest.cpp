/*
 * Checks how a world's state is gathered into one view for drawing: meshes, lines, particles,
 * camera, light, settings and the name of an image effect. Tests place objects, call
 * CollectSceneView and compare the resulting lists and their order, with opaque meshes first and
 * both translucent meshes and particles running from far to near. The fixture supplies the main
 * camera, without which no meshes are collected.
 */
#include "engine/render/SceneView.h"

#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
class SceneViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject* cameraObject = world.CreateObject("Camera");
        cameraObject->SetTag("MainCamera");
        // The camera looks along +z from here, so a larger z in these tests means farther away.
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>();
    }
    // Gives back the renderer so that a test can switch off or replace one thing on an otherwise
    // drawable object. All of them share the fixture's box mesh.
    MeshRenderer* AddRenderer(const std::string& name, const MaterialRef& material, glm::vec3 position = {})
    {
        SceneObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = box;
        renderer->sharedMaterial = material;
        return renderer;
    }
    World world;
    // Declared after the world because it is built from it.
    HeadlessRunner runner{world};
    MeshRef box = ShareMesh(MakeBox());
};

// Recolours a material in its Update, as a palette does on level load.
class Recolour : public Component
{
public:
    // Must be set before the first frame, since Update dereferences it without a check.
    MaterialRef material;
    glm::vec4 color{0.0f};
    void Update() override { material->SetColor(color); }
};

TEST_F(SceneViewTest, RecolouringASharedMaterialRecoloursEveryUserInThatFrame)
{
    const MaterialRef shared = MakeMaterial("Wall", glm::vec4(1, 1, 1, 1));
    AddRenderer("A", shared);
    AddRenderer("B", shared);
    AddRenderer("Other", MakeMaterial("Other", glm::vec4(0, 0, 1, 1)));
    auto* recolour = world.CreateObject("Palette")->AddComponent<Recolour>();
    recolour->material = shared;
    recolour->color = glm::vec4(1, 0, 0, 1);

    std::vector<glm::vec4> drawn;
    // Collecting inside the Render stage shows what that same frame would draw. Reading the view
    // after the run would not show whether the new colour arrived in time.
    world.AddStageHook(FrameStage::Render,
                       [&]
                       {
                           drawn.clear();
                           for (const MeshDraw& d : CollectSceneView(world).meshes)
                               drawn.push_back(d.color);
                       });
    runner.Run(1);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(drawn[1], glm::vec4(1, 0, 0, 1));
    // The third renderer has its own material and stays blue, so the change reached just the users
    // of the shared one.
    EXPECT_EQ(drawn[2], glm::vec4(0, 0, 1, 1));
}

TEST_F(SceneViewTest, OnlyDrawnRenderersAreCollected)
{
    const MaterialRef m = MakeMaterial("M");
    MeshRenderer* shown = AddRenderer("Shown", m);
    // Each object from here to the empty mesh misses one condition for being drawn. The one
    // without a material is still drawn, which makes two with the first.
    AddRenderer("Hidden", m)->visible = false;
    AddRenderer("Disabled", m)->SetEnabled(false);
    AddRenderer("Inactive", m)->GetSceneObject().SetActive(false);
    AddRenderer("NoMesh", m)->mesh = nullptr;
    AddRenderer("EmptyMesh", m)->mesh = ShareMesh(Mesh{});
    AddRenderer("NoMaterial", nullptr);

    const SceneView view = CollectSceneView(world);
    ASSERT_EQ(view.meshes.size(), 2u);
    EXPECT_EQ(view.meshes[0].renderer, shown);
    EXPECT_EQ(view.meshes[1].color, glm::vec4(1.0f)) << "no material draws white";
}

TEST_F(SceneViewTest, TranslucentMeshesComeLastFarthestFirst)
{
    // An alpha of 0.5 is what makes this material translucent; the stone keeps the opaque default.
    const MaterialRef glass = MakeMaterial("Glass", glm::vec4(1, 1, 1, 0.5f));
    const MaterialRef stone = MakeMaterial("Stone");
    MeshRenderer* nearGlass = AddRenderer("NearGlass", glass, {0, 0, 0});
    MeshRenderer* farGlass = AddRenderer("FarGlass", glass, {0, 0, 20});
    MeshRenderer* wall = AddRenderer("Wall", stone, {0, 0, 5});
    const SceneView view = CollectSceneView(world);
    ASSERT_EQ(view.meshes.size(), 3u);
    // Measured from the camera at z -10, the near glass is 10 away, the wall 15 and the far glass
    // 30. The wall leads because it is opaque, though it stands between the two, and the glass
    // follows from far to near so that blending builds up correctly.
    EXPECT_EQ(view.meshes[0].renderer, wall);
    EXPECT_EQ(view.meshes[1].renderer, farGlass);
    EXPECT_EQ(view.meshes[2].renderer, nearGlass);
}

TEST_F(SceneViewTest, CarriesTheCameraTheLightTheSettingsAndTheLines)
{
    RenderSettings::Of(world).fog = true;
    SceneObject* sun = world.CreateObject("Sun");
    // Aims the light straight down from the origin, so the direction in the view is the way the
    // light travels.
    sun->GetTransform().LookAt(glm::vec3(0, -1, 0));
    Light* light = sun->AddComponent<Light>();
    light->intensity = 0.5f;

    SceneObject* lineObject = world.CreateObject("Path");
    lineObject->GetTransform().SetPosition({1, 0, 0});
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPoints({{0, 0, 0}, {0, 1, 0}});
    auto* single = world.CreateObject("Dot")->AddComponent<LineRenderer>();
    single->AddPoint({0, 0, 0}); // one point is not a line

    const SceneView view = CollectSceneView(world);
    ASSERT_TRUE(view.hasCamera);
    EXPECT_EQ(view.cameraPosition, glm::vec3(0, 0, -10));
    EXPECT_TRUE(view.settings.fog);
    EXPECT_NEAR(view.lightDirection.y, -1.0f, 1e-5f);
    // The view's colour already includes the intensity: white times 0.5.
    EXPECT_EQ(view.lightColor, glm::vec3(0.5f));
    ASSERT_EQ(view.lines.size(), 1u);
    // The object stands at (1, 0, 0), so its local point (0, 1, 0) becomes (1, 1, 0).
    EXPECT_EQ(view.lines[0].points[1], glm::vec3(1, 1, 0)) << "local points are moved into world space";
}

TEST_F(SceneViewTest, CarriesLiveParticlesFarthestFirst)
{
    // Makes a system whose content is known exactly: no steady emission and one burst of 3 at time
    // 0. A start speed of zero keeps the particles at the object's position, so positions can be
    // compared without a tolerance.
    auto addBurst = [&](const std::string& name, glm::vec3 at)
    {
        SceneObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition(at);
        auto* system = object->AddComponent<ParticleSystem>();
        system->settings.emissionRate = 0.0f;
        system->settings.bursts = {ParticleBurst{0.0f, 3}};
        system->settings.startSpeed = 0.0f;
        system->settings.startSize = 0.5f;
        system->settings.startColor = glm::vec4(1, 0.5f, 0, 1);
        // Advances the system by hand, so the burst has fired without running a frame of the
        // world.
        system->Simulate(0.1f);
        return system;
    };
    addBurst("Near", {0, 0, 0});
    ParticleSystem* far = addBurst("Far", {0, 0, 30});
    // Disabled after the burst, so it does hold particles and is left out because of its state
    // alone.
    addBurst("Off", {0, 0, 5})->SetEnabled(false);

    const SceneView view = CollectSceneView(world);
    ASSERT_EQ(view.particles.size(), 6u) << "a disabled system draws nothing";
    // The order spans all systems: the far one was added second, yet its particles come first.
    EXPECT_EQ(view.particles.front().position, glm::vec3(0, 0, 30));
    EXPECT_EQ(view.particles.back().position, glm::vec3(0, 0, 0));
    EXPECT_EQ(view.particles.front().size, 0.5f);
    EXPECT_EQ(view.particles.front().color, glm::vec4(1, 0.5f, 0, 1));
    far->Clear();
    // Each call builds the view anew, so clearing the far system leaves the 3 particles of the
    // near one.
    EXPECT_EQ(CollectSceneView(world).particles.size(), 3u);
}

TEST(SceneView, WithoutAMainCameraNothingIsDrawn)
{
    World world;
    // A complete mesh is present, so the empty list below comes from the missing camera and not
    // from an empty world.
    world.CreateObject("Box")->AddComponent<MeshRenderer>()->mesh = ShareMesh(MakeBox());
    RenderSettings::Of(world).clearColor = glm::vec4(0, 1, 0, 1);
    const SceneView view = CollectSceneView(world);
    EXPECT_FALSE(view.hasCamera);
    EXPECT_TRUE(view.meshes.empty());
    EXPECT_EQ(view.settings.clearColor, glm::vec4(0, 1, 0, 1)) << "the clear colour is still known";
}
} // namespace

TEST_F(SceneViewTest, TheMainCamerasImageEffectIsNamedInTheView)
{
    EXPECT_EQ(CollectSceneView(world).imageEffect, "");
    Camera::Main(world)->imageEffect = MakeMaterial("Grayscale");
    // The view carries the effect material's name, not the material itself.
    EXPECT_EQ(CollectSceneView(world).imageEffect, "Grayscale");
}
