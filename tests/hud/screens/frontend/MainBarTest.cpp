// The in-game main bar through the HUD harness: its readouts from the status record, the
// no-money form, the windows its buttons open, pause, rotation and the magnifier.
#include <gtest/gtest.h>

#include <string>

#include "engine/DataObjectAnimSet.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/frontend/LoMain01.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"

namespace {

class MainBar : public MainBarHarness {
protected:
    static std::string ColourOf(GUIText* text) {
        float c[4] = {0, 0, 0, 0};
        text->GetColor(c);
        return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
    }
    DataTexture* Font(int item) const { return g_HudResourceManager->GetItem(item); }
    // The panels' slide-in as the game's animation set has it: a fade in over 0.2 s.
    void AddSlideInfoIn() {
        HXObjectAnim* slide = Resources().m_Anims.AddAnim("SlideInfoIn", 0);
        ASSERT_NE(slide, nullptr);
        HXObjectAnimState* from = slide->AddState(TWEEN_LINEAR, 0.0f);
        from->m_SetMask = ANIM_SET_ALPHA;
        from->m_Alpha = 0.0f;
        slide->AddState(TWEEN_LINEAR, 0.2f)->m_Alpha = 1.0f;
    }
};

TEST_F(MainBar, ReadoutsFollowTheStatusRecord) {
    PlayPark();
    const std::string red = "1.000000,0.250000,0.000000";
    const struct {
        uint32_t m_Guests;
        const char* m_Text;
    } guests[] = {{1234567, "1,234,567 HUD_MAIN_GUESTS"}, {999, "999 HUD_MAIN_GUESTS"}, {0, "0 HUD_MAIN_GUESTS"}};
    for (const auto& g : guests) {
        Status().m_GuestsInPark = g.m_Guests;
        Show();
        EXPECT_EQ(Bar()->GetGuestText()->GetText(), g.m_Text);
    }
    for (int64_t cash : {int64_t(-1), int64_t(0), int64_t(12345)}) {
        Status().m_Cash = cash;
        Status().m_Profit = cash;
        Show();
        const bool negative = cash < 0;
        EXPECT_EQ(ColourOf(Bar()->GetCashText()) == red, negative) << cash;
        EXPECT_EQ(Bar()->GetCashText()->GetFont(), Font(negative ? HUD_ITEM_FONT_OUTLINED : HUD_ITEM_FONT)) << cash;
        EXPECT_EQ(ColourOf(Bar()->GetProfitText()) == red, negative) << cash;
        EXPECT_EQ(Bar()->GetProfitText()->GetFont(), Font(negative ? HUD_ITEM_FONT_OUTLINED : HUD_ITEM_FONT)) << cash;
        if (!negative) {
            // Dark on the light bar.
            EXPECT_EQ(ColourOf(Bar()->GetCashText()), "0.120000,0.080000,0.040000");
            EXPECT_EQ(ColourOf(Bar()->GetProfitText()), "0.850000,0.800000,0.750000");
        }
        EXPECT_NE(Bar()->GetProfitText()->GetText().find("HUD_MAIN_PER_WEEK"), std::string::npos);
    }
    for (int rating : {0, 1000, 437}) {
        Status().m_ParkRating = rating;
        Show();
        EXPECT_FLOAT_EQ(Bar()->GetRatingBar()->GetProgress(), float(rating) / 1000.0f);
        EXPECT_EQ(Bar()->GetRatingText()->GetText(), std::to_string(rating));
    }
    Status().m_Month = 4;
    Status().m_Year = 2;
    Show();
    EXPECT_EQ(Bar()->GetDateText()->GetText(), "HUD_DATE_MONTHLONG4, HUD_DATE_YEAR 2");
    // Equal weathers: one icon; a coming change shows the arrow and the second icon.
    Status().m_Weather = 1;
    Status().m_WeatherShown = 1;
    Show();
    EXPECT_TRUE(Bar()->GetWeatherIcon(0)->GetCanDraw());
    EXPECT_FALSE(Bar()->GetWeatherIcon(1)->GetCanDraw());
    EXPECT_FALSE(Bar()->GetWeatherIcon(2)->GetCanDraw());
    Status().m_WeatherShown = 3;
    Show();
    EXPECT_TRUE(Bar()->GetWeatherIcon(1)->GetCanDraw());
    EXPECT_TRUE(Bar()->GetWeatherIcon(2)->GetCanDraw());
}

TEST_F(MainBar, WithoutMoneyTheBarIsNarrowAndHasNoFinanceWidgets) {
    PlayPark(true);
    // As much narrower as the finance bar is wide, the three list buttons kept apart.
    EXPECT_FLOAT_EQ(Bar()->GetMainBar()->GetWidth(), 204.0f);
    EXPECT_FALSE(Bar()->HasMoneyWidgets());
    EXPECT_EQ(Bar()->GetCashText(), nullptr);
    EXPECT_EQ(Bar()->GetFinancePanel(), nullptr);
    for (const char* id : {"Main01FinanceBar", "Main01Finance", "Main01FinanceText"})
        EXPECT_EQ(Widget(id), nullptr) << id;
    Show();  // every refresh step skips what is missing
    EXPECT_NE(Widget("Main01Park"), nullptr);
}

// The money and rating panels slide in under the bar at a click on their texts; a window then
// opened or raised stands under the bar in their place, so they fade and leave it clear.
TEST_F(MainBar, ASlidInPanelFadesWhenAWindowOpensOrIsRaised) {
    ASSERT_NO_FATAL_FAILURE(AddSlideInfoIn());
    PlayPark();
    const struct {
        const char* m_Text;
        bool m_Finance;
    } panels[] = {{"Main01FinanceText", true}, {"Main01ParkInfoBar", false}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.m_Text);
        GUIFrameView* panel = p.m_Finance ? Bar()->GetFinancePanel() : Bar()->GetRatingPanel();
        ASSERT_NE(panel, nullptr);
        // Opened over the panel, then raised over another window.
        for (const char* opener : {"Main01Guests", "Main01Rides", "Main01Guests"}) {
            ASSERT_TRUE(Tap(p.m_Text));
            Wait(0.5f);
            ASSERT_FLOAT_EQ(panel->GetMasterAlpha(), 1.0f) << opener;
            ASSERT_TRUE(Tap(opener));
            Wait(0.5f);
            EXPECT_FLOAT_EQ(panel->GetMasterAlpha(), 0.0f) << opener;
        }
        // Nothing opened or raised: the panel stays, wholly on the screen.
        ASSERT_TRUE(Tap(p.m_Text));
        Wait(1.0f);
        EXPECT_FLOAT_EQ(panel->GetMasterAlpha(), 1.0f);
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        panel->GetClipBounds(&min, &max);
        EXPECT_LE(max.y, float(SCREEN_HEIGHT)) << "its top cut off";
        Layouts()->CloseLayoutsOfType(LAYOUT_LIST_GUEST);
        Layouts()->CloseLayoutsOfType(LAYOUT_LIST_RIDE);
        Wait(0.5f);
    }
}

