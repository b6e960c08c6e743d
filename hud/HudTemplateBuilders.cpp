// The style record's builders: a freshly spawned widget becomes a styled HUD control, the
// standard movable window is built and resized, list windows get resize grips, and lists
// scroll under the pointer wheel.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/DataObjectAnimSet.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"

namespace {

// Doubles as the picture tint of states that have no picture and as the colour that makes a
// window's root view fully transparent.
constexpr float NO_COLOUR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr int32_t NO_REGION = -1;
// Size of the stack copy a list label is fitted in; utf8_copy_bounded is given this bound, so a
// longer label is cut.
constexpr size_t LIST_LABEL_BYTES = 256;
constexpr float LIST_LABEL_SCALE = 0.65f;
constexpr float FIT_TEXT_SCALE = 0.8f;
// The window's reach below its root besides the body (title band and frame).
constexpr float DRAG_EXTENT_BELOW_BODY = 34.0f;

HelixEngine* engine() { return HelixEngine::GetInstance(); }

// Pixels per layout unit, 1 without an engine. An engine may still report 0, so code that divides
// by this checks first.
float ui_scale() {
    HelixEngine* e = engine();
    return e != nullptr ? e->GetUIScale() : 1.0f;
}

// Null when the engine or its GUI manager is absent. The builders test the result of the
// FromObject cast that follows, not this pointer.
GUIObject* spawn(int32_t type, int32_t layer) {
    HelixEngine* e = engine();
    GUIManager* gui = e != nullptr ? e->GetGUIManager() : nullptr;
    return gui != nullptr ? gui->SpawnObject(type, layer) : nullptr;
}

// A null texture is passed on to the widget as it is; the builders do not stop for a missing
// resource.
DataTexture* ui_item(int32_t item) {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(item) : nullptr;
}

DataObjectAnimSet* hud_anims() {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetObjectAnimSet(0) : nullptr;
}

bool mouse_ui() { return g_HudManager != nullptr && g_HudManager->IsMouseUI(); }

// Without a HUD manager the answer is (-1, -1), a point just off the bottom left of the screen.
// Window placement uses this pointer; drags and wheel tests use engine_pointer.
MthVector2 hud_pointer() {
    return g_HudManager != nullptr ? g_HudManager->GetPointerPosition() : MthVector2{-1.0f, -1.0f};
}

MthVector2 engine_pointer() {
    HelixEngine* e = engine();
    return e != nullptr ? e->GetPointerPosition() : MthVector2{0.0f, 0.0f};
}

// A null parent leaves the widget's present parent alone; it does not detach the widget.
void parent_to(GUIObject* widget, GUIObject* parent) {
    if (parent != nullptr)
        widget->SetParent(parent);
}

// As the offsets in this code show, horizontal anchors 0, 1, 2 are left, centre, right and
// vertical ones 0, 1, 2 are top, centre, bottom of the parent. Y grows upward and the position is
// that of the widget's own centre, so a body of height 200 standing on the bottom edge has anchor
// 2 and y = 100.
void anchor_and_place(GUIObject* widget, int32_t horz, int32_t vert, float x, float y) {
    widget->SetHorzAnchor(horz);
    widget->SetVertAnchor(vert);
    widget->SetPositionXY(x, y);
}

// The last steps every builder shares: the HUD's animations, then the id with a tool tip.
void finish(GUIObject* widget, const char* id) {
    // Set even for widgets without an id; a null id merely leaves out the name and the tool tip.
    widget->SetObjectAnimSet(hud_anims());
    if (id != nullptr) {
        widget->SetId(id);
        widget->SetHasToolTip(true);
    }
}

// Sets the label's full, unfitted scale. Callers set position, width limit and fitting afterwards,
// since those depend on the kind of button.
void style_label(GUIText* label, const char* text, const float (&scale)[2], const HudColour& colour) {
    label->SetFont(ui_item(HUD_ITEM_FONT));
    label->SetText(text);
    label->SetCharSize(scale[0], scale[1]);
    label->SetColorV(colour.m_Rgba);
    label->SetHorzJustify(GUIText::JUSTIFY_LEFT);
    label->SetVertJustify(GUIText::JUSTIFY_CENTER);
}

// The icon button's states: every styled state but, when asked, the pressed one.
void style_icon_states(GUIButtonIcon* button, const HudTemplateRecord& r, bool pressed) {
    DataTexture* sheet = ui_item(r.m_ButtonItem);
    // One index runs through the state list and the record's region and tint arrays, so all of
    // them must keep the same state order.
    for (int i = 0; i < HUD_STYLE_STATE_COUNT; ++i) {
        // The skipped state keeps whatever image the widget already had; it is not cleared.
        if (i == HUD_STYLE_DOWN && !pressed)
            continue;
        button->SetStateImage(HUD_STYLE_BUTTON_STATES[i], sheet, r.m_ButtonImageRegions[i], false,
                              r.m_ButtonImageTint[i].m_Rgba, r.m_ButtonBackingTint[i].m_Rgba, nullptr, sheet,
                              r.m_ButtonBackingRegions[i], false, r.m_ButtonBackingTint[i].m_Rgba);
    }
}

// Common path of the three icon button makers. The style is read from the record during this call,
// so it must be chosen before; a failed cast returns null before anything is changed.
GUIButtonIcon* make_icon_button(const HudTemplateRecord& r, GUIObject* object, GUIObject* parent, int32_t horz,
                                int32_t vert, const char* id, float x, float y, bool pressed) {
    GUIButtonIcon* button = GUIButtonIcon::FromObject(object);
    if (button == nullptr)
        return nullptr;
    parent_to(button, parent);
    button->SetSize(r.m_ButtonSize[0], r.m_ButtonSize[1]);
    anchor_and_place(button, horz, vert, x, y);
    style_icon_states(button, r, pressed);
    finish(button, id);
    return button;
}

// Takes screen pixels, unlike SetPositionXY, whose offsets are layout units. Lengths in layout
// units must be multiplied by ui_scale() before they are added to such a position.
void place_unscaled(GUIObject* view, float x, float y) { view->SetPositionXYScaled(x, y, false, false); }

MthVector2 position_of(GUIObject* view) {
    MthVector2 p{0.0f, 0.0f};
    view->GetPosition(&p);
    return p;
}

// The grips' layout, at build and after a resize.
float grip_strip_height(bool strip, float height) { return height - 12.0f - 2.0f + (strip ? 15.0f : 0.0f); }

// Skips grips that were not built, so one routine serves windows with a bottom grip, a corner grip
// or both. For a height of 300 the right strip is 286 long, or 301 when the window has a strip.
void lay_out_grips(ResizeGripParts& grips, bool strip, float width, float height) {
    const float t = grip_strip_height(strip, height);
    if (grips.m_Bottom != nullptr) {
        grips.m_Bottom->SetSize(width, 12.0f);
        grips.m_Bottom->SetPositionXY(0.0f, 0.0f);
    }
    // The 24 x 12 corner piece moves 6 left and the 12 x 24 right piece moves 6 up, so together
    // they form an L around the window's bottom right corner.
    if (grips.m_Corner != nullptr)
        grips.m_Corner->SetPositionXY(-grips.m_Corner->GetHeight() / 2.0f, 0.0f);
    if (grips.m_Right != nullptr)
        grips.m_Right->SetPositionXY(0.0f, grips.m_Right->GetWidth() / 2.0f);
    if (grips.m_RightStrip != nullptr) {
        // The strip hangs from the top centre of the right grip, so half its length as offset
        // makes it rise from there along the window's edge.
        grips.m_RightStrip->SetSize(12.0f, t);
        grips.m_RightStrip->SetPositionXY(0.0f, t / 2.0f);
    }
}

// Creates the grip without a position; lay_out_grips supplies that, both at build and after a
// resize.
GUIView* spawn_grip(int32_t layer, GUIObject* parent, int32_t horz, int32_t vert, float width, float height) {
    GUIView* grip = GUIView::FromObject(spawn(GUITYPE_VIEW, layer));
    if (grip == nullptr)
        return nullptr;
    parent_to(grip, parent);
    grip->SetHorzAnchor(horz);
    grip->SetVertAnchor(vert);
    grip->SetSize(width, height);
    // Invisible, but still a widget that can be dragged.
    grip->SetAlpha(0.0f);
    // Grips straddle the edge of their parent, so the part lying outside it must be able to take
    // the pointer too.
    grip->SetCheckParentCollision(false);
    grip->SetDraggable(true);
    return grip;
}

// A drawn multi view under the engine's pointer (clip bounds inclusive).
GUIMultiView* list_under_pointer(GUIObject* view, MthVector2* pointer, MthVector2* min, MthVector2* max) {
    // The three output points are not all written when this returns null, so callers may read them
    // only after a list came back.
    if (view == nullptr || !view->GetCanDraw())
        return nullptr;
    *pointer = engine_pointer();
    view->GetClipBounds(min, max);
    if (pointer->x < min->x || pointer->x > max->x || pointer->y < min->y || pointer->y > max->y)
        return nullptr;
    // A view of another type also ends as null, and the callers then scroll nothing.
    return GUIMultiView::FromObject(view);
}

// Passes the strength on raw, with no conversion to rows. It serves the edge scroll and is the
// wheel's fallback; a null list is accepted and gives false.
bool jump_list(GUIMultiView* list, const MthVector2& direction, float strength) {
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr)
        return false;
    content->JumpBy(direction, strength);
    return true;
}

