// The whole-game driver's own pieces: the shot's widget dump as the HUD writes it, tiles to
// window pixels against the game's projection and view, the park lines, and pictures.
#include "tests/play/PlayDriver.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "game/paint/paint_session.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudTrace.h"
#include "hud/HudWidgetDump.h"
#include "platform/host/PngFile.h"
#include "tests/support/HudHarness.h"
#include "tests/support/TempDir.h"

namespace {

// The dump the shots write, read back: one code path with the harness's dump.
class PlayDriverDump : public HudHarness {};

// The stub layout's button comes back through hud_dump_widgets_from_top and play_parse_dump, so
// writer and reader are checked against each other. The "layout" line is put in front by hand; the
// widget lines follow it in the same text.
TEST_F(PlayDriverDump, ReadsTheHudsDumpWithRectanglesFromTheTop) {
    StubLayoutShape shape;
    shape.m_Layer = 3;
    shape.m_X = 300.0f;
    shape.m_Y = 600.0f;  // above the middle: y grows upward in the GUI
    Stub(LAYOUT_PAUSE, shape);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_PAUSE, false), nullptr);
    Frames(1);
    const std::string text = "layout 0 " + std::to_string(LAYOUT_PAUSE) + "\n" +
                             hud_dump_widgets_from_top(Gui(), float(HudHarness::SCREEN_HEIGHT));
    const PlayDump dump = play_parse_dump(text);
    EXPECT_TRUE(dump.HasLayout(LAYOUT_PAUSE));
    EXPECT_FALSE(dump.HasLayout(LAYOUT_PAUSE + 1));
    const PlayWidget* button = dump.FindId("StubButton", HudHarness::SCREEN_WIDTH, HudHarness::SCREEN_HEIGHT);
    ASSERT_NE(button, nullptr) << text;
    // 100 x 60 at UI scale 2 around (300, 600) from the bottom: (300, 168) from the top.
    EXPECT_EQ(button->m_X0, 250);
    EXPECT_EQ(button->m_X1, 350);
    // The GUI's upper edge is the larger y, 600 + 30 = 630, and from the top that becomes the
    // smaller one: 768 - 630 = 138. With 768 - 570 = 198 below it, the centre is (138 + 198) / 2 =
    // 168.
    EXPECT_EQ(button->m_Y0, 768 - 630);
    EXPECT_EQ(button->m_Y1, 768 - 570);
    EXPECT_EQ(button->CentreY(), 168);
    EXPECT_EQ(button->m_Type, "GUIButton");
    EXPECT_EQ(button->m_Layer, 3);
    EXPECT_TRUE(button->m_Drawn);
    // The same line from the bottom: only y differs.
    EXPECT_NE(DumpWidgets().find("\"StubButton\" [250,570 350,630]"), std::string::npos) << DumpWidgets();
    // FindId takes drawn widgets alone, so the hidden button gives null whether or not its line is
    // still in the dump.
    Layouts()->SetVisibleAll(false);
    const PlayDump hidden = play_parse_dump(hud_dump_widgets_from_top(Gui(), float(HudHarness::SCREEN_HEIGHT)));
    EXPECT_EQ(hidden.FindId("StubButton", 1024, 768), nullptr);
}

TEST(PlayDriver, ReadsTextsWithQuotesBreaksAndOddLines) {
    // Four widgets come out of these lines: the title's text runs over a line break and must be
    // joined, and the garbage line after its closing quote must neither join that text nor end the
    // parse.
    const PlayDump dump = play_parse_dump(
        "layout 3 40\n"
        "L5 S1 GUIText \"NO ID SET!\" [10,20 110,40] drawn a=0.50 \"Play Test\"\n"
        "L5 S2 GUIText \"Title\" [0,0 10,10] drawn a=1.00 \"two\n"
        "lines\"\n"
        "garbage line\n"
        "L5 S3 GUIButtonIcon \"Off\" [2000,0 2010,10] drawn a=1.00 \"\"\n"
        "L5 S4 GUIText \"NO ID SET!\" [0,0 10,10] hidden a=1.00 \"Play Test\"\n");
    ASSERT_EQ(dump.m_Widgets.size(), 4u);
    // The slot, 3, is dropped; the list keeps the type alone.
    EXPECT_EQ(dump.m_Layouts, std::vector<int>{40});
    const PlayWidget* row = dump.FindText("Play Test", 960, 640);
    ASSERT_NE(row, nullptr);
    // Slots 1 and 4 both show "Play Test"; the one in slot 4 is hidden, so slot 1 is the answer.
    EXPECT_EQ(row->m_Slot, 1);
    EXPECT_EQ(row->CentreX(), 60);
    EXPECT_EQ(row->CentreY(), 30);
    EXPECT_FLOAT_EQ(row->m_Alpha, 0.5f);
    EXPECT_EQ(dump.m_Widgets[1].m_Text, "two\nlines");
    // Off the window, hidden: not found.
    EXPECT_EQ(dump.FindId("Off", 960, 640), nullptr);
    // The same widget turns up once the window is wide enough: its centre x is (2000 + 2010) / 2 =
    // 2005, past 960 and within 4000.
    EXPECT_NE(dump.FindId("Off", 4000, 640), nullptr);
}

