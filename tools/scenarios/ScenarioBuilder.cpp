#include "tools/scenarios/ScenarioBuilder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/game_utils.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/png_writer.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/scenario_list.h"
#include "game/map/footpath.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/plugin_selection.h"
#include "game/map/research.h"
#include "game/map/tile_element.h"
#include "game/map/water.h"
#include "game/paint/drawing_target.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/view_render.h"
#include "game/peeps/staff.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "tools/common/ToolFiles.h"
#include "tools/scenarios/ScenarioAttractions.h"
#include "tools/scenarios/ScenarioObjects.h"
#include "tools/scenarios/ScenarioTerrain.h"

namespace {

constexpr uint32_t FLAGS = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
constexpr int WHOLE_TILES = 4;  // the selection kind of area commands
constexpr int LAND = 14;        // the base of a new map's land
constexpr int SAND_STYLE = 1;

int32_t at(int tile) { return tile * MAP_TILE_SIZE; }

// A reason's text id, and its words when a language is loaded (the tool loads none).
std::string text_of(uint16_t id) {
    std::string out = std::to_string(id);
    if (id != STRING_ID_NONE && game_language_loaded()) {
        char text[128] = "";
        get_string(id, text, sizeof text);
        out += std::string(" \"") + text + "\"";
    }
    return out;
}

// ---- Objects ------------------------------------------------------------------------------------

// Objects every park loads when the build has them: the scenario editor's defaults, less the
// rides and footpaths named on their own below.
constexpr const char* DEFAULT_OBJECTS[] = {"TWIST1",   "TARMACB", "PATHSPCE", "PATHDIRT",
                                           "PATHCRZY", "PATHASH", "PKENT1",   "WTRCYAN"};

const ObjectListEntry* find_listed(const std::string& id) {
    char padded[8];
    bool ended = false;
    for (size_t k = 0; k < sizeof padded; ++k) {
        ended = ended || k >= id.size();
        padded[k] = ended ? ' ' : id[k];
    }
    for (int i = 0; i < plugin_list_count(); ++i) {
        const ObjectListEntry* e = plugin_list_entry(i);
        if (e != nullptr && std::memcmp(e->m_Header.m_Identifier, padded, sizeof padded) == 0)
            return e;
    }
    return nullptr;
}

std::string identifier_of(const ObjectHeader& h) {
    std::string s(h.m_Identifier, h.m_Identifier + sizeof h.m_Identifier);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The build's ride objects, read once a process after its object list is loaded.
std::vector<ScenarioRideObject> s_Catalogue;

// Scenery groups a park of these land words is decorated from, beyond the always-selected ones.
std::vector<std::string> themed_groups(uint32_t land) {
    std::vector<std::string> groups;
    if (land & TERRAIN_WATER_WORDS)
        groups.push_back("SCGWATER");
    if (land & TERRAIN_INDUSTRY)
        groups.push_back("SCGINDUS");
    if (land & TERRAIN_ABSTRACT)
        groups.push_back("SCGABSTR");
    return groups;
}

// The small scenery a park of these land words is decorated with: shrubs for the woods'
// edges, and the pieces of its themes.
std::vector<const char*> themed_scenery(uint32_t land) {
    std::vector<const char*> items = {"TSH1", "TSH2", "TSH3", "TGF1", "TGF2", "TPB1"};
    if (land & TERRAIN_GARDENS)
        for (const char* id : {"TGS1", "TGFN1", "TGCL1", "TSH4"})
            items.push_back(id);
    if (land & TERRAIN_WATER_WORDS)
        for (const char* id : {"TWR1", "TWS1"})
            items.push_back(id);
    if (land & TERRAIN_INDUSTRY)
        for (const char* id : {"TIC1", "TIB1", "TIW1"})
            items.push_back(id);
    if (land & TERRAIN_ABSTRACT)
        for (const char* id : {"TAC1", "TAB1", "TAG1"})
            items.push_back(id);
    return items;
}

// ---- One park -----------------------------------------------------------------------------------

struct Rect {
    int x0, y0, x1, y1;
    bool Overlaps(const Rect& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    Rect Grown(int m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
};

class ParkBuild {
public:
    ParkBuild(const ScenarioDescription& d, const std::string& label)
        : m_D(d), m_Where(label + ":" + std::to_string(d.m_Line) + ": ") {}

    bool Run(std::string& error);

private:
    bool Fail(const char* format, ...) PW_PRINTF(2, 3);
    bool Issue(const char* what, int command, int32_t x, int32_t y, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0,
               int32_t v4 = 0);
    // The test pass only: whether the command would go through.
    bool Fits(int command, int32_t x, int32_t y, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0, int32_t v4 = 0);
    uint32_t Next() {
        m_Random = m_Random * 1664525u + 1013904223u;
        return m_Random >> 8;
    }
    int Between(int lo, int hi) { return hi <= lo ? lo : lo + int(Next() % uint32_t(hi - lo + 1)); }

    bool Objects();
    bool Layout();
    bool Terrain();
    bool Place(int margin, int w, int h, Rect& out);
    bool Surfaces();
    // The planned landscape (rows with land words): heights, water, styles, then woods.
    bool Landscape();
    bool LandscapeSurfaces();
    bool Woods();
    bool Scenery();
    // The rides and stalls of a park that stands already, and its days of play before the save.
    bool Attractions();
    bool Staff();
    bool WarmUp();
    int SmallScenery(const char* id) const;
    bool Entrance();
    void SetSpawns();
    bool Decorate();
    bool Ownership();
    bool Research();
    bool Settings();
    bool Objective();
    void Preview();
    bool PathReachesEdge();

    const ScenarioDescription& m_D;
    std::string m_Where;
    std::string m_Error;
    uint32_t m_Random = 0;
    int m_N = 0;                                 // map size
    int m_Lo = 0, m_Hi = 0;                      // the owned square, inclusive
    int m_GateX = 0, m_GateY = 0, m_Out = 0;     // the gate's tile and the direction out of the park
    std::vector<std::pair<int, int>> m_Paths;    // inside the park
    std::vector<std::pair<int, int>> m_Outside;  // from the gate to the map edge
    Rect m_Keep{};                               // the entrance, its paths and the plaza: left flat
    std::pair<int, int> m_Plaza{};               // the plaza's last tile, where rides are built first
    std::vector<Rect> m_Taken;
    std::vector<Rect> m_Water;
    int m_Footpath = -1;
    std::vector<int> m_Scenery;  // loaded small scenery slots
    TerrainPlan m_Plan;          // rows with land words
    // Rows with land words: the rides and stalls picked for the park, and everything to research.
    ScenarioObjectPick m_Pick;
    std::vector<std::string> m_ToResearch;
};

bool ParkBuild::Fail(const char* format, ...) {
    char text[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (m_Error.empty())
        m_Error = m_Where + "\"" + m_D.m_Name + "\": " + text;
    return false;
}

bool ParkBuild::Issue(const char* what, int command, int32_t x, int32_t y, int32_t v1, int32_t v2, int32_t v3,
                      int32_t v4) {
    g_GameCommandErrorTitle = STRING_ID_NONE;
    g_GameCommandErrorReason = STRING_ID_NONE;
    if (game_command_issue(command, x, y, FLAGS, v1, v2, v3, v4) != GAME_COMMAND_FAILURE)
        return true;
    return Fail("%s at tile %d,%d was refused (reason %s)", what, int(x / MAP_TILE_SIZE), int(y / MAP_TILE_SIZE),
                text_of(g_GameCommandErrorReason).c_str());
}

bool ParkBuild::Fits(int command, int32_t x, int32_t y, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
    return game_command_issue(command, x, y, GAME_COMMAND_FLAG_FREE, v1, v2, v3, v4) != GAME_COMMAND_FAILURE;
}

bool ParkBuild::Objects() {
    std::vector<std::pair<int, std::string>> wanted;  // type (-1: any), identifier; required
    std::vector<bool> required;
    int count = 0;
    const ObjectHeader* always = plugin_selection_always_selected(&count);
    for (int i = 0; i < count; ++i) {
        wanted.push_back({always[i].Type(), identifier_of(always[i])});
        required.push_back(false);
    }
    // Rows with land words pick their rides and stalls from the build's ride objects.
    const bool picked = m_D.m_Land != 0 && !m_D.m_OnlyNamedObjects;
    for (const char* id : DEFAULT_OBJECTS) {
        const std::string name = id;
        if (m_D.m_OnlyNamedObjects && name != "PKENT1" && name != "WTRCYAN")
            continue;
        if (picked && name == "TWIST1")
            continue;
        wanted.push_back({-1, id});
        required.push_back(false);
    }
    m_ToResearch.clear();
    if (picked) {
        ScenarioObjectRequest request;
        request.m_Seed = m_D.m_Seed;
        request.m_Land = m_D.m_Land;
        request.m_ObjectiveType = m_D.m_ObjectiveType;
        request.m_Difficulty = m_D.m_Category;
        request.m_Empty = m_D.m_Empty;
        request.m_Excitement = m_D.m_ObjectiveType == 5 || m_D.m_ObjectiveType == 6 || m_D.m_ObjectiveType == 8;
        // The park seen behind the title screen shows a ride on a track.
        request.m_Showpiece = m_D.m_WarmUp > 0;
        request.m_Standing = m_D.m_Built;
        std::string why;
        if (!scenario_pick_objects(s_Catalogue, request, m_Pick, why))
            return Fail("%s", why.c_str());
        for (int i : m_Pick.m_Start) {
            wanted.push_back({OBJECT_TYPE_RIDE, s_Catalogue[size_t(i)].m_Id});
            required.push_back(true);
        }
        for (int i : m_Pick.m_Research) {
            wanted.push_back({OBJECT_TYPE_RIDE, s_Catalogue[size_t(i)].m_Id});
            required.push_back(true);
            m_ToResearch.push_back(s_Catalogue[size_t(i)].m_Id);
        }
        for (const std::string& group : themed_groups(m_D.m_Land)) {
            wanted.push_back({OBJECT_TYPE_SCENERY_GROUP, group});
            required.push_back(false);
        }
        for (const char* id : themed_scenery(m_D.m_Land)) {
            wanted.push_back({OBJECT_TYPE_SMALL_SCENERY, id});
            required.push_back(false);
        }
        // Bins and lamps for the paths, beside the benches every park has.
        for (const char* id : {"LITTER1", "LAMP1"}) {
            wanted.push_back({OBJECT_TYPE_PATH_ADDITION, id});
            required.push_back(false);
        }
    }
    for (const std::string& id : m_D.m_Research) {
        wanted.push_back({-1, id});
        required.push_back(true);
        m_ToResearch.push_back(id);
    }
    for (const std::string& id : m_D.m_Objects) {
        wanted.push_back({-1, id});
        required.push_back(true);
    }
    for (size_t i = 0; i < wanted.size(); ++i) {
        const ObjectListEntry* e = find_listed(wanted[i].second);
        if (e == nullptr || (wanted[i].first >= 0 && e->m_Header.Type() != wanted[i].first)) {
            if (required[i])
                return Fail("the object %s is not in the build", wanted[i].second.c_str());
            continue;
        }
        int type = 0, slot = -1;
        if (plugin_find_loaded(e->m_Header, &type, &slot) != 1 &&
            (plugin_load(e->m_Header) != 1 || plugin_find_loaded(e->m_Header, &type, &slot) != 1))
            return Fail("the object %s could not be loaded", wanted[i].second.c_str());
        if (type == OBJECT_TYPE_FOOTPATH && wanted[i].second == "TARMAC")
            m_Footpath = slot;
        if (type == OBJECT_TYPE_SMALL_SCENERY && std::find(m_Scenery.begin(), m_Scenery.end(), slot) == m_Scenery.end())
            m_Scenery.push_back(slot);
    }
    for (const std::string& id : m_ToResearch) {
        const ObjectListEntry* e = find_listed(id);
        int type = 0, slot = -1;
        if (e == nullptr || plugin_find_loaded(e->m_Header, &type, &slot) != 1)
            return Fail("the researched object %s is not loaded", id.c_str());
        if (type != OBJECT_TYPE_RIDE && type != OBJECT_TYPE_SCENERY_GROUP)
            return Fail("the researched object %s is neither a ride nor a scenery group", id.c_str());
    }
    if (m_Footpath < 0)
        return Fail("the build has no footpath TARMAC");
    if (find_listed("PKENT1") == nullptr)
        return Fail("the build has no park entrance PKENT1");
    plugin_reinit_all();
    palette_load_base();
    return true;
}

// Where the entrance, its paths and the plaza go.
bool ParkBuild::Layout() {
    m_N = map_get_size();
    m_Lo = m_D.m_Border + 1;
    m_Hi = m_N - 2 - m_D.m_Border;
    const int mid = m_N / 2 + m_D.m_GateOffset;
    if (m_Hi - m_Lo < 14)
        return Fail("the map of %d tiles is too small for a border of %d", m_N, m_D.m_Border);
    if (mid - 2 < m_Lo || mid + 2 > m_Hi)
        return Fail("the gate offset %d puts the entrance off the park's side", m_D.m_GateOffset);
    // Inward steps (dx, dy) and the direction out of the park.
    int ix = 0, iy = 0;
    switch (m_D.m_GateSide) {
    case 's': m_GateX = mid, m_GateY = m_Hi, ix = 0, iy = -1, m_Out = 1; break;
    case 'n': m_GateX = mid, m_GateY = m_Lo, ix = 0, iy = 1, m_Out = 3; break;
    case 'e': m_GateX = m_Hi, m_GateY = mid, ix = -1, iy = 0, m_Out = 2; break;
    default: m_GateX = m_Lo, m_GateY = mid, ix = 1, iy = 0, m_Out = 0; break;
    }
    for (int x = m_GateX - ix, y = m_GateY - iy; x >= 1 && y >= 1 && x <= m_N - 2 && y <= m_N - 2; x -= ix, y -= iy)
        m_Outside.push_back({x, y});
    const int spine = m_D.m_Empty || m_D.m_Paths == SCENARIO_PATHS_NONE ? 2 : m_D.m_Spine;
    int x = m_GateX, y = m_GateY;
    for (int i = 1; i <= spine; ++i)
        m_Paths.push_back({x += ix, y += iy});
    m_Plaza = m_Paths.back();
    if (!m_D.m_Empty) {
        // The plaza at the spine's end: a loop of 9 by 7, or a cross through it.
        const int px = ix != 0 ? 4 : 3, py = iy != 0 ? 4 : 3;
        const int cx = x + ix * py, cy = y + iy * px;
        const int hx = ix != 0 ? py : px, hy = iy != 0 ? py : px;
        if (m_D.m_Paths == SCENARIO_PATHS_LOOP) {
            for (int tx = cx - hx; tx <= cx + hx; ++tx)
                for (int ty = cy - hy; ty <= cy + hy; ++ty)
                    if (tx == cx - hx || tx == cx + hx || ty == cy - hy || ty == cy + hy)
                        m_Paths.push_back({tx, ty});
        } else if (m_D.m_Paths == SCENARIO_PATHS_CROSS) {
            for (int t = -hx; t <= hx; ++t)
                m_Paths.push_back({cx + t, cy});
            for (int t = -hy; t <= hy; ++t)
                m_Paths.push_back({cx, cy + t});
        }
        if (m_D.m_Paths != SCENARIO_PATHS_SPINE && m_D.m_Paths != SCENARIO_PATHS_NONE)
            for (int t = 1; t < (ix != 0 ? hx : hy); ++t)
                m_Paths.push_back({x + ix * t, y + iy * t});
        // Two more ways in beside the spine, from a crossing on its second tile to the plaza,
        // three tiles either side: everyone coming and going took the one path and crowded
        // on it. Three tiles apart, they close no square of path with the spine.
        m_Plaza = m_Paths.back();
        if ((m_D.m_Paths == SCENARIO_PATHS_LOOP || m_D.m_Paths == SCENARIO_PATHS_CROSS) && spine >= 4) {
            const int lx = iy != 0 ? 1 : 0, ly = ix != 0 ? 1 : 0;
            const auto laid = [&](int tx, int ty) {
                return std::find(m_Paths.begin(), m_Paths.end(), std::pair{tx, ty}) != m_Paths.end();
            };
            const int fx = m_GateX + 2 * ix, fy = m_GateY + 2 * iy;
            for (const int side : {-1, 1}) {
                std::vector<std::pair<int, int>> way;
                for (int k = 1; k <= 3; ++k)
                    way.push_back({fx + side * lx * k, fy + side * ly * k});
                bool joined = false;
                for (int t = 1; t <= spine + 6 && !joined; ++t) {
                    const int tx = fx + side * lx * 3 + ix * t, ty = fy + side * ly * 3 + iy * t;
                    joined = laid(tx, ty);
                    if (!joined)
                        way.push_back({tx, ty});
                }
                if (joined)
                    m_Paths.insert(m_Paths.end(), way.begin(), way.end());
            }
        }
    }
    m_Keep = {m_GateX - 2, m_GateY - 2, m_GateX + 2, m_GateY + 2};
    for (const auto& [tx, ty] : m_Paths) {
        if (tx < m_Lo || ty < m_Lo || tx > m_Hi || ty > m_Hi)
            return Fail("the paths leave the park (map %d, border %d)", m_N, m_D.m_Border);
        m_Keep = {std::min(m_Keep.x0, tx - 2), std::min(m_Keep.y0, ty - 2), std::max(m_Keep.x1, tx + 2),
                  std::max(m_Keep.y1, ty + 2)};
    }
    for (const auto& [tx, ty] : m_Outside)
        m_Keep = {std::min(m_Keep.x0, tx - 2), std::min(m_Keep.y0, ty - 2), std::max(m_Keep.x1, tx + 2),
                  std::max(m_Keep.y1, ty + 2)};
    m_Taken.push_back(m_Keep);
    return true;
}

// A free w x h rectangle whose `margin` around it touches nothing placed yet.
bool ParkBuild::Place(int margin, int w, int h, Rect& out) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        const int x0 = Between(2 + margin, m_N - 3 - margin - w);
        const int y0 = Between(2 + margin, m_N - 3 - margin - h);
        const Rect r{x0, y0, x0 + w - 1, y0 + h - 1};
        if (r.x1 + margin > m_N - 3 || r.y1 + margin > m_N - 3)
            continue;
        bool free = true;
        for (const Rect& t : m_Taken)
            free = free && !r.Grown(margin).Overlaps(t);
        if (free) {
            m_Taken.push_back(r.Grown(margin));
            out = r;
            return true;
        }
    }
    return false;
}

bool ParkBuild::Terrain() {
    Rect r{};
    // Water: the land dug two steps and filled to the land around it.
    const auto water = [&](const Rect& w, const char* what) {
        for (int s = 0; s < 2; ++s)
            if (!Issue(what, GAME_COMMAND_LOWER_LAND_AREA, at(w.x0), at(w.y0), at(w.x1), at(w.y1), WHOLE_TILES))
                return false;
        for (int s = 0; s < 2; ++s)
            if (!Issue(what, GAME_COMMAND_RAISE_WATER, at(w.x0), at(w.y0), at(w.x1), at(w.y1)))
                return false;
        m_Water.push_back(w);
        return true;
    };
    // The lake on the centre first: where the title camera looks on a small map.
    if (m_D.m_CentreLake > 0) {
        const int lo = m_N / 2 - m_D.m_CentreLake / 2;
        const Rect lake{lo, lo, lo + m_D.m_CentreLake - 1, lo + m_D.m_CentreLake - 1};
        if (lake.Grown(2).Overlaps(m_Keep))
            return Fail("the centre lake meets the entrance's paths");
        m_Taken.push_back(lake.Grown(2));
        if (!water(lake, "digging the centre lake"))
            return false;
    }
    for (int i = 0; i < m_D.m_Hills; ++i) {
        const int steps = Between(2, 5);
        if (!Place(steps + 1, 2, 2, r))
            continue;
        for (int s = 0; s < steps; ++s)
            if (!Issue("shaping a hill", GAME_COMMAND_SMOOTH_LAND_AREA, at(r.x0), at(r.y0), at(r.x1), at(r.y1), 1))
                return false;
    }
    for (int i = 0; i < m_D.m_Valleys; ++i) {
        const int steps = Between(1, 3);
        if (!Place(steps + 1, 2, 2, r))
            continue;
        for (int s = 0; s < steps; ++s)
            if (!Issue("shaping a valley", GAME_COMMAND_SMOOTH_LAND_AREA, at(r.x0), at(r.y0), at(r.x1), at(r.y1), -1))
                return false;
    }
    for (int i = 0; i < m_D.m_Cliffs; ++i) {
        if (!Place(1, Between(3, 6), Between(3, 6), r))
            continue;
        for (int s = Between(2, 4); s > 0; --s)
            if (!Issue("raising a cliff", GAME_COMMAND_RAISE_LAND_AREA, at(r.x0), at(r.y0), at(r.x1), at(r.y1),
                       WHOLE_TILES))
                return false;
    }
    for (int i = 0; i < m_D.m_Lakes; ++i)
        if (Place(2, Between(3, 8), Between(3, 7), r) && !water(r, "digging a lake"))
            return false;
    for (int i = 0; i < m_D.m_Islands; ++i) {
        if (!Place(2, Between(7, 10), Between(7, 10), r))
            continue;
        if (!water(r, "digging the water round an island"))
            return false;
        const Rect isle{r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y1 - 2};
        for (int s = 0; s < 3; ++s)
            if (!Issue("raising an island", GAME_COMMAND_RAISE_LAND_AREA, at(isle.x0), at(isle.y0), at(isle.x1),
                       at(isle.y1), WHOLE_TILES))
                return false;
    }
    // Rivers run across the map, along the side the gate is not on, clear of the entrance.
    const bool across_x = m_D.m_GateSide == 'n' || m_D.m_GateSide == 's';
    for (int i = 0; i < m_D.m_Rivers; ++i) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const int at_row = Between(3, m_N - 6);
            const Rect river = across_x ? Rect{2, at_row, m_N - 3, at_row + 1} : Rect{at_row, 2, at_row + 1, m_N - 3};
            bool free = true;
            for (const Rect& t : m_Taken)
                free = free && !river.Grown(1).Overlaps(t);
            if (!free)
                continue;
            m_Taken.push_back(river.Grown(1));
            if (!water(river, "digging a river"))
                return false;
            break;
        }
    }
    return true;
}

bool ParkBuild::Surfaces() {
    if (m_D.m_Surface != 0 && !Issue("styling the land", GAME_COMMAND_SET_SURFACE_STYLE_AREA, at(1), at(1), at(m_N - 2),
                                     at(m_N - 2), m_D.m_Surface, -1))
        return false;
    for (int i = 0; i < m_D.m_Patches; ++i) {
        const int x0 = Between(1, m_N - 8), y0 = Between(1, m_N - 8);
        if (!Issue("styling a patch", GAME_COMMAND_SET_SURFACE_STYLE_AREA, at(x0), at(y0), at(x0 + Between(2, 6)),
                   at(y0 + Between(2, 6)), m_D.m_PatchStyle, -1))
            return false;
    }
    if (m_D.m_Sand)
        for (const Rect& w : m_Water) {
            const Rect s = w.Grown(1);
            if (!Issue("sanding the shore", GAME_COMMAND_SET_SURFACE_STYLE_AREA, at(std::max(1, s.x0)),
                       at(std::max(1, s.y0)), at(std::min(m_N - 2, s.x1)), at(std::min(m_N - 2, s.y1)), SAND_STYLE, -1))
                return false;
        }
    return true;
}

// ---- A park that stands already ----------------------------------------------------------------

bool ParkBuild::Attractions() {
    if (m_D.m_Built == 0)
        return true;
    ScenarioAttractionOptions o;
    o.m_Flags = GAME_COMMAND_FLAG_FREE;
    o.m_Ground = LAND;
    o.m_FootpathSlot = m_Footpath;
    o.m_CentreX = m_Paths.empty() ? m_GateX : m_Plaza.first;
    o.m_CentreY = m_Paths.empty() ? m_GateY : m_Plaza.second;
    // The entrance, its way out and the gate's first path tiles stay clear, and so does the
    // ring outside the park (an exit path laid round the gate through it let guests walk
    // out past the fence and back in, and they never found the way home).
    for (const auto& t : m_Outside)
        o.m_Reserved.insert(t);
    for (int y = 0; y < m_N; ++y)
        for (int x = 0; x < m_N; ++x)
            if (x < m_Lo || y < m_Lo || x > m_Hi || y > m_Hi)
                o.m_Reserved.insert({x, y});
    scenario_reserve_gate(o.m_Reserved, m_GateX, m_GateY);
    o.m_GateX = m_GateX;
    o.m_GateY = m_GateY;
    // The rides leave the paths a way out to the open land (a park whose rides ring its paths
    // has nowhere to build the next one but across them).
    o.m_KeepOpenLand = true;
    ScenarioAttractions build(o);
    // Rides of the start set first, then a stall of each kind.
    // Of the rides on tracks only the showpiece's coaster: the build's other cars do not keep
    // to their tracks yet, and a coaster on the small circuit rates next to nothing (guests
    // pay a coin for it). None that cannot be built beside paths at all (branches laid to
    // find room for one would go nowhere).
    std::vector<int> rides, stalls;
    for (int i : m_Pick.m_Start) {
        const ScenarioRideObject& o2 = s_Catalogue[size_t(i)];
        if (o2.m_Role >= SCENARIO_ROLE_FOOD)
            stalls.push_back(i);
        else if ((!o2.m_Tracked || (m_D.m_WarmUp > 0 && o2.m_Role == SCENARIO_ROLE_COASTER)) &&
                 scenario_attractions_can_build(o2.m_RideType))
            rides.push_back(i);
    }
    if (rides.empty())
        return Fail("none of the rides at the start can be built beside the paths");
    int built = 0;
    for (size_t k = 0; built < m_D.m_Built && k < size_t(m_D.m_Built) * 2; ++k) {
        const ScenarioRideObject& o2 = s_Catalogue[size_t(rides[k % rides.size()])];
        const ObjectListEntry* e = find_listed(o2.m_Id);
        int type = 0, slot = -1;
        if (e == nullptr || plugin_find_loaded(e->m_Header, &type, &slot) != 1)
            return Fail("the ride object %s is not loaded", o2.m_Id.c_str());
        // No room: a path further out, and again.
        bool added = build.Add(o2.m_RideType, slot, 0, nullptr);
        for (int branch = 0; !added && branch < 3 && build.Branch(12); ++branch)
            added = build.Add(o2.m_RideType, slot, 0, nullptr);
        built += added;
    }
    if (built < m_D.m_Built)
        return Fail("only %d of the %d rides could be built beside the paths: %s", built, m_D.m_Built,
                    build.Why().c_str());
    for (int i : stalls) {
        SetSpawns();
        const ScenarioRideObject& o2 = s_Catalogue[size_t(i)];
        const ObjectListEntry* e = find_listed(o2.m_Id);
        int type = 0, slot = -1;
        if (e == nullptr || plugin_find_loaded(e->m_Header, &type, &slot) != 1)
            return Fail("the stall object %s is not loaded", o2.m_Id.c_str());
        if (!build.Add(o2.m_RideType, slot, 0, nullptr) &&
            !(build.Branch(10) && build.Add(o2.m_RideType, slot, 0, nullptr)))
            return Fail("the %s stall could not be built beside the paths: %s", o2.m_Id.c_str(), build.Why().c_str());
    }
    SetSpawns();
    return true;
}

// A park that stands already has the staff who keep it going: a mechanic for every four
// rides, a handyman for every six rides and stalls, spread along its paths.
bool ParkBuild::Staff() {
    if (m_D.m_Built == 0)
        return true;
    ScenarioAttractionOptions o;
    o.m_Ground = LAND;
    o.m_FootpathSlot = m_Footpath;
    ScenarioAttractions paths(o);
    const auto& tiles = paths.Paths();
    if (tiles.empty())
        return true;
    int rides = 0, all = 0;
    for (int i = 0; i < RIDE_COUNT; ++i)
        if (const Ride* r = ride_get_used(i)) {
            ++all;
            rides += (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_STALL_OR_FACILITY) == 0;
        }
    const int mechanics = (rides + 3) / 4, handymen = std::max(1, all / 6);
    for (int n = 0; n < mechanics + handymen; ++n) {
        const auto& [x, y] = tiles[size_t(n * 7 + 3) % tiles.size()];
        if (!Issue("hiring staff", GAME_COMMAND_HIRE_STAFF, at(x) + 16, at(y) + 16, LAND * 8,
                   n < mechanics ? STAFF_TYPE_MECHANIC : STAFF_TYPE_HANDYMAN))
            return false;
    }
    return true;
}

bool ParkBuild::WarmUp() {
    if (m_D.m_WarmUp == 0)
        return true;
    // Played as the game plays it (out of the editor), the gates open.
    game_mode_set_editor_flags(0);
    bool ok = (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_OPEN) != 0 ||
              Issue("opening the park", GAME_COMMAND_PARK_CONTROL, 0, 0, 0, 1);
    const int ticks = m_D.m_WarmUp * (DATE_TICKS_PER_MONTH / 31);
    for (int i = 0; ok && i < ticks; ++i) {
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        game_slots_run(game_tick_slots().m_Unpaused);
    }
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    return ok;
}

// ---- The planned landscape ----------------------------------------------------------------------

bool ParkBuild::Landscape() {
    TerrainRequest r;
    r.m_Size = m_N;
    r.m_Seed = m_D.m_Seed;
    r.m_Words = m_D.m_Land;
    r.m_Ground = LAND / 2;
    r.m_GateSide = m_D.m_GateSide;
    // The first water by the gate, or by the plaza at the end of a long spine (where the
    // park stands, the gate far behind it).
    const std::pair<int, int> reach = m_D.m_Spine > TERRAIN_WATER_SPINE && size_t(m_D.m_Spine) <= m_Paths.size()
                                          ? m_Paths[size_t(m_D.m_Spine) - 1]
                                          : std::pair{m_GateX, m_GateY};
    r.m_WaterX = reach.first;
    r.m_WaterY = reach.second;
    // A park that stands already has its rides on level ground round the plaza.
    r.m_CoreRadius = 5 + (m_D.m_Built + 1) / 2;
    r.m_Keep.push_back({m_Keep.x0, m_Keep.y0, m_Keep.x1, m_Keep.y1});
    // The core: the plaza and the paths to it.
    Rect core{m_GateX, m_GateY, m_GateX, m_GateY};
    for (const auto& [x, y] : m_Paths)
        core = {std::min(core.x0, x), std::min(core.y0, y), std::max(core.x1, x), std::max(core.y1, y)};
    r.m_Core.push_back({core.x0, core.y0, core.x1, core.y1});
    for (TerrainRect& k : r.m_Keep) {
        k.m_X0 = std::max(1, k.m_X0);
        k.m_Y0 = std::max(1, k.m_Y0);
        k.m_X1 = std::min(m_N - 2, k.m_X1);
        k.m_Y1 = std::min(m_N - 2, k.m_Y1);
    }
    std::string why;
    if (!terrain_plan(r, m_Plan, why))
        return Fail("the landscape cannot be planned: %s", why.c_str());
    // Heights first: a tile's water goes when its land is set at or above it.
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int base = m_Plan.Base(x, y), slope = m_Plan.Slope(x, y);
            const TileElement* s = map_get_surface_element_at(at(x), at(y));
            if (s != nullptr && tile_element_get_base(s) == base && surface_element_get_slope(s) == slope)
                continue;
            if (!Issue("shaping the land", GAME_COMMAND_SET_LAND_HEIGHT, at(x), at(y), base, slope))
                return false;
        }
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int level = m_Plan.m_Water[size_t(m_Plan.Index(x, y))];
            if (level == 0)
                continue;
            g_GameCommandErrorReason = STRING_ID_NONE;
            if (water_set_tile_level(at(x), at(y), FLAGS, level * 2) == GAME_COMMAND_FAILURE)
                return Fail("water at tile %d,%d was refused (reason %s)", x, y,
                            text_of(g_GameCommandErrorReason).c_str());
        }
    return true;
}

