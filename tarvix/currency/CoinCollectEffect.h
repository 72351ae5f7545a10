#pragma once
// Coins burst on the screen and fly into the coin panel, with a heavy haptic at the burst and a
// light tick as they arrive (at most one tick every 0.25 s). Purely visual: the caller credits the
// coins before it starts the effect, so a sprite cut short (a hidden screen, a scene switch)
// loses nothing. Times are scaled game time.
//
// Each sprite comes from m_CoinTemplate under m_SourceTarget, tweens its anchored x and y out to
// a random point of the burst ranges (each sign a fair coin flip), and when its y tween ends it
// flies to the screen point of the panel's coin icon as it stands at that moment, then is destroyed.
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SeededRandom.h"
#include "flow/GameConfig.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class SceneObject;
class Transform;
} // namespace engine

namespace Tarvix::Tech
{

class CurrencyManager;

class CoinCollectEffect : public engine::Component
{
public:
    static constexpr float BURST_WAIT = 0.25f;
    static constexpr float HAPTIC_GAP = 0.25f;

    void OnEnable() override;
    void OnDisable() override;

    // One sprite per coin, no cap.
    void PickCoins(int coins);

    // Sprites made by this effect that have not arrived yet.
    int CoinsInFlight() const;

    // Editor-set.
    ObjectTemplate m_CoinTemplate; // a UI element with a UIRect
    engine::Weak<engine::SceneObject> m_SourceTarget;
    glm::vec2 m_EffectXRange{100.0f, 300.0f};
    glm::vec2 m_EffectYRange{100.0f, 300.0f};
    glm::vec2 m_DispurseTweenMinMaxTime{0.5f, 1.0f};
    glm::vec2 m_ReachTargetTweenMinMaxTime{0.75f, 1.5f};
    int m_CoinsToBeCollected = 40;
    engine::SeededRandom m_Random{0xC014u};

private:
    engine::Routine Burst(int coins);
    void Disperse(engine::SceneObject& coin);
    void Fly(engine::SceneObject& coin);
    void Arrive(engine::SceneObject& coin);
    engine::Routine ReopenHaptic();
    float Draw(glm::vec2 range) { return m_Random.Range(range.x, range.y); }

    engine::Weak<HapticManager> m_HapticManager;
    engine::Weak<CurrencyManager> m_CurrencyManager;
    engine::Weak<engine::SceneObject> m_TargetUI;
    bool m_CanPlayHaptik = true;
    std::vector<engine::Weak<engine::SceneObject>> m_Coins;
};

} // namespace Tarvix::Tech
