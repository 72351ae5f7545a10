/*
 * Owns scenes and their objects and takes components through Awake, OnEnable, Start, the per-frame
 * passes, OnDisable and OnDestroy. Frame sets the order: input hooks, pending starts, fixed steps,
 * Update, routines, LateUpdate, render hooks, and last the destroy queue and scene loads. Destroy
 * and LoadScene only record a request, which the end of the frame carries out. Since hooks can
 * create or destroy objects, the queues are swapped out before their hooks run, and weak handles
 * are resolved again before use.
 */
#include "engine/core/World.h"

#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine
{
namespace
{
World* g_Current = nullptr;

// The current world and, for Time's reads, its clock.
void SetCurrent(World* world)
{
    g_Current = world;
    Time::Follow(world ? &world->GetTime() : nullptr);
}

// Equal orders compare as false both ways, as a strict ordering requires. With the stable sort in
// FlushPendingAwake, orders 5, 0, 0 become 0, 0, 5 and the two zeros keep the order they were
// attached in.
bool PassOrder(const Component* a, const Component* b)
{
    const int oa = a->ExecutionOrder();
    const int ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : false;
}
} // namespace

// Both starting scenes have build index -1, since neither comes from the build list. The new world
// makes itself current at once, replacing any other.
World::World()
{
    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent->m_Loaded = true;
    m_PersistentScene = persistent.get();
    m_Scenes.push_back(std::move(persistent));
    // Objects created before any scene load go into an untitled scene, as in an empty start.
    auto untitled = std::make_unique<Scene>("Untitled", -1);
    untitled->m_Loaded = true;
    m_ActiveScene = untitled.get();
    m_Scenes.push_back(std::move(untitled));
    SetCurrent(this);
}

// A world torn down while another is current hands that one back afterwards; if it was current
// itself, no world is left current.
World::~World()
{
    World* previous = g_Current;
    SetCurrent(this); // hooks run during teardown read this world's clock
    TearDown();
    SetCurrent(previous == this ? nullptr : previous);
}

World* World::Current()
{
    return g_Current;
}
void World::MakeCurrent()
{
    SetCurrent(this);
}

// ---------------------------------------------------------------- objects

SceneObject* World::CreateObject(std::string name, SceneObject* parent)
{
    Scene* scene = parent ? parent->GetScene() : m_ActiveScene;
    auto object = std::make_unique<SceneObject>(*this, scene, std::move(name));
    SceneObject* raw = object.get();
    scene->m_Objects.push_back(std::move(object));
    if (parent)
        raw->SetParent(parent, false);
    return raw;
}

// Lists the root first and each child's whole subtree before the next sibling: A with children B
// and C, and D under B, gives A, B, D, C. The hook order in DestroyObjectNow depends on parents
// coming before their children.
void World::CollectSubtree(SceneObject* root, std::vector<SceneObject*>& out)
{
    out.push_back(root);
    for (Transform* child : root->GetTransform().Children())
        CollectSubtree(&child->Owner(), out);
}

void World::MoveSubtreeToScene(SceneObject* root, Scene* scene)
{
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    for (SceneObject* o : subtree)
    {
        Scene* from = o->m_Scene;
        // Besides saving work, this skip keeps the push_back below from growing the very vector
        // that the iterator points into.
        if (from == scene)
            continue;
        auto it = std::find_if(from->m_Objects.begin(), from->m_Objects.end(),
                               [&](const std::unique_ptr<SceneObject>& p) { return p.get() == o; });
        if (it == from->m_Objects.end())
            continue;
        // Only the owning pointer moves; the object stays at its address, so raw pointers and
        // transform links remain valid. The erase then removes the emptied slot.
        scene->m_Objects.push_back(std::move(*it));
        from->m_Objects.erase(it);
        o->m_Scene = scene;
    }
}

void World::DontDestroyOnLoad(SceneObject* object)
{
    if (!object || object->IsDestroyed())
        return;
    // Only whole hierarchies move: keeping a child keeps its root.
    SceneObject* root = &object->GetTransform().Root()->Owner();
    MoveSubtreeToScene(root, m_PersistentScene);
}

// Marks the whole subtree but queues only its top, because DestroyObjectNow collects the children
// again. A later call for a marked child is ignored, so it adds no second entry.
void World::Destroy(SceneObject* object)
{
    if (!object || object->IsDestroyed() || object->m_PendingDestroy)
        return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    for (SceneObject* o : subtree)
        o->m_PendingDestroy = true;
    m_DestroyObjects.push_back(object->Handle());
}

void World::Destroy(Component* component)
{
    if (!component || component->IsDestroyed() || component->m_PendingDestroy)
        return;
    component->m_PendingDestroy = true;
    m_DestroyComponents.push_back(MakeWeak(component));
}

void World::DestroyImmediate(SceneObject* object)
{
    if (object && !object->IsDestroyed())
        DestroyObjectNow(object, true);
}

void World::DestroyImmediate(Component* component)
{
    if (component && !component->IsDestroyed())
        DestroyComponentNow(component);
}

// Destroys a subtree in stages over weak handles, because a hook in one stage may destroy objects
// the next would visit. With eraseNow false the dead objects keep their memory until the caller
// sweeps or clears the scenes, so several roots can share one sweep.
void World::DestroyObjectNow(SceneObject* object, bool eraseNow)
{
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Weak<SceneObject>> handles;
    for (SceneObject* o : subtree)
    {
        o->m_PendingDestroy = true;
        handles.push_back(o->Handle());
    }
    // Every OnDisable first, then every OnDestroy, parents before children.
    for (auto& h : handles)
        if (SceneObject* o = h.Get())
            for (std::size_t i = 0; i < o->m_Components.size(); ++i)
                Disable(o->m_Components[i].get());
    // A component that never woke gets no OnDestroy. Indexing against a freshly read size also
    // reaches components that a hook adds to the object.
    for (auto& h : handles)
        if (SceneObject* o = h.Get())
            for (std::size_t i = 0; i < o->m_Components.size(); ++i)
            {
                Component* c = o->m_Components[i].get();
                if (c->IsDestroyed() || !c->m_Awoken)
                    continue;
                c->m_Awoken = false; // OnDestroy once
                GuardHook(*c, "OnDestroy", [c] { c->OnDestroy(); });
            }
    // Leave the parent's child list while the root still reads as alive.
    if (SceneObject* root = handles.front().Get())
        root->GetTransform().DetachFromParent();
    for (auto& h : handles)
        if (SceneObject* o = h.Get())
        {
            for (auto& c : o->m_Components)
            {
                m_Routines.StopAllOf(c.get());
                RemoveFromPasses(c.get());
                c->m_Token->alive = false;
            }
            o->m_Token->alive = false;
        }
    if (eraseNow)
        for (auto& scene : m_Scenes)
            scene->m_Objects.erase(std::remove_if(scene->m_Objects.begin(), scene->m_Objects.end(),
                                                  [](const std::unique_ptr<SceneObject>& o)
                                                  { return o->IsDestroyed(); }),
                                   scene->m_Objects.end());
}

// The handle is tested again after each hook, since OnDisable or OnDestroy may itself have
// destroyed the component; in that case the remaining work is already done.
void World::DestroyComponentNow(Component* c)
{
    Weak<Component> handle = MakeWeak(c);
    Disable(c);
    if (handle && c->m_Awoken)
    {
        c->m_Awoken = false;
        GuardHook(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    if (!handle)
        return;
    m_Routines.StopAllOf(c);
    RemoveFromPasses(c);
    c->m_Token->alive = false;
    auto& list = c->m_Object->m_Components;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::unique_ptr<Component>& p) { return p.get() == c; }),
               list.end());
}

