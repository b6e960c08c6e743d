/*
 * Builds a small world in which track painters can be run and watched. SetUp() prepares the ride,
 * a stand-alone ride object and flat land; tests then lay elements, change the ride or view and
 * call one of the paint methods. Each of those starts with BeginTile(), which resets the global
 * paint session, supports and tunnels, so results of one paint must be read before the next. The
 * element paths then put the land's support state in by hand, while PaintTile() leaves that to the
 * tile painter.
 */
#include "tests/game/paint/tracks/TrackPaintFixture.h"

#include "game/core/game_config.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/plugin_types.h"
#include "game/paint/paint_surface.h"
#include "game/paint/paint_track.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/view_render.h"
#include "game/peeps/peep_record.h"
#include "game/rides/vehicle.h"

// Each setter adds its bits to whatever the element holds, so an element that goes through several
// variants must be cleared between them. The lambdas capture nothing, which lets them convert to
// the table's plain function pointers.
const TrackPaintElementVariant TRACK_PAINT_ELEMENT_VARIANTS[9] = {
    {"plain", [](TileElement*) {}},
    {"lift", [](TileElement* e) { track_element_set_lift(e, true); }},
    {"alternate form", [](TileElement* e) { track_element_set_inverted(e, true); }},
    {"cable-lift run", [](TileElement* e) { track_element_set_cable_lift_run(e, true); }},
    {"lift and cable-lift run",
     [](TileElement* e) {
         track_element_set_lift(e, true);
         track_element_set_cable_lift_run(e, true);
     }},
    {"block closed", [](TileElement* e) { track_element_set_block_closed(e, true); }},
    {"station signal", [](TileElement* e) { track_element_set_station_signal(e, true); }},
    {"countdown", [](TileElement* e) { track_element_set_countdown(e, 3); }},
    {"station 7", [](TileElement* e) { track_element_set_station(e, 7); }},
};

void track_paint_clear_variant(TileElement* e) {
    track_element_set_lift(e, false);
    track_element_set_inverted(e, false);
    track_element_set_cable_lift_run(e, false);
    track_element_set_block_closed(e, false);
    track_element_set_countdown(e, 0);  // with the station and its signal
}

// The object lookup is a plain function with no user argument, so it finds the fixture through
// this pointer. One fixture can be current at a time.
TrackPaintFixture* TrackPaintFixture::s_Current = nullptr;

// Slot 0 is the one the ride's m_Object names; other slots, and calls outside a running test, get
// null.
const uint8_t* TrackPaintFixture::Object(int slot) {
    return s_Current != nullptr && slot == 0 ? s_Current->m_Object.data() : nullptr;
}

void TrackPaintFixture::SetUp() {
    LandTest::SetUp();
    // Set before the guard is installed, since a lookup through Object() gives null until then.
    s_Current = this;
    m_Objects = new RideObjectLookupGuard(Object);
    // The record is otherwise all zeros; painters that draw from the ride object find this image
    // number as their base.
    write_le32(m_Object.data() + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_FIRST_IMAGE,
               TRACK_PAINT_TEST_OBJECT_IMAGE);
    g_PaintGameInputs = PaintGameInputs{};
    game_set_construction_markers(0);
    Ride& r = TheRide();
    r.m_Object = 0;
    for (int scheme = 0; scheme < RIDE_TRACK_COLOUR_SCHEMES; ++scheme) {
        r.m_TrackMainColours[scheme] = TRACK_PAINT_TEST_MAIN;
        r.m_TrackAdditionalColours[scheme] = TRACK_PAINT_TEST_ADDITIONAL;
        r.m_TrackSupportColours[scheme] = TRACK_PAINT_TEST_SUPPORTS;
    }
    r.m_VehicleColours[0][0] = 11;
    r.m_VehicleColours[0][1] = 12;
    r.m_EntranceStyle = 0;
    r.m_Lifecycle = 0;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        SetStation(s, RIDE_TILE_NONE, RIDE_TILE_NONE);
    for (uint16_t& t : r.m_Trains)
        t = SPRITE_INDEX_NONE;
    SetRideType(0);
    SetLand(LAND);
    SetTicks(0);
}

void TrackPaintFixture::TearDown() {
    game_set_construction_markers(0);
    paint_session_set_observer(nullptr);
    // The lookup is taken out while s_Current is still valid, and the land test's world goes last,
    // in the reverse of SetUp().
    delete m_Objects;
    m_Objects = nullptr;
    s_Current = nullptr;
    LandTest::TearDown();
}

Ride& TrackPaintFixture::TheRide() { return g_GameState.m_Park.m_Rides[RIDE]; }

// The type is kept in a byte, so the value must lie in 0-255.
void TrackPaintFixture::SetRideType(int type) { TheRide().m_Type = uint8_t(type); }

void TrackPaintFixture::SetStation(int station, uint16_t entrance, uint16_t exit) {
    TheRide().m_Entrances[station] = entrance;
    TheRide().m_Exits[station] = exit;
}

