// Tab 1 of the ride window: the vehicle type with its description, capacity and the rating
// factors it adds, a strip of the ride's trains drawn by the game, and the choice of type,
// number of trains and cars per train. The rows depend on the vehicle type, so a new type
// rebuilds the tab.
#include <cstdio>

#include "game/core/game_session.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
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

// Each format serves both the button that opens a list and the handler that takes its answer, so
// the two agree on the names of the entries.
constexpr const char* TYPE_PREFIX = "InfoRideDescriptionCarTypes%llX";
constexpr const char* TRAINS_PREFIX = "InfoRideDescriptionVehicleCount%llX";
constexpr const char* CARS_PREFIX = "InfoRideDescriptionVehicleLength%llX";
constexpr int PREVIEW_TAB = 1;

// The steps are nominal distances between rows. A list row adds Taller() to its step, since its
// button grows with the screen's control size.
constexpr float LIST_STEP = 18.0f;
constexpr float LINE_STEP = 12.0f;
constexpr float DESCRIPTION_WIDTH = 220.0f;
constexpr float STRIP_WIDTH = 224.0f;
constexpr float STRIP_HEIGHT = 32.0f;
constexpr float STRIP_ITEM_WIDTH = 300.0f;
constexpr float STRIP_ITEM_HEIGHT = 40.0f;
constexpr int TEXT_BYTES = 128;
// The order matches m_RatingFactors: the same index picks the caption, the factor and the slots of
// its row.
constexpr const char* FACTOR_KEYS[3] = {"HUD_RIDE_EXCITEMENT_FACTOR", "HUD_RIDE_INTENSITY_FACTOR",
                                        "HUD_RIDE_NAUSEA_FACTOR"};

GUIText* make_text(int layer, GUIObject* parent, float x, float y, const float ink[4], int vertJustify) {
    return info_page_label(layer, parent, x, y, INFO_TEXT_SIZE, ink, vertJustify);
}

}  // namespace

