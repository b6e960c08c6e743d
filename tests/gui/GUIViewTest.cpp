// The rectangle widget over a recording engine: anchors, corners at UI scales, position and
// size switches, region quads and sizing, hit tests, drawing and the drag area.
#include "gui/GUIView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/HXShader.h"
#include "gui/GUIManager.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// A 64 x 64 image filling its texture. Region 0: 16 x 16 untrimmed. Region 1: an 8 x 12 cut of
// a 16 x 16 source placed (2, -1) off its centre. Region 2: no source size. Region 3: 16 x 8.
const std::vector<SheetFrame> SHEET = {
    {0, 0, 0, 16, 16, 0, 0, 16, 16},
    {1, 16, 0, 8, 12, 2, -1, 16, 16},
    {2, 32, 0, 8, 8, 0, 0, 0, 0},
    {3, 32, 16, 16, 8, 0, 0, 16, 8},
};

// Fixture that adds one region sheet to the widget fixture. The image fills its texture, so a
// region's texture coordinates are its pixels divided by 64: region 1 starts at x 16 and is 8
// wide, which gives u 0.25 to 0.375.
class GuiView : public GuiWidgetTest {
protected:
    // Overrides the base set-up, so it has to call it itself. A failed ASSERT_TRUE here makes
    // GoogleTest skip the test body.
    void SetUp() override {
        GuiWidgetTest::SetUp();
        gui_texture_sizes(m_Texture, 64.0f, 64.0f, 1.0f, 1.0f);
        ASSERT_TRUE(gui_texture_regions(m_Texture, SHEET, 64, 64));
    }
    static MthVector2 WorldPosition(GUIObject* object) {
        MthVector2 p;
        MthMatrix_GetTranslation2(*object->GetWorldTransform(), p);
        return p;
    }
    // Compares as many floats as want holds, so got must have at least that many. Quads are four
    // x, y pairs in the order low left, low right, high left, high right.
    static void ExpectQuad(const float* got, const std::vector<float>& want) {
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-4f) << "value " << i;
    }

    DataTexture m_Texture;
};

}  // namespace

// ---- Anchors -----------------------------------------------------------------------------------

TEST_F(GuiView, AnchorsAtTopLevelMeasureFromTheScreenLessItsInsets) {
    HelixEngineConfig& config = m_Engine->GetConfig();
    config.m_SafeAreaTop = 10;
    config.m_SafeAreaBottom = 20;
    config.m_SafeAreaLeft = 30;
    config.m_SafeAreaRight = 40;
    // The expected origins follow from a 1024 x 768 screen with y growing upwards: right is 1024 -
    // 40 = 984, top is 768 - 10 = 758, while left and bottom are the insets themselves, 30 and 20.
    struct Case {
        int32_t horz, vert;
        float x, y;
    };
    // A centre anchor lies at half the screen whatever the insets.
    const Case cases[] = {
        {GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 30, 758},       {GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 512, 758},
        {GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, 984, 758},     {GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 30, 384},
        {GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 512, 384}, {GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, 984, 384},
        {GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 30, 20},     {GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, 512, 20},
        {GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, 984, 20},   {7, -1, 0, 0},
    };
    // The last case passes 7 and -1, which match none of the anchors: each axis then falls back to
    // 0, without the inset.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horz << "," << c.vert);
        GUIView* view = SpawnAt(5, 6, 10, 10);
        view->SetHorzAnchor(c.horz);
        view->SetVertAnchor(c.vert);
        MthVector2 origin = view->GetAnchorOrigin();
        EXPECT_FLOAT_EQ(origin.x, c.x);
        EXPECT_FLOAT_EQ(origin.y, c.y);
        Frame();
        EXPECT_FLOAT_EQ(WorldPosition(view).x, c.x + 5);
        EXPECT_FLOAT_EQ(WorldPosition(view).y, c.y + 6);
    }
}

