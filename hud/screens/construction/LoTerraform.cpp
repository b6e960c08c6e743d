// The terraform window: the frame, the tabs, the shared tool state, queries, actions, the height
// arrows, the size indicator and the touch and pointer protocol.
#include "hud/screens/construction/LoTerraform.h"
#include "hud/screens/common/ScreenFree.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "gui/GameObject.h"
#include "hud/Hud3DView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/HudPath.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/LoPathConstruction.h"
#include "hud/screens/construction/LoRideConstruction.h"
#include "hud/screens/construction/ToolWindowLook.h"

// Runs a window that reshapes land, sets water and clears scenery through g_GameSession. A tap or
// the hovering pointer picks a tile in SelectAt, QueryArea sends the area to the session, and the
// possible flags and costs that come back feed the page's buttons. Raise, Lower, ApplyStyle and
// Clear act on that stored area, then ReadToolState fetches the new state so that costs, heights
// and arrows match the ground. Selection, size, corner and smoothing are shared by the tabs, so a
// change to one of them must reach the session through QueryArea. Closing has to end the session
// tools and give scrolling and zooming back to the park view.
HUD_LAYOUT(LAYOUT_TERRAFORM, HUD_OPEN_LAYOUT, lo_terraform_create) { return new LoTerraform(); }

namespace {

constexpr int VIEW = 0;
constexpr int STATUS_SCENARIO_EDITOR = GAME_STATUS_PLAYING_FIRST + 2;
constexpr int ARROW_LAYER = 2;
constexpr int ARROW_UP_FRAME = 35;
constexpr int ARROW_DOWN_FRAME = 36;
constexpr float ARROW_GREEN[4] = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr int CELL_FRAME = 234;
constexpr int CELL_OUTER_FRAME = 235;

HelixEngine* engine() { return HelixEngine::GetInstance(); }

float ui_scale() {
    HelixEngine* e = engine();
    return e != nullptr ? e->GetConfig().m_UIScale : 1.0f;
}
// Without an engine this yields 0, so the fit test in BuildFrame fails for a spot on screen and
// the window keeps its top-left placement.
float screen_width() {
    HelixEngine* e = engine();
    return e != nullptr ? float(e->GetConfig().m_ScreenWidth) : 0.0f;
}
float screen_height() {
    HelixEngine* e = engine();
    return e != nullptr ? float(e->GetConfig().m_ScreenHeight) : 0.0f;
}

void close_popups() {
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
}

// Returns null when there is no session or the pick hit nothing. Otherwise the pointer refers to
// the session's own pick record rather than a copy, so copy it before doing anything that picks
// again, as PointerHover does.
const PickResult* locate(const MthVector2& point) {
    if (g_GameSession == nullptr)
        return nullptr;
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(
        VIEW, int32_t(std::lround(point.x)), int32_t(std::lround(point.y)), LoTerraform::LOCATE_MASK);
    return pick.m_HitType >= 0 ? &pick : nullptr;
}

// C++ keeps the sign of the dividend in %, so a plain v % 4 could be negative. With v = -1 this
// gives (-1 + 4) % 4 = 3.
int mod4(int v) { return ((v % 4) + 4) % 4; }

}  // namespace

// ---- Construction -----------------------------------------------------------------------------------

LoTerraform::LoTerraform() {
    if (g_HudManager != nullptr) {
        g_HudManager->PlayWindowSound();
        g_HudManager->CancelParkInfoModes();
        g_HudManager->ResetGameSpeed();
        // Slot 0 is what StoreTab wrote when the window last closed. Read as unsigned, a negative
        // value becomes huge, so a single comparison sends anything out of range to the land tab.
        const uint32_t stored = uint32_t(g_HudManager->GetToolState()[0]);
        m_Tab = stored < TERRAFORM_TABS ? stored : TERRAFORM_TAB_LAND;
    }
    m_Size = 1;
    m_Corner = 2;
    // Smoothing is offered for one session status or when the park runs without money. Elsewhere
    // Smaller stops at size 1.
    m_SmoothingAllowed = g_GameSession != nullptr && (g_GameSession->GetStatus().m_Kind == STATUS_SCENARIO_EDITOR ||
                                                      g_GameSession->GetStatus().m_NoMoney != 0);
    // Seeded from the current view so that the first UpdateRotation sees no turn and leaves
    // m_Corner alone.
    m_LastRotation = g_GameSession != nullptr ? g_GameSession->GetViewRotation(VIEW) : 0;
    if (g_Hud3DView != nullptr) {
        m_SavedScroll = g_Hud3DView->IsScrollEnabled();
        m_SavedZoom = g_Hud3DView->IsZoomEnabled();
    }
    // The order matters: BuildFrame sizes its fit test by m_Tab, so the tab is restored before it,
    // BuildTab fills the frame, and the horizontal clamp needs a finished m_Root.
    BuildFrame();
    BuildTab();
    UpdateTabLooks();
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutX(m_Frame);
}

// Repeats the shutdown of CloseWithAnim, because a window can be destroyed without passing through
// it. The session tools end before the widgets are released.
LoTerraform::~LoTerraform() {
    StoreTab();
    close_popups();
    if (g_GameSession != nullptr)
        g_GameSession->SetTerraformApplying(0);
    m_Smoothing = false;
    EndTools();
    ReleaseWidgets();
    // Whatever a drag left, the park view scrolls and zooms again.
    if (g_Hud3DView != nullptr) {
        g_Hud3DView->SetScrollEnabled(true);
        g_Hud3DView->SetZoomEnabled(true);
    }
}

