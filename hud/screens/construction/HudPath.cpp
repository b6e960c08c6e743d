// The footpath tool object.
#include "hud/screens/construction/HudPath.h"

#include <cmath>
#include <cstring>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/construction/ToolWindowLook.h"

namespace {

constexpr int PICK_VIEW = 0;
constexpr int PICK_ALTERNATIVE_OFFSETS = 1;

int touch_count() {
    HelixEngine* e = HelixEngine::GetInstance();
    return e != nullptr ? e->GetTouchCount() : 0;
}

}  // namespace

bool hud_path_message_pending(const FootpathPanelRecord& record) {
    return record.m_NewText != 0 && record.m_Status == FOOTPATH_PANEL_STATUS_ERROR && record.m_Text[0] != 0;
}

bool hud_path_pick(const MthVector2& point, int32_t* x, int32_t* y, int32_t* height, uint8_t* edge, int* entrance) {
    if (g_GameSession == nullptr)
        return false;
    int32_t px = 0, py = 0, ph = 0;
    uint8_t pe = 0;
    int pk = 0;
    const int found = g_GameSession->PickTileEdgeAtScreenPoint(PICK_VIEW, int32_t(std::lround(point.x)),
                                                               int32_t(std::lround(point.y)), &px, &py, &ph, &pe, &pk,
                                                               PICK_ALTERNATIVE_OFFSETS);
    if (!found)
        return false;
    if (x)
        *x = px;
    if (y)
        *y = py;
    if (height)
        *height = ph;
    if (edge)
        *edge = pe;
    if (entrance)
        *entrance = pk;
    return true;
}

HudPath::HudPath() {
    if (g_HudManager != nullptr)
        g_HudManager->ResetGameSpeed();
    m_StartReady = false;
    m_SuppressNextMessage = false;
    if (g_GameSession != nullptr) {
        g_GameSession->BeginPathTool();
        CopyState(g_GameSession->GetPathToolRecord());
    }
    m_StartShown = false;
    m_TapPending = false;
    m_LastPlacementOk = false;
    g_HudPath = this;
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_PATH_CONSTRUCTION, true);
}

HudPath::~HudPath() {
    if (g_GameSession != nullptr)
        g_GameSession->EndPathTool();
    if (g_HudPath == this)
        g_HudPath = nullptr;
    if (g_HudLayoutManager != nullptr) {
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_PATH_CONSTRUCTION);
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR);
    }
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
}

void HudPath::CopyState(const FootpathPanelRecord& record) {
    // One cost field of the game's tool serves both tabs: the ghost's cost is the next piece's
    // while a run is built and the pointed spot's in piece mode.
    const bool run = record.m_Mode != FOOTPATH_PANEL_MODE_ADJUST;
    m_NextPieceCost = run ? record.m_BuildCost : HUD_PATH_COST_NONE;
    m_BuildCost = run ? HUD_PATH_COST_NONE : record.m_BuildCost;
    m_RemoveCost = record.m_RemoveCost;
    m_ChangeCost = record.m_ChangeCost;
    m_PreviewView = record.m_PreviewView;
    // The count is clamped to the list's size: entries past it are never read.
    const int count = record.m_TypeCount < 0                ? 0
                      : record.m_TypeCount > HUD_PATH_TYPES ? HUD_PATH_TYPES
                                                            : record.m_TypeCount;
    m_Types.m_Count = uint8_t(count);
    m_Types.m_Selected = record.m_SelectedIndex >= 0 && record.m_SelectedIndex < count ? record.m_SelectedIndex : -1;
    std::memcpy(m_Types.m_Ids, record.m_TypeSlots, sizeof m_Types.m_Ids);
    for (int i = 0; i < HUD_PATH_TYPES; ++i) {
        GameSession::SpritePreviewFromGroup(record.m_PathImages[i], record.m_TypeSlots[i], 0,
                                            &m_Types.m_PathEntries[i]);
        GameSession::SpritePreviewFromGroup(record.m_QueueImages[i], record.m_TypeSlots[i], 1,
                                            &m_Types.m_QueueEntries[i]);
    }
    for (int i = 0; i < HUD_PATH_BOX_BUTTONS; ++i)
        m_ButtonStates[i] = record.m_ButtonStates[i];
}

bool HudPath::IsConstructing() const { return m_StartShown && (m_PieceBuilt || m_LastPlacementOk); }

int HudPath::GetButtonState(int index) const {
    return index >= 0 && index < HUD_PATH_BOX_BUTTONS ? m_ButtonStates[index] : 0;
}

bool HudPath::PlaceAtScreenPoint(const MthVector2& point) {
    m_StartReady = false;
    int32_t x = 0, y = 0, z = 0;
    uint8_t edge = 0;
    int entrance = 0;
    if (g_GameSession == nullptr || !hud_path_pick(point, &x, &y, &z, &edge, &entrance))
        return false;
    g_GameSession->PlacePathAt(x, y, z, edge, entrance != 0);
    CopyState(g_GameSession->GetPathToolRecord());
    if (GetButtonState(FOOTPATH_BUTTON_BUILD) == FOOTPATH_BUTTON_AVAILABLE)
        m_StartReady = true;
    return true;
}

void HudPath::ShowMessage(const char* text, int x, int y, int z) {
    if (g_HudManager == nullptr || text == nullptr)
        return;
    if (x == -1 || y == -1)
        g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
    else
        g_HudManager->ShowWarningAtWorldPos(text, x, y, z, TOOL_MESSAGE_SECONDS);
}

void HudPath::OnTouchBegan(int index, const MthVector2& point) {
    if (screen_pointer_mode() || screen_layout_open(LAYOUT_TERRAFORM))
        return;
    // A touch on the HUD is no part of the park's gesture: it leaves a finger's tap on the park
    // as it was. A second finger on the park makes the gesture a pinch, no tap.
    if (screen_over_layout(point))
        return;
    m_TapPending = touch_count() == 1;
    m_TapTouch = index;
}

void HudPath::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    if (screen_pointer_mode() || screen_layout_open(LAYOUT_TERRAFORM))
        return;
    // Per step: a slow drag of short steps is still a tap.
    if (g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_TapPending = false;
}

void HudPath::OnTouchEnded(int index, const MthVector2& point) {
    // Only the end of the touch that began the tap ends it, placing or not: a touch begun on
    // the HUD is never told here, and must not find the last tap still pending (a hint that
    // faded under the finger let such a touch place).
    m_TapEnded = index == m_TapTouch && m_TapPending;
    if (index == m_TapTouch) {
        m_TapPending = false;
        m_TapTouch = -1;
    }
    if (screen_pointer_mode() || screen_over_layout(point) || screen_layout_open(LAYOUT_TERRAFORM) || !m_TapEnded)
        return;
    m_LastPlacementOk = false;
    m_LastPlacementOk = PlaceAtScreenPoint(point);
}
