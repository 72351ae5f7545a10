#pragma once
// A coin counter: the Coin balance in the short money form ("1.5K"), rewritten on every balance
// change whichever currency it names.
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Text;
}

namespace Tarvix::Tech
{

class CurrencyManager;

class CoinsCount : public engine::Component
{
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Editor-set.
    engine::Weak<engine::Text> m_CoinText;

private:
    void WriteText();

    engine::Weak<CurrencyManager> m_CurrencyManager;
    int m_Subscription = 0;
};

} // namespace Tarvix::Tech
