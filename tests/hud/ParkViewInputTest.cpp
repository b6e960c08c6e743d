// The park view's input on view 0 of a fixture park: one-finger drags and their fling, the
// pinch and its locks, a touch that stops a fling, the wheel and the zoom keys, mouse drags (the
// right button's scroll, the left button's pan and its click slop), and arrow-key and edge
// scrolling in mouse UI only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_interface.h"
#include "game/core/locator.h"
#include "game/core/sprite.h"
#include "game/paint/game_view_list.h"
#include "game/paint/paint_session_types.h"
#include "game/peeps/peep_pickup.h"
#include "hud/Hud3DView.h"
#include "hud/HudFloatingInfo.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "tests/support/HudHarness.h"
#include "tests/support/ParkTestSupport.h"

namespace {

// What every pick of the park finds while a test scripts it.
InteractionRecord s_Hit{};
const InteractionRecord* scripted_pick(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t, uint32_t,
                                       Locator*) {
    return s_Hit.m_Kind != PAINT_KIND_NONE ? &s_Hit : nullptr;
}

// A stick held at full deflection to the right.
struct Stick : PhysicalInputInterface {
    void GetAxes(float* x, float* y) override {
        *x = 1.0f;
        *y = 0.0f;
    }
};

struct ViewPoint {
    int32_t x = 0, y = 0;
    bool operator==(const ViewPoint& o) const { return x == o.x && y == o.y; }
};

// The view is driven on its own: it takes the engine's touch role, and each frame runs its
// update beside the application's.
class ParkViewInput : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        // View 0 as a park has it, centred away from the map's edge so every way can scroll.
        ASSERT_EQ(Views().AcquireView(1, 1), 0);
        Views().ResizeView(0, SCREEN_WIDTH, SCREEN_HEIGHT, 0);
        Views().SetViewCentre(0, 3000, 1800, 0, GAME_VIEW_MOVE_JUMP, 0);
        m_View = std::make_unique<Hud3DView>();
        Engine()->SetExternalTouchHandler(m_View.get());
    }
    void TearDown() override {
        Engine()->SetExternalTouchHandler(Hud());
        m_View.reset();
        HudHarness::TearDown();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_View->Update(FRAME);
            Frames(1);
        }
    }
    ViewPoint ViewCentre() const {
        ViewPoint c;
        Interface().GetViewCentre(0, &c.x, &c.y, nullptr);
        return c;
    }
    struct Zoom {
        int m_Level = 0, m_Step = 0;
        float m_Scale = 0.0f;
        bool operator==(const Zoom& o) const {
            return m_Level == o.m_Level && m_Step == o.m_Step && m_Scale == o.m_Scale;
        }
    };
    Zoom ViewZoom() const {
        Zoom z;
        m_Session->GetViewZoom(0, &z.m_Level, &z.m_Step);
        z.m_Scale = m_Session->GetViewZoomScale(0);
        return z;
    }
    // The zoom one step in from the start zoom, and back to the start.
    Zoom OneStepIn() {
        m_Session->ResetViewZoom(0);
        m_Session->ZoomViewIn(0);
        const Zoom in = ViewZoom();
        m_Session->ResetViewZoom(0);
        return in;
    }
    int Down(float x, float y) {
        const MthVector2 at{x, y};
        return Engine()->TouchAddPosition(&at, -1);
    }
    void Move(int slot, float x, float y) {
        const MthVector2 to{x, y};
        Engine()->TouchMovePosition(slot, &to);
    }
    void Up(int slot) { Engine()->TouchRemovePosition(slot); }
    // A one-finger drag from (500, 400) whose last move is (dx, dy).
    void DragEndingWith(float dx, float dy) {
        const int slot = Down(500.0f, 400.0f);
        Move(slot, 540.0f, 420.0f);
        Move(slot, 540.0f + dx, 420.0f + dy);
        Up(slot);
    }

    // Two fingers about (500, 400) moved apart.
    void PinchApart() {
        const int a = Down(450.0f, 400.0f);
        const int b = Down(550.0f, 400.0f);
        for (int i = 1; i <= 4; ++i) {
            Move(a, 450.0f - 20.0f * float(i), 400.0f);
            Move(b, 550.0f + 20.0f * float(i), 400.0f);
        }
        Up(b);
        Up(a);
    }
    void EdgeScrolling(bool on) { Engine()->SetEdgeScrollOff(!on); }

    std::unique_ptr<Hud3DView> m_View;
};