// One wheel notch along an axis, in layout units: three rows of the list (a row is the middle
// extent of its children along the axis, so a heading or a backdrop among them does not set
// it, and none under a readable line counts), at most the view less a row so a row seen
// before the notch is still seen after it.
constexpr float WHEEL_ROW_MINIMUM = 12.0f;

// A row and the view along an axis, in layout units, for a list's content view shown through
// `frame` (its multi view): the row is the middle extent of the content's children.
void list_row_and_view(GUIContentView* content, GUIObject* frame, bool vertical, float* row, float* view) {
    // Bounds come in pixels and the results are layout units, so a scale of zero or less is
    // replaced by 1 before the divisions.
    const float scale = content->GetUIScale() > 0.0f ? content->GetUIScale() : 1.0f;
    MthVector2 a{0.0f, 0.0f}, b{0.0f, 0.0f};
    frame->GetBounds(&a, &b, false);
    *view = (vertical ? b.y - a.y : b.x - a.x) / scale;
    std::vector<float> rows;
    for (GUIObject* child = content->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
        // Hidden children take no room on screen and must not influence the row size.
        if (!child->GetCanDraw())
            continue;
        child->GetBounds(&a, &b, false);
        const float extent = (vertical ? b.y - a.y : b.x - a.x) / scale;
        // Drops thin separators and anything as large as the view, such as a backdrop. With a view
        // of 200 and children of 8, 24, 24, 60 and 200, the rows kept are 24, 24 and 60.
        if (extent >= WHEEL_ROW_MINIMUM && extent < *view)
            rows.push_back(extent);
    }
    // Without rows of its own (one page of text), a tenth of the view stands for a row.
    *row = *view / 10.0f;
    if (!rows.empty()) {
        // The middle element needs sorted input. For 24, 24, 60 it is index 1, so 24; with an even
        // count the larger of the two middle values is taken, so 20 and 24 give 24.
        std::sort(rows.begin(), rows.end());
        *row = rows[rows.size() / 2];
    }
}

// Distance of one notch in layout units, or 0 when there is no content view.
float wheel_notch(GUIMultiView* list, bool vertical) {
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr)
        return 0.0f;
    float row = 0.0f, view = 0.0f;
    list_row_and_view(content, list, vertical, &row, &view);
    // With a row of 24, a view of 200 gives 72 (three rows), a view of 60 gives 36 (the view less
    // a row), and a view of 40 gives 24, because the outer max keeps the step at one row or more.
    return std::max(std::min(3.0f * row, view - row), row);
}

// The wheel's move: `notches` along one axis (its sign the way), wheel_notch each.
bool wheel_list(GUIMultiView* list, const MthVector2& notches) {
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr)
        return false;
    // The vertical part wins when both are set; the two public wheel functions fill in one axis
    // each.
    const bool vertical = notches.y != 0.0f;
    const float count = std::fabs(vertical ? notches.y : notches.x);
    const MthVector2 way{vertical ? 0.0f : (notches.x > 0.0f ? 1.0f : -1.0f),
                         vertical ? (notches.y > 0.0f ? 1.0f : -1.0f) : 0.0f};
    // Taken as the distance that a jump of strength 1 covers, so dividing a wanted distance by it
    // gives the strength to pass to JumpBy.
    const float per = GUIContentView::FLING_FACTOR * content->GetPowerCoef();
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    // Such a list gets a plain jump instead of a division by a useless factor.
    if (!(per > 0.0f))
        return jump_list(list, notches, 1.0f);
    // Direction and size travel apart: `way` is a unit vector and the length is in the strength.
    // Two notches of 72 units ask for 144 units, hence a strength of 144 / per.
    content->JumpBy(way, wheel_notch(list, vertical) * count / per);
    return true;
}

