/*
 * Runs a park tick by tick without a game session and checks after each day that its records agree
 * with one another. RunDays drives the ticks and stops at the first day for which CheckInvariants
 * returns text; TakeCash stores the cash and ledger figures that the next check measures from.
 * Apart from that, the state can be copied out as bytes and two copies compared, with offsets
 * turned into region names for the message. Everything works on the global g_GameState, so a run
 * object must be made after its park is in place.
 */
#include "tests/support/HeadlessParkRun.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_tick.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff_types.h"
#include "game/rides/ride_table.h"
#include "game/rides/station.h"

namespace {

// The park state's regions as docs/game-state.md lays them out, by start offset.
struct NamedRegion {
    // Counted from the start of ParkState, not of GameState. A region reaches up to the next
    // entry's offset.
    uint32_t m_Offset;
    const char* m_Name;
};
// Must stay in ascending order and start at 0, because park_region searches backwards for the
// first start that is not past the offset.
constexpr NamedRegion PARK_REGIONS[] = {
    {0, "park head"},
    {72, "guests in park and heading"},
    {76, "admissions"},
    {84, "park rating"},
    {86, "free"},
    {88, "park values"},
    {108, "guest values"},
    {132, "finance"},
    {164, "saved view"},
    {176, "file format words"},
    {184, "free"},
    {1168, "daily income and profit"},
    {1184, "park value"},
    {1188, "expenditure table"},
    {2084, "marketing"},
    {2096, "histories"},
    {2544, "awards"},
    {2560, "rating penalty"},
    {2564, "free"},
    {4996, "objective outcome"},
    {5000, "objective"},
    {5008, "scenario name"},
    {5072, "scenario details"},
    {5328, "research state"},
    {5344, "invention list"},
    {7844, "free"},
    {8112, "scenario file name"},
    {8368, "climate"},
    {8400, "sprite pool state"},
    {8464, "map state"},
    {8720, "game mode state"},
    {8736, "news"},
    {25084, "user strings"},
    {59996, "scenario tick counter"},
    {60000, "ride"},
    {215040, "ride measurements"},
    {368736, "ratings cycle"},
    {368812, "staff slot table"},
    {471416, "not assigned"},
    {476808, "tile animations"},
};

// Arguments are size_t, so formats must use %zu or %zx; those a format does not name are ignored.
// Text beyond 159 characters is cut.
std::string format(const char* fmt, size_t a, size_t b = 0, size_t c = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, fmt, a, b, c);
    return buffer;
}

// Offset 90, for example, passes over every start above it and stops at 88, giving "park: park
// values (+2)".
std::string park_region(size_t offset) {
    size_t i = std::size(PARK_REGIONS) - 1;
    while (i > 0 && PARK_REGIONS[i].m_Offset > offset)
        --i;
    const NamedRegion& r = PARK_REGIONS[i];
    // The rides form one region in the table, so the quotient picks the ride and the remainder the
    // byte inside its record.
    if (r.m_Offset == offsetof(ParkState, m_Rides)) {
        const size_t in = offset - r.m_Offset;
        return format("park: ride %zu (+%zu)", in / sizeof(Ride), in % sizeof(Ride));
    }
    return std::string("park: ") + r.m_Name + format(" (+%zu)", offset - r.m_Offset);
}

// Peeps still entering count as riders, because the total is compared with the ride's m_NumRiders.
bool peep_rides(const Peep& p) { return p.m_State == PEEP_STATE_ON_RIDE || p.m_State == PEEP_STATE_ENTERING_RIDE; }
bool peep_queues(const Peep& p) { return p.m_State == PEEP_STATE_QUEUING || p.m_State == PEEP_STATE_QUEUING_FRONT; }

// The text stays empty until something is added, and RunDays takes empty to mean that all checks
// passed.
void add(std::string& out, const std::string& line) {
    if (!out.empty())
        out += "; ";
    out += line;
}

}  // namespace

// Both counters move before the slots run, so slot functions see the number of the new tick. Only
// the m_Unpaused slots run, none of the other tick tables.
void headless_park_tick() {
    ++g_GameState.m_Date.m_TickCounter;
    ++g_GameState.m_Park.m_ScenarioTicks;
    game_slots_run(game_tick_slots().m_Unpaused);
}

// Counters are settled first, which touches the live game, so that the copy holds settled values.
// The guest trails follow directly after GameState, a layout that headless_park_region depends on.
std::vector<uint8_t> headless_park_state_bytes() {
    peep_counters_settle_all();
    std::vector<uint8_t> bytes(sizeof(GameState) + GUEST_TRAIL_STORE_BYTES);
    std::memcpy(bytes.data(), &g_GameState, sizeof(GameState));
    std::memcpy(bytes.data() + sizeof(GameState), guest_trail_store(), GUEST_TRAIL_STORE_BYTES);
    return bytes;
}