bool ParkBuild::LandscapeSurfaces() {
    // Runs of one style along each row, one command a run.
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2;) {
            const int style = m_Plan.m_Style[size_t(m_Plan.Index(x, y))];
            int end = x;
            while (end + 1 <= m_N - 2 && m_Plan.m_Style[size_t(m_Plan.Index(end + 1, y))] == style)
                ++end;
            if (style != 0 && !Issue("styling the land", GAME_COMMAND_SET_SURFACE_STYLE_AREA, at(x), at(y), at(end),
                                     at(y), style, -1))
                return false;
            x = end + 1;
        }
    return true;
}

int ParkBuild::SmallScenery(const char* id) const {
    const ObjectListEntry* e = find_listed(id);
    int type = 0, slot = -1;
    if (e == nullptr || plugin_find_loaded(e->m_Header, &type, &slot) != 1 || type != OBJECT_TYPE_SMALL_SCENERY)
        return -1;
    return slot;
}

bool ParkBuild::Woods() {
    if (m_D.m_Empty)
        return true;
    // Round trees low down, firs on the heights, shrubs at the woods' edges.
    const int round = SmallScenery("TG1"), fir = SmallScenery("TRF"), shrub = SmallScenery("TSH0");
    const int bush = SmallScenery("TSH1"), tall = SmallScenery("TSH2"), flowering = SmallScenery("TSH3");
    const int ground = LAND / 2;
    std::vector<int> order;
    for (int y = 2; y <= m_N - 3; ++y)
        for (int x = 2; x <= m_N - 3; ++x)
            if (m_Plan.m_Wood[size_t(m_Plan.Index(x, y))] != 0)
                order.push_back(m_Plan.Index(x, y));
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[Next() % i]);
    const bool desert = (m_D.m_Land & TERRAIN_DESERT) != 0;
    for (int t : order) {
        const int x = t % m_N, y = t / m_N;
        const int wood = m_Plan.m_Wood[size_t(t)];
        if (int(Next() % 256) >= wood)
            continue;
        const int high = m_Plan.High(x, y);
        int slot = -1;
        const int pick = int(Next() % 100);
        if (wood < 90 || desert)
            slot = pick < 40 ? shrub : pick < 70 ? bush : pick < 85 ? tall : flowering;
        else if (high >= ground + 4)
            slot = pick < 75 ? fir : pick < 90 ? round : tall;
        else if (high <= ground - 1)
            slot = pick < 70 ? round : pick < 85 ? bush : shrub;
        else
            slot = pick < 50 ? round : pick < 85 ? fir : shrub;
        if (slot < 0)
            continue;
        const int quadrant = int(Next() & 3);
        if (!Fits(GAME_COMMAND_PLACE_SMALL_SCENERY, at(x), at(y), 0, slot, quadrant, 0))
            continue;
        if (!Issue("planting a tree", GAME_COMMAND_PLACE_SMALL_SCENERY, at(x), at(y), 0, slot, quadrant, 0))
            return false;
    }
    return Scenery();
}

