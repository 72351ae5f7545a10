/*
 * Pins down how a state owner creates, switches and drives its states. Recording states and the
 * Walker owner append each hook call to one shared log, while a listener collects the change
 * events, so tests can compare exact orders. States normally reach an owner through a config asset
 * whose records are copied for that owner at creation. Two parameterised tables cover state
 * changes and time scaling; single tests cover creation, faulty assets, nested changes, listeners
 * and destruction.
 */
#include "states/IStateBehaviour.h"
#include "states/StateConfigSO.h"
#include "states/StateFields.h"
#include "states/StateFor.h"

#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Tarvix::Tech;

namespace StateBehaviourTests
{

// Global because the state objects are made by the registry and by copying the asset, so a test
// has no chance to hand them a recorder. The fixture clears it before each of its tests.
std::vector<std::string> g_Calls;

class Walker : public IStateBehaviour<Walker>
{
public:
    int awakeCount = 0;

protected:
    // Counted rather than logged, so the expected call lists hold only frame passes and state
    // hooks.
    void OnAwake() override { ++awakeCount; }
    void OnUpdate() override { g_Calls.push_back("Walker.Update"); }
    void OnFixedUpdate() override { g_Calls.push_back("Walker.FixedUpdate"); }
    void OnLateUpdate() override { g_Calls.push_back("Walker.LateUpdate"); }
};

// A second owner class with one state of its own, needed to show that states and owner requests of
// the wrong class are refused.
class Crate : public IStateBehaviour<Crate>
{
};

// Records every hook under the state's short name.
class RecordingState : public IState
{
public:
    // Without a default constructor and never registered itself, this base doubles as the
    // unregistered class in the change table.
    explicit RecordingState(std::string name) : m_Name(std::move(name)) {}
    void OnStateEnter() override
    {
        IState::OnStateEnter();
        g_Calls.push_back(m_Name + ".Enter");
    }
    void OnUpdate() override { g_Calls.push_back(m_Name + ".Update"); }
    void OnFixedUpdate() override { g_Calls.push_back(m_Name + ".FixedUpdate"); }
    void OnLateUpdate() override { g_Calls.push_back(m_Name + ".LateUpdate"); }
    void OnStateExit() override { g_Calls.push_back(m_Name + ".Exit"); }

private:
    std::string m_Name;
};

class WalkerIdle : public RecordingState
{
public:
    WalkerIdle() : RecordingState("Idle") {}
};

class WalkerMoving : public RecordingState
{
public:
    WalkerMoving() : RecordingState("Moving") {}
    void BindFields(StateFields& fields) override { fields.Field("m_Speed", m_Speed); }
    // Differs from the 4.5 that WalkerAsset writes, so a test can tell a copied value from the
    // class default.
    float m_Speed = 3.0f;
};

// Lands and settles at once: a change requested from inside its own enter.
class WalkerLanding : public RecordingState
{
public:
    WalkerLanding() : RecordingState("Landing") {}
    void OnStateEnter() override
    {
        // Records its own enter before asking for the change, so the log shows the nested exit and
        // enter after it.
        RecordingState::OnStateEnter();
        SO<Walker>()->ChangeState<WalkerIdle>();
    }
};

// Trips on its first frame and walks on: a change requested from inside its per-frame hook.
class WalkerStumbling : public RecordingState
{
public:
    WalkerStumbling() : RecordingState("Stumbling") {}
    void OnUpdate() override
    {
        // The update is logged first; the change then runs to its end before this hook returns.
        RecordingState::OnUpdate();
        SO<Walker>()->ChangeState<WalkerMoving>();
    }
};

// Asks for its owner as the wrong class.
class WalkerConfused : public RecordingState
{
public:
    WalkerConfused() : RecordingState("Confused") {}
    void OnStateEnter() override
    {
        RecordingState::OnStateEnter();
        askedAsCrate = SO<Crate>();
        askedAsWalker = SO<Walker>();
    }
    // Null before the question is asked too, so the null check alone proves little; the test also
    // counts the logged error.
    Crate* askedAsCrate = nullptr;
    Walker* askedAsWalker = nullptr;
};

class CrateClosed : public RecordingState
{
public:
    CrateClosed() : RecordingState("Closed") {}
};

// The order of these lines is the order in which a rebuilt asset lists its states.
TARVIX_STATE_FOR(WalkerIdle, Walker, "Tarvix::Tech::Tests::WalkerIdle");
TARVIX_STATE_FOR(WalkerMoving, Walker, "Tarvix::Tech::Tests::WalkerMoving");
TARVIX_STATE_FOR(WalkerLanding, Walker, "Tarvix::Tech::Tests::WalkerLanding");
TARVIX_STATE_FOR(WalkerStumbling, Walker, "Tarvix::Tech::Tests::WalkerStumbling");
TARVIX_STATE_FOR(WalkerConfused, Walker, "Tarvix::Tech::Tests::WalkerConfused");
TARVIX_STATE_FOR(CrateClosed, Crate, "Tarvix::Tech::Tests::CrateClosed");

// Must match the Walker registrations above in content and order, since one test compares the
// whole list and others use its size as the expected state count. CrateClosed is absent because it
// belongs to another owner.
const std::vector<std::string> WALKER_STATE_NAMES = {
    "Tarvix::Tech::Tests::WalkerIdle",     "Tarvix::Tech::Tests::WalkerMoving",
    "Tarvix::Tech::Tests::WalkerLanding",  "Tarvix::Tech::Tests::WalkerStumbling",
    "Tarvix::Tech::Tests::WalkerConfused",
};

std::string ShortName(std::optional<std::type_index> type)
{
    // A new state needs an entry here as well, otherwise it appears as "?" in the compared events.
    static const std::map<std::type_index, std::string> names = {
        {typeid(WalkerIdle), "Idle"},         {typeid(WalkerMoving), "Moving"},
        {typeid(WalkerLanding), "Landing"},   {typeid(WalkerStumbling), "Stumbling"},
        {typeid(WalkerConfused), "Confused"}, {typeid(CrateClosed), "Closed"},
    };
    if (!type)
        return "none";
    auto found = names.find(*type);
    return found == names.end() ? "?" : found->second;
}

// An asset listing every Walker state, with an authored speed.
std::shared_ptr<StateConfigSO> WalkerAsset(float speed = 4.5f)
{
    auto asset = std::make_shared<StateConfigSO>();
    asset->AssetName = "Walker_StateConfigSO.json";
    // Fills the list with one fresh object for each registered Walker state; the loop then finds
    // the moving state by its dynamic type and overwrites its speed.
    asset->ReinitializeForType(typeid(Walker));
    for (StateConfigSO::Config& config : asset->StatesList)
        if (auto* moving = dynamic_cast<WalkerMoving*>(config.State.get()))
            moving->m_Speed = speed;
    return asset;
}

class StateBehaviourTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Calls.clear();
        // Equal to the runner's frame length, so a single frame holds one fixed pass. The exact
        // call lists below depend on that.
        world.GetTime().fixedDeltaTime = 1.0f / 60.0f;
    }

    // Built the way a scene builder does: the asset is set before Awake.
    Walker* MakeWalker(std::shared_ptr<StateConfigSO> asset, const std::string& name = "Hero")
    {
        // Delays Awake until the batch goes out of scope at the return, after the asset has been
        // assigned. The caller therefore gets a walker that is already awake.
        engine::World::SpawnBatch batch(world);
        auto* walker = world.CreateObject(name)->AddComponent<Walker>();
        walker->m_StateConfigSO = std::move(asset);
        return walker;
    }

    // Records OnStateChange as "previous->new".
    std::vector<std::string> events;
    // Call it before the first change, as earlier events are not replayed. The listener refers to
    // this fixture's `events` and compares the reported owner with the walker it was attached to.
    void RecordEvents(Walker* walker)
    {
        walker->OnStateChange.Add(
            [this, walker](Walker* owner, std::optional<std::type_index> previous, std::type_index next)
            {
                EXPECT_EQ(owner, walker);
                events.push_back(ShortName(previous) + "->" + ShortName(next));
            });
    }

    engine::World world;
    engine::HeadlessRunner runner{world, 1.0 / 60.0};
};

