// Tabs 4 and 5 of the ride window. Colours: the track colour schemes with their swatches and
// the paint mode that gives a tapped track piece the selected scheme, the entrance and maze
// styles, the vehicle colours (by train, by car or one set for all) and small previews the
// game draws. Music: on or off and the style. Only the controls whose bit the game sets are
// built; the vehicle rows follow the colour method, so a method change rebuilds the tab.
#include <cmath>
#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudColour.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/LoInfoRide.h"

namespace {

// Each name takes one 64-bit value in hex. The call that opens a pop-up and the one that looks for
// its answer must use the same format, or the answer is not recognised.
constexpr const char* SCHEME_PREFIX = "InfoRideColoursSchemeName%llX";
constexpr const char* TRACK_COLOUR_PREFIX[3] = {"InfoRideSchemeColour0%llX", "InfoRideSchemeColour1%llX",
                                                "InfoRideSchemeColour2%llX"};
constexpr const char* ENTRANCE_PREFIX = "InfoRideColoursEntranceStyle%llX";
constexpr const char* MAZE_PREFIX = "InfoRideColoursMazeStyle%llX";
constexpr const char* METHOD_PREFIX = "InfoRideColoursSchemeVehicleMethod%llX";
constexpr const char* CHOICE_PREFIX = "InfoRideColoursSchemeVehicleChoice%llX";
constexpr const char* VEHICLE_COLOUR_PREFIX[3] = {"InfoRideVehicleColour0%llX", "InfoRideVehicleColour1%llX",
                                                  "InfoRideVehicleColour2%llX"};
// Index i of these names goes with m_TrackColours[i] or m_VehicleColours[i] and with slot
// CL_TRACK_SWATCH + i or CL_VEHICLE_SWATCH + i, so the order here must follow the record.
constexpr const char* TRACK_SWATCH_NAMES[3] = {"RideInfoMainColor", "RideInfoAdd1Color", "RideInfoSupportColor"};
constexpr const char* VEHICLE_SWATCH_NAMES[3] = {"RideInfoMainColor", "RideInfoAdd1Color", "RideInfoAdd2Color"};
constexpr const char* PAINT_EVENT = "InfoRidePaintOn%llX";
constexpr const char* MUSIC_PREFIX = "InfoRideMusicStyle%llX";

constexpr int PREVIEW_TAB = 4;
// Valid colours run from 0 to 31. ShowColourSwatch hides a swatch outside that range, and
// HandleSwatchAnswer refuses such an answer.
constexpr int PALETTE_COLOURS = 32;
constexpr int PAINT_VIEW = 0;
constexpr int PAINT_CURSOR = 21;
constexpr int PAINT_IMAGE = 24;
constexpr int PAINT_BACKS[4] = {SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED, SCREEN_FRAME_BUTTON_TOGGLED,
                                SCREEN_FRAME_BUTTON_PRESSED};
// The items of the preview view: track or maze, vehicle, entrance.
constexpr int ITEM_TRACK = 1;
constexpr int ITEM_VEHICLE = 2;
constexpr int ITEM_ENTRANCE = 3;

constexpr float CONTENT = 224.0f;
// A list's row: by touch taller with its list.
float list_row() { return 18.0f + LoInfoRide::Taller(); }
constexpr float SWATCH_ROW = 22.0f;
constexpr float SWATCH = 20.0f;
constexpr float PREVIEW_ROW = 40.0f;
constexpr float PREVIEW_WIDTH = 48.0f;
constexpr float PREVIEW_HEIGHT = 38.0f;
constexpr float PREVIEW_ITEM_WIDTH = 66.0f;
constexpr float PREVIEW_ITEM_HEIGHT = 44.0f;
constexpr float PREVIEW_SHIFT = 50.0f;  // a preview at the left pushes its rows right
// CONTENT less PREVIEW_SHIFT, 224 - 50 = 174, so a row pushed right still ends at the same right
// edge. Change the three together.
constexpr float SHIFTED_WIDTH = 174.0f;
constexpr float HINT_SCALE = 0.8f;
constexpr float MUSIC_HEIGHT = 42.0f;

// A list button placed by its top left corner.
GUIButtonBar* make_list_button(int layer, GUIObject* parent, float x, float y, float width, const char* name) {
    // The button is placed by its centre, so half the width and height are added to the corner.
    // For x = 2 and width 224 the centre is at 114. The extra 1 leaves a small gap at the top of
    // the row.
    return info_list_button(layer, parent, name, x + width / 2.0f, y - LoInfoRide::ListHeight() / 2.0f - 1.0f, width,
                            LoInfoRide::ListHeight());
}

GUIButtonIcon* make_swatch(int layer, GUIObject* parent, float x, float y, const char* name) {
    // Callers put the result straight into a slot, so a slot may hold null when the templates are
    // not there.
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    // The templates are one shared object, so they are reset before this button's style and size
    // are set, and both must be set before MakeButton.
    t.Reset();
    t.UseSwatchButtonStyle();
    t.SetButtonSize(SWATCH, SWATCH);
    // The swatch is centred in its row: with y = -2 the centre is at -13, and the 20 unit box
    // covers -3 to -23 of a row that ends at -24. Steps of SWATCH in x put neighbours edge to
    // edge.
    GUIButtonIcon* button = screen_make(GUITYPE_BUTTON_ICON, layer, [&](GUIObject* made) {
        return t.MakeButton(made, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, name, x + SWATCH / 2.0f,
                            y - SWATCH_ROW / 2.0f);
    });
    // ShowColourSwatch and HandleSwatchButton use the toggle state as part of the swatch's look,
    // so the button has to be a toggle.
    if (button != nullptr)
        button->SetToggle(true);
    return button;
}

GUISimpleMiniView* make_preview(int layer, GUIObject* parent, float x, float y, int32_t view, int item) {
    GUISimpleMiniView* preview = GUISimpleMiniView::FromObject(lo_box_spawn(GUITYPE_SIMPLE_MINI_VIEW, layer));
    if (preview == nullptr)
        return nullptr;
    // The 48 by 38 box sits centred in a 40 unit row, leaving 1 unit above and below. Without a
    // parent the view is made but not placed.
    if (parent != nullptr)
        screen_place(preview, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, x + PREVIEW_WIDTH / 2.0f, y - PREVIEW_ROW / 2.0f,
                     PREVIEW_WIDTH, PREVIEW_HEIGHT);
    preview->SetDrawViewIndex(view);
    preview->SetItemRegion(item);
    preview->SetItemContentSize(true, false, PREVIEW_ITEM_WIDTH, PREVIEW_ITEM_HEIGHT);
    preview->SetDrawEnabled(true);
    preview->SetCanScissor(true);
    // The preview is only for show, so it takes no part in hit tests.
    preview->SetCanCollide(false);
    return preview;
}

GUIText* make_text(int layer, GUIObject* parent, float x, float y, float scale, const float ink[4], int vert) {
    return info_page_label(layer, parent, x, y, scale, ink, vert);
}

// The controls under the scheme rows, which the paint hint replaces.
constexpr int LOWER_SLOTS[] = {
    LoInfoRide::CL_MAZE_PREVIEW,     LoInfoRide::CL_MAZE_LIST,          LoInfoRide::CL_ENTRANCE_LIST,
    LoInfoRide::CL_ENTRANCE_PREVIEW, LoInfoRide::CL_VEHICLE_PREVIEW,    LoInfoRide::CL_VEHICLE_METHOD,
    LoInfoRide::CL_VEHICLE_SWATCH,   LoInfoRide::CL_VEHICLE_SWATCH + 1, LoInfoRide::CL_VEHICLE_SWATCH + 2,
    LoInfoRide::CL_VEHICLE_CHOICE,
};

}  // namespace