bool ParkBuild::Scenery() {
    // Where each piece goes: reeds on the dry shore, flower beds and the garden pieces by the
    // paths, the themes' pieces out in the open land.
    const auto place = [&](int slot, int x, int y) {
        if (slot < 0)
            return true;
        const int quadrant = int(Next() & 3);
        if (!Fits(GAME_COMMAND_PLACE_SMALL_SCENERY, at(x), at(y), 0, slot, quadrant, 0))
            return true;
        return Issue("placing scenery", GAME_COMMAND_PLACE_SMALL_SCENERY, at(x), at(y), 0, slot, quadrant, 0);
    };
    std::set<std::pair<int, int>> paths(m_Paths.begin(), m_Paths.end());
    const int reeds = SmallScenery("TWR1");
    std::vector<int> beds = {SmallScenery("TGF1"), SmallScenery("TGF2"), SmallScenery("TPB1")};
    std::vector<int> garden = {SmallScenery("TGS1"), SmallScenery("TGFN1"), SmallScenery("TGCL1"),
                               SmallScenery("TSH4")};
    std::vector<int> open = {SmallScenery("TIC1"), SmallScenery("TIB1"), SmallScenery("TIW1"),
                             SmallScenery("TAC1"), SmallScenery("TAB1"), SmallScenery("TAG1")};
    open.erase(std::remove(open.begin(), open.end(), -1), open.end());
    const bool gardens = (m_D.m_Land & TERRAIN_GARDENS) != 0;
    for (int y = 2; y <= m_N - 3; ++y)
        for (int x = 2; x <= m_N - 3; ++x) {
            const int t = m_Plan.Index(x, y);
            const bool wet = m_Plan.m_Water[size_t(t)] != 0;
            bool by_water = false, by_path = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    by_water = by_water || m_Plan.m_Water[size_t(m_Plan.Index(x + dx, y + dy))] != 0;
                    by_path = by_path || paths.count({x + dx, y + dy}) != 0;
                }
            const int roll = int(Next() % 1000);
            bool ok = true;
            if (!wet && by_water && roll < 300)
                ok = place(reeds, x, y);
            else if (by_path && !paths.count({x, y}) && roll < (gardens ? 220 : 60))
                ok = place(beds[Next() % beds.size()], x, y);
            else if (gardens && by_path && !paths.count({x, y}) && roll < 300)
                ok = place(garden[Next() % garden.size()], x, y);
            else if (!open.empty() && !wet && m_Plan.m_Wood[size_t(t)] == 0 && roll < 8 &&
                     (x < m_Keep.x0 - 3 || x > m_Keep.x1 + 3 || y < m_Keep.y0 - 3 || y > m_Keep.y1 + 3))
                ok = place(open[Next() % open.size()], x, y);
            if (!ok)
                return false;
        }
    return true;
}

