#pragma once
// A zone's price board: it stands in the world while the zone is for sale and takes the main
// player's coins while the player stands in the zone, counting the price down on its label.
//
// The drain: after the player has stood in the zone for more than m_InteractionStartDelay seconds
// of game time, each frame moves one step of coins from the wallet into the board. A step is a
// m_CoinReductionStepCount-th of the remaining price (at least 1), and never more than what is
// left to pay or what the wallet holds, so a zone costs exactly its price and the wallet never
// goes below zero. The remaining price is stored after every step, so it survives leaving the
// zone and restarting the game; when it reaches 0 the zone unlocks. A board that starts with
// nothing left to pay (the game stopped right after the last step) unlocks its zone at once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{
class Text;
}

namespace Tarvix::Tech
{

class IZone;
class DBManager;
class CurrencyManager;

class ZoneUnlockUI : public engine::Component
{
public:
    static inline const std::string ZONE_UNLOCK_UI_KEY = "ZONE_UNLOCK_UI_KEY";

    void Init(IZone& zone);
    void InteractionBegin();
    void InteractionExit();
    void Update() override;

    int RemainingCoinValue() const { return m_RemainingCoinValue; }
    bool IsInteractionOngoing() const { return m_IsInteractionOngoing; }
    // The stored key of this board's remaining price.
    std::string DBKey() const;

    // ---- Editor-set ----
    engine::Weak<engine::Text> CoinText; // shows the coins still to pay
    int BaseUnlockValue = 100;           // the zone's full price
    float m_InteractionStartDelay = 0.5f;
    int m_CoinReductionStepCount = 20;

private:
    void DrainOneStep();
    void WriteText();
    void TweenScale(float factor, engine::Ease ease);

    engine::Weak<DBManager> m_DBManager;
    engine::Weak<CurrencyManager> m_CurrencyManager;
    int m_RemainingCoinValue = 0;
    engine::Weak<IZone> m_Zone;
    bool m_IsInteractionOngoing = false;
    double m_InteractionTime = 0.0;
    glm::vec3 m_StartingScale{1.0f};
    int m_AvailableCoins = 0;
    int m_CoinReductionValue = 1;
    engine::Tween m_ScaleTween;
};

} // namespace Tarvix::Tech
