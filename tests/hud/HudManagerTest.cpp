// HudManager in the harness: the two-finger hold, the update order, hotkeys and their
// modifiers, the UI-scale keys and the screens they reopen, the cursor countdown, the speed
// selector's value, dialogs, the default key bindings on disk and the UI sounds.
#include <gtest/gtest.h>

#include <string>

#include "game/core/game_session.h"
#include "game/core/key_bindings_types.h"
#include "game/files/filer.h"
#include "gui/GUIObject.h"
#include "hud/HudEditor.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "tests/support/HudHarness.h"
#include "tests/support/TempDir.h"

// The fixture is named after the class; in its namespace it hides it (reached as ::HudManager).
namespace hud_manager_tests {

namespace {

constexpr int KEY_K = 'K';
constexpr int FREE_ACTION = 40;  // no default binding

}  // namespace

class HudManager : public HudHarness {
protected:
    // The default bindings, as the key-definition screen's reset leaves them.
    void SetUp() override {
        HudHarness::SetUp();
        Hud()->ResetKeyBindings();
    }
    StubLayout* Open(int type, const StubLayoutShape& shape = {}) {
        Stub(type, shape);
        Layouts()->OpenLayout(type, false);
        Frames(1);  // laid out
        return static_cast<StubLayout*>(FindLayout(type));
    }
    // Two touches at the points, held for `seconds`, then lifted.
    void TwoFingerHold(const MthVector2& a, const MthVector2& b, float seconds) {
        const int first = Engine()->TouchAddPosition(&a, -1);
        const int second = Engine()->TouchAddPosition(&b, -1);
        Wait(seconds);
        Engine()->TouchRemovePosition(first);
        Engine()->TouchRemovePosition(second);
        Frames(1);
    }
    static bool Drawn(StubLayout* stub) { return stub->GetRoot()->HasFlags(GUI_FLAG_CAN_DRAW); }
    float UIScale() const { return Engine()->GetConfig().m_UIScale; }
};

// ---- Two-finger hold ----------------------------------------------------------------------------------

TEST_F(HudManager, ATouchOnALayoutNeverStartsTheHold) {
    StubLayout* stub = Open(LAYOUT_OPTIONS);
    ASSERT_NE(stub, nullptr);
    const MthVector2 on = Centre(stub->GetRoot());
    TwoFingerHold(on, MthVector2{on.x + 4.0f, on.y}, 2.5f);
    EXPECT_FALSE(Hud()->IsHudHidden());
    EXPECT_TRUE(Drawn(stub));
}

TEST_F(HudManager, TwoFingersHeldTwoSecondsHideEveryLayoutAndAgainShowThem) {
    Hud()->CreateHudGame();
    StubRootless({LAYOUT_MAIN03_INVISIBLE});
    StubLayout* stub = Open(LAYOUT_OPTIONS);
    ASSERT_NE(stub, nullptr);
    const MthVector2 a{60.0f, 700.0f}, b{160.0f, 700.0f};
    // Lifted before 2 s: nothing.
    TwoFingerHold(a, b, 1.8f);
    EXPECT_FALSE(Hud()->IsHudHidden());
    TwoFingerHold(a, b, 2.1f);
    EXPECT_TRUE(Hud()->IsHudHidden());
    EXPECT_FALSE(Drawn(stub));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN03_INVISIBLE), 1);
    TwoFingerHold(a, b, 2.1f);
    EXPECT_FALSE(Hud()->IsHudHidden());
    EXPECT_TRUE(Drawn(stub));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN03_INVISIBLE), 0);
}

// ---- Update order -------------------------------------------------------------------------------------

TEST_F(HudManager, AFinishedSubObjectGoesBeforeTheNextUpdates) {
    // The editor's object can finish (the park's HudGame never does: the manager deletes it).
    Hud()->CreateHudEditor();
    ASSERT_NE(g_HudEditor, nullptr);
    bool editorSeenByLayouts = true;
    StubLayoutShape shape;
    shape.m_OnUpdate = [&](StubLayout&, float) { editorSeenByLayouts = g_HudEditor != nullptr; };
    Open(LAYOUT_OPTIONS, shape);
    Frames(1);
    EXPECT_TRUE(editorSeenByLayouts);
    Hud()->GetHudEditor()->MarkFinished();
    Frames(1);
    EXPECT_EQ(Hud()->GetHudEditor(), nullptr);
    EXPECT_EQ(g_HudEditor, nullptr);
    EXPECT_FALSE(editorSeenByLayouts);  // gone in the same frame, before the screens updated
}

// ---- Hotkeys ------------------------------------------------------------------------------------------