// Opens next to a footpath or ride title bar if one is found and the window fits there, and at the
// top left otherwise. The path window is looked up first, and the ride window is tried only when
// that gave no bar.
void LoTerraform::BuildFrame() {
    m_InfoLayer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // Beside the title bar of a footpath or ride window that is building, when it fits.
    int placement = HUD_PLACE_TOP_LEFT;
    GUIObject* bar = nullptr;
    float gap = 0.0f;
    if (g_HudPath != nullptr && g_HudLayoutManager != nullptr) {
        if (auto* path = dynamic_cast<LoPathConstruction*>(g_HudLayoutManager->FindLayout(LAYOUT_PATH_CONSTRUCTION))) {
            bar = path->GetTitleBar();
            gap = 3.0f;
        }
    }
    if (bar == nullptr && g_HudRide != nullptr && g_HudRide->IsBuilding() && g_HudLayoutManager != nullptr) {
        if (auto* ride = dynamic_cast<LoRideConstruction*>(g_HudLayoutManager->FindLayout(LAYOUT_RIDE_CONSTRUCTION))) {
            bar = ride->GetTitleBar();
            gap = 2.0f;
        }
    }
    if (bar != nullptr && g_HudManager != nullptr) {
        const float s = ui_scale();
        // Estimated page size in unscaled units, since the page is not built yet. The values have
        // to follow the real page sizes if those change.
        const float w = m_Tab == TERRAFORM_TAB_LAND ? 120.0f : 88.0f;
        const float h = m_Tab == TERRAFORM_TAB_LAND ? 126.0f : m_Tab == TERRAFORM_TAB_WATER ? 88.0f : 68.0f;
        MthVector2 at{0.0f, 0.0f};
        bar->GetScreenPosition(&at);
        // Half the bar, the gap and 60 more units, all scaled. At scale 1, a bar at x = 200 that
        // is 100 wide with gap 3 gives 200 + 53 + 60 = 313.
        const float x = at.x + (bar->GetWidth() / 2.0f + gap) * s + 60.0f * s;
        const float y = at.y;
        // Tests the right edge and the room along y. At scale 1 with x = 313, the land tab needs a
        // screen at least 313 + 60 = 373 wide, a narrower tab 313 + 44 - 16 = 341. Land also needs
        // y of at least 126 + 28 = 154. If either test fails, placement stays at the top left.
        if (x + (w / 2.0f) * s - ((120.0f - w) / 2.0f) * s <= screen_width() && y - h * s - 28.0f * s >= 0.0f) {
            // The spot travels through the manager's pointer position, so it must be set before
            // BuildDragLayoutFrame is called with HUD_PLACE_AT_POINTER.
            g_HudManager->SetPointerPosition(MthVector2{x, y});
            placement = HUD_PLACE_AT_POINTER;
        }
    }
    t.Reset();
    t.BuildDragLayoutFrame(m_Frame, m_InfoLayer, placement, true, false, true, false, WIDTH, HEIGHT);
    GUIObject* panel = m_Frame.m_Body != nullptr ? static_cast<GUIObject*>(m_Frame.m_Body) : m_Frame.m_Main;
    for (int i = 0; i < 3 && panel != nullptr; ++i) {
        // The template's settings carry over from one button to the next, so each tab starts from
        // a reset and states its tints and frames in full. Tabs use frames 85, 86 and 87 and sit
        // at x = 14, 36 and 58.
        t.Reset();
        t.SetButtonTintNormal(1.0f, 1.0f, 1.0f, 1.0f);
        t.SetButtonTintPressed(1.0f, 1.0f, 1.0f, 1.0f);
        t.SetButtonTintDisabled(1.0f, 1.0f, 1.0f, 1.0f);
        t.SetButtonTintToggled(1.0f, 1.0f, 1.0f, 1.0f);
        t.SetButtonIconTintNormal(0.55f, 0.5f, 0.45f, 1.0f);
        t.SetButtonFrames(85 + i, 85 + i, 85 + i, 85 + i, 15, 11, 11, 11);
        char name[32];
        std::snprintf(name, sizeof name, "TerraTab%d", i);
        m_Tabs[i] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_InfoLayer), m_Frame.m_Main, GUI_ANCHOR_LEFT,
                                 GUI_ANCHOR_TOP, name, 14.0f + 22.0f * float(i), -30.0f);
        if (m_Tabs[i] != nullptr)
            m_Tabs[i]->SetToggle(true);
    }
}

// The sense is inverted: the chosen tab is the one whose toggle is off, the others are toggled on.
void LoTerraform::UpdateTabLooks() {
    for (uint32_t i = 0; i < TERRAFORM_TABS; ++i)
        if (m_Tabs[i] != nullptr)
            m_Tabs[i]->SetToggleState(i != m_Tab);
}

// Drops painting and drag state left by the previous page before the new one is built. An m_Tab
// out of range is logged and leaves the frame without a page.
void LoTerraform::BuildTab() {
    m_SurfacePainting = false;
    m_EdgePainting = false;
    m_SameTile = false;
    m_DragErrorShown = false;
    m_StyleHeld = TERRAFORM_STYLE_NONE;
    m_DragSelect = false;
    if (m_Tab < TERRAFORM_TABS)
        BuildPage();
    else
        engine_log("LoTerraform Error : Unknown tab");
    // A zero-length update sets the button rules and arrows at once instead of a frame later.
    // During construction this call reaches LoTerraform's own Update, whatever a derived class
    // might override.
    Update(0.0f);
}

// Ends both kinds of tool without looking at m_Tab, so it also works after m_Tab has already moved
// on to the next tab.
void LoTerraform::EndTools() {
    if (g_GameSession == nullptr)
        return;
    g_GameSession->EndTerraformTool();
    g_GameSession->EndClearSceneryTool();
}

void LoTerraform::StoreTab() {
    if (g_HudManager != nullptr)
        g_HudManager->GetToolState()[0] = int32_t(m_Tab);
}

