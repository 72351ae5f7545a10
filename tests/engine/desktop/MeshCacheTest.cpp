// The mesh cache against a real OpenGL context (hidden window; the offscreen driver when there
// is no display).
#include "engine/desktop/MeshCache.h"

#include "engine/core/Log.h"
#include "engine/render/MeshShapes.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using namespace engine::desktop;

namespace
{
// Gives each test its own hidden window, OpenGL context and cache. They are built in that order
// and taken down in reverse.
class MeshCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before SDL_Init, which is when SDL chooses its video driver. A driver
        // already named in the environment is left alone.
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // These attributes apply to what is created after them, so they must be set before the
        // window and the context.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        m_Window = SDL_CreateWindow("mesh cache", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
        m_Context = SDL_GL_CreateContext(m_Window);
        ASSERT_NE(m_Context, nullptr) << SDL_GetError();
        // Made last, because creating the context also makes it current, and the cache's buffers
        // live in that context.
        cache = std::make_unique<MeshCache>();
    }
    void TearDown() override
    {
        cache.reset(); // frees its buffers while the context is current
        // TearDown also runs when an assertion in SetUp has failed, so the window or the context
        // may still be null here.
        if (m_Context)
            SDL_GL_DeleteContext(m_Context);
        if (m_Window)
            SDL_DestroyWindow(m_Window);
        SDL_Quit();
    }
    std::unique_ptr<MeshCache> cache;

private:
    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
};

TEST_F(MeshCacheTest, UploadsEachMeshOnceUntilItChanges)
{
    const MeshRef box = ShareMesh(MakeBox());
    const MeshCache::GpuMesh* first = cache->Get(box);
    ASSERT_NE(first, nullptr);
    // A box has 6 faces of 2 triangles with 3 corners each: 6 * 2 * 3 = 36.
    EXPECT_EQ(first->indexCount, 36);
    EXPECT_NE(first->vertexArray, 0u);
    // The same pointer comes back and the upload count stays at 1, so the second Get was served
    // from the cache.
    EXPECT_EQ(cache->Get(box), first);
    EXPECT_EQ(cache->Uploads(), 1);

    *box = MakeSphere(0.5f, 8, 4); // new contents count as a change
    const MeshCache::GpuMesh* again = cache->Get(box);
    ASSERT_NE(again, nullptr);
    // 144 indices, unlike the box's 36, so an old upload still in use would be noticed here.
    EXPECT_EQ(again->indexCount, 6 * 8 * 3);
    EXPECT_EQ(cache->Uploads(), 2);
    // The mesh object is still the same one, so its new contents replace the old entry and do not
    // add a second.
    EXPECT_EQ(cache->Size(), 1u);
}

TEST_F(MeshCacheTest, ABrokenMeshIsSkippedAndReportedOnce)
{
    LogCapture log;
    const MeshRef mesh = ShareMesh(MakeBox());
    // Index 500 lies far past the box's vertices. Two valid indices follow to complete the
    // triangle, so the range is the only thing wrong.
    mesh->indices.push_back(500);
    mesh->indices.push_back(0);
    mesh->indices.push_back(1);
    mesh->MarkChanged();
    EXPECT_EQ(cache->Get(mesh), nullptr);
    // The failure is remembered: asking again gives null again but logs nothing more.
    EXPECT_EQ(cache->Get(mesh), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "mesh not drawn"), 1);

    mesh->indices.resize(36);
    // The resize leaves the box's own 36 indices. Editing them in place has to be announced, or
    // the cache would go by the failure it remembers.
    mesh->MarkChanged();
    EXPECT_NE(cache->Get(mesh), nullptr) << "fixed and marked changed, it is drawn";
}

TEST_F(MeshCacheTest, SweepFreesMeshesNobodyHolds)
{
    MeshRef kept = ShareMesh(MakeBox());
    MeshRef dropped = ShareMesh(MakePlane());
    cache->Get(kept);
    cache->Get(dropped);
    EXPECT_EQ(cache->Size(), 2u);
    // Lets go of the only reference the test holds. A GpuMesh pointer obtained for this mesh must
    // not be used after the Sweep.
    dropped.reset();
    cache->Sweep();
    EXPECT_EQ(cache->Size(), 1u);
    // A null mesh is allowed and gives null back.
    EXPECT_EQ(cache->Get(nullptr), nullptr);
}
} // namespace
