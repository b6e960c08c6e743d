// The front end over a running title park: the one pending action and its hand-over, the
// title camera's shots and the menu's fade.
#include <gtest/gtest.h>

#include <string>

#include "engine/SoundManager.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_table.h"
#include "gui/GUIObject.h"
#include "hud/HudEditor.h"
#include "hud/HudGame.h"
#include "platform/CloudManager.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"

namespace {

class FakeCloud : public CloudManager {
public:
    bool GetNewChangesAvailable() override { return m_NewChanges; }
    void SetNewChangesAvailable(bool available) override { m_NewChanges = available; }
    void DownloadAllSaves() override { ++m_Downloads; }
    bool m_NewChanges = true;
    int m_Downloads = 0;
};

class FrontEndController : public FrontEndHarness {
protected:
    // Frames until the hand-over deleted the front end (at most 2 s).
    void RunUntilFrontEndGone() {
        for (int i = 0; i < 120 && Front() != nullptr; ++i)
            Frames(1);
    }
    FakeCloud m_Cloud;  // outlives the harness's engine: members go after TearDown
};

TEST_F(FrontEndController, AStartWaitsForTheMenuAndPickerThenHandsOverToThePark) {
    StartFrontEnd();
    ASSERT_NE(Menu(), nullptr);
    HudLayout* picker = Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_SCENARIO_PROGRESSION, 0, false);
    ASSERT_NE(picker, nullptr);
    Front()->RequestStartScenario("amber fair.sea", 0);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_START_SCENARIO);
    EXPECT_STREQ(Front()->GetPendingFileName(), "amber fair.sea");
    // A second request (the editor while the start waits) is ignored.
    Front()->RequestScenarioEditor();
    Front()->RequestLoadGame("other.sav", 1);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_START_SCENARIO);
    EXPECT_STREQ(Front()->GetPendingFileName(), "amber fair.sea");
    EXPECT_EQ(Front()->GetPendingLocation(), 0);
    // The picker and the menu fade out; no open screen takes input meanwhile.
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(Menu()->AcceptsInput());
    EXPECT_FALSE(picker->AcceptsInput());
    Frames(2);
    EXPECT_NE(Front(), nullptr);  // the fades still run
    RunUntilFrontEndGone();
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(Front(), nullptr);
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
    EXPECT_TRUE(Hud()->ShouldShowParkWindowAfterLoad());
}

TEST_F(FrontEndController, EachActionWaitsForItsScreensAndNamesAreBounded) {
    // A load waits for the load screen too, even once the menu is gone.
    StartFrontEnd(false);
    HudLayout* loader = Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_GAME, 0, false);
    ASSERT_NE(loader, nullptr);
    Front()->RequestLoadGame("saved.sav", 1);
    EXPECT_FALSE(loader->AcceptsInput());  // closing with the request
    Frames(1);
    RunUntilFrontEndGone();
    EXPECT_EQ(FindLayout(LAYOUT_LOAD_GAME), nullptr);
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
    EXPECT_FALSE(Hud()->ShouldShowParkWindowAfterLoad());

    // The editor goes to the editor's HUD as soon as no menu is open.
    StartFrontEnd(false);
    Front()->RequestScenarioEditor();
    Frames(1);
    EXPECT_EQ(Front(), nullptr);
    EXPECT_NE(Hud()->GetHudEditor(), nullptr);

    // A name that does not fit whole, or none at all, queues nothing.
    StartFrontEnd(false);
    std::string longName(300, 'a');
    Front()->RequestStartScenario(longName.c_str(), 0);
    Front()->RequestStartScenario(nullptr, 0);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_NONE);
    Frames(1);
    EXPECT_NE(Front(), nullptr);
    // One the game cannot hold is refused at the hand-over: the menu comes back, taking input.
    const std::string tooLongForTheGame(200, 'b');
    Front()->RequestStartScenario(tooLongForTheGame.c_str(), 0);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_START_SCENARIO);
    Frames(1);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_NONE);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->AcceptsInput());
    EXPECT_EQ(Hud()->GetHudGame(), nullptr);
}

