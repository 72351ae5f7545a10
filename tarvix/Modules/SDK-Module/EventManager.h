#pragma once
// The global publish/subscribe bus: events by Bindings::Events id with one untyped payload; every
// raised event is also forwarded by name to the configured callbacks.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Modules/SDK-Module/TarvixEvent.h"
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Tarvix::Tech
{

class EventDelegateManager;

class EventManager : public engine::Component, public ITarvixManager
{
public:
    using Listener = TarvixEvent::Listener;

    void Init() override;
    void StartListening(Bindings::Events eventName, Listener listener);
    void StopListening(Bindings::Events eventName, const Listener& listener);
    void TriggerEvent(Bindings::Events eventName, const std::any& data = {});
    void FillAllAvailableEvents();

    bool HasEvent(Bindings::Events eventName) const;
    std::size_t EventCount() const;
    // Listeners registered over every event: a count that must come back after each scene.
    std::size_t ListenerCount() const;
    EventDelegateManager* GetEventDelegateManager() const { return m_EventDelegateManager.Get(); }

    std::vector<std::string> AllAvailableEvents;

private:
    engine::Weak<EventDelegateManager> m_EventDelegateManager; // a sibling component
    // One slot per id, created on first subscription and never removed.
    std::unique_ptr<std::array<std::unique_ptr<TarvixEvent>, BindingCount<Bindings::Events>()>>
        m_EventDictionary;
};

} // namespace Tarvix::Tech
