// The build menu bar in a played park: raising an open tool's screen, opening a tool under the
// seven-window rule, terraforming over a running footpath build, the windows sliding with the
// mode, the hotkeys, the pad's moves along the bar and the widened touch areas.
#include "hud/screens/construction/LoMain02.h"

#include "engine/Gamepad.h"
#include "hud/HudEditor.h"
#include "tests/hud/screens/construction/FootpathHarness.h"

HudLayout* lo_main02_create(const HudLayoutArgs& args);

namespace {

// A pad input: a button held while its state bit is set, or a stick held at m_X.
struct PadInput : PhysicalInputInterface {
    void GetAxes(float* x, float* y) override {
        *x = m_X;
        *y = 0.0f;
    }
    float m_X = 0.0f;
};

class BuildBar : public FootpathHarness {
public:
    BuildBar() {
        // The real bar in place of the harness's stand-in; the terraform window a stub that
        // remembers its tab.
        HudLayoutRegistry::Unregister(LAYOUT_MAIN02);
        HudLayoutRegistry::Register(LAYOUT_MAIN02, HUD_OPEN_LAYOUT, lo_main02_create, "LoMain02");
        StubLayoutShape window;
        window.m_Window = true;
        window.m_TracksTab = true;
        window.m_Id = "Terraform";
        Stub(LAYOUT_TERRAFORM, window);
        window.m_Id = "RideSelector";
        Stub(LAYOUT_RIDE_SELECTOR, window);
    }

    void SetUp() override {
        FootpathHarness::SetUp();
        PlayPark();
        Frames(1);
        ASSERT_NE(Bar(), nullptr);
    }

    LoMain02* Bar() const { return static_cast<LoMain02*>(FindLayout(LAYOUT_MAIN02)); }
    int Mode() const { return Hud()->GetConstructionMode(); }
    // Information windows of a stub type, `pinned` ones refusing to close.
    std::vector<HudLayout*> OpenWindows(int count, bool pinned) {
        StubLayoutShape shape;
        shape.m_Window = true;
        shape.m_HoldOnBack = pinned;
        Stub(LAYOUT_MAP, shape);
        std::vector<HudLayout*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(Layouts()->OpenLayout(LAYOUT_MAP, false));
        Frames(1);
        return out;
    }
};

TEST_F(BuildBar, TheBarsFourButtonsSitInARowOnTheirPanel) {
    const char* ids[] = {"Main02Terraform", "Main02Scenery", "Main02Path", "Main02Rides"};
    float last = -1.0e9f;
    for (int b = 0; b < LoMain02::BUTTON_COUNT; ++b) {
        GUIObject* button = Widget(ids[b]);
        ASSERT_NE(button, nullptr) << ids[b];
        EXPECT_EQ(button, Bar()->GetButton(b));
        const float x = Centre(button).x;
        EXPECT_GT(x, last) << ids[b];
        last = x;
    }
    // The panel only draws.
    EXPECT_FALSE(Bar()->GetPanel()->IsEnabled());
}

TEST_F(BuildBar, PathWhileTheFootpathWindowIsOpenRaisesItAndKeepsTheTool) {
    OpenTool();
    HudPath* tool = Tool();
    HudLayout* window = Window();
    ASSERT_TRUE(Tap("Main02Path"));
    Frames(1);
    EXPECT_EQ(Tool(), tool);
    EXPECT_EQ(Window(), window);
    EXPECT_FALSE(window->IsFinished());
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);
}

TEST_F(BuildBar, TerraformDuringAFootpathRunOpensItsWindowOverTheRunAndKeepsThePathMode) {
    OpenTool();
    ASSERT_TRUE(Tap("PathConsTab1"));
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsConstructing());
    HudPath* tool = Tool();
    ASSERT_TRUE(Tap("Main02Terraform"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TERRAFORM), 1);
    EXPECT_EQ(Tool(), tool);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);
    // Without a run under way the terraform tool replaces the footpath tool.
    Layouts()->CloseLayoutsOfType(LAYOUT_TERRAFORM);
    Frames(1);
    g_HudGame->OpenPathTool();
    Frames(2);
    ASSERT_FALSE(Tool()->IsConstructing());
    ASSERT_TRUE(Tap("Main02Terraform"));
    Frames(1);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_TERRAFORM);
    EXPECT_EQ(Tool(), nullptr);
}

TEST_F(BuildBar, WithSevenWindowsTheOldestClosesFirstAndWithSevenPinnedNothingOpens) {
    std::vector<HudLayout*> windows = OpenWindows(HudLayoutManager::MAX_INFO_WINDOWS, false);
    ASSERT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), HudLayoutManager::MAX_INFO_WINDOWS);
    ASSERT_TRUE(Tap("Main02Path"));
    Frames(1);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), HudLayoutManager::MAX_INFO_WINDOWS - 1);
    g_HudGame->CloseConstructionTools();
    Layouts()->CloseLayoutsOfType(LAYOUT_MAP);
    Frames(2);
    ASSERT_EQ(Mode(), HUD_CONSTRUCTION_NONE);

    OpenWindows(HudLayoutManager::MAX_INFO_WINDOWS, true);
    ASSERT_TRUE(Tap("Main02Path"));
    Frames(1);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), HudLayoutManager::MAX_INFO_WINDOWS);
}

