#include "game/paint/sprite_draw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/core/le_fields.h"
#include "game/paint/sprite_draw_internal.h"
#include "tests/game/paint/PaintTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

// Test images, in a range the standard images leave blank.
constexpr uint32_t IMG_BITMAP = 20000;   // 12 x 10, offsets 0
constexpr uint32_t IMG_RLE = 20001;      // the same pixels as run-length rows
constexpr uint32_t IMG_OFFSET = 20002;   // 10 x 4 with offsets (-5, -2)
constexpr uint32_t IMG_COLOURS = 20003;  // 4 x 1: 1, 2, 3, 243
constexpr uint32_t IMG_THIRD = 20004;    // 2 x 1: 46, 202
constexpr uint32_t IMG_MASK = 20005;     // 4 x 2 mask
constexpr uint32_t IMG_MASK_COLOUR = 20006;
constexpr uint32_t IMG_EMPTY_RUNS = 20007;   // run-length rows with runs of length 0
constexpr uint32_t IMG_WIDE_RUN = 20008;     // a run reaching past the image's width
constexpr uint32_t IMG_ZERO_IN_RUN = 20009;  // a run holding a 0 pixel
constexpr uint32_t IMG_FLAGLESS = 20010;     // data but none of the drawing flags
constexpr uint32_t IMG_COMPRESSED = 20011;   // flag 2
// Zoom chains: HALF_A -> HALF_B -> QUARTER by zoom offsets.
constexpr uint32_t IMG_QUARTER = 20020;        // 2 x 2 of 7
constexpr uint32_t IMG_HALF_B = 20021;         // 4 x 4 of 6, half-size image: QUARTER
constexpr uint32_t IMG_HALF_A = 20022;         // 8 x 8 of 5, half-size image: HALF_B
constexpr uint32_t IMG_NOT_ZOOMED = 20023;     // 0x20, reached through...
constexpr uint32_t IMG_TO_NOT_ZOOMED = 20024;  // ... this one's zoom offset
constexpr uint32_t IMG_PAST_ZERO = 20025;      // half-size image before image 0 (patched in)
constexpr uint32_t IMG_RLE_QUARTER = 20026;    // run-length 2 x 2 of 7
constexpr uint32_t IMG_RLE_HALF = 20027;       // run-length 4 x 4 of 6, half-size image: RLE_QUARTER
// Run-length rows of one long run each (0 pixels inside), LONG_RUN_WIDTHS[i] wide.
constexpr uint32_t IMG_LONG_RUNS = 20030;
constexpr int LONG_RUN_WIDTHS[] = {16, 17, 23, 40, 63, 100};
constexpr int LONG_RUN_ROWS = 3;
// Run-length rows of one run each with no 0 pixel (the blitter copies those), of each
// width of SOLID_RUN_WIDTHS.
constexpr uint32_t IMG_SOLID_RUNS = 20040;
constexpr int SOLID_RUN_WIDTHS[] = {1, 2, 3, 4, 7, 8, 15, 16, 17, 31, 32, 33, 40, 63, 64, 65, 100};
// Masks of 10 x 8 for the opaque rectangle, and a colour image in their frame.
constexpr uint32_t IMG_MASK_MARGINS = 20012;  // clear but for columns 3-8 of rows 2-6
constexpr uint32_t IMG_MASK_FULL = 20013;
constexpr uint32_t IMG_MASK_EMPTY = 20014;
constexpr uint32_t IMG_MASK_FRAME_COLOUR = 20015;
constexpr int MW = 10;
constexpr int MH = 8;
constexpr uint32_t IMG_BOXES = 20100;    // numbered boxes
constexpr uint32_t IMG_DIAMOND = 20110;  // 64 x 32 ground
constexpr uint32_t IMG_COLUMN = 20111;   // 4 x 10 support

constexpr int W = 12;
constexpr int H = 10;

uint8_t test_pixel(int u, int v) { return (u * 3 + v * 5) % 7 == 0 ? 0 : uint8_t(240 + (u + 2 * v) % 16); }

std::vector<uint8_t> test_pixels() {
    std::vector<uint8_t> p(W * H);
    for (int v = 0; v < H; ++v)
        for (int u = 0; u < W; ++u)
            p[size_t(v * W + u)] = test_pixel(u, v);
    return p;
}

void set_raw(SpriteDataWriter& w, uint32_t index, int width, int height, int x_offset, int y_offset, uint16_t flags,
             uint16_t zoom_offset, const std::vector<uint8_t>& data) {
    SpriteFileEntry e{};
    e.m_Width = int16_t(width);
    e.m_Height = int16_t(height);
    e.m_XOffset = int16_t(x_offset);
    e.m_YOffset = int16_t(y_offset);
    e.m_Flags = flags;
    e.m_ZoomOffset = zoom_offset;
    ASSERT_TRUE(w.SetRaw(index, e, data.data(), data.size()));
}

// Run-length rows of an n x n square of one colour.
std::vector<uint8_t> rle_square(int n, uint8_t colour) {
    std::vector<uint8_t> data(size_t(n) * 2);
    for (int row = 0; row < n; ++row) {
        write_le16(&data[size_t(row) * 2], uint16_t(data.size()));
        data.push_back(uint8_t(0x80 | n));
        data.push_back(0);
        data.insert(data.end(), size_t(n), colour);
    }
    return data;
}

uint8_t long_run_pixel(int u, int v) { return (u * 7 + v * 3) % 11 == 0 ? 0 : uint8_t(20 + (u + v * 5) % 200); }
// The column each long-run row starts at.
int long_run_start(int v) { return v == 1 ? 3 : v; }

std::vector<uint8_t> long_runs(int width) {
    std::vector<uint8_t> data(size_t(LONG_RUN_ROWS) * 2);
    for (int v = 0; v < LONG_RUN_ROWS; ++v) {
        write_le16(&data[size_t(v) * 2], uint16_t(data.size()));
        const int start = long_run_start(v);
        data.push_back(uint8_t(0x80 | (width - start)));
        data.push_back(uint8_t(start));
        for (int u = start; u < width; ++u)
            data.push_back(long_run_pixel(u, v));
    }
    return data;
}

// Solid rows: row 0 the whole width, row 1 from a third of it, row 2 up to a quarter before
// its end; the pixels take the remap colours among others.
uint8_t solid_run_pixel(int u, int v) { return uint8_t(240 + (u + 5 * v) % 16); }
int solid_run_first(int width, int v) { return v == 1 ? width / 3 : 0; }
int solid_run_end(int width, int v) { return v == 2 ? std::max(1, width - width / 4) : width; }

std::vector<uint8_t> solid_runs(int width) {
    std::vector<uint8_t> data(size_t(LONG_RUN_ROWS) * 2);
    for (int v = 0; v < LONG_RUN_ROWS; ++v) {
        write_le16(&data[size_t(v) * 2], uint16_t(data.size()));
        const int first = solid_run_first(width, v);
        const int end = solid_run_end(width, v);
        data.push_back(uint8_t(0x80 | (end - first)));
        data.push_back(uint8_t(first));
        for (int u = first; u < end; ++u)
            data.push_back(solid_run_pixel(u, v));
    }
    return data;
}

uint8_t margin_mask(int u, int v) { return u >= 3 && u <= 8 && v >= 2 && v <= 6 && (u + v) % 4 != 0 ? 1 : 0; }
uint8_t frame_colour(int u, int v) { return (u * 7 + v) % 5 == 0 ? 0 : uint8_t(100 + u + 10 * v); }

