/*
 * Supplies the parts an editor file panel is assembled from, leaving its subclass to choose the
 * files listed and what confirming does. The root comes first, then bands, tabs, list area,
 * preview frame and confirm button as its children, with their style carried on the HudTemplates
 * passed in. A list is refilled by OpenList, then AddRow for each file, then CloseList, and
 * m_RowCount tells how much of m_Rows and m_RowTexts is in use. Events come back as a sender
 * widget, which RowOf or TabOf turns into an index for ChooseRow or ShowTabs.
 */
#include "hud/screens/editor/EditorFilePanel.h"

#include <cstdio>

#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/FileScreenWidgets.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/SpawnWidgets.h"

namespace {

// The floor a tab's label shrinks to before it wraps: still readable in a small window.
constexpr float TAB_LABEL_MIN_SCALE = 0.55f;

}  // namespace

bool EditorFilePanel::HitTest(const MthVector2& point) { return hud_widget_covers(GetRoot(), point); }

// Looks for the yes/no layout itself, so such a dialog counts whoever opened it.
bool EditorFilePanel::DialogOpen() { return screen_layout_open(LAYOUT_DIALOG_YES_NO); }

// ---- Building -------------------------------------------------------------------------------------

GUIFrameView* EditorFilePanel::MakeRoot(HudTemplates& t, int horz, const char* id, float x, float w, float h) {
    t.Reset();
    t.SetPanelFrame(13);
    t.SetPanelColour(0.375f, 0.35f, 0.325f, 1.0f);
    GUIFrameView* root =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, horz, GUI_ANCHOR_CENTER, id, x, 0.0f, w, h);
    if (root != nullptr)
        root->SetCanCollide(true);
    return root;
}

GUIFrameView* EditorFilePanel::MakeBand(HudTemplates& t, GUIObject* root, int vert, const char* id, float y, float w,
                                        float h) {
    // There is no Reset here: apart from frame and colour, the band takes whatever style `t`
    // already carries.
    t.SetPanelFrame(12);
    t.SetPanelColour(0.55f, 0.5f, 0.45f, 1.0f);
    return t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), root, GUI_ANCHOR_CENTER, vert, id, 0.0f, y, w, h);
}

void EditorFilePanel::StyleTabs(HudTemplates& t, float w, float h) {
    t.Reset();
    file_screen::style_tabs(t, w, h);
}

GUIButtonBar* EditorFilePanel::MakeTab(HudTemplates& t, GUIObject* root, const char* label, const char* id, float x,
                                       float y) {
    GUIButtonBar* tab = screen_make(GUITYPE_BUTTON_BAR, LAYER, [&](GUIObject* made) {
        return t.MakeListButton(made, root, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, label, id, false, x, y);
    });
    // Centred over the whole tab; a long label shrinks only so far, then takes a second line.
    if (GUIText* text = tab != nullptr ? tab->GetLabel() : nullptr) {
        // The width is read back from the templates, so StyleTabs must have run and its size still
        // be on `t`. A 120 wide tab leaves its label 112.
        const float w = t.Record().m_ListButtonSize[0];
        text->SetHorzAnchor(GUI_ANCHOR_CENTER);
        text->SetPositionXY(0.0f, 0.0f);
        text->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        text->SetMaxWidth(true, w - 8.0f);
        text->SetAutoScale(true, TAB_LABEL_MIN_SCALE);
    }
    return tab;
}

GUIFrameView* EditorFilePanel::MakeListArea(HudTemplates& t, GUIObject* root, const char* id) {
    t.Reset();
    t.SetPanelFrame(13);
    // The offsets place the panel's centre: an area 300 wide gets x = 152, which leaves 2 units
    // between it and the root's left edge. The bottom edge works the same way.
    return t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), root, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, id,
                       m_ListWidth / 2.0f + 2.0f, m_ListHeight / 2.0f + 2.0f, m_ListWidth, m_ListHeight);
}

GUIFrameView* EditorFilePanel::MakePreviewFrame(HudTemplates& t, GUIObject* root, const char* id, float size,
                                                float top) {
    // For size 200 and top 30 the centre is at (-106, -130) and the frame is 206 square, so it
    // stands 3 units out from the preview on each side, and the preview's own top is 30 below the
    // root's. The style is whatever `t` holds, so set it before the call.
    return t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), root, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, id,
                       -size / 2.0f - 6.0f, -size / 2.0f - top, size + 6.0f, size + 6.0f);
}

