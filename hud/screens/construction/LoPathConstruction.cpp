// The footpath construction window: the frame, the two pages, the shared steps and touch mode.
#include "hud/screens/construction/LoPathConstruction.h"
#include "hud/screens/common/ScreenFree.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "game/map/footpath_tool_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
#include "hud/HudEditor.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoPopupSelector.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/HudPath.h"
#include "hud/screens/construction/ToolWindowLook.h"

HUD_LAYOUT(LAYOUT_PATH_CONSTRUCTION, HUD_OPEN_LAYOUT, lo_path_construction_create) { return new LoPathConstruction(); }

namespace {

// The window's box codes are the game tool's panel buttons, named for what the window means by
// them: each one is checked against the game's.
constexpr bool same_code(HudPathBoxCode box, int button) { return int(box) == button; }
static_assert(same_code(PATH_BOX_FOOTPATH, FOOTPATH_BUTTON_FOOTPATH));
static_assert(same_code(PATH_BOX_QUEUE, FOOTPATH_BUTTON_QUEUE));
static_assert(same_code(PATH_BOX_DIRECTION_FIRST, FOOTPATH_BUTTON_ARROW_FIRST));
static_assert(same_code(PATH_BOX_DIRECTION_LAST, FOOTPATH_BUTTON_ARROW_FIRST + 3));
static_assert(same_code(PATH_BOX_SLOPE_DOWN, FOOTPATH_BUTTON_SLOPE_DOWN));
static_assert(same_code(PATH_BOX_SLOPE_LEVEL, FOOTPATH_BUTTON_SLOPE_FLAT));
static_assert(same_code(PATH_BOX_SLOPE_UP, FOOTPATH_BUTTON_SLOPE_UP));
static_assert(same_code(PATH_BOX_BUILD, FOOTPATH_BUTTON_APPLY_TYPE));
static_assert(same_code(PATH_BOX_RUN_BUILD, FOOTPATH_BUTTON_BUILD));
static_assert(same_code(PATH_BOX_REMOVE, FOOTPATH_BUTTON_REMOVE));
static_assert(same_code(PATH_BOX_RUN_REMOVE, FOOTPATH_BUTTON_DEMOLISH));
static_assert(same_code(PATH_BOX_CHANGE, FOOTPATH_BUTTON_APPLY_TYPE_2));
static_assert(same_code(PATH_BOX_PIECE_MODE, FOOTPATH_BUTTON_STOP));
static_assert(same_code(PATH_BOX_RUN_MODE, FOOTPATH_BUTTON_CHOOSE_START));
static_assert(same_code(PATH_BOX_REFRESH, FOOTPATH_BUTTON_HIDE));
static_assert(same_code(PATH_BOX_COUNT, FOOTPATH_PANEL_BUTTONS));

constexpr int STATUS_SCENARIO_EDITOR = GAME_STATUS_PLAYING_FIRST + 2;
// SetKind opens the type lists under these prefixes and TypeReply decodes the answers with them,
// so both must use the same strings.
constexpr const char* PATH_SELECTOR = "PathPathSelector";
constexpr const char* QUEUE_SELECTOR = "PathQueueSelector";
constexpr const char* DIRECTION_NAME = "PathConsDirection";
constexpr const char* BUILD_NAME = "PathConsContBuild";
constexpr const char* REMOVE_NAME = "PathConsContDelete";
constexpr const char* SLOPE_NAMES[3] = {"PathConsSlopeDown", "PathConsSlopeLevel", "PathConsSlopeUp"};
constexpr float TEXT_BUTTON_WIDTH = 86.0f;
constexpr float TEXT_BUTTON_HEIGHT = 20.0f;
constexpr float RUN_BUILD_HEIGHT = 65.0f;
constexpr float ICON_SIZE = 20.0f;
constexpr float TOUCH_AREA = 20.0f;
constexpr float PREVIEW_CONTENT = 96.0f;
constexpr float PREVIEW_SCALE = 1.12f;
constexpr float COST_X = -5.0f;
// Moves the remove button and its cost far off the screen in pointer mode. The widgets still
// exist, so the refresh code needs no special case for them.
constexpr float POINTER_OUT_OF_SIGHT = -99968.0f;
constexpr size_t LABEL_BYTES = 128;

// A direction button's place and looks, by code - 2.
struct DirectionLook {
    // Offsets from the top centre of the window's body. The four frames are passed to
    // SetButtonFrames in this order, after the image, which is the same for all states.
    float m_X, m_Y;
    int m_Image;
    int m_Frames[4];
};
constexpr DirectionLook DIRECTION_LOOKS[4] = {
    {10.0f, -36.0f, 88, {42, 42, 255, 42}},   // 2 upper right
    {10.0f, -56.0f, 89, {41, 41, 257, 41}},   // 3 lower right
    {-10.0f, -56.0f, 90, {40, 40, 256, 40}},  // 4 lower left
    {-10.0f, -36.0f, 91, {43, 43, 254, 43}},  // 5 upper left
};
constexpr float SLOPE_X[3] = {-20.0f, 0.0f, 20.0f};
constexpr float SLOPE_Y = -78.0f;
constexpr int SLOPE_IMAGES[3] = {100, 101, 102};

// Neither hidden (0) nor current (2).
bool pressable(int state) { return state != 0 && state != 2; }

// Makes an empty, right-aligned text at the bottom right of the parent, or returns null if the
// spawn fails. ShowCosts fills it in later through set_cost, which accepts null.
GUIText* make_cost_text(int layer, GUIObject* parent, float y) {
    GUIText* text = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, layer));
    if (text == nullptr)
        return nullptr;
    text->SetParent(parent);
    text->SetHorzAnchor(GUI_ANCHOR_RIGHT);
    text->SetVertAnchor(GUI_ANCHOR_BOTTOM);
    text->SetPositionXY(COST_X, y);
    text->SetCharSize(TOOL_COST_CHAR_SIZE, TOOL_COST_CHAR_SIZE);
    text->SetColorV(SCREEN_INK_BLACK);
    text->SetFont(g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT) : nullptr);
    text->SetHorzJustify(GUIText::JUSTIFY_RIGHT);
    text->SetVertJustify(GUIText::JUSTIFY_CENTER);
    text->SetText("");
    return text;
}

