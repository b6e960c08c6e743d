/*
 * Walks over the guests inside the park to count their queuing days, turn shared complaints into
 * news, and stage the applause. All three public functions go through for_each_guest_in_park,
 * which leaves out staff and guests outside. The complaint check tallies afresh on each call, then
 * compares the tallies with the warning table. What lasts from one check to the next is the set of
 * cooldowns in the park's guest values, which keep a warning from repeating at once.
 */
#include "game/peeps/peep_daily.h"

#include <iterator>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/game_audio.h"
#include "game/core/news.h"
#include "game/map/misc_sprites.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/peeps/peep_walk.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr int FRESH_THOUGHT_LIMIT = 5;
constexpr uint8_t ACTION_CLAP = 26;
constexpr int SOUND_APPLAUSE = 44;
constexpr int ITEM_BALLOON = 0;
constexpr uint8_t WINDOW_FLAG_INVENTORY = 8;
constexpr uint16_t WARN_LOST_TEXT = TEXT_NEWS_LOST_GUESTS;
constexpr int COOLDOWN_CHECKS = 4;

struct Warning {
    uint8_t m_Thought;
    uint16_t m_AtLeast;
    uint8_t m_ShareShift;  // the count must also reach guests >> shift
    uint16_t m_Text;
};
// A row's position matters twice: it is the index of its cooldown, and the first three rows pair
// with NEED_FLAGS. Reordering them needs both kept in step.
constexpr Warning WARNINGS[] = {
    {20, 25, 4, 2809}, {21, 25, 4, 2810}, {22, 28, 4, 2811}, {26, 23, 5, 2807}, {31, 22, 5, 2806}, {33, 15, 5, 2808},
};
// The one cooldown beyond the table belongs to the lost and exit complaints, which share it.
static_assert(std::size(WARNINGS) + 1 == PARK_PROBLEM_COOLDOWNS);

// The need flag a guest's target ride satisfies for thoughts 20, 21 and 22.
constexpr uint32_t NEED_FLAGS[] = {RIDE_TYPE_FLAG_SELLS_FOOD, RIDE_TYPE_FLAG_SELLS_DRINKS, RIDE_TYPE_FLAG_IS_TOILET};

bool heading_for(const Peep& guest, uint32_t flag) {
    const Ride* target = guest.m_TargetRide == 255 ? nullptr : ride_get_used(guest.m_TargetRide);
    return target != nullptr && ride_type_has_flags(target->m_Type, flag);
}

template <typename Fn>
void for_each_guest_in_park(Fn&& fn) {
    peep_for_each([&](SpriteRecord& s) {
        Peep& p = *peep_of(&s);
        if (p.m_PeepType == PEEP_TYPE_GUEST && p.m_OutsidePark == 0)
            fn(p);
    });
}

}  // namespace

void peep_update_queue_times() {
    for_each_guest_in_park([](Peep& p) {
        if (p.m_State == PEEP_STATE_QUEUING && p.m_QueueDays < 255)
            ++p.m_QueueDays;
    });
}

void peep_check_park_problems() {
    ParkState& park = g_GameState.m_Park;
    GuestValues& values = park.m_GuestValues;
    uint16_t in_use = 0;
    for (const Ride& r : park.m_Rides)
        if (r.m_Type != RIDE_TYPE_NONE)
            ++in_use;
    values.m_RidesInUse = in_use;
    // These totals live in the park state and are counted up below, so they must start from zero
    // on each check.
    values.m_LostComplaints = 0;
    values.m_ExitComplaints = 0;
    uint32_t counts[std::size(WARNINGS)] = {};
    for_each_guest_in_park([&](Peep& p) {
        // Just the first thought slot is read, so a guest adds to one warning at most.
        const PeepThought& t = p.m_Thoughts[0];
        if (t.m_Type == PEEP_THOUGHT_NONE || t.m_Freshness > FRESH_THOUGHT_LIMIT)
            return;
        if (t.m_Type == 16)
            ++values.m_LostComplaints;
        else if (t.m_Type == 27)
            ++values.m_ExitComplaints;
        for (size_t w = 0; w < std::size(WARNINGS); ++w) {
            if (WARNINGS[w].m_Thought != t.m_Type)
                continue;
            // A guest already on the way to a ride that meets the need does not count as
            // complaining about it.
            if (w < std::size(NEED_FLAGS) && heading_for(p, NEED_FLAGS[w]))
                continue;
            ++counts[w];
        }
    });
    const uint32_t guests = park.m_GuestsInPark;
    for (size_t w = 0; w < std::size(WARNINGS); ++w) {
        uint8_t& cooldown = values.m_ProblemCooldowns[w];
        // A warning sets this to 4; the next four checks count it down without testing the tally,
        // and the fifth may warn again.
        if (cooldown != 0) {
            --cooldown;
            continue;
        }
        // Both limits must be met. For a row with 25 and shift 4, a park of 300 guests needs 25,
        // as 300 >> 4 is just 18, while 1000 guests need 62.
        if (counts[w] >= WARNINGS[w].m_AtLeast && counts[w] >= guests >> WARNINGS[w].m_ShareShift) {
            cooldown = COOLDOWN_CHECKS;
            news_add_item(NEWS_TYPE_NOTICE_7, WARNINGS[w].m_Text, WARNINGS[w].m_Thought);
        }
    }
    uint8_t& last = values.m_ProblemCooldowns[PARK_PROBLEM_COOLDOWNS - 1];
    if (last != 0) {
        --last;
    } else if (values.m_ExitComplaints >= 8) {
        news_add_item(NEWS_TYPE_NOTICE_7, WARN_LOST_TEXT, 27);
        last = COOLDOWN_CHECKS;
    } else if (values.m_LostComplaints >= 8) {
        news_add_item(NEWS_TYPE_NOTICE_7, WARN_LOST_TEXT, 16);
        last = COOLDOWN_CHECKS;
    }
}

void peep_applaud_scenario_complete() {
    for_each_guest_in_park([](Peep& p) {
        // A guest off the map has no position to release a balloon from, so it keeps the balloon.
        if (peep_has_item(p, ITEM_BALLOON) && p.m_X != SPRITE_LOCATION_NULL) {
            peep_set_item(p, ITEM_BALLOON, false);
            misc_create_balloon(p.m_X, p.m_Y, p.m_Z + 9, false, p.m_BalloonColour);
            p.m_WindowFlags |= WINDOW_FLAG_INVENTORY;
            // This follows the item's removal, so that the sprite set is worked out from what the
            // guest still carries.
            peep_update_sprite_set(p);
            peep_motion_touch(p);
        }
        if ((p.m_State == PEEP_STATE_WALKING || p.m_State == PEEP_STATE_QUEUING) &&
            (p.m_Action == PEEP_ACTION_NONE_IDLE || p.m_Action == PEEP_ACTION_NONE)) {
            // Step and frame go back to 0 so that the clap starts from its beginning; guests busy
            // with another action are left out.
            p.m_ActionStep = 0;
            p.m_AnimFrame = 0;
            p.m_Action = ACTION_CLAP;
            peep_motion_touch(p);
            peep_update_action_sprite(p);
        }
    });
    game_audio_play_ui_sound(SOUND_APPLAUSE);
}
