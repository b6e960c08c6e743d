// Capturing a ride into the design buffer, saving it, and the design file operations.
#include "game/files/track_design_save.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/map_selection.h"
#include "game/files/filer.h"
#include "game/files/received_files.h"
#include "game/files/track_design_file.h"
#include "game/files/track_design_index.h"
#include "game/files/track_design_place.h"
#include "game/files/track_design_scenery.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

// Counted from the first element. The clear must end before the selection store, because
// copy_selection reads the selection after the capture has run.
constexpr size_t s_CaptureZeroed = 8002;
constexpr int s_WalkLimit = MAP_TILE_COUNT;  // no ride has more pieces than tiles x layers here

int s_SourceRide = 0;
char s_RideName[64];
// Filled by the capture and read by copy_selection: the world position and rotation that entries
// are made relative to, and the buffer offset where the scenery list starts.
TrackDesignOrigin s_Origin{};

// Names the game writes: the safe form of the name must be the name itself.
bool name_is_safe(const char* name) {
    if (!name || !*name)
        return false;
    char safe[64];
    file_make_safe_name(safe, name);
    return std::strcmp(safe, name) == 0;
}

void design_file_name(char* out, size_t size, const char* name) { std::snprintf(out, size, "%s.td6", name); }

// Turns a world offset back by r quarter turns into the design's own axes. With r = 1, (64, 32)
// becomes (-32, 64), and r = 3 turns that back again.
void rotate_into_frame(int l, int k, int r, int* a, int* b) {
    switch (r & 3) {
    case 0: *a = l, *b = k; break;
    case 1: *a = -k, *b = l; break;
    case 2: *a = -l, *b = -k; break;
    default: *a = k, *b = -l; break;
    }
}

