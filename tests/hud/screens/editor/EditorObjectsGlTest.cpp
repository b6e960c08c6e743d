// The object selection window of the editor's first stage, entered from the front end, over a
// fixture object set of 100 rides and two objects of every other type.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/core/editor.h"
#include "game/core/editor_state_record.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "game/map/plugin_selection.h"
#include "game/paint/palette.h"
#include "game/rides/ride_type_tables.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudWidgetDump.h"
#include "hud/LoWarning.h"
#include "hud/screens/editor/LoEditorObject.h"
#include "tests/hud/screens/editor/EditorHarness.h"
#include "tests/support/ObjectFileBuilder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int RIDES = 100;
constexpr uint8_t PICTURE_COLOUR = 0x3A;
constexpr const char* ALWAYS_SELECTED_PATH = "TARMAC";

class EditorObjects : public EditorHarness {
protected:
    // The editor entered from the front end, its object list then replaced by the larger set
    // and the object stage begun again over it, the window open.
    void EnterWithObjects(bool designer = false) {
        if (designer)
            EnterTrackDesigner();
        else
            EnterScenarioEditor();
        ASSERT_FALSE(HasFatalFailure());
        WriteObjects();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(plugin_list_count(), RIDES + 2 * (OBJECT_TYPE_WATER - OBJECT_TYPE_SMALL_SCENERY + 1));
        GoToStage(EDITOR_STAGE_OBJECT_SELECTION);
        if (FindLayout(LAYOUT_EDITOR_OBJECT) == nullptr)
            Layouts()->OpenLayout(LAYOUT_EDITOR_OBJECT, false);
        Frames(1);
        ASSERT_NE(Window(), nullptr);
    }

    // The first ride's preview picture fills the preview view (112 x 112 from its top left); the
    // other images are the writer's 1 x 1 placeholders.
    static std::vector<ObjectFileImage> PictureImages() {
        std::vector<ObjectFileImage> images(4);
        images[0].m_Width = images[0].m_Height = 112;
        images[0].m_Pixels.assign(112 * 112, PICTURE_COLOUR);
        for (size_t i = 1; i < images.size(); ++i)
            images[i].m_Pixels = {uint8_t(10 + i)};
        return images;
    }

    // 100 rides of a type the track designer offers, and two objects of every other type but
    // the scenario text.
    void WriteObjects() {
        int rideType = 0;
        while (rideType < RIDE_TYPE_COUNT && !ride_type_is_designable(rideType))
            ++rideType;
        ASSERT_LT(rideType, RIDE_TYPE_COUNT);
        char id[16], name[32];
        for (int i = 0; i < RIDES; ++i) {
            std::snprintf(id, sizeof id, "RIDE%03d", i);
            std::snprintf(name, sizeof name, "Ride %03d", i);
            ObjectFileWriter ride(OBJECT_TYPE_RIDE, id, name);
            if (i == 0)
                ride.SetImages(PictureImages());
            ride.SetU8(RIDE_OBJECT_RIDE_TYPES, uint8_t(rideType));
            ride.SetU8(RIDE_OBJECT_RIDE_TYPES + 1, 255);
            ride.SetU8(RIDE_OBJECT_RIDE_TYPES + 2, 255);
            object_file_write(m_Set.Path(), ride);
        }
        for (int type = OBJECT_TYPE_SMALL_SCENERY; type <= OBJECT_TYPE_WATER; ++type)
            for (int k = 0; k < 2; ++k) {
                std::snprintf(id, sizeof id, "OBJ%d%c", type, 'A' + k);
                // The first footpath is one the game always selects.
                if (type == OBJECT_TYPE_FOOTPATH && k == 0)
                    std::snprintf(id, sizeof id, "%s", ALWAYS_SELECTED_PATH);
                std::snprintf(name, sizeof name, "Object %d %c", type, 'A' + k);
                object_file_write(m_Set.Path(), ObjectFileWriter(type, id, name));
            }
        // The objects are read from the resource folder whenever the game loads one (a preview, the
        // selection applied), so it stays theirs.
        filer_set_search_path(FILER_PATH_RESOURCES, m_Set.Path().c_str());
        plugin_data_init();
        // The cache check counts the files; the list is then built from them.
        if (plugin_list_load_cache() != 1) {
            plugin_list_rebuild_begin();
            for (int i = 0; i < 1000 && !plugin_list_rebuild_step(); ++i) {
            }
        }
    }

