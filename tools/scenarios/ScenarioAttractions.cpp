#include "tools/scenarios/ScenarioAttractions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/map_selection.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_types.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_place.h"

namespace {

constexpr int TILE = 32;

int32_t at(int tile) { return tile * TILE; }

int step_x(int d) { return DIRECTION_STEP[d & 3].m_X / TILE; }
int step_y(int d) { return DIRECTION_STEP[d & 3].m_Y / TILE; }

// Tiles levelled either side of a branch: room for a flat ride and its entrance.
constexpr int LEVEL_SIDE = 4;

// Small circuits a tracked ride is tried on, the first three pieces its station: round a
// rectangle by three-tile turns, by one-tile turns, and (for a coaster, its climb on a lift)
// one with a hill and long turns. A bit of `lift` marks a piece pulled up by the chain.
struct Circuit {
    std::vector<int> m_Pieces;
    uint32_t m_Lift;
    bool m_Coaster;  // only for rides that coast
};
const std::vector<Circuit>& circuits() {
    static const std::vector<Circuit> s_Circuits = {
        {{1, 1, 1, 0, 42, 42, 0, 0, 0, 0, 42, 42, 0}, 0, false},
        {{1, 1, 1, 42, 42, 0, 0, 0, 42, 42}, 0, false},
        {{1, 1, 1, 50, 0, 50, 0, 0, 0, 50, 0, 50}, 0, false},
        {{1, 1, 1, 6, 4, 9, 0, 16, 0, 16, 0, 12, 10, 15, 0, 0, 0, 0, 16, 0, 16, 0}, 0x38, true},
    };
    return s_Circuits;
}

// Whether the game draws every piece of `circuit` for ride type `type`: on a piece it has no
// pictures for, the rest of the circuit stands in the air with nothing under it.
bool drawn(int type, const Circuit& circuit) {
    const TrackPaintElementTable* table = ride_type_paint_row(type);
    if (table == nullptr || table->m_Quads == nullptr)
        return false;
    for (const int piece : circuit.m_Pieces) {
        const TrackPaintQuad* quad = size_t(piece) < table->m_Count ? table->m_Quads[piece] : nullptr;
        if (quad == nullptr || quad == &g_TrackPaintNothingQuad)
            return false;
        for (const TrackPainter painter : quad->m_Painters)
            if (painter == nullptr)
                return false;
    }
    return true;
}

struct PiecePlace {
    int m_Type;
    int m_X, m_Y, m_Z, m_Direction;  // tile, origin height (world units), direction
};

// The pieces of a circuit placed from (x, y) heading `direction` at world height z, with
// every tile they cover; false when a piece has no data.
bool lay_out(int set, const std::vector<int>& pieces, int x, int y, int z, int direction, std::vector<PiecePlace>& out,
             std::vector<std::pair<int, int>>& tiles, std::vector<std::pair<int, int>>& station) {
    out.clear();
    tiles.clear();
    station.clear();
    int wx = at(x), wy = at(y), dir = direction;
    const int start_z = z;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int type = pieces[i];
        const TrackPieceGeometry* g = track_piece_geometry(set, type);
        const TrackBlock* blocks = track_piece_blocks(set, type);
        if (g == nullptr || blocks == nullptr)
            return false;
        const int origin = z - g->m_EntryHeight;
        out.push_back({type, wx / TILE, wy / TILE, origin, dir});
        for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
            int ox = 0, oy = 0;
            track_piece_rotate(b->m_X, b->m_Y, dir, ox, oy);
            const std::pair<int, int> tile{(wx + ox) / TILE, (wy + oy) / TILE};
            tiles.push_back(tile);
            if (i < 3)
                station.push_back(tile);
        }
        int dx = 0, dy = 0;
        track_piece_rotate(g->m_ExitX, g->m_ExitY, dir, dx, dy);
        dir = (dir + g->m_ExitDirection) & 3;
        wx += dx + DIRECTION_STEP[dir].m_X;
        wy += dy + DIRECTION_STEP[dir].m_Y;
        z = origin + g->m_ExitHeight;
    }
    // Closed: it ends where it began, heading the same way.
    return wx == at(x) && wy == at(y) && dir == direction && z == start_z;
}

}  // namespace

ScenarioAttractions::ScenarioAttractions(const ScenarioAttractionOptions& options) : m_O(options) { ReadPaths(); }

void ScenarioAttractions::ReadPaths() {
    m_Paths.clear();
    m_PathSet.clear();
    const int n = map_get_size();
    for (int y = 1; y < n - 1; ++y)
        for (int x = 1; x < n - 1; ++x) {
            const TileElement* s = map_get_surface_element_at(at(x), at(y));
            if (s == nullptr || (surface_element_get_ownership(s) & OWNERSHIP_OWNED) == 0)
                continue;
            for (TileElement* e = map_get_first_element_at(at(x), at(y)); e != nullptr; e = map_next_element(e))
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == m_O.m_Ground &&
                    !tile_element_is_ghost(e)) {
                    m_Paths.push_back({x, y});
                    m_PathSet.insert({x, y});
                    break;
                }
        }
    // Nearest the centre first.
    std::stable_sort(m_Paths.begin(), m_Paths.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.first - m_O.m_CentreX) + std::abs(a.second - m_O.m_CentreY) <
               std::abs(b.first - m_O.m_CentreX) + std::abs(b.second - m_O.m_CentreY);
    });
}