// Ends whichever tool was running before beginning the one for m_Tab, then carries the selection
// over to it. Corner mode is dropped, so its size of 0 has to be lifted to 1 as well.
void LoTerraform::StartTab() {
    EndTools();
    m_CornerMode = false;
    if (g_GameSession != nullptr) {
        if (m_Tab == TERRAFORM_TAB_LAND)
            g_GameSession->BeginLandTool();
        else if (m_Tab == TERRAFORM_TAB_WATER)
            g_GameSession->BeginWaterTool();
        else
            g_GameSession->BeginClearSceneryTool();
    }
    if (m_Size < 1)
        m_Size = 1;
    // Clearing has its own size limit, so a larger area brought over from land or water is cut
    // down before it is queried.
    if (m_Tab == TERRAFORM_TAB_CLEAR && m_Size > CLEAR_SIZE_MAX)
        m_Size = CLEAR_SIZE_MAX;
    if (m_SelectionValid)
        QueryArea();
    ReadToolState();
}

// Tells the session only if smoothing was on, but clears the flag either way, so it can be called
// repeatedly.
void LoTerraform::StopSmoothing() {
    if (m_Smoothing && g_GameSession != nullptr)
        g_GameSession->SetTerraformApplying(0);
    m_Smoothing = false;
}

// Moves to another tab while keeping the selected tile. The old page is released before BuildTab
// creates the new widgets, because both use the same members and the old pointers would otherwise
// be overwritten. Smoothing is stopped because it belongs to the land tab.
void LoTerraform::ChangeTab(uint32_t tab) {
    if (tab >= TERRAFORM_TABS)
        return;
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    m_Tab = tab;
    UpdateTabLooks();
    ReleasePage();
    StopSmoothing();
    close_popups();
    BuildTab();
    RefreshPage();
}

void LoTerraform::SelectTab(int tab) {
    if (tab < 0 || tab >= int(TERRAFORM_TABS))
        return;
    ChangeTab(uint32_t(tab));
}

// ---- Queries -----------------------------------------------------------------------------------------

void LoTerraform::QueryArea() {
    if (g_GameSession == nullptr)
        return;
    // The range is the tab's whatever happened before: the game is never asked for more.
    const int low = m_Tab == TERRAFORM_TAB_LAND ? 0 : 1;
    const int high = m_Tab == TERRAFORM_TAB_CLEAR ? CLEAR_SIZE_MAX : TOOL_SIZE_MAX;
    m_Size = m_Size < low ? low : (m_Size > high ? high : m_Size);
    m_Corner = mod4(m_Corner);
    // Offset from the picked tile to the first tile of the area. Size 5 gives 2, size 4 gives 1,
    // so an even area reaches one tile further on the high side. Size 0 gives -1 / 2, which
    // truncates to 0.
    const int half = (m_Size - 1) / 2;
    if (m_Tab == TERRAFORM_TAB_CLEAR) {
        // This call wants the area's first tile, so the offset is subtracted here. The terraform
        // call below takes the picked tile and the offset separately.
        const ClearSceneryRecord& r = g_GameSession->SetClearSceneryArea(m_TileX - half, m_TileY - half, m_Size);
        if (r.m_Head.m_Code == TOOL_ERROR_TERRAFORM_FAILED) {
            ShowError(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message, false);
            return;
        }
        m_ClearPossible = r.m_CostValid != 0;
        m_ClearCost = r.m_TestCost;
        return;
    }
    // With no selection the position goes out as -1, -1, so size and corner still reach the
    // session.
    const TerraformRecord& r = m_SelectionValid
                                   ? g_GameSession->SetTerraformToolPosition(m_TileX, m_TileY, m_Size, m_Corner, half)
                                   : g_GameSession->SetTerraformToolPosition(-1, -1, m_Size, m_Corner, 0);
    if (r.m_Head.m_Code == TOOL_ERROR_TERRAFORM_FAILED) {
        ShowError(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message, false);
        return;
    }
    TakeCosts(r);
    // The session can end smoothing by itself, and the flag follows it so that the indicator and
    // size buttons don't show a mode that is over.
    if (m_Smoothing && r.m_Applying == 0)
        m_Smoothing = false;
}

void LoTerraform::TakeCosts(const TerraformRecord& r) {
    m_RaisePossible = r.m_RaiseCostValid != 0;
    m_LowerPossible = r.m_LowerCostValid != 0;
    m_StylePossible = r.m_StyleResult != 0;
    m_RaiseCost = r.m_RaiseCost;
    m_LowerCost = r.m_LowerCost;
    m_StyleCost = r.m_StyleCost;
}

// Reads back what the session holds without moving the area. Used after each action, when costs
// and heights may have changed.
void LoTerraform::ReadToolState() {
    if (g_GameSession == nullptr)
        return;
    if (m_Tab == TERRAFORM_TAB_CLEAR) {
        const ClearSceneryRecord& r = g_GameSession->RefreshClearSceneryCost();
        m_ClearPossible = r.m_CostValid != 0;
        m_ClearCost = r.m_TestCost;
        return;
    }
    const TerraformRecord& r = g_GameSession->UpdateTerraformSelection();
    TakeCosts(r);
    // 0xFFFF means the record has no centre tile. The last centre and height are then kept rather
    // than overwritten with the marker.
    if (r.m_TileCentreX != 0xFFFF) {
        m_CentreX = r.m_TileCentreX;
        m_CentreY = r.m_TileCentreY;
        // The arrows stand at this height. Land uses m_LandDetails[1]. Water uses m_CentreLand[2]
        // and falls back to the land value when that is 0, which keeps the arrows on the ground of
        // a dry tile.
        m_TileHeight = m_Tab == TERRAFORM_TAB_LAND ? r.m_LandDetails[1] : r.m_CentreLand[2];
        if (m_Tab == TERRAFORM_TAB_WATER && m_TileHeight == 0)
            m_TileHeight = r.m_LandDetails[1];
    }
    if (m_Smoothing && r.m_Applying == 0)
        m_Smoothing = false;
}

// ---- Size, corner, smoothing ------------------------------------------------------------------------

