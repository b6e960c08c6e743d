/*
 * Checks the images made for scrolling signs: scrolling_text_image stamps the glyph columns of a
 * text along a numbered path into a 64 x 40 sprite slot and answers that slot's sprite number. The
 * fixture loads a test sprite table, puts the text colour into the common format arguments and
 * points the paint session at a one-pixel target whose zoom decides whether an image is made.
 * Results are read from sprite_table and g_ScrollingTextSlots. The slots are a cache shared
 * between calls, so tests that depend on slot order invalidate them first.
 */
#include "game/core/scrolling_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/font.h"
#include "game/core/game_text.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_draw.h"
#include "tests/game/paint/PaintTestSupport.h"

namespace {

// Differs from the colour 1 that the text's own colour code selects below, so the two palettes can
// be told apart.
constexpr uint8_t COLOUR = 3;

struct ScrollingText : SpriteTableTest {
    uint8_t m_Pixel = 0;
    DrawingTarget m_Target{&m_Pixel, 0, 0, 1, 1, 1, 0};

    void SetUp() override {
        LoadTable(sprite_data_paint_writer());
        graphics_init_tables();
        game_text_args_clear(g_CommonFormatArgs);
        // Must follow the clearing of the arguments, which would wipe the colour again.
        g_CommonFormatArgs.m_Bytes[7] = COLOUR;
        g_PaintSession.m_Target = &m_Target;
    }
    void TearDown() override {
        // The global session points at a member of this fixture, so the pointer has to go before
        // the fixture does.
        g_PaintSession.m_Target = nullptr;
        game_text_args_clear(g_CommonFormatArgs);
        SpriteTableTest::TearDown();
    }
    // Expected pixel for each glyph shade: shade 0 stays 0, and shades 1 to 4 take four entries of
    // the colour's map.
    static std::vector<uint8_t> palette(uint32_t colour) {
        return {0, sprite_data_test_map_entry(colour, 245), sprite_data_test_map_entry(colour, 247),
                sprite_data_test_map_entry(colour, 249), sprite_data_test_map_entry(colour, 250)};
    }
    static const uint8_t* image_of(uint32_t sprite) { return sprite_table[sprite].m_Pixels; }
};

// Glyphs start at character 32 and hold columns of 8 bytes, top first. 'A' is 65, so its glyph is
// number 33, and its column 1 starts 8 bytes in.
const uint8_t* column_of(bool half, int c, int column) {
    return (half ? g_FontColumnGlyphsHalf : g_FontColumnGlyphs) + (c - 32) * FONT_COLUMN_GLYPH_BYTES + column * 8;
}

}  // namespace

// A target is an offset into an image 64 wide: 5 is (5, 0), 70 is (6, 1), 71 is (7, 1). Path 1
// thus drops one row for every two columns, and its entries with a negative mode are the half
// steps.
TEST_F(ScrollingText, PathsStayInsideTheImageOrItsMargin) {
    const std::vector<uint16_t> path1_start = {5, 70, 71, 136, 137, 202};
    const ScrollPathEntry* one = scroll_path(1);
    for (size_t i = 0; i < path1_start.size(); ++i) {
        EXPECT_EQ(one[i].m_Target, path1_start[i]) << i;
        EXPECT_EQ(one[i].m_Mode < 0, i % 2 == 0) << i;
    }
    for (int n = 0; n < SCROLL_PATH_COUNT; ++n) {
        const ScrollPathEntry* path = scroll_path(n);
        ASSERT_NE(path, nullptr);
        int entries = 0;
        for (; path[entries].m_Target != SCROLL_PATH_END; ++entries) {
            // Stops the walk if a path lacks its end mark.
            ASSERT_LT(entries, SCROLL_PATH_MAX_ENTRIES);
            if (path[entries].m_Target == SCROLL_PATH_SKIP)
                continue;
            // Read as signed, because a column may start one row above the image: -60 is row -1, x
            // 4. The 8 pixels of a column must end within the 40 rows.
            const int target = int16_t(path[entries].m_Target);
            const int row = target >= 0 ? target / 64 : -1;
            const int x = target - row * 64;
            EXPECT_TRUE(x >= 0 && x < 64 && row >= -1 && row + 8 <= 40) << n << ": " << target;
        }
        EXPECT_GE(entries, 20) << n;
        EXPECT_LE(entries, 62) << n;
    }
    EXPECT_EQ(scroll_path(38), nullptr);
    EXPECT_EQ(scroll_path(-1), nullptr);
}

