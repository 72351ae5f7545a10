#pragma once
// The running game: open scenes, the build list, the clock, routines and the one-frame function.
//
// One call to Frame() is one frame, in this order (game code relies on it):
//   1. Input       finger down/update/up events are delivered, so this frame's logic sees them.
//   2. Physics     while the accumulated scaled time covers the fixed step: FixedUpdate on
//                  components, one physics step, then trigger and collision callbacks.
//   3. Update      Update on components, then routines resume, then tweens advance, so a routine
//                  or tween sees the positions that this frame's Update produced.
//   4. LateUpdate  on components: cameras and followers settle after everything has moved.
//   5. Render      desktop backend only; sees the final state of the frame.
//   6. End         deferred destroys, then a finished scene load is switched in, so no object
//                  disappears in the middle of a pass.
// Start runs for new components right before steps 2 and 3. Nothing here blocks: a backend
// calls Frame() once per frame (headless: N times at a fixed step; desktop: from its event loop).
#include "engine/core/Component.h"
#include "engine/core/ComponentPass.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine
{

// Builds a scene's objects. Runs inside a spawn batch: Awake waits until the builder returns,
// so the builder can set every component's fields first.
using SceneBuilder = std::function<void(Scene&)>;

struct SceneBuildEntry
{
    std::string name;
    SceneBuilder build;
};

// Progress of an asynchronous scene load. The load spreads over a few frames so a loading bar
// can show it; progress stops at 0.9 until activation is allowed, as scenes switch in whole.
struct AsyncOperation
{
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::vector<std::function<void()>> completed;
};

enum class FrameStage
{
    Input,         // step 1
    PhysicsStep,   // step 2, once per fixed step, after FixedUpdate
    AfterRoutines, // step 3, after routines (tweens)
    Render,        // step 5
};

class World
{
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that Time, singletons and static helpers read. The newest world is current.
    static World* Current();
    void MakeCurrent();

    // ---- Objects ----
    // Creates an object in `parent`'s scene, or in the active scene.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Deferred to the end of the frame; the object and its children read as absent afterwards.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);
    // Moves a root object (with its children) into the scene that is never unloaded.
    void DontDestroyOnLoad(SceneObject* object);

    // While a batch is open, Awake/OnEnable of new components wait until the outermost batch
    // closes (used for scene builders and template instantiation).
    class SpawnBatch
    {
    public:
        explicit SpawnBatch(World& world);
        ~SpawnBatch();
        SpawnBatch(const SpawnBatch&) = delete;
        SpawnBatch& operator=(const SpawnBatch&) = delete;

    private:
        World& m_World;
    };

    // Components of exactly type T in the open scenes, in scene and creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> result;
        ForEachComponent(typeid(T), includeInactive,
                         [&](Component* c) { result.push_back(static_cast<T*>(c)); });
        return result;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        T* found = nullptr;
        ForEachComponent(typeid(T), includeInactive,
                         [&](Component* c)
                         {
                             if (!found)
                                 found = static_cast<T*>(c);
                         });
        return found;
    }
    // Components assignable to T (bases and interfaces match).
    template <class T>
    std::vector<T*> FindObjectsAssignableTo(bool includeInactive = false) const
    {
        std::vector<T*> result;
        ForEachComponent(nullptr, includeInactive,
                         [&](Component* c)
                         {
                             if (auto* t = dynamic_cast<T*>(c))
                                 result.push_back(t);
                         });
        return result;
    }
    SceneObject* FindObjectByName(const std::string& name) const;

    // ---- Scenes ----
    void AddSceneToBuild(std::string name, SceneBuilder build);
    const std::vector<SceneBuildEntry>& BuildList() const { return m_BuildList; }
    int BuildIndexOf(const std::string& name) const; // -1 when not in the build list
    // Replaces the open scenes at the end of this frame. Returns false for an unknown scene.
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex); // nullptr for an unknown scene
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    void SetAsyncLoadFrames(int frames) { m_AsyncLoadFrames = frames < 1 ? 1 : frames; }
    Scene* ActiveScene() const { return m_ActiveScene; }
    Scene& PersistentScene() { return *m_PersistentScene; }
    std::vector<Scene*> OpenScenes() const; // the active scene first, then the persistent one
    // Called after a scene's objects are created (Awake, OnEnable) and before their Start.
    int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(int id);

    // ---- Frame ----
    void Frame(double realDeltaSeconds);
    int AddStageHook(FrameStage stage, std::function<void()> hook);
    void RemoveStageHook(int id);
    TimeState& GetTime() { return m_Time; }
    RoutineScheduler& Routines() { return m_Routines; }

    // ---- Application ----
    void SetApplicationFocus(bool hasFocus);
    bool HasFocus() const { return m_HasFocus; }
    // Raises the quit notification once; the backend stops calling Frame afterwards.
    void Quit();
    bool IsQuitting() const { return m_Quitting; }
    int TargetFrameRate() const { return m_TargetFrameRate; } // -1: the display's rate
    void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps; }

