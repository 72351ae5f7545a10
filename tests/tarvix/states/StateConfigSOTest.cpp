/*
 * Exercises a list of state records through its whole life: read from JSON, written back,
 * validated, rebuilt for an owner class and cloned. Small state classes are marked for two owners,
 * Turret and Drone, which fills the program registry that loads without a registry argument
 * resolve their names against. The rebuild cases fill a local StateRegistry instead, so each
 * controls which classes exist and in which order. Most checks go through Describe, which turns a
 * list into one text line per record, so order, class and a key value are compared together.
 */
#include "states/StateConfigSO.h"
#include "states/IStateBehaviour.h"
#include "states/StateFields.h"
#include "states/StateFor.h"
#include "support/TempDir.h"

#include "engine/core/Log.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Tarvix::Tech;

namespace StateConfigTests
{

// Turret and Drone carry no behaviour of their own. They serve as owner types: typeid(Turret)
// selects which registered states a rebuild or a ClassesFor query returns.
class Turret : public IStateBehaviour<Turret>
{
};
class Drone : public IStateBehaviour<Drone>
{
};

// The pure virtual Reach makes this class abstract, so it can be registered under a name but no
// object of it can be built. Loading that name reports "is abstract", and Create returns null for
// it.
class TurretBase : public IState
{
public:
    virtual float Reach() const = 0;
};

// Covers a float, a string and a bool field. The member initialisers are the values a record ends
// up with when its JSON leaves a field out.
class TurretIdle : public IState
{
public:
    // The strings given here are the keys looked up inside a record's "State" object. A key that
    // is not bound, such as "m_ScanSped", is reported as an error, so renaming a string here also
    // means changing the JSON in the tests.
    void BindFields(StateFields& fields) override
    {
        fields.Field("m_ScanSpeed", m_ScanSpeed);
        fields.Field("m_Label", m_Label);
        fields.Field("m_Alert", m_Alert);
    }
    float m_ScanSpeed = 1.0f;
    std::string m_Label = "idle";
    bool m_Alert = false;
};

// Covers an int, a double and a vector, and reaches IState through the abstract TurretBase rather
// than directly.
class TurretAiming : public TurretBase
{
public:
    // Overriding Reach is what makes this class concrete, and so possible to create by name,
    // unlike its base.
    float Reach() const override { return static_cast<float>(m_Range); }
    void BindFields(StateFields& fields) override
    {
        fields.Field("m_Range", m_Range);
        fields.Field("m_Precision", m_Precision);
        // A vector is authored as an array of exactly three numbers. Two numbers give "expected 3
        // numbers [x, y, z], got 2", and a wrong element is reported with its index, as in
        // "m_Offset[1]".
        fields.Field("m_Offset", m_Offset);
    }
    int m_Range = 10;
    double m_Precision = 0.5;
    glm::vec3 m_Offset{0.0f, 1.0f, 0.0f};
};

// Has no fields, so a record that names it needs no "State" object at all.
class TurretReloading : public IState
{
};

class DroneHover : public IState
{
};

// These lines enter the classes in StateRegistry::Instance() with their owner. The order matters:
// the last test expects the Turret classes back as idle, aiming, reloading, the same order as
// here, with the abstract base left out.
TARVIX_STATE_FOR(TurretBase, Turret, "Tarvix::Tech::Tests::TurretBase");
TARVIX_STATE_FOR(TurretIdle, Turret, "Tarvix::Tech::Tests::TurretIdle");
TARVIX_STATE_FOR(TurretAiming, Turret, "Tarvix::Tech::Tests::TurretAiming");
TARVIX_STATE_FOR(TurretReloading, Turret, "Tarvix::Tech::Tests::TurretReloading");
TARVIX_STATE_FOR(DroneHover, Drone, "Tarvix::Tech::Tests::DroneHover");

// Repeats of the names registered above; the two sets must stay equal, or records built with these
// constants would no longer match a registered class. Lookup also accepts the spelling with dots
// in place of "::".
constexpr const char* IDLE = "Tarvix::Tech::Tests::TurretIdle";
constexpr const char* AIMING = "Tarvix::Tech::Tests::TurretAiming";
constexpr const char* RELOADING = "Tarvix::Tech::Tests::TurretReloading";
constexpr const char* HOVER = "Tarvix::Tech::Tests::DroneHover";

// One line per record: the class and its key authored value.
std::vector<std::string> Describe(const StateConfigSO& asset)
{
    std::vector<std::string> lines;
    for (const StateConfigSO::Config& config : asset.StatesList)
    {
        // The concrete classes do not derive from one another, so the order of these casts does
        // not affect the result. A null State fails each cast and falls through to the "? " line
        // with the record's name.
        if (auto* idle = dynamic_cast<TurretIdle*>(config.State.get()))
            lines.push_back("Idle " + idle->m_Label);
        else if (auto* aiming = dynamic_cast<TurretAiming*>(config.State.get()))
            lines.push_back("Aiming " + std::to_string(aiming->m_Range));
        else if (dynamic_cast<TurretReloading*>(config.State.get()))
            lines.push_back("Reloading");
        else if (dynamic_cast<DroneHover*>(config.State.get()))
            lines.push_back("Hover");
        else
            lines.push_back("? " + config.StateName);
    }
    return lines;
}

// The name is a separate parameter so that a test can file the same class under its dotted
// spelling and check that both spellings count as one class.
StateConfigSO::Config IdleRecord(std::string label, std::string name = IDLE)
{
    auto state = std::make_unique<TurretIdle>();
    state->m_Label = std::move(label);
    return StateConfigSO::Config{std::move(name), std::move(state)};
}

// Sets the range alone; precision and offset stay at the class defaults.
StateConfigSO::Config AimingRecord(int range)
{
    auto state = std::make_unique<TurretAiming>();
    state->m_Range = range;
    return StateConfigSO::Config{AIMING, std::move(state)};
}

// ---- Reading ----

TEST(StateConfigLoadTest, ReadsAuthoredValuesAndKeepsDefaultsForWhatIsLeftOut)
{
    // The three records differ on purpose: the first sets all its fields, the second uses the
    // dotted name and leaves out m_Precision, and the third has no "State".
    const StateConfigLoad load = StateConfigSO::LoadFromJson("turret.json", R"({
        "StatesList": [
            { "StateName": "Tarvix::Tech::Tests::TurretIdle",
              "State": { "m_ScanSpeed": 2.5, "m_Label": "watch", "m_Alert": true } },
            { "StateName": "Tarvix.Tech.Tests.TurretAiming",
              "State": { "m_Range": 25, "m_Offset": [1, 2.5, -3] } },
            { "StateName": "Tarvix::Tech::Tests::TurretReloading" }
        ]
    })");
    // The condition around front() is needed because calling front() on an empty vector is
    // undefined.
    ASSERT_TRUE(load.Ok()) << (load.errors.empty() ? "" : load.errors.front());
    const StateConfigSO& asset = *load.asset;
    EXPECT_EQ(asset.AssetName, "turret.json");
    ASSERT_EQ(asset.StatesList.size(), 3u);
    EXPECT_EQ(asset.StatesList[1].StateName, "Tarvix.Tech.Tests.TurretAiming"); // as authored

