// The scenery selector window over groups a test lays out (an empty group, nine items, twenty
// groups, a group that comes later): the item chosen on opening and after each choice, the
// item remembered per group, the two arrangements' widths and grids, a new group's tab, the
// rotation of the previews, the touch list snapped near the chosen item, the hover preview and
// the pointer arrangement's expand and collapse, and lists whose counts run past their arrays.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIMultiViewBasalt.h"
#include "gui/GUIText.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/construction/HudScenery.h"
#include "hud/screens/construction/LoScenerySelector.h"
#include "hud/screens/construction/SceneryTabList.h"
#include "tests/support/HudHarness.h"

namespace {

// A tab of `items` items for group `group`; item i costs 10 (i + 1) and draws images
// 1000 g + 10 i + r, one frame per rotation r, 30 + i wide.
void fill_tab(SceneryTab& tab, int group, int items) {
    tab = SceneryTab{};
    tab.m_GroupId = group;
    std::snprintf(tab.m_Name, sizeof tab.m_Name, "Group %d", group);
    tab.m_ItemCount = items;
    tab.m_Preview.m_FrameCount = 1;
    for (int i = 0; i < items && i < SCENERY_TAB_ITEMS_MAX; ++i) {
        SceneryTabItem& item = tab.m_Items[i];
        std::snprintf(item.m_Name, sizeof item.m_Name, "Item %d.%d", group, i);
        item.m_Cost = int16_t(10 * (i + 1));
        item.m_Kind = SCENERY_TAB_SMALL;
        item.m_Variant = uint8_t(i);
        item.m_CanRotate = 1;
        item.m_ColourMask = 1;
        item.m_Preview.m_FrameCount = 4;
        item.m_Preview.m_ImagesPerFrame = 1;
        for (int r = 0; r < 4; ++r) {
            item.m_Preview.m_Images[r][0] = uint32_t(1000 * group + 10 * i + r);
            item.m_Preview.m_Width[r] = int16_t(30 + i);
            item.m_Preview.m_Height[r] = 30;
        }
    }
}

class ScenerySelector : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        StubMainBarsAndWindows();
    }
    void TearDown() override {
        if (g_HudGame != nullptr)
            g_HudGame->CloseSceneryTool();
        hud_scenery_set_tab_list_source(nullptr);
        HudHarness::TearDown();
    }

    // Groups 0, 1, 2... holding these many items, handed to the window in place of the park's.
    SceneryTabList& Groups(const std::vector<int>& items) {
        auto list = std::make_unique<SceneryTabList>();
        list->m_TabCount = int(items.size());
        for (size_t t = 0; t < items.size() && t < size_t(SCENERY_TABS_MAX); ++t)
            fill_tab(list->m_Tabs[t], int(t), items[t]);
        m_Lists.push_back(std::move(list));
        hud_scenery_set_tab_list_source(m_Lists.back().get());
        return *m_Lists.back();
    }
    // The park played with the touch-screen option on (or off, `pointer`).
    void Play(bool pointer = false) {
        PointerMode(pointer);
        ASSERT_TRUE(BuildTestPark());
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        const_cast<GameStatusRecord&>(m_Session->GetStatus()).m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 1);
        Frames(2);
        ASSERT_NE(g_HudGame, nullptr);
    }
    void OpenTool() {
        g_HudGame->OpenSceneryTool();
        Frames(2);
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(Tool(), nullptr);
        ASSERT_NE(Window(), nullptr);
    }
    void CloseTool() {
        g_HudGame->CloseSceneryTool();
        Frames(2);
        ASSERT_EQ(Window(), nullptr);
    }
    HudScenery* Tool() const { return g_HudScenery; }
    LoScenerySelector* Window() const { return lo_scenery_selector(); }
    static std::string Tab(int i) { return "ScenerySelectorTab" + std::to_string(i); }
    static std::string Item(int i) { return "ScenerySelectorItem" + std::to_string(i); }
    void TapWidget(const std::string& id) {
        Gui()->RefreshAllLayouts(true);
        ASSERT_TRUE(Tap(id.c_str())) << id;
        Gui()->RefreshAllLayouts(true);
    }
    std::string Line() const {
        GUIText* line = Window() != nullptr ? Window()->GetItemLine() : nullptr;
        return line != nullptr ? line->GetText() : std::string("<none>");
    }
    MthVector2 FrameCentre(int i) const {
        GUIFrameView* frame = Window()->GetItemFrame(i);
        EXPECT_NE(frame, nullptr) << i;
        return frame != nullptr ? Centre(frame) : MthVector2{-1.0f, -1.0f};
    }

    std::vector<std::unique_ptr<SceneryTabList>> m_Lists;
};

