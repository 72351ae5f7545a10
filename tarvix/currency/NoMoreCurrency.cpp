/*
 * Plays the message as one tween sequence tied to the object's active state. Enabling stores the
 * text's height and starts the sequence, whose last callback turns the object off. Disabling kills
 * the sequence and restores the stored height, so the two must stay paired.
 */
#include "currency/NoMoreCurrency.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace Tarvix::Tech
{

void NoMoreCurrency::OnEnable()
{
    engine::Text* text = m_Text.Get();
    if (!text)
        return;
    engine::Transform& t = text->GetTransform();
    m_InitialYPos = t.Position().y;
    text->GetSceneObject().SetActive(true);
    engine::TweenManager& tweens = engine::Tweens(GetWorld());
    engine::Weak<engine::Text> handle = m_Text;
    auto alpha = [handle] { return handle ? handle.Get()->color.a : 0.0f; };
    auto setAlpha = [handle](float a)
    {
        if (engine::Text* label = handle.Get())
            label->color.a = a;
    };
    engine::Weak<engine::SceneObject> self = GetSceneObject().Handle();
    m_Sequence = tweens.CreateSequence();
    // The 1 s move runs beside the 0.1 s fade-in, so the fade-out begins at 1 s and the callback
    // comes at about 1.1 s.
    m_Sequence.Append(tweens.Fade(alpha, setAlpha, 1.0f, 0.1f))
        .Join(tweens.MoveY(t, m_InitialYPos + m_Rise, 1.0f))
        .Append(tweens.Fade(alpha, setAlpha, 0.0f, 0.1f))
        .AppendCallback(
            [self]
            {
                if (engine::SceneObject* object = self.Get())
                    object->SetActive(false);
            });
    m_Sequence.SetLink(engine::WeakOf(this));
}

void NoMoreCurrency::Show()
{
    // Turning it off first lets OnDisable restore the height before OnEnable stores it again;
    // otherwise a replay would start from a half-moved text.
    GetSceneObject().SetActive(false);
    GetSceneObject().SetActive(true);
}

void NoMoreCurrency::OnDisable()
{
    m_Sequence.Kill();
    if (engine::Text* text = m_Text.Get())
    {
        engine::Transform& t = text->GetTransform();
        t.SetPosition({GetTransform().Position().x, m_InitialYPos, t.Position().z});
    }
}

} // namespace Tarvix::Tech
