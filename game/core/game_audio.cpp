/*
 * Chooses what the game should sound like from the view, the park and the options, and drives the
 * device through the HUD bridge. The state in s_Audio must be set up by game_audio_init, because a
 * channel of 0 or more counts as open and -1 as none. game_audio_set_view supplies the position
 * and zoom that effects, ride music, vehicles and crowd are measured against. The update functions
 * compare what should be heard with the channels they hold, then start, adjust or stop them. Ride
 * music takes three steps: a reset, a report from each ride, then the update that picks which
 * rides play.
 */
#include "game/core/game_audio.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_config.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/hud_bridge.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/paint/view_render.h"
#include "game/rides/vehicle.h"

// Thunder raises this to 1 for a flash, and game_audio_init clears it.
uint8_t g_LightningFlag;

namespace {

// ---- Tables -----------------------------------------------------------------------------

constexpr std::array<GameSoundInfo, GAME_SOUND_COUNT> make_sound_table() {
    // Sounds not named in the lists below keep volume 0, do not loop and have no frequency flags.
    std::array<GameSoundInfo, GAME_SOUND_COUNT> t{};
    struct Volume {
        int first, last;
        int16_t volume;
    };
    // First and last sound, both inclusive, with a volume in hundredths of a decibel, so {24, 27,
    // -700} lowers four sounds by 7 dB.
    constexpr Volume volumes[] = {{13, 13, -400},  {20, 20, -1000}, {22, 22, -800},  {23, 23, -1700},
                                  {24, 27, -700},  {34, 34, -700},  {36, 36, -1000}, {41, 43, -900},
                                  {45, 45, -600},  {46, 47, -700},  {48, 48, -1800}, {49, 49, -1900},
                                  {51, 51, -2200}, {60, 60, -1600}, {61, 61, -2100}, {62, 62, -700}};
    for (const Volume& v : volumes)
        for (int s = v.first; s <= v.last; ++s)
            t[size_t(s)].m_Volume = v.volume;
    for (int s : {0, 1, 2, 12, 21, 28, 31, 32, 52, 53, 54, 55, 56, 57})
        t[size_t(s)].m_Looping = 1;
    for (int s : {3, 7, 8, 9, 10, 11, 18, 19, 35, 58, 59})
        t[size_t(s)].m_FrequencyFlags |= GAME_SOUND_FREQUENCY_SCREAM_FIXED;
    t[57].m_FrequencyFlags |= GAME_SOUND_FREQUENCY_HALVED;
    return t;
}
// Being constexpr, the table is built at compile time, so a sound number beyond GAME_SOUND_COUNT
// in the lists above stops the build.
constexpr std::array<GameSoundInfo, GAME_SOUND_COUNT> SOUNDS = make_sound_table();

// Bytes of music per second, used to turn a position in bytes into time. The crowd's 0 means it
// has no position to follow, so code that divides by the rate must test for it.
constexpr int32_t track_rate(int track) {
    if (track <= 12 || track == 39)
        return 44100;
    if (track == 13)
        return 22050;
    if (track == GAME_MUSIC_TRACK_CROWD)
        return 0;
    return 88200;
}

// A style: a count, then that many tracks.
using StyleList = std::array<uint8_t, 1 + GAME_MUSIC_STYLE_TRACKS_MAX>;
constexpr std::array<StyleList, GAME_MUSIC_STYLE_COUNT> make_styles() {
    std::array<StyleList, GAME_MUSIC_STYLE_COUNT> t{};
    t[0] = StyleList{1, 13};
    t[1] = StyleList{11, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
    // From style 2 on, each style has a single track of its own, numbered style + 13: style 2
    // plays track 15, style 3 track 16.
    for (int s = 2; s < GAME_MUSIC_STYLE_COUNT; ++s)
        t[size_t(s)] = StyleList{1, uint8_t(15 + s - 2)};
    return t;
}
constexpr std::array<StyleList, GAME_MUSIC_STYLE_COUNT> STYLES = make_styles();
// Style 1 in the Italian language.
constexpr StyleList STYLE_1I_TALIAN = {9, 0, 3, 4, 5, 7, 8, 9, 10, 11};
constexpr int LANGUAGE_ITALIAN = 5;
// One entry holding no track, so a reader of an unknown style still finds a valid count and a
// first entry.
constexpr StyleList STYLE_SILENT = {1, GAME_MUSIC_TRACK_NONE};

// The fixed start of the audio's own generator.
constexpr uint32_t AUDIO_RANDOM_S0 = 0x1F123BB5u;
constexpr uint32_t AUDIO_RANDOM_S1 = 0x159A55E5u;

constexpr int RIDE_MUSIC_ATTENUATION[4] = {0, 25, 40, 55};
constexpr int VEHICLE_ATTENUATION[4] = {0, 20, 45, 80};

constexpr int VOLUME_SILENT = -10000;
constexpr uint8_t EDITOR_SCENARIO = 0x02;
constexpr uint8_t EDITOR_TRACK_DESIGNER = 0x04;
constexpr uint8_t EDITOR_STAGE_TRACK_DESIGNER_PLAY = 6;
constexpr int VEHICLE_FADE_START = 48;
constexpr int VEHICLE_UNDERGROUND_DROP = 48;
constexpr int TRAIN_CARS_MAX = 256;  // a walk along next_car links from a file stops here

// The view renderer's two-device-pixels mode is not in the game yet.
bool renderer_is_high_resolution() { return false; }

// ---- State ------------------------------------------------------------------------------

struct VehicleSoundSlot {
    // Wider than the 16-bit sprite index, so that -1 can never match a real sprite.
    int32_t m_Sprite;  // -1 free
    uint8_t m_SoundId[2];
    int32_t m_Channel[2];
    // The last values sent let an update skip device calls for pan, volume and frequency that have
    // not changed.
    int32_t m_Pan[2];  // last values sent
    int32_t m_Volume[2];
    int32_t m_Frequency[2];
    // Loudness currently taken off, moved by 4 an update towards the candidate's m_Drop.
    int32_t m_Fade;
};

// What one car would sound like this update. m_DX and m_DY are offsets from the view's centre,
// where 2048 is the view's edge.
struct VehicleCandidate {
    uint16_t m_Sprite;
    int32_t m_DX;
    int32_t m_DY;
    int32_t m_Frequency;
    int32_t m_Drop;
    int64_t m_Priority;
};

// One slot per ride, indexed by ride number. The three flags describe the current round of
// reports, while track, position and channel last from round to round.
struct RideMusicSlot {
    uint8_t m_Seen;
    uint8_t m_Audible;
    uint8_t m_Selected;
    // Updates since the channel was asked for. It drives the fade-in and goes back to 0 whenever
    // the channel is dropped.
    int32_t m_Frames;
    int32_t m_Distance;
    int32_t m_Volume;
    int32_t m_PreviousVolume;
    int32_t m_Pan;
    int32_t m_PreviousPan;
    int32_t m_Frequency;
    int32_t m_PreviousFrequency;
    // In bytes at the track's rate, copied from the caller's own counter and used as the starting
    // point when a channel opens.
    uint32_t m_Position;
    int32_t m_Channel;
    uint8_t m_Track;
};

// Thunder channel states.
enum : uint8_t {
    THUNDER_PLAYING = 0,
    THUNDER_WAITING = 1,
    THUNDER_IDLE = 8,
};

struct ThunderChannel {
    int32_t m_Channel;
    uint8_t m_State;
    uint8_t m_Sound;
    int32_t m_Volume;
};

// Marks the rain as off. It cannot be mistaken for a fade level, as those lie between -4000 and
// -1400.
constexpr int32_t RAIN_IDLE = 1;

struct GameAudioState {
    GameAudioView m_View;
    int m_ZoomLevel;
    // May be negative when zoomed in past full size. The crowd needs that, whereas m_Zoom stops at
    // 0 and can serve as a table index.
    int m_RawZoom;
    int m_Zoom;  // effective
    int m_RideMusicAttenuation;
    int m_VehicleAttenuation;

    GameMusicTrack m_Tracks[GAME_MUSIC_TRACK_COUNT];

    int32_t m_TitleChannel;
    int32_t m_CrowdChannel;
    int32_t m_CrowdVolume;
    int32_t m_RainChannel;
    int32_t m_RainFade;
    ThunderChannel m_Thunder[2];
    int32_t m_ThunderCountdown;
    int32_t m_FlashCountdown;
    uint32_t m_RandomS0;  // the audio's own generator
    uint32_t m_RandomS1;

    VehicleSoundSlot m_Vehicles[GAME_VEHICLE_SOUND_SLOTS];
    RideMusicSlot m_Rides[GAME_RIDE_MUSIC_SLOTS];
};

GameAudioState s_Audio;

// ---- Helpers ----------------------------------------------------------------------------

HudBridge* bridge() { return hud_bridge_get(); }

// Hundredths of a decibel to linear gain: 0 gives 1.0, -600 about 0.5, -2000 gives 0.1 and -10000
// gives 0.00001.
float gain_of(int32_t volume) { return float(std::pow(10.0, double(volume) / 2000.0)); }

bool sound_on() { return (game_config_get_u8(GAME_CONFIG_OFFSET_SOUND) & GAME_SOUND_ON) != 0; }
bool music_on() { return (game_config_get_u8(GAME_CONFIG_OFFSET_SOUND) & GAME_SOUND_MUSIC) != 0; }
bool title_screen() { return (g_EditorModeFlags & EDITOR_MODE_TITLE_PARK) != 0; }
bool scenario_editor() { return (g_EditorModeFlags & EDITOR_SCENARIO) != 0; }

int32_t clamp32(int64_t v, int32_t low, int32_t high) { return int32_t(v < low ? low : (v > high ? high : v)); }

int zoom_index(int zoom) { return zoom < 0 ? 0 : (zoom > 3 ? 3 : zoom); }

bool box_meets(const SpriteRecord& s, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // A sprite without a place on screen has a null left edge, and its other edges must not be
    // compared. Boxes that merely touch the area count as meeting it.
    if (s.m_BoxLeft == SPRITE_LOCATION_NULL)
        return false;
    return !(s.m_BoxRight < left || s.m_BoxLeft > right || s.m_BoxBottom < top || s.m_BoxTop > bottom);
}

// The guest fields the crowd reads (the guest code keeps the rest of the record).
constexpr int PEEP_OFFSET_STATE = 43;
constexpr int PEEP_OFFSET_TYPE = 46;
constexpr uint8_t PEEP_STATE_CROWD_HALF = 6;
// Reads the raw bytes of the record, so this offset and the one for the state must follow any
// change to the layout of a person's sprite.
bool peep_is_guest(const SpriteRecord& s) { return reinterpret_cast<const uint8_t*>(&s)[PEEP_OFFSET_TYPE] == 0; }
uint8_t peep_state(const SpriteRecord& s) { return reinterpret_cast<const uint8_t*>(&s)[PEEP_OFFSET_STATE]; }

// Takes the handle by reference and leaves it at -1, so a second stop does nothing and a handle
// already given up is not used again.
void stop_monitored(int32_t& channel) {
    if (channel >= 0)
        hud_bridge_stop_monitored(bridge(), channel);
    channel = -1;
}

void stop_music(int32_t& channel) {
    if (channel >= 0)
        hud_bridge_stop_music(bridge(), channel);
    channel = -1;
}

// Both channels must hold a real handle or -1 on entry. The fade starts at its full 48, so a car
// that takes the slot later fades in rather than starting at full loudness.
void free_vehicle_slot(VehicleSoundSlot& slot) {
    stop_monitored(slot.m_Channel[0]);
    stop_monitored(slot.m_Channel[1]);
    slot.m_Sprite = -1;
    slot.m_SoundId[0] = slot.m_SoundId[1] = VEHICLE_SOUND_NONE;
    slot.m_Fade = VEHICLE_FADE_START;
}

// Keeps m_Track and m_Position, so a ride that becomes audible again picks up its tune where it
// should be by then.
void forget_ride_channel(RideMusicSlot& slot) {
    stop_music(slot.m_Channel);
    slot.m_Frames = 0;
}

void stop_crowd() {
    stop_music(s_Audio.m_CrowdChannel);
    // Computed crowd volumes are -150 or lower, so 1 stands for no volume sent.
    s_Audio.m_CrowdVolume = 1;
}

void stop_title() { stop_music(s_Audio.m_TitleChannel); }

void stop_effects() { hud_bridge_stop_all_sounds(bridge()); }

}  // namespace

// ---- Tables and life cycle ----------------------------------------------------------------

const GameSoundInfo* game_audio_sound_info(int sound) {
    // Vehicle sound ids go through here too. The id for no sound falls outside the table and comes
    // back as null, which callers take as nothing to play.
    if (sound < 0 || sound >= GAME_SOUND_COUNT)
        return nullptr;
    return &SOUNDS[size_t(sound)];
}

const GameMusicTrack* game_audio_track(int track) {
    if (track < 0 || track >= GAME_MUSIC_TRACK_COUNT)
        return nullptr;
    return &s_Audio.m_Tracks[track];
}

// The first byte is the count and the tracks follow it. The result points into a constant table,
// so it is never null and must not be freed.
const uint8_t* game_audio_style_tracks(int style) {
    if (style < 0 || style >= GAME_MUSIC_STYLE_COUNT)
        return STYLE_SILENT.data();
    if (style == 1 && game_language_index() == LANGUAGE_ITALIAN)
        return STYLE_1I_TALIAN.data();
    return STYLES[size_t(style)].data();
}

void game_audio_init() {
    // This forgets the channel handles without stopping them, so anything still playing has to be
    // stopped first.
    s_Audio = GameAudioState{};
    s_Audio.m_TitleChannel = -1;
    s_Audio.m_CrowdChannel = -1;
    s_Audio.m_CrowdVolume = 1;
    s_Audio.m_RainChannel = -1;
    s_Audio.m_RainFade = RAIN_IDLE;
    for (ThunderChannel& t : s_Audio.m_Thunder)
        t = ThunderChannel{-1, THUNDER_IDLE, 0, 0};
    for (VehicleSoundSlot& slot : s_Audio.m_Vehicles) {
        // Must come before free_vehicle_slot. The reset above left these at 0, which would be
        // taken for an open channel and stopped.
        slot.m_Channel[0] = slot.m_Channel[1] = -1;
        free_vehicle_slot(slot);
    }
    for (RideMusicSlot& slot : s_Audio.m_Rides) {
        slot.m_Channel = -1;
        slot.m_Track = GAME_MUSIC_TRACK_NONE;
    }
    g_LightningFlag = 0;
    game_audio_set_random_state(AUDIO_RANDOM_S0, AUDIO_RANDOM_S1);
    for (int i = 0; i < GAME_MUSIC_TRACK_COUNT; ++i) {
        GameMusicTrack& t = s_Audio.m_Tracks[i];
        t.m_Length = GAME_MUSIC_TUNE_LENGTH_MS;
        t.m_Frequency = hud_bridge_get_music_frequency(bridge(), i);
        t.m_StartFlag = 0;
        t.m_Rate = track_rate(i);
        // Long tracks at 88200 bytes a second pass 32 bits.
        const int64_t bytes = int64_t(t.m_Rate) * (t.m_Length > 0 ? t.m_Length : 0) / 1000;
        // A rate of 0 gives a length of 0. As an example, 30000 ms at 88200 bytes a second is
        // 2646000 bytes.
        t.m_LengthBytes = clamp32(bytes, 0, INT32_MAX);
    }
}

// Thunder draws from this state and not from a generator of the game's own, so setting both words
// decides which storms follow.
void game_audio_set_random_state(uint32_t s0, uint32_t s1) {
    s_Audio.m_RandomS0 = s0;
    s_Audio.m_RandomS1 = s1;
}

// ---- Stops ----------------------------------------------------------------------------------

void game_audio_stop_ambient() {
    stop_monitored(s_Audio.m_RainChannel);
    s_Audio.m_RainFade = RAIN_IDLE;
    for (ThunderChannel& t : s_Audio.m_Thunder) {
        stop_monitored(t.m_Channel);
        // Going idle also drops a right-hand thunder that was still waiting to start. The thunder
        // countdown is left alone and carries on when the updates resume.
        t.m_State = THUNDER_IDLE;
    }
}

void game_audio_stop_vehicle_sounds() {
    for (VehicleSoundSlot& slot : s_Audio.m_Vehicles)
        free_vehicle_slot(slot);
}

void game_audio_stop_ride_music() {
    for (RideMusicSlot& slot : s_Audio.m_Rides)
        forget_ride_channel(slot);
}

// Stops what is playing now but disables nothing: each update function opens its channels again as
// soon as its own conditions allow.
void game_audio_stop_all() {
    game_audio_stop_ambient();
    game_audio_stop_vehicle_sounds();
    stop_effects();
    game_audio_stop_ride_music();
    stop_crowd();
    stop_title();
}

void game_audio_on_pause() {
    // Reads the pause state, so it has to be called after that state has changed. Nothing is done
    // on resuming, since the updates reopen what is wanted.
    if (game_tick_is_paused())
        game_audio_stop_all();
}

void game_audio_apply_options() {
    // The crowd is played through the music calls but follows the sound option, so turning only
    // music off leaves it running. Ride music and title tunes need both options.
    if (!sound_on()) {
        game_audio_stop_ambient();
        game_audio_stop_vehicle_sounds();
        stop_effects();
        stop_crowd();
    }
    if (!sound_on() || !music_on()) {
        game_audio_stop_ride_music();
        stop_title();
    }
}

// ---- View --------------------------------------------------------------------------------

void game_audio_set_view(const GameAudioView& view, int zoom_level, int zoom_step) {
    s_Audio.m_View = view;
    s_Audio.m_ZoomLevel = zoom_level;
    // At zoom level 0 with a step of 2 the raw zoom is -2 and the effective zoom 0.
    s_Audio.m_RawZoom = zoom_level - zoom_step;
    const int zoom = s_Audio.m_RawZoom + (renderer_is_high_resolution() ? 1 : 0);
    s_Audio.m_Zoom = zoom < 0 ? 0 : zoom;
    hud_bridge_set_counter(bridge(), GAME_COUNTER_AUDIO_RAW_ZOOM, s_Audio.m_RawZoom);
    hud_bridge_set_counter(bridge(), GAME_COUNTER_AUDIO_ZOOM, s_Audio.m_Zoom);
    // Worked out here and kept for later updates, so a change of zoom is not heard in ride music
    // or vehicles until this function is called. Zooms above 3 use the last entry.
    s_Audio.m_RideMusicAttenuation = RIDE_MUSIC_ATTENUATION[zoom_index(s_Audio.m_Zoom)];
    s_Audio.m_VehicleAttenuation = VEHICLE_ATTENUATION[zoom_index(s_Audio.m_Zoom)];
}

const GameAudioView& game_audio_view() { return s_Audio.m_View; }

int game_audio_view_zoom() { return s_Audio.m_ZoomLevel; }

void game_set_game_audio_suppressed(bool on) {
    // The flag is one bit of a byte shared with the view restrictions, so the other bits must
    // survive both setting and clearing it.
    uint8_t& restriction = g_GameState.m_Park.m_Mode.m_ViewRestriction;
    restriction = uint8_t(on ? restriction | VIEW_RESTRICTION_AUDIO_SUPPRESSED
                             : restriction & ~VIEW_RESTRICTION_AUDIO_SUPPRESSED);
    views_reset_dirty_state();
}

bool game_is_game_audio_suppressed() {
    return (g_GameState.m_Park.m_Mode.m_ViewRestriction & VIEW_RESTRICTION_AUDIO_SUPPRESSED) != 0;
}

// ---- Effects --------------------------------------------------------------------------------

void play_sound_at_position(int sound, int x, int y, int z) {
    const GameSoundInfo* info = game_audio_sound_info(sound);
    if (!info || game_is_game_audio_suppressed() || !sound_on() || title_screen())
        return;
    int shift = 0;
    // Keeps the surface lookup to positions on the map, 0 to 8191 on each axis. A negative
    // coordinate masks to a large number and fails the test. Off the map a sound is never treated
    // as underground.
    if ((x & 0xFFE0) <= 8189 && (y & 0xFFE0) <= 8189) {
        if (const TileElement* surface = map_get_surface_element_at(x, y))
            if (z < tile_element_get_base(surface) * 8 - 5)
                shift = 9;
    }
    int sx = 0;
    int sy = 0;
    paint_world_to_screen(x, y, z, &sx, &sy, view_current_rotation());
    const GameAudioView& view = s_Audio.m_View;
    // Effects are heard only from inside the view. There is no margin around it, unlike for ride
    // music and vehicles.
    if (sy < view.m_Y || sy >= view.m_Y + view.m_Height)
        return;
    const int32_t offset = sx - view.m_X;
    if (offset < 0 || offset >= view.m_Width)
        return;
    const int zoom = zoom_index(s_Audio.m_Zoom);
    // Above ground this is the table volume less 600 per zoom step: zoom 2 gives -1201 + volume +
    // 1. Underground the bracket is multiplied by 512, so zoom 0 loses 511, while zoom 1 gives
    // -307712 and is dropped below as silent. It multiplies instead of shifting because the
    // bracket is negative.
    const int32_t volume = ((zoom * -600 - 1) * (1 << shift)) + info->m_Volume + 1;
    if (volume < VOLUME_SILENT)
        return;
    const int32_t half = (view.m_Width >> zoom) / 2;
    if (half == 0)
        return;  // too narrow a view to place the sound in
    // With a view 1280 wide at zoom 1, half is 320. A sound at offset 960 gives (480 - 320) * 2048
    // / 320 = 1024, which is half way to the right. The clamp matters because rounding in a narrow
    // view can go past 2048.
    const int64_t pan = int64_t((offset >> zoom) - half) * 2048 / half;
    hud_bridge_play_sound(bridge(), sound, gain_of(volume), float(clamp32(pan, -2048, 2048)) / 2048.0f);
}

// Plays at full gain in the centre without using the table's volume, and is allowed on the title
// screen, where positioned sounds are not.
void game_audio_play_ui_sound(int sound) {
    if (!game_audio_sound_info(sound) || game_is_game_audio_suppressed() || !sound_on())
        return;
    hud_bridge_play_sound(bridge(), sound, 1.0f, 0.0f);
}

// ---- Ride music ------------------------------------------------------------------------------

namespace {

// 255 near the centre, falling to 0 at 6143.
int32_t ride_music_loudness(int32_t d) {
    // Stays at 255 up to d = 2067, just past the view's edge at 2048. At d = 4096 it is (1536 -
    // 1024) / 4 = 128.
    const int32_t a = (1536 - d / 4) / 4;
    return a > 255 ? 255 : a;
}

// Offset of a screen coordinate from the view's centre, the view's size mapped to 4096.
int32_t ride_music_offset(int32_t s, int32_t start, int32_t size) {
    // The minimum of 64 avoids dividing by zero and keeps a tiny view from blowing up the offsets.
    // In a view 1024 wide, a point 256 right of the centre gives 1024.
    const int64_t scale = size > 64 ? size : 64;
    return int32_t((int64_t(s - (start + size / 2)) * 65536 / scale) / 16);
}

}  // namespace

// Call before the rides report for a new round. Without it a ride that no longer reports keeps its
// old flags and goes on playing.
void game_audio_reset_ride_music() {
    for (RideMusicSlot& slot : s_Audio.m_Rides) {
        slot.m_Seen = 0;
        slot.m_Audible = 0;
        slot.m_Selected = 0;
    }
}

// Called by a ride to report its music for this round. It only records the result and moves the
// tune on, and game_audio_update_ride_music opens the channel. The caller owns track and position,
// and both are written when the tune ends.
void game_audio_play_ride_music(int x, int y, int z, int frequency, int ride, uint8_t* track, uint32_t* position) {
    if (ride < 0 || ride >= GAME_RIDE_MUSIC_SLOTS || !track || !position)
        return;
    RideMusicSlot& slot = s_Audio.m_Rides[ride];
    slot.m_Seen = 1;

    int sx = 0;
    int sy = 0;
    paint_world_to_screen(x, y, z, &sx, &sy, view_current_rotation());
    const GameAudioView& view = s_Audio.m_View;
    // Reaches two view widths to each side and one view height above and below. Beyond that a ride
    // stays inaudible, yet the steps after this block still advance its tune.
    const bool near = sx >= view.m_X - 2 * view.m_Width && sx < view.m_X + 3 * view.m_Width &&
                      sy >= view.m_Y - view.m_Height && sy < view.m_Y + 2 * view.m_Height;
    if (near) {
        const int32_t dx = ride_music_offset(sx, view.m_X, view.m_Width);
        const int32_t dy = ride_music_offset(sy, view.m_Y, view.m_Height);
        const int32_t adx = std::abs(dx) > 6143 ? 6143 : std::abs(dx);
        const int32_t ady = std::abs(dy) > 6143 ? 6143 : std::abs(dy);
        const int32_t lx = ride_music_loudness(adx);
        const int32_t ly = ride_music_loudness(ady);
        const int32_t v = (lx < ly ? lx : ly) - 3 * s_Audio.m_RideMusicAttenuation;
        // The limit on q means v must be at least 26, since 229 squared is 52441 and 230 squared
        // is 52900. The volume then runs from -700 down to -3977. A centred ride at zoom 3 has v =
        // 255 - 165 = 90, q = 27225 and volume -700 - 1701 = -2401.
        const int32_t q = (255 - v) * (255 - v);
        if (v >= 0 && q <= 52815) {
            slot.m_PreviousVolume = slot.m_Volume;
            slot.m_PreviousPan = slot.m_Pan;
            slot.m_Volume = -700 - q / 16;
            slot.m_Pan = clamp32(int64_t(dx) * 10000 / 2048, -10000, 10000);
            const int32_t apan = std::abs(slot.m_Pan);
            // Used to rank rides, smaller being better. A horizontal offset has been scaled up to
            // pan units, so it weighs nearly five times as much as a vertical one.
            slot.m_Distance = apan > ady ? apan : ady;
            slot.m_Audible = 1;
        }
    }

    slot.m_PreviousFrequency = slot.m_Frequency;
    slot.m_Frequency = frequency;

    // The device follows the ride: a new track starts a new channel; the device's own
    // position and end are never read back.
    if (*track != slot.m_Track) {
        forget_ride_channel(slot);
        slot.m_Track = *track;
    }
    const GameMusicTrack* info = game_audio_track(*track);
    // This has to come after the track comparison, so that a ride whose track became none has
    // already given up its channel.
    if (!info)
        return;  // no track, or a number outside the table: nothing to play on
    *position += uint32_t(info->m_Rate / 32);
    // One call stands for 1/32 of a second: at 88200 bytes a second it adds 2756. At the end the
    // caller gets no track and position 0 and must choose the next tune. A track with length 0
    // ends on its first call.
    if (*position >= uint32_t(info->m_LengthBytes)) {
        *position = 0;
        *track = GAME_MUSIC_TRACK_NONE;
    }
    slot.m_Position = *position;
}

void game_audio_update_ride_music() {
    // Returns without closing anything. Channels open when an option is turned off are closed by
    // game_audio_apply_options.
    if (title_screen() || scenario_editor() || !music_on() || !sound_on())
        return;
    bool collected[GAME_RIDE_MUSIC_SLOTS] = {};
    for (int i = 0; i < GAME_RIDE_MUSIC_SLOTS; ++i) {
        RideMusicSlot& slot = s_Audio.m_Rides[i];
        slot.m_Selected = 0;
        // Demanding a track inside the table is what allows m_Track to be used as an index further
        // down.
        collected[i] = slot.m_Seen && slot.m_Audible && game_audio_track(slot.m_Track) != nullptr;
        if (!collected[i])
            forget_ride_channel(slot);
    }

    bool taken[GAME_MUSIC_TRACK_COUNT] = {};
    // At most two rides play, and never two with the same track: the nearer one gets it and the
    // other stays silent. On equal distance the lower ride number wins.
    for (int pass = 0; pass < 2; ++pass) {
        int best = -1;
        for (int i = 0; i < GAME_RIDE_MUSIC_SLOTS; ++i) {
            const RideMusicSlot& slot = s_Audio.m_Rides[i];
            if (!collected[i] || slot.m_Selected || taken[slot.m_Track])
                continue;
            if (best < 0 || slot.m_Distance < s_Audio.m_Rides[best].m_Distance)
                best = i;
        }
        if (best < 0)
            break;
        s_Audio.m_Rides[best].m_Selected = 1;
        taken[s_Audio.m_Rides[best].m_Track] = true;
    }

    for (RideMusicSlot& slot : s_Audio.m_Rides) {
        if (!slot.m_Selected) {
            forget_ride_channel(slot);
            continue;
        }
        const GameMusicTrack& info = s_Audio.m_Tracks[slot.m_Track];
        // Stops counting at the maximum, as wrapping round would be undefined and could start the
        // fade again.
        if (slot.m_Frames < INT32_MAX)
            ++slot.m_Frames;
        const float pan = float(slot.m_Pan) / 10000.0f;
        if (slot.m_Channel < 0) {
            // Converts bytes to milliseconds: 176400 bytes at 88200 a second starts the tune 2000
            // ms in. The product needs 64 bits.
            const int32_t start = info.m_Rate > 0 ? int32_t(int64_t(slot.m_Position) * 1000 / info.m_Rate) : 0;
            // Opens at gain 0, and the following updates bring it up. The frequency is sent at
            // once, because later it is sent only when it changes.
            slot.m_Channel = hud_bridge_play_music(bridge(), slot.m_Track, info.m_StartFlag, start, 0.0f, pan);
            if (slot.m_Channel >= 0)
                hud_bridge_set_music_frequency(bridge(), slot.m_Channel, slot.m_Frequency);
            else
                slot.m_Frames = 0;
            // A failed start leaves the channel negative, so the next update tries again.
            continue;
        }
        if (slot.m_Frequency != slot.m_PreviousFrequency)
            hud_bridge_set_music_frequency(bridge(), slot.m_Channel, slot.m_Frequency);
        if (slot.m_Pan != slot.m_PreviousPan)
            hud_bridge_set_music_pan(bridge(), slot.m_Channel, pan);
        // The volume is sent on frames 2, 3 and 4 even if unchanged, with fades of 0.5, 0.75 and
        // 1. Frame 4 has to be included, or a steady ride would stay at three quarters.
        if (slot.m_Volume != slot.m_PreviousVolume || slot.m_Frames <= 4) {
            const float fade = slot.m_Frames < 4 ? float(slot.m_Frames) / 4.0f : 1.0f;
            hud_bridge_set_music_volume(bridge(), slot.m_Channel, gain_of(slot.m_Volume) * fade);
        }
    }
}

// ---- Vehicles --------------------------------------------------------------------------------

namespace {

int32_t vehicle_loudness(int32_t offset) {
    const int32_t o = std::abs(offset);
    // Falls off outside the view: 2560 gives 128 and 3071 gives 0. Callers keep offsets within
    // 3071 either way, so the result is not negative.
    return o < 2048 ? 255 : (3072 - o) / 4;
}

// Keeps the list sorted by priority, highest first; an equal priority goes after the
// ones already there.
void insert_candidate(VehicleCandidate* list, int& count, const VehicleCandidate& c) {
    int at = 0;
    while (at < count && list[at].m_Priority >= c.m_Priority)
        ++at;
    if (at >= GAME_VEHICLE_SOUND_SLOTS)
        return;
    const int last = count < GAME_VEHICLE_SOUND_SLOTS ? count : GAME_VEHICLE_SOUND_SLOTS - 1;
    for (int i = last; i > at; --i)
        list[i] = list[i - 1];
    list[at] = c;
    if (count < GAME_VEHICLE_SOUND_SLOTS)
        ++count;
}

bool car_below_surface(const SpriteRecord& car) {
    const TileElement* surface = map_get_surface_element_at(car.m_X, car.m_Y);
    return surface && car.m_Z < tile_element_get_base(surface) * 8;
}

// The candidates among the cars whose box meets the audible area.
int collect_vehicle_candidates(VehicleCandidate* list) {
    const GameAudioView& view = s_Audio.m_View;
    const int32_t half_w = view.m_Width / 2;
    const int32_t half_h = view.m_Height / 2;
    if (half_w == 0 || half_h == 0)
        return 0;  // offsets cannot be scaled to so small a view
    // The audible area is the view plus a quarter of its size on each side, which is where
    // vehicle_loudness reaches 0.
    const int32_t left = view.m_X - view.m_Width / 4;
    const int32_t top = view.m_Y - view.m_Height / 4;
    const int32_t right = view.m_X + view.m_Width + view.m_Width / 4;
    const int32_t bottom = view.m_Y + view.m_Height + view.m_Height / 4;
    const int32_t centre_x = view.m_X + half_w;
    const int32_t centre_y = view.m_Y + half_h;

    int count = 0;
    uint16_t index = sprite_list_head(SPRITE_LIST_VEHICLES);
    // The count of heads ends the walk even if the sprite links form a loop.
    for (int heads = 0; index < SPRITE_SLOT_COUNT && heads < SPRITE_SLOT_COUNT; ++heads) {
        const SpriteRecord* head = sprite_get(index);
        index = head->m_Next;
        // Trailing cars are reached through their head below, so taking them here would enter them
        // twice.
        if (head->m_Kind != SPRITE_KIND_VEHICLE || vehicle_is_trailing_car(head))
            continue;
        // The train's cars, and the mass of each car with every car behind it.
        const SpriteRecord* cars[TRAIN_CARS_MAX];
        int n = 0;
        for (const SpriteRecord* car = head; car && n < TRAIN_CARS_MAX;) {
            cars[n++] = car;
            const uint16_t next = vehicle_get_next_car(car);
            car = next < SPRITE_SLOT_COUNT && sprite_get(next)->m_Kind == SPRITE_KIND_VEHICLE ? sprite_get(next)
                                                                                              : nullptr;
        }
        int64_t mass_behind = 0;
        // Goes from the last car forward so one running sum gives each car's mass plus all behind
        // it. Silent and distant cars must be added before they are skipped, since they count
        // towards the cars ahead.
        for (int i = n - 1; i >= 0; --i) {
            const SpriteRecord& car = *cars[i];
            mass_behind += vehicle_get_mass(&car);
            if (vehicle_get_sound1_id(&car) == VEHICLE_SOUND_NONE && vehicle_get_sound2_id(&car) == VEHICLE_SOUND_NONE)
                continue;
            if (!box_meets(car, left, top, right, bottom))
                continue;
            const int64_t speed = std::llabs(int64_t(vehicle_get_velocity(&car)));
            VehicleCandidate c{};
            c.m_Sprite = sprite_index_of(&car);
            // Heavy trains and front cars come first, with speed as an addition: a speed of 524288
            // adds 64.
            c.m_Priority = mass_behind + (speed >> 13);
            const int64_t cx = (int64_t(car.m_BoxLeft) + car.m_BoxRight) / 2;
            const int64_t cy = (int64_t(car.m_BoxTop) + car.m_BoxBottom) / 2;
            // A box can meet the area while its centre lies outside, so the offset has to be
            // clamped for vehicle_loudness.
            c.m_DX = clamp32((cx - centre_x) * 2048 / half_w, -3071, 3071);
            c.m_DY = clamp32((cy - centre_y) * 2048 / half_h, -3071, 3071);
            const int s = vehicle_sound_pitch_doubled(&car) ? 1 : 0;
            const int64_t frequency =
                int64_t(vehicle_get_sound_shift(&car)) * 16 + ((((speed << s) >> 5) * 5512) >> 14) + 11025;
            c.m_Frequency = clamp32(frequency, 0, INT32_MAX);
            c.m_Drop = car_below_surface(car) ? VEHICLE_UNDERGROUND_DROP : 0;
            insert_candidate(list, count, c);
        }
    }
    return count;
}

// One of the car's two sounds (k 0 running, 1 screaming) on the slot's channel k.
void update_vehicle_channel(VehicleSoundSlot& slot, int k, SpriteRecord* car, const VehicleCandidate& c,
                            int32_t loudness) {
    const uint8_t id = k == 0 ? vehicle_get_sound1_id(car) : vehicle_get_sound2_id(car);
    const uint8_t volume_byte = k == 0 ? vehicle_get_sound1_volume(car) : vehicle_get_sound2_volume(car);
    int32_t& channel = slot.m_Channel[k];
    // A channel plays one sound for its whole life, so a different id, including none, closes it
    // first. If the new id is playable, it starts further down in this same call.
    if (slot.m_SoundId[k] != id)
        stop_monitored(channel);
    slot.m_SoundId[k] = id;
    const GameSoundInfo* info = game_audio_sound_info(id);
    if (!info)
        return;  // none (255), or not a game sound

    // With both factors at 255 this is 8128 - 8191 = -63. With loudness 0 it is -8191, practically
    // silent, but the channel stays open so the sound need not restart when the car comes nearer.
    const int32_t volume = volume_byte * loudness / 8 - 8191;
    const int32_t pan = clamp32(int64_t(c.m_DX) * 10000 / 2048, -10000, 10000);
    int32_t frequency = c.m_Frequency;
    if (k == 0) {
        if (info->m_FrequencyFlags & GAME_SOUND_FREQUENCY_HALVED)
            frequency = c.m_Frequency / 2 + 4000;
    } else if (info->m_FrequencyFlags & GAME_SOUND_FREQUENCY_SCREAM_FIXED) {
        frequency = 22050;
    } else {
        // The two halves meet: 14473 gives 25698, and from 14474 on the result is held at 25700.
        // The base of 11025 gives 18802.
        frequency = c.m_Frequency < 14474 ? c.m_Frequency * 2 - 3248 : 25700;
    }

    if (channel >= 0) {
        // The sound has ended by itself. A scream meant to play once is also cleared on the car,
        // which changes the sprite, or the next update would start it again. Any other sound is
        // started again by the next update, as its id stays set.
        if (!hud_bridge_is_monitored_playing(bridge(), channel)) {
            stop_monitored(channel);
            if (k == 1 && id == VEHICLE_SOUND_SCREAM_ONCE) {
                vehicle_set_sound2_id(car, VEHICLE_SOUND_NONE);
                slot.m_SoundId[1] = VEHICLE_SOUND_NONE;
            }
            return;
        }
        if (pan != slot.m_Pan[k])
            hud_bridge_set_monitored_pan(bridge(), channel, float(pan) / 10000.0f);
        if (volume != slot.m_Volume[k])
            hud_bridge_set_monitored_volume(bridge(), channel, gain_of(volume));
        if (frequency != slot.m_Frequency[k])
            hud_bridge_set_monitored_frequency(bridge(), channel, frequency);
    } else {
        channel = hud_bridge_play_monitored(bridge(), id, info->m_Looping, gain_of(volume), float(pan) / 10000.0f);
        // The last sent values are stored only after a successful start, and the next update tries
        // again.
        if (channel < 0)
            return;
        hud_bridge_set_monitored_frequency(bridge(), channel, frequency);
    }
    slot.m_Pan[k] = pan;
    slot.m_Volume[k] = volume;
    slot.m_Frequency[k] = frequency;
}

}  // namespace

void update_vehicle_sounds() {
    // Leaves the slots as they are. The editor and suppression cases below instead go on with no
    // candidates, which releases every slot.
    if (g_GameState.m_Date.m_TickCounter <= 7 || s_Audio.m_View.m_Width == 0 || game_tick_is_paused() || !sound_on())
        return;
    VehicleCandidate candidates[GAME_VEHICLE_SOUND_SLOTS];
    int count = 0;
    const bool editor = (g_EditorModeFlags & (EDITOR_SCENARIO | EDITOR_TRACK_DESIGNER)) != 0 &&
                        g_GameState.m_Park.m_Mode.m_EditorStage != EDITOR_STAGE_TRACK_DESIGNER_PLAY;
    if (!editor && !game_is_game_audio_suppressed())
        count = collect_vehicle_candidates(candidates);

    // Slots whose car is no longer wanted are released before new cars are placed, because the new
    // ones need the room.
    for (VehicleSoundSlot& slot : s_Audio.m_Vehicles) {
        if (slot.m_Sprite < 0)
            continue;
        bool wanted = false;
        for (int i = 0; i < count && !wanted; ++i)
            wanted = candidates[i].m_Sprite == slot.m_Sprite;
        if (!wanted)
            free_vehicle_slot(slot);
    }

    for (int i = 0; i < count; ++i) {
        const VehicleCandidate& c = candidates[i];
        VehicleSoundSlot* slot = nullptr;
        // A car keeps the slot it already has, even if its rank changed, so its sounds run on
        // without a restart.
        for (VehicleSoundSlot& s : s_Audio.m_Vehicles)
            if (s.m_Sprite == c.m_Sprite)
                slot = &s;
        if (!slot) {
            for (VehicleSoundSlot& s : s_Audio.m_Vehicles) {
                if (s.m_Sprite < 0) {
                    slot = &s;
                    break;
                }
            }
            if (!slot)
                continue;
            free_vehicle_slot(*slot);
            slot->m_Sprite = c.m_Sprite;
        }
        // Moves by 4 an update without overshooting. A new car above ground starts at 48 and
        // reaches 0 in 12 updates, and one that goes underground loses the same 48 just as
        // gradually.
        if (slot->m_Fade < c.m_Drop)
            slot->m_Fade = slot->m_Fade + 4 < c.m_Drop ? slot->m_Fade + 4 : c.m_Drop;
        else if (slot->m_Fade > c.m_Drop)
            slot->m_Fade = slot->m_Fade - 4 > c.m_Drop ? slot->m_Fade - 4 : c.m_Drop;
        const int32_t lx = vehicle_loudness(c.m_DX);
        const int32_t ly = vehicle_loudness(c.m_DY);
        int32_t loudness = (lx < ly ? lx : ly) - s_Audio.m_VehicleAttenuation - slot->m_Fade;
        if (loudness < 0)
            loudness = 0;
        SpriteRecord* car = sprite_get(c.m_Sprite);
        update_vehicle_channel(*slot, 0, car, c, loudness);
        update_vehicle_channel(*slot, 1, car, c, loudness);
    }
}

// ---- Crowd ---------------------------------------------------------------------------------

void game_audio_update_crowd() {
    const GameAudioView& view = s_Audio.m_View;
    if (view.m_Width == 0 || game_tick_is_paused() || !sound_on() || scenario_editor())
        return;
    // Suppression can begin while the crowd is playing, so the channel is closed here and not
    // merely left without updates.
    if (game_is_game_audio_suppressed()) {
        stop_crowd();
        return;
    }
    // Zoomed in past full size, the crowd is heard from further around the view.
    int32_t grow_x = 0;
    int32_t grow_y = 0;
    const int raw = s_Audio.m_RawZoom;
    if (renderer_is_high_resolution()) {
        if (raw == -3) {
            grow_x = view.m_Width / 2;
            grow_y = view.m_Height / 2;
        } else if (raw == -2) {
            grow_x = view.m_Width / 4;
            grow_y = view.m_Height / 4;
        }
    } else if (raw == -3) {
        // At raw zoom -3 the area becomes four view widths wide and four view heights tall.
        grow_x = view.m_Width * 3 / 2;
        grow_y = view.m_Height * 3 / 2;
    } else if (raw == -2) {
        grow_x = view.m_Width;
        grow_y = view.m_Height;
    } else if (raw == -1) {
        grow_x = view.m_Width / 2;
        grow_y = view.m_Height / 2;
    }
    const int32_t left = view.m_X - grow_x;
    const int32_t top = view.m_Y - grow_y;
    const int32_t right = view.m_X + view.m_Width + grow_x;
    const int32_t bottom = view.m_Y + view.m_Height + grow_y;

    int32_t count = 0;
    uint16_t index = sprite_list_head(SPRITE_LIST_PEOPLE);
    for (int walked = 0; index < SPRITE_SLOT_COUNT && walked < SPRITE_SLOT_COUNT; ++walked) {
        const SpriteRecord* peep = sprite_get(index);
        index = peep->m_Next;
        if (peep->m_Kind != SPRITE_KIND_PERSON || peep->m_X == SPRITE_LOCATION_NULL || !peep_is_guest(*peep))
            continue;
        if (box_meets(*peep, left, top, right, bottom))
            count += peep_state(*peep) == PEEP_STATE_CROWD_HALF ? 1 : 2;
    }

    // Six ordinary guests, a count of 12, are the fewest that make a crowd.
    if (count <= 11) {
        stop_crowd();
        return;
    }
    constexpr int64_t FULL = 207360000;  // 120^4
    // Louder with more guests, up to 120. At zoom 0, 6 guests give 114^4 = 168896016, which
    // shifted by 16 is 2577, so the volume is -2727. With 60 guests it is -347 and with 120 it is
    // -150. Zoom 4 keeps a fifth of o, so even 120 guests give only -2681.
    const int64_t half = count / 2 < 120 ? count / 2 : 120;
    const int64_t m = 120 - half;
    int64_t o = FULL - m * m * m * m;
    constexpr double ZOOM_FACTOR[5] = {1.0, 0.7, 0.5, 0.3, 0.2};
    const int zoom = s_Audio.m_Zoom > 4 ? 4 : s_Audio.m_Zoom;
    o = int64_t(double(o) * ZOOM_FACTOR[zoom]);
    const int32_t volume = int32_t(-((FULL - o) >> 16) - 150);
    if (s_Audio.m_CrowdChannel < 0) {
        s_Audio.m_CrowdChannel = hud_bridge_play_music(bridge(), GAME_MUSIC_TRACK_CROWD, 1, 0, gain_of(volume), 0.0f);
        s_Audio.m_CrowdVolume = volume;
    } else if (volume != s_Audio.m_CrowdVolume) {
        hud_bridge_set_music_volume(bridge(), s_Audio.m_CrowdChannel, gain_of(volume));
        s_Audio.m_CrowdVolume = volume;
    }
}

// ---- Rain and thunder ---------------------------------------------------------------------

namespace {

uint32_t audio_random() { return game_random_seeded(s_Audio.m_RandomS0, s_Audio.m_RandomS1); }

void update_thunder(int rain) {
    for (ThunderChannel& t : s_Audio.m_Thunder) {
        // Finished channels are released first, so they are idle again for a thunder that falls
        // due in this call.
        if (t.m_State == THUNDER_PLAYING && !hud_bridge_is_monitored_playing(bridge(), t.m_Channel)) {
            stop_monitored(t.m_Channel);
            t.m_State = THUNDER_IDLE;
        }
    }
    // The second half of a thunder comes from the right one tick later.
    ThunderChannel& right = s_Audio.m_Thunder[1];
    if (right.m_State == THUNDER_WAITING) {
        right.m_Channel = hud_bridge_play_monitored(bridge(), right.m_Sound, 0, gain_of(right.m_Volume), 1.0f);
        right.m_State = right.m_Channel >= 0 ? THUNDER_PLAYING : THUNDER_IDLE;
    }

    // A countdown of 0 means no thunder is on its way. Rain is tested only here, so one already
    // announced still sounds if the rain eases.
    if (s_Audio.m_ThunderCountdown == 0) {
        if (rain != 2)
            return;
        const uint32_t r = audio_random();
        // A chance of 437 in 65536, about one call in 150. The thunder follows 43 to 106 calls
        // later, and the extra flashes last at most 31, so they are over before it sounds.
        if ((r & 0xFFFF) <= 436) {
            s_Audio.m_ThunderCountdown = int32_t((r >> 16) & 63) + 43;
            s_Audio.m_FlashCountdown = int32_t((r >> 24) & 31);
            g_LightningFlag = 1;
        }
        return;
    }
    if (s_Audio.m_FlashCountdown > 0) {
        --s_Audio.m_FlashCountdown;
        // One chance in eight of another flash on each of these calls.
        if ((audio_random() & 0xE000) == 0)
            g_LightningFlag = 1;
    }
    if (--s_Audio.m_ThunderCountdown != 0)
        return;

    const uint32_t r = audio_random();
    const uint8_t sound = (r & 0x20000) ? GAME_SOUND_THUNDER_1 : GAME_SOUND_THUNDER_2;
    ThunderChannel& left = s_Audio.m_Thunder[0];
    // Separate bits of one random number choose the sound, one or two sides, and the volume or
    // pan. The two-sided kind needs both channels idle, otherwise this thunder is dropped.
    if (r & 0x10000) {
        if (left.m_State != THUNDER_IDLE || right.m_State != THUNDER_IDLE)
            return;
        const int32_t volume = -8 * int32_t((r >> 18) & 255);
        left.m_Channel = hud_bridge_play_monitored(bridge(), sound, 0, gain_of(volume), -1.0f);
        if (left.m_Channel < 0)
            return;
        // The right side is set to wait only after the left has started, so a failed start does
        // not leave half a thunder. It keeps the same sound and volume for the next call.
        left.m_State = THUNDER_PLAYING;
        right.m_State = THUNDER_WAITING;
        right.m_Sound = sound;
        right.m_Volume = volume;
        return;
    }
    for (ThunderChannel& t : s_Audio.m_Thunder) {
        if (t.m_State != THUNDER_IDLE)
            continue;
        // Gives -2048 to 2032 in steps of 16, so a pan from -1 to just under 1.
        const float pan = float(int32_t((r >> 14) & 0xFF0) - 2048) / 2048.0f;
        t.m_Channel = hud_bridge_play_monitored(bridge(), sound, 0, 1.0f, pan);
        if (t.m_Channel >= 0)
            t.m_State = THUNDER_PLAYING;
        // The first idle channel takes the thunder, whether or not it started. If neither is idle,
        // it is dropped.
        return;
    }
}

}  // namespace

void game_audio_update_rain() {
    if (game_is_game_audio_suppressed() || game_tick_is_paused() || !sound_on() || title_screen())
        return;
    const int rain = g_GameState.m_Park.m_Climate.m_CurrentRain;
    if (rain == 1 || rain == 2) {
        if (s_Audio.m_RainChannel < 0) {
            s_Audio.m_RainChannel = hud_bridge_play_monitored(bridge(), GAME_SOUND_RAIN, 1, gain_of(-4000), 0.0f);
            if (s_Audio.m_RainChannel >= 0)
                s_Audio.m_RainFade = -4000;
        } else if (s_Audio.m_RainFade < -1400) {
            // Rises from -4000 to -1400 by 80 a call, which takes 33 calls, the last step being
            // cut short. Rain that returns during a fade-out climbs from the level it had reached.
            s_Audio.m_RainFade = s_Audio.m_RainFade + 80 < -1400 ? s_Audio.m_RainFade + 80 : -1400;
            hud_bridge_set_monitored_volume(bridge(), s_Audio.m_RainChannel, gain_of(s_Audio.m_RainFade));
        }
    } else if (s_Audio.m_RainChannel >= 0) {
        s_Audio.m_RainFade -= 80;
        // From -1400 the 32nd step down reaches -3960 and closes the channel.
        if (s_Audio.m_RainFade < -3919) {
            stop_monitored(s_Audio.m_RainChannel);
            s_Audio.m_RainFade = RAIN_IDLE;
        } else {
            hud_bridge_set_monitored_volume(bridge(), s_Audio.m_RainChannel, gain_of(s_Audio.m_RainFade));
        }
    }
    // Also runs in dry weather, so that thunder under way can finish and free its channels.
    update_thunder(rain);
}

// ---- Title tunes -----------------------------------------------------------------------------

void game_audio_update_title_music() {
    if (!title_screen() || !music_on() || !sound_on()) {
        stop_title();
        return;
    }
    // One start lasts until stop_title clears the handle, so the option below is flipped once per
    // start and not on every call.
    if (s_Audio.m_TitleChannel >= 0)
        return;
    const uint8_t options = game_config_get_u8(GAME_CONFIG_OFFSET_SOUND);
    const int track = (options & GAME_SOUND_TITLE_TUNE) ? GAME_MUSIC_TRACK_TITLE_2 : GAME_MUSIC_TRACK_TITLE_1;
    s_Audio.m_TitleChannel = hud_bridge_play_music(bridge(), track, 1, 0, 1.0f, 0.0f);
    // Without a sound manager nothing started: the choice and the file stay as they are
    // rather than being flipped and saved again every tick.
    if (s_Audio.m_TitleChannel < 0)
        return;
    // Flips only the tune bit, leaving the sound and music options in the same byte alone. As the
    // choice is saved, the next start plays the other tune, even after the game has been
    // restarted.
    game_config_set_u8(GAME_CONFIG_OFFSET_SOUND, uint8_t(options ^ GAME_SOUND_TITLE_TUNE));
    game_config_save();
}
