/*
 * Gives the collection types their text and tears down the shop's spawned objects, leaving the
 * collections in place.
 */
#include "shop/Inventory.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tarvix::Tech
{

const char* NameOf(InventoryType type)
{
    return type == InventoryType::EPIC ? "EPIC" : "BASIC";
}

void Inventory::Clean()
{
    for (auto* list : {&m_Panels, &m_TabButtons})
    {
        // Handles whose object is already gone are skipped.
        for (const auto& object : *list)
            if (engine::SceneObject* o = object.Get())
                o->GetWorld().DestroyImmediate(o);
        list->clear();
    }
}

} // namespace Tarvix::Tech
