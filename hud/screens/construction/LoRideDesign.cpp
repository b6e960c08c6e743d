// The ride design list: the window, its rows around the scroll position, the detail page of the
// shown design, and placing, turning, renaming and deleting.
#include "hud/screens/construction/LoRideDesign.h"
#include "hud/screens/common/ScreenFree.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/files/track_design_preview_types.h"
#include "game/map/ride_selector_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIObject.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUITallpineView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEditor.h"
#include "hud/HudEventManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/HudTutorialManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/PadActions.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/HudRide.h"

// Registers and implements the design list window. With both arguments -1 it manages saved designs
// (rename, delete); otherwise it selects one for building. The constructor lays out the window,
// fills a limited set of row widgets around the scroll position and selects the first row.
// Selecting loads a preview from the game session and rebuilds the whole detail page from it, and
// turning or switching scenery rebuilds it the same way. Input arrives through OnEvent, OnNotify
// and the per-frame Update, while the session's preview views are shared between lists and belong
// to the newest one.
HUD_LAYOUT(LAYOUT_RIDE_DESIGN, HUD_OPEN_WITH_TWO_ARGS, lo_ride_design_create) {
    return new LoRideDesign(args.m_A, args.m_B);
}

namespace {

// A row's id is this prefix plus its slot number, such as "RideDesignView3"; RowOf parses the
// number back out, so both must use the same form.
constexpr const char* ROW_PREFIX = "RideDesignView";
// The delete dialog is opened under this name, and its answer comes back as an event whose id is
// this name followed by "DialogYes".
constexpr const char* DELETE_QUESTION = "RideDesignDeleteRide";
// Handed to the name keyboard and compared again in OnNotify, which is how this screen knows the
// typed text is its own.
constexpr const char* RENAME_REQUESTER = "RideDesignRenameRide";
constexpr int DELETE_QUESTION_KIND = 6;  // delete and cancel
constexpr float WARNING_SECONDS = 8.0f;
// Sizes here are in UI units; BuildWidgets multiplies by the UI scale where it needs pixels.
constexpr float PREVIEW_WIDTH = 256.0f;
constexpr float LIST_WIDTH = 124.0f;
constexpr float PANEL_WIDTH = 128.0f;
constexpr float BUTTON_WIDTH = 128.0f;
constexpr float BUTTON_HEIGHT = 20.0f;
constexpr float STATISTICS_WIDTH = 252.0f;
constexpr float STATISTICS_HEIGHT = 80.0f;
constexpr float ROW_PITCH = 8.0f;
// The statistics' and notes' texts: the least size whose capitals stay readable at a UI scale of two.
constexpr float STAT_TEXT_SIZE = 0.6f;
constexpr float MARGIN = 2.0f;
// The list over the preview: the window as wide as the preview, the preview at most this
// share of its width high, the list taking the rest but never fewer rows than this.
constexpr float STACKED_WIDTH = PREVIEW_WIDTH + 2.0f * MARGIN + 2.0f;
// 0.75 of 256 caps the stacked preview at 192 units high.
constexpr float STACKED_PREVIEW_SHARE = 0.75f;
constexpr float STACKED_LIST_LEAST = 64.0f;
// The room under the preview: the statistics block and the row of buttons.
constexpr float BELOW_PREVIEW = 116.0f;
// The window's top band and the room kept under it for the bottom bars; a window that reaches
// under the corner controls starts this far below them.
constexpr float TOP_BAND = 34.0f;
constexpr float BOTTOM_ROOM = 34.0f;
constexpr float TITLE_HEIGHT = 20.0f;
constexpr float CORNER_GAP = 2.0f;
constexpr int ROTATE_IMAGE = 45;
constexpr int KEY_FRAMES[4] = {3, 4, 4, 4};

constexpr float DIVIDER_TINT[4] = {0.85f, 0.8f, 0.75f, 0.15f};

// Warning limits in hundredths: drawn red only beyond them.
constexpr int INTENSITY_LIMIT = 1000;
constexpr int POSITIVE_G_LIMIT = 500;
// The negative limit warns in the other direction: -250 is beyond it and drawn in the warning
// colour, -150 is not.
constexpr int NEGATIVE_G_LIMIT = -200;
constexpr int LATERAL_G_LIMIT = 280;

// The list whose preview views the session holds now.
const LoRideDesign* s_PreviewViewsOwner = nullptr;

void release() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSound();
}
// True when the sender's id is exactly prefix followed by suffix. Comparing the two parts in place
// avoids building a joined string, and a sender without an id simply doesn't match.
bool id_is(const GUIObject* sender, const char* prefix, const char* suffix) {
    const char* id = sender != nullptr ? sender->GetId() : nullptr;
    if (id == nullptr)
        return false;
    const size_t n = std::strlen(prefix);
    return std::strncmp(id, prefix, n) == 0 && std::strcmp(id + n, suffix) == 0;
}

// Common text set-up for this screen: limited width, automatic scaling, no collision and the
// shared animation set. A null string becomes an empty text, and null is returned when no widget
// could be made, so callers test the result.
GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float scale,
                   const float colour[4], int justify, float maxWidth, const char* string) {
    GUIText* text = screen_text(layer, parent, horz, vert, x, y, scale, colour, justify);
    if (text == nullptr)
        return nullptr;
    text->SetMaxWidth(true, maxWidth);
    text->SetAutoScale(true, 0.35f);
    text->SetCanCollide(false);
    text->SetObjectAnimSet(hud_anim_set());
    text->SetText(string != nullptr ? string : "");
    return text;
}

// Like make_text, this turns collision off. A view that must receive presses, such as a list row,
// has to turn it on again afterwards.
GUIView* make_view(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h,
                   const float colour[4]) {
    GUIView* view = screen_view(layer, parent, horz, vert, x, y, w, h, colour);
    if (view == nullptr)
        return nullptr;
    view->SetCanCollide(false);
    view->SetObjectAnimSet(hud_anim_set());
    return view;
}

GUIContentView* content_of(GUIObject* list) {
    GUIMultiView* view = GUIMultiView::FromObject(list);
    return view != nullptr ? view->GetContentView() : nullptr;
}

// A refused delete or rename in a dialog: "<what> <name><mark>" over the reason.
void show_refusal(const char* what, const char* name, const char* mark, const char* reason) {
    if (g_HudManager == nullptr)
        return;
    // Open popups are closed first so that the refusal doesn't stack on the question or keyboard
    // that led to it.
    g_HudManager->ClosePopups();
    // Twice a name's size leaves room for the translated words around the name; snprintf cuts off
    // whatever still doesn't fit.
    char message[LoRideDesign::NAME_BYTES * 2];
    std::snprintf(message, sizeof message, "%s %s%s\n%s", hud_text(what), name, mark, hud_text(reason));
    g_HudManager->ShowDialog(message);
}

}  // namespace

// ---- Life ---------------------------------------------------------------------------------------------

LoRideDesign::LoRideDesign(int vehicleEntry, int rideType)
    : m_Manage((vehicleEntry & rideType) == -1), m_VehicleEntry(vehicleEntry), m_RideType(rideType) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    // Position 0 is a real design, so an empty slot must hold -1 and not the zero a plain
    // initialisation would give.
    for (int& entry : m_RowTable)
        entry = -1;
    if (g_HudTutorialManager != nullptr)
        g_HudTutorialManager->SetConstructionKind(-1);
    BuildWidgets();
    // Clamping needs the finished frame, so it follows BuildWidgets, which can return early and
    // leave no root.
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
}

