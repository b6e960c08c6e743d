/*
 * Lists the saved parks, shows the picture and statistics of the selected one, and loads, deletes
 * or renames saves, from the front end or over a running park. Selecting a row runs ShowSave,
 * which copies the file name and folder that the Load button later uses. Holding a row runs
 * PrepareRowAction, which fills the separate m_Action fields for the pop-up's delete and rename.
 * Answers come back later, as button ids in OnEvent and as typed text in OnNotify. After a delete
 * or rename the details are cleared and the rows rebuilt.
 */
#include "hud/screens/frontend/LoLoadGame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/files/saved_games_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudFrontend.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/DeleteRenamePopup.h"
#include "hud/screens/common/FileScreenWidgets.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_LOAD_GAME, HUD_OPEN_WITH_ARG, lo_load_game_create) { return new LoLoadGame(); }

using file_screen::make_text;
using file_screen::make_view;
using file_screen::set_text;
using file_screen::show;

namespace {

constexpr int LAYER = 15;
// How far a text shrinks to fit its width.
constexpr float SHRINK = 0.35f;
constexpr int BACKDROP_REGION = 245;
constexpr float LINE_STEP = 12.0f;
constexpr float TITLE_BAR_HEIGHT = 20.0f;
constexpr float EDGE_MARGIN = 4.0f;  // units between the panels and the top and bottom edges
constexpr const char* ROW_PREFIX = "LoadGameView";
constexpr const char* POPUP_PREFIX = "LoadGamePopUp";
// The yes/no dialog adds "DialogYes" or "DialogNo" to these two prefixes, so agreeing to load
// reaches OnEvent as "LoadGameDialogYes".
constexpr const char* LOAD_QUESTION = "LoadGame";
constexpr const char* DELETE_QUESTION = "LoadDeleteGame";
// Handed to the name keyboard and compared in OnNotify, which is how the typed text finds its way
// back to this screen.
constexpr const char* RENAME_REQUESTER = "LoadRenameName";
constexpr const char* BACK_ID = "LoadGameBack";
constexpr const char* LOAD_ID = "LoadGameLoad";
// Both kinds are row numbers in the yes/no dialog's table. Neither row lets Return answer, so
// these questions need a click on Yes.
constexpr int LOAD_QUESTION_KIND = 9;    // load and cancel
constexpr int DELETE_QUESTION_KIND = 6;  // delete and cancel

// Null when the list cannot be spawned; callers store that and test it before use. The position is
// the list's centre, measured from the anchor that `vert` picks.
GUIMultiView* make_list(GUIObject* parent, float x, float y, float w, float h, int vert) {
    GUIMultiView* list = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, LAYER));
    if (list == nullptr)
        return nullptr;
    screen_place(list, parent, GUI_ANCHOR_CENTER, vert, x, y, w, h);
    list->SetOrderType(GUIMultiView::ORDER_TOP);
    list->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_RIGHT, 4.0f, -2.0f);
    list->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, 24.0f, 0.0f, -1.0f);
    return list;
}

// Touches may land on a list's content view instead of the list, so OnEvent compares the sender
// with both.
GUIContentView* content_of(GUIObject* list) {
    GUIMultiView* view = GUIMultiView::FromObject(list);
    return view != nullptr ? view->GetContentView() : nullptr;
}

using file_screen::copy_text;

}  // namespace

LoLoadGame::LoLoadGame() : m_Rows(ROW_PREFIX, LAYER) {
    // The saved games are refreshed before BuildWidgets, because that already builds the rows and
    // shows the first save by its index in the list.
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    // Read from the folder as it is now: a park imported, saved or put there since the list
    // was last made is listed (the list had been made at start-up).
    if (g_GameSession != nullptr)
        g_GameSession->RefreshSavedGames();
    BuildWidgets();
}

LoLoadGame::~LoLoadGame() { ReleaseWidgets(); }

void LoLoadGame::StyleInfoTextBright(GUIText* text) {
    if (text == nullptr)
        return;
    text->SetFont(hud_ui_item(HUD_ITEM_FONT));
    text->SetCharSize(0.65f, 0.65f);
    text->SetColorV(SCREEN_INK_PALE);
    text->SetHorzJustify(GUIText::JUSTIFY_LEFT);
    text->SetVertJustify(GUIText::JUSTIFY_CENTER);
}

// False while a front end exists, and also when there is neither a front end nor a park HUD. A
// true answer therefore means g_HudGame can be used, which OnEvent relies on when it resumes a
// game.
bool LoLoadGame::IsInPark() const { return HudFrontend::Instance() == nullptr && g_HudGame != nullptr; }

