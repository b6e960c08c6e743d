// The guest list: filtering with change detection by count and hash, the page of rows,
// the summary groups and the map highlight of the listed guests.
#include <cstring>

#include "game/core/game_text.h"
#include "game/core/list_models.h"
#include "game/core/list_windows.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// The single instance behind guest_list_model(). A reset assigns into it, so pointers to it stay
// valid.
GuestListModel s_Model;

// A working mark kept in the sprite's own flags: build_groups sets it on the guests in the park
// and clears it once a guest has been handled.
constexpr uint16_t FLAG_GROUPING_MARK = 0x0008;
constexpr uint16_t FLAG_LIST_HIGHLIGHT = 0x0200;
constexpr uint16_t ALL_GUESTS = 0xFFFF;
constexpr uint8_t REGROUP_TICKS = 255;
constexpr int FORMAT_BYTES = 512;

constexpr uint32_t TAB_BASE_IMAGE = 5235;
constexpr uint32_t TAB_GUEST_COLOURS = 0xA1600000;  // remap colours 12 and 1, remap mode 5
constexpr uint32_t TAB_SUMMARY_IMAGE = 5603;

bool in_park(const SpriteRecord& sprite) {
    const Peep& p = *peep_of(&sprite);
    return p.m_PeepType == PEEP_TYPE_GUEST && p.m_OutsidePark == 0;
}

bool is_guest(const SpriteRecord& sprite) { return peep_of(&sprite)->m_PeepType == PEEP_TYPE_GUEST; }

struct GuestText {
    uint16_t m_Id;
    uint32_t m_Args[2];
};

// A fresh argument block each time, so the stored words never carry another text's leftovers.
GuestText guest_text(const SpriteRecord& sprite, int kind, GameTextArgs& args) {
    game_text_args_clear(args);
    GuestText t{};
    t.m_Id = peep_get_status_or_thought(sprite, kind, args);
    // The text id and these first eight argument bytes together identify a text, so the same id
    // with other arguments counts as different. The caller's args stay filled and can be formatted
    // afterwards.
    std::memcpy(t.m_Args, args.m_Bytes, sizeof(t.m_Args));
    return t;
}

bool same_text(const GuestText& a, uint16_t id, const uint32_t args[2]) {
    return a.m_Id == id && a.m_Args[0] == args[0] && a.m_Args[1] == args[1];
}

void format_display(uint16_t id, const GameTextArgs& args, char* out, size_t capacity) {
    char text[FORMAT_BYTES];
    format_string(id, text, sizeof(text), &args);
    game_charset_to_utf8(text, out, capacity);
}

bool matches(const SpriteRecord& sprite, const GuestListModel& m) {
    const Peep& p = *peep_of(&sprite);
    GameTextArgs args{};
    // Kind 0 asks for the status and kind 1 for the thought. GUEST_FILTER_NONE has no case because
    // filter() does not call this function for it.
    switch (m.m_FilterType) {
    case GUEST_FILTER_STATUS: return same_text(guest_text(sprite, 0, args), m.m_FilterValue, m.m_FilterArgs);
    case GUEST_FILTER_THOUGHT: return same_text(guest_text(sprite, 1, args), m.m_FilterValue, m.m_FilterArgs);
    case GUEST_FILTER_ON_RIDE:
        return (p.m_State == PEEP_STATE_ON_RIDE || p.m_State == PEEP_STATE_ENTERING_RIDE) &&
               p.m_CurrentRide == m.m_FilterValue;
    case GUEST_FILTER_QUEUING:
        return (p.m_State == PEEP_STATE_QUEUING_FRONT || p.m_State == PEEP_STATE_QUEUING) &&
               p.m_CurrentRide == m.m_FilterValue;
    case GUEST_FILTER_THINKING_OF_RIDE: {
        // Only the first thought counts, and only while its freshness is 5 or less.
        const PeepThought& t = p.m_Thoughts[0];
        return t.m_Freshness <= 5 && t.m_Type != PEEP_THOUGHT_NONE && peep_thought_names_ride(t.m_Type) &&
               t.m_Argument == m.m_FilterValue;
    }
    default: return false;
    }
}

