// The sign and banner windows in the played fixture park, with a wall sign and a path banner
// placed through game commands: the buttons each object's colours give, the colour selector's
// answers stored and painted in each button's palette, the text edit, the no-entry toggle,
// delete, and a window whose object is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_session.h"
#include "game/core/locator.h"
#include "game/map/banner.h"
#include "game/map/plugin_internal.h"
#include "game/map/wall.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/Hud3DView.h"
#include "hud/HudColour.h"
#include "hud/HudFloatingInfo.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudText.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoInfoBanner.h"
#include "hud/screens/info/LoInfoSign.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/HudHarness.h"
#include "tests/support/TestParkBuilder.h"

namespace {

constexpr int SIGN_X = 50;  // tiles, away from the ride so the sign shows its own text
constexpr int SIGN_Y = 50;
constexpr int BANNER_X = 62;  // a path of the fixture joined on edges 1 and 3
constexpr int BANNER_Y = 69;
constexpr int WALL_PRICE = 30;
constexpr int BANNER_PRICE = 40;
constexpr uint8_t RECOLOURABLE = 0x01;  // the banner object flag that gives it a main colour

// Fixture for both windows. A test places an object by game command, keeps its locator, opens the
// window on it and compares three things: the game's record through Info(), the window's own copy,
// and what the buttons show. SetUp leaves a played park without any sign or banner window open.
class SignBannerWindow : public PlayedParkHarness {
protected:
    SignBannerWindow() { StubMainBarsAndWindows(); }
    void SetUp() override {
        PlayedParkHarness::SetUp();
        // The order counts: clear, build, reset the banner table, then start the park, so that
        // play begins with the state the tests place objects into.
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        // The cleared park leaves the banner table as the state clear wrote it.
        banner_reset_all();
        StartPlayedPark(false);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
    }

