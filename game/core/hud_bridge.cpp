/*
 * Passes game requests on to two receivers: texts, windows and counters go to the HUD target, and
 * sounds go to the SoundManager singleton. With no receiver a request does nothing and a query
 * gives a neutral answer, so game code can run without a HUD or sound. The target and the
 * stop-following callback are file-level state set separately from the bridge object. The bridge
 * pointer each request takes is never read, so calls work even before hud_bridge_create.
 */
#include "game/core/hud_bridge.h"

#include <cstdio>

#include "engine/SoundManager.h"

namespace {
// Owned here: hud_bridge_create deletes and replaces it.
HudBridge* s_Bridge;
// Not owned: nothing here deletes it, so whoever sets it must keep it alive until it is replaced
// or set to null.
HudBridgeTarget* s_Target;
HudBridgeStopFollowing s_StopFollowing;

// Size of each local buffer that holds one HUD text while a message is put together.
constexpr size_t KEY_TEXT_BYTES = 256;

void clear(char* out, size_t capacity) {
    // A null buffer or a capacity of 0 is accepted, so the public functions can clear before they
    // test anything.
    if (out && capacity)
        out[0] = 0;
}

bool writable(char* out, size_t capacity) { return out != nullptr && capacity != 0; }

// A HUD text by key, always terminated.
void hud_text(const char* key, char* out, size_t capacity) {
    // Callers must have checked that s_Target is set and that capacity is at least 1, since
    // neither is tested here and capacity - 1 would wrap at 0. Clearing first leaves an empty text
    // if the target writes nothing.
    clear(out, capacity);
    s_Target->GetText(key, out, capacity);
    // Covers a target that fills the whole buffer without a terminator.
    out[capacity - 1] = 0;
}

void group_text(int group, char* out, size_t capacity) {
    char key[32];
    // Group 3 asks for "HUD_SCENARIOGROUP3". The prefix is 17 characters and an int takes at most
    // 11, so the key fits in 32 with its terminator.
    std::snprintf(key, sizeof(key), "HUD_SCENARIOGROUP%d", group);
    hud_text(key, out, capacity);
}

// May be null, so each caller tests it. It is fetched anew for each request and not kept, so sound
// may start or stop between calls.
SoundManager* sound() { return SoundManager::GetInstance(); }
}  // namespace

HudBridge* hud_bridge_create() {
    // Pointers from an earlier create or get are dangling after this. The target and the callback
    // are untouched and need not be set again.
    delete s_Bridge;
    s_Bridge = new HudBridge;
    return s_Bridge;
}

HudBridge* hud_bridge_get() { return s_Bridge; }

// These base bodies write empty texts, ignore requests and answer 0, null or false, the same
// results the functions below give when there is no target at all.
void HudBridgeTarget::FormatMoney(int32_t, bool, char* out, size_t capacity) { clear(out, capacity); }
void HudBridgeTarget::FormatLength(uint16_t, char* out, size_t capacity) { clear(out, capacity); }
void HudBridgeTarget::SetCounter(int, int32_t) {}
int32_t HudBridgeTarget::GetCounter(int) { return 0; }
void HudBridgeTarget::BeginEditorSwitch() {}
void HudBridgeTarget::ResetGameSpeed() {}
void HudBridgeTarget::OpenParkWindow() {}
void HudBridgeTarget::CloseWindowsOfObject(int32_t) {}
void* HudBridgeTarget::QueryLayout(int, int) { return nullptr; }
void HudBridgeTarget::RefreshWindow(int32_t, int32_t, int32_t) {}
void HudBridgeTarget::OpenRideWindowForRide(int, int, bool) {}
void HudBridgeTarget::RefreshAllLayouts() {}
void HudBridgeTarget::RefreshLayoutsOfType(int) {}
void* HudBridgeTarget::GetTopLayout() { return nullptr; }
int HudBridgeTarget::GetLayoutId() { return 0; }
void HudBridgeTarget::ReportGroupComplete(int) {}
int HudBridgeTarget::GetTopMiniViewId() { return 0; }
void HudBridgeTarget::ShowMessage(const NewsDisplayRecord&) {}
void HudBridgeTarget::CloseMessage() {}
void HudBridgeTarget::GetText(const char*, char* out, size_t capacity) { clear(out, capacity); }
void HudBridgeTarget::ForwardTo3DView(int32_t, int32_t, int32_t, int32_t) {}
bool HudBridgeTarget::CloudCanSync() { return false; }
bool HudBridgeTarget::CloudSaveData(const void*, size_t) { return false; }
void HudBridgeTarget::TutorialIdle(int) {}
void HudBridgeTarget::NotifyRideConstructionWindow() {}