SpriteDataWriter draw_writer() {
    SpriteDataWriter w = sprite_data_paint_writer();
    const std::vector<uint8_t> pixels = test_pixels();
    w.SetBitmap(IMG_BITMAP, W, H, 0, 0, pixels.data());
    w.SetRle(IMG_RLE, W, H, 0, 0, pixels.data());
    const std::vector<uint8_t> box(40, 9);
    w.SetBitmap(IMG_OFFSET, 10, 4, -5, -2, box.data());
    const uint8_t colours[4] = {1, 2, 3, 243};
    w.SetBitmap(IMG_COLOURS, 4, 1, 0, 0, colours);
    const uint8_t third[2] = {46, 202};
    w.SetBitmap(IMG_THIRD, 2, 1, 0, 0, third);
    const uint8_t mask[8] = {1, 0, 1, 1, 0, 1, 1, 1};
    w.SetBitmap(IMG_MASK, 4, 2, 0, 0, mask);
    const uint8_t mask_colour[8] = {20, 21, 0, 23, 24, 25, 26, 27};
    w.SetBitmap(IMG_MASK_COLOUR, 4, 2, 0, 0, mask_colour);
    // Row 0: an empty run at column 2, then a run of one pixel at 0; row 1: only an empty run.
    set_raw(w, IMG_EMPTY_RUNS, 4, 2, 0, 0, SPRITE_FLAG_RLE, 0, {4, 0, 9, 0, 0x00, 2, 0x81, 0, 33, 0x80, 0});
    // One row: a run of 4 pixels from column 2 of an image 3 wide.
    set_raw(w, IMG_WIDE_RUN, 3, 1, 0, 0, SPRITE_FLAG_RLE, 0, {2, 0, 0x84, 2, 40, 41, 42, 43});
    // Two rows: a run of 0, 50 from column 0 (row 0 and 1 the same).
    set_raw(w, IMG_ZERO_IN_RUN, 2, 2, 0, 0, SPRITE_FLAG_RLE, 0, {4, 0, 8, 0, 0x82, 0, 0, 50, 0x82, 0, 0, 50});
    set_raw(w, IMG_FLAGLESS, 1, 1, 0, 0, 0, 0, {5});
    set_raw(w, IMG_COMPRESSED, 8, 8, 0, 0, SPRITE_FLAG_COMPRESSED, 0, {5});
    w.SetBitmap(IMG_QUARTER, 2, 2, 0, 0, std::vector<uint8_t>(4, 7).data());
    set_raw(w, IMG_HALF_B, 4, 4, 0, 0, SPRITE_FLAG_BITMAP | SPRITE_FLAG_HAS_HALF_SIZE, IMG_HALF_B - IMG_QUARTER,
            std::vector<uint8_t>(16, 6));
    set_raw(w, IMG_HALF_A, 8, 8, 0, 0, SPRITE_FLAG_BITMAP | SPRITE_FLAG_HAS_HALF_SIZE, IMG_HALF_A - IMG_HALF_B,
            std::vector<uint8_t>(64, 5));
    set_raw(w, IMG_NOT_ZOOMED, 2, 2, 0, 0, SPRITE_FLAG_BITMAP | SPRITE_FLAG_NO_ZOOMED_OUT, 0,
            std::vector<uint8_t>(4, 8));
    set_raw(w, IMG_TO_NOT_ZOOMED, 4, 4, 0, 0, SPRITE_FLAG_BITMAP | SPRITE_FLAG_HAS_HALF_SIZE,
            IMG_TO_NOT_ZOOMED - IMG_NOT_ZOOMED, std::vector<uint8_t>(16, 4));
    w.SetBitmap(IMG_PAST_ZERO, 2, 2, 0, 0, std::vector<uint8_t>(4, 3).data());
    set_raw(w, IMG_RLE_QUARTER, 2, 2, 0, 0, SPRITE_FLAG_RLE, 0, rle_square(2, 7));
    set_raw(w, IMG_RLE_HALF, 4, 4, 0, 0, SPRITE_FLAG_RLE | SPRITE_FLAG_HAS_HALF_SIZE, IMG_RLE_HALF - IMG_RLE_QUARTER,
            rle_square(4, 6));
    for (size_t i = 0; i < std::size(LONG_RUN_WIDTHS); ++i)
        set_raw(w, IMG_LONG_RUNS + uint32_t(i), LONG_RUN_WIDTHS[i], LONG_RUN_ROWS, 0, 0, SPRITE_FLAG_RLE, 0,
                long_runs(LONG_RUN_WIDTHS[i]));
    for (size_t i = 0; i < std::size(SOLID_RUN_WIDTHS); ++i)
        set_raw(w, IMG_SOLID_RUNS + uint32_t(i), SOLID_RUN_WIDTHS[i], LONG_RUN_ROWS, 0, 0, SPRITE_FLAG_RLE, 0,
                solid_runs(SOLID_RUN_WIDTHS[i]));
    std::vector<uint8_t> margins(MW * MH), colour(MW * MH);
    for (int v = 0; v < MH; ++v)
        for (int u = 0; u < MW; ++u) {
            margins[size_t(v * MW + u)] = margin_mask(u, v);
            colour[size_t(v * MW + u)] = frame_colour(u, v);
        }
    w.SetBitmap(IMG_MASK_MARGINS, MW, MH, -2, -3, margins.data());
    w.SetBitmap(IMG_MASK_FULL, MW, MH, -2, -3, std::vector<uint8_t>(MW * MH, 1).data());
    w.SetBitmap(IMG_MASK_EMPTY, MW, MH, -2, -3, std::vector<uint8_t>(MW * MH, 0).data());
    w.SetBitmap(IMG_MASK_FRAME_COLOUR, MW, MH, -2, -3, colour.data());
    sprite_data_add_numbered_boxes(w, IMG_BOXES, 4, 10, 6, -5, -4);
    sprite_data_add_diamond(w, IMG_DIAMOND, 64, 12);
    sprite_data_add_column(w, IMG_COLUMN, 4, 10, 13);
    return w;
}

struct SpriteDraw : SpriteTableTest {
    void SetUp() override {
        LoadTable(draw_writer());
        sprite_draw_init_remap_tables();
        sprite_draw_forget_reports();
    }
};

// ---- The blit table: zoom 0-3 x plain and run-length rows x four modes x clip edges ----

enum class Mode { PLAIN, SOURCE, DEST, BLEND };
constexpr uint32_t SOURCE_MAP = 7;
constexpr uint32_t DEST_MAP = 9;

uint32_t image_of(uint32_t index, Mode mode) {
    switch (mode) {
    case Mode::PLAIN: return index;
    case Mode::SOURCE: return image_id_with_colour_map(index, SOURCE_MAP);
    case Mode::DEST: return image_id_translucent(index, DEST_MAP);
    case Mode::BLEND: return image_id_blend(index, SPRITE_TEST_BLEND_MAP);
    }
    return index;
}

// One pixel as the modes define it. A bitmap given the blend bits recolours the target
// through the blend map's first table.
uint8_t expected_pixel(Mode mode, bool rle, uint8_t s, uint8_t d) {
    if (s == 0)
        return d;
    switch (mode) {
    case Mode::PLAIN: return s;
    case Mode::SOURCE: return sprite_data_test_map_entry(SOURCE_MAP, s);
    case Mode::DEST: return sprite_data_test_map_entry(DEST_MAP, d);
    case Mode::BLEND: return rle ? sprite_data_test_blend(s, d) : sprite_data_test_blend(1, d);
    }
    return d;
}

uint8_t background(int x, int y) { return uint8_t(243 + (x + 2 * y) % 12); }

struct Placement {
    const char* m_Name;
    int m_X;  // image top-left relative to the target, full-size units (multiples of 8)
    int m_Y;
    bool m_OnePixel;
};

// The surface as the sampling rules give it, for placements on the 8-unit grid: zoom 0
// puts pixel (u, v) at (x + u, y + v); a zoomed bitmap takes the first pixel of each
// s x s block lying wholly inside the image and the target; zoomed run-length rows take
// the first column and the last row of each block the target starts.
std::vector<uint8_t> expected_surface(const Placement& p, int zoom, bool rle, Mode mode, int tw, int th) {
    const int s = 1 << zoom;
    const int cols = p.m_OnePixel ? 1 : tw >> zoom;
    const int rows = p.m_OnePixel ? 1 : th >> zoom;
    std::vector<uint8_t> out(size_t(cols * rows));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const uint8_t d = background(i, j);
            out[size_t(j * cols + i)] = d;
            int u = i * s - p.m_X;
            int v = j * s - p.m_Y;
            bool inside = false;
            if (zoom == 0) {
                inside = u >= 0 && u < W && v >= 0 && v < H;
            } else if (!rle) {
                inside = u >= 0 && v >= 0 && u + s <= W && v + s <= H && i * s + s <= tw && j * s + s <= th;
            } else {
                v += s - 1;
                inside = u >= 0 && u < W && v >= 0 && v < H;
            }
            if (inside)
                out[size_t(j * cols + i)] = expected_pixel(mode, rle, test_pixel(u, v), d);
        }
    }
    return out;
}

}  // namespace

