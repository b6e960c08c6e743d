/*
 * Turns touches, typed names and confirmations on a modal panel into session calls that save,
 * replace, delete or rename a ride design. OnEvent reduces each touch to one SaveScreenAction and
 * acts on it; keyboard text returns through OnNotify, and dialog answers return as later actions
 * in OnEvent. State that must last between those steps is m_SaveName, read by the save path, and
 * the held design with its two names, filled by Update on a long press and used by delete and
 * rename. The picker list exists only while open and holds a window of rows that Update rebuilds
 * as the list scrolls. List positions can shift between steps, so delete and rename first look the
 * held design up again by name.
 */
#include "hud/screens/construction/LoSaveTrack.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/SaveScreenCommon.h"
#include "hud/screens/common/SaveScreenEvents.h"
#include "hud/screens/common/SaveScreenFlow.h"
#include "hud/screens/common/SaveScreenHold.h"
#include "hud/screens/common/ScreenInks.h"

HUD_LAYOUT(LAYOUT_SAVE_TRACK, HUD_OPEN_WITH_ARG, lo_save_track_create) { return LoSaveTrack::Create(args.m_A); }

namespace {

// Opening a prompt or keyboard and recognising its answer both read this one table, so the two
// sides use the same names.
constexpr SaveScreenNames NAMES = {{"SaveTrack", "DeleteTrack", "SaveTrackPopUp"},
                                   "TrackChangeName",
                                   "TrackRenameName",
                                   "SaveTrackView%d",
                                   "SaveTrackText"};
constexpr const char* NO_RIDE_NAME = "NoRideName";
constexpr const char* NAME_TAKEN = "Filename already exists";
constexpr float PANEL_RIGHT = 94.0f;  // the panel's centre from the right edge
constexpr float LIST_RIGHT = 132.0f;
constexpr size_t TEXT_BYTES = 512;

// The session's safe form of a name, copied at once (the session answers in a buffer of its
// own) and cut so that the extension fits beside it. Safe names are plain ASCII.
void safe_name(char (&out)[LoSaveTrack::NAME_BYTES], const char* text) {
    // Null text is treated as empty, and without a session the name comes out empty, which the
    // callers then meet as a blank name.
    const char* safe = g_GameSession != nullptr ? g_GameSession->SanitiseFileName(text != nullptr ? text : "") : "";
    // The precision does the cutting: with NAME_BYTES at 64 it keeps 64 - 1 - 4 = 59 characters,
    // leaving room for ".td6" and the terminator.
    std::snprintf(out, sizeof out, "%.*s", LoSaveTrack::NAME_CHARS, safe != nullptr ? safe : "");
}

}  // namespace

LoSaveTrack::LoSaveTrack(int withScenery) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    m_WithScenery = withScenery != 0;
    BuildDialog();
}

LoSaveTrack::~LoSaveTrack() {
    // The hold is dropped before the row views it may be following are destroyed.
    m_Hold.Cancel();
    ReleaseWidgets();
}

// ---- Building ---------------------------------------------------------------------------------------

void LoSaveTrack::BuildDialog() {
    const char* rideName = g_GameSession != nullptr ? g_GameSession->GetTrackDesignRideName() : nullptr;
    // A null or empty ride name is replaced here. The check after it covers a name that had text
    // but became blank in its safe form.
    SetSaveName(rideName != nullptr && *rideName != '\0' ? rideName : NO_RIDE_NAME);
    if (save_screen_is_blank(m_SaveName))
        SetSaveName(NO_RIDE_NAME);
    if (g_HudTemplates == nullptr)
        return;
    // BuildPanel gets the address of the PANEL slot, and the shared code works on the slots that
    // follow it. The order of the Widget enum is therefore part of the contract, which the
    // header's static asserts hold.
    m_Widgets[BLOCKER] = save_screen_blocker(LAYER, "SaveTrackBlocker");
    BuildPanel(&m_Widgets[PANEL], "SaveTrack", PANEL_RIGHT, hud_text("HUD_LOADSAVE_SAVE_RIDE_DESIGN"),
               hud_text("HUD_LOADSAVE_RIDE_DESIGN_SAVED_AS"), SCREEN_INK_PALE);
}

