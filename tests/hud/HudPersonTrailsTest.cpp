// The person-trail overlay over a played park: a fresh trail draws only the head ring, events at
// one place stack, taps open and close bubbles, navigation and its bounds, a new event while the
// head is selected, zero-length beams, a ring that has wrapped, a person who leaves the pool and
// a release followed by another trail.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/sprite.h"
#include "game/paint/game_view_list.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/guest_trail.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUITrailView.h"
#include "gui/GUIView.h"
#include "gui/GameObject.h"
#include "hud/Hud3DView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudPersonTrails.h"
#include "tests/support/HudHarness.h"

namespace {

constexpr int TX = 40, TY = 40;  // the person's tile; the view is centred there

class HudPersonTrails : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        ASSERT_TRUE(BuildTestPark());
        StubRootless({LAYOUT_MAIN01, LAYOUT_MAIN02, LAYOUT_MAIN03_INVISIBLE});  // the bars claim no point of the park
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        MainViewOverScreen();
        g_GameInterface->GetViewList()->SetViewCentre(0, TX * 32 + 16, TY * 32 + 16, 0, GAME_VIEW_MOVE_JUMP, 1);
        const_cast<GameStatusRecord&>(m_Session->GetStatus()).m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 1);
        m_Session->SetPaused(true);  // nobody walks: the trail is the test's alone
        Frames(1);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
        ASSERT_NE(Hud()->GetHudGame()->GetParkView(), nullptr);
        m_Trails = Hud()->GetHudGame()->GetParkView()->GetPersonTrails();
        ASSERT_NE(m_Trails, nullptr);
        m_Guest = guest_create(TX * 32 + 16, TY * 32 + 16, 0);
        ASSERT_NE(m_Guest, nullptr);
        guest_trail_write_event(*m_Guest, 0, 0, TX, TY, 0);  // any write starts a sound record
        guest_trail_record(m_Guest->m_Index) = Fresh();
    }

    // Slot 0 the start, slot 1 the person, the rest empty.
    GuestTrail Fresh() const {
        GuestTrail t = guest_trail_record(m_Guest->m_Index);
        for (GuestTrailEvent& e : t.m_Events)
            e = {TRAIL_EVENT_EMPTY, 0xFF, 0xFF, 0xFF, 0xFF};
        t.m_Events[0] = {TRAIL_EVENT_START, 0xFF, TX, TY, 0};
        t.m_Events[1] = {TRAIL_EVENT_CURRENT, 0, TX, TY, 0};
        t.m_Oldest = 0;
        t.m_Current = 1;
        ++t.m_Changes;
        return t;
    }
    // A ride event (no ride) on the tile.
    void Event(int tx, int ty, int height = 0) {
        guest_trail_write_event(*m_Guest, TRAIL_EVENT_RIDE, 255, tx, ty, height);
    }
    void Show() { m_Trails->ShowTrail(m_Guest->m_Index); }

    const TrailMarker& Marker(int slot) const { return m_Trails->GetMarker(slot); }
    static bool Drawn(GUIObject* widget) { return widget != nullptr && widget->GetCanDraw(); }
    void TapMarker(int slot) {
        ASSERT_TRUE(Drawn(Marker(slot).m_Button)) << slot;
        const MthVector2 at = Centre(Marker(slot).m_Button);
        const int touch = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        Engine()->TouchRemovePosition(touch);
        Frames(1);
    }
    int DrawnMarkers() const {
        int n = 0;
        for (int i = 0; i < ::HudPersonTrails::MARKER_COUNT; ++i)
            n += Drawn(Marker(i).m_Button);
        return n;
    }
    static float Alpha(GameObjectBeam* beam) { return beam != nullptr ? beam->GetAlpha() : -1.0f; }
    float Scale() const { return Engine()->GetUIScale(); }

    ::HudPersonTrails* m_Trails = nullptr;
    SpriteRecord* m_Guest = nullptr;
};

TEST_F(HudPersonTrails, AFreshTrailDrawsOnlyTheHeadRing) {
    Show();
    Frames(1);
    ASSERT_TRUE(m_Trails->IsActive());
    EXPECT_EQ(m_Trails->GetEventCount(), 1);
    EXPECT_EQ(m_Trails->GetHeadIndex(), 1);
    EXPECT_EQ(DrawnMarkers(), 0);
    int zoom = -1, step = -1;
    m_Session->GetViewZoom(0, &zoom, &step);
    ASSERT_FALSE(zoom == 0 && step >= 1 && step <= 3);  // not magnified: k is 0.58
    GUIView* ring = m_Trails->GetHeadRing();
    ASSERT_TRUE(Drawn(ring));
    EXPECT_NEAR(ring->GetWidth(), 51.0f * 0.58f, 1e-3f);
    EXPECT_EQ(Alpha(m_Trails->GetHeadBeam()), 0.0f);
    // The ring sits on the person.
    const GuestTrailDisplay& record = m_Session->RefreshGuestTrail();
    int32_t sx = 0, sy = 0;
    m_Session->WorldToViewPoint(0, record.m_X, record.m_Y, record.m_Z, &sx, &sy);
    MthVector2 p{0, 0};
    ring->GetPosition(&p);
    EXPECT_FLOAT_EQ(p.x, float(sx));
    EXPECT_FLOAT_EQ(p.y, -float(sy));
    EXPECT_FALSE(m_Trails->HasPrevious());
    EXPECT_FALSE(m_Trails->HasNext());
}