TEST_F(GuiView, AnchorsUnderAParentMeasureFromItsLocalBounds) {
    // The left inset moves the top-level parent from x 300 to 330. The child's own anchor origin
    // must not contain it again, or it would be counted twice.
    m_Engine->GetConfig().m_SafeAreaLeft = 30;
    GUIView* parent = SpawnAt(300, 300, 200, 100);
    struct Case {
        int32_t horz, vert;
        float x, y;
    };
    const Case cases[] = {
        {GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, -100, 50},     {GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0, 0},
        {GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, 100, -50}, {GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, -100, 0},
        {GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horz << "," << c.vert);
        GUIView* child = SpawnAt(1, 2, 10, 10, parent);
        child->SetHorzAnchor(c.horz);
        child->SetVertAnchor(c.vert);
        EXPECT_FLOAT_EQ(child->GetAnchorOrigin().x, c.x);
        EXPECT_FLOAT_EQ(child->GetAnchorOrigin().y, c.y);
        Frame();
        EXPECT_FLOAT_EQ(WorldPosition(child).x, 330 + c.x + 1);
        EXPECT_FLOAT_EQ(WorldPosition(child).y, 300 + c.y + 2);
    }
}

// ---- Position and size ---------------------------------------------------------------------------

TEST_F(GuiView, CornersOfAPlainViewGrowWithTheUIScale) {
    struct Case {
        float contentScale;
        std::vector<float> corners;
    };
    // Centre and size are both multiplied by the UI scale. At 2 the centre is (400, 200) and half
    // the size (100, 50), so x runs from 300 to 500; at 4 the centre is (800, 400) and x runs from
    // 600 to 1000.
    const Case cases[] = {
        {1.0f, {150, 75, 250, 75, 150, 125, 250, 125}},
        {2.0f, {300, 150, 500, 150, 300, 250, 500, 250}},
        {3.0f, {600, 300, 1000, 300, 600, 500, 1000, 500}},  // a content scale of 3 gives 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentScale);
        SetContentScale(c.contentScale);
        GUIView* view = SpawnAt(200, 100, 100, 50);
        Frame();
        ExpectQuad(view->GetWorldQuad(), c.corners);
        MthVector2 screen;
        view->GetScreenPosition(&screen);
        EXPECT_FLOAT_EQ(screen.x, 200);
        EXPECT_FLOAT_EQ(screen.y, 100);
        m_Gui->DestroyObject(view);
    }
}

// Both calls pass the same numbers; the difference is whether they are multiplied by the UI scale
// of 2. SetPositionXYScaled with false, false keeps 10, 20 as pixels, and SetPositionXY turns
// scaling back on, giving 20, 40.
TEST_F(GuiView, SetPositionXYSwitchesScalingOn) {
    SetContentScale(2.0f);
    GUIView* view = SpawnAt(0, 0, 10, 10);
    view->SetPositionXYScaled(10, 20, false, false);
    Frame();
    EXPECT_FLOAT_EQ(WorldPosition(view).x, 10);
    EXPECT_FLOAT_EQ(WorldPosition(view).y, 20);
    view->SetPositionXY(10, 20);
    Frame();
    EXPECT_FLOAT_EQ(WorldPosition(view).x, 20);
    EXPECT_FLOAT_EQ(WorldPosition(view).y, 40);
    // GetPosition returns the stored position before scaling, 10 and not 20. MoveBy works in the
    // same units: 10 + 5 = 15 and 20 - 5 = 15.
    MthVector2 local;
    view->GetPosition(&local);
    EXPECT_FLOAT_EQ(local.x, 10);
    view->MoveBy(MthVector2{5, -5});
    view->GetPosition(&local);
    EXPECT_FLOAT_EQ(local.x, 15);
    EXPECT_FLOAT_EQ(local.y, 15);
    view->SetPosition(nullptr);  // ignored
    view->GetPosition(&local);
    EXPECT_FLOAT_EQ(local.x, 15);
}

TEST_F(GuiView, RefreshLayoutNowRebuildsTheSubtreeAtOnce) {
    // The child hangs on the parent's lower left corner. With the parent at x 100 its centre is at
    // 100 - 10 = 90 and its left edge at 85; after the move to 300 the same sum gives 285.
    GUIView* parent = SpawnAt(100, 100, 20, 20);
    GUIView* child = SpawnAt(0, 0, 10, 10, parent);
    Frame();
    parent->SetPositionXY(300, 100);
    EXPECT_FLOAT_EQ(child->GetWorldQuad()[0], 85.0f);  // marked only
    EXPECT_TRUE(child->HasFlags(GUI_FLAG_WORLD_TRANSFORM_DIRTY | GUI_FLAG_VERTICES_DIRTY));
    parent->RefreshLayout(true);
    EXPECT_FLOAT_EQ(parent->GetWorldQuad()[0], 290.0f);
    EXPECT_FLOAT_EQ(child->GetWorldQuad()[0], 285.0f);
}