// The maximum is applied last, so it wins if the limits cross: with minimum 300 and maximum 200
// the result is 200. std::clamp would be undefined for such limits.
float clamp_axis(float value, float minimum, float maximum) {
    if (value < minimum)
        value = minimum;
    if (value > maximum)
        value = maximum;
    return value;
}

}  // namespace

// ---- Single widgets -------------------------------------------------------------------------------

GUIFrameView* HudTemplates::MakePanel(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* id,
                                      float x, float y, float width, float height) {
    GUIFrameView* panel = GUIFrameView::FromObject(object);
    if (panel == nullptr)
        return nullptr;
    // Frame, tint and border come from the record as it stands now, so the panel setters have to
    // run before this call. BuildDragLayoutFrame changes them between panels for that reason.
    const HudTemplateRecord& r = m_Record;
    parent_to(panel, parent);
    panel->SetFrameSize(width, height);
    anchor_and_place(panel, horz, vert, x, y);
    panel->SetFrameColor(r.m_PanelTint.m_Rgba);
    panel->SetFrameCornerSize(r.m_PanelBorder[0], r.m_PanelBorder[0]);
    panel->SetFrameTexture(ui_item(r.m_PanelItem), r.m_PanelRegion);
    finish(panel, id);
    return panel;
}

GUIButtonIcon* HudTemplates::MakeButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                        const char* id, float x, float y) {
    return make_icon_button(m_Record, object, parent, horz, vert, id, x, y, true);
}

// Differs from MakeButton in leaving the widget's pressed image as it was spawned.
GUIButtonIcon* HudTemplates::MakeButtonNoPressedState(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                                      const char* id, float x, float y) {
    return make_icon_button(m_Record, object, parent, horz, vert, id, x, y, false);
}

GUIButtonIcon* HudTemplates::MakeToggleButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                              const char* id, float x, float y) {
    // Must come before the button is made, as the style is read while building. It is not undone
    // here, and it is applied even if the object turns out not to be an icon button.
    UseToggleButtonStyle();
    GUIButtonIcon* button = make_icon_button(m_Record, object, parent, horz, vert, id, x, y, true);
    if (button != nullptr)
        button->SetToggle(true);
    return button;
}

GUIButtonFrame* HudTemplates::MakeTextButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                             const char* label, const char* id, float x, float y) {
    GUIButtonFrame* button = GUIButtonFrame::FromObject(object);
    if (button == nullptr)
        return nullptr;
    const HudTemplateRecord& r = m_Record;
    // The same width sizes the button, its frame and the label's limit, which keeps the three in
    // step.
    const float width = r.m_TextButtonSize[0];
    parent_to(button, parent);
    button->SetSize(width, r.m_TextButtonSize[1]);
    anchor_and_place(button, horz, vert, x, y);
    // The frame is a widget of its own and does not get its size from the button's SetSize here,
    // so both are set.
    if (GUIFrameView* frame = button->GetFrame()) {
        frame->SetFrameCornerSize(r.m_TextButtonBorder[0], r.m_TextButtonBorder[1]);
        frame->SetFrameSize(width, r.m_TextButtonSize[1]);
    }
    DataTexture* sheet = ui_item(r.m_TextButtonItem);
    // The picture slot stays empty; what changes between states is the frame's region and tint and
    // the label's colour.
    for (int i = 0; i < HUD_STYLE_STATE_COUNT; ++i)
        button->SetStateImage(HUD_STYLE_BUTTON_STATES[i], nullptr, NO_REGION, false, NO_COLOUR,
                              r.m_TextButtonLabelColour[i].m_Rgba, nullptr, sheet, r.m_TextButtonRegions[i],
                              r.m_TextButtonTint[i].m_Rgba);
    GUIText* text = button->GetLabel();
    // A null label leaves the text widget unstyled, while the button itself is still complete.
    if (label != nullptr && text != nullptr) {
        style_label(text, label, r.m_TextButtonLabelScale, r.m_TextButtonLabelColour[HUD_STYLE_NORMAL]);
        // Measured from the button's centre, leaving a margin of 4 on both sides. For a width of
        // 100 the text starts at -46 and may be 92 wide, so it ends at 46 at most.
        text->SetPositionXY(-width / 2.0f + 4.0f, 0.0f);
        text->SetMaxWidth(true, width - 8.0f);
        text->SetAutoScale(true, 0.1f);
        text->SetPremultipliedAlpha(true);
    }
    finish(button, id);
    return button;
}

// The bar's colour, region and end widths are read from the record, so they must be set before the
// call.
GUIBarView* HudTemplates::MakeTitleBar(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* id,
                                       float x, float y, float width, float height) {
    GUIBarView* bar = GUIBarView::FromObject(object);
    if (bar == nullptr)
        return nullptr;
    const HudTemplateRecord& r = m_Record;
    parent_to(bar, parent);
    bar->SetBarSize(width, height);
    anchor_and_place(bar, horz, vert, x, y);
    bar->SetBarColor(r.m_TitleBarColour.m_Rgba);
    bar->SetBarWidths(r.m_TitleBarPartWidths[0], r.m_TitleBarPartWidths[1]);
    bar->SetBarTexture(ui_item(r.m_TitleBarItem), r.m_TitleBarRegion);
    finish(bar, id);
    return bar;
}

