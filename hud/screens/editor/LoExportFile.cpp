/*
 * Puts up a list of saved parks, scenarios or ride designs and sends the chosen file through the
 * e-mail composer. The constructor refreshes the session's lists, builds the widgets and picks row
 * 0; a tab runs SetKind, which swaps the list and picks row 0 again. BuildList records in
 * m_Sources where a row stands in the session's list, and SelectRow turns that place into
 * m_FileName, a preview and figures. AskExport then puts up the question, its Yes button comes
 * back through OnEvent, and Export works from the stored names. The header, the list and the
 * export type all depend on m_Kind, so it changes before they are rebuilt.
 */
#include "hud/screens/editor/LoExportFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/file_exchange_types.h"
#include "game/core/game_session.h"
#include "game/files/filer_types.h"
#include "game/files/saved_games_types.h"
#include "game/files/scenario_list_types.h"
#include "game/files/track_design_preview_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/FileScreenWidgets.h"
#include "hud/screens/common/SavedGameRows.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/editor/EditorFileRows.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/frontend/LoLoadGame.h"

HUD_LAYOUT(LAYOUT_EXPORT_FILE, HUD_OPEN_LAYOUT, lo_export_file_create) { return new LoExportFile(); }

namespace {

constexpr int STRIP_LAYER = 17;
constexpr float LINE_STEP = 12.0f;
constexpr const char* PREFIX = "ExportFile";
constexpr const char* ROW_PREFIX = "ExportFileView";
// In hundredths, like the rating it is compared with: 1000 is shown as 10.00 and stays plain, 1001
// gets the warning ink.
constexpr int INTENSITY_LIMIT = 1000;
// This and the two limits below are compared with the design's raw figures, not the formatted
// text, and a figure equal to its limit is not marked.
constexpr int POSITIVE_G_LIMIT = 500;
constexpr int NEGATIVE_G_LIMIT = -200;
constexpr int LATERAL_G_LIMIT = 280;

// Indexed by Kind, as are TITLES and MIME_TYPES: a new kind needs an entry in all three, in enum
// order, or it reads a null pointer.
constexpr const char* TAB_LABELS[LoExportFile::KIND_COUNT] = {
    "HUD_EXPORT_EXPORT_SAVED_PARK", "HUD_EXPORT_EXPORT_PARK_SCENARIO", "HUD_EXPORT_EXPORT_RIDE_DESIGN"};
constexpr const char* TITLES[LoExportFile::KIND_COUNT] = {
    "HUD_EXPORT_SELECT_A_SAVED_PARK", "HUD_EXPORT_SELECT_A_PARK_SCENARIO", "HUD_EXPORT_SELECT_A_RIDE_DESIGN"};
constexpr const char* MIME_TYPES[LoExportFile::KIND_COUNT] = {
    "application/vlk2savefile", "application/vlk2scenariofile", "application/vlk2trackfile"};

// Scenarios offered: the player's own (documents folder), finished or in a plain editor stage;
// workspaces and the application's own files stay.
bool scenario_offered(const ScenarioListEntry& e) { return e.m_Folder == FILER_PATH_DOCUMENTS && !e.m_Workspace; }

// The position counts the whole sorted list, including scenarios that BuildList left out, so it
// must be a value from m_Sources and not a row number.
const ScenarioListEntry* scenario_at(int n) {
    return g_GameSession != nullptr ? editor_sorted_entry_at(g_GameSession->GetScenarioFileList(), n) : nullptr;
}

using file_screen::copy_text;
using file_screen::make_text;
using file_screen::place;
using file_screen::set_text;
using file_screen::show;

}  // namespace

LoExportFile::LoExportFile() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    // Every file the folders hold now, saved or brought in since the lists were made.
    if (g_GameSession != nullptr)
        g_GameSession->RefreshFileLists();
    // Has to follow the refresh, since the rows are made from the session's lists in here.
    BuildWidgets();
    // Puts up the prompt for the kind first; SelectRow replaces it with the entry's title. With no
    // row to choose, the prompt stays.
    RefreshHeader();
    SelectRow(0);
}

// The session's design views are not widgets, so destroying the root would not give them back;
// they are released separately.
LoExportFile::~LoExportFile() {
    ReleaseDesignViews();
    ReleaseWidgets();
}

