// The layout census: every screen the layout registry holds, opened in the setting it is
// opened in (the front end, a played park or the scenario editor) at four window sizes, with
// touch and with a pointer, over the built UI art and texts. Each screen must keep its
// controls clear of each other and of the screens that stay under it, its texts whole and
// inside what they label, big enough and standing out from what is drawn behind them, and its
// pictures showing something. A table of the screens and their findings is printed per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/game_command.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/locator.h"
#include "game/core/locator_types.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_file_info.h"
#include "game/files/park_load.h"
#include "game/files/scenario_list.h"
#include "game/files/scenario_list_types.h"
#include "game/map/banner.h"
#include "game/map/plugin_internal.h"
#include "game/map/wall.h"
#include "game/paint/game_view_list.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_construction.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/HudGame.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ListArrows.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/frontend/LoLoadGame.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/support/HudHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TestParkBuilder.h"
#include "tools/assetgen/ContentUi.h"

namespace {

const std::string RESOURCES = PW_RESOURCE_DIR_DEFAULT;

struct CensusCase {
    int m_Width;
    int m_Height;
    bool m_Pointer;
    // Another of the HUD's languages (a locale as the environment names it): only whether its
    // texts fit is checked, the rest is the language's own.
    const char* m_Locale = nullptr;
    // Pixels per point, as a desktop's screen scale gives them (the size stays in pixels).
    int m_Scale = 1;
};

std::string case_name(const testing::TestParamInfo<CensusCase>& info) {
    return std::to_string(info.param.m_Width) + "x" + std::to_string(info.param.m_Height) +
           (info.param.m_Pointer ? "_pointer" : "_touch") +
           (info.param.m_Locale != nullptr ? std::string("_") + std::string(info.param.m_Locale).substr(0, 2) : "") +
           (info.param.m_Scale != 1 ? "_scale" + std::to_string(info.param.m_Scale) : "");
}

// The locale of the environment for the case, and back after it.
class CensusLocale {
public:
    explicit CensusLocale(const char* locale) {
        if (locale == nullptr)
            return;
        const char* kept = std::getenv("LANGUAGE");
        m_Had = kept != nullptr;
        m_Kept = m_Had ? kept : "";
        m_Set = true;
        setenv("LANGUAGE", locale, 1);
    }
    ~CensusLocale() {
        if (!m_Set)
            return;
        if (m_Had)
            setenv("LANGUAGE", m_Kept.c_str(), 1);
        else
            unsetenv("LANGUAGE");
    }
    CensusLocale(const CensusLocale&) = delete;
    CensusLocale& operator=(const CensusLocale&) = delete;

private:
    bool m_Set = false, m_Had = false;
    std::string m_Kept;
};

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

// Whether the census opens the type in the setting: in its own, and the options in the front
// end too, where they are built in a form of their own (over the main menu's park).
bool opened_in(int type, Setting setting) {
    return setting_of(type) == setting || (type == LAYOUT_OPTIONS && setting == Setting::FrontEnd);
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

// The part of a sheet's region that has ink, as shares of the region across (u) and down (v).
bool sheet_ink_box(const DataTexture* texture, int index, float box[4]) {
    const PngReadBack* png = s_Sheets.Get(texture);
    if (png == nullptr || index < 0 || index >= texture->GetRegionCount())
        return false;
    const DataTextureRegion* r = texture->GetRegion(index);
    const int pw = int(png->m_Width), ph = int(png->m_Height);
    const int x0 = int(r->m_Corners[0] * float(pw) + 0.5f), x1 = int(r->m_Corners[2] * float(pw) + 0.5f);
    const int ya = int(r->m_Corners[5] * float(ph) + 0.5f), yb = int(r->m_Corners[1] * float(ph) + 0.5f);
    const int left = std::min(x0, x1), right = std::max(x0, x1), top = std::min(ya, yb), bottom = std::max(ya, yb);
    if (right <= left || bottom <= top)
        return false;
    int u0 = right, u1 = left - 1, v0 = bottom, v1 = top - 1;
    for (int y = std::max(top, 0); y < std::min(bottom, ph); ++y)
        for (int x = std::max(left, 0); x < std::min(right, pw); ++x)
            if (png->m_Pixels[(size_t(y) * png->m_Width + size_t(x)) * 4 + 3] > 8) {
                u0 = std::min(u0, x);
                u1 = std::max(u1, x);
                v0 = std::min(v0, y);
                v1 = std::max(v1, y);
            }
    if (u1 < u0)
        return false;
    const float w = float(right - left), h = float(bottom - top);
    box[0] = float(u0 - left) / w;
    box[1] = float(v0 - top) / h;
    box[2] = float(u1 + 1 - left) / w;
    box[3] = float(v1 + 1 - top) / h;
    return true;
}

// Findings known and not mended yet, as "<type or setting> <check> <subject>". The list only
// shrinks: a new finding fails the case. None is left.
const std::vector<std::string> KNOWN = {};

bool census_known(const std::string& signature) {
    for (const std::string& k : KNOWN)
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
        m_Options.m_ScreenScale = GetParam().m_Scale;
    }

    GameStatusRecord& Status() { return const_cast<GameStatusRecord&>(m_Session->GetStatus()); }

    void TearDown() override {
        game_text_unload_language();
        HudHarness::TearDown();
    }

    // The game's texts in its language, as the game starts (without it every game text reads
    // as a missing string, a saved park's name too).
    static void LoadLanguage() {
        if (game_language_loaded())
            return;
        filer_set_search_path(FILER_PATH_RESOURCES, RESOURCES.c_str());
        set_game_language(0);
        load_language_file();
    }

    void Enter(Setting setting) {
        LoadLanguage();
        CloseAll();
        Hud()->DeleteModeObjects();
        Frames(2);
        GameViewList* views = g_GameInterface->GetViewList();
        if (views->View(0) == nullptr || !views->View(0)->m_InUse)
            views->AcquireView(1, 1);
        views->ResizeView(0, m_Options.m_ScreenWidth, m_Options.m_ScreenHeight, 0);
        views->SetScreenOffset(0, 0, 0);
        if (setting == Setting::FrontEnd) {
            // The game's own scenarios, for the picker.
            filer_set_search_path(FILER_PATH_RESOURCES, RESOURCES.c_str());
            scenario_list_scan();
            Hud()->CreateHudFrontend();
            Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST);
        } else if (setting == Setting::Park) {
            Hud()->CreateHudGame();
            Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 1);
        } else {
            Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 2);
            // The first stage begun as the game begins it, over this park's objects: a selection
            // another editor left would list objects this park has not.
            editor_set_stage(0);
            editor_enter_stage();
            Hud()->CreateHudEditor();
            // The stages' drop-downs list what the controller's record holds: the lists as the
            // options and objective stages make them (a blank record lists nothing).
            editor_fill_options_lists();
            if (HudEditor* editor = Hud()->GetHudEditor())
                editor->SetStateRecord(m_Session->SyncGameFlagsToHud());
        }
        Settle(30);
        m_Baseline.clear();
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
            if (HudLayout* l = Layouts()->GetLayout(slot))
                m_Baseline.insert(l);
    }

    // The registered screens opened in the setting, but for those it shows as it opens.
    std::vector<int> ScreensOf(Setting setting) const {
        std::vector<int> types;
        for (int type = HudLayoutRegistry::FIRST_TYPE; type <= HudLayoutRegistry::LAST_TYPE; ++type) {
            if (HudLayoutRegistry::Find(type) == nullptr || !opened_in(type, setting))
                continue;
            bool already = false;
            for (HudLayout* l : m_Baseline)
                already = already || l->GetLayoutId() == type;
            if (!already)
                types.push_back(type);
        }
        return types;
    }

    void CloseAll() {
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
            if (HudLayout* l = Layouts()->GetLayout(slot))
                l->CloseNow();
        Settle(2);
    }

    void ReleaseHeldTouch() {
        if (m_HeldTouch >= 0)
            Engine()->TouchRemovePosition(m_HeldTouch);
        m_HeldTouch = -1;
        Frames(1);
    }

    // Everything the screen opened goes again, and a press held for it ends; the setting's own
    // screens stay.
    void CloseScreen() {
        if (g_HudGame != nullptr)
            g_HudGame->CloseConstructionTools();
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
            if (HudLayout* l = Layouts()->GetLayout(slot))
                if (m_Baseline.count(l) == 0)
                    l->CloseNow();
        Settle(3);
        if (m_HeldTouch >= 0)
            ReleaseHeldTouch();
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
        // The construction windows come with their tools, as the build bar opens them.
        case LAYOUT_TERRAFORM:
            return g_HudGame != nullptr ? (g_HudGame->OpenTerraformTool(), FindLayout(type)) : nullptr;
        case LAYOUT_SCENERY_SELECTOR:
            return g_HudGame != nullptr ? (g_HudGame->OpenSceneryTool(), FindLayout(type)) : nullptr;
        case LAYOUT_PATH_CONSTRUCTION:
            return g_HudGame != nullptr ? (g_HudGame->OpenPathTool(), FindLayout(type)) : nullptr;
        case LAYOUT_RIDE_SELECTOR:
            return g_HudGame != nullptr ? (g_HudGame->OpenRideTool(true), FindLayout(type)) : nullptr;
        case LAYOUT_RIDE_CONSTRUCTION: {
            if (g_HudGame == nullptr)
                return nullptr;
            g_HudGame->OpenRideTool(true);
            if (g_HudRide == nullptr)
                return nullptr;
            g_HudRide->SetSelectorItem(0);
            const RideConstructionState& state =
                g_HudRide->CreateRide(m_Park.m_CarSlot, TestParkBuilder::RIDE_TYPE, 0, 0);
            if (state.m_Result < 0)
                return nullptr;
            g_HudRide->CloseRideSelector();
            g_HudRide->OpenRideConstruction(state, false, 0);
            return FindLayout(type);
        }
        // The land's surface styles, from the style button on the terraform window's land page
        // (the fixture park has no footpath objects for the path tool's picker to show). With a
        // pointer the press opens it for a drag to a style: it is judged with the button held.
        // The window is opened first (OpenFrom), as it stays under it.
        case LAYOUT_BASALT_BUTTON_SELECTOR: {
            GUIObject* style = Widget("TerraBaseStyle");
            if (style == nullptr)
                return nullptr;
            Gui()->RefreshAllLayouts(true);
            const MthVector2 at = Centre(style);
            MoveMouse(at.x, at.y);
            m_HeldTouch = Engine()->TouchAddPosition(&at, -1);
            Frames(1);
            if (!GetParam().m_Pointer)  // a tap opens it
                ReleaseHeldTouch();
            return FindLayout(type);
        }
        // A sign and a banner placed in the park, their windows opened as a click on them does.
        case LAYOUT_INFO_SIGN:
        case LAYOUT_INFO_BANNER: {
            const Locator placed = type == LAYOUT_INFO_SIGN ? PlaceSign() : PlaceBanner();
            if (locator_kind(placed) != (type == LAYOUT_INFO_SIGN ? LOCATOR_KIND_SIGN : LOCATOR_KIND_BANNER))
                return nullptr;
            if (type == LAYOUT_INFO_SIGN)
                Hud()->OpenSignWindow(placed);
            else
                Hud()->OpenBannerWindow(placed);
            return FindLayout(type);
        }
        // The picker of the game's own scenarios.
        case LAYOUT_LOAD_SCENARIO_PROGRESSION: return Layouts()->OpenLayoutWithArg(type, 0, false);
        default: return nullptr;
        }
    }

    // The screen a screen is opened from, which stays open under it: before the screen's own
    // widgets are told from those under it.
    void OpenFrom(int type) {
        // The first stage's window, judged as the editor opens, goes before the other editor
        // screens: the game shows each stage's screen without it (it closes the stage's
        // screens as the stage moves on).
        if (setting_of(type) == Setting::Editor)
            if (HudLayout* first = FindLayout(LAYOUT_EDITOR_OBJECT); first != nullptr && m_Baseline.count(first) != 0) {
                m_Baseline.erase(first);
                first->CloseNow();
                Settle(3);
            }
        if (type != LAYOUT_BASALT_BUTTON_SELECTOR || g_HudGame == nullptr)
            return;
        if (FindLayout(LAYOUT_TERRAFORM) == nullptr)
            g_HudGame->OpenTerraformTool();
        Settle(18);
        // Its land page, whichever page it was left on.
        if (Widget("TerraTab0") != nullptr && Click("TerraTab0"))
            Settle(18);
    }

    // A text sign of two colours on a wall, on a tile away from the ride so it shows its own
    // text; the game's pick of it.
    Locator PlaceSign() {
        constexpr int SIGN_TILE = 50;
        const int slot = plugin_first_free_slot(OBJECT_TYPE_WALL);
        if (slot < 0)
            return Locator{};
        path_test_wall_object(slot, 4, WALL_FLAG_PRIMARY_COLOUR | WALL_FLAG_TWO_COLOURS, 30, 0);
        if (execute_game_command(GAME_COMMAND_PLACE_WALL, SIGN_TILE * 32, SIGN_TILE * 32, GAME_COMMAND_FLAG_APPLY, 0,
                                 slot, 0, 4 | 6 << 8, nullptr, nullptr) == GAME_COMMAND_FAILURE)
            return Locator{};
        return m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_SIGN, 0xFFFF).m_Locator;
    }
    // A banner of a main colour on the fixture's path (62, 69), joined on edges 1 and 3.
    Locator PlaceBanner() {
        constexpr uint8_t RECOLOURABLE = 0x01;
        const int slot = plugin_first_free_slot(OBJECT_TYPE_BANNER);
        if (slot < 0)
            return Locator{};
        path_test_banner_object(slot, 40, 0, RECOLOURABLE);
        if (execute_game_command(GAME_COMMAND_PLACE_BANNER, 62 * 32, 69 * 32, GAME_COMMAND_FLAG_APPLY,
                                 TEST_PARK_LAND * 8, slot, 1, 9, nullptr, nullptr) == GAME_COMMAND_FAILURE)
            return Locator{};
        return m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_SIGN, 0xFFFF).m_Locator;
    }

    HudLayout* Open(int type, uint32_t forms) {
        if (HudLayout* opened = OpenOnSomething(type))
            return opened;
        CensusOpenArgs args;
        args.m_Arg = 1;
        args.m_String = args.m_Prefix = "Census";
        args.m_Message = "HUD_NONE";
        args.m_Seconds = 5.0f;
        args.m_KeyboardMode = GetParam().m_Pointer ? 2 : 0;
        return census_open_by_forms(Layouts(), type, forms, args);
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
    virtual std::vector<CensusFinding> Check(const std::set<GUIObject*>& before, const std::string& png) {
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
        // CENSUS_DUMP=<part of a shot's name>: that shot's own widgets on stderr, to find a finding's box.
        if (std::getenv("CENSUS_DUMP") && png.find(std::getenv("CENSUS_DUMP")) != std::string::npos)
            for (const CensusWidget& w : all)
                if (before.count(w.m_Widget) == 0)
                    fprintf(stderr, "DUMP %s %s glyph %s drawn %d shows %d parent %s\n", w.m_Name.c_str(),
                            w.m_Box.Text().c_str(), w.m_Glyphs.Text().c_str(), w.m_Drawn, w.m_Shows,
                            w.m_Widget->GetParent() ? w.m_Widget->GetParent()->GetTypeName() : "-");
        std::set<GUIObject*> mine;
        for (const CensusWidget& w : all)
            if (before.count(w.m_Widget) == 0)
                mine.insert(w.m_Widget);
        CensusOptions options;
        options.m_CapShare = CapShare();
        options.m_OutlinedFont = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT_OUTLINED);
        options.m_InkBox = &sheet_ink_box;
        return census_check(Gui(), all, mine, shown, bare, &sheet_ink, options);
    }

    // A tab button's id: "<screen>Tab<n>".
    static bool IsTab(const std::string& id) {
        size_t digits = id.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(id[digits - 1])))
            --digits;
        return digits < id.size() && digits >= 3 && id.compare(digits - 3, 3, "Tab") == 0;
    }
    // The drop-down lists a page's list buttons open, and the colour grids of its colour buttons
    // (named "...Color" or "...Colour"), each opened as a player opens it (by touch
    // a tap, with the mouse a press held for a drag to a row), checked at the size as a screen
    // of its own (on the screen, rows whole, standing out, a finger's size by touch) and closed
    // before the next, with whatever else the press opened. Neither a list button inside a
    // scrolling list (a saved park's row), a tab nor the main menu's entries open one. The
    // openers' ids go to `openers`; `shot` is the page's shot, without ".png".
    std::vector<CensusFinding> CheckDropDowns(int type, const std::set<GUIObject*>& before, const std::string& shot,
                                              std::string* openers, std::set<std::string>* done) {
        std::vector<std::string> ids;
        if (type == LAYOUT_MAIN_MENU)
            return {};
        for (const CensusWidget& w : census_widgets(Gui())) {
            const bool swatch = w.m_Widget->GetTypeId() == GUITYPE_BUTTON_ICON &&
                                (w.m_Name.size() > 5 && (w.m_Name.compare(w.m_Name.size() - 5, 5, "Color") == 0 ||
                                                         w.m_Name.compare(w.m_Name.size() - 6, 6, "Colour") == 0));
            if (before.count(w.m_Widget) != 0 || !w.m_Drawn || !w.m_Interactive ||
                (w.m_Widget->GetTypeId() != GUITYPE_BUTTON_BAR && !swatch) || w.m_Widget->GetId() == nullptr ||
                w.m_Widget->GetId()[0] == '\0' || w.m_Name != w.m_Widget->GetId() || IsTab(w.m_Name))
                continue;
            bool row = false;
            for (GUIObject* up = w.m_Widget->GetParent(); up != nullptr && !row; up = up->GetParent())
                row = up->GetTypeId() == GUITYPE_CONTENT_VIEW;
            if (!row && done->insert(w.m_Widget->GetId()).second)
                ids.push_back(w.m_Widget->GetId());
        }
        std::vector<CensusFinding> found;
        const bool pointer = GetParam().m_Pointer;
        for (const std::string& id : ids) {
            Gui()->RefreshAllLayouts(true);
            GUIObject* opener = Widget(id.c_str());
            if (opener == nullptr || !opener->IsDrawnAndVisible() || !Gui()->IsInteractive(opener))
                continue;
            const std::set<GUIObject*> under = Widgets();
            std::set<HudLayout*> open;
            for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
                if (HudLayout* l = Layouts()->GetLayout(slot))
                    open.insert(l);
            const MthVector2 at = Centre(opener);
            MoveMouse(at.x, at.y);
            if (pointer)
                Engine()->MouseButtonDown(0);
            const int slot = Engine()->TouchAddPosition(&at, -1);
            Frames(1);
            if (!pointer && slot >= 0)
                Engine()->TouchRemovePosition(slot);
            Settle(18);
            HudLayout* list = FindLayout(LAYOUT_TEXT_SELECTOR);
            if (list == nullptr)
                list = FindLayout(LAYOUT_COLOUR_SELECTOR);
            if (list != nullptr) {
                *openers += " " + id;
                for (CensusFinding& f : Check(under, shot + "_" + id + ".png")) {
                    f.m_Subject = id + " list " + f.m_Subject;
                    found.push_back(f);
                }
                list->CloseNow();
                Settle(3);
            }
            if (pointer) {
                Engine()->MouseButtonUp();
                if (slot >= 0)
                    Engine()->TouchRemovePosition(slot);
            }
            Settle(3);
            // Nothing the press opened stays for the next (a release that opens the list again).
            for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
                if (HudLayout* l = Layouts()->GetLayout(slot))
                    if (open.count(l) == 0)
                        l->CloseNow();
            MoveMouse(1.0f, 1.0f);
            Settle(3);
        }
        return found;
    }
    // The screen's tabs a player can press now (the shown page's is not), in drawing order.
    std::vector<std::string> TabsOf(const std::set<GUIObject*>& before) {
        std::vector<std::string> tabs;
        Gui()->RefreshAllLayouts(true);
        for (const CensusWidget& w : census_widgets(Gui()))
            if (before.count(w.m_Widget) == 0 && w.m_Drawn && w.m_Interactive && w.m_Widget->GetId() != nullptr &&
                w.m_Name == w.m_Widget->GetId() && IsTab(w.m_Name) &&
                std::find(tabs.begin(), tabs.end(), w.m_Name) == tabs.end())
                tabs.push_back(w.m_Name);
        return tabs;
    }

    // A capital's height over the line's in the built font.
    float CapShare() {
        static float share = 0.0f;
        if (share > 0.0f)
            return share;
        const DataTexture* font = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT);
        share = census_cap_share(font, font != nullptr ? s_Sheets.Get(font) : nullptr, 0.6f);
        return share;
    }

    std::set<GUIObject*> Widgets() {
        std::set<GUIObject*> out;
        for (const CensusWidget& w : census_widgets(Gui()))
            out.insert(w.m_Widget);
        return out;
    }

    // The fixture park with guests walking in and staff hired: the windows open on them.
    void BuildPark() {
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        // The cleared park leaves the banner table as the clear wrote it: no sign could be placed.
        banner_reset_all();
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
        // One saved park, by the game's own save, for the file screens' rows and pictures.
        LoadLanguage();
        const ParkFileProvider* scripted = &park_file_provider();
        park_file_provider_set(nullptr);
        int error = 0;
        ASSERT_NE(game_save_begin("Census park.sv6", FILER_PATH_DOCUMENTS), 0);
        ASSERT_EQ(park_file_fixture_run(game_save_step, &error), 1) << error;
        park_file_provider_set(scripted);
        m_Session->RefreshSavedGames();
    }

    std::set<HudLayout*> m_Baseline;
    int m_HeldTouch = -1;  // a press held for the open screen
    TestPark m_Park;
    int m_Guest = -1;
};

}  // namespace

