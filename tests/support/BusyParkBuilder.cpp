#include "tests/support/BusyParkBuilder.h"

#include <algorithm>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/footpath.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/peeps/staff.h"
#include "game/rides/ride_object.h"
#include "tests/support/ObjectFileBuilder.h"
#include "tools/object_file/ObjectFileWriter.h"

namespace {

constexpr int TILE = 32;
constexpr int SPINE_X = 4;  // the path from the gate up past every row's west end

ObjectFileWriter facility_object(const char* id, const char* name, uint8_t ride_type, uint8_t item) {
    ObjectFileWriter w(OBJECT_TYPE_RIDE, id, name);
    w.SetU8(RIDE_OBJECT_RIDE_TYPES, ride_type);
    w.SetU32(RIDE_OBJECT_FLAGS, 0);
    w.SetU8(RIDE_OBJECT_SHOP_ITEM, item);
    w.SetPlaceholderImages(0);
    return w;
}

bool lay_path(int tx, int ty, bool queue) {
    if (game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, tx * TILE, ty * TILE, GAME_COMMAND_FLAG_APPLY, TEST_PARK_LAND,
                           queue ? FOOTPATH_TYPE_QUEUE : 0, 0, 0, nullptr, nullptr) != GAME_COMMAND_FAILURE)
        return true;
    ADD_FAILURE() << "path at " << tx << "," << ty << ", reason " << g_GameCommandErrorReason;
    return false;
}

uint32_t next_random(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

}  // namespace

