// The game-view widgets over a recording game content: the mini view's view life cycle and
// calls, the simple view's fitting and draw paths, the sprite previews' sizes and look, the
// face row, the preview container's mode before its children, the file preview's alpha, the
// casts, and widgets that draw only their quads without content.
#include <gtest/gtest.h>

#include "gui/GUICarryingView.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMapView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiViewBasalt.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUITallpineView.h"
#include "gui/GUITrailView.h"
#include "tests/gui/GuiContentRecorder.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

using CreateFn = GUIObject* (*)();

// Spawns game-view widgets by type id and points the manager at m_Content, which logs each content
// call by name with its arguments. The tests then read call order and pixel values from that log
// instead of rendering anything. Numbers given to SpawnKind are layout units, while the recorded
// ones are pixels, so SetContentScale(2) doubles them.
class GuiGameViewWidgets : public GuiWidgetTest {
protected:
    // The base SetUp has to run first, because the registration below already uses m_Gui.
    void SetUp() override {
        GuiWidgetTest::SetUp();
        const struct {
            int32_t m_Type;
            const char* m_Name;
            CreateFn m_Create;
        } types[] = {
            {GUITYPE_MULTI_VIEW_BASALT, "GUIMultiViewBasalt", &GUIMultiViewBasalt::Create},
            {GUITYPE_MINI_VIEW, "GUIMiniView", &GUIMiniView::Create},
            {GUITYPE_SIMPLE_MINI_VIEW, "GUISimpleMiniView", &GUISimpleMiniView::Create},
            {GUITYPE_PREVIEW_VIEW, "GUIPreviewView", &GUIPreviewView::Create},
            {GUITYPE_MAP_VIEW, "GUIMapView", &GUIMapView::Create},
            {GUITYPE_CARRYING_VIEW, "GUICarryingView", &GUICarryingView::Create},
            {GUITYPE_TRAIL_VIEW, "GUITrailView", &GUITrailView::Create},
            {GUITYPE_TALLPINE_VIEW, "GUITallpineView", &GUITallpineView::Create},
            {GUITYPE_FACE_LIST_VIEW, "GUIFaceListView", &GUIFaceListView::Create},
        };
        // Registration comes before any spawn, since SpawnKind names its widget only by the type
        // id entered here.
        for (const auto& t : types)
            m_Gui->RegisterObjectType(t.m_Type, t.m_Name, t.m_Create);
        // The recorder is the default content for each test; a test that wants none sets null
        // again before it spawns.
        m_Gui->SetGameContent(&m_Content);
    }
    // A widget of the type, w x h, its lower-left corner at (x, y) in layout units.
    template <class T>
    T* SpawnKind(int32_t type, float x, float y, float w, float h, GUIObject* parent = nullptr) {
        GUIObject* object = m_Gui->SpawnObject(type, 1);
        // The cast is unchecked, so T has to match the type id at the call site. A null object
        // stays null through static_cast and is returned below.
        auto* view = static_cast<T*>(object);
        if (view == nullptr)
            return nullptr;
        view->SetParent(parent);
        view->SetSize(w, h);
        // The widget is positioned by its centre, so half the size is added to the corner. A 101 x
        // 75 view with its corner at (10, 20) goes to (60.5, 57.5).
        view->SetPositionXY(x + w / 2.0f, y + h / 2.0f);
        return view;
    }
    // One frame's draw pass, its content calls alone.
    void DrawContent() {
        // The frame runs first so that new sizes and settings are taken up, and the log is cleared
        // after it. What remains afterwards are the calls of DrawFrame alone.
        Frame();
        m_Content.m_Calls.clear();
        DrawFrame();
    }
    // Null is a legal input here and becomes a test failure, so the result of Find can be passed
    // in directly. The ASSERTs leave only this helper, not the calling test. The size check has to
    // come before the loop, which indexes m_Args by the expected list.
    static void ExpectArgs(const ContentCall* call, std::initializer_list<double> want) {
        ASSERT_NE(call, nullptr);
        ASSERT_EQ(call->m_Args.size(), want.size()) << call->m_Name;
        size_t i = 0;
        for (double w : want) {
            EXPECT_NEAR(call->m_Args[i], w, 1e-4) << call->m_Name << " argument " << i;
            ++i;
        }
    }