void LoSaveTrack::ReleaseWidgets() {
    // The picker goes first, while its slots still point at live widgets. The loop at the end
    // clears every slot, so the destructor can run this again after an earlier release and finds
    // only null pointers.
    DestroyList();
    lo_box_destroy(m_Widgets[PANEL]);
    lo_box_destroy(m_Widgets[BLOCKER]);
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;  // the rest are the panel's children
}

void LoSaveTrack::BuildList() {
    // A picker that is still open is closed first; otherwise its blocker's slot would be
    // overwritten and the old widgets lost.
    DestroyList();
    m_Hold.Cancel();
    if (g_HudTemplates == nullptr)
        return;
    m_Widgets[LIST_BLOCKER] = save_screen_blocker(PICKER_LAYER, "SaveTrackListBlocker");
    const SaveScreenPicker built =
        BuildPicker(&m_Widgets[LIST_BLOCKER], "SaveTrackList", LIST_RIGHT, hud_text("HUD_IMPORT_RIDE_DESIGN"));
    if (built.m_List == nullptr || built.m_Inner == nullptr)
        return;
    // RebuildRows takes its window of rows from this value, so a newly opened list must start from
    // the top.
    m_FirstVisible = 0;
    RebuildRows();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UnhighlightAll();
}

void LoSaveTrack::DestroyList() {
    // The rows are taken down before the picker that contains them. The zero length then makes
    // RowOf refuse every row, and cancelling the hold keeps a long press from completing on a row
    // that is gone.
    DestroyRows();
    save_screen_close_picker(&m_Widgets[LIST_BLOCKER]);
    m_ListLength = 0;
    m_Hold.Cancel();
}

void LoSaveTrack::RebuildRows() {
    GUIMultiView* list = RestartRows(m_Widgets[LIST_VIEW]);
    if (list == nullptr)
        return;
    int length = g_GameSession->BuildTrackDesignExportList();
    // A negative count from the session is treated as an empty list.
    length = length < 0 ? 0 : length;
    m_ListLength = length;
    const int shown = length < ROW_LIMIT ? length : ROW_LIMIT;
    // The content is as tall as the whole list although at most ROW_LIMIT rows exist, so the
    // scroll range covers every design.
    list->SetContentSize(ROW_WIDTH, ROW_HEIGHT * float(length));
    // The window starts two rows above the first visible one and is pulled back at the end of the
    // list. With 100 designs, first visible 50 builds 48 to 71; first visible 90 would start at
    // 88, but 88 + 24 passes 100, so it starts at 76. A list of 10 always starts at 0.
    int first = m_FirstVisible <= 2 ? 0 : m_FirstVisible - 2;
    if (first + shown > length)
        first = length - shown;
    for (int i = 0; i < shown; ++i)
        PutRow(i, m_Widgets[LIST_VIEW], NAMES, first + i, g_GameSession->GetTrackDesignName(first + i), first + i);
    // The count must be set before the highlight pass, which walks m_RowCount rows.
    m_RowCount = shown;
    ShowRowsSelected(-1);
}

// The pressed row, else the row of the selected design, shows chosen.
void LoSaveTrack::ShowRowsSelected(int pressedRow) {
    for (int row = 0; row < m_RowCount; ++row) {
        // A row number is only a place among the built rows and means another design after
        // scrolling, so the lasting choice is compared by list position. With no pressed row and
        // no selected design, no row shows chosen.
        const bool chosen =
            pressedRow >= 0 ? row == pressedRow : m_SelectedDesign >= 0 && RowPlace(row) == m_SelectedDesign;
        save_screen_show_row(m_Rows[row], NAMES.m_RowTextId, chosen);
    }
}

int LoSaveTrack::RowOf(GUIObject* sender) const {
    const int row = SaveScreenWindow::RowOf(sender);
    // A row answers only for a design the list still has.
    return RowPlace(row) >= 0 && RowPlace(row) < m_ListLength ? row : -1;
}

