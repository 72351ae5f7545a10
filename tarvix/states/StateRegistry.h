#pragma once
// Every state class of the program with the owner class it belongs to, in registration order.
// A module registers its states in its registration call (RegisterSlashTypes), in declaration order;
// a program's own sources may use TARVIX_STATE_FOR (StateFor.h). Configuration assets name state classes by
// their full name
// ("Tarvix::Tech::PlayerIdle"; the dotted form "Tarvix.Tech.PlayerIdle" is accepted too), and
// rebuilding an asset for an owner walks this list.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Tarvix::Tech
{

class IState;

struct StateClassInfo
{
    std::string fullName; // as registered, namespace included
    std::type_index type;
    std::type_index ownerType;
    std::string ownerName; // the owner class's compiler-given name, for messages
    bool isAbstract = false;
    std::unique_ptr<IState> (*create)() = nullptr;            // a default instance; null if abstract
    std::unique_ptr<IState> (*copy)(const IState&) = nullptr; // copy construction; null if not copyable
};

class StateRegistry
{
public:
    // The program's registry, filled by the modules' registration calls (and TARVIX_STATE_FOR).
    static StateRegistry& Instance();

    // Adds a class. A class registered again, or a name already taken by another class, keeps the
    // first entry; the second is refused with an error logged. True when added.
    bool Register(StateClassInfo info);

    const StateClassInfo* FindByName(std::string_view fullName) const;
    const StateClassInfo* FindByType(std::type_index type) const;
    // The concrete classes registered for exactly `ownerType`, in registration order.
    std::vector<const StateClassInfo*> ClassesFor(std::type_index ownerType) const;
    // A default instance of the named concrete class, or null when there is none.
    std::unique_ptr<IState> Create(std::string_view fullName) const;
    const std::vector<StateClassInfo>& All() const { return m_Classes; }

    // The registered full name of a state class, or its compiler-given name when it is not registered.
    std::string NameOf(const std::type_info& type) const;
    // "Tarvix.Tech.PlayerIdle" -> "Tarvix::Tech::PlayerIdle"; names are compared in this form.
    static std::string NormaliseName(std::string_view name);

private:
    std::vector<StateClassInfo> m_Classes;
};

} // namespace Tarvix::Tech
