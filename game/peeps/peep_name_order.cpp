#include "game/peeps/peep_name_order.h"

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_record.h"

namespace {

constexpr int NAME_BYTES = 256;

// A displayed name as the list compares it, with what it was made from.
struct KeptName {
    std::string m_Text;
    uint32_t m_GuestId = 0;
    uint32_t m_Generation = 0;
    uint16_t m_NameId = 0;
    bool m_Made = false;
};

std::vector<KeptName>& kept_names() {
    static std::vector<KeptName> s_Names(SPRITE_SLOT_COUNT);
    return s_Names;
}

// Orders slots by their kept names only, so the index never changes its mind while it
// holds them; equal names keep the order they were inserted in.
struct NameLess {
    bool operator()(uint16_t a, uint16_t b) const {
        const std::vector<KeptName>& names = kept_names();
        return string_compare_natural(names[a].m_Text.c_str(), names[b].m_Text.c_str(), true) < 0;
    }
};
using NameIndex = std::multiset<uint16_t, NameLess>;

struct NameOrder {
    NameIndex m_Index;
    std::vector<NameIndex::iterator> m_Where = std::vector<NameIndex::iterator>(SPRITE_SLOT_COUNT);
    std::vector<uint8_t> m_InIndex = std::vector<uint8_t>(SPRITE_SLOT_COUNT, 0);
    // The index holds the whole list in list order, and the list is in name order, under
    // the texts of this generation.
    bool m_Indexed = false;
    uint32_t m_Generation = 0;
};

NameOrder& name_order() {
    static NameOrder s_Order;
    return s_Order;
}

uint16_t& people_head() { return g_GameState.m_Park.m_SpritePool.m_ListHeads[SPRITE_LIST_PEOPLE >> 1]; }

Peep* list_peep(uint16_t index) {
    if (index >= SPRITE_SLOT_COUNT)
        return nullptr;
    return peep_of(sprite_get(index));
}

bool name_is_fresh(const Peep& peep) {
    const KeptName& kept = kept_names()[peep.m_Index];
    return kept.m_Made && kept.m_NameId == peep.m_NameId && kept.m_GuestId == peep.m_GuestId &&
           kept.m_Generation == game_text_generation();
}

// The displayed name as the list compares it: upper case, the guest number as argument.
const char* name_of(const Peep& peep) {
    KeptName& kept = kept_names()[peep.m_Index];
    if (!name_is_fresh(peep)) {
        char text[NAME_BYTES];
        GameTextArgs args;
        game_text_args_clear(args);
        game_text_args_set_u32(args, 0, peep.m_GuestId);
        format_string_upper(peep.m_NameId, text, sizeof(text), &args);
        text[NAME_BYTES - 1] = 0;
        kept.m_Text.assign(text);
        kept.m_NameId = peep.m_NameId;
        kept.m_GuestId = peep.m_GuestId;
        kept.m_Generation = game_text_generation();
        kept.m_Made = true;
    }
    return kept.m_Text.c_str();
}

void clear_index(NameOrder& order) {
    for (uint16_t index : order.m_Index)
        order.m_InIndex[index] = 0;
    order.m_Index.clear();
    order.m_Indexed = false;
}

// Indexes the list when its links are sound and it is in name order; otherwise leaves the
// index empty, and links walk the list.
void build_index(NameOrder& order) {
    clear_index(order);
    const uint16_t head = people_head();
    uint16_t previous = SPRITE_INDEX_NONE;
    const char* previous_name = nullptr;
    int steps = 0;
    for (uint16_t at = head; at != SPRITE_INDEX_NONE; ++steps) {
        Peep* here = list_peep(at);
        if (steps >= SPRITE_SLOT_COUNT || here == nullptr || here->m_Index != at ||
            here->m_List != SPRITE_LIST_PEOPLE || here->m_Previous != previous || order.m_InIndex[at]) {
            clear_index(order);
            return;
        }
        const char* name = name_of(*here);
        if (previous_name != nullptr && string_compare_natural(name, previous_name, true) < 0) {
            clear_index(order);
            return;
        }
        order.m_Where[at] = order.m_Index.insert(order.m_Index.end(), at);
        order.m_InIndex[at] = 1;
        previous = at;
        previous_name = name;
        at = here->m_Next;
    }
    order.m_Indexed = true;
    order.m_Generation = game_text_generation();
}

// The search: the place is after every name that does not sort after the person's own,
// taken only when the links around it say the same.
bool link_by_index(NameOrder& order, Peep& peep) {
    const uint16_t self = peep.m_Index;
    const NameIndex::iterator place = order.m_Index.upper_bound(self);
    const uint16_t before_index = place == order.m_Index.begin() ? SPRITE_INDEX_NONE : *std::prev(place);
    const uint16_t after_index = place == order.m_Index.end() ? SPRITE_INDEX_NONE : *place;
    Peep* before = list_peep(before_index);
    Peep* after = list_peep(after_index);
    uint16_t& head = people_head();
    const bool linked =
        (before ? before->m_Next : head) == after_index && (after == nullptr || after->m_Previous == before_index);
    const auto sound = [](const Peep* p) {
        return p == nullptr || (p->m_List == SPRITE_LIST_PEOPLE && name_is_fresh(*p));
    };
    if (!linked || !sound(before) || !sound(after))
        return false;
    peep.m_Previous = before_index;
    peep.m_Next = after_index;
    if (before)
        before->m_Next = self;
    else
        head = self;
    if (after)
        after->m_Previous = self;
    order.m_Where[self] = order.m_Index.insert(place, self);
    order.m_InIndex[self] = 1;
    return true;
}

// The walk: from the head to the first person whose name sorts after the new one, else to
// the last; bounded, and stopping where a damaged list breaks off.
void link_by_walk(Peep& peep) {
    uint16_t& head = people_head();
    const uint16_t self = peep.m_Index;
    const char* name = name_of(peep);
    uint16_t at = head;
    uint16_t last = SPRITE_INDEX_NONE;
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        Peep* here = list_peep(at);
        if (here == nullptr)
            break;
        if (string_compare_natural(name, name_of(*here), true) < 0) {
            peep.m_Next = at;
            peep.m_Previous = here->m_Previous;
            if (Peep* before = list_peep(here->m_Previous))
                before->m_Next = self;
            else
                head = self;
            here->m_Previous = self;
            return;
        }
        last = at;
        at = here->m_Next;
    }
    if (Peep* tail = list_peep(last)) {
        tail->m_Next = self;
        peep.m_Previous = last;
    } else {
        head = self;
    }
}

}  // namespace

void peep_name_order_link(Peep& peep) {
    NameOrder& order = name_order();
    const uint16_t self = peep.m_Index;
    if (self >= SPRITE_SLOT_COUNT)
        return;
    peep_name_order_forget(self);
    name_of(peep);
    // The person itself is counted on the list while it is out of the links.
    const auto agrees = [&] {
        return order.m_Indexed && order.m_Generation == game_text_generation() &&
               order.m_Index.size() + 1 == g_GameState.m_Park.m_SpritePool.m_ListCounts[SPRITE_LIST_PEOPLE >> 1];
    };
    if (!agrees())
        build_index(order);
    if (agrees() && link_by_index(order, peep))
        return;
    clear_index(order);
    link_by_walk(peep);
}

void peep_name_order_forget(uint16_t index) {
    NameOrder& order = name_order();
    if (index >= SPRITE_SLOT_COUNT || !order.m_InIndex[index])
        return;
    order.m_Index.erase(order.m_Where[index]);
    order.m_InIndex[index] = 0;
}

void peep_name_order_reset() {
    clear_index(name_order());
    for (KeptName& kept : kept_names())
        kept.m_Made = false;
}

bool peep_name_order_indexed() { return name_order().m_Indexed; }
