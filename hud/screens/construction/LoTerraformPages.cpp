// The terraform window's three pages: land (raise, lower, corners, smoothing, styles), water
// (raise, lower) and clear scenery. Each builds its widgets in the window's body, starts its
// tool, refreshes its buttons and prices every frame and turns touches into the window's steps.
#include <cstdio>

#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/PadActions.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/LoTerraform.h"
#include "hud/screens/construction/ToolWindowLook.h"

namespace {

// The view index given to each pick in this file, so hover, drag start and tap matching look into
// the same view.
constexpr int VIEW = 0;
// Height of every text button. The land page's bottom offsets 12, 32 and 52 are one row apart, so
// its buttons stack without a gap or an overlap.
constexpr float ROW = 20.0f;
// The selector names are also the key to its answers: StyleReply tells a surface choice from an
// edge choice by the name the selector was opened with.
constexpr const char* SURFACE_SELECTOR = "TerraformLandBaseSelector";
constexpr const char* EDGE_SELECTOR = "TerraformLandSideSelector";
// All four corner buttons carry this one name, so PageEvent has to tell them apart by pointer.
constexpr const char* CORNER_NAME = "TerraLandCorner";
constexpr size_t LABEL_BYTES = 128;
// Pointer cursors over the park.
constexpr int CURSOR_DRAGGING = 5;
constexpr int CURSOR_LAND = 16;
constexpr int CURSOR_WATER = 17;
constexpr int CURSOR_CLEAR = 10;

HelixEngine* engine() { return HelixEngine::GetInstance(); }

// Writes the price, or empties the text when `on` is false, so an old amount cannot stay beside a
// label that no longer has a price.
void set_cost(GUIText* text, int32_t cost, bool on) {
    if (text == nullptr)
        return;
    char buffer[HUD_MONEY_TEXT_BYTES];
    buffer[0] = '\0';
    if (on)
        format_money_whole(buffer, sizeof buffer, cost);
    text->SetText(buffer);
}

}  // namespace

// ---- Building ------------------------------------------------------------------------------------------

void LoTerraform::BuildPage() {
    // A tab value outside the three builds nothing and leaves the window's body empty.
    if (m_Tab == TERRAFORM_TAB_LAND)
        BuildLandPage();
    else if (m_Tab == TERRAFORM_TAB_WATER)
        BuildWaterPage();
    else if (m_Tab == TERRAFORM_TAB_CLEAR)
        BuildClearPage();
}

// Makes one bottom row button with an empty label, which the refresh fills in later. Returns null
// without templates or a body, and `*cost` then keeps its old value. Pass null for `cost` when the
// button never shows a price.
GUIButtonFrame* LoTerraform::MakeTextButton(int look, const char* name, float width, float y, GUIText** cost) {
    GUIObject* body = m_Frame.m_Body;
    if (g_HudTemplates == nullptr || body == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    // The template object is shared and keeps its settings from one widget to the next, so look
    // and size are set again before each button is made.
    tool_button_style(t, look, true);
    t.SetTextButtonSize(width, ROW);
    GUIButtonFrame* button = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_InfoLayer), body, GUI_ANCHOR_CENTER,
                                              GUI_ANCHOR_BOTTOM, "", name, 0.0f, y);
    if (cost != nullptr) {
        *cost = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, m_InfoLayer));
        if (*cost != nullptr && button != nullptr) {
            GUIText* c = *cost;
            // The price hangs on the button, so it moves and hides with it. It is right justified,
            // so a longer amount grows leftwards towards the label.
            c->SetParent(button);
            c->SetHorzAnchor(GUI_ANCHOR_RIGHT);
            c->SetVertAnchor(GUI_ANCHOR_CENTER);
            c->SetPositionXY(-4.0f, 0.0f);
            c->SetCharSize(TOOL_COST_CHAR_SIZE, TOOL_COST_CHAR_SIZE);
            c->SetColorV(SCREEN_INK_BLACK);
            c->SetFont(g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT) : nullptr);
            c->SetHorzJustify(GUIText::JUSTIFY_RIGHT);
            c->SetVertJustify(GUIText::JUSTIFY_CENTER);
            c->SetText("");
        }
    }
    return button;
}