// The preview views go first, unless a newer list has taken them over, and the widgets after them.
LoRideDesign::~LoRideDesign() {
    ReleasePreviewViews();
    ReleaseWidgets();
}

// Takes the window down from the inside out: the detail page, then the rows, then the frame that
// carries the remaining widgets. The pointers into the frame are cleared last because nothing else
// resets them.
void LoRideDesign::ReleaseWidgets() {
    DestroyDetail();
    for (int i = 0; i < ROW_SLOTS; ++i) {
        screen_free(m_Rows[i]);  // the text goes with it
        m_RowTexts[i] = nullptr;
        m_RowTable[i] = -1;
    }
    m_ShownRows = 0;
    // Everything else hangs from the frame's shadow and root.
    ReleaseFrame();
    m_Custom = m_ListPanel = m_List = nullptr;
}

// Keeps the session's selector table at hand for BuildTitle. It is fetched again whenever the list
// changes, so the title doesn't read from an outdated pointer.
void LoRideDesign::RefreshGroups() {
    m_Groups = g_GameSession != nullptr ? g_GameSession->GetRideSelectorGroups() : nullptr;
}

// The order matters: LayOut sets the sizes that the preview views and the frame are made with, the
// frame supplies the body that the other widgets hang from, and the rows need the list before one
// can be selected.
void LoRideDesign::BuildWidgets() {
    RefreshGroups();
    m_Layer = AcquireInfoLayer();
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    const float s = screen_ui_scale();
    // The screen height in UI units, so 1080 pixels at a scale of 2 give 540. LayOut works in
    // these units throughout.
    const float S = float(engine->GetConfig().m_ScreenHeight) / s;
    const bool select = !m_Manage;
    LayOut(S, screen_units_wide(), select);
    if (g_GameSession != nullptr) {
        // The view size in pixels, rounded down to a multiple of four by clearing the two low
        // bits. At a scale of 1.35 the width is 345.6, cut to 345 and then to 344.
        const int w = int(PREVIEW_WIDTH * s) & ~3;
        const int h = int(m_PreviewHeight * s) & ~3;
        g_GameSession->CreateTrackDesignPreviewViews(w, h);
        m_PreviewViewsCreated = true;
        // Creating the views makes this list their owner. An older list that is still fading out
        // sees the change in ReleasePreviewViews and leaves them alone.
        s_PreviewViewsOwner = this;
    }

    HudTemplates& t = *g_HudTemplates;
    t.BuildDragLayoutFrame(m_Frame, m_Layer, select ? HUD_PLACE_TOP_LEFT : HUD_PLACE_CENTRED, false, false, select,
                           select, m_Width, m_Height);
    GUIObject* body = m_Frame.m_Body;
    if (body == nullptr)
        return;
    // A general title for a start; BuildTitle replaces it with the ride's name once a detail page
    // is built and the selector holds a valid item.
    if (m_Frame.m_Title != nullptr)
        m_Frame.m_Title->SetText(hud_text(select ? "HUD_RIDE_SELECT_DESIGN" : "HUD_RIDE_MANAGE_DESIGNS"));

    if (select) {
        t.Reset();
        t.UseToolButtonStyle();
        t.SetTextButtonSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        // Under the list: at the body's bottom beside the preview, else over the preview.
        const bool stacked = m_DetailTop > 0.0f;
        // The stacked position matches the row LayOut reserved. With a list 100 high the centre is
        // at -(2 + 100 + 4 + 2 + 10) = -118, so the button covers 108 to 128, and m_DetailTop is 2
        // + 100 + 4 + 22 = 128, right at its lower edge.
        GUIButtonFrame* custom = t.MakeTextButton(
            lo_box_spawn(GUITYPE_BUTTON_FRAME, m_Layer), body, GUI_ANCHOR_LEFT,
            stacked ? GUI_ANCHOR_TOP : GUI_ANCHOR_BOTTOM, hud_text("HUD_RIDE_BUILD_CUSTOM_DESIGN"), "RideDesignCustom",
            MARGIN + BUTTON_WIDTH / 2.0f,
            stacked ? -(MARGIN + m_ListHeight + 4.0f + MARGIN + BUTTON_HEIGHT / 2.0f) : MARGIN + BUTTON_HEIGHT / 2.0f);
        if ((m_Custom = custom) != nullptr)
            custom->SetEnabled(true);
    }

    t.Reset();
    t.SetPanelFrame(13);
    // The panel is 4 larger than the list both ways, which leaves a border of 2 around the centred
    // list.
    GUIFrameView* panel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP,
                    "RideDesignListFrame", MARGIN + (m_ListWidth + 4.0f) / 2.0f,
                    -(MARGIN + (m_ListHeight + 4.0f) / 2.0f), m_ListWidth + 4.0f, m_ListHeight + 4.0f);
    if ((m_ListPanel = panel) != nullptr) {
        panel->SetCanCollide(false);
        if (GUIMultiView* list = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, m_Layer))) {
            list->SetParent(panel);
            list->SetHorzAnchor(GUI_ANCHOR_CENTER);
            list->SetVertAnchor(GUI_ANCHOR_CENTER);
            list->SetSize(m_ListWidth, m_ListHeight);
            list->SetPositionXY(0.0f, 0.0f);
            list->SetOrderType(GUIMultiView::ORDER_TOP);
            list->SetId("RideDesignList");
            list->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_RIGHT, 4.0f, -2.0f);
            if (GUIContentView* content = list->GetContentView())
                content->SetColorV(SCREEN_INK_SHADE_LIGHT);
            // Kept before RebuildRows runs, since the rows are parented to this list's content
            // view.
            m_List = list;
        }
    }

    RebuildRows();
    // SelectRow refuses a slot without a design, so with an empty list the window opens without a
    // detail page.
    if (select || m_ListLength > 0)
        SelectRow(0);
    t.SetDragLayoutHeight(m_Frame, m_Height);
}

