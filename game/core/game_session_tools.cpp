// The session's own tool machines: what each tool screen reads back lives here, and the
// game interface does the work.
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/hud_bridge.h"
#include "game/core/locator.h"
#include "game/core/locator_types.h"

namespace {

// Cost previews run while the game is paused: the pause bit is lifted for the test only.
class PauseLifted {
public:
    // Only bit 0 of the pause flags is saved and cleared, so the other bits stay as they are
    // during the test.
    PauseLifted() : m_Saved(g_GameState.m_Park.m_Mode.m_PauseFlags & 0x01) {
        g_GameState.m_Park.m_Mode.m_PauseFlags &= uint8_t(~0x01);
    }
    // The saved bit is put back with OR: a game that was not paused gets 0 and stays running. A
    // guard nested inside another saves 0 and restores nothing, so the outer one still decides.
    ~PauseLifted() { g_GameState.m_Park.m_Mode.m_PauseFlags |= m_Saved; }
    PauseLifted(const PauseLifted&) = delete;
    PauseLifted& operator=(const PauseLifted&) = delete;

private:
    uint8_t m_Saved;
};

// A refused command: no cost, the game's error as the message.
void set_failure(ToolResult& head, int32_t code) {
    // Expects the refusal to be the game's latest error, so it has to run before another command
    // can replace that message.
    head.m_Code = code;
    head.m_Cost = 0;
    g_GameInterface->GetLastError(&head.m_MessageId, head.m_Message, TOOL_RESULT_TEXT_BYTES, 1);
}

// A construction request that came to nothing: the game's error as the message.
void set_construction_failure(RideConstructionState& state) {
    state.m_Result = RIDE_CONSTRUCTION_RESULT_NOTHING;
    // The interface writes a 32-bit id while the construction state holds 16 bits, so the id
    // passes through a local and is narrowed afterwards.
    int32_t id = 0;
    g_GameInterface->GetLastError(&id, state.m_MessageText, RIDE_CONSTRUCTION_MESSAGE_BYTES, 1);
    state.m_MessageId = int16_t(id);
}

}  // namespace

// ---- Terraform ----

void GameSession::BeginLandTool() {
    m_TerraformActive = 1;
    m_TerraformLandMode = 1;
    m_TerraformApplying = 0;
    // This resets size, corner and area, so it has to come before the start values below; called
    // later it would leave the size at 0, which in land mode means one corner instead of a tile.
    ClearTerraformSelection();
    m_TerraformSize = 1;
    // A negative area means that no tile is chosen yet: the markers are cleared and the preview
    // shows no costs until SetTerraformToolPosition gives a tile.
    m_TerraformAreaX = -1;
    m_TerraformAreaY = -1;
    m_TerraformCorner = 0;
    m_Terraform.m_SurfaceStyle = 0;
    m_Terraform.m_EdgeStyle = 0;
    m_Terraform.m_SurfaceEnabled = 0;
    m_Terraform.m_EdgeEnabled = 0;
    m_Terraform.m_Head.m_Code = TOOL_ERROR_IDLE;
    m_Terraform.m_RaiseCostValid = 0;
    m_Terraform.m_LowerCostValid = 0;
    g_GameInterface->BuildLandSurfaceList(&m_Terraform.m_Surfaces);
    RefreshInputMode(0);
}

void GameSession::BeginWaterTool() {
    m_TerraformActive = 1;
    // This flag selects the water calls everywhere below: the marker shape, the cost query, the
    // change itself and the centre reading.
    m_TerraformLandMode = 0;
    m_TerraformApplying = 0;
    ClearTerraformSelection();
    m_TerraformAreaX = 0;
    m_TerraformAreaY = 0;
    m_TerraformSize = 1;
    m_TerraformCorner = 0;
    m_Terraform.m_Head.m_Code = TOOL_ERROR_IDLE;
    m_Terraform.m_RaiseCostValid = 0;
    m_Terraform.m_LowerCostValid = 0;
    g_GameInterface->BuildLandSurfaceList(&m_Terraform.m_Surfaces);
    RefreshInputMode(0);
}

// Drops the chosen area but leaves the tool active, so a later position call picks up again. The
// costs are marked invalid at once because they belonged to the area just dropped.
void GameSession::ClearTerraformSelection() {
    m_TerraformAreaX = -1;
    m_TerraformAreaY = -1;
    m_TerraformSize = 0;
    m_TerraformCorner = 0;
    m_Terraform.m_RaiseCostValid = 0;
    m_Terraform.m_LowerCostValid = 0;
    g_GameInterface->ClearMarkedElements();
    g_GameInterface->ClearSelectionRect();
}