struct ChangeCase
{
    const char* name;
    // Plain function pointers, so that a table row can hold a sequence of calls to the ChangeState
    // template.
    std::vector<void (*)(Walker*)> changes;
    std::vector<std::string> calls;
    std::vector<std::string> events;
    const char* current;
    // Expected previous class after the last change, with "none" when there has been only one
    // successful change.
    const char* last;
    const char* error; // a logged error must contain this; null: no error at all
};
// Found by gtest through argument lookup; failures then print the case name instead of the raw
// bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChangeStateTest : public StateBehaviourTest, public ::testing::WithParamInterface<ChangeCase>
{
};

// Turns the state class, a template argument, into a function with one common signature for the
// table.
template <class S>
void To(Walker* walker)
{
    walker->ChangeState<S>();
}

// In the nested rows the inner change completes while the outer one is still inside the enter
// hook. From no state, Landing enters and asks for Idle; Landing exits, Idle enters and
// "Landing->Idle" is raised; only then does the outer call raise "none->Landing". The last event
// therefore names Landing although the current state is Idle, so a listener must not take its
// `next` argument for the current state. Refused changes make no hook call, raise no event and
// leave the current and last state as they were.
const ChangeCase CHANGE_CASES[] = {
    {"FirstChangeEntersWithoutExitAndNoPreviousClass",
     {To<WalkerIdle>},
     {"Idle.Enter"},
     {"none->Idle"},
     "Idle",
     "none",
     nullptr},
    {"ChangeToTheCurrentClassDoesNothing",
     {To<WalkerIdle>, To<WalkerIdle>},
     {"Idle.Enter"},
     {"none->Idle"},
     "Idle",
     "none",
     nullptr},
    {"ChangeExitsThenEntersThenRaises",
     {To<WalkerIdle>, To<WalkerMoving>},
     {"Idle.Enter", "Idle.Exit", "Moving.Enter"},
     {"none->Idle", "Idle->Moving"},
     "Moving",
     "Idle",
     nullptr},
    {"ChangeBackAndForth",
     {To<WalkerIdle>, To<WalkerMoving>, To<WalkerIdle>},
     {"Idle.Enter", "Idle.Exit", "Moving.Enter", "Moving.Exit", "Idle.Enter"},
     {"none->Idle", "Idle->Moving", "Moving->Idle"},
     "Idle",
     "Moving",
     nullptr},
    {"NestedChangeFromEnterRunsToCompletionBeforeTheOuterEvent",
     {To<WalkerLanding>},
     {"Landing.Enter", "Landing.Exit", "Idle.Enter"},
     {"Landing->Idle", "none->Landing"},
     "Idle",
     "Landing",
     nullptr},
    {"NestedChangeBackToTheStateJustLeft",
     {To<WalkerIdle>, To<WalkerLanding>},
     {"Idle.Enter", "Idle.Exit", "Landing.Enter", "Landing.Exit", "Idle.Enter"},
     {"none->Idle", "Landing->Idle", "Idle->Landing"},
     "Idle",
     "Landing",
     nullptr},
    {"ClassOfAnotherOwnerKeepsTheCurrentStateAndNamesClassAndOwner",
     {To<WalkerIdle>, To<CrateClosed>},
     {"Idle.Enter"},
     {"none->Idle"},
     "Idle",
     "none",
     "ChangeState to Tarvix::Tech::Tests::CrateClosed on Hero (StateBehaviourTests::Walker)"},
    {"UnregisteredClassBeforeAnyStateLeavesNoState",
     {To<RecordingState>},
     {},
     {},
     "none",
     "none",
     "it stays in no state"},
};

