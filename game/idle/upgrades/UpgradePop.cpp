/*
 * Floats one word at a time over a scene object. Show points the single label at its target and
 * starts a countdown; Update turns the time left into height and opacity and switches the label
 * off at the end. Calling Show during a pop replaces the word and target and restarts the
 * countdown.
 */
#include "game/idle/upgrades/UpgradePop.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/idle/WorldAnchoredUI.h"
#include "game/ui/UIBuilder.h"

#include <algorithm>

namespace game
{
namespace
{
constexpr int POP_SORT_ORDER = 4; // above the upgrade popups (3)
} // namespace

void UpgradePop::Show(const std::string& text, engine::SceneObject& over, float height)
{
    engine::Text* label = m_Label.Get();
    if (!label)
        return;
    label->text = text;
    if (auto* anchor = label->GetSceneObject().GetComponent<WorldAnchoredUI>())
    {
        anchor->m_Target = over.Handle();
        anchor->m_Offset = {0.0f, height, 0.0f};
    }
    m_Height = height;
    label->GetSceneObject().SetActive(true);
    m_Left = SHOW_SECONDS;
}

void UpgradePop::Update()
{
    engine::Text* label = m_Label.Get();
    if (!label || m_Left <= 0.0f)
        return;
    // Unscaled time keeps the word moving while the game's time scale is zero.
    m_Left -= engine::Time::UnscaledDeltaTime();
    // With 0.35 s of the 1.4 left, done is 0.75: the word has risen 0.6 and its alpha is 0.5. The
    // clamp holds done at 1 when the last frame overshoots.
    const float done = std::clamp(1.0f - m_Left / SHOW_SECONDS, 0.0f, 1.0f);
    if (auto* anchor = label->GetSceneObject().GetComponent<WorldAnchoredUI>())
        anchor->m_Offset.y = m_Height + RISE * done;
    // Fully there for the first half, then fading out.
    label->color.a = std::clamp(2.0f - 2.0f * done, 0.0f, 1.0f);
    if (m_Left <= 0.0f)
        label->GetSceneObject().SetActive(false);
}

UpgradePop* BuildUpgradePop(engine::World& world)
{
    engine::SceneObject* canvas = ui::MakeCanvas(world, "UpgradePopCanvas", POP_SORT_ORDER);
    engine::Text* label = ui::MakeLabel(world, canvas, "UpgradePop", "", {{0.0f, 0.0f}, {0, 0}, {320, 60}},
                                        40, ui::Colors::COIN);
    label->GetSceneObject().AddComponent<WorldAnchoredUI>();
    label->GetSceneObject().SetActive(false);
    auto* pop = canvas->AddComponent<UpgradePop>();
    pop->m_Label = engine::WeakOf(label);
    return pop;
}

} // namespace game
