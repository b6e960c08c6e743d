#pragma once
// The frame tick: turns elapsed real time into whole simulation ticks of 0.025 s and
// runs the simulation's modules in a fixed order once per tick, then the once-per-frame
// work. The order lives in one table of slots (docs/game-tick.md); a slot whose module
// is not in the game yet is empty and skipped. Every tick sets the views' any-dirty
// flag (window_update.h), which the renderer clears after drawing.
#include <cstdint>

#include "game/core/game_slot.h"

struct GameAudioView;

constexpr float GAME_TICK_SECONDS = 0.025f;
constexpr int GAME_TICKS_DUE_MAX = 4;
constexpr int GAME_SPEED_COUNT = 4;
// Frame times are taken within [0, this]; anything else (negative, NaN, a stall) is clamped.
constexpr float GAME_FRAME_TIME_MAX = 1.0f;
constexpr int GAME_TUTORIAL_OPEN_PARK_HINT = 10;

// HUD statistics counters the tick sends.
enum : int {
    GAME_COUNTER_TICKS_DUE_RAW = 2,
    GAME_COUNTER_TICKS_DUE = 3,
    GAME_COUNTER_PEOPLE = 6,
    GAME_COUNTER_TICKS_PER_SECOND = 7,
};

// Runs one frame of the simulation; dt in seconds. Returns the ticks due this frame
// after the cap (0 to 4), not the count raised by the game speed.
int game_frame_tick(float dt);

// Places the sound listener on the visible area of a view (view 0 when it has none).
void game_audio_place_listener(int view);
// Outside the editors and the title-screen park (editor-mode flags 0), with the park
// closed, empty and at least one ride open, asks the HUD for the open-park hint.
void game_check_open_park_hint();

// Scheduler state, game speed included. Start-up step 0 resets it; a park start resets
// the two totals.
void game_tick_reset();
void game_tick_reset_totals();
// Game speed 0 to 3 (larger values are taken as 3). set_paused sets or clears the
// paused bit (bit 0 of the game state's pause flags byte); the simulation stops while
// any bit of that byte is set (the ride-design scenery selection sets bit 2).
void game_tick_set_speed(unsigned speed);
int game_tick_speed();
void game_tick_set_paused(bool paused);
bool game_tick_is_paused();
uint32_t game_tick_frame_total();  // sum of the ticks due of every frame
uint32_t game_tick_run_total();    // ticks run, paused or not
float game_tick_accumulator();

// Milliseconds of play time scaled by the game speed; stops while paused. Read by the
// palette cycling.
extern uint32_t palette_clock;
// Bit 0 guest list open this frame, bit 2 staff list open this frame (set by the list
// windows); bits 1 and 3 the same for the previous frame; bits 14-15 a counter.
extern uint16_t g_ListWindowFlags;

// The order of the tick's calls. Each table ends at its first slot without a name.
struct GameTickSlots {
    GameSlot m_EveryTick[4];  // each tick, paused or not, before the simulation
    GameSlot m_Listener;      // first of the unpaused work
    GameSlot m_Compaction;    // unpaused, first tick of a frame only
    GameSlot m_Unpaused[24];  // the simulation, in order
    GameSlot m_Always[8];     // each tick, paused or not, after the simulation
    GameSlot m_News;          // once per tick due, unpaused
    GameSlot m_Frame[8];      // once per frame in which a tick is due
    // Services with arguments (null: not in the game yet).
    void (*m_SetHudCounter)(int counter, int32_t value);  // hud_bridge_set_counter
    uint32_t (*m_PeopleCount)();                          // sprites in the guest and staff list
    int (*m_TopMiniViewId)();                             // hud_bridge_get_top_mini_view_id
    // The visible area and zoom of a view; false when the view does not exist.
    bool (*m_ViewState)(int view, GameAudioView* area, int* zoom_level, int* zoom_step);
    void (*m_TutorialIdle)(int code);  // hud_bridge_tutorial_idle
};

// The live table; tests may change it and put the built-in one back.
GameTickSlots& game_tick_slots();
void game_tick_slots_restore();