TEST_P(HudLayoutCensus, EveryScreen) {
    ASSERT_NO_FATAL_FAILURE(BuildPark());
    const CensusLocale locale(GetParam().m_Locale);
    HudResourceManager* resources = Hud()->GetResourceManager();
    resources->LoadResources();
    for (int item = 0; item < HudResourceManager::ITEM_COUNT; ++item)
        ASSERT_NE(resources->GetItem(item), nullptr) << item;
    PointerMode(GetParam().m_Pointer);

    const char* language = GetParam().m_Locale;
    const std::string shots = std::string(PW_TEST_BINARY_DIR) + "/HudLayoutCensus_" +
                              std::to_string(GetParam().m_Width) + "x" + std::to_string(GetParam().m_Height) +
                              (GetParam().m_Pointer ? "_pointer" : "_touch") +
                              (language != nullptr ? std::string("_") + std::string(language).substr(0, 2) : "");
    std::string table, unknown, openers;
    std::set<std::string> seen;
    int failures = 0, opened = 0;
    // One screen's row of the table; a finding not in the known list fails the case.
    auto report = [&](const std::string& where, const std::string& head, std::vector<CensusFinding> found) {
        if (language != nullptr)
            found.erase(std::remove_if(found.begin(), found.end(),
                                       [](const CensusFinding& f) { return f.m_Check != "fit" && f.m_Check != "cut"; }),
                        found.end());
        table += head + (found.empty() ? " ok" : " " + std::to_string(found.size()) + " findings") + "\n";
        for (const CensusFinding& f : found) {
            const std::string signature = (language != nullptr ? std::string(language).substr(0, 2) + " " : "") +
                                          where + " " + f.m_Check + " " + f.m_Subject;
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
        for (int type : ScreensOf(setting)) {
            const HudLayoutEntry* entry = HudLayoutRegistry::Find(type);
            OpenFrom(type);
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
            // Its drop-down lists, opened in turn, on its first page and then on each other page
            // its tabs show: a row of the table for a page that has any.
            std::set<std::string> done;
            const std::string shot = shots + "_" + std::to_string(type);
            auto lists_of_page = [&](const std::string& page) {
                const size_t had = openers.size();
                std::vector<CensusFinding> lists =
                    CheckDropDowns(type, before, shot + (page.empty() ? "" : "_" + page), &openers, &done);
                if (openers.size() != had)
                    report(std::to_string(type),
                           std::string(head) + (page.empty() ? "" : " " + page) + " lists of" + openers.substr(had),
                           lists);
            };
            lists_of_page("");
            for (const std::string& tab : TabsOf(before)) {
                if (FindLayout(type) == nullptr || Widget(tab.c_str()) == nullptr || !Click(tab.c_str()))
                    continue;
                MoveMouse(1.0f, 1.0f);  // no tip over the page
                Settle(18);
                lists_of_page(tab);
            }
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
// The other languages' texts at the smallest size, where they are likeliest not to fit.
INSTANTIATE_TEST_SUITE_P(Languages, HudLayoutCensus,
                         testing::Values(CensusCase{960, 640, false, "en_US"}, CensusCase{960, 640, false, "fr_FR"},
                                         CensusCase{960, 640, false, "de_DE"}, CensusCase{960, 640, false, "es_ES"},
                                         CensusCase{960, 640, false, "it_IT"}, CensusCase{960, 640, false, "nl_NL"}),
                         case_name);

namespace {

// The wheel and a mouse drag over every list a screen shows that has more than it can show,
// and the wheel's zoom over the park.
class HudWheel : public HudLayoutCensus {
protected:
    // The content's position in layout units.
    static MthVector2 Offset(GUIContentView* content) {
        MthVector2 p{0, 0};
        content->GetPosition(&p);
        return p;
    }
    static bool Moved(const MthVector2& a, const MthVector2& b) {
        return std::fabs(a.x - b.x) > 0.5f || std::fabs(a.y - b.y) > 0.5f;
    }
    // The lists the screen drew with more content than view, each reached where it is drawn: one
    // wheel notch must move it, a left drag along its axis must move it, and wheeled to its end
    // its last row must show whole. A row per list goes into the table.
    void CheckLists(const std::set<GUIObject*>& before, int type, const char* screen, const char* note,
                    std::string* table, int* lists, int* failures) {
        std::vector<GUIContentView*> found;
        for (const CensusWidget& w : census_widgets(Gui())) {
            if (before.count(w.m_Widget) != 0 || !w.m_Drawn || w.m_Widget->GetTypeId() != GUITYPE_CONTENT_VIEW)
                continue;
            auto* content = static_cast<GUIContentView*>(w.m_Widget);
            float limits[4] = {};
            content->GetLimits(limits);
            if (limits[2] - limits[0] > 4.0f || limits[3] - limits[1] > 4.0f)
                found.push_back(content);
        }
        for (GUIContentView* content : found) {
            GUIMultiView* list = content->GetMultiView();
            if (list == nullptr)
                continue;
            MthVector2 min{0, 0}, max{0, 0};
            list->GetClipBounds(&min, &max);
            const MthVector2 centre{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
            if (Gui()->FindObjectAt(centre) == nullptr)
                continue;
            ++*lists;
            char row[320];
            const char* name = list->GetId() != nullptr ? list->GetId() : "?";
            float limits[4] = {};
            content->GetLimits(limits);
            const bool vertical = limits[3] - limits[1] > 4.0f;
            // The wheel: one notch towards the end, about three rows (the rows' middle extent):
            // at least two, or the whole run when that is less, and less than the view, so a row
            // seen before the notch is seen after it.
            MoveMouse(centre.x, centre.y);
            const MthVector2 start = Offset(content);
            Wheel(0.0f, -1.0f);
            Frames(2);
            const bool wheelMoves = Moved(start, Offset(content));
            const float scale = Engine()->GetUIScale();
            const float view = (vertical ? max.y - min.y : max.x - min.x) / scale;
            std::vector<float> extents;
            for (GUIObject* child = content->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
                MthVector2 a{0, 0}, b{0, 0};
                child->GetBounds(&a, &b, false);
                const float e = (vertical ? b.y - a.y : b.x - a.x) / scale;
                if (child->GetCanDraw() && e >= 12.0f && e < view)  // a row is at least a readable line
                    extents.push_back(e);
            }
            std::sort(extents.begin(), extents.end());
            const float rowExtent = extents.empty() ? view / 10.0f : extents[extents.size() / 2];
            const float run = vertical ? limits[3] - limits[1] : limits[2] - limits[0];
            const float stepped =
                vertical ? std::fabs(Offset(content).y - start.y) : std::fabs(Offset(content).x - start.x);
            const bool stepFits =
                stepped >= std::min({2.0f * rowExtent, view - rowExtent, run}) - 0.5f && stepped <= view - 0.5f;
            // A drag along the axis it scrolls, each way.
            const float reach = std::min(max.x - min.x, max.y - min.y) / 3.0f;
            const MthVector2 beforeDrag = Offset(content);
            MouseDrag(centre, vertical ? MthVector2{0.0f, reach} : MthVector2{-reach, 0.0f});
            Frames(60);
            bool dragMoves = Moved(beforeDrag, Offset(content));
            if (!dragMoves) {
                MouseDrag(centre, vertical ? MthVector2{0.0f, -reach} : MthVector2{reach, 0.0f});
                Frames(60);
                dragMoves = Moved(beforeDrag, Offset(content));
            }
            // Wheeled to its end, the row furthest along shows whole inside the list.
            MoveMouse(centre.x, centre.y);
            for (int i = 0; i < 80; ++i) {
                Wheel(0.0f, -1.0f);
                Frames(1);
            }
            Frames(30);
            Gui()->RefreshAllLayouts(true);
            list->GetClipBounds(&min, &max);
            bool lastShows = true;
            GUIObject* last = nullptr;
            MthVector2 lastMin{0, 0}, lastMax{0, 0};
            for (GUIObject* child = content->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
                if (!child->IsDrawnAndVisible())
                    continue;
                MthVector2 a{0, 0}, b{0, 0};
                child->GetClipBounds(&a, &b);
                if (last == nullptr || (vertical ? a.y < lastMin.y : b.x > lastMax.x)) {
                    last = child;
                    lastMin = a;
                    lastMax = b;
                }
            }
            if (last != nullptr)
                lastShows = vertical ? lastMin.y >= min.y - 1.0f : lastMax.x <= max.x + 1.0f;
            std::snprintf(row, sizeof row,
                          "  %2d %-28s %-28s wheel %s by %.0f (rows %.0f, view %.0f)%s, drag %s, end %s%s\n", type,
                          screen != nullptr ? screen : "?", name, wheelMoves ? "moves" : "STILL", double(stepped),
                          double(rowExtent), double(view), stepFits ? "" : " WRONG STEP", dragMoves ? "moves" : "STILL",
                          lastShows ? "shows" : "CUT", note);
            *table += row;
            *failures += (wheelMoves ? 0 : 1) + (stepFits ? 0 : 1) + (dragMoves ? 0 : 1) + (lastShows ? 0 : 1);
        }
    }
    // Every list of every screen, in the three settings, through CheckLists.
    void EveryListScrolls() {
        ASSERT_NO_FATAL_FAILURE(BuildPark());
        Hud()->GetResourceManager()->LoadResources();
        PointerMode(true);
        std::string table;
        int lists = 0, failures = 0;
        for (Setting setting : {Setting::FrontEnd, Setting::Park, Setting::Editor}) {
            Enter(setting);
            for (int type : ScreensOf(setting)) {
                const HudLayoutEntry* entry = HudLayoutRegistry::Find(type);
                const std::set<GUIObject*> before = Widgets();
                if (Open(type, entry->m_Forms) == nullptr || FindLayout(type) == nullptr) {
                    CloseScreen();
                    continue;
                }
                Frames(18);
                Gui()->RefreshAllLayouts(true);
                CheckLists(before, type, entry->m_Name, "", &table, &lists, &failures);
                // The picker's other set of scenarios is the same list filled again.
                if (type == LAYOUT_LOAD_SCENARIO_PROGRESSION) {
                    EXPECT_TRUE(Tap("ScenarioPickerOther")) << "the picker's switch to more scenarios";
                    Frames(18);
                    Gui()->RefreshAllLayouts(true);
                    CheckLists(before, type, entry->m_Name, " (more scenarios)", &table, &lists, &failures);
                }
                CloseScreen();
            }
        }
        std::printf("Lists at %dx%d with a pointer: %d\n%s", GetParam().m_Width, GetParam().m_Height, lists,
                    table.c_str());
        EXPECT_GE(lists, 3);
        EXPECT_EQ(failures, 0) << table;
    }
    // A left-button drag with the mouse from `from` by `by`, in steps a frame apart, held still
    // at its end for `still` frames before the release (so a list does not coast on, as someone
    // placing a row with the mouse holds it).
    void MouseDrag(const MthVector2& from, const MthVector2& by, int still = 0) {
        MoveMouse(from.x, from.y);
        Engine()->MouseButtonDown(0);
        const int slot = Engine()->TouchAddPosition(&from, -1);
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
            const MthVector2 next{from.x + by.x * float(i) / 8.0f, from.y + by.y * float(i) / 8.0f};
            MoveMouse(next.x, next.y);
            Engine()->TouchMovePosition(slot, &next);
            Frames(1);
        }
        if (still > 0)
            Frames(still);
        Engine()->MouseButtonUp();
        Engine()->TouchRemovePosition(slot);
        Frames(2);
    }
};

}  // namespace

TEST_P(HudWheel, EveryListScrollsByTheWheelAndAMouseDrag) { EveryListScrolls(); }

TEST_P(HudWheel, TheWheelZoomsAboutThePointer) {
    ASSERT_NO_FATAL_FAILURE(BuildPark());
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(true);
    Enter(Setting::Park);
    const int w = m_Options.m_ScreenWidth, h = m_Options.m_ScreenHeight;
    // A tile of the park well away from the screen's centre and from the bars.
    auto onScreen = [&](int tx, int ty, MthVector2* at) {
        int32_t sx = 0, sy = 0;
        if (!m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, TEST_PARK_LAND * 8, &sx, &sy))
            return false;
        *at = MthVector2{float(sx), float(h - sy)};
        return at->x > 80.0f && at->x < float(w) - 80.0f && at->y > 120.0f && at->y < float(h) - 120.0f &&
               std::fabs(at->x - float(w) / 2.0f) > 100.0f && !Layouts()->IsPointOverLayout(*at);
    };
    for (int notches : {1, -1}) {
        SCOPED_TRACE(notches);
        MthVector2 at{0, 0};
        bool found = false;
        for (int ty = 40; ty < 90 && !found; ty += 2)
            for (int tx = 40; tx < 90 && !found; tx += 2)
                if (onScreen(tx, ty, &at)) {
                    found = true;
                    MoveMouse(at.x, at.y);
                    const float before = m_Session->GetViewZoomScale(0);
                    Wheel(0.0f, float(notches));
                    Frames(2);
                    EXPECT_NE(m_Session->GetViewZoomScale(0), before) << "the wheel zooms";
                    int32_t sx = 0, sy = 0;
                    ASSERT_TRUE(
                        m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, TEST_PARK_LAND * 8, &sx, &sy));
                    // Within a few pixels: the view moves in whole pixels of its buffer.
                    EXPECT_NEAR(float(sx), at.x, 6.0f) << "tile " << tx << "," << ty;
                    EXPECT_NEAR(float(h - sy), at.y, 6.0f) << "tile " << tx << "," << ty;
                }
        ASSERT_TRUE(found) << "no tile of the park on screen";
    }
}

// A list pulled past its start with the mouse and let go comes back within about 0.3 s, in
// the game's frames, on a curve that never swings past its limit (the steering took 1 to 2 s and
// swung): the scenario picker's columns across, the options down (in a park: the front end's
// ten rows fit their view at this size).
TEST_P(HudWheel, AListPulledPastItsEndIsBackAtRestWithinAThirdOfASecond) {
    ASSERT_NO_FATAL_FAILURE(BuildPark());
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(true);
    struct Pull {
        int m_Type;
        const char* m_Name;
    };
    for (const Pull& pull : {Pull{LAYOUT_LOAD_SCENARIO_PROGRESSION, "picker"}, Pull{LAYOUT_OPTIONS, "options"}}) {
        SCOPED_TRACE(pull.m_Name);
        Enter(pull.m_Type == LAYOUT_OPTIONS ? Setting::Park : Setting::FrontEnd);
        const std::set<GUIObject*> before = Widgets();
        // The picker is opened with its set, as the main menu opens it.
        ASSERT_NE(pull.m_Type == LAYOUT_OPTIONS ? Layouts()->OpenLayout(pull.m_Type, false)
                                                : Layouts()->OpenLayoutWithArg(pull.m_Type, 0, false),
                  nullptr);
        Frames(18);
        Gui()->RefreshAllLayouts(true);
        GUIContentView* content = nullptr;
        for (const CensusWidget& w : census_widgets(Gui())) {
            if (before.count(w.m_Widget) != 0 || !w.m_Drawn || w.m_Widget->GetTypeId() != GUITYPE_CONTENT_VIEW)
                continue;
            auto* c = static_cast<GUIContentView*>(w.m_Widget);
            float l[4] = {};
            c->GetLimits(l);
            if (l[2] - l[0] > 4.0f || l[3] - l[1] > 4.0f)
                content = c;
        }
        ASSERT_NE(content, nullptr) << "a list longer than its view";
        GUIMultiView* list = content->GetMultiView();
        ASSERT_NE(list, nullptr);
        float l[4] = {};
        content->GetLimits(l);
        const bool vertical = l[3] - l[1] > 4.0f;
        MthVector2 min{0, 0}, max{0, 0};
        list->GetClipBounds(&min, &max);
        const MthVector2 centre{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
        // Held still past the start before the release, so it is a pull and not a swipe.
        const float reach = (vertical ? max.y - min.y : max.x - min.x) / 4.0f;
        const MthVector2 start = Offset(content);
        const float home = vertical ? start.y : start.x;
        const float way = vertical ? -1.0f : 1.0f;
        MoveMouse(centre.x, centre.y);
        Engine()->MouseButtonDown(0);
        const int slot = Engine()->TouchAddPosition(&centre, -1);
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
            const MthVector2 next{centre.x + (vertical ? 0.0f : way * reach * float(i) / 8.0f),
                                  centre.y + (vertical ? way * reach * float(i) / 8.0f : 0.0f)};
            MoveMouse(next.x, next.y);
            Engine()->TouchMovePosition(slot, &next);
            Frames(1);
        }
        Frames(20);
        const auto along = [&]() { return vertical ? Offset(content).y : Offset(content).x; };
        const float pulled = along() - home;
        ASSERT_GT(std::fabs(pulled), 8.0f) << "the drag pulls the list past its start";
        Engine()->MouseButtonUp();
        Engine()->TouchRemovePosition(slot);
        int frames = 0;
        bool swung = false;
        for (; frames < 120; ++frames) {
            if (std::fabs(along() - home) < 0.01f && MthVector2_Length(content->GetVelocity()) < 0.01f &&
                !content->IsMoving())
                break;
            Frames(1);
            // Never past the limit the other way: it comes in from the side it was pulled to.
            swung = swung || (along() - home) * pulled < -0.01f;
        }
        std::printf("%s pulled %.0f past its start: at rest after %d frames\n", pull.m_Name, double(pulled), frames);
        EXPECT_LE(frames, 20) << "about 0.3 s at 60 frames a second";
        EXPECT_FALSE(swung);
        CloseAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudWheel, testing::Values(CensusCase{1024, 768, true}), case_name);

namespace {

// The lists at the other sizes a desktop window has: where a list runs longer than its box
// (a small window's export page shows its park's figures in one) the wheel must move it too.
class HudWheelOtherSizes : public HudWheel {};

}  // namespace

TEST_P(HudWheelOtherSizes, EveryListScrollsByTheWheelAndAMouseDrag) { EveryListScrolls(); }

// A small window, a narrow portrait one and a large one at two pixels to a point.
INSTANTIATE_TEST_SUITE_P(Sizes, HudWheelOtherSizes,
                         testing::Values(CensusCase{800, 600, true}, CensusCase{720, 1280, true},
                                         CensusCase{2048, 1536, true, nullptr, 2}),
                         case_name);

namespace {

// Toggled key buttons (the entrance or exit being placed, a chosen tab, a pause menu entry)
// on a window's panel, over the built art: their labels stand out in both states.
class HudToggledLook : public HudLayoutCensus {};

}  // namespace

TEST_P(HudToggledLook, AKeyButtonsLabelStandsOutToggledOrNot) {
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(GetParam().m_Pointer);
    Enter(Setting::Park);
    const std::set<GUIObject*> before = Widgets();
    HudTemplates& t = *g_HudTemplates;
    constexpr int LAYER = 6;
    t.Reset();
    GUIFrameView* panel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 1, 1, "TogglePanel", 0.0f, 0.0f, 300.0f, 120.0f);
    ASSERT_NE(panel, nullptr);
    for (const bool state : {false, true}) {
        t.Reset();
        t.UseKeyButtonStyle();
        t.SetTextButtonSize(140.0f, 20.0f);
        GUIButtonFrame* b = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), panel, 1, 1, "Entrance",
                                             state ? "ToggleOn" : "ToggleOff", 0.0f, state ? -25.0f : 25.0f);
        ASSERT_NE(b, nullptr);
        b->SetToggle(true);
        b->SetToggleState(state);
    }
    Settle(4);
    const std::string png = std::string(PW_TEST_BINARY_DIR) + "/HudToggledLook.png";
    int contrast = 0;
    for (const CensusFinding& f : Check(before, png))
        if (f.m_Check == "contrast") {
            ++contrast;
            ADD_FAILURE() << f.m_What << " (see " << png << ")";
        }
    EXPECT_EQ(contrast, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudToggledLook, testing::Values(CensusCase{960, 640, true}), case_name);

namespace {

// A value drawn on a light box of its own over a dark panel (the editor options' values): its
// contrast is that against its box. Pale ink read well against the panel the box covers.
class HudTextOnItsOwnBox : public HudLayoutCensus {};

}  // namespace

TEST_P(HudTextOnItsOwnBox, IsJudgedAgainstItsBoxNotThePanelUnderIt) {
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(GetParam().m_Pointer);
    Enter(Setting::Park);
    constexpr int LAYER = 6;
    constexpr float BOX[4] = {0.95f, 0.9f, 0.85f, 0.9f};
    struct Ink {
        const char* m_Name;
        float m_Colour[4];
        bool m_Legible;
    };
    const Ink inks[] = {{"pale gold", {1.0f, 0.9f, 0.55f, 1.0f}, false}, {"dark", {0.1f, 0.05f, 0.0f, 1.0f}, true}};
    for (const Ink& ink : inks) {
        SCOPED_TRACE(ink.m_Name);
        const std::set<GUIObject*> before = Widgets();
        g_HudTemplates->Reset();
        GUIFrameView* panel = g_HudTemplates->MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 1, 1,
                                                        "BoxPanel", 0.0f, 0.0f, 300.0f, 120.0f);
        ASSERT_NE(panel, nullptr);
        GUIText* value = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, LAYER));
        ASSERT_NE(value, nullptr);
        value->SetParent(panel);
        value->GameObject::SetColorV(BOX);
        value->SetColorV(ink.m_Colour);
        value->SetFont(hud_ui_item(HUD_ITEM_FONT));
        value->SetCharSize(0.65f, 0.65f);
        value->SetMaxHeight(true, 18.0f);
        value->SetMaxWidth(true, 120.0f);
        value->SetText("$10,000.00");
        Settle(4);
        int contrast = 0;
        for (const CensusFinding& f : Check(before, ""))
            contrast += f.m_Check == "contrast" ? 1 : 0;
        EXPECT_EQ(contrast, ink.m_Legible ? 0 : 1);
        Gui()->DestroyObject(panel);
        Settle(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudTextOnItsOwnBox, testing::Values(CensusCase{960, 640, true}), case_name);

