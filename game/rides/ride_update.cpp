// The per-tick ride update.
#include <algorithm>

#include "game/rides/ride_update.h"

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/hud_bridge.h"
#include "game/core/news.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_breakdown.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/shop_item.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "game/rides/vehicle_status.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr int RIDE_TYPE_NO_SIGNALS = 20;
// The period counter steps once per call, so it runs 0 to 959, and the ten history entries
// together cover 9600 ticks.
constexpr uint16_t PERIOD_TICKS = 960;
constexpr int SIGNAL_VIEW_CLASS = 3;
constexpr uint8_t RIDE_MODE_RACE = 12;
constexpr uint8_t RIDE_MODE_DODGEMS = 13;

// The scenario's tick counter (unpaused ticks), which a park start does not zero.
uint32_t scenario_ticks() { return g_GameState.m_Park.m_ScenarioTicks; }

// Walks the elements of the station's start tile for the track element at the stored station
// height. The packed start 0x0A05 gives tile 5, 10 and so x 160, y 320. x and y are written even
// when the result is null. The caller must have ruled out RIDE_TILE_NONE, which would unpack as an
// ordinary position.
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
    // Only bit 7 moves; the countdown in bits 0-6 survives, so a count of 5 goes from 0x05 to 0x85
    // and back.
    r.m_StationDepart[station] = uint8_t(on ? r.m_StationDepart[station] | 0x80 : r.m_StationDepart[station] & 0x7F);
    // An unchanged signal normally ends here, which spares the tile walk. With `always` the
    // element is still compared, so a map element out of step with the station byte is brought
    // back in line.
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

// Per-hour money of a loaded history can pass 32 bits: it saturates, short of the "none" value.
int32_t money_per_hour(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, int64_t(RIDE_MONEY_NONE) + 1, INT32_MAX));
}

// Counts ticks and does its work on every 960th call: the finished period enters the history, then
// income and profit per hour are worked out again from the whole history.
void update_customer_statistics(Ride& r) {
    if (++r.m_PeriodTicks < PERIOD_TICKS)
        return;
    r.m_PeriodTicks = 0;
    // Runs from the old end so that each entry is copied before it is overwritten; the oldest
    // drops out.
    for (int i = RIDE_CUSTOMER_HISTORY_COUNT - 1; i > 0; --i)
        r.m_CustomerHistory[i] = r.m_CustomerHistory[i - 1];
    r.m_CustomerHistory[0] = r.m_PeriodCustomers;
    r.m_PeriodCustomers = 0;
    // 64 bits are needed: ten full entries times 12 come to 7,864,200, which a margin of only a
    // few hundred takes past 32 bits.
    int64_t customers = 0;
    for (uint16_t h : r.m_CustomerHistory)
        customers += h;
    customers *= 12;
    int32_t margin = r.m_Price;
    const uint8_t first = ride_object_shop_item(r.m_Object);
    if (first != SHOP_ITEM_NONE)
        margin -= shop_item_cost(first);
    const uint8_t second = ride_object_second_shop_item(r.m_Object);
    // With a second item the margin is the mean of both: price 20 at cost 8 and secondary price 30
    // at cost 10 give (20 + 12) / 2 = 16.
    if (second != SHOP_ITEM_NONE)
        margin = ((int32_t(r.m_SecondaryPrice) - shop_item_cost(second)) + margin) / 2;
    r.m_IncomePerHour = money_per_hour(customers * margin);
    r.m_WindowRefresh |= RIDE_REFRESH_INCOME;
    // Starts from the income already saturated above. Without a running cost the old profit figure
    // stays as it is.
    if (r.m_RunningCost != RIDE_RUNNING_COST_NONE)
        r.m_ProfitPerHour = money_per_hour(int64_t(r.m_IncomePerHour) - int64_t(r.m_RunningCost) * 16);
}

}  // namespace

