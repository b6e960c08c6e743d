#pragma once
// What the footpath, connection, wall and banner code share: the loaded object records
// their elements name (checked, since slot numbers come from saved parks), money and
// height helpers, and the colour words their painters use.
#include <cstdint>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_config.h"
#include "game/map/plugin.h"

// The fixed record of the object in `slot` of `type`, null when the slot is out of range,
// empty or too short for the record; `who` names the caller in the log line of a miss.
inline const uint8_t* footpath_object_record(int type, int slot, const char* who) {
    const uint8_t* data = plugin_slot_data(type, slot);
    if (data == nullptr || plugin_slot_length(type, slot) < OBJECT_RECORD_BYTES[type]) {
        engine_log("%s: no object in slot %d of type %d", who, slot, type);
        return nullptr;
    }
    return data;
}

inline bool footpath_park_has_no_money() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) != 0; }

// Height units of a world height, rounded down also below 0.
inline int footpath_height_units(int64_t z) { return int(z >= 0 ? z / 8 : -((-z + 7) / 8)); }

// The colour word of ghost elements, by the construction-marker option.
constexpr uint32_t GHOST_COLOUR_WORD_PLAIN = 0x21780000;
constexpr uint32_t GHOST_COLOUR_WORD_MARKERS = 0x42A80000;
// The colour word of marked elements (a removal preview).
constexpr uint32_t MARKED_COLOUR_WORD = 0x21880000;
inline uint32_t footpath_ghost_colour_word() {
    return game_get_construction_markers() ? GHOST_COLOUR_WORD_MARKERS : GHOST_COLOUR_WORD_PLAIN;
}

struct TileElement;

// Where a queue walk stopped: the last path it moved on from (null: none), its tile and
// the direction it left that tile in.
struct FootpathQueueWalkEnd {
    TileElement* m_Last;
    int m_X;
    int m_Y;
    int m_Direction;
};
// The queue walk of footpath_link_ride_entrance from `from` on tile (x, y). With `assign`
// each queue reached gets the ride and station and loses its banner; without it nothing
// changes (the guests' look-ahead).
FootpathQueueWalkEnd footpath_walk_queue(TileElement* from, int x, int y, int direction, int ride, int station,
                                         bool assign);