TEST_F(ScrollingText, StampsColumnsAlongThePathInTheTextsColour) {
    const uint32_t sprite = scrolling_text_image("A", 1000, 0, 1);
    ASSERT_GE(sprite, SCROLLING_TEXT_SPRITE);
    ASSERT_LT(sprite, SCROLLING_TEXT_SPRITE + SCROLLING_TEXT_SLOT_COUNT);
    const std::vector<uint8_t> pal = palette(COLOUR);
    const uint8_t* image = image_of(sprite);
    // Path 1: column 0 at (5, 0) from the half-step glyphs, column 1 at (6, 1) plain.
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(image[row * 64 + 5], pal[column_of(true, 'A', 0)[row]]) << row;
        EXPECT_EQ(image[(row + 1) * 64 + 6], pal[column_of(false, 'A', 1)[row]]) << row;
    }
    // Scrolled by 3 the fourth column comes first; a colour code switches the palette.
    const uint32_t scrolled = scrolling_text_image(
        "\x8f"
        "A",
        1001, 3, 1);
    const std::vector<uint8_t> pal1 = palette(1);
    // The path entry, not the text column, picks the glyph table, so column 3 is half-step here
    // because it sits on the first entry.
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(image_of(scrolled)[row * 64 + 5], pal1[column_of(true, 'A', 3)[row]]) << row;

    // The half-size image: each pixel the 2 x 2 mean of the shades below it.
    const uint8_t* half = image_of(sprite - (SCROLLING_TEXT_SPRITE - SCROLLING_TEXT_SPRITE_HALF));
    // Half-size pixel 2 covers x 4 and 5 in rows 0 and 1, where only x 5 is drawn, so s0 + s1 is
    // divided by 4. Pixel 3 covers x 6 and 7, where row 1 alone is drawn, by columns 1 and 2.
    const uint8_t s0 = column_of(true, 'A', 0)[0], s1 = column_of(true, 'A', 0)[1];
    const uint8_t t0 = column_of(false, 'A', 1)[0], u0 = column_of(true, 'A', 2)[0];
    EXPECT_EQ(half[2], pal[(s0 + s1) / 4]);
    EXPECT_EQ(half[3], pal[(t0 + u0) / 4]);
    EXPECT_EQ(sprite_table[SCROLLING_TEXT_SPRITE_HALF].m_Width, 32);
    EXPECT_EQ(sprite_table[SCROLLING_TEXT_SPRITE].m_ZoomOffset, 32);
}

TEST_F(ScrollingText, ZoomedOutViewsGetNoImage) {
    for (uint16_t zoom : {2, 3}) {
        m_Target.m_Zoom = zoom;
        EXPECT_EQ(scrolling_text_image("A", 1000, 0, 1), SCROLLING_TEXT_SPRITE_NONE);
    }
    m_Target.m_Zoom = 1;
    EXPECT_NE(scrolling_text_image("A", 1000, 0, 1), SCROLLING_TEXT_SPRITE_NONE);
    // A path number that does not exist gets no image even at a zoom that allows one.
    EXPECT_EQ(scrolling_text_image("A", 1000, 0, 38), SCROLLING_TEXT_SPRITE_NONE);
}

TEST_F(ScrollingText, SameSignsShareASlotAndTheOldestIsReplaced) {
    const uint32_t first = scrolling_text_image("SIGN", 2000, 4, 3);
    EXPECT_EQ(scrolling_text_image("SIGN", 2000, 4, 3), first);
    // Anything else that differs makes a new image.
    EXPECT_NE(scrolling_text_image("SIGN", 2000, 5, 3), first);
    EXPECT_NE(scrolling_text_image("SIGN", 2000, 4, 4), first);
    // The text is the same, but a changed format argument must still count as a different sign.
    g_CommonFormatArgs.m_Bytes[6] = 1;
    EXPECT_NE(scrolling_text_image("SIGN", 2000, 4, 3), first);
    g_CommonFormatArgs.m_Bytes[6] = 0;

    // Fill every slot, use the first again, then one more: the slot made longest ago goes.
    scrolling_text_invalidate_all();
    std::vector<uint32_t> sprites;
    for (uint16_t id = 0; id < SCROLLING_TEXT_SLOT_COUNT; ++id)
        sprites.push_back(scrolling_text_image("X", id, 0, 0));
    EXPECT_EQ(sprites.front(), SCROLLING_TEXT_SPRITE);
    EXPECT_EQ(scrolling_text_image("X", 0, 0, 0), sprites.front());
    // Age counts from when the image was made: id 0 was used just before, yet its slot is the one
    // replaced.
    EXPECT_EQ(scrolling_text_image("X", 500, 0, 0), sprites.front());
    EXPECT_NE(scrolling_text_image("X", 0, 0, 0), sprites.front());

    scrolling_text_invalidate_all();
    for (const ScrollingTextSlot& slot : g_ScrollingTextSlots)
        EXPECT_EQ(slot.m_StringId, SCROLLING_TEXT_EMPTY);
}

// Such a text can never fill the path however often it is gone through, so the call has to end by
// itself. It still hands out a slot, with a blank image.
TEST_F(ScrollingText, ATextWithNothingToDrawStopsAfterOnePass) {
    for (const char* text : {"\x7b\x7c\x90", "\x01\x02\x03", ""}) {
        const uint32_t sprite = scrolling_text_image(text, 3000, 100, 5);
        ASSERT_NE(sprite, SCROLLING_TEXT_SPRITE_NONE);
        const uint8_t* image = image_of(sprite);
        EXPECT_EQ(std::vector<uint8_t>(image, image + 64 * 40), std::vector<uint8_t>(64 * 40, 0));
    }
}
