// Ride type 24: one-tile pieces on wooden columns (type 0 along x, 1 along y): level track
// with a rail sprite on its far side, slopes with the columns' wedges, one-tile turns,
// stations with wide slabs, three pieces animated by the ticks and one whose fitting shows
// while a passing train's countdown runs.
#include "game/paint/tracks/station_platforms.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_shared_art.h"

namespace {

using List = TrackPaintOpList<10>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};

// The deck and rail boxes of a level tile by axis.
constexpr TrackPaintXYZ deck_length(int d) { return track_axis_lengths(d, 32, 24, 12); }
constexpr TrackPaintBox deck_box(int d) { return track_axis_box(d, 0, 4); }

// Level track up to its tunnel: deck, rail, column, every segment, tunnel.
template <typename L>
constexpr void level(L& l, int d, uint32_t deck, uint32_t rail, int rail_z, bool overlay = false) {
    // The overlay is a child op with the deck's own length and box, so it has to follow the deck
    // directly; added after the rail it would hang on the rail instead. It differs from the deck
    // only in its picture, which steps with the ticks.
    l.Add(track_op_box(T, deck, 0, O, deck_length(d), deck_box(d)));
    if (overlay)
        l.Add(track_op_child(T, 0x5345, 0, O, deck_length(d), deck_box(d), track_ticks(2, 15)));
    l.Add(track_op_box(T, rail, 0, O, track_axis_lengths(d, 32, 1, rail_z), track_axis_box(d, 0, 27, 17)));
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(d & 1, 6));
}

// Each direction has its own deck and rail picture: d = 2 takes 0x52B5 and 0x52B9. The clearance
// is added here and not in level(), because triggered() ends with 48 and a station adds none of
// its own.
constexpr List flat(int d) {
    List l;
    level(l, d, 0x52B3 + uint32_t(d), 0x52B7 + uint32_t(d), 4);
    l.Add(track_op_general(32));
    return l;
}

// ---- Stations (track types 1-3, one set of painters) ----------------------------------------------

constexpr TrackStationPiece station(int, int d) {
    // The ops under the platforms are those of flat() without the clearance op. The first
    // parameter is ignored, so the piece depends on the direction alone, and its wide platform
    // pictures only on the axis (d & 1).
    TrackStationPiece p;
    level(p.m_Under, d, 0x52B3 + uint32_t(d), 0x52B7 + uint32_t(d), 4);
    p.m_Platform = 12;
    p.m_Images = TRACK_STATION_WIDE_PLATFORMS[d & 1];
    return p;
}

// ---- Slopes (track types 6, 9, 4 and, seen from the other end, 15, 12, 10) ------------------------

struct Slope {
    // Eight pictures a slope, four decks and then four rails. For SLOPE_6 with g = 2 the deck is
    // 0x52BB + 2 = 0x52BD and the rail 0x52BD + 4 = 0x52C1; the next slope starts at 0x52C3.
    uint32_t m_Images;  // deck + g, rail + g + 4
    int m_DeckZ, m_RailZ;
    // The bases 1, 5 and 9 give each kind of slope four numbers of its own: 1 to 4, 5 to 8 and 9
    // to 12.
    int m_Special;  // the wedge of g = 0; + g
    int m_General;
    const TrackPaintTunnel* m_Tunnels;  // by g
    bool m_Reversed;                    // geometry direction g = d + 2
};
// An entry reads side, tunnel type, height offset. The side equals g & 1, and g = 1 and 2 are the
// directions that meet the raised end, which is why their types (and below also their offsets)
// differ from those of 0 and 3.
constexpr TrackPaintTunnel G6_TUNNELS[4] = {{0, 6, 0}, {1, 8, 0}, {0, 8, 0}, {1, 6, 0}};
constexpr TrackPaintTunnel G9_TUNNELS[4] = {{0, 6, -8}, {1, 14, 8}, {0, 14, 8}, {1, 6, -8}};
constexpr TrackPaintTunnel G4_TUNNELS[4] = {{0, 7, -8}, {1, 8, 8}, {0, 8, 8}, {1, 7, -8}};
constexpr Slope SLOPE_6 = {0x52BB, 12, 27, 1, 48, G6_TUNNELS, false};
constexpr Slope SLOPE_9 = {0x52C3, 5, 19, 5, 40, G9_TUNNELS, false};
constexpr Slope SLOPE_4 = {0x52CB, 5, 35, 9, 56, G4_TUNNELS, false};
// The three reversed slopes share boxes, wedges, clearance and tunnels with 6, 9 and 4 and differ
// only in their pictures, so a change of geometry has to be made in both of a pair.
constexpr Slope SLOPE_15 = {0x52D3, 12, 27, 1, 48, G6_TUNNELS, true};
constexpr Slope SLOPE_12 = {0x52DB, 5, 19, 5, 40, G9_TUNNELS, true};
constexpr Slope SLOPE_10 = {0x52E3, 5, 35, 9, 56, G4_TUNNELS, true};

