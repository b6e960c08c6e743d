// The staff list model over the test park with staff hired through the game's commands: one
// type listed with its colour and wage, the map highlight, hires (and a refused one) seen in
// the same call, the page of rows with their order and patrol flags, what window updates
// refill or reload, uniforms, the tab icons and closing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/list_models_staff.h"
#include "game/core/locator_preview.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_patrol.h"
#include "tests/support/TestParkBuilder.h"

// The suite shares its name with the model's record; the namespace keeps them apart.
namespace staff_list_test {

// The bit in a sprite's flags that the model sets while the sprite is on the shown list.
constexpr uint16_t HIGHLIGHT = 0x0200;

// Starts each test with a newly built park and reset list models, and gives short ways to hire
// staff and to read the single model that the staff_list functions work on.
class StaffListModel : public TestParkTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the builder is given the path of the resources held by
        // the base class.
        TestParkTest::SetUp();
        TestParkBuilder builder(m_Resources.Path());
        ASSERT_TRUE(builder.Build());
        list_models_reset_all();
    }
    void TearDown() override {
        // Closing clears highlight flags on sprites, so it comes before the base class takes the
        // park down.
        staff_list_close();
        TestParkTest::TearDown();
    }
    // Returns the new member's sprite index; a negative value means that the hire failed, and
    // fails the test.
    int Hire(int type) {
        const int sprite = test_park_hire_staff(type, 62, 68);
        EXPECT_GE(sprite, 0);
        return sprite;
    }
    static ::StaffListModel& M() { return *staff_list_model(); }
    // m_Listed is a fixed array, of which the first m_Count entries are valid.
    static std::vector<uint16_t> Listed() { return {M().m_Listed, M().m_Listed + M().m_Count}; }
    static bool Highlighted(int sprite) { return (sprite_get(uint16_t(sprite))->m_Flags & HIGHLIGHT) != 0; }
    // Returns -1 when the sprite is not on the current page. Callers index m_Rows with the result,
    // so they ask just for members they expect on it.
    static int RowOf(int sprite) {
        for (int i = 0; i < M().m_RowCount; ++i)
            if (M().m_Rows[i].m_Sprite == sprite)
                return i;
        return -1;
    }
    // Window updates wait in a queue, so a command's effect on the model shows after this, not
    // straight after the command.
    static void Flush() {
        begin_window_update_batch();
        flush_window_updates();
    }
};

TEST_F(StaffListModel, EachTypeListsItsMembersWithItsColourAndWage) {
    const int handyman = Hire(STAFF_TYPE_HANDYMAN);
    // Hired between the two handymen, so the list has to skip a member in the middle.
    const int mechanic = Hire(STAFF_TYPE_MECHANIC);
    const int second = Hire(STAFF_TYPE_HANDYMAN);
    staff_list_open();
    EXPECT_EQ(M().m_StaffType, STAFF_TYPE_HANDYMAN);
    EXPECT_EQ(M().m_Wage, 500u);
    EXPECT_EQ(M().m_UniformColour, g_GameState.m_Park.m_Values.m_StaffColours[0]);
    EXPECT_EQ(Listed(), (std::vector<uint16_t>{uint16_t(handyman), uint16_t(second)}));
    // The hash starts at 0 and takes each index in turn as hash * 33 ^ index, so it changes with
    // the order too: 5 then 7 gives 165 ^ 7 = 162, while 7 then 5 gives 231 ^ 5 = 226.
    EXPECT_EQ(M().m_Hash, (0u * 33 ^ uint32_t(handyman)) * 33 ^ uint32_t(second));
    EXPECT_TRUE(Highlighted(handyman));
    EXPECT_FALSE(Highlighted(mechanic));
    struct Case {
        int m_Type;
        int m_Shown;
        uint32_t m_Wage;
        bool m_Uniform;
    };
    // Each case is the type asked for, the type shown, its wage and whether it wears a uniform.
    // Type 9 does not exist and falls back to type 0 with its wage of 500. Type 3 has no uniform,
    // so its colour reads 255.
    for (const Case& c :
         {Case{1, 1, 800, true}, Case{2, 2, 600, true}, Case{3, 3, 550, false}, Case{9, 0, 500, true}}) {
        staff_list_select_type(c.m_Type);
        EXPECT_EQ(M().m_StaffType, c.m_Shown) << c.m_Type;
        EXPECT_EQ(M().m_Wage, c.m_Wage) << c.m_Type;
        EXPECT_EQ(M().m_UniformColour, c.m_Uniform ? g_GameState.m_Park.m_Values.m_StaffColours[c.m_Shown] : 255)
            << c.m_Type;
        EXPECT_EQ(M().m_ListChanged, 1);
    }
    staff_list_select_type(STAFF_TYPE_MECHANIC);
    EXPECT_EQ(Listed(), std::vector<uint16_t>{uint16_t(mechanic)});
    EXPECT_TRUE(Highlighted(mechanic));
    EXPECT_FALSE(Highlighted(handyman));
    // Closing clears every highlight and the state.
    staff_list_close();
    EXPECT_FALSE(Highlighted(mechanic));
    EXPECT_EQ(M().m_StaffType, STAFF_LIST_CLOSED);
    EXPECT_EQ(M().m_UniformColour, STAFF_LIST_NO_UNIFORM);
    EXPECT_EQ(M().m_Count, 0);
    // Closing counts as a change of the list as well, since the members shown are gone.
    EXPECT_EQ(M().m_ListChanged, 1);
}

