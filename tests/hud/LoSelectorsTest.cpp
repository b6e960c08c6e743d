// The three pop-up selectors opened beside a control of a stand-in screen: their panels and
// rows, where they land near the screen edges, and how a choice, a tap outside and a drag
// release reach the opener as event 24 with the selector's ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HelixEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoBasaltButtonSelector.h"
#include "hud/LoSpeedSelector.h"
#include "hud/LoTextSelector.h"
#include "tests/support/HudHarness.h"

namespace lo_selector_tests {

// Opens the text, speed and button selectors through the layout manager and checks what they
// build, where they land and what they answer. A stub screen plays the opener: its event callback
// decodes the releases it hears and stores the selectors' answers in a list that the tests read
// back. Input arrives either as real touches and mouse moves run through frames, or as events sent
// straight to the layout manager. A selector goes away during a later frame rather than inside the
// call that closes it, so tests run frames before counting layouts. Loops that reopen a selector
// close the old one first, because the widget ids repeat.
constexpr int OPENER_TYPE = 4;  // a type no screen registers

// What the opener heard: each event 24 decoded by the three selectors' rules.
struct Reply {
    std::string m_Id;
    // Zero or more is the chosen index, -2 the answer for a tap or release outside, and -1 an id
    // that is not that selector's.
    int m_Text, m_Speed, m_Button;
};

class SelectorHarness : public HudHarness {
protected:
    // Pixels per GUI unit: touch points and clip bounds are divided by it before they are compared
    // with panel sizes.
    float Scale() const { return Engine()->GetUIScale(); }

    // A stand-in screen with a 40 x 20 control centred at (x, y) (screen units); what it hears
    // lands in Answers().
    GUIObject* Opener(float x, float y) {
        // The control is 20 high and centred on its position, which is where the 10 in the
        // placement checks comes from: its edges lie 10 above and below its centre.
        StubLayoutShape shape;
        shape.m_Id = "Opener";
        shape.m_X = x;
        shape.m_Y = y;
        shape.m_Width = 40.0f;
        shape.m_Height = 20.0f;
        shape.m_HitRoot = false;
        // The callback writes into the fixture through `this`, so answers from several openers in
        // one test gather in the same list, in the order they were heard.
        shape.m_OnEvent = [this](StubLayout&, GUIObject* sender, int type) {
            if (type != GUI_EVENT_RELEASE || sender == nullptr)
                return;
            // All three rules are tried on the same sender, since the callback can't know which
            // selector is open. A release of "MainTextSelector2" gives m_Text 2, and
            // "MainTextSelectorNone" gives -2.
            const Reply reply{sender->GetId(), HudLayoutManager::GetTextSelectorIndex(sender, "Main"),
                              HudLayoutManager::GetSpeedSelectorIndex(sender, "Main"),
                              HudLayoutManager::GetButtonSelectorIndex(sender, "Main")};
            // Other widgets' releases (the list's content view) are not the selectors' answers.
            if (reply.m_Text != -1 || reply.m_Speed != -1 || reply.m_Button != -1)
                m_Answers.push_back(reply);
        };
        Stub(OPENER_TYPE, shape);
        // The stub shape has to be registered under the type first, as opening by type is what
        // builds the screen from it.
        HudLayout* opener = Layouts()->OpenLayout(OPENER_TYPE, false);
        Gui()->RefreshAllLayouts(true);
        return opener != nullptr ? opener->GetRoot() : nullptr;
    }
    std::vector<Reply>& Answers() { return m_Answers; }

    // A touch down and up at a screen point.
    void TapAt(const MthVector2& at) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        // A negative slot would mean that the touch was not taken, and the lift below would then
        // have nothing to remove.
        ASSERT_GE(slot, 0);
        // The press gets a frame of its own before the lift, so that the widgets see a touch go
        // down and then up.
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }

    // The panel's rectangle in GUI units.
    void PanelRect(GUIObject* panel, MthVector2* min, MthVector2* max) {
        // Widgets moved since the last frame have stale bounds until the layouts are refreshed.
        Gui()->RefreshAllLayouts(true);
        panel->GetClipBounds(min, max);
        min->x /= Scale(), min->y /= Scale(), max->x /= Scale(), max->y /= Scale();
    }
    void ExpectOnScreen(GUIObject* panel, const char* where) {
        MthVector2 min, max;
        PanelRect(panel, &min, &max);
        // The slack of 0.01 allows for rounding, as a panel clamped to an edge comes back through
        // a division by the scale.
        EXPECT_GE(min.x, -0.01f) << where;
        EXPECT_GE(min.y, -0.01f) << where;
        EXPECT_LE(max.x, SCREEN_WIDTH / Scale() + 0.01f) << where;
        EXPECT_LE(max.y, SCREEN_HEIGHT / Scale() + 0.01f) << where;
    }

    // The live widgets whose parent is `parent`.
    std::vector<GUIObject*> ChildrenOf(GUIObject* parent) const {
        std::vector<GUIObject*> out;
        // There is no child list to ask here, so every slot of every layer is searched. The
        // highest slot is itself in use, hence the inclusive bound; empty slots and widgets
        // already marked destroyed are passed over.
        for (int layer = 0; layer < Gui()->GetLayerCount(); ++layer)
            for (int slot = 0; slot <= Gui()->GetHighestSlot(layer); ++slot)
                if (GUIObject* w = Gui()->GetObject(slot, layer);
                    w != nullptr && !w->IsDestroyed() && w->GetParent() == parent)
                    out.push_back(w);
        return out;
    }

    // The sender of a pointer event, as the widget manager would send it.
    void Send(GUIObject* sender, int type) { Layouts()->OnEvent(sender, type); }

