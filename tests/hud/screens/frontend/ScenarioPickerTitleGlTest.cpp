// The scenario picker's group titles as the player sees them, on a headless GL screen with the
// built UI art, at the window sizes the game allows, with touch and with a pointer: in every
// group's title the progress ring, the lock of a group with nothing playable, the tick of a
// finished group, the two laurels and the group's name stand clear of each other (the left
// laurel lay on the ring and the lock touched the right laurel at 960 x 640), the lock and the
// tick in the ring; a name stays near its full size, the laurels giving way to it in a narrow
// column. The frames are kept beside the test binary (ScenarioPickerTitleGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/iPhoneEAGLView.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/hud/screens/frontend/ScenarioPickerHarness.h"
#include "tests/support/PlayerFolder.h"
#include "tests/support/ScenarioBuilderFixtures.h"
#include "tests/support/ScenarioFileFixtures.h"

namespace {

constexpr int TICK = 23, LOCK = 228, LAUREL_LEFT = 221, LAUREL_RIGHT = 222;
// Pixels kept between two parts of a title.
constexpr float GAP = 2.0f;

CensusBox box_of(GUIObject* w) {
    MthVector2 lo{0, 0}, hi{0, 0};
    w->GetClipBounds(&lo, &hi);
    return CensusBox{lo.x, lo.y, hi.x, hi.y};
}

bool apart(const CensusBox& a, const CensusBox& b) {
    return a.m_X1 + GAP <= b.m_X0 || b.m_X1 + GAP <= a.m_X0 || a.m_Y1 + GAP <= b.m_Y0 || b.m_Y1 + GAP <= a.m_Y0;
}

// A group title's parts as drawn (the tick only while shown).
struct TitleParts {
    CensusBox m_Title, m_Ring, m_Name;
    std::vector<CensusBox> m_Laurels;
    bool m_Ringed = false, m_Locked = false, m_Ticked = false;
    CensusBox m_Lock, m_Tick;
};

class ScenarioPickerTitleGl : public ScenarioPickerHarness {
protected:
    ScenarioPickerTitleGl() { m_Options.m_Gl = true; }
    void SetUp() override {
        ScenarioPickerHarness::SetUp();
        // The UI texts before the first frame: the achievements' titles are read at sign-in.
        Hud()->GetResourceManager()->LoadResources();
        StartFrontEnd(false);
    }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
    // Group 0 finished, groups 1 and 2 playable, groups 3 to 9 with one locked scenario each.
    void WriteScenarios() {
        ASSERT_TRUE(ScenarioFixtureFolder::CopyInto(m_Resources.Path(),
                                                    {"Amber Fair.sea", "Birch Heights.sea", "Cobalt Square.sea"}));
        for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i) {
            const BuiltinScenario& row = builtin_scenarios()[i];
            if (row.m_Group >= 2 && row.m_Group <= 10 && row.m_Index == 0) {
                ASSERT_TRUE(
                    m_Resources.Write(std::string(row.m_Name) + ".sc6",
                                      scenario_fixture_file(scenario_fixture_info(row.m_Name, row.m_Category, 0xFF))));
            }
        }
        scenario_list_scan();
        for (const char* file : {"Amber Fair.sea", "Birch Heights.sea", "Cobalt Square.sea"})
            ScenarioFixtureFolder::AddRecord(file, FILER_PATH_RESOURCES);
        scenario_list_link_records(false);
    }
    TitleParts Parts(int group) const {
        TitleParts parts;
        LoLoadScenarioProgression* picker = Picker();
        GUICircularBar* ring = picker->GetGroupRing(group);
        GUIObject* title = ring != nullptr ? ring->GetParent() : nullptr;
        if (title == nullptr)
            return parts;
        parts.m_Title = box_of(title);
        parts.m_Ringed = true;
        parts.m_Ring = box_of(ring);
        for (GUIObject* child = title->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
            const int type = child->GetTypeId();
            if (type == GUITYPE_TEXT) {
                // The glyphs' box, scrolled into the list's view or not.
                GUIText* text = static_cast<GUIText*>(child);
                const float* v = text->GetTextWorldVerts();
                CensusBox g{1e9f, 1e9f, -1e9f, -1e9f};
                for (int i = 0; v != nullptr && i < text->GetTextVertCount(); ++i) {
                    g.m_X0 = std::min(g.m_X0, v[i * 2]);
                    g.m_X1 = std::max(g.m_X1, v[i * 2]);
                    g.m_Y0 = std::min(g.m_Y0, v[i * 2 + 1]);
                    g.m_Y1 = std::max(g.m_Y1, v[i * 2 + 1]);
                }
                parts.m_Name = g.Empty() ? CensusBox{} : g;
                continue;
            }
            if (type != GUITYPE_VIEW || child->GetTexture() == nullptr)
                continue;
            const int region = child->GetDisplayedRegion();
            if (region == LAUREL_LEFT || region == LAUREL_RIGHT) {
                parts.m_Laurels.push_back(box_of(child));
            } else if (region == LOCK) {
                parts.m_Locked = true;
                parts.m_Lock = box_of(child);
            } else if (region == TICK && child->GetCanDraw()) {
                parts.m_Ticked = true;
                parts.m_Tick = box_of(child);
            }
        }
        return parts;
    }