void LoExportFile::ReleaseWidgets() {
    // Everything hangs from the root panel.
    lo_box_destroy(m_Widgets[ROOT]);
    // The slots still hold the addresses of destroyed widgets, and GetWidget and GetRoot hand them
    // out, so all of them are cleared.
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
    ForgetRows();
    m_InfoLines = 0;
}

// ---- Building -------------------------------------------------------------------------------------

void LoExportFile::BuildWidgets() {
    // Leaves the slots null when the engine or the templates are missing; the helpers that run
    // afterwards look up their widgets and do nothing when there are none.
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    if (g_GameSession != nullptr)
        g_GameSession->ClearFilePreview();
    // The layout is worked out in UI units, which are pixels divided by the screen scale. A 2048
    // by 1536 screen at scale 2 without safe areas gives W = 1024 and S = 768.
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = screen_ui_scale();
    const float left = float(config.m_SafeAreaLeft) / s, right = float(config.m_SafeAreaRight) / s;
    const float W = float(config.m_ScreenWidth) / s - left - right, S = float(config.m_ScreenHeight) / s;
    // The preview is half the height, but on a tall screen no more than half the width: the
    // list beside it kept only what was left, a sliver on a portrait screen.
    const float A = W - 40.0f, E = S - 14.0f, P = std::max(32.0f, std::min(E / 2.0f, (A - 12.0f) / 2.0f));
    // For W = 1024 and S = 768, A is 984, E is 754 and P is 377, half the height. For W = 768 and
    // S = 1024, A is 728 and E 1010, but P stops at 358, and the list then gets the same 358.
    m_Width = A;
    m_Height = E;
    m_Preview = P;
    m_ListWidth = A - P - 12.0f;
    m_ListHeight = E - 26.0f;
    m_RowWidth = m_ListWidth - 2.0f;
    m_StatisticsWidth = P + 6.0f;
    m_StatisticsHeight = E - P - 55.0f;
    // Width of one tab: the 24 units taken off are 22 on the left for the back button and 2 on the
    // right. For A = 984 it is 320.
    const float q = (A - 24.0f) / 3.0f;
    HudTemplates& t = *g_HudTemplates;

    // 2: the root panel, the back button in its corner and the tab row under its top edge.
    GUIFrameView* root = MakeRoot(t, GUI_ANCHOR_LEFT, "ExportFileRoot", left + 8.0f + A / 2.0f, A, E);
    // The other widgets hang from the root, so without it nothing more is built, the list
    // included.
    if ((m_Widgets[ROOT] = root) == nullptr)
        return;
    m_Widgets[TAB_ROW] = MakeBand(t, root, GUI_ANCHOR_TOP, "ExportFileTabRow", -12.0f, A, 24.0f);
    // The templates object is shared, so settings left by earlier widgets are dropped before this
    // button's own are made.
    t.Reset();
    t.SetButtonSize(20.0f, 20.0f);
    t.SetButtonFrames(111, 111, 111, 111, 127, 128, 127, 127);
    m_Widgets[BACK] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), root, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP,
                                   "ExportFileBack", 12.0f, -12.0f);

    // 3: the tabs.
    StyleTabs(t, q, 20.0f);
    // The back button covers 2 to 22, so the first tab starts at 22. With q = 320 the centres are
    // 182, 502 and 822, and the last tab ends at 982 of 984. Tab k goes into slot TAB + k, from
    // which OnEvent gets the kind back.
    for (int k = 0; k < KIND_COUNT; ++k) {
        char id[NAME_BYTES];
        std::snprintf(id, sizeof id, "ExportFileTab%d", k);
        m_Widgets[TAB + k] = MakeTab(t, root, hud_text(TAB_LABELS[k]), id, 22.0f + q / 2.0f + float(k) * q, -12.0f);
    }

    // 4: the list panel, bottom left.
    m_Widgets[LIST_PANEL] = MakeListArea(t, root, "ExportFileListPanel");

    // 5: the preview frame, top right, with both previews, the title strip, the date and the
    // unavailable text.
    GUIFrameView* frame = MakePreviewFrame(t, root, "ExportFilePreviewFrame", P, 27.0f);
    if ((m_Widgets[PREVIEW_FRAME] = frame) != nullptr) {
        m_Widgets[PARK_PREVIEW] = file_screen::make_preview_view(LAYER, frame, P, "ExportFilePreview");
        if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(lo_box_spawn(GUITYPE_SIMPLE_MINI_VIEW, LAYER))) {
            place(view, frame, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, P, P * DESIGN_ASPECT);
            view->SetColorV(SCREEN_INK_NONE);
            // The content is square while the widget is only DESIGN_ASPECT as high, 377 by about
            // 221 for P = 377, hence the scissoring on the next line.
            view->SetContentSize(true, false, P, P, 1.0f);
            view->SetCanScissor(true);
            view->SetCanCollide(false);
            // Not drawn until SelectRow has given it the view of a measured design.
            view->SetDrawEnabled(false);
            view->SetId("ExportFileDesignPreview");
            m_Widgets[DESIGN_PREVIEW] = view;
        }
        // Starts as null so that the TITLE slot is null, not garbage, if the band cannot be made.
        GUIText* title = nullptr;
        m_Widgets[TITLE_STRIP] =
            file_screen::make_title_band(STRIP_LAYER, frame, P, hud_text("HUD_EXPORT_SELECT_A_SAVED_PARK"), &title);
        m_Widgets[TITLE] = title;
        m_Widgets[DATE] = file_screen::make_date_line(LAYER, frame, P);
        m_Widgets[UNAVAILABLE] = file_screen::make_preview_unavailable(LAYER, frame, P);
    }

    // 6: the export button, bottom right, disabled until a row is chosen.
    m_Widgets[EXPORT] = MakeConfirm(t, root, hud_text("HUD_EXPORT_EXPORT_FILE"), "ExportFileExport", P, 12.0f);

    // Last of the widgets, because it hangs the list from the LIST_PANEL slot filled above.
    BuildList();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UnhighlightAll();
}

