/*
 * Drives a World from an SDL window: input goes in, World::Frame runs the game, and the finished
 * image is swapped to the screen. OpenWindow must succeed before StartRenderers, which needs its
 * OpenGL context, and both come before Run. Each turn of Frame feeds script steps and window
 * events through m_Input, whose sink queues them in the input system, then runs the world. Drawing
 * happens inside World::Frame, through a Render stage hook that lives from BeginRun to EndRun.
 * Closing, whether asked for by the window, a signal or a script, ends in World::Quit, which makes
 * Frame return false.
 */
#include "engine/desktop/DesktopBackend.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/QuitSignal.h"
#include "engine/core/World.h"
#include "engine/desktop/GlHeaders.h"
#include "engine/desktop/ImageEffectPass.h"
#include "engine/desktop/OverlayRenderer.h"
#include "engine/desktop/ParticleRenderer.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/TrueTypeFont.h"
#include "engine/desktop/UIPainter.h"
#include "engine/desktop/WindowFit.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SceneView.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/UIDrawList.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

namespace engine::desktop
{
namespace
{
constexpr const char* TAG = "Desktop";
constexpr double MINIMISED_FRAME_SECONDS = 0.1; // a hidden window still runs, slowly
constexpr double SCRIPTED_FRAME_STEP = 1.0 / 60.0;

// Builds the event SDL would send for a left click at window position x, y. Fields not set here
// stay zero.
SDL_Event MouseButtonEvent(bool down, int x, int y)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Turns a key name into an SDL key event. SDL looks names up by its own spelling, and a name it
// doesn't know gives SDLK_UNKNOWN instead of an error.
SDL_Event KeyboardEvent(bool down, const std::string& name)
{
    // SDL key names can contain spaces, so an underscore stands for one: "Left_Shift" is looked up
    // as "Left Shift".
    std::string spaced = name;
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDL_GetKeyFromName(spaced.c_str());
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    return e;
}
} // namespace

// Both sink lambdas capture this, so the backend has to stay at one address for its whole life.
// The world is held by reference and has to outlive it.
DesktopBackend::DesktopBackend(World& world, DesktopOptions options)
    : m_World(world), m_Options(std::move(options)),
      m_Input(InputSink{[this](const PointerEvent& e) { ForwardPointer(e); },
                        [this](const KeyEvent& e) { ForwardKey(e); }}),
      m_InputSystem(Input::Install(world))
{
}

// Receives the pointer events that m_Input makes out of SDL events, real or scripted, so both
// kinds reach the game by the same route. The onPointer option is told after the event is queued,
// thus before the game has reacted to it.
void DesktopBackend::ForwardPointer(const PointerEvent& e)
{
    // Queued now, delivered in the Input stage of the coming frame.
    switch (e.phase)
    {
    case PointerPhase::Down:
        m_InputSystem.PushFingerDown(e.fingerId, e.screen.x, e.screen.y);
        break;
    case PointerPhase::Move:
        m_InputSystem.PushFingerMove(e.fingerId, e.screen.x, e.screen.y);
        break;
    case PointerPhase::Up:
        m_InputSystem.PushFingerUp(e.fingerId, e.screen.x, e.screen.y);
        break;
    // A hover has no finger down, so it moves the pointer without naming a finger.
    case PointerPhase::Hover:
        m_InputSystem.PushPointerMove(e.screen.x, e.screen.y);
        break;
    }
    if (m_Options.onPointer)
        m_Options.onPointer(e);
}

void DesktopBackend::ForwardKey(const KeyEvent& e)
{
    if (e.pressed)
        m_InputSystem.PushKeyDown(e.name);
    else
        m_InputSystem.PushKeyUp(e.name);
    if (m_Options.onKey)
        m_Options.onKey(e);
}

// Also runs after an OpenWindow that failed halfway, so each SDL step is undone only if it was
// done. The order is the reverse of creation: context, window, then SDL itself.
DesktopBackend::~DesktopBackend()
{
    // The renderers free their buffers while the context is still current.
    m_Scene.reset();
    m_Particles.reset();
    m_Overlay.reset();
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    if (m_SdlStarted)
        SDL_Quit();
}

// Returns at the first failure without cleaning up; whatever was already created stays in the
// members for the destructor to release.
Status DesktopBackend::OpenWindow()
{
    // Ours before the window system's: a signal then closes the game as the window's close button does.
    InstallQuitSignalHandlers();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Status::Failure(std::string("no video driver: ") + SDL_GetError());
    m_SdlStarted = true;
#ifdef TARVIX_GLES
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    // SDL reads the GL attributes when it creates the window and the context, so they all have to
    // be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const int width = std::max(1, m_Options.windowWidth);
    const int height = std::max(1, m_Options.windowHeight);
    // With high DPI allowed, the window's size and its drawable size in pixels can differ. Input
    // therefore works with SDL_GetWindowSize, and Render and TakeShot with SDL_GL_GetDrawableSize.
    m_Window =
        SDL_CreateWindow(m_Options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window)
        return Status::Failure(std::string("cannot open an OpenGL window: ") + SDL_GetError());
    // Creating the context also makes it current on this thread, which the glGetString calls below
    // and the renderers depend on.
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
        return Status::Failure(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
    // TARVIX_UNCAPPED=1 runs as fast as it can, for measuring: no vsync, no pacing.
    const char* uncapped = std::getenv("TARVIX_UNCAPPED");
    m_Uncapped = uncapped && std::string(uncapped) == "1";
    // TARVIX_FRAME_STEP=SECONDS advances the game by that much every frame, whatever the clock says,
    // so a test that counts frames sees the same game on a fast machine and a slow one. A scripted
    // run steps 1/60 s a frame unless told otherwise (0: the clock).
    if (const char* step = std::getenv("TARVIX_FRAME_STEP"))
        m_FrameStep = std::max(0.0, std::atof(step));
    else if (!m_Options.scriptPath.empty())
        m_FrameStep = SCRIPTED_FRAME_STEP;
#ifdef __EMSCRIPTEN__
    // The browser calls each frame at the display's refresh: that is the vsync.
    m_Vsync = true;
#else
    // True only if the driver accepted the swap interval (SDL returns 0 on success). Pace uses
    // this to choose its cap, so a refused vsync falls back to pacing by the display's rate.
    m_Vsync = !m_Uncapped && SDL_GL_SetSwapInterval(1) == 0;
    if (m_Uncapped)
        SDL_GL_SetSwapInterval(0);
#endif
    // SDL_GetWindowDisplayIndex is negative on error, and the max then picks display 0. A refresh
    // rate of 0 means SDL doesn't know it, so m_DisplayRate keeps the value it had.
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(m_Window)), &mode) == 0 &&
        mode.refresh_rate > 0)
        m_DisplayRate = mode.refresh_rate;

    Log::Info(TAG, std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                       reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" +
                       SDL_GetCurrentVideoDriver() + ")");
    return Status::Success();
}

