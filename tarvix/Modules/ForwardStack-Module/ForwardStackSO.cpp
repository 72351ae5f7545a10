/*
 * Builds the lookup from item kind to template and creates the player. InitItemsList has to run
 * after ItemsListDB is filled, and again after it changes.
 */
#include "Modules/ForwardStack-Module/ForwardStackSO.h"

#include "engine/core/SceneObject.h"

#include <string>

namespace Tarvix::Tech
{

engine::Status ForwardStackSO::InitItemsList()
{
    // Emptied first, or a second call would take its own earlier entries for duplicates.
    GetItemsListDB.clear();
    for (const ItemsList& entry : ItemsListDB)
        if (!GetItemsListDB.emplace(entry.InteractableType, entry.Template).second)
            return engine::Status::Failure("ForwardStackSO: ItemsListDB lists the item type " +
                                           std::to_string(static_cast<int>(entry.InteractableType)) +
                                           " twice; the first entry is used");
    return engine::Status::Success();
}

engine::SceneObject* ForwardStackSO::SpawnPlayer() const
{
    if (!PlayerTemplate)
        return nullptr;
    // The template may give null, which is passed on. The quaternion takes w first, so 1, 0, 0, 0
    // means no rotation.
    engine::SceneObject* player = PlayerTemplate(nullptr);
    if (player)
        player->GetTransform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return player;
}

} // namespace Tarvix::Tech
