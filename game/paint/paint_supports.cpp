// The segment support block, the land's slope setters, wooden and metal supports.
#include "game/paint/paint_supports.h"

#include "game/paint/paint_session.h"

// Keeps a height, a foot code and flags for the segments of the tile being painted, plus a general
// and a water entry, and draws wooden and metal supports up from those heights. The land setters
// fill the entries first; later calls block segments or raise the general height, and a support
// call reads what is left. Wooden supports read the general and water entries and leave them
// unchanged, while metal ones read a segment and then mark the one they stood on as used, so the
// order of support calls changes the picture. All of it goes through the one global block, so a
// reset has to come before the land is set.
SegmentSupportBlock g_PaintSupports;

namespace {

// Quarter k of the painter's frame (the quarter numbering of the map) and its segments:
// 0 high x high y, 1 high x low y, 2 low x low y, 3 low x high y.
constexpr uint16_t QUARTER_SEGMENTS[4] = {
    PAINT_SEGMENT_CORNER_3 | PAINT_SEGMENT_EDGE_7 | PAINT_SEGMENT_EDGE_8,
    PAINT_SEGMENT_CORNER_1 | PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_7,
    PAINT_SEGMENT_CORNER_0 | PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_6,
    PAINT_SEGMENT_CORNER_2 | PAINT_SEGMENT_EDGE_6 | PAINT_SEGMENT_EDGE_8,
};

}  // namespace

// Clears the flags too. As supports_shown() needs bit 0x01 in the general entry's flags, no
// support is drawn after a reset until that bit is set again.
void paint_supports_reset() {
    for (SegmentSupportEntry& e : g_PaintSupports.m_Entries)
        e = {PAINT_SUPPORT_HEIGHT_NONE, 0, 0};
}

namespace {

// Writes height and slope but carries the old flags over. Bits at or above PAINT_SEGMENT_COUNT are
// ignored.
void set_segments(uint16_t segments, uint16_t height, uint8_t slope) {
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s) {
        if (segments & (1u << s))
            g_PaintSupports.m_Entries[s] = {height, slope, g_PaintSupports.m_Entries[s].m_Flags};
    }
}

// Only raises: a height at or below the present one changes nothing, not even the slope, so
// callers may report their tops in any order and the highest wins. PAINT_SUPPORT_HEIGHT_NONE skips
// that comparison and blocks the entry, leaving its slope as it was.
void set_general(uint16_t height, uint8_t slope) {
    SegmentSupportEntry& general = g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL];
    if (height == PAINT_SUPPORT_HEIGHT_NONE) {
        general.m_Height = PAINT_SUPPORT_HEIGHT_NONE;
        return;
    }
    if (height <= general.m_Height)
        return;
    general.m_Height = height;
    general.m_Slope = slope;
}

uint16_t general_height() { return g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height; }

}  // namespace

void paint_set_segment_support_height(uint16_t segments, uint16_t height, uint8_t slope) {
    PaintCallScope c(PAINT_CALL_SEGMENTS, {segments, height, slope});
    set_segments(segments, height, slope);
}

void paint_set_general_support_height(uint16_t height, uint8_t slope) {
    PaintCallScope c(PAINT_CALL_GENERAL, {height, slope});
    // Read before set_general() runs, as the old height is gone afterwards.
    c.SetBefore(general_height());
    set_general(height, slope);
}

// For example q = 0 gives 0 ^ 2 = 2, the low x, low y row with corner 0, and q = 3 gives row 1
// with corner 1. The mask lets a rotated quadrant above 3 wrap round.
uint16_t paint_quadrant_segments(int q) {
    // Element quadrant q lies in map quarter q XOR 2 (quadrant 0 is low x, low y).
    return QUARTER_SEGMENTS[(q ^ 2) & 3];
}

void paint_block_segments(uint16_t segments) {
    // The unobserved path does the same work without building a call scope. Both paths have to
    // stay equal in effect.
    if (!paint_calls_observed()) {
        set_segments(segments, PAINT_SUPPORT_HEIGHT_NONE, 0);
        return;
    }
    PaintCallScope c(PAINT_CALL_BLOCK, {segments});
    set_segments(segments, PAINT_SUPPORT_HEIGHT_NONE, 0);
}

// The new top counts as flat, so a wooden support above it starts with a flat foot and not with
// one cut for the land.
void paint_raise_general_support(uint16_t top) {
    if (!paint_calls_observed()) {
        set_general(top, PAINT_SUPPORT_SLOPE_FLAT);
        return;
    }
    PaintCallScope c(PAINT_CALL_RAISE_GENERAL, {top});
    c.SetBefore(general_height());
    set_general(top, PAINT_SUPPORT_SLOPE_FLAT);
}

