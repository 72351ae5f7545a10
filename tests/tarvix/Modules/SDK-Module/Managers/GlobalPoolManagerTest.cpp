/*
 * Tests handing out and taking back pooled objects by pool name, and loading the pool list from
 * JSON. The fixture puts a PoolSet and a GlobalPoolManager on the same object, because the manager
 * looks for its pools there during Init. Maker supplies factories that count what they create,
 * which lets the tests tell a reused object from a new one. The asset tests follow the JSON path
 * instead: ParsePoolSet produces entries and errors, and RegisterPools turns the entries into
 * pools.
 */
#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "Modules/SDK-Module/Managers/PoolSetAsset.h"
#include "engine/core/AssetDir.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/PoolSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tarvix::Tech;

namespace
{
// A template factory that names its objects after the template and counts what it made.
engine::PoolFactory Maker(const std::string& name, int& made)
{
    // The name is copied but the counter is held by reference, so the counter must outlive every
    // pool that uses this factory.
    return [name, &made](engine::World& world)
    {
        ++made;
        return world.CreateObject(name);
    };
}

class GlobalPoolManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::SceneObject* object = world.CreateObject("GlobalPoolManager");
        pools = object->AddComponent<engine::PoolSet>();
        manager = object->AddComponent<GlobalPoolManager>();
    }

    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::PoolSet* pools = nullptr;
    GlobalPoolManager* manager = nullptr;
    int customersMade = 0, billsMade = 0;
};
} // namespace

TEST_F(GlobalPoolManagerTest, AReturnedCustomerComesBackFromTheNextGet)
{
    // The initial size of 1 makes one customer up front. The first get takes that one, which is
    // why customersMade is still 1 after it has been returned and taken again.
    pools->Register("IACustomer", Maker("Customer", customersMade), 1);
    pools->Register("MoneyBill", Maker("Bill", billsMade));
    manager->Init();

    engine::SceneObject* customer = manager->GetItemFromPool("IACustomer");
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE(customer->ActiveSelf());
    EXPECT_EQ(customer->Parent(), &manager->GetSceneObject());
    EXPECT_TRUE(manager->ReturnItemToPool("IACustomer", customer));
    EXPECT_FALSE(customer->ActiveSelf());
    EXPECT_EQ(manager->GetItemFromPool("IACustomer"), customer);
    EXPECT_EQ(customersMade, 1);

    engine::SceneObject* second = manager->GetItemFromPool("IACustomer"); // none idle: a new one
    EXPECT_NE(second, customer);
    EXPECT_EQ(customersMade, 2);
    // A refused return changes nothing: the object stays active and remains in use.
    EXPECT_FALSE(manager->ReturnItemToPool("MoneyBill", second)); // not that pool's object
    EXPECT_TRUE(second->ActiveSelf());
}

TEST_F(GlobalPoolManagerTest, ALaterPoolOfTheSameNameAnswersForIt)
{
    int firstMade = 0, laterMade = 0;
    pools->Register("MoneyBill", Maker("OldBill", firstMade));
    pools->Register("MoneyBill", Maker("NewBill", laterMade));
    manager->Init();
    EXPECT_EQ(manager->GetItemFromPool("MoneyBill")->Name(), "NewBill");
    // The replaced pool had no initial size and is never asked for an object, so its factory does
    // not run.
    EXPECT_EQ(firstMade, 0);
}

TEST_F(GlobalPoolManagerTest, UnknownPoolNamesAreReportedAndGiveNothing)
{
    pools->Register("IACustomer", Maker("Customer", customersMade));
    manager->Init();
    engine::LogCapture log;
    EXPECT_EQ(manager->GetItemFromPool("Customer"), nullptr);
    engine::SceneObject* loose = world.CreateObject("Loose");
    EXPECT_FALSE(manager->ReturnItemToPool("Bills", loose));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no pool named \"Customer\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no pool named \"Bills\""), 1);
    // The object is left active, so a caller whose return fails still has to deal with it.
    EXPECT_TRUE(loose->ActiveSelf());
}

TEST(GlobalPoolManagerSetupTest, WithoutAPoolSetInitReportsAndEveryCallGivesNothing)
{
    engine::World world;
    // Only the manager is added here, without the PoolSet the fixture would provide. Init reports
    // this once, and later gets return null instead of failing.
    auto* manager = world.CreateObject("GlobalPoolManager")->AddComponent<GlobalPoolManager>();
    engine::LogCapture log;
    manager->Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no PoolSet"), 1);
    EXPECT_EQ(manager->GetItemFromPool("IACustomer"), nullptr);
}

