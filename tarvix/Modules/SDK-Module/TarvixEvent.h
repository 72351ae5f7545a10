#pragma once
// A multicast event with one untyped payload. Two listeners are equal when they name the same
// receiver and the same operation, so a listener built anew removes an earlier registration.
#include <any>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <string_view>
#include <typeindex>

namespace Tarvix::Tech
{

class TarvixEvent
{
public:
    struct Listener
    {
        const void* receiver = nullptr;
        std::type_index operationType = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> operation{}; // the member pointer's bytes
        std::function<void(const std::any&)> call;

        bool operator==(const Listener& o) const
        {
            return receiver == o.receiver && operationType == o.operationType && operation == o.operation;
        }
    };

    // A listener calling `method` on `receiver`.
    template <class R>
    static Listener Of(R* receiver, void (R::*method)(const std::any&))
    {
        Listener l;
        l.receiver = receiver;
        l.operationType = typeid(method);
        static_assert(sizeof(method) <= sizeof(l.operation));
        std::memcpy(l.operation.data(), &method, sizeof(method));
        l.call = [receiver, method](const std::any& data) { (receiver->*method)(data); };
        return l;
    }

    void Add(Listener listener);
    void Remove(const Listener& listener); // every registration equal to it
    // Listeners run in the order added. One removed during the raise is skipped; one added joins the next
    // raise; one that throws is logged under `eventName` and the rest still run.
    void Invoke(const std::any& data, std::string_view eventName = "an event");
    std::size_t Count() const;

private:
    struct Registration
    {
        unsigned long id;
        Listener listener;
    };
    // A deque keeps references valid while a listener adds another during the raise.
    std::deque<Registration> m_Listeners;
    unsigned long m_NextId = 1;
    int m_Raising = 0;
};

} // namespace Tarvix::Tech