// ---- Land slopes -----------------------------------------------------------------------------------

namespace {

// m_Raise is added to the land height; m_Code is the slope code from which a support's foot is
// chosen at that segment, and it can differ from the slope of the whole tile.
struct SlopeSegment {
    uint8_t m_Raise;
    uint8_t m_Code;
};
// In the rows, slope bits 1, 2, 4 and 8 lift corner segments 3, 1, 0 and 2. Slope 1, for instance,
// raises corner 3 by 12 and its two edges 7 and 8 by 6, and leaves the rest at 0.
struct SlopeRow {
    uint8_t m_Slope;
    SlopeSegment m_Segments[PAINT_SEGMENT_COUNT];
};

// Heights above the land and foot codes of segments 0-8 for the shaped slopes; every
// other slope is flat. The general entry takes the land height and the slope itself.
constexpr SlopeRow SLOPE_ROWS[] = {
    {1, {{0, 0}, {0, 1}, {0, 1}, {12, 27}, {0, 1}, {0, 0}, {0, 0}, {6, 27}, {6, 27}}},
    {2, {{0, 2}, {12, 23}, {0, 0}, {0, 2}, {0, 2}, {6, 23}, {0, 0}, {6, 23}, {0, 0}}},
    {3, {{2, 3}, {14, 3}, {2, 3}, {14, 3}, {8, 3}, {8, 3}, {2, 3}, {14, 3}, {8, 3}}},
    {4, {{12, 30}, {0, 4}, {0, 4}, {0, 0}, {0, 4}, {6, 30}, {6, 30}, {0, 0}, {0, 0}}},
    {5, {{12, 30}, {0, 5}, {0, 5}, {12, 27}, {0, 5}, {6, 14}, {6, 14}, {6, 27}, {6, 27}}},
    {6, {{14, 6}, {14, 6}, {2, 6}, {2, 6}, {8, 6}, {14, 6}, {8, 6}, {8, 6}, {2, 6}}},
    {7, {{16, 7}, {16, 0}, {4, 23}, {16, 7}, {16, 7}, {16, 0}, {10, 23}, {16, 0}, {10, 23}}},
    {8, {{0, 8}, {0, 0}, {12, 29}, {0, 8}, {0, 8}, {0, 0}, {6, 29}, {0, 0}, {6, 29}}},
    {9, {{2, 9}, {2, 9}, {14, 9}, {14, 9}, {8, 9}, {2, 9}, {8, 9}, {8, 9}, {14, 9}}},
    {10, {{0, 10}, {12, 23}, {12, 29}, {0, 10}, {0, 10}, {6, 23}, {6, 29}, {6, 23}, {6, 29}}},
    {11, {{4, 27}, {16, 11}, {16, 11}, {16, 0}, {16, 11}, {10, 27}, {10, 27}, {16, 0}, {16, 0}}},
    {12, {{14, 12}, {2, 12}, {14, 12}, {2, 12}, {8, 12}, {8, 12}, {14, 12}, {2, 12}, {8, 12}}},
    {13, {{16, 13}, {4, 29}, {16, 0}, {16, 13}, {16, 13}, {10, 29}, {16, 0}, {10, 29}, {16, 0}}},
    {14, {{16, 0}, {16, 14}, {16, 14}, {4, 30}, {16, 14}, {16, 0}, {16, 0}, {10, 30}, {10, 30}}},
    {23, {{16, 23}, {28, 23}, {4, 23}, {16, 23}, {16, 23}, {22, 23}, {10, 23}, {22, 23}, {10, 23}}},
    {27, {{4, 27}, {16, 27}, {16, 27}, {28, 27}, {16, 27}, {10, 27}, {10, 27}, {22, 27}, {22, 27}}},
    {29, {{16, 29}, {4, 29}, {28, 29}, {16, 29}, {16, 29}, {10, 29}, {22, 29}, {10, 29}, {22, 29}}},
    {30, {{28, 30}, {16, 30}, {16, 30}, {4, 30}, {16, 30}, {22, 30}, {22, 30}, {10, 30}, {10, 30}}},
};

// Slope -> row of SLOPE_ROWS + 1 (0: flat).
constexpr auto SLOPE_ROW_INDEX = [] {
    struct {
        uint8_t m_Rows[32];
    } t{};
    for (int i = 0; i < int(sizeof(SLOPE_ROWS) / sizeof(SLOPE_ROWS[0])); ++i)
        t.m_Rows[SLOPE_ROWS[i].m_Slope] = uint8_t(i + 1);
    return t;
}();

// Unlike set_general() this also lowers a height, because the land starts the entries afresh. The
// flags stay.
void set_entry(int index, uint16_t height, uint8_t code) {
    SegmentSupportEntry& e = g_PaintSupports.m_Entries[index];
    e.m_Height = height;
    e.m_Slope = code;
}

}  // namespace

