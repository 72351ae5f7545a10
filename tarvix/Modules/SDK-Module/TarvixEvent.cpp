/*
 * Dispatches one payload to a list of listeners that may change while a raise is running. Remove
 * marks an entry by setting its id to 0, and marked entries are erased only when no Invoke is on
 * the stack, so the indexes a running loop uses stay valid.
 */
#include "Modules/SDK-Module/TarvixEvent.h"

#include "engine/core/HookGuard.h"

#include <algorithm>

namespace Tarvix::Tech
{

void TarvixEvent::Add(Listener listener)
{
    m_Listeners.push_back(Registration{m_NextId++, std::move(listener)});
}

void TarvixEvent::Remove(const Listener& listener)
{
    for (Registration& r : m_Listeners)
        if (r.id != 0 && r.listener == listener)
            r.id = 0; // removed; dropped from the list once no raise is running
    if (m_Raising == 0)
        m_Listeners.erase(std::remove_if(m_Listeners.begin(), m_Listeners.end(),
                                         [](const Registration& r) { return r.id == 0; }),
                          m_Listeners.end());
}

std::size_t TarvixEvent::Count() const
{
    // Marked entries may still be in the list, so its size could be too high.
    return static_cast<std::size_t>(std::count_if(m_Listeners.begin(), m_Listeners.end(),
                                                  [](const Registration& r) { return r.id != 0; }));
}

void TarvixEvent::Invoke(const std::any& data, std::string_view eventName)
{
    ++m_Raising;
    const std::size_t count = m_Listeners.size(); // listeners added now join the next raise
    for (std::size_t i = 0; i < count; ++i)
    {
        Registration& r = m_Listeners[i];
        if (r.id != 0)
            engine::GuardListener(eventName, [&] { r.listener.call(data); });
    }
    // A listener may raise the same event again, taking m_Raising to 2; the inner call ends at 1
    // and leaves the list alone, and only the outer one sweeps.
    if (--m_Raising == 0)
        m_Listeners.erase(std::remove_if(m_Listeners.begin(), m_Listeners.end(),
                                         [](const Registration& r) { return r.id == 0; }),
                          m_Listeners.end());
}

} // namespace Tarvix::Tech