GUIButtonBar* HudTemplates::MakeListButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                           const char* label, const char* id, bool scrollingLabel, float x, float y) {
    GUIButtonBar* button = GUIButtonBar::FromObject(object);
    if (button == nullptr)
        return nullptr;
    const HudTemplateRecord& r = m_Record;
    const float width = r.m_ListButtonSize[0];
    parent_to(button, parent);
    button->SetSize(width, r.m_ListButtonSize[1]);
    anchor_and_place(button, horz, vert, x, y);
    // Whether list buttons latch is a property of the current style, not an argument of this call.
    button->SetToggle(r.m_ListButtonsToggle != 0);
    if (GUIBarView* bar = button->GetBar()) {
        bar->SetBarWidths(r.m_ListButtonBorder[0], r.m_ListButtonBorder[1]);
        bar->SetBarSize(width, r.m_ListButtonSize[1]);
    }
    DataTexture* sheet = ui_item(r.m_ListButtonItem);
    for (int i = 0; i < HUD_STYLE_STATE_COUNT; ++i)
        GUIButtonFrame::WriteStateImage(*button, HUD_STYLE_BUTTON_STATES[i], nullptr, NO_REGION, false, NO_COLOUR,
                                        r.m_ListButtonLabelColour[i].m_Rgba, nullptr, sheet, r.m_ListButtonRegions[i],
                                        r.m_ListButtonTint[i].m_Rgba);
    GUIText* text = button->GetLabel();
    if (label != nullptr && text != nullptr) {
        style_label(text, label, r.m_ListButtonLabelScale, r.m_ListButtonLabelColour[HUD_STYLE_NORMAL]);
        // Anchored to the left edge, so the x of 4 below is the margin itself, not an offset from
        // the centre as in MakeTextButton.
        text->SetHorzAnchor(0);
        text->SetPositionXY(4.0f, 0.0f);
        if (scrollingLabel) {
            // Such a label is fitted by SetListButtonLabel, so the widget's own width limit is put
            // out of reach and its auto scale turned off; otherwise two fittings would act on the
            // same text.
            text->SetMaxWidth(true, 10000.0f);
            text->SetAutoScale(false, 0.0f);
            SetListButtonLabel(button, label);
        } else {
            // Of the 27 units held back, 4 are the left margin and 23 stay free at the right.
            // SetListButtonLabel holds back the same amount.
            text->SetMaxWidth(true, width - 27.0f);
            text->SetAutoScale(true, 0.4f);
        }
    }
    finish(button, id);
    return button;
}

// Takes just its size from the style record; the sheet, regions and shade are fixed here. Images
// are set for the normal and off states alone, so the others stay as spawned.
GUIButtonBasaltDraw* HudTemplates::MakeBasaltDrawButton(GUIObject* object, GUIObject* parent, int32_t horz,
                                                        int32_t vert, const void* entry, const char* id, float x,
                                                        float y) {
    GUIButtonBasaltDraw* button = GUIButtonBasaltDraw::FromObject(object);
    if (button == nullptr)
        return nullptr;
    static constexpr float SHADE[4] = {0.55f, 0.5f, 0.45f, 1.0f};
    parent_to(button, parent);
    button->SetSize(m_Record.m_ButtonSize[0], m_Record.m_ButtonSize[1]);
    anchor_and_place(button, horz, vert, x, y);
    DataTexture* sheet = ui_item(HUD_ITEM_UI);
    button->SetStateImage(GUI_BUTTON_STATE_NORMAL, sheet, 15, false, SHADE);
    button->SetStateImage(GUI_BUTTON_STATE_OFF, sheet, 11, false, SHADE);
    button->SetToggle(true);
    button->SetObject(entry, true);
    button->SetLayoutStyle(1);
    finish(button, id);
    return button;
}

// Also usable later to change the text of an existing list button. Anything that is not a bar
// button with a label is ignored.
void HudTemplates::SetListButtonLabel(GUIObject* button, const char* text) {
    GUIButtonBar* bar = GUIButtonBar::FromObject(button);
    GUIText* label = bar != nullptr ? bar->GetLabel() : nullptr;
    if (label == nullptr)
        return;
    // The fitting takes a writable buffer, so it works on a copy and the caller's text stays
    // untouched.
    char working[LIST_LABEL_BYTES];
    utf8_copy_bounded(working, sizeof working, text != nullptr ? text : "");
    label->SetText(working);
    // The bar's width is preferred because the text stands on the bar; the button's own width is
    // used when it has none. A width of 200 leaves 173 for the text.
    const float width = bar->GetBar() != nullptr ? bar->GetBar()->GetWidth() : bar->GetWidth();
    fit_text_to_width(working, sizeof working, label, width - 27.0f, LIST_LABEL_SCALE, LIST_LABEL_SCALE);
}

// The fitting is handed the caller's own buffer as writable, with its capacity, so the string may
// differ afterwards. Pass a copy if the full text is still needed.
void HudTemplates::FitText(char* string, size_t capacity, GUIText* text, float width) {
    fit_text_to_width(string, capacity, text, width - 28.0f, FIT_TEXT_SCALE, FIT_TEXT_SCALE);
}

// Builds a caption with a value text attached to its right end; the value's text is left for the
// caller to set. The result is 0 on success and failure alike, so callers must look at `parts` to
// learn what was made.
int32_t HudTemplates::MakeShadowText(GUIText* parts[2], int32_t layer, GUIObject* parent, const char* caption, float x,
                                     float y, float totalWidth, float charSize) {
    static constexpr float CAPTION_INK[4] = {0.95f, 0.9f, 0.85f, 1.0f};
    // Light on the dark panels the pairs stand on, pale gold beside the caption's white.
    static constexpr float VALUE_INK[4] = {1.0f, 0.9f, 0.55f, 1.0f};
    // Cleared first so that a failed spawn leaves null and not an old pointer. If the second spawn
    // fails, the caption remains in parts[0].
    parts[0] = parts[1] = nullptr;
    GUIText* head = GUIText::FromObject(spawn(GUITYPE_TEXT, layer));
    parts[0] = head;
    if (head == nullptr)
        return 0;
    parent_to(head, parent);
    head->SetHorzAnchor(0);
    head->SetVertAnchor(0);
    head->SetPositionXY(x, y);
    head->SetCharSize(charSize, charSize);
    head->SetColorV(CAPTION_INK);
    head->SetFont(ui_item(HUD_ITEM_FONT));
    head->SetHorzJustify(GUIText::JUSTIFY_LEFT);
    head->SetVertJustify(GUIText::JUSTIFY_CENTER);
    head->SetPremultipliedAlpha(true);
    head->SetText(caption != nullptr ? caption : "");
    GUIText* value = GUIText::FromObject(spawn(GUITYPE_TEXT, layer));
    parts[1] = value;
    if (value == nullptr)
        return 0;
    // As a child anchored to the caption's right edge, the value moves with the caption and starts
    // 2 units after it.
    value->SetParent(head);
    value->SetHorzAnchor(2);
    value->SetVertAnchor(1);
    value->SetPositionXY(2.0f, 0.0f);
    value->SetCharSize(charSize, charSize);
    value->SetColorV(VALUE_INK);
    value->SetFont(ui_item(HUD_ITEM_FONT));
    value->SetHorzJustify(GUIText::JUSTIFY_LEFT);
    value->SetVertJustify(GUIText::JUSTIFY_CENTER);
    value->SetPremultipliedAlpha(true);
    // Bounds are measured right after this, so the layout must first take in the font, scale and
    // text set above.
    head->RefreshLayout(true);
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    head->GetBounds(&min, &max, false);
    const float s = ui_scale();
    // Turns the caption's pixel width into layout units. At scale 2 a caption of 120 pixels is 60
    // units, so a total of 150 leaves the value a limit of 90.
    const float captionWidth = s != 0.0f ? (max.x - min.x) / s : max.x - min.x;
    value->SetMaxWidth(true, totalWidth - captionWidth);
    value->SetAutoScale(true, 0.3f);
    return 0;
}

