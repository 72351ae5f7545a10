#pragma once
// The shared materials of the forward-stack content, each kind of thing in its own colour: the
// track and its edges, the runner, the nodes, the two kinds of obstacle and the finish.
#include "engine/render/Material.h"

namespace game
{

struct StackLooks
{
    engine::MaterialRef track;
    engine::MaterialRef trackStripe;
    engine::MaterialRef edge;
    engine::MaterialRef runner;
    engine::MaterialRef node;
    engine::MaterialRef nodeCore;
    engine::MaterialRef block; // knocks nodes off
    engine::MaterialRef saw;   // destroys them
    engine::MaterialRef sawHub;
    engine::MaterialRef finishLight;
    engine::MaterialRef finishDark;
};

const StackLooks& StackMaterials();

} // namespace game