TEST_F(HudManager, AKeyMatchesOnlyWithTheModifiersItsBindingAsks) {
    struct Case {
        int32_t m_Modifiers;  // of the binding
        bool m_Shift, m_Control;
        bool m_Match;
    };
    const Case cases[] = {
        {KEY_BINDING_SHIFT, false, false, false},
        {KEY_BINDING_SHIFT, true, false, true},
        {KEY_BINDING_SHIFT, false, true, false},
        {KEY_BINDING_SHIFT, true, true, false},
        {KEY_BINDING_CTRL, false, true, true},
        {KEY_BINDING_CTRL, true, true, false},
        {KEY_BINDING_SHIFT | KEY_BINDING_CTRL, true, true, true},
        {KEY_BINDING_SHIFT | KEY_BINDING_CTRL, true, false, false},
        {0, false, false, true},
        {0, true, false, false},
    };
    for (const Case& c : cases) {
        m_Session->SetKeyBinding(FREE_ACTION, KEY_K | c.m_Modifiers);
        if (c.m_Shift)
            Engine()->KeyPressed(16, 0);
        if (c.m_Control)
            Engine()->KeyPressed(17, 0);
        EXPECT_EQ(Hud()->IsKeyForAction(KEY_K, FREE_ACTION), c.m_Match)
            << std::hex << c.m_Modifiers << " shift " << c.m_Shift << " control " << c.m_Control;
        EXPECT_FALSE(Hud()->IsKeyForAction(KEY_K + 1, FREE_ACTION));
        if (c.m_Control)
            Engine()->KeyReleased(17, 0);
        if (c.m_Shift)
            Engine()->KeyReleased(16, 0);
    }
    // No hotkeys while the keyboard is open or a key is being defined.
    m_Session->SetKeyBinding(FREE_ACTION, KEY_K);
    Hud()->SetKeyboardOpen(true);
    EXPECT_FALSE(Hud()->IsKeyForAction(KEY_K, FREE_ACTION));
    Hud()->SetKeyboardOpen(false);
    Hud()->SetHotkeysBlocked(true);
    EXPECT_FALSE(Hud()->IsKeyForAction(KEY_K, FREE_ACTION));
}

TEST_F(HudManager, UIScaleKeysStopAtTheirBoundsAndReopenTheSizedScreens) {
    // From the configuration's scale (1 here), never below 2.
    Key(HUD_ACTION_UI_SCALE_DOWN);
    EXPECT_EQ(UIScale(), 2.0f);
    Key(HUD_ACTION_UI_SCALE_DOWN);
    EXPECT_EQ(UIScale(), 2.0f);
    StubLayoutShape progression;
    progression.m_ReopenArgument = 6;
    StubLayout* options = Open(LAYOUT_OPTIONS);
    Stub(LAYOUT_LOAD_GAME);
    Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_GAME, 3, false);
    Stub(LAYOUT_LOAD_SCENARIO_PROGRESSION, progression);
    Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_SCENARIO_PROGRESSION, 2, false);
    Key(HUD_ACTION_UI_SCALE_UP);
    EXPECT_FLOAT_EQ(UIScale(), 2.1f);
    StubLayout* reopened = static_cast<StubLayout*>(FindLayout(LAYOUT_OPTIONS));
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, options);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_OPTIONS), 1);
    EXPECT_EQ(static_cast<StubLayout*>(FindLayout(LAYOUT_LOAD_GAME))->m_A, 0);
    EXPECT_EQ(static_cast<StubLayout*>(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION))->m_A, 6);
    for (int i = 0; i < 25; ++i)
        Key(HUD_ACTION_UI_SCALE_UP);
    EXPECT_EQ(UIScale(), 4.0f);
    for (int i = 0; i < 25; ++i)
        Key(HUD_ACTION_UI_SCALE_DOWN);
    EXPECT_EQ(UIScale(), 2.0f);
}

TEST_F(HudManager, EdgeScrollingKeyFlipsTheEngineSwitch) {
    const uint8_t before = Engine()->GetConfig().m_EdgeScrollOff;
    Key(HUD_ACTION_EDGE_SCROLL);
    EXPECT_EQ(Engine()->GetConfig().m_EdgeScrollOff, before == 0 ? 1 : 0);
    Key(HUD_ACTION_EDGE_SCROLL);
    EXPECT_EQ(Engine()->GetConfig().m_EdgeScrollOff, before);
}

