// Tabs 8 and 9 of the ride window. Income: the ride's price (or the prices of the one or two
// items a shop sells) with held +/- buttons, whether an item costs the same throughout the park,
// profit per item, and the income, running cost and profit the game measured. Customers: the
// ride's visitor statistics and buttons that list the guests thinking of, riding or queuing for
// it in the guest list.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/core/game_session.h"
#include "game/rides/ride_types.h"
#include "gui/GUIButtonIcon.h"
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
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/LoInfoRide.h"

namespace {

// An optional row takes this plus Taller(), both when y moves down in BuildIncomeTab and when the
// window height is worked out there, so changing it keeps the two in step.
constexpr float INCOME_ROW_STEP = 18.0f;
constexpr float MONEY_ROW_STEP = 12.0f;
constexpr float TOTAL_ROW_STEP = 14.0f;
// This covers the part of the income tab that does not depend on the ride's options. With no
// optional rows the total profit stands at -2 - 6 - (12 + 12 + 14) = -46, which leaves 8 below it.
// Another money row would need its step added here too.
constexpr float INCOME_BASE_HEIGHT = 54.0f;
constexpr float SWITCH_LABEL_SHRINK = 0.6f;

constexpr float CUSTOMERS_VALUE_WIDTH = 200.0f;
constexpr float CUSTOMERS_TOP = -8.0f;
constexpr float CUSTOMERS_ROW_STEP = 12.0f;
constexpr float BUILT_GAP = 4.0f;
constexpr float CUSTOMERS_EXTRA_HEIGHT = 22.0f;
constexpr float GUESTS_BUTTON_SIZE = 25.0f;
// The main tab's side buttons stand this far in from the body's top and right edges.
constexpr float GUESTS_BUTTON_INSET = 4.0f;
// Positions are of the button's middle, so half the size is added to the inset: -4 - 12.5 = -16.5.
// The next two buttons stand at -46.5 and -76.5, with 5 free between them.
constexpr float GUESTS_BUTTON_TOP = -GUESTS_BUTTON_INSET - GUESTS_BUTTON_SIZE / 2.0f;
constexpr float GUESTS_BUTTON_STEP = 30.0f;
constexpr int GUESTS_THOUGHTS_IMAGE = 169;
constexpr int GUESTS_ON_IMAGE = 170;
constexpr int GUESTS_QUEUE_IMAGE = 171;

constexpr int TEXT_BYTES = 128;

// The refresh also passes slots whose rows the build may have left out, such as a shop's queue
// time, so a null from FromObject has to be passed over quietly.
void set_text(GUIObject* object, const char* shown) {
    if (GUIText* text = GUIText::FromObject(object))
        text->SetText(shown);
}

// "%d" with thousands separators.
void format_count(char* out, size_t capacity, int64_t count) {
    // The longest int64_t, the lowest negative one, takes 20 characters with its sign, so 32 bytes
    // cannot cut the digits.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%" PRId64, count);
    group_thousands(digits, out, capacity);
}

// A formatted amount followed by the text of a key ("%s %s").
void with_unit(char* out, size_t capacity, const char* amount, const char* key) {
    // capacity must be at least 1: it is unsigned, so capacity - 1 would wrap round at 0. Longer
    // text is cut, so a 128-byte buffer keeps at most 127 bytes and the terminator.
    const std::string text = std::string(amount) + " " + hud_text(key);
    const size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Size, frames and tints are set on the shared g_HudTemplates and used when the lambda calls
// MakeButton, so no other widget may be configured in between. The result is null without
// templates, and the caller stores that in its slot as it is.
GUIButtonIcon* make_guests_button(int layer, GUIObject* parent, const char* name, float y, int image) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetButtonSize(GUESTS_BUTTON_SIZE, GUESTS_BUTTON_SIZE);
    // The whole rounded backing: the left segment's flat side stood against the frame's edge.
    t.SetButtonFrames(image, image, image, image, SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED,
                      SCREEN_FRAME_BUTTON_PRESSED);
    t.SetButtonTintNormal(1.0f, 1.0f, 1.0f, 1.0f);
    t.SetButtonTintPressed(1.0f, 1.0f, 1.0f, 1.0f);
    return screen_make(GUITYPE_BUTTON_ICON, layer, [&](GUIObject* made) {
        return t.MakeButton(made, parent, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, name,
                            -GUESTS_BUTTON_INSET - GUESTS_BUTTON_SIZE / 2.0f, y);
    });
}

}  // namespace