// A transparent touch area over a button, named as the button.
GUIView* make_touch_area(int layer, GUIObject* parent, const char* name, float x, float y) {
    GUIView* area = dynamic_cast<GUIView*>(lo_box_spawn(GUITYPE_VIEW, layer));
    if (area == nullptr)
        return nullptr;
    screen_place(area, parent, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, x, y, TOUCH_AREA, TOUCH_AREA);
    // Only the drawing is switched off; the area must still collide to catch touches around the
    // button. It shares the button's name, and OnEvent treats either sender as the same choice.
    area->SetMasterAlpha(0.0f);
    area->SetCanCollide(true);
    area->SetId(name);
    return area;
}

void set_cost(GUIText* text, int32_t cost) {
    if (text == nullptr)
        return;
    char buffer[HUD_MONEY_TEXT_BYTES];
    // The buffer starts as an empty string, so a cost that is not set clears the text instead of
    // leaving the previous amount or showing zero.
    buffer[0] = '\0';
    if (HudPath::IsCostSet(cost))
        format_money_whole(buffer, sizeof buffer, cost);
    text->SetText(buffer);
}

}  // namespace

// ---- Construction -----------------------------------------------------------------------------------

LoPathConstruction::LoPathConstruction() {
    if (g_HudManager != nullptr) {
        g_HudManager->PlayWindowSound();
        g_HudManager->CancelParkInfoModes();
    }
    // The view rotation at opening time, or 0 without a session.
    m_LastViewRotation = g_GameSession != nullptr ? g_GameSession->GetViewRotation(0) : 0;
    m_Tab = PATH_TAB_PIECE;
    m_Mode = PATH_TAB_PIECE;
    m_FootpathSelected = true;
    // The order matters: the page hangs from the frame's body, the refresh needs the page's
    // widgets, and the two Sends apply the tool's answer to them. The piece mode is sent before
    // the footpath kind.
    BuildFrame();
    BuildPage();
    RefreshButtons();
    UpdateTabButtons();
    Send(PATH_BOX_PIECE_MODE);
    Send(PATH_BOX_FOOTPATH);
    // Done last, once the page has set the frame's final height.
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
}

LoPathConstruction::~LoPathConstruction() { ReleaseWidgets(); }

void LoPathConstruction::BuildFrame() {
    m_InfoLayer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.BuildDragLayoutFrame(m_Frame, m_InfoLayer, HUD_PLACE_TOP_LEFT, true, false, true, false, WIDTH, HEIGHT);
    SetTitle(true);
    GUIObject* panel = m_Frame.m_Main;
    // Makes the two tab buttons, PathConsTab0 at x 14 with image 122 and PathConsTab1 at x 36 with
    // image 123. The index is also the tab number that OnEvent passes to SwitchTab.
    for (int i = 0; i < 2 && panel != nullptr; ++i) {
        t.Reset();
        t.SetButtonFrames(122 + i, 122 + i, 122 + i, 122 + i, 15, 11, 11, 11);
        char name[32];
        std::snprintf(name, sizeof name, "PathConsTab%d", i);
        m_Tabs[i] = t.MakeButtonNoPressedState(lo_box_spawn(GUITYPE_BUTTON_ICON, m_InfoLayer), panel, GUI_ANCHOR_LEFT,
                                               GUI_ANCHOR_TOP, name, i == 0 ? 14.0f : 36.0f, -30.0f);
        if (m_Tabs[i] != nullptr)
            m_Tabs[i]->SetToggle(true);
    }
    // Falls back to the main panel when the frame has no separate body.
    GUIObject* body = m_Frame.m_Body != nullptr ? static_cast<GUIObject*>(m_Frame.m_Body) : panel;
    if (body == nullptr)
        return;
    const bool editor = g_GameSession != nullptr && g_GameSession->GetStatus().m_Kind == STATUS_SCENARIO_EDITOR;
    // The window keeps its own copy of the type block. The kind buttons and the type list get
    // pointers into this copy, so it must live as long as they do.
    if (g_HudPath != nullptr)
        m_Types = g_HudPath->GetTypes();
    const HudPathTypeBlock* types = &m_Types;
    for (int k = 0; k < 2; ++k) {
        if (k == 1 && editor)
            break;  // no queue lines in the scenario editor
        GUIView* backdrop =
            tool_choice_backing(m_InfoLayer, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, k == 0 ? -20.0f : 20.0f, -14.0f);
        if (backdrop == nullptr)
            continue;
        m_KindBackdrops[k] = backdrop;
        const void* entry = nullptr;
        // A negative selection means no type is chosen, and the button is then made with a null
        // entry instead of indexing before the array.
        if (types != nullptr && types->m_Selected >= 0)
            entry = k == 0 ? static_cast<const void*>(&types->m_PathEntries[types->m_Selected])
                           : static_cast<const void*>(&types->m_QueueEntries[types->m_Selected]);
        t.Reset();
        t.SetButtonSize(20.0f, 20.0f);
        m_Kinds[k] = t.MakeBasaltDrawButton(lo_box_spawn(GUITYPE_BUTTON_BASALT_DRAW, m_InfoLayer), backdrop,
                                            GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, entry,
                                            k == 0 ? "PathConsTypePath" : "PathConsTypeQueue", 0.0f, 0.0f);
        // The kind buttons do not toggle; which kind is chosen is shown by lighting the backdrop,
        // in RefreshButtons.
        if (m_Kinds[k] != nullptr) {
            m_Kinds[k]->SetToggle(false);
            m_Kinds[k]->SetFrameIndex(0);
        }
    }
}

void LoPathConstruction::SetTitle(bool footpath) {
    if (m_Frame.m_Title != nullptr)
        m_Frame.m_Title->SetText(hud_text(footpath ? "HUD_PATH_FOOTPATH" : "HUD_PATH_QUEUE_LINE"));
}