void LoLoadGame::ReleaseWidgets() {
    // The rows, lists and texts hang from these four.
    m_Rows.Forget();
    // Destroying these four takes their children along, so the loop after it clears all the slots;
    // a child's pointer left in place would dangle.
    for (int slot : {ROOT, BACKDROP, PREVIEW_PANEL, STATISTICS_PANEL})
        lo_box_destroy(m_Widgets[slot]);
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
}

void LoLoadGame::BuildWidgets() {
    HelixEngine* engine = HelixEngine::GetInstance();
    // Leaves all slots null, which the other methods test for.
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = screen_ui_scale();
    // The configuration is in screen pixels, and dividing by the UI scale gives UI units: 1920
    // pixels at scale 3 are 640 units.
    const float left = float(config.m_SafeAreaLeft) / s, right = float(config.m_SafeAreaRight) / s;
    const float top = float(config.m_SafeAreaTop) / s, bottom = float(config.m_SafeAreaBottom) / s;
    m_Width = float(config.m_ScreenWidth) / s - left - right;
    // A margin above and below, as on the sides: the panels' borders stood on the screen's edges.
    m_Height = float(config.m_ScreenHeight) / s - top - bottom - 2.0f * EDGE_MARGIN;
    m_Left = left;
    m_Bottom = bottom;
    // The preview is half the height, no wider than the room right of the list: in a tall
    // window (720 x 1280) the preview and statistics panels ran off the screen's right edge.
    const float W = m_Width, H = m_Height, L = (W - 120.0f) / 2.0f;
    // The 26 units are 8 left of the list, 4 between the columns, 6 for the preview's frame and 8
    // at the right. At W 640 and H 352, L is 260 and P is min(176, 354) = 176. At W 360 and H 632,
    // L is 120 and the width decides: P is min(316, 214) = 214. P never falls below 32.
    const float P = std::max(32.0f, std::min(H / 2.0f, W - L - 26.0f));
    m_PreviewSize = P;
    m_StatisticsWidth = P + 4.0f;
    // The right column is the preview panel of P + 6, a gap of 4 and this height, which ends 2
    // units short of the list panel. With H 352 and P 176 that is 182 + 4 + 164 = 350.
    m_StatisticsHeight = H - P - 12.0f;
    m_RowWidth = L - 10.0f;
    // Positive y is up, so a larger inset at the bottom lifts the panels: insets of 20 below and 0
    // above move their centre up by 10.
    const float middleY = (bottom - top) / 2.0f;
    HudTemplates& t = *g_HudTemplates;
    const bool inPark = IsInPark();

    m_Widgets[BACKDROP] = make_view(LAYER, nullptr, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, left + (W - 120.0f) / 2.0f,
                                    middleY, W - 120.0f + 48.0f, H + 48.0f, BACKDROP_REGION, SCREEN_INK_BLACK);

    t.Reset();
    t.SetPanelFrame(1);
    GUIFrameView* panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, GUI_ANCHOR_LEFT,
                                      GUI_ANCHOR_CENTER, "LoadGameRoot", left + L / 2.0f + 8.0f, middleY, L, H);
    // The title, the back button and the list all hang from this panel, so without it the build
    // ends here.
    if ((m_Widgets[ROOT] = panel) == nullptr)
        return;
    panel->SetCanCollide(true);
    // In the front end the title starts at 24 to clear the back button, which is 20 wide, centred
    // at 12 and so reaches to 22. In a park there is no back button and the title starts at 4.
    m_Widgets[SCREEN_TITLE] =
        make_text(LAYER, panel, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, inPark ? 4.0f : 24.0f, -12.0f, 0.85f, SCREEN_INK_MIST,
                  GUIText::JUSTIFY_LEFT, L - 32.0f, SHRINK, hud_text("HUD_LOADSAVE_LOAD_GAME"));
    if (!inPark) {
        t.Reset();
        t.SetButtonSize(20.0f, 20.0f);
        t.SetButtonFrames(111, 111, 111, 111, 127, 128, 127, 127);
        m_Widgets[BACK_BUTTON] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), panel, GUI_ANCHOR_LEFT,
                                              GUI_ANCHOR_TOP, BACK_ID, 12.0f, -12.0f);
    }

    t.Reset();
    t.SetPanelFrame(13);
    // Anchored at the bottom and placed by its centre, the frame leaves the top 24 units of the
    // panel to the title.
    GUIFrameView* frame = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), panel, GUI_ANCHOR_CENTER,
                                      GUI_ANCHOR_BOTTOM, "LoadGameListFrame", 0.0f, (H - 24.0f) / 2.0f, L, H - 24.0f);
    if ((m_Widgets[LIST_FRAME] = frame) != nullptr) {
        GUIMultiView* list = make_list(frame, 0.0f, 0.0f, L - 6.0f, H - 30.0f, GUI_ANCHOR_CENTER);
        if ((m_Widgets[LIST] = list) != nullptr) {
            list->SetId("LoadGameList");
            if (GUIContentView* content = list->GetContentView())
                content->SetColorV(SCREEN_INK_SHADE_LIGHT);
        }
        m_Widgets[NO_SAVES_TEXT] =
            make_text(LAYER, frame, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.85f, SCREEN_INK_PALE,
                      GUIText::JUSTIFY_CENTER, L - 16.0f, SHRINK, hud_text("HUD_LOADSAVE_NO_SAVES"));
        // RebuildList decides whether this text shows, once it has counted the rows.
        show(m_Widgets[NO_SAVES_TEXT], false);
    }

    // The preview: a square panel right of the list near the top, its title bar over the picture.
    const float columnX = left + 8.0f + L + 4.0f + (P + 6.0f) / 2.0f;
    t.Reset();
    t.SetPanelFrame(13);
    GUIFrameView* previewPanel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP,
                    "LoadGamePreviewPanel", columnX, -(top + EDGE_MARGIN + (P + 6.0f) / 2.0f), P + 6.0f, P + 6.0f);
    if ((m_Widgets[PREVIEW_PANEL] = previewPanel) != nullptr) {
        previewPanel->SetCanCollide(true);
        m_Widgets[PREVIEW] = file_screen::make_preview_view(LAYER, previewPanel, P, nullptr);
        m_Widgets[TITLE_BAR] = make_view(LAYER, previewPanel, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f,
                                         -(3.0f + TITLE_BAR_HEIGHT / 2.0f), P, TITLE_BAR_HEIGHT, -1, SCREEN_INK_SHADE);
        m_Widgets[TITLE_TEXT] = make_text(LAYER, m_Widgets[TITLE_BAR], GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f,
                                          0.65f, SCREEN_INK_WHITE, GUIText::JUSTIFY_CENTER, P - 8.0f, SHRINK,
                                          hud_text("HUD_LOADSAVE_SELECT_A_SAVE_GAME"));
        // The date on a dark band of its own like the title's: white on the picture's light
        // grass it could not be read.
        m_Widgets[SAVED_ON_BAR] = make_view(LAYER, previewPanel, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, 0.0f,
                                            3.0f + TITLE_BAR_HEIGHT / 2.0f, P, TITLE_BAR_HEIGHT, -1, SCREEN_INK_SHADE);
        m_Widgets[SAVED_ON_TEXT] =
            make_text(LAYER, m_Widgets[SAVED_ON_BAR], GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.65f,
                      SCREEN_INK_WHITE, GUIText::JUSTIFY_CENTER, P - 8.0f, SHRINK, "");
        show(m_Widgets[SAVED_ON_BAR], false);
        char unavailable[TEXT_BYTES];
        std::snprintf(unavailable, sizeof unavailable, "(%s)", hud_text("HUD_LOADSAVE_PREVIEW_UNAVAILABLE"));
        m_Widgets[PREVIEW_UNAVAILABLE_TEXT] =
            make_text(LAYER, previewPanel, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.65f, SCREEN_INK_PALE,
                      GUIText::JUSTIFY_CENTER, P - 8.0f, SHRINK, unavailable);
        show(m_Widgets[PREVIEW_UNAVAILABLE_TEXT], false);
    }
    // Gives the screen an empty statistics panel with a disabled Load button, which is what stays
    // when there are no saves.
    BuildStatistics(nullptr);

    RebuildList();
    // RebuildList resets the selection, so the first row is chosen after it. Rows and saved-game
    // entries are numbered separately, and EntryOf turns the one into the other.
    if (m_Rows.GetRowCount() > 0) {
        m_Rows.Highlight(0);
        ShowSave(m_Rows.EntryOf(0));
    }
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UnhighlightAll();
}

