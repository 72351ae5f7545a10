#pragma once
// The drawing mode's persistent controller: builds the drawing level for the current number each
// time its scene loads, and keeps its own level record (DRAWING_CONTROLLER_PAYLOAD_KEY), so
// progress here never moves another mode's. Winning stores the next level's number.
#include "flow/BaseGameController.h"
#include "game/drawing/DrawingLevelConfig.h"

#include <string>

namespace game
{

class DrawingController : public Tarvix::Tech::BaseGameController<DrawingController, DrawingLevelConfig>
{
public:
    struct Payload
    {
        int CurrentLevelNumber = 1;
    };
    static inline const std::string PAYLOAD_KEY = "DRAWING_CONTROLLER_PAYLOAD_KEY";

    int CurrentLevelNumber() const override { return m_Payload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int number) override { m_Payload.CurrentLevelNumber = number; }
    int CurrencyCollectedInLevel() const override { return m_CurrencyCollectedInLevel; }
    void SetCurrencyCollectedInLevel(int amount) override { m_CurrencyCollectedInLevel = amount; }
    void CompleteLevel(bool success, int currencyCollected) override;
    Tarvix::Tech::PaletteManager::PaletteWorld PaletteWorld() const override
    {
        return Tarvix::Tech::PaletteManager::PaletteWorld::SET_2;
    }

protected:
    void OnBeforeBuildingLevel() override;

private:
    Payload m_Payload;
    int m_CurrencyCollectedInLevel = 0;
};

// The controller of the drawing levels, made on first use with the shipped levels (each problem
// with them logged; the scene then loads without a level).
DrawingController& InstallDrawingController(engine::World& world);

} // namespace game