TEST_F(StaffListModel, AHireIsListedInTheSameCallAndARefusedOneLeavesItsError) {
    staff_list_open();
    staff_list_select_type(STAFF_TYPE_MECHANIC);
    // Clears the change left by opening and selecting, so the flags checked below come from the
    // hire.
    staff_list_clear_changes();
    staff_list_hire(STAFF_TYPE_MECHANIC);
    ASSERT_EQ(M().m_Hired, 1);
    EXPECT_EQ(M().m_HireFailed, 0);
    ASSERT_EQ(M().m_Count, 1);
    const uint16_t sprite = M().m_Listed[0];
    // The sprite index sits above the low byte, which is 8: sprite 3 would give 3 * 256 + 8 = 776.
    EXPECT_EQ(M().m_HiredStaff.m_Id, uint64_t(sprite) * 256 + 8);
    EXPECT_EQ(M().m_HiredStaff.m_X, int16_t(0x8000));
    EXPECT_EQ(M().m_HiredStaff.m_PickKind, 2);
    EXPECT_EQ(M().m_HiredStaff.m_Pointer, static_cast<void*>(staff_get(sprite)));
    EXPECT_EQ(M().m_ListChanged, 0);  // the hire flag makes the window reload
    staff_list_clear_changes();
    EXPECT_EQ(M().m_Hired, 0);

    // The park full of staff: the command's own reason, terminated.
    while (staff_list_model()->m_HireFailed == 0 && M().m_Count < STAFF_LIST_MAX + 5)
        staff_list_hire(STAFF_TYPE_MECHANIC);
    // The loop above ends at the first refusal. Its bound of STAFF_LIST_MAX + 5 turns a refusal
    // that does not come into a failed check here.
    ASSERT_EQ(M().m_HireFailed, 1);
    // The refused hire added nobody, so the count stands exactly at the maximum.
    EXPECT_EQ(M().m_Count, STAFF_LIST_MAX);
    EXPECT_STREQ(M().m_HireError, game_command_error_text());
    EXPECT_GT(std::strlen(M().m_HireError), 0u);
    // The last byte of the buffer stays 0, so even a reason that fills it remains a terminated
    // string.
    EXPECT_EQ(M().m_HireError[STAFF_LIST_ERROR_BYTES - 1], '\0');
}