TEST_F(ParkViewInput, AFlingNeedsALastMoveLongerThanTheThreshold) {
    struct Case {
        float m_Dx, m_Dy;
        bool m_Flings;
    };
    const Case cases[] = {{4, 2, false}, {5, 0, true}, {0, -5, true}, {-3, -3, false}, {-4, -3, true}};
    for (const Case& c : cases) {
        DragEndingWith(c.m_Dx, c.m_Dy);
        const MthVector2 v = m_View->GetFlingVelocity();
        EXPECT_EQ(v.x != 0.0f || v.y != 0.0f, c.m_Flings) << c.m_Dx << ", " << c.m_Dy;
        EXPECT_EQ(m_View->IsScrollActive(), c.m_Flings) << "a still drag is applied at once";
        const ViewPoint before = ViewCentre();
        Step(1);
        EXPECT_EQ(!(ViewCentre() == before), c.m_Flings) << c.m_Dx << ", " << c.m_Dy;
        Step(70);
        EXPECT_FALSE(m_View->IsScrollActive());
    }
}

// A finger that stops before it lifts has stopped the park: a fast last move held still for
// longer than the hold time flings no more; lifted within it, it still does.
TEST_F(ParkViewInput, ADragHeldStillBeforeItsReleaseDoesNotFling) {
    for (const auto& [frames, flings] : {std::pair{2, true}, {12, false}}) {
        const int slot = Down(500.0f, 400.0f);
        Move(slot, 540.0f, 420.0f);
        Move(slot, 560.0f, 420.0f);
        Step(frames);
        const ViewPoint held = ViewCentre();
        Up(slot);
        const MthVector2 v = m_View->GetFlingVelocity();
        EXPECT_EQ(v.x != 0.0f || v.y != 0.0f, flings) << frames;
        Step(1);
        EXPECT_EQ(!(ViewCentre() == held), flings) << frames;
        Step(70);
        EXPECT_FALSE(m_View->IsScrollActive());
    }
}

TEST_F(ParkViewInput, AOneAxisFlingStopsWithinASecond) {
    DragEndingWith(8, 0);
    ASSERT_TRUE(m_View->IsScrollActive());
    int frames = 0;
    while (m_View->IsScrollActive() && frames < 120) {
        Step(1);
        ++frames;
    }
    EXPECT_FALSE(m_View->IsScrollActive()) << "the still axis counts as stopped";
    EXPECT_GE(frames, 55);
    EXPECT_LE(frames, 62);
    const MthVector2 v = m_View->GetFlingVelocity();
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
    const ViewPoint after = ViewCentre();
    Step(5);
    EXPECT_EQ(ViewCentre(), after);
}

TEST_F(ParkViewInput, TheScrollLockStopsDragsAndTheZoomLockStopsPinches) {
    struct Case {
        bool m_Scroll, m_Zoom;
        bool m_DragMoves, m_PinchZooms;
    };
    const Case cases[] = {{true, true, true, true}, {false, true, false, true}, {true, false, true, false}};
    for (const Case& c : cases) {
        m_View->SetScrollEnabled(c.m_Scroll);
        m_View->SetZoomEnabled(c.m_Zoom);
        const ViewPoint before = ViewCentre();
        DragEndingWith(1, 1);
        EXPECT_EQ(!(ViewCentre() == before), c.m_DragMoves) << c.m_Scroll << c.m_Zoom;
        EXPECT_FALSE(m_View->IsScrollActive());
        m_Session->SetViewZoomScale(0, 0.5f);
        PinchApart();
        EXPECT_EQ(m_Session->GetViewZoomScale(0) != 0.5f, c.m_PinchZooms) << c.m_Scroll << c.m_Zoom;
        EXPECT_FALSE(m_View->IsTouchActive());
        EXPECT_FALSE(m_View->IsScrollActive());
    }
}

