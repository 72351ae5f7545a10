#pragma once
// The splash at build index 0: after SPLASH_SCREEN_LOAD_TIME seconds of scaled game time it goes
// on to m_SceneToLoad (build index 1 unless the game asks for another), through the screen
// manager when there is one, so the store is committed and the loading bar shows the load.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tarvix::Tech
{

class SplashFade : public engine::Component
{
public:
    static constexpr float SPLASH_SCREEN_LOAD_TIME = 0.5f;

    void Start() override;

    // Editor-set.
    int m_SceneToLoad = 1;

private:
    engine::Routine GoOn();
};

} // namespace Tarvix::Tech
