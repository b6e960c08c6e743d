// The style record's builders over freshly spawned widgets, and the standard movable window:
// its header heights, placements, width changes, resize drag and the wheel helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "tests/support/HudHarness.h"

namespace {

constexpr int LAYER = 5;

// Spawn returns the base widget type, which leaves each builder to convert it to the kind it
// needs.
class HudBuilders : public HudHarness {
protected:
    GUIObject* Spawn(int type) { return Gui()->SpawnObject(type, LAYER); }
    float Scale() const { return Engine()->GetUIScale(); }
};

using HudDragLayout = HudBuilders;

// The bounds are as fresh as the last layout pass, so callers refresh the layouts before they
// compare two results.
MthVector2 clip_min(GUIObject* widget) {
    MthVector2 min{0, 0}, max{0, 0};
    widget->GetClipBounds(&min, &max);
    return min;
}

}  // namespace

TEST_F(HudBuilders, PanelTakesTheFirstBorderForBothCornersAndTheCommonSteps) {
    HudTemplates& t = *Templates();
    t.Reset();
    t.SetPanelBorder(10.0f, 8.0f);
    t.SetPanelFrame(13);
    GUIObject* parent = Spawn(GUITYPE_VIEW);
    GUIFrameView* panel = t.MakePanel(Spawn(GUITYPE_FRAME_VIEW), parent, 2, 0, "TestPanel", 5.0f, -6.0f, 80.0f, 40.0f);
    ASSERT_NE(panel, nullptr);
    // The border was set to 10 and 8, yet both corner sides are 10: the builder takes only the
    // first value.
    EXPECT_EQ(panel->GetFrameCornerSize().x, 10.0f);
    EXPECT_EQ(panel->GetFrameCornerSize().y, 10.0f);
    EXPECT_EQ(panel->GetFrameSize().x, 80.0f);
    EXPECT_EQ(panel->GetFrameRegion(), 13);
    EXPECT_EQ(panel->GetFrameTexture(), &Resources().m_Sheet);
    EXPECT_EQ(panel->GetParent(), parent);
    EXPECT_EQ(panel->GetHorzAnchor(), 2);
    EXPECT_EQ(panel->GetVertAnchor(), 0);
    EXPECT_STREQ(panel->GetId(), "TestPanel");
    EXPECT_TRUE(panel->HasToolTip());
    EXPECT_NE(panel->GetObjectAnimController(), nullptr);
}

TEST_F(HudBuilders, AWidgetOfTheWrongKindIsRefused) {
    HudTemplates& t = *Templates();
    GUIObject* text = Spawn(GUITYPE_TEXT);
    // Cleared so that the messages checked below come from these three calls.
    Logs().Clear();
    EXPECT_EQ(t.MakePanel(text, nullptr, 0, 0, "Wrong", 0, 0, 10, 10), nullptr);
    EXPECT_EQ(t.MakeButton(text, nullptr, 0, 0, "Wrong", 0, 0), nullptr);
    EXPECT_EQ(t.MakeListButton(nullptr, nullptr, 0, 0, "x", "Wrong", false, 0, 0), nullptr);
    // The id is still the default, so a refused widget is turned away before the common steps
    // touch it.
    EXPECT_STREQ(text->GetId(), "NO ID SET!");
    EXPECT_TRUE(Logs().Contains("GUIFrameView: Can't convert from GUIObject!"));
    EXPECT_TRUE(Logs().Contains("GUIButtonIcon: Can't convert from GUIObject!"));
}

TEST_F(HudBuilders, TextButtonLabelOnlyWithAText) {
    HudTemplates& t = *Templates();
    t.Reset();
    t.SetTextButtonSize(120.0f, 24.0f);
    // With a null text the label still exists but is empty, and its maximum width is left as
    // spawned, which the comparison with the named button shows.
    GUIButtonFrame* bare = t.MakeTextButton(Spawn(GUITYPE_BUTTON_FRAME), nullptr, 0, 0, nullptr, "Bare", 0, 0);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare->GetLabel(), nullptr);
    EXPECT_EQ(bare->GetLabel()->GetText(), "");
    const float untouched = bare->GetLabel()->GetMaxWidth();

    GUIButtonFrame* named = t.MakeTextButton(Spawn(GUITYPE_BUTTON_FRAME), nullptr, 0, 0, "Start", "Named", 0, 0);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetLabel()->GetText(), "Start");
    // The label gets the button width less 8, in screen units: 120 - 8 = 112 times the UI scale.
    EXPECT_FLOAT_EQ(named->GetLabel()->GetMaxWidth(), (120.0f - 8.0f) * Scale());
    EXPECT_NE(named->GetLabel()->GetMaxWidth(), untouched);
    EXPECT_EQ(named->GetFrame()->GetFrameSize().x, 120.0f);
}