namespace {

// A list's scroll arrows drawn over a plain backdrop: each points away from the list, towards
// the content it hides (they pointed inwards once, the way the list had already shown).
class HudScrollArrows : public HudHarness {
protected:
    HudScrollArrows() {
        m_Options.m_Gl = true;
        m_Options.m_ScreenWidth = 640;
        m_Options.m_ScreenHeight = 480;
    }
    // Arrow-coloured pixels of the arrow's box on each half across its pointing axis: the
    // mark's point is on the side with fewer.
    struct Halves {
        int m_Out = 0, m_In = 0;
    };
    Halves Count(const std::vector<uint8_t>& frame, GUIObject* arrow, bool vertical, bool outIsHigh) {
        MthVector2 min{0, 0}, max{0, 0};
        arrow->GetClipBounds(&min, &max);
        Halves h;
        const float mid = vertical ? (min.y + max.y) / 2.0f : (min.x + max.x) / 2.0f;
        for (int y = int(min.y); y < int(max.y); ++y)
            for (int x = int(min.x); x < int(max.x); ++x) {
                const uint8_t* p = FramePixel(frame, x, y);
                if (p == nullptr || std::abs(p[0] - 51) > 16 || std::abs(p[1] - 38) > 16 || std::abs(p[2] - 26) > 16)
                    continue;
                const bool high = (vertical ? float(y) : float(x)) >= mid;
                (high == outIsHigh ? h.m_Out : h.m_In) += 1;
            }
        return h;
    }
};

}  // namespace