TEST_F(StaffListModel, RowsCarryNamesOrdersAndPatrolAndThePageStopsAtTheEnd) {
    const int a = Hire(STAFF_TYPE_HANDYMAN);
    const int b = Hire(STAFF_TYPE_HANDYMAN);
    const int mechanic = Hire(STAFF_TYPE_MECHANIC);
    // For staff, m_TargetTimer holds the order bits. They are written directly here, before the
    // list is opened, so no window update is involved.
    staff_get(uint16_t(a))->m_TargetTimer = STAFF_ORDER_SWEEP | STAFF_ORDER_MOW;
    staff_get(uint16_t(mechanic))->m_TargetTimer = STAFF_ORDER_FIX;
    staff_list_open();
    // Asks for 32 rows and gets 2: the page ends with the list.
    staff_list_fill_rows(0, 32);
    ASSERT_EQ(M().m_RowCount, 2);
    EXPECT_EQ(M().m_RowsChanged, 1);
    const StaffListRow& row = M().m_Rows[RowOf(a)];
    EXPECT_GT(std::strlen(row.m_Name), 0u);
    EXPECT_GT(std::strlen(row.m_Action), 0u);
    // A handyman's orders go into the row's flags unshifted, beside the bit that marks a row just
    // filled.
    EXPECT_EQ(row.m_Flags, uint16_t(STAFF_ROW_REFILLED) | uint16_t(STAFF_ORDER_SWEEP | STAFF_ORDER_MOW));
    staff_list_select_type(STAFF_TYPE_MECHANIC);
    staff_list_fill_rows(0, 32);
    ASSERT_EQ(M().m_RowCount, 1);
    // A mechanic's orders are shifted up by 4, which keeps them apart from a handyman's in the
    // same flags.
    EXPECT_EQ(M().m_Rows[0].m_Flags, uint16_t(STAFF_ROW_REFILLED) | uint16_t(STAFF_ORDER_FIX << 4));

    // A page from the second member; none for n below 1 or a start past the end.
    staff_list_select_type(STAFF_TYPE_HANDYMAN);
    // Counting from 0, the page starts at the second of two members, so one row remains out of the
    // 5 asked for.
    staff_list_fill_rows(1, 5);
    ASSERT_EQ(M().m_RowCount, 1);
    EXPECT_EQ(M().m_Rows[0].m_Sprite, uint16_t(b));
    for (const auto& [first, n] : {std::pair{0, 0}, std::pair{0, -3}, std::pair{2, 5}, std::pair{-1, 5}}) {
        staff_list_fill_rows(first, n);
        EXPECT_EQ(M().m_RowCount, 0) << first << " " << n;
    }

    // A patrol area, then none after the areas are cleared.
    staff_patrol_tool_begin(uint16_t(a));
    staff_patrol_tool_select(uint16_t(a));
    staff_toggle_patrol_tile(62 * 32, 68 * 32);
    staff_patrol_tool_end();
    // The patrol flag is worked out when rows are filled, so they are filled again after each
    // change to the areas.
    staff_list_fill_rows(0, 32);
    EXPECT_NE(M().m_Rows[RowOf(a)].m_Flags & STAFF_ROW_PATROL, 0);
    staff_reset_patrol_areas();
    staff_list_fill_rows(0, 32);
    EXPECT_EQ(M().m_Rows[RowOf(a)].m_Flags & STAFF_ROW_PATROL, 0);
}

TEST_F(StaffListModel, AnOrdersChangeRefillsOnlyItsRowAndFiringReloads) {
    const int a = Hire(STAFF_TYPE_HANDYMAN);
    const int b = Hire(STAFF_TYPE_HANDYMAN);
    Flush();  // the hires' own updates
    staff_list_open();
    staff_list_fill_rows(0, 32);
    // Clears the flags set by opening and filling, so that what is read later comes from the
    // command.
    staff_list_clear_changes();
    ASSERT_EQ(M().m_RowCount, 2);
    ASSERT_NE(game_command_issue(GAME_COMMAND_SET_STAFF_ORDERS, 0, 0, GAME_COMMAND_FLAG_APPLY, b, STAFF_ORDER_WATER),
              GAME_COMMAND_FAILURE);
    Flush();
    // The same members are still listed, so the window needs new rows but no reload.
    EXPECT_EQ(M().m_ListChanged, 0);
    EXPECT_EQ(M().m_RowsChanged, 1);
    EXPECT_EQ(M().m_Rows[RowOf(b)].m_Flags, uint16_t(STAFF_ROW_REFILLED) | uint16_t(STAFF_ORDER_WATER));
    // The row had this flag from the first fill and has lost it, so the flag tells which rows the
    // latest update touched.
    EXPECT_EQ(M().m_Rows[RowOf(a)].m_Flags & STAFF_ROW_REFILLED, 0);

    staff_list_clear_changes();
    ASSERT_NE(game_command_issue(GAME_COMMAND_FIRE_STAFF, 0, 0, GAME_COMMAND_FLAG_APPLY, a), GAME_COMMAND_FAILURE);
    Flush();
    EXPECT_EQ(M().m_ListChanged, 1);
    // A changed list drops the page of rows, and they stay empty until the window asks for a page
    // again.
    EXPECT_EQ(M().m_RowCount, 0);
    EXPECT_EQ(Listed(), std::vector<uint16_t>{uint16_t(b)});
    // A full refresh reloads even with the set unchanged; a closed list hears nothing.
    staff_list_clear_changes();
    staff_list_on_window_update(0xFFFF);
    EXPECT_EQ(M().m_ListChanged, 1);
    staff_list_close();
    staff_list_clear_changes();
    staff_list_on_window_update(0xFFFF);
    EXPECT_EQ(M().m_ListChanged, 0);
}

