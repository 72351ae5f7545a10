/*
 * Mirrors the Coin balance into a text and gives that text a short scale punch when the balance
 * changes. OnEnable subscribes, records the text's rest scale and builds one paused looping tween.
 * OnCurrencyUpdated writes the number and starts the tween, whose step callback pauses it again
 * after one loop. OnDisable takes down both the subscription and the tween, so the next enable
 * builds them anew.
 */
#include "Modules/UI-Module/CurrencyPanelUI.h"

#include "Modules/SDK-Module/Constants.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace Tarvix::Tech
{

void CurrencyPanelUI::OnEnable()
{
    CurrencyManager* manager = TarvixSDK::Instance()->GetManager<CurrencyManager>();
    m_CurrencyManager = engine::WeakOf(manager);
    if (manager)
        m_SubscriptionToken = manager->OnCurrencyUpdated.Add([this](Bindings::Currency currency)
                                                             { OnCurrencyUpdated(currency); });

    if (engine::Text* text = CurrencyText.Get())
    {
        engine::Transform& textTransform = text->GetTransform();
        // Read while no punch is running, since this becomes the scale that every punch returns
        // to.
        m_TextScale = textTransform.LocalScale();
        engine::Weak<engine::Text> textHandle = CurrencyText;
        const glm::vec3 restScale = m_TextScale;
        engine::PunchOptions punch;
        punch.vibrato = PUNCH_VIBRATO;
        punch.elasticity = 1.0f;
        m_PunchTween = engine::Tweens(GetWorld())
                           .PunchScale(textTransform, PUNCH_STRENGTH * m_TextScale, PUNCH_DURATION, punch);
        // The callback captures copies and a weak text handle instead of the panel, so it needs
        // neither to be alive.
        engine::Tween punchHandle = m_PunchTween;
        // Endless loops keep the tween from completing, so one tween serves every later change;
        // the pause in the callback is what ends each punch.
        m_PunchTween.SetLoops(-1).SetUnscaled(true).Pause().OnStepComplete(
            [punchHandle, textHandle, restScale]() mutable
            {
                punchHandle.Pause();
                if (engine::Text* t = textHandle.Get())
                    t->GetTransform().SetLocalScale(restScale);
            });
    }
    WriteText();
}

void CurrencyPanelUI::OnDisable()
{
    if (CurrencyManager* manager = m_CurrencyManager.Get())
        manager->OnCurrencyUpdated.Remove(m_SubscriptionToken);
    m_SubscriptionToken = 0;
    // A punch cut short would leave the text enlarged, and the next enable would take that as
    // the text's own scale.
    if (m_PunchTween.IsActive())
    {
        m_PunchTween.Kill();
        if (engine::Text* text = CurrencyText.Get())
            text->GetTransform().SetLocalScale(m_TextScale);
    }
}

void CurrencyPanelUI::WriteText()
{
    engine::Text* text = CurrencyText.Get();
    CurrencyManager* manager = m_CurrencyManager.Get();
    if (!text || !manager || !manager->IsInitialised())
        return;
    text->text = Constants::GetCointCountAsString(
        static_cast<float>(manager->GetCurrencyCount(Bindings::Currency::Coin)));
}

void CurrencyPanelUI::OnCurrencyUpdated(Bindings::Currency currency)
{
    // Other currencies neither rewrite the text nor punch it.
    if (currency != Bindings::Currency::Coin)
        return;
    WriteText();
    // A punch already under way runs on undisturbed, while the new number is shown at once.
    if (!m_PunchTween.IsPlaying())
        m_PunchTween.Play();
}

} // namespace Tarvix::Tech
