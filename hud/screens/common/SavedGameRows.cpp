/*
 * Turns the session's linked list of saved parks into touchable rows, and an entry's fields into
 * the texts shown for it. Build makes one row per entry in list order, so a row's number is also
 * its entry's position; RowOf takes an event's sender back to that number and EntryOf to the
 * entry. Highlight and the press functions work on the built rows, and Clear or Forget resets all
 * of that state together. The entry functions keep no state of their own.
 */
#include "hud/screens/common/SavedGameRows.h"

#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/files/saved_games_types.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

namespace {

constexpr char EXTENSION[] = ".sv6";

}  // namespace

const SavedGameEntry* saved_game_entry_at(int n) {
    if (n < 0 || g_GameSession == nullptr)
        return nullptr;
    // Walks from the head on each call, so the cost grows with n; an n past the end runs out of
    // entries and gives null.
    const SavedGameEntry* e = g_GameSession->GetSavedGameList();
    for (int i = 0; i < n && e != nullptr; ++i)
        e = e->m_Next;
    return e;
}

bool saved_game_entry_is_autosave(const SavedGameEntry& entry) {
    return strcasecmp(entry.m_FileName, AUTOSAVE_FILE_NAME) == 0;
}

bool saved_game_entry_base_name(const SavedGameEntry& entry, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return false;
    out[0] = '\0';
    const size_t length = strnlen(entry.m_FileName, sizeof entry.m_FileName);
    const size_t ext = sizeof EXTENSION - 1;
    // The name must be longer than the extension, be terminated within its field, end in the
    // extension in either case, and leave room for the terminator. "Park.sv6" has length 8, so 4
    // characters are copied and `capacity` must be at least 5; ".sv6" alone is refused.
    if (length <= ext || length >= sizeof entry.m_FileName ||
        strcasecmp(entry.m_FileName + length - ext, EXTENSION) != 0 || length - ext >= capacity)
        return false;
    std::memcpy(out, entry.m_FileName, length - ext);
    out[length - ext] = '\0';
    return true;
}

void saved_game_entry_date_text(const SavedGameEntry& entry, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return;
    char key[32];
    // Month 3 looks up HUD_DATE_MONTH3; 12 or more falls back to HUD_DATE_MONTH0, so the key stays
    // within the twelve months.
    std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTH", entry.m_Month < 12 ? int(entry.m_Month) : 0);
    std::snprintf(out, capacity, "%d %s %d %02d:%02d:%02d", int(entry.m_Day), hud_text(key), int(entry.m_Year),
                  int(entry.m_Hour), int(entry.m_Minute), int(entry.m_Second));
}

