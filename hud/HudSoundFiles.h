#pragma once
// The file names of the sound effects and music tracks, with nothing else: the HUD loads
// them and the build's sound generator writes them, so the two cannot drift apart.
// Ids 52 to 57 and the music files are the project's own names (docs/audio.md).

struct HudSoundFile {
    int m_Id;
    const char* m_Name;
};

// Every effect id 0 to 65 once, in the order the HUD loads them.
inline constexpr HudSoundFile HUD_SOUND_FILES[] = {
    {0, "CLIMB4"},
    {1, "TRACKS1"},
    {2, "TRACKS3"},
    {3, "COASTER4"},
    {4, "BCLICK2"},
    {5, "BRELESE1"},
    {6, "BUILDLAN"},
    {7, "COASTER2"},
    {8, "COASTER3"},
    {9, "COASTER5"},
    {10, "COASTER7"},
    {11, "COASTER8"},
    {12, "TRACKS2"},
    {13, "BUY1"},
    {14, "EXPLOS1"},
    {15, "SPLOSH1"},
    {16, "BSPLASH2"},
    {17, "SSPLASH1"},
    {18, "STEAMWH6"},
    {63, "BUILDLANREV"},
    {19, "train+steamwhistle"},
    {20, "coaster_splash1"},
    {21, "kart4"},
    {22, "Rocket_launch1"},
    {23, "Rocket_launch2"},
    {24, "Vomit1"},
    {25, "Vomit2"},
    {26, "Vomit3"},
    {27, "Vomit4"},
    {28, "Rain4_stereo"},
    {29, "Thunder1"},
    {30, "Thunder2"},
    {31, "Train_tracks"},
    {32, "Water_river"},
    {33, "Balloonpop2"},
    {34, "Metal_Hammer3"},
    {35, "Screams1"},
    {36, "toilet3"},
    {37, "BCLICK3"},
    {38, "duck2"},
    {39, "warning1"},
    {40, "window1"},
    {41, "Laugh6"},
    {42, "Laugh8"},
    {43, "Laugh17"},
    {44, "Applause"},
    {45, "Horror_effect3"},
    {46, "Scream_3"},
    {47, "Scream_2"},
    {48, "airbrakes4"},
    {49, "airbrakes3"},
    {50, "error_1"},
    {51, "airbrakes2a"},
    {52, "lift_chain1"},
    {53, "lift_chain2"},
    {54, "coaster_running1"},
    {55, "lift_cable1"},
    {56, "lift_cable2"},
    {57, "coaster_roar1"},
    {58, "Scream_1a"},
    {59, "bell5_streetcar_double_2"},
    {60, "doorcreak6"},
    {61, "doorcreak6r"},
    {62, "portcullis1"},
    {64, "Camera_Shutter"},
    {65, "tutorial_hint"},
};
inline constexpr int HUD_SOUND_FILE_COUNT = int(sizeof HUD_SOUND_FILES / sizeof HUD_SOUND_FILES[0]);

// Every effect file is Ogg Vorbis ("ogg") but this one, a WAV ("wav").
inline constexpr int HUD_WAV_SOUND = 57;
constexpr const char* hud_sound_extension(int id) { return id == HUD_WAV_SOUND ? "wav" : "ogg"; }

// Music ids without a recording.
constexpr bool hud_music_slot_empty(int id) { return id == 6 || id == 12 || id == 36 || id == 37; }
// Music file names: "music_00" .. "music_47", formatted with the id.
inline constexpr const char HUD_MUSIC_NAME_FORMAT[] = "music_%02d";

// The file name of an effect id, null for an id outside the table.
constexpr const char* hud_sound_name(int id) {
    for (const HudSoundFile& sound : HUD_SOUND_FILES)
        if (sound.m_Id == id)
            return sound.m_Name;
    return nullptr;
}