// The body fills the screen's height between the top band and the bottom bars, less the corner
// controls' band where the window reaches under them. Beside the preview the list takes the
// body's height (less the custom button's row); on a screen too narrow for both the list
// stands over the preview, which keeps the height its width suggests where the screen allows.
void LoRideDesign::LayOut(float screenHigh, float screenWide, bool select) {
    // The button row is 2 + 20 = 22 high when selecting and absent when managing; the stacked sums
    // below take it off the list's room and add it to the detail page's top.
    const float buttonRow = select ? MARGIN + BUTTON_HEIGHT : 0.0f;
    const bool stacked = screenWide < WIDTH + 2.0f * SCREEN_EDGE_MARGIN;
    m_Width = stacked ? STACKED_WIDTH : WIDTH;
    float top = screenHigh - TOP_BAND;
    const BuildBarCorner corner = build_bar_corner();
    // Finds the leftmost edge of the corner controls as a negative offset from the screen's right
    // side. A control centred at -20 and 30 wide reaches to -35. Starting from 0 means controls
    // further right don't move the result.
    float cornerLeft = 0.0f;
    for (const BuildBarPlace* p : {&corner.m_Map, &corner.m_RotateRight, &corner.m_RotateLeft, &corner.m_Magnifier})
        cornerLeft = std::min(cornerLeft, p->m_X - p->m_Width / 2.0f);
    // On a screen 300 wide with cornerLeft at -60 there are 300 - 60 + 2 = 242 units free. The
    // stacked window is 256 + 4 + 2 = 262 wide, so it would reach under the controls and its top
    // is lowered below them.
    if (m_Width > screenWide + cornerLeft + CORNER_GAP)
        top = std::min(top, screenHigh - corner.m_Height - CORNER_GAP);
    // A screen 540 high without the corner band gives 506 - 20 - 34 = 452. The lower bound of 116
    // + 4 + 32 = 152 keeps a usable strip of preview above the statistics on very low screens.
    m_Height = std::max(top - TITLE_HEIGHT - BOTTOM_ROOM, BELOW_PREVIEW + 2.0f * MARGIN + 32.0f);
    if (!stacked) {
        m_ListWidth = LIST_WIDTH;
        // Zero also stands for the side-by-side layout: BuildWidgets takes any value above zero as
        // stacked when it places the custom button.
        m_DetailTop = 0.0f;
        m_PreviewHeight = m_Height - BELOW_PREVIEW;
        // The 22 units between the two cases are the custom button's row, which a managing list
        // doesn't have. A height of 452 gives 444 when managing and 422 when selecting.
        m_ListHeight = m_Manage ? m_Height - 8.0f : m_Height - 30.0f;
        return;
    }
    m_ListWidth = PREVIEW_WIDTH - 4.0f;
    // What the list and the preview have to divide between them. When selecting at a height of 452
    // it is 452 - 116 - (2 + 4 + 22 + 2) = 306.
    const float shared = m_Height - BELOW_PREVIEW - (MARGIN + 4.0f + buttonRow + MARGIN);
    // The preview gets its suggested height only if the list keeps its least height: from 306 it
    // takes min(192, 306 - 64) = 192, and the list gets the remaining 114.
    m_PreviewHeight = std::min(PREVIEW_WIDTH * STACKED_PREVIEW_SHARE, shared - STACKED_LIST_LEAST);
    // On very low screens the subtraction can go negative: a height of 152 shares out 6 units, and
    // 6 - 64 = -58. The two lower bounds keep the preview and the list at a positive size, even
    // though together they then exceed the shared room.
    m_PreviewHeight = std::max(m_PreviewHeight, 32.0f);
    m_ListHeight = std::max(shared - m_PreviewHeight, ROW_HEIGHT);
    // The top of the detail page below list and button. With the figures above it is 2 + 114 + 4 +
    // 22 = 142, and 142 + 2 + 192 + 116 comes back to the window height of 452.
    m_DetailTop = MARGIN + m_ListHeight + 4.0f + buttonRow;
}

// ---- Rows ---------------------------------------------------------------------------------------------

int LoRideDesign::FirstVisibleRow() const {
    GUIContentView* content = content_of(m_List);
    if (content == nullptr)
        return 0;
    MthVector2 at{0.0f, 0.0f};
    content->GetPosition(&at);
    // The content's vertical position grows as the list scrolls down, so dividing by the row
    // height gives the rows that have passed the top edge. A position of 2.7 rows answers 2.
    const float row = at.y / ROW_HEIGHT;
    // Content pulled above its start has a negative position and counts as row 0.
    return row > 0.0f ? int(row) : 0;
}

// Reads the list afresh and spreads a limited number of row widgets around the scroll position.
// Existing widgets are reused and merely moved, renamed and recoloured. It runs on opening, when
// the scroll reaches another row and after a design was changed; the detail page is left as it is.
void LoRideDesign::RebuildRows() {
    m_PressedRow = -1;
    GUIContentView* content = content_of(m_List);
    // The low byte of each argument is passed on, so a managing list, where both are -1, asks with
    // 255 for both.
    const int length =
        g_GameSession != nullptr ? g_GameSession->BuildTrackDesignList(m_RideType & 0xFF, m_VehicleEntry & 0xFF) : 0;
    m_ListLength = length > 0 ? length : 0;
    m_ShownRows = m_ListLength < ROW_LIMIT ? m_ListLength : ROW_LIMIT;
    // The content is sized for the whole list and not just the built rows, so the scroll bar
    // covers designs that have no widget yet.
    if (GUIMultiView* list = GUIMultiView::FromObject(m_List))
        list->SetContentSize(m_ListWidth, ROW_HEIGHT * float(m_ListLength));
    const int visible = FirstVisibleRow();
    // Begins two rows above the visible ones, so a small scroll upwards already finds rows in
    // place before the next rebuild.
    int first = visible <= 2 ? 0 : visible - 2;
    // Near the end the rows are shifted back so that they all hold a design. With 20 shown rows of
    // 50 and row 45 on top, first is 43; 43 + 20 exceeds 50, so it becomes 30. It can't go below
    // zero, as no more rows are shown than the list has.
    if (first + m_ShownRows > m_ListLength)
        first = m_ListLength - m_ShownRows;
    // Update compares against this value, so it must be stored on each rebuild or the rows would
    // be rebuilt every frame.
    m_FirstVisible = m_LastFirstVisible = visible;

    for (int i = 0; i < ROW_SLOTS; ++i) {
        // Slots beyond the list's length lose their widget and their position, so an old row can't
        // be pressed after the list has shrunk.
        if (i >= m_ShownRows || content == nullptr) {
            screen_free(m_Rows[i]);
            m_RowTexts[i] = nullptr;
            m_RowTable[i] = -1;
            continue;
        }
        if (m_Rows[i] == nullptr) {
            GUIView* row = make_view(m_Layer, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, m_ListWidth / 2.0f, 0.0f,
                                     m_ListWidth, ROW_HEIGHT, SCREEN_INK_NONE);
            if (row == nullptr)
                continue;
            char id[48];
            std::snprintf(id, sizeof id, "%s%d", ROW_PREFIX, i);
            row->SetId(id);
            // make_view switched collision off; without this the row would get no touch events.
            row->SetCanCollide(true);
            m_Rows[i] = row;
            m_RowTexts[i] = make_text(m_Layer, row, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 2.0f, 0.0f, 0.65f,
                                      SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, m_ListWidth - 4.0f, "");
        }
        const int position = first + i;
        // Slot and list position differ once the list is scrolled. Code that asks the session for
        // a design must use this position and not the slot number.
        m_RowTable[i] = position;
        // Rows are anchored at the top and placed by their centre, downwards being negative:
        // position 3 lies 3.5 row heights below the top.
        m_Rows[i]->SetPositionXY(m_ListWidth / 2.0f, -(ROW_HEIGHT * float(position)) - ROW_HEIGHT / 2.0f);
        m_Rows[i]->SetColorV(SCREEN_INK_NONE);
        if (m_RowTexts[i] != nullptr) {
            char name[NAME_BYTES];
            std::snprintf(name, sizeof name, "\"%s\"",
                          g_GameSession != nullptr ? g_GameSession->GetTrackDesignName(position) : "");
            m_RowTexts[i]->SetText(name);
            m_RowTexts[i]->SetColorV(SCREEN_INK_PALE);
        }
    }
    // The selection is a list position: one the list no longer holds is gone, and the row that
    // shows it (if any) is the selected row now.
    if (!SelectionValid())
        m_SelectedDesign = -1;
    // The selected design may have scrolled out of the built rows. Then no row is lit, but
    // m_SelectedDesign and the detail page remain valid.
    m_SelectedRow = -1;
    for (int i = 0; i < m_ShownRows && m_SelectedDesign >= 0; ++i)
        if (m_RowTable[i] == m_SelectedDesign)
            m_SelectedRow = i;
    HighlightRow(m_SelectedRow);
}

