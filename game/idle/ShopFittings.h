#pragma once
// The shop's fittings as scene objects under `parent`, at its origin: the looks of each, and the
// parts the shop's rules work with. Each returns the fitting's root.
#include "game/idle/IdleWorldAsset.h"
#include "idlearcade/items/Item.h"

namespace engine
{
class SceneObject;
}

namespace game
{

// What the shop sells: every supply point and shelf deals in it.
inline constexpr Tarvix::Tech::IdleArcade::Item::Type SHOP_GOODS =
    Tarvix::Tech::IdleArcade::Item::Type::Pistol;

engine::SceneObject* BuildSupplyFitting(engine::SceneObject& parent);
engine::SceneObject* BuildShelfFitting(engine::SceneObject& parent);
// `player` mans the till; a bill pays `billValue` coins.
engine::SceneObject* BuildTillFitting(engine::SceneObject& parent, engine::SceneObject* player,
                                      int billValue);
engine::SceneObject* BuildBagStand(engine::SceneObject& parent);
engine::SceneObject* BuildSignPost(engine::SceneObject& parent);
// A zone's content by its kind.
engine::SceneObject* BuildZoneContent(engine::SceneObject& parent, IdleZoneKind kind);

} // namespace game
