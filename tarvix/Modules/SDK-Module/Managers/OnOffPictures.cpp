/*
 * Shows one of a toggle button's first two children and hides the other, by giving child 0 and
 * child 1 opposite active states.
 */
#include "Modules/SDK-Module/Managers/OnOffPictures.h"

#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{
namespace
{
void SetChildActive(engine::SceneObject& button, int index, bool active)
{
    if (engine::Transform* child = button.GetTransform().GetChild(index))
        child->Owner().SetActive(active);
}
} // namespace

void ShowOnOffPicture(engine::SceneObject& button, bool on)
{
    SetChildActive(button, 0, on);
    SetChildActive(button, 1, !on);
}

} // namespace Tarvix::Tech