// ---- Movable windows ------------------------------------------------------------------------------

GUIFrameView* HudTemplates::BuildDragLayoutFrame(DragLayoutParts& parts, int32_t layer, int32_t placement,
                                                 bool tallHeader, bool strip, bool close, bool back, float width,
                                                 float height) {
    // Drops the old pointers without destroying the widgets, so a window built earlier into the
    // same parts must have been dealt with by the caller.
    parts = DragLayoutParts{};
    HelixEngine* e = engine();
    const float s = ui_scale();
    const float W = e != nullptr ? float(e->GetConfig().m_ScreenWidth) : 0.0f;
    const float H = e != nullptr ? float(e->GetConfig().m_ScreenHeight) : 0.0f;
    // Header height: 20 or 39, plus 20 for a strip. `height` is the whole window, so a tall header
    // with a strip in a window of 300 leaves a body of 241.
    const float hh = (tallHeader ? 39.0f : 20.0f) + (strip ? 20.0f : 0.0f);
    const float bh = height - hh;

    // Starts from a clean style, so that settings the caller used for other widgets do not show up
    // in the window.
    Reset();
    SetPanelFrame(202);
    SetPanelColour(1.0f, 1.0f, 1.0f, 0.75f);
    SetPanelBorder(16.0f, 16.0f);
    // Has no parent yet because the main panel does not exist; it is attached further down. Its
    // numbers already count from the main panel's bottom: for a height of 300 it is 308 tall with
    // its centre at 149, so it shows 5 below the window and 3 above.
    parts.m_Shadow = MakePanel(spawn(GUITYPE_FRAME_VIEW, layer), nullptr, 1, 2, nullptr, 0.0f, height / 2.0f - 1.0f,
                               width - 8.0f, height + 8.0f);

    SetPanelFrame(13);
    SetPanelColour(0.375f, 0.35f, 0.325f, 1.0f);
    parts.m_Root = GUIView::FromObject(spawn(GUITYPE_VIEW, layer));
    if (parts.m_Root != nullptr) {
        parts.m_Root->SetHorzAnchor(0);
        parts.m_Root->SetVertAnchor(2);
        // The root covers the header alone and is the drag handle; everything else hangs from it
        // and moves along.
        parts.m_Root->SetSize(width, hh);
        parts.m_Root->SetPositionXY(0.0f, 0.0f);
        parts.m_Root->SetColorV(NO_COLOUR);
        parts.m_Root->SetObjectAnimSet(hud_anims());
    }
    // Anchored to the root's top centre and lowered by half the full height, so both top edges
    // coincide and the window extends down past the root.
    parts.m_Main = MakePanel(spawn(GUITYPE_FRAME_VIEW, layer), parts.m_Root, 1, 0, nullptr, 0.0f,
                             -bh / 2.0f - hh / 2.0f, width, height);
    // The shadow and root made so far stay in `parts`, so the caller can still reach them after a
    // null result.
    if (parts.m_Main == nullptr)
        return nullptr;
    GUIView* root = parts.m_Root;
    if (root != nullptr) {
        root->SetDraggable(true);
        // The title's tool tip id sits on one widget at a time: on the root here, or on the title
        // bar below when the UI is driven by a mouse.
        if (!mouse_ui()) {
            root->SetId("DragLayoutTitle");
            root->SetHasToolTip(true);
        }
        const MthVector2 pointer = hud_pointer();
        // Values for the centred placement, which the default case keeps. They are screen pixels;
        // the other cases replace all three.
        float x = W / 2.0f, y0 = H / 2.0f, after = 48.0f;
        switch (placement) {
        case HUD_PLACE_AT_POINTER:
            x = pointer.x;
            y0 = pointer.y;
            after = 0.0f;
            break;
        case HUD_PLACE_TOP_AT_POINTER:
            x = pointer.x;
            y0 = pointer.x + (width / 2.0f) * s > W - 48.0f * s ? H - 64.0f * s : H - 42.0f * s;
            after = 0.0f;
            break;
        case HUD_PLACE_TOP_LEFT:
            // This is the x of the window's centre, so half of it lies off the screen until a
            // clamp such as ClampDragLayoutX moves it in. The same holds for x = W in the
            // right-hand cases.
            x = 0.0f;
            y0 = H - 42.0f * s;
            after = 0.0f;
            break;
        case HUD_PLACE_BELOW_BARS_AT_POINTER:
            x = pointer.x;
            y0 = H - 72.0f * s;
            after = 0.0f;
            break;
        case HUD_PLACE_TOP_RIGHT:
            x = W;
            y0 = H - 64.0f * s;
            after = 0.0f;
            break;
        case HUD_PLACE_BELOW_BARS_RIGHT:
            x = W;
            y0 = H - 72.0f * s;
            after = 0.0f;
            break;
        case HUD_PLACE_ABOVE_BOTTOM_AT_POINTER:
            x = pointer.x;
            y0 = height + 48.0f * s;
            after = 0.0f;
            break;
        default: break;  // 1, and anything else: centred
        }
        // Moves from the wanted height to the centre of the root. With a header of 20 at scale 1
        // and y0 = 500 the centre lands at 490, which puts the window's top edge at 500.
        place_unscaled(root, x, y0 - (hh - 10.0f) * s + after);
    }
    // Possible from here on, as the main panel exists; the shadow's position now counts from that
    // panel's bottom centre.
    if (parts.m_Shadow != nullptr)
        parts.m_Shadow->SetParent(parts.m_Main);

    // Clears the dark panel tint and border used so far before the visible parts are styled.
    Reset();
    m_Record.m_TitleBarRegion = 14;
    // Dark under the light title, which read at about 2 : 1 on the lighter bar.
    m_Record.m_TitleBarColour = HudColour{{0.3f, 0.27f, 0.24f, 1.0f}};
    m_Record.m_TitleBarPartWidths[0] = m_Record.m_TitleBarPartWidths[1] = 16.0f;
    UseRoundButtonStyle();
    // 18 high with its centre 10 below the top edge, so a line of 1 unit of the main panel stays
    // visible above it, and 2 at either side.
    parts.m_TitleBar =
        MakeTitleBar(spawn(GUITYPE_BAR_VIEW, layer), parts.m_Main, 1, 0, nullptr, 0.0f, -10.0f, width - 4.0f, 18.0f);
    if (parts.m_TitleBar != nullptr && mouse_ui()) {
        parts.m_TitleBar->SetId("DragLayoutTitle");
        parts.m_TitleBar->SetHasToolTip(true);
        parts.m_TitleBar->SetSpecialHover(true);
    }

    // The topmost inner panel gets region 12: the strip if there is one, else the body. With a
    // strip, the body below it is switched to 13.
    SetPanelFrame(12);
    if (strip) {
        // Shares its bottom edge with the body but is 20 taller. The body is built after it over
        // the same area, so the strip's top 20 units are what remains beside it.
        parts.m_Strip = MakePanel(spawn(GUITYPE_FRAME_VIEW, layer), parts.m_Main, 1, 2, nullptr, 0.0f,
                                  (bh + 20.0f) / 2.0f, width + 2.0f, bh + 20.0f);
        SetPanelFrame(13);
    }
    parts.m_Body =
        MakePanel(spawn(GUITYPE_FRAME_VIEW, layer), parts.m_Main, 1, 2, nullptr, 0.0f, bh / 2.0f, width + 2.0f, bh);
    if (parts.m_Body != nullptr)
        parts.m_Body->SetCanCollide(true);

    static constexpr float TITLE_INK[4] = {1.0f, 0.97f, 0.93f, 1.0f};
    parts.m_Title = GUIText::FromObject(spawn(GUITYPE_TEXT, layer));
    if (parts.m_Title != nullptr) {
        GUIText* title = parts.m_Title;
        // Parented to the bar so that it follows it. The caption itself is not set here; the
        // caller writes it through parts.m_Title.
        parent_to(title, parts.m_TitleBar);
        title->SetHorzAnchor(0);
        title->SetVertAnchor(1);
        // With a back button the text starts further right, clear of the button centred 10 units
        // from the window's edge.
        title->SetPositionXY(back ? 21.0f : 4.0f, -1.0f);
        title->SetCharSize(0.8f, 0.8f);
        title->SetColorV(TITLE_INK);
        title->SetFont(ui_item(HUD_ITEM_FONT));
        title->SetHorzJustify(GUIText::JUSTIFY_LEFT);
        title->SetVertJustify(GUIText::JUSTIFY_CENTER);
        title->SetPremultipliedAlpha(true);
    }

    if (close) {
        static constexpr float HIT_COLOUR[4] = {1.0f, 0.0f, 0.0f, 0.0f};
        parts.m_CloseHit = GUIView::FromObject(spawn(GUITYPE_VIEW, layer));
        // An invisible area larger than the button. At 30 x 25 around (-10, -7.5) it reaches 5
        // units beyond the window's right and top edges, which makes the close button easier to
        // hit.
        if (GUIView* hit = parts.m_CloseHit) {
            hit->SetParent(parts.m_Main);
            hit->SetHorzAnchor(2);
            hit->SetVertAnchor(0);
            hit->SetSize(30.0f, 25.0f);
            hit->SetPositionXY(-10.0f, -7.5f);
            hit->SetColorV(HIT_COLOUR);
            hit->SetCanCollide(true);
            // Part of the area lies outside the main panel, so hits there must not depend on the
            // panel.
            hit->SetCheckParentCollision(false);
        }
        GUIObject* button = spawn(GUITYPE_BUTTON_ICON, layer);
        // Must precede MakeButton, which copies the style into the widget.
        UseCloseButtonStyle();
        parts.m_Close = MakeButton(button, parts.m_Main, 2, 0, "DragLayoutClose", -10.0f, -10.0f);
    }
    if (back) {
        GUIObject* button = spawn(GUITYPE_BUTTON_ICON, layer);
        UseButtonStyle33();
        SetButtonFrames(225, 225, 225, 225, 3, 4, 4, 4);
        parts.m_Back = MakeButton(button, parts.m_Main, 0, 0, "DragLayoutBack", 10.0f, -10.0f);
        // Shrinks the picture alone; the button keeps the size given by its style.
        if (parts.m_Back != nullptr && parts.m_Back->GetIcon() != nullptr)
            parts.m_Back->GetIcon()->SetSize(15.0f, 15.0f);
    }
    // The main panel is the parent for content, but the window is moved through parts.m_Root. The
    // style record is left as the last button set it, so callers choose their own style before
    // building more widgets.
    return parts.m_Main;
}