void LoExportFile::BuildList() {
    // The old selection goes before the rows do: its row number would mean another entry in the
    // new list, and an empty m_FileName keeps AskExport and Export from acting on it.
    m_Selected = -1;
    m_FileName[0] = m_DisplayName[0] = '\0';
    for (int& source : m_Sources)
        source = -1;
    GUIObject* panel = m_Widgets[LIST_PANEL];
    GUIContentView* content = OpenList(panel, &m_Widgets[LIST], &m_Widgets[NO_SAVES], "ExportFileList");
    if (m_Widgets[LIST] == nullptr)
        return;

    // Adds a row and notes which list entry it stands for. False means that the row could not be
    // added, and the loops below stop there.
    auto add_row = [&](int source, const char* text) {
        if (!AddRow(content, ROW_PREFIX, text))
            return false;
        // AddRow has already counted the new row, so its index is m_RowCount - 1.
        m_Sources[m_RowCount - 1] = source;
        return true;
    };
    if (g_GameSession != nullptr) {
        // The four extra bytes leave room for the quotes put around a design's name.
        char text[NAME_BYTES + 4];
        switch (m_Kind) {
        case KIND_SAVED_PARKS: {
            int n = 0;
            // MAX_ROWS is also the size of m_Sources, so the bound protects that array as well as
            // the list; later entries get no row.
            for (const SavedGameEntry* e = g_GameSession->GetSavedGameList(); e != nullptr && m_RowCount < MAX_ROWS;
                 e = e->m_Next, ++n) {
                // The precision stops the read inside the field, even if the stored name has no
                // terminator. The other fixed-size fields are read the same way.
                std::snprintf(text, sizeof text, "%.*s", int(sizeof e->m_DisplayName - 1), e->m_DisplayName);
                if (!add_row(n, text))
                    break;
            }
            break;
        }
        case KIND_SCENARIOS: {
            int n = 0;
            for (const ScenarioListEntry* e = g_GameSession->GetScenarioFileList();
                 e != nullptr && m_RowCount < MAX_ROWS; e = e->m_SortedNext, ++n) {
                // A skipped scenario still advances n. If entry 1 of three is a workspace, rows 0
                // and 1 get the sources 0 and 2, which is what scenario_at expects.
                if (!scenario_offered(*e))
                    continue;
                std::snprintf(text, sizeof text, "%.*s", int(sizeof e->m_BaseName - 1), e->m_BaseName);
                if (!add_row(n, text))
                    break;
            }
            break;
        }
        default: {
            // Has to run before the names are read: n is a place in the list this call builds, and
            // SelectRow later passes the same number back to the session.
            const int count = g_GameSession->BuildTrackDesignExportList();
            for (int n = 0; n < count && m_RowCount < MAX_ROWS; ++n) {
                std::snprintf(text, sizeof text, "\"%.*s\"", NAME_BYTES - 1, g_GameSession->GetTrackDesignName(n));
                if (!add_row(n, text))
                    break;
            }
            break;
        }
        }
    }
    // An empty list of scenarios or designs is not one of saved parks.
    CloseList(m_Widgets[LIST], panel, &m_Widgets[NO_SAVES],
              m_Kind == KIND_SAVED_PARKS ? "HUD_LOADSAVE_NO_SAVES" : "HUD_EDITOR_NO_ENTRIES");
}

