// Every label of the shipped screens, shown or not, lies inside the panel it is drawn on (its
// nearest ancestor with an image), or inside the screen: the desktop keeps a text's letters inside
// the label's own rectangle, so this keeps them inside their panels too.
#include "engine/core/Scene.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "support/GameUnderTest.h"

#include <gtest/gtest.h>

namespace
{
bool LabelInside(const engine::ScreenRect& inner, const engine::ScreenRect& outer)
{
    constexpr float SLACK = 0.01f;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.x + inner.width <= outer.x + outer.width + SLACK &&
           inner.y + inner.height <= outer.y + outer.height + SLACK;
}

TEST(ShippedLabels, LieInsideTheirPanels)
{
    tests::GameUnderTest game;
    ASSERT_TRUE(game.RunToLevel());
    const engine::ScreenSize screen = engine::GetScreenSize();
    int labels = 0;
    for (engine::Scene* scene : {game.World().ActiveScene(), &game.World().PersistentScene()})
        for (const auto& object : scene->Objects())
        {
            const auto* text = object->GetComponent<engine::Text>();
            if (!text)
                continue;
            ++labels;
            const engine::SceneObject* panel = object->Parent();
            while (panel && !panel->GetComponent<engine::Image>())
                panel = panel->Parent();
            const engine::ScreenRect outer = panel
                                                 ? engine::ResolveFrame(*panel).Bounds()
                                                 : engine::ScreenRect{0, 0, static_cast<float>(screen.width),
                                                                      static_cast<float>(screen.height)};
            const engine::ScreenRect rect = engine::ResolveFrame(*object).Bounds();
            EXPECT_TRUE(LabelInside(rect, outer))
                << object->Name() << " \"" << text->text << "\" at " << rect.x << "," << rect.y << " "
                << rect.width << "x" << rect.height << " reaches out of "
                << (panel ? panel->Name() : "the screen");
        }
    EXPECT_GT(labels, 10) << "the start, game, end and notice screens' labels";
}
} // namespace