// The active flag goes first. With it at 0 the marker refresh and the preview return early, so
// nothing they do can bring the selection back after the tool has ended.
void GameSession::EndTerraformTool() {
    m_TerraformActive = 0;
    g_GameInterface->ClearMarkedElements();
    g_GameInterface->ClearSelectionRect();
    m_Terraform.m_Head.m_Code = TOOL_ERROR_IDLE;
    m_Terraform.m_RaiseCostValid = 0;
    m_Terraform.m_LowerCostValid = 0;
    g_GameInterface->BuildLandSurfaceList(&m_Terraform.m_Surfaces);
    RefreshInputMode(1);
}

// Takes the centre in tiles and moves it by `half` to the area's low corner: centre 10, 20 with
// half 2 gives area 8, 18. Near the map edge this can go negative (centre 1, half 2 gives -1), and
// the area then counts as not placed.
const TerraformRecord& GameSession::SetTerraformToolPosition(int32_t x, int32_t y, int size, int corner, int half) {
    m_TerraformCentreX = x;
    m_TerraformCentreY = y;
    m_TerraformAreaX = x - half;
    m_TerraformAreaY = y - half;
    // Land mode accepts size 0, which stands for a single corner of one tile; water has no corner
    // mode and starts at 1.
    if (size < (m_TerraformLandMode ? 0 : 1))
        size = m_TerraformLandMode ? 0 : 1;
    m_TerraformSize = size > TERRAFORM_SIZE_MAX ? TERRAFORM_SIZE_MAX : size;
    // A corner outside 0 to 3 is ignored and the last valid corner stays in use.
    if (corner >= 0 && corner <= 3)
        m_TerraformCorner = corner;
    // Markers before preview: the cost queries are given no area, so the game's selection has to
    // match the new position before they run.
    RefreshTerraformMarkers();
    UpdateTerraformGhost();
    return m_Terraform;
}

// Applying exists in land mode only; a request for it in water mode turns it off. Turning it on
// also forces the size to 1, which ends corner mode.
void GameSession::SetTerraformApplying(int flag) {
    if (m_TerraformLandMode && flag) {
        m_TerraformApplying = 1;
        m_TerraformSize = 1;
    } else {
        m_TerraformApplying = 0;
    }
    RefreshTerraformMarkers();
    UpdateTerraformGhost();
}

// Turns the area, size and corner into the game's selection. In land mode the tests run from
// applying, through whole tiles, to the corner case: size 0 with corner 2 marks one tile with 2 as
// its marker type, where whole tiles use 4 and water uses 5.
void GameSession::RefreshTerraformMarkers() {
    if (!m_TerraformActive)
        return;
    if (m_TerraformAreaX < 0 || m_TerraformAreaY < 0) {
        g_GameInterface->ClearMarkedElements();
        g_GameInterface->ClearSelectionRect();
        return;
    }
    const int32_t x = m_TerraformAreaX;
    const int32_t y = m_TerraformAreaY;
    if (!m_TerraformLandMode)
        g_GameInterface->SetSelectionMarkers(x, y, m_TerraformSize, 5, 1);
    else if (m_TerraformApplying)
        g_GameInterface->SetSelectionMarkers(x, y, 0, 4, 1);
    else if (m_TerraformSize >= 1)
        g_GameInterface->SetSelectionMarkers(x, y, m_TerraformSize, 4, 1);
    else
        g_GameInterface->SetSelectionMarkers(x, y, 1, m_TerraformCorner, 0);
}

void GameSession::ReadTerraformCentre() {
    int* land = m_Terraform.m_CentreLand;
    g_GameInterface->GetSelectionCentreLand(!m_TerraformLandMode, &land[0], &land[1], &land[2]);
}

// A style that is not enabled is passed as -1 instead of its number, so the stored choice survives
// being switched off. The cost starts as failure, so a call that writes no cost is read as
// refused.
int32_t GameSession::PaintTerraformStyles(bool test, uint8_t* result) {
    int32_t cost = GAME_COMMAND_FAILURE;
    const TerraformRecord& r = m_Terraform;
    g_GameInterface->SetSurfaceStyle(r.m_SurfaceEnabled ? r.m_SurfaceStyle : -1, r.m_EdgeEnabled ? r.m_EdgeStyle : -1,
                                     test ? 1 : 0, &cost, result);
    return cost;
}

