// The scenery selector window: frame, tabs, item list, choice, remembered items, hover preview,
// expand and collapse, the window's life.
#include "hud/screens/construction/LoScenerySelector.h"
#include "hud/screens/common/ScreenFree.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/HelixEngine.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIMultiViewBasalt.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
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
#include "hud/screens/construction/HudScenery.h"
#include "hud/screens/editor/HudEditor.h"

// The layout is registered as opened with an argument, but the window takes none: its constructor
// starts from its own defaults.
HUD_LAYOUT(LAYOUT_SCENERY_SELECTOR, HUD_OPEN_LAYOUT | HUD_OPEN_WITH_ARG, lo_scenery_selector_create) {
    return new LoScenerySelector();
}

namespace {

// These ids are how item frames and buttons are found again: GetItemFrame and GetItemButton
// rebuild the id, and ItemIndexOf parses it. Each format must end in "%d", because the parser
// drops the last two characters to get the prefix.
constexpr const char* TAB_NAME = "ScenerySelectorTab%d";
constexpr const char* ITEM_NAME = "ScenerySelectorItem%d";
constexpr const char* FRAME_NAME = "ScenerySelectorFrame%d";
constexpr const char* HINT_KEY = "HUD_SCENERY_TAP_TO_MATCH_HEIGHT";
// Room for the longest id: "ScenerySelectorFrame" is 20 characters, and an int adds at most 11
// more and the terminator.
constexpr int NAME_BYTES = 40;
constexpr float TAB_X = 14.0f;
constexpr float POINTER_ITEM_WIDTH = 48.0f;
// A step of 56 with frames 48 wide leaves 8 units between columns.
constexpr float POINTER_COLUMN_STEP = 56.0f;
constexpr float ROW_GAP = 8.0f;
constexpr float TOUCH_ITEM_GAP = 8.0f;
constexpr float TOUCH_MIN_PICTURE = 24.0f;
constexpr float LINE_SCALE = 0.65f;
constexpr float LINE_BOX_LESS = 246.0f;
constexpr float LINE_BOX_LEFT = 104.0f;
constexpr int PANEL_FRAME = 12;
constexpr int LIST_PANEL_FRAME = 13;
constexpr int ITEM_IMAGE = 12;
constexpr int ITEM_TOGGLED_IMAGE = 13;
constexpr float BAR_THICKNESS = 4.0f;
constexpr float BAR_OFFSET = -5.0f;
constexpr float POINTER_ARROW_SIZE = 16.0f;
constexpr float TOUCH_ARROW_SIZE = 24.0f;
constexpr float WHEEL_FACTOR = 1.0f;

// The tool can go away while the window still stands, so it is asked for anew and checked for null
// instead of being kept in a member.
HudScenery* tool() { return g_HudScenery; }

// Without an engine the answer is a point just outside the screen's corner, not a position within
// it.
MthVector2 pointer_position() {
    HelixEngine* e = HelixEngine::GetInstance();
    return e != nullptr ? e->GetPointerPosition() : MthVector2{-1.0f, -1.0f};
}

// While a button is held over the park view the pointer is busy there, so hovering items and
// expanding the window wait.
bool park_mouse_held() { return g_Hud3DView != nullptr && g_Hud3DView->IsMouseButtonHeld(); }

void tint(GUIObject* widget, const float colour[4]) {
    if (widget != nullptr)
        widget->SetColorV(colour);
}

// The widest image of a picture's frames (its frame count bounded by the record's arrays).
float widest_image(const SpritePreviewRecord& picture) {
    const int frames = picture.m_FrameCount < SPRITE_PREVIEW_FRAMES ? picture.m_FrameCount : SPRITE_PREVIEW_FRAMES;
    // A picture with no frames gives 0, and the caller's minimum width then applies.
    float widest = 0.0f;
    for (int f = 0; f < frames; ++f)
        if (float(picture.m_Width[f]) > widest)
            widest = float(picture.m_Width[f]);
    return widest;
}

// Reads the number back out of a widget id: with ITEM_NAME, "ScenerySelectorItem12" gives 12,
// while "ScenerySelectorItem" and "ScenerySelectorItem1x" give -1. A null id or another prefix
// gives -1 as well.
int index_by_format(const char* id, const char* format) {
    if (id == nullptr)
        return -1;
    // Every format here ends with its number: the prefix is the format without "%d".
    const size_t prefix = std::strlen(format) - 2;
    if (std::strncmp(id, format, prefix) != 0)
        return -1;
    const char* digits = id + prefix;
    if (*digits == '\0')
        return -1;
    int value = 0;
    for (const char* c = digits; *c != '\0'; ++c) {
        // The size test comes before the multiplication, so the value can reach at most 1000 * 10
        // + 9 = 10009 and never overflows.
        if (*c < '0' || *c > '9' || value > 1000)
            return -1;
        value = value * 10 + (*c - '0');
    }
    return value;
}

}  // namespace

namespace {
// The newest window: a closed one may wait in its slot for a frame while the next opens.
LoScenerySelector* s_OpenSelector = nullptr;
}  // namespace

// A window that has finished but not yet been destroyed is not handed out, so callers get null and
// not a closing window.
LoScenerySelector* lo_scenery_selector() {
    return s_OpenSelector != nullptr && !s_OpenSelector->IsFinished() ? s_OpenSelector : nullptr;
}

float LoScenerySelector::WidthFor(bool pointer, int tabCount) {
    if (pointer)
        return POINTER_WIDTH;
    // The touch window grows with the number of tabs and has a minimum width, so a short tab list
    // still leaves room for the items.
    const float width = TAB_STEP * float(tabCount) + 8.0f;
    return width < TOUCH_MIN_WIDTH ? TOUCH_MIN_WIDTH : width;
}

float LoScenerySelector::PointerWidthOn(float screenUnits) {
    const float room = screenUnits - 2.0f * SCREEN_EDGE_MARGIN;
    // The comparisons are negated so that a NaN also ends up at the full width. An unknown screen
    // width of zero or less does the same, and the window narrows only when the room is really
    // smaller.
    if (!(screenUnits > 0.0f) || !(room < POINTER_WIDTH))
        return POINTER_WIDTH;
    // The narrowing stops at POINTER_MIN_WIDTH, even on a screen that offers less.
    return room > POINTER_MIN_WIDTH ? room : POINTER_MIN_WIDTH;
}

