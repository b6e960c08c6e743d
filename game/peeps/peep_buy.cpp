/*
 * Decides whether a guest buys an item at a stall or uses a money machine, and books the result on
 * the guest, the stall and the park's finances. A purchase runs through a chain of refusals first,
 * each of which leaves at most a thought behind; only then are the item, colours, counters and
 * money written. The payment helper moves the guest's cash into the park's income, while the
 * stall's own cost is booked separately. Both kinds of visit feed the same running satisfaction
 * average of the ride record.
 */
#include "game/peeps/peep_buy.h"

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_config.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/hud_bridge.h"
#include "game/core/news.h"
#include "game/core/window_update.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_thought.h"
#include "game/peeps/peep_types.h"
#include "game/peeps/peep_walk.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/shop_item.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr int SOUND_PURCHASE = 13;
// Item sets as 64-bit masks split in two: bit n of the low word is item n, bit n of the high word
// is item 32 + n. The food-or-drink pair is exactly the union of the two pairs above it, so a
// change to either must be repeated there.
constexpr uint32_t FOOD_LOW = 0x12BA3C0, FOOD_HIGH = 0x118F48;
constexpr uint32_t DRINK_LOW = 0x2400020, DRINK_HIGH = 0x7030;
constexpr uint32_t FOOD_OR_DRINK_LOW = 0x36BA3E0, FOOD_OR_DRINK_HIGH = 0x11FF78;
constexpr uint32_t SOUVENIR_LOW = 0x14001B, SOUVENIR_HIGH = 0x87;
// The souvenir set plus item 2, the map: a map counts as a souvenir bought but skips the mood test
// that the other souvenirs face.
constexpr uint32_t SOUVENIR_COUNTED_LOW = 0x14001F, SOUVENIR_COUNTED_HIGH = 0x87;

constexpr int ITEM_BALLOON = 0, ITEM_PHOTO = 3, ITEM_UMBRELLA = 4, ITEM_VOUCHER = 14, ITEM_HAT = 18, ITEM_TSHIRT = 20;
constexpr int ITEM_MAP = 2;
constexpr uint8_t VOUCHER_FREE_ITEM = 3;
constexpr int RIDE_TYPE_MONEY_MACHINE = 45;
constexpr uint16_t NEWS_BOUGHT = TEXT_NEWS_GUEST_BOUGHT;
constexpr uint16_t ITEM_NAME_LOW = 2044, ITEM_NAME_HIGH = 2134;
constexpr uint8_t WINDOW_FLAG_THOUGHTS = 1, WINDOW_FLAG_INVENTORY = 8;

enum : uint8_t {
    THOUGHT_NO_CASH = 1,
    THOUGHT_HAVE_FOOD_OR_DRINK = 6,
    THOUGHT_ALREADY_HAVE = 11,
    THOUGHT_CANNOT_AFFORD = 12,
    THOUGHT_NOT_HUNGRY = 13,
    THOUGHT_NOT_THIRSTY = 14,
};

// The item must be 0 to 63, otherwise the shift leaves the word. Item 39, for example, tests bit 7
// of the high word.
bool in_class(int item, uint32_t low, uint32_t high) {
    return item < 32 ? (low >> item) & 1 : (high >> (item - 32)) & 1;
}

uint8_t& purchase_count(Peep& g, int which) { return g.m_PurchaseCounts[which]; }

// Collects ratings of 0 to 3 and publishes a new score on every twentieth one. Twenty ratings of 2
// sum to 40 and give a score of 10; the highest possible sum, 60, gives 15. Until then the old
// score stays in place.
void add_satisfaction(Ride& stall, int amount) {
    stall.m_SatisfactionNext = uint8_t(stall.m_SatisfactionNext + amount);
    if (++stall.m_SatisfactionTimeout >= 20) {
        stall.m_Satisfaction = uint8_t((stall.m_SatisfactionNext >> 2) & 63);
        stall.m_SatisfactionNext = 0;
        stall.m_SatisfactionTimeout = 0;
        stall.m_WindowRefresh |= 1;
    }
}

uint8_t raise(uint8_t v, int by) { return v + by >= 255 ? 255 : uint8_t(v + by); }