TEST_F(HudScrollArrows, EachPointsAwayFromItsList) {
    Hud()->GetResourceManager()->LoadResources();
    static constexpr float INK[4] = {0.2f, 0.15f, 0.1f, 1.0f};
    struct Case {
        const char* m_What;
        bool m_Vertical;
        bool m_Beside;  // the arrows beside the list (the scenario picker's and the options'), not in it
    };
    const Case cases[] = {{"a list's own, up and down", true, false},
                          {"a list's own, left and right", false, false},
                          {"beside a list, up and down", true, true},
                          {"beside a list, left and right", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        GUIView* backdrop = GUIView::FromObject(Gui()->SpawnObject(GUITYPE_VIEW, 0));
        ASSERT_NE(backdrop, nullptr);
        backdrop->SetSizeScaled(false, false, 640.0f, 480.0f);
        backdrop->SetPositionXYScaled(320.0f, 240.0f, false, false);
        backdrop->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
        GUIMultiView* list = GUIMultiView::FromObject(Gui()->SpawnObject(GUITYPE_MULTI_VIEW, 0));
        ASSERT_NE(list, nullptr);
        list->SetParent(backdrop);
        list->SetHorzAnchor(GUI_ANCHOR_CENTER);
        list->SetVertAnchor(GUI_ANCHOR_CENTER);
        list->SetSize(200.0f, 150.0f);
        list->SetPositionXY(0.0f, 0.0f);
        list->SetOrderType(GUIMultiView::ORDER_TOP);
        list->SetContentSizeScaled(true, true, c.m_Vertical ? 200.0f : 800.0f, c.m_Vertical ? 600.0f : 150.0f);
        // Scrolled to the middle, so both ends hide content.
        GUIContentView* content = list->GetContentView();
        ASSERT_NE(content, nullptr);
        Frames(1);
        float limits[4];
        content->GetLimits(limits);
        content->SetPositionXYScaled((limits[0] + limits[2]) / 2.0f, (limits[1] + limits[3]) / 2.0f, false, false);
        ListArrows beside;
        if (c.m_Beside)
            beside.Make(0, backdrop, !c.m_Vertical, 24.0f, c.m_Vertical ? 200.0f : 150.0f, 0.0f, 0.0f,
                        ((c.m_Vertical ? 150.0f : 200.0f) + 24.0f) / 2.0f, hud_ui_item(HUD_ITEM_UI), 84, INK, nullptr);
        else if (c.m_Vertical)
            list->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), 84, INK, 24.0f, 0.0f, -1.0f);
        else
            list->AddHorizontalScrollArrows(hud_ui_item(HUD_ITEM_UI), 84, INK, 24.0f, 0.0f, -1.0f);
        for (int i = 0; i < 30; ++i) {
            beside.Update(list, FRAME);
            Frames(1);
        }
        const std::vector<uint8_t> frame =
            ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/HudScrollArrows_" + (c.m_Beside ? "beside_" : "own_") +
                      (c.m_Vertical ? "vertical" : "horizontal") + ".png");
        // First the left or top arrow (its outside is low x, high y), then the other.
        GUIObject* first = c.m_Beside ? beside.Get(0) : (c.m_Vertical ? list->GetArrowTop() : list->GetArrowLeft());
        GUIObject* second =
            c.m_Beside ? beside.Get(1) : (c.m_Vertical ? list->GetArrowBottom() : list->GetArrowRight());
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const Halves a = Count(frame, first, c.m_Vertical, c.m_Vertical);
        const Halves b = Count(frame, second, c.m_Vertical, !c.m_Vertical);
        EXPECT_GT(a.m_In + a.m_Out, 20) << "the first arrow shows";
        EXPECT_GT(b.m_In + b.m_Out, 20) << "the second arrow shows";
        EXPECT_LT(a.m_Out, a.m_In) << "the first arrow points away from the list";
        EXPECT_LT(b.m_Out, b.m_In) << "the second arrow points away from the list";
        beside.Destroy();
        Gui()->DestroyObject(backdrop);
        Frames(2);
    }
}