    // A text-carrying wall on the tile's edge 0: with its object's colour flags, the colours
    // given; the pick the game makes of the sign just placed.
    Locator PlaceSign(int col, uint8_t colourFlags, int colours) {
        // Each call takes a free object slot, so signs placed one after another can carry
        // different colour flags.
        const int slot = plugin_first_free_slot(OBJECT_TYPE_WALL);
        EXPECT_GE(slot, 0);
        path_test_wall_object(slot, 4, colourFlags, WALL_PRICE, 0);
        const int32_t cost = execute_game_command(GAME_COMMAND_PLACE_WALL, col * 32, SIGN_Y * 32,
                                                  GAME_COMMAND_FLAG_APPLY, 0, slot, 0, colours, nullptr, nullptr);
        // Not fatal, since the function returns a locator; the printed reason tells why the game
        // refused.
        EXPECT_NE(cost, GAME_COMMAND_FAILURE) << g_GameCommandErrorReason;
        const Locator l = m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_SIGN, 0xFFFF).m_Locator;
        EXPECT_EQ(locator_kind(l), LOCATOR_KIND_SIGN);
        return l;
    }
    Locator PlaceBanner(bool recolourable) {
        const int slot = plugin_first_free_slot(OBJECT_TYPE_BANNER);
        EXPECT_GE(slot, 0);
        // The flag decides whether the window offers a main colour. The 9 passed to the placing
        // command below is that main colour, in either case.
        path_test_banner_object(slot, BANNER_PRICE, 0, recolourable ? RECOLOURABLE : 0);
        const int32_t cost =
            execute_game_command(GAME_COMMAND_PLACE_BANNER, BANNER_X * 32, BANNER_Y * 32, GAME_COMMAND_FLAG_APPLY,
                                 TEST_PARK_LAND * 8, slot, 1, 9, nullptr, nullptr);
        EXPECT_NE(cost, GAME_COMMAND_FAILURE) << g_GameCommandErrorReason;
        // Asked for with the sign kind, yet the answer comes back with the banner kind, as the
        // check below demands. Open() relies on that kind to choose the window.
        const Locator l = m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_SIGN, 0xFFFF).m_Locator;
        EXPECT_EQ(locator_kind(l), LOCATOR_KIND_BANNER);
        return l;
    }

    LoInfoSignBanner* Open(const Locator& l) {
        // The locator's kind picks the layout, so callers need not say which window they want. The
        // frame and the forced refresh that follow bring the window up to date before a test reads
        // it.
        const int type = locator_kind(l) == LOCATOR_KIND_SIGN ? LAYOUT_INFO_SIGN : LAYOUT_INFO_BANNER;
        Layouts()->OpenInfoLayout(type, l, false);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
        return Window(type);
    }
    // A finished window counts as none, so tests of closing do not depend on when the layout is
    // really destroyed. The cast is unchecked: pass only the sign or the banner type.
    LoInfoSignBanner* Window(int type) const {
        auto* w = static_cast<LoInfoSignBanner*>(FindLayout(type));
        return w != nullptr && !w->IsFinished() ? w : nullptr;
    }
    // Asks the session anew each time, never the window. The colour entries differ by kind: a sign
    // has main colour in 0 and text colour in 1; a banner has its no-entry state in 0, main colour
    // in 1 and text colour in 2.
    WorldInfoRecord Info(const Locator& l) {
        WorldInfoRecord r{};
        m_Session->GetWorldInfo(l, &r);
        return r;
    }
    // Puts the window's subject into the name. Selector and keyboard answers are matched by such
    // names, which keeps one window from taking another's.
    std::string Named(const char* format, const LoInfoSignBanner* w) const {
        char name[64];
        info_subject_name(name, sizeof name, format, w->GetSubject());
        return name;
    }
    static float ButtonY(GUIObject* button) {
        MthVector2 p{0.0f, 0.0f};
        button->GetPosition(&p);
        return p.y;
    }
    static float ButtonX(GUIObject* button) {
        MthVector2 p{0.0f, 0.0f};
        button->GetPosition(&p);
        return p.x;
    }
    // The swatch colour a colour button shows in its normal look.
    static HudColour Swatch(GUIObject* button) {
        // Stays all zero if the object is no icon button or has no normal look, so a missing
        // button shows up as a colour mismatch and not as a crash.
        HudColour c{};
        GUIButtonIcon* icon = GUIButtonIcon::FromObject(button);
        if (icon == nullptr || icon->GetRecord(GUI_BUTTON_STATE_NORMAL) == nullptr)
            return c;
        for (int i = 0; i < 4; ++i)
            c.m_Rgba[i] = icon->GetRecord(GUI_BUTTON_STATE_NORMAL)->m_Color[i];
        return c;
    }
    // Main colours, and a sign's text colour, are looked up here; a banner's text colour uses
    // BannerPalette(), so its numbers must not be mixed with these.
    static HudColour Palette(int n) {
        HudColour c{};
        hud_palette_colour(n, &c);
        return c;
    }
    static HudColour BannerPalette(int n) {
        HudColour c{};
        hud_banner_colour(n, &c);
        return c;
    }
    // Empty when the frame has no title.
    std::string Title(const LoInfoSignBanner* w) const {
        GUIText* title = w->GetFrame().m_Title;
        return title != nullptr ? title->GetText() : std::string();
    }
    // Zero also when there is no park view, so tests compare the count before and after an action.
    int FloatingCosts() const {
        Hud3DView* view = g_HudGame != nullptr ? g_HudGame->GetParkView() : nullptr;
        return view != nullptr && view->GetFloatingInfo() != nullptr ? view->GetFloatingInfo()->CountActive() : 0;
    }
    bool SelectorOpen() const { return CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR) > 0; }
    // A selector answer as the selector sends it: a release of a button of that name.
    void Answer(const std::string& name) {
        // Forging the button allows answers no real tap could be relied on to give, such as a
        // colour outside the palette. It has to live through the broadcast and is destroyed right
        // after, before the next frame.
        GUIObject* forged = Gui()->SpawnObject(GUITYPE_BUTTON, 0);
        ASSERT_NE(forged, nullptr);
        forged->SetId(name.c_str());
        Layouts()->BroadcastGuiEvent(forged, GUI_EVENT_RELEASE);
        Gui()->DestroyObject(forged);
        Frames(1);
    }
};

