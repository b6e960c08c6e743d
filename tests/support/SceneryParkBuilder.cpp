/*
 * Fills a park with the scenery, wall, path, stall and entrance objects named in the resource
 * manifest and records which tile elements each placement added. Build() runs three stages:
 * Objects() copies and loads the object files and notes their slots, Land() shapes the lake and
 * the hill, and Items() puts the objects on set rows of tiles. Keep() compares the tiles before
 * and after a placement and stores the difference in m_Items, which Remove() later reads to undo
 * an item. A refused command becomes a gtest failure and a false return.
 */
#include "tests/support/SceneryParkBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/map/banner.h"
#include "game/map/footpath.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_types.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "tests/support/TestParkBuilder.h"

namespace {

// Passed with each command issued directly here, for placing and removing alike.
constexpr uint32_t FLAGS = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
constexpr int TILE = MAP_TILE_SIZE;
constexpr int WHOLE_TILES = 4;  // the corner argument of the land area commands

// Where each kind of item goes (tiles), and how far apart.
constexpr int SMALL_X = 18, SMALL_Y = 18, SMALL_STEP = 3, SMALL_PER_ROW = 10;
// Runs are one tile wide, so a step of 3 leaves two tiles between them. They cover y 31 to 33,
// clear of the large scenery at 37.
constexpr int WALL_X = 18, WALL_Y = 31, WALL_STEP = 3, WALL_RUN = 3;
constexpr int LARGE_X = 18, LARGE_Y = 37, LARGE_STEP = 5;
constexpr int PATH_X = 18, PATH_Y = 42, PATH_STEP = 3;
// The strip covers x 18 to 26. Its two ends are kept for the banners, which leaves 19, 21, 23 and
// 25 for additions.
constexpr int STRIP_X = 18, STRIP_Y = 45, STRIP_LENGTH = 9;  // additions on every other tile from the second
constexpr int GATE_X = 56, GATE_Y = 36, GATE_DIRECTION = 3;  // the middle tile
constexpr int STALL_X = 18, STALL_Y = 49, STALL_STEP = 3;
// A ride per entrance style: a station piece along x, the exit on its -y side, the entrance on its +y side.
constexpr int GATES_X = 18, GATES_Y = 55, GATES_STEP = 3;
constexpr int STATION_PIECE = 1;
constexpr int APPEARANCE_ENTRANCE_STYLE = 6;  // which of the ride's looks command 0 sets
// The second corner is exclusive: the lake covers x 40 to 46 and y 40 to 45. Land() subtracts 1
// where a command wants the last tile itself.
constexpr int LAKE_X0 = 40, LAKE_Y0 = 40, LAKE_X1 = 47, LAKE_Y1 = 46, LAKE_DEPTH = 2;
constexpr int HILL_X = 54, HILL_Y = 24, HILL_STEPS = 4;
// The fence covers x 49 to 59, five tiles on either side of HILL_X, so it climbs one slope and
// goes down the other.
constexpr int HILL_FENCE_X0 = 49, HILL_FENCE_X1 = 60;
constexpr const char* HILL_FENCE = "WMF";
constexpr int SAND_STYLE = 1;

constexpr int COLOUR_A = SCENERY_PARK_COLOURS[0], COLOUR_B = SCENERY_PARK_COLOURS[1],
              COLOUR_C = SCENERY_PARK_COLOURS[2];

// The identifier is read at its full field width, without relying on a terminator. Stripping the
// padding lets it be compared with names such as TARMAC; a field of spaces gives an empty string.
std::string unpadded(const ObjectHeader& h) {
    std::string s(h.m_Identifier, sizeof h.m_Identifier);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Wider than its name: rides, park entrances and footpaths count too. Objects() can only sort out
// unwanted rides after loading them, because the ride type is read from the loaded data.
bool is_scenery(int type) {
    return type == OBJECT_TYPE_RIDE || type == OBJECT_TYPE_PARK_ENTRANCE || type == OBJECT_TYPE_SMALL_SCENERY ||
           type == OBJECT_TYPE_LARGE_SCENERY || type == OBJECT_TYPE_WALL || type == OBJECT_TYPE_BANNER ||
           type == OBJECT_TYPE_PATH_ADDITION || type == OBJECT_TYPE_FOOTPATH;
}

// Every element on the park's tiles, tile by tile.
using Snapshot = std::vector<std::vector<TileElement>>;
// The elements are copied, since later commands change the map itself. A tile's elements lie one
// after another in memory up to the one marked last. A tile without elements still gets an empty
// list, because added() works out the tile from the list's index.
Snapshot snapshot() {
    Snapshot out;
    for (int ty = SCENERY_PARK_Y0; ty < SCENERY_PARK_Y1; ++ty)
        for (int tx = SCENERY_PARK_X0; tx < SCENERY_PARK_X1; ++tx) {
            out.emplace_back();
            for (const TileElement* e = map_get_first_element_at(tx * TILE, ty * TILE); e != nullptr;
                 e = tile_element_is_last(e) ? nullptr : e + 1)
                out.back().push_back(*e);
        }
    return out;
}

// The elements of `after` that `before` lacks on their tile (by bytes, each matched once).
std::vector<SceneryParkElement> added(const Snapshot& before, const Snapshot& after) {
    // An element changed in place, such as a path that gains an addition, no longer equals its old
    // bytes and so counts as added. Elements that disappeared are not reported.
    std::vector<SceneryParkElement> out;
    const int width = SCENERY_PARK_X1 - SCENERY_PARK_X0;
    for (size_t t = 0; t < after.size() && t < before.size(); ++t) {
        // The flags let each old element match once: with two equal elements before and three
        // after, one is reported. Without them all three would match and the new one would be
        // lost.
        std::vector<bool> used(before[t].size(), false);
        for (const TileElement& a : after[t]) {
            bool found = false;
            for (size_t i = 0; i < before[t].size() && !found; ++i)
                if (!used[i] && tile_element_equal(&before[t][i], &a)) {
                    used[i] = true;
                    found = true;
                }
            // The tile comes from the index in the order snapshot() used, x running fastest: with
            // a width of 50, index 103 is column 3 of row 2.
            if (!found)
                out.push_back({SCENERY_PARK_X0 + int(t) % width, SCENERY_PARK_Y0 + int(t) / width, a});
        }
    }
    return out;
}

// c[0] is the command and c[1] to c[6] are its arguments; FLAGS slips in after c[2], and arguments
// left out become 0. The reason is cleared first, so one printed after a refusal does not come
// from an earlier command.
int32_t issue(const std::vector<int32_t>& c) {
    g_GameCommandErrorReason = STRING_ID_NONE;
    auto v = [&c](size_t i) { return i < c.size() ? c[i] : 0; };
    return game_command_issue(v(0), v(1), v(2), FLAGS, v(3), v(4), v(5), v(6));
}

// The element of `kind` on tile (tx, ty) at `base`, null if none.
const TileElement* element_at(int tx, int ty, int kind, int base) {
    // Kind and base together pick one element out of a stack, and the first match wins. The
    // pointer leads into the live map, so read what is needed before issuing a command that
    // changes the tile.
    for (const TileElement* e = map_get_first_element_at(tx * TILE, ty * TILE); e != nullptr;
         e = tile_element_is_last(e) ? nullptr : e + 1)
        if (tile_element_get_kind(e) == kind && tile_element_get_base(e) == base)
            return e;
    return nullptr;
}

}  // namespace

// Only stores the folder, which has to exist by the time Objects() copies files into it.
SceneryParkBuilder::SceneryParkBuilder(std::string folder) : m_Folder(std::move(folder)) {}

// The second corner is one past the last lake tile, so loops run while x < *x1 and y < *y1. All
// four pointers must be valid.
void SceneryParkBuilder::Lake(int* x0, int* y0, int* x1, int* y1) {
    *x0 = LAKE_X0;
    *y0 = LAKE_Y0;
    *x1 = LAKE_X1;
    *y1 = LAKE_Y1;
}

void SceneryParkBuilder::Hill(int* x, int* y) {
    *x = HILL_X;
    *y = HILL_Y;
}

// The wanted files are copied first, then the object list is read or rebuilt, and only then are
// the objects loaded. m_Objects keeps the manifest's order, which decides where Items() puts each
// object, so reordering the manifest moves things in the park.
bool SceneryParkBuilder::Objects() {
    const std::string resources = PW_RESOURCE_DIR_DEFAULT;
    std::ifstream manifest(resources + "/objects.manifest");
    if (!manifest) {
        ADD_FAILURE() << "no object manifest in " << resources;
        return false;
    }
    std::vector<ObjectHeader> headers;
    for (std::string file; std::getline(manifest, file);) {
        if (file.empty())
            continue;
        std::ifstream in(resources + "/" + file, std::ios::binary);
        // The header alone is enough to learn the type; a file too short to hold one ends the
        // stage.
        uint8_t raw[OBJECT_HEADER_BYTES] = {};
        if (!in.read(reinterpret_cast<char*>(raw), sizeof raw)) {
            ADD_FAILURE() << "object file " << file;
            return false;
        }
        const ObjectHeader h = object_header_decode(raw);
        if (!is_scenery(h.Type()))
            continue;
        std::error_code ec;
        // With the error code a failed copy is reported below instead of thrown, and overwriting
        // lets the same folder be used again.
        std::filesystem::copy_file(resources + "/" + file, m_Folder + "/" + file,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            ADD_FAILURE() << "copying " << file << ": " << ec.message();
            return false;
        }
        headers.push_back(h);
    }
    // When the cache cannot be loaded, the list is rebuilt in steps; the empty loop drives it
    // until a step returns true.
    if (!plugin_list_load_cache()) {
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
    }
    for (const ObjectHeader& h : headers) {
        int type = -1, slot = -1;
        // Any result other than 1 counts as a failure. The slot is looked up as well, because the
        // placing commands name an object by slot and not by identifier.
        if (plugin_load(h) != 1 || !plugin_find_loaded(h, &type, &slot)) {
            ADD_FAILURE() << "object " << unpadded(h) << " not loaded";
            return false;
        }
        if (type == OBJECT_TYPE_RIDE) {
            // Of the ride objects the stalls and facilities stand in this park, and the first car
            // of the test park's ride type, which carries the entrances.
            const uint8_t* data = plugin_slot_data(OBJECT_TYPE_RIDE, slot);
            // The type is the first entry of the object's ride type list; -1 stands for an object
            // without data.
            const int ride_type = data != nullptr ? data[RIDE_OBJECT_RIDE_TYPES] : -1;
            // Only the first object of this ride type is kept. Gates() builds at fixed tiles, so a
            // second one would be put on top of the first one's rides.
            const bool gates = ride_type == TestParkBuilder::RIDE_TYPE &&
                               std::none_of(m_Objects.begin(), m_Objects.end(),
                                            [](const Object& o) { return o.m_RideType == TestParkBuilder::RIDE_TYPE; });
            if (!ride_type_is_stall_or_facility(ride_type) && !gates)
                continue;
            m_Objects.push_back({unpadded(h), type, slot, ride_type});
            continue;
        }
        m_Objects.push_back({unpadded(h), type, slot});
    }
    plugin_reinit_all();
    return !m_Objects.empty();
}

// Has to run before Items(), which lays a fence over the finished hill.
bool SceneryParkBuilder::Land() {
    bool ok = true;
    // Once a command is refused, the later calls do nothing, so only the first refusal is
    // reported.
    const auto run = [&ok](const char* what, const std::vector<int32_t>& c) {
        if (ok && issue(c) == GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << what << " refused, reason " << g_GameCommandErrorReason;
            ok = false;
        }
    };
    // The lake dug and filled to the land round it; its bed and a ring of shore sand.
    for (int i = 0; i < LAKE_DEPTH; ++i)
        run("digging the lake", {GAME_COMMAND_LOWER_LAND_AREA, LAKE_X0 * TILE, LAKE_Y0 * TILE, (LAKE_X1 - 1) * TILE,
                                 (LAKE_Y1 - 1) * TILE, WHOLE_TILES});
    // Both loops use LAKE_DEPTH, since the water has to rise by as many steps as the ground was
    // lowered.
    for (int i = 0; i < LAKE_DEPTH; ++i)
        run("filling the lake",
            {GAME_COMMAND_RAISE_WATER, LAKE_X0 * TILE, LAKE_Y0 * TILE, (LAKE_X1 - 1) * TILE, (LAKE_Y1 - 1) * TILE});
    // The rectangle reaches one tile beyond the lake on each side, x 39 to 47 and y 39 to 46, and
    // takes in the bed as well.
    run("the sand bank", {GAME_COMMAND_SET_SURFACE_STYLE_AREA, (LAKE_X0 - 1) * TILE, (LAKE_Y0 - 1) * TILE,
                          LAKE_X1 * TILE, LAKE_Y1 * TILE, SAND_STYLE, -1});
    // The hill: the mountain tool over one square, sloping the land round it.
    for (int i = 0; i < HILL_STEPS; ++i)
        run("the hill",
            {GAME_COMMAND_SMOOTH_LAND_AREA, HILL_X * TILE, HILL_Y * TILE, (HILL_X + 1) * TILE, (HILL_Y + 1) * TILE, 1});
    return ok;
}

// All commands of one call form a single item, as with the three pieces of a wall run. If one is
// refused, the pieces before it stay on the map and no item is recorded. c[1] and c[2] must be the
// map position, because the message divides them by TILE.
bool SceneryParkBuilder::Place(const Object& object, const char* what,
                               const std::vector<std::vector<int32_t>>& commands) {
    return Keep(object, what, [&] {
        for (const std::vector<int32_t>& c : commands)
            if (issue(c) == GAME_COMMAND_FAILURE) {
                ADD_FAILURE() << what << " " << object.m_Identifier << " at " << c[1] / TILE << "," << c[2] / TILE
                              << " refused, reason " << g_GameCommandErrorReason;
                return false;
            }
        return true;
    });
}

// Whatever `build` adds becomes one item, however it was made, so it must not touch anything that
// belongs to another item. Changes outside the SCENERY_PARK bounds are not seen.
bool SceneryParkBuilder::Keep(const Object& object, const char* what, const std::function<bool()>& build) {
    const Snapshot before = snapshot();
    if (!build())
        return false;
    SceneryParkItem item;
    item.m_Identifier = object.m_Identifier;
    // Gates() replaces this label once the item is stored.
    item.m_Label = object.m_Identifier;
    item.m_Type = object.m_Type;
    item.m_Slot = object.m_Slot;
    item.m_Elements = added(before, snapshot());
    // Success alone is not enough: an item without elements would have no bounds and nothing for
    // Remove() to act on.
    if (item.m_Elements.empty()) {
        ADD_FAILURE() << what << " " << object.m_Identifier << " added nothing";
        return false;
    }
    // The box starts inside out, so the first element sets all six bounds. Upper x and y are the
    // far edge of the tile. Heights are scaled by 8, so a base of 14 gives a lower bound of 112.
    item.m_X0 = item.m_Y0 = item.m_Z0 = INT32_MAX;
    item.m_X1 = item.m_Y1 = item.m_Z1 = INT32_MIN;
    for (const SceneryParkElement& e : item.m_Elements) {
        item.m_X0 = std::min(item.m_X0, e.m_X * TILE);
        item.m_Y0 = std::min(item.m_Y0, e.m_Y * TILE);
        item.m_X1 = std::max(item.m_X1, e.m_X * TILE + TILE);
        item.m_Y1 = std::max(item.m_Y1, e.m_Y * TILE + TILE);
        item.m_Z0 = std::min(item.m_Z0, tile_element_get_base(&e.m_Element) * 8);
        item.m_Z1 = std::max(item.m_Z1, tile_element_get_clearance(&e.m_Element) * 8);
    }
    m_Items.push_back(std::move(item));
    return true;
}

bool SceneryParkBuilder::Items() {
    // Signs and banners take slots of the banner table, empty as a new park has it.
    banner_reset_all();
    // The commands take the same height in different units: footpaths use it as it is, the park
    // entrance half of it and banners eight times it. A land height of 14 would go in as 14, 7 and
    // 112.
    const int land = TEST_PARK_LAND;
    // One counter for each kind, so an object's place depends only on the objects of its own kind
    // before it.
    int small = 0, walls = 0, large = 0, paths = 0, additions = 0, stalls = 0;
    // This slot is needed before the main loop, because an addition is placed by repeating the
    // path command with the path's own slot.
    int tarmac = -1;
    for (const Object& o : m_Objects)
        if (o.m_Type == OBJECT_TYPE_FOOTPATH && o.m_Identifier == "TARMAC")
            tarmac = o.m_Slot;
    if (tarmac < 0) {
        ADD_FAILURE() << "no footpath TARMAC";
        return false;
    }
    // The path the additions and the banner stand on, along x.
    {
        // A separate record, so the strip is an item of its own beside the single TARMAC tile that
        // the loop below places.
        const Object strip{"TARMAC", OBJECT_TYPE_FOOTPATH, tarmac};
        std::vector<std::vector<int32_t>> laid;
        for (int k = 0; k < STRIP_LENGTH; ++k)
            laid.push_back({GAME_COMMAND_MODIFY_FOOTPATH, (STRIP_X + k) * TILE, STRIP_Y * TILE, land, tarmac, 0, 0});
        if (!Place(strip, "path", laid))
            return false;
    }
    std::vector<const Object*> banners;
    for (const Object& o : m_Objects) {
        bool ok = true;
        switch (o.m_Type) {
        case OBJECT_TYPE_SMALL_SCENERY: {
            // Rows hold ten objects: number 13, counted from 0, goes to x 27, y 21 with rotation
            // 1. Five rows end at y 30, just before the walls at 31, so there is room for 50.
            const int x = SMALL_X + SMALL_STEP * (small % SMALL_PER_ROW);
            const int y = SMALL_Y + SMALL_STEP * (small / SMALL_PER_ROW);
            const int rotation = small & 3;
            ++small;
            // Rotation goes into the second byte of its argument, and the two colours share one
            // argument at 8 bits each.
            ok = Place(o, "small scenery",
                       {{GAME_COMMAND_PLACE_SMALL_SCENERY, x * TILE, y * TILE, 0, o.m_Slot, rotation << 8,
                         COLOUR_A | COLOUR_B << 8}});
            break;
        }
        case OBJECT_TYPE_WALL: {
            // A run of three along y on the tiles' -x edges.
            const int x = WALL_X + WALL_STEP * walls++;
            std::vector<std::vector<int32_t>> run;
            for (int k = 0; k < WALL_RUN; ++k)
                run.push_back({GAME_COMMAND_PLACE_WALL, x * TILE, (WALL_Y + k) * TILE, 0, o.m_Slot, 0,
                               COLOUR_A | COLOUR_B << 8 | COLOUR_C << 16});
            ok = Place(o, "wall", run);
            break;
        }
        case OBJECT_TYPE_LARGE_SCENERY: {
            const int x = LARGE_X + LARGE_STEP * large;
            // Successive objects cycle through the four directions.
            const int direction = large & 3;
            ++large;
            ok = Place(o, "large scenery",
                       {{GAME_COMMAND_PLACE_LARGE_SCENERY, x * TILE, LARGE_Y * TILE, 0, o.m_Slot, direction,
                         COLOUR_A | COLOUR_B << 8}});
            break;
        }
        case OBJECT_TYPE_FOOTPATH: {
            const int x = PATH_X + PATH_STEP * paths++;
            ok = Place(o, "path", {{GAME_COMMAND_MODIFY_FOOTPATH, x * TILE, PATH_Y * TILE, land, o.m_Slot, 0, 0}});
            break;
        }
        case OBJECT_TYPE_PATH_ADDITION: {
            // A fifth addition would come out at x 27, past the last allowed tile, and is refused
            // before any command is issued.
            const int x = STRIP_X + 1 + 2 * additions++;
            if (x >= STRIP_X + STRIP_LENGTH - 1) {
                ADD_FAILURE() << "no room on the path for addition " << o.m_Identifier;
                return false;
            }
            // The last argument is the slot plus one, because 0 means no addition: slot 0 goes in
            // as 1.
            ok = Place(o, "path addition",
                       {{GAME_COMMAND_MODIFY_FOOTPATH, x * TILE, STRIP_Y * TILE, land, tarmac, 0, o.m_Slot + 1}});
            break;
        }
        // Banners wait until the loop has counted them, as their order decides which end they
        // take. The pointers stay valid because m_Objects does not change meanwhile.
        case OBJECT_TYPE_BANNER: banners.push_back(&o); break;
        case OBJECT_TYPE_PARK_ENTRANCE:
            // The tile is fixed, so there is room for one park entrance, and Remove() relies on
            // the same tile.
            ok = Place(o, "park entrance",
                       {{GAME_COMMAND_PLACE_PARK_ENTRANCE, GATE_X * TILE, GATE_Y * TILE, land / 2, GATE_DIRECTION}});
            break;
        case OBJECT_TYPE_RIDE: {
            // The one ride kept for its entrances fails this test and goes to Gates(), which
            // records its own items.
            if (!ride_type_is_stall_or_facility(o.m_RideType)) {
                ok = Gates(o);
                break;
            }
            const int x = STALL_X + STALL_STEP * stalls;
            const int direction = stalls & 3;
            ++stalls;
            // TestParkBuilder issues the commands for a stall, so there is no list to hand to
            // Place(); Keep() finds the new elements by comparison.
            ok = Keep(o, "stall", [&] {
                TestParkBuilder park(m_Folder);
                uint8_t index = 0;
                return park.FacilityAt(x, STALL_Y, direction, uint8_t(o.m_RideType), o.m_Slot, 0, &index);
            });
            break;
        }
        default: break;
        }
        if (!ok)
            return false;
    }
    // Banners across the strip at its ends (+x, then -x); a fence run over the hill.
    if (banners.size() > 2) {
        ADD_FAILURE() << "no room on the path for " << banners.size() << " banners";
        return false;
    }
    // The first banner goes to x 26 with direction 0, the second to x 18 with direction 2, the
    // opposite way.
    for (size_t k = 0; k < banners.size(); ++k)
        if (!Place(*banners[k], "banner",
                   {{GAME_COMMAND_PLACE_BANNER, (k == 0 ? STRIP_X + STRIP_LENGTH - 1 : STRIP_X) * TILE, STRIP_Y * TILE,
                     land * 8, banners[k]->m_Slot, k == 0 ? 0 : 2, COLOUR_A}}))
            return false;
    // This wall already has a run in the wall row, so its identifier appears on two items. The run
    // goes along x here and therefore uses edge 1, where the runs along y use edge 0.
    for (const Object& o : m_Objects)
        if (o.m_Type == OBJECT_TYPE_WALL && o.m_Identifier == HILL_FENCE) {
            std::vector<std::vector<int32_t>> run;
            for (int x = HILL_FENCE_X0; x < HILL_FENCE_X1; ++x)
                run.push_back({GAME_COMMAND_PLACE_WALL, x * TILE, HILL_Y * TILE, 0, o.m_Slot, 1, COLOUR_A});
            return Place(o, "fence over the hill", run);
        }
    ADD_FAILURE() << "no fence " << HILL_FENCE;
    return false;
}

// Gives two items for each entrance style, an exit and an entrance. The ride is created first
// because the later commands need its index, and the station comes before the gates that stand
// against it.
bool SceneryParkBuilder::Gates(const Object& object) {
    for (int style = 0; style < ENTRANCE_STYLE_COUNT; ++style) {
        const int x = (GATES_X + GATES_STEP * style) * TILE, y = GATES_Y * TILE;
        int32_t ride = RIDE_INDEX_NONE;
        // This command returns the new ride's index through a pointer, which issue() has no way to
        // pass, so the reason is cleared by hand here.
        g_GameCommandErrorReason = STRING_ID_NONE;
        if (game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, FLAGS, object.m_RideType, object.m_Slot, 0, 0, &ride,
                               nullptr) == GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "creating a ride of " << object.m_Identifier << " refused, reason "
                          << g_GameCommandErrorReason;
            return false;
        }
        if (issue({GAME_COMMAND_SET_RIDE_APPEARANCE, 0, 0, ride, APPEARANCE_ENTRANCE_STYLE, style}) ==
            GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "entrance style " << style << " refused, reason " << g_GameCommandErrorReason;
            return false;
        }
        const TrackPieceGeometry* g = track_piece_geometry(track_ride_table_set(ride), STATION_PIECE);
        // The origin is lowered by the piece's entry height, so that the entry ends up level with
        // the land: land 14 and entry height 8 give 104. Missing geometry counts as 0.
        const int origin = TEST_PARK_LAND * 8 - (g != nullptr ? g->m_EntryHeight : 0);
        // The station is the track's: it stands under the gates, and their items are the
        // exit and the entrance, each facing it.
        if (issue({GAME_COMMAND_PLACE_TRACK, x, y, origin, 0, ride | STATION_PIECE << 8}) == GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "station of " << object.m_Identifier << " at " << x / TILE << "," << y / TILE
                          << " refused, reason " << g_GameCommandErrorReason;
            return false;
        }
        const char* parts[] = {"exit", "entrance"};
        // Must stay in the order of `parts`. The third argument turns the two gates towards each
        // other, with the station between them, and the fifth is 1 for the exit and 0 for the
        // entrance.
        const std::vector<int32_t> commands[] = {
            {GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, x, y - TILE, 1, ride, 1, 0},
            {GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, x, y + TILE, 3, ride, 0, 0},
        };
        for (size_t k = 0; k < std::size(parts); ++k) {
            const std::string what = std::string("ride ") + parts[k];
            if (!Place(object, what.c_str(), {commands[k]}))
                return false;
            // Place() has just appended the item, so back() is the right one. The identifier alone
            // would be the same for all the gates.
            m_Items.back().m_Label = object.m_Identifier + " " + parts[k] + " style " + std::to_string(style);
        }
    }
    return true;
}