TEST_F(FrontEndController, TheTitleCameraCutsAtItsTimesAndRestartsWithTheTrack) {
    StartFrontEnd(false);
    const float dt = 0.05f;
    ASSERT_TRUE(g_GameInterface->GetViewList()->View(0)->m_InUse);
    // Other tracks than 47: the cut after 10.5 s, ride following after 21.7 s.
    Wait(10.4f - dt, dt);
    EXPECT_EQ(m_Session->GetViewRotation(0), 2);
    Wait(0.2f, dt);
    EXPECT_EQ(m_Session->GetViewRotation(0), 0);
    EXPECT_EQ(Front()->GetSequencePhase(), 0);
    Wait(11.2f, dt);
    EXPECT_EQ(Front()->GetSequencePhase(), 1);
    EXPECT_NEAR(Front()->GetFollowTimeLeft(), 103.0f - 21.7f, 0.2f);
    // The title track's start restarts the shots.
    Front()->ResetTitleSequence();
    EXPECT_EQ(Front()->GetSequencePhase(), 0);
    EXPECT_EQ(Front()->GetSequenceTimer(), 0.0f);
    // The first shot's tile lies outside the small title park: moved inside, logged once.
    EXPECT_EQ(Logs().Count("outside the"), 1);
}

TEST_F(FrontEndController, EachActionHandsOverOnlyOnceItsOwnScreensAreGone) {
    // A screen opened after the request (as one still fading out) holds the hand-over only
    // for the actions that wait for it: 1 for the picker, 2 for the load screen, none else.
    const struct {
        int m_Action;
        int m_Screen;
        bool m_Waits;
    } cases[] = {
        {FRONT_END_START_SCENARIO, LAYOUT_LOAD_SCENARIO_PROGRESSION, true},
        {FRONT_END_START_SCENARIO, LAYOUT_LOAD_GAME, false},
        {FRONT_END_LOAD_SAVED_PARK, LAYOUT_LOAD_GAME, true},
        {FRONT_END_LOAD_SAVED_PARK, LAYOUT_LOAD_SCENARIO_PROGRESSION, false},
        {FRONT_END_SCENARIO_EDITOR, LAYOUT_LOAD_GAME, false},
        {FRONT_END_SCENARIO_EDITOR, LAYOUT_LOAD_SCENARIO_PROGRESSION, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.m_Action << ", screen " << c.m_Screen);
        StartFrontEnd(false);
        if (c.m_Action == FRONT_END_START_SCENARIO)
            Front()->RequestStartScenario("amber fair.sea", 0);
        else if (c.m_Action == FRONT_END_LOAD_SAVED_PARK)
            Front()->RequestLoadGame("saved.sav", 1);
        else
            Front()->RequestScenarioEditor();
        HudLayout* screen = Layouts()->OpenLayoutWithArg(c.m_Screen, 0, false);
        ASSERT_NE(screen, nullptr);
        Frames(3);
        EXPECT_EQ(Front() != nullptr, c.m_Waits);
        if (Front() == nullptr) {
            Layouts()->CloseLayoutsOfType(c.m_Screen);
            continue;
        }
        EXPECT_EQ(Front()->GetPendingAction(), c.m_Action);
        // Held while the screen is open, handed over in the frame its closing ends (or the next).
        Layouts()->CloseLayout(screen);
        for (int i = 0; i < 60 && Layouts()->IsLayoutOpen(c.m_Screen); ++i) {
            EXPECT_NE(Front(), nullptr);
            Frames(1);
        }
        ASSERT_FALSE(Layouts()->IsLayoutOpen(c.m_Screen));
        if (Front() != nullptr)
            Frames(1);
        EXPECT_EQ(Front(), nullptr);
    }
    EXPECT_NE(Hud()->GetHudEditor(), nullptr);
}

