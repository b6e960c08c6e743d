#pragma once
// Game sound control: which park sounds are heard and how. Effects placed in the park,
// the running and screaming sounds of the cars nearest the view, ride music, the crowd,
// rain and thunder, the title tunes and interface sounds. Every request reaches the
// sound manager through the HUD bridge, and a channel parameter is sent only when it
// changed. Channel numbers are those the sound manager handed out (-1: none).
//
// Volumes are hundredths of a decibel (0 full, -10000 silent), sent as the linear gain
// 10^(v / 2000); pans run from -10000 to 10000 and are sent divided by 10000 (effects:
// -2048 to 2048, divided by 2048). Main thread only.
#include <cstdint>

// The view area the sounds follow, in screen units at zoom 0 (as sprite boxes are).
struct GameAudioView {
    int32_t m_X;
    int32_t m_Y;
    int32_t m_Width;
    int32_t m_Height;
};

constexpr int GAME_SOUND_COUNT = 64;
constexpr int GAME_MUSIC_TRACK_COUNT = 48;
constexpr int GAME_MUSIC_STYLE_COUNT = 33;
constexpr int GAME_MUSIC_STYLE_TRACKS_MAX = 11;
constexpr int GAME_VEHICLE_SOUND_SLOTS = 7;
constexpr int GAME_RIDE_MUSIC_SLOTS = 255;
constexpr uint8_t GAME_MUSIC_TRACK_NONE = 255;

enum : int {
    GAME_SOUND_RAIN = 28,
    GAME_SOUND_THUNDER_1 = 29,
    GAME_SOUND_THUNDER_2 = 30,
    GAME_MUSIC_TRACK_TITLE_1 = 14,
    GAME_MUSIC_TRACK_CROWD = 46,
    GAME_MUSIC_TRACK_TITLE_2 = 47,
};

// HUD counters of the view the sounds follow.
enum : int {
    GAME_COUNTER_AUDIO_RAW_ZOOM = 4,
    GAME_COUNTER_AUDIO_ZOOM = 5,
};

// Bit 4 of the sound option byte: which title tune plays next.
constexpr uint8_t GAME_SOUND_TITLE_TUNE = 0x10;

// Frequency flags of a game sound.
enum : uint8_t {
    GAME_SOUND_FREQUENCY_SCREAM_FIXED = 0x01,  // as a second car sound it plays at 22050 Hz
    GAME_SOUND_FREQUENCY_HALVED = 0x02,        // as a running sound it plays at half the frequency + 4000
};

struct GameSoundInfo {
    int16_t m_Volume;  // base volume, hundredths of a decibel
    uint8_t m_Looping;
    uint8_t m_FrequencyFlags;
};

// Every ride tune lasts this long for the game, whatever the device's file holds: the
// ride's tune and play position follow the game and the device follows them.
constexpr int32_t GAME_MUSIC_TUNE_LENGTH_MS = 120000;

struct GameMusicTrack {
    int32_t m_Length;     // milliseconds: GAME_MUSIC_TUNE_LENGTH_MS
    int32_t m_Frequency;  // Hz, from the sound manager
    uint8_t m_StartFlag;  // passed to the manager as the loop flag when ride music starts
    int32_t m_Rate;       // data bytes per second
    int32_t m_LengthBytes;
};

// The tables; null for a number outside them.
const GameSoundInfo* game_audio_sound_info(int sound);
const GameMusicTrack* game_audio_track(int track);
// The tracks of a ride music style: a count n, then n track numbers. A style outside
// 0 to 32 gives a list of one silent entry (255).
const uint8_t* game_audio_style_tracks(int style);

// Resets every sound state (start-up), the audio's own generator to its fixed start, and
// asks the sound manager for the tracks' frequencies.
void game_audio_init();
// The state of the audio's own generator (thunder and lightning), apart from the game's:
// nothing the audio draws changes the park.
void game_audio_set_random_state(uint32_t s0, uint32_t s1);
// Park start, load and leave: ambient, vehicle, effect, ride music, crowd and title
// tune channels stop.
void game_audio_stop_all();
// When the game is paused, what game_audio_stop_all does; otherwise nothing.
void game_audio_on_pause();
// After an option change: sound off stops ambient, vehicle, effect and crowd sounds;
// music or sound off stops ride music and the title tune.
void game_audio_apply_options();
// Each stops its channels and forgets them. Ambient: rain and thunder.
void game_audio_stop_ambient();
void game_audio_stop_vehicle_sounds();
void game_audio_stop_ride_music();

// Stores the view area and zoom the sounds follow (listener placement, each tick).
// The raw zoom is the zoom level less the sub-step; the effective zoom adds one with
// the high-resolution renderer and is at least 0. Both go to HUD counters 4 and 5, and
// the effective zoom chooses the distance attenuations.
void game_audio_set_view(const GameAudioView& view, int zoom_level, int zoom_step);
// The area and the zoom level stored by the last game_audio_set_view.
const GameAudioView& game_audio_view();
int game_audio_view_zoom();

// While front-end screens cover the park: sets or clears VIEW_RESTRICTION_AUDIO_SUPPRESSED
// of the game state's view-restriction byte (game sounds fall silent, the painters
// leave entrances out) and redraws every view. Not an option of the file.
void game_set_game_audio_suppressed(bool on);
bool game_is_game_audio_suppressed();

// A one-shot sound at a world position: quieter when zoomed out and muffled
// underground, panned by its place on the screen; nothing when it is off the view.
void play_sound_at_position(int sound, int x, int y, int z);
// An interface sound at full volume, centred.
void game_audio_play_ui_sound(int sound);

// Ride music, from the ride update: every ride is marked unheard, then each ride with
// music places its music (its play position moves on by the game's rule, and the track
// ends at its length, heard or not), then the channels are granted to the two nearest
// audible rides with different tracks. What the device plays never changes the ride.
void game_audio_reset_ride_music();
void game_audio_play_ride_music(int x, int y, int z, int frequency, int ride, uint8_t* track, uint32_t* position);
void game_audio_update_ride_music();

// Per-tick and per-frame sound upkeep.
void update_vehicle_sounds();
void game_audio_update_crowd();
void game_audio_update_rain();
void game_audio_update_title_music();

// Set by thunder; the palette's lightning flash reads and clears it.
extern uint8_t g_LightningFlag;
