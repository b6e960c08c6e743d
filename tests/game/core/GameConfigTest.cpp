/*
 * Checks the 2618-byte options block both in memory, as g_GameConfig, and on disk, as "game.cfg".
 * The fixture gives each test an empty folder and a block of defaults. Tests then write raw file
 * images, load them and compare bytes, or call setters and read the file back to see whether a
 * save took place. Offsets are spelled out as numbers, so a field that moves in the layout fails
 * here even if its getter and setter still agree with each other. The block is global state, so it
 * is put back after each test.
 */
#include "game/core/game_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "platform/host/AtomicFile.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Writes four bytes, lowest first, starting at the given offset; the caller must leave room for
// all four, as nothing here checks the string's length.
void put32(std::string& b, size_t at, uint32_t v) { write_le32(reinterpret_cast<uint8_t*>(&b[at]), v); }

// The options file as the table describes it, for language 0.
std::string default_image() {
    // Zero-filled at full size, so only fields with a nonzero default are set below. Tests that
    // expect other values patch a copy of this image.
    std::string b(2618, '\0');
    put32(b, 0, 0x20170328);
    b[2062] = char(0x0F);
    b[2063] = char(0x35);
    b[2064] = 2;
    b[2069] = 3;
    b[2071] = 7;
    b[2072] = 7;
    b[2073] = 1;
    put32(b, 2106, 0xFFFFFFFF);
    put32(b, 2110, 1);
    return b;
}

std::string block() { return std::string(reinterpret_cast<const char*>(g_GameConfig.m_Bytes), GAME_CONFIG_BYTES); }

// The block, the search path and the game state outlive a single test, so the fixture sets them up
// anew each time. Setting the defaults writes no file, which lets tests take the presence of
// "game.cfg" as proof of a save.
struct GameConfigFile : ::testing::Test {
    TempDir m_Dir;
    GameConfig m_Before{};
    void SetUp() override {
        m_Before = g_GameConfig;
        filer_set_search_path(1, m_Dir.Path().c_str());
        game_state_clear();
        game_config_defaults();
    }
    void TearDown() override {
        filer_destroy();
        // Other suites in this process read options (the upper-case text of game text).
        g_GameConfig = m_Before;
    }

    std::string saved() const { return read_file(m_Dir.File("game.cfg")); }
    // The ASSERT leaves only this helper, not the calling test, which carries on after a failed
    // write with the failure recorded.
    void write_config(const std::string& bytes) const { ASSERT_TRUE(m_Dir.Write("game.cfg", bytes)); }
};

}  // namespace

TEST_F(GameConfigFile, DefaultsByteForByte) {
    EXPECT_EQ(block(), default_image());
    EXPECT_EQ(g_GameConfigSideByte, 255);
    EXPECT_EQ(g_GameConfigSideWord, -1);
}

TEST_F(GameConfigFile, DefaultsByLanguage) {
    struct Case {
        int m_Language, m_Units, m_Temperature, m_Currency;
    };
    // The cases share one block with no reset between them, so each call must overwrite what the
    // last one left: language 8 comes after 13 and has to bring the currency back from 7 to 0.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 0, 1, 1}, Case{2, 1, 0, 9}, Case{6, 1, 0, 9}, Case{14, 1, 0, 9},
                          Case{7, 1, 0, 8}, Case{13, 1, 0, 7}, Case{8, 0, 0, 0}, Case{15, 0, 0, 0}}) {
        game_config_defaults_for_language(c.m_Language);
        std::string expected = default_image();
        expected[2065] = char(c.m_Units);
        expected[2066] = char(c.m_Temperature);
        expected[2067] = char(c.m_Currency);
        EXPECT_EQ(block(), expected) << c.m_Language;
    }
}

TEST_F(GameConfigFile, MissingTruncatedOrUnknownFilesGiveTheDefaults) {
    std::string expected = default_image();
    expected[4] = 0;     // height markers on: marker step 0
    expected[2114] = 1;  // touch-screen bit set at every load

    game_config_load();
    EXPECT_TRUE(game_is_game_initialised());
    EXPECT_EQ(block(), expected);

    std::string file = default_image();
    // The default sound byte is 0x0F. A zero here tells the two outcomes apart: 0x0F after a load
    // means the file was refused, 0 means it was read.
    file[2062] = 0;
    // One byte short of the full size; the whole file is refused, not read as far as it goes.
    write_config(file.substr(0, 2617));
    game_config_load();
    EXPECT_EQ(block(), expected);

    put32(file, 0, 0x20170401);
    write_config(file);
    game_config_load();
    EXPECT_EQ(block(), expected);

    // A longer file is read for its first 2618 bytes.
    put32(file, 0, 0x20170328);
    write_config(file + "trailing");
    game_config_load();
    EXPECT_EQ(game_config_get_u8(GAME_CONFIG_OFFSET_SOUND), 0);
}

