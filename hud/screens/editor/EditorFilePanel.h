#pragma once
// What the editor's full-height file panels share (the two file browsers and the export screen):
// a modal panel whose root is what a point hits, with its mode tabs along the top, the file list
// in its bottom left (rows of a view with its text each, at most MAX_ROWS of them), the
// selection's preview frame in its top right and the confirm button under it.

#include "hud/HudLayout.h"

class GUIButtonBar;
class GUIButtonFrame;
class GUIContentView;
class GUIFrameView;
class GUIText;
class GUIView;
class HudTemplates;
struct SavedGameEntry;

class EditorFilePanel : public HudLayout {
public:
    static constexpr int LAYER = 15;
    static constexpr int MAX_ROWS = 1024;
    static constexpr int NAME_BYTES = 64;
    static constexpr float ROW_HEIGHT = 20.0f;

    bool HitTest(const MthVector2& point) override;
    bool IsModal() override { return true; }

    int GetRowCount() const { return m_RowCount; }
    GUIView* GetRow(int row) const { return row >= 0 && row < m_RowCount ? m_Rows[row] : nullptr; }

protected:
    // A question of the panel's is open: the rows wait for its answer.
    static bool DialogOpen();

    // ---- Building --------------------------------------------------------------------------------
    // The dark root panel, `w` by `h`, centred down and `x` in from its `horz` edge, touchable.
    GUIFrameView* MakeRoot(HudTemplates& t, int horz, const char* id, float x, float w, float h);
    // The lighter band behind the tabs (or the body under them), anchored to the root's `vert` edge.
    GUIFrameView* MakeBand(HudTemplates& t, GUIObject* root, int vert, const char* id, float y, float w, float h);
    // Tabs `w` by `h` in the root's top left: the templates styled for them, then one per call.
    static void StyleTabs(HudTemplates& t, float w, float h);
    GUIButtonBar* MakeTab(HudTemplates& t, GUIObject* root, const char* label, const char* id, float x, float y);
    // The list's area, m_ListWidth by m_ListHeight in the root's bottom left.
    GUIFrameView* MakeListArea(HudTemplates& t, GUIObject* root, const char* id);
    // The square preview frame round a `size` preview in the root's top right, `top` below its top.
    GUIFrameView* MakePreviewFrame(HudTemplates& t, GUIObject* root, const char* id, float size, float top);
    // The confirm button under the preview frame, `y` above the root's bottom, disabled.
    GUIButtonFrame* MakeConfirm(HudTemplates& t, GUIObject* root, const char* label, const char* id, float size,
                                float y);

    // ---- The file list ---------------------------------------------------------------------------
    // Every row forgotten (their widgets go with the list).
    void ForgetRows();
    // The old list (with its rows) and its "no saves" line destroyed, the rows forgotten, and a new
    // empty list `id` made in `area` (`*list`, null when none could be made): its content.
    GUIContentView* OpenList(GUIObject* area, GUIObject** list, GUIObject** noSaves, const char* id);
    // A row "<prefix><n>" showing `text` after the last; false when none can be made.
    bool AddRow(GUIContentView* content, const char* prefix, const char* text);
    // The list sized to its rows; the "no saves" line in `area` when it has none.
    void CloseList(GUIObject* list, GUIObject* area, GUIObject** noSaves,
                   const char* emptyKey = "HUD_LOADSAVE_NO_SAVES");
    // The row a sender is, or -1.
    int RowOf(const GUIObject* sender) const;
    // Gold behind `row` and its name black, every other row plain.
    void HighlightRow(int row);
    // A row the list built is highlighted (true); any other number is not one (false).
    bool ChooseRow(int row);

    // ---- The info panel ------------------------------------------------------------------------
    // Under the preview: a file's details, description or statistics, kept in two slots (`info[0]`
    // the panel, `info[1]` its list), m_InfoLines lines of them shown.
    void ReleaseInfo(GUIObject** info);
    // A new panel `w` by `h` in the root's bottom right (the old one released): its list's
    // content, or null.
    GUIObject* BuildInfo(GUIObject** info, GUIObject* root, const char* id, float w, float h);
    // A description filling the new panel's list from its top; the text, or null.
    GUIText* ShowDescription(GUIObject** info, GUIObject* content, float w, const char* text);
    // A saved park's statistics in the new panel, `top` below its top edge, named "<prefix>Line%d".
    void ShowSavedStatistics(GUIObject** info, GUIObject* content, const SavedGameEntry& entry, float w, float top,
                             const char* prefix);

    // ---- Showing ---------------------------------------------------------------------------------
    // The tab of `current` lit, the others offered (none when there is one tab only).
    static void ShowTabs(GUIObject* const* tabs, int count, int current);
    // The tab a sender is, or -1.
    static int TabOf(GUIObject* const* tabs, int count, const GUIObject* sender);
    // "Saved on <day> <month> <year> <hh:mm:ss>" in the date line.
    static void ShowSavedOn(GUIObject* line, int day, int month, int year, int hour, int minute, int second);
    // The confirm button follows the selection while no question is open.
    static void EnableConfirm(GUIObject* confirm, bool chosen);
    // Before the confirm button's question: the button disabled until it is answered and any
    // pop-up closed; false (nothing done) without the HUD.
    static bool StartQuestion(GUIObject* confirm);
    // A button's press and release sounds (nothing without the HUD).
    static void PlayClick();
    static void PlayRelease(bool panned = false);

    GUIView* m_Rows[MAX_ROWS] = {};
    GUIText* m_RowTexts[MAX_ROWS] = {};
    int m_RowCount = 0;
    int m_Highlighted = -1;
    int m_InfoLines = 0;
    float m_ListWidth = 0.0f;
    float m_ListHeight = 0.0f;
    float m_RowWidth = 0.0f;
};
