/*
 * Holds scene names as compile-time constants shared by including files.
 */
#pragma once
namespace game::SceneNames
{
inline constexpr const char* SPLASH = "SplashScene";
inline constexpr const char* GAME_SCENE = "GameScene";
} // namespace game::SceneNames