bool ParkBuild::Entrance() {
    // The entrance faces into the park: its direction is the way out, turned round.
    if (!Issue("placing the park entrance", GAME_COMMAND_PLACE_PARK_ENTRANCE, at(m_GateX), at(m_GateY), LAND / 2,
               (m_Out + 2) & 3))
        return false;
    for (const auto& [x, y] : m_Outside)
        if (!Issue("laying the path out of the park", GAME_COMMAND_MODIFY_FOOTPATH, at(x), at(y), LAND, m_Footpath, 0,
                   0))
            return false;
    for (const auto& [x, y] : m_Paths)
        if (!Issue("laying a path", GAME_COMMAND_MODIFY_FOOTPATH, at(x), at(y), LAND, m_Footpath, 0, 0))
            return false;
    SetSpawns();
    return true;
}

void ParkBuild::SetSpawns() {
    // Guests arrive at the outer end of the way in (paths laid in the editor move them).
    const auto& [ex, ey] = m_Outside.back();
    map_set_spawn_point(0, at(ex) + 16, at(ey) + 16, LAND / 2, m_Out);
    map_set_spawn_point(1, at(ex) + 16, at(ey) + 16, LAND / 2, m_Out);
}

bool ParkBuild::PathReachesEdge() {
    // Walk the path's edges from the tile outside the gate, not back through it, to the
    // map's outermost playable ring.
    int x = m_GateX + DIRECTION_STEP[m_Out].m_X / MAP_TILE_SIZE;
    int y = m_GateY + DIRECTION_STEP[m_Out].m_Y / MAP_TILE_SIZE;
    std::set<std::pair<int, int>> seen = {{m_GateX, m_GateY}};
    std::vector<std::pair<int, int>> todo = {{x, y}};
    while (!todo.empty()) {
        const auto [tx, ty] = todo.back();
        todo.pop_back();
        if (!seen.insert({tx, ty}).second)
            continue;
        const TileElement* e = map_get_first_element_at(at(tx), at(ty));
        const TileElement* path = nullptr;
        for (; e != nullptr; ++e) {
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH)
                path = e;
            if (tile_element_is_last(e))
                break;
        }
        if (path == nullptr)
            continue;
        if (tx <= 1 || ty <= 1 || tx >= m_N - 2 || ty >= m_N - 2)
            return true;
        const int edges = path_element_get_edges(path);
        for (int d = 0; d < 4; ++d)
            if (edges & (1 << d)) {
                const int nx = tx + DIRECTION_STEP[d].m_X / MAP_TILE_SIZE,
                          ny = ty + DIRECTION_STEP[d].m_Y / MAP_TILE_SIZE;
                todo.push_back({nx, ny});
            }
    }
    return false;
}

