#pragma once
// Decoration of the catalogue: plain colliders on the default layer, which neither the character
// nor the drawing ray reacts to.
//   "Prop_Crate"   a wooden crate.
//   "Prop_Pillar"  a stone pillar.
namespace engine
{
class SceneObject;
}

namespace game
{

engine::SceneObject* BuildCrate(engine::SceneObject* parent);
engine::SceneObject* BuildPillar(engine::SceneObject* parent);

} // namespace game