void paint_set_segment_heights_flat(uint16_t height) {
    // The bound is inclusive, so the general entry is set along with the segments. Code 0 lacks
    // the flat flag: supports on bare flat land get no wooden foot plate, while a metal type with
    // a foot still draws it.
    for (int s = 0; s <= PAINT_SUPPORT_GENERAL; ++s)
        set_entry(s, height, 0);
}

void paint_set_segment_heights_for_slope(int slope, uint16_t height) {
    // The mask keeps the index inside the 32 entries of the table.
    const int row = SLOPE_ROW_INDEX.m_Rows[slope & 31];
    if (row == 0) {
        paint_set_segment_heights_flat(height);
        return;
    }
    const SlopeRow& r = SLOPE_ROWS[row - 1];
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        set_entry(s, uint16_t(height + r.m_Segments[s].m_Raise), r.m_Segments[s].m_Code);
    // The general entry takes the unraised land height. A wooden support therefore starts at the
    // foot of the slope and climbs over it with its slope foot.
    set_entry(PAINT_SUPPORT_GENERAL, height, r.m_Slope);
}

// ---- Wooden supports -----------------------------------------------------------------------------

namespace {

// Steep codes such as 23 (0x17) also have low bits set and so match both masks. The steep test has
// to come before the gentle one.
constexpr uint8_t CODE_STEEP = 0x10;
constexpr uint8_t CODE_GENTLE = 0x0F;

// First image of each part. A slope foot set spans 22 images: 14 gentle ones, then 4 lower and 4
// upper halves of steep feet. A zero m_Special means the type has no special pieces.
struct WoodenType {
    uint16_t m_Full;
    uint16_t m_Half;
    uint16_t m_FlatFoot;
    uint16_t m_SlopeFoot;
    uint16_t m_Special;
};

constexpr WoodenType WOODEN_TYPES[PAINT_WOODEN_SUPPORT_TYPES] = {
    {3424, 3425, 3426, 3568, 3497}, {3422, 3423, 3426, 3546, 3497}, {3590, 3591, 3592, 3602, 0},
    {3593, 3594, 3595, 3624, 0},    {3596, 3597, 3598, 3646, 0},    {3599, 3600, 3601, 3668, 0},
    {3709, 3710, 3712, 3771, 3713}, {3707, 3708, 3711, 3749, 3713}, {3793, 3794, 3795, 3805, 0},
    {3796, 3797, 3798, 3827, 0},    {3799, 3800, 3801, 3849, 0},    {3802, 3803, 3804, 3871, 0},
};

constexpr WoodenSpecialPiece SMALL_PIECE = {0, 0, 0, 1, 1, 8, 0, 1};
constexpr WoodenSpecialPiece SHORT_PIECE = {0, 0, 0, 1, 1, 4, 0, 1};

// Indexed by special - 1, so entry 48 serves special 49. Every entry starts as the small piece and
// the exceptions overwrite it.
constexpr auto WOODEN_PIECES = [] {
    struct {
        WoodenSpecialPiece m_Pieces[PAINT_WOODEN_SPECIAL_PIECES];
    } t{};
    for (auto& p : t.m_Pieces)
        p = SMALL_PIECE;
    t.m_Pieces[13] = t.m_Pieces[17] = {10, 0, 0, 10, 32, 44, 1, 1};
    t.m_Pieces[14] = t.m_Pieces[18] = {0, 10, 0, 32, 10, 44, 1, 1};
    t.m_Pieces[21] = {10, 0, 2, 10, 32, 76, 1, 1};
    t.m_Pieces[22] = {0, 10, 2, 32, 10, 76, 1, 1};
    for (int i = 24; i < 28; ++i)
        t.m_Pieces[i] = SHORT_PIECE;
    t.m_Pieces[48] = {2, 2, 1, 28, 28, 2, 0, 1};
    return t;
}();

// Lets the NONE marker through, since rounding would turn it into an ordinary height.
uint16_t round_up_16(uint16_t v) { return v == PAINT_SUPPORT_HEIGHT_NONE ? v : uint16_t((v + 15) & ~15); }

int add_flat(uint32_t image, int32_t z, int32_t height) { return paint_add_sprite(image, z, 0, 0, 32, 32, height); }

int add_foot(uint32_t image, int32_t z) { return paint_add_sprite_box(image, z, 0, 0, 32, 32, 12, 0, 0, 2); }

// Draws the piece that ends a wooden support at z and returns 1, or returns -1 if there is none to
// draw. special counts from 1, with 0 for none, and is checked against the piece count before it
// indexes the table.
int special_piece(const WoodenSupportImages& images, uint32_t special, uint32_t colour, int32_t z) {
    if (special == 0 || images.m_Special == 0 || int(special) > images.m_PieceCount)
        return -1;
    const WoodenSpecialPiece& p = images.m_Pieces[special - 1];
    if (!p.m_Valid)
        return -1;
    PaintSession& s = g_PaintSession;
    // The box offsets are handed over through the session, and the add calls below pass PAINT_KEEP
    // in their place, so these have to be set first.
    s.m_BoxOffsetX = p.m_X;
    s.m_BoxOffsetY = p.m_Y;
    s.m_BoxOffsetZ = int16_t(z + p.m_Z);
    const uint32_t image = (images.m_Special + special - 1) | colour;
    const int32_t lz = p.m_LengthZLess1 + 1;
    // Only an anchor made since the pool's last reset: the slots above the cursor are stale.
    PaintStruct* anchor = s.m_SupportAnchor;
    const PaintSlot* slot = reinterpret_cast<const PaintSlot*>(anchor);
    const PaintSlot* pool = paint_session_slots(s);
    const uint32_t size = s.m_Slots ? s.m_SlotCount : uint32_t(PAINT_POOL_SIZE);
    // An anchor counts only if it lies between the pool's start and its cursor, with the cursor
    // capped at the pool size. A stale pointer would otherwise link this sprite to an unrelated
    // one.
    const bool live = anchor != nullptr && slot >= pool && slot < pool + (s.m_NextFree < size ? s.m_NextFree : size);
    if (p.m_Hung && live) {
        // A hung piece skips sorting of its own and becomes the anchor's child. If the sprite
        // could not be added, the anchor's child is left alone, but the result is still 1.
        if (paint_add_sprite_box_unsorted(image, z, 0, 0, p.m_LengthX, p.m_LengthY, lz, PAINT_KEEP, PAINT_KEEP,
                                          PAINT_KEEP))
            anchor->m_Child = s.m_LastParent;
        return 1;
    }
    paint_add_sprite_box(image, z, 0, 0, p.m_LengthX, p.m_LengthY, lz, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
    return 1;
}

bool supports_shown() {
    return (g_PaintSession.m_PaintFlags & PAINT_FLAG_HIDE_SUPPORTS) == 0 &&
           (g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 0x01) != 0;
}

}  // namespace

// Codes 1 to 14 map to 0 to 13 and the four steep codes to 14 to 17, in the order of the images:
// 23, 30, 29, 27. The metal feet use another order, so the two functions are not interchangeable.
uint32_t paint_wooden_foot_offset(uint8_t code) {
    code &= 31;
    if (code >= 1 && code <= 14)
        return code - 1u;
    switch (code) {
    case 23: return 14;
    case 30: return 15;
    case 29: return 16;
    case 27: return 17;
    default: return 0;
    }
}

// Stacks a foot, then pieces of 32 and 16, from the general height up to height, and ends with the
// special piece. Returns 1 if something was put up and 0 if not, which includes hidden supports, a
// base above height and too little room for the slope foot.
int paint_wooden_support_with(const WoodenSupportImages& images, uint16_t height, uint32_t colour, uint32_t special,
                              bool variant) {
    if (!supports_shown())
        return 0;
    const SegmentSupportEntry& general = g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL];
    // The pieces are cut in steps of 16, so the base is rounded up: 50 becomes 64. The variant
    // rounds without the exception for the NONE marker.
    const uint16_t base = variant ? uint16_t(uint16_t(general.m_Height + 15) & ~15u) : round_up_16(general.m_Height);
    if (base > height)
        return 0;
    const int32_t d = int32_t(height) - base;
    const uint8_t c = general.m_Slope;
    int32_t z = base;
    int32_t n = 0;
    int result = 0;
    if (c & PAINT_SUPPORT_SLOPE_FLAT) {
        n = d >> 4;
        // With less than 16 units to fill, the variant leaves out the foot plate and draws the
        // special piece alone.
        if (variant && n == 0) {
            const int r = special_piece(images, special, colour, z);
            return r < 0 ? 0 : r;
        }
        add_flat(images.m_FlatFoot | colour, z - 2, 1);
        result = 1;
    } else if (c & CODE_STEEP) {
        // A steep foot takes up 32 units, hence the two steps taken off n and the 32 added to z
        // below.
        if (d < 32)
            return 0;
        n = (d >> 4) - 2;
        if (images.m_SlopeFoot != 0) {
            const uint32_t foot = (images.m_SlopeFoot + paint_wooden_foot_offset(c)) | colour;
            add_foot(foot, z);
            // The upper half of a steep foot lies 4 images after its lower half and stands 16
            // higher.
            add_foot(foot + 4, z + 16);
        } else {
            // A set without slope feet gets a flat plate just below the top of the slope instead,
            // 2 units under where the first piece starts.
            add_flat(images.m_FlatFoot | colour, z + 30, 1);
        }
        z += 32;
        result = 1;
    } else if (c & CODE_GENTLE) {
        if (d < 16)
            return 0;
        n = (d >> 4) - 1;
        if (images.m_SlopeFoot != 0)
            add_foot((images.m_SlopeFoot + paint_wooden_foot_offset(c)) | colour, z);
        else
            add_flat(images.m_FlatFoot | colour, z + 14, 1);
        z += 16;
        result = 1;
    } else {
        // Code 0 is bare flat land: the pieces start on the ground with no foot.
        n = d >> 4;
    }

