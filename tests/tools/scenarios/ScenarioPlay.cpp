// The packaged scenarios played headless by a scripted player, to see whether each can be
// won with what it offers: the park opened, the loan taken, rides and stalls of what is
// invented built beside the paths as money allows (ScenarioAttractions, paid for), staff
// hired (nothing that can wait bought while the park is in the red, and its staff cut down;
// past the first year, out of money, the rides no guest pays for closed),
// the loan paid back where the objective asks, and the park run to its objective's
// date (or until the objective is met). One process per scenario, several side by side.
//
//   scenario_play --ci [jobs]       the rows CI plays (a fair sample of each objective type's
//                                   rows, spread through them); exit 1 when a row does not
//                                   load or its play stops, a row gains no guests in its first
//                                   year or meets its objective within two months, or fewer
//                                   than 80 % of a type's rows are won
//   scenario_play --all [jobs]      every row, the table printed
//   scenario_play NAME... [--jobs N]
//   scenario_play --strict ...      with --all or names: exit 1 as --ci does
//   scenario_play --help
//
// For a maintainer looking at one park (printed to stderr): SCENARIO_PLAY_BUILDS (what is on
// offer and each build), SCENARIO_PLAY_DAYS (rating, guests and cash each day of the first
// ninety, then every thirtieth), SCENARIO_PLAY_LEDGER (the money by category, thoughts, staff),
// SCENARIO_PLAY_RIDES (each ride, the busiest tiles, where guests on their way out stand, and
// the map round the gate, or round where most of those stand with SCENARIO_PLAY_POCKET),
// SCENARIO_PLAY_TRACE=RIDE (the first train of that ride whenever it changes, the first 60
// days), SCENARIO_PLAY_SHOT=FOLDER (a picture of each park at the end, FOLDER/NAME.png, or
// when month SCENARIO_PLAY_SHOT_MONTH begins),
// SCENARIO_PLAY_START_SHOT=FOLDER (one of each park as it opens, before anything is built),
// SCENARIO_PLAY_SAVE=FOLDER with SCENARIO_PLAY_SAVE_MONTH=N (the park as a saved game,
// FOLDER/NAME.sv6, when month N begins: to play on by hand in the game),
// SCENARIO_PLAY_MAP (the map at the start and at the end, a letter a tile), SCENARIO_PLAY_MONTHS
// (cash, loan, guests and last month's money by category, each month), SCENARIO_PLAY_TO_END
// (played on to the date or the 32 months once the objective is met: the month it was first met
// noted, and the best months and the value that the whole time reached, to set objectives
// from), SCENARIO_PLAY_FIGURES (the best month's tickets and takings of the first 24, path
// tiles, guests for each, the tiles crowded and who walks on them, the commonest thoughts, the
// rides' mean value and price, the rating every fourth month) and, with --ci, SCENARIO_PLAY_LIST_ONLY (the sample
// named, nothing played).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/finance_types.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/park_types.h"
#include "game/core/png_writer.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_file_info.h"
#include "game/files/park_load.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/paint/drawing_target.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/view_render.h"
#include "game/peeps/peep_pickup.h"
#include "game/peeps/peep_types.h"
#include "game/peeps/staff.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/shop_item.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle_motion.h"
#include "tests/support/HeadlessParkRun.h"
#include "tests/support/ParkFileFixtures.h"
#include "tools/scenarios/ScenarioAttractions.h"
#include "tools/scenarios/ScenarioObjects.h"

namespace {

constexpr int LAND = 14;
constexpr int32_t IN_PROGRESS = int32_t(0x80000000u);
constexpr int32_t FAILED = int32_t(0x80000001u);
// Months a scenario without a deadline is played at most.
constexpr int OPEN_ENDED_MONTHS = 32;
// Months within which an objective met was too easy.
constexpr int TRIVIAL_MONTHS = 2;

struct Result {
    std::string m_Name;
    int m_Type = 0;
    bool m_Won = false;
    bool m_Failed = false;
    int m_Months = 0;
    int m_FirstYearGuests = 0;
    int m_Guests = 0;
    int m_Rating = 0;
    int32_t m_Value = 0;
    int32_t m_Cash = 0;
    int32_t m_Loan = 0;
    int m_Rides = 0;
    int m_Stalls = 0;
    int32_t m_RideIncome = 0;  // the best month's ride tickets
    int32_t m_ShopSales = 0;   // the best month's shop and stall takings
    std::string m_Note;
};

struct Offer {
    int m_Slot;
    uint8_t m_Type;
    uint8_t m_Role;
    bool m_Tracked;  // on a circuit of track (a coaster, a car ride), not placed whole
};

// The scripted player of one park.
class Player {
public:
    explicit Player(int objective) : m_Objective(objective) {}

    void Start() {
        ParkState& p = g_GameState.m_Park;
        m_StartMonth = g_GameState.m_Date.m_MonthYear;
        m_Fee = std::max<int32_t>(10, p.m_Head.m_EntranceFee);
        // All the money the bank gives, to build with.
        if (p.m_Finance.m_Loan < p.m_Finance.m_MaxLoan)
            Issue(GAME_COMMAND_SET_LOAN, 0, 0, p.m_Finance.m_MaxLoan);
        m_Footpath = -1;
        for (int slot = 0; slot < 16 && m_Footpath < 0; ++slot)
            if (plugin_slot_header(OBJECT_TYPE_FOOTPATH, slot) != nullptr)
                m_Footpath = slot;
        for (int slot = 0; slot < 16; ++slot)
            if (const ObjectHeader* h = plugin_slot_header(OBJECT_TYPE_PATH_ADDITION, slot)) {
                if (std::memcmp(h->m_Identifier, "LITTER1 ", 8) == 0)
                    m_Bin = slot;
                if (std::memcmp(h->m_Identifier, "BENCH1  ", 8) == 0)
                    m_Bench = slot;
            }
        // The park's middle: the paths nearest the entrance's far end.
        m_CentreX = map_get_size() / 2;
        m_CentreY = map_get_size() / 2;
        const ParkEntrance& gate = p.m_Head.m_Entrances[0];
        if (gate.m_X != int16_t(PARK_ENTRANCE_NONE)) {
            m_CentreX = gate.m_X / 32;
            m_CentreY = gate.m_Y / 32;
            m_GateX = m_CentreX;
            m_GateY = m_CentreY;
        }
    }

    // A turn: build, hire, repay, open.
    void Act() {
        ParkState& p = g_GameState.m_Park;
        // Research at the lowest paid level, only from money the next rides do not need (it
        // costs what a ride earns in a month), or while nothing buildable is on offer, or once
        // every kind of ride on offer stands twice (a park of a few kinds rated low, whose
        // novelty is gone within a year, needs new kinds more than that money).
        Count();
        // A park that went into the red this past month spends on nothing it can do without
        // (builds, new staff, furnishing, campaigns, research) until it has been clear of it
        // for a month: between turns its takings lift the cash over the reserve for a day.
        if (finance_get_cash() < 0)
            m_RedTurns = RED_TURNS;
        else if (m_RedTurns > 0)
            --m_RedTurns;
        p.m_Research.m_FundingLevel =
            !InRed() && (finance_get_cash() >= RESERVE + SPARE || m_Flats == 0 || (OfferedAllBuilt() && !Repaying()))
                ? 1
                : 0;
        Pave();
        for (int n = 0; n < 2; ++n)
            if (!BuildOne())
                break;
        Count();
        Retire();
        Hire();
        Furnish();
        Price();
        Gather();
        Guide();
        Advertise();
        if (m_Rides > 0 && (p.m_Head.m_Flags & PARK_FLAG_OPEN) == 0)
            Issue(GAME_COMMAND_PARK_CONTROL, 0, 0, 0, 1);
        // The loan back (where the objective asks) from what the park earns once it has
        // rides enough to earn (the money builds them first) and is worth what it must be,
        // or half the time is gone.
        if (Repaying()) {
            const int32_t spare = finance_get_cash() - RESERVE;
            if (spare > 1000)
                Issue(GAME_COMMAND_SET_LOAN, 0, 0, std::max<int32_t>(0, p.m_Finance.m_Loan - spare / 1000 * 1000));
        }
    }

    // Whether every kind of ride on offer stands twice already: another of a kind takes a
    // quarter off the value of all of its kind, and new kinds come only from research.
    bool OfferedAllBuilt() const {
        bool any = false;
        for (const Offer& o : Offers()) {
            if (o.m_Role >= SCENARIO_ROLE_FOOD)
                continue;
            any = true;
            const auto it = m_Built.find(o.m_Slot);
            if (it == m_Built.end() || it->second < 2)
                return false;
        }
        return any;
    }

    int Rides() const { return m_Rides; }
    int Gathered() const { return m_Gathered; }
    int Guided() const { return m_Guided; }
    int Paved() const { return m_Paved; }
    const std::string& Why() const { return m_Why; }
    int Stalls() const { return m_Food + m_Drink + m_Toilets + m_Shops; }

private:
    // Money kept back for wages and running costs.
    static constexpr int32_t RESERVE = 3000;
    // Money beyond what building wants, for research and campaigns.
    static constexpr int32_t SPARE = 10000;
    // What levelling a strip of land for a branch of path costs at most.
    static constexpr int32_t LEVELLING = 8000;
    // Four weeks of a campaign of free food.
    static constexpr int32_t CAMPAIGN = 2000;
    // A month of turns (a turn is two days).
    static constexpr int RED_TURNS = 15;
    // Guests in the park for each path tile before more path is laid.
    static constexpr int GUESTS_PER_TILE = 3;
    // Turns between two branches of path laid for the crowd.
    static constexpr int PAVE_TURNS = 4;

    bool InRed() const { return m_RedTurns > 0; }

