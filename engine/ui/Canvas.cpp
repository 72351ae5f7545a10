#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine
{
namespace
{
// Enabled canvases of every world. Each walk of the UI starts here, so finding the canvases costs
// nothing however many other objects a scene holds.
std::vector<Canvas*> g_Enabled;
long g_NextSequence = 1;
} // namespace

void Canvas::Awake()
{
    m_Sequence = g_NextSequence++;
}

void Canvas::OnEnable()
{
    g_Enabled.push_back(this);
}

void Canvas::OnDisable()
{
    g_Enabled.erase(std::remove(g_Enabled.begin(), g_Enabled.end(), this), g_Enabled.end());
}

std::vector<Canvas*> Canvas::InDrawOrder(const World& world)
{
    std::vector<Canvas*> result;
    for (Canvas* c : g_Enabled)
        if (&c->GetWorld() == &world)
            result.push_back(c);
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
