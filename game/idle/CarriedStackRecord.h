#pragma once
// Keeps the player's carried stack across a restart: the kinds of the goods carried are stored
// under "IDLE_CARRIED_STACK_PAYLOAD" whenever the stack changes, and when the shop floor starts the
// same goods are taken from their pools straight into the stack.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace Tarvix::Tech::IdleArcade
{
class IdleArcadePlayer;
}

namespace game
{

class CarriedStackRecord : public engine::Component
{
public:
    static inline const std::string KEY_CARRIED_STACK = "IDLE_CARRIED_STACK_PAYLOAD";

    // Puts the stored goods back into the player's stack (once, when the floor is built).
    void Restore();
    void LateUpdate() override;

    engine::Weak<Tarvix::Tech::IdleArcade::IdleArcadePlayer> m_Player;

private:
    std::vector<int> Carried() const;
    std::vector<int> m_Stored;
    bool m_Restored = false;
};

} // namespace game
