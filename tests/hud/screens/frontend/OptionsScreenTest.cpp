// The options screen through the HUD harness, in both variants: every row writes its option
// through the session and "game.cfg" keeps it for the next run, the steppers wrap, the
// follow-ups reach the sound toggles, the hint record, the tip index, the information windows
// and the HUD event queue, and the variants open, close and follow the main bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/game_config.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudCloudManager.h"
#include "hud/HudEventManager.h"
#include "hud/HudFrontend.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/frontend/LoOptions.h"
#include "hud/screens/frontend/LoTutorialHint.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/host/HostCloudContainer.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/TempDir.h"

namespace {

// An open tutorial hint as far as the options reach it: how often it re-read its toggle.
class HintStandIn : public StubLayout {
public:
    using StubLayout::StubLayout;
    void RefreshOptions() override { ++s_Refreshes; }
    inline static int s_Refreshes = 0;
};

HudLayout* make_hint(const HudLayoutArgs& args) {
    StubLayoutShape rootless;
    rootless.m_Root = false;
    return new HintStandIn(args, rootless);
}

// What a run reads at its start: the defaults, then the player's "game.cfg" (none at first;
// the options then carry the file's version, as the game's start-up leaves them).
void read_options_as_next_run() {
    game_config_defaults();
    game_config_load();
}

struct OnOffCase {
    const char* m_Base;
    bool (GameSession::*m_Get)() const;
    bool m_InFile;  // real names belong to the park, not to the options file
};

const OnOffCase ON_OFF_ROWS[] = {
    {"SFX", &GameSession::GetSoundOption, true},
    {"Music", &GameSession::GetMusicOption, true},
    {"MessageSFX", &GameSession::GetMessageSoundOption, true},
    {"ButtonSFX", &GameSession::GetButtonSoundOption, true},
    {"Smoothing", &GameSession::GetSmoothing, true},
    {"RealNames", &GameSession::GetRealNames, false},
    {"UppercaseBanner", &GameSession::GetUppercaseBanners, true},
    {"ExportPlugIns", &GameSession::GetExportPlugIns, true},
    {"LoadingTips", &GameSession::GetLoadingTips, true},
    {"LoadingFacts", &GameSession::GetLoadingFacts, true},
    {"TutorialHints", &GameSession::GetTutorialHints, true},
    {"GuestIncome", &GameSession::GetGuestIncome, true},
    {"CloudSave", &GameSession::GetCloudSave, true},
};

const char* const FRONT_END_ROWS[9] = {"SFX",          "Music",         "MessageSFX", "ButtonSFX",  "LoadingTips",
                                       "LoadingFacts", "TutorialHints", "CloudSave",  "TouchScreen"};

const char* const VIEW_TOGGLES[10] = {
    "OptionsUnderground",        "OptionsBaseland",          "OptionsVerticalFaces",   "OptionsTransparentRides",
    "OptionsTransparentScenery", "OptionsInvisibleSupports", "OptionsInvisiblePeople", "OptionsLandHeight",
    "OptionsRideTrackHeight",    "OptionsPathHeight"};

// A played park or the front end over the title park, the options screen opened the way its
// openers do, its controls and taps that scroll the list first.
class OptionsScreen : public MainBarHarness {
protected:
    OptionsScreen() {
        UseRegisteredScreen(LAYOUT_OPTIONS);
        HudLayoutRegistry::Unregister(LAYOUT_TUTORIAL_HINT);
        HudLayoutRegistry::Register(LAYOUT_TUTORIAL_HINT, 0xFFFFFFFFu, make_hint, "make_hint");
        HintStandIn::s_Refreshes = 0;
    }
    LoOptions* Options() const {
        auto* options = static_cast<LoOptions*>(FindLayout(LAYOUT_OPTIONS));
        return options != nullptr && !options->IsFinished() ? options : nullptr;
    }
    GUIObject* Control(const std::string& name) const {
        return Options() != nullptr ? Options()->FindControl(name.c_str()) : nullptr;
    }
    GUIButton* Button(const std::string& name) const { return dynamic_cast<GUIButton*>(Control(name)); }
    std::string Text(const std::string& name) const {
        GUIText* text = GUIText::FromObject(Control(name));
        return text != nullptr ? std::string(text->GetText()) : std::string();
    }
    // The list scrolled to the control's row, then a tap on the control.
    bool TapControl(const std::string& name) {
        GUIObject* control = Control(name);
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << name;
            return false;
        }
        GUIObject* row = control;
        while (row->GetParent() != nullptr && row->GetParent() != Options()->GetList()->GetContentView())
            row = row->GetParent();
        Options()->GetList()->GetContentView()->SnapToChild(row, true);
        Frames(1);
        // The snap puts the row's middle at the list's top edge: the rest of the way, so that
        // the control shows whole (the list's arrow stands above the list, over what it cut).
        Gui()->RefreshAllLayouts(true);
        MthVector2 cmin{0, 0}, cmax{0, 0}, lmin{0, 0}, lmax{0, 0};
        control->GetClipBounds(&cmin, &cmax);
        Options()->GetList()->GetClipBounds(&lmin, &lmax);
        const float scale = Engine()->GetUIScale() > 0.0f ? Engine()->GetUIScale() : 1.0f;
        const float step = GUIContentView::FLING_FACTOR * scale;
        if (cmax.y > lmax.y)
            Options()->GetList()->GetContentView()->JumpBy(MthVector2{0.0f, -1.0f}, (cmax.y - lmax.y) / step);
        else if (cmin.y < lmin.y)
            Options()->GetList()->GetContentView()->JumpBy(MthVector2{0.0f, 1.0f}, (lmin.y - cmin.y) / step);
        Frames(1);
        return Tap(name.c_str());
    }
    // Sound effects on, shown on the screen.
    void SoundOn() {
        m_Session->SetSoundOn(true);
        if (Options() != nullptr)
            Options()->RefreshOptions();
    }
    // Every row's tap flips its option, and the next run reads the new value back.
    void ExpectEachRowRoundTrips(const std::vector<std::string>& bases) {
        for (const OnOffCase& row : ON_OFF_ROWS) {
            bool listed = false;
            for (const std::string& base : bases)
                listed = listed || base == row.m_Base;
            if (!listed)
                continue;
            SoundOn();
            const bool before = (m_Session->*row.m_Get)();
            ASSERT_TRUE(TapControl(std::string(row.m_Base) + "OnOff")) << row.m_Base;
            EXPECT_EQ((m_Session->*row.m_Get)(), !before) << row.m_Base;
            EXPECT_EQ(Button(std::string(row.m_Base) + "OnOff")->GetToggleState(), !before) << row.m_Base;
            if (!row.m_InFile)
                continue;
            read_options_as_next_run();
            EXPECT_EQ((m_Session->*row.m_Get)(), !before) << row.m_Base << " after the next run's read";
        }
    }
    // Sound effects off disable and dim the three dependent toggles; on restores them.
    void ExpectSoundTogglesFollowSoundEffects() {
        SoundOn();
        for (bool soundOn : {false, true}) {
            ASSERT_TRUE(TapControl("SFXOnOff"));
            ASSERT_EQ(m_Session->GetSoundOption(), soundOn);
            for (const char* base : {"Music", "MessageSFX", "ButtonSFX"}) {
                const std::string name = base;
                ASSERT_NE(Button(name + "OnOff"), nullptr) << base;
                EXPECT_EQ(Button(name + "OnOff")->IsEnabled(), soundOn) << base;
                EXPECT_FLOAT_EQ(Control(name + "Text")->GetMasterAlpha(), soundOn ? 1.0f : LoOptions::DISABLED_ALPHA)
                    << base;
            }
        }
    }
    // Tutorial hints on forget the hints shown and tell an open hint; off keep them.
    void ExpectTutorialHintsFollowUp() {
        ASSERT_NE(Layouts()->OpenLayoutWithArg(LAYOUT_TUTORIAL_HINT, 2, false), nullptr);
        m_Session->SetTutorialHints(false);
        Options()->RefreshOptions();
        m_Session->MarkTutorialHintSeen(5);
        ASSERT_TRUE(TapControl("TutorialHintsOnOff"));
        EXPECT_TRUE(m_Session->GetTutorialHints());
        EXPECT_FALSE(m_Session->IsTutorialHintSeen(5));
        EXPECT_EQ(HintStandIn::s_Refreshes, 1);
        m_Session->MarkTutorialHintSeen(5);
        ASSERT_TRUE(TapControl("TutorialHintsOnOff"));
        EXPECT_FALSE(m_Session->GetTutorialHints());
        EXPECT_TRUE(m_Session->IsTutorialHintSeen(5));
        EXPECT_EQ(HintStandIn::s_Refreshes, 2);
    }
    // Loading tips switched either way start the tips again.
    void ExpectLoadingTipsRestart() {
        for (int i = 0; i < 2; ++i) {
            m_Session->SetLoadingTipIndex(7);
            ASSERT_TRUE(TapControl("LoadingTipsOnOff"));
            EXPECT_EQ(m_Session->GetLoadingTipIndex(), 0) << i;
        }
    }
    // From the main menu's options button, the front end over the running title park.
    void OpenFrontEnd() {
        read_options_as_next_run();
        Hud()->DeleteModeObjects();
        Hud()->CreateHudFrontend();
        GameViewList* views = g_GameInterface->GetViewList();
        if (views->View(0) == nullptr || !views->View(0)->m_InUse)
            views->AcquireView(1, 1);
        views->ResizeView(0, m_Options.m_ScreenWidth, m_Options.m_ScreenHeight, 0);
        Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST);
        Hud()->GetHudFrontend()->OpenMainMenu();
        Frames(1);
        ASSERT_NE(Menu(), nullptr);
        ASSERT_TRUE(Tap("MainMenuOptions"));
        Frames(1);
        ASSERT_NE(Options(), nullptr);
    }
    HudLayout* Menu() const {
        HudLayout* menu = FindLayout(LAYOUT_MAIN_MENU);
        return menu != nullptr && !menu->IsFinished() ? menu : nullptr;
    }
    // As the pause menu opens it: through the layout manager while HudGame runs the park.
    void OpenInGame() {
        read_options_as_next_run();
        PlayPark();
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_OPTIONS, true), nullptr);
        Frames(1);
        ASSERT_NE(Options(), nullptr);
    }
    void ExpectTouchScreenRowSwitches() {
        for (int i = 0; i < 2; ++i) {
            const bool before = m_Session->GetTouchScreenUI();
            ASSERT_EQ(Hud()->IsTouchUI(), before);
            ASSERT_TRUE(TapControl("TouchScreenOnOff"));
            EXPECT_EQ(m_Session->GetTouchScreenUI(), !before) << i;
            EXPECT_EQ(Hud()->IsTouchUI(), !before) << i;
            EXPECT_EQ(Button("TouchScreenOnOff")->GetToggleState() != 0, !before) << i;
        }
    }
    void SetStepper(const std::string& base, int value) {
        if (base == "Currency")
            m_Session->SetCurrency(value);
        else if (base == "Distance")
            m_Session->SetMeasurementUnits(value);
        else if (base == "Temperature")
            m_Session->SetTemperatureUnits(value);
        else if (base == "HeightMarkers")
            m_Session->SetHeightMarkers(value);
        else if (base == "Gridlines")
            m_Session->SetGridlines(value);
        else
            m_Session->SetConstructionMarkers(value);
        Options()->RefreshValues();
    }
    int GetStepper(const std::string& base) const {
        if (base == "Currency")
            return m_Session->GetCurrency();
        if (base == "Distance")
            return m_Session->GetMeasurementUnits();
        if (base == "Temperature")
            return m_Session->GetTemperatureUnits();
        if (base == "HeightMarkers")
            return m_Session->GetHeightMarkers() ? 1 : 0;
        if (base == "Gridlines")
            return m_Session->GetGridlines();
        return m_Session->GetConstructionMarkers();
    }

    // The rows start right under the title, the up arrow sharing the title's band (a gutter of
    // its own under it was an empty band at the top, its arrow hidden until the list scrolls);
    // the arrows stay outside the list and off the close button, and the up one shows and
    // scrolls back once the list is scrolled.
    void ExpectTheListStartsUnderTheTitle(bool scrolls) {
        Gui()->RefreshAllLayouts(true);
        const float scale = Engine()->GetUIScale();
        MthVector2 pmin, pmax, lmin, lmax;
        Options()->GetPanel()->GetBounds(&pmin, &pmax, false);
        Options()->GetList()->GetBounds(&lmin, &lmax, false);
        GUIObject* title = nullptr;
        for (GUIObject* c = Options()->GetPanel()->GetFirstChild(); c != nullptr; c = c->GetNextSibling())
            if (GUIText* text = GUIText::FromObject(c->GetTypeId() == GUITYPE_TEXT ? c : nullptr))
                if (text->GetText() == "HUD_OPTIONS_TITLE")
                    title = text;
        ASSERT_NE(title, nullptr);
        MthVector2 tmin, tmax;
        title->GetBounds(&tmin, &tmax, false);
        EXPECT_LE((pmax.y - lmax.y) / scale, 24.5f) << "the list's top below the panel's";
        EXPECT_LE(lmax.y, tmin.y + 0.5f) << "under the title";
        const auto apart = [](GUIObject* a, GUIObject* b) {
            MthVector2 amin, amax, bmin, bmax;
            a->GetBounds(&amin, &amax, false);
            b->GetBounds(&bmin, &bmax, false);
            return amax.x <= bmin.x + 0.5f || bmax.x <= amin.x + 0.5f || amax.y <= bmin.y + 0.5f ||
                   bmax.y <= amin.y + 0.5f;
        };
        GUIObject* up = Widget("OptionsArrowUp");
        GUIObject* down = Widget("OptionsArrowDown");
        ASSERT_NE(up, nullptr);
        ASSERT_NE(down, nullptr);
        for (GUIObject* arrow : {up, down}) {
            MthVector2 amin, amax;
            arrow->GetBounds(&amin, &amax, false);
            EXPECT_TRUE(amin.y >= pmin.y - 0.5f && amax.y <= pmax.y + 0.5f) << "inside the panel";
            EXPECT_TRUE(apart(arrow, Options()->GetList())) << "outside the list";
            if (Options()->GetCloseButton() != nullptr) {
                EXPECT_TRUE(apart(arrow, Options()->GetCloseButton()));
            }
        }
        // Scrolled to its end, the up arrow shows and a press on it goes back up (when the rows
        // do not all fit).
        GUIContentView* content = Options()->GetList()->GetContentView();
        ASSERT_NE(content, nullptr);
        content->JumpBy(MthVector2{0.0f, 1.0f}, 1.0e4f);
        Wait(1.0f);
        if (!scrolls) {
            EXPECT_FALSE(content->IsPastMinY(0.5f, false));
            return;
        }
        ASSERT_TRUE(content->IsPastMinY(0.5f, false));
        ASSERT_FALSE(content->IsPastMaxY(0.5f, false));
        // At the middle of its drawn box (it stands outside the frame round the list, which
        // clips its clip box).
        MthVector2 amin, amax;
        up->GetBounds(&amin, &amax, false);
        TapAt(MthVector2{(amin.x + amax.x) / 2.0f, (amin.y + amax.y) / 2.0f});
        Frames(2);
        EXPECT_TRUE(content->IsPastMaxY(0.5f, false)) << "moved back up from the end";
    }
    // A machine with cloud storage, so that the cloud option's switches load rather than show
    // the connection error over the screens.
    void SetUp() override {
        MainBarHarness::SetUp();
        m_CloudManager =
            std::make_unique<CloudManageriOS>(&HelixEngine::OnCloudEvent, Engine(), m_CloudContainer, m_Dir.Path());
        Recording()->UseCloudManager(m_CloudManager.get());
    }
    void TearDown() override {
        Recording()->UseCloudManager(nullptr);
        m_CloudManager.reset();
        MainBarHarness::TearDown();
    }
    TempDir m_CloudFolder;
    host::HostCloudFolder m_CloudContainer{m_CloudFolder.Path()};
    std::unique_ptr<CloudManageriOS> m_CloudManager;
};

