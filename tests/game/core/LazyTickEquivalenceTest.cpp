// The lazy form of the guests' time-driven counters (owed beside the pool, worked out at
// their next event or when read) and of their movement budgets (people visited only on the
// walks that need them) against the every-tick form, the reference: the same park run in
// each form gives the same state bytes at random ticks, the same budgets and thought timers
// read one record at a time before them, the same saved park and the same quick dump at
// every save and dump, and the same bytes at the end; and the run did owe counts and walks
// between its checks and left most people unvisited, so the lazy form was at work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/files/park_file.h"
#include "game/files/quick_dump.h"
#include "game/map/research.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "tests/support/BusyParkBuilder.h"
#include "tests/support/HeadlessParkTest.h"

namespace {

constexpr int TICKS = 20000;
constexpr int DAYS = (TICKS + HEADLESS_TICKS_PER_DAY - 1) / HEADLESS_TICKS_PER_DAY;
constexpr int PLACED_GUESTS = 60;
constexpr int GUEST_LIMIT = 160;
constexpr int SAVE_EVERY = 2500;  // ticks; a dump halfway between saves
constexpr int CHECK_ONE_IN = 97;  // on average, the random checks

uint64_t hash_of(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}
uint64_t hash_of(const std::string& bytes) { return hash_of(std::vector<uint8_t>(bytes.begin(), bytes.end())); }

int owing_slots() {
    int n = 0;
    for (const PeepCounterEntry& e : g_PeepCounters.m_Entries)
        n += e.m_Owed != 0 ? 1 : 0;
    return n;
}

// People whose record's budget lacks some walks' gains.
int behind_slots() {
    int n = 0;
    for (const PeepMotionEntry& e : g_PeepMotion.m_Entries)
        n += (e.m_Flags & PEEP_MOTION_SCHEDULED) && e.m_Base < g_PeepMotion.m_Walk ? 1 : 0;
    return n;
}

// Every other person's budget and thought timers read through the record readers, one
// person at a time while the others still owe theirs (the whole-state read after it settles
// those).
uint64_t hash_of_read_fields() {
    uint64_t h = 14695981039346656037ull;
    const auto add = [&](uint32_t v) { h = (h ^ v) * 1099511628211ull; };
    int n = 0;
    peep_for_each([&](SpriteRecord& sprite) {
        if (n++ % 2 != 0)
            return;
        add(peep_field_u8(sprite, int(offsetof(Peep, m_StepBudget))));
        add(peep_field_u16(sprite, int(offsetof(Peep, m_PreviousRideTimer))));
        for (int i = 0; i < PEEP_THOUGHT_SLOTS; ++i)
            add(peep_field_u8(
                sprite, int(offsetof(Peep, m_Thoughts) + i * sizeof(PeepThought) + offsetof(PeepThought, m_Timer))));
    });
    return h;
}

// What one form's run gave at each check, by tick.
struct FormRun {
    std::vector<int> m_Ticks;
    std::vector<std::string> m_Kinds;  // "state", "save", "dump"
    std::vector<uint64_t> m_Hashes;
    std::vector<uint8_t> m_End;
    int m_Arrivals = 0;
    int m_OwingChecks = 0;  // checks at which some guest owed counts
    int m_MostOwing = 0;
    int m_BehindChecks = 0;  // checks at which some person's budget owed walks
    int m_MostBehind = 0;
    double m_VisitedShare = 1;  // people visited a walk over people walked
};

class LazyTickEquivalence : public HeadlessParkTest {
protected:
    void TearDown() override {
        peep_counters_set_lazy(true);
        HeadlessParkTest::TearDown();
    }

    void Note(FormRun& r, int tick, const char* kind, uint64_t hash) {
        r.m_Ticks.push_back(tick);
        r.m_Kinds.push_back(kind);
        r.m_Hashes.push_back(hash);
    }
    // Before the check settles anything: how much the lazy form owes.
    void CountOwing(FormRun& r) {
        const int owing = owing_slots();
        r.m_OwingChecks += owing > 0 ? 1 : 0;
        r.m_MostOwing = std::max(r.m_MostOwing, owing);
        const int behind = behind_slots();
        r.m_BehindChecks += behind > 0 ? 1 : 0;
        r.m_MostBehind = std::max(r.m_MostBehind, behind);
    }
    // The walks' work, and no change of a planned person that its plan did not hear of
    // (the check runs in every build with assertions).
    void CountVisits(FormRun& r, uint64_t visits, uint64_t people_walked, uint32_t unseen) {
        if (people_walked > 0)
            r.m_VisitedShare = double(g_PeepMotion.m_Visits - visits) / double(people_walked);
        EXPECT_EQ(g_PeepMotion.m_Unseen, unseen);
    }