TEST_F(FrontEndController, TheShotsFollowTheTitleTrackAndRestartWhenATrackStarts) {
    StartFrontEnd(false);
    SoundManager* sound = Hud()->GetSoundManager();
    ASSERT_NE(sound, nullptr);
    const float dt = 0.05f;
    const struct {
        int m_Track;
        float m_Total, m_Cut, m_Phase;
    } tracks[] = {{47, 88.7f, 11.0f, 22.3f}, {14, 103.0f, 10.5f, 21.7f}};
    for (const auto& t : tracks) {
        SCOPED_TRACE(t.m_Track);
        // The track's start (its music slot is empty here) restarts the shots.
        sound->PlayMusic(t.m_Track, false, 0, 1.0f, 0.0f);
        ASSERT_EQ(sound->GetTitleTrack(), t.m_Track);
        EXPECT_EQ(Front()->GetSequencePhase(), 0);
        EXPECT_EQ(Front()->GetSequenceTimer(), 0.0f);
        Wait(t.m_Cut - 0.1f, dt);
        EXPECT_EQ(m_Session->GetViewRotation(0), 2);
        Wait(0.2f, dt);
        EXPECT_EQ(m_Session->GetViewRotation(0), 0);
        Wait(t.m_Phase - t.m_Cut - 0.2f, dt);
        EXPECT_EQ(Front()->GetSequencePhase(), 0);
        Wait(0.2f, dt);
        EXPECT_EQ(Front()->GetSequencePhase(), 1);
        EXPECT_NEAR(Front()->GetFollowTimeLeft(), t.m_Total - t.m_Phase, 0.15f);
    }
    // Mid-following, the track starting again brings the first shot back at once.
    sound->PlayMusic(47, false, 0, 1.0f, 0.0f);
    Frames(1, dt);
    EXPECT_EQ(Front()->GetSequencePhase(), 0);
    EXPECT_EQ(m_Session->GetViewRotation(0), 2);
}

TEST_F(FrontEndController, WithoutARunningTrainTheFollowingLeavesTheViewWhereTheShotsLeftIt) {
    StartFrontEnd(false);
    const float dt = 0.05f;
    ASSERT_EQ(m_Session->PickRandomViewTarget(2).m_Found, 0);  // the cleared park has no ride
    // Each shot looks at its tile, or at the map's centre when the tile lies outside the map
    // (here the second, (17, 180)).
    const int n = map_get_size();
    GameView* view = g_GameInterface->GetViewList()->View(0);
    const struct {
        float m_At;
        int m_X, m_Y;
    } shots[] = {{5.0f, 144, 43}, {15.0f, 17, 180}};
    for (const auto& shot : shots) {
        Wait(shot.m_At - Front()->GetSequenceTimer(), dt);
        const bool inside = shot.m_X < n && shot.m_Y < n;
        int x = 0, y = 0, z = 0;
        m_Session->GetLandInfoAt(inside ? shot.m_X : n / 2, inside ? shot.m_Y : n / 2, &x, &y, &z);
        EXPECT_EQ(view->m_TargetX, x) << shot.m_At;
        EXPECT_EQ(view->m_TargetY, y) << shot.m_At;
    }
    ASSERT_LE(n, 180);
    Wait(21.7f - Front()->GetSequenceTimer() + 0.1f, dt);
    ASSERT_EQ(Front()->GetSequencePhase(), 1);
    const int32_t cx = view->m_CentreX, cy = view->m_CentreY, rotation = view->m_Rotation;
    const int32_t tx = view->m_TargetX, ty = view->m_TargetY;
    // The switch to following and two later switches (every 9 s) find no target.
    Wait(19.0f, dt);
    EXPECT_EQ(Front()->GetSequencePhase(), 1);
    EXPECT_EQ(view->m_FollowTarget, -1);
    EXPECT_EQ(view->m_CentreX, cx);
    EXPECT_EQ(view->m_CentreY, cy);
    EXPECT_EQ(view->m_TargetX, tx);
    EXPECT_EQ(view->m_TargetY, ty);
    EXPECT_EQ(view->m_Rotation, rotation);
    EXPECT_EQ(Logs().Count("outside the"), 1);
}

