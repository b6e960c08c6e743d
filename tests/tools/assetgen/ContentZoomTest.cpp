#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "game/core/game_tick.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/peeps/peep_animation.h"
#include "tests/tools/assetgen/OpaqueRegions.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/assetgen/ContentZoom.h"

namespace {

struct Built {
    SpriteDataWriter m_Writer;
    ContentRecorder m_Recorder;
    ContentZoomReport m_Zoom;
    std::vector<uint8_t> m_Bytes;
    std::string m_Error;
    bool m_Ok = false;
};

const Built& built() {
    static Built* s_Built = [] {
        auto* b = new Built;
        b->m_Ok = content_build_sprite_data(b->m_Writer, &b->m_Error, &b->m_Recorder, nullptr, &b->m_Zoom);
        b->m_Bytes = b->m_Writer.Bytes();
        return b;
    }();
    return *s_Built;
}

ContentZoomSource picture(int width, int height, std::vector<uint8_t> pixels, int phase_x = 0, int phase_y = 0) {
    ContentZoomSource s;
    s.m_Picture.m_Width = width;
    s.m_Picture.m_Height = height;
    s.m_Picture.m_Pixels = std::move(pixels);
    s.m_PhaseX = phase_x;
    s.m_PhaseY = phase_y;
    return s;
}

int floor_half(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

constexpr uint32_t GROUND_SETS[] = {1947, 2118, 2517, 2574, 2346, 2403, 2232, 2175, 2289, 2061, 2004, 2460, 1985};

bool is_normal_ground(uint32_t index) {
    return std::any_of(std::begin(GROUND_SETS), std::end(GROUND_SETS),
                       [&](uint32_t base) { return index >= base && index < base + 19; });
}
// Faces without the back outlines, lines too thin to survive halving.
bool is_edge_face(uint32_t index) { return index >= 1611 && index <= 1946 && (index - 1611) % 84 < 30; }
bool is_water(uint32_t index) { return index >= 5083 && index <= 5092; }

// The opaque pixels' extent of a stored run-length image, from its sprite point:
// left, top, right, bottom (exclusive).
struct Extent {
    int m_Left = 0, m_Top = 0, m_Right = 0, m_Bottom = 0;
    int m_Opaque = 0;
};
Extent opaque_extent(const SpriteDataWriter& writer, uint32_t index) {
    const SpriteFileEntry& e = writer.Entry(index);
    const std::vector<uint8_t>& data = writer.Data(index);
    Extent x{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (size_t row = 0; row < size_t(e.m_Height) && row * 2 + 1 < data.size(); ++row) {
        size_t at = size_t(data[row * 2]) | size_t(data[row * 2 + 1]) << 8;
        for (bool last = false; !last && at + 1 < data.size();) {
            const int count = data[at] & 0x7F;
            last = (data[at] & 0x80) != 0;
            x.m_Opaque += count;
            if (count > 0) {
                x.m_Left = std::min(x.m_Left, e.m_XOffset + data[at + 1]);
                x.m_Right = std::max(x.m_Right, e.m_XOffset + data[at + 1] + count);
                x.m_Top = std::min(x.m_Top, e.m_YOffset + int(row));
                x.m_Bottom = std::max(x.m_Bottom, e.m_YOffset + int(row) + 1);
            }
            at += 2 + size_t(count);
        }
    }
    return x;
}

// The length of the chain of half-size images under `index`.
int chain_length(const SpriteDataWriter& writer, uint32_t index) {
    int n = 0;
    for (SpriteFileEntry e = writer.Entry(index); (e.m_Flags & SPRITE_FLAG_HAS_HALF_SIZE) && n < 8;
         e = writer.Entry(index)) {
        index -= e.m_ZoomOffset;
        ++n;
    }
    return n;
}

}  // namespace

// A block is opaque when two of its four pixels are, takes the colour of its most common
// ramp (remap stays remap) and keeps a water cycle's phase; the grid follows the phase.
TEST(ContentZoom, BlocksTakeTheirMajorityRampAndOpacity) {
    struct Case {
        const char* name;
        ContentZoomSource image;
        int width, height;  // 0 x 0: nothing left
        int low, high;      // the first pixel's allowed colours
    };
    const Case cases[] = {
        {"one of four opaque", picture(2, 2, {100, 0, 0, 0}), 0, 0, 0, 0},
        {"the bottom-left one opaque", picture(2, 2, {0, 0, 100, 0}), 1, 1, 100, 100},
        {"two of four opaque", picture(2, 2, {0, 100, 0, 101}), 1, 1, 94, 105},
        {"remap outvotes a grey", picture(2, 2, {245, 246, 247, 240}), 1, 1, 243, 254},
        {"grass outvotes remap", picture(2, 2, {70, 71, 72, 250}), 1, 1, 70, 81},
        {"water keeps its commonest phase", picture(2, 2, {231, 231, 233, 236}), 1, 1, 231, 231},
        {"light water stays light", picture(2, 2, {237, 238, 238, 0}), 1, 1, 238, 238},
        {"a pair on the grid", picture(2, 1, {100, 100}), 1, 1, 94, 105},
        {"a lone pixel off the grid's corner", picture(1, 1, {100}, 1, 1), 0, 0, 0, 0},
        {"a lone pixel on it", picture(1, 1, {100}, 0, 1), 1, 1, 100, 100},
        {"odd sizes round out", picture(5, 3, std::vector<uint8_t>(15, 100)), 3, 2, 94, 105},
    };
    for (const Case& c : cases) {
        const ContentZoomSource half = content_zoom_reduce(c.image);
        EXPECT_EQ(half.m_Picture.m_Width, c.width) << c.name;
        EXPECT_EQ(half.m_Picture.m_Height, c.height) << c.name;
        if (c.width == 0 || half.m_Picture.m_Pixels.empty())
            continue;
        EXPECT_GE(half.m_Picture.m_Pixels[0], c.low) << c.name;
        EXPECT_LE(half.m_Picture.m_Pixels[0], c.high) << c.name;
    }
}

// A quarter or eighth is coloured from the full-size pixels under it, not from a rounded
// half: a field of one shade with a few pixels a shade darker, placed so that every
// halving's ties fall to the darker one, stays the field's shade at the eighth size.
TEST(ContentZoom, DeeperLevelsBoxFilterTheFullSizePicture) {
    constexpr uint8_t FIELD = 77, DARKER = 76;  // two neighbouring shades of one ramp
    std::vector<uint8_t> pixels(64, FIELD);
    for (int y = 0; y < 8; y += 2)
        for (int x = 0; x < 2; ++x)
            pixels[size_t(y) * 8 + size_t(x)] = DARKER;
    const ContentZoomSource full = picture(8, 8, pixels);
    const ContentZoomSource half = content_zoom_reduce(full);
    const ContentZoomSource quarter = content_zoom_reduce(half);
    const ContentZoomSource eighth = content_zoom_reduce(quarter);
    ASSERT_EQ(half.m_Picture.m_Pixels.size(), 16u);
    EXPECT_EQ(half.m_Picture.m_Pixels[0], DARKER);  // two of four: the tie
    ASSERT_EQ(eighth.m_Picture.m_Pixels.size(), 1u);
    EXPECT_EQ(eighth.m_Picture.m_Pixels[0], FIELD);  // eight of 64
    EXPECT_EQ(eighth.m_Level, 3);
}

namespace {

int opaque_of(const ContentPicture& p) {
    return int(std::count_if(p.m_Pixels.begin(), p.m_Pixels.end(), [](uint8_t v) { return v != 0; }));
}

// A w x h picture with `colour` wherever `inside` holds.
template <class F>
ContentPicture drawn(int w, int h, uint8_t colour, F inside) {
    ContentPicture p;
    p.m_Width = w;
    p.m_Height = h;
    p.m_Pixels.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x, y))
                p.m_Pixels[size_t(y * w + x)] = colour;
    return p;
}

}  // namespace