TEST_F(ParkViewInput, ATouchDuringAFlingStopsItAndIsNoTap) {
    if (g_HudGame == nullptr)
        Hud()->CreateHudGame();
    ASSERT_NE(g_HudGame, nullptr);
    // Without a fling a touch may be a tap.
    g_HudGame->SetTouchCandidate(1);
    Up(Down(300.0f, 300.0f));
    EXPECT_EQ(g_HudGame->GetTouchCandidate(), 1);

    DragEndingWith(10, 0);
    Step(3);
    ASSERT_TRUE(m_View->IsScrollActive());
    g_HudGame->SetTouchCandidate(1);
    const int slot = Down(300.0f, 300.0f);
    EXPECT_EQ(g_HudGame->GetTouchCandidate(), 0);
    EXPECT_EQ(m_View->GetFlingVelocity().x, 0.0f);
    const ViewPoint held = ViewCentre();
    Step(3);
    EXPECT_EQ(ViewCentre(), held) << "the park stays under the finger";
    Up(slot);
    EXPECT_FALSE(m_View->IsScrollActive());
}

TEST_F(ParkViewInput, EdgesScrollInMouseUIWhileEdgeScrollingIsOn) {
    PointerMode(true);
    MoveMouse(10.0f, 400.0f);  // 10 units from the left edge
    EdgeScrolling(true);
    ViewPoint last = ViewCentre();
    for (int i = 0; i < 3; ++i) {
        Step(1);
        EXPECT_FALSE(ViewCentre() == last) << "frame " << i;
        last = ViewCentre();
    }
    EdgeScrolling(false);
    Step(3);
    EXPECT_EQ(ViewCentre(), last) << "the edge is still with edge scrolling off";
    Engine()->KeyPressed(37, 0);  // an arrow key held
    Step(1);
    EXPECT_FALSE(ViewCentre() == last);
    Engine()->KeyReleased(37, 0);
    last = ViewCentre();
    MoveMouse(500.0f, 400.0f);
    EdgeScrolling(true);
    Step(3);
    EXPECT_EQ(ViewCentre(), last) << "away from the edges nothing scrolls";
}

TEST_F(ParkViewInput, TouchUIHasNoEdgeKeyOrMouseDragScrolling) {
    ASSERT_TRUE(Hud()->IsTouchUI());
    EdgeScrolling(true);
    MoveMouse(5.0f, 5.0f);
    Engine()->KeyPressed(39, 0);
    const ViewPoint before = ViewCentre();
    Step(3);
    Engine()->KeyReleased(39, 0);
    EXPECT_EQ(ViewCentre(), before);
    MoveMouse(500.0f, 400.0f);
    Engine()->MouseButtonDown(1);
    EXPECT_FALSE(m_View->IsMouseDragging());
    MoveMouse(600.0f, 450.0f);
    Step(3);
    Engine()->MouseButtonUp();
    EXPECT_EQ(ViewCentre(), before);
}