    // The local game centre keeps what it unlocked in the player folder, and a group's
    // achievement is announced only the first time.
    PlayerFolder m_Player;
};

}  // namespace

TEST_F(ScenarioPickerTitleGl, TheRingLockTickLaurelsAndNameOfEachGroupStandClear) {
    ASSERT_NO_FATAL_FAILURE(WriteScenarios());
    struct Size {
        int m_Width, m_Height;
    };
    int locked = 0, ticked = 0, titles = 0, laurelless = 0, banners = 0;
    // Each group's name height at each size, by input form.
    std::map<std::pair<bool, int>, std::vector<float>> heights;
    // The finished group's achievement is announced in the game's words, not by its text key.
    const std::string announced = std::string("Achievement Unlocked!\n") + hud_text("HUD_SCENARIOGROUP0");
    ASSERT_EQ(announced.find("HUD_"), std::string::npos) << announced;
    for (const bool pointer : {false, true})
        for (const Size size : {Size{720, 1280}, Size{800, 600}, Size{960, 640}, Size{1024, 768}, Size{1280, 720},
                                Size{1920, 1080}, Size{2560, 1440}}) {
            const std::string name = std::string(pointer ? "pointer_" : "touch_") + std::to_string(size.m_Width) + "x" +
                                     std::to_string(size.m_Height);
            SCOPED_TRACE(name);
            PointerMode(pointer);
            if (size.m_Width != Width() || size.m_Height != Height()) {
                ASSERT_TRUE(Gl()->View()->Resize(size.m_Width, size.m_Height));
            }
            Frames(5);
            Front()->OpenScenarioPicker(0);
            Wait(1.0f);
            ASSERT_NE(Picker(), nullptr);
            if (auto* banner = dynamic_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
                banner != nullptr && banner->GetText() != nullptr) {
                ++banners;
                EXPECT_EQ(std::string(banner->GetText()->GetText()), announced);
            }
            Gui()->RefreshAllLayouts(true);
            for (int group = 0; group < LoLoadScenarioProgression::REGULAR_GROUPS; ++group) {
                SCOPED_TRACE(group);
                const TitleParts p = Parts(group);
                ASSERT_TRUE(p.m_Ringed) << DumpWidgets();
                ++titles;
                EXPECT_EQ(p.m_Locked, m_Session->CountUnlockedInGroup(group) == 0);
                locked += p.m_Locked;
                ticked += p.m_Ticked;
                // Both laurels, or none where the name would not fit between them at a readable size.
                ASSERT_TRUE(p.m_Laurels.size() == 2u || p.m_Laurels.empty()) << p.m_Laurels.size();
                laurelless += p.m_Laurels.empty();
                EXPECT_FALSE(p.m_Name.Empty());
                heights[{pointer, group}].push_back(p.m_Name.m_Y1 - p.m_Name.m_Y0);
                // Inside the title, a pixel's rounding aside.
                std::vector<CensusBox> inside = {p.m_Ring, p.m_Name};
                inside.insert(inside.end(), p.m_Laurels.begin(), p.m_Laurels.end());
                for (const CensusBox& b : inside)
                    EXPECT_TRUE(p.m_Title.Holds(b, 1.0f)) << b.Text() << " outside " << p.m_Title.Text();
                // The marks in the ring's hole; the laurels clear of everything else.
                std::vector<CensusBox> others = {p.m_Ring, p.m_Name};
                if (p.m_Locked) {
                    EXPECT_TRUE(p.m_Ring.Holds(p.m_Lock, 0.0f)) << p.m_Lock.Text() << " off " << p.m_Ring.Text();
                    others.push_back(p.m_Lock);
                }
                if (p.m_Ticked) {
                    EXPECT_TRUE(p.m_Ring.Holds(p.m_Tick, 0.0f)) << p.m_Tick.Text() << " off " << p.m_Ring.Text();
                    others.push_back(p.m_Tick);
                }
                if (!p.m_Laurels.empty()) {
                    EXPECT_TRUE(apart(p.m_Laurels[0], p.m_Laurels[1]));
                }
                EXPECT_TRUE(apart(p.m_Ring, p.m_Name)) << p.m_Ring.Text() << " and " << p.m_Name.Text();
                for (const CensusBox& laurel : p.m_Laurels)
                    for (const CensusBox& other : others)
                        EXPECT_TRUE(apart(laurel, other)) << laurel.Text() << " on " << other.Text();
            }
            if (!pointer && size.m_Width != 1024 && size.m_Width != 1280) {
                Frames(2);
                SavePng(std::string(PW_TEST_BINARY_DIR) + "/ScenarioPickerTitleGl_" + name + ".png");
                // The locked groups further along the list.
                for (int i = 0; i < 3; ++i) {
                    ASSERT_TRUE(Tap("ScenarioPickerArrowRight"));
                    Wait(0.5f);
                }
                SavePng(std::string(PW_TEST_BINARY_DIR) + "/ScenarioPickerTitleGl_" + name + "_locked.png");
            }
            Picker()->CloseNow();
            Frames(5);
        }
    EXPECT_EQ(titles, 14 * LoLoadScenarioProgression::REGULAR_GROUPS);
    EXPECT_GT(locked, 0);
    EXPECT_GT(ticked, 0);
    EXPECT_GT(banners, 0);
    EXPECT_GT(laurelless, 0) << "the narrow windows' names never met their laurels";
    EXPECT_LT(laurelless, titles / 4);
    // A name never comes out much smaller than it is in a wide window (shrunk between the
    // laurels of the 720 wide column it was 6 pixels high).
    for (const auto& [group, at] : heights) {
        SCOPED_TRACE(group.second);
        const float full = *std::max_element(at.begin(), at.end());
        for (const float h : at)
            EXPECT_GE(h, 0.78f * full);
    }
}