// Lists what Objects() kept, in manifest order; a ride that was loaded but passed over is not
// included.
std::vector<std::string> SceneryParkBuilder::Loaded() const {
    std::vector<std::string> out;
    for (const Object& o : m_Objects)
        out.push_back(o.m_Identifier);
    return out;
}

// Items() needs the slots from the first stage and the ground from the second. The chain stops at
// the first failure and leaves what was built so far in place.
bool SceneryParkBuilder::Build() { return Objects() && Land() && Items(); }

// Picks the command from each recorded element's kind. The item stays in m_Items afterwards, so
// the indices of the others do not shift. An index out of range returns false without a gtest
// failure.
bool SceneryParkBuilder::Remove(size_t index) {
    if (index >= m_Items.size())
        return false;
    const SceneryParkItem& item = m_Items[index];
    // Shared by large scenery, park entrances and rides: one command takes the whole object away,
    // so the item's remaining elements of that sort must be skipped.
    bool large_done = false;
    for (const SceneryParkElement& p : item.m_Elements) {
        // This is the copy made when the item was placed, not the element now on the map.
        const TileElement* e = &p.m_Element;
        const int x = p.m_X * TILE, y = p.m_Y * TILE, base = tile_element_get_base(e);
        std::vector<int32_t> c;
        switch (tile_element_get_kind(e)) {
        case TILE_ELEMENT_KIND_SMALL_SCENERY:
            c = {GAME_COMMAND_REMOVE_SMALL_SCENERY, x, y, base, small_scenery_element_get_slot(e),
                 tile_element_get_byte(e, 0)};
            break;
        case TILE_ELEMENT_KIND_WALL: c = {GAME_COMMAND_REMOVE_WALL, x, y, wall_element_get_edge(e), base}; break;
        case TILE_ELEMENT_KIND_LARGE_SCENERY:
            if (large_done)
                continue;
            large_done = true;
            // The tile index and direction go along with the position, so whichever of the
            // object's tiles was recorded first can stand for the whole.
            c = {GAME_COMMAND_REMOVE_LARGE_SCENERY,     x, y, base, large_scenery_element_get_tile_index(e),
                 large_scenery_element_get_direction(e)};
            break;
        case TILE_ELEMENT_KIND_ENTRANCE:
            // A ride's entrance or exit is named by ride and station and gets a command of its
            // own, so it does not touch the flag.
            if (entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_PARK_ENTRANCE) {
                c = {GAME_COMMAND_REMOVE_RIDE_ENTRANCE_EXIT, x, y, entrance_element_get_ride(e),
                     entrance_element_get_station(e)};
                break;
            }
            if (large_done)
                continue;
            large_done = true;
            // The gate was placed by its middle tile, so that tile is named here whichever part
            // was recorded first. Halving the base matches the units used in Items().
            c = {GAME_COMMAND_REMOVE_PARK_ENTRANCE, GATE_X * TILE, GATE_Y * TILE, base / 2};
            break;
        case TILE_ELEMENT_KIND_TRACK:
            if (large_done)
                continue;
            large_done = true;
            // Reached for stalls, whose track element belongs to their item. The stations made by
            // Gates() are in no item, so those rides stay when their gates are removed.
            c = {GAME_COMMAND_DEMOLISH_RIDE, 0, 0, track_element_get_ride(e)};
            break;
        case TILE_ELEMENT_KIND_BANNER:
            c = {GAME_COMMAND_REMOVE_BANNER, x, y, base, banner_element_get_position(e)};
            break;
        case TILE_ELEMENT_KIND_PATH:
            if (item.m_Type == OBJECT_TYPE_FOOTPATH) {
                c = {GAME_COMMAND_REMOVE_FOOTPATH, x, y, base};
            } else if (item.m_Type == OBJECT_TYPE_PATH_ADDITION) {
                // Command 17 keeps an addition when given none for the same path, but drops
                // it with a change of type: changed to another footpath and back.
                const TileElement* now = element_at(p.m_X, p.m_Y, TILE_ELEMENT_KIND_PATH, base);
                // If the path itself is already gone, there is no addition left to take off.
                if (now == nullptr)
                    continue;
                // Queue, type and slope are read before the first command below, because that
                // command changes the path `now` points at.
                const int queue = path_element_is_queue(now) ? FOOTPATH_TYPE_QUEUE : 0;
                const int type = path_element_get_type(now);
                const int slope =
                    path_element_is_sloped(now) ? FOOTPATH_SLOPE_SLOPED | path_element_get_slope_direction(now) : 0;
                int other = -1;
                // Takes the first footpath object in another slot. At least two footpath objects
                // must be loaded, or `other` stays -1 and the removal fails.
                for (const Object& o : m_Objects)
                    if (o.m_Type == OBJECT_TYPE_FOOTPATH && o.m_Slot != type && other < 0)
                        other = o.m_Slot;
                if (other < 0 || issue({GAME_COMMAND_MODIFY_FOOTPATH, x, y, base, other | queue, slope, 0}) ==
                                     GAME_COMMAND_FAILURE) {
                    ADD_FAILURE() << "changing the path under " << item.m_Identifier << " refused";
                    return false;
                }
                // The way back to the original path; the final 0 asks for no addition. The shared
                // call after the switch issues it.
                c = {GAME_COMMAND_MODIFY_FOOTPATH, x, y, base, type | queue, slope, 0};
            } else {
                continue;  // a path a banner changed goes back with the banner
            }
            break;
        // Moves on to the next element, so the call below never runs with an empty command.
        default: continue;
        }
        // The first refusal ends the removal, and the elements after it stay on the map.
        if (issue(c) == GAME_COMMAND_FAILURE) {
            ADD_FAILURE() << "removing " << item.m_Identifier << " at " << p.m_X << "," << p.m_Y << " refused, reason "
                          << g_GameCommandErrorReason;
            return false;
        }
    }
    return true;
}