void LoTerraform::Larger() {
    m_CornerMode = false;
    if (m_Smoothing) {
        m_Smoothing = false;
        if (g_GameSession != nullptr)
            g_GameSession->SetTerraformApplying(0);
        QueryArea();
        return;
    }
    const int high = m_Tab == TERRAFORM_TAB_CLEAR ? CLEAR_SIZE_MAX : TOOL_SIZE_MAX;
    if (m_Size >= high) {
        m_Size = high;
        return;
    }
    ++m_Size;
    QueryArea();
}

// Shrinks towards size 1, and one more press there turns smoothing on if the land tab allows it:
// 3, 2, 1, smoothing. In corner mode it goes back up to the whole tile instead, since size 0 has
// nothing below it.
void LoTerraform::Smaller() {
    if (m_Tab == TERRAFORM_TAB_LAND && m_SmoothingAllowed && !m_Smoothing && m_Size == 1 && !m_CornerMode) {
        m_Smoothing = true;
        if (g_GameSession != nullptr)
            g_GameSession->SetTerraformApplying(1);
        QueryArea();
        return;
    }
    if (m_CornerMode) {
        m_CornerMode = false;
        m_Size = 1;
        QueryArea();
        return;
    }
    if (m_Size <= 1) {
        m_Size = 1;
        return;
    }
    --m_Size;
    QueryArea();
}

// m_CornerMode and a size of 0 go together, so both change here. Without a selection nothing is
// sent, and the next QueryArea carries the new size.
void LoTerraform::ToggleCorner() {
    m_CornerMode = !m_CornerMode;
    m_Size = m_CornerMode ? 0 : 1;
    if (m_SelectionValid) {
        StopSmoothing();
        QueryArea();
    }
}

// Takes any integer and wraps it, so callers can pass plain sums of rotation and quarter. Choosing
// a corner also switches corner mode on and smoothing off.
void LoTerraform::SetCorner(int corner) {
    corner = mod4(corner);
    // PointerHover calls this frame after frame, so the session is asked again only when the
    // corner or a mode really changed.
    bool changed = corner != m_Corner;
    if (!m_CornerMode) {
        m_CornerMode = true;
        m_Size = 0;
        changed = true;
    }
    m_Corner = corner;
    if (m_SelectionValid) {
        if (m_Smoothing) {
            if (g_GameSession != nullptr)
                g_GameSession->SetTerraformApplying(0);
            m_Smoothing = false;
            changed = true;
        }
        if (changed)
            QueryArea();
    }
}

void LoTerraform::UpdateRotation() {
    if (g_GameSession == nullptr)
        return;
    const int rotation = g_GameSession->GetViewRotation(VIEW);
    if (rotation != m_LastRotation) {
        // The same map corner stays chosen when the view turns.
        m_Corner = mod4(m_Corner + rotation - m_LastRotation);
        m_LastRotation = rotation;
        if (m_CornerMode && m_SelectionValid)
            QueryArea();
    }
}

void LoTerraform::UpdateSizeRules() {
    const bool pointer = PointerMode();
    if (m_Tab == TERRAFORM_TAB_CLEAR) {
        m_LargerEnabled = m_Size < CLEAR_SIZE_MAX;
        m_SmallerEnabled = m_Size > 1;
    } else if (m_Tab == TERRAFORM_TAB_WATER) {
        m_LargerEnabled = m_Size < TOOL_SIZE_MAX;
        m_SmallerEnabled = m_Size > 1;
    } else {
        // Land has two modes besides plain sizes. Smoothing is already the smallest step, so
        // Smaller is off. In corner mode a touch player needs Smaller to get back to the whole
        // tile, while with a pointer hovering over the tile's middle does that. Otherwise the
        // limit drops to 0 when smoothing is allowed and a tile is selected, so the press at size
        // 1 that starts smoothing stays available.
        m_LargerEnabled = m_Size < TOOL_SIZE_MAX;
        if (m_Smoothing)
            m_SmallerEnabled = false;
        else if (m_CornerMode)
            m_SmallerEnabled = !pointer;
        else
            m_SmallerEnabled = m_Size > (m_SmoothingAllowed && m_SelectionValid ? 0 : 1);
    }
    // Applied last and on each update, so costs read without a selection can't enable raising or
    // lowering.
    if (!m_SelectionValid) {
        m_RaisePossible = false;
        m_LowerPossible = false;
    }
}

// ---- Actions -----------------------------------------------------------------------------------------

void LoTerraform::ShowError(int32_t code, int32_t messageId, const char* message, bool drag) {
    if (drag) {
        // Once per error during a drag. The game gives every refusal the same code, so the
        // reason's text tells errors apart as well.
        uint32_t key = 2166136261u ^ uint32_t(code);
        for (const char* c = message; c != nullptr && *c != '\0'; ++c)
            key = (key ^ uint8_t(*c)) * 16777619u;
        if (m_DragErrorShown && key == m_DragError)
            return;
        m_DragError = key;
        m_DragErrorShown = true;
    }
    if (g_HudManager == nullptr)
        return;
    char text[TOOL_RESULT_TEXT_BYTES];
    // The specific message id wins, and the general code stands in when the id is 0.
    session_error_text(text, sizeof text, messageId != 0 ? messageId : code, message);
    ++m_WarningCount;
    g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
}

void LoTerraform::ShowCost(int64_t cost, int x, int y, int z) {
    if (cost != 0 && g_Hud3DView != nullptr)
        g_Hud3DView->ShowFloatingCost(VIEW, int32_t(cost), x, y, z);
}

// Common end of each action: a refusal becomes a warning, a success a floating cost at the given
// centre. Actions that cost nothing show no number.
bool LoTerraform::TakeResult(const ToolResult& head, const int32_t (&centre)[3], bool drag) {
    const bool ok = head.m_Code != TOOL_ERROR_TERRAFORM_FAILED;
    if (!ok)
        ShowError(head.m_Code, head.m_MessageId, head.m_Message, drag);
    else
        ShowCost(head.m_Cost, centre[0], centre[1], centre[2]);
    return ok;
}

