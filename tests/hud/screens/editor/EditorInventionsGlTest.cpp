// The invention list window in the scenario editor's research stage: items move between the
// pre-invented and during-game lists and within them, the selection follows an item moved in
// its list, fixed items preview but never move, and the shuffle clears the selection and the
// preview. Every answer of the session is what the controller keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/editor_state_record.h"
#include "game/core/game_text.h"
#include "game/map/research.h"
#include "game/map/ride_selector.h"
#include "game/map/scenery_lists.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/editor/LoEditorInvention.h"
#include "tests/hud/screens/editor/EditorHarness.h"
#include "tests/support/LanguageFileBuilder.h"
#include "text_ids.h"

namespace {

using List = LoEditorInvention::List;
constexpr List TOP = LoEditorInvention::TOP;
constexpr List BOTTOM = LoEditorInvention::BOTTOM;
// Ride items of no loaded object: each is named by its ride type.
constexpr int NO_OBJECT_SLOT = 200;
// Every item is inserted under this one category, so the group text expected in the preview is
// GROUP_NAME unless a test changes an entry's category itself.
constexpr uint8_t CATEGORY = 2;
constexpr const char* GROUP_NAME = "coasters";
// Name of the ride selector's last tab, kept different from SCENERY_GROUP_NAME so that a mix-up of
// the two text ids shows as a wrong string.
constexpr const char* LAST_TAB_NAME = "other rides";
constexpr const char* SCENERY_GROUP_NAME = "scenery groups";
// How many items LoadNames gives a name, item 0 to item 139. It must cover the largest list a test
// builds, which is MAX_ROWS + 3 items; an item beyond it would have no name of its own.
constexpr int ITEMS = 140;

// The ride type is n + 1, so item(0) is ride type 1 and type 0 stays unused. Different n give
// different values, which lets the tests recognise an item by comparing the raw list entry.
uint32_t item(int n) { return research_ride_item(n + 1, NO_OBJECT_SLOT); }

// Fixture that fills the research list with known items, opens the invention window over it and
// reads back its rows, buttons and colours. The readers that go through Window() need it open, so
// a test calls OpenInventions first and stops on a fatal failure.
class EditorInventions : public EditorHarness {
protected:
    // The loaded language is global state, so the made-up names are dropped here before the base
    // fixture goes down; otherwise a later test in the same process could read them.
    void TearDown() override {
        game_text_unload_language();
        EditorHarness::TearDown();
    }
    // Every item named after its place ("item 0" on) and the category's name.
    static void LoadNames() {
        std::map<int, std::string> texts{{TEXT_RIDE_CATEGORY + CATEGORY, GROUP_NAME},
                                         {TEXT_RIDE_CATEGORY + RIDE_SELECTOR_TAB_COUNT - 1, LAST_TAB_NAME},
                                         {TEXT_RESEARCH_GROUP_SCENERY, SCENERY_GROUP_NAME}};
        // The text id comes from the ride type packed in the item, so item(4), ride type 5, gets
        // the fifth name after TEXT_RIDE_TYPE_NAME and reads "item 4".
        for (int n = 0; n < ITEMS; ++n)
            texts[TEXT_RIDE_TYPE_NAME + research_item_ride_type(item(n))] = "item " + std::to_string(n);
        const std::string file = make_language_file(texts);
        // The language in use is unloaded before the built one is loaded from memory, so the names
        // seen afterwards are those of the map above.
        game_text_unload_language();
        set_game_language(0);
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
    }
    // The editor at the research stage over `before` pre-invented and `during` during-game items
    // (item(0) on), the first `fixed` of them fixed, and the invention window open.
    void OpenInventions(int before, int during, int fixed = 0) {
        EnterScenarioEditor();
        // A failed ASSERT inside a helper only returns from that helper, so each nested helper is
        // followed by this check and the tests repeat it after OpenInventions.
        ASSERT_FALSE(HasFatalFailure());
        LoadNames();
        ASSERT_FALSE(HasFatalFailure());
        // Starting from an empty list makes positions predictable. With 3 before and 3 during,
        // items 0 to 2 sit at 0 to 2, a marker at 3, items 3 to 5 at 4 to 6 and the end marker at
        // 7.
        research_list_set_empty();
        for (int i = 0; i < before; ++i)
            ASSERT_TRUE(research_insert_invented(item(i), CATEGORY));
        // Item numbers carry on from the pre-invented ones, so an item's number tells which list
        // it started in. Its list position is one higher than its number here, because of the
        // marker between the lists.
        for (int i = 0; i < during; ++i)
            ASSERT_TRUE(research_insert_uninvented(item(before + i), CATEGORY));
        editor_set_stage(EDITOR_STAGE_INVENTIONS);
        editor_enter_stage();
        // Here i is both the item number and the list position, which agree only in the
        // pre-invented part; fixed must therefore not exceed before, or the marker would be
        // overwritten. The mark is a flag bit added to the item's own value.
        for (int i = 0; i < fixed; ++i)
            research_list_set(i, int32_t(item(i) | RESEARCH_ITEM_USED_BY_RIDE), CATEGORY);
        // Built after the fixed marks are set and before Refresh, so the record handed to the
        // controller already describes the finished list when the stage's screens open.
        build_invention_list();
        Refresh();
        if (Editor() != nullptr) {
            Editor()->CloseStageLayouts();
            Editor()->OpenStageLayout();
        }
        Frames(1);
        // Opening the stage's screens may already have brought up the window. It is opened by hand
        // only when it is absent, so that the count below stays at one.
        if (!Open(LAYOUT_EDITOR_INVENTION)) {
            ASSERT_NE(Layouts()->OpenLayout(LAYOUT_EDITOR_INVENTION, false), nullptr);
        }
        Frames(1);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_EDITOR_INVENTION), 1);
    }
    // A window that is closing still counts as a layout but is reported as null here, so tests do
    // not read rows from a finished screen.
    LoEditorInvention* Window() const {
        auto* window = static_cast<LoEditorInvention*>(FindLayout(LAYOUT_EDITOR_INVENTION));
        return window != nullptr && !window->IsFinished() ? window : nullptr;
    }
    std::string Name(List list, int row) const {
        GUIText* text = Window()->GetRowText(list, row);
        return text != nullptr ? text->GetText() : "<none>";
    }
    std::vector<std::string> Names(List list) const {
        std::vector<std::string> out;
        for (int i = 0; i < Window()->GetRowCount(list); ++i)
            out.push_back(Name(list, i));
        return out;
    }
    static std::string Text(GUIText* text) { return text != nullptr ? text->GetText() : "<none>"; }
    // Red, then alpha.
    template <typename W>
    static float Colour(W* widget, int channel) {
        // The -1 start values lie outside the colour range, so a null widget fails a comparison
        // instead of passing as black or transparent. Channel 0 is red and channel 3 is alpha.
        float c[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
        if (widget != nullptr)
            widget->GetColor(c);
        return c[channel];
    }
    static bool Shown(GUIObject* widget) { return widget != nullptr && widget->GetCanDraw(); }
    // Row widgets are named by list and row number from 0: the third pre-invented row is
    // "EditorInventionListViewTop2". A tap by name fails for a row that was not created.
    bool TapRow(List list, int row) {
        const std::string id =
            std::string(list == TOP ? "EditorInventionListViewTop" : "EditorInventionListViewBottom") +
            std::to_string(row);
        return Tap(id.c_str());
    }
    // The two order buttons share their name: tapped where they are.
    void TapWidget(GUIObject* widget) {
        ASSERT_NE(widget, nullptr);
        // A drag that starts and ends on the same point acts as a tap, which reaches the button by
        // position where a name would be ambiguous.
        const MthVector2 at = Centre(widget);
        DragPoints(at, at, 1);
    }
    // The controller keeps what the last call answered.
    void ExpectRecordKept() const {
        ASSERT_NE(Editor(), nullptr);
        // Compares addresses, not contents: the controller must point at the session's own record,
        // so that both see the same data after a call.
        EXPECT_EQ(Editor()->GetStateRecord(), &Record());
    }
};

