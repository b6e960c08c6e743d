// Loading a listed design for its preview, and measuring it on a scratch map.
#include "game/files/track_design_preview.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/window_update.h"
#include "game/files/track_design_file.h"
#include "game/files/track_design_index.h"
#include "game/files/track_design_place.h"
#include "game/files/track_design_scenery.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/paint/drawing_target.h"
#include "game/paint/game_view_list.h"
#include "game/paint/view_render.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_name_order.h"
#include "game/peeps/peep_tick_bits.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"

namespace {

constexpr int s_ViewCount = 4;
// The flat ground alone takes MAP_TILE_COUNT elements of this store, so it has to stay larger than
// that; what is left over is the room the build can use.
constexpr uint32_t s_ScratchStoreBytes = 0xED600;
// Half of 256 tiles of 32 world units: 256 * 32 / 2 = 4096.
constexpr int s_MapCentre = 4096;
constexpr int s_ExtraHeights = 15;

GameViewList* s_Views = nullptr;
// Indexed by rotation; -1 means no view was acquired, and drawing and releasing both skip such a
// slot.
int s_ViewIds[s_ViewCount] = {-1, -1, -1, -1};
int32_t s_Cost = 0;
uint8_t s_Flags = 0;

// A header that resolves to a loaded object of another type counts as not found. The result
// RIDE_OBJECT_NONE does not stop the measurement: the ride is still created, and the vehicle is
// reported missing afterwards.
int design_vehicle_slot() {
    int type = -1;
    int slot = -1;
    const ObjectHeader h = object_header_decode(g_TrackDesign + TD_VEHICLE_OBJECT);
    if (plugin_find_loaded(h, &type, &slot) == 1 && type == OBJECT_TYPE_RIDE)
        return slot;
    return RIDE_OBJECT_NONE;
}

// These types show no speeds, length or inversions. G forces, drops and footprint are decided
// separately, by the ride type's flags and the design's own bytes.
bool ride_type_without_statistics(int t) {
    static constexpr int s_Types[] = {8, 20, 21, 25, 26, 27, 33, 37, 38, 39, 40, 41, 46, 47, 49, 70, 71, 77, 78, 81};
    return std::find(std::begin(s_Types), std::end(s_Types), t) != std::end(s_Types);
}

// Writes a figure only together with its flag bit, so it relies on the caller having zeroed the
// record. The flags are collected locally and stored once at the end.
void fill_statistics(TrackDesignPreview* p) {
    const uint8_t* d = g_TrackDesign;
    const int t = d[TD_RIDE_TYPE];
    uint8_t flags = 0;
    if (t == 67) {
        // For this type the five low bits of the inversions byte hold the number of holes.
        p->m_Holes = d[TD_INVERSIONS] & 0x1F;
        p->m_RideLength = read_le16(d + TD_RIDE_LENGTH);
        flags = TRACK_DESIGN_STAT_HOLES | TRACK_DESIGN_STAT_LENGTH;
    } else if (!ride_type_without_statistics(t)) {
        // Scales by 9/4 and drops the fraction: a stored 21 gives 189 >> 2 = 47.
        p->m_MaxSpeed = (d[TD_MAX_SPEED] * 9) >> 2;
        p->m_AverageSpeed = (d[TD_AVERAGE_SPEED] * 9) >> 2;
        p->m_RideLength = read_le16(d + TD_RIDE_LENGTH);
        flags = TRACK_DESIGN_STAT_SPEEDS | TRACK_DESIGN_STAT_LENGTH;
        if (d[TD_INVERSIONS] & 0x1F) {
            p->m_Inversions = d[TD_INVERSIONS] & 0x1F;
            flags |= TRACK_DESIGN_STAT_INVERSIONS;
        }
    }
    if (ride_type_has_flags(t, RIDE_TYPE_FLAG_HAS_G_FORCES)) {
        flags |= TRACK_DESIGN_STAT_G_FORCES;
        // The byte is signed, and without the int8_t cast a stored -3 would read as 253 and give
        // 8096 instead of -96. The factor 32 undoes the shift by 5 made when a ride is captured.
        p->m_MaxPositiveG = int16_t(int8_t(d[TD_MAX_POSITIVE_G]) * 32);
        p->m_MaxNegativeG = int16_t(int8_t(d[TD_MAX_NEGATIVE_G]) * 32);
        p->m_MaxLateralG = int16_t(int8_t(d[TD_MAX_LATERAL_G]) * 32);
        if (track_design_version() == 2 && d[TD_AIR_TIME] != 0) {
            flags |= TRACK_DESIGN_STAT_AIR_TIME;
            p->m_AirTime = int16_t(d[TD_AIR_TIME] * 25);
        }
    }
    if (ride_type_has_flags(t, RIDE_TYPE_FLAG_HAS_DROPS)) {
        flags |= TRACK_DESIGN_STAT_DROPS;
        p->m_Drops = d[TD_DROPS] & 0x3F;
        // Three quarters of the stored height, rounded down: 41 gives 123 >> 2 = 30.
        p->m_HighestDrop = uint8_t((d[TD_HIGHEST_DROP] * 3) >> 2);
    }
    // The marker in the X byte stands for both sides; Y is not looked at on its own.
    if (d[TD_FOOTPRINT_X] != TRACK_DESIGN_FOOTPRINT_NONE) {
        flags |= TRACK_DESIGN_STAT_FOOTPRINT;
        p->m_FootprintX = d[TD_FOOTPRINT_X];
        p->m_FootprintY = d[TD_FOOTPRINT_Y];
    }
    p->m_Statistics = flags;
}

// Whether a scenery entry's object is missing (a footpath always finds one).
bool scenery_missing() {
    TrackDesignLists lists;
    if (!track_design_find_lists(&lists))
        return false;
    for (size_t p = lists.m_Scenery; p < lists.m_SceneryEnd; p += TRACK_DESIGN_SCENERY_BYTES) {
        const ObjectHeader h = object_header_decode(g_TrackDesign + p);
        if (h.Type() == OBJECT_TYPE_FOOTPATH)
            continue;
        int type = -1;
        if (plugin_find_loaded(h, &type, nullptr) != 1 || type != h.Type())
            return true;
    }
    return false;
}

// Does nothing for an index not in use. The user string has to be released before m_Name is
// overwritten, since the id is the only handle to it here.
void free_ride(int ride) {
    if (Ride* r = ride_get_used(ride)) {
        if (r->m_Name & 0x8000)
            user_string_free(r->m_Name);
        r->m_Name = 0xFFFF;
        r->m_Type = RIDE_TYPE_NONE;
    }
}

// Must run while the scratch map is still in force. After a failed build the views are only
// cleared, so that no picture of an earlier design remains.
void show_views(bool placed) {
    if (!s_Views)
        return;
    const TrackDesignBounds& b = track_design_place_bounds();
    for (int i = 0; i < s_ViewCount; ++i) {
        if (s_ViewIds[i] < 0)
            continue;
        s_Views->ClearBitmap(s_ViewIds[i], 0);
        if (!placed)
            continue;
        s_Views->SetViewCentre(s_ViewIds[i], (b.m_MinX + b.m_MaxX) / 2, (b.m_MinY + b.m_MaxY) / 2,
                               (b.m_MinZ + b.m_MaxZ) / 2, 0, 1);
        s_Views->SetZoomLevel(s_ViewIds[i], track_design_preview_zoom(b.m_MaxX - b.m_MinX, b.m_MaxY - b.m_MinY), 0);
        // The frame loop never paints flagged views, and once the scratch map is put back the
        // design is gone: the pictures are taken now, while it stands there. The renderer
        // paints only what is marked dirty, and nothing else marks these views: unmarked, a
        // view whose dirt an earlier frame had cleared came out empty.
        view_mark_dirty(s_ViewIds[i]);
        DrawingTarget target{};
        if (s_Views->GetDrawingTarget(s_ViewIds[i], &target))
            game_view_render(target, s_ViewIds[i], uint32_t(i), s_Views->GetRenderFlags(s_ViewIds[i]));
    }
}

}  // namespace

