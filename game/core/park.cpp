// The park: resets, name, land, command 34, the per-tick update with guest arrival,
// rating, value, guest probability, histories and the daily and monthly warnings.
#include "game/core/park.h"

#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/hud_bridge.h"
#include "game/core/news.h"
#include "game/core/park_internal.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/misc_sprites.h"
#include "game/map/research.h"
#include "game/peeps/guest.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"  // generated from resources/text/english.txt

using namespace park_detail;

namespace {

constexpr uint32_t NEW_PARK_FLAGS = PARK_FLAG_SHOW_REAL_NAMES;
constexpr uint16_t NEW_PARK_ENTRANCE_FEE = 100;
constexpr uint8_t NEW_PARK_STAFF_COLOURS[3] = {28, 7, 18};
constexpr uint8_t NEW_PARK_FUNDING_LEVEL = 2;
constexpr uint16_t NEW_GUEST_CASH = 500;
constexpr uint8_t NEW_GUEST_HAPPINESS = 128;
constexpr uint8_t NEW_GUEST_NEED = 200;

constexpr int PARK_NAME_BYTES = 32;
// The tick counter has its low nine bits clear once in 512 ticks.
constexpr uint32_t PARK_UPDATE_INTERVAL_MASK = 0x1FF;
constexpr int LITTER_OLD_TICKS = 7680;
constexpr int STAFF_COLOUR_TYPES = 3;

// The warning code adds 1 to 3 to this id, so the four texts must keep consecutive ids in this
// order.
constexpr uint16_t STRING_RATING_WARNING_FIRST = TEXT_NEWS_RATING_LOW_1;  // then _2, _3, _4
constexpr uint16_t STRING_RATING_FAILED = TEXT_NEWS_PARK_CLOSED_RATING;
constexpr uint16_t STRING_ENTRANCE_FEE_TOO_HIGH = TEXT_NEWS_ENTRANCE_FEE_TOO_HIGH;
constexpr int RATING_WARNING_FAIL_DAYS = 29;
constexpr int OBJECTIVE_RATING_TYPE = 6;

// Chance per tick (of 65536) that a running campaign brings a guest.
constexpr int CAMPAIGN_GUEST_CHANCE[MARKETING_CAMPAIGN_COUNT] = {400, 300, 200, 200, 250, 200};
constexpr uint8_t CAMPAIGN_TARGET_TIMER = 240;

enum VoucherKind : uint8_t {
    VOUCHER_FREE_ENTRY = 0,
    VOUCHER_FREE_RIDE = 1,
    VOUCHER_HALF_PRICE_ENTRY = 2,
    VOUCHER_FREE_ITEM = 3,
};

// The park's current name as game text.
void format_park_name(char* out, size_t capacity) {
    const ParkHead& head = park().m_Head;
    GameTextArgs args{};
    // The name's string takes two 16-bit arguments, placed at byte offsets 0 and 2.
    game_text_args_set_u16(args, 0, head.m_NameArg0);
    game_text_args_set_u16(args, 2, head.m_NameArg1);
    format_string(head.m_NameId, out, capacity, &args);
}

void push_byte_history(uint8_t* history, uint8_t value) {
    // Newest first: the entries move up by one and the oldest falls off the end. The ranges
    // overlap, so memmove is required.
    std::memmove(history + 1, history, PARK_HISTORY_LENGTH - 1);
    history[0] = value;
}

void push_value_history(int32_t* history, int32_t value) {
    std::memmove(history + 1, history, sizeof(int32_t) * (PARK_HISTORY_LENGTH - 1));
    history[0] = value;
}

void give_voucher(SpriteRecord& guest, uint8_t kind, uint8_t target) {
    peep_set_field_u8(guest, PEEP_FIELD_VOUCHER_TYPE, kind);
    peep_set_field_u8(guest, PEEP_FIELD_VOUCHER_TARGET, target);
    // The voucher bit is merged into the item word so the guest keeps what it already carries.
    // Type and target are single fields, so a second voucher would replace the first.
    peep_set_field_u32(guest, PEEP_FIELD_ITEMS_LOW, peep_field_u32(guest, PEEP_FIELD_ITEMS_LOW) | PEEP_ITEM_VOUCHER);
}

void send_to_ride(SpriteRecord& guest, uint8_t ride) {
    peep_set_field_u8(guest, PEEP_FIELD_TARGET_RIDE, ride);
    peep_set_field_u8(guest, PEEP_FIELD_TARGET_TIMER, CAMPAIGN_TARGET_TIMER);
}

// The guests the running campaigns bring this tick, each with its own draws.
void campaign_guests() {
    const ParkState& p = park();
    // The checks that rule a campaign out come before its random draw, so an idle or invalid
    // campaign uses up no number. Moving the draw would change the sequence for everything that
    // draws later.
    for (int c = 0; c < MARKETING_CAMPAIGN_COUNT; ++c) {
        const MarketingCampaign& campaign = p.m_Campaigns[c];
        if (campaign.m_Weeks == 0)
            continue;
        const uint8_t target = campaign.m_Target;
        // Campaigns 1 and 5 aim at a ride and campaign 3 at an item; the others ignore the target.
        const bool ridesTarget = c == 1 || c == 5;
        // A target from a park file that names no ride (or no item) cannot be promoted.
        if ((ridesTarget && !ride_get_used(target)) || (c == 3 && target >= 64))
            continue;
        int chance = CAMPAIGN_GUEST_CHANCE[c];
        // An offer that saves guests little draws an eighth as many: with an entrance fee below
        // 40, campaign 0 falls from 400 to 50. Reading the ride's price relies on the check above
        // having ruled out a missing ride.
        if ((c == 0 && p.m_Head.m_EntranceFee < 40) || (c == 2 && p.m_Head.m_EntranceFee < 60) ||
            (c == 1 && ride_get_used(target)->m_Price < 30))
            chance /= 8;
        if (int(game_random() & 0xFFFF) > chance)
            continue;
        SpriteRecord* guest = park_generate_new_guest();
        if (!guest)
            continue;
        // Campaign 4 has no case: its guest arrives without a voucher or a destination.
        switch (c) {
        case 0: give_voucher(*guest, VOUCHER_FREE_ENTRY, 0); break;
        case 1:
            give_voucher(*guest, VOUCHER_FREE_RIDE, target);
            send_to_ride(*guest, target);
            break;
        case 2: give_voucher(*guest, VOUCHER_HALF_PRICE_ENTRY, 0); break;
        case 3: give_voucher(*guest, VOUCHER_FREE_ITEM, target); break;
        case 5: send_to_ride(*guest, target); break;
        default: break;
        }
    }
}

}  // namespace

