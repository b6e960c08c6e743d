// Window snapping after a drop and the gamepad's focus mode, over the harness (1024 x 768,
// UI scale 2): which bars pull a dropped window back, the pad's grab, move, drop and close,
// the jump between controls, and the pointer warp when a window opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Gamepad.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "tests/support/HudHarness.h"

namespace {

constexpr int WINDOW = LAYOUT_LIST_RIDE;  // any information window

MthVector2 position_of(GUIObject* view) {
    MthVector2 p{0.0f, 0.0f};
    view->GetPosition(&p);
    return p;
}

// A window whose panel root holds buttons at the given offsets (design units from its centre):
// the panel is its highlight target, so the buttons are the pad's focus targets.
class GridLayout : public HudLayout {
public:
    static std::vector<MthVector2>& Offsets() {
        static std::vector<MthVector2> offsets;
        return offsets;
    }
    static HudLayout* Create(const HudLayoutArgs&) { return new GridLayout(); }

    GridLayout() {
        const int layer = AcquireInfoLayer();
        SetCategory(HUD_CATEGORY_INFO);
        GUIManager* gui = HelixEngine::GetInstance()->GetGUIManager();
        m_Root = GUIView::FromObject(gui->SpawnObject(GUITYPE_VIEW, layer));
        m_Root->SetId("Grid");
        m_Root->SetSizeScaled(true, true, 200.0f, 150.0f);
        m_Root->SetPositionXYScaled(512.0f, 384.0f, false, false);
        for (size_t i = 0; i < Offsets().size(); ++i) {
            GUIButton* button = GUIButton::FromObject(gui->SpawnObject(GUITYPE_BUTTON, layer));
            button->SetParent(m_Root);
            button->SetHorzAnchor(GUI_ANCHOR_CENTER);
            button->SetVertAnchor(GUI_ANCHOR_CENTER);
            button->SetId(("Grid" + std::to_string(i)).c_str());
            button->SetSizeScaled(true, true, 30.0f, 30.0f);
            button->SetPositionXY(Offsets()[i].x, Offsets()[i].y);
            button->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    ~GridLayout() override { ReleaseWidgets(); }
    void ReleaseWidgets() override {
        if (m_Root != nullptr)
            HelixEngine::GetInstance()->GetGUIManager()->DestroyObject(m_Root);
        m_Root = nullptr;
    }
    GUIObject* GetRoot() override { return m_Root; }
    GUIObject* GetHighlightTarget() override { return m_Root; }
    bool HitTest(const MthVector2& point) override {
        MthVector2 min, max;
        m_Root->GetClipBounds(&min, &max);
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

private:
    GUIView* m_Root = nullptr;
};

// One pad button: held while its state bit is set.
struct PadInput : PhysicalInputInterface {
    void Hold(bool held) { m_StateBits = held ? 1u : 0u; }
};

}  // namespace

// ---- Snapping ---------------------------------------------------------------------------------------

class HudSnapping : public HudHarness {
protected:
    // A window of 100 x 60 (200 x 120 on screen) with its centre at (x, y), and the pointer at p.
    GUIObject* Window(float x, float y) {
        StubLayoutShape shape;
        shape.m_Window = true;
        Stub(WINDOW, shape);
        HudLayout* window = Layouts()->OpenLayout(WINDOW, false);
        if (window == nullptr)
            return nullptr;
        window->GetRoot()->SetPositionXYScaled(x, y, false, false);
        return window->GetRoot();
    }
    MthVector2 Drop(GUIObject* root, float x, float y, const MthVector2& pointer) {
        root->SetPositionXYScaled(x, y, false, false);
        Hud()->SetPointerPosition(pointer);
        Layouts()->SnapDroppedWindow(root);
        return position_of(root);
    }
    void SetNoMoney(bool on) { const_cast<GameStatusRecord&>(m_Session->GetStatus()).m_NoMoney = on ? 1 : 0; }
};

TEST_F(HudSnapping, DroppedMidScreenOnlyKeepsFortyUnitsOnScreenAtTheLeft) {
    GUIObject* root = Window(0, 0);
    ASSERT_NE(root, nullptr);
    const MthVector2 middle{512, 384};
    const struct {
        float m_X, m_Y, m_WantX, m_WantY;
    } cases[] = {
        {-500, 900, -20, 900},  // 40 x 2 of its 200 stay visible; above the screen it may stay
        {300, 300, 300, 300},
        {-20, -400, -20, -400},
        {1500, 384, 1500, 384},  // the right side is not clamped
    };
    for (const auto& c : cases) {
        const MthVector2 at = Drop(root, c.m_X, c.m_Y, middle);
        EXPECT_EQ(at.x, c.m_WantX) << c.m_X << ", " << c.m_Y;
        EXPECT_EQ(at.y, c.m_WantY) << c.m_X << ", " << c.m_Y;
    }
}

TEST_F(HudSnapping, InAParkTheBarsPullTheWindowBelowTheTopLimitAndAboveTheBottom) {
    HudGame game;
    GUIObject* root = Window(0, 0);
    ASSERT_NE(root, nullptr);
    // Over the top-left bar: the top edge at or below 768 - 64 (the 32 x 2 limit).
    EXPECT_EQ(Drop(root, 400, 760, {100, 760}).y, 704 - 60);
    // Reaching into the columns of the corner controls (94 x 2): the limit is 76 x 2 down.
    EXPECT_EQ(Drop(root, 900, 760, {1000, 700}).y, 616 - 60);
    // Over the bottom-left corner, dropped low: the top edge 50 x 2 up.
    EXPECT_EQ(Drop(root, 400, -100, {100, 20}).y, 100 - 60);
    // Bottom-right corner zone: 118 x 2 wide.
    EXPECT_EQ(Drop(root, 400, -100, {1024 - 230, 20}).y, 100 - 60);
    EXPECT_EQ(Drop(root, 400, -100, {1024 - 240, 20}).y, -100);
}

TEST_F(HudSnapping, TheTopLeftBarEndsAt208Or292ByTheNoMoneyFlag) {
    HudGame game;
    GUIObject* root = Window(0, 0);
    ASSERT_NE(root, nullptr);
    const MthVector2 pointer{500, 750};  // between 208 x 2 and 292 x 2
    SetNoMoney(false);
    EXPECT_EQ(Drop(root, 400, 760, pointer).y, 644);
    SetNoMoney(true);
    EXPECT_EQ(Drop(root, 400, 760, pointer).y, 760);
    EXPECT_EQ(Drop(root, 400, 760, {416, 750}).y, 644);  // the edge itself counts
}

TEST_F(HudSnapping, OutsideAParkTheEditorBarsCountOnlyWhileOpen) {
    GUIObject* root = Window(0, 0);
    ASSERT_NE(root, nullptr);
    const MthVector2 bottomLeft{100, 20};
    EXPECT_EQ(Drop(root, 400, -100, bottomLeft).y, -100);
    EXPECT_EQ(Drop(root, 400, -100, {512, 20}).y, 40);  // the bottom-centre band always counts
    Stub(LAYOUT_EDITOR_LANDSCAPE);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_EDITOR_LANDSCAPE, false), nullptr);
    EXPECT_EQ(Drop(root, 400, -100, bottomLeft).y, 40);
    EXPECT_EQ(Drop(root, 400, -100, {200, 20}).y, -100);  // 88 x 2 wide
}

TEST_F(HudSnapping, NewWindowsUnderTheCornerBarAndTheScreenClamps) {
    HudGame game;
    GUIObject* root = Window(1000, 740);
    ASSERT_NE(root, nullptr);
    Hud()->SetPointerPosition({600, 700});
    Layouts()->KeepNewWindowClearOfCornerBar(root);
    EXPECT_EQ(position_of(root).y, 616 - 60);
    root->SetPositionXYScaled(1000, 740, false, false);
    Hud()->SetPointerPosition({600, 600});  // below the corner bar's height
    Layouts()->KeepNewWindowClearOfCornerBar(root);
    EXPECT_EQ(position_of(root).y, 740);
    root->SetPositionXYScaled(400, 740, false, false);  // clear of the corner
    Hud()->SetPointerPosition({600, 700});
    Layouts()->KeepNewWindowClearOfCornerBar(root);
    EXPECT_EQ(position_of(root).y, 740);

    root->SetPositionXYScaled(-50, -50, false, false);
    HudLayoutManager::ClampViewToScreen(root, 10);
    EXPECT_EQ(position_of(root).x, 100);
    EXPECT_EQ(position_of(root).y, 60 + 20);
    root->SetPositionXYScaled(1000, 760, false, false);
    HudLayoutManager::ClampViewToScreen(root, 0);
    EXPECT_EQ(position_of(root).x, 1024 - 100);
    EXPECT_EQ(position_of(root).y, 616 - 60);  // under the corner controls
    // Too tall to go under them: beside them.
    root->SetPositionXYScaled(1000, 760, false, false);
    HudLayoutManager::ClampViewToScreen(root, 300);
    EXPECT_EQ(position_of(root).x, 1024 - 188 - 100);
    EXPECT_EQ(position_of(root).y, 768 - 60);
}

TEST_F(HudSnapping, BelowTheTopBarOnResize) {
    GUIObject* root = Window(0, 0);
    ASSERT_NE(root, nullptr);
    // Half height 60, t = 40: the top edge between 84 + 40 and 768 - 84 + 20. A window inside
    // the band is not moved (each resize used to carry it on), and a second clamp changes nothing.
    const struct { float m_Y, m_Want; } cases[] = {{300, 300}, {20, 64}, {64, 64}, {760, 644}, {650, 644}, {644, 644}};
    for (const auto& c : cases) {
        root->SetPositionXYScaled(400, c.m_Y, false, false);
        HudLayoutManager::ClampViewBelowTopBar(root);
        EXPECT_EQ(position_of(root).y, c.m_Want) << c.m_Y;
        HudLayoutManager::ClampViewBelowTopBar(root);
        EXPECT_EQ(position_of(root).y, c.m_Want) << c.m_Y << " again";
        EXPECT_EQ(position_of(root).x, 400) << c.m_Y;
    }
}

// ---- Pad focus ----------------------------------------------------------------------------------------

class HudPadFocus : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        for (int i = 0; i < INPUTS; ++i)
            m_Pad.SetPhysicalInput(i, &m_Inputs[i]);
        Engine()->SetGamepadState(&m_Pad);
        Engine()->GamepadInitBindings(76);
        for (int action : {8, 9, 23, 24, 25, 26})
            Engine()->GamepadSetBindingUniversal(InputOf(action), 1u, action);
    }
    void TearDown() override {
        HudHarness::TearDown();  // the engine goes with its bindings
    }
    static int InputOf(int action) { return action == 8 ? 0 : action == 9 ? 1 : action - 21; }
    PadInput& Button(int action) { return m_Inputs[InputOf(action)]; }
    // Held for one frame.
    void Press(int action) {
        Button(action).Hold(true);
        Frames(1);
        Button(action).Hold(false);
    }
    void Point(float x, float y) { Engine()->SetPointerPosition({x, y}); }
    MthVector2 Pointer() const { return Engine()->GetPointerPosition(); }
    StubLayout* OpenWindow() {
        StubLayoutShape shape;
        shape.m_Window = true;
        Stub(WINDOW, shape);
        auto* window = static_cast<StubLayout*>(Layouts()->OpenLayout(WINDOW, false));
        Frames(1);  // laid out
        return window;
    }
    static std::vector<int> EventsFrom(StubLayout* layout, GUIObject* sender) {
        std::vector<int> types;
        for (const auto& event : layout->m_Events)
            if (event.first == sender && event.second >= GUI_EVENT_DRAG_START && event.second <= GUI_EVENT_DRAG_END)
                types.push_back(event.second);
        return types;
    }
    GridLayout* OpenGrid(const std::vector<MthVector2>& offsets) {
        GridLayout::Offsets() = offsets;
        HudLayoutRegistry::Unregister(WINDOW);
        HudLayoutRegistry::Register(WINDOW, HUD_OPEN_LAYOUT, &GridLayout::Create, "grid_layout");
        auto* grid = static_cast<GridLayout*>(Layouts()->OpenLayout(WINDOW, false));
        Frames(1);
        return grid;
    }
    MthVector2 CentreOf(const char* id) { return Centre(Widget(id)); }

    static constexpr int INPUTS = 6;
    PadInput m_Inputs[INPUTS];
    GamepadState m_Pad;
};

