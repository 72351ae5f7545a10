#pragma once
// "Onboarding_Hand": the first-level hint, placed in a piece's combat area like an enemy. Its root
// carries the Onboarding item; its visual (hidden until the area activates) is a white glove with a
// dark outline that faces the camera, and the line it draws, in the colour of a drawn stroke.
namespace engine
{
class SceneObject;
}

namespace game
{

engine::SceneObject* BuildOnboardingHand(engine::SceneObject* parent);

} // namespace game
