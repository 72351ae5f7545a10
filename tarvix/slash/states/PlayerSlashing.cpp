/*
 * Takes the drawn path from the drawing manager, cuts it to the fight and moves the character
 * along it with a tween. The tween's completion leads to PlayerSlashMoveComplete.
 */
#include "slash/states/PlayerSlashing.h"

#include "slash/Player.h"
#include "slash/states/PlayerSlashMoveComplete.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "drawing/DrawingManager.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{

void PlayerSlashing::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    // Stays empty without a drawing manager, which then leaves the state the same way as a tap.
    DrawingManager::Result path;
    if (DrawingManager* drawing = m_Player->DrawingManager.Get())
        path = drawing->EndDrawing();
    // Works on the positions themselves, so it must come before the empty check and the duration.
    m_Player->KeepDashInFight(path.Positions);
    m_Player->SetAnimatorTrigger("Slash");
    m_Player->SetAnimatorBool("Slashing", true);
    if (TimeManager* time = m_Player->TimeManager.Get())
        time->ResetTime();

    if (path.Positions.empty())
    {
        // Nothing drawn (a tap on the character): the dash is over at once.
        m_Player->ChangeState<PlayerSlashMoveComplete>();
        return;
    }
    SoundManager::TryPlayAudio(Bindings::Sounds::Dash);
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.resolution = Player::DASH_PATH_RESOLUTION;
    options.lookAhead = path.DrawnObjectLayerIndex == Player::TIGHT_LOOK_AHEAD_LAYER
                            ? Player::DASH_TIGHT_LOOK_AHEAD
                            : Player::DASH_LOOK_AHEAD;
    // The duration depends on the number of points, not on the length: 20 points take twice as
    // long as 10. It is computed before the positions are moved into the tween.
    const float seconds = static_cast<float>(path.Positions.size()) * Player::DASH_SECONDS_PER_POINT;
    const engine::Weak<Player> player = engine::WeakOf(m_Player);
    m_MoveTween = engine::TweenManager::Of(m_Player->GetWorld())
                      .Path(m_Player->GetTransform(), std::move(path.Positions), seconds, options)
                      .SetLink(player)
                      .OnComplete(
                          [player]
                          {
                              if (Player* owner = player.Get())
                                  owner->ChangeState<PlayerSlashMoveComplete>();
                          });
}

void PlayerSlashing::OnStateExit()
{
    // Also runs when the dash is cut short; a tween left alive would go on moving the character in
    // its next state.
    m_Player->SetAnimatorBool("Slashing", false);
    m_MoveTween.Kill(false);
}

} // namespace Tarvix::Tech
