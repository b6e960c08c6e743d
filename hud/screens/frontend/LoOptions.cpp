/*
 * Builds the options window as a scrolling list of rows and applies each tap to the GameSession.
 * Setup picks one of two forms: with a HudFrontend, a short list over a backdrop; otherwise, a
 * longer in-game list with view toggles and steppers. Two tables hold the getters and setters, and
 * control ids tie them to the widgets: an id is a table base plus a suffix, so a release is split
 * back into its base to find the entry. m_Rows records which rows exist. After a setter has run,
 * the controls are filled again from the session, which holds the real values.
 */
#include "hud/screens/frontend/LoOptions.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudCloudManager.h"
#include "hud/HudEventManager.h"
#include "hud/HudFrontend.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

// The constructor runs Setup, so the window returned here is already built and filled.
HUD_LAYOUT(LAYOUT_OPTIONS, HUD_OPEN_LAYOUT, lo_options_create) { return new LoOptions(); }

namespace {

// Room for one control id or text key. control_name refuses a longer one, and the row or control
// concerned is then skipped.
constexpr int ID_BYTES = 160;
// The two pictures for the disabled look of a sound toggle, chosen by the way the toggle is set.
constexpr int TOGGLE_ON_REGION = 23;
constexpr int TOGGLE_OFF_REGION = 22;
constexpr const char* CLOSE_ID = "OptionsClose";
constexpr float VALUE_BOX[4] = {0.95f, 0.9f, 0.85f, 0.9f};  // light under the dark value
constexpr float ARROW_SIZE = 24.0f;
// The band under the panel's top edge that the title stands in; the up arrow shares it, centred
// and short enough to keep clear of the front end's close button at the right.
constexpr float TITLE_ROW = 24.0f;
constexpr float ARROW_LENGTH = 200.0f;
// Under the list: the down arrow's gutter and a small margin to the panel's bottom edge.
constexpr float BOTTOM_ROW = ARROW_SIZE + 3.0f;
constexpr float DISABLED_TINT[4] = {1.0f, 0.85f, 0.25f, LoOptions::DISABLED_ALPHA};
// The front end's rows stand on the bright yellow inner panel: dark labels read there.
const float* label_ink(bool frontEnd) { return frontEnd ? SCREEN_INK_DARK : SCREEN_INK_PALE; }

// ---- The game options -----------------------------------------------------------------------------

enum class FollowUp { NONE, SOUND, SOUND_TOGGLES, LOADING_TIPS, TUTORIAL_HINTS, CLOUD, INPUT_DEVICE };

// An on/off option: the stored value its toggle shows, the value its activation inverts (the
// two differ for the sounds that also need sound effects on) and the setter.
struct OnOffOption {
    // First part of the control ids: SFX gives SFXOnOff for the toggle and SFXText for the label.
    // It has to be unique within the table, since the lookup takes the first match.
    const char* m_Base;
    const char* m_LabelKey;
    // What RefreshToggles shows.
    bool (*m_Stored)(const GameSession&);
    // What ActivateOnOff inverts to get the new value.
    bool (*m_Current)(const GameSession&);
    void (*m_Set)(GameSession&, bool);
    // What ActivateOnOff does once the setter has run.
    FollowUp m_FollowUp;
};

// Found by base, so the order here does not matter; the lists in BuildFrontEnd and BuildInGame
// decide the order on screen. A base named there has to exist here, because the result is used
// without a null test. Music, MessageSFX and ButtonSFX are the entries whose shown and inverted
// values come from different getters.
const OnOffOption ON_OFF_OPTIONS[] = {
    {"SFX", "HUD_OPTIONS_SFX_ONOFF", [](const GameSession& s) { return s.GetSoundOption(); },
     [](const GameSession& s) { return s.GetSoundOption(); }, [](GameSession& s, bool on) { s.SetSoundOn(on); },
     FollowUp::SOUND},
    {"Music", "HUD_OPTIONS_MUSIC_ONOFF", [](const GameSession& s) { return s.GetMusicOption(); },
     [](const GameSession& s) { return s.IsMusicPlaying(); }, [](GameSession& s, bool on) { s.SetMusicOn(on); },
     FollowUp::SOUND_TOGGLES},
    {"MessageSFX", "HUD_OPTIONS_MESSAGE_SFX_ONOFF", [](const GameSession& s) { return s.GetMessageSoundOption(); },
     [](const GameSession& s) { return s.IsMessageSoundOn(); },
     [](GameSession& s, bool on) { s.SetMessageSoundOn(on); }, FollowUp::SOUND_TOGGLES},
    {"ButtonSFX", "HUD_OPTIONS_BUTTON_SFX_ONOFF", [](const GameSession& s) { return s.GetButtonSoundOption(); },
     [](const GameSession& s) { return s.AreButtonSoundsOn(); },
     [](GameSession& s, bool on) { s.SetButtonSoundOn(on); }, FollowUp::SOUND_TOGGLES},
    {"Smoothing", "HUD_OPTIONS_SMOOTHING", [](const GameSession& s) { return s.GetSmoothing(); },
     [](const GameSession& s) { return s.GetSmoothing(); }, [](GameSession& s, bool on) { s.SetSmoothing(on); },
     FollowUp::NONE},
    {"RealNames", "HUD_OPTIONS_REALNAMES", [](const GameSession& s) { return s.GetRealNames(); },
     [](const GameSession& s) { return s.GetRealNames(); }, [](GameSession& s, bool on) { s.SetRealNames(on); },
     FollowUp::NONE},
    {"UppercaseBanner", "HUD_OPTIONS_UPPERCASE_BANNERS", [](const GameSession& s) { return s.GetUppercaseBanners(); },
     [](const GameSession& s) { return s.GetUppercaseBanners(); },
     [](GameSession& s, bool on) { s.SetUppercaseBanners(on); }, FollowUp::NONE},
    {"ExportPlugIns", "HUD_OPTIONS_EXPORT_PLUGIN", [](const GameSession& s) { return s.GetExportPlugIns(); },
     [](const GameSession& s) { return s.GetExportPlugIns(); }, [](GameSession& s, bool on) { s.SetExportPlugIns(on); },
     FollowUp::NONE},
    {"LoadingTips", "HUD_OPTIONS_TIPS", [](const GameSession& s) { return s.GetLoadingTips(); },
     [](const GameSession& s) { return s.GetLoadingTips(); }, [](GameSession& s, bool on) { s.SetLoadingTips(on); },
     FollowUp::LOADING_TIPS},
    {"LoadingFacts", "HUD_OPTIONS_FACTS", [](const GameSession& s) { return s.GetLoadingFacts(); },
     [](const GameSession& s) { return s.GetLoadingFacts(); }, [](GameSession& s, bool on) { s.SetLoadingFacts(on); },
     FollowUp::NONE},
    {"TutorialHints", "HUD_OPTIONS_TUTORIAL_HINTS", [](const GameSession& s) { return s.GetTutorialHints(); },
     [](const GameSession& s) { return s.GetTutorialHints(); }, [](GameSession& s, bool on) { s.SetTutorialHints(on); },
     FollowUp::TUTORIAL_HINTS},
    {"GuestIncome", "HUD_OPTIONS_GUEST_INCOME", [](const GameSession& s) { return s.GetGuestIncome(); },
     [](const GameSession& s) { return s.GetGuestIncome(); }, [](GameSession& s, bool on) { s.SetGuestIncome(on); },
     FollowUp::NONE},
    {"CloudSave", "HUD_OPTIONS_CLOUD_SYNC_IOS", [](const GameSession& s) { return s.GetCloudSave(); },
     [](const GameSession& s) { return s.GetCloudSave(); }, [](GameSession& s, bool on) { s.SetCloudSave(on); },
     FollowUp::CLOUD},
    // Touch or pointer play: a desktop without a touch screen starts with it off.
    {"TouchScreen", "HUD_OPTIONS_TOUCH_SCREEN", [](const GameSession& s) { return s.GetTouchScreenUI(); },
     [](const GameSession& s) { return s.GetTouchScreenUI(); }, [](GameSession& s, bool on) { s.SetTouchScreenUI(on); },
     FollowUp::INPUT_DEVICE},
};

// A stepper over min..max: up adds one and wraps past max to min, down the reverse (a range of
// two flips either way).
struct StepperOption {
    const char* m_Base;
    // Also the start of the value texts' keys: the stored value plus one is appended, so Currency
    // at 0 reads HUD_OPTIONS_CURRENCY_1.
    const char* m_LabelKey;
    // Both ends belong to the range: 0 to 9 gives ten values to step through.
    int m_Min;
    int m_Max;
    int (*m_Get)(const GameSession&);
    void (*m_Set)(GameSession&, int);
    // Makes ActivateStepper refresh the info windows and send out an event.
    bool m_UnitsChanged;  // money and distances are shown anew everywhere
};

// Found by base like the table above, and just as strict: BuildInGame uses the entry of each
// stepper it names without a null test. Raising a maximum also calls for a text under the next
// numbered key.
const StepperOption STEPPERS[] = {
    {"Currency", "HUD_OPTIONS_CURRENCY", 0, 9, [](const GameSession& s) { return s.GetCurrency(); },
     [](GameSession& s, int v) { s.SetCurrency(v); }, true},
    {"Distance", "HUD_OPTIONS_DISTANCE", 0, 1, [](const GameSession& s) { return s.GetMeasurementUnits(); },
     [](GameSession& s, int v) { s.SetMeasurementUnits(v); }, true},
    {"Temperature", "HUD_OPTIONS_TEMPERATURE", 0, 1, [](const GameSession& s) { return s.GetTemperatureUnits(); },
     [](GameSession& s, int v) { s.SetTemperatureUnits(v); }, false},
    {"HeightMarkers", "HUD_OPTIONS_HEIGHTMARKERS", 0, 1,
     [](const GameSession& s) { return s.GetHeightMarkers() ? 1 : 0; },
     [](GameSession& s, int v) { s.SetHeightMarkers(v); }, false},
    {"Gridlines", "HUD_OPTIONS_GRIDLINES", 0, 2, [](const GameSession& s) { return s.GetGridlines(); },
     [](GameSession& s, int v) { s.SetGridlines(v); }, false},
    {"ConstructionMarkers", "HUD_OPTIONS_CONSTRUCTIONMARKERS", 0, 1,
     [](const GameSession& s) { return s.GetConstructionMarkers(); },
     [](GameSession& s, int v) { s.SetConstructionMarkers(v); }, false},
};

// The sound toggles that only act while sound effects are on.
constexpr const char* SOUND_DEPENDENT[3] = {"Music", "MessageSFX", "ButtonSFX"};

// Exact, case-sensitive match. Null is an ordinary answer: IsControl and ActivateOnOff use it to
// tell that an id is not an on/off option.
const OnOffOption* on_off_option(const char* base) {
    for (const OnOffOption& option : ON_OFF_OPTIONS)
        if (std::strcmp(option.m_Base, base) == 0)
            return &option;
    return nullptr;
}

// Separate from the on/off lookup, so a stepper's base with an OnOff suffix finds nothing there.
const StepperOption* stepper_option(const char* base) {
    for (const StepperOption& option : STEPPERS)
        if (std::strcmp(option.m_Base, base) == 0)
            return &option;
    return nullptr;
}

// The next value of a stepper. A stored value outside the range (a hand-edited file) goes to
// the range's nearest end whichever way it is stepped, so the setter is never asked for a value
// it would refuse and the row cannot get stuck.
int stepped(const StepperOption& option, int value, bool up) {
    // With a range of 0 to 2, a stored -3 becomes 0 and a stored 7 becomes 2, for up and down
    // alike.
    if (value < option.m_Min)
        return option.m_Min;
    if (value > option.m_Max)
        return option.m_Max;
    // With a range of 0 to 2, up goes 0, 1, 2, 0 and down goes 2, 1, 0, 2.
    if (up)
        return value >= option.m_Max ? option.m_Min : value + 1;
    return value <= option.m_Min ? option.m_Max : value - 1;
}

// "<base><suffix>" into the buffer; false (nothing to match) when it does not fit.
bool control_name(char* buffer, size_t capacity, const char* format, const char* base) {
    // snprintf returns the length the full text needs, without the terminator. In a buffer of 160
    // a text of 159 characters fits; from 160 on it was cut and is refused.
    const int n = std::snprintf(buffer, capacity, format, base);
    return n > 0 && size_t(n) < capacity;
}

// The base whose "<base><suffix>" the id is, written into `base`; false otherwise.
bool base_of(const char* id, const char* suffix, char* base, size_t capacity) {
    // For MusicOnOff with the suffix OnOff, length is 10 and tail 5, so the first five characters,
    // Music, are copied.
    const size_t length = std::strlen(id), tail = std::strlen(suffix);
    // The length test comes first because the comparison starts at length minus tail, which has to
    // lie inside the id. It also refuses an id that is nothing but the suffix. The last test
    // leaves room for the terminator.
    if (length <= tail || std::strcmp(id + length - tail, suffix) != 0 || length - tail >= capacity)
        return false;
    std::memcpy(base, id, length - tail);
    base[length - tail] = '\0';
    return true;
}

// Used as a divisor, so a missing engine or a scale of zero gives 1.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    const float s = engine != nullptr ? engine->GetUIScale() : 1.0f;
    return s != 0.0f ? s : 1.0f;
}