void saved_game_statistics(const SavedGameEntry& entry, SavedGameStatistics* out) {
    if (out == nullptr)
        return;
    *out = SavedGameStatistics{};
    const FileExtensionInfo& info = entry.m_Info;
    const bool people = info.m_HasSummary != 0, date = info.m_HasDate != 0, money = info.m_HasMoney != 0;
    out->m_People = people;
    out->m_Any = people || date || money;
    // Each call takes the next line: it writes the label, returns the value's buffer for the
    // caller to fill, and advances the count. It does not check for room: date gives two lines,
    // people two and money three, which is exactly MAX_LINES, so another line needs a larger
    // array.
    auto line = [out](const char* key) -> char* {
        std::snprintf(out->m_Label[out->m_Count], SavedGameStatistics::TEXT_BYTES, "%s:", hud_text(key));
        return out->m_Value[out->m_Count++];
    };
    constexpr size_t N = SavedGameStatistics::TEXT_BYTES;
    if (date) {
        char month[32];
        std::snprintf(month, sizeof month, "%s%d", "HUD_DATE_MONTH", info.m_Month < 12 ? int(info.m_Month) : 0);
        // The summary's day counts from zero, so a stored 0 shows as 1; the year is shown as
        // stored.
        std::snprintf(line("HUD_LOADSAVE_GAME_DATE"), N, "%s %d, %s %d", hud_text(month), int(info.m_Day) + 1,
                      hud_text("HUD_DATE_YEAR"), int(info.m_Year));
    }
    if (people) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%u", unsigned(info.m_Guests));
        group_thousands(digits, line("HUD_PARK_GUESTS_IN_PARK"), N);
    }
    // The rating belongs to the date part but is shown between guests and rides, hence the second
    // tests of `date` and `people`.
    if (date)
        std::snprintf(line("HUD_LOADSAVE_PARK_RATING"), N, "%d", int(info.m_Rating));
    if (people)
        std::snprintf(line("HUD_LOADSAVE_RIDES_IN_PARK"), N, "%d", int(info.m_Rides));
    if (money) {
        format_money(line("HUD_FINANCE_CASH"), N, info.m_Cash);
        format_money_whole(line("HUD_FINANCE_LOAN"), N, info.m_Loan);
        format_money_whole(line("HUD_MAIN_PARK_VALUE"), N, info.m_ParkValue);
    }
    // Completed wins if both flags are set. The pointer from hud_text is kept, not a copy of its
    // text.
    out->m_Outcome = entry.m_Completed ? hud_text("HUD_LOADSAVE_OBJECTIVE_COMPLETED")
                     : entry.m_Failed  ? hud_text("HUD_LOADSAVE_OBJECTIVE_FAILED")
                                       : "";
}

// A prefix longer than 31 characters is cut, and a null one becomes empty, with which RowOf
// matches nothing. The map starts at -1 because 0 is a real entry.
SavedGameRows::SavedGameRows(const char* rowPrefix, int layer) : m_Layer(layer) {
    std::snprintf(m_Prefix, sizeof m_Prefix, "%s", rowPrefix != nullptr ? rowPrefix : "");
    for (int& entry : m_Map)
        entry = -1;
}

void SavedGameRows::Clear() {
    // Goes through the whole array rather than the count, and before Forget, which drops the
    // pointers needed here.
    for (int i = 0; i < MAX_ROWS; ++i)
        if (m_Rows[i] != nullptr)
            lo_box_destroy(m_Rows[i]);  // the label goes with it
    Forget();
}

void SavedGameRows::Forget() {
    // The press holds a row's view, so it must not outlive the rows.
    CancelPress();
    for (int i = 0; i < MAX_ROWS; ++i) {
        m_Rows[i] = nullptr;
        m_Labels[i] = nullptr;
        m_Map[i] = -1;
    }
    m_RowCount = 0;
    m_Highlighted = -1;
}

int SavedGameRows::Build(GUIObject* content, float rowWidth) {
    // Runs before the checks, so the old rows are gone even when nothing can be built.
    Clear();
    if (content == nullptr || g_GameSession == nullptr)
        return 0;
    int i = 0;
    for (const SavedGameEntry* e = g_GameSession->GetSavedGameList(); e != nullptr && i < MAX_ROWS;
         e = e->m_Next, ++i) {
        GUIView* row = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer));
        if (row == nullptr)
            break;
        char id[PREFIX_BYTES + 16];
        std::snprintf(id, sizeof id, "%s%d", m_Prefix, i);
        // The offsets are to the row's centre, with y going down as negative: at a width of 200,
        // row 3 sits at 100, -70.
        screen_place(row, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, rowWidth / 2.0f,
                     -(ROW_HEIGHT * float(i) + ROW_HEIGHT / 2.0f), rowWidth, ROW_HEIGHT);
        row->SetColorV(SCREEN_INK_NONE);
        row->SetCanCollide(true);
        row->SetId(id);
        row->SetObjectAnimSet(hud_anim_set());
        if (GUIText* label = screen_text(m_Layer, row, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 4.0f, 0.0f, 0.65f,
                                         SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT)) {
            label->SetMaxWidth(true, rowWidth - 8.0f);
            label->SetAutoScale(true, 0.35f);
            // Keeps the text out of hit tests, so that a touch meets the row, the widget RowOf
            // knows.
            label->SetCanCollide(false);
            label->SetObjectAnimSet(hud_anim_set());
            char name[sizeof e->m_DisplayName];
            // The precision ends the read one short of the field's size, so a name that fills it
            // without a terminator is not overrun.
            std::snprintf(name, sizeof name, "%.*s", int(sizeof name - 1), e->m_DisplayName);
            label->SetText(name);
            m_Labels[i] = label;
        }
        m_Rows[i] = row;
        m_Map[i] = i;
    }
    // If a widget could not be made, the rows before it are kept and counted.
    m_RowCount = i;
    return m_RowCount;
}