TEST_P(ChangeStateTest, RunsHooksAndEventsInOrder)
{
    const ChangeCase& c = GetParam();
    Walker* walker = MakeWalker(WalkerAsset());
    RecordEvents(walker);
    // Starts after the walker is made, so only errors from the changes themselves are counted.
    engine::LogCapture log;
    for (auto change : c.changes)
        change(walker);

    EXPECT_EQ(g_Calls, c.calls);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(ShortName(walker->CurrentState()), c.current);
    EXPECT_EQ(ShortName(walker->LastState()), c.last);
    if (c.error)
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1) << "log did not name: " << c.error;
    else
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The case name becomes part of the test name, so it has to be unique within the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeStateTest, ::testing::ValuesIn(CHANGE_CASES),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST_F(StateBehaviourTest, CreationCopiesTheStatesAndSetsTheOwnerWithoutEnteringAny)
{
    auto asset = WalkerAsset();
    Walker* walker = MakeWalker(asset);
    EXPECT_EQ(walker->awakeCount, 1);
    EXPECT_EQ(walker->StateCount(), WALKER_STATE_NAMES.size());
    EXPECT_FALSE(walker->CurrentState().has_value());
    EXPECT_EQ(walker->CurrentStateObject(), nullptr);
    // The debug text holds this placeholder until the first change, then the full registered name
    // of the state.
    EXPECT_EQ(walker->m_CurrentStateDebug, "< CURRENT STATE >");
    EXPECT_TRUE(g_Calls.empty());
    // Owners work on copies: had the asset's objects been used directly, they would now point at
    // this walker.
    for (const StateConfigSO::Config& config : asset->StatesList)
        EXPECT_EQ(config.State->StateObject, nullptr) << "the asset's own objects stay unowned";
    EXPECT_EQ(walker->GetState<WalkerMoving>()->StateObject, walker);

    walker->ChangeState<WalkerMoving>();
    EXPECT_EQ(walker->m_CurrentStateDebug, "Tarvix::Tech::Tests::WalkerMoving");
    EXPECT_TRUE(walker->IsInState<WalkerMoving>());
    EXPECT_EQ(walker->CurrentStateObject(), walker->GetState<WalkerMoving>());
}