// With a pointer, resting on the rating or the money slides its panel in; the pointer moved on
// to the panel keeps it, moved off both it fades (it stayed up over the bar).
TEST_F(MainBar, AHoveredPanelFadesOnceThePointerLeavesItsText) {
    ASSERT_NO_FATAL_FAILURE(AddSlideInfoIn());
    PlayPark();
    PointerMode(true);
    for (const char* source : {"Main01FinanceText", "Main01ParkInfoBar"}) {
        SCOPED_TRACE(source);
        GUIFrameView* panel =
            std::string(source) == "Main01FinanceText" ? Bar()->GetFinancePanel() : Bar()->GetRatingPanel();
        ASSERT_NE(panel, nullptr);
        const MthVector2 on = Centre(Widget(source));
        MoveMouse(on.x, on.y);
        Wait(2.5f);
        ASSERT_FLOAT_EQ(panel->GetMasterAlpha(), 1.0f) << "the hover shows it";
        const MthVector2 onPanel = Centre(panel);
        MoveMouse(onPanel.x, onPanel.y);
        Wait(0.5f);
        EXPECT_FLOAT_EQ(panel->GetMasterAlpha(), 1.0f) << "read where it stands";
        MoveMouse(float(SCREEN_WIDTH) / 2.0f, float(SCREEN_HEIGHT) / 2.0f);
        Wait(0.5f);
        EXPECT_FLOAT_EQ(panel->GetMasterAlpha(), 0.0f) << "the pointer gone";
    }
}