TEST_F(ParkViewInput, AMouseDragScrollsByThePointerAndComesBackWhereItBegan) {
    PointerMode(true);
    MoveMouse(500.0f, 400.0f);
    Engine()->MouseButtonDown(1);
    ASSERT_TRUE(m_View->IsMouseDragging());
    EXPECT_TRUE(m_View->IsMouseButtonHeld());
    const ViewPoint start = ViewCentre();
    MoveMouse(540.0f, 400.0f);
    Step(1);
    EXPECT_TRUE(m_View->IsMouseDragMoved());
    EXPECT_TRUE(Hud()->IsViewDragging());
    const ViewPoint dragged = ViewCentre();
    EXPECT_FALSE(dragged == start);
    // Near an edge the pointer goes to the centre and the drag goes on from there.
    MoveMouse(1020.0f, 400.0f);
    Step(1);
    EXPECT_EQ(Engine()->GetPointerPosition().x, SCREEN_WIDTH / 2.0f);
    EXPECT_EQ(Engine()->GetPointerPosition().y, SCREEN_HEIGHT / 2.0f);
    EXPECT_EQ(ViewCentre(), dragged);
    Engine()->MouseButtonUp();
    const ViewPoint released = ViewCentre();
    EXPECT_FALSE(m_View->IsMouseDragging());
    EXPECT_EQ(Engine()->GetPointerPosition().x, 500.0f);
    EXPECT_EQ(Engine()->GetPointerPosition().y, 400.0f);
    // The button counts as held for two more frames.
    Step(2);
    EXPECT_TRUE(m_View->IsMouseButtonHeld());
    Step(1);
    EXPECT_FALSE(m_View->IsMouseButtonHeld());
    Step(1);
    EXPECT_FALSE(Hud()->IsViewDragging());

    // The reverse option turns the same move the other way.
    const ViewPoint a = ViewCentre();
    m_Session->SetReverseRightMouse(true);
    Engine()->MouseButtonDown(1);
    MoveMouse(540.0f, 400.0f);
    Step(1);
    Engine()->MouseButtonUp();
    const ViewPoint b = ViewCentre();
    EXPECT_EQ(b.x - a.x, -(released.x - start.x));
    EXPECT_EQ(b.y - a.y, -(released.y - start.y));
}

