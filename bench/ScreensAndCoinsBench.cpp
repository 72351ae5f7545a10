// The costs the game accepts knowingly: every coin change writes and flushes the stored
// settings (a drain of one coin per tick flushes once per coin), and every screen switch toggles
// every object of two screens.
#include "Modules/UI-Module/CurrencyPanelUI.h"
#include "Modules/UI-Module/SimpleUI.h"
#include "Modules/UI-Module/UIManager.h"
#include "ScratchDir.h"
#include "currency/CurrencyManager.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Tarvix::Tech;

// One coin per iteration, as a map tile drains them; the panel is on, so its text is rewritten too.
void BM_Currency_OneCoinChangeWithFlush(benchmark::State& state)
{
    bench::ScratchDir dir;
    engine::StoredSettings settings;
    settings.Open(dir.Path() / "settings.json");
    for (int i = 0; i < state.range(0); ++i) // other stored keys make each flush bigger
        settings.SetString("KEY_FILLER_" + std::to_string(i), "a stored value of ordinary length");
    engine::StoredSettings::SetCurrent(&settings);
    {
        engine::World world;
        engine::SceneObject* panelObject = world.CreateObject("CoinPanel");
        auto* panel = panelObject->AddComponent<CurrencyPanelUI>();
        panel->CurrencyText =
            engine::WeakOf(world.CreateObject("Amount", panelObject)->AddComponent<engine::Text>());
        auto* manager = world.CreateObject("CurrencyManager")->AddComponent<CurrencyManager>();
        manager->m_CoinsUI = engine::WeakOf(panel);
        manager->Init();
        for (auto _ : state)
            manager->IncrementCurrencyCountBy(Bindings::Currency::Coin, 1);
    }
    engine::StoredSettings::SetCurrent(nullptr);
}
BENCHMARK(BM_Currency_OneCoinChangeWithFlush)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// Switching between two screens of `range` objects each (plus two other screens that stay hidden).
void BM_UIManager_SwitchScreen(benchmark::State& state)
{
    engine::World world;
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    auto* ui = world.CreateObject("UIManager")->AddComponent<UIManager>();
    const int perScreen = static_cast<int>(state.range(0));
    for (int screen = 0; screen < 4; ++screen)
        for (int i = 0; i < perScreen; ++i)
        {
            auto* object = world.CreateObject("Widget", canvas)->AddComponent<SimpleUI>();
            object->m_ApplicableCanvasScreens = {static_cast<Bindings::GameCanvasScreenTypes>(screen)};
            ui->m_UIObjects.push_back(engine::WeakOf<IUIObject>(object));
        }
    ui->Init();
    bool game = false;
    for (auto _ : state)
    {
        game = !game;
        ui->ShowCanvasScreen(game ? Bindings::GameCanvasScreenTypes::GameScreen
                                  : Bindings::GameCanvasScreenTypes::GameOverSuccessScreen);
    }
}
BENCHMARK(BM_UIManager_SwitchScreen)->Arg(10)->Arg(50);
} // namespace
