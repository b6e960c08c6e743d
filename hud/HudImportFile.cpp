/*
 * Runs the import of parked files as a small state machine stepped by Update. While idle it polls
 * the session for a count and announces new arrivals. Reset starts the run, in which each timed
 * step reads the session's status record, imports or skips one file and asks for the next. When
 * none are left, a refresh phase shows progress until the session reports it done, and a summary
 * then waits for the OK button. The panel is built by the first text to be shown and reused for
 * later ones. m_Status points into the session's own record, so its contents change with the
 * session's calls.
 */
#include "hud/HudImportFile.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/SaveScreenCommon.h"

namespace {

constexpr int LAYER = 17;
constexpr float INK[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float SHADE[4] = {0.0f, 0.0f, 0.0f, 0.5f};
constexpr float LIST_SHADE[4] = {0.0f, 0.0f, 0.0f, 0.25f};
constexpr float CLEAR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr float BAR_COLOUR[4] = {0.85f, 0.8f, 0.75f, 0.75f};
constexpr float ARROW_COLOUR[4] = {0.2f, 0.15f, 0.1f, 1.0f};
constexpr float PANEL_WIDTH = 256.0f;
// The list view is 4 units lower than this, so 124 units show five rows of 24 and a sliver of a
// sixth.
constexpr float LIST_HEIGHT = 128.0f;
constexpr float ROW_WIDTH = 250.0f;
constexpr float ROW_HEIGHT = 24.0f;
constexpr float NAME_WIDTH = 236.0f;
constexpr int ARROW_REGION = 84;

// The counts' words, one file or several.
const char* waiting_key(int n) { return n == 1 ? "HUD_IMPORT_FILE_WAITING" : "HUD_IMPORT_FILES_WAITING"; }
// Zero takes the plural too: only exactly 1 gets the singular key.
const char* imported_key(int n) { return n == 1 ? "HUD_IMPORT_FILE_IMPORTED" : "HUD_IMPORT_FILES_IMPORTED"; }
constexpr int NAME_BYTES = 256;

// Record states of the session's import steps.
enum : int32_t {
    IMPORT_READY = 0,
    IMPORT_RESET = -1,
    IMPORT_INVALID = -2,
    // Handled exactly like IMPORT_INVALID: the file is skipped.
    IMPORT_INVALID_B = -3,
    IMPORT_NONE_LEFT = -4,
    // Nothing to act on yet: the state is looked at again on the next Update.
    IMPORT_WAIT = 1,
};

// The kind is the index into KEYS, 0 to 4. Any other kind gives an empty string, so a row would
// read "name" () and never index past the table.
const char* kind_text(int kind) {
    static const char* const KEYS[] = {"HUD_IMPORT_SCENARIO", "HUD_IMPORT_LANDSCAPE", "HUD_IMPORT_PARK",
                                       "HUD_IMPORT_RIDE_DESIGN", "HUD_IMPORT_PLUGIN"};
    return kind >= 0 && kind < int(sizeof KEYS / sizeof KEYS[0]) ? hud_text(KEYS[kind]) : "";
}

// True for status kinds 3 to 6. Update asks this first, and the three phase functions rely on it
// for a non-null g_GameSession.
bool game_running() {
    if (g_GameSession == nullptr)
        return false;
    const uint8_t kind = g_GameSession->GetStatus().m_Kind;
    return kind >= 3 && kind <= 6;
}

// A menu that has finished but is still listed counts as absent, so callers never switch tabs on a
// screen that is going away.
HudLayout* main_menu() {
    HudLayout* menu = g_HudLayoutManager != nullptr ? g_HudLayoutManager->FindLayout(LAYOUT_MAIN_MENU) : nullptr;
    return menu != nullptr && !menu->IsFinished() ? menu : nullptr;
}

// Makes a centred text in the HUD font on this panel's layer. Parent and anchors are optional or
// left to the caller; null when the widget could not be made.
GUIText* spawn_text(GUIObject* parent, float charSize) {
    GUIText* text = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, LAYER));
    if (text == nullptr)
        return nullptr;
    if (parent != nullptr)
        text->SetParent(parent);
    text->SetCharSize(charSize, charSize);
    text->SetColorV(INK);
    text->SetFont(hud_ui_item(HUD_ITEM_FONT));
    text->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    return text;
}