void World::ProcessDestroyQueue()
{
    // Hooks may destroy more; keep going until the queues are empty.
    while (!m_DestroyComponents.empty() || !m_DestroyObjects.empty())
    {
        std::vector<Weak<Component>> components;
        // Swapping empties the member list, so requests made by hooks land in a fresh one and are
        // taken in the next round.
        components.swap(m_DestroyComponents);
        for (auto& h : components)
            if (Component* c = h.Get())
                DestroyComponentNow(c);
        std::vector<Weak<SceneObject>> objects;
        objects.swap(m_DestroyObjects);
        for (auto& h : objects)
            if (SceneObject* o = h.Get())
                DestroyObjectNow(o, false);
        for (auto& scene : m_Scenes)
            scene->m_Objects.erase(std::remove_if(scene->m_Objects.begin(), scene->m_Objects.end(),
                                                  [](const std::unique_ptr<SceneObject>& o)
                                                  { return o->IsDestroyed(); }),
                                   scene->m_Objects.end());
    }
}

World::SpawnBatch::SpawnBatch(World& world) : m_World(world)
{
    ++m_World.m_BatchDepth;
}

World::SpawnBatch::~SpawnBatch()
{
    // The depth reaches zero before the flush, so components that an Awake attaches to active
    // objects wake at once and are not queued. Inner batches leave the work to the outermost.
    if (--m_World.m_BatchDepth == 0)
        m_World.FlushPendingAwake();
}