int LoScenerySelector::PointerColumnsIn(float listWidth) {
    // The first frame's centre is half a frame in, the others a column step apart.
    const float past = listWidth - POINTER_ITEM_WIDTH;
    // For a list 300 wide, 300 - 48 = 252 holds four whole steps of 56, so five columns: the last
    // frame ends at 24 + 4 * 56 + 24 = 272, and a sixth would need 328. A list narrower than one
    // frame still gets one column, which keeps the later division valid.
    const int columns = past > 0.0f ? int(past / POINTER_COLUMN_STEP) + 1 : 1;
    return columns < POINTER_COLUMNS ? columns : POINTER_COLUMNS;
}

// ---- Construction -------------------------------------------------------------------------------------

LoScenerySelector::LoScenerySelector() {
    // This must be known before BuildWidgets, which takes the width, the columns and the scroll
    // direction from it.
    m_Pointer = g_HudManager != nullptr && g_HudManager->IsMouseUI();
    if (g_HudManager != nullptr) {
        g_HudManager->PlayWindowSound();
        g_HudManager->CancelParkInfoModes();
    }
    m_HeldColourButton = HELD_COLOUR_NONE;
    m_LocatedX = m_LocatedY = m_LocatedHeight = m_LocatedEdge = m_LocatedQuadrant = -1;
    m_Expanded = false;
    // Set before the widgets are built, so that code running during the build can already find
    // this window.
    s_OpenSelector = this;
    BuildWidgets();
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
}

LoScenerySelector::~LoScenerySelector() {
    // When a newer window has taken the pointer, this one leaves it alone; clearing it would make
    // the newer window impossible to find.
    if (s_OpenSelector == this)
        s_OpenSelector = nullptr;
    ReleaseWidgets();
}

void LoScenerySelector::ReadTabList() { m_TabList = hud_scenery_tab_list(); }

const SceneryTab* LoScenerySelector::CurrentTab() const { return scenery_tab_at(m_TabList, int(m_CurrentTab)); }

const SceneryTabItem* LoScenerySelector::SelectedItem() const {
    return tool() != nullptr ? scenery_tab_item_at(CurrentTab(), tool()->GetSelectedItem()) : nullptr;
}

// Builds from the outside in: sizes, frame, tabs, list panel, text lines, items. Each stage needs
// the parent made before it, and a missing parent leaves the later members null, which the other
// methods check for.
void LoScenerySelector::BuildWidgets() {
    ReadTabList();
    m_InfoLayer = AcquireInfoLayer();
    m_TitleOffset = TITLE_OFFSET;
    const int tabs = scenery_tab_count(m_TabList);
    m_Width = WidthFor(m_Pointer, tabs);
    // On a small screen the pointer window narrows to fit, with fewer columns; the list
    // scrolls down to the rest.
    if (m_Pointer)
        m_Width = PointerWidthOn(screen_units_wide());
    // The list width follows from the final window width and the columns from the list width, so
    // these must be computed in this order.
    m_ListWidth = m_Width - 28.0f;
    m_Columns = m_Pointer ? PointerColumnsIn(m_ListWidth) : POINTER_COLUMNS;
    m_ListHeight = LIST_HEIGHT;
    // A first value only: BuildItemList replaces it with the height of the list it has really
    // made.
    m_FrameHeight = m_ListHeight - 2.0f;
    m_LineBoxWidth = GetBaseLineBoxWidth();
    m_LineBoxCentre = GetBaseLineBoxCentre();
    m_LineBaseline = 12.0f;
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetPanelFrame(PANEL_FRAME);
    if (t.BuildDragLayoutFrame(m_Frame, m_InfoLayer, HUD_PLACE_TOP_LEFT, true, false, true, false, m_Width,
                               COLLAPSED_HEIGHT) == nullptr)
        return;
    for (int i = 0; i < tabs; ++i)
        BuildTabButton(i);
    if (m_Frame.m_Body != nullptr) {
        t.Reset();
        t.SetPanelFrame(LIST_PANEL_FRAME);
        t.SetPanelColour(SCREEN_INK_BARK[0], SCREEN_INK_BARK[1], SCREEN_INK_BARK[2], SCREEN_INK_BARK[3]);
        m_ListFrame =
            t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_InfoLayer), m_Frame.m_Body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP,
                        nullptr, m_ListWidth / 2.0f + 4.0f, -32.5f, m_ListWidth + 4.0f, m_ListHeight + 2.0f);
        BuildToolPanel();
    }
    // The texts come before the items because BuildItemList ends by writing the chosen item's name
    // into m_ItemLine; made the other way round, the line would start out empty.
    BuildTexts();
    BuildItemList();
    RefreshTabLooks();
    Update(0.0f);
    m_Height = COLLAPSED_HEIGHT;
    t.SetDragLayoutHeight(m_Frame, COLLAPSED_HEIGHT);
    // Collapse returns to this height, and FitExpanded uses it as its lower limit.
    m_CollapsedHeight = COLLAPSED_HEIGHT;
}

void LoScenerySelector::BuildTabButton(int tab) {
    const SceneryTab* entry = scenery_tab_at(m_TabList, tab);
    // Tabs beyond TAB_SLOTS get no button, so the array is never written past its end.
    if (g_HudTemplates == nullptr || m_Frame.m_Main == nullptr || entry == nullptr || tab < 0 || tab >= TAB_SLOTS)
        return;
    char name[NAME_BYTES];
    std::snprintf(name, sizeof name, TAB_NAME, tab);
    // Tabs stand side by side from x = 14, one TAB_STEP apart, so the position follows from the
    // index alone.
    const float x = TAB_X + TAB_STEP * float(tab), y = -m_TitleOffset - 10.0f;
    if (m_Tabs[tab] == nullptr) {
        g_HudTemplates->Reset();
        m_Tabs[tab] =
            g_HudTemplates->MakeBasaltDrawButton(lo_box_spawn(GUITYPE_BUTTON_BASALT_DRAW, m_InfoLayer), m_Frame.m_Main,
                                                 GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, &entry->m_Preview, name, x, y);
        return;
    }
    // On a refresh the existing button is reused. It gets its picture again because another group
    // may now stand at this index.
    GUIButtonBasaltDraw* button = m_Tabs[tab];
    button->SetObject(&entry->m_Preview, true);
    button->SetId(name);
    button->SetPositionXY(x, y);
}

// The lines made here share one centre and baseline and start empty, so whichever holds text
// appears in that same place.
GUIText* LoScenerySelector::MakeLine() {
    GUIText* text = screen_text(m_InfoLayer, m_Frame.m_Body, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, m_LineBoxCentre,
                                m_LineBaseline, LINE_SCALE, SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER);
    if (text == nullptr)
        return nullptr;
    text->SetPremultipliedAlpha(true);
    text->SetText("");
    return text;
}