// The part the three pages share, run first by each of them: arrows, tool start, title, size
// buttons, hint and window size. The page then adds its own buttons and calls RefreshPage, which
// decides what is visible.
void LoTerraform::BuildCommon(const char* titleKey, float width, float height, const char* larger, const char* smaller,
                              float largerY, float smallerY) {
    // Clearing scenery has no height to change, so that tab gets no arrows.
    if (m_Tab != TERRAFORM_TAB_CLEAR)
        MakeArrows();
    // Stands before the template check, so the tool starts even when no widgets can be made.
    StartTab();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetButtonLabelScale(1.0f, 1.0f);
    t.SetPanelFrame(9);
    if (m_Frame.m_Title != nullptr) {
        // FitText needs a writable buffer, so the title is copied and the string from hud_text is
        // left alone.
        char title[LABEL_BYTES];
        std::snprintf(title, sizeof title, "%s", hud_text(titleKey));
        t.FitText(title, sizeof title, m_Frame.m_Title, width);
        m_Frame.m_Title->SetText(title);
    }
    GUIObject* body = m_Frame.m_Body;
    if (body != nullptr) {
        const char* names[2] = {larger, smaller};
        const float ys[2] = {largerY, smallerY};
        const int images[2] = {116, 115};
        // Addresses of the members, so one loop fills both: index 0 is Larger, index 1 Smaller, in
        // step with the name, offset and image arrays.
        GUIButtonIcon** out[2] = {&m_Larger, &m_Smaller};
        for (int i = 0; i < 2; ++i) {
            t.Reset();
            t.SetButtonFrames(images[i], images[i], images[i], images[i], 1, 2, 2, 124);
            // A disabled Larger or Smaller vanishes.
            t.SetButtonTintDisabled(1.0f, 0.85f, 0.25f, 0.0f);
            // The icon needs zero alpha as well as the button tint above, or it would stay visible
            // when the rest of the button has vanished.
            t.SetButtonIconTintDisabled(0.75f, 0.7f, 0.65f, 0.0f);
            *out[i] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_InfoLayer), body, GUI_ANCHOR_RIGHT,
                                   GUI_ANCHOR_CENTER, names[i], -14.0f, ys[i]);
        }
    }
    char hint[LABEL_BYTES];
    std::snprintf(hint, sizeof hint, "(%s)", hud_text("HUD_SCENERY_SELECT_POSITION"));
    // Gives 116 for the land page's 120 and 84 for the 88 of the other two, the same widths the
    // pages pass for their own buttons.
    const float buttonWidth = width - 4.0f;
    // The hint sits on the bottom row, where Lower or Clear also sits. The refresh methods never
    // show it together with an action button; keep that so, or they overlap.
    m_Hint = MakeTextButton(TOOL_BUTTON_BUILD, "", buttonWidth, 12.0f, nullptr);
    tool_button_label(m_Hint, hint, false, buttonWidth);
    // It only informs, so it is disabled and takes no presses.
    screen_enable(m_Hint, false);
    t.SetDragLayoutWidth(m_Frame, width);
    t.SetDragLayoutHeight(m_Frame, height);
}

