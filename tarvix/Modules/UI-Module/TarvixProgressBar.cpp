/*
 * Writes the fill amount directly or through a single tween, which both methods kill first so that
 * two writers never compete for the image.
 */
#include "Modules/UI-Module/TarvixProgressBar.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace Tarvix::Tech
{

void TarvixProgressBar::SetProgressTo(float percent)
{
    m_Tween.Kill();
    if (engine::Image* fill = m_FillImage.Get())
        fill->SetFillAmount(percent);
}

void TarvixProgressBar::ProgressTo(float percent, std::function<void()> callback)
{
    m_Tween.Kill();
    // The tween's lambdas hold this weak copy, so they do not depend on the bar itself and cope
    // with an image that is gone.
    engine::Weak<engine::Image> fill = m_FillImage;
    if (!fill)
    {
        // With nothing to animate the callback runs at once, so a caller waiting for the end still
        // goes on.
        if (callback)
            callback();
        return;
    }
    m_Tween = engine::Tweens(GetWorld())
                  .Value<float>([fill] { return fill ? fill.Get()->FillAmount() : 0.0f; },
                                [fill](const float& v)
                                {
                                    if (engine::Image* image = fill.Get())
                                        image->SetFillAmount(v);
                                },
                                percent, PROGRESS_TIME)
                  .SetLink(fill)
                  .OnComplete(
                      [callback]
                      {
                          if (callback)
                              callback();
                      });
}

} // namespace Tarvix::Tech
