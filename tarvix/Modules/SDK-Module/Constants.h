#pragma once
// Keys of the engine's stored settings, authoring paths, and the level-number wrap-around.
#include "engine/core/Result.h"

#include <string>

namespace Tarvix::Tech
{

class Constants
{
public:
    static inline const std::string KEY_OVERRIDE_LEVEL_STRING = "KEY_OVERRIDE_LEVEL_STRING";
    static inline const std::string KEY_INVENTORY_BOUGHT = "KEY_INVENTORY_BOUGHT";
    static inline const std::string KEY_INVENTORY_CURRENT_ITEM_ID = "KEY_INVENTORY_CURRENT_ITEM_ID";
    static inline const std::string KEY_CONVERTED_ON_SHOP_ONCE = "KEY_CONVERTED_ON_SHOP_ONCE";
    static inline const std::string KEY_PALETTE_INDEX = "HP_KEY_PALETTE_INDEX";
    static inline const std::string KEY_CAN_PLAY_HAPTIC = "KEY_CAN_PLAY_HAPTIC";
    static inline const std::string KEY_CAN_PLAY_SOUND = "KEY_CAN_PLAY_SOUND";
    static inline const std::string KEY_COIN_COUNT = "KEY_COIN_COUNT";
    static inline const std::string KEY_CURRENT_LEVEL_NULBER = "KEY_CURRENT_LEVEL_NULBER";
    static inline const std::string KEY_LAST_PALETTE_CHANGE_LEVEL_NUMBER =
        "KEY_LAST_PALETTE_CHANGE_LEVEL_NUMBER";
    static inline const std::string KEY_HIT_PERFECT_AB_TEST_TREATMENT = "KEY_HIT_PERFECT_AB_TEST_TREATMENT";

    static inline const std::string GAME_CONSTANT_RESOURCE_PATH =
        "Assets/Resources/Tarvix/GameConstant.asset";
    static inline const std::string GAME_CONFIG_RESOURCE_PATH =
        "Assets/Resources/Tarvix/Modules/GameConfig.asset";
    static inline const std::string PALETTE_SETTINGS_RESOURCE_PATH =
        "Assets/Resources/Tarvix/Palettes/Settings.asset";
    static inline const std::string LEVEL_RESOURCE_FOLDER = "Assets/Resources/Tarvix/Levels";
    static inline const std::string ASSET_MODULE_FOLDER = "Assets/Tarvix/Modules";

    // Maps an ever-growing level number onto `maxNumber` levels: 1 .. numberToLoopAfter-1 are played
    // once, numberToLoopAfter .. maxNumber repeat. Needs 1 <= numberToLoopAfter <= maxNumber; anything
    // else is authoring data that does not fit the level list (the plain repeated subtraction would never
    // end), returned as a failure naming both numbers.
    static engine::Result<int> GetLoopingNumber(int currentNumber, int maxNumber, int numberToLoopAfter);

    // The short money form: "999", "1.5K", "2.4M" (one decimal, cut, not rounded).
    static std::string GetCointCountAsString(float displayValue);
};

} // namespace Tarvix::Tech