    // The busy park of the tests' builder, guests coming in every 8 ticks up to a limit;
    // `meddle` (when given) runs after each tick's checks.
    FormRun RunBusyPark(bool lazy, int days = DAYS, const std::function<void(int)>& meddle = {}) {
        FormRun r;
        peep_counters_set_lazy(lazy);
        park_file_set_current_park_name("");  // a dump's head names the park last saved
        research_list_set_empty();
        BusyParkBuilder builder(m_Resources.Path());
        if (!builder.Build(BusyParkLayout{}) || builder.AddGuests(PLACED_GUESTS, 5) != PLACED_GUESTS) {
            ADD_FAILURE() << "the busy park was not built";
            return r;
        }
        HeadlessParkRun run;
        uint32_t seed = 12345;
        int tick = 0;
        const uint64_t visits = g_PeepMotion.m_Visits;
        const uint32_t unseen = g_PeepMotion.m_Unseen;
        uint64_t people_walked = 0;
        const bool ran = run.RunDays(days, [&](int, int) {
            ++tick;
            people_walked += lazy ? sprite_list_count(SPRITE_LIST_PEOPLE) : 0;
            seed = seed * 1664525u + 1013904223u;
            if (tick % SAVE_EVERY == 0) {
                CountOwing(r);
                const std::string name = "form_" + std::to_string(tick) + ".sv6";
                EXPECT_TRUE(SaveGame(name.c_str())) << tick;
                const std::string saved = Bytes(name.c_str());
                EXPECT_FALSE(saved.empty()) << tick;
                Note(r, tick, "save", hash_of(saved));
            } else if (tick % SAVE_EVERY == SAVE_EVERY / 2) {
                CountOwing(r);
                EXPECT_TRUE(qds_begin_save(false)) << tick;
                qds_save_finish();
                const std::string dump = Bytes("dezu.qds");
                EXPECT_FALSE(dump.empty()) << tick;
                Note(r, tick, "dump", hash_of(dump));
            } else if ((seed >> 8) % CHECK_ONE_IN == 0) {
                CountOwing(r);
                Note(r, tick, "fields", hash_of_read_fields());
                Note(r, tick, "state", hash_of(headless_park_state_bytes()));
            }
            if ((tick & 7) == 0 && g_GameState.m_Park.m_GuestsInPark < GUEST_LIMIT && park_generate_new_guest())
                ++r.m_Arrivals;
            if (meddle)
                meddle(tick);
        });
        EXPECT_TRUE(ran) << run.Failure();
        CountVisits(r, visits, people_walked, unseen);
        r.m_End = headless_park_state_bytes();
        return r;
    }

