// What text costs: baking the TrueType font once at start-up, and fitting, outlining and
// painting a screenful of labels every frame (the start screen, the HUD and an end screen's worth),
// at the window's own scale and at twice it.
#include "engine/desktop/DesktopOptions.h"
#include "engine/desktop/TrueTypeFont.h"
#include "engine/desktop/UIPainter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using namespace engine;
using namespace engine::desktop;

UIDrawItem TextBenchLabel(const char* text, ScreenRect rect, float size, glm::vec4 color)
{
    UIDrawItem item;
    item.kind = UIDrawKind::Text;
    item.rect = rect;
    item.text = text;
    item.fontSize = size;
    item.color = color;
    return item;
}

// Labels of several screens are listed together, so some share a place: "SETTINGS" and "Level 12"
// both start at 20, 20. Changing the number or length of the labels changes the work measured by
// the paint benchmark.
std::vector<UIDrawItem> TextBenchScreen()
{
    const glm::vec4 white(1.0f), dark(0.12f, 0.10f, 0.08f, 1.0f), coin(1.0f, 0.84f, 0.2f, 1.0f);
    return {
        TextBenchLabel("TARVIX", {30, 190, 480, 100}, 88, coin),
        TextBenchLabel("Touch the hero, draw through the enemies", {20, 310, 500, 50}, 26, white),
        TextBenchLabel("TAP TO START", {90, 800, 360, 100}, 48, dark),
        TextBenchLabel("SETTINGS", {20, 20, 180, 64}, 28, white),
        TextBenchLabel("SOUND: ON", {20, 94, 250, 64}, 28, white),
        TextBenchLabel("VIBRATION: ON", {20, 168, 250, 64}, 28, white),
        TextBenchLabel("Level 12", {20, 20, 200, 64}, 32, white),
        TextBenchLabel("1,234", {400, 20, 120, 64}, 36, white),
        TextBenchLabel("LEVEL COMPLETED", {40, 300, 460, 100}, 56, white),
        TextBenchLabel("+ 125", {140, 420, 260, 80}, 48, coin),
        TextBenchLabel("CONTINUE WITHOUT REWARD", {140, 560, 260, 70}, 30, dark),
        TextBenchLabel("NEXT LEVEL", {110, 660, 320, 100}, 44, dark),
    };
}

// The font is loaded on the first call and kept until the program exits, so the pointer stays
// valid from one benchmark run to the next. A failed load is remembered too: later calls return
// null without trying again.
const TrueTypeFont* TextBenchFont()
{
    static const std::unique_ptr<TrueTypeFont> font = []
    {
        Result<TrueTypeFont> loaded = TrueTypeFont::Load(DEFAULT_FONT_PATH);
        return loaded ? std::make_unique<TrueTypeFont>(std::move(loaded).Value()) : nullptr;
    }();
    return font.get();
}

void BM_TextBakeFont(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Loads afresh on each pass instead of calling TextBenchFont, whose cached font would
        // leave nothing to measure after the first call. Freeing the font at the end of the pass
        // is timed as well.
        Result<TrueTypeFont> font = TrueTypeFont::Load(DEFAULT_FONT_PATH);
        if (!font)
        {
            state.SkipWithError(font.Error().c_str());
            return;
        }
        benchmark::DoNotOptimize(font.Value().Atlas().pixels.data());
    }
}
BENCHMARK(BM_TextBakeFont)->Unit(benchmark::kMillisecond);

// Argument 0: 1 for the TrueType font, 0 for the bitmap font; argument 1: window pixels per
// screen pixel, in tenths.
void BM_TextPaintScreen(benchmark::State& state)
{
    const std::vector<UIDrawItem> items = TextBenchScreen();
    OverlayBatch batch;
    if (state.range(0) == 1)
    {
        // This call also triggers the one-time load, ahead of the loop, so baking never counts as
        // painting time.
        if (!TextBenchFont())
        {
            state.SkipWithError("the font is not installed (scripts/setup)");
            return;
        }
        batch.SetFont(TextBenchFont());
    }
    // Benchmark arguments are integers, hence the tenths: 10 becomes a scale of 1.0 and 20 becomes
    // 2.0.
    batch.SetPixelScale(static_cast<float>(state.range(1)) / 10.0f);
    for (auto _ : state)
    {
        // The batch is reused, so it must be emptied first or the vertices of earlier passes would
        // add up.
        batch.Clear();
        PaintUI(items, batch);
        benchmark::DoNotOptimize(batch.Vertices().data());
    }
    state.counters["labels"] = static_cast<double>(items.size());
    // Because each pass starts with Clear, this is the count for one screenful, not for the whole
    // run.
    state.counters["vertices"] = static_cast<double>(batch.Vertices().size());
}
// Three cases: TrueType at scale 1.0, TrueType at 2.0, and the bitmap font at 1.0 for comparison.
BENCHMARK(BM_TextPaintScreen)->Args({1, 10})->Args({1, 20})->Args({0, 10})->Unit(benchmark::kMicrosecond);
} // namespace
