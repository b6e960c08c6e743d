// The in-game HUD in the harness: a park played from the built park, its start at status 4,
// taps on the park (picks scripted through the locator's pick seam), the magnifier's long
// press, the pause menu's requests and the mouse UI's right click.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/game_command.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator.h"
#include "game/paint/game_view_list.h"
#include "game/paint/paint_session_types.h"
#include "hud/Hud3DView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "tests/support/HudHarness.h"
#include "tests/support/MapTestSupport.h"
#include "tests/support/ParkTestSupport.h"
#include "tests/support/StubLayout.h"

// The fixture is named after the class; in its namespace it hides it (reached as ::HudGame).
namespace hud_game_tests {

namespace {

// What every pick of the park finds while a test scripts it (nothing when the kind is 0).
InteractionRecord s_Hit{};
int s_Picks = 0;

const InteractionRecord* scripted_pick(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t, uint32_t,
                                       Locator*) {
    ++s_Picks;
    return s_Hit.m_Kind != PAINT_KIND_NONE ? &s_Hit : nullptr;
}

constexpr MthVector2 PARK_POINT{500.0f, 300.0f};
constexpr int TRACK_X = 64 * 32, TRACK_Y = 64 * 32;

int track_elements_at(int x, int y) {
    int n = 0;
    for (const TileElement& e : map_test_run(x, y))
        n += tile_element_get_kind(&e) == TILE_ELEMENT_KIND_TRACK ? 1 : 0;
    return n;
}

}  // namespace

class HudGame : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        s_Hit = InteractionRecord{};
        s_Picks = 0;
        StubMainBarsAndWindows({LAYOUT_INFO_RIDE, LAYOUT_INFO_VISITOR, LAYOUT_INFO_STAFF, LAYOUT_INFO_PARK});
        StubRootless({LAYOUT_MAIN03_INVISIBLE, LAYOUT_MAG});
    }
    // The session's status as the game interface writes it (the recording engine draws no
    // park, so the interface leaves the record alone).
    void SetStatus(int kind) { const_cast<GameStatusRecord&>(m_Session->GetStatus()).m_Kind = uint8_t(kind); }
    // A HudGame as for a park resume, the main view over the screen, and a park played
    // (status 4).
    void PlayPark() {
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        MainViewOverScreen();
        SetStatus(GAME_STATUS_PLAYING_FIRST + 1);
        Frames(1);
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(Game()->IsStarted());
    }
    ::HudGame* Game() const { return Hud()->GetHudGame(); }
    void Tap(const MthVector2& at) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    // The guest under every pick.
    SpriteRecord* ScriptGuest() {
        SpriteRecord* guest = park_test_add_guest();
        if (guest != nullptr)
            s_Hit = InteractionRecord{PAINT_KIND_ENTITY, 64, 64, guest};
        return guest;
    }
    // The subject of the picked object's window.
    uint64_t PickedId() {
        const PickResult& pick = m_Session->LocateAtScreenPoint(0, 500, 300, ::HudGame::TAP_PICK_MASK);
        return info_locator_subject(pick.m_Locator);
    }
};

TEST_F(HudGame, TheParkHudStartsOnlyWhileAParkIsPlayed) {
    Hud()->DeleteModeObjects();
    Hud()->CreateHudGame();
    // The front end's park (3) and a load under way (11): no bars, no park view.
    for (int kind : {GAME_STATUS_PLAYING_FIRST, GAME_STATUS_LOADING_SAVED_GAME}) {
        SetStatus(kind);
        Frames(2);
        ASSERT_NE(Game(), nullptr) << kind;
        EXPECT_FALSE(Game()->IsStarted()) << kind;
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 0) << kind;
        EXPECT_EQ(Game()->GetParkView(), nullptr) << kind;
    }
    // A failed load (21) ends the park HUD (the front end is asked for) before it could start.
    SetStatus(GAME_STATUS_SAVED_GAME_LOAD_FAILED);
    Frames(2);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 0);
    Hud()->CreateHudGame();
    SetStatus(GAME_STATUS_PLAYING_FIRST + 1);
    Frames(1);
    EXPECT_TRUE(Game()->IsStarted());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN02), 1);
    EXPECT_NE(Game()->GetParkView(), nullptr);

    // A finished load clears the start; until a park is played again nothing opens.
    Game()->CloseMainBarLayouts();
    Game()->ClearStarted();
    SetStatus(GAME_STATUS_LOAD_DONE);
    Frames(2);
    EXPECT_FALSE(Game()->IsStarted());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 0);
    SetStatus(GAME_STATUS_PLAYING_FIRST + 1);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 1);
}