// Needs the context from OpenWindow. A renderer that fails to start fails the whole call, while a
// missing font does not, because LoadFont has a fallback. The font comes last since its atlas is
// uploaded through the started overlay renderer.
Status DesktopBackend::StartRenderers()
{
    m_Scene = std::make_unique<SceneRenderer>();
    m_Particles = std::make_unique<ParticleRenderer>();
    m_Overlay = std::make_unique<OverlayRenderer>();
    m_ImageEffect = std::make_unique<ImageEffectPass>();
    if (Status started = m_Scene->Init(); !started)
        return started;
    if (Status started = m_Particles->Init(); !started)
        return started;
    if (Status started = m_Overlay->Init(); !started)
        return started;
    if (Status started = m_ImageEffect->Init(); !started)
        return started;
    LoadFont();
    return Status::Success();
}

void DesktopBackend::LoadFont()
{
    Result<TrueTypeFont> font = TrueTypeFont::Load(m_Options.fontPath);
    // Loading and uploading share one Status: if the load failed, its error is carried over and no
    // upload is tried.
    Status uploaded = font ? m_Overlay->SetAtlas(font.Value().Atlas()) : font.As<void>();
    if (!uploaded)
    {
        Log::Warning(TAG, uploaded.Error() +
                              "; text is drawn with the built-in bitmap font (scripts/setup installs "
                              "fonts-noto-core)");
        return;
    }
    // The batch is given a raw pointer, so the font first moves to the heap, where its address
    // stays fixed while m_Font owns it. The local font is moved from here on, so the atlas below
    // is read from m_Font.
    m_Font = std::make_unique<TrueTypeFont>(std::move(font).Value());
    m_OverlayBatch.SetFont(m_Font.get());
    const FontAtlasImage& atlas = m_Font->Atlas();
    Log::Info(TAG, "text from " + m_Options.fontPath + ", baked at " +
                       std::to_string(TrueTypeFont::BAKED_SIZES.size()) + " sizes into a " +
                       std::to_string(atlas.width) + "x" + std::to_string(atlas.height) + " atlas");
}

