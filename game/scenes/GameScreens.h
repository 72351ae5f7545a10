#pragma once
// The persistent canvas: the start panel, the in-game coin panel and level label, the success
// screen (the reward and its multiplier meter, then a button that plays the scene again), the fail
// screen (its button plays the level again) and the loading panel.
#include "engine/core/Handle.h"

#include <vector>

namespace engine
{
class Button;
class Image;
class SceneObject;
class Text;
class World;
} // namespace engine

namespace Tarvix::Tech
{
class CurrencyPanelUI;
class IUIObject;
class MultiplierMeter;
} // namespace Tarvix::Tech

namespace game
{

struct GameScreens
{
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* startPanel = nullptr;
    std::vector<engine::Weak<Tarvix::Tech::IUIObject>> uiObjects;
    engine::Weak<Tarvix::Tech::CurrencyPanelUI> coinPanel;
    engine::Weak<engine::Text> levelLabel;
    engine::Weak<engine::Button> tapToStart;
    engine::SceneObject* loadingPanel = nullptr;
    engine::Weak<engine::SceneObject> settingsPanel;
    engine::Weak<engine::SceneObject> networkPopup;
    engine::Weak<engine::Button> retryButton;
    engine::Weak<engine::Image> loadingBar;
    engine::Weak<Tarvix::Tech::MultiplierMeter> meter; // on the success screen
};

GameScreens BuildGameScreens(engine::World& world, engine::SceneObject* parent);

// The start button of the persistent canvas, for the gameplay scene's level manager to bind.
engine::Button* FindTapToStartButton(engine::World& world);
// The success screen's multiplier meter, for the gameplay scene to hand the level's reward to.
Tarvix::Tech::MultiplierMeter* FindMultiplierMeter(engine::World& world);

} // namespace game