// ---- Resets ---------------------------------------------------------------------------

void park_reset_spawns_and_flags() {
    // Despite its name this leaves the flag word alone; park_reset_defaults is what writes it.
    ParkHead& head = park().m_Head;
    head.m_NameId = 0;
    for (ParkEntrance& e : head.m_Entrances)
        e.m_X = PARK_ENTRANCE_NONE;
    for (int i = 0; i < MAP_SPAWN_POINT_COUNT; ++i)
        map_clear_spawn_point(i);
}

// Sets up a new park's figures, then empties the histories and writes the scenario details text.
// The map, entrances and spawn points are not touched directly here.
void park_reset_defaults() {
    ParkState& p = park();
    p.m_Head.m_NameId = STRING_PARK_NAME_NEW;
    p.m_Head.m_NameArg0 = 0;
    p.m_Head.m_NameArg1 = 0;
    std::memcpy(p.m_Values.m_StaffColours, NEW_PARK_STAFF_COLOURS, sizeof(NEW_PARK_STAFF_COLOURS));
    p.m_GuestsInPark = 0;
    p.m_GuestsHeadingForPark = 0;
    p.m_Values.m_LastQuarterGuests = 0;
    p.m_ParkRating = 0;
    p.m_Values.m_GuestProbability = 0;
    p.m_Values.m_GuestTrend = 0;
    research_list_set_empty();
    finance_reset();
    // Assigns the whole word, so every other flag is dropped and the new park starts closed.
    p.m_Head.m_Flags = NEW_PARK_FLAGS;
    p.m_Research.m_FundingLevel = NEW_PARK_FUNDING_LEVEL;
    p.m_Research.m_PriorityCategories = RESEARCH_ALL_CATEGORIES;
    p.m_Head.m_EntranceFee = NEW_PARK_ENTRANCE_FEE;
    p.m_GuestValues.m_NewGuestCash = NEW_GUEST_CASH;
    p.m_GuestValues.m_NewGuestHappiness = NEW_GUEST_HAPPINESS;
    p.m_GuestValues.m_NewGuestHunger = NEW_GUEST_NEED;
    p.m_GuestValues.m_NewGuestThirst = NEW_GUEST_NEED;
    p.m_ObjectiveType = 1;
    p.m_ObjectiveYears = 4;
    p.m_ObjectiveGuests = 1000;
    park_reset_history();
    format_string(STRING_SCENARIO_DETAILS_NEW, p.m_ScenarioDetails, sizeof(p.m_ScenarioDetails), nullptr);
}