// ---- Colours: building ------------------------------------------------------------------------------

void LoInfoRide::BuildColoursTab() {
    // This runs before the option mask and the view id are copied into locals, so the layout uses
    // whatever the call leaves in m_Info. The step of 0 lets no time pass.
    if (g_GameSession != nullptr)
        g_GameSession->RenderRideVehiclePreview(&m_Info, PREVIEW_TAB, 0.0f);
    GUIObject* body = GetBody();
    const RideWindowData& d = m_Info.m_Ride;
    const uint32_t flags = d.m_OptionMask;
    const int32_t view = d.m_PreviewViewId;
    const bool maze = (flags & RIDE_OPTION_MAZE_STYLES) != 0;
    // The layout cursor: y falls as rows are added, so lower rows have more negative values. Each
    // block starts at the y the one before it left.
    float y = -2.0f;

    // The track rows, with the track (or maze) preview at their left.
    const bool trackPreview = (flags & RIDE_OPTION_TRACK_PREVIEW) != 0;
    float left = trackPreview ? 2.0f + PREVIEW_SHIFT : 2.0f;
    float width = trackPreview ? SHIFTED_WIDTH : CONTENT;
    // Maze and track show the same item but use different slots. Only CL_MAZE_PREVIEW is among
    // LOWER_SLOTS, so paint mode hides a maze's preview and leaves a track's in view.
    if (trackPreview)
        Slot(maze ? CL_MAZE_PREVIEW : CL_TRACK_PREVIEW) = make_preview(m_Layer, body, 2.0f, y, view, ITEM_TRACK);
    float rows = y;
    if (flags & RIDE_OPTION_COLOUR_SCHEMES) {
        Slot(CL_SCHEME_LIST) = make_list_button(m_Layer, body, left, rows, width, "RideInfoMainColorScheme");
        rows -= list_row();
        // The paint button stands at the right end of the row below the scheme list. It is made
        // only with that list, since painting needs a selected scheme.
        GUIButtonIcon* paint = info_icon_button(m_Layer, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, "RideInfoPaint",
                                                BASE_WIDTH - 2.0f - SWATCH / 2.0f, rows - SWATCH_ROW / 2.0f,
                                                PAINT_IMAGE, PAINT_BACKS, SWATCH);
        if (paint != nullptr) {
            // The toggle state runs opposite to the mode: true is the released look with paint
            // mode off. SetPaintMode and OnColoursTabEvent rely on this.
            paint->SetToggle(true);
            paint->SetToggleState(true);
        }
        Slot(CL_PAINT) = paint;
    }
    // For a track this is the bottom of the swatch row, where the paint hint starts. A maze's hint
    // starts at y instead, because its swatches are laid out further down.
    const float hintTop = rows - (maze ? 0.0f : SWATCH_ROW);
    if (!maze) {
        for (int i = 0; i < 3; ++i)
            Slot(CL_TRACK_SWATCH + i) =
                make_swatch(m_Layer, body, left + SWATCH * float(i), rows, TRACK_SWATCH_NAMES[i]);
        rows -= SWATCH_ROW;
    } else {
        // The list gives up 24 units of width because the paint button stands on the same row.
        // With a preview it is 174 - 24 = 150 wide.
        Slot(CL_MAZE_LIST) = make_list_button(m_Layer, body, left, rows, width - SWATCH - 4.0f, nullptr);
        rows -= list_row();
    }
    // Take the lower of the preview's bottom and the last row's bottom, so the next block clears
    // both. With a preview and no scheme list, rows is -24 and the preview ends at -42, so y
    // becomes -42.
    y = trackPreview && rows > y - PREVIEW_ROW ? y - PREVIEW_ROW : rows;
    if (maze) {
        // A maze's swatches sit below its rows, at the left.
        for (int i = 0; i < 3; ++i)
            Slot(CL_TRACK_SWATCH + i) = make_swatch(m_Layer, body, 2.0f + SWATCH * float(i), y, TRACK_SWATCH_NAMES[i]);
        y -= SWATCH_ROW;
    }
    // The hint is built hidden and lies over the place of the lower rows. SetPaintMode shows it
    // while those rows are hidden, so the two do not overlap.
    if (GUIText* hint = make_text(m_Layer, body, 4.0f, (maze ? y : hintTop) - 2.0f, HINT_SCALE, SCREEN_INK_DARK,
                                  GUIText::JUSTIFY_TOP)) {
        hint->SetMaxWidth(true, CONTENT - 4.0f);
        hint->SetText(hud_text("HUD_RIDE_SELECT_SECTIONS_RIDE"));
        hint->SetCanDraw(false);
        Slot(CL_PAINT_HINT) = hint;
    }

    if (flags & RIDE_OPTION_ENTRANCE_STYLES) {
        const bool preview = (flags & RIDE_OPTION_ENTRANCE_PREVIEW) != 0;
        // Beside a preview the list is centred in the taller row: with a list row of 18 it moves
        // down (40 - 18) / 2 = 11. The entrance preview is on the right, so the list gets narrower
        // but keeps its left edge.
        Slot(CL_ENTRANCE_LIST) =
            make_list_button(m_Layer, body, 2.0f, y - (preview ? (PREVIEW_ROW - list_row()) / 2.0f : 0.0f),
                             preview ? SHIFTED_WIDTH : CONTENT, "RideInfoEntranceScheme");
        if (preview)
            Slot(CL_ENTRANCE_PREVIEW) =
                make_preview(m_Layer, body, BASE_WIDTH - 2.0f - PREVIEW_WIDTH, y, view, ITEM_ENTRANCE);
        y -= preview ? PREVIEW_ROW : list_row();
    }

    // The vehicle rows, with the vehicle preview at their left.
    const bool vehiclePreview = (flags & RIDE_OPTION_VEHICLE_PREVIEW) != 0;
    left = vehiclePreview ? 2.0f + PREVIEW_SHIFT : 2.0f;
    width = vehiclePreview ? SHIFTED_WIDTH : CONTENT;
    if (vehiclePreview)
        Slot(CL_VEHICLE_PREVIEW) = make_preview(m_Layer, body, 2.0f, y, view, ITEM_VEHICLE);
    rows = y;
    if (flags & RIDE_OPTION_VEHICLE_SCHEMES) {
        Slot(CL_VEHICLE_METHOD) = make_list_button(m_Layer, body, left, rows, width, "RideInfoVehicleColor");
        rows -= list_row();
    }
    // Whether the first swatch exists is settled here, at build time. The other two are made in
    // any case and hidden by ShowColourSwatch when the ride does not use them.
    if (d.m_VehicleColours[0] != RIDE_WINDOW_COLOUR_NONE)
        Slot(CL_VEHICLE_SWATCH) = make_swatch(m_Layer, body, left, rows, VEHICLE_SWATCH_NAMES[0]);
    for (int i = 1; i < 3; ++i)
        Slot(CL_VEHICLE_SWATCH + i) =
            make_swatch(m_Layer, body, left + SWATCH * float(i), rows, VEHICLE_SWATCH_NAMES[i]);
    if (flags & RIDE_OPTION_VEHICLE_SETS) {
        // The list starts 2 units after the place of three swatches and fills the rest of the row.
        // With a preview it starts at 52 + 62 = 114 and is 226 - 114 = 112 wide.
        const float after = left + 3.0f * SWATCH + 2.0f;
        Slot(CL_VEHICLE_CHOICE) = make_list_button(m_Layer, body, after, rows - (SWATCH_ROW - list_row()) / 2.0f,
                                                   left + width - after, nullptr);
    }
    // The swatch row keeps its height even when no swatch in it is visible.
    rows -= SWATCH_ROW;
    y = vehiclePreview && rows > y - PREVIEW_ROW ? y - PREVIEW_ROW : rows;

    SetWindowWidth(BASE_WIDTH);
    // The height is the depth reached plus the same margin of 2 as at the top. A track ride with
    // all three previews, all lists and a list row of 18 goes from -2 to -42, -82 and -122, which
    // gives 124.
    SetWindowHeight(-y + 2.0f);
    // The build only makes the widgets. Their texts, colours and enabled state come from here, so
    // every slot must be set first.
    RefreshColoursTab();
}

