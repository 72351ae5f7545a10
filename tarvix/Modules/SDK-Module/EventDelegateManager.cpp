#include "Modules/SDK-Module/EventDelegateManager.h"

#include "engine/core/HookGuard.h"

namespace Tarvix::Tech
{

void ConfiguredCallback::Execute() const
{
    InvokableOperations::Instance().Invoke(operation, target.Get(), arguments);
}

void EventDelegateManager::Init()
{
    if (!m_EventDictionary)
        m_EventDictionary =
            std::make_unique<std::map<std::string, std::vector<ConfiguredCallback>, std::less<>>>();
}

void EventDelegateManager::OnEnable()
{
    // Each enable appends the configured callbacks again (so a second enable doubles them).
    Init();
    for (const ConfiguredCallback& callback : events)
        (*m_EventDictionary)[callback.eventName].push_back(callback);
}

void EventDelegateManager::TriggerEvent(std::string_view eventName)
{
    if (!m_EventDictionary)
        return;
    auto it = m_EventDictionary->find(eventName);
    if (it == m_EventDictionary->end())
        return;
    const std::vector<ConfiguredCallback> callbacks = it->second; // a callback may reconfigure the bus
    for (const ConfiguredCallback& callback : callbacks)
        engine::GuardListener(eventName, [&] { callback.Execute(); });
}

} // namespace Tarvix::Tech
