// The staff list: one staff type's members with change detection by count and hash, the page
// of rows, the type's uniform colour and wage, hiring, and the map highlight of the listed
// members.
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/list_models_staff.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_patrol.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

StaffListModel s_Model;

// Bit in a sprite's m_Flags that marks a listed member.
constexpr uint16_t FLAG_LIST_HIGHLIGHT = 0x0200;
constexpr uint16_t ALL_STAFF = 0xFFFF;
constexpr int STAFF_TYPES = 4;
// Becomes -32768 when narrowed to the locator's signed 16-bit coordinate.
constexpr int32_t OFF_MAP_X = 0x8000;
constexpr uint8_t PICK_KIND_PERSON = 2;
constexpr uint8_t COSTUME_FIRST_SET = 4;

constexpr uint32_t TAB_BASE_IMAGE = 5235;
constexpr uint32_t TAB_REMAP_MODE = 0x20000000;
constexpr int TAB_COLOUR_SHIFT = 19;
constexpr uint8_t ENTERTAINER_SET = 6;

bool is_staff(const SpriteRecord& sprite) { return peep_of(&sprite)->m_PeepType == PEEP_TYPE_STAFF; }

// Order counts: ids 7 then 9 give 238, while 9 then 7 give 302. A reordered people list therefore
// also registers as a change.
uint32_t hash_step(uint32_t hash, uint16_t id) { return hash * 33u ^ id; }

// Types 0 to 2 have a colour entry; the last type and anything out of range get the no-uniform
// marker.
uint8_t uniform_colour_of(int type) {
    return type >= 0 && type < STAFF_TYPES - 1 ? g_GameState.m_Park.m_Values.m_StaffColours[type]
                                               : STAFF_LIST_NO_UNIFORM;
}

// The staff on the people list in its order, kept while the list has not changed: a staff
// member's change of state reloads the list, and a walk of every guest each time was a
// fiftieth of a busy park's tick.
struct StaffInListOrder {
    // Indices into g_GameState.m_Sprites.
    std::vector<uint16_t> m_Slots;
    uint32_t m_ListChanges = 0;
    // Needed because the people list's change counter may still equal the initial 0 before the
    // first walk.
    bool m_Made = false;
};
StaffInListOrder s_StaffOrder;

// Returns a reference to the static vector, which a later call may rebuild, so it should not be
// held across changes to the people list.
const std::vector<uint16_t>& staff_in_list_order() {
    StaffInListOrder& o = s_StaffOrder;
    if (o.m_Made && o.m_ListChanges == peep_motion_list_changes())
        return o.m_Slots;
    o.m_Slots.clear();
    peep_for_each([&](SpriteRecord& sprite) {
        if (is_staff(sprite))
            o.m_Slots.push_back(uint16_t(&sprite - g_GameState.m_Sprites));
    });
    o.m_ListChanges = peep_motion_list_changes();
    o.m_Made = true;
    return o.m_Slots;
}

// Every staff member loses the highlight; those of the listed type get it and are listed.
void collect(int32_t& count, uint32_t& hash) {
    count = 0;
    hash = 0;
    for (const uint16_t slot : staff_in_list_order()) {
        SpriteRecord& sprite = g_GameState.m_Sprites[slot];
        // Slots come from an earlier walk, so each record is tested again before its flags are
        // touched.
        if (!is_staff(sprite))
            continue;
        // Done before the type test, so members of the previously listed type lose their mark. For
        // the same reason the loop carries on after the list is full: those past STAFF_LIST_MAX
        // are unmarked, and neither listed nor hashed.
        sprite.m_Flags &= uint16_t(~FLAG_LIST_HIGHLIGHT);
        if (staff_type_of(*peep_of(&sprite)) != s_Model.m_StaffType || count >= STAFF_LIST_MAX)
            continue;
        sprite.m_Flags |= FLAG_LIST_HIGHLIGHT;
        s_Model.m_Listed[count++] = sprite.m_Index;
        hash = hash_step(hash, sprite.m_Index);
    }
}