bool ScenarioAttractions::IsPath(int x, int y) const { return m_PathSet.count({x, y}) != 0; }

bool ScenarioAttractions::Squares(int x, int y, const std::vector<std::pair<int, int>>& also) const {
    const auto path = [&](int px, int py) {
        return IsPath(px, py) || std::find(also.begin(), also.end(), std::pair{px, py}) != also.end();
    };
    for (int dx : {-1, 1})
        for (int dy : {-1, 1})
            if (path(x + dx, y) && path(x, y + dy) && path(x + dx, y + dy))
                return true;
    return false;
}

bool ScenarioAttractions::FreeFlat(int x, int y) const {
    const int n = map_get_size();
    if (x < 1 || y < 1 || x > n - 2 || y > n - 2 || m_O.m_Reserved.count({x, y}) || m_Used.count({x, y}) ||
        IsPath(x, y))
        return false;
    const TileElement* s = map_get_surface_element_at(at(x), at(y));
    if (s == nullptr || (surface_element_get_ownership(s) & OWNERSHIP_OWNED) == 0 ||
        tile_element_get_base(s) != m_O.m_Ground || surface_element_get_slope(s) != 0 ||
        surface_element_get_water_level(s) * 2 > tile_element_get_base(s))
        return false;
    // Nothing on it but the land (and small scenery, which building clears).
    for (TileElement* e = map_get_first_element_at(at(x), at(y)); e != nullptr; e = map_next_element(e)) {
        const int kind = tile_element_get_kind(e);
        if (kind != TILE_ELEMENT_KIND_SURFACE && kind != TILE_ELEMENT_KIND_SMALL_SCENERY)
            return false;
    }
    return true;
}

void ScenarioAttractions::ReadOpenLand() {
    if (!m_O.m_KeepOpenLand)
        return;
    const int n = map_get_size();
    m_Free.assign(size_t(n) * size_t(n), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            m_Free[size_t(y) * size_t(n) + size_t(x)] = FreeFlat(x, y);
    m_Open = Reachable({}, {}, &m_Reached);
}

int ScenarioAttractions::Reachable(const std::vector<std::pair<int, int>>& taken,
                                   const std::vector<std::pair<int, int>>& laid, std::vector<uint8_t>* reached) const {
    const int n = map_get_size();
    const auto index = [&](int x, int y) { return size_t(y) * size_t(n) + size_t(x); };
    const auto to_gate = [&](int x, int y) {
        return m_O.m_GateX < 0 ? 0 : std::abs(x - m_O.m_GateX) + std::abs(y - m_O.m_GateY);
    };
    std::vector<uint8_t> seen(m_Free.size(), 0);
    for (const auto& [x, y] : taken)
        if (x >= 0 && y >= 0 && x < n && y < n)
            seen[index(x, y)] = 1;
    for (const auto& [x, y] : laid)
        if (x >= 0 && y >= 0 && x < n && y < n)
            seen[index(x, y)] = 1;
    if (reached != nullptr)
        reached->assign(m_Free.size(), 0);
    // As Reach lays its ways: from a path tile over land no nearer the gate than that tile.
    // The path tiles nearest the gate first: what a later one would reach from a tile taken
    // already, the earlier one (held to less) reaches too.
    std::vector<std::pair<int, int>> origins = m_Paths;
    origins.insert(origins.end(), laid.begin(), laid.end());
    std::stable_sort(origins.begin(), origins.end(), [&](const auto& a, const auto& b) {
        return to_gate(a.first, a.second) < to_gate(b.first, b.second);
    });
    int count = 0;
    std::vector<std::pair<int, int>> stack;
    for (const auto& [ox, oy] : origins) {
        const int floor = to_gate(ox, oy);
        const auto visit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= n || y >= n || seen[index(x, y)] || !m_Free[index(x, y)] ||
                to_gate(x, y) < floor)
                return;
            seen[index(x, y)] = 1;
            stack.push_back({x, y});
        };
        for (int d = 0; d < 4; ++d)
            visit(ox + step_x(d), oy + step_y(d));
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            ++count;
            if (reached != nullptr)
                (*reached)[index(x, y)] = 1;
            for (int d = 0; d < 4; ++d)
                visit(x + step_x(d), y + step_y(d));
        }
    }
    return count;
}

bool ScenarioAttractions::ShutsOff(const std::vector<std::pair<int, int>>& taken,
                                   const std::vector<std::pair<int, int>>& laid) const {
    // A stretch of open land smaller than this is a ride's room at most: building over its
    // way in loses little.
    constexpr int ROOM = 16;
    if (!m_O.m_KeepOpenLand || m_Free.empty())
        return false;
    const int n = map_get_size();
    std::set<std::pair<int, int>> covered(taken.begin(), taken.end());
    covered.insert(laid.begin(), laid.end());
    int gone = 0;
    for (const auto& [x, y] : covered)
        gone += x >= 0 && y >= 0 && x < n && y < n && m_Reached[size_t(y) * size_t(n) + size_t(x)];
    return m_Open - gone - Reachable(taken, laid, nullptr) >= ROOM;
}