    void ExpectSame(const FormRun& every_tick, const FormRun& lazy) {
        ASSERT_EQ(every_tick.m_Ticks, lazy.m_Ticks);
        for (size_t i = 0; i < every_tick.m_Hashes.size(); ++i)
            ASSERT_EQ(every_tick.m_Hashes[i], lazy.m_Hashes[i])
                << "the forms part at the " << every_tick.m_Kinds[i] << " of tick " << every_tick.m_Ticks[i];
        const std::string difference = headless_park_first_difference(every_tick.m_End, lazy.m_End);
        EXPECT_TRUE(difference.empty()) << difference;
    }
};

TEST_F(LazyTickEquivalence, TheBusyParkGivesTheSameBytesAtEverySaveDumpAndRandomTick) {
    const FormRun every_tick = RunBusyPark(false);
    TearDown();
    SetUp();
    const FormRun lazy = RunBusyPark(true);
    // Saves, dumps and random ticks were all checked, guests came in, and the lazy run owed
    // counts at nearly every check: what the checks settled was really put off.
    int saves = 0, dumps = 0, states = 0, fields = 0;
    for (const std::string& kind : lazy.m_Kinds)
        (kind == "save" ? saves : kind == "dump" ? dumps : kind == "state" ? states : fields) += 1;
    EXPECT_EQ(saves, TICKS / SAVE_EVERY);
    EXPECT_EQ(dumps, TICKS / SAVE_EVERY);
    EXPECT_GT(states, TICKS / CHECK_ONE_IN / 2);
    EXPECT_EQ(fields, states);
    EXPECT_GT(lazy.m_Arrivals, 40);
    EXPECT_EQ(every_tick.m_OwingChecks, 0);
    EXPECT_GT(lazy.m_OwingChecks, (saves + dumps + states) * 9 / 10);
    EXPECT_GT(lazy.m_MostOwing, PLACED_GUESTS / 2);
    // Budgets owed walks at nearly every check, and most people were left out of most walks.
    EXPECT_EQ(every_tick.m_BehindChecks, 0);
    EXPECT_GT(lazy.m_BehindChecks, (saves + dumps + states) * 9 / 10);
    EXPECT_GT(lazy.m_MostBehind, PLACED_GUESTS / 2);
    EXPECT_LT(lazy.m_VisitedShare, 0.6);
    ExpectSame(every_tick, lazy);
}

// Energies set from outside the guests' visits between ticks, each write announced by a
// touch as the contract asks: a touched person's next visit works its gain out again from
// the record (a plan's gain holds only while untouched), so both forms still step alike.
TEST_F(LazyTickEquivalence, GainsChangedBetweenVisitsStepAsInTheEveryTickForm) {
    constexpr int MEDDLE_DAYS = 4;
    int touched_plans = 0;
    const auto meddle = [&](int tick) {
        if (tick % 5 != 0)
            return;
        peep_for_each([&](SpriteRecord& sprite) {
            Peep& p = *peep_of(&sprite);
            if (p.m_PeepType != PEEP_TYPE_GUEST || (p.m_Index + tick) % 3 != 0)
                return;
            const size_t slot = size_t(&sprite - g_GameState.m_Sprites);
            touched_plans += (g_PeepMotion.m_Entries[slot].m_Flags & PEEP_MOTION_SCHEDULED) ? 1 : 0;
            p.m_Energy = uint8_t(32 + (uint32_t(p.m_Index) * 37u + uint32_t(tick)) % 96u);
            peep_motion_touch(p);
        });
    };
    const FormRun every_tick = RunBusyPark(false, MEDDLE_DAYS, meddle);
    EXPECT_EQ(touched_plans, 0);
    TearDown();
    SetUp();
    const FormRun lazy = RunBusyPark(true, MEDDLE_DAYS, meddle);
    EXPECT_GT(touched_plans, 1000);
    EXPECT_LT(lazy.m_VisitedShare, 0.9);
    ExpectSame(every_tick, lazy);
}

// The fixture's park for the determinism check's years (PW_HEADLESS_YEARS, 1 when unset),
// one run in each form: a state check each game month and the same bytes at the end.
TEST_F(LazyTickEquivalence, TheDeterminismRunEndsTheSameInBothForms) {
    const char* text = std::getenv("PW_HEADLESS_YEARS");
    const int years = text ? std::atoi(text) : 1;
    ASSERT_TRUE(years >= 1 && years <= 50) << "PW_HEADLESS_YEARS must be 1 to 50";
    constexpr int MONTH_DAYS = DATE_TICKS_PER_MONTH / HEADLESS_TICKS_PER_DAY;
    FormRun forms[2];
    const uint32_t unseen = g_PeepMotion.m_Unseen;
    for (int lazy = 0; lazy < 2; ++lazy) {
        if (lazy) {
            TearDown();
            SetUp();
            m_Called = 0;
        }
        peep_counters_set_lazy(lazy != 0);
        ASSERT_TRUE(BuildPark());
        HeadlessParkRun run;
        for (int month = 1; month <= years * 8; ++month) {
            ASSERT_TRUE(RunDays(run, MONTH_DAYS));
            CountOwing(forms[lazy]);
            Note(forms[lazy], month, "fields", hash_of_read_fields());
            Note(forms[lazy], month, "state", hash_of(headless_park_state_bytes()));
        }
        forms[lazy].m_End = headless_park_state_bytes();
    }
    EXPECT_EQ(g_PeepMotion.m_Unseen, unseen);
    EXPECT_GT(forms[1].m_OwingChecks, 0);
    EXPECT_GT(forms[1].m_BehindChecks, 0);
    ExpectSame(forms[0], forms[1]);
}

}  // namespace