// ---- Label rows ------------------------------------------------------------------------------------------

void LoInfoRide::BuildLabelRow(GUIObject* parent, int firstSlot, const char* caption, float y, float width) {
    // A row owns LABEL_ROW_SLOTS consecutive slots from firstSlot, so the whole run has to fit
    // between TAB_SLOT and WIDGET_SLOTS before Slot() is written. A row that does not fit is left
    // out without a message.
    if (firstSlot < TAB_SLOT || firstSlot + LABEL_ROW_SLOTS > WIDGET_SLOTS || g_HudTemplates == nullptr)
        return;
    // MakeShadowText hands back the caption first and the value second. Starting from null means
    // that a text it does not fill in leaves a null slot, not a stray pointer.
    GUIText* parts[2] = {nullptr, nullptr};
    g_HudTemplates->MakeShadowText(parts, m_Layer, parent, caption != nullptr ? caption : "", 4.0f, y, width,
                                   INFO_TEXT_SIZE);
    Slot(firstSlot + LABEL_ROW_CAPTION) = parts[0];
    Slot(firstSlot + LABEL_ROW_VALUE) = parts[1];
}

// value is read only when the row is shown, so callers may pass a buffer that still holds another
// row's text when they hide one. A hidden row keeps the text it had.
void LoInfoRide::ShowLabelRow(int firstSlot, bool shown, const char* value) {
    if (firstSlot < TAB_SLOT || firstSlot + LABEL_ROW_SLOTS > WIDGET_SLOTS)
        return;
    screen_show(GetWidget(firstSlot + LABEL_ROW_CAPTION), shown);
    screen_show(GetWidget(firstSlot + LABEL_ROW_VALUE), shown);
    if (shown)
        set_text(GetWidget(firstSlot + LABEL_ROW_VALUE), value != nullptr ? value : "");
}

// ---- Income ----------------------------------------------------------------------------------------------