// A shot tile off a small map looks at the station of the busiest ride (most riders and
// guests queuing; stalls left out), where rides and crowds are, not at the map's centre. A ride
// whose station the map does not hold (a park laid anew under the ride table) is passed over.
TEST_F(FrontEndController, AShotOffTheMapLooksAtTheMiddleOfTheRides) {
    StartFrontEnd(false);
    const int n = map_get_size();
    ASSERT_LE(n, 180);  // the second shot's tile, (17, 180), lies off the map
    const struct {
        uint8_t m_Type;
        int m_X, m_Y;
        uint8_t m_Riders;
        uint16_t m_Queue;
    } RIDES[] = {{37, 10, 10, 4, 2}, {33, 20, 14, 3, 5}, {36, 40, 40, 0, 30}, {33, n + 12, 14, 9, 40}};
    for (size_t i = 0; i < std::size(RIDES); ++i) {
        Ride& r = g_GameState.m_Park.m_Rides[i];
        r.m_Type = RIDES[i].m_Type;
        r.m_StationStarts[0] = uint16_t(RIDES[i].m_X | RIDES[i].m_Y << 8);
        r.m_NumRiders = RIDES[i].m_Riders;
        r.m_QueueLengths[0] = RIDES[i].m_Queue;
        if (RIDES[i].m_X >= n)
            continue;
        // The station's track piece, over the land.
        const TileElement* ground = map_get_surface_element_at(RIDES[i].m_X * 32, RIDES[i].m_Y * 32);
        ASSERT_NE(ground, nullptr);
        const int base = tile_element_get_base(ground) + 2;
        TileElement* e = map_insert_element(RIDES[i].m_X * 32, RIDES[i].m_Y * 32, base, 0x0F);
        ASSERT_NE(e, nullptr);
        tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
        tile_element_set_clearance(e, base + 2);
        track_element_set_ride(e, int(i));
    }
    Wait(15.0f - Front()->GetSequenceTimer(), 0.05f);
    int x = 0, y = 0, z = 0;
    m_Session->GetLandInfoAt(20, 14, &x, &y, &z);
    const GameView* view = g_GameInterface->GetViewList()->View(0);
    EXPECT_EQ(view->m_TargetX, x);
    EXPECT_EQ(view->m_TargetY, y);
}

// A shot of the land mutes the park, and with it the painters leave its rides and crowd out; a
// shot moved off the map's edge to the rides shows them (else the title opened on empty paths).
TEST_F(FrontEndController, AShotOfTheLandHidesTheRidesAndAShotOfTheRidesShowsThem) {
    StartFrontEnd(false);
    const int n = map_get_size();
    ASSERT_LE(n, 180);
    const struct {
        float m_At;
        bool m_OnMap;
    } shots[] = {{5.0f, 144 < n}, {15.0f, false}};
    for (const auto& shot : shots) {
        Wait(shot.m_At - Front()->GetSequenceTimer(), 0.05f);
        ASSERT_EQ(Front()->GetSequencePhase(), 0);
        EXPECT_EQ(game_is_game_audio_suppressed(), shot.m_OnMap) << shot.m_At;
    }
    Wait(21.7f - Front()->GetSequenceTimer() + 0.1f, 0.05f);
    ASSERT_EQ(Front()->GetSequencePhase(), 1);
    EXPECT_FALSE(game_is_game_audio_suppressed());
}