namespace {

// The first car of each train in train order (null for a slot without one).
template <typename Fn>
void for_each_train_head(const Ride& r, Fn&& fn) {
    // The second test bounds the index, since a loaded m_NumTrains is a plain byte and may exceed
    // the 32 slots.
    for (int t = 0; t < r.m_NumTrains && t < RIDE_TRAIN_COUNT; ++t)
        fn(vehicle_get(r.m_Trains[t]));
}

// Modes 12 (races) and 13 (dodgem runs): a run starts when every train waits and ends
// with the first train to finish, whose first rider wins.
void update_race_signal(Ride& r, int ride, int station) {
    const bool dodgems = r.m_Mode == RIDE_MODE_DODGEMS;
    // Leaves the race-running flag alone, so a run interrupted here is still under way when the
    // ride is open and working again.
    if (r.m_Status != RIDE_STATUS_OPEN || (r.m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_CRASHED))) {
        set_signal(r, station, false, false);
        return;
    }
    if (r.m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING) {
        const Vehicle* finisher = nullptr;
        for_each_train_head(r, [&](const Vehicle* head) {
            // Keeps the first match, so when two trains finish in the same tick the lower train
            // slot wins.
            if (finisher || !head)
                return;
            // Dodgem runs are timed: m_LapCount serves as the high byte above m_SubState. An
            // option of 20 means 640, reached at lap count 2 and sub-state 128. Races count laps
            // instead, and a train still waiting to depart is no finisher whatever its lap count.
            const bool done =
                dodgems ? head->m_LapCount * 256 + head->m_SubState >= r.m_OperationOption * 32
                        : head->m_Status != VEHICLE_STATUS_WAITING_TO_DEPART && head->m_LapCount >= r.m_OperationOption;
            if (done)
                finisher = head;
        });
        if (!finisher) {
            set_signal(r, station, true, false);
            return;
        }
        r.m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_RACE_RUNNING);
        // A finisher without a rider ends the run too, but the previous winner stays recorded.
        if (finisher->m_RiderCount != 0 && finisher->m_Riders[0] != RIDE_SPRITE_NONE) {
            r.m_RaceWinner = finisher->m_Riders[0];
            r.m_WindowRefresh |= RIDE_REFRESH_STATUS;
        }
        set_signal(r, station, false, false);
        return;
    }
    bool all_waiting = true;
    for_each_train_head(r, [&](const Vehicle* head) {
        if (!head)
            return;
        // A departing train still counts as ready for a race, but not for a dodgem run. Slots
        // without a car hold nothing up.
        if (head->m_Status != VEHICLE_STATUS_WAITING_TO_DEPART &&
            (dodgems || head->m_Status != VEHICLE_STATUS_DEPARTING))
            all_waiting = false;
    });
    if (!all_waiting) {
        set_signal(r, station, false, false);
        return;
    }
    // Top speeds are drawn before the signal releases the trains. The flag set next makes later
    // stations in the same pass look for a finisher instead of preparing the race again.
    ride_prepare_race(ride);
    r.m_Lifecycle |= RIDE_LIFECYCLE_RACE_RUNNING;
    r.m_WindowRefresh |= RIDE_REFRESH_STATUS;
    set_signal(r, station, true, false);
}

}  // namespace