void LoScenerySelector::BuildTexts() {
    if (m_Frame.m_Body == nullptr)
        return;
    m_ItemLine = MakeLine();
    m_RemovalLine = MakeLine();
    m_RepairLine = MakeLine();
    m_Hint = MakeLine();
    if (m_Hint != nullptr) {
        m_Hint->SetText(hud_text(hud_input_key(HINT_KEY, screen_pointer_mode())));
        // The hint is the only line that gets its text at once, so it has to be hidden until it is
        // wanted.
        m_Hint->SetCanDraw(false);
    }
}

// ---- The item list ----------------------------------------------------------------------------------

void LoScenerySelector::MakeItemPicture(int item, int rotation) {
    if (item < 0 || item >= ITEM_SLOTS)
        return;
    SpritePreviewRecord& picture = m_ItemPictures[item];
    // Cleared first, so a slot with no item behind it holds an empty picture and not the one from
    // the tab before.
    picture = SpritePreviewRecord{};
    const SceneryTabItem* entry = scenery_tab_item_at(CurrentTab(), item);
    if (entry == nullptr)
        return;
    const SpritePreviewRecord& source = entry->m_Preview;
    picture = source;
    // The frame count is bounded by the record's arrays before it is used as a divisor.
    const int frames = source.m_FrameCount < 1                       ? 1
                       : source.m_FrameCount > SPRITE_PREVIEW_FRAMES ? SPRITE_PREVIEW_FRAMES
                                                                     : source.m_FrameCount;
    // The double remainder also brings negative rotations into range: with 4 frames, 5 gives 1,
    // and -1 gives -1, then 3.
    const int f = ((rotation % frames) + frames) % frames;
    // The chosen frame is written into place 0 and the count cut to 1. The other frames copied
    // along with the record are thereby out of use.
    picture.m_FrameCount = 1;
    picture.m_Width[0] = source.m_Width[f];
    picture.m_Height[0] = source.m_Height[f];
    for (int i = 0; i < SPRITE_PREVIEW_IMAGES; ++i) {
        picture.m_Images[0][i] = source.m_Images[f][i];
        picture.m_PlacedX[0][i] = source.m_PlacedX[f][i];
        picture.m_PlacedY[0][i] = source.m_PlacedY[f][i];
        picture.m_OwnX[0][i] = source.m_OwnX[f][i];
        picture.m_OwnY[0][i] = source.m_OwnY[f][i];
    }
}

void LoScenerySelector::BuildItemList() {
    // Each tab has its own remembered item, and a negative value means that none was chosen.
    // Without a manager the first item is taken.
    const int remembered = g_HudManager != nullptr ? g_HudManager->GetToolSetting(int(m_CurrentTab)) : 0;
    m_Highlighted = nullptr;
    if (m_ListFrame == nullptr)
        return;
    const float listW = m_ListWidth, listH = m_ListHeight;
    m_Preview = GUIMultiViewBasalt::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW_BASALT, m_InfoLayer));
    if (m_Preview != nullptr) {
        screen_place(m_Preview, m_ListFrame, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, listW / 2.0f + 2.0f, 0.0f,
                     listW - 2.0f, listH);
        m_Preview->SetColorV(SCREEN_INK_CLEAR);
    }
    m_List = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, m_InfoLayer));
    if (m_List != nullptr) {
        // The list normally sits inside the preview view; if that could not be made, it hangs
        // directly from the list frame.
        screen_place(m_List, m_Preview != nullptr ? static_cast<GUIObject*>(m_Preview) : m_ListFrame, GUI_ANCHOR_CENTER,
                     GUI_ANCHOR_CENTER, 0.0f, 0.0f, listW - 2.0f, listH);
        m_List->SetOrderType(GUIMultiView::ORDER_TOP);
        m_List->SetColorV(SCREEN_INK_CLEAR);
        if (GUIContentView* content = m_List->GetContentView())
            content->SetColorV(SCREEN_INK_CLEAR);
        // The pointer arrangement scrolls down through rows, the touch arrangement sideways along
        // a single row, so each gets bars and arrows for its own direction.
        if (m_Pointer) {
            m_List->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_RIGHT, BAR_THICKNESS, BAR_OFFSET);
            m_List->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW,
                                            POINTER_ARROW_SIZE, 0.0f, -1.0f);
        } else {
            m_List->AddHorizontalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_BOTTOM, BAR_THICKNESS, BAR_OFFSET);
            m_List->AddHorizontalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW,
                                              TOUCH_ARROW_SIZE, 0.0f, -1.0f);
        }
        // Taken from the list's real height. PointerItemPosition and TintFrames use the same
        // value, so frames and marker stay in step.
        m_FrameHeight = m_List->GetHeight() - 2.0f;
    }
    // The tool's index belongs to the items shown before and would name a different one here, so
    // it is cleared until the remembered item is set below.
    if (tool() != nullptr)
        tool()->SetSelectedItem(-1);
    m_ItemSlots = 0;
    GUIContentView* content = m_List != nullptr ? m_List->GetContentView() : nullptr;
    if (content == nullptr || g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    const float fh = m_FrameHeight;
    if (m_Pointer) {
        // The marker is an invisible view that TintFrames moves along with the chosen item.
        // ScrollListToMarker scrolls to it, so the chosen row can be brought into view without
        // knowing its frame.
        m_Marker = screen_view(m_InfoLayer, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 24.0f, fh / 2.0f - 1.0f,
                               POINTER_ITEM_WIDTH, fh, SCREEN_INK_CLEAR);
        if (m_Marker != nullptr) {
        }
    }
    const SceneryTab* tab = CurrentTab();
    const int count = scenery_tab_item_count(tab);
    float touchWidth = TOUCH_MIN_PICTURE;
    for (int i = 0; i < count; ++i) {
        const float widest = widest_image(tab->m_Items[i].m_Preview);
        if (widest > touchWidth)
            touchWidth = widest;
    }
    // Touch frames share one width, two thirds of the widest picture: a widest image of 60 gives
    // 40, and the minimum of 24 gives 16.
    touchWidth /= 1.5f;
    const int rotation = tool() != nullptr ? tool()->GetRotation() : 0;
    // On touch the list is scrolled to the frame two before the remembered one, so its neighbours
    // show as well: remembered 5 scrolls to 3. For 0 and 1 the target is negative, matches no
    // frame, and the list stays at its start.
    const int target = m_Pointer ? remembered : remembered - 2;
    GUIFrameView* targetFrame = nullptr;
    DataTexture* sheet = hud_ui_item(HUD_ITEM_UI);
    for (int i = 0; i < count; ++i) {
        char name[NAME_BYTES];
        std::snprintf(name, sizeof name, FRAME_NAME, i);
        t.Reset();
        t.SetPanelFrame(LIST_PANEL_FRAME);
        const float w = m_Pointer ? POINTER_ITEM_WIDTH : touchWidth;
        float x = 0.0f, y = 0.0f;
        if (m_Pointer) {
            // Pointer items fill a grid row by row, while touch items form one line: at width 40
            // their centres are 20, 68 and 116.
            const MthVector2 p = PointerItemPosition(i);
            x = p.x;
            y = p.y;
        } else {
            x = w / 2.0f + (w + TOUCH_ITEM_GAP) * float(i);
            y = -1.0f;
        }
        GUIFrameView* frame = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, m_InfoLayer), content, GUI_ANCHOR_LEFT,
                                          m_Pointer ? GUI_ANCHOR_TOP : GUI_ANCHOR_CENTER, nullptr, x, y, w, fh);
        if (frame == nullptr)
            continue;
        frame->SetId(name);
        // The frame takes events as well as the button in it, and ItemIndexOf resolves both to the
        // same item.
        frame->SetCanCollide(true);
        std::snprintf(name, sizeof name, ITEM_NAME, i);
        // The picture has to be filled before the button below is given its address.
        MakeItemPicture(i, rotation);
        t.SetButtonSize(w, fh - 3.0f);
        GUIButtonBasaltDraw* button =
            t.MakeBasaltDrawButton(lo_box_spawn(GUITYPE_BUTTON_BASALT_DRAW, m_InfoLayer), frame, GUI_ANCHOR_CENTER,
                                   GUI_ANCHOR_CENTER, &m_ItemPictures[i], name, 0.0f, 0.0f);
        if (button != nullptr) {
            button->SetStateImage(GUI_BUTTON_STATE_NORMAL, sheet, ITEM_IMAGE, false, nullptr);
            button->SetStateImage(GUI_BUTTON_STATE_OFF, sheet, ITEM_TOGGLED_IMAGE, false, nullptr);
            button->SetToggle(false);
            button->SetObject(&m_ItemPictures[i], false);
            button->SetFrameIndex(rotation);
            button->SetLayoutStyle(2);
            button->SetCanScissor(true);
        }
        // Counts up to the last index built, not the number of frames made. If a frame failed
        // earlier in the row, GetItemFrame returns null for that index.
        m_ItemSlots = i + 1;
        if (i == target)
            targetFrame = frame;
    }
    if (m_Preview != nullptr && tool() != nullptr) {
        m_Preview->SetItemType(rotation);
        m_Preview->SetItemColors(tool()->GetColour1(), tool()->GetColour2(), tool()->GetColour3());
    }
    // The content is sized only after all frames are in place, because the scroll range follows
    // from them.
    m_List->SetAutoContentSize(true);
    m_List->FitContentSize();
    if (m_ItemSlots > 0 && tool() != nullptr) {
        // A tab can have fewer items than when the choice was remembered: with 10 items, 12
        // becomes 9 and 3 stays 3. A negative value stays "none".
        const int chosen = remembered < 0 ? -1 : remembered < count ? remembered : count - 1;
        tool()->SetSelectedItem(chosen);
        if (targetFrame != nullptr) {
            m_Highlighted = targetFrame;
            if (m_Pointer) {
                if (m_Marker != nullptr)
                    content->SnapToChild(m_Marker, true);
            } else {
                content->SnapToChild(targetFrame, true);
            }
        }
    }
    // Passes the restored item's properties to the tool and tints the frames, so a rebuilt list
    // and a pressed item go through the same step.
    RefreshChoice();
}