namespace {

// The last row of a long list brought whole into view with the wheel, with the list's arrows
// (where they take presses) and with a mouse drag, each from the list's start, and then chosen
// by a click: the scenario picker's longest column and its more-scenarios list, the options and
// the saved parks. A list cut shorter for its arrows once kept its old scroll range, so its last
// rows could not be reached.
class HudScrollReach : public HudWheel {
protected:
    enum Way { WHEEL, ARROWS, DRAG };
    static const char* WayName(Way way) {
        return way == WHEEL ? "the wheel" : (way == ARROWS ? "the arrows" : "a drag");
    }
    static CensusBox Box(GUIObject* w) {
        MthVector2 min{0, 0}, max{0, 0};
        w->GetClipBounds(&min, &max);
        return CensusBox{min.x, min.y, max.x, max.y};
    }
    static bool Whole(GUIMultiView* list, GUIObject* row) { return Box(list).Holds(Box(row), 1.0f); }
    // From the list's start (its top or left end), scrolled the way asked until the row shows
    // whole; false when it never does.
    bool Reach(GUIMultiView* list, GUIObject* row, Way way, const std::string& arrows) {
        GUIContentView* content = list->GetContentView();
        content->JumpBy(MthVector2{1.0f, -1.0f}, 1e6f);
        Frames(30);
        Gui()->RefreshAllLayouts(true);
        float limits[4] = {};
        content->GetLimits(limits);
        const bool vertical = limits[3] - limits[1] > 0.5f;
        // A notch moves about three rows: the whole run takes no more than a notch per two rows
        // of it, and one more (a step of a few units took dozens).
        const float rowExtent = (vertical ? Box(row).Height() : Box(row).Width()) / Engine()->GetUIScale();
        const float run = vertical ? limits[3] - limits[1] : limits[2] - limits[0];
        m_Notches = 0;
        m_NotchBound = rowExtent > 0.0f ? int(std::ceil(run / (2.0f * rowExtent))) + 1 : 1;
        for (int i = 0; i < 120 && !Whole(list, row); ++i) {
            const CensusBox l = Box(list), r = Box(row);
            const MthVector2 centre = Centre(list);
            if (way == WHEEL) {
                MoveMouse(centre.x, centre.y);
                Wheel(0.0f, -1.0f);
                ++m_Notches;
            } else if (way == ARROWS) {
                // The arrow at the end the row lies beyond, once it shows.
                const char* side = r.m_X1 > l.m_X1 + 1.0f   ? "Right"
                                   : r.m_X0 < l.m_X0 - 1.0f ? "Left"
                                   : r.m_Y0 < l.m_Y0 - 1.0f ? "Down"
                                                            : "Up";
                GUIObject* arrow = Widget((arrows + side).c_str());
                if (arrow == nullptr)
                    return false;
                ClickAt(Centre(arrow));
            } else {
                // Towards the row, by a part of the list or what the row lacks, whichever is less
                // (held still at the end, so that it neither coasts nor pulls the list past its end).
                const float sign = (vertical ? r.m_Y0 < l.m_Y0 : r.m_X1 > l.m_X1) ? 1.0f : -1.0f;
                const float lacks = vertical ? (sign > 0.0f ? l.m_Y0 - r.m_Y0 : r.m_Y1 - l.m_Y1)
                                             : (sign > 0.0f ? r.m_X1 - l.m_X1 : l.m_X0 - r.m_X0);
                const float reach = std::min((vertical ? l.Height() : l.Width()) / 4.0f, lacks + 2.0f);
                MouseDrag(centre, vertical ? MthVector2{0.0f, sign * reach} : MthVector2{-sign * reach, 0.0f}, 30);
            }
            Frames(way == DRAG ? 45 : 2);
            Gui()->RefreshAllLayouts(true);
        }
        Frames(30);
        Gui()->RefreshAllLayouts(true);
        return Whole(list, row);
    }
    // The front end again, with every scenario unlocked so that each row can be chosen.
    void FrontEnd() {
        Enter(Setting::FrontEnd);
        for (int g = 0; g < LoLoadScenarioProgression::GROUPS; ++g)
            for (ScenarioListEntry* e = scenario_list_group_head(g); e != nullptr; e = e->m_Next)
                e->m_Unlocked = true;
    }

    // The list is what its frame shows: a band of the frame the rows never reach (a gutter for
    // arrows inside the frame) takes no drag or wheel, and a row half in it no press.
    void Fills(const std::string& name, GUIMultiView* list, GUIObject* frame) {
        const float inset = 6.0f * Engine()->GetUIScale();
        const bool fills = Box(list).Holds(Box(frame), inset);
        m_Table += "  " + name + ": the list " + Box(list).Text() + (fills ? " fills" : " DOES NOT FILL") +
                   " its frame " + Box(frame).Text() + "\n";
        m_Failures += fills ? 0 : 1;
    }