// Has to run before the pieces are captured: it clears the element area and sets the design flags
// that capture_track then adds to.
void capture_header(const Ride& ride) {
    uint8_t* d = g_TrackDesign;
    d[TD_RIDE_TYPE] = ride.m_Type;
    // The two unused bytes of the header keep nothing of the design held before.
    d[TD_RIDE_TYPE + 1] = 0;
    d[TD_V0_TRACK_MAIN] = 0;
    const ObjectHeader* h = plugin_slot_header(OBJECT_TYPE_RIDE, ride.m_Object);
    if (h)
        object_header_encode(*h, d + TD_VEHICLE_OBJECT);
    else
        std::memset(d + TD_VEHICLE_OBJECT, 0xFF, OBJECT_HEADER_BYTES);
    d[TD_MODE] = ride.m_Mode;
    // The scheme takes the two low bits; the 8 puts the value 2 in the bits above them.
    d[TD_VERSION_AND_SCHEME] = uint8_t((ride.m_VehicleColourScheme & 3) | 8);
    for (int i = 0; i < RIDE_COLOUR_SET_COUNT; ++i) {
        d[TD_VEHICLE_COLOURS + 2 * i] = ride.m_VehicleColours[i][0];
        d[TD_VEHICLE_COLOURS + 2 * i + 1] = ride.m_VehicleColours[i][1];
    }
    std::memcpy(d + TD_VEHICLE_THIRD_COLOURS, ride.m_VehicleThirdColours, RIDE_COLOUR_SET_COUNT);
    d[TD_ENTRANCE_STYLE] = ride.m_EntranceStyle;
    // Scales by 123/1024 into a byte. 2131 is the last value that fits: 2131 * 123 >> 10 = 255,
    // while 2132 would give 256. Longer air times are stored as 0, which the preview shows as no
    // air time.
    d[TD_AIR_TIME] = ride.m_AirTime > 2131 ? 0 : uint8_t((ride.m_AirTime * 123) >> 10);
    d[TD_DEPART_FLAGS] = ride.m_DepartFlags;
    d[TD_NUM_TRAINS] = ride.m_NumTrains;
    d[TD_CARS_PER_TRAIN] = ride.m_NumCarsPerTrain;
    d[TD_MIN_WAITING] = ride.m_MinWaitingTime;
    d[TD_MAX_WAITING] = ride.m_MaxWaitingTime;
    d[TD_OPERATION_OPTION] = ride.m_OperationOption;
    // Keeps the whole part of a value with 16 fraction bits.
    d[TD_MAX_SPEED] = uint8_t(ride.m_MaxSpeed >> 16);
    d[TD_AVERAGE_SPEED] = uint8_t(ride.m_AverageSpeed >> 16);
    // The fractions are added up before they are cut off. Two stations of 0x18000 give 0x30000 >>
    // 16 = 3, where cutting each one first would give 2.
    uint32_t length = 0;
    for (uint32_t l : ride.m_StationRideLengths)
        length += l;
    write_le16(d + TD_RIDE_LENGTH, uint16_t(length >> 16));
    // Stored in steps of 32: 150 becomes 4, which the preview shows as 128.
    d[TD_MAX_POSITIVE_G] = uint8_t(int8_t(ride.m_MaxPositiveG >> 5));
    d[TD_MAX_NEGATIVE_G] = uint8_t(int8_t(ride.m_MaxNegativeG >> 5));
    d[TD_MAX_LATERAL_G] = uint8_t(int8_t(ride.m_MaxLateralG >> 5));
    d[TD_INVERSIONS] = ride.m_Inversions & 0x1F;
    d[TD_DROPS] = ride.m_Drops & 0x3F;
    d[TD_HIGHEST_DROP] = ride.m_HighestDropHeight;
    // The last digit of each rating is lost: 678 is stored as 67 and shown as 670.
    d[TD_EXCITEMENT] = uint8_t(ride.m_Excitement / 10);
    d[TD_INTENSITY] = uint8_t(ride.m_Intensity / 10);
    d[TD_NAUSEA] = uint8_t(ride.m_Nausea / 10);
    write_le16(d + TD_RUNNING_COST, ride.m_RunningCost);
    std::memcpy(d + TD_TRACK_MAIN_COLOURS, ride.m_TrackMainColours, RIDE_TRACK_COLOUR_SCHEMES);
    std::memcpy(d + TD_TRACK_ADDITIONAL_COLOURS, ride.m_TrackAdditionalColours, RIDE_TRACK_COLOUR_SCHEMES);
    std::memcpy(d + TD_TRACK_SUPPORT_COLOURS, ride.m_TrackSupportColours, RIDE_TRACK_COLOUR_SCHEMES);
    // Lift speed in the five low bits, circuits in the three high ones: speed 5 with 2 circuits
    // gives 0x45.
    d[TD_LIFT_AND_CIRCUITS] = uint8_t((ride.m_LiftSpeed & 0x1F) | (ride.m_NumCircuits & 7) << 5);
    write_le32(d + TD_FEATURE_FLAGS, 0);
    write_le32(d + TD_DESIGN_FLAGS,
               (ride.m_Lifecycle & RIDE_LIFECYCLE_OPERATION_LOCKED) ? uint32_t(TD_DESIGN_FLAG_LOCKED) : 0u);
    std::memset(d + TRACK_DESIGN_ELEMENTS, 0, s_CaptureZeroed);
}

// A negative base or kind matches anything. The ride is compared only together with the kind, so a
// search by height alone takes the first entrance element at that height.
const TileElement* entrance_on_tile(uint16_t tile, int base, int kind, int ride) {
    if (tile == RIDE_TILE_NONE)
        return nullptr;
    // The low byte is the tile's x and the high byte its y: 0x1005 is x = 160, y = 512.
    const int x = (tile & 0xFF) * 32;
    const int y = (tile >> 8) * 32;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE)
            continue;
        if (base >= 0 && tile_element_get_base(e) != base)
            continue;
        if (kind >= 0 && (entrance_element_get_entrance_kind(e) != kind || entrance_element_get_ride(e) != ride))
            continue;
        return e;
    }
    return nullptr;
}

// Runs the placement in its footprint mode, which reads the design buffer, so the captured lists
// must already be complete and ended. The rotation is fixed for the run and then put back.
void footprint() {
    const int rotation = track_design_rotation();
    track_design_set_rotation(2);
    int16_t lift = 0;
    int32_t cost = 0;
    track_design_place(4096, 4096, 0, TRACK_DESIGN_MODE_FOOTPRINT, 0, &lift, &cost);
    g_MapSelection.m_Flags &= uint16_t(~0x0E);
    track_design_set_rotation(rotation);
    const TrackDesignBounds& b = track_design_place_bounds();
    // The bounds are tile origins, so both end tiles count: a difference of 96 is (96 >> 5) + 1 =
    // 4 tiles.
    g_TrackDesign[TD_FOOTPRINT_X] = uint8_t(((b.m_MaxX - b.m_MinX) >> 5) + 1);
    g_TrackDesign[TD_FOOTPRINT_Y] = uint8_t(((b.m_MaxY - b.m_MinY) >> 5) + 1);
}

