/*
 * Builds a customer object from simple shapes and wires its components together, and offers that
 * as the factory for the customer pool. The looks are made on first use and shared by all
 * customers; only the shirt differs from one to the next. The parts that other code needs, such as
 * the agent, the movement handler and the bag, are handed to the IACustomer component as
 * references.
 */
#include "game/idle/customers/CustomerTemplate.h"

#include "game/idle/customers/CustomerTypes.h"
#include "game/templates/Visuals.h"
#include "idlearcade/customers/CrowdMovementHandler.h"
#include "idlearcade/customers/CustomerBlob.h"
#include "idlearcade/customers/IACustomer.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/CrowdAgent.h"
#include "engine/render/Material.h"

#include <array>

namespace game
{
namespace
{
using namespace Tarvix::Tech::IdleArcade;

constexpr float CUSTOMER_SPEED = 2.6f; // a little slower than the player, who must catch up
constexpr float CUSTOMER_RADIUS = 0.45f;

// Never the player's blue: the one figure in blue is the one the joystick moves.
const engine::MaterialRef& ShirtLook(int index)
{
    static const std::array<engine::MaterialRef, 4> shirts = {
        engine::MakeMaterial("IdleCustomerGrey", {0.62f, 0.62f, 0.66f, 1.0f}),
        engine::MakeMaterial("IdleCustomerPink", {0.90f, 0.40f, 0.60f, 1.0f}),
        engine::MakeMaterial("IdleCustomerTeal", {0.20f, 0.70f, 0.65f, 1.0f}),
        engine::MakeMaterial("IdleCustomerPurple", {0.55f, 0.35f, 0.80f, 1.0f}),
    };
    // The remainder keeps any count within the four shirts: customers 0 to 3 get one each, and
    // customer 4 is grey again.
    return shirts[static_cast<std::size_t>(index) % shirts.size()];
}

const engine::MaterialRef& SkinLook()
{
    static const engine::MaterialRef skin =
        engine::MakeMaterial("IdleCustomerSkin", {0.96f, 0.80f, 0.66f, 1.0f});
    return skin;
}

const engine::MaterialRef& BagLook()
{
    static const engine::MaterialRef bag =
        engine::MakeMaterial("IdleCustomerBag", {0.85f, 0.75f, 0.50f, 1.0f});
    return bag;
}

const engine::MaterialRef& BlobLook()
{
    static const engine::MaterialRef blob =
        engine::MakeMaterial("IdleCustomerBlob", {0.10f, 0.10f, 0.12f, 0.45f});
    return blob;
}
} // namespace

engine::SceneObject* BuildIACustomer(engine::World& world)
{
    RegisterShopCustomerTypes();
    // Counts customers built, not customers spawned: one that comes back from the pool keeps its
    // shirt.
    static int made = 0;
    engine::World::SpawnBatch batch(world);
    engine::SceneObject* root = world.CreateObject("IACustomer");
    AddVisual(*root, "Body", Shape::Capsule, {0.8f, 1.3f, 0.8f}, ShirtLook(made++), {0.0f, 0.65f, 0.0f});
    AddVisual(*root, "Head", Shape::Sphere, glm::vec3(0.5f), SkinLook(), {0.0f, 1.55f, 0.0f});
    // This child is the origin the goods pile up from. The visible bag hangs 0.2 below it, so the
    // goods show above the bag rather than inside it.
    engine::SceneObject* bag = MakeChild(root, "CarryBag", {0.0f, 0.9f, 0.55f});
    AddVisual(*bag, "Bag", Shape::Box, {0.5f, 0.35f, 0.3f}, BagLook(), {0.0f, -0.2f, 0.0f});
    engine::SceneObject* blob = MakeChild(root, "Blob", {0.0f, 0.02f, 0.0f});
    AddVisual(*blob, "Shadow", Shape::Sphere, {1.0f, 0.02f, 1.0f}, BlobLook());

    // The agent comes first because both the movement handler and the customer refer to it.
    auto* agent = root->AddComponent<engine::CrowdAgent>();
    agent->speed = CUSTOMER_SPEED;
    agent->radius = CUSTOMER_RADIUS;
    auto* movement = root->AddComponent<CrowdMovementHandler>();
    movement->m_Agent = engine::WeakOf(agent);
    auto* customer = root->AddComponent<IACustomer>();
    customer->m_Agent = engine::WeakOf(agent);
    // Stored as the interface, which is how the customer states reach it to move and turn.
    customer->m_MovementHandler = engine::WeakOf<Tarvix::Tech::IMovementHandler>(movement);
    customer->m_Animator = engine::WeakOf(root->AddComponent<engine::Animator>());
    customer->m_CustomerBlob = engine::WeakOf(blob->AddComponent<CustomerBlob>());
    // Shopping takes no goods while this origin is missing.
    customer->m_CarryBagOrigin = bag->Handle();
    return root;
}

engine::PoolFactory CustomerPoolTemplate(const std::string& templateKey)
{
    // An empty factory tells the caller that the key is not this template's.
    if (templateKey != "IACustomer")
        return {};
    return [](engine::World& world) { return BuildIACustomer(world); };
}

} // namespace game
