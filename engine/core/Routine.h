#pragma once
// Routines: C++20 coroutines owned by a component, resumed once per frame after Update.
//
//   engine::Routine Blink(Light* light) {
//       while (true) { light->Toggle(); co_await engine::WaitForSeconds{0.5}; }
//   }
//   component->StartRoutine(Blink(light));
//
// A routine runs at once up to its first wait. Waits: scaled seconds (slowed by the time scale,
// stopped by pause), real seconds, the next frame, a condition, or another routine to finish.
// A routine stops when stopped by handle or when its owner is disabled or destroyed; its frame
// (and everything it captured) is destroyed then. An exception inside a routine is logged and
// ends that routine only.
#include "engine/core/Coro.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{

class Component;

struct WaitForSeconds
{
    double seconds; // scaled game time
};
struct WaitForSecondsRealtime
{
    double seconds; // real time, unaffected by the time scale
};
struct NextFrame
{
};
struct WaitUntil
{
    std::function<bool()> condition; // checked once per frame
};

struct RoutineHandle
{
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle& o) const { return id == o.id; }
};

class Routine
{
public:
    enum class WaitKind
    {
        None,
        Scaled,
        Real,
        Frame,
        Condition,
        Child,
    };

    struct promise_type
    {
        WaitKind waitKind = WaitKind::None;
        double waitUntil = 0.0;
        long waitFrame = 0;
        std::function<bool()> condition;
        coro::coroutine_handle<promise_type> child;
        bool failed = false;

        Routine get_return_object()
        {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        struct Awaiter
        {
            bool ready = false; // a nested routine that finished at once does not suspend
            bool await_ready() const noexcept { return ready; }
            void await_suspend(coro::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds wait);
        Awaiter await_transform(WaitForSecondsRealtime wait);
        Awaiter await_transform(NextFrame wait);
        Awaiter await_transform(WaitUntil wait);
        // Waits for a nested routine, which runs at once up to its first wait.
        Awaiter await_transform(Routine child);
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release()
    {
        Handle h = m_Handle;
        m_Handle = nullptr;
        return h;
    }
    bool Valid() const { return static_cast<bool>(m_Handle); }

private:
    explicit Routine(Handle h) : m_Handle(h) {}
    Handle m_Handle = nullptr;
};

// Owned by the world: runs every routine of every component.
class RoutineScheduler
{
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes every routine whose wait is over. Routines started during the tick wait for the next one.
    void Tick();
    std::size_t Count() const;

private:
    struct Entry
    {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle; // null once finished or stopped
    };
    // Advances a routine tree: returns false when the top routine has finished.
    static bool Advance(Routine::Handle top);
    static bool Resume(Routine::Handle h);
    static void DestroyTree(Routine::Handle h);
    void Drop(Entry& e);
    template <class F>
    bool RunGuarded(Routine::Handle h, F&& step);
    void Compact();

    std::vector<Entry> m_Entries;
    std::uint64_t m_NextId = 1;
    int m_TickDepth = 0;
    Routine::Handle m_Current = nullptr; // the routine tree being resumed
    bool m_CurrentStopped = false;
};

} // namespace engine
