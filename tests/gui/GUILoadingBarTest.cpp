// The loading bar: nothing without a fill, caps squeezed into a short fill, caps at their own
// widths and the middle stretched on a full one, the clamped fill that marks geometry only when
// it changes, the texture coordinates in strip order, the draw, and the XML keys.
#include "gui/GUILoadingBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "gui/GUIManager.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// A 100 x 20 bar around (200, 200); segments of 16 x 16 pixels side by side in a 48 x 16 image.
class GuiLoadingBar : public GuiWidgetTest {
protected:
    void SetUp() override {
        GuiWidgetTest::SetUp();
        m_Gui->RegisterObjectType(GUITYPE_LOADING_BAR, "GUILoadingBar", &GUILoadingBar::Create);
        gui_texture_sizes(m_Segments, 48, 16, 1, 1);
        m_Segments.SetRegionGrid(3, 1);
        m_Bar = GUILoadingBar::FromObject(m_Gui->SpawnObject(GUITYPE_LOADING_BAR, 1));
        ASSERT_NE(m_Bar, nullptr);
        m_Bar->SetSize(100, 20);
        m_Bar->SetPositionXY(200, 200);
        m_Bar->SetSegmentTexture(&m_Segments, 0, 1, 2);
    }
    // The x of the strip's vertex i (local units).
    float X(int i) const { return m_Bar->GetLoadingVerts()[i * 2]; }
    float Y(int i) const { return m_Bar->GetLoadingVerts()[i * 2 + 1]; }
    int BarDraws() const {
        int n = 0;
        for (const DrawRecord& r : m_Engine->m_Draws)
            n += r.m_Texture == &m_Segments ? 1 : 0;
        return n;
    }

    DataTexture m_Segments;
    GUILoadingBar* m_Bar = nullptr;
};

}  // namespace

TEST_F(GuiLoadingBar, NoFillDrawsNothingNotEvenTheCaps) {
    Frame();
    EXPECT_FALSE(m_Bar->IsDrawable());
    DrawFrame();
    EXPECT_TRUE(m_Engine->m_Draws.empty());  // the view's own quad is transparent
    // Missing regions or texture keep it invisible whatever the fill.
    m_Bar->SetProgress(0.5f);
    m_Bar->SetSegmentTexture(&m_Segments, 0, -1, 2);
    Frame();
    DrawFrame();
    EXPECT_EQ(BarDraws(), 0);
    m_Bar->SetSegmentTexture(nullptr, 0, 1, 2);
    EXPECT_FALSE(m_Bar->IsDrawable());
}

TEST_F(GuiLoadingBar, AFillShorterThanBothCapsSharesItBetweenThemWithoutAMiddle) {
    m_Bar->SetProgress(0.2f);  // 20 units against caps of 16 + 16
    Frame();
    const float expected[12] = {-50, -50, -40, -40, -40, -40, -40, -40, -40, -40, -30, -30};
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(X(i), expected[i]) << i;
        EXPECT_FLOAT_EQ(Y(i), i % 2 == 0 ? -10.0f : 10.0f) << i;
    }
    // The whole cap images are kept: squeezed, not cut.
    float c[8];
    ASSERT_TRUE(m_Segments.GetTexCoordsForReg(c, 0));
    const float halfTexel = 0.5f / 48.0f;
    EXPECT_FLOAT_EQ(m_Bar->GetLoadingUVs()[0], c[0] + halfTexel);
    EXPECT_FLOAT_EQ(m_Bar->GetLoadingUVs()[4], c[2] - halfTexel);
}

TEST_F(GuiLoadingBar, AFullBarHasCapsAtTheirOwnWidthsAndTheMiddleStretched) {
    m_Bar->SetProgress(1.0f);
    Frame();
    const float expected[12] = {-50, -50, -34, -34, -34, -34, 34, 34, 34, 34, 50, 50};
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(X(i), expected[i]) << i;
    // Each quad takes its region's corners c0 c2 c1 c3 (left-bottom, left-top, right-bottom,
    // right-top), half a texel inwards.
    const float hx = 0.5f / 48.0f, hy = 0.5f / 16.0f;
    for (int segment = 0; segment < 3; ++segment) {
        float c[8];
        ASSERT_TRUE(m_Segments.GetTexCoordsForReg(c, segment));
        const float want[8] = {c[0] + hx, c[1] - hy, c[4] + hx, c[5] + hy, c[2] - hx, c[3] - hy, c[6] - hx, c[7] + hy};
        for (int k = 0; k < 8; ++k)
            EXPECT_FLOAT_EQ(m_Bar->GetLoadingUVs()[segment * 8 + k], want[k]) << segment << " " << k;
    }
    // Drawn as one strip through the widget's world transform, in the bar colour times the
    // master alpha.
    const float orange[4] = {1.0f, 0.5f, 0.0f, 0.8f};
    m_Bar->SetBarColor(orange);
    m_Bar->SetMasterAlpha(0.5f);
    DrawFrame();
    ASSERT_EQ(BarDraws(), 1);
    const DrawRecord& r = m_Engine->m_Draws.back();
    EXPECT_EQ(r.m_Primitive, 0);
    EXPECT_EQ(r.m_Count, GUILoadingBar::VERTEX_COUNT);
    EXPECT_FLOAT_EQ(r.m_Color[1], 0.5f);
    EXPECT_FLOAT_EQ(r.m_Color[3], 0.4f);
    ASSERT_TRUE(r.m_HasModel);
    MthVector2 origin{0, 0};
    MthMatrix_TransformPoint2(r.m_Model, origin);
    EXPECT_FLOAT_EQ(origin.x, 200.0f);
    EXPECT_FLOAT_EQ(origin.y, 200.0f);
    // A bar colour without alpha draws nothing.
    const float clear[4] = {1, 1, 1, 0};
    m_Bar->SetBarColor(clear);
    DrawFrame();
    EXPECT_TRUE(m_Engine->m_Draws.empty());
}

