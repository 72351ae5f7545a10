#pragma once
// Builds a level piece from its asset: a root "Piece_<Name>" carrying the HCLevelObject and the
// piece's own spline, its ground on the ground layer, its draw-blocker walls, and its combat area
// (a trigger on the combat-area layer with an InteractionArea, a camera target and an exit point).
// What the piece places comes from the catalogue when the level build calls the piece's Build.
#include "flow/GameConfig.h"
#include "game/templates/SlashPiece.h"

#include <memory>

namespace engine
{
class SceneObject;
}

namespace game
{

engine::SceneObject* BuildPiece(const SlashPiece& piece, engine::SceneObject* parent);
Tarvix::Tech::ObjectTemplate MakePieceTemplate(std::shared_ptr<const SlashPiece> piece);

} // namespace game