TEST_F(HudBuilders, ListButtonsToggleAfterTheFileListStyleOnly) {
    HudTemplates& t = *Templates();
    t.Reset();
    t.UseFileListButtonStyle();
    GUIButtonBar* file = t.MakeListButton(Spawn(GUITYPE_BUTTON_BAR), nullptr, 0, 0, "Park 1", "File", false, 0, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->GetCanToggle());
    // Reset puts back both the toggle flag and the 20 by 20 size that the width below is worked
    // out from.
    t.Reset();
    GUIButtonBar* plain = t.MakeListButton(Spawn(GUITYPE_BUTTON_BAR), nullptr, 0, 0, "Park 2", "Plain", false, 0, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->GetCanToggle());
    // The width allowed is the button's less 27 and is not held at zero: 20 - 27 = -7 times the
    // scale.
    EXPECT_FLOAT_EQ(plain->GetLabel()->GetMaxWidth(), (20.0f - 27.0f) * Scale());
}

TEST_F(HudBuilders, ScrollingListLabelEndsWithDotsWhenTooWide) {
    HudTemplates& t = *Templates();
    t.Reset();
    t.SetListButtonSize(60.0f, 20.0f);
    // 300 wide letters exceed both the 60-unit button and the 256 characters that the result must
    // stay under.
    const std::string wide(300, 'W');
    GUIButtonBar* button = t.MakeListButton(Spawn(GUITYPE_BUTTON_BAR), nullptr, 0, 0, wide.c_str(), "Wide", true, 0, 0);
    ASSERT_NE(button, nullptr);
    const std::string shown = button->GetLabel()->GetText();
    // Must stop here on a shorter text, as size() - 3 would wrap round and substr would throw.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LT(shown.size(), 256u);
    // The same setter leaves a text that fits unchanged, without dots.
    t.SetListButtonLabel(button, "Ok");
    EXPECT_EQ(button->GetLabel()->GetText(), "Ok");
}

TEST_F(HudDragLayout, HeaderHeightsFromTheFlags) {
    HudTemplates& t = *Templates();
    // The header starts at 20; the tall flag adds 19 and the strip adds 20, so both give 59. The
    // body takes the rest of the total height: 150 - 59 = 91.
    const struct {
        bool m_Tall, m_Strip;
        float m_Header;
    } cases[] = {{false, false, 20.0f}, {true, false, 39.0f}, {false, true, 40.0f}, {true, true, 59.0f}};
    for (const auto& c : cases) {
        DragLayoutParts parts;
        ASSERT_NE(t.BuildDragLayoutFrame(parts, LAYER, 1, c.m_Tall, c.m_Strip, true, true, 200.0f, 150.0f), nullptr);
        EXPECT_EQ(parts.m_Root->GetHeight(), c.m_Header);
        EXPECT_EQ(parts.m_Body->GetHeight(), 150.0f - c.m_Header);
        // The strip is created only on request, so code that uses the parts has to allow for a
        // null there.
        EXPECT_EQ(parts.m_Strip != nullptr, c.m_Strip);
        EXPECT_NE(parts.m_Close, nullptr);
        EXPECT_NE(parts.m_Back, nullptr);
        EXPECT_STREQ(parts.m_Close->GetId(), "DragLayoutClose");
        EXPECT_STREQ(parts.m_Back->GetId(), "DragLayoutBack");
        EXPECT_EQ(parts.m_Shadow->GetParent(), parts.m_Main);
        EXPECT_EQ(parts.m_Main->GetParent(), parts.m_Root);
        // Touch UI: the handle carries the title id; the title bar stays unnamed.
        EXPECT_STREQ(parts.m_Root->GetId(), "DragLayoutTitle");
    }
}

