#pragma once
// The forward-stack mode's data asset: the templates of the objects a level places, by kind, and
// the player's template.
#include "Modules/ForwardStack-Module/ForwardStackItemTypes.h"
#include "engine/core/Result.h"
#include "flow/GameConfig.h"

#include <map>
#include <vector>

namespace Tarvix::Tech
{

class ForwardStackSO
{
public:
    struct ItemsList
    {
        ForwardStackItemTypes InteractableType = ForwardStackItemTypes::NODE;
        ObjectTemplate Template;
    };

    std::vector<ItemsList> ItemsListDB;
    std::map<ForwardStackItemTypes, ObjectTemplate> GetItemsListDB;
    ObjectTemplate PlayerTemplate;

    // Builds GetItemsListDB from ItemsListDB in list order. A kind listed twice is an error of
    // the asset: the first entry is kept and the duplicate refused.
    engine::Status InitItemsList();
    // A fresh player at the world origin with no rotation; null without a player template.
    engine::SceneObject* SpawnPlayer() const;
};

} // namespace Tarvix::Tech