// ---- Front end ----------------------------------------------------------------------------------

TEST_F(OptionsScreen, FrontEndTheListStartsUnderTheTitle) {
    OpenFrontEnd();
    Wait(2.0f * HudHarnessResources::ANIM_SECONDS + 0.1f);
    ExpectTheListStartsUnderTheTitle(false);  // its ten rows fit at 1024 x 768
}

TEST_F(OptionsScreen, InGameTheListStartsUnderTheTitle) {
    OpenInGame();
    ExpectTheListStartsUnderTheTitle(true);
}

TEST_F(OptionsScreen, FrontEndTheMenuOpensTenRowsOfGameOptions) {
    OpenFrontEnd();
    EXPECT_TRUE(Options()->IsFrontEndVariant());
    EXPECT_TRUE(Options()->IsModal());
    EXPECT_EQ(Options()->CountRows(), 10);
    EXPECT_EQ(Options()->GetRow(0)->m_Kind, OptionRow::HEADER);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Options()->GetRow(1 + i)->m_Kind, OptionRow::GAME_OPTION) << i;
        EXPECT_STREQ(Options()->GetRow(1 + i)->m_ControlName, FRONT_END_ROWS[i]);
        EXPECT_NE(Button(std::string(FRONT_END_ROWS[i]) + "OnOff"), nullptr) << FRONT_END_ROWS[i];
    }
    for (const char* absent : {"CurrencyUp", "SmoothingOnOff", "OptionsUnderground"})
        EXPECT_EQ(Control(absent), nullptr) << absent;
    EXPECT_EQ(Options()->GetRow(LoOptions::ROW_SLOTS), nullptr);
    EXPECT_NE(Options()->GetBackdrop(), nullptr);
    EXPECT_NE(Options()->GetCloseButton(), nullptr);
    // The menu made way for it.
    Wait(2.0f * HudHarnessResources::ANIM_SECONDS + 0.1f);  // its fade-in, then the fade-out
    EXPECT_EQ(Menu(), nullptr);
}