bool raining() { return g_GameState.m_Park.m_Climate.m_CurrentRain != 0; }

bool takes_money() { return !(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY); }

}  // namespace

// The guest's payment is the park's income. Parks without money and amounts of zero or less return
// before anything changes, including the sound and the window update.
void peep_spend_cash(Peep& guest, int32_t amount, int category, uint16_t* tally) {
    if (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY)
        return;
    if (amount <= 0)
        return;
    // Cash is unsigned, so it is floored at 0 instead of wrapping round.
    guest.m_Cash = guest.m_Cash < uint32_t(amount) ? 0 : guest.m_Cash - uint32_t(amount);
    guest.m_CashSpent += uint32_t(amount);
    // The tally is 16 bits wide and sticks at 65535; the sum is formed in 32 bits so that the
    // overflow can be seen.
    if (tally != nullptr)
        *tally = uint16_t(*tally + uint32_t(amount) > 0xFFFF ? 0xFFFF : *tally + uint32_t(amount));
    post_window_update(WINDOW_UPDATE_PERSON, guest.m_Index);
    // The category travels in a global, so it has to be set before the payment. A negative payment
    // is income.
    g_GameCommandExpenditureCategory = uint8_t(category);
    finance_payment(-amount);
    if (game_get_guest_income())
        hud_bridge_forward_to_3d_view(hud_bridge_get(), amount, guest.m_X, guest.m_Y, guest.m_Z + 16);
    play_sound_at_position(SOUND_PURCHASE, guest.m_X, guest.m_Y, guest.m_Z);
}

