#pragma once
// Ride types 68 and 51: the track that leads onto the diagonal and lies on it: eighth turns
// (track types 133, 134, 137, 138; 135, 136, 139, 140 are them backwards), the flat diagonal
// (141), its slopes (142 to 153) and its banks (158 to 171). Included by rt68_51.h.

namespace rt68_51 {

// ---- Eighth turns (track types 133, 134, 137, 138) -------------------------------------------------

// A tile of an eighth turn: its box (length x 0: no sprite), the support's segment (-1: none)
// and the segments it takes.
struct EighthTile {
    Box m_Box;
    int8_t m_Support;
    uint16_t m_Segments;
};
constexpr Box NO_BOX = {{0, 0, 0}, {0, 0, 0}};
constexpr Box box(int lx, int ly, int lz, int bx, int by, int bz = 0) {
    return {{int16_t(lx), int16_t(ly), int16_t(lz)}, {bx, by, bz}};
}

// By turn (0: to the left, 133; 1: to the right, 134), direction and tile.
constexpr EighthTile EIGHTH[2][4][5] = {
    {
        {{BOX_A, 4, track_segs(4, 6, 7)},
         {box(32, 16, 4, 0, 0), -1, track_segs(0, 1, 4, 5, 6, 7)},
         {box(16, 16, 4, 0, 16), -1, track_segs(2, 3, 4, 6, 8)},
         {NO_BOX, -1, track_segs(1, 4, 5, 7)},
         {box(16, 16, 4, 16, 16), 3, track_segs(3, 4, 5, 6, 7, 8)}},
        {{BOX_B, 4, track_segs(4, 5, 8)},
         {box(16, 34, 4, 0, 0), -1, track_segs(0, 2, 4, 5, 6, 8)},
         {box(16, 16, 4, 16, 16), -1, track_segs(1, 3, 4, 7, 8)},
         {NO_BOX, -1, track_segs(0, 4, 5, 6)},
         {box(18, 16, 4, 16, 0), 1, track_segs(1, 4, 5, 6, 7, 8)}},
        {{BOX_A, 4, track_segs(4, 6, 7)},
         {box(32, 16, 4, 0, 16), -1, track_segs(2, 3, 4, 6, 7, 8)},
         {box(16, 16, 4, 16, 0), -1, track_segs(0, 1, 4, 5, 7)},
         {NO_BOX, -1, track_segs(2, 4, 6, 8)},
         {box(16, 16, 4, 0, 0), 0, track_segs(0, 4, 5, 6, 7, 8)}},
        {{BOX_B, 4, track_segs(4, 5, 8)},
         {box(16, 32, 4, 16, 0), -1, track_segs(1, 3, 4, 5, 7, 8)},
         {box(16, 16, 4, 0, 0), -1, track_segs(0, 2, 4, 5, 6)},
         {NO_BOX, -1, track_segs(3, 4, 7, 8)},
         {box(16, 16, 4, 0, 16), 2, track_segs(2, 4, 5, 6, 7, 8)}},
    },
    {
        {{BOX_A, 4, track_segs(4, 6, 7)},
         {box(32, 16, 4, 0, 16), -1, track_segs(2, 3, 4, 6, 7, 8)},
         {box(16, 16, 4, 0, 0), -1, track_segs(0, 1, 4, 5, 6)},
         {NO_BOX, -1, track_segs(3, 4, 7, 8)},
         {box(16, 16, 4, 16, 0), 1, track_segs(1, 4, 5, 6, 7, 8)}},
        {{BOX_B, 4, track_segs(4, 5, 8)},
         {box(16, 32, 4, 16, 0), -1, track_segs(1, 3, 4, 5, 7, 8)},
         {box(16, 16, 4, 0, 16), -1, track_segs(0, 2, 4, 6, 8)},
         {NO_BOX, -1, track_segs(1, 4, 5, 7)},
         {box(16, 16, 4, 0, 0), 0, track_segs(0, 4, 5, 6, 7, 8)}},
        {{BOX_A, 4, track_segs(4, 6, 7)},
         {box(34, 16, 4, 0, 0), -1, track_segs(0, 1, 4, 5, 6, 7)},
         {box(28, 28, 4, 4, 4), -1, track_segs(2, 3, 4, 7, 8)},
         {NO_BOX, -1, track_segs(0, 4, 5, 6)},
         {box(16, 18, 4, 0, 16), 2, track_segs(2, 4, 5, 6, 7, 8)}},
        {{BOX_B, 4, track_segs(4, 5, 8)},
         {box(16, 32, 4, 0, 0), -1, track_segs(0, 2, 4, 5, 6, 8)},
         {box(16, 16, 4, 16, 0), -1, track_segs(1, 3, 4, 5, 7)},
         {NO_BOX, -1, track_segs(2, 4, 6, 8)},
         {box(16, 16, 4, 16, 16), 3, track_segs(3, 4, 5, 6, 7, 8)}},
    },
};

// The banked turns lean: along one edge on the straight end, on a thin raised box elsewhere,
// in the directions where the bank faces the viewer.
constexpr Box eighth_banked_box(int type, int d, int s, const Box& flat) {
    const bool lean = (type == 137 && d == 1) || (type == 138 && d == 2);
    if (s == 0 && ((type == 137 && d == 0) || (type == 138 && d == 2)))
        return box(32, 1, 27, 0, 27);
    if (s == 0 && ((type == 137 && d == 1) || (type == 138 && d == 3)))
        return box(1, 32, 27, 27, 0);
    if (lean && s != 0)
        return {{flat.m_Length.m_X, flat.m_Length.m_Y, 1}, {flat.m_Box.m_X, flat.m_Box.m_Y, 27}};
    return flat;
}

constexpr uint32_t eighth_first_image(int type) {
    return type == 133 ? 18453 : type == 134 ? 18437 : type == 137 ? 18485 : 18469;
}

template <int RT, int TYPE>
constexpr List eighth(int i) {
    const int d = i / 5;
    const int s = i % 5;
    const EighthTile& t = EIGHTH[(TYPE == 134 || TYPE == 138) ? 1 : 0][d][s];
    List l;
    if (t.m_Box.m_Length.m_X != 0) {
        // Four pictures a direction, for tiles 0, 1, 2 and 4.
        const uint32_t picture = image(RT, eighth_first_image(TYPE), 870) + uint32_t(4 * d + (s == 4 ? 3 : s));
        const Box b = TYPE == 137 || TYPE == 138 ? eighth_banked_box(TYPE, d, s, t.m_Box) : t.m_Box;
        l.Add(track_op_box(T, picture, 0, {0, 0}, b.m_Length, b.m_Box));
    }
    if (t.m_Support >= 0)
        l.Add(track_op_metal(t.m_Support, SUPPORT));
    l.Add(track_op_block(t.m_Segments));
    if (s == 0 && (d == 0 || d == 3))
        l.Add(track_op_tunnel(d == 0 ? 0 : 1, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}

// ---- Diagonal track (track types 141 to 153, 158 to 171) ---------------------------------------

// A diagonal piece is drawn whole from one tile (TRACK_PAINT_DIAGONAL_SPRITE_TILE), its column
// stands on tile 3, and every tile takes the half of its segments towards the square's centre.
struct Diagonal {
    uint32_t m_Main;   // 68's picture in the main box; 0 none
    uint32_t m_Front;  // 68's front layer in the top box; 0 none
    int m_TopZ;        // the top box's height
    bool m_Small;      // a 16 x 16 box at the tile's corner in place of the main box
    bool m_Simple;     // the column is the simple one
    int m_Special;
    int m_General;
    int m_FirstGeneral;  // direction 0's tile 0
    int m_Lift;          // added with a lift; 0 none
    uint32_t m_Step;     // 51's pictures lie this far below 68's
};

// The sloped pieces: the six rising shapes' pictures follow one another from 18505.
constexpr uint32_t diagonal_slope_first(int up_type) {
    switch (up_type) {
    case 144: return 18505;
    case 147: return 18509;
    case 142: return 18513;
    case 145: return 18517;
    case 146: return 18521;
    default: return 18525;  // 143
    }
}
constexpr Diagonal diagonal_slope(int rt, int type, int d) {
    constexpr uint8_t UP[6] = {142, 143, 147, 146, 145, 144};  // 148 to 153 are these the other way
    const bool down = type >= 148;
    const int up = down ? UP[type - 148] : type;
    const int k = down ? (d + 2) & 3 : d;
    const bool even = (d & 1) == 0;
    int special = 0, general = 56;
    switch (type) {
    case 142:
    case 148: special = 8; break;
    case 143:
        special = even ? 32 : 36;
        general = 104;
        break;
    case 149:
        special = even ? 24 : 28;
        general = 104;
        break;
    case 144:
    case 153: general = 48; break;
    case 145:
        special = 16;
        general = 72;
        break;
    case 146:
        special = 21;
        general = 72;
        break;
    case 151:
        special = 17;
        general = 72;
        break;
    case 152:
        special = 8;
        general = 72;
        break;
    default: special = 4; break;  // 147, 150
    }
    // 68's lifts are only on the gentle slopes and the flat ends.
    const bool lift = rt != 68 || up == 142 || up == 144 || up == 147;
    Diagonal g{};
    g.m_Main = diagonal_slope_first(up) + uint32_t(k);
    g.m_Small = up == 146 && k == 1;
    g.m_Simple = true;
    g.m_Special = special;
    g.m_General = general;
    g.m_FirstGeneral = type == 150 ? 48 : general;
    g.m_Lift = lift ? (rt == 68 ? 62 : 70) : 0;
    g.m_Step = 676;
    return g;
}

// The banked pieces: 170, 158, 159, 164, 165, 162 and 163 have pictures of their own, from
// 18529, a transition's front layer after its four directions; the others are them turned.
constexpr Diagonal diagonal_bank(int type, int d) {
    int own = type, k = d;
    switch (type) {
    case 171: own = 170; break;
    case 160: own = 159; break;
    case 161: own = 158; break;
    case 166: own = 165; break;
    case 167: own = 164; break;
    case 168: own = 163; break;
    case 169: own = 162; break;
    default: break;
    }
    if (own != type)
        k = (d + 2) & 3;
    uint32_t first = 0;
    switch (own) {
    case 170: first = 18529; break;
    case 158: first = 18533; break;
    case 159: first = 18538; break;
    case 164: first = 18543; break;
    case 165: first = 18548; break;
    case 162: first = 18553; break;
    default: first = 18558; break;  // 163
    }
    const bool left = own == 170 || own == 158 || own == 162 || own == 164;
    const bool front = k == (left ? 0 : 2);
    const bool sloped = type >= 162 && type <= 169;
    Diagonal g{};
    if (own == 170 && front)
        g.m_Front = first;  // the bank's edge only
    else
        g.m_Main = first + uint32_t(k);
    if (own != 170 && front)
        g.m_Front = first + 4;
    g.m_TopZ = sloped ? 35 : 27;
    g.m_Simple = sloped;
    g.m_Special = type >= 164 && type <= 167 ? 4 : 0;
    g.m_General = !sloped ? 32 : g.m_Special == 4 ? 56 : 48;
    g.m_FirstGeneral = type == 166 || type == 167 ? 48 : g.m_General;
    g.m_Step = 668;
    return g;
}

constexpr Diagonal diagonal_shape(int rt, int type, int d) {
    if (type == 141) {
        Diagonal g{};
        g.m_Main = 18501 + uint32_t(d);
        g.m_General = 32;
        g.m_FirstGeneral = 32;
        g.m_Lift = rt == 68 ? 62 : 70;
        g.m_Step = 676;
        return g;
    }
    return type <= 153 ? diagonal_slope(rt, type, d) : diagonal_bank(type, d);
}

// Entry 16 k + 4 d + s: tile s in direction d of the family's type k (TRACK_DIAGONAL_TYPES).
template <int RT>
constexpr List diagonal(int i) {
    const int d = i % 16 / 4;
    const int s = i % 4;
    const Diagonal g = diagonal_shape(RT, TRACK_DIAGONAL_TYPES[size_t(i / 16)], d);
    const TrackPaintVariant v = g.m_Lift != 0 ? track_lift(g.m_Lift) : TrackPaintVariant{};
    List l;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        if (g.m_Main != 0) {
            const uint32_t picture = image(RT, g.m_Main, g.m_Step);
            if (g.m_Small)
                l.Add(track_op_box(T, picture, 0, {-16, -16}, {16, 16, 4}, {0, 0, 0}, v));
            else
                l.Add(track_op_box(T, picture, 0, {-16, -16}, {32, 32, 4}, {-16, -16, 0}, v));
        }
        if (g.m_Front != 0)
            l.Add(track_op_box(T, image(RT, g.m_Front, g.m_Step), 0, {-16, -16}, {32, 32, 1}, {-16, -16, g.m_TopZ}));
    }
    if (s == 3) {
        const int segment = TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d];
        l.Add(g.m_Simple ? track_op_metal_simple(segment, SUPPORT, 0, g.m_Special)
                         : track_op_metal(segment, SUPPORT, 0, g.m_Special));
    }
    l.Add(track_op_block(track_paint_diagonal_segments(d, s)));
    l.Add(track_op_general(d == 0 && s == 0 ? g.m_FirstGeneral : g.m_General));
    return l;
}

}  // namespace rt68_51