// Ride art shrunk straight from the full size at any screen phase: a rail one pixel wide (a
// spoke, a rail of the isometric slant or upright) stays one unbroken line at every size, a
// ring keeps its hole, a solid remap part keeps its area and its remap ramp, and a speck on
// its own goes instead of standing as a dot.
TEST(ContentZoom, RideReductionsKeepThinPartsWholeAndRemapColours) {
    struct Case {
        const char* name;
        ContentPicture picture;
        int pieces;  // at every size
        bool holed;  // a ring: some pixel inside its box is left clear
    };
    const Case cases[] = {
        {"an isometric rail", drawn(96, 48, 100, [](int x, int y) { return y == x / 2; }), 1, false},
        {"a steep rail", drawn(40, 80, 100, [](int x, int y) { return x == y / 2; }), 1, false},
        {"an upright post", drawn(3, 64, 100, [](int x, int) { return x == 1; }), 1, false},
        {"a wheel's rim and two spokes",
         drawn(64, 64, 202,
               [](int x, int y) {
                   const int dx = x - 32, dy = y - 32, r = dx * dx + dy * dy;
                   return (r >= 28 * 28 && r <= 31 * 31) || (std::abs(dx) <= 1 && r <= 31 * 31) ||
                          (std::abs(dy) <= 1 && r <= 31 * 31);
               }),
         1, true},
        {"a remap canopy with a speck beside it",
         drawn(60, 40, 248,
               [](int x, int y) {
                   return (x < 40 && y < 40 && (x - 20) * (x - 20) + (y - 20) * (y - 20) < 400) || (x == 55 && y == 5);
               }),
         1, false},
    };
    for (const Case& c : cases)
        for (int phase = 0; phase < 8; ++phase)
            for (int level = 1; level <= 3; ++level) {
                SCOPED_TRACE(std::string(c.name) + " phase " + std::to_string(phase) + " level " +
                             std::to_string(level));
                const ContentPicture r = content_zoom_reduce_ride(c.picture, phase, (phase * 3) & 7, level);
                ASSERT_GT(r.m_Width, 0);
                EXPECT_EQ(opaque_regions(r), c.pieces);
                // No thicker than the full size's share, and no thinner than a line.
                const int n = 1 << level;
                EXPECT_LE(opaque_of(r), opaque_of(c.picture) / n + 2 * (c.picture.m_Width + c.picture.m_Height) / n);
                if (c.holed && level < 3) {
                    EXPECT_LT(opaque_of(r), r.m_Width * r.m_Height * 3 / 4);
                }
                const uint8_t colour =
                    c.picture.m_Pixels[size_t(std::find_if(c.picture.m_Pixels.begin(), c.picture.m_Pixels.end(),
                                                           [](uint8_t v) { return v != 0; }) -
                                              c.picture.m_Pixels.begin())];
                const int ramp = colour >= 243 ? 243 : 10 + (colour - 10) / 12 * 12;
                for (uint8_t v : r.m_Pixels)
                    if (v != 0) {
                        EXPECT_TRUE(v >= ramp && v < ramp + 12) << int(v);
                    }
            }
    // The solid canopy keeps its area to within its rim at the quarter size.
    const ContentPicture canopy = content_zoom_reduce_ride(cases[4].picture, 0, 0, 2);
    EXPECT_NEAR(opaque_of(canopy), 3.14159 * 5 * 5, 12.0);
}

