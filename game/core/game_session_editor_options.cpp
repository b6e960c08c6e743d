// The editor record's options part: money, guest and park rules.
#include "game/core/editor.h"
#include "game/core/editor_state_record.h"
#include "text_ids.h"

namespace {

// The options window's value ids.
enum : int {
    FIELD_INITIAL_CASH = 2,
    FIELD_INITIAL_LOAN = 3,
    FIELD_MAXIMUM_LOAN = 4,
    FIELD_INTEREST_RATE = 5,
    FIELD_CASH_PER_GUEST = 8,
    FIELD_HAPPINESS = 9,
    FIELD_HUNGER = 10,
    FIELD_THIRST = 11,
    FIELD_LAND_PRICE = 18,
    FIELD_RIGHTS_PRICE = 19,
    FIELD_ENTRY_PRICE = 20,
};

// Its switch ids.
enum : int {
    SWITCH_NO_MONEY = 0,
    SWITCH_FORBID_MARKETING = 1,
    SWITCH_LESS_INTENSE = 6,
    SWITCH_MORE_INTENSE = 7,
    SWITCH_FORBID_TREES = 12,
    SWITCH_FORBID_LANDSCAPE = 13,
    SWITCH_FORBID_HIGH = 14,
    SWITCH_HARDER_RATING = 15,
    SWITCH_HARDER_GUESTS = 16,
};

// The tab pictures: a stall for money, the guests' tab picture, a ride for the park.
constexpr uint32_t FINANCIAL_TAB_IMAGE = 5386;
constexpr uint32_t PARK_TAB_IMAGE = 5477;

void fill_tab_images(ObjectPreviewRecord (&images)[3]) {
    for (ObjectPreviewRecord& r : images)
        r = ObjectPreviewRecord{};
    images[0].m_Category = OBJECT_PREVIEW_OWN_IMAGE;
    images[0].m_OwnImage = FINANCIAL_TAB_IMAGE;
    images[1].m_Category = OBJECT_PREVIEW_GUEST_TAB;
    images[1].m_Kind = 0;
    images[2].m_Category = OBJECT_PREVIEW_OWN_IMAGE;
    images[2].m_OwnImage = PARK_TAB_IMAGE;
}

// The two park entry types (free entry, then paid entry); the editor's own list when it has
// been made, else made here from the same texts.
void fill_entry_types(DropdownList& list, uint8_t entryCharged) {
    const DropdownList& editor = editor_entry_choice_list();
    if (editor.m_Count == 2) {
        list = editor;
    } else {
        dropdown_list_reset(list);
        dropdown_list_add_string_id(list, TEXT_ENTRY_FREE_RIDES_CHARGE, 0);
        dropdown_list_add_string_id(list, TEXT_ENTRY_CHARGE_RIDES_FREE, 1);
    }
    list.m_Selected = entryCharged ? 1 : 0;
}

}  // namespace

void editor_record_fill_options(EditorStateRecord& record) {
    const EditorHudRecord& hud = editor_hud_record();
    fill_tab_images(record.m_OptionsTabImage);
    const uint8_t* on = hud.m_Switches;
    const ValueRange* field = hud.m_Fields;
    record.m_NoMoney = on[SWITCH_NO_MONEY];
    record.m_MarketingForbidden = on[SWITCH_FORBID_MARKETING];
    record.m_InitialCash = field[FIELD_INITIAL_CASH];
    record.m_InitialLoan = field[FIELD_INITIAL_LOAN];
    record.m_MaximumLoan = field[FIELD_MAXIMUM_LOAN];
    record.m_InterestRate = field[FIELD_INTEREST_RATE];
    record.m_PreferLessIntense = on[SWITCH_LESS_INTENSE];
    record.m_PreferMoreIntense = on[SWITCH_MORE_INTENSE];
    record.m_CashPerGuest = field[FIELD_CASH_PER_GUEST];
    record.m_InitialHappiness = field[FIELD_HAPPINESS];
    record.m_InitialHunger = field[FIELD_HUNGER];
    record.m_InitialThirst = field[FIELD_THIRST];
    record.m_TreeRemovalForbidden = on[SWITCH_FORBID_TREES];
    record.m_LandscapeChangesForbidden = on[SWITCH_FORBID_LANDSCAPE];
    record.m_HighConstructionForbidden = on[SWITCH_FORBID_HIGH];
    record.m_HarderParkRating = on[SWITCH_HARDER_RATING];
    record.m_HarderGuestGeneration = on[SWITCH_HARDER_GUESTS];
    fill_entry_types(record.m_ParkEntryTypeList, hud.m_EntryChoice);
    record.m_LandPrice = field[FIELD_LAND_PRICE];
    record.m_ConstructionRightsPrice = field[FIELD_RIGHTS_PRICE];
    record.m_EntryPrice = field[FIELD_ENTRY_PRICE];
}
