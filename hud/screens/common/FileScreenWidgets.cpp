/*
 * Spawns, styles and updates the widgets of a file screen: list rows, preview, info panel and
 * statistics. The builders hand back null when a spawn fails, and the widgets they make carry the
 * HUD's animation set through place or make_text. Nothing is remembered here between calls, so the
 * caller keeps the returned widgets and passes them back in to highlight, scroll, follow pop-ups
 * or show a preview. make_info_panel has to run before the description or the statistics, which
 * fill the panel and content it yields.
 */
#include "hud/screens/common/FileScreenWidgets.h"

#include <cmath>
#include <cstdio>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/files/saved_games_types.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/SavedGameRows.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/frontend/LoLoadGame.h"

namespace file_screen {

namespace {

// Height of one statistics line. Both the line positions and the scrolling height are computed
// from it, so they stay in step when it changes.
constexpr float LINE_STEP = 12.0f;
// Black at a quarter opacity, laid behind the rows by make_row_list. The info panel's list uses
// SCREEN_INK_NONE instead.
constexpr float LIST_TINT[4] = {0.0f, 0.0f, 0.0f, 0.25f};

}  // namespace

// The widget is dereferenced without a check, so callers test the spawn result before they come
// here.
void place(GUIObject* widget, GUIObject* parent, int horz, int vert, float x, float y, float w, float h) {
    screen_place(widget, parent, horz, vert, x, y, w, h);
    widget->SetObjectAnimSet(hud_anim_set());
}

// Null when the text cannot be spawned, so a caller that styles the result further has to test it
// first. A null string is shown as an empty one. The text never takes touches, which lets them
// reach the widget it lies on.
GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float scale,
                   const float colour[4], int justify, float maxWidth, float shrink, const char* string, int font) {
    GUIText* text = screen_text(layer, parent, horz, vert, x, y, scale, colour, justify, font);
    if (text == nullptr)
        return nullptr;
    text->SetMaxWidth(true, maxWidth);
    text->SetAutoScale(true, shrink);
    text->SetCanCollide(false);
    text->SetObjectAnimSet(hud_anim_set());
    text->SetText(string != nullptr ? string : "");
    return text;
}

GUIView* make_view(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h, int region,
                   const float colour[4]) {
    GUIView* view = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
    if (view == nullptr)
        return nullptr;
    place(view, parent, horz, vert, x, y, w, h);
    // Region 0 is a valid picture; only a negative region leaves the view untextured, with just
    // its colour to show.
    if (region >= 0)
        view->SetTexture(hud_ui_item(HUD_ITEM_UI), region, false, true);
    view->SetColorV(colour);
    view->SetCanCollide(false);
    return view;
}

void set_text(GUIObject* widget, const char* string) { screen_set_text(widget, string); }

void show(GUIObject* widget, bool on) { screen_show(widget, on); }

// ---- Templates ---------------------------------------------------------------------------------------

void style_tabs(HudTemplates& t, float w, float h) {
    t.UseRoundButtonStyle();
    t.SetListButtonFrames(15, 11, 11, 11);
    t.SetListButtonBorder(12.0f, 12.0f);
    t.SetListButtonTintNormal(0.6f, 0.55f, 0.5f, 1.0f);
    t.SetListButtonTintPressed(0.35f, 0.3f, 0.25f, 1.0f);
    t.SetListButtonTintToggled(0.55f, 0.5f, 0.45f, 1.0f);
    // Disabled and toggled share the same tint and the same gold label, so a tab that is disabled
    // looks just like the chosen one.
    t.SetListButtonTintDisabled(0.55f, 0.5f, 0.45f, 1.0f);
    t.SetListButtonLabelColourNormal(0.1f, 0.06f, 0.02f, 1.0f);
    t.SetListButtonLabelColourPressed(0.05f, 0.0f, 0.0f, 1.0f);
    t.SetListButtonLabelColourDisabled(1.0f, 0.85f, 0.25f, 1.0f);
    t.SetListButtonLabelColourToggled(1.0f, 0.85f, 0.25f, 1.0f);
    t.SetListButtonSize(w, h);
    t.Record().m_ListButtonsToggle = 1;
}

