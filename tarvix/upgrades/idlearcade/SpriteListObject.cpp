/*
 * Applies an icon's tint and word to an image; a null image is ignored, and one without a text
 * child gets the tint alone.
 */
#include "upgrades/idlearcade/SpriteListObject.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvix::Tech::IdleArcade
{

void ShowIconSprite(engine::Image* image, const IconSprite& sprite)
{
    if (!image)
        return;
    image->color = sprite.color;
    if (auto* label = image->GetSceneObject().GetComponentInChildren<engine::Text>(
            true)) // the popup may still be hidden
        label->text = sprite.label;
}

} // namespace Tarvix::Tech::IdleArcade