// Options the game cannot read are not destroyed by the save that follows start-up: the
// file moves to "game.cfg.old" whole (a later one beside it, never over it), and one line
// says so.
TEST_F(GameConfigFile, ARefusedFileIsKeptAsOldAndSaid) {
    std::string newer = default_image();
    put32(newer, 0, 0x20190101);
    struct Case {
        const char* m_Name;
        std::string m_Bytes;
        const char* m_Line;
        const char* m_Kept;
    };
    const Case cases[] = {
        {"newer", newer + "tail",
         "Options: \"game.cfg\" has the unknown version 20190101; the defaults are used and the old file is kept "
         "as \"game.cfg.old\"",
         "game.cfg.old"},
        {"short", default_image().substr(0, 100),
         "Options: \"game.cfg\" holds 100 bytes, not 2618; the defaults are used and the old file is kept as "
         "\"game.cfg.old-2\"",
         "game.cfg.old-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Puts a non-default currency in memory first, so the 0 expected after the load can only
        // come from the defaults being set again.
        game_set_currency(3);  // saves
        write_config(c.m_Bytes);
        LogCapture log;
        game_config_load();
        EXPECT_EQ(game_get_currency(), 0);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.m_Line});
        EXPECT_EQ(read_file(m_Dir.File(c.m_Kept)), c.m_Bytes);
        EXPECT_FALSE(filer_exists("game.cfg", 1));
        // The save creates a fresh "game.cfg" and must leave the kept copy alone. That new file is
        // then replaced by the next case's bytes.
        ASSERT_EQ(game_config_save(), 1);
        EXPECT_EQ(read_file(m_Dir.File(c.m_Kept)), c.m_Bytes);
    }
    // The second refusal found "game.cfg.old" taken and used "game.cfg.old-2", so the first copy
    // must still hold its own bytes, including the "tail" past byte 2618.
    EXPECT_EQ(read_file(m_Dir.File("game.cfg.old")), cases[0].m_Bytes);
    // The file the save wrote is read back without a word; no file at all is no fault.
    LogCapture log;
    game_config_load();
    ASSERT_TRUE(std::remove(m_Dir.File("game.cfg").c_str()) == 0);
    game_config_load();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameConfigFile, EachAcceptedVersionIsBroughtUpToDate) {
    struct Case {
        uint32_t m_Version;
        bool m_OldSteps;  // scroll speed and tooltip delay reset
        bool m_TouchCleared;
    };
    // Three groups: the three oldest versions lose scroll speed, tooltip delay and touch byte;
    // 0x20170315 loses only the touch byte; the current version keeps them all.
    for (const Case& c : {Case{0x20160929, true, true}, Case{0x20170112, true, true}, Case{0x20170125, true, true},
                          Case{0x20170315, false, true}, Case{0x20170328, false, false}}) {
        std::string file = default_image();
        put32(file, 0, c.m_Version);
        file[4] = char(0x99);     // marker step is recomputed
        file[6] = char(0x55);     // view flags are not kept
        file[2062] = 0x03;        // music and sound only
        file[2063] = char(0x24);  // height markers off, export plug-ins, cloud save
        file[2065] = 1;           // metric
        file[2067] = 5;
        file[2114] = char(0xFE);
        file[2200] = 9;  // reserved tail round-trips
        put32(file, 2106, 77);
        put32(file, 2110, 9);
        write_config(file);
        game_config_load();

        EXPECT_EQ(game_config_get_u32(GAME_CONFIG_OFFSET_VERSION), 0x20170328u) << std::hex << c.m_Version;
        // Height markers are off and units are metric, which gives a step of 512 whatever the file
        // held at byte 4.
        EXPECT_EQ(game_config_get_u16(GAME_CONFIG_OFFSET_MARKER_STEP), 512) << std::hex << c.m_Version;
        EXPECT_EQ(game_get_view_option_flags(), 0);
        EXPECT_TRUE(game_is_music_playing());
        EXPECT_FALSE(game_is_message_sound_on());
        EXPECT_EQ(game_get_measurement_units(), 1);
        EXPECT_EQ(game_get_currency(), 5);
        EXPECT_TRUE(game_get_cloud_save());
        EXPECT_EQ(game_get_view_scroll_speed(), c.m_OldSteps ? 0xFFFFFFFFu : 77u) << std::hex << c.m_Version;
        EXPECT_EQ(game_get_tooltip_delay(), c.m_OldSteps ? 1u : 9u) << std::hex << c.m_Version;
        // The load sets bit 0 after any clearing: a cleared byte becomes 0x01, while a kept 0xFE
        // becomes 0xFF.
        EXPECT_EQ(game_config_get_u8(GAME_CONFIG_OFFSET_TOUCH), c.m_TouchCleared ? 0x01 : 0xFF)
            << std::hex << c.m_Version;
        EXPECT_EQ(game_config_get_u8(2200), 9);
    }
}