TEST_F(ScenerySelector, AnEmptyGroupChoosesNothingAndShowsAnEmptyLine) {
    Groups({3, 0});
    Play();
    OpenTool();
    EXPECT_EQ(Tool()->GetSelectedItem(), 0);
    EXPECT_EQ(Line(), "Item 0.0");
    TapWidget(Tab(1));
    EXPECT_EQ(Window()->GetCurrentTab(), 1);
    EXPECT_EQ(Window()->GetItemSlots(), 0);
    EXPECT_EQ(Tool()->GetSelectedItem(), -1);
    EXPECT_FALSE(Tool()->IsItemPlaced());
    EXPECT_EQ(Line(), "");
}

TEST_F(ScenerySelector, TheRememberedItemIsChosenAndOnePastTheCountChoosesTheLast) {
    struct Case {
        int m_Remembered;
        int m_Chosen;
    };
    const Case cases[] = {{0, 0}, {2, 2}, {3, 2}, {90, 2}};
    Groups({3});
    Play();
    for (const Case& c : cases) {
        Hud()->SetToolSetting(0, c.m_Remembered);
        OpenTool();
        EXPECT_EQ(Tool()->GetSelectedItem(), c.m_Chosen) << c.m_Remembered;
        EXPECT_EQ(Tool()->GetCost(), 10 * (c.m_Chosen + 1)) << c.m_Remembered;
        EXPECT_EQ(Tool()->GetListPrice(), 10 * (c.m_Chosen + 1)) << c.m_Remembered;
        EXPECT_EQ(Line(), "Item 0." + std::to_string(c.m_Chosen)) << c.m_Remembered;
        EXPECT_EQ(Window()->GetHighlightedFrame(), Window()->GetItemFrame(c.m_Chosen)) << c.m_Remembered;
        CloseTool();
    }
}

TEST_F(ScenerySelector, ChoosingAnItemCopiesItIntoTheToolAndRemembersIt) {
    SceneryTabList& list = Groups({4, 2});
    SceneryTabItem& wall = list.m_Tabs[0].m_Items[3];
    wall.m_Kind = SCENERY_TAB_WALL;
    wall.m_Variant = 77;
    wall.m_EdgePlacement = 1;
    wall.m_CanRotate = 0;
    wall.m_FixedHeight = 1;
    wall.m_CanRepair = 1;
    wall.m_CanCluster = 1;
    wall.m_ColourMask = 5;
    wall.m_CursorKind = 19;
    Play();
    OpenTool();
    TapWidget(Item(3));
    EXPECT_EQ(Tool()->GetSelectedItem(), 3);
    EXPECT_EQ(Hud()->GetToolSetting(0), 3);
    EXPECT_EQ(Tool()->GetItemKind(), SCENERY_TAB_WALL);
    EXPECT_EQ(Tool()->GetItemVariant(), 77);
    EXPECT_TRUE(Tool()->IsEdgePlacement());
    EXPECT_FALSE(Tool()->IsQuadrantPlacement());
    EXPECT_FALSE(Tool()->CanRotate());
    EXPECT_TRUE(Tool()->IsFixedHeight());
    EXPECT_TRUE(Tool()->CanRepair());
    EXPECT_TRUE(Tool()->CanCluster());
    EXPECT_EQ(Tool()->GetColourMask(), 5);
    EXPECT_EQ(Tool()->GetCursorKind(), 19);
    EXPECT_EQ(Tool()->GetCost(), 40);
    EXPECT_EQ(Line(), "Item 0.3");
    EXPECT_EQ(Window()->GetHighlightedFrame(), Window()->GetItemFrame(3));
}