    std::string m_Table;
    int m_Failures = 0;
    int m_Notches = 0, m_NotchBound = 0;  // the last Reach's, by the wheel
    void Row(const std::string& list, Way way, bool reached, bool chosen) {
        const bool quick = way != WHEEL || m_Notches <= m_NotchBound;
        m_Table += "  " + list + " by " + WayName(way) + ": " + (reached ? "reached" : "NOT REACHED") + ", " +
                   (chosen ? "chosen" : "NOT CHOSEN") +
                   (way == WHEEL ? std::string(", ") + std::to_string(m_Notches) + " notches" +
                                       (quick ? "" : " (MORE THAN " + std::to_string(m_NotchBound) + ")")
                                 : std::string()) +
                   "\n";
        m_Failures += (reached ? 0 : 1) + (chosen ? 0 : 1) + (quick ? 0 : 1);
    }
};

}  // namespace

TEST_P(HudScrollReach, TheLastRowOfEachLongListIsReachedAndChosen) {
    ASSERT_NO_FATAL_FAILURE(BuildPark());
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(true);

    // The picker: the last button of its longest column, then the last row of more scenarios.
    for (int mode = 0; mode < 2; ++mode) {
        FrontEnd();
        auto* picker = static_cast<LoLoadScenarioProgression*>(
            Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_SCENARIO_PROGRESSION, 0, false));
        ASSERT_NE(picker, nullptr);
        Frames(18);
        if (mode == 1) {
            ASSERT_TRUE(Tap("ScenarioPickerOther"));
            Frames(18);
        }
        std::map<int, std::vector<std::string>> columns;
        for (int k = 0; k < picker->GetButtonCount(); ++k)
            for (int g = 0; g < LoLoadScenarioProgression::GROUPS; ++g) {
                const std::string id = "ScenarioView" + std::to_string(k) + "_" + std::to_string(g);
                if (Widget(id.c_str()) != nullptr)
                    columns[mode == 0 ? g : 0].push_back(id);
            }
        std::string last;
        size_t longest = 0;
        for (const auto& [group, ids] : columns)
            if (ids.size() > longest) {
                longest = ids.size();
                last = ids.back();
            }
        ASSERT_FALSE(last.empty());
        GUIMultiView* list = GUIMultiView::FromObject(picker->GetWidget(LoLoadScenarioProgression::LIST));
        auto* button = static_cast<GUIButtonFrame*>(Widget(last.c_str()));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(button, nullptr);
        const std::string label = button->GetLabel() != nullptr ? button->GetLabel()->GetText() : "";
        Fills(mode == 0 ? "picker" : "picker, more scenarios", list,
              picker->GetWidget(LoLoadScenarioProgression::LIST_FRAME));
        for (Way way : {WHEEL, ARROWS, DRAG}) {
            picker->SelectDefault();
            const bool reached = Reach(list, button, way, "ScenarioPickerArrow");
            if (reached)
                ClickAt(Centre(button));
            Frames(4);
            GUIText* name = GUIText::FromObject(picker->GetWidget(LoLoadScenarioProgression::NAME_TEXT));
            Row(std::string("picker, ") + (mode == 0 ? "longest column's " : "more scenarios' ") + label, way, reached,
                reached && name != nullptr && name->GetText() == label);
        }
    }

    // The options: the control of the lowest row, an on-off button, turns over.
    FrontEnd();
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_OPTIONS, false), nullptr);
    Frames(18);
    // The list stands beside its arrows in the panel.
    GUIObject* arrow = Widget("OptionsArrowDown");
    ASSERT_NE(arrow, nullptr) << "the options' arrows";
    GUIMultiView* optionsList = nullptr;
    for (GUIObject* c = arrow->GetParent()->GetFirstChild(); c != nullptr; c = c->GetNextSibling())
        if (c->GetTypeId() == GUITYPE_MULTI_VIEW)
            optionsList = static_cast<GUIMultiView*>(c);
    ASSERT_NE(optionsList, nullptr);
    Fills("options", optionsList, optionsList->GetParent());
    GUIObject* lowest = nullptr;
    for (GUIObject* r = optionsList->GetContentView()->GetFirstChild(); r != nullptr; r = r->GetNextSibling())
        if (lowest == nullptr || Box(r).m_Y0 < Box(lowest).m_Y0)
            lowest = r;
    ASSERT_NE(lowest, nullptr);
    GUIButton* toggle = nullptr;
    for (GUIObject* c = lowest->GetFirstChild(); c != nullptr && toggle == nullptr; c = c->GetNextSibling())
        if (c->GetTypeId() == GUITYPE_BUTTON_ICON)
            toggle = static_cast<GUIButton*>(c);
    ASSERT_NE(toggle, nullptr) << "the lowest option has an on-off button";
    ASSERT_STREQ(toggle->GetId(), "TouchScreenOnOff");
    for (Way way : {WHEEL, ARROWS, DRAG}) {
        PointerMode(true);
        Frames(2);
        const bool reached = Reach(optionsList, lowest, way, "OptionsArrow");
        if (reached)
            ClickAt(Centre(toggle));
        Frames(4);
        // The touch-screen option turns on.
        Row("options' TouchScreenOnOff", way, reached, reached && m_Session->GetTouchScreenUI());
    }
    PointerMode(true);

    // The saved parks: thirty-one, more than the list shows; the last is selected.
    FrontEnd();
    {
        std::filesystem::path saved;
        for (const auto& f : std::filesystem::recursive_directory_iterator(m_Dir.Path()))
            if (f.path().filename() == "Census park.sv6")
                saved = f.path();
        ASSERT_FALSE(saved.empty());
        for (int i = 1; i <= 30; ++i)
            std::filesystem::copy_file(saved, saved.parent_path() / ("Census park " + std::to_string(i) + ".sv6"),
                                       std::filesystem::copy_options::overwrite_existing);
        m_Session->RefreshSavedGames();
    }
    auto* load = static_cast<LoLoadGame*>(Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_GAME, 0, false));
    ASSERT_NE(load, nullptr);
    Frames(18);
    ASSERT_GE(load->GetRowCount(), 31);
    {
        const int n = load->GetRowCount() - 1;
        GUIMultiView* list = GUIMultiView::FromObject(load->GetWidget(LoLoadGame::LIST));
        GUIObject* last = Widget(("LoadGameView" + std::to_string(n)).c_str());
        ASSERT_NE(list, nullptr);
        ASSERT_NE(last, nullptr);
        for (Way way : {WHEEL, DRAG}) {
            load->ShowSave(0);
            const bool reached = Reach(list, last, way, "");
            if (reached)
                ClickAt(Centre(last));
            Frames(4);
            Row("saved parks' " + std::to_string(n), way, reached, reached && load->GetSelectedIndex() == n);
        }
    }

    std::printf("Lists' last rows at %dx%d:\n%s", GetParam().m_Width, GetParam().m_Height, m_Table.c_str());
    EXPECT_EQ(m_Failures, 0) << m_Table;
}

namespace {

// The picker over the game's own scenarios with the game's language loaded, as the game starts.
class PickerObjective : public HudScrollReach {};

std::string grouped(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return (n < 0 ? "-" : "") + out;
}

}  // namespace

// Every built-in scenario the picker lists, in either of its lists, shows its objective: its own
// text with its numbers (the guests, the year, the value), never the text of a missing string.
TEST_P(PickerObjective, EveryBuiltInScenarioShowsItsObjectiveWithItsNumbers) {
    ASSERT_NO_FATAL_FAILURE(BuildPark());
    Hud()->GetResourceManager()->LoadResources();
    std::set<std::string> shown, builtIn;
    std::string table;
    int failures = 0;
    for (int mode = 0; mode < 2; ++mode) {
        FrontEnd();
        ASSERT_TRUE(game_language_loaded()) << game_language_error();
        auto* picker = static_cast<LoLoadScenarioProgression*>(
            Layouts()->OpenLayoutWithArg(LAYOUT_LOAD_SCENARIO_PROGRESSION, 0, false));
        ASSERT_NE(picker, nullptr);
        Frames(18);
        if (mode == 1) {
            ASSERT_TRUE(Tap("ScenarioPickerOther"));
            Frames(18);
        }
        GUIText* objective = GUIText::FromObject(picker->GetWidget(LoLoadScenarioProgression::OBJECTIVE_TEXT));
        ASSERT_NE(objective, nullptr);
        for (int g = 0; g < LoLoadScenarioProgression::GROUPS; ++g)
            for (int i = 0; i < 64; ++i) {
                picker->ShowScenario(g, i);
                if (picker->GetSelectedIndex() < 0)
                    break;
                const std::string file = picker->GetSelectedFile();
                if (picker->GetSelectedLocation() != FILER_PATH_RESOURCES ||
                    builtin_scenario_find(file.c_str()) == nullptr)
                    continue;
                shown.insert(file);
                ASSERT_TRUE(scenario_file_read_info(file.c_str(), FILER_PATH_RESOURCES)) << file;
                const ParkFileInfo info = park_file_info();
                const std::string text = objective->GetText();
                std::vector<std::string> numbers;
                if (info.m_ObjectiveType == 1 || info.m_ObjectiveType == 6)
                    numbers.push_back(grouped(info.m_ObjectiveGuests));
                if (info.m_ObjectiveType == 1 || info.m_ObjectiveType == 2)
                    numbers.push_back(std::to_string(info.m_ObjectiveYears));
                if (info.m_ObjectiveType == 2 || info.m_ObjectiveType == 10)
                    numbers.push_back(grouped(info.m_ObjectiveMoney / 10));
                bool whole = text.size() > 12 && text.find("Null String Pointer") == std::string::npos;
                // UTF-8 the HUD's fonts show (the game's own bytes, a currency sign, are not).
                {
                    LogCapture log;
                    for (size_t at = 0; at < text.size();) {
                        int length = 1;
                        GUIText::LookupGlyph(text.c_str() + at, &length);
                        at += size_t(length);
                    }
                    whole = whole && !log.Contains("GUIText MISSING CHAR");
                }
                for (const std::string& n : numbers)
                    whole = whole && text.find(n) != std::string::npos;
                if (!whole || table.size() < 4000)
                    table += (whole ? "  " : "  WRONG ") + file + " (type " + std::to_string(info.m_ObjectiveType) +
                             "): " + text + "\n";
                failures += whole ? 0 : 1;
            }
        CloseAll();
    }
    for (int n = 0; n < scenario_list_count(); ++n)
        if (const ScenarioListEntry* e = scenario_list_entry(n))
            if (e->m_Folder == FILER_PATH_RESOURCES && builtin_scenario_find(e->m_FileName) != nullptr)
                builtIn.insert(e->m_FileName);
    std::printf("Objectives of %zu built-in scenarios:\n%s", shown.size(), table.c_str());
    EXPECT_GE(shown.size(), 40u);
    EXPECT_EQ(shown, builtIn) << "every built-in scenario is shown in one of the lists";
    EXPECT_EQ(failures, 0) << table;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PickerObjective, testing::Values(CensusCase{1024, 768, true}), case_name);

