#pragma once
// Demonstration interactable: takes m_ChangeMaterialTo as soon as the host enters its zone and
// never reports completion.
#include "interaction/IInteractable.h"

#include "engine/render/Material.h"

namespace Tarvix::Tech::IS::Demo
{

class ColorChangingInteractable : public IInteractable
{
public:
    engine::MaterialRef m_ChangeMaterialTo;

    void HostEnterZone() override;
    void HostExitZone() override {}
};

} // namespace Tarvix::Tech::IS::Demo
