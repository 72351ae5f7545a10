/*
 * Drives a 0 to 100 slider with scripted drags and taps and records each value it reports. Input
 * tests step the runner so that finger positions turn into values; the others set values directly
 * to check clamping and silent changes.
 */
#include "support/UITestScene.h"

#include "engine/ui/Slider.h"
#include "engine/ui/UIFind.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using engine::testing::UITestScene;

namespace
{
class UISliderTest : public ::testing::Test
{
protected:
    UITestScene scene;
    Slider* slider = nullptr;
    std::vector<float> changes;

    void SetUp() override
    {
        // 400 pixels wide from x = 70: each pixel is a quarter of a unit on 0..100.
        SceneObject* o = scene.AddRect("Volume", {70, 500}, {400, 40});
        slider = o->AddComponent<Slider>();
        slider->minValue = 0.0f;
        slider->maxValue = 100.0f;
        slider->OnValueChanged.Add([this](float v) { changes.push_back(v); });
    }
};
} // namespace

TEST_F(UISliderTest, PressJumpsToTheFingerAndDraggingFollowsItClampedToTheEnds)
{
    // Each point is reached one frame after the last. The values are (170 - 70) / 4 = 25 and (370
    // - 70) / 4 = 75; 900 and -50 fall beyond the ends and clamp to 100 and 0.
    scene.fingers.Drag(ScriptTime::Next(), {{170, 520}, {370, 530}, {900, 700}, {-50, 520}});
    scene.runner.Run(1);
    EXPECT_FLOAT_EQ(slider->Value(), 25.0f);
    scene.runner.Run(1);
    EXPECT_FLOAT_EQ(slider->Value(), 75.0f);
    scene.runner.Run(1);
    EXPECT_FLOAT_EQ(slider->Value(), 100.0f); // far off the slider, still dragging it
    scene.runner.Run(2);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(changes, (std::vector<float>{25.0f, 75.0f, 100.0f, 0.0f}));
}

TEST_F(UISliderTest, WholeNumbersRoundAndRepeatedValuesDoNotNotify)
{
    slider->wholeNumbers = true;
    // These points give 25.25, 25.35 and 25.6, which round to 25, 25 and 26, so the second one is
    // not reported.
    scene.fingers.Drag(ScriptTime::Next(), {{171, 520}, {171.4f, 520}, {172.4f, 520}});
    scene.runner.Run(4);
    EXPECT_EQ(changes, (std::vector<float>{25.0f, 26.0f}));
}

TEST_F(UISliderTest, VerticalSlidersGrowUpward)
{
    slider->vertical = true;
    // A quarter of the way down leaves three quarters below the finger, hence 75.
    scene.Tap({100, 510}); // 10 of 40 pixels from the top
    EXPECT_FLOAT_EQ(slider->Value(), 75.0f);
}

TEST_F(UISliderTest, SetValueClampsAndOnlyNotifiesChanges)
{
    // 150 clamps to 100 and is reported; the next call changes nothing, and the third one clamps
    // to 0 without a report.
    slider->SetValue(150.0f);
    slider->SetValue(100.0f);
    slider->SetValueWithoutNotify(-3.0f);
    EXPECT_EQ(changes, std::vector<float>{100.0f});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    // An empty range has no width to divide by; the normalized value is expected to be 0 then, not
    // NaN.
    slider->maxValue = slider->minValue;
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.0f);
}

TEST_F(UISliderTest, NonInteractableSliderIgnoresFingers)
{
    slider->SetInteractable(false);
    // On an interactable slider this tap would give 75, so an unchanged 0 shows that it was
    // ignored.
    scene.Tap({370, 520});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(changes.empty());
}