TEST_F(FrontEndController, TheMenuFadesAfterTenIdleSecondsUnlessAScreenIsOpen) {
    StartFrontEnd();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Front()->IsMenuShown());
    Wait(9.5f, 0.05f);
    EXPECT_TRUE(Front()->IsMenuShown());
    Wait(0.6f, 0.05f);
    EXPECT_FALSE(Front()->IsMenuShown());
    EXPECT_NE(Menu(), nullptr);  // faded, not closed
    Wait(HudHarnessResources::ANIM_SECONDS + 0.1f);
    ASSERT_NE(Menu()->GetRoot(), nullptr);
    EXPECT_LT(Menu()->GetRoot()->GetMasterAlpha(), 0.05f);  // "AlphaOutAnim" played out
    // A touch anywhere fades it in.
    const MthVector2 at{5.0f, 5.0f};
    const int slot = Engine()->TouchAddPosition(&at, -1);
    Frames(1);
    Engine()->TouchRemovePosition(slot);
    Frames(1);
    EXPECT_TRUE(Front()->IsMenuShown());
    EXPECT_LT(Front()->GetIdleTimer(), 0.1f);
    Wait(HudHarnessResources::ANIM_SECONDS + 0.1f);
    EXPECT_GT(Menu()->GetRoot()->GetMasterAlpha(), 0.95f);
    // With the options, picker or load screen open the idle time does not grow.
    for (int type : {LAYOUT_OPTIONS, LAYOUT_LOAD_SCENARIO_PROGRESSION, LAYOUT_LOAD_GAME}) {
        Front()->AlphaIn();
        HudLayout* screen = Layouts()->OpenLayoutWithArg(type, 0, false);
        ASSERT_NE(screen, nullptr) << type;
        Wait(11.0f, 0.1f);
        EXPECT_TRUE(Front()->IsMenuShown()) << type;
        EXPECT_EQ(Front()->GetIdleTimer(), 0.0f) << type;
        Layouts()->CloseLayout(screen);
        Frames(1);
    }
}

// A desktop player at the menu moves the pointer or presses keys without touching: the menu
// stays; once faded, a pointer move, a key, the wheel or a button brings it back.
TEST_F(FrontEndController, ThePointerAKeyOrTheWheelKeepsTheMenuShown) {
    StartFrontEnd();
    ASSERT_NE(Menu(), nullptr);
    for (int i = 0; i < 30; ++i) {
        MoveMouse(100.0f + float(i), 200.0f);
        Wait(0.5f, 0.05f);
    }
    EXPECT_TRUE(Front()->IsMenuShown()) << "15 s of pointer moves";
    for (int i = 0; i < 6; ++i) {
        KeyCode(65);
        Wait(2.0f, 0.05f);
    }
    EXPECT_TRUE(Front()->IsMenuShown()) << "12 s of keys";
    struct Wake {
        const char* m_What;
        void (*m_Do)(FrontEndController&);
    };
    const Wake wakes[] = {
        {"pointer", [](FrontEndController& t) { t.MoveMouse(400.0f, 300.0f); }},
        {"key", [](FrontEndController& t) { t.KeyCode(66); }},
        {"wheel", [](FrontEndController& t) { t.Wheel(0.0f, 1.0f); }},
        {"right button", [](FrontEndController& t) { t.Engine()->MouseButtonDown(1); }},
    };
    for (const Wake& w : wakes) {
        Wait(10.5f, 0.05f);
        ASSERT_FALSE(Front()->IsMenuShown()) << w.m_What;
        w.m_Do(*this);
        Frames(2);
        EXPECT_TRUE(Front()->IsMenuShown()) << w.m_What;
        Engine()->MouseButtonUp();
    }
}

