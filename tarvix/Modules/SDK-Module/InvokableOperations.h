#pragma once
// Operations that configured callbacks can call by name, e.g. "SceneObject.SetActive" or
// "UIManager.ShowCanvasScreen". The prefix names the target: the object itself, or its component
// of that short type name.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

using CallbackArgument = std::variant<bool, int, float, std::string>;

class InvokableOperations
{
public:
    using Operation =
        std::function<void(engine::SceneObject& target, const std::vector<CallbackArgument>& args)>;

    static InvokableOperations& Instance();

    void Register(const std::string& name, Operation op);
    bool Has(const std::string& name) const;
    // Calls the operation; false (with a warning) for an unknown name or a missing target.
    bool Invoke(const std::string& name, engine::SceneObject* target,
                const std::vector<CallbackArgument>& args) const;
    std::vector<std::string> Names() const;

private:
    struct Entry
    {
        std::string name;
        Operation op;
    };
    std::vector<Entry> m_Operations;
};

} // namespace Tarvix::Tech