    bool Issue(int command, int32_t x, int32_t y, int32_t v1, int32_t v2 = 0, int32_t v3 = 0, int32_t v4 = 0,
               int32_t* res1 = nullptr) {
        return game_command_issue(command, x, y, GAME_COMMAND_FLAG_APPLY, v1, v2, v3, v4, res1, nullptr) !=
               GAME_COMMAND_FAILURE;
    }

    void Count() {
        m_Rides = m_Food = m_Drink = m_Toilets = m_Shops = 0;
        m_Built.clear();
        m_Flats = 0;
        for (const Offer& o : Offers())
            m_Flats += !o.m_Tracked && o.m_Role < SCENARIO_ROLE_FOOD;
        for (int i = 0; i < RIDE_COUNT; ++i) {
            const Ride* r = ride_get_used(i);
            if (r == nullptr)
                continue;
            ++m_Built[r->m_Object];
            // A ride rated far too intense for guests (a small circuit of a fast coaster)
            // is not built again.
            if (r->m_Excitement != RIDE_RATING_NONE && r->m_Intensity > 1000)
                m_Shunned.insert(r->m_Object);
            const uint32_t flags = ride_type_flags(r->m_Type);
            if (flags & RIDE_TYPE_FLAG_IS_TOILET)
                ++m_Toilets;
            else if (flags & RIDE_TYPE_FLAG_SELLS_FOOD)
                ++m_Food;
            else if (flags & RIDE_TYPE_FLAG_SELLS_DRINKS)
                ++m_Drink;
            else if (flags & RIDE_TYPE_FLAG_STALL_OR_FACILITY)
                ++m_Shops;
            else
                ++m_Rides;
        }
    }

    // What is invented and can be built beside paths: flat rides, coasters, stalls.
    std::vector<Offer> Offers() const {
        std::vector<Offer> out;
        for (int slot = 0; slot < RIDE_OBJECT_SLOT_COUNT; ++slot) {
            const uint8_t* data = ride_object_get(slot);
            if (data == nullptr || !research_ride_object_is_invented(slot))
                continue;
            const RideObject& o = *reinterpret_cast<const RideObject*>(data);
            const uint8_t type = o.RideType(0);
            if (!ride_type_is_valid(type))
                continue;
            const uint8_t categories[2] = {data[RIDE_OBJECT_CATEGORIES], data[RIDE_OBJECT_CATEGORIES + 1]};
            const uint8_t role = scenario_ride_role(type, categories);
            // Stalls, flat rides and rides on a small circuit of track: coasters and gentle
            // car rides (not the boats and trains, whose circuits are long).
            const bool tracked =
                (ride_type_flags(type) & (RIDE_TYPE_FLAG_FLAT_RIDE_TRACK | RIDE_TYPE_FLAG_STALL_OR_FACILITY)) == 0;
            if (scenario_attractions_can_build(type) &&
                (!tracked || role == SCENARIO_ROLE_COASTER || role == SCENARIO_ROLE_GENTLE))
                out.push_back({slot, type, role, tracked});
        }
        return out;
    }

    // What building one of an object costs: what the last one cost, else a guess.
    int32_t Cost(const Offer& o) const {
        const auto it = m_Cost.find(o.m_Slot);
        if (it != m_Cost.end())
            return it->second;
        return o.m_Tracked ? 15000 : o.m_Role >= SCENARIO_ROLE_FOOD ? 4000 : 3000;
    }

    // Whether a park that must pay its loan back has rides enough to start repaying.
    bool Built() const { return m_Rides >= 8 || m_Stuck; }
    // Whether what the park earns goes to the bank: once it has rides enough and is worth
    // what it must be, or half the time is gone. Till then it builds on (a park that stopped
    // building at its eighth ride and waited sat on its money for sixteen months, neither
    // building nor repaying, while its rides' value fell).
    bool Repaying() const {
        const ParkState& p = g_GameState.m_Park;
        const int month = g_GameState.m_Date.m_MonthYear - m_StartMonth;
        return m_Objective == 10 && Built() && p.m_Finance.m_Loan > 0 &&
               (p.m_ParkValue >= p.m_ObjectiveMoney || month >= OPEN_ENDED_MONTHS / 2);
    }

    bool BuildOne() {
        const int32_t cash = finance_get_cash();
        if (InRed() || cash < RESERVE + 1000 || Repaying())
            return false;
        // A park with the crowd its objective asks for keeps to the paths and rides it has:
        // a bigger one fills them and its guests lose their way out.
        const ParkState& park = g_GameState.m_Park;
        if ((m_Objective == 1 || m_Objective == 6) && m_Rides >= 6 &&
            park.m_GuestsInPark >= park.m_ObjectiveGuests + 100)
            return false;
        // Stalls keep pace with the rides; a park whose objective is its shops has more.
        const int shops = m_Objective == 11 ? 2 : 1;
        uint8_t want = 255;
        if (m_Rides >= 1 && m_Food < std::max(1, shops * m_Rides / 3))
            want = SCENARIO_ROLE_FOOD;
        else if (m_Rides >= 1 && m_Drink < std::max(1, shops * m_Rides / 4))
            want = SCENARIO_ROLE_DRINK;
        else if (m_Rides >= 2 && m_Toilets < std::max(1, m_Rides / 5))
            want = SCENARIO_ROLE_TOILETS;
        else if (m_Objective == 11 && m_Rides >= 3 && m_Shops < m_Rides / 3)
            want = SCENARIO_ROLE_SHOP;
        const std::vector<Offer> offers = Offers();
        if (std::getenv("SCENARIO_PLAY_BUILDS") != nullptr && !m_Listed) {
            m_Listed = true;
            for (const Offer& o : offers)
                std::fprintf(stderr, "on offer: slot %d ride type %d role %d\n", o.m_Slot, o.m_Type, o.m_Role);
            for (int slot = 0; slot < RIDE_OBJECT_SLOT_COUNT; ++slot)
                if (const uint8_t* data = ride_object_get(slot)) {
                    const uint8_t type = reinterpret_cast<const RideObject*>(data)->RideType(0);
                    const uint8_t categories[2] = {data[RIDE_OBJECT_CATEGORIES], data[RIDE_OBJECT_CATEGORIES + 1]};
                    const ObjectHeader* h = plugin_slot_header(OBJECT_TYPE_RIDE, slot);
                    std::fprintf(stderr, "object: slot %d %.8s ride type %d role %d %s%s\n", slot,
                                 h ? h->m_Identifier : "?       ", type, scenario_ride_role(type, categories),
                                 research_ride_object_is_invented(slot) ? "invented" : "to research",
                                 scenario_attractions_can_build(type) ? "" : ", not built beside paths");
                }
        }
        // What is wanted must be on offer (toilets may still be in research): else a ride.
        if (std::none_of(offers.begin(), offers.end(), [&](const Offer& o) { return o.m_Role == want; }))
            want = 255;
        // The kind wanted, least built first; else a ride, least built first, a flat ride
        // before one on a circuit (a coaster costs what three flat rides do, and a park of a coaster
        // and nothing else earns too little to build on). Not what was refused a place in the
        // last months, nor what guests will not ride.
        const int month = g_GameState.m_Date.m_MonthYear - m_StartMonth;
        const auto built = [&](const Offer& x) {
            const auto it = m_Built.find(x.m_Slot);
            return it == m_Built.end() ? 0 : it->second;
        };
        const auto usable = [&](const Offer& o) {
            const auto it = m_Refused.find(o.m_Slot);
            if (it != m_Refused.end() && month - it->second < 3)
                return false;
            if (m_Shunned.count(o.m_Slot))
                return false;
            return !o.m_Tracked || m_Rides >= 3 || m_Flats == 0;
        };
        const Offer* best = nullptr;
        for (const Offer& o : offers) {
            const bool stall = o.m_Role >= SCENARIO_ROLE_FOOD;
            // What the money does not reach is passed over (a park saving for a coaster it
            // cannot afford builds nothing else).
            if ((want != 255 ? o.m_Role != want : stall) || !usable(o) || cash < RESERVE + Cost(o))
                continue;
            const bool flat = !o.m_Tracked;
            if (best == nullptr || built(o) < built(*best) || (built(o) == built(*best) && flat && best->m_Tracked))
                best = &o;
        }
        if (best == nullptr || cash < RESERVE + Cost(*best))
            return false;
        // Rides that ring the paths shut them in: a way is left to the open land beyond.
        ScenarioAttractionOptions options = Options();
        ScenarioAttractions build(options);
        bool added = build.Add(best->m_Type, best->m_Slot, 0, nullptr);
        for (int branch = 0; !added && branch < 2 && finance_get_cash() > RESERVE && build.Branch(10); ++branch)
            added = build.Add(best->m_Type, best->m_Slot, 0, nullptr);
        // Paths hemmed in by what stands beside them: a winding way out into open land.
        if (!added && finance_get_cash() > RESERVE + Cost(*best) && build.Reach(16))
            added = build.Add(best->m_Type, best->m_Slot, 0, nullptr);
        // Else round by way of land a little nearer the gate, to a stretch no nearer it than
        // the paths the way leaves (open land behind the rides by the gate).
        if (!added && finance_get_cash() > RESERVE + Cost(*best) && build.Reach(16, 5))
            added = build.Add(best->m_Type, best->m_Slot, 0, nullptr);
        // No flat land left beside the paths: some levelled for a branch, where the money
        // reaches beyond the ride (not for a circuit: a levelled strip seldom holds one, and
        // the land was paid for and the circuit refused all the same).
        // A park with money to spare levels hillier land too.
        // Never more than a quarter of what is spare (at least what one strip costs): a park
        // that spends all it has on land has none for the rides the land is for.
        const int32_t spare = finance_get_cash() - RESERVE - Cost(*best);
        const int reach = spare > 4 * LEVELLING ? 8 : 4;
        if (!added && !best->m_Tracked && finance_get_cash() > RESERVE + LEVELLING + Cost(*best) &&
            build.Level(10, reach, std::max(LEVELLING, spare / 4)) && build.Branch(10))
            added = build.Add(best->m_Type, best->m_Slot, 0, nullptr);
        const std::string why = build.Why();
        // Nowhere else: beside the paths after all, across a way to open land (better a ride
        // than money kept for nothing).
        if (!added) {
            options.m_KeepOpenLand = false;
            ScenarioAttractions anywhere(options);
            added = anywhere.Add(best->m_Type, best->m_Slot, 0, nullptr);
        }
        m_Stuck = !added;
        if (!added)
            m_Refused[best->m_Slot] = month;
        if (added) {
            Count();
            m_Cost[best->m_Slot] = std::max<int32_t>(500, cash - finance_get_cash());
        } else
            m_Why = why;
        if (std::getenv("SCENARIO_PLAY_BUILDS") != nullptr)
            std::fprintf(stderr, "month %d cash %d: %s ride type %d role %d (%s)\n",
                         g_GameState.m_Date.m_MonthYear - m_StartMonth, int(cash), added ? "built" : "could not build",
                         best->m_Type, best->m_Role, added ? "" : m_Why.c_str());
        return added;
    }