bool ScenarioAttractions::Levellable(int x, int y, int reach) const {
    const int n = map_get_size();
    if (x < 1 || y < 1 || x > n - 2 || y > n - 2 || m_O.m_Reserved.count({x, y}) || m_Used.count({x, y}) ||
        IsPath(x, y))
        return false;
    const TileElement* s = map_get_surface_element_at(at(x), at(y));
    if (s == nullptr || (surface_element_get_ownership(s) & OWNERSHIP_OWNED) == 0 ||
        surface_element_get_water_level(s) != 0 || std::abs(tile_element_get_base(s) - m_O.m_Ground) > reach)
        return false;
    for (TileElement* e = map_get_first_element_at(at(x), at(y)); e != nullptr; e = map_next_element(e)) {
        const int kind = tile_element_get_kind(e);
        if (kind != TILE_ELEMENT_KIND_SURFACE && kind != TILE_ELEMENT_KIND_SMALL_SCENERY)
            return false;
    }
    return true;
}

int32_t ScenarioAttractions::LevelCost(int x, int y) const {
    if (FreeFlat(x, y))
        return 0;
    const TileElement* s = map_get_surface_element_at(at(x), at(y));
    const int base = tile_element_get_base(s);
    const bool above = base > m_O.m_Ground || (base == m_O.m_Ground && surface_element_get_slope(s) != 0);
    const int32_t step = game_command_issue(above ? GAME_COMMAND_LOWER_LAND_AREA : GAME_COMMAND_RAISE_LAND_AREA, at(x),
                                            at(y), m_O.m_Flags | GAME_COMMAND_FLAG_NO_CASH_CHECK, at(x), at(y),
                                            MAP_SELECTION_WHOLE_TILES, 0, nullptr, nullptr);
    if (step == GAME_COMMAND_FAILURE)
        return 0;
    // A step of land at a time (the first step takes a slope off too).
    return step * std::max(1, std::abs(base - m_O.m_Ground) / 2);
}

bool ScenarioAttractions::Level(int length, int reach, int32_t budget) {
    const auto to_gate = [&](int x, int y) { return std::abs(x - m_O.m_GateX) + std::abs(y - m_O.m_GateY); };
    // The longest run of land that can be levelled straight on from a path, at least four
    // tiles; more of its sides levellable the better.
    int best = 0, best_x = 0, best_y = 0, best_d = 0, best_run = 0;
    for (auto it = m_Paths.rbegin(); it != m_Paths.rend(); ++it) {
        const auto [px, py] = *it;
        for (int d = 0; d < 4; ++d) {
            if (m_O.m_GateX >= 0 && to_gate(px + step_x(d), py + step_y(d)) < to_gate(px, py))
                continue;
            int run = 0, sides = 0, work = 0;
            int32_t cost = 0;
            std::vector<std::pair<int, int>> strip;
            while (run < length) {
                const int x = px + step_x(d) * (run + 1), y = py + step_y(d) * (run + 1);
                if (!Levellable(x, y, reach) || Squares(x, y, strip))
                    break;
                // What the strip and its sides cost to level so far, where the money is counted:
                // the strip ends where the money would run out.
                int32_t more = 0;
                if (budget >= 0) {
                    more = LevelCost(x, y);
                    for (int side = 1; side <= LEVEL_SIDE; ++side)
                        for (int turn : {1, 3}) {
                            const int sx = x + step_x(d + turn) * side, sy = y + step_y(d + turn) * side;
                            if (Levellable(sx, sy, reach))
                                more += LevelCost(sx, sy);
                        }
                    if (cost + more > budget)
                        break;
                }
                cost += more;
                strip.push_back({x, y});
                ++run;
                work += !FreeFlat(x, y);
                for (int side = 1; side <= LEVEL_SIDE; ++side)
                    for (int turn : {1, 3})
                        sides += Levellable(x + step_x(d + turn) * side, y + step_y(d + turn) * side, reach);
            }
            // A strip flat already is for Branch, not for levelling.
            const int score = run * 5 + sides;
            if (run >= 4 && work > 0 && score > best) {
                best = score;
                best_x = px, best_y = py, best_d = d, best_run = run;
            }
        }
    }
    if (best == 0) {
        m_Why = "no land beside the paths to level";
        return false;
    }
    for (int k = 1; k <= best_run; ++k)
        for (int side : {0, -1, 1, -2, 2, -3, 3, -4, 4}) {
            const int x = best_x + step_x(best_d) * k + step_x(best_d + 1) * side;
            const int y = best_y + step_y(best_d) * k + step_y(best_d + 1) * side;
            if (!Levellable(x, y, reach))
                continue;
            bool trees = false;
            for (TileElement* e = map_get_first_element_at(at(x), at(y)); e != nullptr; e = map_next_element(e))
                trees = trees || tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY;
            if (trees && !Issue("clearing the land", GAME_COMMAND_CLEAR_SCENERY_AREA, at(x), at(y), at(x), at(y)) &&
                side == 0)
                return false;
            // A step at a time towards the ground: down while any corner stands above it, else up.
            for (int step = 0; step < 16 && !FreeFlat(x, y); ++step) {
                const TileElement* s = map_get_surface_element_at(at(x), at(y));
                const bool above = tile_element_get_base(s) > m_O.m_Ground ||
                                   (tile_element_get_base(s) == m_O.m_Ground && surface_element_get_slope(s) != 0);
                if (!Issue("levelling the land", above ? GAME_COMMAND_LOWER_LAND_AREA : GAME_COMMAND_RAISE_LAND_AREA,
                           at(x), at(y), at(x), at(y), MAP_SELECTION_WHOLE_TILES)) {
                    if (side == 0)
                        return false;
                    break;
                }
            }
            if (side == 0 && !FreeFlat(x, y)) {
                m_Why = "the land would not level";
                return false;
            }
        }
    return true;
}