void park_reset_history() {
    ParkHistories& h = park().m_Histories;
    // Unused entries get marker values, because 0 would pass for a real reading.
    std::memset(h.m_Rating, PARK_HISTORY_BYTE_NONE, sizeof(h.m_Rating));
    std::memset(h.m_Guests, PARK_HISTORY_BYTE_NONE, sizeof(h.m_Guests));
    for (int i = 0; i < PARK_HISTORY_LENGTH; ++i) {
        h.m_CashMinusLoan[i] = PARK_HISTORY_VALUE_NONE;
        h.m_WeeklyProfit[i] = PARK_HISTORY_VALUE_NONE;
        h.m_ParkValue[i] = PARK_HISTORY_VALUE_NONE;
    }
    for (ParkAward& award : park().m_Awards)
        award.m_Months = 0;
}

// ---- Name, staff colours, land ------------------------------------------------------

int park_set_name(const char* name) {
    // The terminator must lie within the first 32 bytes, so a name has 1 to 31 characters. Null,
    // empty and longer names are refused with 0.
    if (!name || std::memchr(name, 0, PARK_NAME_BYTES) == nullptr || name[0] == 0)
        return 0;
    char current[256];
    format_park_name(current, sizeof(current));
    // An unchanged name succeeds at once and takes up no user string slot.
    if (std::strncmp(current, name, PARK_NAME_BYTES - 1) == 0)
        return 1;
    // The new string is stored before the old one is freed, so a full table leaves the park with
    // its old name.
    const uint16_t id = user_string_find_slot(name, 0);
    if (id == STRING_ID_NONE)
        return 0;
    ParkHead& head = park().m_Head;
    user_string_free(head.m_NameId);
    head.m_NameId = id;
    // A user string needs no arguments; those of the old name are cleared.
    head.m_NameArg0 = 0;
    head.m_NameArg1 = 0;
    return 1;
}

void park_set_staff_colour(int staffType, uint8_t colour) {
    if (staffType < 0 || staffType >= STAFF_COLOUR_TYPES) {
        engine_log("Staff colour for type %d ignored", staffType);
        return;
    }
    park().m_Values.m_StaffColours[staffType] = colour;
    // Each staff record keeps its own colours, so those already hired are updated along with the
    // park's setting.
    peep_for_each([&](SpriteRecord& peep) {
        if (peep_field_u8(peep, PEEP_FIELD_TYPE) != PEEP_TYPE_STAFF ||
            peep_field_u8(peep, PEEP_FIELD_STAFF_TYPE) != staffType)
            return;
        peep_set_field_u8(peep, PEEP_FIELD_SHIRT_COLOUR, colour);
        peep_set_field_u8(peep, PEEP_FIELD_TROUSERS_COLOUR, colour);
    });
    request_full_window_refresh();
}

int park_count_owned_land() {
    int count = 0;
    // Covers the whole grid rather than the current map size; tiles without a surface element are
    // skipped.
    for (int y = 0; y < MAP_TILE_COLUMNS; ++y)
        for (int x = 0; x < MAP_TILE_COLUMNS; ++x) {
            const TileElement* surface = map_get_surface_element_at(x * MAP_TILE_SIZE, y * MAP_TILE_SIZE);
            // Either of the two ownership bits is enough for a tile to count.
            if (surface && (surface_element_get_ownership(surface) & 0x30))
                ++count;
        }
    park().m_Values.m_OwnedLandTiles = uint16_t(count);
    return count;
}

