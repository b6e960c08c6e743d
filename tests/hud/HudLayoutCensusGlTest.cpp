// The layout census: every screen the layout registry holds, opened in the setting it is
// opened in (the front end, a played park or the scenario editor) at four window sizes, with
// touch and with a pointer, over the built UI art and texts. Each screen must keep its
// controls clear of each other and of the screens that stay under it, its texts whole and
// inside what they label, big enough and standing out from what is drawn behind them, and its
// pictures showing something. A table of the screens and their findings is printed per case.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator.h"
#include "game/core/locator_types.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/paint/game_view_list.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_construction.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudGame.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/support/HudHarness.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TestParkBuilder.h"
#include "tools/assetgen/ContentUi.h"

namespace {

const std::string RESOURCES = PW_RESOURCE_DIR_DEFAULT;

struct CensusCase {
    int m_Width;
    int m_Height;
    bool m_Pointer;
};

std::string case_name(const testing::TestParamInfo<CensusCase>& info) {
    return std::to_string(info.param.m_Width) + "x" + std::to_string(info.param.m_Height) +
           (info.param.m_Pointer ? "_pointer" : "_touch");
}

// Where a screen is opened: the setting the game opens it in.
enum class Setting { FrontEnd, Park, Editor };

Setting setting_of(int type) {
    switch (type) {
    case LAYOUT_MAIN_MENU:
    case LAYOUT_LOAD_SCENARIO_PROGRESSION:
    case LAYOUT_ABOUT_PAGE:
    case LAYOUT_LOAD_GAME:
    case LAYOUT_PRIVACY_POLICY:
    case LAYOUT_EXPORT_FILE:  // the export mode shows only its own page
    case LAYOUT_LOADING_HINT: return Setting::FrontEnd;
    default: break;
    }
    if (type >= LAYOUT_EDITOR_MAIN01 && type <= LAYOUT_EDITOR_SAVE)
        return Setting::Editor;
    return Setting::Park;
}

const char* setting_name(Setting s) {
    return s == Setting::FrontEnd ? "front end" : (s == Setting::Park ? "park" : "editor");
}

// The sheets' pixels, read once per process, by file name.
struct Sheets {
    std::map<std::string, PngReadBack> m_Png;
    const PngReadBack* Get(const DataTexture* texture) {
        std::string name = texture->GetFileName();
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos)
            name = name.substr(slash + 1);
        if (name.empty())
            return nullptr;
        auto it = m_Png.find(name);
        if (it == m_Png.end()) {
            PngReadBack png = png_read_back(RESOURCES + "/" + name);
            if (!png.m_Ok && name.find('.') == std::string::npos)
                png = png_read_back(RESOURCES + "/" + name + ".png");
            it = m_Png.emplace(name, png).first;
        }
        return it->second.m_Ok && it->second.m_ColorType == 6 ? &it->second : nullptr;
    }
};
Sheets s_Sheets;

double sheet_ink(const DataTexture* texture, int index) {
    const PngReadBack* png = s_Sheets.Get(texture);
    if (png == nullptr || index < 0 || index >= texture->GetRegionCount())
        return -1.0;
    const DataTextureRegion* r = texture->GetRegion(index);
    const int pw = int(png->m_Width), ph = int(png->m_Height);
    const int x0 = int(r->m_Corners[0] * float(png->m_Width) + 0.5f);
    const int x1 = int(r->m_Corners[2] * float(png->m_Width) + 0.5f);
    const int y0 = int(r->m_Corners[5] * float(png->m_Height) + 0.5f);
    const int y1 = int(r->m_Corners[1] * float(png->m_Height) + 0.5f);
    int inked = 0, total = 0;
    for (int y = std::min(y0, y1); y < std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x < std::max(x0, x1); ++x) {
            if (x < 0 || y < 0 || x >= pw || y >= ph)
                continue;
            ++total;
            inked += png->m_Pixels[(size_t(y) * png->m_Width + size_t(x)) * 4 + 3] > 8 ? 1 : 0;
        }
    return total > 0 ? double(inked) / total : 0.0;
}

