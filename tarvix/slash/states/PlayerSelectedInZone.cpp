/*
 * Prepares the drawing of a path on entry: the area is told that a move has started, drawing is
 * enabled and time is paused. Nothing is undone here; PlayerSlashing ends the drawing and resets
 * time.
 */
#include "slash/states/PlayerSelectedInZone.h"

#include "slash/Player.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "drawing/DrawingManager.h"
#include "idlearcade/InteractionArea.h"

namespace Tarvix::Tech
{

void PlayerSelectedInZone::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    if (InteractionArea* area = m_Player->ActiveArea())
        area->OnPlayerMoveStarted();
    if (DrawingManager* drawing = m_Player->DrawingManager.Get())
        drawing->SetEnableDrawing(true);
    SoundManager::TryPlayAudio(Bindings::Sounds::StrokeStart);
    if (TimeManager* time = m_Player->TimeManager.Get())
        time->SlowTime(Bindings::TimeConfig::Pause);
}

} // namespace Tarvix::Tech