// A left drag in mouse UI pans as a finger does once it is past the click slop, the place
// pressed on staying under the pointer; an open tool (a build tool, or a window's or the
// session's tool on the park) or the scroll lock keeps the park still, and each spoils the
// click alike. A release leaves the park where it is: no fling.
TEST_F(ParkViewInput, ALeftDragInMouseUIPansPastTheClickSlopUnlessAToolOrTheLockHoldsThePark) {
    const ViewPoint start = ViewCentre();
    // Where the view goes scrolled by the pointer's whole way, (40, 20).
    m_Session->BeginViewScroll(0);
    m_Session->ScrollView(0, 40, 20, 1);
    m_Session->ApplyViewScroll(0);
    const ViewPoint panned = ViewCentre();
    ASSERT_FALSE(panned == start);
    PointerMode(true);
    const float slop = Hud3DView::CLICK_SLOP * Engine()->GetUIScale();
    enum Hold { FREE, BUILD_TOOL, LAND_BUYING, SCROLL_LOCK };
    struct Case {
        const char* m_Name;
        Hold m_Hold;
        float m_Dx, m_Dy;  // the pointer's way from the press
        bool m_Pans, m_Spoilt;
    };
    const Case cases[] = {
        {"within the slop", FREE, slop * 0.6f, slop * 0.6f, false, false},
        {"past the slop", FREE, 40.0f, 20.0f, true, true},
        {"a build tool open", BUILD_TOOL, 40.0f, 20.0f, false, true},
        {"the session's land buying on", LAND_BUYING, 40.0f, 20.0f, false, true},
        {"scrolling locked", SCROLL_LOCK, 40.0f, 20.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Views().SetViewCentre(0, 3000, 1800, 0, GAME_VIEW_MOVE_JUMP, 0);
        ASSERT_EQ(ViewCentre(), start);
        Hud()->SetConstructionMode(c.m_Hold == BUILD_TOOL ? HUD_CONSTRUCTION_TERRAFORM : HUD_CONSTRUCTION_NONE);
        if (c.m_Hold == LAND_BUYING)
            m_Session->BeginBuyLandTool();
        m_View->SetScrollEnabled(c.m_Hold != SCROLL_LOCK);
        const int slot = Down(500.0f, 400.0f);
        EXPECT_FALSE(m_View->IsPointerClickSpoilt());
        // In steps of about a unit, halves among them: only the way from the press counts, and
        // no fraction of it is lost.
        const int steps = std::max(1, int(std::ceil(std::max(std::fabs(c.m_Dx), std::fabs(c.m_Dy)))));
        for (int i = 1; i <= steps; ++i)
            Move(slot, 500.0f + c.m_Dx * float(i) / float(steps), 400.0f + c.m_Dy * float(i) / float(steps));
        Step(1);
        EXPECT_EQ(m_View->IsPointerPanning(), c.m_Pans);
        EXPECT_EQ(m_View->IsPointerClickSpoilt(), c.m_Spoilt);
        const ViewPoint dragged = ViewCentre();
        EXPECT_EQ(dragged, c.m_Pans ? panned : start);
        Up(slot);
        EXPECT_FALSE(m_View->IsPointerPanning());
        EXPECT_FALSE(m_View->IsScrollActive());
        Step(3);
        EXPECT_EQ(ViewCentre(), dragged) << "no fling";
        Hud()->SetConstructionMode(HUD_CONSTRUCTION_NONE);
        if (c.m_Hold == LAND_BUYING)
            m_Session->EndBuyLandTool();
        m_View->SetScrollEnabled(true);
    }
}

// A right drag that begins during a left pan takes the view on from where the pan got to.
TEST_F(ParkViewInput, ARightDragTakesOverFromALeftPan) {
    PointerMode(true);
    const int slot = Down(500.0f, 400.0f);
    Move(slot, 540.0f, 420.0f);
    ASSERT_TRUE(m_View->IsPointerPanning());
    const ViewPoint panned = ViewCentre();
    MoveMouse(540.0f, 420.0f);
    Engine()->MouseButtonDown(1);
    EXPECT_FALSE(m_View->IsPointerPanning());
    EXPECT_EQ(ViewCentre(), panned);
    Move(slot, 560.0f, 440.0f);  // the left button's moves are the right drag's now
    EXPECT_EQ(ViewCentre(), panned);
    MoveMouse(560.0f, 420.0f);
    Step(1);
    EXPECT_FALSE(ViewCentre() == panned);
    Engine()->MouseButtonUp();
    Up(slot);
}

// A right press is the park's only where the park shows: one on a window is the window's, and the
// drag from it leaves the park and the pointer where they are. A drag begun on the park is the
// park's to its release, over a window too.
TEST_F(ParkViewInput, ARightDragScrollsOnlyWhenItBeginsOverThePark) {
    PointerMode(true);
    Stub(LAYOUT_PAUSE);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_PAUSE, false), nullptr);
    Frames(1);
    struct Case {
        const char* m_Name;
        float m_FromX, m_FromY, m_ToX, m_ToY;
        bool m_Scrolls;
    };
    const Case cases[] = {
        {"from the window's root out over the park", 512.0f, 384.0f, 600.0f, 450.0f, false},
        {"within the window", 500.0f, 380.0f, 530.0f, 390.0f, false},
        {"from the park onto the window", 400.0f, 300.0f, 512.0f, 384.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Views().SetViewCentre(0, 3000, 1800, 0, GAME_VIEW_MOVE_JUMP, 0);
        Step(3);  // past the last release's held frames
        const ViewPoint start = ViewCentre();
        MoveMouse(c.m_FromX, c.m_FromY);
        ASSERT_EQ(Layouts()->IsPointOverLayout(Engine()->GetPointerPosition()), !c.m_Scrolls);
        Engine()->MouseButtonDown(1);
        EXPECT_EQ(m_View->IsMouseDragging(), c.m_Scrolls);
        EXPECT_EQ(m_View->IsMouseButtonHeld(), c.m_Scrolls);
        MoveMouse(c.m_ToX, c.m_ToY);
        Step(2);
        EXPECT_EQ(ViewCentre() == start, !c.m_Scrolls);
        EXPECT_EQ(Hud()->IsViewDragging(), c.m_Scrolls);
        Engine()->MouseButtonUp();
        EXPECT_FALSE(m_View->IsMouseDragging());
        // The park's drag brings the pointer back to its press; a window's press leaves it.
        EXPECT_EQ(Engine()->GetPointerPosition().x, c.m_Scrolls ? c.m_FromX : c.m_ToX);
        EXPECT_EQ(Engine()->GetPointerPosition().y, c.m_Scrolls ? c.m_FromY : c.m_ToY);
        const ViewPoint released = ViewCentre();
        Step(3);
        EXPECT_EQ(ViewCentre(), released) << "nothing goes on after the release";
    }
}