void LoPathConstruction::ForgetLastTap() {
    // A tile at -1, -1 stands for no earlier tap, so the next tap on the map counts as a first one
    // and cannot trigger an action on the piece page.
    m_LastTapX = -1;
    m_LastTapY = -1;
    m_LastTapHeight = 0;
}

void LoPathConstruction::BuildPage() {
    // Starts a page from a clean state: no remembered tap, no start marker and no piece noted as
    // built. It does not free an old page, so SwitchTab calls ReleasePage first.
    ForgetLastTap();
    if (g_HudPath != nullptr) {
        g_HudPath->SetStartShown(false);
        g_HudPath->SetPieceBuilt(false);
    }
    if (m_Tab == PATH_TAB_PIECE)
        BuildPiecePage();
    else if (m_Tab == PATH_TAB_RUN)
        BuildRunPage();
    else
        engine_log("LoPathConstruction Error : Unknown tab");
}

void LoPathConstruction::BuildPiecePage() {
    // The terraform window is closed here because TouchEnded ignores map taps while it is open.
    screen_close_type(LAYOUT_TERRAFORM);
    GUIObject* body = m_Frame.m_Body;
    if (g_HudTemplates == nullptr || body == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    const bool pointer = screen_pointer_mode();
    // Makes a button with an empty label; RefreshButtons writes the text and decides on
    // visibility, since both depend on the tool's state and cost.
    auto text_button = [&](int look, const char* name, float y) {
        tool_button_style(t, look, true);
        t.SetTextButtonSize(TEXT_BUTTON_WIDTH, TEXT_BUTTON_HEIGHT);
        return t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_InfoLayer), body, GUI_ANCHOR_CENTER,
                                GUI_ANCHOR_BOTTOM, "", name, 0.0f, y);
    };
    const float removeY = pointer ? POINTER_OUT_OF_SIGHT : 32.0f;
    m_Build = text_button(TOOL_BUTTON_BUILD, BUILD_NAME, 12.0f);
    // Change sits in the same place as Build, and RefreshButtons shows them according to their own
    // states.
    m_Change = text_button(TOOL_BUTTON_CHANGE, "", 12.0f);
    m_Remove = text_button(TOOL_BUTTON_REMOVE, REMOVE_NAME, removeY);
    // The index fixes the meaning on this page: 0 is build, 1 is change and 2 is remove, each at
    // the height of its button. ShowCosts relies on this order.
    m_Costs[0] = make_cost_text(m_InfoLayer, body, 12.0f);
    m_Costs[1] = make_cost_text(m_InfoLayer, body, 12.0f);
    m_Costs[2] = make_cost_text(m_InfoLayer, body, removeY);
    t.SetDragLayoutHeight(m_Frame, pointer ? PIECE_BODY_POINTER : PIECE_BODY);
}

void LoPathConstruction::BuildRunPage() {
    GUIObject* body = m_Frame.m_Body;
    if (g_HudTemplates == nullptr || body == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // Index i stands for the code PATH_BOX_DIRECTION_FIRST + i, in the button array and the area
    // array alike. Lookups, refresh and events all convert with that offset.
    for (int i = 0; i < DIRECTIONS; ++i) {
        const DirectionLook& d = DIRECTION_LOOKS[i];
        t.Reset();
        t.UseButtonStyle33();
        t.SetButtonSize(ICON_SIZE, ICON_SIZE);
        t.SetButtonFrames(d.m_Image, d.m_Image, d.m_Image, d.m_Image, d.m_Frames[0], d.m_Frames[1], d.m_Frames[2],
                          d.m_Frames[3]);
        m_Directions[i] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_InfoLayer), body, GUI_ANCHOR_CENTER,
                                       GUI_ANCHOR_TOP, DIRECTION_NAME, d.m_X, d.m_Y);
        m_DirectionAreas[i] = make_touch_area(m_InfoLayer, body, DIRECTION_NAME, d.m_X, d.m_Y);
    }
    // Index 0 is down, 1 level and 2 up, matching the codes counted from PATH_BOX_SLOPE_DOWN.
    for (int i = 0; i < SLOPES; ++i) {
        t.Reset();
        t.UseButtonStyle33();
        t.SetButtonSize(ICON_SIZE, ICON_SIZE);
        const int image = SLOPE_IMAGES[i];
        t.SetButtonFrames(image, image, image, image, 1, 1, 124, 1);
        m_Slopes[i] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_InfoLayer), body, GUI_ANCHOR_CENTER,
                                   GUI_ANCHOR_TOP, SLOPE_NAMES[i], SLOPE_X[i], SLOPE_Y);
        m_SlopeAreas[i] = make_touch_area(m_InfoLayer, body, SLOPE_NAMES[i], SLOPE_X[i], SLOPE_Y);
    }
    // A text button in the tool buttons' look, tall enough for the preview.
    t.Reset();
    t.UseToolButtonStyle();
    t.SetTextButtonSize(TEXT_BUTTON_WIDTH, RUN_BUILD_HEIGHT);
    m_Build = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_InfoLayer), body, GUI_ANCHOR_CENTER,
                               GUI_ANCHOR_BOTTOM, "", BUILD_NAME, 0.0f, 34.5f);
    if (m_Build != nullptr) {
        // Auto scaling is turned off because RefreshButtons places this label itself when a cost
        // is shown.
        if (GUIText* label = m_Build->GetLabel())
            label->SetAutoScale(false, 0.0f);
        // The preview takes 82 by 47 units of the 86 by 65 button, which leaves a strip below it
        // for the label and the cost.
        const float w = TEXT_BUTTON_WIDTH - 4.0f, h = RUN_BUILD_HEIGHT - 18.0f;
        m_PreviewPanel = dynamic_cast<GUIView*>(lo_box_spawn(GUITYPE_VIEW, m_InfoLayer));
        if (m_PreviewPanel != nullptr) {
            screen_place(m_PreviewPanel, m_Build, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -h / 2.0f - 2.0f, w, h);
            m_PreviewPanel->SetMasterAlpha(0.0f);
            // Neither the panel nor the preview collides, so a press on the picture still reaches
            // the build button beneath it.
            m_PreviewPanel->SetCanCollide(false);
            m_Preview = GUISimpleMiniView::FromObject(lo_box_spawn(GUITYPE_SIMPLE_MINI_VIEW, m_InfoLayer));
            if (m_Preview != nullptr) {
                screen_place(m_Preview, m_PreviewPanel, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, w, h);
                // Without a path tool there is no view to draw, and -1 is passed instead.
                m_Preview->SetDrawViewIndex(g_HudPath != nullptr ? g_HudPath->GetPreviewView() : -1);
                m_Preview->SetContentSize(true, false, PREVIEW_CONTENT, PREVIEW_CONTENT, PREVIEW_SCALE);
                m_Preview->SetDrawEnabled(true);
                m_Preview->SetCanScissor(true);
                m_Preview->SetCanCollide(false);
            }
        }
    }
    t.Reset();
    t.SetButtonFrames(87, 87, 87, 87, 3, 4, 4, 4);
    t.SetButtonTintNormal(1.0f, 0.3f, 0.3f, 1.0f);
    m_Remove = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_InfoLayer), body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP,
                            REMOVE_NAME, 14.0f, -46.0f);
    // This page has a single cost text, for the next piece; entries 1 and 2 are not made here.
    m_Costs[0] = make_cost_text(m_InfoLayer, body, 12.0f);
    t.SetDragLayoutHeight(m_Frame, RUN_BODY);
}

