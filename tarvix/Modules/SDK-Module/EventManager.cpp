/*
 * Delivers a raised event first to the code listeners in its table slot, then by name to the
 * callbacks configured on the sibling component. The table and its slots are created on demand, so
 * subscribing works before Init, while raising, unsubscribing and counting cope with a missing
 * table. Init must run before configured callbacks can be reached, because it alone sets the
 * handle to the sibling.
 */
#include "Modules/SDK-Module/EventManager.h"

#include "Modules/SDK-Module/EventDelegateManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{

void EventManager::Init()
{
    engine::Log::Debug("EventManager", "Init");
    EventDelegateManager* delegates = GetSceneObject().GetComponent<EventDelegateManager>();
    if (!delegates)
    {
        // The bus's object always carries its companion; add it when authoring forgot.
        delegates = GetSceneObject().AddComponent<EventDelegateManager>();
    }
    m_EventDelegateManager = engine::WeakOf(delegates);
    if (!m_EventDictionary) // subscriptions made before Init are kept
        m_EventDictionary =
            std::make_unique<std::array<std::unique_ptr<TarvixEvent>, BindingCount<Bindings::Events>()>>();
    // Makes the companion's dictionary only if it has none, so a repeated Init keeps the callbacks
    // already collected.
    delegates->Init();
}

void EventManager::StartListening(Bindings::Events eventName, Listener listener)
{
    // A subscription before Init is kept, not a crash: the table is made on first use.
    if (!m_EventDictionary)
        m_EventDictionary =
            std::make_unique<std::array<std::unique_ptr<TarvixEvent>, BindingCount<Bindings::Events>()>>();
    // The id is the array index and is not range-checked, so it must be a real Bindings::Events
    // value.
    auto& slot = (*m_EventDictionary)[static_cast<std::size_t>(eventName)];
    if (!slot)
        slot = std::make_unique<TarvixEvent>();
    slot->Add(std::move(listener));
}

void EventManager::StopListening(Bindings::Events eventName, const Listener& listener)
{
    if (!m_EventDictionary)
        return;
    if (auto& slot = (*m_EventDictionary)[static_cast<std::size_t>(eventName)])
        slot->Remove(listener);
}

void EventManager::TriggerEvent(Bindings::Events eventName, const std::any& data)
{
    if (m_EventDictionary)
        if (auto& slot = (*m_EventDictionary)[static_cast<std::size_t>(eventName)])
            slot->Invoke(data, NameOf(eventName));
    // Runs even when no code listener ever subscribed to this id; before Init the handle is empty
    // and the step is skipped.
    if (m_EventDelegateManager)
        m_EventDelegateManager->TriggerEvent(NameOf(eventName));
}

void EventManager::FillAllAvailableEvents()
{
    AllAvailableEvents.clear();
    for (std::string_view name : Bindings::EventsNames)
        AllAvailableEvents.emplace_back(name);
}

// Stays true after the last listener leaves, since StopListening keeps the slot.
bool EventManager::HasEvent(Bindings::Events eventName) const
{
    return m_EventDictionary && (*m_EventDictionary)[static_cast<std::size_t>(eventName)] != nullptr;
}

std::size_t EventManager::ListenerCount() const
{
    std::size_t n = 0;
    if (m_EventDictionary)
        for (const auto& slot : *m_EventDictionary)
            n += slot ? slot->Count() : 0;
    return n;
}

std::size_t EventManager::EventCount() const
{
    std::size_t n = 0;
    if (m_EventDictionary)
        for (const auto& slot : *m_EventDictionary)
            n += slot ? 1 : 0;
    return n;
}

} // namespace Tarvix::Tech