TEST(ContentZoom, FreeSlotsLeaveNamedIdsAndThePersonTable) {
    const std::vector<uint32_t> free = content_zoom_free_slots({100, 5000});
    const std::set<uint32_t> slots(free.begin(), free.end());
    for (uint32_t named : {100u, 5000u, 1532u, 1607u, 4788u, 4947u, 5083u, 5804u, 14257u, 22911u})
        EXPECT_EQ(slots.count(named), 0u) << named;
    for (uint32_t open : {0u, 1531u, 4789u, 5146u, 5803u})
        EXPECT_EQ(slots.count(open), 1u) << open;
    for (int set = 0; set < PEEP_SPRITE_SET_COUNT; ++set)
        for (int group = 0; group < PEEP_ANIM_GROUP_COUNT; ++group)
            EXPECT_EQ(slots.count(peep_animation_group(set, group).m_FirstImage), 0u) << set << ", " << group;
}

// Every chained image's half-size version lies below it in a slot nothing names, covers
// its parent's halved extent within a pixel, and the ground of every style, the edge faces
// and the water reach the eighth size.
TEST(ContentZoom, ChainsHalveTheirImagesInFreeSlotsBelowThem) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    std::vector<uint32_t> named;
    for (const auto& [index, use] : b.m_Recorder.Uses())
        named.push_back(index);
    const std::vector<uint32_t> free = content_zoom_free_slots(named);
    const std::set<uint32_t> free_set(free.begin(), free.end()), named_set(named.begin(), named.end());
    int chained = 0;
    for (const auto& [index, use] : b.m_Recorder.Uses()) {
        int phase_x = use.m_PhaseX, phase_y = use.m_PhaseY;
        for (uint32_t parent = index;; phase_x /= 2, phase_y /= 2) {
            const SpriteFileEntry& p = b.m_Writer.Entry(parent);
            if (!(p.m_Flags & SPRITE_FLAG_HAS_HALF_SIZE))
                break;
            ++chained;
            ASSERT_GT(p.m_ZoomOffset, 0) << parent;
            ASSERT_LE(p.m_ZoomOffset, parent) << parent;
            const uint32_t slot = parent - p.m_ZoomOffset;
            EXPECT_EQ(free_set.count(slot), 1u) << parent << " -> " << slot;
            EXPECT_EQ(named_set.count(slot), 0u) << parent << " -> " << slot;
            ASSERT_EQ(b.m_Writer.Entry(slot).m_Flags & SPRITE_FLAG_RLE, SPRITE_FLAG_RLE) << slot;
            // The half lies on the 2 x 2 grid of the parent's screen position.
            const Extent pe = opaque_extent(b.m_Writer, parent), ce = opaque_extent(b.m_Writer, slot);
            parent = slot;
            // Scattered pixels (glints) thin out as they should; solid images keep their extent.
            if (pe.m_Opaque * 4 < (pe.m_Right - pe.m_Left) * (pe.m_Bottom - pe.m_Top))
                continue;
            const auto half = [](int phase, int v) { return floor_half(phase + v) - phase / 2; };
            EXPECT_NEAR(ce.m_Left, half(phase_x, pe.m_Left), 1) << index << " at " << parent;
            EXPECT_NEAR(ce.m_Top, half(phase_y, pe.m_Top), 1) << index << " at " << parent;
            EXPECT_NEAR(ce.m_Right, half(phase_x, pe.m_Right + 1), 1) << index << " at " << parent;
            EXPECT_NEAR(ce.m_Bottom, half(phase_y, pe.m_Bottom + 1), 1) << index << " at " << parent;
        }
    }
    EXPECT_GT(chained, 0);
    // Ground and water lie on the tile grid at every rotation; a face's chain goes as deep
    // as its uses' screen phases agree.
    int full = 0;
    for (const auto& [index, use] : b.m_Recorder.Uses()) {
        if (!is_normal_ground(index) && !is_edge_face(index) && !is_water(index))
            continue;
        if (!is_edge_face(index)) {
            EXPECT_EQ(use.m_PhaseBits, 3) << index;
        }
        EXPECT_EQ(chain_length(b.m_Writer, index), use.m_PhaseBits) << index;
        full += use.m_PhaseBits == 3;
    }
    EXPECT_GT(full, 13 * 19);
    for (uint32_t index : {1532u, 3893u, 4000u, 28932u, 29008u})  // palette, font, blend masks and colours
        EXPECT_EQ(b.m_Writer.Entry(index).m_Flags & SPRITE_FLAG_HAS_HALF_SIZE, 0) << index;
}