TEST_F(HudPersonTrails, EventsAtOnePlaceStackAndTheirBeamIsTransparent) {
    Event(TX + 2, TY);
    Event(TX + 2, TY);
    Show();
    Frames(1);
    ASSERT_EQ(m_Trails->GetEventCount(), 3);
    EXPECT_EQ(DrawnMarkers(), 2);
    const TrailMarker& a = Marker(1);
    const TrailMarker& b = Marker(2);
    EXPECT_EQ(a.m_Stack, 0);
    EXPECT_EQ(b.m_Stack, 1);
    EXPECT_FLOAT_EQ(a.m_ScreenX, b.m_ScreenX);
    EXPECT_FLOAT_EQ(a.m_RaisedY - b.m_RaisedY, 18.0f * Scale());
    MthVector2 pa{0, 0}, pb{0, 0};
    a.m_Button->GetPosition(&pa);
    b.m_Button->GetPosition(&pb);
    EXPECT_FLOAT_EQ(pb.y - pa.y, 18.0f * Scale());
    // One ground point: the beam between them has no length and does not show.
    EXPECT_EQ(b.m_BeamShown, 0);
    EXPECT_EQ(Alpha(b.m_Beam), 0.0f);
    // The head beam runs from the last marker to the person, stopping short of the ring.
    EXPECT_EQ(Alpha(m_Trails->GetHeadBeam()), 1.0f);
    EXPECT_NEAR(m_Trails->GetHeadRing()->GetWidth(), 49.0f * 0.58f, 1e-3f);
}

// Each event's icon kind picks the icon, its size and the back's tint; items and sickness are
// drawn by the trail view over a clear icon.
TEST_F(HudPersonTrails, IconKindsPickRegionSizeTintAndTheTrailView) {
    struct Case {
        int type;
        int region;
        float width, height;  // 0: the trail view draws, the icon keeps its size
        float back[3];
    };
    const Case cases[] = {
        {TRAIL_EVENT_RIDE, 47, 30.0f, 25.0f, {0.75f, 0.7f, 0.65f}},
        {TRAIL_EVENT_FACILITY, 263, 20.0f, 20.0f, {0.75f, 0.7f, 0.65f}},
        {TRAIL_EVENT_ENTER_PARK, 38, 24.0f, 24.0f, {0.75f, 0.7f, 0.65f}},
        {TRAIL_EVENT_ITEM_FIRST + 3, 22, 0.0f, 0.0f, {0.75f, 0.7f, 0.65f}},
        {TRAIL_EVENT_VOMIT, 264, 0.0f, 0.0f, {0.75f, 0.7f, 0.65f}},
        {TRAIL_EVENT_GONE_RIDE, 261, 20.0f, 20.0f, {1.0f, 1.0f, 0.0f}},
    };
    int tx = TX - 6;
    for (const Case& c : cases) {
        guest_trail_write_event(*m_Guest, c.type, 255, tx, TY, 0);
        tx += 2;
    }
    Show();
    Frames(1);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const TrailMarker& marker = Marker(i + 1);
        ASSERT_NE(marker.m_Button, nullptr) << c.type;
        const GUIButtonIcon::StateRecord* normal = marker.m_Button->GetRecord(GUI_BUTTON_STATE_NORMAL);
        const GUIButtonIcon::StateRecord* down = marker.m_Button->GetRecord(GUI_BUTTON_STATE_DOWN);
        ASSERT_TRUE(normal != nullptr && down != nullptr) << c.type;
        EXPECT_EQ(normal->m_Region, c.region) << c.type;
        EXPECT_EQ(down->m_Region, c.region) << c.type;
        EXPECT_EQ(normal->m_BackRegion, 3) << c.type;
        EXPECT_EQ(down->m_BackRegion, 4) << c.type;
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(normal->m_BackColor[k], c.back[k]) << c.type;
        const bool viewDraws = c.width == 0.0f;
        EXPECT_EQ(normal->m_Color[3], viewDraws ? 0.0f : 1.0f) << c.type;
        EXPECT_EQ(Drawn(marker.m_TrailView), viewDraws) << c.type;
        EXPECT_EQ(marker.m_TrailView->IsDrawEnabled(), viewDraws) << c.type;
        if (!viewDraws) {
            EXPECT_FLOAT_EQ(marker.m_Button->GetIcon()->GetWidth(), c.width) << c.type;
            EXPECT_FLOAT_EQ(marker.m_Button->GetIcon()->GetHeight(), c.height) << c.type;
        }
    }
}

