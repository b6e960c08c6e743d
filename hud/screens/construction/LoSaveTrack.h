#pragma once
// The ride design save screen (layout type 23, modal): saves the layout of the ride the ride
// window chose (GameSession::SetTrackDesignSourceRide) as "<name>.td6" in the documents folder.
// A small panel shows the proposed name (the ride's file-safe name), a keyboard to type
// another and a list of the user designs (GUI layer 16, above the panel) to take a name from,
// where a long press on a row offers delete and rename. A shipped design's name is refused,
// a user design's name asks before it is replaced. After a save the screen raises the design
// saved event and closes. Main thread only.
//
// Ids: the panel "SaveTrackPanel", its touch blocker "SaveTrackBlocker", the name field
// "SaveTrackName", the keyboard button "SaveTrackKeyboard", save "SaveTrackSave", cancel
// "SaveTrackCancel"; the list's blocker "SaveTrackListBlocker", its panel "SaveTrackListPanel",
// a row "SaveTrackView%d" (by its place among the built rows) with its label "SaveTrackText".
//
// A replace is the save alone: the write goes through a temporary and replaces the old design
// only once complete, so nothing is deleted first and a failed save keeps the old one. Names
// are the session's safe form, copied at once and cut so that "<name>.td6" fits 64 bytes; an
// empty or blank one saves and renames nothing. Delete and rename act on the held design's
// place in the session's list, found again by its name when the list changed since.

#include <cstdint>

#include "hud/screens/common/SaveScreenWindow.h"

class GUIObject;
class GUIView;

class LoSaveTrack : public SaveScreenWindow {
public:
    // Rows built at a time, around the visible part of the list.
    static constexpr int ROW_LIMIT = 24;
    // A safe name (at most 63 characters) cut so that ".td6" fits beside it in 64 bytes.
    static constexpr int NAME_CHARS = NAME_BYTES - 1 - 4;
    static constexpr int LIST_NAME_BYTES = 256;
    static constexpr uint64_t REPLACE_SPACE = 4096;

    enum Widget {
        BLOCKER,
        PANEL,
        TITLE,
        LABEL,
        NAME_BUTTON,
        KEYBOARD_BUTTON,
        SAVE_BUTTON,
        CANCEL_BUTTON,
        LIST_BLOCKER,
        LIST_PANEL,
        LIST_INNER,
        LIST_TITLE,
        LIST_VIEW,
        WIDGET_SLOTS
    };
    // As the shared steps store and close them.
    static_assert(save_screen_slots_follow({PANEL, TITLE, LABEL, NAME_BUTTON, KEYBOARD_BUTTON, SAVE_BUTTON,
                                            CANCEL_BUTTON}),
                  "the panel's slots follow each other");
    static_assert(save_screen_slots_follow({LIST_BLOCKER, LIST_PANEL, LIST_INNER, LIST_TITLE, LIST_VIEW}),
                  "the picker's slots follow each other");

    // `withScenery`: the selected scenery is saved with the design.
    explicit LoSaveTrack(int withScenery);
    ~LoSaveTrack() override;
    static HudLayout* Create(int withScenery) { return new LoSaveTrack(withScenery); }

    void OnMouseWheel(float dx, float dy) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    // Base update; the list's drag and touches follow the open pop-ups and dialogs; the hold;
    // the rows rebuilt when the list's first visible row changes.
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override { return m_Widgets[PANEL]; }
    // The keyboard's answers: "TrackChangeName" and "TrackRenameName".
    void OnNotify(int kind, const char* name, const char* text) override;
    void OnScreenResized() override;

    bool GetWithScenery() const { return m_WithScenery; }
    GUIObject* GetWidget(Widget slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    bool IsListOpen() const { return m_Widgets[LIST_VIEW] != nullptr; }
    int GetListLength() const { return m_ListLength; }
    // The design list position a built row shows (-1 for none).
    int GetRowDesign(int row) const { return RowPlace(row); }
    int GetSelectedDesign() const { return m_SelectedDesign; }
    int GetHeldDesign() const { return m_HeldDesign; }
    bool IsHolding() const { return m_Hold.m_Pressing; }

private:
    void BuildDialog();
    void BuildList();
    void DestroyList();
    void RebuildRows();
    void ShowRowsSelected(int pressedRow);
    int RowOf(GUIObject* sender) const;
    int FirstVisibleRow() const;
    void SetSaveName(const char* text);
    void ChooseRow(int row);
    void Save();
    void SaveNow();
    void ReplaceConfirmed();
    void DeleteConfirmed();
    void Rename(const char* text);
    // The held design's current list position, found again when the list changed; false
    // (logged) when it is gone.
    bool FindHeldDesign();

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    int m_ListLength = 0;
    int m_FirstVisible = 0;
    bool m_WithScenery = false;
    int m_SelectedRow = -1;
    int m_SelectedDesign = -1;
    // The design held for the pop-up: its list position, its name as listed and its safe form.
    int m_HeldDesign = -1;
    char m_HeldListName[LIST_NAME_BYTES] = {};
    char m_HeldName[NAME_BYTES] = {};
};