TEST_F(MainBar, EachButtonOpensItsWindowOnceAndSevenPinnedLeaveNoRoom) {
    PlayPark();
    EXPECT_FLOAT_EQ(Bar()->GetMainBar()->GetWidth(), 300.0f);
    const struct {
        const char* m_Id;
        int m_Type;
    } buttons[] = {{"Main01Guests", LAYOUT_LIST_GUEST}, {"Main01Finance", LAYOUT_FINANCE},
                   {"Main01Rides", LAYOUT_LIST_RIDE},   {"Main01Staff", LAYOUT_LIST_STAFF},
                   {"Main01Map", LAYOUT_MAP},           {"Main01Park", LAYOUT_INFO_PARK}};
    for (const auto& b : buttons) {
        ASSERT_TRUE(Tap(b.m_Id)) << b.m_Id;
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(b.m_Type), 1) << b.m_Id;
        if (b.m_Type == LAYOUT_INFO_PARK)
            continue;                        // the stand-in park window has no subject to be found by
        ASSERT_TRUE(Tap(b.m_Id)) << b.m_Id;  // raised, not doubled
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(b.m_Type), 1) << b.m_Id;
    }
    // The date button opens the recent messages.
    ASSERT_NE(Bar()->GetDateButton(), nullptr);
    const MthVector2 date = Centre(Bar()->GetDateButton());
    const int slot = Engine()->TouchAddPosition(&date, -1);
    Frames(1);
    Engine()->TouchRemovePosition(slot);
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MESSAGE_RECENT), 1);
    EXPECT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), 7);
    // Seven windows: the next button closes the oldest to make room.
    Layouts()->CloseLayoutsOfType(LAYOUT_LIST_GUEST);
    Frames(1);
    Layouts()->OpenLayout(LAYOUT_INFO_RIDE, false);
    Frames(1);
    ASSERT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), 7);
    ASSERT_TRUE(Tap("Main01Guests"));
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LIST_GUEST), 1);
    EXPECT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), 7);
}

// The top bar's buttons and the corner controls at a screen size: none covers another and all
// stand on the screen; the money button still opens the finances when tapped.
void expect_bar_and_corner_apart(HudHarness& h, int width, int height) {
    const char* bar[] = {"Main01Park", "Main01Guests", "Main01Staff", "Main01Rides", "Main01Finance"};
    const char* corner[] = {"Main01RotateRight", "Main01RotateLeft", "Main01Map", "Main01MagnifyingGLass"};
    const auto box = [&](const char* id) {
        GUIObject* w = h.Widget(id);
        HudRect r{0.0f, 0.0f, 0.0f, 0.0f};
        EXPECT_NE(w, nullptr) << id;
        if (w != nullptr) {
            MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
            w->GetClipBounds(&min, &max);
            r = HudRect{min.x, min.y, max.x, max.y};
        }
        return r;
    };
    const auto apart = [](const HudRect& a, const HudRect& b) {
        return a.m_X1 <= b.m_X0 + 0.5f || b.m_X1 <= a.m_X0 + 0.5f || a.m_Y1 <= b.m_Y0 + 0.5f || b.m_Y1 <= a.m_Y0 + 0.5f;
    };
    for (const char* c : corner) {
        const HudRect rc = box(c);
        EXPECT_TRUE(rc.m_X0 >= -0.5f && rc.m_X1 <= float(width) + 0.5f && rc.m_Y0 >= -0.5f &&
                    rc.m_Y1 <= float(height) + 0.5f)
            << c << " at " << width << "x" << height;
        for (const char* b : bar) {
            EXPECT_TRUE(apart(rc, box(b))) << c << " covers " << b << " at " << width << "x" << height;
        }
        for (const char* o : corner) {
            if (o != c) {
                EXPECT_TRUE(apart(rc, box(o))) << c << " covers " << o << " at " << width << "x" << height;
            }
        }
    }
}