void ride_update_station_signals(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r || r->m_Type == RIDE_TYPE_NO_SIGNALS)
        return;
    const bool every_32 = (scenario_ticks() & 31) == 0;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        if (r->m_StationStarts[s] == RIDE_TILE_NONE)
            continue;
        if (r->m_Mode == RIDE_MODE_RACE || r->m_Mode == RIDE_MODE_DODGEMS) {
            update_race_signal(*r, ride, s);
            continue;
        }
        // These two modes take the signal from the block state of the station's track element,
        // read anew each tick. It also goes off once the ride is closed and empty.
        if (r->m_Mode == 34 || r->m_Mode == 36) {
            int x = 0;
            int y = 0;
            const TileElement* e = station_element(*r, s, x, y);
            const bool off =
                (r->m_Status == RIDE_STATUS_CLOSED && r->m_NumRiders == 0) || (e && track_element_is_block_closed(e));
            set_signal(*r, s, !off, true);
            continue;
        }
        // A closed ride keeps running its signals while guests are still aboard, except in mode 5.
        // A breakdown or crash stops them at once.
        const bool running = !(r->m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_CRASHED)) &&
                             (r->m_Status != RIDE_STATUS_CLOSED || (r->m_Mode != 5 && r->m_NumRiders != 0));
        uint8_t& depart = r->m_StationDepart[s];
        if (running) {
            // Count 0 shows the signal and 127 holds it off with no counting down. Any other count
            // drops by one every 32 ticks with the signal off; when it reaches 0, the next call
            // turns the signal on.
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
            // The four excluded bytes are counts 0 and 127, each with and without the signal bit.
            // Decrementing 0 would wrap to 255, and 128 would borrow from bit 7 and become the
            // hold value 127.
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
    // The news call receives only the text id and the ride, so the name is put into the shared
    // arguments first; clearing them removes what an earlier text left there.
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
    if (r.m_Type != RIDE_TYPE_SLIDE || r.m_SlideInUse == 0 || (scenario_ticks() & 3) != 0)
        return;
    // Starting from 0, a run takes 48 steps of 4 ticks, 192 ticks. The progress is not reset here;
    // once the in-use count reaches 0, the test at the top stops further steps.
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

// ---- Music, wheels, reliability and inspections ----

constexpr int RIDE_TYPE_WHEEL = 18;
constexpr int RIDE_TYPE_MUSIC_BY_STATUS = 49;  // plays only while its car is in this status
constexpr uint8_t MUSIC_VEHICLE_STATUS = 19;
constexpr int MUSIC_PITCH = 22050;
constexpr int MUSIC_PITCH_STEP = 70;
constexpr uint8_t BREAKDOWN_SOUND_SILENT = 255;
constexpr uint32_t BREAKDOWN_FLAGS = RIDE_LIFECYCLE_BREAKDOWN_PENDING | RIDE_LIFECYCLE_BROKEN_DOWN;
constexpr uint32_t RELIABILITY_TICKS = 256;
constexpr uint32_t DOWNTIME_TICKS = 8192;
constexpr uint32_t INSPECTION_TICKS = 2048;
// A draw above this less the reliability means no breakdown this time.
constexpr int32_t BREAKDOWN_DRAW_LIMIT = 25856;
// Bit 20 is clear in the mask, so a draw falls in 0 to 0x0FFFFF or in 0x200000 to 0x2FFFFF,
// 2,097,152 possible values.
constexpr uint32_t BREAKDOWN_DRAW_MASK = 0x2FFFFF;
constexpr uint8_t INSPECTION_NEVER = 6;
// Indexed by m_InspectionInterval, in units of 2048 ticks: interval 0 asks after 10 units, 20,480
// ticks.
constexpr uint8_t INSPECTION_THRESHOLDS[INSPECTION_NEVER] = {10, 20, 30, 45, 60, 120};

// Keeps one tune per ride going: picks one when none is set, bends its pitch during a breakdown
// and hands it to the audio code each tick. Setting the tune to none makes a later call pick
// afresh from position 0.
void update_music(Ride& r, int ride) {
    const RideTypeDefaultsEntry* defaults = ride_type_defaults(r.m_Type);
    if (!defaults || !(defaults->m_FlagsA & (RIDE_DEFAULTS_A_MUSIC_ON | RIDE_DEFAULTS_A_MUSIC)))
        return;
    if (r.m_Status != RIDE_STATUS_OPEN || !(r.m_Lifecycle & RIDE_LIFECYCLE_MUSIC_ON)) {
        r.m_MusicTune = RIDE_MUSIC_TUNE_NONE;
        return;
    }
    if (r.m_Type == RIDE_TYPE_MUSIC_BY_STATUS) {
        const Vehicle* head = r.m_NumTrains != 0 ? vehicle_get(r.m_Trains[0]) : nullptr;
        if (!head || head->m_Status != MUSIC_VEHICLE_STATUS) {
            r.m_MusicTune = RIDE_MUSIC_TUNE_NONE;
            return;
        }
    }
    const bool troubled = (r.m_Lifecycle & BREAKDOWN_FLAGS) != 0;
    const bool control_fault = r.m_BreakdownPending == BREAKDOWN_CONTROL_FAULT;
    // m_BreakdownSound doubles as the fade counter. A control fault raises it every 8 ticks, a
    // stopped ride or failed brakes every tick, and at 255 the music ends. Other pending kinds
    // leave it where it is.
    if (troubled) {
        if (control_fault) {
            if ((scenario_ticks() & 7) == 0 && r.m_BreakdownSound != BREAKDOWN_SOUND_SILENT)
                ++r.m_BreakdownSound;
        } else if ((r.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) || r.m_BreakdownPending == BREAKDOWN_BRAKES_FAILED) {
            if (r.m_BreakdownSound != BREAKDOWN_SOUND_SILENT)
                ++r.m_BreakdownSound;
        }
        if (r.m_BreakdownSound == BREAKDOWN_SOUND_SILENT) {
            r.m_MusicTune = RIDE_MUSIC_TUNE_NONE;
            return;
        }
    }
    if (r.m_MusicTune == RIDE_MUSIC_TUNE_NONE) {
        // A style outside the table gives a silent list.
        const uint8_t* tracks = game_audio_style_tracks(r.m_MusicStyle);
        const int count = tracks[0];
        if (count == 0)
            return;
        // Entry 0 is the list's length and the tunes follow. With 5 tunes, a draw of 200 gives 1 +
        // 1000 / 256 = 4, and the top draw of 255 gives 5, the last entry.
        r.m_MusicTune = tracks[1 + int(game_random() & 0xFF) * count / 256];
        r.m_MusicPosition = 0;
        if (r.m_MusicTune == RIDE_MUSIC_TUNE_NONE)
            return;
    }
    int pitch = MUSIC_PITCH;
    // The pitch climbs for a control fault and sinks otherwise. The counter is at most 254 here,
    // so the pitch stays between 4270 and 39,830.
    if (troubled)
        pitch += (control_fault ? MUSIC_PITCH_STEP : -MUSIC_PITCH_STEP) * r.m_BreakdownSound;
    const uint16_t start = r.m_StationStarts[0];
    if (start == RIDE_TILE_NONE)
        return;
    game_audio_play_ride_music((start & 0xFF) * 32, (start >> 8) * 32, r.m_StationHeights[0] * 8, pitch, ride,
                               &r.m_MusicTune, &r.m_MusicPosition);
}

// The wheel turns by its speed setting while it is not stopped by a safety cut-out.
void update_wheel(Ride& r) {
    if (r.m_Type != RIDE_TYPE_WHEEL || !(r.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT))
        return;
    if ((r.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) && r.m_BreakdownPending == BREAKDOWN_SAFETY_STOP)
        return;
    const uint16_t before = r.m_EndWheelRotation;
    // The 16-bit angle wraps after a full turn; an option of 1 takes 32 ticks.
    r.m_EndWheelRotation = uint16_t(before + r.m_OperationOption * 2048);
    // The top two bits are the quarter turn. Both ends are redrawn only when it changes, as from
    // 0x3800 to 0x4000.
    if (((before ^ r.m_EndWheelRotation) & 0xC000) == 0)
        return;
    for (int end = 0; end < 2; ++end) {
        const uint16_t tile = r.m_EndTiles[end];
        if (tile == RIDE_TILE_NONE)
            continue;
        const int z = r.m_EndHeights[end] * 8;
        invalidate_tile_range((tile & 0xFF) * 32, (tile >> 8) * 32, z, z + 32, VIEW_ZOOM_CLASS_ALL);
    }
}

// The extra wear by age in months, on top of the base rate. For an unreliability of 16 it is 0, 2,
// 4, 8, 16 and finally 32.
int age_penalty(int unreliability, int age) {
    if (age < 8)
        return 0;
    if (age < 16)
        return unreliability / 8;
    if (age < 24)
        return unreliability / 4;
    if (age < 40)
        return unreliability / 2;
    if (age < 64)
        return unreliability;
    return unreliability * 2;
}

void update_reliability(Ride& r, int ride) {
    if ((scenario_ticks() % RELIABILITY_TICKS) != 0 || (g_EditorModeFlags & EDITOR_MODE_TRACK_DESIGNER) ||
        !(r.m_Lifecycle & RIDE_LIFECYCLE_OPENED_ONCE))
        return;
    // Adds one for each 256-tick step spent out of order, before the roll-over below, so the step
    // that closes a slot still counts in it. The test for 255 prevents a wrap.
    if ((r.m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_CRASHED)) && r.m_DowntimeHistory[0] != 255)
        ++r.m_DowntimeHistory[0];
    if ((scenario_ticks() % DOWNTIME_TICKS) == 0) {
        int sum = 0;
        for (uint8_t h : r.m_DowntimeHistory)
            sum += h;
        // A slot filled here gathers at most 8192 / 256 = 32 counts, so eight full slots sum to
        // 256; half of that is 128, hence the cap at 100.
        r.m_Downtime = uint8_t(sum / 2 < 100 ? sum / 2 : 100);
        for (int i = RIDE_DOWNTIME_HISTORY_COUNT - 1; i > 0; --i)
            r.m_DowntimeHistory[i] = r.m_DowntimeHistory[i - 1];
        r.m_DowntimeHistory[0] = 0;
        r.m_WindowRefresh |= RIDE_REFRESH_MAINTENANCE;
    }
    // Rides that are closed, crashed or already in trouble do not wear; a ride under test does.
    if ((r.m_Lifecycle & (BREAKDOWN_FLAGS | RIDE_LIFECYCLE_CRASHED)) || r.m_Status == RIDE_STATUS_CLOSED)
        return;
    const int u = r.m_Unreliability;
    const int age = ride_age_months(r);
    const int reliability = int(r.m_Reliability) - (u + age_penalty(u, age));
    // Held at 0, since a negative result would wrap to a very high reliability.
    r.m_Reliability = uint16_t(reliability > 0 ? reliability : 0);
    r.m_WindowRefresh |= RIDE_REFRESH_MAINTENANCE;
    // At 100 percent (25,600) only draws up to 256 lead to a breakdown, at 50 percent (12,800)
    // draws up to 13,056. At zero reliability no draw is made and a breakdown is sought every
    // time.
    if (r.m_Reliability != 0 &&
        int32_t(game_random() & BREAKDOWN_DRAW_MASK) > BREAKDOWN_DRAW_LIMIT - int32_t(r.m_Reliability))
        return;
    const uint8_t kind = ride_choose_breakdown(ride);
    if (kind != BREAKDOWN_NONE)
        ride_start_breakdown(ride, kind);
}