    const uint16_t water = g_PaintSupports.m_Entries[PAINT_SUPPORT_WATER].m_Height;
    // n counts steps of 16. From base 48 to height 112 n is 4: bit 16 of 48 is set, so a half
    // piece goes to 64, a full one (n = 3) to 96 and a half one (n = 1) to 112. Half pieces thus
    // bring z to a multiple of 32 before full ones are used.
    while (n > 0) {
        // A half piece where a full one would cross the water line, so that the next
        // piece starts exactly on it.
        if (n == 1 || (z & 16) || z + 16 == water) {
            add_flat(images.m_Half | colour, z, n == 1 ? 7 : 12);
            z += 16;
            n -= 1;
        } else {
            // The last full piece is boxed lower (with or without a half piece on top).
            add_flat(images.m_Full | colour, z, n <= 3 ? 23 : 28);
            z += 32;
            n -= 2;
        }
        result = 1;
    }
    // z is now the top of the stack, or the base if there was nothing to stack. A negative result
    // leaves the earlier one standing.
    if (special_piece(images, special, colour, z) > 0)
        result = 1;
    return result;
}

namespace {

// Checks the type before it indexes the table, then passes the built-in images on to the routine
// that also takes a caller's own set.
int wooden(uint16_t height, uint32_t type, uint32_t colour, uint32_t special, bool variant) {
    if (type >= uint32_t(PAINT_WOODEN_SUPPORT_TYPES))
        return 0;
    const WoodenType& t = WOODEN_TYPES[type];
    const WoodenSupportImages images = {t.m_Full,
                                        t.m_Half,
                                        t.m_FlatFoot,
                                        t.m_SlopeFoot,
                                        t.m_Special,
                                        WOODEN_PIECES.m_Pieces,
                                        PAINT_WOODEN_SPECIAL_PIECES};
    return paint_wooden_support_with(images, height, colour, special, variant);
}

}  // namespace