TEST_F(MainBar, TheCornerControlsLeaveTheTopBarUncoveredAtEverySize) {
    const struct { int m_Width, m_Height; } sizes[] = {{1024, 768}, {800, 600}, {760, 1024}, {720, 1280}, {640, 960}};
    for (const auto& size : sizes) {
        HudHarnessOptions options;
        options.m_ScreenWidth = size.m_Width;
        options.m_ScreenHeight = size.m_Height;
        Restart(options);
        PlayPark();
        Gui()->RefreshAllLayouts(true);
        expect_bar_and_corner_apart(*this, size.m_Width, size.m_Height);
        // The tap reaches the money button, not a rotation over it.
        const int rotation = m_Session->GetViewRotation(0);
        ASSERT_TRUE(Tap("Main01Finance"));
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_FINANCE), 1) << size.m_Width << "x" << size.m_Height;
        EXPECT_EQ(m_Session->GetViewRotation(0), rotation) << size.m_Width << "x" << size.m_Height;
    }
    // The same after the window is made narrow under a running park.
    Restart(HudHarnessOptions{});
    PlayPark();
    ResizeScreen(720, 1280);
    expect_bar_and_corner_apart(*this, 720, 1280);
}

// The bars' keys in a park: the map key opens the map, the speed keys step the speed from
// normal to the fastest and no further, the pause key pauses and resumes.
TEST_F(MainBar, TheMapPauseAndSpeedKeysWorkTheirControls) {
    PlayPark();
    constexpr int TAB = 9, PAUSE = 19, EQUALS = 187, MINUS = 189;
    m_Session->SetKeyBinding(HUD_ACTION_SHOW_MAP, TAB);
    m_Session->SetKeyBinding(HUD_ACTION_PAUSE, PAUSE);
    m_Session->SetKeyBinding(HUD_ACTION_INCREASE_SPEED, EQUALS);
    m_Session->SetKeyBinding(HUD_ACTION_DECREASE_SPEED, MINUS);
    KeyCode(TAB);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
    ASSERT_EQ(m_Session->GetGameSpeed(), 0);
    for (int expected : {1, 2, 3, 3}) {
        KeyCode(EQUALS);
        EXPECT_EQ(m_Session->GetGameSpeed(), expected);
    }
    for (int expected : {2, 1, 0, 0}) {
        KeyCode(MINUS);
        EXPECT_EQ(m_Session->GetGameSpeed(), expected);
    }
    KeyCode(PAUSE);
    Frames(1);
    EXPECT_NE(g_HudGame->GetPause(), nullptr);
    KeyCode(PAUSE);
    Frames(1);
    EXPECT_EQ(g_HudGame->GetPause(), nullptr);
}

TEST_F(MainBar, PauseOpensTheSpeedPopUpAndASecondTapResumes) {
    PlayPark();
    ASSERT_FALSE(m_Session->IsPaused());
    ASSERT_TRUE(Tap("Main01Pause"));
    Frames(1);
    EXPECT_TRUE(m_Session->IsPaused());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_SPEED_SELECTOR), 1);
    EXPECT_NE(Widget("GameSpeedPopUpSpeedSelector0"), nullptr);
    EXPECT_FALSE(Bar()->GetPauseButton()->GetToggleState());  // the toggled look
    ASSERT_TRUE(Tap("Main01Pause"));
    Frames(1);
    EXPECT_FALSE(m_Session->IsPaused());
    EXPECT_TRUE(Bar()->GetPauseButton()->GetToggleState());
    // Paused again, the pop-up's answer sets the speed (and the pause menu form resumes).
    ASSERT_TRUE(Tap("Main01Pause"));
    Frames(1);
    ASSERT_TRUE(Tap("GameSpeedPopUpSpeedSelector2"));
    Frames(1);
    EXPECT_EQ(m_Session->GetGameSpeed(), 2);
    EXPECT_FALSE(m_Session->IsPaused());
}

