// Installing and removing navigation data, handles, and the tie between data and its world.
#include "NavFixture.h"

#include "engine/core/Component.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

using namespace engine;

namespace
{

// Far enough from every edge to be on the mesh of both Floor and FloorAndIsland.
const glm::vec3 MIDDLE(5, 0, 5);

// Asks the current world, within 1 unit of the point. That reach covers the small height of the
// mesh above the floor, but also points just outside an edge, so tests should use points well
// inside or well away.
bool OnMesh(const glm::vec3& p)
{
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, hit, 1.0f);
}

// The floor is baked but not installed: each test installs it itself. Baking needs no world;
// installing goes to the current one.
class NavMeshInstall : public ::testing::Test
{
protected:
    World world;
    std::shared_ptr<NavMeshData> floor = navtest::Bake(navtest::Floor());
};

TEST_F(NavMeshInstall, AddGivesAValidHandleAndQueriesSeeTheData)
{
    EXPECT_FALSE(OnMesh(MIDDLE));
    NavMeshDataInstance instance = NavMesh::AddNavMeshData(floor);
    EXPECT_TRUE(instance.Valid());
    EXPECT_EQ(NavMesh::InstalledCount(), 1);
    EXPECT_TRUE(OnMesh(MIDDLE));
}

TEST_F(NavMeshInstall, RemoveInvalidatesTheHandleAndTheData)
{
    NavMeshDataInstance instance = NavMesh::AddNavMeshData(floor);
    // A handle is a plain value. Removal sets the id of the handle it is given to 0 but can't
    // reach this copy, so Valid() has to ask the world and not just test the id.
    NavMeshDataInstance copy = instance;
    NavMesh::RemoveNavMeshData(instance);
    EXPECT_EQ(instance.id, 0);
    EXPECT_FALSE(instance.Valid());
    EXPECT_FALSE(copy.Valid());
    EXPECT_EQ(NavMesh::InstalledCount(), 0);
    EXPECT_FALSE(OnMesh(MIDDLE));
    NavMesh::RemoveNavMeshData(copy); // removing twice is harmless
    EXPECT_FALSE(NavMeshDataInstance{}.Valid());
}

TEST_F(NavMeshInstall, HandleRemoveIsTheSameAsRemoveNavMeshData)
{
    NavMeshDataInstance instance = NavMesh::AddNavMeshData(floor);
    instance.Remove();
    EXPECT_FALSE(instance.Valid());
    EXPECT_EQ(NavMesh::InstalledCount(), 0);
}

TEST_F(NavMeshInstall, SameDataInstalledTwiceStaysUsableWhenOneCopyGoes)
{
    NavMeshDataInstance first = NavMesh::AddNavMeshData(floor);
    NavMeshDataInstance second = NavMesh::AddNavMeshData(floor);
    // Each installation gets its own id and counts separately, even when the data is shared.
    // Removing one must not take the polygons of the other.
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(NavMesh::InstalledCount(), 2);
    NavMesh::RemoveNavMeshData(first);
    EXPECT_TRUE(second.Valid());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 9}, path));
    EXPECT_TRUE(path.complete);
}

TEST_F(NavMeshInstall, RemoveAllInvalidatesEveryHandle)
{
    NavMeshDataInstance a = NavMesh::AddNavMeshData(floor);
    NavMeshDataInstance b = NavMesh::AddNavMeshData(navtest::Bake(navtest::FloorAndIsland()));
    // No handle is passed in, so a and b keep their ids and turn invalid only because the world no
    // longer knows them.
    NavMesh::RemoveAllNavMeshData();
    EXPECT_FALSE(a.Valid());
    EXPECT_FALSE(b.Valid());
    EXPECT_EQ(NavMesh::InstalledCount(), 0);
    EXPECT_FALSE(OnMesh(MIDDLE));
    // The replace-the-level sequence: remove the old handle if valid, remove all, install anew.
    if (a.Valid())
        NavMesh::RemoveNavMeshData(a);
    NavMesh::RemoveAllNavMeshData();
    a = NavMesh::AddNavMeshData(floor);
    EXPECT_TRUE(a.Valid());
    EXPECT_EQ(NavMesh::InstalledCount(), 1);
}