TEST_F(HudPadFocus, GrabMoveAndDropSendTheDragEventsAndFocusModeFollows) {
    StubLayout* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    GUIObject* root = window->GetRoot();
    Point(522, 394);  // 10 right and up of the centre
    Press(23);
    EXPECT_EQ(EventsFrom(window, root), (std::vector<int>{GUI_EVENT_DRAG_START}));
    EXPECT_TRUE(Layouts()->IsFocusModeActive());
    EXPECT_EQ(Layouts()->GetFocusedWindow(), window);
    Engine()->SetHoverTime(100.0f);
    EXPECT_FALSE(Engine()->IsHoverTimeReached());

    Point(622, 444);
    Press(24);
    EXPECT_EQ(position_of(root).x, 612);  // the grab offset kept
    EXPECT_EQ(position_of(root).y, 434);
    Press(25);
    EXPECT_EQ(EventsFrom(window, root),
              (std::vector<int>{GUI_EVENT_DRAG_START, GUI_EVENT_DRAG_MOVE, GUI_EVENT_DRAG_END}));
    EXPECT_FALSE(Layouts()->IsFocusModeActive());
    EXPECT_EQ(Layouts()->GetFocusedWindow(), nullptr);
    Engine()->SetHoverTime(100.0f);
    EXPECT_TRUE(Engine()->IsHoverTimeReached());

    // Off every window the grab takes nothing.
    Point(5, 5);
    Press(23);
    EXPECT_FALSE(Layouts()->IsFocusModeActive());
}