// Returns 1 for a sale and 0 for a refusal. Random numbers are drawn only at the tests actually
// reached, so reordering the tests changes the random sequence of everything that follows.
int peep_buy_item(Peep& guest, int stall_index, int item, int price) {
    Ride* stall = ride_get_used(stall_index);
    if (stall == nullptr || item < 0 || item >= SHOP_ITEM_COUNT)
        return 0;
    // The voucher must name this very item. A free item skips the mood, cash and value tests, but
    // not those on carried items, nausea, weather or hunger.
    const bool free =
        peep_has_item(guest, ITEM_VOUCHER) && guest.m_VoucherType == VOUCHER_FREE_ITEM && guest.m_VoucherTarget == item;
    if (peep_has_item(guest, item)) {
        peep_insert_thought(guest, THOUGHT_ALREADY_HAVE, uint8_t(item));
        return 0;
    }
    const bool food = in_class(item, FOOD_LOW, FOOD_HIGH);
    const bool drink = in_class(item, DRINK_LOW, DRINK_HIGH);
    if (in_class(item, FOOD_OR_DRINK_LOW, FOOD_OR_DRINK_HIGH)) {
        // One food or drink at a time: the first one found in the guest's hands blocks the
        // purchase and is the item named in the thought.
        for (int carried = 0; carried < SHOP_ITEM_COUNT; ++carried) {
            if (in_class(carried, FOOD_OR_DRINK_LOW, FOOD_OR_DRINK_HIGH) && peep_has_item(guest, carried)) {
                peep_insert_thought(guest, THOUGHT_HAVE_FOOD_OR_DRINK, uint8_t(carried));
                return 0;
            }
        }
        if (guest.m_Nausea > 144)
            return 0;
    }
    const int temperature = g_GameState.m_Park.m_Climate.m_CurrentTemperature;
    if (raining() && (item == 0 || item == 8 || item == 9 || item == 19 || item == 39))
        return 0;
    if ((item == 8 || item == 39) && temperature < 12)
        return 0;
    // The scale runs upwards with being full: a high value means not hungry, and thirst below
    // works the same way.
    if (food && guest.m_Hunger > 75) {
        peep_insert_thought(guest, THOUGHT_NOT_HUNGRY, 255);
        return 0;
    }
    if (drink && guest.m_Thirst > 75) {
        peep_insert_thought(guest, THOUGHT_NOT_THIRSTY, 255);
        return 0;
    }
    const bool umbrella_in_rain = item == ITEM_UMBRELLA && raining();
    if (in_class(item, SOUVENIR_LOW, SOUVENIR_HIGH) && !free && !umbrella_in_rain) {
        // The threshold is random between 115 and 242, so a guest below 115 always refuses and one
        // at 242 or more passes if it has been on three rides.
        if (guest.m_Happiness < int(game_random() & 127) + 115 || guest.m_RidesRidden < 3)
            return 0;
    }
    // Positive when the item is worth more to the guest than it costs at this temperature,
    // negative when it is overpriced.
    const int16_t d = int16_t(shop_item_value(item, shop_item_temperature_band(temperature)) - price);
    if (!free) {
        if (price != 0) {
            if (guest.m_Cash == 0) {
                peep_insert_thought(guest, THOUGHT_NO_CASH, 255);
                return 0;
            }
            if (guest.m_Cash < uint32_t(price)) {
                peep_insert_thought(guest, THOUGHT_CANNOT_AFFORD, uint8_t(item));
                return 0;
            }
        }
        if (d < 0) {
            if (!umbrella_in_rain) {
                // The overcharge is the chance of refusal in eighths, halved once for a happy
                // guest and again for a very happy one. Overpriced by 5, the guest refuses 5 times
                // in 8 at happiness 100, 2 in 8 at 150 and 1 in 8 at 200.
                int t = -d;
                if (guest.m_Happiness >= 128)
                    t >>= 1;
                if (guest.m_Happiness > 179)
                    t >>= 1;
                if (int(game_random() & 7) < t) {
                    // Thought numbers for items below 32 and from 32 up lie in separate blocks:
                    // item 31 gives 103, item 32 gives 136.
                    peep_insert_thought(guest, uint8_t(item < 32 ? 72 + item : 104 + item), uint8_t(stall_index));
                    return 0;
                }
            }
        } else {
            // A bargain of 3 brings the thought 4 times in 8 and adds 12 to happiness; the cap of
            // 8 limits the gain to 32. The random number is drawn before the money test, so it is
            // consumed in parks without money too.
            const int w = d >= 8 ? 8 : d;
            if (w >= int(game_random() & 7) && takes_money())
                peep_insert_thought(guest, uint8_t(item < 32 ? 38 + item : 72 + item), uint8_t(stall_index));
            guest.m_HappinessTarget = raise(guest.m_HappinessTarget, 4 * w);
            guest.m_Happiness = raise(guest.m_Happiness, 4 * w);
        }
        add_satisfaction(*stall, d <= -8 ? 0 : d <= -3 ? 1 : d <= 3 ? 2 : 3);
    }

    // From here on the sale is certain and nothing below may refuse it.
    peep_set_item(guest, item, true);
    // 255 stays for items with neither a colour nor a ride to remember in the trail.
    uint8_t trail = 255;
    const uint8_t colour = stall->m_TrackMainColours[0];
    switch (item) {
    case ITEM_BALLOON: guest.m_BalloonColour = trail = colour; break;
    case ITEM_UMBRELLA: guest.m_UmbrellaColour = trail = colour; break;
    case ITEM_HAT: guest.m_HatColour = trail = colour; break;
    case ITEM_TSHIRT: guest.m_ShirtColour = trail = colour; break;
    case ITEM_MAP: std::memset(&guest.m_PathGoal, 0xFF, sizeof(guest.m_PathGoal)); break;
    case ITEM_PHOTO: guest.m_PhotoRide3 = trail = uint8_t(stall_index); break;
    case 32:
    case 33:
    case 34: guest.m_PhotoRides[item - 32] = trail = uint8_t(stall_index); break;
    default: break;
    }
    // Added to what the guest still has to consume, as an int, and capped at 255 to fit the byte.
    const int consume = guest.m_ConsumeTime + shop_item_consume_time(item);
    guest.m_ConsumeTime = uint8_t(consume > 255 ? 255 : consume);
    guest.m_WindowFlags |= WINDOW_FLAG_INVENTORY;
    peep_update_sprite_set(guest);
    if (guest.m_PeepFlags & PEEP_FLAG_TRACKING) {
        GameTextArgs& args = g_CommonFormatArgs;
        game_text_args_set_u16(args, 0, guest.m_NameId);
        game_text_args_set_u32(args, 2, guest.m_GuestId);
        // The two bases skip a gap in the text numbers: item 31 is text 2075, item 32 is text
        // 2166.
        game_text_args_set_u16(args, 6, uint16_t(item < 32 ? ITEM_NAME_LOW + item : ITEM_NAME_HIGH + item));
        news_add_item(NEWS_TYPE_GUEST, NEWS_BOUGHT, guest.m_Index);
    }
    guest_trail_add_event(guest, item < 32 ? item + 8 : item + 4, trail);

    uint16_t* tally = &guest.m_ItemSpendingTally2;
    int category = 7;
    if (food) {
        ++purchase_count(guest, 0);
        tally = &guest.m_ItemSpendingTally1;
        category = 9;
    }
    if (drink) {
        ++purchase_count(guest, 1);
        tally = &guest.m_ItemSpendingTally0;
        category = 9;
    }
    if (in_class(item, SOUVENIR_COUNTED_LOW, SOUVENIR_COUNTED_HIGH))
        ++purchase_count(guest, 2);
    // The park pays for the stock even when the guest gets the item free.
    const int cost = shop_item_cost(item);
    if (takes_money()) {
        g_GameCommandExpenditureCategory = uint8_t(category);
        finance_payment(cost);
    }
    // Income goes one category below the matching cost: 9 becomes 8 for food and drink, 7 becomes
    // 6 for the rest.
    --category;
    if (free) {
        // The voucher is used up by the one item it paid for.
        peep_set_item(guest, ITEM_VOUCHER, false);
        guest.m_WindowFlags |= WINDOW_FLAG_INVENTORY;
    } else {
        peep_spend_cash(guest, price, category, tally);
    }
    stall->m_TotalProfit += int16_t(price - cost);
    ++stall->m_PeriodCustomers;
    ++stall->m_TotalCustomers;
    stall->m_WindowRefresh |= 3;
    return 1;
}

