// Tab 3 of the ride window: reliability and downtime with their bars, the time since the last
// inspection, the inspection interval, the current or last breakdown with the mechanic's
// progress, and the button that shows the mechanic who serves the ride.
#include <cstdio>

#include "game/core/game_session.h"
#include "game/rides/ride_window_preview_types.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEditor.h"
#include "hud/HudGame.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/LoInfoRide.h"

namespace {

// Lays the page out once, then rewrites its texts, inks and bars from the ride record in m_Info.
// BuildMaintenanceTab keeps its widgets under MT_ slots, and RefreshMaintenanceTab finds them
// again by the same slots. TickMaintenanceTab reads the record anew about once a second. Events go
// to the inspection list first and then to the call button, which asks the session for a mechanic
// and opens that staff window.
constexpr const char* INSPECTION_PREFIX = "InfoRideMaintenanceInspection%llX";
constexpr float CONTENT = 224.0f;
constexpr float HEIGHT = 82.0f;
constexpr float BAR_WIDTH = 114.0f;
constexpr float BAR_HEIGHT = 6.0f;
constexpr float CALL_SIZE = 25.0f;
constexpr int CALL_IMAGE = 227;
constexpr int RELIABILITY_COLOUR = 14;
constexpr int DOWNTIME_COLOUR = 28;
constexpr uint8_t MORE_THAN_FOUR_HOURS = 255;
constexpr float REFRESH_SECONDS = 1.0f;
constexpr int TEXT_BYTES = 192;

constexpr float ALERT_INK[4] = {0.7f, 0.0f, 0.0f, 1.0f};
constexpr float BAR_BACK[4] = {0.25f, 0.25f, 0.25f, 1.0f};

GUIText* make_text(int layer, GUIObject* parent, int horz, float x, float y, float scale, const float ink[4],
                   int justify) {
    return info_page_text(layer, parent, horz, GUI_ANCHOR_TOP, x, y, scale, ink, justify);
}

// The right argument is the bar's right edge, while the placing is by the centre, so half the
// width comes off. Both bars end at 224 - 20 - 4 = 200, which puts the centre at 143 and the left
// end at 86.
GUILoadingBar* make_bar(int layer, GUIObject* parent, float right, float y, int colour) {
    GUILoadingBar* bar = GUILoadingBar::FromObject(lo_box_spawn(GUITYPE_LOADING_BAR, layer));
    if (bar == nullptr)
        return nullptr;
    if (parent != nullptr)
        screen_place(bar, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, right - BAR_WIDTH / 2.0f, y, BAR_WIDTH, BAR_HEIGHT);
    bar->SetSegmentTexture(hud_ui_item(HUD_ITEM_UI), 30, 31, 32);
    bar->SetColorV(BAR_BACK);
    HudColour fill{};
    hud_palette_colour(colour, &fill);
    bar->SetBarColor(fill.m_Rgba);
    return bar;
}

void set_ink(GUIObject* object, const float ink[4]) {
    if (GUIText* text = GUIText::FromObject(object))
        text->SetColorV(ink);
}

// One whole percent feeds both widgets: 75 is written as "75%" and sets the bar to 0.75. The value
// is not clamped here, so the record has to hold 0 to 100.
void set_percent(GUIObject* value, GUIObject* bar, int percent) {
    char shown[16];
    std::snprintf(shown, sizeof shown, "%d%%", percent);
    screen_set_text(value, shown);
    if (GUILoadingBar* b = GUILoadingBar::FromObject(bar))
        b->SetProgress(float(percent) / 100.0f);
}

// Gives HudGame::OpenStaffInfo the plain function form that info_raise_or_open takes; the context
// is the mechanic's locator from CallMechanic.
HudLayout* open_staff_window(void* context) { return HudGame::OpenStaffInfo(context); }

}  // namespace

