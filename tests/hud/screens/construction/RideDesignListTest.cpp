// The ride design list in the design fixture park: long lists build 48 rows around the scroll
// position and keep the selected design, delete and rename act on the selected design's list
// position however far the list is scrolled, the design manager's list offers no placing, and
// the detail page's costs and warning colours.
#include <cstdio>
#include <cstring>
#include <string>

#include "game/files/track_design_preview.h"
#include "game/files/track_design_scenery.h"
#include "game/map/research.h"
#include "game/map/research_types.h"
#include "game/map/ride_selector.h"
#include "gui/GUIButton.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIView.h"
#include "hud/LoWarning.h"
#include "hud/screens/construction/LoRideDesign.h"
#include "tests/hud/screens/construction/TrackDesignHarness.h"

namespace {

constexpr float GOLD[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float DARK_INK[4] = {0.1f, 0.05f, 0.0f, 1.0f};
// A statistic's value on its dark panel.
constexpr float VALUE_INK[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr float RED_INK[4] = {0.7f, 0.0f, 0.0f, 1.0f};

bool same_colour(const float a[4], const float b[4]) {
    for (int i = 0; i < 4; ++i)
        if (a[i] < b[i] - 0.001f || a[i] > b[i] + 0.001f)
            return false;
    return true;
}

class RideDesignList : public TrackDesignHarness {
public:
    static constexpr int MANY = 60;

    void SetUp() override {
        TrackDesignHarness::SetUp();
        PlayDesignPark();
    }

    // `count` copies of the park ride's design as user designs "<stem> 1".."<stem> count"; with
    // `orphan` their ride type byte reads 255, as the design manager lists them. One rebuild of
    // the index afterwards.
    void WriteDesigns(const char* stem, int count, bool orphan = false, bool shipped = false) {
        ASSERT_TRUE(SaveUserDesign("Seed"));
        ASSERT_EQ(track_design_load(FILER_PATH_DOCUMENTS, "Seed.td6"), 1);
        ASSERT_TRUE(filer_delete("Seed.td6", FILER_PATH_DOCUMENTS));
        if (orphan)
            g_TrackDesign[TD_RIDE_TYPE] = 255;
        for (int i = 1; i <= count; ++i) {
            char file[64];
            std::snprintf(file, sizeof file, "%s %d.td6", stem, i);
            ASSERT_EQ(track_design_write_file(FILER_PATH_DOCUMENTS, file), 1);
            if (shipped) {
                ASSERT_TRUE(m_Dir.Write(file, read_file(m_Documents.File(file))));
                ASSERT_TRUE(filer_delete(file, FILER_PATH_DOCUMENTS));
            }
        }
        track_design_index_rebuild(1);
    }

    // The select-mode list of the park ride's type, opened by the ride tool as the selector does.
    void OpenSelect() {
        g_HudGame->OpenRideTool(true);
        ASSERT_NE(Tool(), nullptr);
        Tool()->SetChosen(CAR_TYPE, uint8_t(m_Park.m_CarSlot), 0, 0);
        Tool()->CloseRideSelector();
        Tool()->OpenRideDesignList(m_Park.m_CarSlot, CAR_TYPE);
        Settle();
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(List(), nullptr);
    }
    // The design manager's list (both arguments -1).
    void OpenManage() {
        ASSERT_NE(g_HudLayoutManager->OpenLayoutWithTwoArgs(LAYOUT_RIDE_DESIGN, -1, -1, true), nullptr);
        Settle();
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(List(), nullptr);
    }
    LoRideDesign* List() const {
        auto* list = static_cast<LoRideDesign*>(FindLayout(LAYOUT_RIDE_DESIGN));
        return list != nullptr && !list->IsFinished() ? list : nullptr;
    }

    // The list's content moved so that `row` is the first visible row; the rows follow at the
    // next frame.
    void ScrollToRow(int row) {
        GUIContentView* content = GUIMultiView::FromObject(List()->GetList())->GetContentView();
        const MthVector2 at{0.0f, LoRideDesign::ROW_HEIGHT * float(row) + 3.0f};
        content->SetPosition(&at);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
    }
    // The built row that shows list position `position` (-1 when none does).
    int RowShowing(int position) const {
        for (int i = 0; i < List()->GetShownRowCount(); ++i)
            if (List()->GetRowEntry(i) == position)
                return i;
        return -1;
    }
    // The rename button, then the keyboard's answer.
    void RenameTo(const char* typed) {
        ASSERT_TRUE(Tap("RideDesignRename"));
        ASSERT_NE(FindLayout(LAYOUT_KEYBOARD), nullptr);
        Type("RideDesignRenameRide", typed);
        Frames(1);
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_KEYBOARD);
        Settle();
        Gui()->RefreshAllLayouts(true);
    }
    bool TapRow(int row) {
        char id[32];
        std::snprintf(id, sizeof id, "RideDesignView%d", row);
        return Tap(id);
    }
    // The rows drawn gold (the selected look).
    int GoldRows() const {
        int n = 0;
        for (int i = 0; i < List()->GetShownRowCount(); ++i) {
            float c[4];
            List()->GetRowView(i)->GetColor(c);
            n += same_colour(c, GOLD);
        }
        return n;
    }
    bool RowIsGold(int row) const {
        float c[4];
        List()->GetRowView(row)->GetColor(c);
        float ink[4];
        List()->GetRowText(row)->GetColor(ink);
        return same_colour(c, GOLD) && same_colour(ink, DARK_INK);
    }
    static std::string Quoted(const std::string& name) { return "\"" + name + "\""; }
    static std::string Numbered(const char* stem, int n) { return std::string(stem) + " " + std::to_string(n); }
};

TEST_F(RideDesignList, SixtyDesignsBuildFortyEightRowsAndKeepTheSelectionWhileScrolling) {
    WriteDesigns("Design", MANY);
    OpenSelect();
    LoRideDesign* list = List();
    // The two shipped designs and the sixty, in name order ("Design 2" before "Design 10").
    ASSERT_EQ(list->GetListLength(), MANY + 2);
    EXPECT_EQ(list->GetShownRowCount(), LoRideDesign::ROW_LIMIT);
    EXPECT_EQ(TextOf(list->GetRowText(1)), Quoted("Design 2"));
    EXPECT_EQ(TextOf(list->GetRowText(9)), Quoted("Design 10"));
    // Row 0 is shown at once.
    EXPECT_EQ(list->GetSelectedDesign(), 0);
    EXPECT_EQ(TextOf(list->GetDetail(LoRideDesign::DETAIL_NAME)), Quoted("Design 1"));

    ASSERT_TRUE(TapRow(5));
    EXPECT_EQ(list->GetSelectedDesign(), 5);
    EXPECT_TRUE(RowIsGold(5));
    EXPECT_EQ(GoldRows(), 1);
    EXPECT_EQ(TextOf(list->GetDetail(LoRideDesign::DETAIL_NAME)), Quoted("Design 6"));

    // Rows are rebuilt two above the first visible row; the selection stays with its design.
    struct Case {
        int m_Visible;
        int m_First;
    };
    for (const Case& c : {Case{4, 2}, Case{10, 8}, Case{30, MANY + 2 - 48}, Case{1, 0}}) {
        SCOPED_TRACE(c.m_Visible);
        ScrollToRow(c.m_Visible);
        ASSERT_EQ(list->GetShownRowCount(), LoRideDesign::ROW_LIMIT);
        EXPECT_EQ(list->GetRowEntry(0), c.m_First);
        EXPECT_EQ(list->GetRowEntry(47), c.m_First + 47);
        EXPECT_EQ(TextOf(list->GetRowText(0)), Quoted(Numbered("Design", c.m_First + 1)));
        EXPECT_EQ(list->GetSelectedDesign(), 5);
        const int row = RowShowing(5);
        EXPECT_EQ(list->GetSelectedRow(), row);
        EXPECT_EQ(GoldRows(), row >= 0 ? 1 : 0);
        if (row >= 0) {
            EXPECT_TRUE(RowIsGold(row));
        }
    }
    // Only the rows built are rows of the screen.
    EXPECT_EQ(Widget("RideDesignView48"), nullptr);
}

TEST_F(RideDesignList, DeleteAndRenameActOnTheSelectedDesignWhenScrolled) {
    WriteDesigns("Orphan", MANY, true);
    OpenManage();
    LoRideDesign* list = List();
    ASSERT_EQ(list->GetListLength(), MANY);
    EXPECT_EQ(list->GetSelectedDesign(), 0);

    // Scrolled so that the first built row shows position 10: row 15 is design 25.
    ScrollToRow(12);
    ASSERT_EQ(list->GetRowEntry(0), 10);
    ASSERT_TRUE(TapRow(15));
    ASSERT_EQ(list->GetSelectedDesign(), 25);
    EXPECT_TRUE(RowIsGold(15));
    ASSERT_TRUE(Tap("RideDesignDelete"));
    EXPECT_EQ(QuestionKind(), 6);
    EXPECT_NE(Question().find(Quoted("Orphan 26")), std::string::npos) << Question();
    ASSERT_TRUE(Answer("RideDesignDeleteRide", true));
    Settle();
    EXPECT_FALSE(UserFileExists("Orphan 26"));
    for (int n : {1, 16, 25, 27, MANY})
        EXPECT_TRUE(UserFileExists(Numbered("Orphan", n))) << n;
    // The list's first design is shown next, at rotation 0.
    ASSERT_EQ(list->GetListLength(), MANY - 1);
    EXPECT_EQ(list->GetSelectedDesign(), 0);
    EXPECT_EQ(TextOf(list->GetDetail(LoRideDesign::DETAIL_NAME)), Quoted("Orphan 1"));
    EXPECT_EQ(m_Session->InitTrackDesignPreview(0).m_Rotation, 0);

    // The rename takes the selected design too: position 20 ("Orphan 21"), shown by row 10.
    ScrollToRow(12);
    const int row = RowShowing(20);
    ASSERT_EQ(row, 10);
    ASSERT_TRUE(TapRow(row));
    ASSERT_EQ(list->GetSelectedDesign(), 20);
    RenameTo("Renamed");
    EXPECT_TRUE(UserFileExists("Renamed"));
    EXPECT_FALSE(UserFileExists("Orphan 21"));
    EXPECT_TRUE(UserFileExists("Orphan 11"));
    // Nothing is selected afterwards: the buttons went with the detail page.
    EXPECT_EQ(list->GetSelectedDesign(), -1);
    EXPECT_EQ(GoldRows(), 0);
    EXPECT_EQ(list->GetDetail(LoRideDesign::DETAIL_DELETE), nullptr);
    EXPECT_EQ(list->GetListLength(), MANY - 1);
}

TEST_F(RideDesignList, RenameRefusalsKeepTheFilesAndSayWhy) {
    WriteDesigns("Orphan", 2, true);
    WriteDesigns("Packaged", 1, true, true);
    OpenManage();
    LoRideDesign* list = List();
    ASSERT_EQ(list->GetListLength(), 3);
    struct Case {
        int m_Position;
        const char* m_Typed;
        const char* m_Reason;
    };
    // An empty name, a shipped design, a name already taken.
    for (const Case& c : {Case{0, "", "HUD_RIDE_FILENAME_UNSUITABLE"}, Case{2, "Other", "HUD_RIDE_INTERNAL_DATA"},
                          Case{0, "Orphan 2", "HUD_LOADSAVE_FILENAME_ALREADY_EXISTS"}}) {
        SCOPED_TRACE(c.m_Reason);
        ASSERT_TRUE(TapRow(RowShowing(c.m_Position)));
        ASSERT_EQ(list->GetSelectedDesign(), c.m_Position);
        RenameTo(c.m_Typed);
        EXPECT_NE(Message().find("HUD_RIDE_UNABLE_TO_RENAME_TO"), std::string::npos) << Message();
        EXPECT_NE(Message().find(c.m_Reason), std::string::npos) << Message();
        EXPECT_TRUE(UserFileExists("Orphan 1"));
        EXPECT_TRUE(UserFileExists("Orphan 2"));
        EXPECT_FALSE(UserFileExists("Other"));
        EXPECT_EQ(list->GetListLength(), 3);
        g_HudManager->ClosePopups();
        Settle();
    }
    // A shipped design is not deleted either.
    ASSERT_TRUE(TapRow(RowShowing(2)));
    ASSERT_TRUE(Tap("RideDesignDelete"));
    ASSERT_TRUE(Answer("RideDesignDeleteRide", true));
    Settle();
    EXPECT_NE(Message().find("HUD_RIDE_UNABLE_TO_DELETE"), std::string::npos) << Message();
    EXPECT_FALSE(ShippedFile("Packaged 1").empty());
    EXPECT_EQ(list->GetListLength(), 3);
}

TEST_F(RideDesignList, ManageModeOffersNoPlacingTurningOrLeaving) {
    WriteDesigns("Orphan", 3, true);
    OpenManage();
    LoRideDesign* list = List();
    EXPECT_TRUE(list->IsManage());
    EXPECT_EQ(list->Frame().m_Close, nullptr);
    EXPECT_EQ(list->Frame().m_Back, nullptr);
    EXPECT_EQ(list->GetCustomButton(), nullptr);
    for (const char* id : {"RotateRight90", "RideDesignBuild", "RideDesignCustom", "DragLayoutClose", "DragLayoutBack"})
        EXPECT_EQ(Widget(id), nullptr) << id;
    EXPECT_TRUE(Enabled(list->GetDetail(LoRideDesign::DETAIL_RENAME)));
    EXPECT_TRUE(Enabled(list->GetDetail(LoRideDesign::DETAIL_DELETE)));
    ASSERT_TRUE(TapRow(2));
    EXPECT_EQ(list->GetRotation(), 0);
    EXPECT_EQ(m_Session->InitTrackDesignPreview(list->GetRotation()).m_Rotation, 0);
    EXPECT_EQ(TextOf(list->GetDetail(LoRideDesign::DETAIL_NAME)), Quoted("Orphan 3"));

    // The select-mode list turns: its shown rotation is what placement starts from.
    g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_RIDE_DESIGN);
    Settle();
    OpenSelect();
    ASSERT_TRUE(Tap("RotateRight90"));
    EXPECT_EQ(List()->GetRotation(), 1);
    EXPECT_NE(Widget("RideDesignCustom"), nullptr);
    EXPECT_NE(List()->Frame().m_Close, nullptr);
    EXPECT_NE(List()->Frame().m_Back, nullptr);
}

TEST_F(RideDesignList, CostsAndWarningColoursOfTheDetailPage) {
    OpenSelect();
    LoRideDesign* list = List();
    TrackDesignPreview preview{};
    preview.m_Name = "Sample";
    preview.m_Loaded = 1;
    preview.m_Statistics = TRACK_DESIGN_STAT_G_FORCES | TRACK_DESIGN_STAT_FOOTPRINT;
    preview.m_FootprintX = 7;
    preview.m_FootprintY = 12;

    // Cost 0: no cost text, the build label alone and centred; else "%s:" beside the cost.
    preview.m_Cost = 0;
    list->ShowPreview(preview);
    EXPECT_EQ(list->GetDetail(LoRideDesign::DETAIL_COST), nullptr);
    EXPECT_EQ(Label(list->GetDetail(LoRideDesign::DETAIL_BUILD)), "HUD_SCENERY_BUILD");
    GUIText* label = GUIButtonFrame::FromObject(list->GetDetail(LoRideDesign::DETAIL_BUILD))->GetLabel();
    EXPECT_EQ(label->GetHorzJustify(), GUIText::JUSTIFY_CENTER);
    preview.m_Cost = 12340;
    list->ShowPreview(preview);
    EXPECT_EQ(Label(list->GetDetail(LoRideDesign::DETAIL_BUILD)), "HUD_SCENERY_BUILD:");
    ASSERT_NE(list->GetDetail(LoRideDesign::DETAIL_COST), nullptr);
    const std::string cost = TextOf(list->GetDetail(LoRideDesign::DETAIL_COST));
    EXPECT_EQ(cost.back(), '+') << cost;
    EXPECT_EQ(TextOf(list->GetStatistic(LoRideDesign::STAT_SPACE)), "7 x 12 HUD_RIDE_BLOCKS");

    // Intensity and G-forces are red only beyond their limits.
    struct Case {
        int m_Stat;
        int m_Value;
        bool m_Red;
    };
    const Case cases[] = {
        {LoRideDesign::STAT_INTENSITY, 1000, false},  {LoRideDesign::STAT_INTENSITY, 1001, true},
        {LoRideDesign::STAT_POSITIVE_G, 500, false},  {LoRideDesign::STAT_POSITIVE_G, 501, true},
        {LoRideDesign::STAT_NEGATIVE_G, -200, false}, {LoRideDesign::STAT_NEGATIVE_G, -201, true},
        {LoRideDesign::STAT_LATERAL_G, 280, false},   {LoRideDesign::STAT_LATERAL_G, 281, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_Stat) + " " + std::to_string(c.m_Value));
        TrackDesignPreview p = preview;
        switch (c.m_Stat) {
        case LoRideDesign::STAT_INTENSITY: p.m_Intensity = uint16_t(c.m_Value); break;
        case LoRideDesign::STAT_POSITIVE_G: p.m_MaxPositiveG = int16_t(c.m_Value); break;
        case LoRideDesign::STAT_NEGATIVE_G: p.m_MaxNegativeG = int16_t(c.m_Value); break;
        default: p.m_MaxLateralG = int16_t(c.m_Value); break;
        }
        list->ShowPreview(p);
        GUIText* value = list->GetStatistic(c.m_Stat);
        ASSERT_NE(value, nullptr);
        float ink[4];
        value->GetColor(ink);
        EXPECT_EQ(same_colour(ink, RED_INK), c.m_Red);
        EXPECT_EQ(same_colour(ink, VALUE_INK), !c.m_Red);
    }
    preview.m_Intensity = 1001;
    list->ShowPreview(preview);
    EXPECT_EQ(TextOf(list->GetStatistic(LoRideDesign::STAT_INTENSITY)), "10.01 HUD_RIDE_APPROX");
    // Without the flags' statistics there are no rows for them.
    EXPECT_EQ(list->GetStatistic(LoRideDesign::STAT_MAX_SPEED), nullptr);
    EXPECT_EQ(list->GetStatistic(LoRideDesign::STAT_INVERSIONS), nullptr);
}

