/*
 * Keeps a banner in step with the save state on each update: an empty error hides it, other text
 * is written to the label and shows it. The component sits on the canvas, not on the banner it
 * switches, so hiding the banner leaves the component's own object active.
 */
#include "game/ui/SaveNotice.h"

#include "engine/core/SaveHealth.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBuilder.h"

namespace game
{

std::string SaveNotice::MessageFor(const std::string& error)
{
    return "Progress could not be saved: " + engine::SaveHealth::ShortReason(error);
}

void SaveNotice::Update()
{
    engine::SceneObject* banner = m_Banner.Get();
    if (!banner)
        return;
    const std::string error = engine::SaveHealth::Unsaved();
    if (error.empty())
    {
        if (banner->ActiveSelf())
            banner->SetActive(false);
        return;
    }
    // Written while the banner is up as well, so a changed error replaces the old text, and before
    // the banner is shown, so it does not come up with a stale reason.
    if (engine::Text* message = m_Message.Get())
        message->text = MessageFor(error);
    if (!banner->ActiveSelf())
        banner->SetActive(true);
}

SaveNotice* BuildSaveNotice(engine::World& world, engine::SceneObject* parent)
{
    engine::SceneObject* canvas = ui::MakeCanvas(world, SAVE_NOTICE_NAME, 45, parent);
    engine::Image* banner = ui::MakePanel(world, canvas, "Banner",
                                          {{0.5f, 1.0f}, {0, -8}, {524, 40}, {0.5f, 1.0f}}, ui::Colors::FAIL);
    banner->raycastTarget = false; // a notice, never in the way of a tap
    engine::Text* message =
        ui::MakeLabel(world, &banner->GetSceneObject(), "Message", "", {{0.5f, 0.5f}, {0, 0}, {516, 36}}, 20);
    auto* notice = canvas->AddComponent<SaveNotice>();
    notice->m_Banner = banner->GetSceneObject().Handle();
    notice->m_Message = engine::WeakOf(message);
    banner->GetSceneObject().SetActive(false);
    return notice;
}

} // namespace game