// Flat ground four tiles square and a cliff, drawn zoomed out by the game's blitters
// through the chains: every pixel inside each outline is drawn (twice at most: a block
// two pieces share half and half is kept by both).
TEST(ContentZoom, ZoomedOutGroundAndCliffsHaveNoHoleAndNoDoublePixel) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    cGame_Utils_Memory::Create();
    ASSERT_EQ(sprite_data_load_bytes(b.m_Bytes.data(), b.m_Bytes.size()), 1);
    constexpr int W = 320, H = 240, OX = 160, OY = 64;
    struct Patch {
        const char* name;
        uint32_t image;
        int m_A[3];  // a = m_A[0] + m_A[1] * i + m_A[2] * j, and likewise b and z
        int m_B[3];
        int m_Z[3];
    };
    const Patch patches[] = {
        {"flat", 1947, {0, 32, 0}, {0, 0, 32}, {0, 0, 0}},
        {"sand", 2118, {0, 32, 0}, {0, 0, 32}, {0, 0, 0}},
        {"cliff on the +a side", 1611, {30, 0, 0}, {0, 0, 32}, {0, 16, 0}},
    };
    for (int zoom = 1; zoom <= 3; ++zoom)
        for (const Patch& p : patches) {
            std::vector<int> count(size_t(W) * H, 0);
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    std::vector<uint8_t> tile(size_t(W) * H, 0);
                    const DrawingTarget target{
                        tile.data(), 0, 0, uint16_t(W << zoom), uint16_t(H << zoom), uint16_t(W), uint16_t(zoom)};
                    const int a = p.m_A[0] + p.m_A[1] * i + p.m_A[2] * j;
                    const int bb = p.m_B[0] + p.m_B[1] * i + p.m_B[2] * j;
                    const int z = p.m_Z[0] + p.m_Z[1] * i + p.m_Z[2] * j;
                    draw_sprite(target, p.image, OX + bb - a, OY + (a + bb) / 2 - z, 0, false);
                    for (size_t k = 0; k < tile.size(); ++k)
                        count[k] += tile[k] != 0 ? 1 : 0;
                }
            int drawn = 0;
            for (int y = 0; y < H; ++y) {
                int first = -1, last = -1;
                for (int x = 0; x < W; ++x) {
                    const int c = count[size_t(y) * W + size_t(x)];
                    ASSERT_LE(c, 2) << p.name << " zoom " << zoom << " at " << x << ", " << y;
                    if (c >= 1) {
                        if (first < 0)
                            first = x;
                        last = x;
                    }
                }
                for (int x = first; first >= 0 && x <= last; ++x)
                    ASSERT_GE(count[size_t(y) * W + size_t(x)], 1)
                        << p.name << " zoom " << zoom << " hole at " << x << ", " << y;
                drawn += first >= 0 ? last - first + 1 : 0;
            }
            EXPECT_GT(drawn, 0) << p.name << " zoom " << zoom;
        }
    cGame_Utils_Memory::Destroy();
}