TEST_F(HudManager, ResetKeyBindingsWritesTheThirtyNineDefaults) {
    m_Session->SetKeyBinding(FREE_ACTION, KEY_K);
    m_Session->SetKeyBinding(0, KEY_K);
    Hud()->ResetKeyBindings();
    EXPECT_EQ(m_Session->CountKeyBindings(), 39);
    EXPECT_EQ(m_Session->GetKeyBinding(0), 8);
    EXPECT_EQ(m_Session->GetKeyBinding(FREE_ACTION), KEY_BINDING_NONE);
    // 39 records of {slot, key} and the end record.
    EXPECT_EQ(read_file(m_Dir.File(KEY_BINDING_FILE_NAME)).size(), 40u * 8u);
}

// A first start has no key map: the keys a player reaches for do what the defaults bind, and
// nothing is written until the player changes one. (Arrows scroll the view whatever the
// bindings, in mouse UI; Space is bound to nothing by default.)
class HudManagerFirstStart : public HudHarness {};

TEST_F(HudManagerFirstStart, TheDefaultKeysWorkWithoutAKeymap) {
    ASSERT_FALSE(filer_exists(KEY_BINDING_FILE_NAME, FILER_PATH_DOCUMENTS));
    struct Case {
        int m_Key;
        bool m_Shift, m_Control;
        int m_Action;
    };
    const Case cases[] = {
        {27, false, false, 8},    // Escape: cancel a tool
        {33, false, false, 10},   // Page up, Page down: the view's zoom
        {34, false, false, 11},   //
        {13, false, false, 12},   // Return: rotate
        {187, false, false, 35},  // =, -: faster and slower
        {189, false, false, 36},  //
        {112, false, false, 2},   // F1: the land tool
        {8, false, false, 0},     // Backspace: close the top window
        {'U', false, true, 37},   // Ctrl+U, Shift+U: the UI scale
        {'U', true, false, 38},   //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Action);
        if (c.m_Shift)
            Engine()->KeyPressed(16, 0);
        if (c.m_Control)
            Engine()->KeyPressed(17, 0);
        EXPECT_TRUE(Hud()->IsKeyForAction(c.m_Key, c.m_Action));
        if (c.m_Control)
            Engine()->KeyReleased(17, 0);
        if (c.m_Shift)
            Engine()->KeyReleased(16, 0);
    }
    // Through the whole input path: Shift+U steps the UI scale up.
    const float before = Engine()->GetConfig().m_UIScale;
    KeyCode('U', true, false);
    EXPECT_GT(Engine()->GetConfig().m_UIScale, before);
    EXPECT_FALSE(filer_exists(KEY_BINDING_FILE_NAME, FILER_PATH_DOCUMENTS));
}

// ---- Cursor, menus, dialogs ---------------------------------------------------------------------------

TEST_F(HudManager, TheSameCursorTwiceCallsTheEngineOnceAndRestartsTheCountdown) {
    PointerMode(true);
    std::vector<int>& shapes = Recording()->m_CursorShapes;
    shapes.clear();
    Hud()->SetCursor(3);
    Frames(1);
    Hud()->SetCursor(3);
    Frames(1);
    EXPECT_EQ(shapes, std::vector<int>{3});
    EXPECT_EQ(Hud()->GetCursor(), 3);
    Frames(1);  // no request for two frames: the default
    EXPECT_EQ(shapes, (std::vector<int>{3, ::HudManager::CURSOR_DEFAULT}));
    EXPECT_EQ(Hud()->GetCursor(), -1);
    // In touch UI the cursor is left alone.
    PointerMode(false);
    Hud()->SetCursor(5);
    EXPECT_EQ(shapes.size(), 2u);
}

TEST_F(HudManager, TheSpeedSelectorShowsSpeedsZeroToThreeElse255) {
    const int cases[][2] = {{0, 0}, {3, 3}, {4, 255}, {7, 255}, {-1, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(hud_speed_selector_value(c[0]), c[1]) << c[0];
    StubLayout* button = Open(LAYOUT_OPTIONS);
    Stub(LAYOUT_SPEED_SELECTOR);
    m_Session->SetGameSpeed(2);
    Hud()->OpenSpeedSelector(button->GetRoot(), "Speed", 9);
    StubLayout* selector = static_cast<StubLayout*>(FindLayout(LAYOUT_SPEED_SELECTOR));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->m_Prefix, "Speed");
    EXPECT_EQ(selector->m_A, 2);
    EXPECT_EQ(selector->m_B, 9);
    Hud()->OpenSpeedSelector(button->GetRoot(), "Speed", 9);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_SPEED_SELECTOR), 1);
}

