/*
 * Shows one canvas at a time, chosen by type from a map that Awake builds out of the listed
 * entities. Public switches pass through the m_IsGameOver latch, which the first game-over canvas
 * sets and no method here clears, while _SwitchCanvas makes the actual change without checking it.
 * The start and next buttons are bound on enable and released on disable; next reloads the active
 * scene.
 */
#include "Modules/UI-Module/CanvasManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tarvix::Tech
{

// Parameters are taken by value: they must outlive the caller's arguments.
engine::Routine CanvasManager::SwitchCanvasLater(Tarvix::Tech::CanvasType type, float time,
                                                 std::string customMessage, int coinCount)
{
    // Calls _SwitchCanvas rather than SwitchCanvas because SwitchCanvasAfter has already set the
    // latch for a game-over type, and SwitchCanvas would then refuse it.
    co_await engine::WaitForSeconds{time};
    _SwitchCanvas(type, customMessage, coinCount);
}

void CanvasManager::Awake()
{
    m_CanvasTypeToEntityDict.clear();
    for (const engine::Weak<CanvasEntity>& handle : m_CanvasEntities)
    {
        CanvasEntity* entity = handle.Get();
        if (!entity)
            continue;
        // emplace keeps an existing entry, so the first listed entity of a type wins.
        const bool added = m_CanvasTypeToEntityDict.emplace(entity->CanvasType(), handle).second;
        if (!added)
            engine::Log::Error("CanvasManager", "two canvas entities share the type " +
                                                    std::string(NameOf(entity->CanvasType())) +
                                                    "; the one on \"" + entity->GetSceneObject().Name() +
                                                    "\" is ignored. Give every canvas type one entity.");
    }
}

void CanvasManager::Start()
{
    // A game-over switch made before Start has already claimed the screen, and the start canvas
    // must not replace it.
    if (!m_IsGameOver)
        _SwitchCanvas(Tarvix::Tech::CanvasType::StartScreen, "", 0);
}

void CanvasManager::OnEnable()
{
    // Dropping old bindings first keeps a button from running its handler twice per press.
    m_ButtonBindings.clear();
    auto bindAll =
        [this](const std::vector<engine::Weak<engine::Button>>& buttons, void (CanvasManager::*handler)())
    {
        for (const engine::Weak<engine::Button>& button : buttons)
        {
            auto binding = std::make_unique<UIButtonBinding>();
            binding->Bind(button.Get(), [this, handler] { (this->*handler)(); });
            m_ButtonBindings.push_back(std::move(binding));
        }
    };
    bindAll(m_StartButtons, &CanvasManager::_Handle_Button_Start);
    bindAll(m_NextButtons, &CanvasManager::_Handle_Button_Next);
}

void CanvasManager::OnDisable()
{
    m_ButtonBindings.clear(); // each binding removes its listener
}

void CanvasManager::SwitchCanvas(Tarvix::Tech::CanvasType type, const std::string& customMessage,
                                 int coinCount)
{
    if (m_IsGameOver)
        return;
    // The latch is set after the check above, so the game-over canvas itself gets through and each
    // later call returns early.
    _CheckAndUpdateGameOver(type);
    _SwitchCanvas(type, customMessage, coinCount);
}

void CanvasManager::SwitchCanvasAfter(Tarvix::Tech::CanvasType type, float time,
                                      const std::string& customMessage, int coinCount)
{
    if (m_IsGameOver)
        return;
    // For a game-over type the latch closes now, not when the delay ends: with a time of 2, a
    // SwitchCanvas call one second in is already ignored, as is the start button.
    _CheckAndUpdateGameOver(type);
    StartRoutine(SwitchCanvasLater(type, time, customMessage, coinCount));
}

void CanvasManager::_Handle_Button_Start()
{
    if (!m_IsGameOver)
        _SwitchCanvas(Tarvix::Tech::CanvasType::GameScene, "", 0);
}

void CanvasManager::_Handle_Button_Next()
{
    engine::Scene* scene = GetWorld().ActiveScene();
    if (!scene || !GetWorld().LoadScene(scene->BuildIndex()))
        engine::Log::Error("CanvasManager",
                           "the next button cannot reload the active scene: it is not in the "
                           "build list");
}

void CanvasManager::_SwitchCanvas(Tarvix::Tech::CanvasType type, const std::string& customMessage,
                                  int coinCount)
{
    CanvasEntity* current = m_CurrentCanvasEntity.Get();
    // Asking for the type already shown does nothing, so a new message or coin count is not
    // painted.
    if (current && current->CanvasType() == type)
        return;
    // Looked up before anything changes: a missing canvas leaves the current one shown.
    auto found = m_CanvasTypeToEntityDict.find(type);
    // An entity destroyed since Awake reads as null and is treated like an unlisted type.
    CanvasEntity* next = found == m_CanvasTypeToEntityDict.end() ? nullptr : found->second.Get();
    if (!next)
    {
        engine::Log::Error("CanvasManager", "no canvas entity of type " + std::string(NameOf(type)) +
                                                " is listed; add one to m_CanvasEntities");
        return;
    }
    if (current)
        current->GetSceneObject().SetActive(false);
    m_CurrentCanvasEntity = found->second;
    // Painted before its object is activated, so the canvas appears with its text in place.
    next->Paint(customMessage, coinCount);
    next->GetSceneObject().SetActive(true);
}

void CanvasManager::_CheckAndUpdateGameOver(Tarvix::Tech::CanvasType expectedType)
{
    if (IsGameOverCanvas(expectedType))
        m_IsGameOver = true;
}

} // namespace Tarvix::Tech