bool ScenarioAttractions::Issue(const char* what, int command, int32_t x, int32_t y, int32_t v1, int32_t v2, int32_t v3,
                                int32_t v4, int32_t* res1) {
    g_GameCommandErrorReason = STRING_ID_NONE;
    if (game_command_issue(command, x, y, GAME_COMMAND_FLAG_APPLY | m_O.m_Flags, v1, v2, v3, v4, res1, nullptr) !=
        GAME_COMMAND_FAILURE)
        return true;
    char text[160];
    std::snprintf(text, sizeof text, "%s at tile %d,%d was refused (reason %d)", what, int(x / TILE), int(y / TILE),
                  int(g_GameCommandErrorReason));
    m_Why = text;
    return false;
}

bool ScenarioAttractions::Fits(int command, int32_t x, int32_t y, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
    return game_command_issue(command, x, y, m_O.m_Flags, v1, v2, v3, v4, nullptr, nullptr) != GAME_COMMAND_FAILURE;
}

void scenario_reserve_gate(std::set<std::pair<int, int>>& reserved, int gate_x, int gate_y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            reserved.insert({gate_x + dx, gate_y + dy});
    for (int d = -6; d <= 6; ++d) {
        reserved.insert({gate_x + d, gate_y});
        reserved.insert({gate_x, gate_y + d});
    }
}

bool ScenarioAttractions::Relay(int x, int y) {
    // The path laid again so its edges join what now stands beside it.
    return Issue("laying a path again", GAME_COMMAND_REMOVE_FOOTPATH, at(x), at(y), m_O.m_Ground) &&
           Issue("laying a path again", GAME_COMMAND_MODIFY_FOOTPATH, at(x), at(y), m_O.m_Ground, m_O.m_FootpathSlot, 0,
                 0);
}

std::vector<std::pair<int, int>> ScenarioAttractions::Near(int reach) const {
    // Tiles within `reach` of a path, nearest the centre first.
    std::set<std::pair<int, int>> seen;
    std::vector<std::pair<int, int>> out;
    for (const auto& [px, py] : m_Paths)
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (seen.insert({px + dx, py + dy}).second)
                    out.push_back({px + dx, py + dy});
    std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.first - m_O.m_CentreX) + std::abs(a.second - m_O.m_CentreY) <
               std::abs(b.first - m_O.m_CentreX) + std::abs(b.second - m_O.m_CentreY);
    });
    return out;
}

bool scenario_attractions_can_build(int type) {
    const uint32_t flags = ride_type_flags(type);
    if (flags & RIDE_TYPE_FLAG_WATER)
        return false;
    if (flags & (RIDE_TYPE_FLAG_STALL_OR_FACILITY | RIDE_TYPE_FLAG_FLAT_RIDE_TRACK))
        return true;
    // Of the rest only rides on a circuit of track: not towers or mazes, nor a ride that runs
    // only between two stations (its track is a line with two ends).
    const RideTypeLayoutEntry* layout = ride_type_layout(type);
    if (layout == nullptr || (layout->m_Kind != RIDE_LAYOUT_TRACKED_4 && layout->m_Kind != RIDE_LAYOUT_TRACKED_5))
        return false;
    const uint8_t* modes = ride_type_modes(type);
    bool circuit = false;
    for (int i = 0; i < ride_type_mode_count(type); ++i)
        circuit = circuit || modes[i] != RIDE_MODE_STATION_TO_STATION;
    // And only on a circuit its track is drawn on.
    return circuit && std::any_of(circuits().begin(), circuits().end(), [&](const Circuit& c) {
               return drawn(type, c) && (!c.m_Coaster || (ride_type_flags(type) & RIDE_TYPE_FLAG_HAS_DROPS) != 0);
           });
}

