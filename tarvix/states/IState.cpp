/*
 * Copies states and reports owner mismatches by run-time class, so the base class can serve
 * concrete states without knowing them.
 */
#include "states/IState.h"

#include "states/StateRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

namespace Tarvix::Tech
{

std::unique_ptr<IState> IState::Clone() const
{
    const StateRegistry& registry = StateRegistry::Instance();
    const StateClassInfo* info = registry.FindByType(typeid(*this));
    if (!info || !info->copy)
    {
        engine::Log::Error("States", fmt::format("cannot copy state {}: {}", registry.NameOf(typeid(*this)),
                                                 info ? "its class has no copy constructor; override Clone"
                                                      : "its class is not registered with TARVIX_STATE_FOR"));
        return nullptr;
    }
    std::unique_ptr<IState> copy = info->copy(*this);
    // The copy constructor takes over the owner pointer as well; left in place, the copy would act
    // on the source's owner.
    copy->StateObject = nullptr;
    return copy;
}

// Called by SO() after its null check, which matters because typeid of a dereferenced null pointer
// throws.
void IState::ReportWrongOwner(const std::type_info& requested) const
{
    engine::Log::Error("States", fmt::format("state {} asked for its owner as {}, but the owner is a {}",
                                             StateRegistry::Instance().NameOf(typeid(*this)),
                                             engine::DemangledName(requested),
                                             engine::DemangledName(typeid(*StateObject))));
}

} // namespace Tarvix::Tech