// A chained image drawn zoomed out lands alike wherever the view is: moved with its target
// across 0 by whole tiles, the picture is the same (halving rounds down on both sides).
TEST(ContentZoom, ZoomedOutImagesLandAlikeOnBothSidesOfZero) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    cGame_Utils_Memory::Create();
    ASSERT_EQ(sprite_data_load_bytes(b.m_Bytes.data(), b.m_Bytes.size()), 1);
    constexpr int W = 64, H = 64;
    // A face piece: its sprite point is two columns and one row off the tile grid.
    const uint32_t face = 1611;
    ASSERT_NE(b.m_Writer.Entry(face).m_Flags & SPRITE_FLAG_HAS_HALF_SIZE, 0);
    for (int zoom = 1; zoom <= 3; ++zoom) {
        std::vector<uint8_t> reference;
        for (int shift : {0, -1024, -4096}) {
            std::vector<uint8_t> pixels(size_t(W) * H, 0);
            const DrawingTarget target{pixels.data(),       int16_t(shift), int16_t(shift), uint16_t(W << zoom),
                                       uint16_t(H << zoom), uint16_t(W),    uint16_t(zoom)};
            draw_sprite(target, face, shift + 96 - 30, shift + 40 + 15, 0, false);
            if (reference.empty())
                reference = pixels;
            EXPECT_TRUE(pixels == reference) << "zoom " << zoom << " shift " << shift;
            EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint8_t v) { return v != 0; })) << zoom;
        }
    }
    cGame_Utils_Memory::Destroy();
}

