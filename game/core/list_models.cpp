/*
 * Resets are passed on to the guest, staff and ride list models, and ticks to the guest and ride
 * models. The two resets differ only in the flag that makes the ride list rebuild its names. The
 * other helpers fill a dropdown or value range owned by the caller. A dropdown is reset, then
 * filled, then given its selection, because the reset returns count and selection to 0 and the
 * selection searches just the entries already added.
 */
#include "game/core/list_models.h"
#include "game/core/list_models_staff.h"

#include "game/core/game_text.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// The reset and tick entry points of the three list models (list_models_guest.cpp,
// list_models_staff.cpp, list_models_ride.cpp) and the dropdown and value-range helpers.

void list_models_reset_all() {
    guest_list_reset();
    staff_list_reset();
    ride_list_reset(false);
}

void list_models_reset_and_name_rides() {
    guest_list_reset();
    staff_list_reset();
    ride_list_reset(true);
}

void list_models_tick() {
    guest_list_tick();
    ride_list_tick();
}

void dropdown_list_reset(DropdownList& list) {
    list.m_Count = 0;
    list.m_Selected = 0;
    get_string(TEXT_LIST_TITLE_DEFAULT, list.m_Title, sizeof(list.m_Title));
}

void dropdown_list_add_text(DropdownList& list, const char* text, int32_t value) {
    if (list.m_Count >= DROPDOWN_LIST_MAX)
        return;
    DropdownEntry& entry = list.m_Entries[list.m_Count++];
    // Null text is stored as an empty entry.
    string_copy_bounded(entry.m_Text, text ? text : "", sizeof(entry.m_Text));
    entry.m_Value = value;
    entry.m_Flag = 0;
}

void dropdown_list_add_string_id(DropdownList& list, uint16_t id, int32_t value) {
    if (list.m_Count >= DROPDOWN_LIST_MAX)
        return;
    char text[DROPDOWN_TEXT_BYTES];
    get_string(id, text, sizeof(text));
    dropdown_list_add_text(list, text, value);
}

void dropdown_list_select_value(DropdownList& list, int32_t value) {
    // The cap keeps the search inside m_Entries even if the count is too large.
    const int count = list.m_Count < DROPDOWN_LIST_MAX ? list.m_Count : DROPDOWN_LIST_MAX;
    for (int i = 0; i < count; ++i) {
        if (list.m_Entries[i].m_Value == value) {
            list.m_Selected = uint8_t(i);
            return;
        }
    }
}

void value_range_init(ValueRange& range, int32_t minimum, int32_t maximum, int32_t current, int32_t step) {
    range.m_Current = current;
    range.m_Minimum = minimum;
    range.m_Maximum = maximum;
    range.m_Step = step;
    range.m_Flag = 0;
}
