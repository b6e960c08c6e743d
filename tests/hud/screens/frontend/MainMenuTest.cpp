// The title-screen menu through the HUD harness: its buttons reach the front end, it claims no
// point, the tools panel and the import questions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataObjectAnimSet.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIText.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/screens/frontend/LoDialog.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "hud/screens/frontend/LoMainMenu.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"

namespace {

class MainMenu : public FrontEndHarness {
protected:
    // The open question's text and kind; empty and -1 with none.
    std::pair<std::string, int> Question() const {
        auto* dialog = static_cast<LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO));
        if (dialog == nullptr || dialog->IsFinished() || dialog->GetText() == nullptr)
            return {"", -1};
        return {dialog->GetText()->GetText(), dialog->GetKind()};
    }
};

TEST_F(MainMenu, ClaimsNoPointAndItsButtonsOpenTheScreens) {
    StartFrontEnd();
    ASSERT_NE(Menu(), nullptr);
    for (const MthVector2& at : {MthVector2{0.0f, 0.0f}, MthVector2{512.0f, 384.0f}, MthVector2{1000.0f, 700.0f}})
        EXPECT_FALSE(Menu()->HitTest(at));
    for (const char* id : {"MainMenuStart", "MainMenuLoad", "MainMenuTools", "MainMenuSet1", "MainMenuSet2",
                           "MainMenuDesigner", "MainMenuEditor", "MainMenuImport", "MainMenuExport", "MainMenuAbout",
                           "MainMenuOptions", "HudFrontend_privacy_policy"})
        EXPECT_NE(Widget(id), nullptr) << id;
    // About closes an open options screen and keeps the menu.
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_OPTIONS, false), nullptr);
    ASSERT_TRUE(Tap("MainMenuAbout"));
    EXPECT_NE(FindLayout(LAYOUT_ABOUT_PAGE), nullptr);
    HudLayout* options = FindLayout(LAYOUT_OPTIONS);
    EXPECT_TRUE(options == nullptr || options->IsFinished());
    EXPECT_NE(Menu(), nullptr);
    ASSERT_TRUE(Tap("HudFrontend_privacy_policy"));
    EXPECT_NE(FindLayout(LAYOUT_PRIVACY_POLICY), nullptr);
    ASSERT_TRUE(Tap("MainMenuStart"));
    EXPECT_NE(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION), nullptr);
    Wait(2.0f * HudHarnessResources::ANIM_SECONDS + 0.1f);  // its fade-in, then the fade-out
    EXPECT_EQ(Menu(), nullptr);
}

