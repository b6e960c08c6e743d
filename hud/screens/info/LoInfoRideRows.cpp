// The rows the ride window's tabs share: a label with a value on a light box and - and +
// buttons at the right edge, optionally led by a switch; and a plain switch with its label.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game/core/game_session.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/LoInfoRide.h"

namespace {

constexpr float VALUE_SCALE = 0.7f;
constexpr float SWITCH_SIZE = 16.0f;
constexpr int TEXT_BYTES = 128;

// The anchor follows the justification: right-justified text hangs from the parent's right edge,
// so its x is an offset from there and is negative to move inwards. Any other justification
// measures x from the left edge.
GUIText* make_text(int layer, GUIObject* parent, float x, float y, float scale, const float ink[4], int justify) {
    return info_page_text(layer, parent, justify == GUIText::JUSTIFY_RIGHT ? GUI_ANCHOR_RIGHT : GUI_ANCHOR_LEFT,
                          GUI_ANCHOR_TOP, x, y, scale, ink, justify);
}

// Only two looks are passed for the four entries: the first two share the normal image and the
// last two the pressed one.
GUIButtonIcon* make_step_button(int layer, GUIObject* parent, const char* name, float x, float y, float size, int image,
                                int normal, int pressed) {
    return info_icon_button(layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, name, x, y, image,
                            {normal, normal, pressed, pressed}, size);
}

// Yields null without the templates, so the slot it fills may stay empty. The templates object is
// shared, so its settings are reset first and the size is set before the button is made.
GUIButtonIcon* make_switch(int layer, GUIObject* parent, const char* name, float x, float y) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    const float side = screen_control_side(SWITCH_SIZE);
    t.SetButtonSize(side, side);
    return screen_make(GUITYPE_BUTTON_ICON, layer, [&](GUIObject* made) {
        return t.MakeToggleButton(made, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, name, x, y);
    });
}

// A null name turns into an empty id, while a null object is passed over, so an unfilled slot can
// be handed in.
void rename(GUIObject* object, const char* name) {
    if (object != nullptr)
        object->SetId(name != nullptr ? name : "");
}

}  // namespace

// ---- Building ------------------------------------------------------------------------------------------

float LoInfoRide::ListHeight() { return screen_control_side(LIST_HEIGHT); }
float LoInfoRide::RowHeight() { return screen_control_side(ROW_HEIGHT); }
// The extra height a row takes once its control side has been adjusted for the screen. Code that
// steps down by a fixed distance adds this, or enlarged rows would overlap.
float LoInfoRide::Taller() { return RowHeight() - ROW_HEIGHT; }

// Takes y as the top edge of the row and centres every part on rowY, half the adjusted height
// below it. The whole block of slots must fit between TAB_SLOT and WIDGET_SLOTS, otherwise nothing
// is built.
void LoInfoRide::BuildSpinnerRow(GUIObject* parent, int firstSlot, const char* name, float y, float width,
                                 float height) {
    if (firstSlot < TAB_SLOT || firstSlot + SPINNER_ROW_SLOTS > WIDGET_SLOTS)
        return;
    const float h = screen_control_side(height);
    // The parts share the width without overlapping. With width 244 and h 16 the box is 80 wide:
    // the label may run from 4 to 128, the box covers 128 to 208, minus 210 to 226 and plus 226 to
    // 242, which leaves 2 at the right edge.
    const float box = (width - 4.0f) / 3.0f;
    const float rowY = y - h / 2.0f;
    GUIText* label = make_text(m_Layer, parent, 4.0f, rowY, INFO_TEXT_SIZE, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT);
    if (label != nullptr) {
        label->SetMaxWidth(true, width - 8.0f - box - 2.0f * h);
        label->SetAutoScale(true, 0.3f);
    }
    Slot(firstSlot + ROW_LABEL) = label;
    // The value is a child of the box, so it exists only if the box could be spawned. The label
    // and the two buttons do not depend on it.
    if (GUIView* frame = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer))) {
        Slot(firstSlot + ROW_BOX) = frame;
        if (parent != nullptr)
            screen_place(frame, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, width - 2.0f * h - box / 2.0f - 4.0f, rowY,
                         box, h - 2.0f);
        frame->SetColor(0.95f, 0.9f, 0.85f, 0.9f);  // light under the dark value
        // The x of -2 counts from the right edge of the box, which keeps the digits just inside
        // it.
        if (GUIText* value =
                make_text(m_Layer, frame, -2.0f, 0.0f, VALUE_SCALE, SCREEN_INK_DARK, GUIText::JUSTIFY_RIGHT)) {
            value->SetVertAnchor(GUI_ANCHOR_CENTER);
            value->SetMaxWidth(true, box - 4.0f);
            value->SetAutoScale(true, 0.3f);
            Slot(firstSlot + ROW_VALUE) = value;
        }
    }
    // Both buttons carry the same name. Presses are told apart by comparing the sender with the
    // widgets in the two slots, so the minus and plus slots must not be swapped.
    Slot(firstSlot + ROW_MINUS) =
        make_step_button(m_Layer, parent, name, width - h / 2.0f - h - 2.0f, rowY, h, 20, 127, 128);
    Slot(firstSlot + ROW_PLUS) =
        make_step_button(m_Layer, parent, name, width - h / 2.0f - 2.0f, rowY, h, 21, 131, 132);
}