TEST(PoolSetAssetTest, RegistersEveryPoolFromItsTemplateWithItsInitialObjects)
{
    const PoolSetLoad set = ParsePoolSet("PoolSet.json", R"({"pools": [
        {"name": "IACustomer", "template": "Customer", "initialSize": 3},
        {"name": "MoneyBill"}]})");
    ASSERT_TRUE(set.Ok()) << (set.errors.empty() ? "" : set.errors.front());
    ASSERT_EQ(set.entries.size(), 2u);
    // The second entry gives only a name, which checks both defaults: the template key falls back
    // to the name and the initial size to 0.
    EXPECT_EQ(set.entries[1].templateKey, "MoneyBill"); // the name by default
    EXPECT_EQ(set.entries[1].initialSize, 0);

    engine::World world;
    auto* pools = world.CreateObject("Pools")->AddComponent<engine::PoolSet>();
    int made = 0;
    std::vector<std::string> errors;
    const int registered = RegisterPools(
        *pools, set, [&](const std::string& key) { return Maker(key, made); }, errors);
    EXPECT_EQ(registered, 2);
    EXPECT_TRUE(errors.empty());
    // Three customers and no bills so far. This has to be checked before the Get below, which
    // makes a fourth object because MoneyBill has nothing idle.
    EXPECT_EQ(made, 3);
    ASSERT_NE(pools->Find("IACustomer"), nullptr);
    EXPECT_EQ(pools->Find("IACustomer")->IdleCount(), 3);
    EXPECT_EQ(pools->Get("MoneyBill")->Name(), "MoneyBill");
}

TEST(PoolSetAssetTest, EachMistakeNamesFileFieldAndValue)
{
    struct Case
    {
        const char* json;
        const char* expected;
    };
    // Positions in the messages count from 0, so the repeated "A" is reported at pools[1] and
    // refers back to pools[0]. The expected text only needs to appear somewhere in the first
    // error, which lets a case leave out the wording it does not care about.
    const Case cases[] = {
        {R"({"pools": [{"name": ""}]})", "PoolSet.json: field \"pools[0].name\": is empty"},
        {R"({"pools": [{"name": "A"}, {"name": "A"}]})",
         "field \"pools[1].name\": \"A\" is listed again (first at pools[0])"},
        {R"({"pools": [{"name": "A", "initialSize": -2}]})",
         "field \"pools[0].initialSize\": -2 is outside 0..1000"},
        {R"({"pools": [{"name": "A", "initialSize": 2000000000}]})",
         "field \"pools[0].initialSize\": 2000000000 is outside 0..1000: the objects are made up front"},
        {R"({"pools": [{"name": "A", "initialSize": 1.5}]})", "field \"pools[0].initialSize\""},
        {R"({"pools": [{"name": "A", "size": 3}]})", "field \"pools[0].size\": unknown field"},
        {R"({"pools": [{"template": "A"}]})", "field \"pools[0].name\": missing"},
    };
    for (const Case& c : cases)
    {
        const PoolSetLoad set = ParsePoolSet("PoolSet.json", c.json);
        EXPECT_FALSE(set.Ok()) << c.json;
        ASSERT_FALSE(set.errors.empty()) << c.json;
        EXPECT_NE(set.errors.front().find(c.expected), std::string::npos)
            << c.json << "\n  got: " << set.errors.front();
    }

    // An unknown template is not a parse error, since the parser does not know which templates
    // exist. It shows up in RegisterPools, when the lookup returns an empty factory; that pool is
    // skipped, reported and not counted.
    const PoolSetLoad set =
        ParsePoolSet("PoolSet.json", R"({"pools": [{"name": "IACustomer", "template": "Custmer"}]})");
    engine::World world;
    auto* pools = world.CreateObject("Pools")->AddComponent<engine::PoolSet>();
    std::vector<std::string> errors;
    EXPECT_EQ(RegisterPools(
                  *pools, set, [](const std::string&) { return engine::PoolFactory{}; }, errors),
              0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "PoolSet.json: field \"pools[0].template\": unknown template \"Custmer\"; the pool "
                         "\"IACustomer\" is not created");
    EXPECT_EQ(pools->Find("IACustomer"), nullptr);
}

TEST(PoolSetAssetTest, TheShippedExampleLoads)
{
    const PoolSetLoad set = LoadPoolSet(engine::AssetDirectory() / "pools/PoolSet.json");
    EXPECT_TRUE(set.Ok()) << (set.errors.empty() ? "" : set.errors.front());
    std::vector<std::string> names;
    for (const PoolSetEntry& entry : set.entries)
        names.push_back(entry.name);
    // The comparison covers the order as well as the names, so adding, renaming or moving a pool
    // in the shipped file means updating this list.
    EXPECT_EQ(names, (std::vector<std::string>{"IACustomer", "MoneyBill", "Pistol", "BlackMetal"}));
}
