// The zoning bar: its band arithmetic, the handler's looks and fill for a level, and its asset.
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "idlearcade/zoning/TenStepZoningElement.h"
#include "idlearcade/zoning/ZoningBand.h"
#include "idlearcade/zoning/ZoningBarAsset.h"
#include "idlearcade/zoning/ZoningElement.h"
#include "idlearcade/zoning/ZoningHandler.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

TEST(ZoningBandTest, BandsFillsAndIcons)
{
    // Levels count from 1, so a band is found from level - 1. Level 7 in fives: 6 / 5 = 1, and 1 *
    // 5 + 1 = 6. Level 5 gives 4 / 5 = 0 and still belongs to the first band.
    EXPECT_EQ(Zoning::BandFirstLevel(7, 5), 6);
    EXPECT_EQ(Zoning::BandFirstLevel(5, 5), 1);
    EXPECT_EQ(Zoning::BandFirstLevel(10, 5), 6);
    EXPECT_EQ(Zoning::BandIndex(11, 5), 2);
    EXPECT_FLOAT_EQ(Zoning::FillTarget(1, 5), 0.0f);
    // The fill runs from the first marker to the last, so a band of 5 has 4 gaps. Level 7 is one
    // gap in, 1 / 4; level 5 is four gaps in, 4 / 4.
    EXPECT_FLOAT_EQ(Zoning::FillTarget(7, 5), 0.25f);
    EXPECT_FLOAT_EQ(Zoning::FillTarget(5, 5), 1.0f);
    EXPECT_FLOAT_EQ(Zoning::FillTarget(10, 10), 1.0f) << "capped for long bands";
    // Level 12 in bands of 5 with 3 icons: band 2, icons 3 and 1.
    EXPECT_EQ(Zoning::IconNumber(12, 5, 0, 3), 3);
    // The icons wrap round: band 2 plus offset 1 is 3, 3 % 3 = 0, and counting from 1 makes that
    // icon 1.
    EXPECT_EQ(Zoning::IconNumber(12, 5, 1, 3), 1);
    EXPECT_EQ(Zoning::IconNumber(1, 5, 0, 3), 1);
    EXPECT_EQ(Zoning::IconNumber(1, 5, 1, 3), 2);
    EXPECT_EQ(Zoning::IconNumber(12, 5, 0, 0), 0) << "no icons: nothing, and no endless wrap";
}

namespace
{
class ZoningHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::SceneObject* row = world.CreateObject("Row");
        handler = row->AddComponent<ZoningHandler>();
        fill = world.CreateObject("Fill", row)->AddComponent<engine::Image>();
        handler->m_ProgressionImage = engine::WeakOf(fill);
        for (int i = 0; i < 5; ++i)
        {
            engine::SceneObject* o = world.CreateObject("Marker" + std::to_string(i), row);
            auto* m = o->AddComponent<ZoningElement>();
            m->m_Inactive = world.CreateObject("Inactive", o)->Handle();
            m->m_Active = world.CreateObject("Active", o)->Handle();
            m->m_Highlight = world.CreateObject("Highlight", o)->Handle();
            m->m_LevelNumber = engine::WeakOf(world.CreateObject("Number", o)->AddComponent<engine::Text>());
            markers.push_back(m);
            // The order of insertion decides the level a marker stands for: marker 0 shows the
            // band's first level and marker 4 its last.
            handler->m_ZoningElements.push_back(engine::WeakOf<IZoningElement>(m));
        }
        // Gives the components a frame in the world before a test calls ShowLevel.
        runner.Run(1);
    }
    // "done", "ahead" or "current" (the inactive look with the ring), as the player sees it.
    std::string Look(int i)
    {
        ZoningElement* m = markers[static_cast<std::size_t>(i)];
        const bool inactive = m->m_Inactive.Get()->ActiveSelf(), active = m->m_Active.Get()->ActiveSelf(),
                   ring = m->m_Highlight.Get()->ActiveSelf();
        if (active && !inactive && !ring)
            return "done";
        if (inactive && !active)
            return ring ? "current" : "ahead";
        // Other mixes, such as both looks on at once or a ring on a done marker, match none of the
        // three names, so the comparison in the test fails.
        return "broken";
    }
    std::string Number(int i) { return markers[static_cast<std::size_t>(i)]->m_LevelNumber.Get()->text; }

    engine::World world;
    engine::HeadlessRunner runner{world};
    ZoningHandler* handler = nullptr;
    engine::Image* fill = nullptr;
    std::vector<ZoningElement*> markers;
};
} // namespace