// The order matters: BuildCommon starts the tool, painting is switched off, and only then is the
// record read for the style pictures. RefreshPage comes last because it sets visibility and prices
// on widgets that must exist by then.
void LoTerraform::BuildLandPage() {
    BuildCommon("HUD_TERRAFORM_ADJUST_LAND", 120.0f, 126.0f, "TerraLandLarger", "TerraLandSmaller", 22.0f, 42.0f);
    if (g_GameSession != nullptr) {
        // The session starts the page with both paintings off; StyleReply turns them on when a
        // style is chosen or its button is toggled.
        g_GameSession->SetTerraformSurfaceEnabled(0);
        g_GameSession->SetTerraformEdgeEnabled(0);
    }
    // Null without a session; the style buttons are then still made, but without a picture.
    const TerraformRecord* record = g_GameSession != nullptr ? &g_GameSession->UpdateTerraformSelection() : nullptr;
    GUIObject* body = m_Frame.m_Body;
    if (g_HudTemplates == nullptr || body == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    const float frameY[2] = {44.0f, 20.0f};
    const char* styleNames[2] = {"TerraBaseStyle", "TerraSideStyle"};
    // Index 0 is the surface and 1 the edge, here and in m_StyleFrames, m_StyleButtons and the
    // selector's lists.
    for (int k = 0; k < 2; ++k) {
        GUIView* frame = tool_choice_backing(m_InfoLayer, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 18.0f, frameY[k]);
        // With no frame the style button stays null too, which PageEvent tolerates because it
        // never compares a null sender.
        if (frame == nullptr)
            continue;
        m_StyleFrames[k] = frame;
        const void* entry = nullptr;
        if (record != nullptr) {
            // A style outside the list falls back to the first one: with 14 surfaces, both -1 and
            // 14 become 0. Unclamped, StylePicture would answer null and the button would be
            // blank.
            const int surface = record->m_SurfaceStyle >= 0 && record->m_SurfaceStyle <= TERRAFORM_SURFACE_STYLE_MAX
                                    ? record->m_SurfaceStyle
                                    : 0;
            const int edge =
                record->m_EdgeStyle >= 0 && record->m_EdgeStyle <= TERRAFORM_EDGE_STYLE_MAX ? record->m_EdgeStyle : 0;
            entry = k == 0 ? StylePicture(*record, true, surface) : StylePicture(*record, false, edge);
        }
        t.Reset();
        t.SetButtonSize(20.0f, 20.0f);
        t.SetButtonTintNormal(1.0f, 1.0f, 1.0f, 0.0f);
        t.SetButtonTintDisabled(0.5f, 0.5f, 0.5f, 1.0f);
        t.SetButtonTintPressed(1.0f, 1.0f, 1.0f, 1.0f);
        m_StyleButtons[k] =
            t.MakeBasaltDrawButton(lo_box_spawn(GUITYPE_BUTTON_BASALT_DRAW, m_InfoLayer), frame, GUI_ANCHOR_CENTER,
                                   GUI_ANCHOR_CENTER, entry, styleNames[k], 0.0f, 2.0f);
        // Whether a style is being painted is shown by the light on its frame, set in RefreshLand,
        // and not by the button's own toggle.
        if (m_StyleButtons[k] != nullptr)
            m_StyleButtons[k]->SetToggle(false);
    }
    // The corner diamond around the centre tile: top (2), right (3), bottom (0), left (1).
    t.Reset();
    t.SetButtonFrames(234, 234, 234, 234, 1, 2, 2, 2);
    // The icon has zero alpha in all four states set here, so only the tile image itself is seen.
    t.SetButtonIconTintNormal(1.0f, 1.0f, 1.0f, 0.0f);
    t.SetButtonIconTintPressed(1.0f, 1.0f, 1.0f, 0.0f);
    t.SetButtonIconTintDisabled(1.0f, 1.0f, 1.0f, 0.0f);
    t.SetButtonIconTintToggled(1.0f, 1.0f, 1.0f, 0.0f);
    m_Centre = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_InfoLayer), body, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER,
                            "", 64.0f, 32.0f);
    struct CornerLook {
        int m_Corner;
        int m_Image;
        float m_X, m_Y;
    };
    // Corner, image and position. Each corner lies 20 units from the centre tile at (64, 32):
    // corner 2 at (64, 52), corner 3 at (84, 32).
    constexpr CornerLook CORNER_LOOKS[4] = {
        {2, 107, 64.0f, 52.0f}, {3, 108, 84.0f, 32.0f}, {0, 109, 64.0f, 12.0f}, {1, 110, 44.0f, 32.0f}};
    for (const CornerLook& c : CORNER_LOOKS) {
        t.Reset();
        t.SetButtonFrames(c.m_Image, c.m_Image, c.m_Image, c.m_Image, 3, 4, 125, 125);
        // The chosen corner's button is disabled and shows gold.
        t.SetButtonTintDisabled(1.0f, 0.85f, 0.25f, 1.0f);
        t.SetButtonIconTintDisabled(0.75f, 0.7f, 0.65f, 1.0f);
        // Stored by corner number, not by table order; RefreshLand and PageEvent read the index
        // back as the corner.
        m_CornerButtons[c.m_Corner] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_InfoLayer), body,
                                                   GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, CORNER_NAME, c.m_X, c.m_Y);
    }
    m_Raise = MakeTextButton(TOOL_BUTTON_BUILD, "TerraLandRaise", 116.0f, 52.0f, &m_RaiseText);
    m_Lower = MakeTextButton(TOOL_BUTTON_BUILD, "TerraLandLower", 116.0f, 12.0f, &m_LowerText);
    // Sits between Raise at 52 and Lower at 12, and leaves that row empty while no style is
    // painted.
    m_Change = MakeTextButton(TOOL_BUTTON_CHANGE, "TerraLandChange", 116.0f, 32.0f, &m_ChangeText);
    RefreshPage();
}

// Uses the same Raise and Lower members as the land page, so PageEvent serves both tabs with one
// branch.
void LoTerraform::BuildWaterPage() {
    BuildCommon("HUD_TERRAFORM_ADJUST_WATER", 88.0f, 88.0f, "TerraWaterLarger", "TerraWaterSmaller", 11.0f, 31.0f);
    m_Raise = MakeTextButton(TOOL_BUTTON_BUILD, "TerraWaterRaise", 84.0f, 32.0f, &m_RaiseText);
    m_Lower = MakeTextButton(TOOL_BUTTON_BUILD, "TerraWaterLower", 84.0f, 12.0f, &m_LowerText);
    RefreshPage();
}