bool ScenarioAttractions::Add(int type, int slot, uint16_t price, uint8_t* ride) {
    m_Why.clear();
    if (!scenario_attractions_can_build(type)) {
        m_Why = (ride_type_flags(type) & RIDE_TYPE_FLAG_WATER)
                    ? "a ride on water is not built beside paths"
                    : "only rides on a circuit of track are built beside paths";
        return false;
    }
    int32_t index = RIDE_INDEX_NONE;
    if (!Issue("creating a ride", GAME_COMMAND_CREATE_RIDE, 0, 0, type, slot, 0, 0, &index))
        return false;
    const uint8_t r = uint8_t(index);
    const uint32_t flags = ride_type_flags(type);
    bool placed = false;
    if (flags & RIDE_TYPE_FLAG_STALL_OR_FACILITY)
        placed = AddStall(type, slot, r);
    else if (flags & RIDE_TYPE_FLAG_FLAT_RIDE_TRACK)
        placed = AddFlat(type, slot, r);
    else
        placed = AddTracked(type, slot, r);
    // One train on a small circuit: two would run into each other.
    if (placed && (flags & (RIDE_TYPE_FLAG_STALL_OR_FACILITY | RIDE_TYPE_FLAG_FLAT_RIDE_TRACK)) == 0)
        placed = Issue("setting the trains", GAME_COMMAND_SET_RIDE_VEHICLES, 0, 0, r, 0, 1);
    if (placed && price != 0)
        placed = Issue("pricing the ride", GAME_COMMAND_SET_RIDE_PRICE, 0, 0, r, 0, price);
    if (placed)
        placed = Open(r);
    if (!placed) {
        const std::string why = m_Why.empty() ? "no room beside the paths" : m_Why;
        game_command_issue(GAME_COMMAND_DEMOLISH_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY | m_O.m_Flags, r, 0, 0, 0, nullptr,
                           nullptr);
        m_Why = why;
        ReadPaths();
        return false;
    }
    ++m_Built;
    if (ride != nullptr)
        *ride = r;
    return true;
}

bool ScenarioAttractions::Open(uint8_t ride) {
    return Issue("opening the ride", GAME_COMMAND_SET_RIDE_STATUS, 0, 0, ride, RIDE_STATUS_OPEN);
}

bool ScenarioAttractions::AddStall(int type, int slot, uint8_t ride) {
    (void)slot;
    const int piece = ride_type_layout(type)->m_FirstTrackType;
    const int set = track_ride_table_set(ride);
    const TrackPieceGeometry* g = track_piece_geometry(set, piece);
    const int origin = m_O.m_Ground * 8 - (g != nullptr ? g->m_EntryHeight : 0);
    ReadOpenLand();
    for (const auto& [px, py] : m_Paths)
        for (int d = 0; d < 4; ++d) {
            // The stall on the tile beside the path, facing it.
            const int sx = px - step_x(d), sy = py - step_y(d);
            if (!FreeFlat(sx, sy))
                continue;
            if (!Fits(GAME_COMMAND_PLACE_TRACK, at(sx), at(sy), origin, d, ride | piece << 8, 0) ||
                ShutsOff({{sx, sy}}, {}))
                continue;
            if (!Issue("placing a stall", GAME_COMMAND_PLACE_TRACK, at(sx), at(sy), origin, d, ride | piece << 8, 0))
                return false;
            m_Used.insert({sx, sy});
            return Relay(px, py);
        }
    m_Why = "no tile beside the paths for a stall";
    return false;
}

bool ScenarioAttractions::AddFlat(int type, int slot, uint8_t ride) {
    (void)slot;
    const int piece = ride_type_layout(type)->m_FirstTrackType;
    const int set = track_ride_table_set(ride);
    const TrackPieceGeometry* g = track_piece_geometry(set, piece);
    const TrackBlock* blocks = track_piece_blocks(set, piece);
    if (g == nullptr || blocks == nullptr) {
        m_Why = "the ride type has no piece to place";
        return false;
    }
    const int origin = m_O.m_Ground * 8 - g->m_EntryHeight;
    ReadOpenLand();
    for (const auto& [ox, oy] : Near(6))
        for (int dir = 0; dir < 4; ++dir) {
            std::vector<std::pair<int, int>> footprint;
            bool free = true;
            for (const TrackBlock* b = blocks; free && b->m_Index != TRACK_BLOCK_END; ++b) {
                int rx = 0, ry = 0;
                track_piece_rotate(b->m_X, b->m_Y, dir, rx, ry);
                const std::pair<int, int> tile{ox + rx / TILE, oy + ry / TILE};
                free = FreeFlat(tile.first, tile.second);
                footprint.push_back(tile);
            }
            if (!free)
                continue;
            // Its ends: tiles outside it beside a side guests board from, the entrance with a
            // path behind it, the exit with a path behind it or room for one to the paths.
            std::vector<End> ends;
            for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
                // Any side the block opens on: the game finds an end's station through the
                // piece in front of it.
                const uint8_t sides = track_block_sides(set, piece, b->m_Index);
                int rx = 0, ry = 0;
                track_piece_rotate(b->m_X, b->m_Y, dir, rx, ry);
                for (int s = 0; s < 4; ++s)
                    if (sides & (1 << s))
                        Candidate(ox + rx / TILE, oy + ry / TILE, (s + dir) & 3, footprint, ends);
            }
            if (!Choose(ends, footprint))
                continue;
            if (!Fits(GAME_COMMAND_PLACE_TRACK, at(ox), at(oy), origin, dir, ride | piece << 8, 0) ||
                ShutsOff(Taken(footprint, ends), ends[1].m_Route))
                continue;
            if (!Issue("placing a flat ride", GAME_COMMAND_PLACE_TRACK, at(ox), at(oy), origin, dir, ride | piece << 8,
                       0))
                return false;
            for (const auto& t : footprint)
                m_Used.insert(t);
            return PlaceEnds(ride, ends);
        }
    m_Why = "no flat land beside the paths for the ride";
    return false;
}

