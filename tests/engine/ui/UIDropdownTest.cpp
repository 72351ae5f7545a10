/*
 * Drives a three-option dropdown with simulated taps and checks what a user would see. The fixture
 * builds one dropdown and a listener that appends reported values to a vector, so a test can tell
 * silent changes from notified ones. Tests tap it open, find rows by caption as ordinary buttons,
 * and then compare the value, the caption, the expanded state and that vector.
 */
#include "support/UITestScene.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/UIFind.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using engine::testing::UITestScene;

namespace
{
class UIDropdownTest : public ::testing::Test
{
protected:
    UITestScene scene;
    Dropdown* dropdown = nullptr;
    std::vector<int> changes;

    void SetUp() override
    {
        SceneObject* o = scene.AddRect("LevelDropdown", {70, 100}, {400, 50});
        o->AddComponent<Image>();
        dropdown = o->AddComponent<Dropdown>();
        dropdown->AddOptions({"None", "Level_1", "Level_2"});
        dropdown->OnValueChanged.Add([this](int v) { changes.push_back(v); });
    }
    void Open()
    {
        // A failed assertion here leaves only this helper, so the calling test still runs on with
        // a closed list.
        scene.Tap(ScreenCenter(*dropdown));
        ASSERT_TRUE(dropdown->IsExpanded());
    }
};
} // namespace

TEST_F(UIDropdownTest, ChoosingARowSetsTheValueNotifiesOnceAndCloses)
{
    Open();
    const auto row = FindButtonCenter(scene.world, "Level_2");
    ASSERT_TRUE(row.has_value());
    // The dropdown covers y 100 to 150, so row index 2 starts at 250 and its centre is at 275.
    EXPECT_EQ(*row, glm::vec2(270.0f, 150.0f + 2 * 50.0f + 25.0f)); // rows hang below, one per option
    scene.Tap(*row);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->CaptionText(), "Level_2");
    EXPECT_FALSE(FindButton(scene.world, "Level_2")); // the list is gone
}

TEST_F(UIDropdownTest, ATapOutsideTheRowsClosesWithoutChangingAnything)
{
    int behind = 0;
    Button* underneath = scene.AddButton("Behind", {0, 800}, {540, 100});
    underneath->OnClick.Add([&] { ++behind; });
    Open();
    scene.Tap({270, 850});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(behind, 0); // the open list covers the screen
    EXPECT_TRUE(changes.empty());
    // The same point now reaches the button, which shows that the closed list no longer blocks
    // input.
    scene.Tap({270, 850});
    EXPECT_EQ(behind, 1);
}

TEST_F(UIDropdownTest, ChoosingTheCurrentRowDoesNotNotify)
{
    dropdown->SetValueWithoutNotify(1);
    Open();
    scene.Tap(*FindButtonCenter(scene.world, "Level_1"));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(dropdown->Value(), 1);
}

TEST_F(UIDropdownTest, OpensUpwardNearTheBottomOfTheScreen)
{
    // From 880 the dropdown ends at 930, and three 50-pixel rows below it would pass the 960
    // screen height. Above it they start at 730, which puts the first centre at 755.
    dropdown->GetSceneObject().GetComponent<UIRect>()->SetOffset({70, 880});
    Open();
    EXPECT_EQ(*FindButtonCenter(scene.world, "None"), glm::vec2(270.0f, 880.0f - 150.0f + 25.0f));
}

TEST_F(UIDropdownTest, DeactivatingTheDropdownClosesIt)
{
    Open();
    dropdown->GetSceneObject().SetActive(false);
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->GetSceneObject().SetActive(true);
    scene.runner.Run(1);
    EXPECT_FALSE(FindButton(scene.world, "Level_1"));
}

TEST_F(UIDropdownTest, ValuesAreClampedToTheOptions)
{
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(dropdown->CaptionText(), "");
    // Only the clamped 7 was reported; clearing the options reset the value silently.
    EXPECT_EQ(changes, std::vector<int>{2});
}