// Findings known and not mended yet, as "<type or setting> <check> <subject>". The list only
// shrinks: a new finding fails the case.
const char* const KNOWN[] = {
    "11 contrast \"No\"",
    "12 contrast \"HUD_NONE\"",
    "13 contrast \",\"",
    "13 contrast \".\"",
    "13 contrast \"/\"",
    "13 contrast \"0\"",
    "13 contrast \"1\"",
    "13 contrast \"2\"",
    "13 contrast \"3\"",
    "13 contrast \"4\"",
    "13 contrast \"5\"",
    "13 contrast \"6\"",
    "13 contrast \"7\"",
    "13 contrast \"8\"",
    "13 contrast \"9\"",
    "13 contrast \"?\"",
    "13 contrast \"a\"",
    "13 contrast \"b\"",
    "13 contrast \"c\"",
    "13 contrast \"d\"",
    "13 contrast \"e\"",
    "13 contrast \"f\"",
    "13 contrast \"g\"",
    "13 contrast \"h\"",
    "13 contrast \"i\"",
    "13 contrast \"j\"",
    "13 contrast \"k\"",
    "13 contrast \"l\"",
    "13 contrast \"m\"",
    "13 contrast \"n\"",
    "13 contrast \"o\"",
    "13 contrast \"p\"",
    "13 contrast \"q\"",
    "13 contrast \"r\"",
    "13 contrast \"s\"",
    "13 contrast \"t\"",
    "13 contrast \"u\"",
    "13 contrast \"v\"",
    "13 contrast \"w\"",
    "13 contrast \"x\"",
    "13 contrast \"y\"",
    "13 contrast \"z\"",
    "13 contrast \"{\"",
    "13 contrast \"|\"",
    "13 contrast \"}\"",
    "14 contrast \"Park information\"",
    "17 contrast \"Choose a scenario - First collection\"",
    "19 contrast \"A theme park game\"",
    "19 contrast \"About Parkwright\"",
    "19 contrast \"Design and programming\"",
    "19 contrast \"Everyone who played early parks\"",
    "19 contrast \"Have fun!\"",
    "19 contrast \"Made with the game's own tools\"",
    "19 contrast \"Music\"",
    "19 contrast \"Parkwright\"",
    "19 contrast \"Pictures and animation\"",
    "19 contrast \"Sounds and music\"",
    "19 contrast \"Testing\"",
    "19 contrast \"Texts\"",
    "19 contrast \"Thanks to everyone\"",
    "19 contrast \"The Parkwright team\"",
    "19 contrast \"Track 10\"",
    "19 contrast \"Track 11\"",
    "19 contrast \"Track 12\"",
    "19 contrast \"Track 13\"",
    "19 contrast \"Track 14\"",
    "19 contrast \"Track 15\"",
    "19 contrast \"Track 16\"",
    "19 contrast \"Track 1\"",
    "19 contrast \"Track 2\"",
    "19 contrast \"Track 3\"",
    "19 contrast \"Track 4\"",
    "19 contrast \"Track 5\"",
    "19 contrast \"Track 6\"",
    "19 contrast \"Track 7\"",
    "19 contrast \"Track 8\"",
    "19 contrast \"Track 9\"",
    "19 contrast \"Written for this game\"",
    "19 contrast \"ver. 0.1.0 - 2.xx.xxx\"",
    "19 contrast \"who builds parks\"",
    "21 contrast \"Load a park\"",
    "22 contrast \"Save the park as:\"",
    "22 contrast \"Save the park\"",
    "23 contrast \"Save the design as:\"",
    "23 contrast \"Save the ride design\"",
    "24 contrast \"Ride designs\"",
    "24 contrast \"Scenarios\"",
    "25 covered DragLayoutClose under Main01MagnifyingGLass",
    "25 covered DragLayoutClose under Main01RotateLeft",
    "25 overlap DragLayoutClose / Main01MagnifyingGLass",
    "25 overlap DragLayoutClose / Main01RotateLeft",
    "25 overlap SceneryConsGround / SceneryConsMatch",
    "25 overlap SceneryConsRepair / SceneryConsRotate",
    "26 contrast \"Null String Pointer\"",
    "27 contrast \"Choose a design\"",
    "28 contrast \"Census\"",
    "29 contrast \" building\"",
    "29 overlap MazeConsBuild / MazeConsBuildDir",
    "29 overlap MazeConsBuildDir / MazeConsBuildDir",
    "29 overlap MazeConsFillIn / MazeConsBuildDir",
    "29 overlap MazeConsMove / MazeConsBuildDir",
    "29 overlap RideConsExit / RideConsHeightUp",
    "30 contrast \"Footpath\"",
    "37 contrast \"Null String Pointer\"",
    "37 covered InfoLocate under GUIMiniView",
    "37 covered RideInfoConstruction under GUIMiniView",
    "37 covered RideInfoDelete under GUIMiniView",
    "37 covered RideInfoState under GUIMiniView",
    "37 covered RideInfoViewOptions under GUIMiniView",
    "37 icon GUIView",
    "37 overlap RideInfoViewOptions / RideInfoState",
    "38 contrast \"Null String Pointer\"",
    "38 covered GuestInfoTracking under GUIMiniView",
    "38 covered InfoLocate under GUIMiniView",
    "39 contrast \"Null String Pointer\"",
    "39 covered InfoLocate under GUIMiniView",
    "39 covered InfoMovePerson under GUIMiniView",
    "39 covered StaffInfoPatrolArea under GUIMiniView",
    "39 covered StaffInfoSack under GUIMiniView",
    "40 contrast \"PlugInFromObject-tobedone\"",
    "40 covered InfoLocate under GUIMiniView",
    "40 covered ParkInfoBuyLand under GUIMiniView",
    "40 covered ParkInfoBuyRights under GUIMiniView",
    "41 contrast \"Rides\"",
    "42 contrast \"Handymen\"",
    "43 contrast \"All guests\"",
    "46 contrast \"Day 1 January, Year 0\"",
    "46 contrast \"Recent messages\"",
    "47 contrast \"Map\"",
    "48 contrast \"-£588.00\"",
    "48 contrast \"Cash:\"",
    "48 contrast \"Company value:\"",
    "48 contrast \"Loan:\"",
    "48 contrast \"Money\"",
    "48 contrast \"Park value:\"",
    "48 contrast \"Spending and income\"",
    "48 contrast \"£10,000\"",
    "49 contrast \"2 weeks\"",
    "49 contrast \"Cost each week:\"",
    "49 contrast \"How long:\"",
    "49 contrast \"Null String Pointer\"",
    "49 contrast \"Ride:\"",
    "49 contrast \"Total cost:\"",
    "5 contrast \"Land\"",
    "51 overlap GUIButtonFrame / TutorialHintPanel",
    "54 contrast \"150x150\"",
    "54 contrast \"Land\"",
    "54 contrast \"Map size:\"",
    "54 contrast \"Map\"",
    "54 covered DragLayoutClose under Main01RotateLeft",
    "54 overlap DragLayoutClose / Main01RotateLeft",
    "54 overlap Main01RotateLeft / Main01Map",
    "54 overlap Main01RotateRight / Main01Map",
    "54 overlap Main01RotateRight / Main01RotateLeft",
    "55 contrast \"(no picture)\"",
    "55 contrast \"Available from the start:\"",
    "55 contrast \"Research list\"",
    "55 contrast \"Researched during play:\"",
    "56 contrast \"Loan limit:\"",
    "56 contrast \"Money settings\"",
    "56 contrast \"No marketing campaigns\"",
    "56 contrast \"Play without money\"",
    "56 contrast \"Starting cash:\"",
    "56 contrast \"Starting loan:\"",
    "56 contrast \"Yearly interest rate:\"",
    "57 contrast \"Choose the objective\"",
    "57 contrast \"Climate:\"",
    "57 contrast \"Description:\"",
    "57 contrast \"Objective:\"",
    "57 contrast \"Park name:\"",
    "57 contrast \"Scenario group:\"",
    "57 contrast \"Scenario name:\"",
    "58 contrast \"Make a scenario from a saved park\"",
    "58 contrast \"Start from a saved park\"",
    "58 contrast \"Start from a scenario\"",
    "58 overlap EditorObjectAdvanced / EditorLoadLandscapeRoot",
    "58 size \"Make a scenario from a saved park\"",
    "59 contrast \"Save the scenario as:\"",
    "59 contrast \"Save the scenario\"",
    "60 contrast \"Null String Pointer\"",
    "60 overlap Main01RotateLeft / GUIButtonIcon",
    "60 overlap Main01RotateRight / GUIButtonIcon",
    "60 overlap Main01RotateRight / Main01RotateLeft",
    "61 overlap EditorObjectAdvanced / EditorLoadRoot",
    "62 contrast \"SAVE\"",
    "62 contrast \"Save the workspace as:\"",
    "66 contrast \"Parkwright keeps your parks and settings\"",
    "66 contrast \"Privacy\"",
    "7 contrast ButtonSFXText",
    "7 contrast CurrencyText",
    "7 contrast CurrencyTextVal",
    "7 contrast DistanceText",
    "7 contrast DistanceTextVal",
    "7 contrast MessageSFXText",
    "7 contrast MusicText",
    "7 contrast OptionsBaselandText",
    "7 contrast OptionsInvisiblePeopleText",
    "7 contrast OptionsInvisibleSupportsText",
    "7 contrast OptionsLandHeightText",
    "7 contrast OptionsPathHeightText",
    "7 contrast OptionsRideTrackHeightText",
    "7 contrast OptionsTransparentRidesText",
    "7 contrast OptionsTransparentSceneryText",
    "7 contrast OptionsUndergroundText",
    "7 contrast OptionsVerticalFacesText",
    "7 contrast SFXText",
    "7 contrast TemperatureText",
    "7 contrast TemperatureTextVal",
    "7 contrast \"Game\"",
    "7 contrast \"Options\"",
    "7 fit SFXText",
    "7 overlap Main01MagnifyingGLass / OptionsPanel",
    "7 overlap Main01Staff / OptionsPanel",
    "editor contrast \"0\"",
    "editor contrast \"Chosen:\"",
    "editor contrast \"Most:\"",
    "park contrast Main01FinanceText",
    "park contrast \"0 guests\"",
    "park contrast \"0°C\"",
    "park contrast \"January, Year 0\"",
    "park overlap Main01Guests / Main01Staff",
    "park overlap Main01RotateLeft / Main01MagnifyingGLass",
    "park overlap Main01RotateLeft / Main01Map",
    "park overlap Main01RotateRight / Main01Map",
    "park overlap Main01RotateRight / Main01RotateLeft",
    "park overlap Main01Staff / Main01Rides",
};