// Returns 1 when the guest uses the machine, but hands out no cash itself. Guests who are leaving
// or hold more than 200 are turned away before a random number is drawn.
int peep_use_money_machine(Peep& guest, int ride_index) {
    Ride* ride = ride_get_used(ride_index);
    if (ride == nullptr || !takes_money() || (guest.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) || guest.m_Cash > 200)
        return 0;
    if (guest.m_Happiness < int(game_random() & 127) + 115 || guest.m_Energy < 80)
        return 0;
    // Happiness is at least 115 here, so the rating is 1 to 3.
    add_satisfaction(*ride, guest.m_Happiness / 64);
    ++ride->m_PeriodCustomers;
    ++ride->m_TotalCustomers;
    ride->m_WindowRefresh |= 1;
    return 1;
}

// The first matching kind of ride decides which need is forgotten; a ride that serves none of them
// leaves the guest untouched.
void peep_forget_need_thoughts(Peep& guest, int ride_type) {
    int need = -1;
    if (ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_IS_TOILET))
        need = 22;
    else if (ride_type == RIDE_TYPE_MONEY_MACHINE)
        need = 169;
    else if (ride_type_has_flags(ride_type, 0x1000000))
        need = 21;
    else if (ride_type_has_flags(ride_type, 0x800000))
        need = 20;
    if (need < 0)
        return;
    peep_counters_settle(guest);
    // The list ends at its first empty slot. After a removal the index stays put, because the next
    // thought has moved into that slot and may match as well.
    for (int i = 0; i < PEEP_THOUGHT_SLOTS && guest.m_Thoughts[i].m_Type != PEEP_THOUGHT_NONE;) {
        if (guest.m_Thoughts[i].m_Type != need) {
            ++i;
            continue;
        }
        for (int j = i; j < PEEP_THOUGHT_SLOTS - 1; ++j)
            guest.m_Thoughts[j] = guest.m_Thoughts[j + 1];
        // Clearing the last slot removes the duplicate left by the shift and keeps the list
        // terminated.
        guest.m_Thoughts[PEEP_THOUGHT_SLOTS - 1] = {PEEP_THOUGHT_NONE, 255, 0, 0};
        guest.m_WindowFlags |= WINDOW_FLAG_THOUGHTS;
    }
}