TEST_F(SpriteDraw, BlitsEveryZoomEncodingModeAndClipEdge) {
    const Placement placements[] = {
        {"inside", 8, 8, false}, {"negative x", -8, 8, false}, {"negative y", 8, -8, false},
        {"right", 24, 8, false}, {"bottom", 8, 16, false},     {"one pixel", -8, -8, true},
    };
    const Mode modes[] = {Mode::PLAIN, Mode::SOURCE, Mode::DEST, Mode::BLEND};
    constexpr int16_t TX = -16;
    constexpr int16_t TY = 8;
    for (int zoom = 0; zoom <= 3; ++zoom) {
        for (bool rle : {false, true}) {
            for (Mode mode : modes) {
                for (const Placement& p : placements) {
                    SCOPED_TRACE(std::string(p.m_Name) + " zoom " + std::to_string(zoom) + (rle ? " rle" : " bitmap") +
                                 " mode " + std::to_string(int(mode)));
                    // 32 x 24 full-size units; the pick target is one unit at any zoom.
                    const int tw = p.m_OnePixel ? 1 : 32;
                    const int th = p.m_OnePixel ? 1 : 24;
                    const int cols = p.m_OnePixel ? 1 : tw >> zoom;
                    const int rows = p.m_OnePixel ? 1 : th >> zoom;
                    GuardedSurface surface(cols, rows);
                    for (int y = 0; y < rows; ++y)
                        for (int x = 0; x < cols; ++x)
                            surface.At(x, y) = background(x, y);
                    DrawingTarget target = surface.Target(TX, TY, uint16_t(zoom));
                    target.m_Width = uint16_t(tw);
                    target.m_Height = uint16_t(th);
                    draw_sprite(target, image_of(rle ? IMG_RLE : IMG_BITMAP, mode), TX + p.m_X, TY + p.m_Y, 0, false);
                    EXPECT_EQ(surface.Pixels(), expected_surface(p, zoom, rle, mode, tw, th));
                    EXPECT_TRUE(surface.GuardIntact());
                }
            }
        }
    }
}

TEST_F(SpriteDraw, ZoomedOutRunsOfPlainPixelsTakeEverySampledPixelZeroIncluded) {
    // Runs long enough for the blocked copies of the half and quarter sizes, at columns on
    // and off the grid, clipped on either side.
    constexpr int16_t TX = -64;
    constexpr int16_t TY = 16;
    constexpr int COLS = 40;
    constexpr int ROWS = 3;
    for (int zoom = 1; zoom <= 2; ++zoom) {
        const int s = 1 << zoom;
        const int placements[] = {0, 1, 2, 5, -3, -17, s * COLS - 30, s * COLS - 9};
        for (size_t i = 0; i < std::size(LONG_RUN_WIDTHS); ++i) {
            const int width = LONG_RUN_WIDTHS[i];
            for (int px : placements) {
                for (int py : {-1, 0, 1}) {
                    SCOPED_TRACE("zoom " + std::to_string(zoom) + " width " + std::to_string(width) + " at " +
                                 std::to_string(px) + ", " + std::to_string(py));
                    GuardedSurface surface(COLS, ROWS);
                    std::vector<uint8_t> expected(size_t(COLS * ROWS));
                    for (int y = 0; y < ROWS; ++y)
                        for (int x = 0; x < COLS; ++x) {
                            surface.At(x, y) = background(x, y);
                            // The last row of each s x s block, and every s-th column from the
                            // image's first, its left rounded down onto the grid.
                            const int u = s * x - (px & ~(s - 1));
                            const int v = s * y + s - 1 - py;
                            const bool inside = v >= 0 && v < LONG_RUN_ROWS && u >= long_run_start(v) && u < width;
                            expected[size_t(y * COLS + x)] = inside ? long_run_pixel(u, v) : background(x, y);
                        }
                    draw_sprite(surface.Target(TX, TY, uint16_t(zoom)), IMG_LONG_RUNS + uint32_t(i), TX + px, TY + py,
                                0, false);
                    EXPECT_EQ(surface.Pixels(), expected);
                    EXPECT_TRUE(surface.GuardIntact());
                }
            }
        }
    }
}

TEST_F(SpriteDraw, FullSizeRunsOfEveryLengthAreDrawnWholeOrClipped) {
    // Runs with transparent pixels and solid ones (copied), inside the target and cut by
    // each of its edges.
    constexpr int16_t TX = -64;
    constexpr int16_t TY = 16;
    constexpr int COLS = 48;
    constexpr int ROWS = 3;
    struct Image {
        uint32_t m_Index;
        int m_Width;
        bool m_Solid;
    };
    std::vector<Image> images;
    for (size_t i = 0; i < std::size(LONG_RUN_WIDTHS); ++i)
        images.push_back({IMG_LONG_RUNS + uint32_t(i), LONG_RUN_WIDTHS[i], false});
    for (size_t i = 0; i < std::size(SOLID_RUN_WIDTHS); ++i)
        images.push_back({IMG_SOLID_RUNS + uint32_t(i), SOLID_RUN_WIDTHS[i], true});
    for (const Image& image : images) {
        EXPECT_EQ(sprite_rle_runs_solid(image.m_Index), image.m_Solid) << image.m_Index;
        const int placements[] = {0, 5, -3, -17, COLS - image.m_Width, COLS - image.m_Width + 2, COLS - 9};
        for (int px : placements) {
            for (int py : {-1, 0, 1}) {
                SCOPED_TRACE(std::string(image.m_Solid ? "solid" : "with gaps") + " width " +
                             std::to_string(image.m_Width) + " at " + std::to_string(px) + ", " + std::to_string(py));
                GuardedSurface surface(COLS, ROWS);
                std::vector<uint8_t> expected(size_t(COLS * ROWS));
                for (int y = 0; y < ROWS; ++y)
                    for (int x = 0; x < COLS; ++x) {
                        surface.At(x, y) = background(x, y);
                        const int u = x - px;
                        const int v = y - py;
                        uint8_t pixel = 0;
                        if (v >= 0 && v < LONG_RUN_ROWS && image.m_Solid && u >= solid_run_first(image.m_Width, v) &&
                            u < solid_run_end(image.m_Width, v))
                            pixel = solid_run_pixel(u, v);
                        else if (v >= 0 && v < LONG_RUN_ROWS && !image.m_Solid && u >= long_run_start(v) &&
                                 u < image.m_Width)
                            pixel = long_run_pixel(u, v);
                        expected[size_t(y * COLS + x)] = pixel != 0 ? pixel : background(x, y);
                    }
                draw_sprite(surface.Target(TX, TY, 0), image.m_Index, TX + px, TY + py, 0, false);
                EXPECT_EQ(surface.Pixels(), expected);
                EXPECT_TRUE(surface.GuardIntact());
            }
        }
    }
}

TEST_F(SpriteDraw, OnlyRunsInsideTheImageWithoutATransparentPixelAreSolid) {
    for (uint32_t image : {IMG_ZERO_IN_RUN, IMG_WIDE_RUN, IMG_BITMAP, IMG_COMPRESSED})
        EXPECT_FALSE(sprite_rle_runs_solid(image)) << image;
    EXPECT_TRUE(sprite_rle_runs_solid(IMG_EMPTY_RUNS));
    EXPECT_TRUE(sprite_rle_runs_solid(IMG_RLE_QUARTER));
    // An image outside the file's data is never taken as solid: it may be redrawn in place.
    std::vector<uint8_t> copy = rle_square(2, 7);
    sprite_table[IMG_RLE_QUARTER].m_Pixels = copy.data();
    sprite_table[IMG_RLE_QUARTER].m_DataSize = uint32_t(copy.size());
    EXPECT_FALSE(sprite_rle_runs_solid(IMG_RLE_QUARTER));
    sprite_table[IMG_RLE_QUARTER] = SpriteEntry{};
}

