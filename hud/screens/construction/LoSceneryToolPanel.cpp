// The scenery selector's tool panel: its buttons and their activations, the per-frame rules
// that enable, hide and label the controls from the placement tool, and the pointer-mode
// world input (clicks, drags, modifier keys, gamepad actions, the cursor).
#include <cstdint>
#include <cstdio>

#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiViewBasalt.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudColour.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/PadActions.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/HudScenery.h"
#include "hud/screens/construction/LoScenerySelector.h"
#include "hud/screens/construction/ToolWindowLook.h"

namespace {

// The codes are compared with the keyCode of the input events. The gamepad code passes the same
// two values to PointerKeyDown and PointerKeyUp, so pad and keyboard share one path.
constexpr int KEY_SHIFT = 16;
constexpr int KEY_CONTROL = 17;

// While the gamepad height mode is on, any of these ends it too.
constexpr int PAD_HEIGHT_MODE_ENDS[] = {40, 8, 10, 19, 20, 21, 22};

constexpr int CURSOR_PAINT = 21;
constexpr int CURSOR_OTHER = 22;
// CURSOR_BY_KIND is indexed by the kind minus this value, so kind 8 reads entry 0 and kind 25
// reads entry 17.
constexpr int CURSOR_KIND_FIRST = 8;
// Cursor kinds 8..25 in order.
constexpr int CURSOR_BY_KIND[] = {11, 3, 8, 9, 26, 2, 12, 14, 15, 13, 22, 22, 18, 19, 22, 22, 22, 5};
// Taken from the table itself (18 entries now), so the range check in CursorForKind follows when
// an entry is added.
constexpr int CURSOR_KINDS = int(sizeof CURSOR_BY_KIND / sizeof CURSOR_BY_KIND[0]);
// The cursor kind the gamepad height mode shows (cursor 5).
constexpr int HEIGHT_MODE_CURSOR_KIND = 25;

constexpr int PALETTE_COLOURS = 32;
// The costs stand on the window's dark body, as the item lines do.

constexpr float TEXT_BUTTON_WIDTH = 100.0f;
constexpr float TEXT_BUTTON_HEIGHT = 20.0f;
constexpr float TEXT_CHAR_SIZE = 0.65f;
// The buttons stand 20 apart. ComputeItemLineBox gives the item line this much for each hidden
// neighbour, and PackPointerColours steps by it, so the offsets in BUTTON_LOOKS must keep the same
// spacing.
constexpr float BUTTON_STEP = 20.0f;
// Used both by BUTTON_LOOKS and by PackPointerColours, so that packing the colours moves them
// sideways only.
constexpr float POINTER_COLOUR_Y = -30.0f;

// An anchor pair with an offset from it. A negative m_Horz means that the arrangement has no such
// button.
struct Place {
    int32_t m_Horz;
    int32_t m_Vert;
    float m_X;
    float m_Y;
};
// BuildToolPanel tests only m_Horz < 0 to recognise this value; the offsets are not read then.
constexpr Place NOWHERE{-1, -1, 0.0f, 0.0f};
constexpr Place bottom_left(float x) { return Place{GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, x, 12.0f}; }
constexpr Place bottom_right(float x) { return Place{GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, x, 12.0f}; }
constexpr Place top_right(float x, float y) { return Place{GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, x, y}; }

// One panel button in both arrangements: the touch one and the pointer one. BuildToolPanel picks
// the place by m_Pointer, while the image, icons and toggle behaviour are common to both.
struct ButtonLook {
    const char* m_Name;
    int m_Image;  // -1: a colour swatch
    // Passed in this order as the last four arguments of SetButtonFrames. They are not read for
    // the colour swatches, which take their frames from RefreshSwatches.
    int m_Icons[4];
    bool m_Toggle;
    Place m_Touch;
    Place m_Pointer;  // the colours: in the body panel
};

// In the order of LoScenerySelector::PanelButton.
const ButtonLook BUTTON_LOOKS[LoScenerySelector::PANEL_BUTTONS] = {
    {"SceneryConsRePaint", 24, {1, 2, 124, 124}, true, bottom_left(32.0f), top_right(-12.0f, -12.0f)},
    {"SceneryConsRepair", 274, {1, 2, 2, 2}, true, bottom_right(-112.0f), top_right(-12.0f, -32.0f)},
    {"SceneryConsRotate", 45, {1, 2, 2, 2}, false, bottom_right(-112.0f), top_right(-12.0f, -32.0f)},
    {"SceneryConsCluster", 258, {1, 2, 124, 124}, true, bottom_right(-132.0f), top_right(-12.0f, -52.0f)},
    {"SceneryConsDelete", 87, {1, 2, 124, 124}, true, bottom_left(12.0f), NOWHERE},
    {"SceneryConsRaise", 250, {1, 2, 2, 124}, true, top_right(-12.0f, -12.0f), NOWHERE},
    {"SceneryConsGround", 252, {1, 2, 2, 124}, true, top_right(-12.0f, -32.0f), NOWHERE},
    {"SceneryConsMatch", 253, {1, 2, 2, 124}, true, top_right(-12.0f, -32.0f), NOWHERE},
    {"SceneryConsLower", 251, {1, 2, 2, 124}, true, top_right(-12.0f, -52.0f), NOWHERE},
    {"SceneryConsColor1", -1, {1, 2, 124, 124}, true, bottom_left(52.0f), top_right(-52.0f, POINTER_COLOUR_Y)},
    {"SceneryConsColor2", -1, {1, 2, 124, 124}, true, bottom_left(72.0f), top_right(-32.0f, POINTER_COLOUR_Y)},
    {"SceneryConsColor3", -1, {1, 2, 124, 124}, true, bottom_left(92.0f), top_right(-12.0f, POINTER_COLOUR_Y)},
};

HelixEngine* engine() { return HelixEngine::GetInstance(); }
// False without a session too, so the callers need no test of their own before they ask.
bool money_shown() { return g_GameSession != nullptr && g_GameSession->GetStatus().m_NoMoney == 0; }
// A button that was not made counts as hidden. ComputeItemLineBox and PackPointerColours rely on
// this, because some slots are empty in one arrangement.
bool shown(const GUIObject* w) { return w != nullptr && w->GetCanDraw(); }
// A toggle button's toggled (active) look is its switched-off state.
bool looks_active(const GUIObject* w) {
    // The cast gives null both for a null pointer and for a widget that is not a button; either
    // one reads as inactive.
    const auto* b = dynamic_cast<const GUIButton*>(w);
    return b != nullptr && !b->GetToggleState();
}
// Writes the inverse of the toggle state, matching looks_active. Null is passed over, so the
// callers can hand in slots of buttons that the arrangement lacks.
void look_active(GUIObject* w, bool active) {
    if (auto* b = dynamic_cast<GUIButton*>(w))
        b->SetToggleState(!active);
}
// A fresh press: down, and its input not marked as handled.
int whole(float v) { return int(v); }

// A text button's label: with a target the word (followed by ":" when money is shown, the
// cost stands beside it) left-aligned 4 in; without, the hint in brackets, centred.
void label_action(GUIButtonFrame* button, const char* key, bool target) {
    // Covers both a missing button and a button without a label.
    GUIText* label = button != nullptr ? button->GetLabel() : nullptr;
    if (label == nullptr)
        return;
    char text[256];
    if (target)
        std::snprintf(text, sizeof text, money_shown() ? "%s:" : "%s", hud_text(key));
    else
        std::snprintf(text, sizeof text, "(%s)", hud_text(key));
    label->SetText(text);
    label->SetHorzJustify(target ? GUIText::JUSTIFY_LEFT : GUIText::JUSTIFY_CENTER);
    // The left-aligned label starts at -100 / 2 + 4 = -46 from the button's centre; the centred
    // hint sits at 0.
    label->SetPositionXY(target ? -TEXT_BUTTON_WIDTH / 2.0f + 4.0f : 0.0f, 0.0f);
}

// For a hint too long to be centred in brackets: left-aligned at the same -46 as a label with a
// target, but with the text taken as given.
void label_left(GUIButtonFrame* button, const char* text) {
    GUIText* label = button != nullptr ? button->GetLabel() : nullptr;
    if (label == nullptr)
        return;
    label->SetText(text);
    label->SetHorzJustify(GUIText::JUSTIFY_LEFT);
    label->SetPositionXY(-TEXT_BUTTON_WIDTH / 2.0f + 4.0f, 0.0f);
}

// All cost texts are made at the same spot in the bottom right corner; UpdateToolPanel decides
// from the mode which of them can be seen.
GUIText* make_cost_text(int layer, GUIObject* parent) {
    GUIText* text = screen_text(layer, parent, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, -5.0f, 12.0f, TEXT_CHAR_SIZE,
                                SCREEN_INK_PALE, GUIText::JUSTIFY_RIGHT);
    if (text == nullptr)
        return nullptr;
    // Starts empty, so nothing is drawn until a price or a word is set.
    text->SetText("");
    return text;
}

}  // namespace

