// Opens real windows: under Xvfb when DISPLAY is set (xvfb-run -a), otherwise through the
// window system's offscreen driver, which draws with OpenGL without any X server.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/desktop/RunDesktop.h"
#include "engine/desktop/WindowFit.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "support/TempDir.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

using namespace engine;
using namespace engine::desktop;

namespace
{
// A decoded screenshot, three bytes per pixel, rows from the top. A file that cannot be opened
// leaves the size at zero, so the tests assert the width before they read pixels.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // There is no range check, so x and y must lie inside the picture. In a picture 540 wide,
    // pixel (10, 10) starts at byte (10 * 540 + 10) * 3 = 16230.
    glm::ivec3 At(int x, int y) const
    {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return glm::ivec3(rgb[i], rgb[i + 1], rgb[i + 2]);
    }
};

Picture ReadPicture(const std::filesystem::path& path)
{
    Picture picture;
    int channels = 0;
    // The last argument forces three channels whatever the file holds; channels merely receives
    // the file's own count and is not used.
    unsigned char* data = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 3);
    if (data)
    {
        // The pixels are copied into the vector first, because the decoder's buffer has to be
        // released with its own free function.
        picture.rgb.assign(data, data + picture.width * picture.height * 3);
        stbi_image_free(data);
    }
    return picture;
}

// Runs a callback from Update each frame, with the frame number (from 1).
class EachFrame : public Component
{
public:
    // Must be set before the first frame, as Update calls it unchecked and an empty std::function
    // throws.
    std::function<void(int)> fn;
    void Update() override { fn(++m_Frame); }

private:
    int m_Frame = 0;
};

// Records the application notifications.
class AppEvents : public Component
{
public:
    // Borrowed, not owned: it must be set before the run starts and outlive it, since both
    // handlers write through it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnApplicationFocus(bool focus) override { log->push_back(focus ? "focus" : "unfocus"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

// Puts a window event on SDL's queue as if the window system had sent it. It is meant to be called
// from inside a running frame, when the loop's window is current and supplies the ID; with no
// current window the ID is 0. SDL copies the event, so the local one may go out of scope.
void PushWindowEvent(SDL_WindowEventID id)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    e.window.windowID = window ? SDL_GetWindowID(window) : 0;
    SDL_PushEvent(&e);
}

// Gives each test its own world, options and temporary folder. A test fills the world, adjusts the
// options and then calls Play or RunDesktop, which returns when the run ends; screenshots are read
// from the folder afterwards. The video driver has to be settled in SetUp, before any window is
// opened.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // Copied into a string because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (driver)
            m_SavedDriver = driver;
        // An explicit driver choice wins, and so does a display; offscreen is the choice when
        // neither is set.
        if (!std::getenv("DISPLAY") && !driver)
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // This is the game's own screen size. The window may differ from it, through windowWidth
        // and windowHeight in the options.
        SetScreenSize(540, 960);
        options.screenshotDir = dir.Path().string();
        options.title = "Tarvix window test";
    }

    // A red cube ahead of the camera on a blue background, lit only by white ambient light so the
    // colours arrive unshaded, and a green line above the cube.
    void BuildScene()
    {
        SceneObject* camera = world.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        // Ten units back along z, so everything placed at z 0 is 10 ahead of the camera.
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();

        SceneObject* cube = world.CreateObject("Cube");
        cube->GetTransform().SetLocalScale(glm::vec3(2.0f));
        // Turned by 30 degrees, the cube shows a face rather than an edge at the picture's centre,
        // at a depth of 10 - 1 / cos 30, about 8.85. The fog test depends on that depth.
        cube->GetTransform().SetEulerAngles({0, 30, 0});
        auto* renderer = cube->AddComponent<MeshRenderer>();
        renderer->mesh = ShareMesh(MakeBox());
        // The cube shares the fixture's material, so a test can recolour it through red while the
        // loop is running.
        renderer->sharedMaterial = red;

        auto* line = world.CreateObject("Line")->AddComponent<LineRenderer>();
        line->SetPoints({{-3, 3, 0}, {3, 3, 0}});
        line->width = 0.3f;
        line->color = glm::vec4(0, 1, 0, 1);

        RenderSettings& settings = RenderSettings::Of(world);
        settings.clearColor = glm::vec4(0, 0, 1, 1);
        settings.ambientLight = glm::vec4(1.0f);
    }

    // The environment belongs to the whole process, so a driver set here or inside a test would
    // otherwise carry over to later tests.
    void TearDown() override
    {
        if (m_SavedDriver)
            setenv("SDL_VIDEODRIVER", m_SavedDriver->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }

    // Writes the script into the temporary folder and runs the loop until the script's quit,
    // returning the exit code. All options must be set before the call. Lines given the same time
    // take effect in the order written.
    int Play(const std::string& script)
    {
        options.scriptPath = dir.WriteFile("play.txt", script).string();
        return RunDesktop(world, options);
    }

    tests::TempDir dir;
    World world;
    DesktopOptions options;
    MaterialRef red = MakeMaterial("Red", glm::vec4(1, 0, 0, 1));

private:
    // Empty means the variable was not set at all, which TearDown restores by unsetting it instead
    // of writing an empty value.
    std::optional<std::string> m_SavedDriver;
};