// The whole screen, without taking off the safe areas: 1920 by 1080 pixels at scale 2 give 960 by
// 540 units.
MthVector2 screen_in_ui_units() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return MthVector2{0.0f, 0.0f};
    const float s = ui_scale();
    return MthVector2{float(engine->GetConfig().m_ScreenWidth) / s, float(engine->GetConfig().m_ScreenHeight) / s};
}

GUIText* make_label(GUIObject* parent, float x, float size, const float colour[4], int justify, float maxWidth,
                    const char* shown) {
    // A centred label hangs from the middle of its parent, any other from the left edge, and x
    // counts from there. Vertically it sits in the middle, which suits a row; the window titles
    // are moved to the top edge afterwards.
    GUIText* label = screen_text(LoOptions::LAYER, parent, justify == GUIText::JUSTIFY_CENTER ? 1 : 0, 1, x, 0.0f, size,
                                 colour, justify);
    if (label == nullptr)
        return nullptr;
    label->SetMaxWidth(true, maxWidth);
    label->SetAutoScale(true, 0.35f);
    label->SetText(shown != nullptr ? shown : "");
    return label;
}

// Any kind of button (the toggles and steppers are icon buttons), else null without a line.
GUIButton* button_of(GUIObject* object) { return dynamic_cast<GUIButton*>(object); }

}  // namespace