    GuiContentRecorder m_Content;
};

}  // namespace

TEST_F(GuiGameViewWidgets, MiniViewAsksForPixelSizesInFoursAndMakesItsCallsInOrder) {
    SetContentScale(2);
    // The recorder returns this from GetViewRotation, and Setup is expected to hand the same 3 on
    // to SetViewRotation.
    m_Content.m_Rotation = 3;
    auto* view = SpawnKind<GUIMiniView>(GUITYPE_MINI_VIEW, 10, 20, 101, 75);
    ASSERT_NE(view, nullptr);
    Frame();
    // The first three numbers are the point to centre on and the last goes to CreateView.
    view->Setup(100, 200, 30, 5);
    EXPECT_EQ(m_Content.Names(),
              "GetViewRotation CreateView SetViewScrollOrigin SetViewZoomScale SetViewRotation SetViewCentre");
    ExpectArgs(m_Content.Find("GetViewRotation"), {0});
    ExpectArgs(m_Content.Find("CreateView"), {5});
    // At scale 2 the 101 x 75 view is 202 x 150 pixels, and each side is cut down to a multiple of
    // four: 200 and 148.
    ExpectArgs(m_Content.Find("SetViewScrollOrigin"), {1, 200, 148});
    ExpectArgs(m_Content.Find("SetViewZoomScale"), {1, 1});
    ExpectArgs(m_Content.Find("SetViewRotation"), {1, 3});
    ExpectArgs(m_Content.Find("SetViewCentre"), {1, 100, 200, 30, 0});
    // 1 is the index the recorder handed out in CreateView, and it leads the arguments of each
    // later call on this view.
    EXPECT_EQ(view->GetDrawViewIndex(), 1);

    DrawContent();
    ExpectArgs(m_Content.Find("DrawView"), {1, 20, 40});
    // Turning drawing off stops the DrawView call but keeps the view, which is why the destruction
    // below still has view 1 to release.
    view->SetDrawEnabled(false);
    DrawContent();
    EXPECT_EQ(m_Content.Find("DrawView"), nullptr);

    m_Content.m_Calls.clear();
    m_Gui->DestroyObject(view);
    // The check waits for a frame, so it holds whether the view is released in DestroyObject or
    // while the frame runs.
    Frame();
    EXPECT_EQ(m_Content.Names(), "ReleaseView");
    ExpectArgs(m_Content.Find("ReleaseView"), {1});
}

TEST_F(GuiGameViewWidgets, MiniViewWithoutAFreeViewLogsDrawsNothingAndReleasesNothing) {
    // With -1 as the next view, CreateView has no view to give.
    m_Content.m_NextView = -1;
    auto* view = SpawnKind<GUIMiniView>(GUITYPE_MINI_VIEW, 0, 0, 64, 64);
    ASSERT_NE(view, nullptr);
    Frame();
    LogCapture log;
    view->Setup(1, 2, 3, 0);
    EXPECT_TRUE(log.Contains("GUIMiniView: Unable to allocate draw view"));
    DrawContent();
    EXPECT_EQ(m_Content.Find("DrawView"), nullptr);
    // Both calls must cope with a widget that holds no view. The log was last cleared inside
    // DrawContent, so the checks at the end cover these two calls and the destruction.
    view->ResizeView();
    view->ScrollView(4, 5);
    m_Gui->DestroyObject(view);
    Frame();
    EXPECT_EQ(m_Content.Find("ReleaseView"), nullptr);
    EXPECT_EQ(m_Content.Find("CentreViewOnScreenPoint"), nullptr);
}

TEST_F(GuiGameViewWidgets, ASecondMiniViewSetupGivesBackTheViewItHeld) {
    auto* view = SpawnKind<GUIMiniView>(GUITYPE_MINI_VIEW, 0, 0, 64, 64);
    ASSERT_NE(view, nullptr);
    Frame();
    view->Setup(1, 2, 3, 0);
    // The second view gets a different index, so that a release of the old view 1 can be told from
    // one of the new view 2.
    m_Content.m_NextView = 2;
    m_Content.m_Calls.clear();
    view->Setup(4, 5, 6, 0);
    // The size is asserted first because the lines below index the log directly. Entry 1 must be
    // the release and entry 2 the creation, so the widget never holds two views at once.
    ASSERT_GE(m_Content.m_Calls.size(), 3u);
    EXPECT_EQ(m_Content.m_Calls[1].m_Name, "ReleaseView");
    ExpectArgs(&m_Content.m_Calls[1], {1});
    EXPECT_EQ(m_Content.m_Calls[2].m_Name, "CreateView");
    m_Content.m_Calls.clear();
    m_Gui->DestroyObject(view);
    Frame();
    // Exactly one release, of view 2: view 1 went back during the second Setup and must not be
    // released twice.
    EXPECT_EQ(m_Content.Count("ReleaseView"), 1);
    ExpectArgs(m_Content.Find("ReleaseView"), {2});
}