TEST_F(WindowTest, DrawsTheSceneFromTheMainCameraWithLinesAndOverlay)
{
    BuildScene();
    options.overlay = [](OverlayBatch& batch)
    {
        batch.AddRect({20, 860, 200, 60}, glm::vec4(1, 1, 1, 1));
        batch.AddText("OK", {20, 860, 200, 60}, 28, glm::vec4(0, 0, 0, 1));
    };
    ASSERT_EQ(Play("at 0.05 shot scene\nat 0.05 quit\n"), DESKTOP_EXIT_OK);
    const Picture shot = ReadPicture(dir / "scene.png");
    // With no window size given, the picture is as large as the screen, so the scene and overlay
    // coordinates below can be used as picture pixels directly.
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_EQ(shot.At(270, 480), glm::ivec3(255, 0, 0)) << "the cube at the centre";
    EXPECT_EQ(shot.At(10, 10), glm::ivec3(0, 0, 255)) << "the clear colour";
    // The line sits 250 pixels above the centre for 3 units, about 83 pixels a unit. Its width of
    // 0.3 is then some 25 pixels, so row 230 falls well inside it.
    EXPECT_EQ(shot.At(270, 230), glm::ivec3(0, 255, 0)) << "the line, 3 up at 10 ahead";
    EXPECT_EQ(shot.At(25, 865), glm::ivec3(255, 255, 255)) << "the overlay's rectangle";
    // The label: dark strokes in the middle of the rectangle, none near its ends.
    int labelPixels = 0, strayPixels = 0;
    // The rectangle's centre is x 120, and the middle band covers 91 to 149. The conditional
    // selects which counter is incremented. Blended grey edge pixels match neither, as pure black
    // alone is counted.
    for (int y = 860; y < 920; ++y)
        for (int x = 20; x < 220; ++x)
            if (shot.At(x, y) == glm::ivec3(0, 0, 0))
                ++(x > 90 && x < 150 ? labelPixels : strayPixels);
    EXPECT_GT(labelPixels, 100);
    EXPECT_EQ(strayPixels, 0);
}

TEST_F(WindowTest, RecolourFogAndAScaledWindowShowInThePicture)
{
    BuildScene();
    auto* palette = world.CreateObject("Palette")->AddComponent<EachFrame>();
    // The changes are made from inside the first frame, after the loop has started, so the picture
    // shows that material and fog settings are picked up while running.
    palette->fn = [&](int frame)
    {
        if (frame == 1)
        {
            red->SetColor(glm::vec4(1, 1, 0, 1));
            RenderSettings::Of(world).fog = true;
            RenderSettings::Of(world).fogColor = glm::vec4(1, 1, 1, 1);
            RenderSettings::Of(world).fogStartDistance = 8.0f;
            RenderSettings::Of(world).fogEndDistance = 10.0f;
        }
    };
    options.windowWidth = 1080; // twice as wide as the screen is at this height: bars on the sides
    options.windowHeight = 960;
    ASSERT_EQ(Play("at 0.1 shot fogged\nat 0.1 quit\n"), DESKTOP_EXIT_OK);
    const Picture shot = ReadPicture(dir / "fogged.png");
    ASSERT_EQ(shot.width, 1080);
    EXPECT_EQ(shot.At(5, 480), glm::ivec3(0, 0, 0)) << "a bar";
    // The screen's left edge is (1080 - 540) / 2 = 270, so this is five pixels inside it. The
    // background must stay pure blue although fog is on.
    EXPECT_EQ(shot.At(275, 10), glm::ivec3(0, 0, 255)) << "the screen starts at 270";
    // The cube's nearest edge is about 8.6 ahead: mostly fog, over yellow.
    const glm::ivec3 cube = shot.At(540, 480);
    // Yellow and white both have full red and green, so a mix of the two keeps them at 255 and
    // blue alone measures the fog.
    EXPECT_EQ(cube.r, 255);
    EXPECT_EQ(cube.g, 255);
    // On a straight ramp from 8 to 10, the face at about 8.85 is 0.42 fogged, which puts blue near
    // 108, just over the limit.
    EXPECT_GT(cube.b, 100) << "fog whitens the cube";
    EXPECT_LT(cube.b, 255);
}

