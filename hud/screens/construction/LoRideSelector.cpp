// The ride selector window: tabs, items, the choice and the research page.
#include "hud/screens/construction/LoRideSelector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_preview_types.h"
#include "game/map/ride_selector_types.h"
#include "game/rides/research_texts_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/Hud3DView.h"
#include "hud/HudEditor.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/ToolWindowLook.h"
#include "hud/screens/info/InfoWindowCommon.h"

// Runs the window in which the player picks a ride to build or reads the research status. The item
// groups come from the game session, while the open tab and the chosen item live in the ride tool.
// OnEvent turns presses into SelectTab or SelectItem, which write the choice to the tool, and
// Choose then creates the ride or opens its design list. A page is taken down with ReleasePage
// before ShowPage builds the next, because the item buttons point into m_Pictures. Update keeps
// the build button current and, in pointer mode, opens and closes the list as the pointer comes
// and goes.
HUD_LAYOUT(LAYOUT_RIDE_SELECTOR, HUD_OPEN_LAYOUT, lo_ride_selector_create) { return new LoRideSelector(); }

namespace {

constexpr int FINANCE_RESEARCH_TAB = 5;
constexpr float TAB_X = 14.0f;
constexpr float TAB_STEP = 22.0f;
constexpr float TAB_Y = -30.0f;
// The strip under the item area that holds the item's texts (and the build button).
constexpr float STRIP_HEIGHT = 26.0f;
// LayoutItemArea takes this off the window's height, so it has to change together with
// STRIP_HEIGHT or the title's height. A window 300 high leaves 235 for the items.
constexpr float ITEM_AREA_INSET = 65.0f;  // the frame's height less the item area's: the title and the strip
// The opened list's frame ends above the bottom bars (build_bar_bottom_band), which covered the
// left of its strip at 960 x 640, or this far above the screen's bottom where none is shown.
constexpr float EDGE_MARGIN = 4.0f;
constexpr float ITEM_BUTTON = 36.0f;
constexpr float BUILD_WIDTH = 96.0f;
constexpr float POINTER_COST_WIDTH = 80.0f;
constexpr float STRIP_EDGE = 6.0f;  // the texts at the strip's right end stand this far in
constexpr float BUILD_HEIGHT = 20.0f;
constexpr float BUILD_RIGHT = 50.0f;
constexpr float BUILD_UP = 12.0f;
constexpr float NAME_SCALE = 0.65f;
constexpr float SMALL_SCALE = 0.65f;
constexpr float RESEARCH_SCALE = 0.8f;
constexpr float EMPTY_SCALE = 0.8f;
constexpr float RESEARCH_BOTTOM_MARGIN = 4.0f;
constexpr float ITEM_PRESSED[4] = {0.5f, 0.3f, 0.125f, 1.0f};
constexpr float BAR_COLOUR[4] = {1.0f, 1.0f, 1.0f, 0.5f};
constexpr int ITEM_FRAME_NORMAL = 12;
constexpr int ITEM_FRAME_TOGGLED = 13;
constexpr int TAB_IMAGE = 15;  // the tabs' pill
constexpr int FUNDING_IMAGE = 50;
constexpr int RIDE_IMAGE = 104;
constexpr int SCENERY_IMAGE = 64;
constexpr size_t TEXT_BYTES = 320;
constexpr size_t NAME_BYTES = 48;
constexpr size_t MONEY_BYTES = 64;

// Reads the global again at each call, so code that runs after a tool was closed sees the change.
// The callers test the result for null and carry on without a tool where they can.
HudRide* tool() { return g_HudRide; }
// Takes the pointer by reference so that the caller's slot is cleared as well. A slot left
// pointing at a destroyed widget would still match in OwnsWidget, ItemOf or TabOf.
void destroy(GUIObject*& w) {
    lo_box_destroy(w);
    w = nullptr;
}

// An item's picture as the picture buttons draw it: one frame of the group's images.
void to_picture(const RideSelectorEntry& entry, SpritePreviewRecord& out) {
    out = SpritePreviewRecord{};
    out.m_FrameCount = 1;
    const SpriteGroup& group = entry.m_Preview;
    // A group with more images than the record has room for is cut to the first
    // SPRITE_PREVIEW_IMAGES, which keeps the copy loop inside m_Images[0].
    const int count = group.m_Count < SPRITE_PREVIEW_IMAGES ? group.m_Count : SPRITE_PREVIEW_IMAGES;
    out.m_ImagesPerFrame = uint8_t(count);
    for (int i = 0; i < count; ++i)
        out.m_Images[0][i] = group.m_Images[i];
    out.m_IdentityA = entry.m_RideType;
    out.m_IdentityB = entry.m_VehicleSlot;
    // The first image number joins the ride type and vehicle slot as the picture's identity. An
    // empty group has no first image, so it gets 0 instead of whatever stands in the array.
    out.m_IdentityWord = count > 0 ? group.m_Images[0] : 0;
    GameSession::MeasureSpritePreview(out);
}

}  // namespace

// ---- Life ---------------------------------------------------------------------------------------------

LoRideSelector::LoRideSelector() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    m_ClickAllowed = true;
    // A stored tab of -1 means that no tab was chosen yet. Tab 0 is set first as the fallback,
    // then the first tab that holds entries replaces it, so with tabs 0 and 1 empty the window
    // opens on tab 2. m_Groups has to be read before the loop, because Entries reports a count of
    // 0 without it.
    if (HudRide* ride = tool(); ride != nullptr && ride->GetSelectorTab() == -1 && g_GameSession != nullptr) {
        ride->SetSelectorTab(0);
        m_Groups = g_GameSession->GetRideSelectorGroups();
        for (int tab = 0; m_Groups != nullptr && tab < TABS; ++tab) {
            int count = 0;
            Entries(tab, &count);
            if (count > 0) {
                ride->SetSelectorTab(tab);
                break;
            }
        }
    }
    BuildWidgets();
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
    Update(0.0f);
}

LoRideSelector::~LoRideSelector() { ReleaseWidgets(); }

// Ends the whole ride tool and not just this window. The game has one call for that; in the editor
// the tool is fetched again after CloseAllTools, since that call may have ended it.
void LoRideSelector::CloseTool() {
    if (g_HudGame != nullptr) {
        g_HudGame->CloseRideTool();
    } else if (g_HudEditor != nullptr) {
        // The editor's tools end together; this window goes with them.
        g_HudEditor->CloseAllTools();
        if (HudRide* ride = tool())
            ride->CloseRideSelector();
    }
}

// ---- Reading the groups -------------------------------------------------------------------------------

const RideSelectorEntry* LoRideSelector::Entries(int tab, int* count) const {
    *count = 0;
    // Without groups, or for a tab out of range, the caller gets null and a count of 0, so a loop
    // up to the count does not touch the pointer.
    if (m_Groups == nullptr || tab < 0 || tab >= TABS)
        return nullptr;
    const RideSelectorTab& t = m_Groups->m_Tabs[tab];
    // The count comes from the game's record: kept within the entries it has room for.
    int n = t.m_EntryCount;
    if (n < 0)
        n = 0;
    if (n > RIDE_SELECTOR_ENTRY_MAX)
        n = RIDE_SELECTOR_ENTRY_MAX;
    *count = n;
    return t.m_Entries;
}

