/*
 * Keeps one flat list of state class descriptions and answers lookups over it by normalised name,
 * by type and by owner type. Register runs the first two lookups before it appends, so no two
 * entries share a type or a normalised name, and Create and NameOf rest on the same lookups. The
 * entries live in a vector, so a pointer handed out by a lookup holds only until the next Register
 * that adds a class.
 */
#include "states/StateRegistry.h"

#include "states/IState.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

namespace Tarvix::Tech
{

StateRegistry& StateRegistry::Instance()
{
    // Built on first use, so registrations from any file's static initialisers find it ready.
    static StateRegistry registry;
    return registry;
}

bool StateRegistry::Register(StateClassInfo info)
{
    // The type is looked up before the name, so registering a class again under its own name, in
    // dotted or :: form, returns false without an error; only a differing name is logged.
    if (const StateClassInfo* same = FindByType(info.type))
    {
        if (NormaliseName(same->fullName) != NormaliseName(info.fullName))
            engine::Log::Error("States",
                               fmt::format("a state class is registered as \"{}\" already; \"{}\" is ignored",
                                           same->fullName, info.fullName));
        return false;
    }
    if (const StateClassInfo* taken = FindByName(info.fullName))
    {
        engine::Log::Error("States",
                           fmt::format("state name \"{}\" already belongs to another class (a state "
                                       "of {}); the second class with that name is not registered",
                                       info.fullName, taken->ownerName));
        return false;
    }
    m_Classes.push_back(std::move(info));
    return true;
}

const StateClassInfo* StateRegistry::FindByName(std::string_view fullName) const
{
    const std::string wanted = NormaliseName(fullName);
    for (const StateClassInfo& info : m_Classes)
        if (NormaliseName(info.fullName) == wanted)
            return &info;
    return nullptr;
}

const StateClassInfo* StateRegistry::FindByType(std::type_index type) const
{
    for (const StateClassInfo& info : m_Classes)
        if (info.type == type)
            return &info;
    return nullptr;
}

std::vector<const StateClassInfo*> StateRegistry::ClassesFor(std::type_index ownerType) const
{
    std::vector<const StateClassInfo*> result;
    for (const StateClassInfo& info : m_Classes)
        if (info.ownerType == ownerType && !info.isAbstract)
            result.push_back(&info);
    return result;
}

std::unique_ptr<IState> StateRegistry::Create(std::string_view fullName) const
{
    const StateClassInfo* info = FindByName(fullName);
    // A name can be found and still give null: an abstract class is listed without a factory.
    if (!info || !info->create)
        return nullptr;
    return info->create();
}

std::string StateRegistry::NameOf(const std::type_info& type) const
{
    if (const StateClassInfo* info = FindByType(type))
        return info->fullName;
    return engine::DemangledName(type);
}

std::string StateRegistry::NormaliseName(std::string_view name)
{
    // Each dot grows the text by one character, so the 8 spare ones cover names with up to eight
    // dots without a second allocation.
    std::string result;
    result.reserve(name.size() + 8);
    for (char c : name)
    {
        if (c == '.')
            result += "::";
        else
            result += c;
    }
    return result;
}

} // namespace Tarvix::Tech