TEST_F(GuiGameViewWidgets, MiniViewRefreshResizeAndScroll) {
    auto* view = SpawnKind<GUIMiniView>(GUITYPE_MINI_VIEW, 0, 0, 64, 64);
    ASSERT_NE(view, nullptr);
    Frame();
    view->Setup(0, 0, 0, 0);
    // The rotation changes after Setup, so RefreshView passes only if it asks the content again
    // instead of reusing the rotation from Setup.
    m_Content.m_Rotation = 2;
    m_Content.m_Calls.clear();
    // Focus (0, 0, 0): turned, not centred again.
    view->RefreshView();
    EXPECT_EQ(m_Content.Names(), "GetViewRotation SetViewRotation");
    ExpectArgs(m_Content.Find("SetViewRotation"), {1, 2});

    // With a focus other than the origin, RefreshView also centres the view on the point kept from
    // Setup.
    view->Setup(7, 8, 9, 0);
    m_Content.m_Calls.clear();
    view->RefreshView();
    ExpectArgs(m_Content.Find("SetViewCentre"), {1, 7, 8, 9, 0});

    view->SetSize(43, 30);
    // The frame lets the new size take effect before ResizeView reads it. Then 43 x 30 is cut to
    // multiples of four, 40 x 28.
    Frame();
    m_Content.m_Calls.clear();
    view->ResizeView();
    EXPECT_EQ(m_Content.Names(), "SetViewScrollOrigin");
    ExpectArgs(m_Content.Find("SetViewScrollOrigin"), {1, 40, 28});

    m_Content.m_Calls.clear();
    view->ScrollView(300, 400);
    ExpectArgs(m_Content.Find("CentreViewOnScreenPoint"), {1, 300, 400, 0});
}

TEST_F(GuiGameViewWidgets, SimpleMiniViewFitsItsContentAndDrawsByItsPath) {
    auto* view = SpawnKind<GUISimpleMiniView>(GUITYPE_SIMPLE_MINI_VIEW, 100, 200, 100, 50);
    ASSERT_NE(view, nullptr);
    Frame();
    // Fitted by width, 200 x 50 in a 100 x 50 view is scaled by 100 / 200 to 100 x 25. The 25
    // units left over in height are split evenly, which gives the offset of 12.5.
    view->SetContentSize(true, false, 200, 50, 1);
    EXPECT_FLOAT_EQ(view->GetDrawnSize()[0], 100.0f);
    EXPECT_FLOAT_EQ(view->GetDrawnSize()[1], 25.0f);
    EXPECT_FLOAT_EQ(view->GetDrawOffset()[0], 0.0f);
    EXPECT_FLOAT_EQ(view->GetDrawOffset()[1], 12.5f);

    // Nothing until drawing is on and a view is set.
    DrawContent();
    EXPECT_TRUE(m_Content.m_Calls.empty());
    view->SetDrawEnabled(true);
    view->SetDrawViewIndex(4);
    DrawContent();
    // The arguments are the view index, the corner plus the draw offset (200 + 12.5), and the
    // drawn size.
    ExpectArgs(m_Content.Find("DrawViewWithShader"), {4, 100, 212.5, 100, 25});

    // By height, half scale: 100 x 25 of a 50 high source, centred.
    view->SetContentSize(true, true, 200, 100, 0.5f);
    DrawContent();
    // The fit by height is 50 / 100, and the extra factor 0.5 halves it again, so 200 x 100
    // becomes 50 x 25. Centring adds (100 - 50) / 2 = 25 to x and 12.5 to y.
    ExpectArgs(m_Content.Find("DrawViewWithShader"), {4, 125, 212.5, 50, 25});

    // With the first flag false the view is drawn unscaled through DrawViewAt, at the widget's own
    // corner and without a size.
    view->SetContentSize(false, false, 200, 50, 1);
    DrawContent();
    ExpectArgs(m_Content.Find("DrawViewAt"), {4, 100, 200});

    // Item mode draws a region of the bitmap, and nothing without one.
    view->SetItemContentSize(true, true, 50, 50);
    DrawContent();
    EXPECT_TRUE(m_Content.m_Calls.empty());
    view->SetItemRegion(3);
    DrawContent();
    // The 50 x 50 item already fills the height, so it keeps its size and is only centred across:
    // 100 + 25 = 125. The 3 after the view index is the region.
    ExpectArgs(m_Content.Find("DrawViewResized"), {4, 3, 125, 200, 50, 50});
}