    // More paths as the park grows, as a player lays them on seeing guests crowd the ones
    // there are: more than ten walking on a tile makes them think it far too crowded, and a
    // park of a path tile for every five guests has whole stretches like that. A branch out
    // into open land (where the next rides then go), else a way round to it, a few turns
    // apart, from money beyond what the next rides want (a park short of money that laid
    // path first built half the rides); never towards the gate, so the way out stays short.
    // Not wider paths: the path sweep marks the inner tiles of a wide path, and guests keep
    // off those, so a second lane carries no one. Nor land levelled for a branch: nearly all who
    // crowd a tile are wandering, and a wanderer keeps off dead ends; levelling for them laid
    // five times the branches, took under two in a hundred guests off the crowded thought, and
    // the cost lost rows of ride tickets.
    void Pave() {
        const ParkState& park = g_GameState.m_Park;
        if (InRed() || finance_get_cash() < RESERVE + SPARE || Repaying() || m_Rides < 2 || m_PaveWait > 0) {
            m_PaveWait = std::max(0, m_PaveWait - 1);
            return;
        }
        ScenarioAttractionOptions options = Options();
        ScenarioAttractions build(options);
        const int tiles = int(build.Paths().size());
        if (tiles == 0 || park.m_GuestsInPark <= GUESTS_PER_TILE * tiles)
            return;
        const bool laid = build.Branch(10) || build.Reach(16) || build.Reach(16, 5);
        m_PaveWait = laid ? PAVE_TURNS : 2 * PAVE_TURNS;
        m_Paved += laid;
        if (std::getenv("SCENARIO_PLAY_BUILDS") != nullptr)
            std::fprintf(stderr, "month %d: %d guests on %d path tiles: %s\n",
                         g_GameState.m_Date.m_MonthYear - m_StartMonth, int(park.m_GuestsInPark), tiles,
                         laid ? "more path laid" : build.Why().c_str());
    }

    // Where the player builds: round the gate's end of the paths, the gate's surroundings
    // kept free, a way left to the open land beyond.
    ScenarioAttractionOptions Options() const {
        ScenarioAttractionOptions options;
        options.m_Ground = LAND;
        options.m_FootpathSlot = m_Footpath < 0 ? 0 : m_Footpath;
        options.m_CentreX = m_CentreX;
        options.m_CentreY = m_CentreY;
        scenario_reserve_gate(options.m_Reserved, m_GateX, m_GateY);
        options.m_GateX = m_GateX;
        options.m_GateY = m_GateY;
        options.m_KeepOpenLand = true;
        return options;
    }

    // A park past its first year and out of money closes the rides no guest pays anything
    // for (rated so low that their ticket is next to nothing): each costs its running costs
    // and a mechanic's time for nothing. Two thirds of its rides stay open.
    void Retire() {
        const int month = g_GameState.m_Date.m_MonthYear - m_StartMonth;
        if (month < 14 || finance_get_cash() >= RESERVE)
            return;
        int open = 0;
        for (int i = 0; i < RIDE_COUNT; ++i)
            if (const Ride* r = ride_get_used(i); r != nullptr && r->m_Status == RIDE_STATUS_OPEN &&
                                                  (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_STALL_OR_FACILITY) == 0)
                ++open;
        for (int i = 0; i < RIDE_COUNT && 3 * (open - 1) >= 2 * m_Rides; ++i) {
            const Ride* r = ride_get_used(i);
            if (r == nullptr || r->m_Status != RIDE_STATUS_OPEN || r->m_Value == RIDE_VALUE_NONE || r->m_Value > 2 ||
                (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_STALL_OR_FACILITY) != 0)
                continue;
            if (Issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, i, RIDE_STATUS_CLOSED))
                --open;
        }
    }

    void Hire() {
        int handymen = 0, mechanics = 0;
        for (uint16_t i = sprite_list_first_person(); i != 0xFFFF; i = sprite_next(i)) {
            const int type = staff_type_of(i);
            handymen += type == STAFF_TYPE_HANDYMAN;
            mechanics += type == STAFF_TYPE_MECHANIC;
        }
        const int total = m_Rides + Stalls();
        const auto hire = [&](int type) {
            // Mechanics come first: a broken ride earns nothing.
            if (InRed() || finance_get_cash() < (type == STAFF_TYPE_MECHANIC ? 500 : RESERVE))
                return false;
            ScenarioAttractionOptions options;
            ScenarioAttractions paths(options);
            if (paths.Paths().empty())
                return false;
            const auto& [x, y] = paths.Paths()[0];
            int32_t sprite = -1;
            return Issue(GAME_COMMAND_HIRE_STAFF, x * 32 + 16, y * 32 + 16, LAND * 8, type, 0, 0, &sprite);
        };
        // Wages are most of what a park spends (a guest pays a ride little): a handyman for
        // every 250 guests, a mechanic for every four rides.
        // More where litter lies about (sick guests off intense rides): old litter takes the
        // rating down by hundreds.
        const int guests = g_GameState.m_Park.m_GuestsInPark;
        int litter = 0;
        for (uint16_t i = sprite_list_head(SPRITE_LIST_LITTER); i != 0xFFFF; i = sprite_get(i)->m_Next)
            ++litter;
        const int sweepers = std::min(12, std::max(1, (guests + 249) / 250) + litter / 40);
        if (total >= 2 && handymen < sweepers)
            hire(STAFF_TYPE_HANDYMAN);
        // A mechanic for every four rides; but once the rides' first year is past (their
        // value falls to what their ratings give, and a ride rated low takes little), no
        // more of them than a third of last month's tickets pays for, at 800 a month each
        // (never under one for every twelve rides): else the wages outrun the takings.
        const int month = g_GameState.m_Date.m_MonthYear - m_StartMonth;
        const int least = std::max(1, (m_Rides + 11) / 12), most = (m_Rides + 3) / 4;
        const int32_t tickets = g_GameState.m_Park.m_Expenditure[1][5];
        const int fixers = month >= 14 ? std::clamp(tickets / 2400, least, std::max(least, most)) : most;
        if (m_Rides >= 1 && mechanics < fixers)
            hire(STAFF_TYPE_MECHANIC);
        // More than that (a park that came with its staff) are let go; in the red, down to a
        // mechanic for every six rides and none spare, as the wages are most of what it loses.
        const bool red = InRed();
        const int keep[2] = {red ? sweepers : sweepers + 1, red ? std::min(fixers, (m_Rides + 5) / 6) : fixers + 1};
        int kept[2] = {0, 0};
        std::vector<uint16_t> surplus;
        for (uint16_t i = sprite_list_first_person(); i != 0xFFFF; i = sprite_next(i)) {
            const int type = staff_type_of(i);
            if (type == STAFF_TYPE_HANDYMAN || type == STAFF_TYPE_MECHANIC) {
                if (++kept[type] > keep[type])
                    surplus.push_back(i);
            }
        }
        for (const uint16_t i : surplus)
            Issue(GAME_COMMAND_FIRE_STAFF, 0, 0, i);
    }

    // Prices a guest pays: with free entry a ride's ticket at its value once it is rated (a
    // guest who came in free turns away only from one over twice the value, and is as glad
    // of a ride at its value as of a cheaper one; his money lasts for dozens of rides at what
    // they are worth, and the wages and the interest are paid from them; the value falls as
    // the ride ages); at the gate no more than the rides are worth, or fewer guests come.
    // A stall asks what its items are worth to a guest in today's weather, and one more: a
    // guest in good spirits pays that without a second thought, an unhappy one now and then
    // turns away (a drink is worth more on a hot day, an ice less on a cold one; a stall left
    // at its opening price gives that money away or loses those sales).
    void Price() {
        ParkState& p = g_GameState.m_Park;
        const int band = shop_item_temperature_band(p.m_Climate.m_CurrentTemperature);
        const auto ask = [&](uint8_t item) { return uint16_t(std::min(200, shop_item_value(item, band) + 1)); };
        for (int i = 0; i < RIDE_COUNT; ++i) {
            const Ride* r = ride_get_used(i);
            if (r == nullptr || (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_STALL_OR_FACILITY) == 0)
                continue;
            const uint8_t items[2] = {ride_object_shop_item(r->m_Object), ride_object_second_shop_item(r->m_Object)};
            for (int k = 0; k < 2; ++k)
                if (items[k] != SHOP_ITEM_NONE && shop_item_value(items[k], band) > 0 &&
                    (k == 0 ? r->m_Price : r->m_SecondaryPrice) != ask(items[k]))
                    Issue(GAME_COMMAND_SET_RIDE_PRICE, 0, 0, i, k, ask(items[k]));
        }
        const bool tickets = (p.m_Head.m_Flags & PARK_FLAG_FREE_PARK_ENTRY) != 0;
        int32_t worth = 0;
        for (int i = 0; i < RIDE_COUNT; ++i) {
            const Ride* r = ride_get_used(i);
            if (r == nullptr || r->m_Value == RIDE_VALUE_NONE)
                continue;
            if (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_STALL_OR_FACILITY)
                continue;
            // A guest riding at no more than the value is gladdest of it; above it one is
            // content only while his happiness is worth the difference (a guest just come in
            // up to half as much again), else he leaves the ride glummer than he came. A park
            // short of money, or whose objective is its tickets, asks that half again and no
            // more (at seven quarters its tickets took less, from glummer guests).
            const bool poor = finance_get_cash() < RESERVE + SPARE;
            const int ask = m_Objective == 7 || poor ? r->m_Value * 3 / 2 : r->m_Value;
            const uint16_t price = uint16_t(std::min<int>(ask, 200));
            if (tickets && r->m_Price != price)
                Issue(GAME_COMMAND_SET_RIDE_PRICE, 0, 0, i, 0, price);
            worth += 2 * std::max<int>(0, r->m_Value - (tickets ? r->m_Price : 0));
        }
        if (!tickets && worth > 0) {
            const int32_t fee = std::clamp<int32_t>(worth / 10 * 10, 10, m_Fee);
            if (fee != p.m_Head.m_EntranceFee)
                park_window_adjust_value(PARK_WINDOW_FEE, fee);
        }
    }