TEST_F(GuiLoadingBar, TheFillIsClampedAndMarksTheGeometryOnlyWhenItChanges) {
    struct Case {
        float m_Set;
        float m_Stored;
    };
    const Case cases[] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}, {NAN, 0.0f}};
    for (const Case& c : cases) {
        m_Bar->SetProgress(c.m_Set);
        EXPECT_FLOAT_EQ(m_Bar->GetProgress(), c.m_Stored) << c.m_Set;
    }
    m_Bar->SetProgress(0.75f);
    Frame();
    EXPECT_FALSE(m_Bar->HasFlags(GUI_FLAG_VERTICES_DIRTY));
    EXPECT_FALSE(m_Bar->HasFlags(GUI_FLAG_UVS_DIRTY));
    m_Bar->SetProgress(0.75f);  // the same value
    EXPECT_FALSE(m_Bar->HasFlags(GUI_FLAG_VERTICES_DIRTY));
    EXPECT_FALSE(m_Bar->HasFlags(GUI_FLAG_UVS_DIRTY));
    m_Bar->SetProgress(0.8f);
    EXPECT_TRUE(m_Bar->HasFlags(GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY));
    // The colour changes no geometry.
    Frame();
    m_Bar->SetBarColor(nullptr);
    const float red[4] = {1, 0, 0, 1};
    m_Bar->SetBarColor(red);
    EXPECT_FALSE(m_Bar->HasFlags(GUI_FLAG_VERTICES_DIRTY));
    EXPECT_FLOAT_EQ(m_Bar->GetBarColor()[1], 0.0f);
}

TEST_F(GuiLoadingBar, XMLGivesTheSegmentsAndTheFill) {
    auto* ui = new DataTexture();
    ui->SetFileName("bars.png");
    gui_texture_sizes(*ui, 48, 16, 1, 1);
    ui->SetRegionGrid(3, 1);
    m_Engine->StoreData(ui);
    const char* xml = R"(
<GUIObject GUIType="GUILoadingBar"><ID>Full</ID><size>90,10</size>
  <segmentTexture>bars,2,1,0</segmentTexture><barCoef>0.5</barCoef></GUIObject>
<GUIObject GUIType="GUILoadingBar"><ID>Short</ID><segmentTexture>bars,0,1</segmentTexture><barCoef>3</barCoef></GUIObject>
<GUIObject GUIType="GUILoadingBar"><ID>Missing</ID><segmentTexture>NoSuchTexture,0,1,2</segmentTexture></GUIObject>
)";
    LogCapture log;
    ASSERT_EQ(m_Gui->SpawnFromXMLText(xml, strlen(xml)), 3);
    EXPECT_TRUE(log.Contains("Can't find texture while loading GUI! NoSuchTexture"));
    GUILoadingBar* bars[3] = {};
    int n = 0;
    for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(0); ++slot)
        if (auto* bar = GUILoadingBar::FromObject(m_Gui->GetObject(slot, 0)))
            bars[n++] = bar;
    ASSERT_EQ(n, 3);
    EXPECT_TRUE(bars[0]->IsDrawable());
    EXPECT_FLOAT_EQ(bars[0]->GetProgress(), 0.5f);
    EXPECT_STREQ(bars[0]->GetId(), "Full");
    Frame();
    EXPECT_FLOAT_EQ(bars[0]->GetLoadingVerts()[20], 0.0f);  // the end of a half-filled 90-wide bar
    // Fewer than four items: no regions, so invisible; the fill is still clamped.
    EXPECT_FALSE(bars[1]->IsDrawable());
    EXPECT_FLOAT_EQ(bars[1]->GetProgress(), 1.0f);
    EXPECT_FALSE(bars[2]->IsDrawable());
    // Setup leaves only the bar to be seen; the cast refuses other widgets.
    EXPECT_FLOAT_EQ(bars[0]->GetAlpha(), 0.0f);
    log.Clear();
    EXPECT_EQ(GUILoadingBar::FromObject(m_Gui->SpawnObject(GUITYPE_VIEW, 0)), nullptr);
    EXPECT_TRUE(log.Contains("GUILoadingBar: Can't convert from GUIObject!"));
    EXPECT_STREQ(m_Bar->GetTypeName(), "GUILoadingBar");
}
