/*
 * Builds the widgets of a save screen (the save panel, the touch blocker, the picker and its rows)
 * and answers small questions about them. Everything is laid out in UI units, with positions
 * giving a widget's centre from its anchor and up positive. The panel and picker builders return a
 * struct of pointers in which whatever was not made stays null, so callers test the members they
 * need. Rows are added to the picker's list by place, then found again by sender and recoloured
 * when chosen.
 */
#include "hud/screens/common/SaveScreenCommon.h"

#include <cstdio>
#include <string>

#include "engine/HelixEngine.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

namespace {

constexpr float PANEL_WIDTH = 180.0f;
constexpr float PANEL_HEIGHT = 88.0f;
// Leaves 24 units of the panel's width for the keyboard button beside the field.
constexpr float NAME_WIDTH = 156.0f;
constexpr float TITLE_INK[4] = {1.0f, 1.0f, 1.0f, 0.75f};
constexpr float PICKER_SIZE = 256.0f;
constexpr float LIST_SHADE[4] = {0.0f, 0.0f, 0.0f, 0.25f};

std::string id_of(const char* prefix, const char* part) { return std::string(prefix) + part; }

// A touchable panel "<prefix>Panel", `w` by `h`, its centre `right` from the screen's right edge.
GUIFrameView* side_panel(int layer, const char* prefix, float right, float w, float h) {
    // Read without a test: both builders return early when there are no templates, and any new
    // caller has to do the same.
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    GUIFrameView* panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, layer), nullptr, GUI_ANCHOR_RIGHT,
                                      GUI_ANCHOR_CENTER, id_of(prefix, "Panel").c_str(), -right, 0.0f, w, h);
    if (panel != nullptr)
        panel->SetCanCollide(true);
    return panel;
}

}  // namespace

MthVector2 save_screen_in_ui_units() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return MthVector2{0.0f, 0.0f};
    // A scale of zero counts as 1, which keeps the divisions below defined. A screen 1920 pixels
    // wide at a scale of 2 is 960 units across.
    const float s = engine->GetUIScale() != 0.0f ? engine->GetUIScale() : 1.0f;
    return MthVector2{float(engine->GetConfig().m_ScreenWidth) / s, float(engine->GetConfig().m_ScreenHeight) / s};
}

// The vertical anchor follows the horizontal one, so with GUI_ANCHOR_LEFT a y of -9 lies 9 units
// below the parent's top, while with other anchors y counts from the parent's middle. A null
// string is shown as an empty text.
GUIText* save_screen_text(int layer, GUIObject* parent, int horz, float x, float y, float scale, const float colour[4],
                          int justify, float maxWidth, const char* string) {
    GUIText* label = screen_text(layer, parent, horz, horz == GUI_ANCHOR_LEFT ? GUI_ANCHOR_TOP : GUI_ANCHOR_CENTER, x,
                                 y, scale, colour, justify);
    if (label == nullptr)
        return nullptr;
    label->SetMaxWidth(true, maxWidth);
    label->SetAutoScale(true, 0.35f);
    label->SetObjectAnimSet(hud_anim_set());
    label->SetText(string != nullptr ? string : "");
    return label;
}