bool ParkBuild::Decorate() {
    if (m_D.m_Empty)
        return true;
    // Trees: the three default trees; scenery: every other small scenery object loaded.
    std::vector<int> trees(m_Scenery.begin(), m_Scenery.begin() + std::min<size_t>(3, m_Scenery.size()));
    std::vector<int> others(m_Scenery.begin() + std::min<size_t>(3, m_Scenery.size()), m_Scenery.end());
    const auto plant = [&](const std::vector<int>& kinds, int count, const char* what) {
        for (int i = 0, tries = 0; i < count && !kinds.empty() && tries < count * 8; ++tries) {
            const int x = Between(2, m_N - 3), y = Between(2, m_N - 3);
            const Rect here{x, y, x, y};
            if (here.Overlaps(m_Keep.Grown(-1)))
                continue;
            const int slot = kinds[Next() % kinds.size()];
            const int quadrant = int(Next() & 3);
            if (!Fits(GAME_COMMAND_PLACE_SMALL_SCENERY, at(x), at(y), 0, slot, quadrant, 0))
                continue;
            if (!Issue(what, GAME_COMMAND_PLACE_SMALL_SCENERY, at(x), at(y), 0, slot, quadrant, 0))
                return false;
            ++i;
        }
        return true;
    };
    return plant(trees, m_D.m_Trees, "planting a tree") && plant(others, m_D.m_Scenery, "placing scenery");
}

bool ParkBuild::Ownership() {
    // The ring outside the park: unowned, or for sale. The editor's park check takes the
    // path out of the park's land.
    const int value = m_D.m_Sale == SCENARIO_SALE_LAND     ? OWNERSHIP_LAND_FOR_SALE >> 4
                      : m_D.m_Sale == SCENARIO_SALE_RIGHTS ? OWNERSHIP_RIGHTS_FOR_SALE >> 4
                                                           : 0;
    const Rect strips[4] = {{1, 1, m_N - 2, m_Lo - 1},
                            {1, m_Hi + 1, m_N - 2, m_N - 2},
                            {1, m_Lo, m_Lo - 1, m_Hi},
                            {m_Hi + 1, m_Lo, m_N - 2, m_Hi}};
    for (const Rect& s : strips)
        if (!Issue("setting the land outside the park", GAME_COMMAND_SET_LAND_OWNERSHIP_AREA, at(s.x0), at(s.y0),
                   at(s.x1), at(s.y1), value))
            return false;
    if (m_D.m_Fence)
        for (int t = m_Lo - 1; t <= m_Hi + 1; ++t)
            for (const auto& [x, y] :
                 {std::pair{t, m_Lo - 1}, std::pair{t, m_Hi + 1}, std::pair{m_Lo - 1, t}, std::pair{m_Hi + 1, t}})
                if (!Issue("putting up the park fence", GAME_COMMAND_SET_LAND_OWNERSHIP, at(x), at(y),
                           OWNERSHIP_MODE_REFRESH_FENCES, 0))
                    return false;
    return true;
}

bool ParkBuild::Research() {
    // Every loaded ride and scenery group invented, then those named moved to research.
    research_list_set_empty();
    research_sync_objects(2);
    for (const std::string& id : m_ToResearch) {
        const ObjectListEntry* e = find_listed(id);
        int type = 0, slot = -1;
        if (e == nullptr || plugin_find_loaded(e->m_Header, &type, &slot) != 1)
            return Fail("the researched object %s is not loaded", id.c_str());
        // Every item of the object (a ride object has one for each of its ride types).
        int moved = 0;
        for (bool again = true; again;) {
            again = false;
            for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i) {
                const int32_t item = research_list_item(i);
                if (item == RESEARCH_ITEM_DIVIDER || item == RESEARCH_ITEM_END_OF_RESEARCH)
                    break;
                const bool ride = research_item_is_ride(uint32_t(item));
                if ((type == OBJECT_TYPE_RIDE) != ride)
                    continue;
                if ((ride ? research_item_object_slot(uint32_t(item)) : (item & 0xFF)) != slot)
                    continue;
                const uint8_t category = research_list_category(i);
                research_remove_item(uint32_t(item));
                if (!research_insert_uninvented(uint32_t(item), category))
                    return Fail("the object %s could not be put in the research list", id.c_str());
                ++moved;
                again = true;
                break;
            }
        }
        if (moved == 0)
            return Fail("the object %s has no item in the research list", id.c_str());
    }
    // A park that picks its own rides has something to research.
    if (m_D.m_Land != 0 && !m_D.m_OnlyNamedObjects &&
        research_list_find_marker(RESEARCH_ITEM_END_OF_RESEARCH) ==
            research_list_find_marker(RESEARCH_ITEM_DIVIDER) + 1)
        return Fail("the research list names nothing researchable");
    return true;
}

bool ParkBuild::Settings() {
    const struct {
        int m_Id;
        int32_t m_Value;
        const char* m_What;
    } values[] = {
        {2, m_D.m_Cash, "cash"},
        {3, m_D.m_Loan, "loan"},
        {4, m_D.m_MaxLoan, "maximum loan"},
        {5, m_D.m_Interest, "interest rate"},
        {18, m_D.m_LandPrice, "land price"},
        {19, m_D.m_RightsPrice, "rights price"},
    };
    for (const auto& v : values)
        if (!editor_adjust_value(v.m_Id, v.m_Value))
            return Fail("the editor refuses %s %d: %s", v.m_What, int(v.m_Value), editor_error_text());
    const struct {
        int m_Id;
        int32_t m_Value;
        const char* m_What;
    } needs[] = {{EDITOR_SETTING_GUEST_HUNGER, m_D.m_GuestHunger, "guests' hunger"},
                 {EDITOR_SETTING_GUEST_THIRST, m_D.m_GuestThirst, "guests' thirst"}};
    for (const auto& v : needs)
        if (v.m_Value != 0 && !editor_adjust_value(v.m_Id, v.m_Value))
            return Fail("the editor refuses %s %d: %s", v.m_What, int(v.m_Value), editor_error_text());
    if (m_D.m_Loan > m_D.m_MaxLoan)
        return Fail("the loan %d is above the maximum loan %d", int(m_D.m_Loan), int(m_D.m_MaxLoan));
    editor_adjust_menu_option(17, m_D.m_Entry == SCENARIO_ENTRY_PARK ? 1 : 0);
    if (m_D.m_Entry == SCENARIO_ENTRY_PARK && !editor_adjust_value(20, m_D.m_Fee))
        return Fail("the editor refuses entrance fee %d: %s", int(m_D.m_Fee), editor_error_text());
    // With free entry no fee is asked at the gate (nor weighed by arriving guests).
    if (m_D.m_Entry == SCENARIO_ENTRY_RIDES)
        g_GameState.m_Park.m_Head.m_EntranceFee = 0;
    editor_adjust_menu_option(25, m_D.m_Climate);
    editor_adjust_menu_option(28, m_D.m_Category);
    const std::string shown = scenario_display_name(m_D);
    if (!editor_adjust_string(26, (m_D.m_ParkName.empty() ? shown : m_D.m_ParkName).c_str()))
        return Fail("the editor refuses the park name: %s", editor_error_text());
    editor_adjust_string(27, shown.c_str());
    editor_adjust_string(29, m_D.m_Details.c_str());
    return true;
}