TEST_F(HudGame, ATappedGuestsOpenWindowIsRaisedNotDoubledAndTheSkipFlagIsConsumed) {
    PlayPark();
    LocatorPickGuard guard(scripted_pick);
    ASSERT_NE(ScriptGuest(), nullptr);
    Tap(PARK_POINT);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
    HudLayout* guestWindow = FindLayout(LAYOUT_INFO_VISITOR);
    guestWindow->SetSubject(PickedId());
    // Another window opened later lies above it.
    Layouts()->OpenLayout(LAYOUT_INFO_PARK, false);
    Frames(1);
    ASSERT_EQ(Layouts()->FindTopLayeredLayout(), FindLayout(LAYOUT_INFO_PARK));

    // With the skip flag: nothing is raised, and the flag is gone after the tap.
    Hud()->SetSkipNextWindowRaise(true);
    Tap(PARK_POINT);
    EXPECT_FALSE(Hud()->GetSkipNextWindowRaise());
    EXPECT_EQ(Layouts()->FindTopLayeredLayout(), FindLayout(LAYOUT_INFO_PARK));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);

    Tap(PARK_POINT);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 1);
    EXPECT_EQ(Layouts()->FindTopLayeredLayout(), guestWindow);
}

TEST_F(HudGame, AtSevenWindowsATapOpensAnEighthOnlyWhenTheOldestCloses) {
    PlayPark();
    LocatorPickGuard guard(scripted_pick);
    ASSERT_NE(ScriptGuest(), nullptr);
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "closable");
        StubLayoutShape window;
        window.m_Window = true;
        window.m_HoldOnBack = held;
        Stub(LAYOUT_INFO_RIDE, window);
        for (int i = 0; i < HudLayoutManager::MAX_INFO_WINDOWS; ++i)
            Layouts()->OpenLayout(LAYOUT_INFO_RIDE, false);
        Frames(1);
        ASSERT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), HudLayoutManager::MAX_INFO_WINDOWS);
        Tap(PARK_POINT);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), held ? 0 : 1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), HudLayoutManager::MAX_INFO_WINDOWS - (held ? 0 : 1));
        for (int type : {LAYOUT_INFO_RIDE, LAYOUT_INFO_VISITOR})
            Layouts()->CloseLayoutsOfType(type);
        Wait(HudHarnessResources::ANIM_SECONDS + 0.1f);
    }
}

TEST_F(HudGame, ALongPressMagnifiesWithOneFingerOnlyAndLiftingRestoresScrolling) {
    PlayPark();
    Hud3DView* view = Game()->GetParkView();
    ASSERT_NE(view, nullptr);
    // Two fingers: no magnifier however long they stay.
    const MthVector2 second{PARK_POINT.x + 200.0f, PARK_POINT.y};
    int a = Engine()->TouchAddPosition(&PARK_POINT, -1);
    int b = Engine()->TouchAddPosition(&second, -1);
    Wait(0.8f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAG), 0);
    Engine()->TouchRemovePosition(b);
    Engine()->TouchRemovePosition(a);
    Frames(1);

    // One finger held past half a second: the magnifier, with scrolling and zoom off.
    a = Engine()->TouchAddPosition(&PARK_POINT, -1);
    Wait(0.3f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAG), 0);
    Wait(0.4f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAG), 1);
    EXPECT_FALSE(view->IsScrollEnabled());
    EXPECT_FALSE(view->IsZoomEnabled());
    Engine()->TouchRemovePosition(a);
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAG), 0);
    EXPECT_TRUE(view->IsScrollEnabled());
    EXPECT_TRUE(view->IsZoomEnabled());
}