// The parked name shortened to the panel's width, "..." where it was cut.
void fit_file_name(const char* name, char* out, size_t capacity) {
    // The plain copy comes first, so out holds a terminated name even when no probe can be made;
    // it is then limited by capacity, not by width.
    std::snprintf(out, capacity, "%s", name != nullptr ? name : "");
    // A parentless text used just for measuring. It has the title's 0.8 character size, so what
    // fits the probe fits the title.
    GUIText* probe = spawn_text(nullptr, 0.8f);
    if (probe == nullptr)
        return;
    probe->SetText(out);
    fit_text_to_width(out, capacity, probe, NAME_WIDTH, 0.8f, 0.8f);
    lo_box_destroy(probe);
}

}  // namespace

HudImportFile::HudImportFile() { g_HudImportFile = this; }

// The global is cleared only while it still points here, so destroying an older instance does not
// unpublish a newer one.
HudImportFile::~HudImportFile() {
    DestroyWidgets();
    if (g_HudImportFile == this)
        g_HudImportFile = nullptr;
}

// Stores the address, not a copy: the record must outlive this object's use of it, and later
// session calls show through m_Status. The total is remembered as already known, so UpdateIdle
// stays quiet until the count exceeds it.
void HudImportFile::Keep(const ImportStatusRecord& record) {
    m_Status = &record;
    m_KnownWaiting = record.m_Counts[FILE_IMPORT_COUNT_TOTAL];
}

void HudImportFile::BeginImport() {
    ++m_Begins;
    if (g_GameSession == nullptr)
        return;
    g_GameSession->ScanImportFiles();
    g_GameSession->ResetImportStatus();
    m_Status = &g_GameSession->GetImportStatus();
    m_KnownWaiting = 0;
    // Starts the period at 4 of its 5 seconds, so the next count comes after about one more second
    // of idle time.
    m_IdleTimer = COUNT_PERIOD - 1.0f;
}

// Runs one phase per call, with the import ahead of the refresh and the idle count last. Outside a
// running game nothing advances, timers included.
bool HudImportFile::Update(float dt) {
    if (!game_running())
        return false;
    if (m_Importing)
        UpdateImporting(dt);
    else if (m_Refreshing)
        UpdateRefreshing();
    else
        UpdateIdle(dt);
    return false;
}

void HudImportFile::UpdateIdle(float dt) {
    HudManager* hud = g_HudManager;
    if (hud == nullptr || g_HudLayoutManager == nullptr)
        return;
    if (hud->GetHudGame() == nullptr && hud->GetHudEditor() == nullptr && hud->GetHudFrontend() == nullptr)
        return;
    // An open dialog holds the timer where it is, so an announcement waits for the dialog to close
    // and does not pile up on it.
    if (g_HudLayoutManager->IsLayoutOpen(LAYOUT_DIALOG) || g_HudLayoutManager->IsLayoutOpen(LAYOUT_DIALOG_YES_NO))
        return;
    m_IdleTimer += dt;
    if (m_IdleTimer <= COUNT_PERIOD)
        return;
    m_IdleTimer = 0.0f;
    const int waiting = g_GameSession->PrepareImport();
    // A file already announced is not announced again; a new arrival raises the count.
    if (waiting <= 0 || waiting <= m_KnownWaiting)
        return;
    m_KnownWaiting = waiting;
    Announce(waiting);
}