// Takes the first maze tile met, row by row, as the origin and stores every tile relative to it,
// then one entrance, one exit and an entry of zeros. A full buffer or a missing entrance or exit
// fails the capture.
int capture_maze(int ride, const Ride& r) {
    int x0 = -1;
    int y0 = 0;
    for (int y = 0; y < MAP_WORLD_SIZE && x0 < 0; y += 32)
        for (int x = 0; x < MAP_WORLD_SIZE && x0 < 0; x += 32)
            for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride) {
                    x0 = x;
                    y0 = y;
                    s_Origin.m_Z = tile_element_get_base(e) * 8;
                    break;
                }
    if (x0 < 0)
        return 0;
    s_Origin.m_X = x0;
    s_Origin.m_Y = y0;
    s_Origin.m_Rotation = 0;
    size_t p = TRACK_DESIGN_ELEMENTS;
    // Checks the room before writing, so a maze too large for the buffer stops here with nothing
    // written past the limit.
    auto put = [&p](int dx, int dy, uint8_t a, uint8_t b) {
        if (p + TRACK_DESIGN_MAZE_TILE_BYTES > TRACK_DESIGN_MAZE_LIMIT)
            return false;
        g_TrackDesign[p] = uint8_t(dx);
        g_TrackDesign[p + 1] = uint8_t(dy);
        g_TrackDesign[p + 2] = a;
        g_TrackDesign[p + 3] = b;
        p += TRACK_DESIGN_MAZE_TILE_BYTES;
        return true;
    };
    for (int y = y0; y < MAP_WORLD_SIZE; y += 32)
        for (int x = (y == y0 ? x0 : 0); x < MAP_WORLD_SIZE; x += 32)
            for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != ride)
                    continue;
                const int walls = track_element_get_maze_walls(e);
                // The 16 wall bits go in low byte first.
                if (!put((x - x0) >> 5, (y - y0) >> 5, uint8_t(walls), uint8_t(walls >> 8)))
                    return 0;
            }
    // Only station 0 is looked at; k is both the index here and the entrance kind searched for, 0
    // for the entrance and 1 for the exit.
    const uint16_t tiles[2] = {ride_get_entrance(r, 0), ride_get_exit(r, 0)};
    for (int k = 0; k < 2; ++k) {
        const TileElement* e = entrance_on_tile(tiles[k], -1, k, ride);
        if (!e)
            return 0;
        const int x = (tiles[k] & 0xFF) * 32;
        const int y = (tiles[k] >> 8) * 32;
        if (!put((x - x0) >> 5, (y - y0) >> 5, uint8_t(entrance_element_get_direction(e)), k ? 128 : 8))
            return 0;
    }
    // An entry of four zero bytes closes the maze list, where a track's lists end in a single
    // marker byte.
    if (!put(0, 0, 0, 0))
        return 0;
    // p stays on the end marker written next: the scenery list begins empty, and copy_selection
    // overwrites the marker when there are entries.
    s_Origin.m_Scenery = p;
    g_TrackDesign[p] = TRACK_DESIGN_LIST_END;
    footprint();
    return 1;
}