void LoInfoRide::BuildIncomeTab() {
    GUIObject* body = GetBody();
    const uint32_t flags = m_Info.m_Ride.m_OptionMask;
    char caption[TEXT_BYTES];
    float y = -2.0f;
    int optional = 0;
    // The height is worked out from the count and the rows are placed by y, so both must advance
    // together for each optional row.
    auto next_row = [&] {
        y -= INCOME_ROW_STEP + Taller();
        ++optional;
    };
    // One entry per item a shop can sell, each with the first slots of its three rows and the
    // option bits that ask for them. A ride with one price simply lacks the bits of the second
    // entry.
    const struct {
        int m_Price, m_Same, m_Profit;
        uint32_t m_PriceBit, m_SameBit, m_ProfitBit;
    } items[] = {
        {IN_PRICE, IN_SAME_PRICE, IN_ITEM_PROFIT, RIDE_OPTION_PRICE, RIDE_OPTION_SAME_PRICE, RIDE_OPTION_PROFIT},
        {IN_SECOND_PRICE, IN_SECOND_SAME_PRICE, IN_SECOND_ITEM_PROFIT, RIDE_OPTION_SECONDARY_PRICE,
         RIDE_OPTION_SECONDARY_SAME_PRICE, RIDE_OPTION_SECONDARY_PROFIT},
    };
    // A row whose bit is not set takes no space, and the ones after it move up. With Taller() at
    // 0, three rows stand at -2, -20 and -38, the money rows begin at -62 after the gap, and the
    // height becomes 3 * 18 + 54 = 108.
    for (const auto& item : items) {
        if (flags & item.m_PriceBit) {
            BuildSpinnerRow(body, item.m_Price, nullptr, y, BASE_WIDTH);
            next_row();
        }
        if (flags & item.m_SameBit) {
            BuildSwitchRow(body, item.m_Same, "RideInfoSamePrice", y, BASE_WIDTH);
            if (GUIText* label = GUIText::FromObject(GetWidget(item.m_Same + SWITCH_ROW_LABEL)))
                label->SetAutoScale(true, SWITCH_LABEL_SHRINK);
            next_row();
        }
        if (flags & item.m_ProfitBit) {
            std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_RIDE_PROFIT_PER_ITEM_SOLD"));
            // The label goes half a row height below the y that spinner and switch rows are given,
            // so that it lines up with the middle of its row.
            BuildLabelRow(body, item.m_Profit, caption, y - RowHeight() / 2.0f, BASE_WIDTH - 8.0f);
            next_row();
        }
    }
    const struct {
        int m_Slot;
        const char* m_Key;
        float m_Step;
    } money[] = {
        {IN_INCOME, "HUD_RIDE_INCOME", 0.0f},
        {IN_RUNNING_COST, "HUD_RIDE_RUNNING_COST", MONEY_ROW_STEP},
        {IN_PROFIT, "HUD_RIDE_PROFIT", MONEY_ROW_STEP},
        {IN_TOTAL_PROFIT, "HUD_RIDE_TOTAL_PROFIT", TOTAL_ROW_STEP},
    };
    y -= 6.0f;
    for (const auto& row : money) {
        // The step is the distance from the row above, so it is taken before the row is placed.
        // The first has none, and the total stands 2 further off than the others.
        y -= row.m_Step;
        std::snprintf(caption, sizeof caption, "%s:", hud_text(row.m_Key));
        BuildLabelRow(body, row.m_Slot, caption, y, BASE_WIDTH - 8.0f);
    }
    SetWindowWidth(BASE_WIDTH);
    // The four money rows are built whatever the options are, and the base height pays for them.
    // One that the refresh hides therefore leaves a gap and does not move its neighbours.
    SetWindowHeight((INCOME_ROW_STEP + Taller()) * float(optional) + INCOME_BASE_HEIGHT);
    UpdateTab();
}

void LoInfoRide::RefreshIncomeTab() {
    const RideWindowData& d = m_Info.m_Ride;
    char shown[TEXT_BYTES];
    char amount[TEXT_BYTES];

    // Both items are refreshed without asking which rows were built. The option bit goes along
    // with each spinner and switch so that the row helpers can tell.
    UpdateSpinnerRow(IN_PRICE, d.m_PrimaryLabel, SPIN_MONEY, d.m_Price, RIDE_OPTION_PRICE, nullptr);
    UpdateSpinnerRow(IN_SECOND_PRICE, d.m_SecondaryLabel, SPIN_MONEY, d.m_SecondaryPrice, RIDE_OPTION_SECONDARY_PRICE,
                     nullptr);
    const char* same = hud_text("HUD_RIDE_SAME_PRICE_THROUGHOUT");
    UpdateSwitchRow(IN_SAME_PRICE, same, d.m_SamePrice[0] != 0, RIDE_OPTION_SAME_PRICE);
    UpdateSwitchRow(IN_SECOND_SAME_PRICE, same, d.m_SamePrice[1] != 0, RIDE_OPTION_SECONDARY_SAME_PRICE);
    // One buffer serves the rows in turn, so each ShowLabelRow has to come before the next text is
    // formatted.
    format_money(shown, sizeof shown, d.m_ProfitPerItem[0]);
    ShowLabelRow(IN_ITEM_PROFIT, (d.m_OptionMask & RIDE_OPTION_PROFIT) != 0, shown);
    format_money(shown, sizeof shown, d.m_ProfitPerItem[1]);
    ShowLabelRow(IN_SECOND_ITEM_PROFIT, (d.m_OptionMask & RIDE_OPTION_SECONDARY_PROFIT) != 0, shown);

    // Income and profit have no row until the game has measured them; the running cost says so.
    const bool income = d.m_IncomePerHour != RIDE_MONEY_NONE;
    // Without a figure, shown still holds the second item's profit. That does no harm, because
    // ShowLabelRow ignores the text of a row it hides.
    if (income) {
        format_money(amount, sizeof amount, d.m_IncomePerHour);
        with_unit(shown, sizeof shown, amount, "HUD_RIDE_PER_HOUR");
    }
    ShowLabelRow(IN_INCOME, income, shown);

    if (d.m_RunningCostPerHour == RIDE_MONEY_NONE) {
        std::snprintf(shown, sizeof shown, "%s", hud_text("HUD_RIDE_UNKNOWN"));
    } else {
        format_money(amount, sizeof amount, d.m_RunningCostPerHour);
        with_unit(shown, sizeof shown, amount, "HUD_RIDE_PER_HOUR");
    }
    ShowLabelRow(IN_RUNNING_COST, true, shown);

    const bool profit = d.m_ProfitPerHour != RIDE_MONEY_NONE;
    if (profit) {
        // The hourly profit goes through the whole-amount formatter, while the other amounts of
        // this tab use format_money.
        format_money_whole(amount, sizeof amount, d.m_ProfitPerHour);
        with_unit(shown, sizeof shown, amount, "HUD_RIDE_PER_HOUR");
    }
    ShowLabelRow(IN_PROFIT, profit, shown);

    // A sum since the beginning and not a rate, so it gets no "per hour" text.
    const bool total = d.m_TotalProfit != RIDE_MONEY_NONE;
    if (total)
        format_money(shown, sizeof shown, d.m_TotalProfit);
    ShowLabelRow(IN_TOTAL_PROFIT, total, shown);
}

