#pragma once
// Demonstration interactable: m_HandleEventAfter game seconds after the host enters its zone it
// takes m_ChangeMaterialTo and reports its interaction as done.
#include "interaction/IInteractable.h"

#include "engine/render/Material.h"

namespace Tarvix::Tech::IS::Demo
{

class TimerBasedInteractable : public IInteractable
{
public:
    float m_HandleEventAfter = 1.0f;
    engine::MaterialRef m_ChangeMaterialTo;

    void HostEnterZone() override;
    void HostExitZone() override {}

private:
    engine::Routine ReportAfterDelay();
};

} // namespace Tarvix::Tech::IS::Demo
