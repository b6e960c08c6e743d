/*
 * Paints single tiles of ride type 57 and compares the text log of the paint calls with written
 * patterns, with other tiles and between the two forms. Form prepares an element, paints it and
 * returns the log; ExpectCases runs a list of such paints against patterns, and Ends cuts a log
 * down to its tunnels and general height. Tests mostly check chosen rows first and then sweep
 * types, directions and tiles for a rule that links them. The log, the ride type, the stations and
 * the land flag are shared fixture state, so a pattern check has to follow the paint it is about.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint.h"
#include "tests/game/paint/tracks/Rt57Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

// Adds helpers and no fields. What a test changes through the base fixture, such as a station's
// keys or the ride type, stays in force for its later paints, so the order of steps inside a test
// matters.
class Rt57 : public TrackElementFixture {
protected:
    // Ride type 57 is the default for each test here; only the comparison with ride type 58
    // switches it, through SetRideType.
    Rt57() : TrackElementFixture(57) {}

    // The element in the form asked for, with the lift and block-closed bits.
    std::string Form(int type, int d, int s, bool alternate, bool lift = false, bool closed = false) {
        // The arguments are track type, direction and tile of the track piece. The flags have to
        // be on the element before Paint, as the log records what the painter did with them at
        // that moment.
        TileElement* e = Set(type, d, s);
        // Each of the three bits is written whether it is true or false, so the result does not
        // hang on what Set leaves in them. Other bits, such as the station signal, are not touched
        // here; tests that need them repeat these steps by hand.
        track_element_set_inverted(e, alternate);
        track_element_set_lift(e, lift);
        track_element_set_block_closed(e, closed);
        Paint(e);
        // The text is returned as a string of its own, so a caller can keep it and compare it with
        // a later paint. The log itself still holds this paint, which lets a caller use
        // m_Log.Matches straight after the call.
        return m_Log.Text();
    }
    // The log's tunnel and general-height calls.
    static std::string Ends(const std::string& log) {
        // Calls in a log are joined by " | ". The kept calls come out in log order, each closed by
        // a semicolon: "metal s4 t11 | tunnel 0 +0 t6 | gen +32" becomes "tunnel 0 +0 t6;gen
        // +32;". An empty log gives an empty string.
        std::string out;
        size_t at = 0;
        while (at < log.size()) {
            size_t end = log.find(" | ", at);
            // The last call has no separator behind it, so it runs to the end of the text.
            if (end == std::string::npos)
                end = log.size();
            const std::string call = log.substr(at, end - at);
            // rfind with position 0 can match only at the start, which makes it a prefix test; a
            // call that merely contains the word further on is not kept.
            if (call.rfind("tunnel", 0) == 0 || call.rfind("gen", 0) == 0)
                out += call + ";";
            // Steps over the three characters of the separator. After the last call this lands at
            // size + 3, past the end, and the loop stops.
            at = end + 3;
        }
        return out;
    }

    // One row of a case list, filled by position: track type, direction, tile, then alternate,
    // lift and closed in the order Form takes them, then the pattern. The three bools look alike
    // in a row, so a swapped pair would compile and quietly ask for another form.
    struct Case {
        int type, d, s;
        bool alternate, lift, closed;
        std::string expected;
    };
    // The array length is deduced from the argument, so rows can be added to a list without
    // keeping a count.
    template <size_t N>
    void ExpectCases(const Case (&cases)[N]) {
        for (const Case& c : cases) {
            // Names the row in a failure message, since every row fails on the same source line.
            // Type 4 in direction 0 with both flags reads "4 d0 s0 alternate lift".
            SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                         (c.alternate ? " alternate" : "") + (c.lift ? " lift" : "") + (c.closed ? " closed" : ""));
            // The returned text is not needed here: the check below reads the log that this paint
            // has just filled.
            Form(c.type, c.d, c.s, c.alternate, c.lift, c.closed);
            // A non-fatal check, so one failing row does not hide the rows after it; the full log
            // is printed beside the failure.
            EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
        }
    }
};

}  // namespace

// Uses the same expectation as the Rt57Complete tests, with the last argument false instead of
// true.
TEST_F(Rt57, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt57_census(57), false)); }
// Only the ride type differs from the census above: rt57_census gives both types the same table,
// images and counts.
TEST_F(Rt57, CensusOfRideType58) { EXPECT_TRUE(track_paint_census_holds(*this, rt57_census(58), false)); }

// 114's base plate keeps its own colour, ghost or not.
TRACK_PAINT_SWEEP_TEST(Rt57, 57, (TrackPaintSweepOptions{{{0x57C7, 0x57C7}}, {}}))

TEST_F(Rt57, UnpaintedTypesAndTilesPastTheLastDrawNothingInEitherForm) {
    // Types 40, 100 and 215 lie in gaps between the painted ranges of the census, 249 is the first
    // type past its table length and 255 the largest value of a byte. Tile 7 of type 17 is one
    // past the curve's last tile, 6, and tile 15 of type 23 lies far past it.
    const Tile cases[] = {{40, 0}, {100, 0}, {215, 0}, {249, 0}, {255, 0}, {17, 7}, {23, 15}};
    // This check uses the fixture's own helper; the loop below paints the same tiles again with
    // the alternate and lift flags on.
    ExpectNothing(cases);
    // The text has to be empty, which is stricter than having no image: even a lone general-height
    // call, as the empty tiles of the curves make, would fail.
    for (const Tile& c : cases)
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Form(c.m_Type, d, c.m_Sequence, true, true), "") << c.m_Type << " d" << d;
    // The one-form types draw the same whatever the flag holds.
    for (const int type : {87, 91, 94, 102, 105, 187, 192})
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Form(type, d, 0, true), Form(type, d, 0, false)) << type << " d" << d;
}

// Covers types 0, 99 and 216, the straight level pieces. The flag for the alternate form swaps the
// image range and also changes the order of the calls, so a pattern for one form cannot be reused
// for the other by changing its numbers.
TEST_F(Rt57, LevelTrackInBothForms) {
    // Some rows spell out a call in full and others name only the image; a closing "..." stands
    // for the calls that a row does not list. The first row of a shape is usually the full one,
    // and later rows give what changes with direction or flag.
    const Case cases[] = {
        {0, 0, 0, false, false, false,
         "box T|0x431D z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t11 e0 z+0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {0, 0, 0, false, true, false, "box T|0x4473 | ..."},
        {0, 1, 0, false, true, false, "box T|0x4474 l20,32,4 b6,0,0 | metalA s4 t11 | block 4,5,8 | tunnel 1 | ..."},
        {0, 2, 0, false, true, false, "box T|0x4475 | ..."},
        {0, 3, 0, false, true, false, "box T|0x4476 | ..."},
        // The hand-over draws the alternate form alone: segments before its column, 39 up.
        {0, 0, 0, true, false, false,
         "box T|0x6A28 z+24 o0,0 l32,20,2 b0,6,-2 | block 4,6,7 | metalA s4 t11 e0 z+39 | tunnel 0 +0 t6 | gen +32"},
        {0, 2, 0, true, true, false, "box T|0x6A2A | ..."},
        {0, 3, 0, true, true, false,
         "box T|0x6A2B z+24 l20,32,2 b6,0,-2 | block 4,5,8 | metalA s4 t11 e0 z+39 | tunnel 1 +0 t6 | gen +32"},
        {99, 1, 0, false, false, false, "box T|0x4320 l20,32,4 b6,0,0 | metalA s4 t11 e0 | block 4,5,8 | ..."},
        {99, 2, 0, true, false, false,
         "box T|0x6AF8 z+24 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 t11 e0 z+39 | tunnel 0 +0 t6 | gen +32"},
        {216, 0, 0, false, false, true,
         "box T|0x4323 z+0 l32,20,4 b0,6,0 | metal s4 t11 e0 z+0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {216, 1, 0, false, false, false, "box T|0x4322 | metal s4 t11 | block 4,5,8 | tunnel 1 | gen +32"},
        {216, 3, 0, true, false, true, "box T|0x6AF9 z+24 | ..."},
    };
    // The lift rows matter in both forms: type 0 in direction 0 goes from 0x431D to 0x4473, and
    // the alternate form in direction 2 with the lift expects 0x6A2A.
    ExpectCases(cases);
    // Alternate painters read neither direction nor sequence: directions 2 and 3 hand over to
    // 0's and 1's, and 216 to 99's whatever the block.
    for (const int type : {0, 3, 99}) {
        // Comparing whole texts covers image, boxes, column, segments, tunnel and height at once.
        // It holds for the alternate form only: the normal lift images 0x4473 to 0x4476 differ in
        // all four directions.
        EXPECT_EQ(Form(type, 2, 0, true), Form(type, 0, 0, true)) << type;
        EXPECT_EQ(Form(type, 3, 0, true), Form(type, 1, 0, true)) << type;
    }
    // The closed block is asked for on the 216 side alone. In the normal form it does show:
    // direction 0 closed draws 0x4323.
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(Form(216, d, 0, true, false, true), Form(99, d, 0, true));
}

// The steps build on one another: SetStation stays in force until the next call, so the keys set
// last decide which platform images the following paints expect.
TEST_F(Rt57, StationsInBothForms) {
    // The first key is the tile one row before the painted one, the second is left at none. That
    // one key is what separates the first pattern below from the later ones, which expect the near
    // platform advanced.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    // Beside the entrance: the first near image, the station image unadvanced.
    Form(2, 0, 0, false);
    // Written out in full, as the later patterns of this test give only what differs from it. The
    // near and the far platform both use 0x5781 here, at offsets 0,0 and 0,24.
    EXPECT_TRUE(
        m_Log.Matches("station-images f0 | box T|0x4327 z+0 o0,0 l32,20,2 b0,6,3 | spr 3|0x57C1 z+0 o0,0 l32,32,2 | "
                      "metal s5 t11 e0 z+0 | metal s8 t11 e0 z+0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
                      "spr S|0x5781 z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | spr S|0x5781 z+9 o0,24 l32,8,2 | "
                      "spr S|0x578B z+11 o0,31 l32,1,8 | station-roof z+11 v3 o11 | spr S|0x578D z+11 o31,0 l1,8,8 | "
                      "gen +32"))
        << m_Log.Text();
    // Station 4-7 has no entrance: the other image.
    TileElement* e = Set(2, 0, 0);
    // Form has no argument for the station number, so the element is prepared by hand. The number
    // has to be written after Set and before Paint.
    track_element_set_station(e, 4);
    Paint(e);
    // The near platform moves from 0x5781 to 0x5783, and "station-next" appears in the log ahead
    // of it, where the pattern beside the entrance has no such call.
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5783 | ..."));
    // A station without keys advances the image everywhere; the far platform keeps its image.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Back on station 0, whose keys have just been cleared; the alternate and the block station
    // below rely on the same cleared keys.
    Form(2, 0, 0, false);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5783 | station-wall | spr S|0x5781 | ..."));
    // The alternate form: a raised floor, the track 24 up with its underside, everything of the
    // platform 3 lower, the fence of the second set.
    Form(2, 0, 0, true);
    // Against the normal form, the platforms go from 9 to 6, and the fence, the roof and the far
    // edge from 11 to 8. The columns stay at z 0, since they carry the raised floor and not the
    // track.
    EXPECT_TRUE(
        m_Log.Matches("station-images f0 | box 3|0x57C5 z+0 o0,0 l32,28,2 b0,2,0 | box T|0x6A2A z+24 l32,20,4 "
                      "b0,6,0 | child S|0x57A5 z+24 o0,6 l32,20,2 bK,K,K | metal s5 t11 e0 z+0 | "
                      "metal s8 t11 e0 z+0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | station-next | "
                      "spr S|0x5783 z+6 | station-wall z+6 side0 o6 | spr S|0x5781 z+6 o0,24 | "
                      "spr S|0x57A1 z+8 o0,31 | station-roof z+8 v3 o8 | spr S|0x578D z+8 o31,0 | gen +32"))
        << m_Log.Text();
    // The block station shows the closed block in the normal form only.
    Form(1, 1, 0, false, false, true);
    // Type 1 with the closed block draws 0x4324 here; the columns stand on segments 6 and 7 where
    // direction 0 uses 5 and 8.
    EXPECT_TRUE(
        m_Log.Matches("station-images | box T|0x4324 l20,32,2 b6,0,3 | spr 3|0x57C2 | metal s6 | metal s7 | "
                      "..."));
    // The closed flag is still passed as true, so the level image 0x6A2B shows that the alternate
    // form ignores it.
    Form(1, 1, 0, true, false, true);
    EXPECT_TRUE(m_Log.Matches("station-images | box 3|0x57C6 l28,32,2 b2,0,0 | box T|0x6A2B | child S|0x57A6 | ..."));
    // As with level track, the alternate form of a station looks the same from opposite
    // directions.
    EXPECT_EQ(Form(3, 2, 0, true), Form(3, 0, 0, true));
}

// Looks at three inputs that Form does not carry: the station's keys, whether the land was painted
// first, and the station signal bit on the element.
TEST_F(Rt57, StationFencesPostsAndTheSignal) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Without the land painted first: no fence, no roof, the post kept.
    m_LandPainted = false;
    // The pattern ends with the post 0x5798 and the general height. The near platform, the wall
    // and the far platform are still there, so only the fence and the roof depend on the land.
    Form(1, 1, 0, false);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5784 z+9 l8,32,2 | station-wall z+9 side1 o9 | spr S|0x5782 o24,0 | "
                      "spr S|0x5798 z+11 o0,31 l8,1,8 | gen +32"))
        << m_Log.Text();
    // The member holds across paints, so it has to be set back before the signal cases: the first
    // of them expects the fence 0x5789 and the roof, which are left out while it is false.
    m_LandPainted = true;
    // Type 1 in directions 0 and 3 takes both platforms 2 on with the signal; 1 and 2 do not.
    auto signalled = [&](int d, bool alternate) {
        // Repeats the steps of Form with one more bit. The signal is written last, just before
        // Paint, and the lift and closed bits stay as Set left them.
        TileElement* e = Set(1, d, 0);
        track_element_set_inverted(e, alternate);
        track_element_set_station_signal(e, true);
        Paint(e);
        return m_Log.Text();
    };
    // Direction 0 in the normal form: 0x5795 and 0x579D take the place of the near and far
    // platform images.
    signalled(0, false);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5795 | station-wall | spr S|0x579D | spr S|0x5789 | station-roof | gen +32"));
    // Direction 3 in the alternate form: the signal images change with the direction, and the
    // platforms keep the lowered heights 6 and 8.
    signalled(3, true);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5796 z+6 | station-wall | spr S|0x579E | spr S|0x57A0 z+8 | ..."));
    // Form never writes the signal bit, so its side of the comparison rests on Set handing out an
    // element without it.
    for (const int d : {1, 2})
        EXPECT_EQ(signalled(d, false), Form(1, d, 0, false)) << d;
}

// Only types 4 to 9 are painted in the sweep; types 10 to 15 are the same slopes turned by 2,
// which the test of derived types covers.
TEST_F(Rt57, SlopesInBothForms) {
    // In the normal form the column starts at z 0 and the number after "e" carries the slope, for
    // example e8 for type 4. The alternate form uses e0 and puts the slope into the base, as in
    // z+57 for the same type. A tunnel at -8 is the low end and a positive one the high end: type
    // 5 has -8 in direction 0 and +56 in direction 1, a rise of 64.
    const Case cases[] = {
        {6, 0, 0, false, false, false,
         "box T|0x4351 z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t11 e3 z+0 | block 4,6,7 | tunnel 0 +0 t6 | gen +48"},
        {4, 3, 0, false, false, false,
         "box T|0x435C l20,32,4 b6,0,0 | metalA s4 t11 e8 | block 4,5,8 | tunnel 1 -8 t7 | gen +56"},
        // The steep slopes from their low end: a front wall, or the track on the wall's box.
        {7, 1, 0, false, false, false,
         "box T|0x435E l20,32,4 b6,0,0 | box T|0x4361 l1,32,67 b27,0,0 | metalA s4 t11 e12 | block 4,5,8 | "
         "tunnel 1 +24 t8 | gen +72"},
        {8, 2, 0, false, false, false, "box T|0x4365 l32,20,4 | box T|0x4368 l32,1,67 b0,27,0 | metalA e20 | ..."},
        {5, 2, 0, false, false, false,
         "box T|0x436B l32,1,99 b0,27,0 | metalA s4 t11 e32 | block 4,6,7 | tunnel 0 +56 t8 | gen +104"},
        // Alternate: segments first, the column beside the track.
        {6, 0, 0, true, false, false,
         "box T|0x6A7C z+24 o0,0 l32,20,4 b0,6,8 | block 4,6,7 | metalA s6 t11 e0 z+49 | tunnel 0 +0 t6 | gen +48"},
        {4, 0, 0, true, true, false, "box T|0x6AA0 z+24 l32,20,4 b0,6,16 | block | metalA s6 t11 e0 z+57 | ..."},
        {9, 1, 0, true, true, false, "box T|0x6A9D z+24 l20,32,4 b6,0,8 | block 4,5,8 | metalA s8 t11 e0 z+47 | ..."},
        {7, 1, 0, true, false, false,
         "box T|0x6A8C z+24 l10,32,50 b10,0,-18 | box T|0x6A89 z+24 l2,32,50 b4,0,-18 | block 4,5,8 | "
         "tunnel 1 +24 t8 | gen +72"},
        {7, 3, 0, true, false, false, "box T|0x6A8B z+24 l20,32,4 b6,0,32 | block 4,5,8 | tunnel 1 -8 t7 | gen +72"},
        {8, 2, 0, true, false, false,
         "box T|0x6A93 z+24 l32,10,50 b0,10,-18 | box T|0x6A90 l32,2,50 b0,4,-18 | block 4,6,7 | "
         "metalA s7 t11 e0 z+71 | tunnel 0 +24 t8 | gen +72"},
        {5, 0, 0, true, false, false, "box T|0x6A94 z+24 l32,20,4 b0,6,64 | block 4,6,7 | tunnel 0 -8 t7 | gen +104"},
        {5, 1, 0, true, false, false, "box T|0x6A95 z+24 l2,32,82 b4,0,-18 | block 4,5,8 | tunnel 1 +56 t8 | gen +104"},
        // Track type 12 is 9 turned by 2.
        {12, 0, 0, false, false, false,
         "box T|0x4357 z+0 l32,20,4 b0,6,0 | metalA s4 t11 e6 | block 4,6,7 | tunnel 0 +8 t14 | gen +40"},
    };
    // The rows for types 5 and 7 include alternate paints without a column at all, so the sweep
    // below compares only tunnels and heights between the forms and not the whole text.
    ExpectCases(cases);
    for (int type = 4; type <= 9; ++type)
        for (int d = 0; d < 4; ++d) {
            // Without this trace a failure in the sweep would not tell which of the 24 pairs of
            // type and direction it came from.
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            // The lift shows only in the alternate forms of 4, 6 and 9.
            EXPECT_EQ(Form(type, d, 0, false, true), Form(type, d, 0, false));
            // Kept as a copy, as each further call of Form paints anew; both checks below compare
            // against it.
            const std::string alternate = Form(type, d, 0, true);
            // Both sides are bools, so the rule is tested both ways: for 5, 7 and 8 the lift must
            // leave the text unchanged, and for 4, 6 and 9 it must change it. A lift image that
            // went missing would fail here as surely as one too many.
            EXPECT_EQ(Form(type, d, 0, true, true) == alternate, type == 5 || type == 7 || type == 8);
            // Tunnels and general height as the normal form's.
            EXPECT_EQ(Ends(alternate), Ends(Form(type, d, 0, false)));
        }
}

// The normal form may need two layers, the track and a front wall, or the wall alone; the
// alternate form always gets by with a single layer.
TEST_F(Rt57, BanksInBothForms) {
    // A front wall is a box 1 thick at offset 27 across the track: l1,32 at b27,0 in directions 1
    // and 3, l32,1 at b0,27 in 0 and 2. Its height is 27 on level pieces and 35 on sloped ones,
    // types 24 to 26 in these rows.
    const Case cases[] = {
        {18, 1, 0, false, false, false,
         "box T|0x432A z+0 l20,32,4 b6,0,0 | box T|0x4332 z+0 l1,32,27 b27,0,0 | metalA s4 t11 e0 z+0 | block 4,5,8 | "
         "tunnel 1 +0 t6 | gen +32"},
        {18, 1, 0, true, false, false,
         "box T|0x6AB5 z+24 l20,32,4 b6,0,-2 | block 1,3,4,5,7,8 | metalA s4 t11 e0 z+39 | tunnel 1 +0 t6 | gen +32"},
        {18, 2, 0, true, false, false, "box T|0x6AB6 | block 0,1,4,5,6,7 | ..."},
        // Track type 21 is 18 turned by 2: no front layer.
        {21, 0, 0, false, false, false,
         "box T|0x432B z+0 l32,20,4 b0,6,0 | metalA s4 t11 e0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {24, 0, 0, false, false, false,
         "box T|0x4335 l32,20,4 b0,6,0 | box T|0x4339 l32,1,35 b0,27,0 | metalA s4 t11 e3 | block 4,6,7 | "
         "tunnel 0 +0 t6 | gen +48"},
        {24, 0, 0, true, false, false,
         "box T|0x6ABC z+24 l32,20,4 b0,6,8 | block 2,3,4,6,7,8 | metalA s6 t11 e0 z+47 | tunnel 0 +0 t6 | gen +48"},
        {25, 3, 0, false, false, false, "box T|0x433E | box T|0x4340 l1,32,35 b27,0,0 | metalA e3 | ..."},
        {26, 1, 0, false, false, false,
         "box T|0x4342 | box T|0x4346 l1,32,35 b27,0,0 | metalA s4 t11 e6 | block 4,5,8 | tunnel 1 +8 t14 | gen +40"},
        {27, 3, 0, true, false, false,
         "box T|0x6ACB z+24 l20,32,4 b6,0,8 | block 1,3,4,5,7,8 | metalA s5 t11 e0 z+47 | tunnel 1 -8 t6 | gen +40"},
        // Track type 33 is 32 turned by 2: the level layer in direction 0, the wall alone in 2.
        {33, 0, 0, false, false, false, "box T|0x434F l32,20,4 b0,6,0 | metalA s4 t11 e0 | block 4,6,7 | ..."},
        {33, 2, 0, false, false, false,
         "box T|0x434D l32,1,27 b0,27,0 | metalA s4 t11 e0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {32, 1, 0, true, false, false, "box T|0x6ACD z+24 l20,32,4 b6,0,-2 | block 1,3,4,5,7,8 | metalA s4 | ..."},
    };
    // The order of "block" and "metalA" in the alternate rows is part of the check: the segments
    // come first there, and after the column in the normal form.
    ExpectCases(cases);
    // The alternate form of every one-tile type: one layer, all its segments taken before
    // the column (39 up, 47 on 24-31), the normal form's tunnel and height.
    for (const int type : {18, 19, 20, 21, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33})
        for (int d = 0; d < 4; ++d) {
            // The paint below passes the lift flag as well, so the single-layer pattern is shown
            // to hold with the lift on.
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            const std::string alternate = Form(type, d, 0, true, true);
            // Puts the pattern together from the type: 26 lies in 24 to 31 and gives "metalA e0
            // z+47", 32 lies outside and gives z+39. The check reads the live log, so it has to
            // stand before the next call of Form.
            EXPECT_TRUE(m_Log.Matches(std::string("box z+24 | block | metalA e0 z+") +
                                      (type >= 24 && type <= 31 ? "47" : "39") + " | tunnel | gen"))
                << alternate;
            // Here the lift is on for both forms, so the two paints differ in the alternate flag
            // alone.
            EXPECT_EQ(Ends(alternate), Ends(Form(type, d, 0, false, true)));
        }
    // Columns on every other tile only, in either form.
    ExpectAlternateColumns({0, 4, 5, 9, 18, 24, 26, 32, 99}, {0, 1, 2, 3});
}

// Types 16 and 17 are the flat curve and 22 and 23 the banked one, in pairs that run in opposite
// senses; the test of derived types ties the first of each pair to the second.
TEST_F(Rt57, SevenTileCurvesInBothForms) {
    // In these rows only the end tiles, 0 and 6, stand on a column, and the middle ones just block
    // their segments. Tile 0 opens a tunnel in directions 0 and 3 and none in 1 and 2. The set of
    // blocked segments turns with the direction, so each row has to be worked out anew when a
    // direction is added.
    const Case cases[] = {
        {16, 0, 0, false, false, false,
         "box T|0x4390 z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e0 z+0 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {17, 0, 0, true, false, false,
         "box T|0x6A2C z+24 o0,0 l32,20,4 b0,6,-2 | block 2,4,5,6,7 | metal s4 t11 e0 z+39 | tunnel 0 +0 t6 | "
         "gen +32"},
        {17, 0, 3, false, false, false, "box T|0x4389 z+0 o0,0 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +32"},
        {17, 1, 0, false, false, false, "box T|0x438C l20,32,4 b6,0,0 | metal s4 | block 3,4,5,8 | gen +32"},
        {17, 3, 0, false, false, false, "box T|0x4396 | metal s4 | block 0,4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {17, 1, 5, true, false, false, "box T|0x6A34 z+24 l32,16,4 b0,0,-2 | block 0,1,4,5,6,7 | gen +32"},
        // The banked curve: front walls on the end tiles facing the view, slabs in direction 2.
        {22, 0, 0, false, false, false,
         "box T|0x43A4 l32,20,4 b0,6,0 | box T|0x43AF l32,1,27 b0,27,0 | metal s4 t11 | block 0,4,6,7 | "
         "tunnel 0 +0 t6 | gen +32"},
        {23, 2, 0, false, false, false, "box T|0x43A5 l32,1,27 b0,27,0 | metal s4 t11 | block 1,4,6,7 | gen +32"},
        {23, 2, 3, false, false, false, "box T|0x43A7 l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {23, 2, 6, false, false, false, "box T|0x43A9 l1,32,27 b27,0,0 | metal s4 | block 2,4,5,8 | gen +32"},
        {23, 3, 0, false, false, false,
         "box T|0x43AA l20,32,4 b6,0,0 | box T|0x43B0 l1,32,27 b27,0,0 | metal s4 | block 0,4,5,8 | "
         "tunnel 1 +0 t6 | gen +32"},
        {23, 0, 3, true, false, false, "spr T|0x6A42 z+24 o0,0 l16,16,4 | block 0,4,5,6 | gen +32"},
        {23, 1, 3, true, false, false, "spr T|0x6A47 z+24 o0,16 l16,16,4 | block 2,4,6,8 | gen +32"},
        {23, 2, 2, true, false, false, "box T|0x6A4B z+24 l32,16,4 b0,0,0 | block 0,1,4,5,6,7 | gen +32"},
    };
    // Tile 3 of type 23 shows how the forms differ in kind: direction 2 of the normal form is a
    // slab 2 high, lying 27 up, while the alternate form draws plain sprites at z 24.
    ExpectCases(cases);
    // Tiles 1 and 4 only raise the general height, in either form.
    for (const int type : {16, 17, 22, 23})
        for (int d = 0; d < 4; ++d)
            for (const int s : {1, 4})
                for (const bool alternate : {false, true})
                    EXPECT_EQ(Form(type, d, s, alternate), "gen +32") << type << " d" << d << " s" << s;
}

// The sloped curves share the tile layout of the flat ones, with tiles 1 and 4 empty, so the same
// tile map serves both in the test of derived types.
TEST_F(Rt57, SlopedCurvesInBothForms) {
    // The low end opens its tunnel at -8 with type 7, the high end at +8 with type 8. Type 37 is
    // 34 run from its other end, which is why its tile 0 in direction 0 already shows the high
    // end: it is 34's tile 6 in direction 3. The general height is 72 on the rows for tiles 0, 2
    // and 6 and 64 on tile 3.
    const Case cases[] = {
        {35, 0, 0, false, false, false,
         "box T|0x43D1 z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e8 z+0 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        // The alternate sprite sits at the normal box's offset; the column stands aside 49 up.
        {35, 0, 0, true, false, false,
         "spr T|0x6AD0 z+24 o0,6 l32,20,4 | block 2,4,5,6,7 | metal s4 t11 e0 z+49 | tunnel 0 -8 t7 | gen +72"},
        {35, 0, 3, false, false, false, "spr T|0x43D3 z+0 o0,0 l16,16,4 | block 0,4,5,6 | gen +64"},
        {35, 1, 0, false, false, false,
         "box T|0x43D6 z+0 o0,0 l20,32,4 b6,0,0 | metal s4 t11 e8 z+0 | block 3,4,5,8 | gen +72"},
        {35, 1, 0, true, false, false,
         "spr T|0x6AD5 z+24 o6,0 l20,32,4 | block 3,4,5,6,8 | metal s4 t11 e0 z+49 | gen +72"},
        {35, 1, 3, false, false, false, "box T|0x43D8 z+0 o0,0 l16,16,4 b0,16,0 | block 2,4,6,8 | gen +64"},
        {35, 1, 3, true, false, false, "spr T|0x6AD7 z+24 o0,16 l16,16,4 | block 2,4,6,8 | gen +64"},
        {35, 1, 6, false, false, false,
         "box T|0x43DA z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e8 z+0 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {35, 3, 0, true, false, false,
         "spr T|0x6ADF z+24 o6,0 l20,32,4 | block 0,4,5,7,8 | metal s4 t11 e0 z+49 | tunnel 1 -8 t7 | "
         "gen +72"},
        {34, 0, 2, false, false, false, "spr T|0x43E6 z+0 o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +72"},
        {34, 0, 6, true, false, false,
         "spr T|0x6AE8 z+24 o6,0 l20,32,4 | block 3,4,5,6,8 | metal s4 t11 e0 z+49 | gen +72"},
        {34, 2, 6, false, false, false, "box T|0x43F3 | metal s4 t11 e8 | block 0,4,5,8 | tunnel 1 +8 t8 | gen +72"},
        {37, 0, 0, false, false, false,
         "box T|0x43F8 z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e8 z+0 | block 2,4,6,7 | tunnel 0 +8 t8 | gen +72"},
    };
    // The rows mix "box" and "spr" on purpose: type 35 in direction 0 is a box in the normal form
    // and a sprite in the alternate one, so the kind of call is checked along with the image.
    ExpectCases(cases);
    // Tiles 1 and 4 only raise the general height, in either form.
    for (const int type : {34, 35, 36, 37})
        for (int d = 0; d < 4; ++d)
            for (const int s : {1, 4})
                for (const bool alternate : {false, true})
                    EXPECT_EQ(Form(type, d, s, alternate), "gen +72") << type << " d" << d << " s" << s;
}

// Unlike the curves, an S-bend leaves no tile empty, and it looks the same from both ends, which
// gives the half-turn rule checked after the rows.
TEST_F(Rt57, SBendsInBothForms) {
    // Each of the four tiles draws, and one of the middle two has a column besides the ends: for
    // type 38 in direction 0 it is tile 1, on segment 5. Seen from direction 2 the same column
    // belongs to tile 2, since tile s there is tile 3 - s of direction 0.
    const Case cases[] = {
        {38, 0, 0, false, false, false,
         "box T|0x43C1 z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e0 z+0 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {38, 0, 0, true, false, false,
         "box T|0x6AA4 z+24 o0,0 l32,20,4 b0,6,-2 | block 0,4,6,7 | metal s4 t11 e0 z+39 | tunnel 0 +0 t6 | "
         "gen +32"},
        {38, 0, 1, true, false, false,
         "box T|0x6AA5 z+24 o0,0 l32,26,4 b0,0,-2 | block 0,1,4,5,6,7 | metal s5 t11 e0 z+39 | gen +32"},
        {38, 0, 2, false, false, false, "box T|0x43C3 z+0 o0,0 l32,26,4 b0,6,0 | block 2,3,4,6,7,8 | gen +32"},
        // Only the normal form lifts this column by 1.
        {38, 1, 1, false, false, false,
         "spr T|0x43C6 z+0 o0,0 l26,32,4 | metal s6 t11 e1 z+0 | block 0,2,4,5,6,8 | gen +32"},
        {38, 1, 1, true, false, false,
         "box T|0x6AA9 z+24 o0,0 l26,32,4 b0,0,-2 | block 0,2,4,5,6,8 | metal s6 t11 e0 z+39 | gen +32"},
        {38, 3, 2, false, false, false, "spr T|0x43C6 | metal s6 t11 e1 | block 0,2,4,5,6,8 | gen +32"},
        {38, 2, 0, false, false, false, "box T|0x43C4 | metal s4 | block 3,4,6,7 | gen +32"},
        {38, 2, 3, false, false, false, "box T|0x43C1 | metal s4 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {38, 3, 0, false, false, false,
         "box T|0x43C8 l20,32,4 b6,0,0 | metal s4 | block 1,4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {39, 0, 1, false, false, false,
         "box T|0x43CA z+0 o0,0 l32,26,4 b0,6,0 | metal s8 t11 e0 z+0 | block 2,3,4,6,7,8 | gen +32"},
        {39, 0, 2, false, false, false, "spr T|0x43CB z+0 o0,0 l32,26,4 | block 0,1,4,5,6,7 | gen +32"},
        {39, 0, 2, true, false, false, "box T|0x6AAE z+24 o0,0 l32,26,4 b0,0,-2 | block 0,1,4,5,6,7 | gen +32"},
        {39, 0, 3, false, false, false, "box T|0x43CC | metal s4 | block 1,4,6,7 | gen +32"},
    };
    // Rows for directions 2 and 3 are kept although the loop below derives them: the loop compares
    // two paints with each other, while the rows pin the images themselves, such as 0x43C1 for
    // tile 3 of type 38 in direction 2.
    ExpectCases(cases);
    // Directions 2 and 3 are 0 and 1 with the tiles reversed, in both forms.
    for (const int type : {38, 39})
        for (int d = 2; d < 4; ++d)
            for (int s = 0; s < 4; ++s)
                for (const bool alternate : {false, true})
                    EXPECT_EQ(Form(type, d, s, alternate), Form(type, d - 2, 3 - s, alternate))
                        << type << " d" << d << " s" << s;
}

// Types 42 to 45 are the flat and banked turns, 46 to 49 the sloped ones. All have four tiles, of
// which the flat ones draw three and the sloped ones only the two ends.
TEST_F(Rt57, QuarterTurnsInBothForms) {
    // The alternate form also blocks one segment more on its end tiles. Type 45 in direction 2,
    // tile 0, goes from 1,4,6,7 to 1,4,6,7,8, and direction 1, tile 3, from 0,4,6,7 to 0,4,6,7,8.
    // The inner tile 2 keeps the same four segments in both forms.
    const Case cases[] = {
        // The alternate form blocks its column's segment first: the column stands aside.
        {43, 0, 0, true, false, false,
         "box T|0x6B2A z+24 o0,0 l32,20,4 b0,6,-2 | block 2,4,5,6,7 | metal s4 t11 e0 z+39 | tunnel 0 +0 t6 | "
         "gen +32"},
        {43, 0, 2, false, false, false, "box T|0x436E z+0 o0,0 l16,16,4 b16,16,0 | block 3,4,7,8 | gen +32"},
        {42, 0, 0, false, false, false,
         "box T|0x4372 z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e0 z+0 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        // The banked turn: walls and slabs 27 high in the normal form only.
        {45, 2, 0, false, false, false, "box T|0x437F z+0 o0,0 l32,1,27 b0,27,0 | metal s4 | block 1,4,6,7 | gen +32"},
        {45, 2, 2, false, false, false, "box T|0x4380 z+0 o0,0 l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        {45, 2, 3, false, false, false, "box T|0x4381 l1,32,27 b27,0,0 | metal s4 | block 2,4,5,8 | gen +32"},
        {45, 2, 0, true, false, false,
         "box T|0x6B3C z+24 o0,0 l32,20,4 b0,6,-2 | block 1,4,6,7,8 | metal s4 t11 e0 z+39 | gen +32"},
        {45, 2, 2, true, false, false, "box T|0x6B3D z+24 l16,16,4 b0,0,-2 | block 0,4,5,6 | gen +32"},
        {45, 1, 3, false, false, false,
         "box T|0x437E l32,20,4 b0,6,0 | box T|0x4385 l32,1,27 b0,27,0 | metal s4 | block 0,4,6,7 | "
         "tunnel 0 +0 t6 | gen +32"},
        {45, 1, 3, true, false, false,
         "box T|0x6B3B z+24 | block 0,4,6,7,8 | metal s4 t11 e0 z+39 | tunnel 0 +0 t6 | gen +32"},
        {45, 3, 0, false, false, false,
         "box T|0x4382 l20,32,4 b6,0,0 | box T|0x4386 l1,32,27 b27,0,0 | metal s4 | block 0,4,5,8 | "
         "tunnel 1 +0 t6 | gen +32"},
        // The sloped turns: sprites, columns 8 up (47's last in direction 2: 10), alternate 47 up.
        {47, 0, 0, false, false, false,
         "spr T|0x43F9 z+0 o0,6 l32,20,4 | metal s4 t11 e8 z+0 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {47, 0, 3, true, false, false,
         "spr T|0x6B43 z+24 o6,0 l20,32,4 | block 1,4,5,6,8 | metal s4 t11 e0 z+47 | tunnel 1 +8 t8 | gen +72"},
        {47, 2, 3, false, false, false, "spr T|0x43FE | metal s4 t11 e10 | block 2,4,5,8 | gen +72"},
        {47, 2, 3, true, false, false, "spr T|0x6B47 z+24 | block 2,4,5,7,8 | metal s4 t11 e0 z+47 | gen +72"},
        {49, 0, 0, false, false, false, "spr T|0x4401 | metal s4 t11 e8 | block 2,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {49, 1, 3, false, false, false,
         "spr T|0x4404 o0,6 l32,20,4 | metal s4 t11 e8 | block 0,4,6,7 | tunnel 0 -8 t7 | gen +72"},
    };
    ExpectCases(cases);
    // The tiles without track only raise the general height, in either form.
    for (int d = 0; d < 4; ++d)
        for (const bool alternate : {false, true}) {
            // Only tile 1 is empty on the flat and banked turns, since tile 2 carries the inner
            // piece, such as 0x436E for type 43.
            for (const int type : {42, 43, 44, 45})
                EXPECT_EQ(Form(type, d, 1, alternate), "gen +32") << type << " d" << d;
            // The sloped turns draw on tiles 0 and 3 alone, so both tiles between are empty, and
            // their general height of 56 is lower than the 72 of the ends.
            for (const int type : {46, 47, 48, 49})
                for (const int s : {1, 2})
                    EXPECT_EQ(Form(type, d, s, alternate), "gen +56") << type << " d" << d << " s" << s;
        }
}

// The rows pin tiles of types 191 and 192, and the loop then shows that neither the alternate flag
// nor the choice between the two types brings in anything new.
TEST_F(Rt57, TheClimbOf191HasOneForm) {
    // The four tiles need very different headroom: in these rows the general height is 56 on tile
    // 0, 72 on tile 1, 168 on tile 2 and 48 on tile 3, where the track already lies 32 up.
    const Case cases[] = {
        {191, 0, 0, false, false, false,
         "spr T|0x44FF z+0 o0,6 l32,20,4 | metal s4 t11 e8 z+0 | block 4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {191, 0, 1, false, false, false,
         "box T|0x4500 z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e20 z+0 | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        {191, 0, 3, true, false, false, "spr T|0x4502 z+32 o0,0 l32,16,4 | block 4,6,7 | tunnel 0 +0 t6 | gen +48"},
        {191, 1, 1, false, false, false,
         "box T|0x4508 z+0 o14,0 l20,3,64 b6,28,0 | metal s4 t11 e15 z+0 | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        {191, 1, 2, false, false, false, "box T|0x4509 o0,12 l16,3,120 b0,12,0 | block 0,4,5,6,7 | gen +168"},
        {191, 3, 3, false, false, false, "spr T|0x450B z+32 o16,0 l12,32,4 | block 4,5,8 | tunnel 1 +0 t6 | gen +48"},
        {192, 2, 0, false, false, false, "spr T|0x4503 z+32 o0,16 l32,12,4 | block 4,6,7 | gen +48"},
    };
    ExpectCases(cases);
    // Covers all sixteen pairs of direction and tile, so the rows above need only one example of
    // each kind of tile.
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            // Serves as the reference for both checks below, which is why it is stored before the
            // next paint replaces the log.
            const std::string plain = Form(191, d, s, false);
            // The alternate flag must leave the whole text unchanged, the order of column and
            // segments included.
            EXPECT_EQ(Form(191, d, s, true), plain) << "d" << d << " s" << s;
            // Type 192 is 191 with its tiles counted from the other end and no turn of the
            // direction: tile 0 of 192 in direction 2 is tile 3 of 191 in direction 2. Most other
            // derived types turn as well, so 192 is checked here and not in their table.
            EXPECT_EQ(Form(192, d, 3 - s, false), plain) << "d" << d << " s" << s;
        }
}

// These turns have five tiles. Tile 0 lies straight, tile 4 ends on a corner segment where the
// diagonal begins, and tile 3 draws nothing and only blocks segments.
TEST_F(Rt57, TurnsOntoTheDiagonalInBothForms) {
    // Types 135 and 136 run 134 and 133 backwards, so their corner tile is tile 0: 136 in
    // direction 1 stands on segment 3 there, as 133 does on tile 4 in direction 0.
    const Case cases[] = {
        {133, 0, 0, true, false, false,
         "box T|0x6BA2 z+24 o0,0 l32,20,4 b0,6,-2 | block 4,6,7 | metal s4 t11 e0 z+39 | tunnel 0 +0 t6 | gen +32"},
        {133, 0, 3, false, false, false, "block 1,4,5,7 | gen +32"},
        {133, 0, 3, true, false, false, "block 1,4,5,7 | gen +32"},
        {133, 1, 1, false, false, false, "box T|0x44B4 z+0 o0,0 l16,34,4 b0,0,0 | block 0,2,4,5,6,8 | gen +32"},
        {133, 1, 1, true, false, false, "box T|0x6BA7 z+24 o0,0 l16,34,4 b0,0,-2 | block 0,2,4,5,6,8 | gen +32"},
        {136, 1, 0, false, false, false,
         "box T|0x44B2 z+0 o0,0 l16,16,4 b16,16,0 | metal s3 t11 e0 z+0 | block 3,4,5,6,7,8 | gen +32"},
        {135, 0, 0, false, false, false,
         "box T|0x44AA z+0 o0,0 l16,18,4 b0,16,0 | metal s2 t11 e0 z+0 | block 2,4,5,6,7,8 | gen +32"},
        {134, 2, 2, true, false, false, "box T|0x6B9C z+24 o0,0 l28,28,4 b4,4,-2 | block 2,3,4,7,8 | gen +32"},
        {134, 3, 0, false, false, false, "box T|0x44AB | metal s4 | block 4,5,8 | tunnel 1 +0 t6 | gen +32"},
    };
    // The two rows for tile 3 of type 133 expect the same text in both forms, as there is neither
    // an image nor a column that could move.
    ExpectCases(cases);
    // The last tile's column stands on a corner segment, in the alternate form 39 up.
    const char* corners[2][4] = {{"metal s3 ", "metal s1 ", "metal s0 ", "metal s2 "},
                                 {"metal s1 ", "metal s0 ", "metal s2 ", "metal s3 "}};
    // The first row of the table is for type 133, the second for 134, and the index inside a row
    // is the direction. The second row is the first one moved on by one direction: 134 in
    // direction 0 uses segment 1, as 133 does in direction 1.
    for (int turn = 0; turn < 2; ++turn)
        for (int d = 0; d < 4; ++d) {
            // Looks for the column alone inside the text, since the images and boxes around it
            // differ from type to type. The table's entries end in a space, which joins them to
            // "t11 e0 z+0".
            EXPECT_NE(Form(133 + turn, d, 4, false).find(std::string(corners[turn][d]) + "t11 e0 z+0"),
                      std::string::npos)
                << 133 + turn << " d" << d;
            // The same segment is expected in the alternate form; only the base of the column
            // moves from 0 to 39.
            EXPECT_NE(Form(133 + turn, d, 4, true).find(std::string(corners[turn][d]) + "t11 e0 z+39"),
                      std::string::npos)
                << 133 + turn << " d" << d;
        }
}

// Checks by comparison instead of by image: each type in the table must paint exactly as another
// type does, seen from a turned direction and with its tiles renumbered. An error in a source
// would show on both sides, so the sources rely on rows in the other tests.
TEST_F(Rt57, DerivedTypesFollowTheirSourcesInBothForms) {
    struct Source {
        // The derived type, the type it follows, the quarter turns to add to the direction, and
        // the number of tiles, which also picks the tile map below.
        int type, source, k, tiles;
    } sources[] = {{10, 4, 2, 1},  {11, 5, 2, 1},  {12, 9, 2, 1},  {13, 8, 2, 1},    {14, 7, 2, 1},   {15, 6, 2, 1},
                   {16, 17, 1, 7}, {20, 19, 2, 1}, {21, 18, 2, 1}, {22, 23, 1, 7},   {28, 27, 2, 1},  {29, 26, 2, 1},
                   {30, 25, 2, 1}, {31, 24, 2, 1}, {33, 32, 2, 1}, {36, 35, 1, 7},   {37, 34, 3, 7},  {42, 43, 1, 4},
                   {44, 45, 1, 4}, {46, 49, 1, 4}, {48, 47, 1, 4}, {135, 134, 2, 5}, {136, 133, 3, 5}};
    // The curves run end for end, but the pairs 1, 2 and 4, 5 swap places as pairs: 1 goes to 4
    // and 2 to 5. A plain reversal would send 1 to 5 and so match an empty tile with one that
    // draws, as tiles 1 and 4 are the empty ones.
    constexpr int M7[7] = {6, 4, 5, 3, 1, 2, 0};
    // Only the ends of a quarter turn change places. Tile 1 stays itself because it is the empty
    // tile of the flat turns in either sense, while tile 2 draws.
    constexpr int M4[4] = {3, 1, 2, 0};
    // Unlike the other two maps this one does not undo itself: 1 goes to 2, 2 to 3 and 3 to 1. The
    // tile without an image, 3 in the source, is therefore tile 2 in the type that runs backwards.
    constexpr int M5[5] = {4, 2, 3, 1, 0};
    // Runs over each direction, tile and form of the types listed, so a new entry needs only the
    // right turn and tile count.
    for (const Source& c : sources)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < c.tiles; ++s)
                for (const bool alternate : {false, true}) {
                    // Describes the derived type's tile, not the source's; the source follows from
                    // the table and the map.
                    SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(d) + " s" + std::to_string(s) +
                                 (alternate ? " alternate" : ""));
                    // One-tile types have no map and always take tile 0. A tile count other than
                    // 1, 4, 5 or 7 would also fall through to 0, so such a type needs a map of its
                    // own here.
                    const int from = c.tiles == 7 ? M7[s] : c.tiles == 5 ? M5[s] : c.tiles == 4 ? M4[s] : 0;
                    // The mask wraps the turned direction: type 37 adds 3, so its direction 2 is 5
                    // & 3 = 1 of type 34. The form is passed twice, so the alternate paints have
                    // the lift on and the normal ones have it off.
                    const std::string source = Form(c.source, (d + c.k) & 3, from, alternate, alternate);
                    // Two empty texts would compare as equal and prove nothing. Even a tile
                    // without track logs its general height, so an empty text means the source did
                    // not paint, and the test stops there.
                    ASSERT_FALSE(source.empty());
                    // The derived type gets the same pair of flags as its source, so a lift image
                    // has to carry over too.
                    EXPECT_EQ(Form(c.type, d, s, alternate, alternate), source);
                }
}

// A sample in one direction and on tile 0 only; the census of ride type 58 goes with it and uses
// the same expectation as that of 57.
TEST_F(Rt57, RideType58DrawsTheSame) {
    // The sample takes in level track, a station, a steep slope, a flat and a banked curve, a
    // banked straight, and the two level types 99 and 216.
    for (const int type : {0, 1, 5, 17, 23, 32, 99, 216})
        for (const bool alternate : {false, true}) {
            SCOPED_TRACE(std::to_string(type) + (alternate ? " alternate" : ""));
            // The pass before this one ended on ride type 58, so the type has to be set back each
            // time; without this the later passes would compare 58 with itself.
            SetRideType(57);
            const std::string as_57 = Form(type, 1, 0, alternate);
            // From here the fixture stays on 58 until the next pass, and Form paints with whatever
            // ride type is set last.
            SetRideType(58);
            EXPECT_EQ(Form(type, 1, 0, alternate), as_57);
            // Guards the comparison above, which two empty logs would also satisfy.
            ASSERT_FALSE(as_57.empty());
        }
}

// Each pair consists of a type that draws in the alternate form only and a partner that draws in
// both; the rows mostly pin the partners, and the loop ties the other types to them.
TEST_F(Rt57, PairsOfSlopes) {
    // The alternate form needs 16 more headroom than the normal one: type 232 goes from 56 to 72
    // and type 238 from 40 to 56, although the tunnel heights stay the same.
    const Case cases[] = {
        {232, 0, 0, false, false, false,
         "box T|0x4629 z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t11 e8 z+0 | block 4,6,7 | tunnel 0 +8 t8 | gen +56"},
        {232, 3, 0, false, false, false,
         "box T|0x4628 l20,32,4 b6,0,0 | box T|0x462F l1,32,35 b27,0,0 | metalA s4 t11 e8 | block 4,5,8 | "
         "tunnel 1 +8 t8 | gen +56"},
        {232, 0, 0, true, false, false,
         "box T|0x6C78 z+24 o0,0 l32,20,4 b0,6,16 | block 4,6,7 | metalA s7 t11 e0 z+57 | tunnel 0 +8 t8 | gen +72"},
        {231, 0, 0, false, false, false, "box T|0x462D l32,20,4 | box T|0x4630 l32,1,35 b0,27,0 | metalA e8 | ..."},
        {116, 3, 0, false, false, false,
         "box T|0x4620 l1,32,35 b27,0,0 | metalA s4 t11 e8 | block 4,5,8 | tunnel 1 +8 t8 | gen +56"},
        {240, 2, 0, false, false, false,
         "box T|0x463B l32,1,35 b0,27,0 | metalA s4 t11 e3 | block 4,6,7 | tunnel 0 +0 t6 | gen +48"},
        {233, 0, 0, true, false, false,
         "box T|0x6C86 z+24 l32,20,4 b0,6,8 | block 4,6,7 | metalA s6 t11 e0 z+49 | tunnel 0 +0 t6 | gen +64"},
        {245, 0, 0, true, false, false,
         "box T|0x6C6C z+24 b0,6,8 | block | metalA s7 z+47 | tunnel 0 +8 t14 | gen +56"},
        // Track type 238 opens its high ends with tunnel type 6, its alternate form with 14.
        {238, 0, 0, false, false, false, "box T|0x4645 | metalA e6 | block 4,6,7 | tunnel 0 +8 t6 | gen +40"},
        {238, 3, 0, false, false, false, "box T|0x4644 | metalA | block | tunnel 1 +8 t6 | gen +40"},
        {238, 0, 0, true, false, false, "box T|0x6C90 z+24 | block | metalA s7 z+47 | tunnel 0 +8 t14 | gen +56"},
    };
    ExpectCases(cases);
    // Without the alternate form the first of a pair leaves the tile untouched; with it, it
    // draws its partner's alternate form turned by 2. The lift changes nothing.
    const Tile only[] = {{110, 0}, {111, 0}, {225, 0}, {228, 0}, {233, 0}, {236, 0}, {241, 0}, {244, 0}};
    // Takes the first and the last type of each run that lacks a normal form; type 110 and its
    // neighbour 111 make up a run of two.
    ExpectNothing(only);
    // The pairs run towards each other inside a group, so the two numbers have a fixed sum: 226
    // for 110 and 111, 457 for 225 to 228, 473 for 233 to 236 and 489 for 241 to 244. That is a
    // quick test for a mistyped entry.
    struct Partner {
        int only, partner;
    } pairs[] = {{110, 116}, {111, 115}, {225, 232}, {226, 231}, {227, 230}, {228, 229}, {233, 240},
                 {234, 239}, {235, 238}, {236, 237}, {241, 248}, {242, 247}, {243, 246}, {244, 245}};
    // The variable e is the direction here; the partner is painted from the opposite one.
    for (const Partner& p : pairs)
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(std::to_string(p.only) + " d" + std::to_string(e));
            // Painted with the lift on, while the partner below is painted without it, so the
            // equality also shows that the lift has no effect in this form.
            const std::string alternate = Form(p.only, e, 0, true, true);
            // Type 233 in direction 0 must give what 240 gives in direction 2; the row above pins
            // that image as 0x6C86.
            EXPECT_EQ(alternate, Form(p.partner, (e + 2) & 3, 0, true));
            // By now the log holds the partner's paint from the line before. As the two texts have
            // just been compared, the pattern speaks for both; the stored text is what a failure
            // prints.
            EXPECT_TRUE(m_Log.Matches("box z+24 | block | metalA e0 | tunnel | gen")) << alternate;
            // The partner's normal form is a separate painter from the one compared above, so the
            // lift is tried on it as well.
            EXPECT_EQ(Form(p.partner, e, 0, false, true), Form(p.partner, e, 0, false));
        }
}

// Types 87 to 90 have eight tiles and 91 to 94 fourteen. A group is half of such a turn, four or
// seven tiles, and neighbouring directions share groups, so most images appear under two
// addresses.
TEST_F(Rt57, WideTurnsOfGroupsHaveOneForm) {
    // The column's extra height and the tunnel tell the low end from the high one: type 88 has e2
    // with the tunnel at 0, type 89 e6 with the tunnel at 8 on tile 0. For the fourteen-tile turns
    // the ends are e1 and e7.
    const Case cases[] = {
        // 89's first tile is 88's group 1 last tile: the wall and the tunnel 8 up.
        {89, 0, 0, false, false, false,
         "box T|0x440E z+0 o0,0 l32,20,4 b0,6,0 | box T|0x4415 z+0 o0,0 l32,1,27 b0,27,0 | metal s4 t11 e6 z+0 | "
         "block 0,4,5,6,7 | tunnel 0 +8 t6 | gen +32"},
        {89, 0, 1, false, false, false, "gen +32"},
        // Group 2 lies on the far side: walls and slabs 27 up, no tunnel.
        {88, 2, 0, false, false, false,
         "box T|0x440F z+0 o0,0 l32,1,27 b0,27,0 | metal s4 t11 e2 | block 1,4,5,6,7 | gen +32"},
        {88, 1, 6, false, false, false, "box T|0x4410 z+0 o0,0 l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        {88, 3, 0, false, false, false,
         "box T|0x4412 l20,32,4 b6,0,0 | box T|0x4416 l1,32,27 b27,0,0 | metal s4 t11 e2 | block 0,4,5,6,8 | "
         "tunnel 1 +0 t6 | gen +32"},
        // Set B exchanges the end tiles' columns and tunnel heights.
        {90, 0, 0, false, false, false, "box T|0x4417 | metal s4 t11 e6 | block 2,4,6,7,8 | tunnel 0 +8 t6 | gen +32"},
        {90, 0, 3, false, false, false, "box T|0x4419 | metal s4 t11 e2 | block 1,4,5,7,8 | tunnel 1 +0 t6 | gen +32"},
        // The seven-tile groups: 93's tiles 4 and 5 are 92's group 1 tiles 1 and 2, in that order.
        {93, 0, 4, false, false, false, "gen +32"},
        {93, 0, 5, false, false, false, "box T|0x442B z+0 o0,0 l16,32,4 b16,0,0 | block 1,3,4,5,7,8 | gen +32"},
        {92, 0, 6, false, false, false,
         "box T|0x4429 l20,32,4 | metal s4 t11 e7 | block 1,4,5,7,8 | tunnel 1 +8 t6 | gen +32"},
        {92, 2, 3, false, false, false, "box T|0x4431 l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {94, 0, 13, false, false, false,
         "box T|0x4444 l32,20,4 | box T|0x444F l32,1,27 b0,27,0 | metal s4 t11 e1 | block 0,4,5,6,7 | "
         "tunnel 0 +0 t6 | gen +32"},
        {91, 0, 0, false, false, false, "box T|0x4444 | box T|0x444F | metal s4 t11 e1 | block 0,4,5,6,7 | ..."},
        {94, 3, 0, false, false, false,
         "box T|0x444A | box T|0x4450 l1,32,27 | metal s4 t11 e7 | block 0,4,5,6,8 | "
         "tunnel 1 +8 t6 | gen +32"},
    };
    // Types 91 and 94 name the same piece twice: tile 0 of 91 and tile 13 of 94, both in direction
    // 0, expect 0x4444 with the wall 0x444F.
    ExpectCases(cases);
    struct Wide {
        // The tile count is the whole turn, both halves together, and sets the range of the sweep
        // below.
        int type, tiles;
    } wides[] = {{87, 8}, {88, 8}, {89, 8}, {90, 8}, {91, 14}, {92, 14}, {93, 14}, {94, 14}};
    // Sweeps every tile, the empty ones too, since the first check holds for any tile and the
    // later ones choose their own.
    for (const Wide& w : wides)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < w.tiles; ++s) {
                SCOPED_TRACE(std::to_string(w.type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                const std::string plain = Form(w.type, d, s, false);
                // Both flags are on at once, so neither the alternate form nor the lift may change
                // a single call.
                EXPECT_EQ(Form(w.type, d, s, true, true), plain);
                // Each direction's second half is the next direction's first.
                const int half = w.tiles / 2;
                // Half is 4 for type 88 and 7 for type 92. The other six types are left out
                // because they count their tiles in another order, as tiles 4 and 5 of type 93
                // show.
                if (s >= half && (w.type == 88 || w.type == 92)) {
                    // Tile 6 of type 88 in direction 1 has to equal tile 2 in direction 2. The
                    // mask makes direction 3 go on to direction 0, so the groups close in a ring.
                    EXPECT_EQ(Form(w.type, (d + 1) & 3, s - half, false), plain);
                }
                // No tile of group 2 lays a box 4 high.
                if ((w.type == 88 || w.type == 92) && ((d == 2 && s < half) || (d == 1 && s >= half))) {
                    // A box 4 high ends its size with ",4" before the offset, as in "l32,20,4
                    // b0,6,0". Walls read ",27 b" and slabs ",2 b", so the search finds the
                    // ordinary track box alone. Group 2 turns up twice, as the first half of
                    // direction 2 and the second half of direction 1.
                    EXPECT_EQ(plain.find(",4 b"), std::string::npos);
                }
            }
}

// Types 95 to 98 fill a whole tile and block all nine segments; type 114 is a level piece with a
// base plate, two columns of its own and three posts.
TEST_F(Rt57, TallTilesAndThePostsOf114) {
    // The slab lies 99 above the track's base, just under the general height of 104. The two
    // tunnels of type 96 in direction 0 are 64 apart, from -8 to +56, and in direction 2 it opens
    // none.
    const Case cases[] = {
        {96, 0, 0, false, false, false,
         "box T|0x43B1 z+0 o0,0 l28,28,4 b2,2,0 | box T|0x43B5 z+0 o0,0 l28,28,2 b2,2,99 | "
         "block 0,1,2,3,4,5,6,7,8 | tunnel 0 -8 t7 | tunnel 1 +56 t7 | gen +104"},
        // The alternate form lies 5 lower with its slab's image 4 below; tunnels and height stay.
        {96, 0, 0, true, false, false,
         "box T|0x6AFE z-5 o0,0 l28,28,4 b2,2,0 | box T|0x6AFA z-5 o0,0 l28,28,2 b2,2,99 | "
         "block 0,1,2,3,4,5,6,7,8 | tunnel 0 -8 t7 | tunnel 1 +56 t7 | gen +104"},
        {97, 0, 0, false, false, false,
         "box T|0x43B2 | box T|0x43B6 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +56 t8 | gen +104"},
        {96, 2, 0, true, false, false, "box T|0x6B00 z-5 | box T|0x6AFC z-5 | block 0,1,2,3,4,5,6,7,8 | gen +104"},
        {95, 3, 0, true, false, false,
         "box T|0x6B06 z-5 | box T|0x6B02 z-5 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +56 t7 | tunnel 1 -8 t7 | gen +104"},
        {98, 3, 0, false, false, false,
         "box T|0x43BC | box T|0x43C0 | block 0,1,2,3,4,5,6,7,8 | tunnel 1 +56 t7 | gen +104"},
        {114, 1, 0, false, false, false,
         "tunnel 1 +0 t6 | spr 3|0x57C7 z+0 o0,0 l32,32,2 | metal s6 t11 e0 z+0 | metal s7 t11 e0 z+0 | "
         "block 0,1,2,3,4,5,6,7,8 | box T|0x431E z+0 o0,0 l20,32,1 b6,0,3 | spr 3|0x6447 z+3 o0,6 l1,1,20 | "
         "spr 3|0x6447 z+3 o31,6 l1,1,20 | spr 3|0x6441 z+3 o0,26 l1,1,20 | gen +48"},
        // The alternate form raises the track alone and opens its tunnel after it.
        {114, 0, 0, true, false, false,
         "spr 3|0x57C7 | metal s5 t11 e0 z+0 | metal s8 t11 e0 z+0 | block 0,1,2,3,4,5,6,7,8 | "
         "box T|0x6A28 z+24 o0,0 l32,20,4 b0,6,0 | tunnel 0 +0 t6 | spr 3|0x6446 z+3 o26,0 | spr 3|0x6446 o26,31 | "
         "spr 3|0x6440 o6,0 | gen +64"},
    };
    // The slab's image follows the track's by 4 in the normal form, 0x43B1 and 0x43B5, and
    // precedes it by 4 in the alternate form, 0x6AFE and 0x6AFA.
    ExpectCases(cases);
    // None of these types may put up a column, in any direction or form. The search for "metal"
    // also catches the calls written "metalA" and "metalS".
    for (int type = 95; type <= 98; ++type)
        for (int d = 0; d < 4; ++d)
            for (const bool alternate : {false, true})
                EXPECT_EQ(Form(type, d, 0, alternate).find("metal"), std::string::npos) << type << " d" << d;
    // The third post is lit while the countdown (byte 5's high half) runs.
    const struct {
        // The byte to store and the image expected for the post at offset 6,0. The values 1, 3 and
        // 8 in the high half all count as running, so the whole half is read as a number above 0
        // and not one bit of it.
        int byte5;
        const char* third;
    } posts[] = {{0x30, "spr 3|0x6444"}, {0x10, "spr 3|0x6444"}, {0x80, "spr 3|0x6444"}, {0x00, "spr 3|0x6440"}};
    // Direction 0 only, where the post in question stands at offset 6,0; the other two stand at
    // 26,0 and 26,31.
    for (const auto& p : posts)
        for (const bool alternate : {false, true}) {
            // Form would paint before byte 5 could be changed, so the steps are done by hand.
            TileElement* e = Set(114, 0, 0);
            track_element_set_inverted(e, alternate);
            // Stores the whole byte, so it also replaces whatever the low half held. It has to
            // come after Set, which prepares the element.
            e->m_Bytes[5] = uint8_t(p.byte5);
            Paint(e);
            // The search includes the post's place, so the same image on one of the other two
            // posts would not pass for it.
            EXPECT_NE(m_Log.Text().find(std::string(p.third) + " z+3 o6,0"), std::string::npos)
                << p.byte5 << " " << m_Log.Text();
        }
}

// Banked counterparts of types 133 to 136, with the same five tiles and the same corner segments
// under tile 4.
TEST_F(Rt57, BankedTurnsOntoTheDiagonalInBothForms) {
    // The normal form shows its bank by walls and by slabs 27 up, depending on the direction; the
    // alternate form uses flat boxes at -2 throughout. The last row shows the backward run: type
    // 140 in direction 1, tile 4, gives 0x6BC2, just as 137 does in direction 0, tile 0.
    const Case cases[] = {
        {137, 0, 0, false, false, false,
         "box T|0x44CF z+0 o0,0 l32,1,27 b0,27,0 | metal s4 t11 e0 z+0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {137, 1, 4, false, false, false,
         "box T|0x44D6 z+0 o0,0 l18,16,1 b16,0,27 | metal s1 t11 e0 z+0 | block 1,4,5,6,7,8 | gen +32"},
        {137, 3, 2, false, false, false, "box T|0x44DD l16,16,4 b0,0,0 | block 0,2,4,5,6 | gen +32"},
        // The alternate form lies flat and blocks one more segment before the column.
        {137, 0, 0, true, false, false,
         "box T|0x6BC2 z+24 o0,0 l32,20,4 b0,6,-2 | block 4,6,7,8 | metal s4 t11 e0 z+39 | tunnel 0 +0 t6 | gen +32"},
        {137, 0, 4, true, false, false,
         "box T|0x6BC5 z+24 o0,0 l16,16,4 b16,16,-2 | block 2,3,4,5,6,7,8 | metal s3 t11 e0 z+39 | gen +32"},
        {137, 1, 1, true, false, false, "box T|0x6BC7 z+24 o0,0 l16,34,4 b0,0,-2 | block 0,2,4,5,6,8 | gen +32"},
        {138, 0, 0, true, false, false,
         "box T|0x6BB2 z+24 | block 4,5,6,7 | metal s4 t11 e0 z+39 | tunnel 0 +0 t6 | gen +32"},
        {138, 2, 2, false, false, false, "box T|0x44C9 z+0 o0,0 l28,28,1 b4,4,27 | block 2,3,4,7,8 | gen +32"},
        {138, 3, 0, false, false, false,
         "box T|0x44CB l1,32,27 b27,0,0 | metal s4 | block 4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {138, 2, 4, true, false, false,
         "box T|0x6BBD l16,18,4 b0,16,-2 | block 1,2,4,5,6,7,8 | metal s2 t11 e0 z+39 | gen +32"},
        {138, 3, 4, false, false, false,
         "box T|0x44CE l16,16,4 b16,16,0 | metal s3 t11 e0 z+0 | block 3,4,5,6,7,8 | gen +32"},
        // 139 runs 138 backwards: its last tile is 138's first.
        {139, 2, 4, false, false, false,
         "box T|0x44BF z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e0 z+0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {140, 1, 4, true, false, false,
         "box T|0x6BC2 z+24 | block 4,6,7,8 | metal s4 t11 e0 z+39 | tunnel 0 +0 t6 | gen +32"},
    };
    // The segments differ between the forms on the column's tiles, for example 4,6,7 against
    // 4,6,7,8 for type 137, so the loop below compares the forms on the tile without a column
    // only.
    ExpectCases(cases);
    // Tile 3 (2 run backwards) blocks its segments alone in either form; the lift changes nothing.
    for (const int type : {137, 138, 139, 140})
        for (int d = 0; d < 4; ++d) {
            // Types 137 and 138 have their empty tile at 3. Types 139 and 140 run backwards, and
            // the five-tile map sends their tile 2 to tile 3.
            const int s = type < 139 ? 3 : 2;
            // With no image and no column there is nothing left that could differ between the
            // forms.
            EXPECT_EQ(Form(type, d, s, true), Form(type, d, s, false)) << type << " d" << d;
            // Makes sure that the chosen tile really is the one without track, so the equality
            // above is not met by two drawn tiles.
            EXPECT_EQ(Form(type, d, s, false).find("box"), std::string::npos) << type << " d" << d;
            // The lift is then tried on all five tiles in both forms, against the same paint
            // without it.
            for (int t = 0; t < 5; ++t)
                for (const bool alternate : {false, true})
                    EXPECT_EQ(Form(type, d, t, alternate, true), Form(type, d, t, alternate)) << type << " d" << d;
        }
}

// Type 141 covers four tiles, but only one of them draws for the whole block, and which one
// depends on the direction: tile 1 in direction 0, 3 in 1, 2 in 2 and 0 in 3.
TEST_F(Rt57, TrackOverATwoByTwoBlock) {
    // The image sits at offset -16,-16 with a box 32 by 32, so it is centred on the corner where
    // the block's tiles meet. The lift moves the normal image by 0x46: 0x45A1 becomes 0x45E7. The
    // column is always on tile 3, whether or not that tile draws, and follows the usual order:
    // after the segments in the alternate form.
    const Case cases[] = {
        {141, 0, 0, false, false, false, "block 2,4,6,8 | gen +32"},
        {141, 0, 1, false, false, false, "box T|0x45A1 z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 1, false, true, false, "box T|0x45E7 z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 1, true, true, false, "box T|0x6C0A z+24 o-16,-16 l32,32,4 b-16,-16,-2 | block 0,4,5,6 | gen +32"},
        {141, 0, 3, false, false, false, "metal s1 t11 e0 z+0 | block 1,4,5,7 | gen +32"},
        {141, 0, 3, true, false, false, "block 1,4,5,7 | metal s1 t11 e0 z+39 | gen +32"},
        // Direction 1's tile 3 draws and stands on the column.
        {141, 1, 3, false, false, false, "box T|0x45A2 z+0 o-16,-16 | metal s0 t11 e0 z+0 | block 0,4,5,6 | gen +32"},
        {141, 1, 3, true, false, false, "box T|0x6BD3 z+24 | block 0,4,5,6 | metal s0 t11 e0 z+39 | gen +32"},
        {141, 2, 2, true, true, false, "box T|0x6C0C z+24 | block 0,4,5,6 | gen +32"},
        {141, 3, 0, false, false, false, "box T|0x45A4 | block 0,4,5,6 | gen +32"},
    };
    // The first row shows a tile that neither draws nor carries the column: its segments and the
    // general height are all it logs.
    ExpectCases(cases);
    // Tile 3 is left out because its column stands at 0 in one form and at 39 in the other, so its
    // texts differ even where it draws nothing.
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 3; ++s)
            if (Form(141, d, s, false).find("box") == std::string::npos) {
                // The tiles that pass the filter must ignore both flags together.
                EXPECT_EQ(Form(141, d, s, true, true), Form(141, d, s, false)) << "d" << d << " s" << s;
            }
}

// Types 142 to 153 use the block layout of type 141, with slopes. Their columns and boxes vary by
// type, so the rows pin those, and the sweep checks only general heights and lift images.
TEST_F(Rt57, SlopedTracksOverTwoByTwoBlocks) {
    // The gentler slopes put the column's height into its base in the alternate form, as in z+45
    // for type 150 and z+51 for type 142. The steeper ones keep the extra height and raise the
    // base by 39: type 143 in direction 1 has e36 at 0 in the normal form and e36 at 39 in the
    // alternate one.
    const Case cases[] = {
        // 150 draws 147's images turned half a turn, its alternate form without the lift set.
        {150, 0, 1, false, false, false, "box T|0x45AB z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +56"},
        {150, 0, 3, false, false, false, "metalS s1 t11 e4 z+0 | block 1,4,5,7 | gen +56"},
        {150, 0, 1, true, true, false, "box T|0x6BDC z+24 o-16,-16 l32,32,4 b-16,-16,8 | block 0,4,5,6 | gen +56"},
        {150, 0, 3, true, false, false, "block 1,4,5,7 | metal s1 t11 e0 z+45 | gen +56"},
        {142, 0, 1, true, true, false, "box T|0x6C16 z+24 o-16,-16 l32,32,4 b-16,-16,16 | block 0,4,5,6 | gen +56"},
        {142, 0, 3, true, false, false, "block 1,4,5,7 | metal s1 t11 e0 z+51 | gen +56"},
        {145, 0, 3, true, false, false, "block 1,4,5,7 | metalS s1 t11 e16 z+39 | gen +72"},
        // 143 and 149 stand 4 higher in directions 1 and 3; the image + 1 lies at box z 0.
        {143, 1, 3, false, true, false, "box T|0x4600 z+0 o-16,-16 | metalS s0 t11 e36 z+0 | block 0,4,5,6 | gen +104"},
        {143, 1, 3, true, false, false,
         "box T|0x6BEB z+24 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | metalS s0 t11 e36 z+39 | gen +104"},
        {143, 0, 1, true, false, false, "box T|0x6BEA z+24 o-16,-16 l32,32,4 b-16,-16,64 | block 0,4,5,6 | gen +104"},
        {149, 3, 0, true, false, false, "box T|0x6BEB z+24 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +104"},
        {149, 0, 3, false, false, false, "metalS s1 t11 e24 z+0 | block 1,4,5,7 | gen +104"},
        {149, 1, 3, false, false, false, "box T|0x45BC | metalS s0 t11 e28 z+0 | block 0,4,5,6 | gen +104"},
        // 146's image + 1 takes a quarter box, 32 up in the alternate form.
        {146, 1, 3, false, false, false,
         "box T|0x45B6 z+0 o-16,-16 l16,16,4 b0,0,0 | metalS s0 t11 e21 z+0 | block 0,4,5,6 | gen +72"},
        {146, 1, 3, true, false, false,
         "box T|0x6BE7 z+24 o-16,-16 l16,16,4 b0,0,32 | block 0,4,5,6 | metalS s0 t11 e21 z+39 | gen +72"},
        {151, 3, 0, false, false, false, "box T|0x45B6 o-16,-16 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +72"},
        {153, 2, 2, true, true, false, "box T|0x6BD6 z+24 o-16,-16 l32,32,4 b-16,-16,8 | block 0,4,5,6 | gen +48"},
        {144, 2, 3, true, false, false, "block 2,4,6,8 | metal s2 t11 e0 z+43 | gen +48"},
    };
    // Type 146 is the odd one for boxes: in direction 1 it takes only 16 by 16 at 0,0, a quarter
    // of the usual box, though the image offset stays at -16,-16.
    ExpectCases(cases);
    // Every tile offers the type's general height in either form; the lift adds 0x46 to every
    // normal image and 0x38 to the alternate images of 142, 144 and 147 alone.
    const int tops[12] = {56, 104, 48, 72, 72, 56, 56, 104, 56, 72, 72, 48};
    // The table of heights is indexed by type - 142, so its twelve entries end at type 153. Type
    // 146, for instance, reads entry 4, which is 72.
    for (int type = 142; type <= 153; ++type)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 4; ++s)
                for (const bool alternate : {false, true}) {
                    SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                    // Painted without the lift, as the base from which the lift image is counted.
                    const std::string plain = Form(type, d, s, alternate);
                    // A search inside the text, since what comes before the general height differs
                    // from tile to tile.
                    EXPECT_NE(plain.find("gen +" + std::to_string(tops[type - 142])), std::string::npos);
                    // The position is reused below to read the image number, so it is looked up
                    // once in the plain text.
                    const size_t at = plain.find("box T|0x");
                    if (at == std::string::npos) {
                        // A tile without an image has nothing to shift, so the lift must leave its
                        // whole text as it is, and the arithmetic below is skipped.
                        EXPECT_EQ(Form(type, d, s, alternate, true), plain);
                        continue;
                    }
                    // The lift may change only the image number inside the first box call, so the
                    // position found in the plain text holds here as well.
                    const std::string lifted = Form(type, d, s, alternate, true);
                    // Three outcomes: 0x46 for the normal form, 0x38 for the alternate form of
                    // three types, and 0 for the rest, whose alternate images must not move at
                    // all.
                    const int k = !alternate ? 0x46 : (type == 142 || type == 144 || type == 147) ? 0x38 : 0;
                    // "box T|0x" is eight characters long, so the four hexadecimal digits begin at
                    // + 8. Type 142's alternate image 0x6BDE plus 0x38 gives 0x6C16, the number in
                    // the row above.
                    EXPECT_EQ(std::stoi(lifted.substr(at + 8, 4), nullptr, 16),
                              std::stoi(plain.substr(at + 8, 4), nullptr, 16) + k);
                }
}

// Types 158 to 161, 170 and 171 are level and offer a height of 32; 162 to 169 are the sloped
// ones. All use the four-tile block with its single drawing tile.
TEST_F(Rt57, BankedTracksOverTwoByTwoBlocks) {
    // A front layer is a second box 1 high, 27 up on the level types and 35 up on the sloped ones.
    // The alternate form drops it, and on the level types it blocks one more corner beside the
    // column instead: type 158 in direction 0, tile 3, goes from 1,4,5,7 to 1,3,4,5,7.
    const Case cases[] = {
        {158, 0, 1, false, false, false,
         "box T|0x45C9 z+0 o-16,-16 l32,32,4 b-16,-16,0 | box T|0x45CD z+0 o-16,-16 l32,32,1 b-16,-16,27 | "
         "block 0,4,5,6 | gen +32"},
        {158, 0, 1, true, false, false, "box T|0x6BF2 z+24 o-16,-16 l32,32,4 b-16,-16,-2 | block 0,4,5,6 | gen +32"},
        {158, 0, 3, false, false, false, "metal s1 t11 e0 z+0 | block 1,4,5,7 | gen +32"},
        {158, 0, 3, true, false, false, "block 1,3,4,5,7 | metal s1 t11 e0 z+39 | gen +32"},
        {158, 1, 3, true, false, false,
         "box T|0x6BF3 z+24 o-16,-16 l32,32,4 b-16,-16,-2 | block 0,1,4,5,6 | metal s0 t11 e0 z+39 | gen +32"},
        {158, 1, 3, false, false, false,
         "box T|0x45CA l32,32,4 b-16,-16,0 | metal s0 t11 e0 z+0 | block 0,4,5,6 | gen +32"},
        // 170 lays its track as the front layer where the bank faces the view; 171 half a turn on.
        {170, 0, 1, false, false, false, "box T|0x45C5 z+0 o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {170, 1, 3, false, false, false, "box T|0x45C6 l32,32,4 b-16,-16,0 | metal s0 | block 0,4,5,6 | gen +32"},
        {171, 2, 2, false, false, false, "box T|0x45C5 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {171, 2, 2, true, false, false, "box T|0x6BEE z+24 l32,32,4 b-16,-16,-2 | block 0,4,5,6 | gen +32"},
        {171, 0, 3, true, false, false, "block 0,1,4,5,7 | metal s1 t11 e0 z+39 | gen +32"},
        // 171 in direction 3 blocks the extra corner on tile 2, not on tile 3.
        {171, 3, 2, true, false, false, "block 1,2,4,6,8 | gen +32"},
        {171, 3, 2, false, false, false, "block 2,4,6,8 | gen +32"},
        {171, 3, 3, true, false, false, "block 3,4,7,8 | metal s3 t11 e0 z+39 | gen +32"},
        {159, 2, 2, false, false, false,
         "box T|0x45D0 l32,32,4 | box T|0x45D2 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {160, 0, 1, false, false, false,
         "box T|0x45D0 l32,32,4 | box T|0x45D2 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {161, 0, 1, false, false, false, "box T|0x45CB l32,32,4 | block 0,4,5,6 | gen +32"},
        {161, 0, 3, true, false, false, "block 0,1,4,5,7 | metal s1 t11 e0 z+39 | gen +32"},
        {160, 0, 3, true, false, false, "block 1,3,4,5,7 | metal s1 t11 e0 z+39 | gen +32"},
        // The higher groups: simple columns in the normal form only, no extra corner.
        {164, 0, 1, false, false, false,
         "box T|0x45D3 z+0 o-16,-16 l32,32,4 b-16,-16,0 | box T|0x45D7 z+0 o-16,-16 l32,32,1 b-16,-16,35 | "
         "block 0,4,5,6 | gen +56"},
        {164, 0, 1, true, false, false, "box T|0x6BFA z+24 o-16,-16 l32,32,4 b-16,-16,8 | block 0,4,5,6 | gen +56"},
        {164, 0, 3, false, false, false, "metalS s1 t11 e4 z+0 | block 1,4,5,7 | gen +56"},
        {164, 0, 3, true, false, false, "block 1,4,5,7 | metal s1 t11 e0 z+45 | gen +56"},
        {162, 0, 3, false, false, false, "metalS s1 t11 e0 z+0 | block 1,4,5,7 | gen +48"},
        {162, 0, 3, true, false, false, "block 1,4,5,7 | metal s1 t11 e0 z+43 | gen +48"},
        {166, 0, 1, false, false, false, "box T|0x45DA | box T|0x45DC l32,32,1 b-16,-16,35 | block 0,4,5,6 | gen +56"},
        {168, 0, 1, false, false, false, "box T|0x45E4 | box T|0x45E6 l32,32,1 b-16,-16,35 | block 0,4,5,6 | gen +48"},
        {169, 0, 1, true, false, false, "box T|0x6C04 z+24 o-16,-16 l32,32,4 b-16,-16,8 | block 0,4,5,6 | gen +48"},
    };
    // Which corner is added depends on the type: on tile 3 in direction 0 it is segment 3 for
    // types 158 and 160, and segment 0 for 161 and 171.
    ExpectCases(cases);
    // One tile draws, tile 3 stands on the column; the others are alike in both forms, and the
    // lift changes nothing.
    for (int type = 158; type <= 171; ++type)
        for (int d = 0; d < 4; ++d) {
            // Counts the tiles of one direction that draw in the normal form; it starts again at 0
            // for each direction.
            int drawing = 0;
            for (int s = 0; s < 4; ++s) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                const std::string plain = Form(type, d, s, false);
                // A tile with both a track layer and a front layer still counts once, since the
                // search only asks whether there is a box.
                drawing += plain.find("box") != std::string::npos ? 1 : 0;
                // Compares two bools, so a column missing on tile 3 and a column on another tile
                // both fail.
                EXPECT_EQ(plain.find("metal") != std::string::npos, s == 3);
                // The lift is tried on the alternate form here; the normal form is the stored
                // text, painted without it.
                EXPECT_EQ(Form(type, d, s, true, true), Form(type, d, s, true));
                // Leaves out tile 3, whose column differs between the forms, the drawing tile,
                // whose image differs, and type 171 in direction 3, where tile 2 blocks segment 1
                // in addition.
                if (s != 3 && plain.find("box") == std::string::npos && !(type == 171 && d == 3)) {
                    EXPECT_EQ(Form(type, d, s, true), plain);
                }
            }
            // Checked after all four tiles: none would mean that the block is invisible from this
            // direction, two that it is painted twice.
            EXPECT_EQ(drawing, 1) << type << " d" << d;
        }
}

// Types 187 to 190 are straights of three tiles, 102 to 105 turns of seven. Neither has a second
// form, although their images lie among the alternate ones.
TEST_F(Rt57, RaisedStraightsAndTurnsHaveOneForm) {
    // The straights start low and rise: type 187 has its track and column at -5 on tile 0, and by
    // tile 2 the track at 24 and the column at 39. The turns climb by 16 between their tunnels:
    // type 103 opens at 0 on tile 0 and at 16 on tile 6, while its box goes from 6 to 14 and its
    // column from 41 to 53.
    const Case cases[] = {
        {187, 0, 0, false, false, false,
         "spr T|0x6B55 z-5 o0,6 l32,20,4 | metal s4 t11 e0 z-5 | block 0,1,4,5,6,7 | tunnel 0 +0 t6 | gen +32"},
        {187, 0, 1, false, false, false, "box T|0x6B56 z+24 o0,6 l32,20,4 b0,6,0 | block 0,1,4,5,6,7 | gen +32"},
        {187, 0, 2, false, false, false,
         "box T|0x6B57 z+24 o0,6 l32,20,4 b0,6,0 | block 0,1,4,5,6,7 | metal s4 t11 e0 z+39 | gen +32"},
        {187, 1, 2, false, false, false,
         "box T|0x6B5D z+24 o6,0 l20,32,4 b6,0,0 | block 0,2,4,5,6,8 | metal s4 t11 e0 z+39 | tunnel 1 +0 t6 | "
         "gen +32"},
        // Directions 2 and 3 are the partner's 0 and 1 from the other end.
        {187, 2, 0, false, false, false,
         "spr T|0x6B54 z-5 o0,6 l32,20,4 | metal s4 t11 e0 z-5 | block 2,3,4,6,7,8 | gen +32"},
        {187, 2, 2, false, false, false, "spr T|0x6B52 z+24 | block 2,3,4,6,7,8 | metal s4 | tunnel 0 +0 t6 | gen +32"},
        {189, 3, 0, false, false, false, "box T|0x6B5D z+24 | block 0,2,4,5,6,8 | metal s4 | tunnel 1 +0 t6 | gen +32"},
        {188, 0, 1, false, false, false, "spr T|0x6B62 z+24 o0,6 l32,20,4 | block 2,3,4,6,7,8 | gen +32"},
        {190, 0, 0, false, false, false,
         "spr T|0x6B5E z+24 o0,6 l32,20,4 | block 0,1,4,5,6,7 | metal s4 t11 e0 z+39 | tunnel 0 +0 t6 | gen +32"},
        {190, 1, 2, false, false, false,
         "spr T|0x6B66 z-5 o6,0 l20,32,4 | metal s4 t11 e0 z-5 | block 0,2,4,5,6,8 | tunnel 1 +0 t6 | gen +32"},
        {103, 0, 0, false, false, false,
         "box T|0x6A54 z+24 o0,0 l32,20,4 b0,6,6 | block 2,4,5,6,7 | metal s4 t11 e0 z+41 | tunnel 0 +0 t9 | gen +48"},
        {103, 0, 6, false, false, false,
         "box T|0x6A58 z+24 o0,0 l20,32,4 b6,0,14 | block 1,4,5,6,8 | metal s4 t11 e0 z+53 | tunnel 1 +16 t9 | "
         "gen +48"},
        {103, 1, 3, false, false, false, "box T|0x6A5B z+24 o0,0 l16,16,4 b0,16,14 | block 2,4,6,8 | gen +48"},
        {103, 1, 0, false, false, false,
         "box T|0x6A59 l20,32,4 b6,0,6 | block 3,4,5,6,8 | metal s4 t11 e0 z+41 | gen +48"},
        {104, 0, 0, false, false, false,
         "box T|0x6A5D z+24 o0,0 l32,20,4 b0,6,14 | block 0,4,6,7,8 | metal s4 t11 e0 z+53 | tunnel 0 +16 t9 | "
         "gen +48"},
        {105, 0, 0, false, false, false,
         "box T|0x6A68 b0,6,14 | block 2,4,5,6,7 | metal s4 t11 e0 z+53 | tunnel 0 +16 t9 | gen +48"},
        {105, 3, 0, false, false, false, "box T|0x6A77 | block | metal s4 t11 e0 z+53 | tunnel 1 +16 t9 | gen +48"},
        {105, 0, 6, false, false, false,
         "box T|0x6A6C l20,32,4 b6,0,6 | block | metal s4 t11 e0 z+41 | tunnel 1 +0 t9 | gen +48"},
        {102, 2, 1, false, false, false, "gen +48"},
    };
    // Type 105 goes the other way: its tile 0 is the high end, with the tunnel at 16, and tile 6
    // the low one.
    ExpectCases(cases);
    for (const int type : {102, 103, 104, 105, 187, 188, 189, 190})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < (type < 187 ? 7 : 3); ++s) {
                // The number of tiles follows from the type number, seven below 187 and three from
                // there on, so a type added to the list must fit that split.
                const std::string plain = Form(type, d, s, false);
                // Both flags are on at once and the text must still be the same in every call.
                EXPECT_EQ(Form(type, d, s, true, true), plain) << type << " d" << d << " s" << s;
                if (type < 187 && (s == 1 || s == 4)) {
                    // The turns share the layout of the other seven-tile curves, where tiles 1 and
                    // 4 carry no track. The straights have no such tile.
                    EXPECT_EQ(plain, "gen +48");
                }
            }
}

// Types 217 to 220 have four tiles and 221 to 224 seven. Here the general height differs between
// the forms, which the sweep after the rows checks tile by tile.
TEST_F(Rt57, ClimbingQuarterTurnsInBothForms) {
    // The normal form shows walls 35 high where the bank faces the view and sprites or boxes
    // elsewhere; the alternate form is drawn with sprites in these rows. Type 224 in direction 3,
    // tile 0, gives the same 0x466D as type 221 in direction 2, tile 6, as it runs that curve from
    // its other end.
    const Case cases[] = {
        {218, 0, 0, false, false, false,
         "spr T|0x4683 z+0 o0,6 l32,20,4 | metal s4 t11 e8 z+0 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {218, 0, 3, true, false, false,
         "spr T|0x6C97 z+24 o6,0 l20,32,4 | block 1,4,5,6,8 | metal s4 t11 e0 z+47 | tunnel 1 +8 t8 | gen +88"},
        {218, 1, 3, false, false, false,
         "box T|0x4686 z+0 o0,6 l32,1,35 b0,27,0 | metal s4 t11 e8 z+0 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        // 219 runs 218 turned once from its other end; 218's last tile in direction 2 rises 10.
        {219, 0, 0, false, false, false,
         "box T|0x4686 z+0 o0,6 l32,1,35 b0,27,0 | metal s4 t11 e8 z+0 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {218, 2, 3, false, false, false,
         "box T|0x4688 z+0 o6,0 l1,32,35 b27,0,0 | metal s4 t11 e10 z+0 | block 2,4,5,8 | gen +72"},
        {218, 2, 3, true, false, false,
         "spr T|0x6C9B z+24 o6,0 l20,32,4 | block 2,4,5,7,8 | metal s4 t11 e0 z+47 | gen +88"},
        {220, 0, 0, false, false, false, "spr T|0x468B | metal s4 t11 e8 | block 2,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {220, 3, 0, false, false, false,
         "box T|0x4691 l1,32,35 b27,0,0 | metal s4 t11 e8 | block 0,4,5,8 | tunnel 1 +8 t8 | gen +72"},
        {220, 0, 3, true, false, false,
         "spr T|0x6C9F z+24 | block 1,4,5,6,8 | metal s4 t11 e0 z+47 | tunnel 1 -8 t7 | gen +88"},
        {222, 0, 0, false, false, false,
         "box T|0x464B z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e8 z+0 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {222, 0, 3, false, false, false, "spr T|0x464D z+0 o0,0 l16,16,4 | block 0,4,5,6 | gen +64"},
        {222, 0, 0, true, false, false,
         "spr T|0x6CA6 z+24 o0,6 l32,20,4 | block 2,4,5,6,7 | metal s4 t11 e0 z+49 | tunnel 0 -8 t7 | gen +88"},
        {222, 2, 3, false, false, false, "box T|0x4657 z+0 o0,0 l1,1,35 b30,30,0 | block 3,4,7,8 | gen +64"},
        {222, 2, 3, true, false, false, "spr T|0x6CB2 z+24 o16,16 l16,16,4 | block 3,4,7,8 | gen +80"},
        {221, 0, 2, false, false, false, "spr T|0x4660 z+0 o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +72"},
        {221, 0, 6, true, false, false,
         "spr T|0x6CBE z+24 o6,0 l20,32,4 | block 3,4,5,6,8 | metal s4 t11 e0 z+49 | gen +88"},
        {221, 2, 6, false, false, false,
         "box T|0x466D z+0 o0,0 l1,32,35 b27,0,0 | metal s4 t11 e8 z+0 | block 0,4,5,8 | tunnel 1 +8 t8 | gen +72"},
        {224, 3, 0, false, false, false,
         "box T|0x466D l1,32,35 | metal s4 t11 e8 | block 0,4,5,8 | tunnel 1 +8 t8 | gen +72"},
        {223, 0, 3, true, false, false, "spr T|0x6CAD z+24 | block | gen +80"},
    };
    // The rows that show a form's end tile also give its height, 72 in the normal form and 88 in
    // the alternate one; the loops below add the tiles that the rows leave out.
    ExpectCases(cases);
    // The tiles without track raise the general height alone, 16 more in the alternate form.
    for (int d = 0; d < 4; ++d) {
        // The four-tile turns have track only on tiles 0 and 3, so both tiles between are checked
        // as empty.
        for (int type = 217; type <= 220; ++type)
            for (const int s : {1, 2}) {
                // The lift is on in both of these checks, so the bare height also shows that it
                // adds nothing to an empty tile.
                EXPECT_EQ(Form(type, d, s, false, true), "gen +56") << type << " d" << d;
                EXPECT_EQ(Form(type, d, s, true, true), "gen +72") << type << " d" << d;
            }
        for (int type = 221; type <= 224; ++type) {
            // On the seven-tile turns the empty tiles are 1 and 4, as on the other curves of that
            // length.
            for (const int s : {1, 4}) {
                EXPECT_EQ(Form(type, d, s, false), "gen +72") << type << " d" << d;
                EXPECT_EQ(Form(type, d, s, true), "gen +88") << type << " d" << d;
            }
            // Tile 3 does draw, so its text is cut down by Ends first. The result closes each call
            // with a semicolon, and as it holds the height alone, the check also proves that the
            // tile opens no tunnel.
            EXPECT_EQ(Ends(Form(type, d, 3, false)), "gen +64;") << type << " d" << d;
            // The middle tile follows the same rule as the empty ones: 64 + 16 = 80 in the
            // alternate form.
            EXPECT_EQ(Ends(Form(type, d, 3, true)), "gen +80;") << type << " d" << d;
        }
    }
}