void LoInfoRide::TickIncomeTab(float dt) {
    // Null means that no button is due for a step in this frame, so a price changes at the pace
    // StepHold sets and not once per frame.
    GUIObject* held = StepHold(dt);
    if (held == nullptr)
        return;
    RideWindowData& d = m_Info.m_Ride;
    // One button is held at a time: when the first price's row takes it, the second is not tried.
    if (StepSpinner(held, IN_PRICE, d.m_Price, VALUE_PRICE))
        return;
    StepSpinner(held, IN_SECOND_PRICE, d.m_SecondaryPrice, VALUE_SECOND_PRICE);
}

void LoInfoRide::OnIncomeTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    RideWindowData& d = m_Info.m_Ride;
    // Each helper answers whether the sender was its own, and the first to say so ends the search.
    // The last call needs no check because nothing follows it.
    if (OnSwitchEvent(sender, eventType, IN_SAME_PRICE + SWITCH_ROW_SWITCH, BOOL_SAME_PRICE) ||
        OnSwitchEvent(sender, eventType, IN_SECOND_SAME_PRICE + SWITCH_ROW_SWITCH, BOOL_SECOND_SAME_PRICE))
        return;
    if (OnSpinnerEvent(sender, eventType, IN_PRICE, d.m_Price, VALUE_PRICE))
        return;
    OnSpinnerEvent(sender, eventType, IN_SECOND_PRICE, d.m_SecondaryPrice, VALUE_SECOND_PRICE);
}

void LoInfoRide::OnIncomeNotify(int, const char*, const char*) {}
void LoInfoRide::LeaveIncomeTab() {}

// ---- Customers -------------------------------------------------------------------------------------------

