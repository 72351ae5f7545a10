/*
 * Runs one combat area: frames the camera on it, passes the player's movement on to its items and
 * works out when they are all ready or all cleared. AddInteractionItem puts an item on the
 * registered and active lists; a ready report copies its entry to the ready list, and a clear
 * report takes it off the active list. Entries carry a life token, so destroyed items are skipped
 * or pruned instead of being called. Items must be registered before they report ready.
 */
#include "idlearcade/InteractionArea.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/Managers/CameraSwitcher.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "idlearcade/IInteractionItem.h"
#include "slash/Player.h"

#include <algorithm>

namespace Tarvix::Tech
{
namespace
{
const char* const TAG = "InteractionArea";
constexpr float PLAYER_WEIGHT = 2.0f;
constexpr float PLAYER_RADIUS = 1.0f;
// The target has half the player's weight in the camera group but ten times its radius.
constexpr float TARGET_WEIGHT = 1.0f;
constexpr float TARGET_RADIUS = 10.0f;
} // namespace

void InteractionArea::DropDead(EntryList& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.IsAlive(); }),
               list.end());
}

bool InteractionArea::Contains(const EntryList& list, const IInteractionItem* item)
{
    // The address alone is not enough: a new item could be allocated where a destroyed one used to
    // be, and would then pass as already registered.
    return std::any_of(list.begin(), list.end(),
                       [item](const Entry& e) { return e.item == item && e.IsAlive(); });
}

std::vector<IInteractionItem*> InteractionArea::LiveItems(const EntryList& list)
{
    std::vector<IInteractionItem*> items;
    for (const Entry& e : list)
        if (e.IsAlive())
            items.push_back(e.item);
    return items;
}

std::vector<IInteractionItem*> InteractionArea::InteractionItemsReadOnly() const
{
    return LiveItems(m_InteractionItems);
}

std::vector<IInteractionItem*> InteractionArea::ActiveInteractionItems() const
{
    return LiveItems(m_ActiveInteractionItems);
}

std::vector<IInteractionItem*> InteractionArea::ReadyInteractionItems() const
{
    return LiveItems(m_ReadyInteractionItems);
}

void InteractionArea::AddInteractionItem(IInteractionItem* item)
{
    if (!item || Contains(m_InteractionItems, item))
        return;
    Entry entry;
    entry.item = item;
    // IInteractionItem is not itself a component, so the life token has to be reached through a
    // cast; an item that is no component keeps the entry's default token.
    if (auto* component = dynamic_cast<engine::Component*>(item))
        entry.token = component->LifeTokenPtr();
    m_InteractionItems.push_back(entry);
    m_ActiveInteractionItems.push_back(entry);
}

void InteractionArea::ForEachRegistered(void (*call)(IInteractionItem&, InteractionArea&))
{
    // A copy: items may report back, or destroy one another, while being told.
    const EntryList snapshot = m_InteractionItems;
    // Life is checked again before each call, so an item destroyed earlier in the round is
    // skipped. One added during the round is not told.
    for (const Entry& e : snapshot)
        if (e.IsAlive())
            call(*e.item, *this);
}

void InteractionArea::Activate()
{
    CameraSwitcher* switcher = CameraSwitcher::Instance();
    // The area's camera is framed before the switch, and the items are told last, so they find the
    // camera already set up.
    engine::VirtualCamera* vcam = switcher ? switcher->VCamFor(Camera) : nullptr;
    if (vcam)
        FrameCamera(*vcam);
    if (switcher)
        switcher->SwitchCameraPermanent(Camera);
    else
        engine::Log::Warning(TAG, "no CameraSwitcher in the scene: the area \"" + GetSceneObject().Name() +
                                      "\" keeps the current camera");
    ForEachRegistered([](IInteractionItem& item, InteractionArea& area) { item.OnAreaActivated(area); });
}