// Returns the header to its state without a selection: the kind's prompt, no date, no park preview
// and the current tab marked.
void LoExportFile::RefreshHeader() {
    set_text(m_Widgets[TITLE], hud_text(TITLES[m_Kind]));
    set_text(m_Widgets[DATE], "");
    if (GUIPreviewView* preview = GUIPreviewView::FromObject(m_Widgets[PARK_PREVIEW]))
        preview->SetPreview(false, 0, 0);
    ShowTabs(&m_Widgets[TAB], KIND_COUNT, m_Kind);
}

// Only stops the drawing. The session keeps the design views, so going from one design to the next
// does not create them again.
void LoExportFile::StopPreviews() {
    if (GUIPreviewView* preview = GUIPreviewView::FromObject(m_Widgets[PARK_PREVIEW]))
        preview->SetPreview(false, 0, 0);
    if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(m_Widgets[DESIGN_PREVIEW]))
        view->SetDrawEnabled(false);
}

// The flag makes a second call harmless: both SetKind and the destructor come here, whether or not
// the views were ever created.
void LoExportFile::ReleaseDesignViews() {
    if (!m_DesignViews)
        return;
    m_DesignViews = false;
    if (g_GameSession != nullptr)
        g_GameSession->ReleaseTrackDesignPreviewViews();
}

void LoExportFile::FitFrame(bool design) {
    // For P = 377 a park's frame is 383 high and a design's about 227.
    const float P = m_Preview, h = design ? P * DESIGN_ASPECT : P;
    if (GUIObject* frame = m_Widgets[PREVIEW_FRAME]) {
        // The drawn frame's size, not only the view's: the frame had stayed square, a design's
        // moved up over the tab row.
        if (GUIFrameView* drawn = GUIFrameView::FromObject(frame))
            drawn->SetFrameSize(P + 6.0f, h + 6.0f);
        else
            frame->SetSize(P + 6.0f, h + 6.0f);
        // The position is the frame's centre, so it moves with the height: the top edge stays 24
        // below the root's top and the right edge 3 from its side, for both shapes.
        frame->SetPositionXY(-(P + 6.0f) / 2.0f - 3.0f, -(h + 6.0f) / 2.0f - 24.0f);
    }
    // The park preview is square: over the design's lower frame it ran out above and below,
    // over the tab row.
    if (GUIObject* preview = m_Widgets[PARK_PREVIEW])
        preview->SetCanDraw(!design);
}

// ---- Changing the kind ------------------------------------------------------------------------------