    // A campaign of free food (the gate free where it charges) brings more guests in for
    // little.
    void Advertise() {
        ParkState& p = g_GameState.m_Park;
        // A park whose objective is its crowd or its ride tickets spends on guests first (a
        // month of free food costs what a flat ride does, and brings a third more guests).
        const bool crowd = m_Objective == 1 || m_Objective == 6;
        const int32_t spare = (crowd || m_Objective == 7) ? CAMPAIGN : SPARE;
        if (InRed() || finance_get_cash() < RESERVE + spare || m_Rides < 2)
            return;
        // A park that must draw a crowd advertises until it has it (and no further: more
        // only fill the paths); others while their rides draw more guests than come.
        if (crowd ? p.m_GuestsInPark >= p.m_ObjectiveGuests + 100
                  : p.m_GuestsInPark + p.m_GuestsHeadingForPark >= p.m_Values.m_Attractiveness)
            return;
        bool running = false;
        for (const MarketingCampaign& c : p.m_Campaigns)
            running = running || c.m_Weeks != 0;
        const auto start = [&](int type, int target, const char* what) {
            if (p.m_Campaigns[type].m_Weeks != 0)
                return;
            const bool started = Issue(GAME_COMMAND_START_MARKETING_CAMPAIGN, 0, 0, type, target, 4);
            if (std::getenv("SCENARIO_PLAY_BUILDS") != nullptr)
                std::fprintf(stderr, "month %d: a campaign of %s %s\n", g_GameState.m_Date.m_MonthYear - m_StartMonth,
                             what, started ? "started" : "refused");
        };
        // A park that must draw a crowd runs campaigns side by side; the others one at a time.
        if (running && !crowd)
            return;
        if ((p.m_Head.m_Flags & PARK_FLAG_FREE_PARK_ENTRY) == 0 && p.m_Head.m_EntranceFee >= 40) {
            start(0, 0, "free entry");
        } else {
            for (int i = 0; i < RIDE_COUNT; ++i)
                if (const Ride* r = ride_get_used(i); r && (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_SELLS_FOOD)) {
                    const uint8_t item = ride_object_shop_item(r->m_Object);
                    if (item != SHOP_ITEM_NONE) {
                        start(3, item, "free food");
                        break;
                    }
                }
        }
        if (!crowd)
            return;
        // Where the money reaches well beyond the next rides and the land they may need
        // levelled, the park itself advertised too: four weeks of it cost what a few rides do,
        // so only from money the park has earned beyond its loan, or in the last months
        // before the date its crowd is counted on (bought with the loan at the start, its
        // guests had gone home long before the date, the interest not).
        const int32_t advert = 4 * 3500;
        const int32_t own = finance_get_cash() - p.m_Finance.m_Loan;
        const int month = g_GameState.m_Date.m_MonthYear - m_StartMonth;
        const bool counted = m_Objective == 1 && p.m_ObjectiveYears * 8 - month <= 4;
        if (m_Rides >= 6 && finance_get_cash() >= RESERVE + advert + LEVELLING + SPARE &&
            (own >= RESERVE + advert || counted))
            start(4, 0, "park advertising");
    }

    // Staff standing off the paths (a ride built where one stood, a dead end walked off)
    // are lifted back onto the path nearest them.
    void Gather() {
        ScenarioAttractionOptions options;
        ScenarioAttractions paths(options);
        if (paths.Paths().empty())
            return;
        std::vector<uint16_t> lost;
        for (uint16_t i = sprite_list_first_person(); i != 0xFFFF; i = sprite_next(i)) {
            const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
            if (pe->m_PeepType != PEEP_TYPE_STAFF || !peep_pickup_allowed(pe->m_State) ||
                pe->m_State == PEEP_STATE_FALLING || pe->m_X == int16_t(0x8000))
                continue;
            if (!OnPath(pe->m_X, pe->m_Y, pe->m_Z))
                lost.push_back(i);
        }
        for (const uint16_t i : lost) {
            const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
            const std::pair<int, int>* best = nullptr;
            int distance = 0;
            for (const auto& tile : paths.Paths()) {
                const int d = std::abs(tile.first * 32 + 16 - pe->m_X) + std::abs(tile.second * 32 + 16 - pe->m_Y);
                if (best == nullptr || d < distance) {
                    best = &tile;
                    distance = d;
                }
            }
            peep_pickup_begin(i);
            if (peep_pickup_held() != i)
                continue;
            peep_pickup_test_drop(1, best->first * 32 + 16, best->second * 32 + 16, LAND * 8);
            PeepPickupDropResult result;
            peep_pickup_drop(&result);
            if (result.m_Status == 0)
                peep_pickup_cancel();
            ++m_Gathered;
        }
    }

    // Guests on their way out who cannot find the gate (a park's paths of many junctions
    // lose them, and the rating falls by seven for each over 25) are lifted to the path by
    // the gate, as a player lifts them.
    void Guide() {
        if (m_GateX < 0)
            return;
        std::vector<uint16_t> lost;
        for (uint16_t i = sprite_list_first_person(); i != 0xFFFF; i = sprite_next(i)) {
            const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
            if (pe->m_PeepType != PEEP_TYPE_STAFF && !pe->m_OutsidePark && (pe->m_PeepFlags & PEEP_FLAG_LEAVING_PARK) &&
                pe->m_TargetTimer < 90 && pe->m_State == PEEP_STATE_WALKING && peep_pickup_allowed(pe->m_State))
                lost.push_back(i);
        }
        if (lost.size() <= 25)
            return;
        ScenarioAttractionOptions options;
        ScenarioAttractions paths(options);
        const std::pair<int, int>* gate = nullptr;
        int distance = 0;
        for (const auto& tile : paths.Paths()) {
            const int d = std::abs(tile.first - m_GateX) + std::abs(tile.second - m_GateY);
            if (d > 0 && (gate == nullptr || d < distance)) {
                gate = &tile;
                distance = d;
            }
        }
        if (gate == nullptr)
            return;
        for (const uint16_t i : lost) {
            peep_pickup_begin(i);
            if (peep_pickup_held() != i)
                continue;
            peep_pickup_test_drop(1, gate->first * 32 + 16, gate->second * 32 + 16, LAND * 8);
            PeepPickupDropResult result;
            peep_pickup_drop(&result);
            if (result.m_Status == 0)
                peep_pickup_cancel();
            ++m_Guided;
        }
    }

    static bool OnPath(int x, int y, int z) {
        for (const TileElement* e = map_get_first_element_at(x, y); e != nullptr;
             e = map_next_element(const_cast<TileElement*>(e)))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && std::abs(tile_element_get_base(e) * 8 - z) <= 16)
                return true;
        return false;
    }

    // Bins along the paths and a bench here and there: litter lowers the rating.
    void Furnish() {
        if (m_Bin < 0 || InRed() || finance_get_cash() < RESERVE)
            return;
        ScenarioAttractionOptions options;
        ScenarioAttractions paths(options);
        int placed = 0;
        for (size_t i = 0; i < paths.Paths().size() && placed < 6; ++i) {
            const auto& [x, y] = paths.Paths()[i];
            if (((x + 2 * y) % 3) != 0 || m_Furnished.count(x * 1000 + y))
                continue;
            m_Furnished.insert(x * 1000 + y);
            const int addition = ((x * 7 + y) % 5 == 0 && m_Bench >= 0) ? m_Bench : m_Bin;
            placed += Issue(GAME_COMMAND_MODIFY_FOOTPATH, x * 32, y * 32, LAND, m_Footpath, 0, addition + 1);
        }
    }

    static uint16_t sprite_list_first_person();
    static uint16_t sprite_next(uint16_t i);
    static int staff_type_of(uint16_t i);

    static constexpr int PARK_WINDOW_FEE = 3;  // the park window's entrance fee field

    int m_Objective;
    int m_StartMonth = 0;
    int32_t m_Fee = 0;  // the fee the park started with: the most asked at the gate
    int m_Gathered = 0;
    int m_Guided = 0;              // lost guests lifted to the gate
    int m_Paved = 0;               // branches of path laid for the crowd
    int m_PaveWait = 0;            // turns before the next one
    int m_RedTurns = 0;            // turns left before a park last in the red spends again
    bool m_Stuck = false;          // the last build found no place
    bool m_Listed = false;         // what is on offer was printed
    int m_Flats = 0;               // flat and gentle ride objects on offer
    std::map<int, int> m_Refused;  // ride object slot: the month a place for it was last refused
    std::set<int> m_Shunned;       // ride object slots whose rides guests find too intense
    int m_Footpath = -1;
    int m_Bin = -1, m_Bench = -1;
    std::set<int> m_Furnished;
    int m_CentreX = 0, m_CentreY = 0, m_GateX = -1, m_GateY = -1;
    int m_Rides = 0, m_Food = 0, m_Drink = 0, m_Toilets = 0, m_Shops = 0;
    std::map<int, int> m_Built;     // ride object slot: rides of it
    std::map<int, int32_t> m_Cost;  // ride object slot: what its last ride cost
    std::string m_Why;              // why the last build was refused
};

}  // namespace