private:
    friend class SceneObject;
    friend class Component;

    using ComponentVisitor = std::function<void(Component*)>;
    void ForEachComponent(const std::type_info* exactType, bool includeInactive,
                          const ComponentVisitor& visit) const;
    void ForEachComponent(const std::type_info& exactType, bool includeInactive,
                          const ComponentVisitor& visit) const
    {
        ForEachComponent(&exactType, includeInactive, visit);
    }

    // Runs `notify` on every awoken component of the active objects.
    void NotifyAwoken(const ComponentVisitor& notify);
    // Lifecycle plumbing used by SceneObject and Component.
    void OnComponentAttached(Component* c);
    void AwakeAndEnable(Component* c);
    void Enable(Component* c);
    void Disable(Component* c);
    void FlushPendingAwake();
    void RunPendingStarts();
    void AddToPasses(Component* c);
    void RemoveFromPasses(Component* c);

    void DestroyObjectNow(SceneObject* object, bool eraseNow);
    void DestroyComponentNow(Component* c);
    void ProcessDestroyQueue();
    void PerformSceneLoad(int buildIndex);
    void AdvanceAsyncLoad();
    void RunStage(FrameStage stage);
    void TearDown();
    void MoveSubtreeToScene(SceneObject* root, Scene* scene);
    static void CollectSubtree(SceneObject* root, std::vector<SceneObject*>& out);

    TimeState m_Time;
    RoutineScheduler m_Routines;
    std::vector<SceneBuildEntry> m_BuildList;
    std::vector<std::unique_ptr<Scene>> m_Scenes; // [0] is the persistent scene
    Scene* m_PersistentScene = nullptr;
    Scene* m_ActiveScene = nullptr;

    ComponentPass m_Passes[PASS_COUNT] = {ComponentPass(PASS_FIXED), ComponentPass(PASS_UPDATE),
                                          ComponentPass(PASS_LATE)};
    std::vector<Component*> m_PendingStart;
    std::vector<Component*> m_PendingAwake;
    int m_BatchDepth = 0;
    long m_NextSequence = 1;

    std::vector<Weak<SceneObject>> m_DestroyObjects;
    std::vector<Weak<Component>> m_DestroyComponents;

    int m_PendingLoad = -1;
    struct AsyncLoad
    {
        int buildIndex;
        int frames = 0;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<AsyncLoad> m_AsyncLoads;
    int m_AsyncLoadFrames = 4;

    struct Listener
    {
        int id;
        std::function<void(Scene&)> fn;
    };
    std::vector<Listener> m_SceneLoaded;
    struct StageHook
    {
        int id;
        FrameStage stage;
        std::function<void()> fn;
    };
    std::vector<StageHook> m_StageHooks;
    std::shared_ptr<const std::vector<StageHook>> m_StageHookSnapshot;
    bool m_StageHooksChanged = false;
    int m_NextListenerId = 1;

    double m_FixedAccumulator = 0.0;
    bool m_HasFocus = true;
    bool m_Quitting = false;
    int m_TargetFrameRate = -1;
};

// Shorthands for game code, acting on the current world.
inline World& CurrentWorld()
{
    return *World::Current();
}

} // namespace engine