// Rewrites the listed ids and the highlights; returns the count, the hash through `hash`.
int32_t filter(uint32_t& hash) {
    GuestListModel& m = s_Model;
    int32_t count = 0;
    hash = 0;
    peep_for_each([&](SpriteRecord& sprite) {
        if (!is_guest(sprite))
            return;
        // Cleared before the park and capacity tests, so that a guest who left the park or no
        // longer fits in the list loses an old highlight too.
        sprite.m_Flags &= uint16_t(~FLAG_LIST_HIGHLIGHT);
        if (!in_park(sprite) || count >= GUEST_LIST_LISTED_MAX)
            return;
        if (m.m_FilterType != GUEST_FILTER_NONE) {
            if (!matches(sprite, m))
                return;
            // Highlights need both an active filter and view mode 0; an unfiltered list marks
            // nobody.
            if (m.m_ViewMode == 0)
                sprite.m_Flags |= FLAG_LIST_HIGHLIGHT;
        }
        m.m_Listed[count++] = sprite.m_Index;
        hash = guest_list_hash_step(hash, sprite.m_Index);
    });
    return count;
}

// The hash goes straight into the model here. guest_list_on_window_update passes a local instead,
// because it still has to compare with the old one.
void filter_into_model() { s_Model.m_ListedCount = filter(s_Model.m_ListHash); }

// Drops the rows and reports a changed list; the page stays empty until guest_list_fill_rows is
// called again.
void empty_page() {
    s_Model.m_RowsChanged = 0;
    s_Model.m_ListChanged = 1;
    s_Model.m_RowCount = 0;
}

void clear_highlights() {
    peep_for_each([](SpriteRecord& sprite) {
        if (is_guest(sprite))
            sprite.m_Flags &= uint16_t(~FLAG_LIST_HIGHLIGHT);
    });
}

// Expects row.m_Sprite to be set. The change flags go up even when the guest no longer exists, so
// that the blanked texts are noticed.
void fill_row(GuestListRow& row) {
    s_Model.m_RowsChanged = 1;
    row.m_Changed = 1;
    const Peep* p = peep_get(row.m_Sprite);
    if (p == nullptr) {
        row.m_Name[0] = 0;
        row.m_Text[0] = 0;
        return;
    }
    const SpriteRecord& sprite = *peep_sprite(*p);
    GameTextArgs args{};
    const uint16_t name = peep_get_name_args(sprite, args, 0);
    format_display(name, args, row.m_Name, sizeof(row.m_Name));
    // The name has to be formatted before this call, which clears and refills the same argument
    // block.
    const GuestText text = guest_text(sprite, s_Model.m_SummaryKind, args);
    row.m_Text[0] = 0;
    if (text.m_Id != 0)
        format_display(text.m_Id, args, row.m_Text, sizeof(row.m_Text));
    row.m_ItemsLow = p->m_ItemsLow;
    row.m_ItemsHigh = p->m_ItemsHigh;
    row.m_Tracked = (p->m_PeepFlags & PEEP_FLAG_TRACKING) ? 1 : 0;
    row.m_Face = uint8_t(peep_get_face_index(sprite));
}

