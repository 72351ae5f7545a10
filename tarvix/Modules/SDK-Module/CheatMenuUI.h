#pragma once
// The developer menu's content: the level configurations in a drop-down (its first, authored
// entry stands for no level), storing or removing the level override by name in the stored
// settings, and wiping the SDK's keys there. The game controller plays a stored override at the
// next level load. Every action writes what it did to the message line.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Dropdown;
class Text;
} // namespace engine

namespace Tarvix::Tech
{

class ILevelConfig;

class CheatMenuUI : public engine::Component
{
public:
    // Editor-set.
    engine::Weak<engine::Text> m_EventLogger;
    engine::Weak<engine::Dropdown> m_LevelDropdown;
    std::vector<std::shared_ptr<ILevelConfig>> m_LevelConfigs;

    void Start() override;

    void OverrideLevel();
    void ResetOverrideLevel();
    void ClearStoredSettings();
    void OnDropDownValueChange(int index) { (void)index; }

    // Writes to the message line.
    void Say(const std::string& message);

private:
    // The drop-down's entry for the stored override, 0 when none matches.
    int EntryForStoredOverride() const;
};

} // namespace Tarvix::Tech