TEST_F(NavMeshInstall, MissingDataInstallsNothing)
{
    LogCapture log;
    NavMeshDataInstance instance = NavMesh::AddNavMeshData(nullptr);
    EXPECT_FALSE(instance.Valid());
    EXPECT_EQ(NavMesh::InstalledCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "AddNavMeshData: the data is missing"), 1);
}

TEST_F(NavMeshInstall, DataBakedOnFirstUseWaitsForTheFirstQueryAndIsTheSame)
{
    // Installed between two others, so that removing its neighbours on both sides happens while
    // its bake is still waiting.
    std::shared_ptr<NavMeshData> later = NavMeshData::BuildOnFirstUse(navtest::Floor(), {});
    NavMeshDataInstance first = NavMesh::AddNavMeshData(floor);
    ASSERT_TRUE(NavMesh::AddNavMeshData(later).Valid());
    NavMeshDataInstance last = NavMesh::AddNavMeshData(navtest::Bake(navtest::FloorAndIsland()));
    EXPECT_TRUE(later->BakeLeftForLater()); // installing alone does not bake
    EXPECT_EQ(NavMesh::InstalledCount(), 3);
    NavMesh::RemoveNavMeshData(first);
    NavMesh::RemoveNavMeshData(last);
    EXPECT_FALSE(OnMesh({16, 0, 2})); // the island went with its data; the query baked the rest
    EXPECT_FALSE(later->BakeLeftForLater());
    EXPECT_TRUE(OnMesh(MIDDLE));
    // Compared with the floor baked directly: when the bake happens must not change its result.
    EXPECT_EQ(later->PolygonCount(), floor->PolygonCount());
    EXPECT_EQ(later->BoundsMin(), floor->BoundsMin());
}

TEST_F(NavMeshInstall, DataWhoseLaterBakeMakesNothingIsLoggedAndRemovedAtTheFirstQuery)
{
    NavMeshGeometry ledge; // narrower than the agent: passes the checks, bakes nothing walkable
    ledge.AddBoxTop({0, -0.5f, 0}, {0.4f, 0, 0.4f});
    NavMeshDataInstance kept = NavMesh::AddNavMeshData(floor);
    NavMeshDataInstance instance = NavMesh::AddNavMeshData(NavMeshData::BuildOnFirstUse(ledge, {}));
    // The handle is valid until the first query, since only the bake shows that there is nothing
    // to walk on. Code that checks Valid() right after installing won't notice.
    EXPECT_TRUE(instance.Valid());
    LogCapture log;
    // The query that drops the bad data must still answer from the floor that remains.
    EXPECT_TRUE(OnMesh(MIDDLE));
    EXPECT_EQ(log.Count(LogLevel::Error, "was baked for its first query: nothing walkable"), 1);
    EXPECT_FALSE(instance.Valid());
    EXPECT_TRUE(kept.Valid());
    EXPECT_EQ(NavMesh::InstalledCount(), 1);
    EXPECT_TRUE(OnMesh(MIDDLE)); // said once
    EXPECT_EQ(log.Count(LogLevel::Error, "was baked for its first query"), 1);
}

TEST_F(NavMeshInstall, DataThatBakesNothingOnFirstUseSaysWhyAndInstallsNothing)
{
    NavMeshGeometry nothing; // no triangles
    const auto built = NavMeshData::Build(nothing, {});
    ASSERT_FALSE(built);
    const std::string error = built.Error();
    // Unlike the narrow ledge, this input fails the checks made before baking, so it is turned
    // down when it is installed and not at the first query.
    std::shared_ptr<NavMeshData> later = NavMeshData::BuildOnFirstUse(nothing, {});
    LogCapture log;
    EXPECT_FALSE(NavMesh::AddNavMeshData(later).Valid());
    EXPECT_EQ(log.Count(LogLevel::Error, "AddNavMeshData: " + error), 1);
    EXPECT_EQ(later->Bake().Error(), error);
    EXPECT_EQ(later->PolygonCount(), 0);
    EXPECT_EQ(NavMesh::InstalledCount(), 0);
}

