#pragma once
// Readable type names ("Tarvix::Tech::DBManager", short "DBManager") for logs, object names and registries.
#include <string>
#include <typeinfo>

namespace engine
{

std::string DemangledName(const std::type_info& type);
std::string ShortName(const std::string& fullName); // the part after the last "::" or "."

template <class T>
std::string FullTypeName()
{
    return DemangledName(typeid(T));
}

template <class T>
std::string ShortTypeName()
{
    return ShortName(DemangledName(typeid(T)));
}

} // namespace engine