// ---- The list ---------------------------------------------------------------------------------------

void LoLoadGame::RebuildList() {
    // A press under way and the selected index both refer to the old rows and entries, so they are
    // dropped before the new rows are built.
    m_Rows.CancelPress();
    m_SelectedIndex = -1;
    GUIContentView* content = content_of(m_Widgets[LIST]);
    if (content == nullptr) {
        m_Rows.Clear();
        return;
    }
    const int rows = m_Rows.Build(content, m_RowWidth);
    // The list scrolls over this height, so it must match the number of rows just built.
    if (GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[LIST]))
        list->SetContentSize(m_RowWidth, SavedGameRows::ROW_HEIGHT * float(rows));
    show(m_Widgets[NO_SAVES_TEXT], rows == 0);
}

// `n` is an entry index, not a row. When the entry is missing, ClearDetails puts the index back to
// -1, so the Load button is not enabled for it.
void LoLoadGame::ShowSave(int n) {
    m_SelectedIndex = n;
    const SavedGameEntry* e = saved_game_entry_at(n);
    if (e == nullptr) {
        engine_log("LoLoadGame ERROR Save game not found %d", n);
        // The last save's details would otherwise stay under a selection that is gone.
        ClearDetails();
        return;
    }
    // Loading works from these copies of the name and folder, not from the entry.
    copy_text(m_SelectedFile, e->m_FileName);
    m_SelectedLocation = e->m_Folder;
    // This replaces the whole statistics panel, including the Load button, which starts disabled
    // until the next Update sees the selection.
    BuildStatistics(e);

    char date[FILE_BYTES];
    saved_game_entry_date_text(*e, date, sizeof date);
    char savedOn[TEXT_BYTES];
    std::snprintf(savedOn, sizeof savedOn, "%s %s", hud_text("HUD_LOADSAVE_FILE_SAVED_ON"), date);
    set_text(m_Widgets[SAVED_ON_TEXT], savedOn);

    // Stays false when the save has no picture or the picture fails to load; the view then gets a
    // size of 0 by 0 and the "unavailable" text shows. A save without a picture also clears the
    // session's last preview, so the previous save's picture does not linger.
    bool previewShown = false;
    if (e->m_Info.m_HasPreview != 0 && g_GameSession != nullptr)
        previewShown = g_GameSession->LoadFilePreview(e->m_FileName, e->m_Folder, e->m_Info, 0);
    else if (g_GameSession != nullptr)
        g_GameSession->ClearFilePreview();
    if (GUIPreviewView* preview = GUIPreviewView::FromObject(m_Widgets[PREVIEW]))
        preview->SetPreview(previewShown, previewShown ? e->m_Info.m_PreviewWidth : 0,
                            previewShown ? e->m_Info.m_PreviewHeight : 0);
    show(m_Widgets[SAVED_ON_BAR], true);
    show(m_Widgets[SAVED_ON_TEXT], true);
    show(m_Widgets[PREVIEW_UNAVAILABLE_TEXT], !previewShown);
    // Without a picture, or a park name in the file, the file's own name says which save it is
    // (an unnamed park left the title bar empty).
    char title[sizeof e->m_Info.m_ParkName];
    std::snprintf(title, sizeof title, "%.*s", int(sizeof title - 1),
                  previewShown && e->m_Info.m_ParkName[0] != '\0' ? e->m_Info.m_ParkName : e->m_DisplayName);
    set_text(m_Widgets[TITLE_TEXT], title);
}