TEST_F(GuiView, ARegionSizedViewReportsItsWidthInDesignUnits) {
    // A scale other than 1 is needed here, since at 1 screen and design units would give equal
    // numbers. The region's 16 pixels are 16 / 2 = 8 design units.
    SetContentScale(2.0f);
    GUIView* view = Spawn();
    view->SetTextureV(&m_Texture);
    EXPECT_FLOAT_EQ(view->GetSizeX(), 16.0f);  // screen units: the region's pixels
    EXPECT_FLOAT_EQ(view->GetWidth(), 8.0f);
    EXPECT_FLOAT_EQ(view->GetHeight(), 8.0f);
    view->SetSize(16, 16);  // now it scales: the design size is the stored one
    EXPECT_FLOAT_EQ(view->GetWidth(), 16.0f);
}

// ---- Regions ----------------------------------------------------------------------------------

TEST_F(GuiView, ATrimmedRegionsQuadSitsAtItsOffset) {
    SetContentScale(2.0f);
    GUIView* view = SpawnAt(100, 100, 0, 0);
    view->SetTexture(&m_Texture, 1, true, true);
    Frame();
    // Sized in screen units, so only the position grows: (200, 200), the cut 8 x 12 at (2, -1).
    ExpectQuad(view->GetWorldQuad(), {198, 193, 206, 193, 198, 205, 206, 205});
    MthVector2 min, max;
    view->GetLocalBounds(&min, &max);
    EXPECT_FLOAT_EQ(min.x, -2);
    EXPECT_FLOAT_EQ(max.y, 5);
    DrawFrame();
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
    const DrawRecord& draw = m_Engine->m_Draws[0];
    EXPECT_EQ(draw.m_ShaderKind, 1);
    EXPECT_EQ(draw.m_Texture, &m_Texture);
    // Region 1 covers pixels 16 to 24 by 0 to 12 of a 64-pixel sheet, so u is 0.25 to 0.375 and v
    // 0 to 0.1875. The lower corners come first and take the larger v, because image rows run
    // downwards.
    const float uvs[8] = {0.25f, 0.1875f, 0.375f, 0.1875f, 0.25f, 0.0f, 0.375f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(draw.U(i), uvs[i * 2]);
        EXPECT_FLOAT_EQ(draw.V(i), uvs[i * 2 + 1]);
    }
}