// Fills the preview half of the record from test calls; the map change itself is left to
// TerraformChange and ApplyTerraformStyle. Without the lifted pause the tests would run under the
// pause bit.
void GameSession::UpdateTerraformGhost() {
    if (!m_TerraformActive)
        return;
    PauseLifted lifted;
    TerraformRecord& r = m_Terraform;
    const bool placed = m_TerraformAreaX >= 0 && m_TerraformAreaY >= 0;
    if (!placed) {
        r.m_RaiseCostValid = 0;
        r.m_LowerCostValid = 0;
        r.m_RaiseCost = 0;
        r.m_LowerCost = 0;
        r.m_StyleCost = 0;
        r.m_StyleResult = 0;
        // 0xFFFF in all four coordinates tells the reader that there is no tile.
        r.m_TileCentreX = r.m_TileCentreY = r.m_TileCornerX = r.m_TileCornerY = 0xFFFF;
    } else {
        int32_t raise = GAME_COMMAND_FAILURE;
        int32_t lower = GAME_COMMAND_FAILURE;
        if (m_TerraformLandMode)
            g_GameInterface->GetLandToolCosts(&raise, &lower);
        else
            g_GameInterface->GetWaterToolCosts(&raise, &lower);
        // The failure value never reaches the cost fields. A refused direction gives valid 0 and
        // cost 0, while a free one gives valid 1 and cost 0, so the flag has to be read before the
        // cost.
        r.m_RaiseCostValid = raise != GAME_COMMAND_FAILURE ? 1 : 0;
        r.m_RaiseCost = r.m_RaiseCostValid ? raise : 0;
        r.m_LowerCostValid = lower != GAME_COMMAND_FAILURE ? 1 : 0;
        r.m_LowerCost = r.m_LowerCostValid ? lower : 0;
        // A tile is 32 world units wide: tile 10 has its corner at 320 and its centre at 336.
        r.m_TileCentreX = uint16_t(m_TerraformCentreX * 32 + 16);
        r.m_TileCentreY = uint16_t(m_TerraformCentreY * 32 + 16);
        r.m_TileCornerX = uint16_t(m_TerraformCentreX * 32);
        r.m_TileCornerY = uint16_t(m_TerraformCentreY * 32);
        // The centre is already a multiple of 16, so the mask leaves it unchanged: 336 stays 336.
        g_GameInterface->GetLandHeightForUi(r.m_TileCentreX & ~0xF, r.m_TileCentreY & ~0xF, &r.m_LandDetails[0],
                                            &r.m_LandDetails[1]);
    }
    if (placed) {
        const int32_t cost = PaintTerraformStyles(true, &r.m_StyleResult);
        // The style cost has no valid flag of its own; a refused test shows as 0.
        r.m_StyleCost = cost != GAME_COMMAND_FAILURE ? cost : 0;
    }
    r.m_Applying = m_TerraformApplying;
    r.m_LandMode = m_TerraformLandMode;
    r.m_Head.m_Code = TOOL_RESULT_TERRAFORM_PREVIEW;
}

const TerraformRecord& GameSession::UpdateTerraformSelection() {
    UpdateTerraformGhost();
    return m_Terraform;
}

// Runs the real change on the current selection, then paints the enabled styles in land mode and
// adds their cost: 100 for the land and 40 for the styles gives 140. If only the painting is
// refused, the result stays done with the cost of the land change.
const TerraformRecord& GameSession::TerraformChange(bool raise) {
    int32_t cost = GAME_COMMAND_FAILURE;
    if (m_TerraformLandMode)
        g_GameInterface->ApplyLandTool(raise ? 1 : 0, &cost);
    else
        g_GameInterface->ApplyWaterTool(raise ? 1 : 0, &cost);
    // The centre is read before the outcome is tested, so the record holds the current land after
    // a refusal too.
    ReadTerraformCentre();
    if (cost == GAME_COMMAND_FAILURE) {
        set_failure(m_Terraform.m_Head, TOOL_ERROR_TERRAFORM_FAILED);
        return m_Terraform;
    }
    m_Terraform.m_Head.m_Code = TOOL_RESULT_DONE;
    m_Terraform.m_Head.m_Cost = cost;
    if (m_TerraformLandMode && (m_Terraform.m_SurfaceEnabled || m_Terraform.m_EdgeEnabled)) {
        const int32_t styles = PaintTerraformStyles(false, &m_Terraform.m_StyleResult);
        if (styles != GAME_COMMAND_FAILURE)
            m_Terraform.m_Head.m_Cost += styles;
    }
    return m_Terraform;
}