void style_confirm_button(HudTemplates& t, float w) {
    t.SetTextButtonSize(w, 20.0f);
    t.SetTextButtonFrames(1, 2, 1, 2);
    t.SetTextButtonTintNormal(0.75f, 1.0f, 0.25f, 1.0f);
    // The disabled button and its label both use the same 0.25 grey, so the label all but sinks
    // into the button.
    t.SetTextButtonTintDisabled(0.25f, 0.25f, 0.25f, 1.0f);
    t.SetTextButtonLabelColourNormal(0.0f, 0.0f, 0.0f, 1.0f);
    t.SetTextButtonLabelColourDisabled(0.25f, 0.25f, 0.25f, 1.0f);
}

// ---- The file list -----------------------------------------------------------------------------------

GUIMultiView* make_list(int layer, GUIObject* parent, float w, float h, float arrowSize) {
    GUIMultiView* list = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, layer));
    if (list == nullptr)
        return nullptr;
    place(list, parent, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, w, h);
    list->SetOrderType(GUIMultiView::ORDER_TOP);
    // The bar is given no picture, only an ink and an anchor, while the arrows below take theirs
    // from the UI sheet.
    list->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_RIGHT, 4.0f, -2.0f);
    list->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, arrowSize, 0.0f,
                                  -1.0f);
    return list;
}

// `*list` is written before anything can fail. A null result with `*list` null means the spawn
// failed; a null result with `*list` set means the list exists but has no content view, and the
// caller still holds that widget.
GUIContentView* make_row_list(int layer, GUIObject* area, float w, float h, const char* id, GUIMultiView** list) {
    *list = make_list(layer, area, w, h, 24.0f);
    if (*list == nullptr)
        return nullptr;
    (*list)->SetId(id);
    GUIContentView* content = (*list)->GetContentView();
    if (content != nullptr)
        content->SetColorV(LIST_TINT);
    return content;
}

// `*label` is cleared first, so it is null on each early return. It can also be null beside a
// valid row when only the text failed to spawn, so row and label need separate checks.
GUIView* add_row(int layer, GUIObject* content, const char* id, int index, float width, float height, const char* text,
                 GUIText** label) {
    *label = nullptr;
    if (content == nullptr)
        return nullptr;
    GUIView* row = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
    if (row == nullptr)
        return nullptr;
    // The position is the row's centre, measured from the content's top left with y going down as
    // negative. For width 200, height 20 and index 2 that is x 100 and y -20 * 2 - 10 = -50, so
    // the row spans -40 to -60 and meets its neighbours without a gap.
    place(row, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, width / 2.0f, -height * float(index) - height / 2.0f, width,
          height);
    row->SetColorV(SCREEN_INK_NONE);
    // The row itself takes the touch; its label is made untouchable by make_text, so a press on
    // the name still lands on the row.
    row->SetCanCollide(true);
    row->SetId(id);
    *label = make_text(layer, row, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 4.0f, 0.0f, 0.65f, SCREEN_INK_PALE,
                       GUIText::JUSTIFY_LEFT, width - 8.0f, 0.35f, text);
    return row;
}

