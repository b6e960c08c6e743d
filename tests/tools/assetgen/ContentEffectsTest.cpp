/*
 * Checks the sprite data the content builder produces against the index ranges, sizes, offsets and
 * colours expected of effects, icons, litter and zoom slots. All tests read one shared build, made
 * on first use and never changed afterwards, so each first asserts that the build succeeded before
 * trusting its entries. The list of fixed images supplies a kind, part, index and sometimes
 * extents; the index then leads to the writer's entry, whose run-length data is unpacked to flat
 * pixels wherever a test looks at the drawing itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/paint/sprite_data_types.h"
#include "tools/assetgen/ContentEffects.h"
#include "tools/assetgen/ContentImages.h"

namespace {

// One build's results, kept together because the tests match indices from the recorder and the
// fixed list against entries in the writer.
struct Built {
    SpriteDataWriter m_Writer;
    ContentRecorder m_Recorder;
    std::vector<ContentFixedImage> m_Fixed;
    std::string m_Error;
    bool m_Ok = false;
};

// The static initialiser runs the build once per process, and the object is deliberately never
// deleted, so references to it stay valid through every test. The fixed list is filled even when
// the build fails, so callers must look at m_Ok and not at whether the list has content.
const Built& built() {
    static Built* s_Built = [] {
        auto* b = new Built;
        b->m_Ok = content_build_sprite_data(b->m_Writer, &b->m_Error, &b->m_Recorder);
        b->m_Fixed = content_fixed_images();
        return b;
    }();
    return *s_Built;
}

// The pixels of an image the writer holds as run-length rows, row by row.
std::vector<uint8_t> pixels_of(const SpriteDataWriter& w, uint32_t index) {
    // Returns width x height bytes with 0 wherever no run writes, so gaps between runs and zero
    // pixels look the same to callers.
    const SpriteFileEntry& e = w.Entry(index);
    const std::vector<uint8_t>& d = w.Data(index);
    std::vector<uint8_t> out(size_t(e.m_Width) * size_t(e.m_Height), 0);
    // An entry without the run-length flag comes back as a blank picture of its full size, not as
    // an error, so two such entries of equal size would compare equal.
    if ((e.m_Flags & SPRITE_FLAG_RLE) == 0)
        return out;
    for (int y = 0; y < e.m_Height; ++y) {
        // The data opens with one two-byte offset per row, low byte first, counted from the start
        // of the data: bytes 44 and 1 give 44 + 256 = 300.
        size_t at = size_t(d[size_t(y) * 2]) | (size_t(d[size_t(y) * 2 + 1]) << 8);
        for (;;) {
            // A run is a header byte holding length and last-run flag, a column byte, then the
            // pixels. With length 3 and column 5 it fills columns 5 to 7 and the next header lies
            // 5 bytes on. Nothing here checks bounds, so a row must end in a run carrying the
            // flag.
            const uint8_t len = d[at] & SPRITE_RLE_LENGTH_MASK;
            const bool last = (d[at] & SPRITE_RLE_LAST_RUN) != 0;
            const uint8_t x = d[at + 1];
            for (int i = 0; i < len; ++i)
                out[size_t(y) * size_t(e.m_Width) + x + size_t(i)] = d[at + 2 + size_t(i)];
            at += 2 + len;
            if (last)
                break;
        }
    }
    return out;
}

}  // namespace

TEST(ContentCensus, EveryImageAPainterDrawsIsNonEmpty) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    const std::vector<uint32_t> empty = content_census_empty(b.m_Writer, b.m_Recorder);
    std::string names;
    // The message lists at most 40 indices to stay readable; the count printed beside them is the
    // full one.
    for (size_t i = 0; i < empty.size() && i < 40; ++i)
        names += " " + std::to_string(empty[i]);
    EXPECT_TRUE(empty.empty()) << empty.size() << " painted images are empty:" << names;
}

TEST(ContentEffects, FramesHaveTheCountsAndSizesTheCodeExpects) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    // A kind and part with the lowest index it must occupy and how many distinct indices it must
    // have.
    struct Run {
        int m_Kind, m_Part;
        uint32_t m_First;
        int m_Frames;
    };
    // What the effect updates, the cable-lift entry and the marker steps show.
    const Run runs[] = {
        {CONTENT_FIXED_PARTICLE, 0, 22616, 12},
        {CONTENT_FIXED_PARTICLE, 1, 22628, 12},
        {CONTENT_FIXED_PARTICLE, 2, 22640, 12},
        {CONTENT_FIXED_PARTICLE, 3, 22652, 12},
        {CONTENT_FIXED_PARTICLE, 4, 22664, 12},
        {CONTENT_FIXED_PUFF, 0, 22677, 13},
        {CONTENT_FIXED_BALLOON, 0, 22690, 8},
        {CONTENT_FIXED_BALLOON_POPPED, 0, 22698, 5},
        {CONTENT_FIXED_CLOUD, 0, 22917, 18},
        {CONTENT_FIXED_FLARE, 0, 22935, 31},
        {CONTENT_FIXED_SPLASH, 0, 22966, 28},
        {CONTENT_FIXED_CABLE_LIFT, 0, 29159, 32},
        {CONTENT_FIXED_CABLE_LIFT, 1, 29191, 72},
        {CONTENT_FIXED_CABLE_LIFT, 2, 29263, 80},
        {CONTENT_FIXED_HEIGHT_MARKER, 0, 5804, 128},
        {CONTENT_FIXED_HEIGHT_MARKER, 1, 6060, 128},
        {CONTENT_FIXED_HEIGHT_MARKER, 2, 6316, 128},
        {CONTENT_FIXED_JET, 0, 23012, 16},
        {CONTENT_FIXED_JET, 3, 23060, 16},
        {CONTENT_FIXED_JET, 4, 23076, 16},
        {CONTENT_FIXED_JET, 7, 23124, 16},
        {CONTENT_FIXED_LITTER, 0, 23140, 2},
        {CONTENT_FIXED_LITTER, 8, 23156, 4},
        {CONTENT_FIXED_LITTER, 11, 23168, 4},
        {CONTENT_FIXED_LAND_ICON, 0, 5614, 1},
        {CONTENT_FIXED_LAND_ICON, 103, 5631, 1},
        {CONTENT_FIXED_CLASS_ICON, 0, 5477, 16},
        {CONTENT_FIXED_CLASS_ICON, 1, 5386, 16},
        {CONTENT_FIXED_CLASS_ICON, 2, 5402, 8},
        {CONTENT_FIXED_AWARD, 0, 5504, 1},
        {CONTENT_FIXED_AWARD, 16, 5520, 1},
        {CONTENT_FIXED_PREVIEW_OVERLAY, 1, 23237, 1},
        {CONTENT_FIXED_PREVIEW_OVERLAY, 2, 23236, 1},
        {CONTENT_FIXED_SALE_MARKER, 0, 22994, 1},
        {CONTENT_FIXED_SALE_MARKER, 1, 22995, 1},
        {CONTENT_FIXED_PERSON_TAB, 7, 5304, 8},     // thoughts
        {CONTENT_FIXED_PERSON_TAB, 1, 5353, 8},     // a member's orders
        {CONTENT_FIXED_PERSON_TAB, 8, 5361, 1},     // what a guest carries
        {CONTENT_FIXED_PERSON_TAB, 106, 5325, 1},   // the widest grin
        {CONTENT_FIXED_PERSON_TAB, 110, 5329, 4},   // sick
        {CONTENT_FIXED_PERSON_TAB, 111, 5333, 16},  // throwing up
        {CONTENT_FIXED_PERSON_TAB, 112, 5349, 4},   // angry
    };
    // Sets drop repeated records of one index and keep the rest sorted, so the first and last
    // elements are the ends of the range.
    std::map<std::pair<int, int>, std::set<uint32_t>> seen;
    for (const ContentFixedImage& f : b.m_Fixed)
        seen[{f.m_Kind, f.m_Part}].insert(f.m_Index);
    for (const Run& r : runs) {
        // A pair that was never recorded gets an empty set here. The fatal size check must
        // therefore come before begin() and rbegin() are dereferenced.
        const std::set<uint32_t>& ids = seen[{r.m_Kind, r.m_Part}];
        ASSERT_EQ(int(ids.size()), r.m_Frames) << "kind " << r.m_Kind << " part " << r.m_Part;
        EXPECT_EQ(*ids.begin(), r.m_First) << "kind " << r.m_Kind << " part " << r.m_Part;
        // Distinct count, first and last together prove the run has no gaps: 12 frames from 22616
        // must end at 22627.
        EXPECT_EQ(*ids.rbegin(), r.m_First + uint32_t(r.m_Frames) - 1) << "kind " << r.m_Kind << " part " << r.m_Part;
    }
    // Ducks: 14 frames in each of four directions, the directions interleaved.
    for (int d = 0; d < 4; ++d) {
        const std::set<uint32_t>& ids = seen[{CONTENT_FIXED_DUCK, d}];
        ASSERT_EQ(ids.size(), 14u) << "duck direction " << d;
        // Direction d owns every fourth index from 23172 + d, so direction 1 runs 23173, 23177 and
        // on to 23225.
        for (uint32_t i : ids)
            EXPECT_EQ((i - 23172) % 4, uint32_t(d)) << i;
        EXPECT_EQ(*ids.rbegin(), 23172u + 13 * 4 + uint32_t(d));
    }
    // Each effect picture lies inside its sprite's extents (what the view redraws round it)
    // and keeps to its colours: balloons the one remap colour, particles the two.
    for (const ContentFixedImage& f : b.m_Fixed) {
        // The first comparison relies on the numeric order of the kinds: a kind inserted before
        // the popped balloon joins these checks, one added after it is skipped unless named here.
        if (f.m_Kind > CONTENT_FIXED_BALLOON_POPPED && f.m_Kind != CONTENT_FIXED_JET && f.m_Kind != CONTENT_FIXED_DUCK)
            continue;
        const SpriteFileEntry& e = b.m_Writer.Entry(f.m_Index);
        ASSERT_GT(f.m_HalfWidth, 0) << f.m_Index;
        EXPECT_GE(e.m_XOffset, -f.m_HalfWidth) << f.m_Index;
        // Offset plus size is the edge just past the last pixel, so a picture may touch the extent
        // exactly.
        EXPECT_LE(e.m_XOffset + e.m_Width, f.m_HalfWidth) << f.m_Index;
        EXPECT_GE(e.m_YOffset, -f.m_Above) << f.m_Index;
        EXPECT_LE(e.m_YOffset + e.m_Height, f.m_Below) << f.m_Index;
        int remapped = 0, other = 0;
        for (uint8_t v : pixels_of(b.m_Writer, f.m_Index)) {
            if (v == 0)
                continue;
            // Each remap ramp is 12 entries. A balloon's pixel in the second ramp counts neither
            // as remapped nor as other, so only the first ramp can satisfy its check below.
            const bool first = v >= 243 && v <= 254, second = v >= 202 && v <= 213;
            remapped += first || (second && f.m_Kind == CONTENT_FIXED_PARTICLE);
            other += !(first || second);
        }
        if (f.m_Kind == CONTENT_FIXED_PARTICLE) {
            EXPECT_EQ(other, 0) << f.m_Index;
        }
        if (f.m_Kind == CONTENT_FIXED_BALLOON || f.m_Kind == CONTENT_FIXED_BALLOON_POPPED ||
            f.m_Kind == CONTENT_FIXED_PARTICLE) {
            EXPECT_GT(remapped, 0) << f.m_Index;
        }
    }
}

// A fountain's jet reads over grass and paths: the rows it crosses hold two of its pixels side
// by side at least, where a stream one pixel wide was lost on both (nine in ten rows: the
// pixels added for the zoomed-out sampling stand alone).
TEST(ContentEffects, FountainJetsAreTwoPixelsThick) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    int jets = 0;
    for (const ContentFixedImage& f : b.m_Fixed) {
        if (f.m_Kind != CONTENT_FIXED_JET)
            continue;
        ++jets;
        const SpriteFileEntry& e = b.m_Writer.Entry(f.m_Index);
        const std::vector<uint8_t> px = pixels_of(b.m_Writer, f.m_Index);
        int thick = 0;
        for (int y = 0; y < e.m_Height; ++y) {
            int widest = 0, run = 0;
            for (int x = 0; x < e.m_Width; ++x) {
                // A transparent pixel resets the run, so a row of set, clear, set, set has a
                // widest run of 2 and counts as thick.
                run = px[size_t(y) * size_t(e.m_Width) + size_t(x)] != 0 ? run + 1 : 0;
                widest = std::max(widest, run);
            }
            thick += widest >= 2;
        }
        // Rows without two adjacent pixels, empty ones included, may number a tenth of the height
        // but at least one: 2 of 25 rows, 1 of 8.
        EXPECT_LE(e.m_Height - thick, std::max(1, e.m_Height / 10))
            << f.m_Index << ": " << thick << " of " << e.m_Height << " rows";
    }
    // Eight parts of 16 frames each, filling 23012 to 23139.
    EXPECT_EQ(jets, 128);
}

TEST(ContentEffects, IconsFitTheirPlacesAndEachAwardHasItsOwnPicture) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    // Identical pictures collapse in this set while award_count counts every record, so a
    // difference between the two reveals a duplicate.
    std::set<std::vector<uint8_t>> awards;
    int award_count = 0;
    std::map<int, std::vector<uint8_t>> faces;  // each face's first frame
    for (const ContentFixedImage& f : b.m_Fixed) {
        const SpriteFileEntry& e = b.m_Writer.Entry(f.m_Index);
        // Parts from 100 up are faces. emplace keeps the picture already stored, so later frames
        // of the same face are ignored.
        if (f.m_Kind == CONTENT_FIXED_PERSON_TAB && f.m_Part >= 100)
            faces.emplace(f.m_Part, pixels_of(b.m_Writer, f.m_Index));
        switch (f.m_Kind) {
        case CONTENT_FIXED_CLASS_ICON:  // a tab's 24 x 24 face
        case CONTENT_FIXED_PERSON_TAB:
            EXPECT_TRUE(e.m_XOffset >= 0 && e.m_YOffset >= 0 && e.m_XOffset + e.m_Width <= 24 &&
                        e.m_YOffset + e.m_Height <= 24)
                << f.m_Index;
            break;
        case CONTENT_FIXED_AWARD:
            EXPECT_LE(e.m_Width, 24) << f.m_Index;
            EXPECT_LE(e.m_Height, 30) << f.m_Index;
            awards.insert(pixels_of(b.m_Writer, f.m_Index));
            ++award_count;
            break;
        case CONTENT_FIXED_SALE_MARKER:  // stands on its point in the tile's middle
            // The sprite's point is row 0, so a bottom edge of at most 1 means no pixel lies below
            // it.
            EXPECT_LE(e.m_YOffset + e.m_Height, 1) << f.m_Index;
            EXPECT_GE(e.m_XOffset, -8) << f.m_Index;
            EXPECT_LE(e.m_XOffset + e.m_Width, 8) << f.m_Index;
            EXPECT_GE(e.m_Height, 16) << f.m_Index;
            break;
        default: break;
        }
    }
    EXPECT_EQ(award_count, 17);
    EXPECT_EQ(int(awards.size()), award_count) << "two awards share a picture";
    // Faces 0-4 and 6-12 (no mood picks face 5); each its own.
    EXPECT_EQ(faces.size(), 12u);
    std::set<std::vector<uint8_t>> distinct;
    for (const auto& [part, picture] : faces)
        distinct.insert(picture);
    EXPECT_EQ(distinct.size(), faces.size()) << "two faces share a picture";
    EXPECT_NE(pixels_of(b.m_Writer, 22994), pixels_of(b.m_Writer, 22995));
}

TEST(ContentEffects, ZoomSlotsLieOutsideEveryNamedRange) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    // Every index drawn by a recorded use or by the fixed list; a reduction stored at one of them
    // would take the place of a picture asked for by number.
    std::set<uint32_t> named;
    for (const auto& [index, use] : b.m_Recorder.Uses())
        named.insert(index);
    for (const ContentFixedImage& f : b.m_Fixed)
        named.insert(f.m_Index);
    // The bands, ends included, in which reductions may be stored.
    const auto free_range = [](uint32_t i) {
        return i <= 1531 || (i >= 4789 && i <= 4946) || (i >= 5146 && i <= 5234) || (i >= 5632 && i <= 5803) ||
               (i >= 6444 && i <= 14256);
    };
    int chains = 0;
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i) {
        const SpriteFileEntry& e = b.m_Writer.Entry(i);
        if ((e.m_Flags & SPRITE_FLAG_HAS_HALF_SIZE) == 0)
            continue;
        // The zoom offset is a distance backwards: image 5000 with offset 100 uses slot 4900.
        // These two asserts rule out an image chaining to itself and keep the unsigned subtraction
        // from wrapping. A slot that has a further reduction is checked when the loop reaches it.
        ASSERT_GT(e.m_ZoomOffset, 0) << i;
        ASSERT_LE(e.m_ZoomOffset, i) << i;
        const uint32_t slot = i - e.m_ZoomOffset;
        EXPECT_TRUE(free_range(slot)) << "image " << i << " chains to " << slot;
        EXPECT_EQ(named.count(slot), 0u) << "image " << i << " chains to named " << slot;
        ++chains;
    }
    // Without this the test would pass when no image had a reduction at all.
    EXPECT_GT(chains, 0);
}

// What litter is, told by its shape as much as its colour: the twelve kinds (vomit and the
// stalls' empties) show at least eight outlines between them in their first view, where every
// kind was the same streak in another colour; and no pixel takes a remap colour (litter is
// drawn without the player's colours, so one showed the remap ramp's raw pink).
TEST(ContentEffects, LitterKindsAreToldApartByTheirShapes) {
    const Built& b = built();
    ASSERT_TRUE(b.m_Ok) << b.m_Error;
    // The first eight kinds are two indices apart and the last four are four apart, matching their
    // frame counts.
    constexpr uint32_t FIRST[12] = {23140, 23142, 23144, 23146, 23148, 23150, 23152, 23154, 23156, 23160, 23164, 23168};
    std::set<std::vector<uint8_t>> outlines;
    for (uint32_t first : FIRST) {
        const SpriteFileEntry& e = b.m_Writer.Entry(first);
        // Width and height lead the outline so that equal masks of different shape stay distinct:
        // 2 x 6 and 3 x 4 both hold 12 pixels.
        std::vector<uint8_t> outline{uint8_t(e.m_Width), uint8_t(e.m_Height)};
        for (uint8_t v : pixels_of(b.m_Writer, first)) {
            outline.push_back(v != 0);
            EXPECT_FALSE(v >= 243 && v < 255) << "litter image " << first << " takes remap colour " << int(v);
        }
        // Skips the two size bytes and asks for at least four drawn pixels, so a nearly blank
        // picture can't pass as an outline of its own.
        EXPECT_GT(std::count(outline.begin() + 2, outline.end(), uint8_t(1)), 3) << "litter image " << first;
        outlines.insert(outline);
    }
    EXPECT_GE(outlines.size(), 8u);
}