const TerraformRecord& GameSession::RaiseTerraform() { return TerraformChange(true); }
const TerraformRecord& GameSession::LowerTerraform() { return TerraformChange(false); }

const TerraformRecord& GameSession::SetTerraformSurfaceStyle(int style) {
    m_Terraform.m_SurfaceStyle =
        style < 0 ? 0 : (style > TERRAFORM_SURFACE_STYLE_MAX ? TERRAFORM_SURFACE_STYLE_MAX : style);
    // This code lasts only while the tool is inactive. With an active tool the preview refresh
    // below replaces it with the preview code.
    m_Terraform.m_Head.m_Code = TOOL_RESULT_DONE;
    m_Terraform.m_Head.m_Cost = 0;
    ReadTerraformCentre();
    UpdateTerraformGhost();
    return m_Terraform;
}

const TerraformRecord& GameSession::SetTerraformEdgeStyle(int style) {
    m_Terraform.m_EdgeStyle = style < 0 ? 0 : (style > TERRAFORM_EDGE_STYLE_MAX ? TERRAFORM_EDGE_STYLE_MAX : style);
    m_Terraform.m_Head.m_Code = TOOL_RESULT_DONE;
    m_Terraform.m_Head.m_Cost = 0;
    UpdateTerraformGhost();
    return m_Terraform;
}

const TerraformRecord& GameSession::SetTerraformSurfaceEnabled(int flag) {
    m_Terraform.m_SurfaceEnabled = flag ? 1 : 0;
    m_Terraform.m_Head.m_Code = TOOL_RESULT_DONE;
    m_Terraform.m_Head.m_Cost = 0;
    UpdateTerraformGhost();
    return m_Terraform;
}

const TerraformRecord& GameSession::SetTerraformEdgeEnabled(int flag) {
    m_Terraform.m_EdgeEnabled = flag ? 1 : 0;
    m_Terraform.m_Head.m_Code = TOOL_RESULT_DONE;
    m_Terraform.m_Head.m_Cost = 0;
    UpdateTerraformGhost();
    return m_Terraform;
}

// Paints the enabled styles without moving the land, and reports the cost of the painting alone.
const TerraformRecord& GameSession::ApplyTerraformStyle() {
    const int32_t cost = PaintTerraformStyles(false, &m_Terraform.m_StyleResult);
    ReadTerraformCentre();
    if (cost == GAME_COMMAND_FAILURE) {
        set_failure(m_Terraform.m_Head, TOOL_ERROR_TERRAFORM_FAILED);
    } else {
        m_Terraform.m_Head.m_Code = TOOL_RESULT_DONE;
        m_Terraform.m_Head.m_Cost = cost;
    }
    return m_Terraform;
}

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

// Size 0 lies below the tool's minimum and marks the area as unset; SetClearSceneryArea clamps it
// back into range with the next position.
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
    // The clearing command is given no area, so the selection has to be set before the cost test
    // that follows.
    g_GameInterface->SetSelectionMarkers(x, y, size, 4);
    return RefreshClearSceneryCost();
}

const ClearSceneryRecord& GameSession::RefreshClearSceneryCost() {
    if (!m_ClearSceneryActive)
        return m_ClearScenery;
    {
        // The guard lives in its own block so that the pause bit is back before the centre is read
        // and the record returned.
        PauseLifted lifted;
        int32_t cost = GAME_COMMAND_FAILURE;
        g_GameInterface->ApplyClearScenery(true, &cost);
        m_ClearScenery.m_CostValid = cost != GAME_COMMAND_FAILURE ? 1 : 0;
        m_ClearScenery.m_TestCost = m_ClearScenery.m_CostValid ? cost : 0;
    }
    int* land = m_ClearScenery.m_CentreLand;
    g_GameInterface->GetSelectionCentreLand(false, &land[0], &land[1], &land[2]);
    m_ClearScenery.m_Head.m_Code = TOOL_RESULT_CLEAR_PREVIEW;
    // Drops the id of an earlier refusal, so a new preview does not carry an old error.
    m_ClearScenery.m_Head.m_MessageId = 0;
    return m_ClearScenery;
}