// Compares the target's box with the list's clip box and turns the overhang into a single JumpBy.
// A target already wholly inside leaves both components at zero and nothing moves.
void scroll_into_view(GUIMultiView* list, GUIObject* target, bool across) {
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (content == nullptr || target == nullptr || engine == nullptr)
        return;
    MthVector2 shownMin{0.0f, 0.0f}, shownMax{0.0f, 0.0f}, min{0.0f, 0.0f}, max{0.0f, 0.0f};
    list->GetClipBounds(&shownMin, &shownMax);
    target->GetBounds(&min, &max, false);
    // A scale or power coefficient that is not positive is replaced by 1, since both end up as
    // divisors below.
    const float scale = engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
    const float per = GUIContentView::FLING_FACTOR * (content->GetPowerCoef() > 0.0f ? content->GetPowerCoef() : 1.0f);
    // Screen units, y up: the content moves by what lies outside the list's shown box.
    MthVector2 by{0.0f, 0.0f};
    // Only one edge is corrected per call. If the target is larger than the shown box, the left
    // edge wins across and the top edge wins up and down. With a box shown from y 100 to 300 and a
    // target from 310 to 330, by.y is 300 - 330 = -30, which moves the content down.
    if (across) {
        if (min.x < shownMin.x)
            by.x = shownMin.x - min.x;
        else if (max.x > shownMax.x)
            by.x = shownMax.x - max.x;
    } else if (max.y > shownMax.y) {
        by.y = shownMax.y - max.y;
    } else if (min.y < shownMin.y) {
        by.y = shownMin.y - min.y;
    }
    // JumpBy gets a unit direction and a strength, not a distance, so the screen distance is
    // divided by the UI scale and by the fling factor. An overhang of -60 at scale 2 with `per` 5
    // gives direction -1 and strength 60 / 2 / 5 = 6.
    if (by.x != 0.0f)
        content->JumpBy(MthVector2{by.x > 0.0f ? 1.0f : -1.0f, 0.0f}, std::abs(by.x) / scale / per);
    if (by.y != 0.0f)
        content->JumpBy(MthVector2{0.0f, by.y > 0.0f ? 1.0f : -1.0f}, std::abs(by.y) / scale / per);
}

// Both flags are worked out afresh from the layouts open now. Nothing restores them by itself, so
// this has to be called again after a pop-up closes before the list responds again.
void follow_popups(GUIObject* list) {
    GUIMultiView* multi = GUIMultiView::FromObject(list);
    if (multi == nullptr)
        return;
    const bool selector = screen_layout_open(LAYOUT_TEXT_SELECTOR);
    if (GUIContentView* content = multi->GetContentView())
        content->SetDraggable(!selector);
    // A dialog stops touches on the list but leaves its content draggable; only the text selector
    // turns off both.
    multi->SetCanCollide(!selector && !screen_layout_open(LAYOUT_DIALOG_YES_NO) && !screen_layout_open(LAYOUT_DIALOG));
}

// Every row is reset before one is lit, so a row of -1 serves to clear the highlight. Both arrays
// must hold `count` entries, though single entries may be null.
int highlight_row(GUIView* const* rows, GUIText* const* labels, int count, int row) {
    for (int i = 0; i < count; ++i) {
        if (rows[i] != nullptr)
            rows[i]->SetColorV(SCREEN_INK_NONE);
        if (labels[i] != nullptr)
            labels[i]->SetColorV(SCREEN_INK_PALE);
    }
    // A row out of range or without a view leaves the whole list plain and reports -1, so the
    // caller can store the result as its selection.
    if (row < 0 || row >= count || rows[row] == nullptr)
        return -1;
    rows[row]->SetColorV(SCREEN_INK_GOLD);
    if (labels[row] != nullptr)
        labels[row]->SetColorV(SCREEN_INK_BLACK);
    return row;
}

// `textKey` is looked up with hud_text, unlike the text given to add_row, which is shown as it
// stands. Taking 8 off the width leaves 4 units free on either side.
GUIText* make_no_saves(int layer, GUIObject* area, float width, const char* textKey) {
    return make_text(layer, area, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.85f, SCREEN_INK_PALE,
                     GUIText::JUSTIFY_CENTER, width - 8.0f, 0.35f, hud_text(textKey));
}

// ---- The preview -------------------------------------------------------------------------------------