void LoScenerySelector::DestroyItemList() {
    GUIContentView* content = m_List != nullptr ? m_List->GetContentView() : nullptr;
    if (content != nullptr) {
        char name[NAME_BYTES];
        // Goes through every possible slot and not just m_ItemSlots. The button is destroyed
        // before its frame, because it is the frame's child and would otherwise go with it before
        // being looked up.
        for (int i = 0; i < ITEM_SLOTS; ++i) {
            std::snprintf(name, sizeof name, ITEM_NAME, i);
            lo_box_destroy(content->FindChildById(name, true));
            std::snprintf(name, sizeof name, FRAME_NAME, i);
            lo_box_destroy(content->FindChildById(name, true));
        }
    }
    // From the inside out: the marker lies in the list's content, and the list lies in the
    // preview.
    screen_free(m_Marker);
    screen_free(m_List);
    screen_free(m_Preview);
    // The highlighted frame was one of those just destroyed, so the pointer must not outlive it.
    m_Highlighted = nullptr;
    m_ItemSlots = 0;
}

MthVector2 LoScenerySelector::PointerItemPosition(int item) const {
    const float fh = m_FrameHeight;
    // At least one column, since the value is used as a divisor.
    const int columns = m_Columns > 0 ? m_Columns : 1;
    // With 4 columns, item 6 is in column 2 of row 1, so x = 24 + 2 * 56 = 136. At a frame height
    // of 46, y = -24 - 54 = -78; y falls from row to row.
    return MthVector2{24.0f + POINTER_COLUMN_STEP * float(item % columns),
                      -(fh / 2.0f + 1.0f) - (fh + ROW_GAP) * float(item / columns)};
}

// Gives the item for either its button or its frame. The bound by m_ItemSlots refuses an id whose
// number is beyond the list now shown.
int LoScenerySelector::ItemIndexOf(GUIObject* object) const {
    if (object == nullptr)
        return -1;
    int i = index_by_format(object->GetId(), ITEM_NAME);
    if (i < 0)
        i = index_by_format(object->GetId(), FRAME_NAME);
    return i >= 0 && i < m_ItemSlots ? i : -1;
}

int LoScenerySelector::TabIndexOf(GUIObject* object) const {
    if (object == nullptr)
        return -1;
    for (int i = 0; i < TAB_SLOTS; ++i)
        if (m_Tabs[i] != nullptr && object == m_Tabs[i])
            return i;
    return -1;
}

GUIButtonBasaltDraw* LoScenerySelector::GetTabButton(int tab) const {
    return tab >= 0 && tab < TAB_SLOTS ? m_Tabs[tab] : nullptr;
}

// No array of frames is kept; the frame is looked up by its id, and null means that the index is
// out of range or its frame was not made.
GUIFrameView* LoScenerySelector::GetItemFrame(int item) const {
    GUIContentView* content = m_List != nullptr ? m_List->GetContentView() : nullptr;
    if (content == nullptr || item < 0 || item >= m_ItemSlots)
        return nullptr;
    char name[NAME_BYTES];
    std::snprintf(name, sizeof name, FRAME_NAME, item);
    return dynamic_cast<GUIFrameView*>(content->FindChildById(name, false));
}