TEST(PlayDriver, TilesLandWhereTheGameProjectsThem) {
    // The view's top-left pixel at screen point (368, 848), half a world unit a pixel.
    PlayView view;
    // At a zoom of 0.5 one screen unit covers two window pixels, hence the factor 2 in the
    // expectations below.
    ASSERT_TRUE(play_parse_view("view 368.00 848.00 0.5000 0", view));
    EXPECT_DOUBLE_EQ(view.m_Zoom, 0.5);
    for (int rotation = 0; rotation < 4; ++rotation) {
        view.m_Rotation = rotation;
        for (const auto& [tx, ty] : {std::pair{25, 41}, std::pair{3, 60}, std::pair{40, 2}}) {
            int32_t sx = 0, sy = 0;
            // A tile is 32 world units wide and its centre 16 further on, so tile 25 lies at 816;
            // 14 land steps of 8 make a height of 112.
            paint_world_to_screen(uint16_t(tx * 32 + 16), uint16_t(ty * 32 + 16), uint16_t(14 * 8), &sx, &sy,
                                  uint8_t(rotation));
            int x = 0, y = 0;
            play_tile_to_window(view, tx, ty, 14, x, y);
            EXPECT_EQ(x, (sx - 368) * 2) << rotation << " " << tx << "," << ty;
            EXPECT_EQ(y, (sy - 848) * 2) << rotation << " " << tx << "," << ty;
        }
    }
    // One tile north of another is up and left by half a tile's width in rotation 0.
    view.m_Rotation = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    play_tile_to_window(view, 25, 41, 14, x0, y0);
    play_tile_to_window(view, 25, 40, 14, x1, y1);
    // One tile is 32 units across and 16 down on the screen here, which the zoom of 0.5 doubles to
    // 64 and 32 pixels.
    EXPECT_EQ(x1 - x0, -64);
    EXPECT_EQ(y1 - y0, -32);
    // In turn: a zoom of zero, a rotation past 3, a missing field, a line of another kind, and a
    // word too many.
    for (const char* bad : {"view 1 2 0 0", "view 1 2 1 4", "view 1 2 1", "park name=x", "view 1 2 1 0 extra"})
        EXPECT_FALSE(play_parse_view(bad, view)) << bad;
}

TEST(PlayDriver, ParkLinesCompareFieldByField) {
    // The track and the gates are left unset on purpose: their fields must still be on the line,
    // as "-".
    HudParkFacts facts;
    facts.m_Name = "Play Test";
    facts.m_Cash = 41250;
    facts.m_PathTiles = 12;
    facts.m_Rides = "0:12:1:7";
    facts.m_Ratings = "0:532:410:221";
    facts.m_Staff = "0:25,36;1:-";
    facts.m_MapHash = 0xfa161b1212545bdcull;
    // The name holds a space, so this line also proves that a quoted value is not split at it.
    const std::string saved = "park after=save " + hud_park_facts_line(facts);
    const auto a = play_parse_park(saved);
    EXPECT_EQ(a.at("name"), "Play Test");
    EXPECT_EQ(a.at("cash"), "41250");
    EXPECT_EQ(a.at("paths"), "12");
    EXPECT_EQ(a.at("rides"), "0:12:1:7");
    EXPECT_EQ(a.at("ratings"), "0:532:410:221");
    EXPECT_EQ(a.at("staff"), "0:25,36;1:-");
    EXPECT_EQ(a.at("track"), "-");
    EXPECT_EQ(a.at("gates"), "-");
    EXPECT_EQ(a.at("map"), "fa161b1212545bdc");
    EXPECT_EQ(a.at("after"), "save");
    // The load's line differs only in when it was written.
    const auto b = play_parse_park("park after=load " + hud_park_facts_line(facts));
    EXPECT_TRUE(play_park_differences(a, b).empty());
    // One flipped bit of the hash and one unit of cash are enough to count. The names are expected
    // as "cash" before "map", the order of the map's keys.
    facts.m_MapHash ^= 1;
    facts.m_Cash += 1;
    const auto c = play_parse_park("park after=load " + hud_park_facts_line(facts));
    EXPECT_EQ(play_park_differences(a, c), (std::vector<std::string>{"cash", "map"}));
    auto d = a;
    // A field missing on one side is a difference too, whichever of the two lines lacks it.
    d.erase("rides");
    EXPECT_EQ(play_park_differences(a, d), std::vector<std::string>{"rides"});
    EXPECT_EQ(play_park_differences(d, a), std::vector<std::string>{"rides"});
}