// ---- Colours: showing ---------------------------------------------------------------------------------

void LoInfoRide::ShowColourSwatch(int slot, uint8_t colour) {
    GUIButtonIcon* swatch = GUIButtonIcon::FromObject(GetWidget(slot));
    if (swatch == nullptr)
        return;
    // A colour that is unused or outside the palette hides the swatch. Returning here also keeps
    // such a value out of the palette lookup below.
    if (colour == RIDE_WINDOW_COLOUR_NONE || colour >= PALETTE_COLOURS) {
        swatch->SetToggleState(false);
        swatch->SetCanDraw(false);
        return;
    }
    HudColour tint{};
    hud_palette_colour(colour, &tint);
    const float normal[4] = {tint.m_Rgba[0], tint.m_Rgba[1], tint.m_Rgba[2], 1.0f};
    // The pressed look is the same colour at three quarters of its brightness, so a channel of 0.8
    // becomes 0.6. Alpha stays at 1.
    const float pressed[4] = {normal[0] * 0.75f, normal[1] * 0.75f, normal[2] * 0.75f, 1.0f};
    DataTexture* sheet = hud_ui_item(HUD_ITEM_UI);
    // Normal and off get the same image and tint, so a flip of the toggle does not change how the
    // swatch looks.
    for (int state : {GUI_BUTTON_STATE_NORMAL, GUI_BUTTON_STATE_OFF})
        swatch->SetStateImage(state, sheet, SCREEN_FRAME_SWATCH, false, normal, nullptr, nullptr, nullptr, -1, false,
                              nullptr);
    swatch->SetStateImage(GUI_BUTTON_STATE_DOWN, sheet, SCREEN_FRAME_SWATCH, false, pressed, nullptr, nullptr, nullptr,
                          -1, false, nullptr);
    swatch->SetToggleState(true);
    // TickColoursTab may have left the swatch in its pressed look, so it is put back to normal
    // after the new images are set.
    swatch->SetState(GUI_BUTTON_STATE_NORMAL);
    swatch->SetCanDraw(true);
}

