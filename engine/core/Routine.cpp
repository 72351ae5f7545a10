/*
 * Runs coroutines as trees of waits. A co_await goes through await_transform, which notes in the
 * promise what to wait for; each Tick then has Advance test that wait and Resume the coroutine
 * once it is over. A nested routine hangs from its parent's promise as `child`, so the scheduler
 * holds just the top handle and frees the rest through DestroyTree. Stopping clears an entry's
 * handle at once, but the entry itself stays until Compact runs outside a tick.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine
{
namespace
{
// Frame deltas are summed in double; this absorbs the last bit of rounding in "has the wait elapsed".
constexpr double TIME_EPSILON = 1e-9;
} // namespace

// Rethrows the exception in flight to learn its type. The coroutine then goes to its final suspend
// point and counts as finished, so a parent awaiting a failed nested routine carries on as if it
// had completed.
void Routine::promise_type::unhandled_exception() noexcept
{
    failed = true;
    try
    {
        throw;
    }
    catch (const std::exception& e)
    {
        Log::Error("Routine", std::string("a routine stopped with an error: ") + e.what());
    }
    catch (...)
    {
        Log::Error("Routine", "a routine stopped with an unknown error");
    }
}

// Stores an absolute deadline: 0.5 s asked for at 2.0 gives 2.5, and the first tick at or past
// that resumes. Even a wait of 0 suspends until a later Advance.
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds wait)
{
    waitKind = WaitKind::Scaled;
    waitUntil = Time::Now() + wait.seconds;
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait)
{
    waitKind = WaitKind::Real;
    waitUntil = Time::UnscaledNow() + wait.seconds;
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame)
{
    waitKind = WaitKind::Frame;
    waitFrame = Time::FrameCount();
    return {};
}

// The condition is not tested here, so one that is already true still suspends once. An empty
// function counts as met.
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil wait)
{
    waitKind = WaitKind::Condition;
    condition = std::move(wait.condition);
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine nested)
{
    // Ownership leaves the Routine object here; from now on the frame is freed below if it
    // finishes at once, or else by Advance or DestroyTree.
    Handle h = nested.Release();
    if (!h)
        return {true};
    h.resume();
    if (h.done())
    {
        h.destroy();
        return {true};
    }
    waitKind = WaitKind::Child;
    child = h;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (m_Handle)
            m_Handle.destroy();
        m_Handle = other.m_Handle;
        other.m_Handle = nullptr;
    }
    return *this;
}

Routine::~Routine()
{
    if (m_Handle)
        m_Handle.destroy();
}

RoutineScheduler::~RoutineScheduler()
{
    for (Entry& e : m_Entries)
        if (e.handle)
            DestroyTree(e.handle);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    const std::uint64_t id = m_NextId++;
    m_Entries.push_back(Entry{id, owner, h});
    // Run to the first wait now; the routine may stop itself (or its owner) from inside.
    const bool running = RunGuarded(h, [&] { return Resume(h); });
    // Looked up again by id, because the routine may have started or stopped others, which can
    // reallocate or shorten m_Entries.
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.id == id; });
    if (!running && it != m_Entries.end() && it->handle)
    {
        DestroyTree(it->handle);
        it->handle = nullptr;
    }
    Compact();
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    for (Entry& e : m_Entries)
        if (e.id == handle.id && e.handle)
            Drop(e);
    Compact();
}

void RoutineScheduler::StopAllOf(const Component* owner)
{
    for (Entry& e : m_Entries)
        if (e.owner == owner && e.handle)
            Drop(e);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const Entry& e) { return e.id == handle.id && e.handle; });
}

std::size_t RoutineScheduler::Count() const
{
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(),
                                                  [](const Entry& e) { return e.handle != nullptr; }));
}

void RoutineScheduler::Tick()
{
    ++m_TickDepth;
    const std::size_t count = m_Entries.size(); // routines started during the tick wait for the next one
    for (std::size_t i = 0; i < count; ++i)
    {
        // Indexed afresh on each pass, since a Start during the tick may reallocate the vector.
        // m_TickDepth keeps Compact from shifting entries under the loop.
        Routine::Handle h = m_Entries[i].handle;
        if (!h)
            continue;
        const bool running = RunGuarded(h, [&] { return Advance(h); });
        if (!running && m_Entries[i].handle == h)
        {
            // Cleared before the destroy, as destructors in the frame may call Stop and must not
            // find this handle again.
            m_Entries[i].handle = nullptr;
            DestroyTree(h);
        }
    }
    --m_TickDepth;
    Compact();
}

bool RoutineScheduler::Advance(Routine::Handle top)
{
    auto& p = top.promise();
    switch (p.waitKind)
    {
    case Routine::WaitKind::Child:
        // The deepest wait is tested first. When the child ends, its parent resumes in the same
        // tick, so nesting costs no extra frame.
        if (Advance(p.child))
            return true;
        p.child.destroy();
        p.child = nullptr;
        p.waitKind = Routine::WaitKind::None;
        return Resume(top);
    case Routine::WaitKind::Scaled:
        return Time::Now() + TIME_EPSILON < p.waitUntil ? true : Resume(top);
    case Routine::WaitKind::Real:
        return Time::UnscaledNow() + TIME_EPSILON < p.waitUntil ? true : Resume(top);
    case Routine::WaitKind::Frame:
        // Asked for in frame 10, it holds while the count reads 10 and resumes at 11.
        return Time::FrameCount() <= p.waitFrame ? true : Resume(top);
    case Routine::WaitKind::Condition:
        return (p.condition && !p.condition()) ? true : Resume(top);
    case Routine::WaitKind::None:
        return Resume(top);
    }
    return true;
}

bool RoutineScheduler::Resume(Routine::Handle h)
{
    auto& p = h.promise();
    // Must come before resume(), which may record the next wait in these same fields.
    p.waitKind = Routine::WaitKind::None;
    p.condition = nullptr;
    h.resume();
    return !h.done() && !p.failed;
}

void RoutineScheduler::Drop(Entry& e)
{
    Routine::Handle h = e.handle;
    e.handle = nullptr;
    // A routine that is executing right now cannot be destroyed under its own feet.
    if (h == m_Current)
        m_CurrentStopped = true;
    else
        DestroyTree(h);
}

template <class F>
bool RoutineScheduler::RunGuarded(Routine::Handle h, F&& step)
{
    // A running routine may Start another, so the outer state is saved and put back; otherwise a
    // later self-stop of the outer one would go unrecognised.
    Routine::Handle outer = m_Current;
    const bool outerStopped = m_CurrentStopped;
    m_Current = h;
    m_CurrentStopped = false;
    bool running = step();
    if (m_CurrentStopped)
    {
        DestroyTree(h);
        running = true; // already dropped from its entry; nothing left for the caller to do
    }
    m_Current = outer;
    m_CurrentStopped = outerStopped;
    return running;
}

void RoutineScheduler::DestroyTree(Routine::Handle h)
{
    if (!h)
        return;
    // The promise holds `child` as a plain handle that frees nothing by itself, so the child has
    // to go first, while the parent's promise can still be read.
    DestroyTree(h.promise().child);
    h.destroy();
}

void RoutineScheduler::Compact()
{
    if (m_TickDepth > 0)
        return;
    m_Entries.erase(
        std::remove_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.handle; }),
        m_Entries.end());
}

} // namespace engine
