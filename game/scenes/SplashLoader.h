#pragma once
// The splash: shows the title for a moment, then goes on to the first gameplay scene.
#include "engine/core/Component.h"

namespace game
{

class SplashLoader : public engine::Component
{
public:
    static constexpr float SPLASH_SECONDS = 0.5f;
    void Start() override;

private:
    engine::Routine GoOn();
};

} // namespace game