void LoPathConstruction::ReleasePage() {
    // Children first: the preview hangs from the build button.
    screen_free(m_Preview);
    screen_free(m_PreviewPanel);
    // Called for either page, so some of the widgets named here were not built by the current one:
    // the preview belongs to the run page, the change button to the piece page.
    for (GUIText*& c : m_Costs) {
        screen_free(c);
    }
    for (int i = 0; i < DIRECTIONS; ++i) {
        screen_free(m_DirectionAreas[i]);
        screen_free(m_Directions[i]);
    }
    for (int i = 0; i < SLOPES; ++i) {
        screen_free(m_SlopeAreas[i]);
        screen_free(m_Slopes[i]);
    }
    screen_free(m_Build);
    screen_free(m_Change);
    screen_free(m_Remove);
}

void LoPathConstruction::ReleaseWidgets() {
    // The page goes before the frame it hangs from. The tabs, kind buttons and backdrops are
    // children of the frame, so their pointers are only cleared afterwards.
    ReleasePage();
    ReleaseFrame();
    for (int i = 0; i < 2; ++i) {
        m_Tabs[i] = nullptr;
        m_Kinds[i] = nullptr;
        m_KindBackdrops[i] = nullptr;
    }
}

// ---- Sending and applying -----------------------------------------------------------------------------

void LoPathConstruction::Send(int code) {
    // Runs one command in the game's tool and then shows the result. A code outside the panel's
    // range is logged and dropped, and without a session nothing happens.
    if (code < 0 || code >= PATH_BOX_COUNT) {
        engine_log("LoPathConstruction: box code %d not sent", code);
        return;
    }
    if (g_GameSession == nullptr)
        return;
    SendOnly(code);
    ApplyState(g_GameSession->GetPathToolRecord());
}

// The game's tool asks the construction windows to refresh in the middle of some commands;
// that refresh would make the record over again and lose the message the command left, so
// it is not sent while a command of this window runs (the record is applied after it anyway).
void LoPathConstruction::SendOnly(int code) {
    if (g_GameSession == nullptr || code < 0 || code >= PATH_BOX_COUNT)
        return;
    // Remembers whether this call set the flag. A nested call finds it set already and leaves it
    // so, and Refresh stays blocked until the outermost command has returned.
    const bool outer = !m_Sending;
    m_Sending = true;
    g_GameSession->HandlePathConstructionBoxButton(code);
    if (outer)
        m_Sending = false;
}

void LoPathConstruction::ApplyState(const FootpathPanelRecord& record) {
    HudPath* tool = g_HudPath;
    if (tool == nullptr)
        return;
    // The tool must take over the record first, because the types, button states and costs read
    // below all come from it.
    tool->CopyState(record);
    m_Types = tool->GetTypes();
    RefreshButtons();
    const HudPathTypeBlock& types = m_Types;
    // The block was just copied again, so the kind buttons are pointed at the entry now selected,
    // or at null when there is no selection.
    const int n = types.m_Selected;
    for (int k = 0; k < 2; ++k)
        if (m_Kinds[k] != nullptr)
            m_Kinds[k]->SetObject(n >= 0 ? (k == 0 ? &types.m_PathEntries[n] : &types.m_QueueEntries[n]) : nullptr,
                                  true);
    // A pending message and a floating cost exclude each other: with a message the function
    // returns before the cost is shown.
    if (hud_path_message_pending(record)) {
        // Suppression lasts for one message. The message is dropped, the flag is reset, and the
        // next message is shown normally.
        if (!tool->IsSuppressNextMessage()) {
            char text[FOOTPATH_PANEL_TEXT_BYTES];
            session_error_text(text, sizeof text, record.m_Status, record.m_Text);
            tool->ShowMessage(text, record.m_ErrorX, record.m_ErrorY, record.m_ErrorZ);
        }
        tool->SetSuppressNextMessage(false);
        // Shown (or dropped) once: it must not come back at the next look at the record.
        if (g_GameSession != nullptr)
            g_GameSession->ClearPathToolMessage();
        return;
    }
    // The park view's input is the park HUD's or, in the editor, the editor's.
    if (record.m_ActionCost != 0 && g_Hud3DView != nullptr)
        g_Hud3DView->ShowFloatingCost(0, record.m_ActionCost, record.m_ActionX, record.m_ActionY, record.m_ActionZ);
}