// Brings the right column back to its state before a selection. The emptied file name also stops
// OnEvent from loading anything. The m_Action fields are left alone, so callers finishing a delete
// or rename empty m_ActionFile themselves.
void LoLoadGame::ClearDetails() {
    BuildStatistics(nullptr);
    set_text(m_Widgets[TITLE_TEXT], hud_text("HUD_LOADSAVE_SELECT_A_SAVE_GAME"));
    show(m_Widgets[TITLE_TEXT], true);
    set_text(m_Widgets[SAVED_ON_TEXT], "");
    show(m_Widgets[SAVED_ON_BAR], false);
    show(m_Widgets[PREVIEW_UNAVAILABLE_TEXT], false);
    if (GUIPreviewView* preview = GUIPreviewView::FromObject(m_Widgets[PREVIEW]))
        preview->SetPreview(false, 0, 0);
    if (g_GameSession != nullptr)
        g_GameSession->ClearFilePreview();
    m_SelectedIndex = -1;
    m_SelectedFile[0] = '\0';
}

// ---- Statistics -------------------------------------------------------------------------------------

void LoLoadGame::ReleaseStatistics() {
    // The list and the Load button go with the panel, so their slots are cleared here and
    // LoadButton answers null until the panel is rebuilt.
    screen_free(m_Widgets[STATISTICS_PANEL]);
    m_Widgets[STATISTICS_LIST] = nullptr;
    m_Widgets[LOAD_BUTTON] = nullptr;
    m_StatisticsLines = 0;
}

