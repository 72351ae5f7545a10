/*
 * The flat draw list collected from a UI scene is checked for its contents, its order and the
 * state copied into its items. Each test builds its own scene, and frames run only where input has
 * to arrive. Items are read by index, so the back-to-front order is part of what is tested. A list
 * is a snapshot: after a change the tests collect a new one.
 */
#include "support/UITestScene.h"

#include "engine/ui/Slider.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIFind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::UITestScene;

namespace
{
// Reduces each item to the name of the object it came from, so one comparison covers both
// membership and order. It follows the source pointers, so those objects must still exist.
std::vector<std::string> Sources(const std::vector<UIDrawItem>& items)
{
    std::vector<std::string> names;
    for (const UIDrawItem& item : items)
        names.push_back(item.source->GetSceneObject().Name());
    return names;
}
} // namespace

TEST(UIDrawListTest, ListsVisibleElementsBackToFront)
{
    UITestScene scene;
    SceneObject* overlay = scene.world.CreateObject("Overlay");
    // The overlay is created before the other elements, so only this order can put it last.
    overlay->AddComponent<Canvas>()->sortOrder = 1;
    overlay->AddComponent<Image>()->color = glm::vec4(0, 0, 0, 0.5f);

    SceneObject* bar = scene.AddRect("LoadingBar", {20, 900}, {500, 20});
    Image* fill = bar->AddComponent<Image>();
    // Out of range on purpose: the list must carry it clamped to 1.
    fill->SetFillAmount(1.7f);
    scene.AddButton("Play", {170, 430}, {200, 100}, nullptr, "PLAY");
    // Two ways to be invisible: this whole object is inactive, while the next one is active with
    // its image disabled. Neither may appear in the list.
    SceneObject* hidden = scene.AddRect("Hidden", {0, 0}, {10, 10});
    hidden->AddComponent<Image>();
    hidden->SetActive(false);
    SceneObject* off = scene.AddRect("Disabled", {0, 0}, {10, 10});
    off->AddComponent<Image>()->SetEnabled(false);

    const std::vector<UIDrawItem> items = CollectDrawList(scene.world);
    EXPECT_EQ(Sources(items), (std::vector<std::string>{"LoadingBar", "Play", "Label", "Overlay"}));
    EXPECT_FLOAT_EQ(items[0].fillAmount, 1.0f);
    EXPECT_EQ(items[0].rect.y, 900.0f);
    EXPECT_EQ(items[2].kind, UIDrawKind::Text);
    EXPECT_EQ(items[2].text, "PLAY");
    EXPECT_EQ(items[3].canvasSortOrder, 1);
    EXPECT_EQ(items[3].rect.width, 540.0f);
}

TEST(UIDrawListTest, CarriesPressedAndInteractableStateOfTheObjectsControl)
{
    UITestScene scene;
    Button* play = scene.AddButton("Play", {170, 430}, {200, 100}, nullptr, "PLAY");
    Button* off = scene.AddButton("Off", {0, 0}, {100, 100});
    off->SetInteractable(false);
    const int finger = scene.fingers.Press(ScriptTime::Next(), ScreenCenter(*play));
    scene.runner.Run(1);

    const std::vector<UIDrawItem> items = CollectDrawList(scene.world);
    // The button's graphic, its label and the second button. The assertion guards the indices used
    // below.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].pressed);
    EXPECT_FALSE(items[1].pressed); // the label is not the button's own graphic
    EXPECT_FALSE(items[2].interactable);
    scene.fingers.Release(ScriptTime::Next(), finger);
    scene.runner.Run(1);
    EXPECT_FALSE(CollectDrawList(scene.world)[0].pressed);
}

TEST(UIDrawListTest, SlidersReportTheirFill)
{
    UITestScene scene;
    // The object has no image, so its one item comes from the slider itself, with the value as its
    // fill.
    Slider* s = scene.AddRect("Slider", {0, 0}, {100, 10})->AddComponent<Slider>();
    s->SetValue(0.25f);
    const std::vector<UIDrawItem> items = CollectDrawList(scene.world);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, UIDrawKind::Slider);
    EXPECT_FLOAT_EQ(items[0].fillAmount, 0.25f);
}

TEST(UIDrawListTest, ThePointerHighlightsTheControlItHovers)
{
    UITestScene scene;
    Button* play = scene.AddButton("Play", {170, 430}, {200, 100});
    // Moves the pointer without pressing. The highlight follows when the next frame runs, both
    // onto the button and off it.
    scene.input.PushPointerMove(270, 480);
    scene.runner.Run(1);
    EXPECT_TRUE(play->IsHighlighted());
    EXPECT_TRUE(CollectDrawList(scene.world)[0].highlighted);
    scene.input.PushPointerMove(10, 10);
    scene.runner.Run(1);
    EXPECT_FALSE(play->IsHighlighted());
}

TEST(UIDrawListTest, EqualOrderCanvasesDrawActiveSceneFirstThenByCreation)
{
    UITestScene scene;
    // Puts the canvas and one image on the same object, so each canvas adds exactly one named
    // item.
    auto addCanvas = [&](const char* name)
    {
        SceneObject* o = scene.world.CreateObject(name);
        o->AddComponent<Canvas>();
        o->AddComponent<Image>();
        return o;
    };
    SceneObject* loading = addCanvas("Loading");
    // Takes the object out of the active scene. It was created first but now draws after the
    // canvases that stay there.
    scene.world.DontDestroyOnLoad(loading);
    SceneObject* hud = addCanvas("Hud");
    SceneObject* popup = addCanvas("Popup");
    hud->SetActive(false); // showing it again does not bring it forward
    hud->SetActive(true);
    EXPECT_EQ(Sources(CollectDrawList(scene.world)), (std::vector<std::string>{"Hud", "Popup", "Loading"}));
    // The order value outranks creation, so the newest canvas moves to the back.
    popup->GetComponent<Canvas>()->sortOrder = -1;
    EXPECT_EQ(Sources(CollectDrawList(scene.world)), (std::vector<std::string>{"Popup", "Hud", "Loading"}));
}
