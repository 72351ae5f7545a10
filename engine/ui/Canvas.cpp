#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/ui/UIEventSystem.h"

#include <algorithm>

namespace engine
{
namespace
{
// A world's enabled canvases. Each walk of the UI starts here, so finding the canvases costs nothing
// however many other objects a scene holds.
struct EnabledCanvases
{
    std::vector<Canvas*> list;
};

EnabledCanvases& EnabledIn(World& world)
{
    if (EnabledCanvases* found = WorldService<EnabledCanvases>::Find(world))
        return *found;
    return WorldService<EnabledCanvases>::Install(world, std::make_shared<EnabledCanvases>(),
                                                  FrameStage::Render);
}

long g_NextSequence = 1;
} // namespace

void Canvas::Awake()
{
    m_Sequence = g_NextSequence++;
}

void Canvas::OnEnable()
{
    UIEventSystem::Install(GetWorld()); // from now on fingers can hit this world's UI
    EnabledIn(GetWorld()).list.push_back(this);
}

void Canvas::OnDisable()
{
    // While its world is torn down the list may already be gone.
    if (EnabledCanvases* enabled = WorldService<EnabledCanvases>::Find(GetWorld()))
        enabled->list.erase(std::remove(enabled->list.begin(), enabled->list.end(), this),
                            enabled->list.end());
}

std::vector<Canvas*> Canvas::InDrawOrder(const World& world)
{
    // The registry only compares the world's address.
    const EnabledCanvases* enabled = WorldService<EnabledCanvases>::Find(const_cast<World&>(world));
    std::vector<Canvas*> result = enabled ? enabled->list : std::vector<Canvas*>();
    const std::vector<Scene*> scenes = world.OpenScenes(); // the active scene first
    auto sceneRank = [&](const Canvas* c)
    { return std::find(scenes.begin(), scenes.end(), c->GetSceneObject().GetScene()) - scenes.begin(); };
    std::sort(result.begin(), result.end(),
              [&](const Canvas* a, const Canvas* b)
              {
                  if (a->sortOrder != b->sortOrder)
                      return a->sortOrder < b->sortOrder;
                  const auto aRank = sceneRank(a);
                  const auto bRank = sceneRank(b);
                  if (aRank != bRank)
                      return aRank < bRank;
                  return a->m_Sequence < b->m_Sequence;
              });
    return result;
}

} // namespace engine