TEST(NavMeshWorlds, DataInstalledInOneWorldIsNotSeenByAnother)
{
    auto floor = navtest::Bake(navtest::Floor());
    World a;
    NavMeshDataInstance inA = NavMesh::AddNavMeshData(floor);
    World b; // now current
    EXPECT_EQ(NavMesh::InstalledCount(), 0);
    EXPECT_FALSE(OnMesh(MIDDLE));
    // Valid() asks the current world, so a handle from a reads as invalid while b is current,
    // although its data is still installed there.
    EXPECT_FALSE(inA.Valid());
    NavMeshDataInstance inB = NavMesh::AddNavMeshData(floor);
    EXPECT_NE(inB.id, inA.id); // ids are never shared between worlds

    // Removal can set the id of the handle it is given to 0. Passing a copy keeps inA intact for
    // the checks after a is current again.
    NavMeshDataInstance stray = inA;
    NavMesh::RemoveNavMeshData(stray); // a's handle removes nothing in b
    NavMesh::RemoveAllNavMeshData();   // and b's removal leaves a alone
    a.MakeCurrent();
    EXPECT_TRUE(inA.Valid());
    EXPECT_FALSE(inB.Valid());
    EXPECT_TRUE(OnMesh(MIDDLE));
}

TEST(NavMeshWorlds, AWorldBuiltWhereADeadOneWasStartsWithoutData)
{
    auto floor = navtest::Bake(navtest::Floor());
    auto first = std::make_unique<World>();
    NavMeshDataInstance old = NavMesh::AddNavMeshData(floor);
    HeadlessRunner(*first, 0.1).Run(2);
    first.reset();
    // Only the test's own pointer may be left. A higher count would mean that something outlived
    // the world and still held the data.
    EXPECT_EQ(floor.use_count(), 1);         // the world released its copy
    auto second = std::make_unique<World>(); // often at the same address
    EXPECT_EQ(NavMesh::InstalledCount(), 0);
    // If installed data were looked up by the world's address, a new world at the same place would
    // inherit the dead one's data, and this old handle would come back to life.
    EXPECT_FALSE(old.Valid());
    EXPECT_FALSE(OnMesh(MIDDLE));
}

TEST(NavMeshWorlds, NoCurrentWorldMeansNoData)
{
    {
        // Building and destroying a world leaves none current, whichever tests ran before.
        World gone;
    }
    ASSERT_EQ(World::Current(), nullptr);
    LogCapture log;
    EXPECT_FALSE(NavMesh::AddNavMeshData(navtest::Bake(navtest::Floor())).Valid());
    EXPECT_EQ(log.Count(LogLevel::Error, "no current world"), 1);
    EXPECT_EQ(NavMesh::InstalledCount(), 0);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 9}, path));
}

// Removes its data when destroyed, as level controllers do.
struct DataOwner : Component
{
    NavMeshDataInstance instance;
    // They point to variables of the test because the component is gone by the time the results
    // are read. Both must be set before the world ends, as OnDestroy writes through them
    // unchecked.
    bool *wasValid = nullptr, *removed = nullptr;
    void OnDestroy() override
    {
        *wasValid = instance.Valid();
        // Validity is read before this call, since the removal makes the handle invalid.
        NavMesh::RemoveNavMeshData(instance);
        *removed = NavMesh::InstalledCount() == 0;
    }
};

TEST(NavMeshWorlds, OwnerDestroyedWithItsWorldStillFindsItsDataToRemove)
{
    // Declared outside the block so that they outlive the world, whose destruction fills them in.
    // The world has to destroy its objects while it is still current and still holds its
    // navigation data, or OnDestroy would find an invalid handle.
    bool wasValid = false, removed = false;
    {
        World world;
        auto* owner = world.CreateObject("Controller")->AddComponent<DataOwner>();
        owner->wasValid = &wasValid;
        owner->removed = &removed;
        owner->instance = NavMesh::AddNavMeshData(navtest::Bake(navtest::Floor()));
        HeadlessRunner(world, 0.1).Run(2);
    }
    EXPECT_TRUE(wasValid);
    EXPECT_TRUE(removed);
}

} // namespace
