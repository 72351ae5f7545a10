/*
 * Builds the message as one object that carries both the label and the component that is given it,
 * and returns it switched off.
 */
#include "game/ui/NoMoreCurrencyLabel.h"

#include "currency/NoMoreCurrency.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace game
{

Tarvix::Tech::NoMoreCurrency* MakeNoMoreCurrency(engine::World& world, engine::SceneObject& canvas,
                                                 const ui::Placement& placement)
{
    // Alpha starts at 0, so switching the object on shows no text until something raises it.
    engine::Text* text = ui::MakeLabel(world, &canvas, NO_MORE_CURRENCY, "NOT ENOUGH COINS", placement, 32,
                                       {1.0f, 0.35f, 0.30f, 0.0f});
    auto* message = text->GetSceneObject().AddComponent<Tarvix::Tech::NoMoreCurrency>();
    message->m_Text = engine::WeakOf(text);
    message->m_Rise = -24.0f; // up the screen
    text->GetSceneObject().SetActive(false);
    return message;
}

} // namespace game