TEST(PlayDriver, TheTextTableGivesAKeysText) {
    // HUD_A is the beginning of HUD_AB, and HUD of all three keys, so a match on part of a key
    // would show here. The lines end in "\r\n", and the "\r" must not stay on the text.
    const std::string table = "HUD_A|First\r\nHUD_FRONTEND_START_PROGRESSION|Play the scenarios\r\nHUD_AB|x\r\n";
    EXPECT_EQ(play_text_of(table, "HUD_FRONTEND_START_PROGRESSION"), "Play the scenarios");
    EXPECT_EQ(play_text_of(table, "HUD_A"), "First");
    EXPECT_EQ(play_text_of(table, "HUD"), "");
}

// Pictures written as the game writes its shots, read back and compared.
TEST(PlayDriver, ShotsCompareByBoxAndTolerance) {
    TempDir dir;
    constexpr int W = 40, H = 30;
    // Four bytes a pixel, opaque white to begin with; clearing the green byte leaves magenta, and
    // clearing the blue byte of the second picture leaves yellow.
    std::vector<uint8_t> a(W * H * 4, 255), b;
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            a[size_t(y * W + x) * 4 + 1] = 0;  // a magenta square
    b = a;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            b[size_t(y * W + x) * 4] = 250;  // within a tolerance of 8
    for (int x = 30; x < 40; ++x)
        b[size_t(25 * W + x) * 4 + 2] = 0;  // a yellow line
    std::string error;
    ASSERT_TRUE(host::png_write_rgba(dir.File("a.png"), a.data(), a.size(), W, H, false, &error)) << error;
    ASSERT_TRUE(host::png_write_rgba(dir.File("b.png"), b.data(), b.size(), W, H, true, &error)) << error;
    PlayImage ia, ib;
    ASSERT_TRUE(play_read_png(dir.File("a.png"), ia, error)) << error;
    ASSERT_TRUE(play_read_png(dir.File("b.png"), ib, error)) << error;
    EXPECT_EQ(ia.m_Width, W);
    EXPECT_EQ(ib.m_Height, H);
    EXPECT_TRUE(play_box_varied(ia, 5, 5, 15, 15));
    // The right and bottom edges are exclusive: the square's first pixel is (10, 10), so a box
    // that ends at 10 sees white alone.
    EXPECT_FALSE(play_box_varied(ia, 0, 0, 10, 10));
    EXPECT_FALSE(play_box_varied(ia, 50, 50, 60, 60));  // off the picture
    int total = 0;
    // The 25 corner pixels are off by 255 - 250 = 5, under the tolerance of 8, so the 10 pixels of
    // the line remain. With a tolerance of 2 both count: 25 + 10 = 35.
    EXPECT_EQ(play_box_differing(ia, ib, 0, 0, W, H, 8, total), 10);
    EXPECT_EQ(total, W * H);
    EXPECT_EQ(play_box_differing(ia, ib, 0, 0, W, H, 2, total), 35);
    // The line starts at x 30, y 25, outside this box, and the total is now that of the box, 20 *
    // 20.
    EXPECT_EQ(play_box_differing(ia, ib, 0, 0, 20, 20, 8, total), 0);
    EXPECT_EQ(total, 400);
    PlayImage small;
    small.m_Width = 2, small.m_Height = 2, small.m_Rgb.assign(12, 0);
    // EXPECT_EQ takes its arguments by reference, so the second `total` is read after the call has
    // set it.
    EXPECT_EQ(play_box_differing(ia, small, 0, 0, 4, 4, 8, total), total);
    ASSERT_TRUE(dir.Write("bad.png", "not a picture"));
    EXPECT_FALSE(play_read_png(dir.File("bad.png"), ia, error));
    EXPECT_NE(error.find("bad.png"), std::string::npos);
}

// The fixtures the journeys are played in: the same bytes from every run.
int run_tool(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // posix_spawn finds the end of the arguments by this null.
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), nullptr) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two separate runs write into two directories, so a time, a random number or leftover memory in
// the output would show as a difference.
TEST(PlayDriver, TheFixtureIsTheSameBytesEachTime) {
    TempDir a, b;
    ASSERT_EQ(run_tool({PW_MAKE_SCENARIOS, "--play-fixture", a.Path()}), 0);
    ASSERT_EQ(run_tool({PW_MAKE_SCENARIOS, "--play-fixture", b.Path()}), 0);
    for (const char* park : {"Play Test.sc6", "Coaster Test.sc6"}) {
        const std::string first = read_file(a.File(park));
        // Without a least size, two empty results would pass as equal.
        EXPECT_GT(first.size(), 1000u) << park;
        EXPECT_EQ(first, read_file(b.File(park))) << park;
    }
    // With the directory left out the tool must refuse with exit code 2, not write somewhere else.
    EXPECT_EQ(run_tool({PW_MAKE_SCENARIOS, "--play-fixture"}), 2);
}

}  // namespace
