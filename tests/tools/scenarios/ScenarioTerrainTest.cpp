// The landscape planner: for each kind of land, every tile a surface the game can hold,
// the entrance's land flat, neighbouring tiles meeting along their edges (but for cliffs),
// water held in by its banks, and the words' promises kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/scenarios/ScenarioTerrain.h"

namespace {

TerrainRequest request(uint32_t words, uint32_t seed) {
    TerrainRequest r;
    r.m_Size = 62;
    r.m_Seed = seed;
    r.m_Words = words;
    r.m_GateSide = 's';
    // The entrance on the south side with its way out to the edge, the plaza inside.
    r.m_Keep = {{27, 42, 35, 60}};
    r.m_Core = {{26, 36, 36, 46}};
    return r;
}

// The corners of two neighbouring tiles along their shared edge: (a's, b's) pairs.
void shared_edge(const TerrainPlan& p, int x, int y, int dx, int dy, int out[2][2]) {
    // Corner positions: 0 (+x +y), 1 (+x -y), 2 (-x -y), 3 (-x +y).
    if (dx == 1) {  // b east of a: a's 0, 1 meet b's 3, 2
        out[0][0] = p.Corner(x, y, 0), out[0][1] = p.Corner(x + 1, y, 3);
        out[1][0] = p.Corner(x, y, 1), out[1][1] = p.Corner(x + 1, y, 2);
    } else {  // b south of a: a's 0, 3 meet b's 1, 2
        (void)dy;
        out[0][0] = p.Corner(x, y, 0), out[0][1] = p.Corner(x, y + 1, 1);
        out[1][0] = p.Corner(x, y, 3), out[1][1] = p.Corner(x, y + 1, 2);
    }
}

TEST(ScenarioBuilderTerrain, EveryKindOfLandIsASurfaceTheGameCanHold) {
    const struct {
        const char* m_Words;
        bool m_Water;
        bool m_Relief;  // spans six steps or more
    } cases[] = {
        {"flat,meadow", false, false},   {"rolling,woods", false, true}, {"hills,river", true, true},
        {"peaks,ice", false, true},      {"ridge,valley", false, true},  {"cliffs,rock", false, true},
        {"plateau,desert", false, true}, {"canyon,river", true, true},   {"lake,gardens", true, true},
        {"lakes,forest", true, true},    {"coast,cliffs", true, true},   {"islands", true, true},
        {"marsh,meadow", true, false},   {"springs,woods", true, true},  {"coast,rolling", true, true},
    };
    for (const auto& c : cases)
        for (uint32_t seed : {1u, 77u, 4040u}) {
            SCOPED_TRACE(std::string(c.m_Words) + " seed " + std::to_string(seed));
            uint32_t words = 0;
            std::string text = c.m_Words;
            for (size_t at = 0; at <= text.size();) {
                const size_t comma = std::min(text.find(',', at), text.size());
                const uint32_t bit = terrain_word(text.substr(at, comma - at));
                ASSERT_NE(bit, 0u) << text.substr(at, comma - at);
                words |= bit;
                at = comma + 1;
            }
            EXPECT_EQ(terrain_words(words), [&] {
                // The same words back, in the table's order.
                std::string joined;
                for (uint32_t b = 1; b != 0; b <<= 1)
                    if (words & b)
                        joined += (joined.empty() ? "" : ",") + terrain_words(b);
                return joined;
            }());
            const TerrainRequest r = request(words, seed);
            TerrainPlan p;
            std::string why;
            ASSERT_TRUE(terrain_plan(r, p, why)) << why;
            TerrainPlan again;
            ASSERT_TRUE(terrain_plan(r, again, why));
            EXPECT_TRUE(p.m_Corners == again.m_Corners && p.m_Water == again.m_Water && p.m_Style == again.m_Style &&
                        p.m_Wood == again.m_Wood);
            int low = 99, high = 0, wet = 0, bad_tiles = 0, bad_edges = 0, spilled = 0, wooded_keep = 0;
            for (int y = 1; y <= r.m_Size - 2; ++y)
                for (int x = 1; x <= r.m_Size - 2; ++x) {
                    // One step between the corners: a slope the land holds (no steep shapes).
                    if (p.High(x, y) - p.Low(x, y) > 1 || p.Base(x, y) < 2 || p.Base(x, y) > 58)
                        ++bad_tiles;
                    low = std::min(low, p.Low(x, y));
                    high = std::max(high, p.High(x, y));
                    const int level = p.m_Water[size_t(p.Index(x, y))];
                    if (level != 0) {
                        ++wet;
                        // Water stands only where the land dips under it.
                        if (level <= p.Low(x, y))
                            ++spilled;
                    }
                    for (const TerrainRect& k : r.m_Keep)
                        if (x >= k.m_X0 && x <= k.m_X1 && y >= k.m_Y0 && y <= k.m_Y1) {
                            EXPECT_EQ(p.Low(x, y), r.m_Ground) << x << "," << y;
                            EXPECT_EQ(p.High(x, y), r.m_Ground) << x << "," << y;
                            EXPECT_EQ(level, 0) << x << "," << y;
                            wooded_keep += p.m_Wood[size_t(p.Index(x, y))] != 0;
                        }
                    // Tiles meet along their edges unless one stands raised as a cliff, and
                    // a tile with water never sits beside a dry one lower than its water.
                    for (int d = 0; d < 2; ++d) {
                        const int nx = x + (d == 0), ny = y + (d == 1);
                        if (nx > r.m_Size - 2 || ny > r.m_Size - 2)
                            continue;
                        int e[2][2];
                        shared_edge(p, x, y, d == 0, d == 1, e);
                        const bool meet = e[0][0] == e[0][1] && e[1][0] == e[1][1];
                        const bool cliff =
                            (e[0][0] > e[0][1]) == (e[1][0] > e[1][1]) && e[0][0] != e[0][1] && e[1][0] != e[1][1];
                        if (!meet && !cliff)
                            ++bad_edges;
                        const int other = p.m_Water[size_t(p.Index(nx, ny))];
                        if (level != 0 && other == 0 && std::min(e[0][1], e[1][1]) < level)
                            ++spilled;
                        if (other != 0 && level == 0 && std::min(e[0][0], e[1][0]) < other)
                            ++spilled;
                    }
                }
            EXPECT_EQ(bad_tiles, 0);
            EXPECT_EQ(bad_edges, 0);
            EXPECT_EQ(spilled, 0);
            EXPECT_EQ(wooded_keep, 0);
            EXPECT_EQ(wet > 0, c.m_Water) << wet << " wet tiles";
            if (c.m_Relief) {
                EXPECT_GE(high - low, 6);
            }
        }
}

// A park named for its lake, springs, pools or river has them within reach of its gate: placed
// anywhere, they lay up to forty tiles off, out of reach of the paths a player lays first.
TEST(ScenarioBuilderTerrain, TheFirstWaterLiesWithinReachOfTheGate) {
    constexpr int GATE_X = 31, GATE_Y = 46;
    const uint32_t lands[] = {
        TERRAIN_LAKE | TERRAIN_ROLLING, TERRAIN_LAKES | TERRAIN_FOREST, TERRAIN_SPRINGS,
        TERRAIN_MARSH | TERRAIN_MEADOW, TERRAIN_RIVER | TERRAIN_HILLS,  TERRAIN_RIVER | TERRAIN_VALLEY};
    for (const uint32_t words : lands)
        for (uint32_t seed : {1u, 77u, 4040u, 9u, 123u}) {
            SCOPED_TRACE(terrain_words(words) + " seed " + std::to_string(seed));
            TerrainRequest r = request(words, seed);
            r.m_WaterX = GATE_X;
            r.m_WaterY = GATE_Y;
            TerrainPlan p;
            std::string why;
            ASSERT_TRUE(terrain_plan(r, p, why)) << why;
            int nearest = 1 << 20;
            for (int y = 1; y < p.m_Size - 1; ++y)
                for (int x = 1; x < p.m_Size - 1; ++x)
                    if (p.Wet(x, y))
                        nearest = std::min(nearest, std::max(std::abs(x - GATE_X), std::abs(y - GATE_Y)));
            // The reach is to the water's planned edge; the shore's noise takes a few tiles off.
            EXPECT_LE(nearest, TERRAIN_WATER_REACH + 4);
        }
}

// Springs are small ponds, not lakes: sized as the lakes were, they came out twelve tiles
// across, with water five tiles from the nearest dry land, where a park's text tells of a ring
// of springs in the sand.
TEST(ScenarioBuilderTerrain, SpringsAreSmallPonds) {
    for (const uint32_t words :
         {uint32_t(TERRAIN_SPRINGS), TERRAIN_SPRINGS | TERRAIN_WOODS, TERRAIN_SPRINGS | TERRAIN_DESERT})
        for (uint32_t seed : {1u, 77u, 4040u, 9u, 123u}) {
            SCOPED_TRACE(terrain_words(words) + " seed " + std::to_string(seed));
            TerrainPlan p;
            std::string why;
            ASSERT_TRUE(terrain_plan(request(words, seed), p, why)) << why;
            // How far each wet tile lies from dry land (in tiles, either way or both).
            int wet = 0, farthest = 0;
            for (int y = 1; y < p.m_Size - 1; ++y)
                for (int x = 1; x < p.m_Size - 1; ++x) {
                    if (!p.Wet(x, y))
                        continue;
                    ++wet;
                    int d = 1;
                    for (bool dry = false; !dry && d < 20; d += dry ? 0 : 1)
                        for (int ny = std::max(0, y - d); ny <= std::min(p.m_Size - 1, y + d) && !dry; ++ny)
                            for (int nx = std::max(0, x - d); nx <= std::min(p.m_Size - 1, x + d) && !dry; ++nx)
                                dry = !p.Wet(nx, ny);
                    farthest = std::max(farthest, d);
                }
            EXPECT_GT(wet, 0);
            EXPECT_LE(farthest, 4);
        }
}

TEST(ScenarioBuilderTerrain, TheWordsAreKnownAndAKeepOffTheMapIsRefused) {
    EXPECT_EQ(terrain_word("harbour"), 0u);
    EXPECT_EQ(terrain_word("lakes"), TERRAIN_LAKES);
    EXPECT_NE(TERRAIN_WATER_WORDS & terrain_word("coast"), 0u);
    TerrainRequest r = request(TERRAIN_HILLS, 5);
    r.m_Keep = {{0, 10, 5, 12}};
    TerrainPlan p;
    std::string why;
    EXPECT_FALSE(terrain_plan(r, p, why));
    EXPECT_NE(why.find("leaves the map"), std::string::npos) << why;
}

}  // namespace