TEST_F(HudDragLayout, PlacementsFromTheTable) {
    HudTemplates& t = *Templates();
    const float s = Scale(), W = SCREEN_WIDTH, H = SCREEN_HEIGHT, w = 200.0f, h = 150.0f, hh = 20.0f;
    const MthVector2 pointer{300.0f, 400.0f};
    Hud()->SetPointerPosition(pointer);
    // The root is placed by its header, so every expected y drops by the header height less 10,
    // scaled: (20 - 10) * s.
    const float lift = (hh - 10.0f) * s;
    // The y axis points up, so H less a scaled distance lies near the top of the screen.
    // Placements 8 and 9 expect the same spot as 1, the screen centre moved by 48.
    const struct {
        int m_Placement;
        float m_X, m_Y;
    } cases[] = {
        {0, pointer.x, pointer.y - lift}, {1, W / 2, H / 2 - lift + 48.0f},     {2, pointer.x, H - 42.0f * s - lift},
        {3, 0.0f, H - 42.0f * s - lift},  {4, pointer.x, H - 72.0f * s - lift}, {5, W, H - 64.0f * s - lift},
        {6, W, H - 72.0f * s - lift},     {7, pointer.x, h + 48.0f * s - lift}, {8, W / 2, H / 2 - lift + 48.0f},
        {9, W / 2, H / 2 - lift + 48.0f},
    };
    for (const auto& c : cases) {
        DragLayoutParts parts;
        ASSERT_NE(t.BuildDragLayoutFrame(parts, LAYER, c.m_Placement, false, false, false, false, w, h), nullptr);
        MthVector2 p{0, 0};
        parts.m_Root->GetPosition(&p);
        EXPECT_FLOAT_EQ(p.x, c.m_X) << "placement " << c.m_Placement;
        EXPECT_FLOAT_EQ(p.y, c.m_Y) << "placement " << c.m_Placement;
    }
    // Near the right edge the top placement drops below the corner bar.
    Hud()->SetPointerPosition(MthVector2{W - 10.0f, 400.0f});
    DragLayoutParts right;
    ASSERT_NE(t.BuildDragLayoutFrame(right, LAYER, 2, false, false, false, false, w, h), nullptr);
    MthVector2 p{0, 0};
    right.m_Root->GetPosition(&p);
    EXPECT_FLOAT_EQ(p.y, H - 64.0f * s - lift);
}

TEST_F(HudDragLayout, AWidthChangeKeepsTheLeftEdge) {
    HudTemplates& t = *Templates();
    DragLayoutParts parts;
    ASSERT_NE(t.BuildDragLayoutFrame(parts, LAYER, 1, true, false, true, false, 200.0f, 150.0f), nullptr);
    // Clip bounds follow the layout pass, so without this refresh, and the one after the change,
    // the edges compared would be stale.
    Gui()->RefreshAllLayouts(true);
    const float left = clip_min(parts.m_Root).x;
    const float bodyLeft = clip_min(parts.m_Body).x;
    t.SetDragLayoutWidth(parts, 320.0f);
    Gui()->RefreshAllLayouts(true);
    EXPECT_NEAR(clip_min(parts.m_Root).x, left, 0.01f);
    EXPECT_EQ(parts.m_Root->GetWidth(), 320.0f);
    EXPECT_EQ(parts.m_Body->GetFrameSize().x, 320.0f);
    // A width change leaves the height alone.
    EXPECT_EQ(parts.m_Main->GetFrameSize().y, 150.0f);
    // The shadow is 8 narrower than the window: 320 - 8 = 312.
    EXPECT_EQ(parts.m_Shadow->GetFrameSize().x, 312.0f);
    // The body was built 202 wide, so 1 unit stuck out on each side. At exactly 320 that overhang
    // is gone, and its left edge moves right by 1 scaled unit while the root's stays put.
    EXPECT_NEAR(clip_min(parts.m_Body).x, bodyLeft + 1.0f * Scale(), 0.01f);  // the body was 2 wider
    // The height passed is the body's alone. The tall header adds 39, giving 239 for the main
    // frame, and the shadow is 8 more, 247.
    t.SetDragLayoutHeight(parts, 200.0f);
    EXPECT_EQ(parts.m_Main->GetFrameSize().y, 239.0f);
    EXPECT_EQ(parts.m_Shadow->GetFrameSize().y, 247.0f);
}