void update_inspection(Ride& r, int ride) {
    if ((scenario_ticks() % INSPECTION_TICKS) != 0 || (g_EditorModeFlags & EDITOR_MODE_TRACK_DESIGNER))
        return;
    // Counts for every ride, even one that never asks for inspections, and stops at 255 instead of
    // wrapping.
    if (r.m_LastInspection != 255)
        ++r.m_LastInspection;
    // A loaded interval beyond the table never asks, like interval 6.
    if (r.m_InspectionInterval >= INSPECTION_NEVER || ride_type_breakdowns(r.m_Type) == 0 ||
        r.m_LastInspection < INSPECTION_THRESHOLDS[r.m_InspectionInterval] ||
        (r.m_Lifecycle & (BREAKDOWN_FLAGS | RIDE_LIFECYCLE_INSPECTION_DUE | RIDE_LIFECYCLE_CRASHED)))
        return;
    r.m_Lifecycle |= RIDE_LIFECYCLE_INSPECTION_DUE;
    r.m_MechanicStatus = RIDE_MECHANIC_CALLING;
    r.m_InspectionStation = ride_first_station_with_exit(ride);
}

}  // namespace

// Gives each train a fresh top speed for the run: the car entry's powered speed with a random -8
// to +7, then changes for special names of the first rider.
void ride_prepare_race(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    const RideObject* object = ride_object_record(r->m_Object);
    for (int t = 0; t < r->m_NumTrains && t < RIDE_TRAIN_COUNT; ++t) {
        Vehicle* head = vehicle_get(r->m_Trains[t]);
        if (!head)
            continue;
        head->m_UpdateFlags &= uint16_t(~VEHICLE_UPDATE_COLLIDED);
        const uint8_t powered = object ? object->Entry(head->m_Entry).PoweredTopSpeed() : 0;
        head->m_TopSpeed = uint8_t(powered + int(game_random() & 15) - 8);
        if (head->m_RiderCount == 0)
            continue;
        const Peep* rider = peep_get(head->m_Riders[0]);
        if (!rider)
            continue;
        GameTextArgs args{};
        const uint16_t id = peep_get_name_args(*peep_sprite(*rider), args, 0);
        char name[256];
        format_string_upper(id, name, sizeof(name), &args);
        struct Bonus {
            int m_Entry;
            int m_Add;
        };
        constexpr Bonus BONUSES[] = {{0, 35}, {1, 25}, {2, 55}, {4, 15}};
        // Bonuses add up when a name matches several entries. Entry 3 is tested afterwards because
        // it replaces the whole speed, bonuses included.
        for (const Bonus& bonus : BONUSES)
            if (peep_name_matches_special(name, bonus.m_Entry))
                head->m_TopSpeed = uint8_t(head->m_TopSpeed + bonus.m_Add);
        if (peep_name_matches_special(name, 3))
            head->m_TopSpeed = 9;
    }
}

void ride_update_all() {
    if (g_EditorModeFlags & EDITOR_MODE_SCENARIO_EDITOR)
        return;
    // Ride music is rebuilt every tick: this clears the list, update_music submits each ride's
    // tune, and the update after the loop acts on the result.
    game_audio_reset_ride_music();
    const uint32_t ticks = scenario_ticks();
    for (int i = 0; i < RIDE_COUNT; ++i) {
        Ride* r = ride_get_used(i);
        if (!r)
            continue;
        if (r->m_VehicleChangeTimer != 0)
            --r->m_VehicleChangeTimer;
        update_music(*r, i);
        ride_update_station_signals(i);
        update_customer_statistics(*r);
        update_wheel(*r);
        update_slide(*r);
        update_reliability(*r, i);
        // Spreads the work so that at most one ride is handled per tick: ride 7 gets its turn at
        // ticks 7, 263 and so on. An inspection that falls due below waits for a later turn.
        if ((r->m_Lifecycle & (BREAKDOWN_FLAGS | RIDE_LIFECYCLE_INSPECTION_DUE)) && uint32_t(i) == (ticks & 255))
            ride_update_breakdown_state(i);
        update_inspection(*r, i);
    }
    game_audio_update_ride_music();
}