bool ParkBuild::Objective() {
    const int t = m_D.m_ObjectiveType;
    if (t < 1 || t > 11)
        return Fail("objective type %d is not one of 1 to 11", t);
    if (t == 5 || t == 8) {
        int coasters = 0;
        for (int slot = 0; slot < 128; ++slot)
            if (plugin_slot_header(OBJECT_TYPE_RIDE, slot) != nullptr && ride_object_has_category(slot, 2))
                ++coasters;
        if (coasters < 10)
            return Fail("objective %d needs ten coaster objects; the park can have %d", t, coasters);
    }
    // What the park has and can have: rides built, and ride and stall objects loaded
    // (invented or to research).
    int built = 0, ride_objects = 0, stall_objects = 0;
    for (int i = 0; i < RIDE_COUNT; ++i)
        if (const Ride* r = ride_get_used(i); r != nullptr && ride_type_class(r->m_Type) == RIDE_CLASS_RIDE)
            ++built;
    for (int slot = 0; slot < RIDE_OBJECT_SLOT_COUNT; ++slot)
        if (const RideObject* o = ride_object_record(slot); o != nullptr) {
            const uint8_t cls = ride_type_class(o->RideType(0));
            ride_objects += cls == RIDE_CLASS_RIDE;
            stall_objects += cls == RIDE_CLASS_STALL;
        }
    if (t == 9 && built < 5)
        return Fail("objective 9 needs five rides built; the park has %d", built);
    // The rating is watched from the second month: only a park that stands already can keep it.
    if (t == 6 && built < 3)
        return Fail("objective 6 needs a park with rides built (three or more); the park has %d", built);
    // New guests come in half of them unhappy: a park that opens empty spends its first
    // month below the rating and fails. Played, only a park that has its crowd already (one
    // played before it is saved) holds it.
    if (t == 6 && m_D.m_WarmUp == 0)
        return Fail("objective 6 needs a park played before it is saved (warmup=), with its crowd in it");
    if (t == 11 && stall_objects == 0)
        return Fail("objective 11 needs stalls; the park can have none");
    if ((t == 7 || t == 1 || t == 6) && ride_objects == 0)
        return Fail("objective %d needs rides; the park can have none", t);
    // Guests come at most 175 a month (at the best rating) and go home again when tired: a
    // park that opens empty, building the while, gathers some 400 in its first year and 500
    // more in each after it.
    const int gathered = 500 * m_D.m_ObjectiveYears - 100;
    if (t == 1 && m_D.m_WarmUp == 0 && m_D.m_ObjectiveGuests > gathered)
        return Fail("objective 1: %d guests in %d year%s is more than a park gathers (%d)", m_D.m_ObjectiveGuests,
                    m_D.m_ObjectiveYears, m_D.m_ObjectiveYears == 1 ? "" : "s", gathered);

    editor_fill_objective_lists();
    const DropdownList& list = editor_objective_list();
    int entry = -1;
    for (int i = 0; i < list.m_Count; ++i)
        if (list.m_Entries[i].m_Value == t)
            entry = i;
    if (entry < 0)
        return Fail("the editor does not offer objective %d here%s", t, t == 7 ? " (it needs entry=rides)" : "");
    editor_adjust_menu_option(21, entry);
    const EditorObjectiveFields& shown = editor_objective_fields();
    if (shown.m_ShowYears && !editor_adjust_value(24, m_D.m_ObjectiveYears))
        return Fail("objective %d: %d years is outside the editor's range", t, m_D.m_ObjectiveYears);
    if (shown.m_ShowValue1 && !editor_adjust_value(22, m_D.m_ObjectiveGuests))
        return Fail("objective %d: %d guests is outside the editor's range", t, m_D.m_ObjectiveGuests);
    if (shown.m_ShowValue2 && !editor_adjust_value(23, m_D.m_ObjectiveValue))
        return Fail("objective %d: value %d is outside the editor's range", t, int(m_D.m_ObjectiveValue));
    // Fields the type does not show keep the description's values, as the file stores them.
    ParkState& p = g_GameState.m_Park;
    if (!shown.m_ShowYears)
        p.m_ObjectiveYears = uint8_t(m_D.m_ObjectiveYears);
    if (!shown.m_ShowValue1)
        p.m_ObjectiveGuests = uint16_t(m_D.m_ObjectiveGuests);
    if (!shown.m_ShowValue2)
        p.m_ObjectiveMoney = m_D.m_ObjectiveValue;
    // As the editor leaves a finished scenario: the objective kept, a guests-and-rating park open.
    editor_fill_scenario_details();
    return true;
}

// The park's first view, and the save's preview framed on the park as built.
void ParkBuild::Preview() {
    int32_t sx = 0, sy = 0;
    int cx = m_N / 2, cy = m_N / 2;
    if (m_D.m_ViewWater && !m_Water.empty()) {
        cx = (m_Water[0].x0 + m_Water[0].x1) / 2;
        cy = (m_Water[0].y0 + m_Water[0].y1) / 2;
    }
    if (m_D.m_ViewWater && m_Plan.m_Size == m_N) {
        // The water nearest the middle.
        int best = 1 << 30;
        for (int y = 1; y <= m_N - 2; ++y)
            for (int x = 1; x <= m_N - 2; ++x)
                if (m_Plan.Wet(x, y) && std::abs(x - m_N / 2) + std::abs(y - m_N / 2) < best) {
                    best = std::abs(x - m_N / 2) + std::abs(y - m_N / 2);
                    cx = x;
                    cy = y;
                }
    }
    if (m_D.m_ViewGate) {
        cx = m_GateX;
        cy = m_GateY;
    }
    paint_world_to_screen(uint16_t(at(cx) + 16), uint16_t(at(cy) + 16), uint16_t(LAND * 8), &sx, &sy, 0);
    // The save's preview is drawn about the last view drawn, at its zoom: here the park itself,
    // as close as it fits.
    // The water the land is named for in sight too.
    const bool watery = m_D.m_Land != 0 ? (m_D.m_Land & TERRAIN_WATER_WORDS) != 0 : !m_Water.empty();
    const ScenarioPictureFrame frame = scenario_picture_frame(
        m_Lo, m_Hi, m_GateX, m_GateY, sx, sy,
        watery ? scenario_picture_landmarks(m_Lo, m_Hi, m_GateX, m_GateY) : std::vector<std::pair<int, int>>{});
    static uint8_t pixels[64 * 64];
    DrawingTarget t{};
    t.m_Bits = pixels;
    t.m_Zoom = uint16_t(frame.m_Zoom);
    t.m_Width = uint16_t(64 << frame.m_Zoom);
    t.m_Height = uint16_t(64 << frame.m_Zoom);
    t.m_Pitch = 64;
    t.m_X = int16_t(frame.m_X - t.m_Width / 2);
    t.m_Y = int16_t(frame.m_Y - t.m_Height / 2);
    game_view_render(t, 0, 0, 0);
    ParkSavedView& view = g_GameState.m_Park.m_SavedView;
    view = ParkSavedView{};
    view.m_X = int16_t(sx);
    view.m_Y = int16_t(sy);
    // On the entrance, one level out: the land beside the entrance fits the window.
    if (m_D.m_ViewGate) {
        view.m_OldZoom = 1;
        view.m_ZoomLevel = 1;
    }
    file_set_loaded_version(FILE_VERSION_NEW_VIEW_ZOOM);
}

bool ParkBuild::Run(std::string& error) {
    m_Random = m_D.m_Seed * 2654435761u + 12345u;
    // Every park starts from nothing loaded, so its bytes never depend on the park before.
    plugin_unload_all();
    // Clock scenery shows the local time, which a warm-up's ticks read: midnight for every park.
    g_RealTimeClock = RealTimeClock{};
    park_file_reset_to_empty_park();
    park_reset_defaults();
    park_reset_spawns_and_flags();
    // Built as the scenario editor builds: paths may run to the map's edge.
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    bool ok =
        map_shrink_to(m_D.m_Size) || m_D.m_Size == map_get_size() || Fail("the map cannot be %d tiles", m_D.m_Size);
    ParkState& p = g_GameState.m_Park;
    p.m_Mode.m_PauseFlags = 0;
    p.m_Head.m_Flags &= ~uint32_t(PARK_FLAG_FORBID_LANDSCAPE_CHANGES);
    ok = ok && Issue("owning the land", GAME_COMMAND_SET_LAND_OWNERSHIP_AREA, at(1), at(1), at(map_get_size() - 2),
                     at(map_get_size() - 2), OWNERSHIP_OWNED >> 4);
    const bool planned = m_D.m_Land != 0;
    ok = ok && Objects() && Layout() && (planned ? Landscape() && LandscapeSurfaces() : Terrain() && Surfaces()) &&
         Entrance() && Attractions() && Staff() && (planned ? Woods() : Decorate()) && Ownership();
    if (ok && !PathReachesEdge())
        ok = Fail("no path leads from the entrance to the map's edge");
    // A park played before it is saved is played before its money and research are set, so
    // the player starts with what the description gives.
    ok = ok && WarmUp() && Research() && Settings() && Objective();
    if (ok && m_D.m_Open)
        ok = Issue("opening the park", GAME_COMMAND_PARK_CONTROL, 0, 0, 0, 1);
    if (ok) {
        uint16_t reason = STRING_ID_NONE;
        if (!editor_check_park_setup(&reason)) {
            ok = Fail("the editor's park check fails (reason %s)", text_of(reason).c_str());
        }
    }
    game_mode_set_editor_flags(0);
    if (ok)
        Preview();
    p.m_ObjectiveOutcome = int32_t(0x80000000u);
    p.m_Mode.m_EditorStage = 0xFF;
    if (!ok)
        error = m_Error;
    return ok;
}

// ---- Files --------------------------------------------------------------------------------------

bool save_plain(const std::string& file_name, std::string& error) {
    if (!scenario_save_begin(file_name.c_str(), FILER_PATH_DOCUMENTS, true, false)) {
        error = "the save of \"" + file_name + "\" could not start";
        return false;
    }
    int percent = 0, code = 0, steps = 0, result = 0;
    while ((result = scenario_save_step(&percent, &code)) == 0 && ++steps < 100000) {
    }
    if (result != 1 || code != 0) {
        error = "the save of \"" + file_name + "\" failed";
        return false;
    }
    return true;
}