TEST_F(StateBehaviourTest, TwoOwnersFromOneAssetHoldTheirOwnStateObjects)
{
    auto asset = WalkerAsset(4.5f);
    Walker* first = MakeWalker(asset, "First");
    Walker* second = MakeWalker(asset, "Second");
    WalkerMoving* firstMoving = first->GetState<WalkerMoving>();
    WalkerMoving* secondMoving = second->GetState<WalkerMoving>();
    ASSERT_NE(firstMoving, nullptr);
    ASSERT_NE(secondMoving, nullptr);
    EXPECT_NE(firstMoving, secondMoving);
    EXPECT_EQ(firstMoving->m_Speed, 4.5f);
    EXPECT_EQ(secondMoving->m_Speed, 4.5f);

    // Writes through one owner's copy; neither the other copy nor the asset's record may follow.
    // The speeds used are exact in binary, so plain equality is enough.
    firstMoving->m_Speed = 9.0f;
    EXPECT_EQ(secondMoving->m_Speed, 4.5f);
    EXPECT_EQ(secondMoving->StateObject, second);
    for (const StateConfigSO::Config& config : asset->StatesList)
    {
        if (auto* moving = dynamic_cast<WalkerMoving*>(config.State.get()))
        {
            EXPECT_EQ(moving->m_Speed, 4.5f);
        }
    }
}

TEST_F(StateBehaviourTest, EmptyListLogsBothErrorsAndRebuildsFromTheRegisteredClasses)
{
    auto asset = std::make_shared<StateConfigSO>();
    // Set up before the walker, because the errors are logged while it is being created.
    engine::LogCapture log;
    Walker* walker = MakeWalker(asset, "Hero");

    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].message, "No State Config Object Present For - Hero");
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].message, "Reinitializing states For - Hero");

    std::vector<std::string> names;
    for (const StateConfigSO::Config& config : asset->StatesList)
        names.push_back(config.StateName);
    EXPECT_EQ(names, WALKER_STATE_NAMES);                       // declaration order, no other owner's class
    // The rebuild makes new objects and never passes through WalkerAsset, so the speed is 3.0 and
    // not 4.5.
    EXPECT_EQ(walker->GetState<WalkerMoving>()->m_Speed, 3.0f); // the class default

    walker->ChangeState<WalkerMoving>();
    EXPECT_TRUE(walker->IsInState<WalkerMoving>());

    // The rebuilt asset serves the next owner without another rebuild.
    log.Clear();
    MakeWalker(asset, "Sidekick");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(StateBehaviourTest, WithoutAnAssetTheOwnerLogsAndRunsWithNoStates)
{
    engine::LogCapture log;
    Walker* walker = MakeWalker(nullptr, "Orphan");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No state config asset set for - Orphan"), 1);
    EXPECT_EQ(walker->StateCount(), 0u);
    EXPECT_EQ(walker->awakeCount, 1);

    // With no states to choose from, the request is refused with an error that names both the
    // class and the object.
    walker->ChangeState<WalkerIdle>();
    EXPECT_FALSE(walker->CurrentState().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ChangeState to Tarvix::Tech::Tests::WalkerIdle on Orphan"),
              1);
    runner.Run(2); // frames go on without a state
    EXPECT_EQ(g_Calls.back(), "Walker.LateUpdate");
}