    // The pointer is borrowed from the record, which goes on owning the state. The cast proves
    // that the name led to the right class before its fields are read.
    auto* idle = dynamic_cast<TurretIdle*>(asset.StatesList[0].State.get());
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->m_ScanSpeed, 2.5f);
    EXPECT_EQ(idle->m_Label, "watch");
    EXPECT_TRUE(idle->m_Alert);

    auto* aiming = dynamic_cast<TurretAiming*>(asset.StatesList[1].State.get());
    ASSERT_NE(aiming, nullptr);
    EXPECT_EQ(aiming->m_Range, 25);
    EXPECT_EQ(aiming->m_Precision, 0.5); // left out: the class default
    // These components, like 2.5 above, have exact binary forms, so plain equality is enough.
    EXPECT_EQ(aiming->m_Offset, glm::vec3(1.0f, 2.5f, -3.0f));
    EXPECT_NE(dynamic_cast<TurretReloading*>(asset.StatesList[2].State.get()), nullptr);
}

// The quotes inside the label force the writer to escape text, and 0.1f has no exact binary form,
// so both would show a loss in the round trip.
TEST(StateConfigLoadTest, WrittenJsonReadsBackToTheSameValues)
{
    StateConfigSO asset;
    asset.StatesList.push_back(IdleRecord("night \"watch\""));
    asset.StatesList.push_back(AimingRecord(42));
    auto* aiming = static_cast<TurretAiming*>(asset.StatesList[1].State.get());
    aiming->m_Precision = 0.125;
    aiming->m_Offset = glm::vec3(0.1f, -2.0f, 7.5f);
    asset.StatesList.push_back(StateConfigSO::Config{RELOADING, std::make_unique<TurretReloading>()});

    const std::string text = asset.ToJson();
    // Widened to double, 0.1f would print as 0.10000000149011612, which does not contain "0.1,".
    // The comma is there because 0.1 is the first of three array elements.
    EXPECT_NE(text.find("0.1,"), std::string::npos) << "floats are written in their short form: " << text;
    const StateConfigLoad again = StateConfigSO::LoadFromJson("again.json", text);
    ASSERT_TRUE(again.Ok()) << (again.errors.empty() ? "" : again.errors.front());
    // Describe looks at the label and the range only, which is why precision and offset are
    // compared separately below.
    EXPECT_EQ(Describe(*again.asset), Describe(asset));
    auto* reread = static_cast<TurretAiming*>(again.asset->StatesList[1].State.get());
    EXPECT_EQ(reread->m_Precision, 0.125);
    EXPECT_EQ(reread->m_Offset, aiming->m_Offset);
}