    // The record the window last handed to the controller.
    const EditorStateRecord& Stored() const { return *Editor()->GetStateRecord(); }
    LoEditorObject* Window() const { return static_cast<LoEditorObject*>(FindLayout(LAYOUT_EDITOR_OBJECT)); }
    const EditorObjectEntry& EntryOfRow(int row) const { return Stored().m_ObjectEntries[Window()->GetRowObject(row)]; }
    std::string Text(GUIText* text) const { return text != nullptr ? text->GetText() : "<none>"; }
    // The types that have a tab, in order ("0579" ...).
    std::string Tabs() const {
        std::string out;
        for (int t = 0; t < INFO_TAB_MAX; ++t)
            if (Window()->GetTabs().m_Buttons[t] != nullptr)
                out += char('0' + t);
        return out;
    }
    void ScrollTo(float y) {
        GUIContentView* content = Window()->GetList()->GetContentView();
        const MthVector2 at{0.0f, y};
        content->SetPosition(&at);
        Frames(1);
    }

    TempDir m_Set;
};

TEST_F(EditorObjects, ThirteenRowsAreReboundAroundTheScrollRow) {
    EnterWithObjects();
    LoEditorObject* w = Window();
    ASSERT_EQ(Record().m_TabEntryCount[OBJECT_TYPE_RIDE], RIDES);
    struct Case {
        const char* m_Name;
        float m_Y;  // content offset, layout units
        int m_First;
    };
    float limits[4];
    w->GetList()->GetContentView()->GetLimits(limits);
    const Case cases[] = {
        {"top", 0.0f, 0},
        {"row 1", 1.0f * LoEditorObject::ROW_HEIGHT + 1.0f, 0},
        {"row 10", 10.0f * LoEditorObject::ROW_HEIGHT + 1.0f, 8},
        {"bottom", limits[3], RIDES - LoEditorObject::ROW_POOL},
        {"top again", 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        ScrollTo(c.m_Y);
        EXPECT_EQ(w->GetRowsMade(), LoEditorObject::ROW_POOL);
        ASSERT_EQ(w->GetRowCount(), LoEditorObject::ROW_POOL);
        for (int i = 0; i < LoEditorObject::ROW_POOL; ++i) {
            const int p = c.m_First + i;
            ASSERT_EQ(w->GetRowEntry(i), p);
            char name[32];
            std::snprintf(name, sizeof name, "Ride %03d", p);
            EXPECT_EQ(Text(w->GetRowText(i)), name);
            MthVector2 at{0.0f, 0.0f};
            w->GetRowView(i)->GetPosition(&at);
            EXPECT_NEAR(at.y, -float(p) * LoEditorObject::ROW_HEIGHT - LoEditorObject::ROW_HEIGHT / 2.0f, 0.5f);
        }
    }
    // Every row widget is one of the pool's, named by its pool index.
    EXPECT_NE(Widget("EditorObjectListView12"), nullptr);
    EXPECT_EQ(Widget("EditorObjectListView13"), nullptr);
    for (const char* id : {"EditorObjectListButton12", "EditorObjectListLock12", "EditorObjectListText12"})
        EXPECT_NE(Widget(id), nullptr) << id;
}

TEST_F(EditorObjects, TheAdvancedToggleAddsTheSceneryTabsAndReturnsToRides) {
    EnterWithObjects();
    EXPECT_EQ(Tabs(), "05789");
    ASSERT_TRUE(Tap("EditorObjectTab5"));
    EXPECT_EQ(Window()->GetCurrentTab(), OBJECT_TYPE_FOOTPATH);
    EXPECT_EQ(Window()->GetRowCount(), 2);
    ASSERT_TRUE(Tap("EditorObjectAdvanced"));
    EXPECT_TRUE(Window()->IsAdvanced());
    EXPECT_EQ(Tabs(), "0123456789");
    EXPECT_EQ(Window()->GetCurrentTab(), OBJECT_TYPE_RIDE);
    EXPECT_EQ(Window()->GetRowCount(), LoEditorObject::ROW_POOL);
    EXPECT_EQ(Window()->GetSelectedRow(), 0);
    EXPECT_STREQ(Record().m_PreviewName, "Ride 000");
    // The shown tab is the one that cannot be tapped.
    EXPECT_FALSE(Window()->GetTabs().m_Buttons[0]->IsEnabled());
    EXPECT_TRUE(Window()->GetTabs().m_Buttons[1]->IsEnabled());
    ASSERT_TRUE(Tap("EditorObjectAdvanced"));
    EXPECT_EQ(Tabs(), "05789");
}

TEST_F(EditorObjects, TheDesignerHasNoAdvancedToggle) {
    EnterWithObjects(true);
    EXPECT_EQ(Window()->GetAdvancedToggle(), nullptr);
    EXPECT_EQ(Widget("EditorObjectAdvanced"), nullptr);
    // Park entrances and water have a maximum of 0 there.
    EXPECT_EQ(Tabs(), "057");
}

TEST_F(EditorObjects, ACheckOverTheMaximumShowsTheRefusalAndStaysUnticked) {
    EnterWithObjects();
    ASSERT_TRUE(Tap("EditorObjectTab8"));
    ASSERT_EQ(Record().m_TabMaximum[OBJECT_TYPE_PARK_ENTRANCE], 1);
    ASSERT_TRUE(Tap("EditorObjectListButton0"));
    EXPECT_TRUE(Record().m_Accepted);
    EXPECT_TRUE(Window()->GetRowCheck(0)->GetToggleState());
    EXPECT_EQ(EntryOfRow(0).m_Selected, 1);
    EXPECT_EQ(Record().m_TabSelectedCount[OBJECT_TYPE_PARK_ENTRANCE], 1);
    EXPECT_EQ(FindLayout(LAYOUT_WARNING), nullptr);

    ASSERT_TRUE(Tap("EditorObjectListButton1"));
    EXPECT_FALSE(Record().m_Accepted);
    EXPECT_FALSE(Window()->GetRowCheck(1)->GetToggleState());
    EXPECT_EQ(EntryOfRow(1).m_Selected, 0);
    EXPECT_EQ(Record().m_TabSelectedCount[OBJECT_TYPE_PARK_ENTRANCE], 1);
    auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(Record().m_RefusalText[0], '\0');
    EXPECT_EQ(Text(warning->GetText()), Record().m_RefusalText);
    EXPECT_FLOAT_EQ(warning->GetLifetime(), 2.0f);
    // The tapped row is still the highlighted and previewed one.
    EXPECT_EQ(Window()->GetSelectedRow(), 1);
    EXPECT_STREQ(Record().m_PreviewName, "Object 8 B");
}

TEST_F(EditorObjects, ARowTapOutsideTheBoxPreviewsWithoutSelecting) {
    EnterWithObjects();
    EXPECT_STREQ(Record().m_PreviewName, "Ride 000");
    ASSERT_TRUE(Tap("EditorObjectListView3"));
    EXPECT_EQ(Window()->GetSelectedRow(), 3);
    EXPECT_EQ(Window()->GetSelectedEntry(), 3);
    EXPECT_STREQ(Record().m_PreviewName, "Ride 003");
    EXPECT_EQ(Text(Window()->GetPreviewName()), "Ride 003");
    EXPECT_EQ(EntryOfRow(3).m_Selected, 0);
    EXPECT_FALSE(Window()->GetRowCheck(3)->GetToggleState());
    EXPECT_EQ(Record().m_TabSelectedCount[OBJECT_TYPE_RIDE], 0);
    EXPECT_EQ(FindLayout(LAYOUT_WARNING), nullptr);
    // Scrolled away and back, the tapped entry is highlighted again.
    ScrollTo(40.0f * LoEditorObject::ROW_HEIGHT);
    EXPECT_EQ(Window()->GetSelectedRow(), -1);
    ScrollTo(0.0f);
    EXPECT_EQ(Window()->GetSelectedRow(), 3);
}

TEST_F(EditorObjects, APreviewWithoutAnImageSaysSo) {
    EnterWithObjects();
    // A ride draws its picture into the preview view.
    ASSERT_GE(Record().m_PreviewView, 0);
    EXPECT_EQ(Record().m_PreviewNoImage, 0);
    EXPECT_EQ(Text(Window()->GetNoImageText()), "");
    EXPECT_EQ(Window()->GetPreviewView()->GetDrawViewIndex(), Record().m_PreviewView);
    // Water has none.
    ASSERT_TRUE(Tap("EditorObjectTab9"));
    EXPECT_STREQ(Record().m_PreviewName, "Object 9 A");
    EXPECT_EQ(Record().m_PreviewNoImage, 1);
    EXPECT_EQ(Record().m_PreviewView, -1);
    EXPECT_EQ(Text(Window()->GetNoImageText()), "(HUD_EDITOR_NO_IMAGE)");
    EXPECT_EQ(Window()->GetPreviewView()->GetDrawViewIndex(), -1);
    EXPECT_EQ(Text(Window()->GetPreviewName()), "Object 9 A");
}

TEST_F(EditorObjects, NextWithARefusedSelectionKeepsTheWindowAndShowsTheRefusal) {
    EnterWithObjects();
    LoEditorObject* window = Window();
    ASSERT_NE(Widget("EditObjectNext"), nullptr);
    // Nothing is ticked yet: the game refuses the selection.
    ASSERT_TRUE(Tap("EditObjectNext"));
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_OBJECT_SELECTION);
    EXPECT_FALSE(Record().m_Accepted);
    EXPECT_EQ(Window(), window);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_OBJECT));
    EXPECT_FALSE(Open(LAYOUT_EDITOR_LANDSCAPE));
    auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(Record().m_RefusalText[0], '\0');
    EXPECT_EQ(Text(warning->GetText()), Record().m_RefusalText);

    // Ticked in the window, the required objects let the editor move on and the window close.
    for (const char* tab : {"EditorObjectTab0", "EditorObjectTab5", "EditorObjectTab8", "EditorObjectTab9"}) {
        ASSERT_TRUE(Tap(tab)) << tab;
        ASSERT_TRUE(Tap("EditorObjectListButton1")) << tab;
        EXPECT_TRUE(Record().m_Accepted) << tab;
    }
    ASSERT_TRUE(Tap("EditObjectNext"));
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_LANDSCAPE);
    EXPECT_TRUE(RunUntil([this] { return !Open(LAYOUT_EDITOR_OBJECT); }));
    EXPECT_TRUE(Open(LAYOUT_EDITOR_LANDSCAPE));
}