// Each test gives only an upper bound and relies on the earlier ones for the lower, so they must
// follow the order of the fields in GameState. Offsets from sizeof(GameState) on belong to the
// guest trails.
std::string headless_park_region(size_t offset) {
    if (offset < offsetof(GameState, m_Elements))
        return format("date record (+%zu)", offset);
    if (offset < offsetof(GameState, m_StateWord))
        return format("map element %zu", (offset - offsetof(GameState, m_Elements)) / sizeof(TileElement));
    if (offset < offsetof(GameState, m_Sprites))
        return "state word";
    if (offset < offsetof(GameState, m_Park)) {
        const size_t in = offset - offsetof(GameState, m_Sprites);
        return format("sprite slot %zu (+%zu)", in / sizeof(SpriteRecord), in % sizeof(SpriteRecord));
    }
    if (offset < sizeof(GameState))
        return park_region(offset - offsetof(GameState, m_Park));
    const size_t in = offset - sizeof(GameState);
    return format("guest trail %zu (+%zu)", in / GUEST_TRAIL_RECORD_BYTES, in % GUEST_TRAIL_RECORD_BYTES);
}

// Empty when the two are equal. All differing bytes are counted, but only the first six regions
// are named, to keep the message readable.
std::string headless_park_first_difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size())
        return format("sizes differ: %zu and %zu", a.size(), b.size());
    // The size is no valid index, so it stands for "none found yet".
    size_t first = a.size();
    size_t count = 0;
    std::string regions;  // the first few regions that differ, each named once
    std::string last_region;
    int named = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        first = first == a.size() ? i : first;
        ++count;
        if (named < 6) {
            std::string region = headless_park_region(i);
            // Cutting the byte offset makes neighbours match: "sprite slot 7 (+12)" and "sprite
            // slot 7 (+13)" both become "sprite slot 7" and give one line. A name without an
            // offset is kept whole.
            const std::string base = region.substr(0, region.find(" (+"));
            if (base != last_region) {
                regions += format("\n  at %zu: ", i) + region + format(", %02zx against %02zx", a[i], b[i]);
                last_region = base;
                ++named;
            }
        }
    }
    if (count == 0)
        return {};
    return format("first difference at %zu (", first) + headless_park_region(first) +
           format("), %zu bytes differ; first regions:", count) + regions;
}

// Summed in 64 bits, since the 32-bit cells together could exceed their own range.
int64_t headless_park_ledger_sum() {
    int64_t sum = 0;
    for (const auto& month : g_GameState.m_Park.m_Expenditure)
        for (int32_t cell : month)
            sum += cell;
    return sum;
}

HeadlessParkRun::HeadlessParkRun() { TakeCash(); }

void HeadlessParkRun::TakeCash() {
    m_Cash = finance_get_cash();
    m_Ledger = headless_park_ledger_sum();
    // The last row is the month that leaves the table at the next turn, so its total is kept now,
    // while it can still be read.
    m_OldestMonth = 0;
    for (int32_t cell : g_GameState.m_Park.m_Expenditure[EXPENDITURE_MONTHS - 1])
        m_OldestMonth += cell;
    m_MonthYear = g_GameState.m_Date.m_MonthYear;
}

// Day numbers run on across calls: after RunDays(3), a further RunDays(2) continues with the next
// two. The callback may be empty; otherwise it runs before each tick and can change the park.
bool HeadlessParkRun::RunDays(int days, const std::function<void(int day, int tick)>& before_tick) {
    for (int d = 0; d < days; ++d) {
        ++m_Day;
        for (int t = 0; t < HEADLESS_TICKS_PER_DAY; ++t) {
            if (before_tick)
                before_tick(m_Day, t);
            headless_park_tick();
        }
        const std::string broken = CheckInvariants();
        if (!broken.empty()) {
            m_Failure = "day " + std::to_string(m_Day) + ": " + broken;
            return false;
        }
    }
    return true;
}

