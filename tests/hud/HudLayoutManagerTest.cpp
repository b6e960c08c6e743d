// The layout manager: slots and the registry's refusals, the seven-window rule, the stack of
// information windows on GUI layers 5 to 14, a press that stops a slide, the hotkeys in their
// order, mini views under a point, and screens that open others or close themselves while
// the manager walks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HelixEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "tests/support/HudHarness.h"

// The suites are named after the class they test; inside the namespace the fixture hides it.
namespace hud_layout_manager_test {

constexpr int WINDOW = LAYOUT_INFO_RIDE;
constexpr int HELD_WINDOW = LAYOUT_INFO_VISITOR;  // answers OnBack with true
constexpr int PLAIN = LAYOUT_LIST_RIDE;

struct HudLayoutManager : HudHarness {
    void SetUp() override {
        HudHarness::SetUp();
        StubLayoutShape window;
        window.m_Window = true;
        Stub(WINDOW, window);
        window.m_HoldOnBack = true;
        Stub(HELD_WINDOW, window);
        StubLayoutShape plain;
        plain.m_Root = false;
        Stub(PLAIN, plain);
    }
    ::HudLayoutManager& M() { return *Layouts(); }
    StubLayout* Open(int type, bool animate = false) { return static_cast<StubLayout*>(M().OpenLayout(type, animate)); }
    // The caller's rule for an information window: more than six open and the oldest must go.
    StubLayout* OpenInfo(int type) {
        if (M().CountLayoutsOfCategory(HUD_CATEGORY_INFO) > 6 && !M().CloseOldestInfoLayout())
            return nullptr;
        return Open(type);
    }
    int LayerOf(StubLayout* stub) { return Engine()->GetGUIObjectLayer(stub->GetRoot()); }
};

using InfoStack = HudLayoutManager;

TEST_F(HudLayoutManager, ThirtyFourScreensFillTheSlotsAndTheNextOpenIsRefusedWithoutALine) {
    for (int i = 0; i < ::HudLayoutManager::LAYOUT_SLOTS; ++i)
        ASSERT_NE(Open(PLAIN), nullptr) << i;
    Logs().Clear();
    EXPECT_EQ(Open(PLAIN), nullptr);
    EXPECT_EQ(M().OpenLayoutWithArg(PLAIN, 1, false), nullptr);
    EXPECT_EQ(M().OpenLayout(0, false), nullptr);  // refused before the type is even looked at
    EXPECT_EQ(Logs().Count("HudLayoutManager"), 0);
    EXPECT_EQ(M().CountLayoutsOfType(PLAIN), 34);
}

TEST_F(HudLayoutManager, UnknownTypesAndWrongFormsLogTheLineAndNothingOpens) {
    Stub(LAYOUT_PAUSE, StubLayoutShape{}, HUD_OPEN_LAYOUT);
    Stub(LAYOUT_NOTHING_8, StubLayoutShape{});  // a stub can not make 8 open in OpenLayout
    struct Case {
        const char* what;
        HudLayout* (*open)(::HudLayoutManager&);
        int lines;
    };
    const Case cases[] = {
        {"0", [](::HudLayoutManager& m) { return m.OpenLayout(0, false); }, 1},
        {"67", [](::HudLayoutManager& m) { return m.OpenLayout(67, false); }, 1},
        {"-1", [](::HudLayoutManager& m) { return m.OpenLayout(-1, false); }, 1},
        {"unregistered",
         [](::HudLayoutManager& m) {
             HudLayoutRegistry::Unregister(LAYOUT_TERRAFORM);
             return m.OpenLayout(LAYOUT_TERRAFORM, false);
         },
         1},
        {"pause by the wrong form", [](::HudLayoutManager& m) { return m.OpenLayoutWithArg(LAYOUT_PAUSE, 3, true); },
         1},
        {"8 by OpenLayout", [](::HudLayoutManager& m) { return m.OpenLayout(8, false); }, 0},
        {"16 by OpenLayout", [](::HudLayoutManager& m) { return m.OpenLayout(16, false); }, 0},
        {"18 by OpenLayoutWithArg", [](::HudLayoutManager& m) { return m.OpenLayoutWithArg(18, 2, false); }, 0},
        {"18 by OpenLayout", [](::HudLayoutManager& m) { return m.OpenLayout(18, false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Logs().Clear();
        EXPECT_EQ(c.open(M()), nullptr);
        EXPECT_EQ(Logs().Count("HudLayoutManager Error : Unknown Layout type"), c.lines);
    }
    EXPECT_EQ(M().FindLayout(LAYOUT_PAUSE), nullptr);
    ASSERT_NE(Open(LAYOUT_PAUSE), nullptr);
}

TEST_F(HudLayoutManager, EachOpenFunctionPassesItsArgumentsAndTheTypeIsStored) {
    Stub(LAYOUT_WARNING);
    Stub(LAYOUT_KEYBOARD);
    Stub(LAYOUT_DIALOG_YES_NO);
    const Locator locator{};
    auto* warning = static_cast<StubLayout*>(M().OpenWarningAt(LAYOUT_WARNING, "Too far", 1, 2, 3, true, 2.5f));
    auto* keyboard = static_cast<StubLayout*>(M().OpenKeyboard(LAYOUT_KEYBOARD, "ParkName", "Old", 32, 1, false));
    auto* question = static_cast<StubLayout*>(M().OpenYesNoDialog(LAYOUT_DIALOG_YES_NO, "Quit?", "QuitGame", 4, false));
    auto* info = static_cast<StubLayout*>(M().OpenInfoLayout(WINDOW, locator, false));
    ASSERT_TRUE(warning && keyboard && question && info);
    EXPECT_EQ(warning->GetLayoutId(), LAYOUT_WARNING);
    EXPECT_EQ(warning->m_Form, HUD_OPEN_WARNING_AT);
    EXPECT_EQ(warning->m_Text, "Too far");
    EXPECT_EQ(warning->m_A + warning->m_B + warning->m_C, 6);
    EXPECT_FLOAT_EQ(warning->m_Seconds, 2.5f);
    EXPECT_TRUE(warning->m_Animate);
    EXPECT_EQ(keyboard->m_Prefix, "ParkName");
    EXPECT_EQ(keyboard->m_Text, "Old");
    EXPECT_EQ(keyboard->m_A, 32);
    EXPECT_EQ(keyboard->m_B, 1);
    EXPECT_EQ(question->m_Text, "Quit?");
    EXPECT_EQ(question->m_Prefix, "QuitGame");
    EXPECT_EQ(question->m_A, 4);
    EXPECT_EQ(info->m_Record, &locator);
    EXPECT_EQ(info->GetCategory(), HUD_CATEGORY_INFO);
}

TEST_F(HudLayoutManager, TheEighthWindowClosesTheLowestUnlessItHoldsItself) {
    std::vector<StubLayout*> windows;
    for (int i = 0; i < 7; ++i)
        windows.push_back(OpenInfo(WINDOW));
    StubLayout* eighth = OpenInfo(WINDOW);
    ASSERT_NE(eighth, nullptr);
    EXPECT_TRUE(windows[0]->IsFinished());
    for (int i = 1; i < 7; ++i)
        EXPECT_FALSE(windows[size_t(i)]->IsFinished()) << i;
    Frames(1);
    EXPECT_EQ(M().CountLayoutsOfCategory(HUD_CATEGORY_INFO), 7);

    // The lowest now holds itself: it stays and the new one opens anyway.
    M().CloseLayoutsOfType(WINDOW);
    Frames(1);
    StubLayout* held = OpenInfo(HELD_WINDOW);
    for (int i = 0; i < 6; ++i)
        OpenInfo(WINDOW);
    ASSERT_NE(OpenInfo(WINDOW), nullptr);
    EXPECT_FALSE(held->IsFinished());
    Frames(1);
    EXPECT_EQ(M().CountLayoutsOfCategory(HUD_CATEGORY_INFO), 8);
}

TEST_F(HudLayoutManager, SevenInformationScreensWithoutALayerRefuseTheEighthWithTheWarning) {
    StubLayoutShape loose;
    loose.m_Category = HUD_CATEGORY_INFO;
    Stub(LAYOUT_INFO_STAFF, loose);
    for (int i = 0; i < 7; ++i)
        ASSERT_NE(OpenInfo(LAYOUT_INFO_STAFF), nullptr);
    Logs().Clear();
    EXPECT_EQ(OpenInfo(LAYOUT_INFO_STAFF), nullptr);
    EXPECT_EQ(Logs().Count("Too many info boxes"), 1);
    EXPECT_EQ(M().CountLayoutsOfCategory(HUD_CATEGORY_INFO), 7);
}

TEST_F(InfoStack, ClosingEntryThreeOfSixMovesTheTwoAboveDownALayer) {
    std::vector<StubLayout*> windows;
    for (int i = 0; i < 6; ++i) {
        windows.push_back(Open(WINDOW));
        ASSERT_NE(windows.back(), nullptr);
        EXPECT_EQ(LayerOf(windows.back()), 5 + i);
        EXPECT_EQ(M().GetInfoStackLayout(i), windows.back());
    }
    EXPECT_TRUE(windows[5]->IsFrontmost());
    EXPECT_FALSE(windows[4]->IsFrontmost());
    windows[3]->CloseNow();
    Frames(1);
    EXPECT_EQ(LayerOf(windows[4]), 8);
    EXPECT_EQ(LayerOf(windows[5]), 9);
    EXPECT_EQ(M().GetInfoStackLayout(3), windows[4]);
    EXPECT_EQ(M().GetInfoStackLayout(4), windows[5]);
    EXPECT_EQ(M().GetInfoStackRoot(5), nullptr);
    EXPECT_EQ(M().GetFreeInfoLayer(), 10);
    EXPECT_EQ(LayerOf(windows[2]), 7);
}

TEST_F(InfoStack, AnEleventhWindowHasNoLayerAndAFullStackRefusesAStranger) {
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(Open(WINDOW), nullptr);
    EXPECT_EQ(M().GetFreeInfoLayer(), -1);
    Logs().Clear();
    StubLayout* eleventh = Open(WINDOW);
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(Logs().Count("HudLayout Error : Invalid layer"), 1);
    EXPECT_FALSE(eleventh->IsLayered());
    EXPECT_EQ(LayerOf(eleventh), ::HudLayout::NO_INFO_LAYER);
    M().InfoMoveToTop(eleventh->GetRoot(), eleventh);
    EXPECT_EQ(Logs().Count("HudLayoutManager InfoMoveToTop Error : Could not re-add object"), 1);
    EXPECT_EQ(LayerOf(eleventh), ::HudLayout::NO_INFO_LAYER);
    // A window already in the stack moves to its top.
    StubLayout* bottom = static_cast<StubLayout*>(M().GetInfoStackLayout(0));
    bottom->BringToFront();
    EXPECT_EQ(LayerOf(bottom), 14);
    EXPECT_EQ(M().GetInfoStackLayout(9), bottom);
    EXPECT_TRUE(bottom->IsFrontmost());
    EXPECT_EQ(M().FindTopLayeredLayout(), bottom);
}

TEST_F(HudLayoutManager, APressOnASlidingWindowStopsItAndRaisesIt) {
    StubLayoutShape big;
    big.m_Window = true;
    big.m_Id = "Slider";
    big.m_Width = 300.0f;
    big.m_Height = 200.0f;
    big.m_X = 700.0f;
    big.m_Y = 400.0f;
    Stub(LAYOUT_INFO_SIGN, big);
    StubLayout* sliding = Open(LAYOUT_INFO_SIGN);
    StubLayoutShape other;
    other.m_Window = true;
    other.m_X = 100.0f;
    other.m_Y = 700.0f;
    Stub(LAYOUT_INFO_BANNER, other);
    StubLayout* front = Open(LAYOUT_INFO_BANNER);
    ASSERT_TRUE(sliding && front);
    EXPECT_TRUE(front->IsFrontmost());
    sliding->SlideToStackSlot(-1);
    ASSERT_EQ(sliding->GetAnimState(), HUD_ANIM_SLIDING);
    ASSERT_TRUE(Tap("SliderButton"));
    EXPECT_EQ(sliding->GetAnimState(), HUD_ANIM_IDLE);
    EXPECT_TRUE(sliding->IsFrontmost());
    EXPECT_TRUE(sliding->IsFrontAtEvent());
    EXPECT_FALSE(front->IsFrontmost());
    EXPECT_EQ(LayerOf(sliding), 6);
    EXPECT_EQ(LayerOf(front), 5);
    // It stopped where the press found it: one halving from 700 towards 508.
    MthVector2 at;
    sliding->GetRoot()->GetPosition(&at);
    EXPECT_FLOAT_EQ(sliding->GetTargetPosition().x, 508.0f);
    EXPECT_FLOAT_EQ(at.x, 604.0f);
}

TEST_F(HudLayoutManager, HotkeysRunInTheOrderOneZeroThirtyThreeThirtyFour) {
    StubLayout* window = Open(WINDOW);
    ASSERT_NE(window, nullptr);
    constexpr int KEY = 75;  // a key no default binding names
    m_Session->SetKeyBinding(0, KEY);
    m_Session->SetKeyBinding(1, KEY);
    Engine()->KeyPressed(KEY, 0);
    Engine()->KeyReleased(KEY, 0);
    EXPECT_EQ(window->m_KeysPressed, (std::vector<int>{KEY}));
    EXPECT_TRUE(window->IsFinished());
    // Action 1 closes the window; action 0 still finds it in its slot, on top.
    ASSERT_EQ(Sounds().size(), 2u);
    for (const HudHarnessSound& sound : Sounds()) {
        EXPECT_EQ(sound.m_Channel, 2);
        EXPECT_EQ(sound.m_Sound, 5);
        EXPECT_FLOAT_EQ(sound.m_Volume, 0.2f);
        EXPECT_FLOAT_EQ(sound.m_Pan, 0.0f);
    }
    Frames(1);
    EXPECT_EQ(FindLayout(WINDOW), nullptr);

    // 33 slides the information windows to the snap column, 34 back; neither needs one open.
    ClearSounds();
    StubLayout* info = Open(WINDOW);
    m_Session->SetKeyBinding(0, -1);
    m_Session->SetKeyBinding(1, -1);
    m_Session->SetKeyBinding(33, 83);
    m_Session->SetKeyBinding(34, 66);
    KeyCode(83);
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_TRUE(info->IsSliding());
    KeyCode(66);
    EXPECT_EQ(info->GetAnimState(), HUD_ANIM_SLIDING_BACK);
    EXPECT_EQ(Sounds().size(), 2u);

    // With the keyboard open the screens hear the key, but no action runs.
    Hud()->SetKeyboardOpen(true);
    KeyCode(83);
    EXPECT_EQ(Sounds().size(), 2u);
    EXPECT_EQ(info->m_KeysPressed.back(), 83);
    Hud()->SetKeyboardOpen(false);

    // A key bound to action 1 with no movable window makes no sound.
    M().CloseLayoutsOfType(WINDOW);
    Frames(1);
    m_Session->SetKeyBinding(1, 70);
    KeyCode(70);
    EXPECT_EQ(Sounds().size(), 2u);
}

// Escape (the cancel key) on a desktop: a construction window takes it for its tool; else it
// closes the top window, from the highest root layer down, the newer first: a layered window as
// the close-window key closes it (OnBack may keep it), any other screen only through its
// OnCancelKey, screens that do not take it being passed over. One press, one window.
TEST_F(HudLayoutManager, TheCancelKeyClosesTheTopWindowUnlessAToolTakesIt) {
    constexpr int ESCAPE = 27, OTHER_WINDOW = LAYOUT_INFO_STAFF, PAGE = LAYOUT_OPTIONS, BAR = LAYOUT_MAIN01;
    constexpr int TOOL = LAYOUT_TERRAFORM;
    StubLayoutShape shape;
    shape.m_Window = true;
    Stub(OTHER_WINDOW, shape);
    shape = StubLayoutShape{};
    shape.m_Layer = 15;
    Stub(BAR, shape);  // a bar over the park: not a window
    shape.m_TakesCancelKey = true;
    Stub(PAGE, shape);
    shape = StubLayoutShape{};
    shape.m_Window = true;
    shape.m_CancelsConstruction = true;
    Stub(TOOL, shape);
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, ESCAPE);
    // Open and not closing (a closed screen is deleted in the key's frame).
    const auto up = [&](int type) {
        const HudLayout* layout = FindLayout(type);
        return layout != nullptr && !layout->IsFinished();
    };

    StubLayout* bar = Open(BAR);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(Open(WINDOW), nullptr);
    ASSERT_NE(Open(OTHER_WINDOW), nullptr);
    ClearSounds();
    KeyCode(ESCAPE);
    EXPECT_FALSE(up(OTHER_WINDOW));
    EXPECT_TRUE(up(WINDOW));
    EXPECT_EQ(bar->m_CancelKeys, 1);  // above the windows, asked and passed over
    EXPECT_EQ(Sounds().size(), 1u);
    KeyCode(ESCAPE);
    EXPECT_FALSE(up(WINDOW));

    // A window that holds itself keeps the key: the one under it stays.
    Open(WINDOW);
    Open(HELD_WINDOW);
    KeyCode(ESCAPE);
    EXPECT_TRUE(up(HELD_WINDOW));
    EXPECT_TRUE(up(WINDOW));
    M().CloseLayoutsOfType(HELD_WINDOW);
    Frames(1);

    // A page that takes the key over the window: only the page hears it.
    StubLayout* page = Open(PAGE);
    ASSERT_NE(page, nullptr);
    KeyCode(ESCAPE);
    EXPECT_EQ(page->m_CancelKeys, 1);
    EXPECT_TRUE(up(WINDOW));
    M().CloseLayoutsOfType(PAGE);
    Frames(1);

    // A construction window anywhere takes the key for its tool; the window on top stays.
    ASSERT_NE(Open(TOOL), nullptr);
    ASSERT_NE(Open(OTHER_WINDOW), nullptr);
    const int barAsked = bar->m_CancelKeys;
    KeyCode(ESCAPE);
    EXPECT_TRUE(up(OTHER_WINDOW));
    EXPECT_TRUE(up(WINDOW));
    EXPECT_EQ(bar->m_CancelKeys, barAsked);

    // Unbound, the key closes nothing.
    M().CloseLayoutsOfType(TOOL);
    Frames(1);
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, -1);
    KeyCode(ESCAPE);
    EXPECT_TRUE(up(OTHER_WINDOW));
}

TEST_F(HudLayoutManager, AMiniViewCoveredByAHigherWindowIsNotFound) {
    Gui()->RegisterObjectType(GUITYPE_MINI_VIEW, "GUIMiniView", &GUIMiniView::Create);
    StubLayoutShape lower;
    lower.m_Window = true;
    lower.m_MiniView = true;
    lower.m_Id = "Lower";
    lower.m_Width = 300.0f;
    lower.m_Height = 300.0f;
    Stub(LAYOUT_MAG, lower);
    StubLayout* below = Open(LAYOUT_MAG);
    ASSERT_NE(below, nullptr);
    ASSERT_NE(below->GetMiniView(), nullptr);
    GUIMiniView* mini = GUIMiniView::FromObject(below->GetMiniView());
    mini->SetDrawViewIndex(3);
    mini->SetDrawEnabled(false);  // no game view behind it
    Frames(1);
    const MthVector2 centre = Centre(below->GetMiniView());
    EXPECT_EQ(M().FindMiniViewAtPoint(centre), below->GetMiniView());
    EXPECT_EQ(M().GetTopMiniViewId(), 3);
    // On the window, off its mini view.
    const MthVector2 corner{centre.x + 250.0f, centre.y + 250.0f};
    EXPECT_EQ(M().FindMiniViewAtPoint(corner), nullptr);

    StubLayoutShape cover;
    cover.m_Window = true;
    Stub(LAYOUT_FINANCE, cover);
    ASSERT_NE(Open(LAYOUT_FINANCE), nullptr);
    Frames(1);
    EXPECT_EQ(M().FindMiniViewAtPoint(centre), nullptr);
    EXPECT_EQ(M().FindTopMiniView(), 3);
}

TEST_F(HudLayoutManager, AScreenOpensAnotherInItsUpdateAndClosesItselfInItsEventHandler) {
    StubLayoutShape opener;
    opener.m_Id = "Opener";
    opener.m_OnUpdate = [](StubLayout& self, float) {
        if (self.m_Updates == 1)
            g_HudLayoutManager->OpenLayout(PLAIN, false);
    };
    opener.m_OnEvent = [](StubLayout& self, GUIObject* sender, int type) {
        if (type == GUI_EVENT_RELEASE && sender == static_cast<GUIObject*>(self.GetButton()))
            self.CloseNow();
    };
    Stub(LAYOUT_LIST_STAFF, opener);
    StubLayout* first = Open(LAYOUT_LIST_STAFF);
    ASSERT_NE(first, nullptr);
    Frames(1);
    auto* second = static_cast<StubLayout*>(FindLayout(PLAIN));
    ASSERT_NE(second, nullptr);
    // Its slot lies ahead: updated in the same pass.
    EXPECT_EQ(second->m_Updates, 1);

    ASSERT_TRUE(Tap("OpenerButton"));
    EXPECT_TRUE(first->IsFinished());
    Frames(1);
    EXPECT_EQ(FindLayout(LAYOUT_LIST_STAFF), nullptr);
    // The other screen heard the whole tap while the first closed.
    int releases = 0;
    for (const auto& event : second->m_Events)
        releases += event.second == GUI_EVENT_RELEASE;
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(FindLayout(PLAIN), second);
}

}  // namespace hud_layout_manager_test
