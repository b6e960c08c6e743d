/*
 * Tests the short-lived map effects: puffs, clouds, splashes, crash particles, balloons, fountain
 * jets and ducks. They all live in one sprite list that misc_update_all moves on by a tick, so the
 * tests create a sprite, tick, and then look at the list or at the sprite's fields. Behaviour that
 * depends on chance is pinned by setting the two random words first. Behaviour that depends on
 * time is pinned by writing the tick counter. Fountain jets are mostly carried on by a direct
 * call, without waiting for them to land.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/core/date.h"
#include "game/core/game_random.h"
#include "game/map/misc_sprites.h"
#include "tests/game/map/LandTestSupport.h"

namespace {

constexpr int COL = 70;
constexpr int ROW = 70;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// Land at base 14 has its surface at z 112, the lowest height at which an effect can be made
// there.
constexpr int GROUND = 14 * 8;

using Effects = LandTest;
using Fountain = LandTest;
using Ducks = LandTest;

// Follows the list from its head through m_Next. The pointers are good until the next update,
// which may free some of the sprites.
std::vector<SpriteRecord*> effects() {
    std::vector<SpriteRecord*> out;
    for (uint16_t i = sprite_list_head(SPRITE_LIST_EFFECTS); i != SPRITE_INDEX_NONE; i = sprite_get(i)->m_Next)
        out.push_back(sprite_get(i));
    return out;
}

std::vector<SpriteRecord*> effects_of(uint8_t type) {
    std::vector<SpriteRecord*> out;
    for (SpriteRecord* s : effects())
        if (s->m_Subtype == type)
            out.push_back(s);
    return out;
}

// Ticks until the effect list is empty (at most `limit`).
int ticks_to_vanish(int limit) {
    // Counts from 1, so an effect removed by the first update gives 1. An answer of -1 means that
    // something was left after the limit.
    for (int t = 1; t <= limit; ++t) {
        // Moves the clock along with the updates, for effects that act on certain ticks only.
        ++g_GameState.m_Date.m_TickCounter;
        misc_update_all();
        if (effects().empty())
            return t;
    }
    return -1;
}

// The next value game_random will give, without drawing it.
uint32_t peek_random() {
    // Works on copies: the seeded draw changes the two words it is given, and the game's own must
    // stay as they are for the real draw.
    uint32_t s0 = g_GameState.m_Date.m_RandomS0;
    uint32_t s1 = g_GameState.m_Date.m_RandomS1;
    return game_random_seeded(s0, s1);
}

void seed(uint32_t s0, uint32_t s1) {
    g_GameState.m_Date.m_RandomS0 = s0;
    g_GameState.m_Date.m_RandomS1 = s1;
}

// A path at `base` on the tile with a jumping-fountain addition (`flags` 0x10 or 0x20) of
// addition slot 0.
void fountain_path(int col, int row, uint16_t flags, int base = 14) {
    // Installed once and then shared by every later fountain, so the flags of the first call hold
    // for the whole test.
    if (plugin_slot_data(OBJECT_TYPE_PATH_ADDITION, 0) == nullptr) {
        const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION];
        auto* data = static_cast<uint8_t*>(std::calloc(1, length));
        write_le16(data + PATH_ADDITION_FLAGS, flags);
        ObjectHeader header;
        // The object type is carried in the header's flags.
        header.m_Flags = OBJECT_TYPE_PATH_ADDITION;
        plugin_install_in_slot(OBJECT_TYPE_PATH_ADDITION, 0, data, length, header);
    }
    TileElement* path = land_test_add_element(col, row, TILE_ELEMENT_KIND_PATH, base, base + 2, 0xF);
    // The path stores the addition slot plus one: 1 means slot 0.
    path_element_set_addition(path, 1);
}

}  // namespace

// ---- Lifetimes ------------------------------------------------------------------------------

TEST_F(Effects, LifetimesInTicks) {
    // One effect, how to create it, the tick in which it disappears, and its height right after
    // creation.
    struct Case {
        const char* name;
        std::function<SpriteRecord*()> create;
        int ticks;
        int z;
    };
    const Case cases[] = {
        {"rising puff", [] { return misc_create_rising_puff(X, Y, GROUND); }, 52, GROUND},
        {"explosion cloud", [] { return misc_create_explosion_cloud(X, Y, GROUND); }, 36, GROUND + 4},
        {"splash", [] { return misc_create_crash_splash(X, Y, GROUND); }, 85, GROUND + 3},
        {"explosion flare", [] { return misc_create_explosion_flare(X, Y, GROUND); }, 124, GROUND + 4},
        {"burst balloon", [] { return misc_create_balloon(X, Y, GROUND, true, 4); }, 5, GROUND},
        {"removed at once",
         [] {
             SpriteRecord* s = misc_create_rising_puff(X, Y, GROUND);
             // Overwrites the kind of a live puff to show that the marker alone gets it removed by
             // the next update.
             s->m_Subtype = MISC_SPRITE_REMOVED;
             return s;
         },
         1, GROUND},
    };
    for (const Case& c : cases) {
        SpriteRecord* s = c.create();
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->m_Kind, SPRITE_KIND_EFFECT);
        // Checked before any tick, because some effects change height as they play.
        EXPECT_EQ(s->m_Z, c.z) << c.name;
        // Waits for the whole list to empty, so each case also starts without leftovers from the
        // one before.
        EXPECT_EQ(ticks_to_vanish(400), c.ticks) << c.name;
    }
    // The puff rises one unit every third tick from its fourth: 16 units in 51 ticks.
    SpriteRecord* puff = misc_create_rising_puff(X, Y, GROUND);
    // Rises fall on ticks 4, 7, 10 and so on up to 49, which are 16 of the 51.
    for (int t = 0; t < 51; ++t)
        misc_update_all();
    EXPECT_EQ(puff->m_Z, GROUND + 16);
    // The counter starts at 256 and gains 64 a tick, so it is 3520 here. The next tick would make
    // it 3584, and that is the 52nd, in which the puff vanishes.
    EXPECT_EQ(misc_field_u16(*puff, MISC_FIELD_ANIMATION), 256 + 51 * 64);
}

TEST_F(Effects, NothingBelowTheGroundOrOffTheMap) {
    // One unit under the surface is already refused, and the surface itself is not.
    EXPECT_EQ(misc_create_rising_puff(X, Y, GROUND - 1), nullptr);
    EXPECT_NE(misc_create_rising_puff(X, Y, GROUND), nullptr);
    EXPECT_EQ(misc_create_explosion_cloud(-1, Y, GROUND), nullptr);
    EXPECT_EQ(misc_create_crash_particle(X, 8192, GROUND, 1, 2), nullptr);
    EXPECT_EQ(misc_create_balloon(-40, -40, 0, false, 1), nullptr);
    // The one puff created on the ground: a refused creation must not leave a sprite in the list.
    EXPECT_EQ(effects().size(), 1u);
}

TEST_F(Effects, ABalloonRisesAndPopsAtItsHeight) {
    SpriteRecord* b = misc_create_balloon(X, Y, 1900, false, 4);
    // The popping height depends on the position. X and Y are equal here, so the term is 0 and the
    // balloon pops at 1967, 67 units above its start.
    const int pop_at = 1967 - ((X ^ Y) & 31);
    int ticks = 0;
    while (misc_field_u16(*b, MISC_FIELD_BALLOON_POPPED) == 0 && ticks < 2000) {
        misc_update_all();
        ++ticks;
    }
    EXPECT_EQ(b->m_Z, pop_at);
    // Popping starts the animation again from 0, and from there it runs the same five ticks as a
    // balloon created burst.
    EXPECT_EQ(misc_field_u16(*b, MISC_FIELD_ANIMATION), 0);
    EXPECT_EQ(ticks_to_vanish(10), 5);
}

TEST_F(Effects, ACrashParticleFallingIntoWaterSplashesOnce) {
    surface_element_set_water_level(land_test_surface(COL, ROW), 8);  // water at 128
    seed(1, 2);
    SpriteRecord* p = misc_create_crash_particle(X + 16, Y + 16, 200, 3, 4);
    ASSERT_NE(p, nullptr);
    // Straight down, and fast.
    misc_set_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X, 0);
    misc_set_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X + 4, 0);
    // Velocities are signed with 16 fraction bits: -20 units a tick. The 72 units down to the
    // water take a few ticks, long before the lifetime set below runs out.
    misc_set_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X + 8, uint32_t(-20 * 65536));
    misc_set_field_u16(*p, MISC_FIELD_PARTICLE_TICKS, 1000);
    int ticks = 0;
    while (effects_of(MISC_SPRITE_CRASH_PARTICLE).size() == 1 && ticks < 100) {
        misc_update_all();
        ++ticks;
    }
    EXPECT_TRUE(effects_of(MISC_SPRITE_CRASH_PARTICLE).empty());
    const std::vector<SpriteRecord*> splashes = effects_of(MISC_SPRITE_SPLASH);
    ASSERT_EQ(splashes.size(), 1u);
    // The splash is made at the water surface, 128, not at the height the particle had reached,
    // and gains the same 3 units as one created directly.
    EXPECT_EQ(splashes[0]->m_Z, 128 + 3);
}

TEST_F(Effects, ACrashParticleBouncesOffTheLandAndExpires) {
    seed(5, 6);
    SpriteRecord* p = misc_create_crash_particle(X + 16, Y + 16, GROUND + 2, 3, 4);
    ASSERT_NE(p, nullptr);
    // The lifetime is drawn at creation: 140 plus a value from 0 to 127.
    const int life = misc_field_u16(*p, MISC_FIELD_PARTICLE_TICKS);
    EXPECT_GE(life, 140);
    EXPECT_LE(life, 267);
    misc_set_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X, 0);
    misc_set_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X + 4, 0);
    // Three units down from two above the ground goes under it in a single tick.
    misc_set_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X + 8, uint32_t(-3 * 65536));
    misc_update_all();
    EXPECT_EQ(p->m_Z, GROUND);  // went below the land: put on it, going up
    // The field is read as unsigned, so the cast is needed to see the sign: positive is upwards.
    EXPECT_GT(int32_t(misc_field_u32(*p, MISC_FIELD_PARTICLE_VELOCITY_X + 8)), 0);
    // One tick has been spent above, so the particle lasts exactly the life it drew, bounces
    // included.
    EXPECT_EQ(ticks_to_vanish(400), life - 1);
}

TEST_F(Effects, ADamagedSubtypeIsRemoved) {
    SpriteRecord* s = misc_create_explosion_cloud(X, Y, GROUND);
    // A subtype that matches no effect must not be acted on: the update drops the sprite.
    s->m_Subtype = 10;
    misc_update_all();
    EXPECT_TRUE(effects().empty());
}

// ---- Balloon taps ----------------------------------------------------------------------------------

TEST_F(Effects, BalloonTaps) {
    // Slots are taken in index order from a fresh pool: index 0, then 1.
    SpriteRecord* eighth = misc_create_balloon(X, Y, GROUND, false, 1);
    SpriteRecord* other = misc_create_balloon(X, Y, GROUND, false, 1);
    // Both assertions guard the test's premise: the two balloons must fall on different sides of
    // the rule.
    ASSERT_EQ(eighth->m_Index % 8, 0);
    ASSERT_NE(other->m_Index % 8, 0);

    // Not every eighth index: it pops at once.
    misc_sprite_sounds(other);
    EXPECT_EQ(misc_field_u16(*other, MISC_FIELD_BALLOON_POPPED), 1);
    // A popped one is left alone; so is any while paused.
    misc_set_field_u16(*other, MISC_FIELD_ANIMATION, 512);
    misc_sprite_sounds(other);
    // A second pop would have put the animation back to 0, so the 512 shows that nothing happened.
    EXPECT_EQ(misc_field_u16(*other, MISC_FIELD_ANIMATION), 512);
    g_GameState.m_Park.m_Mode.m_PauseFlags = 1;
    misc_sprite_sounds(eighth);
    EXPECT_EQ(misc_field_u16(*eighth, MISC_FIELD_BALLOON_POPPED), 0);
    EXPECT_EQ(eighth->m_X, X);
    g_GameState.m_Park.m_Mode.m_PauseFlags = 0;

    // Every eighth index: the draw decides between dodging and popping.
    bool dodged = false;
    bool popped = false;
    // Tries up to 39 seeds and stops once both outcomes have been seen.
    for (uint32_t s = 1; s < 40 && !(dodged && popped); ++s) {
        // Undoes the round before, since a pop leaves the flag set and a dodge leaves the balloon
        // 15 units away.
        misc_set_field_u16(*eighth, MISC_FIELD_BALLOON_POPPED, 0);
        sprite_move(eighth, X, Y, GROUND);
        seed(s * 7919, s * 104729);
        // Must come after seeding and before the tap, so that r is the very number the tap will
        // draw.
        const uint32_t r = peek_random();
        misc_sprite_sounds(eighth);
        // Three bits decide: all clear, one value in eight, means a pop, and anything else a
        // dodge.
        if (r & 0xE000) {
            // The top bit picks the side. A draw with it set, negative when signed, moves the
            // balloon 15 units towards lower x.
            EXPECT_EQ(eighth->m_X, X + (int32_t(r) < 0 ? -15 : 15)) << s;
            EXPECT_EQ(misc_field_u16(*eighth, MISC_FIELD_BALLOON_POPPED), 0);
            dodged = true;
        } else {
            EXPECT_EQ(eighth->m_X, X);
            EXPECT_EQ(misc_field_u16(*eighth, MISC_FIELD_BALLOON_POPPED), 1);
            popped = true;
        }
    }
    EXPECT_TRUE(dodged);
    EXPECT_TRUE(popped);
}

// ---- Fountains ------------------------------------------------------------------------------------

TEST_F(Fountain, Pattern0StartsFourCornerJetsThatDoNotContinue) {
    // Surrounds the middle tile with fountains, so that a jet that could go on would find a
    // neighbour.
    for (int col = COL - 2; col <= COL + 2; ++col)
        for (int row = ROW - 2; row <= ROW + 2; ++row)
            fountain_path(col, row, 0x10);
    const TileElement* path = map_get_first_element_at(X, Y);
    // The land surface shares the tile, so the path has to be searched for. The loop relies on
    // there being one.
    while (tile_element_get_kind(path) != TILE_ELEMENT_KIND_PATH)
        path = map_next_element(const_cast<TileElement*>(path));
    // 8 * 2048 shifted right by 11 is 8, which wraps to pattern 0, so the wrapping is covered too.
    g_GameState.m_Date.m_TickCounter = 8 * 2048;  // pattern (tick >> 11) & 7 = 0
    fountain_start_jets_a(X, Y, path);
    std::vector<SpriteRecord*> jets = effects_of(MISC_SPRITE_FOUNTAIN_JET);
    ASSERT_EQ(jets.size(), 4u);
    // Corner x, corner y and the direction expected from that corner.
    const int corners[4][3] = {{X + 32, Y, 0}, {X, Y, 1}, {X, Y + 32, 2}, {X + 32, Y + 32, 3}};
    for (const auto& corner : corners) {
        bool found = false;
        for (SpriteRecord* j : jets)
            if (j->m_X == corner[0] && j->m_Y == corner[1] && misc_field_u8(*j, MISC_FIELD_JET_DIRECTION) == corner[2])
                found = true;
        EXPECT_TRUE(found) << corner[0] << "," << corner[1];
    }
    for (SpriteRecord* j : jets) {
        EXPECT_EQ(j->m_Z, GROUND);
        // The top bit tells the side and differs between the corners, so it is masked off.
        EXPECT_EQ(misc_field_u8(*j, MISC_FIELD_JET_FLAGS) & 0x7F, FOUNTAIN_FLAG_NO_FOLLOW_UP);
    }
    // They play out and leave nothing behind, fountains all around notwithstanding.
    EXPECT_GT(ticks_to_vanish(100), 16);
}

TEST_F(Fountain, ATurningBackJetStopsAfterItsEighthGeneration) {
    for (int col = COL - 3; col <= COL + 3; ++col)
        for (int row = ROW - 3; row <= ROW + 3; ++row)
            fountain_path(col, row, 0x10);
    SpriteRecord* jet = misc_create_fountain_jet_a(X, Y, GROUND, 2, FOUNTAIN_FLAG_TURN_BACK, 0);
    std::vector<int> generations;
    for (int step = 0; step < 20 && jet != nullptr; ++step) {
        // The continued jet stays in the list, so a larger count means that a follow-up was made.
        const size_t before = effects().size();
        fountain_jet_continue(jet);
        const std::vector<SpriteRecord*> all = effects();
        if (all.size() == before)
            break;
        // The follow-up turned back: it flies the other way from where the jet landed.
        SpriteRecord* next = nullptr;
        // Continuing raises the generation of the jet itself and passes the new number on. Older
        // jets hold lower numbers, so the one other sprite with the same generation is the
        // follow-up.
        for (SpriteRecord* s : all)
            if (s != jet &&
                misc_field_u16(*s, MISC_FIELD_JET_GENERATION) == misc_field_u16(*jet, MISC_FIELD_JET_GENERATION))
                next = s;
        ASSERT_NE(next, nullptr);
        // Flipping bit 1 reverses a direction: 2 becomes 0, and 1 becomes 3.
        EXPECT_EQ(misc_field_u8(*next, MISC_FIELD_JET_DIRECTION), misc_field_u8(*jet, MISC_FIELD_JET_DIRECTION) ^ 2);
        generations.push_back(misc_field_u16(*next, MISC_FIELD_JET_GENERATION));
        jet = next;
    }
    EXPECT_EQ(generations, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(misc_field_u16(*jet, MISC_FIELD_JET_GENERATION), 8);  // counted on, then stopped
}

TEST_F(Fountain, FollowUpsNeedANeighbouringFountain) {
    fountain_path(COL, ROW, 0x10);
    SpriteRecord* jet = misc_create_fountain_jet_a(X, Y, GROUND, 2, 0, 0);
    // Towards +x the jet lands on (X + 32, Y), beside the fountain's tile: follow-ups start
    // there (with no flags, seven draws in eight go on).
    int made = 0;
    for (uint32_t s = 1; s <= 16; ++s) {
        // The products wrap in 32 bits, which is fine here: they just have to differ from one seed
        // to the next.
        seed(s * 0x9E3779B9u, s * 0x85EBCA6Bu);
        const size_t before = effects().size();
        // The same jet is continued each time. It is not used up, so every seed starts from the
        // same landing point.
        fountain_jet_continue(jet);
        made += int(effects().size() - before);
    }
    EXPECT_GT(made, 0);
    // However many follow-ups the seeds gave, each must start at the landing point.
    for (SpriteRecord* s : effects()) {
        if (s != jet) {
            EXPECT_EQ(s->m_X, X + 32);
            EXPECT_EQ(s->m_Y, Y);
        }
    }
    // Without fountains near the landing point nothing follows.
    SpriteRecord* lonely = misc_create_fountain_jet_a(X + 32 * 20, Y, GROUND, 2, 0, 0);
    // Counted after the lonely jet was created, so the jet itself does not look like a follow-up.
    const size_t before = effects().size();
    fountain_jet_continue(lonely);
    EXPECT_EQ(effects().size(), before);
}

TEST_F(Fountain, StartPatternsByTheClock) {
    fountain_path(COL, ROW, 0x10);
    TileElement* path = map_get_first_element_at(X, Y);
    while (tile_element_get_kind(path) != TILE_ELEMENT_KIND_PATH)
        path = map_next_element(path);
    // Start index i: corner offset, direction i & 3, side bit.
    const int start_x[8] = {32, 0, 0, 32, 32, 32, 0, 0};
    // With the x row above: index 0 is the corner (X + 32, Y), and index 4, which has the same
    // direction, is (X + 32, Y + 32).
    const int start_y[8] = {0, 0, 32, 32, 32, 0, 0, 32};
    const int start_side[8] = {0, 0, 1, 1, 1, 1, 0, 0};
    // For each pattern, how many jets start and, in the row below, the flags they carry without
    // the side bit.
    const size_t jets_by_pattern[8] = {4, 1, 2, 1, 2, 1, 1, 1};
    const int flags_by_pattern[8] = {8, 3, 16, 5, 2, 7, 0, 1};
    for (int pattern = 0; pattern < 8; ++pattern) {
        // Removes the jets of the pattern before. The path with its fountain is a map element and
        // stays.
        sprite_pool_reset();
        // The pattern is the clock shifted right by 11, so this is the first tick of each one.
        g_GameState.m_Date.m_TickCounter = uint32_t(pattern) << 11;
        seed(uint32_t(pattern) * 31 + 1, uint32_t(pattern) * 17 + 5);
        fountain_start_jets_a(X, Y, path);
        const std::vector<SpriteRecord*> jets = effects_of(MISC_SPRITE_FOUNTAIN_JET);
        ASSERT_EQ(jets.size(), jets_by_pattern[pattern]) << pattern;
        std::vector<int> indices;
        for (SpriteRecord* j : jets) {
            const int d = misc_field_u8(*j, MISC_FIELD_JET_DIRECTION);
            int index = -1;
            // The direction fixes the index up to a choice of two, d or d + 4. Their corners
            // differ, so the position settles which it is.
            for (int i = d; i < 8; i += 4)
                if (j->m_X == X + start_x[i] && j->m_Y == Y + start_y[i])
                    index = i;
            ASSERT_GE(index, 0) << pattern;
            indices.push_back(index);
            const int flags = misc_field_u8(*j, MISC_FIELD_JET_FLAGS);
            EXPECT_EQ(flags & 0x7F, flags_by_pattern[pattern]) << pattern;
            // The side bit goes with the start index, not with the pattern.
            EXPECT_EQ(flags >> 7, start_side[index]) << pattern << " " << index;
            EXPECT_EQ(misc_field_u16(*j, MISC_FIELD_JET_GENERATION), 0);
        }
        std::sort(indices.begin(), indices.end());
        // These two patterns start a pair of jets, 2 or 4 indices apart. The sort above makes the
        // difference positive, whichever came first.
        if (pattern == 2 || pattern == 4) {
            EXPECT_EQ(indices[1] - indices[0], pattern);
        }
    }
}

TEST_F(Fountain, SecondKindJetsLookOnlyStraightOn) {
    // The fountain the follow-ups look for stands at (FX, Y): a jet landing on (FX + 32, Y).
    constexpr int FX = X - 32;
    // Flag 0x20 makes this a fountain of the second kind, the one these jets look for.
    fountain_path(COL - 1, ROW, 0x20);
    // A jet as it is continued, whether a follow-up must appear, and the generation it must then
    // have.
    struct Case {
        const char* name;
        int direction;
        int flags;
        int generation;
        bool follows;
        int next_generation;
    };
    // Every jet lands on the tile beside the fountain, which lies towards direction 0. A jet
    // facing 1 turns back to 3, where there is none, and so ends. Going straight on keeps the
    // generation, while turning back and splitting raise it.
    const Case cases[] = {
        {"straight on, facing 0", 0, FOUNTAIN_FLAG_PREFER_STRAIGHT, 0, true, 0},
        {"turning back, facing 2", 2, FOUNTAIN_FLAG_TURN_BACK, 0, true, 1},
        {"turning back, facing 1", 1, FOUNTAIN_FLAG_TURN_BACK, 0, false, 0},
        {"turning back past generation 7", 2, FOUNTAIN_FLAG_TURN_BACK, 7, false, 0},
        {"no follow-up", 0, FOUNTAIN_FLAG_NO_FOLLOW_UP, 0, false, 0},
        {"split at generation 1", 0, FOUNTAIN_FLAG_SPLIT, 1, true, 2},
        {"split past generation 2", 0, FOUNTAIN_FLAG_SPLIT, 3, false, 0},
    };
    // Start points by direction, each one tile short of the landing point: direction 0 flies
    // towards lower x, 1 towards higher y, 2 towards higher x and 3 towards lower y.
    const int from_x[4] = {FX + 64, FX + 32, FX, FX + 32};
    const int from_y[4] = {Y, Y - 32, Y, Y + 32};
    for (const Case& c : cases) {
        sprite_pool_reset();
        // The side bit is added to each jet so that the flag check below can show that it is not
        // handed on.
        SpriteRecord* jet = misc_create_fountain_jet_b(from_x[c.direction], from_y[c.direction], GROUND, c.direction,
                                                       c.flags | FOUNTAIN_FLAG_SIDE, c.generation);
        fountain_jet_b_continue(jet);
        const std::vector<SpriteRecord*> all = effects_of(MISC_SPRITE_FOUNTAIN_JET_B);
        ASSERT_EQ(all.size(), c.follows ? 2u : 1u) << c.name;
        if (!c.follows)
            continue;
        const SpriteRecord* next = all[0] == jet ? all[1] : all[0];
        EXPECT_EQ(next->m_X, FX + 32) << c.name;
        EXPECT_EQ(next->m_Y, Y) << c.name;
        // Facing 2 and turning back also ends in 0, so all the follow-ups expected here head for
        // the fountain.
        EXPECT_EQ(misc_field_u8(*next, MISC_FIELD_JET_DIRECTION), 0) << c.name;
        EXPECT_EQ(misc_field_u8(*next, MISC_FIELD_JET_FLAGS), c.flags) << c.name;  // the side bit goes
        EXPECT_EQ(misc_field_u16(*next, MISC_FIELD_JET_GENERATION), c.next_generation) << c.name;
    }
}

// ---- Ducks ------------------------------------------------------------------------------------------

TEST_F(Ducks, AtMostFivePerSpawnOnOwnedOpenWater) {
    // Floods a large part of the map, so that a randomly chosen spot has a fair chance of being
    // water.
    for (int col = 0; col < 150; ++col)
        for (int row = 0; row < 150; ++row)
            surface_element_set_water_level(land_test_surface(col, row), 9);
    seed(12345, 67890);
    int spawns = 0;
    size_t fewest = 99;
    size_t most = 0;
    // A try may pick an unsuitable spot and fail, so up to 2000 are allowed for the 20 spawns
    // wanted.
    for (int tries = 0; tries < 2000 && spawns < 20; ++tries) {
        const size_t before = effects_of(MISC_SPRITE_DUCK).size();
        if (!misc_spawn_ducks()) {
            // A failed try must not leave part of a flock behind.
            EXPECT_EQ(effects_of(MISC_SPRITE_DUCK).size(), before);
            continue;
        }
        const size_t made = effects_of(MISC_SPRITE_DUCK).size() - before;
        fewest = std::min(fewest, made);
        most = std::max(most, made);
        ++spawns;
    }
    EXPECT_EQ(spawns, 20);
    // A flock has two to five ducks. The extremes are taken over all 20 spawns.
    EXPECT_GE(fewest, 2u);
    EXPECT_LE(most, 5u);
    for (SpriteRecord* d : effects_of(MISC_SPRITE_DUCK)) {
        EXPECT_EQ(d->m_Z, DUCK_FLYING_HEIGHT);
        EXPECT_EQ(misc_field_u8(*d, MISC_FIELD_DUCK_STATE), DUCK_STATE_FLYING_IN);
    }
    misc_remove_all_ducks();
    EXPECT_TRUE(effects_of(MISC_SPRITE_DUCK).empty());

    // Dry land spawns nothing.
    for (int col = 0; col < 150; ++col)
        for (int row = 0; row < 150; ++row)
            surface_element_set_water_level(land_test_surface(col, row), 0);
    for (int tries = 0; tries < 200; ++tries)
        EXPECT_FALSE(misc_spawn_ducks());
}

TEST_F(Ducks, LandingOrFlyingOff) {
    // The height at which the duck comes in: 148 is 4 above the water at 144, and 174 is 30 above
    // it.
    struct Case {
        const char* name;
        int z;
        bool lands;
    };
    const Case cases[] = {
        {"passes the target at the water: lands", 144 + 4, true},
        {"passes it more than 5 above: flies off", 144 + 30, false},
    };
    for (const Case& c : cases) {
        // Calls the fixture's own hooks for each case, so that the second starts on fresh land
        // with no ducks.
        SetUp();
        for (int col = COL; col <= COL + 1; ++col)
            for (int row = ROW; row <= ROW + 1; ++row)
                surface_element_set_water_level(land_test_surface(col, row), 9);  // water at 144
        SpriteRecord* duck = nullptr;
        // The direction is drawn at random. Seeds are tried until the duck flies towards lower x,
        // since the placement below is worked out for that one direction.
        for (uint32_t s = 1; duck == nullptr || duck->m_Orientation != 0; ++s) {
            misc_remove_all_ducks();
            seed(s, s * 3);
            duck = misc_create_duck(X + 8, Y + 8);
        }
        // Flying -x towards the target, just short of it.
        const int tx = misc_field_u16(*duck, MISC_FIELD_DUCK_TARGET_X);
        const int ty = misc_field_u16(*duck, MISC_FIELD_DUCK_TARGET_Y);
        EXPECT_EQ(duck->m_Y, ty);
        // Three units before the target, so the duck passes it within a few steps.
        sprite_move(duck, tx + 3, ty, c.z);
        for (int t = 0; t < 16 && misc_field_u8(*duck, MISC_FIELD_DUCK_STATE) == DUCK_STATE_FLYING_IN; ++t) {
            // Sets the clock to 4, 8, 12 and so on, multiples of 4 on which the duck takes its
            // step, instead of ticking through the ones between.
            g_GameState.m_Date.m_TickCounter = uint32_t(4 * (t + 1));
            misc_update_all();
        }
        const uint8_t state = misc_field_u8(*duck, MISC_FIELD_DUCK_STATE);
        if (c.lands) {
            // On the water; it may start drinking or diving at once.
            EXPECT_NE(state, DUCK_STATE_FLYING_IN) << c.name;
            EXPECT_NE(state, DUCK_STATE_FLYING_OUT) << c.name;
            // The duck settles on the surface itself: water level 9 times 16.
            EXPECT_EQ(duck->m_Z, 144) << c.name;
        } else {
            // Too high when it passes the target, it gives up the landing and leaves.
            EXPECT_EQ(state, DUCK_STATE_FLYING_OUT) << c.name;
        }
        TearDown();
    }
}

TEST_F(Ducks, AFlyingOutDuckLeavesTheMap) {
    SpriteRecord* duck = nullptr;
    // Again looks for a duck flying towards lower x, so that the near edge of the map lies ahead
    // of it.
    for (uint32_t s = 1; duck == nullptr || duck->m_Orientation != 0; ++s) {
        misc_remove_all_ducks();
        seed(s, s * 5);
        duck = misc_create_duck(X, Y);
    }
    misc_set_field_u8(*duck, MISC_FIELD_DUCK_STATE, DUCK_STATE_FLYING_OUT);
    // Five units from the edge, so three steps are enough to leave the map and be removed.
    sprite_move(duck, 5, Y, 480);
    for (int t = 0; t < 3; ++t) {
        g_GameState.m_Date.m_TickCounter = uint32_t(4 * (t + 1));
        misc_update_all();
    }
    EXPECT_TRUE(effects_of(MISC_SPRITE_DUCK).empty());
}

TEST_F(Ducks, TheQuarterMonthJobNeedsAWaterObjectThatAllowsDucks) {
    for (int col = 0; col < 150; ++col)
        for (int row = 0; row < 150; ++row)
            surface_element_set_water_level(land_test_surface(col, row), 9);
    seed(777, 888);
    misc_ducks_quarter_month();
    EXPECT_TRUE(effects_of(MISC_SPRITE_DUCK).empty());  // no water object
    const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_WATER];
    // Zeroed memory leaves all the object's flags clear, which is the state the next check needs.
    auto* data = static_cast<uint8_t*>(std::calloc(1, length));
    ObjectHeader header;
    header.m_Flags = OBJECT_TYPE_WATER;
    plugin_install_in_slot(OBJECT_TYPE_WATER, 0, data, length, header);
    misc_ducks_quarter_month();
    EXPECT_TRUE(effects_of(MISC_SPRITE_DUCK).empty());  // its flag bit 0 is clear
    // The slot goes on using this same memory, so setting the bit here changes the installed
    // object.
    data[WATER_FLAGS] = 1;
    misc_ducks_quarter_month();
    const size_t ducks = effects_of(MISC_SPRITE_DUCK).size();
    // With water all around, one run of the job must bring a whole flock.
    EXPECT_GE(ducks, 2u);
    EXPECT_LE(ducks, 5u);  // stops at the first success
}