// ---- Building -------------------------------------------------------------------------------------

LoOptions::LoOptions() { Setup(); }

// The panel and the backdrop are freed here through ReleaseWidgets.
LoOptions::~LoOptions() { ReleaseWidgets(); }

// Builds, then fills. m_FrontEnd has to be set before the rows are made, since it chooses the ink
// of their labels, and the rows have to exist before the refreshes, which look up the controls by
// id.
void LoOptions::Setup() {
    m_FrontEnd = HudFrontend::Instance() != nullptr;
    if (m_FrontEnd)
        BuildFrontEnd();
    else
        BuildInGame();
    RefreshToggles();
    RefreshValues();
    // After RefreshToggles, because the disabled picture is chosen from the state each toggle has
    // by then.
    if (g_GameSession != nullptr)
        EnableSoundToggles(g_GameSession->GetSoundOption());
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UnhighlightAll();
}

// Makes the backdrop, the panel with its title and close button, the coloured inner frame and the
// list. A widget that fails ends the building there; later code copes, as it tests m_Panel and
// m_List.
void LoOptions::BuildFrontEnd() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    const MthVector2 screen = screen_in_ui_units();
    t.Reset();
    t.SetPanelFrame(2);

    // Covers the screen and has no parent, so it is not part of the panel's tree and has to be
    // freed separately. A release on it closes the window.
    m_Backdrop = screen_view(LAYER, nullptr, 1, 1, 0.0f, 0.0f, screen.x, screen.y, SCREEN_INK_SHADE);
    if (m_Backdrop != nullptr) {
        m_Backdrop->SetCanCollide(true);
        m_Backdrop->SetId("OptionsBackdrop");
    }

    // Centred, so 46 units stay free above and below: a screen 540 high gives a panel of 448.
    const float height = screen.y - 92.0f;
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 1, 1, "OptionsPanel", 0.0f, 0.0f,
                          PANEL_WIDTH, height);
    if (m_Panel == nullptr)
        return;
    // Makes the panel take touches itself, so that a tap on a blank part of it does not count as
    // one on the backdrop and close the window.
    m_Panel->SetCanCollide(true);
    if (GUIText* title = make_label(m_Panel, 4.0f, 0.85f, SCREEN_INK_MIST, GUIText::JUSTIFY_LEFT, PANEL_WIDTH - 40.0f,
                                    hud_text("HUD_OPTIONS_TITLE"))) {
        title->SetVertAnchor(0);
        title->SetPositionXY(4.0f, -4.0f);
        title->SetVertJustify(GUIText::JUSTIFY_TOP);
    }

    t.UseCloseButtonStyle();
    // Made here alone; in the in-game form m_CloseButton stays null and matches no sender.
    m_CloseButton = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), m_Panel, 2, 0, CLOSE_ID, -12.0f, -12.0f);

    t.SetPanelFrame(1);
    t.SetPanelColour(1.0f, 0.75f, 0.25f, 1.0f);
    // A provisional size and position: MakeList sets both again to fit the rows.
    m_Inner = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), m_Panel, 1, 1, nullptr, 0.0f, -10.0f, ROW_WIDTH,
                          height - 26.0f);
    if (m_Inner == nullptr)
        return;
    // MakeList expects the panel's height less 26 and adds the 26 back.
    MakeList(m_Inner, height - 26.0f);
    if (m_List == nullptr)
        return;

    AddHeader(0, "HUD_OPTIONS_TITLE_GAME");
    int position = 1;
    for (const char* base : {"SFX", "Music", "MessageSFX", "ButtonSFX", "LoadingTips", "LoadingFacts", "TutorialHints",
                             "CloudSave", "TouchScreen"}) {
        // Every base in this list has to be in ON_OFF_OPTIONS, since the entry is used unchecked.
        const OnOffOption* option = on_off_option(base);
        AddGameOption(position++, option->m_LabelKey, base, OptionRow::ON_OFF);
    }
    // position is by now the number of rows: the header at 0 and nine options end at 10, so the
    // content is ten rows high.
    m_List->SetContentSize(ROW_WIDTH, ROW_HEIGHT * float(position));
}

