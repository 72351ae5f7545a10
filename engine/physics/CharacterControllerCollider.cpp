/*
 * Binds the collider to its controller through a weak handle taken at construction.
 */
#include "engine/physics/CharacterControllerCollider.h"

#include "engine/physics/CharacterController.h"

namespace engine
{

CharacterControllerCollider::CharacterControllerCollider(CharacterController* controller)
    : m_Controller(MakeWeak(controller))
{
}

} // namespace engine