TEST_F(HudPadFocus, WithATextSelectorOpenTheGrabMovesNothingAndCloseClosesTheSelector) {
    // Both screens close during a frame: what they hear is kept here.
    std::vector<int> windowDrags;
    std::vector<int> selectorNotices;
    StubLayoutShape windowShape;
    windowShape.m_Window = true;
    windowShape.m_OnEvent = [&](StubLayout& self, GUIObject* sender, int type) {
        if (sender == self.GetRoot() && type >= GUI_EVENT_DRAG_START && type <= GUI_EVENT_DRAG_END)
            windowDrags.push_back(type);
    };
    Stub(WINDOW, windowShape);
    HudLayout* window = Layouts()->OpenLayout(WINDOW, false);
    ASSERT_NE(window, nullptr);
    StubLayoutShape selectorShape;
    selectorShape.m_OnNotify = [&](StubLayout&, int kind, const char*, const char*) {
        selectorNotices.push_back(kind);
    };
    Stub(LAYOUT_TEXT_SELECTOR, selectorShape);
    ASSERT_NE(Layouts()->OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, "Main", false), nullptr);
    Frames(1);

    Point(512, 384);
    Press(23);
    EXPECT_FALSE(Layouts()->IsFocusModeActive());
    EXPECT_EQ(Layouts()->GetFocusedWindow(), window);  // remembered, not grabbed
    Point(700, 500);
    Press(24);
    EXPECT_EQ(position_of(window->GetRoot()).x, 512);
    EXPECT_TRUE(windowDrags.empty());

    Press(26);
    EXPECT_EQ(selectorNotices, (std::vector<int>{4}));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    EXPECT_EQ(CountLayoutsOfType(WINDOW), 1);
    EXPECT_EQ(Button(26).m_Flag, 1);  // consumed: pressed on, it closes nothing more
    Press(26);
    EXPECT_EQ(CountLayoutsOfType(WINDOW), 1);

    // Released and pressed again, it drops the remembered window first, then closes it.
    Button(26).m_Flag = 0;
    Point(512, 384);
    Press(26);
    EXPECT_EQ(windowDrags, (std::vector<int>{GUI_EVENT_DRAG_END}));
    EXPECT_EQ(CountLayoutsOfType(WINDOW), 0);
    EXPECT_EQ(Layouts()->GetFocusedWindow(), nullptr);
}