TEST_F(ScenerySelector, ReopeningTheToolShowsEachGroupsLastItem) {
    Groups({5, 4, 3});
    Play();
    OpenTool();
    TapWidget(Item(2));
    TapWidget(Tab(1));
    TapWidget(Item(3));
    TapWidget(Tab(2));
    CloseTool();
    OpenTool();
    // The window always opens on the first group.
    EXPECT_EQ(Window()->GetCurrentTab(), 0);
    EXPECT_EQ(Tool()->GetSelectedItem(), 2);
    TapWidget(Tab(1));
    EXPECT_EQ(Tool()->GetSelectedItem(), 3);
    EXPECT_EQ(Line(), "Item 1.3");
    TapWidget(Tab(2));
    EXPECT_EQ(Tool()->GetSelectedItem(), 0);
}

TEST_F(ScenerySelector, TheTouchWindowIsTwentyTwoATabAndAtLeast344Wide) {
    struct Case {
        int m_Tabs;
        float m_Width;
    };
    const Case cases[] = {{1, 344.0f}, {15, 344.0f}, {16, 360.0f}, {20, 448.0f}};
    Play();
    for (const Case& c : cases) {
        Groups(std::vector<int>(size_t(c.m_Tabs), 1));
        OpenTool();
        EXPECT_FLOAT_EQ(Window()->GetWindowWidth(), c.m_Width) << c.m_Tabs;
        ASSERT_NE(Window()->GetFrame().m_Root, nullptr);
        EXPECT_FLOAT_EQ(Window()->GetFrame().m_Root->GetWidth(), c.m_Width) << c.m_Tabs;
        EXPECT_NE(Window()->GetTabButton(c.m_Tabs - 1), nullptr) << c.m_Tabs;
        EXPECT_EQ(Window()->GetTabButton(c.m_Tabs), nullptr) << c.m_Tabs;
        CloseTool();
    }
    EXPECT_FLOAT_EQ(LoScenerySelector::WidthFor(true, 16), 470.0f);
}

TEST_F(ScenerySelector, NineItemsStartASecondPointerRowAtTheLeft) {
    Groups({9});
    Play(true);
    OpenTool();
    ASSERT_TRUE(Window()->IsPointerArrangement());
    EXPECT_FLOAT_EQ(Window()->GetWindowWidth(), 470.0f);
    ASSERT_EQ(Window()->GetItemSlots(), 9);
    const float s = Engine()->GetUIScale();
    const MthVector2 first = FrameCentre(0), eighth = FrameCentre(7), ninth = FrameCentre(8);
    EXPECT_NEAR(eighth.x - first.x, 56.0f * 7.0f * s, 0.5f);
    EXPECT_NEAR(eighth.y, first.y, 0.5f);
    EXPECT_NEAR(ninth.x, first.x, 0.5f);
    const float rowStep = Window()->GetItemFrame(0)->GetHeight() + 8.0f;
    EXPECT_NEAR(first.y - ninth.y, rowStep * s, 0.5f);
    // x = 24 from the list's left edge: half a 48-wide frame.
    MthVector2 local{0.0f, 0.0f};
    Window()->GetItemFrame(8)->GetPosition(&local);
    MthVector2 origin{0.0f, 0.0f};
    Window()->GetItemFrame(0)->GetPosition(&origin);
    EXPECT_FLOAT_EQ(local.x, origin.x);
}

