#pragma once
// Marker components of blueprint previews (authoring only).
#include "engine/core/Component.h"

#include <memory>

namespace Tarvix::Tech
{

class BlueprintSO;

// On the preview's root: the asset that built it.
class BlueprintParent : public engine::Component
{
public:
    Tarvix::Tech::BlueprintSO* BlueprintSO = nullptr;
};

// Marks a placement in the scene; GenerateFromScene reads these back.
class BlueprintPlaceholder : public engine::Component
{
};

// Holds a blueprint in a scene; no behaviour.
class BlueprintGenerator : public engine::Component
{
public:
    std::shared_ptr<Tarvix::Tech::BlueprintSO> m_BluePrint;
};

} // namespace Tarvix::Tech