// Copies the record into the existing widgets without building or removing any, so a change in
// which rows exist needs ClearTab and BuildTab. The paint mode check has to stay last, because
// ShowColourSwatch makes used vehicle swatches visible again.
void LoInfoRide::RefreshColoursTab() {
    const RideWindowData& d = m_Info.m_Ride;
    SetEntryButtonText(CL_SCHEME_LIST, d.m_ColourSchemes);
    EnableByControlFlag(CL_SCHEME_LIST, RIDE_OPTION_COLOUR_SCHEMES);
    SetEntryButtonText(CL_ENTRANCE_LIST, d.m_EntranceStyles);
    EnableByControlFlag(CL_ENTRANCE_LIST, RIDE_OPTION_ENTRANCE_STYLES);
    SetEntryButtonText(CL_MAZE_LIST, d.m_MazeStyles);
    EnableByControlFlag(CL_MAZE_LIST, RIDE_OPTION_MAZE_STYLES);
    SetEntryButtonText(CL_VEHICLE_METHOD, d.m_VehicleSchemes);
    EnableByControlFlag(CL_VEHICLE_METHOD, RIDE_OPTION_VEHICLE_SCHEMES);
    SetEntryButtonText(CL_VEHICLE_CHOICE, d.m_VehicleSets);
    EnableByControlFlag(CL_VEHICLE_CHOICE, RIDE_OPTION_VEHICLE_SETS);
    for (int i = 0; i < 3; ++i) {
        ShowColourSwatch(CL_TRACK_SWATCH + i, d.m_TrackColours[i]);
        ShowColourSwatch(CL_VEHICLE_SWATCH + i, d.m_VehicleColours[i]);
    }
    // The view id is set again on each refresh because the record may hold another one than when
    // the previews were made.
    for (int slot : {CL_TRACK_PREVIEW, CL_MAZE_PREVIEW, CL_ENTRANCE_PREVIEW, CL_VEHICLE_PREVIEW})
        if (GUISimpleMiniView* preview = GUISimpleMiniView::FromObject(GetWidget(slot)))
            preview->SetDrawViewIndex(d.m_PreviewViewId);
    // Paint mode keeps the lower rows hidden.
    if (m_PaintMode)
        for (int slot : LOWER_SLOTS)
            screen_show(GetWidget(slot), false);
}