// A screen too narrow for the full pointer window (a small desktop window): the window narrows
// to the room between the edge margins and drops columns, so none of it is off screen.
TEST_F(ScenerySelector, ThePointerWindowNarrowsToFitASmallScreen) {
    struct Case {
        int m_ScreenWidth;  // pixels, two to a unit
        float m_Width;
        int m_Columns;
    };
    const Case cases[] = {{1024, 470.0f, 8}, {960, 470.0f, 8}, {800, 392.0f, 6}, {720, 352.0f, 5}};
    for (const Case& c : cases) {
        HudHarnessOptions options;
        options.m_ScreenWidth = c.m_ScreenWidth;
        Restart(options);
        Groups({20});
        Play(true);
        OpenTool();
        EXPECT_FLOAT_EQ(Window()->GetWindowWidth(), c.m_Width) << c.m_ScreenWidth;
        EXPECT_EQ(Window()->GetPointerColumns(), c.m_Columns) << c.m_ScreenWidth;
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        Window()->GetFrame().m_Root->GetClipBounds(&min, &max);
        EXPECT_GE(min.x, 0.0f) << c.m_ScreenWidth << DumpWidgets();
        EXPECT_LE(max.x, float(c.m_ScreenWidth)) << c.m_ScreenWidth;
        // The last column stands inside the list; the next item starts the second row.
        MthVector2 list{0.0f, 0.0f}, listEnd{0.0f, 0.0f}, frame{0.0f, 0.0f}, frameEnd{0.0f, 0.0f};
        Window()->GetList()->GetClipBounds(&list, &listEnd);
        Window()->GetItemFrame(c.m_Columns - 1)->GetClipBounds(&frame, &frameEnd);
        EXPECT_LE(frameEnd.x, listEnd.x + 0.5f) << c.m_ScreenWidth;
        EXPECT_NEAR(FrameCentre(c.m_Columns).x, FrameCentre(0).x, 0.5f) << c.m_ScreenWidth;
        EXPECT_LT(FrameCentre(c.m_Columns).y, FrameCentre(0).y) << c.m_ScreenWidth;
        CloseTool();
    }
    // Open when the window is made narrower: the same fit.
    Restart(HudHarnessOptions{});
    Groups({20});
    Play(true);
    OpenTool();
    ASSERT_FLOAT_EQ(Window()->GetWindowWidth(), 470.0f);
    ResizeScreen(720, 1280);
    EXPECT_FLOAT_EQ(Window()->GetWindowWidth(), 352.0f);
    EXPECT_EQ(Window()->GetPointerColumns(), 5);
    EXPECT_EQ(Window()->GetItemSlots(), 20);
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    Window()->GetFrame().m_Root->GetClipBounds(&min, &max);
    EXPECT_GE(min.x, 0.0f) << DumpWidgets();
    EXPECT_LE(max.x, 720.0f);
    EXPECT_NEAR(FrameCentre(5).x, FrameCentre(0).x, 0.5f);
    CloseTool();
    EXPECT_FLOAT_EQ(LoScenerySelector::PointerWidthOn(0.0f), 470.0f);
    EXPECT_FLOAT_EQ(LoScenerySelector::PointerWidthOn(200.0f), LoScenerySelector::POINTER_MIN_WIDTH);
}

TEST_F(ScenerySelector, ANewGroupAddsItsTabWithoutRebuildingTheList) {
    SceneryTabList& list = Groups({3, 2});
    Play();
    OpenTool();
    TapWidget(Item(1));
    GUIObject* frame = Window()->GetItemFrame(1);
    ASSERT_NE(frame, nullptr);
    const float width = Window()->GetWindowWidth();
    // A group is invented: the game's scenery window update reads the groups again.
    list.m_TabCount = 3;
    fill_tab(list.m_Tabs[2], 7, 4);
    Hud()->RefreshWindow(12, 0, 0);
    Frames(1);
    ASSERT_NE(Window()->GetTabButton(2), nullptr);
    EXPECT_NE(Widget(Tab(2).c_str()), nullptr);
    EXPECT_EQ(Window()->GetItemFrame(1), frame);
    EXPECT_FALSE(frame->IsDestroyed());
    EXPECT_EQ(Tool()->GetSelectedItem(), 1);
    EXPECT_FLOAT_EQ(Window()->GetWindowWidth(), width);
    TapWidget(Tab(2));
    EXPECT_EQ(Window()->GetItemSlots(), 4);
}