bool LoTerraform::Raise(bool drag) { return Step(true, drag); }

bool LoTerraform::Lower(bool drag) { return Step(false, drag); }

// Shared body of Raise and Lower. Success clears m_DragErrorShown, so if a later step of the same
// drag is refused, the player is told again even when the reason is the same.
bool LoTerraform::Step(bool up, bool drag) {
    screen_close_menus();
    if (!m_SelectionValid || g_GameSession == nullptr || m_Tab == TERRAFORM_TAB_CLEAR)
        return false;
    const TerraformRecord& r = up ? g_GameSession->RaiseTerraform() : g_GameSession->LowerTerraform();
    const bool ok = TakeResult(r.m_Head, r.m_CentreLand, drag);
    if (ok)
        m_DragErrorShown = false;
    // The step changed the ground, so heights and costs are fetched first and the arrows then move
    // to the new height. DragTo relies on m_TileHeight being current when this returns.
    ReadToolState();
    PlaceArrows();
    return ok;
}

bool LoTerraform::ApplyStyle() {
    screen_close_menus();
    if (g_GameSession == nullptr || m_Tab != TERRAFORM_TAB_LAND)
        return false;
    const TerraformRecord& r = g_GameSession->ApplyTerraformStyle();
    const bool ok = TakeResult(r.m_Head, r.m_CentreLand, false);
    ReadToolState();
    return ok;
}

// Clears the area last sent by QueryArea, not one passed in. The refresh afterwards updates the
// cost, since the same area may now hold less to clear.
bool LoTerraform::Clear() {
    screen_close_menus();
    if (!m_SelectionValid || g_GameSession == nullptr || m_Tab != TERRAFORM_TAB_CLEAR)
        return false;
    const ClearSceneryRecord& r = g_GameSession->ApplyClearScenery();
    const bool ok = TakeResult(r.m_Head, r.m_CentreLand, false);
    ReadToolState();
    return ok;
}

// ---- Selection ----------------------------------------------------------------------------------------

void LoTerraform::SelectAt(const MthVector2& point) {
    const PickResult* pick = locate(point);
    if (pick != nullptr) {
        m_SelectionValid = true;
        // Pick positions are in units of 32 per tile: 100 / 32 is tile 3.
        m_TileX = pick->m_TileX / 32;
        m_TileY = pick->m_TileY / 32;
        QueryArea();
        // The unrounded pick is kept beside the tile, and m_PointHeight is the height a later
        // touch drag starts from.
        m_PointX = pick->m_TileX;
        m_PointY = pick->m_TileY;
        m_PointHeight = int(pick->m_TileZ);
        ReadToolState();
        return;
    }
    m_SelectionValid = false;
    m_TileX = -1;
    m_TileY = -1;
    if (g_GameSession != nullptr) {
        if (m_Tab == TERRAFORM_TAB_CLEAR)
            g_GameSession->ResetClearSceneryArea();
        else
            g_GameSession->ClearTerraformSelection();
    }
    ReadToolState();
    // Done after ReadToolState, because that call fills these fields from the session again.
    m_RaisePossible = m_LowerPossible = m_StylePossible = m_ClearPossible = false;
    m_RaiseCost = m_LowerCost = m_StyleCost = m_ClearCost = 0;
}

// ---- Arrows and size indicator ------------------------------------------------------------------------

void LoTerraform::MakeArrows() {
    ReleaseArrows();
    HelixEngine* e = engine();
    if (e == nullptr || g_HudResourceManager == nullptr)
        return;
    DataTexture* sheet = g_HudResourceManager->GetItem(HUD_ITEM_UI);
    const int frames[2] = {ARROW_UP_FRAME, ARROW_DOWN_FRAME};
    for (int i = 0; i < 2; ++i) {
        m_Arrows[i] = e->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, sheet, ARROW_LAYER, frames[i]);
        if (m_Arrows[i] != nullptr) {
            m_Arrows[i]->SetColorV(ARROW_GREEN);
            m_Arrows[i]->SetVisible(false);
        }
    }
}

// The sprites belong to the engine's object list and go back through ObjectDestroy. The pointers
// are nulled even without an engine, so nothing is destroyed twice.
void LoTerraform::ReleaseArrows() {
    HelixEngine* e = engine();
    for (GameObjectSprite*& a : m_Arrows) {
        if (a != nullptr && e != nullptr)
            e->ObjectDestroy(a);
        a = nullptr;
    }
}

// Projects the selected centre into the view and puts both arrows there, or hides them when there
// is no selection, on the clear tab, or when the projection fails. It runs on each update because
// the view can move under a fixed tile.
void LoTerraform::PlaceArrows() {
    const bool on = m_SelectionValid && m_Tab != TERRAFORM_TAB_CLEAR && g_GameSession != nullptr;
    int32_t sx = 0, sy = 0;
    bool placed = false;
    if (on) {
        m_ArrowScale = 0.6f * g_GameSession->GetViewPixelScale(VIEW);
        placed = g_GameSession->WorldToViewPoint(VIEW, m_CentreX, m_CentreY, m_TileHeight, &sx, &sy);
        // The projected y runs the other way from sprite positions, hence the flip: on a screen
        // 720 high, 200 becomes 520.
        if (placed)
            m_ArrowPoint = MthVector2{float(sx), screen_height() - float(sy)};
    }
    for (int i = 0; i < 2; ++i) {
        GameObjectSprite* a = m_Arrows[i];
        if (a == nullptr)
            continue;
        a->SetVisible(placed);
        if (!placed)
            continue;
        const float s = m_ArrowScale;
        // Sizes follow the view's pixel scale, so the arrows grow and shrink with the map. A pixel
        // scale of 50 gives s = 30, sprites of 75 by 30 and offsets of 4.5 either way.
        a->SetSize(2.5f * s, s);
        a->SetPosition(m_ArrowPoint.x, m_ArrowPoint.y + (i == 0 ? 0.15f * s : -0.15f * s), 0.0f);
    }
}

