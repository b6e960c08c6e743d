#pragma once
// Ride type 44's rising and falling turns: the seven-tile quarter turns (35, 37, banked 222,
// 224) lie over the level turn's boxes and segments; the four-tile ones (47, 49, banked 218,
// 220) draw on their first and last tiles only. The lower end's tunnel is type 7 at -8, the
// upper end's type 8 at +8. Built from the level tables; the mirrored turns reuse these.
#include <array>

#include "game/paint/tracks/rt44_turns.h"

namespace rt44_paint {

constexpr TrackPaintTunnel slope_end(const TrackPaintTunnel& level, bool upper) {
    return upper ? tun(level.m_Side, 8, 8) : tun(level.m_Side, 7, -8);
}

// The banked forms' thin upright boxes, 35 high.
constexpr TrackTileSprite side_x(uint32_t image, int ox = 0, int oy = 0) {
    TrackTileSprite s = box(image, 32, 1, 35, 0, 27);
    s.m_Offset = {int16_t(ox), int16_t(oy)};
    return s;
}
constexpr TrackTileSprite side_y(uint32_t image, int ox = 0, int oy = 0) {
    TrackTileSprite s = box(image, 1, 32, 35, 27, 0);
    s.m_Offset = {int16_t(ox), int16_t(oy)};
    return s;
}
constexpr TrackTileSprite post(uint32_t image) { return box(image, 1, 1, 35, 30, 30); }

// A thin box in place of a tile's track box: direction, tile, shape (0 side along x, 1 along
// y, 2 post).
struct Thin {
    int8_t m_Direction, m_Tile, m_Shape;
};

// Seven tiles. FIRST[d] is the image of direction d's tile 0, `step` +1 (rising: images in
// row order) or -1 (falling: each direction's images counted down).
template <size_t N>
constexpr std::array<TrackPieceTile, 28> seven(const uint32_t (&first)[4], int step, bool rising,
                                               const Thin (&thin)[N]) {
    std::array<TrackPieceTile, 28> out{};
    for (int d = 0; d < 4; ++d) {
        int k = 0;
        for (int s = 0; s < 7; ++s) {
            const TrackPieceTile& level = TURN_17[d * 7 + s];
            TrackPieceTile t = level;
            t.m_General = s == 3 ? 64 : 72;
            if (level.m_Sprites[0].m_Call != TRACK_TILE_NONE) {
                t.m_Sprites[0].m_Image = uint32_t(int(first[d]) + step * k++);
                for (const Thin& th : thin)
                    if (th.m_Direction == d && th.m_Tile == s) {
                        const uint32_t image = t.m_Sprites[0].m_Image;
                        t.m_Sprites[0] = th.m_Shape == 0   ? side_x(image)
                                         : th.m_Shape == 1 ? side_y(image)
                                                           : post(image);
                    }
            }
            if (t.m_Support.m_Segment >= 0)
                t.m_Support.m_Extension = 8;
            if (level.m_Tunnels[0].m_Side >= 0)
                t.m_Tunnels[0] = slope_end(level.m_Tunnels[0], (s != 0) == rising);
            out[size_t(d * 7 + s)] = t;
        }
    }
    return out;
}

constexpr Thin NO_THIN[1] = {{-1, -1, 0}};
constexpr Thin THIN_222[7] = {{1, 5, 0}, {1, 6, 0}, {2, 0, 0}, {2, 2, 2}, {2, 3, 2}, {2, 5, 2}, {2, 6, 1}};
constexpr Thin THIN_224[7] = {{2, 0, 0}, {2, 2, 2}, {2, 3, 2}, {2, 5, 2}, {2, 6, 1}, {3, 0, 1}, {3, 2, 1}};
constexpr uint32_t FIRST_35[4] = {17361, 17366, 17371, 17376};
constexpr uint32_t FIRST_37[4] = {17400, 17385, 17390, 17395};
constexpr uint32_t FIRST_222[4] = {17995, 18000, 18005, 18010};
constexpr uint32_t FIRST_224[4] = {18034, 18019, 18024, 18029};
constexpr auto TURN_35 = seven(FIRST_35, 1, true, NO_THIN);
constexpr auto TURN_37 = seven(FIRST_37, -1, false, NO_THIN);
constexpr auto TURN_222 = seven(FIRST_222, 1, true, THIN_222);
constexpr auto TURN_224 = seven(FIRST_224, -1, false, THIN_224);

// Four tiles: the track on tiles 0 and 3 as plain sprites, images in row order from `first`;
// tiles 1 and 2 raise the general support to h + 56. The rising turns stand direction 2's
// last column 10 long.
template <size_t N>
constexpr std::array<TrackPieceTile, 16> four(uint32_t first, bool rising, const Thin (&thin)[N]) {
    std::array<TrackPieceTile, 16> out{};
    uint32_t image = first;
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            if (s == 1 || s == 2) {
                out[size_t(d * 4 + s)] = only(56);
                continue;
            }
            const TrackPieceTile& level = TURN_43[d * 4 + s];
            TrackPieceTile t = level;
            const bool along_y = level.m_Sprites[0].m_Length.m_Y == 32;
            t.m_Sprites[0] = {TRACK_TILE_SPRITE,
                              image,
                              0,
                              along_y ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                              along_y ? TrackPaintXYZ{20, 32, 4} : TrackPaintXYZ{32, 20, 4},
                              {}};
            for (const Thin& th : thin)
                if (th.m_Direction == d && th.m_Tile == s)
                    t.m_Sprites[0] = along_y ? side_y(image, 6, 0) : side_x(image, 0, 6);
            ++image;
            t.m_Support.m_Extension = rising && d == 2 && s == 3 ? 10 : 8;
            if (level.m_Tunnels[0].m_Side >= 0)
                t.m_Tunnels[0] = slope_end(level.m_Tunnels[0], (s != 0) == rising);
            t.m_General = 72;
            out[size_t(d * 4 + s)] = t;
        }
    return out;
}
constexpr Thin THIN_218[3] = {{1, 3, 0}, {2, 0, 0}, {2, 3, 1}};
constexpr Thin THIN_220[3] = {{2, 0, 0}, {2, 3, 1}, {3, 0, 1}};
constexpr auto TURN_47 = four(17401, true, NO_THIN);
constexpr auto TURN_49 = four(17409, false, NO_THIN);
constexpr auto TURN_218 = four(18051, true, THIN_218);
constexpr auto TURN_220 = four(18059, false, THIN_220);

}  // namespace rt44_paint