// ---- Command 34 -----------------------------------------------------------------------

void game_command_park_control(int32_t, int32_t, uint32_t flags, int32_t, int32_t mode, int32_t, int32_t, int32_t* cost,
                               int32_t* res1, int32_t*) {
    // Set before any check, so it applies to refused calls too. The cost starts as a failure and
    // becomes 0 once the mode is accepted.
    g_GameCommandExpenditureCategory = EXPENDITURE_PARK_ENTRANCE_TICKETS;
    *cost = GAME_COMMAND_FAILURE;
    // Modes 2 and 3 take the same-price word from the first result.
    if (mode < 0 || mode > 3 || (mode >= 2 && res1 == nullptr)) {
        engine_log("Park control mode %d does nothing", int(mode));
        return;
    }
    *cost = 0;
    // Without the apply flag the command just reports that it would succeed at no cost.
    if ((flags & GAME_COMMAND_FLAG_APPLY) == 0)
        return;
    ParkHead& head = park().m_Head;
    switch (mode) {
    case 0:
    case 1: {
        const uint32_t wanted = mode == 1 ? head.m_Flags | PARK_FLAG_OPEN : head.m_Flags & ~PARK_FLAG_OPEN;
        // Windows are refreshed just for a real change; opening an open park does nothing.
        if (wanted != head.m_Flags) {
            head.m_Flags = wanted;
            post_window_update(WINDOW_UPDATE_PARK, 0);
        }
        break;
    }
    case 2:
    case 3:
        // Mode 2 replaces the first word and mode 3 the second. The caller passes the complete new
        // word, not the bits to change.
        head.m_SamePriceItems[mode - 2] = uint32_t(*res1);
        // The words apply across rides, so each used ride's window is refreshed.
        for_each_used_ride([](Ride&, int index) { post_window_update(WINDOW_UPDATE_RIDE, uint16_t(index)); });
        break;
    default: break;
    }
}

// ---- Park life ------------------------------------------------------------------------

void park_periodic_update() {
    if (editor_mode_active())
        return;
    ParkState& p = park();
    // The order matters: the company value reads the park value stored just before it, and the
    // guest probability reads the fresh rating. Between these updates, other code sees figures up
    // to 511 ticks old.
    if ((g_GameState.m_Date.m_TickCounter & PARK_UPDATE_INTERVAL_MASK) == 0) {
        p.m_ParkRating = uint16_t(park_calculate_rating());
        p.m_ParkValue = park_calculate_value();
        p.m_Finance.m_CompanyValue = park_company_value();
        post_window_update(WINDOW_UPDATE_FINANCE, 0);
        p.m_Values.m_GuestProbability = park_guest_generation_probability();
        post_window_update(WINDOW_UPDATE_PARK, 0);
    }
    // A number is drawn on each call, even at probability 0, because the draw is the first
    // operand. A probability of 700 brings a guest about once in 94 ticks. With difficult guest
    // generation, arrivals stop while more than attractiveness + 150 guests are in the park.
    if ((game_random() & 0xFFFF) < p.m_Values.m_GuestProbability &&
        ((p.m_Head.m_Flags & PARK_FLAG_DIFFICULT_GUEST_GENERATION) == 0 ||
         p.m_GuestsInPark <= p.m_Values.m_Attractiveness + 150))
        park_generate_new_guest();
    campaign_guests();
}