TEST_F(SignBannerWindow, ASignShowsAButtonForEachOfItsColoursAboveDelete) {
    struct Case {
        const char* m_Name;
        uint8_t m_Flags;
        std::vector<const char*> m_Buttons;  // top to bottom
    };
    const Case cases[] = {
        {"no colours", 0, {"SignInfoDelete"}},
        {"main colour", WALL_FLAG_PRIMARY_COLOUR, {"SignInfoMainColor", "SignInfoDelete"}},
        {"two colours",
         WALL_FLAG_PRIMARY_COLOUR | WALL_FLAG_TWO_COLOURS,
         {"SignInfoMainColor", "SignInfoTextColor", "SignInfoDelete"}},
    };
    // Signs are not removed between cases, so each goes on a tile of its own: 50, 51 and 52.
    int col = SIGN_X;
    for (const Case& c : cases) {
        // The colours are packed a byte each: 4 in the low byte and 6 in the next, 1540 in all.
        // The shift binds tighter than the bitwise or.
        const Locator sign = PlaceSign(col++, c.m_Flags, 4 | 6 << 8);
        LoInfoSignBanner* w = Open(sign);
        ASSERT_NE(w, nullptr) << c.m_Name;
        for (const char* id : {"SignInfoMainColor", "SignInfoTextColor", "SignInfoDelete"}) {
            bool listed = false;
            for (const char* b : c.m_Buttons)
                listed = listed || std::string(b) == id;
            // Checked both ways, so a button that should not be there fails as surely as one that
            // is missing.
            EXPECT_EQ(Widget(id) != nullptr, listed) << c.m_Name << " " << id;
        }
        for (size_t i = 0; i < c.m_Buttons.size(); ++i) {
            GUIObject* b = Widget(c.m_Buttons[i]);
            ASSERT_NE(b, nullptr) << c.m_Name;
            EXPECT_FLOAT_EQ(ButtonX(b), -14.0f) << c.m_Name;
            // Rows are 24 apart from -14: with three buttons, delete sits at -62. An absent colour
            // button leaves no gap, as the ones below move up.
            EXPECT_FLOAT_EQ(ButtonY(b), -14.0f - 24.0f * float(i)) << c.m_Name << " " << c.m_Buttons[i];
        }
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix and leaves the sign's text open.
        EXPECT_EQ(Title(w).rfind("HUD_SIGN_SIGN: '", 0), 0u) << Title(w);
        // Closed before the next case, because Open() finds the window by type and could otherwise
        // return this one.
        w->CloseNow();
        Frames(1);
    }
}

TEST_F(SignBannerWindow, AColourChosenFromTheSelectorIsStoredAndPainted) {
    const Locator sign = PlaceSign(SIGN_X, WALL_FLAG_PRIMARY_COLOUR | WALL_FLAG_TWO_COLOURS, 4 | 6 << 8);
    LoInfoSignBanner* w = Open(sign);
    ASSERT_NE(w, nullptr);
    // The opening look must already match the colours given when the sign was placed.
    EXPECT_EQ(Swatch(Widget("SignInfoMainColor")), Palette(4));
    EXPECT_EQ(Swatch(Widget("SignInfoTextColor")), Palette(6));

    // In touch mode the selector opens on the release.
    ASSERT_TRUE(Tap("SignInfoMainColor"));
    ASSERT_TRUE(SelectorOpen());
    // Each swatch is named by the window's selector name, then "ColourSelector" and the colour
    // number.
    ASSERT_TRUE(Tap((Named("InfoSignSelector1%llX", w) + "ColourSelector17").c_str()));
    // The game's record, the window's copy and the painted swatch are checked in turn, as each
    // could lag behind the others.
    EXPECT_EQ(Info(sign).m_Colours[0], 17);
    EXPECT_EQ(w->GetMainColour(), 17);
    EXPECT_EQ(Swatch(Widget("SignInfoMainColor")), Palette(17));
    // The toggle is back in its resting state once the selector has closed.
    EXPECT_TRUE(GUIButtonIcon::FromObject(Widget("SignInfoMainColor"))->GetToggleState());

    ASSERT_TRUE(Tap("SignInfoTextColor"));
    ASSERT_TRUE(Tap((Named("InfoSignSelector2%llX", w) + "ColourSelector30").c_str()));
    // Storing the second colour must not disturb the first, although both belong to the same wall.
    EXPECT_EQ(Info(sign).m_Colours[0], 17);
    EXPECT_EQ(Info(sign).m_Colours[1], 30);
    EXPECT_EQ(Swatch(Widget("SignInfoTextColor")), Palette(30));

    // Dismissed: nothing stored, the button looks as before.
    ASSERT_TRUE(Tap("SignInfoTextColor"));
    // Ending in "None" instead of a number, this answer closes the choice without a colour.
    Answer(Named("InfoSignSelector2%llX", w) + "ColourSelectorNone");
    EXPECT_EQ(Info(sign).m_Colours[1], 30);
    EXPECT_EQ(Swatch(Widget("SignInfoTextColor")), Palette(30));
    EXPECT_TRUE(GUIButtonIcon::FromObject(Widget("SignInfoTextColor"))->GetToggleState());
}