namespace {

uint16_t Player::sprite_list_first_person() { return sprite_list_head(SPRITE_LIST_PEOPLE); }
uint16_t Player::sprite_next(uint16_t i) { return sprite_get(i)->m_Next; }
int Player::staff_type_of(uint16_t i) {
    const Peep* p = reinterpret_cast<const Peep*>(sprite_get(i));
    return p->m_PeepType == PEEP_TYPE_STAFF ? p->m_RidesRidden : -1;
}

// A picture of the park round the middle of its paths at half size (SCENARIO_PLAY_SHOT=FILE),
// for a maintainer looking at where rides went and where the crowds walk.
void write_shot(const std::string& file, const std::string& documents) {
    ScenarioAttractionOptions options;
    ScenarioAttractions paths(options);
    int64_t sx = 0, sy = 0;
    for (const auto& [x, y] : paths.Paths())
        sx += x, sy += y;
    const size_t n = std::max<size_t>(1, paths.Paths().size());
    int32_t cx = 0, cy = 0;
    paint_world_to_screen(uint16_t(sx * 32 / int64_t(n) + 16), uint16_t(sy * 32 / int64_t(n) + 16), LAND * 8, &cx, &cy,
                          0);
    constexpr int ZOOM = 1, W = 1280, H = 800;
    std::vector<uint8_t> pixels(size_t(W) * H, 0);
    DrawingTarget t{};
    t.m_Bits = pixels.data();
    t.m_Zoom = ZOOM;
    t.m_Width = uint16_t(W << ZOOM);
    t.m_Height = uint16_t(H << ZOOM);
    t.m_Pitch = uint16_t(W);
    t.m_X = int16_t(cx - (W << ZOOM) / 2);
    t.m_Y = int16_t(cy - (H << ZOOM) / 2);
    view_mark_dirty(0);  // only what is marked is painted
    game_view_render(t, 0, 0, 0);
    PngWriter writer("shot.png", FILER_PATH_DOCUMENTS, W, H, "shot");
    if (writer.Open() == 1) {
        writer.WriteRows(pixels.data(), reinterpret_cast<const uint8_t*>(game_palette), W, H);
        if (writer.Close() == 1) {
            std::error_code ec;
            std::filesystem::copy_file(documents + "/shot.png", file, std::filesystem::copy_options::overwrite_existing,
                                       ec);
            if (!ec)
                return;
        }
    }
    std::fprintf(stderr, "scenario_play: the picture %s could not be written\n", file.c_str());
}

// The whole map, a letter a tile, to stderr (SCENARIO_PLAY_MAP), at the start and the end.
void print_map(const char* when) {
    // # path, R ride, E entrance, ~ water, * scenery, x not the park's; land by its height
    // against the paths' (. level, + above, - below, / sloped at the paths' height).
    for (int y = 0; y < map_get_size(); ++y) {
        std::string row;
        for (int x = 0; x < map_get_size(); ++x) {
            char c = ' ';
            const TileElement* s = map_get_surface_element_at(x * 32, y * 32);
            if (s != nullptr) {
                const int base = tile_element_get_base(s);
                c = base > LAND ? '+' : base < LAND ? '-' : surface_element_get_slope(s) ? '/' : '.';
                if (surface_element_get_water_level(s) * 2 > base)
                    c = '~';
                if ((surface_element_get_ownership(s) & OWNERSHIP_OWNED) == 0)
                    c = 'x';
            }
            for (const TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr;
                 e = map_next_element(const_cast<TileElement*>(e))) {
                const int kind = tile_element_get_kind(e);
                if (kind == TILE_ELEMENT_KIND_PATH)
                    c = '#';
                else if (kind == TILE_ELEMENT_KIND_TRACK && c != '#')
                    c = 'R';
                else if (kind == TILE_ELEMENT_KIND_ENTRANCE)
                    c = 'E';
                else if ((kind == TILE_ELEMENT_KIND_SMALL_SCENERY || kind == TILE_ELEMENT_KIND_LARGE_SCENERY) &&
                         (c == '.' || c == '+' || c == '-' || c == '/'))
                    c = '*';
            }
            row += c;
        }
        std::fprintf(stderr, "map %s %3d %s\n", when, y, row.c_str());
    }
}

// Tiles of the park's own dry land with nothing on them but trees and small scenery, and
// (`level`) those of them flat at the paths' height.
int open_land(int& level) {
    int open = 0;
    level = 0;
    for (int y = 0; y < map_get_size(); ++y)
        for (int x = 0; x < map_get_size(); ++x) {
            const TileElement* s = map_get_surface_element_at(x * 32, y * 32);
            if (s == nullptr || (surface_element_get_ownership(s) & OWNERSHIP_OWNED) == 0 ||
                surface_element_get_water_level(s) * 2 > tile_element_get_base(s))
                continue;
            bool bare = true;
            for (const TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr && bare;
                 e = map_next_element(const_cast<TileElement*>(e))) {
                const int kind = tile_element_get_kind(e);
                bare = kind == TILE_ELEMENT_KIND_SURFACE || kind == TILE_ELEMENT_KIND_SMALL_SCENERY;
            }
            if (!bare)
                continue;
            ++open;
            level += tile_element_get_base(s) == LAND && surface_element_get_slope(s) == 0;
        }
    return open;
}

// Thought types by how many guests hold them, (count, type), the commonest first.
std::vector<std::pair<int, int>> commonest(const std::map<int, int>& thoughts) {
    std::vector<std::pair<int, int>> top;
    for (const auto& [t, n] : thoughts)
        top.push_back({n, t});
    std::sort(top.rbegin(), top.rend());
    return top;
}

// What a maintainer weighs the player's paths and prices by (SCENARIO_PLAY_FIGURES): path
// tiles and guests in the park for each, the tiles crowded and who walks on them, the three
// commonest first thoughts (of a hundred guests), the rides' mean value and price, the rating
// every fourth month.
std::string figures(const std::string& ratings) {
    ScenarioAttractionOptions options;
    ScenarioAttractions paths(options);
    const int tiles = int(paths.Paths().size());
    const ParkState& p = g_GameState.m_Park;
    std::map<int, int> thoughts;
    int guests = 0;
    for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i != 0xFFFF; i = sprite_get(i)->m_Next) {
        const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
        if (pe->m_PeepType == PEEP_TYPE_STAFF || pe->m_OutsidePark)
            continue;
        ++guests;
        if (pe->m_Thoughts[0].m_Type != PEEP_THOUGHT_NONE)
            ++thoughts[pe->m_Thoughts[0].m_Type];
    }
    const std::vector<std::pair<int, int>> top = commonest(thoughts);
    int rides = 0;
    int64_t value = 0, price = 0;
    for (int i = 0; i < RIDE_COUNT; ++i)
        if (const Ride* r = ride_get_used(i); r != nullptr && r->m_Value != RIDE_VALUE_NONE &&
                                              (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_STALL_OR_FACILITY) == 0) {
            ++rides;
            value += r->m_Value;
            price += r->m_Price;
        }
    // Tiles where more than ten guests walk (the crowd's thought), by their way from the gate.
    std::map<int, int> walking;
    for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i != 0xFFFF; i = sprite_get(i)->m_Next) {
        const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
        if (pe->m_PeepType != PEEP_TYPE_STAFF && pe->m_State == PEEP_STATE_WALKING && !pe->m_OutsidePark)
            ++walking[(pe->m_X / 32) * 1000 + pe->m_Y / 32];
    }
    const ParkEntrance& gate = p.m_Head.m_Entrances[0];
    int crowded[3] = {0, 0, 0}, exits = 0;
    const auto exit_beside = [](int x, int y) {
        for (int d = 0; d < 5; ++d) {
            const int tx = x + (d == 1) - (d == 2), ty = y + (d == 3) - (d == 4);
            for (const TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr;
                 e = map_next_element(const_cast<TileElement*>(e)))
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE &&
                    entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_RIDE_EXIT)
                    return true;
        }
        return false;
    };
    for (const auto& [tile, n] : walking)
        if (n > 10) {
            const int d = std::abs(tile / 1000 - gate.m_X / 32) + std::abs(tile % 1000 - gate.m_Y / 32);
            ++crowded[d <= 6 ? 0 : d <= 15 ? 1 : 2];
            exits += exit_beside(tile / 1000, tile % 1000);
        }
    // Who walks on those tiles: on the way out, heading for a ride, or wandering (the most of
    // them: a wanderer keeps off dead ends, so a branch laid for the crowd draws few of them).
    int who[3] = {0, 0, 0};
    for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i != 0xFFFF; i = sprite_get(i)->m_Next) {
        const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
        if (pe->m_PeepType == PEEP_TYPE_STAFF || pe->m_State != PEEP_STATE_WALKING || pe->m_OutsidePark)
            continue;
        const auto it = walking.find((pe->m_X / 32) * 1000 + pe->m_Y / 32);
        if (it != walking.end() && it->second > 10)
            ++who[(pe->m_PeepFlags & PEEP_FLAG_LEAVING_PARK) ? 0 : pe->m_TargetRide != RIDE_INDEX_NONE ? 1 : 2];
    }
    char line[360];
    std::snprintf(
        line, sizeof line,
        "paths %d per-path %.1f crowded %d/%d/%d exits %d crowd %d/%d/%d value %d price %d ratings %s thoughts", tiles,
        tiles ? double(p.m_GuestsInPark) / tiles : 0.0, crowded[0], crowded[1], crowded[2], exits, who[0], who[1],
        who[2], rides ? int(value / rides) : 0, rides ? int(price / rides) : 0, ratings.c_str());
    std::string out = line;
    for (size_t k = 0; k < top.size() && k < 3; ++k)
        out += " " + std::to_string(top[k].second) + ":" + std::to_string(top[k].first * 100 / std::max(1, guests));
    return out;
}