TEST_F(ScenerySelector, TheCurrentGroupIsFollowedWhenAGroupComesInBeforeIt) {
    SceneryTabList& list = Groups({3, 2});
    Play();
    OpenTool();
    TapWidget(Tab(1));
    ASSERT_EQ(Window()->GetCurrentTab(), 1);
    // Group 5 sorts before group 1: group 1 moves to the third tab.
    list.m_Tabs[2] = list.m_Tabs[1];
    fill_tab(list.m_Tabs[1], 5, 6);
    list.m_TabCount = 3;
    Hud()->RefreshWindow(12, 0, 0);
    Frames(1);
    EXPECT_EQ(Window()->GetCurrentTab(), 2);
    ASSERT_NE(Window()->GetFrame().m_Title, nullptr);
    EXPECT_EQ(Window()->GetFrame().m_Title->GetText(), "Group 1");
    TapWidget(Item(1));
    EXPECT_EQ(Line(), "Item 1.1");
}

TEST_F(ScenerySelector, SelectTabTakesAGroupIdAndCarriesTheItemOver) {
    Groups({5, 3, 6});
    Play();
    OpenTool();
    TapWidget(Item(4));
    Window()->SelectTab(2);  // group 2
    EXPECT_EQ(Window()->GetCurrentTab(), 2);
    EXPECT_EQ(Tool()->GetSelectedItem(), 4);
    Window()->SelectTab(1);
    EXPECT_EQ(Window()->GetCurrentTab(), 1);
    EXPECT_EQ(Tool()->GetSelectedItem(), 2);  // limited to the group's last
    Window()->SelectTab(19);                  // no tab holds it
    EXPECT_EQ(Window()->GetCurrentTab(), 1);
    EXPECT_EQ(Tool()->GetSelectedItem(), 2);
}

TEST_F(ScenerySelector, MatchPendingMakesATabOrItemOnlyClearIt) {
    Groups({4, 3});
    Play();
    OpenTool();
    for (const std::string& id : {Item(2), Tab(1)}) {
        Tool()->SetMatchPending(true);
        TapWidget(id);
        EXPECT_FALSE(Tool()->IsMatchPending()) << id;
        EXPECT_EQ(Window()->GetCurrentTab(), 0) << id;
        EXPECT_EQ(Tool()->GetSelectedItem(), 0) << id;
    }
}

TEST_F(ScenerySelector, ThePreviewsTurnWithTheTool) {
    Groups({3});
    Play();
    OpenTool();
    auto image = [this](int i) {
        const auto* picture = static_cast<const SpritePreviewRecord*>(Window()->GetItemButton(i)->GetObject());
        EXPECT_EQ(picture->m_FrameCount, 1);
        return picture->m_Images[0][0];
    };
    const int start = Tool()->GetRotation();
    EXPECT_EQ(image(2), uint32_t(20 + start));
    // The bars' and keys' rotate: a quarter turn, and the tool tells the window.
    Tool()->RotateNext();
    EXPECT_EQ(Tool()->GetRotation(), (start + 1) % 4);
    EXPECT_EQ(image(2), uint32_t(20 + (start + 1) % 4));
    EXPECT_EQ(Window()->GetPreviewWidget()->GetItemType(), (start + 1) % 4);
    Tool()->RotatePrev();
    Tool()->RotatePrev();
    EXPECT_EQ(image(0), uint32_t((start + 3) % 4));
    // A list built after the turn draws at it too.
    Window()->SelectTab(0);
    EXPECT_EQ(image(1), uint32_t(10 + (start + 3) % 4));
}