// Resolves the tool's tab and item to the game's record, or null when nothing valid is chosen. The
// item is checked against the tab's entries and against the items built on the page, so the
// research page, which builds none, yields null even if the tool still holds an item number.
const RideSelectorEntry* LoRideSelector::ChosenEntry() const {
    const HudRide* ride = tool();
    if (ride == nullptr)
        return nullptr;
    int count = 0;
    const RideSelectorEntry* entries = Entries(ride->GetSelectorTab(), &count);
    const int item = ride->GetSelectorItem();
    return entries != nullptr && item >= 0 && item < count && item < GetItemCount() ? &entries[item] : nullptr;
}

// Gives an index that can be used on m_Groups->m_Tabs without another check: no tool, a stored -1
// or a number of TABS and above all read as tab 0.
int LoRideSelector::GetTab() const {
    const HudRide* ride = tool();
    const int tab = ride != nullptr ? ride->GetSelectorTab() : 0;
    return tab >= 0 && tab < TABS ? tab : 0;
}

bool LoRideSelector::NoMoney() const { return screen_no_money(); }

GUIMultiView* LoRideSelector::GetItemList() const { return GUIMultiView::FromObject(m_Widgets[RIDESEL_LIST]); }

// ---- Building -----------------------------------------------------------------------------------------

GUIText* LoRideSelector::MakeText(int slot, GUIObject* parent, int horz, int vert, float x, float y, float scale,
                                  const float* colour, int justify) {
    // The slot is optional. A number outside the slot range still makes the text, but it is not
    // entered in m_Widgets, so the caller then has to keep track of it through its parent.
    GUIText* text = screen_text(m_Layer, parent, horz, vert, x, y, scale, colour, justify);
    if (text == nullptr)
        return nullptr;
    // The text is justified to the side it is anchored at, so the given y marks its top edge for a
    // top anchor and its bottom edge for a bottom anchor, whatever the text's height.
    text->SetVertJustify(vert == GUI_ANCHOR_TOP      ? GUIText::JUSTIFY_TOP
                         : vert == GUI_ANCHOR_BOTTOM ? GUIText::JUSTIFY_BOTTOM
                                                     : GUIText::JUSTIFY_CENTER);
    text->SetText("");
    if (slot >= 0 && slot < RIDESEL_SLOTS)
        m_Widgets[slot] = text;
    return text;
}

// Sets the mode and the sizes before the frame, because the frame, the strip and both pages take
// their widths from m_Width. Without the templates it stops there, with the mode known and no
// widgets made. The mode is read here once, so a window keeps its touch or pointer form for its
// whole life.
void LoRideSelector::BuildWidgets() {
    if (g_GameSession != nullptr)
        m_Groups = g_GameSession->GetRideSelectorGroups();
    m_Layer = AcquireInfoLayer();
    m_Pointer = screen_pointer_mode();
    m_Width = m_Pointer ? WIDTH_POINTER : WIDTH_TOUCH;
    m_Height = m_CollapsedHeight = HEIGHT;
    m_Expanded = false;
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_TOP_LEFT, true, false, true, false, m_Width, HEIGHT);
    drag_frame_parts(m_Frame, m_Widgets);
    if (m_Frame.m_Body != nullptr) {
        t.Reset();
        t.SetPanelFrame(13);
        t.SetPanelColour(1.0f, 1.0f, 1.0f, 0.0f);
        // The panel is placed by its centre: half the strip's height, 13, above the body's bottom
        // makes it cover 0 to 26. Its colour has an alpha of 0, as it serves as the parent of the
        // item's texts.
        m_Widgets[RIDESEL_BODY_PANEL] =
            t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), m_Frame.m_Body, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM,
                        nullptr, m_Width / 2.0f, STRIP_HEIGHT / 2.0f, m_Width, STRIP_HEIGHT);
    }
    BuildTabs();
    ShowPage(false);
}

