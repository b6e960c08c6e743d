// The ring of segments: segment and gap angles on a full ring and on an arc, both directions,
// the lit count from a fraction, rings that build nothing, the bounded segment count, the draw
// of the first n segments, and the XML keys with their radius expressions.
#include "gui/GUICircularBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "gui/GUIManager.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr float CENTRE = 300.0f;

// Rings around (300, 300) on layer 1, outer radius 50, inner 30.
class GuiCircularBar : public GuiWidgetTest {
protected:
    void SetUp() override {
        GuiWidgetTest::SetUp();
        m_Gui->RegisterObjectType(GUITYPE_CIRCULAR_BAR, "GUICircularBar", &GUICircularBar::Create);
        gui_texture_sizes(m_Texture, 32, 32, 1, 1);
        m_Texture.SetRegionGrid(1, 1);
    }
    GUICircularBar* SpawnRing(int segments, float gapRatio) {
        GUICircularBar* ring = GUICircularBar::FromObject(m_Gui->SpawnObject(GUITYPE_CIRCULAR_BAR, 1));
        if (ring == nullptr)
            return nullptr;
        ring->SetPositionXY(CENTRE, CENTRE);
        ring->SetSegmentMaxCount(segments);
        ring->SetRadius(50, 30);
        ring->SetGapRatio(gapRatio);
        return ring;
    }
    // The angle in degrees (counter-clockwise from +x) of vertex `v` of the ring.
    static float Angle(const GUICircularBar* ring, int v) {
        const float* p = ring->GetSegmentVerts() + v * 2;
        return atan2f(p[1] - CENTRE, p[0] - CENTRE) * 57.29578f;
    }
    static float Radius(const GUICircularBar* ring, int v) {
        const float* p = ring->GetSegmentVerts() + v * 2;
        return hypotf(p[0] - CENTRE, p[1] - CENTRE);
    }
    GUICircularBar* Find(int layer, const char* id) {
        for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(layer); ++slot)
            if (GUIObject* o = m_Gui->GetObject(slot, layer))
                if (!o->IsDestroyed() && strcmp(o->GetId(), id) == 0)
                    return GUICircularBar::FromObject(o);
        return nullptr;
    }

    DataTexture m_Texture;
};

}  // namespace

TEST_F(GuiCircularBar, AFullRingOfTenWithHalfGapsHas24DegreeSegmentsAnd12DegreeGaps) {
    GUICircularBar* ring = SpawnRing(10, 0.5f);
    ASSERT_NE(ring, nullptr);
    Frame();
    ASSERT_EQ(ring->GetSegmentVertCount(), 60);
    EXPECT_FLOAT_EQ(ring->GetWidth(), 100.0f);
    // Clockwise from the top: inner(a0), inner(a1), outer(a0), outer(a1), outer(a0), inner(a1).
    EXPECT_NEAR(Angle(ring, 0), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(ring, 1), 66.0f, 1e-3f);
    EXPECT_NEAR(Angle(ring, 6), 54.0f, 1e-3f);
    EXPECT_NEAR(Angle(ring, 7), 30.0f, 1e-3f);
    EXPECT_NEAR(Radius(ring, 0), 30.0f, 1e-3f);
    EXPECT_NEAR(Radius(ring, 2), 50.0f, 1e-3f);
    EXPECT_NEAR(Radius(ring, 5), 30.0f, 1e-3f);
    // The last segment stops a gap short of the start: at 90 + 12 degrees.
    EXPECT_NEAR(Angle(ring, 9 * 6 + 1), 102.0f, 1e-2f);
}

TEST_F(GuiCircularBar, AHalfArcHasNineGapsAndSegmentsOf180Over14AndAHalf) {
    GUICircularBar* ring = SpawnRing(10, 0.5f);
    ASSERT_NE(ring, nullptr);
    ring->SetArc(0, 180);
    Frame();
    const float seg = 180.0f / 14.5f;
    EXPECT_NEAR(Angle(ring, 1), 90.0f - seg, 1e-3f);
    EXPECT_NEAR(Angle(ring, 6), 90.0f - 1.5f * seg, 1e-3f);
    EXPECT_NEAR(Angle(ring, 9 * 6 + 1), -90.0f, 1e-3f);  // the arc ends where it should
}

