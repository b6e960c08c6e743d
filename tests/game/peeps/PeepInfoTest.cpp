/*
 * Checks what the game shows about a guest: the face, the status or thought text, the need bars,
 * the position on the map and the preview image. Most tests run a table of field values past one
 * function, reusing a single guest, so each case writes the fields that matter to it. The tables
 * sit on the limits where a result changes, which makes them the place to look when a threshold
 * moves. The position test also builds a small train, because a rider is found through its car.
 */
#include <gtest/gtest.h>

#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"
#include "tests/game/peeps/PeepTestSupport.h"
#include "text_ids.h"

namespace {

using PeepInfo = PeepTest;

// ---- Faces ----

TEST_F(PeepInfo, FacesAtTheirEdgesAngerFirst) {
    struct Case {
        uint8_t angry, nausea, energy, happiness;
        int face;
        uint32_t image;
    };
    // The order of rank is anger, nausea, energy, happiness. Anger wins over nausea 250, nausea
    // 201 over energy 10, and energy 69 over happiness 255. After that happiness goes in steps of
    // 37: 185 to 221 gives face 4 and 222 gives 6.
    const Case cases[] = {
        {1, 250, 10, 0, 12, 5349}, {0, 201, 10, 0, 11, 5333}, {0, 200, 128, 0, 10, 5329}, {0, 171, 128, 0, 10, 5329},
        {0, 170, 128, 0, 9, 5328}, {0, 141, 128, 0, 9, 5328}, {0, 140, 45, 0, 8, 5327},   {0, 0, 46, 0, 7, 5326},
        {0, 0, 69, 255, 7, 5326},  {0, 0, 70, 222, 6, 5325},  {0, 0, 70, 221, 4, 5323},   {0, 0, 70, 185, 4, 5323},
        {0, 0, 70, 184, 3, 5322},  {0, 0, 70, 147, 2, 5321},  {0, 0, 70, 110, 1, 5320},   {0, 0, 70, 73, 0, 5319},
        {0, 0, 70, 1, 0, 5319},    {0, 0, 70, 0, 0, 5318},
    };
    Peep& p = AddGuest(10, 10);
    for (const Case& c : cases) {
        p.m_AngryTimer = c.angry;
        p.m_Nausea = c.nausea;
        p.m_Energy = c.energy;
        p.m_Happiness = c.happiness;
        EXPECT_EQ(peep_get_face_index(*peep_sprite(p)), c.face) << int(c.happiness) << " " << int(c.nausea);
        // Up to face 10 the image is 5319 plus the face, so face 4 gives 5323. Happiness 0 has an
        // image of its own, 5318, though its face is 0 like that of happiness 1.
        EXPECT_EQ(peep_get_face_image(*peep_sprite(p)), c.image) << int(c.happiness) << " " << int(c.nausea);
    }
}

// ---- Status texts ----

TEST_F(PeepInfo, StatusStringsByState) {
    struct Case {
        uint8_t state, sub_state, action, target, current, seat;
        uint32_t flags;
        uint16_t text;
    };
    // Several states need a second field. State 5 looks at the leaving flag and the target, 15 at
    // the sub-state, and 18 at both the current ride and the seat. State 24 and the unknown 255
    // give no text.
    const Case cases[] = {
        {0, 0, 255, 255, 255, 0, 0, TEXT_PEEP_WALKING},
        {0, 0, 11, 255, 255, 0, 0, TEXT_PEEP_DROWNING},
        {1, 0, 255, 255, 255, 0, 0, TEXT_PEEP_WALKING},
        {2, 0, 255, 255, 255, 0, 0, TEXT_PEEP_QUEUING_FOR},
        {3, 0, 255, 255, 255, 0, 0, TEXT_PEEP_ON_RIDE},
        {4, 0, 255, 255, 255, 0, 0, TEXT_PEEP_ON_RIDE},
        {5, 0, 255, 255, 255, 0, 0, TEXT_PEEP_WALKING},
        {5, 0, 255, 255, 255, 0, PEEP_FLAG_LEAVING_PARK, TEXT_PEEP_LEAVING_PARK},
        {5, 0, 255, 3, 255, 0, 0, TEXT_PEEP_HEADING_FOR},
        {6, 0, 255, 255, 255, 0, 0, TEXT_PEEP_QUEUING_FOR},
        {7, 0, 255, 255, 255, 0, 0, TEXT_PEEP_ON_RIDE},
        {8, 0, 255, 255, 255, 0, 0, TEXT_PEEP_SITTING},
        {9, 0, 255, 255, 255, 0, 0, TEXT_PEEP_PICKED_UP},
        {10, 0, 255, 255, 255, 0, 0, TEXT_PEEP_WALKING},
        {11, 0, 255, 255, 255, 0, 0, TEXT_PEEP_MOWING},
        {12, 0, 255, 255, 255, 0, 0, TEXT_PEEP_SWEEPING},
        {13, 0, 255, 255, 255, 0, 0, TEXT_PEEP_WALKING},
        {14, 0, 255, 255, 255, 0, 0, TEXT_PEEP_WALKING},
        {15, 0, 255, 255, 255, 0, 0, TEXT_PEEP_WALKING},
        {15, 1, 255, 255, 255, 0, 0, TEXT_PEEP_ANSWERING_CALL},
        {15, 2, 255, 255, 255, 0, 0, TEXT_PEEP_HEADING_TO_FIX},
        {16, 0, 255, 255, 255, 0, 0, TEXT_PEEP_FIXING},
        {17, 0, 255, 255, 255, 0, 0, TEXT_PEEP_AT_STALL},
        {18, 0, 255, 255, 255, 0, 0, TEXT_PEEP_LOOKING_AROUND},
        {18, 0, 255, 255, 255, 1, 0, TEXT_PEEP_ENJOYING_VIEW},
        {18, 0, 255, 255, 3, 0, 0, TEXT_PEEP_WATCHING_RIDE},
        {18, 0, 255, 255, 3, 1, 0, TEXT_PEEP_LOOKING_AT_RIDE},
        {19, 0, 255, 255, 255, 0, 0, TEXT_PEEP_EMPTYING_BIN},
        {20, 0, 255, 3, 255, 0, 0, TEXT_PEEP_HEADING_FOR},
        {21, 0, 255, 255, 255, 0, 0, TEXT_PEEP_WATERING},
        {22, 0, 255, 255, 255, 0, 0, TEXT_PEEP_HEADING_TO_INSPECT},
        {23, 0, 255, 255, 255, 0, 0, TEXT_PEEP_INSPECTING},
        {24, 0, 255, 255, 255, 0, 0, 0},
        {255, 0, 255, 255, 255, 0, 0, 0},
    };
    Peep& p = AddGuest(10, 10);
    for (const Case& c : cases) {
        p.m_State = c.state;
        p.m_SubState = c.sub_state;
        p.m_Action = c.action;
        p.m_TargetRide = c.target;
        p.m_CurrentRide = c.current;
        p.m_CurrentSeat = c.seat;
        // All the fields in the table are written each time, so nothing from the last case can
        // sway this one.
        p.m_PeepFlags = c.flags;
        GameTextArgs args{};
        EXPECT_EQ(peep_get_status_string(*peep_sprite(p), args, 0), c.text)
            << "state " << int(c.state) << " sub " << int(c.sub_state);
    }
}

// The ride a status names comes with its name; a ride index with no ride names nothing.
TEST_F(PeepInfo, StatusNamesTheRide) {
    TestRide fields;
    Ride& ride = park_test_add_ride(3, fields);
    ride.m_Name = 1234;
    ride.m_NameArg = 5;
    Peep& p = AddGuest(10, 10);
    p.m_State = PEEP_STATE_QUEUING;
    p.m_CurrentRide = 3;
    GameTextArgs args{};
    // The last argument is the byte offset at which the ride's name goes into the arguments, here
    // 2.
    EXPECT_EQ(peep_get_status_string(*peep_sprite(p), args, 2), TEXT_PEEP_QUEUING_FOR);
    // The name is stored low byte first: 1234 is 0x04D2, so byte 2 holds 0xD2 and byte 3 holds
    // 0x04. The name's own argument follows at byte 4.
    EXPECT_EQ(args.m_Bytes[2] | args.m_Bytes[3] << 8, 1234);
    EXPECT_EQ(args.m_Bytes[4], 5);
    p.m_CurrentRide = 200;
    GameTextArgs none{};
    EXPECT_EQ(peep_get_status_string(*peep_sprite(p), none, 0), TEXT_PEEP_QUEUING_FOR);
    // The status text stays the same for a ride that does not exist, but its arguments are left at
    // zero.
    EXPECT_EQ(none.m_Bytes[0] | none.m_Bytes[1], 0);
}

TEST_F(PeepInfo, StatusOrNewestThought) {
    Peep& p = AddGuest(10, 10);
    GameTextArgs args{};
    // A leftover byte, to show that the call clears the arguments before it fills them.
    args.m_Bytes[7] = 9;
    EXPECT_EQ(peep_get_status_or_thought(*peep_sprite(p), 0, args), TEXT_PEEP_WALKING);
    EXPECT_EQ(args.m_Bytes[7], 0);
    EXPECT_EQ(peep_get_status_or_thought(*peep_sprite(p), 1, args), 0);  // no thought
    p.m_Thoughts[0] = {8, 255, 5, 0};
    // A thought's text id is 1480 plus its type, so type 8 gives 1488.
    EXPECT_EQ(peep_get_status_or_thought(*peep_sprite(p), 1, args), 1480 + 8);
    // Freshness 5 is still shown and 6 is too old, the same limit that the park warnings use.
    p.m_Thoughts[0].m_Freshness = 6;
    args.m_Bytes[0] = 1;
    EXPECT_EQ(peep_get_status_or_thought(*peep_sprite(p), 1, args), 0);
    EXPECT_EQ(args.m_Bytes[0], 0);
    // The selector knows 0 for the status and 1 for the thought; 2 gives no text.
    EXPECT_EQ(peep_get_status_or_thought(*peep_sprite(p), 2, args), 0);
    EXPECT_EQ(peep_get_thought_text(PEEP_THOUGHT_TYPE_COUNT, 0, args, 0), 0);
}

// ---- Bars ----

TEST_F(PeepInfo, BarsAtTheirWarningEdges) {
    struct Case {
        int bar;
        uint8_t value;
        int level;
        bool warning;
    };
    // In terms of the level shown, happiness and energy warn below 50, so energy 50 warns because
    // it shows as 47. Hunger and thirst run backwards, a low value giving a long bar, and warn at
    // 171 but not at 169. Nausea warns from 121 and toilet from 161. Happiness 3 shows as 10, so a
    // low bar does not vanish.
    const Case cases[] = {
        {PEEP_BAR_HAPPINESS, 49, 49, true}, {PEEP_BAR_HAPPINESS, 50, 50, false}, {PEEP_BAR_HAPPINESS, 3, 10, true},
        {PEEP_BAR_ENERGY, 32, 10, true},    {PEEP_BAR_ENERGY, 50, 47, true},     {PEEP_BAR_ENERGY, 51, 50, false},
        {PEEP_BAR_HUNGER, 85, 171, true},   {PEEP_BAR_HUNGER, 86, 169, false},   {PEEP_BAR_HUNGER, 255, 4, false},
        {PEEP_BAR_THIRST, 85, 171, true},   {PEEP_BAR_THIRST, 86, 169, false},   {PEEP_BAR_THIRST, 0, 255, true},
        {PEEP_BAR_NAUSEA, 139, 120, false}, {PEEP_BAR_NAUSEA, 140, 121, true},   {PEEP_BAR_NAUSEA, 0, 0, false},
        {PEEP_BAR_TOILET, 146, 160, false}, {PEEP_BAR_TOILET, 147, 161, true},   {PEEP_BAR_TOILET, 255, 250, true},
    };
    Peep& p = AddGuest(10, 10);
    for (const Case& c : cases) {
        // The order must follow the PEEP_BAR_ constants, since the bar number is the index.
        uint8_t* fields[] = {&p.m_Happiness, &p.m_Energy, &p.m_Hunger, &p.m_Thirst, &p.m_Nausea, &p.m_Toilet};
        *fields[c.bar] = c.value;
        int16_t bars[PEEP_WINDOW_BARS];
        peep_get_bars(p, bars);
        // Each bar packs its level into the low byte, with the colour and the warning flag above
        // it. Going through unsigned keeps a set top bit from being read as a sign.
        const uint16_t word = uint16_t(bars[c.bar]);
        const uint16_t colour = c.bar <= PEEP_BAR_ENERGY ? 0x0E00 : 0x1C00;
        EXPECT_EQ(word & 0xFF, c.level) << c.bar << " " << int(c.value);
        EXPECT_EQ((word & PEEP_BAR_WARNING) != 0, c.warning) << c.bar << " " << int(c.value);
        EXPECT_EQ(word & 0x7F00, colour);
    }
}

// ---- Display position ----

TEST_F(PeepInfo, ARidersDisplayPositionIsItsCar) {
    TestRide fields;
    Ride& ride = park_test_add_ride(4, fields);
    // Empties the train slots first, so that the ride has just the one train set up below.
    for (uint16_t& t : ride.m_Trains)
        t = SPRITE_INDEX_NONE;
    SpriteRecord* cars[2];
    for (int i = 0; i < 2; ++i) {
        cars[i] = sprite_allocate(0);
        sprite_move_to_list(cars[i], SPRITE_LIST_VEHICLES);
        cars[i]->m_Kind = SPRITE_KIND_VEHICLE;
        vehicle_set_ride(cars[i], 4);
        vehicle_set_next_car(cars[i], SPRITE_INDEX_NONE);
        // The cars differ only in x, 300 and 320, which shows which of them was used.
        sprite_move(cars[i], 300 + 20 * i, 400, 48);
    }
    // The second car is reached by following this link from the first, as the ride itself stores
    // just the head of the train.
    vehicle_set_next_car(cars[0], sprite_index_of(cars[1]));
    ride.m_Trains[0] = sprite_index_of(cars[0]);
    ride.m_NumTrains = 1;
    ride.m_NumCarsPerTrain = 2;
    ride.m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;

    Peep& p = AddGuest(10, 10);
    // The guest's own sprite has no place on the map, so a correct position can come only from the
    // car.
    sprite_move(peep_sprite(p), SPRITE_LOCATION_NULL, 0, 0);
    p.m_State = PEEP_STATE_ON_RIDE;
    p.m_CurrentRide = 4;
    p.m_CurrentTrain = 0;
    // Cars count from 0, so this is the second one, at x 320.
    p.m_CurrentCar = 1;
    int32_t x, y, z;
    EXPECT_TRUE(peep_get_display_position(*peep_sprite(p), &x, &y, &z));
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 400);
    EXPECT_EQ(z, 48);

