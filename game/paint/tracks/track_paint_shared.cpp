// The painters' shared routines.
#include "game/paint/tracks/track_paint_shared.h"

#include "game/core/le_fields.h"
#include "game/map/map.h"
#include "game/map/plugin_types.h"
#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/view_render.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"

// Answers questions that track painters ask while a tile is drawn, and draws flat-ride vehicles.
// The tile, rotation and interaction record come from the shared paint session, so results hold
// only for the tile now being painted. Station tests turn a map neighbour into a packed key and
// compare it with the ride's stored entrances and exits. Vehicle drawing looks up image and car,
// swaps the interaction record, adds the sprite and puts the record back.
uint16_t track_paint_tile_key() {
    const PaintSession& s = g_PaintSession;
    // World x 96, y 64 is tile (3, 2), so the key is 0x0203.
    return uint16_t((uint16_t(s.m_TileX) >> 5) | (uint16_t(s.m_TileY) >> 5) << 8);
}

bool track_paint_neighbour_key(int index, uint16_t* key) {
    const int step = TRACK_PAINT_NEIGHBOUR_STEPS[index & 7];
    // Each axis is stepped separately because the packed key would borrow across bytes: 0x0200
    // plus -1 is 0x01FF, a tile on another row.
    const int x = (uint16_t(g_PaintSession.m_TileX) >> 5) + (step == -1 ? -1 : step == 1 ? 1 : 0);
    const int y = (uint16_t(g_PaintSession.m_TileY) >> 5) + (step == -256 ? -1 : step == 256 ? 1 : 0);
    if (x < 0 || y < 0 || x >= map_get_size() || y >= map_get_size())
        return false;
    *key = uint16_t(track_paint_tile_key() + step);
    return true;
}

bool track_paint_station_is_entry(const TileElement* element, int index) {
    if (element == nullptr)
        return false;
    const int station = track_element_get_station(element);
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    uint16_t key = 0;
    // The neighbour call stays ahead of the key test, since it fills the key only when it
    // succeeds.
    if (ride == nullptr || station >= RIDE_STATION_COUNT || !track_paint_neighbour_key(index, &key) ||
        key == RIDE_TILE_NONE)
        return false;
    return key == ride->m_Entrances[station] || key == ride->m_Exits[station];
}

int track_paint_station_side(int32_t direction) {
    // Rotation 3 along x gives 4, unwrapped; the repeated step table makes 4 equal to 0.
    return int(g_PaintSession.m_Rotation & 3) + ((direction & 1) ? 0 : 1);
}

const Vehicle* track_paint_ride_vehicle(const Ride* ride, int train) {
    if (ride == nullptr || train < 0 || train >= RIDE_TRAIN_COUNT || !(ride->m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT))
        return nullptr;
    // Cars move without the map changing: the band is painted afresh each time.
    view_render_cache_unsteady();
    return vehicle_get(ride->m_Trains[train]);
}

const Peep* track_paint_guest(uint16_t index) {
    if (index == SPRITE_INDEX_NONE)
        return nullptr;
    view_render_cache_unsteady();
    return peep_get(index);
}

uint32_t track_paint_ride_image(const Ride* ride) {
    const uint8_t* object = ride != nullptr ? ride_object_get(ride->m_Object) : nullptr;
    return object != nullptr ? read_le32(object + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_FIRST_IMAGE) : 0;
}

TrackPaintSavedInteraction track_paint_enter_vehicle(const Vehicle* vehicle) {
    const InteractionRecord& record = g_PaintSession.m_Interaction ? *g_PaintSession.m_Interaction : g_PaintInteraction;
    // Copied by value before the change below, because the record is only a reference to live
    // state.
    const TrackPaintSavedInteraction saved{record.m_Kind, record.m_Element};
    if (vehicle != nullptr)
        paint_set_interaction(PAINT_KIND_ENTITY, const_cast<Vehicle*>(vehicle));
    return saved;
}

void track_paint_leave_vehicle(const TrackPaintSavedInteraction& saved) {
    const InteractionRecord& record = g_PaintSession.m_Interaction ? *g_PaintSession.m_Interaction : g_PaintInteraction;
    // Without a vehicle nothing was changed, so an unchanged record is not set again.
    if (record.m_Kind != saved.m_Kind || record.m_Element != saved.m_Element)
        paint_set_interaction(saved.m_Kind, saved.m_Element);
}

uint32_t track_paint_vehicle_colour(const Ride* ride) {
    constexpr uint32_t NORMAL_THIRD = 0x20000000;
    if (g_PaintColourWords.m_Third != NORMAL_THIRD || ride == nullptr)
        return g_PaintColourWords.m_Third;
    // Colours 5 and 2 in slots 0 and 1 give 0xA2280000; a value above 31 would run into the next
    // field.
    return uint32_t(ride->m_VehicleColours[0][1]) << 24 | uint32_t(ride->m_VehicleColours[0][0]) << 19 | 0xA0000000u;
}

void track_paint_flat_ride_vehicle(int32_t off_x, int32_t off_y, const TileElement* element, uint32_t frame,
                                   int32_t height) {
    if (element == nullptr)
        return;
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    const uint32_t base = track_paint_ride_image(ride);
    // Base is checked first so the subtraction cannot wrap, and base + frame cannot overflow. With
    // 100 sprites and base 90, frame 9 passes and 10 is refused.
    if (base == 0 || base >= SPRITE_TABLE_COUNT || frame >= SPRITE_TABLE_COUNT - base)
        return;
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(track_paint_ride_vehicle(ride));
    paint_add_sprite_box((base + frame) + track_paint_vehicle_colour(ride), height + 3, off_x, off_y, 24, 24, 48,
                         off_x + 16, off_y + 16, 0);
    track_paint_leave_vehicle(saved);
}

const TileElement* track_paint_next_element(const TileElement* element) {
    if (element == nullptr || tile_element_is_last(element))
        return nullptr;
    return map_next_element(const_cast<TileElement*>(element));
}