bool ScenarioAttractions::AddTracked(int type, int slot, uint8_t ride) {
    (void)slot;
    const int set = track_ride_table_set(ride);
    const int z = m_O.m_Ground * 8;
    // A coaster (a ride with drops that is not driven) takes the hill first.
    const bool coaster = (ride_type_flags(type) & RIDE_TYPE_FLAG_HAS_DROPS) != 0;
    // Only circuits whose every piece the ride's track is drawn for.
    std::vector<const Circuit*> order;
    for (const Circuit& c : circuits())
        if (c.m_Coaster == coaster && drawn(type, c))
            order.push_back(&c);
    for (const Circuit& c : circuits())
        if (c.m_Coaster != coaster && !c.m_Coaster && drawn(type, c))
            order.push_back(&c);
    if (order.empty()) {
        m_Why = "no circuit the ride's track is drawn on";
        return false;
    }
    ReadOpenLand();
    for (const Circuit* circuit : order)
        for (const auto& [ox, oy] : Near(4))
            for (int dir = 0; dir < 4; ++dir) {
                std::vector<PiecePlace> places;
                std::vector<std::pair<int, int>> tiles, station;
                if (!lay_out(set, circuit->m_Pieces, ox, oy, z, dir, places, tiles, station))
                    break;
                bool free = true;
                for (const auto& [tx, ty] : tiles)
                    free = free && FreeFlat(tx, ty);
                if (!free)
                    continue;
                // The station's sides: its ends there, as a flat ride's.
                std::vector<End> ends;
                for (const auto& [sx, sy] : station)
                    for (int side : {(dir + 1) & 3, (dir + 3) & 3})
                        Candidate(sx, sy, side, tiles, ends);
                if (!Choose(ends, tiles))
                    continue;
                if (!Fits(GAME_COMMAND_PLACE_TRACK, at(places[0].m_X), at(places[0].m_Y), places[0].m_Z,
                          places[0].m_Direction, ride | places[0].m_Type << 8, 0) ||
                    ShutsOff(Taken(tiles, ends), ends[1].m_Route))
                    continue;
                // Paid for: the whole circuit must be affordable before its first piece is
                // laid (a circuit that runs out of money half way is demolished at a loss).
                if ((m_O.m_Flags & GAME_COMMAND_FLAG_FREE) == 0) {
                    int64_t cost = 0;
                    for (size_t i = 0; i < places.size(); ++i) {
                        const PiecePlace& p = places[i];
                        const uint32_t lift = (circuit->m_Lift >> i) & 1 ? uint32_t(TRACK_PIECE_WORD_LIFT) : 0u;
                        const int32_t c = game_command_issue(GAME_COMMAND_PLACE_TRACK, at(p.m_X), at(p.m_Y),
                                                             GAME_COMMAND_FLAG_NO_CASH_CHECK, p.m_Z, p.m_Direction,
                                                             int32_t(ride | p.m_Type << 8 | lift), 0, nullptr, nullptr);
                        if (c != GAME_COMMAND_FAILURE && c > 0)
                            cost += c;
                    }
                    if (cost > finance_get_cash()) {
                        m_Why = "not money enough for a circuit";
                        return false;
                    }
                }
                bool laid = true;
                for (size_t i = 0; i < places.size(); ++i) {
                    const PiecePlace& p = places[i];
                    const uint32_t lift = (circuit->m_Lift >> i) & 1 ? uint32_t(TRACK_PIECE_WORD_LIFT) : 0u;
                    laid = laid && Issue("laying track", GAME_COMMAND_PLACE_TRACK, at(p.m_X), at(p.m_Y), p.m_Z,
                                         p.m_Direction, int32_t(ride | p.m_Type << 8 | lift), 0);
                }
                if (!laid)
                    return false;
                for (const auto& t : tiles)
                    m_Used.insert(t);
                return PlaceEnds(ride, ends);
            }
    m_Why = "no room beside the paths for a circuit";
    return false;
}

void ScenarioAttractions::Candidate(int bx, int by, int toward, const std::vector<std::pair<int, int>>& footprint,
                                    std::vector<End>& out) const {
    const int ex = bx + step_x(toward), ey = by + step_y(toward);
    if (std::find(footprint.begin(), footprint.end(), std::pair{ex, ey}) != footprint.end() || !FreeFlat(ex, ey))
        return;
    for (const End& e : out)
        if (e.m_X == ex && e.m_Y == ey)
            return;
    // Guests step on and off on the side away from the ride.
    const int ox = ex + step_x(toward), oy = ey + step_y(toward);
    out.push_back({ex, ey, toward, IsPath(ox, oy), {}});
}

bool ScenarioAttractions::Choose(std::vector<End>& ends, const std::vector<std::pair<int, int>>& footprint) const {
    // The entrance: an end with a path behind it. The exit: another with a path behind it,
    // or else one from which a path can be laid to the paths.
    int in = -1, out = -1;
    for (size_t i = 0; i < ends.size() && in < 0; ++i)
        if (ends[i].m_OnPath)
            in = int(i);
    if (in < 0)
        return false;
    for (size_t i = 0; i < ends.size() && out < 0; ++i)
        if (int(i) != in && ends[i].m_OnPath)
            out = int(i);
    std::vector<std::pair<int, int>> route;
    if (out < 0)
        for (size_t i = 0; i < ends.size() && out < 0; ++i)
            if (int(i) != in && RouteOut(ends[i], ends[size_t(in)], footprint, route))
                out = int(i);
    if (out < 0)
        return false;
    ends[size_t(out)].m_Route = route;
    const End a = ends[size_t(in)], b = ends[size_t(out)];
    ends = {a, b};
    return true;
}