// A wheel turn during a left pan zooms, and the pan goes on from where the pointer is at the
// new zoom: its next move scrolls by that move alone.
TEST_F(ParkViewInput, AWheelTurnDuringALeftPanLetsThePanGoOnFromThePointerAtTheNewZoom) {
    PointerMode(true);
    const int slot = Down(500.0f, 400.0f);
    Move(slot, 540.0f, 420.0f);
    ASSERT_TRUE(m_View->IsPointerPanning());
    MoveMouse(540.0f, 420.0f);
    const Zoom before = ViewZoom();
    Wheel(0.0f, 1.0f);
    ASSERT_FALSE(ViewZoom() == before);
    const ViewPoint zoomed = ViewCentre();
    Move(slot, 560.0f, 430.0f);
    EXPECT_TRUE(m_View->IsPointerPanning());
    const ViewPoint moved = ViewCentre();
    Up(slot);
    // The same move from the zoomed view, scrolled on its own.
    Views().SetViewCentre(0, zoomed.x, zoomed.y, 0, GAME_VIEW_MOVE_JUMP, 0);
    m_Session->BeginViewScroll(0);
    m_Session->ScrollView(0, 20, 10, 1);
    m_Session->ApplyViewScroll(0);
    EXPECT_EQ(moved, ViewCentre());
}

TEST_F(ParkViewInput, TheWheelZoomsUnlessThePointerIsOverALayout) {
    MoveMouse(200.0f, 200.0f);
    const Zoom in = OneStepIn();
    const Zoom start = ViewZoom();
    ASSERT_FALSE(in == start);
    Wheel(0.0f, 1.0f);
    EXPECT_EQ(ViewZoom(), in);
    Wheel(0.0f, -1.0f);
    EXPECT_EQ(ViewZoom(), start);
    Wheel(1.0f, 0.0f);
    EXPECT_EQ(ViewZoom(), start);

    Stub(LAYOUT_PAUSE);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_PAUSE, false), nullptr);
    Frames(1);
    MoveMouse(512.0f, 384.0f);  // the stub's root
    ASSERT_TRUE(Layouts()->IsPointOverLayout(Engine()->GetPointerPosition()));
    Wheel(0.0f, 1.0f);
    EXPECT_EQ(ViewZoom(), start);
}

TEST_F(ParkViewInput, TheZoomKeysStepTheZoom) {
    if (m_Session->GetKeyBinding(HUD_ACTION_ZOOM_OUT) != 33)
        Hud()->ResetKeyBindings();
    ASSERT_EQ(m_Session->GetKeyBinding(HUD_ACTION_ZOOM_OUT), 33);
    ASSERT_EQ(m_Session->GetKeyBinding(HUD_ACTION_ZOOM_IN), 34);
    const Zoom in = OneStepIn();
    const Zoom start = ViewZoom();
    KeyCode(34);
    EXPECT_EQ(ViewZoom(), in);
    KeyCode(33);
    EXPECT_EQ(ViewZoom(), start);
    KeyCode(34, true);  // with a modifier held the key is another binding's
    EXPECT_EQ(ViewZoom(), start);
}