int LoSaveTrack::FirstVisibleRow() const {
    GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[LIST_VIEW]);
    const GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr)
        return 0;
    MthVector2 at{0.0f, 0.0f};
    content->GetPosition(&at);
    // The offset is cut to whole rows: scrolled by 2.5 row heights, the first visible row is 2. A
    // zero or negative offset counts as the top.
    return at.y > 0.0f ? int(at.y / ROW_HEIGHT) : 0;
}

// ---- Names ------------------------------------------------------------------------------------------

void LoSaveTrack::SetSaveName(const char* text) {
    safe_name(m_SaveName, text);
    // The field shows the safe, shortened name and not the raw text, so what is seen is what the
    // file will be called.
    save_screen_show_name(m_Widgets[NAME_BUTTON], m_Widgets[SAVE_BUTTON], m_SaveName);
}

// ---- Frame and input --------------------------------------------------------------------------------

bool LoSaveTrack::Update(float dt) {
    HudLayout::Update(dt);
    GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[LIST_VIEW]);
    int row = -1;
    GUIView* view = nullptr;
    // The hold is handled before the rows are rebuilt below, because the row number and view it
    // reports belong to the rows standing now.
    if (m_Hold.Step(dt, list, &row, &view)) {
        const int design = RowPlace(row);
        if (view != nullptr && design >= 0 && design < m_ListLength && g_GameSession != nullptr) {
            // The position, the listed name and the safe name are captured together. The listed
            // name finds the design again later; the safe name is shown in prompts and compared
            // with a typed one.
            m_HeldDesign = design;
            utf8_copy_bounded(m_HeldListName, sizeof m_HeldListName, g_GameSession->GetTrackDesignName(design));
            safe_name(m_HeldName, m_HeldListName);
            save_screen_hold_popup(view, NAMES.m_Prompts.m_Popup);
        }
    }
    if (list != nullptr) {
        const int first = FirstVisibleRow();
        // Rows are rebuilt only when scrolling crosses a row boundary, not on each small movement.
        // The new value is stored first because RebuildRows reads it.
        if (first != m_FirstVisible) {
            m_FirstVisible = first;
            RebuildRows();
        }
    }
    return IsFinished();
}

void LoSaveTrack::OnMouseWheel(float dx, float dy) {
    (void)dx;
    save_screen_wheel(m_Widgets[LIST_VIEW], dy);
}

void LoSaveTrack::OnScreenResized() {
    // Only the blockers are refitted here: they have to cover the whole new screen to keep
    // catching touches outside the panel and the list.
    save_screen_fit_to_screen(m_Widgets[BLOCKER]);
    save_screen_fit_to_screen(m_Widgets[LIST_BLOCKER]);
}

bool LoSaveTrack::HitTest(const MthVector2& point) {
    return save_screen_covers(point, m_Widgets[PANEL], m_Widgets[LIST_BLOCKER], m_Widgets[BLOCKER]);
}

void LoSaveTrack::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    // A release outside the panel acts as cancel: the screen closes and nothing is saved.
    if (eventType == GUI_EVENT_RELEASE && sender == m_Widgets[BLOCKER]) {
        CloseNow();
        return;
    }
    const int row = RowOf(sender);
    // The row is -1 when the sender is not a listed row. The chain below carries out the resulting
    // action; Delete and Rename are acted on only while a design is held, and each merely opens a
    // prompt or keyboard whose answer arrives later.
    const SaveScreenAction action = save_screen_event(&m_Widgets[PANEL], true, m_Widgets[LIST_BLOCKER], NAMES.m_Prompts,
                                                      m_Hold, row, GetRow(row), sender, eventType);
    if (action == SaveScreenAction::RowPressed)
        ShowRowsSelected(row);
    else if (action == SaveScreenAction::ReplaceYes)
        ReplaceConfirmed();
    else if (action == SaveScreenAction::DeleteYes)
        DeleteConfirmed();
    else if (action == SaveScreenAction::Delete && m_HeldDesign >= 0)
        save_screen_ask_delete(m_HeldName, nullptr, NAMES.m_Prompts.m_Delete, DELETE_DIALOG_KIND);
    else if (action == SaveScreenAction::Rename && m_HeldDesign >= 0)
        g_HudManager->OpenNameKeyboard(NAMES.m_RenameKeyboard, m_HeldName);
    else if (action == SaveScreenAction::ShowPicker)
        BuildList();
    else if (action == SaveScreenAction::Keyboard)
        g_HudManager->OpenNameKeyboard(NAMES.m_SaveNameKeyboard, m_SaveName);
    else if (action == SaveScreenAction::Save)
        Save();
    else if (action == SaveScreenAction::Cancel)
        CloseNow();
    else if (action == SaveScreenAction::TakeRow)
        ChooseRow(row);
    if (action == SaveScreenAction::ClosePicker) {
        DestroyList();
        g_HudManager->ButtonSetOff(m_Widgets[NAME_BUTTON]);
    }
}