TEST_F(EditorInventions, TheLastPreInventedItemMovesDownToLeadTheDuringGameListAndBack) {
    OpenInventions(3, 3);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> top = Names(TOP);
    const std::vector<std::string> bottom = Names(BOTTOM);
    ASSERT_EQ(top.size(), 3u);
    ASSERT_EQ(bottom.size(), 3u);
    EXPECT_EQ(top, (std::vector<std::string>{"item 0", "item 1", "item 2"}));
    EXPECT_EQ(bottom, (std::vector<std::string>{"item 3", "item 4", "item 5"}));
    EXPECT_EQ(Window()->GetTopFirst(), Record().m_PreInventedStart);
    EXPECT_EQ(Window()->GetBottomFirst(), Record().m_DuringGameStart);

    ASSERT_TRUE(TapRow(TOP, 2));
    EXPECT_EQ(Window()->GetSelectedTop(), 2);
    // The shown arrow depends on the list of the selected row: a pre-invented item can only go
    // down, a during-game item only up.
    EXPECT_TRUE(Shown(Window()->GetMoveDown()));
    EXPECT_FALSE(Shown(Window()->GetMoveUp()));
    ASSERT_TRUE(Tap("EdtInventionListDown"));
    ExpectRecordKept();
    EXPECT_EQ(Record().m_PreInventedCount, 2);
    EXPECT_EQ(Record().m_DuringGameCount, 4);
    // The moved item takes the first place after the marker. With two items left above, the marker
    // is at 2 and the during-game list starts at 3.
    EXPECT_EQ(uint32_t(research_list_item(Record().m_DuringGameStart)), item(2));
    EXPECT_EQ(Names(TOP), std::vector<std::string>(top.begin(), top.begin() + 2));
    EXPECT_EQ(Name(BOTTOM, 0), top[2]);
    EXPECT_EQ(Name(BOTTOM, 1), bottom[0]);
    // The move cleared the preview and the selection.
    EXPECT_EQ(Record().m_PreviewInvention, -1);
    EXPECT_EQ(Window()->GetSelectedTop(), -1);
    EXPECT_EQ(Window()->GetSelectedBottom(), -1);
    EXPECT_FALSE(Shown(Window()->GetMoveDown()));

    ASSERT_TRUE(TapRow(BOTTOM, 0));
    EXPECT_TRUE(Shown(Window()->GetMoveUp()));
    EXPECT_FALSE(Shown(Window()->GetMoveDown()));
    ASSERT_TRUE(Tap("EdtInventionListUp"));
    ExpectRecordKept();
    // Moving up appends to the end of the pre-invented list, so item 2, which had been its last,
    // returns to position 2 and both lists match their starting order.
    EXPECT_EQ(Names(TOP), top);
    EXPECT_EQ(Names(BOTTOM), bottom);
    EXPECT_EQ(uint32_t(research_list_item(2)), item(2));
}