GUIObject* make_preview_view(int layer, GUIObject* frame, float size, const char* id) {
    GUIPreviewView* view = GUIPreviewView::FromObject(lo_box_spawn(GUITYPE_PREVIEW_VIEW, layer));
    if (view == nullptr)
        return nullptr;
    place(view, frame, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, size, size);
    view->SetColorV(SCREEN_INK_NONE);
    view->SetCanCollide(false);
    // Starts with no picture and no size; show_file_preview switches the view on once a preview
    // has loaded.
    view->SetPreview(false, 0, 0);
    view->SetId(id);
    return view;
}

GUIObject* make_title_band(int layer, GUIObject* frame, float width, const char* text, GUIText** title) {
    *title = nullptr;
    GUIView* band = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
    if (band == nullptr)
        return nullptr;
    // The band is 20 high with its centre 13 below the frame's top, so it covers 3 to 23 units
    // below that edge.
    place(band, frame, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -13.0f, width, 20.0f);
    band->SetColorV(SCREEN_INK_SHADE);
    band->SetCanCollide(false);
    *title = make_text(layer, band, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.85f, SCREEN_INK_CREAM,
                       GUIText::JUSTIFY_CENTER, width - 8.0f, 0.2f, text);
    return band;
}

// Starts empty, so nothing shows until the caller sets a date on the returned text.
GUIText* make_date_line(int layer, GUIObject* frame, float width) {
    return make_text(layer, frame, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, 0.0f, 4.0f, 0.85f, SCREEN_INK_CREAM,
                     GUIText::JUSTIFY_CENTER, width - 8.0f, 0.2f, "", HUD_ITEM_FONT_OUTLINED);
}

GUIText* make_preview_unavailable(int layer, GUIObject* frame, float width) {
    char text[128];
    // A translation too long for the buffer is cut at 127 bytes, possibly losing the closing
    // bracket, but does not run past the end.
    std::snprintf(text, sizeof text, "(%s)", hud_text("HUD_LOADSAVE_PREVIEW_UNAVAILABLE"));
    GUIText* unavailable =
        make_text(layer, frame, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.85f, SCREEN_INK_CREAM,
                  GUIText::JUSTIFY_CENTER, width - 8.0f, 0.2f, text, HUD_ITEM_FONT_OUTLINED);
    screen_show(unavailable, false);
    return unavailable;
}

// Either the picture or the unavailable text is shown, decided by one flag. The flag is true only
// if the file is present, a session exists and that session loads the preview.
void show_file_preview(GUIObject* preview, GUIObject* unavailable, const char* file, int location,
                       const FileExtensionInfo& info, bool present) {
    bool shown = false;
    if (present && g_GameSession != nullptr)
        shown = g_GameSession->LoadFilePreview(file, location, info, 0);
    // The size comes from the file type's `info`, not from the loaded file, and falls to 0 by 0
    // when nothing was loaded.
    if (GUIPreviewView* view = GUIPreviewView::FromObject(preview))
        view->SetPreview(shown, shown ? info.m_PreviewWidth : 0, shown ? info.m_PreviewHeight : 0);
    screen_show(unavailable, !shown);
}

// ---- The info panel ----------------------------------------------------------------------------------

GUIObject* make_info_panel(HudTemplates& t, int layer, GUIObject* parent, const char* id, float w, float h,
                           GUIObject** panel, GUIMultiView** list) {
    *list = nullptr;
    // Reset comes before the frame choice, as the other order could lose it. A caller that styled
    // `t` earlier should set its style again afterwards.
    t.Reset();
    // The panel is placed by its centre from the parent's bottom right corner. At 200 by 100 that
    // is x -103 and y 74, leaving 3 units free at the right and 24 below.
    t.SetPanelFrame(13);
    *panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, layer), parent, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, id,
                         -w / 2.0f - 3.0f, h / 2.0f + 24.0f, w, h);
    // When this test passes, `*panel` is valid even if the function still returns null for want of
    // a list or content view.
    if (*panel == nullptr)
        return nullptr;
    *list = make_list(layer, *panel, w - 4.0f, h - 4.0f, 18.0f);
    GUIContentView* content = *list != nullptr ? (*list)->GetContentView() : nullptr;
    if (content != nullptr)
        content->SetColorV(SCREEN_INK_NONE);
    return content;
}