int paint_wooden_support(uint16_t height, uint32_t type, uint32_t colour, uint32_t special) {
    // The observed path takes the general height before drawing and hands the result to the scope;
    // the drawing itself is the same on both.
    if (!paint_calls_observed())
        return wooden(height, type, colour, special, false);
    PaintCallScope c(PAINT_CALL_WOODEN, {height, int32_t(type), int32_t(colour), int32_t(special)});
    c.SetBefore(general_height());
    return c.Done(wooden(height, type, colour, special, false));
}

int paint_wooden_support_variant(uint16_t height, uint32_t type, uint32_t colour, uint32_t special) {
    if (!paint_calls_observed())
        return wooden(height, type, colour, special, true);
    PaintCallScope c(PAINT_CALL_WOODEN_VARIANT, {height, int32_t(type), int32_t(colour), int32_t(special)});
    c.SetBefore(general_height());
    return c.Done(wooden(height, type, colour, special, true));
}

// ---- Metal supports ------------------------------------------------------------------------------

const PaintSegmentPosition g_PaintSegmentPositions[PAINT_SEGMENT_COUNT] = {
    {4, 4}, {28, 4}, {4, 28}, {28, 28}, {16, 16}, {16, 4}, {4, 16}, {28, 16}, {16, 28},
};

