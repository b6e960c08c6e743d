// Tab 2 of the ride window: the operating mode and its value, circuits, lift hill speed, block
// sections and the departure rules. Only the rows whose control bit the game sets are built;
// the set of rows follows the mode, so a mode change rebuilds the tab.
#include <cstdio>

#include "game/core/game_session.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/info/LoInfoRide.h"

namespace {

// Builds a column of rows chosen by the ride's option mask, then fills them from the ride record
// in m_Info. The builder, the refresh and the event handlers meet only through the OP_ slots and
// RIDE_OPTION_ bits, so a new row has to be added to each of them under the same slot. Presses
// arrive through OnOperatingTabEvent, while TickOperatingTab repeats the step of a spinner button
// that is held down.
constexpr const char* MODE_PREFIX = "InfoRideSettingsMode%llX";
constexpr const char* LOAD_PREFIX = "InfoRideSettingsWaitFor%llX";
// The departure switches in the record: bits 3 to 7 of the ride's departure flags.
constexpr int DEPART_WAIT_FOR = 0;
// These are indexes into m_DepartSwitches, and any entry other than 0 shows as on. They do not
// follow the order on screen: sync is index 2, but its row comes last.
constexpr int DEPART_LEAVE = 1;
constexpr int DEPART_SYNC = 2;
constexpr int DEPART_MIN_WAIT = 3;
constexpr int DEPART_MAX_WAIT = 4;

constexpr float ROW_STEP = 18.0f;
constexpr float WAIT_ROW_STEP = 20.0f;
// Used twice on the same line: as the width of the load list, and as what is taken off the switch
// row beside it. One value for both keeps the two from overlapping.
constexpr float LOAD_LIST_WIDTH = LoInfoRide::BASE_WIDTH / 1.8f;
constexpr int TEXT_BYTES = 128;

// The mode value's wording by the record's kind: label key, button name, value format.
struct ModeValueKind {
    const char* m_Key;
    const char* m_Name;
    // One of the SPIN_ formats, or -1 for a value that needs none of them.
    int m_Format;
};
// Indexed directly by m_ModeSettingKind, so the order is part of the record's meaning: kind 4 is
// the time limit, shown as minutes and seconds. An entry put in the middle would give every later
// kind the wrong wording.
constexpr ModeValueKind MODE_VALUE_KINDS[] = {
    {"HUD_RIDE_NUMBER_OF_ROTATIONS", "RideInfoRotations", -1},
    {"HUD_RIDE_NUMBER_OF_SWINGS", "RideInfoSwings", -1},
    {"HUD_RIDE_SPEED", "RideInfoRideSpeed", LoInfoRide::SPIN_SPEED_SCALED},
    {"HUD_RIDE_LAUNCH_SPEED", "RideInfoMaxLaunchSpeed", LoInfoRide::SPIN_SPEED_SCALED},
    {"HUD_RIDE_TIME_LIMIT", "RideInfoTimeLimit", LoInfoRide::SPIN_MINUTES_SECONDS},
    {"HUD_RIDE_NUMBER_OF_LAPS", "RideInfoCircuits", -1},
    {"HUD_RIDE_MAX_GUESTS_ON_RIDE", "RideInfoMaxPeopleOnRide", -1},
};

}  // namespace

