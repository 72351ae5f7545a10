#pragma once
// Lays the start screen out for the loaded mode. The coin balance sits under the slash mode's
// upgrade row, which it pays for (the top right corner holds SHOP there); the other modes have no
// row and no SHOP, so it takes that corner, where the in-game balance shows, instead of sitting over
// the track. The drawing board fills the screen (its levels put the ball in the title's band and
// their ledges in the middle), so in that mode the title is left out.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class UIRect;
}

namespace game
{

class StartScreenLayout : public engine::Component
{
public:
    engine::Weak<engine::UIRect> m_Title;
    engine::Weak<engine::UIRect> m_Coins;

    void Awake() override;
    void OnDestroy() override;
    void ShowScene(const std::string& sceneName);

private:
    int m_SceneListener = -1;
};

} // namespace game