    // Never emptied by the harness during a test: loops clear it themselves, and tests with two
    // choices read the second at index 1.
    std::vector<Reply> m_Answers;
};

// ---- The text selector ----------------------------------------------------------------------

class LoTextSelector : public SelectorHarness {
protected:
    ::LoTextSelector* Open(GUIObject* anchor, int count, int selected = 255, bool drag = false) {
        // Value-initialised, so rows are enabled unless a test sets m_Disabled. The default
        // selection of 255 is past any row index used here and ticks none.
        TextSelectorEntryList list{};
        list.m_Count = uint8_t(count);
        list.m_Selected = uint8_t(selected);
        // Bounded by MAX_ENTRIES as well as by the count, so that a large count can't write past
        // the entry array.
        for (int i = 0; i < count && i < TextSelectorEntryList::MAX_ENTRIES; ++i)
            std::snprintf(list.m_Entries[i].m_Text, sizeof list.m_Entries[i].m_Text, "Row %d", i);
        Layouts()->OpenTextSelector(anchor, "Main", &list, drag);
        // The rows need their final bounds before a test can aim a touch at them.
        Gui()->RefreshAllLayouts(true);
        return Selector();
    }
    ::LoTextSelector* Selector() const { return static_cast<::LoTextSelector*>(FindLayout(LAYOUT_TEXT_SELECTOR)); }
    GUIObject* Row(int n) const { return Widget(("MainTextSelector" + std::to_string(n)).c_str()); }
};

// Rows of 16 with the mouse, 20 by touch; a list that scrolls has a row's band above and below
// its rows for the arrows.
TEST_F(LoTextSelector, PanelHeightFollowsTheRowsUpToElevenOrWithoutCapForChecks) {
    struct Case {
        bool m_Pointer;
        int m_Rows;
        bool m_Check;
        // Expected heights in GUI units. A list that fits is its rows plus 4: 3 * 16 + 4 = 52, or
        // 3 * 20 + 4 = 64 by touch. One that scrolls shows 11 rows, 11 * 16 = 176, and its panel
        // adds two arrow bands and the 4: 176 + 32 + 4 = 212. Checks have no cap: 12 * 16 + 4 =
        // 196.
        float m_Panel, m_List;
    };
    for (const Case& c :
         {Case{true, 3, false, 52, 52}, Case{true, 12, false, 212, 176}, Case{true, 15, false, 212, 176},
          Case{true, 12, true, 196, 196}, Case{false, 3, false, 64, 64}, Case{false, 12, false, 264, 220},
          Case{false, 15, false, 264, 220}, Case{false, 12, true, 244, 244}}) {
        // The mode is set before the selector opens, because the row height is taken from it as
        // the rows are built.
        PointerMode(c.m_Pointer);
        ::LoTextSelector* s =
            static_cast<::LoTextSelector*>(Layouts()->OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, "Main", false));
        ASSERT_NE(s, nullptr);
        s->SetWidth(120.0f);
        for (int i = 0; i < c.m_Rows; ++i) {
            // Even checks are ticked, so 12 of them carry 6 ticks.
            if (c.m_Check)
                s->AddCheckEntry("Check", i % 2 == 0);
            else
                s->AddEntry("Row", true, 255);
        }
        const std::string at = std::to_string(c.m_Rows) + (c.m_Check ? " checks" : " rows") +
                               (c.m_Pointer ? " with the mouse" : " by touch");
        EXPECT_FLOAT_EQ(s->GetPanel()->GetHeight(), c.m_Panel) << at;
        EXPECT_FLOAT_EQ(s->GetList()->GetHeight(), c.m_List) << at;
        EXPECT_FLOAT_EQ(s->GetPanel()->GetWidth(), 120.0f) << at;
        // A tick is a child of the content view beside its row: 12 checks give 12 + 6 = 18
        // children. Halving the count is exact for an even number of checks only, so a new check
        // case with an odd count would need rounding up.
        EXPECT_EQ(int(ChildrenOf(s->GetList()->GetContentView()).size()), c.m_Rows + (c.m_Check ? c.m_Rows / 2 : 0))
            << at << ": a row each, a tick per ticked check";
        EXPECT_FLOAT_EQ(Widget("MainTextSelector0")->GetHeight(), c.m_Pointer ? 16.0f : 20.0f) << at;
        // The arrows only where the rows scroll, in their bands: clear of the rows.
        Gui()->RefreshAllLayouts(true);
        GUIObject* up = Widget("MainTextSelectorArrowUp");
        GUIObject* down = Widget("MainTextSelectorArrowDown");
        // Twelve plain rows are the first count that scrolls; twelve checks never do.
        const bool scrolls = !c.m_Check && c.m_Rows > 11;
        EXPECT_EQ(up != nullptr && down != nullptr, scrolls) << at;
        if (up != nullptr && down != nullptr) {
            // In each pair the first point is the lower left corner and the second the upper
            // right, with y growing upwards. The up arrow's bottom edge is therefore held against
            // the list's top edge, and the down arrow's top edge against the list's bottom.
            MthVector2 list0, list1, a0, a1, b0, b1;
            s->GetList()->GetClipBounds(&list0, &list1);
            up->GetBounds(&a0, &a1, false);
            down->GetBounds(&b0, &b1, false);
            EXPECT_GE(a0.y, list1.y - 0.5f) << at << ": the up arrow above the rows";
            EXPECT_LE(b1.y, list0.y + 0.5f) << at << ": the down arrow below them";
        }
        // The next case looks up the same ids, so this selector has to be gone before Widget() is
        // asked for "MainTextSelector0" again.
        s->CloseNow();
        Frames(1);
    }
}