// Makes the row of category buttons. The slot follows the tab's number while the position follows
// the count of buttons placed, so skipped tabs leave no gap. The buttons stand 22 apart, at 14, 36
// and 58; if the editor skips tab 1, tab 2 stands at 36 but keeps slot RIDESEL_TAB + 2, which
// TabOf relies on.
void LoRideSelector::BuildTabs() {
    GUIObject* panel = m_Frame.m_Main;
    if (g_HudTemplates == nullptr || panel == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // The editor offers no research and no empty categories; the rest close up.
    const bool editor = g_HudEditor != nullptr;
    // The game's tab records (kind code 1, 5) choose each category's picture.
    info_tab_pictures_by_kind(OBJECT_PREVIEW_BANNER, TABS, m_TabPictures, sizeof m_TabPictures[0]);
    int placed = 0;
    for (int tab = 0; tab < TABS; ++tab) {
        if (editor) {
            int count = 0;
            Entries(tab, &count);
            // In the editor the slot of a skipped tab stays null. UpdateTabs passes over it and
            // TabOf cannot return it, since TabOf turns a null object away first.
            if (tab == RESEARCH_TAB || count == 0)
                continue;
        }
        t.Reset();
        t.UseRoundButtonStyle();
        char name[NAME_BYTES];
        std::snprintf(name, sizeof name, "RideSelectorTab%d", tab);
        GUIButtonBasaltDraw* b =
            t.MakeBasaltDrawButton(lo_box_spawn(GUITYPE_BUTTON_BASALT_DRAW, m_Layer), panel, GUI_ANCHOR_LEFT,
                                   GUI_ANCHOR_TOP, &m_TabPictures[tab], name, TAB_X + TAB_STEP * float(placed), TAB_Y);
        if (b == nullptr)
            continue;
        b->SetToggle(true);
        // The chosen tab lit in the gold of a chosen item, the others in the plain shade: the
        // pressed pill alone read as one more grey.
        b->SetStateImage(GUI_BUTTON_STATE_OFF, hud_ui_item(HUD_ITEM_UI), TAB_IMAGE, false, SCREEN_INK_GOLD);
        m_Widgets[RIDESEL_TAB + tab] = b;
        ++placed;
    }
}

void LoRideSelector::UpdateTabs() {
    const int current = GetTab();
    for (int tab = 0; tab < TABS; ++tab)
        if (GUIButtonBasaltDraw* b = GUIButtonBasaltDraw::FromObject(m_Widgets[RIDESEL_TAB + tab])) {
            // A toggle shows its chosen look in the Off state.
            b->SetToggleState(tab != current);
            b->SetAnimate(tab == current);
        }
    if (m_Frame.m_Title != nullptr) {
        const char* name = m_Groups != nullptr ? m_Groups->m_Tabs[current].m_Name : "";
        char title[RIDE_SELECTOR_TAB_NAME_BYTES];
        // The precision bounds how much of the name is read, not only how much is written, so a
        // name that fills its array without a terminator is not read past its end.
        std::snprintf(title, sizeof title, "%.*s", RIDE_SELECTOR_TAB_NAME_BYTES - 1, name);
        m_Frame.m_Title->SetText(title);
    }
}

// Fills an empty body with the list page. The tool's item is brought into range first, then the
// frames are made in the order of the game's entries, so an item's index is also its entry's
// index. Selecting comes near the end because it colours the frames, moves the marker and writes
// the texts, which all have to exist by then.
void LoRideSelector::BuildItems() {
    HudRide* ride = tool();
    GUIObject* body = m_Frame.m_Body;
    if (g_HudTemplates == nullptr || body == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    screen_show(m_Widgets[RIDESEL_BODY_PANEL], true);
    GUIObject* panel = m_Widgets[RIDESEL_BODY_PANEL] != nullptr ? m_Widgets[RIDESEL_BODY_PANEL] : body;
    // The name and the design text on the strip's top line, the description under them, left of
    // the build button (or of the pointer mode's cost). With a pointer the design text ends at the
    // strip's edge over the price: further in it stood under a slot of the list and read as that
    // slot's label. By touch the build button takes that corner.
    const float right = m_Pointer ? POINTER_COST_WIDTH : BUILD_WIDTH + 8.0f;
    MakeText(RIDESEL_NAME, panel, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 6.0f, -2.0f, NAME_SCALE, SCREEN_INK_PALE,
             GUIText::JUSTIFY_LEFT);
    // The description gives way to what stands at the strip's right. By touch that is 96 + 8 = 104
    // for the build button, so the text may be the window's width less 132; with a pointer it is
    // 80, so the width less 108.
    if (GUIText* d = MakeText(RIDESEL_DESCRIPTION, panel, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 6.0f, 2.0f, SMALL_SCALE,
                              SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT))
        d->SetMaxWidth(false, m_Width - 28.0f - right);
    MakeText(RIDESEL_DESIGNS, panel, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, m_Pointer ? -STRIP_EDGE : -right, -2.0f,
             SMALL_SCALE, SCREEN_INK_PALE, GUIText::JUSTIFY_RIGHT);

    // The item area: a panel holding the scrolling list of item frames.
    t.Reset();
    t.SetPanelFrame(13);
    t.SetPanelColour(0.35f, 0.3f, 0.25f, 1.0f);
    m_Widgets[RIDESEL_ITEM_AREA] =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, nullptr, 0.0f,
                    -ITEM_SIZE / 2.0f, m_Width - 6.0f, ITEM_SIZE);
    GUIMultiView* list = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, m_Layer));
    if (list != nullptr && m_Widgets[RIDESEL_ITEM_AREA] != nullptr) {
        m_Widgets[RIDESEL_LIST] = list;
        screen_place(list, m_Widgets[RIDESEL_ITEM_AREA], GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f,
                     m_Width - 6.0f, ITEM_SIZE);
        list->SetOrderType(GUIMultiView::ORDER_TOP);
        if (GUIContentView* content = list->GetContentView()) {
            const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            content->SetColorV(clear);
        }
        if (m_Pointer) {
            list->AddVerticalScrollBar(nullptr, 0, BAR_COLOUR, GUI_ANCHOR_RIGHT, 4.0f, -2.0f);
            list->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_WHITE, 24.0f, 0.0f,
                                          -1.0f);
        } else {
            list->AddHorizontalScrollBar(nullptr, 0, BAR_COLOUR, GUI_ANCHOR_BOTTOM, 4.0f, 2.0f);
            list->AddHorizontalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_WHITE, 24.0f,
                                            0.0f, -1.0f);
        }
    } else {
        lo_box_destroy(list);
    }

    int count = 0;
    const RideSelectorEntry* entries = Entries(GetTab(), &count);
    if (ride != nullptr) {
        // The tool's item may come from another tab or from a longer list. An item of 7 in a tab
        // of 5 entries falls back to 0, and in an empty tab the result is -1.
        const int item = ride->GetSelectorItem();
        if (item == -1 || item >= count)
            ride->SetSelectorItem(count > 0 ? 0 : -1);
    }
    m_Items.assign(size_t(count), Item{});
    // Sized in one go before the loop, because each button is given the address of its element.
    // Growing or reassigning this vector while the buttons live would move the records from under
    // them.
    m_Pictures.assign(size_t(count), SpritePreviewRecord{});
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    for (int i = 0; i < count && content != nullptr; ++i) {
        // Pointer mode fills a grid row by row: the remainder gives the column and the quotient
        // the row, so item POINTER_COLUMNS starts the second row. Touch mode keeps a single row
        // that runs to the right. Both coordinates are centres, and y is negative because it
        // counts down from the content's top.
        const float x = 32.0f + ITEM_STEP * float(m_Pointer ? i % POINTER_COLUMNS : i);
        const float y = -(ITEM_SIZE / 2.0f + (m_Pointer ? float(i / POINTER_COLUMNS) * (ITEM_SIZE + 4.0f) : 0.0f));
        char name[NAME_BYTES];
        t.Reset();
        t.SetPanelFrame(13);
        t.SetPanelColour(SCREEN_INK_SLATE[0], SCREEN_INK_SLATE[1], SCREEN_INK_SLATE[2], SCREEN_INK_SLATE[3]);
        std::snprintf(name, sizeof name, "RideSelectorFrame%d", i);
        GUIFrameView* itemFrame = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), content, GUI_ANCHOR_LEFT,
                                              GUI_ANCHOR_TOP, name, x, y, ITEM_SIZE, ITEM_SIZE);
        // The item keeps its place in m_Items with null pointers, so the indices after it still
        // match the entries. That is why the code that uses m_Frame checks it first.
        if (itemFrame == nullptr)
            continue;
        itemFrame->SetCanCollide(true);
        m_Items[size_t(i)].m_Frame = itemFrame;
        to_picture(entries[i], m_Pictures[size_t(i)]);
        t.Reset();
        t.SetButtonSize(ITEM_BUTTON, ITEM_BUTTON);
        t.SetButtonFrames(ITEM_FRAME_NORMAL, ITEM_FRAME_NORMAL, ITEM_FRAME_NORMAL, ITEM_FRAME_TOGGLED,
                          ITEM_FRAME_NORMAL, ITEM_FRAME_NORMAL, ITEM_FRAME_NORMAL, ITEM_FRAME_TOGGLED);
        std::snprintf(name, sizeof name, "RideSelectorItem%d", i);
        GUIButtonBasaltDraw* button =
            t.MakeBasaltDrawButton(lo_box_spawn(GUITYPE_BUTTON_BASALT_DRAW, m_Layer), itemFrame, GUI_ANCHOR_CENTER,
                                   GUI_ANCHOR_CENTER, &m_Pictures[size_t(i)], name, 0.0f, 0.0f);
        if (button == nullptr)
            continue;
        button->SetObject(&m_Pictures[size_t(i)], true);
        button->SetToggle(false);
        // The pointer's presses go to the frame: one target per item under the pointer.
        if (m_Pointer)
            button->SetCanCollide(false);
        m_Items[size_t(i)].m_Button = button;
    }
    // A tab with nothing to build says so: research or the scenario brings its rides later.
    if (count == 0 && m_Widgets[RIDESEL_ITEM_AREA] != nullptr)
        if (GUIText* none = MakeText(RIDESEL_EMPTY, m_Widgets[RIDESEL_ITEM_AREA], GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER,
                                     0.0f, 0.0f, EMPTY_SCALE, SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER)) {
            none->SetMaxWidth(true, m_Width - 24.0f);
            none->SetAutoScale(true, SMALL_SCALE * 0.6f);
            none->SetCanCollide(false);
            none->SetText(hud_text("HUD_RIDE_NONE_OF_THIS_KIND"));
        }
    if (content != nullptr) {
        if (m_Pointer) {
            // Rounds up, so one item more than a full row asks for a second row. An empty tab
            // still gets the height of one row, through the rows > 0 test below.
            const int rows = (count + POINTER_COLUMNS - 1) / POINTER_COLUMNS;
            list->SetContentSize(m_Width - 6.0f, float(rows > 0 ? rows : 1) * (ITEM_SIZE + 4.0f));
        } else {
            list->SetContentSize(count > 0 ? ITEM_STEP * float(count) : m_Width - 6.0f, ITEM_SIZE);
        }
    }
    if (m_Pointer) {
        t.Reset();
        t.SetPanelFrame(13);
        t.SetPanelColour(SCREEN_INK_GOLD[0], SCREEN_INK_GOLD[1], SCREEN_INK_GOLD[2], 0.5f);
        // The marker is a child of the scrolling content with the same anchors as the item frames.
        // It therefore scrolls with them, and SelectItem can copy a frame's position unchanged.
        // Being 4 larger than a frame, it shows a rim of 2 on each side.
        if (content != nullptr)
            m_Widgets[RIDESEL_MARKER] =
                t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_Layer), content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP,
                            nullptr, -ITEM_SIZE, -ITEM_SIZE / 2.0f, ITEM_SIZE + 4.0f, ITEM_SIZE + 4.0f);
        screen_show(m_Widgets[RIDESEL_MARKER], false);
        // On the dark strip, in the light of the texts beside it (black read at 2.4 : 1).
        MakeText(RIDESEL_COST, panel, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, -STRIP_EDGE, 2.0f, SMALL_SCALE,
                 SCREEN_INK_PALE, GUIText::JUSTIFY_RIGHT);
    } else {
        t.Reset();
        t.UseToolButtonStyle();
        t.SetTextButtonSize(BUILD_WIDTH, BUILD_HEIGHT);
        GUIButtonFrame* build = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_Layer), body, GUI_ANCHOR_RIGHT,
                                                 GUI_ANCHOR_BOTTOM, "", "RideSelectorBuild", -BUILD_RIGHT, BUILD_UP);
        m_Widgets[RIDESEL_BUILD] = build;
        if (build != nullptr) {
            // The price lies on top of the button as its child. It takes no presses itself, or a
            // press on the price would not count as one on the button.
            if (GUIText* cost = MakeText(RIDESEL_COST, build, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, -5.0f, 0.0f,
                                         SMALL_SCALE, SCREEN_INK_BLACK, GUIText::JUSTIFY_RIGHT))
                cost->SetCanCollide(false);
        }
    }
    // The area was made ITEM_SIZE high above. When the tab changes while the window is expanded it
    // has to take the present height, and it must do so before ScrollToChosen scrolls within it.
    LayoutItemArea();
    // The selection comes before the button, since RefreshBuildButton looks at the item that
    // SelectItem stores in the tool.
    SelectItem(ride != nullptr ? ride->GetSelectorItem() : -1, false);
    RefreshBuildButton();
    ScrollToChosen();
}