TEST_F(MainBar, RotationRoundTripsAndTheMagnifiersEndsZoomTheWayTheyShow) {
    PlayPark();
    const int before = m_Session->GetViewRotation(0);
    ASSERT_TRUE(Tap("Main01RotateRight"));
    EXPECT_NE(m_Session->GetViewRotation(0), before);
    ASSERT_TRUE(Tap("Main01RotateLeft"));
    EXPECT_EQ(m_Session->GetViewRotation(0), before);
    // The rotate-view key turns it as the left button does.
    constexpr int RETURN = 13;
    m_Session->SetKeyBinding(HUD_ACTION_ROTATE_VIEW, RETURN);
    KeyCode(RETURN);
    EXPECT_EQ(m_Session->GetViewRotation(0), (before + 3) % 4);
    ASSERT_TRUE(Tap("Main01RotateRight"));
    EXPECT_EQ(m_Session->GetViewRotation(0), before);

    // "+" at the left end zooms in step by step to the near limit (the zoom scale grows) and
    // stays there; "-" at the right end zooms out to the far limit.
    GUIObject* glass = Widget("Main01MagnifyingGLass");
    ASSERT_NE(glass, nullptr);
    MthVector2 min{0, 0}, max{0, 0};
    glass->GetClipBounds(&min, &max);
    const MthVector2 plus{min.x + (max.x - min.x) / 4.0f, (min.y + max.y) / 2.0f};
    const MthVector2 minus{max.x - (max.x - min.x) / 4.0f, (min.y + max.y) / 2.0f};
    struct End {
        MthVector2 m_At;
        int m_Way;  // of the zoom scale
    };
    // The view's first zoom step sets its scale from its level (the scale it opened with is not
    // one of the steps): one tap first.
    TapAt(plus);
    for (const End& end : {End{plus, 1}, End{minus, -1}, End{plus, 1}}) {
        float last = m_Session->GetViewZoomScale(0);
        int steps = 0, wrong = 0, lastStep = -1;
        for (int i = 0; i < 16; ++i) {
            TapAt(end.m_At);
            const float z = m_Session->GetViewZoomScale(0);
            if ((z - last) * float(end.m_Way) > 0.0f) {
                ++steps;
                lastStep = i;
            }
            wrong += (z - last) * float(end.m_Way) < 0.0f ? 1 : 0;
            last = z;
        }
        EXPECT_GT(steps, 1) << "way " << end.m_Way;
        EXPECT_EQ(wrong, 0) << "way " << end.m_Way;
        EXPECT_LT(lastStep, 15) << "the limit holds, way " << end.m_Way;
    }
}

}  // namespace

namespace {

TEST_F(MainBar, SevenPinnedWindowsLeaveNoRoomAndTheButtonsOpenNothingButTheWarning) {
    // Information screens without a layer of their own cannot be closed to make room.
    StubLayoutShape pinned;
    pinned.m_Category = HUD_CATEGORY_INFO;
    Stub(LAYOUT_INFO_BANNER, pinned);
    PlayPark();
    for (int i = 0; i < 7; ++i)
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_BANNER, false), nullptr);
    Frames(1);
    for (const char* id : {"Main01Guests", "Main01Finance", "Main01Rides", "Main01Staff", "Main01Map", "Main01Park"}) {
        Logs().Clear();
        ASSERT_TRUE(Tap(id)) << id;
        Frames(1);
        EXPECT_EQ(Logs().Count("Too many info boxes"), 1) << id;
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1) << id;
        EXPECT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), 7) << id;
    }
}

