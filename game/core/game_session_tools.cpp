// The session's own tool machines: what each tool screen reads back lives here, and the
// game interface does the work.
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"

namespace {

// Cost previews run while the game is paused: the pause bit is lifted for the test only.
class PauseLifted {
public:
    PauseLifted() : m_Saved(g_GameState.m_Park.m_Mode.m_PauseFlags & 0x01) {
        g_GameState.m_Park.m_Mode.m_PauseFlags &= uint8_t(~0x01);
    }
    ~PauseLifted() { g_GameState.m_Park.m_Mode.m_PauseFlags |= m_Saved; }
    PauseLifted(const PauseLifted&) = delete;
    PauseLifted& operator=(const PauseLifted&) = delete;

private:
    uint8_t m_Saved;
};

// A refused command: no cost, the game's error as the message.
void set_failure(ToolResult& head, int32_t code) {
    head.m_Code = code;
    head.m_Cost = 0;
    g_GameInterface->GetLastError(&head.m_MessageId, head.m_Message, TOOL_RESULT_TEXT_BYTES, 1);
}

}  // namespace

// ---- Clear scenery ----

void GameSession::BeginClearSceneryTool() {
    m_ClearSceneryActive = 1;
    m_ClearScenerySize = CLEAR_SCENERY_SIZE_MIN;
    m_ClearScenery.m_Head.m_Code = TOOL_ERROR_IDLE;
    RefreshInputMode(0);
}

void GameSession::EndClearSceneryTool() {
    m_ClearSceneryActive = 0;
    g_GameInterface->ClearMarkedElements();
    g_GameInterface->ClearSelectionRect();
    m_ClearScenery.m_Head.m_Code = TOOL_ERROR_IDLE;
    RefreshInputMode(1);
}

void GameSession::ResetClearSceneryArea() {
    m_ClearSceneryX = -1;
    m_ClearSceneryY = -1;
    m_ClearScenerySize = 0;
    m_ClearScenery.m_CostValid = 0;
    g_GameInterface->ClearMarkedElements();
}

const ClearSceneryRecord& GameSession::SetClearSceneryArea(int32_t x, int32_t y, int size) {
    if (size < CLEAR_SCENERY_SIZE_MIN)
        size = CLEAR_SCENERY_SIZE_MIN;
    if (size > CLEAR_SCENERY_SIZE_MAX)
        size = CLEAR_SCENERY_SIZE_MAX;
    m_ClearSceneryX = x;
    m_ClearSceneryY = y;
    m_ClearScenerySize = size;
    g_GameInterface->SetSelectionMarkers(x, y, size, 4);
    return RefreshClearSceneryCost();
}

const ClearSceneryRecord& GameSession::RefreshClearSceneryCost() {
    if (!m_ClearSceneryActive)
        return m_ClearScenery;
    {
        PauseLifted lifted;
        int32_t cost = GAME_COMMAND_FAILURE;
        g_GameInterface->ApplyClearScenery(true, &cost);
        m_ClearScenery.m_CostValid = cost != GAME_COMMAND_FAILURE ? 1 : 0;
        m_ClearScenery.m_TestCost = m_ClearScenery.m_CostValid ? cost : 0;
    }
    int* land = m_ClearScenery.m_CentreLand;
    g_GameInterface->GetSelectionCentreLand(false, &land[0], &land[1], &land[2]);
    m_ClearScenery.m_Head.m_Code = TOOL_RESULT_CLEAR_PREVIEW;
    m_ClearScenery.m_Head.m_MessageId = 0;
    return m_ClearScenery;
}

const ClearSceneryRecord& GameSession::ApplyClearScenery() {
    int32_t cost = GAME_COMMAND_FAILURE;
    g_GameInterface->ApplyClearScenery(false, &cost);
    if (cost == GAME_COMMAND_FAILURE) {
        set_failure(m_ClearScenery.m_Head, TOOL_ERROR_TERRAFORM_FAILED);
    } else {
        m_ClearScenery.m_Head.m_Code = TOOL_RESULT_DONE;
        m_ClearScenery.m_Head.m_Cost = cost;
    }
    int* land = m_ClearScenery.m_CentreLand;
    g_GameInterface->GetSelectionCentreLand(false, &land[0], &land[1], &land[2]);
    return m_ClearScenery;
}

// ---- Land purchase ----

void GameSession::BeginBuyLandTool() {
    m_BuyLandActive = 1;
    m_Buy = BuyToolRecord{};
    m_Buy.m_Result.m_Code = TOOL_RESULT_BUY;
    RefreshInputMode(0);
}

void GameSession::BeginBuyRightsTool() {
    m_BuyRightsActive = 1;
    m_Buy = BuyToolRecord{};
    m_Buy.m_Result.m_Code = TOOL_RESULT_BUY;
    RefreshInputMode(0);
}

void GameSession::EndBuyLandTool() {
    m_BuyLandActive = 0;
    RefreshInputMode(0);
}

void GameSession::EndBuyRightsTool() {
    m_BuyRightsActive = 0;
    RefreshInputMode(0);
}

const BuyToolRecord& GameSession::BuyLandAt(int32_t x, int32_t y) {
    g_GameInterface->BuyLandOrRights(x, y, 1, &m_Buy.m_Result);
    return m_Buy;
}

const BuyToolRecord& GameSession::BuyRightsAt(int32_t x, int32_t y) {
    g_GameInterface->BuyLandOrRights(x, y, 0, &m_Buy.m_Result);
    return m_Buy;
}

// ---- Located objects and staff ----

const ToolResult& GameSession::DestroyLocatedObject(const Locator& locator, int a) {
    int32_t cost = GAME_COMMAND_FAILURE;
    g_GameInterface->DestroyLocatedObject(locator, a, &cost);
    if (cost == GAME_COMMAND_FAILURE) {
        set_failure(m_DestroyResult, TOOL_ERROR_REMOVAL_FAILED);
        return m_DestroyResult;
    }
    m_DestroyResult.m_Code = TOOL_RESULT_REMOVED;
    m_DestroyResult.m_Cost = cost;
    g_GameInterface->GetLastCommandPosition(&m_DestroyX, &m_DestroyY, &m_DestroyZ);
    return m_DestroyResult;
}

const Locator* GameSession::FindNearestStaff(int type, int32_t x, int32_t y) {
    const uint16_t sprite = g_GameInterface->FindNearestStaff(type, x, y);
    if (sprite == 0xFFFF)
        return nullptr;
    m_NearestStaffLocator = Locator{};
    m_NearestStaffLocator.m_Id = uint64_t(sprite) * 256u + LOCATOR_KIND_PERSON;
    return &m_NearestStaffLocator;
}