TEST_F(EditorInventions, OrderButtonsHideOnTheFirstAndLastRowsOfEachList) {
    OpenInventions(3, 3);
    ASSERT_FALSE(HasFatalFailure());
    // With no row selected there is nothing to reorder, so both order buttons start hidden.
    EXPECT_FALSE(Shown(Window()->GetOrderUp()));
    EXPECT_FALSE(Shown(Window()->GetOrderDown()));
    struct Case {
        List list;
        int row;
        bool up, down;
    };
    // Each list has three rows: the first can only go down, the middle both ways and the last only
    // up. The last pre-invented row offers no order step into the during-game list, as crossing
    // over belongs to the move buttons.
    for (const Case& c : {Case{TOP, 0, false, true}, Case{TOP, 1, true, true}, Case{TOP, 2, true, false},
                          Case{BOTTOM, 0, false, true}, Case{BOTTOM, 1, true, true}, Case{BOTTOM, 2, true, false}}) {
        ASSERT_TRUE(TapRow(c.list, c.row));
        EXPECT_EQ(Shown(Window()->GetOrderUp()), c.up) << c.list << " " << c.row;
        EXPECT_EQ(Shown(Window()->GetOrderDown()), c.down) << c.list << " " << c.row;
        // Beside the selected list.
        const float y = c.list == TOP ? LoEditorInvention::TOP_LIST_Y : LoEditorInvention::BOTTOM_LIST_Y;
        // One pair of order buttons serves both lists and is repositioned on selection: up sits 10
        // above the list's y and down 10 below it.
        MthVector2 up{}, down{};
        Window()->GetOrderUp()->GetPosition(&up);
        Window()->GetOrderDown()->GetPosition(&down);
        EXPECT_FLOAT_EQ(up.y, y + 10.0f);
        EXPECT_FLOAT_EQ(down.y, y - 10.0f);
    }
}

