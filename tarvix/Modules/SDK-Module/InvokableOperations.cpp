/*
 * Keeps a list of named operations and runs one on a target object with the arguments configured
 * for it. The single instance is filled with the object-level operation on first use, and Register
 * adds further ones. Names are unique and matched exactly, by a linear search.
 */
#include "Modules/SDK-Module/InvokableOperations.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{

InvokableOperations& InvokableOperations::Instance()
{
    // Initialised once, on the first call, and never deleted, so it stays usable while other
    // statics are destroyed.
    static InvokableOperations* ops = []
    {
        auto* o = new InvokableOperations();
        // The object-level operations every target has.
        o->Register("SceneObject.SetActive",
                    [](engine::SceneObject& t, const std::vector<CallbackArgument>& a)
                    {
                        // Only an argument that holds a bool counts: an int 0 gives a null pointer
                        // here and so activates the target.
                        const bool* active = a.empty() ? nullptr : std::get_if<bool>(&a[0]);
                        t.SetActive(active ? *active : true);
                    });
        return o;
    }();
    return *ops;
}

void InvokableOperations::Register(const std::string& name, Operation op)
{
    for (Entry& e : m_Operations)
        if (e.name == name)
        {
            // Replacing in place keeps the name unique and its position in Names.
            e.op = std::move(op);
            return;
        }
    m_Operations.push_back(Entry{name, std::move(op)});
}

bool InvokableOperations::Has(const std::string& name) const
{
    for (const Entry& e : m_Operations)
        if (e.name == name)
            return true;
    return false;
}

bool InvokableOperations::Invoke(const std::string& name, engine::SceneObject* target,
                                 const std::vector<CallbackArgument>& args) const
{
    if (!target)
    {
        engine::Log::Warning("EventDelegateManager", "the target of \"" + name + "\" is gone; skipped");
        return false;
    }
    for (const Entry& e : m_Operations)
        if (e.name == name)
        {
            e.op(*target, args);
            return true;
        }
    engine::Log::Warning("EventDelegateManager", "no operation named \"" + name + "\"; skipped");
    return false;
}

std::vector<std::string> InvokableOperations::Names() const
{
    std::vector<std::string> names;
    for (const Entry& e : m_Operations)
        names.push_back(e.name);
    return names;
}

} // namespace Tarvix::Tech
