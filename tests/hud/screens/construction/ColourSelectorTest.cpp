// The colour selector opened below a colour button of a stand-in screen: its two palettes and
// the current colour's marker, where it lands near the screen's edges, and how a tap, a tap
// outside and a drag release reach the opener as the selector's ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/construction/LoColourSelector.h"
#include "tests/support/HudHarness.h"

namespace {

// Opens the selector from a stub screen's button and checks its layout, its answers and when it
// closes. Opener() registers and opens the stub and returns the anchor that Open() needs; Open()
// picks the ride or banner palette and returns the live selector. Answers come back as release
// events on the stub, which GetColourSelectorIndex turns into numbers for m_Answers: a colour, or
// -2 when none was chosen. Both helpers refresh the layouts, so positions can be read without
// running a frame.
constexpr int OPENER_TYPE = 4;  // a type no screen registers

class ColourSelector : public HudHarness {
protected:
    // Pixels per GUI unit; clip bounds are divided by it before they are compared with GUI sizes.
    float Scale() const { return Engine()->GetUIScale(); }

    // A stand-in screen with a 40 x 20 colour button centred at (x, y); the colours it hears
    // land in Answers().
    GUIObject* Opener(float x, float y) {
        StubLayoutShape shape;
        shape.m_Id = "Opener";
        shape.m_X = x;
        shape.m_Y = y;
        shape.m_Width = 40.0f;
        shape.m_Height = 20.0f;
        shape.m_HitRoot = false;
        shape.m_OnEvent = [this](StubLayout&, GUIObject* sender, int type) {
            if (type != GUI_EVENT_RELEASE || sender == nullptr)
                return;
            const int n = HudLayoutManager::GetColourSelectorIndex(sender, "Main");
            // -1 marks a sender that is not part of this selector and is dropped; -2, the answer
            // for no colour, is kept.
            if (n != -1)
                m_Answers.push_back(n);
        };
        Stub(OPENER_TYPE, shape);
        HudLayout* opener = Layouts()->OpenLayout(OPENER_TYPE, false);
        // Brings the button's bounds up to date before a selector is placed by them.
        Gui()->RefreshAllLayouts(true);
        return opener != nullptr ? opener->GetRoot() : nullptr;
    }
    ::LoColourSelector* Open(GUIObject* anchor, int colour, bool banner = false, bool drag = false) {
        if (banner)
            Layouts()->OpenBannerColourSelector(anchor, "Main", colour, drag);
        else
            Layouts()->OpenColourSelector(anchor, "Main", colour, drag);
        Gui()->RefreshAllLayouts(true);
        return Selector();
    }
    ::LoColourSelector* Selector() const {
        auto* s = static_cast<::LoColourSelector*>(FindLayout(LAYOUT_COLOUR_SELECTOR));
        // A selector already marked finished counts as closed, even if the manager still lists it.
        return s != nullptr && !s->IsFinished() ? s : nullptr;
    }
    // Null when the open palette has no entry of that number, which the palette test relies on.
    GUIObject* Entry(int n) const { return Widget(("MainColourSelector" + std::to_string(n)).c_str()); }
    // Touch down and touch up get a frame each, so that the press and the release are handled
    // separately. A failed slot assertion leaves only this helper; the calling test runs on.
    void TapAt(const MthVector2& at) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(slot, 0);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    // The panel's rectangle in GUI units.
    void PanelRect(GUIObject* panel, MthVector2* min, MthVector2* max) {
        Gui()->RefreshAllLayouts(true);
        panel->GetClipBounds(min, max);
        min->x /= Scale(), min->y /= Scale(), max->x /= Scale(), max->y /= Scale();
    }
    std::vector<int> m_Answers;
};

TEST_F(ColourSelector, EachPaletteHasItsGridAndOnlyTheCurrentColourIsMarked) {
    struct Case {
        bool m_Banner;
        int m_Current;
        int m_First, m_Last;
        float m_Width, m_Height;
        bool m_Marked;
    };
    GUIObject* opener = Opener(512, 500);
    // Ride colours run from 0 to 31 and banner colours from 1 to 13, so banner colour 0 gets no
    // marker, just like -1. The sizes fit 20-unit cells plus 4: 8 by 4 cells give 164 x 84, and 7
    // by 2 give 144 x 44 with one cell left empty.
    for (const Case& c : {Case{false, 7, 0, 31, 164, 84, true}, Case{false, -1, 0, 31, 164, 84, false},
                          Case{true, 13, 1, 13, 144, 44, true}, Case{true, 0, 1, 13, 144, 44, false}}) {
        const std::string at = std::string(c.m_Banner ? "banner " : "ride ") + std::to_string(c.m_Current);
        ::LoColourSelector* s = Open(opener, c.m_Current, c.m_Banner);
        ASSERT_NE(s, nullptr) << at;
        EXPECT_FLOAT_EQ(s->GetPanel()->GetWidth(), c.m_Width) << at;
        EXPECT_FLOAT_EQ(s->GetPanel()->GetHeight(), c.m_Height) << at;
        // Runs over the largest possible palette, so entries that should not exist are checked as
        // well.
        for (int n = 0; n < ::LoColourSelector::MAX_ENTRIES; ++n)
            EXPECT_EQ(Entry(n) != nullptr, n >= c.m_First && n <= c.m_Last) << at << " entry " << n;
        // Row by row from (12, -12) in 20-unit steps.
        MthVector2 p;
        Entry(c.m_Last)->GetPosition(&p);
        // The last entry proves the wrapping. Ride colour 31 is cell 31, which with 8 columns is
        // column 7, row 3, at (152, -72). Banner colour 13 is cell 12, which with 7 columns is
        // column 5, row 1, at (112, -32).
        const int cell = c.m_Last - c.m_First;
        EXPECT_FLOAT_EQ(p.x, 12.0f + 20.0f * float(cell % s->GetColumns())) << at;
        EXPECT_FLOAT_EQ(p.y, -12.0f - 20.0f * float(cell / s->GetColumns())) << at;
        ASSERT_EQ(s->GetMarker() != nullptr, c.m_Marked) << at;
        if (c.m_Marked) {
            MthVector2 m, e;
            s->GetMarker()->GetPosition(&m);
            Entry(c.m_Current)->GetPosition(&e);
            EXPECT_FLOAT_EQ(m.x, e.x) << at;
            EXPECT_FLOAT_EQ(m.y, e.y) << at;
            // The marker lies on top of its entry, so it must not take the touches meant for that
            // entry.
            EXPECT_FALSE(s->GetMarker()->HasFlags(GUI_FLAG_CAN_COLLIDE)) << at;
        }
        // The next case uses the same entry ids, so this selector has to be gone before they are
        // looked up again.
        s->CloseNow();
        Frames(1);
    }
}

TEST_F(ColourSelector, BelowTheButtonFlippedAboveAtTheBottomAndKeptOnScreenAtTheSides) {
    struct Case {
        MthVector2 m_At;
        bool m_Above;
    };
    // GUI y grows upwards: an opener at y 20 is at the bottom edge.
    for (const Case& c :
         {Case{{512, 400}, false}, Case{{512, 20}, true}, Case{{6, 400}, false}, Case{{1018, 400}, false}}) {
        const std::string at = std::to_string(int(c.m_At.x)) + "," + std::to_string(int(c.m_At.y));
        // At x 6 the 40-wide button spans -14 to 26, so a 164-wide panel centred on it would start
        // at -76 and has to be moved inwards.
        GUIObject* opener = Opener(c.m_At.x, c.m_At.y);
        ::LoColourSelector* s = Open(opener, 0);
        ASSERT_NE(s, nullptr) << at;
        MthVector2 min, max, omin, omax;
        PanelRect(s->GetPanel(), &min, &max);
        opener->GetClipBounds(&omin, &omax);
        const float openerMid = (omin.y + omax.y) / 2.0f / Scale();
        EXPECT_EQ(min.y > openerMid, c.m_Above) << at;
        // Together the two checks want the whole panel on one side of the button's middle; a panel
        // straddling it fails one of them in either case.
        EXPECT_EQ(max.y < openerMid, !c.m_Above) << at;
        EXPECT_GE(min.x, -0.01f) << at;
        EXPECT_GE(min.y, -0.01f) << at;
        EXPECT_LE(max.x, SCREEN_WIDTH / Scale() + 0.01f) << at;
        EXPECT_LE(max.y, SCREEN_HEIGHT / Scale() + 0.01f) << at;
        s->CloseNow();
        // The next case registers and opens the same type again at another place, so the old stub
        // must go first.
        Layouts()->CloseLayoutsOfType(OPENER_TYPE);
        Frames(2);
    }
}

TEST_F(ColourSelector, ATapAnswersItsColourAndATapOutsideAnswersNone) {
    GUIObject* opener = Opener(512, 300);
    ASSERT_NE(Open(opener, 3), nullptr);
    // Drops the sounds made so far, so that the count below covers the tap alone.
    ClearSounds();
    ASSERT_TRUE(Tap("MainColourSelector20"));
    EXPECT_EQ(m_Answers, std::vector<int>{20});
    EXPECT_EQ(Sounds().size(), 2u);  // click, release
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR), 0);
    // Anywhere else is the catcher: no colour, and closed.
    ASSERT_NE(Open(opener, 3), nullptr);
    TapAt(MthVector2{10.0f, 740.0f});
    // The list is not cleared between the two taps, so the -2 follows the earlier 20.
    EXPECT_EQ(m_Answers, (std::vector<int>{20, -2}));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR), 0);
}