GUIText* make_description(int layer, GUIObject* content, float width, const char* text) {
    GUIText* description = make_text(layer, content, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -2.0f, 0.65f,
                                     SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER, width - 4.0f, 0.35f, text);
    if (description != nullptr) {
        // Replaces the vertical centring from make_text, so the text grows downwards from its
        // point near the top instead of spreading both ways.
        description->SetVertJustify(GUIText::JUSTIFY_TOP);
        // make_text had turned shrinking on; it is turned off again so that a long description
        // keeps its size.
        description->SetAutoScale(false, 1.0f);
    }
    return description;
}

int show_saved_game_statistics(int layer, GUIObject* panel, GUIObject* content, GUIMultiView* list,
                               const SavedGameEntry& entry, float width, float top, const char* prefix) {
    SavedGameStatistics lines;
    saved_game_statistics(entry, &lines);
    char id[96];
    // Without statistics the message goes into the panel, not the content, so it sits centred and
    // does not scroll. The result is 0 although a text was spawned, and the list's content size is
    // left alone.
    if (!lines.m_Any) {
        char text[128];
        std::snprintf(text, sizeof text, "(%s)", hud_text("HUD_LOADSAVE_STATISTICS_UNAVAILABLE"));
        GUIText* t = make_text(layer, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.85f, SCREEN_INK_CREAM,
                               GUIText::JUSTIFY_CENTER, width - 8.0f, 0.2f, text, HUD_ITEM_FONT_OUTLINED);
        if (t != nullptr) {
            std::snprintf(id, sizeof id, "%sStatisticsUnavailable", prefix);
            t->SetId(id);
        }
        return 0;
    }
    // The label's text is already "<text>:"; the value beside it.
    auto y_of = [top](int n) { return -(top + LINE_STEP * float(n) + LINE_STEP / 2.0f); };
    // Labels may take 55 percent of this and values 45: a width of 208 gives 200, split into 110
    // and 90.
    const float w = width - 8.0f;
    int shown = 0;
    for (int i = 0; i < lines.m_Count; ++i) {
        GUIText* label = make_text(layer, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 2.0f, y_of(i), 0.65f,
                                   SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, w * 0.55f, 0.5f, lines.m_Label[i]);
        LoLoadGame::StyleInfoTextBright(label);
        if (label == nullptr)
            continue;
        // The id carries the loop index, not the number shown, so a line that failed to spawn
        // leaves a gap in both the ids and the layout.
        std::snprintf(id, sizeof id, "%sLine%d", prefix, i);
        label->SetId(id);
        // The value is a child of its label and hangs on the label's right edge, so it moves with
        // the label and needs no position of its own in the list.
        make_text(layer, label, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, 4.0f, 0.0f, 0.65f, SCREEN_INK_DIM,
                  GUIText::JUSTIFY_LEFT, w * 0.45f, 0.5f, lines.m_Value[i]);
        ++shown;
    }
    // The outcome sits half a step lower than the next line would. With `top` 0 and ten lines,
    // that is -126 - 6 = -132.
    make_text(layer, content, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, y_of(lines.m_Count) - 6.0f, 0.65f,
              SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER, w, 0.35f, lines.m_Outcome);
    // With m_People set, the height makes room for two more lines and a gap of 6: ten lines give
    // 12 * 12 + 6 = 150, against 120 without.
    if (list != nullptr)
        list->SetContentSize(width - 4.0f, lines.m_People ? LINE_STEP * float(lines.m_Count + 2) + 6.0f
                                                          : LINE_STEP * float(lines.m_Count));
    return shown;
}

}  // namespace file_screen