TEST_F(OptionsScreen, FrontEndTheCloseButtonAndTheBackdropReturnToTheMainMenu) {
    for (bool backdrop : {false, true}) {
        OpenFrontEnd();
        Wait(2.0f * HudHarnessResources::ANIM_SECONDS + 0.1f);  // its fade-in, then the fade-out
        ASSERT_EQ(Menu(), nullptr);
        if (backdrop)
            TapAt(MthVector2{20.0f, 20.0f});  // the backdrop beside the centred panel
        else
            ASSERT_TRUE(Tap("OptionsClose"));
        EXPECT_EQ(Options(), nullptr) << backdrop;
        Frames(1);
        EXPECT_EQ(FindLayout(LAYOUT_OPTIONS), nullptr) << backdrop;
        EXPECT_NE(Menu(), nullptr) << backdrop;
    }
}

TEST_F(OptionsScreen, FrontEndEachRowIsKeptForTheNextRun) {
    OpenFrontEnd();
    ExpectEachRowRoundTrips({std::begin(FRONT_END_ROWS), std::end(FRONT_END_ROWS)});
}

TEST_F(OptionsScreen, FrontEndSoundEffectsOffDisableTheDependentToggles) {
    OpenFrontEnd();
    ExpectSoundTogglesFollowSoundEffects();
}

