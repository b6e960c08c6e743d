/*
 * Creates guests, names them and keeps them in name order in the people list. guest_create fills a
 * fresh sprite from one random draw and the park's guest settings, names it, then hands it to
 * peep_sort_into_list. Renaming goes through the same relinking, because a guest's place follows
 * from its name. A typed name is also compared with a coded table, where a match changes the
 * guest's stats or flags. peep_set_generated_names switches guests between numbers and generated
 * names, in one sort where the list allows it and otherwise one by one.
 */
#include "game/peeps/guest_create.h"

#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_name_order.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_tick_bits.h"
#include "text_ids.h"

namespace {

// Repeats are weights: the first six colours stand three times here and twice in SHIRT_COLOURS, so
// they are drawn more often than the rest.
constexpr uint8_t TROUSERS_COLOURS[25] = {0, 1,  22, 23, 24, 25, 0, 1, 22, 23, 24, 25, 0,
                                          1, 22, 23, 24, 25, 3,  4, 6, 11, 27, 21, 26};
constexpr uint8_t SHIRT_COLOURS[33] = {0,  1,  22, 23, 24, 25, 0,  1,  22, 23, 24, 25, 3,  4,  6,  11, 27,
                                       21, 26, 2,  5,  7,  9,  12, 13, 14, 15, 16, 18, 20, 28, 29, 30};
constexpr uint8_t NAUSEA_TOLERANCES[12] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3};

constexpr uint8_t SPECIAL_NAME_END = 0xFF;
constexpr int SPECIAL_ENTRY_HAPPY = 6;
constexpr int SPECIAL_ENTRY_GO_HOME = 16;

// Special names are kept coded: upper case, every code one lower, ended by 0xFF.
struct SpecialName {
    uint8_t m_Bytes[24] = {};
};
constexpr SpecialName code_name(const char* text) {
    SpecialName name;
    int i = 0;
    // Stopping at 23 characters leaves the last byte for the end mark.
    for (; text[i] != 0 && i < 23; ++i)
        name.m_Bytes[i] = uint8_t(text[i] - 1);
    name.m_Bytes[i] = SPECIAL_NAME_END;
    return name;
}
// SPECIAL_EFFECTS and the SPECIAL_ENTRY constants refer to these names by position, so reordering
// them moves the effects to other names.
constexpr SpecialName SPECIAL_NAMES[PEEP_SPECIAL_NAME_COUNT] = {
    code_name("ROLLO MARSH"),    code_name("SENNA CROFT"),   code_name("TOBIAS WREN"),   code_name("MAVIS PELL"),
    code_name("SNAPSHOT SAM"),   code_name("HELLO HARRIET"), code_name("SUNNY SIDE"),    code_name("EASEL ELLIS"),
    code_name("GOSH GUS"),       code_name("MESSY MILO"),    code_name("WANDERING WYN"), code_name("HUNGRY HAL"),
    code_name("DASHING DOT"),    code_name("CROWD CORA"),    code_name("GLUM GIDEON"),   code_name("QUEASY QUINN"),
    code_name("HOMEWARD HOLLY"), code_name("PLUM PENNY"),    code_name("PIZZA PIP"),     code_name("SNIFFLY SID"),
    code_name("JOLLY JEM"),      code_name("GRUMPY GRETA"),  code_name("SCOOP SUSIE"),   code_name("THRILLED THEO"),
    code_name("BOUNCY BEA"),     code_name("HUMMING HUGO"),
};

// Pairs a special name's position with the bit of m_PeepFlags it switches on. The two numbers
// often differ: entry 5 sets bit 4.
struct SpecialEffect {
    uint8_t m_Entry;
    uint8_t m_Bit;
};
constexpr SpecialEffect SPECIAL_EFFECTS[] = {
    {5, 4},   {4, 6},   {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14},
    {15, 15}, {17, 16}, {18, 17}, {19, 22}, {20, 23}, {21, 24}, {22, 25}, {23, 26}, {24, 27}, {25, 28},
};

ParkState& park() { return g_GameState.m_Park; }

uint16_t& people_head() { return park().m_SpritePool.m_ListHeads[SPRITE_LIST_PEOPLE >> 1]; }

// An index past the slot table gives null, so a link can be followed without checking it first.
Peep* list_peep(uint16_t index) {
    if (index >= SPRITE_SLOT_COUNT)
        return nullptr;
    return peep_of(sprite_get(index));
}