// Fills an empty body with the research page. Without a session an empty status stands in, so the
// same layout is built with blank values. The item strip is hidden rather than destroyed, and
// BuildItems shows it again.
void LoRideSelector::BuildResearch() {
    GUIObject* body = m_Frame.m_Body;
    if (body == nullptr)
        return;
    screen_show(m_Widgets[RIDESEL_BODY_PANEL], false);
    const ResearchStatusTexts* r = g_GameSession != nullptr ? &g_GameSession->GetResearchStatus() : nullptr;
    static const ResearchStatusTexts none{};
    if (r == nullptr)
        r = &none;
    // Kept for ShowInvention, so that a press on the picture leads to the development shown on the
    // page, even if the game's status has moved on since.
    m_ResearchKind = r->m_LastKind;
    m_ResearchType = r->m_LastRideType;
    m_ResearchEntry = r->m_LastItem;
    const bool known = r->m_LastKind == RESEARCH_LAST_RIDE || r->m_LastKind == RESEARCH_LAST_SCENERY;
    auto copy = [](char* out, size_t capacity, const char* text) {
        // Two limits apply: the precision stops the read inside the game's fixed text array, and
        // the capacity stops the write inside the caller's buffer. The shorter of the two decides.
        std::snprintf(out, capacity, "%.*s", RESEARCH_TEXT_BYTES - 1, text);
    };
    char text[TEXT_BYTES];
    if (GUIText* title = MakeText(RIDESEL_RESEARCH_TITLE, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 4.0f, -4.0f,
                                  RESEARCH_SCALE, SCREEN_INK_CREAM, GUIText::JUSTIFY_LEFT))
        title->SetText(hud_text("HUD_RIDE_CURRENTLY_IN_DEVELOPMENT"));
    struct Pair {
        int m_Slot;
        const char* m_Key;
        const char* m_Value;
        float m_Y;
    };
    const Pair pairs[3] = {{RIDESEL_RESEARCH_CURRENT_LABEL, "HUD_RIDE_TYPE", r->m_Current, 23.0f},
                           {RIDESEL_RESEARCH_PROGRESS_LABEL, "HUD_RIDE_PROGRESS", r->m_Progress, 35.0f},
                           {RIDESEL_RESEARCH_EXPECTED_LABEL, "HUD_RIDE_EXPECTED", r->m_Expected, 47.0f}};
    for (const Pair& p : pairs) {
        GUIText* parts[2] = {nullptr, nullptr};
        char caption[TEXT_BYTES];
        std::snprintf(caption, sizeof caption, "%s:", hud_text(p.m_Key));
        if (g_HudTemplates != nullptr)
            g_HudTemplates->MakeShadowText(parts, m_Layer, body, caption, 6.0f, -p.m_Y, m_Width - 40.0f, SMALL_SCALE);
        // A pair fills two neighbouring slots, the caption in m_Slot and the value in the one
        // after it. The label slots in the enum must therefore each be followed directly by their
        // value slot.
        m_Widgets[p.m_Slot] = parts[0];
        m_Widgets[p.m_Slot + 1] = parts[1];
        copy(text, sizeof text, p.m_Value);
        screen_set_text(parts[1], text);
    }
    // A park without money has no funding to set, so the slot stays null. FitBodyToResearch skips
    // it, and OnEvent cannot match it because its sender is not null.
    if (!NoMoney() && g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        t.UseTabButtonStyle();
        t.SetButtonFrames(FUNDING_IMAGE, FUNDING_IMAGE, FUNDING_IMAGE, FUNDING_IMAGE, 1, 2, 2, 2);
        m_Widgets[RIDESEL_FUNDING] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_Layer), body, GUI_ANCHOR_RIGHT,
                                                  GUI_ANCHOR_TOP, "FinanceTab5", -12.0f, -41.0f);
    }
    if (GUIText* last = MakeText(RIDESEL_LAST_TITLE, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 4.0f, -57.0f,
                                 RESEARCH_SCALE, SCREEN_INK_CREAM, GUIText::JUSTIFY_LEFT))
        last->SetText(hud_text("HUD_RIDE_LAST_DEVELOPMENT"));
    if (GUIText* label = MakeText(RIDESEL_LAST_LABEL, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 6.0f, -69.0f, SMALL_SCALE,
                                  SCREEN_INK_DIM, GUIText::JUSTIFY_LEFT))
        label->SetText(hud_text(known ? "HUD_RIDE_TYPE" : "HUD_NONE"));
    // With a known development the texts end 26 from the right edge, which leaves the corner to
    // the ride or scenery picture. Without one they end 4 from the edge.
    const float right = known ? -26.0f : -4.0f;
    if (GUIText* kind = MakeText(RIDESEL_LAST_KIND, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, right, -69.0f, SMALL_SCALE,
                                 SCREEN_INK_DIM, GUIText::JUSTIFY_RIGHT))
        kind->SetText(r->m_LastKind == RESEARCH_LAST_RIDE      ? hud_text("HUD_RIDE_RIDE_ATTRACTION")
                      : r->m_LastKind == RESEARCH_LAST_SCENERY ? hud_text("HUD_RIDE_TREE_SCENERY")
                                                               : "");
    if (GUIText* name = MakeText(RIDESEL_LAST_NAME, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, right, -81.0f,
                                 RESEARCH_SCALE, SCREEN_INK_DARK, GUIText::JUSTIFY_RIGHT)) {
        copy(text, sizeof text, r->m_LastName);
        name->SetText(text);
    }
    if (known && g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        const int image = r->m_LastKind == RESEARCH_LAST_RIDE ? RIDE_IMAGE : SCENERY_IMAGE;
        t.Reset();
        t.UseTabButtonStyle();
        t.SetButtonFrames(image, image, image, image, 1, 2, 2, 2);
        m_Widgets[RIDESEL_INVENTION] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_Layer), body, GUI_ANCHOR_RIGHT,
                                                    GUI_ANCHOR_TOP, "RideSelectorInvention", -12.0f, -81.0f);
    }
    // Has to come after the picture buttons are made, as it measures them to find the height the
    // page needs.
    FitBodyToResearch();
}