// One faulty JSON text with the errors it must give. The test looks for each message as a
// substring, so an entry may stop after the field path where the rest of the wording does not
// matter.
struct BadAssetCase
{
    const char* name;
    const char* text;
    std::vector<std::string> messages; // each must appear in its own error, in this order
    // Records still in the list after the load. A record whose class cannot be resolved is
    // dropped, while one with a bad field stays: "TurretLaser" beside a good record leaves 1, and
    // a text in m_ScanSpeed also leaves 1.
    std::size_t recordsKept;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadAssetCase. Failure output then shows the case name.
void PrintTo(const BadAssetCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadAssetTest : public ::testing::TestWithParam<BadAssetCase>
{
};

// A repeated class is an error yet both records stay, so that case keeps 2. A misspelt
// "StatesList" gives one error, for the unknown key, and none for the absent list. In the last
// case the first two records are dropped and the third, with an extra key, is kept: loading goes
// on after a mistake instead of stopping at the first.
const BadAssetCase BAD_ASSETS[] = {
    {"UnknownClass",
     R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretIdle"},
                        {"StateName": "Tarvix::Tech::Tests::TurretLaser"}]})",
     {R"(turret.json: field "StatesList[1].StateName": unknown state class "Tarvix::Tech::Tests::TurretLaser")"},
     1},
    {"AbstractClass",
     R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretBase"}]})",
     {R"(turret.json: field "StatesList[0].StateName": state class "Tarvix::Tech::Tests::TurretBase" is abstract)"},
     0},
    {"MissingStateName",
     R"({"StatesList": [{"State": {"m_Range": 3}}]})",
     {R"(turret.json: field "StatesList[0].StateName": missing)"},
     0},
    {"WrongFieldType",
     R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretIdle", "State": {"m_ScanSpeed": "fast"}}]})",
     {R"(turret.json: field "StatesList[0].State.m_ScanSpeed": expected number, got "fast")"},
     1},
    {"MisspeltField",
     R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretIdle", "State": {"m_ScanSped": 2}}]})",
     {R"(turret.json: field "StatesList[0].State.m_ScanSped")"},
     1},
    {"VectorOfTwoNumbers",
     R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretAiming", "State": {"m_Offset": [1, 2]}}]})",
     {R"(turret.json: field "StatesList[0].State.m_Offset": expected 3 numbers [x, y, z], got 2)"},
     1},
    {"VectorWithAString",
     R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretAiming", "State": {"m_Offset": [1, "y", 3]}}]})",
     {R"(turret.json: field "StatesList[0].State.m_Offset[1]": expected number, got "y")"},
     1},
    {"StateNotAnObject",
     R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretIdle", "State": 5}]})",
     {R"(turret.json: field "StatesList[0].State": expected object, got 5)"},
     1},
    {"RepeatedClass",
     R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretIdle"},
                        {"StateName": "Tarvix.Tech.Tests.TurretIdle"}]})",
     {R"(turret.json: field "StatesList[1].StateName": "Tarvix.Tech.Tests.TurretIdle" is listed again (first at StatesList[0]))"},
     2},
    {"ListNotAnArray",
     R"({"StatesList": {"StateName": "x"}})",
     {R"(turret.json: field "StatesList": expected array)"},
     0},
    {"MisspeltList", R"({"StateList": []})", {R"(turret.json: field "StateList")"}, 0},
    {"SeveralMistakesAllReported",
     R"({"StatesList": [{"StateName": "Nope"}, {"StateName": 7}, {"StateName": "Tarvix::Tech::Tests::TurretIdle", "Extra": 1}]})",
     {R"(field "StatesList[0].StateName": unknown state class "Nope")",
      R"(field "StatesList[1].StateName": expected string, got 7)", R"(field "StatesList[2].Extra")"},
     1},
};