TEST_F(ScenerySelector, CountsAndNamesPastTheirFieldsAreReadWithinThem) {
    SceneryTabList& list = Groups({SCENERY_TAB_ITEMS_MAX});
    list.m_TabCount = 1000;
    std::memset(list.m_Tabs[0].m_Name, 'g', sizeof list.m_Tabs[0].m_Name);
    std::memset(list.m_Tabs[0].m_Items[SCENERY_TAB_ITEMS_MAX - 1].m_Name, 'n', SCENERY_TAB_NAME_BYTES);
    list.m_Tabs[0].m_ItemCount = 5000;
    list.m_Tabs[0].m_Items[5].m_Preview.m_FrameCount = 200;
    for (int t = 1; t < SCENERY_TABS_MAX; ++t)
        fill_tab(list.m_Tabs[t], t, -4);
    Play();
    Hud()->SetToolSetting(0, 4000);
    OpenTool();
    EXPECT_EQ(Window()->GetItemSlots(), SCENERY_TAB_ITEMS_MAX);
    EXPECT_EQ(Tool()->GetSelectedItem(), SCENERY_TAB_ITEMS_MAX - 1);
    EXPECT_NE(Window()->GetTabButton(SCENERY_TABS_MAX - 1), nullptr);
    EXPECT_EQ(Window()->GetFrame().m_Title->GetText(), std::string(SCENERY_TAB_NAME_BYTES - 1, 'g'));
    EXPECT_LE(Line().size(), size_t(SCENERY_TAB_NAME_BYTES - 1));
    EXPECT_EQ(Line().substr(0, 3), "nnn");
    Tool()->RotateGhostNext();
    Window()->OnToolChanged(0);
    const auto* picture = static_cast<const SpritePreviewRecord*>(Window()->GetItemButton(5)->GetObject());
    EXPECT_EQ(picture->m_FrameCount, 1);
    Window()->SelectTab(3);
    EXPECT_EQ(Window()->GetItemSlots(), 0);
    EXPECT_EQ(Tool()->GetSelectedItem(), -1);
    EXPECT_EQ(scenery_tab_at(&list, SCENERY_TABS_MAX), nullptr);
    EXPECT_EQ(scenery_tab_item_at(&list.m_Tabs[0], -1), nullptr);
}

TEST_F(ScenerySelector, HoverShowsAnotherItemUntilThePointerLeavesTheList) {
    Groups({6});
    Play(true);
    OpenTool();
    TapWidget(Item(1));
    Frames(1);
    MoveMouse(FrameCentre(4).x, FrameCentre(4).y);
    Frames(2);
    EXPECT_EQ(Line(), "Item 0.4");
    EXPECT_EQ(Tool()->GetSelectedItem(), 1);
    EXPECT_EQ(Tool()->GetCost(), 20);
    MoveMouse(5.0f, 5.0f);
    Frames(2);
    EXPECT_EQ(Line(), "Item 0.1");
}

TEST_F(ScenerySelector, ThePointerWindowExpandsOverTheListAfterTheDelayAndCollapsesOffIt) {
    Groups({20});
    Play(true);
    OpenTool();
    ASSERT_NE(Window()->GetListFrame(), nullptr);
    EXPECT_FALSE(Window()->IsExpanded());
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 85.0f);
    TapWidget(Item(2));
    EXPECT_FLOAT_EQ(Window()->GetExpandDelay(), 0.5f);
    const MthVector2 onList = Centre(Window()->GetListFrame());
    MoveMouse(onList.x, onList.y);
    Wait(0.3f);
    EXPECT_FALSE(Window()->IsExpanded());
    Wait(0.3f);
    EXPECT_TRUE(Window()->IsExpanded());
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 256.0f);
    MoveMouse(float(SCREEN_WIDTH) - 5.0f, float(SCREEN_HEIGHT) / 2.0f);
    Frames(2);
    EXPECT_FALSE(Window()->IsExpanded());
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 85.0f);
}

