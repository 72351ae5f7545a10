#pragma once
// Ties a state class to its owner class and registers it, so that configuration assets can name it
// and an owner's asset can be rebuilt from the classes that belong to it. A module of the library
// registers its states in its registration call (see slash/SlashTypes.cpp):
//
//     RegisterStateFor<PlayerIdle, Player>(StateRegistry::Instance(), "Tarvix::Tech::PlayerIdle");
//
// The full name is what assets store; keep it stable when the class moves. TARVIX_STATE_FOR does the
// same from a static initialiser, for a program's own source files only: the linker leaves out an
// object file of a static library that nothing names, and its registrations with it.
#include "states/IState.h"
#include "states/StateRegistry.h"

#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Tarvix::Tech
{

template <class State, class Owner>
bool RegisterStateFor(StateRegistry& registry, std::string fullName)
{
    static_assert(std::is_base_of_v<IState, State>, "a state class derives from IState");
    StateClassInfo info{std::move(fullName), typeid(State), typeid(Owner), engine::FullTypeName<Owner>()};
    info.isAbstract = std::is_abstract_v<State>;
    if constexpr (!std::is_abstract_v<State>)
    {
        static_assert(std::is_default_constructible_v<State>,
                      "a concrete state needs a default constructor: assets create default instances");
        info.create = []() -> std::unique_ptr<IState> { return std::make_unique<State>(); };
        if constexpr (std::is_copy_constructible_v<State>)
            info.copy = [](const IState& source) -> std::unique_ptr<IState>
            { return std::make_unique<State>(static_cast<const State&>(source)); };
    }
    return registry.Register(std::move(info));
}

} // namespace Tarvix::Tech

#define TARVIX_STATE_FOR_JOIN2(a, b) a##b
#define TARVIX_STATE_FOR_JOIN(a, b) TARVIX_STATE_FOR_JOIN2(a, b)
#define TARVIX_STATE_FOR(StateClass, OwnerClass, FullName)                                                   \
    [[maybe_unused]] static const bool TARVIX_STATE_FOR_JOIN(g_StateForRegistered_, __LINE__) =              \
        ::Tarvix::Tech::RegisterStateFor<StateClass, OwnerClass>(::Tarvix::Tech::StateRegistry::Instance(),  \
                                                                 FullName)