TEST_F(HudPersonTrails, TappingAMarkerOpensClosesAndSwitchesBubbles) {
    Event(TX + 3, TY);
    Event(TX, TY + 3);
    Show();
    Frames(1);
    TapMarker(1);
    EXPECT_EQ(m_Trails->GetOpenIndex(), 1);
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 1);
    ASSERT_TRUE(Drawn(Marker(1).m_Bubble));
    EXPECT_EQ(Marker(1).m_Text->GetText(), m_Session->GetTrailEventText(m_Guest->m_Index, TRAIL_EVENT_RIDE, 255));
    EXPECT_EQ(Engine()->GetGUIObjectLayer(Marker(1).m_Button), 1);
    // The open marker's beams are highlighted: its own has no predecessor, the next one's does.
    EXPECT_EQ(Engine()->GetObjectLayer(Marker(2).m_Beam), 2);
    // No guest window: the tap belonged to the marker.
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 0);

    TapMarker(1);
    EXPECT_EQ(m_Trails->GetOpenIndex(), -1);
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 1);
    EXPECT_FALSE(Drawn(Marker(1).m_Bubble));
    EXPECT_EQ(Engine()->GetGUIObjectLayer(Marker(1).m_Button), 0);
    EXPECT_EQ(Engine()->GetObjectLayer(Marker(2).m_Beam), 1);

    TapMarker(1);
    TapMarker(2);
    EXPECT_EQ(m_Trails->GetOpenIndex(), 2);
    EXPECT_FALSE(Drawn(Marker(1).m_Bubble));
    EXPECT_EQ(Marker(1).m_BubbleShown, 0);
    EXPECT_TRUE(Drawn(Marker(2).m_Bubble));
    EXPECT_EQ(Engine()->GetGUIObjectLayer(Marker(1).m_Button), 0);
    EXPECT_EQ(Engine()->GetGUIObjectLayer(Marker(2).m_Button), 1);

    // Hit tests answer for drawn buttons only.
    EXPECT_TRUE(m_Trails->HitTest(Centre(Marker(2).m_Button)));
    EXPECT_FALSE(m_Trails->HitTest(MthVector2{2.0f, 2.0f}));
}

TEST_F(HudPersonTrails, ANewEventWithTheHeadSelectedSelectsTheNewHead) {
    Show();
    Frames(1);
    // The first event of all selects the head.
    Event(TX + 1, TY);
    Frames(1);
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 2);
    m_Trails->SelectLast();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 2);
    Event(TX + 2, TY);
    Frames(1);
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 3);
    EXPECT_EQ(m_Trails->GetOpenIndex(), 3);
    // A marker selected: the selection stays.
    m_Trails->SelectMarker(1);
    Event(TX + 3, TY);
    Frames(1);
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 1);
    EXPECT_EQ(m_Trails->GetHeadIndex(), 4);
}

TEST_F(HudPersonTrails, NavigationStopsAtTheFirstAndFollowsThePersonPastTheLast) {
    Event(TX + 3, TY);
    Event(TX, TY + 3);
    Event(TX - 3, TY);
    Show();
    Frames(1);
    GameViewList* views = g_GameInterface->GetViewList();
    constexpr int64_t PERSON_ID = 777;
    Hud()->SetFocusTarget(1, m_Guest->m_Index, PERSON_ID);

    m_Trails->SelectLast();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 4);
    EXPECT_EQ(views->GetFollowTarget(0), PERSON_ID);
    EXPECT_TRUE(m_Trails->HasPrevious());
    EXPECT_FALSE(m_Trails->HasNext());
    m_Trails->SelectPrevious();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 3);
    EXPECT_TRUE(Drawn(Marker(3).m_Bubble));
    m_Trails->SelectPrevious();
    m_Trails->SelectPrevious();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 1);
    EXPECT_FALSE(m_Trails->HasPrevious());
    // Previous from 1 stays on 1.
    m_Trails->SelectPrevious();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 1);
    EXPECT_EQ(m_Trails->GetOpenIndex(), 1);
    EXPECT_TRUE(Drawn(Marker(1).m_Bubble));
    EXPECT_FALSE(Drawn(Marker(3).m_Bubble));

    // Next moves the view off the person to the marker.
    m_Trails->SelectNext();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 2);
    EXPECT_EQ(views->GetFollowTarget(0), -1);
    EXPECT_FALSE(Drawn(Marker(1).m_Bubble));
    m_Trails->SelectNext();
    // Next from the last marker selects the head and follows the person again.
    m_Trails->SelectNext();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 4);
    EXPECT_EQ(m_Trails->GetOpenIndex(), 4);
    EXPECT_EQ(views->GetFollowTarget(0), PERSON_ID);
    EXPECT_FALSE(Drawn(Marker(3).m_Bubble));
    EXPECT_FALSE(m_Trails->HasNext());
    // The head open: the last segment (the head beam) is highlighted.
    Frames(1);
    EXPECT_EQ(Engine()->GetObjectLayer(m_Trails->GetHeadBeam()), 2);
}

