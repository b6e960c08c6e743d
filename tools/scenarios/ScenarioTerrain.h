#pragma once
// The landscape of a packaged scenario, planned before anything is built: a heightfield of
// tile corners in land steps (one step is 16 world units, two height units), the water level
// of every tile, its surface style and how thickly it is wooded. The plan comes from a seed
// and the row's land words (hills, ridge, valley, cliffs, plateau, lakes, river, coast,
// islands, marsh, desert, forest, ...), and keeps the entrance, its paths and the land round
// the plaza flat at the entrance's height. Same inputs, same plan.
#include <cstdint>
#include <string>
#include <vector>

// Surface styles as the land painter numbers them.
enum : uint8_t {
    TERRAIN_STYLE_GRASS = 0,
    TERRAIN_STYLE_SAND = 1,
    TERRAIN_STYLE_DIRT = 2,
    TERRAIN_STYLE_ROCK = 3,
    TERRAIN_STYLE_RED_SAND = 4,
    TERRAIN_STYLE_CLUMPS = 6,  // rough grass
    TERRAIN_STYLE_ICE = 7,
    TERRAIN_STYLE_BROWN_SAND = 13,
};

// The land words a row may name, as bits.
enum : uint32_t {
    TERRAIN_FLAT = 1u << 0,
    TERRAIN_ROLLING = 1u << 1,
    TERRAIN_HILLS = 1u << 2,
    TERRAIN_PEAKS = 1u << 3,
    TERRAIN_RIDGE = 1u << 4,
    TERRAIN_VALLEY = 1u << 5,
    TERRAIN_CLIFFS = 1u << 6,
    TERRAIN_PLATEAU = 1u << 7,
    TERRAIN_CANYON = 1u << 8,
    TERRAIN_LAKE = 1u << 9,
    TERRAIN_LAKES = 1u << 10,
    TERRAIN_RIVER = 1u << 11,
    TERRAIN_COAST = 1u << 12,
    TERRAIN_ISLANDS = 1u << 13,
    TERRAIN_MARSH = 1u << 14,
    TERRAIN_SPRINGS = 1u << 15,
    TERRAIN_DESERT = 1u << 16,
    TERRAIN_FOREST = 1u << 17,
    TERRAIN_WOODS = 1u << 18,
    TERRAIN_MEADOW = 1u << 19,
    TERRAIN_ROCK = 1u << 20,
    TERRAIN_ICE = 1u << 21,
    TERRAIN_GARDENS = 1u << 22,
    TERRAIN_INDUSTRY = 1u << 23,
    TERRAIN_ABSTRACT = 1u << 24,
};
// Words that put water on the map.
constexpr uint32_t TERRAIN_WATER_WORDS =
    TERRAIN_LAKE | TERRAIN_LAKES | TERRAIN_RIVER | TERRAIN_COAST | TERRAIN_ISLANDS | TERRAIN_MARSH | TERRAIN_SPRINGS;

// The word's bit, or 0 for a word that is not a land word.
uint32_t terrain_word(const std::string& word);
// "hills,river" for the bits, in the table's order.
std::string terrain_words(uint32_t bits);

// Tiles from the entrance (from the plaza at the end of a spine longer than
// TERRAIN_WATER_SPINE) within which the water of a park named for it begins.
constexpr int TERRAIN_WATER_REACH = 16;
constexpr int TERRAIN_WATER_SPINE = 10;

struct TerrainRect {
    int m_X0, m_Y0, m_X1, m_Y1;  // tiles, inclusive
};

struct TerrainRequest {
    int m_Size = 64;  // tiles a side, the edge ring included
    uint32_t m_Seed = 1;
    uint32_t m_Words = 0;
    int m_Ground = 7;  // the entrance's height in land steps
    // Kept flat at the ground height: the entrance, its paths and the way out to the map edge.
    std::vector<TerrainRect> m_Keep;
    // Kept gentle round these (the plaza, where a park is built first): flat within
    // m_CoreRadius tiles, the land's shapes fading in over m_CoreFade more.
    std::vector<TerrainRect> m_Core;
    int m_CoreRadius = 5;
    int m_CoreFade = 7;
    // The side the entrance is on ('n', 'e', 's', 'w'): rivers and the sea keep off its way out.
    char m_GateSide = 's';
    // The tile the first lake, pool or spring and the river's bend lie within
    // TERRAIN_WATER_REACH of, where the paths laid early reach (-1 where none is given).
    int m_WaterX = -1, m_WaterY = -1;
};

struct TerrainPlan {
    int m_Size = 0;
    // Per tile (index y * size + x): corner heights in land steps, corners 0 to 3 as the
    // surface's slope bits number them; 0 outside the playable tiles.
    std::vector<int8_t> m_Corners;
    std::vector<uint8_t> m_Water;  // the water level in land steps, 0 dry
    std::vector<uint8_t> m_Style;
    std::vector<uint8_t> m_Wood;  // 0 bare to 255 thick woods

    int Index(int x, int y) const { return y * m_Size + x; }
    int Corner(int x, int y, int corner) const { return m_Corners[size_t(Index(x, y)) * 4 + size_t(corner)]; }
    int Low(int x, int y) const;   // the lowest corner
    int High(int x, int y) const;  // the highest corner
    // The surface's base (height units) and slope bits the tile's corners give.
    int Base(int x, int y) const { return 2 * Low(x, y); }
    int Slope(int x, int y) const;
    bool Wet(int x, int y) const { return m_Water[size_t(Index(x, y))] > Low(x, y); }
};

// The tile corner each slope bit raises, as an offset from the tile's own vertex (its
// low x and low y corner).
constexpr int TERRAIN_CORNER_DX[4] = {1, 1, 0, 0};
constexpr int TERRAIN_CORNER_DY[4] = {1, 0, 0, 1};

// Plans the land; false with `why` when the request cannot be met (a keep off the map).
bool terrain_plan(const TerrainRequest& request, TerrainPlan& plan, std::string& why);