namespace {

// A zero m_Foot means the column starts on the slope with no foot. m_Drop is how far below the
// asked height the crossbeam of this type lies.
struct MetalType {
    uint16_t m_Foot;
    uint16_t m_Column;
    uint8_t m_Drop;
    uint16_t m_Extension;
};

constexpr MetalType METAL_TYPES[PAINT_METAL_SUPPORT_TYPES] = {
    {3275, 3241, 6, 3258}, {3311, 3294, 3, 3294}, {3330, 3294, 3, 3294}, {3366, 3349, 6, 3349}, {0, 3690, 3, 3690},
    {0, 3690, 3, 3690},    {0, 3173, 6, 3173},    {0, 3190, 6, 3190},    {0, 3207, 6, 3207},    {0, 3224, 6, 3224},
    {0, 3156, 4, 3156},    {3275, 3241, 3, 3258}, {3366, 3385, 6, 3385},
};

// The column is the crossbeam kind, the row comes from CROSSBEAM_SET_OF_TYPE.
constexpr uint16_t CROSSBEAM_SETS[6][8] = {
    {3402, 3403, 3402, 3403, 3404, 3405, 3404, 3405}, {3406, 3407, 3406, 3407, 3408, 3409, 3408, 3409},
    {3410, 3415, 3410, 3415, 3412, 3417, 3412, 3417}, {3414, 3411, 3414, 3411, 3416, 3413, 3416, 3413},
    {3410, 3411, 3410, 3411, 3412, 3413, 3412, 3413}, {3418, 3419, 3418, 3419, 3420, 3421, 3420, 3421},
};
constexpr uint8_t CROSSBEAM_SET_OF_TYPE[PAINT_METAL_SUPPORT_TYPES] = {0, 1, 1, 0, 1, 1, 2, 2, 3, 3, 4, 5, 0};

// Offset from the asked segment and box size of a beam. Kinds 0 to 3 reach towards low x, high y,
// high x and low y with a length of 18; kinds 4 to 7 repeat these directions with a length of 32.
struct CrossbeamKind {
    int8_t m_X;
    int8_t m_Y;
    uint8_t m_LengthX;
    uint8_t m_LengthY;
};
constexpr CrossbeamKind CROSSBEAM_KINDS[8] = {
    {-15, -1, 18, 3}, {0, -2, 3, 18}, {-2, -1, 18, 3}, {-1, -15, 3, 18},
    {-26, -1, 32, 3}, {0, -2, 3, 32}, {-2, -1, 32, 3}, {-1, -26, 3, 32},
};

// The neighbouring segment to try and the kind of beam that reaches it. Within a row the order is
// the preference, and short beams come before long ones.
struct Candidate {
    uint8_t m_Segment;
    uint8_t m_Kind;
};
// Rows 0-8 by segment; the centre's row turns with the view (rows 9-11 for rotations 1-3).
constexpr Candidate CANDIDATES[12][4] = {
    {{5, 2}, {6, 1}, {1, 6}, {2, 5}}, {{7, 1}, {5, 0}, {3, 5}, {0, 4}}, {{6, 3}, {8, 2}, {0, 7}, {3, 6}},
    {{8, 0}, {7, 3}, {2, 4}, {1, 7}}, {{5, 3}, {6, 0}, {8, 1}, {7, 2}}, {{1, 2}, {0, 0}, {4, 1}, {8, 5}},
    {{0, 3}, {2, 1}, {4, 2}, {7, 6}}, {{3, 1}, {1, 3}, {4, 0}, {6, 4}}, {{2, 0}, {3, 2}, {4, 3}, {5, 7}},
    {{6, 0}, {8, 1}, {7, 2}, {5, 3}}, {{8, 1}, {7, 2}, {5, 3}, {6, 0}}, {{7, 2}, {5, 3}, {6, 0}, {8, 1}},
};

enum class MetalForm { NORMAL, SIMPLE };

// Puts a column under the asked segment, or under a neighbour joined by a crossbeam if the asked
// one is too high or blocked. Returns 0 for a bad segment or type and when no neighbour will do.
// Hidden supports return 1, unlike the wooden ones, so a caller does not take them for a failed
// placement.
int metal(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour, int32_t extension, MetalForm form) {
    if (!supports_shown())
        return 1;
    if (segment >= uint32_t(PAINT_SEGMENT_COUNT) || type >= uint32_t(PAINT_METAL_SUPPORT_TYPES))
        return 0;
    const MetalType& t = METAL_TYPES[type];
    SegmentSupportEntry* entries = g_PaintSupports.m_Entries;
    uint16_t kept = PAINT_SUPPORT_HEIGHT_NONE;
    int32_t top = height;
    uint32_t s = segment;
    // The way up from this segment is closed, so the column has to stand elsewhere.
    if (entries[segment].m_Height > height) {
        // What the neighbour's height becomes afterwards: at the asked height it can carry a
        // later, higher support. A column straight under its own segment leaves NONE there.
        kept = height;
        const int32_t beam = int32_t(height) - t.m_Drop;
        if (beam < 0)
            return 1;
        int row = int(segment);
        const uint32_t rotation = g_PaintSession.m_Rotation & 3;
        // Rotation 1 gives row 9 and rotation 3 gives row 11. Rotation 0 stays on row 4, the
        // centre's own.
        if (segment == 4 && rotation != 0)
            row = 8 + int(rotation);
        const Candidate* found = nullptr;
        for (const Candidate& c : CANDIDATES[row]) {
            // Strictly lower, so at least one unit of column fits under the beam.
            if (int32_t(entries[c.m_Segment].m_Height) < beam) {
                found = &c;
                break;
            }
        }
        if (found == nullptr)
            return 0;
        // Since short beams are listed first, a long one here means no short one was possible; the
        // simple form gives up then.
        if (form == MetalForm::SIMPLE && found->m_Kind >= 4)
            return 0;
        const CrossbeamKind& k = CROSSBEAM_KINDS[found->m_Kind];
        const PaintSegmentPosition& p = g_PaintSegmentPositions[segment];
        paint_add_sprite(colour + CROSSBEAM_SETS[CROSSBEAM_SET_OF_TYPE[type]][found->m_Kind], beam, p.m_X + k.m_X,
                         p.m_Y + k.m_Y, k.m_LengthX, k.m_LengthY, 2);
        s = found->m_Segment;
        // The column now ends at the beam instead of at the asked height. With a drop of 6 and
        // height 96 that is 90.
        top = beam;
    }

    const PaintSegmentPosition& p = g_PaintSegmentPositions[s];
    int32_t bottom = entries[s].m_Height;
    const uint8_t code = entries[s].m_Slope;
    // The foot is 6 high and is left out where it would not fit or where the segment is already
    // flat from an earlier support.
    if (!(code & PAINT_SUPPORT_SLOPE_FLAT) && top - bottom >= 6 && t.m_Foot != 0) {
        paint_add_sprite((t.m_Foot + paint_metal_foot_offset(code)) | colour, bottom, p.m_X, p.m_Y, 0, 0, 6);
        bottom += 6;
    }
    // The first piece ends at the next multiple of 16, or at top if that is nearer, so the later
    // ones start on multiples of 16. From bottom 38 to top 100 the pieces are 10, 16, 16, 16 and 4
    // long.
    int32_t m = (bottom & ~15) + 16;
    if (m > top)
        m = top;
    // Column images are ordered by length from 1 to 16, so a piece of 10 uses m_Column + 9.
    if (m - bottom >= 1)
        paint_add_sprite(colour + t.m_Column + uint32_t(m - bottom) - 1, bottom, p.m_X, p.m_Y, 0, 0, m - bottom);
    int piece = 0;
    for (int32_t z = m; z < top; z += 16) {
        const int32_t length = top - z < 16 ? top - z : 16;
        ++piece;
        // Each fourth piece after the first one uses the image at m_Column + 16, if it is a full
        // 16 long. A shorter last piece keeps the image for its length.
        const uint32_t image = (piece % 4 == 0 && length == 16) ? t.m_Column + 16u : t.m_Column + uint32_t(length) - 1;
        paint_add_sprite(colour + image, z, p.m_X, p.m_Y, 0, 0, length);
    }
    // Marks the segment the column stands on, which is the neighbour if a beam was used. The flat
    // flag stops a later support from drawing a slope foot there.
    entries[s].m_Height = kept;
    entries[s].m_Slope |= PAINT_SUPPORT_SLOPE_FLAT;

    if (extension != 0) {
        // The extension rises over the asked segment, not over the neighbour that may hold the
        // column.
        const PaintSegmentPosition& first = g_PaintSegmentPositions[segment];
        // Only the low 16 bits count, read as signed. The sign picks the start and the images, the
        // size gives the length: 20 at height 96 runs from 96 to 116, and -20 runs from 95 to 115.
        const int16_t e16 = int16_t(extension);
        const bool up = e16 > 0;
        const int32_t from = up ? height : int32_t(height) - 1;
        const int32_t to = from + (up ? e16 : -int32_t(e16));
        for (int32_t z = from; z < to; z += 16) {
            const int32_t length = to - z < 16 ? to - z : 16;
            const uint32_t image =
                up ? colour + t.m_Column + uint32_t(length) - 1 : (t.m_Extension + uint32_t(length) - 1) | colour;
            paint_add_sprite_box(image, z, first.m_X, first.m_Y, 0, 0, 1, first.m_X, first.m_Y, from - z);
        }
    }
    return 1;
}

}  // namespace

