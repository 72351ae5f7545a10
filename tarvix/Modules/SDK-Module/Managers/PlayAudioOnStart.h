#pragma once
// Plays one sound through the SoundManager when its scene starts: a scene's music loop.
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"

namespace Tarvix::Tech
{

class PlayAudioOnStart : public engine::Component
{
public:
    // Editor-set.
    Bindings::Sounds m_Sound = Bindings::Sounds::DummySound;
    bool m_Loop = false;

    void Start() override;
};

} // namespace Tarvix::Tech