bool is_generated_name(uint16_t id) { return id >= STRING_ID_GUEST_NAME_FIRST && id <= 0xDFFF; }

// Whether the name switch changes this guest: a generated name when numbering, a number
// when naming.
bool to_change(const Peep& p, bool numbered) {
    // A guest whose id is neither generated nor PEEP_NAME_NUMBERED is left alone in both
    // directions.
    return numbered ? is_generated_name(p.m_NameId) : p.m_NameId == PEEP_NAME_NUMBERED;
}

}  // namespace

// ---- Creation ----

SpriteRecord* guest_create(int x, int y, int z) {
    // Tested before anything is allocated, so a refusal uses up neither a slot nor a guest number.
    if (sprite_free_count() < GUEST_CREATE_FREE_SLOTS)
        return nullptr;
    SpriteRecord* sprite = sprite_allocate(0);
    if (!sprite)
        return nullptr;
    // peep_sort_into_list ignores records outside the people list, so this has to come before the
    // sort at the end.
    sprite_move_to_list(sprite, SPRITE_LIST_PEOPLE);
    Peep& p = *peep_of(sprite);
    // Everything past the common header starts empty.
    std::memset(reinterpret_cast<uint8_t*>(&p) + offsetof(Peep, m_NextX), 0, sizeof(Peep) - offsetof(Peep, m_NextX));
    p.m_Kind = SPRITE_KIND_PERSON;
    p.m_SpriteSet = 0;
    p.m_OutsidePark = 1;
    p.m_State = PEEP_STATE_FALLING;
    p.m_Action = PEEP_ACTION_NONE;
    p.m_FavouriteRide = 255;
    const PeepAnimationGroup& group = peep_animation_group(0, 0);
    p.m_SpriteWidth = group.m_Width;
    p.m_SpriteHeightBelow = group.m_HeightBelow;
    p.m_SpriteHeightAbove = group.m_HeightAbove;
    p.m_SpriteDirection = 0;
    sprite_move(sprite, x, y, z);
    invalidate_entity(sprite);

    const ParkState& park_state = park();
    const GuestValues& values = park_state.m_GuestValues;
    const uint32_t flags = park_state.m_Head.m_Flags;
    const bool more_intense = (flags & PARK_FLAG_PREF_MORE_INTENSE_RIDES) != 0;
    // One draw supplies every trait below from its bit fields. Some fields overlap, so traits are
    // linked: nausea tolerance and happiness both read bits 8 to 10.
    const uint32_t r = game_random();
    p.m_Mass = uint8_t((r & 31) + 45);
    if (more_intense) {
        p.m_IntensityPref = 0xF9;
    } else if (flags & PARK_FLAG_PREF_LESS_INTENSE_RIDES) {
        p.m_IntensityPref = 0x40;
    } else {
        // Half the values (4 to 7) give 0xF4; the others give a narrow band, as k = 2 gives 5 * 16
        // + 2 = 0x52.
        const uint32_t k = (r >> 5) & 7;
        p.m_IntensityPref = uint8_t(k >= 4 ? 0xF4 : (k + 3) * 16 + k);
    }
    // The shift by 4 picks from entries 4 to 11 instead of 0 to 7, so guests who prefer intense
    // rides get a tolerance of at least 2.
    p.m_NauseaTolerance = NAUSEA_TOLERANCES[((r >> 8) & 7) + (more_intense ? 4 : 0)];
    // A setting of 0 stands for the default and acts like 128: happiness then starts between 113
    // and 144.
    const int happiness_base = values.m_NewGuestHappiness == 0 ? 113 : values.m_NewGuestHappiness - 15;
    p.m_Happiness = uint8_t(int((r >> 8) & 31) + happiness_base);
    p.m_HappinessTarget = p.m_Happiness;
    p.m_Hunger = uint8_t(((r >> 16) & 31) + values.m_NewGuestHunger - 15);
    p.m_Thirst = uint8_t(((r >> 24) & 31) + values.m_NewGuestThirst - 15);
    p.m_Energy = uint8_t(((r >> 11) & 63) + 65);
    p.m_EnergyTarget = p.m_Energy;
    // Scales a byte to a table index without a division: 200 * 25 >> 8 = 19, which is colour 4,
    // and 255 still gives the last index, 24.
    p.m_TrousersColour = TROUSERS_COLOURS[(((r >> 3) & 255) * 25) >> 8];
    // The rotation joins the top five bits of the draw to its lowest three, so the shirt differs
    // from the trousers.
    p.m_ShirtColour = SHIRT_COLOURS[((((r << 5) | (r >> 27)) & 255) * 33) >> 8];
    const uint16_t initial = values.m_NewGuestCash;
    // 0xFFFF means no cash, while 0 means the default of 500.
    if (initial == 0xFFFF || (flags & PARK_FLAG_NO_MONEY)) {
        p.m_Cash = 0;
    } else if (initial == 0) {
        p.m_Cash = 500;
    } else {
        // Spreads the cash in steps of 100 from 100 below the setting to 200 above: 500 gives 400,
        // 500, 600 or 700. A setting of 50 can come to -50, which becomes 0.
        const int16_t cash = int16_t(int((r >> 22) & 3) * 100 + initial - 100);
        p.m_Cash = uint32_t(cash < 0 ? 0 : cash);
    }

    p.m_LastEntranceRide = RIDE_INDEX_NONE;
    p.m_PeepType = PEEP_TYPE_GUEST;
    p.m_PreviousRide = RIDE_INDEX_NONE;
    p.m_Thoughts[0].m_Type = PEEP_THOUGHT_NONE;
    p.m_ParkEntryTime = 0xFFFFFFFF;
    p.m_PathGoal = {0xFF, 0xFF, 0xFF, 0xFF};
    p.m_TargetRide = RIDE_INDEX_NONE;
    p.m_NextInQueue = SPRITE_INDEX_NONE;

    GuestValues& numbers = park().m_GuestValues;
    // The number must be set before a generated name is made, since that name is computed from it.
    p.m_GuestId = numbers.m_NextGuestNumber++;
    p.m_NameId = PEEP_NAME_NUMBERED;
    if (flags & PARK_FLAG_SHOW_REAL_NAMES)
        peep_make_generated_name(p);

    // The order depends on the name, so this waits until m_NameId is final.
    peep_sort_into_list(p);
    uint16_t& heading = park().m_GuestsHeadingForPark;
    // Stops at the maximum instead of wrapping to 0.
    if (heading < UINT16_MAX)
        ++heading;
    guest_trail_init(p);
    return sprite;
}

