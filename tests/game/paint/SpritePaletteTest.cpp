/*
 * Checks how the game and display palettes are filled from palette images: the base load, the
 * water and light colour cycles, the gloom tint and the lightning flash. The fixture loads a
 * sprite table with a made-up water object and resets both palettes, the clock, the gloom and the
 * flash state, because palette_update takes its input from such globals and not from arguments.
 * The tests then set what they need, run the palette functions and compare entries with colours
 * read straight from the images.
 */
#include "game/paint/palette.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_tick.h"
#include "game/paint/default_palette.h"
#include "game/paint/sprite_draw.h"
#include "tests/game/paint/PaintTestSupport.h"

namespace {

constexpr uint32_t WATER_PALETTE = 21000;  // an object's images: palette, then its cycles
// Each cycle takes three consecutive image numbers, one per weather variant: 21001 to 21003 here,
// 21004 to 21006 for the second.
constexpr uint32_t WATER_CYCLE_1 = 21001;
constexpr uint32_t WATER_CYCLE_2 = 21004;

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Drops alpha, so comparisons made through it concern colour alone.
Rgb rgb(const PaletteEntry& e) { return Rgb{e.m_Red, e.m_Green, e.m_Blue}; }

// Colour j of a palette image (blue, green, red in its data).
Rgb colour_of(uint32_t image, int j) {
    // Colours are three bytes each, so colour 2 starts at byte 6; j must lie within the image's
    // data.
    const uint8_t* p = sprite_table[image].m_Pixels + j * 3;
    return Rgb{p[2], p[1], p[0]};
}

struct SpritePalette : SpriteTableTest {
    void SetUp() override {
        SpriteDataWriter w = sprite_data_paint_writer();
        // Byte i holds i * 5 + 1, which reaches 221 at the last of the 45, so nothing wraps and no
        // colour is black. An entry still at (0, 0, 0) was therefore not written.
        std::vector<uint8_t> colours(15 * 3);
        for (size_t i = 0; i < colours.size(); ++i)
            colours[i] = uint8_t(i * 5 + 1);
        w.SetPalette(WATER_PALETTE, 100, 4, colours.data());
        for (int v = 0; v < 3; ++v) {
            w.SetPalette(WATER_CYCLE_1 + uint32_t(v), 230, 15, colours.data());
            w.SetPalette(WATER_CYCLE_2 + uint32_t(v), 235, 15, colours.data());
        }
        LoadTable(w);
        std::memset(game_palette, 0, sizeof(game_palette));
        std::memset(display_palette, 0, sizeof(display_palette));
        lightning_flash_state = LIGHTNING_FLASH_IDLE;
        g_GameState.m_Park.m_Climate.m_CurrentGloom = 0;
        palette_clock = 0;
    }
    void TearDown() override {
        // The water images are global state: left set, they would replace the built-in cycles that
        // other tests compare with.
        palette_set_water_images(nullptr);
        lightning_flash_state = LIGHTNING_FLASH_IDLE;
        g_GameState.m_Park.m_Climate.m_CurrentGloom = 0;
        palette_clock = 0;
        SpriteTableTest::TearDown();
    }
};

}  // namespace

TEST_F(SpritePalette, TheDefaultPaletteIsTheBasePaletteImage) {
    palette_set_default();
    std::vector<PaletteEntry> set(game_palette, game_palette + PALETTE_ENTRY_COUNT);
    // Cleared so that the second load has to supply the colours itself, and so that alpha starts
    // at 0 for the check below.
    std::memset(game_palette, 0, sizeof(game_palette));
    palette_load_base();
    for (int i = 0; i < PALETTE_ENTRY_COUNT; ++i) {
        EXPECT_EQ(rgb(game_palette[i]), rgb(set[size_t(i)])) << i;
        EXPECT_EQ(rgb(game_palette[i]), (Rgb{PALETTE_DEFAULT[size_t(i)].m_Red, PALETTE_DEFAULT[size_t(i)].m_Green,
                                             PALETTE_DEFAULT[size_t(i)].m_Blue}));
        EXPECT_EQ(set[size_t(i)].m_Alpha, 255);
        EXPECT_EQ(game_palette[i].m_Alpha, 0);  // the base load leaves alpha alone
    }
}

TEST_F(SpritePalette, TheBaseLoadReadsOnlyColoursInsideTheImageAndThePalette) {
    const PaletteWaterImages water{WATER_PALETTE, WATER_CYCLE_1, WATER_CYCLE_2};
    palette_set_water_images(&water);
    palette_load_base();
    for (int i = 0; i < PALETTE_ENTRY_COUNT; ++i)
        EXPECT_EQ(rgb(game_palette[i]), ((i >= 100 && i < 104) ? colour_of(WATER_PALETTE, i - 100) : Rgb{0, 0, 0}))
            << i;

    // An object's palette image reaching past index 255, and one whose data ends early.
    std::memset(game_palette, 0, sizeof(game_palette));
    SpriteEntry& image = sprite_table[WATER_PALETTE];
    // The X offset is the first palette index to fill. From 254 only colours 0 and 1 fit; the
    // other two are dropped and do not wrap round to entry 0.
    image.m_XOffset = 254;
    palette_load_base();
    EXPECT_EQ(rgb(game_palette[254]), colour_of(WATER_PALETTE, 0));
    EXPECT_EQ(rgb(game_palette[255]), colour_of(WATER_PALETTE, 1));
    EXPECT_EQ(rgb(game_palette[0]), (Rgb{0, 0, 0}));

    std::memset(game_palette, 0, sizeof(game_palette));
    image.m_XOffset = 10;
    // Entries 10 and 11 get the whole colours; the seventh byte only begins a third, so entry 12
    // must stay black.
    image.m_DataSize = 7;  // two whole colours
    palette_load_base();
    EXPECT_EQ(rgb(game_palette[11]), colour_of(WATER_PALETTE, 1));
    EXPECT_EQ(rgb(game_palette[12]), (Rgb{0, 0, 0}));
}