// Lights one row and resets the others in the same pass, so at most one is lit. Passing -1 clears
// them all.
void LoRideDesign::HighlightRow(int row, bool pressed) {
    for (int i = 0; i < m_ShownRows; ++i) {
        const bool lit = i == row;
        if (m_Rows[i] != nullptr)
            m_Rows[i]->SetColorV(lit ? (pressed ? SCREEN_INK_OCHRE : SCREEN_INK_GOLD) : SCREEN_INK_NONE);
        if (m_RowTexts[i] != nullptr)
            m_RowTexts[i]->SetColorV(lit ? SCREEN_INK_DARK : SCREEN_INK_PALE);
    }
}

// Maps an event's sender to its row slot, or -1. "RideDesignView3" gives 3 if that slot is shown,
// while "RideDesignView3x" is refused because the number doesn't end the id.
int LoRideDesign::RowOf(const GUIObject* sender) const {
    const char* id = sender != nullptr ? sender->GetId() : nullptr;
    const size_t n = std::strlen(ROW_PREFIX);
    // The digit is tested first because strtol would also accept leading spaces or a sign.
    if (id == nullptr || std::strncmp(id, ROW_PREFIX, n) != 0 || id[n] < '0' || id[n] > '9')
        return -1;
    char* end = nullptr;
    const long row = std::strtol(id + n, &end, 10);
    if (end == nullptr || *end != '\0' || row < 0 || row >= m_ShownRows)
        return -1;
    // The very widget built for the row, showing a position the list holds.
    if (m_Rows[row] != sender || m_RowTable[row] < 0 || m_RowTable[row] >= m_ListLength)
        return -1;
    return int(row);
}

// Makes a row's design the selected one and shows its detail page. It changes nothing and returns
// false for a slot without a design, which OnEvent relies on before placing.
bool LoRideDesign::SelectRow(int row) {
    if (row < 0 || row >= m_ShownRows || m_RowTable[row] < 0 || m_RowTable[row] >= m_ListLength ||
        g_GameSession == nullptr)
        return false;
    HighlightRow(row);
    m_SelectedRow = row;
    m_SelectedDesign = m_RowTable[row];
    DestroyDetail();
    // When selecting, the rotation already chosen carries over to the next design; a managing list
    // has no rotate button and loads with 0. The returned preview is a reference to the session's
    // data, so the page is built from it straight away.
    const TrackDesignPreview& preview =
        g_GameSession->LoadTrackDesignPreview(m_SelectedDesign, m_Manage ? 0 : m_Rotation, m_IncludeScenery ? 1 : 0);
    BuildDetail(preview);
    return true;
}

// Selects list position 0 without needing a row widget for it: if the list is scrolled down,
// m_SelectedRow stays -1 and the page still appears. An empty list leaves everything unselected.
void LoRideDesign::ShowFirstDesign() {
    if (m_ListLength <= 0 || g_GameSession == nullptr)
        return;
    m_SelectedDesign = 0;
    m_SelectedRow = -1;
    for (int i = 0; i < m_ShownRows; ++i)
        if (m_RowTable[i] == 0)
            m_SelectedRow = i;
    HighlightRow(m_SelectedRow);
    m_Rotation = 0;
    DestroyDetail();
    BuildDetail(g_GameSession->LoadTrackDesignPreview(0, 0, m_IncludeScenery ? 1 : 0));
}

// ---- The detail page ------------------------------------------------------------------------------------

void LoRideDesign::DestroyDetail() {
    for (GUIObject*& w : m_Detail) {
        screen_free(w);
    }
    for (GUIText*& text : m_Stats)
        text = nullptr;  // they hung from the statistics frames
    // BuildStatistics reads this flag to decide on the scenery switch, so it must not survive from
    // the previous page.
    m_PreviewBuilt = false;
}

// Turning and switching scenery replace the whole page, so figures, notes and cost come from the
// same preview as the picture.
void LoRideDesign::ShowPreview(const TrackDesignPreview& preview) {
    DestroyDetail();
    BuildDetail(preview);
}