TEST_F(WindowTest, ParticlesAndAButtonThatClicksAndShowsItsPress)
{
    BuildScene();
    // The cube would otherwise cover the centre, where the particle is looked for.
    world.FindObjectByName("Cube")->SetActive(false);
    auto* sparks = world.CreateObject("Sparks")->AddComponent<ParticleSystem>();
    // No steady emission, one burst of a single particle and no speed: exactly one particle that
    // stays where it was born, so one pixel can be tested.
    sparks->settings.emissionRate = 0.0f;
    sparks->settings.bursts = {ParticleBurst{0.0f, 1}};
    sparks->settings.startSpeed = 0.0f;
    sparks->settings.startSize = 2.0f;
    sparks->settings.startColor = glm::vec4(0, 1, 0, 1);

    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* play = world.CreateObject("Play", canvas);
    // The button covers x 120 to 420 and y 650 to 750, which puts the scripted tap at (270, 700)
    // in its centre.
    play->AddComponent<UIRect>()->Place(glm::vec2(0.0f), {120, 650}, {300, 100}, glm::vec2(0.0f));
    play->AddComponent<Image>()->color = glm::vec4(0.2f, 0.4f, 0.9f, 1.0f);
    int clicks = 0;
    play->AddComponent<Button>()->OnClick.Add([&] { ++clicks; });
    SceneObject* label = world.CreateObject("Label", play);
    label->AddComponent<UIRect>()->StretchToParent();
    auto* text = label->AddComponent<Text>();
    text->text = "PLAY";
    text->fontSize = 48.0f;
    text->color = glm::vec4(1.0f);

    // The finger stays down across the second shot, so that picture catches the pressed state; the
    // click is counted after the release.
    ASSERT_EQ(
        Play("at 0.1 shot idle\nat 0.1 down 270 700\nat 0.1 shot pressed\nat 0.1 up 270 700\nat 0.1 quit\n"),
        DESKTOP_EXIT_OK);
    EXPECT_EQ(clicks, 1) << "the scripted tap went through the input system to the button";
    // The test never installs an input system itself, so finding one shows that the run did.
    ASSERT_NE(Input::Find(world), nullptr);

    const Picture idle = ReadPicture(dir / "idle.png");
    const Picture pressed = ReadPicture(dir / "pressed.png");
    ASSERT_EQ(idle.width, 540);
    ASSERT_EQ(pressed.width, 540);
    EXPECT_EQ(idle.At(270, 480), glm::ivec3(0, 255, 0)) << "the particle at the centre";
    // The colour times 255: 0.2 gives 51, 0.4 gives 102, and 0.9 gives 229.5, rounded to 230. The
    // pixel is five in from the corner, clear of the label.
    EXPECT_EQ(idle.At(125, 655), glm::ivec3(51, 102, 230)) << "the button";
    const glm::ivec3 darker = pressed.At(125, 655);
    EXPECT_LT(darker.b, 230) << "a pressed button is darker";
    EXPECT_GT(darker.b, 150);
    // The label: white strokes in the button's middle, inside its edges.
    int strokes = 0;
    // The scan covers the whole button, and each white pixel must lie within 80 across and 20 down
    // of its centre at (270, 700). A label that is shifted or too large fails at the stray pixel.
    for (int y = 650; y < 750; ++y)
        for (int x = 120; x < 420; ++x)
            if (idle.At(x, y) == glm::ivec3(255, 255, 255))
            {
                ++strokes;
                EXPECT_TRUE(x > 190 && x < 350 && y > 680 && y < 720) << x << "," << y;
            }
    EXPECT_GT(strokes, 300);
}