// Groups the guests in the park by equal text. The first guest still marked opens a group and
// claims the later guests with the same text. With texts x, y, x, the first guest opens a group
// and takes the third (count 2), the second opens its own (count 1), and the third is passed over
// because its mark is gone.
void build_groups() {
    GuestListModel& m = s_Model;
    m.m_GroupsChanged = 1;
    m.m_GroupCount = 0;
    // Restarted on each build, before the early return, so a rebuild asked for by the window also
    // puts off the next timed one.
    m.m_RegroupCountdown = REGROUP_TICKS;
    if (peep_list_first() == 0xFFFF)
        return;
    peep_for_each([](SpriteRecord& sprite) {
        if (in_park(sprite))
            sprite.m_Flags |= FLAG_GROUPING_MARK;
    });
    const int kind = m.m_SummaryKind;
    // Returning from the callback does not end the walk, so this flag makes the remaining calls
    // return at once. Marks left over are set afresh by the next build.
    bool full = false;
    peep_for_each([&](SpriteRecord& g) {
        if (full || !(g.m_Flags & FLAG_GROUPING_MARK) || !in_park(g))
            return;
        g.m_Flags &= uint16_t(~FLAG_GROUPING_MARK);
        GameTextArgs args{};
        const GuestText t = guest_text(g, kind, args);
        // A guest without a text has already lost its mark and belongs to no group.
        if (t.m_Id == 0)
            return;
        if (m.m_GroupCount >= GUEST_LIST_GROUPS) {
            full = true;
            return;
        }
        GuestListGroup& group = m.m_Groups[m.m_GroupCount++];
        group.m_TextId = t.m_Id;
        group.m_Args[0] = t.m_Args[0];
        group.m_Args[1] = t.m_Args[1];
        group.m_ThoughtType = kind == 0 ? GUEST_LIST_NO_THOUGHT : peep_of(&g)->m_Thoughts[0].m_Type;
        group.m_Faces[0] = uint8_t(peep_get_face_index(g));
        group.m_FacesStored = 1;
        group.m_GuestCount = 1;
        // The rest of the people list from the opener on.
        int steps = 0;
        // The step limit bounds the walk whatever the links contain.
        for (uint16_t i = peep_list_next(g.m_Index); i != 0xFFFF && steps < GUEST_LIST_LISTED_MAX; ++steps) {
            SpriteRecord* h = peep_at(i);
            if (h == nullptr)
                break;
            // Advanced before the tests below, since their continue would otherwise look at the
            // same guest again.
            i = peep_list_next(i);
            if (!in_park(*h) || !(h->m_Flags & FLAG_GROUPING_MARK))
                continue;
            if (!same_text(guest_text(*h, kind, args), t.m_Id, t.m_Args))
                continue;
            h->m_Flags &= uint16_t(~FLAG_GROUPING_MARK);
            ++group.m_GuestCount;
            // Faces stop at the array's size while the guest count goes on.
            if (group.m_FacesStored < GUEST_LIST_GROUP_FACES)
                group.m_Faces[group.m_FacesStored++] = uint8_t(peep_get_face_index(*h));
        }
    });
    for (int i = 0; i < m.m_GroupCount; ++i) {
        GuestListGroup& group = m.m_Groups[i];
        GameTextArgs args{};
        // The name is built from the same eight bytes that the grouping compared.
        std::memcpy(args.m_Bytes, group.m_Args, sizeof(group.m_Args));
        format_display(group.m_TextId, args, group.m_Name, sizeof(group.m_Name));
        // The groups stay where they are; only this index array is sorted, and rows are looked up
        // through it.
        m.m_GroupOrder[i] = uint8_t(i);
    }
    // Largest first; a later group takes the place only when strictly larger.
    for (int j = 0; j + 1 < m.m_GroupCount; ++j) {
        // Guest counts 3, 3, 5 turn the order 0, 1, 2 into 2, 1, 0: the swap that brings the
        // largest forward can reverse equal groups.
        int best = j;
        for (int k = j + 1; k < m.m_GroupCount; ++k)
            if (m.m_Groups[m.m_GroupOrder[k]].m_GuestCount > m.m_Groups[m.m_GroupOrder[best]].m_GuestCount)
                best = k;
        const uint8_t swap = m.m_GroupOrder[j];
        m.m_GroupOrder[j] = m.m_GroupOrder[best];
        m.m_GroupOrder[best] = swap;
    }
}

void set_title(uint16_t id, const GameTextArgs& args) {
    format_display(id, args, s_Model.m_FilterTitle, sizeof(s_Model.m_FilterTitle));
}

}  // namespace

GuestListModel* guest_list_model() { return &s_Model; }

void guest_list_reset() {
    GuestListModel& m = s_Model;
    // These two are carried across the assignment, which replaces the whole model.
    const uint8_t view = m.m_ViewMode;
    const uint8_t countdown = m.m_RegroupCountdown;
    m = GuestListModel{};
    m.m_ListChanged = 1;
    m.m_ViewMode = view;
    m.m_RegroupCountdown = countdown;
}

void guest_list_open() {
    GuestListModel& m = s_Model;
    for (int tab = 0; tab < 2; ++tab) {
        ObjectPreviewRecord& r = m.m_TabImages[tab];
        r = ObjectPreviewRecord{};
        r.m_Category = OBJECT_PREVIEW_GUEST_TAB;
        // The kind is the tab number that guest_list_tab_image switches on.
        r.m_Kind = uint8_t(tab);
    }
    m.m_Open = 1;
    build_groups();
    filter_into_model();
    m.m_ListChanged = 1;
}

