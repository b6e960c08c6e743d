#pragma once
// The rows of a saved-park list as the load and save screens show them: one touchable row per
// entry of the session's list, named "<prefix>%d" by its place, a highlighted row, and the long
// press on a row that opens the delete/rename pop-up. A row answers only when it was built and
// lies below the count; the session's entries are reached by walking its list again, so a
// vanished entry is seen as missing rather than read stale. Main thread only.

#include <cstddef>

class GUIObject;
class GUIText;
class GUIView;
struct SavedGameEntry;

// Entry n of the session's saved-park list (null when there is no such entry).
const SavedGameEntry* saved_game_entry_at(int n);
// The autosave's own entry ("++(autosave)++.sv6"), which is never renamed.
bool saved_game_entry_is_autosave(const SavedGameEntry& entry);
// The entry's own file name without its ".sv6", the name the session's file operations take.
// False (and "") when the file name does not end so or does not fit.
bool saved_game_entry_base_name(const SavedGameEntry& entry, char* out, size_t capacity);
// The file's date as "%d %s %d %02d:%02d:%02d" (day, month name, year, time).
void saved_game_entry_date_text(const SavedGameEntry& entry, char* out, size_t capacity);

// The statistics lines a saved park's summary gives, in the order the file screens show them:
// date, guests, rating, rides, cash, loan, park value (each present only with its data), then
// the objective's outcome ("" when neither completed nor failed).
struct SavedGameStatistics {
    static constexpr int MAX_LINES = 7;
    static constexpr int TEXT_BYTES = 128;
    int m_Count = 0;
    bool m_Any = false;                        // any of the summary's three parts present
    bool m_People = false;                     // the guests-and-rides part present
    char m_Label[MAX_LINES][TEXT_BYTES] = {};  // "<text>:"
    char m_Value[MAX_LINES][TEXT_BYTES] = {};
    const char* m_Outcome = "";
};
void saved_game_statistics(const SavedGameEntry& entry, SavedGameStatistics* out);

class SavedGameRows {
public:
    static constexpr int MAX_ROWS = 1024;
    static constexpr float ROW_HEIGHT = 20.0f;
    static constexpr float LONG_PRESS_SECONDS = 0.3f;
    static constexpr int PREFIX_BYTES = 32;

    // Rows named "<rowPrefix>%d" on the GUI layer.
    SavedGameRows(const char* rowPrefix, int layer);
    SavedGameRows(const SavedGameRows&) = delete;
    SavedGameRows& operator=(const SavedGameRows&) = delete;

    // Every row destroyed, the press cancelled, nothing listed.
    void Clear();
    // The rows' widgets are already gone with their parent: only forgotten.
    void Forget();
    // Clear, then a row per entry of the session's list under `content` (at most MAX_ROWS),
    // each `rowWidth` wide; answers the number of rows.
    int Build(GUIObject* content, float rowWidth);
    int GetRowCount() const { return m_RowCount; }

    // The row a sender is, or -1 for anything else (another list's row, a row number at or
    // beyond the count, a destroyed row's name).
    int RowOf(const GUIObject* sender) const;
    // The session entry a row shows (-1 for none).
    int EntryOf(int row) const;
    GUIView* RowView(int row) const;
    // Every row plain, then `row` (when it is one) filled gold with a black label.
    void Highlight(int row);
    int GetHighlighted() const { return m_Highlighted; }

    // ---- The long press ----------------------------------------------------------------------
    void StartPress(int row);
    void CancelPress();
    bool IsPressing() const { return m_Pressing; }
    // The hold grows; once it passes LONG_PRESS_SECONDS on a known row, that row's coming
    // release is ignored, the press ends and the row is answered. -1 otherwise.
    int UpdatePress(float dt);

private:
    char m_Prefix[PREFIX_BYTES] = {};
    int m_Layer = 0;
    GUIView* m_Rows[MAX_ROWS] = {};
    GUIText* m_Labels[MAX_ROWS] = {};
    int m_Map[MAX_ROWS] = {};
    int m_RowCount = 0;
    int m_Highlighted = -1;
    float m_Hold = 0.0f;
    bool m_Pressing = false;
    int m_PressedRow = -1;
    GUIView* m_PressedView = nullptr;
};