TEST_F(GuiCircularBar, CounterClockwiseSegmentsGrowTheOtherWay) {
    GUICircularBar* ring = SpawnRing(10, 0.5f);
    ASSERT_NE(ring, nullptr);
    ring->SetClockwise(false);
    ring->SetArc(90, 90);  // starts at the right, +x
    Frame();
    const float seg = 90.0f / 14.5f;
    EXPECT_NEAR(Angle(ring, 0), seg, 1e-3f);
    EXPECT_NEAR(Angle(ring, 1), 0.0f, 1e-3f);
    EXPECT_NEAR(Angle(ring, 6), 2.5f * seg, 1e-3f);
    EXPECT_NEAR(Angle(ring, 9 * 6), 90.0f, 1e-3f);
}

TEST_F(GuiCircularBar, TheFractionLightsTruncatedAndHeldSegments) {
    GUICircularBar* ring = SpawnRing(10, 0.0f);
    ASSERT_NE(ring, nullptr);
    struct Case {
        float fraction;
        int lit;
    };
    const Case cases[] = {{0.55f, 5}, {-0.1f, 0}, {1.5f, 10}, {0.99f, 9}, {NAN, 0}};
    for (const Case& c : cases) {
        ring->SetBarCoef(c.fraction);
        EXPECT_EQ(ring->GetSegmentCount(), c.lit) << c.fraction;
    }
    ring->SetSegmentCount(-3);
    EXPECT_EQ(ring->GetSegmentCount(), 0);
    ring->SetSegmentCount(11);
    EXPECT_EQ(ring->GetSegmentCount(), 10);
}