// Finds the first piece, makes its entry point the origin, then follows the track forwards and
// writes a type and a flags byte for each piece, followed by the entrances and exits. Any 0
// returned on the way leaves the buffer partly written.
int capture_track(int ride, const Ride& r) {
    const int set = track_ride_table_set(ride);
    int sx = 0;
    int sy = 0;
    TileElement* start = nullptr;
    if (!track_find_first_element_of_ride(ride, &sx, &sy, &start))
        return 0;
    // Back to the first piece of an open track; a circuit starts where the scan stopped.
    TrackPrevious prev;
    // With no previous piece the scan already stopped at the start. Otherwise the walk goes back
    // until nothing precedes the piece, which becomes the start, or until it meets its own first
    // step again: then the track is a circuit and start stays unchanged.
    if (track_block_get_previous(sx, sy, start, &prev)) {
        const TileElement* first_step = prev.m_Element;
        int x = prev.m_LastX;
        int y = prev.m_LastY;
        TileElement* at = prev.m_Element;
        for (int i = 0; i < s_WalkLimit; ++i) {
            TrackPrevious p;
            if (!track_block_get_previous(x, y, at, &p)) {
                start = at;
                sx = x;
                sy = y;
                break;
            }
            if (p.m_Element == first_step)
                break;
            x = p.m_LastX;
            y = p.m_LastY;
            at = p.m_Element;
        }
    }
    // A piece can cover several tiles, and the walk may have stopped on any of its blocks. This
    // finds the element and position that the walk forwards must begin from.
    TrackOrigin o;
    if (!track_piece_get_origin(sx, sy, tile_element_get_base(start) * 8, track_element_get_type(start),
                                track_element_get_direction(start), 0, 0, &o))
        return 0;
    const int type0 = track_element_get_type(o.m_Element);
    const TrackPieceGeometry* g0 = track_piece_geometry(set, type0);
    const TrackBlock* b0 = track_piece_blocks(set, type0);
    if (!g0 || !b0)
        return 0;
    const int rot = track_element_get_direction(o.m_Element);
    s_Origin.m_X = o.m_X;
    s_Origin.m_Y = o.m_Y;
    // Moves from the block's height to where the track enters the piece: with m_Z 112, block
    // height 0 and entry height 16 the origin lies at 128.
    s_Origin.m_Z = o.m_Z - b0[0].m_Z + g0->m_EntryHeight;
    s_Origin.m_Rotation = rot;

    // A type without defaults is treated as having neither boosters nor the inverted flag.
    const RideTypeDefaultsEntry* defaults = ride_type_defaults(r.m_Type);
    const bool boosters = defaults && (defaults->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS);
    const bool inverted_kept = defaults && (defaults->m_FlagsA & 0x08);
    uint32_t features = 0;
    uint32_t design_flags = track_design_flags();
    size_t p = TRACK_DESIGN_ELEMENTS;
    const TileElement* first_piece = o.m_Element;
    TileElement* e = o.m_Element;
    int ex = o.m_X;
    int ey = o.m_Y;
    for (int i = 0; i < s_WalkLimit; ++i) {
        // The extra byte keeps room for the list end, which is written after the loop without
        // another check.
        if (p + TRACK_DESIGN_PIECE_BYTES + 1 > TRACK_DESIGN_PIECES_LIMIT)
            return 0;
        const int type = track_element_get_type(e);
        const bool speed = type == TRACK_TYPE_BRAKES || (type == TRACK_TYPE_BOOSTER && boosters);
        // The low bits mean different things by type: speed for brakes and real boosters, seat
        // rotation for the rest. Colour scheme 2, seat rotation 4 and a lift give 0x20 | 0x04 |
        // 0x80 = 0xA4.
        uint8_t flags = uint8_t(speed ? track_element_get_half_speed(e) : track_element_get_seat_rotation(e));
        flags |= uint8_t(track_element_get_colour_scheme(e) << 4);
        if (inverted_kept && track_element_is_inverted(e))
            flags |= 0x40;
        if (track_element_has_lift(e))
            flags |= 0x80;
        // Type 255 has a substitute in the file, just as an entrance step of -1, also the byte
        // 0xFF, has one below.
        g_TrackDesign[p] = type == 255 ? TRACK_DESIGN_PIECE_255_STORED : uint8_t(type);
        g_TrackDesign[p + 1] = flags;
        p += TRACK_DESIGN_PIECE_BYTES;
        // Each bit records that a kind of piece occurs at least once, so repeats change nothing.
        if (type == TRACK_TYPE_LOOP_LEFT || type == TRACK_TYPE_LOOP_RIGHT)
            features |= 0x80;
        else if (type >= TRACK_TYPE_TWIST_UP_LEFT && type <= TRACK_TYPE_TWIST_DOWN_RIGHT)
            features |= 0x20000;
        else if (type == TRACK_TYPE_HALF_LOOP_UP || type == TRACK_TYPE_HALF_LOOP_DOWN)
            features |= 0x40000;
        else if (type >= TRACK_TYPE_CORKSCREW_UP_LEFT && type <= TRACK_TYPE_CORKSCREW_DOWN_RIGHT)
            features |= 0x80000;
        else if (type == TRACK_TYPE_WATER_SPLASH)
            features |= 0x8000000;
        else if (type >= TRACK_TYPE_ROLL_UP_LEFT && type <= TRACK_TYPE_ROLL_DOWN_RIGHT)
            features |= 0x20000000;
        else if (type == TRACK_TYPE_BOOSTER_PRICE)
            features |= 0x40000000;
        else if (type >= TRACK_TYPE_HALF_LOOP_LARGE_UP_LEFT && type <= TRACK_TYPE_HALF_LOOP_LARGE_DOWN_RIGHT)
            features |= 0x80000000u;
        if (type == TRACK_TYPE_REVERSER)
            design_flags |= TD_DESIGN_FLAG_TYPE_172;
        if (type == TRACK_TYPE_BOOSTER && boosters)
            design_flags |= TD_DESIGN_FLAG_BOOSTER;
        TrackNext next;
        // Tested after the piece is written: the last piece of an open track is kept, and a
        // circuit stops before its first piece would be stored twice.
        if (!track_block_get_next(ex, ey, e, &next) || next.m_Element == first_piece)
            break;
        e = next.m_Element;
        ex = next.m_X;
        ey = next.m_Y;
    }
    g_TrackDesign[p++] = TRACK_DESIGN_LIST_END;
    write_le32(g_TrackDesign + TD_FEATURE_FLAGS, features);
    write_le32(g_TrackDesign + TD_DESIGN_FLAGS, design_flags);

    // All entrances come first, then all exits, in station order. A station lacking one is
    // skipped, but a recorded tile where no entrance element is found fails the capture.
    for (int exits = 0; exits < 2; ++exits) {
        for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
            const uint16_t tile = exits ? ride_get_exit(r, s) : ride_get_entrance(r, s);
            if (tile == RIDE_TILE_NONE)
                continue;
            const int height = ride_get_station_height(r, s);
            const TileElement* en = entrance_on_tile(tile, height, -1, ride);
            if (!en)
                return 0;
            // The two spare bytes are for the end of this list and the end of the empty scenery
            // list after it.
            if (p + TRACK_DESIGN_ENTRANCE_BYTES + 2 > TRACK_DESIGN_PIECES_LIMIT)
                return 0;
            int a = 0;
            int b = 0;
            rotate_into_frame((tile & 0xFF) * 32 - s_Origin.m_X, (tile >> 8) * 32 - s_Origin.m_Y, rot, &a, &b);
            // Height above the origin in steps of 8: station height 18 over an origin at 112 gives
            // (144 - 112) >> 3 = 4. The value has to fit a signed byte, and -128 is refused too.
            const int step = (height * 8 - s_Origin.m_Z) >> 3;
            if (step < -127 || step > 127)
                return 0;
            uint8_t* out = g_TrackDesign + p;
            out[0] = step == -1 ? TRACK_DESIGN_ENTRANCE_MINUS_ONE : uint8_t(int8_t(step));
            // The direction is made relative to the first piece, and the mask wraps it: direction
            // 0 with rot 1 gives 3. Bit 0x80 marks an exit, so that exit is stored as 0x83.
            out[1] = uint8_t(((entrance_element_get_direction(en) - rot) & 3) | (exits ? 0x80 : 0));
            write_le16(out + 2, uint16_t(int16_t(a)));
            write_le16(out + 4, uint16_t(int16_t(b)));
            p += TRACK_DESIGN_ENTRANCE_BYTES;
        }
    }
    g_TrackDesign[p++] = TRACK_DESIGN_LIST_END;
    s_Origin.m_Scenery = p;
    g_TrackDesign[p] = TRACK_DESIGN_LIST_END;
    footprint();
    return 1;
}