TEST_F(WindowTest, ScriptedFingersArriveInScreenPixels)
{
    BuildScene();
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    options.onPointer = [&](const PointerEvent& e) { pointers.push_back(e); };
    options.onKey = [&](const KeyEvent& e) { keys.push_back(e); };
    options.windowWidth = 270; // half size: window pixels are two screen pixels
    options.windowHeight = 480;
    // Script coordinates are window pixels, so (10, 20) must arrive as (20, 40) in this half-size
    // window. The single key line yields two events, a press and a release.
    ASSERT_EQ(Play("at 0 down 10 20\nat 0 move 30 40\nat 0 up 30 40\nat 0 key Space\nat 0.05 quit\n"),
              DESKTOP_EXIT_OK);
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(pointers[0].screen, glm::vec2(20, 40));
    EXPECT_EQ(pointers[1].phase, PointerPhase::Move);
    EXPECT_EQ(pointers[1].screen, glm::vec2(60, 80));
    EXPECT_EQ(pointers[2].phase, PointerPhase::Up);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].name, "Space");
    EXPECT_TRUE(keys[0].pressed);
    EXPECT_FALSE(keys[1].pressed) << "a scripted key is released the next frame";
}

TEST_F(WindowTest, FocusAndClosingReachTheWorld)
{
    // Only the events pushed below: a shared X server hands focus between parallel test windows.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::vector<std::string> log;
    world.CreateObject("Listener")->AddComponent<AppEvents>()->log = &log;
    int frames = 0;
    auto* driver = world.CreateObject("Driver")->AddComponent<EachFrame>();
    // One event is pushed per frame from the second on, so that each has its own effect on the
    // log. Minimising and restoring count as losing and regaining focus, and closing adds both an
    // unfocus and a quit.
    driver->fn = [&](int frame)
    {
        frames = frame;
        if (frame == 2)
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (frame == 3)
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        if (frame == 4)
            PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        if (frame == 5)
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        if (frame == 6)
            PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    };
    // There is no script here, so the close event pushed in frame 6 is what ends the run.
    EXPECT_EQ(RunDesktop(world, options), DESKTOP_EXIT_OK);
    // Closing sends the game to the background first, as a phone does, then quits it.
    EXPECT_EQ(log, (std::vector<std::string>{"unfocus", "focus", "unfocus", "focus", "unfocus", "quit"}));
    EXPECT_EQ(frames, 6) << "no frame runs after the window is closed";
}

TEST_F(WindowTest, AWorldThatQuitsStopsTheLoop)
{
    std::vector<std::string> log;
    world.CreateObject("Listener")->AddComponent<AppEvents>()->log = &log;
    int frames = 0;
    auto* driver = world.CreateObject("Driver")->AddComponent<EachFrame>();
    driver->fn = [&](int frame)
    {
        frames = frame;
        if (frame == 3)
            world.Quit();
    };
    EXPECT_EQ(RunDesktop(world, options), DESKTOP_EXIT_OK);
    EXPECT_EQ(frames, 3);
    // The count and the last entry are checked rather than the whole log, because a real window
    // system may add focus changes of its own.
    EXPECT_EQ(std::count(log.begin(), log.end(), "quit"), 1);
    EXPECT_EQ(log.back(), "quit");
}

TEST_F(WindowTest, AShotThatCannotBeWrittenFailsTheRun)
{
    BuildScene();
    // The screenshot folder is really a regular file, so no picture can be created inside it. The
    // script still goes to the real temporary folder.
    options.screenshotDir = dir.WriteFile("not-a-folder", "x").string();
    EXPECT_EQ(Play("at 0 shot blocked\nat 0 quit\n"), DESKTOP_EXIT_FAILED);
}

// Labels over the scene at a few window sizes: light letters with a dark outline, all of it inside
// the label's rectangle, drawn from the TrueType font or, when it is missing, the bitmap font.
struct TextWindowCase
{
    int windowWidth, windowHeight;
    bool fontMissing;
};

// WindowTest already derives from the gtest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class WindowTextTest : public WindowTest, public ::testing::WithParamInterface<TextWindowCase>
{
};

