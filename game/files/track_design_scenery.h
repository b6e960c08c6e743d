#pragma once
// The scenery selection for saving a ride design: the map elements picked (so the view
// shows them and a second tap removes them) and the design scenery entries they stand
// for, held in the design buffer from TRACK_DESIGN_SELECTION_STORE in map values (tile x,
// y, base height, the element's flags and colours). While it is on the game is paused
// and the map store does not move elements (no compaction), so the held pointers stay
// valid; each is still checked (inside the store, of its kind) before use.
#include <cstddef>
#include <cstdint>

struct TileElement;

constexpr int TRACK_DESIGN_SCENERY_PICKED_MAX = 1499;
constexpr int TRACK_DESIGN_SCENERY_ENTRIES_MAX = 749;

// Interaction kinds a pick may carry for the selection.
enum : uint8_t {
    TRACK_DESIGN_PICK_SMALL_SCENERY = 5,
    TRACK_DESIGN_PICK_FOOTPATH = 6,
    TRACK_DESIGN_PICK_WALL = 9,
    TRACK_DESIGN_PICK_LARGE_SCENERY = 10,
};

struct TrackDesignScenerySelectPick {
    bool m_Found = false;
    uint8_t m_Kind = 0;
    int32_t m_X = 0;  // world units
    int32_t m_Y = 0;
    TileElement* m_Element = nullptr;
};

// A toggle's or save's result: byte 0 = 1 done, else 0 with the message (two texts
// joined by a line break) in bytes 1-256.
constexpr size_t TRACK_DESIGN_RESULT_BYTES = 257;

// The selection for the ride: both lists emptied, the game paused (pause bit 2) and the
// view restricted to the ride's entrances.
void track_design_scenery_select_begin(int ride);
void track_design_scenery_select_end();
bool track_design_scenery_select_is_active();

void track_design_scenery_toggle(uint8_t* result, const TrackDesignScenerySelectPick& pick);
// The pick of a map element at world (x, y): found only for an element of the store of a kind
// the selection takes (small and large scenery, walls, footpaths).
TrackDesignScenerySelectPick track_design_scenery_pick_of(TileElement* element, int32_t x, int32_t y);
// Adds (remove 0) or removes the element: 1, or 0 when an add does not fit.
int track_design_scenery_set(int remove, TileElement* element, int kind, int x, int y);
// Whether the element's items fit (a large scenery item counts its tiles in both lists).
bool track_design_scenery_can_add(const TileElement* element);
// Removes the entry equal in all of these (header: 16 bytes).
void track_design_scenery_find(const uint8_t* header, int x, int y, int z, int flags, int colour1, int colour2);
// Adds every item next to the source ride's track, entrances and own queues.
void track_design_scenery_select_near();
void track_design_scenery_clear();
int track_design_scenery_count();
int track_design_scenery_entry_count();

// Whether the element is among the picked ones.
bool track_design_scenery_is_selected(const TileElement* element);
// While a ride design is laid out on the scratch map to be measured.
bool track_design_measure_active();
void track_design_set_measure_active(bool on);