bool BusyParkBuilder::Build(const BusyParkLayout& layout) {
    // The food stall and the toilets go in with the test park's objects.
    const ObjectFileWriter extra[] = {
        facility_object("TPFOOD", "Test food", TestParkBuilder::STALL_TYPE, SHOP_ITEM_BURGER),
        facility_object("TPLOO", "Test toilets", TOILETS_TYPE, 255)};
    for (const ObjectFileWriter& w : extra)
        object_file_write(m_Folder, w);
    if (!m_Builder.Objects())
        return false;
    int slots[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        const ObjectHeader h = extra[i].FinalHeader();
        int type = -1;
        if (plugin_load(h) != 1 || !plugin_find_loaded(h, &type, &slots[i])) {
            ADD_FAILURE() << "object " << i << " not loaded";
            return false;
        }
    }
    if (!m_Builder.SetUpObjects())
        return false;

    int low_x = 0, high_x = 0, low_y = 0, high_y = 0;
    TestParkBuilder::CircuitBox(low_x, high_x, low_y, high_y);
    const int spacing = high_x - low_x + 2;
    // A row: the circuits above their stations, entrances and exits below them, the tiles
    // of queue and exit path, the main path, the stalls, a tile between rows.
    // The box may miss a tile at its low edges: one more tile there.
    const int queue = std::max(1, layout.m_QueueTiles);
    const int pitch = 6 + queue - low_y;
    const int first_x = SPINE_X + 3 - low_x;
    const int first_y = 3 - low_y;
    const int per_row = layout.m_RidesPerRow;
    const int rows = (layout.m_Rides + per_row - 1) / per_row;
    const int last_x = first_x + (std::min(layout.m_Rides, per_row) - 1) * spacing;
    const int gate_y = first_y + (rows - 1) * pitch + 5 + queue;
    m_Park.m_MapSize = std::max(last_x + high_x + 4, gate_y + 6);  // the arrival path on owned land
    m_Builder.SetMapSize(m_Park.m_MapSize);
    if (!m_Builder.Land())
        return false;
    // Money enough for the building; the park's finances start from here.
    g_GameState.m_Park.m_Finance.m_Cash = 50000000;
    finance_rescramble_cash();
    finance_update_cash_check();

    for (int row = 0; row < rows; ++row) {
        const int sy = first_y + row * pitch;
        const int main_y = sy + 2 + queue;
        for (int tx = SPINE_X; tx <= last_x; ++tx) {
            if (!lay_path(tx, main_y, false))
                return false;
            m_Park.m_PathTiles.emplace_back(tx, main_y);
        }
        for (int column = 0; column < per_row && row * per_row + column < layout.m_Rides; ++column) {
            const int sx = first_x + column * spacing;
            uint8_t ride = 255;
            if (!m_Builder.RideAt(sx, sy, &ride))
                return false;
            m_Park.m_Rides.push_back(ride);
            for (int ty = sy + 2; ty < main_y; ++ty)
                if (!lay_path(sx - 2, ty, true) || !lay_path(sx, ty, false))
                    return false;
            for (int tx : {sx - 2, sx})
                if (!m_Builder.Relay(tx, main_y))
                    return false;
            const int kind = int(m_Park.m_Rides.size() - 1) % 3;
            const uint8_t type = kind == 2 ? TOILETS_TYPE : TestParkBuilder::STALL_TYPE;
            const int slot = kind == 0 ? slots[0] : (kind == 1 ? m_Builder.Park().m_StallSlot : slots[1]);
            uint8_t stall = 255;
            if (!m_Builder.FacilityAt(sx - 1, main_y + 1, 3, type, slot, kind == 2 ? 0 : layout.m_StallPrice, &stall) ||
                !m_Builder.Relay(sx - 1, main_y))
                return false;
            m_Park.m_Stalls.push_back(stall);
            const int trains = layout.m_Trains > 0 ? 1 + int(m_Park.m_Rides.size() - 1) % layout.m_Trains : 0;
            const std::pair<int, int> vehicles[] = {{0, trains}, {1, layout.m_CarsPerTrain}};
            for (const auto& [setting, value] : vehicles)
                if (value > 0 && game_command_issue(GAME_COMMAND_SET_RIDE_VEHICLES, 0, 0, GAME_COMMAND_FLAG_APPLY, ride,
                                                    setting, value, 0, nullptr, nullptr) == GAME_COMMAND_FAILURE) {
                    ADD_FAILURE() << "ride " << int(ride) << " vehicles, reason " << g_GameCommandErrorReason;
                    return false;
                }
            if (game_command_issue(GAME_COMMAND_SET_RIDE_PRICE, 0, 0, GAME_COMMAND_FLAG_APPLY, ride, 0,
                                   layout.m_RidePrice, 0, nullptr, nullptr) == GAME_COMMAND_FAILURE ||
                game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, ride, RIDE_STATUS_OPEN,
                                   0, 0, nullptr, nullptr) == GAME_COMMAND_FAILURE) {
                ADD_FAILURE() << "ride " << int(ride) << " price or opening, reason " << g_GameCommandErrorReason;
                return false;
            }
        }
    }
    // The spine from the first row's main path down to the gate, joining every row.
    for (int ty = first_y + 2 + queue + 1; ty < gate_y; ++ty)
        if (!lay_path(SPINE_X, ty, false))
            return false;
    for (int row = 0; row < rows; ++row)
        if (!m_Builder.Relay(SPINE_X, first_y + row * pitch + 2 + queue))
            return false;
    if (!m_Builder.ParkEntranceAt(SPINE_X, gate_y) || !m_Builder.ArrivalsAt(SPINE_X, gate_y, layout.m_Fee))
        return false;
    // The arrival path on to the map's last playable tile, with an edge off the map, on land
    // the park does not own: guests on their way home walk off the map there. It ended
    // before owned land, where they turned back and gathered outside the gate for good.
    const int last_y = map_get_size() - 2;
    for (int ty = gate_y + 4; ty <= last_y; ++ty) {
        map_get_surface_element_at(SPINE_X * TILE, ty * TILE)->m_Bytes[7] |= OWNERSHIP_OWNED;
        if (!lay_path(SPINE_X, ty, false))
            return false;
        TileElement* e = map_get_first_element_at(SPINE_X * TILE, ty * TILE);
        for (; e && ty == last_y; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH)
                path_element_set_edges(e, path_element_get_edges(e) | 1 << 1);
        // Laying the path moved the tile's elements: the surface is looked up again.
        surface_element_set_ownership(map_get_surface_element_at(SPINE_X * TILE, ty * TILE), 0);
    }
    // The second spawn point one tile nearer the gate.
    map_set_spawn_point(1, SPINE_X * TILE + 16, (gate_y + 2) * TILE + 16, TEST_PARK_LAND / 2, 1);

    for (int i = 0; i * layout.m_RidesPerStaff < layout.m_Rides; ++i) {
        const auto& at = m_Park.m_PathTiles[size_t(i * 7) % m_Park.m_PathTiles.size()];
        for (int type : {STAFF_TYPE_MECHANIC, STAFF_TYPE_HANDYMAN}) {
            const int member = test_park_hire_staff(type, at.first, at.second);
            if (member < 0)
                return false;
            m_Park.m_Staff.push_back(member);
        }
    }
    GuestValues& values = g_GameState.m_Park.m_GuestValues;
    values.m_NewGuestCash = 1000;
    values.m_NewGuestHappiness = 128;
    values.m_NewGuestThirst = 40;
    return true;
}

int BusyParkBuilder::AddGuests(int count, uint32_t seed) {
    ParkState& park = g_GameState.m_Park;
    int added = 0;
    for (; added < count; ++added) {
        const auto& at = m_Park.m_PathTiles[next_random(seed) % m_Park.m_PathTiles.size()];
        SpriteRecord* s = guest_create(at.first * TILE + 16, at.second * TILE + 16, TEST_PARK_LAND * 8);
        if (s == nullptr)
            break;
        // In, as the gate lets a guest in: it falls onto the path and walks on from there.
        Peep& p = *peep_of(s);
        p.m_OutsidePark = 0;
        p.m_ParkEntryTime = g_GameState.m_Date.m_TickCounter;
        p.m_Cash = 1000 + next_random(seed) % 2000;
        if (park.m_GuestsInPark < UINT16_MAX)
            ++park.m_GuestsInPark;
        if (park.m_GuestsHeadingForPark > 0)
            --park.m_GuestsHeadingForPark;
    }
    return added;
}
