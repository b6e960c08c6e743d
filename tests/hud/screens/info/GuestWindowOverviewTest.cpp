// The guest window's overview: the pick-up and drop with a finger and with a pointer, the
// guest put back whenever the window or its page goes, locate and the thought marquee.
#include "game/peeps/peep_thought.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIMiniView.h"
#include "tests/hud/screens/info/GuestWindowHarness.h"

namespace {

class GuestWindowOverview : public GuestWindowHarness {
protected:
    GUIButtonIcon* PickUpButton() const { return static_cast<GUIButtonIcon*>(ViewSlot(PersonView::SLOT_PICK_UP)); }
    // Where the held guest would land (x 0x8000: nowhere).
    MthVector2 Ghost() const {
        int32_t x = SPRITE_LOCATION_NULL, y = 0, z = 0;
        peep_pickup_get_ghost(&x, &y, &z);
        return MthVector2{float(x), float(y)};
    }
    static MthVector2 TileCentre(int tx, int ty) { return MthVector2{float(tx * 32 + 16), float(ty * 32 + 16)}; }
    int64_t Followed() { return m_Session->GetViewSubjectInfo(0, 0).m_UniqueId; }
    bool CollectedFlags() {
        Frames(1);
        return Layouts()->GetCollectedLayoutFlags();
    }
};

TEST_F(GuestWindowOverview, WithAFingerATapOnAPathMarksTheDropAndTheButtonDropsTheGuestThere) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(Layouts()->IsPointOverLayout(PARK_POINT));
    ASSERT_FALSE(CollectedFlags());

    PressPickUp();
    EXPECT_TRUE(Held());
    EXPECT_EQ(Guest().m_X, SPRITE_LOCATION_NULL);
    EXPECT_TRUE(window->Data().m_BeingPickedUp);
    EXPECT_FALSE(PickUpButton()->GetToggleState());
    EXPECT_TRUE(CollectedFlags());
    EXPECT_FALSE(window->GetPersonView().IsDropMarked());

    // A tap on a path marks the drop; only the button drops.
    PickPath(DROP_X, DROP_Y);
    TapAt(PARK_POINT);
    EXPECT_TRUE(window->GetPersonView().IsDropMarked());
    EXPECT_EQ(Ghost().x, TileCentre(DROP_X, DROP_Y).x);
    EXPECT_EQ(Ghost().y, TileCentre(DROP_X, DROP_Y).y);
    EXPECT_TRUE(Held());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);

    PressPickUp();
    EXPECT_FALSE(Held());
    EXPECT_EQ(Guest().m_X, DROP_X * 32 + 16);
    EXPECT_EQ(Guest().m_Y, DROP_Y * 32 + 16);
    EXPECT_EQ(Guest().m_HappinessTarget, 118);
    EXPECT_TRUE(PickUpButton()->GetToggleState());
    EXPECT_FALSE(CollectedFlags());
    EXPECT_EQ(WarningText(), "");

    // On water there is no ground to stand on: the drop is refused and the guest stays held.
    PressPickUp();
    ASSERT_TRUE(Held());
    PickWater(WATER_X, WATER_Y);
    TapAt(PARK_POINT);
    EXPECT_TRUE(window->GetPersonView().IsDropMarked());
    EXPECT_EQ(Ghost().x, float(SPRITE_LOCATION_NULL));
    PressPickUp();
    EXPECT_TRUE(Held());
    EXPECT_EQ(Guest().m_X, SPRITE_LOCATION_NULL);
    EXPECT_FALSE(WarningText().empty());
    EXPECT_EQ(WarningText(), std::string(m_Session->DropPickedGuest().m_Message));
    EXPECT_TRUE(CollectedFlags());
}