TEST_F(SignBannerWindow, ATextWithReservedCharactersArrivesWithUnderscores) {
    const Locator sign = PlaceSign(SIGN_X, 0, 0);
    LoInfoSignBanner* w = Open(sign);
    ASSERT_NE(w, nullptr);
    // Another window's keyboard answer changes nothing here.
    Type("InfoSignText0", "Other");
    Frames(1);
    // The name carries a subject other than this window's, so the text must be ignored.
    EXPECT_NE(std::string(Info(sign).m_Text), "Other");

    // Each of "#", "(" and ")" turns into one underscore while the spaces stay, so the text keeps
    // its length.
    Type(Named("InfoSignText%llX", w).c_str(), "North #1 (east)");
    Frames(1);
    EXPECT_EQ(std::string(Info(sign).m_Text), "North _1 _east_");
    EXPECT_EQ(std::string(w->GetText()), "North _1 _east_");
    EXPECT_EQ(Title(w).rfind("HUD_SIGN_SIGN: 'North _1", 0), 0u) << Title(w);
}

TEST_F(SignBannerWindow, DeleteRemovesTheObjectWithTheFloatingAmountAndTheWindowClosesAtTheNextRefresh) {
    // A wall comes down for nothing (no amount floats); a banner pays back part of its price.
    struct Case {
        bool m_Banner;
        const char* m_Delete;
        int m_Floating;
    };
    // The sign runs first and is gone by the time the banner is placed, so each round deals with
    // one object and one window.
    for (const Case& c : {Case{false, "SignInfoDelete", 0}, Case{true, "BannerInfoDelete", 1}}) {
        const Locator l = c.m_Banner ? PlaceBanner(false) : PlaceSign(SIGN_X, 0, 0);
        const int type = c.m_Banner ? LAYOUT_INFO_BANNER : LAYOUT_INFO_SIGN;
        ASSERT_NE(Open(l), nullptr) << c.m_Delete;
        // Taken before the tap, so that only an amount this deletion raises is counted.
        const int before = FloatingCosts();
        const int32_t cash = finance_get_cash();
        ASSERT_TRUE(Tap(c.m_Delete));
        // The object is gone from the game as soon as the tap is handled, before the window has
        // been refreshed.
        EXPECT_EQ(Info(l).m_Type, LOCATOR_INFO_NONE) << c.m_Delete;
        EXPECT_EQ(FloatingCosts(), before + c.m_Floating) << c.m_Delete;
        if (c.m_Banner) {
            EXPECT_EQ(path_test_find(BANNER_X, BANNER_Y, TILE_ELEMENT_KIND_BANNER), nullptr);
            EXPECT_EQ(finance_get_cash(), cash - BANNER_PRICE * 3 / 4);
        } else {
            EXPECT_EQ(path_test_find(SIGN_X, SIGN_Y, TILE_ELEMENT_KIND_WALL), nullptr);
        }
        // A deletion that succeeds must not bring up the dialog kept for refusals.
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 0) << c.m_Delete;
        // Closed by the game's refresh finding the object gone, if not before.
        Hud()->RefreshAllLayouts();
        Frames(1);
        // Window() gives null for a finished window as well as a missing one, so either way of
        // closing passes.
        EXPECT_EQ(Window(type), nullptr) << c.m_Delete;
    }
}

TEST_F(SignBannerWindow, ARefusedDeleteShowsTheGameReasonInADialog) {
    const Locator banner = PlaceBanner(false);
    ASSERT_NE(Open(banner), nullptr);
    // Gone before the window heard of it: the removal is refused.
    ASSERT_NE(execute_game_command(GAME_COMMAND_REMOVE_BANNER, BANNER_X * 32, BANNER_Y * 32, GAME_COMMAND_FLAG_APPLY,
                                   TEST_PARK_LAND + 2, 1, 0, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE);
    // The window has not been refreshed since the removal and still shows its delete button, which
    // is what lets the tap run into a refusal.
    const int before = FloatingCosts();
    ASSERT_TRUE(Tap("BannerInfoDelete"));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 1);
    // A refused command must not float an amount.
    EXPECT_EQ(FloatingCosts(), before);
}