// Seconds on a steady clock, which doesn't jump when the system time is changed. Only differences
// between two readings mean anything.
double DesktopBackend::Now() const
{
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

int DesktopBackend::Run(ScriptPlayer script)
{
    BeginRun(std::move(script));
#ifdef __EMSCRIPTEN__
    // The browser calls the frame once per display refresh; this call does not return (the
    // caller's objects stay alive) and the page ends the run.
    emscripten_set_main_loop_arg(
        [](void* self)
        {
            auto* backend = static_cast<DesktopBackend*>(self);
            if (!backend->Frame())
            {
                // Cancelled before EndRun, so the browser doesn't call another frame after the
                // render hook is gone.
                emscripten_cancel_main_loop();
                backend->EndRun();
            }
        },
        this, 0, true);
    return DESKTOP_EXIT_OK;
#else
    // Pace runs only after a frame that wants a successor, so quitting doesn't wait out the last
    // frame's time.
    while (Frame())
        Pace(m_Turn.frameStart);
    return EndRun();
#endif
}

void DesktopBackend::BeginRun(ScriptPlayer script)
{
    m_Script = std::move(script);
    // Rendering is timed separately because it runs inside World::Frame, so its time is also part
    // of m_Stats.frameSeconds; ReportStats subtracts it again.
    m_RenderHook = m_World.AddStageHook(FrameStage::Render,
                                        [this]
                                        {
                                            const double renderStart = Now();
                                            Render();
                                            m_Stats.renderSeconds += Now() - renderStart;
                                        });
    m_Turn = Turn{};
    m_Turn.runStart = Now();
}

// Plays one turn and returns false once the run should end. Sizes are refreshed first, because the
// script steps and events that follow are mapped with them.
bool DesktopBackend::Frame()
{
    const double frameStart = Now();
    m_Turn.frameStart = frameStart;
    RefreshSizes();

    // 1. Script steps that are due: finger and key steps now, a shot or quit after the frame.
    for (const std::string& key : m_KeysToRelease)
        m_Input.Handle(KeyboardEvent(false, key));
    // Cleared before the due steps are applied, since those add new names to the list. A scripted
    // key is thus pressed in one frame and released at the start of the next, so the game gets a
    // whole frame with it down.
    m_KeysToRelease.clear();
    // With fixed steps a script runs on game time: a slow or busy machine plays the same game, only
    // slower, instead of pressing before the moment the script was written for.
    const double scriptTime = m_FrameStep > 0.0 ? m_Turn.gameTime : frameStart - m_Turn.runStart;
    // Kept for the whole turn: the input steps are applied now, while shots and quits in the same
    // list wait until the frame has been drawn.
    const std::vector<ScriptStep> due = m_Script.TakeDue(scriptTime);
    for (const ScriptStep& step : due)
        ApplyInputStep(step);

    // 2. Window events.
    PumpEvents(!m_Script.Finished());
    // A close request ends the run before the world gets another frame, so this turn neither
    // updates nor draws.
    if (m_CloseRequested)
    {
        CloseLikeAPhone();
        return false;
    }

    // 3. The frame.
    const double dt = m_Turn.first ? 0.0 : m_FrameStep > 0.0 ? m_FrameStep : frameStart - m_Turn.last;
    m_Turn.first = false;
    m_Turn.last = frameStart;
    // Added after the script time was read, and the first frame's dt is 0. With a step of 1/60 s,
    // frames 1 and 2 both see script time 0 and frame 3 sees 1/60.
    m_Turn.gameTime += dt;
    const double work = Now();
    m_World.Frame(dt);
    m_Stats.frameSeconds += Now() - work;
    ++m_Stats.frames;

    // 4. A due shot or quit, then present.
    bool scriptQuit = false;
    // Shots are taken before the swap, because the back buffer's content is undefined afterwards.
    // A failed shot doesn't stop the run; it only changes the exit code in EndRun.
    for (const ScriptStep& step : due)
    {
        if (step.verb == ScriptVerb::Shot && !TakeShot(step.name))
            m_ShotFailed = true;
        scriptQuit = scriptQuit || step.verb == ScriptVerb::Quit;
    }
    SDL_GL_SwapWindow(m_Window);
    if (scriptQuit)
        CloseLikeAPhone();
    // Also false when the game itself called Quit during the frame.
    return !m_World.IsQuitting();
}

// Takes the hook out of the world, which can outlive this backend, as the hook captures this.
int DesktopBackend::EndRun()
{
    m_World.RemoveStageHook(m_RenderHook);
    ReportStats(Now() - m_Turn.runStart);
    return m_ShotFailed ? DESKTOP_EXIT_FAILED : DESKTOP_EXIT_OK;
}

// Plays a script step as a made-up SDL event through the same handler as real input. Positions are
// window coordinates, rounded to the nearest whole number: 10.6 becomes 11.
void DesktopBackend::ApplyInputStep(const ScriptStep& step)
{
    const int x = static_cast<int>(std::lround(step.x));
    const int y = static_cast<int>(std::lround(step.y));
    switch (step.verb)
    {
    case ScriptVerb::Down:
    case ScriptVerb::Up:
        m_Input.Handle(MouseButtonEvent(step.verb == ScriptVerb::Down, x, y));
        break;
    case ScriptVerb::Move:
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        // Marks the left button as held, as SDL does for a drag.
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
        m_Input.Handle(e);
        break;
    }
    case ScriptVerb::Key:
        m_Input.Handle(KeyboardEvent(true, step.name));
        m_KeysToRelease.push_back(step.name);
        break;
    case ScriptVerb::Shot:
    case ScriptVerb::Quit:
        break; // after the frame
    }
}