// The credit line, the privacy link and the corner frame along the bottom stay apart at any
// window size (in a window 720 wide the credit line lay over the link, then over the corner
// frame), opened at the size or resized to it, and
// the loading tip shown over the menu covers neither them nor the round buttons (raised a row,
// the credit line lay under the tip in a small window).
TEST_F(MainMenu, TheBottomRowStaysClearOfItselfAndOfTheLoadingTipAtEachSize) {
    const auto box = [](GUIObject* widget) {
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        widget->GetClipBounds(&min, &max);
        return std::pair{min, max};
    };
    const auto apart = [&](GUIObject* a, GUIObject* b) {
        const auto [a0, a1] = box(a);
        const auto [b0, b1] = box(b);
        return testing::AssertionResult(a1.x <= b0.x || b1.x <= a0.x || a1.y <= b0.y || b1.y <= a0.y)
               << "[" << a0.x << "," << a0.y << " " << a1.x << "," << a1.y << "] and [" << b0.x << "," << b0.y << " "
               << b1.x << "," << b1.y << "]";
    };
    struct Size {
        int m_Width, m_Height;
    };
    StartFrontEnd();
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_LOADING_HINT, false), nullptr);
    for (const bool reopened : {false, true})
        for (const Size size : {Size{720, 1280}, Size{720, 720}, Size{800, 600}, Size{1280, 720}, Size{1334, 750},
                                Size{750, 1334}, Size{1024, 768}, Size{2560, 1440}}) {
            SCOPED_TRACE(std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height) +
                         (reopened ? " opened" : " resized"));
            ResizeScreen(size.m_Width, size.m_Height);
            if (reopened) {
                Menu()->CloseNow();
                Frames(2);
                Front()->OpenMainMenu();
                Frames(2);
            }
            ASSERT_NE(Menu(), nullptr);
            Gui()->RefreshAllLayouts(true);
            GUIObject* footer = Menu()->GetWidget(LoMainMenu::FOOTER_BACKING);
            GUIObject* privacy = Menu()->GetWidget(LoMainMenu::PRIVACY_TARGET);
            GUIObject* tip = Widget("LoadingHintPanel");
            ASSERT_NE(footer, nullptr);
            ASSERT_NE(privacy, nullptr);
            ASSERT_NE(tip, nullptr);
            EXPECT_TRUE(apart(footer, privacy)) << "credit line and privacy link";
            GUIObject* corner = Menu()->GetWidget(LoMainMenu::BOTTOM_FRAME);
            ASSERT_NE(corner, nullptr);
            EXPECT_TRUE(apart(footer, corner)) << "credit line and the corner frame";
            // The frame stays in its corner, most of it shown.
            const auto [c0, c1] = box(corner);
            EXPECT_GE(float(size.m_Width) - c0.x, 0.5f * (c1.x - c0.x));
            EXPECT_LE(c0.y, 0.0f);
            for (int slot : {LoMainMenu::FOOTER_BACKING, LoMainMenu::PRIVACY_TARGET, LoMainMenu::ABOUT_BUTTON,
                             LoMainMenu::OPTIONS_BUTTON, LoMainMenu::START_BUTTON, LoMainMenu::LOAD_BUTTON})
                if (GUIObject* under = Menu()->GetWidget(slot)) {
                    EXPECT_TRUE(apart(under, tip)) << "widget " << slot << " under the tip";
                }
            const auto [f0, f1] = box(footer);
            EXPECT_GE(f0.x, 0.0f);
            EXPECT_LE(f1.x, float(size.m_Width));
            EXPECT_GE(f0.y, 0.0f);
            EXPECT_LE(f1.y, float(size.m_Height));
        }
}

// The tools panel's buttons, built hidden, look as the start panel's once the panel shows: each
// was a white box (the plain quad of its icon, which the state look makes clear).
TEST_F(MainMenu, TheToolsPanelsButtonsLookAsTheStartPanelsWhenShown) {
    const auto icon = [&](int slot) {
        GUIButtonBar* button = GUIButtonBar::FromObject(Menu()->GetWidget(slot));
        float colour[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
        if (button != nullptr && button->GetIcon() != nullptr)
            button->GetIcon()->GetColor(colour);
        return std::vector<float>(colour, colour + 4);
    };
    StartFrontEnd();
    ASSERT_NE(Menu(), nullptr);
    const std::vector<float> start = icon(LoMainMenu::START_BUTTON);
    ASSERT_EQ(start[3], 0.0f);
    ASSERT_TRUE(Tap("MainMenuTools"));
    Wait(1.0f);
    ASSERT_TRUE(Menu()->IsToolsPanelShown());
    for (int slot :
         {LoMainMenu::DESIGNER_BUTTON, LoMainMenu::EDITOR_BUTTON, LoMainMenu::IMPORT_BUTTON, LoMainMenu::EXPORT_BUTTON})
        EXPECT_EQ(icon(slot), start) << "tool button " << slot;
}

TEST_F(MainMenu, TheFurtherSetsAreIgnoredWhileAPickerIsOpen) {
    StartFrontEnd();
    ASSERT_NE(Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_SCENARIO_PROGRESSION, 0, false), nullptr);
    for (const char* id : {"MainMenuSet1", "MainMenuSet2"}) {
        ASSERT_TRUE(Tap(id)) << id;
        EXPECT_NE(Menu(), nullptr) << id;
        EXPECT_TRUE(Menu()->AcceptsInput()) << id;
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_LOAD_SCENARIO_PROGRESSION), 1) << id;
    }
}