TEST_F(HudPadFocus, AGrabbedWindowThatClosesEndsTheGrab) {
    StubLayout* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Point(512, 384);
    Press(23);
    ASSERT_TRUE(Layouts()->IsFocusModeActive());
    window->CloseNow();
    Frames(1);
    EXPECT_EQ(Layouts()->GetFocusedWindow(), nullptr);
    EXPECT_FALSE(Layouts()->IsFocusModeActive());
    Button(24).Hold(true);  // a move now has no window to touch
    Frames(2);
    Button(24).Hold(false);
}

TEST_F(HudPadFocus, EachDirectionFromTheCentreReachesItsNeighbour) {
    std::vector<MthVector2> offsets;
    for (float y : {40.0f, 0.0f, -40.0f})
        for (float x : {-60.0f, 0.0f, 60.0f})
            offsets.push_back({x, y});
    ASSERT_NE(OpenGrid(offsets), nullptr);
    const struct {
        MthVector2 m_Direction;
        const char* m_Target;
    } cases[] = {{{1, 0}, "Grid5"}, {{-1, 0}, "Grid3"}, {{0, 1}, "Grid1"}, {{0, -1}, "Grid7"}};
    for (const auto& c : cases) {
        const MthVector2 centre = CentreOf("Grid4");
        Point(centre.x, centre.y);
        ASSERT_TRUE(Layouts()->SnapPointerInDirection(c.m_Direction)) << c.m_Target;
        const MthVector2 target = CentreOf(c.m_Target);
        EXPECT_NEAR(Pointer().x, target.x, 0.01f) << c.m_Target;
        EXPECT_NEAR(Pointer().y, target.y, 0.01f) << c.m_Target;
    }
    // From the right column there is nothing further right.
    const MthVector2 edge = CentreOf("Grid5");
    Point(edge.x, edge.y);
    EXPECT_FALSE(Layouts()->SnapPointerInDirection({1, 0}));
    // Off every window the pointer stays.
    Point(5, 5);
    EXPECT_FALSE(Layouts()->SnapPointerInDirection({1, 0}));
}

