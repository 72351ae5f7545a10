#pragma once
// A list of callbacks with removal tokens: finger events, button clicks, value changes.
// Invoking is safe against changes made by the callbacks themselves: a listener added during a
// call waits for the next call, a listener removed during a call is not called afterwards, and
// the list may even be destroyed by one of its listeners.
#include "engine/core/HookGuard.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{

template <class... Args>
class ListenerList
{
public:
    using Callback = std::function<void(Args...)>;

    ListenerList() = default;
    // Copies get their own slots, so destroying or clearing one never silences the other.
    ListenerList(const ListenerList& other) : m_NextToken(other.m_NextToken)
    {
        for (const auto& slot : other.m_Slots)
            m_Slots.push_back(std::make_shared<Slot>(*slot));
    }
    ListenerList& operator=(const ListenerList& other)
    {
        if (this != &other)
        {
            ListenerList copy(other);
            Clear();
            m_Slots = std::move(copy.m_Slots);
            m_NextToken = copy.m_NextToken;
        }
        return *this;
    }
    // A list destroyed by one of its listeners calls nobody else from that raise.
    ~ListenerList() { Clear(); }

    // Returns a token (> 0) for Remove.
    int Add(Callback callback)
    {
        const int token = m_NextToken++;
        m_Slots.push_back(std::make_shared<Slot>(Slot{token, std::move(callback), false}));
        return token;
    }
    // False when the token is not (or no longer) listening.
    bool Remove(int token)
    {
        for (auto it = m_Slots.begin(); it != m_Slots.end(); ++it)
            if ((*it)->token == token)
            {
                (*it)->removed = true;
                m_Slots.erase(it);
                return true;
            }
        return false;
    }
    void Clear()
    {
        for (auto& slot : m_Slots)
            slot->removed = true;
        m_Slots.clear();
    }
    std::size_t Count() const { return m_Slots.size(); }
    bool Empty() const { return m_Slots.empty(); }

    // Calls every listener in the order they were added. One that throws is logged and the rest still run.
    void Invoke(Args... args) const
    {
        const std::vector<std::shared_ptr<Slot>> snapshot = m_Slots;
        for (const auto& slot : snapshot)
            if (!slot->removed && slot->callback)
                GuardListener("a callback list", [&] { slot->callback(args...); });
    }

private:
    struct Slot
    {
        int token;
        Callback callback;
        bool removed;
    };
    std::vector<std::shared_ptr<Slot>> m_Slots;
    int m_NextToken = 1;
};

} // namespace engine