// A group whose items all stand in the collapsed window's one row (the path extras: a bench, a
// bin, a lamp and a planter) gives the window nothing more to show: it keeps its size over the
// list, where it grew to 256 units of empty panel, and a group with more rows chosen from it
// expands as before; chosen back while expanded, the short group collapses the window.
TEST_F(ScenerySelector, ThePointerWindowKeepsItsSizeOverAGroupThatFitsItsRow) {
    Groups({4, 20});
    Play(true);
    OpenTool();
    ASSERT_NE(Window()->GetListFrame(), nullptr);
    const MthVector2 onList = Centre(Window()->GetListFrame());
    MoveMouse(onList.x, onList.y);
    Wait(0.8f);
    EXPECT_FALSE(Window()->IsExpanded());
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 85.0f);
    TapWidget(Tab(1));
    MoveMouse(onList.x, onList.y);
    Wait(0.8f);
    EXPECT_TRUE(Window()->IsExpanded());
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 256.0f);
    TapWidget(Tab(0));
    Frames(2);
    EXPECT_FALSE(Window()->IsExpanded());
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 85.0f);
    MoveMouse(onList.x, onList.y);
    Wait(0.8f);
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 85.0f);
}

// On a low screen the window expands down to the screen's bottom edge and no further.
TEST_F(ScenerySelector, ThePointerWindowExpandsNoFurtherThanTheScreensBottom) {
    for (const int height : {768, 600, 480}) {
        SCOPED_TRACE(height);
        HudHarnessOptions options;
        options.m_ScreenWidth = 800;
        options.m_ScreenHeight = height;
        Restart(options);
        Groups({40});
        Play(true);
        OpenTool();
        const MthVector2 onList = Centre(Window()->GetListFrame());
        MoveMouse(onList.x, onList.y);
        Wait(0.8f);
        ASSERT_TRUE(Window()->IsExpanded());
        Gui()->RefreshAllLayouts(true);
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        Window()->GetFrame().m_Main->GetClipBounds(&min, &max);
        EXPECT_GE(min.y, 0.0f) << DumpWidgets();
        Window()->GetListFrame()->GetClipBounds(&min, &max);
        EXPECT_GE(min.y, 0.0f);
        EXPECT_GT(Window()->GetWindowHeight(), 85.0f) << "it still shows more rows";
        EXPECT_LE(Window()->GetWindowHeight(), 256.0f);
        CloseTool();
    }
    Restart(HudHarnessOptions{});
}

