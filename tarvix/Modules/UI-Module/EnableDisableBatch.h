#pragma once
// Shows or hides a list of objects in one call (for a button to bind).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class EnableDisableBatch : public engine::Component
{
public:
    using Objects = std::vector<engine::Weak<engine::SceneObject>>;
    // In order; objects already gone are skipped.
    void enableBatch(const Objects& objects);
    void disableBatch(const Objects& objects);
};

} // namespace Tarvix::Tech