// The real clearing runs under the game's own pause state; the pause is lifted for the cost test
// only.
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

// ---- Scenery placement ----

void GameSession::BeginSceneryTool() {
    m_SceneryActive = 1;
    g_GameInterface->BeginSceneryTool();
    m_Scenery.m_Head.m_Code = TOOL_RESULT_GHOST_PLACED;
    RefreshInputMode(0);
}

void GameSession::EndSceneryTool() {
    m_SceneryActive = 0;
    g_GameInterface->RemoveSceneryGhosts();
    g_GameInterface->CancelSceneryTool();
    g_GameInterface->ClearSelectionRect();
    g_GameInterface->ClearMarkedElements();
    RefreshInputMode(1);
}

// Takes the ghost off the map and out of the record while the tool stays active for the next
// placement.
void GameSession::ResetSceneryPlacement() {
    m_Scenery.m_GhostPlaced = 0;
    m_Scenery.m_GhostCost = 0;
    g_GameInterface->RemoveSceneryGhosts();
    m_Scenery.m_Head.m_Code = TOOL_RESULT_GHOST_PLACED;
}

// `flags` goes to the game while `ghostFlag` only decides how the result is recorded, so a caller
// has to keep the two in agreement.
const SceneryPlacementRecord& GameSession::PlaceScenery(int x, int y, int z, int flags, int quadrant, int kind,
                                                        int slot, int rotation, int colours, int ghostFlag) {
    // The start value stands for no window; only the sign kind has an effect below.
    int windowKind = 255;
    const int32_t cost = g_GameInterface->PlaceScenery(x, y, z, flags, quadrant, kind, slot, rotation & 3, colours,
                                                       &m_Scenery.m_HeightUp, &m_Scenery.m_HeightDown, &windowKind);
    // The ghost and sign fields are cleared before the outcome is tested, so a refused placement
    // cannot show those of the one before.
    m_Scenery.m_GhostPlaced = 0;
    m_Scenery.m_GhostCost = 0;
    m_Scenery.m_Sign = nullptr;
    if (cost == GAME_COMMAND_FAILURE) {
        set_failure(m_Scenery.m_Head, TOOL_ERROR_PLACEMENT_FAILED);
        return m_Scenery;
    }
    if (ghostFlag & 1) {
        m_Scenery.m_GhostPlaced = 1;
        m_Scenery.m_GhostCost = cost;
        m_Scenery.m_Head.m_Code = TOOL_RESULT_GHOST_PLACED;
    } else {
        m_Scenery.m_Head.m_Code = TOOL_RESULT_PLACED;
    }
    m_Scenery.m_Head.m_Cost = cost;
    g_GameInterface->GetLastCommandPosition(&m_Scenery.m_LastX, &m_Scenery.m_LastY, &m_Scenery.m_LastZ);
    if (windowKind == LOCATOR_KIND_SIGN) {
        // The element the tool just placed, so that the screen can open the sign's text.
        g_GameInterface->LocatorFromTypeAndIndex(LOCATOR_KIND_SIGN, 0xFFFF, &m_SignPick);
        // Points into the session itself: the next sign placed overwrites the pick, and the next
        // call resets the pointer.
        m_Scenery.m_Sign = &m_SignPick;
    }
    return m_Scenery;
}

// ---- Footpath tool ----

void GameSession::BeginPathTool() {
    m_PathToolActive = 1;
    g_GameInterface->BeginPathTool(&m_PathRecord);
    // Set after the game has filled the record, so that this kind is the one that stands.
    m_PathRecord.m_Kind = TOOL_RESULT_PATH_TOOL;
    RefreshInputMode(0);
}

void GameSession::EndPathTool() {
    m_PathToolActive = 0;
    g_GameInterface->EndPathTool();
    g_GameInterface->ClearSelectionList();
    RefreshInputMode(1);
}

// The pending flag goes with the text, so a message is shown once.
void GameSession::ClearPathToolMessage() {
    m_PathRecord.m_Text[0] = 0;
    m_PathRecord.m_NewText = 0;
}

// ---- Land purchase ----