TEST_F(OptionsScreen, FrontEndTutorialHintsAndLoadingTipsFollowUps) {
    OpenFrontEnd();
    ExpectTutorialHintsFollowUp();
    ExpectLoadingTipsRestart();
}

TEST_F(OptionsScreen, FrontEndTheCloudRowSwitchesTheCloudHandler) {
    OpenFrontEnd();
    HudCloudManager* cloud = Hud()->GetCloudManager();
    ASSERT_NE(cloud, nullptr);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(TapControl("CloudSaveOnOff"));
        EXPECT_EQ(cloud->IsCloudEnabled(), m_Session->GetCloudSave()) << i;
    }
}

// The touch-screen row switches the HUD between touch and pointer play at once, both ways.
TEST_F(OptionsScreen, FrontEndTheTouchScreenRowSwitchesTheInputMode) {
    OpenFrontEnd();
    ExpectTouchScreenRowSwitches();
}

TEST_F(OptionsScreen, InGameTheTouchScreenRowSwitchesTheInputMode) {
    OpenInGame();
    ExpectTouchScreenRowSwitches();
}

// ---- In a park --------------------------------------------------------------------------------------

TEST_F(OptionsScreen, InGameThePauseMenusWayOpensTheViewAndGameOptions) {
    OpenInGame();
    EXPECT_FALSE(Options()->IsFrontEndVariant());
    EXPECT_EQ(Options()->CountRows(), 32);
    EXPECT_EQ(Options()->GetBackdrop(), nullptr);
    EXPECT_EQ(Options()->GetCloseButton(), nullptr);
    EXPECT_EQ(Options()->GetRoot(), Options()->GetPanel());
    for (int bit = 0; bit < 10; ++bit) {
        EXPECT_EQ(Options()->GetRow(1 + bit)->m_Kind, OptionRow::VIEW_TOGGLE);
        EXPECT_EQ(Options()->GetRow(1 + bit)->m_ViewBit, bit);
        EXPECT_NE(Button(VIEW_TOGGLES[bit]), nullptr) << VIEW_TOGGLES[bit];
    }
    EXPECT_EQ(Options()->GetRow(11)->m_Kind, OptionRow::HEADER);
    for (const char* base :
         {"Currency", "Distance", "Temperature", "HeightMarkers", "Gridlines", "ConstructionMarkers"})
        for (const char* part : {"Text", "Up", "Down", "TextVal"})
            EXPECT_NE(Control(std::string(base) + part), nullptr) << base << part;
    // Its panel is what it claims: right of the screen's middle, not the left edge.
    Gui()->RefreshAllLayouts(true);
    const MthVector2 panel = Centre(Options()->GetPanel());
    EXPECT_GT(panel.x, float(m_Options.m_ScreenWidth) / 2.0f);
    EXPECT_TRUE(Options()->HitTest(panel));
    EXPECT_FALSE(Options()->HitTest(MthVector2{10.0f, panel.y}));
}