// Creates a guest at a spawn point, heading inwards in the entering state. Returns null when the
// chosen spawn point doesn't exist or no guest could be created, so callers must check.
SpriteRecord* park_generate_new_guest() {
    const uint32_t r = game_random();
    int spawn = 0;
    // With a second spawn point, one bit of the draw sends about half the guests there. Without
    // one, the first is used whatever the bit.
    if (map_spawn_point_exists(1) && (r & (1u << 19)))
        spawn = 1;
    if (!map_spawn_point_exists(spawn))
        return nullptr;
    const MapSpawnPoint& point = *map_get_spawn_point(spawn);
    // Spawn heights count steps of 16 world units, while m_NextZ below counts steps of 8: a stored
    // 7 becomes 112 here and 14 there.
    SpriteRecord* guest = guest_create(point.m_X, point.m_Y, point.m_Z * 16);
    if (!guest)
        return nullptr;
    // Turns the stored direction by half a circle: 0 becomes 2 and 1 becomes 3. The orientation
    // has 8 steps per quarter turn.
    const uint8_t direction = uint8_t((point.m_Direction ^ 2) & 3);
    peep_set_field_u8(*guest, PEEP_FIELD_DIRECTION, direction);
    peep_set_field_u8(*guest, PEEP_FIELD_ORIENTATION, uint8_t(direction * 8));
    // Drops to the tile's corner, then adds half a tile to aim at its middle: x 1000 gives 992 +
    // 16 = 1008.
    peep_set_field_u16(*guest, PEEP_FIELD_DEST_X, uint16_t((point.m_X & ~0x1F) + 16));
    peep_set_field_u16(*guest, PEEP_FIELD_DEST_Y, uint16_t((point.m_Y & ~0x1F) + 16));
    peep_set_field_u8(*guest, PEEP_FIELD_DEST_TOLERANCE, 5);
    // It stands on the spawn tile, so its first choice of way is made from there.
    Peep& arrival = *peep_of(guest);
    arrival.m_NextX = uint16_t(point.m_X & ~0x1F);
    arrival.m_NextY = uint16_t(point.m_Y & ~0x1F);
    arrival.m_NextZ = uint8_t(point.m_Z * 2);
    arrival.m_NextFlags = 0;
    peep_set_field_u8(*guest, PEEP_FIELD_STATE, PEEP_STATE_ENTERING_PARK);
    return guest;
}

// Adds up points for guests, happiness, rides and tidiness, takes off fixed amounts and penalties,
// and limits the sum. The fixed parts balance for an empty park without litter: 1150 - 650 - 200 -
// 800 + 600 - 100 = 0.
int park_calculate_rating() {
    const ParkState& p = park();
    const int guests = p.m_GuestsInPark;
    int64_t r = (guests < 2000 ? guests : 2000) / 13;
    r += (p.m_Head.m_Flags & PARK_FLAG_DIFFICULT_PARK_RATING) ? 1050 : 1150;
    r -= 650;

    int64_t happy = 0;
    int leaving = 0;
    for_each_guest_in_park([&](const SpriteRecord& guest) {
        // Counts guests strictly above 128, so one at exactly 128 does not help.
        if (peep_field_u8(guest, PEEP_FIELD_HAPPINESS) > 128)
            ++happy;
        if ((peep_field_u32(guest, PEEP_FIELD_FLAGS) & PEEP_FLAG_LEAVING_PARK) &&
            peep_field_u8(guest, PEEP_FIELD_TARGET_TIMER) < 90)
            ++leaving;
    });
    if (guests != 0) {
        // Worth up to 500 points, reached when five guests in six are happy. With 60 happy out of
        // 100, the share is 180 and adds 360. The outer test avoids dividing by zero.
        const int64_t share = happy * 300 / guests;
        r += 2 * (share < 250 ? share : 250);
    }
    // Up to 25 leaving guests cost a flat 200; from there each one costs 7 more, so 26 cost 207.
    r -= leaving <= 25 ? 200 : 7 * leaving + 25;

    int used = 0;
    int32_t uptime = 0;
    int rated = 0;
    int64_t excitement = 0;
    int64_t intensity = 0;
    for_each_used_ride([&](const Ride& ride, int) {
        ++used;
        uptime += 100 - ride.m_Downtime;
        // An unrated ride still counts for uptime but stays out of the sums and averages, where
        // the marker value would distort them.
        if (ride.m_Excitement != RIDE_RATING_NONE) {
            ++rated;
            excitement += ride.m_Excitement / 8;
            intensity += ride.m_Intensity / 8;
        }
    });
    if (used != 0)
        r += 2 * (uint16_t(uptime) / used);  // a 16-bit sum, as the figure was made
    // Each sum is capped at 1000, so together they add at most 200 points.
    r += ((excitement < 1000 ? excitement : 1000) + (intensity < 1000 ? intensity : 1000)) / 10;
    r -= 800;

    int oldLitter = 0;
    const uint32_t now = p.m_ScenarioTicks;
    for_each_litter([&](const SpriteRecord& litter) {
        const uint32_t made = peep_field_u32(litter, LITTER_FIELD_CREATION_TICK);
        // Unsigned subtraction gives the right age even after the tick counter wraps.
        if (now - made >= uint32_t(LITTER_OLD_TICKS))
            ++oldLitter;
    });
    // A park without old litter gains 600 points; each old piece takes away 4, until 150 pieces
    // leave nothing.
    r += 4 * (oldLitter < 150 ? 150 - oldLitter : 0);

    if (rated == 0) {
        r -= 100;
    } else {
        // Excitement and intensity were divided by 8 when summed, so averages of 46 and 65 match
        // about 368 and 520 in the ride's own figures. Half of each distance is taken off, at most
        // 50: an average excitement of 80 costs 17. Both at the limit cost 100, the same as having
        // no rated ride.
        const int64_t ae = excitement / rated;
        const int64_t ai = intensity / rated;
        const int64_t de = std::llabs(ae - 46) / 2;
        const int64_t di = std::llabs(ai - 65) / 2;
        r -= (de < 50 ? de : 50) + (di < 50 ? di : 50);
    }
    // The penalty shrinks in park_rating_warning_tick, so its effect fades with time.
    r -= p.m_RatingPenalty;
    if (r < 0)
        return 0;
    return r > PARK_RATING_MAX ? PARK_RATING_MAX : int(r);
}