void GameSession::BeginBuyLandTool() {
    m_BuyLandActive = 1;
    // Land and rights share this one record, so starting either tool wipes the other's last
    // result.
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
    // Read after a successful removal only; after a refusal the position is still that of the last
    // object removed.
    g_GameInterface->GetLastCommandPosition(&m_DestroyX, &m_DestroyY, &m_DestroyZ);
    return m_DestroyResult;
}

// Returns null when the game finds nobody. Otherwise the result points to a locator kept in the
// session, which the next successful search overwrites.
const Locator* GameSession::FindNearestStaff(int type, int32_t x, int32_t y) {
    const uint16_t sprite = g_GameInterface->FindNearestStaff(type, x, y);
    if (sprite == 0xFFFF)
        return nullptr;
    m_NearestStaffLocator = Locator{};
    // The sprite index sits above the low 8 bits and the kind is added below it: sprite 300 gives
    // 76800 plus the person kind.
    m_NearestStaffLocator.m_Id = uint64_t(sprite) * 256u + LOCATOR_KIND_PERSON;
    return &m_NearestStaffLocator;
}

// ---- Ride construction ----

const RideConstructionState& GameSession::CreateRide(int type, int variant, int32_t a, int32_t b) {
    // Set before the outcome is known and left set by a refusal, so BeginRideConstruction declines
    // until EndRideConstruction has run.
    m_RideConstructionActive = 1;
    const uint8_t ride = g_GameInterface->CreateRide(type, variant);
    m_Construction.m_Ride = ride;
    if (ride == RIDE_CONSTRUCTION_NO_RIDE) {
        set_construction_failure(m_Construction);
        return m_Construction;
    }
    g_GameInterface->StartNewRideConstruction(ride, a, b, &m_Construction);
    // Written after the game has filled the state, so success is reported whatever result that
    // call left there.
    m_Construction.m_Result = RIDE_CONSTRUCTION_RESULT_DONE;
    RefreshInputMode(0);
    return m_Construction;
}

const RideConstructionState& GameSession::BeginRideConstruction(const Locator& locator) {
    if (m_RideConstructionActive) {
        engine_log("Ride construction already active: a new one is not begun");
        set_construction_failure(m_Construction);
        return m_Construction;
    }
    // Preset so that the test below cannot pick up the result of an earlier ride if the call
    // writes none.
    m_Construction.m_Result = RIDE_CONSTRUCTION_RESULT_NOTHING;
    // Only the low byte of the index names the ride: 0x105 would select ride 5.
    g_GameInterface->StartRideConstructionEdit(int(locator_index(locator) & 0xFF), &m_Construction);
    if (m_Construction.m_Result >= 0) {
        m_RideConstructionActive = 1;
        RefreshInputMode(0);
    }
    return m_Construction;
}

const RideConstructionState& GameSession::BeginRideConstructionFromLocator(const Locator& locator) {
    // Read before the start call, which may change the view; the options in use are needed again
    // below.
    const uint16_t viewOptions = g_GameInterface->GetViewOptionFlags();
    m_Construction.m_Result = RIDE_CONSTRUCTION_RESULT_NOTHING;
    g_GameInterface->StartRideConstructionAtLocator(locator, &m_Construction);
    if (m_Construction.m_Result >= 0) {
        m_RideConstructionActive = 1;
        RefreshInputMode(0);
        // Options that were on before are added to those the start switched on, and none is
        // cleared: 0x0001 before and 0x0004 now give 0x0005.
        g_GameInterface->SetViewOptionFlags(uint16_t(viewOptions | g_GameInterface->GetViewOptionFlags()));
    }
    return m_Construction;
}

void GameSession::EndRideConstruction() {
    // A second call does nothing, so the game is not told twice that construction has ended.
    if (!m_RideConstructionActive)
        return;
    m_RideConstructionActive = 0;
    g_GameInterface->EndRideConstruction();
    g_GameInterface->ClearSelectionList();
    RefreshInputMode(1);
    g_GameInterface->RefreshRideListNames();
    hud_bridge_refresh_all_layouts(hud_bridge_get());
}

const Locator& GameSession::GetConstructionRideLocator() {
    // When there is no ride the stored locator is cleared, so the caller does not receive the one
    // from an earlier call.
    if (!g_GameInterface->GetConstructionRideLocator(&m_ConstructionRideLocator))
        locator_clear(m_ConstructionRideLocator);
    return m_ConstructionRideLocator;
}