TEST_F(ColourSelector, ADragReleaseOnAnEntryAnswersItAndClosesTwoFramesLater) {
    GUIObject* opener = Opener(512, 300);
    ::LoColourSelector* s = Open(opener, 3, false, true);
    ASSERT_NE(s, nullptr);
    // The enter event is sent by hand, since no real touch is moved here; it sets the hovered
    // entry.
    Layouts()->OnEvent(Entry(9), GUI_EVENT_TOUCH_ENTER);
    EXPECT_EQ(s->GetHoveredIndex(), 9);
    s->OnTouchEnded(0, Centre(Entry(9)));
    EXPECT_EQ(m_Answers, std::vector<int>{9});
    Frames(1);
    // Selector() hides finished screens, so after one frame the selector is not even marked
    // finished.
    EXPECT_NE(Selector(), nullptr);
    Frames(1);
    EXPECT_EQ(Selector(), nullptr);
    // A release off the palette answers none, even with an entry hovered before.
    s = Open(opener, 3, false, true);
    ASSERT_NE(s, nullptr);
    Layouts()->OnEvent(Entry(4), GUI_EVENT_TOUCH_ENTER);
    s->OnTouchEnded(0, MthVector2{10.0f, 740.0f});
    EXPECT_EQ(m_Answers, (std::vector<int>{9, -2}));
    // The release also clears the hover that entry 4 had set.
    EXPECT_EQ(s->GetHoveredIndex(), -1);
}

