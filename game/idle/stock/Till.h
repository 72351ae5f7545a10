#pragma once
// The till. Its cashier's place is an interaction zone (an overlap brain looking for the player's
// layer, a TillCounter, and an exit when the player has left): the till is manned while the player
// stands there, and the zone is sent back to idle after each shift so the next visit counts again.
// Customers queue in front of the counter; while the till is manned it serves the first of them
// every m_ServeInterval seconds: that customer hands over a bill (AcceptPayment), which flies onto
// the money pile beside the counter. A hired cashier (m_CashierInterval above 0) stands at the
// counter's side and serves on its own while the player is away, more slowly than the player.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine
{
class MeshRenderer;
class SceneObject;
} // namespace engine

namespace Tarvix::Tech::IS
{
class InteractionZone;
}

namespace Tarvix::Tech::IdleArcade
{
class MoneyBill;
}

namespace game
{

class MoneyPile;
class TillCounter;

class Till : public engine::Component
{
public:
    // Set by AddTill (or a test).
    engine::Weak<Tarvix::Tech::IS::InteractionZone> m_CashierZone;
    engine::Weak<TillCounter> m_Counter;
    engine::Weak<MoneyPile> m_Pile;
    engine::Weak<engine::MeshRenderer> m_CashierMat; // lit while manned
    float m_ServeInterval = 0.5f;                    // seconds between two customers served
    float m_CashierInterval = 0.0f;                  // the same for the hired cashier; 0: none hired
    engine::Weak<engine::SceneObject> m_Cashier;     // shown once hired
    glm::vec3 m_QueueStart{0.0f, 0.0f, 1.5f};        // local: the first customer's place
    glm::vec3 m_QueueStep{0.0f, 0.0f, 1.1f};         // local: from one place in the queue to the next

    // ---- for the customers ----
    // World point of place `index` in the queue (0: at the counter).
    glm::vec3 QueuePosition(int index) const;
    bool IsManned() const;
    // Someone serves: the player or a hired cashier.
    bool IsOpen() const { return IsManned() || m_CashierInterval > 0.0f; }
    // Manned, and the last customer was served at least m_ServeInterval ago; or, away from it, a
    // hired cashier's m_CashierInterval ago.
    bool ReadyToServe() const;
    // The first customer's bill: onto the money pile. Counts as a customer served.
    void AcceptPayment(Tarvix::Tech::IdleArcade::MoneyBill& bill);

    int CustomersServed() const { return m_CustomersServed; }

    void LateUpdate() override;

private:
    double m_LastServed = -1.0e9;
    int m_CustomersServed = 0;
};

// Makes `fitting` (a counter 2.6 wide, 1.2 deep, customers coming from its +z side) a till: the
// cashier's place behind it, the money pile at its right and the queue in front. `host` is the
// player: it is put on IDLE_PLAYER_LAYER, and named the interaction system's host when the scene
// has no interaction system yet (one is made on the fitting).
Till* AddTill(engine::SceneObject& fitting, engine::SceneObject* host, int billValue);

} // namespace game