// The plain file scrambled under its own name, as the reader expects, in `out`.
bool scramble_as(const std::string& plain_path, const std::string& name, const std::string& out_path,
                 std::string& error) {
    std::string bytes;
    if (!tool_read_file(plain_path, bytes, error))
        return false;
    filer_scramble(name.c_str(), reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return tool_write_if_changed(out_path, bytes, error);
}

// Palette-indexed pixels in the game's palette into `png` in the documents folder.
bool write_picture(const std::string& png, const uint8_t* pixels, int w, int h, std::string& error) {
    PngWriter writer(png.c_str(), FILER_PATH_DOCUMENTS, w, h, png.c_str());
    if (writer.Open() != 1) {
        error = "the picture \"" + png + "\" could not be opened";
        return false;
    }
    writer.WriteRows(pixels, reinterpret_cast<const uint8_t*>(game_palette), w, h);
    if (writer.Close() != 1) {
        error = "the picture \"" + png + "\" could not be written";
        return false;
    }
    return true;
}

// The whole park at a quarter of full size, as the preview draws it, into `png` in the
// documents folder.
bool write_gallery_picture(const std::string& png, std::string& error) {
    const int n = map_get_size();
    int32_t x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    for (int cy = 0; cy <= 1; ++cy)
        for (int cx = 0; cx <= 1; ++cx)
            for (int z = 0; z <= 1; ++z) {
                int32_t sx = 0, sy = 0;
                paint_world_to_screen(uint16_t(cx * n * MAP_TILE_SIZE), uint16_t(cy * n * MAP_TILE_SIZE),
                                      uint16_t(z * 480), &sx, &sy, 0);
                x0 = std::min(x0, sx), y0 = std::min(y0, sy), x1 = std::max(x1, sx), y1 = std::max(y1, sy);
            }
    constexpr int ZOOM = 2;
    const int w = ((x1 - x0) >> ZOOM) + 8, h = ((y1 - y0) >> ZOOM) + 8;
    std::vector<uint8_t> pixels(size_t(w) * size_t(h), 0);
    DrawingTarget t{};
    t.m_Bits = pixels.data();
    t.m_Zoom = ZOOM;
    t.m_Width = uint16_t(w << ZOOM);
    t.m_Height = uint16_t(h << ZOOM);
    t.m_Pitch = uint16_t(w);
    t.m_X = int16_t(x0 - 16);
    t.m_Y = int16_t(y0 - 16);
    game_view_render(t, 0, 0, 0);
    return write_picture(png, pixels.data(), w, h, error);
}

// The save's preview of the park, as the scenario picker shows it, into `png` in the documents
// folder.
bool write_preview_picture(const std::string& png, std::string& error) {
    std::vector<uint8_t> preview(PARK_FILE_PREVIEW_BYTES);
    park_file_fill_preview(preview.data());
    return write_picture(png, preview.data() + 4, int(PARK_FILE_PREVIEW_SIDE), int(PARK_FILE_PREVIEW_SIDE), error);
}

// Builds the descriptions at indices worker, worker + workers, ... into `stage` as
// scrambled files. The file layer and the game state are this process's own.
bool build_share(const ScenarioBuildJob& job, const std::vector<ScenarioDescription>& all, int worker, int workers,
                 const std::string& stage, std::string& error) {
    cGame_Utils_Memory::Create();
    // The machine's clock never reaches a park (its clocks in a preview), whenever it is built.
    game_local_time_source_set([](std::tm& out) {
        out = std::tm{};
        out.tm_mday = 1;
        return true;
    });
    filer_set_search_path(FILER_PATH_RESOURCES, job.m_ObjectFolder.c_str());
    const std::string scratch = stage + "/scratch." + std::to_string(worker);
    std::error_code ec;
    std::filesystem::create_directories(scratch, ec);
    filer_set_search_path(FILER_PATH_EXTENDED, scratch.c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, scratch.c_str());
    plugin_data_init();
    track_data_init_motion();  // trains placed and played in a warm-up follow their runs
    if (!plugin_list_load_cache()) {
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
    }
    load_graphics_dat();  // previews need the art; without it they stay dark
    s_Catalogue = scenario_ride_catalogue();
    bool ok = true;
    for (size_t i = size_t(worker); ok && i < all.size(); i += size_t(workers)) {
        const ScenarioDescription& d = all[i];
        const std::string file = d.m_Name + ".sea";
        ParkBuild build(d, job.m_Label);
        ok = build.Run(error) && save_plain(file, error) &&
             scramble_as(scratch + "/" + file, file, stage + "/" + file, error);
        if (ok && !job.m_Gallery.empty()) {
            // The whole park, and its preview as the picker shows it.
            const std::string whole = d.m_Name + ".png", preview = d.m_Name + ".preview.png";
            ok = write_preview_picture(preview, error) && write_gallery_picture(whole, error);
            std::error_code copied;
            std::filesystem::create_directories(job.m_Gallery, copied);
            for (const std::string& png : {whole, preview}) {
                std::filesystem::copy_file(scratch + "/" + png, job.m_Gallery + "/" + png,
                                           std::filesystem::copy_options::overwrite_existing, copied);
                std::filesystem::remove(scratch + "/" + png, copied);
            }
        }
    }
    plugin_data_init();
    filer_destroy();
    cGame_Utils_Memory::Destroy();
    game_local_time_source_set(nullptr);
    std::filesystem::remove_all(scratch, ec);
    return ok;
}

}  // namespace

// ---- The preview's frame ------------------------------------------------------------------------

static_assert(SCENARIO_PICTURE_SIDE == int(PARK_FILE_PREVIEW_SIDE));

std::vector<std::pair<int, int>> scenario_picture_landmarks(int lo, int hi, int gate_x, int gate_y) {
    const int n = map_get_size();
    const auto wet = [](int x, int y) {
        const TileElement* s = map_get_surface_element_at(at(x), at(y));
        return s != nullptr && surface_element_get_water_level(s) * 2 > tile_element_get_base(s);
    };
    int best = INT32_MAX, bx = -1, by = -1;
    for (int y = 1; y <= n - 2; ++y)
        for (int x = 1; x <= n - 2; ++x) {
            if (!wet(x, y))
                continue;
            const bool owned = x >= lo && x <= hi && y >= lo && y <= hi;
            const int d = std::abs(x - gate_x) + std::abs(y - gate_y) + (owned ? 0 : n);
            if (d < best)
                best = d, bx = x, by = y;
        }
    std::vector<std::pair<int, int>> out;
    if (bx < 0)
        return out;
    for (int y = std::max(1, by - SCENARIO_LANDMARK_REACH); y <= std::min(n - 2, by + SCENARIO_LANDMARK_REACH); ++y)
        for (int x = std::max(1, bx - SCENARIO_LANDMARK_REACH); x <= std::min(n - 2, bx + SCENARIO_LANDMARK_REACH); ++x)
            if (wet(x, y))
                out.push_back({x, y});
    return out;
}

ScenarioPictureFrame scenario_picture_frame(int lo, int hi, int gate_x, int gate_y, int32_t sx, int32_t sy,
                                            const std::vector<std::pair<int, int>>& landmarks) {
    int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    const auto hold = [&](int tx, int ty, int low, int high) {
        for (int corner = 0; corner < 4; ++corner)
            for (int z : {low, high}) {
                int32_t px = 0, py = 0;
                paint_world_to_screen(uint16_t(at(tx + (corner & 1))), uint16_t(at(ty + (corner >> 1))),
                                      uint16_t(z * 8), &px, &py, 0);
                x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
            }
    };
    auto take = [&](int tx, int ty) {
        for (TileElement* e = map_get_first_element_at(at(tx), at(ty)); e != nullptr; e = map_next_element(e)) {
            const int kind = tile_element_get_kind(e);
            if ((kind != TILE_ELEMENT_KIND_PATH && kind != TILE_ELEMENT_KIND_TRACK &&
                 kind != TILE_ELEMENT_KIND_ENTRANCE) ||
                tile_element_is_ghost(e))
                continue;
            const int low = tile_element_get_base(e);
            hold(tx, ty, low, std::max(low, tile_element_get_clearance(e)));
        }
    };
    const int n = map_get_size();
    lo = std::max(lo, 0), hi = std::min(hi, n - 1);
    for (int ty = lo; ty <= hi; ++ty)
        for (int tx = lo; tx <= hi; ++tx)
            take(tx, ty);
    const bool gate_inside = gate_x >= lo && gate_x <= hi && gate_y >= lo && gate_y <= hi;
    if (!gate_inside && gate_x >= 0 && gate_x < n && gate_y >= 0 && gate_y < n)
        take(gate_x, gate_y);
    for (const auto& [tx, ty] : landmarks)
        if (const TileElement* s = map_get_surface_element_at(at(tx), at(ty)))
            hold(tx, ty, tile_element_get_base(s),
                 std::max<int>(tile_element_get_base(s), surface_element_get_water_level(s) * 2));
    if (x0 > x1)
        return ScenarioPictureFrame{sx, sy, SCENARIO_PICTURE_ZOOM_FAR};
    // A tile's width to spare on each side, its height above and below.
    constexpr int32_t SPARE_X = 2 * MAP_TILE_SIZE, SPARE_Y = MAP_TILE_SIZE;
    const int32_t w = x1 - x0 + 2 * SPARE_X, h = y1 - y0 + 2 * SPARE_Y;
    int zoom = SCENARIO_PICTURE_ZOOM_NEAR;
    while (zoom < SCENARIO_PICTURE_ZOOM_FAR &&
           (w > (SCENARIO_PICTURE_SIDE << zoom) || h > (SCENARIO_PICTURE_SIDE << zoom)))
        ++zoom;
    // What room the picture has beyond all that goes towards the owned square's middle: paths
    // by a gate at the map's edge are shown beside the park's own land, not the void beyond it.
    int32_t mx = 0, my = 0;
    paint_world_to_screen(uint16_t((lo + hi + 1) * MAP_TILE_SIZE / 2), uint16_t((lo + hi + 1) * MAP_TILE_SIZE / 2),
                          uint16_t(LAND * 8), &mx, &my, 0);
    const int32_t half = (SCENARIO_PICTURE_SIDE << zoom) / 2;
    const auto toward = [half](int32_t centre, int32_t low, int32_t high, int32_t target) {
        return high - half > low + half ? centre : std::clamp(target, high - half, low + half);
    };
    return ScenarioPictureFrame{toward((x0 + x1) / 2, x0 - SPARE_X, x1 + SPARE_X, mx),
                                toward((y0 + y1) / 2, y0 - SPARE_Y, y1 + SPARE_Y, my), zoom};
}

