/*
 * Frame time is clamped, added to an accumulator and cut into whole ticks; those due are capped,
 * and the game speed may raise how many run. Each tick run walks the slot tables of s_Slots in
 * order, and pausing skips the listener, compaction and simulation slots but not the rest. After
 * the ticks come the list-window flags, news and per-frame slots, which a frame with no tick due
 * never reaches. Calls to other modules that tests may swap go through s_Slots, where a null entry
 * is skipped. Pause state lives in the game state, while speed and totals are kept here.
 */
#include "game/core/game_tick.h"

#include <cstdint>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/game_audio.h"
#include "game/core/game_interface.h"
#include "game/core/game_utils.h"
#include "game/core/hud_bridge.h"
#include "game/core/list_models.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/track_design_place.h"
#include "game/map/footpath_connections.h"
#include "game/map/footpath_tool.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/map_upkeep.h"
#include "game/map/misc_sprites.h"
#include "game/map/park_map.h"
#include "game/map/research.h"
#include "game/paint/palette.h"
#include "game/peeps/peep.h"
#include "game/rides/ride.h"

uint32_t palette_clock;
uint16_t g_ListWindowFlags;

namespace {

// The least number of ticks run in a frame that has one due, by speed. It is a floor, not a
// factor: at speed 1 a frame with 4 due still runs 4, while at speed 3 a frame with 1 due runs 10.
constexpr int SPEED_MINIMUM_TICKS[GAME_SPEED_COUNT] = {1, 2, 5, 10};
// Scales palette_clock only, apart from the tick floor above: 0.5 s at speed 2 adds 0.5 * 1000 * 4
// = 2000 ms.
constexpr int SPEED_TIME_MULTIPLIER[GAME_SPEED_COUNT] = {1, 2, 4, 8};
constexpr uint8_t PAUSED_BIT = 0x01;

float s_TickAccumulator;
float s_SecondAccumulator;
uint32_t s_TicksThisSecond;
uint32_t s_FrameTickTotal;
uint32_t s_RunTickTotal;
uint8_t s_GameSpeed;

// Declared early because the built-in table needs its address, while its body reads s_Slots, which
// is initialised from that table.
void place_listener_on_top_view();

void set_hud_counter(int counter, int32_t value) { hud_bridge_set_counter(hud_bridge_get(), counter, value); }

uint32_t people_count() { return sprite_list_count(SPRITE_LIST_PEOPLE); }

int top_mini_view_id() { return hud_bridge_get_top_mini_view_id(hud_bridge_get()); }

void tutorial_idle(int code) { hud_bridge_tutorial_idle(hud_bridge_get(), code); }

// The built-in order. Empty slots name what runs there once its module is in the game
// (docs/game-tick.md).
const GameTickSlots BUILT_IN_SLOTS = {
    .m_EveryTick = {{"get_local_hour_minute", get_local_hour_minute}},
    .m_Listener = {"game_audio_place_listener", place_listener_on_top_view},
    .m_Compaction = {"map_compact_step", map_compact_step},
    .m_Unpaused =
        {
            {"date_tick", date_tick},
            {"climate_update", climate_update},
            {"map_update_tiles_step", map_update_tiles_step},
            {"footpath_map_sweep", footpath_map_sweep},
            {"update_all_guests", update_all_guests},
            {"vehicles_update_all", vehicles_update_all},
            {"misc_update_all", misc_update_all},
            {"ride_update_all", ride_update_all},
            {"park_periodic_update", park_periodic_update},
            {"research_update", research_update},
            {"ride_ratings_update", ride_ratings_update},
            {"ride_measurements_update", ride_measurements_update},
            {"map_animations_update", map_animations_update},
            {"update_vehicle_sounds", update_vehicle_sounds},
            {"game_audio_update_crowd", game_audio_update_crowd},
            {"game_audio_update_title_music", game_audio_update_title_music},
            {"list_models_tick", list_models_tick},
        },
    .m_Always =
        {
            {"ride_construction_refresh", ride_construction_refresh},
            {"track_design_tool_tick", track_design_tool_tick},
            {"footpath_tool_update_frame", footpath_tool_update_frame},
        },
    .m_News = {"news_tick", news_tick},
    .m_Frame =
        {
            {"game_audio_update_rain", game_audio_update_rain},
            {"palette_update", palette_update},
            {"park_map_update", park_map_update},
            {"game_check_open_park_hint", game_check_open_park_hint},
        },
    .m_SetHudCounter = set_hud_counter,
    .m_PeopleCount = people_count,
    .m_TopMiniViewId = top_mini_view_id,
    .m_ViewState = game_interface_view_state,
    .m_TutorialIdle = tutorial_idle,
};

// A working copy, so changes made through game_tick_slots leave the built-in table intact for
// restoring.
GameTickSlots s_Slots = BUILT_IN_SLOTS;

void send_counter(int counter, int32_t value) {
    if (s_Slots.m_SetHudCounter)
        s_Slots.m_SetHudCounter(counter, value);
}

void place_listener_on_top_view() {
    game_audio_place_listener(s_Slots.m_TopMiniViewId ? s_Slots.m_TopMiniViewId() : 0);
}

float clamp_frame_time(float dt) {
    // NaN fails both comparisons and ends up 0.
    if (!(dt > 0.0f))
        return 0.0f;
    // A 5 s stall counts as 1 s, which also bounds the subtraction loop in game_frame_tick.
    return dt < GAME_FRAME_TIME_MAX ? dt : GAME_FRAME_TIME_MAX;
}

}  // namespace