TEST_F(EditorObjects, AnObjectTheGameAlwaysSelectsIsLockedAndStaysTicked) {
    EnterWithObjects();
    ASSERT_TRUE(Tap("EditorObjectTab5"));
    ASSERT_EQ(Window()->GetRowCount(), 2);
    EXPECT_EQ(EntryOfRow(0).m_Lock[2], 1);
    EXPECT_TRUE(Window()->GetRowLock(0)->GetCanDraw());
    EXPECT_FALSE(Window()->GetRowLock(1)->GetCanDraw());
    EXPECT_TRUE(Window()->GetRowCheck(0)->GetToggleState());
    ASSERT_TRUE(Tap("EditorObjectListButton0"));
    EXPECT_FALSE(Record().m_Accepted);
    EXPECT_TRUE(Window()->GetRowCheck(0)->GetToggleState());
    EXPECT_EQ(EntryOfRow(0).m_Selected, 1);
    EXPECT_TRUE(Window()->GetRowLock(0)->GetCanDraw());
    EXPECT_NE(FindLayout(LAYOUT_WARNING), nullptr);
}

TEST_F(EditorObjects, RowsStayInsideTheEntriesTheRecordHolds) {
    EnterWithObjects();
    // A record claiming more rides than it holds entries: only those it holds are bound.
    EditorStateRecord claimed = Record();
    claimed.m_TabEntryCount[OBJECT_TYPE_RIDE] = 500;
    claimed.m_ObjectEntryCount = 50;
    Editor()->SetStateRecord(&claimed);
    ScrollTo(60.0f * LoEditorObject::ROW_HEIGHT);
    ASSERT_EQ(Window()->GetRowCount(), LoEditorObject::ROW_POOL);
    EXPECT_EQ(Window()->GetRowEntry(0), 50 - LoEditorObject::ROW_POOL);
    EXPECT_EQ(Window()->GetRowObject(LoEditorObject::ROW_POOL - 1), 49);
    // One without entries binds nothing.
    claimed.m_ObjectEntries = nullptr;
    ScrollTo(0.0f);
    EXPECT_EQ(Window()->GetRowCount(), 0);
    Editor()->SetStateRecord(&Record());
    Frames(1);
}