TEST_F(HudManager, EmptyDialogTextsOpenNothing) {
    Stub(LAYOUT_DIALOG);
    Stub(LAYOUT_WARNING);
    Hud()->ShowDialog("");
    Hud()->ShowDialog(nullptr);
    Hud()->ShowWarning("", 1.0f);
    Hud()->ShowWarningAtWorldPos(nullptr, 0, 0, 0, 1.0f);
    EXPECT_FALSE(Hud()->IsPopupOpen());
    Hud()->ShowDialog("Saved");
    EXPECT_TRUE(Hud()->IsPopupOpen());
    EXPECT_EQ(static_cast<StubLayout*>(FindLayout(LAYOUT_DIALOG))->m_Text, "Saved");
    Hud()->ClosePopups();
    Frames(1);
    EXPECT_FALSE(Hud()->IsPopupOpen());
}

TEST_F(HudManager, ToolSettingsOutsideTheirRangeAreRefused) {
    const int cases[][2] = {{0, 5}, {19, 7}, {20, -1}, {-1, -1}, {-200, -1}};
    for (const auto& c : cases) {
        Hud()->SetToolSetting(c[0], 5 + c[0]);
        EXPECT_EQ(Hud()->GetToolSetting(c[0]), c[1] == -1 ? -1 : 5 + c[0]) << c[0];
    }
    Hud()->GetToolState()[0] = 9;
    Hud()->SetMapZoom(1.0f);
    Hud()->SetConstructionMode(HUD_CONSTRUCTION_PATH);
    Hud()->ResetToolState();
    EXPECT_EQ(Hud()->GetToolState()[0], 0);
    EXPECT_EQ(Hud()->GetToolState()[3], 26);
    EXPECT_EQ(Hud()->GetToolSetting(19), 0);
    EXPECT_EQ(Hud()->GetMapZoom(), 2.0f);
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_PATH);
}

TEST_F(HudManager, AScreenshotNameThatDoesNotFitIsRefusedWhole) {
    Hud()->SetPendingScreenshot(1, "park.png");
    EXPECT_TRUE(Hud()->IsScreenshotPending());
    EXPECT_STREQ(Hud()->GetScreenshotFileName(), "park.png");
    const std::string longName(::HudManager::SCREENSHOT_NAME_BYTES, 'a');
    Hud()->SetScreenshotFileName(longName.c_str());
    EXPECT_STREQ(Hud()->GetScreenshotFileName(), "park.png");
    EXPECT_TRUE(Logs().Contains("screenshot name of 256 bytes refused"));
}

// ---- Sounds -------------------------------------------------------------------------------------------

TEST_F(HudManager, UISoundsPlayOnTheirChannelsOnlyWhileButtonSoundsAreOn) {
    struct Case {
        void (::HudManager::*m_Play)();
        int m_Channel, m_Sound;
        float m_Volume, m_Pan;
    };
    // The pointer three quarters across: pan 0.5 for the panned ones.
    const Case cases[] = {
        {&::HudManager::PlayClickSound, 1, 4, 0.2f, 0.5f},
        {&::HudManager::PlayReleaseSoundPanned, 2, 5, 0.2f, 0.5f},
        {&::HudManager::PlayReleaseSound, 2, 5, 0.2f, 0.5f},
        {&::HudManager::PlayReleaseSoundCentred, 2, 5, 0.2f, 0.0f},
        {&::HudManager::PlayWindowSound, 3, 40, 0.2f, 0.0f},
        {&::HudManager::PlayErrorSound, 4, 50, 0.2f, 0.0f},
        {&::HudManager::PlayCameraShutterSound, 5, 64, 0.3f, 0.0f},
        {&::HudManager::PlayTutorialHintSound, 6, 65, 0.3f, 0.0f},
    };
    Hud()->SetPointerPosition(MthVector2{SCREEN_WIDTH * 0.75f, 100.0f});
    for (const Case& c : cases) {
        ClearSounds();
        (Hud()->*c.m_Play)();
        ASSERT_EQ(Sounds().size(), 1u) << c.m_Sound;
        EXPECT_EQ(Sounds()[0].m_Channel, c.m_Channel);
        EXPECT_EQ(Sounds()[0].m_Sound, c.m_Sound);
        EXPECT_FLOAT_EQ(Sounds()[0].m_Volume, c.m_Volume);
        EXPECT_FLOAT_EQ(Sounds()[0].m_Pan, c.m_Pan) << c.m_Sound;
    }
    m_Session->SetButtonSoundOn(false);
    ClearSounds();
    for (const Case& c : cases)
        (Hud()->*c.m_Play)();
    EXPECT_TRUE(Sounds().empty());
}

}  // namespace hud_manager_tests