TEST_F(SignBannerWindow, ABannerWithoutAMainColourShowsTextColourNoEntryAndDelete) {
    struct Case {
        bool m_Recolourable;
        std::vector<const char*> m_Buttons;
    };
    // A banner lists its text colour first and the main colour second, the reverse of a sign, and
    // the no-entry button always comes before delete.
    for (const Case& c :
         {Case{false, {"SignInfoTextColor", "BannerInfoNoEntry", "BannerInfoDelete"}},
          Case{true, {"SignInfoTextColor", "SignInfoMainColor", "BannerInfoNoEntry", "BannerInfoDelete"}}}) {
        const Locator banner = PlaceBanner(c.m_Recolourable);
        LoInfoSignBanner* w = Open(banner);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Widget("SignInfoMainColor") != nullptr, c.m_Recolourable);
        for (size_t i = 0; i < c.m_Buttons.size(); ++i) {
            GUIObject* b = Widget(c.m_Buttons[i]);
            ASSERT_NE(b, nullptr) << c.m_Buttons[i];
            // Without a main colour delete is the third row at -62; with one it is the fourth at
            // -86.
            EXPECT_FLOAT_EQ(ButtonY(b), -14.0f - 24.0f * float(i)) << c.m_Buttons[i];
        }
        // Each button in its own palette.
        EXPECT_EQ(Swatch(Widget("SignInfoTextColor")), BannerPalette(Info(banner).m_Colours[2]));
        if (c.m_Recolourable) {
            // 9 is the colour PlaceBanner() hands to the placing command.
            EXPECT_EQ(Swatch(Widget("SignInfoMainColor")), Palette(9));
        }
        // The toggle is on while guests may pass, so it reads the opposite of the no-entry state.
        EXPECT_TRUE(GUIButtonIcon::FromObject(Widget("BannerInfoNoEntry"))->GetToggleState());
        EXPECT_EQ(Title(w).rfind("HUD_SIGN_BANNER: '", 0), 0u) << Title(w);
        // The window goes first and the banner after it, since both cases use the same tile and
        // the next one needs it free.
        w->CloseNow();
        Frames(1);
        ASSERT_NE(execute_game_command(GAME_COMMAND_REMOVE_BANNER, BANNER_X * 32, BANNER_Y * 32,
                                       GAME_COMMAND_FLAG_APPLY, TEST_PARK_LAND + 2, 1, 0, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE);
    }
}

TEST_F(SignBannerWindow, NoEntryHidesTheTextColourChangesTheTitleAndStopsTheKeyboard) {
    const Locator banner = PlaceBanner(false);
    LoInfoSignBanner* w = Open(banner);
    ASSERT_NE(w, nullptr);
    // Kept to prove that lifting the no-entry state brings back the very same title.
    const std::string open = Title(w);

    ASSERT_TRUE(Tap("BannerInfoNoEntry"));
    EXPECT_EQ(Info(banner).m_Colours[0], 1);
    // The button still exists and is only not drawn, so its widget can be asked directly.
    EXPECT_FALSE(Widget("SignInfoTextColor")->GetCanDraw());
    EXPECT_EQ(Title(w), "HUD_SIGN_BANNER: HUD_SIGN_BANNER_NOENTRY");
    // A tap on the title normally starts the text edit. The same tap at the end of the test does
    // open the keyboard, which shows that the no-entry state is what stops it here.
    ASSERT_TRUE(Tap("DragLayoutTitleName"));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 0);

    ASSERT_TRUE(Tap("BannerInfoNoEntry"));
    EXPECT_EQ(Info(banner).m_Colours[0], 0);
    EXPECT_TRUE(Widget("SignInfoTextColor")->GetCanDraw());
    EXPECT_EQ(Title(w), open);
    ASSERT_TRUE(Tap("DragLayoutTitleName"));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 1);
}

TEST_F(SignBannerWindow, ABannerTextColourOutsideItsPaletteIsIgnored) {
    const Locator banner = PlaceBanner(true);
    LoInfoSignBanner* w = Open(banner);
    ASSERT_NE(w, nullptr);
    const std::string text = Named("InfoBannerTextSelector%llX", w) + "ColourSelector";
    const std::string main = Named("InfoBannerSelector%llX", w) + "ColourSelector";
    // Read from the game, because the placing command is not given a text colour by this test.
    const int before = Info(banner).m_Colours[2];
    struct Case {
        std::string m_Name;
        int m_Text;  // expected afterwards
        int m_Main;
    };
    // The cases run in order on one banner and build on each other: text colour 1 set by the
    // fourth is what the last two expect to remain. For text, 0 and 20 are refused and 1 and 13
    // taken, while the main colour accepts both 0 and 31.
    const Case cases[] = {
        {text + "20", before, 9}, {text + "0", before, 9}, {text + "13", 13, 9},
        {text + "1", 1, 9},       {main + "31", 1, 31},    {main + "0", 1, 0},
    };
    for (const Case& c : cases) {
        Answer(c.m_Name);
        // Each case also checks the colour it did not touch, so an answer reaching the wrong
        // button is caught.
        EXPECT_EQ(Info(banner).m_Colours[2], c.m_Text) << c.m_Name;
        EXPECT_EQ(w->GetTextColour(), c.m_Text) << c.m_Name;
        EXPECT_EQ(Info(banner).m_Colours[1], c.m_Main) << c.m_Name;
        EXPECT_EQ(Swatch(Widget("SignInfoTextColor")), BannerPalette(c.m_Text)) << c.m_Name;
        EXPECT_EQ(Swatch(Widget("SignInfoMainColor")), Palette(c.m_Main)) << c.m_Name;
    }
    // At least one, since the count of log lines is not what matters here.
    EXPECT_GE(Logs().Count("LoInfoBanner Error : Colour 20 is not in the palette"), 1);
}