// The game's files and objects made ready in this process.
void open_game(const std::string& documents) {
    cGame_Utils_Memory::Create();
    filer_set_search_path(FILER_PATH_RESOURCES, PW_RESOURCE_DIR_DEFAULT);
    filer_set_search_path(FILER_PATH_EXTENDED, documents.c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, documents.c_str());
    plugin_data_init();
    track_data_init_motion();  // the loaded trains are checked against it
    file_init();
    // A park saved to play on in the game carries its news and own ride names as formatted
    // texts: without the language they would read "Null String Pointer" there.
    if (std::getenv("SCENARIO_PLAY_SAVE") != nullptr)
        load_language_file();
    if (!plugin_list_load_cache()) {
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
    }
}

// The month SCENARIO_PLAY_SHOT takes its picture in (SCENARIO_PLAY_SHOT_MONTH; 0: at the end).
int shot_month() {
    const char* month = std::getenv("SCENARIO_PLAY_SHOT_MONTH");
    return month != nullptr ? std::atoi(month) : 0;
}

int save_month() {
    const char* month = std::getenv("SCENARIO_PLAY_SAVE_MONTH");
    return month != nullptr ? std::atoi(month) : 1;
}

// The park as a saved game, written through the game's own saver and copied out.
void save_park(const std::string& file, const std::string& name, const std::string& documents) {
    const auto before = std::filesystem::file_time_type::clock::now();
    int code = 0;
    if (!game_save_begin(name.c_str(), FILER_PATH_DOCUMENTS) || park_file_fixture_run(game_save_step, &code) != 1 ||
        code != 0) {
        std::fprintf(stderr, "scenario_play: %s could not be saved (%d)\n", name.c_str(), code);
        return;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(documents))
        if (entry.is_regular_file() && entry.path().extension() != ".png" && entry.last_write_time() >= before) {
            std::error_code ec;
            std::filesystem::copy_file(entry.path(), file, std::filesystem::copy_options::overwrite_existing, ec);
            std::fprintf(stderr, "scenario_play: saved %s%s\n", file.c_str(), ec ? " (copy failed)" : "");
            return;
        }
    std::fprintf(stderr, "scenario_play: no saved file of %s found\n", name.c_str());
}