// `y` is the centre of the line below the content's top, as worked out by y_of in BuildStatistics.
// The count it raises starts again from 0 whenever the panel is released.
void LoLoadGame::AddStatisticsLine(GUIObject* content, int line, float y, const char* label, const char* value) {
    (void)line;
    const float inner = m_StatisticsWidth - 16.0f;
    make_text(LAYER, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 2.0f, y, 0.65f, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT,
              inner * 0.6f, SHRINK, label);
    make_text(LAYER, content, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -6.0f, y, 0.65f, SCREEN_INK_DIM, GUIText::JUSTIFY_RIGHT,
              inner * 0.5f, SHRINK, value);
    ++m_StatisticsLines;
}

// The panel is rebuilt from scratch for each selection instead of being updated; a null entry
// gives the empty panel. It uses the sizes and margins that BuildWidgets stored, so those must be
// set before the first call.
void LoLoadGame::BuildStatistics(const SavedGameEntry* entry) {
    ReleaseStatistics();
    if (g_HudTemplates == nullptr)
        return;
    const float P = m_PreviewSize, w = m_StatisticsWidth, h = m_StatisticsHeight;
    HelixEngine* engine = HelixEngine::GetInstance();
    const float s = screen_ui_scale();
    const float top = engine != nullptr ? float(engine->GetConfig().m_SafeAreaTop) / s : 0.0f;
    // The same column centre as the preview panel's in BuildWidgets, with (m_Width - 120) / 2
    // standing for L. The two sums must change together or the panels no longer line up.
    const float columnX = m_Left + 8.0f + (m_Width - 120.0f) / 2.0f + 4.0f + (P + 6.0f) / 2.0f;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetPanelFrame(13);
    // The panel's centre lies below the top margin, the preview panel of P + 6, a gap of 4 and
    // half its own height. With P 176 and h 164 that is 4 + 182 + 4 + 82 = 272 under the safe
    // area's top.
    GUIFrameView* panel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP,
                    "LoadGameStatistics", columnX, -(top + EDGE_MARGIN + P + 6.0f + 4.0f + h / 2.0f), w, h);
    if ((m_Widgets[STATISTICS_PANEL] = panel) == nullptr)
        return;
    panel->SetCanCollide(true);
    // A top-anchored position places the centre: the list's top edge 4 under the panel's (at -4
    // its upper half stood over the preview panel above).
    GUIMultiView* list = make_list(panel, 0.0f, -4.0f - (h - 36.0f) / 2.0f, w - 8.0f, h - 36.0f, GUI_ANCHOR_TOP);
    m_Widgets[STATISTICS_LIST] = list;
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content != nullptr)
        content->SetColorV(SCREEN_INK_NONE);

    t.Reset();
    t.SetTextButtonSize(86.0f, 20.0f);
    t.SetTextButtonLabelColourNormal(SCREEN_INK_BROWN[0], SCREEN_INK_BROWN[1], SCREEN_INK_BROWN[2],
                                     SCREEN_INK_BROWN[3]);
    t.SetTextButtonLabelColourPressed(SCREEN_INK_BROWN[0], SCREEN_INK_BROWN[1], SCREEN_INK_BROWN[2],
                                      SCREEN_INK_BROWN[3]);
    // The list above ends 32 units from the panel's bottom; this button, 20 high and centred at
    // 16, takes 6 to 26 of them.
    GUIButtonFrame* load = screen_centre_label(
        t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM,
                         hud_text("HUD_LOADSAVE_LOAD_GAME_BUTTON"), LOAD_ID, 0.0f, 16.0f));
    // Update enables the button while a save is selected, so one built for a null entry stays off.
    if ((m_Widgets[LOAD_BUTTON] = load) != nullptr)
        load->SetEnabled(false);

    // `content` is null whenever `list` is, so the code below can use `list` without another test.
    if (entry == nullptr || content == nullptr)
        return;
    SavedGameStatistics lines;
    saved_game_statistics(*entry, &lines);
    // The notice hangs from the panel and not from the scrolling content, and the content is made
    // just as large as the list, which leaves nothing to scroll.
    if (!lines.m_Any) {
        char text[TEXT_BYTES];
        std::snprintf(text, sizeof text, "(%s)", hud_text("HUD_LOADSAVE_STATISTICS_UNAVAILABLE"));
        make_text(LAYER, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 14.0f, 0.65f, SCREEN_INK_PALE,
                  GUIText::JUSTIFY_CENTER, w - 16.0f, SHRINK, text);
        list->SetContentSize(w - 8.0f, h - 36.0f);
        return;
    }
    auto y_of = [](int n) { return -(2.0f + LINE_STEP * float(n) + LINE_STEP / 2.0f); };
    const int line = lines.m_Count;
    for (int i = 0; i < line; ++i)
        AddStatisticsLine(content, i, y_of(i), lines.m_Label[i], lines.m_Value[i]);
    // The outcome takes the place after the last line, 6 units lower: after five lines it is
    // centred at -74.
    make_text(LAYER, content, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, y_of(line) - 6.0f, 0.65f, SCREEN_INK_PALE,
              GUIText::JUSTIFY_CENTER, w - 16.0f, SHRINK, lines.m_Outcome);
    // With m_People set the content has room for two more steps and 6 units: five lines give 90
    // units instead of 60.
    list->SetContentSize(w - 8.0f, lines.m_People ? float(line + 2) * LINE_STEP + 6.0f : float(line) * LINE_STEP);
}