SaveScreenPanel save_screen_build_panel(int layer, const char* prefix, float right, const char* title,
                                        const char* label, const float labelColour[4], const char* name,
                                        bool withCancel) {
    SaveScreenPanel out;
    if (g_HudTemplates == nullptr)
        return out;
    HudTemplates& t = *g_HudTemplates;
    GUIFrameView* panel = side_panel(layer, prefix, right, PANEL_WIDTH, PANEL_HEIGHT);
    out.m_Panel = panel;
    if (panel == nullptr)
        return out;
    out.m_Title = save_screen_text(layer, panel, GUI_ANCHOR_LEFT, 6.0f, -9.0f, 0.85f, TITLE_INK, GUIText::JUSTIFY_LEFT,
                                   PANEL_WIDTH - 12.0f, title);
    // A label too long for the buffer is cut, and the colon is then lost with the end of it.
    char text[512];
    std::snprintf(text, sizeof text, "%s:", label != nullptr ? label : "");
    out.m_Label = save_screen_text(layer, panel, GUI_ANCHOR_LEFT, 6.0f, -24.0f, 0.65f, labelColour,
                                   GUIText::JUSTIFY_LEFT, PANEL_WIDTH - 12.0f, text);

    // The templates object is shared and holds its style settings between calls, so each widget
    // starts with Reset and chooses its style and size before its Make call; otherwise it would
    // take on those of the widget before it.
    t.Reset();
    t.UseFileListButtonStyle();
    t.SetListButtonSize(NAME_WIDTH, 20.0f);
    // The centre at 2 + 78 = 80 puts the field from 2 to 158 across the panel. The keyboard
    // button, 20 wide and centred 11 from the right edge, covers 159 to 179, so the two stand one
    // unit apart on the same line.
    out.m_Name = t.MakeListButton(lo_box_spawn(GUITYPE_BUTTON_BAR, layer), panel, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, "",
                                  id_of(prefix, "Name").c_str(), true, 2.0f + NAME_WIDTH / 2.0f, -44.0f);
    t.SetListButtonLabel(out.m_Name, name);

    t.Reset();
    t.UseButtonStyle33();
    t.SetButtonSize(20.0f, 20.0f);
    out.m_Keyboard = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, layer), panel, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP,
                                  id_of(prefix, "Keyboard").c_str(), -11.0f, -44.0f);

    // Makes one button on the panel's foot: `key` picks the caption's text, `part` ends the id.
    // Centred 14 up and 20 high, it covers 4 to 24 units above the panel's bottom edge.
    const auto text_button = [&](const char* key, const char* part, int horz, float x, float width) {
        t.Reset();
        t.UseKeyButtonStyle();
        t.SetTextButtonSize(width, 20.0f);
        GUIButtonFrame* button =
            t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, layer), panel, horz, GUI_ANCHOR_BOTTOM, hud_text(key),
                             id_of(prefix, part).c_str(), x, 14.0f);
        if (button != nullptr)
            if (GUIText* caption = button->GetLabel()) {
                caption->SetHorzJustify(GUIText::JUSTIFY_CENTER);
                caption->SetPositionXY(0.0f, 0.0f);
            }
        return button;
    };
    // m_Cancel stays null here. Save is 176 wide and centred, which leaves 2 units free at each
    // side.
    if (!withCancel) {
        out.m_Save = text_button("HUD_LOADSAVE_SAVE", "Save", GUI_ANCHOR_CENTER, 0.0f, PANEL_WIDTH - 4.0f);
        return out;
    }
    // Each is 86 wide and centred 45 from its own edge: Cancel covers 2 to 88 and Save 92 to 178,
    // with a gap of 4 between them.
    out.m_Save = text_button("HUD_LOADSAVE_SAVE", "Save", GUI_ANCHOR_RIGHT, -45.0f, 86.0f);
    out.m_Cancel = text_button("HUD_LOADSAVE_CANCEL", "Cancel", GUI_ANCHOR_LEFT, 45.0f, 86.0f);
    return out;
}

// The view is drawn in a clear ink yet collides, which is how it catches touches without being
// seen. It has no parent and its size is taken once, from the screen as it is now, so it has to be
// fitted again when the screen changes size.
GUIView* save_screen_blocker(int layer, const char* id) {
    GUIView* blocker = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
    if (blocker == nullptr)
        return nullptr;
    const MthVector2 screen = save_screen_in_ui_units();
    blocker->SetId(id);
    screen_place(blocker, nullptr, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, screen.x, screen.y);
    blocker->SetColorV(SCREEN_INK_NONE);
    blocker->SetCanCollide(true);
    return blocker;
}

SaveScreenPicker save_screen_build_picker(int layer, const char* prefix, float right, const char* what) {
    SaveScreenPicker out;
    if (g_HudTemplates == nullptr)
        return out;
    HudTemplates& t = *g_HudTemplates;
    GUIFrameView* panel = side_panel(layer, prefix, right, PICKER_SIZE, PICKER_SIZE);
    out.m_Panel = panel;
    if (panel == nullptr)
        return out;
    char title[512];
    std::snprintf(title, sizeof title, "%s %s", hud_text("HUD_LOADSAVE_SELECT_AN_EXISTING"), what);
    out.m_Title = save_screen_text(layer, panel, GUI_ANCHOR_LEFT, 6.0f, -10.0f, 0.85f, TITLE_INK, GUIText::JUSTIFY_LEFT,
                                   PICKER_SIZE - 12.0f, title);
    t.Reset();
    t.SetPanelFrame(13);
    // 232 high and centred 118 above the bottom, the frame covers 2 to 234 of the panel's 256
    // units and leaves the top 22 to the title.
    out.m_Inner = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, layer), panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM,
                              id_of(prefix, "Inner").c_str(), 0.0f, 118.0f, 252.0f, 232.0f);
    GUIMultiView* list = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, layer));
    out.m_List = list;
    if (list == nullptr || out.m_Inner == nullptr)
        return out;
    // The list is 4 units smaller than the inner frame both ways, so 2 units of the frame show all
    // round it.
    screen_place(list, out.m_Inner, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 248.0f, 228.0f);
    list->SetOrderType(GUIMultiView::ORDER_TOP);
    if (GUIContentView* content = list->GetContentView())
        content->SetColorV(LIST_SHADE);
    list->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_RIGHT, 4.0f, -2.0f);
    list->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, 24.0f, 0.0f, -1.0f);
    return out;
}

