#pragma once
// The forward-stack HUD: the count of nodes carried, under the top row while the level runs. It
// pops whenever the count changes, so a node gained or lost is seen as well as heard.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Text;
class World;
} // namespace engine

namespace game
{

class StackRun;

class StackHud : public engine::Component
{
public:
    engine::Weak<StackRun> m_Run;
    engine::Weak<engine::Text> m_Count;

    void Update() override;

private:
    int m_Shown = -1;
};

// A scene canvas with the count on it.
void BuildStackHud(engine::World& world, StackRun& run);

} // namespace game