// Tells m_Input both the window's size and the game's screen size, the two spaces its positions
// lie between.
void DesktopBackend::RefreshSizes()
{
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    const ScreenSize screen = GetScreenSize();
    m_Input.SetSizes(windowWidth, windowHeight, screen.width, screen.height);
}

// Empties SDL's queue even while a script plays or after a close request. Window events are
// handled in both cases; only the remaining events are dropped during a script.
void DesktopBackend::PumpEvents(bool scripted)
{
    // A signal only leaves a mark that is polled here, so it closes the game at the same point in
    // the turn as the close button.
    if (PendingQuitSignal() != 0)
        m_CloseRequested = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        if (event.type == SDL_QUIT)
        {
            m_CloseRequested = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT)
        {
            switch (event.window.event)
            {
            case SDL_WINDOWEVENT_CLOSE:
                m_CloseRequested = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                m_Minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                m_Minimised = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                m_Unfocused = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                m_Unfocused = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                RefreshSizes(); // input that follows in this batch uses the new size
                break;
            default:
                break;
            }
            // Called after each window event, whatever its kind; it does nothing unless the
            // combined focus state has changed.
            UpdateFocus(scripted);
            continue;
        }
        // While a script plays, it alone moves the finger: a real pointer resting over the
        // window would otherwise slip moves into a scripted drag.
        if (!scripted)
            m_Input.Handle(event);
    }
}

void DesktopBackend::UpdateFocus(bool scripted)
{
    // Minimising and losing focus are tracked apart, so restoring a window that is still unfocused
    // doesn't give the game focus back.
    const bool focused = !m_Minimised && !m_Unfocused;
    if (focused == m_World.HasFocus())
        return;
    // The release of a held button would go to another window; a scripted finger is lifted by
    // its script.
    if (!focused && !scripted)
        m_Input.LiftAll();
    m_World.SetApplicationFocus(focused);
}