TEST_F(HudDragLayout, ResizeDragStaysWithinItsLimits) {
    HudTemplates& t = *Templates();
    const float s = Scale();
    Recording()->SetPointerPosition(MthVector2{500.0f, 300.0f});
    // Records the start size and pointer once. The cases below share this one drag, and each size
    // is worked out from the start, not from the case before.
    t.BeginResizeDrag(200.0f, 150.0f);
    const MthVector2 lo{100.0f, 80.0f}, hi{400.0f, 300.0f};
    // Pointer moves are divided by the scale and y is subtracted: 50 right and 30 down turn 200 by
    // 150 into 250 by 180. The third case would give -300 by -350 and is held at the lower limits;
    // the fourth would give 1100 by 1050 and is held at the upper ones.
    const struct {
        float m_Dx, m_Dy;  // pointer moves, screen units
        float m_W, m_H;
    } cases[] = {
        {0, 0, 200, 150},
        {50 * s, -30 * s, 250, 180},  // right and down: wider and taller
        {-500 * s, 500 * s, 100, 80},
        {900 * s, -900 * s, 400, 300},
    };
    for (const auto& c : cases) {
        Recording()->SetPointerPosition(MthVector2{500.0f + c.m_Dx, 300.0f + c.m_Dy});
        const MthVector2 size = t.GetResizeDragSize(lo, hi);
        EXPECT_FLOAT_EQ(size.x, c.m_W);
        EXPECT_FLOAT_EQ(size.y, c.m_H);
        // The one-axis forms return the start value for the other axis, whatever the pointer did
        // there.
        EXPECT_FLOAT_EQ(t.GetResizeDragWidth(lo, hi).y, 150.0f);
        EXPECT_FLOAT_EQ(t.GetResizeDragHeight(lo, hi).x, 200.0f);
    }
}

TEST_F(HudDragLayout, WheelHelpersNeedThePointerOverTheList) {
    HudTemplates& t = *Templates();
    GUIMultiView* list = GUIMultiView::FromObject(Spawn(GUITYPE_MULTI_VIEW));
    ASSERT_NE(list, nullptr);
    list->SetPositionXYScaled(400.0f, 300.0f, false, false);
    list->SetSize(100.0f, 100.0f);
    Gui()->RefreshAllLayouts(true);
    MthVector2 min{0, 0}, max{0, 0};
    list->GetClipBounds(&min, &max);
    // Keeps the middle more than 32 units from the top and bottom, clear of the edge zones that
    // start the automatic scroll.
    ASSERT_GT(max.y - min.y, 64.0f);
    const MthVector2 middle{(min.x + max.x) / 2, (min.y + max.y) / 2};
    GUIContentView* content = list->GetContentView();
    ASSERT_NE(content, nullptr);
    MthVector2 before{0, 0}, after{0, 0};
    content->GetPosition(&before);
    Recording()->SetPointerPosition(middle);
    // False means that no scroll began; ten frames later the content must not have moved either.
    EXPECT_FALSE(t.AutoScrollListAtEdges(list));
    Frames(10);
    content->GetPosition(&after);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_TRUE(t.ScrollListByWheel(list, 0.0f, 1.0f, 1.0f));
    // Four units inside the top edge is close enough to scroll.
    Recording()->SetPointerPosition(MthVector2{middle.x, max.y - 4.0f});
    EXPECT_TRUE(t.AutoScrollListAtEdges(list));
    // The height still matches but the pointer is 5 units past the right edge, so the wheel is
    // ignored. The bounds are checked on both axes.
    Recording()->SetPointerPosition(MthVector2{max.x + 5.0f, middle.y});
    EXPECT_FALSE(t.ScrollListByWheel(list, 0.0f, 1.0f, 1.0f));
    // A null list is answered with false.
    EXPECT_FALSE(t.ScrollListHorizontallyByWheel(nullptr, 0.0f, 1.0f, 1.0f));
}