TEST_F(SignBannerWindow, AColourChangedElsewhereIsRepaintedAtTheNextRefresh) {
    const Locator banner = PlaceBanner(true);
    LoInfoSignBanner* w = Open(banner);
    ASSERT_NE(w, nullptr);
    // Set through the session and not by the window, which therefore knows nothing of it yet.
    m_Session->SetBannerTextColour(banner, 11);
    m_Session->SetBannerColour(banner, 3);
    // Shows that the old colour is still painted, so the match after the refresh is the refresh's
    // doing.
    EXPECT_NE(Swatch(Widget("SignInfoTextColor")), BannerPalette(11));
    Hud()->RefreshAllLayouts();
    Frames(1);
    EXPECT_EQ(w->GetTextColour(), 11);
    EXPECT_EQ(w->GetMainColour(), 3);
    EXPECT_EQ(Swatch(Widget("SignInfoTextColor")), BannerPalette(11));
    EXPECT_EQ(Swatch(Widget("SignInfoMainColor")), Palette(3));
}

TEST_F(SignBannerWindow, ANoEntryChangedElsewhereIsReadAgainAtTheNextRefresh) {
    const Locator banner = PlaceBanner(false);
    LoInfoSignBanner* w = Open(banner);
    ASSERT_NE(w, nullptr);
    const std::string open = Title(w);
    // The same button is held across the refreshes, so its state must be updated in place.
    auto* noEntry = GUIButtonIcon::FromObject(Widget("BannerInfoNoEntry"));
    ASSERT_NE(noEntry, nullptr);
    ASSERT_TRUE(noEntry->GetToggleState());

    m_Session->SetBannerNoEntry(banner, true);
    Hud()->RefreshAllLayouts();
    Frames(1);
    EXPECT_FALSE(noEntry->GetToggleState());
    EXPECT_EQ(Title(w), "HUD_SIGN_BANNER: HUD_SIGN_BANNER_NOENTRY");
    EXPECT_FALSE(Widget("SignInfoTextColor")->GetCanDraw());
    // The next tap lets guests pass again, as the toggle now says.
    ASSERT_TRUE(Tap("BannerInfoNoEntry"));
    // Zero proves that the window took over the changed state: had it still believed guests could
    // pass, the tap would have asked for no entry again.
    EXPECT_EQ(Info(banner).m_Colours[0], 0);

    // The second half goes the other way, on and then off by the session, with a refresh after
    // each step so the window sees both changes.
    m_Session->SetBannerNoEntry(banner, true);
    Hud()->RefreshAllLayouts();
    Frames(1);
    m_Session->SetBannerNoEntry(banner, false);
    Hud()->RefreshAllLayouts();
    Frames(1);
    EXPECT_TRUE(noEntry->GetToggleState());
    EXPECT_EQ(Title(w), open);
    EXPECT_TRUE(Widget("SignInfoTextColor")->GetCanDraw());
}