TEST_F(RideDesignList, PlacingHandsTheQuotedNameOnAndWarnsOfAMissingVehicle) {
    OpenSelect();
    LoRideDesign* list = List();
    ASSERT_TRUE(Tap("RotateRight90"));
    TrackDesignPreview preview = m_Session->InitTrackDesignPreview(1);
    preview.m_VehicleMissing = 1;
    list->ShowPreview(preview);
    EXPECT_TRUE(list->IsVehicleUnavailable());
    EXPECT_NE(list->GetDetail(LoRideDesign::DETAIL_VEHICLE_NOTE), nullptr);
    const std::string name = list->GetShownName();
    EXPECT_EQ(name, Quoted(SHIPPED_DESIGN_2));
    ASSERT_TRUE(Tap("RideDesignBuild"));
    Frames(2);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(Tool()->GetDesignRotation(), 1);
    auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(TextOf(warning->GetText()), "HUD_RIDE_WARNING_THIS_DESIGN");
    EXPECT_GT(warning->GetLifetime(), 7.0f);
}

TEST_F(RideDesignList, BackCloseAndCustomBuild) {
    // Back: the selector again, the tool kept.
    OpenSelect();
    ASSERT_TRUE(Tap("DragLayoutBack"));
    Settle();
    EXPECT_EQ(List(), nullptr);
    ASSERT_NE(Tool(), nullptr);
    // The cancel key ends the tool and every construction screen with it.
    Tool()->OpenRideDesignList(m_Park.m_CarSlot, CAR_TYPE);
    Settle();
    ASSERT_NE(List(), nullptr);
    m_Session->SetKeyBinding(8, 27);  // escape
    Key(8);
    Settle();
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(Tool(), nullptr);
    // A custom ride of the chosen type: built from scratch in the construction window.
    OpenSelect();
    ASSERT_TRUE(Tap("RideDesignCustom"));
    Settle();
    EXPECT_EQ(List(), nullptr);
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Tool()->GetRide(), RIDE_CONSTRUCTION_NO_RIDE);
    EXPECT_EQ(ride_get_used(Tool()->GetRide())->m_Type, CAR_TYPE);
}