// The player cannot see what a faded menu's buttons are: the touch or click that brings it back
// presses nothing, however long it is held and while the fade is still under way too; the next
// one is a choice again.
TEST_F(FrontEndController, TheTouchThatBringsAFadedMenuBackPressesNothing) {
    StartFrontEnd();
    ASSERT_NE(Menu(), nullptr);
    struct Way {
        const char* m_What;
        bool m_Pointer;
        float m_Hold;       // seconds the touch stays down
        float m_AfterIdle;  // seconds past the idle time when it comes
    };
    const Way ways[] = {
        {"tap", false, 0.0f, HudHarnessResources::ANIM_SECONDS + 0.2f},
        {"held touch", false, 1.0f, HudHarnessResources::ANIM_SECONDS + 0.2f},
        {"tap while fading", false, 0.0f, 0.1f},
        {"click", true, 0.0f, HudHarnessResources::ANIM_SECONDS + 0.2f},
    };
    for (const Way& w : ways) {
        PointerMode(w.m_Pointer);
        Frames(2);
        Wait(HudFrontend::IDLE_SECONDS + w.m_AfterIdle, 0.05f);
        ASSERT_FALSE(Front()->IsMenuShown()) << w.m_What;
        ASSERT_TRUE(w.m_Pointer ? Click("MainMenuStart") : Hold("MainMenuStart", w.m_Hold)) << w.m_What;
        Frames(3);
        EXPECT_EQ(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION), nullptr) << w.m_What;
        EXPECT_TRUE(Front()->IsMenuShown()) << w.m_What;
        ASSERT_NE(Menu(), nullptr) << w.m_What;
        EXPECT_TRUE(Menu()->AcceptsInput()) << w.m_What;
    }
    // Shown again, the menu's next touch is the player's choice.
    Wait(HudHarnessResources::ANIM_SECONDS + 0.1f);
    ASSERT_TRUE(Click("MainMenuStart"));
    EXPECT_NE(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION), nullptr);
}

TEST_F(FrontEndController, OpeningTheOpenMenuAgainKeepsIt) {
    StartFrontEnd();
    HudLayout* first = Menu();
    ASSERT_NE(first, nullptr);
    Front()->OpenMainMenu();
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN_MENU), 1);
    EXPECT_EQ(Front()->GetMainMenu(), first);
}

TEST_F(FrontEndController, TheCloudQuestionIsAskedOncePerRunAndItsAnswersAreKept) {
    FakeCloud& cloud = m_Cloud;
    Recording()->SetCloudManager(&cloud);
    HudFrontend::CloudImportAsked() = false;  // the run's flag, as at start-up
    const struct {
        bool m_Option;
        bool m_Changes;
        bool m_Asked;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        m_Session->SetCloudSave(c.m_Option);
        cloud.m_NewChanges = c.m_Changes;
        StartFrontEnd();
        EXPECT_EQ(FindLayout(LAYOUT_DIALOG_YES_NO) != nullptr, c.m_Asked) << c.m_Option << c.m_Changes;
    }
    // No: the flag cleared, nothing downloaded; a later menu of the run does not ask again.
    const int before = cloud.m_Downloads;
    ASSERT_TRUE(Answer("HudFrontend_iCloud_Data_Import", false));
    EXPECT_FALSE(cloud.m_NewChanges);
    EXPECT_EQ(cloud.m_Downloads, before);
    cloud.m_NewChanges = true;
    Front()->CloseFrontEndScreens();
    Wait(1.0f);
    Front()->OpenMainMenu();
    Frames(1);
    EXPECT_EQ(FindLayout(LAYOUT_DIALOG_YES_NO), nullptr);
    StartFrontEnd();
    EXPECT_EQ(FindLayout(LAYOUT_DIALOG_YES_NO), nullptr);

    // Yes (a run that asks again): the flag cleared and every save downloaded.
    HudFrontend::CloudImportAsked() = false;
    StartFrontEnd();
    const int downloads = cloud.m_Downloads;
    ASSERT_TRUE(Answer("HudFrontend_iCloud_Data_Import", true));
    EXPECT_FALSE(cloud.m_NewChanges);
    EXPECT_GT(cloud.m_Downloads, downloads);  // the saved-game refresh may ask for more
}

}  // namespace
