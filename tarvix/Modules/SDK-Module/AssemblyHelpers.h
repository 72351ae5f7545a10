#pragma once
#include "Modules/SDK-Module/TypeRegistry.h"

#include <string>

namespace Tarvix::Tech
{

class AssemblyHelpers
{
public:
    // Resolves a type by its full name: in the SDK's own module first; then, for a dotted name,
    // in the module named by the text before the first "."; then in every module in registration
    // order. Null when nothing matches.
    static const TypeInfo* GetType(const std::string& TypeName);
};

} // namespace Tarvix::Tech