TEST_F(LoTextSelector, FifteenRowsScrollUnderTheWheel) {
    PointerMode(true);
    ::LoTextSelector* s = Open(Opener(512, 600), 15);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsModal());
    Frames(2);
    GUIContentView* content = s->GetList()->GetContentView();
    // The content keeps the full height of all its rows, 240, while the list shows only 11 of
    // them; the difference is what can scroll.
    EXPECT_FLOAT_EQ(content->GetHeight(), 15 * 16.0f);
    MthVector2 before, after;
    content->GetPosition(&before);
    const MthVector2 middle = Centre(s->GetList());
    // The pointer has to rest on the list for the wheel to reach it.
    MoveMouse(middle.x, middle.y);
    Wheel(0.0f, -3.0f);
    Frames(30);
    content->GetPosition(&after);
    EXPECT_NE(after.y, before.y);
}

// A long list's arrows take presses once shown: the lower one brings the rows below into view
// and answers nothing.
TEST_F(LoTextSelector, TheLowerArrowScrollsTheRowsUpAndChoosesNothing) {
    ::LoTextSelector* s = Open(Opener(512, 600), 15);
    ASSERT_NE(s, nullptr);
    Frames(30);
    GUIContentView* content = s->GetList()->GetContentView();
    MthVector2 before, after;
    content->GetPosition(&before);
    ASSERT_TRUE(Tap("MainTextSelectorArrowDown"));
    Frames(30);
    content->GetPosition(&after);
    // Positions grow upwards, so content that moves up brings later rows into view.
    EXPECT_GT(after.y, before.y + 1.0f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1);
    EXPECT_TRUE(Answers().empty());
}

TEST_F(LoTextSelector, TheSelectedRowIsTickedAndScrolledToFourthPlace) {
    ::LoTextSelector* s = Open(Opener(512, 700), 15, 6);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetSelectedRow(), 6);
    Frames(2);
    Gui()->RefreshAllLayouts(true);
    MthVector2 listMin, listMax, rowMin, rowMax;
    s->GetList()->GetClipBounds(&listMin, &listMax);
    Row(6)->GetClipBounds(&rowMin, &rowMax);
    // The row three above it is snapped to the top by its centre, half a row out of view.
    const float side = (rowMax.y - rowMin.y) / Scale();
    // Row 3 shows its lower half and rows 4 and 5 show whole, so the top of row 6 lies 0.5 + 2 =
    // 2.5 rows below the list's top. Both sides are in GUI units.
    EXPECT_NEAR((listMax.y - rowMax.y) / Scale(), 2.5f * side, 0.5f);
    // One tick, level with the selected row.
    std::vector<GUIObject*> ticks;
    // Rows and ticks share one parent; the plain view type is what tells a tick from a row.
    for (GUIObject* w : ChildrenOf(s->GetList()->GetContentView()))
        if (w->GetTypeId() == GUITYPE_VIEW)
            ticks.push_back(w);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(Centre(ticks[0]).y, Centre(Row(6)).y, 0.5f);
    // A tick that could collide would take touches meant for the row beneath it.
    EXPECT_FALSE(ticks[0]->HasFlags(GUI_FLAG_CAN_COLLIDE));
    // A selected row among the first four stays where it is.
    s->CloseNow();
    Frames(1);
    s = Open(Opener(512, 700), 15, 3);
    Frames(2);
    Gui()->RefreshAllLayouts(true);
    s->GetList()->GetClipBounds(&listMin, &listMax);
    Row(0)->GetClipBounds(&rowMin, &rowMax);
    // With row 3 selected nothing scrolls, so the first row still meets the top of the list.
    EXPECT_NEAR(listMax.y, rowMax.y, 0.5f);
}

TEST_F(LoTextSelector, ARowChoiceAnswersItsIndexAndCloses) {
    GUIObject* opener = Opener(512, 600);
    ::LoTextSelector* s = Open(opener, 5);
    ASSERT_NE(s, nullptr);
    // Opening may have made sounds of its own; clearing them leaves only those of the choice.
    ClearSounds();
    ASSERT_TRUE(Choose("Main", 2));
    ASSERT_EQ(Answers().size(), 1u);
    EXPECT_EQ(Answers()[0].m_Text, 2);
    EXPECT_FALSE(Sounds().empty());
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
}

TEST_F(LoTextSelector, AnOutsideTapAnswersNoneAndCloses) {
    ::LoTextSelector* s = Open(Opener(512, 600), 5);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->HitTest(MthVector2{20.0f, 20.0f}));  // the catcher takes every touch
    TapAt(MthVector2{20.0f, 20.0f});
    // The answer is there straight after the tap, while the layout itself is counted as gone one
    // frame later.
    ASSERT_EQ(Answers().size(), 1u);
    EXPECT_EQ(Answers()[0].m_Id, "MainTextSelectorNone");
    EXPECT_EQ(Answers()[0].m_Text, -2);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
}

TEST_F(LoTextSelector, TheStayOpenRowPlaysTheSoundAndStays) {
    ::LoTextSelector* s = Open(Opener(512, 600), 5);
    ASSERT_NE(s, nullptr);
    // Makes row 2 the one that leaves the selector open when chosen; any other row still closes
    // it.
    s->SetSelected(2);
    ClearSounds();
    ASSERT_TRUE(Choose("Main", 2));
    Frames(1);
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1);
    ASSERT_TRUE(Choose("Main", 1));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    // Two answers, because the opener hears the stay-open choice as well. Staying open changes the
    // closing, not the reporting.
    ASSERT_EQ(Answers().size(), 2u);
    EXPECT_EQ(Answers()[1].m_Text, 1);
}

