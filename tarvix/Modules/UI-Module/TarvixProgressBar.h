#pragma once
// A fill image from 0 to 1: set at once, or tweened over 1 s with an optional callback at the end.
#include "Modules/UI-Module/IUIObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine
{
class Image;
}

namespace Tarvix::Tech
{

class TarvixProgressBar : public IUIObject
{
public:
    static constexpr float PROGRESS_TIME = 1.0f;

    ~TarvixProgressBar() override = default;

    void SetProgressTo(float percent);
    void ProgressTo(float percent, std::function<void()> callback = {});

    // Editor-set.
    engine::Weak<engine::Image> m_FillImage;

private:
    engine::Tween m_Tween;
};

} // namespace Tarvix::Tech