TEST_F(GuiGameViewWidgets, CarryingViewDrawsByKindAtOnePointSixTheWidth) {
    const struct {
        int32_t m_Kind;
        const char* m_Call;  // null: only the quad
    } cases[] = {{0, "DrawCarriedItemPreview"}, {1, "DrawGuestPreview"}, {2, nullptr}, {-1, nullptr}};
    SetContentScale(2);
    auto* view = SpawnKind<GUICarryingView>(GUITYPE_CARRYING_VIEW, 10, 10, 25, 31);
    ASSERT_NE(view, nullptr);
    // One widget goes through all the cases, so each SetCarrying must fully replace the kind
    // before it. Kinds 2 and -1 come after two that draw and must leave no preview behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Kind);
        view->SetCarrying(77, 12, c.m_Kind);
        DrawContent();
        if (c.m_Call == nullptr) {
            EXPECT_TRUE(m_Content.m_Calls.empty());
            // The one draw left is the widget's own quad.
            EXPECT_EQ(m_Engine->m_Draws.size(), 1u);
            continue;
        }
        // Background and alpha are set ahead of the preview call, so that they are in force when
        // it draws.
        EXPECT_EQ(m_Content.Names(), std::string("SetPreviewBackgroundColour SetPreviewAlpha ") + c.m_Call);
        ExpectArgs(m_Content.Find("SetPreviewAlpha"), {255});
        // The 25 x 31 view at (10, 10) is 50 x 62 pixels at (20, 20). Only the width is stretched,
        // 50 * 1.6 = 80, and the left edge stays at 20.
        ExpectArgs(m_Content.Find(c.m_Call), {77, 12, 20, 20, 80, 62, 0});
    }
}

TEST_F(GuiGameViewWidgets, TrailViewSizesByKind) {
    SetContentScale(2);
    auto* view = SpawnKind<GUITrailView>(GUITYPE_TRAIL_VIEW, 10, 10, 20, 20);
    ASSERT_NE(view, nullptr);
    // A trail view that has not been given a trail makes no content calls.
    DrawContent();
    EXPECT_TRUE(m_Content.m_Calls.empty());
    // Kind 6: three quarters, one unit (2 px) up and left.
    view->SetTrail(4, 9, 6);
    DrawContent();
    // Full size is 40 * 1.6 = 64 by 40 pixels, and three quarters of that is 48 x 30. The corner
    // (20, 20) moves 2 pixels left to 18 and 2 up to 22, as y grows upwards.
    ExpectArgs(m_Content.Find("DrawItemPreview"), {4, 9, 18, 22, 48, 30, 0});
    view->SetTrail(4, 9, 1);
    DrawContent();
    // Kind 1 keeps the full 64 x 40 and starts 4 pixels left of the widget's edge: 20 - 4 = 16.
    ExpectArgs(m_Content.Find("DrawItemPreview"), {4, 9, 16, 20, 64, 40, 0});
    // The same widget has just drawn a preview, so it is the -1 that has to stop the drawing.
    view->SetTrail(4, -1, 1);
    DrawContent();
    EXPECT_TRUE(m_Content.m_Calls.empty());
}