// ---- Frames and input -------------------------------------------------------------------------------

GUIButton* LoLoadGame::LoadButton() const { return static_cast<GUIButtonFrame*>(m_Widgets[LOAD_BUTTON]); }

// True for any open yes/no dialog, whichever screen asked. Row presses, row taps and step keys are
// ignored meanwhile, so the selection cannot change under a question.
bool LoLoadGame::DialogOpen() const {
    return g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_DIALOG_YES_NO);
}

// Returns whether the list takes the key, not whether the selection moved: a step past either end
// is taken but does nothing.
bool LoLoadGame::OnStepKey(int way) {
    const int count = m_Rows.GetRowCount();
    if (!AcceptsInput() || way < -1 || way > 1 || count <= 0 || DialogOpen() ||
        (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_TEXT_SELECTOR)))
        return false;
    // A step of 0 moves nothing and only tells the caller that the list would accept step keys
    // now.
    if (way == 0)
        return true;
    const int from = m_Rows.GetHighlighted();
    // With no row highlighted, a step down starts at the first row and a step up at the last.
    // Otherwise the row is held within the list: among five rows, a step down from row 4 stays at
    // 4, and the next test returns without a sound.
    const int row = from < 0 ? (way > 0 ? 0 : count - 1) : std::clamp(from + way, 0, count - 1);
    if (row == from)
        return true;
    m_Rows.CancelPress();
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSound();
    m_Rows.Highlight(row);
    ShowSave(m_Rows.EntryOf(row));
    // A step can reach a row outside the visible part of the list, so it is scrolled into view.
    file_screen::scroll_into_view(GUIMultiView::FromObject(m_Widgets[LIST]), m_Rows.RowView(row), false);
    return true;
}

bool LoLoadGame::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    // OnEvent disables the Load button when it asks the load question. Leaving it alone while a
    // dialog is open keeps this from enabling it again on the next frame.
    if (!DialogOpen())
        if (GUIButton* load = LoadButton())
            load->SetEnabled(m_SelectedIndex != -1);
    file_screen::follow_popups(m_Widgets[LIST]);
    // A screen that takes no input (a save or a hand-over under way) opens no pop-up.
    if (!AcceptsInput())
        m_Rows.CancelPress();
    // Gives a row number only when a press has been held long enough, and a negative number
    // otherwise. The row must pass PrepareRowAction before the pop-up opens, so the pop-up has a
    // file to act on.
    const int row = m_Rows.UpdatePress(dt);
    if (row >= 0 && PrepareRowAction(row)) {
        open_delete_rename_popup(m_Rows.RowView(row), POPUP_PREFIX, !m_ActionIsAutosave);
        // The held row also becomes the selected one, so the details shown belong to the save the
        // pop-up is about.
        m_Rows.Highlight(row);
        ShowSave(m_Rows.EntryOf(row));
    }
    return finished;
}

void LoLoadGame::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    // A drag scrolls the list; it is not a long press.
    if (m_Rows.IsPressing() && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_Rows.CancelPress();
}

void LoLoadGame::OnTouchEnded(int index, const MthVector2& position) {
    (void)index;
    (void)position;
    // Lifting the finger ends the wait for a long press. A tap still selects its row, since that
    // comes from the release event in OnEvent and does not need the pending press.
    m_Rows.CancelPress();
}

bool LoLoadGame::HitTest(const MthVector2& point) {
    // The backdrop is not in this list, so a point that touches only the backdrop is not claimed
    // by the screen.
    for (int slot : {ROOT, PREVIEW_PANEL, STATISTICS_PANEL, LOAD_BUTTON})
        if (hud_widget_covers(m_Widgets[slot], point))
            return true;
    return false;
}