INSTANTIATE_TEST_SUITE_P(Sizes, HudScrollReach,
                         testing::Values(CensusCase{960, 640, true}, CensusCase{1024, 768, true},
                                         CensusCase{1280, 720, true}, CensusCase{1920, 1080, true}),
                         case_name);

namespace {

// Screens mended to fit a small desktop window and a narrow portrait one: every check passes
// with nothing known.
class HudSmallWindow : public HudLayoutCensus {
protected:
    // The least side of a control a finger still hits, in screen units: a scenario's row (the
    // touch form's buttons and switches are 20 on a side, the mouse's as small as 16).
    static constexpr float TOUCH_LEAST_UNITS = 18.0f;
    // The census's checks over a screen and, by touch, that a finger can hit each control it
    // adds: none is narrower or lower than that least.
    std::vector<CensusFinding> Check(const std::set<GUIObject*>& before, const std::string& shot) override {
        std::vector<CensusFinding> found = HudLayoutCensus::Check(before, shot);
        if (GetParam().m_Pointer)
            return found;
        const float least = TOUCH_LEAST_UNITS * Engine()->GetUIScale() - 0.5f;
        for (const CensusWidget& w : census_widgets(Gui()))
            if (w.m_Drawn && w.m_Interactive && before.count(w.m_Widget) == 0 &&
                (w.m_Box.Width() < least || w.m_Box.Height() < least))
                found.push_back(
                    CensusFinding{"touch", w.m_Subject, w.m_Name + " " + w.m_Box.Text() + " too small to hit"});
        return found;
    }
    // The shots' path for a test: its name, the size, touch and a screen scale other than one.
    std::string Shots(const char* test) const {
        return std::string(PW_TEST_BINARY_DIR) + "/" + test + "_" + std::to_string(GetParam().m_Width) + "x" +
               std::to_string(GetParam().m_Height) + (GetParam().m_Pointer ? "" : "_touch") +
               (GetParam().m_Scale != 1 ? "_scale" + std::to_string(GetParam().m_Scale) : "");
    }
    // Opens each of a setting's screens in turn, settled, and hands each one opened to `seen`
    // with its number and name and the widgets there before it; the names of those opened go
    // to `opened`, of those its forms alone don't open to `left`. Returns how many opened.
    template <typename Seen>
    int EachScreen(Setting setting, std::string* opened, std::string* left, Seen seen) {
        int count = 0;
        for (int type : ScreensOf(setting)) {
            const HudLayoutEntry* entry = HudLayoutRegistry::Find(type);
            const std::string name = std::to_string(type) + " " + (entry->m_Name != nullptr ? entry->m_Name : "?");
            OpenFrom(type);
            const std::set<GUIObject*> before = Widgets();
            HudLayout* layout = Open(type, entry->m_Forms);
            Settle(18);
            if (layout != nullptr && FindLayout(type) != nullptr) {
                ++count;
                *opened += " " + name;
                seen(type, name, before);
            } else if (left != nullptr) {
                *left += " " + name;
            }
            CloseScreen();
        }
        return count;
    }
};

}  // namespace

TEST_P(HudSmallWindow, TheseScreensFitWithNoFindings) {
    ASSERT_NO_FATAL_FAILURE(BuildPark());
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(GetParam().m_Pointer);
    const std::string shots = Shots("HudSmallWindow");
    std::string table;
    for (int type : {int(LAYOUT_EDITOR_LOAD_LANDSCAPE), int(LAYOUT_EDITOR_LOAD), int(LAYOUT_EDITOR_INVENTION)}) {
        Enter(setting_of(type));
        const HudLayoutEntry* entry = HudLayoutRegistry::Find(type);
        ASSERT_NE(entry, nullptr) << type;
        const std::set<GUIObject*> before = Widgets();
        ASSERT_NE(Open(type, entry->m_Forms), nullptr) << type;
        Settle(18);
        for (const CensusFinding& f : Check(before, shots + "_" + std::to_string(type) + ".png"))
            table += "  " + std::to_string(type) + " " + f.m_Check + ": " + f.m_What + "\n";
        CloseScreen();
    }
    EXPECT_EQ(table, "") << table;
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudSmallWindow,
                         testing::Values(CensusCase{800, 600, true}, CensusCase{720, 1280, true}), case_name);

namespace {

// Every screen opened in a played park, and the park's own bars, mended to fit a small desktop
// window, a narrow portrait one and two large ones at two pixels to a point, and by touch a phone
// held either way and a tablet: every check passes with nothing known, on each of a screen's
// tabs as a player clicks them.
class HudSmallParkWindow : public HudSmallWindow {
protected:
    // Controls by touch too small to hit, not mended yet, as "<type> [<tab>] touch <subject>".
    // The list only shrinks.
    const std::vector<std::string> KNOWN_BY_TOUCH = {};
};

}  // namespace

TEST_P(HudSmallParkWindow, EveryParkScreenFitsWithNoFindings) {
    ASSERT_NO_FATAL_FAILURE(BuildPark());
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(GetParam().m_Pointer);
    const std::string shots = Shots("HudSmallParkWindow");
    std::string table;
    auto report = [&](const std::string& where, const std::vector<CensusFinding>& found) {
        for (const CensusFinding& f : found)
            table += "  " + where + " " + f.m_Check + " " + f.m_Subject + ": " + f.m_What + "\n";
    };
    std::string opened, left, known, openers;
    // Drops the findings known for a screen or its tab page, "<type> [<tab>]".
    auto drop_known = [&](const std::string& page, std::vector<CensusFinding> found) {
        for (auto f = found.begin(); f != found.end();) {
            const std::string signature = page + " " + f->m_Check + " " + f->m_Subject;
            if (f->m_Check == "touch" &&
                std::find(KNOWN_BY_TOUCH.begin(), KNOWN_BY_TOUCH.end(), signature) != KNOWN_BY_TOUCH.end()) {
                known += "  " + signature + ": " + f->m_What + "\n";
                f = found.erase(f);
            } else {
                ++f;
            }
        }
        return found;
    };
    Enter(Setting::Park);
    report("park", Check({}, shots + "_park.png"));
    const int count = EachScreen(
        Setting::Park, &opened, &left, [&](int type, const std::string& name, const std::set<GUIObject*>& before) {
            const std::string shot = shots + "_" + std::to_string(type);
            report(name, drop_known(std::to_string(type), Check(before, shot + ".png")));
            std::set<std::string> done;
            report(name, CheckDropDowns(type, before, shot, &openers, &done));
            std::vector<std::string> tabs;
            for (const CensusWidget& w : census_widgets(Gui()))
                if (before.count(w.m_Widget) == 0 && w.m_Drawn && w.m_Interactive && IsTab(w.m_Name))
                    tabs.push_back(w.m_Name);
            for (const std::string& tab : tabs) {
                if (!Click(tab.c_str()))
                    continue;
                // Away from the tab, so no tip opens over the page.
                MoveMouse(1.0f, 1.0f);
                Settle(18);
                const std::string page = shot + "_" + tab;
                report(name + " " + tab, drop_known(std::to_string(type) + " " + tab, Check(before, page + ".png")));
                report(name + " " + tab, CheckDropDowns(type, before, page, &openers, &done));
            }
        });
    std::printf("Opened in the park:%s\nDrop-down lists opened from:%s\nKnown:\n%s", opened.c_str(), openers.c_str(),
                known.c_str());
    EXPECT_GT(count, 30);
    EXPECT_EQ(left, "") << "park screens not opened";
    EXPECT_EQ(table, "") << table;
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudSmallParkWindow,
                         testing::Values(CensusCase{800, 600, true}, CensusCase{720, 1280, true},
                                         CensusCase{2560, 1440, true, nullptr, 2},
                                         CensusCase{2048, 1536, true, nullptr, 2}),
                         case_name);
// By touch, on a phone held either way, a tablet at two pixels to a point and the small
// windows.
INSTANTIATE_TEST_SUITE_P(Touch, HudSmallParkWindow,
                         testing::Values(CensusCase{1334, 750, false}, CensusCase{750, 1334, false},
                                         CensusCase{2048, 1536, false, nullptr, 2}, CensusCase{800, 600, false},
                                         CensusCase{720, 1280, false}),
                         case_name);

namespace {

// Every screen of the front end and of the scenario editor and track designer, and their own
// bars, mended to fit a small desktop window, a narrow portrait one and two large ones at two
// pixels to a point, and by touch a phone held either way and a tablet: every check passes
// with nothing known.
class HudSmallFrontWindow : public HudSmallWindow {};

}  // namespace

TEST_P(HudSmallFrontWindow, EveryFrontEndAndEditorScreenFitsWithNoFindings) {
    ASSERT_NO_FATAL_FAILURE(BuildPark());
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(GetParam().m_Pointer);
    const std::string shots = Shots("HudSmallFrontWindow");
    std::string table, opened, openers;
    // A screen's panels stay on the screen (a backdrop runs past its edges, a bar's rim by a
    // unit): the rows of its lists are not judged off it, as they scroll, so a list's panel off
    // the edge went unseen.
    const CensusBox screen{0.0f, 0.0f, float(GetParam().m_Width), float(GetParam().m_Height)};
    const float rim = Engine()->GetUIScale() + 1.0f;
    auto report = [&](const std::string& where, std::vector<CensusFinding> found, const std::set<GUIObject*>& before) {
        for (const CensusWidget& w : census_widgets(Gui()))
            if (w.m_Drawn && before.count(w.m_Widget) == 0 && w.m_Widget->GetTypeId() == GUITYPE_FRAME_VIEW &&
                w.m_Name.find("Backdrop") == std::string::npos && !screen.Holds(w.m_Box, rim))
                found.push_back(CensusFinding{"offscreen", w.m_Subject, "panel " + w.m_Name + " " + w.m_Box.Text()});
        for (const CensusFinding& f : found)
            table += "  " + where + " " + f.m_Check + " " + f.m_Subject + ": " + f.m_What + "\n";
    };
    int count = 0;
    for (Setting setting : {Setting::FrontEnd, Setting::Editor}) {
        Enter(setting);
        report(setting_name(setting), Check({}, shots + "_" + setting_name(setting) + ".png"), {});
        count += EachScreen(
            setting, &opened, nullptr, [&](int type, const std::string& name, const std::set<GUIObject*>& before) {
                const std::string shot = shots + "_" + std::to_string(type);
                report(name, Check(before, shot + ".png"), before);
                std::set<std::string> done;
                auto lists = [&](const std::string& where, const std::string& page) {
                    for (const CensusFinding& f : CheckDropDowns(type, before, page, &openers, &done))
                        table += "  " + where + " " + f.m_Check + " " + f.m_Subject + ": " + f.m_What + "\n";
                };
                lists(name, shot);
                // Each other page its tabs show (the editor's options), as a player
                // clicks them.
                for (const std::string& tab : TabsOf(before)) {
                    if (Widget(tab.c_str()) == nullptr || !Click(tab.c_str()))
                        continue;
                    MoveMouse(1.0f, 1.0f);
                    Settle(18);
                    const std::string page = shot + "_" + tab;
                    report(name + " " + tab, Check(before, page + ".png"), before);
                    lists(name + " " + tab, page);
                }
            });
    }
    std::printf("Opened in the front end and the editor:%s\nDrop-down lists opened from:%s\n", opened.c_str(),
                openers.c_str());
    EXPECT_GT(count, 15);
    EXPECT_EQ(table, "") << table;
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudSmallFrontWindow,
                         testing::Values(CensusCase{800, 600, true}, CensusCase{720, 1280, true},
                                         CensusCase{2560, 1440, true, nullptr, 2},
                                         CensusCase{2048, 1536, true, nullptr, 2}),
                         case_name);