// Builds the page for one preview into slots that must be empty, which is why callers run
// DestroyDetail first. The picture comes before the statistics, because the scenery switch there
// depends on m_PreviewBuilt.
void LoRideDesign::BuildDetail(const TrackDesignPreview& preview) {
    m_VehicleUnavailable = false;
    GUIObject* body = m_Frame.m_Body;
    if (body == nullptr || g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    const float W = PREVIEW_WIDTH, P = m_PreviewHeight, top = m_DetailTop;
    // Offsets of the preview's centre from the body's top right corner, hence negative. Beside the
    // list, with a preview 336 high, they are -(2 + 128) = -130 and -(0 + 2 + 168) = -170.
    const float previewX = -(MARGIN + W / 2.0f), previewY = -(top + MARGIN + P / 2.0f);

    // 1: the preview over a dark backdrop.
    m_Detail[DETAIL_BACKDROP] =
        make_view(m_Layer, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, previewX, previewY, W, P, SCREEN_INK_SHADE);
    if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(lo_box_spawn(GUITYPE_SIMPLE_MINI_VIEW, m_Layer))) {
        view->SetParent(body);
        view->SetHorzAnchor(GUI_ANCHOR_RIGHT);
        view->SetVertAnchor(GUI_ANCHOR_TOP);
        view->SetSize(W, P);
        view->SetPositionXY(previewX, previewY);
        view->SetColorV(SCREEN_INK_NONE);
        // The preview names which of the session's views this widget draws; the picture itself
        // isn't held here.
        view->SetDrawViewIndex(int32_t(preview.m_View));
        view->SetContentSize(true, false, W, P, 1.0f);
        view->SetCanScissor(true);
        view->SetCanCollide(false);
        view->SetDrawEnabled(true);
        m_Detail[DETAIL_PREVIEW] = view;
        m_PreviewBuilt = true;
    }
    GUIObject* frame = m_Detail[DETAIL_BACKDROP];

    // 2: the brand badge on the preview's top left corner.
    if (GUITallpineView* brand = GUITallpineView::FromObject(lo_box_spawn(GUITYPE_TALLPINE_VIEW, m_Layer))) {
        if (frame != nullptr)
            brand->SetParent(frame);
        brand->SetHorzAnchor(GUI_ANCHOR_LEFT);
        brand->SetVertAnchor(GUI_ANCHOR_TOP);
        brand->SetSize(25.0f, 35.0f);
        // Half the badge's size plus 2 puts its edges 2 units inside the corner.
        brand->SetPositionXY(2.0f + 12.5f, -(2.0f + 17.5f));
        brand->SetCanCollide(false);
        brand->SetDrawEnabled(preview.m_Locked != 0);
        brand->SetCanDraw(preview.m_Locked != 0);
        m_Detail[DETAIL_BRAND] = brand;
    }

    // 3: turning and building, or renaming and deleting.
    const bool costShown = preview.m_Cost != 0;
    if (!m_Manage) {
        t.Reset();
        t.SetButtonSize(20.0f, 20.0f);
        t.SetButtonFrames(ROTATE_IMAGE, ROTATE_IMAGE, ROTATE_IMAGE, ROTATE_IMAGE, KEY_FRAMES[0], KEY_FRAMES[1],
                          KEY_FRAMES[2], KEY_FRAMES[3]);
        m_Detail[DETAIL_ROTATE] =
            t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_Layer), body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP,
                         "RotateRight90", -(MARGIN + 12.0f), -(top + MARGIN + 12.0f));
        // The build button exists for touch and pad use; with a pointer, releasing on a row places
        // the design directly.
        if (!screen_pointer_mode()) {
            char label[NAME_BYTES];
            // The colon leads over to the price, which step 7 draws at the right end of this same
            // button.
            if (costShown)
                std::snprintf(label, sizeof label, "%s:", hud_text("HUD_SCENERY_BUILD"));
            else
                std::snprintf(label, sizeof label, "%s", hud_text("HUD_SCENERY_BUILD"));
            t.Reset();
            t.UseToolButtonStyle();
            t.SetTextButtonSize(BUTTON_WIDTH, BUTTON_HEIGHT);
            GUIButtonFrame* build = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_Layer), body,
                                                     GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, label, "RideDesignBuild",
                                                     -(MARGIN + BUTTON_WIDTH / 2.0f), MARGIN + BUTTON_HEIGHT / 2.0f);
            if ((m_Detail[DETAIL_BUILD] = build) != nullptr) {
                build->SetEnabled(SelectionValid());
                // The label starts 4 from the left beside a cost, else it stands in the middle.
                if (GUIText* text = build->GetLabel(); text != nullptr && !costShown) {
                    text->SetHorzJustify(GUIText::JUSTIFY_CENTER);
                    text->SetPositionXY(0.0f, 0.0f);
                }
            }
        }
    } else {
        t.Reset();
        t.UseToolButtonStyle();
        t.SetTextButtonSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        struct Button {
            int m_Slot;
            const char* m_Key;
            const char* m_Id;
            float m_X;
        };
        // The centres lie at -(2 + 192) = -194 and -(2 + 64) = -66. That is 128 apart, exactly one
        // button width, so the two stand side by side without a gap.
        const Button buttons[2] = {
            {DETAIL_RENAME, "HUD_RENAME", "RideDesignRename", -(MARGIN + BUTTON_WIDTH * 1.5f)},
            {DETAIL_DELETE, "HUD_DELETE", "RideDesignDelete", -(MARGIN + BUTTON_WIDTH / 2.0f)},
        };
        for (const Button& b : buttons) {
            GUIButtonFrame* button =
                t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_Layer), body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM,
                                 hud_text(b.m_Key), b.m_Id, b.m_X, MARGIN + BUTTON_HEIGHT / 2.0f);
            if ((m_Detail[b.m_Slot] = button) != nullptr)
                button->SetEnabled(SelectionValid());
        }
    }

    // 4: the scenery note.
    const float noteX = -(MARGIN + W / 2.0f);
    // The note needs all three: scenery switched on, the session's flag that the design has some,
    // and a loaded preview. The result is used again below to place the vehicle note.
    const bool sceneryNote = m_IncludeScenery &&
                             (GameSession::GetTrackDesignMeasureFlags() & TRACK_DESIGN_MEASURE_HAS_SCENERY) != 0 &&
                             preview.m_Loaded;
    if (sceneryNote)
        m_Detail[DETAIL_SCENERY_NOTE] =
            make_text(m_Layer, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, noteX, 127.0f, STAT_TEXT_SIZE,
                      SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER, W - 8.0f, hud_text("HUD_RIDE_DESIGN_INCLUDES_SCENERY"));

    // 5: the name over the preview's top, copied into both name fields.
    std::snprintf(m_ShownName, sizeof m_ShownName, "\"%s\"", preview.m_Name != nullptr ? preview.m_Name : "");
    // The two copies serve different actions: the delete question and the rename keyboard use
    // m_CurrentName, placing uses m_ShownName. Both include the quotation marks.
    std::snprintf(m_CurrentName, sizeof m_CurrentName, "%s", m_ShownName);
    if (GUIText* name = make_text(m_Layer, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, noteX, -(top + MARGIN + 10.0f),
                                  0.85f, SCREEN_INK_DIM, GUIText::JUSTIFY_CENTER, W, m_ShownName)) {
        // Replaces the lower scaling value of 0.35 that make_text sets, so the name over the
        // picture keeps to 0.75.
        name->SetAutoScale(true, 0.75f);
        // Over the picture: the rimmed glyphs stand out from its light and dark parts alike.
        name->SetFont(hud_ui_item(HUD_ITEM_FONT_OUTLINED));
        m_Detail[DETAIL_NAME] = name;
    }

    // 6..8, 10, 12: the statistics block and the scenery switch.
    BuildStatistics(preview);

    // 7: the cost.
    if (costShown) {
        char money[HUD_MONEY_TEXT_BYTES];
        format_money_whole(money, sizeof money, preview.m_Cost);
        char cost[NAME_BYTES];
        if (!screen_pointer_mode()) {
            std::snprintf(cost, sizeof cost, "%s+", money);
        } else {
            const bool noMoney = g_GameSession != nullptr && g_GameSession->GetStatus().m_NoMoney != 0;
            // Where the park runs without money the pointer text is left empty, though the widget
            // is still made.
            if (noMoney)
                cost[0] = '\0';
            else
                std::snprintf(cost, sizeof cost, "%s: %s", hud_text("HUD_COST"), money);
        }
        // Over the build button by touch, on the window's body with a pointer.
        m_Detail[DETAIL_COST] = make_text(
            m_Layer, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, -(MARGIN + 4.0f), MARGIN + BUTTON_HEIGHT / 2.0f, 0.65f,
            screen_pointer_mode() ? SCREEN_INK_PALE : SCREEN_INK_BLACK, GUIText::JUSTIFY_RIGHT, 126.0f, cost);
        // Turns off the automatic scaling from make_text and keeps the price at a fixed 0.65.
        if (GUIText* text = static_cast<GUIText*>(m_Detail[DETAIL_COST]))
            text->SetAutoScale(false, 0.65f);
    }

    // 9: the vehicle note.
    if (preview.m_VehicleMissing != 0) {
        // Remembered for PlaceDesign, which still places the design but adds a warning.
        m_VehicleUnavailable = true;
        // Both notes want the height of 127; when the scenery note is there, this one moves 20 up
        // to 147.
        m_Detail[DETAIL_VEHICLE_NOTE] = make_text(
            m_Layer, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, noteX, sceneryNote ? 147.0f : 127.0f, STAT_TEXT_SIZE,
            SCREEN_INK_WARN, GUIText::JUSTIFY_CENTER, W - 8.0f, hud_text("HUD_RIDE_VEHICLE_DESIGN_UNAVAILABLE"));
    }

    // 11: the title names the ride being built.
    BuildTitle();
}

// Adds one caption and value pair to a statistics panel. The label is a text key that is looked up
// here, whereas the value is finished text. Both become children of the panel and go with it, so
// DestroyDetail just clears the pointers.
void LoRideDesign::AddStatistic(int stat, GUIObject* parent, float x, float y, float width, const char* label,
                                const char* value, bool warn) {
    if (parent == nullptr)
        return;
    char caption[NAME_BYTES];
    std::snprintf(caption, sizeof caption, "%s:", hud_text(label));
    GUIText* l = make_text(m_Layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, x, y, STAT_TEXT_SIZE, SCREEN_INK_PALE,
                           GUIText::JUSTIFY_LEFT, width * 0.55f, caption);
    // The values stand out on the dark panels as their captions do.
    GUIText* v = make_text(m_Layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, x + width * 0.58f, y, STAT_TEXT_SIZE,
                           warn ? SCREEN_INK_WARN : SCREEN_INK_DIM, GUIText::JUSTIFY_LEFT, width * 0.4f, value);
    (void)l;
    // The value texts are kept by statistic; an index outside the range still draws its row but
    // isn't recorded.
    if (stat >= 0 && stat < STAT_COUNT)
        m_Stats[stat] = v;
}