TEST_F(SpritePalette, CyclesFollowThePaletteClock) {
    struct Case {
        uint32_t m_Clock;
        uint32_t m_P1;
        uint32_t m_P2;
    };
    // m_P1 is the colour at which both 15-colour water cycles start, m_P2 the same for the
    // 3-colour light cycle. Both fall as the clock rises.
    const Case cases[] = {{0, 14, 2}, {512, 7, 1}, {1022, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Clock);
        palette_clock = c.m_Clock;
        palette_update();
        for (int k = 0; k < 5; ++k) {
            // Neighbouring entries lie three colours apart, wrapping at 15: a start of 14 gives
            // colours 14, 2, 5, 8 and 11.
            EXPECT_EQ(rgb(game_palette[230 + k]), colour_of(SPRITE_WATER_CYCLE_1, int((c.m_P1 + 3 * k) % 15)));
            EXPECT_EQ(rgb(game_palette[235 + k]), colour_of(SPRITE_WATER_CYCLE_2, int((c.m_P1 + 3 * k) % 15)));
        }
        // Four entries share three colours, so the last repeats the first: a start of 2 gives 2,
        // 0, 1, 2.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(rgb(game_palette[243 + k]), colour_of(SPRITE_LIGHT_CYCLE, int((c.m_P2 + k) % 3)));
    }

    // A loaded water object's cycles replace the built-in ones.
    const PaletteWaterImages water{WATER_PALETTE, WATER_CYCLE_1, WATER_CYCLE_2};
    palette_set_water_images(&water);
    palette_clock = 0;
    palette_update();
    EXPECT_EQ(rgb(game_palette[230]), colour_of(WATER_CYCLE_1, 14));
    EXPECT_EQ(rgb(game_palette[235]), colour_of(WATER_CYCLE_2, 14));
}

TEST_F(SpritePalette, GloomTintsTheDisplayPaletteAndPicksTheWeatherVariant) {
    palette_set_default();
    struct Case {
        uint8_t m_Gloom;
        uint32_t m_Map;  // 0: none
        uint32_t m_Variant;
    };
    // The variant is added to a cycle's first image number. Gloom 9 has no map and must behave
    // like gloom 0.
    const Case cases[] = {{0, 0, 0}, {1, 52, 2}, {2, 53, 1}, {3, 50, 1}, {9, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.m_Gloom));
        g_GameState.m_Park.m_Climate.m_CurrentGloom = c.m_Gloom;
        palette_update();
        EXPECT_EQ(rgb(game_palette[230]), colour_of(SPRITE_WATER_CYCLE_1 + c.m_Variant, 14));
        EXPECT_EQ(rgb(game_palette[243]), colour_of(SPRITE_LIGHT_CYCLE + c.m_Variant, 2));
        for (int i = 0; i < PALETTE_ENTRY_COUNT; ++i) {
            // The tint only re-indexes: display entry i shows the game colour whose index the map
            // holds at i.
            const int from = c.m_Map ? sprite_data_test_map_entry(c.m_Map, i) : i;
            ASSERT_EQ(rgb(display_palette[i]), rgb(game_palette[from])) << i;
        }
    }
}

TEST_F(SpritePalette, TheFlashFrameBrightensTheBaseColoursAndSkipsCycling) {
    palette_set_default();
    palette_clock = 512;
    lightning_flash_state = LIGHTNING_FLASH_REQUESTED;
    // Marks one entry to tell the sources apart: the flash must brighten the base image's colour
    // 5, while this value stays in the game palette until the next frame.
    game_palette[5] = PaletteEntry{1, 2, 3, 255};
    const std::vector<PaletteEntry> before(game_palette, game_palette + PALETTE_ENTRY_COUNT);
    palette_update();
    EXPECT_EQ(lightning_flash_state, LIGHTNING_FLASH_SHOWN);
    for (int i = 0; i < PALETTE_ENTRY_COUNT; ++i) {
        const Rgb base = colour_of(SPRITE_BASE_PALETTE, i);
        // Halving first keeps the sum within a byte: 0 gives 127, 200 gives 227 and 255 gives 254.
        EXPECT_EQ(rgb(display_palette[i]),
                  (Rgb{uint8_t((base.r >> 1) + 127), uint8_t((base.g >> 1) + 127), uint8_t((base.b >> 1) + 127)}));
        EXPECT_EQ(rgb(game_palette[i]), rgb(before[size_t(i)]));  // no cycling on this frame
    }

    // The next frame restores the base colours, then cycles.
    palette_update();
    EXPECT_EQ(lightning_flash_state, LIGHTNING_FLASH_IDLE);
    EXPECT_EQ(rgb(game_palette[5]), colour_of(SPRITE_BASE_PALETTE, 5));
    // Clock 512 means a start of 7, as in the cycle test, so the flash frame has not shifted the
    // cycle.
    EXPECT_EQ(rgb(game_palette[230]), colour_of(SPRITE_WATER_CYCLE_1, 7));
    // Compares whole entries, alpha included: without gloom the display palette is an exact copy.
    EXPECT_EQ(std::memcmp(display_palette, game_palette, sizeof(game_palette)), 0);
}