std::vector<std::pair<int, int>> ScenarioAttractions::Taken(const std::vector<std::pair<int, int>>& footprint,
                                                            const std::vector<End>& ends) {
    std::vector<std::pair<int, int>> out = footprint;
    for (const End& e : ends)
        out.push_back({e.m_X, e.m_Y});
    return out;
}

// A way of free flat tiles from behind the exit to a path tile, kept off the ride and the
// entrance; the tiles to lay, nearest the exit first.
bool ScenarioAttractions::RouteOut(const End& exit, const End& entrance,
                                   const std::vector<std::pair<int, int>>& footprint,
                                   std::vector<std::pair<int, int>>& route) const {
    constexpr int LIMIT = 14;
    const std::pair<int, int> start{exit.m_X + step_x(exit.m_Toward), exit.m_Y + step_y(exit.m_Toward)};
    const auto blocked = [&](const std::pair<int, int>& t) {
        return std::find(footprint.begin(), footprint.end(), t) != footprint.end() ||
               t == std::pair{exit.m_X, exit.m_Y} || t == std::pair{entrance.m_X, entrance.m_Y};
    };
    if (blocked(start) || !FreeFlat(start.first, start.second) || Squares(start.first, start.second, {}))
        return false;
    std::vector<std::pair<int, int>> frontier = {start};
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> back = {{start, start}};
    const auto from_of = [&](const std::pair<int, int>& t) {
        for (const auto& [tile, from] : back)
            if (tile == t)
                return from;
        return t;
    };
    for (int depth = 0; depth < LIMIT && !frontier.empty(); ++depth) {
        std::vector<std::pair<int, int>> next;
        for (const auto& t : frontier)
            for (int k = 0; k < 4; ++k) {
                const std::pair<int, int> n{t.first + step_x(k), t.second + step_y(k)};
                bool seen = false;
                for (const auto& [tile, from] : back)
                    seen = seen || tile == n;
                if (seen || blocked(n))
                    continue;
                // The way from the exit is a dead end: it meets the paths no farther from the
                // gate than it starts, or guests on their way home walk down it and are lost.
                const auto to_gate = [&](const std::pair<int, int>& q) {
                    return std::abs(q.first - m_O.m_GateX) + std::abs(q.second - m_O.m_GateY);
                };
                if (IsPath(n.first, n.second) && m_O.m_GateX >= 0 && to_gate(n) > to_gate(start))
                    continue;
                if (IsPath(n.first, n.second) && n != std::pair{entrance.m_X + step_x(entrance.m_Toward),
                                                                entrance.m_Y + step_y(entrance.m_Toward)}) {
                    route.clear();
                    for (std::pair<int, int> at_tile = t;; at_tile = from_of(at_tile)) {
                        route.push_back(at_tile);
                        if (at_tile == start)
                            break;
                    }
                    std::reverse(route.begin(), route.end());
                    return true;
                }
                if (!FreeFlat(n.first, n.second))
                    continue;
                std::vector<std::pair<int, int>> chain;
                for (std::pair<int, int> at_tile = t;; at_tile = from_of(at_tile)) {
                    chain.push_back(at_tile);
                    if (at_tile == start)
                        break;
                }
                if (Squares(n.first, n.second, chain))
                    continue;
                back.push_back({n, t});
                next.push_back(n);
            }
        frontier.swap(next);
    }
    return false;
}

bool ScenarioAttractions::PlaceEnds(uint8_t ride, const std::vector<End>& ends) {
    const End& in = ends[0];
    const End& out = ends[1];
    // Each faces the ride.
    if (!Issue("placing the ride entrance", GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, at(in.m_X), at(in.m_Y),
               (in.m_Toward + 2) & 3, ride, 0, 0) ||
        !Issue("placing the ride exit", GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, at(out.m_X), at(out.m_Y),
               (out.m_Toward + 2) & 3, ride, 1, 0))
        return false;
    m_Used.insert({in.m_X, in.m_Y});
    m_Used.insert({out.m_X, out.m_Y});
    for (const auto& [x, y] : out.m_Route)
        if (!Issue("laying the exit path", GAME_COMMAND_MODIFY_FOOTPATH, at(x), at(y), m_O.m_Ground, m_O.m_FootpathSlot,
                   0, 0))
            return false;
    // The paths behind the ends (and where the exit's path meets the paths) laid again so
    // their edges join.
    std::vector<std::pair<int, int>> relay = {{in.m_X + step_x(in.m_Toward), in.m_Y + step_y(in.m_Toward)},
                                              {out.m_X + step_x(out.m_Toward), out.m_Y + step_y(out.m_Toward)}};
    for (const auto& [x, y] : out.m_Route)
        for (int k = 0; k < 4; ++k)
            if (IsPath(x + step_x(k), y + step_y(k)))
                relay.push_back({x + step_x(k), y + step_y(k)});
    for (const auto& [x, y] : relay)
        if (IsPath(x, y) && !Relay(x, y))
            return false;
    ReadPaths();
    return true;
}

