// The staff list over the shown park as the player sees it, with the built UI art and the
// game's own language on a headless GL harness: the list's rows show the members' order icons
// beside their names, and a staff window editing its member's patrol area shows the area
// over the park where a tap put a cell. The frames are kept beside the test binary (StaffListWindowGl_*.png).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/locator.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff_patrol.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoInfoStaff.h"
#include "hud/screens/info/LoListStaff.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/TestParkBuilder.h"

namespace {

using Box = FrameBox;

constexpr int HANDYMAN = 0;

struct StaffGl : ShownParkHarness {
    void Show() {
        ShowPark();
        // The game's language, as its start-up loads it: the members' names.
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/English.lng", std::ios::binary);
        const std::string language((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        game_text_unload_language();
        set_game_language(0);
        ASSERT_TRUE(load_language_file_bytes(language.data(), language.size()));
        Hud()->GetResourceManager()->LoadResources();
        m_Session->SetPaused(true);
        Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f});
    }
    // A handyman hired onto the middle of the shown map.
    int HireHandyman() {
        const int middle = map_get_size() / 2;
        return test_park_hire_staff(HANDYMAN, middle, middle);
    }
    void TearDown() override {
        game_text_unload_language();
        ShownParkHarness::TearDown();
    }
    std::vector<uint8_t> Frame(const std::string& name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/" + name + ".png");
    }
    static std::vector<GUIObject*> WorkIcons(GUIView* row) {
        std::vector<GUIObject*> icons;
        for (GUIObject* child = row->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
            if (std::string(child->GetId()).rfind("ListWork", 0) == 0)
                icons.push_back(child);
        return icons;
    }
};

struct StaffListWindowGl : StaffGl {};
struct StaffWindowGl : StaffGl {};

}  // namespace

TEST_F(StaffListWindowGl, GLTheRowsShowOrderIconsBesideTheNames) {
    Show();
    ASSERT_GE(HireHandyman(), 0);
    ASSERT_GE(HireHandyman(), 0);
    auto* list = static_cast<LoListStaff*>(Layouts()->OpenLayout(LAYOUT_LIST_STAFF, false));
    ASSERT_NE(list, nullptr);
    Wait(0.5f);
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(list->GetRowName(0)->GetText(), "Handyman 1");

    const std::vector<uint8_t> shown = Frame("StaffListWindowGl_rows");
    std::vector<GUIObject*> icons;
    for (int i = 0; i < list->GetRowCount(); ++i)
        for (GUIObject* icon : WorkIcons(list->GetRow(i)))
            icons.push_back(icon);
    // A new handyman sweeps, waters and empties bins.
    ASSERT_EQ(icons.size(), 6u);
    for (GUIObject* icon : icons)
        static_cast<GUIView*>(icon)->SetCanDraw(false);
    const std::vector<uint8_t> bare = Frame("StaffListWindowGl_no_icons");
    for (GUIObject* icon : icons)
        static_cast<GUIView*>(icon)->SetCanDraw(true);

    for (int i = 0; i < list->GetRowCount(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const Box row = BoxOf(list->GetRow(i));
        const Box name = BoxOf(list->GetRowName(i));
        for (GUIObject* icon : WorkIcons(list->GetRow(i))) {
            const Box box = BoxOf(icon);
            ASSERT_GT(box.Area(), 0);
            EXPECT_GT(FramePixelsChanged(shown, bare, box), box.Area() / 8) << icon->GetId() << " is drawn";
            EXPECT_GE(box.m_X0, name.m_X0) << "right of the name's start";
            EXPECT_TRUE(row.Holds(box.m_X0, box.m_Y0) && row.Holds(box.m_X1 - 1, box.m_Y1 - 1)) << "in its row";
        }
    }
    // The icons only, each in its own box.
    std::vector<Box> boxes;
    for (GUIObject* icon : icons)
        boxes.push_back(BoxOf(icon));
    int outside = 0;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            bool inside = false;
            for (const Box& box : boxes)
                inside = inside || box.Holds(x, y);
            outside += !inside && FramePixelDiffers(shown, bare, x, y) ? 1 : 0;
        }
    EXPECT_EQ(outside, 0);
}

TEST_F(StaffWindowGl, GLEditingShowsThePatrolAreaWhereATapPutACell) {
    Show();
    const int member = HireHandyman();
    ASSERT_GE(member, 0);
    const Locator locator = m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, member).m_Locator;
    auto* window = static_cast<LoInfoStaff*>(HudGame::OpenStaffInfoForObject(locator));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetFrame().m_Root, nullptr);
    window->GetFrame().m_Root->SetPositionXY(20.0f, 20.0f);
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    window->SelectTab(0);
    ASSERT_TRUE(window->IsPatrolEditing());
    const std::vector<uint8_t> before = Frame("StaffWindowGl_patrol_none");

    // A tap on the park, well clear of the window.
    const MthVector2 at{float(Width()) * 0.6f, float(Height()) * 0.6f};
    ASSERT_FALSE(Layouts()->IsPointOverLayout(at));
    const int touch = Engine()->TouchAddPosition(&at, -1);
    Frames(1);
    Engine()->TouchRemovePosition(touch);
    Frames(1);
    const Peep& staff = *peep_of(sprite_get(member));
    int cells = 0;
    for (int ty = 0; ty < 256; ty += 4)
        for (int tx = 0; tx < 256; tx += 4)
            cells += staff_patrol_covers(staff, tx * 32, ty * 32) ? 1 : 0;
    ASSERT_EQ(cells, 1);
    const std::vector<uint8_t> after = Frame("StaffWindowGl_patrol_cell");

    // The cell (four tiles a side) lies round the tapped point: the hatch changes many of
    // the pixels there.
    const int x = int(at.x), y = int(at.y);
    const Box near{x - 16, y - 8, x + 16, y + 8};
    EXPECT_GT(FramePixelsChanged(before, after, near), near.Area() / 6);
}

// Each tab's picture (a member of the type in the uniform colour, the entertainer in his
// costume) is drawn: hiding the pictures changes each tab's box.
TEST_F(StaffListWindowGl, GLEveryTabShowsItsPicture) {
    Show();
    auto* list = static_cast<LoListStaff*>(Layouts()->OpenLayout(LAYOUT_LIST_STAFF, false));
    ASSERT_NE(list, nullptr);
    Wait(0.5f);
    const std::vector<uint8_t> shown = Frame("StaffListWindowGl_tabs");
    for (int i = 0; i < LoListStaff::TAB_COUNT; ++i) {
        ASSERT_NE(list->GetTabs().m_Buttons[i], nullptr) << i;
        list->GetTabs().m_Buttons[i]->SetObject(nullptr, true);
    }
    const std::vector<uint8_t> bare = Frame("StaffListWindowGl_tabs_bare");
    for (int i = 0; i < LoListStaff::TAB_COUNT; ++i) {
        list->GetTabs().m_Buttons[i]->SetObject(list->GetTabPicture(i), true);
        const Box box = BoxOf(list->GetTabs().m_Buttons[i]);
        ASSERT_GT(box.Area(), 0) << i;
        EXPECT_GT(FramePixelsChanged(shown, bare, box), box.Area() / 20) << "tab " << i;
    }
}