void LoPathConstruction::RefreshButtons() {
    HudPath* tool = g_HudPath;
    // Without a tool every state reads as 0, so the buttons are hidden or disabled instead of
    // keeping old values.
    auto s = [tool](int code) { return tool != nullptr ? tool->GetButtonState(code) : 0; };
    // Cleared on each refresh; the run page below sets it again only when building is possible.
    if (tool != nullptr)
        tool->SetStartShown(false);
    screen_enable(m_Kinds[0], pressable(s(PATH_BOX_FOOTPATH)));
    screen_enable(m_Kinds[1], pressable(s(PATH_BOX_QUEUE)));
    for (int i = 0; i < DIRECTIONS; ++i) {
        // State 0 hides the button, state 2 shows it disabled as the current direction, and other
        // states make it pressable. The touch area follows the button's visibility, so a hidden
        // button cannot be hit through it.
        const int state = s(PATH_BOX_DIRECTION_FIRST + i);
        screen_enable(m_Directions[i], pressable(state));
        screen_show(m_Directions[i], state != 0);
        screen_show(m_DirectionAreas[i], screen_drawn(m_Directions[i]));
    }
    // The slopes appear as a group. With down at 0, level at 2 and up at 1, all three are drawn
    // but only up can be pressed.
    const bool anySlope = s(PATH_BOX_SLOPE_DOWN) != 0 || s(PATH_BOX_SLOPE_LEVEL) != 0 || s(PATH_BOX_SLOPE_UP) != 0;
    for (int i = 0; i < SLOPES; ++i) {
        screen_enable(m_Slopes[i], pressable(s(PATH_BOX_SLOPE_DOWN + i)));
        screen_show(m_Slopes[i], anySlope);
        screen_show(m_SlopeAreas[i], anySlope);
    }
    char label[LABEL_BYTES];
    if (m_Tab == PATH_TAB_PIECE) {
        struct Action {
            GUIObject* m_Button;
            int m_Code;
            const char* m_Key;
            int32_t m_Cost;
        };
        const Action actions[3] = {
            {m_Build, PATH_BOX_BUILD, "HUD_SCENERY_BUILD", tool != nullptr ? tool->GetBuildCost() : HUD_PATH_COST_NONE},
            {m_Remove, PATH_BOX_REMOVE, "HUD_SCENERY_REMOVE",
             tool != nullptr ? tool->GetRemoveCost() : HUD_PATH_COST_NONE},
            {m_Change, PATH_BOX_CHANGE, "HUD_PATH_CHANGE",
             tool != nullptr ? tool->GetChangeCost() : HUD_PATH_COST_NONE},
        };
        bool any = false;
        for (const Action& a : actions) {
            // On this page an action is either shown and enabled or hidden; there is no visible
            // but disabled state, except for the prompt below.
            const bool on = s(a.m_Code) != 0;
            any = any || on;
            screen_show(a.m_Button, on);
            screen_enable(a.m_Button, on);
            if (!on)
                continue;
            // With a cost the label ends in a colon, because the amount follows in a separate text
            // to its right.
            const bool costed = HudPath::IsCostSet(a.m_Cost);
            if (costed)
                std::snprintf(label, sizeof label, "%s:", hud_text(a.m_Key));
            else
                std::snprintf(label, sizeof label, "%s", hud_text(a.m_Key));
            tool_button_label(a.m_Button, label, costed, TEXT_BUTTON_WIDTH);
        }
        // With no action available, the build button serves as a disabled prompt in brackets
        // asking for a position, so the page is not left empty.
        if (!any && m_Build != nullptr) {
            screen_show(m_Build, true);
            screen_enable(m_Build, false);
            std::snprintf(label, sizeof label, "(%s)", hud_text("HUD_SCENERY_SELECT_POSITION"));
            tool_button_label(m_Build, label, false, TEXT_BUTTON_WIDTH);
        }
    } else if (m_Tab == PATH_TAB_RUN) {
        // Unlike on the piece page, the build button stays visible all the time and changes
        // between a command and a prompt; only the remove button disappears.
        const bool build = s(PATH_BOX_RUN_BUILD) != 0;
        const bool remove = s(PATH_BOX_RUN_REMOVE) != 0;
        screen_show(m_Remove, remove);
        screen_enable(m_Remove, remove);
        if (m_Build != nullptr) {
            screen_show(m_Build, true);
            screen_enable(m_Build, build);
            if (build) {
                if (tool != nullptr)
                    tool->SetStartShown(true);
                const bool costed = tool != nullptr && HudPath::IsCostSet(tool->GetNextPieceCost());
                if (costed) {
                    std::snprintf(label, sizeof label, "%s:", hud_text("HUD_SCENERY_BUILD"));
                    GUIButtonFrame* frame = GUIButtonFrame::FromObject(m_Build);
                    if (GUIText* t = frame != nullptr ? frame->GetLabel() : nullptr) {
                        t->SetText(label);
                        t->SetHorzJustify(GUIText::JUSTIFY_LEFT);
                        // This puts the label at x -39 and y -24.5, near the lower left corner
                        // below the preview, and leaves the right side free for the cost.
                        t->SetPositionXY(-TEXT_BUTTON_WIDTH / 2.0f + 4.0f, 4.0f - RUN_BUILD_HEIGHT / 2.0f + 4.0f);
                    }
                } else {
                    tool_button_label(m_Build, hud_text("HUD_SCENERY_BUILD"), false, TEXT_BUTTON_WIDTH);
                }
            } else {
                std::snprintf(label, sizeof label, "(%s)", hud_text("HUD_PATH_SELECT_START_POSITION"));
                tool_button_label(m_Build, label, false, TEXT_BUTTON_WIDTH);
            }
        }
        // The preview has something to show only while the next piece can be built.
        screen_show(m_PreviewPanel, build);
        screen_show(m_Preview, build);
    }
    // Lights the backdrop of the chosen kind: index 0 for footpaths, index 1 for queue lines.
    for (int k = 0; k < 2; ++k)
        tool_choice_light(m_KindBackdrops[k], (k == 0) == m_FootpathSelected);
    ShowCosts();
}