// With a mouse a click on the park opens what is under it even if the hand shakes a little;
// a drag pans the park instead, however short each of its moves.
TEST_F(HudGame, InMouseUIAClickOpensWhatIsUnderItAndADragPansTheParkInstead) {
    PlayPark();
    PointerMode(true);
    LocatorPickGuard guard(scripted_pick);
    ASSERT_NE(ScriptGuest(), nullptr);
    const float slop = Hud3DView::CLICK_SLOP * Engine()->GetUIScale();
    struct Case {
        const char* m_Name;
        float m_Dx;  // the pointer's way from the press, in moves of at most a unit
        bool m_Opens;
    };
    const Case cases[] = {
        {"a still click", 0.0f, true},
        {"a click that shakes within the slop", slop * 0.9f, true},
        {"a drag in short moves", 30.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Game()->CloseWindows();
        Wait(HudHarnessResources::ANIM_SECONDS + 0.1f);
        ASSERT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), 0);
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        g_GameInterface->GetViewCentre(0, &x0, &y0, nullptr);
        const int slot = Engine()->TouchAddPosition(&PARK_POINT, -1);
        Frames(1);
        const int steps = int(std::ceil(c.m_Dx));
        for (int i = 1; i <= steps; ++i) {
            const MthVector2 to{PARK_POINT.x + c.m_Dx * float(i) / float(steps), PARK_POINT.y};
            Engine()->TouchMovePosition(slot, &to);
        }
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
        g_GameInterface->GetViewCentre(0, &x1, &y1, nullptr);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_VISITOR), c.m_Opens ? 1 : 0);
        EXPECT_EQ(x1 != x0 || y1 != y0, !c.m_Opens) << "a drag pans, a click leaves the park where it is";
    }
}

// With a mouse a right drag begun on an open window leaves the park behind it where it is; begun
// on the park it scrolls the park.
TEST_F(HudGame, ARightDragBegunOnAWindowDoesNotScrollThePark) {
    PlayPark();
    PointerMode(true);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_PARK, false), nullptr);
    Frames(1);
    const MthVector2 window{512.0f, 384.0f};  // the stub window's root
    for (const MthVector2& from : {window, PARK_POINT}) {
        const bool onWindow = from.x == window.x && from.y == window.y;
        SCOPED_TRACE(onWindow ? "on the window" : "on the park");
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        g_GameInterface->GetViewCentre(0, &x0, &y0, nullptr);
        MoveMouse(from.x, from.y);
        Frames(1);
        Engine()->MouseButtonDown(1);
        MoveMouse(from.x + 60.0f, from.y + 40.0f);
        Frames(2);
        Engine()->MouseButtonUp();
        Frames(3);
        g_GameInterface->GetViewCentre(0, &x1, &y1, nullptr);
        EXPECT_EQ(x1 != x0 || y1 != y0, !onWindow);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 1) << "the window stays open";
    }
}

TEST_F(HudGame, QuitWaitsForClosingWindowsAndASecondRequestIsIgnored) {
    PlayPark();
    Layouts()->OpenLayout(LAYOUT_INFO_VISITOR, false);
    Frames(1);
    Game()->QuitToFrontend();
    EXPECT_EQ(Game()->GetPendingAction(), HUD_GAME_PENDING_QUIT);
    EXPECT_FALSE(Game()->LoadGame("other.sc6", 0));
    // The window plays its closing animation: the switch waits for it.
    const HudLayout* closing = FindLayout(LAYOUT_INFO_VISITOR);
    ASSERT_NE(closing, nullptr);
    Frames(1);
    EXPECT_EQ(Game()->GetPendingAction(), HUD_GAME_PENDING_QUIT);
    Wait(HudHarnessResources::ANIM_SECONDS + 0.2f);
    EXPECT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), 0);
    // Handed to the manager: the front end's HUD object replaces the park's.
    EXPECT_EQ(Game(), nullptr);
    EXPECT_NE(Hud()->GetHudFrontend(), nullptr);
}

TEST_F(HudGame, ANameTooLongIsRefusedWholeAndARefusedSwitchLetsTheParkGoOn) {
    PlayPark();
    const std::string name(::HudGame::FILE_NAME_BYTES, 'p');
    EXPECT_FALSE(Game()->ResumeGame(name.c_str(), 1));
    EXPECT_EQ(Game()->GetPendingAction(), HUD_GAME_PENDING_NONE);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 1);  // nothing closed

    // Held here but too long for the session: the manager refuses the load, and the park's bars
    // and input come back instead of waiting for good.
    const std::string longer(200, 'q');
    ASSERT_TRUE(Game()->ResumeGame(longer.c_str(), 1));
    Frames(3);
    EXPECT_EQ(Game()->GetPendingAction(), HUD_GAME_PENDING_NONE);
    HudLayout* bar = FindLayout(LAYOUT_MAIN01);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->AcceptsInput());
}