// Walks the live vectors, so the visitor must not add or remove objects or components;
// NotifyAwoken avoids this by collecting handles first. A null type matches every component, and a
// given one matches only the exact dynamic type, not classes derived from it.
void World::ForEachComponent(const std::type_info* exactType, bool includeInactive,
                             const ComponentVisitor& visit) const
{
    for (Scene* scene : OpenScenes())
        for (const auto& o : scene->m_Objects)
        {
            if (o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy()))
                continue;
            for (const auto& c : o->m_Components)
            {
                const Component& component = *c;
                if (component.IsDestroyed() || (exactType && typeid(component) != *exactType))
                    continue;
                visit(c.get());
            }
        }
}

SceneObject* World::FindObjectByName(const std::string& name) const
{
    for (Scene* scene : OpenScenes())
        for (const auto& o : scene->m_Objects)
            if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->Name() == name)
                return o.get();
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void World::OnComponentAttached(Component* c)
{
    if (m_BatchDepth > 0)
    {
        // The slot records the index in the list, so RemoveFromPasses can null the entry without a
        // search. Entries are nulled there and not erased, as erasing would shift the slots behind
        // them.
        c->m_PendingAwakeSlot = static_cast<int>(m_PendingAwake.size());
        m_PendingAwake.push_back(c);
    }
    else if (c->m_Object->ActiveInHierarchy())
        AwakeAndEnable(c);
}

void World::AwakeAndEnable(Component* c)
{
    if (c->m_Awoken || c->IsDestroyed())
        return;
    Weak<Component> handle = MakeWeak(c);
    c->m_Awoken = true;
    AddToPasses(c);
    GuardHook(*c, "Awake", [c] { c->Awake(); });
    // Awake may have destroyed or deactivated it.
    if (handle && c->m_Enabled && !c->m_PendingDestroy && c->m_Object->ActiveInHierarchy())
        Enable(c);
}

// m_EnabledCalled pairs the hooks, so OnEnable cannot run twice without an OnDisable between.
// m_Runnable follows m_Started: a component still waiting for Start is not runnable, while one
// enabled again later is runnable at once.
void World::Enable(Component* c)
{
    if (c->m_EnabledCalled)
        return;
    c->m_EnabledCalled = true;
    c->m_Runnable = c->m_Started;
    // A component disabled and enabled again before its Start still holds its slot, so it is not
    // queued twice.
    if (!c->m_Started && c->m_PendingStartSlot < 0)
    {
        c->m_PendingStartSlot = static_cast<int>(m_PendingStart.size());
        m_PendingStart.push_back(c);
    }
    GuardHook(*c, "OnEnable", [c] { c->OnEnable(); });
}

void World::Disable(Component* c)
{
    if (!c->m_EnabledCalled)
        return;
    c->m_EnabledCalled = false;
    c->m_Runnable = false;
    m_Routines.StopAllOf(c);
    GuardHook(*c, "OnDisable", [c] { c->OnDisable(); });
}

void World::FlushPendingAwake()
{
    std::vector<Component*> pending;
    pending.swap(m_PendingAwake);
    pending.erase(std::remove(pending.begin(), pending.end(), nullptr), pending.end()); // removed since
    // After the swap the old slots no longer refer to m_PendingAwake. They are cleared before any
    // hook runs, or RemoveFromPasses would null an entry in the wrong list.
    for (Component* c : pending)
        c->m_PendingAwakeSlot = -1;
    std::vector<Weak<Component>> handles;
    handles.reserve(pending.size());
    std::stable_sort(pending.begin(), pending.end(), PassOrder);
    for (Component* c : pending)
        handles.push_back(MakeWeak(c));
    for (auto& h : handles)
    {
        Component* c = h.Get();
        // An object destroyed during its own batch (a duplicate singleton) never wakes.
        if (!c || c->m_PendingDestroy || c->m_Object->m_PendingDestroy || !c->m_Object->ActiveInHierarchy())
            continue;
        AwakeAndEnable(c);
    }
}

