#pragma once
// A region where the player stops and deals with a set of interaction items. Activating it frames
// the camera on the player and the area and tells the items; the items then report two milestones:
//   ready  every registered item has declared itself ready; raised at most once;
//   clear  no registered item is left active; raised every time a clear report empties the set.
// An area without items is never ready and never clear.
//
// Items are held with their component's life token: an item destroyed after registering is dropped
// from every set and never called again (it is not counted toward ready either).
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"

#include <memory>
#include <vector>

namespace engine
{
class Collider;
class SceneObject;
class VirtualCamera;
} // namespace engine

namespace Tarvix::Tech
{

class IInteractionItem;
class Player;

class InteractionArea : public engine::Component
{
public:
    // Editor-set.
    engine::Weak<engine::SceneObject> CameraTarget; // framed together with the player; may be empty
    Bindings::Cameras Camera = Bindings::Cameras::Default;
    engine::Weak<engine::SceneObject> AreaExitPoint; // where the player leaves the area
    engine::Weak<engine::Collider> CameraConfiner;   // bounding volume for the camera; may be empty

    engine::ListenerList<> OnInteractionAreaClear;
    engine::ListenerList<> OnInteractionAreaReady;

    // Level build: registers the item and marks it active. Registering an item twice does nothing.
    void AddInteractionItem(IInteractionItem* item);
    // Frames the camera, switches to `Camera` for good, then tells every item.
    void Activate();
    void OnPlayerMoveStarted();
    void PlayerMoveComplete();
    void OnInteractionItemReady(IInteractionItem* item);
    void OnInteractionItemClear(IInteractionItem* item);

    bool IsInteractionAreaClear() const { return m_IsInteractionAreaClear; }
    void SetIsInteractionAreaClear(bool value) { m_IsInteractionAreaClear = value; }
    bool IsInteractionAreaReady() const { return m_IsInteractionAreaReady; }
    void SetIsInteractionAreaReady(bool value) { m_IsInteractionAreaReady = value; }

    // The live items of each set, in registration order.
    std::vector<IInteractionItem*> InteractionItemsReadOnly() const;
    std::vector<IInteractionItem*> ActiveInteractionItems() const;
    std::vector<IInteractionItem*> ReadyInteractionItems() const;

private:
    struct Entry
    {
        IInteractionItem* item = nullptr;
        std::shared_ptr<engine::LifeToken> token; // the item's component; none for a non-component item
        bool IsAlive() const { return !token || token->alive; }
    };
    using EntryList = std::vector<Entry>;

    static void DropDead(EntryList& list);
    static bool Contains(const EntryList& list, const IInteractionItem* item);
    static std::vector<IInteractionItem*> LiveItems(const EntryList& list);
    // Calls every live registered item, on a copy of the list.
    void ForEachRegistered(void (*call)(IInteractionItem&, InteractionArea&));

    void FrameCamera(engine::VirtualCamera& vcam);
    engine::SceneObject* PlayerObject();

    EntryList m_InteractionItems;
    EntryList m_ActiveInteractionItems;
    EntryList m_ReadyInteractionItems;
    bool m_IsInteractionAreaClear = false;
    bool m_IsInteractionAreaReady = false;
    engine::Weak<Player> m_Player; // from the per-scene host, when first needed
};

} // namespace Tarvix::Tech