void LoExportFile::SetKind(int kind) {
    // An outside value would index past the label, title and type tables. The current kind is
    // accepted and simply rebuilds its list.
    if (kind < 0 || kind >= KIND_COUNT)
        return;
    // The design widget has to stop drawing before the views it shows are released on the next
    // line.
    StopPreviews();
    ReleaseDesignViews();
    ReleaseInfo(&m_Widgets[STATISTICS_PANEL]);
    // RefreshHeader and BuildList read m_Kind, so it is set between the clean-up of the old kind
    // and the building of the new one.
    m_Kind = kind;
    RefreshHeader();
    BuildList();
    if (kind == KIND_DESIGNS) {
        FitFrame(true);
        // The views are made in pixels, so the scale is put back in: P = 377 at scale 2 is 754,
        // cut down to 752. A very small preview can give 0, and then no views are created.
        const float s = screen_ui_scale();
        // Whole pixels, a multiple of 4, for both sides of the square source.
        const int side = (int(m_Preview * s) / 4) * 4;
        if (g_GameSession != nullptr && !m_DesignViews && side > 0) {
            g_GameSession->CreateTrackDesignPreviewViews2(side, side);
            m_DesignViews = true;
        }
        // Only now, with the views in place, because choosing a design loads its preview and hands
        // a view index to the widget.
        SelectRow(0);
    } else {
        SelectRow(0);
        FitFrame(false);
    }
}

// ---- Selection ------------------------------------------------------------------------------------

void LoExportFile::SelectRow(int row) {
    // Only a row the list built answers.
    if (!ChooseRow(row))
        return;
    // Clears both kinds of preview first, so a lookup that fails below does not leave the previous
    // entry's picture on show.
    StopPreviews();
    m_Selected = row;
    // The names are emptied before the lookup and filled only from an entry that was found; an
    // empty m_FileName blocks the export.
    m_FileName[0] = m_DisplayName[0] = '\0';
    // The lookups below need the place in the session's list, which differs from the row once
    // scenarios were left out.
    const int source = m_Sources[row];
    switch (m_Kind) {
    case KIND_SAVED_PARKS: {
        const SavedGameEntry* e = saved_game_entry_at(source);
        if (e == nullptr) {
            engine_log("LoExportFile ERROR Save game not found %d", source);
            // Takes back the selection made above, and with it Update disables the export button.
            m_Selected = -1;
            return;
        }
        copy_text(m_FileName, e->m_FileName);
        copy_text(m_DisplayName, e->m_DisplayName);
        ShowParkStatistics(*e);
        const bool present = e->m_Info.m_HasPreview != 0;
        file_screen::show_file_preview(m_Widgets[PARK_PREVIEW], m_Widgets[UNAVAILABLE], e->m_FileName, e->m_Folder,
                                       e->m_Info, present);
        // The park name and the date are shown only for a file with a preview; otherwise the
        // list's own name serves as title and the date stays blank.
        if (present) {
            char title[sizeof e->m_Info.m_ParkName];
            std::snprintf(title, sizeof title, "%.*s", int(sizeof title - 1), e->m_Info.m_ParkName);
            set_text(m_Widgets[TITLE], title);
            ShowSavedOn(m_Widgets[DATE], e->m_Day, e->m_Month, e->m_Year, e->m_Hour, e->m_Minute, e->m_Second);
        } else {
            set_text(m_Widgets[TITLE], m_DisplayName);
            set_text(m_Widgets[DATE], "");
        }
        return;
    }
    case KIND_SCENARIOS: {
        const ScenarioListEntry* e = scenario_at(source);
        if (e == nullptr) {
            engine_log("LoExportFile ERROR Scenario not found %d", source);
            m_Selected = -1;
            return;
        }
        copy_text(m_FileName, e->m_FileName);
        // The export question and the mail subject use the base name, the one in the row, while
        // the title strip shows the scenario's display name.
        copy_text(m_DisplayName, e->m_BaseName);
        char details[sizeof e->m_Details];
        std::snprintf(details, sizeof details, "%.*s", int(sizeof details - 1), e->m_Details);
        ShowDetails(details);
        char title[sizeof e->m_DisplayName];
        std::snprintf(title, sizeof title, "%.*s", int(sizeof title - 1), e->m_DisplayName);
        set_text(m_Widgets[TITLE], title);
        file_screen::show_file_preview(m_Widgets[PARK_PREVIEW], m_Widgets[UNAVAILABLE], e->m_FileName, e->m_Folder,
                                       e->m_Info, e->m_Info.m_HasPreview != 0);
        set_text(m_Widgets[DATE], "");
        return;
    }
    default: {
        if (g_GameSession == nullptr)
            return;
        const TrackDesignPreview& preview = g_GameSession->LoadTrackDesignPreview(source, 0, 1);
        show(m_Widgets[TITLE_STRIP], true);
        char name[NAME_BYTES];
        copy_text(name, g_GameSession->GetTrackDesignName(source));
        // The list gives a bare name, so the extension is added here. NAME_BYTES - 5 characters
        // plus the four of ".td6" and the terminator fill the buffer exactly.
        std::snprintf(m_FileName, sizeof m_FileName, "%.*s.td6", NAME_BYTES - 5, name);
        copy_text(m_DisplayName, name);
        ShowDesignStatistics(preview);
        // Decides between picture and text: a design that was not measured shows the unavailable
        // text, though its figures are still listed.
        const bool measured = preview.m_Measured != 0;
        if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(m_Widgets[DESIGN_PREVIEW])) {
            view->SetDrawViewIndex(int32_t(preview.m_View));
            view->SetDrawEnabled(measured);
        }
        show(m_Widgets[UNAVAILABLE], !measured);
        set_text(m_Widgets[TITLE], m_DisplayName);
        set_text(m_Widgets[DATE], "");
        return;
    }
    }
}

