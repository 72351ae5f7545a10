#pragma once
// The shop scene "ShopScene": the catalogue's tabs and item buttons over a turning 3D preview of
// the selected item, with BUY, EQUIP, FREE COINS (a rewarded ad) and PLAY, which goes back to the
// gameplay scene "ArtScene2".
namespace engine
{
class Scene;
}

namespace game
{
inline constexpr const char* SHOP_SCENE = "ShopScene";
inline constexpr const char* ART_SCENE_2 = "ArtScene2";

namespace ShopButtons
{
inline constexpr const char* OPEN_SHOP = "OpenShop";
inline constexpr const char* BUY = "ShopBuy";
inline constexpr const char* EQUIP = "ShopEquip";
inline constexpr const char* FREE_COINS = "ShopFreeCoins";
inline constexpr const char* EXIT = "ShopExit";
} // namespace ShopButtons

// Coins the free-coins button pays for a watched ad.
inline constexpr int SHOP_FREE_COINS = 100;

void BuildShopScene(engine::Scene& scene);
} // namespace game
