#pragma once
// The till's cash register as an interactable of the till's interaction zone: manned from the
// moment the player arrives at the cashier's place until the player leaves it.
#include "interaction/IInteractable.h"

namespace game
{

class TillCounter : public Tarvix::Tech::IS::IInteractable
{
public:
    bool IsManned() const { return m_Manned; }

    void HostEnterZone() override { m_Manned = true; }
    void HostExitZone() override { m_Manned = false; }

private:
    bool m_Manned = false;
};

} // namespace game