// The longer side decides alone: spans of 640 and 1152 give level 2. The limits are 35 and 70
// tiles of 32 units.
int track_design_preview_zoom(int32_t span_x, int32_t span_y) {
    const int32_t span = std::max(span_x, span_y);
    return span >= 2240 ? 3 : span >= 1120 ? 2 : 1;
}

// Creates the ride, asks the height pass how far the design must be raised, then tries to build it
// at rising heights until one works. It changes the live map and game state, so the caller has to
// save and restore them.
int track_design_create_ride(int* ride, int32_t* cost) {
    // Cleared before anything can fail, so a failed run does not report the flags of the one
    // before.
    s_Flags = 0;
    *ride = RIDE_INDEX_NONE;
    *cost = 0;
    const int vehicle = design_vehicle_slot();
    int32_t index = RIDE_INDEX_NONE;
    const int32_t created =
        game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, 0x29, g_TrackDesign[TD_RIDE_TYPE], vehicle, -1, -1, &index);
    if (created == GAME_COMMAND_FAILURE || !ride_is_valid(index))
        return 0;
    Ride& r = *ride_get_used(index);
    track_design_name_ride(r);
    post_window_update(WINDOW_UPDATE_RIDE_LIST, uint16_t(index));
    track_design_apply_colours(r);

    // From here to the matching reset there is no return: the measuring state, the rotation and
    // the park flag are put back whether or not the build worked.
    track_design_set_measure_active(true);
    const int rotation = track_design_rotation();
    track_design_set_rotation(2);
    uint32_t& park_flags = g_GameState.m_Park.m_Head.m_Flags;
    // Only this one bit is lifted and later restored, so other park flags changed by the commands
    // in between are left as they are.
    const uint32_t saved_flags = park_flags;
    park_flags &= ~uint32_t(PARK_FLAG_FORBID_HIGH_CONSTRUCTION);

    int16_t lift = 0;
    int32_t c = 0;
    track_design_place(s_MapCentre, s_MapCentre, 16, TRACK_DESIGN_MODE_HEIGHT, index, &lift, &c);
    // Read before the build loop places the design again, because the value belongs to the height
    // pass.
    const int lowest = track_design_place_lowest_scenery();
    if (track_design_place_result_flags() & TRACK_DESIGN_RESULT_HAS_SCENERY)
        s_Flags |= TRACK_DESIGN_MEASURE_HAS_SCENERY;
    int mode = TRACK_DESIGN_MODE_SCRATCH;
    if (scenery_missing()) {
        mode |= TRACK_DESIGN_MODE_NO_SCENERY;
        s_Flags |= TRACK_DESIGN_MEASURE_SCENERY_MISSING;
    }
    // The next multiple of 16 strictly above lift - lowest: 0 gives 16, and 20 gives 36 & ~15 =
    // 32. Scenery that reaches below the track has a negative lowest and so raises the start.
    const int h = (lift - lowest + 16) & ~15;
    bool placed = false;
    // Sixteen tries, 8 units apart, from h to h + 120. The loop stops at the first success, so c
    // is the cost of the build that stands.
    for (int i = 0; i <= s_ExtraHeights && !placed; ++i) {
        track_design_place(s_MapCentre, s_MapCentre, h + 8 * i, mode, index, &lift, &c);
        placed = c != GAME_COMMAND_FAILURE;
    }

    park_flags = (park_flags & ~uint32_t(PARK_FLAG_FORBID_HIGH_CONSTRUCTION)) |
                 (saved_flags & PARK_FLAG_FORBID_HIGH_CONSTRUCTION);
    track_design_set_rotation(rotation);
    track_design_set_measure_active(false);
    if (!placed) {
        free_ride(index);
        return 0;
    }
    if (vehicle == RIDE_OBJECT_NONE)
        s_Flags |= TRACK_DESIGN_MEASURE_VEHICLE_MISSING;
    *ride = index;
    *cost = c;
    return 1;
}

