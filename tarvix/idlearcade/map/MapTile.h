#pragma once
// A floor tile of a tiled map: its collider is walked on while the tile is open, and the map maker
// records its four grid neighbours and the walls built on its open edges.
#include "idlearcade/map/IUnlockItem.h"

namespace engine
{
class Collider;
}

namespace Tarvix::Tech::IdleArcade
{

class MapTile : public IUnlockItem
{
public:
    struct Neighbour
    {
        engine::Weak<MapTile> Left, Right, Up, Down;
    };
    struct BoundaryRef
    {
        engine::Weak<engine::SceneObject> LBoundary, RBoundary, UBoundary, DBoundary;
    };

    engine::Weak<engine::Collider> ItemCollider;
    Neighbour Neighbours;
    BoundaryRef BoundaryRefs;

protected:
    void OnHidden() override;
    void OnAvailable() override;
    void OnUnlock() override;

private:
    void SetColliderActive(bool active);
};

} // namespace Tarvix::Tech::IdleArcade