TEST_F(ColourSelector, EndingTheDragLeavesItOpenForATap) {
    GUIObject* opener = Opener(512, 300);
    ::LoColourSelector* s = Open(opener, 3, false, true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsDragSelect());
    Layouts()->EndColourSelectorDrag();
    EXPECT_FALSE(s->IsDragSelect());
    // Longer than the two frames a drag answer takes to close the selector, so a close set off by
    // ending the drag would show.
    Frames(3);
    ASSERT_EQ(Selector(), s);
    ASSERT_TRUE(Tap("MainColourSelector5"));
    EXPECT_EQ(m_Answers, std::vector<int>{5});
}

TEST_F(ColourSelector, AForgedEntryOutsideTheBannerPaletteIsNotOneOfItsEntries) {
    GUIObject* opener = Opener(512, 300);
    ::LoColourSelector* s = Open(opener, 2, true);
    ASSERT_NE(s, nullptr);
    // The name decodes (the opener must check the palette it offered), but the selector has no
    // such entry: it neither answers, clicks nor closes.
    GUIObject* forged = Gui()->SpawnObject(GUITYPE_BUTTON, 0);
    ASSERT_NE(forged, nullptr);
    forged->SetId("MainColourSelector20");
    // 20 is a valid ride colour but lies outside the banner's 1 to 13; decoding reads the name and
    // knows nothing of the open palette.
    EXPECT_EQ(HudLayoutManager::GetColourSelectorIndex(forged, "Main"), 20);
    ClearSounds();
    // The events go straight to the selector, so its own check of the sender is what is tested.
    s->OnEvent(forged, GUI_EVENT_PRESS);
    s->OnEvent(forged, GUI_EVENT_RELEASE);
    EXPECT_TRUE(Sounds().empty());
    Frames(1);
    EXPECT_EQ(Selector(), s);
    // The test spawned this button itself and no screen holds it, so the test destroys it.
    Gui()->DestroyObject(forged);
}

TEST_F(ColourSelector, InPointerModeTheHighlightFollowsTheEntryUnderThePointer) {
    // Must come before opening: a selector opened in pointer mode has a highlight, one opened with
    // the mode off has none, as the end of the test shows.
    PointerMode(true);
    GUIObject* opener = Opener(512, 300);
    ::LoColourSelector* s = Open(opener, 3);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->GetHighlight(), nullptr);
    // The highlight exists from the start but stays hidden until the pointer is on an entry.
    EXPECT_FALSE(s->GetHighlight()->GetCanDraw());
    const MthVector2 at = Centre(Entry(12));
    MoveMouse(at.x, at.y);
    Layouts()->OnEvent(Entry(12), GUI_EVENT_TOUCH_ENTER);
    Frames(1);
    EXPECT_TRUE(s->GetHighlight()->GetCanDraw());
    MthVector2 h, e;
    s->GetHighlight()->GetPosition(&h);
    Entry(12)->GetPosition(&e);
    EXPECT_FLOAT_EQ(h.x, e.x);
    EXPECT_FLOAT_EQ(h.y, e.y);
    // No leave event is sent; moving the pointer off the palette and running a frame is enough to
    // hide the highlight.
    MoveMouse(5.0f, 5.0f);
    Frames(1);
    EXPECT_FALSE(s->GetHighlight()->GetCanDraw());
    s->CloseNow();
    Frames(1);
    PointerMode(false);
    ASSERT_NE(Open(opener, 3), nullptr);
    EXPECT_EQ(Selector()->GetHighlight(), nullptr);
}

}  // namespace