TEST_F(LoTextSelector, DisabledRowsAreGreyedAndTakeNoTouch) {
    // Filled by hand, since Open() has no way to disable a row.
    TextSelectorEntryList list{};
    list.m_Count = 2;
    list.m_Selected = 255;
    std::snprintf(list.m_Entries[0].m_Text, sizeof list.m_Entries[0].m_Text, "On");
    std::snprintf(list.m_Entries[1].m_Text, sizeof list.m_Entries[1].m_Text, "Off");
    list.m_Entries[1].m_Disabled = 1;
    Layouts()->OpenTextSelector(Opener(512, 600), "Main", &list, false);
    auto* row = static_cast<GUIButton*>(Widget("MainTextSelector1"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->IsEnabled());
    float ink[4];
    static_cast<GUIButtonText*>(row)->GetLabel()->GetColor(ink);
    // The fourth part of the colour is the alpha: a disabled row's label is drawn at half
    // strength.
    EXPECT_FLOAT_EQ(ink[3], 0.5f);
    // Choose() is expected to succeed on a disabled row too, so its result doesn't show whether
    // the row reacted. The empty answer list and the selector still being open do.
    ASSERT_TRUE(Choose("Main", 1));
    EXPECT_TRUE(Answers().empty());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1);
}

TEST_F(LoTextSelector, DragReleaseChoosesTheHoveredRowTwoFramesLater) {
    struct Case {
        bool m_InsideList;
        // Row 4 is hovered in every case. What differs is whether the touch ends inside the list,
        // which gives 4, or outside it, which gives -2.
        int m_Answer;
        bool m_StaysOpen;
    };
    for (const Case& c : {Case{true, 4, false}, Case{false, -2, false}, Case{true, 4, true}}) {
        Answers().clear();
        ::LoTextSelector* s = Open(Opener(512, 600), 6, 255, true);
        ASSERT_NE(s, nullptr);
        if (c.m_StaysOpen)
            s->SetSelected(4);
        // Hovering is what a drag release chooses by, so the enter event must come before the
        // touch ends.
        Send(Row(4), GUI_EVENT_TOUCH_ENTER);
        EXPECT_EQ(s->GetHoveredIndex(), 4);
        Send(Row(4), GUI_EVENT_RELEASE);  // heard while dragging: no close
        EXPECT_FALSE(s->IsFinished());
        // Drops whatever the release above sent to the opener, so that the count below covers the
        // end of the drag alone.
        Answers().clear();
        s->OnTouchEnded(0, c.m_InsideList ? Centre(Row(4)) : MthVector2{5.0f, 5.0f});
        ASSERT_EQ(Answers().size(), 1u);
        EXPECT_EQ(Answers()[0].m_Text, c.m_Answer);
        // The answer goes out at once but the closing waits: after one frame the selector is not
        // finished, and after three in all it is gone, unless row 4 is the stay-open one.
        EXPECT_EQ(s->GetCloseCountdown(), 2);
        Frames(1);
        EXPECT_FALSE(s->IsFinished());
        // Cleared after the first frame, so the one sound expected for a release inside the list
        // must come with the end of the countdown. A release outside stays silent.
        ClearSounds();
        Frames(2);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), c.m_StaysOpen ? 1 : 0);
        EXPECT_EQ(Sounds().size(), c.m_InsideList ? 1u : 0u);
        if (c.m_StaysOpen)
            s->CloseNow();
        // Every case opens an opener of its own, so the previous one is closed first.
        Layouts()->CloseLayoutsOfType(OPENER_TYPE);
        Frames(1);
    }
}

TEST_F(LoTextSelector, WhileDraggingTheListScrollsAtItsBottomEdge) {
    ::LoTextSelector* s = Open(Opener(512, 700), 15, 255, true);
    ASSERT_NE(s, nullptr);
    Frames(2);
    MthVector2 before, after, min, max;
    s->GetList()->GetContentView()->GetPosition(&before);
    s->GetList()->GetClipBounds(&min, &max);
    // Four pixels above the list's lower edge: still inside the list, but within the band that
    // scrolls it. No wheel or press is involved, only the drag flag and the pointer's place.
    MoveMouse((min.x + max.x) / 2.0f, min.y + 4.0f);
    Frames(20);
    s->GetList()->GetContentView()->GetPosition(&after);
    EXPECT_GT(after.y, before.y);
}

TEST_F(LoTextSelector, InPointerModeAHeldParkViewButtonSilencesTheRows) {
    PointerMode(true);
    // The button is held on a park view, not on the selector; the rows must notice that and ignore
    // both the enter and the release.
    Hud3DView view;
    // The drag begins on the park (a press on the selector is the selector's).
    ASSERT_FALSE(Layouts()->IsPointOverLayout(Engine()->GetPointerPosition()));
    view.OnMouseButtonDown(0);
    ASSERT_TRUE(view.IsMouseButtonHeld());
    ::LoTextSelector* s = Open(Opener(512, 600), 5);
    ASSERT_NE(s, nullptr);
    Send(Row(2), GUI_EVENT_TOUCH_ENTER);
    Send(Row(2), GUI_EVENT_RELEASE);
    // Neither event may leave a trace: a hover remembered from here could be chosen later.
    EXPECT_EQ(s->GetHoveredIndex(), -1);
    EXPECT_FALSE(s->IsFinished());
    view.OnMouseButtonUp();
    // Bounded, so that a mark that never clears fails at the assertion below instead of looping
    // forever.
    for (int i = 0; i < 4 && view.IsMouseButtonHeld(); ++i)
        view.Update(FRAME);  // the held mark outlives the release by a few updates
    ASSERT_FALSE(view.IsMouseButtonHeld());
    Send(Row(2), GUI_EVENT_RELEASE);
    // The same event that was ignored above now chooses, which shows that the held button alone
    // was in the way.
    EXPECT_TRUE(s->IsFinished());
}

