#pragma once
// Callbacks configured on the event bus's object: when an event of that name is raised, call an
// operation on a target with fixed arguments.
#include "Modules/SDK-Module/InvokableOperations.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

struct ConfiguredCallback
{
    std::string eventName;
    engine::Weak<engine::SceneObject> target;
    std::string operation; // a name in InvokableOperations
    std::vector<CallbackArgument> arguments;

    void Execute() const;
};

class EventDelegateManager : public engine::Component
{
public:
    void Init();
    void TriggerEvent(std::string_view eventName);
    void OnEnable() override;

    std::vector<ConfiguredCallback> events; // editor-set

private:
    std::unique_ptr<std::map<std::string, std::vector<ConfiguredCallback>, std::less<>>> m_EventDictionary;
};

} // namespace Tarvix::Tech
