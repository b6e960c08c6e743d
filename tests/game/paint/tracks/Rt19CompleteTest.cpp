/*
 * Checks ride type 19's painter rows against a second description of the same lookup. rt19_lookup
 * lists the painted types with their tile counts and forms of reuse, and role turns a type,
 * direction and tile into the type that owns the painter and a number within it. The main test
 * walks the 217 types, resolves each tile through the real rows and requires roles and painters to
 * pair off one to one. A smaller test tries the description itself on worked entries.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/paint/tracks/track_paint_reuse.h"
#include "tests/game/paint/tracks/Rt19Census.h"

namespace {

class Rt19Complete : public TrackPaintFixture {};

// Ride type 19's lookup written out a second time, type by type, apart from its rows: which
// role (own type, painter number) fills each (type, direction, tile). The rows must give one
// painter per role and the same painter wherever the roles meet.
enum class Form {
    OWN,      // one painter per direction and tile
    RING,     // half turns: tile s of direction d is ring painter (tiles / 2 x d + s) mod 2 x tiles
    HALVES,   // directions 2 and 3 are 0 and 1 with the tiles reversed
    LOOP,     // as HALVES, and tile 5 is tile 4 again
    AXES,     // one tile: direction 2 is 0, direction 3 is 1
    DERIVED,  // the source's direction d + k, tile order[s]
};
// m_Source, m_Shift and m_Order matter only to Form::DERIVED; an empty m_Order leaves the tiles in
// their own order.
struct Listed {
    int m_Type, m_Tiles;
    Form m_Form;
    int m_Source = -1, m_Shift = 0;
    std::vector<int> m_Order = {};
};

// Entry s names the source's tile that tile s takes. Not all of these are plain reversals: ORDER_7
// sends 0 to 6, but 1 to 4 and 2 to 5, so the pair 1, 2 keeps its inner order.
const std::vector<int> ORDER_3 = {2, 1, 0};
const std::vector<int> ORDER_4 = {3, 1, 2, 0};
const std::vector<int> REVERSED_4 = {3, 2, 1, 0};
const std::vector<int> ORDER_5 = {4, 2, 3, 1, 0};
const std::vector<int> ORDER_7 = {6, 4, 5, 3, 1, 2, 0};
const std::vector<int> ORDER_8 = {7, 5, 6, 4, 3, 1, 2, 0};
const std::vector<int> ORDER_14 = {13, 11, 12, 10, 8, 9, 7, 6, 4, 5, 3, 1, 2, 0};

// A type left out of the map must draw nothing. The source of a derived type is itself a type with
// painters of its own, so role never has to follow a chain of sources.
std::map<int, Listed> rt19_lookup() {
    std::map<int, Listed> p;
    auto own = [&](int first, int last, int tiles, Form form = Form::OWN) {
        for (int t = first; t <= last; ++t)
            p[t] = {t, tiles, form};
    };
    auto derived = [&](int type, int tiles, int source, int k, const std::vector<int>& order = {}) {
        p[type] = {type, tiles, Form::DERIVED, source, k, order};
    };
    own(0, 9, 1);
    const std::pair<int, int> one_tile[] = {{10, 4},  {11, 5},  {12, 9},  {13, 8},  {14, 7},  {15, 6}, {20, 19},
                                            {21, 18}, {28, 27}, {29, 26}, {30, 25}, {31, 24}, {33, 32}};
    for (const auto& [type, source] : one_tile)
        derived(type, 1, source, 2);
    derived(16, 7, 17, 1, ORDER_7);
    own(17, 17, 7);
    own(18, 19, 1);
    derived(22, 7, 23, 1, ORDER_7);
    own(23, 23, 7);
    own(24, 27, 1);
    own(32, 32, 1);
    own(34, 35, 7);
    derived(36, 7, 35, 1, ORDER_7);
    derived(37, 7, 34, 3, ORDER_7);
    own(38, 39, 4, Form::HALVES);
    own(40, 41, 10, Form::LOOP);
    // The sources are 43, 45, 49 and 47: the last two cross over, 46 taking 49 and 48 taking 47.
    for (int type : {42, 44, 46, 48})
        derived(type, 4, type == 46 ? 49 : type == 48 ? 47 : type + 1, 1, ORDER_4);
    for (int type : {43, 45, 47, 49})
        own(type, type, 4);
    own(56, 56, 4);
    derived(57, 4, 56, 0, REVERSED_4);
    own(58, 59, 3);
    derived(60, 3, 59, 1, ORDER_3);
    derived(61, 3, 58, 3, ORDER_3);
    derived(87, 8, 90, 0, ORDER_8);
    derived(89, 8, 88, 0, ORDER_8);
    own(88, 88, 8, Form::RING);
    own(90, 90, 8, Form::RING);
    derived(91, 14, 94, 0, ORDER_14);
    derived(93, 14, 92, 0, ORDER_14);
    own(92, 92, 14, Form::RING);
    own(94, 94, 14, Form::RING);
    derived(95, 1, 98, 1);
    own(96, 96, 1);
    derived(97, 1, 96, 1);
    own(98, 98, 1);
    own(99, 99, 1, Form::AXES);
    own(114, 114, 1);
    own(118, 119, 4);
    derived(121, 4, 118, 2, REVERSED_4);
    derived(122, 4, 119, 2, REVERSED_4);
    own(133, 134, 5);
    derived(135, 5, 134, 2, ORDER_5);
    derived(136, 5, 133, 3, ORDER_5);
    own(137, 138, 5);
    derived(139, 5, 138, 2, ORDER_5);
    derived(140, 5, 137, 3, ORDER_5);
    own(141, 153, 4);
    own(158, 171, 4);
    own(216, 216, 1, Form::AXES);
    return p;
}

using Role = std::pair<int, int>;  // own type, painter number

// Follows a derived type to its source, and directions 2 and 3 of halves and loops to 0 and 1,
// until an own painter's number comes out. lookup.at throws for a type that isn't listed, so look
// the type up first.
Role role(const std::map<int, Listed>& lookup, int type, int d, int s) {
    const Listed& p = lookup.at(type);
    switch (p.m_Form) {
    case Form::OWN: return {type, d * p.m_Tiles + s};
    // Neighbouring directions overlap by half. With 8 tiles there are 16 painters, so tile 4 of
    // direction 3 is (4 x 3 + 4) mod 16 = 0, the painter of tile 0 at direction 0.
    case Form::RING: return {type, (p.m_Tiles / 2 * d + s) % (2 * p.m_Tiles)};
    case Form::HALVES: return d >= 2 ? role(lookup, type, d - 2, p.m_Tiles - 1 - s) : Role{type, d * p.m_Tiles + s};
    case Form::LOOP:
        // Nine painters serve ten tiles, so direction 1 starts at 9, and tiles 6 to 9 move down
        // one because 5 shares 4's number.
        return d >= 2 ? role(lookup, type, d - 2, p.m_Tiles - 1 - s) : Role{type, d * 9 + (s <= 4 ? s : s - 1)};
    case Form::AXES: return {type, d & 1};
    case Form::DERIVED:
        // For 136 at direction 0, tile 0, this gives type 133, direction (0 + 3) & 3 = 3, tile
        // ORDER_5[0] = 4, and so painter 3 x 5 + 4 = 19.
        return role(lookup, p.m_Source, (d + p.m_Shift) & 3, p.m_Order.empty() ? s : p.m_Order[size_t(s)]);
    }
    return {-1, -1};
}

std::string where(int type, int d, int s) {
    return std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s);
}

}  // namespace

TEST_F(Rt19Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt19_census(), true)); }

TEST_F(Rt19Complete, TheLookupReadsAsItsWorkedEntries) {
    const std::map<int, Listed> lookup = rt19_lookup();
    struct Case {
        int type, d, s;
        int source, source_d, source_s;
    } cases[] = {
        {16, 0, 0, 17, 1, 6},   {16, 0, 6, 17, 1, 0}, {16, 3, 0, 17, 0, 6},  {89, 2, 1, 88, 2, 5},
        {93, 0, 7, 92, 0, 6},   {40, 2, 4, 40, 0, 5}, {40, 2, 5, 40, 0, 4},  {40, 3, 0, 40, 1, 9},
        {136, 0, 0, 133, 3, 4}, {61, 1, 0, 58, 0, 2}, {10, 3, 0, 4, 1, 0},   {88, 1, 0, 88, 0, 4},
        {88, 0, 0, 88, 3, 4},   {92, 3, 7, 92, 0, 0}, {92, 3, 13, 92, 0, 6}, {99, 2, 0, 99, 0, 0},
        {216, 3, 0, 216, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(role(lookup, c.type, c.d, c.s), role(lookup, c.source, c.source_d, c.source_s))
            << where(c.type, c.d, c.s);
    // Tile 4 and 5 of the loop are one painter; 89's first tile is 88's eighth.
    EXPECT_EQ(role(lookup, 40, 0, 5), (Role{40, 4}));
    EXPECT_EQ(role(lookup, 89, 2, 1), (Role{88, 13}));
}

TEST_F(Rt19Complete, RowsAgreeWithTheLookupTypeByType) {
    const TrackPaintDeclaration* decl = track_paint_declaration(19);
    ASSERT_NE(decl, nullptr);
    // The loop below indexes m_Quads up to 216, so a shorter table must stop the test here.
    ASSERT_EQ(decl->m_Table->m_Count, 217u);
    const std::map<int, Listed> lookup = rt19_lookup();
    EXPECT_EQ(lookup.size(), 110u);
    std::map<Role, TrackPainter> by_role;
    std::map<TrackPainter, Role> by_painter;
    int groups = 0, selectors = 0;
    for (int type = 0; type < 217; ++type) {
        SCOPED_TRACE(type);
        const bool own_group = decl->m_Table->m_Quads[type] != &g_TrackPaintNothingQuad;
        groups += own_group;
        int row = -1;
        for (size_t r = 0; r < decl->m_RowCount; ++r)
            if (decl->m_Rows[r].m_Type == type)
                row = int(r);
        const auto listed = lookup.find(type);
        if (listed == lookup.end()) {
            // The shared group that draws nothing.
            EXPECT_FALSE(own_group);
            // An unpainted type may have no row at all or a row of the kind that draws nothing.
            EXPECT_TRUE(row < 0 || decl->m_Rows[row].m_Kind == TRACK_ROW_NOTHING);
            continue;
        }
        EXPECT_TRUE(own_group);
        ASSERT_GE(row, 0);
        const int tiles = listed->second.m_Tiles;
        ASSERT_EQ(track_paint_detail::shape(decl->m_Rows, decl->m_RowCount, row).m_Tiles, tiles);
        // One selector per direction for a type of several tiles: 73 such types give the 292
        // below.
        if (tiles > 1)
            selectors += 4;
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < tiles; ++s) {
                const TrackPainter painter =
                    track_paint_detail::resolve(decl->m_Rows, decl->m_RowCount, row, d, s).m_Painter;
                ASSERT_NE(painter, nullptr) << where(type, d, s);
                ASSERT_NE(painter, paint_nothing) << where(type, d, s);
                const Role r = role(lookup, type, d, s);
                // emplace keeps an entry that already exists, so known holds the painter first met
                // for this role, and a different one fails. The second map does the same the other
                // way round, so two roles can't share a painter.
                const auto [known, fresh] = by_role.emplace(r, painter);
                EXPECT_EQ(known->second, painter) << where(type, d, s) << " and another tile of role " << r.first << "/"
                                                  << r.second << " take different painters";
                const auto [other, unseen] = by_painter.emplace(painter, r);
                EXPECT_EQ(other->second, r)
                    << where(type, d, s) << ": one painter for roles " << r.first << "/" << r.second << " and "
                    << other->second.first << "/" << other->second.second;
                (void)fresh;
                (void)unseen;
            }
    }
    EXPECT_EQ(groups, 110);
    EXPECT_EQ(selectors, 292);
    // The own painters of the half turns, tall types and plate; of the turns onto the
    // diagonal; the diagonal squares and slopes.
    auto count = [&](std::initializer_list<std::pair<int, int>> runs) {
        int n = 0;
        for (const auto& [role, painter] : by_role)
            for (const auto& [first, last] : runs)
                n += role.first >= first && role.first <= last;
        return n;
    };
    // 88 and 90 have 16 painters each, 92 and 94 have 28, and 96, 98 and 114 have 4: 32 + 56 + 12
    // = 100. Derived types add nothing, since by_role is keyed by the owning type.
    EXPECT_EQ(count({{87, 98}, {114, 114}}), 100);
    // 133, 134, 137 and 138 have 5 tiles in 4 directions, 80 painters in all, and 141 adds 16.
    EXPECT_EQ(count({{133, 141}}), 96);
    EXPECT_EQ(count({{142, 153}}), 192);
    EXPECT_EQ(count({{158, 171}}), 224);
}