TEST_F(RideDesignList, AListClosingAfterItsSuccessorOpenedLeavesItThePreviewViews) {
    OpenSelect();
    LoRideDesign* first = List();
    auto* second = static_cast<LoRideDesign*>(
        g_HudLayoutManager->OpenLayoutWithTwoArgs(LAYOUT_RIDE_DESIGN, m_Park.m_CarSlot, CAR_TYPE, true));
    ASSERT_NE(second, nullptr);
    Settle();
    const int view = m_Session->InitTrackDesignPreview(second->GetRotation()).m_View;
    const GameView* shown = g_GameInterface->GetViewList()->View(view);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->m_InUse);
    first->CloseNow();
    Settle();
    ASSERT_NE(List(), nullptr);
    EXPECT_TRUE(g_GameInterface->GetViewList()->View(view)->m_InUse);
    // The last list to go releases them.
    second->CloseNow();
    Settle();
    EXPECT_FALSE(g_GameInterface->GetViewList()->View(view)->m_InUse);
}

TEST_F(RideDesignList, TheTitleNamesTheChosenRideAndTheSceneryToggleMeasuresAgain) {
    research_item_invented(research_ride_item(CAR_TYPE, m_Park.m_CarSlot), false);
    g_HudGame->OpenRideTool(true);
    ASSERT_NE(Tool(), nullptr);
    // The selector's entry for the park ride's type and vehicle.
    const RideSelectorTabs* groups = m_Session->GetRideSelectorGroups();
    int tab = -1, item = -1;
    for (int t = 0; t < RIDE_SELECTOR_TAB_COUNT && tab < 0; ++t)
        for (int i = 0; i < groups->m_Tabs[t].m_EntryCount; ++i)
            if (groups->m_Tabs[t].m_Entries[i].m_RideType == CAR_TYPE &&
                groups->m_Tabs[t].m_Entries[i].m_VehicleSlot == m_Park.m_CarSlot) {
                tab = t;
                item = i;
                break;
            }
    ASSERT_GE(tab, 0);
    const std::string ride = groups->m_Tabs[tab].m_Entries[item].m_Name;
    Tool()->SetSelectorTab(tab);
    Tool()->SetSelectorItem(item);
    Tool()->CloseRideSelector();
    Tool()->OpenRideDesignList(m_Park.m_CarSlot, CAR_TYPE);
    Settle();
    Gui()->RefreshAllLayouts(true);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(TextOf(List()->Frame().m_Title), "HUD_RIDE_MAX_SELECT " + ride + " HUD_RIDE_MAX_DESIGN");

    EXPECT_TRUE(List()->IsSceneryIncluded());
    EXPECT_TRUE(static_cast<GUIButton*>(List()->GetDetail(LoRideDesign::DETAIL_SCENERY))->GetToggleState());
    ASSERT_TRUE(Tap("ToggleScenery"));
    EXPECT_FALSE(List()->IsSceneryIncluded());
    EXPECT_FALSE(static_cast<GUIButton*>(List()->GetDetail(LoRideDesign::DETAIL_SCENERY))->GetToggleState());
    EXPECT_EQ(m_Session->InitTrackDesignPreview(0).m_WithScenery, 0);
    // Another design keeps the choice.
    ASSERT_TRUE(TapRow(1));
    EXPECT_EQ(m_Session->InitTrackDesignPreview(0).m_WithScenery, 0);
}