// The group columns as the list first shows them: each one the list shows lies whole inside it
// and inside the panel, two of them side by side (the second ran past the list's right edge at
// 1280 x 720).
TEST_F(ScenarioPickerTitleGl, TheColumnsInViewLieWholeInsideTheListAndThePanel) {
    ASSERT_NO_FATAL_FAILURE(WriteScenarios());
    struct Size {
        int m_Width, m_Height;
    };
    for (const bool pointer : {false, true})
        for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{1920, 1080}, Size{720, 1280}}) {
            SCOPED_TRACE(std::string(pointer ? "pointer_" : "touch_") + std::to_string(size.m_Width) + "x" +
                         std::to_string(size.m_Height));
            PointerMode(pointer);
            if (size.m_Width != Width() || size.m_Height != Height()) {
                ASSERT_TRUE(Gl()->View()->Resize(size.m_Width, size.m_Height));
            }
            Frames(5);
            Front()->OpenScenarioPicker(0);
            Wait(1.0f);
            LoLoadScenarioProgression* picker = Picker();
            ASSERT_NE(picker, nullptr);
            Gui()->RefreshAllLayouts(true);
            GUIObject* list = picker->GetWidget(LoLoadScenarioProgression::LIST);
            GUIObject* panel = picker->GetWidget(LoLoadScenarioProgression::PANEL);
            ASSERT_TRUE(list != nullptr && panel != nullptr);
            const CensusBox view = box_of(list), frame = box_of(panel);
            int whole = 0;
            for (int group = 0; group < LoLoadScenarioProgression::REGULAR_GROUPS; ++group) {
                GUIObject* column = picker->GetGroupColumn(group);
                ASSERT_NE(column, nullptr) << group;
                const CensusBox b = box_of(column);
                if (b.m_X1 <= view.m_X0 || b.m_X0 >= view.m_X1)
                    continue;  // scrolled out of the list's view
                EXPECT_TRUE(view.Holds(b, 1.0f)) << group << ": " << b.Text() << " outside " << view.Text();
                EXPECT_TRUE(frame.Holds(b, 1.0f)) << group << ": " << b.Text() << " outside " << frame.Text();
                ++whole;
            }
            EXPECT_EQ(whole, 2);
            Picker()->CloseNow();
            Frames(5);
        }
}
