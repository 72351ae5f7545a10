/*
 * Walks a caller's list of weak handles and sets the active flag of each object that still exists,
 * keeping no state between calls.
 */
#include "Modules/UI-Module/EnableDisableBatch.h"

#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{

void EnableDisableBatch::enableBatch(const Objects& objects)
{
    for (const auto& handle : objects)
        if (engine::SceneObject* object = handle.Get())
            object->SetActive(true);
}

void EnableDisableBatch::disableBatch(const Objects& objects)
{
    for (const auto& handle : objects)
        if (engine::SceneObject* object = handle.Get())
            object->SetActive(false);
}

} // namespace Tarvix::Tech