TEST_F(EditorInventions, TheSelectionFollowsAnOrderChange) {
    OpenInventions(3, 3);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> bottom = Names(BOTTOM);
    ASSERT_TRUE(TapRow(BOTTOM, 0));
    const std::string previewed = Text(Window()->GetPreviewName());
    EXPECT_EQ(previewed, bottom[0]);

    TapWidget(Window()->GetOrderDown());
    ExpectRecordKept();
    EXPECT_EQ(Names(BOTTOM), (std::vector<std::string>{bottom[1], bottom[0], bottom[2]}));
    EXPECT_EQ(Window()->GetSelectedBottom(), 1);
    EXPECT_EQ(Window()->GetSelectedTop(), -1);
    // Highlighted where it went, and still the one previewed.
    EXPECT_EQ(Text(Window()->GetRowText(BOTTOM, 1)), bottom[0]);
    // Full red marks the highlighted row; a row without the highlight has red 0.227, as the fixed
    // item's test checks.
    EXPECT_FLOAT_EQ(Colour(Window()->GetRowView(BOTTOM, 1), 0), 1.0f);
    // The preview is held as a position in the whole research list, so it has to move with the
    // item. Three pre-invented items and the marker put the during-game start at 4, and the item
    // is now at 5.
    EXPECT_EQ(Record().m_PreviewInvention, Record().m_DuringGameStart + 1);
    EXPECT_EQ(Text(Window()->GetPreviewName()), previewed);
    EXPECT_TRUE(Shown(Window()->GetOrderUp()));

    TapWidget(Window()->GetOrderUp());
    EXPECT_EQ(Names(BOTTOM), bottom);
    EXPECT_EQ(Window()->GetSelectedBottom(), 0);
    EXPECT_FALSE(Shown(Window()->GetOrderUp()));

    // The same in the pre-invented list.
    const std::vector<std::string> top = Names(TOP);
    ASSERT_TRUE(TapRow(TOP, 2));
    TapWidget(Window()->GetOrderUp());
    EXPECT_EQ(Names(TOP), (std::vector<std::string>{top[0], top[2], top[1]}));
    EXPECT_EQ(Window()->GetSelectedTop(), 1);
    EXPECT_EQ(Window()->GetSelectedBottom(), -1);
}