TEST_F(GameConfigFile, OutOfRangeFieldsTakeTheirDefaults) {
    std::string file = default_image();
    file[2062] = 0x01;
    file[2064] = 7;          // grid-line mode
    file[2065] = 3;          // units
    file[2066] = 2;          // temperature
    file[2067] = char(200);  // currency
    file[2068] = 5;          // construction markers
    file[2070] = char(250);  // any tip index is kept
    write_config(file);
    LogCapture log;
    game_config_load();
    EXPECT_EQ(game_get_gridlines(), 2);
    EXPECT_EQ(game_get_measurement_units(), 0);
    EXPECT_EQ(game_get_temperature_units(), 0);
    EXPECT_EQ(game_get_currency(), 0);
    EXPECT_EQ(game_get_construction_markers(), 0);
    EXPECT_EQ(game_get_loading_tip_index(), 250);
    EXPECT_EQ(game_config_get_u8(GAME_CONFIG_OFFSET_SOUND), 0x01);
    // One log line for each of the five refused fields. A bad field is replaced alone; the sound
    // byte and tip index from the same file are kept.
    EXPECT_EQ(log.Count("out of range"), 5);

    // In-range values at their limits stay.
    file[2064] = 2;
    file[2065] = 1;
    file[2066] = 1;
    file[2067] = 9;
    file[2068] = 1;
    write_config(file);
    game_config_load();
    EXPECT_EQ(game_get_gridlines(), 2);
    EXPECT_EQ(game_get_measurement_units(), 1);
    EXPECT_EQ(game_get_temperature_units(), 1);
    EXPECT_EQ(game_get_currency(), 9);
    EXPECT_EQ(game_get_construction_markers(), 1);
}

TEST_F(GameConfigFile, SaveWritesTheBlockWithTheReservedAreaZeroed) {
    // Bytes 8 and 2057 lie in the range that is zeroed on the way to disk, 2058 is the first byte
    // after it, and 2617 is the last of the block. They are set directly because no setter covers
    // them.
    g_GameConfig.m_Bytes[8] = 1;
    g_GameConfig.m_Bytes[2057] = 2;
    g_GameConfig.m_Bytes[2058] = 3;  // not in the zeroed range
    g_GameConfig.m_Bytes[2617] = 4;
    ASSERT_EQ(game_config_save(), 1);
    std::string expected = block();
    expected[8] = 0;
    expected[2057] = 0;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(g_GameConfig.m_Bytes[8], 1);  // the block itself keeps them
    EXPECT_FALSE(filer_exists("game.cfg.tmp", 1));
}