// ---- Statistics -----------------------------------------------------------------------------------

GUIObject* LoExportFile::BuildStatisticsPanel() {
    // A design's preview is lower, so its figures get the space gained. With E = 754 and P = 377
    // the panel is about 478 high, against 322 for a park or scenario.
    const bool design = m_Kind == KIND_DESIGNS;
    const float h = design ? m_Height - m_Preview * DESIGN_ASPECT - 55.0f : m_StatisticsHeight;
    // The address passed covers this slot and STATISTICS_LIST after it, which ShowDesignStatistics
    // reads though nothing here fills it by name. The two must stay neighbours in Slot.
    return BuildInfo(&m_Widgets[STATISTICS_PANEL], m_Widgets[ROOT], "ExportFileStatistics", m_StatisticsWidth, h);
}

void LoExportFile::AddStatistic(GUIObject* content, int line, const char* key, const char* value, bool warn) {
    // The caption takes 55 percent of w and the value 45. With P = 377, w is 375, so that is about
    // 206 and 169.
    const float w = m_StatisticsWidth - 8.0f, y = -(LINE_STEP * float(line) + LINE_STEP / 2.0f);
    char caption[NAME_BYTES * 2];
    std::snprintf(caption, sizeof caption, "%s:", hud_text(key));
    GUIText* label = make_text(LAYER, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 2.0f, y, 0.65f, SCREEN_INK_PALE,
                               GUIText::JUSTIFY_LEFT, w * 0.55f, 0.5f, caption);
    // The value hangs from the caption's right edge, so without a caption there is nothing to
    // attach it to and the line is not counted.
    if (label == nullptr)
        return;
    char id[NAME_BYTES];
    std::snprintf(id, sizeof id, "ExportFileLine%d", line);
    label->SetId(id);
    make_text(LAYER, label, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, 4.0f, 0.0f, 0.65f,
              warn ? SCREEN_INK_WARN : SCREEN_INK_DIM, GUIText::JUSTIFY_LEFT, w * 0.45f, 0.5f, value);
    ++m_InfoLines;
}

void LoExportFile::ShowParkStatistics(const SavedGameEntry& entry) {
    if (GUIObject* content = BuildStatisticsPanel())
        ShowSavedStatistics(&m_Widgets[STATISTICS_PANEL], content, entry, m_StatisticsWidth, 0.0f, PREFIX);
}

void LoExportFile::ShowDetails(const char* text) {
    // Details replace the figures for a scenario. Without a panel or a description widget there is
    // simply no text.
    if (GUIObject* content = BuildStatisticsPanel())
        if (GUIText* description = ShowDescription(&m_Widgets[STATISTICS_PANEL], content, m_StatisticsWidth, text))
            description->SetId("ExportFileDescription");
}