void LoInfoRide::BuildMaintenanceTab() {
    GUIObject* body = GetBody();
    char caption[TEXT_BYTES];

    const struct {
        const char* m_Key;
        float m_Y;
        int m_Colour;
        int m_Label, m_Bar, m_Value;
    } bars[] = {
        {"HUD_RIDE_RELIABILITY", -8.0f, RELIABILITY_COLOUR, MT_RELIABILITY_LABEL, MT_RELIABILITY_BAR,
         MT_RELIABILITY_VALUE},
        {"HUD_RIDE_DOWN_TIME", -20.0f, DOWNTIME_COLOUR, MT_DOWNTIME_LABEL, MT_DOWNTIME_BAR, MT_DOWNTIME_VALUE},
    };
    for (const auto& row : bars) {
        std::snprintf(caption, sizeof caption, "%s:", hud_text(row.m_Key));
        if (GUIText* label = make_text(m_Layer, body, GUI_ANCHOR_LEFT, 4.0f, row.m_Y, 0.65f, SCREEN_INK_PALE,
                                       GUIText::JUSTIFY_LEFT)) {
            label->SetText(caption);
            // 224 - 114 - 28 leaves 82 units, so a label that starts at 4 ends at 86, just where
            // the bar begins. A longer translation is scaled down instead of running into the bar.
            label->SetMaxWidth(true, CONTENT - BAR_WIDTH - 28.0f);
            label->SetAutoScale(true, 0.3f);
            Slot(row.m_Label) = label;
        }
        Slot(row.m_Bar) = make_bar(m_Layer, body, CONTENT - 20.0f - 4.0f, row.m_Y, row.m_Colour);
        Slot(row.m_Value) =
            make_text(m_Layer, body, GUI_ANCHOR_RIGHT, -4.0f, row.m_Y, 0.6f, SCREEN_INK_DIM, GUIText::JUSTIFY_RIGHT);
    }

    if (g_HudTemplates != nullptr) {
        GUIText* parts[2] = {nullptr, nullptr};
        std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_RIDE_TIME_SINCE_LAST_INSPECTION"));
        g_HudTemplates->MakeShadowText(parts, m_Layer, body, caption, 4.0f, -32.0f, CONTENT - 4.0f, 0.65f);
        Slot(MT_SINCE_LABEL) = parts[0];
        Slot(MT_SINCE_VALUE) = parts[1];
    }

    const float third = CONTENT / 3.0f;
    // Made without text; RefreshMaintenanceTab writes the caption.
    if (GUIText* label =
            make_text(m_Layer, body, GUI_ANCHOR_LEFT, 4.0f, -46.0f, 0.65f, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT)) {
        label->SetMaxWidth(true, third);
        label->SetMaxHeight(true, 16.0f);
        label->SetAutoScale(true, 0.3f);
        Slot(MT_INSPECTION_LABEL) = label;
    }
    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        // Clear of the call button on its right where there is one.
        const float listRight = g_HudEditor == nullptr ? BASE_WIDTH - 4.0f - CALL_SIZE : CONTENT - 16.0f;
        // The list fills what is left after the label's third. In the editor that is 208 - 4 -
        // 74.7, about 129.3 units, centred near 143.3 so that its right end falls on 208.
        const float listWidth = listRight - 4.0f - third;
        // The templates object is a shared global that carries button settings from one call to
        // the next, so it is reset before this list's size is set.
        t.Reset();
        // A finger's height by touch; the mouse keeps the line's.
        t.SetListButtonSize(listWidth, screen_control_side(16.0f));
        Slot(MT_INSPECTION_LIST) = screen_make(GUITYPE_BUTTON_BAR, m_Layer, [&](GUIObject* made) {
            return t.MakeListButton(made, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, "", "RideInfoMechanic", true,
                                    4.0f + third + listWidth / 2.0f, -46.0f);
        });
        // The editor has no mechanics to send.
        if (g_HudEditor == nullptr) {
            // The button's left edge is at BASE_WIDTH - 27 and the list ends at BASE_WIDTH - 29,
            // which leaves 2 units between them.
            GUIButtonIcon* call =
                info_icon_button(m_Layer, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, "RideInfoCallMechanic",
                                 BASE_WIDTH - 2.0f - CALL_SIZE / 2.0f, -46.0f, 76,
                                 // A button of its own (a row's end segment drew it cut off flat).
                                 {SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED, SCREEN_FRAME_BUTTON_PRESSED,
                                  SCREEN_FRAME_BUTTON_PRESSED},
                                 CALL_SIZE);
            Slot(MT_CALL_MECHANIC) = call;
            // The picture is a view of its own on top of the button, so the refresh can tint it
            // without colouring the frame.
            if (GUIView* image = screen_view(m_Layer, call, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, CALL_SIZE,
                                             CALL_SIZE, nullptr)) {
                image->SetTexture(hud_ui_item(HUD_ITEM_UI), CALL_IMAGE, false, true);
                Slot(MT_MECHANIC_IMAGE) = image;
            }
        }
        GUIText* parts[2] = {nullptr, nullptr};
        // Only a starting caption: the refresh changes it to the current breakdown or blanks it.
        std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_RIDE_LAST_BREAKDOWN"));
        g_HudTemplates->MakeShadowText(parts, m_Layer, body, caption, 4.0f, -62.0f, CONTENT - 4.0f, 0.65f);
        Slot(MT_BREAKDOWN_LABEL) = parts[0];
        Slot(MT_BREAKDOWN_VALUE) = parts[1];
    }
    if (GUIText* status = make_text(m_Layer, body, GUI_ANCHOR_CENTER, 0.0f, -74.0f, 0.65f, SCREEN_INK_DARK,
                                    GUIText::JUSTIFY_CENTER)) {
        status->SetMaxWidth(true, CONTENT - 4.0f);
        status->SetAutoScale(true, 0.6f);
        Slot(MT_MECHANIC_STATUS) = status;
    }
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(HEIGHT);
    UpdateTab();
}