// Null detaches the HUD, after which requests are dropped and queries give their neutral answers.
void hud_bridge_set_target(HudBridgeTarget* target) { s_Target = target; }
HudBridgeTarget* hud_bridge_target() { return s_Target; }
void hud_bridge_set_stop_following(HudBridgeStopFollowing stop) { s_StopFollowing = stop; }

// --- Texts -------------------------------------------------------------------------

void hud_bridge_format_money_whole(HudBridge*, int32_t value, char* out, size_t capacity) {
    // Cleared before the target is tested, so the caller gets an empty text and not stale bytes
    // when there is no HUD. The other format functions do the same.
    clear(out, capacity);
    if (s_Target && writable(out, capacity))
        s_Target->FormatMoney(value, false, out, capacity);
}

void hud_bridge_format_money(HudBridge*, int32_t value, char* out, size_t capacity) {
    clear(out, capacity);
    // The true flag is the only difference from the whole-money form above.
    if (s_Target && writable(out, capacity))
        s_Target->FormatMoney(value, true, out, capacity);
}

void hud_bridge_format_length(HudBridge*, uint16_t length, char* out, size_t capacity) {
    clear(out, capacity);
    if (s_Target && writable(out, capacity))
        s_Target->FormatLength(length, out, capacity);
}

void hud_bridge_format_group_unlocked(HudBridge*, int group, char* out, size_t capacity) {
    clear(out, capacity);
    if (!s_Target || !writable(out, capacity))
        return;
    char unlocked[KEY_TEXT_BYTES];
    char name[KEY_TEXT_BYTES];
    // The parts go into local buffers first because out may be smaller than either; snprintf then
    // cuts the joined text to capacity and terminates it. Parts "A" and "B" give "A B!".
    hud_text("HUD_UNOCK_SCENARIO_GROUP_1", unlocked, sizeof(unlocked));
    group_text(group, name, sizeof(name));
    std::snprintf(out, capacity, "%s %s!", unlocked, name);
}

void hud_bridge_format_scenario_unlocked(HudBridge*, int group, const char* scenario, char* out, size_t capacity) {
    clear(out, capacity);
    if (!s_Target || !writable(out, capacity))
        return;
    char unlocked[KEY_TEXT_BYTES];
    char name[KEY_TEXT_BYTES];
    hud_text("HUD_UNOCK_SCENARIO_IN_GROUP", unlocked, sizeof(unlocked));
    group_text(group, name, sizeof(name));
    // A null scenario prints as nothing, since passing null to %s is undefined.
    std::snprintf(out, capacity, "%s %s - %s !", unlocked, name, scenario ? scenario : "");
}

void hud_bridge_format_groups_unlocked(HudBridge*, int first, int second, char* out, size_t capacity) {
    clear(out, capacity);
    if (!s_Target || !writable(out, capacity))
        return;
    char unlocked1[KEY_TEXT_BYTES];
    char unlocked2[KEY_TEXT_BYTES];
    char name1[KEY_TEXT_BYTES];
    char name2[KEY_TEXT_BYTES];
    hud_text("HUD_UNOCK_SCENARIO_GROUP_1", unlocked1, sizeof(unlocked1));
    group_text(first, name1, sizeof(name1));
    hud_text("HUD_UNOCK_SCENARIO_GROUP_2", unlocked2, sizeof(unlocked2));
    group_text(second, name2, sizeof(name2));
    // Each text is followed by its own group's name, so the order of first and second shows in the
    // message: parts A, B, C and D read "A B C D!".
    std::snprintf(out, capacity, "%s %s %s %s!", unlocked1, name1, unlocked2, name2);
}

void hud_bridge_format_final_unlocked(HudBridge*, const char* scenario, char* out, size_t capacity) {
    clear(out, capacity);
    if (!s_Target || !writable(out, capacity))
        return;
    char unlocked[KEY_TEXT_BYTES];
    hud_text("HUD_UNOCK_SCENARIO_FINAL", unlocked, sizeof(unlocked));
    std::snprintf(out, capacity, "%s - %s!", unlocked, scenario ? scenario : "");
}

