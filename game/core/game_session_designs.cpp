// The session's staff patrol tool and ride design operations: tools keep their input
// mode, records are the session's own.
#include <cstring>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/files/track_design_scenery.h"
#include "game/map/tile_element.h"

namespace {

GameInterface& game() { return *g_GameInterface; }

}  // namespace

// ---- Staff patrol tool ----

void GameSession::BeginStaffTypePatrolTool(int type) {
    m_PatrolToolActive = 1;
    RefreshInputMode(0);
    game().BeginStaffTypePatrolTool(type);
}

void GameSession::BeginStaffPatrolTool(const Locator& locator) {
    m_PatrolToolActive = 1;
    RefreshInputMode(0);
    game().BeginStaffPatrolTool(locator);
}

void GameSession::EndStaffPatrolTool() {
    m_PatrolToolActive = 0;
    RefreshInputMode(1);
    game().EndStaffPatrolTool();
}

// ---- Ride designs ----

const TrackDesignPlaceStatus& GameSession::BeginTrackDesignTool(int rotation) {
    m_DesignToolActive = 1;
    game().BeginTrackDesignTool(rotation, &m_DesignPlace);
    RefreshInputMode(0);
    return m_DesignPlace;
}

void GameSession::EndTrackDesignTool() {
    if (!m_DesignToolActive)
        return;
    m_DesignToolActive = 0;
    game().EndTrackDesignTool();
    RefreshInputMode(1);
}

const uint8_t* GameSession::SaveTrackDesign(int withScenery, const char* name) {
    std::memset(m_DesignSaveResult, 0, sizeof m_DesignSaveResult);
    game().SaveTrackDesign(m_DesignSaveResult, withScenery ? 1 : 0, name);
    m_DesignSaveResult[sizeof m_DesignSaveResult - 1] = 0;
    return m_DesignSaveResult;
}

// ---- Design source and scenery ----

void GameSession::BeginTrackDesignScenerySelect(int ride) {
    game().SetTrackDesignSourceRide(ride);
    BeginTrackDesignScenerySelect();
}

const uint8_t* GameSession::ToggleTrackDesignScenery(const Locator& locator) {
    std::memset(m_DesignSceneryResult, 0, sizeof m_DesignSceneryResult);
    m_DesignSceneryResult[0] = 1;
    // Only a map element is scenery; the pick's pointer is checked against the store.
    if (locator.m_ElementFlag != 1)
        return m_DesignSceneryResult;
    const TrackDesignScenerySelectPick pick = track_design_scenery_pick_of(static_cast<TileElement*>(locator.m_Pointer),
                                                                           int32_t(locator.m_X), int32_t(locator.m_Y));
    if (pick.m_Found)
        game().ToggleTrackDesignScenery(m_DesignSceneryResult, pick);
    m_DesignSceneryResult[sizeof m_DesignSceneryResult - 1] = 0;
    return m_DesignSceneryResult;
}

// ---- Ride design build ----

const TrackDesignPlaceStatus& GameSession::PlaceTrackDesign() {
    // The game leaves the record as it was when the ghost has not been over a tile yet (or the
    // tool is not running), and adds its flags to the earlier ones: start from a refusal with
    // the flags clear, so that nothing built never reads as built.
    m_DesignPlace.m_State = TRACK_DESIGN_TOOL_ERROR;
    m_DesignPlace.m_TextId = TRACK_DESIGN_TOOL_TEXT_IN_MESSAGE;  // with no text: nothing to tell
    m_DesignPlace.m_Message[0] = '\0';
    m_DesignPlace.m_PlacedEntrance = 0;
    m_DesignPlace.m_PlacedNone = 0;
    if (m_DesignToolActive)
        game().RefreshTrackDesignTool();
    return m_DesignPlace;
}