// Saves the state, swaps in a flat map, builds and draws the design there, then puts everything
// back. The order matters: the views need the scratch map, and the restore must come last.
int track_design_measure() {
    // Everything the build touches lives in the game state or the tile index: both are
    // copied whole and put back, whatever the build did.
    // Neither copy nor the scratch store needs clearing first: each is written whole, or
    // read only where written.
    std::unique_ptr<GameState> state(new GameState);
    peep_counters_settle_all();
    // A byte copy in both directions is valid only while GameState is trivially copyable; a member
    // owning memory would break it.
    std::memcpy(state.get(), &g_GameState, sizeof(GameState));
    // The grid also carries the pointer to the park's element store and its capacity, so putting
    // it back reconnects the park's map.
    auto grid = std::make_unique<TileGrid>(g_TileGrid);
    constexpr size_t count = s_ScratchStoreBytes / sizeof(TileElement);
    std::unique_ptr<TileElement[]> store(new TileElement[count]);

    map_set_size(MAP_SIZE_MAX);
    g_TileGrid.m_Store = store.get();
    g_TileGrid.m_Capacity = uint32_t(count);
    static constexpr uint8_t s_Flat[8] = {0x00, 0x80, 0x02, 0x00, 0x00, 0x00, 0x01, 0x20};
    // Tile i uses element i, which makes MAP_TILE_COUNT the first free element, and m_End is set
    // to it.
    for (int i = 0; i < MAP_TILE_COUNT; ++i) {
        std::memcpy(store[size_t(i)].m_Bytes, s_Flat, sizeof s_Flat);
        g_TileGrid.m_Tiles[i] = uint32_t(i);
    }
    g_TileGrid.m_End = MAP_TILE_COUNT;

    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    pause = 0;
    int ride = RIDE_INDEX_NONE;
    int32_t cost = 0;
    const int ok = track_design_create_ride(&ride, &cost);
    s_Cost = ok ? cost : 0;
    show_views(ok != 0);

    std::memcpy(&g_GameState, state.get(), sizeof(GameState));
    // These resets follow the copy, so that whatever they derive from the game state comes from
    // the restored one.
    peep_name_order_reset();
    peep_tick_bits_drop();
    peep_counters_reset();
    // Has to happen before the function returns, because the scratch store is freed there and
    // g_TileGrid would otherwise still point at it.
    g_TileGrid = *grid;
    return ok;
}

