#pragma once
// A label whose authored text holds "#" where the current level number goes ("LEVEL #" reads
// "LEVEL 7"). Written when it starts and again each time it is shown, from the authored text, so
// a label on a screen that comes back follows the level.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class Text;
}

namespace Tarvix::Tech
{

class LevelNumberGUI : public engine::Component
{
public:
    static std::string Fill(const std::string& authored, int levelNumber);

    void Start() override;
    void OnEnable() override;

private:
    void Write();

    engine::Weak<engine::Text> m_LevelText;
    std::string m_Authored;
    bool m_HasAuthored = false;
};

} // namespace Tarvix::Tech
