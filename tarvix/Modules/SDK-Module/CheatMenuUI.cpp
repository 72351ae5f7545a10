/*
 * Translates between drop-down entries and level configurations, and edits the stored settings
 * behind the menu's actions. Entry n stands for configuration n - 1, a shift that Start,
 * EntryForStoredOverride and OverrideLevel all depend on. The settings actions change keys in
 * memory, save, and report success only when the save went through.
 */
#include "Modules/SDK-Module/CheatMenuUI.h"

#include "Modules/SDK-Module/Constants.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "flow/ILevelConfig.h"

namespace Tarvix::Tech
{

void CheatMenuUI::Start()
{
    engine::Dropdown* dropdown = m_LevelDropdown.Get();
    if (!dropdown)
        return;
    std::vector<std::string> names;
    // An empty slot still gets an entry; skipping it would shift each later name away from its
    // configuration.
    for (const auto& config : m_LevelConfigs)
        names.push_back(config ? config->m_Name : std::string("?"));
    dropdown->AddOptions(names);
    // Runs after the options are added, since the entry may point at one of them; no change is
    // notified because nobody picked it.
    dropdown->SetValueWithoutNotify(EntryForStoredOverride());
}

int CheatMenuUI::EntryForStoredOverride() const
{
    const std::string stored =
        engine::StoredSettings::Current().GetString(Constants::KEY_OVERRIDE_LEVEL_STRING);
    int entry = 0;
    // The search goes on after a match, so the last of equal names wins: with "A", "B", "B" and
    // "B" stored, the result is 3. An empty stored name matches nothing, not even a configuration
    // without a name.
    for (std::size_t i = 0; i < m_LevelConfigs.size(); ++i)
        if (!stored.empty() && m_LevelConfigs[i] && m_LevelConfigs[i]->m_Name == stored)
            entry = static_cast<int>(i) + 1;
    return entry;
}

void CheatMenuUI::Say(const std::string& message)
{
    // The log gets the message even when no text line is assigned.
    if (engine::Text* line = m_EventLogger.Get())
        line->text = message;
    engine::Log::Info("CheatMenuUI", message);
}

void CheatMenuUI::OverrideLevel()
{
    const engine::Dropdown* dropdown = m_LevelDropdown.Get();
    const int entry = dropdown ? dropdown->Value() : 0;
    // The range is tested before the list is indexed. With three configurations, entries 1 to 3
    // pass unless their slot is empty; a missing drop-down counts as entry 0.
    if (entry <= 0 || entry > static_cast<int>(m_LevelConfigs.size()) || !m_LevelConfigs[entry - 1])
    {
        Say("Select a level to override");
        return;
    }
    const std::string& name = m_LevelConfigs[static_cast<std::size_t>(entry - 1)]->m_Name;
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    settings.SetString(Constants::KEY_OVERRIDE_LEVEL_STRING, name);
    // On failure nothing here takes the new value back out of the settings in memory; the message
    // only tells that it was not saved.
    if (!settings.Save())
    {
        Say("The override could not be saved");
        return;
    }
    Say("Set an override for level - " + name);
}

void CheatMenuUI::ResetOverrideLevel()
{
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    settings.DeleteKey(Constants::KEY_OVERRIDE_LEVEL_STRING);
    if (!settings.Save())
    {
        Say("The override could not be removed from the disk");
        return;
    }
    // The drop-down goes back to "no level" only after the save, so after a failure it keeps its
    // selection.
    if (engine::Dropdown* dropdown = m_LevelDropdown.Get())
        dropdown->SetValueWithoutNotify(0);
    Say("Removed the level override");
}

void CheatMenuUI::ClearStoredSettings()
{
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    // Deletes just the listed keys, so others such as KEY_INVENTORY_BOUGHT stay, whereas
    // DBManager::ClearStoredSettings empties everything. A new key that this action should wipe
    // has to be added here.
    for (const std::string* key :
         {&Constants::KEY_CAN_PLAY_HAPTIC, &Constants::KEY_CAN_PLAY_SOUND, &Constants::KEY_COIN_COUNT,
          &Constants::KEY_CURRENT_LEVEL_NULBER, &Constants::KEY_LAST_PALETTE_CHANGE_LEVEL_NUMBER,
          &Constants::KEY_PALETTE_INDEX, &Constants::KEY_OVERRIDE_LEVEL_STRING})
        settings.DeleteKey(*key);
    if (!settings.Save())
    {
        Say("The stored settings could not be cleared on the disk");
        return;
    }
    if (engine::Dropdown* dropdown = m_LevelDropdown.Get())
        dropdown->SetValueWithoutNotify(0);
    Say("Cleared the stored settings");
}

} // namespace Tarvix::Tech