TEST_F(OptionsScreen, InGameEachViewToggleSetsItsOwnBit) {
    OpenInGame();
    for (int bit = 0; bit < 10; ++bit) {
        ASSERT_TRUE(TapControl(VIEW_TOGGLES[bit])) << bit;
        for (int other = 0; other < 10; ++other)
            EXPECT_EQ(m_Session->GetViewOption(other), other == bit) << VIEW_TOGGLES[bit] << " bit " << other;
        ASSERT_TRUE(TapControl(VIEW_TOGGLES[bit])) << bit;
        EXPECT_FALSE(m_Session->GetViewOption(bit)) << bit;
    }
}

TEST_F(OptionsScreen, InGameAViewOptionsPopUpChangeShowsAtOnce) {
    OpenInGame();
    ASSERT_FALSE(Button("OptionsTransparentScenery")->GetToggleState());
    ASSERT_TRUE(Hold("Main01Map", 0.31f));
    Frames(1);
    ASSERT_NE(FindLayout(LAYOUT_TEXT_SELECTOR), nullptr);
    // The list stays still under an open pop-up.
    EXPECT_FALSE(Options()->GetList()->GetContentView()->HasFlags(GUI_FLAG_CAN_DRAG));
    ASSERT_TRUE(Choose("ViewOptionsPopUp", 4));
    EXPECT_TRUE(m_Session->GetViewOption(4));
    EXPECT_TRUE(Button("OptionsTransparentScenery")->GetToggleState());
    Layouts()->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
    Frames(2);
    EXPECT_TRUE(Options()->GetList()->GetContentView()->HasFlags(GUI_FLAG_CAN_DRAG));
}

