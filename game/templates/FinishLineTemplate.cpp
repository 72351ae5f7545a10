/*
 * Builds the finish line as one trigger box with visuals around it that carry no collider added
 * here. The trigger, the strip, the posts and the banner all take their width from
 * FINISH_LINE_WIDTH, so they stay aligned when it changes.
 */
#include "game/templates/FinishLineTemplate.h"

#include "engine/core/SceneObject.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/Layers.h"
#include "game/templates/SlashMaterials.h"
#include "game/templates/Visuals.h"

namespace game
{

engine::SceneObject* BuildFinishLine(engine::SceneObject* parent)
{
    engine::SceneObject* root = MakeChild(parent, CatalogueKeys::FINISH_LINE);
    root->SetLayer(Layers::FINISH_LINE);
    root->SetTag("Finish");
    AddBoxCollider(*root, {FINISH_LINE_WIDTH, 4.0f, 1.0f}, {0.0f, 2.0f, 0.0f}, true);

    constexpr int TILES = 12;
    constexpr float tile = FINISH_LINE_WIDTH / TILES;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < TILES; ++i)
        {
            // Neighbours along a row and across the two rows differ by one in the sum, so their
            // colours alternate both ways.
            const bool light = (i + row) % 2 == 0;
            AddVisual(*root, "Tile", Shape::Box, {tile, 0.04f, 0.5f},
                      light ? Materials().finishLight : Materials().finishDark,
                      {-FINISH_LINE_WIDTH * 0.5f + tile * (static_cast<float>(i) + 0.5f), 0.02f,
                       -0.25f + 0.5f * static_cast<float>(row)});
        }
    for (float side : {-1.0f, 1.0f})
        AddVisual(*root, "Post", Shape::Box, {0.3f, 4.0f, 0.3f}, Materials().finishPost,
                  {side * (FINISH_LINE_WIDTH * 0.5f + 0.2f), 2.0f, 0.0f});
    // The posts stand at 6.2 and are 0.3 wide, so their outer faces are at 6.35, exactly half of
    // the banner's 12.7.
    AddVisual(*root, "Banner", Shape::Box, {FINISH_LINE_WIDTH + 0.7f, 0.7f, 0.15f}, Materials().finishPost,
              {0.0f, 4.0f, 0.0f});
    return root;
}

} // namespace game
