#pragma once
// The screen switcher of scenes built from whole canvases: one canvas per kind, exactly one shown
// at a time. Showing a game-over canvas sets a one-way latch: afterwards switches and the start
// button are ignored until the scene is reloaded (which brings a fresh manager). A delayed switch
// accepted before the latch still happens when its time comes.
#include "Modules/SDK-Module/SingletonMB.h"
#include "Modules/UI-Module/CanvasEntity.h"
#include "Modules/UI-Module/CanvasType.h"
#include "Modules/UI-Module/UIButtonBinding.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
}

namespace Tarvix::Tech
{

class CanvasManager : public SingletonMB<CanvasManager>
{
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SwitchCanvas(Tarvix::Tech::CanvasType type, const std::string& customMessage, int coinCount);
    // The latch is set at once for a game-over type; the switch follows after `time` seconds of
    // scaled game time.
    void SwitchCanvasAfter(Tarvix::Tech::CanvasType type, float time, const std::string& customMessage,
                           int coinCount);

    // Button handlers: start shows the game canvas unless the game is over; next reloads the
    // active scene by its build index.
    void _Handle_Button_Start();
    void _Handle_Button_Next();
    // Authoring aid: switches whatever the latch says.
    void TestCanvasChange(Tarvix::Tech::CanvasType type) { _SwitchCanvas(type, "", 0); }

    bool IsGameOver() const { return m_IsGameOver; }
    CanvasEntity* CurrentCanvasEntity() const { return m_CurrentCanvasEntity.Get(); }

    // Editor-set.
    std::vector<engine::Weak<CanvasEntity>> m_CanvasEntities;
    // The buttons that the handlers above are bound to.
    std::vector<engine::Weak<engine::Button>> m_StartButtons;
    std::vector<engine::Weak<engine::Button>> m_NextButtons;

private:
    void _SwitchCanvas(Tarvix::Tech::CanvasType type, const std::string& customMessage, int coinCount);
    void _CheckAndUpdateGameOver(Tarvix::Tech::CanvasType expectedType);
    engine::Routine SwitchCanvasLater(Tarvix::Tech::CanvasType type, float time, std::string customMessage,
                                      int coinCount);

    engine::Weak<CanvasEntity> m_CurrentCanvasEntity;
    std::map<Tarvix::Tech::CanvasType, engine::Weak<CanvasEntity>> m_CanvasTypeToEntityDict;
    bool m_IsGameOver = false;
    std::vector<std::unique_ptr<UIButtonBinding>> m_ButtonBindings;
};

} // namespace Tarvix::Tech
