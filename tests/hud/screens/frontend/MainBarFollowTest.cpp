// The main bar's follow panel through the HUD harness: shown while view 0 follows something
// and no message window is open, a tap opening the followed person's window (or highlighting
// it), the guest trail it starts and every way that trail ends.
#include <gtest/gtest.h>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator_registry.h"
#include "game/core/sprite.h"
#include "game/paint/game_view_list.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "hud/Hud3DView.h"
#include "hud/HudGame.h"
#include "hud/HudPersonTrails.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"

namespace {

constexpr int TX = 40, TY = 40;  // the guest's tile

class MainBarFollow : public MainBarHarness {
protected:
    void SetUp() override {
        MainBarHarness::SetUp();
        Stub(LAYOUT_MESSAGE);
        PlayPark();
        m_Session->SetPaused(true);  // nobody walks: the guest and its trail are the test's alone
        m_Guest = guest_create(TX * 32 + 16, TY * 32 + 16, 0);
        ASSERT_NE(m_Guest, nullptr);
        m_Sprite = sprite_index_of(m_Guest);
        Locator person{};
        person.m_Id = LOCATOR_KIND_PERSON + 256u * m_Sprite;
        m_Id = m_Session->GetLocatorUniqueId(person);
        ASSERT_NE(m_Id, LOCATOR_UNIQUE_NONE);
    }
    // View 0 follows the guest, the camera focus a guest as the guest window's locate sets it.
    void FollowGuest() {
        m_Session->SetViewFollowTarget(0, m_Id, 0);
        Hud()->SetFocusTarget(1, m_Sprite, m_Id);
        Frames(1);
    }
    void FollowNothing() {
        m_Session->SetViewFollowTarget(0, LOCATOR_UNIQUE_NONE, 0);
        m_Session->ClearViewAlternateTarget(0, LOCATOR_UNIQUE_NONE);
        Frames(1);
    }
    GUIButtonFrame* Panel() const { return Bar()->GetFollowPanel(); }
    bool PanelShown() const { return Panel()->GetCanDraw() && Bar()->HitTestExtra(Centre(Panel())); }
    static bool Drawn(const GUIObject* widget) { return widget != nullptr && widget->GetCanDraw(); }
    GUIButtonIcon* Toggle() const { return GUIButtonIcon::FromObject(Widget("GuestInfoActivities")); }
    ::HudPersonTrails* Trails() const { return g_Hud3DView->GetPersonTrails(); }
    bool TrailOfGuest() const { return Trails()->IsActive() && Trails()->GetPerson() == m_Sprite; }
    int64_t Followed() const { return g_GameInterface->GetViewList()->GetFollowTarget(0); }

    SpriteRecord* m_Guest = nullptr;
    uint16_t m_Sprite = 0;
    int64_t m_Id = LOCATOR_UNIQUE_NONE;
};

TEST_F(MainBarFollow, NothingFollowedHidesThePanelAndRemovesOnlyThisBarsTrail) {
    ASSERT_NE(Panel(), nullptr);
    Frames(1);
    EXPECT_FALSE(PanelShown());
    FollowGuest();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Bar()->GetFollowText()->GetText(), m_Session->GetViewSubjectInfo(0, 1).m_Name);
    EXPECT_FALSE(Bar()->GetFollowText()->GetText().empty());
    ASSERT_TRUE(Drawn(Toggle()));
    EXPECT_TRUE(Toggle()->GetToggleState());
    EXPECT_FALSE(Drawn(Widget("GuestInfoActivitiesPrev")));

    // The toggle starts the trail; the view keeps the guest as its subject.
    ASSERT_TRUE(Tap("GuestInfoActivities"));
    EXPECT_TRUE(Bar()->IsTrailShown());
    EXPECT_TRUE(TrailOfGuest());
    EXPECT_FALSE(Toggle()->GetToggleState());
    EXPECT_TRUE(PanelShown());

    // A news message window hides the panel and leaves the trail.
    HudLayout* message = Layouts()->OpenLayout(LAYOUT_MESSAGE, false);
    ASSERT_NE(message, nullptr);
    Frames(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Drawn(Toggle()));
    EXPECT_TRUE(TrailOfGuest());
    Layouts()->CloseLayoutsOfType(LAYOUT_MESSAGE);
    Frames(2);
    EXPECT_TRUE(PanelShown());

    FollowNothing();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Bar()->GetFollowText()->GetText(), "");
    EXPECT_FALSE(Bar()->IsTrailShown());
    EXPECT_FALSE(Trails()->IsActive());
    EXPECT_TRUE(Toggle()->GetToggleState());

    // A trail someone else showed is not this bar's to remove.
    g_Hud3DView->ShowPersonTrail(m_Sprite);
    Frames(2);
    EXPECT_TRUE(TrailOfGuest());
}