TEST_F(GuestWindowOverview, WithAPointerTheGhostFollowsItTheNextTapDropsAndATapWithNoMarkPutsTheGuestBack) {
    PlayPark();
    PointerMode(true);
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(Layouts()->IsPointOverLayout(PARK_POINT));
    ASSERT_TRUE(Click("InfoMovePerson"));
    Frames(1);
    ASSERT_TRUE(Held());
    EXPECT_FALSE(window->GetPersonView().IsDropMarked());

    // Over the park the ghost goes where the pointer is.
    for (const auto& [tx, ty] : {std::pair{DROP_X, DROP_Y}, std::pair{WALK_X, WALK_Y - 1}}) {
        PickPath(tx, ty);
        MoveMouse(PARK_POINT.x, PARK_POINT.y);
        Frames(1);
        EXPECT_EQ(Ghost().x, TileCentre(tx, ty).x) << tx;
        EXPECT_EQ(Ghost().y, TileCentre(tx, ty).y) << ty;
        EXPECT_TRUE(window->GetPersonView().IsDropMarked());
    }
    // The next tap on the park drops the guest there.
    TapAt(PARK_POINT);
    EXPECT_FALSE(Held());
    EXPECT_EQ(Guest().m_X, WALK_X * 32 + 16);
    EXPECT_EQ(Guest().m_Y, (WALK_Y - 1) * 32 + 16);

    // Lifted again and clicked at once, before the pointer reached the park: no drop was
    // marked, so the guest goes back where it was lifted.
    const int16_t x = Guest().m_X, y = Guest().m_Y;
    ASSERT_TRUE(Click("InfoMovePerson"));
    Frames(1);
    ASSERT_TRUE(Held());
    PickPath(DROP_X, DROP_Y);
    MoveMouse(PARK_POINT.x, PARK_POINT.y);
    const int touch = Engine()->TouchAddPosition(&PARK_POINT, -1);
    Engine()->TouchRemovePosition(touch);
    Frames(1);
    EXPECT_FALSE(Held());
    EXPECT_EQ(Guest().m_X, x);
    EXPECT_EQ(Guest().m_Y, y);
    EXPECT_NE(Guest().m_State, PEEP_STATE_PICKED_UP);
}

TEST_F(GuestWindowOverview, AHeldGuestIsPutBackWhenThePageOrTheWindowGoes) {
    enum Way { TAB, CLOSE_BUTTON, PAD_CLOSE, LAYOUTS, PARK_LEFT };
    const std::pair<const char*, Way> cases[] = {
        {"another tab", TAB},           {"the close button", CLOSE_BUTTON},
        {"the pad's close", PAD_CLOSE}, {"closed by the layouts", LAYOUTS},
        {"the park left", PARK_LEFT},
    };
    for (const auto& [name, way] : cases) {
        SCOPED_TRACE(name);
        PlayPark();
        ASSERT_NE(Open(), nullptr);
        const int16_t x = Guest().m_X, y = Guest().m_Y, z = Guest().m_Z;
        PressPickUp();
        ASSERT_TRUE(Held());
        switch (way) {
        case TAB: PressSlot(LoInfoVisitor::TAB_SLOT + VISITOR_TAB_STATISTICS); break;
        case CLOSE_BUTTON: PressSlot(5); break;
        case PAD_CLOSE: Window()->OnNotify(HUD_EVENT_CLOSE, "", ""); break;
        case LAYOUTS:
            Layouts()->CloseLayoutsOfTypeWithAnim(LAYOUT_INFO_VISITOR, "AlphaOutAnim");
            Wait(1.0f);
            break;
        case PARK_LEFT:
            Hud()->GetHudGame()->QuitToFrontend();
            Frames(2);
            break;
        }
        EXPECT_FALSE(Held());
        EXPECT_EQ(Guest().m_X, x);
        EXPECT_EQ(Guest().m_Y, y);
        EXPECT_EQ(Guest().m_Z, z);
        EXPECT_NE(Guest().m_State, PEEP_STATE_PICKED_UP);
        if (Window() != nullptr) {
            Window()->CloseNow();
            Frames(1);
        }
    }
}

TEST_F(GuestWindowOverview, AGuestLeftHangingOffTheMapIsHeldAgainWhenItsWindowOpens) {
    PlayPark();
    peep_pickup_begin(Guest().m_Index);
    ASSERT_TRUE(Held());
    // Its holder forgot it: off the map, lifted, held by nobody.
    peep_pickup_reset();
    ASSERT_EQ(Guest().m_State, PEEP_STATE_PICKED_UP);
    ASSERT_FALSE(Held());
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Held());
    EXPECT_TRUE(window->Data().m_BeingPickedUp);
    EXPECT_TRUE(CollectedFlags());
}

