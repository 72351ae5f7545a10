#pragma once
// The camera kinds the gameplay scene has a virtual camera for: a combat area may switch to these.
#include "Scripts/_CodeGen/Bindings.h"

#include <optional>
#include <string>
#include <string_view>

namespace game
{

inline constexpr Tarvix::Tech::Bindings::Cameras GAME_SCENE_CAMERAS[] = {
    Tarvix::Tech::Bindings::Cameras::Default,
    Tarvix::Tech::Bindings::Cameras::TopCamera,
};

inline std::optional<Tarvix::Tech::Bindings::Cameras> CameraKindFromName(std::string_view name)
{
    for (auto kind : GAME_SCENE_CAMERAS)
        if (Tarvix::Tech::NameOf(kind) == name)
            return kind;
    return std::nullopt;
}

inline std::string GameSceneCameraNames()
{
    std::string names;
    for (auto kind : GAME_SCENE_CAMERAS)
        names += (names.empty() ? "" : ", ") + std::string(Tarvix::Tech::NameOf(kind));
    return names;
}

} // namespace game