TEST_F(OptionsScreen, InGameEachRowIsKeptForTheNextRun) {
    OpenInGame();
    std::vector<std::string> all;
    for (const OnOffCase& row : ON_OFF_ROWS)
        all.push_back(row.m_Base);
    ExpectEachRowRoundTrips(all);
}

TEST_F(OptionsScreen, InGameSoundEffectsOffDisableTheDependentToggles) {
    OpenInGame();
    ExpectSoundTogglesFollowSoundEffects();
}

TEST_F(OptionsScreen, InGameTutorialHintsAndLoadingTipsFollowUps) {
    OpenInGame();
    ExpectTutorialHintsFollowUp();
    ExpectLoadingTipsRestart();
}

TEST_F(OptionsScreen, InGameSteppersWrapAndTheNextRunReadsThem) {
    OpenInGame();
    const struct {
        const char* m_Base;
        int m_From;
        const char* m_Button;
        int m_To;
    } cases[] = {
        {"Currency", 0, "Down", 9},
        {"Currency", 9, "Up", 0},
        {"Currency", 3, "Up", 4},
        {"Gridlines", 0, "Down", 2},
        {"Gridlines", 2, "Up", 0},
        {"Distance", 0, "Up", 1},
        {"Distance", 1, "Up", 0},
        {"Distance", 0, "Down", 1},
        {"Temperature", 0, "Up", 1},
        {"Temperature", 1, "Down", 0},
        {"HeightMarkers", 0, "Down", 1},
        {"HeightMarkers", 1, "Up", 0},
        {"ConstructionMarkers", 0, "Up", 1},
        {"ConstructionMarkers", 1, "Down", 0},
    };
    for (const auto& c : cases) {
        const std::string base = c.m_Base;
        SetStepper(base, c.m_From);
        ASSERT_EQ(GetStepper(base), c.m_From) << base;
        ASSERT_TRUE(TapControl(base + c.m_Button)) << base << c.m_Button;
        EXPECT_EQ(GetStepper(base), c.m_To) << base << " from " << c.m_From << " " << c.m_Button;
        read_options_as_next_run();
        EXPECT_EQ(GetStepper(base), c.m_To) << base << " after the next run's read";
    }
}