void LoInfoRide::BuildCustomersTab() {
    GUIObject* body = GetBody();
    const RideWindowData& d = m_Info.m_Ride;
    const bool shop = IsShop();
    char caption[TEXT_BYTES];
    float y = CUSTOMERS_TOP;
    int rows = 0;
    // As in the income tab, y and the row count move together, because the window height is worked
    // out from the count. A row that is skipped leaves no gap.
    auto row = [&](int slot, const char* text) {
        BuildLabelRow(body, slot, text, y, CUSTOMERS_VALUE_WIDTH);
        y -= CUSTOMERS_ROW_STEP;
        ++rows;
    };
    auto keyed_row = [&](int slot, const char* key) {
        std::snprintf(caption, sizeof caption, "%s:", hud_text(key));
        row(slot, caption);
    };
    keyed_row(CU_CUSTOMERS, "HUD_RIDE_CUSTOMERS");
    keyed_row(CU_POPULARITY, "HUD_RIDE_POPULARITY");
    keyed_row(CU_SATISFACTION, "HUD_RIDE_SATISFACTION");
    if (!shop)
        keyed_row(CU_QUEUE_TIME, "HUD_RIDE_QUEUE_TIME");
    // A negative count means that the ride has no such item and gets no row. Zero is a real count
    // and keeps its row.
    const int64_t sold[2] = {d.m_PrimaryItemsSold, d.m_SecondaryItemsSold};
    for (int i = 0; i < 2; ++i) {
        if (sold[i] < 0)
            continue;
        // The precision limits how much of the fixed-size item text is read, so a text that fills
        // its field without a terminator is not overrun.
        std::snprintf(caption, sizeof caption, "%.*s %s:", RIDE_WINDOW_ITEM_BYTES, d.m_ItemTexts[i],
                      hud_text("HUD_RIDE_SOLD"));
        // The second item's row begins LABEL_ROW_SLOTS after the first, so the slots right behind
        // CU_ITEMS_SOLD must stay reserved for it. BuildLabelRow would not notice an overlap with
        // another row.
        row(CU_ITEMS_SOLD + i * LABEL_ROW_SLOTS, caption);
    }
    keyed_row(CU_TOTAL_CUSTOMERS, "HUD_RIDE_TOTAL_CUSTOMERS");
    if (!shop)
        keyed_row(CU_FAVOURITE, "HUD_RIDE_FAVORITE_RIDE_OF");
    y -= BUILT_GAP;
    keyed_row(CU_BUILT, "HUD_RIDE_BUILT");

    Slot(CU_GUESTS_THOUGHTS) =
        make_guests_button(m_Layer, body, "RideInfoGuestsThoughts", GUESTS_BUTTON_TOP, GUESTS_THOUGHTS_IMAGE);
    if (!shop) {
        Slot(CU_GUESTS_ON) = make_guests_button(m_Layer, body, "RideInfoGuestsOn",
                                                GUESTS_BUTTON_TOP - GUESTS_BUTTON_STEP, GUESTS_ON_IMAGE);
        Slot(CU_GUESTS_QUEUE) = make_guests_button(m_Layer, body, "RideInfoGuestsQueue",
                                                   GUESTS_BUTTON_TOP - 2.0f * GUESTS_BUTTON_STEP, GUESTS_QUEUE_IMAGE);
    }
    SetWindowWidth(BASE_WIDTH);
    // A ride without items sold has 7 rows, so 7 * 12 + 4 + 22 = 110, which also holds the third
    // button, whose lower edge is at -89. A shop with one item has 6 rows and gets 98.
    SetWindowHeight(CUSTOMERS_ROW_STEP * float(rows) + BUILT_GAP + CUSTOMERS_EXTRA_HEIGHT);
    UpdateTab();
}

