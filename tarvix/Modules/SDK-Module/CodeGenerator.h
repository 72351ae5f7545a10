#pragma once
// The binding lists that module configurations contribute to the generated `Bindings` type.
// Generation happens when the code is built; at run time GenerateBindings does nothing.
#include <string>
#include <vector>

namespace Tarvix::Tech
{

class CodeGenerator
{
public:
    struct Binding
    {
        std::string Name;                // the enumeration to generate
        std::vector<std::string> Values; // its members, in order
    };

    static inline const std::string CODE_GEN_SRC_PATH = "Tarvix/Modules/SDK-Module/_CodeGen_PlaceHolders";
    static inline const std::string CODE_GEN_DEST_PATH = "Scripts/_CodeGen";

    static void GenerateBindings(const std::string& fileName, const std::vector<Binding>& bindings) {}
};

} // namespace Tarvix::Tech