bool census_known(const std::string& signature) {
    for (const char* k : KNOWN)
        if (signature == k)
            return true;
    return false;
}

class HudLayoutCensus : public HudHarness, public testing::WithParamInterface<CensusCase> {
protected:
    HudLayoutCensus() {
        m_Options.m_Gl = true;
        m_Options.m_ScreenWidth = GetParam().m_Width;
        m_Options.m_ScreenHeight = GetParam().m_Height;
    }

    GameStatusRecord& Status() { return const_cast<GameStatusRecord&>(m_Session->GetStatus()); }

    void Enter(Setting setting) {
        CloseAll();
        Hud()->DeleteModeObjects();
        Frames(2);
        GameViewList* views = g_GameInterface->GetViewList();
        if (views->View(0) == nullptr || !views->View(0)->m_InUse)
            views->AcquireView(1, 1);
        views->ResizeView(0, m_Options.m_ScreenWidth, m_Options.m_ScreenHeight, 0);
        views->SetScreenOffset(0, 0, 0);
        if (setting == Setting::FrontEnd) {
            Hud()->CreateHudFrontend();
            Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST);
        } else if (setting == Setting::Park) {
            Hud()->CreateHudGame();
            Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 1);
        } else {
            Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 2);
            Hud()->CreateHudEditor();
        }
        Settle(30);
        m_Baseline.clear();
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
            if (HudLayout* l = Layouts()->GetLayout(slot))
                m_Baseline.insert(l);
    }

    void CloseAll() {
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
            if (HudLayout* l = Layouts()->GetLayout(slot))
                l->CloseNow();
        Settle(2);
    }

    // Everything the screen opened goes again; the setting's own screens stay.
    void CloseScreen() {
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
            if (HudLayout* l = Layouts()->GetLayout(slot))
                if (m_Baseline.count(l) == 0)
                    l->CloseNow();
        Settle(3);
    }

    // The screens a player opens on something: on the fixture park's own ride, guest and
    // mechanic, beside the control that opens them.
    HudLayout* OpenOnSomething(int type) {
        GameSession* s = m_Session;
        switch (type) {
        case LAYOUT_INFO_RIDE: {
            const Locator ride = s->LocatorFromTypeAndIndex(LOCATOR_INFO_RIDE, m_Park.m_Ride).m_Locator;
            return HudGame::OpenRideInfoForObject(ride);
        }
        case LAYOUT_INFO_VISITOR: {
            const Locator guest = s->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, uint32_t(m_Guest)).m_Locator;
            return m_Guest >= 0 ? HudGame::OpenGuestInfoForObject(guest) : nullptr;
        }
        case LAYOUT_INFO_STAFF: {
            const Locator staff =
                s->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, uint32_t(m_Park.m_Mechanic)).m_Locator;
            return m_Park.m_Mechanic >= 0 ? HudGame::OpenStaffInfoForObject(staff) : nullptr;
        }
        case LAYOUT_HELP_BOX: {
            HudLayout* box = Layouts()->OpenLayoutWithString(type, hud_text("HELP_3518"), false);
            if (box != nullptr)
                box->AttachTo(Widget("Main01Park"), 2, 0.0f);
            return box;
        }
        case LAYOUT_SPEED_SELECTOR:
            Hud()->OpenSpeedSelector(Widget("Main01Pause"), "GameSpeedPopUp", 0);
            return FindLayout(type);
        default: return nullptr;
        }
    }

    HudLayout* Open(int type, uint32_t forms) {
        if (HudLayout* opened = OpenOnSomething(type))
            return opened;
        static const Locator locator{};
        static const NewsDisplayRecord message{};
        static const RideConstructionState construction{};
        static const uint64_t blank[512] = {};
        HudLayoutManager* layouts = Layouts();
        if (forms & HUD_OPEN_LAYOUT)
            return layouts->OpenLayout(type, false);
        if (forms & HUD_OPEN_WITH_ARG)
            return layouts->OpenLayoutWithArg(type, 1, false);
        if (forms & HUD_OPEN_WITH_STRING)
            return layouts->OpenLayoutWithString(type, "Census", false);
        if (forms & HUD_OPEN_WITH_TWO_ARGS)
            return layouts->OpenLayoutWithTwoArgs(type, 0, 0, false);
        if (forms & HUD_OPEN_WARNING)
            return layouts->OpenWarning(type, "HUD_NONE", false, 5.0f);
        if (forms & HUD_OPEN_WARNING_AT)
            return layouts->OpenWarningAt(type, "HUD_NONE", 0, 0, 0, false, 5.0f);
        if (forms & HUD_OPEN_SELECTOR)
            return layouts->OpenSelector(type, "Census", 0, 0, false);
        if (forms & HUD_OPEN_DIALOG)
            return layouts->OpenDialog(type, "HUD_NONE", 0, false);
        if (forms & HUD_OPEN_YES_NO_DIALOG)
            return layouts->OpenYesNoDialog(type, "HUD_NONE", "Census", 0, false);
        if (forms & HUD_OPEN_KEYBOARD)
            return layouts->OpenKeyboard(type, "Census", "", 16, GetParam().m_Pointer ? 2 : 0, false);
        if (forms & HUD_OPEN_INFO_LAYOUT)
            return layouts->OpenInfoLayout(type, locator, false);
        if (forms & HUD_OPEN_PARK_WINDOW)
            return layouts->OpenParkWindow(type, locator, 0, false);
        if (forms & HUD_OPEN_INFO_LAYOUT_FOR_OBJECT)
            return layouts->OpenInfoLayoutForObject(type, blank, false);
        if (forms & HUD_OPEN_GUEST_WINDOW_AT_TAB)
            return layouts->OpenGuestWindowAtTab(type, blank, 0, false);
        if (forms & HUD_OPEN_RIDE_CONSTRUCTION)
            return layouts->OpenRideConstruction(type, construction, false);
        if (forms & HUD_OPEN_MESSAGE_WINDOW)
            return layouts->OpenMessageWindow(type, message, false);
        return nullptr;
    }

    // Engine updates without drawing (the opening fades end within 0.3 s); the check draws.
    void Settle(int updates) {
        for (int i = 0; i < updates; ++i)
            Engine()->Update(FRAME);
    }

    CensusFrame Frame() {
        CensusFrame f;
        f.m_Width = m_Options.m_ScreenWidth;
        f.m_Height = m_Options.m_ScreenHeight;
        Gl()->ReadPixels(f.m_Rgba);
        return f;
    }

    // The checks over the widgets that are new since `before`.
    std::vector<CensusFinding> Check(const std::set<GUIObject*>& before, const std::string& png) {
        Gui()->RefreshAllLayouts(true);
        // The view clears the screen only when asked: what no widget covers would keep the
        // last frame's pixels.
        Gl()->Fill(0, 0, 0, 1);
        Engine()->Draw();
        const CensusFrame shown = Frame();
        if (!png.empty())
            SavePng(png);
        CensusFrame bare;
        {
            CensusTextHider hide(Gui());
            Gl()->Fill(0, 0, 0, 1);
            Engine()->Draw();
            bare = Frame();
        }
        Engine()->Draw();
        const std::vector<CensusWidget> all = census_widgets(Gui());
        std::set<GUIObject*> mine;
        for (const CensusWidget& w : all)
            if (before.count(w.m_Widget) == 0)
                mine.insert(w.m_Widget);
        CensusOptions options;
        options.m_CapShare = CapShare();
        options.m_OutlinedFont = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT_OUTLINED);
        return census_check(Gui(), all, mine, shown, bare, &sheet_ink, options);
    }

    // A capital's height over the line's in the built font: the inked rows of "H".
    float CapShare() {
        static float share = 0.0f;
        if (share > 0.0f)
            return share;
        share = 0.6f;
        const DataTexture* font = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT);
        const PngReadBack* png = font != nullptr ? s_Sheets.Get(font) : nullptr;
        const int glyph = GUIText::GlyphForCode('H');
        if (png == nullptr || glyph < 0 || glyph >= font->GetRegionCount())
            return share;
        const DataTextureRegion* r = font->GetRegion(glyph);
        const int x0 = int(r->m_Corners[0] * float(png->m_Width) + 0.5f),
                  x1 = int(r->m_Corners[2] * float(png->m_Width) + 0.5f);
        const int ya = int(r->m_Corners[5] * float(png->m_Height) + 0.5f),
                  yb = int(r->m_Corners[1] * float(png->m_Height) + 0.5f);
        int first = -1, last = -1;
        for (int y = std::min(ya, yb); y < std::max(ya, yb); ++y)
            for (int x = std::min(x0, x1); x < std::max(x0, x1); ++x)
                if (png->m_Pixels[(size_t(y) * png->m_Width + size_t(x)) * 4 + 3] > 128) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
        if (first >= 0 && std::abs(yb - ya) > 0)
            share = float(last - first + 1) / float(std::abs(yb - ya));
        return share;
    }

    std::set<GUIObject*> Widgets() {
        std::set<GUIObject*> out;
        for (const CensusWidget& w : census_widgets(Gui()))
            out.insert(w.m_Widget);
        return out;
    }

    std::set<HudLayout*> m_Baseline;
    TestPark m_Park;
    int m_Guest = -1;
};

}  // namespace