// Each optional row is placed at y, the top of the next free line, and only a row that was built
// moves y on, so missing options leave no gaps. Throughout, y equals -(height + 2). With circuits
// as the only option and no touch enlargement, the row starts at -20, height ends at 36 and the
// window is 38 high.
void LoInfoRide::BuildOperatingTab() {
    GUIObject* body = GetBody();
    const uint32_t flags = m_Info.m_Ride.m_OptionMask;
    Slot(OP_MODE_LIST) = info_list_button(m_Layer, body, "RideInfoOperatingMode", BASE_WIDTH / 2.0f,
                                          -2.0f - ListHeight() / 2.0f, BASE_WIDTH - 4.0f, ListHeight());
    // By touch every row is taller by as much as its controls.
    const float taller = Taller();
    float y = -2.0f - ROW_STEP - taller;
    float height = ROW_STEP + taller;
    auto next_row = [&](float step) {
        y -= step + taller;
        height += step + taller;
    };
    // The spinner rows under the mode list, each where the ride has its option.
    struct SpinnerOption {
        uint32_t m_Flag;
        int m_Slot;
        // Null for the mode value, because its button name depends on the value's kind and is
        // passed by RefreshOperatingTab.
        const char* m_Name;
    };
    static constexpr SpinnerOption SPINNERS[] = {{RIDE_OPTION_MODE_SETTING, OP_MODE_VALUE, nullptr},
                                                 {RIDE_OPTION_CIRCUITS, OP_CIRCUITS, "RideInfoCircuits"},
                                                 {RIDE_OPTION_LIFT_SPEED, OP_LIFT_SPEED, "RideInfoLiftHillSpeed"}};
    for (const SpinnerOption& spinner : SPINNERS) {
        if ((flags & spinner.m_Flag) == 0)
            continue;
        BuildSpinnerRow(body, spinner.m_Slot, spinner.m_Name, y, BASE_WIDTH);
        next_row(ROW_STEP);
    }
    // The step to the next line sits under the same condition as the text, so without templates no
    // empty line is left.
    if ((flags & RIDE_OPTION_MODES_34_36) && g_HudTemplates != nullptr) {
        char caption[TEXT_BYTES];
        std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_RIDE_BLOCK_SECTIONS"));
        GUIText* parts[2] = {nullptr, nullptr};
        g_HudTemplates->MakeShadowText(parts, m_Layer, body, caption, 4.0f, y - RowHeight() / 2.0f, BASE_WIDTH - 8.0f,
                                       0.65f);
        Slot(OP_BLOCK_LABEL) = parts[0];
        Slot(OP_BLOCK_VALUE) = parts[1];
        next_row(ROW_STEP);
    }
    // The switch and its list share one line, so there is a single step after both.
    if (flags & RIDE_OPTION_LOAD) {
        BuildSwitchRow(body, OP_WAIT_FOR, "RideInfoWaitFor", y, BASE_WIDTH - LOAD_LIST_WIDTH);
        Slot(OP_WAIT_FOR_LIST) =
            info_list_button(m_Layer, body, "RideInfoWaitFor", BASE_WIDTH - 2.0f - LOAD_LIST_WIDTH / 2.0f,
                             y - RowHeight() / 2.0f, LOAD_LIST_WIDTH, ListHeight());
        next_row(ROW_STEP);
    }
    if (flags & RIDE_OPTION_EXTRA_DEPARTURE) {
        BuildSwitchRow(body, OP_LEAVE, "RideInfoLeaveIfAnother", y, BASE_WIDTH);
        next_row(ROW_STEP);
    }
    // The load option is tested a second time so that the row for leaving early can stand between
    // the load row and the two waiting times.
    if (flags & RIDE_OPTION_LOAD) {
        BuildSwitchSpinnerRow(body, OP_MIN_WAIT, "RideInfoMinWaitTime", y, BASE_WIDTH);
        // A step of 20 instead of 18 sets the two waiting time rows slightly further apart.
        next_row(WAIT_ROW_STEP);
        BuildSwitchSpinnerRow(body, OP_MAX_WAIT, "RideInfoMaxWaitTime", y, BASE_WIDTH);
        next_row(ROW_STEP);
    }
    if (flags & RIDE_OPTION_PROPERTY_5) {
        BuildSwitchRow(body, OP_SYNC, "RideInfoSyncStation", y, BASE_WIDTH);
        next_row(ROW_STEP);
    }
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(height + 2.0f);
    UpdateTab();
}

// Goes through all the rows whether they were built or not, and hands each helper the option bit
// that its row was built under.
void LoInfoRide::RefreshOperatingTab() {
    const RideWindowData& d = m_Info.m_Ride;
    char label[TEXT_BYTES];
    SetEntryButtonText(OP_MODE_LIST, d.m_Modes);

    const int kinds = int(sizeof MODE_VALUE_KINDS / sizeof MODE_VALUE_KINDS[0]);
    // A kind past the end of the table must not index it. Its number is still shown, under a fixed
    // caption and without a format.
    if (d.m_ModeSettingKind < kinds) {
        const ModeValueKind& kind = MODE_VALUE_KINDS[d.m_ModeSettingKind];
        std::snprintf(label, sizeof label, "%s:", hud_text(kind.m_Key));
        UpdateSpinnerRow(OP_MODE_VALUE, label, kind.m_Format, d.m_ModeSetting, RIDE_OPTION_MODE_SETTING, kind.m_Name);
    } else {
        UpdateSpinnerRow(OP_MODE_VALUE, "Unknown type", -1, d.m_ModeSetting, RIDE_OPTION_MODE_SETTING, nullptr);
    }
    UpdateSpinnerRow(OP_CIRCUITS, hud_text("HUD_RIDE_NUMBER_OF_CIRCUITS"), -1, d.m_Circuits, RIDE_OPTION_CIRCUITS,
                     nullptr);
    UpdateSpinnerRow(OP_LIFT_SPEED, hud_text("HUD_RIDE_LIFT_HILL_CHAIN_SPEED"), SPIN_SPEED, d.m_LiftSpeed,
                     RIDE_OPTION_LIFT_SPEED, nullptr);

    char number[32];
    // This row is plain text with no helper of its own, so the number is formatted here even when
    // the row is absent.
    std::snprintf(number, sizeof number, "%d", d.m_BlockSections);
    screen_set_text(GetWidget(OP_BLOCK_VALUE), number);

    UpdateSwitchRow(OP_WAIT_FOR, hud_text("HUD_RIDE_WAIT_FOR"), d.m_DepartSwitches[DEPART_WAIT_FOR] != 0,
                    RIDE_OPTION_LOAD);
    SetEntryButtonText(OP_WAIT_FOR_LIST, d.m_LoadLevels);
    // The same switch is worded for boats or for trains, as the record says.
    UpdateSwitchRow(
        OP_LEAVE,
        hud_text(d.m_ExtraSwitchVariant ? "HUD_RIDE_LEAVE_IF_ANOTHER_BOAT" : "HUD_RIDE_LEAVE_IF_ANOTHER_TRAIN"),
        d.m_DepartSwitches[DEPART_LEAVE] != 0, RIDE_OPTION_EXTRA_DEPARTURE);

    UpdateSpinnerRow(OP_MIN_WAIT, hud_text("HUD_RIDE_MINIMUM_WAITING_TIME"), SPIN_SECONDS, d.m_MinWaitingTime,
                     RIDE_OPTION_LOAD, nullptr);
    UpdateSpinnerRow(OP_MAX_WAIT, hud_text("HUD_RIDE_MAXIMIUM_WAITING_TIME"), SPIN_SECONDS, d.m_MaxWaitingTime,
                     RIDE_OPTION_LOAD, nullptr);
    // The waiting time rows hold a switch as well as a spinner, and the spinner update does not
    // take the switch state, so it is set separately at the row's ROW_SWITCH offset.
    SetRowSwitch(OP_MIN_WAIT + ROW_SWITCH, d.m_DepartSwitches[DEPART_MIN_WAIT] != 0, RIDE_OPTION_LOAD);
    SetRowSwitch(OP_MAX_WAIT + ROW_SWITCH, d.m_DepartSwitches[DEPART_MAX_WAIT] != 0, RIDE_OPTION_LOAD);

    UpdateSwitchRow(OP_SYNC, hud_text("HUD_RIDE_SYNCHRONIZE_WITH_ADJACENT"), d.m_DepartSwitches[DEPART_SYNC] != 0,
                    RIDE_OPTION_PROPERTY_5);
}