bool LoLoadGame::PrepareRowAction(int row) {
    const SavedGameEntry* e = saved_game_entry_at(m_Rows.EntryOf(row));
    // Emptied first, so that a failure leaves no file name from an earlier row; AskDelete, Rename
    // and the delete answer all do nothing on an empty m_ActionFile.
    m_ActionName[0] = m_ActionFile[0] = m_ActionDate[0] = '\0';
    m_ActionIsAutosave = false;
    if (e == nullptr || g_GameSession == nullptr) {
        engine_log("LoLoadGame ERROR Save game not found %d", m_Rows.EntryOf(row));
        return false;
    }
    // The entry's own file is what delete and rename act on: the sanitised display name of the
    // autosave ("__(autosave)__") may well be another save of the player's.
    if (!saved_game_entry_base_name(*e, m_ActionFile, sizeof m_ActionFile)) {
        engine_log("LoLoadGame ERROR Save game %d has no usable file name", m_Rows.EntryOf(row));
        return false;
    }
    // This name is for the question and the keyboard only, while m_ActionFile names the file to
    // act on.
    copy_text(m_ActionName, g_GameSession->SanitiseFileName(e->m_DisplayName));
    saved_game_entry_date_text(*e, m_ActionDate, sizeof m_ActionDate);
    m_ActionIsAutosave = saved_game_entry_is_autosave(*e);
    return true;
}

// Only asks. m_ActionFile keeps the file until the Yes comes back to OnEvent, where the delete
// takes place.
void LoLoadGame::AskDelete() {
    if (g_HudManager == nullptr || m_ActionFile[0] == '\0')
        return;
    g_HudManager->ClosePopups();
    char question[TEXT_BYTES * 2];
    std::snprintf(question, sizeof question, "%s \"%s\"\n(%s)\n%s", hud_text("HUD_DELETE"), m_ActionName, m_ActionDate,
                  hud_text("HUD_ARE_YOU_SURE"));
    g_HudManager->ShowYesNoDialog(question, DELETE_QUESTION, DELETE_QUESTION_KIND);
}

// Handles presses first, then releases. It also receives clicks from the dialogs and the pop-up,
// which belong to other layouts and are known by their ids, so those are tested before the
// screen's own rows.
void LoLoadGame::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    HudManager* hud = g_HudManager;
    GUIObject* back = m_Widgets[BACK_BUTTON];
    GUIObject* load = m_Widgets[LOAD_BUTTON];
    const int row = m_Rows.RowOf(sender);
    if (eventType == GUI_EVENT_PRESS) {
        GUIObject* list = m_Widgets[LIST];
        GUIObject* statistics = m_Widgets[STATISTICS_LIST];
        if ((list != nullptr && (sender == list || sender == content_of(list))) ||
            (statistics != nullptr && (sender == statistics || sender == content_of(statistics))) ||
            sender == m_Widgets[PREVIEW_PANEL]) {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->UnhighlightAll();
        } else if ((sender == back && back != nullptr) || (sender == load && load != nullptr)) {
            if (hud != nullptr)
                hud->PlayClickSound();
        } else if (row >= 0 && !DialogOpen()) {
            // A press only starts the wait for a long press; the row is selected on release.
            m_Rows.StartPress(row);
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    const char* id = sender->GetId();
    HudFrontend* frontend = HudFrontend::Instance();
    // Compares the sender's id with a prefix and suffix joined together. The longest name tested,
    // "LoadDeleteGameDialogYes", has 23 characters, well within the 64 bytes.
    auto is = [id](const char* prefix, const char* suffix) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%s", prefix, suffix);
        return id != nullptr && std::strcmp(id, name) == 0;
    };
    if (is(LOAD_QUESTION, "DialogYes")) {
        // Only a running park asks this question, so the answer counts only there. The selection
        // and the scenario are tested again, since the answer comes some time after the press on
        // Load.
        if (IsInPark() && m_SelectedIndex != -1 && g_GameSession != nullptr &&
            g_GameSession->CheckScenarioFile(m_SelectedFile, m_SelectedLocation))
            g_HudGame->ResumeGame(m_SelectedFile, m_SelectedLocation);
        return;
    }
    if (is(LOAD_QUESTION, "DialogNo")) {
        // Brings the button back at once, without waiting for Update to find the dialog closed.
        if (GUIButton* button = LoadButton())
            button->SetEnabled(true);
        return;
    }
    if (is(DELETE_QUESTION, "DialogYes")) {
        if (g_GameSession != nullptr && m_ActionFile[0] != '\0')
            g_GameSession->DeleteSavedPark(m_ActionFile);
        // Emptied once used, so another Yes has no file to delete. No row is selected after the
        // rebuild, and Load stays off until one is chosen.
        m_ActionFile[0] = '\0';
        ClearDetails();
        RebuildList();
        return;
    }
    if (back != nullptr && sender == back) {
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        if (frontend != nullptr)
            frontend->OpenMainMenu();
        CloseNow();
        return;
    }
    if (load != nullptr && sender == load) {
        if (hud != nullptr)
            hud->PlayReleaseSound();
        if (m_SelectedIndex == -1 || m_SelectedFile[0] == '\0')
            return;
        // The front end gets the request at once and this screen closes. In a park the current
        // game would be lost, so a question comes first and the screen stays open for the answer.
        if (frontend != nullptr) {
            // A park of a scenario still locked is not loaded: the press does nothing more.
            if (g_GameSession != nullptr && g_GameSession->CheckScenarioFile(m_SelectedFile, m_SelectedLocation)) {
                frontend->RequestLoadGame(m_SelectedFile, m_SelectedLocation);
                CloseNow();
            }
        } else if (IsInPark() && hud != nullptr) {
            // Switched off while the question is open, so a second press cannot ask again.
            if (GUIButton* button = LoadButton())
                button->SetEnabled(false);
            hud->ClosePopups();
            hud->ShowYesNoDialog(hud_text("HUD_LOADSAVE_LOAD_GAME_YOUR_CURRENT_PROGRESS"), LOAD_QUESTION,
                                 LOAD_QUESTION_KIND);
        }
        return;
    }
    // An answer that is not the pop-up's falls through to the rows below; the other three end the
    // event here.
    switch (delete_rename_popup_answer(sender, POPUP_PREFIX)) {
    case DELETE_RENAME_RENAME:
        // The autosave's rename entry is greyed; an answer for it anyway renames nothing.
        if (hud != nullptr && m_ActionFile[0] != '\0' && !m_ActionIsAutosave)
            hud->OpenNameKeyboard(RENAME_REQUESTER, m_ActionName);
        return;
    case DELETE_RENAME_DELETE: AskDelete(); return;
    case DELETE_RENAME_DISMISSED: return;
    case DELETE_RENAME_NONE: break;
    }
    // A tap on a row: the pending press is dropped first so that it cannot turn into a long press,
    // then the row is selected.
    if (row >= 0 && !DialogOpen()) {
        m_Rows.CancelPress();
        if (hud != nullptr)
            hud->PlayReleaseSound();
        m_Rows.Highlight(row);
        ShowSave(m_Rows.EntryOf(row));
    }
}