// Ride art with no free slot below it is drawn for the blitter's sampling; one too wide for
// that as well stops the build, naming it and its ride type, while with a slot below it
// the same picture takes its half there.
TEST(ContentZoom, RideArtWithNoSlotAndTooWideToSampleStopsTheBuild) {
    // 256 columns from an odd one: 129 half-size blocks, the last sampled past the widest image.
    const std::vector<uint8_t> pixels(256u * 2u, 40);
    for (const uint32_t index : {5u, 6u}) {
        SpriteDataWriter writer;
        ASSERT_TRUE(writer.SetRle(index, 256, 2, 1, 0, pixels.data()));
        ContentZoomSource s = picture(256, 2, pixels);
        s.m_Index = index;
        s.m_Picture.m_XOffset = 1;
        s.m_RideArt = true;
        s.m_RideType = 15;
        std::string error;
        ContentZoomReport report;
        const bool ok = content_add_zoom_chains(writer, {s}, {0, 1, 2, 3, 4}, &report, &error);
        if (index == 5) {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find("image 5 (ride type 15) has no free slot"), std::string::npos) << error;
        } else {
            EXPECT_TRUE(ok) << error;
            EXPECT_NE(writer.Entry(index).m_Flags & SPRITE_FLAG_HAS_HALF_SIZE, 0);
            EXPECT_EQ(index - writer.Entry(index).m_ZoomOffset, 5u);
        }
    }
}

// Ride art drawn for the blitter's sampling keeps its added pixels beside its own: a sample
// the zoomed-out blitter takes away from a small picture's shape (a thin mast with a band
// every eight rows, a rail a pixel thick) is not drawn as a stray dot beside it at full size.
TEST(ContentZoom, PixelsDrawnForTheSamplingTouchThePicturesShape) {
    constexpr int W = 41, H = 33;
    std::vector<uint8_t> mast(size_t(W) * H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool column = x < 3 || (y % 8 == 4 && x < 5) || (y % 8 == 3 && x < 4);
            const bool rail = x >= 8 && y == 32 - (x - 8) / 2;
            if (column || rail)
                mast[size_t(y) * W + size_t(x)] = uint8_t(40 + (x + y) % 3);
        }
    int added = 0;
    for (int phase_x = 0; phase_x < 8; ++phase_x)
        for (const int phase_y : {0, 3, 7}) {
            SCOPED_TRACE(testing::Message() << "phase " << phase_x << ", " << phase_y);
            SpriteDataWriter writer;
            ContentZoomSource s = picture(W, H, mast, phase_x, phase_y);
            s.m_Index = 5;  // ids 0-4 named: no slot below it for a size of its own
            s.m_Picture.m_XOffset = -2;
            s.m_Picture.m_YOffset = -30;
            s.m_RideArt = true;
            ASSERT_TRUE(writer.SetRle(s.m_Index, W, H, s.m_Picture.m_XOffset, s.m_Picture.m_YOffset, mast.data()));
            std::string error;
            ContentZoomReport report;
            ASSERT_TRUE(content_add_zoom_chains(writer, {s}, {0, 1, 2, 3, 4}, &report, &error)) << error;
            EXPECT_EQ(writer.Entry(s.m_Index).m_Flags & SPRITE_FLAG_HAS_HALF_SIZE, 0);
            ContentZoomSource out;
            ASSERT_TRUE(content_zoom_source_of(writer, s.m_Index, &out));
            const ContentPicture& p = out.m_Picture;
            const auto own = [&](int sx, int sy) {  // screen position from the sprite point
                const int u = sx - s.m_Picture.m_XOffset, v = sy - s.m_Picture.m_YOffset;
                return u >= 0 && v >= 0 && u < W && v < H && mast[size_t(v) * W + size_t(u)] != 0;
            };
            for (int y = 0; y < p.m_Height; ++y)
                for (int x = 0; x < p.m_Width; ++x) {
                    const int sx = p.m_XOffset + x, sy = p.m_YOffset + y;
                    if (p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] == 0 || own(sx, sy))
                        continue;
                    ++added;
                    bool beside = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            beside = beside || own(sx + dx, sy + dy);
                    EXPECT_TRUE(beside) << "stray pixel at " << sx << ", " << sy;
                }
            // Every pixel of its own is still there.
            for (int v = 0; v < H; ++v)
                for (int u = 0; u < W; ++u) {
                    if (mast[size_t(v) * W + size_t(u)] == 0)
                        continue;
                    const int x = u + s.m_Picture.m_XOffset - p.m_XOffset, y = v + s.m_Picture.m_YOffset - p.m_YOffset;
                    ASSERT_TRUE(x >= 0 && y >= 0 && x < p.m_Width && y < p.m_Height);
                    EXPECT_EQ(p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)], mast[size_t(v) * W + size_t(u)]);
                }
        }
    // The case draws for the sampling at all.
    EXPECT_GT(added, 0);
}

