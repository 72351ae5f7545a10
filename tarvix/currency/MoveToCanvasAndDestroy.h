#pragma once
// Freezes a copy and collects it; the collected copies rise towards the screen (the camera) and
// are destroyed when they have gone m_RiseDistance, so none is left behind.
#include "currency/IStylishDestroyer.h"

#include <vector>

namespace Tarvix::Tech
{

class MoveToCanvasAndDestroy : public IStylishDestroyer
{
public:
    void Start() override;
    void Update() override;

    int ItemsToDestroy() const { return static_cast<int>(m_ItemsToDestroy.size()); }

    float m_RiseSpeed = 8.0f;     // units per second
    float m_RiseDistance = 10.0f; // units

protected:
    void HandleDestroy(engine::SceneObject& go) override;

private:
    struct Item
    {
        engine::Weak<engine::SceneObject> object;
        float travelled = 0.0f;
    };
    std::vector<Item> m_ItemsToDestroy;
};

} // namespace Tarvix::Tech