TEST_F(StateBehaviourTest, AStateOfAnotherOwnerInTheAssetIsLeftOutAtCreation)
{
    auto asset = WalkerAsset();
    // Appended after the valid records; at creation it is reported and skipped, so the state count
    // stays that of the Walker classes.
    asset->StatesList.push_back(
        StateConfigSO::Config{"Tarvix::Tech::Tests::CrateClosed", std::make_unique<CrateClosed>()});
    engine::LogCapture log;
    Walker* walker = MakeWalker(asset);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "state \"Tarvix::Tech::Tests::CrateClosed\" belongs to StateBehaviourTests::Crate"),
              1);
    EXPECT_EQ(walker->GetState<CrateClosed>(), nullptr);
    EXPECT_EQ(walker->StateCount(), WALKER_STATE_NAMES.size());
}

TEST_F(StateBehaviourTest, ALaterRecordOfTheSameClassReplacesTheEarlier)
{
    auto asset = WalkerAsset(4.5f);
    auto later = std::make_unique<WalkerMoving>();
    later->m_Speed = 8.0f;
    // The list now holds two records for WalkerMoving, with speeds 4.5 and 8.0. States are found
    // by class, so one object remains, and it is the later one.
    asset->StatesList.push_back(StateConfigSO::Config{"Tarvix::Tech::Tests::WalkerMoving", std::move(later)});
    Walker* walker = MakeWalker(asset);
    EXPECT_EQ(walker->GetState<WalkerMoving>()->m_Speed, 8.0f);
}

TEST_F(StateBehaviourTest, EachPassCallsTheCurrentStateThenTheOwner)
{
    Walker* walker = MakeWalker(WalkerAsset());
    // Before any change the owner's own hooks still run, with no state calls ahead of them.
    runner.Run(1);
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"Walker.FixedUpdate", "Walker.Update", "Walker.LateUpdate"}));

    walker->ChangeState<WalkerIdle>();
    // Drops the enter call made by the change, leaving only the calls of the next frame.
    g_Calls.clear();
    runner.Run(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"Idle.FixedUpdate", "Walker.FixedUpdate", "Idle.Update",
                                                 "Walker.Update", "Idle.LateUpdate", "Walker.LateUpdate"}));
}

TEST_F(StateBehaviourTest, NestedChangeFromUpdateFinishesBeforeTheOwnersUpdate)
{
    Walker* walker = MakeWalker(WalkerAsset());
    RecordEvents(walker);
    walker->ChangeState<WalkerStumbling>();
    g_Calls.clear();
    runner.Run(1);
    // Stumbling still handles the fixed pass and its own update. Moving takes over during that
    // update, so it gets no update call in this frame, but the late pass already goes to it.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"Stumbling.FixedUpdate", "Walker.FixedUpdate",
                                                 "Stumbling.Update", "Stumbling.Exit", "Moving.Enter",
                                                 "Walker.Update", "Moving.LateUpdate", "Walker.LateUpdate"}));
    EXPECT_EQ(events, (std::vector<std::string>{"none->Stumbling", "Stumbling->Moving"}));
}

