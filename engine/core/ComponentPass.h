#pragma once
// One per-frame pass (FixedUpdate, Update or LateUpdate): the awoken components that implement the
// hook, by (ExecutionOrder, creation order). Components that do not override a hook are never
// visited by its pass, which keeps a frame close to a bare loop of virtual calls.
// Adding during the pass waits until it ends; removing leaves a hole that is swept afterwards.
#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"

#include <vector>

namespace engine
{

enum PassKind
{
    PASS_FIXED = 0,
    PASS_UPDATE = 1,
    PASS_LATE = 2,
    PASS_COUNT = 3,
};

inline constexpr const char* HOOK_NAMES[PASS_COUNT] = {"FixedUpdate", "Update", "LateUpdate"};

class ComponentPass
{
public:
    explicit ComponentPass(PassKind kind) : m_Kind(kind) {}

    void Add(Component* c);
    void Remove(Component* c);
    void Clear();

    template <class Call>
    void Run(Call call);

private:
    void Settle(); // merges additions, sweeps holes, restores order

    PassKind m_Kind;
    std::vector<Component*> m_List;
    std::vector<Component*> m_Pending;
    bool m_Holes = false;
    int m_Depth = 0;
};

template <class Call>
inline void ComponentPass::Run(Call call)
{
    ++m_Depth;
    const std::size_t count = m_List.size();
    Component* const* list = m_List.data(); // additions go to m_Pending, so the buffer stays put
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* c = list[i];
        if (c && c->m_Runnable)
        {
            // A handler costs nothing until something throws: the loop stays a bare run of calls.
            try
            {
                call(c);
            }
            catch (...)
            {
                ReportHookException(*c, HOOK_NAMES[m_Kind]);
            }
        }
    }
    --m_Depth;
    if (m_Depth == 0 && (!m_Pending.empty() || m_Holes))
        Settle();
}

} // namespace engine
