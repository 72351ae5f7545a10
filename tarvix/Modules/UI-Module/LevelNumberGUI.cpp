/*
 * Fills the level number into a label's authored text. The first Write, made from Start, saves
 * that text; later ones, made from OnEnable, fill the saved copy again.
 */
#include "Modules/UI-Module/LevelNumberGUI.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "flow/IGameController.h"

namespace Tarvix::Tech
{

std::string LevelNumberGUI::Fill(const std::string& authored, int levelNumber)
{
    const std::string number = std::to_string(levelNumber);
    std::string out;
    // Every '#' is replaced, so "#/#" with level 7 becomes "7/7".
    for (char c : authored)
        if (c == '#')
            out += number;
        else
            out += c;
    return out;
}

void LevelNumberGUI::Start()
{
    Write();
}

void LevelNumberGUI::OnEnable()
{
    // An enable that comes before Start does nothing, leaving the first write to Start.
    if (m_HasAuthored)
        Write();
}

void LevelNumberGUI::Write()
{
    // Captured once, before any write, because writing replaces the '#' marks in the label itself.
    if (!m_HasAuthored)
    {
        m_LevelText = engine::WeakOf(GetSceneObject().GetComponent<engine::Text>());
        if (engine::Text* text = m_LevelText.Get())
            m_Authored = text->text;
        m_HasAuthored = true;
    }
    engine::Text* text = m_LevelText.Get();
    IGameController* controller = TarvixSDK::HasInstance() ? TarvixSDK::Instance()->Controller() : nullptr;
    if (text && controller)
        text->text = Fill(m_Authored, controller->CurrentLevelNumber());
}

} // namespace Tarvix::Tech