TEST_F(HudGame, ARightClickOnTrackRemovesNothingWhileItsConstructionIsClosed) {
    PlayPark();
    PointerMode(true);
    ASSERT_TRUE(Hud()->IsMouseUI());
    LocatorPickGuard guard(scripted_pick);
    TileElement* track = map_test_add(TRACK_X, TRACK_Y, TILE_ELEMENT_KIND_TRACK, 14, 16, 0xF);
    TileElement* path = map_test_add(TRACK_X + 32, TRACK_Y, TILE_ELEMENT_KIND_PATH, 14, 16, 0xF);
    ASSERT_TRUE(track && path);
    struct Case {
        const char* m_Name;
        int m_Mode;
        bool m_Path;     // the pick finds the footpath (else the track)
        bool m_Removes;  // the removal runs: the path goes, or the refusal shows
    };
    const Case cases[] = {
        {"no tool, track", HUD_CONSTRUCTION_NONE, false, false},
        {"ride tool, its window closed, track", HUD_CONSTRUCTION_RIDE, false, false},
        {"no tool, path", HUD_CONSTRUCTION_NONE, true, false},
        {"scenery tool, path", HUD_CONSTRUCTION_SCENERY, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Game()->CloseConstructionTools();
        if (c.m_Mode == HUD_CONSTRUCTION_RIDE)
            Game()->OpenRideTool(false);
        else if (c.m_Mode == HUD_CONSTRUCTION_SCENERY)
            Game()->OpenSceneryTool();
        s_Hit = c.m_Path ? InteractionRecord{PAINT_KIND_FOOTPATH, TRACK_X + 32, TRACK_Y, path}
                         : InteractionRecord{PAINT_KIND_TRACK, TRACK_X, TRACK_Y, track};
        const size_t pathRun = map_test_run(TRACK_X + 32, TRACK_Y).size();
        MoveMouse(PARK_POINT.x, PARK_POINT.y);
        Frames(1);
        Engine()->MouseButtonDown(1);
        Frames(1);
        Engine()->MouseButtonUp();
        Frames(1);
        EXPECT_EQ(track_elements_at(TRACK_X, TRACK_Y), 1);
        const bool removed = map_test_run(TRACK_X + 32, TRACK_Y).size() != pathRun;
        const bool refused = CountLayoutsOfType(LAYOUT_WARNING) > 0;
        EXPECT_EQ(removed || refused, c.m_Removes);
        Hud()->ClosePopups();
        Frames(1);
    }
}

namespace {

constexpr uint16_t REMOVAL_TITLE = 1000, REMOVAL_REASON = 1001;

void refuse_removal(int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*, int32_t*) {
    g_GameCommandErrorTitle = REMOVAL_TITLE;
    g_GameCommandErrorReason = REMOVAL_REASON;
    *cost = GAME_COMMAND_FAILURE;
}

}  // namespace

// A refused removal by right click, with the path tool open, shows the game's own text (its
// title and reason), not a code.
TEST_F(HudGame, ARefusedRightClickRemovalShowsTheGamesText) {
    PlayPark();
    PointerMode(true);
    park_test_load_texts({REMOVAL_TITLE, REMOVAL_REASON});
    Stub(LAYOUT_WARNING);
    LocatorPickGuard guard(scripted_pick);
    GameCommandRowGuard refusal(GAME_COMMAND_REMOVE_FOOTPATH, refuse_removal);
    TileElement* path = map_test_add(TRACK_X + 32, TRACK_Y, TILE_ELEMENT_KIND_PATH, 14, 16, 0xF);
    ASSERT_NE(path, nullptr);
    Game()->OpenPathTool();
    ASSERT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_PATH);
    s_Hit = InteractionRecord{PAINT_KIND_FOOTPATH, TRACK_X + 32, TRACK_Y, path};
    MoveMouse(PARK_POINT.x, PARK_POINT.y);
    Frames(1);
    Engine()->MouseButtonDown(1);
    Frames(1);
    Engine()->MouseButtonUp();
    Frames(1);
    auto* warning = static_cast<StubLayout*>(FindLayout(LAYOUT_WARNING));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->m_Text, "T1000\nT1001");
}

}  // namespace hud_game_tests
