#pragma once
#include <string>

namespace Tarvix::Tech
{

class GameConfig;

// The current game mode's controller, published as TarvixSDK::Instance()->Controller().
class IGameController
{
public:
    virtual ~IGameController() = default;
    virtual int CurrentLevelNumber() const = 0; // 1-based, grows without bound
    virtual void SetCurrentLevelNumber(int number) = 0;
    virtual int CurrencyCollectedInLevel() const = 0;
    virtual void SetCurrencyCollectedInLevel(int amount) = 0;
    virtual void CompleteLevel(bool success, int currencyCollected) = 0;
    virtual Tarvix::Tech::GameConfig* GameConfig() = 0;
    // What the HUD calls the current level: a mode whose levels are worlds says so.
    virtual std::string LevelLabel() const { return "Level " + std::to_string(CurrentLevelNumber()); }
};

} // namespace Tarvix::Tech
