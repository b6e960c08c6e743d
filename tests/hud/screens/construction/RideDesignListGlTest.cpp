// The ride design list as the player sees it on a headless GL harness with the built UI art: the
// preview box shows the chosen design's track, drawn by the game's design preview view. The
// frames are kept beside the test binary (RideDesignListGl_*.png).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "game/files/track_design_scenery.h"
#include "gui/GUIManager.h"
#include "gui/GUISimpleMiniView.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/construction/LoRideDesign.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/hud/screens/construction/TrackDesignHarness.h"
#include "tests/support/PngReadBack.h"

namespace {

using Box = FrameBox;

class RideDesignListGl : public TrackDesignHarness {
public:
    RideDesignListGl() { m_Options.m_Gl = true; }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideDesignListGl_" + name + ".png");
    }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
    size_t Colours(const std::vector<uint8_t>& frame, const Box& box) const {
        std::set<uint32_t> seen;
        for (int y = std::max(0, box.m_Y0); y < std::min(Height(), box.m_Y1); ++y)
            for (int x = std::max(0, box.m_X0); x < std::min(Width(), box.m_X1); ++x) {
                const uint8_t* p = FramePixel(frame, x, y);
                seen.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            }
        return seen.size();
    }
};

}  // namespace

TEST_F(RideDesignListGl, ThePreviewBoxShowsTheDesignsTrack) {
    PlayDesignPark();
    Hud()->GetResourceManager()->LoadResources();
    g_HudGame->OpenRideTool(true);
    ASSERT_NE(Tool(), nullptr);
    Tool()->CloseRideSelector();
    Tool()->OpenRideDesignList(m_Park.m_CarSlot, CAR_TYPE);
    Frames(30);  // the window's opening fade
    Gui()->RefreshAllLayouts(true);
    auto* list = static_cast<LoRideDesign*>(FindLayout(LAYOUT_RIDE_DESIGN));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSelectedDesign(), 0);
    auto* preview = GUISimpleMiniView::FromObject(list->GetDetail(LoRideDesign::DETAIL_PREVIEW));
    ASSERT_NE(preview, nullptr);
    const Box box = InnerBoxOf(preview);
    ASSERT_GT(box.m_X1 - box.m_X0, 100);
    ASSERT_GT(box.m_Y1 - box.m_Y0, 50);
    const std::vector<uint8_t> shown = Frame("preview");

    // The same window with the preview's drawing off: only the backdrop is left in the box.
    preview->SetDrawEnabled(false);
    const std::vector<uint8_t> empty = Frame("empty");
    preview->SetDrawEnabled(true);
    const int area = (box.m_X1 - box.m_X0) * (box.m_Y1 - box.m_Y0);
    EXPECT_GT(FramePixelsChanged(shown, empty, box), area / 20);
    // The track is a picture, not a fill: many more colours in the box than the name and the
    // button over the backdrop give.
    EXPECT_GT(Colours(shown, box), Colours(empty, box) + 32u);

    // A quarter turn draws the design from another side.
    ASSERT_TRUE(Tap("RotateRight90"));
    Frames(4);
    const std::vector<uint8_t> turned = Frame("turned");
    EXPECT_EQ(list->GetRotation(), 1);
    EXPECT_GT(FramePixelsChanged(shown, turned, box), area / 50);
}

namespace {

struct DesignListSize {
    int m_Width, m_Height;
};

// The list with its designs in a small desktop window and a narrow portrait one, with a
// pointer: beside the preview where both fit, over it where they do not.
class RideDesignListSmallGl : public TrackDesignHarness, public testing::WithParamInterface<DesignListSize> {
public:
    RideDesignListSmallGl() {
        m_Options.m_Gl = true;
        m_Options.m_ScreenWidth = GetParam().m_Width;
        m_Options.m_ScreenHeight = GetParam().m_Height;
    }
    // The census's checks over the widgets that are not in `before` (pictures' ink unread).
    std::string Findings(const std::set<GUIObject*>& before, const std::string& png) {
        Gui()->RefreshAllLayouts(true);
        const auto frame = [&]() {
            Gl()->Fill(0, 0, 0, 1);
            Engine()->Draw();
            CensusFrame f;
            f.m_Width = GetParam().m_Width;
            f.m_Height = GetParam().m_Height;
            Gl()->ReadPixels(f.m_Rgba);
            return f;
        };
        const CensusFrame shown = frame();
        SavePng(png);
        CensusFrame bare;
        {
            CensusTextHider hide(Gui());
            bare = frame();
        }
        const std::vector<CensusWidget> all = census_widgets(Gui());
        std::set<GUIObject*> mine;
        for (const CensusWidget& w : all)
            if (before.count(w.m_Widget) == 0)
                mine.insert(w.m_Widget);
        CensusOptions options;
        options.m_OutlinedFont = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT_OUTLINED);
        // The capitals' share of a line in the built font, read from its sheet.
        const DataTexture* font = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT);
        std::string name = font != nullptr ? font->GetFileName() : "";
        name = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
        const std::string path = std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + name;
        PngReadBack sheet = png_read_back(path);
        if (!sheet.m_Ok)
            sheet = png_read_back(path + ".png");
        options.m_CapShare = census_cap_share(font, &sheet, options.m_CapShare);
        std::string table;
        const CensusInk unread = [](const DataTexture*, int) { return -1.0; };
        for (const CensusFinding& f : census_check(Gui(), all, mine, shown, bare, unread, options))
            table += "  " + f.m_Check + ": " + f.m_What + "\n";
        return table;
    }
};

std::string size_name(const testing::TestParamInfo<DesignListSize>& info) {
    return std::to_string(info.param.m_Width) + "x" + std::to_string(info.param.m_Height);
}

}  // namespace

TEST_P(RideDesignListSmallGl, TheListThePreviewAndTheStatisticsAllFitTheScreen) {
    PlayDesignPark();
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(true);
    std::set<GUIObject*> before;
    for (const CensusWidget& w : census_widgets(Gui()))
        before.insert(w.m_Widget);
    g_HudGame->OpenRideTool(true);
    ASSERT_NE(Tool(), nullptr);
    Tool()->CloseRideSelector();
    Tool()->OpenRideDesignList(m_Park.m_CarSlot, CAR_TYPE);
    Frames(30);
    auto* list = static_cast<LoRideDesign*>(FindLayout(LAYOUT_RIDE_DESIGN));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSelectedDesign(), 0);
    // The preview keeps a picture's size, whatever the screen leaves it.
    const Box box = InnerBoxOf(list->GetDetail(LoRideDesign::DETAIL_PREVIEW));
    EXPECT_GT(box.m_X1 - box.m_X0, 400);
    EXPECT_GT(box.m_Y1 - box.m_Y0, 90);
    const std::string png =
        std::string(PW_TEST_BINARY_DIR) + "/RideDesignListSmallGl_" + size_name({GetParam(), 0}) + ".png";
    EXPECT_EQ(Findings(before, png), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, RideDesignListSmallGl,
                         testing::Values(DesignListSize{800, 600}, DesignListSize{720, 1280}), size_name);