TEST_F(LoTextSelector, PlacedBelowOrFlippedAndClampedAtEachEdge) {
    struct Case {
        float m_X, m_Y;
        // Side 1 places the panel above the control, 2 below it and 5 at the pointer. A panel
        // without room on its side flips to the other one.
        int m_Side;
        const char* m_Where;
    };
    for (const Case& c : {Case{512, 400, 2, "middle"}, Case{4, 400, 2, "left"}, Case{1020, 400, 2, "right"},
                          Case{512, 30, 2, "bottom: flips above"}, Case{512, 760, 1, "top: flips below"},
                          Case{512, 400, 5, "at the pointer"}}) {
        GUIObject* opener = Opener(c.m_X, c.m_Y);
        ::LoTextSelector* s = Open(opener, 6);
        ASSERT_NE(s, nullptr);
        // Matters for side 5, which places the panel by the pointer; it is given in pixels, as the
        // case's coordinates are.
        Hud()->SetPointerPosition(MthVector2{c.m_X, c.m_Y});
        s->AttachTo(opener, c.m_Side, 0.0f);
        ExpectOnScreen(s->GetPanel(), c.m_Where);
        MthVector2 min, max, at;
        PanelRect(s->GetPanel(), &min, &max);
        opener->GetScreenPosition(&at);
        // Covers the middle, left and right cases, where there is room below. With no margin the
        // panel's top meets the control's lower edge, 10 under its centre.
        if (c.m_Side == 2 && c.m_Y > 100) {
            EXPECT_NEAR(max.y, at.y - 10.0f, 0.5f) << c.m_Where << ": just below the control";
        }
        if (c.m_Y < 100) {
            EXPECT_NEAR(min.y, at.y + 10.0f, 0.5f) << c.m_Where;
        }
        if (c.m_Y > 700) {
            EXPECT_NEAR(max.y, at.y - 10.0f, 0.5f) << c.m_Where;
        }
        if (c.m_Side == 5) {  // the first row level with the pointer
            const float side = Widget("MainTextSelector0")->GetHeight();
            // The first row starts 2 below the panel's top, so its centre lies side / 2 + 2 down:
            // 10 for a row of 16, 12 for one of 20.
            EXPECT_NEAR(max.y - side / 2.0f - 2.0f, c.m_Y / Scale(), 0.5f) << c.m_Where;
        }
        s->CloseNow();
        Layouts()->CloseLayoutsOfType(OPENER_TYPE);
        Frames(2);
    }
}

TEST_F(LoTextSelector, RowsPastTheSixtyFourIdsAreNotAdded) {
    auto* s = static_cast<::LoTextSelector*>(Layouts()->OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, "Main", false));
    ASSERT_NE(s, nullptr);
    // Rows 0 to 63 are taken and the last six calls are refused with a log line. The checks are
    // unticked, so the content view's children are the rows alone.
    for (int i = 0; i < 70; ++i)
        s->AddCheckEntry("Row", false);
    EXPECT_EQ(s->GetEntryCount(), 64);
    EXPECT_EQ(int(ChildrenOf(s->GetList()->GetContentView()).size()), 64);
    EXPECT_TRUE(Logs().Contains("LoTextSelector: more than 64 rows"));
}

TEST_F(LoTextSelector, APrefixTooLongForItsIdsBuildsNothingAndCloses) {
    const std::string prefix(240, 'p');
    auto* s =
        static_cast<::LoTextSelector*>(Layouts()->OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, prefix.c_str(), false));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetPanel(), nullptr);
    EXPECT_EQ(s->GetCatcher(), nullptr);
    // The opener gets a pointer even when nothing was built, and may go on filling and placing it
    // before the next frames remove it. Both calls must therefore cope with a missing panel, and
    // AttachTo() with a null control too.
    s->AddEntry("Row", true, 0);
    s->AttachTo(nullptr, 2, 0.0f);
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    EXPECT_TRUE(Logs().Contains("prefix too long"));
}

TEST_F(LoTextSelector, AResizeStretchesTheCatcherOverTheScreen) {
    ::LoTextSelector* s = Open(Opener(512, 600), 3);
    ASSERT_NE(s, nullptr);
    // The configured size is changed first, since the selector reads the new size from there when
    // it is told of the resize. The bounds are compared in pixels, so the catcher must come out at
    // 800 by 600 whatever the scale.
    Engine()->GetConfig().m_ScreenWidth = 800;
    Engine()->GetConfig().m_ScreenHeight = 600;
    s->OnScreenResized();
    Gui()->RefreshAllLayouts(true);
    MthVector2 min, max;
    s->GetCatcher()->GetClipBounds(&min, &max);
    EXPECT_NEAR(max.x - min.x, 800.0f, 0.5f);
    EXPECT_NEAR(max.y - min.y, 600.0f, 0.5f);
}

// ---- The speed selector ---------------------------------------------------------------------

class LoSpeedSelector : public SelectorHarness {
protected:
    ::LoSpeedSelector* Open(int speed, int pauseMenu = 0) {
        // A pauseMenu of 1 opens the form that belongs to the pause menu, which has no catcher.
        HudLayout* s = Layouts()->OpenSelector(LAYOUT_SPEED_SELECTOR, "Main", speed, pauseMenu, false);
        Gui()->RefreshAllLayouts(true);
        return static_cast<::LoSpeedSelector*>(s);
    }
};