// ---- The list in name order ----

void peep_sort_into_list(Peep& peep) {
    if (peep.m_List != SPRITE_LIST_PEOPLE)
        return;
    const uint16_t self = peep.m_Index;
    // The motion bookkeeping hears of the departure while the links are still whole, and of the
    // return only once the guest is linked again.
    peep_motion_list_leaving(self);
    uint16_t& head = people_head();
    // Out of the list.
    if (Peep* before = list_peep(peep.m_Previous))
        before->m_Next = peep.m_Next;
    else if (head == self)
        head = peep.m_Next;
    if (Peep* after = list_peep(peep.m_Next))
        after->m_Previous = peep.m_Previous;
    peep.m_Next = SPRITE_INDEX_NONE;
    peep.m_Previous = SPRITE_INDEX_NONE;
    peep_name_order_link(peep);
    peep_motion_list_joined(self);
    request_full_window_refresh();
}

// ---- Names ----

int peep_name_matches_special(const char* text, int entry) {
    if (text == nullptr || entry < 0 || entry >= PEEP_SPECIAL_NAME_COUNT)
        return 0;
    const uint8_t* stored = SPECIAL_NAMES[entry].m_Bytes;
    for (int i = 0; i < int(sizeof(SpecialName::m_Bytes)); ++i) {
        uint8_t c = uint8_t(text[i]);
        // Both must end together, so a typed name that merely begins with a special one does not
        // match.
        if (stored[i] == SPECIAL_NAME_END)
            return c == 0 ? 1 : 0;
        if (c == '0' || c == 0)
            return 0;
        if (c >= 'a' && c <= 'z')
            c = uint8_t(c - 'a' + 'A');
        // Typed text is coded like the table: 's' becomes 'S' (83), then 82, the stored byte.
        if (uint8_t(c - 1) != stored[i])
            return 0;
    }
    return 0;
}

