#pragma once
// The table both hosts keep: managers in list order, and a lookup by exact concrete type.
#include "Modules/SDK-Module/InterfaceHandle.h"
#include "Modules/SDK-Module/TypeRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tarvix::Tech
{

template <class Interface>
class ManagerTable
{
public:
    using Entry = engine::Weak<Interface>;

    // Collects the manager of each listed node, in list order. A node without one, or a second
    // manager of one concrete type, is an authoring error: logged and skipped.
    void Build(const std::vector<engine::Weak<engine::SceneObject>>& nodes, const std::string& host)
    {
        m_Ordered.clear();
        m_ByType.clear();
        for (const auto& handle : nodes)
        {
            engine::SceneObject* node = handle.Get();
            Interface* manager = node ? node->GetComponent<Interface>() : nullptr;
            if (!manager)
            {
                engine::Log::Error(host, "a listed manager node carries no manager: " +
                                             (node ? node->Name() : std::string("<destroyed>")));
                continue;
            }
            auto* component = dynamic_cast<engine::Component*>(manager);
            const std::type_index type(typeid(*component));
            if (m_ByType.count(type))
            {
                engine::Log::Error(host, "two listed managers share the type " +
                                             engine::DemangledName(typeid(*component)) + "; the second, on " +
                                             node->Name() + ", is ignored");
                continue;
            }
            const Entry entry = InterfaceHandle(manager);
            m_Ordered.push_back(entry);
            m_ByType.emplace(type, entry);
        }
    }

    template <class T>
    T* Get() const
    {
        auto it = m_ByType.find(std::type_index(typeid(T)));
        Interface* manager = it == m_ByType.end() ? nullptr : it->second.Get();
        return manager ? dynamic_cast<T*>(manager) : nullptr;
    }

    std::vector<Interface*> Ordered() const
    {
        std::vector<Interface*> live;
        for (const Entry& e : m_Ordered)
            if (Interface* manager = e.Get())
                live.push_back(manager);
        return live;
    }

    // The host's direct children that carry a manager and whose own active flag is set.
    static std::vector<engine::Weak<engine::SceneObject>> ListChildren(engine::SceneObject& host)
    {
        std::vector<engine::Weak<engine::SceneObject>> nodes;
        for (engine::Transform* child : host.GetTransform().Children())
        {
            engine::SceneObject& node = child->Owner();
            if (node.ActiveSelf() && node.GetComponent<Interface>())
                nodes.push_back(node.Handle());
        }
        return nodes;
    }

    // Adds a child named after the type carrying a new manager, unless an active one exists under the host.
    static bool AddManagerChild(engine::SceneObject& host, const TypeInfo& type)
    {
        for (engine::Component* c : host.GetComponentsInChildren<engine::Component>(false))
            if (std::type_index(typeid(*c)) == type.type)
                return false;
        if (!type.addTo)
        {
            engine::Log::Error("ManagerHost", "cannot add the abstract type " + type.fullName);
            return false;
        }
        engine::SceneObject* child = host.GetWorld().CreateObject(type.shortName, &host);
        type.addTo(*child);
        return true;
    }

    // Full names of every concrete registered type assignable to the interface, in module order.
    template <class Flag>
    static std::vector<std::string> FilteredTypeList(Flag isAssignable)
    {
        std::vector<std::string> names;
        for (const TypeInfo& t : TypeRegistry::Instance().All())
            if (t.module == "Tarvix" && !t.isAbstract && isAssignable(t))
                names.push_back(t.fullName);
        return names;
    }

private:
    std::vector<Entry> m_Ordered;
    std::unordered_map<std::type_index, Entry> m_ByType;
};

} // namespace Tarvix::Tech
