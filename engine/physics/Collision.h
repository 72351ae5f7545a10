#pragma once
// What OnCollisionEnter/Exit receive: the other collider and the first contact.
#include <glm/glm.hpp>

namespace engine
{

class Collider;

struct Collision
{
    Collider* collider = nullptr; // the other collider
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f}; // from the other collider towards this one
    glm::vec3 relativeVelocity{0.0f};   // this side's velocity minus the other's, as they met
};

} // namespace engine