TEST_F(GameConfigFile, FailedSaveLeavesTheOldFile) {
    write_config("old options");
    // Every name the temporary may take is held by a folder: it cannot be made.
    std::vector<std::string> taken;
    // A folder already at a path stops a file from being created there. The range covers 18
    // numbers, so every retry that starts from 500 meets a taken name.
    for (uint64_t n = 500; n <= 517; ++n) {
        taken.push_back(atomic_file_temporary_name(m_Dir.File("game.cfg"), n));
        ASSERT_EQ(mkdir(taken.back().c_str(), 0700), 0);
    }
    atomic_file_set_next_number(500);
    game_set_currency(3);
    EXPECT_EQ(saved(), "old options");
    // The failed save inside the setter used up numbers, so the counter goes back to 500 to make
    // the next save meet the same folders.
    atomic_file_set_next_number(500);
    LogCapture log;
    EXPECT_EQ(game_config_save(), 0);
    EXPECT_EQ(saved(), "old options");
    EXPECT_TRUE(log.Contains("Options: \"game.cfg\" could not be saved: cannot create "));

    // Writing works again once the way is clear, and replaces the file whole.
    for (const std::string& folder : taken)
        ASSERT_EQ(rmdir(folder.c_str()), 0);
    EXPECT_EQ(game_config_save(), 1);
    EXPECT_EQ(saved().size(), 2618u);
    // The setter changed the block even though its own save failed, so the currency 3 reaches the
    // disk with this later save.
    EXPECT_EQ(saved()[2067], 3);

    // A write that fails half way keeps the previous file too.
    game_set_currency(4);  // saves
    atomic_file_fail_next(AtomicFileStep::Write);
    EXPECT_EQ(game_config_save(), 0);
    EXPECT_EQ(saved()[2067], 4);
    atomic_file_fail_next(AtomicFileStep::Rename);
    // Memory now holds 5 while the disk holds 4, so reading 4 back shows that a failed rename
    // leaves the previous file in place.
    game_set_currency(5);
    EXPECT_EQ(saved()[2067], 4);
    EXPECT_FALSE(filer_exists("game.cfg.tmp", 1));
}

TEST_F(GameConfigFile, PipeInPlaceOfTheFileGivesTheDefaults) {
    // Opening a pipe for reading normally waits until some writer opens it, so a plain open would
    // hang start-up. The guard turns such a hang into a test failure.
    ASSERT_EQ(mkfifo(m_Dir.File("game.cfg").c_str(), 0600), 0);
    // Written straight into the block, because game_set_currency would also save and so touch the
    // pipe's path.
    g_GameConfig.m_Bytes[2067] = 3;  // the load must not keep it
    ASSERT_TRUE(finishes_on_fifo(m_Dir.File("game.cfg"), [] { game_config_load(); })) << "the load blocked";
    std::string expected = default_image();
    expected[4] = 0;
    expected[2114] = 1;
    EXPECT_EQ(block(), expected);
}

TEST_F(GameConfigFile, SettersChangeTheirFieldAndSave) {
    game_set_cloud_save(false);
    // Taken with the cloud-save bit off, so setting it again must add exactly that one bit to this
    // value.
    const uint8_t before = game_config_get_u8(GAME_CONFIG_OFFSET_OPTIONS);
    game_set_cloud_save(true);
    EXPECT_EQ(game_config_get_u8(GAME_CONFIG_OFFSET_OPTIONS), before | GAME_OPTION_CLOUD_SAVE);
    EXPECT_EQ(uint8_t(saved()[2063]), before | GAME_OPTION_CLOUD_SAVE);

    // The upper-case option keeps the other bits and does not save.
    game_set_uppercase_banners(false);
    EXPECT_EQ(game_config_get_u8(GAME_CONFIG_OFFSET_OPTIONS),
              (before | GAME_OPTION_CLOUD_SAVE) & ~GAME_OPTION_UPPERCASE);
    // The file still has the upper-case bit that memory has just lost, which shows that no save
    // ran.
    EXPECT_EQ(uint8_t(saved()[2063]), before | GAME_OPTION_CLOUD_SAVE);

    // Inverted options read back the way they were set.
    game_set_smoothing(false);
    EXPECT_FALSE(game_get_smoothing());
    // The stored bit means "off", so setting smoothing to false turns the bit on; guest income
    // works the same way.
    EXPECT_TRUE(saved()[2063] & GAME_OPTION_SMOOTHING_OFF);
    game_set_guest_income(false);
    EXPECT_FALSE(game_get_guest_income());
    EXPECT_TRUE(game_config_get_u8(GAME_CONFIG_OFFSET_OPTIONS) & GAME_OPTION_GUEST_INCOME_HIDDEN);
}