TEST_F(EditorInventions, AFixedItemPreviewsButOffersNoMove) {
    OpenInventions(3, 2, 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Record().m_InventionEntries, nullptr);
    EXPECT_NE(Record().m_InventionEntries[0].m_Fixed, 0);
    EXPECT_EQ(Record().m_InventionEntries[1].m_Fixed, 0);
    // Locked and faded.
    EXPECT_EQ(Window()->GetRowEntry(TOP, 0), -1);
    // The locked row has no entry to move, hence the -1 above, but its raw value still holds list
    // position 0. That position is what the preview shows after the tap.
    EXPECT_EQ(Window()->GetRowRaw(TOP, 0), 0);
    ASSERT_NE(Window()->GetRowLock(TOP, 0), nullptr);
    EXPECT_EQ(Window()->GetRowLock(TOP, 1), nullptr);
    EXPECT_FLOAT_EQ(Colour(Window()->GetRowText(TOP, 0), 3), 0.5f);
    EXPECT_FLOAT_EQ(Colour(Window()->GetRowText(TOP, 1), 3), 1.0f);

    const std::string name = Name(TOP, 0);
    ASSERT_TRUE(TapRow(TOP, 0));
    ExpectRecordKept();
    EXPECT_EQ(Record().m_PreviewInvention, 0);
    EXPECT_EQ(Text(Window()->GetPreviewName()), name);
    EXPECT_EQ(Text(Window()->GetGroupLabel()), std::string(hud_text("HUD_EDITOR_RESEARCH_GROUP")) + ":");
    EXPECT_EQ(Text(Window()->GetGroupText()), GROUP_NAME);
    // No object draws it.
    EXPECT_EQ(Text(Window()->GetNoImageText()), std::string("(") + hud_text("HUD_EDITOR_NO_IMAGE") + ")");
    // The items use an object slot with nothing loaded in it, so the record flags the missing
    // picture and the preview view is left switched off without a view to draw.
    EXPECT_EQ(Record().m_PreviewNoImage, 1);
    ASSERT_NE(Window()->GetPreviewView(), nullptr);
    EXPECT_FALSE(Window()->GetPreviewView()->IsDrawEnabled());
    EXPECT_EQ(Window()->GetPreviewView()->GetDrawViewIndex(), -1);
    for (GUIObject* button :
         {static_cast<GUIObject*>(Window()->GetMoveDown()), static_cast<GUIObject*>(Window()->GetMoveUp()),
          static_cast<GUIObject*>(Window()->GetOrderUp()), static_cast<GUIObject*>(Window()->GetOrderDown())})
        EXPECT_FALSE(Shown(button));
    // Not highlighted.
    EXPECT_FLOAT_EQ(Colour(Window()->GetRowView(TOP, 0), 0), 0.227f);

    // Its neighbour below may not climb over it; the game refuses to move it at all.
    ASSERT_TRUE(TapRow(TOP, 1));
    // Row 1 would normally have both order buttons. Up is hidden because the row above is fixed
    // and would have to give up its place.
    EXPECT_FALSE(Shown(Window()->GetOrderUp()));
    EXPECT_TRUE(Shown(Window()->GetOrderDown()));
    EXPECT_TRUE(Shown(Window()->GetMoveDown()));
    // Calls the session directly, past the hidden buttons, to check that the game itself refuses
    // and does not rely on the window.
    m_Session->MoveInvention(0, Record().m_DuringGameStart);
    // The fixed flag is still set in the stored entry, so it is masked off before comparing with
    // the plain item.
    EXPECT_EQ(uint32_t(research_list_item(0)) & RESEARCH_ITEM_IDENTITY_MASK, item(0));
    EXPECT_EQ(Record().m_PreInventedCount, 3);
}