TEST_P(BadAssetTest, NamesFileFieldAndValue)
{
    const BadAssetCase& c = GetParam();
    const StateConfigLoad load = StateConfigSO::LoadFromJson("turret.json", c.text);
    // JSON that parses still yields an asset, even when Ok() is false. Only the unreadable files
    // of the next test leave it null.
    ASSERT_NE(load.asset, nullptr);
    EXPECT_FALSE(load.Ok());
    // Must be an ASSERT: the loop below indexes errors by the position in messages, so a shorter
    // list would be read past its end.
    ASSERT_EQ(load.errors.size(), c.messages.size()) << (load.errors.empty() ? "" : load.errors.front());
    for (std::size_t i = 0; i < c.messages.size(); ++i)
        EXPECT_NE(load.errors[i].find(c.messages[i]), std::string::npos) << load.errors[i];
    EXPECT_EQ(load.asset->StatesList.size(), c.recordsKept);
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, BadAssetTest, ::testing::ValuesIn(BAD_ASSETS),
                         [](const ::testing::TestParamInfo<BadAssetCase>& info) { return info.param.name; });

TEST(StateConfigLoadTest, UnreadableFilesGiveNoAssetAndAnErrorNamingTheFile)
{
    tests::TempDir dir;
    // Nothing was written to the fresh folder, so this path has no file behind it.
    const StateConfigLoad missing = StateConfigSO::LoadFromFile(dir / "Turret_StateConfigSO.json");
    EXPECT_EQ(missing.asset, nullptr);
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("Turret_StateConfigSO.json"), std::string::npos) << missing.errors[0];

    // The array and the object are left open, so this fails in the JSON parser, before any record
    // is looked at.
    const auto broken = dir.WriteFile("broken.json", "{\"StatesList\": [");
    const StateConfigLoad parse = StateConfigSO::LoadFromFile(broken);
    EXPECT_EQ(parse.asset, nullptr);
    ASSERT_EQ(parse.errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the bare file name and not with its folder.
    EXPECT_EQ(parse.errors[0].rfind("broken.json", 0), 0u) << parse.errors[0];
}