// The reference points into the live ride record: writing through it changes the ride at once. The
// offset must be below sizeof(Ride).
uint8_t& TrackPaintFixture::RideByte(size_t offset) { return reinterpret_cast<uint8_t*>(&TheRide())[offset]; }

namespace {

// A sprite of `kind` on `list` over the centre tile, its body clear.
SpriteRecord* new_sprite(uint8_t kind, int list) {
    SpriteRecord* s = sprite_allocate(0);
    if (s == nullptr)
        return nullptr;
    // Clearing gives the fields a known start; callers then set those for which zero has a meaning
    // of its own.
    std::memset(s->m_Body, 0, sizeof s->m_Body);
    s->m_Kind = kind;
    sprite_move_to_list(s, list);
    // The height is (8 + 4) * 8 = 96, the base height of an element laid by Track() with its
    // default base.
    sprite_move(s, TrackPaintFixture::COL * MAP_TILE_SIZE + 16, TrackPaintFixture::ROW * MAP_TILE_SIZE + 16,
                (TrackPaintFixture::LAND + 4) * 8);
    return s;
}

}  // namespace

// Returns null when no sprite can be allocated, with the ride unchanged. `train` indexes the
// ride's m_Trains, and a second call with the same number replaces the first head car there.
Vehicle* TrackPaintFixture::AddTrain(int train) {
    SpriteRecord* s = new_sprite(SPRITE_KIND_VEHICLE, SPRITE_LIST_VEHICLES);
    if (s == nullptr)
        return nullptr;
    Vehicle* v = vehicle_of(s);
    // The cleared body holds zeros, which would read as sprite index 0, so links and riders are
    // set to none one by one.
    v->m_PrevOnRide = v->m_NextOnRide = SPRITE_INDEX_NONE;
    for (uint16_t& rider : v->m_Riders)
        rider = SPRITE_INDEX_NONE;
    TheRide().m_Trains[train] = sprite_index_of(s);
    TheRide().m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
    return v;
}

Peep* TrackPaintFixture::AddGuest() {
    SpriteRecord* s = new_sprite(SPRITE_KIND_PERSON, SPRITE_LIST_PEOPLE);
    return s != nullptr ? peep_of(s) : nullptr;
}

void TrackPaintFixture::SetTicks(uint32_t ticks) { g_GameState.m_Park.m_ScenarioTicks = ticks; }

// Returns null when the element can't be added. The clearance is 4 steps above the base, so the
// default base of 12 gives 12 to 16.
TileElement* TrackPaintFixture::Track(int type, int direction, int sequence, int base, int dx, int dy) {
    TileElement* e = land_test_add_element(COL + dx, ROW + dy, TILE_ELEMENT_KIND_TRACK, base, base + 4, 0xF);
    if (e == nullptr)
        return nullptr;
    track_element_set_type(e, type);
    track_element_set_direction(e, direction);
    track_element_set_sequence(e, sequence);
    track_element_set_ride(e, RIDE);
    return e;
}

// Shapes all nine tiles and remembers the values, because LandSupports() works from the members
// and not from the map. Land changed in another way would leave the two at odds.
void TrackPaintFixture::SetLand(int base, int slope) {
    m_LandBase = base;
    m_LandSlope = slope;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            land_test_shape(COL + dx, ROW + dy, base, slope);
}

void TrackPaintFixture::BeginTile(int dx, int dy) {
    const int x = (COL + dx) * MAP_TILE_SIZE;
    const int y = (ROW + dy) * MAP_TILE_SIZE;
    // The session keeps a pointer to the target, so it is a member and not a local. It has no
    // pixel buffer; its bounds are wide enough to hold the whole block.
    m_Target = DrawingTarget{nullptr, -30000, -30000, 60000, 60000, 0, uint16_t(m_Zoom)};
    PaintSession& s = g_PaintSession;
    paint_session_use_slots(nullptr, 0);
    s.m_Target = &m_Target;
    s.m_Rotation = uint32_t(m_Rotation & 3);
    s.m_PaintFlags = m_PaintFlags;
    s.m_PickMode = 0;
    s.m_Interaction = nullptr;
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    s.m_TileX = int16_t(x);
    s.m_TileY = int16_t(y);
    // The tile's origin as the tile painter puts it for each rotation.
    const int r = m_Rotation & 3;
    // The origin moves to the corner that rotation turns to the back: rotation 0 keeps (x, y), 1
    // adds 32 to x, 2 to both, 3 to y. For tile (70, 70) at rotation 2 that is (2272, 2272).
    s.m_OriginX = int16_t(x + (r == 1 || r == 2 ? 32 : 0));
    s.m_OriginY = int16_t(y + (r == 2 || r == 3 ? 32 : 0));
    s.m_BoxOffsetX = s.m_BoxOffsetY = s.m_BoxOffsetZ = 0;
    paint_session_reset();
    g_PaintInteraction = InteractionRecord{PAINT_KIND_NONE, uint16_t(x), uint16_t(y), nullptr};
    paint_supports_reset();
    paint_tunnels_reset();
    g_PaintTileSurface = nullptr;
    g_PaintTileContent = 0;
}

