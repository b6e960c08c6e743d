// The HUD's UI art generator: byte-stable output, refused census lines that write nothing,
// and frames that lie apart inside power-of-two sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/assetgen/ContentUi.h"
#include "tools/assetgen/ContentUiShapes.h"

namespace {

// Both inputs are the generator's real ones, found through a path fixed at build time, so the
// working directory doesn't matter.
const std::string CENSUS = std::string(PW_SOURCE_DIR) + "/tools/assetgen/ui_census.tsv";
const std::string ANIMS = std::string(PW_SOURCE_DIR) + "/tools/assetgen/ui_anims.txt";

// Names only, without their folder, so that listings of two different folders can be compared
// directly.
std::vector<std::string> folder_files(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no particular order; without the sort, equal
    // folders could compare as different.
    std::sort(names.begin(), names.end());
    return names;
}

// Builds the real art on the first call and hands every later caller the same object. It is never
// deleted, so nothing is destroyed at exit. A failed build is reported in whichever test calls
// first and the output is still returned, which is why a caller must check that it holds sheets.
const ContentUiOutput& built() {
    static const ContentUiOutput* s_Output = [] {
        auto* out = new ContentUiOutput;
        std::string error;
        // A fatal assertion returns without a value, which a lambda returning a pointer cannot do,
        // so this one only records the failure.
        EXPECT_TRUE(content_ui_build(read_file(CENSUS), "ui_census.tsv", read_file(ANIMS), "ui_anims.txt", PW_FONT_BOLD,
                                     out, &error))
            << error;
        return out;
    }();
    return *s_Output;
}

}  // namespace

TEST(UiArt, TwoRunsWriteByteIdenticalFiles) {
    // A folder for each run, so that the second cannot pass by finding the first one's files.
    TempDir a, b;
    std::string error;
    ASSERT_TRUE(content_ui_make(CENSUS, ANIMS, PW_FONT_BOLD, a.Path(), &error)) << error;
    ASSERT_TRUE(content_ui_make(CENSUS, ANIMS, PW_FONT_BOLD, b.Path(), &error)) << error;
    const std::vector<std::string> names = folder_files(a.Path());
    EXPECT_EQ(names, folder_files(b.Path()));
    // The names the resource manager loads, and nothing left under a temporary name.
    const std::vector<std::string> expected = {"Beams.png",
                                               "Beams.xml",
                                               "Font1.png",
                                               "Font1.xml",
                                               "FontOutlined.png",
                                               "FontOutlined.xml",
                                               "HudObjectAnim.xml",
                                               "PrivacyCertifiedIcon.png",
                                               "UI.png",
                                               "UI.xml",
                                               "UIOther.png",
                                               "UIOther.xml",
                                               "UI_NSW.png",
                                               "magnifyingglassicon.png",
                                               "pincers.tga",
                                               "rainheavy.tga",
                                               "rainlight.tga"};
    // The expected list is in the byte order the sort gives: capitals before small letters, and
    // '.' before 'O' before '_', hence UI.xml, UIOther.png, UI_NSW.png. A new output must be
    // entered at its sorted place.
    EXPECT_EQ(names, expected);
    for (const std::string& name : names) {
        const std::string bytes = read_file(a.File(name));
        EXPECT_FALSE(bytes.empty()) << name;
        // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not two whole
        // binary files.
        EXPECT_TRUE(bytes == read_file(b.File(name))) << name << " differs between two runs";
    }
}