// Lays the rows out from top to bottom with y as a cursor. It holds the top edge of the next row
// and gets more negative downwards; each row is centred half its height below y, then y drops past
// it. The final y gives the window height.
void LoInfoRide::BuildVehiclesTab() {
    // The strip has a first picture before the first frame.
    if (g_GameSession != nullptr)
        g_GameSession->RenderRideVehiclePreview(&m_Info, PREVIEW_TAB, 0.0f);
    GUIObject* body = GetBody();
    const RideWindowData& d = m_Info.m_Ride;
    float y = -2.0f;
    // With exactly one type there is nothing to choose, so plain text replaces the list button. An
    // empty list still gets the button.
    if (screen_dropdown_count(d.m_VehicleObjects) == 1) {
        Slot(VH_TYPE_TEXT) =
            make_text(m_Layer, body, 4.0f, y - ListHeight() / 2.0f, SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER);
    } else {
        Slot(VH_TYPE_LIST) = info_list_button(m_Layer, body, nullptr, BASE_WIDTH / 2.0f, y - ListHeight() / 2.0f,
                                              BASE_WIDTH - 2.0f, ListHeight(), SCREEN_INK_PALE);
    }
    y -= LIST_STEP + Taller();

    if (GUIText* text = make_text(m_Layer, body, 4.0f, y, SCREEN_INK_DARK, GUIText::JUSTIFY_TOP)) {
        Slot(VH_DESCRIPTION) = text;
        // The width limit decides where the lines break, so it has to be set before the rebuild
        // that fixes the height.
        text->SetMaxWidth(true, DESCRIPTION_WIDTH);
        text->SetText(d.m_VehicleDescription);
        // The wrapped text's own height moves the rows below it.
        text->RebuildIfDirty();
        // The height is divided by the UI scale to match the layout's units: 48 at a scale of 2
        // moves y by 24. A scale of zero or less would break the division, so the height is then
        // used as it is.
        const float scale = text->GetUIScale();
        y -= scale > 0.0f ? text->GetHeight() / scale : text->GetHeight();
    }
    y -= 2.0f;

    char caption[TEXT_BYTES];
    // Receives the caption and the value text of each row in turn. It is reused, so both pointers
    // are stored in their slots before the next call.
    GUIText* parts[2] = {nullptr, nullptr};
    if (g_HudTemplates != nullptr) {
        std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_RIDE_CAPACITY"));
        g_HudTemplates->MakeShadowText(parts, m_Layer, body, caption, 4.0f, y - LINE_STEP / 2.0f, BASE_WIDTH - 8.0f,
                                       INFO_TEXT_SIZE);
        Slot(VH_CAPACITY_LABEL) = parts[0];
        Slot(VH_CAPACITY_VALUE) = parts[1];
    }
    // The line is reserved even without the templates, so the rows below keep their places.
    y -= LINE_STEP;
    if ((d.m_OptionMask & RIDE_OPTION_RATING_FACTORS) != 0 && g_HudTemplates != nullptr) {
        for (int i = 0; i < 3; ++i) {
            // A zero factor gets no row and does not move y, but the others keep their own slots.
            // Factors of 5, 0 and 3 give two adjoining rows in slots 0 and 2, so the refresh can
            // still address them by index.
            if (d.m_RatingFactors[i] == 0)
                continue;
            std::snprintf(caption, sizeof caption, "%s:", hud_text(FACTOR_KEYS[i]));
            g_HudTemplates->MakeShadowText(parts, m_Layer, body, caption, 4.0f, y - LINE_STEP / 2.0f, BASE_WIDTH - 8.0f,
                                           INFO_TEXT_SIZE);
            Slot(VH_FACTOR_LABEL + i) = parts[0];
            Slot(VH_FACTOR_VALUE + i) = parts[1];
            y -= LINE_STEP;
        }
    }
    y -= 2.0f;

    if (GUISimpleMiniView* strip = GUISimpleMiniView::FromObject(lo_box_spawn(GUITYPE_SIMPLE_MINI_VIEW, m_Layer))) {
        Slot(VH_STRIP) = strip;
        if (body != nullptr)
            screen_place(strip, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, BASE_WIDTH / 2.0f, y - STRIP_HEIGHT / 2.0f,
                         STRIP_WIDTH, STRIP_HEIGHT);
        strip->SetDrawViewIndex(d.m_PreviewViewId);
        strip->SetItemRegion(0);
        // An item of 300 by 40 is larger than the strip of 224 by 32, so the strip is set to cut
        // off what lies outside it.
        strip->SetItemContentSize(true, false, STRIP_ITEM_WIDTH, STRIP_ITEM_HEIGHT);
        strip->SetDrawEnabled(true);
        strip->SetCanScissor(true);
        strip->SetCanCollide(false);
    }
    y -= STRIP_HEIGHT + 2.0f;

    const bool cars = screen_dropdown_count(d.m_Cars) > 0;
    // The row exists if either list has entries. The trains button is then made in any case, the
    // cars button only if there are cars to choose.
    if (screen_dropdown_count(d.m_Trains) > 0 || cars) {
        // The two buttons meet in the middle with a margin of 2 at each side. If the base width
        // were 240, each would be 118 wide, covering 2 to 120 and 120 to 238.
        const float half = BASE_WIDTH / 2.0f - 2.0f;
        Slot(VH_TRAINS_LIST) = info_list_button(m_Layer, body, nullptr, 2.0f + half / 2.0f, y - ListHeight() / 2.0f,
                                                half, ListHeight(), SCREEN_INK_PALE);
        if (cars)
            Slot(VH_CARS_LIST) = info_list_button(m_Layer, body, nullptr, BASE_WIDTH - 2.0f - half / 2.0f,
                                                  y - ListHeight() / 2.0f, half, ListHeight(), SCREEN_INK_PALE);
        y -= LIST_STEP + Taller();
    }
    SetWindowWidth(BASE_WIDTH);
    // y is negative by now, so -y is the depth used, and 2 more match the gap at the top: a y of
    // -150 gives a height of 152.
    SetWindowHeight(-y + 2.0f);
    // Comes last because the refresh writes into slots that must be filled by then; the value
    // texts are still blank.
    UpdateTab();
}

