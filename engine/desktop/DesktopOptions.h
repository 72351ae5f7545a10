#pragma once
// How the desktop backend is started, and the exit codes of RunDesktop.
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/OverlayBatch.h"

#include <functional>
#include <string>

namespace engine::desktop
{

constexpr int DESKTOP_EXIT_OK = 0;
constexpr int DESKTOP_EXIT_FAILED = 1;     // rendering could not start, or a scripted shot was not written
constexpr int DESKTOP_EXIT_NO_DISPLAY = 2; // no window system can give an OpenGL context: play headless
constexpr int DESKTOP_EXIT_BAD_SCRIPT = 3; // the play script was refused; nothing was opened

// Installed by the Debian package fonts-noto-core (scripts/setup).
constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

struct DesktopOptions
{
    // The window's first size in window pixels; it can be resized, and the logical screen
    // (ScreenSize.h, 540 x 960) is scaled into it.
    int windowWidth = 540;
    int windowHeight = 960;
    std::string title = "Tarvix";
    std::string scriptPath;    // a play script (PlayScript.h); "" plays by hand
    std::string screenshotDir; // where `shot NAME` writes NAME.png; "" is the working folder
    std::string soundDir;      // the sounds' WAV files (MixerAudioOutput.h); "" plays silent
    // The TrueType font text is drawn with; when it cannot be read, a warning says so and text
    // is drawn with the built-in bitmap font.
    std::string fontPath = DEFAULT_FONT_PATH;

    // Observers of the input the window delivers, in screen pixels (tools and tests).
    std::function<void(const PointerEvent&)> onPointer;
    std::function<void(const KeyEvent&)> onKey;
    // Drawn last in every frame, over the UI (a placeholder ad, a read-out).
    std::function<void(OverlayBatch&)> overlay;
};

} // namespace engine::desktop
