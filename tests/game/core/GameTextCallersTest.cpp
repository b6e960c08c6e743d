// The game's own callers through the built English language file: each text takes exactly
// the arguments its caller writes and reads as an English line (no guest name where a
// ride or park belongs, no stale argument of an earlier text).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_window_data.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_status.h"
#include "tests/support/RecordingHudTarget.h"
#include "tests/support/TestParkBuilder.h"
#include "text_ids.h"

namespace {

// Integer division by 31 gives a rough day length. It only sets how long the guest simulation
// below runs, so it need not match the calendar exactly.
constexpr int TICKS_PER_DAY = DATE_TICKS_PER_MONTH / 31;

// Returns an empty string when the file cannot be opened, so the caller's check for empty covers a
// missing file as well as one without content. Binary mode keeps the bytes unchanged, as the
// loader checks sizes.
std::string read_all(const std::string& path) {
    std::string bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    char buffer[65536];
    // fread returns the number of bytes it got, so a short last block is appended at its true
    // length, and 0 ends the loop.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

// Puts a built park with one known ride under the real English texts, so that the tests can
// compare whole sentences.
struct GameTextCallers : TestParkTest {
    void SetUp() override {
        TestParkTest::SetUp();
        // Drops texts an earlier test may have loaded, so the lines compared here come from the
        // file read below.
        game_text_unload_language();
        set_game_language(0);  // English month names, whatever an earlier test left
        const std::string image = read_all(std::string(PW_RESOURCE_DIR_DEFAULT) + "/English.lng");
        ASSERT_FALSE(image.empty());
        ASSERT_TRUE(load_language_file_bytes(image.data(), image.size()));
        track_data_init_motion();
        TestParkBuilder builder(m_Resources.Path());
        ASSERT_TRUE(builder.Build());
        ASSERT_TRUE(builder.Arrivals(0));
        m_Ride = builder.Park().m_Ride;
        // The expected lines spell this name out, so it has to be set before a test asks for a
        // text; 1 is the answer for success.
        ASSERT_EQ(park_set_name("Maple Park"), 1);
    }
    void TearDown() override {
        game_text_unload_language();
        TestParkTest::TearDown();
    }
    // Uses the game's own formatter, so the expected lines follow whatever name the built ride
    // has.
    std::string RideName() const {
        char name[128];
        ride_format_name(g_GameState.m_Park.m_Rides[m_Ride], name, sizeof name);
        return name;
    }
    // Composes the default name from the guest's id without calling the game, which keeps the
    // expectation independent of the code under test.
    static std::string GuestName(const Peep& p) { return "Guest " + std::to_string(p.m_GuestId); }
    static std::string Trail(const Peep& p, int type, int parameter) {
        char text[256];
        guest_trail_event_text(p.m_Index, type, parameter, text, sizeof text);
        return text;
    }
    // The news of the live slots as display text.
    static void CollectNews(std::set<std::string>& out) {
        for (const NewsItem& item : g_GameState.m_Park.m_News.m_Live) {
            // Type 0 marks a slot without news, whose text must not be collected.
            if (item.m_Type == 0)
                continue;
            char text[512];
            // News is stored in the game's own character set and has to be converted before it can
            // be compared with the literals here.
            game_charset_to_utf8(item.m_Text, text, sizeof text);
            // The set drops repeats, so this can run on every tick while an item stays live and
            // still hold its line once.
            out.insert(text);
        }
    }

    int m_Ride = 0;
};

}  // namespace

TEST_F(GameTextCallers, EveryTrailEventReadsWithoutTheGuestsName) {
    park_generate_new_guest();
    Peep* guest = nullptr;
    // Keeps the first peep found: once guest is set, later records leave it alone.
    peep_for_each([&](SpriteRecord& s) { guest = guest ? guest : peep_of(&s); });
    ASSERT_NE(guest, nullptr);
    const std::string ride = RideName();
    struct Line {
        int m_Type, m_Parameter;
        std::string m_Text;
    };
    // A parameter of 255 means there is no ride to name, so ride events fall back to wording such
    // as "a ride that has since gone". Events that concern no ride give the same kind of line
    // whatever it holds.
    const Line lines[] = {
        {TRAIL_EVENT_RIDE, m_Ride, "Rode " + ride},
        {TRAIL_EVENT_RIDE, 255, "Rode a ride that has since gone"},
        {TRAIL_EVENT_FACILITY, m_Ride, "Used " + ride},
        {TRAIL_EVENT_RIDE_48, m_Ride, "Was looked after at " + ride},
        {TRAIL_EVENT_RIDE_45, 255, "Took out money at a facility that has since gone"},
        {TRAIL_EVENT_ENTER_PARK, 255, "Arrived at Maple Park"},
        {TRAIL_EVENT_LEAVE_PARK, 255, "Left Maple Park"},
        {TRAIL_EVENT_ITEM_FIRST, 255, "Bought a balloon"},
        {TRAIL_EVENT_VOMIT, 255, "Was sick"},
        {TRAIL_EVENT_GONE_RIDE + 1, 0, "Visited a stall that has since gone"},
        {TRAIL_EVENT_THOUGHT + 36, 255, "Thought: The fountains here are beautiful"},
        {TRAIL_EVENT_THOUGHT + 37, 255, "Thought: I love the music here"},
        {TRAIL_EVENT_THOUGHT + 113, 255, "Thought: These fried noodles were good value"},
    };
    for (const Line& l : lines)
        EXPECT_EQ(Trail(*guest, l.m_Type, l.m_Parameter), l.m_Text) << l.m_Type;
    // Every type with a text: an English line, never the guest's name.
    const std::string name = GuestName(*guest);
    for (int type = TRAIL_EVENT_RIDE; type < TRAIL_EVENT_EMPTY; ++type) {
        // Each type is tried with a living ride and with none, because the two take different
        // wording and a wrong argument might show in only one of them.
        for (int parameter : {m_Ride, 255}) {
            const std::string text = Trail(*guest, type, parameter);
            EXPECT_FALSE(text.empty()) << type;
            EXPECT_EQ(text.find(name), std::string::npos) << type << ": " << text;
            // Broader than the check before it: this also catches the name of some other guest
            // left over from an earlier text.
            EXPECT_EQ(text.find("Guest"), std::string::npos) << type << ": " << text;
        }
    }
}

TEST_F(GameTextCallers, ATrackedGuestsFiveNewsNameItAndTheRide) {
    GuestValues& values = g_GameState.m_Park.m_GuestValues;
    values.m_NewGuestCash = 1000;
    values.m_NewGuestHappiness = 128;
    Peep* tracked = nullptr;
    std::set<std::string> news;
    bool sent_home = false;
    for (int t = 0; t < 12 * TICKS_PER_DAY; ++t) {
        // The tick slots are run directly below, so the test advances both counters itself before
        // each run.
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        // Tries at tick 0 and then every 32 ticks until a guest exists. Only that first guest gets
        // the tracking flag, so the news can be matched to one name.
        if (tracked == nullptr && (t & 31) == 0) {
            park_generate_new_guest();
            peep_for_each([&](SpriteRecord& s) { tracked = tracked ? tracked : peep_of(&s); });
            if (tracked)
                tracked->m_PeepFlags |= PEEP_FLAG_TRACKING;
        }
        game_slots_run(game_tick_slots().m_Unpaused);
        // Collected on each tick, not once at the end, so an item that leaves the live slots in
        // the meantime still counts.
        CollectNews(news);
        // Once it has got off, it goes home.
        if (tracked && !sent_home && tracked->m_State == PEEP_STATE_WALKING && tracked->m_RidesRidden > 0) {
            tracked->m_PeepFlags |= PEEP_FLAG_LEAVING_PARK;
            sent_home = true;
        }
    }
    ASSERT_NE(tracked, nullptr);
    const std::string guest = GuestName(*tracked);
    const std::string ride = RideName();
    // The ride type's flag picks the wording, "is now inside" or "is now riding", so the test
    // reads the same flag instead of assuming one.
    const bool long_ride =
        ride_type_has_flags(g_GameState.m_Park.m_Rides[m_Ride].m_Type, RIDE_TYPE_FLAG_LONG_RIDE_THOUGHT);
    for (const std::string& line : {guest + " has joined the queue for " + ride,
                                    guest + (long_ride ? " is now inside " : " is now riding ") + ride,
                                    guest + " has got off " + ride, guest + " has left the park"})
        EXPECT_EQ(news.count(line), 1u) << line;
}

TEST_F(GameTextCallers, AStuckTrainAndAWaitingTestRunNameTheirVehicleAndRide) {
    Ride& ride = g_GameState.m_Park.m_Rides[m_Ride];
    // Taken before the ride type is changed further down; the news has to carry this same name
    // afterwards.
    const std::string name = RideName();
    ASSERT_TRUE(ride_type_has_flags(ride.m_Type, RIDE_TYPE_FLAG_HAS_MEASUREMENT));

    // The window's graph page before any test run.
    auto d = std::make_unique<RideWindowData>();
    std::memset(d.get(), 0, sizeof(RideWindowData));
    // No train has completed a measured run yet, so the data has to hold the waiting text instead
    // of a graph.
    ride_window_fill_data(m_Ride, d.get());
    EXPECT_STREQ(d->m_MeasurementText, "No results yet: waiting for a car to run over the track");

    // The first train lost for longer than the limit, on a ride type whose trains can be
    // lost (the boats: type 8).
    ASSERT_GT(ride.m_NumTrains, 0);
    Vehicle* head = vehicle_of(sprite_get(ride.m_Trains[0]));
    ASSERT_NE(head, nullptr);
    // The type also supplies the word for the vehicle, which is why the expected news speaks of a
    // boat.
    ride.m_Type = 8;
    ASSERT_TRUE(ride_type_has_flags(ride.m_Type, RIDE_TYPE_FLAG_BIT_27));
    // Sets the timer past the limit by hand, so a single check reports the train and no waiting
    // has to be simulated.
    head->m_LostTimer = 0xFFFF;
    news_clear();
    train_check_lost(head);
    std::set<std::string> news;
    CollectNews(news);
    // Comparing the whole set also proves that no other news was posted along with this one.
    EXPECT_EQ(news, std::set<std::string>{"The boat numbered 1 on " + name + " is stuck and cannot move on"});
}

TEST_F(GameTextCallers, EveryObjectiveReadsAsItsEnglishLine) {
    struct Objective {
        uint8_t m_Type;
        uint16_t m_Guests;  // or the length of type 8
        uint8_t m_Years;
        int32_t m_Money;  // or the excitement of type 9
        const char* m_Line;
    };
    // Values an objective does not use are 0. Type 9 keeps its excitement in hundredths, so 650
    // reads as 6.50, while type 1 turns 1500 into 1,500 and prints the year as given.
    const Objective objectives[] = {
        {0, 0, 0, 0, "No objective"},
        {1, 1500, 3, 0,
         "Have at least 1,500 guests in the park by the end of October, Year 3, with a park rating of "
         "600 or more"},
        {2, 0, 2, 5000000, "By the end of October, Year 2, make the park worth at least $5000000"},
        {3, 0, 0, 0, "Have fun running the park"},
        {4, 0, 0, 0, "Build the best park you can"},
        {5, 0, 0, 0, "Run 10 different roller coasters, each with an excitement rating of 6.00 or more"},
        {6, 2000, 0, 0, "Have at least 2,000 guests in the park, and never let the park rating fall below 700"},
        {7, 0, 0, 1000000, "Earn at least $1000000 a month from ride tickets"},
        {8, 1200, 0, 0,
         "Run 10 different roller coasters, each at least 1200m long with an excitement rating of "
         "7.00 or more"},
        {9, 0, 0, 650, "Finish the 5 roller coasters in the park, each with an excitement rating of at least 6.50"},
        {10, 0, 0, 2500000, "Pay off the loan and make the park worth at least $2500000"},
        {11, 0, 0, 300000, "Earn at least $300000 a month from food, drink and shop sales"},
    };
    // Declared before the window opens, because the expected lines depend on the way this target
    // writes money and lengths.
    RecordingHudTarget hud;  // money as "$<value>", lengths as "<n>m"
    park_window_open();
    for (const Objective& o : objectives) {
        ParkState& p = g_GameState.m_Park;
        p.m_ObjectiveType = o.m_Type;
        p.m_ObjectiveGuests = o.m_Guests;
        p.m_ObjectiveYears = o.m_Years;
        p.m_ObjectiveMoney = o.m_Money;
        // The window is filled again for each objective, after the park's fields have changed, so
        // its text must follow the current values.
        EXPECT_STREQ(park_window_fill()->m_ObjectiveText, o.m_Line) << int(o.m_Type);
    }
}

TEST_F(GameTextCallers, EachCampaignReadsInTheFinanceWindowAndItsEndingNews) {
    const std::string ride = RideName();
    struct Campaign {
        int m_Target;
        std::string m_Title, m_Running, m_Ended;
    };
    // The position in this list is the campaign's number, used both as the window row and as the
    // command's argument. The target is a ride, a shop item, or 0 where the campaign concerns the
    // whole park.
    const Campaign campaigns[] = {
        {0, "Free park entry vouchers", "Free entry to Maple Park", "The free park entry campaign has ended"},
        {m_Ride, "Free ride vouchers", "Free rides on " + ride, "The free ride campaign for " + ride + " has ended"},
        {0, "Half-price entry vouchers", "Half-price entry to Maple Park", "The half-price entry campaign has ended"},
        {6, "Free food or drink vouchers", "Burgers for free", "The giveaway of Burgers has ended"},  // item 6
        {0, "Advertise the park", "Adverts for Maple Park", "The advertising campaign for the park has ended"},
        {m_Ride, "Advertise a ride", "Adverts for " + ride, "The advertising campaign for " + ride + " has ended"},
    };
    finance_window_open();
    for (int c = 0; c < MARKETING_CAMPAIGN_COUNT; ++c) {
        SCOPED_TRACE(c);
        const Campaign& campaign = campaigns[c];
        // Before the campaign starts, the row shows what is on offer; once it runs, the same field
        // shows the running text.
        EXPECT_STREQ(finance_window_refresh()->m_Campaigns[c].m_Title, campaign.m_Title.c_str());
        // The 1 after the target is the length in weeks, the shortest run that still ends within
        // the two updates below.
        ASSERT_NE(execute_game_command(GAME_COMMAND_START_MARKETING_CAMPAIGN, 0, 0, GAME_COMMAND_FLAG_APPLY, c,
                                       campaign.m_Target, 1, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE);
        EXPECT_STREQ(finance_window_refresh()->m_Campaigns[c].m_Title, campaign.m_Running.c_str());
        // Cleared after the start, so anything the command itself posted cannot mix with the
        // ending news.
        news_clear();
        // The first update only uses up the week of the start and posts no ending; it takes the
        // second to end a one-week campaign.
        marketing_update_campaigns();  // the week it started
        marketing_update_campaigns();  // its one week ends
        std::set<std::string> news;
        CollectNews(news);
        EXPECT_EQ(news, std::set<std::string>{campaign.m_Ended});
    }
    finance_window_close();
}