void LoTerraform::BuildClearPage() {
    BuildCommon("HUD_TERRAFORM_ADJUST_CLEAR", 88.0f, 68.0f, "TerraClearLarger", "TerraClearSmaller", 1.0f, 21.0f);
    m_Clear = MakeTextButton(TOOL_BUTTON_REMOVE, "TerraClearClear", 84.0f, 12.0f, &m_ClearText);
    RefreshPage();
}

// ---- Every frame -----------------------------------------------------------------------------------------

void LoTerraform::UpdatePage() {
    // Done before the early return, so buttons and prices stay current even without an engine or
    // HUD manager. It also runs UpdateSizeRules before the pad shortcuts below test the enabled
    // flags.
    RefreshPage();
    HelixEngine* e = engine();
    if (e == nullptr || g_HudManager == nullptr)
        return;
    const MthVector2 pointer = e->GetPointerPosition();
    // Over a layout the cursor is left alone; the tool cursors are for the park only.
    if (screen_pointer_mode() && !screen_over_layout(pointer)) {
        // This tab has no height drag, so a held touch keeps the same cursor.
        if (m_Tab == TERRAFORM_TAB_CLEAR)
            g_HudManager->SetCursor(CURSOR_CLEAR);
        else
            g_HudManager->SetCursor(m_TouchDown ? CURSOR_DRAGGING
                                                : (m_Tab == TERRAFORM_TAB_LAND ? CURSOR_LAND : CURSOR_WATER));
    }
    // A pad shortcut is passed on as a release of the matching button, so it follows the same
    // rules as a tap, including the corner rule of pointer mode. If both fire in one frame, Larger
    // wins.
    if (e->HasGamepadBindings() && !screen_over_layout(pointer)) {
        if (screen_pad_fires(e, PAD_LARGER) && m_LargerEnabled)
            PageEvent(m_Larger, GUI_EVENT_RELEASE);
        else if (screen_pad_fires(e, PAD_SMALLER) && m_SmallerEnabled)
            PageEvent(m_Smaller, GUI_EVENT_RELEASE);
    }
}

// Runs every frame and again after most events, so whatever the three refresh methods do must bear
// repeating.
void LoTerraform::RefreshPage() {
    if (m_Tab == TERRAFORM_TAB_LAND)
        RefreshLand();
    else if (m_Tab == TERRAFORM_TAB_WATER)
        RefreshWater();
    else if (m_Tab == TERRAFORM_TAB_CLEAR)
        RefreshClear();
}

// Sets label and price together. A price shows only when money is in use, the action is possible
// and smoothing is off: the label then ends in a colon and the amount stands at the right.
// Otherwise the label is plain and the amount is emptied.
void LoTerraform::RefreshAction(GUIButtonFrame* button, GUIText* costText, const char* key, bool possible, int32_t cost,
                                float width) {
    if (button == nullptr)
        return;
    char label[LABEL_BYTES];
    const bool priced = !screen_no_money() && possible && !m_Smoothing;
    if (priced)
        std::snprintf(label, sizeof label, "%s:", hud_text(key));
    else
        std::snprintf(label, sizeof label, "%s", hud_text(key));
    tool_button_label(button, label, priced, width);
    set_cost(costText, cost, priced);
}