GUIButtonBasaltDraw* LoScenerySelector::GetItemButton(int item) const {
    GUIFrameView* frame = GetItemFrame(item);
    if (frame == nullptr)
        return nullptr;
    char name[NAME_BYTES];
    std::snprintf(name, sizeof name, ITEM_NAME, item);
    return dynamic_cast<GUIButtonBasaltDraw*>(frame->FindChildById(name, false));
}

// ---- The choice ---------------------------------------------------------------------------------------

void LoScenerySelector::TintFrames(int hovered) {
    const int selected = tool() != nullptr ? tool()->GetSelectedItem() : -1;
    for (int i = 0; i < m_ItemSlots; ++i) {
        GUIFrameView* frame = GetItemFrame(i);
        if (frame == nullptr)
            continue;
        if (i == selected) {
            m_Highlighted = frame;
            tint(frame, SCREEN_INK_GOLD);
            if (m_Marker != nullptr && m_Pointer) {
                // The half height cancels out, so the marker sits at y = 1 for the first row and
                // one row step lower for each further one.
                const MthVector2 p = PointerItemPosition(i);
                m_Marker->SetPositionXY(p.x, p.y + m_FrameHeight / 2.0f + 2.0f);
            }
        } else {
            tint(frame, i == hovered ? SCREEN_INK_OCHRE : SCREEN_INK_SLATE);
        }
    }
}

void LoScenerySelector::RefreshChoice() {
    TintFrames(-1);
    HudScenery* scenery = tool();
    const SceneryTabItem* item = SelectedItem();
    // With nothing selected only the placed flag is cleared; the properties of the last item stay
    // in the tool.
    if (item == nullptr) {
        if (scenery != nullptr)
            scenery->SetItemPlaced(false);
    } else if (scenery != nullptr) {
        // The tool keeps its own copy of the item's properties, so all of them are set on every
        // choice. One left out would carry over from the item chosen before.
        scenery->SetCost(item->m_Cost);
        scenery->SetListPrice(item->m_Cost);
        scenery->SetItemKind(item->m_Kind);
        scenery->SetItemVariant(item->m_Variant);
        scenery->SetEdgePlacement(item->m_EdgePlacement != 0);
        scenery->SetQuadrantPlacement(item->m_QuadrantPlacement != 0);
        scenery->SetColourMask(item->m_ColourMask);
        scenery->SetCanRotate(item->m_CanRotate != 0);
        scenery->SetCanCluster(item->m_CanCluster != 0);
        scenery->SetFixedHeight(item->m_FixedHeight != 0);
        scenery->SetCanRepair(item->m_CanRepair != 0);
        scenery->SetCursorKind(item->m_CursorKind);
    }
    Update(0.0f);
    SetItemLine(item != nullptr ? item->m_Name : "");
    RefreshItemCost();
}

void LoScenerySelector::SetItemLine(const char* text) {
    if (m_ItemLine == nullptr)
        return;
    // Must run first, because the fitting width and the position below use the box.
    ComputeItemLineBox();
    // A name is read no further than its field, ended or not.
    char line[SCENERY_TAB_NAME_BYTES];
    std::snprintf(line, sizeof line, "%.*s", SCENERY_TAB_NAME_BYTES - 1, text != nullptr ? text : "");
    m_ItemLine->SetText(line);
    // Fitting works on the local copy, so the tab list's own name is left as it is.
    fit_text_to_width(line, sizeof line, m_ItemLine, m_LineBoxWidth, LINE_SCALE, LINE_SCALE);
    m_ItemLine->SetPositionXY(m_LineBoxCentre, m_LineBaseline);
}

void LoScenerySelector::RefreshTabLooks() {
    for (int i = 0; i < TAB_SLOTS; ++i) {
        GUIButtonBasaltDraw* tab = m_Tabs[i];
        if (tab == nullptr)
            continue;
        const bool current = i == int(m_CurrentTab);
        // Every tab is enabled before its look is set, which also frees the tab that was current
        // before; the current one is disabled again at the end.
        tab->SetEnabled(true);
        tab->SetToggleState(!current);
        tab->SetAnimate(current);
        // The current tab keeps its look but takes no press.
        if (current)
            tab->SetEnabled(false);
    }
    const SceneryTab* tab = CurrentTab();
    // The group is remembered beside the index because Refresh needs it to find the same tab after
    // the list has shifted.
    m_CurrentGroup = tab != nullptr ? tab->m_GroupId : -1;
    if (m_Frame.m_Title != nullptr) {
        char title[SCENERY_TAB_NAME_BYTES];
        // Bounded like the item's name, since the field may fill its bytes without a terminator.
        // Without a tab the title is empty.
        std::snprintf(title, sizeof title, "%.*s", SCENERY_TAB_NAME_BYTES - 1, tab != nullptr ? tab->m_Name : "");
        m_Frame.m_Title->SetText(title);
    }
    RefreshRaiseLowerLooks();
}

void LoScenerySelector::LeaveRepairMode() {
    if (tool() != nullptr && tool()->IsRepairMode())
        tool()->SetRepairMode(false);
    // The button is reset even when the mode was already off, so its look cannot lag behind the
    // tool.
    ShowInactive(m_Buttons[PANEL_REPAIR]);
}

// Leaves whichever of the two modes is on, and resets the height for each one left. With neither
// on, nothing changes.
void LoScenerySelector::LeavePaintAndRemoveModes() {
    HudScenery* scenery = tool();
    if (scenery == nullptr)
        return;
    if (scenery->IsPaintMode()) {
        scenery->SetPaintMode(false);
        ShowInactive(m_Buttons[PANEL_REPAINT]);
        ResetHeight();
    }
    if (tool() != nullptr && tool()->IsRemoveMode()) {
        tool()->SetRemoveMode(false);
        ShowInactive(m_Buttons[PANEL_DELETE]);
        ResetHeight();
    }
}

void LoScenerySelector::ChooseTab(int tab) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    LeaveRepairMode();
    HudScenery* scenery = tool();
    // While a match is pending, a tab press only cancels it; the tab and its items stay as they
    // are.
    if (scenery != nullptr && scenery->IsMatchPending()) {
        scenery->SetMatchPending(false);
        RefreshTabLooks();
    } else if (tab >= 0 && tab < scenery_tab_count(m_TabList)) {
        if (scenery != nullptr)
            scenery->SetSuppressNextMessage(true);
        // The old items go before the index changes, and the new list is built after it, since
        // BuildItemList takes both the items and the remembered choice from m_CurrentTab.
        DestroyItemList();
        m_CurrentTab = uint32_t(tab);
        RefreshTabLooks();
        BuildItemList();
        // BuildItemList makes the list at the collapsed height. An expanded window therefore
        // either collapses, when the new tab fits in one row, or has its list stretched to the
        // window again.
        if (m_Pointer && m_Expanded && FitsCollapsed()) {
            Collapse();
        } else if (m_Pointer && m_Expanded) {
            LayOutListArea(m_Width, m_Height);
            ScrollListToMarker();
        }
        // The mode is tested before LeavePaintAndRemoveModes ends it below, so a press made in
        // remove mode places no ghost.
        if (tool() != nullptr && !tool()->IsRemoveMode())
            tool()->PlaceGhost();
    }
    Update(0.0f);
    LeavePaintAndRemoveModes();
}