void LoLoadGame::OnNotify(int kind, const char* name, const char* text) {
    // Text typed for another requester is ignored.
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || std::strcmp(name, RENAME_REQUESTER) != 0)
        return;
    Rename(text);
}

// The text arrives after the pop-up has closed, so the file and the autosave flag are tested
// again. The blank test skips leading spaces: for a name of two spaces strspn gives 2, the
// character there is the terminating NUL, and nothing is renamed.
void LoLoadGame::Rename(const char* typed) {
    if (g_GameSession == nullptr || typed == nullptr || m_ActionFile[0] == '\0' || m_ActionIsAutosave)
        return;
    // The session answers a shared buffer: the name is the screen's own from here on.
    copy_text(m_RenameTo, g_GameSession->SanitiseFileName(typed));
    // Nothing typed, only spaces, or the same name: nothing to do.
    if (m_RenameTo[std::strspn(m_RenameTo, " ")] == '\0' || std::strcmp(m_RenameTo, m_ActionFile) == 0)
        return;
    // A name already in use is turned down with a message, so that no other save is replaced. The
    // pop-ups are closed first, and the list and selection stay as they are.
    if (g_GameSession->SavedParkExists(m_RenameTo)) {
        if (g_HudManager != nullptr) {
            g_HudManager->ClosePopups();
            char message[TEXT_BYTES];
            std::snprintf(message, sizeof message, "%s %s\n%s", hud_text("HUD_RIDE_UNABLE_TO_RENAME_TO"), m_RenameTo,
                          "Filename already exists");
            g_HudManager->ShowDialog(message);
        }
        return;
    }
    // A result of 0 means failure, which is only logged. The details are cleared and the rows
    // rebuilt in either case.
    if (g_GameSession->RenameSavedPark(m_ActionFile, m_RenameTo) == 0)
        engine_log("LoLoadGame: the rename of \"%s\" to \"%s\" failed", m_ActionFile, m_RenameTo);
    m_ActionFile[0] = '\0';
    ClearDetails();
    RebuildList();
}