int game_frame_tick(float dt) {
    dt = clamp_frame_time(dt);

    s_SecondAccumulator += dt;
    if (s_SecondAccumulator >= 1.0f) {
        // This frame's ticks are counted further down, so the number sent covers earlier frames
        // and this frame's go to the next second.
        send_counter(GAME_COUNTER_TICKS_PER_SECOND, int32_t(s_TicksThisSecond));
        s_SecondAccumulator = 0.0f;
        s_TicksThisSecond = 0;
    }
    if (s_Slots.m_PeopleCount)
        send_counter(GAME_COUNTER_PEOPLE, int32_t(s_Slots.m_PeopleCount()));

    // Read once, so a speed change made by a slot takes effect next frame; the pause state is read
    // afresh on each tick.
    const int speed = s_GameSpeed;
    if (!game_tick_is_paused())
        palette_clock += uint32_t(dt * 1000.0f * float(SPEED_TIME_MULTIPLIER[speed]));

    // The clamp keeps this to at most 41 steps.
    s_TickAccumulator += dt;
    int due = 0;
    // The rest, under one tick, stays for the next frame: 0.06 s gives two ticks and leaves about
    // 0.01 s.
    while (s_TickAccumulator >= GAME_TICK_SECONDS) {
        s_TickAccumulator -= GAME_TICK_SECONDS;
        ++due;
    }
    // Sent before the cap, so the HUD can show both: a 0.5 s frame reports about 20 here and 4
    // below.
    send_counter(GAME_COUNTER_TICKS_DUE_RAW, due);
    if (due > GAME_TICKS_DUE_MAX)
        due = GAME_TICKS_DUE_MAX;  // the surplus time is dropped
    send_counter(GAME_COUNTER_TICKS_DUE, due);
    if (due == 0)
        return 0;

    s_FrameTickTotal += uint32_t(due);
    int run = due;
    // Only run is raised. due stays as it was for the news loop and the return value.
    if (speed != 0 && run < SPEED_MINIMUM_TICKS[speed])
        run = SPEED_MINIMUM_TICKS[speed];

    for (int i = 0; i < run; ++i) {
        ++s_TicksThisSecond;
        ++s_RunTickTotal;
        game_slots_run(s_Slots.m_EveryTick);
        // Tested on each tick, so a slot that pauses the game stops the simulation for the
        // remaining ticks of this frame.
        if (!game_tick_is_paused()) {
            if (s_Slots.m_Listener.m_Fn)
                s_Slots.m_Listener.m_Fn();
            // Both counters move before the simulation slots, which therefore see the number of
            // the tick they are running.
            ++g_GameState.m_Date.m_TickCounter;
            ++g_GameState.m_Park.m_ScenarioTicks;
            // Tied to the first tick, so a frame of ten ticks at speed 3 still compacts once at
            // most.
            if (i == 0 && s_Slots.m_Compaction.m_Fn)
                s_Slots.m_Compaction.m_Fn();
            game_slots_run(s_Slots.m_Unpaused);
        }
        game_slots_run(s_Slots.m_Always);
        views_mark_any_dirty();
    }

    const uint16_t flags = g_ListWindowFlags;
    // Bits 0 and 2 move to 1 and 3 and are cleared for the list windows to set again; adding
    // 0x4000 steps the counter in bits 14-15, whose carry the cast drops. 0x0005 becomes 0x400A,
    // and 0xC001 becomes 0x0002.
    g_ListWindowFlags = uint16_t(((flags & ~0x000Fu) | ((flags & 0x0005u) << 1)) + 0x4000u);

    // Per tick due, not per tick run: messages last as long at every game speed.
    for (int i = 0; i < due; ++i)
        if (!game_tick_is_paused() && s_Slots.m_News.m_Fn)
            s_Slots.m_News.m_Fn();

    game_slots_run(s_Slots.m_Frame);
    return due;
}