TEST_F(HudPadFocus, ATieGoesToTheEarlierControl) {
    // Two controls above the pointer, as far from it as each other: the first child wins,
    // whichever side it is on.
    float chosen[2] = {};
    const std::vector<MthVector2> orders[2] = {{{-50, 50}, {50, 50}}, {{50, 50}, {-50, 50}}};
    for (int i = 0; i < 2; ++i) {
        GridLayout* grid = OpenGrid(orders[i]);
        ASSERT_NE(grid, nullptr);
        Point(512, 384);  // between them, below, over no control
        ASSERT_TRUE(Layouts()->SnapPointerInDirection({0, 1}));
        EXPECT_NEAR(Pointer().x, CentreOf("Grid0").x, 0.01f);
        chosen[i] = Pointer().x;
        grid->CloseNow();
        Frames(1);
    }
    EXPECT_NE(chosen[0], chosen[1]);
}

TEST_F(HudPadFocus, OpeningWarpsThePointerOntoSomeWindows) {
    HudGame game;
    StubLayoutShape shape;
    shape.m_Window = true;
    const struct {
        int m_Type;
        int m_Held;  // a pad action held at the open, or 0
        bool m_Warps;
    } cases[] = {
        {LAYOUT_INFO_PARK, 0, true}, {LAYOUT_MAIN01, 0, false},   {LAYOUT_LIST_RIDE, 0, false},
        {LAYOUT_LIST_RIDE, 9, true}, {LAYOUT_INFO_RIDE, 8, true}, {LAYOUT_LIST_GUEST, 8, false},
        {LAYOUT_MAIN01, 9, false},
    };
    for (const auto& c : cases) {
        Stub(c.m_Type, shape);
        Point(5, 5);
        if (c.m_Held != 0)
            Button(c.m_Held).Hold(true);
        HudLayout* layout = Layouts()->OpenLayout(c.m_Type, false);
        ASSERT_NE(layout, nullptr);
        if (c.m_Held != 0)
            Button(c.m_Held).Hold(false);
        if (c.m_Warps) {
            EXPECT_EQ(Pointer().x, 512) << c.m_Type;
            EXPECT_EQ(Pointer().y, 384 + 30) << c.m_Type;  // the root's centre, up half its height
        } else {
            EXPECT_EQ(Pointer().x, 5) << c.m_Type;
        }
        layout->CloseNow();
        Frames(1);
    }
}