TEST(UiArt, BadCensusLinesAreRefusedWithTheirLineAndNothingIsWritten) {
    // A comment and one accepted row, which make the line under test the third. The row also takes
    // index 3 and the name "round" under 5, which the two "again" cases below collide with.
    const std::string good = "# a comment\n5\t3\tround\tbacking\tdisc\t-\t48\t48\tthe main bar\n";
    // A bad line and a part of the message it must give. The numbers sit just past or well past a
    // limit: a frame9 corner of 25 is over half of 48, and bar3 ends of 40 and 40 need 80 of a bar
    // 64 wide.
    struct Case {
        const char* m_Line;
        const char* m_Reason;
    } cases[] = {
        {"5\t4\tx\tsprite\tdisc\t-\t48\t48\there", "unknown kind"},
        {"5\t4\tx\ticon\tteapot\t-\t48\t48\there", "unknown shape"},
        {"5\t3\tx\ticon\tplay\t-\t48\t48\there", "index 3 again"},
        {"5\t4\tround\ticon\tplay\t-\t48\t48\there", "name \"round\" again"},
        {"5\t1024\tx\ticon\tplay\t-\t48\t48\there", "above 1023"},
        {"5\t4\tx\tfill\trect\t-\t2046\t16\there", "fits no sheet"},
        {"5\t4\tx\tframe9\tpanel\t25\t48\t48\there", "corners are over half"},
        {"5\t4\tx\tbar3\tlist\t40,40\t64\t32\there", "wider than the bar"},
        {"5\t4\tx\ticon\tplay\t3\t48\t48\there", "takes no parameter"},
        {"5\t4\tx\ticon\tplay\t-\t48\there", "9 tab-separated columns"},
        {"0\t4\tx\ticon\tplay\t-\t48\t48\there", "character table"},
        {"7\t1\tx\tpicture\tmagnifier\t-\t128\t64\there", "only index 0"},
        {"5\t4\tx\ticon\tface13\t-\t48\t48\there", "unknown shape"},
    };
    for (const Case& c : cases) {
        // The inputs get a folder of their own, so anything found in the other one was written by
        // the generator.
        TempDir dir, out;
        ASSERT_TRUE(dir.Write("census.tsv", good + c.m_Line + "\n"));
        ASSERT_TRUE(dir.Write("anims.txt", "anim A\nstate 0 Linear alpha=1\n"));
        std::string error;
        EXPECT_FALSE(content_ui_make(dir.File("census.tsv"), dir.File("anims.txt"), PW_FONT_BOLD, out.Path(), &error))
            << c.m_Line;
        // The comment line counts too: comment 1, good row 2, bad row 3. A reader that skipped
        // comments without counting them would fail here.
        EXPECT_NE(error.find("census.tsv:3: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.m_Reason), std::string::npos) << error;
        EXPECT_TRUE(folder_files(out.Path()).empty()) << c.m_Line;
    }
}

TEST(UiArt, BadAnimationLinesAreRefusedWithTheirLine) {
    // The fourth text has a state with no anim line before it; the others go wrong after a proper
    // anim line.
    const char* cases[] = {"anim A\nstate 0 Bouncy alpha=1\n", "anim A\nstate 0 Linear glow=1\n",
                           "anim A\nstate 0 Linear pos=1\n", "state 0 Linear alpha=1\n", "anim A\nlayer 4\n"};
    for (const char* text : cases) {
        std::string xml, error;
        ContentUiOutput out;
        EXPECT_FALSE(
            content_ui_build("5\t0\tw\tfill\trect\t-\t8\t8\tx\n", "c.tsv", text, "a.txt", PW_FONT_BOLD, &out, &error))
            << text;
        // The message must name the animation text; a complaint about the census row would name
        // c.tsv and fail here.
        EXPECT_NE(error.find("a.txt:"), std::string::npos) << error;
    }
}

TEST(UiArt, FramesLieApartInsidePowerOfTwoSheets) {
    const ContentUiOutput& out = built();
    ASSERT_FALSE(out.m_Sheets.empty());
    for (const ContentUiSheet& sheet : out.m_Sheets) {
        SCOPED_TRACE(sheet.m_Name);
        for (int side : {sheet.m_Width, sheet.m_Height}) {
            // A power of two has a single bit set, so 256 & 255 is 0 while 192 & 191 is 128. Zero
            // would pass that test as well, but the lower bound of 64 keeps it out.
            EXPECT_TRUE(side >= 64 && side <= CONTENT_UI_SHEET_MAX && (side & (side - 1)) == 0) << side;
        }
        // Four bytes a pixel.
        ASSERT_EQ(sheet.m_Rgba.size(), size_t(sheet.m_Width) * size_t(sheet.m_Height) * 4);
        // Packed sheets keep a gutter round each frame; grids and single pictures fill theirs.
        const int g = sheet.m_Frames.size() > 2 ? CONTENT_UI_GUTTER : 0;
        for (size_t i = 0; i < sheet.m_Frames.size(); ++i) {
            const ContentUiFrame& f = sheet.m_Frames[i];
            EXPECT_EQ(f.m_Index, int(i)) << "every index up to the highest is written";
            // The frame is tested grown by its gutter, so the gutter must lie inside the sheet as
            // well.
            EXPECT_GE(f.m_X - g, 0);
            EXPECT_GE(f.m_Y - g, 0);
            EXPECT_LE(f.m_X + f.m_Width + g, sheet.m_Width);
            EXPECT_LE(f.m_Y + f.m_Height + g, sheet.m_Height);
            // Looking only at earlier frames tests each pair once and never a frame against
            // itself.
            for (size_t j = 0; j < i; ++j) {
                const ContentUiFrame& o = sheet.m_Frames[j];
                // Both frames are grown by the gutter and may then touch but not overlap, on at
                // least one axis. After a frame ending at x 48, one beside it may start at 48 + 2g
                // at the earliest.
                const bool apart = f.m_X + f.m_Width + g <= o.m_X - g || o.m_X + o.m_Width + g <= f.m_X - g ||
                                   f.m_Y + f.m_Height + g <= o.m_Y - g || o.m_Y + o.m_Height + g <= f.m_Y - g;
                EXPECT_TRUE(apart) << "frames " << f.m_Index << " and " << o.m_Index << " overlap";
            }
        }
    }
}

// The park's corner controls stand over the park: composited as the HUD draws them (the
// backing in its tint, the icon in its tint over it), the icon's ink must stand out from the
// button's body by at least 4.5 : 1 over a good part of the button, and stay inside its rim.
TEST(UiArt, TheParkCornerIconsContrastWithTheirButtons) {
    struct Case {
        const char* m_Name;
        UiKind m_BackKind;
        const char* m_Back;
        float m_Radius;
        UiKind m_IconKind;
        const char* m_Icon;
        int m_W, m_H;
        UiColour m_IconTint;
    };
    const UiColour backTint{0.75f, 0.7f, 0.65f, 1.0f};  // the corner's backing tint
    const UiColour ink{0.16f, 0.13f, 0.1f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f}, warm{0.95f, 0.9f, 0.85f, 1.0f};
    const Case cases[] = {
        {"rotate right", UI_KIND_FRAME9, "raised", 14, UI_KIND_ICON, "turn_view_right", 72, 72, ink},
        {"rotate left", UI_KIND_FRAME9, "raised", 14, UI_KIND_ICON, "turn_view_left", 72, 72, ink},
        {"zoom", UI_KIND_FRAME9, "raised", 14, UI_KIND_PICTURE, "zoom", 104, 50, white},
        {"map", UI_KIND_BACKING, "disc_ring", 0, UI_KIND_ICON, "map_inked", 60, 60, warm},
    };
    // Relative luminance of an sRGB colour: each channel is made linear, then weighted, green the
    // most. Black gives 0 and white 1, so the ratio below runs from 1 to 1.05 / 0.05 = 21.
    const auto lum = [](float r, float g, float b) {
        const auto lin = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
    };
    for (const Case& c : cases) {
        // Drawn on separate canvases because the loop needs the alpha of each on its own.
        UiCanvas back(c.m_W, c.m_H), icon(c.m_W, c.m_H);
        ui_draw(back, 0, 0, c.m_W, c.m_H, c.m_BackKind, c.m_Back, c.m_Radius, 0.0f, nullptr);
        ui_draw(icon, 0, 0, c.m_W, c.m_H, c.m_IconKind, c.m_Icon, 0.0f, 0.0f, nullptr);
        const float body = lum(backTint.m_R, backTint.m_G, backTint.m_B);  // the white body, tinted
        int inked = 0, outside = 0;
        for (int y = 0; y < c.m_H; ++y)
            for (int x = 0; x < c.m_W; ++x) {
                const float ia = icon.At(x, y, 3), ba = back.At(x, y, 3);
                // Pixels the icon covers by less than half are its soft edge and count neither for
                // nor against it.
                if (ia < 0.5f)
                    continue;
                // Premultiplied icon over the tinted backing.
                float rgb[3];
                const float tint[3] = {c.m_IconTint.m_R, c.m_IconTint.m_G, c.m_IconTint.m_B};
                const float bt[3] = {backTint.m_R, backTint.m_G, backTint.m_B};
                for (int k = 0; k < 3; ++k)
                    rgb[k] = icon.At(x, y, k) * tint[k] + back.At(x, y, k) * bt[k] * (1.0f - ia);
                const float l = lum(rgb[0], rgb[1], rgb[2]);
                // The tinted body has a luminance of about 0.46, so even pure white reaches only
                // 1.05 / 0.51, about 2.1. Only dark pixels can pass 4.5, those up to about 0.063;
                // solid ink gives about 7.7. A change of the backing's tint moves all of these.
                const float ratio = (std::max(l, body) + 0.05f) / (std::min(l, body) + 0.05f);
                inked += ratio >= 4.5f ? 1 : 0;
                // An icon pixel counts as outside where the backing under it is not fully opaque,
                // its smoothed rim included.
                outside += ba < 0.99f ? 1 : 0;
            }
        // For a 72 by 72 button of 5184 pixels, more than 432 must stand out and fewer than 103
        // may lie outside.
        EXPECT_GT(inked, c.m_W * c.m_H / 12) << c.m_Name << ": too little of the icon stands out";
        EXPECT_LT(outside, c.m_W * c.m_H / 50) << c.m_Name << ": the icon reaches over the button's edge";
    }
}