GUIView* save_screen_add_row(int layer, GUIObject* list, const char* id, const char* labelId, int place,
                             const char* text) {
    GUIMultiView* multi = GUIMultiView::FromObject(list);
    GUIContentView* content = multi != nullptr ? multi->GetContentView() : nullptr;
    GUIView* view = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
    // The view may have been spawned even though the list has no content to hold it; with no
    // parent to go down with, it is destroyed here.
    if (content == nullptr || view == nullptr) {
        lo_box_destroy(view);
        return nullptr;
    }
    view->SetParent(content);
    view->SetId(id);
    view->SetHorzAnchor(GUI_ANCHOR_LEFT);
    view->SetVertAnchor(GUI_ANCHOR_TOP);
    view->SetSize(SAVE_SCREEN_ROW_WIDTH, SAVE_SCREEN_ROW_HEIGHT);
    // Rows are placed by their centres, downwards from the content's top: place 0 sits half a row
    // down, place 2 two and a half rows down.
    view->SetPositionXY(SAVE_SCREEN_ROW_WIDTH / 2.0f,
                        -(SAVE_SCREEN_ROW_HEIGHT * float(place) + SAVE_SCREEN_ROW_HEIGHT / 2.0f));
    view->SetColorV(SCREEN_INK_NONE);
    view->SetCanCollide(true);
    view->SetObjectAnimSet(hud_anim_set());
    if (GUIText* label = save_screen_text(layer, view, GUI_ANCHOR_LEFT, 4.0f, -SAVE_SCREEN_ROW_HEIGHT / 2.0f, 0.65f,
                                          SCREEN_INK_DIM, GUIText::JUSTIFY_LEFT, SAVE_SCREEN_ROW_WIDTH - 8.0f, text)) {
        label->SetId(labelId);
        // A touch on the text has to reach the row's view, because that is the object
        // save_screen_row_of compares the sender with.
        label->SetCanCollide(false);
    }
    return view;
}

// `labelId` must be the id the row was given in save_screen_add_row, as the label is looked up by
// it among the row's children. Without a match only the background changes.
void save_screen_show_row(GUIView* row, const char* labelId, bool chosen) {
    if (row == nullptr)
        return;
    row->SetColorV(chosen ? SCREEN_INK_GOLD : SCREEN_INK_NONE);
    if (GUIText* label = GUIText::FromObject(row->FindChildById(labelId, false)))
        label->SetColorV(chosen ? SCREEN_INK_DARK : SCREEN_INK_DIM);
}

// Gives the index of the row that sent an event, or -1 for a null sender or one that is no row.
// Empty slots in the table are passed over, so it may have gaps.
int save_screen_row_of(GUIView* const* rows, int count, GUIObject* sender) {
    if (sender == nullptr)
        return -1;
    for (int row = 0; row < count; ++row)
        if (rows[row] != nullptr && sender == static_cast<GUIObject*>(rows[row]))
            return row;
    return -1;
}

// True for an empty name or one of spaces alone; any other character, a tab included, makes it a
// name. `name` must not be null.
bool save_screen_is_blank(const char* name) {
    for (const char* c = name; *c != '\0'; ++c)
        if (*c != ' ')
            return false;
    return true;
}

// Save can be pressed only while the name has something besides spaces, so call this whenever the
// name changes. A null `save` is ignored.
void save_screen_refresh_save(GUIObject* save, const char* name) {
    // The slot holds the frame button built for it.
    if (auto* button = static_cast<GUIButtonFrame*>(save))
        button->SetEnabled(!save_screen_is_blank(name));
}

// True while either the saving or the loading screen is up; false when there is no resource
// manager to ask.
bool save_screen_overlay_shown() {
    return g_HudResourceManager != nullptr &&
           (g_HudResourceManager->IsSavingScreenShown() || g_HudResourceManager->IsLoadingScreenShown());
}