int32_t park_calculate_value() {
    int64_t value = 0;
    for_each_used_ride([&](const Ride& ride, int) {
        const uint16_t rideValue = ride.m_Value;
        if (rideValue == RIDE_VALUE_NONE)
            return;
        int64_t customers = 0;
        for (int i = 0; i < RIDE_CUSTOMER_HISTORY_COUNT; ++i)
            customers += ride.m_CustomerHistory[i];
        // Four times the type's attraction stands beside the recent customers, so a ride nobody
        // has visited yet still has worth. Value 20, 300 customers and attraction 50 give 20 *
        // (300 + 200) * 10 = 100000.
        value += int64_t(rideValue) * (customers + 4 * int64_t(ride_type_attraction(ride.m_Type))) * 10;
    });
    value += int64_t(park().m_GuestsInPark) * 70;
    // The sum is built in 64 bits and limited at the end, so many rides can't overflow it into a
    // negative value.
    return clamp_i32(value);
}

int32_t park_company_value() {
    const FinanceState& f = park().m_Finance;
    // Uses the stored park value, so that has to be updated first.
    return clamp_i32(int64_t(finance_get_cash()) + park().m_ParkValue - f.m_Loan);
}

// Works out the chance per tick, of 65536, that a guest arrives. It also stores the ride value sum
// and the attractiveness, which the arrival test and the entrance fee warning read later, so
// calling it is not a pure query.
uint16_t park_guest_generation_probability() {
    ParkState& p = park();
    int64_t attractiveness = 0;
    int64_t valueSum = 0;
    const auto counts = [](const Ride& ride) {
        return ride_is_open(ride) && (ride.m_Lifecycle & (RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_CRASHED)) == 0;
    };
    for_each_used_ride([&](const Ride& ride, int) {
        if (!counts(ride))
            return;
        attractiveness += ride_type_attraction(ride.m_Type);
        const uint16_t value = ride.m_Value;
        const int64_t margin = int64_t(value) - ride.m_Price;
        // A ride priced above its value adds nothing, but does not lower the sum either. Value 30
        // at price 20 adds 20.
        if (value != RIDE_VALUE_NONE && margin >= 0)
            valueSum += 2 * margin;
    });
    int shift = 2;
    if (p.m_Head.m_Flags & PARK_FLAG_DIFFICULT_GUEST_GENERATION) {
        // The cap comes before the bonus, so qualifying rides can lift the total above 1000.
        if (attractiveness > 1000)
            attractiveness = 1000;
        for_each_used_ride([&](const Ride& ride, int) {
            if (!counts(ride) || (ride.m_Lifecycle & RIDE_LIFECYCLE_TESTED) == 0)
                return;
            // All the bits of the bonus mask must be set, not just one of them.
            if ((ride_type_flags(ride.m_Type) & RIDE_TYPE_GUEST_BONUS) != RIDE_TYPE_GUEST_BONUS)
                return;
            if ((ride.m_StationRideLengths[0] >> 19) < 75 || ride.m_Excitement < 600)
                return;
            // Comes on top of the share counted in the first pass, so before the cap a qualifying
            // ride weighs three times its attraction.
            attractiveness += 2 * ride_type_attraction(ride.m_Type);
        });
        shift = 4;
    }
    // Kept within their 16 bits: a park worth more than the field holds still counts
    // as worth the most, never as cheap.
    p.m_Values.m_RideValueSum = uint16_t(valueSum > 0xFFFF ? 0xFFFF : valueSum);
    p.m_Values.m_Attractiveness = uint16_t(attractiveness > 0xFFFF ? 0xFFFF : attractiveness);

    int rating = p.m_ParkRating - 200;
    // Ratings from 200 to 850 map to 50 to 700: a rating of 600 gives 450. Even the worst park
    // keeps a chance of 50 before the reductions.
    rating = rating < 0 ? 0 : rating > 650 ? 650 : rating;
    uint32_t probability = uint32_t(rating + 50);
    const uint32_t guests = uint32_t(p.m_GuestsInPark) + p.m_GuestsHeadingForPark;
    // A park holding more guests than it can attract gets a quarter of the chance, or a sixteenth
    // with difficult guest generation. Guests still on their way count too.
    if (uint32_t(p.m_Values.m_Attractiveness) < guests)
        probability >>= shift;
    if (guests > 10000)
        probability >>= 2;
    if (!money_disabled()) {
        const uint32_t fee = p.m_Head.m_EntranceFee;
        const uint32_t sum = p.m_Values.m_RideValueSum;
        // A fee above the ride value sum quarters the chance, and one of more than about twice the
        // sum cuts it to a sixteenth. With a sum of 40, a fee of 50 gives a quarter and 100 a
        // sixteenth.
        if (fee > sum)
            probability >>= (fee / 2 > sum) ? 4 : 2;
    }
    for (const ParkAward& award : p.m_Awards) {
        if (award.m_Months == 0 || award.m_Type >= PARK_AWARD_TYPE_COUNT)
            continue;
        // The awards act in turn on the changed figure. From 700, a quarter is 175, so one award
        // gives 875 or, if negative, 525.
        const uint32_t quarter = (probability & 0xFFFC) >> 2;
        probability = park_award_is_negative(award.m_Type) ? probability - quarter : probability + quarter;
    }
    return uint16_t(probability);
}