// The selection's entries turned into the design frame at the scenery list; false when
// one lies too far from the origin.
bool copy_selection() {
    const int r = s_Origin.m_Rotation & 3;
    // Both lists lie in the same buffer, so the output has to stay behind the input, or it would
    // overwrite entries not yet read.
    size_t out = s_Origin.m_Scenery;
    size_t in = TRACK_DESIGN_SELECTION_STORE;
    for (int n = 0; n < TRACK_DESIGN_SCENERY_ENTRIES_MAX && g_TrackDesign[in] != TRACK_DESIGN_LIST_END; ++n) {
        uint8_t e[TRACK_DESIGN_SCENERY_BYTES];
        std::memcpy(e, g_TrackDesign + in, sizeof e);
        int a = 0;
        int b = 0;
        // Bytes 16 and 17 hold map tiles. They become world units for the turn and go back to
        // tiles afterwards, now counted from the origin.
        rotate_into_frame(e[16] * 32 - s_Origin.m_X, e[17] * 32 - s_Origin.m_Y, r, &a, &b);
        a >>= 5;
        b >>= 5;
        const int dz = (e[18] * 8 - s_Origin.m_Z) >> 3;
        // Refuses the whole selection, with the entries before this one already written; the
        // caller then reports a failed save.
        if (a < -127 || a > 127 || b < -127 || b > 127 || dz < -127 || dz > 127)
            return false;
        e[16] = uint8_t(int8_t(a));
        e[17] = uint8_t(int8_t(b));
        e[18] = uint8_t(int8_t(dz));
        const uint8_t flags = e[19];
        switch (e[0] & 0x0F) {
        // Only the two direction bits turn; the other six are kept.
        case OBJECT_TYPE_WALL: e[19] = uint8_t((flags & 0xFC) | ((flags - r) & 3)); break;
        case OBJECT_TYPE_FOOTPATH: {
            const int edges = flags & 0x0F;
            // Turns the four edge bits to the right by r, those falling off the low end coming
            // back at the top: edges 0001 with r = 1 become 1000. With r = 0 the second term is
            // masked away.
            const int turned = ((edges >> r) | (edges << (4 - r))) & 0x0F;
            // The direction in bits 5 and 6 turns as well, by subtracting r in steps of 32, while
            // bits 0x90 stay as they are.
            e[19] = uint8_t(((flags - r * 32) & 0x60) | (flags & 0x90) | turned);
            break;
        }
        // Two separate two-bit fields turn, each wrapping alone, and the upper four bits are
        // dropped: 0x04 with r = 1 gives 0x03.
        default: e[19] = uint8_t(((((flags >> 2) - r) & 3) << 2) | ((flags - r) & 3)); break;
        }
        std::memcpy(g_TrackDesign + out, e, sizeof e);
        out += TRACK_DESIGN_SCENERY_BYTES;
        in += TRACK_DESIGN_SCENERY_BYTES;
    }
    g_TrackDesign[out++] = TRACK_DESIGN_LIST_END;
    // Clears the rest of the buffer, including what remains of the selection, so that none of it
    // is left in the design that gets written.
    std::memset(g_TrackDesign + out, 0, TRACK_DESIGN_BYTES - out);
    return true;
}

