/*
 * Narrows trigger contacts down to carried nodes and passes each to OnNodePass for a derived class
 * to handle. Contacts on other layers, or without an INode, are ignored.
 */
#include "Modules/ForwardStack-Module/IBuff.h"

#include "Modules/ForwardStack-Module/ForwardStackLayers.h"
#include "Modules/ForwardStack-Module/INode.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Tarvix::Tech
{

void IBuff::OnTriggerEnter(engine::Collider& other)
{
    engine::SceneObject& object = other.GetSceneObject();
    if (object.Layer() != ForwardStackLayers::CARRIED_NODE)
        return;
    if (INode* node = object.GetComponent<INode>())
        OnNodePass(*node);
}

} // namespace Tarvix::Tech
