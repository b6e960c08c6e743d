/*
 * Checks the texts that describe research: current work, progress, expected date and last
 * invention. SetUp loads one ride object, one scenery group and a small language file whose
 * strings reveal which text number was chosen. Each test then edits the park's research state and
 * calls Get(), so a result reflects the state at that moment and must be fetched again after a
 * change.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/rides/research_texts.h"
#include "tests/game/map/ResearchTestSupport.h"
#include "tests/support/LanguageFileBuilder.h"
#include "text_ids.h"

namespace {

// Formats a text without arguments, as the reference for a name that the language file does not
// define.
std::string text(uint16_t id) {
    char out[RESEARCH_TEXT_BYTES];
    format_string(id, out, sizeof(out), nullptr);
    return out;
}

struct ResearchTexts : ResearchObjects {
    void SetUp() override {
        ResearchObjects::SetUp();
        Load({research_test_ride("RIDEA", {3, 255, 255}), research_test_group("GROUPA", {})});
        ResearchState& s = g_GameState.m_Park.m_Research;
        // Day and month count from zero: day 2 picks "3rd" and month 1 picks "April".
        s.m_ExpectedDay = 2;
        s.m_ExpectedMonth = 1;
        // No invention yet. Zero could not mark this, because 0 is the item of the first scenery
        // group.
        s.m_LastInventedItem = -1;
        // The date text nests its day and month texts (code 0x82).
        const std::string file = make_language_file({{TEXT_RESEARCH_DATE, "\x82 of \x82"},
                                                     {TEXT_DAY_OF_MONTH + 2, "3rd"},
                                                     {TEXT_RESEARCH_MONTH + 1, "April"},
                                                     {TEXT_RESEARCH_CHOOSING, "choosing"},
                                                     {TEXT_RESEARCH_CATEGORY + 4, "category 4"},
                                                     {TEXT_RESEARCH_STAGE, "stage 0"},
                                                     {TEXT_RESEARCH_STAGE + 1, "stage 1"},
                                                     {TEXT_RESEARCH_STAGE + 2, "stage 2"},
                                                     {TEXT_RESEARCH_DATE_UNKNOWN, "unknown"},
                                                     {TEXT_RIDE_TYPE_NAME + 3, "type 3"}});
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
    }
    void TearDown() override {
        // The language is global state, so it is unloaded before the base class tears down.
        game_text_unload_language();
        ResearchObjects::TearDown();
    }
    static ResearchStatusTexts Get() {
        ResearchStatusTexts r;
        // The filler bytes make a field that the call leaves unwritten show up, instead of reading
        // as zero or an empty text.
        std::memset(&r, 0x5A, sizeof(r));
        research_get_status_texts(&r);
        return r;
    }
    static ResearchState& S() { return g_GameState.m_Park.m_Research; }
};

}  // namespace

TEST_F(ResearchTexts, EachStageNamesItsWorkProgressAndDate) {
    S().m_Stage = RESEARCH_STAGE_INITIAL;
    ResearchStatusTexts r = Get();
    EXPECT_STREQ(r.m_Current, "choosing");
    EXPECT_STREQ(r.m_Progress, "stage 0");
    EXPECT_STREQ(r.m_Expected, "unknown");  // no date while choosing

    S().m_Stage = RESEARCH_STAGE_RESEARCHING;
    S().m_CurrentCategory = 4;
    r = Get();
    EXPECT_STREQ(r.m_Current, "category 4");
    EXPECT_STREQ(r.m_Progress, "stage 1");
    EXPECT_STREQ(r.m_Expected, "3rd of April");

    S().m_Stage = RESEARCH_STAGE_DESIGNING;
    S().m_CurrentItem = research_ride_item(3, 0);
    // The month is still 1, so the missing day alone turns the date into "unknown".
    S().m_ExpectedDay = RESEARCH_EXPECTED_NONE;
    r = Get();
    EXPECT_STREQ(r.m_Current, "type 3");
    EXPECT_STREQ(r.m_Progress, "stage 2");
    EXPECT_STREQ(r.m_Expected, "unknown");
}

TEST_F(ResearchTexts, TheLastInventionByKind) {
    ResearchStatusTexts r = Get();
    EXPECT_EQ(r.m_LastKind, RESEARCH_LAST_NONE);
    EXPECT_EQ(r.m_LastItem, 255);
    EXPECT_STREQ(r.m_LastName, "");

    S().m_LastInventedItem = int32_t(research_ride_item(3, 0));
    r = Get();
    EXPECT_EQ(r.m_LastKind, RESEARCH_LAST_RIDE);
    EXPECT_EQ(r.m_LastRideType, 3);
    EXPECT_EQ(r.m_LastItem, 0);
    EXPECT_STREQ(r.m_LastName, "type 3");

    S().m_LastInventedItem = 0;
    r = Get();
    EXPECT_EQ(r.m_LastKind, RESEARCH_LAST_SCENERY);
    EXPECT_EQ(r.m_LastItem, 0);
    EXPECT_EQ(r.m_LastName, text(research_get_item_name_id(0)));
    // Two empty texts would also be equal, so this makes sure the comparison above had a real name
    // to work with.
    EXPECT_STRNE(r.m_LastName, "");
}

TEST_F(ResearchTexts, BytesOutsideTheirTablesGiveEmptyTexts) {
    S().m_Stage = 9;
    S().m_CurrentCategory = 200;
    S().m_ExpectedDay = 77;
    ResearchStatusTexts r = Get();
    EXPECT_STREQ(r.m_Current, "");
    EXPECT_STREQ(r.m_Progress, "");
    EXPECT_STREQ(r.m_Expected, "unknown");
    // A valid stage brings the category into use, so now 200 is what empties the text, where
    // before it was stage 9.
    S().m_Stage = RESEARCH_STAGE_RESEARCHING;
    r = Get();
    EXPECT_STREQ(r.m_Current, "");
}
