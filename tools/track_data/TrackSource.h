#pragma once
// The source of the track tables: one row per (table set, track type) as the numbering of
// track types declares it (block count, height change, entry and exit slope and bank,
// group), the shape primitive that builds it (none for the types no ride builds: those are
// absent from the generated tables), and the values that are transcribed rather than
// derived (printed footprints, block sides, special names, follow-on specials, price
// extras, given lengths).
#include <cstdint>

enum : uint8_t {
    TRACK_SHAPE_NONE = 0,       // declared only; no data generated
    TRACK_SHAPE_STRAIGHT,       // m_Size tiles along -x
    TRACK_SHAPE_TURN,           // quarter turn of radius m_Size, m_Side -1 left, +1 right
    TRACK_SHAPE_S_BEND,         // three tiles on, one tile aside, m_Side -1 left, +1 right
    TRACK_SHAPE_FOOTPRINT,      // a flat-ride footprint (the given blocks), no centre line
    TRACK_SHAPE_HILL,           // m_Size tiles along -x over a crest m_Crest above the entry, halfway
    TRACK_SHAPE_HALF_TURN,      // two quarter turns of radius m_Size, m_Side -1 left, +1 right
    TRACK_SHAPE_DIAGONAL,       // one diagonal step across the 2 x 2 layout
    TRACK_SHAPE_TO_DIAGONAL,    // an eighth turn from straight onto the diagonal, m_Side
    TRACK_SHAPE_FROM_DIAGONAL,  // an eighth turn from the diagonal onto straight, m_Side
    // Pieces that climb to vertical and over the top: their heights are in the curve. A
    // vertical column stands on the centre of its tile.
    TRACK_SHAPE_VERTICAL,            // straight up or down the column, turning a quarter to m_Side if given
    TRACK_SHAPE_TO_VERTICAL,         // from steep onto the column of the origin tile
    TRACK_SHAPE_FROM_VERTICAL,       // from the column onto steep, leaving the origin tile
    TRACK_SHAPE_LONG_TO_VERTICAL,    // from flat onto the column m_Size tiles on
    TRACK_SHAPE_LONG_FROM_VERTICAL,  // from the column onto flat, leaving m_Size tiles on
    TRACK_SHAPE_OVER_THE_TOP,        // up the column, over forwards and down a column two tiles on
    TRACK_SHAPE_TOWER_BASE,          // up the column from a station on the centre of a 3 x 3 platform
    TRACK_SHAPE_TOWER_SECTION,       // further up the tower's column
    TRACK_SHAPE_LOOP,                // a vertical loop leaving one tile aside (m_Side)
    TRACK_SHAPE_HALF_LOOP,           // from gentle up over to upside down, heading back (m_Size tiles long)
    TRACK_SHAPE_HALF_LOOP_DOWN,      // the half loop travelled the other way
    TRACK_SHAPE_CORKSCREW,           // a quarter turn to m_Side rolling over to upside down
    TRACK_SHAPE_CORKSCREW_DOWN,      // the corkscrew of the other side travelled the other way
    TRACK_SHAPE_TWIST,               // m_Size tiles straight on, rolling over to m_Side
    TRACK_SHAPE_TWIST_DOWN,          // the twist of the other side travelled the other way
    TRACK_SHAPE_DIVE,                // from flat over forwards onto a column two tiles on
    TRACK_SHAPE_RISE_OVER,           // up the column, over backwards to upside down, heading back
    TRACK_SHAPE_SPLASH,              // m_Size tiles dipping from 16 above the origin to it and back
    TRACK_SHAPE_REVERSER,            // one tile with a spur aside its middle that the cars run out to and back
    TRACK_SHAPE_TURN_BACK,           // up two tiles, across to the next row turning about, back up two tiles
    TRACK_SHAPE_SHORT_TURN,          // a tile on, a quarter turn within the next to m_Side, a tile off
};

// Marks a row carries that no profile rule gives.
enum : uint16_t {
    TRACK_MARK_LARGE = 0x0080,
    TRACK_MARK_HELIX = 0x0800,
    TRACK_MARK_INVERSION = 0x4000,
    TRACK_MARK_NO_LIFT = 0x0001,  // the alternative copies 68 to 86
};

// A printed block: tile offset and base height in the piece frame, in list order. A base of
// TRACK_GIVEN_BY_RULE is the model's own (the printed list gives the tile only).
constexpr int16_t TRACK_GIVEN_BY_RULE = -32768;
struct TrackGivenBlock {
    int16_t m_X;
    int16_t m_Y;
    int16_t m_Z;
};

struct TrackSourceRow {
    uint8_t m_Set = 0;
    uint8_t m_Type = 0;
    uint8_t m_Blocks = 0;  // declared block count; 0 where the numbering gives none
    int16_t m_Height = 0;  // exit height minus entry height
    uint8_t m_EntrySlope = 0;
    uint8_t m_ExitSlope = 0;
    uint8_t m_EntryBank = 0;
    uint8_t m_ExitBank = 0;
    uint8_t m_Group = 0;
    uint16_t m_Marks = 0;
    uint8_t m_Shape = TRACK_SHAPE_NONE;
    int16_t m_Size = 0;
    int8_t m_Side = 0;
    int16_t m_Crest = 0;          // TRACK_SHAPE_HILL only
    int16_t m_EntryHeight = 0;    // the entry's height above the origin (descending turns stand on their exit)
    uint8_t m_EntryEase = 100;    // percent of the profile's slope the height curve leaves the entry with
    uint8_t m_ExitEase = 100;     // and reaches the exit with
    int16_t m_Roll = 0;           // degrees of roll the twists and inverting straights make, left positive
    bool m_Platform = false;      // printed blocks the curve does not sweep are the platform it stands on
    bool m_StandardCopy = false;  // a flat-ride row that is the standard row but for its sides
    const TrackGivenBlock* m_Footprint = nullptr;  // printed blocks the sweep must reproduce
    uint8_t m_FootprintCount = 0;
    uint8_t m_Sides = 0;           // TrackBlockSides of every block
    uint16_t m_SpecialName = 0;    // text id
    uint16_t m_FollowSpecial = 0;  // forward TrackFollowDefaults of a special piece, 0 by rule
    uint8_t m_PriceExtra = 0;      // eighths of the base price added for the piece's machinery
    int16_t m_Length = 0;          // given length where no rule gives it, else 0
};

// The row of (set, type); null for a type the set does not hold (flat-ride set 253-255).
const TrackSourceRow* track_source_row(int set, int type);