TEST_F(GameConfigFile, SoundOptionsOnlyWhileSoundIsOn) {
    game_set_sound_on(false);
    // The call above has just saved, so the file is removed; if it exists again later, one of the
    // refused setters wrote it.
    ASSERT_EQ(std::remove(m_Dir.File("game.cfg").c_str()), 0);
    game_set_music_on(false);
    game_set_message_sound_on(false);
    // The option bit and what is heard are separate: the music bit survives, but music plays only
    // while the main sound switch is on as well.
    EXPECT_TRUE(game_get_music_option());
    EXPECT_FALSE(game_is_music_playing());
    EXPECT_FALSE(filer_exists("game.cfg", 1));  // nothing was written

    game_set_sound_on(true);
    game_set_button_sound_on(false);
    EXPECT_FALSE(game_are_button_sounds_on());
    EXPECT_TRUE(game_is_music_playing());
    // Music and messages are still set, so the attempts to switch them off while sound was off had
    // no effect; only the button bit is gone.
    EXPECT_EQ(uint8_t(saved()[2062]), GAME_SOUND_ON | GAME_SOUND_MUSIC | GAME_SOUND_MESSAGES);
}

TEST_F(GameConfigFile, UnitsAndHeightMarkersKeepTheMarkerStep) {
    // The marker step follows two fields and both setters recompute it: 0 with height markers on,
    // otherwise 256 for units 0 and 512 for units 1.
    game_set_height_markers(0);
    EXPECT_EQ(game_config_get_u16(GAME_CONFIG_OFFSET_MARKER_STEP), 256);
    game_set_measurement_units(1);
    EXPECT_EQ(game_config_get_u16(GAME_CONFIG_OFFSET_MARKER_STEP), 512);
    game_set_measurement_units(2);  // ignored
    EXPECT_EQ(game_get_measurement_units(), 1);
    game_set_height_markers(1);
    EXPECT_EQ(game_config_get_u16(GAME_CONFIG_OFFSET_MARKER_STEP), 0);
    game_set_measurement_units(0);
    EXPECT_EQ(game_config_get_u16(GAME_CONFIG_OFFSET_MARKER_STEP), 0);
    game_set_height_markers(5);  // ignored
    EXPECT_TRUE(game_get_height_markers());
    EXPECT_EQ(saved()[4], 0);

    // Each pair lies just outside its range, one below and one above. Such values are ignored, not
    // clamped, so the defaults checked below remain.
    for (int bad : {-1, 3})
        game_set_gridlines(bad);
    for (int bad : {-1, 10})
        game_set_currency(bad);
    for (int bad : {-1, 2})
        game_set_temperature_units(bad);
    for (int bad : {-1, 2})
        game_set_construction_markers(bad);
    EXPECT_EQ(game_get_gridlines(), 2);
    EXPECT_EQ(game_get_currency(), 0);
    EXPECT_EQ(game_get_temperature_units(), 0);
    EXPECT_EQ(game_get_construction_markers(), 0);
}

TEST_F(GameConfigFile, TutorialHintsSeen) {
    game_mark_tutorial_hint_seen(255);
    // Hint n is bit n % 8 of byte 2074 + n / 8, so 255 is bit 7 of byte 2105, the last of 32
    // bytes. The cast matters because 0x80 would compare as -128 where char is signed.
    EXPECT_EQ(uint8_t(saved()[2105]), 0x80);
    EXPECT_TRUE(game_is_tutorial_hint_seen(255));
    game_mark_tutorial_hint_seen(0);
    EXPECT_EQ(game_config_get_u8(2074), 0x01);
    const std::string before = block();
    game_mark_tutorial_hint_seen(256);
    game_mark_tutorial_hint_seen(-1);
    EXPECT_EQ(block(), before);
    // Bit 256 would fall in byte 2106, the start of the scroll speed, which is 0xFF by default; a
    // read without a range check would answer true.
    EXPECT_FALSE(game_is_tutorial_hint_seen(256));
    EXPECT_FALSE(game_is_tutorial_hint_seen(-1));
    game_reset_tutorial_hints_seen();
    EXPECT_FALSE(game_is_tutorial_hint_seen(255));
    EXPECT_EQ(uint8_t(saved()[2105]), 0);
}