// Builds the in-game form at the right side, with neither backdrop nor close button. The list
// takes two sections: the view toggles, which go by bit number, and the game options, which go by
// base.
void LoOptions::BuildInGame() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // From under the park view's corner controls (76 units) to 30 above the bottom: the top bar
    // and those controls stay clear and usable at every window size.
    const float height = screen_in_ui_units().y - 106.0f;
    t.Reset();
    t.SetPanelFrame(1);
    // The offset of -23 splits the free space as wanted: on a screen 540 high the panel is 434,
    // its centre 247 above the bottom, so it runs from 30 to 464 and leaves 76 at the top.
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 2, 1, "OptionsPanel", -196.0f, -23.0f,
                          PANEL_WIDTH, height);
    if (m_Panel == nullptr)
        return;
    m_Panel->SetCanCollide(true);
    if (GUIText* title = make_label(m_Panel, 4.0f, 0.85f, SCREEN_INK_MIST, GUIText::JUSTIFY_LEFT, PANEL_WIDTH - 8.0f,
                                    hud_text("HUD_OPTIONS_TITLE"))) {
        title->SetVertAnchor(0);
        title->SetPositionXY(4.0f, -4.0f);
        title->SetVertJustify(GUIText::JUSTIFY_TOP);
    }
    MakeList(m_Panel, height - 26.0f);
    if (m_List == nullptr)
        return;

    struct ViewRow {
        const char* m_LabelKey;
        const char* m_Name;
    };
    // The index is the bit handed to GetViewOption and SetViewOption, so reordering these rows
    // would make each toggle drive another setting. The names are whole control ids, without a
    // suffix.
    static const ViewRow VIEW_ROWS[10] = {
        {"HUD_OPTIONS_UNDERGROUND_VIEW", "OptionsUnderground"},
        {"HUD_OPTIONS_REMOVE_BASELAND", "OptionsBaseland"},
        {"HUD_OPTIONS_REMOVE_VERTICAL_FACES", "OptionsVerticalFaces"},
        {"HUD_OPTIONS_TRANSPARENT_RIDES", "OptionsTransparentRides"},
        {"HUD_OPTIONS_TRANSPARENT_SCENERY", "OptionsTransparentScenery"},
        {"HUD_OPTIONS_INVISIBLE_SUPPORTS", "OptionsInvisibleSupports"},
        {"HUD_OPTIONS_INVISIBLE_PEOPLE", "OptionsInvisiblePeople"},
        {"HUD_OPTIONS_LAND_HEIGHT_MARKERS", "OptionsLandHeight"},
        {"HUD_OPTIONS_RIDE_TRACK_HEIGHT_MARKERS", "OptionsRideTrackHeight"},
        {"HUD_OPTIONS_PATH_HEIGHT_MARKERS", "OptionsPathHeight"},
    };
    AddHeader(0, "HUD_OPTIONS_TITLE_VIEW");
    // Bits 0 to 9 take positions 1 to 10, between the two headers at 0 and 11.
    for (int bit = 0; bit < 10; ++bit)
        AddViewToggle(1 + bit, VIEW_ROWS[bit].m_LabelKey, VIEW_ROWS[bit].m_Name, bit);
    AddHeader(11, "HUD_OPTIONS_TITLE_GAME");
    struct GameRow {
        const char* m_Base;
        // Has to agree with the table that holds the base: it decides which table is searched for
        // the label, and the result is used unchecked.
        int m_Type;
    };
    static const GameRow GAME_ROWS[] = {
        {"SFX", OptionRow::ON_OFF},
        {"Music", OptionRow::ON_OFF},
        {"MessageSFX", OptionRow::ON_OFF},
        {"ButtonSFX", OptionRow::ON_OFF},
        {"Currency", OptionRow::STEPPER},
        {"Distance", OptionRow::STEPPER},
        {"Temperature", OptionRow::STEPPER},
        {"HeightMarkers", OptionRow::STEPPER},
        {"Smoothing", OptionRow::ON_OFF},
        {"Gridlines", OptionRow::STEPPER},
        {"ConstructionMarkers", OptionRow::STEPPER},
        {"RealNames", OptionRow::ON_OFF},
        {"UppercaseBanner", OptionRow::ON_OFF},
        {"ExportPlugIns", OptionRow::ON_OFF},
        {"LoadingTips", OptionRow::ON_OFF},
        {"LoadingFacts", OptionRow::ON_OFF},
        {"TutorialHints", OptionRow::ON_OFF},
        {"GuestIncome", OptionRow::ON_OFF},
        {"CloudSave", OptionRow::ON_OFF},
        {"TouchScreen", OptionRow::ON_OFF},
    };
    int position = 12;
    for (const GameRow& row : GAME_ROWS) {
        const char* key = row.m_Type == OptionRow::STEPPER ? stepper_option(row.m_Base)->m_LabelKey
                                                           : on_off_option(row.m_Base)->m_LabelKey;
        AddGameOption(position++, key, row.m_Base, row.m_Type);
    }
    // Twenty game options from 12 on end at 32, so the content is 32 rows high. ROW_SLOTS has to
    // be at least that, as positions beyond it are dropped by AddHeader, AddViewToggle and
    // AddGameOption.
    m_List->SetContentSize(ROW_WIDTH, ROW_HEIGHT * float(position));
}