TEST_F(BuildBar, WindowsSlideAsideFromModeZeroStayWhenAToolIsRaisedAndComeBackAtModeZero) {
    // Pinned windows, so that none closes to make room.
    HudLayout* info = OpenWindows(HudLayoutManager::MAX_INFO_WINDOWS - 1, true).front();
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->IsSliding());
    ASSERT_TRUE(Tap("Main02Path"));
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);
    EXPECT_TRUE(info->IsSliding());
    Wait(1.0f);
    const int settled = info->GetAnimState();
    // Raising the open tool's window leaves the windows where they are.
    ASSERT_TRUE(Tap("Main02Path"));
    EXPECT_EQ(info->GetAnimState(), settled);
    // An activation that ends at mode 0 (no room for the tool) slides them back.
    g_HudGame->CloseConstructionTools();
    Frames(1);
    OpenWindows(1, true);
    ASSERT_TRUE(Tap("Main02Scenery"));
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE);
    EXPECT_EQ(info->GetAnimState(), HUD_ANIM_SLIDING_BACK);
}

TEST_F(BuildBar, HotkeysOpenTheirToolAndTab) {
    struct Case {
        int m_Action;
        int m_Mode;
        int m_Type;  // the screen that must be open
        int m_Tab;   // its tab, -1 not read
    };
    const Case cases[] = {
        {2, HUD_CONSTRUCTION_TERRAFORM, LAYOUT_TERRAFORM, 0}, {3, HUD_CONSTRUCTION_TERRAFORM, LAYOUT_TERRAFORM, 1},
        {4, HUD_CONSTRUCTION_TERRAFORM, LAYOUT_TERRAFORM, 2}, {6, HUD_CONSTRUCTION_PATH, LAYOUT_PATH_CONSTRUCTION, -1},
        {25, HUD_CONSTRUCTION_RIDE, LAYOUT_RIDE_SELECTOR, 6},  // the research tab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Action);
        m_Session->SetKeyBinding(c.m_Action, 200 + c.m_Action);
        Key(c.m_Action);
        Frames(1);
        EXPECT_EQ(Mode(), c.m_Mode);
        HudLayout* screen = FindLayout(c.m_Type);
        ASSERT_NE(screen, nullptr);
        if (c.m_Tab >= 0) {
            EXPECT_EQ(screen->GetCurrentTab(), c.m_Tab);
        }
    }
    // With the keyboard open no hotkey acts.
    g_HudGame->CloseConstructionTools();
    Frames(2);
    Hud()->SetKeyboardOpen(true);
    Key(6);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE);
    Hud()->SetKeyboardOpen(false);
}

TEST_F(BuildBar, TheWideTerraformAreaAndTheMarginsCountAsTheBar) {
    GUIObject* button = Bar()->GetButton(LoMain02::TERRAFORM);
    GUIObject* area = Bar()->GetArea(LoMain02::TERRAFORM);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(area, nullptr);
    MthVector2 bmin, bmax, amin, amax;
    button->GetClipBounds(&bmin, &bmax);
    area->GetClipBounds(&amin, &amax);
    // The area reaches past the button's left side, towards the screen edge.
    ASSERT_LT(amin.x, bmin.x - 8.0f);
    TapAt(MthVector2{(amin.x + bmin.x) / 2.0f, (bmin.y + bmax.y) / 2.0f});
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_TERRAFORM);

    MthVector2 pmin, pmax;
    Bar()->GetPanel()->GetClipBounds(&pmin, &pmax);
    EXPECT_TRUE(Bar()->HitTest(MthVector2{pmin.x - 60.0f, pmin.y - 60.0f}));
    EXPECT_FALSE(Bar()->HitTest(MthVector2{pmin.x - 70.0f, pmin.y}));
    EXPECT_FALSE(Bar()->HitTest(MthVector2{pmax.x + 5.0f, pmax.y}));
}

TEST_F(BuildBar, ThePadPutsThePointerOnTheRidesButtonAndMovesItButtonByButton) {
    PadInput inputs[2];  // the stick (move), the to-the-bar button
    GamepadState pad;
    for (int i = 0; i < 2; ++i)
        pad.SetPhysicalInput(i, &inputs[i]);
    Engine()->SetGamepadState(&pad);
    Engine()->GamepadInitBindings(76);
    Engine()->GamepadSetBindingUniversal(0, 1u, 1);
    Engine()->GamepadSetBindingUniversal(1, 1u, 73);
    const auto hold = [&](PadInput& input, float x) {
        input.m_X = x;
        input.m_StateBits = 1;
        Frames(1);
        input.m_StateBits = 0;
        Frames(1);
    };
    // The bar's bounds are layout units, the pointer screen pixels.
    const auto at = [&](int button) {
        return Engine()->GetPointerPosition().x == Centre(Bar()->GetButton(button)).x * Engine()->GetUIScale();
    };
    MoveMouse(5.0f, 5.0f);
    hold(inputs[0], -1.0f);  // off the bar the stick leaves the pointer
    EXPECT_FLOAT_EQ(Engine()->GetPointerPosition().x, 5.0f);
    hold(inputs[1], 0.0f);
    EXPECT_TRUE(at(LoMain02::RIDES));
    // Left to the end of the row, where it stays, then back right.
    for (int b : {LoMain02::PATH, LoMain02::SCENERY, LoMain02::TERRAFORM, LoMain02::TERRAFORM}) {
        hold(inputs[0], -1.0f);
        EXPECT_TRUE(at(b)) << b;
    }
    hold(inputs[0], 1.0f);
    EXPECT_TRUE(at(LoMain02::SCENERY));
    // The moves only walk the pointer: no tool opened.
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE);
    Engine()->SetGamepadState(nullptr);
}

}  // namespace