GUIButtonFrame* EditorFilePanel::MakeConfirm(HudTemplates& t, GUIObject* root, const char* label, const char* id,
                                             float size, float y) {
    t.Reset();
    file_screen::style_confirm_button(t, size + 6.0f);
    GUIButtonFrame* confirm = screen_make(GUITYPE_BUTTON_FRAME, LAYER, [&](GUIObject* made) {
        // The same x as MakePreviewFrame gives (-106 for size 200), so button and frame line up.
        return t.MakeTextButton(made, root, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, label, id,
                                -(size + 6.0f) / 2.0f - 3.0f, y);
    });
    if (confirm == nullptr)
        return nullptr;
    // Nothing is selected yet; EnableConfirm turns the button on once something is.
    confirm->SetEnabled(false);
    // The text button's label starts at its left edge; this one stands in the middle.
    if (GUIText* text = confirm->GetLabel()) {
        text->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        text->SetPositionXY(0.0f, 0.0f);
    }
    return confirm;
}

// ---- The file list --------------------------------------------------------------------------------

void EditorFilePanel::ForgetRows() {
    // Clears all the slots, not just the first m_RowCount, so no pointer from a longer earlier
    // list is left behind. The widgets themselves are not destroyed here.
    for (int i = 0; i < MAX_ROWS; ++i) {
        m_Rows[i] = nullptr;
        m_RowTexts[i] = nullptr;
    }
    m_RowCount = 0;
    m_Highlighted = -1;
}

GUIContentView* EditorFilePanel::OpenList(GUIObject* area, GUIObject** list, GUIObject** noSaves, const char* id) {
    // Forgotten before the list is freed, so m_Rows never points at destroyed rows.
    ForgetRows();
    screen_free(*list);  // its rows with it
    screen_free(*noSaves);
    if (area == nullptr)
        return nullptr;
    // A local of the exact type the helper fills in; it starts null, so `*list` ends up null when
    // no list is made.
    GUIMultiView* made = nullptr;
    GUIContentView* content =
        file_screen::make_row_list(LAYER, area, m_ListWidth - 2.0f, m_ListHeight - 4.0f, id, &made);
    *list = made;
    return content;
}

// The count before the add serves as slot, position and id number: with three rows present, prefix
// "Row" gives "Row3". The count rises only once the row exists, so a failed add leaves no gap and
// the next call uses the same slot.
bool EditorFilePanel::AddRow(GUIContentView* content, const char* prefix, const char* text) {
    const int i = m_RowCount;
    if (content == nullptr || i >= MAX_ROWS)
        return false;
    char id[NAME_BYTES];
    std::snprintf(id, sizeof id, "%s%d", prefix, i);
    GUIView* row = file_screen::add_row(LAYER, content, id, i, m_RowWidth, ROW_HEIGHT, text, &m_RowTexts[i]);
    if (row == nullptr)
        return false;
    m_Rows[i] = row;
    m_RowCount = i + 1;
    return true;
}

// Call it after the last AddRow, since m_RowCount decides whether the "no saves" line is made.
void EditorFilePanel::CloseList(GUIObject* list, GUIObject* area, GUIObject** noSaves, const char* emptyKey) {
    if (GUIMultiView* multi = GUIMultiView::FromObject(list))
        multi->SetAutoContentSize(true);
    if (m_RowCount == 0)
        *noSaves = file_screen::make_no_saves(LAYER, area, m_ListWidth, emptyKey);
}

int EditorFilePanel::RowOf(const GUIObject* sender) const {
    // A null sender ends the loop at once and gives -1, which ChooseRow refuses.
    for (int i = 0; i < m_RowCount && sender != nullptr; ++i)
        if (m_Rows[i] == sender)
            return i;
    return -1;
}

void EditorFilePanel::HighlightRow(int row) {
    // Keeps the row the helper reports, which need not be the number passed in.
    m_Highlighted = file_screen::highlight_row(m_Rows, m_RowTexts, m_RowCount, row);
}

bool EditorFilePanel::ChooseRow(int row) {
    if (row < 0 || row >= m_RowCount)
        return false;
    HighlightRow(row);
    return true;
}

// ---- The info panel ------------------------------------------------------------------------------