void LoTerraform::RefreshLand() {
    UpdateSizeRules();
    // Only in corner mode is the chosen corner's button disabled, which shows it as chosen; in
    // whole tile mode all four can be pressed.
    for (int c = 0; c < CORNERS; ++c)
        screen_enable(m_CornerButtons[c], !(m_CornerMode && c == m_Corner));
    // The size grid and the corner diamond take turns. Size 1 without smoothing shows the diamond;
    // size 3, or size 1 with smoothing, shows the grid.
    const bool indicator = m_Size > 1 || m_Smoothing;
    if (indicator)
        BuildSizeIndicator();
    else
        ReleaseSizeIndicator();
    for (GUIButtonIcon* c : m_CornerButtons)
        screen_show(c, !indicator);
    screen_show(m_Centre, !indicator);
    screen_show(m_Hint, !m_SelectionValid);
    screen_show(m_Raise, m_SelectionValid);
    screen_show(m_Lower, m_SelectionValid);
    const bool painting = m_SurfacePainting || m_EdgePainting;
    // This visibility is more than looks: PageTouchEnded applies the style only while Change is
    // drawn, so a new condition here also changes when tiles are painted.
    screen_show(m_Change, m_SelectionValid && m_StylePossible && painting);
    // Without a selection the buttons are hidden and keep their last text, which is renewed before
    // they are seen again.
    if (m_SelectionValid) {
        // Raise and Lower include the style's price: a raise of 40 with a style cost of 12 shows
        // 52.
        RefreshAction(m_Raise, m_RaiseText, "HUD_TERRAFORM_RAISE", m_RaisePossible, m_RaiseCost + m_StyleCost, 116.0f);
        RefreshAction(m_Lower, m_LowerText, "HUD_TERRAFORM_LOWER", m_LowerPossible, m_LowerCost + m_StyleCost, 116.0f);
        RefreshAction(m_Change, m_ChangeText, "HUD_TERRAFORM_CHANGE", m_StylePossible, m_StyleCost, 116.0f);
    }
    screen_enable(m_Larger, m_LargerEnabled);
    screen_enable(m_Smaller, m_SmallerEnabled);
    const bool on[2] = {m_SurfacePainting, m_EdgePainting};
    for (int k = 0; k < 2; ++k)
        tool_choice_light(m_StyleFrames[k], on[k]);
}

void LoTerraform::RefreshWater() {
    UpdateSizeRules();
    screen_show(m_Hint, !m_SelectionValid);
    screen_show(m_Raise, m_SelectionValid);
    screen_show(m_Lower, m_SelectionValid);
    if (m_SelectionValid) {
        RefreshAction(m_Raise, m_RaiseText, "HUD_TERRAFORM_RAISE", m_RaisePossible, m_RaiseCost, 84.0f);
        RefreshAction(m_Lower, m_LowerText, "HUD_TERRAFORM_LOWER", m_LowerPossible, m_LowerCost, 84.0f);
    }
    screen_enable(m_Larger, m_LargerEnabled);
    screen_enable(m_Smaller, m_SmallerEnabled);
    // There is no corner diamond on this page, so the grid is built at every size, 1 included.
    BuildSizeIndicator();
}

void LoTerraform::RefreshClear() {
    UpdateSizeRules();
    screen_enable(m_Larger, m_LargerEnabled);
    screen_enable(m_Smaller, m_SmallerEnabled);
    if (m_SelectionValid) {
        // A valid selection with nothing to clear shows the hint as well. A drawn Clear button
        // therefore means valid and possible, and the touch handlers use it as their test for
        // clearing.
        screen_show(m_Hint, !m_ClearPossible);
        screen_show(m_Clear, m_ClearPossible);
        if (m_Clear != nullptr) {
            char label[LABEL_BYTES];
            // Possibility is not tested again, as the button is hidden when clearing is
            // impossible.
            const bool priced = !screen_no_money();
            if (priced)
                std::snprintf(label, sizeof label, "%s:", hud_text("HUD_TERRAFORM_CLEAR"));
            else
                std::snprintf(label, sizeof label, "%s", hud_text("HUD_TERRAFORM_CLEAR"));
            tool_button_label(m_Clear, label, priced, 84.0f);
            set_cost(m_ClearText, m_ClearCost, priced);
        }
    } else {
        screen_show(m_Hint, true);
        screen_show(m_Clear, false);
    }
    BuildSizeIndicator();
}

// ---- Events ----------------------------------------------------------------------------------------------

const void* LoTerraform::StylePicture(const TerraformRecord& record, bool surface, int index) {
    // One picture for each of the record's styles, and each index the selector answers.
    static_assert(sizeof(LandSurfaceList::m_Styles) / sizeof(LandSurfaceList::m_Styles[0]) == SURFACE_PICTURES &&
                  sizeof(LandSurfaceList::m_Edges) / sizeof(LandSurfaceList::m_Edges[0]) == EDGE_PICTURES &&
                  TERRAFORM_SURFACE_STYLE_MAX + 1 == SURFACE_PICTURES && TERRAFORM_EDGE_STYLE_MAX + 1 == EDGE_PICTURES);
    // The identity byte keeps these pictures apart from other users' in the preview cache.
    constexpr uint8_t IDENTITY_LAND_STYLE = 0x55;
    // The picture is made in the window's own array and its address returned, so it lasts as long
    // as the window. Each call redraws the same slot, which the style button and the selector
    // share. An index outside the list gives null.
    if (surface) {
        if (index < 0 || index >= SURFACE_PICTURES)
            return nullptr;
        GameSession::SpritePreviewFromGroup(record.m_Surfaces.m_Styles[index], IDENTITY_LAND_STYLE, 0,
                                            &m_SurfacePictures[index]);
        return &m_SurfacePictures[index];
    }
    if (index < 0 || index >= EDGE_PICTURES)
        return nullptr;
    GameSession::SpritePreviewFromGroup(record.m_Surfaces.m_Edges[index], IDENTITY_LAND_STYLE, 1,
                                        &m_EdgePictures[index]);
    return &m_EdgePictures[index];
}

