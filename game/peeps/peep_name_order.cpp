#include "game/peeps/peep_name_order.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_record.h"
#include "text_ids.h"

namespace {

constexpr int NAME_BYTES = 256;
constexpr size_t CHUNK_MOST = 64;  // a chunk that grows past this splits in two

// A displayed name as the list compares it (its natural key), with what it was made from.
struct KeptName {
    std::string m_Key;
    uint32_t m_GuestId = 0;
    uint32_t m_Generation = 0;
    uint16_t m_NameId = 0;
    bool m_Made = false;
};

// An entry of the index: the first 16 bytes of a person's key, zero-padded, as two
// big-endian words, and the order it went in among equal keys. Keys hold no zero byte, so
// the words order as the keys do; longer keys are compared whole from their kept names,
// which stay as they were while their entry is in the index. The name and number the key
// was made from tell whether the person still has that name.
struct NameEntry {
    uint64_t m_High = 0;
    uint64_t m_Low = 0;
    uint32_t m_Sequence = 0;
    uint32_t m_GuestId = 0;
    uint16_t m_NameId = 0;
    uint16_t m_Slot = 0;
    bool m_Long = false;
};

struct NameOrder {
    std::vector<KeptName> m_Names = std::vector<KeptName>(SPRITE_SLOT_COUNT);
    // The index: sorted runs of entries, each run after the one before, none empty.
    std::vector<std::vector<NameEntry>> m_Chunks;
    // Each chunk's last entry, side by side, so that finding a chunk reads no chunk.
    std::vector<NameEntry> m_Lasts;
    size_t m_Size = 0;
    uint32_t m_NextSequence = 0;
    // Per slot: its entry while it is in the index.
    std::vector<NameEntry> m_Entry = std::vector<NameEntry>(SPRITE_SLOT_COUNT);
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

uint64_t big_endian_word(const uint8_t* bytes) {
    uint64_t word = 0;
    for (size_t i = 0; i < 8; ++i)
        word = (word << 8) | bytes[i];
    return word;
}

// The order of keys alone: -1, 0 or 1.
int compare_keys(const NameOrder& order, const NameEntry& a, const NameEntry& b) {
    if (a.m_High != b.m_High)
        return a.m_High < b.m_High ? -1 : 1;
    if (a.m_Low != b.m_Low)
        return a.m_Low < b.m_Low ? -1 : 1;
    if (!a.m_Long && !b.m_Long)
        return 0;
    const int whole = order.m_Names[a.m_Slot].m_Key.compare(order.m_Names[b.m_Slot].m_Key);
    return whole < 0 ? -1 : (whole > 0 ? 1 : 0);
}

// The index's order: by key, then in the order entries went in.
bool entry_less(const NameOrder& order, const NameEntry& a, const NameEntry& b) {
    const int keys = compare_keys(order, a, b);
    return keys != 0 ? keys < 0 : a.m_Sequence < b.m_Sequence;
}

uint16_t& people_head() { return g_GameState.m_Park.m_SpritePool.m_ListHeads[SPRITE_LIST_PEOPLE >> 1]; }

Peep* list_peep(uint16_t index) {
    if (index >= SPRITE_SLOT_COUNT)
        return nullptr;
    return peep_of(sprite_get(index));
}

bool name_is_fresh(const NameOrder& order, const Peep& peep) {
    const KeptName& kept = order.m_Names[peep.m_Index];
    return kept.m_Made && kept.m_NameId == peep.m_NameId && kept.m_GuestId == peep.m_GuestId &&
           kept.m_Generation == game_text_generation();
}

// The tick walks the list in its order, so a name the language words (a numbered guest, a
// staff member) is ordered by the game's own words for it: a park plays alike in every
// language. Typed and generated names are the same in all of them.
struct FixedName {
    uint16_t m_Id;
    const char* m_Words;
};
constexpr FixedName FIXED_NAMES[] = {
    {TEXT_GUEST_NAME_NUMBERED, "GUEST"},          {TEXT_STAFF_NAME_HANDYMAN, "HANDYMAN"},
    {TEXT_STAFF_NAME_MECHANIC, "MECHANIC"},       {TEXT_STAFF_NAME_SECURITY, "SECURITY GUARD"},
    {TEXT_STAFF_NAME_ENTERTAINER, "ENTERTAINER"},
};

// The displayed name as the list compares it: upper case, the guest number as argument.
const std::string& name_of(NameOrder& order, const Peep& peep) {
    KeptName& kept = order.m_Names[peep.m_Index];
    if (!name_is_fresh(order, peep)) {
        char text[NAME_BYTES];
        peep_name_order_text(peep, text, sizeof(text));
        text[NAME_BYTES - 1] = 0;
        kept.m_Key = string_natural_key(text);
        kept.m_NameId = peep.m_NameId;
        kept.m_GuestId = peep.m_GuestId;
        kept.m_Generation = game_text_generation();
        kept.m_Made = true;
    }
    return kept.m_Key;
}

// A new entry for the slot's kept key, after every entry already in.
NameEntry make_entry(NameOrder& order, uint16_t slot) {
    const std::string& key = order.m_Names[slot].m_Key;
    uint8_t prefix[16] = {};
    std::memcpy(prefix, key.data(), std::min(key.size(), sizeof(prefix)));
    NameEntry entry;
    entry.m_High = big_endian_word(prefix);
    entry.m_Low = big_endian_word(prefix + 8);
    entry.m_Sequence = order.m_NextSequence++;
    entry.m_GuestId = order.m_Names[slot].m_GuestId;
    entry.m_NameId = order.m_Names[slot].m_NameId;
    entry.m_Slot = slot;
    entry.m_Long = key.size() > 16;
    return entry;
}

void clear_index(NameOrder& order) {
    for (const std::vector<NameEntry>& chunk : order.m_Chunks)
        for (const NameEntry& entry : chunk)
            order.m_InIndex[entry.m_Slot] = 0;
    order.m_Chunks.clear();
    order.m_Lasts.clear();
    order.m_Size = 0;
    order.m_NextSequence = 0;
    order.m_Indexed = false;
}

// Where an entry goes: its chunk and place there, at the end of the last chunk when it
// sorts after everything.
struct IndexPlace {
    size_t m_Chunk;
    size_t m_At;
};
IndexPlace place_of(const NameOrder& order, const NameEntry& entry) {
    const auto less = [&order](const NameEntry& a, const NameEntry& b) { return entry_less(order, a, b); };
    const auto last = std::lower_bound(order.m_Lasts.begin(), order.m_Lasts.end(), entry, less);
    if (last == order.m_Lasts.end())
        return {order.m_Chunks.size() - 1, order.m_Chunks.back().size()};
    const size_t at = size_t(last - order.m_Lasts.begin());
    const std::vector<NameEntry>& chunk = order.m_Chunks[at];
    return {at, size_t(std::lower_bound(chunk.begin(), chunk.end(), entry, less) - chunk.begin())};
}

// A new, empty chunk after the others; its first entry gives it its last.
void add_chunk(NameOrder& order) {
    order.m_Chunks.emplace_back();
    order.m_Lasts.emplace_back();
}

const NameEntry* entry_before(const NameOrder& order, IndexPlace place) {
    if (place.m_At > 0)
        return &order.m_Chunks[place.m_Chunk][place.m_At - 1];
    return place.m_Chunk > 0 ? &order.m_Chunks[place.m_Chunk - 1].back() : nullptr;
}

const NameEntry* entry_at(const NameOrder& order, IndexPlace place) {
    const std::vector<NameEntry>& chunk = order.m_Chunks[place.m_Chunk];
    if (place.m_At < chunk.size())
        return &chunk[place.m_At];
    return place.m_Chunk + 1 < order.m_Chunks.size() ? &order.m_Chunks[place.m_Chunk + 1].front() : nullptr;
}

void insert_entry(NameOrder& order, IndexPlace place, const NameEntry& entry) {
    if (order.m_Chunks.empty()) {
        add_chunk(order);
        place = {0, 0};
    }
    std::vector<NameEntry>& chunk = order.m_Chunks[place.m_Chunk];
    chunk.insert(chunk.begin() + ptrdiff_t(place.m_At), entry);
    if (chunk.size() > CHUNK_MOST) {
        std::vector<NameEntry> upper(chunk.begin() + ptrdiff_t(CHUNK_MOST / 2), chunk.end());
        chunk.resize(CHUNK_MOST / 2);
        order.m_Lasts.insert(order.m_Lasts.begin() + ptrdiff_t(place.m_Chunk) + 1, upper.back());
        order.m_Chunks.insert(order.m_Chunks.begin() + ptrdiff_t(place.m_Chunk) + 1, std::move(upper));
    }
    order.m_Lasts[place.m_Chunk] = order.m_Chunks[place.m_Chunk].back();
    order.m_Entry[entry.m_Slot] = entry;
    order.m_InIndex[entry.m_Slot] = 1;
    ++order.m_Size;
}

// Indexes the list when its links are sound and it is in name order; otherwise leaves the
// index empty, and links walk the list.
void build_index(NameOrder& order) {
    clear_index(order);
    uint16_t previous = SPRITE_INDEX_NONE;
    const std::string* previous_name = nullptr;
    int steps = 0;
    for (uint16_t at = people_head(); at != SPRITE_INDEX_NONE; ++steps) {
        Peep* here = list_peep(at);
        if (steps >= SPRITE_SLOT_COUNT || here == nullptr || here->m_Index != at ||
            here->m_List != SPRITE_LIST_PEOPLE || here->m_Previous != previous || order.m_InIndex[at]) {
            clear_index(order);
            return;
        }
        const std::string& name = name_of(order, *here);
        if (previous_name != nullptr && name < *previous_name) {
            clear_index(order);
            return;
        }
        if (order.m_Chunks.empty() || order.m_Chunks.back().size() >= CHUNK_MOST / 2)
            add_chunk(order);
        insert_entry(order, {order.m_Chunks.size() - 1, order.m_Chunks.back().size()}, make_entry(order, at));
        previous = at;
        previous_name = &name;
        at = here->m_Next;
    }
    order.m_Indexed = true;
    order.m_Generation = game_text_generation();
}

// The search: the place is after every name that does not sort after the person's own,
// taken only when the links around it say the same.
bool link_by_index(NameOrder& order, Peep& peep) {
    const uint16_t self = peep.m_Index;
    const NameEntry entry = make_entry(order, self);
    const IndexPlace place = order.m_Chunks.empty() ? IndexPlace{0, 0} : place_of(order, entry);
    const NameEntry* before_entry = order.m_Chunks.empty() ? nullptr : entry_before(order, place);
    const NameEntry* after_entry = order.m_Chunks.empty() ? nullptr : entry_at(order, place);
    // What the neighbours' entries say, kept before the entry goes in and moves them.
    struct Said {
        uint16_t m_Slot = SPRITE_INDEX_NONE;
        uint16_t m_NameId = 0;
        uint32_t m_GuestId = 0;
    };
    const auto said = [](const NameEntry* e) { return e ? Said{e->m_Slot, e->m_NameId, e->m_GuestId} : Said{}; };
    const Said before_said = said(before_entry);
    const Said after_said = said(after_entry);
    Peep* before = list_peep(before_said.m_Slot);
    Peep* after = list_peep(after_said.m_Slot);
    // The neighbours' records are far apart in the pool: their reads start now and overlap
    // the entry's going in, which a failed check undoes by dropping the whole index.
    for (const Peep* p : {before, after})
        if (p) {
            __builtin_prefetch(&p->m_Next);
            __builtin_prefetch(&p->m_GuestId);
        }
    insert_entry(order, place, entry);
    uint16_t& head = people_head();
    const bool linked = (before ? before->m_Next : head) == after_said.m_Slot &&
                        (after == nullptr || after->m_Previous == before_said.m_Slot);
    const auto sound = [](const Peep* p, const Said& e) {
        return p == nullptr ||
               (p->m_List == SPRITE_LIST_PEOPLE && p->m_NameId == e.m_NameId && p->m_GuestId == e.m_GuestId);
    };
    if (!linked || !sound(before, before_said) || !sound(after, after_said))
        return false;
    peep.m_Previous = before_said.m_Slot;
    peep.m_Next = after_said.m_Slot;
    if (before)
        before->m_Next = self;
    else
        head = self;
    if (after)
        after->m_Previous = self;
    return true;
}

// The walk: from the head to the first person whose name sorts after the new one, else to
// the last; bounded, and stopping where a damaged list breaks off.
void link_by_walk(NameOrder& order, Peep& peep) {
    uint16_t& head = people_head();
    const uint16_t self = peep.m_Index;
    const std::string& name = name_of(order, peep);
    uint16_t at = head;
    uint16_t last = SPRITE_INDEX_NONE;
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        Peep* here = list_peep(at);
        if (here == nullptr)
            break;
        if (name < name_of(order, *here)) {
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

// Whether the index holds the people list as it stands, link for link, every entry made
// from the name its person has now.
bool index_is_list(const NameOrder& order) {
    if (!order.m_Indexed || order.m_Generation != game_text_generation() ||
        order.m_Size != g_GameState.m_Park.m_SpritePool.m_ListCounts[SPRITE_LIST_PEOPLE >> 1])
        return false;
    uint16_t at = people_head();
    uint16_t previous = SPRITE_INDEX_NONE;
    for (const std::vector<NameEntry>& chunk : order.m_Chunks)
        for (const NameEntry& entry : chunk) {
            const Peep* here = list_peep(at);
            if (entry.m_Slot != at || here == nullptr || here->m_Previous != previous ||
                here->m_List != SPRITE_LIST_PEOPLE || here->m_NameId != entry.m_NameId ||
                here->m_GuestId != entry.m_GuestId)
                return false;
            previous = at;
            at = here->m_Next;
        }
    return at == SPRITE_INDEX_NONE;
}

}  // namespace

void peep_name_order_text(const Peep& peep, char* text, size_t capacity) {
    if (peep.m_NameId < LANGUAGE_TEXT_COUNT) {
        for (const FixedName& f : FIXED_NAMES)
            if (f.m_Id == peep.m_NameId) {
                std::snprintf(text, capacity, "%s %u", f.m_Words, unsigned(peep.m_GuestId));
                return;
            }
        // Any other text of the language (a park file may name anyone so): by its number.
        std::snprintf(text, capacity, "#%u %u", unsigned(peep.m_NameId), unsigned(peep.m_GuestId));
        return;
    }
    GameTextArgs args;
    game_text_args_clear(args);
    game_text_args_set_u32(args, 0, peep.m_GuestId);
    format_string_upper(peep.m_NameId, text, capacity, &args);
}

void peep_name_order_link(Peep& peep) {
    NameOrder& order = name_order();
    const uint16_t self = peep.m_Index;
    if (self >= SPRITE_SLOT_COUNT)
        return;
    peep_name_order_forget(self);
    name_of(order, peep);
    // The person itself is counted on the list while it is out of the links.
    // Entries count their order of going in; before the count runs out, start again.
    const auto agrees = [&] {
        return order.m_Indexed && order.m_Generation == game_text_generation() && order.m_NextSequence < UINT32_MAX &&
               order.m_Size + 1 == g_GameState.m_Park.m_SpritePool.m_ListCounts[SPRITE_LIST_PEOPLE >> 1];
    };
    if (!agrees())
        build_index(order);
    if (agrees() && link_by_index(order, peep))
        return;
    clear_index(order);
    link_by_walk(order, peep);
}

void peep_name_order_forget(uint16_t index) {
    NameOrder& order = name_order();
    if (index >= SPRITE_SLOT_COUNT || !order.m_InIndex[index])
        return;
    const IndexPlace place = place_of(order, order.m_Entry[index]);
    std::vector<NameEntry>& chunk = order.m_Chunks[place.m_Chunk];
    if (place.m_At >= chunk.size() || chunk[place.m_At].m_Slot != index) {
        // Cannot happen while the entries keep their order; start again from the list.
        clear_index(order);
        return;
    }
    chunk.erase(chunk.begin() + ptrdiff_t(place.m_At));
    if (chunk.empty()) {
        order.m_Chunks.erase(order.m_Chunks.begin() + ptrdiff_t(place.m_Chunk));
        order.m_Lasts.erase(order.m_Lasts.begin() + ptrdiff_t(place.m_Chunk));
    } else {
        order.m_Lasts[place.m_Chunk] = chunk.back();
    }
    order.m_InIndex[index] = 0;
    --order.m_Size;
}

void peep_name_order_reset() {
    NameOrder& order = name_order();
    clear_index(order);
    for (KeptName& kept : order.m_Names)
        kept.m_Made = false;
}

bool peep_name_order_indexed() { return name_order().m_Indexed; }

bool peep_name_order_ready_to_resort(size_t changing) {
    NameOrder& order = name_order();
    if (!index_is_list(order))
        build_index(order);
    return index_is_list(order) && order.m_NextSequence <= UINT32_MAX - changing;
}

void peep_name_order_resort(const std::vector<Peep*>& renamed) {
    NameOrder& order = name_order();
    std::vector<uint8_t> moving(SPRITE_SLOT_COUNT, 0);
    for (const Peep* p : renamed)
        moving[p->m_Index] = 1;
    // Each renamed person goes in after every entry of its key that was there before it,
    // as one change after another would put it: the entries kept, in order, merged with
    // the new ones sorted by key and then by the order they changed in.
    std::vector<NameEntry> kept;
    kept.reserve(order.m_Size);
    for (const std::vector<NameEntry>& chunk : order.m_Chunks)
        for (const NameEntry& entry : chunk)
            if (!moving[entry.m_Slot])
                kept.push_back(entry);
    std::vector<NameEntry> fresh;
    fresh.reserve(renamed.size());
    for (const Peep* p : renamed) {
        name_of(order, *p);
        fresh.push_back(make_entry(order, p->m_Index));
    }
    // The new entries are in the order they changed in, so a stable sort by key alone
    // keeps that order among equal keys.
    const auto key_less = [&order](const NameEntry& a, const NameEntry& b) {
        if (a.m_High != b.m_High)
            return a.m_High < b.m_High;
        if (a.m_Low != b.m_Low)
            return a.m_Low < b.m_Low;
        return compare_keys(order, a, b) < 0;
    };
    std::stable_sort(fresh.begin(), fresh.end(), key_less);
    const auto less = [&order](const NameEntry& a, const NameEntry& b) { return entry_less(order, a, b); };
    std::vector<NameEntry> all(kept.size() + fresh.size());
    std::merge(kept.begin(), kept.end(), fresh.begin(), fresh.end(), all.begin(), less);

    const uint32_t next = order.m_NextSequence;
    const uint32_t generation = order.m_Generation;
    clear_index(order);
    order.m_NextSequence = next;
    uint16_t previous = SPRITE_INDEX_NONE;
    people_head() = all.empty() ? SPRITE_INDEX_NONE : all.front().m_Slot;
    for (const NameEntry& entry : all) {
        Peep* here = list_peep(entry.m_Slot);
        here->m_Previous = previous;
        here->m_Next = SPRITE_INDEX_NONE;
        if (Peep* before = list_peep(previous))
            before->m_Next = entry.m_Slot;
        if (order.m_Chunks.empty() || order.m_Chunks.back().size() >= CHUNK_MOST / 2)
            add_chunk(order);
        insert_entry(order, {order.m_Chunks.size() - 1, order.m_Chunks.back().size()}, entry);
        previous = entry.m_Slot;
    }
    order.m_Indexed = true;
    order.m_Generation = generation;
}
