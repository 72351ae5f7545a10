#pragma once
// The shared materials of the slash-action content, one per kind of thing, so each reads in its
// own colour on the desktop: the ground, the character, melee and gun enemies (and the dead),
// obstacles, props, draw-blocker walls and the finish line. Shared: a palette that writes one of
// them recolours every object that uses it.
#include "engine/render/Material.h"

#include <glm/glm.hpp>

namespace game
{

struct SlashMaterials
{
    engine::MaterialRef ground;
    engine::MaterialRef groundCombat; // the floor of a combat area
    engine::MaterialRef wall;         // draw blockers
    engine::MaterialRef player;
    engine::MaterialRef skin;
    engine::MaterialRef meleeEnemy;
    engine::MaterialRef gunEnemy;
    engine::MaterialRef gunMetal;
    engine::MaterialRef deadEnemy;
    engine::MaterialRef hitFlash;    // an enemy's body for a moment as it is cut
    engine::MaterialRef bullet;      // a colour nothing else in a level has
    engine::MaterialRef bulletTrail; // the streak behind it
    engine::MaterialRef barrel;
    engine::MaterialRef scorch; // left where a barrel blew up
    engine::MaterialRef steel;
    engine::MaterialRef crate;
    engine::MaterialRef stone;
    engine::MaterialRef finishLight;
    engine::MaterialRef finishDark;
    engine::MaterialRef finishPost;
    engine::MaterialRef glove; // the hint's hand
    engine::MaterialRef cuff;
    engine::MaterialRef outline; // dark edges that make it read on any ground
};

const SlashMaterials& Materials();

// The colour of the drawn slash path.
inline constexpr glm::vec4 DRAW_LINE_COLOR{1.0f, 0.95f, 0.35f, 1.0f};
// The streak the hero's dash leaves.
inline constexpr glm::vec4 DASH_TRAIL_COLOR{0.85f, 0.96f, 1.0f, 0.9f};

} // namespace game