TEST_F(GuiCircularBar, RingsWithoutAnAngleForTheirSegmentsBuildNothing) {
    struct Case {
        const char* what;
        float gapRatio;
        float arc;
        float outer;
    };
    const Case cases[] = {
        {"gaps that take the whole ring", -1.0f, 360.0f, 50.0f},
        {"negative segments", -2.0f, 360.0f, 50.0f},
        {"no arc", 0.0f, 0.0f, 50.0f},
        {"no radius", 0.0f, 360.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GUICircularBar* ring = SpawnRing(2, 0.0f);
        ASSERT_NE(ring, nullptr);
        Frame();  // a good ring first: nothing of it may stay
        ring->SetGapRatio(c.gapRatio);
        ring->SetArc(0, c.arc);
        ring->SetRadius(c.outer, 0);
        Frame();
        ASSERT_EQ(ring->GetSegmentVertCount(), 12);
        for (int i = 0; i < 24; ++i)
            EXPECT_FLOAT_EQ(ring->GetSegmentVerts()[i], 0.0f) << i;
        m_Gui->DestroyObject(ring);
    }
}

TEST_F(GuiCircularBar, TheSegmentCountIsBounded) {
    GUICircularBar* ring = SpawnRing(10, 0.0f);
    ASSERT_NE(ring, nullptr);
    LogCapture log;
    ring->SetSegmentMaxCount(100000);
    EXPECT_EQ(ring->GetSegmentMaxCount(), GUICircularBar::MAX_SEGMENTS);
    ring->SetSegmentMaxCount(-4);
    EXPECT_EQ(ring->GetSegmentMaxCount(), 0);
    EXPECT_EQ(log.Count("GUICircularBar: "), 2);
}

TEST_F(GuiCircularBar, DrawsTheFirstLitSegmentsAndNoMoreThanItsArraysHold) {
    GUICircularBar* ring = SpawnRing(10, 0.5f);
    ASSERT_NE(ring, nullptr);
    ring->SetSegmentTexture(&m_Texture, 0);
    ring->SetBarCoef(0.5f);
    Frame();
    DrawFrame();
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
    const DrawRecord& d = m_Engine->m_Draws[0];
    EXPECT_EQ(d.m_Primitive, 1);
    EXPECT_EQ(d.m_Count, 30);
    EXPECT_EQ(d.m_Texture, &m_Texture);
    // The texture coordinates: the region's corners inset by half a texel, c0 c1 c2 c3 c2 c1.
    const float half = 0.5f / 32.0f;
    EXPECT_FLOAT_EQ(d.U(0), half);
    EXPECT_FLOAT_EQ(d.U(1), 1.0f - half);
    EXPECT_FLOAT_EQ(d.U(4), d.U(2));
    EXPECT_FLOAT_EQ(d.V(5), d.V(1));

    // A maximum lowered under the lit count: only the segments the new arrays hold are drawn.
    ring->SetBarCoef(1.0f);
    ring->SetSegmentMaxCount(4);
    ring->SetArc(0, 360);
    Frame();
    DrawFrame();
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
    EXPECT_EQ(m_Engine->m_Draws[0].m_Count, 24);

    ring->SetSegmentCount(0);
    DrawFrame();
    EXPECT_TRUE(m_Engine->m_Draws.empty());
}

TEST_F(GuiCircularBar, XmlKeysWithRadiusExpressions) {
    auto* texture = new DataTexture();
    texture->SetFileName("ring.png");
    gui_texture_sizes(*texture, 32, 32, 1, 1);
    texture->SetRegionGrid(2, 1);
    m_Engine->StoreData(texture);
    const std::string xml = R"(
<GUIObject GUIType="GUICircularBar" layer="2">
  <ID>Ring</ID><segmentTexture>ring,1</segmentTexture><segmentMaxCount>12</segmentMaxCount>
  <segmentCount>20</segmentCount><segmentColor>0,1,0,1</segmentColor>
  <radius>SCREEN:W/8,SCREEN:W/16</radius><arc>45,270</arc><gapRatio>0.25</gapRatio><clockwise>false</clockwise>
</GUIObject>
<GUIObject GUIType="GUICircularBar" layer="2">
  <ID>Short</ID><segmentTexture>ring</segmentTexture><segmentMaxCount>8</segmentMaxCount><barCoef>0.5</barCoef>
  <radius>40</radius><arc>30</arc>
</GUIObject>
<GUIObject GUIType="GUICircularBar" layer="2">
  <ID>Missing</ID><segmentTexture>NoSuchTexture,1</segmentTexture><segmentMaxCount>9999</segmentMaxCount>
</GUIObject>)";
    LogCapture log;
    ASSERT_EQ(m_Gui->SpawnFromXMLText(xml.c_str(), xml.size()), 3);
    GUICircularBar* ring = Find(2, "Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->GetSegmentMaxCount(), 12);
    EXPECT_EQ(ring->GetSegmentCount(), 12);
    EXPECT_FLOAT_EQ(ring->GetOuterRadius(), 128.0f);
    EXPECT_FLOAT_EQ(ring->GetInnerRadius(), 64.0f);
    EXPECT_FLOAT_EQ(ring->GetWidth(), 256.0f);
    EXPECT_FLOAT_EQ(ring->GetArcStart(), 45.0f);
    EXPECT_FLOAT_EQ(ring->GetArcLength(), 270.0f);
    EXPECT_FLOAT_EQ(ring->GetGapRatio(), 0.25f);
    EXPECT_FALSE(ring->IsClockwise());

    // One value of radius or arc sets both to 0; a texture without a region has none.
    GUICircularBar* shortRing = Find(2, "Short");
    ASSERT_NE(shortRing, nullptr);
    EXPECT_EQ(shortRing->GetSegmentCount(), 4);
    EXPECT_FLOAT_EQ(shortRing->GetOuterRadius(), 0.0f);
    EXPECT_FLOAT_EQ(shortRing->GetInnerRadius(), 0.0f);
    EXPECT_FLOAT_EQ(shortRing->GetWidth(), 0.0f);
    EXPECT_FLOAT_EQ(shortRing->GetArcLength(), 0.0f);
    // Only the full ring draws: the short one has no radius, the last no texture.
    Frame();
    DrawFrame();
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
    EXPECT_EQ(m_Engine->m_Draws[0].m_Count, 72);

    GUICircularBar* missing = Find(2, "Missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetSegmentMaxCount(), GUICircularBar::MAX_SEGMENTS);
    EXPECT_TRUE(log.Contains("Can't find texture while loading GUI! NoSuchTexture"));
}