TEST_F(HudPersonTrails, AWrappedRingReadsInRingOrderEverywhere) {
    // 104 events: the start cursor has moved to slot 6, the person is in slot 5 and the
    // newest event in slot 4; slot 0 follows slot 99 along the trail.
    for (int i = 0; i < 104; ++i)
        Event(TX - 5 + i % 11, TY - 5 + (i / 11) % 11);
    ASSERT_EQ(guest_trail_record(m_Guest->m_Index).m_Oldest, 6);
    Show();
    Frames(1);
    EXPECT_EQ(m_Trails->GetFirstIndex(), 6);
    EXPECT_EQ(m_Trails->GetEventCount(), 99);
    EXPECT_EQ(m_Trails->GetLastEventIndex(), 4);
    EXPECT_EQ(m_Trails->GetHeadIndex(), 5);
    EXPECT_EQ(DrawnMarkers(), 98);
    // Marker 0's beam comes from marker 99.
    const TrailMarker& zero = Marker(0);
    const TrailMarker& before = Marker(99);
    EXPECT_EQ(zero.m_BeamShown, 1);
    float start[3] = {}, end[3] = {};
    zero.m_Beam->GetStart(start);
    zero.m_Beam->GetEnd(end);
    const float H = float(SCREEN_HEIGHT);
    EXPECT_FLOAT_EQ(start[0], before.m_ScreenX);
    EXPECT_FLOAT_EQ(start[1], H - before.m_ScreenY);
    EXPECT_FLOAT_EQ(end[0], zero.m_ScreenX);
    // The trail's first marker (slot 7) has no segment from the start.
    EXPECT_EQ(Marker(7).m_BeamShown, 0);

    m_Trails->SelectLast();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 5);
    m_Trails->SelectPrevious();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 4);
    m_Trails->SelectMarker(0);
    m_Trails->SelectPrevious();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 99);
    m_Trails->SelectNext();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 0);
    // Previous stops at the trail's first marker, not at slot 1.
    m_Trails->SelectMarker(8);
    m_Trails->SelectPrevious();
    m_Trails->SelectPrevious();
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 7);
    EXPECT_FALSE(m_Trails->HasPrevious());
    // A new event with the head selected moves on to the new head across the ring.
    m_Trails->SelectLast();
    Event(TX, TY);
    Frames(1);
    EXPECT_EQ(m_Trails->GetLastEventIndex(), 5);
    EXPECT_EQ(m_Trails->GetSelectedIndex(), 6);
    EXPECT_EQ(m_Trails->GetFirstIndex(), 7);
}

TEST_F(HudPersonTrails, APersonWhoLeavesThePoolTakesTheTrailAway) {
    Event(TX + 3, TY);
    Show();
    Frames(1);
    ASSERT_EQ(DrawnMarkers(), 1);
    sprite_remove(m_Guest);
    Frames(1);
    EXPECT_FALSE(m_Trails->IsActive());
    EXPECT_EQ(DrawnMarkers(), 0);
    EXPECT_FALSE(Drawn(m_Trails->GetHeadRing()));
    // A slot without a person shows nothing.
    m_Trails->ShowTrail(m_Guest->m_Index);
    EXPECT_FALSE(m_Trails->IsActive());
    m_Trails->ShowTrail(-1);
    m_Trails->ShowTrail(70000);
    EXPECT_FALSE(m_Trails->IsActive());
}

TEST_F(HudPersonTrails, ReleasedWidgetsAreMadeAgainForTheNextTrail) {
    Event(TX + 3, TY);
    Show();
    Frames(1);
    m_Trails->Release();
    EXPECT_EQ(m_Trails->GetHeadRing(), nullptr);
    EXPECT_EQ(Marker(1).m_Button, nullptr);
    Frames(1);
    Show();
    Frames(1);
    EXPECT_TRUE(Drawn(m_Trails->GetHeadRing()));
    EXPECT_EQ(DrawnMarkers(), 1);
    m_Trails->HideTrail();
    Frames(1);
    EXPECT_EQ(DrawnMarkers(), 0);
    EXPECT_FALSE(Drawn(m_Trails->GetHeadRing()));
}

}  // namespace