TEST(StateConfigLoadTest, ValidationListsTheProblemsOfAFileWithoutThrowing)
{
    tests::TempDir dir;
    const auto good =
        dir.WriteFile("good.json", R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretIdle"}]})");
    const auto bad =
        dir.WriteFile("bad.json", R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::Gone"}]})");
    // An empty list of problems is how validation reports success.
    EXPECT_TRUE(ValidateStateConfigFile(good).empty());
    const std::vector<std::string> problems = ValidateStateConfigFile(bad);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(
        problems[0].find(
            R"(bad.json: field "StatesList[0].StateName": unknown state class "Tarvix::Tech::Tests::Gone")"),
        std::string::npos)
        << problems[0];
}

// ---- Rebuilding for an owner class ----

struct ReinitCase
{
    // The list and the registry are given as functions, so each case builds fresh ones when it
    // runs and the table itself holds no state objects.
    const char* name;
    std::function<void(StateConfigSO&)> authored;   // the list before the rebuild
    std::function<void(StateRegistry&)> registered; // the program's classes now
    std::vector<std::string> expected;
};
void PrintTo(const ReinitCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReinitializeTest : public ::testing::TestWithParam<ReinitCase>
{
};

// The order of these calls is the order a rebuilt list must have, so the expected lines below
// depend on it.
void RegisterIdleAimingReloading(StateRegistry& r)
{
    RegisterStateFor<TurretIdle, Turret>(r, IDLE);
    RegisterStateFor<TurretAiming, Turret>(r, AIMING);
    RegisterStateFor<TurretReloading, Turret>(r, RELOADING);
}

// The rebuilt list follows the registry, not the old list: one record for each concrete class of
// the owner, in registration order. Old records only supply values, matched by name with either
// spelling; those without a match disappear.
const ReinitCase REINIT_CASES[] = {
    {"EmptyListGetsEveryClassWithDefaultsInRegistrationOrder",
     [](StateConfigSO&) {},
     RegisterIdleAimingReloading,
     {"Idle idle", "Aiming 10", "Reloading"}},
    {"ExistingRecordsKeepTheirAuthoredValues",
     [](StateConfigSO& a)
     {
         // Authored as aiming then idle, the reverse of the registration order, so the expected
         // result shows that records are reordered while 25 and "watch" survive.
         a.StatesList.push_back(AimingRecord(25));
         a.StatesList.push_back(IdleRecord("watch"));
     },
     RegisterIdleAimingReloading,
     {"Idle watch", "Aiming 25", "Reloading"}},
    {"RecordsOfClassesNoLongerRegisteredAreDropped",
     [](StateConfigSO& a)
     {
         a.StatesList.push_back(IdleRecord("watch"));
         a.StatesList.push_back(AimingRecord(25));
         // The name matches no registered class although the object inside is of a registered one.
         // The expected list therefore has a single "Reloading" line.
         a.StatesList.push_back(
             StateConfigSO::Config{"Tarvix::Tech::Tests::TurretLaser", std::make_unique<TurretReloading>()});
     },
     [](StateRegistry& r)
     {
         RegisterStateFor<TurretIdle, Turret>(r, IDLE);
         RegisterStateFor<TurretReloading, Turret>(r, RELOADING);
     },
     {"Idle watch", "Reloading"}},
    {"ClassesOfAnotherOwnerAndAbstractClassesAreLeftOut",
     [](StateConfigSO& a) {
         a.StatesList.push_back(StateConfigSO::Config{HOVER, std::make_unique<DroneHover>()});
     },
     [](StateRegistry& r)
     {
         // The abstract base is registered first, and for the right owner, yet must produce no
         // record.
         RegisterStateFor<TurretBase, Turret>(r, "Tarvix::Tech::Tests::TurretBase");
         RegisterStateFor<DroneHover, Drone>(r, HOVER);
         RegisterStateFor<TurretIdle, Turret>(r, IDLE);
     },
     {"Idle idle"}},
    {"ALaterRecordWithTheSameNameWins",
     [](StateConfigSO& a)
     {
         a.StatesList.push_back(IdleRecord("first"));
         // The dotted spelling names the same class as IDLE, so the two records collide and
         // "second" replaces "first".
         a.StatesList.push_back(IdleRecord("second", "Tarvix.Tech.Tests.TurretIdle"));
     },
     RegisterIdleAimingReloading,
     {"Idle second", "Aiming 10", "Reloading"}},
    {"ARecordWithoutAStateObjectGetsADefaultOne",
     [](StateConfigSO& a) {
         // The name matches but there is no object to keep, so a new one with the default range of
         // 10 takes its place.
         a.StatesList.push_back(StateConfigSO::Config{AIMING, nullptr});
     },
     RegisterIdleAimingReloading,
     {"Idle idle", "Aiming 10", "Reloading"}},
    {"NothingRegisteredEmptiesTheList",
     [](StateConfigSO& a) { a.StatesList.push_back(IdleRecord("watch")); },
     [](StateRegistry&) {},
     {}},
};

TEST_P(ReinitializeTest, FollowsTheRegisteredClasses)
{
    const ReinitCase& c = GetParam();
    StateConfigSO asset;
    c.authored(asset);
    // A local registry starts empty, so the classes marked at the top of the file do not appear
    // here unless the case registers them.
    StateRegistry registry;
    c.registered(registry);
    asset.ReinitializeForType(typeid(Turret), registry);
    EXPECT_EQ(Describe(asset), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReinitializeTest, ::testing::ValuesIn(REINIT_CASES),
                         [](const ::testing::TestParamInfo<ReinitCase>& info) { return info.param.name; });

TEST(StateConfigReinitializeTest, AKeptRecordIsTheSameObjectAndANewClassIsAppendedInItsPlace)
{
    // Passed to LoadFromJson as its third argument, so the load sees a program without the aiming
    // state.
    StateRegistry before;
    RegisterStateFor<TurretIdle, Turret>(before, IDLE);
    RegisterStateFor<TurretReloading, Turret>(before, RELOADING);
    const StateConfigLoad load = StateConfigSO::LoadFromJson(
        "turret.json", R"({"StatesList": [{"StateName": "Tarvix::Tech::Tests::TurretReloading"},
                                          {"StateName": "Tarvix::Tech::Tests::TurretIdle", "State": {"m_Label": "watch"}}]})",
        before);
    ASSERT_TRUE(load.Ok());
    // Remembers the address before the rebuild. Idle is the second record now and must become the
    // first, still held by the same object.
    const IState* idle = load.asset->StatesList[1].State.get();

    StateRegistry after; // the program gained the aiming state between the two
    RegisterIdleAimingReloading(after);
    load.asset->ReinitializeForType(typeid(Turret), after);
    EXPECT_EQ(Describe(*load.asset), (std::vector<std::string>{"Idle watch", "Aiming 10", "Reloading"}));
    // Comparing addresses tells a kept object from a new one with equal values, which Describe
    // cannot do.
    EXPECT_EQ(load.asset->StatesList[0].State.get(), idle);
    EXPECT_EQ(load.asset->StatesList[1].StateName, AIMING);
}