TEST_F(GuiView, RegionSizingOperations) {
    // Each case starts from the same 50 x 40 view with only its height scaling, so the two flags
    // afterwards show whether the operation set them or left them alone.
    struct Case {
        const char* what;
        int32_t region;  // -1: no texture
        void (*op)(GUIView&);
        float width, height, centreX, centreY;
        bool scaleWidth, scaleHeight;
        const char* line;  // logged, or null
    };
    // Source sizes count, not trimmed ones. Region 3 is 16 x 8: fitting 32 scales by 32 / 8 = 4
    // and gives 64 x 32, and the box call scales by 10 / 20 = 0.5 and gives 8 x 4. A view without
    // a texture just becomes a square. Where the centre follows the region's offset, the offset is
    // scaled too: region 1 at scale 2 gives 16 + 2 * 2 = 20 and 16 - 2 = 14.
    const Case cases[] = {
        {"resize to region", 1, [](GUIView& v) { v.ResizeToRegion(); }, 16, 16, 8, 8, false, false, nullptr},
        {"scale to region", 1, [](GUIView& v) { v.ScaleToRegion(true, false, 2); }, 32, 32, 20, 14, true, false,
         nullptr},
        {"region scale", 1, [](GUIView& v) { v.SetRegionScale(0.5f); }, 8, 8, 5, 3.5f, false, false, nullptr},
        {"fit width, wide region", 3, [](GUIView& v) { v.FitRegionToWidth(32); }, 64, 32, 32, 16, true, true, nullptr},
        {"fit width, offset region", 1, [](GUIView& v) { v.FitRegionToWidth(32); }, 32, 32, 20, 14, true, true,
         nullptr},
        {"fit box", 3, [](GUIView& v) { v.FitRegionToBox(10, 20); }, 8, 4, 4, 2, true, true, nullptr},
        {"fit width, plain", -1, [](GUIView& v) { v.FitRegionToWidth(30); }, 30, 30, 15, 15, false, true, nullptr},
        {"fit box, plain", -1, [](GUIView& v) { v.FitRegionToBox(12, 0); }, 12, 12, 6, 6, false, true, nullptr},
        {"fit width, no side", 2, [](GUIView& v) { v.FitRegionToWidth(32); }, 50, 40, 25, 20, false, true,
         "GUIView: FitRegionToWidth on a region without a size, nothing changed"},
        {"fit box, no side", 2, [](GUIView& v) { v.FitRegionToBox(10, 5); }, 50, 40, 25, 20, false, true,
         "GUIView: FitRegionToBox with a zero side or divisor, nothing changed"},
        {"fit box, divisor 0", 3, [](GUIView& v) { v.FitRegionToBox(10, 0); }, 50, 40, 25, 20, false, true,
         "GUIView: FitRegionToBox with a zero side or divisor, nothing changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GUIView* view = Spawn();
        if (c.region >= 0)
            view->SetTexture(&m_Texture, c.region, false, true);
        view->SetSizeScaled(false, true, 50, 40);
        // Opened after the set-up, so it sees just what the operation logs. A case without a line
        // demands that nothing was logged.
        LogCapture log;
        c.op(*view);
        EXPECT_FLOAT_EQ(view->GetSizeX(), c.width);
        EXPECT_FLOAT_EQ(view->GetSizeY(), c.height);
        EXPECT_FLOAT_EQ(view->GetCentre().x, c.centreX);
        EXPECT_FLOAT_EQ(view->GetCentre().y, c.centreY);
        EXPECT_EQ(view->GetCanScaleWidth(), c.scaleWidth);
        EXPECT_EQ(view->GetCanScaleHeight(), c.scaleHeight);
        if (c.line != nullptr)
            EXPECT_EQ(log.Count(c.line), 1);
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

// ---- Hit tests and drawing ------------------------------------------------------------------------

TEST_F(GuiView, EdgesOfTheBoundsAreInside) {
    GUIView* view = SpawnAt(200, 100, 100, 50);
    Frame();
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {150, 75, true}, {250, 125, true}, {250, 100, true}, {149.9f, 100, false}, {200, 125.1f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(view->HitTestBounds(MthVector2{c.x, c.y}), c.inside) << c.x << ", " << c.y;
    EXPECT_TRUE(view->HitTestShape(MthVector2{160, 80}));   // lower triangle
    EXPECT_TRUE(view->HitTestShape(MthVector2{240, 120}));  // upper triangle
    EXPECT_FALSE(view->HitTestShape(MthVector2{260, 100}));
    GUIView loose;  // without a manager there is no shape to hit
    EXPECT_FALSE(loose.HitTestShape(MthVector2{0, 0}));
    loose.MarkDestroyed();

    // The last widget hit in drawing order wins; a child counts only where its parent is hit.
    // The child covers (190, 55) to (230, 95), partly below its parent.
    GUIView* child = SpawnAt(60, 0, 40, 40, view);
    child->SetCanCollide(true);
    view->SetCanCollide(true);
    Frame();
    // Both outputs start afresh on each call, so one probe cannot carry over to the next, and a
    // probe that hits nothing returns null.
    auto topmost = [&](float x, float y) {
        GUIObject* result = nullptr;
        bool mark = false;
        view->FindTopmostAt(MthVector2{x, y}, &result, &mark);
        return result;
    };
    EXPECT_EQ(topmost(220, 85), child);  // inside both
    EXPECT_EQ(topmost(160, 100), view);
    EXPECT_EQ(topmost(220, 60), nullptr);  // the child outside its parent
    child->SetCheckParentCollision(false);
    EXPECT_EQ(topmost(220, 60), child);
    // Of two overlapping siblings the one drawn later wins, though the first was hit too.
    child->SetCheckParentCollision(true);
    // This sibling covers 200 to 220 by 65 to 85. The point (210, 75) lies in both siblings and
    // just on the parent's lower edge, which still counts; (225, 90) is past its right edge, so
    // the first child gets the hit.
    GUIView* later = SpawnAt(60, 0, 20, 20, view);
    later->SetCanCollide(true);
    Frame();
    EXPECT_EQ(topmost(210, 75), later);
    EXPECT_EQ(topmost(225, 90), child);
    // A scissoring parent clips its children's drawing, and their hits with it.
    child->SetCheckParentCollision(false);
    // The child no longer asks its parent, so scissoring alone has to reject (220, 60), which lies
    // below the parent's lower edge at 75.
    view->SetCanScissor(true);
    EXPECT_EQ(topmost(220, 60), nullptr);
    EXPECT_EQ(topmost(225, 90), child);
    EXPECT_FALSE(child->InsideScissoringAncestors(MthVector2{220, 60}));
    EXPECT_TRUE(child->InsideScissoringAncestors(MthVector2{225, 90}));
}

TEST_F(GuiView, DrawsThroughTheProjectionWithTheMasterAlpha) {
    MthMatrix_Scale(m_Engine->m_ProjectionMatrix, 0.5f, 0.25f, 1.0f);
    GUIView* view = SpawnAt(200, 100, 100, 50);
    view->SetColor(1.0f, 0.0f, 0.0f, 0.8f);
    view->SetMasterAlpha(0.5f);
    Frame();
    DrawFrame();
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
    const DrawRecord& plain = m_Engine->m_Draws[0];
    EXPECT_EQ(plain.m_ShaderKind, 3);  // uni-colour: no texture
    EXPECT_EQ(plain.m_Texture, nullptr);
    EXPECT_EQ(plain.m_Primitive, 0);
    EXPECT_EQ(plain.m_Count, 4);
    EXPECT_FLOAT_EQ(plain.m_Color[0], 1.0f);
    // The drawn alpha is the colour's alpha times the master alpha, 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(plain.m_Color[3], 0.4f);
    EXPECT_EQ(plain.m_Blend, HX_BLEND_ALPHA);
    EXPECT_FLOAT_EQ(plain.Vertex(3, 0), 250);
    EXPECT_FLOAT_EQ(plain.Vertex(3, 1), 125);
    // The recorded vertices are already in world coordinates, so the matrix passed to the shader
    // is the projection alone, with no model transform in it.
    float want[16];
    MthMatrix_ToMatrix44(m_Engine->m_ProjectionMatrix, want);
    ASSERT_TRUE(plain.m_HasMVP);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(plain.m_MVP[i], want[i]) << i;

    struct Case {
        const char* what;
        void (*change)(GUIView&, DataTexture*);
        int draws, kind, blend;
    };
    // The cases run in order on one view and each change stays in force. That is why the blend is
    // still premultiplied after the texture is gone, and why the two cases after the master alpha
    // one also undo what hid the view before.
    const Case cases[] = {
        {"textured", [](GUIView& v, DataTexture* t) { v.SetTextureV(t); }, 1, 1, HX_BLEND_ALPHA},
        {"premultiplied", [](GUIView& v, DataTexture*) { v.SetPremultipliedAlpha(true); }, 1, 1,
         HX_BLEND_PREMULTIPLIED},
        {"texture gone", [](GUIView& v, DataTexture*) { v.SetTextureV(nullptr); }, 1, 3, HX_BLEND_PREMULTIPLIED},
        {"master alpha 0", [](GUIView& v, DataTexture*) { v.SetMasterAlpha(0.0f); }, 0, 0, 0},
        {"colour alpha 0",
         [](GUIView& v, DataTexture*) {
             v.SetAlpha(0.0f);
             v.SetMasterAlpha(1.0f);
         },
         0, 0, 0},
        {"hidden",
         [](GUIView& v, DataTexture*) {
             v.SetAlpha(1.0f);
             v.SetCanDraw(false);
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*view, &m_Texture);
        Frame();
        DrawFrame();
        ASSERT_EQ(static_cast<int>(m_Engine->m_Draws.size()), c.draws);
        if (c.draws == 1) {
            EXPECT_EQ(m_Engine->m_Draws[0].m_ShaderKind, c.kind);
            EXPECT_EQ(m_Engine->m_Draws[0].m_Blend, c.blend);
        }
    }
}

TEST_F(GuiView, TheDragAreaClampsEachAxis) {
    GUIView* view = Spawn();
    MthVector2 p{-5, 500};
    view->ClampToDragArea(&p);  // no area yet
    EXPECT_FLOAT_EQ(p.x, -5);
    view->SetDragArea(0, 10, 100, 50);
    struct Case {
        float x, y, wantX, wantY;
    };
    // The area runs from (0, 10) to (100, 50). Each axis is clamped by itself, so (150, 0) becomes
    // (100, 10), and a point on the border stays where it is.
    const Case cases[] = {{-5, 500, 0, 50}, {150, 0, 100, 10}, {40, 30, 40, 30}, {0, 50, 0, 50}};
    for (const Case& c : cases) {
        MthVector2 q{c.x, c.y};
        view->ClampToDragArea(&q);
        EXPECT_FLOAT_EQ(q.x, c.wantX);
        EXPECT_FLOAT_EQ(q.y, c.wantY);
    }
}