TEST_F(MainMenu, TheToolsPanelSlidesInAndAQueuedToolStopsAllInput) {
    StartFrontEnd();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(Menu()->IsToolsPanelShown());
    ASSERT_TRUE(Tap("MainMenuTools"));
    EXPECT_TRUE(Menu()->IsToolsPanelShown());
    EXPECT_TRUE(Menu()->GetWidget(LoMainMenu::BACKDROP)->HasFlags(GUI_FLAG_CAN_COLLIDE));
    Menu()->SelectTab(2);
    EXPECT_FALSE(Menu()->IsToolsPanelShown());
    EXPECT_FALSE(Menu()->GetWidget(LoMainMenu::BACKDROP)->HasFlags(GUI_FLAG_CAN_COLLIDE));
    ASSERT_TRUE(Tap("MainMenuTools"));
    Frames(20);  // the slide
    HudLayout* about = Layouts()->OpenLayout(LAYOUT_ABOUT_PAGE, false);
    ASSERT_TRUE(Tap("MainMenuDesigner"));
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_TRACK_DESIGNER);
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->AcceptsInput());
    EXPECT_FALSE(Menu()->AcceptsInput());
}

// Two clicks in quick succession are two clicks, however close, and a click whose press and
// release fall in one frame (a fast mouse) is one: the tools panel shows and hides each time,
// with its slide as the game's (a quarter second from the right, under the icon column) and
// never a tool of the sliding panel taken instead.
TEST_F(MainMenu, NoClickCloseAfterAnotherIsLost) {
    for (const auto& [name, from] : {std::pair{"SlideFEToolsIn", 240.0f}, {"SlideFEToolsOut", 0.0f}}) {
        HXObjectAnim* slide = Resources().m_Anims.AddAnim(name, 0);
        ASSERT_NE(slide, nullptr);
        HXObjectAnimState* start = slide->AddState(TWEEN_LINEAR, 0.0f);
        start->m_SetMask = ANIM_SET_POSITION;
        start->m_Position[0] = from;
        slide->AddState(TWEEN_LINEAR, 0.25f)->m_Position[0] = 240.0f - from;
    }
    StartFrontEnd();
    ASSERT_NE(Menu(), nullptr);
    auto click = [this](bool oneFrame) {
        Gui()->RefreshAllLayouts(true);
        const MthVector2 at = Centre(Widget("MainMenuTools"));
        const int slot = Engine()->TouchAddPosition(&at, -1);
        if (!oneFrame)
            Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    };
    for (const bool oneFrame : {false, true})
        for (int gap : {0, 1, 3, 6, 11}) {
            SCOPED_TRACE(std::to_string(gap) + (oneFrame ? " frames, press and release in one" : " frames"));
            const bool before = Menu()->IsToolsPanelShown();
            click(oneFrame);
            EXPECT_NE(Menu()->IsToolsPanelShown(), before);
            Frames(gap);
            click(oneFrame);
            EXPECT_EQ(Menu()->IsToolsPanelShown(), before);
            EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_NONE) << "a tool sliding by was taken";
            Frames(30);
        }
}

TEST_F(MainMenu, ImportWithNoFilesExplainsAndTheCloudAnswersAreHandled) {
    StartFrontEnd();
    ASSERT_TRUE(Tap("MainMenuTools"));
    Frames(20);
    ASSERT_TRUE(Tap("MainMenuImport"));
    auto* help = dynamic_cast<LoDialog*>(FindLayout(LAYOUT_DIALOG));
    ASSERT_NE(help, nullptr);
    // It says where the folder it speaks of lies: the player folder's Inbox, in full.
    EXPECT_EQ(std::string(help->GetMessage()), "HUD_EXPORT_HELP\n\n" + m_Dir.Path() + "/Inbox");
    EXPECT_FALSE(Menu()->IsImportPending());
    // A new file notice asks again and wakes the faded menu.
    Wait(10.5f, 0.1f);
    EXPECT_FALSE(Front()->IsMenuShown());
    Menu()->SelectTab(1);
    EXPECT_TRUE(Front()->IsMenuShown());
    Frames(1);
    ASSERT_NE(FindLayout(LAYOUT_DIALOG_YES_NO), nullptr);
    EXPECT_TRUE(Answer("FEImportConfirmation", false));
}

