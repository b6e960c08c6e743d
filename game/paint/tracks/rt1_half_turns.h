#pragma once
// Ride type 1's half turns: two quarter turns of four tiles (track types 88, 90) or seven
// (92, 94), climbing or falling 8 over each half; 89, 87, 93 and 91 run them the other way.
// A row's painters are its four half-sets in turn, one per direction, and the piece of
// direction d is half-set d followed by half-set d + 1.
#include <array>

#include "game/paint/tracks/rt1.h"

namespace rt1_paint {

enum : uint8_t { HALF_NONE, HALF_ENTRY, HALF_EXIT };

struct HalfSprite {
    int8_t m_K = -1;  // image base + k; -1: none
    TrackPaintXYZ m_Length{};
    TrackPaintBox m_Box{};
};
struct HalfTile {
    HalfSprite m_Sprites[2];
    uint8_t m_End;    // the column and the tunnel's offset of the half's entry or exit
    int8_t m_Tunnel;  // side; -1 none
    uint16_t m_Segments;
};

constexpr HalfTile NOTHING = {{}, HALF_NONE, -1, 0};

constexpr HalfTile HALF_4[4][4] = {
    {{{{0, {32, 20, 4}, {0, 6, 0}}}, HALF_ENTRY, 0, S(2, 4, 6, 7, 8)},
     NOTHING,
     {{{1, {16, 16, 4}, {16, 16, 0}}}, HALF_NONE, -1, S(3, 4, 7, 8)},
     {{{2, {20, 32, 4}, {6, 0, 0}}}, HALF_EXIT, 1, S(1, 4, 5, 7, 8)}},
    {{{{3, {20, 32, 4}, {6, 0, 0}}}, HALF_ENTRY, -1, S(3, 4, 5, 7, 8)},
     NOTHING,
     {{{4, {16, 16, 4}, {16, 0, 0}}}, HALF_NONE, -1, S(1, 4, 5, 7)},
     {{{5, {32, 20, 4}, {0, 6, 0}}, {12, {32, 1, 27}, {0, 27, 0}}}, HALF_EXIT, 0, S(0, 4, 5, 6, 7)}},
    {{{{6, {32, 1, 27}, {0, 27, 0}}}, HALF_ENTRY, -1, S(1, 4, 5, 6, 7)},
     NOTHING,
     {{{7, {16, 16, 2}, {0, 0, 27}}}, HALF_NONE, -1, S(0, 4, 5, 6)},
     {{{8, {1, 32, 27}, {27, 0, 0}}}, HALF_EXIT, -1, S(2, 4, 5, 6, 8)}},
    {{{{9, {20, 32, 4}, {6, 0, 0}}, {13, {1, 32, 27}, {27, 0, 0}}}, HALF_ENTRY, 1, S(0, 4, 5, 6, 8)},
     NOTHING,
     {{{10, {16, 16, 4}, {0, 16, 0}}}, HALF_NONE, -1, S(2, 4, 6, 8)},
     {{{11, {32, 20, 4}, {0, 6, 0}}}, HALF_EXIT, -1, S(3, 4, 6, 7, 8)}},
};

constexpr HalfTile HALF_7[4][7] = {
    {{{{0, {32, 20, 4}, {0, 6, 0}}}, HALF_ENTRY, 0, S(2, 4, 6, 7, 8)},
     NOTHING,
     {{{1, {32, 16, 4}, {0, 16, 0}}}, HALF_NONE, -1, S(2, 3, 4, 6, 7, 8)},
     {{{2, {16, 16, 4}, {0, 0, 0}}}, HALF_NONE, -1, S(0, 4, 5, 6)},
     NOTHING,
     {{{3, {16, 32, 4}, {16, 0, 0}}}, HALF_NONE, -1, S(1, 3, 4, 5, 7, 8)},
     {{{4, {20, 32, 4}, {6, 0, 0}}}, HALF_EXIT, 1, S(1, 4, 5, 7, 8)}},
    {{{{5, {20, 32, 4}, {6, 0, 0}}}, HALF_ENTRY, -1, S(3, 4, 5, 7, 8)},
     NOTHING,
     {{{6, {16, 32, 4}, {16, 0, 0}}}, HALF_NONE, -1, S(1, 3, 4, 5, 7, 8)},
     {{{7, {16, 16, 4}, {0, 16, 0}}}, HALF_NONE, -1, S(2, 4, 6, 8)},
     NOTHING,
     {{{8, {32, 16, 4}, {0, 0, 0}}}, HALF_NONE, -1, S(0, 1, 4, 5, 6, 7)},
     {{{9, {32, 20, 4}, {0, 6, 0}}, {20, {32, 1, 27}, {0, 27, 0}}}, HALF_EXIT, 0, S(0, 4, 5, 6, 7)}},
    {{{{10, {32, 1, 27}, {0, 27, 0}}}, HALF_ENTRY, -1, S(1, 4, 5, 6, 7)},
     NOTHING,
     {{{11, {32, 16, 2}, {0, 0, 27}}}, HALF_NONE, -1, S(0, 1, 4, 5, 6, 7)},
     {{{12, {16, 16, 2}, {16, 16, 27}}}, HALF_NONE, -1, S(3, 4, 7, 8)},
     NOTHING,
     {{{13, {16, 32, 2}, {0, 0, 27}}}, HALF_NONE, -1, S(0, 2, 4, 5, 6, 8)},
     {{{14, {1, 32, 27}, {27, 0, 0}}}, HALF_EXIT, -1, S(2, 4, 5, 6, 8)}},
    {{{{15, {20, 32, 4}, {6, 0, 0}}, {21, {1, 32, 27}, {27, 0, 0}}}, HALF_ENTRY, 1, S(0, 4, 5, 6, 8)},
     NOTHING,
     {{{16, {16, 32, 4}, {0, 0, 0}}}, HALF_NONE, -1, S(0, 2, 4, 5, 6, 8)},
     {{{17, {16, 16, 4}, {16, 0, 0}}}, HALF_NONE, -1, S(1, 4, 5, 7)},
     NOTHING,
     {{{18, {32, 16, 4}, {0, 16, 0}}}, HALF_NONE, -1, S(2, 3, 4, 6, 7, 8)},
     {{{19, {32, 20, 4}, {0, 6, 0}}}, HALF_EXIT, -1, S(3, 4, 6, 7, 8)}},
};

// A half turn's numbers: image base, the columns' extensions and the tunnels' offsets at
// the entry and the exit of each half.
struct HalfTurn {
    uint32_t m_Base;
    int16_t m_Extension[2];
    int8_t m_TunnelOffset[2];
};

template <size_t N>
constexpr std::array<Tile, 4 * N> half_turn_ring(const HalfTile (&layout)[4][N], const HalfTurn& p) {
    std::array<Tile, 4 * N> ring{};
    for (size_t k = 0; k < 4; ++k)
        for (size_t t = 0; t < N; ++t) {
            const HalfTile& h = layout[k][t];
            Tile r = only(32);
            for (int i = 0; i < 2; ++i)
                if (h.m_Sprites[i].m_K >= 0)
                    r.m_Sprites[i] =
                        box(p.m_Base + uint32_t(h.m_Sprites[i].m_K), h.m_Sprites[i].m_Length, h.m_Sprites[i].m_Box);
            r.m_Segments = h.m_Segments;
            if (h.m_End != HALF_NONE) {
                const int end = h.m_End == HALF_ENTRY ? 0 : 1;
                r.m_Support = column(4, p.m_Extension[end]);
                if (h.m_Tunnel >= 0)
                    r.m_Tunnels[0] = {h.m_Tunnel, 0, p.m_TunnelOffset[end]};
            }
            ring[k * N + t] = r;
        }
    return ring;
}

constexpr auto HALF_88_RING = half_turn_ring(HALF_4, {25872, {2, 6}, {0, 8}});
constexpr auto HALF_90_RING = half_turn_ring(HALF_4, {25886, {6, 2}, {8, 0}});
constexpr auto HALF_92_RING = half_turn_ring(HALF_7, {25828, {1, 7}, {0, 8}});
constexpr auto HALF_94_RING = half_turn_ring(HALF_7, {25850, {7, 1}, {8, 0}});

}  // namespace rt1_paint
