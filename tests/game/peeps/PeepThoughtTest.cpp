#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_thought.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

std::vector<int> s_Events;
void record_event(const Peep&, int type, int) { s_Events.push_back(type); }

struct PeepThoughtTest : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        s_Events.clear();
        guest_trail_set_event_observer(record_event);
    }
    void TearDown() override {
        guest_trail_set_event_observer(nullptr);
        PeepTest::TearDown();
    }
};

TEST_F(PeepThoughtTest, DuplicateIsRefreshedAndTheSixthDropsTheOldest) {
    Peep& p = AddGuest(40, 40);
    peep_insert_thought(p, 40, 3);
    p.m_Thoughts[0].m_Freshness = 5;
    peep_insert_thought(p, 41, 3);
    peep_insert_thought(p, 40, 3);
    EXPECT_EQ(p.m_Thoughts[0].m_Type, 40);
    EXPECT_EQ(p.m_Thoughts[0].m_Freshness, 0);
    EXPECT_EQ(p.m_Thoughts[1].m_Type, 41);
    EXPECT_EQ(p.m_Thoughts[2].m_Type, PEEP_THOUGHT_NONE);

    for (int t = 50; t < 56; ++t)
        peep_insert_thought(p, uint8_t(t), 255);
    EXPECT_EQ(p.m_Thoughts[0].m_Type, 55);
    EXPECT_EQ(p.m_Thoughts[4].m_Type, 51);
}

TEST_F(PeepThoughtTest, NewThoughtsAreShownInTurn) {
    Peep& p = AddGuest(40, 40);
    peep_insert_thought(p, 40, 255);  // older
    peep_insert_thought(p, 41, 255);
    peep_thoughts_age(p);
    EXPECT_EQ(p.m_Thoughts[1].m_Freshness, 1);
    EXPECT_EQ(p.m_Thoughts[0].m_Freshness, 0);
    for (int t = 1; t < PEEP_THOUGHT_SHOW_TICKS; ++t)
        peep_thoughts_age(p);
    EXPECT_EQ(p.m_Thoughts[1].m_Freshness, 1);
    EXPECT_EQ(p.m_Thoughts[0].m_Freshness, 0);
    peep_thoughts_age(p);  // the first show ends; the next starts in the same tick
    EXPECT_EQ(p.m_Thoughts[1].m_Freshness, 2);
    EXPECT_EQ(p.m_Thoughts[0].m_Freshness, 1);
    for (int t = 0; t < PEEP_THOUGHT_SHOW_TICKS; ++t)
        peep_thoughts_age(p);
    EXPECT_EQ(p.m_Thoughts[0].m_Freshness, 2);
}

TEST_F(PeepThoughtTest, ThoughtsAreForgottenAndTrailed) {
    Peep& p = AddGuest(40, 40);
    peep_insert_thought(p, 40, 255);
    for (int t = 0; t < 1 + PEEP_THOUGHT_SHOW_TICKS + 26 * 256; ++t)
        peep_thoughts_age(p);
    EXPECT_EQ(p.m_Thoughts[0].m_Type, PEEP_THOUGHT_NONE);

    s_Events.clear();
    peep_insert_thought(p, PEEP_THOUGHT_RANDOM, 255);
    peep_insert_thought(p, 2, 255);
    EXPECT_EQ(s_Events, std::vector<int>{62 + 2});
    EXPECT_EQ(p.m_Thoughts[1].m_Type, PEEP_THOUGHT_RANDOM);
    // Type 0 starts its action on a guest without one.
    p.m_Action = PEEP_ACTION_NONE;
    peep_insert_thought(p, 0, 1);
    EXPECT_EQ(p.m_Action, 2);
}

// One of each stage, at the edge of its next step: the thoughts change (and the window is
// told) only on the ticks that end a show, wrap a timer or forget one, whatever the mix.
TEST_F(PeepThoughtTest, EveryStageStepsOnItsOwnTick) {
    Peep& p = AddGuest(40, 40);
    const PeepThought start[PEEP_THOUGHT_SLOTS] = {
        {50, 255, 0, 0},     // new: shown once the show before it ends
        {51, 255, 1, 218},   // shown for two more ticks
        {52, 255, 2, 254},   // ageing: the timer wraps into the next freshness on the second tick
        {53, 255, 27, 250},  // forgotten when its timer wraps, on the sixth
        {54, 255, 30, 7},    // past forgetting (as a file may hold it): gone on the first
    };
    std::copy(std::begin(start), std::end(start), p.m_Thoughts);
    std::vector<int> told;
    for (int tick = 1; tick <= 8; ++tick) {
        p.m_WindowFlags = 0;
        peep_thoughts_age(p);
        if (p.m_WindowFlags & PEEP_WINDOW_THOUGHTS)
            told.push_back(tick);
    }
    EXPECT_EQ(told, (std::vector<int>{1, 2, 6}));
    const PeepThought end[PEEP_THOUGHT_SLOTS] = {
        {50, 255, 1, 6}, {51, 255, 2, 6}, {52, 255, 3, 6}, {255, 255, 0, 0}, {255, 255, 0, 0}};
    for (int i = 0; i < PEEP_THOUGHT_SLOTS; ++i) {
        EXPECT_EQ(p.m_Thoughts[i].m_Type, end[i].m_Type) << i;
        EXPECT_EQ(p.m_Thoughts[i].m_Freshness, end[i].m_Freshness) << i;
        EXPECT_EQ(p.m_Thoughts[i].m_Timer, end[i].m_Timer) << i;
    }
}

}  // namespace