// Relies on UpdateIdle having checked g_HudManager. In the front end an open main menu gets its
// tab 1 selected instead of a dialog; everywhere else the player sees the count in a dialog.
void HudImportFile::Announce(int waiting) {
    HudManager* hud = g_HudManager;
    engine_log("Import: %d files waiting", waiting);
    char text[512];
    if (hud->GetHudFrontend() != nullptr) {
        if (HudLayout* menu = main_menu()) {
            menu->SelectTab(1);
        } else {
            std::snprintf(text, sizeof text, "%d %s\n%s", waiting, hud_text(waiting_key(waiting)),
                          hud_text("HUD_IMPORT_THEY_WILL_BE_IMPORTED"));
            hud->ShowDialog(text);
        }
    } else {
        std::snprintf(text, sizeof text, "%d %s %s", waiting, hud_text(waiting_key(waiting)),
                      hud_text("HUD_IMPORT_THEY_WILL_BE_IMPORTED"));
        hud->ShowDialog(text);
    }
    // The next main menu that is built asks its own question again.
    hud->SetImportPromptShown(false);
}

// Performs at most one file step when the timer has run out. The call that brings the timer to
// zero still returns, so the step happens on the following Update.
void HudImportFile::UpdateImporting(float dt) {
    if (m_StepTimer > 0.0f) {
        m_StepTimer -= dt;
        if (m_StepTimer < 0.0f)
            m_StepTimer = 0.0f;
        return;
    }
    if (m_Status == nullptr)
        return;
    GameSession& session = *g_GameSession;
    // A candidate the session could not read as its kind is not a valid file either.
    const int32_t state =
        m_Status->m_State == IMPORT_READY && m_Status->m_Kind < 0 ? IMPORT_INVALID : m_Status->m_State;
    switch (state) {
    case IMPORT_READY: {
        // The name goes on the panel before any session call, since m_SourceName belongs to the
        // record those calls rewrite. This also builds the panel and its list on the first file,
        // which AddFileRow needs for its row.
        ShowFileStep(m_Status->m_SourceName);
        // A file whose target name is already taken is counted and skipped, so the existing one is
        // not replaced and no row is added.
        if (m_Status->m_TargetExists != 0) {
            ++m_DuplicateCount;
            session.SkipImportFile();
        } else {
            // Copied first: the session's record is rewritten by the calls below.
            char target[FILE_IMPORT_NAME_BYTES];
            std::snprintf(target, sizeof target, "%s", m_Status->m_TargetName);
            // The row is added before the import because m_Kind is read from the live record here.
            AddFileRow(m_Status->m_Kind, target);
            session.SetImportFileName(target);
            session.ImportFile();
        }
        // The record now describes the next candidate or an end state, and the next step acts on
        // it.
        Keep(session.GetImportStatus());
        m_StepTimer = STEP_SECONDS;
        break;
    }
    case IMPORT_INVALID:
    case IMPORT_INVALID_B:
        // An unreadable file is named on the panel for one step and then skipped. It enters
        // neither count, so the summary does not mention it.
        ShowFileStep(m_Status->m_SourceName);
        session.SkipImportFile();
        Keep(session.GetImportStatus());
        m_StepTimer = STEP_SECONDS;
        break;
    case IMPORT_NONE_LEFT:
        // The switch to the refresh phase: from the next Update on, UpdateRefreshing runs instead
        // of this function, and it is the one to show the summary.
        session.ResetImportStatus();
        Keep(session.GetImportStatus());
        m_Importing = false;
        m_Refreshing = true;
        session.BeginImportRefresh();
        break;
    // Ends the run straight away with the summary, without the refresh phase.
    case IMPORT_RESET:
        session.ResetImportStatus();
        Keep(session.GetImportStatus());
        ShowSummary();
        break;
    case IMPORT_WAIT: m_StepTimer = 0.0f; break;
    default: break;
    }
}

// Advances the session's refresh by one step per Update and rewrites the panel text each time. The
// cast drops the fraction: a progress of 42.9 reads 42%.
void HudImportFile::UpdateRefreshing() {
    GameSession& session = *g_GameSession;
    session.StepImportRefresh();
    const ImportRefreshRecord& refresh = session.GetImportRefresh();
    char text[256];
    std::snprintf(text, sizeof text, "%s: %d%%\n%s", hud_text("HUD_IMPORT_PROCESSING_FILES"), int(refresh.m_Progress),
                  hud_text("HUD_IMPORT_PLEASE_WAIT"));
    SetPanelText(text);
    if (refresh.m_Done != 0) {
        // The refresh record is cleared before the summary. ShowSummary then drops m_Refreshing,
        // so this function is not entered again for the same run.
        session.ClearImportRefresh();
        ShowSummary();
    }
}