// ---- Colours: paint mode ------------------------------------------------------------------------------

void LoInfoRide::SetPaintMode(bool on) {
    // Set before anything else: when the mode ends, RefreshColoursTab below reads this flag, and
    // would hide the lower rows again if it were still true.
    m_PaintMode = on;
    // A finger that went down before the change must not paint when it lifts.
    m_PaintTapArmed = false;
    screen_show(GetWidget(CL_PAINT_HINT), on);
    if (GUIButtonIcon* paint = GUIButtonIcon::FromObject(GetWidget(CL_PAINT)))
        paint->SetToggleState(!on);
    if (on) {
        for (int slot : LOWER_SLOTS)
            screen_show(GetWidget(slot), false);
        // Every other window (and tool) leaves its own paint mode.
        if (g_HudEventManager != nullptr)
            g_HudEventManager->PushEvent(HUD_EVENT_PAINT_MODE, SubjectName(PAINT_EVENT), "");
        return;
    }
    for (int slot : LOWER_SLOTS)
        screen_show(GetWidget(slot), true);
    // The swatches of unused colours hide again.
    RefreshColoursTab();
}

// The one way to paint, used for a pointer's press and move and for a finished tap. It repeats the
// mode check, so a call outside paint mode does nothing.
void LoInfoRide::PaintAt(const MthVector2& at) {
    if (!m_PaintMode || g_GameSession == nullptr)
        return;
    // Never through a window.
    if (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsPointOverLayout(at))
        return;
    const DropdownList& schemes = m_Info.m_Ride.m_ColourSchemes;
    // A selection past the end of the list falls back to the first scheme: with 4 schemes a
    // selection of 4 gives 0.
    const int scheme = schemes.m_Selected < screen_dropdown_count(schemes) ? schemes.m_Selected : 0;
    // The game takes whole pixels, so the point is rounded to the nearest one, not cut off: 10.6
    // becomes 11. The ride index is passed along with the scheme.
    g_GameSession->PaintRideTrackAtScreenPoint(PAINT_VIEW, int32_t(std::lround(at.x)), int32_t(std::lround(at.y)),
                                               m_Info.m_Ride.m_RideIndex, scheme);
}

// A pointer paints at once. A touch is only noted here and paints when it ends as a tap, so a drag
// over the park does not paint.
void LoInfoRide::OnColoursTouchBegan(const MthVector2& at) {
    if (!m_PaintMode || !AcceptsInput())
        return;
    if (screen_pointer_mode()) {
        PaintAt(at);
        return;
    }
    HelixEngine* engine = HelixEngine::GetInstance();
    // Only a single finger arms the tap. When a second one lands this runs again with a count
    // above 1 and disarms it.
    m_PaintTapArmed = engine != nullptr && engine->GetTouchCount() == 1;
    m_PaintTapAt = at;
}