// Makes the body taller when the page's pictures would reach below it. A picture 24 high placed at
// y -81 ends at 81 + 12 = 93, so with the margin the body needs 97. A body that is already high
// enough, or a page without pictures, is left alone.
void LoRideSelector::FitBodyToResearch() {
    GUIFrameView* body = m_Frame.m_Body;
    if (body == nullptr || g_HudTemplates == nullptr)
        return;
    // The lowest picture's lower edge below the body's top, and a margin under it.
    float lowest = 0.0f;
    for (int slot : {RIDESEL_FUNDING, RIDESEL_INVENTION})
        if (GUIObject* picture = m_Widgets[slot]) {
            MthVector2 at{0.0f, 0.0f};
            picture->GetPosition(&at);
            lowest = std::max(lowest, -at.y + picture->GetHeight() / 2.0f);
        }
    const float needed = lowest > 0.0f ? lowest + RESEARCH_BOTTOM_MARGIN : 0.0f;
    const float height = body->GetHeight();
    if (needed <= height)
        return;
    // The first height is kept until ReleasePage puts it back. Growing a second time must not
    // overwrite it with a height that was already enlarged.
    if (m_BodyBeforeResearch <= 0.0f)
        m_BodyBeforeResearch = height;
    g_HudTemplates->SetDragLayoutHeight(m_Frame, needed);
}

void LoRideSelector::ReleasePage() {
    // The research page changes the body's height without touching m_Height. SetHeight would see
    // no difference and return early, so the old height has to be put back here, while the frame
    // still exists.
    if (m_BodyBeforeResearch > 0.0f && g_HudTemplates != nullptr && m_Frame.m_Body != nullptr)
        g_HudTemplates->SetDragLayoutHeight(m_Frame, m_BodyBeforeResearch);
    m_BodyBeforeResearch = 0.0f;
    // The list takes its frames and buttons with it.
    m_Items.clear();
    m_ChosenFrame = nullptr;
    // Children come before their parents: the price before the build button, the marker before the
    // list, the list and the empty text before the item area. A parent takes its children with it,
    // so the other order would leave pointers to destroyed widgets in the later slots.
    for (int slot : {RIDESEL_COST, RIDESEL_BUILD, RIDESEL_MARKER, RIDESEL_LIST, RIDESEL_EMPTY, RIDESEL_ITEM_AREA,
                     RIDESEL_NAME, RIDESEL_DESCRIPTION, RIDESEL_DESIGNS})
        destroy(m_Widgets[slot]);
    // Relies on the research slots being the last in the enum: everything from RIDESEL_RESEARCH to
    // the end belongs to that page and goes with it.
    for (int slot = RIDESEL_RESEARCH; slot < RIDESEL_SLOTS; ++slot)
        destroy(m_Widgets[slot]);
    // Cleared last, because the buttons destroyed with the list hold the addresses of these
    // records.
    m_Pictures.clear();
}

void LoRideSelector::ReleaseWidgets() {
    // The page goes first, since restoring the body's height and destroying the page's children
    // both need the frame that ReleaseSlots then takes away.
    ReleasePage();
    ReleaseSlots(m_Widgets, RIDESEL_SLOTS);
}

// ---- The item list --------------------------------------------------------------------------------------

void LoRideSelector::LayoutItemArea() {
    // The area hangs from the body's top by its centre, so it is moved by half its height to keep
    // the upper edge still. At a window height of 300 it is 235 high with its centre at -117.5,
    // and the growth shows at the bottom. On the research page neither widget exists and nothing
    // happens.
    const float height = m_Height - ITEM_AREA_INSET;
    if (GUIFrameView* area = dynamic_cast<GUIFrameView*>(m_Widgets[RIDESEL_ITEM_AREA])) {
        area->SetSize(m_Width - 6.0f, height);
        area->SetFrameSize(m_Width - 6.0f, height);  // the drawn panel, not only its box
        area->SetPositionXY(0.0f, -height / 2.0f);
    }
    if (GUIMultiView* list = GetItemList())
        list->SetSize(m_Width - 6.0f, height);
}

void LoRideSelector::SetHeight(float height) {
    if (height == m_Height)
        return;
    m_Height = height;
    // The heights count the title as the frame was built with; the template sets the body's.
    const float header = m_Frame.m_Root != nullptr ? m_Frame.m_Root->GetHeight() : 0.0f;
    if (g_HudTemplates != nullptr && m_Frame.m_Body != nullptr)
        g_HudTemplates->SetDragLayoutHeight(m_Frame, height - header);
    LayoutItemArea();
}

float LoRideSelector::ExpandedHeight() const {
    // As tall as the window leaves below the body's top, so the strip of the item's texts under
    // the list stays on screen; never less than the collapsed height.
    HelixEngine* e = HelixEngine::GetInstance();
    GUIObject* body = m_Frame.m_Body;
    GUIObject* root = m_Frame.m_Root;
    if (e == nullptr || body == nullptr || root == nullptr)
        return HEIGHT_EXPANDED;
    const float s = e->GetUIScale() > 0.0f ? e->GetUIScale() : 1.0f;
    MthVector2 lo{0, 0}, hi{0, 0};
    body->GetClipBounds(&lo, &hi);
    // The body's upper bound is in screen pixels and is divided by the UI scale first. With hi.y
    // at 600, a scale of 2, a band of 4 and a title of 20 the result is 300 - 4 + 20 = 316. The
    // title is added because the window's heights include it, and SetHeight subtracts it again.
    const float room = hi.y / s - std::max(build_bar_bottom_band(), EDGE_MARGIN) + root->GetHeight();
    return std::max(m_CollapsedHeight, std::min(HEIGHT_EXPANDED, std::floor(room)));
}