void LoPathConstruction::ShowCosts() {
    HudPath* tool = g_HudPath;
    if (tool == nullptr)
        return;
    // On the piece page the first text also requires an enabled build button, because a disabled
    // one is merely the prompt and has no price. On the run page it is enough that the button is
    // drawn.
    set_cost(m_Costs[0], m_Tab == PATH_TAB_RUN ? tool->GetNextPieceCost() : tool->GetBuildCost());
    // On the run page only the main text exists.
    set_cost(m_Costs[1], tool->GetChangeCost());
    set_cost(m_Costs[2], tool->GetRemoveCost());
    // A cost beside a hidden button would say nothing.
    screen_show(m_Costs[0],
                m_Tab == PATH_TAB_RUN ? screen_drawn(m_Build) : screen_drawn(m_Build) && m_Build->IsEnabled());
    screen_show(m_Costs[1], screen_drawn(m_Change));
    screen_show(m_Costs[2], screen_drawn(m_Remove));
}

void LoPathConstruction::UpdateTabButtons() {
    // The toggle state is inverted: the current tab's button has it off and the other one has it
    // on.
    for (int i = 0; i < 2; ++i)
        if (m_Tabs[i] != nullptr)
            m_Tabs[i]->SetToggleState(i != m_Tab);
}

// ---- Kinds and types ----------------------------------------------------------------------------------

void LoPathConstruction::FillSelectorSource(ButtonSelectorSource& source) const {
    source = ButtonSelectorSource{};
    const HudPathTypeBlock& types = m_Types;
    source.m_Count = types.m_Count;
    // Row 0 holds the footpath entries and row 1 the queue entries. They are pointers into
    // m_Types, not copies, and the loop stops at the capacity of the source.
    for (int i = 0; i < types.m_Count && i < ButtonSelectorSource::ENTRIES; ++i) {
        source.m_Entries[0][i] = &types.m_PathEntries[i];
        source.m_Entries[1][i] = &types.m_QueueEntries[i];
    }
}

void LoPathConstruction::SetKind(bool footpath, bool openSelector, bool dragSelect) {
    // On the piece page, a message caused merely by choosing a kind is not worth showing, so it is
    // suppressed before the command runs.
    if (g_HudPath != nullptr && m_Tab == PATH_TAB_PIECE)
        g_HudPath->SetSuppressNextMessage(true);
    Send(footpath ? PATH_BOX_FOOTPATH : PATH_BOX_QUEUE);
    if (openSelector && g_HudLayoutManager != nullptr && g_HudPath != nullptr) {
        // A type list that is already open is closed first, so that the footpath and queue lists
        // do not stand side by side.
        screen_close_type(LAYOUT_BASALT_BUTTON_SELECTOR);
        // The source is a member because its address goes to the selector and has to stay valid
        // after this function returns.
        FillSelectorSource(m_SelectorSource);
        HudLayout* selector = g_HudLayoutManager->OpenButtonSelector(
            LAYOUT_BASALT_BUTTON_SELECTOR, footpath ? PATH_SELECTOR : QUEUE_SELECTOR, &m_SelectorSource,
            footpath ? 0 : 1, g_HudPath->GetTypes().m_Selected, true);
        tool_choice_selector(selector, GetKindButton(footpath), dragSelect);
    }
    // Set after Send, whose own refresh still lit the old kind. The second refresh moves the
    // light, and the title follows.
    m_FootpathSelected = footpath;
    RefreshButtons();
    SetTitle(footpath);
}

void LoPathConstruction::ChooseKind(bool footpath) {
    PlayRelease();
    // The first tap on a kind selects it, and a tap on the kind already selected opens its type
    // list. With footpaths selected, tapping queue switches, and tapping queue again opens the
    // list.
    SetKind(footpath, footpath == m_FootpathSelected, false);
}

void LoPathConstruction::TypeReply(GUIObject* sender) {
    struct List {
        const char* m_Prefix;
        bool m_Footpath;
    };
    for (const List& list : {List{PATH_SELECTOR, true}, List{QUEUE_SELECTOR, false}}) {
        // The result -1 means that the sender does not belong to this list. Other negative results
        // choose nothing and only lead to a refresh.
        const int n = HudLayoutManager::GetButtonSelectorIndex(sender, list.m_Prefix);
        if (n == -1)
            continue;
        // Only an entry the list really holds selects a type.
        const int count = g_HudPath != nullptr ? g_HudPath->GetTypes().m_Count : 0;
        // With five types, 0 to 4 are accepted and 5 is logged and ignored.
        if (n >= 0 && n < count && g_GameSession != nullptr) {
            g_GameSession->SelectPathType(n);
            // Applied at once so that m_Types and the kind buttons hold the new type before the
            // kind command is sent.
            ApplyState(g_GameSession->GetPathToolRecord());
            if (g_HudPath != nullptr && m_Tab == PATH_TAB_PIECE)
                g_HudPath->SetSuppressNextMessage(true);
            // Choosing a type also chooses the kind whose list it came from.
            Send(list.m_Footpath ? PATH_BOX_FOOTPATH : PATH_BOX_QUEUE);
        } else if (n >= 0) {
            engine_log("LoPathConstruction: type %d of %d ignored", n, count);
        }
        RefreshButtons();
    }
}

// ---- Tabs ------------------------------------------------------------------------------------------------

void LoPathConstruction::SwitchTab(int tab) {
    m_RunStarted = false;
    // A tap on the current tab, or an unknown number, skips the rebuild and leads only to the
    // refresh at the end.
    if (tab != m_Tab && (tab == PATH_TAB_PIECE || tab == PATH_TAB_RUN)) {
        ForgetLastTap();
        // The pointer resting on a tile previews it again in the new mode.
        ForgetLastHover();
        if (g_HudPath != nullptr)
            g_HudPath->SetStartReady(false);
        PlayRelease();
        // Set before BuildPage, which picks the page by m_Tab. The old page must be released in
        // between, because both pages store their widgets in the same members, such as m_Build and
        // m_Costs.
        m_Tab = tab;
        UpdateTabButtons();
        ReleasePage();
        BuildPage();
        m_Mode = uint8_t(tab);
        // Sent once the new page exists, since the answer is applied to its widgets right away.
        Send(tab == PATH_TAB_PIECE ? PATH_BOX_PIECE_MODE : PATH_BOX_RUN_MODE);
    }
    // Also runs for a tap on the current tab, so the toggle states match m_Tab whatever the tap
    // did to the button.
    UpdateTabButtons();
    RefreshButtons();
}

