/*
 * Builds a till out of child objects of one fitting and keeps its serving clock. ReadyToServe
 * weighs the time since the last payment against the player's or the hired cashier's interval, and
 * AcceptPayment restarts that clock. Whether the player is at work is kept in TillCounter, which
 * the cashier zone notifies; the till only reads it. LateUpdate brings the mat, the hired
 * cashier's figure and a finished zone into line with the current state.
 */
#include "game/idle/stock/Till.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "game/idle/stock/HostLeftExitHandler.h"
#include "game/idle/stock/MoneyPile.h"
#include "game/idle/stock/PlayerPad.h"
#include "game/idle/stock/StockLayers.h"
#include "game/idle/stock/StockLooks.h"
#include "game/idle/stock/TillCounter.h"
#include "game/templates/Visuals.h"
#include "idlearcade/items/MoneyBill.h"
#include "idlearcade/stocking/ProceduralStockSystem.h"
#include "interaction/InteractionSystem.h"
#include "interaction/InteractionZone.h"
#include "interaction/OverlapBasedInteractionZoneBrain.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech;

// Gives both the zone's radius and half the mat's width, so the two change together. The mat is
// square: its corners lie about 1.27 from the centre, outside the radius.
constexpr float CASHIER_RADIUS = 0.9f;
const glm::vec3 CASHIER_SPOT(0.0f, 0.0f, -1.3f);
const glm::vec3 PILE_SPOT(1.9f, 0.0f, -1.0f);
const glm::vec3 HIRED_CASHIER_SPOT(-1.7f, 0.0f, -0.9f); // beside the player's place, behind the counter

engine::SceneObject* AddHiredCashier(engine::SceneObject& fitting)
{
    // Static, so several tills share one pair of materials.
    static const engine::MaterialRef shirt =
        engine::MakeMaterial("IdleHiredCashier", {0.56f, 0.36f, 0.86f, 1.0f});
    static const engine::MaterialRef skin =
        engine::MakeMaterial("IdleHiredCashierSkin", {0.96f, 0.78f, 0.62f, 1.0f});
    engine::SceneObject* cashier = MakeChild(&fitting, "HiredCashier", HIRED_CASHIER_SPOT);
    AddVisual(*cashier, "Body", Shape::Capsule, {0.8f, 0.7f, 0.8f}, shirt, {0.0f, 0.7f, 0.0f});
    AddVisual(*cashier, "Head", Shape::Sphere, glm::vec3(0.55f), skin, {0.0f, 1.65f, 0.0f});
    // Hidden until LateUpdate finds m_CashierInterval above 0.
    cashier->SetActive(false);
    return cashier;
}

IS::InteractionZone* AddCashierZone(engine::SceneObject& fitting, TillCounter*& counter,
                                    engine::MeshRenderer*& mat)
{
    engine::SceneObject* spot = MakeChild(&fitting, "CashierSpot", CASHIER_SPOT);
    mat = AddVisual(*spot, "Mat", Shape::Box, {2.0f * CASHIER_RADIUS, MAT_THICKNESS, 2.0f * CASHIER_RADIUS},
                    StockLook().cashierMat, {0.0f, MAT_HEIGHT, 0.0f});
    spot->SetActive(false); // the zone wakes with its brain, handler and counter in place
    auto* zone = spot->AddComponent<IS::InteractionZone>();
    zone->m_StateConfigSO = IS::OverlapBasedZoneStateConfig();
    auto* brain = spot->AddComponent<IS::OverlapBasedInteractionZoneBrain>();
    // The brain looks for this layer alone, which is why AddTill puts the host on it.
    brain->m_HostOverlapLayerMask = engine::LayerBit(IDLE_PLAYER_LAYER);
    brain->m_ZoneRadius = CASHIER_RADIUS;
    zone->m_InteractionZoneBrain = engine::MakeWeak<IS::IInteractionZoneBrain>(brain);
    zone->m_HasZoneExitHandler = true;
    zone->m_InteractionZoneExitHandler =
        engine::MakeWeak<IS::IInteractionZoneExitHandler>(spot->AddComponent<HostLeftExitHandler>());
    counter = spot->AddComponent<TillCounter>();
    // Being in this list is what ties the counter's HostEnterZone and HostExitZone to the zone,
    // and so lets the till become manned.
    zone->m_InteractablesInZone.push_back(engine::MakeWeak<IS::IInteractable>(counter));
    spot->SetActive(true);
    return zone;
}