TEST_F(RideDesignList, ADesignThatNoLongerLoadsIsShownAsAFailureAndCanStillBeDeleted) {
    WriteDesigns("Orphan", 2, true);
    // Damaged after the index took it: listed, but its file no longer reads.
    ASSERT_TRUE(m_Documents.Write("Orphan 1.td6", "damaged"));
    OpenManage();
    LoRideDesign* list = List();
    ASSERT_EQ(list->GetListLength(), 2);
    EXPECT_EQ(list->GetShownName(), Quoted("FAILTOLOAD"));
    ASSERT_TRUE(Tap("RideDesignDelete"));
    ASSERT_TRUE(Answer("RideDesignDeleteRide", true));
    Settle();
    EXPECT_FALSE(UserFileExists("Orphan 1"));
    EXPECT_TRUE(UserFileExists("Orphan 2"));
    ASSERT_EQ(list->GetListLength(), 1);
    EXPECT_EQ(list->GetShownName(), Quoted("Orphan 2"));
}

TEST_F(RideDesignList, PointerHoverShowsADesignAndAClickPlacesIt) {
    PointerMode(true);
    OpenSelect();
    LoRideDesign* list = List();
    ASSERT_EQ(list->GetSelectedDesign(), 0);
    // No build button with a pointer; the cost reads "HUD_COST: ...".
    EXPECT_EQ(list->GetDetail(LoRideDesign::DETAIL_BUILD), nullptr);
    EXPECT_EQ(TextOf(list->GetDetail(LoRideDesign::DETAIL_COST)).rfind("HUD_COST: ", 0), 0u);
    const MthVector2 at = Centre(list->GetRowView(1));
    MoveMouse(at.x, at.y);
    Frames(2);
    EXPECT_EQ(list->GetSelectedDesign(), 1);
    EXPECT_EQ(list->GetShownName(), Quoted(SHIPPED_DESIGN));
    EXPECT_NE(List(), nullptr);
    ASSERT_TRUE(Click("RideDesignView1"));
    Frames(2);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(Tool()->GetDesignRotation(), 0);
}

}  // namespace