// Codes up to 14 are their own offset, with 0 for flat land, and the steep codes 23, 27, 29 and 30
// follow as 15 to 18.
uint32_t paint_metal_foot_offset(uint8_t code) {
    code &= 31;
    if (code <= 14)
        return code;
    switch (code) {
    case 23: return 15;
    case 27: return 16;
    case 29: return 17;
    case 30: return 18;
    default: return 0;
    }
}

namespace {

// Lends the segment the general height for one call, with its own slope code kept, and then puts
// the whole entry back, so the asked segment is not marked as used. A neighbour reached by a
// crossbeam does stay marked.
int metal_from_general(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour, int32_t extension) {
    if (segment >= uint32_t(PAINT_SEGMENT_COUNT))
        return 0;
    SegmentSupportEntry& e = g_PaintSupports.m_Entries[segment];
    const SegmentSupportEntry saved = e;
    e.m_Height = g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height;
    const int result = metal(height, segment, type, colour, extension, MetalForm::NORMAL);
    e = saved;
    return result;
}

int metal_alternate(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour, int32_t extension) {
    // Draws on every second tile like a chessboard: (0, 0) and (32, 32) get a support, (32, 0)
    // does not. The skipped tiles return 1 as if it had been placed.
    if ((g_PaintSession.m_TileX ^ g_PaintSession.m_TileY) & 32)
        return 1;
    return metal(height, segment, type, colour, extension, MetalForm::NORMAL);
}

// Runs before metal() has checked the segment, so it needs its own range check.
uint16_t segment_height(uint32_t segment) {
    return segment < uint32_t(PAINT_SEGMENT_COUNT) ? g_PaintSupports.m_Entries[segment].m_Height
                                                   : PAINT_SUPPORT_HEIGHT_NONE;
}

// The observed form of one metal support call.
int observed_metal(uint8_t kind, int result_of(uint16_t, uint32_t, uint32_t, uint32_t, int32_t), uint16_t height,
                   uint32_t segment, uint32_t type, uint32_t colour, int32_t extension) {
    PaintCallScope c(kind, {height, int32_t(segment), int32_t(type), int32_t(colour), extension});
    // metal() may overwrite this height, so it is taken before the call.
    c.SetBefore(segment_height(segment));
    return c.Done(result_of(height, segment, type, colour, extension));
}

// metal_normal and metal_simple fix the form, so that they share the signature observed_metal()
// takes as a function pointer.
int metal_normal(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour, int32_t extension) {
    return metal(height, segment, type, colour, extension, MetalForm::NORMAL);
}

int metal_simple(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour, int32_t extension) {
    return metal(height, segment, type, colour, extension, MetalForm::SIMPLE);
}

}  // namespace