TEST_F(GuestWindowOverview, LocateFollowsTheGuestAndAgainStopsUnlessSomethingElseWasPressedBetween) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    PressLocate();
    EXPECT_EQ(Followed(), int64_t(GuestId()));
    EXPECT_EQ(Hud()->GetFocusKind(), 1);
    EXPECT_TRUE(window->GetPersonView().IsLocateToggled());
    PressLocate();
    EXPECT_NE(Followed(), int64_t(GuestId()));
    EXPECT_FALSE(window->GetPersonView().IsLocateToggled());

    // A second guest's window for the case of another window's Locate.
    const Peep& other = OtherGuest(DROP_X, DROP_Y);
    const Locator second = m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, other.m_Index).m_Locator;

    enum Between { TRACKING, SOUND_LINK, OTHER_LOCATE };
    const std::pair<const char*, Between> cases[] = {
        {"tracking", TRACKING},
        {"the sound link", SOUND_LINK},
        {"another window's Locate", OTHER_LOCATE},
    };
    for (const auto& [name, between] : cases) {
        SCOPED_TRACE(name);
        PressLocate();
        ASSERT_EQ(Followed(), int64_t(GuestId()));
        if (between == TRACKING) {
            PressSlot(LoInfoVisitor::OVERVIEW_TRACKING);
        } else if (between == SOUND_LINK) {
            Press(ViewSlot(PersonView::SLOT_LINK_AREA));
        } else {
            HudLayout* opened = Hud()->GetHudGame()->OpenGuestInfoForObject(second);
            ASSERT_NE(opened, nullptr);
            Frames(1);
            Press(static_cast<::LoInfoVisitor*>(opened)->GetWidget(int(LoInfoVisitor::OVERVIEW_PERSON_VIEW) +
                                                                   PersonView::SLOT_LOCATE));
            opened->CloseNow();
            Frames(1);
        }
        EXPECT_FALSE(window->GetPersonView().IsLocateToggled());
        // The next press starts following again.
        PressLocate();
        EXPECT_EQ(Followed(), int64_t(GuestId()));
        EXPECT_TRUE(window->GetPersonView().IsLocateToggled());
        PressLocate();
        EXPECT_NE(Followed(), int64_t(GuestId()));
    }
}

TEST_F(GuestWindowOverview, TheMiniViewFollowsTheGuestAndATapOnItIsATapOnTheParkUnlessAGuestIsHeld) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    auto* view = GUIMiniView::FromObject(window->GetMiniView());
    ASSERT_NE(view, nullptr);
    const int index = view->GetDrawViewIndex();
    ASSERT_NE(index, -1);
    // The game knows the view that shows the guest, and the view draws around it.
    EXPECT_EQ(window->Data().m_Argument, index);
    EXPECT_TRUE(view->GetDrawEnabled());
    EXPECT_TRUE(window->MiniViewHitTest(Centre(view)));
    EXPECT_FALSE(window->MiniViewHitTest(Centre(ViewSlot(PersonView::SLOT_PICK_UP))));
    EXPECT_FALSE(window->MiniViewHitTest(Centre(Slot(LoInfoVisitor::OVERVIEW_TRACKING))));

    // A tap on the view opens the window of what it shows there.
    Peep& other = OtherGuest(DROP_X, DROP_Y);
    PickPerson(other);
    Press(view);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 2);
    HudLayout* second = Layouts()->FindLayoutByCategoryAndSubject(
        HUD_CATEGORY_INFO, m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, other.m_Index).m_Locator.m_Id);
    ASSERT_NE(second, nullptr);
    second->CloseNow();
    Frames(1);

    // Held, the guest is off the map: the view stops drawing and its taps go nowhere.
    PressPickUp();
    ASSERT_TRUE(Held());
    Frames(1);
    EXPECT_FALSE(view->GetDrawEnabled());
    PickPerson(other);
    Press(view);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
    EXPECT_TRUE(Held());
}

