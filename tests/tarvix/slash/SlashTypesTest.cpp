/*
 * Confirms that one registration call fills two process-wide registries, one for component types
 * and one for the states of an owner class, and that their entries can be turned into live objects
 * by name. The test compares registry sizes around a repeated call, then builds a Player through
 * its type record and two states through their class records.
 */
#include "slash/SlashTypes.h"
#include "Modules/SDK-Module/TypeRegistry.h"
#include "engine/core/World.h"
#include "slash/Player.h"
#include "slash/states/PlayerIdle.h"
#include "slash/states/PlayerWon.h"
#include "states/IState.h"
#include "states/StateRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

using namespace Tarvix::Tech;

// The module's one registration call is all a program needs for its types and states by name; a second
// call changes nothing.
TEST(SlashTypesTest, OneCallRegistersTheComponentsAndThePlayersStatesByName)
{
    RegisterSlashTypes();
    // The type total is compared only with itself; the Player state count is also pinned, so
    // adding or dropping a state means changing the 12.
    const std::size_t types = TypeRegistry::Instance().All().size();
    const std::size_t states = StateRegistry::Instance().ClassesFor(typeid(Player)).size();
    RegisterSlashTypes();
    EXPECT_EQ(TypeRegistry::Instance().All().size(), types);
    EXPECT_EQ(StateRegistry::Instance().ClassesFor(typeid(Player)).size(), states);
    EXPECT_EQ(states, 12u);

    const TypeInfo* player = TypeRegistry::Instance().FindInModule("Slash", "Tarvix::Tech::Player");
    ASSERT_NE(player, nullptr);
    engine::World world;
    engine::Component* added = player->addTo(*world.CreateObject("Hero"));
    EXPECT_NE(dynamic_cast<Player*>(added), nullptr);

    // Both spellings, with colons and with dots, must find a class.
    for (const char* name : {"Tarvix::Tech::PlayerIdle", "Tarvix.Tech.PlayerWon"})
    {
        const StateClassInfo* info = StateRegistry::Instance().FindByName(name);
        ASSERT_NE(info, nullptr) << name;
        ASSERT_NE(info->create, nullptr) << name;
        const std::unique_ptr<IState> state = info->create();
        // typeid on a reference to a polymorphic object gives its dynamic type, so the check
        // compares the class really built with the one recorded.
        const IState& made = *state;
        EXPECT_EQ(std::type_index(typeid(made)), info->type) << name;
        EXPECT_EQ(info->ownerType, std::type_index(typeid(Player))) << name;
    }
    EXPECT_EQ(StateRegistry::Instance().FindByName("Tarvix::Tech::PlayerIdle")->type,
              std::type_index(typeid(PlayerIdle)));
    EXPECT_EQ(StateRegistry::Instance().FindByName("Tarvix::Tech::PlayerWon")->type,
              std::type_index(typeid(PlayerWon)));
}