void LoInfoRide::BuildSwitchSpinnerRow(GUIObject* parent, int firstSlot, const char* name, float y, float width,
                                       float height) {
    // The larger slot count is checked before anything is made. BuildSpinnerRow checks only its
    // own smaller block, so relying on it could leave a row without room for its switch.
    if (firstSlot < TAB_SLOT || firstSlot + SWITCH_SPINNER_ROW_SLOTS > WIDGET_SLOTS)
        return;
    BuildSpinnerRow(parent, firstSlot, name, y, width, height);
    const float side = screen_control_side(SWITCH_SIZE), rowY = y - screen_control_side(height) / 2.0f;
    Slot(firstSlot + ROW_SWITCH) = make_switch(m_Layer, parent, name, 2.0f + side / 2.0f, rowY);
    // BuildSpinnerRow put the label at 4, where the switch now sits, so it moves to the right of
    // the switch.
    if (GUIObject* label = Slot(firstSlot + ROW_LABEL))
        label->SetPositionXY(6.0f + side, rowY);
}

void LoInfoRide::BuildSwitchRow(GUIObject* parent, int firstSlot, const char* name, float y, float width) {
    if (firstSlot < TAB_SLOT || firstSlot + SWITCH_ROW_SLOTS > WIDGET_SLOTS)
        return;
    // With a side of 16 and a width of 240 the switch covers 2 to 18, the label starts at 22 and
    // may be 214 wide, ending 4 before the right edge.
    const float rowY = y - RowHeight() / 2.0f, side = screen_control_side(SWITCH_SIZE);
    Slot(firstSlot + SWITCH_ROW_SWITCH) = make_switch(m_Layer, parent, name, 2.0f + side / 2.0f, rowY);
    GUIText* label =
        make_text(m_Layer, parent, 6.0f + side, rowY, INFO_TEXT_SIZE, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT);
    if (label != nullptr) {
        label->SetMaxWidth(true, width - 10.0f - side);
        label->SetAutoScale(true, 0.3f);
    }
    Slot(firstSlot + SWITCH_ROW_LABEL) = label;
}

// ---- Values ----------------------------------------------------------------------------------------------

void LoInfoRide::FormatSpinnerValue(int format, int32_t value, char* out, size_t capacity) {
    // With no room for even the terminator nothing is written, so the caller's buffer keeps what
    // it held.
    if (out == nullptr || capacity == 0)
        return;
    switch (format) {
    // Scales by 2.25 in whole numbers, dropping the fraction: 10 gives 22. The product is taken in
    // 64 bits because value * 9 would overflow 32 bits from about 239 million.
    case SPIN_SPEED_SCALED: format_speed(out, capacity, int(int64_t(value) * 9 / 4)); break;
    case SPIN_SPEED: format_speed(out, capacity, value); break;
    case SPIN_MONEY:
        // Zero is shown as a word instead of an amount of money.
        if (value == 0)
            std::snprintf(out, capacity, "%s", hud_text("HUD_FREE"));
        else
            format_money(out, capacity, value);
        break;
    case SPIN_SECONDS:
        // Only exactly 1 takes the singular; 0 and negative values take the plural.
        std::snprintf(out, capacity, "%d %s", value, hud_text(value == 1 ? "HUD_SEC" : "HUD_SECS"));
        break;
    case SPIN_MINUTES_SECONDS:
        // Under a minute in either direction only seconds are shown. This also keeps the sign: -30
        // / 60 is 0, so the longer form would lose the minus. From a minute up, -90 gives -1
        // minute and, through abs, 30 seconds, so the minus appears once.
        if (value > -60 && value < 60)
            std::snprintf(out, capacity, "%d%s", value, hud_text("HUD_SEC"));
        else
            std::snprintf(out, capacity, "%d%s:%d%s", value / 60, hud_text("HUD_MIN"), std::abs(value % 60),
                          hud_text("HUD_SECS"));
        break;
    default: std::snprintf(out, capacity, "%d", value); break;
    }
}