void LoRideSelector::ScrollToChosen() {
    GUIMultiView* list = GetItemList();
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    const HudRide* ride = tool();
    if (content == nullptr || ride == nullptr)
        return;
    const int item = ride->GetSelectorItem();
    if (item < 0 || item >= GetItemCount())
        return;
    // Scrolls to an item at or before the chosen one, so that its neighbours stay in sight. With a
    // pointer this is the first item of its row; by touch it is three items back, so item 7 snaps
    // to item 4 and items 0 to 3 snap to the start.
    const int back = m_Pointer ? POINTER_COLUMNS * (item / POINTER_COLUMNS) : (item >= 3 ? item - 3 : 0);
    m_ChosenFrame = m_Items[size_t(item)].m_Frame;
    if (GUIObject* target = m_Items[size_t(back)].m_Frame)
        content->SnapToChild(target, true);
}

int LoRideSelector::ItemOf(const GUIObject* object) const {
    // Items whose widgets could not be made hold null pointers, so a null object would otherwise
    // match the first of them.
    if (object == nullptr)
        return -1;
    // Both the frame and the button count as the item. In pointer mode the button takes no presses
    // and the frame is the sender; by touch the button can be the sender too.
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_Items[size_t(i)].m_Frame == object || m_Items[size_t(i)].m_Button == object)
            return i;
    return -1;
}

int LoRideSelector::TabOf(const GUIObject* object) const {
    if (object == nullptr)
        return -1;
    for (int tab = 0; tab < TABS; ++tab)
        if (m_Widgets[RIDESEL_TAB + tab] == object)
            return tab;
    return -1;
}

// Makes one item the choice everywhere at once: frame colours, marker, the tool's record and the
// strip's texts. It runs on mere hovering in pointer mode as well, so it must not start a ride;
// that is left to Choose. The pressed flag only changes the chosen frame's colour.
void LoRideSelector::SelectItem(int item, bool pressed) {
    HudRide* ride = tool();
    int count = 0;
    const RideSelectorEntry* entries = Entries(GetTab(), &count);
    // Only an item the list holds is ever chosen.
    if (item < 0 || item >= count || item >= GetItemCount())
        item = -1;
    for (int i = 0; i < GetItemCount(); ++i)
        if (GUIFrameView* f = dynamic_cast<GUIFrameView*>(m_Items[size_t(i)].m_Frame))
            f->SetFrameColor(i != item ? SCREEN_INK_SLATE : pressed ? ITEM_PRESSED : SCREEN_INK_GOLD);
    if (GUIObject* marker = m_Widgets[RIDESEL_MARKER]) {
        GUIObject* under = item >= 0 ? m_Items[size_t(item)].m_Frame : nullptr;
        screen_show(marker, under != nullptr);
        if (under != nullptr) {
            MthVector2 at{0.0f, 0.0f};
            under->GetPosition(&at);
            marker->SetPositionXY(at.x, at.y);
        }
    }
    if (ride != nullptr)
        ride->SetSelectorItem(item);
    // With nothing chosen the strip is emptied and the tool's positioning cleared. Returning here
    // also keeps the -1 from being used as an index below.
    if (item < 0) {
        screen_set_text(m_Widgets[RIDESEL_NAME], "");
        screen_set_text(m_Widgets[RIDESEL_DESCRIPTION], "");
        screen_set_text(m_Widgets[RIDESEL_DESIGNS], "");
        screen_set_text(m_Widgets[RIDESEL_COST], "");
        if (ride != nullptr)
            ride->ClearPositioning();
        return;
    }
    const RideSelectorEntry& e = entries[item];
    char text[TEXT_BYTES];
    std::snprintf(text, sizeof text, "%.*s", RIDE_SELECTOR_NAME_BYTES - 1, e.m_Name);
    screen_set_text(m_Widgets[RIDESEL_NAME], text);
    std::snprintf(text, sizeof text, "%.*s", RIDE_SELECTOR_DESCRIPTION_BYTES - 1, e.m_Description);
    screen_set_text(m_Widgets[RIDESEL_DESCRIPTION], text);
    char price[MONEY_BYTES] = "";
    if (e.m_EstimatedPrice != 0) {
        // One byte shorter than price, which leaves room for the plus sign: at most 62 characters
        // of money, the + and the terminator make 64. The plus is added when m_Flags[0] is set,
        // and an estimate of 0 leaves the price empty.
        char money[MONEY_BYTES - 1];
        format_money_whole(money, sizeof money, e.m_EstimatedPrice);
        std::snprintf(price, sizeof price, e.m_Flags[0] != 0 ? "%s+" : "%s", money);
    }
    if (ride != nullptr)
        ride->SetChosen(e.m_RideType, e.m_VehicleSlot, 0, 0);
    if (!m_Pointer)
        screen_set_text(m_Widgets[RIDESEL_COST], price);
    else if (NoMoney())
        screen_set_text(m_Widgets[RIDESEL_COST], "");
    else {
        std::snprintf(text, sizeof text, "%s: %s", hud_text("HUD_COST"), price);
        screen_set_text(m_Widgets[RIDESEL_COST], text);
    }
    // The count of designs takes precedence, with the singular wording for exactly 1. The note on
    // a custom layout appears when there are no designs and m_Flags[1] is set; otherwise the line
    // is blanked, as text still holds an earlier string.
    if (e.m_DesignCount > 0)
        std::snprintf(text, sizeof text, "%d %s", e.m_DesignCount,
                      hud_text(e.m_DesignCount == 1 ? "HUD_RIDE_DESIGN_AVAILABLE" : "HUD_RIDE_DESIGNS_AVAILABLE"));
    else if (e.m_Flags[1] != 0)
        std::snprintf(text, sizeof text, "%s", hud_text("HUD_RIDE_CUSTOM_DESIGNED_LAYOUT"));
    else
        text[0] = '\0';
    screen_set_text(m_Widgets[RIDESEL_DESIGNS], text);
}

// Brings the touch mode's build button in line with the tool's choice. Update calls it over and
// over on the item pages, so each branch sets the text, justification and position it needs and
// does not count on what the last call left.
void LoRideSelector::RefreshBuildButton() {
    GUIButtonFrame* build = GUIButtonFrame::FromObject(m_Widgets[RIDESEL_BUILD]);
    if (build == nullptr)
        return;
    GUIText* label = build->GetLabel();
    const HudRide* ride = tool();
    if (ride == nullptr) {
        build->SetEnabled(false);
        if (label != nullptr)
            label->SetText("");
        return;
    }
    if (ChosenEntry() == nullptr) {
        build->SetEnabled(false);
        if (label != nullptr) {
            label->SetText("Select ride");
            label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
            label->SetPositionXY(0.0f, 0.0f);
        }
        return;
    }
    build->SetEnabled(true);
    if (label == nullptr)
        return;
    if (NoMoney()) {
        label->SetText(hud_text("HUD_SCENERY_BUILD"));
        label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        label->SetPositionXY(0.0f, 0.0f);
    } else {
        char text[TEXT_BYTES];
        std::snprintf(text, sizeof text, "%s:", hud_text("HUD_SCENERY_BUILD"));
        label->SetText(text);
        label->SetHorzJustify(GUIText::JUSTIFY_LEFT);
        // The price stands at the button's right end, so the label moves to the left one: -96 / 2
        // + 4 = -44 from the centre. Without money there is no price to make room for, and the
        // label is centred.
        label->SetPositionXY(-BUILD_WIDTH / 2.0f + 4.0f, 0.0f);
    }
}

