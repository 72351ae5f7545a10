/*
 * Keeps one pass's components sorted and lets them be added or removed while Run is walking the
 * list. During a run, additions wait in m_Pending and removals leave null slots; Settle then
 * merges, sweeps, sorts and renumbers. Each component stores its own slot, so removal needs no
 * search of m_List.
 */
#include "engine/core/ComponentPass.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine
{
namespace
{
bool Before(const Component* a, const Component* b)
{
    const int oa = a->ExecutionOrder();
    const int ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->CreationSequence() < b->CreationSequence();
}
} // namespace

void ComponentPass::Add(Component* c)
{
    if (m_Depth > 0)
    {
        m_Pending.push_back(c);
        return;
    }
    // An append in order ends here; the test below checks m_Holes first because the previous slot
    // may be null.
    c->m_PassIndex[m_Kind] = static_cast<int>(m_List.size());
    m_List.push_back(c);
    // Holes from removals in another pass are swept here; otherwise only an out-of-order add re-sorts.
    if (m_Holes || (m_List.size() > 1 && Before(c, m_List[m_List.size() - 2])))
        Settle();
}

void ComponentPass::Remove(Component* c)
{
    int& index = c->m_PassIndex[m_Kind];
    // Clear leaves old slot numbers in the components, so the slot must still hold this one.
    if (index >= 0 && index < static_cast<int>(m_List.size()) && m_List[static_cast<std::size_t>(index)] == c)
    {
        m_List[static_cast<std::size_t>(index)] = nullptr;
        m_Holes = true;
    }
    index = -1;
    std::replace(m_Pending.begin(), m_Pending.end(), c, static_cast<Component*>(nullptr));
}

void ComponentPass::Clear()
{
    m_List.clear();
    m_Pending.clear();
    m_Holes = false;
}

void ComponentPass::Settle()
{
    if (m_Depth > 0)
        return;
    for (Component* c : m_Pending)
        if (c)
            m_List.push_back(c);
    m_Pending.clear();
    if (m_Holes)
    {
        m_List.erase(std::remove(m_List.begin(), m_List.end(), nullptr), m_List.end());
        m_Holes = false;
    }
    if (!std::is_sorted(m_List.begin(), m_List.end(), Before))
        std::stable_sort(m_List.begin(), m_List.end(), Before);
    // Sweeping and sorting move entries, so each stored slot is rewritten for Remove.
    for (std::size_t i = 0; i < m_List.size(); ++i)
        m_List[i]->m_PassIndex[m_Kind] = static_cast<int>(i);
}

} // namespace engine