void EditorFilePanel::ReleaseInfo(GUIObject** info) {
    // Only the panel is freed; the list slot is just cleared, since the list belongs to that
    // panel.
    screen_free(info[0]);
    info[1] = nullptr;
    m_InfoLines = 0;
}

GUIObject* EditorFilePanel::BuildInfo(GUIObject** info, GUIObject* root, const char* id, float w, float h) {
    // The old panel goes even when no new one can be built, so after a null result both slots must
    // be taken as empty.
    ReleaseInfo(info);
    if (g_HudTemplates == nullptr || root == nullptr)
        return nullptr;
    GUIMultiView* list = nullptr;
    GUIObject* content = file_screen::make_info_panel(*g_HudTemplates, LAYER, root, id, w, h, &info[0], &list);
    info[1] = list;
    return content;
}

GUIText* EditorFilePanel::ShowDescription(GUIObject** info, GUIObject* content, float w, const char* text) {
    GUIText* description = file_screen::make_description(LAYER, content, w, text);
    // Done after the text is added, so the list's content size takes it into account.
    if (GUIMultiView* list = GUIMultiView::FromObject(info[1]))
        list->SetAutoContentSize(true);
    return description;
}

void EditorFilePanel::ShowSavedStatistics(GUIObject** info, GUIObject* content, const SavedGameEntry& entry, float w,
                                          float top, const char* prefix) {
    // The line count is kept for the subclass; ReleaseInfo sets it back to 0, and a description
    // leaves it there.
    m_InfoLines = file_screen::show_saved_game_statistics(LAYER, info[0], content, GUIMultiView::FromObject(info[1]),
                                                          entry, w, top, prefix);
}

// ---- Showing --------------------------------------------------------------------------------------

void EditorFilePanel::ShowTabs(GUIObject* const* tabs, int count, int current) {
    for (int k = 0; k < count; ++k) {
        if (GUIButton* tab = static_cast<GUIButtonBar*>(tabs[k])) {
            // The one tab of a single list stands for it and is never a choice.
            const bool other = k != current && count > 1;
            tab->SetToggleState(other);
            tab->SetEnabled(other);
        }
    }
}

int EditorFilePanel::TabOf(GUIObject* const* tabs, int count, const GUIObject* sender) {
    // The null check matters because a slot may be empty: a null sender would otherwise match it.
    for (int k = 0; k < count && sender != nullptr; ++k)
        if (tabs[k] == sender)
            return k;
    return -1;
}

void EditorFilePanel::ShowSavedOn(GUIObject* line, int day, int month, int year, int hour, int minute, int second) {
    char key[32];
    // Months count from 0, and one outside 0 to 11 falls back to 0. Day 5, month 2, year 2020 at
    // 9:04:07 looks up HUD_DATE_MONTH2 and gives "5 <month> 2020 09:04:07".
    std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTH", month >= 0 && month < 12 ? month : 0);
    char date[NAME_BYTES * 2];
    std::snprintf(date, sizeof date, "%d %s %d %02d:%02d:%02d", day, hud_text(key), year, hour, minute, second);
    char text[NAME_BYTES * 4];
    std::snprintf(text, sizeof text, "%s %s", hud_text("HUD_LOADSAVE_FILE_SAVED_ON"), date);
    file_screen::set_text(line, text);
}

void EditorFilePanel::EnableConfirm(GUIObject* confirm, bool chosen) {
    // StartQuestion has disabled the button; a change of selection must not enable it again before
    // the answer.
    if (DialogOpen())
        return;
    if (GUIButton* button = static_cast<GUIButtonFrame*>(confirm))
        button->SetEnabled(chosen);
}

bool EditorFilePanel::StartQuestion(GUIObject* confirm) {
    // Checked before the button is touched, so it is not left disabled for a question that cannot
    // be asked.
    if (g_HudManager == nullptr)
        return false;
    if (GUIButton* button = static_cast<GUIButtonFrame*>(confirm))
        button->SetEnabled(false);
    g_HudManager->ClosePopups();
    return true;
}

void EditorFilePanel::PlayClick() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayClickSound();
}

void EditorFilePanel::PlayRelease(bool panned) {
    if (g_HudManager == nullptr)
        return;
    if (panned)
        g_HudManager->PlayReleaseSoundPanned();
    else
        g_HudManager->PlayReleaseSound();
}