// Opens the style list at the record's current style. `dragSelect` is for a press that stays down,
// slides to a style and lets go; without it the list waits for a separate tap.
void LoTerraform::OpenStyleSelector(bool surface, bool dragSelect) {
    if (g_HudLayoutManager == nullptr || g_GameSession == nullptr)
        return;
    // Closes an earlier selector first, so the surface and edge lists are never open together.
    g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR);
    const TerraformRecord& r = g_GameSession->GetTerraformRecord();
    // A member and not a local, so the address handed to the selector stays good after this method
    // returns.
    m_StyleSource = ButtonSelectorSource{};
    // The count is that of the surfaces, 14, for either list. Only the first 4 slots of the edge
    // list are filled, and StyleReply checks the range of what comes back.
    m_StyleSource.m_Count = TERRAFORM_SURFACE_STYLE_MAX + 1;
    for (int i = 0; i <= TERRAFORM_SURFACE_STYLE_MAX; ++i)
        m_StyleSource.m_Entries[0][i] = StylePicture(r, true, i);
    for (int i = 0; i <= TERRAFORM_EDGE_STYLE_MAX; ++i)
        m_StyleSource.m_Entries[1][i] = StylePicture(r, false, i);
    HudLayout* selector = g_HudLayoutManager->OpenButtonSelectorWithObject(
        LAYOUT_BASALT_BUTTON_SELECTOR, surface ? SURFACE_SELECTOR : EDGE_SELECTOR, &m_StyleSource, surface ? 0 : 1,
        surface ? r.m_SurfaceStyle : r.m_EdgeStyle, true);
    if (selector == nullptr)
        return;
    tool_choice_selector(selector, m_StyleButtons[surface ? 0 : 1], dragSelect);
    // Set only once the selector is really open, so a failed opening does not block the painting
    // toggle in StyleReply.
    if (dragSelect)
        m_DragSelect = true;
}

// Handles a release from a widget that is not the page's own, trying it against both selectors. An
// answer of 0 or more picks a style, -2 toggles painting, and -1 means the widget belongs to
// neither.
void LoTerraform::StyleReply(GUIObject* sender) {
    if (m_Tab != TERRAFORM_TAB_LAND || g_GameSession == nullptr)
        return;
    for (int k = 0; k < 2; ++k) {
        const bool surface = k == 0;
        const int n = HudLayoutManager::GetButtonSelectorIndex(sender, surface ? SURFACE_SELECTOR : EDGE_SELECTOR);
        if (n == -1)
            continue;
        // The selector answers any index its names carry: only the record's styles count.
        const int last = surface ? TERRAFORM_SURFACE_STYLE_MAX : TERRAFORM_EDGE_STYLE_MAX;
        // A reference to the window's flag, so the branches below change the member itself, in
        // step with the session.
        bool& painting = surface ? m_SurfacePainting : m_EdgePainting;
        if (n >= 0 && n <= last) {
            const TerraformRecord& r =
                surface ? g_GameSession->SetTerraformSurfaceStyle(n) : g_GameSession->SetTerraformEdgeStyle(n);
            if (m_StyleButtons[k] != nullptr)
                m_StyleButtons[k]->SetObject(StylePicture(r, surface, n), false);
            // Choosing a style turns painting on but never off, so picking the current style again
            // keeps it on.
            if (!painting) {
                painting = true;
                if (surface)
                    g_GameSession->SetTerraformSurfaceEnabled(1);
                else
                    g_GameSession->SetTerraformEdgeEnabled(1);
            }
        } else if (n == -2 && !m_DragSelect) {
            // Ignored during a drag selection, where the press that opened the list would
            // otherwise also switch painting.
            painting = !painting;
            if (surface)
                g_GameSession->SetTerraformSurfaceEnabled(painting ? 1 : 0);
            else
                g_GameSession->SetTerraformEdgeEnabled(painting ? 1 : 0);
        } else {
            // Surface 14 or edge 4, one past the last style, ends here with nothing changed.
            return;
        }
        // The session's style or painting has just changed, so costs and possibilities are read
        // again before the buttons show them.
        ReadToolState();
        RefreshPage();
        return;
    }
}