int paint_metal_support_segment(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour, int32_t extension) {
    if (!paint_calls_observed())
        return metal_normal(height, segment, type, colour, extension);
    return observed_metal(PAINT_CALL_METAL, metal_normal, height, segment, type, colour, extension);
}

int paint_metal_support_segment_simple(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour,
                                       int32_t extension) {
    if (!paint_calls_observed())
        return metal_simple(height, segment, type, colour, extension);
    return observed_metal(PAINT_CALL_METAL_SIMPLE, metal_simple, height, segment, type, colour, extension);
}

// For supports that start from the general height while the segment's own entry is to stay as it
// is.
int paint_metal_support_segment_from_general(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour,
                                             int32_t extension) {
    if (!paint_calls_observed())
        return metal_from_general(height, segment, type, colour, extension);
    return observed_metal(PAINT_CALL_METAL_GENERAL, metal_from_general, height, segment, type, colour, extension);
}

int paint_metal_support_alternate_tiles(uint16_t height, uint32_t segment, uint32_t type, uint32_t colour,
                                        int32_t extension) {
    if (!paint_calls_observed())
        return metal_alternate(height, segment, type, colour, extension);
    return observed_metal(PAINT_CALL_METAL_ALTERNATE, metal_alternate, height, segment, type, colour, extension);
}