void LoInfoRide::RefreshCustomersTab() {
    const RideWindowData& d = m_Info.m_Ride;
    char shown[TEXT_BYTES];
    char amount[TEXT_BYTES];

    format_count(amount, sizeof amount, d.m_CustomersPerHour);
    with_unit(shown, sizeof shown, amount, "HUD_RIDE_PER_HOUR");
    set_text(GetWidget(CU_CUSTOMERS + LABEL_ROW_VALUE), shown);

    // The record holds a percentage, or a negative value while the game has none.
    const struct {
        int m_Slot;
        int32_t m_Percent;
    } percents[] = {{CU_POPULARITY, d.m_Popularity}, {CU_SATISFACTION, d.m_Satisfaction}};
    for (const auto& p : percents) {
        if (p.m_Percent < 0)
            std::snprintf(shown, sizeof shown, "%s", hud_text("HUD_RIDE_UNKNOWN"));
        else
            std::snprintf(shown, sizeof shown, "%d%%", int(p.m_Percent));
        set_text(GetWidget(p.m_Slot + LABEL_ROW_VALUE), shown);
    }

    // Zero and negative times both read as none. A time of 1 takes the singular key, and 5 gives
    // "5" and the plural.
    if (d.m_QueueTime <= 0)
        std::snprintf(shown, sizeof shown, "%s", hud_text("HUD_NONE"));
    else
        std::snprintf(shown, sizeof shown, "%d %s", int(d.m_QueueTime),
                      hud_text(d.m_QueueTime == 1 ? "HUD_MINUTE" : "HUD_MINUTES"));
    set_text(GetWidget(CU_QUEUE_TIME + LABEL_ROW_VALUE), shown);

    const int64_t sold[2] = {d.m_PrimaryItemsSold, d.m_SecondaryItemsSold};
    for (int i = 0; i < 2; ++i) {
        // A negative count is written as 0. It normally has no row to show it, but a row built
        // earlier stays until the tab is built again.
        format_count(shown, sizeof shown, sold[i] < 0 ? 0 : sold[i]);
        set_text(GetWidget(CU_ITEMS_SOLD + i * LABEL_ROW_SLOTS + LABEL_ROW_VALUE), shown);
    }

    format_count(shown, sizeof shown, int64_t(d.m_TotalCustomers));
    set_text(GetWidget(CU_TOTAL_CUSTOMERS + LABEL_ROW_VALUE), shown);

    format_count(amount, sizeof amount, int64_t(d.m_FavouriteCount));
    with_unit(shown, sizeof shown, amount, d.m_FavouriteCount == 1 ? "HUD_GUEST_GUEST" : "HUD_GUEST_GUESTS");
    set_text(GetWidget(CU_FAVOURITE + LABEL_ROW_VALUE), shown);

    // Age 0 or less is this year and 1 is last year. From 2 on the number is written out, so 3
    // gives "3" followed by the text for years ago.
    if (d.m_AgeYears <= 0)
        std::snprintf(shown, sizeof shown, "%s", hud_text("HUD_RIDE_THIS_YEAR"));
    else if (d.m_AgeYears == 1)
        std::snprintf(shown, sizeof shown, "%s", hud_text("HUD_RIDE_LAST_YEAR"));
    else
        std::snprintf(shown, sizeof shown, "%d %s", int(d.m_AgeYears), hud_text("HUD_RIDE_YEARS_AGO"));
    set_text(GetWidget(CU_BUILT + LABEL_ROW_VALUE), shown);
}

void LoInfoRide::TickCustomersTab(float) {}

void LoInfoRide::OnCustomersTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    const struct {
        int m_Slot;
        int m_Filter;
    } buttons[] = {
        {CU_GUESTS_THOUGHTS, GUEST_FILTER_THINKING_OF_RIDE},
        {CU_GUESTS_ON, GUEST_FILTER_ON_RIDE},
        {CU_GUESTS_QUEUE, GUEST_FILTER_QUEUING},
    };
    for (const auto& b : buttons) {
        // BuildCustomersTab leaves the riding and queuing slots unfilled for a shop, so a null
        // slot is passed over.
        if (GetWidget(b.m_Slot) == nullptr || sender != GetWidget(b.m_Slot))
            continue;
        // The list opens on the release. Other events of the same button also end the search here
        // but do nothing.
        if (info_button_released(eventType)) {
            ShowGuestsOfRide(b.m_Filter);
        }
        return;
    }
}

void LoInfoRide::ShowGuestsOfRide(int filterType) {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts == nullptr)
        return;
    const int ride = m_Info.m_Ride.m_RideIndex;
    // A list that is already closing does not count as open, and a new one is made in its place.
    // For an open one both values are packed into one number: filter type 2 and ride 5 give 0x502.
    if (HudLayout* open = layouts->FindLayout(LAYOUT_LIST_GUEST); open != nullptr && !open->IsFinished()) {
        // The open list takes the filter type in its low byte and the ride in the next.
        open->SelectTab((filterType & 0xFF) | (ride & 0xFF) << 8);
        open->Highlight();
        return;
    }
    // When no room can be made, the press has no effect. Otherwise the new list gets the filter
    // type and the ride as separate arguments, not packed as above.
    if (!layouts->MakeRoomForInfoWindow())
        return;
    layouts->OpenLayoutWithTwoArgs(LAYOUT_LIST_GUEST, filterType, ride, true);
}

void LoInfoRide::OnCustomersNotify(int, const char*, const char*) {}
void LoInfoRide::LeaveCustomersTab() {}