TEST_F(LoSpeedSelector, TheCurrentSpeedIsYellowAndNoneForSpeed255) {
    for (int speed : {0, 2, 3, 255}) {
        ::LoSpeedSelector* s = Open(speed);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->GetPanel()->GetWidth(), 104.0f);
        for (int i = 0; i < ::LoSpeedSelector::SPEEDS; ++i) {
            const GUIButton::StateRecord* normal = s->GetButton(i)->GetStateRecord(GUI_BUTTON_STATE_NORMAL);
            const GUIButton::StateRecord* down = s->GetButton(i)->GetStateRecord(GUI_BUTTON_STATE_DOWN);
            // The highlight is recognised by its blue part alone. 0.25 is exact in binary, so
            // comparing with == is sound here.
            const bool yellow = normal->m_Color[2] == 0.25f;
            // 255 equals no button index, so the same check demands that none is yellow.
            EXPECT_EQ(yellow, i == speed) << "speed " << speed << ", button " << i;
            EXPECT_EQ(normal->m_Region, ::LoSpeedSelector::BUTTON_REGION + i);
            // The pressed colour is half the normal one, also for the highlighted button, so
            // pressing still shows on the current speed.
            EXPECT_FLOAT_EQ(down->m_Color[0], normal->m_Color[0] / 2.0f);
        }
        s->CloseNow();
        Frames(1);
    }
}

TEST_F(LoSpeedSelector, TheOuterTouchAreasReachPastTheirButtons) {
    ::LoSpeedSelector* s = Open(1);
    ASSERT_NE(s, nullptr);
    // The inner areas are 25 wide, the first has 2 more and the last 4 more. Together they make
    // 106, wider than the panel's 104.
    const float widths[] = {27.0f, 25.0f, 25.0f, 29.0f};
    for (int i = 0; i < ::LoSpeedSelector::SPEEDS; ++i) {
        EXPECT_FLOAT_EQ(s->GetTouchArea(i)->GetWidth(), widths[i]);
        EXPECT_STREQ(s->GetTouchArea(i)->GetId(), ("MainSpeedSelectorFake" + std::to_string(i)).c_str());
    }
    // A press on a touch area clicks and shows its button pressed; leaving lifts it.
    ClearSounds();
    Send(s->GetTouchArea(3), GUI_EVENT_PRESS);
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(s->GetButton(3)->GetCurrentState(), GUI_BUTTON_STATE_DOWN);
    Send(s->GetTouchArea(3), GUI_EVENT_TOUCH_LEAVE);
    EXPECT_EQ(s->GetButton(3)->GetCurrentState(), GUI_BUTTON_STATE_NORMAL);
    // A release on it chooses that speed.
    Send(s->GetTouchArea(3), GUI_EVENT_RELEASE);
    ASSERT_EQ(Answers().size(), 0u);  // no opener open
    // With no opener to hear the answer, the finished flag is the evidence that the release chose
    // something.
    EXPECT_TRUE(s->IsFinished());
}

TEST_F(LoSpeedSelector, AChoiceOrAnOutsideTapAnswersAndCloses) {
    Opener(512, 100);
    ASSERT_NE(Open(1), nullptr);
    ClearSounds();
    ASSERT_TRUE(Tap("MainSpeedSelector2"));
    ASSERT_EQ(Answers().size(), 1u);
    EXPECT_EQ(Answers()[0].m_Speed, 2);
    EXPECT_FALSE(Sounds().empty());
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_SPEED_SELECTOR), 0);
    ::LoSpeedSelector* s = Open(1);
    EXPECT_TRUE(s->HitTest(Centre(s->GetButton(0))));
    // Far from the panel, so only the catcher can take it; the answer is -2, as for the text
    // selector.
    TapAt(MthVector2{900.0f, 700.0f});
    ASSERT_EQ(Answers().size(), 2u);
    EXPECT_EQ(Answers()[1].m_Speed, -2);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_SPEED_SELECTOR), 0);
}

TEST_F(LoSpeedSelector, FromThePauseMenuThereIsNoCatcherAndAChoiceClosesThePauseMenu) {
    // Opening the pause HUD needs a screen registered under this type, and a stub is enough.
    Stub(LAYOUT_PAUSE);
    Hud()->CreateHudGame();
    ASSERT_NE(g_HudGame, nullptr);
    g_HudGame->OpenPauseHud();
    ASSERT_NE(g_HudGame->GetPause(), nullptr);
    ::LoSpeedSelector* s = Open(0, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetCatcher(), nullptr);
    // Without a catcher a touch beside the panel is not the selector's, so it stays free for the
    // screen beneath.
    EXPECT_FALSE(s->HitTest(MthVector2{900.0f, 700.0f}));
    ASSERT_TRUE(Tap("MainSpeedSelector1"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_SPEED_SELECTOR), 0);
    EXPECT_EQ(g_HudGame->GetPause(), nullptr);
}

TEST_F(LoSpeedSelector, ADragReleaseWithoutMovingChoosesButtonZero) {
    for (bool moved : {false, true}) {
        Answers().clear();
        Opener(512, 100);
        // Puts the pointer at a known place before the selector opens, because the release is
        // judged by whether the pointer has moved since.
        MoveMouse(300.0f, 300.0f);
        ::LoSpeedSelector* s = Open(1);
        ASSERT_NE(s, nullptr);
        s->SetDragSelect(true);
        Send(s->GetButton(2), GUI_EVENT_TOUCH_ENTER);
        EXPECT_EQ(s->GetHoveredIndex(), 2);
        const MthVector2 at = Centre(s->GetButton(2));
        if (moved)
            MoveMouse(at.x, at.y);
        // The hover and the release point say button 2 in both rounds. If the pointer never moved,
        // the answer is 0 all the same; after the move it is 2.
        s->OnTouchEnded(0, at);
        ASSERT_EQ(Answers().size(), 1u);
        EXPECT_EQ(Answers()[0].m_Speed, moved ? 2 : 0);
        Frames(3);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_SPEED_SELECTOR), 0);
        Layouts()->CloseLayoutsOfType(OPENER_TYPE);
        Frames(1);
    }
}