TEST_F(ParkViewInput, FloatingMoneyGoesToTheViewsFloatingTexts) {
    EXPECT_EQ(g_Hud3DView, m_View.get());
    HudFloatingInfo* info = m_View->GetFloatingInfo();
    ASSERT_NE(info, nullptr);
    m_View->ShowFloatingCost(0, 0, 3000, 1800, 0);
    EXPECT_EQ(info->CountActive(), 0);
    m_View->ShowFloatingCost(0, 250, 3000, 1800, 0);
    EXPECT_EQ(info->CountActive(), 1);
    m_View->ShowFloatingInfo(0, 120, 3000, 1800, 0);
    EXPECT_EQ(info->CountActive(), 2);
    Step(int(3.0f / FRAME));
    EXPECT_EQ(info->CountActive(), 0) << "the view's update runs the texts";
}

TEST_F(ParkViewInput, APadPicksUpOnlyAGuestOfThePoolThatMayBeLiftedAwayFromTheLayouts) {
    LocatorPickGuard guard(scripted_pick);
    Engine()->GamepadInitBindings(76);
    GamepadState pad;
    PhysicalInputInterface lift, drop;
    pad.SetPhysicalInput(5, &lift);
    pad.SetPhysicalInput(6, &drop);
    Engine()->SetGamepadState(&pad);
    Engine()->GamepadSetBindingUniversal(5, 1u, 27);
    Engine()->GamepadSetBindingUniversal(6, 1u, 28);
    auto press = [this](PhysicalInputInterface& button) {
        button.m_StateBits = 1;
        Step(1);
        button.m_StateBits = 0;
        Step(1);
    };
    SpriteRecord* guest = park_test_add_guest();
    ASSERT_NE(guest, nullptr);
    Stub(LAYOUT_PAUSE);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_PAUSE, false), nullptr);
    Frames(1);

    // A person record outside the sprite pool names no guest.
    SpriteRecord stray = *guest;
    s_Hit = InteractionRecord{PAINT_KIND_ENTITY, 64, 64, &stray};
    MoveMouse(200.0f, 200.0f);
    press(lift);
    EXPECT_EQ(peep_pickup_held(), 0xFFFF);
    // Over a layout nothing is picked.
    s_Hit = InteractionRecord{PAINT_KIND_ENTITY, 64, 64, guest};
    MoveMouse(512.0f, 384.0f);
    press(lift);
    EXPECT_EQ(peep_pickup_held(), 0xFFFF);
    // Away from the layouts the guest is lifted, and a drop where nothing can hold it puts it back.
    MoveMouse(200.0f, 200.0f);
    press(lift);
    EXPECT_EQ(peep_pickup_held(), sprite_index_of(guest));
    Logs().Clear();
    press(drop);
    EXPECT_EQ(peep_pickup_held(), 0xFFFF);
    EXPECT_TRUE(Logs().Contains("Drop Person unsuccessful."));
    Engine()->SetGamepadState(nullptr);
}

TEST_F(ParkViewInput, ThePadStickScrollsTheParkInMouseUIOnly) {
    Engine()->GamepadInitBindings(76);
    GamepadState pad;
    Stick stick;
    stick.m_StateBits = 1;
    pad.SetPhysicalInput(21, &stick);
    Engine()->SetGamepadState(&pad);
    Engine()->GamepadSetBindingUniversal(21, 1u, 17);
    MoveMouse(500.0f, 400.0f);
    for (bool mouse : {false, true}) {
        PointerMode(mouse);
        const ViewPoint before = ViewCentre();
        Step(3);
        EXPECT_EQ(!(ViewCentre() == before), mouse) << "mouse UI " << mouse;
    }
    Engine()->SetGamepadState(nullptr);
}

}  // namespace