// A row widget's line of the widget dump: its rectangle and state, found false when missing.
struct DumpedRow {
    bool m_Found = false;
    float m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;
    std::string m_State;
    float CentreY() const { return (m_Y0 + m_Y1) / 2.0f; }
};
DumpedRow dumped(const std::string& dump, const std::string& id) {
    DumpedRow row;
    const size_t at = dump.find("\"" + id + "\" [");
    if (at == std::string::npos)
        return row;
    char state[16] = "";
    row.m_Found = std::sscanf(dump.c_str() + at + id.size() + 4, "%f,%f %f,%f] %15s", &row.m_X0, &row.m_Y0, &row.m_X1,
                              &row.m_Y1, state) == 5;
    row.m_State = state;
    return row;
}

TEST_F(EditorObjects, TheDumpShowsNoRowWhereAnotherIsDrawnWhileTheListScrolls) {
    EnterWithObjects();
    // Down the list a few rows at a time, as the wheel scrolls it, and back: rows rebound to
    // places out of the list keep their children's old places until they are drawn again.
    std::vector<float> offsets;
    for (int r = 0; r <= 30; r += 3)
        offsets.push_back(float(r) * LoEditorObject::ROW_HEIGHT);
    for (int r = 27; r >= 0; r -= 4)
        offsets.push_back(float(r) * LoEditorObject::ROW_HEIGHT);
    for (const float y : offsets) {
        SCOPED_TRACE("offset " + std::to_string(int(y)));
        ScrollTo(y);
        const std::string dump = hud_dump_widgets(Gui());
        int drawnTicks = 0;
        for (int i = 0; i < LoEditorObject::ROW_POOL; ++i) {
            const DumpedRow view = dumped(dump, "EditorObjectListView" + std::to_string(i));
            ASSERT_TRUE(view.m_Found) << i;
            for (const char* part : {"EditorObjectListButton", "EditorObjectListText"}) {
                const DumpedRow widget = dumped(dump, part + std::to_string(i));
                ASSERT_TRUE(widget.m_Found) << part << i;
                if (widget.m_State != "drawn")
                    continue;
                drawnTicks += std::string(part) == "EditorObjectListButton" ? 1 : 0;
                // Drawn only where its own row is drawn, and inside it.
                EXPECT_EQ(view.m_State, "drawn") << part << i;
                EXPECT_GE(widget.CentreY(), view.m_Y0) << part << i;
                EXPECT_LE(widget.CentreY(), view.m_Y1) << part << i;
                for (int j = 0; j < LoEditorObject::ROW_POOL; ++j) {
                    const DumpedRow other = dumped(dump, "EditorObjectListView" + std::to_string(j));
                    if (j == i || other.m_State != "drawn")
                        continue;
                    EXPECT_FALSE(widget.CentreY() > other.m_Y0 && widget.CentreY() < other.m_Y1)
                        << part << i << " reported over row " << j;
                }
            }
        }
        EXPECT_GT(drawnTicks, 0);
    }
}

