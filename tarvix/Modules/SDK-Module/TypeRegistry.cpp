/*
 * Stores type descriptions in one vector and finds them by linear search. Names are normalised
 * both when stored and when looked up, so either separator matches the same entry.
 */
#include "Modules/SDK-Module/TypeRegistry.h"

#include <algorithm>

namespace Tarvix::Tech
{

// Allocated on first use and never deleted, so the registry can still be read while other statics
// are destroyed at exit.
TypeRegistry& TypeRegistry::Instance()
{
    // Filled by each module's registration call (RegisterSdkTypes, RegisterSlashTypes, ...).
    static TypeRegistry* registry = new TypeRegistry();
    return *registry;
}

std::string TypeRegistry::NormaliseName(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        // Only a pair of colons becomes a dot, and the extra ++i skips the second: "A::B" gives
        // "A.B", while a lone colon is copied.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
        {
            out.push_back('.');
            ++i;
        }
        else
            out.push_back(name[i]);
    }
    return out;
}

void TypeRegistry::Register(TypeInfo info)
{
    info.fullName = NormaliseName(info.fullName);
    if (FindByName(info.fullName))
        return;
    // Growing the vector can move its entries, so a pointer from an earlier Find call must not be
    // kept across a Register.
    m_Types.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::FindByName(const std::string& fullName) const
{
    const std::string key = NormaliseName(fullName);
    for (const TypeInfo& t : m_Types)
        if (t.fullName == key)
            return &t;
    return nullptr;
}

const TypeInfo* TypeRegistry::FindInModule(const std::string& module, const std::string& fullName) const
{
    // The module must match exactly; only the type name is normalised.
    const std::string key = NormaliseName(fullName);
    for (const TypeInfo& t : m_Types)
        if (t.module == module && t.fullName == key)
            return &t;
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) const
{
    for (const TypeInfo& t : m_Types)
        if (t.type == type)
            return &t;
    return nullptr;
}

std::vector<std::string> TypeRegistry::Modules() const
{
    std::vector<std::string> modules;
    for (const TypeInfo& t : m_Types)
        if (std::find(modules.begin(), modules.end(), t.module) == modules.end())
            modules.push_back(t.module);
    return modules;
}

} // namespace Tarvix::Tech