// A scenery group previews under a group name of its own, not under the ride selector's last
// tab, which keeps its name for the rides it holds.
TEST_F(EditorInventions, ASceneryGroupPreviewsUnderItsOwnGroupName) {
    OpenInventions(1, 2);
    ASSERT_FALSE(HasFatalFailure());
    int scenery = -1;
    // Finds the item by value. With one item before and two during, the list is item 0, marker,
    // item 1, item 2, so the search stops at position 3.
    for (int i = 0; i < RESEARCH_LIST_ENTRIES && scenery < 0; ++i)
        if (research_list_item(i) == int32_t(item(2)))
            scenery = i;
    ASSERT_GE(scenery, 0);
    // Only the category changes while the value stays a ride item, which shows that the group name
    // is chosen by category.
    research_list_set(scenery, int32_t(item(2)), RESEARCH_CATEGORY_SCENERY);
    build_invention_list();
    Refresh();
    Frames(1);
    ASSERT_TRUE(TapRow(BOTTOM, 1));
    EXPECT_EQ(Record().m_PreviewInvention, scenery);
    EXPECT_EQ(Text(Window()->GetGroupText()), SCENERY_GROUP_NAME);
    ASSERT_TRUE(TapRow(BOTTOM, 0));
    EXPECT_EQ(Text(Window()->GetGroupText()), GROUP_NAME);

    // Builds the ride selector's tabs as well, since its last tab has a text id of its own that
    // the scenery group's name must not replace.
    ride_selector_build_lists();
    EXPECT_STREQ(ride_selector_tabs()->m_Tabs[RIDE_SELECTOR_TAB_COUNT - 1].m_Name, LAST_TAB_NAME);
}

TEST_F(EditorInventions, ShuffleClearsTheSelectionAndThePreview) {
    OpenInventions(2, 5);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> bottom = Names(BOTTOM);
    ASSERT_TRUE(TapRow(BOTTOM, 1));
    EXPECT_NE(Text(Window()->GetPreviewName()), "");
    EXPECT_GE(Record().m_PreviewInvention, 0);

    ASSERT_TRUE(Tap("EdtInventionRandom"));
    ExpectRecordKept();
    EXPECT_EQ(Window()->GetSelectedTop(), -1);
    EXPECT_EQ(Window()->GetSelectedBottom(), -1);
    EXPECT_EQ(Record().m_PreviewInvention, -1);
    EXPECT_EQ(Text(Window()->GetPreviewName()), "");
    EXPECT_EQ(Text(Window()->GetGroupLabel()), "");
    EXPECT_EQ(Text(Window()->GetGroupText()), "");
    EXPECT_EQ(Record().m_PreviewView, -1);
    for (GUIObject* button :
         {static_cast<GUIObject*>(Window()->GetMoveUp()), static_cast<GUIObject*>(Window()->GetOrderUp()),
          static_cast<GUIObject*>(Window()->GetOrderDown())})
        EXPECT_FALSE(Shown(button));
    // The same items, only the during-game ones in another order.
    std::vector<std::string> shuffled = Names(BOTTOM);
    ASSERT_EQ(shuffled.size(), bottom.size());
    // Both sides are sorted so that only the set of items is compared. A shuffle may by chance
    // give the same order again, so the test does not demand a different one.
    std::sort(bottom.begin(), bottom.end());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, bottom);
    EXPECT_EQ(Window()->GetRowCount(TOP), 2);
}

TEST_F(EditorInventions, TheSelectedRowIsDrawnHighlighted) {
    OpenInventions(3, 3, 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TapRow(BOTTOM, 1));
    Frames(2);
    // Reads the drawn picture and not the widget's colour, 40 pixels right of the row's centre, so
    // that letters do not disturb the sample.
    const auto pixel = [this](GUIObject* widget) {
        // Off the row's text, which starts at its left end.
        const MthVector2 at = Centre(widget);
        return Pixel(int(at.x) + 40, int(at.y));
    };
    const Rgba selected = pixel(Window()->GetRowView(BOTTOM, 1));
    // The highlight is a strong yellow, high in red and green and low in blue. A plain row's red
    // of 0.227 is about 58 of 255, well under the limit of 80 used below.
    EXPECT_GT(selected.r, 230);
    EXPECT_GT(selected.g, 190);
    EXPECT_LT(selected.b, 100);
    const Rgba plain = pixel(Window()->GetRowView(BOTTOM, 0));
    EXPECT_LT(plain.r, 80);
    EXPECT_LT(plain.g, 80);
    // The fixed row, tapped, stays as it was.
    ASSERT_TRUE(TapRow(TOP, 0));
    Frames(2);
    EXPECT_LT(pixel(Window()->GetRowView(TOP, 0)).r, 80);
}