// Creates the list inside the panel or, in the front end, inside the inner frame, and fits it
// between the title's band and the lower arrow. Returns early with m_List null if the spawn fails,
// which both callers test.
void LoOptions::MakeList(GUIObject* parent, float height) {
    m_List = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, LAYER));
    if (m_List == nullptr)
        return;
    m_List->SetParent(parent);
    m_List->SetHorzAnchor(1);
    m_List->SetVertAnchor(1);
    // The arrows stand above and below the list, outside it: inside it the lower one lay over
    // the last row's controls. A frame round the list holds the rows alone, the arrows outside
    // it (a gutter inside the frame was a band where a drag did nothing). The up arrow shares
    // the title's band: a gutter of its own under the title was an empty band at the top of
    // the window, its arrow hidden until the list is scrolled. `height` is the panel's less 26.
    const float panelHeight = height + 26.0f;
    // A panel 448 high leaves 448 - 24 - 27 = 397 for the rows. The lower band is 3 units larger
    // than the upper, so the centre moves up by 1.5.
    const float shown = panelHeight - TITLE_ROW - BOTTOM_ROW, centre = (BOTTOM_ROW - TITLE_ROW) / 2.0f;
    float y = centre;
    // In the front end the inner frame takes the size and the offset, and the list sits at its
    // middle. In the game there is no inner frame and the list takes the offset itself.
    if (parent == m_Inner && m_Inner != nullptr) {
        m_Inner->SetFrameSize(ROW_WIDTH, shown);
        m_Inner->SetPositionXY(0.0f, centre);
        y = 0.0f;
    }
    m_List->SetSize(ROW_WIDTH, shown);
    m_List->SetPositionXY(0.0f, y);
    m_List->SetOrderType(GUIMultiView::ORDER_TOP);
    if (GUIContentView* content = m_List->GetContentView()) {
        content->SetColorV(SCREEN_INK_NONE);
        HelixEngine* engine = HelixEngine::GetInstance();
        // The list makes its content view itself, not through lo_box_spawn with this layer, so it
        // is moved to the window's layer here.
        if (GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr)
            gui->MoveObjectToLayer(content, LAYER);
    }
    m_List->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, 2, 4.0f, -5.0f);
    // The distance from the list's middle to an arrow's middle is half the list plus half an
    // arrow, 198.5 + 12 for a list of 397, so each arrow touches the list's edge from outside.
    m_ListArrows.Make(LAYER, parent, false, ARROW_SIZE, ARROW_LENGTH, 0.0f, y, (shown + ARROW_SIZE) / 2.0f,
                      hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, "OptionsArrow");
}

// Adds one empty strip to the list's content. Null when there is no list, which the callers take
// as a row not made.
GUIView* LoOptions::MakeRowView(int position, bool touches, const float colour[4]) {
    GUIContentView* content = m_List != nullptr ? m_List->GetContentView() : nullptr;
    if (content == nullptr)
        return nullptr;
    // Hung from the content's top edge with y pointing down: position 0 is centred half a row
    // below it, position 3 three and a half rows.
    GUIView* row = screen_view(LAYER, content, 1, 0, 0.0f, -(ROW_HEIGHT * float(position) + ROW_HEIGHT / 2.0f),
                               ROW_WIDTH, ROW_HEIGHT, colour);
    if (row == nullptr)
        return nullptr;
    row->SetCanCollide(touches);
    return row;
}

void LoOptions::AddHeader(int position, const char* labelKey) {
    if (position < 0 || position >= ROW_SLOTS)
        return;
    GUIView* row = MakeRowView(position, false, SCREEN_INK_SHADE);
    if (row == nullptr)
        return;
    // Written once the strip exists, so a slot that is not empty stands for a row that was made.
    m_Rows[position] = OptionRow{};
    m_Rows[position].m_Kind = OptionRow::HEADER;
    make_label(row, 4.0f, 0.65f, SCREEN_INK_CREAM, GUIText::JUSTIFY_LEFT, 248.0f, hud_text(labelKey));
}

// Adds a toggle for one view setting. The button's id is the name itself, and the same name is
// kept in the row entry, which is how RefreshToggles and Activate get from a button to its bit.
void LoOptions::AddViewToggle(int position, const char* labelKey, const char* name, int bit) {
    if (position < 0 || position >= ROW_SLOTS || g_HudTemplates == nullptr)
        return;
    OptionRow entry{};
    // Tested before any widget is made: a name that does not fit leaves no half-built row and an
    // empty slot.
    if (!control_name(entry.m_ControlName, sizeof entry.m_ControlName, "%s", name))
        return;
    GUIView* row = MakeRowView(position, true, SCREEN_INK_NONE);
    if (row == nullptr)
        return;
    entry.m_Kind = OptionRow::VIEW_TOGGLE;
    entry.m_ViewBit = bit;
    m_Rows[position] = entry;
    char id[ID_BYTES];
    GUIText* label =
        make_label(row, 2.0f, 0.65f, label_ink(m_FrontEnd), GUIText::JUSTIFY_LEFT, 226.0f, hud_text(labelKey));
    if (label != nullptr && control_name(id, sizeof id, "%sText", name))
        label->SetId(id);
    g_HudTemplates->Reset();
    g_HudTemplates->MakeToggleButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), row, 2, 1, name, -12.0f, 0.0f);
}