// Tests a square around the point last set by PlaceArrows. With a pixel scale of 50 it reaches 25
// to each side.
bool LoTerraform::IsOnArrowHandle(const MthVector2& point) const {
    if (!m_SelectionValid || m_Tab == TERRAFORM_TAB_CLEAR || g_GameSession == nullptr)
        return false;
    const float half = 0.5f * g_GameSession->GetViewPixelScale(VIEW);
    return std::fabs(point.x - m_ArrowPoint.x) <= half && std::fabs(point.y - m_ArrowPoint.y) <= half;
}

// The cells are children of m_Indicator, so they are freed before it. Resetting m_CellCount keeps
// OwnsWidget from looking at freed slots.
void LoTerraform::ReleaseSizeIndicator() {
    for (int i = 0; i < m_CellCount; ++i) {
        screen_free(m_Cells[i]);
    }
    m_CellCount = 0;
    screen_free(m_Indicator);
}

// Draws the area as a diamond of small tiles, rebuilt from scratch each time. The holder view
// itself is invisible and, like the cells, ignores touches, so the drawing can't block what lies
// beneath.
void LoTerraform::BuildSizeIndicator() {
    ReleaseSizeIndicator();
    GUIObject* body = m_Frame.m_Body;
    if (body == nullptr)
        return;
    m_Indicator = dynamic_cast<GUIView*>(lo_box_spawn(GUITYPE_VIEW, m_InfoLayer));
    if (m_Indicator == nullptr)
        return;
    const float at[3][2] = {{64.0f, 30.0f}, {30.0f, 20.0f}, {22.0f, 10.0f}};
    const uint32_t tab = m_Tab < TERRAFORM_TABS ? m_Tab : 0;
    screen_place(m_Indicator, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, at[tab][0], at[tab][1], 16.0f, 16.0f);
    m_Indicator->SetMasterAlpha(0.0f);
    m_Indicator->SetCanCollide(false);
    DataTexture* sheet = g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_UI) : nullptr;
    auto cell = [&](float x, float y, float size, int frame, float alpha) {
        // Guards the fixed m_Cells array. Further cells are dropped rather than written past its
        // end.
        if (m_CellCount >= INDICATOR_CELLS)
            return;
        GUIView* c = dynamic_cast<GUIView*>(lo_box_spawn(GUITYPE_VIEW, m_InfoLayer));
        if (c == nullptr)
            return;
        c->SetParent(m_Indicator);
        c->SetTexture(sheet, frame, false, true);
        screen_place(c, nullptr, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, x, y, size, size);
        c->SetMasterAlpha(alpha);
        c->SetCanCollide(false);
        m_Cells[m_CellCount++] = c;
    };
    if (m_Smoothing) {
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                // Smoothing shows a 5 by 5 diamond: the middle cell has its own frame, the 3 by 3
                // block is opaque and the outer ring is half faded. Along y it runs from -18 to
                // -18 + 8 * 4.5 = 18, so it is centred.
                const bool inner = i >= 1 && i <= 3 && j >= 1 && j <= 3;
                cell(float(j - i) * 4.5f, -18.0f + float(i + j) * 4.5f, 18.0f,
                     i == 2 && j == 2 ? CELL_FRAME : CELL_OUTER_FRAME, inner ? 1.0f : 0.5f);
            }
        return;
    }
    // Corner mode has size 0 but still draws one cell.
    const int n = m_Size < 1 ? 1 : (m_Size > TOOL_SIZE_MAX ? TOOL_SIZE_MAX : m_Size);
    // The largest areas use smaller cells to stay within the same space. Size 5 spans 16 to each
    // side, and size 7 with d = 3 spans 18, where cells of 16 would need 24.
    const float size = n == 7 ? 12.0f : n == 6 ? 14.0f : 16.0f;
    const float d = size / 4.0f;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            cell(float(j - i) * d, -float(n - 1) * d + float(i + j) * d, size, CELL_FRAME, 1.0f);
}

// ---- Height drag ---------------------------------------------------------------------------------------

void LoTerraform::BeginTouchDrag(float y) {
    if (!m_SelectionValid)
        return;
    // m_ViewInputSaved stops a second start from saving the already disabled state, which
    // RestoreViewInput would then put back for good.
    if (g_Hud3DView != nullptr && !m_ViewInputSaved) {
        m_SavedScroll = g_Hud3DView->IsScrollEnabled();
        m_SavedZoom = g_Hud3DView->IsZoomEnabled();
        m_ViewInputSaved = true;
        g_Hud3DView->SetScrollEnabled(false);
        g_Hud3DView->SetZoomEnabled(false);
    }
    BeginDrag(false, y, m_PointHeight);
}

void LoTerraform::BeginPointerDrag(float y, int height) { BeginDrag(true, y, height); }

// Exactly one of the two drag flags is set. m_DragStartHeight stays exact for the distance sum,
// while m_DragHeight is rounded down to a multiple of 8: 45 becomes 40.
void LoTerraform::BeginDrag(bool pointer, float y, int height) {
    m_PointerDrag = pointer;
    m_TouchDrag = !pointer;
    m_DragStartY = y;
    m_DragStartHeight = height;
    m_DragHeight = height & ~7;
    m_DragSteps = 0;
    m_DragErrorShown = false;
}