// Plays one scenario in this process.
Result play(const std::string& name, const std::string& documents) {
    Result out;
    out.m_Name = name;
    open_game(documents);
    const std::string file = name + ".sea";
    game_mode_scenario_begin();
    int code = 0;
    if (!scenario_load_begin(file.c_str(), FILER_PATH_RESOURCES) ||
        park_file_fixture_run(scenario_load_step, &code) != 1 || code != 0) {
        out.m_Note = "does not load";
        return out;
    }
    start_park_from_name(file.c_str(), FILER_PATH_RESOURCES);
    ParkState& p = g_GameState.m_Park;
    out.m_Type = p.m_ObjectiveType;
    out.m_Note = "aim " + std::to_string(p.m_ObjectiveGuests) + "/" + std::to_string(p.m_ObjectiveMoney);
    const int months = (p.m_ObjectiveType == 1 || p.m_ObjectiveType == 2) ? p.m_ObjectiveYears * 8 : OPEN_ENDED_MONTHS;
    if (const char* folder = std::getenv("SCENARIO_PLAY_START_SHOT")) {
        load_graphics_dat();
        palette_load_base();
        write_shot(std::string(folder) + "/" + name + ".png", documents);
    }
    if (std::getenv("SCENARIO_PLAY_MAP") != nullptr)
        print_map("start");
    Player player(p.m_ObjectiveType);
    player.Start();
    const uint16_t start = g_GameState.m_Date.m_MonthYear;
    constexpr int TURN_TICKS = HEADLESS_TICKS_PER_DAY * 2;
    int first_met = -1, last_month = 0;
    std::string ratings;  // the rating at the start of every fourth month
    int rated_to = 0;
    int32_t best24[2] = {0, 0};  // the best month's tickets and takings of the first 24
    bool saved = false, shot = false;
    for (int tick = 0;; ++tick) {
        if (tick % TURN_TICKS == 0)
            player.Act();
        headless_park_tick();
        if (const char* t = std::getenv("SCENARIO_PLAY_TRACE")) {
            static std::string last;
            const Ride* r = ride_get_used(std::atoi(t));
            const Vehicle* h = r && r->m_NumTrains ? vehicle_get(r->m_Trains[0]) : nullptr;
            if (h) {
                std::string seats;
                for (int k = 0; k < 32; ++k)
                    seats += h->m_Riders[k] == 0xFFFF ? '.' : 'x';
                char line[256];
                std::snprintf(line, sizeof line, "status %d sub %d taken %d riders %d pitch %d seats %s queue %d",
                              h->m_Status, h->m_SubState, h->m_SeatsTaken, h->m_RiderCount, h->m_Pitch, seats.c_str(),
                              r->m_QueueLengths[0]);
                if (line != last && tick < HEADLESS_TICKS_PER_DAY * 60)
                    std::fprintf(stderr, "tick %d %s\n", tick, line);
                last = line;
            }
        }
        if (tick % HEADLESS_TICKS_PER_DAY == 0 &&
            (tick < HEADLESS_TICKS_PER_DAY * 90 || tick % (HEADLESS_TICKS_PER_DAY * 30) == 0) &&
            std::getenv("SCENARIO_PLAY_DAYS") != nullptr)
            std::fprintf(stderr, "day %d: rating %d guests %d cash %d rides %d\n", tick / HEADLESS_TICKS_PER_DAY,
                         p.m_ParkRating, p.m_GuestsInPark, int(finance_get_cash()), player.Rides());
        const int month = g_GameState.m_Date.m_MonthYear - start;
        if (std::getenv("SCENARIO_PLAY_MONTHS") != nullptr && month != last_month) {
            last_month = month;
            std::string line;
            for (int c = 0; c < EXPENDITURE_CATEGORY_COUNT; ++c)
                line += " " + std::to_string(p.m_Expenditure[1][c]);
            std::fprintf(stderr, "month %d cash %d loan %d guests %d rides %d:%s\n", month, int(finance_get_cash()),
                         int(p.m_Finance.m_Loan), p.m_GuestsInPark, player.Rides(), line.c_str());
        }
        if (const char* folder = std::getenv("SCENARIO_PLAY_SHOT");
            folder != nullptr && !shot && shot_month() > 0 && month == shot_month()) {
            shot = true;
            load_graphics_dat();
            palette_load_base();
            write_shot(std::string(folder) + "/" + name + ".png", documents);
        }
        if (const char* folder = std::getenv("SCENARIO_PLAY_SAVE");
            folder != nullptr && month == save_month() && tick % HEADLESS_TICKS_PER_DAY == 0 && !saved) {
            saved = true;
            save_park(std::string(folder) + "/" + name + ".sv6", name, documents);
        }
        if (month % 4 == 0 && month / 4 > rated_to) {
            rated_to = month / 4;
            ratings += (ratings.empty() ? "" : "/") + std::to_string(p.m_ParkRating);
        }
        if (month == 8 && out.m_FirstYearGuests == 0)
            out.m_FirstYearGuests = p.m_GuestsInPark;
        out.m_RideIncome = std::max(out.m_RideIncome, p.m_Expenditure[1][5]);
        int32_t shops = 0;
        for (int c = 6; c <= 9; ++c)
            shops += p.m_Expenditure[1][c];
        out.m_ShopSales = std::max(out.m_ShopSales, shops);
        if (month <= 24) {
            best24[0] = std::max(best24[0], p.m_Expenditure[1][5]);
            best24[1] = std::max(best24[1], shops);
        }
        // Played on past the objective (SCENARIO_PLAY_TO_END): the month it was first met kept,
        // and what the park reaches in the whole time, to set the objective from.
        if (p.m_ObjectiveOutcome != IN_PROGRESS && p.m_ObjectiveOutcome != FAILED && month <= months &&
            std::getenv("SCENARIO_PLAY_TO_END") != nullptr) {
            if (first_met < 0)
                first_met = month;
            p.m_ObjectiveOutcome = IN_PROGRESS;
        }
        if (p.m_ObjectiveOutcome != IN_PROGRESS || month > months) {
            out.m_Months = month;
            break;
        }
    }
    if (first_met >= 0) {
        p.m_ObjectiveOutcome = 1;
        out.m_Note += " first met in month " + std::to_string(first_met);
    }
    if (out.m_FirstYearGuests == 0 && out.m_Months < 8)
        out.m_FirstYearGuests = p.m_GuestsInPark;
    if (std::getenv("SCENARIO_PLAY_LEDGER") != nullptr) {
        // Where the money went, by expenditure category, over the months the table holds.
        char ledger[400] = "ledger:";
        for (int c = 0; c < EXPENDITURE_CATEGORY_COUNT; ++c) {
            int64_t sum = 0;
            for (int m = 0; m < EXPENDITURE_MONTHS; ++m)
                sum += p.m_Expenditure[m][c];
            std::snprintf(ledger + std::strlen(ledger), sizeof ledger - std::strlen(ledger), " %d:%lld", c,
                          (long long)sum);
        }
        out.m_Note = ledger;
    }
    out.m_Won = p.m_ObjectiveOutcome != IN_PROGRESS && p.m_ObjectiveOutcome != FAILED;
    out.m_Failed = p.m_ObjectiveOutcome == FAILED;
    out.m_Guests = p.m_GuestsInPark;
    out.m_Rating = p.m_ParkRating;
    out.m_Value = p.m_ParkValue;
    out.m_Cash = finance_get_cash();
    out.m_Loan = p.m_Finance.m_Loan;
    out.m_Rides = player.Rides();
    if (std::getenv("SCENARIO_PLAY_LEDGER") != nullptr) {
        int open = 0, broken = 0, crashed = 0;
        for (int i = 0; i < RIDE_COUNT; ++i)
            if (const Ride* r = ride_get_used(i)) {
                open += r->m_Status == RIDE_STATUS_OPEN;
                broken += (r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) != 0;
                crashed += (r->m_Lifecycle & RIDE_LIFECYCLE_CRASHED) != 0;
            }
        int staff[4] = {0, 0, 0, 0};
        for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i != 0xFFFF; i = sprite_get(i)->m_Next) {
            const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
            if (pe->m_PeepType == PEEP_TYPE_STAFF && pe->m_RidesRidden < 4)
                ++staff[pe->m_RidesRidden];
        }
        int guests = 0, happy = 0, litter = 0, rated = 0, used = 0, uptime = 0, leaving = 0, stuck = 0;
        std::map<int, int> thoughts;
        int64_t ex = 0, in = 0;
        for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i != 0xFFFF; i = sprite_get(i)->m_Next) {
            const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
            if (pe->m_PeepType == PEEP_TYPE_STAFF || pe->m_OutsidePark)
                continue;
            ++guests;
            happy += pe->m_Happiness > 128;
            if (pe->m_PeepFlags & PEEP_FLAG_LEAVING_PARK) {
                ++leaving;
                stuck += pe->m_TargetTimer < 90;
            }
            if (pe->m_Thoughts[0].m_Type != PEEP_THOUGHT_NONE)
                ++thoughts[pe->m_Thoughts[0].m_Type];
        }
        const std::vector<std::pair<int, int>> top = commonest(thoughts);
        out.m_Note += " thoughts";
        for (size_t k = 0; k < top.size() && k < 5; ++k)
            out.m_Note += " " + std::to_string(top[k].second) + "x" + std::to_string(top[k].first);
        for (uint16_t i = sprite_list_head(SPRITE_LIST_LITTER); i != 0xFFFF; i = sprite_get(i)->m_Next)
            ++litter;
        for (int i = 0; i < RIDE_COUNT; ++i)
            if (const Ride* r = ride_get_used(i)) {
                ++used;
                uptime += 100 - r->m_Downtime;
                if (r->m_Excitement != 0xFFFF) {
                    ++rated;
                    ex += r->m_Excitement / 8;
                    in += r->m_Intensity / 8;
                }
            }
        out.m_Note += " leaving " + std::to_string(leaving) + " long " + std::to_string(stuck);
        out.m_Note += " happy " + std::to_string(happy) + "/" + std::to_string(guests) + " litter " +
                      std::to_string(litter) + " uptime " + std::to_string(used ? uptime / used : 0) + " rated " +
                      std::to_string(rated) + " E " + std::to_string(ex) + " I " + std::to_string(in) + " penalty " +
                      std::to_string(p.m_RatingPenalty) + " attraction " + std::to_string(p.m_Values.m_Attractiveness);
        out.m_Note += " gathered " + std::to_string(player.Gathered()) + " guided " + std::to_string(player.Guided());
        out.m_Note += " handymen " + std::to_string(staff[0]) + " mechanics " + std::to_string(staff[1]);
        out.m_Note += " open " + std::to_string(open) + " broken " + std::to_string(broken) + " crashed " +
                      std::to_string(crashed) + " park " + ((p.m_Head.m_Flags & PARK_FLAG_OPEN) ? "open" : "closed");
    }
    if (std::getenv("SCENARIO_PLAY_RIDES") != nullptr) {
        // Each ride's state and each mechanic's, for a maintainer looking at one park.
        for (int i = 0; i < RIDE_COUNT; ++i)
            if (const Ride* r = ride_get_used(i))
                std::fprintf(stderr,
                             "ride %2d type %3d status %d lifecycle %08x mechanic %d (%d) breakdown %d reliability "
                             "%3d downtime %3d interval %d price %4d value %5d E %4d I %4d customers %d\n",
                             i, r->m_Type, r->m_Status, unsigned(r->m_Lifecycle), r->m_MechanicStatus, r->m_Mechanic,
                             r->m_BreakdownReason, r->m_Reliability >> 8, r->m_Downtime, r->m_InspectionInterval,
                             r->m_Price, r->m_Value, r->m_Excitement, r->m_Intensity, int(r->m_TotalCustomers));
        // Each ride's first train: what its cars hold, and the queue at its first station.
        for (int i = 0; i < RIDE_COUNT; ++i) {
            const Ride* r = ride_get_used(i);
            if (r == nullptr || r->m_NumTrains == 0)
                continue;
            std::string cars;
            const Vehicle* v = vehicle_get(r->m_Trains[0]);
            for (int c = 0; v != nullptr && c < 8; ++c, v = vehicle_get(v->m_NextCar))
                cars += " " + std::to_string(v->m_RiderCount) + "/" + std::to_string(v->m_SeatsTaken) + "/" +
                        std::to_string(v->m_SeatCount & 0x7F);
            const Vehicle* head = vehicle_get(r->m_Trains[0]);
            std::fprintf(stderr,
                         "ride %2d mode %d queue %d riders %d status %d sub %d pitch %d cars (riders/taken/seats)%s\n",
                         i, r->m_Mode, r->m_QueueLengths[0], r->m_NumRiders, head ? head->m_Status : -1,
                         head ? head->m_SubState : -1, head ? head->m_Pitch : -1, cars.c_str());
        }
        std::map<int, int> where;
        for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i != 0xFFFF; i = sprite_get(i)->m_Next) {
            const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
            if (pe->m_PeepType != PEEP_TYPE_STAFF && (pe->m_PeepFlags & PEEP_FLAG_LEAVING_PARK))
                ++where[(pe->m_X / 32) * 1000 + pe->m_Y / 32 + pe->m_State * 1000000];
        }
        // The tiles with most guests walking on them (over ten on a tile: "far too crowded").
        std::map<int, int> walking;
        for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i != 0xFFFF; i = sprite_get(i)->m_Next) {
            const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
            if (pe->m_PeepType != PEEP_TYPE_STAFF && pe->m_State == PEEP_STATE_WALKING && !pe->m_OutsidePark)
                ++walking[(pe->m_X / 32) * 1000 + pe->m_Y / 32];
        }
        std::vector<std::pair<int, int>> busiest;
        for (const auto& [k, n] : walking)
            busiest.push_back({n, k});
        std::sort(busiest.rbegin(), busiest.rend());
        for (size_t k = 0; k < busiest.size() && k < 8; ++k)
            std::fprintf(stderr, "walking: %d at %d,%d\n", busiest[k].first, busiest[k].second / 1000,
                         busiest[k].second % 1000);
        std::vector<std::pair<int, int>> most;
        for (const auto& [k, n] : where)
            most.push_back({n, k});
        std::sort(most.rbegin(), most.rend());
        for (size_t k = 0; k < most.size() && k < 12; ++k)
            std::fprintf(stderr, "leaving: %d at %d,%d state %d\n", most[k].first, most[k].second % 1000000 / 1000,
                         most[k].second % 1000, most[k].second / 1000000);
        std::fprintf(stderr, "gate %d,%d\n", p.m_Head.m_Entrances[0].m_X / 32, p.m_Head.m_Entrances[0].m_Y / 32);
        // The tiles round the gate, and round where most guests on their way out stand.
        int cx = p.m_Head.m_Entrances[0].m_X / 32, cy = p.m_Head.m_Entrances[0].m_Y / 32;
        if (std::getenv("SCENARIO_PLAY_POCKET") != nullptr && !most.empty()) {
            cx = most[0].second % 1000000 / 1000;
            cy = most[0].second % 1000;
        }
        for (int dy = -5; dy <= 5; ++dy) {
            std::string row;
            for (int dx = -6; dx <= 8; ++dx) {
                const int x = cx + dx, y = cy + dy;
                std::string cell = ".";
                for (const TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr;
                     e = map_next_element(const_cast<TileElement*>(e))) {
                    const int kind = tile_element_get_kind(e);
                    if (kind == TILE_ELEMENT_KIND_PATH)
                        cell = "p" + std::to_string(path_element_get_edges(e)) + "@" +
                               std::to_string(tile_element_get_base(e));
                    else if (kind == 4)
                        cell = "E@" + std::to_string(tile_element_get_base(e));
                    else if (kind == 2)
                        cell = "T";
                }
                char buffer[16];
                std::snprintf(buffer, sizeof buffer, "%-8s", cell.c_str());
                row += buffer;
            }
            std::fprintf(stderr, "%s\n", row.c_str());
        }
        for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i != 0xFFFF; i = sprite_get(i)->m_Next) {
            const Peep* pe = reinterpret_cast<const Peep*>(sprite_get(i));
            if (pe->m_PeepType == PEEP_TYPE_STAFF && pe->m_RidesRidden == STAFF_TYPE_MECHANIC)
                std::fprintf(stderr, "mechanic %d at %d,%d,%d state %d sub %d ride %d\n", int(i), pe->m_X / 32,
                             pe->m_Y / 32, pe->m_Z / 8, pe->m_State, pe->m_SubState, pe->m_CurrentRide);
        }
    }
    if (std::getenv("SCENARIO_PLAY_MAP") != nullptr)
        print_map("end");
    // A refusal says the player's paths found no more room; what land the park still has
    // says whether the park is full or only the paths are closed in by what stands beside them.
    if (!player.Why().empty()) {
        int level = 0;
        const int open = open_land(level);
        out.m_Note += " (last refusal: " + player.Why() + "; open land left " + std::to_string(open) + ", " +
                      std::to_string(level) + " level with the paths)";
    }
    out.m_Stalls = player.Stalls();
    if (std::getenv("SCENARIO_PLAY_FIGURES") != nullptr)
        out.m_Note += " paved " + std::to_string(player.Paved()) + " best24 " + std::to_string(best24[0]) + "/" +
                      std::to_string(best24[1]) + " " + figures(ratings);
    if (const char* folder = std::getenv("SCENARIO_PLAY_SHOT"); folder != nullptr && !shot) {
        load_graphics_dat();
        palette_load_base();
        write_shot(std::string(folder) + "/" + name + ".png", documents);
    }
    return out;
}