TEST_F(MainBar, WithoutMoneyTheFinanceBarsPlaceBelongsToThePark) {
    PlayPark();
    ASSERT_NE(Widget("Main01FinanceBar"), nullptr);
    const MthVector2 finance = Centre(Widget("Main01FinanceBar"));
    EXPECT_TRUE(Bar()->HitTest(finance));
    Restart(m_Options);
    PlayPark(true);
    EXPECT_FALSE(Bar()->HitTest(finance));
    EXPECT_FALSE(Layouts()->IsPointOverLayout(finance));
    EXPECT_TRUE(Bar()->HitTest(Centre(Widget("Main01Park"))));
}

TEST_F(MainBar, AButtonSlidesItsStackedWindowBackAndHighlightsOneInPlace) {
    PlayPark();
    const struct {
        const char* m_Id;
        int m_Type;
    } cases[] = {{"Main01Finance", LAYOUT_FINANCE}, {"Main01Guests", LAYOUT_LIST_GUEST}, {"Main01Map", LAYOUT_MAP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Id);
        ASSERT_TRUE(Tap(c.m_Id));
        Frames(1);
        auto* window = static_cast<StubLayout*>(FindLayout(c.m_Type));
        ASSERT_NE(window, nullptr);
        window->SetAnimState(HUD_ANIM_IDLE);  // its opening done
        // In place: highlighted and brought forward.
        ASSERT_TRUE(Tap("Main01Rides"));
        ASSERT_TRUE(Tap(c.m_Id));
        EXPECT_EQ(window->m_Highlights, 1);
        EXPECT_TRUE(window->IsFrontmost());
        // Slid aside by a tool: it comes back.
        window->SlideToStackSlot(0);
        ASSERT_TRUE(window->IsSliding());
        ASSERT_TRUE(Tap(c.m_Id));
        EXPECT_EQ(window->GetAnimState(), HUD_ANIM_SLIDING_BACK);
        EXPECT_TRUE(window->IsFrontmost());
        EXPECT_EQ(CountLayoutsOfType(c.m_Type), 1);
        Layouts()->CloseLayoutsOfType(c.m_Type);
        Frames(2);
    }
}

TEST_F(MainBar, AnOpenParkWindowIsFoundByItsSubjectAndRaised) {
    PlayPark();
    ASSERT_TRUE(Tap("Main01Park"));
    Frames(1);
    HudLayout* park = FindLayout(LAYOUT_INFO_PARK);
    ASSERT_NE(park, nullptr);
    // The stand-in takes the subject a park window gives itself.
    const Locator locator = m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0).m_Locator;
    park->SetSubject(uint64_t(m_Session->GetLocatorUniqueId(locator)));
    ASSERT_TRUE(Tap("Main01Guests"));
    Frames(1);
    ASSERT_FALSE(park->IsFrontmost());
    ASSERT_TRUE(Tap("Main01Park"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 1);
    EXPECT_EQ(FindLayout(LAYOUT_INFO_PARK), park);
    EXPECT_TRUE(park->IsFrontmost());
}

// A question over the park takes the keys: the rotate key (Return, which this question does not
// take as an answer) leaves the view where it was, and Escape still says no.
TEST_F(MainBar, TheViewKeysRestBehindAnOpenQuestion) {
    PlayPark();
    constexpr int RETURN = 13, ESCAPE = 27;
    m_Session->SetKeyBinding(HUD_ACTION_ROTATE_VIEW, RETURN);
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, ESCAPE);
    const int before = m_Session->GetViewRotation(0);
    Hud()->ShowYesNoDialog("Demolish?", "Loss", 4);
    Frames(1);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 1);
    KeyCode(RETURN);
    Frames(1);
    EXPECT_EQ(m_Session->GetViewRotation(0), before) << "the park turned behind the question";
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 1);
    KeyCode(ESCAPE);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 0);
    EXPECT_EQ(m_Session->GetViewRotation(0), before);
    // With the question gone the key turns the view again.
    KeyCode(RETURN);
    EXPECT_EQ(m_Session->GetViewRotation(0), (before + 3) % 4);
}

}  // namespace