struct TimeCase
{
    const char* name;
    float timeScale;
    int frames;
    // Frames divided by 60, times the scale: 60 frames at 0.5 give 0.5 s.
    float expected; // scaled seconds in the state
};
void PrintTo(const TimeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TimeInStateTest : public StateBehaviourTest, public ::testing::WithParamInterface<TimeCase>
{
};

const TimeCase TIME_CASES[] = {
    {"NormalSpeed", 1.0f, 60, 1.0f},
    {"SlowMotion", 0.5f, 60, 0.5f},
    {"Paused", 0.0f, 60, 0.0f},
};

TEST_P(TimeInStateTest, AdvancesInScaledGameTime)
{
    const TimeCase& c = GetParam();
    Walker* walker = MakeWalker(WalkerAsset());
    // These frames pass before the state is entered. A clock that counted from the creation of the
    // walker would read 3 / 60 = 0.05 s at the check below, not 0.
    runner.Run(3);
    walker->ChangeState<WalkerIdle>();
    EXPECT_FLOAT_EQ(walker->TimeInCurrentState(), 0.0f);
    world.GetTime().timeScale = c.timeScale;
    runner.Run(c.frames);
    // Summing 60 frame lengths in floating point need not give the exact value, hence the
    // tolerance.
    EXPECT_NEAR(walker->TimeInCurrentState(), c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeInStateTest, ::testing::ValuesIn(TIME_CASES),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return info.param.name; });

TEST_F(StateBehaviourTest, ChangeToTheCurrentClassKeepsTheClockRunning)
{
    Walker* walker = MakeWalker(WalkerAsset());
    RecordEvents(walker);
    walker->ChangeState<WalkerIdle>();
    runner.Run(30);
    walker->ChangeState<WalkerIdle>();
    runner.Run(30);
    // Both runs of 30 frames count, giving 1.0 s; had the repeated request restarted the clock, it
    // would read 0.5 s. The single event confirms that the repeat was ignored.
    EXPECT_NEAR(walker->TimeInCurrentState(), 1.0f, 1e-4);
    EXPECT_EQ(events.size(), 1u);

    walker->ChangeState<WalkerMoving>(); // a real change restarts it
    EXPECT_FLOAT_EQ(walker->TimeInCurrentState(), 0.0f);
}

TEST_F(StateBehaviourTest, OwnerOfTheWrongClassReadsAsNullWithAnError)
{
    Walker* walker = MakeWalker(WalkerAsset());
    engine::LogCapture log;
    walker->ChangeState<WalkerConfused>();
    WalkerConfused* state = walker->GetState<WalkerConfused>();
    EXPECT_EQ(state->askedAsWalker, walker);
    EXPECT_EQ(state->askedAsCrate, nullptr);
    // The wrong request is logged once with the class asked for, while the correct one returns the
    // walker.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "asked for its owner as StateBehaviourTests::Crate"), 1);

    // A state created by hand has no owner, so even the right class reads as null.
    WalkerConfused unowned;
    EXPECT_EQ(unowned.SO<Walker>(), nullptr);
}

TEST_F(StateBehaviourTest, ListenersAddedOrRemovedDuringARaiseTakeEffectNextTime)
{
    Walker* walker = MakeWalker(WalkerAsset());
    std::vector<std::string> heard;
    // Captured by reference because the id is known only once Add returns; the listener reads it
    // later, when the event is raised.
    int selfRemoving = 0;
    selfRemoving = walker->OnStateChange.Add(
        [&](Walker*, std::optional<std::type_index>, std::type_index)
        {
            heard.push_back("once");
            walker->OnStateChange.Remove(selfRemoving);
            walker->OnStateChange.Add([&](Walker*, std::optional<std::type_index>, std::type_index)
                                      { heard.push_back("late"); });
        });
    walker->OnStateChange.Add([&](Walker*, std::optional<std::type_index>, std::type_index)
                              { heard.push_back("always"); });
    walker->ChangeState<WalkerIdle>();
    // The first raise keeps to the listeners it started with: the one after the removed listener
    // is still called, and the one just added is not.
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "always"}));
    heard.clear();
    walker->ChangeState<WalkerMoving>();
    // On the second raise the removed listener is gone, and the added one comes last.
    EXPECT_EQ(heard, (std::vector<std::string>{"always", "late"}));
}

TEST_F(StateBehaviourTest, DestroyingTheOwnerMakesNoExitCall)
{
    Walker* walker = MakeWalker(WalkerAsset());
    walker->ChangeState<WalkerIdle>();
    g_Calls.clear();
    // The walker pointer is invalid from here on, so the test looks only at the global log.
    world.DestroyImmediate(&walker->GetSceneObject());
    EXPECT_TRUE(g_Calls.empty());
}

TEST(StateBehaviourPaths, AssetPathsAreBuiltFromTheOwnerClassName)
{
    engine::World world;
    engine::SceneObject* object = world.CreateObject("Hero");
    engine::LogCapture quiet; // no asset: creation logs
    // No spawn batch here, so the walker wakes inside AddComponent, before an asset could be
    // assigned.
    Walker* walker = object->AddComponent<Walker>();
    EXPECT_EQ(walker->StateFolderPath(), "Assets/Resources/Tarvix/States/Walker");
    EXPECT_EQ(walker->PathForState(), "Assets/Resources/Tarvix/States/Walker/Walker_StateConfigSO.asset");
    EXPECT_EQ(walker->ExecutionOrder(), -1);

    // Creates the asset when there is none and fills it from the registered classes, which is why
    // the list has the full number of Walker states.
    walker->ReInitializeStates(); // makes the missing asset
    ASSERT_NE(walker->m_StateConfigSO, nullptr);
    EXPECT_EQ(walker->m_StateConfigSO->StatesList.size(), WALKER_STATE_NAMES.size());
}

} // namespace StateBehaviourTests
