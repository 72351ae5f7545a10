/*
 * Defines the four whole-canvas screens and tells, in constant expressions too, which of them end
 * the game and what each is called.
 */
#pragma once
// The screen kinds of scenes built from whole canvases (see CanvasManager).
#include <string_view>

namespace Tarvix::Tech
{

enum class CanvasType
{
    StartScreen = 0,
    GameScene = 1,
    GameOverSuccessScreen = 2,
    GameOverFailScreen = 3,
};

// True for the two result screens; a new ending kind must be added here too, or it won't count as
// one.
constexpr bool IsGameOverCanvas(CanvasType type)
{
    return type == CanvasType::GameOverSuccessScreen || type == CanvasType::GameOverFailScreen;
}

constexpr std::string_view NameOf(CanvasType type)
{
    switch (type)
    {
    case CanvasType::StartScreen:
        return "StartScreen";
    case CanvasType::GameScene:
        return "GameScene";
    case CanvasType::GameOverSuccessScreen:
        return "GameOverSuccessScreen";
    case CanvasType::GameOverFailScreen:
        return "GameOverFailScreen";
    }
    // Reached only by a value outside the four enumerators, such as a cast integer.
    return "<unknown CanvasType>";
}

} // namespace Tarvix::Tech