int peep_rename(uint16_t sprite_index, const char* text) {
    Peep* peep = peep_get(sprite_index);
    // The typed text is bounded to what a user string holds before it is compared or kept.
    char name[USER_STRING_BYTES];
    string_copy_bounded(name, text ? text : "", sizeof(name));
    if (name[0] == 0) {
        g_GameCommandErrorReason = TEXT_NAME_EMPTY_GUEST;
        return 0;
    }
    if (peep == nullptr) {
        g_GameCommandErrorReason = TEXT_NAME_IN_USE;
        return 0;
    }
    // The new name gets its slot before the old one is freed, so a failure here leaves the guest
    // with its old name.
    const uint16_t id = user_string_find_slot(name, 4);
    if (id == STRING_ID_NONE) {
        g_GameCommandErrorReason = TEXT_NAME_IN_USE;
        return 0;
    }
    user_string_free(peep->m_NameId);
    peep->m_NameId = id;
    peep_sort_into_list(*peep);

    // This name and the next one act once and leave the effect bits of an earlier special name as
    // they were.
    if (peep_name_matches_special(name, SPECIAL_ENTRY_HAPPY)) {
        peep->m_Energy = 127;
        peep->m_EnergyTarget = 127;
        peep->m_Happiness = 250;
        peep->m_HappinessTarget = 250;
        peep->m_Nausea = 0;
    } else if (peep_name_matches_special(name, SPECIAL_ENTRY_GO_HOME)) {
        peep->m_PeepFlags = (peep->m_PeepFlags | PEEP_FLAG_LEAVING_PARK) & ~PEEP_FLAG_PARK_ENTRANCE_CHOSEN;
    } else {
        for (const SpecialEffect& effect : SPECIAL_EFFECTS) {
            // Each bit is cleared before its name is tested, so an ordinary name removes an
            // earlier effect and at most one stays set.
            peep->m_PeepFlags &= ~(1u << effect.m_Bit);
            if (peep_name_matches_special(name, effect.m_Entry))
                peep->m_PeepFlags |= 1u << effect.m_Bit;
        }
        peep_tick_bits_note(*peep);
    }
    return 1;
}

void peep_make_generated_name(Peep& guest) {
    // The name depends on the guest number alone, so switching to numbers and back restores it.
    // Number 0 gives n = 3851, b = 0x2EA6 and an offset of 0x06A6.
    const uint32_t n = (guest.m_GuestId & 0xFFFF) + 3851;
    // b bit <- n bit.
    constexpr uint8_t FROM[14] = {4, 9, 3, 7, 5, 8, 2, 1, 6, 0, 10, 11, 13, 10};
    uint32_t b = 0;
    for (int bit = 0; bit < 14; ++bit)
        b |= ((n >> FROM[bit]) & 1u) << bit;
    guest.m_NameId = uint16_t(STRING_ID_GUEST_NAME_FIRST + ((b * 1025) & 0x3FFF));
}

namespace {

void rename_to(Peep& p, bool numbered) {
    if (numbered)
        p.m_NameId = PEEP_NAME_NUMBERED;
    else
        peep_make_generated_name(p);
}

}  // namespace

void peep_set_generated_names(bool numbered) {
    // One guest changes at a time, each from the head of the list on: a change moves only
    // that guest and leaves it with a name of the other kind, so the guests to change are
    // those of the list as it stands, in its order.
    std::vector<Peep*> changing;
    uint16_t at = people_head();
    // The step limit ends the walk even if damaged links form a loop.
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        Peep* p = list_peep(at);
        if (p == nullptr)
            break;
        at = p->m_Next;
        if (p->m_PeepType != PEEP_TYPE_GUEST)
            continue;
        if (to_change(*p, numbered))
            changing.push_back(p);
    }
    // When this declines, nothing has been renamed yet and the loop below handles the same guests
    // singly.
    if (peep_name_order_ready_to_resort(changing.size())) {
        // A sound list: every name at once, then one sort.
        for (Peep* p : changing)
            rename_to(*p, numbered);
        peep_motion_list_changed();  // the sort moves many at once
        peep_name_order_resort(changing);
        // Emptied so that the one-by-one loop has nothing left to do.
        changing.clear();
    }
    for (Peep* p : changing) {
        // A damaged list may hold a guest twice; it changes once.
        if (!to_change(*p, numbered))
            continue;
        rename_to(*p, numbered);
        peep_sort_into_list(*p);
    }
    request_full_window_refresh();
    uint32_t& flags = park().m_Head.m_Flags;
    // guest_create reads this flag, so later arrivals are named the same way.
    flags = numbered ? (flags & ~PARK_FLAG_SHOW_REAL_NAMES) : (flags | PARK_FLAG_SHOW_REAL_NAMES);
}