TEST_F(GuiGameViewWidgets, FaceRowOverlapsByHalfAWidthLessAUnit) {
    DataTexture sheet;
    gui_texture_sizes(sheet, 64, 64, 1, 1);
    // Two by two cells give four regions, enough for the numbers 1 to 3 used as faces below.
    sheet.SetRegionGrid(2, 2);
    // The widget takes its face sheet from the content as item 5.
    m_Content.m_Items[5] = &sheet;
    SetContentScale(2);
    auto* view = SpawnKind<GUIFaceListView>(GUITYPE_FACE_LIST_VIEW, 10, 20, 16, 16);
    ASSERT_NE(view, nullptr);
    view->SetFaceCount(0);
    DrawContent();
    EXPECT_EQ(m_Engine->m_Draws.size(), 1u);

    view->SetFaceCount(3);
    for (int i = 0; i < 3; ++i)
        view->SetFace(i, i + 1);
    // Indices 64 and -1 lie just outside the 64 slots. Both writes must be ignored and leave the
    // three faces set above as they are.
    view->SetFace(64, 0);
    view->SetFace(-1, 0);
    DrawContent();
    // One quad for the view and three for the faces; the loop skips the first with its + 1.
    ASSERT_EQ(m_Engine->m_Draws.size(), 4u);
    float uvs[8];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DrawRecord& d = m_Engine->m_Draws[static_cast<size_t>(i) + 1];
        EXPECT_EQ(d.m_Texture, &sheet);
        EXPECT_EQ(d.m_Count, 4);
        EXPECT_EQ(d.m_Blend, HX_BLEND_ALPHA);
        EXPECT_FLOAT_EQ(d.m_Color[3], 1.0f);
        // 32 px faces, each 16 + 2 px to the right of the one before.
        EXPECT_FLOAT_EQ(d.Vertex(0, 0), 20.0f + 18.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(d.Vertex(0, 1), 40.0f);
        // The right edge is the left edge plus 32, so the last face (i = 2) runs from 56 to 88.
        EXPECT_FLOAT_EQ(d.Vertex(3, 0), 52.0f + 18.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(d.Vertex(3, 1), 72.0f);
        ASSERT_TRUE(sheet.GetTexCoordsForReg(uvs, i + 1));
        // uvs holds a u, v pair for each of four corners, so entry 0 is the first corner's u and
        // entry 7 the last corner's v.
        EXPECT_FLOAT_EQ(d.U(0), uvs[0]);
        EXPECT_FLOAT_EQ(d.V(3), uvs[7]);
    }
    // Past 64 only 64 are drawn.
    view->SetFaceCount(200);
    DrawContent();
    // The view's quad plus 64 faces. Only three faces were set, so the slots that were never
    // filled take a quad too.
    EXPECT_EQ(m_Engine->m_Draws.size(), 65u);
    EXPECT_EQ(view->GetFace(64), -1);
}

TEST_F(GuiGameViewWidgets, PreviewContainerSetsModeAndColoursBeforeItsChildrensPreviews) {
    auto* box = SpawnKind<GUIMultiViewBasalt>(GUITYPE_MULTI_VIEW_BASALT, 0, 0, 200, 200);
    ASSERT_NE(box, nullptr);
    // The trail view is a child of the container, which is what makes the container's calls come
    // first in the draw pass.
    auto* child = SpawnKind<GUITrailView>(GUITYPE_TRAIL_VIEW, 10, 10, 20, 20, box);
    ASSERT_NE(child, nullptr);
    box->SetItemType(0x105);
    box->SetItemColors(3, 17, 31);
    child->SetTrail(1, 2, 0);
    DrawContent();
    // The mode and colour calls name no widget. Only their place ahead of the child's
    // DrawItemPreview ties them to it.
    EXPECT_EQ(m_Content.Names(),
              "SetSpritePreviewMode SetSpritePreviewColours SetPreviewBackgroundColour SetPreviewAlpha "
              "DrawItemPreview");
    // Only the low part of the item type is passed on as the mode: 0x105 gives 5.
    ExpectArgs(m_Content.Find("SetSpritePreviewMode"), {5});
    ExpectArgs(m_Content.Find("SetSpritePreviewColours"), {3, 17, 31});
}

TEST_F(GuiGameViewWidgets, FilePreviewMapAndFixedImageAtTheCorner) {
    SetContentScale(2);
    // The fractional sizes and positions here and in the next line show that pixels are cut, not
    // rounded up: 100.3 * 2 = 200.6 becomes 200, and 7.25 * 2 = 14.5 becomes 14.
    auto* preview = SpawnKind<GUIPreviewView>(GUITYPE_PREVIEW_VIEW, 5, 6, 100.3f, 50);
    auto* map = SpawnKind<GUIMapView>(GUITYPE_MAP_VIEW, 7.25f, 8, 10, 10);
    auto* fixed = SpawnKind<GUITallpineView>(GUITYPE_TALLPINE_VIEW, 1, 2, 30, 40);
    ASSERT_TRUE(preview != nullptr && map != nullptr && fixed != nullptr);
    // All three widgets start switched off and make no content calls until the setters below.
    DrawContent();
    EXPECT_TRUE(m_Content.m_Calls.empty());

    preview->SetPreview(true, 1, 2);
    preview->SetMasterAlpha(0.5f);
    map->SetDrawMap(true);
    fixed->SetDrawEnabled(true);
    fixed->SetMasterAlpha(0.25f);
    DrawContent();
    // The file preview passes its alpha along as the fraction 0.5, while the fixed image sets it
    // beforehand as a byte.
    ExpectArgs(m_Content.Find("DrawFilePreview"), {10, 12, 200, 100, 200, 100, 0.5});
    ExpectArgs(m_Content.Find("DrawParkMap"), {14, 16});
    ExpectArgs(m_Content.Find("DrawFixedPreview"), {2, 4, 60, 80, 0});
    // 0.25 * 255 = 63.75, cut to 63.
    ExpectArgs(m_Content.Find("SetPreviewAlpha"), {63});
}

TEST_F(GuiGameViewWidgets, WithoutContentOnlyTheQuadsAreDrawn) {
    // The content is taken away before the widgets are spawned, so they never see the recorder
    // that SetUp installed.
    m_Gui->SetGameContent(nullptr);
    auto* mini = SpawnKind<GUIMiniView>(GUITYPE_MINI_VIEW, 0, 0, 64, 64);
    auto* carrying = SpawnKind<GUICarryingView>(GUITYPE_CARRYING_VIEW, 100, 0, 64, 64);
    ASSERT_TRUE(mini != nullptr && carrying != nullptr);
    Frame();
    mini->Setup(1, 2, 3, 0);
    // Setup without content must return quietly and leave the index at -1, its value for no view.
    EXPECT_EQ(mini->GetDrawViewIndex(), -1);
    carrying->SetCarrying(1, 1, 0);
    DrawFrame();
    EXPECT_EQ(m_Engine->m_Draws.size(), 2u);
    EXPECT_TRUE(m_Content.m_Calls.empty());
}

TEST_F(GuiGameViewWidgets, CastsLogTheirClassAndYieldNull) {
    GUIObject* map = m_Gui->SpawnObject(GUITYPE_MAP_VIEW, 1);
    ASSERT_NE(map, nullptr);
    // Each FromObject returns its own class, so the lambdas convert the result to GUIObject* and
    // one table can hold them all. They capture nothing, which lets them turn into plain function
    // pointers.
    const struct {
        GUIObject* (*m_Cast)(GUIObject*);
        const char* m_Text;
    } casts[] = {
        {[](GUIObject* o) -> GUIObject* { return GUIMiniView::FromObject(o); }, "GUIMiniView"},
        {[](GUIObject* o) -> GUIObject* { return GUISimpleMiniView::FromObject(o); }, "GUISimpleMiniView"},
        {[](GUIObject* o) -> GUIObject* { return GUIPreviewView::FromObject(o); }, "GUIPreviewView"},
        {[](GUIObject* o) -> GUIObject* { return GUICarryingView::FromObject(o); }, "GUICarryingView"},
        {[](GUIObject* o) -> GUIObject* { return GUITallpineView::FromObject(o); }, "GUITallpineView"},
        {[](GUIObject* o) -> GUIObject* { return GUIMultiViewBasalt::FromObject(o); }, "GUIMultiViewBasalt"},
    };
    for (const auto& c : casts) {
        // A fresh capture for each cast keeps the message of one case from satisfying the next.
        LogCapture log;
        EXPECT_EQ(c.m_Cast(map), nullptr);
        EXPECT_TRUE(log.Contains(std::string(c.m_Text) + ": Can't convert from GUIObject!")) << c.m_Text;
    }
    // The matching type gets the very same object back.
    EXPECT_EQ(GUIMapView::FromObject(map), map);
}
