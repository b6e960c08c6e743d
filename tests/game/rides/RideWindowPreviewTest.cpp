/*
 * Checks what a ride's window is given to show: the mechanic it can point to, its tab and button
 * icons, and the cars, track, entrance or shop item drawn in its previews. The mechanic tests
 * build a broken-down ride on a test park and move mechanics, exits and lifecycle bits around it.
 * The icon tests compare still and animated image numbers against tables. The vehicle preview
 * tests write a ride object by hand and collect the draw calls in a list, so both contents and
 * order are compared. The last fixture runs a whole session and follows one preview view from
 * creation to release, reading its pixels back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include "game/core/game_text.h"
#include "game/core/locator_preview.h"
#include "game/core/locator_types.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/tracks/track_paint.h"
#include "game/peeps/peep_animation.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_window_data.h"
#include "game/rides/ride_window_preview.h"
#include "game/rides/shop_item.h"
#include "tests/game/paint/SolidSpriteImage.h"
#include "tests/game/rides/RideUpkeepTestSupport.h"
#include "tests/game/rides/VehicleTestSupport.h"
#include "tests/support/GameSessionTestSupport.h"
#include "text_ids.h"

namespace {

// The mechanic tests use RIDE + 1 as a free slot, while the session fixture puts a second ride
// there.
constexpr int RIDE = 5;

// A broken-down ride with its station 0 exit at tile (20, 20) facing -x: the mechanic is
// wanted at (20 x 32 + 48, 20 x 32 + 16).
struct RideWindowMechanic : RideUpkeepTest {
    // That is (688, 656), the centre of the tile next to the exit, whose own centre is (656, 656).
    // The tests place mechanics by their offset from this point.
    static constexpr int TX = 20 * 32 + 48;
    static constexpr int TY = 20 * 32 + 16;
    void SetUp() override {
        RideUpkeepTest::SetUp();
        Ride& r = AddRide(RIDE, ride_upkeep_find_type([](uint32_t mask) { return mask != 0; }));
        // A tile is packed with x in the low byte and y in the high byte, so (20, 20) is 0x1414.
        // The ride's record and the map element added below must name the same tile.
        r.m_Exits[0] = uint16_t(20 | 20 << 8);
        r.m_Lifecycle = RIDE_LIFECYCLE_BROKEN_DOWN;
        r.m_MechanicStatus = RIDE_MECHANIC_CALLING;
        ASSERT_NE(AddEntrance(20, 20, 0), nullptr);
    }
    RideMechanicResult Locate() {
        RideMechanicResult result;
        // The filler makes a field that the call leaves unwritten differ from the expected 0 or 1
        // instead of passing by luck.
        std::memset(&result, 0xAB, sizeof(result));
        ride_get_mechanic_locator(RIDE, &result);
        return result;
    }
    static void ExpectNone(const RideMechanicResult& result) {
        char want[RIDE_MECHANIC_TEXT_BYTES];
        // The expected words are formatted from the same text id into a buffer of the same size,
        // so the check depends on neither the wording nor where a long text is cut.
        format_string(TEXT_NO_MECHANIC_NEARBY, want, sizeof(want), nullptr);
        EXPECT_EQ(result.m_Found, 0);
        EXPECT_STREQ(result.m_Text, want);
    }
    static void ExpectPerson(const RideMechanicResult& result, const Peep* m) {
        // A failed ASSERT leaves only this helper, which is enough to keep the locator from being
        // read when nothing was found.
        ASSERT_EQ(result.m_Found, 1);
        EXPECT_EQ(locator_kind(result.m_Locator), LOCATOR_KIND_PERSON);
        EXPECT_EQ(locator_index(result.m_Locator), m->m_Index);
    }
};

}  // namespace

// The recorded mechanic stands 200 units away and another one only 5, so a search by distance
// would give the wrong person. The ride stays broken down from SetUp while the three statuses are
// tried.
TEST_F(RideWindowMechanic, TheMechanicOnItsWayIsShown) {
    Peep* sent = AddMechanic(TX + 200, TY, 2, PEEP_STATE_ANSWERING, 0);
    AddMechanic(TX + 5, TY, 2, PEEP_STATE_PATROLLING, 1);
    Ride& r = R(RIDE);
    r.m_Mechanic = sent->m_Index;
    for (uint8_t status : {RIDE_MECHANIC_HEADING, RIDE_MECHANIC_FIXING, RIDE_MECHANIC_FIXED}) {
        r.m_MechanicStatus = status;
        ExpectPerson(Locate(), sent);
    }
}

TEST_F(RideWindowMechanic, OtherwiseTheNearestMechanicTheCallWouldSend) {
    AddMechanic(TX + 100, TY, 2, PEEP_STATE_PATROLLING, 0);
    AddMechanic(TX + 10, TY, 1, PEEP_STATE_PATROLLING, 1);  // inspects only
    // This one is 40 and 60 units off along the axes, about 72 in a straight line, against 100 for
    // the first mechanic. The one at 10 units is nearest but must be passed over for its orders.
    Peep* near = AddMechanic(TX - 40, TY + 60, 2, PEEP_STATE_PATROLLING, 2);
    ExpectPerson(Locate(), near);
    // A recorded mechanic counts only while the ride is broken down.
    Ride& r = R(RIDE);
    r.m_MechanicStatus = RIDE_MECHANIC_HEADING;
    // The index after `near` is recorded so that a lookup which still trusted the record could not
    // return the expected person.
    r.m_Mechanic = uint16_t(near->m_Index + 1);
    r.m_Lifecycle = 0;
    ExpectPerson(Locate(), near);
    EXPECT_EQ(near->m_State, PEEP_STATE_PATROLLING);  // nobody is sent
}

TEST_F(RideWindowMechanic, NoMechanicOrNoExitOrEntranceGivesTheText) {
    // Here the exit is in place and only the mechanic is lacking; the next check has the mechanic
    // but neither tile, because AddRide leaves the entrances empty.
    ExpectNone(Locate());
    AddMechanic(TX + 10, TY, 2, PEEP_STATE_PATROLLING, 0);
    R(RIDE).m_Exits[0] = RIDE_TILE_NONE;
    ExpectNone(Locate());
    // With the exit still empty, the entrance tile alone is enough to find the mechanic. Only the
    // ride's record changes, not the element on the map.
    R(RIDE).m_Entrances[0] = uint16_t(20 | 20 << 8);
    EXPECT_EQ(Locate().m_Found, 1);
}

TEST_F(RideWindowMechanic, AFreeSlotGivesTheText) {
    RideMechanicResult result;
    ride_get_mechanic_locator(RIDE + 1, &result);
    ExpectNone(result);
}

// Each row gives a tab, a time count, the image while still and the image while animated, written
// as first image plus frame. Tab 6 at 70 gives its first image again, and tab 10 has the same
// image either way.
TEST(RideWindowButtons, TabIconsStillAndAnimated) {
    struct Case {
        uint8_t tab;
        uint32_t t;
        uint32_t still, animated;
    } const cases[] = {
        {2, 7, 5236, 0x1474 + 3},  {3, 7, 5240, 5240 + 3},    {4, 9, 5256, 0x1488 + 2},  {5, 35, 5370, 5370 + 1},
        {6, 70, 5264, 0x1490 + 0}, {7, 15, 5272, 0x1498 + 1}, {8, 18, 5288, 0x14A8 + 1}, {10, 5, 5235, 5235},
    };
    for (const Case& c : cases) {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(int(c.tab));
        ObjectPreviewRecord r{};
        r.m_Category = OBJECT_PREVIEW_RIDE;
        r.m_Kind = c.tab;
        ride_button_image(&r, 0, c.t);
        EXPECT_EQ(r.m_Group.m_Images[0], c.still);
        // The same record is used again, so the new image must replace the old one and the count
        // must stay 1 rather than grow.
        ride_button_image(&r, 1, c.t);
        EXPECT_EQ(r.m_Group.m_Images[0], c.animated);
        EXPECT_EQ(r.m_Group.m_Count, 1);
    }
    ObjectPreviewRecord guest{};
    guest.m_Kind = 9;
    // The mask drops the two low bits, so the offset moves in fours: counts 0 to 23 give 0, 4, 8,
    // 12, 16 and 20.
    ride_button_image(&guest, 1, 47);  // 47 mod 24 = 23, AND 0x1C = 20
    EXPECT_EQ(guest.m_Group.m_Images[0], ((peep_animation_group(0, 0).m_FirstImage + 1) | 0xA9E00000u) + 20);
    EXPECT_EQ(guest.m_Group.m_OffsetX[0], 16);
    EXPECT_EQ(guest.m_Group.m_OffsetY[0], 20);
}

// Kinds 0 and 2 carry extra high bits beside the image number, and the frame is added without
// disturbing them. Kind 3 has three rows because its offset does not simply grow with time: 6 at
// 4, 4 at 71 and 0 at 102.
TEST(RideWindowButtons, MiscIconsStillAndAnimated) {
    struct Case {
        uint8_t kind;
        uint32_t t;
        uint32_t still, animated;
    } const cases[] = {
        {0, 19, 5572 | 0x20C00000u, (5572 | 0x20C00000u) + 4},
        {1, 40, 5577, 5577 + 1},
        {2, 9, 5581 | 0x20C00000u, (5581 | 0x20C00000u) + 4},
        {3, 4, 5592, 5592 + 6},
        {3, 71, 5592, 5592 + 4},
        {3, 72 + 30, 5592, 5592 + 0},
        {4, 23, 5586, 5586 + 5},
        {5, 27, 5565, 5565 + 6},
        {6, 15, 5362, 5362 + 7},
        {7, 3, 5235, 5235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ObjectPreviewRecord r{};
        r.m_Category = OBJECT_PREVIEW_BANNER;
        r.m_Kind = c.kind;
        ride_button_image_misc(&r, 0, c.t);
        EXPECT_EQ(r.m_Group.m_Images[0], c.still);
        ride_button_image_misc(&r, 1, c.t);
        EXPECT_EQ(r.m_Group.m_Images[0], c.animated);
    }
}

TEST_F(RideWindowMechanic, TheFirstTabShowsTheRideClassAndTheServiceAsksForIt) {
    const Ride& ride = R(RIDE);
    const uint8_t cls = ride_type_class(ride.m_Type);
    // SetUp takes whichever type fits first, so the expected image is worked out from that type's
    // class instead of being fixed.
    const uint32_t base = cls == RIDE_CLASS_STALL ? 5386 : cls == RIDE_CLASS_FACILITY ? 5402 : 5477;
    ObjectPreviewRecord r{};
    r.m_Category = OBJECT_PREVIEW_RIDE;
    r.m_Kind = 0;
    r.m_ColourEntry = RIDE;
    // The frame is a quarter of the 1/32 s count: 64 / 4 = 16 here and 32 / 4 = 8 below. The mask
    // clears 16 for every class, giving the base image, and clears 8 only for a facility.
    object_button_image(&r, 1, 2);  // 64 in 1/32 s: frame 16 AND the class mask
    EXPECT_EQ(r.m_Group.m_Images[0], base);
    object_button_image(&r, 1, 1);  // 32: frame 8
    EXPECT_EQ(r.m_Group.m_Images[0], base + (cls == RIDE_CLASS_FACILITY ? 0u : 8u));
    EXPECT_EQ(r.m_OneImage, 1);
    r.m_ColourEntry = RIDE + 1;  // a free slot
    object_button_image(&r, 0, 0);
    EXPECT_EQ(r.m_Group.m_Images[0], OBJECT_PREVIEW_DEFAULT_IMAGE);
    // The banner category leads to the other icon set, whose kind 5 is 5565 when still. The colour
    // entry still names a free slot, which must not matter here.
    r.m_Category = OBJECT_PREVIEW_BANNER;
    r.m_Kind = 5;
    object_button_image(&r, 0, 0);
    EXPECT_EQ(r.m_Group.m_Images[0], 5565u);
}

// ---- Vehicle previews ----

namespace {

// The two first images lie far enough apart that an image number tells which entry it came from:
// 32 rotations of two images reach only 1063 from here.
constexpr uint32_t CAR_IMAGE = 1000;
constexpr uint32_t FRONT_IMAGE = 2000;
constexpr uint32_t SPACING = 174320;  // 10 pixels along a row, 5 down

// A comparable, printable copy of one draw call. The tests fill it by position, so the order of
// the fields matters.
struct Drawn {
    int area;
    uint32_t image;
    int32_t x, y;
    uint32_t third;
    bool operator==(const Drawn& o) const {
        return area == o.area && image == o.image && x == o.x && y == o.y && third == o.third;
    }
};
// gtest uses this to print a mismatch. The image is in hex because colours and flags share its
// high bits, and the stream is set back to decimal for the coordinates.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "{area " << d.area << ", 0x" << std::hex << d.image << std::dec << " at " << d.x << " " << d.y
               << ", third " << d.third << "}";
}

// `user` is the vector handed over by Draws. Appending keeps the calls in order, so comparing two
// vectors also checks what is drawn over what.
void record_draw(void* user, const RidePreviewDraw& d) {
    static_cast<std::vector<Drawn>*>(user)->push_back({d.m_Area, d.m_Image, d.m_X, d.m_Y, d.m_ThirdColour});
}

// The main colour starts at bit 19 and the additional one at bit 24: colours(12, 22) is
// 0x16600000. A main colour of 32 or more would run into the additional one.
uint32_t colours(uint8_t main, uint8_t additional) { return uint32_t(main) << 19 | uint32_t(additional) << 24; }

// Entry 0 the plain car (rotation mask 31, two images a step), entry 1 the front car with
// the half-base flag; every colour set its own colours.
struct RideWindowVehiclePreview : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        vehicle_test_make_object(0, 4, SPACING, 1, 8);
        uint8_t* o = g_VehicleTestObject;
        // Car 0 of a train takes entry 1 and the cars behind it entry 0, which is why the tests
        // expect the front image only for the first car.
        o[RIDE_OBJECT_FIRST_CAR_ENTRY] = 1;
        for (int e = 0; e < 2; ++e) {
            uint8_t* entry = o + RIDE_OBJECT_VEHICLE_ENTRIES + e * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
            write_le16(entry + VEHICLE_ENTRY_IMAGE_GROUPS, VEHICLE_IMAGE_GROUP_USED);
            write_le32(entry + VEHICLE_ENTRY_CAR_SPACING, SPACING);
            write_le16(entry + VEHICLE_ENTRY_ROTATION_MASK, 31);
            write_le16(entry + VEHICLE_ENTRY_IMAGES_PER_STEP, 2);
            write_le32(entry + VEHICLE_ENTRY_FIRST_IMAGE, e == 0 ? CAR_IMAGE : FRONT_IMAGE);
            write_le32(entry + VEHICLE_ENTRY_FLAGS, e == 0 ? 0u : uint32_t(VEHICLE_ENTRY_FLAG_HALF_BASE));
        }
        Ride& r = track_test_add_ride(RIDE, 0);
        r.m_Object = 0;
        r.m_NumTrains = 2;
        r.m_NumCarsPerTrain = 3;
        for (int s = 0; s < RIDE_COLOUR_SET_COUNT; ++s) {
            // Set s holds s + 1, s + 2 and s + 3, so a wrong set or two swapped colours show up in
            // the result.
            r.m_VehicleColours[s][0] = uint8_t(s + 1);
            r.m_VehicleColours[s][1] = uint8_t(s + 2);
            r.m_VehicleThirdColours[s] = uint8_t(s + 3);
        }
        for (int s = 0; s < 4; ++s) {
            // The track schemes use separate ranges, 10 to 13 and 20 to 23, so scheme 2 is
            // recognised by 12, 22 and support colour 2.
            r.m_TrackMainColours[s] = uint8_t(10 + s);
            r.m_TrackAdditionalColours[s] = uint8_t(20 + s);
            r.m_TrackSupportColours[s] = uint8_t(s);
        }
        std::memset(&m_Record, 0, sizeof m_Record);
        m_Record.m_Filled = 1;
        m_Record.m_RideIndex = RIDE;
    }
    std::vector<Drawn> Draws(int kind) {
        std::vector<Drawn> out;
        // `kind` is the window tab: the tests draw from 1 for the trains and 4 for the colours.
        ride_window_preview_draws(m_Record, kind, record_draw, &out);
        return out;
    }
    Ride& R() { return g_GameState.m_Park.m_Rides[RIDE]; }
    // As a member it is in place before SetUp runs and lasts until the fixture is destroyed, so
    // object lookups find the hand-written object throughout.
    RideObjectLookupGuard m_Objects{vehicle_test_object};
    RideWindowData m_Record;
};

}  // namespace

TEST_F(RideWindowVehiclePreview, TrainsAreRowsOfTheirCarsInTheirColours) {
    R().m_VehicleColourScheme = 2;  // per car
    // Car c of a row sits 10 pixels right and 5 down from the one before, and rows are 36 apart:
    // car 2 of row 1 is at (36, 70).
    auto car = [](int set, int row, int c, uint32_t image) {
        return Drawn{RIDE_PREVIEW_TRAINS, image | colours(uint8_t(set + 1), uint8_t(set + 2)) | 0x80000000u,
                     16 + 10 * c, 24 + 36 * row + 5 * c, uint32_t(set + 3)};
    };
    // The front car turns by 8 (its half base), the others by 16; two images a step.
    const uint32_t front = FRONT_IMAGE + 8 * 2;
    // Turned, the front car is image 2016 and the others are image 1032.
    const uint32_t plain = CAR_IMAGE + 16 * 2;
    const std::vector<Drawn> want = {car(0, 0, 0, front), car(1, 0, 1, plain), car(2, 0, 2, plain),
                                     car(0, 1, 0, front), car(1, 1, 1, plain), car(2, 1, 2, plain)};
    EXPECT_EQ(Draws(1), want);

    // Colours per train; the reversed type draws each row from its last car.
    R().m_VehicleColourScheme = 1;
    R().m_Type = 65;
    // Only the drawing order is reversed: each car keeps its own place in the row and the front
    // car still has its own image. The colour set is now the row number.
    const std::vector<Drawn> reversed = {car(0, 0, 2, plain), car(0, 0, 1, plain), car(0, 0, 0, front),
                                         car(1, 1, 2, plain), car(1, 1, 1, plain), car(1, 1, 0, front)};
    EXPECT_EQ(Draws(1), reversed);

    R().m_NumTrains = 200;  // more than a ride holds: 32 rows
    EXPECT_EQ(Draws(1).size(), size_t(32 * 3));
    g_GameState.m_Park.m_Rides[RIDE].m_Type = RIDE_TYPE_NONE;
    EXPECT_TRUE(Draws(1).empty()) << "a free slot";
}

TEST_F(RideWindowVehiclePreview, TheColourTabShowsTrackEntranceAndTheTurningCar) {
    const int type = 0;
    const uint32_t track = 14257 + 2 * type;
    // Each type has two images in a row, track then supports, so type 0 uses 14257 and 14258.
    // Scheme 2, selected below, gives colours 12 and 22, and the supports take their single colour
    // 2.
    const Drawn track_main{RIDE_PREVIEW_TRACK, track | colours(12, 22) | 0xA0000000u, 34, 20, 0};
    const Drawn track_support{RIDE_PREVIEW_TRACK, (track + 1) | uint32_t(2) << 19 | 0x20000000u, 34, 20, 0};
    m_Record.m_ColourSchemes.m_Selected = 2;
    m_Record.m_OptionMask = RIDE_OPTION_TRACK_PREVIEW;
    EXPECT_EQ(Draws(4), (std::vector<Drawn>{track_main, track_support}));
    EXPECT_TRUE(Draws(2).empty()) << "only the vehicle and colour tabs have previews";

    // The entrance in colour set 0: two gate pieces, and the glass over a glass style.
    m_Record.m_OptionMask = RIDE_OPTION_ENTRANCE_PREVIEW;
    for (uint8_t style = 0; style < 12; ++style) {
        SCOPED_TRACE(int(style));
        R().m_EntranceStyle = style;
        const uint32_t base = g_EntranceStyles[style].m_ImageBase;
        std::vector<Drawn> want = {{RIDE_PREVIEW_ENTRANCE, base | colours(10, 20) | 0xA0000000u, 34, 20, 0},
                                   {RIDE_PREVIEW_ENTRANCE, (base + 4) | colours(10, 20) | 0xA0000000u, 34, 20, 0}};
        // The station style's table decides whether glass is expected, while its image is counted
        // from the entrance style's base. The colour must be added, not ORed, because the two
        // values share bit 20: 0x43980000 plus 10 << 19 is 0x43E80000.
        if (g_StationStyles[style].m_ImageBase & 0x40000000u)
            want.push_back({RIDE_PREVIEW_ENTRANCE, (base + 20) | (0x43980000u + (10u << 19)), 34, 20, 0});
        EXPECT_EQ(Draws(4), want);
    }
    R().m_EntranceStyle = 12;
    EXPECT_TRUE(Draws(4).empty()) << "a style past the table";

    // The chosen colour set's car (per car: that car of the row), turning a step each
    // quarter second through eight directions of four rotations.
    R().m_VehicleColourScheme = 2;
    m_Record.m_OptionMask = RIDE_OPTION_VEHICLE_PREVIEW;
    // With colours per car, set 1 means the second car, so the plain entry is drawn in colours 2,
    // 3 and 4.
    m_Record.m_SelectedColourSet = 1;
    // The step is the time divided by 0.25, rounded down and taken modulo 8, then multiplied by
    // four rotations. 1.9 s is step 7, rotation 28, image 1056; 2.1 s is step 8, which wraps to
    // rotation 0.
    struct Case {
        float time;
        uint32_t rotation;
    } const turns[] = {{0.0f, 0}, {0.3f, 4}, {1.9f, 28}, {2.1f, 0}};
    for (const Case& c : turns) {
        m_Record.m_PreviewTime = c.time;
        EXPECT_EQ(Draws(4),
                  (std::vector<Drawn>{
                      {RIDE_PREVIEW_VEHICLE, (CAR_IMAGE + c.rotation * 2) | colours(2, 3) | 0x80000000u, 34, 20, 4}}))
            << c.time;
    }
}

TEST_F(RideWindowVehiclePreview, AMazeShowsItsStyleAndAStallItsItem) {
    R().m_Type = 20;
    m_Record.m_OptionMask = RIDE_OPTION_TRACK_PREVIEW;
    // The style is added to the first maze image, so 3 gives 22032, and 7 falls back to the image
    // of style 0. No colours are mixed in.
    struct Case {
        uint8_t style;
        uint32_t image;
    } const mazes[] = {{0, 22029}, {3, 22032}, {7, 22029}};
    for (const Case& c : mazes) {
        R().m_TrackSupportColours[0] = c.style;
        EXPECT_EQ(Draws(4), (std::vector<Drawn>{{RIDE_PREVIEW_TRACK, c.image, 34, 20, 0}})) << int(c.style);
    }

    // A stall shows its second item, else its first, in scheme 0's main colour.
    R().m_Type = 28;
    m_Record.m_Stall = 1;
    // All three options are on, yet each row below expects one draw at most: the item takes the
    // place of track, entrance and vehicle.
    m_Record.m_OptionMask = RIDE_OPTION_TRACK_PREVIEW | RIDE_OPTION_ENTRANCE_PREVIEW | RIDE_OPTION_VEHICLE_PREVIEW;
    // The image is 5096 plus the item, so 40 gives 5136, and the 10 is scheme 0's main colour.
    // Having no item, or item 70, draws nothing.
    struct Item {
        uint8_t first, second;
        std::vector<Drawn> want;
    } const items[] = {
        {5, SHOP_ITEM_NONE, {{RIDE_PREVIEW_TRACK, (5096 + 5) | 10u << 19 | 0x20000000u, 34, 20, 0}}},
        {5, 40, {{RIDE_PREVIEW_TRACK, (5096 + 40) | 10u << 19 | 0x20000000u, 34, 20, 0}}},
        {SHOP_ITEM_NONE, SHOP_ITEM_NONE, {}},
        {70, SHOP_ITEM_NONE, {}},
    };
    for (const Item& c : items) {
        SCOPED_TRACE(int(c.first) * 1000 + c.second);
        g_VehicleTestObject[RIDE_OBJECT_SHOP_ITEM] = c.first;
        g_VehicleTestObject[RIDE_OBJECT_SECOND_SHOP_ITEM] = c.second;
        EXPECT_EQ(Draws(4), c.want);
    }
    m_Record.m_OptionMask = 0;
    // The last row left the second item empty, so item 5 would be drawn if the option mask allowed
    // it.
    g_VehicleTestObject[RIDE_OBJECT_SHOP_ITEM] = 5;
    EXPECT_TRUE(Draws(4).empty());
}

// ---- The preview view of a running game ----

namespace {

// Runs the preview inside a real session, with two rides sharing one hand-written object so that a
// window record can be passed from one to the other.
struct RideWindowPreviewView : GameSessionTest {
    void SetUp() override {
        GameSessionTest::SetUp();
        sprite_draw_init_remap_tables();  // the cars draw through the colour remap
        // Made here and not as a plain member, since it must replace the lookup that the session's
        // own SetUp puts in place.
        m_Objects = std::make_unique<RideObjectLookupGuard>(vehicle_test_object);
        vehicle_test_make_object(0, 4, SPACING, 1, 4);
        uint8_t* entry = g_VehicleTestObject + RIDE_OBJECT_VEHICLE_ENTRIES;
        write_le32(entry + VEHICLE_ENTRY_FIRST_IMAGE, CAR_IMAGE);
        write_le16(entry + VEHICLE_ENTRY_IMAGES_PER_STEP, 1);
        for (int i : {RIDE, RIDE + 1}) {
            Ride& r = track_test_add_ride(i, 0);
            r.m_Object = 0;
            r.m_NumTrains = 1;
            r.m_NumCarsPerTrain = 2;
        }
        m_Info = std::make_unique<WorldInfoRecord>();
        // Zeroing leaves the view id at 0, which is the main view; filling in the ride below turns
        // it into -1, meaning no view yet.
        std::memset(m_Info.get(), 0, sizeof(WorldInfoRecord));
        ride_window_fill_data(RIDE, &m_Info->m_Ride);
    }
    // The lookup goes back to the session's before the session goes, so the session's own
    // restore is the last word.
    void TearDown() override {
        m_Objects.reset();
        GameSessionTest::TearDown();
    }
    // Lit bytes of one drawing area of the view.
    int Lit(int view, int area) {
        const GameView* v = Views().View(view);
        const RidePreviewAreaRect& a = g_RidePreviewAreas[area];
        const uint8_t* p = v->m_Bitmap->GetPixels() + a.m_Offset;
        int n = 0;
        // An area is stored as one unbroken run of bytes at its offset, each row padded to a
        // multiple of four, so a width of 33 would take 36 bytes a row.
        for (int i = 0; i < ((a.m_Width + 3) & ~3) * a.m_Height; ++i)
            n += p[i] != 0;
        return n;
    }
    std::unique_ptr<RideObjectLookupGuard> m_Objects;  // after the session's own lookup
    // Gives the cars a solid picture, so that drawing them leaves non-zero bytes for Lit to count.
    SolidSpriteImage m_Picture{CAR_IMAGE};
    std::unique_ptr<WorldInfoRecord> m_Info;
};

}  // namespace

TEST_F(RideWindowPreviewView, IsMadeOnceDrawsItsKindsAreasAndIsReleasedWithTheWindow) {
    RideWindowData& d = m_Info->m_Ride;
    ASSERT_EQ(d.m_PreviewViewId, -1);
    Interface().RenderRideVehiclePreview(m_Info.get(), 1, 0.25f);
    const int view = d.m_PreviewViewId;
    ASSERT_GT(view, 0) << "never the main view";
    EXPECT_EQ(Views().GetViewFlags(view), 1) << "drawn by its owner, not the view renderer";
    const GameViewBitmapInfo* info = Views().GetBitmapInfo(view);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_Width, RIDE_PREVIEW_VIEW_SIZE) << "the full bitmap selected afterwards";
    EXPECT_GT(Lit(view, RIDE_PREVIEW_TRAINS), 0);
    // The vehicle tab must leave the areas of the colour tab untouched.
    for (int area = RIDE_PREVIEW_TRACK; area < RIDE_PREVIEW_AREA_COUNT; ++area)
        EXPECT_EQ(Lit(view, area), 0) << area;
    EXPECT_EQ(d.m_PreviewFrames, 1);
    EXPECT_FLOAT_EQ(d.m_PreviewTime, 0.25f);

    // The colour tab's areas are cleared and drawn again; the trains stay; the same view.
    d.m_OptionMask = 0;
    // With no option set nothing is drawn over these bytes, so they can become zero only if the
    // area is cleared.
    std::memset(Views().View(view)->m_Bitmap->GetPixels() + g_RidePreviewAreas[RIDE_PREVIEW_ENTRANCE].m_Offset, 9, 16);
    Interface().RenderRideVehiclePreview(m_Info.get(), 4, 0.25f);
    EXPECT_EQ(d.m_PreviewViewId, view);
    EXPECT_EQ(Lit(view, RIDE_PREVIEW_ENTRANCE), 0);
    EXPECT_GT(Lit(view, RIDE_PREVIEW_TRAINS), 0);
    EXPECT_EQ(d.m_PreviewFrames, 2);

    // A record handed on to another ride keeps its view instead of leaking it.
    ride_window_fill_data(RIDE + 1, &d);
    EXPECT_EQ(d.m_PreviewViewId, view);
    Interface().CloseWorldInfo(m_Info.get());
    EXPECT_EQ(d.m_PreviewViewId, -1);
    EXPECT_EQ(Views().GetDrawingTarget(view), nullptr) << "released";
    // A record that never showed a ride releases nothing (its zero is the main view).
    ASSERT_EQ(Views().AcquireView(0, 1), 0);
    auto other = std::make_unique<WorldInfoRecord>();
    std::memset(other.get(), 0, sizeof(WorldInfoRecord));
    Interface().CloseWorldInfo(other.get());
    EXPECT_NE(Views().GetDrawingTarget(0), nullptr);
}