using EditorObjectsGl = EditorObjects;

TEST_F(EditorObjectsGl, ThePreviewBoxShowsTheSelectedObjectsPicture) {
    EnterWithObjects();
    // The start-up steps only count here: the colours the views are shown in.
    palette_set_default();
    GUISimpleMiniView* view = Window()->GetPreviewView();
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    view->GetClipBounds(&min, &max);
    const int x0 = int(min.x) + 2, y0 = int(min.y) + 2, x1 = int(max.x) - 2, y1 = int(max.y) - 2;
    ASSERT_GT(x1 - x0, 40);
    ASSERT_GT(y1 - y0, 40);
    const auto frame = [this](const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/EditorObjectsGl_" + name + ".png");
    };
    ASSERT_STREQ(Record().m_PreviewName, "Ride 000");
    const std::vector<uint8_t> picture = frame("picture");
    ASSERT_TRUE(Tap("EditorObjectTab9"));
    ASSERT_EQ(Record().m_PreviewNoImage, 1);
    const std::vector<uint8_t> none = frame("no_image");
    ASSERT_TRUE(Tap("EditorObjectTab0"));
    ASSERT_TRUE(Tap("EditorObjectListView1"));
    ASSERT_STREQ(Record().m_PreviewName, "Ride 001");
    const std::vector<uint8_t> placeholder = frame("placeholder");
    // The picture fills the box where the placeholder ride draws one pixel on the view's
    // background; without an image the box shows the panel, not that background.
    int pictured = 0, drawn = 0, area = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            ++area;
            pictured += FramePixelDiffers(picture, placeholder, x, y) ? 1 : 0;
            drawn += FramePixelDiffers(placeholder, none, x, y) ? 1 : 0;
        }
    EXPECT_GT(pictured, area * 9 / 10) << pictured << " of " << area;
    EXPECT_GT(drawn, area * 3 / 4) << drawn << " of " << area;
}

}  // namespace
