// The deferred walk follows the people list's changes: the busy park with guests arriving,
// guests sent home (who leave through the gate in their own visits), guests exploding (in
// their periodic updates), guests taken out between walks and every guest's name changed at
// once ends byte for byte as the walk that
// visits everyone every tick; the deferred walk's check found nothing out of place, and it
// followed most changes in place instead of building its positions again, moving the
// places on the shorter side of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/research.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "tests/support/BusyParkBuilder.h"
#include "tests/support/HeadlessParkTest.h"

namespace {

constexpr int DAYS = (4000 + HEADLESS_TICKS_PER_DAY - 1) / HEADLESS_TICKS_PER_DAY;
constexpr int PLACED_GUESTS = 60;
constexpr int GUEST_LIMIT = 160;

class PeepMotionList : public HeadlessParkTest {
protected:
    void TearDown() override {
        peep_motion_set_deferred(true);
        HeadlessParkTest::TearDown();
    }
};

struct MotionRun {
    std::vector<uint8_t> m_Bytes;
    int m_Arrivals = 0;
    int m_Removed = 0;
    int m_SentHome = 0;
    int m_Exploding = 0;
    int m_Left = 0;  // guests who went out of the list in a walk
    uint64_t m_Rebuilds = 0;
    uint64_t m_InPlace = 0;  // changes followed in place
    uint64_t m_Moved = 0;    // places they moved
    int m_MostPeople = 0;
    uint32_t m_Unseen = 0;
};

// The `n`th guest on the list that walks and is not on its way home, or null.
Peep* walking_guest(int n) {
    Peep* found = nullptr;
    peep_for_each([&](SpriteRecord& sprite) {
        Peep& p = *peep_of(&sprite);
        if (found == nullptr && p.m_PeepType == PEEP_TYPE_GUEST && p.m_State == PEEP_STATE_WALKING &&
            !(p.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) && n-- == 0)
            found = &p;
    });
    return found;
}

MotionRun run_busy_park(const std::string& folder, bool deferred) {
    MotionRun r;
    peep_motion_set_deferred(deferred);
    research_list_set_empty();
    BusyParkBuilder builder(folder);
    if (!builder.Build(BusyParkLayout{}) || builder.AddGuests(PLACED_GUESTS, 5) != PLACED_GUESTS) {
        ADD_FAILURE() << "the busy park was not built";
        return r;
    }
    const uint64_t rebuilds = g_PeepMotion.m_Rebuilds;
    const uint64_t in_place = g_PeepMotion.m_InPlace, moved = g_PeepMotion.m_Moved;
    const uint32_t unseen = g_PeepMotion.m_Unseen;
    HeadlessParkRun run;
    int people = sprite_list_count(SPRITE_LIST_PEOPLE);
    const bool ran = run.RunDays(DAYS, [&](int day, int tick) {
        // The walk of the tick before took out the guests the list lost since.
        const int now = sprite_list_count(SPRITE_LIST_PEOPLE);
        r.m_Left += now < people ? people - now : 0;
        if (tick == 100 && (day == 1 || day == 3))
            peep_set_generated_names(day == 3);
        if ((tick & 7) == 0 && g_GameState.m_Park.m_GuestsInPark < GUEST_LIMIT && park_generate_new_guest())
            ++r.m_Arrivals;
        if (tick % 40 == 20) {
            if (Peep* p = walking_guest(tick % 7)) {
                SpriteRecord& s = *peep_sprite(*p);
                peep_set_field_u32(s, int(offsetof(Peep, m_PeepFlags)), p->m_PeepFlags | PEEP_FLAG_LEAVING_PARK);
                ++r.m_SentHome;
            }
        }
        // One that explodes leaves in its periodic update, which the every-tick walk does
        // not count.
        if (tick % 300 == 150) {
            if (Peep* p = walking_guest(5)) {
                SpriteRecord& s = *peep_sprite(*p);
                peep_set_field_u32(s, int(offsetof(Peep, m_PeepFlags)), p->m_PeepFlags | PEEP_FLAG_EXPLODE);
                ++r.m_Exploding;
            }
        }
        if (tick % 150 == 75) {
            if (Peep* p = walking_guest(3)) {
                peep_remove_from_park(*p);
                ++r.m_Removed;
            }
        }
        people = sprite_list_count(SPRITE_LIST_PEOPLE);
        r.m_MostPeople = std::max(r.m_MostPeople, people);
    });
    EXPECT_TRUE(ran) << run.Failure();
    r.m_Bytes = headless_park_state_bytes();
    r.m_Rebuilds = g_PeepMotion.m_Rebuilds - rebuilds;
    r.m_InPlace = g_PeepMotion.m_InPlace - in_place;
    r.m_Moved = g_PeepMotion.m_Moved - moved;
    r.m_Unseen = g_PeepMotion.m_Unseen - unseen;
    return r;
}

TEST_F(PeepMotionList, ArrivalsDeparturesAndRenamesEndAsTheWalkOfEveryone) {
    const MotionRun everyone = run_busy_park(m_Resources.Path(), false);
    TearDown();
    SetUp();
    const MotionRun deferred = run_busy_park(m_Resources.Path(), true);
    // The list changed in every way: arrivals, guests going home through the gate in their
    // visits, guests taken out between walks.
    EXPECT_GT(deferred.m_Arrivals, 40);
    EXPECT_GT(deferred.m_Left, 10);
    EXPECT_GT(deferred.m_Removed, 10);
    EXPECT_GT(deferred.m_Exploding, 5);
    EXPECT_EQ(deferred.m_Arrivals, everyone.m_Arrivals);
    EXPECT_EQ(deferred.m_Left, everyone.m_Left);
    EXPECT_EQ(deferred.m_Unseen, 0u);
    // Built again only when the list changed otherwise (the renames move everyone).
    EXPECT_LT(deferred.m_Rebuilds * 4, uint64_t(deferred.m_Arrivals + deferred.m_Left));
    // Each change in place moved the places on its shorter side: an eighth of the list on
    // average, where moving those after it moved half (a new guest joins at the head and is
    // then sorted in by name, and each moved everyone after it).
    EXPECT_GT(deferred.m_InPlace, uint64_t(deferred.m_Arrivals));
    EXPECT_LE(deferred.m_Moved * 8, deferred.m_InPlace * uint64_t(deferred.m_MostPeople));
    const std::string difference = headless_park_first_difference(everyone.m_Bytes, deferred.m_Bytes);
    EXPECT_TRUE(difference.empty()) << difference;
}

}  // namespace
