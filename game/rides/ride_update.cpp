// The per-tick ride update.
#include "game/rides/ride_update.h"

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_text.h"
#include "game/core/hud_bridge.h"
#include "game/core/news.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/shop_item.h"
#include "game/rides/vehicle_motion.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr int RIDE_TYPE_NO_SIGNALS = 20;
constexpr uint16_t PERIOD_TICKS = 960;
constexpr int SIGNAL_VIEW_CLASS = 3;

TileElement* station_element(const Ride& r, int station, int& x, int& y) {
    const uint16_t start = r.m_StationStarts[station];
    x = (start & 0xFF) * 32;
    y = (start >> 8) * 32;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK &&
            tile_element_get_base(e) == r.m_StationHeights[station])
            return e;
    return nullptr;
}

// Turns the signal on or off; the element follows when it changed (or when `always`).
void set_signal(Ride& r, int station, bool on, bool always) {
    const bool was = (r.m_StationDepart[station] & 0x80) != 0;
    r.m_StationDepart[station] = uint8_t(on ? r.m_StationDepart[station] | 0x80 : r.m_StationDepart[station] & 0x7F);
    if (was == on && !always)
        return;
    int x = 0;
    int y = 0;
    TileElement* e = station_element(r, station, x, y);
    if (!e || track_element_get_station_signal(e) == on)
        return;
    track_element_set_station_signal(e, on);
    invalidate_tile_range(x, y, tile_element_get_base(e) * 8, tile_element_get_clearance(e) * 8, SIGNAL_VIEW_CLASS);
}

constexpr uint8_t RIDE_TYPE_SLIDE = 21;

void update_customer_statistics(Ride& r) {
    if (++r.m_PeriodTicks < PERIOD_TICKS)
        return;
    r.m_PeriodTicks = 0;
    for (int i = RIDE_CUSTOMER_HISTORY_COUNT - 1; i > 0; --i)
        r.m_CustomerHistory[i] = r.m_CustomerHistory[i - 1];
    r.m_CustomerHistory[0] = r.m_PeriodCustomers;
    r.m_PeriodCustomers = 0;
    int32_t customers = 0;
    for (uint16_t h : r.m_CustomerHistory)
        customers += h;
    customers *= 12;
    int32_t margin = r.m_Price;
    const uint8_t first = ride_object_shop_item(r.m_Object);
    if (first != SHOP_ITEM_NONE)
        margin -= shop_item_cost(first);
    const uint8_t second = ride_object_second_shop_item(r.m_Object);
    if (second != SHOP_ITEM_NONE)
        margin = ((int32_t(r.m_SecondaryPrice) - shop_item_cost(second)) + margin) / 2;
    r.m_IncomePerHour = customers * margin;
    r.m_WindowRefresh |= RIDE_REFRESH_INCOME;
    if (r.m_RunningCost != RIDE_RUNNING_COST_NONE)
        r.m_ProfitPerHour = r.m_IncomePerHour - int32_t(r.m_RunningCost) * 16;
}

}  // namespace

bool track_element_get_station_signal(const TileElement* e) { return (e->m_Bytes[5] & 0x80) != 0; }

void track_element_set_station_signal(TileElement* e, bool on) {
    e->m_Bytes[5] = uint8_t(on ? e->m_Bytes[5] | 0x80 : e->m_Bytes[5] & 0x7F);
}

void ride_update_station_signals(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r || r->m_Type == RIDE_TYPE_NO_SIGNALS || r->m_Mode == 12 || r->m_Mode == 13)
        return;
    const bool every_32 = (g_GameState.m_Date.m_TickCounter & 31) == 0;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        if (r->m_StationStarts[s] == RIDE_TILE_NONE)
            continue;
        if (r->m_Mode == 34 || r->m_Mode == 36) {
            int x = 0;
            int y = 0;
            const TileElement* e = station_element(*r, s, x, y);
            const bool off =
                (r->m_Status == RIDE_STATUS_CLOSED && r->m_NumRiders == 0) || (e && track_element_is_block_closed(e));
            set_signal(*r, s, !off, true);
            continue;
        }
        const bool running = !(r->m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_CRASHED)) &&
                             (r->m_Status != RIDE_STATUS_CLOSED || (r->m_Mode != 5 && r->m_NumRiders != 0));
        uint8_t& depart = r->m_StationDepart[s];
        if (running) {
            const int count = depart & 0x7F;
            if (count == 0) {
                set_signal(*r, s, true, false);
            } else if (count == 0x7F) {
                set_signal(*r, s, false, false);
            } else {
                if (every_32)
                    depart = uint8_t((depart & 0x80) | (count - 1));
                set_signal(*r, s, false, false);
            }
        } else {
            if (every_32 && depart != 0 && depart != 127 && depart != 128 && depart != 255)
                --depart;
            set_signal(*r, s, false, false);
        }
    }
}

void ride_post_breakdown_message(int ride) {
    const Ride* r = ride_get_used(ride);
    if (!r)
        return;
    game_text_args_clear(g_CommonFormatArgs);
    ride_set_name_args(*r, g_CommonFormatArgs, 0);
    news_add_item(NEWS_TYPE_RIDE, TEXT_NEWS_RIDE_BROKEN_DOWN, uint32_t(ride));
}

void ride_crash_notify(int ride, int train) {
    const Ride* r = ride_get_used(ride);
    if (!r)
        return;
    hud_bridge_open_ride_window(hud_bridge_get(), ride, train, true);
    game_text_args_clear(g_CommonFormatArgs);
    ride_set_name_args(*r, g_CommonFormatArgs, 0);
    news_add_item(NEWS_TYPE_RIDE, TEXT_NEWS_RIDE_CRASHED, uint32_t(ride));
}

namespace {

// The slide's rider moves on every fourth tick; its phase counter (dest_x) steps on each
// time a run of 48 ends.
void update_slide(Ride& r) {
    if (r.m_Type != RIDE_TYPE_SLIDE || r.m_SlideInUse == 0 || (g_GameState.m_Park.m_ScenarioTicks & 3) != 0)
        return;
    if (++r.m_SlideProgress > 47) {
        --r.m_SlideInUse;
        if (Peep* guest = peep_get(r.m_SlideGuest))
            ++guest->m_DestX;
    }
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        const uint16_t start = r.m_StationStarts[s];
        if (start != RIDE_TILE_NONE)
            invalidate_tile((start & 0xFF) * 32, (start >> 8) * 32);
    }
}

}  // namespace

void ride_update_all() {
    if (g_EditorModeFlags & EDITOR_MODE_SCENARIO_EDITOR)
        return;
    game_audio_reset_ride_music();
    for (int i = 0; i < RIDE_COUNT; ++i) {
        Ride* r = ride_get_used(i);
        if (!r)
            continue;
        if (r->m_VehicleChangeTimer != 0)
            --r->m_VehicleChangeTimer;
        ride_update_station_signals(i);
        update_customer_statistics(*r);
        update_slide(*r);
    }
    game_audio_update_ride_music();
}