void InteractionArea::FrameCamera(engine::VirtualCamera& vcam)
{
    engine::SceneObject* target = CameraTarget.Get();
    engine::CameraTargetGroup* group = vcam.FollowedGroup();
    if (target && group)
    {
        // Looping over a copy keeps the iteration valid while members are removed from the group.
        const std::vector<engine::CameraGroupMember> members = group->Members();
        for (const engine::CameraGroupMember& member : members)
            group->RemoveMember(member.target.Get());
        group->ClearMembers(); // members already destroyed cannot be named
        if (engine::SceneObject* player = PlayerObject())
            group->AddMember(player, PLAYER_WEIGHT, PLAYER_RADIUS);
        group->AddMember(target, TARGET_WEIGHT, TARGET_RADIUS);
    }
    else if (target)
    {
        // Without a followed group the camera tracks the target alone, and the player has no part
        // in the framing.
        vcam.follow = CameraTarget;
        vcam.lookAt = CameraTarget;
    }
    engine::Collider* confinerVolume = CameraConfiner.Get();
    engine::CameraConfiner* confiner = vcam.GetSceneObject().GetComponent<engine::CameraConfiner>();
    if (confinerVolume && confiner)
    {
        glm::vec3 min(0.0f);
        glm::vec3 max(0.0f);
        confinerVolume->GetBounds(min, max);
        confiner->SetBounds(min, max);
    }
}

engine::SceneObject* InteractionArea::PlayerObject()
{
    // Looked up when first needed and again while the handle is empty, so an area framed before
    // the player exists can still find it later.
    if (!m_Player)
    {
        if (Player* player = BaseGameManager::FindManager<Player>())
            m_Player = engine::WeakOf(player);
    }
    Player* player = m_Player.Get();
    return player ? &player->GetSceneObject() : nullptr;
}

void InteractionArea::OnPlayerMoveStarted()
{
    ForEachRegistered([](IInteractionItem& item, InteractionArea&) { item.OnPlayerMoveStarted(); });
}

void InteractionArea::PlayerMoveComplete()
{
    ForEachRegistered([](IInteractionItem& item, InteractionArea&) { item.OnPlayerMoveComplete(); });
}

void InteractionArea::OnInteractionItemReady(IInteractionItem* item)
{
    if (!Contains(m_InteractionItems, item))
    {
        engine::Log::Warning(TAG, "an item not registered with the area \"" + GetSceneObject().Name() +
                                      "\" reported ready; ignored");
        return;
    }
    if (!Contains(m_ReadyInteractionItems, item))
    {
        // The search uses the same test as the Contains check above, so it is sure to find an
        // entry.
        auto registered = std::find_if(m_InteractionItems.begin(), m_InteractionItems.end(),
                                       [item](const Entry& e) { return e.item == item && e.IsAlive(); });
        m_ReadyInteractionItems.push_back(*registered);
    }
    // Both lists are pruned so that their sizes can be compared. With A, B and C registered, A
    // ready and C destroyed, B's report gives 2 ready of 2 registered and the area is ready; with
    // C still counted it would be 2 of 3.
    DropDead(m_InteractionItems);
    DropDead(m_ReadyInteractionItems);
    if (m_IsInteractionAreaReady || m_ReadyInteractionItems.size() != m_InteractionItems.size())
        return;
    // Set before the listeners run, so an item that reports again from inside one does not raise
    // the event a second time.
    m_IsInteractionAreaReady = true;
    OnInteractionAreaReady.Invoke();
}

void InteractionArea::OnInteractionItemClear(IInteractionItem* item)
{
    // Matched by address alone, so an item can still be taken off while it is being destroyed.
    m_ActiveInteractionItems.erase(std::remove_if(m_ActiveInteractionItems.begin(),
                                                  m_ActiveInteractionItems.end(),
                                                  [item](const Entry& e) { return e.item == item; }),
                                   m_ActiveInteractionItems.end());
    DropDead(m_ActiveInteractionItems);
    // Cleared items stay registered, which is what tells a cleared area from an empty one. With A
    // and B alive, A's report leaves B active and returns here; B's report empties the active list
    // and the area is clear.
    if (!m_ActiveInteractionItems.empty() || LiveItems(m_InteractionItems).empty())
        return; // an area without items is never clear
    m_IsInteractionAreaClear = true;
    OnInteractionAreaClear.Invoke();
}

} // namespace Tarvix::Tech