// Expanded, the window keeps its 256 units where the screen has room for them above the bottom
// bars, and on a lower screen stops above them: at 960 x 640 its lower corners, with the cost
// line, lay under the build bar and the date button. Risen for its height, its close button
// stays clear of the corner controls.
TEST_F(ScenerySelector, ThePointerWindowExpandsClearOfTheBottomBarsKeepingItsHeightWhereThereIsRoom) {
    struct Case {
        int m_Width, m_Height;
        bool m_Room;  // for the whole 256 units
    };
    // At 1024 x 768 the bars and the corner controls leave 237 of the 256.
    for (const Case c : {Case{960, 640, false}, Case{1024, 768, false}, Case{1920, 1080, true}}) {
        SCOPED_TRACE(std::to_string(c.m_Width) + " x " + std::to_string(c.m_Height));
        HudHarnessOptions options;
        options.m_ScreenWidth = c.m_Width;
        options.m_ScreenHeight = c.m_Height;
        Restart(options);
        Groups({40});
        Play(true);
        ASSERT_NO_FATAL_FAILURE(OpenTheGamesMainBars());
        OpenTool();
        const MthVector2 onList = Centre(Window()->GetListFrame());
        MoveMouse(onList.x, onList.y);
        Wait(0.8f);
        ASSERT_TRUE(Window()->IsExpanded());
        Gui()->RefreshAllLayouts(true);
        if (c.m_Room)
            EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 256.0f);
        else
            EXPECT_GT(Window()->GetWindowHeight(), 85.0f) << "it still shows more rows";
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        Window()->GetFrame().m_Main->GetClipBounds(&min, &max);
        EXPECT_LE(max.y, float(c.m_Height));
        const float bottom = min.y;
        GUIText* cost = Window()->GetCostText(0);
        ASSERT_NE(cost, nullptr);
        ASSERT_TRUE(cost->GetCanDraw());
        MthVector2 costMin{0.0f, 0.0f}, costMax{0.0f, 0.0f};
        cost->GetClipBounds(&costMin, &costMax);
        // The bars with what they draw: the build bar's icons reach above its buttons.
        for (const char* bar : {"Main02Scenery", "Main02Rides", "Main01Pause"}) {
            GUIObject* widget = Widget(bar);
            ASSERT_NE(widget, nullptr) << bar;
            EXPECT_GT(bottom, DrawnTop(widget)) << bar << " under the window's foot";
            EXPECT_GT(costMin.y, DrawnTop(widget)) << bar << " over the cost line";
        }
        MthVector2 close0{0.0f, 0.0f}, close1{0.0f, 0.0f};
        Window()->GetFrame().m_Close->GetClipBounds(&close0, &close1);
        for (const char* corner : {"Main01Map", "Main01RotateLeft", "Main01RotateRight", "Main01MagnifyingGLass"}) {
            GUIObject* widget = Widget(corner);
            ASSERT_NE(widget, nullptr) << corner;
            widget->GetClipBounds(&min, &max);
            const bool apart = close1.x <= min.x || close0.x >= max.x || close1.y <= min.y || close0.y >= max.y;
            EXPECT_TRUE(apart) << "the close button under " << corner;
        }
        CloseTool();
    }
    Restart(HudHarnessOptions{});
}

TEST_F(ScenerySelector, ChoosingTheChosenItemResetsTheHeight) {
    Groups({4});
    Play();
    OpenTool();
    TapWidget(Item(1));
    Tool()->SetHeightSet(true);
    Tool()->SetHeightOffset(24);
    TapWidget(Item(1));
    EXPECT_EQ(Tool()->GetSelectedItem(), 1);
    EXPECT_FALSE(Tool()->IsHeightSet());
    EXPECT_EQ(Tool()->GetHeightOffset(), 0);
}

TEST_F(ScenerySelector, TheCloseButtonEndsTheTool) {
    Groups({2});
    Play();
    OpenTool();
    TapWidget("DragLayoutClose");
    Frames(2);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Hud()->GetConstructionMode(), 0);
}

}  // namespace
TEST_F(ScenerySelector, TheTouchListOpensSnappedTwoItemsBeforeTheChosenOne) {
    Groups({24});
    Play();
    for (int chosen : {0, 1, 2, 10}) {
        SCOPED_TRACE(chosen);
        Hud()->SetToolSetting(0, chosen);
        OpenTool();
        ASSERT_FALSE(Window()->IsPointerArrangement());
        MthVector2 list{0, 0}, end{0, 0}, first{0, 0};
        Window()->GetList()->GetClipBounds(&list, &end);
        Window()->GetItemFrame(0)->GetClipBounds(&first, &end);
        if (chosen < 2) {
            EXPECT_FLOAT_EQ(first.x, list.x);  // not scrolled
        } else {
            // The list's start is snapped to the item two before: the chosen one is the third.
            EXPECT_NEAR(FrameCentre(chosen - 2).x, list.x, 0.5f);
            EXPECT_LT(first.x, list.x - 10.0f);
        }
        CloseTool();
    }
}