std::string encode(const Result& r) {
    char line[1024];
    std::snprintf(line, sizeof line, "%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s", r.m_Type, r.m_Won,
                  r.m_Failed, r.m_Months, r.m_FirstYearGuests, r.m_Guests, r.m_Rating, int(r.m_Value), int(r.m_Cash),
                  int(r.m_Loan), r.m_Rides, r.m_Stalls, int(r.m_RideIncome), int(r.m_ShopSales), r.m_Note.c_str());
    return line;
}

bool decode(const std::string& name, const std::string& line, Result& r) {
    r.m_Name = name;
    char note[768] = "";
    int value = 0, cash = 0, loan = 0, won = 0, failed = 0, income = 0, sales = 0;
    const int n = std::sscanf(line.c_str(), "%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%767[^\n]",
                              &r.m_Type, &won, &failed, &r.m_Months, &r.m_FirstYearGuests, &r.m_Guests, &r.m_Rating,
                              &value, &cash, &loan, &r.m_Rides, &r.m_Stalls, &income, &sales, note);
    r.m_Won = won != 0;
    r.m_Failed = failed != 0;
    r.m_Value = value, r.m_Cash = cash, r.m_Loan = loan;
    r.m_RideIncome = income, r.m_ShopSales = sales;
    r.m_Note = note;
    return n >= 14;
}

// The objective type of each row, from its file's info, read in a process of its own (0
// where a file cannot be read).
std::vector<int> objective_types(const std::vector<std::string>& rows) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("scenario_play.types." + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        open_game(scratch.string());
        if (std::FILE* f = std::fopen((scratch / "types").c_str(), "w")) {
            for (const std::string& row : rows)
                std::fprintf(f, "%d\n",
                             scenario_file_read_info((row + ".sea").c_str(), FILER_PATH_RESOURCES)
                                 ? int(park_file_info().m_ObjectiveType)
                                 : 0);
            std::fclose(f);
        }
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<int> types(rows.size(), 0);
    if (std::FILE* f = std::fopen((scratch / "types").c_str(), "r")) {
        for (int& t : types)
            if (std::fscanf(f, "%d", &t) != 1)
                break;
        std::fclose(f);
    }
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    return types;
}

// The rows CI plays: of each objective type's rows, in the table's order, a fair sample
// spread evenly through them: five, ten or fifteen (a multiple of five, so that 80 % of the
// sample is a whole number of rows) for about one row in four; all of a type with five
// rows or fewer.
std::vector<std::string> ci_rows(const std::vector<std::string>& all) {
    const std::vector<int> types = objective_types(all);
    std::map<int, std::vector<size_t>> by_type;
    for (size_t i = 0; i < all.size(); ++i)
        by_type[types[i]].push_back(i);
    std::vector<bool> chosen(all.size(), false);
    for (const auto& [type, rows] : by_type) {
        const size_t c = rows.size();
        const size_t n = c <= 5 ? c : std::min(c, std::max<size_t>(5, (c + 10) / 20 * 5));
        for (size_t k = 0; k < n; ++k)
            chosen[rows[(2 * k + 1) * c / (2 * n)]] = true;
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < all.size(); ++i)
        if (chosen[i])
            out.push_back(all[i]);
    return out;
}

// Each row in a process of its own, `jobs` at a time; results in row order.
std::vector<Result> play_all(const std::vector<std::string>& rows, int jobs) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("scenario_play." + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    std::vector<Result> results(rows.size());
    std::map<pid_t, size_t> running;
    std::map<pid_t, std::chrono::steady_clock::time_point> started;
    size_t next = 0;
    std::fflush(nullptr);
    while (next < rows.size() || !running.empty()) {
        while (next < rows.size() && int(running.size()) < jobs) {
            const std::filesystem::path folder = scratch / std::to_string(next);
            std::filesystem::create_directories(folder);
            const pid_t pid = fork();
            if (pid == 0) {
                const Result r = play(rows[next], folder.string());
                if (std::FILE* f = std::fopen((folder / "result").c_str(), "w")) {
                    std::fputs(encode(r).c_str(), f);
                    std::fclose(f);
                }
                std::fflush(nullptr);
                _exit(0);
            }
            running[pid] = next++;
            started[pid] = std::chrono::steady_clock::now();
        }
        int status = 0;
        const pid_t done = wait(&status);
        if (done < 0)
            break;
        const size_t i = running[done];
        running.erase(done);
        const int seconds = int(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started[done]).count());
        std::string line;
        if (std::FILE* f = std::fopen((scratch / std::to_string(i) / "result").c_str(), "r")) {
            char buffer[1024] = "";
            if (std::fgets(buffer, sizeof buffer, f))
                line = buffer;
            std::fclose(f);
        }
        if (!decode(rows[i], line, results[i])) {
            results[i].m_Name = rows[i];
            results[i].m_Note = "the play stopped (status " + std::to_string(status) + ")";
        }
        const Result& r = results[i];
        std::printf(
            "%-31s type %2d %-6s after %2d months: %5d guests (%5d in year 1), rating %3d, value %7d, cash "
            "%7d, loan %6d, %2d rides, %2d stalls, best month's rides %6d and shops %6d (%d s) %s\n",
            r.m_Name.c_str(), r.m_Type,
            r.m_Won      ? "won"
            : r.m_Failed ? "failed"
                         : "short",
            r.m_Months, r.m_Guests, r.m_FirstYearGuests, r.m_Rating, int(r.m_Value), int(r.m_Cash), int(r.m_Loan),
            r.m_Rides, r.m_Stalls, int(r.m_RideIncome), int(r.m_ShopSales), seconds, r.m_Note.c_str());
        std::fflush(stdout);
    }
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> rows;
    int jobs = 8;
    bool ci = false, strict = false;
    std::vector<std::string> all;
    for (int n = 0; n < BUILTIN_SCENARIO_COUNT; ++n)
        all.push_back(builtin_scenarios()[n].m_Name);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::printf(
                "usage: scenario_play --ci [jobs] | --all [jobs] | NAME... [--jobs N] [--strict]\n"
                "  --ci [jobs]    a fair sample of the rows (each objective type's rows spread evenly, a\n"
                "                 multiple of five of them); exit 1 unless every row loads and plays, gains\n"
                "                 guests in its first year, meets no objective within two months, and at\n"
                "                 least 80 %% of each type's rows are won\n"
                "  --all [jobs]   every row, the table printed (exit 1 only when a row does not play)\n"
                "  NAME...        those rows\n"
                "  --strict       with --all or names: exit 1 as --ci does\n"
                "For one park (to stderr): SCENARIO_PLAY_BUILDS, _DAYS, _LEDGER, _RIDES, _POCKET,\n"
                "_TRACE=RIDE, _MAP, _MONTHS, _TO_END, _FIGURES, _SHOT=FOLDER, _START_SHOT=FOLDER (see the\n"
                "file's head).\n");
            return 0;
        }
        if (a == "--strict") {
            strict = true;
        } else if (a == "--ci" || a == "--all") {
            ci = a == "--ci";
            rows = ci ? ci_rows(all) : all;
            if (i + 1 < argc && std::atoi(argv[i + 1]) > 0)
                jobs = std::atoi(argv[++i]);
        } else if (a == "--jobs" && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else {
            rows.push_back(a);
        }
    }
    if (rows.empty()) {
        std::fprintf(stderr, "usage: scenario_play --ci [jobs] | --all [jobs] | NAME... [--jobs N] [--strict]\n");
        return 2;
    }
    if (ci) {
        std::string list;
        for (const std::string& r : rows)
            list += (list.empty() ? "" : ", ") + r;
        std::printf("ScenarioPlay: the sample of %zu rows: %s\n", rows.size(), list.c_str());
        if (std::getenv("SCENARIO_PLAY_LIST_ONLY") != nullptr)
            return 0;
    }
    const std::vector<Result> results = play_all(rows, jobs);
    // Per objective type: rows won of rows played.
    std::map<int, std::pair<int, int>> by_type;
    bool ok = true, played = true;
    for (const Result& r : results) {
        if (!r.m_Note.empty() && (r.m_Note == "does not load" || r.m_Note.rfind("the play stopped", 0) == 0)) {
            std::printf("ScenarioPlay: %s: %s\n", r.m_Name.c_str(), r.m_Note.c_str());
            played = false;
        }
        auto& [won, count] = by_type[r.m_Type];
        won += r.m_Won;
        ++count;
        if (r.m_FirstYearGuests <= 0) {
            std::printf("ScenarioPlay: %s gained no guests in its first year\n", r.m_Name.c_str());
            ok = false;
        }
        // An objective met within two months asks for no more than the first rides give.
        if (r.m_Won && r.m_Months <= TRIVIAL_MONTHS) {
            std::printf("ScenarioPlay: %s met its objective after %d months: too easy\n", r.m_Name.c_str(), r.m_Months);
            ok = false;
        }
    }
    for (const auto& [type, counts] : by_type) {
        const bool enough = counts.first * 5 >= counts.second * 4;
        std::printf("ScenarioPlay: objective %2d won in %d of %d rows%s\n", type, counts.first, counts.second,
                    enough ? "" : " (fewer than 80 %)");
        ok = ok && enough;
    }
    if (!ci && !strict)
        return played ? 0 : 1;
    const bool passed = played && ok;
    std::printf("ScenarioPlay: every row played%s; %s\n", played ? "" : " NOT",
                ok ? "the objectives met as they must be" : "the objectives NOT met as they must be");
    return passed ? 0 : 1;
}