TEST_F(ZoningHandlerTest, LevelSevenShowsTheSecondBandAndHighlightsOnceTheFillArrives)
{
    // Level 7 lies in the band from 6 to 10, so marker 0 is done, marker 1 is the current one and
    // the rest lie ahead.
    handler->ShowLevel(7);
    EXPECT_EQ(Number(0), "6");
    EXPECT_EQ(Number(4), "10");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f) << "one step short of the current marker";
    EXPECT_EQ(Look(0), "done");
    EXPECT_EQ(Look(1), "ahead") << "not highlighted before the fill arrives";
    EXPECT_EQ(Look(2), "ahead");
    // Half a second fills 0.15 of the needed 0.25. A full second could fill 0.3, so the 0.25
    // checked below also shows that the fill stops at its target.
    runner.RunSeconds(0.5);
    EXPECT_FALSE(handler->FillDone());
    runner.RunSeconds(0.5); // 0.25 at 0.3 a second: about 0.83 s
    EXPECT_TRUE(handler->FillDone());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    EXPECT_EQ(Look(1), "current");
    EXPECT_EQ(Look(4), "ahead");

    handler->ShowLevel(1); // shown again on another level: the markers and the fill start over
    runner.Run(2);
    EXPECT_EQ(Number(0), "1");
    EXPECT_EQ(Look(0), "current") << "level 1 needs no fill";
    EXPECT_EQ(Look(1), "ahead");
}

TEST(TenStepZoningElementTest, TheCurrentMarkerPulsesAndADoneOneShowsBothLooks)
{
    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::SceneObject* o = world.CreateObject("Marker");
    auto* m = o->AddComponent<TenStepZoningElement>();
    m->m_Inactive = world.CreateObject("Inactive", o)->Handle();
    m->m_Active = world.CreateObject("Active", o)->Handle();
    m->m_Highlight = world.CreateObject("Highlight", o)->Handle();
    m->Init(3);
    m->Active();
    // A done ZoningElement hides its inactive look; this marker keeps both on.
    EXPECT_TRUE(m->m_Inactive.Get()->ActiveSelf() && m->m_Active.Get()->ActiveSelf());
    m->Highlight();
    EXPECT_TRUE(m->IsPulsing());
    // Stops in the middle of a pulse, when the marker must be larger than its rest scale.
    runner.RunSeconds(0.15);
    EXPECT_GT(o->GetTransform().LocalScale().x, 1.0f);
    m->Init(4); // renumbered: the pulse stops at rest scale
    EXPECT_FALSE(m->IsPulsing());
    // Compared exactly: Init has to set the scale back to 1, not leave it wherever the pulse had
    // got to.
    EXPECT_EQ(o->GetTransform().LocalScale().x, 1.0f);
}

TEST(ZoningBarAssetTest, AnEmptyIconListAndABadBandAreRefused)
{
    const ZoningBarLoad good =
        ParseZoningBar("bar.json", R"({"bandSize":5,"icons":[{"label":"GO","color":[1,0,0]}]})");
    // gtest evaluates the streamed message only when the assertion fails, so front() is not called
    // on the empty error list of a good load.
    ASSERT_TRUE(good.Ok()) << good.errors.front();
    // A colour given as three numbers gets an alpha of 1.
    EXPECT_EQ(good.bar.icons.front().color, glm::vec4(1, 0, 0, 1));
    for (const char* text :
         {R"({"bandSize":5,"icons":[]})", R"({"bandSize":0,"icons":[{"label":"A"}]})",
          R"({"icons":[{"label":"A","color":[2,0,0]}]})", R"({"icons":[{"label":"A","size":3}]})"})
    {
        const ZoningBarLoad bad = ParseZoningBar("bar.json", text);
        ASSERT_FALSE(bad.Ok()) << text;
        // A refusal has to say where the trouble is: its first error must hold the name passed to
        // ParseZoningBar followed by the word field.
        EXPECT_NE(bad.errors.front().find("bar.json: field"), std::string::npos) << bad.errors.front();
    }
}