void LoScenerySelector::ChooseItem(int item) {
    HudScenery* scenery = tool();
    if (scenery == nullptr || item < 0 || item >= m_ItemSlots)
        return;
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSound();
    scenery->SetSuppressNextMessage(true);
    LeaveRepairMode();
    // Pressing the item that is already chosen resets the height. The test must come before
    // SetSelectedItem, after which the two would always be equal.
    if (tool() != nullptr && item == tool()->GetSelectedItem())
        ResetHeight();
    if (tool() == nullptr)
        return;
    // As with the tabs, a press during a pending match only cancels the match and leaves the
    // selection alone.
    if (tool()->IsMatchPending()) {
        tool()->SetMatchPending(false);
    } else {
        tool()->SetSelectedItem(item);
        RefreshChoice();
        // Stored under the current tab, so that BuildItemList selects this item again when the tab
        // is next opened.
        if (g_HudManager != nullptr)
            g_HudManager->SetToolSetting(int(m_CurrentTab), item);
        if (tool() != nullptr && !tool()->IsRemoveMode()) {
            if (m_Pointer)
                tool()->SetSuppressNextMessage(true);
            tool()->PlaceGhost();
        }
    }
    Update(0.0f);
    LeavePaintAndRemoveModes();
    if (m_Pointer) {
        if (m_Expanded)
            Collapse();
        // The pointer still lies over the list after the press; without this delay the window
        // would expand again straight after collapsing.
        m_ExpandDelay = EXPAND_DELAY;
    }
}

void LoScenerySelector::HoverItem(int item) {
    if (park_mouse_held())
        return;
    ReadTabList();
    const SceneryTabItem* hovered = scenery_tab_item_at(CurrentTab(), item);
    if (hovered == nullptr)
        return;
    // The hovered item is only shown: its frame is tinted and its name and price appear, but the
    // selection does not change.
    TintFrames(item);
    SetItemLine(hovered->m_Name);
    ShowItemCost(hovered->m_Cost);
    if (tool() != nullptr) {
        const SceneryTabItem* selected = SelectedItem();
        // The text shows the hovered price, but the tool must go on charging for the item it would
        // place, so it gets the selected item's cost, or 0 when none is selected.
        const int32_t cost = selected != nullptr ? selected->m_Cost : 0;
        tool()->SetCost(cost);
        tool()->SetListPrice(cost);
    }
    // Tells UpdateExpandCollapse to call EndHover once the pointer leaves the list.
    m_HoverShown = true;
}

// Undoes HoverItem: tints, name and cost go back to the selected item. With none selected the name
// is emptied and the tool's cost is left alone.
void LoScenerySelector::EndHover() {
    m_HoverShown = false;
    TintFrames(-1);
    const SceneryTabItem* selected = SelectedItem();
    SetItemLine(selected != nullptr ? selected->m_Name : "");
    if (tool() != nullptr && selected != nullptr) {
        tool()->SetCost(selected->m_Cost);
        tool()->SetListPrice(selected->m_Cost);
    }
    RefreshItemCost();
}

void LoScenerySelector::ApplyRotation() {
    const int rotation = tool() != nullptr ? tool()->GetRotation() : 0;
    // Only the pictures and frame numbers are renewed; the widgets stay, so the selection and the
    // scroll position survive a rotation.
    for (int i = 0; i < m_ItemSlots; ++i) {
        MakeItemPicture(i, rotation);
        if (GUIButtonBasaltDraw* button = GetItemButton(i))
            button->SetFrameIndex(rotation);
    }
    if (m_Preview != nullptr)
        m_Preview->SetItemType(rotation);
}

// ---- Pointer arrangement: expand and collapse -----------------------------------------------------------

void LoScenerySelector::UpdateExpandCollapse(float dt) {
    if (!m_Pointer)
        return;
    const MthVector2 pointer = pointer_position();
    if (m_HoverShown && !hud_widget_covers(m_ListFrame, pointer))
        EndHover();
    // While the window is dragged it neither expands nor collapses. The pointer is still tracked,
    // so the first check after the drag does not see one large jump.
    if (m_WindowDragged || g_Hud3DView == nullptr) {
        m_PreviousPointer = pointer;
        return;
    }
    // A pointer that moves past the threshold between two updates is dragging the list, so the
    // release that follows no longer chooses an item.
    if (g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(pointer, m_PreviousPointer))
        m_ItemPressArmed = false;
    m_PreviousPointer = pointer;
    if (m_Expanded) {
        // Expanding needs the pointer over the list, but collapsing waits until it has left the
        // whole window. The pointer can thus reach the tabs and tools without the window closing
        // up.
        if (!HitTest(pointer))
            Collapse();
        return;
    }
    if (park_mouse_held() || !hud_widget_covers(m_ListFrame, pointer) || FitsCollapsed())
        return;
    // The delay runs only while the pointer is over the list, and the update that uses it up does
    // not expand yet: with 0.1 left and steps of 0.05, the third update expands.
    if (m_ExpandDelay > 0.0f)
        m_ExpandDelay -= dt;
    else
        Expand();
}

bool LoScenerySelector::FitsCollapsed() const {
    // Every item in the one row the collapsed list shows: expanded, the window showed no more.
    return m_ItemSlots <= (m_Columns > 0 ? m_Columns : 1);
}