void LoInfoRide::RefreshMaintenanceTab() {
    const RideWindowData& d = m_Info.m_Ride;
    char shown[TEXT_BYTES];

    // In the editor the call button and its image are not built, so the slot may well be empty
    // here.
    if (GUIView* image = GUIView::FromObject(GetWidget(MT_MECHANIC_IMAGE)); image != nullptr && g_GameSession) {
        // The image follows the mechanics' uniform.
        HudColour tint{};
        hud_palette_colour(g_GameSession->GetMechanicColour(), &tint);
        // Forces full opacity, whatever alpha the palette entry brings.
        tint.m_Rgba[3] = 1.0f;
        image->SetColorV(tint.m_Rgba);
    }
    set_percent(GetWidget(MT_RELIABILITY_VALUE), GetWidget(MT_RELIABILITY_BAR), d.m_Reliability);
    set_percent(GetWidget(MT_DOWNTIME_VALUE), GetWidget(MT_DOWNTIME_BAR), d.m_Downtime);

    std::snprintf(shown, sizeof shown, "%s:", hud_text("HUD_RIDE_INSPECTION"));
    screen_set_text(GetWidget(MT_INSPECTION_LABEL), shown);
    SetEntryButtonText(MT_INSPECTION_LIST, d.m_Inspection);

    // 255 is a marker and not a number of minutes, so it is tested before any formatting.
    // Otherwise 1 gives the singular word, while 0 and 37 both take the plural.
    if (d.m_LastInspection == MORE_THAN_FOUR_HOURS)
        std::snprintf(shown, sizeof shown, "%s", hud_text("HUD_RIDE_MORE_THAN_4_HOURS"));
    else
        std::snprintf(shown, sizeof shown, "%d %s", d.m_LastInspection,
                      hud_text(d.m_LastInspection == 1 ? "HUD_MINUTE" : "HUD_MINUTES"));
    screen_set_text(GetWidget(MT_SINCE_VALUE), shown);

    GUIObject* label = GetWidget(MT_BREAKDOWN_LABEL);
    GUIObject* value = GetWidget(MT_BREAKDOWN_VALUE);
    GUIObject* status = GetWidget(MT_MECHANIC_STATUS);
    // A current breakdown is shown only when the record has both its text and the mechanic's
    // status. With either one empty the row falls back to the last breakdown, and with none of
    // that either it is blanked.
    if (d.m_Breakdown[0] != '\0' && d.m_Mechanic[0] != '\0') {
        std::snprintf(shown, sizeof shown, "%s:", hud_text("HUD_RIDE_CURRENT_BREAKDOWN"));
        screen_set_text(label, shown);
        screen_set_text(value, d.m_Breakdown);
        set_ink(value, ALERT_INK);
        screen_set_text(status, d.m_Mechanic);
    } else if (d.m_LastBreakdown[0] != '\0') {
        std::snprintf(shown, sizeof shown, "%s:", hud_text("HUD_RIDE_LAST_BREAKDOWN"));
        screen_set_text(label, shown);
        screen_set_text(value, d.m_LastBreakdown);
        // The same widget serves both cases, so the red of a current breakdown has to be taken
        // back here. The status line is cleared for the same reason.
        set_ink(value, SCREEN_INK_DARK);
        screen_set_text(status, "");
    } else {
        screen_set_text(label, "");
        screen_set_text(value, "");
        screen_set_text(status, "");
    }
}

void LoInfoRide::TickMaintenanceTab(float dt) {
    m_MaintenanceTimer += dt;
    // The timer must go past one second and then restarts from zero, dropping the excess. With
    // steps of 0.4 s the refresh comes on the third, at 1.2 s.
    if (m_MaintenanceTimer <= REFRESH_SECONDS)
        return;
    m_MaintenanceTimer = 0.0f;
    FillInfo();
    // Asked right after the new record is read and before any widget is updated, so a window that
    // has just closed is not refreshed.
    if (CloseIfGone())
        return;
    UpdateTab();
}

void LoInfoRide::CallMechanic() {
    if (g_GameSession == nullptr || g_HudManager == nullptr)
        return;
    const RideMechanicResult& found = g_GameSession->GetRideMechanicLocator(m_Locator);
    // Without a mechanic the record carries the reason as text, which becomes the warning, and
    // m_MechanicLocator keeps its former value.
    if (found.m_Found == 0) {
        info_warn(found.m_Text);
        return;
    }
    // The session's record is overwritten by the next call: the window keeps its own copy.
    m_MechanicLocator = found.m_Locator;
    // The context is the address of the member, which lives as long as this window, and not of a
    // local or of the session's record.
    info_raise_or_open(m_MechanicLocator.m_Id, open_staff_window, &m_MechanicLocator);
}

void LoInfoRide::OnMaintenanceTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    RideWindowData& d = m_Info.m_Ride;
    if (HandleListButton(sender, eventType, MT_INSPECTION_LIST, INSPECTION_PREFIX, d.m_Inspection))
        return;
    const int answer =
        HandleListAnswer(sender, eventType, MT_INSPECTION_LIST, INSPECTION_PREFIX, MENU_INSPECTION, d.m_Inspection);
    // -1 means the event was not an answer from this list, so the call button is still tried. Any
    // other answer ends the handling, but only a real choice (0 or more) updates the tab, and not
    // once the window is finished.
    if (answer != -1) {
        if (answer >= 0 && !IsFinished())
            UpdateTab();
        return;
    }
    if (sender != GetWidget(MT_CALL_MECHANIC))
        return;
    if (info_button_released(eventType)) {
        CallMechanic();
    }
}
