/*
 * Turns type_info names into readable text and cuts such names down to their last part.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine
{

std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates the buffer with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortName(const std::string& fullName)
{
    // Template arguments may hold "::" too: cut before the first '<'.
    const std::string base = fullName.substr(0, fullName.find('<'));
    const std::size_t colon = base.rfind("::");
    const std::size_t dot = base.rfind('.');
    std::size_t cut = std::string::npos;
    if (colon != std::string::npos)
        cut = colon + 2;
    if (dot != std::string::npos && (cut == std::string::npos || dot + 1 > cut))
        cut = dot + 1;
    // For a::b<c::d> the cut found in a::b is 3, and taking it from the full name gives b<c::d>.
    return cut == std::string::npos ? fullName : fullName.substr(cut);
}

} // namespace engine