void LoRideDesign::BuildStatistics(const TrackDesignPreview& p) {
    GUIObject* body = m_Frame.m_Body;
    if (body == nullptr || g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // The centre of the block, 4 below the preview. Beside the list with a preview 336 high it is
    // -(0 + 2 + 336 + 4 + 40) = -382.
    const float blockY = -(m_DetailTop + MARGIN + m_PreviewHeight + 4.0f + STATISTICS_HEIGHT / 2.0f);
    t.Reset();
    t.SetPanelFrame(13);
    GUIFrameView* left = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP,
                                     "RideDesignStatistics", -(MARGIN + 2.0f + STATISTICS_WIDTH / 2.0f), blockY,
                                     STATISTICS_WIDTH, STATISTICS_HEIGHT);
    m_Detail[DETAIL_STATISTICS] = left;
    t.Reset();
    t.SetPanelFrame(13);
    const float half = STATISTICS_WIDTH / 2.0f;
    // This panel covers the right half of the full-width one: its centre is at -(4 + 63) = -67
    // with a width of 126, while the wide one is centred at -130.
    GUIFrameView* right =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP,
                    "RideDesignStatisticsRight", -(MARGIN + 2.0f + half / 2.0f), blockY, half, STATISTICS_HEIGHT);
    m_Detail[DETAIL_STATISTICS_RIGHT] = right;
    if (left != nullptr)
        left->SetCanCollide(false);
    if (right != nullptr)
        right->SetCanCollide(false);
    // Stands at -(2 + 2 + 126) = -130, the line where the two columns meet.
    m_Detail[DETAIL_DIVIDER] = make_view(m_Layer, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -(MARGIN + 2.0f + half),
                                         blockY, 2.0f, STATISTICS_HEIGHT - 8.0f, DIVIDER_TINT);

    // The scenery switch in the left frame's bottom left corner (only with a built preview).
    if (left != nullptr && m_PreviewBuilt) {
        t.Reset();
        t.SetButtonSize(16.0f, 16.0f);
        GUIButtonIcon* toggle = t.MakeToggleButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_Layer), left, GUI_ANCHOR_LEFT,
                                                   GUI_ANCHOR_BOTTOM, "ToggleScenery", 4.0f + 8.0f, 4.0f + 8.0f);
        // The page is rebuilt after each switch, so the new button must be given the current
        // state.
        if ((m_Detail[DETAIL_SCENERY] = toggle) != nullptr)
            toggle->SetToggleState(m_IncludeScenery);
        // Centred 12 above the block's bottom, level with the switch, whose centre is 4 + 8 = 12
        // above the same edge.
        m_Detail[DETAIL_SCENERY_LABEL] =
            make_text(m_Layer, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -(MARGIN + 2.0f + half + half / 2.0f - 12.0f),
                      blockY - STATISTICS_HEIGHT / 2.0f + 12.0f, STAT_TEXT_SIZE, SCREEN_INK_PALE,
                      GUIText::JUSTIFY_CENTER, half - 28.0f, hud_text("HUD_RIDE_INCLUDE_SCENERY"));
    }

    // One buffer serves all rows, and the helpers below read it by reference. Each value must
    // therefore be added before the next one is formatted.
    char value[NAME_BYTES];
    char part[HUD_MONEY_TEXT_BYTES];
    const float colWidth = half - 8.0f;
    // The vertical place of row n, measured down from the panel's top. The space row uses n = 3
    // with 4 extra: -(6 + 24 + 4) = -34, set slightly apart from the ratings.
    auto rowY = [](int n, float extra) { return -(6.0f + ROW_PITCH * float(n) + extra); };
    // The left column: the three ratings and the space.
    auto rating = [&](int n, int stat, const char* key, int hundredths, bool warn) {
        // Ratings are held in hundredths: 678 is shown as 6.78, followed by the word for an
        // estimate.
        std::snprintf(value, sizeof value, "%.2f %s", double(hundredths) / 100.0, hud_text("HUD_RIDE_APPROX"));
        AddStatistic(stat, left, 4.0f, rowY(n, 0.0f), colWidth, key, value, warn);
    };
    rating(0, STAT_EXCITEMENT, "HUD_RIDE_EXCITEMENT_RATING", p.m_Excitement, false);
    rating(1, STAT_INTENSITY, "HUD_RIDE_INTENSITY_RATING", p.m_Intensity, p.m_Intensity > INTENSITY_LIMIT);
    rating(2, STAT_NAUSEA, "HUD_RIDE_NAUSEA_RATING", p.m_Nausea, false);
    // A flag tells whether the design provides this figure; without it the row is left out instead
    // of showing a zero.
    if (p.m_Statistics & TRACK_DESIGN_STAT_FOOTPRINT) {
        std::snprintf(value, sizeof value, "%d x %d %s", int(p.m_FootprintX), int(p.m_FootprintY),
                      hud_text("HUD_RIDE_BLOCKS"));
        AddStatistic(STAT_SPACE, left, 4.0f, rowY(3, 4.0f), colWidth, "HUD_RIDE_SPACE_REQUIRED", value, false);
    }

    // The right column: a row per statistic the flags give.
    int n = 0;
    // The row number advances just for rows that are really added, so a design without some
    // figures leaves no gaps in the column.
    auto add = [&](int stat, const char* key, bool warn) {
        AddStatistic(stat, right, 4.0f, rowY(n++, 0.0f), colWidth, key, value, warn);
    };
    if (p.m_Statistics & TRACK_DESIGN_STAT_SPEEDS) {
        format_speed(value, sizeof value, int(p.m_MaxSpeed));
        add(STAT_MAX_SPEED, "HUD_RIDE_MAX_SPEED", false);
        format_speed(value, sizeof value, int(p.m_AverageSpeed));
        add(STAT_AVERAGE_SPEED, "HUD_RIDE_AVERAGE_SPEED", false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_LENGTH) {
        format_length(value, sizeof value, int(p.m_RideLength));
        add(STAT_LENGTH, "HUD_RIDE_RIDE_LENGTH", false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_HOLES) {
        std::snprintf(value, sizeof value, "%d", int(p.m_Holes));
        add(STAT_HOLES, "HUD_RIDE_GOLF_HOLES", false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_G_FORCES) {
        format_g_force(value, sizeof value, p.m_MaxPositiveG);
        add(STAT_POSITIVE_G, "HUD_RIDE_MAX_POSITIVE_G", p.m_MaxPositiveG > POSITIVE_G_LIMIT);
        format_g_force(value, sizeof value, p.m_MaxNegativeG);
        add(STAT_NEGATIVE_G, "HUD_RIDE_MAX_NEGATIVE_G", p.m_MaxNegativeG < NEGATIVE_G_LIMIT);
        format_g_force(value, sizeof value, p.m_MaxLateralG);
        add(STAT_LATERAL_G, "HUD_RIDE_MAX_LATERAL_G", p.m_MaxLateralG > LATERAL_G_LIMIT);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_AIR_TIME) {
        // Going through 16 unsigned bits keeps a large value from turning negative: -1 would be
        // read as 65535.
        format_seconds_hundredths(value, sizeof value, uint32_t(uint16_t(p.m_AirTime)));
        add(STAT_AIR_TIME, "HUD_RIDE_TOTAL_AIR_TIME", false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_DROPS) {
        std::snprintf(value, sizeof value, "%d", int(p.m_Drops));
        add(STAT_DROPS, "HUD_RIDE_DROPS", false);
        format_length(part, sizeof part, int(p.m_HighestDrop));
        std::snprintf(value, sizeof value, "%s", part);
        add(STAT_DROP_HEIGHT, "HUD_RIDE_HIGHEST_DROP_HEIGHT", false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_INVERSIONS) {
        std::snprintf(value, sizeof value, "%d", int(p.m_Inversions));
        add(STAT_INVERSIONS, "HUD_RIDE_INVERSIONS", false);
    }
}

// Puts the ride's name into the window title. If the title, the ride tool, the groups or a valid
// selector item is lacking, the earlier title stays.
void LoRideDesign::BuildTitle() {
    GUIText* title = m_Frame.m_Title;
    HudRide* ride = g_HudRide;
    if (title == nullptr || ride == nullptr || m_Groups == nullptr)
        return;
    const int tab = ride->GetSelectorTab(), item = ride->GetSelectorItem();
    if (tab < 0 || tab >= RIDE_SELECTOR_TAB_COUNT)
        return;
    const RideSelectorTab& group = m_Groups->m_Tabs[tab];
    // The index is checked against the group's own count and against the array's size, so a count
    // larger than the table can't lead to a read past its end.
    if (item < 0 || item >= group.m_EntryCount || item >= RIDE_SELECTOR_ENTRY_MAX)
        return;
    char name[RIDE_SELECTOR_NAME_BYTES];
    // The precision stops the copy after the buffer's size less one, even if the stored name has
    // no terminator within that length.
    std::snprintf(name, sizeof name, "%.*s", int(sizeof name - 1), group.m_Entries[item].m_Name);
    char text[NAME_BYTES];
    std::snprintf(text, sizeof text, "%s %s %s", hud_text("HUD_RIDE_MAX_SELECT"), name,
                  hud_text("HUD_RIDE_MAX_DESIGN"));
    title->SetText(text);
}

// ---- Actions --------------------------------------------------------------------------------------------

void LoRideDesign::StopPreview() {
    // Stops the drawing but keeps the widget. It is called before the views are released and when
    // the window starts to close, so a window still on screen doesn't draw a view that is gone.
    if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(m_Detail[DETAIL_PREVIEW]))
        view->SetDrawEnabled(false);
}

void LoRideDesign::ReleasePreviewViews() {
    // The flag makes a second call harmless: PlaceDesign releases the views early and the
    // destructor calls this again.
    if (!m_PreviewViewsCreated)
        return;
    m_PreviewViewsCreated = false;
    // A list that closes with a fade can outlive its successor's opening: the views are the
    // newest list's then, and stay.
    if (s_PreviewViewsOwner != this)
        return;
    s_PreviewViewsOwner = nullptr;
    if (g_GameSession != nullptr)
        g_GameSession->ReleaseTrackDesignPreviewViews();
}

void LoRideDesign::PlaceDesign() {
    HudRide* ride = g_HudRide;
    if (m_Manage || ride == nullptr || !SelectionValid())
        return;
    // Drawing stops before the views go away, since the preview widget would otherwise still refer
    // to one.
    StopPreview();
    ReleasePreviewViews();
    const bool warn = m_VehicleUnavailable;
    // The tool closes this screen: what is handed on is copied first.
    char name[NAME_BYTES];
    std::snprintf(name, sizeof name, "%s", m_ShownName);
    ride->CloseRideDesignList();
    ride->SetDesignRotation(m_Rotation);
    ride->OpenRideDesignPlace(name);
    // The warning about the missing vehicle comes after the placing tool has opened, and it
    // doesn't hold the placing up.
    if (warn && g_HudManager != nullptr)
        g_HudManager->ShowWarning(hud_text("HUD_RIDE_WARNING_THIS_DESIGN"), WARNING_SECONDS);
}

// Turns the design by quarter steps when selecting; a managing list ignores it. The rotation is
// kept for the next design and handed on by PlaceDesign.
void LoRideDesign::Rotate(int step) {
    if (m_Manage || g_GameSession == nullptr || !SelectionValid())
        return;
    release();
    // Adding 4 keeps the sum from going negative: from 0 a step of -1 gives 3, and from 3 a step
    // of 1 gives 8 % 4 = 0.
    m_Rotation = (m_Rotation + step + 4) % 4;
    const TrackDesignPreview& preview = g_GameSession->InitTrackDesignPreview(m_Rotation);
    ShowPreview(preview);
}

// Works in both modes. The setting also goes into each later load, so it stays when another design
// is selected.
void LoRideDesign::ToggleScenery() {
    if (g_GameSession == nullptr || !SelectionValid())
        return;
    release();
    m_IncludeScenery = !m_IncludeScenery;
    const TrackDesignPreview& preview = g_GameSession->UpdateTrackDesignPreview(m_IncludeScenery);
    ShowPreview(preview);
}

// Starts a ride without a design. The ride is created before the list closes, so a refusal leaves
// the list open for another choice.
void LoRideDesign::BuildCustom() {
    HudRide* ride = g_HudRide;
    release();
    if (ride == nullptr || g_GameSession == nullptr)
        return;
    const RideConstructionState& state = ride->CreateRide(ride->GetChosenVehicle(), ride->GetChosenRideType(),
                                                          ride->GetCreationA(), ride->GetCreationB());
    if (state.m_Result < 0)
        return;
    ride->CopyState(state);
    // With a construction window already open no second one is opened, and this list stays.
    if (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_RIDE_CONSTRUCTION))
        return;
    StopPreview();
    ride->CloseRideDesignList();
    ride->OpenRideConstruction(state, false, 0);
}

// Only asks; the design is deleted when the dialog's answer reaches OnEvent.
void LoRideDesign::AskDelete() {
    release();
    if (g_HudManager == nullptr || !SelectionValid())
        return;
    g_HudManager->ClosePopups();
    char question[NAME_BYTES * 2];
    std::snprintf(question, sizeof question, "%s %s\n%s", hud_text("HUD_DELETE"), m_CurrentName,
                  hud_text("HUD_ARE_YOU_SURE"));
    g_HudManager->ShowYesNoDialog(question, DELETE_QUESTION, DELETE_QUESTION_KIND);
}

void LoRideDesign::Delete() {
    // Only the design still selected, at a position the list holds.
    if (g_GameSession == nullptr || !SelectionValid())
        return;
    // -1 means the session refused. The list and the selection then stay untouched behind the
    // message.
    if (g_GameSession->DeleteTrackDesign(m_SelectedDesign) == -1) {
        show_refusal("HUD_RIDE_UNABLE_TO_DELETE", m_CurrentName, "!", "HUD_RIDE_INTERNAL_DATA");
        return;
    }
    // The positions after the deleted design move up, so the list is read again before the first
    // one is shown. If that was the last design, no page is built.
    ListChanged();
    ShowFirstDesign();
}

// Applies the typed name to the selected design. A refusal keeps the selection; success clears it,
// and the user picks a row again to see a page.
void LoRideDesign::Rename(const char* typed) {
    if (g_GameSession == nullptr || typed == nullptr || !SelectionValid())
        return;
    // The session answers a shared buffer: the name is the screen's own from here on.
    std::snprintf(m_RenameTo, sizeof m_RenameTo, "%s", g_GameSession->SanitiseFileName(typed));
    const int result = g_GameSession->RenameTrackDesign(m_SelectedDesign, m_RenameTo);
    // Three results are refusals with a text of their own; any other value counts as success.
    const char* reason = result == -3   ? "HUD_RIDE_FILENAME_UNSUITABLE"
                         : result == -2 ? "HUD_RIDE_INTERNAL_DATA"
                         : result == -1 ? "HUD_LOADSAVE_FILENAME_ALREADY_EXISTS"
                                        : nullptr;
    if (reason != nullptr) {
        show_refusal("HUD_RIDE_UNABLE_TO_RENAME_TO", m_RenameTo, "", reason);
        return;
    }
    ListChanged();
}

// Drops the selection before rebuilding. It is a position, so RebuildRows would otherwise accept
// the old number and tie it to whichever design stands there now.
void LoRideDesign::ListChanged() {
    RefreshGroups();
    m_SelectedDesign = -1;
    m_SelectedRow = -1;
    DestroyDetail();
    RebuildRows();
}

// ---- Frames and input -----------------------------------------------------------------------------------

bool LoRideDesign::Update(float dt) {
    // The base class runs first, and its answer whether the window is finished is returned
    // unchanged at the end.
    const bool finished = HudLayout::Update(dt);
    const bool selected = SelectionValid();
    for (int slot : {DETAIL_BUILD, DETAIL_RENAME, DETAIL_DELETE})
        screen_enable(m_Detail[slot], selected);
    // Rows are rebuilt when another row reaches the top, not for each small movement; RebuildRows
    // stores the new value.
    const int visible = FirstVisibleRow();
    if (visible != m_LastFirstVisible)
        RebuildRows();
    HelixEngine* e = HelixEngine::GetInstance();
    // Pad turning applies when selecting, while input is accepted and the pointer isn't over a
    // layout, so the same buttons can serve a window under the pointer.
    if (!m_Manage && AcceptsInput() && e != nullptr && e->HasGamepadBindings() &&
        (g_HudLayoutManager == nullptr || !g_HudLayoutManager->IsPointOverLayout(e->GetPointerPosition()))) {
        if (screen_pad_fires(e, PAD_ROTATE_LEFT))
            Rotate(1);
        else if (screen_pad_fires(e, PAD_ROTATE_RIGHT))
            Rotate(-1);
    }
    return finished;
}

void LoRideDesign::OnInputPressed(int keyCode, int) {
    if (g_HudRide != nullptr && AcceptsInput())
        screen_cancel_construction(this, keyCode);
}

void LoRideDesign::OnMouseWheel(float, float y) {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->ScrollListByWheel(m_List, 0.0f, y, 1.0f);
}

// Finds the slot of a detail widget, or -1. The null test matters because empty slots hold null
// and would match a null sender.
int LoRideDesign::DetailOf(const GUIObject* sender) const {
    for (int i = 0; i < DETAIL_SLOTS; ++i)
        if (sender != nullptr && m_Detail[i] == sender)
            return i;
    return -1;
}

// Sorts events by kind: entering and leaving handle hovering, a press gives sound and highlight,
// and the actions themselves happen on release. Actions that close the window return at once.
void LoRideDesign::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    // The close button has a separate hit area, so either widget counts; presses on the hit area
    // are passed on to the visible button.
    const bool closeButton = sender == m_Frame.m_Close || sender == m_Frame.m_CloseHit;
    const int detail = DetailOf(sender);
    const int row = RowOf(sender);
    if (eventType == GUI_EVENT_TOUCH_ENTER) {
        // With a pointer, hovering selects a row. The comparison avoids loading the preview again
        // for the row already shown.
        if (row >= 0 && screen_pointer_mode() && row != m_SelectedRow)
            SelectRow(row);
        return;
    }
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        if (sender == m_Frame.m_CloseHit && m_Frame.m_CloseHit != nullptr && g_HudManager != nullptr)
            g_HudManager->ReleaseButton(m_Frame.m_Close);
        return;
    }
    if (eventType == GUI_EVENT_PRESS) {
        const bool button = (closeButton && sender != nullptr) || (sender == m_Frame.m_Back && sender != nullptr) ||
                            (sender == m_Custom && sender != nullptr) || detail == DETAIL_BUILD ||
                            detail == DETAIL_ROTATE || detail == DETAIL_SCENERY || detail == DETAIL_RENAME ||
                            detail == DETAIL_DELETE;
        if (button)
            screen_click();
        if (sender == m_Frame.m_CloseHit && m_Frame.m_CloseHit != nullptr && g_HudManager != nullptr)
            g_HudManager->PressButton(m_Frame.m_Close);
        if (row >= 0 && screen_pointer_mode()) {
            m_PressedRow = row;
            HighlightRow(row, true);
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    // The dialog's button isn't one of this screen's widgets, so it is recognised by its id.
    if (id_is(sender, DELETE_QUESTION, "DialogYes")) {
        Delete();
        return;
    }
    if (closeButton) {
        release();
        OnBack();
        return;
    }
    if (sender == m_Frame.m_Back && m_Frame.m_Back != nullptr) {
        release();
        StopPreview();
        if (HudRide* ride = g_HudRide) {
            ride->CloseRideDesignList();
            ride->OpenRideSelector();
        }
        return;
    }
    if (sender == m_Custom && m_Custom != nullptr) {
        BuildCustom();
        return;
    }
    switch (detail) {
    case DETAIL_BUILD:
        release();
        PlaceDesign();
        return;
    case DETAIL_ROTATE: Rotate(1); return;
    case DETAIL_SCENERY: ToggleScenery(); return;
    case DETAIL_RENAME:
        release();
        // The result comes later through OnNotify, not from this call.
        if (g_HudManager != nullptr && SelectionValid())
            g_HudManager->OpenNameKeyboard(RENAME_REQUESTER, m_CurrentName);
        return;
    case DETAIL_DELETE: AskDelete(); return;
    default: break;
    }
    if (row >= 0) {
        m_PressedRow = -1;
        if (g_HudManager != nullptr)
            g_HudManager->PlayReleaseSound();
        // With a pointer a release on a row both selects and places, when selecting. By touch it
        // just shows the page, and the build button places.
        if (SelectRow(row) && screen_pointer_mode() && !m_Manage)
            PlaceDesign();
    }
}

// Keyboard text is accepted if it was requested under this screen's name; text meant for others is
// ignored.
void LoRideDesign::OnNotify(int kind, const char* name, const char* text) {
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || std::strcmp(name, RENAME_REQUESTER) != 0)
        return;
    Rename(text);
}

GUIObject* LoRideDesign::GetHighlightTarget() { return content_of(m_List); }

// Tells whether an object belongs to this window: the frame parts, the list with its content, the
// detail slots and the rows now shown. Null is refused first, as several of these pointers may be
// null themselves.
bool LoRideDesign::OwnsWidget(GUIObject* object) {
    if (object == nullptr)
        return false;
    GUIObject* frame[] = {m_Frame.m_Shadow, m_Frame.m_Root,     m_Frame.m_Main, m_Frame.m_TitleBar, m_Frame.m_Title,
                          m_Frame.m_Close,  m_Frame.m_CloseHit, m_Frame.m_Back, m_Frame.m_Strip,    m_Frame.m_Body,
                          m_Custom,         m_ListPanel,        m_List,         content_of(m_List)};
    for (GUIObject* w : frame)
        if (w == object)
            return true;
    return DetailOf(object) >= 0 || RowOf(object) >= 0;
}

void LoRideDesign::OnClosing() { StopPreview(); }

bool LoRideDesign::OnBack() {
    // Disabled at once so that the button can't be pressed again while the window closes.
    screen_enable(m_Frame.m_Close, false);
    if (g_HudGame != nullptr)
        g_HudGame->CloseRideTool();
    else if (g_HudEditor != nullptr)
        g_HudEditor->CloseRideTool();
    // Runs after the tool has been closed through the game or the editor, whichever is present, so
    // the bottom bar's windows are handled last.
    build_bar_windows_after_tool();
    return true;
}
