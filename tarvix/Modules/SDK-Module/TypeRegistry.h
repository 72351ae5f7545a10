#pragma once
// The program's registry of component types by full name ("Tarvix.Tech.DBManager"), in
// registration (declaration) order, grouped by module. It stands in for run-time type lookup:
// host-building operations and type pickers create components from a name through it.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine
{
class Component;
class SceneObject;
} // namespace engine

namespace Tarvix::Tech
{

struct TypeInfo
{
    std::string fullName; // namespace and name, joined by "."
    std::string shortName;
    std::string module; // "Tarvix" for the SDK's own types, "Game" for the shipped game's
    std::type_index type;
    bool isAbstract = false;
    bool isTarvixManager = false; // assignable to ITarvixManager
    bool isManager = false;       // assignable to IManager
    // Adds a component of this type (and any companion it needs) to an object; null for abstract types.
    std::function<engine::Component*(engine::SceneObject&)> addTo;
};

class TypeRegistry
{
public:
    static TypeRegistry& Instance();

    // Registering a name twice keeps the first entry.
    void Register(TypeInfo info);
    const TypeInfo* FindByName(const std::string& fullName) const; // "." or "::" separated
    const TypeInfo* FindInModule(const std::string& module, const std::string& fullName) const;
    const TypeInfo* FindByType(std::type_index type) const;
    const std::vector<TypeInfo>& All() const { return m_Types; }
    std::vector<std::string> Modules() const; // in first-registration order

    static std::string NormaliseName(const std::string& name); // "A::B::C" -> "A.B.C"

private:
    std::vector<TypeInfo> m_Types;
};

} // namespace Tarvix::Tech