// ---- Copying ----

TEST(StateConfigCloneTest, MakesNewUnownedStateObjectsWithTheSameValues)
{
    StateConfigSO asset;
    asset.AssetName = "turret.json";
    asset.StatesList.push_back(IdleRecord("watch"));
    asset.StatesList.push_back(AimingRecord(25));
    Turret owner;
    // Gives the source an owner, so that the null check on the copy would fail if Clone carried
    // the owner over.
    asset.StatesList[0].State->StateObject = &owner;

    const StateConfigSO copy = asset.Clone();
    EXPECT_EQ(copy.AssetName, "turret.json");
    EXPECT_EQ(Describe(copy), Describe(asset));
    for (std::size_t i = 0; i < asset.StatesList.size(); ++i)
    {
        EXPECT_EQ(copy.StatesList[i].StateName, asset.StatesList[i].StateName);
        EXPECT_NE(copy.StatesList[i].State.get(), asset.StatesList[i].State.get());
        EXPECT_EQ(copy.StatesList[i].State->StateObject, nullptr);
    }
    // The copy is const, but that does not reach the object its State points to, so the label can
    // still be changed. If both lists shared the object, "changed" would show up in the source
    // too.
    static_cast<TurretIdle*>(copy.StatesList[0].State.get())->m_Label = "changed";
    EXPECT_EQ(static_cast<TurretIdle*>(asset.StatesList[0].State.get())->m_Label, "watch");
}