void LoSaveTrack::OnNotify(int kind, const char* name, const char* text) {
    // A keyboard answer can arrive after the screen has begun to close, and is then dropped.
    if (!AcceptsInput() || IsFinished())
        return;
    switch (save_screen_typed(NAMES, kind, name, text)) {
    case SaveScreenTyped::SaveName: SetSaveName(text); return;
    case SaveScreenTyped::Rename: Rename(text); return;
    case SaveScreenTyped::None: return;
    }
}

void LoSaveTrack::ChooseRow(int row) {
    if (g_HudManager == nullptr || g_GameSession == nullptr)
        return;
    ShowRowsSelected(row);
    m_SelectedRow = row;
    // The position and name are read before DestroyList, which takes away the rows that RowPlace
    // answers for.
    m_SelectedDesign = RowPlace(row);
    SetSaveName(g_GameSession->GetTrackDesignName(m_SelectedDesign));
    DestroyList();
    g_HudManager->ButtonSetOff(m_Widgets[NAME_BUTTON]);
}

// ---- Saving -----------------------------------------------------------------------------------------

void LoSaveTrack::Save() {
    if (g_GameSession == nullptr || g_HudManager == nullptr)
        return;
    char name[NAME_BYTES];
    // m_SaveName is also what SetSaveName writes, so a local copy keeps source and target apart
    // while the name is made safe again.
    std::memcpy(name, m_SaveName, sizeof name);
    SetSaveName(name);
    // An empty name would make the hidden file ".td6".
    if (save_screen_is_blank(m_SaveName)) {
        engine_log("LoSaveTrack: no design saved under an empty name");
        return;
    }
    // The answer picks the path: 0 means the name is free and the save runs at once, 1 is a
    // shipped design and is refused, 2 is a user design and asks first. Any other value saves
    // nothing.
    switch (g_GameSession->TrackDesignFileExists(m_SaveName)) {
    case 1: {
        char message[TEXT_BYTES];
        std::snprintf(message, sizeof message, "%s\n%s", hud_text("HUD_RIDE_UNABLE_TO_SAVE_RIDE"),
                      hud_text("HUD_RIDE_CANNOT_OVERWRITE_INTERNAL"));
        save_screen_show_message(message);
        return;
    }
    case 2: save_screen_ask_replace(m_SaveName, NAMES.m_Prompts.m_Replace, REPLACE_DIALOG_KIND); return;
    case 0: SaveNow(); return;
    default: return;
    }
}

void LoSaveTrack::SaveNow() {
    if (g_GameSession == nullptr || g_HudManager == nullptr)
        return;
    const uint8_t* result = g_GameSession->SaveTrackDesign(m_WithScenery ? 1 : 0, m_SaveName);
    char message[TEXT_BYTES];
    // The first byte of the result is the success flag; on failure the text after it is the
    // reason, shown up to 256 bytes. A null result gives an empty message.
    if (result != nullptr && result[0] != 0)
        std::snprintf(message, sizeof message, "%s\n%s", m_SaveName, hud_text("HUD_RIDE_HAS_BEEN_SAVED"));
    else
        std::snprintf(message, sizeof message, "%.256s",
                      result != nullptr ? reinterpret_cast<const char*>(result + 1) : "");
    g_HudManager->ShowDialog(message);
    if (HudEventManager* events = g_HudManager->GetEventManager())
        events->PushEvent(HUD_EVENT_DESIGN_SAVED, "", "");
    CloseNow();
}