// ---- Date jobs ------------------------------------------------------------------------

void park_update_histories() {
    ParkState& p = park();
    const int guests = p.m_GuestsInPark;
    const int last = p.m_Values.m_LastQuarterGuests;
    // Changes of up to 20 guests count as steady. After 500 guests, 521 gives 2, 479 gives 1 and
    // 480 to 520 give 0. The old count must be read before the next line replaces it.
    p.m_Values.m_GuestTrend = guests > last + 20 ? 2 : (last - guests >= 21 ? 1 : 0);
    p.m_Values.m_LastQuarterGuests = uint16_t(guests);

    ParkHistories& h = p.m_Histories;
    // Calculated afresh instead of taken from the stored rating, which may be some ticks old.
    push_byte_history(h.m_Rating, uint8_t(park_calculate_rating() / 4));
    // Capping at 5000 keeps the stored value at 250 or less, so it fits a byte.
    push_byte_history(h.m_Guests, uint8_t((guests < 5000 ? guests : 5000) / 20));
    push_value_history(h.m_CashMinusLoan, clamp_i32(int64_t(finance_get_cash()) - p.m_Finance.m_Loan));
    // With fewer than two days the sum is used as it stands, which also avoids dividing by zero.
    // Seven days adding up to 2100 give 300.
    int32_t average = p.m_ProfitHistorySum;
    if (p.m_ProfitHistoryDays >= 2)
        average = p.m_ProfitHistorySum / p.m_ProfitHistoryDays;
    // Starts the next averaging period; without it these days would be counted again.
    p.m_ProfitHistorySum = 0;
    p.m_ProfitHistoryDays = 0;
    push_value_history(h.m_WeeklyProfit, average);
    push_value_history(h.m_ParkValue, p.m_ParkValue);
    post_window_update(WINDOW_UPDATE_PARK, 0);
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
}

