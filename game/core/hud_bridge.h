#pragma once
// The game's one way to the user interface and the sound manager. Every request
// checks its target at call time; with no target it does nothing and returns a
// neutral value, so the game runs (and is tested) with no HUD at all.
#include <cstddef>
#include <cstdint>

struct NewsDisplayRecord;

// The bridge object: empty, passed first to every bridge function.
class HudBridge {};

HudBridge* hud_bridge_create();
HudBridge* hud_bridge_get();

// What the HUD manager provides to the game. Every request has a neutral default, so
// an implementation (or a test's recording target) overrides only what it serves.
class HudBridgeTarget {
public:
    virtual ~HudBridgeTarget() = default;
    // Money in whole units or with two decimals, and lengths: UTF-8 into `out`.
    virtual void FormatMoney(int32_t value, bool decimals, char* out, size_t capacity);
    virtual void FormatLength(uint16_t length, char* out, size_t capacity);

    // Statistics counters 0 to 7.
    virtual void SetCounter(int counter, int32_t value);
    virtual int32_t GetCounter(int counter);
    // The loading screen and the load/save overlay shown while the editor is entered.
    virtual void BeginEditorSwitch();
    // Game speed back to normal (the HUD resets the session's speed to 0).
    virtual void ResetGameSpeed();
    // Opens or raises the park window at its objective tab (5).
    virtual void OpenParkWindow();
    // Closes the information window whose subject is the unique id, dropping the
    // camera focus when it was the focus.
    virtual void CloseWindowsOfObject(int32_t unique_id);
    // Asks the open layout of a type a question; null when no such layout is open.
    virtual void* QueryLayout(int layout_type, int query);
    virtual void RefreshWindow(int32_t code, int32_t value1, int32_t value2);
    virtual void OpenRideWindowForRide(int ride, int tab, bool raise);
    virtual void RefreshAllLayouts();
    virtual void RefreshLayoutsOfType(int layout_type);
    virtual void* GetTopLayout();
    virtual int GetLayoutId();
    virtual void ReportGroupComplete(int group);
    virtual int GetTopMiniViewId();
    // The message bar; the HUD shows a record only while the in-game HUD exists.
    virtual void ShowMessage(const NewsDisplayRecord& record);
    virtual void CloseMessage();
    // The HUD text of a key, UTF-8 into `out` (empty when the key is unknown).
    virtual void GetText(const char* key, char* out, size_t capacity);
    virtual void ForwardTo3DView(int32_t a, int32_t b, int32_t c, int32_t d);
    virtual bool CloudCanSync();
    virtual bool CloudSaveData(const void* data, size_t length);
    virtual void TutorialIdle(int code);
    // The game recomputed the next construction piece and its ghost: the open ride construction
    // window reads the state again.
    virtual void NotifyRideConstructionWindow();
};

// The HUD manager registers itself here; null: no HUD.
void hud_bridge_set_target(HudBridgeTarget* target);
HudBridgeTarget* hud_bridge_target();

// Whoever owns the views stops every view that follows a removed object; this runs
// with or without a HUD. Null: nothing to stop.
using HudBridgeStopFollowing = void (*)(int32_t unique_id);
void hud_bridge_set_stop_following(HudBridgeStopFollowing stop);

// Each empties `out` first; with no HUD it stays empty.
void hud_bridge_format_money_whole(HudBridge* bridge, int32_t value, char* out, size_t capacity);
void hud_bridge_format_money(HudBridge* bridge, int32_t value, char* out, size_t capacity);
void hud_bridge_format_length(HudBridge* bridge, uint16_t length, char* out, size_t capacity);
// Unlock texts built from the HUD text table; empty with no HUD.
void hud_bridge_format_group_unlocked(HudBridge* bridge, int group, char* out, size_t capacity);
void hud_bridge_format_scenario_unlocked(HudBridge* bridge, int group, const char* scenario, char* out,
                                         size_t capacity);
void hud_bridge_format_groups_unlocked(HudBridge* bridge, int first, int second, char* out, size_t capacity);
void hud_bridge_format_final_unlocked(HudBridge* bridge, const char* scenario, char* out, size_t capacity);

// HUD requests.
void hud_bridge_set_counter(HudBridge* bridge, int counter, int32_t value);
int32_t hud_bridge_get_counter(HudBridge* bridge, int counter);
void hud_bridge_begin_editor_switch(HudBridge* bridge);
void hud_bridge_reset_speed_and_refresh(HudBridge* bridge);
void hud_bridge_object_removed(HudBridge* bridge, int32_t unique_id);
void* hud_bridge_query_layout_29(HudBridge* bridge);
void hud_bridge_refresh_window(HudBridge* bridge, int32_t code, int32_t value1, int32_t value2);
void hud_bridge_open_ride_window(HudBridge* bridge, int ride, int tab, bool raise);
void hud_bridge_refresh_all_layouts(HudBridge* bridge);
void* hud_bridge_get_top_layout(HudBridge* bridge);
int hud_bridge_get_layout_id(HudBridge* bridge);
void hud_bridge_refresh_layouts_5_30(HudBridge* bridge);
void hud_bridge_refresh_construction_layouts(HudBridge* bridge);
void hud_bridge_refresh_layouts_5_29(HudBridge* bridge);
void hud_bridge_report_group_complete(HudBridge* bridge, int group);
void hud_bridge_report_bonus_complete(HudBridge* bridge);
int hud_bridge_get_top_mini_view_id(HudBridge* bridge);
void hud_bridge_show_message(HudBridge* bridge, const NewsDisplayRecord* record);
void hud_bridge_notify_news_read(HudBridge* bridge);
void hud_bridge_close_message(HudBridge* bridge);
void hud_bridge_forward_to_3d_view(HudBridge* bridge, int32_t a, int32_t b, int32_t c, int32_t d);
bool hud_bridge_cloud_can_sync(HudBridge* bridge);
bool hud_bridge_cloud_save_data(HudBridge* bridge, const void* data, size_t length);
void hud_bridge_tutorial_idle(HudBridge* bridge, int code);
void hud_bridge_notify_ride_construction(HudBridge* bridge);

// Sound requests, to the sound manager when one exists; the neutral results are
// 0 (not playing) and -1 (no channel, no length).
void hud_bridge_play_sound(HudBridge* bridge, int sound, float volume, float pan);
void hud_bridge_stop_all_sounds(HudBridge* bridge);
int hud_bridge_play_monitored(HudBridge* bridge, int sound, int play_mode, float volume, float pan);
void hud_bridge_stop_monitored(HudBridge* bridge, int channel);
void hud_bridge_set_monitored_frequency(HudBridge* bridge, int channel, int frequency);
void hud_bridge_set_monitored_volume(HudBridge* bridge, int channel, float volume);
void hud_bridge_set_monitored_pan(HudBridge* bridge, int channel, float pan);
int hud_bridge_is_monitored_playing(HudBridge* bridge, int channel);
int hud_bridge_play_music(HudBridge* bridge, int track, int loop, int position, float volume, float pan);
void hud_bridge_stop_music(HudBridge* bridge, int channel);
int hud_bridge_get_music_length(HudBridge* bridge, int track);
int hud_bridge_get_music_frequency(HudBridge* bridge, int track);
int hud_bridge_get_music_position(HudBridge* bridge, int channel);
void hud_bridge_set_music_frequency(HudBridge* bridge, int channel, int frequency);
void hud_bridge_set_music_volume(HudBridge* bridge, int channel, float volume);
void hud_bridge_set_music_pan(HudBridge* bridge, int channel, float pan);