// The list keeps the people list's order (by name) as members are renamed, hired and fired
// and guests come and go, however the model keeps what it walked.
TEST_F(StaffListModel, TheListFollowsThePeopleListsOrderThroughRenamesHiresAndFirings) {
    const int a = Hire(STAFF_TYPE_HANDYMAN);
    const int b = Hire(STAFF_TYPE_HANDYMAN);
    const int c = Hire(STAFF_TYPE_HANDYMAN);
    Hire(STAFF_TYPE_MECHANIC);
    staff_list_open();
    // Walks the people list itself on every call, which gives an expected order that owes nothing
    // to the model.
    const auto handymen_on_list = [] {
        std::vector<uint16_t> out;
        peep_for_each([&](SpriteRecord& sprite) {
            const Peep& p = *peep_of(&sprite);
            if (p.m_PeepType == PEEP_TYPE_STAFF && staff_type_of(p) == STAFF_TYPE_HANDYMAN)
                out.push_back(sprite.m_Index);
        });
        return out;
    };
    // Makes one change, sends a full refresh and compares the model with a new walk. The highlight
    // is checked too, as a member who joins the list must be given it.
    const auto listed_after = [&](const char* what, auto&& change) {
        change();
        staff_list_on_window_update(0xFFFF);
        EXPECT_EQ(Listed(), handymen_on_list()) << what;
        for (uint16_t listed : Listed())
            EXPECT_TRUE(Highlighted(listed)) << what;
    };
    listed_after("opened", [] {});
    // The names are chosen to sort to one end: "Aaron" brings the last member to the front, and
    // "Zoe" below sends the first to the back.
    listed_after("the last renamed to go first", [&] { ASSERT_EQ(peep_rename(uint16_t(c), "Aaron"), 1); });
    EXPECT_EQ(Listed().front(), uint16_t(c));
    listed_after("the first renamed to go last", [&] { ASSERT_EQ(peep_rename(uint16_t(a), "Zoe"), 1); });
    EXPECT_EQ(Listed().back(), uint16_t(a));
    listed_after("one fired", [&] {
        ASSERT_NE(game_command_issue(GAME_COMMAND_FIRE_STAFF, 0, 0, GAME_COMMAND_FLAG_APPLY, b), GAME_COMMAND_FAILURE);
    });
    listed_after("one hired", [&] { Hire(STAFF_TYPE_HANDYMAN); });
    std::vector<SpriteRecord*> guests;
    // Guests share the people list with staff, so their coming alters the links around the
    // handymen while the handymen's order must hold.
    listed_after("guests came", [&] {
        for (int i = 0; i < 3; ++i)
            guests.push_back(guest_create(62 * 32 + 16, 68 * 32 + 16, 14 * 8));
        ASSERT_NE(guests.back(), nullptr);
    });
    // Takes out the second of the three guests, so links change again without any change of staff.
    listed_after("a guest left", [&] { peep_remove_from_park(*peep_of(guests[1])); });
    listed_after("the last renamed to go first again", [&] { ASSERT_EQ(peep_rename(uint16_t(a), "Abel"), 1); });
    // Three hired at first, less b, plus one hired later.
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(StaffListModel, AUniformColourDressesEveryMemberOfTheType) {
    const int a = Hire(STAFF_TYPE_HANDYMAN);
    const int b = Hire(STAFF_TYPE_HANDYMAN);
    const int guard = Hire(STAFF_TYPE_SECURITY);
    // Read before the change, so the test can show that another type's clothing keeps its colour.
    const uint8_t guardShirt = peep_field_u8(*sprite_get(uint16_t(guard)), PEEP_FIELD_SHIRT_COLOUR);
    staff_list_open();
    staff_list_select_type(STAFF_TYPE_HANDYMAN);
    // One call has to reach the model, the park's stored colour for the type, and the shirt and
    // trousers of every handyman already hired.
    staff_list_set_uniform_colour(STAFF_TYPE_HANDYMAN, 5);
    EXPECT_EQ(M().m_UniformColour, 5);
    EXPECT_EQ(g_GameState.m_Park.m_Values.m_StaffColours[0], 5);
    for (int member : {a, b}) {
        EXPECT_EQ(peep_field_u8(*sprite_get(uint16_t(member)), PEEP_FIELD_SHIRT_COLOUR), 5);
        EXPECT_EQ(peep_field_u8(*sprite_get(uint16_t(member)), PEEP_FIELD_TROUSERS_COLOUR), 5);
    }
    EXPECT_EQ(peep_field_u8(*sprite_get(uint16_t(guard)), PEEP_FIELD_SHIRT_COLOUR), guardShirt);
    // Entertainers wear none.
    staff_list_select_type(STAFF_TYPE_ENTERTAINER);
    staff_list_set_uniform_colour(STAFF_TYPE_ENTERTAINER, 9);
    EXPECT_EQ(M().m_UniformColour, STAFF_LIST_NO_UNIFORM);
}

TEST_F(StaffListModel, TabIconsShowEachTypeInItsUniform) {
    // Set before the list is opened, so the mechanic's tab has a known colour to show.
    park_set_staff_colour(STAFF_TYPE_MECHANIC, 6);
    staff_list_open();
    struct Case {
        int m_Tab;
        uint8_t m_Set;
        uint32_t m_Colours;
        int16_t m_X, m_Y;
    };
    // The colour goes in from bit 19 beside a fixed high bit: 6 << 19 is 0x300000, which makes
    // 0x20300000. The entertainer's tab has no uniform, so nothing is added, and it has offsets of
    // its own.
    const Case cases[] = {
        {0, 1, uint32_t(g_GameState.m_Park.m_Values.m_StaffColours[0]) << 19 | 0x20000000u, 16, 20},
        {1, 2, 6u << 19 | 0x20000000u, 16, 20},
        {2, 3, uint32_t(g_GameState.m_Park.m_Values.m_StaffColours[2]) << 19 | 0x20000000u, 16, 20},
        {3, 6, 0, 18, 24},
    };
    for (const Case& c : cases) {
        // A copy, so filling in the images leaves the model's own record as it was.
        ObjectPreviewRecord record = M().m_TabImages[c.m_Tab];
        EXPECT_EQ(record.m_Category, OBJECT_PREVIEW_STAFF_TAB);
        // The tab at rest shows the image after the group's first one, with the colour bits
        // combined into the image number.
        const uint32_t still = (peep_animation_group(c.m_Set, 0).m_FirstImage + 1) | c.m_Colours;
        staff_list_tab_image(&record, 0, 13);
        EXPECT_EQ(record.m_Group.m_Images[0], still) << c.m_Tab;
        EXPECT_EQ(record.m_Group.m_OffsetX[0], c.m_X);
        EXPECT_EQ(record.m_Group.m_OffsetY[0], c.m_Y);
        // The second argument turns the animation on. 13 % 24 is 13, and without its two lowest
        // bits 12, so the picture changes once every four ticks.
        staff_list_tab_image(&record, 1, 13);
        EXPECT_EQ(record.m_Group.m_Images[0], still + 12) << c.m_Tab;  // (13 % 24) with the low bits cleared
    }
    ObjectPreviewRecord other = M().m_TabImages[0];
    other.m_Kind = 4;
    staff_list_tab_image(&other, 1, 13);
    EXPECT_EQ(other.m_Group.m_Images[0], 5235u);
    // Through the button-image dispatch.
    ObjectPreviewRecord dispatched = M().m_TabImages[3];
    // Must reach the same code as the direct call: tab 3 uses set 6 and has no colour bits, so the
    // plain image number is expected.
    object_button_image(&dispatched, 0, 0);
    EXPECT_EQ(dispatched.m_Group.m_Images[0], peep_animation_group(6, 0).m_FirstImage + 1);
}

}  // namespace staff_list_test
