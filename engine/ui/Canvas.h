#pragma once
// The root of a UI tree. It covers the whole screen whatever its own transform says; the objects
// below it are laid out by their UIRects. Canvases draw in sortOrder (higher on top); at equal
// order the active scene's come before the persistent scene's, then creation order. An object
// with a Canvas below another canvas starts a tree of its own with its own order. Switching a
// screen is activating and deactivating objects; disabling the Canvas hides its whole tree.
#include "engine/core/Component.h"

namespace engine
{

class Canvas : public Component
{
public:
    int sortOrder = 0;
};

} // namespace engine
