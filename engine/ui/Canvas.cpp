/*
 * Keeps each enabled canvas in its world's list and sorts that list for drawing. Awake assigns the
 * creation number, OnEnable and OnDisable maintain the list, and InDrawOrder builds a fresh sorted
 * vector on each call.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/EnabledComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIEventSystem.h"

#include <algorithm>

namespace engine
{
namespace
{
long g_NextSequence = 1;
} // namespace

void Canvas::Awake()
{
    m_Sequence = g_NextSequence++;
}

void Canvas::OnEnable()
{
    UIEventSystem::Install(GetWorld());    // from now on fingers can hit this world's UI
    EnabledComponents<Canvas>::Add(*this); // each walk of the UI starts from the enabled canvases
}

void Canvas::OnDisable()
{
    EnabledComponents<Canvas>::Remove(*this);
}

std::vector<Canvas*> Canvas::InDrawOrder(const World& world)
{
    std::vector<Canvas*> result;
    if (const std::vector<Weak<Canvas>>* enabled = EnabledComponents<Canvas>::In(world))
        for (const Weak<Canvas>& canvas : *enabled)
            result.push_back(canvas.Get());
    const std::vector<Scene*> scenes = world.OpenScenes(); // the active scene first
    // The rank is the scene's index in the open scenes; a scene not found there gets the list's
    // size and so sorts last.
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
                  // std::sort doesn't keep equal elements in order, so this unique number is what
                  // makes the result repeatable.
                  return a->m_Sequence < b->m_Sequence;
              });
    return result;
}

} // namespace engine