    p.m_State = PEEP_STATE_PICKED_UP;
    // A guest that is picked up has no position even though its ride, train and car are still set:
    // the call returns false and gives the null x.
    EXPECT_FALSE(peep_get_display_position(*peep_sprite(p), &x, &y, &z));
    EXPECT_EQ(x, SPRITE_LOCATION_NULL);
}

// ---- Preview images ----

TEST_F(PeepInfo, PreviewImagesByKind) {
    Peep& p = AddGuest(10, 10);
    // Anger outranks the other moods, so a face drawn here does not depend on the guest's nausea,
    // energy or happiness.
    p.m_AngryTimer = 1;
    ObjectPreviewRecord r{};
    r.m_Category = OBJECT_PREVIEW_PERSON;
    // For a person the record's image field holds the sprite index of the guest, not an image.
    r.m_OwnImage = p.m_Index;
    struct Case {
        uint8_t kind;
        uint32_t frame;
        uint32_t image;
    };
    const Case cases[] = {{1, 6, 5356}, {2, 32, 5313}, {4, 8, 5350}, {5, 8, 5479}, {6, 2, 5297},
                          {7, 4, 5306}, {9, 4, 5306},  {8, 9, 5361}, {11, 0, 5235}};
    for (const Case& c : cases) {
        r.m_Kind = c.kind;
        peep_get_preview_image(&r, 1, c.frame);
        EXPECT_EQ(r.m_Group.m_Count, 1) << int(c.kind);
        EXPECT_EQ(r.m_Group.m_Images[0], c.image) << int(c.kind);
    }
    r.m_Kind = 0;
    peep_get_preview_image(&r, 0, 0);
    EXPECT_EQ(r.m_Group.m_OffsetX[0], 15);
    EXPECT_EQ(r.m_Group.m_OffsetY[0], 24);
    // A set that stands with a balloon: kind 3 draws the balloon over the person in its colour.
    for (int set = 0; set < PEEP_SPRITE_SET_COUNT; ++set) {
        const uint32_t image = peep_animation_group(set, 0).m_FirstImage + 1;
        // Only standing images in this range have a balloon to draw; other sets are passed over.
        if (image < 10816 || image > 10847)
            continue;
        p.m_SpriteSet = uint8_t(set);
        p.m_BalloonColour = 7;
        r.m_Kind = 3;
        peep_get_preview_image(&r, 0, 0);
        ASSERT_EQ(r.m_Group.m_Count, 2);
        // The balloon image lies 32 after the standing one, so 10817 would pair with 10849. The
        // colour, 7, goes in from bit 19, and bit 29 is set beside it.
        EXPECT_EQ(r.m_Group.m_Images[1], (image + 32) | (7u << 19) | (1u << 29));
        // The same set drawn as kind 0 gives the person alone, so the second image belongs to kind
        // 3 and not to the set.
        r.m_Kind = 0;
        peep_get_preview_image(&r, 0, 0);
        EXPECT_EQ(r.m_Group.m_Count, 1);
        break;
    }
    // The slot count is one past the last valid sprite index.
    r.m_OwnImage = SPRITE_SLOT_COUNT;  // no person: the default image
    peep_get_preview_image(&r, 0, 0);
    EXPECT_EQ(r.m_Group.m_Images[0], OBJECT_PREVIEW_DEFAULT_IMAGE);
}

}  // namespace