void HudImportFile::Reset() {
    if (g_GameSession == nullptr)
        return;
    // A new scan replaces the record left by the idle count, so the run starts from the files
    // present now.
    m_Status = &g_GameSession->ScanImportFiles();
    // The count must start at zero together with a new list, as AddFileRow also uses it as the
    // row's position.
    m_ImportedCount = 0;
    m_DuplicateCount = 0;
    m_Importing = true;
    m_Refreshing = false;
    m_StepTimer = FIRST_STEP_SECONDS;
    m_Finished = false;
    // Removes the panel of an earlier run. With m_Title null again, the first file step builds a
    // new one with an empty list.
    DestroyWidgets();
}

// Deletes in one call, with no panel or timer. The loop ends at IMPORT_NONE_LEFT or when its
// allowance is used up: 3 files found allow at most 4 skips.
void HudImportFile::SkipToEnd() {
    if (g_GameSession == nullptr)
        return;
    GameSession& session = *g_GameSession;
    // Bounded by the files found: each skip deletes one, and a file that cannot be deleted
    // must not hold the loop.
    const ImportStatusRecord* record = &session.ScanImportFiles();
    for (int left = record->m_Counts[FILE_IMPORT_COUNT_TOTAL] + 1; record->m_State != IMPORT_NONE_LEFT && left > 0;
         --left) {
        engine_log("Import: declined, deleting \"%s\"", record->m_SourceName);
        session.SkipImportFile();
        // The skip moves the record on, so it is fetched again before the loop tests its state.
        record = &session.GetImportStatus();
    }
    session.ResetImportStatus();
    Keep(session.GetImportStatus());
    if (HudLayout* menu = main_menu())
        menu->Refresh();
}

void HudImportFile::ShowFileStep(const char* parkedName) {
    char fitted[NAME_BYTES];
    fit_file_name(parkedName, fitted, sizeof fitted);
    char text[NAME_BYTES + 128];
    std::snprintf(text, sizeof text, "%s\n\"%s\"", hud_text("HUD_IMPORT_IMPORTING_FILE"), fitted);
    SetPanelText(text);
}

// The single way to put words on the panel. The existence of m_Title decides: with one the text is
// replaced in place, without one the whole panel is built around the text.
void HudImportFile::SetPanelText(const char* text) {
    if (m_Title != nullptr) {
        m_Title->SetText(text);
        return;
    }
    BuildPanel(text);
}