// The bit selects the ride option that must be set in the record for the row to appear. A hidden
// row returns early and keeps its old texts, which are rewritten when it is shown again.
void LoInfoRide::UpdateSpinnerRow(int firstSlot, const char* label, int format, const ValueRange& spinner, uint32_t bit,
                                  const char* name) {
    if (firstSlot < TAB_SLOT || firstSlot + SPINNER_ROW_SLOTS > WIDGET_SLOTS)
        return;
    const bool shown = (m_Info.m_Ride.m_OptionMask & bit) != 0;
    for (int i = 0; i < SPINNER_ROW_SLOTS; ++i)
        screen_show(GetWidget(firstSlot + i), shown);
    if (!shown)
        return;
    screen_set_text(GetWidget(firstSlot + ROW_LABEL), label != nullptr ? label : "");
    char value[TEXT_BYTES];
    FormatSpinnerValue(format, spinner.m_Current, value, sizeof value);
    screen_set_text(GetWidget(firstSlot + ROW_VALUE), value);
    // The loop above has just shown both buttons, so a fixed spinner has to hide them again here.
    // Moving this before the loop would bring them back.
    const bool adjustable = spinner.m_Flag == 0;
    screen_show(GetWidget(firstSlot + ROW_MINUS), adjustable);
    screen_show(GetWidget(firstSlot + ROW_PLUS), adjustable);
    // A null name leaves the current ids alone; otherwise both buttons get the same one, as when
    // they were built.
    if (name != nullptr) {
        rename(GetWidget(firstSlot + ROW_MINUS), name);
        rename(GetWidget(firstSlot + ROW_PLUS), name);
    }
}

// Label and switch appear together under the option bit. The state comes from the ride's record,
// so it replaces whatever a press has flipped the switch to.
void LoInfoRide::UpdateSwitchRow(int firstSlot, const char* label, bool on, uint32_t bit) {
    if (firstSlot < TAB_SLOT || firstSlot + SWITCH_ROW_SLOTS > WIDGET_SLOTS)
        return;
    const bool shown = (m_Info.m_Ride.m_OptionMask & bit) != 0;
    screen_show(GetWidget(firstSlot + SWITCH_ROW_SWITCH), shown);
    screen_show(GetWidget(firstSlot + SWITCH_ROW_LABEL), shown);
    if (!shown)
        return;
    screen_set_text(GetWidget(firstSlot + SWITCH_ROW_LABEL), label != nullptr ? label : "");
    if (GUIButtonIcon* button = GUIButtonIcon::FromObject(GetWidget(firstSlot + SWITCH_ROW_SWITCH)))
        button->SetToggleState(on);
}

// ---- Steps -----------------------------------------------------------------------------------------------

int32_t LoInfoRide::SpinnerTarget(const ValueRange& spinner, bool up) {
    // A record refilled after a change of type may hold a value outside its range: it only
    // ever moves towards the range. A step that carries it past a limit is sent as it is: the
    // game keeps the ride within what it can take.
    const int64_t step = spinner.m_Step > 0 ? spinner.m_Step : 1;
    // Working in 64 bits lets the step be added near the 32-bit limits without overflow, and the
    // result is clamped on return. With a range of 0 to 10 and a step of 4, going up from 8 gives
    // 12, and going up from 10 stays at 10. From a stray 15, up stays at 15 and down gives 11. A
    // step of zero or less counts as 1.
    const int64_t value = spinner.m_Current;
    int64_t target = value;
    if (up && value < spinner.m_Maximum)
        target = value + step;
    else if (!up && value > spinner.m_Minimum)
        target = value - step;
    return int32_t(std::clamp<int64_t>(target, INT32_MIN, INT32_MAX));
}

// Returns true only if a new value was sent, so false covers a foreign sender, a fixed or hidden
// spinner and a value already at its limit.
bool LoInfoRide::StepSpinner(GUIObject* pressed, int firstSlot, const ValueRange& spinner, int valueId) {
    if (pressed == nullptr || g_GameSession == nullptr || firstSlot < TAB_SLOT ||
        firstSlot + SPINNER_ROW_SLOTS > WIDGET_SLOTS)
        return false;
    bool up = false;
    if (pressed == GetWidget(firstSlot + ROW_PLUS))
        up = true;
    else if (pressed != GetWidget(firstSlot + ROW_MINUS))
        return false;
    // A fixed spinner shows no buttons, and a hidden row none either.
    if (spinner.m_Flag != 0 || !pressed->GetCanDraw())
        return false;
    const int32_t target = SpinnerTarget(spinner, up);
    // An unchanged target means the limit in that direction is reached, so the game is not asked
    // and no error can come up.
    if (target == spinner.m_Current)
        return false;
    g_GameSession->RideWindowAdjustValue(m_Locator, &m_Info, valueId, target);
    // The window may have closed as a result of the call, and then its widgets must be left alone.
    // The step was still sent, hence true.
    if (CloseIfGone())
        return true;
    ShowAdjustError();
    UpdateTab();
    return true;
}