// Runs on fresh rows and again on rows already shown, so it must replace the bits it owns without
// disturbing the others.
void fill_row(StaffListRow& row) {
    s_Model.m_RowsChanged = 1;
    row.m_Flags |= STAFF_ROW_REFILLED;
    row.m_Costume = 0;
    char status[STAFF_LIST_TEXT_BYTES];
    peep_get_name_and_status(row.m_Sprite, row.m_Name, status);
    std::memcpy(row.m_Action, status, sizeof(row.m_Action));
    // The copy may cut a long status short, so the last byte is forced to a terminator.
    row.m_Action[sizeof(row.m_Action) - 1] = '\0';
    Peep* member = staff_get(row.m_Sprite);
    // The row then keeps its name and status text, with costume 0 and no orders read.
    if (member == nullptr)
        return;
    // For mechanics and handymen the low bits of this field hold their orders.
    const uint8_t orders = member->m_TargetTimer;
    switch (staff_type_of(*member)) {
    case STAFF_TYPE_ENTERTAINER:
        // Costumes are numbered from set 4: set 6 is costume 2, and any lower set gives 0.
        row.m_Costume = member->m_SpriteSet >= COSTUME_FIRST_SET ? uint8_t(member->m_SpriteSet - COSTUME_FIRST_SET) : 0;
        break;
    case STAFF_TYPE_MECHANIC:
        // Two order bits move to bits 4 and 5, so orders 3 become 0x30. The old bits are cleared
        // first, or a withdrawn order would remain.
        row.m_Flags = uint16_t((row.m_Flags & ~STAFF_ROW_MECHANIC_ORDERS) | ((orders & 0x03) << 4));
        break;
    case STAFF_TYPE_HANDYMAN:
        // Four order bits stay in bits 0 to 3, clear of the mechanic's pair.
        row.m_Flags = uint16_t((row.m_Flags & ~STAFF_ROW_HANDYMAN_ORDERS) | (orders & 0x0F));
        break;
    default: break;
    }
    if (staff_has_patrol_area(*member))
        row.m_Flags |= STAFF_ROW_PATROL;
    else
        row.m_Flags &= uint16_t(~STAFF_ROW_PATROL);
}

// Touches the model only. Highlights on the sprites are removed by staff_list_close, which calls
// this afterwards.
void set_closed() {
    s_Model.m_Hired = 0;
    s_Model.m_HireFailed = 0;
    s_Model.m_ListChanged = 1;
    s_Model.m_RowsChanged = 0;
    s_Model.m_StaffType = STAFF_LIST_CLOSED;
    s_Model.m_UniformColour = STAFF_LIST_NO_UNIFORM;
    s_Model.m_Wage = 0;
    s_Model.m_Count = 0;
    s_Model.m_Hash = 0;
    s_Model.m_RowCount = 0;
}

}  // namespace

StaffListModel* staff_list_model() { return &s_Model; }

void staff_list_open() {
    for (int tab = 0; tab < STAFF_TYPES; ++tab) {
        ObjectPreviewRecord& record = s_Model.m_TabImages[tab];
        record = ObjectPreviewRecord{};
        record.m_Category = OBJECT_PREVIEW_STAFF_TAB;
        // The tab number doubles as the staff type when the tab image is chosen.
        record.m_Kind = uint8_t(tab);
    }
    staff_list_select_type(0);
}

void staff_list_select_type(int type) {
    s_Model.m_ListChanged = 1;
    s_Model.m_Count = 0;
    s_Model.m_RowCount = 0;
    // An invalid type becomes 0, which keeps the wage lookup below in range.
    s_Model.m_StaffType = uint8_t(type >= 0 && type < STAFF_TYPES ? type : 0);
    s_Model.m_UniformColour = uniform_colour_of(s_Model.m_StaffType);
    s_Model.m_Wage = g_StaffTypes[s_Model.m_StaffType].m_MonthlyWage;
    // Must come after m_StaffType is stored, since collect filters by it. Rows wait for
    // staff_list_fill_rows.
    collect(s_Model.m_Count, s_Model.m_Hash);
}

void staff_list_set_uniform_colour(int type, int colour) {
    if (type >= 0 && type < STAFF_TYPES - 1)
        park_set_staff_colour(type, uint8_t(colour));
    s_Model.m_ListChanged = 1;
    // Read back from the park's values instead of taken from the argument, so the model shows what
    // the park holds.
    s_Model.m_UniformColour = uniform_colour_of(type);
}

void staff_list_hire(int type) {
    g_GameCommandErrorTitle = TEXT_CANT_HIRE_STAFF;
    int32_t sprite = 0;
    int32_t unused = 0;
    // On success the command leaves the new member's sprite index in sprite, from which the
    // locator below is built.
    const int32_t result = game_command_issue(GAME_COMMAND_HIRE_STAFF, OFF_MAP_X, 0, GAME_COMMAND_FLAG_APPLY, 0, type,
                                              -1, -1, &sprite, &unused);
    if (result == GAME_COMMAND_FAILURE) {
        s_Model.m_HireFailed = 1;
        const char* error = game_command_error_text();
        // A missing error text becomes an empty string. strncpy does not terminate a text that
        // fills the buffer, so the next line does.
        std::strncpy(s_Model.m_HireError, error != nullptr ? error : "", sizeof(s_Model.m_HireError) - 1);
        s_Model.m_HireError[sizeof(s_Model.m_HireError) - 1] = '\0';
    } else {
        s_Model.m_Hired = 1;
        Locator& hired = s_Model.m_HiredStaff;
        // The sprite index sits above a low byte holding the locator kind: sprite 5 gives 1280
        // plus the kind.
        hired.m_Id = uint64_t(uint32_t(sprite)) * 256 + LOCATOR_KIND_PERSON;
        hired.m_ElementFlag = 0;
        hired.m_PickKind = PICK_KIND_PERSON;
        hired.m_X = int16_t(OFF_MAP_X);
        hired.m_Y = 0;
        hired.m_Z = 0;
        hired.m_Pointer = staff_get(uint16_t(sprite));
    }
    // The new member is listed at once; the window reloads because of the hire flags.
    if (s_Model.m_StaffType != STAFF_LIST_CLOSED)
        collect(s_Model.m_Count, s_Model.m_Hash);
}