// Collects every broken rule instead of stopping at the first. It is not read-only: stations are
// relinked and the cash baseline moves on.
std::string HeadlessParkRun::CheckInvariants() {
    std::string out;
    ParkState& park = g_GameState.m_Park;
    if (!sprite_pool_check())
        add(out, "sprite lists");

    int inside = 0;
    int riders[RIDE_COUNT] = {};
    int queued[RIDE_COUNT][RIDE_STATION_COUNT] = {};
    int staff_in_slot[STAFF_SLOT_COUNT] = {};
    int bad_state = 0;
    int bad_trail = 0;
    int bad_staff = 0;
    // One walk over the peeps makes the tallies, which are compared with the stored counts
    // afterwards.
    peep_for_each([&](SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        if (p.m_State >= PEEP_STATE_COUNT)
            ++bad_state;
        if (p.m_PeepType == PEEP_TYPE_GUEST) {
            if (p.m_OutsidePark == 0)
                ++inside;
            const GuestTrail& trail = guest_trail_record(p.m_Index);
            if (trail.m_Oldest >= GUEST_TRAIL_SLOTS || trail.m_Current >= GUEST_TRAIL_SLOTS)
                ++bad_trail;
        } else if (p.m_TargetRide < STAFF_SLOT_COUNT) {
            // For staff, m_TargetRide is used as the staff slot number.
            ++staff_in_slot[p.m_TargetRide];
        } else {
            ++bad_staff;
        }
        // Guards the arrays below against an index past the last ride. The return leaves only this
        // peep; the walk goes on.
        if (p.m_CurrentRide >= RIDE_COUNT)
            return;
        if (peep_rides(p))
            ++riders[p.m_CurrentRide];
        // The mask keeps the station index within 0 to 3.
        if (peep_queues(p))
            ++queued[p.m_CurrentRide][p.m_CurrentStation & 3];
    });
    if (bad_state)
        add(out, format("%zu peeps in a state of 24 or more", size_t(bad_state)));
    if (bad_trail)
        add(out, format("%zu trails with a slot out of range", size_t(bad_trail)));
    if (park.m_GuestsInPark != inside)
        add(out, format("guests in park %zu, peeps inside %zu", park.m_GuestsInPark, size_t(inside)));

    for (int i = 0; i < STAFF_SLOT_COUNT; ++i) {
        const bool used = (park.m_StaffSlots.m_Flags[i] & STAFF_SLOT_IN_USE) != 0;
        // A slot in use needs exactly one staff member and a free slot none, so two on one slot
        // count as a mismatch, as does a used slot with nobody.
        if (staff_in_slot[i] != (used ? 1 : 0))
            ++bad_staff;
    }
    if (bad_staff)
        add(out, format("%zu staff slots not matching the staff on the peep list", size_t(bad_staff)));

    for (int i = 0; i < RIDE_COUNT; ++i) {
        Ride& r = park.m_Rides[i];
        if (r.m_Type == RIDE_TYPE_NONE)
            continue;
        if (r.m_NumRiders != riders[i])
            add(out, format("ride %zu riders %zu, peeps riding %zu", size_t(i), r.m_NumRiders, size_t(riders[i])));
        for (int s = 0; s < RIDE_STATION_COUNT; ++s)
            if (r.m_QueueLengths[s] != queued[i][s])
                add(out, format("ride %zu station %zu queue %zu", size_t(i), size_t(s), r.m_QueueLengths[s]) +
                             format(", peeps queuing %zu", size_t(queued[i][s])));
        // A sound park's links are what the map says: relinking them changes nothing.
        Ride before;
        // Copied and compared as raw bytes, padding included, so that only a write by the
        // relinking can make a difference.
        std::memcpy(&before, &r, sizeof before);
        ride_relink_stations(i);
        if (std::memcmp(&before, &r, sizeof before) != 0)
            add(out, format("ride %zu station links changed by relinking", size_t(i)));
    }

    // A check at least once a month: at most one turn of the table since the last.
    const int64_t cash_moved = int64_t(finance_get_cash()) - m_Cash;
    // Say the ledger summed to 1000 with 200 in its oldest month. The month turns, the 200 drop
    // out and 50 are booked, leaving 850; 850 - (1000 - 200) = 50, which must equal the movement
    // in cash.
    const int64_t dropped = g_GameState.m_Date.m_MonthYear != m_MonthYear ? m_OldestMonth : 0;
    const int64_t ledger_moved = headless_park_ledger_sum() - (m_Ledger - dropped);
    if (cash_moved != ledger_moved) {
        char line[96];
        std::snprintf(line, sizeof line, "cash moved by %lld, the ledger by %lld", static_cast<long long>(cash_moved),
                      static_cast<long long>(ledger_moved));
        add(out, line);
    }
    // The baseline moves on even after a mismatch, so the next check measures only what happened
    // since this one.
    TakeCash();

    size_t ghosts = 0;
    for (int ty = 0; ty < MAP_TILE_COLUMNS; ++ty) {
        for (int tx = 0; tx < MAP_TILE_COLUMNS; ++tx) {
            const TileElement* e = map_get_first_element_at(tx * MAP_TILE_SIZE, ty * MAP_TILE_SIZE);
            // Elements of a tile lie one after another up to the one marked last. The limit of 256
            // ends the walk if that mark is absent, and a tile without elements is skipped.
            for (int guard = 0; e && guard < 256; ++guard, ++e) {
                ghosts += tile_element_is_ghost(e) ? 1 : 0;
                if (tile_element_is_last(e))
                    break;
            }
        }
    }
    if (ghosts)
        add(out, format("%zu ghost elements", ghosts));
    return out;
}