bool ScenarioAttractions::Reach(int limit, int slack) {
    // Open flat land round a tile (five by five): room for a ride and its ends beside a path.
    constexpr int ROOM = 16;
    const auto room = [&](int x, int y) {
        int free = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                free += FreeFlat(x + dx, y + dy);
        return free;
    };
    const auto to_gate = [&](int x, int y) { return std::abs(x - m_O.m_GateX) + std::abs(y - m_O.m_GateY); };
    // Breadth first from every path tile at once: each tile reached keeps the tile it came
    // from and the path tile its way leaves from.
    struct Step {
        std::pair<int, int> m_From, m_Origin;
    };
    std::map<std::pair<int, int>, Step> back;
    std::vector<std::pair<int, int>> frontier;
    for (const auto& p : m_Paths) {
        back[p] = {p, p};
        frontier.push_back(p);
    }
    const auto chain_of = [&](std::pair<int, int> t) {
        std::vector<std::pair<int, int>> chain;
        while (!IsPath(t.first, t.second)) {
            chain.push_back(t);
            t = back[t].m_From;
        }
        return chain;
    };
    for (int depth = 0; depth < limit && !frontier.empty(); ++depth) {
        std::vector<std::pair<int, int>> next;
        for (const auto& t : frontier) {
            const std::pair<int, int> origin = back[t].m_Origin;
            const std::vector<std::pair<int, int>> chain = chain_of(t);
            for (int k = 0; k < 4; ++k) {
                const std::pair<int, int> n{t.first + step_x(k), t.second + step_y(k)};
                if (back.count(n) || !FreeFlat(n.first, n.second) || Squares(n.first, n.second, chain))
                    continue;
                if (m_O.m_GateX >= 0 && to_gate(n.first, n.second) < to_gate(origin.first, origin.second) - slack)
                    continue;
                back[n] = {t, origin};
                if (room(n.first, n.second) >= ROOM &&
                    (m_O.m_GateX < 0 || to_gate(n.first, n.second) >= to_gate(origin.first, origin.second))) {
                    std::vector<std::pair<int, int>> way = chain_of(n);
                    std::reverse(way.begin(), way.end());
                    for (const auto& [x, y] : way)
                        if (!Issue("laying a path", GAME_COMMAND_MODIFY_FOOTPATH, at(x), at(y), m_O.m_Ground,
                                   m_O.m_FootpathSlot, 0, 0))
                            return false;
                    if (!Relay(origin.first, origin.second))
                        return false;
                    ReadPaths();
                    return true;
                }
                next.push_back(n);
            }
        }
        frontier.swap(next);
    }
    m_Why = "no open land within reach of the paths";
    return false;
}

bool ScenarioAttractions::Branch(int length) {
    // From the path tile farthest out with open flat land ahead, straight on: the longest
    // such run, at least three tiles, preferring room on both sides for what is built
    // along it.
    // Never beside another path so that four path tiles make a square: see Squares.
    const auto open = [&](int px, int py, int d, int n) {
        std::vector<std::pair<int, int>> run;
        for (int k = 1; k < n; ++k)
            run.push_back({px + step_x(d) * k, py + step_y(d) * k});
        const int x = px + step_x(d) * n, y = py + step_y(d) * n;
        return FreeFlat(x, y) && !Squares(x, y, run);
    };
    int best = 0, best_x = 0, best_y = 0, best_d = 0;
    const auto to_gate = [&](int x, int y) { return std::abs(x - m_O.m_GateX) + std::abs(y - m_O.m_GateY); };
    for (auto it = m_Paths.rbegin(); it != m_Paths.rend(); ++it) {
        const auto [px, py] = *it;
        for (int d = 0; d < 4; ++d) {
            if (m_O.m_GateX >= 0 && to_gate(px + step_x(d), py + step_y(d)) < to_gate(px, py))
                continue;
            int free = 0, roomy = 0;
            while (free < length && open(px, py, d, free + 1)) {
                const int fx = px + step_x(d) * (free + 1), fy = py + step_y(d) * (free + 1);
                roomy += FreeFlat(fx + step_x(d + 1), fy + step_y(d + 1)) &&
                         FreeFlat(fx + step_x(d + 3), fy + step_y(d + 3));
                ++free;
            }
            const int score = free + roomy;
            if (free >= 3 && score > best) {
                best = score;
                best_x = px, best_y = py, best_d = d;
            }
        }
    }
    if (best == 0) {
        m_Why = "no open land to lay a path into";
        return false;
    }
    int laid = 0;
    while (laid < length && open(best_x, best_y, best_d, laid + 1)) {
        ++laid;
        if (!Issue("laying a path", GAME_COMMAND_MODIFY_FOOTPATH, at(best_x + step_x(best_d) * laid),
                   at(best_y + step_y(best_d) * laid), m_O.m_Ground, m_O.m_FootpathSlot, 0, 0))
            return false;
    }
    if (!Relay(best_x, best_y))
        return false;
    ReadPaths();
    return true;
}