// Adds an on/off row or a stepper row. The ids are formed from the base: Currency gives
// CurrencyText, CurrencyUp, CurrencyDown and CurrencyTextVal, while SFX gives SFXText and
// SFXOnOff. IsControl, the refreshes and the Activate methods rely on these suffixes, so one
// changed here has to change there too.
void LoOptions::AddGameOption(int position, const char* labelKey, const char* base, int rowType) {
    if (position < 0 || position >= ROW_SLOTS || g_HudTemplates == nullptr)
        return;
    OptionRow entry{};
    char textId[ID_BYTES], onOffId[ID_BYTES], upId[ID_BYTES], downId[ID_BYTES], valueId[ID_BYTES];
    // All six names are formed for either type of row, and one that does not fit gives up the row
    // before a widget exists.
    if (!control_name(entry.m_ControlName, sizeof entry.m_ControlName, "%s", base) ||
        !control_name(textId, sizeof textId, "%sText", base) ||
        !control_name(onOffId, sizeof onOffId, "%sOnOff", base) || !control_name(upId, sizeof upId, "%sUp", base) ||
        !control_name(downId, sizeof downId, "%sDown", base) ||
        !control_name(valueId, sizeof valueId, "%sTextVal", base))
        return;
    const bool stepper = rowType == OptionRow::STEPPER;
    // The strip of a stepper row takes no touches, that of an on/off row does.
    GUIView* row = MakeRowView(position, !stepper, SCREEN_INK_NONE);
    if (row == nullptr)
        return;
    entry.m_Kind = OptionRow::GAME_OPTION;
    // Read by HasRowsOfType, which lets the refreshes skip a kind that this form of the window
    // does not have.
    entry.m_RowType = stepper ? OptionRow::STEPPER : OptionRow::ON_OFF;
    m_Rows[position] = entry;
    HudTemplates& t = *g_HudTemplates;
    // A stepper's label gets about half the width, as the value box and its two buttons share the
    // row.
    if (GUIText* label = make_label(row, 2.0f, 0.65f, label_ink(m_FrontEnd), GUIText::JUSTIFY_LEFT,
                                    stepper ? 122.0f : 226.0f, hud_text(labelKey)))
        label->SetId(textId);
    if (!stepper) {
        t.Reset();
        t.MakeToggleButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), row, 2, 1, onOffId, -12.0f, 0.0f);
        return;
    }
    t.Reset();
    t.UseTabButtonStyle();
    t.SetButtonSize(20.0f, 20.0f);
    t.SetButtonFrames(131, 132, 132, 132, 21, 21, 21, 21);
    t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), row, 2, 1, upId, -12.0f, 0.0f);
    if (GUIView* box = screen_view(LAYER, row, 2, 1, -73.0f, 0.0f, 102.0f, 18.0f, VALUE_BOX)) {
        box->SetCanCollide(false);
        // Empty for now: RefreshValues finds it by its id and writes the text.
        if (GUIText* value = make_label(box, 0.0f, 0.65f, SCREEN_INK_DARK, GUIText::JUSTIFY_CENTER, 102.0f, "")) {
            value->SetMaxHeight(true, 18.0f);
            value->SetId(valueId);
        }
    }
    t.Reset();
    t.UseTabButtonStyle();
    t.SetButtonSize(20.0f, 20.0f);
    t.SetButtonFrames(127, 128, 128, 128, 20, 20, 20, 20);
    t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), row, 2, 1, downId, -128.0f, 0.0f);
}

// Frees the two trees, then clears the pointers that led into the panel's, so that Update and
// OnEvent find null instead of dead widgets.
void LoOptions::ReleaseWidgets() {
    // The rows and their controls are children of the panel.
    screen_free(m_Panel);
    // Not a child of the panel, so it needs its own call. In the in-game form there is none.
    screen_free(m_Backdrop);
    m_CloseButton = nullptr;
    m_Inner = nullptr;
    m_List = nullptr;
    m_ListArrows.Forget();
}

// ---- Reading the session ----------------------------------------------------------------------------

int LoOptions::CountRows() const {
    int count = 0;
    for (const OptionRow& row : m_Rows)
        count += row.m_Kind != OptionRow::EMPTY ? 1 : 0;
    return count;
}

// Looks at game options alone: a view toggle or header has no row type of its own to compare.
bool LoOptions::HasRowsOfType(int rowType) const {
    for (const OptionRow& row : m_Rows)
        if (row.m_Kind == OptionRow::GAME_OPTION && row.m_RowType == rowType)
            return true;
    return false;
}

// Looks the control up by id under the panel on each call; no pointers to single controls are
// kept. Null is a normal result for an option that this form of the window leaves out, and also
// once the panel is gone.
GUIObject* LoOptions::FindControl(const char* name) const {
    if (m_Panel == nullptr || name == nullptr)
        return nullptr;
    return m_Panel->FindChildById(name, true);
}