// Result layout: byte 0 is the outcome, and the message text starts at byte 1.
void save_failed(uint8_t* result, uint16_t reason) {
    result[0] = 0;
    format_two_strings(TEXT_CANT_SAVE_DESIGN, reason, reinterpret_cast<char*>(result + 1),
                       TRACK_DESIGN_RESULT_BYTES - 1);
}

}  // namespace

void track_design_set_source_ride(int ride) { s_SourceRide = ride & 0xFF; }
int track_design_source_ride() { return s_SourceRide; }
const TrackDesignOrigin& track_design_capture_origin() { return s_Origin; }

// The pointer leads to one shared buffer, which the next call overwrites.
const char* track_design_current_ride_name() {
    const Ride* r = ride_get_used(s_SourceRide);
    if (!r)
        return "NoRideName";
    char name[256];
    ride_format_name(*r, name, sizeof name);
    file_make_safe_name(s_RideName, name);
    return s_RideName;
}

// Remembers the ride's first track element in scan order as a fallback, then returns at once on a
// station block that is neither front nor middle. The outputs are left unset when the ride has no
// track.
bool track_find_first_element_of_ride(int ride, int* x, int* y, TileElement** element) {
    const int set = track_ride_table_set(ride);
    bool found = false;
    for (int tx = 0; tx < MAP_WORLD_SIZE; tx += 32) {
        for (int ty = 0; ty < MAP_WORLD_SIZE; ty += 32) {
            for (TileElement* e = map_get_first_element_at(tx, ty); e; e = map_next_element(e)) {
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != ride)
                    continue;
                const int type = track_element_get_type(e);
                const bool station = (track_block_sides(set, type, 0) & TRACK_SIDES_STATION) != 0;
                const bool keep = station && type != TRACK_TYPE_STATION_FRONT && type != TRACK_TYPE_STATION_MIDDLE;
                if (!found || keep) {
                    *x = tx;
                    *y = ty;
                    *element = e;
                    found = true;
                }
                if (keep)
                    return true;
            }
        }
    }
    return found;
}

