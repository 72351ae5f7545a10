#pragma once
// The desktop backend: an SDL2 window with an OpenGL 3.3 core context (ES 3.0 with TARVIX_GLES)
// that calls World::Frame once per frame on the monotonic clock. The engine owns the frame: the
// backend feeds input before it, draws inside its Render stage, and presents after it.
//
// Fingers and keys go to the world's InputSystem (engine/input), installed if the game has not.
//
// One loop turn (Frame):
//   1. due script steps (ScriptPlayer.h): finger and key steps become window input
//   2. window events: input (ignored while a script plays: the script owns the finger), resize,
//      focus (minimised or unfocused -> SetApplicationFocus(false), back -> true), close
//      (-> SetApplicationFocus(false), then World::Quit, then the loop stops: see CloseLikeAPhone)
//   3. World::Frame(real seconds since the last turn); its Render stage draws the main camera's
//      view (meshes, lines, particles), then the UI's draw list, then the options' overlay,
//      scaled into the window with bars on the spare sides; text is drawn from the glyphs
//      baked nearest its size in the window (TrueTypeFont.h)
//   4. due script shot or quit (a quit closes as the window does), then present; stop if the
//      world quits
//   5. wait: vsync, and the world's TargetFrameRate when it is set (the display's rate otherwise)
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/DesktopOptions.h"
#include "engine/desktop/OverlayBatch.h"
#include "engine/desktop/ScriptPlayer.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine
{
class World;
class InputSystem;
} // namespace engine

namespace engine::desktop
{

class SceneRenderer;
class ParticleRenderer;
class OverlayRenderer;
class ImageEffectPass;
class TrueTypeFont;

class DesktopBackend
{
public:
    DesktopBackend(World& world, DesktopOptions options);
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Opens the window and its OpenGL context; fails when there is no video driver or context.
    Status OpenWindow();
    // After OpenWindow: compiles the renderers and loads the font; fails when a shader does not build.
    Status StartRenderers();
    // Runs until the world quits or the window closes. Returns a DESKTOP_EXIT_* code. In the
    // browser it hands the frame to the page and does not return.
    int Run(ScriptPlayer script);

    // The loop's parts: Frame is one turn (steps 1 to 4), false once the run is over; the desktop
    // loop and the browser's per-frame callback both call it.
    void BeginRun(ScriptPlayer script);
    bool Frame();
    int EndRun();

private:
    void ForwardPointer(const PointerEvent& e);
    void ForwardKey(const KeyEvent& e);
    void RefreshSizes();
    void PumpEvents(bool scripted);
    void UpdateFocus(bool scripted);
    void ApplyInputStep(const ScriptStep& step);
    bool TakeShot(const std::string& name);
    void Render();
    // The TrueType font for text, or a warning and the bitmap font.
    void LoadFont();
    void Pace(double frameStartSeconds);
    // Closing the window: the game first goes to the background (its save store writes itself
    // back there, as on a phone), then quits.
    void CloseLikeAPhone();
    double Now() const;

    World& m_World;
    DesktopOptions m_Options;
    DesktopInput m_Input;
    InputSystem& m_InputSystem;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_SdlStarted = false;
    bool m_Vsync = false;
    bool m_Uncapped = false;
    double m_FrameStep = 0.0; // > 0: the game time of every frame (TARVIX_FRAME_STEP)
    struct Stats
    {
        long frames = 0;
        double frameSeconds = 0.0;  // inside World::Frame, rendering included
        double renderSeconds = 0.0; // inside the render stage
    };
    Stats m_Stats;
    void ReportStats(double seconds) const;
    int m_DisplayRate = 60;
    std::unique_ptr<SceneRenderer> m_Scene;
    std::unique_ptr<ParticleRenderer> m_Particles;
    std::unique_ptr<OverlayRenderer> m_Overlay;
    std::unique_ptr<ImageEffectPass> m_ImageEffect;
    std::unique_ptr<TrueTypeFont> m_Font;
    OverlayBatch m_OverlayBatch;
    bool m_CloseRequested = false;
    bool m_Minimised = false;
    bool m_Unfocused = false;
    ScriptPlayer m_Script;
    int m_RenderHook = 0;
    struct Turn
    {
        double runStart = 0.0;
        double frameStart = 0.0;
        double last = 0.0;
        double gameTime = 0.0; // the sum of the frames' steps: a script's clock when steps are fixed
        bool first = true;
    };
    Turn m_Turn;
    std::vector<std::string> m_KeysToRelease; // scripted key presses are released a frame later
    bool m_ShotFailed = false;
};

} // namespace engine::desktop