MoneyPile* AddMoneyPile(engine::SceneObject& fitting, int billValue)
{
    engine::SceneObject* place = MakeChild(&fitting, "MoneyPile", PILE_SPOT);
    auto* stock = place->AddComponent<IdleArcade::ProceduralStockSystem>();
    stock->rows = 2;
    stock->rowSpacing = 0.55f;
    stock->cols = 3;
    stock->colSpacing = 0.32f;
    stock->height = 8;
    stock->heightSpacing = 0.07f;
    stock->m_RandomizeRotation = true;
    stock->m_YRotationMinMax = {-12.0f, 12.0f};
    // Works from the layout fields set above, so it has to come after them. 2 rows x 3 columns x 8
    // high makes 48 places for bills.
    stock->CacheStashPositions();
    auto* pile = place->AddComponent<MoneyPile>();
    pile->m_BillValue = billValue;
    pile->m_Stock = engine::MakeWeak(stock);
    pile->m_Pad = engine::MakeWeak(AddPlayerPad(*place, {1.8f, 1.8f}, glm::vec3(0.0f)));
    return pile;
}
} // namespace

glm::vec3 Till::QueuePosition(int index) const
{
    // With the default start and step, index 2 is at local z 1.5 + 2 x 1.1 = 3.7.
    return GetTransform().TransformPoint(m_QueueStart + m_QueueStep * float(index));
}

bool Till::IsManned() const
{
    const TillCounter* counter = m_Counter.Get();
    return counter && counter->IsManned();
}

// Both cases count from the same last payment, so a player who steps in takes over a wait already
// begun. With a player interval of 0.5 and a cashier interval of 2, the till is ready 0.6 seconds
// after a sale if manned, but not if left to the cashier.
bool Till::ReadyToServe() const
{
    // m_LastServed starts far in the past, so the first customer doesn't wait.
    const double since = GetWorld().GetTime().time - m_LastServed;
    if (IsManned())
        return since >= m_ServeInterval;
    // An interval of 0 means nobody is hired. Without the first test, an empty till would pass the
    // second one.
    return m_CashierInterval > 0.0f && since >= m_CashierInterval;
}

void Till::AcceptPayment(IdleArcade::MoneyBill& bill)
{
    // The clock restarts and the customer counts even if the pile is gone; only the bill's flight
    // depends on it.
    m_LastServed = GetWorld().GetTime().time;
    ++m_CustomersServed;
    if (MoneyPile* pile = m_Pile.Get())
        pile->AddBill(bill);
}

void Till::LateUpdate()
{
    if (engine::MeshRenderer* mat = m_CashierMat.Get())
        mat->sharedMaterial = IsManned() ? StockLook().cashierOpen : StockLook().cashierMat;
    // Compares first, so SetActive is called only on a change. An interval set back to 0 hides the
    // figure again.
    if (engine::SceneObject* cashier = m_Cashier.Get();
        cashier && cashier->ActiveSelf() != (m_CashierInterval > 0.0f))
        cashier->SetActive(m_CashierInterval > 0.0f);
    // A shift is over once the player has left: the cashier's place waits for the next one.
    IS::InteractionZone* zone = m_CashierZone.Get();
    // Only the end state is reset; a shift still running is left alone.
    if (zone && zone->CurrentStateId() == IS::InteractionZone::State::ZONE_INTERACTION_END)
        if (IS::IInteractionZoneBrain* brain = zone->InteractionBrain())
            brain->ResetZone();
}

Till* AddTill(engine::SceneObject& fitting, engine::SceneObject* host, int billValue)
{
    // A null host skips the layer and the interaction system, but the till's own parts are still
    // built.
    if (host)
    {
        host->SetLayer(IDLE_PLAYER_LAYER);
        // An interaction system already in place keeps the host it has.
        if (!IS::InteractionSystem::Instance())
            fitting.AddComponent<IS::InteractionSystem>()->m_InteractionHost = host->Handle();
    }
    auto* till = fitting.AddComponent<Till>();
    // AddCashierZone fills these two through its reference parameters, so its call must come
    // before the handles made from them.
    TillCounter* counter = nullptr;
    engine::MeshRenderer* mat = nullptr;
    till->m_CashierZone = engine::MakeWeak(AddCashierZone(fitting, counter, mat));
    till->m_Counter = engine::MakeWeak(counter);
    till->m_CashierMat = engine::MakeWeak(mat);
    till->m_Pile = engine::MakeWeak(AddMoneyPile(fitting, billValue));
    till->m_Cashier = AddHiredCashier(fitting)->Handle();
    return till;
}

} // namespace game