LoScenerySelector::ExpandFit LoScenerySelector::FitExpanded() const {
    // The window grows down from its title. Grown past the bottom bars its lower corners, with
    // the cost line, lay under them (a window 640 high); past the screen's edge a third of it.
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIObject* main = m_Frame.m_Main;
    // Without an engine or a frame nothing can be measured, so the full height is taken with no
    // rise.
    if (engine == nullptr || main == nullptr)
        return ExpandFit{EXPANDED_HEIGHT, 0.0f};
    // Clip bounds and the configured screen size are in pixels, the heights here in UI units; the
    // scale converts between them and falls back to 1 so that it is never a zero divisor.
    const float s = engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    main->GetClipBounds(&min, &max);
    // The frame hangs from the middle of its title handle, the body a handle's height below.
    const float handle = m_Frame.m_Root != nullptr ? m_Frame.m_Root->GetHeight() : 0.0f;
    const float top = max.y / s;
    // The bars over the park view, where they are shown (the park's build bar or an editor's).
    const float bottomBand = build_bar_bottom_band();
    const bool bars = bottomBand > 0.0f;
    // The height available below the title without moving the window, down to the bottom bars or,
    // where none are shown, to a margin at the screen's edge.
    const float below = top - handle - (bars ? bottomBand : EDGE_MARGIN);
    // Reaching under the corner controls at the top right, it rises no higher than their block:
    // risen to the top bar's band its close button lay under the magnifier.
    const HelixEngineConfig& config = engine->GetConfig();
    // Compared in pixels, so the corner block's width is scaled up and not the window's edge down.
    const bool underCorner = max.x > float(config.m_ScreenWidth) - BUILD_BAR_CORNER_WIDTH * s;
    const float band = !bars         ? EDGE_MARGIN
                       : underCorner ? std::max(TOP_BAR_BAND, build_bar_corner().m_Height)
                                     : TOP_BAR_BAND;
    const float headroom = std::max(0.0f, float(config.m_ScreenHeight) / s - band - top);
    // The window rises only by what is missing, and no further than the room above. If the full
    // height were 400, below 320 and headroom 50, it would rise by 50 and end up 370 high.
    const float rise = std::clamp(EXPANDED_HEIGHT - below, 0.0f, headroom);
    // The lower limit is the collapsed height, so expanding never makes the window smaller, even
    // where hardly any room is left.
    return ExpandFit{std::clamp(below + rise, m_CollapsedHeight, EXPANDED_HEIGHT), rise};
}

void LoScenerySelector::Expand() {
    m_Expanded = true;
    const ExpandFit fit = FitExpanded();
    // Cleared first, so that when no rise is needed Collapse finds nothing to undo.
    m_ExpandRise = 0.0f;
    if (GUIObject* root = m_Frame.m_Root; root != nullptr && fit.m_Rise > 0.0f) {
        HelixEngine* engine = HelixEngine::GetInstance();
        const float s = engine != nullptr && engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
        root->GetPosition(&m_ExpandedAt);
        // The rise is in UI units and the root's position is scaled, hence the factor. The
        // resulting position is kept so that Collapse can tell whether the window was moved since.
        m_ExpandedAt.y += fit.m_Rise * s;
        root->SetPositionXYScaled(m_ExpandedAt.x, m_ExpandedAt.y, false, false);
        m_ExpandRise = fit.m_Rise * s;
    }
    m_Height = fit.m_Height;
    // Frame first, then the list area, then the scroll: bringing the marker into view depends on
    // the list's new size.
    SetFrameHeight(m_Height);
    LayOutListArea(m_Width, m_Height);
    ScrollListToMarker();
}

void LoScenerySelector::Collapse() {
    m_Expanded = false;
    // Back down to where it stood, unless it was moved meanwhile.
    if (GUIObject* root = m_Frame.m_Root; root != nullptr && m_ExpandRise > 0.0f) {
        MthVector2 at{0.0f, 0.0f};
        root->GetPosition(&at);
        // Any difference counts as a move, and the window then stays where it was put and only its
        // height changes.
        if (at.x == m_ExpandedAt.x && at.y == m_ExpandedAt.y)
            root->SetPositionXYScaled(at.x, at.y - m_ExpandRise, false, false);
    }
    m_ExpandRise = 0.0f;
    m_Height = m_CollapsedHeight;
    SetFrameHeight(m_Height);
    LayOutListArea(m_Width, m_Height);
    ScrollListToMarker();
}

void LoScenerySelector::OnScreenResized() {
    const float width = PointerWidthOn(screen_units_wide());
    // Only a real change of width rebuilds the list; a resize that leaves the width as it was
    // keeps the items and the scroll position.
    if (m_Pointer && m_Frame.m_Root != nullptr && width != m_Width) {
        m_Width = width;
        m_ListWidth = m_Width - 28.0f;
        m_Columns = PointerColumnsIn(m_ListWidth);
        SetFrameWidth(m_Width);
        // Item positions depend on the number of columns, so the frames are made anew. The
        // remembered item restores the selection.
        DestroyItemList();
        BuildItemList();
        // The rebuilt list has the collapsed height again and is fitted to the present window
        // height, which may be the expanded one.
        LayOutListArea(m_Width, m_Height);
        ScrollListToMarker();
        Update(0.0f);
    }
    HudToolWindow::OnScreenResized();
}

void LoScenerySelector::LayOutListArea(float width, float height) {
    // A window of 300 by 128 gives a = 272 and b = 100: the list frame is then 276 by 102, centred
    // at (140, -54).
    const float a = width - 28.0f, b = height - 28.0f;
    if (m_ListFrame != nullptr) {
        m_ListFrame->SetPositionXY(a / 2.0f + 4.0f, -4.0f - b / 2.0f);
        m_ListFrame->SetSize(a + 4.0f, b + 2.0f);
        m_ListFrame->SetFrameSize(a + 4.0f, b + 2.0f);  // the drawn panel, not only its box
    }
    if (m_Preview != nullptr) {
        m_Preview->SetPositionXY(a / 2.0f + 2.0f, 0.0f);
        m_Preview->SetSize(a - 2.0f, b);
    }
    // The content view keeps its own position: the scroll stays.
    if (m_List != nullptr)
        m_List->SetSize(a - 2.0f, b);
}

void LoScenerySelector::ScrollListToMarker() {
    GUIContentView* content = m_List != nullptr ? m_List->GetContentView() : nullptr;
    // The marker is made only in the pointer arrangement, so on touch this does nothing.
    if (content != nullptr && m_Marker != nullptr)
        content->SnapToChild(m_Marker, true);
}

// ---- HudLayout operations -------------------------------------------------------------------------------

void LoScenerySelector::OnMouseWheel(float dx, float dy) {
    (void)dx;
    if (g_HudTemplates != nullptr && m_List != nullptr)
        g_HudTemplates->ScrollListByWheel(m_List, 0.0f, dy, WHEEL_FACTOR);
}