// --- HUD requests --------------------------------------------------------------------

void hud_bridge_set_counter(HudBridge*, int counter, int32_t value) {
    if (s_Target)
        s_Target->SetCounter(counter, value);
}

// With no target the answer is 0, which a caller cannot tell from a counter that holds 0.
int32_t hud_bridge_get_counter(HudBridge*, int counter) { return s_Target ? s_Target->GetCounter(counter) : 0; }

void hud_bridge_begin_editor_switch(HudBridge*) {
    if (s_Target)
        s_Target->BeginEditorSwitch();
}

void hud_bridge_reset_speed_and_refresh(HudBridge*) {
    if (!s_Target)
        return;
    s_Target->ResetGameSpeed();
    s_Target->OpenParkWindow();
}

void hud_bridge_object_removed(HudBridge*, int32_t unique_id) {
    if (s_Target)
        s_Target->CloseWindowsOfObject(unique_id);
    // Views must not go on following a removed object, HUD or not.
    if (s_StopFollowing)
        s_StopFollowing(unique_id);
}

// Null means either that there is no target or that the target itself answered null.
void* hud_bridge_query_layout_29(HudBridge*) { return s_Target ? s_Target->QueryLayout(29, 9) : nullptr; }

void hud_bridge_refresh_window(HudBridge*, int32_t code, int32_t value1, int32_t value2) {
    if (s_Target)
        s_Target->RefreshWindow(code, value1, value2);
}

void hud_bridge_open_ride_window(HudBridge*, int ride, int tab, bool raise) {
    if (s_Target)
        s_Target->OpenRideWindowForRide(ride, tab, raise);
}

void hud_bridge_refresh_all_layouts(HudBridge*) {
    if (s_Target)
        s_Target->RefreshAllLayouts();
}

void* hud_bridge_get_top_layout(HudBridge*) { return s_Target ? s_Target->GetTopLayout() : nullptr; }

int hud_bridge_get_layout_id(HudBridge*) { return s_Target ? s_Target->GetLayoutId() : 0; }

void hud_bridge_refresh_layouts_5_30(HudBridge*) {
    if (!s_Target)
        return;
    // Two separate requests, type 5 before type 30, under a single target test.
    s_Target->RefreshLayoutsOfType(5);
    s_Target->RefreshLayoutsOfType(30);
}

void hud_bridge_refresh_construction_layouts(HudBridge*) {
    if (!s_Target)
        return;
    // Type 30 goes first here and type 29 second; type 5 is left alone, unlike in the functions on
    // either side.
    s_Target->RefreshLayoutsOfType(30);
    s_Target->RefreshLayoutsOfType(29);
}

void hud_bridge_refresh_layouts_5_29(HudBridge*) {
    if (!s_Target)
        return;
    s_Target->RefreshLayoutsOfType(5);
    s_Target->RefreshLayoutsOfType(29);
}

void hud_bridge_report_group_complete(HudBridge*, int group) {
    if (s_Target)
        s_Target->ReportGroupComplete(group);
}

// Reported as group 10 along the ordinary group path, so a target needs no separate entry for it.
void hud_bridge_report_bonus_complete(HudBridge* bridge) { hud_bridge_report_group_complete(bridge, 10); }

// The tick's sound listener asks this for its view; without a target it therefore follows view 0.
int hud_bridge_get_top_mini_view_id(HudBridge*) { return s_Target ? s_Target->GetTopMiniViewId() : 0; }

void hud_bridge_show_message(HudBridge*, const NewsDisplayRecord* record) {
    // A null record is dropped here because the target takes a reference. It receives the caller's
    // own record, not a copy.
    if (s_Target && record)
        s_Target->ShowMessage(*record);
}

void hud_bridge_notify_news_read(HudBridge*) {
    if (s_Target)
        s_Target->QueryLayout(45, 5);
}

void hud_bridge_close_message(HudBridge*) {
    if (s_Target)
        s_Target->CloseMessage();
}

void hud_bridge_forward_to_3d_view(HudBridge*, int32_t a, int32_t b, int32_t c, int32_t d) {
    if (s_Target)
        s_Target->ForwardTo3DView(a, b, c, d);
}

