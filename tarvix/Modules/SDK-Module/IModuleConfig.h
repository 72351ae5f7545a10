#pragma once
// A module's configuration data asset.
#include "Modules/SDK-Module/CodeGenerator.h"

#include <stdexcept>
#include <vector>

namespace Tarvix::Tech
{

class IModuleConfig
{
public:
    virtual ~IModuleConfig() = default;
    virtual void Setup() = 0;
    virtual std::vector<CodeGenerator::Binding> Bindings() const { return {}; }
};

// Raised by module configurations whose Setup has no run-time meaning.
class NotImplementedError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace Tarvix::Tech