// ---- Building -----------------------------------------------------------------------------------

void LoScenerySelector::BuildToolPanel() {
    // The local names cross over those of the frame: inner is m_Body and body is m_Main. Only the
    // pointer arrangement's swatches go into m_Main, and everything else goes into m_Body.
    GUIObject* inner = m_Frame.m_Body;
    GUIObject* body = m_Frame.m_Main;
    if (g_HudTemplates == nullptr || inner == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    for (int i = 0; i < PANEL_BUTTONS; ++i) {
        const ButtonLook& look = BUTTON_LOOKS[i];
        const Place& place = m_Pointer ? look.m_Pointer : look.m_Touch;
        // No button is made for NOWHERE, so nothing is stored in that slot here. In the pointer
        // arrangement this covers delete and the four height buttons.
        if (place.m_Horz < 0)
            continue;
        const bool colour = look.m_Image < 0;
        GUIObject* parent = colour && m_Pointer ? body : inner;
        if (parent == nullptr)
            continue;
        // One templates object serves all the buttons, so each pass starts from a reset before it
        // chooses the swatch style or the image frames.
        t.Reset();
        if (colour)
            t.UseSwatchButtonStyle();
        else
            t.SetButtonFrames(look.m_Image, look.m_Image, look.m_Image, look.m_Image, look.m_Icons[0], look.m_Icons[1],
                              look.m_Icons[2], look.m_Icons[3]);
        GUIButtonIcon* button = screen_make(GUITYPE_BUTTON_ICON, m_InfoLayer, [&](GUIObject* made) {
            return t.MakeButton(made, parent, place.m_Horz, place.m_Vert, look.m_Name, place.m_X, place.m_Y);
        });
        if (button == nullptr)
            continue;
        button->SetToggle(look.m_Toggle);
        // State true is the inactive look (see looks_active), so the toggles start switched off.
        button->SetToggleState(true);
        m_Buttons[i] = button;
    }
    // Comes after the loop because it sets the images on the swatch buttons just stored in
    // m_Buttons.
    RefreshSwatches();

    // Only the touch arrangement has buttons for build, remove and fix. With a pointer the click
    // on the park does that work, in PointerTouchBegan.
    if (!m_Pointer) {
        struct TextLook {
            int m_Look;
            const char* m_Name;
        };
        // The rows must stay in the order of PANEL_BUILD, PANEL_REMOVE and PANEL_FIX, because the
        // loop index becomes the slot in m_TextButtons.
        const TextLook texts[PANEL_TEXT_BUTTONS] = {{TOOL_BUTTON_BUILD, "SceneryConsBuild"},
                                                    {TOOL_BUTTON_REMOVE, "SceneryConsRemove"},
                                                    {TOOL_BUTTON_CHANGE, "SceneryConsFix"}};
        for (int i = 0; i < PANEL_TEXT_BUTTONS; ++i) {
            tool_button_style(t, texts[i].m_Look, false);
            t.SetTextButtonSize(TEXT_BUTTON_WIDTH, TEXT_BUTTON_HEIGHT);
            GUIButtonFrame* button = screen_make(GUITYPE_BUTTON_FRAME, m_InfoLayer, [&](GUIObject* made) {
                return t.MakeTextButton(made, inner, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, "", texts[i].m_Name, -52.0f,
                                        12.0f);
            });
            if (button == nullptr)
                continue;
            // The three buttons share one spot, so only the build button starts visible.
            // UpdateToolPanel later shows the one that fits the mode.
            if (i != PANEL_BUILD)
                button->SetCanDraw(false);
            m_TextButtons[i] = button;
        }
    }
    // The pointer arrangement needs the first text even without money, since ShowItemCost then
    // writes a word such as "Build" into it.
    const bool money = money_shown();
    if (m_Pointer || money)
        m_Costs[0] = make_cost_text(m_InfoLayer, inner);
    // The prices of the removal and repair targets exist only when money is shown. Without it
    // nothing is stored in these slots, hence the null tests in UpdateToolPanel.
    if (money) {
        m_Costs[1] = make_cost_text(m_InfoLayer, inner);
        m_Costs[2] = make_cost_text(m_InfoLayer, inner);
    }
}

// ---- Events -------------------------------------------------------------------------------------

bool LoScenerySelector::OnToolPanelEvent(GUIObject* sender, int eventType) {
    // Returns true when the event has been dealt with. The test of g_HudScenery here also covers
    // ActivateToolButton and ActivateTextButton, which use the tool without testing it.
    if (!AcceptsInput() || g_HudScenery == nullptr || g_HudManager == nullptr || sender == nullptr)
        return false;
    if (sender == m_Frame.m_Close || (sender == m_Frame.m_CloseHit && m_Frame.m_CloseHit != nullptr)) {
        // The separate hit area stands in for the close button: a press on it presses the button
        // itself, and a touch that leaves it releases the button again without closing.
        const bool area = sender == m_Frame.m_CloseHit;
        if (eventType == GUI_EVENT_PRESS) {
            if (area)
                g_HudManager->PressButton(m_Frame.m_Close);
            else
                g_HudManager->PlayClickSound();
        } else if (eventType == GUI_EVENT_TOUCH_LEAVE && area) {
            g_HudManager->ReleaseButton(m_Frame.m_Close);
        } else if (eventType == GUI_EVENT_RELEASE) {
            g_HudManager->PlayReleaseSoundPanned();
            RequestClose();
        }
        // Any other event of the close controls is swallowed as well, so it does not reach the
        // searches below.
        return true;
    }
    int which = -1;
    // The loop condition ends the search at the first match. An empty slot cannot match, since a
    // null sender has been turned away above.
    for (int i = 0; i < PANEL_BUTTONS && which < 0; ++i)
        if (sender == m_Buttons[i])
            which = i;
    int text = -1;
    for (int i = 0; i < PANEL_TEXT_BUTTONS && text < 0; ++i)
        if (sender == m_TextButtons[i])
            text = i;
    // The sender may still be a button of the open colour selector. The && keeps TakeColourReply
    // from running on anything but a release, so a press does not yet change a colour.
    if (which < 0 && text < 0)
        return eventType == GUI_EVENT_RELEASE && TakeColourReply(sender);
    if (eventType == GUI_EVENT_PRESS) {
        g_HudManager->PlayClickSound();
        // In pointer mode the selector opens on the press already, so that the player can drag to
        // a colour and let go. The release then reaches ActivateToolButton, which ends the drag.
        if (which >= PANEL_COLOUR1 && which <= PANEL_COLOUR3 && screen_pointer_mode())
            OpenColourFor(which, true);
        return true;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return false;
    g_HudManager->PlayReleaseSoundPanned();
    if (which >= 0)
        ActivateToolButton(which);
    else
        ActivateTextButton(text);
    return true;
}

// Opens the colour selector for one swatch and remembers which of the three colours the reply is
// for.
void LoScenerySelector::OpenColourFor(int which, bool pressToOpen) {
    HudScenery* tool = g_HudScenery;
    if (tool == nullptr || g_HudLayoutManager == nullptr)
        return;
    // Zero-based number of the colour: PANEL_COLOUR1 gives 0 and PANEL_COLOUR3 gives 2.
    // TakeColourReply uses the same numbering.
    const int n = which - PANEL_COLOUR1;
    const int colour = n == 0 ? tool->GetColour1() : n == 1 ? tool->GetColour2() : tool->GetColour3();
    // While this is set, UpdateToolPanel keeps the button's toggled look in every frame;
    // OnTouchEnded clears it.
    if (pressToOpen)
        m_HeldColourButton = HELD_COLOUR_FIRST + n;
    g_HudLayoutManager->OpenColourSelector(m_Buttons[which], COLOUR_PREFIX, colour, pressToOpen);
    m_ColourTarget = n;
}

// Also reached from the rotate key in PointerKeyDown, not only from a click. Every caller must
// have checked that the tool exists.
void LoScenerySelector::ActivateToolButton(int which) {
    HudScenery* tool = g_HudScenery;
    GUIButtonIcon* button = m_Buttons[which];
    // A toggle has flipped already: this is the state the player chose.
    const bool on = looks_active(button);
    switch (which) {
    case PANEL_ROTATE:
        // The ghost turns first, then ApplyRotation follows; the gamepad's quarter turns keep the
        // same order.
        tool->RotateGhostNext();
        ApplyRotation();
        break;
    case PANEL_DELETE:
    case PANEL_REPAIR:
        // While a match is pending, pressing delete or repair only cancels the match. The button
        // has already flipped by itself, so its look is put back and no mode starts.
        if (tool->IsMatchPending()) {
            tool->SetMatchPending(false);
            ShowInactive(button);
            break;
        }
        [[fallthrough]];
    case PANEL_REPAINT:
    case PANEL_CLUSTER:
        // One mode at a time; a mode switched either way drops the ghost and what was placed.
        if (on)
            SwitchOtherModesOff(which);
        // The same branch serves both directions: with on false it switches off the mode of the
        // button that was pressed.
        if (which == PANEL_DELETE)
            tool->SetRemoveMode(on);
        else if (which == PANEL_REPAIR)
            tool->SetRepairMode(on);
        else if (which == PANEL_REPAINT)
            tool->SetPaintMode(on);
        else
            tool->SetClusterMode(on);
        tool->SetItemPlaced(false);
        tool->ClearGhost();
        // Cluster mode keeps the chosen height; delete, repair and repaint go on to reset it.
        if (which == PANEL_CLUSTER)
            break;
        ResetHeight();
        // The text of the pointer arrangement names the mode ("Repaint", "Repair"), so it is
        // rewritten as soon as the mode changes.
        if (m_Pointer)
            RefreshItemCost();
        break;
    case PANEL_COLOUR1:
    case PANEL_COLOUR2:
    case PANEL_COLOUR3:
        // The press has opened the selector in pointer mode, so the release only ends the drag.
        // Without a pointer the release is what opens it.
        if (screen_pointer_mode()) {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->EndColourSelectorDrag();
        } else {
            OpenColourFor(which, false);
        }
        break;
    case PANEL_RAISE:
        ShowInactive(button);
        // Raising or lowering leaves ground mode and marks the height as set.
        // RefreshRaiseLowerLooks reads that mark, so it has to come last.
        tool->SetGroundMode(false);
        tool->SetHeightSet(true);
        tool->Raise(HUD_SCENERY_STEP);
        ShowInactive(m_Buttons[PANEL_GROUND]);
        RefreshRaiseLowerLooks();
        break;
    case PANEL_LOWER:
        tool->SetGroundMode(false);
        tool->SetHeightSet(true);
        tool->Lower(HUD_SCENERY_STEP);
        ShowInactive(m_Buttons[PANEL_GROUND]);
        RefreshRaiseLowerLooks();
        break;
    case PANEL_GROUND:
        tool->SetGroundMode(on);
        // The offset is cleared before PlaceGhost so that the ghost is put down again without the
        // old one. This happens whether ground mode goes on or off.
        tool->SetHeightOffset(0);
        tool->PlaceGhost(false);
        RefreshRaiseLowerLooks();
        break;
    case PANEL_MATCH:
        tool->SetMatchPending(on);
        // Switching the match on only waits for an object to be picked. Switching it off also
        // gives up the set height and puts the ghost back at offset 0.
        if (!on) {
            tool->SetHeightSet(false);
            tool->SetHeightOffset(0);
            tool->PlaceGhost(false);
        }
        RefreshRaiseLowerLooks();
        break;
    default: break;
    }
}

// Carries out the action of one of the three text buttons; the tool was checked in
// OnToolPanelEvent.
void LoScenerySelector::ActivateTextButton(int which) {
    HudScenery* tool = g_HudScenery;
    if (which == PANEL_BUILD) {
        tool->Build();
        // A build can end the tool (a window it opens may close it).
        if (g_HudScenery != nullptr)
            g_HudScenery->PlaceGhost(false);
    } else if (which == PANEL_REMOVE) {
        tool->RemoveTarget();
    } else if (which == PANEL_FIX) {
        tool->RepairTarget();
    }
    // A step of no time, so that buttons, names and costs show the result at once and do not wait
    // for the next frame.
    Update(0.0f);
}

// Remove, repair, paint and cluster mode: turning one on turns the other three off, whatever
// they were.
void LoScenerySelector::SwitchOtherModesOff(int which) {
    HudScenery* tool = g_HudScenery;
    if (tool == nullptr)
        return;
    if (which != PANEL_DELETE && tool->IsRemoveMode())
        tool->SetRemoveMode(false);
    if (which != PANEL_REPAIR && tool->IsRepairMode())
        tool->SetRepairMode(false);
    // Paint and cluster mode are switched off without asking first, while remove and repair are
    // touched only when they are on.
    if (which != PANEL_REPAINT)
        tool->SetPaintMode(false);
    if (which != PANEL_CLUSTER)
        tool->SetClusterMode(false);
    // The looks are brought in line with the modes. The pressed button is left out because its own
    // flip already shows the new state.
    for (int other : {PANEL_DELETE, PANEL_REPAIR, PANEL_REPAINT, PANEL_CLUSTER})
        if (other != which)
            ShowInactive(m_Buttons[other]);
}

// Tells whether the sender belonged to the colour selector. -1 means it did not; any other number
// is answered with true, even if it is outside the palette and changes nothing.
bool LoScenerySelector::TakeColourReply(GUIObject* sender) {
    const int n = HudLayoutManager::GetColourSelectorIndex(sender, COLOUR_PREFIX);
    if (n == -1)
        return false;
    HudScenery* tool = g_HudScenery;
    // Only a palette colour, for one of the three colours.
    if (n >= 0 && n < PALETTE_COLOURS && tool != nullptr) {
        // m_ColourTarget was stored by OpenColourFor. The palette index is valid from 0 to 31, so
        // 31 is set and 32 is ignored.
        if (m_ColourTarget == 0)
            tool->SetColour1(n);
        else if (m_ColourTarget == 1)
            tool->SetColour2(n);
        else if (m_ColourTarget == 2)
            tool->SetColour3(n);
    }
    // Reads the colours back from the tool, so swatches and preview show what it holds even if the
    // reply was ignored.
    RefreshSwatches();
    return true;
}

// ---- Looks --------------------------------------------------------------------------------------

void LoScenerySelector::ShowInactive(GUIObject* button) { look_active(button, false); }

// Paint mode overrides the kind and gives cursor 21. Otherwise kind 8 gives 11, kind 10 gives 8,
// and a kind outside 8 to 25, such as 30, gives 22.
int LoScenerySelector::CursorForKind(int cursorKind, bool paintMode) {
    if (paintMode)
        return CURSOR_PAINT;
    const int i = cursorKind - CURSOR_KIND_FIRST;
    return i >= 0 && i < CURSOR_KINDS ? CURSOR_BY_KIND[i] : CURSOR_OTHER;
}

// Both buttons show one shared fact, whether a height is set, and not which of them was pressed
// last. This also undoes the flip that the press itself caused.
void LoScenerySelector::RefreshRaiseLowerLooks() {
    const bool set = g_HudScenery != nullptr && g_HudScenery->IsHeightSet();
    look_active(m_Buttons[PANEL_RAISE], set);
    look_active(m_Buttons[PANEL_LOWER], set);
}

// Returns the ghost to the default height and clears everything that depends on it: ground mode, a
// pending match and the offset.
void LoScenerySelector::ResetHeight() {
    ShowInactive(m_Buttons[PANEL_MATCH]);
    ShowInactive(m_Buttons[PANEL_GROUND]);
    if (HudScenery* tool = g_HudScenery) {
        tool->SetHeightSet(false);
        tool->SetGroundMode(false);
        tool->SetMatchPending(false);
        tool->SetHeightOffset(0);
        // Placed only after the flags and the offset have been cleared, so that the ghost takes
        // the reset height.
        tool->PlaceGhost(false);
    }
    // Must follow SetHeightSet(false), because it takes the looks from the tool.
    RefreshRaiseLowerLooks();
    Update(0.0f);
}

// Paints the three swatches in the tool's current colours and passes the same colours to the
// preview.
void LoScenerySelector::RefreshSwatches() {
    HudScenery* tool = g_HudScenery;
    if (tool == nullptr)
        return;
    const int colours[3] = {tool->GetColour1(), tool->GetColour2(), tool->GetColour3()};
    DataTexture* sheet = hud_ui_item(HUD_ITEM_UI);
    for (int n = 0; n < 3; ++n) {
        GUIButtonIcon* button = m_Buttons[PANEL_COLOUR1 + n];
        if (button == nullptr)
            continue;
        HudColour swatch{};
        hud_palette_colour(colours[n], &swatch);
        // The colour image is the same in each state and only the frame over it differs. Off and
        // disabled share the toggled frame.
        struct Look {
            int m_State;
            int m_Icon;
        };
        for (const Look& look : {Look{GUI_BUTTON_STATE_NORMAL, SCREEN_FRAME_BUTTON},
                                 Look{GUI_BUTTON_STATE_DOWN, SCREEN_FRAME_BUTTON_PRESSED},
                                 Look{GUI_BUTTON_STATE_OFF, SCREEN_FRAME_BUTTON_TOGGLED},
                                 Look{GUI_BUTTON_STATE_DISABLED, SCREEN_FRAME_BUTTON_TOGGLED}})
            button->SetStateImage(look.m_State, sheet, SCREEN_FRAME_SWATCH, false, swatch.m_Rgba, nullptr, nullptr,
                                  sheet, look.m_Icon, false, SCREEN_INK_WHITE);
        // New images come with the inactive look, so a swatch that opened the selector drops its
        // toggled look once a reply has been taken.
        ShowInactive(button);
    }
    if (m_Preview != nullptr)
        m_Preview->SetItemColors(colours[0], colours[1], colours[2]);
}

// ---- Texts --------------------------------------------------------------------------------------

void LoScenerySelector::RefreshItemCost() {
    HudScenery* tool = g_HudScenery;
    if (tool == nullptr)
        return;
    int64_t price = tool->GetCost();
    // The pointer arrangement falls back to the list price when the tool has no cost, for instance
    // a cost of 0 with a list price of 50 shows 50. The touch arrangement keeps the 0.
    if (m_Pointer && price == 0)
        price = tool->GetListPrice();
    ShowItemCost(int32_t(price));
}

// Takes the price as an argument because the text can also show an item other than the selected
// one, as the hover preview does.
void LoScenerySelector::ShowItemCost(int32_t price) {
    HudScenery* tool = g_HudScenery;
    GUIText* text = m_Costs[0];
    if (text == nullptr || tool == nullptr)
        return;
    char money[HUD_MONEY_TEXT_BYTES];
    format_money_whole(money, sizeof money, price);
    // The touch arrangement shows the bare amount, since the word stands on the button beside it.
    if (!m_Pointer) {
        text->SetText(money);
        return;
    }
    // Fixed words of the pointer arrangement, not text keys.
    char line[128];
    // The order decides the text: repaint and repair win even when money is shown, then comes the
    // cost, and the words for remove and build are left for a game without money.
    if (tool->IsPaintMode())
        std::snprintf(line, sizeof line, "Repaint");
    else if (tool->IsRepairMode())
        std::snprintf(line, sizeof line, "Repair");
    else if (money_shown())
        std::snprintf(line, sizeof line, "%s: %s", hud_text("HUD_COST"), money);
    else if (tool->IsRemoveMode())
        std::snprintf(line, sizeof line, "Remove");
    else
        std::snprintf(line, sizeof line, "Build");
    text->SetText(line);
}

// Widens the item line over the places of hidden buttons. It reads which buttons are visible, so
// UpdateToolPanel calls it after it has shown or hidden them.
void LoScenerySelector::ComputeItemLineBox() {
    float width = GetBaseLineBoxWidth();
    float centre = GetBaseLineBoxCentre();
    if (!m_Pointer) {
        // The cluster button stands nearest to the line on the right, with rotate and repair
        // behind it. Their place is therefore free only when cluster is hidden too. Growing by 20
        // and moving the centre by 10 keeps the left edge still.
        if (!shown(m_Buttons[PANEL_CLUSTER])) {
            width += BUTTON_STEP;
            centre += BUTTON_STEP / 2.0f;
            if (!shown(m_Buttons[PANEL_ROTATE]) && !shown(m_Buttons[PANEL_REPAIR])) {
                width += BUTTON_STEP;
                centre += BUTTON_STEP / 2.0f;
            }
        }
        // Goes from the third colour back to the first and stops at the first one shown, since
        // only the gap next to the line can be used. With colours 2 and 3 hidden the line gains 40
        // and its centre moves 20 to the left.
        for (int c = PANEL_COLOUR3; c >= PANEL_COLOUR1 && !shown(m_Buttons[c]); --c) {
            width += BUTTON_STEP;
            centre -= BUTTON_STEP / 2.0f;
        }
    }
    m_LineBoxWidth = width;
    m_LineBoxCentre = centre;
}

void LoScenerySelector::FitLine(GUIText* text, const char* value) {
    if (text == nullptr)
        return;
    // A local copy, because fit_text_to_width takes the buffer with its size. A null value becomes
    // an empty line and a longer name is cut to the buffer.
    char line[HUD_SCENERY_NAME_BYTES];
    std::snprintf(line, sizeof line, "%s", value != nullptr ? value : "");
    text->SetText(line);
    fit_text_to_width(line, sizeof line, text, m_LineBoxWidth, TEXT_CHAR_SIZE, TEXT_CHAR_SIZE);
    // The centre comes from ComputeItemLineBox, so a line fitted before that call would use the
    // box of the previous frame.
    text->SetPositionXY(m_LineBoxCentre, m_LineBaseline);
}

// The shown colour buttons against the right end of the body panel's top row.
void LoScenerySelector::PackPointerColours() {
    int count = 0;
    for (int c = PANEL_COLOUR1; c <= PANEL_COLOUR3; ++c)
        count += shown(m_Buttons[c]) ? 1 : 0;
    // The start is chosen so that the last shown colour ends at -12: one button stands at -12, two
    // at -32 and -12, three at -52, -32 and -12.
    float x = count == 1 ? -12.0f : count == 2 ? -32.0f : -52.0f;
    for (int c = PANEL_COLOUR1; c <= PANEL_COLOUR3; ++c) {
        // A hidden colour does not advance x, so the shown ones close up without a gap.
        if (!shown(m_Buttons[c]))
            continue;
        m_Buttons[c]->SetPositionXY(x, POINTER_COLOUR_Y);
        x += BUTTON_STEP;
    }
}

// ---- Every frame --------------------------------------------------------------------------------

void LoScenerySelector::UpdateToolPanel(float dt) {
    // 1. A colour button held open keeps its toggled look.
    if (m_HeldColourButton >= HELD_COLOUR_FIRST && m_HeldColourButton < HELD_COLOUR_FIRST + 3 &&
        screen_pointer_mode() && g_HudManager != nullptr)
        g_HudManager->IconButtonSetOn(m_Buttons[PANEL_COLOUR1 + m_HeldColourButton - HELD_COLOUR_FIRST]);
    // 2. The list's content follows the window's layer when it is brought to the front.
    HelixEngine* e = engine();
    GUIObject* content = GetHighlightTarget();
    if (e != nullptr && content != nullptr && m_Frame.m_Root != nullptr) {
        // A negative layer leaves the content where it is, and the move is made only when the
        // layers differ, not in every frame.
        const int layer = e->GetGUIObjectLayer(m_Frame.m_Root);
        if (layer >= 0 && e->GetGUIObjectLayer(content) != layer)
            e->MoveGUIObjectToLayer(content, layer);
    }
    // 3.
    HudScenery* tool = g_HudScenery;
    // Steps 1 and 2 do not need the tool and have run by now; everything below does.
    if (tool == nullptr)
        return;
    const bool money = money_shown();
    const bool ghost = tool->IsGhostValid();
    const bool paint = tool->IsPaintMode();
    // 4. Build.
    if (GUIButtonFrame* build = m_TextButtons[PANEL_BUILD]) {
        // Two conditions must hold: the item has been placed and the ghost is valid. Without a
        // valid ghost the branch below disables the button again.
        screen_enable(build, tool->IsItemPlaced());
        if (ghost) {
            label_action(build, "HUD_SCENERY_BUILD", true);
        } else {
            screen_enable(build, false);
            if (paint)
                label_left(build, hud_text(hud_input_key("HUD_SCENERY_TAP_SCENERY_TO_REPAINT", screen_pointer_mode())));
            else
                label_action(build, "HUD_SCENERY_SELECT_POSITION", false);
        }
    }
    // 5. The item cost.
    if (tool->IsRemoveMode()) {
        // In the pointer arrangement without money the text stays, since it carries the word
        // "Remove" and no separate removal cost was made.
        if (!m_Pointer || money)
            screen_show(m_Costs[0], false);
    } else if (tool->IsRepairMode() && !m_Pointer) {
        screen_show(m_Costs[0], false);
    } else {
        // With a pointer the text stands there at any time as a label; by touch it waits for a
        // valid ghost, which gives it a price.
        screen_show(m_Costs[0], m_Pointer || ghost);
    }
    // 6. What the item can do.
    screen_show(m_Buttons[PANEL_ROTATE], tool->CanRotate());
    // Repair and rotate have the same place in both arrangements, so what is seen there rests on
    // these two answers of the tool.
    screen_show(m_Buttons[PANEL_REPAIR], tool->CanRepair());
    screen_show(m_Buttons[PANEL_CLUSTER], tool->CanCluster());
    // 7. The colours it takes.
    for (int n = 0; n < 3; ++n)
        screen_show(m_Buttons[PANEL_COLOUR1 + n], paint || (tool->GetColourMask() >> n & 1) != 0);
    // 8. Building, removing or repairing.
    const bool removing = tool->IsRemoveMode();
    // Removing takes precedence, so exactly one of the three states is true and only one of the
    // text buttons that share a spot is shown.
    const bool repairing = tool->IsRepairMode() && !removing;
    const bool building = !removing && !repairing;
    screen_show(m_TextButtons[PANEL_BUILD], building);
    if (GUIButtonFrame* remove = m_TextButtons[PANEL_REMOVE]) {
        screen_show(remove, removing);
        // Without a target the button stays visible but disabled, and its label turns into a hint
        // in brackets.
        screen_enable(remove, tool->IsRemoveTargetValid());
        label_action(remove, tool->IsRemoveTargetValid() ? "HUD_SCENERY_REMOVE" : "HUD_SCENERY_TAP_SCENERY",
                     tool->IsRemoveTargetValid());
    }
    if (GUIButtonFrame* fix = m_TextButtons[PANEL_FIX]) {
        screen_show(fix, repairing);
        screen_enable(fix, tool->IsRepairTargetValid());
        label_action(fix, tool->IsRepairTargetValid() ? "HUD_SCENERY_FIX" : "HUD_SCENERY_SELECT_ITEM_TO_REPAIR",
                     tool->IsRepairTargetValid());
    }
    // 9. The item line.
    screen_show(m_ItemLine, building && !paint);
    // 10. The cost of the ghost as it stands (the pointer arrangement's hover preview shows
    // another item's price while the pointer is on the window). The touch arrangement follows
    // the ghost too: a tap moves it without telling the window.
    if (!m_Pointer || (e != nullptr && !HitTest(e->GetPointerPosition())))
        RefreshItemCost();
    // 11.
    ComputeItemLineBox();
    // 12. The targets' names.
    screen_show(m_RemovalLine, removing);
    // The line is fitted only while it is shown, and an empty name clears what was left from an
    // earlier target.
    if (removing)
        FitLine(m_RemovalLine, tool->IsRemoveTargetValid() ? tool->GetRemoveName() : "");
    screen_show(m_RepairLine, repairing);
    if (repairing)
        FitLine(m_RepairLine, tool->IsRepairTargetValid() ? tool->GetRepairName() : "");
    // 13. Their costs.
    char money_text[HUD_MONEY_TEXT_BYTES];
    char line[256];
    if (GUIText* cost = m_Costs[1]) {
        screen_show(cost, removing);
        if (tool->IsRemoveTargetValid()) {
            format_money_whole(money_text, sizeof money_text, tool->GetRemoveValue());
            // The pointer arrangement has no remove button, so the word is written in front of the
            // price.
            if (m_Pointer)
                std::snprintf(line, sizeof line, "%s: %s", hud_text("HUD_SCENERY_REMOVE"), money_text);
            else
                std::snprintf(line, sizeof line, "%s", money_text);
        } else {
            // Without a target the pointer arrangement shows the hint here. By touch the text
            // stays empty because the remove button carries the hint.
            std::snprintf(line, sizeof line, "%s",
                          m_Pointer ? hud_text(hud_input_key("HUD_SCENERY_TAP_SCENERY", true)) : "");
        }
        cost->SetText(line);
    }
    if (GUIText* cost = m_Costs[2]) {
        screen_show(cost, repairing);
        // Emptied first, so that without a valid target the text is cleared and does not keep the
        // last price.
        money_text[0] = '\0';
        if (tool->IsRepairTargetValid())
            format_money_whole(money_text, sizeof money_text, tool->GetRepairValue());
        cost->SetText(money_text);
    }
    // 14. The height buttons.
    GUIObject* raise = m_Buttons[PANEL_RAISE];
    GUIObject* lower = m_Buttons[PANEL_LOWER];
    GUIObject* ground = m_Buttons[PANEL_GROUND];
    GUIObject* match = m_Buttons[PANEL_MATCH];
    // An item of fixed height has nothing to adjust, so all four height buttons go.
    if (tool->IsFixedHeight()) {
        for (GUIObject* w : {raise, lower, ground, match})
            screen_show(w, false);
    } else {
        // Ground and match share one spot, and the set height decides between them: ground before
        // a height is set, match afterwards.
        screen_show(ground, !tool->IsHeightSet());
        screen_show(match, tool->IsHeightSet());
        if (tool->IsHeightSet())
            look_active(match, tool->IsMatchPending());
        // Raise and lower also need free height in their direction. Without a ghost these two and
        // match are hidden, while ground keeps the state it was given above.
        if (ghost) {
            screen_show(raise, tool->HasFreeHeightAbove());
            screen_show(lower, tool->HasFreeHeightBelow());
        } else {
            screen_show(raise, false);
            screen_show(lower, false);
            screen_show(match, false);
        }
    }
    // 15. Match-height mode: only the hint (Delete, Repair and the height buttons stay).
    if (tool->IsMatchPending()) {
        // These overrides must follow the earlier steps, which have just shown some of the same
        // widgets by their own rules.
        for (int b : {PANEL_REPAINT, PANEL_COLOUR1, PANEL_COLOUR2, PANEL_COLOUR3, PANEL_ROTATE, PANEL_CLUSTER})
            screen_show(m_Buttons[b], false);
        for (GUIButtonFrame* b : m_TextButtons)
            screen_show(b, false);
        for (GUIText* w : {m_ItemLine, m_RemovalLine, m_RepairLine, m_Costs[0], m_Costs[1], m_Costs[2]})
            screen_show(w, false);
        screen_show(m_Hint, true);
    } else {
        // Repaint has to be shown again here, since no earlier step brings it back after a pending
        // match has hidden it.
        screen_show(m_Buttons[PANEL_REPAINT], true);
        screen_show(m_Hint, false);
    }
    // 16.
    if (paint || tool->IsRemoveMode())
        for (GUIObject* w : {raise, lower, ground, match})
            screen_show(w, false);
    // 17. The world under the pointer, the gamepad, expand and collapse.
    if (screen_pointer_mode()) {
        // The gamepad goes first: it can start or end a height drag, and UpdateHoverPlacement then
        // acts on that state in the same frame.
        UpdateGamepad();
        UpdateHoverPlacement();
    }
    UpdateExpandCollapse(dt);
    // Waits until every rule that shows or hides a colour has been applied, because it counts the
    // visible ones.
    if (m_Pointer)
        PackPointerColours();
    // 18. The cursor over the park.
    tool = g_HudScenery;
    // The tool is fetched again because step 17 runs code that may end it. Over a layout the
    // cursor is left alone.
    if (tool != nullptr && screen_pointer_mode() && e != nullptr && !screen_over_layout(e->GetPointerPosition()))
        g_HudManager->SetCursor(CursorForKind(tool->GetCursorKind(), tool->IsPaintMode()));
}

// ---- The pointer on the park --------------------------------------------------------------------

void LoScenerySelector::OnTouchBegan(int, const MthVector2& point) { PointerTouchBegan(point); }
void LoScenerySelector::OnTouchMoved(int, const MthVector2&, const MthVector2& to) { PointerTouchMoved(to); }
// The end of a touch anywhere lets go of the held colour button, so step 1 of UpdateToolPanel
// stops renewing its toggled look.
void LoScenerySelector::OnTouchEnded(int, const MthVector2&) { m_HeldColourButton = HELD_COLOUR_NONE; }
void LoScenerySelector::OnInputPressed(int keyCode, int) { PointerKeyDown(keyCode); }
void LoScenerySelector::OnInputReleased(int keyCode, int) { PointerKeyUp(keyCode); }

// A click on the park does the work of the mode that is on. The tests run in the order paint,
// remove, repair, build, and only the first that applies acts.
void LoScenerySelector::PointerTouchBegan(const MthVector2& point) {
    HudScenery* tool = g_HudScenery;
    // A point over a layout belongs to that layout. A pending match also holds back the click, so
    // nothing is built or removed while a height is being matched.
    if (!screen_pointer_mode() || tool == nullptr || screen_over_layout(point) || tool->IsMatchPending())
        return;
    if (tool->IsPaintMode()) {
        tool->RepaintAtScreenPoint(point);
    } else if (tool->IsRemoveMode()) {
        // One click removes.
        tool->SetGhostValid(tool->SelectRemoveTarget(point, HUD_SCENERY_PICK_REMOVABLE));
        // Selecting the target comes first. If nothing removable lies under the pointer, the
        // target is not valid and the click does nothing more.
        if (tool->IsRemoveTargetValid())
            tool->RemoveTarget();
    } else if (tool->IsRepairMode()) {
        tool->SetGhostValid(tool->SelectRepairTarget(point, HUD_SCENERY_PICK_ADDITION));
        if (tool->IsRepairTargetValid())
            tool->RepairTarget();
    } else if (tool->IsGhostValid()) {
        tool->Build();
        // Fetched again after Build, which can end the tool. The message is suppressed before
        // PlaceGhost, so that setting the ghost down again after building is covered by it.
        if (HudScenery* still = g_HudScenery) {
            still->SetSuppressNextMessage(true);
            still->PlaceGhost(false);
        }
    }
}

// Painting by dragging; neither the layouts nor match pending stop it.
void LoScenerySelector::PointerTouchMoved(const MthVector2& point) {
    HudScenery* tool = g_HudScenery;
    if (screen_pointer_mode() && tool != nullptr && tool->IsPaintMode())
        tool->RepaintAtScreenPoint(point);
}

// -1 in every field makes the next pick count as a new place, so UpdateHoverPlacement locates the
// ghost again even if the pointer has not moved.
void LoScenerySelector::ForgetLocatedPoint() {
    m_LocatedX = m_LocatedY = m_LocatedHeight = m_LocatedEdge = m_LocatedQuadrant = -1;
}

// Moves the ghost or the removal target with the pointer. It does the costly locating only when
// the pick has changed in a way that matters to the item.
void LoScenerySelector::UpdateHoverPlacement() {
    HudScenery* tool = g_HudScenery;
    HelixEngine* e = engine();
    if (tool == nullptr || e == nullptr || g_GameSession == nullptr || m_MouseHeld)
        return;
    const MthVector2 p = e->GetPointerPosition();
    if (screen_over_layout(p))
        return;
    // Over the world: the delay after a choice only holds while the pointer stays on the window.
    m_ExpandDelay = 0.0f;
    // During a height drag the pointer's vertical movement sets the height, so the ghost stays on
    // its tile and no pick is made.
    if (tool->IsHeightDragActive()) {
        if (tool->DragHeightTo(p.y))
            OnToolChanged(1);
        return;
    }
    const PickResult& pick =
        g_GameSession->LocateAtScreenPoint(0, whole(p.x), whole(p.y), HUD_SCENERY_PICK_LAND_NEIGHBOURS);
    // With nothing hit, the ghost and the remembered place stay as they are.
    if (pick.m_HitType < 0)
        return;
    const int x = pick.m_TileX, y = pick.m_TileY, height = int(pick.m_TileZ);
    const int edge = pick.m_Edge, quadrant = pick.m_Quarter;
    // Edge and quadrant count only for items placed by them. For an item that fills a tile, moving
    // from quadrant 1 to 2 of the same tile changes nothing and the function returns.
    bool changed = x != m_LocatedX || y != m_LocatedY || height != m_LocatedHeight;
    if (tool->IsQuadrantPlacement())
        changed = changed || quadrant != m_LocatedQuadrant;
    else if (tool->IsEdgePlacement())
        changed = changed || edge != m_LocatedEdge;
    if (!changed)
        return;
    if (!tool->IsPaintMode()) {
        // Invalid until a target is found. In repair mode, or with no item selected, it stays so,
        // and repair targets are looked up on the click instead.
        tool->SetGhostValid(false);
        if (tool->IsRemoveMode()) {
            tool->SetGhostValid(tool->SelectRemoveTarget(p, HUD_SCENERY_PICK_REMOVABLE));
        } else if (tool->GetSelectedItem() >= 0 && !tool->IsRepairMode()) {
            // Footpath additions and banners go on a path, else on the land under it.
            const uint8_t kind = tool->GetItemKind();
            // A failed try on the footpath leaves this false, which leads to the try on the land;
            // other kinds go straight to the land.
            bool placed = false;
            if (kind == HUD_SCENERY_KIND_ADDITION || kind == HUD_SCENERY_KIND_BANNER)
                placed = tool->LocateTarget(p, HUD_SCENERY_PICK_FOOTPATH, true);
            if (!placed)
                placed = tool->LocateTarget(p, HUD_SCENERY_PICK_LAND, true);
            tool->SetGhostValid(placed);
        }
    }
    // Remembered even if locating failed or painting skipped it, so the same place is not tried
    // again in each frame.
    m_LocatedX = x;
    m_LocatedY = y;
    m_LocatedHeight = height;
    m_LocatedEdge = edge;
    m_LocatedQuadrant = quadrant;
}

// ---- Keys ---------------------------------------------------------------------------------------

void LoScenerySelector::PointerKeyDown(int keyCode) {
    HudScenery* tool = g_HudScenery;
    if (!screen_pointer_mode() || !AcceptsInput() || tool == nullptr || g_HudManager == nullptr)
        return;
    // Cancelling comes before all other keys; once it has taken the key, nothing below sees it.
    if (screen_cancel_construction(this, keyCode))
        return;
    if (g_HudManager->IsKeyForAction(keyCode, HUD_ACTION_ROTATE_CONSTRUCTION)) {
        // The key obeys the same rule as the button: an item that cannot rotate has no visible
        // button. The key is used up either way.
        if (shown(m_Buttons[PANEL_ROTATE])) {
            g_HudManager->PlayReleaseSoundPanned();
            ActivateToolButton(PANEL_ROTATE);
        }
        return;
    }
    // A held key's repeats start nothing again.
    if (keyCode == KEY_CONTROL && !m_Key17Held)
        MatchKeyDown();
    else if (keyCode == KEY_SHIFT && !m_Key16Held)
        HeightKeyDown();
}

void LoScenerySelector::PointerKeyUp(int keyCode) {
    // Does not ask AcceptsInput as PointerKeyDown does, so letting go clears the held flags even
    // when the window takes no input at that moment.
    HudScenery* tool = g_HudScenery;
    HelixEngine* e = engine();
    if (!screen_pointer_mode() || tool == nullptr || e == nullptr)
        return;
    if (keyCode == KEY_CONTROL) {
        m_Key17Held = false;
        // Ends only the waiting. The height that MatchKeyDown marked as set is not cleared here.
        tool->SetMatchPending(false);
        // In the gamepad's height mode the ghost is not located again, since the pointer is then
        // used for the height.
        if (!m_GamepadHeightMode)
            tool->SetGhostValid(tool->LocateTarget(e->GetPointerPosition(), HUD_SCENERY_PICK_LAND, true));
    } else if (keyCode == KEY_SHIFT) {
        m_Key16Held = false;
        // While key 17 is still held, the last offset used is kept for the matched height;
        // otherwise the ghost goes back to offset 0.
        tool->SetHeightOffset(m_Key17Held ? tool->GetLastOffsetUsed() : 0);
        tool->SetSuppressNextMessage(true);
        tool->SetGroundMode(false);
        tool->PlaceGhost(false);
        tool->EndHeightDrag();
    }
}

// Key 17: the height of the object under the pointer is locked for the ghost.
void LoScenerySelector::MatchKeyDown() {
    HudScenery* tool = g_HudScenery;
    HelixEngine* e = engine();
    if (tool == nullptr || e == nullptr || g_GameSession == nullptr)
        return;
    // Set at once, so that repeats of the held key do not lock a new height; PointerKeyUp clears
    // it.
    m_Key17Held = true;
    tool->SetSuppressNextMessage(true);
    const MthVector2 p = e->GetPointerPosition();
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(0, whole(p.x), whole(p.y), HUD_SCENERY_PICK_ANY_HEIGHT);
    // The offset is taken off so that locked height plus offset gives the picked height again: a
    // pick at 100 with an offset of 16 locks 84. Without a hit the former locked height stays.
    if (pick.m_HitType >= 0)
        tool->SetLockedHeight(int(pick.m_TileZ) - tool->GetHeightOffset());
    tool->SetMatchPending(true);
    tool->SetHeightSet(true);
    tool->SetGhostValid(tool->LocateTarget(p, HUD_SCENERY_PICK_LAND, true));
    // The place is forgotten so that the hover update right after it does not return early for an
    // unchanged pick.
    ForgetLocatedPoint();
    UpdateHoverPlacement();
}

// Key 16: ground mode, then a height drag from the pointer's height on the screen.
void LoScenerySelector::HeightKeyDown() {
    HudScenery* tool = g_HudScenery;
    HelixEngine* e = engine();
    if (tool == nullptr || e == nullptr)
        return;
    m_Key16Held = true;
    // With key 17 held the matched height must survive, so ground mode and the cleared offset are
    // skipped; the drag then starts from that height.
    if (!m_Key17Held && !tool->IsGroundMode()) {
        tool->SetGroundMode(true);
        tool->SetHeightOffset(0);
        tool->PlaceGhost(false);
    }
    // The pointer's height at this moment is the zero of the drag; UpdateHoverPlacement passes on
    // the later positions.
    tool->BeginHeightDrag(e->GetPointerPosition().y);
}

// ---- The gamepad --------------------------------------------------------------------------------

void LoScenerySelector::UpdateGamepad() {
    // Turns the pad's actions into the same key and rotation calls that the keyboard uses. It does
    // nothing while the game is paused or without gamepad bindings.
    HudScenery* tool = g_HudScenery;
    HelixEngine* e = engine();
    if (tool == nullptr || e == nullptr || g_GameSession == nullptr || g_GameSession->IsPaused() ||
        !e->HasGamepadBindings())
        return;
    const bool over = screen_over_layout(e->GetPointerPosition());
    // 1. Match height as keys 17 down and up.
    if (!tool->IsFixedHeight()) {
        if (screen_pad_fires(e, PAD_CONTROL_DOWN)) {
            // Remembers that the pad pressed key 17, so the key can be let go if an item of fixed
            // height is chosen meanwhile.
            m_GamepadKey17 = true;
            PointerKeyDown(KEY_CONTROL);
        }
        if (screen_pad_fires(e, PAD_CONTROL_UP)) {
            m_GamepadKey17 = false;
            PointerKeyUp(KEY_CONTROL);
        }
    } else if (m_GamepadKey17 || (m_GamepadHeightMode && m_Key17Held)) {
        // The up action is not read for an item of fixed height, so the key is released on its
        // behalf. Otherwise the match would stay pending and keep most of the panel hidden.
        m_GamepadKey17 = false;
        PointerKeyUp(KEY_CONTROL);
    }
    // Read again in case the key handling above has ended the tool.
    if ((tool = g_HudScenery) == nullptr)
        return;
    // 2. Quarter turns.
    if (!over && shown(m_Buttons[PANEL_ROTATE])) {
        // Left is asked first, so if both actions fire in one frame only the left turn is made.
        if (screen_pad_fires(e, PAD_ROTATE_LEFT)) {
            tool->RotateGhostPrev();
            ApplyRotation();
        } else if (screen_pad_fires(e, PAD_ROTATE_RIGHT)) {
            tool->RotateGhostNext();
            ApplyRotation();
        }
    }
    // 3. The height mode. An item of fixed height chosen while it is on ends it: no action could
    // turn it off for that item, and its drag would hold the hover.
    if (tool->IsFixedHeight() && m_GamepadHeightMode) {
        m_GamepadHeightMode = false;
        // The cursor kind is put back only if it is still that of the height mode, so a kind set
        // for the newly chosen item is not overwritten.
        if (tool->GetCursorKind() == HEIGHT_MODE_CURSOR_KIND)
            tool->SetCursorKind(m_SavedCursorKind);
        // Letting go of key 16 ends the height drag, which frees the hover placement again.
        PointerKeyUp(KEY_SHIFT);
        return;
    }
    if (tool->IsFixedHeight() || over)
        return;
    // Up and down both act as a switch: either one starts the mode, and either one ends it. The
    // other actions in the list count only while it is on.
    bool toggle = screen_pad_fires(e, PAD_HEIGHT_UP) || screen_pad_fires(e, PAD_HEIGHT_DOWN);
    if (m_GamepadHeightMode)
        for (int action : PAD_HEIGHT_MODE_ENDS)
            toggle = toggle || screen_pad_fires(e, action);
    if (!toggle)
        return;
    // Flipped before the key calls, because PointerKeyUp and the code that follows read the new
    // state.
    m_GamepadHeightMode = !m_GamepadHeightMode;
    if (m_GamepadHeightMode) {
        // Saved before it is replaced; leaving the mode puts this kind back.
        m_SavedCursorKind = tool->GetCursorKind();
        tool->SetCursorKind(HEIGHT_MODE_CURSOR_KIND);
        PointerKeyDown(KEY_SHIFT);
        if (HudScenery* still = g_HudScenery) {
            // A match left pending would hold back clicks and hide the panel's buttons, so it is
            // dropped when the mode begins.
            still->SetMatchPending(false);
            still->SnapHeight();
        }
    } else {
        tool->SetCursorKind(m_SavedCursorKind);
        PointerKeyUp(KEY_SHIFT);
    }
}