// Must follow BeginTile(), which resets the supports and sets the tile position used for the
// surface lookup. Heights are steps times 8, so land at 8 gives 64. The preview bit is set whether
// or not land was painted.
void TrackPaintFixture::LandSupports() {
    if (m_LandPainted) {
        paint_set_segment_heights_for_slope(m_LandSlope, uint16_t(m_LandBase * 8));
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags |= 0x01;
        g_PaintTileSurface = map_get_surface_element_at(g_PaintSession.m_TileX, g_PaintSession.m_TileY);
    }
    if (m_Preview)
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags |= 0x02;
}

void TrackPaintFixture::Paint(TileElement* element) {
    PaintPrepare(element);
    PaintRun(element);
}

// Finds the element's tile by comparing addresses over the block, so the pointer must still be the
// one the map holds. An element found on none of the nine tiles is painted as if on the centre
// one.
void TrackPaintFixture::PaintPrepare(TileElement* element) {
    const int x = (COL - 1) * MAP_TILE_SIZE;
    int dx = 0;
    int dy = 0;
    // The element's own tile within the block.
    for (int ty = -1; ty <= 1; ++ty)
        for (int tx = -1; tx <= 1; ++tx)
            for (TileElement* e = map_get_first_element_at(x + (tx + 1) * MAP_TILE_SIZE, (ROW + ty) * MAP_TILE_SIZE);
                 e != nullptr; e = map_next_element(e))
                if (e == element) {
                    dx = tx;
                    dy = ty;
                }
    BeginTile(dx, dy);
    LandSupports();
    g_PaintInteraction.m_Element = element;
    m_Log.Clear();
    m_Log.Name(element, "element");
    // The log prints heights relative to this one, so expected texts hold for any base.
    m_Log.SetHeight(tile_element_get_base(element) * 8);
}

// Kept apart from the preparation so a test can alter the session or supports in between. The
// view's rotation is added to the element's direction: direction 3 at rotation 2 paints as 1.
void TrackPaintFixture::PaintRun(TileElement* element) {
    paint_track_element(element, (track_element_get_direction(element) + m_Rotation) & 3,
                        tile_element_get_base(element) * 8);
}

// Here d is already the direction to paint in, so m_Rotation is not added, and the tile is the
// centre one. Type, height and sequence come from the arguments, whatever the element itself
// holds. With no row, no table entry or no painter, the log stays empty.
void TrackPaintFixture::Paint(int type, int d, int h, int s, TileElement* element) {
    BeginTile(0, 0);
    LandSupports();
    g_PaintInteraction.m_Element = element;
    // BeginTile() leaves the kind at none and no dispatch runs on this path, so the kind and the
    // current track element are set by hand.
    g_PaintInteraction.m_Kind = PAINT_KIND_TRACK;
    m_Log.Clear();
    m_Log.Name(element, "element");
    m_Log.SetHeight(h);
    const TrackPaintElementTable* table = ride_type_paint_row(TheRide().m_Type);
    if (table == nullptr || size_t(type) >= table->m_Count || table->m_Quads[type] == nullptr)
        return;
    const TrackPainter painter = table->m_Quads[type]->m_Painters[d & 3];
    if (painter != nullptr) {
        g_PaintCurrentTrackElement = element;
        painter(element, d & 3, h, s);
    }
}

void TrackPaintFixture::PaintTile(int dx, int dy) {
    BeginTile(dx, dy);
    m_Log.Clear();
    map_paint_tile(uint16_t((COL + dx) * MAP_TILE_SIZE), uint16_t((ROW + dy) * MAP_TILE_SIZE), m_Preview ? 1 : 0);
}

// Relies on an owner standing before its attached sprites in the pool: their slots are noted when
// the owner is visited and skipped when reached. The pointers lead into the session's pool, so
// they are good until the next paint.
std::vector<const PaintStruct*> TrackPaintFixture::Structs() const {
    // Attached sprites follow their owner in the pool; skip the slots an owner names.
    std::vector<const PaintStruct*> out;
    std::vector<const void*> attached;
    const PaintSession& s = g_PaintSession;
    for (uint32_t i = 0; i < s.m_NextFree; ++i) {
        const PaintSlot* slot = &s.m_Pool[i];
        bool is_attached = false;
        for (const void* a : attached)
            is_attached = is_attached || a == slot;
        if (is_attached)
            continue;
        out.push_back(&slot->m_Struct);
        for (const PaintAttachedSprite* a = slot->m_Struct.m_Attached; a != nullptr; a = a->m_Next)
            attached.push_back(a);
    }
    return out;
}

std::vector<const PaintStruct*> TrackPaintFixture::Chain(const PaintStruct* first) {
    std::vector<const PaintStruct*> out;
    // The size limit ends the walk even if the children form a loop.
    for (const PaintStruct* p = first; p != nullptr && out.size() < PAINT_POOL_SIZE; p = p->m_Child)
        out.push_back(p);
    return out;
}