void park_update_histories_and_owned_land() {
    park_update_histories();
    park_count_owned_land();
}

// Counts calls in a row with the rating under 700, warns at 1, 8, 15 and 22, and closes the park
// at 29. One good rating resets the count, as does the first month, when the date counter is 0.
void park_rating_warning_tick() {
    ParkState& p = park();
    // Only while the objective is open: a park that completed or failed already keeps
    // its outcome.
    if (p.m_ObjectiveType == OBJECTIVE_RATING_TYPE && p.m_ObjectiveOutcome == OBJECTIVE_IN_PROGRESS) {
        uint16_t& count = p.m_Values.m_RatingWarningCount;
        if (p.m_ParkRating < 700 && g_GameState.m_Date.m_MonthYear != 0) {
            // Holding at the top value keeps a wrapped count from going through the warnings
            // again.
            if (count < UINT16_MAX)
                ++count;
            // News text is expanded with these shared arguments, so leftovers from another message
            // must go first.
            game_text_args_clear(g_CommonFormatArgs);
            switch (count) {
            case 1: news_add_item(NEWS_TYPE_NOTICE_9, STRING_RATING_WARNING_FIRST, 0); break;
            case 8: news_add_item(NEWS_TYPE_NOTICE_9, STRING_RATING_WARNING_FIRST + 1, 0); break;
            case 15: news_add_item(NEWS_TYPE_NOTICE_9, STRING_RATING_WARNING_FIRST + 2, 0); break;
            case 22: news_add_item(NEWS_TYPE_NOTICE_9, STRING_RATING_WARNING_FIRST + 3, 0); break;
            case RATING_WARNING_FAIL_DAYS:
                news_add_item(NEWS_TYPE_NOTICE_9, STRING_RATING_FAILED, 0);
                p.m_Head.m_Flags &= ~PARK_FLAG_OPEN;
                post_window_update(WINDOW_UPDATE_PARK, 0);
                // Ends the counting as well: from the next call the test above fails, so the park
                // fails just once.
                p.m_ObjectiveOutcome = OBJECTIVE_FAILED;
                hud_bridge_reset_speed_and_refresh(hud_bridge_get());
                p.m_GuestValues.m_NewGuestHappiness = NEW_GUEST_HAPPINESS_AFTER_FAILURE;
                break;
            default: break;
            }
        } else {
            count = 0;
        }
    }
    const int drop = money_disabled() ? 40 : 7;
    // Runs whatever the objective is. The comparison comes first so the unsigned field stops at 0:
    // with a drop of 7, a penalty of 100 becomes 93 and one of 5 becomes 0.
    p.m_RatingPenalty = uint16_t(p.m_RatingPenalty > drop ? p.m_RatingPenalty - drop : 0);
}

void park_entrance_fee_warning() {
    const ParkState& p = park();
    const uint32_t fee = p.m_Head.m_EntranceFee;
    if ((p.m_Head.m_Flags & PARK_FLAG_OPEN) == 0 || fee == 0)
        return;
    // Warns when the fee is more than one and a half times the ride value sum, in whole numbers:
    // with a sum of 60, a fee of 90 passes and 91 warns. The sum is the one stored by the last
    // probability update.
    if (3 * uint32_t(p.m_Values.m_RideValueSum) < 2 * fee) {
        game_text_args_clear(g_CommonFormatArgs);
        // The entrance's position is the subject, so the message offers a jump to it.
        news_add_item(NEWS_TYPE_POSITION, STRING_ENTRANCE_FEE_TOO_HIGH, first_entrance_subject());
    }
}