void HudTemplates::SetDragLayoutWidth(DragLayoutParts& parts, float width) {
    GUIFrameView* body = parts.m_Body;
    if (body == nullptr)
        return;
    const float s = ui_scale();
    GUIView* root = parts.m_Root;
    if (root != nullptr) {
        // Read before SetSize, since the difference between old and new width drives the shift
        // below.
        const float w0 = root->GetWidth();
        root->SetSize(width, root->GetHeight());
        const MthVector2 p = position_of(root);
        // Positions are centres, so half the growth is added to hold the left edge still. Going
        // from 300 to 360 at scale 2 moves the centre 60 pixels to the right.
        place_unscaled(root, p.x + (width - w0) * s / 2.0f, p.y);
    }
    // Heights are read back from the widgets and kept, so this changes nothing vertically.
    const float hh = root != nullptr ? root->GetHeight() : 0.0f;
    const float bh = body->GetHeight();
    body->SetSize(width, bh);
    body->SetFrameSize(width, bh);
    body->SetPositionXY(0.0f, bh / 2.0f);
    if (parts.m_Strip != nullptr) {
        parts.m_Strip->SetFrameSize(width, bh + 20.0f);
        parts.m_Strip->SetPositionXY(0.0f, (bh + 20.0f) / 2.0f);
    }
    if (parts.m_TitleBar != nullptr) {
        parts.m_TitleBar->SetBarSize(width - 4.0f, parts.m_TitleBar->GetHeight());
        parts.m_TitleBar->SetPositionXY(0.0f, -10.0f);
    }
    if (parts.m_Main != nullptr) {
        parts.m_Main->SetFrameSize(width, hh + bh);
        parts.m_Main->SetPositionXY(0.0f, -bh / 2.0f - hh / 2.0f);
        if (parts.m_Shadow != nullptr) {
            // Read after the panel has its new frame size, because the shadow is derived from it
            // by the same -8, +8 and -1 as at build.
            const float mainHeight = parts.m_Main->GetHeight();
            parts.m_Shadow->SetFrameSize(width - 8.0f, mainHeight + 8.0f);
            parts.m_Shadow->SetPositionXY(0.0f, mainHeight / 2.0f - 1.0f);
        }
    }
}