std::vector<std::string> scenario_builtin_rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i)
        rows.push_back(builtin_scenarios()[i].m_Name);
    return rows;
}

bool scenario_builder_run(const ScenarioBuildJob& job, std::string& error) {
    std::vector<ScenarioDescription> parsed;
    if (!scenario_descriptions_parse(job.m_Descriptions, job.m_Label, parsed, error))
        return false;
    // Every row described, every description a row, each in the row's category.
    std::vector<ScenarioDescription> ordered;
    for (const std::string& row : job.m_Rows) {
        auto it =
            std::find_if(parsed.begin(), parsed.end(), [&](const ScenarioDescription& d) { return d.m_Name == row; });
        if (it == parsed.end()) {
            error = job.m_Label + ":" + std::to_string(parsed.empty() ? 1 : parsed.back().m_Line) + ": the row \"" +
                    row + "\" has no description";
            return false;
        }
        ScenarioDescription d = *it;
        const BuiltinScenario* b = builtin_scenario_find((row + ".sea").c_str());
        if (b != nullptr) {
            if (d.m_Category < 0)
                d.m_Category = b->m_Category;
            else if (d.m_Category != b->m_Category) {
                error = job.m_Label + ":" + std::to_string(d.m_Line) + ": \"" + row + "\" is in category " +
                        std::to_string(d.m_Category) + " but its row says " + std::to_string(b->m_Category);
                return false;
            }
        } else if (d.m_Category < 0) {
            d.m_Category = EDITOR_SCENARIO_CATEGORY_OTHER;
        }
        ordered.push_back(d);
    }
    for (const ScenarioDescription& d : parsed)
        if (!job.m_Subset && std::find(job.m_Rows.begin(), job.m_Rows.end(), d.m_Name) == job.m_Rows.end()) {
            error = job.m_Label + ":" + std::to_string(d.m_Line) + ": \"" + d.m_Name + "\" is described but has no row";
            return false;
        }

    // The parks are built into a stage folder beside the out folder and moved in only when
    // every one was built.
    std::error_code ec;
    std::filesystem::create_directories(job.m_OutFolder, ec);
    const std::string stage = job.m_OutFolder + "/scenario_build.tmp";
    std::filesystem::remove_all(stage, ec);
    std::filesystem::create_directories(stage, ec);
    const int workers = std::max(1, std::min(job.m_Workers, int(ordered.size())));
    bool ok = true;
    if (workers == 1) {
        ok = build_share(job, ordered, 0, 1, stage, error);
    } else {
        std::fflush(nullptr);
        std::vector<pid_t> children;
        for (int w = 0; w < workers; ++w) {
            const pid_t pid = fork();
            if (pid == 0) {
                std::string why;
                const bool built = build_share(job, ordered, w, workers, stage, why);
                if (!built)
                    tool_write_if_changed(stage + "/error." + std::to_string(w), why, why);
                std::fflush(nullptr);
                _exit(built ? 0 : 1);
            }
            if (pid < 0) {
                error = "a worker could not be started";
                ok = false;
                break;
            }
            children.push_back(pid);
        }
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (!ok && error.empty()) {
            // The first refusal in row order.
            for (int w = 0; w < workers && error.empty(); ++w) {
                std::string why, read_error;
                if (tool_read_file(stage + "/error." + std::to_string(w), why, read_error))
                    error = why;
            }
            if (error.empty())
                error = "a worker stopped without a reason";
        }
    }
    if (ok)
        for (const ScenarioDescription& d : ordered) {
            const std::string file = d.m_Name + ".sea";
            std::string bytes;
            ok = tool_read_file(stage + "/" + file, bytes, error) &&
                 tool_write_if_changed(job.m_OutFolder + "/" + file, bytes, error);
            if (!ok)
                break;
        }
    std::filesystem::remove_all(stage, ec);
    return ok;
}

// ---- The fixture set ----------------------------------------------------------------------------

namespace {

const ScenarioBuild BUILDS[SCENARIO_BUILD_COUNT] = {
    {"Amber Fair.sea", "A quiet field by a lake. Draw the crowds.", 0, 1, 2, 500, 0, 10000, 5000},
    {"Birch Heights.sea", "Hills and trees. Make the park worth something.", 0, 2, 3, 0, 50000, 20000, 10000},
    {"Cobalt Square.sea", "A small square with big ambitions.", 0, 11, 0, 0, 6000, 30000, 20000},
    {"Sandbox Meadow.sea", "A park of your own, with no debt to pay.", 4, 1, 3, 600, 0, 50000, 0},
};

}  // namespace

const ScenarioBuild* scenario_builds() { return BUILDS; }

bool scenario_builder_write(const std::string& object_folder, const std::string& out_folder, std::string& error) {
    ScenarioBuildJob job;
    job.m_ObjectFolder = object_folder;
    job.m_OutFolder = out_folder;
    job.m_Label = "fixture scenarios";
    const char* recipes[SCENARIO_BUILD_COUNT] = {"size=50 lakes=1 trees=20", "size=50 seed=2 hills=3 trees=30",
                                                 "size=50 border=2 paths=cross objects=DRNKS",
                                                 "size=50 seed=4 empty=1 sale=land"};
    for (int i = 0; i < SCENARIO_BUILD_COUNT; ++i) {
        const ScenarioBuild& b = BUILDS[i];
        std::string name = b.m_FileName;
        name = name.substr(0, name.find('.'));
        job.m_Rows.push_back(name);
        char line[400];
        std::snprintf(line, sizeof line, "%s: %s cat=%d cash=%d loan=%d maxloan=%d obj=%d/%d/%d/%d | %s\n",
                      name.c_str(), recipes[i], int(b.m_Category), int(b.m_Cash), int(b.m_Loan),
                      int(std::max<int32_t>(b.m_Loan, 20000)), int(b.m_ObjectiveType), int(b.m_ObjectiveYears),
                      int(b.m_ObjectiveGuests), int(b.m_ObjectiveMoney), b.m_Details);
        job.m_Descriptions += line;
    }
    return scenario_builder_run(job, error);
}

// ---- The play fixture ---------------------------------------------------------------------------

namespace {

bool write_play_fixture_park(const ScenarioDescription& d, const std::string& object_folder,
                             const std::string& out_folder, std::string& error) {
    cGame_Utils_Memory::Create();
    filer_set_search_path(FILER_PATH_RESOURCES, object_folder.c_str());
    std::error_code ec;
    std::filesystem::create_directories(out_folder, ec);
    const std::string stage = out_folder + "/play_fixture.tmp";
    std::filesystem::remove_all(stage, ec);
    std::filesystem::create_directories(stage, ec);
    filer_set_search_path(FILER_PATH_EXTENDED, stage.c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, stage.c_str());
    plugin_data_init();
    if (!plugin_list_load_cache()) {
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
    }
    load_graphics_dat();
    const std::string file = d.m_Name + ".sc6";
    ParkBuild build(d, "play fixture");
    std::string bytes;
    bool ok = build.Run(error) && save_plain(file, error) && tool_read_file(stage + "/" + file, bytes, error) &&
              tool_write_if_changed(out_folder + "/" + file, bytes, error);
    plugin_data_init();
    filer_destroy();
    cGame_Utils_Memory::Destroy();
    std::filesystem::remove_all(stage, ec);
    return ok;
}

}  // namespace

bool scenario_builder_write_play_fixture(const std::string& object_folder, const std::string& out_folder,
                                         std::string& error) {
    ScenarioDescription d;
    d.m_Name = PLAY_FIXTURE_NAME;
    d.m_Line = 1;
    d.m_Size = 50;
    d.m_Seed = 129;
    d.m_Border = 4;
    d.m_Sale = SCENARIO_SALE_NONE;
    d.m_Fence = false;
    d.m_GateSide = 's';
    d.m_Empty = true;
    d.m_Paths = SCENARIO_PATHS_NONE;
    d.m_Cash = 50000;
    d.m_Loan = 0;
    d.m_MaxLoan = 20000;
    // Free entry, the ride paid for: an entrance fee above what the park's rides are worth
    // keeps most guests away, and the journey waits for its first customer.
    d.m_Entry = SCENARIO_ENTRY_RIDES;
    d.m_Open = false;
    d.m_ObjectiveType = 1;
    d.m_ObjectiveYears = 3;
    d.m_ObjectiveGuests = 500;
    d.m_ViewGate = true;
    d.m_OnlyNamedObjects = true;
    d.m_Objects = {"TWIST1"};
    d.m_Category = EDITOR_SCENARIO_CATEGORY_OTHER;
    // A dry climate: rain, drawn over the views and moving every frame, leaves a picture that
    // can't be compared with an earlier one.
    d.m_Climate = 2;
    d.m_Details = "A flat field to build a first ride on.";
    // The coaster's park: the same field with a longer path, a coaster and a stall of each kind.
    ScenarioDescription c = d;
    c.m_Name = PLAY_COASTER_FIXTURE_NAME;
    c.m_Line = 2;
    c.m_Empty = false;
    c.m_Paths = SCENARIO_PATHS_SPINE;
    c.m_Spine = PLAY_COASTER_FIXTURE_SPINE;
    c.m_Cash = 100000;
    // Guests who arrive hungry and thirsty, so the stalls sell within the journey's minute of
    // top speed: at the default needs a guest first wants food about three months in.
    c.m_GuestHunger = 40;
    c.m_GuestThirst = 40;
    // The railway: a design made in the track designer (which offers it) is placed here.
    c.m_Objects = {"LOOP1", "BURGB", "DRNKS", "TLT1", "MONO1"};
    c.m_Details = "A flat field for a first coaster and its stalls.";
    return write_play_fixture_park(d, object_folder, out_folder, error) &&
           write_play_fixture_park(c, object_folder, out_folder, error);
}