void guest_list_close() {
    GuestListModel& m = s_Model;
    // The highlights live in the sprites, not in the model, so they must be removed separately or
    // they would outlast the list.
    clear_highlights();
    m.m_Open = 0;
    m.m_ListChanged = 1;
    m.m_GroupsChanged = 1;
    m.m_RowsChanged = 0;
    // With the filter gone, a later open lists the guests in the park unfiltered unless a new
    // filter is set.
    m.m_FilterType = GUEST_FILTER_NONE;
    m.m_FilterTitle[0] = 0;
    m.m_ListedCount = 0;
    m.m_RowCount = 0;
    m.m_GroupCount = 0;
}

void guest_list_clear_changes() {
    GuestListModel& m = s_Model;
    m.m_ListChanged = 0;
    m.m_GroupsChanged = 0;
    m.m_RowsChanged = 0;
    for (int i = 0; i < m.m_RowCount && i < GUEST_LIST_ROWS; ++i)
        m.m_Rows[i].m_Changed = 0;
}

void guest_list_set_view_mode(int mode) {
    s_Model.m_ViewMode = uint8_t(mode);
    // Returning to mode 0 restores no highlights by itself; they come back when filter() next
    // runs.
    if (mode == 1)
        clear_highlights();
}

void guest_list_set_summary_kind(int kind) {
    GuestListModel& m = s_Model;
    // Stored first, because both fill_row and build_groups read it. The rows on the page are
    // refilled since their text column shows this kind; the filter is not touched.
    m.m_SummaryKind = uint8_t(kind);
    for (int i = 0; i < m.m_RowCount && i < GUEST_LIST_ROWS; ++i)
        fill_row(m.m_Rows[i]);
    build_groups();
}

void guest_list_set_ride_filter(int type, int ride) {
    GuestListModel& m = s_Model;
    m.m_FilterTitle[0] = 0;
    m.m_FilterType = uint8_t(type);
    m.m_FilterValue = uint16_t(ride);
    m.m_FilterArgs[0] = 0;
    m.m_FilterArgs[1] = 0;
    GameTextArgs args{};
    const Ride* r = ride_get_used(ride);
    // The ride name's arguments start at byte 2, leaving bytes 0 and 1 for the 16-bit value each
    // case below puts in front of them.
    if (r != nullptr)
        ride_set_name_args(*r, args, 2);
    switch (type) {
    case GUEST_FILTER_THINKING_OF_RIDE:
        game_text_args_set_u16(args, 0, 0xFFFF);
        set_title(TEXT_GUEST_LIST_TITLE_THOUGHTS, args);
        break;
    case GUEST_FILTER_QUEUING:
        game_text_args_set_u16(args, 0, TEXT_PEEP_QUEUING_FOR);
        set_title(TEXT_GUEST_LIST_TITLE_RIDE, args);
        break;
    case GUEST_FILTER_ON_RIDE: {
        // When the ride is not in use, the title takes the "on ride" wording.
        const bool inside = r != nullptr && ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_LONG_RIDE_THOUGHT);
        game_text_args_set_u16(args, 0, inside ? TEXT_PEEP_IN_RIDE : TEXT_PEEP_ON_RIDE);
        set_title(TEXT_GUEST_LIST_TITLE_RIDE, args);
        break;
    }
    default: break;
    }
    empty_page();
    filter_into_model();
}

void guest_list_set_thought_filter(int thought) {
    GuestListModel& m = s_Model;
    m.m_SummaryKind = 1;
    m.m_FilterType = GUEST_FILTER_THOUGHT;
    // Thought texts are numbered consecutively from TEXT_THOUGHT, so thought 5 is matched by the
    // id TEXT_THOUGHT + 5. With both arguments zero, a thought text that carries a nonzero
    // argument does not match.
    m.m_FilterValue = uint16_t(TEXT_THOUGHT + thought);
    m.m_FilterArgs[0] = 0;
    m.m_FilterArgs[1] = 0;
    m.m_FilterTitle[0] = 0;
    // A number past the thought types names no text of theirs: no title, and nobody matches.
    if (thought >= 0 && thought < PEEP_THOUGHT_TYPE_COUNT) {
        GameTextArgs args{};
        set_title(m.m_FilterValue, args);
    }
    empty_page();
    filter_into_model();
}

