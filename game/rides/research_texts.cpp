/*
 * Turns the numeric research state of the park into ready strings and a few index bytes for
 * display. The current subject, the progress and the expected date are formatted first, each
 * through one helper that leaves an empty string for text id 0. The last invention is split into
 * kind, ride type and slot before its name is formatted. Nothing is kept between calls, and the
 * research state is only read.
 */
#include "game/rides/research_texts.h"

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/map/research.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr int RESEARCH_STAGE_COUNT = 3;
constexpr int RESEARCH_DAY_COUNT = 31;
constexpr int RESEARCH_MONTH_COUNT = 8;

// A loaded state may hold any byte: texts outside their tables stay empty.
void put(uint16_t id, char* out, const GameTextArgs* args = nullptr) {
    // Terminating first matters because the record may hold text from an earlier call, and id 0
    // writes nothing else.
    out[0] = '\0';
    if (id != 0)
        format_string(id, out, RESEARCH_TEXT_BYTES, args);
}

}  // namespace

void research_get_status_texts(ResearchStatusTexts* record) {
    if (!record)
        return;
    const ResearchState& s = g_GameState.m_Park.m_Research;
    uint16_t current = 0;
    if (s.m_Stage == RESEARCH_STAGE_INITIAL)
        current = TEXT_RESEARCH_CHOOSING;
    else if (s.m_Stage == RESEARCH_STAGE_DESIGNING)
        current = research_get_item_name_id(s.m_CurrentItem);
    else if (s.m_Stage == RESEARCH_STAGE_RESEARCHING && s.m_CurrentCategory < RESEARCH_CATEGORY_COUNT)
        current = uint16_t(TEXT_RESEARCH_CATEGORY + s.m_CurrentCategory);
    put(current, record->m_Current);
    put(s.m_Stage < RESEARCH_STAGE_COUNT ? uint16_t(TEXT_RESEARCH_STAGE + s.m_Stage) : 0, record->m_Progress);

    // The date needs both bytes in range, because each is added to the first id of a run of texts.
    // Day 30 is the last one accepted; 31 gives the unknown-date text.
    if (s.m_Stage != RESEARCH_STAGE_INITIAL && s.m_ExpectedDay != RESEARCH_EXPECTED_NONE &&
        s.m_ExpectedDay < RESEARCH_DAY_COUNT && s.m_ExpectedMonth < RESEARCH_MONTH_COUNT) {
        GameTextArgs args{};
        // Each argument is 16 bits wide, hence offsets 0 and 2.
        game_text_args_set_u16(args, 0, uint16_t(TEXT_DAY_OF_MONTH + s.m_ExpectedDay));
        game_text_args_set_u16(args, 2, uint16_t(TEXT_RESEARCH_MONTH + s.m_ExpectedMonth));
        put(TEXT_RESEARCH_DATE, record->m_Expected, &args);
    } else {
        put(TEXT_RESEARCH_DATE_UNKNOWN, record->m_Expected);
    }

    const int32_t last = s.m_LastInventedItem;
    // These defaults stand when the last item is negative, and m_LastRideType also keeps its 255
    // for scenery.
    record->m_LastKind = RESEARCH_LAST_NONE;
    record->m_LastRideType = RESEARCH_LAST_ITEM_NONE;
    record->m_LastItem = RESEARCH_LAST_ITEM_NONE;
    record->m_LastName[0] = '\0';
    if (last < 0)
        return;
    const uint32_t item = uint32_t(last);
    if (research_item_is_ride(item)) {
        record->m_LastKind = RESEARCH_LAST_RIDE;
        record->m_LastRideType = uint8_t(research_item_ride_type(item));
        record->m_LastItem = uint8_t(research_item_object_slot(item));
    } else {
        record->m_LastKind = RESEARCH_LAST_SCENERY;
        record->m_LastItem = uint8_t(item & 0xFF);
    }
    put(research_get_item_name_id(item), record->m_LastName);
}
