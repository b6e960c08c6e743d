/*
 * Applies what the player changes in the person window: the name, the view, the tracking mark,
 * staff orders and the costume. Each adjust function clears the record's message through begin,
 * checks the control id, and returns 0 or a text id that finish has also stored in the record. The
 * next fill of the record turns that id into text. Names and staff orders go through the game's
 * own calls, while tracking and the view are written directly. The record may be null, and the
 * return value then carries the result alone.
 */
#include "game/peeps/person_window.h"

#include "engine/EngineLog.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_record.h"
#include "text_ids.h"

namespace {

constexpr uint16_t NO_HANDLER = TEXT_NAME_NOT_ALLOWED;

uint16_t begin(PersonWindowRecord* record) {
    if (record)
        record->m_Message = 0;
    return 0;
}

uint16_t finish(PersonWindowRecord* record, uint16_t message) {
    if (record)
        record->m_Message = message;
    return message;
}

// The range is tested before the slot is looked up; a slot that holds something other than a
// person also gives null.
Peep* person(int sprite) {
    if (sprite < 0 || sprite >= SPRITE_SLOT_COUNT)
        return nullptr;
    SpriteRecord* s = sprite_get(sprite);
    return s->m_Kind == SPRITE_KIND_PERSON ? peep_of(s) : nullptr;
}

void set_staff_orders(int sprite, int value) {
    game_command_issue(GAME_COMMAND_SET_STAFF_ORDERS, 0, 0, GAME_COMMAND_FLAG_APPLY, sprite, value);
}

// The orders bit each order control sets.
int order_bit(int id) {
    switch (id) {
    case PERSON_WINDOW_BOOL_ORDER_0:
    case PERSON_WINDOW_BOOL_MECHANIC_0: return 0;
    case PERSON_WINDOW_BOOL_ORDER_1:
    case PERSON_WINDOW_BOOL_MECHANIC_1: return 1;
    case PERSON_WINDOW_BOOL_ORDER_2: return 2;
    case PERSON_WINDOW_BOOL_ORDER_3: return 3;
    default: return -1;
    }
}

}  // namespace

uint16_t person_window_adjust_string(int sprite, PersonWindowRecord* record, int id, const char* text) {
    begin(record);
    if (id != PERSON_WINDOW_STRING_NAME) {
        engine_log("PERSONWINDOWADJUST_STRING no handler for id %d", id);
        return finish(record, NO_HANDLER);
    }
    char name[PERSON_WINDOW_NAME_BYTES];
    player_text_to_game_charset(text ? text : "", name, sizeof(name));
    if (peep_rename(uint16_t(sprite), name))
        return 0;
    return finish(record, g_GameCommandErrorReason);
}

// The view concerns the record alone, so the sprite number is unused. A value other than 0 also
// keeps the fill from adding random thoughts.
uint16_t person_window_adjust_value(int, PersonWindowRecord* record, int id, int32_t value) {
    begin(record);
    if (id != PERSON_WINDOW_VALUE_VIEW) {
        engine_log("PERSONWINDOWADJUST_VALUE no handler for id %d", id);
        return finish(record, NO_HANDLER);
    }
    if (record)
        record->m_Argument = value;
    return 0;
}

uint16_t person_window_adjust_bool(int sprite, PersonWindowRecord* record, int id, bool on) {
    begin(record);
    if (id < PERSON_WINDOW_BOOL_TRACKED || id > PERSON_WINDOW_BOOL_MECHANIC_1) {
        engine_log("PERSONWINDOWADJUST_BOOLU8 no handler for id %d", id);
        return finish(record, NO_HANDLER);
    }
    Peep* p = person(sprite);
    if (p == nullptr)
        return 0;
    if (id == PERSON_WINDOW_BOOL_TRACKED) {
        p->m_PeepFlags = on ? p->m_PeepFlags | PEEP_FLAG_TRACKING : p->m_PeepFlags & ~PEEP_FLAG_TRACKING;
        post_window_update(WINDOW_UPDATE_GUEST_LIST, uint16_t(sprite));
        return 0;
    }
    // The command takes the full set of orders, so the current bits are read first and one is
    // changed: with orders 5, switching on bit 1 sends 7.
    const uint8_t bit = uint8_t(1u << order_bit(id));
    const uint8_t orders = on ? uint8_t(p->m_TargetTimer | bit) : uint8_t(p->m_TargetTimer & ~bit);
    set_staff_orders(sprite, orders);
    return 0;
}

uint16_t person_window_adjust_menu(int sprite, PersonWindowRecord* record, int id, int32_t choice) {
    begin(record);
    if (id != PERSON_WINDOW_MENU_COSTUME) {
        engine_log("PERSONWINDOWADJUST_MENUOPTION no handler for id %d", id);
        return finish(record, NO_HANDLER);
    }
    // Without a record the list is built here, since choice is a row in the list and not a costume
    // number.
    DropdownList own;
    DropdownList* list = record ? &record->m_Costumes : &own;
    if (record == nullptr)
        peep_fill_costume_list(own);
    if (choice < 0 || choice >= list->m_Count || person(sprite) == nullptr)
        return finish(record, NO_HANDLER);
    const int32_t costume = list->m_Entries[choice].m_Value;
    // Marks the row at once; the next fill selects again from the person's actual sprite set.
    dropdown_list_select_value(*list, costume);
    // Costumes share the command with order bits, and the flag tells them apart, which leaves
    // seven bits for the costume.
    set_staff_orders(sprite, (costume & 0x7F) | PERSON_WINDOW_COSTUME_FLAG);
    return 0;
}