// False covers both a missing target and one that declines.
bool hud_bridge_cloud_can_sync(HudBridge*) { return s_Target && s_Target->CloudCanSync(); }

bool hud_bridge_cloud_save_data(HudBridge*, const void* data, size_t length) {
    // Null data is refused before the target sees it, but a length of 0 is passed on.
    return s_Target && data && s_Target->CloudSaveData(data, length);
}

void hud_bridge_tutorial_idle(HudBridge*, int code) {
    if (s_Target)
        s_Target->TutorialIdle(code);
}

// --- Sound requests ------------------------------------------------------------------

void hud_bridge_play_sound(HudBridge*, int sound_id, float volume, float pan) {
    // No channel is returned, so a sound started here cannot be addressed by the channel functions
    // below.
    if (SoundManager* manager = sound())
        manager->PlayUnmonitored(sound_id, volume, pan);
}

void hud_bridge_stop_all_sounds(HudBridge*) {
    if (SoundManager* manager = sound())
        manager->StopAllUnmonitored();
}

int hud_bridge_play_monitored(HudBridge*, int sound_id, int play_mode, float volume, float pan) {
    SoundManager* manager = sound();
    // Any nonzero play_mode counts as true. Without a sound manager the result is -1 in place of a
    // channel.
    return manager ? manager->PlayMonitored(sound_id, play_mode != 0, volume, pan) : -1;
}

void hud_bridge_stop_monitored(HudBridge*, int channel) {
    if (SoundManager* manager = sound())
        manager->StopMonitored(channel);
}

void hud_bridge_set_monitored_frequency(HudBridge*, int channel, int frequency) {
    if (SoundManager* manager = sound())
        manager->SetMonitoredFrequency(channel, frequency);
}

void hud_bridge_set_monitored_volume(HudBridge*, int channel, float volume) {
    if (SoundManager* manager = sound())
        manager->SetMonitoredVolume(channel, volume);
}

void hud_bridge_set_monitored_pan(HudBridge*, int channel, float pan) {
    if (SoundManager* manager = sound())
        manager->SetMonitoredPan(channel, pan);
}

int hud_bridge_is_monitored_playing(HudBridge*, int channel) {
    SoundManager* manager = sound();
    // Also 0 without a sound manager, so code waiting for a sound to end does not wait forever.
    return manager && manager->IsMonitoredPlaying(channel) ? 1 : 0;
}

int hud_bridge_play_music(HudBridge*, int track, int loop, int position, float volume, float pan) {
    SoundManager* manager = sound();
    // Any nonzero loop counts as true, and -1 again stands for no sound manager.
    return manager ? manager->PlayMusic(track, loop != 0, position, volume, pan) : -1;
}

void hud_bridge_stop_music(HudBridge*, int channel) {
    if (SoundManager* manager = sound())
        manager->StopMusicChannel(channel);
}

int hud_bridge_get_music_length(HudBridge*, int track) {
    SoundManager* manager = sound();
    // -1 and not 0, so a missing sound manager can be told from a length of 0.
    return manager ? manager->GetMusicTrackLength(track) : -1;
}

int hud_bridge_get_music_frequency(HudBridge*, int track) {
    SoundManager* manager = sound();
    // Asks by track number, so it needs no playing channel.
    return manager ? manager->GetMusicTrackFrequency(track) : -1;
}

int hud_bridge_get_music_position(HudBridge*, int channel) {
    SoundManager* manager = sound();
    // Takes the channel, unlike the length and frequency queries above, which take a track number.
    return manager ? manager->GetMusicPosition(channel) : -1;
}

void hud_bridge_set_music_frequency(HudBridge*, int channel, int frequency) {
    if (SoundManager* manager = sound())
        manager->SetMusicFrequency(channel, frequency);
}

void hud_bridge_set_music_volume(HudBridge*, int channel, float volume) {
    if (SoundManager* manager = sound())
        manager->SetMusicVolume(channel, volume);
}

void hud_bridge_set_music_pan(HudBridge*, int channel, float pan) {
    if (SoundManager* manager = sound())
        manager->SetMusicPan(channel, pan);
}

void hud_bridge_notify_ride_construction(HudBridge*) {
    // Goes to the HUD target, not to the sound manager as its neighbours do.
    if (s_Target)
        s_Target->NotifyRideConstructionWindow();
}