void staff_list_fill_rows(int first, int count) {
    s_Model.m_RowCount = 0;
    // A negative first yields an empty page, not one clamped to the top.
    if (count < 1 || first < 0)
        return;
    const int n = count < STAFF_LIST_ROWS ? count : STAFF_LIST_ROWS;
    for (int i = first; i < first + n && i < s_Model.m_Count; ++i) {
        StaffListRow& row = s_Model.m_Rows[s_Model.m_RowCount++];
        // Wiped first, because fill_row clears only the order bits of the member's own type.
        row = StaffListRow{};
        row.m_Sprite = s_Model.m_Listed[i];
        fill_row(row);
    }
}

// The hire results are dropped as well, so the reader must take them before calling this.
void staff_list_clear_changes() {
    s_Model.m_ListChanged = 0;
    s_Model.m_RowsChanged = 0;
    for (StaffListRow& row : s_Model.m_Rows)
        row.m_Flags &= uint16_t(~STAFF_ROW_REFILLED);
    s_Model.m_Hired = 0;
    s_Model.m_HireFailed = 0;
}

// Walks the people list itself, so highlights go whichever type was listed.
void staff_list_close() {
    peep_for_each([](SpriteRecord& sprite) {
        if (is_staff(sprite))
            sprite.m_Flags &= uint16_t(~FLAG_LIST_HIGHLIGHT);
    });
    set_closed();
}

void staff_list_on_window_update(uint16_t sprite) {
    if (s_Model.m_StaffType == STAFF_LIST_CLOSED)
        return;
    int32_t count = 0;
    uint32_t hash = 0;
    // Also renews the highlights, even when the list turns out to be unchanged.
    collect(count, hash);
    // A different set with the same count and hash keeps its rows until the next full refresh.
    if (sprite == ALL_STAFF || count != s_Model.m_Count || hash != s_Model.m_Hash) {
        s_Model.m_ListChanged = 1;
        s_Model.m_RowsChanged = 0;
        // The page is dropped, not refilled; the reader has to request rows again.
        s_Model.m_RowCount = 0;
        s_Model.m_Count = count;
        s_Model.m_Hash = hash;
        return;
    }
    // Same members: only the row showing this sprite is rewritten.
    for (int i = 0; i < s_Model.m_RowCount && i < STAFF_LIST_ROWS; ++i)
        if (s_Model.m_Rows[i].m_Sprite == sprite)
            fill_row(s_Model.m_Rows[i]);
}

void staff_list_tab_image(ObjectPreviewRecord* record, int animate, uint32_t clock) {
    if (record == nullptr)
        return;
    SpriteGroup& g = record->m_Group;
    g.m_Count = 1;
    g.m_Images[0] = TAB_BASE_IMAGE;
    const int tab = record->m_Kind;
    // Unknown kinds keep the base image set above; the tab indexes the type and colour tables
    // below.
    if (tab >= STAFF_TYPES)
        return;
    const bool entertainer = tab == STAFF_TYPE_ENTERTAINER;
    const uint8_t set = entertainer ? ENTERTAINER_SET : g_StaffTypes[tab].m_SpriteSet;
    uint32_t image = peep_animation_group(set, 0).m_FirstImage + 1;
    // The colour goes into the bits from 19 up, next to the remap flag: colour 3 adds 3 << 19.
    // Entertainers are drawn without it.
    if (!entertainer)
        image |= uint32_t(g_GameState.m_Park.m_Values.m_StaffColours[tab]) << TAB_COLOUR_SHIFT | TAB_REMAP_MODE;
    // Six steps, four images apart, each held for four clock steps: clock 30 gives 6, rounded down
    // to 4.
    if (animate)
        image += (clock % 24) & ~3u;
    g.m_Images[0] = image;
    g.m_OffsetX[0] = int16_t(entertainer ? 18 : 16);
    g.m_OffsetY[0] = int16_t(entertainer ? 24 : 20);
}

// Wipes the tab records too, so staff_list_open has to set them again. Sprite highlights are not
// touched.
void staff_list_reset() {
    s_Model = StaffListModel{};
    set_closed();
}