void LoTerraform::DragTo(float y) {
    if ((!m_TouchDrag && !m_PointerDrag) || g_GameSession == nullptr)
        return;
    // The target is worked out from the start of the drag each time, so rounding doesn't add up
    // over many moves and moving back reverses the steps. Starting at 45 with a distance of 13, 58
    // rounds down to 56, which is two steps above 40.
    const int32_t distance = g_GameSession->DisplayToViewDistance(int32_t(std::trunc((y - m_DragStartY) * 0.5f)));
    const int target = (m_DragStartHeight + distance) & ~7;
    // At most one step per 8 units between here and the target, whatever the game answers.
    int steps = std::abs(target - m_DragHeight) / HEIGHT_STEP;
    while (steps-- > 0 && m_DragHeight != target) {
        const bool up = m_DragHeight < target;
        ++m_DragSteps;
        const bool ok = up ? Raise(true) : Lower(true);
        // A refused touch drag stops here with m_DragHeight unchanged, so the next move tries that
        // step again. A pointer drag counts the refused step as done and goes on.
        if (!ok && m_TouchDrag)
            break;
        m_DragHeight += up ? HEIGHT_STEP : -HEIGHT_STEP;
        // Keeps the land height under the finger current, so the next touch drag starts from the
        // raised or lowered ground.
        if (m_Tab == TERRAFORM_TAB_LAND)
            m_PointHeight = m_TileHeight;
        RefreshPage();
    }
}

void LoTerraform::RestoreViewInput() {
    if (m_ViewInputSaved && g_Hud3DView != nullptr) {
        g_Hud3DView->SetScrollEnabled(m_SavedScroll);
        g_Hud3DView->SetZoomEnabled(m_SavedZoom);
    }
    m_ViewInputSaved = false;
}

// Can be called with no drag running: view input is restored only if BeginTouchDrag saved it.
void LoTerraform::EndDrag() {
    m_TouchDrag = false;
    m_PointerDrag = false;
    RestoreViewInput();
}

// ---- Touches -------------------------------------------------------------------------------------------

bool LoTerraform::PointerMode() const { return g_HudManager != nullptr && g_HudManager->IsMouseUI(); }

void LoTerraform::OnTouchBegan(int, const MthVector2& point) {
    if (!AcceptsInput())
        return;
    // Set before the layout test, so a touch on the window also holds back PointerHover on the
    // land and water tabs.
    m_TouchDown = true;
    if (screen_over_layout(point))
        return;
    HelixEngine* e = engine();
    // Only a lone finger can become a tap. With two or more down, the gesture never selects a
    // tile.
    m_TapCandidate = e != nullptr && e->GetTouchCount() == 1;
    PageTouchBegan(point);
}

void LoTerraform::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    if (!AcceptsInput())
        return;
    // Once the finger has gone too far the touch stays a drag, even if it returns to where it
    // started.
    if (m_TapCandidate && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_TapCandidate = false;
    PageTouchMoved(from, to);
}

// Each path ends in EndDrag, or the park view would stay locked after the finger lifts. Only a tap
// that ends off the window's widgets selects a tile; the page sees it before SelectAt changes the
// selection.
void LoTerraform::OnTouchEnded(int, const MthVector2& point) {
    m_DragErrorShown = false;
    m_TouchDown = false;
    m_PointerDrag = false;
    if (!AcceptsInput()) {
        EndDrag();
        return;
    }
    const bool tap = m_TapCandidate;
    m_TapCandidate = false;
    if (tap && screen_over_layout(point)) {
        EndDrag();
        return;
    }
    if (tap) {
        m_StyleHeld = TERRAFORM_STYLE_NONE;
        PageTouchEnded(point);
        SelectAt(point);
        RefreshPage();
    }
    EndDrag();
}

// Lets the selection follow the pointer. It rests while a button or touch is held, so a height
// drag keeps its tile. Off the map the last selection stays, whereas SelectAt on its own would
// clear it.
void LoTerraform::PointerHover() {
    HelixEngine* e = engine();
    if (e == nullptr || g_HudManager == nullptr)
        return;
    if ((m_Tab != TERRAFORM_TAB_CLEAR && m_TouchDown) || m_MouseHeld)
        return;
    const MthVector2 pointer = e->GetPointerPosition();
    if (screen_over_layout(pointer))
        return;
    const PickResult* pick = locate(pointer);
    if (pick != nullptr) {
        // Copied because SelectAt picks again, and the session may reuse the record that pick
        // points to.
        const PickResult found = *pick;
        SelectAt(pointer);
        if (m_Tab == TERRAFORM_TAB_LAND && m_Size <= 1) {
            // The low five bits give the position within a tile, 0 to 31. From 9 to 23 on both
            // axes is the middle and means the whole tile; nearer an edge means a corner. A
            // surface x of 100 gives 4 and picks a corner, 105 gives 9 and counts as middle.
            const int px = found.m_SurfaceX & 31;
            const int py = found.m_SurfaceY & 31;
            if (px < 9 || px > 23 || py < 9 || py > 23)
                SetCorner(m_LastRotation + found.m_Quarter + 2);
            else if (m_CornerMode)
                ToggleCorner();
        }
        RefreshPage();
    }
    // Update placed the arrows before the hover ran, so they are placed again for the new tile.
    PlaceArrows();
}

// ---- Keys, mouse, events --------------------------------------------------------------------------------

void LoTerraform::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    int tab = -1;
    for (int i = 0; i < 3; ++i)
        if (sender == m_Tabs[i])
            tab = i;
    const bool close = sender == m_Frame.m_Close;
    const bool closeArea = sender == m_Frame.m_CloseHit;
    if (eventType == GUI_EVENT_PRESS) {
        // The larger hit area stands in for the close button: pressing it shows the button
        // pressed, and leaving it releases the button without closing.
        if (closeArea && g_HudManager != nullptr) {
            g_HudManager->PressButton(m_Frame.m_Close);
            return;
        }
        if ((close || tab >= 0) && g_HudManager != nullptr) {
            g_HudManager->PlayClickSound();
            return;
        }
    } else if (eventType == GUI_EVENT_TOUCH_LEAVE && closeArea) {
        if (g_HudManager != nullptr)
            g_HudManager->ReleaseButton(m_Frame.m_Close);
        return;
    } else if (eventType == GUI_EVENT_RELEASE) {
        if (close || closeArea) {
            if (g_HudManager != nullptr)
                g_HudManager->PlayReleaseSoundPanned();
            OnBack();
            return;
        }
        if (tab >= 0) {
            // Releasing on the tab already open must not rebuild the page. It only puts the toggle
            // states back in case the press changed one.
            if (uint32_t(tab) != m_Tab)
                ChangeTab(uint32_t(tab));
            else
                UpdateTabLooks();
            return;
        }
    }
    PageEvent(sender, eventType);
}

