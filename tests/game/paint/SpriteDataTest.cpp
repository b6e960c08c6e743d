/*
 * Exercises the loader that turns g1.dat into sprite_table and the graphics_data block. Most tests
 * build a file's bytes, sometimes with one deliberate fault, write them to a temporary folder on
 * the filer's search path and call load_graphics_dat, which gives 1 or 0. They then look at the
 * global table, the pool's running total and the captured log. The table and the block outlive a
 * single load, which is how the tests see what a second or a refused load does to the first.
 */
#include "game/paint/sprite_data.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SpriteDataBuilder.h"
#include "tests/support/TempDir.h"

namespace {

// A new folder and memory pool for each test. The pool must exist before a load because the data
// block comes from it, and the filer needs the folder's path; TearDown undoes the two in reverse
// order.
struct SpriteData : ::testing::Test {
    TempDir m_Dir;
    void SetUp() override {
        cGame_Utils_Memory::Create();
        filer_set_search_path(0, m_Dir.Path().c_str());
    }
    void TearDown() override {
        filer_destroy();
        // One test has already destroyed the pool itself by this point, so a second Destroy has to
        // be harmless.
        cGame_Utils_Memory::Destroy();
    }

    // Replaces g1.dat for the next load. A failed assertion leaves only this helper, so the
    // calling test still runs on.
    void WriteFile(const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(m_Dir.Write("g1.dat", bytes.data(), bytes.size()));
    }
};

// Pixels of run-length rows, decoded the way the blitters read them.
std::vector<uint8_t> decode_rle(const SpriteEntry& e) {
    // Columns that no run covers stay 0, the transparent value.
    std::vector<uint8_t> pixels(size_t(e.m_Width) * size_t(e.m_Height), 0);
    // Only the first row's offset is read from the table; later rows are taken to follow on
    // directly, so this suits the builder's images, not arbitrary rows. Nothing here checks the
    // data's end.
    const uint8_t* p = e.m_Pixels + read_le16(e.m_Pixels);
    for (int row = 0; row < e.m_Height; ++row) {
        for (;;) {
            const uint8_t head = *p++;
            const int column = *p++;
            // A run is a head byte, a start column and its pixels: 0x81, 0, 33 is one pixel of 33
            // at column 0, and the high bit ends the row. Length 0 is allowed.
            const int length = head & SPRITE_RLE_LENGTH_MASK;
            for (int i = 0; i < length; ++i)
                pixels[size_t(row) * size_t(e.m_Width) + size_t(column + i)] = *p++;
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
    return pixels;
}

}  // namespace

TEST_F(SpriteData, LoadsTheImagesOfTheFile) {
    const std::vector<uint8_t> file = sprite_data_test_bytes();
    WriteFile(file);
    ASSERT_EQ(load_graphics_dat(), 1);
    EXPECT_EQ(graphics_data_size, file.size() - SPRITE_FILE_DATA_START);

    // Base palette: 256 colours from index 0, the standard colours as data.
    const SpriteEntry& palette = sprite_table[SPRITE_BASE_PALETTE];
    EXPECT_EQ(palette.m_Width, 256);
    EXPECT_EQ(palette.m_XOffset, 0);
    // 256 colours of 3 bytes; asserted first so that the comparison below cannot read past the
    // block.
    ASSERT_GE(sprite_data_bytes_from(palette), 768u);
    EXPECT_EQ(std::memcmp(palette.m_Pixels, sprite_data_standard_palette().data(), 768), 0);
    EXPECT_EQ(sprite_table[SPRITE_WATER_CYCLE_2 + 1].m_Width, 15);
    // For palette images the width counts colours and the x offset is the first index, so this one
    // covers 235 to 249.
    EXPECT_EQ(sprite_table[SPRITE_WATER_CYCLE_2 + 1].m_XOffset, 235);
    EXPECT_EQ(sprite_table[SPRITE_LIGHT_CYCLE + 2].m_Width, 3);

    const SpriteEntry& bitmap = sprite_table[SPRITE_TEST_BITMAP];
    EXPECT_EQ(bitmap.m_Flags, SPRITE_FLAG_BITMAP);
    EXPECT_EQ(bitmap.m_Width, 3);
    EXPECT_EQ(bitmap.m_Height, 2);
    EXPECT_EQ(bitmap.m_XOffset, -1);
    EXPECT_EQ(bitmap.m_YOffset, -2);
    EXPECT_EQ(std::vector<uint8_t>(bitmap.m_Pixels, bitmap.m_Pixels + 6), sprite_data_test_bitmap_pixels());
    EXPECT_EQ(sprite_table[SPRITE_TEST_HALF_SIZE].m_ZoomOffset, 2);

    const SpriteEntry& rle = sprite_table[SPRITE_TEST_RLE];
    EXPECT_EQ(rle.m_Flags, SPRITE_FLAG_RLE);
    EXPECT_EQ(decode_rle(rle), sprite_data_test_rle_pixels());

    // Blank images point into the block and hold nothing.
    EXPECT_EQ(sprite_table[0].m_Width, 0);
    // An empty image still has a pixel pointer, here the start of the block, so a non-null pointer
    // does not mean there is anything to draw.
    EXPECT_EQ(sprite_table[0].m_Pixels, graphics_data);
}

// The loader keeps the entry's size and offsets but swaps in its own pixels and the bitmap flag.
TEST_F(SpriteData, ReplacesImage5563WithTheBuiltInBitmap) {
    std::vector<uint8_t> file = sprite_data_test_bytes();
    SpriteFileEntry e = sprite_data_read_entry(file, SPRITE_BUILT_IN_IMAGE);
    e.m_Flags = SPRITE_FLAG_RLE;  // whatever the file says, it becomes a plain bitmap
    e.m_Width = 20;
    e.m_Height = 10;
    e.m_XOffset = -7;
    sprite_data_patch_entry(file, SPRITE_BUILT_IN_IMAGE, e);
    WriteFile(file);
    ASSERT_EQ(load_graphics_dat(), 1);

    // A reference into the table, so after each later load it shows the new entry.
    const SpriteEntry& image = sprite_table[SPRITE_BUILT_IN_IMAGE];
    EXPECT_EQ(image.m_Flags, SPRITE_FLAG_BITMAP);
    EXPECT_EQ(image.m_Width, 20);
    EXPECT_EQ(image.m_Height, 10);
    EXPECT_EQ(image.m_XOffset, -7);
    EXPECT_GE(sprite_data_bytes_from(image), 200u);
    // Loading also leaves the draw state pointing at this image.
    EXPECT_EQ(g_SpriteDrawState.m_ImageId, SPRITE_BUILT_IN_IMAGE);
    EXPECT_EQ(g_SpriteDrawState.m_Entry, &image);

    // The bitmap takes the entry's size, up to the cap on each side; larger is refused.
    struct Size {
        int m_Width, m_Height;
        bool m_Loads;
    };
    const Size sizes[] = {
        {200, 40, true},
        {SPRITE_BUILT_IN_MAX_SIDE, SPRITE_BUILT_IN_MAX_SIDE, true},
        {SPRITE_BUILT_IN_MAX_SIDE + 1, 8, false},
        {8, SPRITE_BUILT_IN_MAX_SIDE + 1, false},
    };
    // e keeps its run-length flag and x offset of -7 from above; only the size changes between
    // loads.
    for (const Size& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.m_Width << "x" << size.m_Height);
        e.m_Width = int16_t(size.m_Width);
        e.m_Height = int16_t(size.m_Height);
        sprite_data_patch_entry(file, SPRITE_BUILT_IN_IMAGE, e);
        WriteFile(file);
        // Made anew for each size, so a message from an earlier load cannot satisfy or spoil these
        // checks.
        LogCapture log;
        if (!size.m_Loads) {
            EXPECT_EQ(load_graphics_dat(), 0);
            EXPECT_TRUE(log.Contains("Graphics dat image 5563 is larger than the built-in image"));
            continue;
        }
        ASSERT_EQ(load_graphics_dat(), 1);
        EXPECT_EQ(image.m_Width, size.m_Width);
        EXPECT_EQ(image.m_Height, size.m_Height);
        EXPECT_EQ(image.m_XOffset, -7);
        ASSERT_GE(sprite_data_bytes_from(image), size_t(size.m_Width) * size_t(size.m_Height));
        // Samples the middle pixel to show the bitmap is filled at this size: for 200 x 40 that is
        // byte 20 * 200 + 100 = 4100 of 8000.
        EXPECT_NE(image.m_Pixels[size_t(size.m_Height / 2) * size_t(size.m_Width) + size_t(size.m_Width / 2)], 0);
        EXPECT_FALSE(log.Contains("5563"));
    }
}

TEST_F(SpriteData, TheDataBlockIsTakenFromTheGameMemoryPool) {
    const std::vector<uint8_t> file = sprite_data_test_bytes();
    const int64_t data_size = int64_t(file.size() - SPRITE_FILE_DATA_START);
    // Taken before the first load, so the later totals measure the data block alone.
    const int64_t idle = g_GameMemory->TotalAllocated();
    WriteFile(file);
    ASSERT_EQ(load_graphics_dat(), 1);
    EXPECT_EQ(g_GameMemory->TotalAllocated(), idle + data_size);
    // A second load gives the first block back; a refused one takes nothing.
    ASSERT_EQ(load_graphics_dat(), 1);
    EXPECT_EQ(g_GameMemory->TotalAllocated(), idle + data_size);
    WriteFile(sprite_data_test_bytes(SpriteDataFault::RleRunPastBlock));
    EXPECT_EQ(load_graphics_dat(), 0);
    // The total is still one block: the refused load kept the earlier one and left none of its own
    // behind.
    EXPECT_EQ(g_GameMemory->TotalAllocated(), idle + data_size);

    // A new pool has released the old block already: it is not handed back twice.
    cGame_Utils_Memory::Create();
    WriteFile(file);
    LogCapture log;
    ASSERT_EQ(load_graphics_dat(), 1);
    // The new pool starts from the same idle total, so exactly one block is counted again.
    EXPECT_EQ(g_GameMemory->TotalAllocated(), idle + data_size);
    EXPECT_FALSE(log.Contains("unknown memory"));

    // Releasing the pool leaves no image pointing into the freed block (the palette
    // cycling reads images every frame); the built-in image keeps its own pixels.
    g_GameMemory->FreeAll();
    EXPECT_EQ(graphics_data, nullptr);
    EXPECT_EQ(sprite_table[SPRITE_BASE_PALETTE].m_Pixels, nullptr);
    EXPECT_EQ(sprite_data_bytes_from(sprite_table[SPRITE_BASE_PALETTE]), 0u);
    EXPECT_NE(sprite_table[SPRITE_BUILT_IN_IMAGE].m_Pixels, nullptr);

    // Without a pool there is no memory for the data.
    cGame_Utils_Memory::Destroy();
    // The capture still holds lines from the loads above; cleared so that only the next load can
    // supply the message.
    log.Clear();
    EXPECT_EQ(load_graphics_dat(), 0);
    EXPECT_TRUE(log.Contains("No system memory for graphics data"));
}

// Nothing is written to the folder, so the loader finds no file and returns 0 quietly.
TEST_F(SpriteData, MissingFileFailsWithoutAMessage) {
    LogCapture log;
    EXPECT_EQ(load_graphics_dat(), 0);
    EXPECT_FALSE(log.Contains("Graphics dat"));
}

// A load is all or nothing: a fault found as late as the last image must leave the block and
// entries of the previous load in use.
TEST_F(SpriteData, RefusesBrokenFilesAndKeepsTheLoadedTable) {
    struct Case {
        SpriteDataFault m_Fault;
        const char* m_Message;
    };
    const Case cases[] = {
        {SpriteDataFault::TruncatedHeader, "Graphics dat has wrong size"},
        {SpriteDataFault::WrongCount, "Graphics dat has incorrect stored count (has 29356 should be 29357)"},
        {SpriteDataFault::TruncatedTable, "Graphics dat has wrong size for graphinfo"},
        {SpriteDataFault::DataSizeBeyondFile, "Graphics dat has wrong size for graphdata"},
        {SpriteDataFault::TruncatedData, "Graphics dat has wrong size for graphdata"},
        {SpriteDataFault::OffsetPastBlock, "Graphics dat image 0 does not fit"},
        {SpriteDataFault::BitmapPastBlock, "Graphics dat image 29300 does not fit"},
        {SpriteDataFault::NegativeSize, "Graphics dat image 29300 does not fit"},
        {SpriteDataFault::PalettePastBlock, "Graphics dat image 1539 does not fit"},
        {SpriteDataFault::RleTablePastBlock, "Graphics dat image 29356 does not fit"},
        {SpriteDataFault::RleRowOutOfOrder, "Graphics dat image 29356 does not fit"},
        {SpriteDataFault::RleRunPastBlock, "Graphics dat image 29356 does not fit"},
        {SpriteDataFault::ZoomOffsetBelowZero, "Graphics dat image 5 does not fit"},
        {SpriteDataFault::PalettePastIndex255, "Graphics dat image 1539 does not fit the palette"},
        {SpriteDataFault::PaletteBelowIndex0, "Graphics dat image 1539 does not fit the palette"},
        {SpriteDataFault::BuiltInTooLarge, "Graphics dat image 5563 is larger than the built-in image"},
    };
    WriteFile(sprite_data_test_bytes());
    ASSERT_EQ(load_graphics_dat(), 1);
    const uint8_t* block = graphics_data;
    // A copy, not a reference, so it keeps the old pointer and size even if the table were
    // overwritten.
    const SpriteEntry bitmap = sprite_table[SPRITE_TEST_BITMAP];

    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Message);
        WriteFile(sprite_data_test_bytes(c.m_Fault));
        LogCapture log;
        EXPECT_EQ(load_graphics_dat(), 0);
        EXPECT_TRUE(log.Contains(c.m_Message));
        // Each message once; entry faults are reported as a data block too small.
        EXPECT_EQ(log.Count("Graphics dat has"), 1);
        // The same address means the block was neither replaced nor moved.
        EXPECT_EQ(graphics_data, block);
        EXPECT_EQ(sprite_table[SPRITE_TEST_BITMAP].m_Pixels, bitmap.m_Pixels);
        EXPECT_EQ(sprite_table[SPRITE_TEST_BITMAP].m_Width, bitmap.m_Width);
    }
}