// A pointer paints at each move reported here, so a stroke can cover several pieces. A finger that
// moves past the drag threshold loses its tap, and moving back does not restore it.
void LoInfoRide::OnColoursTouchMoved(const MthVector2& to) {
    if (!m_PaintMode || !AcceptsInput() || g_HudManager == nullptr)
        return;
    if (screen_pointer_mode())
        PaintAt(to);
    else if (m_PaintTapArmed && g_HudManager->IsBeyondDragThreshold(m_PaintTapAt, to))
        m_PaintTapArmed = false;
}

void LoInfoRide::OnColoursTouchEnded(const MthVector2& at) {
    // The flag is read and cleared before the checks, so a tap that may not paint now is dropped
    // and cannot fire at a later touch.
    const bool tap = m_PaintTapArmed;
    m_PaintTapArmed = false;
    if (tap && m_PaintMode && AcceptsInput() && !screen_pointer_mode())
        PaintAt(at);
}

// ---- Colours: swatches --------------------------------------------------------------------------------

bool LoInfoRide::HandleSwatchButton(GUIObject* sender, int eventType, int slot, const char* prefixFormat,
                                    uint8_t colour) {
    // A result of true means the event belonged to this swatch and the caller should stop. False
    // lets OnColoursTabEvent try the next control and then the pop-up answers.
    if (sender == nullptr || sender != GetWidget(slot) || g_HudManager == nullptr)
        return false;
    const bool pointer = screen_pointer_mode();
    // -1 tells the selector that no colour of the palette is current.
    const int current = colour < PALETTE_COLOURS ? colour : -1;
    if (eventType == GUI_EVENT_PRESS) {
        g_HudManager->PlayClickSound();
        // With a pointer the selector opens on the press, so one held drag can go from the swatch
        // to a colour. By touch it opens on the release.
        if (pointer && g_HudLayoutManager != nullptr) {
            m_Focused = false;
            // Remembered so that TickColoursTab can keep this swatch pressed while the selector is
            // open. HandleSwatchAnswer clears it.
            m_SelectorOwner = slot;
            g_HudLayoutManager->OpenColourSelector(sender, SubjectName(prefixFormat), current, true);
        }
        return true;
    }
    if (eventType == GUI_EVENT_RELEASE) {
        // A swatch is a toggle only for its look: it stays on.
        if (GUIButtonIcon* button = GUIButtonIcon::FromObject(sender))
            button->SetToggleState(true);
        if (g_HudLayoutManager == nullptr)
            return true;
        // The selector is already open from the press, so the release only ends the drag that
        // began there.
        if (pointer) {
            g_HudLayoutManager->EndColourSelectorDrag();
        } else {
            g_HudManager->PlayReleaseSoundPanned();
            m_Focused = false;
            g_HudLayoutManager->OpenColourSelector(sender, SubjectName(prefixFormat), current, false);
        }
        return true;
    }
    return false;
}

// Returns -1 when the event is no answer for this swatch, -2 when it is one but there is no colour
// to apply, and otherwise the chosen colour, 0 to 31. Callers must treat -2 as handled, so they
// test against -1 and not for a negative value.
int LoInfoRide::HandleSwatchAnswer(GUIObject* sender, int eventType, int slot, const char* prefixFormat, int valueId) {
    if (sender == nullptr || eventType != GUI_EVENT_RELEASE || g_GameSession == nullptr)
        return -1;
    int answer = HudLayoutManager::GetColourSelectorIndex(sender, SubjectName(prefixFormat));
    if (answer == -1)
        return -1;
    if (m_SelectorOwner == slot)
        m_SelectorOwner = -1;
    // Only a colour of the palette the selector offered.
    if (answer != -2 && (answer < 0 || answer >= PALETTE_COLOURS)) {
        // An answer such as 32 becomes -2: nothing is sent to the game, but the caller still sees
        // a handled event and refreshes.
        engine_log("LoInfoRide: colour %d is not in the palette", answer);
        answer = -2;
    }
    if (answer >= 0) {
        // The change goes to the game together with m_Info. The window may close as a result, so
        // CloseIfGone comes before any error is shown, and callers check IsFinished before they
        // touch widgets.
        g_GameSession->RideWindowAdjustValue(m_Locator, &m_Info, valueId, answer);
        if (CloseIfGone())
            return answer;
        ShowAdjustError();
    }
    return answer;
}

// ---- Colours: per frame and events --------------------------------------------------------------------