TEST_F(MainBarFollow, TappingThePanelOpensThePersonsWindowOnceThenHighlightsIt) {
    FollowGuest();
    ASSERT_TRUE(PanelShown());
    TapAt(Centre(Panel()));
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_STAFF), 0);
    auto* window = static_cast<StubLayout*>(FindLayout(LAYOUT_INFO_VISITOR));
    // The stand-in knows no subject of its own: the person's locator id, as the guest window's.
    window->SetSubject(LOCATOR_KIND_PERSON + 256u * m_Sprite);
    TapAt(Centre(Panel()));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
    EXPECT_EQ(window->m_SubjectTaps, 1);
    // HudGame asks the bar before the park: the panel's point is the bar's only while it shows.
    EXPECT_TRUE(Bar()->HitTestExtra(Centre(Panel())));

    // The same person as a staff member opens the staff window.
    Layouts()->CloseLayoutsOfType(LAYOUT_INFO_VISITOR);
    Frames(1);
    peep_of(m_Guest)->m_PeepType = PEEP_TYPE_STAFF;
    TapAt(Centre(Panel()));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_STAFF), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 0);

    // Seven pinned (layerless) information screens leave no room: nothing opens, the warning.
    Layouts()->CloseLayoutsOfType(LAYOUT_INFO_STAFF);
    StubLayoutShape pinned;
    pinned.m_Category = HUD_CATEGORY_INFO;
    Stub(LAYOUT_INFO_BANNER, pinned);
    for (int i = 0; i < 7; ++i)
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_BANNER, false), nullptr);
    Frames(1);
    Logs().Clear();
    TapAt(Centre(Panel()));
    EXPECT_EQ(Logs().Count("Too many info boxes"), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_STAFF), 0);

    FollowNothing();
    EXPECT_FALSE(Bar()->HitTestExtra(Centre(Panel())));
}

TEST_F(MainBarFollow, TheArrowsStepTheTrailAndEveryWayOutEndsIt) {
    for (int dx : {3, -3})
        guest_trail_write_event(*m_Guest, TRAIL_EVENT_RIDE, 255, TX + dx, TY, 0);
    FollowGuest();
    ASSERT_TRUE(Tap("GuestInfoActivities"));
    Frames(1);
    ASSERT_TRUE(TrailOfGuest());
    EXPECT_EQ(Followed(), m_Id);  // past the newest point the view follows the guest
    EXPECT_TRUE(Drawn(Widget("GuestInfoActivitiesPrev")));
    EXPECT_FALSE(Drawn(Widget("GuestInfoActivitiesNext")));
    const int newest = Trails()->GetSelectedIndex();
    ASSERT_TRUE(Tap("GuestInfoActivitiesPrev"));
    EXPECT_EQ(Trails()->GetSelectedIndex(), newest - 1);
    EXPECT_EQ(Followed(), LOCATOR_UNIQUE_NONE);
    Frames(1);
    ASSERT_TRUE(Drawn(Widget("GuestInfoActivitiesNext")));
    ASSERT_TRUE(Tap("GuestInfoActivitiesNext"));
    EXPECT_EQ(Trails()->GetSelectedIndex(), newest);
    EXPECT_EQ(Followed(), m_Id);

    // The toggle back on: no trail, the view on the guest.
    ASSERT_TRUE(Tap("GuestInfoActivities"));
    EXPECT_FALSE(Trails()->IsActive());
    EXPECT_EQ(Followed(), m_Id);

    // A tab command ends it the same way.
    ASSERT_TRUE(Tap("GuestInfoActivities"));
    ASSERT_TRUE(TrailOfGuest());
    Bar()->SelectTab(0);
    EXPECT_FALSE(Trails()->IsActive());
    EXPECT_TRUE(Toggle()->GetToggleState());
    EXPECT_EQ(Followed(), m_Id);

    // The focus no longer a guest ends it too.
    ASSERT_TRUE(Tap("GuestInfoActivities"));
    ASSERT_TRUE(TrailOfGuest());
    Hud()->SetFocusTarget(2, m_Sprite, m_Id);
    Frames(1);
    EXPECT_FALSE(Trails()->IsActive());
    Hud()->SetFocusTarget(1, m_Sprite, m_Id);
    Frames(1);

    // The bar closing (the HUD hidden) takes its trail away and leaves the view on the guest.
    ASSERT_TRUE(Tap("GuestInfoActivities"));
    ASSERT_TRUE(TrailOfGuest());
    Hud()->ToggleHudHidden();
    Frames(1);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_FALSE(Trails()->IsActive());
    EXPECT_EQ(Followed(), m_Id);
    EXPECT_EQ(g_GameInterface->GetViewList()->GetAlternateTarget(0), LOCATOR_UNIQUE_NONE);
}

}  // namespace