// ---- Choosing ------------------------------------------------------------------------------------------

void LoRideSelector::Choose() {
    HudRide* ride = tool();
    const RideSelectorEntry* entry = ChosenEntry();
    if (ride == nullptr || entry == nullptr || g_GameSession == nullptr)
        return;
    // Copied out of the game's record up front, so the calls below do not depend on the entry once
    // a ride has been created or this window closed.
    const int vehicle = entry->m_VehicleSlot, type = entry->m_RideType;
    if (entry->m_DesignCount <= 0) {
        const RideConstructionState& state = ride->CreateRide(vehicle, type, 0, 0);
        if (state.m_Result < 0) {
            ride->ClearPositioning();
            if (g_HudManager != nullptr) {
                char text[RIDE_CONSTRUCTION_MESSAGE_BYTES];
                hud_ride_error_text(text, sizeof text, state);
                g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
            }
            return;
        }
        ride->CopyState(state);
        if (!screen_layout_open(LAYOUT_RIDE_CONSTRUCTION)) {
            // This closes the window the code is running in. What follows uses just the local ride
            // pointer and the state, and no members.
            ride->CloseRideSelector();
            ride->OpenRideConstruction(state, false, 0);
        }
        return;
    }
    if (!screen_layout_open(LAYOUT_RIDE_DESIGN)) {
        ride->CloseRideSelector();
        ride->OpenRideDesignList(vehicle, type);
    }
}

// Opens the tab that holds a given ride and selects it. If no tab has it, the tool's tab and item
// stay as they were and the same page is built afresh.
void LoRideSelector::SelectRide(int vehicleEntry, int rideType) {
    ReleasePage();
    if (g_GameSession != nullptr)
        m_Groups = g_GameSession->GetRideSelectorGroups();
    int foundTab = -1, foundItem = -1;
    // The first pass wants the type and the vehicle to match, the second accepts the type alone. A
    // search for type 5 with vehicle 12 thus prefers that pair in a later tab over type 5 with
    // vehicle 9 in an earlier one, and takes the latter only when the pair is nowhere.
    for (int pass = 0; pass < 2 && foundTab < 0; ++pass)
        for (int tab = 0; tab < TABS && foundTab < 0; ++tab) {
            int count = 0;
            const RideSelectorEntry* entries = Entries(tab, &count);
            for (int i = 0; i < count; ++i)
                if (entries[i].m_RideType == rideType && (pass == 1 || entries[i].m_VehicleSlot == vehicleEntry)) {
                    foundTab = tab;
                    foundItem = i;
                    break;
                }
        }
    if (HudRide* ride = tool(); ride != nullptr && foundTab >= 0) {
        ride->SetSelectorTab(foundTab);
        ride->SetSelectorItem(foundItem);
    }
    ShowPage(m_Pointer);
}

void LoRideSelector::SelectTab(int tab) {
    // The range is checked before anything is released, so a wrong number leaves the present page
    // standing.
    if (tab < 0 || tab >= TABS) {
        engine_log("LoRideSelector: tab %d not shown", tab);
        return;
    }
    HudRide* ride = tool();
    if (ride != nullptr) {
        ride->ClearPlaced();
        // The tool has to hold the new tab before ShowPage, which asks GetTab what to build. The
        // item is reset to -1 so that BuildItems starts the new tab at its first entry.
        ride->SetSelectorTab(tab);
        ride->SetSelectorItem(-1);
    }
    ReleasePage();
    ShowPage(tab == RESEARCH_TAB);
}

void LoRideSelector::ShowPage(bool collapse) {
    // Collapsing comes before the page is built, so that the page is laid out for the final height
    // and the research page measures the collapsed body. The old page must already be released by
    // the caller.
    if (collapse && m_Expanded) {
        m_Expanded = false;
        SetHeight(m_CollapsedHeight);
    }
    UpdateTabs();
    if (GetTab() == RESEARCH_TAB)
        BuildResearch();
    else
        BuildItems();
}

void LoRideSelector::ActivateTab(int tab) {
    SelectTab(tab);
    if (m_Pointer && m_Expanded && tab != RESEARCH_TAB) {
        LayoutItemArea();
        ScrollToChosen();
    }
}

void LoRideSelector::Refresh() {
    // Just the research page is rebuilt. An item page is left alone, which spares the player's
    // selection and scroll position.
    if (GetTab() != RESEARCH_TAB)
        return;
    ReleasePage();
    BuildResearch();
}

bool LoRideSelector::OnBack() {
    // The close button is disabled before the tool ends, so it cannot be pressed again while the
    // window is on its way out.
    screen_enable(m_Frame.m_Close, false);
    CloseTool();
    build_bar_windows_after_tool();
    return true;
}

void LoRideSelector::OpenFunding() {
    // The global is taken into a local, which stays usable after CloseTool below has ended the
    // tool and with it this window.
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts != nullptr) {
        // An open finance window is raised and reused, unless it is already closing; then it
        // counts as absent and a new one is opened if there is room.
        if (HudLayout* open = layouts->FindLayout(LAYOUT_FINANCE); open != nullptr && !open->IsFinished()) {
            open->Raise();
            open->SelectTab(FINANCE_RESEARCH_TAB);
        } else if (layouts->MakeRoomForInfoWindow()) {
            if (HudLayout* opened = layouts->OpenLayout(LAYOUT_FINANCE, true))
                opened->SelectTab(FINANCE_RESEARCH_TAB);
        }
    }
    // With no room the tool still closes, as the player asked to leave it.
    CloseTool();
    // The other info windows come back only if no construction mode is active after the close. If
    // another tool is still running they stay away.
    if (layouts != nullptr && (g_HudManager == nullptr || g_HudManager->GetConstructionMode() == HUD_CONSTRUCTION_NONE))
        layouts->RestoreInfoLayouts();
}

// Follows the picture of the last development, using what BuildResearch stored. A ride leads to
// its entry in this window and scenery to the scenery tool's group; with any other kind nothing
// happens.
void LoRideSelector::ShowInvention() {
    if (m_ResearchKind == RESEARCH_LAST_RIDE) {
        if (HudRide* ride = tool())
            ride->ClearPlaced();
        SelectRide(m_ResearchEntry, m_ResearchType);
    } else if (m_ResearchKind == RESEARCH_LAST_SCENERY) {
        const int group = m_ResearchEntry;
        // Opening the scenery tool ends the ride tool and with it this window: nothing of it
        // is used after.
        if (g_HudGame != nullptr)
            g_HudGame->OpenSceneryTool();
        if (g_HudLayoutManager != nullptr)
            if (HudLayout* selector = g_HudLayoutManager->FindLayout(LAYOUT_SCENERY_SELECTOR))
                selector->SelectTab(group);
    }
}