TEST(StateConfigCloneTest, AnUnregisteredStateCannotBeCopiedAndSaysSo)
{
    // Local to this test and never marked, so Clone has no registered class to work from and must
    // return null and log an error.
    class Unlisted : public IState
    {
    };
    // Must exist before Clone is called so that the error is captured.
    engine::LogCapture log;
    EXPECT_EQ(Unlisted().Clone(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is not registered with TARVIX_STATE_FOR"), 1);
}

// ---- The registry ----

TEST(StateRegistryTest, KeepsTheFirstOfTwoClaimsOnANameOrAClass)
{
    StateRegistry registry;
    engine::LogCapture log;
    const bool first = RegisterStateFor<TurretIdle, Turret>(registry, IDLE);
    // The dotted name is the one TurretIdle already holds, so this claim is refused although
    // TurretAiming itself is new.
    const bool nameTaken = RegisterStateFor<TurretAiming, Turret>(registry, "Tarvix.Tech.Tests.TurretIdle");
    // The reverse clash: the name is free, but the class already has one. Each refusal logs an
    // error, which makes two.
    const bool renamed = RegisterStateFor<TurretIdle, Turret>(registry, "Tarvix::Tech::Tests::Renamed");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    const bool again = RegisterStateFor<TurretIdle, Turret>(registry, IDLE); // the same line twice: quiet
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(first);
    EXPECT_FALSE(nameTaken);
    EXPECT_FALSE(renamed);
    EXPECT_FALSE(again);
    ASSERT_EQ(registry.All().size(), 1u);
    EXPECT_EQ(registry.FindByName("Tarvix.Tech.Tests.TurretIdle"), &registry.All()[0]);
    // A refused claim must leave nothing behind, so the class cannot be found by type either.
    EXPECT_EQ(registry.FindByType(typeid(TurretAiming)), nullptr);
}

TEST(StateRegistryTest, TheProgramRegistryHoldsTheMarkedClassesWithTheirOwners)
{
    // The shared registry, filled by the TARVIX_STATE_FOR lines rather than by this test.
    const StateRegistry& registry = StateRegistry::Instance();
    std::vector<std::string> turretStates;
    for (const StateClassInfo* info : registry.ClassesFor(typeid(Turret)))
        turretStates.push_back(info->fullName);
    EXPECT_EQ(turretStates, (std::vector<std::string>{IDLE, AIMING, RELOADING}));
    EXPECT_EQ(registry.NameOf(typeid(DroneHover)), HOVER);

    std::unique_ptr<IState> created = registry.Create("Tarvix.Tech.Tests.TurretAiming");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(static_cast<TurretAiming*>(created.get())->m_Range, 10);
    // An abstract class and an unknown name give the same answer, null, so a caller of Create
    // cannot tell them apart by the result.
    EXPECT_EQ(registry.Create("Tarvix::Tech::Tests::TurretBase"), nullptr);
    EXPECT_EQ(registry.Create("Tarvix::Tech::Tests::Nope"), nullptr);
}

} // namespace StateConfigTests
