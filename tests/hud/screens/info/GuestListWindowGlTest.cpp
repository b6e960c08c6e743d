// The guest list window as the player sees it over the shown park, with the built UI art on a
// headless GL harness: its rows box shows the rows in two alternating colours, each row with
// its guest's face drawn at the end of the name column. The frames are kept beside the test
// binary (GuestListWindowGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoListGuest.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/ParkTestSupport.h"

namespace {

using Box = FrameBox;

struct GuestListWindowGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/GuestListWindowGl_" + name + ".png");
    }
    static bool Near(uint32_t colour, const float rgb[3]) {
        for (int c = 0; c < 3; ++c) {
            const int got = int((colour >> (16 - 8 * c)) & 0xFF);
            const int want = int(rgb[c] * 255.0f + 0.5f);
            if (std::abs(got - want) > 3)
                return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(GuestListWindowGl, TheRowsBoxShowsAlternatingRowColoursWithFaces) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    m_Session->SetPaused(true);
    for (int i = 0; i < 30; ++i)
        ASSERT_NE(park_test_add_guest(uint8_t(40 + 7 * i)), nullptr);
    Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f + 120.0f});
    auto* window = static_cast<LoListGuest*>(Layouts()->OpenLayout(LAYOUT_LIST_GUEST, false));
    ASSERT_NE(window, nullptr);
    Wait(0.5f);
    GUIObject* list = window->GetWidget(LoListGuest::SLOT_LIST);
    ASSERT_NE(list, nullptr);
    const Box rows = BoxOf(list);
    ASSERT_GT(rows.Area(), 0);
    ASSERT_EQ(window->GetRowCount(), LoListGuest::LIST_POOL);

    Frame("shown");
    // The texts go, so that each row's box is its colour and its face.
    for (int i = 0; i < window->GetRowCount(); ++i)
        for (GUIText* text : {window->GetRow(i)->m_Desc, window->GetRow(i)->m_Value})
            if (text != nullptr)
                text->SetCanDraw(false);
    const std::vector<uint8_t> shown = Frame("rows");

    constexpr float EVEN[3] = {0.227f, 0.223f, 0.192f};
    constexpr float ODD[3] = {0.192f, 0.192f, 0.16f};
    int seen = 0;
    std::set<uint32_t> faceColours;
    for (int i = 0; i < window->GetRowCount(); ++i) {
        const LoListGuest::Row* row = window->GetRow(i);
        ASSERT_NE(row->m_View, nullptr);
        ASSERT_NE(row->m_Face, nullptr);
        Box box = BoxOf(row->m_View);
        // Rows the list shows whole, inside the rows box.
        if (box.m_Y0 < rows.m_Y0 || box.m_Y1 > rows.m_Y1 || box.Area() == 0)
            continue;
        ++seen;
        const Box face = BoxOf(row->m_Face);
        // The part of the row right of the face: the row's own colour.
        const Box after{face.m_X1 + 2, box.m_Y0 + 1, box.m_X1 - 12, box.m_Y1 - 1};
        const uint32_t colour = FrameCommonest(shown, after);
        EXPECT_TRUE(Near(colour, row->m_Position % 2 == 0 ? EVEN : ODD))
            << "row " << i << " at " << row->m_Position << ": " << std::hex << colour;
        for (uint32_t c : Colours(shown, face))
            faceColours.insert(c);
    }
    EXPECT_GE(seen, 5) << "the list shows several rows";
    EXPECT_GE(faceColours.size(), 3u) << "the faces are drawn, not flat";

    // Without the faces their boxes show the row colour alone.
    for (int i = 0; i < window->GetRowCount(); ++i)
        window->GetRow(i)->m_Face->SetCanDraw(false);
    const std::vector<uint8_t> bare = Frame("no_faces");
    const Box face0 = BoxOf(window->GetRow(0)->m_Face);
    ASSERT_GT(face0.Area(), 0);
    EXPECT_GT(FramePixelsChanged(shown, bare, face0), face0.Area() / 4) << "the face is what fills its box";
    const Box row0 = BoxOf(window->GetRow(0)->m_View);
    const Box rest{face0.m_X1 + 2, row0.m_Y0, row0.m_X1 - 12, row0.m_Y1};
    EXPECT_EQ(FramePixelsChanged(shown, bare, rest), 0) << "and leaves the rest of the row alone";
}