int32_t track_design_measure_cost() { return s_Cost; }
uint8_t track_design_measure_flags() { return s_Flags; }

// Returns 0, with the record untouched, when the entry or its file cannot be had. A design that
// loads but cannot be built still returns 1, with m_Measured 0.
int track_design_load_at(TrackDesignPreview* preview, int i, int rotation, int with_scenery) {
    const uint8_t* entry = track_design_list_entry(i);
    if (!entry || !preview)
        return 0;
    char file[160];
    std::snprintf(file, sizeof file, "%s.td6", track_design_name_at(i));
    if (!track_design_load(entry[17], file))
        return 0;
    track_design_set_rotation(2);
    const char* name = track_design_name_at(i);
    // Comes before every field is set, since the later steps fill only what applies.
    std::memset(preview, 0, sizeof *preview);
    // Keeps the pointer and not a copy, so it is good only as long as the string behind it.
    preview->m_Name = name;
    preview->m_Loaded = 1;
    preview->m_Locked = (track_design_flags() & TD_DESIGN_FLAG_LOCKED) ? 1 : 0;
    track_design_preview_init(preview, rotation);
    preview->m_WithScenery = uint8_t(with_scenery ? 1 : 0);
    preview->m_Excitement = uint16_t(g_TrackDesign[TD_EXCITEMENT] * 10);
    preview->m_Intensity = uint16_t(g_TrackDesign[TD_INTENSITY] * 10);
    preview->m_Nausea = uint16_t(g_TrackDesign[TD_NAUSEA] * 10);
    // Set ahead of the measurement, whose placements depend on it.
    track_design_set_place_without_scenery(!with_scenery);
    fill_statistics(preview);
    preview->m_Measured = uint8_t(track_design_measure());
    preview->m_Cost = s_Cost;
    if (s_Flags & TRACK_DESIGN_MEASURE_SCENERY_MISSING) {
        track_design_set_place_without_scenery(true);
        preview->m_SceneryMissing = 1;
    }
    if (s_Flags & TRACK_DESIGN_MEASURE_VEHICLE_MISSING)
        preview->m_VehicleMissing = 1;
    post_window_update(WINDOW_UPDATE_RIDE_LIST, 0xFFFF);
    return 1;
}

void track_design_preview_init(TrackDesignPreview* preview, int rotation) {
    preview->m_Rotation = uint8_t(rotation & 3);
    // A rotation without a view stores -1 in a byte, which reads back as 255.
    preview->m_View = uint8_t(s_ViewIds[rotation & 3]);
}

// Measures again without reloading, so the statistics stay as they were. The two missing marks are
// raised here but not lowered, and the result is the measurement's own.
int track_design_preview_update(TrackDesignPreview* preview, int with_scenery) {
    track_design_set_place_without_scenery(!with_scenery);
    const int ok = track_design_measure();
    preview->m_Measured = uint8_t(ok);
    preview->m_WithScenery = uint8_t(with_scenery ? 1 : 0);
    preview->m_Cost = s_Cost;
    if (s_Flags & TRACK_DESIGN_MEASURE_SCENERY_MISSING)
        preview->m_SceneryMissing = 1;
    if (s_Flags & TRACK_DESIGN_MEASURE_VEHICLE_MISSING)
        preview->m_VehicleMissing = 1;
    return ok;
}

void track_design_preview_views_create(GameViewList* views, int width, int height) {
    // Runs before s_Views changes, so the old ids go back to the list that gave them.
    track_design_preview_views_destroy();
    s_Views = views;
    if (!views || width <= 0 || height <= 0)
        return;
    // Scales the view to about 370 wide and keeps its proportions: 740 by 400 becomes 370 by 200.
    const float s = 370.0f / float(width);
    for (int i = 0; i < s_ViewCount; ++i) {
        const int id = views->AcquireView(0, 0);
        s_ViewIds[i] = id;
        if (id < 0)
            continue;
        views->SetBackgroundColour(id, 0, 0, 0, 0);
        views->SetViewFlags(id, 1);
        views->ResizeView(id, int32_t(s * float(width)), int32_t(s * float(height)), 1);
        views->SetZoomScale(id, 1.0f);
        views->SetRotation(id, i);
        // The centre of the middle tile: 4096 plus half a tile, 16.
        views->SetViewCentre(id, 4112, 4112, 0, 0, 1);
    }
}

void track_design_preview_views_destroy() {
    for (int& id : s_ViewIds) {
        if (s_Views && id >= 0)
            s_Views->ReleaseView(id);
        // Marks the slot empty, so a second call releases nothing twice.
        id = -1;
    }
}

int track_design_preview_view(int rotation) { return s_ViewIds[rotation & 3]; }