TEST_F(LoSpeedSelector, PlacedAboveTheControlOrFlippedAndKeptOnScreen) {
    for (const MthVector2 at : {MthVector2{512, 100}, MthVector2{1020, 100}, MthVector2{4, 750}}) {
        GUIObject* opener = Opener(at.x, at.y);
        ::LoSpeedSelector* s = Open(0);
        ASSERT_NE(s, nullptr);
        // The margin of 4 adds to the control's half height: the panel starts 14 above the centre,
        // or ends 14 below it when flipped.
        s->AttachTo(opener, 1, 4.0f);
        ExpectOnScreen(s->GetPanel(), "side 1");
        MthVector2 min, max, centre;
        PanelRect(s->GetPanel(), &min, &max);
        opener->GetScreenPosition(&centre);
        // The first two controls sit low and leave room above. The third, at 750, does not, so its
        // panel has to flip.
        if (at.y < 400) {
            EXPECT_NEAR(min.y, centre.y + 10.0f + 4.0f, 0.5f) << "above the control with the margin";
        } else {
            EXPECT_NEAR(max.y, centre.y - 10.0f - 4.0f, 0.5f) << "flipped below";
        }
        s->CloseNow();
        Layouts()->CloseLayoutsOfType(OPENER_TYPE);
        Frames(2);
    }
}

TEST_F(LoSpeedSelector, TheCatcherSparesTheInsetsUntilAResize) {
    Engine()->GetConfig().m_SafeAreaLeft = 40;
    Engine()->GetConfig().m_SafeAreaTop = 60;
    ::LoSpeedSelector* s = Open(0);
    ASSERT_NE(s, nullptr);
    MthVector2 min, max;
    Gui()->RefreshAllLayouts(true);
    s->GetCatcher()->GetClipBounds(&min, &max);
    // On opening, the catcher leaves out the 40 pixels on the left and the 60 at the top.
    EXPECT_NEAR(max.x - min.x, SCREEN_WIDTH - 40.0f, 0.5f);
    EXPECT_NEAR(max.y - min.y, SCREEN_HEIGHT - 60.0f, 0.5f);
    // The insets are still set in the configuration here; the resize alone stretches the catcher
    // over the whole screen.
    s->OnScreenResized();
    Gui()->RefreshAllLayouts(true);
    s->GetCatcher()->GetClipBounds(&min, &max);
    EXPECT_NEAR(max.x - min.x, float(SCREEN_WIDTH), 0.5f);
    EXPECT_NEAR(max.y - min.y, float(SCREEN_HEIGHT), 0.5f);
}

// ---- The button grid ------------------------------------------------------------------------

class LoButtonSelector : public SelectorHarness {
protected:
    // Placed below the opener when one is open, as the footpath screen does.
    ::LoBasaltButtonSelector* OpenList(int count, int selected) {
        // The source is a fixture member because the selector is handed its address; it stays
        // alive for the whole test.
        m_Source.m_Count = uint8_t(count);
        return Placed(
            Layouts()->OpenButtonSelector(LAYOUT_BASALT_BUTTON_SELECTOR, "Main", &m_Source, 0, selected, false));
    }
    ::LoBasaltButtonSelector* OpenOwner(int variant, int selected) {
        return Placed(Layouts()->OpenButtonSelectorWithObject(LAYOUT_BASALT_BUTTON_SELECTOR, "Main", &m_Source, variant,
                                                              selected, false));
    }
    ::LoBasaltButtonSelector* Placed(HudLayout* s) {
        HudLayout* opener = FindLayout(OPENER_TYPE);
        // Without an opener the selector stays where it was built, which is enough for the tests
        // that look only at its contents.
        if (s != nullptr && opener != nullptr)
            s->AttachTo(opener->GetRoot(), 2, 4.0f);
        Gui()->RefreshAllLayouts(true);
        return static_cast<::LoBasaltButtonSelector*>(s);
    }
    GUIObject* Entry(int n) const { return Widget(("MainBasaltButtonSelector" + std::to_string(n)).c_str()); }
    ButtonSelectorSource m_Source;
};

TEST_F(LoButtonSelector, TheGridFollowsTheEntryCountOrTheOwnerForm) {
    struct Case {
        int m_Count;  // list entries, or -1 / -2 for the owner form of variant 0 / 1
        float m_Width, m_Height;
        int m_Entries;
        float m_LastX, m_LastY;  // the last entry's place in the panel
    };
    // Lists have 4 columns, 25 apart from x = 16.5, and rows 25 apart from y = -14. Entry 8 of 9
    // is in column 0 of row 2, at 16.5 and -14 - 50 = -64; the height is 6 + 3 * 25 = 81. The
    // owner forms have 14 or 4 entries whatever count the last list left in the source.
    for (const Case& c :
         {Case{9, 112, 81, 9, 16.5f, -64}, Case{8, 112, 56, 8, 91.5f, -39}, Case{20, 112, 131, 20, 91.5f, -114},
          Case{-1, 183, 48, 14, 166.5f, -34}, Case{-2, 58, 48, 4, 41.5f, -34}}) {
        ::LoBasaltButtonSelector* s = c.m_Count >= 0 ? OpenList(c.m_Count, 1) : OpenOwner(-c.m_Count - 1, 1);
        ASSERT_NE(s, nullptr);
        const std::string at = "count " + std::to_string(c.m_Count);
        EXPECT_FLOAT_EQ(s->GetPanel()->GetWidth(), c.m_Width) << at;
        EXPECT_FLOAT_EQ(s->GetPanel()->GetHeight(), c.m_Height) << at;
        EXPECT_EQ(s->GetEntryCount(), c.m_Entries) << at;
        ASSERT_NE(Entry(c.m_Entries - 1), nullptr) << at;
        // The id after the last must not exist, so an extra entry can't go unnoticed.
        EXPECT_EQ(Entry(c.m_Entries), nullptr) << at;
        MthVector2 p;
        Entry(c.m_Entries - 1)->GetPosition(&p);
        EXPECT_FLOAT_EQ(p.x, c.m_LastX) << at;
        EXPECT_FLOAT_EQ(p.y, c.m_LastY) << at;
        // The selected entry's frame lies under it: the panel's children are the frame, then
        // the entries.
        EXPECT_EQ(int(ChildrenOf(s->GetPanel()).size()), c.m_Entries + 1) << at;
        s->CloseNow();
        Frames(1);
    }
    // With neither an entry list nor an owner nothing is built and the selector goes.
    HudLayout* empty = Layouts()->OpenButtonSelector(LAYOUT_BASALT_BUTTON_SELECTOR, "Main", nullptr, 0, 0, false);
    // A layout is still returned, so callers can't take a non-null result as a sign that there is
    // something to show; here it has no root.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetRoot(), nullptr);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
}