// ---- Frame, life ---------------------------------------------------------------------------------------

bool LoTerraform::Update(float dt) {
    HudLayout::Update(dt);
    UpdateRotation();
    UpdateSizeRules();
    UpdatePage();
    PlaceArrows();
    if (PointerMode() && !IsFinished())
        PointerHover();
    return IsFinished();
}

void LoTerraform::Refresh() { ReadToolState(); }

// Compares addresses only, so unset entries do no harm. A widget added to this window needs an
// entry here as well as in ReleasePage.
bool LoTerraform::OwnsWidget(GUIObject* object) {
    if (object == nullptr)
        return false;
    const GUIObject* own[] = {m_Frame.m_Shadow,
                              m_Frame.m_Root,
                              m_Frame.m_Main,
                              m_Frame.m_TitleBar,
                              m_Frame.m_Title,
                              m_Frame.m_Close,
                              m_Frame.m_CloseHit,
                              m_Frame.m_Back,
                              m_Frame.m_Strip,
                              m_Frame.m_Body,
                              m_Tabs[0],
                              m_Tabs[1],
                              m_Tabs[2],
                              m_Larger,
                              m_Smaller,
                              m_Hint,
                              m_Raise,
                              m_Lower,
                              m_Change,
                              m_Clear,
                              m_RaiseText,
                              m_LowerText,
                              m_ChangeText,
                              m_ClearText,
                              m_StyleFrames[0],
                              m_StyleFrames[1],
                              m_StyleButtons[0],
                              m_StyleButtons[1],
                              m_Centre,
                              m_CornerButtons[0],
                              m_CornerButtons[1],
                              m_CornerButtons[2],
                              m_CornerButtons[3],
                              m_Indicator};
    for (const GUIObject* w : own)
        if (w == object)
            return true;
    for (int i = 0; i < m_CellCount; ++i)
        if (m_Cells[i] == object)
            return true;
    return false;
}

// Frees what belongs to the current page and leaves the frame and tabs standing, so ChangeTab can
// build another page in it.
void LoTerraform::ReleasePage() {
    ReleaseSizeIndicator();
    ReleaseArrows();
    // The casts let one loop free members of different widget types. They rely on GUIObject lying
    // at the start of each of those classes, so keep that true for any type added here.
    GUIObject** page[] = {reinterpret_cast<GUIObject**>(&m_RaiseText),
                          reinterpret_cast<GUIObject**>(&m_LowerText),
                          reinterpret_cast<GUIObject**>(&m_ChangeText),
                          reinterpret_cast<GUIObject**>(&m_ClearText),
                          reinterpret_cast<GUIObject**>(&m_StyleButtons[0]),
                          reinterpret_cast<GUIObject**>(&m_StyleButtons[1]),
                          reinterpret_cast<GUIObject**>(&m_StyleFrames[0]),
                          reinterpret_cast<GUIObject**>(&m_StyleFrames[1]),
                          reinterpret_cast<GUIObject**>(&m_CornerButtons[0]),
                          reinterpret_cast<GUIObject**>(&m_CornerButtons[1]),
                          reinterpret_cast<GUIObject**>(&m_CornerButtons[2]),
                          reinterpret_cast<GUIObject**>(&m_CornerButtons[3]),
                          reinterpret_cast<GUIObject**>(&m_Centre),
                          reinterpret_cast<GUIObject**>(&m_Larger),
                          reinterpret_cast<GUIObject**>(&m_Smaller),
                          reinterpret_cast<GUIObject**>(&m_Hint),
                          reinterpret_cast<GUIObject**>(&m_Raise),
                          reinterpret_cast<GUIObject**>(&m_Lower),
                          reinterpret_cast<GUIObject**>(&m_Change),
                          reinterpret_cast<GUIObject**>(&m_Clear)};
    for (GUIObject** w : page) {
        screen_free(*w);
    }
}

void LoTerraform::ReleaseWidgets() {
    ReleasePage();
    ReleaseFrame();
    // The tabs hang from m_Frame.m_Main, so after ReleaseFrame their pointers are just dropped,
    // not freed one by one.
    for (GUIButtonIcon*& t : m_Tabs)
        t = nullptr;
}

void LoTerraform::CloseWithAnim(const char* animation) {
    // The shutdown runs once, however often closing is requested, while the animation request is
    // passed on each time. The tools end here already, so the map isn't left under an active tool
    // while the window animates away.
    if (!m_Closing) {
        m_Closing = true;
        StoreTab();
        close_popups();
        StopSmoothing();
        EndTools();
        EndDrag();
    }
    HudLayout::CloseWithAnim(animation);
}

// The close button is disabled first so that it can't be pressed again on the way out. Afterwards
// the HUD returns to what was open beneath: a ride being built comes before a footpath, and with
// neither the info windows are restored.
bool LoTerraform::OnBack() {
    screen_enable(m_Frame.m_Close, false);
    EndDrag();
    CloseNow();
    if (g_HudManager != nullptr) {
        int mode = HUD_CONSTRUCTION_NONE;
        if (g_HudRide != nullptr && g_HudRide->IsBuilding())
            mode = HUD_CONSTRUCTION_RIDE;
        else if (g_HudPath != nullptr)
            mode = HUD_CONSTRUCTION_PATH;
        g_HudManager->SetConstructionMode(mode);
        if (mode == HUD_CONSTRUCTION_NONE && g_HudLayoutManager != nullptr)
            g_HudLayoutManager->RestoreInfoLayouts();
    }
    return true;
}