// The null test comes first because a null sender would otherwise equal a button slot that was
// never filled.
bool LoInfoRide::IsRowStepButton(GUIObject* sender, int firstSlot) const {
    return sender != nullptr &&
           (sender == GetWidget(firstSlot + ROW_MINUS) || sender == GetWidget(firstSlot + ROW_PLUS));
}

// Sends the switch's own state instead of the opposite of the record. The UpdateTab that follows
// lets the tab show what the record holds after the call.
bool LoInfoRide::SendSwitch(GUIObject* sender, int boolId) {
    GUIButtonIcon* button = GUIButtonIcon::FromObject(sender);
    if (button == nullptr || g_GameSession == nullptr)
        return false;
    // The toggle has already flipped when its activation arrives.
    g_GameSession->RideWindowAdjustBool(m_Locator, &m_Info, boolId, button->GetToggleState());
    if (CloseIfGone())
        return true;
    ShowAdjustError();
    UpdateTab();
    return true;
}

// Splits the events of a combined row: the switch goes to OnSwitchEvent with boolId, everything
// else to OnSpinnerEvent with valueId. Events of the switch count as handled whatever
// OnSwitchEvent returns.
bool LoInfoRide::OnSwitchSpinnerEvent(GUIObject* sender, int eventType, int firstSlot, const ValueRange& spinner,
                                      int valueId, int boolId) {
    if (sender == nullptr || firstSlot < TAB_SLOT || firstSlot + SWITCH_SPINNER_ROW_SLOTS > WIDGET_SLOTS)
        return false;
    GUIObject* toggle = GetWidget(firstSlot + ROW_SWITCH);
    if (sender != toggle)
        return OnSpinnerEvent(sender, eventType, firstSlot, spinner, valueId);
    // The switch has nothing to repeat: every activation sends the state it now shows.
    OnSwitchEvent(sender, eventType, firstSlot + ROW_SWITCH, boolId);
    return true;
}

// Handles a step button from press to release. A press starts the hold, and leaving the button or
// losing focus ends it. All other events of the two buttons are swallowed, so the caller need not
// look further.
bool LoInfoRide::OnSpinnerEvent(GUIObject* sender, int eventType, int firstSlot, const ValueRange& spinner,
                                int valueId) {
    if (!IsRowStepButton(sender, firstSlot))
        return false;
    switch (eventType) {
    case GUI_EVENT_PRESS: StartHold(sender); break;
    case GUI_EVENT_TOUCH_LEAVE:
    case GUI_EVENT_FOCUS_LOST: EndHold(); break;
    case GUI_EVENT_RELEASE:
        // A release steps only if the hold still grants an activation. The sound belongs to that
        // release and is played even when StepSpinner then finds the value at its limit and sends
        // nothing.
        if (!TakeHeldActivation())
            break;
        if (g_HudManager != nullptr)
            g_HudManager->PlayReleaseSoundPanned();
        StepSpinner(sender, firstSlot, spinner, valueId);
        break;
    default: break;
    }
    return true;
}

// Sets a single switch by its slot, apart from any label. While its option bit is clear the switch
// is hidden and keeps its last state.
void LoInfoRide::SetRowSwitch(int slot, bool on, uint32_t bit) {
    GUIButtonIcon* button = GUIButtonIcon::FromObject(GetWidget(slot));
    if (button == nullptr)
        return;
    const bool shown = (m_Info.m_Ride.m_OptionMask & bit) != 0;
    button->SetCanDraw(shown);
    if (shown)
        button->SetToggleState(on);
}

bool LoInfoRide::OnSwitchEvent(GUIObject* sender, int eventType, int switchSlot, int boolId) {
    if (sender == nullptr || sender != GetWidget(switchSlot) || g_HudManager == nullptr)
        return false;
    // Only a release sends the state. Other events of this switch still return true, so they are
    // not offered to another row.
    if (info_button_released(eventType)) {
        SendSwitch(sender, boolId);
    }
    return true;
}

// An answer of -1 means the event is not for this list and the caller may try the next one.
// Anything else is consumed, but only an answer of 0 or more refreshes the tab.
bool LoInfoRide::TakeListAnswer(GUIObject* sender, int eventType, int slot, const char* prefixFormat, int menuId,
                                const DropdownList& list, bool rebuild) {
    const int answer = HandleListAnswer(sender, eventType, slot, prefixFormat, menuId, list);
    if (answer == -1)
        return false;
    // Handling the choice can finish the window, and a finished window must not be filled again.
    if (answer >= 0 && !IsFinished()) {
        if (rebuild) {
            // The old widgets go first because BuildTab fills the same slots anew. This path is
            // for choices that change which rows exist; otherwise new texts are enough.
            ClearTab();
            BuildTab();
        } else {
            UpdateTab();
        }
    }
    return true;
}
