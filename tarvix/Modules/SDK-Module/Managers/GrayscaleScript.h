#pragma once
// A full-screen effect on its object's camera: while enabled, the camera's picture is drawn in
// shades of grey (the UI is not).
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <string>

namespace Tarvix::Tech
{

class GrayscaleScript : public engine::Component
{
public:
    std::string _shader = "Grayscale"; // the renderer's effect of that name
    engine::MaterialRef _material;     // made from `_shader` when the component starts

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool on);
};

} // namespace Tarvix::Tech