// ---- Events ---------------------------------------------------------------------------------------------

void LoPathConstruction::PlayRelease() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
}

GUIButtonIcon* LoPathConstruction::GetDirectionButton(int code) const {
    // Codes run from PATH_BOX_DIRECTION_FIRST to PATH_BOX_DIRECTION_LAST; anything else gives null
    // instead of an index outside the array.
    return code >= PATH_BOX_DIRECTION_FIRST && code <= PATH_BOX_DIRECTION_LAST
               ? m_Directions[code - PATH_BOX_DIRECTION_FIRST]
               : nullptr;
}
GUIView* LoPathConstruction::GetDirectionArea(int code) const {
    return code >= PATH_BOX_DIRECTION_FIRST && code <= PATH_BOX_DIRECTION_LAST
               ? m_DirectionAreas[code - PATH_BOX_DIRECTION_FIRST]
               : nullptr;
}
GUIButtonIcon* LoPathConstruction::GetSlopeButton(int code) const {
    return code >= PATH_BOX_SLOPE_DOWN && code <= PATH_BOX_SLOPE_UP ? m_Slopes[code - PATH_BOX_SLOPE_DOWN] : nullptr;
}
GUIView* LoPathConstruction::GetSlopeArea(int code) const {
    return code >= PATH_BOX_SLOPE_DOWN && code <= PATH_BOX_SLOPE_UP ? m_SlopeAreas[code - PATH_BOX_SLOPE_DOWN]
                                                                    : nullptr;
}

// Picks what a second tap on the same tile does. Building comes before changing, and removing is
// considered last and only if the caller allows it; -1 means that nothing is on offer.
int LoPathConstruction::FirstVisiblePieceAction(bool withRemove) const {
    if (m_Tab != PATH_TAB_PIECE || g_HudPath == nullptr)
        return -1;
    if (g_HudPath->GetButtonState(PATH_BOX_BUILD) != 0)
        return PATH_BOX_BUILD;
    if (g_HudPath->GetButtonState(PATH_BOX_CHANGE) != 0)
        return PATH_BOX_CHANGE;
    if (withRemove && g_HudPath->GetButtonState(PATH_BOX_REMOVE) != 0)
        return PATH_BOX_REMOVE;
    return -1;
}

