#pragma once
// An owner's OnStateChange callback list: (owner, previous state class or none, new state class).
// Listeners run in the order added. One removed while the list is being raised is skipped; one added
// during a raise joins the next raise. A listener may change the owner's state again: that raise
// runs to completion inside the current one.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace Tarvix::Tech
{

template <class Owner>
class StateChangeEvent
{
public:
    using Listener = std::function<void(Owner* owner, std::optional<std::type_index> previousState,
                                        std::type_index newState)>;

    // Returns an id for Remove.
    int Add(Listener listener)
    {
        auto entry = std::make_shared<Entry>(Entry{m_NextId++, std::move(listener), false});
        m_Entries.push_back(entry);
        return entry->id;
    }

    void Remove(int id)
    {
        for (std::size_t i = 0; i < m_Entries.size(); ++i)
        {
            if (m_Entries[i]->id != id)
                continue;
            m_Entries[i]->removed = true;
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    bool HasListeners() const { return !m_Entries.empty(); }
    std::size_t Count() const { return m_Entries.size(); }

    void Invoke(Owner* owner, std::optional<std::type_index> previousState, std::type_index newState)
    {
        // A snapshot, so adds and removes inside a listener never disturb this walk.
        const std::vector<std::shared_ptr<Entry>> snapshot = m_Entries;
        for (const std::shared_ptr<Entry>& entry : snapshot)
            if (!entry->removed)
                entry->listener(owner, previousState, newState);
    }

private:
    struct Entry
    {
        int id;
        Listener listener;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> m_Entries;
    int m_NextId = 1;
};

} // namespace Tarvix::Tech