// Sets the toggles from the session, overwriting whatever state a tap gave the buttons. Needs a
// session; without one they stay as they are.
void LoOptions::RefreshToggles() {
    GameSession* session = g_GameSession;
    if (session == nullptr)
        return;
    for (const OptionRow& row : m_Rows)
        if (row.m_Kind == OptionRow::VIEW_TOGGLE)
            if (GUIButton* button = button_of(FindControl(row.m_ControlName)))
                button->SetToggleState(session->GetViewOption(row.m_ViewBit));
    if (!HasRowsOfType(OptionRow::ON_OFF))
        return;
    char id[ID_BYTES];
    bool soundShown = false;
    for (const OnOffOption& option : ON_OFF_OPTIONS) {
        // The table holds more options than the front end shows; those without a button are passed
        // over.
        if (!control_name(id, sizeof id, "%sOnOff", option.m_Base))
            continue;
        GUIButton* button = button_of(FindControl(id));
        if (button == nullptr)
            continue;
        // The stored value, not the current one: with sound effects off, the Music toggle goes on
        // showing the player's own setting.
        button->SetToggleState(option.m_Stored(*session));
        soundShown = soundShown || option.m_FollowUp == FollowUp::SOUND;
    }
    // After the dependent toggles show their own state: their disabled look follows it.
    if (soundShown)
        EnableSoundToggles(session->GetSoundOption());
}

void LoOptions::RefreshValues() {
    GameSession* session = g_GameSession;
    if (session == nullptr || !HasRowsOfType(OptionRow::STEPPER))
        return;
    // The label and the value are looked up by their ids, and a stepper lacking either one is
    // skipped.
    char textId[ID_BYTES], valueId[ID_BYTES], valueKey[ID_BYTES];
    for (const StepperOption& option : STEPPERS) {
        if (!control_name(textId, sizeof textId, "%sText", option.m_Base) ||
            !control_name(valueId, sizeof valueId, "%sTextVal", option.m_Base))
            continue;
        GUIObject* label = FindControl(textId);
        GUIObject* value = FindControl(valueId);
        if (label == nullptr || value == nullptr)
            continue;
        screen_set_text(label, hud_text(option.m_LabelKey));
        // Whatever the stored value, only a key is formed from it: nothing is indexed.
        const int n = std::snprintf(valueKey, sizeof valueKey, "%s_%d", option.m_LabelKey, option.m_Get(*session) + 1);
        // Distance stored as 1 gives the key HUD_OPTIONS_DISTANCE_2. A key that was cut short
        // shows as empty text instead of being looked up.
        screen_set_text(value, n > 0 && size_t(n) < sizeof valueKey ? hud_text(valueKey) : "");
    }
}

// Enables or greys out the toggles that depend on sound effects, together with their labels. Run
// it after the toggles have their states, since the disabled picture is taken from them.
void LoOptions::EnableSoundToggles(bool soundOn) {
    char id[ID_BYTES];
    for (const char* base : SOUND_DEPENDENT) {
        if (control_name(id, sizeof id, "%sOnOff", base))
            if (GUIButton* button = button_of(FindControl(id))) {
                // Chosen before SetEnabled below, so that the button already has the right picture
                // when it goes into its disabled state.
                if (!soundOn) {
                    // The disabled look keeps showing which way the toggle is set.
                    if (auto* icon = GUIButtonIcon::FromObject(button))
                        icon->SetStateImage(GUI_BUTTON_STATE_DISABLED, hud_ui_item(HUD_ITEM_UI),
                                            button->GetToggleState() ? TOGGLE_ON_REGION : TOGGLE_OFF_REGION, false,
                                            DISABLED_TINT, nullptr, nullptr, nullptr, 0, false, nullptr);
                }
                button->SetEnabled(soundOn);
            }
        // The label is faded even if the button is missing: the two are looked up separately.
        if (control_name(id, sizeof id, "%sText", base))
            if (GUIObject* label = FindControl(id))
                label->SetMasterAlpha(soundOn ? 1.0f : DISABLED_ALPHA);
    }
}

// ---- Frame and input --------------------------------------------------------------------------------

bool LoOptions::Update(float dt) {
    HudLayout::Update(dt);
    m_ListArrows.Update(m_List, dt);
    // While the text selector is open the list cannot be dragged; each frame sets this again, so
    // dragging returns once the selector has closed.
    if (m_List != nullptr)
        if (GUIContentView* content = m_List->GetContentView())
            content->SetDraggable(g_HudLayoutManager == nullptr ||
                                  !g_HudLayoutManager->IsLayoutOpen(LAYOUT_TEXT_SELECTOR));
    // Asked at the end instead of passing on the base call's result, so it tells the state after
    // this frame's work.
    return IsFinished();
}

// The panel alone is tested; the backdrop does not count as part of the window here.
bool LoOptions::HitTest(const MthVector2& point) { return hud_widget_covers(m_Panel, point); }

GUIObject* LoOptions::GetRoot() { return m_Panel; }

// Tells whether the sender is the close button, a toggle or a stepper button of this window.
// OnEvent uses it for the sounds and as the gate to Activate.
bool LoOptions::IsControl(GUIObject* sender) const {
    if (sender == nullptr)
        return false;
    if (sender == m_CloseButton)
        return true;
    const char* id = sender->GetId();
    // Looking the id up again and comparing the result refuses a widget of another screen that
    // happens to carry the same id.
    if (id == nullptr || FindControl(id) != sender)
        return false;
    for (const OptionRow& row : m_Rows)
        if (row.m_Kind == OptionRow::VIEW_TOGGLE && std::strcmp(row.m_ControlName, id) == 0)
            return true;
    char base[ID_BYTES];
    // CurrencyUp gives Currency, which is a stepper, and is accepted. CurrencyText ends in none of
    // the suffixes and is refused, so the labels do not act as buttons.
    return (base_of(id, "OnOff", base, sizeof base) && on_off_option(base) != nullptr) ||
           ((base_of(id, "Up", base, sizeof base) || base_of(id, "Down", base, sizeof base)) &&
            stepper_option(base) != nullptr);
}

// The cancel key goes through the close button, so it takes the same path as a tap on it.
bool LoOptions::OnCancelKey() { return PressForKey(m_CloseButton); }