// Runs in a later event than the one that asked, so the name, the free space and the file's state
// are checked afresh. If any check fails, the screen closes without saving.
void LoSaveTrack::ReplaceConfirmed() {
    // Nothing is deleted first: the save replaces the old design only once the new one is
    // complete, so a failed save keeps it. A shipped design is never replaced.
    if (g_GameSession != nullptr && !save_screen_is_blank(m_SaveName) &&
        g_GameSession->HasStorageSpace(REPLACE_SPACE) && g_GameSession->TrackDesignFileExists(m_SaveName) != 1) {
        SaveNow();
        return;
    }
    CloseNow();
}

// ---- Delete and rename ------------------------------------------------------------------------------

bool LoSaveTrack::FindHeldDesign() {
    if (g_GameSession == nullptr || m_HeldDesign < 0)
        return false;
    // Rebuilding the list first makes the positions and names compared below current.
    const int length = g_GameSession->BuildTrackDesignExportList();
    // The old position is tried first, so among equal names an unmoved design keeps its place.
    // Otherwise the first match wins: a design held at 5 is found at 4 once an earlier one has
    // gone.
    if (m_HeldDesign < length && std::strcmp(g_GameSession->GetTrackDesignName(m_HeldDesign), m_HeldListName) == 0)
        return true;
    for (int i = 0; i < length; ++i) {
        if (std::strcmp(g_GameSession->GetTrackDesignName(i), m_HeldListName) == 0) {
            m_HeldDesign = i;
            return true;
        }
    }
    engine_log("LoSaveTrack: the design \"%s\" is no longer listed", m_HeldListName);
    m_HeldDesign = -1;
    return false;
}

void LoSaveTrack::DeleteConfirmed() {
    if (g_GameSession == nullptr || m_HeldDesign < 0)
        return;
    // A design that is no longer listed and a delete the session refuses (-1) give the same
    // message.
    if (!FindHeldDesign() || g_GameSession->DeleteTrackDesign(m_HeldDesign) == -1) {
        char message[TEXT_BYTES];
        std::snprintf(message, sizeof message, "%s %s!\n%s", hud_text("HUD_RIDE_UNABLE_TO_DELETE"), m_HeldName,
                      hud_text("HUD_RIDE_INTERNAL_DATA"));
        save_screen_show_message(message);
    }
    // Positions after a deleted design move up by one, so both remembered positions are dropped,
    // whatever the outcome, before the rows are rebuilt.
    m_HeldDesign = -1;
    m_SelectedDesign = -1;
    RebuildRows();
}

void LoSaveTrack::Rename(const char* text) {
    if (g_GameSession == nullptr || m_HeldDesign < 0)
        return;
    char renamed[NAME_BYTES];
    safe_name(renamed, text);
    // A blank name or one equal to the current safe name ends here without a message, since there
    // is nothing to rename.
    if (save_screen_is_blank(renamed) || std::strcmp(renamed, m_HeldName) == 0)
        return;
    // A design that cannot be found again takes the value -2, and so shares the session's internal
    // data message.
    const int result = FindHeldDesign() ? g_GameSession->RenameTrackDesign(m_HeldDesign, renamed) : -2;
    const char* reason = result == -1   ? NAME_TAKEN
                         : result == -2 ? hud_text("HUD_RIDE_INTERNAL_DATA")
                         : result == -3 ? hud_text("HUD_RIDE_FILENAME_UNSUITABLE")
                                        : nullptr;
    if (reason != nullptr) {
        // A refusal returns before the held design is cleared, so another name can be tried,
        // unless FindHeldDesign has already dropped it.
        save_screen_show_rename_refused(renamed, reason);
        return;
    }
    // A new name can change the design's place in the list, so neither old position is kept.
    m_HeldDesign = -1;
    m_SelectedDesign = -1;
    RebuildRows();
}