// By touch, on a phone held either way, a tablet at two pixels to a point and the small
// windows.
INSTANTIATE_TEST_SUITE_P(Touch, HudSmallFrontWindow,
                         testing::Values(CensusCase{1334, 750, false}, CensusCase{750, 1334, false},
                                         CensusCase{2048, 1536, false, nullptr, 2}, CensusCase{800, 600, false},
                                         CensusCase{720, 1280, false}),
                         case_name);

namespace {

// The park's corner controls (the two rotations and the zoom) drawn normal, pressed and disabled
// over the built art. Pressed, the icon's ink must still stand out from the darker button (the
// zoom's dark marks once sank into it); disabled, the icon fades, so that the control reads as
// out of use, and yet shows.
class HudCornerLook : public HudLayoutCensus {
protected:
    // The box inside the button's rim, in the frame's pixels.
    static CensusBox Inner(GUIObject* button) {
        MthVector2 min{0, 0}, max{0, 0};
        button->GetClipBounds(&min, &max);
        const float dx = (max.x - min.x) * 0.12f, dy = (max.y - min.y) * 0.12f;
        return CensusBox{min.x + dx, min.y + dy, max.x - dx, max.y - dy};
    }
    // The button's body: the colour most of the box shows.
    static std::array<uint8_t, 4> Body(const CensusFrame& f, const CensusBox& box) {
        std::map<uint32_t, int> counts;
        for (int y = int(box.m_Y0); y < int(box.m_Y1); ++y)
            for (int x = int(box.m_X0); x < int(box.m_X1); ++x)
                if (const uint8_t* p = f.At(x, y))
                    ++counts[uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]];
        uint32_t best = 0;
        int most = -1;
        for (const auto& [colour, n] : counts)
            if (n > most) {
                most = n;
                best = colour;
            }
        return {uint8_t(best >> 16), uint8_t(best >> 8), uint8_t(best), 255};
    }
    CensusFrame Drawn(const std::string& png) {
        Gui()->RefreshAllLayouts(true);
        Gl()->Fill(0, 0, 0, 1);
        Engine()->Draw();
        SavePng(png);
        return Frame();
    }
};

}  // namespace

TEST_P(HudCornerLook, PressedIconsStandOutAndDisabledOnesFade) {
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(false);  // no tip opens over a held button
    Enter(Setting::Park);
    const std::string shots = std::string(PW_TEST_BINARY_DIR) + "/HudCornerLook_";
    for (const char* id : {"Main01RotateRight", "Main01RotateLeft", "Main01MagnifyingGLass"}) {
        SCOPED_TRACE(id);
        auto* button = static_cast<GUIButton*>(Widget(id));
        ASSERT_NE(button, nullptr);
        const CensusBox box = Inner(button);
        const CensusFrame normal = Drawn(shots + id + "_normal.png");
        const std::array<uint8_t, 4> body = Body(normal, box);
        // The icon's ink: where it stands out from the body at rest.
        std::vector<std::pair<int, int>> ink;
        for (int y = int(box.m_Y0); y < int(box.m_Y1); ++y)
            for (int x = int(box.m_X0); x < int(box.m_X1); ++x)
                if (const uint8_t* p = normal.At(x, y); p != nullptr && census_contrast(p, body.data()) >= 4.5)
                    ink.emplace_back(x, y);
        ASSERT_GT(ink.size(), size_t(box.Width() * box.Height() / 20.0f)) << "the icon shows at rest";
        // The share of that ink at least `ratio` from the body of another look.
        const auto standing = [&](const CensusFrame& f, double ratio) {
            const std::array<uint8_t, 4> b = Body(f, box);
            int n = 0;
            for (const auto& [x, y] : ink)
                if (const uint8_t* p = f.At(x, y); p != nullptr && census_contrast(p, b.data()) >= ratio)
                    ++n;
            return double(n) / double(ink.size());
        };
        const MthVector2 at = Centre(button);
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        ASSERT_EQ(button->GetCurrentState(), GUI_BUTTON_STATE_DOWN);
        const CensusFrame pressed = Drawn(shots + id + "_pressed.png");
        EXPECT_NE(Body(pressed, box), body) << "pressed, the button looks other than at rest";
        EXPECT_GE(standing(pressed, 4.5), 0.7) << "pressed, the icon stands out";
        // Off the button before the release: nothing turns or zooms.
        const MthVector2 away{1.0f, 1.0f};
        Engine()->TouchMovePosition(slot, &away);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(2);
        button->SetEnabled(false);
        Frames(1);
        const CensusFrame disabled = Drawn(shots + id + "_disabled.png");
        EXPECT_LE(standing(disabled, 4.5), 0.2) << "disabled, the icon fades";
        EXPECT_GE(standing(disabled, 1.5), 0.6) << "disabled, the icon still shows";
        button->SetEnabled(true);
        Frames(1);
    }
}

// The corner controls' art is not magnified: each state's icon and backing have at least the
// pixels of the box they fill, at two pixels to a point as at one (the plain art, stretched to
// twice its pixels, drew the turns, the zoom and the map soft), in the park and on the editor's
// bars.
TEST_P(HudCornerLook, TheCornerArtIsNotMagnified) {
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(false);
    const auto pixels = [](GUIObject* view) {
        MthVector2 min{0, 0}, max{0, 0};
        view->GetClipBounds(&min, &max);
        return MthVector2{max.x - min.x, max.y - min.y};
    };
    // A region shows its pixels at least one to one (a part of a pixel given for rounding).
    const auto sharp = [](const DataTexture* texture, int region, const MthVector2& box) {
        return texture != nullptr && region >= 0 && float(texture->GetRegSourceWidth(region)) >= box.x - 1.0f &&
               float(texture->GetRegSourceHeight(region)) >= box.y - 1.0f;
    };
    // The park's bars, then the editor's landscape and track designer bars (with no zoom).
    for (const int bar : {int(LAYOUT_MAIN01), int(LAYOUT_EDITOR_LANDSCAPE), int(LAYOUT_EDITOR_TRACK_DESIGNER)}) {
        SCOPED_TRACE(bar);
        const bool park = bar == LAYOUT_MAIN01;
        Enter(park ? Setting::Park : Setting::Editor);
        if (!park) {
            ASSERT_NE(Layouts()->OpenLayout(bar, false), nullptr);
            Settle(18);
        }
        // The track designer's map button has no name to find it by.
        std::vector<const char*> ids = {"Main01RotateRight", "Main01RotateLeft"};
        if (park)
            ids.push_back("Main01MagnifyingGLass");
        if (bar != LAYOUT_EDITOR_TRACK_DESIGNER)
            ids.push_back("Main01Map");
        for (const char* id : ids) {
            SCOPED_TRACE(id);
            auto* button = dynamic_cast<GUIButtonIcon*>(Widget(id));
            ASSERT_NE(button, nullptr);
            ASSERT_NE(button->GetIcon(), nullptr);
            const MthVector2 box = pixels(button), icon = pixels(button->GetIcon());
            for (int state : {GUI_BUTTON_STATE_NORMAL, GUI_BUTTON_STATE_DOWN}) {
                const GUIButtonIcon::StateRecord* r = button->GetRecord(state);
                ASSERT_NE(r, nullptr);
                EXPECT_TRUE(sharp(r->m_BackTexture, r->m_BackRegion, box))
                    << "state " << state << " backing " << r->m_BackRegion << " in " << box.x << "x" << box.y;
                EXPECT_TRUE(sharp(r->m_Texture, r->m_Region, icon))
                    << "state " << state << " icon " << r->m_Region << " in " << icon.x << "x" << icon.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudCornerLook,
                         testing::Values(CensusCase{1024, 768, false}, CensusCase{2048, 1536, false, nullptr, 2}),
                         case_name);

// The ride window's button that shows the ride's mechanic stands alone at the page's right edge:
// its backing is rounded at all four corners alike (the left end of a joined row drew it, cut
// off flat on the right).
TEST_P(HudCornerLook, TheCallMechanicButtonIsRoundedAtEachCorner) {
    ASSERT_NO_FATAL_FAILURE(BuildPark());
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(false);
    Enter(Setting::Park);
    ASSERT_NE(OpenOnSomething(LAYOUT_INFO_RIDE), nullptr);
    Settle(18);
    ASSERT_TRUE(Click("RideInfoTab3"));
    Settle(18);
    GUIObject* call = Widget("RideInfoCallMechanic");
    ASSERT_NE(call, nullptr);
    const CensusFrame f = Drawn(std::string(PW_TEST_BINARY_DIR) + "/HudCornerLook_CallMechanic.png");
    MthVector2 min{0, 0}, max{0, 0};
    call->GetClipBounds(&min, &max);
    const std::array<uint8_t, 4> body = Body(f, Inner(call));
    // A pixel a little inside each corner: the button's own colour, or what lies around it.
    const float in = 2.0f * Engine()->GetUIScale();
    const MthVector2 corners[4] = {{min.x + in, min.y + in},
                                   {max.x - in - 1.0f, min.y + in},
                                   {min.x + in, max.y - in - 1.0f},
                                   {max.x - in - 1.0f, max.y - in - 1.0f}};
    int onButton = 0;
    for (const MthVector2& c : corners) {
        const uint8_t* p = f.At(int(c.x), int(c.y));
        ASSERT_NE(p, nullptr);
        onButton += census_contrast(p, body.data()) < 1.2 ? 1 : 0;
    }
    EXPECT_TRUE(onButton == 0 || onButton == 4) << onButton << " of the four corners on the button";
}
