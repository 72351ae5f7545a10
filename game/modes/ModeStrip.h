#pragma once
// The start screen's row of game modes: one button per mode loads its scene; the button of the
// loaded mode is lit and the start screen's hint says how that mode is played.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine
{
class Button;
class Image;
class SceneObject;
class Text;
class World;
} // namespace engine

namespace game
{

class ModeStrip : public engine::Component
{
public:
    engine::Weak<engine::Text> m_Hint;
    std::vector<engine::Weak<engine::Image>> m_Buttons; // in the order of GameModes()
    std::vector<engine::Weak<engine::Text>> m_Labels;

    void Awake() override;
    void OnDestroy() override;
    // Lights the button of the mode played in `sceneName` and shows its hint.
    void ShowScene(const std::string& sceneName);

private:
    int m_SceneListener = -1;
};

// Builds the strip on the start panel; with a single mode there is nothing to choose and no strip.
void BuildModeStrip(engine::World& world, engine::SceneObject* startPanel, engine::Text* hint);

// The object name of a mode's button, for bots and tests: "Mode" followed by its id.
std::string ModeButtonName(const char* modeId);
bool IsModeButton(const engine::Button& button);
// Whether a finger at `point` would land on a mode button, shown or not (a tap planned on one
// screen may land on the next, the start screen). Careless bots keep clear: a mode button leaves
// the mode they play.
bool OnModeButton(const engine::World& world, glm::vec2 point);

} // namespace game