void guest_list_filter_by_group(int row) {
    GuestListModel& m = s_Model;
    // A row outside the groups removes the filter and its title.
    if (row < 0 || row >= m.m_GroupCount) {
        guest_list_set_ride_filter(GUEST_FILTER_NONE, 0);
        return;
    }
    // The row is a display position. With the order 2, 1, 0, row 0 means m_Groups[2].
    const GuestListGroup& group = m.m_Groups[m.m_GroupOrder[row]];
    m.m_FilterType = m.m_SummaryKind != 0 ? GUEST_FILTER_THOUGHT : GUEST_FILTER_STATUS;
    m.m_FilterValue = group.m_TextId;
    m.m_FilterArgs[0] = group.m_Args[0];
    m.m_FilterArgs[1] = group.m_Args[1];
    GameTextArgs args{};
    std::memcpy(args.m_Bytes, group.m_Args, sizeof(group.m_Args));
    set_title(group.m_TextId, args);
    empty_page();
    filter_into_model();
}

void guest_list_fill_rows(int first, int count) {
    GuestListModel& m = s_Model;
    m.m_RowCount = 0;
    if (count < 1)
        return;
    // 64 bits keep the sum from overflowing when first is near the int limit. With 10 guests
    // listed, first 8 and count 5 give two rows; first -2 and count 5 give three, for positions 0
    // to 2.
    const int64_t last = int64_t(first) + (count < GUEST_LIST_ROWS ? count : GUEST_LIST_ROWS);
    for (int64_t i = first; i < last; ++i) {
        // Positions outside the list, before it as well as past it, are skipped.
        if (i < 0 || i >= m.m_ListedCount)
            continue;
        GuestListRow& row = m.m_Rows[m.m_RowCount++];
        row.m_Sprite = m.m_Listed[i];
        row.m_Name[0] = 0;
        row.m_Text[0] = 0;
        fill_row(row);
    }
}

void guest_list_tick() {
    // The old value is tested, so a countdown from 255 rebuilds on the 256th tick. While the list
    // is closed the countdown stands still.
    if (s_Model.m_Open && s_Model.m_RegroupCountdown-- == 0)
        build_groups();
}

// A different set that happens to have the same count and hash keeps its stale rows until
// the next full refresh; the odds are accepted for a check this cheap.
void guest_list_on_window_update(uint16_t sprite) {
    GuestListModel& m = s_Model;
    if (!m.m_Open)
        return;
    uint32_t hash = 0;
    // The full filter runs even for one guest, whose change may add or remove it. It has already
    // rewritten m_Listed and the highlights, so a changed set needs just the count and hash stored
    // below.
    const int32_t count = filter(hash);
    if (sprite == ALL_GUESTS || count != m.m_ListedCount || hash != m.m_ListHash) {
        empty_page();
        m.m_ListedCount = count;
        m.m_ListHash = hash;
        return;
    }
    // Same set: the rows keep their places and just those of this guest are refilled.
    for (int i = 0; i < m.m_RowCount && i < GUEST_LIST_ROWS; ++i)
        if (m.m_Rows[i].m_Sprite == sprite)
            fill_row(m.m_Rows[i]);
}

void guest_list_tab_image(ObjectPreviewRecord* record, int animate, uint32_t clock) {
    if (record == nullptr)
        return;
    SpriteGroup& g = record->m_Group;
    g.m_Count = 1;
    // Stays in place for a kind other than 0 and 1.
    g.m_Images[0] = TAB_BASE_IMAGE;
    switch (record->m_Kind) {
    case 0: {
        uint32_t image = (peep_animation_group(0, 0).m_FirstImage + 1) | TAB_GUEST_COLOURS;
        // The image advances in steps of 4 from 0 to 20, each held for four clock units: clock 13
        // adds 12, and clock 30 wraps to 6 and adds 4.
        if (animate)
            image += (clock % 24) & ~3u;
        g.m_Images[0] = image;
        g.m_OffsetX[0] = 16;
        g.m_OffsetY[0] = 20;
        break;
    }
    // Eight consecutive images, four clock units each: clock 13 shows 5603 + 3, and clock 35 is
    // back at 5603.
    case 1: g.m_Images[0] = animate ? TAB_SUMMARY_IMAGE + (clock / 4) % 8 : TAB_SUMMARY_IMAGE; break;
    default: break;
    }
}