// Builds every widget of the panel once. The list frame and the OK button start inactive and stay
// so until ShowSummary. Without templates nothing is made, and each later step tolerates the null
// members.
void HudImportFile::BuildPanel(const char* text) {
    if (g_HudTemplates == nullptr)
        return;
    m_Finished = false;
    // Swallows every touch to what lies below.
    m_Backdrop = save_screen_blocker(LAYER, "ImportFileBackdrop");
    if (m_Backdrop != nullptr)
        m_Backdrop->SetColorV(SHADE);
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    // The templates keep their settings between calls, so the frame has to be chosen before each
    // MakePanel: 1 for the panel, 13 for the list.
    t.SetPanelFrame(1);
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER,
                          "ImportFilePanel", 0.0f, 0.0f, PANEL_WIDTH, PANEL_WIDTH);
    if (m_Panel == nullptr)
        return;
    m_Panel->SetCanCollide(true);
    m_Title = spawn_text(m_Panel, 0.8f);
    if (m_Title != nullptr) {
        m_Title->SetHorzAnchor(GUI_ANCHOR_CENTER);
        m_Title->SetVertAnchor(GUI_ANCHOR_TOP);
        m_Title->SetPositionXY(0.0f, -4.0f);
        m_Title->SetVertJustify(GUIText::JUSTIFY_TOP);
        m_Title->SetText(text);
    }
    // The panel is created 256 units high and shrunk here to its title, with 8 units to spare.
    FitPanelToTitle(8.0f);
    t.SetPanelFrame(13);
    m_ListFrame = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), m_Panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM,
                              "ImportFileListFrame", 0.0f, 86.0f, ROW_WIDTH + 2.0f, LIST_HEIGHT);
    if (m_ListFrame != nullptr) {
        m_ListFrame->SetActive(false);
        m_ListView = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, LAYER));
    }
    if (m_ListView != nullptr) {
        m_ListView->SetParent(m_ListFrame);
        m_ListView->SetHorzAnchor(GUI_ANCHOR_CENTER);
        m_ListView->SetVertAnchor(GUI_ANCHOR_CENTER);
        m_ListView->SetSize(ROW_WIDTH, LIST_HEIGHT - 4.0f);
        m_ListView->SetPositionXY(0.0f, 0.0f);
        m_ListView->SetOrderType(GUIMultiView::ORDER_TOP);
        if (GUIContentView* content = m_ListView->GetContentView())
            content->SetColorV(LIST_SHADE);
        m_ListView->AddVerticalScrollBar(nullptr, 0, BAR_COLOUR, GUI_ANCHOR_RIGHT, 4.0f, -5.0f);
        m_ListView->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), ARROW_REGION, ARROW_COLOUR, 24.0f, 0.0f,
                                            ROW_HEIGHT);
        // The content grows with the rows that AddFileRow parents to it, so no size is set by hand
        // there.
        m_ListView->SetAutoContentSize(true);
    }
    t.SetTextButtonSize(60.0f, 20.0f);
    t.SetTextButtonFrames(1, 2, 1, 2);
    t.SetTextButtonLabelColourNormal(0.15f, 0.15f, 0.15f, 1.0f);
    m_OkButton = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), m_Panel, GUI_ANCHOR_RIGHT,
                                  GUI_ANCHOR_BOTTOM, hud_text("HUD_OK"), "ImportFileOK", -32.0f, 12.0f);
    if (m_OkButton != nullptr)
        m_OkButton->SetActive(false);
}

// The bounds come in screen units and the sizes are set in UI units, hence the division. A title
// 80 high at scale 2 gives 80 / 2 + 8 = 48. A scale of 0 is taken as 1.
void HudImportFile::FitPanelToTitle(float extra) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (m_Panel == nullptr || m_Title == nullptr || engine == nullptr)
        return;
    const float s = engine->GetUIScale();
    // The layout must be brought up to date first, or the bounds would be those of the previous
    // text.
    m_Title->RefreshLayout(true);
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    m_Title->GetBounds(&min, &max, false);
    const float height = (s != 0.0f ? (max.y - min.y) / s : max.y - min.y) + extra;
    m_Panel->SetSize(PANEL_WIDTH, height);
    m_Panel->SetFrameSize(PANEL_WIDTH, height);
}

void HudImportFile::AddFileRow(int kind, const char* name) {
    GUIContentView* content = m_ListView != nullptr ? m_ListView->GetContentView() : nullptr;
    GUIView* row = content != nullptr ? GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, LAYER)) : nullptr;
    // The file counts as imported even if its row cannot be made, so the summary's number does not
    // depend on the widgets.
    if (row == nullptr) {
        ++m_ImportedCount;
        return;
    }
    row->SetParent(content);
    row->SetHorzAnchor(GUI_ANCHOR_CENTER);
    row->SetVertAnchor(GUI_ANCHOR_TOP);
    row->SetSize(ROW_WIDTH, ROW_HEIGHT);
    // The row's centre lies half a row below its top: the first row is at -12, the second at -36,
    // the third at -60.
    row->SetPositionXY(0.0f, -(float(m_ImportedCount) + 0.5f) * ROW_HEIGHT);
    row->SetColorV(CLEAR);
    if (GUIText* text = spawn_text(row, 0.65f)) {
        char line[NAME_BYTES + 64];
        std::snprintf(line, sizeof line, "\"%s\" (%s)", name, kind_text(kind));
        text->SetHorzAnchor(GUI_ANCHOR_CENTER);
        text->SetVertAnchor(GUI_ANCHOR_CENTER);
        text->SetPositionXY(0.0f, 0.0f);
        text->SetVertJustify(GUIText::JUSTIFY_CENTER);
        // A long line is held to 246 units and may be scaled down, so it stays inside its row.
        text->SetMaxWidth(true, ROW_WIDTH - 4.0f);
        text->SetAutoScale(true, 0.5f);
        text->SetText(line);
    }
    ++m_ImportedCount;
}