TEST_F(SignBannerWindow, ABannerRemovedByTheGameClosesItsWindowAtTheNextRefresh) {
    const Locator banner = PlaceBanner(false);
    ASSERT_NE(Open(banner), nullptr);
    ASSERT_NE(execute_game_command(GAME_COMMAND_REMOVE_BANNER, BANNER_X * 32, BANNER_Y * 32, GAME_COMMAND_FLAG_APPLY,
                                   TEST_PARK_LAND + 2, 1, 0, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE);
    // The window does not watch the map between refreshes in this test, so the refresh is where it
    // learns of the removal and closes.
    Hud()->RefreshAllLayouts();
    Frames(1);
    EXPECT_EQ(Window(LAYOUT_INFO_BANNER), nullptr);
}

TEST_F(SignBannerWindow, ThePreviewTakesTapsOffItsButtonsAndANewViewAfterTheGameLetsItsViewsGo) {
    const Locator banner = PlaceBanner(true);
    LoInfoSignBanner* w = Open(banner);
    ASSERT_NE(w, nullptr);
    GUIMiniView* preview = GUIMiniView::FromObject(w->GetMiniView());
    ASSERT_NE(preview, nullptr);
    EXPECT_FLOAT_EQ(preview->GetWidth(), 124.0f);
    EXPECT_FLOAT_EQ(preview->GetHeight(), 96.0f);
    // -1 means the preview has no view to draw.
    EXPECT_NE(preview->GetDrawViewIndex(), -1);
    // The centre belongs to the preview, but the buttons lie over it and must keep their own taps.
    EXPECT_TRUE(w->MiniViewHitTest(Centre(preview)));
    for (const char* id : {"SignInfoTextColor", "SignInfoMainColor", "BannerInfoNoEntry", "BannerInfoDelete"})
        EXPECT_FALSE(w->MiniViewHitTest(Centre(Widget(id)))) << id;
    // After its view is let go the preview holds -1, and one frame is enough for it to obtain
    // another without reopening the window.
    w->ReleaseMiniView();
    EXPECT_EQ(preview->GetDrawViewIndex(), -1);
    Frames(1);
    EXPECT_NE(preview->GetDrawViewIndex(), -1);
}

TEST_F(SignBannerWindow, InPointerModeAPressOpensTheSelectorAndADragReleaseAppliesIt) {
    const Locator sign = PlaceSign(SIGN_X, WALL_FLAG_PRIMARY_COLOUR, 4);
    // Switched before the window opens, so the whole test runs in pointer mode.
    PointerMode(true);
    LoInfoSignBanner* w = Open(sign);
    ASSERT_NE(w, nullptr);
    const MthVector2 at = Centre(Widget("SignInfoMainColor"));
    // The mouse and the touch are moved together throughout, as both describe the same pointer.
    MoveMouse(at.x, at.y);
    const int touch = Engine()->TouchAddPosition(&at, -1);
    ASSERT_GE(touch, 0);
    Frames(1);
    ASSERT_TRUE(SelectorOpen());
    // The window remembers which button the selector belongs to; it is back at -1 once the choice
    // is made.
    EXPECT_EQ(w->GetSelectorButton(), int(LoInfoSignBanner::SLOT_MAIN_COLOUR));
    // The selector has only just opened, so it is refreshed before the place of a swatch is read.
    Gui()->RefreshAllLayouts(true);
    GUIObject* swatch = Widget((Named("InfoSignSelector1%llX", w) + "ColourSelector12").c_str());
    ASSERT_NE(swatch, nullptr);
    const MthVector2 to = Centre(swatch);
    MoveMouse(to.x, to.y);
    Engine()->TouchMovePosition(touch, &to);
    // A frame passes with the pointer over the swatch before the release, so the release lands
    // there and not on the button.
    Frames(1);
    Engine()->TouchRemovePosition(touch);
    Frames(3);
    EXPECT_EQ(Info(sign).m_Colours[0], 12);
    EXPECT_EQ(Swatch(Widget("SignInfoMainColor")), Palette(12));
    EXPECT_EQ(w->GetSelectorButton(), -1);
}

// With a mouse as the desktop window hands it on, each colour button of a sign and of a banner:
// a click leaves its colours open and a click on one there stores it, a click outside dismisses
// them with nothing stored, and press, drag onto a colour and release there stores that one.
TEST_F(SignBannerWindow, WithAMouseEachColourButtonTakesAClickAClickOutsideAndADrag) {
    // Both objects stand in the park together, far apart, and their windows are opened one after
    // the other.
    const Locator sign = PlaceSign(SIGN_X, WALL_FLAG_PRIMARY_COLOUR | WALL_FLAG_TWO_COLOURS, 4 | 6 << 8);
    const Locator banner = PlaceBanner(true);
    struct Case {
        const char* m_Button;
        const char* m_Prefix;
        int m_Index;          // in the world info
        int m_Click, m_Drag;  // the colours chosen
    };
    // The index follows Info(): 0 and 1 for the sign, 1 and 2 for the banner. Click and drag
    // colours differ in each case, so the drag cannot pass on what the click has stored.
    const struct {
        Locator m_Object;
        std::vector<Case> m_Cases;
    } objects[] = {
        {sign,
         {{"SignInfoMainColor", "InfoSignSelector1%llX", 0, 17, 12},
          {"SignInfoTextColor", "InfoSignSelector2%llX", 1, 30, 2}}},
        {banner,
         {{"SignInfoMainColor", "InfoBannerSelector%llX", 1, 20, 3},
          {"SignInfoTextColor", "InfoBannerTextSelector%llX", 2, 5, 11}}},
    };
    PointerMode(true);
    for (const auto& o : objects) {
        LoInfoSignBanner* w = Open(o.m_Object);
        ASSERT_NE(w, nullptr);
        for (const Case& c : o.m_Cases) {
            // Names the button and selector in a failure, since the same checks run for four
            // buttons.
            SCOPED_TRACE(std::string(c.m_Prefix) + " " + c.m_Button);
            const std::string entry = Named(c.m_Prefix, w) + "ColourSelector";
            ASSERT_TRUE(MouseClick(c.m_Button));
            Wait(0.2f);
            ASSERT_TRUE(SelectorOpen()) << "the click leaves the colours open";
            Gui()->RefreshAllLayouts(true);
            ASSERT_TRUE(MouseClick((entry + std::to_string(c.m_Click)).c_str()));
            Wait(0.2f);
            EXPECT_FALSE(SelectorOpen());
            EXPECT_EQ(Info(o.m_Object).m_Colours[c.m_Index], c.m_Click);

            ASSERT_TRUE(MouseClick(c.m_Button));
            Wait(0.2f);
            ASSERT_TRUE(SelectorOpen());
            // Pressed and released near the corner, outside the selector, which must only dismiss
            // it.
            MousePressRelease(MthVector2{4.0f, 4.0f}, MthVector2{4.0f, 4.0f});
            Wait(0.2f);
            EXPECT_FALSE(SelectorOpen()) << "dismissed";
            // Still the clicked colour: the dismissal stored nothing.
            EXPECT_EQ(Info(o.m_Object).m_Colours[c.m_Index], c.m_Click);
            EXPECT_EQ(w->GetSelectorButton(), -1);

            Gui()->RefreshAllLayouts(true);
            // The button is kept down here, unlike the click above. The selector has to open on
            // the press for the drag to have somewhere to go.
            const int touch = MousePressHold(Centre(Widget(c.m_Button)));
            ASSERT_GE(touch, 0);
            ASSERT_TRUE(SelectorOpen()) << "opened by the press";
            Gui()->RefreshAllLayouts(true);
            // Looked up only now, because the swatches exist only while the selector is open.
            GUIObject* swatch = Widget((entry + std::to_string(c.m_Drag)).c_str());
            ASSERT_NE(swatch, nullptr);
            MouseDragRelease(touch, Centre(swatch));
            Wait(0.2f);
            EXPECT_FALSE(SelectorOpen());
            EXPECT_EQ(Info(o.m_Object).m_Colours[c.m_Index], c.m_Drag);
        }
        // Closed before the next object's window opens, so that button names shared by both kinds
        // find the right one.
        w->CloseNow();
        Frames(1);
    }
}

TEST_F(SignBannerWindow, WithAMouseAClickOnTheTitleOpensTheKeyboard) {
    const Locator sign = PlaceSign(SIGN_X, 0, 0);
    PointerMode(true);
    ASSERT_NE(Open(sign), nullptr);
    // Only the pointer path is tested here; the banner's no-entry test covers the tap.
    ExpectTitleClickOpensTheKeyboard();
}

TEST_F(SignBannerWindow, InTouchModeTheSelectorOpensOnRelease) {
    const Locator sign = PlaceSign(SIGN_X, WALL_FLAG_PRIMARY_COLOUR, 4);
    LoInfoSignBanner* w = Open(sign);
    ASSERT_NE(w, nullptr);
    const MthVector2 at = Centre(Widget("SignInfoMainColor"));
    const int touch = Engine()->TouchAddPosition(&at, -1);
    ASSERT_GE(touch, 0);
    Frames(1);
    // With the finger still down nothing may open; the press alone does so in pointer mode only.
    EXPECT_FALSE(SelectorOpen());
    Engine()->TouchRemovePosition(touch);
    Frames(1);
    EXPECT_TRUE(SelectorOpen());
    // Opening the selector must not store a colour by itself, so the 4 given at placing remains.
    EXPECT_EQ(Info(sign).m_Colours[0], 4);
}

}  // namespace