// Takes the body's height, not the window's: the header is added to it. The root is not moved, so
// the top edge stays and the window grows or shrinks at the bottom.
void HudTemplates::SetDragLayoutHeight(DragLayoutParts& parts, float bodyHeight) {
    GUIFrameView* body = parts.m_Body;
    if (body == nullptr)
        return;
    const float b = bodyHeight;
    const float hh = parts.m_Root != nullptr ? parts.m_Root->GetHeight() : 0.0f;
    const float bodyWidth = body->GetWidth();
    body->SetSize(bodyWidth, b);
    body->SetFrameSize(bodyWidth, b);
    body->SetPositionXY(0.0f, b / 2.0f);
    if (parts.m_Strip != nullptr) {
        parts.m_Strip->SetFrameSize(bodyWidth, b + 20.0f);
        parts.m_Strip->SetPositionXY(0.0f, (b + 20.0f) / 2.0f);
    }
    if (parts.m_Main != nullptr) {
        parts.m_Main->SetFrameSize(parts.m_Main->GetWidth(), hh + b);
        // Keeps the panel's top on the root's top. With a header of 39 and a new body of 300 the
        // panel is 339 high and its centre lies 169.5 below.
        parts.m_Main->SetPositionXY(0.0f, -b / 2.0f - hh / 2.0f);
        if (parts.m_Shadow != nullptr) {
            const float mainHeight = parts.m_Main->GetHeight();
            parts.m_Shadow->SetFrameSize(parts.m_Main->GetWidth() - 8.0f, mainHeight + 8.0f);
            parts.m_Shadow->SetPositionXY(0.0f, mainHeight / 2.0f - 1.0f);
        }
    }
}

// Both halves read the other dimension back from the widgets, so the height step works with the
// width just set.
void HudTemplates::SetDragLayoutSize(DragLayoutParts& parts, float width, float bodyHeight) {
    SetDragLayoutWidth(parts, width);
    SetDragLayoutHeight(parts, bodyHeight);
}

// The close area is tested on its own because it sticks out past the window. The shadow is left
// out, so a point over the shadow alone does not count as the window.
bool drag_layout_covers(const DragLayoutParts& parts, const MthVector2& point) {
    return hud_widget_covers(parts.m_Root, point) || hud_widget_covers(parts.m_Main, point) ||
           hud_widget_covers(parts.m_CloseHit, point);
}

void HudTemplates::ClampDragLayoutX(DragLayoutParts& parts) {
    if (parts.m_Root != nullptr && parts.m_Body != nullptr)
        HudLayoutManager::ClampViewHorizontally(parts.m_Root);
}

void HudTemplates::ClampDragLayoutY(DragLayoutParts& parts) {
    // The root is just the header, so the clamp is told how far the window reaches below it: a
    // body of 241 gives 275.
    if (parts.m_Root != nullptr && parts.m_Body != nullptr)
        HudLayoutManager::ClampViewVertically(parts.m_Root, parts.m_Body->GetHeight() + DRAG_EXTENT_BELOW_BODY);
}

void HudTemplates::ClampDragLayoutToScreen(DragLayoutParts& parts) {
    if (parts.m_Root != nullptr && parts.m_Body != nullptr)
        HudLayoutManager::ClampViewToScreen(parts.m_Root, parts.m_Body->GetHeight() + DRAG_EXTENT_BELOW_BODY);
}

// Needs the root alone and, unlike ClampDragLayoutY, passes no extent: what it keeps in place is
// the header, which is the part used to drag the window.
void HudTemplates::ClampDragLayoutYOnResize(DragLayoutParts& parts) {
    if (parts.m_Root != nullptr)
        HudLayoutManager::ClampViewBelowTopBar(parts.m_Root);
}

// Compares the engine's present size with the one HudManager still holds, so it has to run before
// HudManager takes over the new size. A screen that grew triggers neither clamp unless `restoring`
// is set.
void HudTemplates::KeepDragLayoutOnScreen(DragLayoutParts& parts, bool restoring) {
    HelixEngine* e = engine();
    if (e == nullptr || g_HudManager == nullptr)
        return;
    // The screen's new size in the units HudManager kept the old one in (the window's own size
    // is in points and, in the harness's engine, 0 x 0: every resize had looked like a shrink).
    const int width = e->GetConfig().m_ScreenWidth, height = e->GetConfig().m_ScreenHeight;
    // A remembered place scaled to a screen of another shape can lie off it (wide, then small,
    // then portrait: half the window stood off the left edge).
    if (restoring || width < g_HudManager->GetScreenWidth())
        ClampDragLayoutX(parts);
    if (restoring || height < g_HudManager->GetScreenHeight())
        ClampDragLayoutYOnResize(parts);
    // Runs whether or not a clamp did, and after them, as they may have moved the window.
    if (parts.m_Root != nullptr && parts.m_Body != nullptr)
        HudLayoutManager::KeepViewClearOfCorner(parts.m_Root, parts.m_Body->GetHeight() + DRAG_EXTENT_BELOW_BODY);
}

// Unlike the clamps, which are static, this goes through the layout manager instance and does
// nothing while there is none.
void HudTemplates::PlaceDragLayoutInFreeSpot(DragLayoutParts& parts) {
    if (parts.m_Root != nullptr && g_HudLayoutManager != nullptr)
        g_HudLayoutManager->KeepNewWindowClearOfCornerBar(parts.m_Root);
}

// ---- Resize grips ---------------------------------------------------------------------------------

void HudTemplates::BuildResizeGrip(ResizeGripParts& grips, int32_t layer, GUIObject* parent, bool strip, int32_t unused,
                                   bool bottom, bool corner, float width, float height) {
    (void)unused;
    // Forgets earlier grips, so those not asked for now are null and are skipped by the layout and
    // by EndResizeDrag.
    grips = ResizeGripParts{};
    if (bottom)
        grips.m_Bottom = spawn_grip(layer, parent, 1, 2, width, 12.0f);
    if (corner) {
        const float t = grip_strip_height(strip, height);
        grips.m_Corner = spawn_grip(layer, parent, 2, 2, 24.0f, 12.0f);
        grips.m_Right = spawn_grip(layer, parent, 2, 2, 12.0f, 24.0f);
        // Made after m_Right because it is that grip's child and travels with it during a drag.
        grips.m_RightStrip = spawn_grip(layer, grips.m_Right, 1, 0, 12.0f, t);
    }
    // Places the new grips with the same routine that EndResizeDrag uses, so a built window and a
    // resized one agree.
    lay_out_grips(grips, strip, width, height);
}