TEST_F(GuestWindowOverview, OnlyTheTopLinkedWindowKeepsTheSoundLink) {
    PlayPark();
    ::LoInfoVisitor* first = Open();
    ASSERT_NE(first, nullptr);
    GUIObject* firstIcon = ViewSlot(PersonView::SLOT_LINK_ICON);
    ASSERT_NE(firstIcon, nullptr);
    EXPECT_FALSE(firstIcon->GetCanDraw());
    // The status line is a link target too.
    PressSlot(LoInfoVisitor::OVERVIEW_STATUS);
    Frames(2);
    EXPECT_TRUE(first->HasMiniView());
    EXPECT_TRUE(firstIcon->GetCanDraw());
    EXPECT_EQ(Layouts()->GetTopMiniViewId(), first->GetPersonView().GetDrawViewIndex());

    // A second guest's window above it links its own view: the first one's link goes out.
    const Peep& other = OtherGuest(DROP_X, DROP_Y);
    auto* second = static_cast<::LoInfoVisitor*>(Hud()->GetHudGame()->OpenGuestInfoForObject(
        m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, other.m_Index).m_Locator));
    ASSERT_NE(second, nullptr);
    Frames(1);
    Press(second->GetWidget(int(LoInfoVisitor::OVERVIEW_PERSON_VIEW) + PersonView::SLOT_LINK_AREA));
    Frames(2);
    EXPECT_TRUE(second->HasMiniView());
    EXPECT_FALSE(first->HasMiniView());
    EXPECT_FALSE(firstIcon->GetCanDraw());
    EXPECT_EQ(Layouts()->GetTopMiniViewId(), second->GetPersonView().GetDrawViewIndex());
}

TEST_F(GuestWindowOverview, ViewsLetGoByTheGameAreTakenAgainAtTheNextFrame) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    auto* view = GUIMiniView::FromObject(window->GetMiniView());
    ASSERT_NE(view, nullptr);
    window->ReleaseMiniView();
    EXPECT_EQ(view->GetDrawViewIndex(), -1);
    EXPECT_EQ(window->Data().m_Argument, -1);
    Frames(1);
    EXPECT_NE(view->GetDrawViewIndex(), -1);
    EXPECT_EQ(window->Data().m_Argument, view->GetDrawViewIndex());
}

TEST_F(GuestWindowOverview, ANewThoughtScrollsInFromTheRightAt48UnitsASecondAndStandsWhilePaused) {
    PlayPark();
    ::LoInfoVisitor* window = Open();
    ASSERT_NE(window, nullptr);
    // Whatever the guest thought before has gone by.
    for (int i = 0; i < 1200 && window->IsMarqueeActive(); ++i)
        window->Update(0.1f);
    ASSERT_FALSE(window->IsMarqueeActive());

    // The game's thought ageing shows the new thought (paused, nothing else moves).
    peep_insert_thought(Guest(), PEEP_THOUGHT_RANDOM, 0xFF);
    peep_thoughts_age(Guest());
    Frames(1);
    ASSERT_TRUE(window->IsMarqueeActive());
    const float start = window->GetMarqueeX();
    EXPECT_FLOAT_EQ(start, 176.0f);
    GUIText* line = GUIText::FromObject(Slot(LoInfoVisitor::OVERVIEW_THOUGHT));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->GetCanDraw());
    EXPECT_EQ(line->GetText(), std::string(window->Data().m_Thoughts[0]));
    EXPECT_FALSE(line->GetText().empty());
    const float width = window->GetMarqueeTextWidth();
    EXPECT_GT(width, 0.0f);

    // Paused: it stands.
    Frames(60);
    EXPECT_FLOAT_EQ(window->GetMarqueeX(), start);

    // Running: 48 units in a second, then on until it is past the strip's left edge.
    m_Session->SetPaused(false);
    Frames(60);
    EXPECT_NEAR(window->GetMarqueeX(), start - 48.0f, 0.01f);
    float last = window->GetMarqueeX();
    int frames = 0;
    while (window->IsMarqueeActive() && frames < 6000) {
        last = window->GetMarqueeX();
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(window->IsMarqueeActive());
    EXPECT_GE(last, -width);
    EXPECT_LT(last - 48.0f / 60.0f, -width);
    EXPECT_FALSE(line->GetCanDraw());
}

}  // namespace