TEST_F(MainMenu, TwoWaitingFilesAreOfferedByTheFirstMenuAndByTheImportButton) {
    // Received files (a scenario and a saved park) wait in the documents folder.
    ASSERT_TRUE(m_Dir.Write("first.sc_", "received"));
    ASSERT_TRUE(m_Dir.Write("second.sv_", "received"));
    StartFrontEnd();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->GetWaitingFiles(), 2u);
    // The run's first menu asks at its first update, the tools panel slid in beside it.
    EXPECT_EQ(Question(), std::make_pair(std::string("HUD_IMPORT_IMPORT 2 HUD_IMPORT_FILES"), 2));
    EXPECT_NE(Widget("FEImportConfirmationDialogYes"), nullptr);
    EXPECT_TRUE(Menu()->IsToolsPanelShown());
    ASSERT_TRUE(Answer("FEImportConfirmation", false));
    Frames(20);
    EXPECT_EQ(Question().second, -1);
    // No deletes what waited and the menu counts none; two more arrive and are counted.
    EXPECT_FALSE(std::filesystem::exists(m_Dir.File("first.sc_")));
    EXPECT_EQ(Menu()->GetWaitingFiles(), 0u);
    ASSERT_TRUE(m_Dir.Write("first.sc_", "received"));
    ASSERT_TRUE(m_Dir.Write("second.sv_", "received"));
    Menu()->Refresh();
    ASSERT_TRUE(Tap("MainMenuImport"));
    EXPECT_EQ(Question(), std::make_pair(std::string("Import 2 Files?"), 2));
    EXPECT_NE(Widget("FEImportConfirmationDialogNo"), nullptr);
    ASSERT_TRUE(Answer("FEImportConfirmation", false));
    ASSERT_TRUE(m_Dir.Write("first.sc_", "received"));
    ASSERT_TRUE(m_Dir.Write("second.sv_", "received"));
    Menu()->Refresh();
    // A later menu of the run does not ask when it opens.
    Front()->CloseFrontEndScreens();
    Wait(1.0f);
    Front()->OpenMainMenu();
    Frames(2);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->GetWaitingFiles(), 2u);
    EXPECT_EQ(Question().second, -1);
    // A third file arrives (the importer's command 1): one question, counting 3.
    ASSERT_TRUE(m_Dir.Write("third.td_", "received"));
    Menu()->SelectTab(1);
    Frames(2);
    EXPECT_EQ(Question(), std::make_pair(std::string("HUD_IMPORT_IMPORT 3 HUD_IMPORT_FILES"), 2));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 1);
}

// A screen the menu leaves for but that cannot open (here: not registered) brings the menu back
// instead of leaving the title park without one.
TEST_F(MainMenu, AScreenThatCannotOpenBringsTheMenuBack) {
    const struct {
        const char* m_Button;
        int m_Screen;
    } cases[] = {{"MainMenuLoad", LAYOUT_LOAD_GAME},
                 {"MainMenuOptions", LAYOUT_OPTIONS},
                 {"MainMenuStart", LAYOUT_LOAD_SCENARIO_PROGRESSION},
                 {"MainMenuSet1", LAYOUT_LOAD_SCENARIO_PROGRESSION}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Button);
        HudLayoutRegistry::Unregister(c.m_Screen);
        StartFrontEnd();
        ASSERT_NE(Menu(), nullptr);
        ASSERT_TRUE(Tap(c.m_Button));
        Wait(1.0f);
        EXPECT_EQ(FindLayout(c.m_Screen), nullptr);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN_MENU), 1);
        ASSERT_NE(Menu(), nullptr);
        EXPECT_TRUE(Menu()->AcceptsInput());
        EXPECT_EQ(Front()->GetMainMenu(), Menu());
        EXPECT_TRUE(Front()->IsMenuShown());
        Stub(c.m_Screen, StubLayoutShape{});
    }
}

}  // namespace