constexpr List slope(const Slope& s, int d) {
    // From here on everything is looked up by g, the pictures included. A reversed slope in
    // direction 3 gives (3 + 2) & 3 = 1, so it is built like an upward slope of direction 1.
    const int g = s.m_Reversed ? (d + 2) & 3 : d;
    List l;
    l.Add(track_op_box(T, s.m_Images + uint32_t(g), 0, O, track_axis_lengths(g, 32, 24, s.m_DeckZ), deck_box(g)));
    // The wedge of the rising directions hangs on the deck.
    if (g == 1 || g == 2)
        l.Add(track_op_anchor());
    // The rail must come after the anchor: at that point the deck is still the last box added,
    // which is what the wedge is to hang on.
    l.Add(track_op_box(T, s.m_Images + uint32_t(g) + 4, 0, O, track_axis_lengths(g, 32, 1, s.m_RailZ),
                       track_axis_box(g, 0, 27, 16)));
    // The wedge number is the base plus g, so SLOPE_9 with g = 2 asks for 5 + 2 = 7.
    l.Add(track_op_wooden(g & 1, s.m_Special + g));
    track_add_tunnel(l, s.m_Tunnels[g]);
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- One-tile turns (track types 50 and 51) --------------------------------------------------------

struct TurnSprite {
    uint32_t m_Image;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
struct Turn {
    TurnSprite m_Sprites[3];
    // Rows with two sprites leave the third one zeroed, so loops have to stop at this count and
    // not at the size of the array.
    int m_Count;
    int m_Support;
    bool m_Tunnel0, m_Tunnel1;
};
// Indexed by turn (0 for type 50, 1 for type 51) and direction. Deck boxes, column and tunnels of
// the second turn are those of the first one direction earlier: its direction 0 matches direction
// 3 above. The direction with three sprites has no tunnel, the one opposite has both.
constexpr Turn TURNS[2][4] = {
    {
        {{{0x52F0, {28, 26, 12}, {4, 2, 0}}, {0x52F8, {2, 1, 8}, {28, 27, 13}}}, 2, 0, true, false},
        {{{0x52F1, {28, 28, 12}, {0, 0, 0}}, {0x52F5, {1, 30, 8}, {27, 1, 13}}, {0x52F9, {30, 1, 8}, {1, 27, 13}}},
         3,
         1,
         false,
         false},
        {{{0x52F2, {26, 28, 12}, {2, 4, 0}}, {0x52FA, {1, 2, 8}, {27, 28, 13}}}, 2, 0, false, true},
        {{{0x52EF, {28, 28, 12}, {4, 4, 0}}, {0x52F7, {1, 1, 8}, {28, 28, 13}}}, 2, 1, true, true},
    },
    {
        {{{0x52EB, {28, 28, 12}, {4, 4, 0}}, {0x52F3, {1, 1, 8}, {28, 28, 13}}}, 2, 1, true, true},
        {{{0x52EC, {28, 26, 12}, {4, 2, 0}}, {0x52F4, {2, 1, 8}, {28, 27, 13}}}, 2, 0, true, false},
        {{{0x52ED, {28, 28, 12}, {0, 0, 0}}, {0x52F5, {1, 30, 8}, {27, 1, 13}}, {0x52F9, {30, 1, 8}, {1, 27, 13}}},
         3,
         1,
         false,
         false},
        {{{0x52EE, {26, 28, 12}, {2, 4, 0}}, {0x52F6, {1, 28, 8}, {27, 2, 13}}}, 2, 0, false, true},
    },
};

// Sprites go in first in table order, deck before rails. With at most three sprites and two
// tunnels the list stays within its ten places.
constexpr List turn(int type, int d) {
    const Turn& t = TURNS[type][d];
    List l;
    for (int i = 0; i < t.m_Count; ++i)
        l.Add(track_op_box(T, t.m_Sprites[i].m_Image, 0, O, t.m_Sprites[i].m_Length, t.m_Sprites[i].m_Box));
    l.Add(track_op_wooden(t.m_Support));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    if (t.m_Tunnel0)
        l.Add(track_op_tunnel(0, 6));
    if (t.m_Tunnel1)
        l.Add(track_op_tunnel(1, 6));
    l.Add(track_op_general(32));
    return l;
}
constexpr List turn_50(int d) { return turn(0, d); }
constexpr List turn_51(int d) { return turn(1, d); }

// ---- Animated pieces: the frames step with the ticks (track types 112, 113, 120) -----------------

constexpr TrackPaintVariant FRAME_8 = track_ticks(1, 7);

// Nine ops, one short of the list's ten places. The two fixed pictures differ in each direction,
// the moving ones only by axis, eight frames each: 0x5303 to 0x530A along x, then 0x530B to 0x5312
// along y.
constexpr List animated_tall(int d) {
    const bool y = d & 1;
    const TrackPaintXYZ tall = track_axis_lengths(d, 32, 1, 28);
    List l;
    l.Add(track_op_box(T, 0x52FB + uint32_t(d), 0, O, deck_length(d), deck_box(d)));
    l.Add(track_op_child(T, y ? 0x530B : 0x5303, 0, O, deck_length(d), deck_box(d), FRAME_8));
    l.Add(track_op_box(T, y ? 0x532B : 0x5323, 0, O, tall, track_axis_box(d, 0, 4, 17), FRAME_8));
    l.Add(track_op_box(T, 0x52FF + uint32_t(d), 0, O, tall, track_axis_box(d, 0, 27, 17)));
    // Laid over the fixed rail picture, so it repeats that box and has to follow it directly.
    l.Add(track_op_child(T, y ? 0x531B : 0x5313, 0, O, tall, track_axis_box(d, 0, 27, 17), FRAME_8));
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(d & 1, 9));
    l.Add(track_op_general(48));
    return l;
}

// The deck itself is animated here, so no child is needed. Each axis has eight deck frames
// followed by its rail: 0x5333 to 0x533A and 0x533B along x, 0x533C to 0x5343 and 0x5344 along y.
constexpr List animated_flat(int d) {
    const bool y = d & 1;
    List l;
    l.Add(track_op_box(T, y ? 0x533C : 0x5333, 0, O, deck_length(d), deck_box(d), FRAME_8));
    l.Add(track_op_box(T, y ? 0x5344 : 0x533B, 0, O, track_axis_lengths(d, 32, 1, 12), track_axis_box(d, 0, 27, 17)));
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(d & 1, 6));
    l.Add(track_op_general(32));
    return l;
}