void LoExportFile::ShowDesignStatistics(const TrackDesignPreview& p) {
    GUIObject* content = BuildStatisticsPanel();
    if (content == nullptr)
        return;
    char value[NAME_BYTES * 2];
    // Number of the next line. It advances only when a figure is added, so groups the design does
    // not have leave no gaps.
    int n = 0;
    auto rating = [&](const char* key, int hundredths, bool warn) {
        // A stored 675 is shown as 6.75, followed by the text for an approximate value.
        std::snprintf(value, sizeof value, "%.2f %s", double(hundredths) / 100.0, hud_text("HUD_RIDE_APPROX"));
        AddStatistic(content, n++, key, value, warn);
    };
    rating("HUD_RIDE_EXCITEMENT_RATING", p.m_Excitement, false);
    rating("HUD_RIDE_INTENSITY_RATING", p.m_Intensity, p.m_Intensity > INTENSITY_LIMIT);
    rating("HUD_RIDE_NAUSEA_RATING", p.m_Nausea, false);
    // The bits in m_Statistics tell which figures the design has; a field whose bit is clear is
    // not shown, not even as 0.
    if (p.m_Statistics & TRACK_DESIGN_STAT_FOOTPRINT) {
        std::snprintf(value, sizeof value, "%d x %d %s", int(p.m_FootprintX), int(p.m_FootprintY),
                      hud_text("HUD_RIDE_BLOCKS"));
        AddStatistic(content, n++, "HUD_RIDE_SPACE_REQUIRED", value, false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_HOLES) {
        std::snprintf(value, sizeof value, "%d", int(p.m_Holes));
        AddStatistic(content, n++, "HUD_RIDE_GOLF_HOLES", value, false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_SPEEDS) {
        format_speed(value, sizeof value, int(p.m_MaxSpeed));
        AddStatistic(content, n++, "HUD_RIDE_MAX_SPEED", value, false);
        format_speed(value, sizeof value, int(p.m_AverageSpeed));
        AddStatistic(content, n++, "HUD_RIDE_AVERAGE_SPEED", value, false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_LENGTH) {
        format_length(value, sizeof value, int(p.m_RideLength));
        AddStatistic(content, n++, "HUD_RIDE_RIDE_LENGTH", value, false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_G_FORCES) {
        format_g_force(value, sizeof value, p.m_MaxPositiveG);
        AddStatistic(content, n++, "HUD_RIDE_MAX_POSITIVE_G", value, p.m_MaxPositiveG > POSITIVE_G_LIMIT);
        format_g_force(value, sizeof value, p.m_MaxNegativeG);
        // The one limit with the test turned round: -200 stays plain and -201 gets the warning
        // ink.
        AddStatistic(content, n++, "HUD_RIDE_MAX_NEGATIVE_G", value, p.m_MaxNegativeG < NEGATIVE_G_LIMIT);
        format_g_force(value, sizeof value, p.m_MaxLateralG);
        AddStatistic(content, n++, "HUD_RIDE_MAX_LATERAL_G", value, p.m_MaxLateralG > LATERAL_G_LIMIT);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_AIR_TIME) {
        // Going through 16 bits first keeps a negative value from growing huge: -1 becomes 65535,
        // not 4294967295.
        format_seconds_hundredths(value, sizeof value, uint32_t(uint16_t(p.m_AirTime)));
        AddStatistic(content, n++, "HUD_RIDE_TOTAL_AIR_TIME", value, false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_DROPS) {
        std::snprintf(value, sizeof value, "%d", int(p.m_Drops));
        AddStatistic(content, n++, "HUD_RIDE_DROPS", value, false);
        format_length(value, sizeof value, int(p.m_HighestDrop));
        AddStatistic(content, n++, "HUD_RIDE_HIGHEST_DROP_HEIGHT", value, false);
    }
    if (p.m_Statistics & TRACK_DESIGN_STAT_INVERSIONS) {
        std::snprintf(value, sizeof value, "%d", int(p.m_Inversions));
        AddStatistic(content, n++, "HUD_RIDE_INVERSIONS", value, false);
    }
    // Sets the length to scroll through from the lines used: three ratings alone make 36, all 15
    // lines make 180.
    if (GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[STATISTICS_LIST]))
        list->SetContentSize(m_StatisticsWidth - 4.0f, LINE_STEP * float(n));
}

// ---- Exporting ------------------------------------------------------------------------------------

void LoExportFile::AskExport() {
    // StartQuestion comes last, so it runs only when there is a file to ask about.
    if (m_Selected < 0 || m_FileName[0] == '\0' || !StartQuestion(m_Widgets[EXPORT]))
        return;
    HudManager* hud = g_HudManager;
    char question[NAME_BYTES * 4];
    std::snprintf(question, sizeof question, "%s\n\"%s\"?", hud_text("HUD_EXPORT_EXPORT"), m_DisplayName);
    // PREFIX is more than a label: OnEvent waits for the id "ExportFileDialogYes", so changing one
    // without the other would lose the answer.
    hud->ShowYesNoDialog(question, PREFIX, QUESTION_KIND);
}

void LoExportFile::Export() {
    GameSession* session = g_GameSession;
    // Checked again because the answer arrives in a later event, and a new list or a failed lookup
    // may have cleared the selection since the question.
    if (session == nullptr || m_Selected < 0 || m_FileName[0] == '\0')
        return;
    const char* type = MIME_TYPES[m_Kind];
    session->BeginExport();
    // The session checks the name: a plain name of the documents folder, with a park,
    // scenario or design extension, naming a regular file there.
    session->ExportFile(m_FileName, FILER_PATH_DOCUMENTS);
    const FileExportRecord& status = session->GetExportStatus();
    // Any other state means no file was made ready: no mail is opened, and the record is still
    // cleared below.
    if (status.m_State == FILE_EXPORT_PREPARED) {
        // A copy, because status refers to the session's own record, which is cleared at the end.
        char path[FILE_EXPORT_PATH_BYTES];
        copy_text(path, status.m_Path);
        engine_log("Got export name data %s", path);
        char subject[NAME_BYTES * 4];
        std::snprintf(subject, sizeof subject, "%s - %s", hud_text("HUD_EXPORT_EMAIL_HEADER"), m_DisplayName);
        if (HelixEngine* engine = HelixEngine::GetInstance())
            engine->OpenEmail(subject, hud_text("HUD_EXPORT_EMAIL_BODY"), path, type);
    }
    session->ClearExportStatus();
}

// ---- Frames and input -----------------------------------------------------------------------------

bool LoExportFile::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    // Set anew each frame from m_Selected, so the code that changes the selection need not touch
    // the button.
    EnableConfirm(m_Widgets[EXPORT], m_Selected != -1);
    return finished;
}

void LoExportFile::OnMouseWheel(float dx, float dy) {
    // The file list, else the list under the pointer: the file's figures run longer than their
    // box in a small window.
    if (g_HudTemplates != nullptr && g_HudTemplates->ScrollListByWheel(m_Widgets[LIST], 0.0f, dy, 1.0f))
        return;
    // Reached only when the file list did not take the wheel; the base class also gets dx, which
    // the list is not given.
    HudLayout::OnMouseWheel(dx, dy);
}

void LoExportFile::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    GUIObject* back = m_Widgets[BACK];
    GUIObject* exportButton = m_Widgets[EXPORT];
    // Negative when the sender is not a tab; otherwise the kind itself, passed on to SetKind
    // below.
    const int tab = TabOf(&m_Widgets[TAB], KIND_COUNT, sender);

    // A press only makes the sound, and not for rows; the action waits for the release.
    if (eventType == GUI_EVENT_PRESS) {
        if (sender == back || sender == exportButton || tab >= 0)
            PlayClick();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    const char* id = sender->GetId();
    // The Yes button belongs to the dialog and has no slot here, so it is known by its id. The
    // test has to come before the filter below, which would drop it as neither row nor control.
    if (id != nullptr && std::strcmp(id, "ExportFileDialogYes") == 0) {
        Export();
        return;
    }
    const int row = RowOf(sender);
    // Lets through the back and export buttons, the tabs and, while no question is open, the rows.
    // The last branch below can therefore take row as valid.
    if (sender != back && sender != exportButton && tab < 0 && (row < 0 || DialogOpen()))
        return;
    PlayRelease();
    // The screen closes even when there is no editor to quit, and nothing after CloseNow uses this
    // object.
    if (sender == back) {
        if (g_HudEditor != nullptr)
            g_HudEditor->QuitEditor();
        CloseNow();
    } else if (sender == exportButton) {
        AskExport();
    } else if (tab >= 0) {
        SetKind(tab);
    } else {
        SelectRow(row);
    }
}