// ---- Water ----

// But for the earth face's rim, under water the line of wet sand where a pond meets its far bank.
TEST(ContentWater, EachValueTakesItsPhaseInTheCycleTheBedPicks) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    const std::vector<uint8_t>& map = b.m_Writer.Data(colour_map_table[32]);
    ASSERT_EQ(map.size(), size_t(COLOUR_MAP_BLEND_BYTES));
    for (int v = 1; v < 256; ++v)
        for (int d = 0; d < 256; ++d) {
            const int out = map[size_t(v - 1) * 256 + size_t(d)];
            const int first = content_water_bed_is_light(uint8_t(d)) ? 235 : 230;
            if (d == CONTENT_WATERLINE) {
                ASSERT_EQ(out, CONTENT_WATERLINE_WET) << v << " over the waterline";
            } else {
                ASSERT_EQ(out, first + content_water_phase(uint8_t(v))) << v << " over " << d;
            }
        }
    // Water over water keeps its cycle; every phase is reachable.
    EXPECT_FALSE(content_water_bed_is_light(232));
    EXPECT_TRUE(content_water_bed_is_light(237));
    for (int phase = 0; phase < 5; ++phase)
        EXPECT_EQ(content_water_phase(uint8_t(230 + phase)), phase);
}

// A lake four tiles square over grass and over sand, at zooms 0-3: nearly every pixel is a
// cycle colour, dark over grass, light over the sand bank, and the surface shows all phases.
TEST(ContentWater, TheLakeShowsTheCyclesAtEveryZoomAndSandReadsAsShore) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    cGame_Utils_Memory::Create();
    ASSERT_EQ(sprite_data_load_bytes(b.m_Bytes.data(), b.m_Bytes.size()), 1);
    constexpr int W = 320, H = 240, OX = 160, OY = 64;
    constexpr uint32_t WATER = 0x610013DB;  // image 5083 through map 32, as the land painter adds it
    for (int zoom = 0; zoom <= 3; ++zoom)
        for (uint32_t ground : {1947u, 2118u}) {
            std::vector<uint8_t> bed(size_t(W) * H, 0);
            const DrawingTarget target{bed.data(),    0, 0, uint16_t(W << zoom), uint16_t(H << zoom), uint16_t(W),
                                       uint16_t(zoom)};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    draw_sprite(target, ground, OX + 32 * (j - i), OY + 16 * (i + j), 0, false);
            std::vector<uint8_t> lake = bed;
            const DrawingTarget wet{lake.data(),   0, 0, uint16_t(W << zoom), uint16_t(H << zoom), uint16_t(W),
                                    uint16_t(zoom)};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    draw_sprite(wet, WATER, OX + 32 * (j - i), OY + 16 * (i + j), 0, false);
                    draw_sprite(wet, 5088, OX + 32 * (j - i), OY + 16 * (i + j), 0, false);
                }
            int area = 0, cycle = 0, light = 0;
            bool phases[5] = {};
            for (size_t k = 0; k < bed.size(); ++k) {
                if (bed[k] == 0)
                    continue;
                ++area;
                cycle += lake[k] >= 230 && lake[k] <= 239;
                light += lake[k] >= 235 && lake[k] <= 239;
                if (lake[k] >= 230 && lake[k] <= 239)
                    phases[(lake[k] - 230) % 5] = true;
            }
            SCOPED_TRACE("ground " + std::to_string(ground) + " zoom " + std::to_string(zoom));
            ASSERT_GT(area, 0);
            EXPECT_GE(cycle * 100, area * 95);
            if (ground == 2118)
                EXPECT_GE(light * 100, area * 95);
            else
                EXPECT_LE(light * 100, area * 10);
            EXPECT_TRUE(std::all_of(std::begin(phases), std::end(phases), [](bool p) { return p; }));
        }
    cGame_Utils_Memory::Destroy();
}