TEST_P(HudLayoutCensus, EveryScreen) {
    // The fixture park with guests walking in and staff hired: the windows open on them.
    test_park_clear();
    TestParkBuilder builder(m_Dir.Path());
    ASSERT_TRUE(builder.Build());
    ASSERT_TRUE(builder.Arrivals(0));
    ASSERT_TRUE(builder.Staff());
    m_Park = builder.Park();
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(park_generate_new_guest(), nullptr);
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep* p = peep_of(&sprite);
        if (m_Guest < 0 && p->m_PeepType == PEEP_TYPE_GUEST)
            m_Guest = p->m_Index;
    });
    HudResourceManager* resources = Hud()->GetResourceManager();
    resources->LoadResources();
    for (int item = 0; item < HudResourceManager::ITEM_COUNT; ++item)
        ASSERT_NE(resources->GetItem(item), nullptr) << item;
    PointerMode(GetParam().m_Pointer);

    const std::string shots = std::string(PW_TEST_BINARY_DIR) + "/HudLayoutCensus_" +
                              std::to_string(GetParam().m_Width) + "x" + std::to_string(GetParam().m_Height) +
                              (GetParam().m_Pointer ? "_pointer" : "_touch");
    std::string table, unknown;
    std::set<std::string> seen;
    int failures = 0, opened = 0;
    // One screen's row of the table; a finding not in the known list fails the case.
    auto report = [&](const std::string& where, const std::string& head, const std::vector<CensusFinding>& found) {
        table += head + (found.empty() ? " ok" : " " + std::to_string(found.size()) + " findings") + "\n";
        for (const CensusFinding& f : found) {
            const std::string signature = where + " " + f.m_Check + " " + f.m_Subject;
            const bool known = census_known(signature);
            seen.insert(signature);
            table += "      " + f.m_Check + ": " + f.m_What + (known ? "  (known)" : "") + "\n";
            if (!known) {
                ++failures;
                std::string quoted;
                for (char c : signature)
                    quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
                unknown += "    \"" + quoted + "\",\n";
            }
        }
    };
    for (Setting setting : {Setting::FrontEnd, Setting::Park, Setting::Editor}) {
        Enter(setting);
        // The setting's own screens (the park's bars, the editor's stage bar) are the first row.
        report(setting_name(setting), std::string("  ") + setting_name(setting) + " as it opens:",
               Check({}, shots + "_" + setting_name(setting) + ".png"));
        for (int type = HudLayoutRegistry::FIRST_TYPE; type <= HudLayoutRegistry::LAST_TYPE; ++type) {
            const HudLayoutEntry* entry = HudLayoutRegistry::Find(type);
            if (entry == nullptr || setting_of(type) != setting)
                continue;
            bool already = false;
            for (HudLayout* l : m_Baseline)
                already = already || l->GetLayoutId() == type;
            if (already)
                continue;
            const std::set<GUIObject*> before = Widgets();
            HudLayout* layout = Open(type, entry->m_Forms);
            Settle(18);
            char head[160];
            std::snprintf(head, sizeof head, "  %2d %-28s", type, entry->m_Name != nullptr ? entry->m_Name : "?");
            if (layout == nullptr || FindLayout(type) == nullptr) {
                table += std::string(head) + " not opened in the " + setting_name(setting) + "\n";
                CloseScreen();
                continue;
            }
            ++opened;
            report(std::to_string(type), head, Check(before, shots + "_" + std::to_string(type) + ".png"));
            CloseScreen();
        }
    }
    std::printf("Layout census at %dx%d with %s: %d screens opened\n%s", GetParam().m_Width, GetParam().m_Height,
                GetParam().m_Pointer ? "a pointer" : "touch", opened, table.c_str());
    EXPECT_EQ(failures, 0) << "findings not known:\n" << unknown;
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudLayoutCensus,
                         testing::Values(CensusCase{960, 640, false}, CensusCase{960, 640, true},
                                         CensusCase{1024, 768, false}, CensusCase{1024, 768, true},
                                         CensusCase{1280, 720, false}, CensusCase{1280, 720, true},
                                         CensusCase{1920, 1080, false}, CensusCase{1920, 1080, true}),
                         case_name);