int SavedGameRows::RowOf(const GUIObject* sender) const {
    const char* id = sender != nullptr ? sender->GetId() : nullptr;
    const size_t prefix = std::strlen(m_Prefix);
    if (id == nullptr || prefix == 0 || std::strncmp(id, m_Prefix, prefix) != 0)
        return -1;
    const char* digits = id + prefix;
    // strtol would accept leading spaces or a sign, so a digit is required first. With the prefix
    // "row_", "row_12" reads as 12, while "row_", "row_-1" and "row_1x" all give -1.
    if (*digits < '0' || *digits > '9')
        return -1;
    char* end = nullptr;
    const long row = std::strtol(digits, &end, 10);
    if (end == nullptr || *end != '\0' || row < 0 || row >= m_RowCount || row >= MAX_ROWS)
        return -1;
    // The very widget built for the row: a stale or foreign widget of that name is not it.
    return m_Rows[row] == sender ? int(row) : -1;
}

int SavedGameRows::EntryOf(int row) const { return row >= 0 && row < m_RowCount ? m_Map[row] : -1; }

GUIView* SavedGameRows::RowView(int row) const { return row >= 0 && row < m_RowCount ? m_Rows[row] : nullptr; }

void SavedGameRows::Highlight(int row) {
    for (int i = 0; i < m_RowCount; ++i) {
        if (m_Rows[i] != nullptr)
            m_Rows[i]->SetColorV(SCREEN_INK_NONE);
        if (m_Labels[i] != nullptr)
            m_Labels[i]->SetColorV(SCREEN_INK_PALE);
    }
    // Cleared before the check, so a row that is not one leaves nothing highlighted.
    m_Highlighted = -1;
    if (row < 0 || row >= m_RowCount || m_Rows[row] == nullptr)
        return;
    m_Rows[row]->SetColorV(SCREEN_INK_GOLD);
    if (m_Labels[row] != nullptr)
        m_Labels[row]->SetColorV(SCREEN_INK_BLACK);
    m_Highlighted = row;
}

void SavedGameRows::StartPress(int row) {
    // A press on no known row also ends one that was running.
    if (row < 0 || row >= m_RowCount || m_Rows[row] == nullptr) {
        CancelPress();
        return;
    }
    m_Hold = 0.0f;
    m_Pressing = true;
    m_PressedRow = row;
    m_PressedView = m_Rows[row];
}

void SavedGameRows::CancelPress() {
    m_Hold = 0.0f;
    m_Pressing = false;
    m_PressedRow = -1;
    m_PressedView = nullptr;
}

int SavedGameRows::UpdatePress(float dt) {
    if (!m_Pressing)
        return -1;
    m_Hold += dt;
    if (m_Hold <= LONG_PRESS_SECONDS)
        return -1;
    // Copied out because CancelPress clears both; the press ends here even if the check below then
    // refuses the row.
    const int row = m_PressedRow;
    GUIView* view = m_PressedView;
    CancelPress();
    // The row must still hold the view that was pressed, or the hold would answer for another
    // row's file.
    if (row < 0 || row >= m_RowCount || m_Rows[row] != view || view == nullptr)
        return -1;
    // Lifting the finger must not also pick the row.
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->AddEventIgnore(view, GUI_EVENT_RELEASE);
    return row;
}