// ---- Input ----------------------------------------------------------------------------------------------

void LoRideSelector::OnInputPressed(int keyCode, int) {
    if (AcceptsInput() && tool() != nullptr)
        screen_cancel_construction(this, keyCode);
}

void LoRideSelector::OnMouseWheel(float, float dy) {
    if (g_HudTemplates == nullptr)
        return;
    // The wheel's vertical motion drives both forms of the list: up and down for the pointer's
    // grid, sideways for the single row of the touch mode.
    if (m_Pointer)
        g_HudTemplates->ScrollListByWheel(GetItemList(), 0.0f, dy, 1.0f);
    else
        g_HudTemplates->ScrollListHorizontallyByWheel(GetItemList(), 0.0f, dy, 1.0f);
}

void LoRideSelector::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    // The base class has handled the event by now and may have finished this window, in which case
    // its widgets are not acted on any more.
    if (IsFinished() || g_HudManager == nullptr)
        return;
    HudManager& hud = *g_HudManager;
    const int item = ItemOf(sender);
    const int tab = TabOf(sender);
    // A button held on the park means the pointer is in the middle of something there. Passing
    // over the list must not change the selection then.
    const bool parkButtonHeld = g_Hud3DView != nullptr && g_Hud3DView->IsMouseButtonHeld();
    switch (eventType) {
    case GUI_EVENT_TOUCH_ENTER:
        if (item >= 0 && m_Pointer && !parkButtonHeld) {
            SelectItem(item, false);
            RefreshBuildButton();
        }
        break;
    case GUI_EVENT_TOUCH_LEAVE:
        if (sender == m_Frame.m_CloseHit)
            hud.ReleaseButton(m_Frame.m_Close);
        break;
    case GUI_EVENT_PRESS:
        if (sender == m_Frame.m_CloseHit) {
            hud.PressButton(m_Frame.m_Close);
        } else if (item >= 0) {
            // A pointer press shows the pressed colour and arms the click, with the present
            // position as the point PointerHover measures from next. By touch a press on an item
            // changes nothing here; the choice waits for the release.
            if (m_Pointer) {
                SelectItem(item, true);
                RefreshBuildButton();
                m_ClickAllowed = true;
                if (HelixEngine* e = HelixEngine::GetInstance())
                    m_LastPointer = e->GetPointerPosition();
            }
        } else if (sender == m_Frame.m_Close || sender == m_Widgets[RIDESEL_FUNDING] ||
                   sender == m_Widgets[RIDESEL_INVENTION] || sender == m_Widgets[RIDESEL_BUILD] ||
                   (tab >= 0 && tab != GetTab())) {
            hud.PlayClickSound();
        }
        break;
    case GUI_EVENT_RELEASE:
        if (sender == m_Frame.m_Close || sender == m_Frame.m_CloseHit) {
            hud.PlayReleaseSound();
            OnBack();
        } else if (sender == m_Widgets[RIDESEL_FUNDING]) {
            hud.PlayReleaseSound();
            OpenFunding();
        } else if (sender == m_Widgets[RIDESEL_INVENTION]) {
            hud.PlayReleaseSound();
            ShowInvention();
        } else if (sender == m_Widgets[RIDESEL_BUILD]) {
            hud.PlayReleaseSound();
            Choose();
        } else if (item >= 0) {
            // The click was given up because the pointer moved too far. By touch the flag keeps
            // the true set in the constructor, as PointerHover runs in pointer mode alone.
            if (!m_ClickAllowed)
                break;
            hud.PlayReleaseSound();
            if (HudRide* ride = tool())
                ride->ClearPlaced();
            SelectItem(item, false);
            RefreshBuildButton();
            // With a pointer one click selects and builds, by touch the build button is the second
            // step. Choose may close this window, so it comes last.
            if (m_Pointer)
                Choose();
        } else if (tab >= 0) {
            if (tab != GetTab()) {
                hud.PlayReleaseSound();
                ActivateTab(tab);
            } else {
                // A release on the open tab builds nothing, but the toggle states are set again so
                // that the tab stays lit.
                UpdateTabs();
            }
        }
        break;
    case GUI_EVENT_DRAG_START:
        // While the window is dragged by its title PointerHover stands still, so the list does not
        // open or close under the moving pointer.
        if (sender == m_Frame.m_Root)
            m_TitleDragged = true;
        break;
    case GUI_EVENT_DRAG_END:
        if (sender == m_Frame.m_Root)
            m_TitleDragged = false;
        break;
    default: break;
    }
}

bool LoRideSelector::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    if (finished || IsFinished())
        return finished;
    GUIMultiView* list = GetItemList();
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr && content != nullptr && m_Frame.m_Root != nullptr) {
        // The window changes layers as it is raised; the item list goes with it.
        const int layer = engine->GetGUIObjectLayer(m_Frame.m_Root);
        // The content's layer is compared first, so it is moved only when it differs from the
        // frame's and not at each update.
        if (layer >= 0 && engine->GetGUIObjectLayer(content) != layer)
            engine->MoveGUIObjectToLayer(content, layer);
    }
    if (GetTab() != RESEARCH_TAB)
        RefreshBuildButton();
    if (m_Pointer)
        PointerHover();
    return false;
}

void LoRideSelector::PointerHover() {
    HelixEngine* e = HelixEngine::GetInstance();
    if (m_TitleDragged || g_Hud3DView == nullptr || e == nullptr || g_HudManager == nullptr)
        return;
    const MthVector2 p = e->GetPointerPosition();
    if (g_HudManager->IsBeyondDragThreshold(m_LastPointer, p))
        m_ClickAllowed = false;
    m_LastPointer = p;
    if (GetTab() == RESEARCH_TAB) {
        m_Expanded = false;
        return;
    }
    if (m_Expanded) {
        // Opening and closing use different areas. The list opens when the pointer is over the
        // items, but closes only when it leaves the window as a whole, so the tabs and the strip
        // can be reached without the list folding up.
        if (!HitTest(p)) {
            SetHeight(m_CollapsedHeight);
            ScrollToChosen();
            m_Expanded = false;
        }
        return;
    }
    if (!g_Hud3DView->IsMouseButtonHeld() && hud_widget_covers(m_Widgets[RIDESEL_ITEM_AREA], p)) {
        // The height is set before scrolling, because where the chosen row comes to rest depends
        // on the list's new size.
        SetHeight(ExpandedHeight());
        ScrollToChosen();
        m_Expanded = true;
        // The opened list reaches down where the tutorial hints stand: the hint (the list's own,
        // or any other) leaves while the player chooses, and the next waits (HudTutorialManager).
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->ResetTutorialHints();
    }
}

// ---- The rest -------------------------------------------------------------------------------------------

bool LoRideSelector::OwnsWidget(GUIObject* object) {
    // Slots without a widget are null, so a null object would be found among them and reported as
    // this window's own.
    if (object == nullptr)
        return false;
    for (GUIObject* w : m_Widgets)
        if (w == object)
            return true;
    // The item frames and buttons are not in m_Widgets, they live in m_Items and have to be asked
    // for separately.
    return ItemOf(object) >= 0;
}