void game_audio_place_listener(int view) {
    // Without a view list there is nothing to follow yet.
    if (!s_Slots.m_ViewState)
        return;
    GameAudioView area{};
    int zoom_level = 0;
    int zoom_step = 0;
    // A view that does not exist falls back to view 0. If that fails too, the failure is logged
    // and the listener keeps its last area.
    if (!s_Slots.m_ViewState(view, &area, &zoom_level, &zoom_step) &&
        !s_Slots.m_ViewState(0, &area, &zoom_level, &zoom_step)) {
        game_fatal_check("GameCode/Game/Main", __LINE__, "Sound listener can't find a buffer");
        return;
    }
    game_audio_set_view(area, zoom_level, zoom_step);
}

void game_check_open_park_hint() {
    // Any editor-mode bit, the title-screen park's included.
    if (g_EditorModeFlags != 0)
        return;
    const ParkState& park = g_GameState.m_Park;
    if (park.m_Head.m_Flags & PARK_FLAG_OPEN)
        return;
    if (park.m_GuestsInPark != 0)
        return;
    for (const Ride& ride : park.m_Rides) {
        // One open ride is enough, and the return ends the scan. As a frame slot this repeats the
        // request in each frame with a tick due while the conditions hold.
        if (ride.m_Type != RIDE_TYPE_NONE && ride.m_Status == RIDE_STATUS_OPEN) {
            if (s_Slots.m_TutorialIdle)
                s_Slots.m_TutorialIdle(GAME_TUTORIAL_OPEN_PARK_HINT);
            return;
        }
    }
}

// Leaves the pause flags and the slot table alone; those have their own setters.
void game_tick_reset() {
    s_TickAccumulator = 0.0f;
    s_SecondAccumulator = 0.0f;
    s_TicksThisSecond = 0;
    s_GameSpeed = 0;
    palette_clock = 0;
    g_ListWindowFlags = 0;
    game_tick_reset_totals();
}

void game_tick_reset_totals() {
    s_FrameTickTotal = 0;
    s_RunTickTotal = 0;
}

void game_tick_set_speed(unsigned speed) {
    // Unsigned, so a negative argument arrives as a huge value and also becomes 3.
    s_GameSpeed = uint8_t(speed < GAME_SPEED_COUNT ? speed : GAME_SPEED_COUNT - 1);
}

int game_tick_speed() { return s_GameSpeed; }

void game_tick_set_paused(bool paused) {
    uint8_t& flags = g_GameState.m_Park.m_Mode.m_PauseFlags;
    // Other pause bits are kept, so clearing this one need not resume play: 0x05 becomes 0x04,
    // which still counts as paused.
    flags = uint8_t(paused ? flags | PAUSED_BIT : flags & ~PAUSED_BIT);
}

bool game_tick_is_paused() { return g_GameState.m_Park.m_Mode.m_PauseFlags != 0; }

uint32_t game_tick_frame_total() { return s_FrameTickTotal; }

uint32_t game_tick_run_total() { return s_RunTickTotal; }

float game_tick_accumulator() { return s_TickAccumulator; }

GameTickSlots& game_tick_slots() { return s_Slots; }

void game_tick_slots_restore() { s_Slots = BUILT_IN_SLOTS; }