// Repeats the call made while building, this time with the elapsed time instead of 0.
void LoInfoRide::TickVehiclesTab(float dt) {
    // The game moves the trains along the strip.
    if (g_GameSession != nullptr)
        g_GameSession->RenderRideVehiclePreview(&m_Info, PREVIEW_TAB, dt);
}

// Copies the record into the widgets without creating or moving any. Whatever changes the set of
// rows needs a rebuild of the tab instead.
void LoInfoRide::RefreshVehiclesTab() {
    const RideWindowData& d = m_Info.m_Ride;
    SetEntryButtonText(VH_TYPE_LIST, d.m_VehicleObjects);
    // The count is checked first because entry 0 may be read only from a list that has entries.
    if (screen_dropdown_count(d.m_VehicleObjects) > 0)
        screen_set_text(GetWidget(VH_TYPE_TEXT), d.m_VehicleObjects.m_Entries[0].m_Text);
    // A drag-select pop-up tints its owner's label; it comes back once the pop-up is gone.
    if (g_HudLayoutManager != nullptr && !g_HudLayoutManager->IsLayoutOpen(LAYOUT_TEXT_SELECTOR)) {
        GUIButtonBar* type = GUIButtonBar::FromObject(GetWidget(VH_TYPE_LIST));
        if (type != nullptr && type->GetLabel() != nullptr)
            type->GetLabel()->SetColorV(SCREEN_INK_PALE);
    }
    screen_set_text(GetWidget(VH_CAPACITY_VALUE), d.m_VehicleCapacity);
    for (int i = 0; i < 3; ++i) {
        // The buffer starts empty, so a zero factor clears its text. A factor of 5 reads +5%.
        char value[32] = "";
        if (d.m_RatingFactors[i] != 0)
            std::snprintf(value, sizeof value, "%s%d%%", "+", int(d.m_RatingFactors[i]));
        screen_set_text(GetWidget(VH_FACTOR_VALUE + i), value);
    }
    // The view id is taken from the record again, so the strip follows if it has changed since the
    // build.
    if (GUISimpleMiniView* strip = GUISimpleMiniView::FromObject(GetWidget(VH_STRIP)))
        strip->SetDrawViewIndex(d.m_PreviewViewId);
    SetEntryButtonText(VH_TRAINS_LIST, d.m_Trains);
    SetEntryButtonText(VH_CARS_LIST, d.m_Cars);
}

// Offers the event first to the buttons that open the lists, then to the handlers for a choice.
// The first one that takes it ends the search. This matters after a new type, when the tab has
// been cleared and rebuilt and the sender should not be looked at again. Trains and cars only
// refresh the texts.
void LoInfoRide::OnVehiclesTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr)
        return;
    RideWindowData& d = m_Info.m_Ride;
    if (HandleListButton(sender, eventType, VH_TYPE_LIST, TYPE_PREFIX, d.m_VehicleObjects) ||
        HandleListButton(sender, eventType, VH_TRAINS_LIST, TRAINS_PREFIX, d.m_Trains) ||
        HandleListButton(sender, eventType, VH_CARS_LIST, CARS_PREFIX, d.m_Cars))
        return;
    // The description and the factor rows belong to the type.
    if (!TakeListAnswer(sender, eventType, VH_TYPE_LIST, TYPE_PREFIX, MENU_TYPE, d.m_VehicleObjects, true) &&
        !TakeListAnswer(sender, eventType, VH_TRAINS_LIST, TRAINS_PREFIX, MENU_TRAINS, d.m_Trains, false))
        TakeListAnswer(sender, eventType, VH_CARS_LIST, CARS_PREFIX, MENU_CARS, d.m_Cars, false);
}

// This tab does not react to notifications.
void LoInfoRide::OnVehiclesNotify(int, const char*, const char*) {}

// Nothing needs undoing on leaving this tab.
void LoInfoRide::LeaveVehiclesTab() {}