// A Start may enable further components, which the outer loop picks up in the same call. Frame
// calls this before the fixed steps and again before Update, so components enabled during the
// fixed steps get their Start before the Update pass.
void World::RunPendingStarts()
{
    while (!m_PendingStart.empty())
    {
        std::vector<Component*> pending;
        pending.swap(m_PendingStart);
        std::vector<Weak<Component>> handles;
        for (Component* c : pending)
            if (c)
            {
                // A free slot lets Enable queue the component again if it is skipped below.
                c->m_PendingStartSlot = -1;
                handles.push_back(MakeWeak(c));
            }
        for (auto& h : handles)
        {
            Component* c = h.Get();
            if (!c || c->m_Started)
                continue;
            if (!c->m_EnabledCalled)
            {
                // Disabled before its first frame: Start waits until it is enabled again.
                continue;
            }
            c->m_Started = true;
            GuardHook(*c, "Start", [c] { c->Start(); });
            c->m_Runnable = c->m_EnabledCalled; // Start may have disabled it
        }
    }
}

void World::AddToPasses(Component* c)
{
    // Bit n of m_Hooks stands for pass n: a value of 5 (binary 101) adds the component to passes 0
    // and 2 but not 1.
    for (int kind = 0; kind < PASS_COUNT; ++kind)
        if (c->m_Hooks & (1u << kind))
            m_Passes[kind].Add(c);
}

void World::RemoveFromPasses(Component* c)
{
    for (ComponentPass& pass : m_Passes)
        pass.Remove(c);
    // Each pending list knows its place: removing is as cheap as adding.
    if (c->m_PendingStartSlot >= 0)
        m_PendingStart[static_cast<std::size_t>(c->m_PendingStartSlot)] = nullptr;
    if (c->m_PendingAwakeSlot >= 0)
        m_PendingAwake[static_cast<std::size_t>(c->m_PendingAwakeSlot)] = nullptr;
    c->m_PendingStartSlot = -1;
    c->m_PendingAwakeSlot = -1;
}

// ---------------------------------------------------------------- frame