void LoPathConstruction::OnEvent(GUIObject* sender, int eventType) {
    // The null check matters for the comparisons below too: widgets that the current page lacks
    // may be null, and a null sender would match them.
    if (!AcceptsInput() || g_HudPath == nullptr || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    const bool pointer = screen_pointer_mode();
    // Both pages use m_Build and m_Remove, so the tab decides whether a press on them means a
    // piece action or a run action.
    const bool pieceAction =
        m_Tab == PATH_TAB_PIECE && sender != nullptr && (sender == m_Build || sender == m_Change || sender == m_Remove);
    int direction = -1, slope = -1;
    for (int i = 0; i < DIRECTIONS; ++i)
        if (sender == m_Directions[i] || sender == m_DirectionAreas[i])
            direction = PATH_BOX_DIRECTION_FIRST + i;
    for (int i = 0; i < SLOPES; ++i)
        if (sender == m_Slopes[i] || sender == m_SlopeAreas[i])
            slope = PATH_BOX_SLOPE_DOWN + i;
    const int kind = sender == m_Kinds[0] ? 0 : sender == m_Kinds[1] ? 1 : -1;
    const int tab = sender == m_Tabs[0] ? 0 : sender == m_Tabs[1] ? 1 : -1;
    const bool close = sender == m_Frame.m_Close;
    const bool closeArea = sender == m_Frame.m_CloseHit;
    const bool runBuild = m_Tab == PATH_TAB_RUN && sender == m_Build;
    const bool runRemove = m_Tab == PATH_TAB_RUN && sender == m_Remove;

    if (eventType == GUI_EVENT_PRESS) {
        // The hit area around the close button is a separate widget, so the press is handed to the
        // visible button to make it look pressed.
        if (closeArea) {
            if (g_HudManager != nullptr)
                g_HudManager->PressButton(m_Frame.m_Close);
        } else if (close || kind >= 0 || direction >= 0 || slope >= 0 || runBuild || runRemove) {
            screen_click();
            // In pointer mode a kind button acts on the press; its release below only plays the
            // sound and may close the list.
            if (pointer && kind >= 0)
                PointerKindPress(kind == 0);
        } else if (pieceAction) {
            // The piece buttons stay silent in pointer mode, where their release does nothing
            // either.
            if (!pointer)
                screen_click();
        } else if (tab >= 0 && tab != m_Tab) {
            screen_click();
        }
        return;
    }
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        if (closeArea && g_HudManager != nullptr)
            g_HudManager->ReleaseButton(m_Frame.m_Close);
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    // From here on only releases are handled, and the visible button and its hit area both close
    // the window.
    if (close || closeArea) {
        PlayRelease();
        OnBack();
    } else if (kind >= 0) {
        if (pointer) {
            PlayRelease();
            // A mouse click's touch end has reached the list its press opened first and left it
            // open for the second click (closed here, it only ever flashed); a tap simulated for
            // a controller's action has none, and its list closes.
            auto* list =
                g_HudLayoutManager != nullptr
                    ? dynamic_cast<LoPopupSelector*>(g_HudLayoutManager->FindLayout(LAYOUT_BASALT_BUTTON_SELECTOR))
                    : nullptr;
            if (list != nullptr && list->IsDragSelect())
                screen_close_type(LAYOUT_BASALT_BUTTON_SELECTOR);
        } else {
            ChooseKind(kind == 0);
        }
    } else if (direction >= 0) {
        PlayRelease();
        Send(direction);
    } else if (slope >= 0) {
        PlayRelease();
        Send(slope);
    } else if (pieceAction) {
        // In pointer mode these buttons only inform; the release is dropped here.
        if (pointer)
            return;
        PlayRelease();
        screen_close_menus();
        Send(sender == m_Build ? PATH_BOX_BUILD : sender == m_Remove ? PATH_BOX_REMOVE : PATH_BOX_CHANGE);
        // The tile has just been acted on, so the next tap there has to count as a first tap
        // again.
        ForgetLastTap();
    } else if (runBuild) {
        PlayRelease();
        screen_close_menus();
        if (g_GameSession != nullptr) {
            // The record is examined between the command and ApplyState, because ApplyState clears
            // the pending message. Without a message the piece counts as built, and this is noted
            // before the state is applied.
            SendOnly(PATH_BOX_RUN_BUILD);
            const FootpathPanelRecord& record = g_GameSession->GetPathToolRecord();
            if (!hud_path_message_pending(record) && g_HudPath != nullptr)
                g_HudPath->SetPieceBuilt(true);
            ApplyState(record);
        }
    } else if (runRemove) {
        PlayRelease();
        screen_close_menus();
        Send(PATH_BOX_RUN_REMOVE);
    } else if (tab >= 0) {
        SwitchTab(tab);
    } else {
        // A sender that is none of the window's own controls may be an entry of an open type list.
        TypeReply(sender);
    }
}

// ---- Touch mode --------------------------------------------------------------------------------------------

void LoPathConstruction::OnTouchBegan(int, const MthVector2& point) {
    // A touch here is no part of the park's gesture: the tool's tap stays as it was.
    if (screen_pointer_mode())
        PointerTouchBegan(point);
}

void LoPathConstruction::OnTouchEnded(int, const MthVector2& point) {
    if (screen_pointer_mode()) {
        PointerTouchEnded(point);
        return;
    }
    TouchEnded(point);
}

void LoPathConstruction::TouchEnded(const MthVector2& point) {
    // A touch that ends over a layout is meant for that layout, and while the terraform window is
    // open map taps do not belong to the path tool.
    if (screen_over_layout(point) || screen_layout_open(LAYOUT_TERRAFORM))
        return;
    HudPath* tool = g_HudPath;
    // Only a finished tap places something.
    if (tool != nullptr && !tool->IsTapEnded())
        return;
    m_SameSpot = false;
    int32_t x = 0, y = 0, height = 0;

    if (hud_path_pick(point, &x, &y, &height, nullptr, nullptr)) {
        // Compared before the new tile is stored. A first tap at 10, 12 with height 4 gives false
        // and a second one there gives true; a different height counts as another spot. When the
        // pick fails, the remembered tile stays as it was.
        m_SameSpot = x == m_LastTapX && y == m_LastTapY && height == m_LastTapHeight;
        m_LastTapX = x;
        m_LastTapY = y;
        m_LastTapHeight = height;
    }
    // Without a valid placement there is nothing to act on, so the buttons are merely brought up
    // to date.
    if (tool == nullptr || !tool->IsLastPlacementOk()) {
        RefreshButtons();
        return;
    }
    if (m_Tab == PATH_TAB_RUN) {
        // On the run page a tap builds as soon as the start is ready; no second tap on the same
        // tile is required.
        if (tool->IsStartReady()) {
            screen_close_menus();
            Send(PATH_BOX_RUN_BUILD);
        }
        RefreshButtons();
        return;
    }
    // On the piece page the first tap only previews. The second tap on the same tile carries out
    // the first action on offer, including removal.
    const int code = m_SameSpot ? FirstVisiblePieceAction(true) : -1;
    if (code < 0) {
        RefreshButtons();
        return;
    }
    screen_close_menus();
    Send(code);
    RefreshButtons();
    // Prevents a third tap on the tile from acting at once: it selects again, and the fourth would
    // act.
    ForgetLastTap();
}

// ---- Keys, back, refresh --------------------------------------------------------------------------------

void LoPathConstruction::OnInputPressed(int keyCode, int) {
    // The cancel key is passed on only while the window takes input and the path tool exists.
    if (AcceptsInput() && g_HudPath != nullptr)
        screen_cancel_construction(this, keyCode);
}

bool LoPathConstruction::OnBack() {
    screen_close_type(LAYOUT_TERRAFORM);
    // Disabled before the tool is closed, so the button cannot be pressed a second time while the
    // window goes away.
    screen_enable(m_Frame.m_Close, false);
    // The game HUD owns the tool during play and the editor HUD otherwise, so the first one that
    // exists is asked to close it.
    if (g_HudGame != nullptr)
        g_HudGame->ClosePathTool();
    else if (g_HudEditor != nullptr)
        g_HudEditor->ClosePathTool();
    build_bar_windows_after_tool();
    return true;
}

void LoPathConstruction::Refresh() {
    // Skipped while a command of this window is running, since Send applies the record once that
    // command returns.
    if (!m_Sending)
        Send(PATH_BOX_REFRESH);
}

GUIObject* LoPathConstruction::GetTitleBar() const { return m_Frame.m_TitleBar; }

bool LoPathConstruction::OwnsWidget(GUIObject* object) {
    // Rejected early because the lists below may contain null pointers for widgets of the other
    // page, and null would match them.
    if (object == nullptr)
        return false;
    if (drag_frame_has(m_Frame, object))
        return true;
    const GUIObject* own[] = {m_Tabs[0], m_Tabs[1], m_KindBackdrops[0], m_KindBackdrops[1], m_Kinds[0], m_Kinds[1],
                              m_Build,   m_Change,  m_Remove,           m_PreviewPanel,     m_Preview};
    for (const GUIObject* w : own)
        if (w == object)
            return true;
    for (int i = 0; i < DIRECTIONS; ++i)
        if (object == m_Directions[i] || object == m_DirectionAreas[i])
            return true;
    for (int i = 0; i < SLOPES; ++i)
        if (object == m_Slopes[i] || object == m_SlopeAreas[i])
            return true;
    for (const GUIText* c : m_Costs)
        if (c == object)
            return true;
    return false;
}

void LoPathConstruction::OnScreenResized() {
    // The base class adjusts the window first; then the preview gets its content size again, with
    // the same values BuildRunPage used. On the piece page there is no preview to adjust.
    HudDragWindow::OnScreenResized();
    if (m_Preview != nullptr)
        m_Preview->SetContentSize(true, false, PREVIEW_CONTENT, PREVIEW_CONTENT, PREVIEW_SCALE);
}