void LoScenerySelector::OnEvent(GUIObject* sender, int eventType) {
    // The base handles the event first, and only then is it asked whether the window still takes
    // input.
    HudLayout::OnEvent(sender, eventType);
    if (!AcceptsInput() || sender == nullptr)
        return;
    // The flag set here holds back expanding and collapsing in UpdateExpandCollapse until the drag
    // ends.
    if (sender == m_Frame.m_Root || (sender == m_Frame.m_TitleBar && sender != nullptr)) {
        if (eventType == GUI_EVENT_DRAG_START)
            m_WindowDragged = true;
        else if (eventType == GUI_EVENT_DRAG_END)
            m_WindowDragged = false;
    }
    // Tabs, items and tool buttons are tried in turn. A recognised tab or item ends the handling
    // even when the event type has no use, so the tool panel never sees it.
    const int tab = TabIndexOf(sender);
    if (tab >= 0) {
        if (eventType == GUI_EVENT_PRESS && g_HudManager != nullptr)
            g_HudManager->PlayClickSound();
        else if (eventType == GUI_EVENT_RELEASE)
            ChooseTab(tab);
        return;
    }
    const int item = ItemIndexOf(sender);
    if (item >= 0) {
        if (eventType == GUI_EVENT_PRESS) {
            // A press only arms the item and the choice is made on release. Scrolling in between
            // disarms it, so dragging the list does not change the selection.
            m_ItemPressArmed = true;
        } else if (eventType == GUI_EVENT_RELEASE && m_ItemPressArmed) {
            m_ItemPressArmed = false;
            ChooseItem(item);
        } else if (eventType == GUI_EVENT_TOUCH_ENTER && m_Pointer) {
            HoverItem(item);
        }
        return;
    }
    OnToolPanelEvent(sender, eventType);
}

void LoScenerySelector::ReleaseWidgets() {
    // The items go first because they are looked up through the list's content. The widgets
    // cleared after ReleaseFrame hang from the frame, so their pointers are only forgotten and not
    // destroyed one by one.
    DestroyItemList();
    ReleaseFrame();
    for (GUIButtonBasaltDraw*& tab : m_Tabs)
        tab = nullptr;
    m_ListFrame = nullptr;
    m_ItemLine = m_RemovalLine = m_RepairLine = m_Hint = nullptr;
    for (GUIText*& cost : m_Costs)
        cost = nullptr;
    for (GUIButtonIcon*& button : m_Buttons)
        button = nullptr;
    for (GUIButtonFrame*& button : m_TextButtons)
        button = nullptr;
}

// Other methods call this with 0 to bring the panel up to date at once, without letting any time
// pass. The result is the base's answer, taken before the tool panel's step.
bool LoScenerySelector::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    UpdateToolPanel(dt);
    return finished;
}

void LoScenerySelector::Refresh() {
    ReadTabList();
    const int tabs = scenery_tab_count(m_TabList);
    for (int i = 0; i < tabs && i < TAB_SLOTS; ++i)
        BuildTabButton(i);
    // A group that came in before the current one moves it: the current tab follows its group,
    // so the items shown stay those a choice reads.
    const SceneryTab* current = CurrentTab();
    // If the current group stood at tab 2 and another came in before it, it is found again at 3.
    // When the group is no longer listed, the index stays as it was.
    if (current == nullptr || current->m_GroupId != m_CurrentGroup)
        for (int i = 0; i < tabs; ++i)
            if (m_TabList->m_Tabs[i].m_GroupId == m_CurrentGroup) {
                m_CurrentTab = uint32_t(i);
                break;
            }
    // Comes last, since it takes the title, the disabled tab and the remembered group from the
    // index just corrected.
    RefreshTabLooks();
}

GUIObject* LoScenerySelector::GetHighlightTarget() {
    if (m_List != nullptr && m_List->GetContentView() != nullptr)
        return m_List->GetContentView();
    return m_Frame.m_Main;
}

bool LoScenerySelector::OwnsWidget(GUIObject* object) {
    if (object == nullptr)
        return false;
    if (drag_frame_has(m_Frame, object))
        return true;
    const GUIObject* own[] = {m_ListFrame, m_Preview,     m_List,       m_Marker,
                              m_ItemLine,  m_RemovalLine, m_RepairLine, m_Hint};
    for (const GUIObject* w : own)
        if (w == object)
            return true;
    for (const GUIObject* w : m_Tabs)
        if (w == object)
            return true;
    for (const GUIObject* w : m_Costs)
        if (w == object)
            return true;
    for (const GUIObject* w : m_Buttons)
        if (w == object)
            return true;
    for (const GUIObject* w : m_TextButtons)
        if (w == object)
            return true;
    // Item frames and buttons are not held in members, so they are recognised by their ids.
    return ItemIndexOf(object) >= 0;
}

void LoScenerySelector::SelectTab(int groupId) {
    ReadTabList();
    const int tabs = scenery_tab_count(m_TabList);
    for (int i = 0; i < tabs; ++i) {
        if (m_TabList->m_Tabs[i].m_GroupId != groupId)
            continue;
        m_CurrentTab = uint32_t(i);
        // The tool's item is stored as this tab's remembered one before the list is rebuilt.
        // BuildItemList clears the tool's selection and then restores it from this setting, so the
        // item stays chosen under the new tab.
        if (g_HudManager != nullptr && tool() != nullptr)
            g_HudManager->SetToolSetting(i, tool()->GetSelectedItem());
        DestroyItemList();
        BuildItemList();
        RefreshTabLooks();
        // An unknown group falls out of the loop, and the current tab and items remain.
        return;
    }
}

void LoScenerySelector::CancelModes(int argument) {
    (void)argument;
    ResetHeight();
}

void LoScenerySelector::SetMode(int mode) {
    (void)mode;
    ResetHeight();
}

void LoScenerySelector::OnToolChanged(int what) {
    // 0 stands for a changed rotation and redraws the pictures; 1 refreshes the ground and raise
    // and lower buttons. Other values are ignored.
    if (what == 0) {
        ApplyRotation();
    } else if (what == 1) {
        ShowInactive(m_Buttons[PANEL_GROUND]);
        RefreshRaiseLowerLooks();
    }
}

void LoScenerySelector::RequestClose() {
    // Disabled at once, so that a second press cannot ask for another close while this one is
    // under way.
    if (m_Frame.m_Close != nullptr)
        m_Frame.m_Close->SetEnabled(false);
    // A running scenery tool of the game is closed first; only without one is the editor asked to
    // close its tools.
    if (g_HudGame != nullptr && g_HudGame->GetSceneryTool() != nullptr)
        g_HudGame->CloseSceneryTool();
    else if (g_HudEditor != nullptr)
        g_HudEditor->CloseAllTools();
    // A window whose tool is already gone closes by itself.
    if (tool() == nullptr && !IsFinished())
        CloseNow();
    build_bar_windows_after_tool();
}

bool LoScenerySelector::OnBack() {
    // Going back is the same as pressing close, and true reports that the request was handled
    // here.
    RequestClose();
    return true;
}