TEST_F(SpriteDraw, ZoomedOutTargetsFollowTheHalfSizeImages) {
    // At zoom 2 the quarter image is drawn by the unscaled blitter at a quarter of the position.
    GuardedSurface surface(8, 8);
    draw_sprite(surface.Target(0, 0, 2), IMG_HALF_A, 8, 4, 0, false);
    EXPECT_EQ(g_SpriteDrawState.m_Entry, &sprite_table[IMG_QUARTER]);
    EXPECT_EQ(g_SpriteDrawState.m_Target->m_Zoom, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(surface.At(x, y), (x >= 2 && x < 4 && y >= 1 && y < 3) ? 7 : 0) << x << "," << y;

    // Flag 0x20 stops the draw on a zoomed-out target, also when reached through a zoom offset.
    struct Case {
        uint32_t m_Image;
        uint16_t m_Zoom;
        bool m_Drawn;
    };
    const Case cases[] = {
        {IMG_NOT_ZOOMED, 0, true},     {IMG_NOT_ZOOMED, 1, false},
        {IMG_TO_NOT_ZOOMED, 0, true},  {IMG_TO_NOT_ZOOMED, 1, true},  // reached at zoom 0: drawn
        {IMG_TO_NOT_ZOOMED, 2, false}, {IMG_TO_NOT_ZOOMED, 3, false},
    };
    for (const Case& c : cases) {
        GuardedSurface s(8, 8);
        draw_sprite(s.Target(0, 0, c.m_Zoom), c.m_Image, 0, 0, 0, false);
        EXPECT_EQ(s.At(0, 0) != 0, c.m_Drawn) << c.m_Image << " zoom " << c.m_Zoom;
    }
}

TEST_F(SpriteDraw, ZoomedOutRunLengthImagesFollowTheirHalfSizeImages) {
    // Zoom 1: the half-size image by the unscaled blitter at half the position.
    GuardedSurface surface(8, 8);
    draw_sprite(surface.Target(0, 0, 1), IMG_RLE_HALF, 8, 4, 0, false);
    EXPECT_EQ(g_SpriteDrawState.m_Entry, &sprite_table[IMG_RLE_QUARTER]);
    EXPECT_EQ(g_SpriteDrawState.m_Target->m_Zoom, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(surface.At(x, y), (x >= 4 && x < 6 && y >= 2 && y < 4) ? 7 : 0) << x << "," << y;
    EXPECT_TRUE(surface.GuardIntact());

    // Zoom 2: the chain ends at the quarter image, subsampled by the scaled blitter.
    GuardedSurface far(8, 8);
    draw_sprite(far.Target(0, 0, 2), IMG_RLE_HALF, 8, 4, 0, false);
    EXPECT_EQ(g_SpriteDrawState.m_Entry, &sprite_table[IMG_RLE_QUARTER]);
    EXPECT_EQ(g_SpriteDrawState.m_Target->m_Zoom, 1);
    EXPECT_EQ(far.At(2, 1), 7);
    EXPECT_TRUE(far.GuardIntact());
}

// Positions halve rounding down, as the scaled blitter's grid does: a half-size image
// lands alike on both sides of 0.
TEST_F(SpriteDraw, TheFallBackHalvesRoundingDownAndKeepsAOnePixelTarget) {
    uint8_t pixel = 0;
    const DrawingTarget pick{&pixel, 10, -5, 1, 1, 1, 1};
    draw_sprite(pick, IMG_HALF_A, -3, 7, 0, false);
    const DrawingTarget& scratch = g_SpriteDrawState.m_Scratch;
    EXPECT_EQ(g_SpriteDrawState.m_X, -2);
    EXPECT_EQ(g_SpriteDrawState.m_Y, 3);
    EXPECT_EQ(scratch.m_X, 5);
    EXPECT_EQ(scratch.m_Y, -3);
    EXPECT_EQ(scratch.m_Width, 1);
    EXPECT_EQ(scratch.m_Height, 1);
    EXPECT_EQ(scratch.m_Zoom, 0);

    GuardedSurface surface(4, 4);
    draw_sprite(surface.Target(-6, 6, 1), IMG_HALF_A, 0, 0, 0, false);
    EXPECT_EQ(g_SpriteDrawState.m_Scratch.m_X, -3);
    EXPECT_EQ(g_SpriteDrawState.m_Scratch.m_Width, 4);
    EXPECT_EQ(g_SpriteDrawState.m_Scratch.m_Height, 4);
}

TEST_F(SpriteDraw, OffsetsBoundsAndTheTopLeftFlag) {
    int32_t l = 0, t = 0, r = 0, b = 0;
    sprite_bounds(IMG_OFFSET | IMAGE_ID_REMAP_COLOURS, 100, 50, &l, &t, &r, &b);
    EXPECT_EQ((std::vector<int32_t>{l, t, r, b}), (std::vector<int32_t>{95, 48, 105, 52}));
    sprite_bounds(0x7FFFF, 3, 4, &l, &t, &r, &b);
    EXPECT_EQ((std::vector<int32_t>{l, t, r, b}), (std::vector<int32_t>{3, 4, 3, 4}));

    GuardedSurface surface(20, 10);
    int32_t ox = 1, oy = 1;
    draw_sprite(surface.Target(0, 0, 0), IMG_OFFSET, 6, 3, 0, false);
    draw_sprite_get_last_offset(&ox, &oy);
    EXPECT_EQ(ox, -5);
    EXPECT_EQ(oy, -2);
    EXPECT_EQ(surface.At(1, 1), 9);
    EXPECT_EQ(surface.At(0, 1), 0);

    GuardedSurface corner(20, 10);
    draw_sprite(corner.Target(0, 0, 0), IMG_OFFSET, 6, 3, 0, true);
    draw_sprite_get_last_offset(&ox, &oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 0);
    EXPECT_EQ(corner.At(6, 3), 9);
    EXPECT_EQ(corner.At(5, 3), 0);
    EXPECT_EQ(corner.At(15, 6), 9);
    EXPECT_EQ(corner.At(16, 6), 0);
}

TEST_F(SpriteDraw, RunLengthRowsSkipEmptyRunsAndStayInsideTheImage) {
    GuardedSurface surface(6, 2, 1);
    draw_sprite(surface.Target(0, 0, 0), IMG_EMPTY_RUNS, 0, 0, 0, false);
    EXPECT_EQ(surface.Pixels(), (std::vector<uint8_t>{33, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    // A run reaching past the width is cut at the image's right edge.
    GuardedSurface wide(6, 1);
    draw_sprite(wide.Target(0, 0, 0), IMG_WIDE_RUN, 0, 0, 0, false);
    EXPECT_EQ(wide.Pixels(), (std::vector<uint8_t>{0, 0, 40, 0, 0, 0}));
    GuardedSurface wide_zoomed(3, 1);
    DrawingTarget zoomed = wide_zoomed.Target(0, 0, 1);
    draw_sprite(zoomed, IMG_WIDE_RUN, 0, 1, 0, false);
    EXPECT_EQ(wide_zoomed.Pixels(), (std::vector<uint8_t>{0, 40, 0}));

    // Zoomed out, plain run-length rows write the sampled pixels of a run, 0 included.
    GuardedSurface zero(1, 1, 77);
    draw_sprite(zero.Target(0, 0, 1), IMG_ZERO_IN_RUN, 0, 0, 0, false);
    EXPECT_EQ(zero.At(0, 0), 0);
    GuardedSurface zero_unscaled(2, 2, 77);
    draw_sprite(zero_unscaled.Target(0, 0, 0), IMG_ZERO_IN_RUN, 0, 0, 0, false);
    EXPECT_EQ(zero_unscaled.Pixels(), (std::vector<uint8_t>{77, 50, 77, 50}));
}

TEST_F(SpriteDraw, ColourRemapsTurnPixels1To3IntoTheLightColours) {
    GuardedSurface two(4, 1);
    draw_sprite(two.Target(0, 0, 0), image_id_with_two_colours(IMG_COLOURS, 3, 5), 0, 0, 0, false);
    EXPECT_EQ(two.Pixels(), (std::vector<uint8_t>{243, 244, 245, sprite_data_test_map_entry(3, 243)}));

    GuardedSurface three(2, 1);
    draw_sprite(three.Target(0, 0, 0), image_id_with_three_colours(IMG_THIRD, 3, 5), 0, 0, 11, false);
    EXPECT_EQ(three.Pixels(),
              (std::vector<uint8_t>{sprite_data_test_map_entry(11, 243), sprite_data_test_map_entry(5, 243)}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(two_colour_remap_table[i], 242 + i);
        EXPECT_EQ(three_colour_remap_table[i], 242 + i);
    }
    EXPECT_EQ(three_colour_remap_table[100], 100);
}

TEST_F(SpriteDraw, MissingOrShortColourMapsDrawWithoutRemap) {
    LogCapture log;
    // Map 200 is beyond the table; map 7 (as an object's map might be) holds one table only.
    sprite_table[colour_map_table[7]].m_DataSize = COLOUR_MAP_BYTES;
    sprite_table[colour_map_table[8]].m_DataSize = 100;
    GuardedSurface short_map(12, 10, 0);
    draw_sprite(short_map.Target(0, 0, 0), image_id_with_colour_map(IMG_BITMAP, 8), 0, 0, 0, false);
    EXPECT_EQ(short_map.Pixels(), test_pixels());
    GuardedSurface beyond(12, 10, 0);
    draw_sprite(beyond.Target(0, 0, 0), image_id_translucent(IMG_BITMAP, 200), 0, 0, 0, false);
    GuardedSurface short_blend(12, 10, 0);
    draw_sprite(short_blend.Target(0, 0, 0), image_id_blend(IMG_RLE, 7), 0, 0, 0, false);
    EXPECT_EQ(beyond.Pixels(), test_pixels());
    EXPECT_EQ(short_blend.Pixels(), test_pixels());
    EXPECT_TRUE(log.Contains("Colour map 200 is missing or too short"));
    EXPECT_TRUE(log.Contains("Colour map 7 is missing or too short"));
}

TEST_F(SpriteDraw, ImagesThatCannotBeDrawnAreLoggedOncePerImage) {
    // Entries an object loader might leave: no data, a negative size, too little data,
    // run-length rows past their data, a half-size image before image 0.
    constexpr uint32_t NO_DATA = 70000, NEGATIVE = 70001, SHORT = 70002, RUNS_PAST = 70003;
    static const uint8_t rows[] = {2, 0, 0x85, 0, 1, 2};  // a run of 5 with 2 pixels there
    static const uint8_t bytes[4] = {1, 2, 3, 4};
    sprite_table[NO_DATA] = SpriteEntry{nullptr, 4, 4, 0, 0, SPRITE_FLAG_BITMAP, 0, 0};
    sprite_table[NEGATIVE] = SpriteEntry{bytes, -4, 1, 0, 0, SPRITE_FLAG_BITMAP, 0, 4};
    sprite_table[SHORT] = SpriteEntry{bytes, 4, 4, 0, 0, SPRITE_FLAG_BITMAP, 0, 4};
    sprite_table[RUNS_PAST] = SpriteEntry{rows, 8, 1, 0, 0, SPRITE_FLAG_RLE, 0, sizeof(rows)};
    sprite_table[IMG_PAST_ZERO].m_Flags |= SPRITE_FLAG_HAS_HALF_SIZE;
    sprite_table[IMG_PAST_ZERO].m_ZoomOffset = uint16_t(IMG_PAST_ZERO + 1);

    struct Case {
        uint32_t m_Image;
        uint16_t m_Zoom;
        const char* m_Message;
    };
    const Case cases[] = {
        {SPRITE_TABLE_COUNT, 0, "is outside the sprite table"},
        {NO_DATA, 0, "Sprite 70000 has no data"},
        {NEGATIVE, 0, "Sprite 70001 has a negative size"},
        {SHORT, 0, "Sprite 70002 has 4 bytes of data"},
        {RUNS_PAST, 0, "Sprite 70003: its run-length rows run past its data"},
        {IMG_PAST_ZERO, 1, "past image 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Message);
        LogCapture log;
        GuardedSurface surface(8, 8);
        for (int i = 0; i < 3; ++i)
            draw_sprite(surface.Target(0, 0, c.m_Zoom), c.m_Image, 0, 0, 0, false);
        EXPECT_EQ(log.Count(c.m_Message), 1);
        EXPECT_TRUE(surface.GuardIntact());
    }
}

TEST_F(SpriteDraw, UndrawableFlagsAndMasksGiveTheirMessages) {
    struct Case {
        const char* m_Message;
        uint16_t m_Zoom;
        bool m_Mask;
        uint32_t m_Image;
    };
    const Case cases[] = {
        {"Unhandled plot code - unscaled compressed", 0, false, IMG_COMPRESSED},
        {"Unhandled plot code - scaled compressed", 1, false, IMG_COMPRESSED},
        {"Plot requested: ID 20010, x 3, y 4", 0, false, IMG_FLAGLESS},
        {"PLOTGRAPHICTHROUGHMASK need scaling", 1, true, IMG_MASK},
        {"Plot requested: ID 20006, x 3, y 4", 0, true, IMG_RLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Message);
        LogCapture log;
        GuardedSurface surface(8, 8);
        if (c.m_Mask)
            draw_sprite_through_mask(surface.Target(0, 0, c.m_Zoom), c.m_Image, IMG_MASK_COLOUR, 3, 4);
        else
            draw_sprite(surface.Target(0, 0, c.m_Zoom), c.m_Image, 3, 4, 0, false);
        EXPECT_TRUE(log.Contains(c.m_Message));
        EXPECT_EQ(surface.Pixels(), std::vector<uint8_t>(64, 0));
    }
}

TEST_F(SpriteDraw, ThroughMaskDrawsWhereMaskAndColourAreOpaque) {
    GuardedSurface surface(5, 3, 1);
    draw_sprite_through_mask(surface.Target(-1, 0, 0), IMG_MASK, IMG_MASK_COLOUR, 0, 1);
    EXPECT_EQ(surface.Pixels(), (std::vector<uint8_t>{1, 1, 1, 1, 1, 1, 20, 1, 1, 23, 1, 1, 25, 26, 27}));
    EXPECT_TRUE(surface.GuardIntact());
}

TEST_F(SpriteDraw, AMaskIsDrawnWithinItsOpaqueRectangleAsItIsDrawnWhole) {
    const SpriteOpaqueRect margins = sprite_opaque_rect(IMG_MASK_MARGINS);
    EXPECT_EQ((std::vector<int>{margins.m_U0, margins.m_V0, margins.m_U1, margins.m_V1}),
              (std::vector<int>{3, 2, 9, 7}));
    const SpriteOpaqueRect full = sprite_opaque_rect(IMG_MASK_FULL);
    EXPECT_EQ((std::vector<int>{full.m_U0, full.m_V0, full.m_U1, full.m_V1}), (std::vector<int>{0, 0, MW, MH}));
    const SpriteOpaqueRect empty = sprite_opaque_rect(IMG_MASK_EMPTY);
    EXPECT_GE(empty.m_U0, empty.m_U1);

    // The whole mask's bytes: the colour where both it and the mask are opaque.
    struct Mask {
        uint32_t m_Image;
        uint8_t (*m_Pixel)(int u, int v);
    };
    const Mask masks[] = {
        {IMG_MASK_MARGINS, margin_mask},
        {IMG_MASK_FULL, [](int, int) { return uint8_t(1); }},
        {IMG_MASK_EMPTY, [](int, int) { return uint8_t(0); }},
    };
    // Placements of the mask's top-left on a 12 x 10 target: inside, and cut by each edge
    // through the margins and through the opaque part.
    const std::pair<int, int> places[] = {{1, 1}, {-2, 1}, {-5, 0}, {1, -3}, {6, 1}, {1, 5}, {9, 8}};
    for (const Mask& m : masks)
        for (const auto& [px, py] : places) {
            SCOPED_TRACE(std::to_string(m.m_Image) + " at " + std::to_string(px) + "," + std::to_string(py));
            GuardedSurface surface(12, 10, 3);
            draw_sprite_through_mask(surface.Target(0, 0, 0), m.m_Image, IMG_MASK_FRAME_COLOUR, px + 2, py + 3);
            std::vector<uint8_t> expected(12 * 10, 3);
            for (int v = 0; v < MH; ++v)
                for (int u = 0; u < MW; ++u) {
                    const int x = px + u, y = py + v;
                    if (x >= 0 && x < 12 && y >= 0 && y < 10 && m.m_Pixel(u, v) != 0 && frame_colour(u, v) != 0)
                        expected[size_t(y * 12 + x)] = frame_colour(u, v);
                }
            EXPECT_EQ(surface.Pixels(), expected);
            EXPECT_TRUE(surface.GuardIntact());
        }
}

TEST_F(SpriteDraw, FillRectFillsTheZoomedSurfaceOnly) {
    // Strips' and bands' widths (filled in blocks of 64 where the machine stores them) and others.
    struct Case {
        int m_Cols, m_Rows, m_Zoom;
    };
    for (const Case& c : {Case{4, 3, 1}, Case{64, 5, 0}, Case{256, 7, 0}, Case{128, 2, 0}, Case{192, 3, 2},
                          Case{320, 2, 0}, Case{96, 4, 0}, Case{255, 3, 0}}) {
        SCOPED_TRACE(std::to_string(c.m_Cols) + " x " + std::to_string(c.m_Rows));
        GuardedSurface surface(c.m_Cols, c.m_Rows);
        fill_rect(surface.Target(0, 0, uint16_t(c.m_Zoom)), 10);
        EXPECT_EQ(surface.Pixels(), std::vector<uint8_t>(size_t(c.m_Cols * c.m_Rows), 10));
        EXPECT_TRUE(surface.GuardIntact());
    }
}

TEST_F(SpriteDraw, MeasuresExtentsOfARunOfImages) {
    uint8_t w = 0, above = 0, below = 0;
    measure_sprite_extents(IMG_BOXES, 2, &w, &above, &below);
    EXPECT_EQ((std::vector<int>{w, above, below}), (std::vector<int>{6, 5, 2}));
    for (int i = 0; i < 2; ++i) {
        measure_sprite_extents(IMG_COMPRESSED, 1, &w, &above, &below);
        EXPECT_EQ((std::vector<int>{w, above, below}), (std::vector<int>{1, 1, 1}));
    }
}

TEST_F(SpriteDraw, ClearingRemapColoursTouchesRunLengthImagesOnly) {
    sprite_rle_clear_remap_colours(IMG_RLE);
    sprite_rle_clear_remap_colours(IMG_BITMAP);
    GuardedSurface rle(W, H);
    draw_sprite(rle.Target(0, 0, 0), IMG_RLE, 0, 0, 0, false);
    GuardedSurface bitmap(W, H);
    draw_sprite(bitmap.Target(0, 0, 0), IMG_BITMAP, 0, 0, 0, false);
    for (int v = 0; v < H; ++v) {
        for (int u = 0; u < W; ++u) {
            const uint8_t p = test_pixel(u, v);
            EXPECT_EQ(rle.At(u, v), p >= 243 && p <= 254 ? 0 : p);
            EXPECT_EQ(bitmap.At(u, v), p);
        }
    }
}

TEST_F(SpriteDraw, ClearedRemapColoursOfAnImageDrawnBeforeAreClearWhenDrawnAgain) {
    const uint32_t image = IMG_SOLID_RUNS + 3;
    const int width = SOLID_RUN_WIDTHS[3];
    GuardedSurface before(width, LONG_RUN_ROWS);
    draw_sprite(before.Target(0, 0, 0), image, 0, 0, 0, false);
    ASSERT_EQ(before.At(3, 0), solid_run_pixel(3, 0));
    sprite_rle_clear_remap_colours(image);
    GuardedSurface after(width, LONG_RUN_ROWS, 7);
    draw_sprite(after.Target(0, 0, 0), image, 0, 0, 0, false);
    for (int u = solid_run_first(width, 0); u < solid_run_end(width, 0); ++u) {
        const uint8_t p = solid_run_pixel(u, 0);
        EXPECT_EQ(after.At(u, 0), p >= 243 && p <= 254 ? 7 : p) << u;
    }
}

TEST_F(SpriteDraw, ShapeHelpersMakeTileDiamondsAndColumns) {
    // The diamond's top corner and the column's foot are the sprite point.
    GuardedSurface ground(64, 32);
    draw_sprite(ground.Target(0, 0, 0), IMG_DIAMOND, 32, 0, 0, false);
    struct Spot {
        int m_X, m_Y;
        bool m_Set;
    };
    const Spot spots[] = {{31, 0, true}, {32, 0, true},  {29, 0, false},  {0, 15, true}, {63, 16, true},
                          {0, 0, false}, {31, 31, true}, {28, 31, false}, {63, 0, false}};
    for (const Spot& s : spots)
        EXPECT_EQ(ground.At(s.m_X, s.m_Y), s.m_Set ? 12 : 0) << s.m_X << "," << s.m_Y;

    GuardedSurface support(8, 12);
    draw_sprite(support.Target(0, 0, 0), IMG_COLUMN, 4, 11, 0, false);
    EXPECT_EQ(support.At(2, 1), 13);
    EXPECT_EQ(support.At(5, 10), 13);
    EXPECT_EQ(support.At(2, 0), 0);
    EXPECT_EQ(support.At(6, 5), 0);
    EXPECT_EQ(support.At(1, 5), 0);
}

TEST_F(SpriteDraw, TargetsOffTheZoomGridStayInsideTheirSurface) {
    // A column one full-size unit wide holds no pixel once zoomed out: the half-size image
    // is not drawn down the rows of a taller target it does not have.
    GuardedSurface column(1, 8);
    DrawingTarget narrow = column.Target(0, 0, 1);
    narrow.m_Width = 1;
    draw_sprite(narrow, IMG_HALF_A, 0, 16, 0, false);
    EXPECT_TRUE(column.GuardIntact());

    // Sides and positions off the 2^zoom grid: run-length and plain rows stop at the last
    // whole pixel of the surface.
    for (int zoom = 1; zoom <= 3; ++zoom) {
        const int s = 1 << zoom;
        for (int shift = 0; shift < s; ++shift) {
            for (int short_by = 0; short_by < s; ++short_by) {
                for (uint32_t image : {IMG_RLE, IMG_BITMAP}) {
                    SCOPED_TRACE(std::to_string(zoom) + " " + std::to_string(shift) + " " + std::to_string(short_by) +
                                 " " + std::to_string(image));
                    const int side = (3 << zoom) - short_by;
                    GuardedSurface surface(side >> zoom, side >> zoom);
                    DrawingTarget target = surface.Target(int16_t(shift), int16_t(shift), uint16_t(zoom));
                    target.m_Width = target.m_Height = uint16_t(side);
                    for (int at = -W; at <= side; at += 1)
                        draw_sprite(target, image, at, at, 0, false);
                    EXPECT_TRUE(surface.GuardIntact());
                }
            }
        }
    }
}

namespace {

// Draws through byte masks (where the machine has them) or without, until destroyed.
class MaskedStores {
public:
    explicit MaskedStores(bool on) : m_Was(blit_use_masked_stores(on)) {}
    ~MaskedStores() { blit_use_masked_stores(m_Was); }
    MaskedStores(const MaskedStores&) = delete;
    MaskedStores& operator=(const MaskedStores&) = delete;

private:
    bool m_Was;
};

// Run-length rows with a run of every length from 1 to 127 (the longest a run holds), each
// at its own column and with a second run after a gap in every third row; every other row
// holds a 0 pixel, and the last row's run is cut off by the end of the data. `few`: the
// pixels take five values, as water's do, else up to 250 in a run.
std::vector<uint8_t> varied_runs(int rows, bool cut, bool few = false) {
    std::vector<uint8_t> data(size_t(rows) * 2);
    for (int v = 0; v < rows; ++v) {
        write_le16(&data[size_t(v) * 2], uint16_t(data.size()));
        const int n = 1 + v % 127;
        const int column = (v * 37) % 61;
        const bool second = v % 3 == 0 && column + n + 4 + 9 <= 255;
        data.push_back(uint8_t((second ? 0 : 0x80) | n));
        data.push_back(uint8_t(column));
        for (int u = 0; u < n; ++u)
            data.push_back(v % 2 == 1 && u == n / 2 ? 0
                           : few                    ? uint8_t(230 + (u + v) % 5)
                                                    : uint8_t(1 + (u * 5 + v) % 250));
        if (second) {
            data.push_back(uint8_t(0x80 | 9));
            data.push_back(uint8_t(column + n + 4));
            data.insert(data.end(), 9, uint8_t(200 + v % 50));
        }
    }
    if (cut)
        data.resize(data.size() - 3);
    return data;
}

}  // namespace

// Draws the image (through a mask when `colour` is not 0) at full size over a 150 x 40 target at
// placements inside it and cut by each of its edges, with byte masks and without: both must
// leave the same pixels and write nothing outside the target.
void expect_drawn_alike_everywhere(uint32_t image, uint32_t colour = 0) {
    constexpr int COLS = 150;
    constexpr int ROWS = 40;
    for (int px = -210; px <= COLS + 10; px += 13)
        for (int py : {-131, -60, -5, 0, 3, ROWS - 8, ROWS - 1}) {
            SCOPED_TRACE(std::to_string(image) + " at " + std::to_string(px) + ", " + std::to_string(py));
            GuardedSurface surfaces[2] = {GuardedSurface(COLS, ROWS), GuardedSurface(COLS, ROWS)};
            for (int masked = 0; masked < 2; ++masked) {
                const MaskedStores stores(masked == 1);
                GuardedSurface& surface = surfaces[masked];
                for (int y = 0; y < ROWS; ++y)
                    for (int x = 0; x < COLS; ++x)
                        surface.At(x, y) = uint8_t(x * 7 + y * 13);
                if (colour != 0)
                    draw_sprite_through_mask(surface.Target(0, 0, 0), image, colour, px, py);
                else
                    draw_sprite(surface.Target(0, 0, 0), image, px, py, 0, false);
                EXPECT_TRUE(surface.GuardIntact());
            }
            EXPECT_EQ(surfaces[1].Pixels(), surfaces[0].Pixels());
        }
}

TEST_F(SpriteDraw, ByteMasksDrawWhatEveryMachineDraws) {
    // Plain run-length rows, solid and with gaps, images of the file and others, and masks,
    // at full size: inside the target and cut by each of its edges, runs of every length.
    // Run-length rows blended over the target (looked up in blocks where the machine has
    // byte permutes), with few values and many, over targets of every value.
    constexpr uint32_t VARIED = 70010, VARIED_CUT = 70011, WIDE_MASK = 70012, WIDE_COLOUR = 70013, FEW = 70014;
    const std::vector<uint8_t> varied = varied_runs(130, false);
    const std::vector<uint8_t> cut = varied_runs(30, true);
    const std::vector<uint8_t> few = varied_runs(130, false, true);
    constexpr int MASK_W = 70;
    std::vector<uint8_t> mask(MASK_W * 9), colour(MASK_W * 9);
    for (size_t i = 0; i < mask.size(); ++i) {
        mask[i] = i % 7 == 3 ? 0 : 1;
        colour[i] = i % 11 == 5 ? 0 : uint8_t(30 + i % 200);
    }
    sprite_table[VARIED] = SpriteEntry{varied.data(), 200, 130, 0, 0, SPRITE_FLAG_RLE, 0, uint32_t(varied.size())};
    sprite_table[VARIED_CUT] = SpriteEntry{cut.data(), 200, 30, 0, 0, SPRITE_FLAG_RLE, 0, uint32_t(cut.size())};
    sprite_table[FEW] = SpriteEntry{few.data(), 200, 130, 0, 0, SPRITE_FLAG_RLE, 0, uint32_t(few.size())};
    sprite_table[WIDE_MASK] = SpriteEntry{mask.data(), MASK_W, 9, 0, 0, SPRITE_FLAG_BITMAP, 0, uint32_t(mask.size())};
    sprite_table[WIDE_COLOUR] =
        SpriteEntry{colour.data(), MASK_W, 9, 0, 0, SPRITE_FLAG_BITMAP, 0, uint32_t(colour.size())};

    struct Draw {
        uint32_t m_Image;
        uint32_t m_Colour;  // a draw through a mask when not 0
    };
    std::vector<Draw> draws = {{IMG_RLE, 0},
                               {IMG_EMPTY_RUNS, 0},
                               {IMG_WIDE_RUN, 0},
                               {IMG_ZERO_IN_RUN, 0},
                               {IMG_DIAMOND, 0},
                               {VARIED, 0},
                               {VARIED_CUT, 0},
                               {IMG_MASK, IMG_MASK_COLOUR},
                               {WIDE_MASK, WIDE_COLOUR},
                               {IMG_MASK_MARGINS, IMG_MASK_FRAME_COLOUR}};
    for (size_t i = 0; i < std::size(LONG_RUN_WIDTHS); ++i)
        draws.push_back({IMG_LONG_RUNS + uint32_t(i), 0});
    for (size_t i = 0; i < std::size(SOLID_RUN_WIDTHS); ++i)
        draws.push_back({IMG_SOLID_RUNS + uint32_t(i), 0});
    for (uint32_t index : {IMG_RLE, IMG_EMPTY_RUNS, IMG_WIDE_RUN, IMG_ZERO_IN_RUN, IMG_DIAMOND, VARIED, VARIED_CUT, FEW,
                           IMG_LONG_RUNS, IMG_SOLID_RUNS + 3})
        draws.push_back({image_id_blend(index, SPRITE_TEST_BLEND_MAP), 0});
    ASSERT_TRUE(sprite_rle_runs_solid(IMG_SOLID_RUNS + 3));
    for (const Draw& d : draws)
        expect_drawn_alike_everywhere(d.m_Image, d.m_Colour);
    for (uint32_t index : {VARIED, VARIED_CUT, WIDE_MASK, WIDE_COLOUR, FEW})
        sprite_table[index] = SpriteEntry{};
}

namespace {

// Run-length rows from (column, pixels) runs per row, each row's runs where the one before ends.
using RowRun = std::pair<int, std::vector<uint8_t>>;
std::vector<uint8_t> rle_rows(const std::vector<std::vector<RowRun>>& rows) {
    std::vector<uint8_t> data(rows.size() * 2);
    for (size_t v = 0; v < rows.size(); ++v) {
        write_le16(&data[v * 2], uint16_t(data.size()));
        for (size_t k = 0; k < rows[v].size(); ++k) {
            const auto& [column, pixels] = rows[v][k];
            data.push_back(uint8_t((k + 1 == rows[v].size() ? SPRITE_RLE_LAST_RUN : 0) | pixels.size()));
            data.push_back(uint8_t(column));
            data.insert(data.end(), pixels.begin(), pixels.end());
        }
    }
    return data;
}

std::vector<uint8_t> pixel_run(int n, int seed, bool gaps) {
    std::vector<uint8_t> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        p[size_t(i)] = gaps && (i + seed) % 5 == 2 ? 0 : uint8_t(1 + (i * 7 + seed * 3) % 254);
    return p;
}

// Images an object laid (sprite_data_images_laid) at `first` on, each a run-length entry of
// its own data; blanked again when the case ends.
class LaidImages {
public:
    explicit LaidImages(uint32_t first) : m_First(first) {}
    ~LaidImages() {
        for (size_t i = 0; i < m_Data.size(); ++i)
            sprite_table[m_First + i] = SpriteEntry{};
        sprite_data_images_blanked(m_First, uint32_t(m_Data.size()));
    }
    LaidImages(const LaidImages&) = delete;
    LaidImages& operator=(const LaidImages&) = delete;

    uint32_t Add(int width, int height, std::vector<uint8_t> data) {
        const uint32_t index = m_First + uint32_t(m_Data.size());
        m_Data.push_back(std::move(data));
        const std::vector<uint8_t>& d = m_Data.back();
        sprite_table[index] =
            SpriteEntry{d.data(), int16_t(width), int16_t(height), -3, -2, SPRITE_FLAG_RLE, 0, uint32_t(d.size())};
        sprite_data_images_laid(index, 1);
        return index;
    }

private:
    uint32_t m_First;
    std::vector<std::vector<uint8_t>> m_Data;
};

}  // namespace

TEST_F(SpriteDraw, PreparedRowsDrawWhatTheirRunsDraw) {
    // The file's images and an object's are drawn from rows prepared as 64-column blocks where
    // the machine has byte masks; those that cannot be prepared from their runs. Either way, as
    // every machine draws them, whole and cut by each edge of the target.
    LaidImages laid(70100);
    std::vector<std::vector<RowRun>> many, overlapping, past_width, wide;
    for (int v = 0; v < 40; ++v) {
        // Runs of every length up to the longest, at every column, with gaps; a second run in
        // every third row, and rows with no run at all.
        const int n = 1 + (v * 29) % 127;
        std::vector<RowRun> row{{(v * 37) % 61, pixel_run(n, v, v % 2 == 1)}};
        if (v % 3 == 0)
            row.push_back({(v * 37) % 61 + n + 4, pixel_run(9, v + 1, false)});
        if (v % 7 == 6)
            row = {{0, {}}};
        many.push_back(row);
        // A later run over an earlier one: its opaque pixels over the earlier's, its 0s not.
        overlapping.push_back({{2, pixel_run(30, v, false)}, {10 + v % 5, pixel_run(12, v + 2, true)}});
        // Runs reaching past the image's width, and one starting past it.
        past_width.push_back({{40 + v % 20, pixel_run(30, v, v % 2 == 0)}, {70, pixel_run(5, v, false)}});
        wide.push_back({{v, pixel_run(100, v, true)}, {130 + v % 9, pixel_run(120, v + 3, false)}});
    }
    std::vector<uint8_t> mismatched = rle_rows(many);
    // The second row's table entry points back at the first row's runs.
    write_le16(&mismatched[2], read_le16(&mismatched[0]));
    std::vector<uint8_t> cut = rle_rows(many);
    cut.resize(cut.size() - 20);

    struct Case {
        const char* m_Name;
        uint32_t m_Image;
        bool m_Prepared;
    };
    const Case cases[] = {
        {"file: square of gaps", IMG_RLE, true},
        {"file: empty runs", IMG_EMPTY_RUNS, true},
        {"file: a run past the width", IMG_WIDE_RUN, true},
        {"file: ground diamond", IMG_DIAMOND, true},
        {"file: solid runs 65 wide", IMG_SOLID_RUNS + 15, true},
        {"file: long runs 100 wide", IMG_LONG_RUNS + 5, true},
        {"object: varied runs, 127 wide", laid.Add(127, 40, rle_rows(many)), true},
        {"object: overlapping runs", laid.Add(50, 40, rle_rows(overlapping)), true},
        {"object: runs past the width", laid.Add(64, 40, rle_rows(past_width)), true},
        {"object: four blocks", laid.Add(256, 40, rle_rows(wide)), true},
        {"object: five blocks", laid.Add(257, 40, rle_rows(wide)), false},
        {"object: rows not following on", laid.Add(127, 40, std::move(mismatched)), false},
        {"object: runs past the data", laid.Add(127, 40, std::move(cut)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        SpritePreparedRows rows{};
        EXPECT_EQ(sprite_prepared_rows(c.m_Image, &rows), c.m_Prepared);
        expect_drawn_alike_everywhere(c.m_Image);
    }
    // Not prepared: a plain bitmap, and run-length rows no file or object laid.
    SpritePreparedRows rows{};
    EXPECT_FALSE(sprite_prepared_rows(IMG_BITMAP, &rows));
    std::vector<uint8_t> own = rle_rows(many);
    sprite_table[70090] = SpriteEntry{own.data(), 127, 40, 0, 0, SPRITE_FLAG_RLE, 0, uint32_t(own.size())};
    EXPECT_FALSE(sprite_prepared_rows(70090, &rows));
    sprite_table[70090] = SpriteEntry{};
}

TEST_F(SpriteDraw, PreparedRowsFollowTheirImagesDataThroughLaysBlanksAndChanges) {
    constexpr uint32_t IMAGE = 70200;
    constexpr int WIDTH = 60;
    constexpr int HEIGHT = 20;
    std::vector<std::vector<RowRun>> rows_a, rows_b;
    for (int v = 0; v < HEIGHT; ++v) {
        rows_a.push_back({{v, pixel_run(40, v, true)}});
        rows_b.push_back({{v, pixel_run(40, v + 50, false)}});
    }
    // Both sets of rows are the same size: the second is written over the first in place.
    std::vector<uint8_t> data = rle_rows(rows_a);
    const std::vector<uint8_t> b = rle_rows(rows_b);
    ASSERT_EQ(b.size(), data.size());
    const SpriteEntry entry{data.data(), WIDTH, HEIGHT, 0, 0, SPRITE_FLAG_RLE, 0, uint32_t(data.size())};
    auto drawn = [&] {
        GuardedSurface surface(WIDTH, HEIGHT, 3);
        draw_sprite(surface.Target(0, 0, 0), IMAGE, 0, 0, 0, false);
        return surface.Pixels();
    };
    auto drawn_from_runs = [&] {
        const MaskedStores stores(false);
        return drawn();
    };
    SpritePreparedRows rows{};

    // Laid, drawn; blanked, its data rewritten in place and laid again: the new pixels.
    sprite_table[IMAGE] = entry;
    sprite_data_images_laid(IMAGE, 1);
    const std::vector<uint8_t> a_pixels = drawn_from_runs();
    EXPECT_TRUE(sprite_prepared_rows(IMAGE, &rows));
    EXPECT_EQ(drawn(), a_pixels);
    sprite_table[IMAGE] = SpriteEntry{};
    sprite_data_images_blanked(IMAGE, 1);
    std::copy(b.begin(), b.end(), data.begin());
    sprite_table[IMAGE] = entry;
    sprite_data_images_laid(IMAGE, 1);
    const std::vector<uint8_t> b_pixels = drawn_from_runs();
    ASSERT_NE(b_pixels, a_pixels);
    EXPECT_EQ(drawn(), b_pixels);

    // Rewritten in place and forgotten, as a change to an image's pixels does.
    const std::vector<uint8_t> a = rle_rows(rows_a);
    std::copy(a.begin(), a.end(), data.begin());
    sprite_data_forget_image(IMAGE);
    EXPECT_EQ(drawn(), a_pixels);

    // Blanked and written by other code, not laid: drawn from its runs, also once changed in place.
    sprite_table[IMAGE] = SpriteEntry{};
    sprite_data_images_blanked(IMAGE, 1);
    sprite_table[IMAGE] = entry;
    EXPECT_FALSE(sprite_prepared_rows(IMAGE, &rows));
    EXPECT_EQ(drawn(), a_pixels);
    std::copy(b.begin(), b.end(), data.begin());
    EXPECT_EQ(drawn(), b_pixels);

    // A laid entry changed by other code (another size) is no longer the object's.
    sprite_data_images_laid(IMAGE, 1);
    EXPECT_TRUE(sprite_prepared_rows(IMAGE, &rows));
    sprite_table[IMAGE].m_Width = WIDTH - 1;
    EXPECT_FALSE(sprite_prepared_rows(IMAGE, &rows));
    sprite_table[IMAGE] = SpriteEntry{};
    sprite_data_images_blanked(IMAGE, 1);
}

TEST_F(SpriteDraw, PreparedRowsLetGoWhenFullAreMadeAgainWhenAskedFor) {
    // Images of four blocks by 255 rows: a few dozen fill the kept rows, which are then let go
    // whole; an image drawn again after that is prepared again from its runs.
    LaidImages laid(70300);
    std::vector<std::vector<RowRun>> rows;
    for (int v = 0; v < 255; ++v)
        rows.push_back({{v % 9, pixel_run(127, v, true)}, {140, pixel_run(110, v + 1, true)}});
    const std::vector<uint8_t> data = rle_rows(rows);
    std::vector<uint32_t> images;
    for (int i = 0; i < 80; ++i)
        images.push_back(laid.Add(256, 255, data));
    const SpritePreparedCounts before = sprite_prepared_counts();
    SpritePreparedRows prepared{};
    for (uint32_t image : images)
        ASSERT_TRUE(sprite_prepared_rows(image, &prepared));
    const SpritePreparedCounts after = sprite_prepared_counts();
    EXPECT_EQ(after.m_Made - before.m_Made, images.size());
    EXPECT_GE(after.m_Flushes - before.m_Flushes, 1u);
    expect_drawn_alike_everywhere(images[0]);
    expect_drawn_alike_everywhere(images.back());
}