void HudImportFile::ShowSummary() {
    char text[256];
    float extra = 20.0f;
    // One duplicate is not worth a line.
    if (m_DuplicateCount < 2) {
        std::snprintf(text, sizeof text, "%d %s", m_ImportedCount, hud_text(imported_key(m_ImportedCount)));
    } else {
        // Two or more duplicates add a second line, and the panel grows by the same 12 units: 20 +
        // 128 + 20 = 168 high becomes 32 + 128 + 20 = 180.
        std::snprintf(text, sizeof text, "%d %s\n%d %s", m_ImportedCount, hud_text(imported_key(m_ImportedCount)),
                      m_DuplicateCount, hud_text("HUD_IMPORT_DUPLICATE_FILES"));
        extra = 32.0f;
    }
    // Has to come before the rest: a run that showed no file has no panel yet, and BuildPanel
    // creates the list and button used below. It also clears m_Finished, which is set further
    // down.
    SetPanelText(text);
    if (m_ListFrame != nullptr)
        m_ListFrame->SetActive(true);
    if (m_OkButton != nullptr)
        m_OkButton->SetActive(true);
    if (m_Panel != nullptr) {
        const float height = extra + LIST_HEIGHT + 20.0f;
        m_Panel->SetSize(PANEL_WIDTH, height);
        m_Panel->SetFrameSize(PANEL_WIDTH, height);
    }
    // The phase flags are settled before the menu is refreshed, so anything that asks this object
    // during the refresh sees a finished run.
    m_Importing = false;
    m_Refreshing = false;
    m_Finished = true;
    if (HudLayout* menu = main_menu())
        menu->Refresh();
}

void HudImportFile::OnEvent(GUIObject* sender, int eventType) {
    // Accepts the release of the OK button, and only after the summary is up. The null test is
    // needed because m_OkButton is null while no panel exists and would match a null sender.
    if (eventType != GUI_EVENT_RELEASE || !m_Finished || sender == nullptr ||
        sender != static_cast<GUIObject*>(m_OkButton))
        return;
    DestroyWidgets();
    m_Finished = false;
    if (HudLayout* menu = main_menu())
        menu->SelectTab(2);
}

// Only the backdrop depends on the screen's size; the panel keeps its fixed width and is anchored
// to the centre.
void HudImportFile::ResizeToScreen() {
    if (m_Backdrop == nullptr)
        return;
    const MthVector2 screen = save_screen_in_ui_units();
    m_Backdrop->SetSize(screen.x, screen.y);
}

// Works from the innermost widget outwards. A parent takes its children along, so destroying it
// first would leave the child pointers used here dangling. Nulling them afterwards is what lets
// SetPanelText build a fresh panel.
void HudImportFile::DestroyWidgets() {
    // Children go with their parents: the rows with the list, the list with its frame.
    lo_box_destroy(m_OkButton);
    lo_box_destroy(m_ListView);
    lo_box_destroy(m_ListFrame);
    lo_box_destroy(m_Title);
    lo_box_destroy(m_Panel);
    lo_box_destroy(m_Backdrop);
    m_OkButton = nullptr;
    m_ListView = nullptr;
    m_ListFrame = nullptr;
    m_Title = nullptr;
    m_Panel = nullptr;
    m_Backdrop = nullptr;
}