constexpr List animated_overlay(int d) {
    List l;
    level(l, d, 0x52B3 + uint32_t(d), 0x52B7 + uint32_t(d), 4, true);
    l.Add(track_op_general(32));
    return l;
}

// ---- The piece a passing train sets off (track type 114) -------------------------------------------

constexpr List triggered(int d) {
    List l;
    level(l, d, 0x52B3 + uint32_t(d), 0x52B7 + uint32_t(d), 4);
    // The posts go on top of a complete level tile, in the third colour, and the clearance rises
    // to 48 from the 32 of plain level track.
    track_add_posts(l, d, TRACK_COLOUR_3, 13);
    l.Add(track_op_general(48));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_list_painters<flat, 4>();
constexpr auto STATION = track_station_piece_painters<station, 1>();
// The slope descriptors are template arguments, so they have to stay compile-time constants; each
// gets one painter per direction.
constexpr auto SLOPE_4_PAINTERS = track_table_painters<slope, SLOPE_4>();
constexpr auto SLOPE_6_PAINTERS = track_table_painters<slope, SLOPE_6>();
constexpr auto SLOPE_9_PAINTERS = track_table_painters<slope, SLOPE_9>();
constexpr auto SLOPE_10_PAINTERS = track_table_painters<slope, SLOPE_10>();
constexpr auto SLOPE_12_PAINTERS = track_table_painters<slope, SLOPE_12>();
constexpr auto SLOPE_15_PAINTERS = track_table_painters<slope, SLOPE_15>();
constexpr auto TURN_50 = track_list_painters<turn_50, 4>();
constexpr auto TURN_51 = track_list_painters<turn_51, 4>();
constexpr auto ANIMATED_TALL = track_list_painters<animated_tall, 4>();
// Directions 0 and 2 share one painter, 1 and 3 another.
constexpr auto ANIMATED_FLAT = track_axis_painters<animated_flat>();
constexpr auto TRIGGERED = track_list_painters<triggered, 4>();
constexpr auto ANIMATED_OVERLAY = track_list_painters<animated_overlay, 4>();

// The three station types share one set of painters. Up and down slopes need separate rows because
// their pictures differ, even though their geometry is the same turned by two.
constexpr TrackPaintRow RT24_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_STATION_FRONT, STATION),
    track_row(TRACK_TYPE_STATION_BACK, STATION),
    track_row(TRACK_TYPE_STATION_MIDDLE, STATION),
    track_row(TRACK_TYPE_GENTLE_UP, SLOPE_4_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP, SLOPE_6_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_TO_FLAT, SLOPE_9_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_DOWN, SLOPE_10_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_DOWN, SLOPE_12_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_DOWN_TO_FLAT, SLOPE_15_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_50),
    track_row(TRACK_TYPE_TURN_TINY_RIGHT, TURN_51),
    track_row(TRACK_TYPE_ANIMATED_112, ANIMATED_TALL),
    track_row(TRACK_TYPE_ANIMATED_113, ANIMATED_FLAT),
    track_row(TRACK_TYPE_ONE_PER_RIDE, TRIGGERED),
    track_row(TRACK_TYPE_ANIMATED_120, ANIMATED_OVERLAY),
};

}  // namespace

using Rt24Table = TrackPaintExpansion<RT24_ROWS>;
TRACK_PAINT_RIDE_TYPE(24, Rt24Table);