TEST_F(GameConfigFile, ViewFlagsFromTheOptions) {
    struct Case {
        uint16_t m_ViewFlags;
        int m_Grid;
        uint16_t m_Render;
    };
    // Groups of option bits move to other places: 0x0038 shifts right by 2 to 0x000E, 0x0380 right
    // by 3 to 0x0070, 0x0006 left by 11 to 0x3000. Only grid mode 1 adds 0x0080, and bits from
    // 0x0400 up are dropped. The last case joins them: 0x0001 + 0x000E + 0x0070 + 0x0080 + 0x0800
    // + 0x3000 = 0x38FF.
    for (const Case& c : {Case{0x0001, 0, 0x0001}, Case{0x0038, 0, 0x000E}, Case{0x0380, 0, 0x0070},
                          Case{0x0000, 1, 0x0080}, Case{0x0000, 2, 0x0000}, Case{0x0040, 0, 0x0800},
                          Case{0x0006, 0, 0x3000}, Case{0xFC00, 0, 0x0000}, Case{0x03FF, 1, 0x38FF}}) {
        game_set_view_option_flags(c.m_ViewFlags);
        game_set_gridlines(c.m_Grid);
        EXPECT_EQ(game_view_flags_from_options(), c.m_Render) << std::hex << c.m_ViewFlags << " " << c.m_Grid;
    }
    game_clear_view_option_flags();
    EXPECT_EQ(game_get_view_option_flags(), 0);
}

// This setting belongs to the park in g_GameState, not to the options block, so changing it must
// not create an options file.
TEST_F(GameConfigFile, RealNamesLiveInTheParkFlags) {
    game_set_real_names(true);
    EXPECT_TRUE(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_SHOW_REAL_NAMES);
    EXPECT_TRUE(game_get_real_names());
    game_set_real_names(false);
    EXPECT_FALSE(game_get_real_names());
    EXPECT_FALSE(filer_exists("game.cfg", 1));

    game_set_invalid_park_data();
    EXPECT_TRUE(game_has_invalid_park_data());
    game_clear_invalid_park_data();
    EXPECT_FALSE(game_has_invalid_park_data());
}

TEST_F(GameConfigFile, BlockAccessStaysInside) {
    // The last offset that fits is 2614 for four bytes and 2616 for two. A write that runs over
    // the end is dropped whole: here bytes 2616 and 2617 would fit but stay unchanged.
    game_config_set_u32(2616, 0xFFFFFFFF);
    game_config_set_u16(2617, 0xFFFF);
    game_config_set_u8(2618, 0xFF);
    EXPECT_EQ(block(), default_image());
    EXPECT_EQ(game_config_get_u32(2615), 0u);
    EXPECT_EQ(game_config_get_u16(2617), 0u);
    EXPECT_EQ(game_config_get_u8(5000), 0u);
    game_config_set_u32(2106, 0x01020304);
    EXPECT_EQ(g_GameConfig.m_Bytes[2106], 4);
    EXPECT_EQ(g_GameConfig.m_Bytes[2109], 1);
}

TEST_F(GameConfigFile, TheStartUpSaveWritesOnlyWhatDiffers) {
    struct stat before {};
    // No file yet: written.
    ASSERT_EQ(game_config_save_if_changed(), 1);
    ASSERT_EQ(saved().size(), 2618u);
    const std::string first = saved();

    // The same bytes: the file is left as it is (no new file renamed over it).
    ASSERT_EQ(stat(m_Dir.File("game.cfg").c_str(), &before), 0);
    // The result is 1 whether or not a write was needed, so it cannot tell the two apart; the
    // inode comparison below does. A save renames a new file into place, which would change the
    // inode.
    ASSERT_EQ(game_config_save_if_changed(), 1);
    struct stat after {};
    ASSERT_EQ(stat(m_Dir.File("game.cfg").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(saved(), first);

    // A changed field, a longer file, a file whose reserved bytes are not zero: written.
    const auto rewritten = [&](const std::string& on_disk) {
        write_config(on_disk);
        EXPECT_EQ(game_config_save_if_changed(), 1);
        return saved() == first;
    };
    std::string longer = first + "x";
    std::string reserved = first;
    reserved[8] = 1;
    // A load accepts a longer file, but this comparison covers the whole file, so one extra byte
    // is enough to cause a rewrite.
    EXPECT_TRUE(rewritten(longer));
    EXPECT_TRUE(rewritten(reserved));
    EXPECT_TRUE(rewritten(first.substr(0, 2617)));
    g_GameConfig.m_Bytes[2067] = 3;
    EXPECT_EQ(game_config_save_if_changed(), 1);
    EXPECT_EQ(saved()[2067], 3);
}