TEST_F(LoButtonSelector, AChoiceOrAnOutsideTapAnswersAndCloses) {
    Opener(512, 600);
    ASSERT_NE(OpenList(9, 0), nullptr);
    ClearSounds();
    ASSERT_TRUE(Tap("MainBasaltButtonSelector7"));
    ASSERT_EQ(Answers().size(), 1u);
    EXPECT_EQ(Answers()[0].m_Button, 7);
    EXPECT_EQ(Sounds().size(), 2u);  // click, release
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
    ASSERT_NE(OpenList(9, 0), nullptr);
    TapAt(MthVector2{10.0f, 700.0f});
    ASSERT_EQ(Answers().size(), 2u);
    EXPECT_EQ(Answers()[1].m_Button, -2);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
}

TEST_F(LoButtonSelector, InPointerModeTheHoverFrameFollowsTheEntryUnderThePointer) {
    PointerMode(true);
    Opener(512, 600);
    ::LoBasaltButtonSelector* s = OpenList(9, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->GetHoverFrame(), nullptr);
    // The frame is built hidden and is only shown once an entry is hovered.
    EXPECT_FALSE(s->GetHoverFrame()->GetCanDraw());
    const MthVector2 at = Centre(Entry(5));
    MoveMouse(at.x, at.y);
    // The event sets the hovered index at once; the frame is moved and shown by the next update,
    // hence the frame run before it is checked.
    Send(Entry(5), GUI_EVENT_TOUCH_ENTER);
    EXPECT_EQ(s->GetHoveredIndex(), 5);
    Frames(1);
    EXPECT_TRUE(s->GetHoverFrame()->GetCanDraw());
    MthVector2 frame, entry;
    s->GetHoverFrame()->GetPosition(&frame);
    Entry(5)->GetPosition(&entry);
    EXPECT_FLOAT_EQ(frame.x, entry.x);
    // The hover frame sits 2 lower than its entry. Entry 5 is in row 1, column 1, at (41.5, -39),
    // so the frame belongs at (41.5, -41).
    EXPECT_FLOAT_EQ(frame.y, entry.y - 2.0f);
    // No leave event is sent by hand: taking the pointer off the entry must be enough to hide the
    // frame.
    MoveMouse(5.0f, 5.0f);
    Frames(1);
    EXPECT_FALSE(s->GetHoverFrame()->GetCanDraw());
    // In touch mode there is none.
    s->CloseNow();
    Frames(1);
    PointerMode(false);
    EXPECT_EQ(OpenList(9, 0)->GetHoverFrame(), nullptr);
}

TEST_F(LoButtonSelector, ADragReleaseOutsideThePanelAnswersNone) {
    Opener(512, 600);
    ::LoBasaltButtonSelector* s = OpenList(9, 0);
    ASSERT_NE(s, nullptr);
    s->SetDragSelect(true);
    Send(Entry(3), GUI_EVENT_TOUCH_ENTER);
    s->OnTouchEnded(0, MthVector2{5.0f, 5.0f});
    ASSERT_EQ(Answers().size(), 1u);
    // Entry 3 was hovered last, yet the place of the release decides, and the hover is forgotten
    // along with it.
    EXPECT_EQ(Answers()[0].m_Button, -2);
    EXPECT_EQ(s->GetHoveredIndex(), -1);
    // Ends the drag through the layout manager, without a pointer to the selector; the closing
    // already under way still runs to its end.
    Layouts()->EndButtonSelectorDrag();
    EXPECT_FALSE(s->IsDragSelect());
    Frames(3);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
}

TEST_F(LoButtonSelector, ClampedInsideTheScreenAtEachEdge) {
    for (const MthVector2 at : {MthVector2{4, 400}, MthVector2{1020, 400}, MthVector2{512, 764}, MthVector2{512, 4}}) {
        GUIObject* opener = Opener(at.x, at.y);
        ::LoBasaltButtonSelector* s = OpenOwner(0, 0);
        ASSERT_NE(s, nullptr);
        for (int side = 1; side <= 4; ++side) {
            // One selector is attached again for all four sides, so each placement has to be
            // worked out afresh and not build on the previous one.
            s->AttachTo(opener, side, 4.0f);
            ExpectOnScreen(s->GetPanel(), ("side " + std::to_string(side)).c_str());
        }
        s->CloseNow();
        Layouts()->CloseLayoutsOfType(OPENER_TYPE);
        Frames(2);
    }
}

}  // namespace lo_selector_tests