TEST_P(WindowTextTest, LabelsAreOutlinedAndStayInsideTheirRectangles)
{
    const TextWindowCase c = GetParam();
    // The scene holds nothing but a blue background and the labels, so any other colour inside the
    // screen must be label ink.
    RenderSettings::Of(world).clearColor = glm::vec4(0, 0, 1, 1);
    SceneObject* camera = world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    struct Label
    {
        const char* text;
        glm::vec2 position, size;
        float fontSize;
    };
    const Label labels[] = {
        {"TARVIX", {40, 100}, {460, 120}, 88},
        {"Touch the hero, draw through the enemies", {150, 400}, {240, 110}, 32}, // has to wrap
        {"1,234", {380, 40}, {120, 40}, 40},                                      // has to shrink
    };
    for (const Label& l : labels)
    {
        SceneObject* object = world.CreateObject(l.text, canvas);
        object->AddComponent<UIRect>()->Place(glm::vec2(0.0f), l.position, l.size, glm::vec2(0.0f));
        auto* text = object->AddComponent<Text>();
        text->text = l.text;
        text->fontSize = l.fontSize;
        text->color = glm::vec4(1.0f);
    }
    options.windowWidth = c.windowWidth;
    options.windowHeight = c.windowHeight;
    if (c.fontMissing)
        options.fontPath = (dir.Path() / "no-such-font.ttf").string();
    // Must exist before Play, because the font warnings are raised during the run.
    LogCapture log;
    ASSERT_EQ(Play("at 0.05 shot text\nat 0.05 quit\n"), DESKTOP_EXIT_OK);
    // A missing font must be reported once with its file name and the fallback named once; the
    // other cases must log neither.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no-such-font.ttf"), c.fontMissing ? 1 : 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "bitmap font"), c.fontMissing ? 1 : 0);

    const Picture shot = ReadPicture(dir / "text.png");
    ASSERT_EQ(shot.width, c.windowWidth);
    // Repeats the fit used for the window so that picture pixels can be mapped back to screen
    // units. An 810 by 1000 window has a scale of about 1.04 and bars of about 124 pixels at the
    // sides.
    const PixelRect fit = FitScreen(c.windowWidth, c.windowHeight, 540, 960);
    const float scale = static_cast<float>(fit.width) / 540.0f;
    // Finds the label whose rectangle holds a picture pixel, or null. The margin is one window
    // pixel expressed in screen units, so it is 2 units wide at half size.
    const auto labelAt = [&](int x, int y) -> const Label*
    {
        const float sx = static_cast<float>(x - fit.x) / scale, sy = static_cast<float>(y - fit.y) / scale;
        const float margin = 1.0f / scale; // a pixel's edge blended across a rectangle's border
        for (const Label& l : labels)
            if (sx >= l.position.x - margin && sx < l.position.x + l.size.x + margin &&
                sy >= l.position.y - margin && sy < l.position.y + l.size.y + margin)
                return &l;
        return nullptr;
    };
    std::vector<int> letters(3, 0), outline(3, 0);
    int stray = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
        {
            const glm::ivec3 p = shot.At(x, y);
            // Black is ignored in the bars but not inside the screen, where it would be part of an
            // outline.
            const bool bar = x < fit.x || x >= fit.x + fit.width || y < fit.y || y >= fit.y + fit.height;
            if (p == glm::ivec3(0, 0, 255) || (bar && p == glm::ivec3(0)))
                continue;
            const Label* l = labelAt(x, y);
            if (!l)
            {
                ++stray;
                continue;
            }
            // labelAt returns a pointer into labels, so the difference is the label's index.
            const auto i = static_cast<std::size_t>(l - labels);
            // Near-white counts as letter and near-black as outline, with more blue allowed in the
            // outline because it borders on the blue background. Blended shades in between count
            // for neither.
            if (p.r > 245 && p.g > 245 && p.b > 245)
                ++letters[i];
            else if (p.r < 40 && p.g < 40 && p.b < 80)
                ++outline[i];
        }
    EXPECT_EQ(stray, 0) << "ink outside every label's rectangle";
    for (std::size_t i = 0; i < 3; ++i)
    {
        // Ink area grows with the square of the scale: 40 pixels are needed at full size, but 10
        // in the half-size window.
        EXPECT_GT(letters[i], 40 * scale * scale) << labels[i].text;
        EXPECT_GT(outline[i], 40 * scale * scale) << labels[i].text;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTextTest,
                         ::testing::Values(TextWindowCase{540, 960, false}, TextWindowCase{270, 480, false},
                                           TextWindowCase{810, 1000, false}, TextWindowCase{540, 960, true}),
                         [](const ::testing::TestParamInfo<TextWindowCase>& info)
                         {
                             // Two cases share the size 540 by 960, and gtest requires unique
                             // names, so the suffix tells them apart.
                             return std::to_string(info.param.windowWidth) + "x" +
                                    std::to_string(info.param.windowHeight) +
                                    (info.param.fontMissing ? "WithoutTheFont" : "");
                         });
} // namespace
