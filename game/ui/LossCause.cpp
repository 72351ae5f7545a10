/*
 * Fills the fail screen's text from whichever gameplay object recorded a cause. It searches the
 * world again on each showing, so it keeps no references to objects of an earlier scene.
 */
#include "game/ui/LossCause.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/drawing/DrawingBall.h"
#include "game/forwardstack/StackRun.h"
#include "game/runner/RunnerOutcome.h"
#include "slash/Player.h"

namespace game
{

void LossCause::OnEnable()
{
    engine::Text* text = m_Text.Get();
    if (!text)
        return;
    // Cleared first, so a cause from the previous loss cannot remain when nothing is recorded now.
    text->text.clear();
    // Empty causes are skipped and later finds overwrite earlier ones, so across these four
    // searches the last recorded cause wins.
    for (Tarvix::Tech::Player* player : GetWorld().FindObjectsOfType<Tarvix::Tech::Player>(true))
        if (!player->DeathCause().empty())
            text->text = player->DeathCause();
    for (const StackRun* run : GetWorld().FindObjectsOfType<StackRun>(true))
        if (!run->LossCause().empty())
            text->text = run->LossCause();
    for (const DrawingBall* ball : GetWorld().FindObjectsOfType<DrawingBall>(true))
        if (!ball->DeathCause().empty())
            text->text = ball->DeathCause();
    for (const RunnerOutcome* runner : GetWorld().FindObjectsOfType<RunnerOutcome>(true))
        if (!runner->DeathCause().empty())
            text->text = runner->DeathCause();
}

} // namespace game