void LoInfoRide::TickColoursTab(float dt) {
    // The previews advance by the frame time with either kind of input. Everything after the next
    // check is for a pointer only.
    if (g_GameSession != nullptr)
        g_GameSession->RenderRideVehiclePreview(&m_Info, PREVIEW_TAB, dt);
    if (!screen_pointer_mode() || g_HudManager == nullptr)
        return;
    // The swatch whose selector is open shows pressed.
    if (m_SelectorOwner >= 0 && g_HudLayoutManager != nullptr &&
        g_HudLayoutManager->IsLayoutOpen(LAYOUT_COLOUR_SELECTOR))
        if (GUIButtonIcon* swatch = GUIButtonIcon::FromObject(GetWidget(m_SelectorOwner)))
            swatch->ShowState(GUI_BUTTON_STATE_DOWN);
    if (m_PaintMode && g_HudLayoutManager != nullptr &&
        !g_HudLayoutManager->IsPointOverLayout(g_HudManager->GetPointerPosition()))
        g_HudManager->SetCursor(PAINT_CURSOR);
}

// Tries the paint button first, then presses on the tab's own lists and swatches, and last the
// answers of their pop-ups. Each stage returns once it has handled the event, so at most one
// control acts on it.
void LoInfoRide::OnColoursTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    RideWindowData& d = m_Info.m_Ride;
    if (sender == GetWidget(CL_PAINT)) {
        if (eventType == GUI_EVENT_RELEASE) {
            g_HudManager->PlayReleaseSoundPanned();
            // The toggle has flipped: back to its released look ends paint mode.
            GUIButtonIcon* paint = GUIButtonIcon::FromObject(sender);
            // False is the pressed-in look, so a state of false after the flip turns the mode on.
            // If the sender is not an icon button the mode is turned off.
            SetPaintMode(paint != nullptr && !paint->GetToggleState());
        }
        return;
    }
    if (HandleListButton(sender, eventType, CL_SCHEME_LIST, SCHEME_PREFIX, d.m_ColourSchemes) ||
        HandleListButton(sender, eventType, CL_ENTRANCE_LIST, ENTRANCE_PREFIX, d.m_EntranceStyles) ||
        HandleListButton(sender, eventType, CL_MAZE_LIST, MAZE_PREFIX, d.m_MazeStyles) ||
        HandleListButton(sender, eventType, CL_VEHICLE_METHOD, METHOD_PREFIX, d.m_VehicleSchemes) ||
        HandleListButton(sender, eventType, CL_VEHICLE_CHOICE, CHOICE_PREFIX, d.m_VehicleSets))
        return;
    for (int i = 0; i < 3; ++i)
        if (HandleSwatchButton(sender, eventType, CL_TRACK_SWATCH + i, TRACK_COLOUR_PREFIX[i], d.m_TrackColours[i]) ||
            HandleSwatchButton(sender, eventType, CL_VEHICLE_SWATCH + i, VEHICLE_COLOUR_PREFIX[i],
                               d.m_VehicleColours[i]))
            return;

    // Answers of the pop-ups. A refusal or a dismissal refreshes too (the lists keep their
    // selection in the record).
    int answer = HandleListAnswer(sender, eventType, CL_SCHEME_LIST, SCHEME_PREFIX, MENU_SCHEME, d.m_ColourSchemes);
    // Each list is asked only while the answer is still -1, so the first one that recognises the
    // sender ends the search. A -2 ends it too.
    if (answer == -1)
        answer =
            HandleListAnswer(sender, eventType, CL_ENTRANCE_LIST, ENTRANCE_PREFIX, MENU_ENTRANCE, d.m_EntranceStyles);
    if (answer == -1)
        answer = HandleListAnswer(sender, eventType, CL_MAZE_LIST, MAZE_PREFIX, MENU_MAZE, d.m_MazeStyles);
    if (answer == -1)
        answer = HandleListAnswer(sender, eventType, CL_VEHICLE_CHOICE, CHOICE_PREFIX, MENU_CHOICE, d.m_VehicleSets);
    if (answer != -1) {
        // Handling the answer may have finished the window, and then its widgets must be left
        // alone.
        if (!IsFinished())
            RefreshColoursTab();
        return;
    }
    // The method is kept apart from the other lists because a new choice can change which vehicle
    // rows exist, which a refresh cannot show.
    answer = HandleListAnswer(sender, eventType, CL_VEHICLE_METHOD, METHOD_PREFIX, MENU_METHOD, d.m_VehicleSchemes);
    if (answer != -1) {
        if (IsFinished())
            return;
        // The vehicle rows follow the method.
        if (answer >= 0) {
            // The old widgets go before new ones are built, since BuildColoursTab fills the same
            // slots. An answer of -2 changed nothing, so a refresh is enough.
            ClearTab();
            BuildTab();
        } else {
            RefreshColoursTab();
        }
        return;
    }
    // The index is added to both the slot and the value id, so the three track and the three
    // vehicle entries must each stay consecutive in their enums.
    for (int i = 0; i < 3; ++i) {
        if (HandleSwatchAnswer(sender, eventType, CL_TRACK_SWATCH + i, TRACK_COLOUR_PREFIX[i],
                               VALUE_TRACK_COLOUR + i) != -1 ||
            HandleSwatchAnswer(sender, eventType, CL_VEHICLE_SWATCH + i, VEHICLE_COLOUR_PREFIX[i],
                               VALUE_VEHICLE_COLOUR + i) != -1) {
            if (!IsFinished())
                RefreshColoursTab();
            return;
        }
    }
}