// The lake in a field of grass, its palette turned by clocks 256 apart (a quarter of the
// cycles' round): at least half of the lake's pixels change colour, and nothing outside it.
TEST(ContentWater, ClocksApartTurnTheLakeAndNothingElse) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    cGame_Utils_Memory::Create();
    ASSERT_EQ(sprite_data_load_bytes(b.m_Bytes.data(), b.m_Bytes.size()), 1);
    constexpr int W = 480, H = 320, OX = 240, OY = 40;
    constexpr uint32_t WATER = 0x610013DB;  // image 5083 through map 32, as the land painter adds it
    std::vector<uint8_t> frame(size_t(W) * H, 0), lake(size_t(W) * H, 0);
    const DrawingTarget target{frame.data(), 0, 0, uint16_t(W), uint16_t(H), uint16_t(W), 0};
    const DrawingTarget lake_target{lake.data(), 0, 0, uint16_t(W), uint16_t(H), uint16_t(W), 0};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            draw_sprite(target, 1947, OX + 32 * (j - i), OY + 16 * (i + j), 0, false);
    for (int i = 1; i < 5; ++i)
        for (int j = 1; j < 5; ++j)
            for (const DrawingTarget& t : {target, lake_target}) {
                draw_sprite(t, WATER, OX + 32 * (j - i), OY + 16 * (i + j), 0, false);
                draw_sprite(t, 5088, OX + 32 * (j - i), OY + 16 * (i + j), 0, false);
            }
    palette_set_default();
    palette_load_base();
    const auto colours_at = [](uint32_t clock) {
        palette_clock = clock;
        palette_update();
        return std::vector<PaletteEntry>(game_palette, game_palette + PALETTE_ENTRY_COUNT);
    };
    for (const uint32_t clock : {0u, 300u, 1000u}) {
        const std::vector<PaletteEntry> before = colours_at(clock), after = colours_at(clock + 256);
        int area = 0, changed = 0, outside = 0;
        for (size_t k = 0; k < frame.size(); ++k) {
            const PaletteEntry &p = before[frame[k]], &q = after[frame[k]];
            const bool differs = p.m_Red != q.m_Red || p.m_Green != q.m_Green || p.m_Blue != q.m_Blue;
            if (lake[k] != 0) {
                ++area;
                changed += differs;
            } else {
                outside += differs;
            }
        }
        SCOPED_TRACE("clock " + std::to_string(clock));
        ASSERT_GT(area, 0);
        EXPECT_GE(changed * 2, area);
        EXPECT_EQ(outside, 0);
    }
    cGame_Utils_Memory::Destroy();
}