TEST_F(OptionsScreen, InGameTheValueTextIsTheLabelKeyAndTheValuePlusOne) {
    OpenInGame();
    SetStepper("Currency", 3);
    EXPECT_EQ(Text("CurrencyTextVal"), "HUD_OPTIONS_CURRENCY_4");
    EXPECT_EQ(Text("CurrencyText"), "HUD_OPTIONS_CURRENCY");
    SetStepper("Gridlines", 0);
    EXPECT_EQ(Text("GridlinesTextVal"), "HUD_OPTIONS_GRIDLINES_1");
}

TEST_F(OptionsScreen, InGameAStoredValueOutsideItsRangeShowsAndStepsToTheNearestEnd) {
    OpenInGame();
    // As a hand-edited file would leave them.
    const struct {
        const char* m_Base;
        size_t m_Offset;
        int m_Stored;
        const char* m_Shown;
        const char* m_Button;
        int m_To;
    } cases[] = {
        {"Currency", GAME_CONFIG_OFFSET_CURRENCY, 12, "HUD_OPTIONS_CURRENCY_13", "Up", 9},
        {"Currency", GAME_CONFIG_OFFSET_CURRENCY, 12, "HUD_OPTIONS_CURRENCY_13", "Down", 9},
        {"Gridlines", GAME_CONFIG_OFFSET_GRIDLINES, 7, "HUD_OPTIONS_GRIDLINES_8", "Down", 2},
        {"Temperature", GAME_CONFIG_OFFSET_TEMPERATURE, 200, "HUD_OPTIONS_TEMPERATURE_201", "Up", 1},
    };
    for (const auto& c : cases) {
        const std::string base = c.m_Base;
        game_config_set_u8(c.m_Offset, uint8_t(c.m_Stored));
        Options()->RefreshValues();
        EXPECT_EQ(Text(base + "TextVal"), c.m_Shown) << base;
        ASSERT_TRUE(TapControl(base + c.m_Button)) << base;
        EXPECT_EQ(GetStepper(base), c.m_To) << base << " " << c.m_Button;
        EXPECT_EQ(Text(base + "TextVal"), "HUD_OPTIONS_" +
                                              std::string(base == "Currency"    ? "CURRENCY"
                                                          : base == "Gridlines" ? "GRIDLINES"
                                                                                : "TEMPERATURE") +
                                              "_" + std::to_string(c.m_To + 1));
    }
}