void World::Frame(double realDeltaSeconds)
{
    MakeCurrent();
    if (realDeltaSeconds < 0.0)
        realDeltaSeconds = 0.0;
    TimeState& t = m_Time;
    t.frameCount += 1;
    t.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    t.unscaledTime += realDeltaSeconds;
    // The cap comes before the time scale: with a real step of 0.5, a cap of 0.25 and a scale of
    // 0.5, scaled is 0.125, while unscaledTime still gains 0.5.
    const double scaled = std::min(realDeltaSeconds, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;

    // 1. Input: events first, so everything below sees this frame's fingers.
    RunStage(FrameStage::Input);

    // 2. Physics: fixed steps covering the scaled time that has passed.
    RunPendingStarts();
    m_FixedAccumulator += scaled;
    const double step = t.fixedDeltaTime;
    // With a cap of 0.25 and a step of 0.125 this allows 2 + 1 = 3 steps, one to spare for time
    // carried over. A time scale of 4 may ask for 8; the remainder is then dropped below, so the
    // backlog cannot grow from frame to frame.
    int guard = static_cast<int>(std::ceil(t.maximumDeltaTime / step)) + 1;
    // The fixed step is a float and frame steps are doubles: a micro-second of slack keeps
    // one step per frame when the two are meant to be equal.
    while (m_FixedAccumulator + 1e-6 >= step && guard-- > 0)
    {
        t.inFixedStep = true;
        t.fixedTime += step;
        m_Passes[PASS_FIXED].Run([](Component* c) { c->FixedUpdate(); });
        RunStage(FrameStage::PhysicsStep);
        t.inFixedStep = false;
        m_FixedAccumulator -= step;
    }
    if (guard <= 0)
        m_FixedAccumulator = 0.0;

    // 3. Update, then routines, then tweens.
    RunPendingStarts();
    m_Passes[PASS_UPDATE].Run([](Component* c) { c->Update(); });
    m_Routines.Tick();
    RunStage(FrameStage::AfterRoutines);

    // 4. LateUpdate.
    m_Passes[PASS_LATE].Run([](Component* c) { c->LateUpdate(); });

    // 5. Render.
    RunStage(FrameStage::Render);

    // 6. End of frame: destroys, then scene switches.
    ProcessDestroyQueue();
    AdvanceAsyncLoad();
    if (m_PendingLoad >= 0)
    {
        const int index = m_PendingLoad;
        // Cleared first, so that a LoadScene call made by a hook during the load is kept for the
        // end of the next frame.
        m_PendingLoad = -1;
        PerformSceneLoad(index);
    }
}

int World::AddStageHook(FrameStage stage, std::function<void()> hook)
{
    const int id = m_NextListenerId++;
    m_StageHooks.push_back(StageHook{id, stage, std::move(hook)});
    m_StageHooksChanged = true;
    return id;
}

void World::RemoveStageHook(int id)
{
    m_StageHooks.erase(std::remove_if(m_StageHooks.begin(), m_StageHooks.end(),
                                      [&](const StageHook& h) { return h.id == id; }),
                       m_StageHooks.end());
    m_StageHooksChanged = true;
}

void World::RunStage(FrameStage stage)
{
    // Hooks may add or remove hooks: run a copy, remade only after a change, not every frame.
    if (m_StageHooksChanged)
    {
        m_StageHookSnapshot = std::make_shared<const std::vector<StageHook>>(m_StageHooks);
        m_StageHooksChanged = false;
    }
    // This copy of the pointer keeps the list alive if a hook triggers a nested stage that
    // replaces the snapshot. A hook removed meanwhile still gets its call in this pass, and one
    // added waits for a later RunStage.
    const std::shared_ptr<const std::vector<StageHook>> hooks = m_StageHookSnapshot;
    if (!hooks)
        return;
    for (const StageHook& h : *hooks)
        if (h.stage == stage)
            h.fn();
}

// ---------------------------------------------------------------- scenes

void World::AddSceneToBuild(std::string name, SceneBuilder build)
{
    m_BuildList.push_back(SceneBuildEntry{std::move(name), std::move(build)});
}

// With duplicate names the first entry wins; a later one can be loaded only by index.
int World::BuildIndexOf(const std::string& name) const
{
    for (std::size_t i = 0; i < m_BuildList.size(); ++i)
        if (m_BuildList[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool World::LoadScene(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= static_cast<int>(m_BuildList.size()))
    {
        Log::Error("Scenes", "cannot load scene " + std::to_string(buildIndex) + ": the build list has " +
                                 std::to_string(m_BuildList.size()) + " scenes");
        return false;
    }
    // Only one request is held: of several calls before the end of a frame, the last one wins.
    m_PendingLoad = buildIndex;
    return true;
}

bool World::LoadScene(const std::string& name)
{
    const int index = BuildIndexOf(name);
    if (index < 0)
    {
        Log::Error("Scenes", "cannot load scene \"" + name + "\": it is not in the build list");
        return false;
    }
    return LoadScene(index);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= static_cast<int>(m_BuildList.size()))
    {
        Log::Error("Scenes", "cannot load scene " + std::to_string(buildIndex) +
                                 " asynchronously: not in the build list");
        return nullptr;
    }
    // The caller and the queue share this object: the caller can follow the progress and hold back
    // the switch through allowSceneActivation. Callers must expect null for a scene outside the
    // build list.
    auto op = std::make_shared<AsyncOperation>();
    m_AsyncLoads.push_back(AsyncLoad{buildIndex, 0, op});
    return op;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name)
{
    const int index = BuildIndexOf(name);
    if (index < 0)
    {
        Log::Error("Scenes",
                   "cannot load scene \"" + name + "\" asynchronously: it is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

void World::AdvanceAsyncLoad()
{
    if (m_AsyncLoads.empty())
        return;
    // One load at a time, in request order.
    AsyncLoad& load = m_AsyncLoads.front();
    load.frames += 1;
    const float fraction = static_cast<float>(load.frames) / static_cast<float>(m_AsyncLoadFrames);
    // With three load frames this reads 0.3, 0.6, 0.9 and then stays at 0.9 while activation is
    // held back. A held load also keeps the ones behind it waiting.
    load.op->progress = std::min(0.9f, fraction * 0.9f);
    if (load.frames < m_AsyncLoadFrames || !load.op->allowSceneActivation)
        return;
    // Copied because the erase invalidates the reference, and the operation is still needed after
    // the scene has loaded.
    AsyncLoad done = load;
    m_AsyncLoads.erase(m_AsyncLoads.begin());
    PerformSceneLoad(done.buildIndex);
    done.op->progress = 1.0f;
    done.op->isDone = true;
    for (auto& fn : done.op->completed)
        GuardListener("an asynchronous scene load", fn);
}

void World::PerformSceneLoad(int buildIndex)
{
    // The old scenes go first (their OnDisable and OnDestroy), except the persistent one.
    std::vector<Scene*> old;
    for (auto& s : m_Scenes)
        if (s.get() != m_PersistentScene)
            old.push_back(s.get());
    for (Scene* s : old)
    {
        s->m_Loaded = false;
        for (SceneObject* root : s->RootObjects())
            if (!root->IsDestroyed())
                DestroyObjectNow(root, false);
    }
    // Also carries out destroys that the hooks above have queued, before the old scenes are freed.
    ProcessDestroyQueue();
    m_Scenes.erase(std::remove_if(m_Scenes.begin(), m_Scenes.end(),
                                  [&](const std::unique_ptr<Scene>& s)
                                  { return s.get() != m_PersistentScene; }),
                   m_Scenes.end());

    auto scene = std::make_unique<Scene>(m_BuildList[static_cast<std::size_t>(buildIndex)].name, buildIndex);
    Scene* raw = scene.get();
    m_Scenes.push_back(std::move(scene));
    m_ActiveScene = raw;
    {
        // The open batch delays Awake until the builder has returned, so the objects it makes all
        // exist before the first one wakes. The batch closes before m_Loaded is set and the
        // listeners run, so they find active components awake but not yet started.
        SpawnBatch batch(*this);
        m_BuildList[static_cast<std::size_t>(buildIndex)].build(*raw);
    }
    raw->m_Loaded = true;
    const std::vector<Listener> listeners = m_SceneLoaded;
    for (const Listener& l : listeners)
        GuardListener("the scene load", [&] { l.fn(*raw); });
}

std::vector<Scene*> World::OpenScenes() const
{
    std::vector<Scene*> scenes;
    // Putting the active scene first makes FindObjectByName prefer its objects; the others follow
    // in the order they are stored.
    if (m_ActiveScene)
        scenes.push_back(m_ActiveScene);
    for (const auto& s : m_Scenes)
        if (s.get() != m_ActiveScene)
            scenes.push_back(s.get());
    return scenes;
}

int World::AddSceneLoadedListener(std::function<void(Scene&)> listener)
{
    const int id = m_NextListenerId++;
    m_SceneLoaded.push_back(Listener{id, std::move(listener)});
    return id;
}

void World::RemoveSceneLoadedListener(int id)
{
    m_SceneLoaded.erase(std::remove_if(m_SceneLoaded.begin(), m_SceneLoaded.end(),
                                       [&](const Listener& l) { return l.id == id; }),
                        m_SceneLoaded.end());
}

// ---------------------------------------------------------------- application

void World::NotifyAwoken(const ComponentVisitor& notify)
{
    // Collected first: a notification may create or destroy components.
    std::vector<Weak<Component>> targets;
    ForEachComponent(nullptr, false,
                     [&](Component* c)
                     {
                         if (c->m_Awoken)
                             targets.push_back(MakeWeak(c));
                     });
    for (auto& h : targets)
        if (Component* c = h.Get())
            notify(c);
}

void World::SetApplicationFocus(bool hasFocus)
{
    if (m_HasFocus == hasFocus)
        return;
    m_HasFocus = hasFocus;
    NotifyAwoken([hasFocus](Component* c)
                 { GuardHook(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); }); });
}

void World::Quit()
{
    if (m_Quitting)
        return;
    m_Quitting = true;
    NotifyAwoken([](Component* c) { GuardHook(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
}

void World::TearDown()
{
    for (auto& s : m_Scenes)
        for (SceneObject* root : s->RootObjects())
            if (!root->IsDestroyed())
                DestroyObjectNow(root, false);
    // Requests queued by the hooks are dropped, as clearing the scenes frees their objects anyway.
    m_DestroyObjects.clear();
    m_DestroyComponents.clear();
    m_Scenes.clear();
    for (ComponentPass& pass : m_Passes)
        pass.Clear();
}

} // namespace engine