// Must be called when the drag starts: the sizes computed later are relative to this pointer (in
// pixels) and this size (in layout units).
void HudTemplates::BeginResizeDrag(float width, float height) {
    const MthVector2 p = engine_pointer();
    m_Record.m_ResizeStartPointer[0] = p.x;
    m_Record.m_ResizeStartPointer[1] = p.y;
    m_Record.m_ResizeStartSize[0] = width;
    m_Record.m_ResizeStartSize[1] = height;
}

// Works from the start of the drag and not from the previous result, so rounding does not add up,
// and after hitting a limit the edge meets the pointer again when it comes back.
MthVector2 HudTemplates::GetResizeDragSize(const MthVector2& minimum, const MthVector2& maximum) const {
    const MthVector2 p = engine_pointer();
    float s = ui_scale();
    if (s == 0.0f)
        s = 1.0f;
    const float w = m_Record.m_ResizeStartSize[0] + (p.x - m_Record.m_ResizeStartPointer[0]) / s;
    // Subtracted because y grows upward: pulling the bottom edge down lowers y and must raise the
    // height. From 300 x 200 at scale 2, a move of +40 and -60 pixels gives 320 x 230.
    const float h = m_Record.m_ResizeStartSize[1] - (p.y - m_Record.m_ResizeStartPointer[1]) / s;
    return MthVector2{clamp_axis(w, minimum.x, maximum.x), clamp_axis(h, minimum.y, maximum.y)};
}

MthVector2 HudTemplates::GetResizeDragWidth(const MthVector2& minimum, const MthVector2& maximum) const {
    // The height is the one stored at the start, not clamped, so a drag of the side edge cannot
    // alter it.
    return MthVector2{GetResizeDragSize(minimum, maximum).x, m_Record.m_ResizeStartSize[1]};
}

MthVector2 HudTemplates::GetResizeDragHeight(const MthVector2& minimum, const MthVector2& maximum) const {
    return MthVector2{m_Record.m_ResizeStartSize[0], GetResizeDragSize(minimum, maximum).y};
}

void HudTemplates::EndResizeDrag(ResizeGripParts& grips, bool strip, int32_t unused, float width, float height) {
    (void)unused;
    // Dragging has carried the grips away from their places, so they are laid out for the final
    // size first and their leftover drag offsets are cleared after that.
    lay_out_grips(grips, strip, width, height);
    for (GUIView* grip : {grips.m_Corner, grips.m_Right, grips.m_RightStrip, grips.m_Bottom})
        if (grip != nullptr)
            grip->SetDragOffset(0.0f, 0.0f);
}

// ---- Wheel helpers --------------------------------------------------------------------------------

bool HudTemplates::ScrollListByWheel(GUIObject* view, float unused, float amount, float strength) {
    (void)unused;
    MthVector2 p, min, max;
    // The sign is turned so that a positive amount scrolls the way HUD_LIST_KEY_UP does.
    // `strength` multiplies the number of notches, so amount 1 with strength 2 moves two notches.
    return wheel_list(list_under_pointer(view, &p, &min, &max), MthVector2{0.0f, -amount * strength});
}

bool HudTemplates::ScrollListHorizontallyByWheel(GUIObject* view, float unused, float amount, float strength) {
    (void)unused;
    MthVector2 p, min, max;
    // No sign change here: a positive amount moves toward positive x.
    return wheel_list(list_under_pointer(view, &p, &min, &max), MthVector2{amount * strength, 0.0f});
}

// Expects the content view itself, not the multi view the wheel functions take, and works wherever
// the pointer is.
bool HudTemplates::ScrollListByKey(GUIObject* view, int keyCode) {
    GUIContentView* content = GUIContentView::FromObject(view);
    // The parent is the window onto the content, and its bounds give the length of a page.
    GUIObject* frame = content != nullptr ? content->GetParent() : nullptr;
    if (content == nullptr || frame == nullptr)
        return false;
    float row = 0.0f, view_ = 0.0f;
    list_row_and_view(content, frame, true, &row, &view_);
    // Home and End go as far as the limits let them.
    const float whole = 1.0e6f;
    float way = 0.0f, distance = 0.0f;
    switch (keyCode) {
    case HUD_LIST_KEY_UP: way = -1.0f, distance = row; break;
    case HUD_LIST_KEY_DOWN: way = 1.0f, distance = row; break;
    // A page is the view less one row, so a row stays in sight as a guide: a view of 200 with rows
    // of 24 moves 176. In a view under two rows it moves a full row.
    case HUD_LIST_KEY_PAGE_UP: way = -1.0f, distance = std::max(view_ - row, row); break;
    case HUD_LIST_KEY_PAGE_DOWN: way = 1.0f, distance = std::max(view_ - row, row); break;
    case HUD_LIST_KEY_HOME: way = -1.0f, distance = whole; break;
    case HUD_LIST_KEY_END: way = 1.0f, distance = whole; break;
    // Tells the caller that the key was not used here.
    default: return false;
    }
    const float per = GUIContentView::FLING_FACTOR * content->GetPowerCoef();
    // Without a usable factor the key does nothing; there is no plain jump as in wheel_list. A
    // view of zero size also ends here, as its row is 0.
    if (!(per > 0.0f) || !(distance > 0.0f))
        return false;
    content->JumpBy(MthVector2{0.0f, way}, distance / per);
    return true;
}

// Makes one small jump per call while the pointer is near the top or bottom edge, so continued
// scrolling needs repeated calls.
bool HudTemplates::AutoScrollListAtEdges(GUIObject* view) {
    MthVector2 p, min, max;
    GUIMultiView* list = list_under_pointer(view, &p, &min, &max);
    if (list == nullptr)
        return false;
    // The margin is 32 pixels and does not grow with the UI scale. For clip bounds from 100 to
    // 500, a pointer above 468 scrolls up and one below 132 scrolls down. In a view less than 64
    // high the zones overlap, and the top one, tested first, wins.
    if (p.y > max.y - 32.0f)
        return jump_list(list, MthVector2{0.0f, -0.25f}, 1.0f);
    if (p.y < min.y + 32.0f)
        return jump_list(list, MthVector2{0.0f, 0.25f}, 1.0f);
    return false;
}