// Runs as the world's Render stage, after LateUpdate and before deferred destroys. The game's
// screen size is independent of the window's, so the image is fitted into the drawable and the
// rest stays black.
void DesktopBackend::Render()
{
    int drawableWidth = 1, drawableHeight = 1;
    SDL_GL_GetDrawableSize(m_Window, &drawableWidth, &drawableHeight);
    const ScreenSize screen = GetScreenSize();
    const PixelRect fit = FitScreen(drawableWidth, drawableHeight, screen.width, screen.height);

    // The bars first, then everything else inside the screen's rectangle only.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // For example, a drawable 1080 high with fit.y 100 and fit.height 800 gives 1080 - 100 - 800 =
    // 180 rows below the image.
    const int bottom = drawableHeight - fit.y - fit.height; // OpenGL counts rows from the bottom
    glViewport(fit.x, bottom, fit.width, fit.height);
    glScissor(fit.x, bottom, fit.width, fit.height);
    // glClear ignores the viewport but obeys the scissor, so this is what keeps a later clear from
    // reaching the bars.
    glEnable(GL_SCISSOR_TEST);

    const SceneView view = CollectSceneView(m_World);
    // Begin is tried only when the view names an effect. If it returns false, the scene is drawn
    // without the effect and End is skipped.
    const bool effect = !view.imageEffect.empty() && m_ImageEffect->Begin(fit.width, fit.height);
    m_Scene->Draw(view);
    m_Particles->Draw(view);
    if (effect)
    {
        // Set again so that End starts from the fitted rectangle, whatever state Begin and the two
        // draws left behind.
        glViewport(fit.x, bottom, fit.width, fit.height);
        glScissor(fit.x, bottom, fit.width, fit.height);
        glEnable(GL_SCISSOR_TEST);
        m_ImageEffect->End(view.imageEffect);
    }
    // The UI on top of the scene, then the backend's own extras on top of the UI.
    m_OverlayBatch.Clear();
    // Drawable pixels per unit of game screen: a 1080 wide screen shown 1620 pixels wide gives
    // 1.5. The max avoids a division by zero.
    m_OverlayBatch.SetPixelScale(static_cast<float>(fit.width) /
                                 static_cast<float>(std::max(1, screen.width)));
    PaintUI(CollectDrawList(m_World), m_OverlayBatch);
    if (m_Options.overlay)
        m_Options.overlay(m_OverlayBatch);
    m_Overlay->Draw(m_OverlayBatch, screen.width, screen.height);
    glDisable(GL_SCISSOR_TEST);
}

// Reads the frame just drawn, so it has to run after World::Frame and before the swap. Without a
// screenshot directory the file goes to the working directory.
bool DesktopBackend::TakeShot(const std::string& name)
{
    int drawableWidth = 1, drawableHeight = 1;
    SDL_GL_GetDrawableSize(m_Window, &drawableWidth, &drawableHeight);
    const std::filesystem::path dir = m_Options.screenshotDir.empty() ? "." : m_Options.screenshotDir;
    const std::string path = (dir / (name + ".png")).string();
    if (const Status written = WriteScreenshot(path, drawableWidth, drawableHeight); !written)
    {
        Log::Error(TAG, "shot \"" + name + "\" not written: " + written.Error());
        return false;
    }
    Log::Info(TAG, "wrote " + path);
    return true;
}

// The game is told of the lost focus before the quit, so code that reacts to losing focus runs
// first.
void DesktopBackend::CloseLikeAPhone()
{
    m_World.SetApplicationFocus(false);
    m_World.Quit();
}

void DesktopBackend::ReportStats(double seconds) const
{
    if (m_Stats.frames == 0 || seconds <= 0.0)
        return;
    // Turns total seconds into milliseconds per frame. With 600 frames, 3.0 s in World::Frame and
    // 1.2 s of that rendering, it reports 3.000 ms of logic and 2.000 ms of rendering.
    const double perFrame = 1000.0 / static_cast<double>(m_Stats.frames);
    char line[200];
    std::snprintf(
        line, sizeof line,
        "%ld frames in %.2f s: %.1f fps; per frame %.3f ms of game logic outside rendering, %.3f ms "
        "rendering",
        m_Stats.frames, seconds, static_cast<double>(m_Stats.frames) / seconds,
        (m_Stats.frameSeconds - m_Stats.renderSeconds) * perFrame, m_Stats.renderSeconds * perFrame);
    Log::Info(TAG, line);
}

// Sleeps for what is left of the frame's time, counted from the frame's start so that the work
// already done is included.
void DesktopBackend::Pace(double frameStart)
{
    if (m_Uncapped)
        return;
    const int target = m_World.TargetFrameRate();
    double frameSeconds = 0.0;
    // Being minimised wins over the game's own target rate. A target of 0 or below means the
    // display's rate; with vsync at 60 Hz the cap is 1/90 s, shorter than a refresh, so the sleep
    // doesn't make the loop miss one.
    if (m_Minimised)
        frameSeconds = MINIMISED_FRAME_SECONDS;
    else if (target > 0)
        frameSeconds = 1.0 / target;
    else
        // Vsync paces the loop; the cap only guards against a swap that does not wait.
        frameSeconds = 1.0 / (m_Vsync ? 1.5 * m_DisplayRate : m_DisplayRate);
    // At a target of 30, a frame that took 10 ms leaves about 23.3 ms, and SDL_Delay gets 23.
    // Waits of a millisecond or less are skipped, and a late frame gives a negative wait and no
    // sleep.
    const double wait = frameStart + frameSeconds - Now();
    if (wait > 0.001)
        SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

} // namespace engine::desktop
