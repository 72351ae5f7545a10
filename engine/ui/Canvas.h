#pragma once
// The root of a UI tree. It covers the whole screen whatever its own transform says; the objects
// below it are laid out by their UIRects. Canvases draw in sortOrder (higher on top); at equal
// order the active scene's come before the persistent scene's, then the order they were created
// in. An object with a Canvas below another canvas starts a tree of its own with its own order.
// Switching a screen is activating and deactivating objects; disabling the Canvas hides its tree.
#include "engine/core/Component.h"

#include <vector>

namespace engine
{

class World;

class Canvas : public Component
{
public:
    int sortOrder = 0;

    // The world's active, enabled canvases in draw order, back to front.
    static std::vector<Canvas*> InDrawOrder(const World& world);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    long m_Sequence = 0; // creation order among canvases, the last tie-break
};

} // namespace engine