// SetPaintMode pushes this same event when it turns the mode on. The name check keeps the window
// from ending its own paint mode when that event reaches it.
void LoInfoRide::OnColoursNotify(int kind, const char* name, const char*) {
    // Another ride window or a tool took paint mode.
    if (kind == HUD_EVENT_PAINT_MODE && m_PaintMode && !IsOwnName(name, PAINT_EVENT))
        SetPaintMode(false);
}

// Drops only the state. The widgets are not changed and no event is sent.
void LoInfoRide::LeaveColoursTab() {
    m_PaintMode = false;
    m_PaintTapArmed = false;
}

// ---- Music ----------------------------------------------------------------------------------------------

void LoInfoRide::BuildMusicTab() {
    GUIObject* body = GetBody();
    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        t.SetButtonSize(SWATCH, SWATCH);
        // The switch's centre is at 12, -12, so its box starts 2 units from the left and the top.
        GUIButtonIcon* toggle = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
            return t.MakeToggleButton(made, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, "RideInfoMusic",
                                      2.0f + SWATCH / 2.0f, -2.0f - SWATCH / 2.0f);
        });
        Slot(MU_SWITCH) = toggle;
    }
    // The label shares the switch's centre line at -12 and starts at 26, which is 4 units after
    // the switch ends.
    if (GUIText* label = make_text(m_Layer, body, 6.0f + SWATCH, -2.0f - SWATCH / 2.0f, HINT_SCALE, SCREEN_INK_PALE,
                                   GUIText::JUSTIFY_CENTER)) {
        label->SetMaxWidth(true, BASE_WIDTH - 10.0f - SWATCH);
        label->SetAutoScale(true, 0.3f);
        Slot(MU_LABEL) = label;
    }
    // The list's row starts at -24, 2 units below the bottom of the switch at -22.
    Slot(MU_STYLE_LIST) = make_list_button(m_Layer, body, 2.0f, -4.0f - SWATCH, CONTENT, nullptr);
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(MUSIC_HEIGHT);
    UpdateTab();
}

void LoInfoRide::TickMusicTab(float) {}

void LoInfoRide::RefreshMusicTab() {
    const RideWindowData& d = m_Info.m_Ride;
    // The switch follows the record and not the last tap, so a change the game did not take does
    // not stay on show.
    if (GUIButtonIcon* toggle = GUIButtonIcon::FromObject(GetWidget(MU_SWITCH)))
        toggle->SetToggleState(d.m_MusicOn != 0);
    if (GUIText* label = GUIText::FromObject(GetWidget(MU_LABEL)))
        label->SetText(hud_text("HUD_RIDE_PLAY_MUSIC"));
    SetEntryButtonText(MU_STYLE_LIST, d.m_MusicStyles);
    // The style shows while the music is off, but cannot be chosen.
    if (d.m_MusicOn == 0)
        if (GUIButtonBar* list = GUIButtonBar::FromObject(GetWidget(MU_STYLE_LIST)))
            list->SetEnabled(false);
}

void LoInfoRide::OnMusicTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    RideWindowData& d = m_Info.m_Ride;
    // Every event of the switch ends here, but only a release sends the change.
    if (sender == GetWidget(MU_SWITCH)) {
        if (info_button_released(eventType)) {
            SendSwitch(sender, BOOL_MUSIC);
        }
        return;
    }
    if (HandleListButton(sender, eventType, MU_STYLE_LIST, MUSIC_PREFIX, d.m_MusicStyles))
        return;
    const int style = HandleListAnswer(sender, eventType, MU_STYLE_LIST, MUSIC_PREFIX, MENU_MUSIC, d.m_MusicStyles);
    // Any answer, a dismissal included, updates the tab, unless handling it has finished the
    // window.
    if (style != -1 && !IsFinished())
        UpdateTab();
}

void LoInfoRide::OnMusicNotify(int, const char*, const char*) {}

// The music tab has no mode or pending tap of its own, so there is nothing to reset.
void LoInfoRide::LeaveMusicTab() {}