// ---- Bounds ------------------------------------------------------------------------------------------

TEST_F(EditorInventions, AListLongerThanTheRowsShowsItsFirstRowsAndMovesUpToItsRealEnd) {
    // Two more items than the window has rows: the record must count them all while the window
    // stops at MAX_ROWS.
    OpenInventions(LoEditorInvention::MAX_ROWS + 2, 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Record().m_PreInventedCount, LoEditorInvention::MAX_ROWS + 2);
    EXPECT_EQ(Window()->GetRowCount(TOP), LoEditorInvention::MAX_ROWS);
    EXPECT_EQ(Window()->GetTopLast(), LoEditorInvention::MAX_ROWS - 1);
    // Rows are numbered from 0, so this names a 129th row. The number is written out and has to
    // follow MAX_ROWS if that limit grows.
    EXPECT_EQ(Widget("EditorInventionListViewTop128"), nullptr);
    ASSERT_TRUE(TapRow(BOTTOM, 0));
    ASSERT_TRUE(Tap("EdtInventionListUp"));
    // The last pre-invented item, past the rows shown.
    EXPECT_EQ(Record().m_PreInventedCount, LoEditorInvention::MAX_ROWS + 3);
    // The item must land after the hidden entries, at position MAX_ROWS + 2. A target taken from
    // the last row shown would drop it in the middle of the list.
    EXPECT_EQ(uint32_t(research_list_item(LoEditorInvention::MAX_ROWS + 2)), item(LoEditorInvention::MAX_ROWS + 2));
}

TEST_F(EditorInventions, MovingUpIntoAnEmptyPreInventedListMakesItsFirstItem) {
    OpenInventions(0, 2);
    ASSERT_FALSE(HasFatalFailure());
    // With no pre-invented items the marker is at position 0, so the move has no existing last row
    // to go after and must still work.
    EXPECT_EQ(Window()->GetRowCount(TOP), 0);
    const std::string first = Name(BOTTOM, 0);
    ASSERT_TRUE(TapRow(BOTTOM, 0));
    ASSERT_TRUE(Tap("EdtInventionListUp"));
    EXPECT_EQ(Names(TOP), std::vector<std::string>{first});
    EXPECT_EQ(Window()->GetRowCount(BOTTOM), 1);
}

TEST_F(EditorInventions, TheGameRefusesMovesOutsideTheTwoLists) {
    OpenInventions(2, 2);
    ASSERT_FALSE(HasFatalFailure());
    const int end = research_list_find_marker(RESEARCH_ITEM_END_OF_RESEARCH);
    // Two items, the marker at 2 and two more items put the end marker at 5.
    ASSERT_EQ(end, 5);
    struct Case {
        int from, to;
    };
    // In turn: a target past the end marker, a source before the list, the end marker as source,
    // the middle marker as source, and a target far outside. Moving a marker would change where
    // the lists begin and end.
    for (const Case& c : {Case{0, end + 1}, Case{-1, 0}, Case{end, 0}, Case{2, 0}, Case{0, 400}}) {
        const EditorStateRecord* record = m_Session->MoveInvention(c.from, c.to);
        EXPECT_EQ(record->m_PreInventedCount, 2) << c.from << " " << c.to;
        EXPECT_EQ(record->m_DuringGameCount, 2) << c.from << " " << c.to;
        EXPECT_EQ(research_list_find_marker(RESEARCH_ITEM_END_OF_RESEARCH), end);
        // The counts alone would not reveal items swapped within a list, so the pre-invented
        // entries are compared one by one too.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(uint32_t(research_list_item(i)), item(i));
    }
    // A preview of a marker or of nothing shows nothing.
    for (int entry : {2, -1, 400})
        EXPECT_EQ(m_Session->ShowInventionPreview(entry)->m_PreviewInvention, -1) << entry;
}

}  // namespace