// Does nothing until StepHold returns a held button. The button is then offered to the spinner
// rows in turn, and the first one that claims it ends the search.
void LoInfoRide::TickOperatingTab(float dt) {
    GUIObject* held = StepHold(dt);
    if (held == nullptr)
        return;
    RideWindowData& d = m_Info.m_Ride;
    if (StepSpinner(held, OP_MODE_VALUE, d.m_ModeSetting, VALUE_MODE) ||
        StepSpinner(held, OP_CIRCUITS, d.m_Circuits, VALUE_CIRCUITS) ||
        StepSpinner(held, OP_LIFT_SPEED, d.m_LiftSpeed, VALUE_LIFT) ||
        StepSpinner(held, OP_MIN_WAIT, d.m_MinWaitingTime, VALUE_MIN_WAIT))
        return;
    StepSpinner(held, OP_MAX_WAIT, d.m_MaxWaitingTime, VALUE_MAX_WAIT);
}

void LoInfoRide::OnOperatingTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    RideWindowData& d = m_Info.m_Ride;
    // The handlers are tried in turn and each returns true when the event was its own. Opening a
    // list comes first, then its answers, the switches and the spinners.
    if (HandleListButton(sender, eventType, OP_MODE_LIST, MODE_PREFIX, d.m_Modes) ||
        HandleListButton(sender, eventType, OP_WAIT_FOR_LIST, LOAD_PREFIX, d.m_LoadLevels))
        return;
    // The rows depend on the mode.
    if (TakeListAnswer(sender, eventType, OP_MODE_LIST, MODE_PREFIX, MENU_MODE, d.m_Modes, true) ||
        TakeListAnswer(sender, eventType, OP_WAIT_FOR_LIST, LOAD_PREFIX, MENU_LOAD, d.m_LoadLevels, false))
        return;
    // Plain switch rows keep their switch at SWITCH_ROW_SWITCH, not at the ROW_SWITCH offset used
    // by the waiting time rows.
    if (OnSwitchEvent(sender, eventType, OP_WAIT_FOR + SWITCH_ROW_SWITCH, BOOL_WAIT_FOR) ||
        OnSwitchEvent(sender, eventType, OP_LEAVE + SWITCH_ROW_SWITCH, BOOL_LEAVE) ||
        OnSwitchEvent(sender, eventType, OP_SYNC + SWITCH_ROW_SWITCH, BOOL_SYNC))
        return;
    // The waiting time rows go through OnSwitchSpinnerEvent, which gets both a VALUE_ and a BOOL_
    // id because either part of the row can be pressed.
    if (OnSpinnerEvent(sender, eventType, OP_MODE_VALUE, d.m_ModeSetting, VALUE_MODE) ||
        OnSpinnerEvent(sender, eventType, OP_CIRCUITS, d.m_Circuits, VALUE_CIRCUITS) ||
        OnSpinnerEvent(sender, eventType, OP_LIFT_SPEED, d.m_LiftSpeed, VALUE_LIFT) ||
        OnSwitchSpinnerEvent(sender, eventType, OP_MIN_WAIT, d.m_MinWaitingTime, VALUE_MIN_WAIT, BOOL_MIN_WAIT))
        return;
    OnSwitchSpinnerEvent(sender, eventType, OP_MAX_WAIT, d.m_MaxWaitingTime, VALUE_MAX_WAIT, BOOL_MAX_WAIT);
}