void LoTerraform::PageEvent(GUIObject* sender, int eventType) {
    // Widgets that were not made are null members, so a null sender would match the first of them
    // and run its action.
    if (sender == nullptr)
        return;
    const bool pointer = screen_pointer_mode();
    const bool larger = sender == m_Larger;
    const bool smaller = sender == m_Smaller;
    int corner = -1;
    for (int c = 0; c < CORNERS; ++c)
        if (sender == m_CornerButtons[c])
            corner = c;
    const int style = sender == m_StyleButtons[0] ? 0 : sender == m_StyleButtons[1] ? 1 : -1;
    const bool action = sender == m_Raise || sender == m_Lower || sender == m_Change || sender == m_Clear;
    if (eventType == GUI_EVENT_PRESS) {
        // Raise, Lower, Change and Clear make no click in pointer mode, where the press on the
        // park does the work and these buttons only show prices.
        if (larger || smaller || corner >= 0 || sender == m_Centre || style >= 0 || (action && !pointer))
            screen_click();
        // In pointer mode the list opens on the press and the choice falls on the release; by
        // touch it opens on the release, further down.
        if (style >= 0 && pointer && m_Tab == TERRAFORM_TAB_LAND) {
            m_StyleHeld = style == 0 ? TERRAFORM_STYLE_SURFACE : TERRAFORM_STYLE_EDGE;
            OpenStyleSelector(style == 0, true);
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    // Anything else may be a selector's button and goes to StyleReply, which does its own refresh.
    const bool own = larger || smaller || corner >= 0 || sender == m_Centre || style >= 0 || action;
    if (!own) {
        StyleReply(sender);
        return;
    }
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    if (sender == m_Raise || sender == m_Lower) {
        if (pointer)
            return;
        const bool ok = sender == m_Raise ? Raise(false) : Lower(false);
        // The selected tile has moved, so its remembered height follows. PageTouchBegan compares a
        // new touch with m_PointHeight and would otherwise no longer recognise the tile.
        if (ok && m_Tab == TERRAFORM_TAB_LAND)
            m_PointHeight = m_TileHeight;
    } else if (larger) {
        if (m_Tab == TERRAFORM_TAB_LAND) {
            if (m_Centre != nullptr)
                m_Centre->SetToggleState(false);
            // The size is tested after this call: still 1 in pointer mode means one more step, so
            // the button ends on 2 or more unless the size cannot grow.
            Larger();
            // Pointer mode has no single corner through Larger.
            if (pointer && m_Size == 1)
                Larger();
        } else {
            Larger();
        }
    } else if (smaller) {
        if (m_Tab == TERRAFORM_TAB_LAND && m_Centre != nullptr)
            m_Centre->SetToggleState(false);
        Smaller();
    } else if (sender == m_Centre) {
        ToggleCorner();
    } else if (corner >= 0) {
        // Choosing a corner leaves the centre tile toggled on; Larger and Smaller toggle it off.
        if (m_Centre != nullptr)
            m_Centre->SetToggleState(true);
        SetCorner(corner);
    } else if (sender == m_Change) {
        if (pointer)
            return;
        ApplyStyle();
    } else if (sender == m_Clear) {
        if (pointer)
            return;
        Clear();
    } else if (style >= 0) {
        // Cleared before the drag is ended, so a -2 answer from then on counts as a painting
        // toggle.
        m_DragSelect = false;
        if (pointer) {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->EndButtonSelectorDrag();
        } else {
            OpenStyleSelector(style == 0, false);
        }
    }
    // Shows the new state at once instead of on the next frame; the pointer mode returns above
    // skip it, as they changed nothing.
    RefreshPage();
}

// ---- Touches -----------------------------------------------------------------------------------------------

void LoTerraform::PageTouchBegan(const MthVector2& point) {
    if (screen_pointer_mode()) {
        if (m_Tab == TERRAFORM_TAB_CLEAR) {
            // Clears on the press itself, for the selection the last refresh found clearable.
            if (screen_drawn(m_Clear)) {
                Clear();
                RefreshPage();
            }
            return;
        }
        if (screen_over_layout(point))
            return;
        // The conditional makes a temporary that the reference keeps alive, so `pick` is valid to
        // the end of the block with or without a session.
        const PickResult& pick = g_GameSession != nullptr ? g_GameSession->LocateAtScreenPoint(
                                                                VIEW, int32_t(point.x), int32_t(point.y), LOCATE_MASK)
                                                          : PickResult{};
        // A negative hit type means nothing was hit. The drag starts from the picked height, so it
        // counts steps from the land or water under the pointer.
        if (pick.m_HitType >= 0)
            BeginPointerDrag(point.y, int(pick.m_TileZ));
        return;
    }
    // By touch, water moves only by its arrows; a touch elsewhere starts no height drag here.
    if (m_Tab == TERRAFORM_TAB_WATER) {
        if (IsOnArrowHandle(point))
            BeginTouchDrag(point.y);
        return;
    }
    if (m_Tab != TERRAFORM_TAB_LAND)
        return;
    if (IsOnArrowHandle(point)) {
        // The arrows work on the whole tile, so corner mode is left first. The area is queried
        // again before the drag begins, so its costs are those of the full tile.
        if (m_CornerMode) {
            m_CornerMode = false;
            m_Size = 1;
            QueryArea();
            RefreshPage();
        }
        BeginTouchDrag(point.y);
        return;
    }
    if (g_GameSession == nullptr || !m_SelectionValid)
        return;
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(VIEW, int32_t(point.x), int32_t(point.y), LOCATE_MASK);
    // Picks are in world units, 32 to a tile: x 1000 is tile 31. The height must match too, so
    // another surface above or below on the same tile does not start a drag.
    if (pick.m_HitType < 0 || pick.m_TileX / 32 != m_TileX || pick.m_TileY / 32 != m_TileY ||
        int(pick.m_TileZ) != m_PointHeight)
        return;
    if (m_Size <= 1 && !m_Smoothing) {
        // The touched quarter is relative to the view, so the rotation is added. The sum is passed
        // unwrapped: rotation 1 and quarter 3 give 6, so SetCorner has to accept values above 3.
        SetCorner(m_LastRotation + pick.m_Quarter + 2);
        RefreshPage();
    }
    BeginTouchDrag(point.y);
}

void LoTerraform::PageTouchMoved(const MthVector2&, const MthVector2& to) {
    if (m_Tab == TERRAFORM_TAB_CLEAR) {
        // While the pointer is held, each move clears again, so scenery can be swept away in one
        // stroke.
        if (screen_pointer_mode() && !screen_over_layout(to) && screen_drawn(m_Clear)) {
            Clear();
            RefreshPage();
        }
        return;
    }
    // Only the screen row counts. This is also reached when no drag was begun, such as after a
    // touch that missed the arrows, so DragTo must cope with that.
    DragTo(to.y);
}

// Tells whether this tap hits the same tile at the same height as the one before, and remembers it
// for the next. Taps at (10, 12), (10, 12), (11, 12) with equal heights give false, true, false.
// Callers clear m_SameTile afterwards.
bool LoTerraform::SameTileTap(const MthVector2& point) {
    if (g_GameSession == nullptr)
        return false;
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(VIEW, int32_t(point.x), int32_t(point.y), LOCATE_MASK);
    // A tap that hits nothing leaves the remembered tile alone, so a miss between two taps does
    // not break the pair.
    if (pick.m_HitType < 0)
        return false;
    const int x = pick.m_TileX / 32, y = pick.m_TileY / 32, h = int(pick.m_TileZ);
    if (x == m_LastTapX && y == m_LastTapY && h == m_LastTapHeight)
        m_SameTile = true;
    m_LastTapX = x;
    m_LastTapY = y;
    m_LastTapHeight = h;
    return m_SameTile;
}

void LoTerraform::PageTouchEnded(const MthVector2& point) {
    const bool pointer = screen_pointer_mode();
    if (m_Tab == TERRAFORM_TAB_LAND) {
        if (pointer) {
            // The drag ends before the style is applied, so painting never runs in the middle of a
            // height drag.
            EndDrag();
            if (screen_drawn(m_Change)) {
                ApplyStyle();
                RefreshPage();
            }
            return;
        }
        // By touch the first tap selects and a second on the same tile applies. SameTileTap stands
        // first so the tap is remembered even while Change is hidden; swapped, the next tap would
        // be compared with an older one.
        if (SameTileTap(point) && screen_drawn(m_Change)) {
            ApplyStyle();
            RefreshPage();
        }
        // Cleared after each tap, or one match would make every later tap count. The remembered
        // tile stays, so a third tap there applies again.
        m_SameTile = false;
    } else if (m_Tab == TERRAFORM_TAB_WATER) {
        if (pointer)
            EndDrag();
    } else if (m_Tab == TERRAFORM_TAB_CLEAR && !pointer) {
        // The same two tap rule guards clearing, so a first touch on a tile only selects it.
        if (SameTileTap(point) && screen_drawn(m_Clear)) {
            Clear();
            RefreshPage();
        }
        m_SameTile = false;
    }
}