// A press gives the click sound and scrolls by the arrows; closing and changing options wait for
// the release.
void LoOptions::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    if (eventType == GUI_EVENT_PRESS) {
        if (IsControl(sender) && g_HudManager != nullptr)
            g_HudManager->PlayClickSound();
        // One press on an arrow asks for a scroll of three rows. A press the arrows took ends
        // here.
        if (m_ListArrows.Press(sender, m_List, 3.0f * ROW_HEIGHT))
            return;
        // A press on the list's empty content drops the highlights.
        if (m_List != nullptr && sender == m_List->GetContentView() && g_HudLayoutManager != nullptr)
            g_HudLayoutManager->UnhighlightAll();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    // Comes before IsControl, which also accepts the close button and would pass it on to
    // Activate.
    if (sender == m_CloseButton || (m_Backdrop != nullptr && sender == m_Backdrop)) {
        if (g_HudManager != nullptr)
            g_HudManager->PlayReleaseSoundPanned();
        Close();
        return;
    }
    if (IsControl(sender)) {
        if (g_HudManager != nullptr)
            g_HudManager->PlayReleaseSoundPanned();
        Activate(sender);
    }
}

// In the front end the main menu is opened again before this window goes. In the game there is no
// front end, and the window just closes.
void LoOptions::Close() {
    if (m_Panel != nullptr)
        m_Panel->PlayObjectAnim("PopDialogCenterOut");
    if (HudFrontend* frontend = HudFrontend::Instance())
        frontend->OpenMainMenu();
    CloseNow();
}

// Sends a released control to the part that owns its id. A view toggle writes the state its button
// now has; the other options work from the session's value instead. Checks the session for
// ActivateOnOff and ActivateStepper, which use it without a test.
void LoOptions::Activate(GUIObject* sender) {
    GameSession* session = g_GameSession;
    const char* id = sender->GetId();
    if (session == nullptr || id == nullptr)
        return;
    // Every view row is tested, not only the first that matches.
    for (const OptionRow& row : m_Rows)
        if (row.m_Kind == OptionRow::VIEW_TOGGLE && std::strcmp(row.m_ControlName, id) == 0)
            if (GUIButton* button = button_of(sender))
                session->SetViewOption(row.m_ViewBit, button->GetToggleState());
    // The view toggles' names end in none of the suffixes, so for them both calls return false and
    // change nothing.
    if (!ActivateOnOff(id))
        ActivateStepper(id);
}

// Inverts one on/off option, does what follows from it and shows the result. False means the id is
// not an on/off option, and Activate then tries the steppers.
bool LoOptions::ActivateOnOff(const char* id) {
    char base[ID_BYTES];
    const OnOffOption* option = base_of(id, "OnOff", base, sizeof base) ? on_off_option(base) : nullptr;
    if (option == nullptr)
        return false;
    GameSession& session = *g_GameSession;
    // Taken from the session, not from the button. With sound effects on, a tap on SFX gives
    // false; SetSoundOn(false) runs, and RefreshToggles then greys out the three dependent
    // toggles.
    const bool on = !option->m_Current(session);
    option->m_Set(session, on);
    switch (option->m_FollowUp) {
    // The tips begin again at the first one whichever way the option went.
    case FollowUp::LOADING_TIPS: session.SetLoadingTipIndex(0); break;
    case FollowUp::TUTORIAL_HINTS:
        // Turning the hints on forgets which were seen; turning them off leaves that record alone.
        if (on)
            session.ResetTutorialHintsSeen();
        // An open hint's own toggle follows either way.
        if (g_HudLayoutManager != nullptr)
            if (HudLayout* hint = g_HudLayoutManager->FindLayout(LAYOUT_TUTORIAL_HINT))
                hint->RefreshOptions();
        break;
    // The handler is given the value read back from the session, not the one asked for, so the two
    // agree even if the setter kept something else.
    case FollowUp::CLOUD:
        // Without the cloud handler only the option is written.
        if (g_HudManager != nullptr)
            if (HudCloudManager* cloud = g_HudManager->GetCloudManager())
                cloud->SetCloudEnabled(session.GetCloudSave());
        break;
    case FollowUp::INPUT_DEVICE:
        // The HUD's input mode follows at once; the windows of the other mode are closed.
        if (g_HudManager != nullptr)
            g_HudManager->ApplyInputDeviceSettings(true);
        break;
    // Nothing more to do here for the sounds: RefreshToggles below also sets their enabling.
    case FollowUp::SOUND:
    case FollowUp::SOUND_TOGGLES:
    case FollowUp::NONE: break;
    }
    // Every toggle shows what the session kept (the sound ones and their enabling with it),
    // whichever way the tap flipped this one.
    RefreshToggles();
    return true;
}

// Moves one stepper by a single step. False when the id has neither suffix or its base is no
// stepper.
bool LoOptions::ActivateStepper(const char* id) {
    char base[ID_BYTES];
    bool up = true;
    // Up is tried first, and base is filled by the attempt that succeeds.
    if (!base_of(id, "Up", base, sizeof base)) {
        if (!base_of(id, "Down", base, sizeof base))
            return false;
        up = false;
    }
    const StepperOption* option = stepper_option(base);
    if (option == nullptr)
        return false;
    GameSession& session = *g_GameSession;
    // Temperature, with a range of 0 to 1, goes from 1 to 0 by either button.
    option->m_Set(session, stepped(*option, option->m_Get(session), up));
    // Reads the values back, so the row shows what the session kept.
    RefreshValues();
    // Set for Currency and Distance: open info windows are refreshed, and the event tells whoever
    // listens. Temperature steps without either.
    if (option->m_UnitsChanged) {
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->RefreshLayoutsOfCategory(HUD_CATEGORY_INFO);
        if (g_HudEventManager != nullptr)
            g_HudEventManager->PushEvent(HUD_EVENT_UNITS_CHANGED, "", "");
    }
    return true;
}