// Overwrites the design buffer even when it fails, so a design held there before is gone in both
// cases once the ride is found.
int track_design_capture(int ride) {
    const Ride* r = ride_get_used(ride);
    if (!r) {
        g_GameCommandErrorReason = TEXT_DESIGN_NOT_CAPTURED;
        return 0;
    }
    capture_header(*r);
    const int ok = r->m_Type == TRACK_DESIGN_RIDE_TYPE_MAZE ? capture_maze(ride, *r) : capture_track(ride, *r);
    if (!ok)
        g_GameCommandErrorReason = TEXT_DESIGN_NOT_CAPTURED;
    return ok;
}

void track_design_save(uint8_t* result, int with_scenery, const char* name) {
    const Ride* r = ride_get_used(s_SourceRide);
    // The order of the tests matters: the capture stands last because it overwrites the design
    // buffer, and a ride or name that is refused earlier leaves the buffer alone.
    if (!r || !(r->m_Lifecycle & RIDE_LIFECYCLE_TESTED) || r->m_Excitement == RIDE_RATING_NONE ||
        !ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_SAVEABLE) || !name_is_safe(name) ||
        !track_design_capture(s_SourceRide)) {
        save_failed(result, TEXT_DESIGN_NOT_CAPTURED);
        return;
    }
    if (with_scenery) {
        // Must follow the capture, which sets the origin and the place of the scenery list.
        if (!copy_selection()) {
            save_failed(result, TEXT_DESIGN_NOT_CAPTURED);
            return;
        }
    } else {
        // The captured scenery list is already empty; this empties the selection too, so none of
        // it stays in the buffer.
        g_TrackDesign[TRACK_DESIGN_SELECTION_STORE] = TRACK_DESIGN_LIST_END;
        std::memset(g_TrackDesign + TRACK_DESIGN_SELECTION_STORE + 1, 0,
                    TRACK_DESIGN_BYTES - TRACK_DESIGN_SELECTION_STORE - 1);
    }
    char file[256];
    design_file_name(file, sizeof file, name);
    if (!track_design_write_file(FILER_PATH_DOCUMENTS, file)) {
        engine_log("Failed during design save");
        save_failed(result, TEXT_DESIGN_NOT_CAPTURED);
        return;
    }
    track_design_list_clear();
    track_design_index_rebuild(1);
    result[0] = 1;
}

// 1 for a file among the resources, 2 for one in the documents, 0 for none. The resources are
// asked first and win when both have it, and a file of size 0 does not count.
int track_design_file_exists(const char* name) {
    if (!name_is_safe(name))
        return 0;
    char file[128];
    design_file_name(file, sizeof file, name);
    if (filer_stat_size(file, FILER_PATH_RESOURCES) > 0)
        return 1;
    if (filer_stat_size(file, FILER_PATH_DOCUMENTS) > 0)
        return 2;
    return 0;
}

int track_design_file_delete(const char* name) {
    if (!name_is_safe(name))
        return 0;
    char file[128];
    design_file_name(file, sizeof file, name);
    return filer_delete(file, FILER_PATH_DOCUMENTS) ? 1 : 0;
}

// Returns -3 for a bad name, -2 for an entry that is out of range or in folder 0, and -1 when the
// name is taken or the rename fails.
int track_design_rename(int i, const char* new_name) {
    if (!new_name || !*new_name || !name_is_safe(new_name))
        return -3;
    if (i < 0 || i >= track_design_list_count() || track_design_list_entry_folder(i) == 0)
        return -2;
    char to[128];
    design_file_name(to, sizeof to, new_name);
    if (filer_exists(to, FILER_PATH_DOCUMENTS))
        return -1;
    char from[128];
    design_file_name(from, sizeof from, track_design_name_at(i));
    // A file of the new name that appears after the check is kept: the rename then fails.
    if (!filer_rename_no_replace(from, to, FILER_PATH_DOCUMENTS)) {
        engine_log("Rename of design %s to %s failed", from, to);
        return -1;
    }
    // The index is built anew, so entry numbers obtained before the call should be looked up
    // again.
    track_design_index_rebuild(1);
    return 0;
}

int track_design_delete(int i) {
    // Entries in folder 0 are refused, as in the rename; the deletion itself works on the
    // documents folder only.
    if (i < 0 || i >= track_design_list_count() || track_design_list_entry_folder(i) == 0)
        return -1;
    char file[128];
    design_file_name(file, sizeof file, track_design_name_at(i));
    filer_delete(file, FILER_PATH_DOCUMENTS);
    track_design_index_rebuild(1);
    return 0;
}