TEST_F(OptionsScreen, InGameMoneyAndDistanceUnitsTellTheWindowsAndTheHud) {
    OpenInGame();
    StubLayout* window = static_cast<StubLayout*>(Layouts()->OpenLayout(LAYOUT_INFO_PARK, false));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetCategory(), HUD_CATEGORY_INFO);
    ListenForHudEvents();
    const struct {
        const char* m_Button;
        bool m_Told;
    } cases[] = {{"CurrencyUp", true}, {"DistanceDown", true}, {"TemperatureUp", false}, {"GridlinesUp", false}};
    for (const auto& c : cases) {
        const size_t heard = HudEvents().size();
        const int refreshes = window->m_Refreshes;
        ASSERT_TRUE(TapControl(c.m_Button)) << c.m_Button;
        Frames(1);
        int units = 0;
        for (size_t i = heard; i < HudEvents().size(); ++i)
            units += HudEvents()[i].m_Kind == HUD_EVENT_UNITS_CHANGED ? 1 : 0;
        EXPECT_EQ(units, c.m_Told ? 1 : 0) << c.m_Button;
        if (c.m_Told) {
            EXPECT_GT(window->m_Refreshes, refreshes) << c.m_Button;
        }
    }
}

TEST_F(OptionsScreen, InGameARefreshSkipsAControlThatIsGone) {
    OpenInGame();
    lo_box_destroy(Control("MusicOnOff"));
    Frames(1);
    ASSERT_EQ(Control("MusicOnOff"), nullptr);
    SoundOn();
    ASSERT_TRUE(TapControl("SFXOnOff"));
    EXPECT_FALSE(m_Session->GetSoundOption());
    EXPECT_FALSE(Button("MessageSFXOnOff")->IsEnabled());
    Options()->RefreshOptions();
    Options()->RefreshValues();
}

TEST_F(OptionsScreen, InGameAnOpenTutorialHintsToggleFollowsTheOptionsRow) {
    UseRegisteredScreen(LAYOUT_TUTORIAL_HINT);  // the hint itself, not the stand-in
    OpenInGame();
    m_Session->SetTutorialHints(false);
    Options()->RefreshOptions();
    auto* hint = static_cast<LoTutorialHint*>(Layouts()->OpenLayoutWithArg(LAYOUT_TUTORIAL_HINT, 2, false));
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->GetHelpToggle(), nullptr);
    for (bool on : {true, false}) {
        ASSERT_TRUE(TapControl("TutorialHintsOnOff")) << on;
        ASSERT_EQ(m_Session->GetTutorialHints(), on);
        EXPECT_EQ(hint->GetHelpToggle()->GetToggleState(), on);
    }
}

}  // namespace