TEST_F(SpriteData, LoadsFromMemoryWithTheSameChecks) {
    const std::vector<uint8_t> good = sprite_data_test_bytes();
    EXPECT_EQ(sprite_data_load_bytes(good.data(), good.size()), 1);
    const std::vector<uint8_t> bad = sprite_data_test_bytes(SpriteDataFault::RleRunPastBlock);
    EXPECT_EQ(sprite_data_load_bytes(bad.data(), bad.size()), 0);
    // A null pointer is refused even when the size claims 100 bytes.
    EXPECT_EQ(sprite_data_load_bytes(nullptr, 100), 0);
}

TEST_F(SpriteData, TheBuildWritesALoadableFileIntoTheResourceFolder) {
    // Points the search path away from the temporary folder, so this test depends on the build
    // having already put the file there.
    filer_set_search_path(0, PW_RESOURCE_DIR_DEFAULT);
    ASSERT_EQ(load_graphics_dat(), 1);
    EXPECT_EQ(sprite_table[SPRITE_BASE_PALETTE].m_Width, 256);
    EXPECT_EQ(sprite_table[SPRITE_WATER_CYCLE_1].m_Width, 15);
    EXPECT_EQ(sprite_table[SPRITE_LIGHT_CYCLE].m_Width, 3);
}

// Valid indices run from 0 to SPRITE_TABLE_COUNT - 1. The two lookups beyond that give null and
// one log line each, while the last valid index logs nothing.
TEST_F(SpriteData, TableLookupsOutsideTheTableAreRefused) {
    LogCapture log;
    EXPECT_EQ(sprite_table_get(SPRITE_TABLE_COUNT), nullptr);
    EXPECT_EQ(sprite_table_get(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(sprite_table_get(SPRITE_TABLE_COUNT - 1), &sprite_table[SPRITE_TABLE_COUNT - 1]);
    EXPECT_EQ(log.Count("outside the sprite table"), 2);
}
