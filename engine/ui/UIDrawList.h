#pragma once
// What the UI looks like this frame, as plain draw items back to front: canvases in sort order,
// objects depth first in child order, an object's components in the order they were added.
// Read-only: collecting never changes the UI.
#include "engine/ui/UIDrawItem.h"

#include <vector>

namespace engine
{

class World;

std::vector<UIDrawItem> CollectDrawList(const World& world);

} // namespace engine
