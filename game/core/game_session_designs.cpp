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

void GameSession::ToggleStaffPatrolTile(int32_t x, int32_t y) { game().ToggleStaffPatrolTile(x, y); }

bool GameSession::CheckScenarioFile(const char* name, int location) { return game().CheckScenarioFile(name, location); }

// ---- Ride designs ----

const TrackDesignPlaceStatus& GameSession::BeginTrackDesignTool(int rotation) {
    m_DesignToolActive = 1;
    game().BeginTrackDesignTool(rotation, &m_DesignPlace);
    RefreshInputMode(0);
    return m_DesignPlace;
}

const TrackDesignPlaceStatus& GameSession::PlaceTrackDesignAt(int x, int y) {
    game().PlaceTrackDesignAt(x, y);
    return m_DesignPlace;
}

const TrackDesignPlaceStatus& GameSession::RefreshTrackDesignTool() {
    game().RefreshTrackDesignTool();
    return m_DesignPlace;
}

const TrackDesignPlaceStatus& GameSession::RotateTrackDesignLeft() {
    game().RotateTrackDesignLeft();
    return m_DesignPlace;
}

const TrackDesignPlaceStatus& GameSession::RotateTrackDesignRight() {
    game().RotateTrackDesignRight();
    return m_DesignPlace;
}

const TrackDesignPlaceStatus& GameSession::MirrorTrackDesign() {
    game().MirrorTrackDesign();
    return m_DesignPlace;
}

void GameSession::EndTrackDesignTool() {
    if (!m_DesignToolActive)
        return;
    m_DesignToolActive = 0;
    game().EndTrackDesignTool();
    RefreshInputMode(1);
}

// The preview views take one layout whichever screen asks.
void GameSession::CreateTrackDesignPreviewViews(int width, int height) {
    game().CreateTrackDesignPreviewViews(width, height);
}

void GameSession::CreateTrackDesignPreviewViews2(int width, int height) {
    game().CreateTrackDesignPreviewViews(width, height);
}

int GameSession::BuildTrackDesignList(int ride_type, int variant) {
    return game().BuildTrackDesignList(variant, ride_type, 0);
}

int GameSession::BuildTrackDesignExportList() { return game().BuildTrackDesignList(0, 0, 1); }

const TrackDesignPreview& GameSession::LoadTrackDesignPreview(int index, int rotation, int with_scenery) {
    game().LoadTrackDesignPreview(&m_DesignPreview, index, rotation, with_scenery);
    return m_DesignPreview;
}

const uint8_t* GameSession::SaveTrackDesign(int withScenery, const char* name) {
    std::memset(m_DesignSaveResult, 0, sizeof m_DesignSaveResult);
    game().SaveTrackDesign(m_DesignSaveResult, withScenery ? 1 : 0, name);
    m_DesignSaveResult[sizeof m_DesignSaveResult - 1] = 0;
    return m_DesignSaveResult;
}

// ---- The design screens' calls ----

const char* GameSession::GetTrackDesignName(int index) { return game().GetTrackDesignName(index); }

const char* GameSession::GetTrackDesignRideName() { return game().GetTrackDesignRideName(); }

const TrackDesignPreview& GameSession::InitTrackDesignPreview(int rotation) {
    game().InitTrackDesignPreview(&m_DesignPreview, rotation & 3);
    return m_DesignPreview;
}

const TrackDesignPreview& GameSession::UpdateTrackDesignPreview(int withScenery) {
    game().UpdateTrackDesignPreview(&m_DesignPreview, withScenery ? 1 : 0);
    return m_DesignPreview;
}

void GameSession::ReleaseTrackDesignPreviewViews() { game().ReleaseTrackDesignPreviewViews(); }

int GameSession::RenameTrackDesign(int index, const char* name) { return game().RenameTrackDesign(index, name); }

int GameSession::DeleteTrackDesign(int index) { return game().DeleteTrackDesign(index); }

int GameSession::DeleteTrackDesignFile(const char* name) { return game().DeleteTrackDesignFile(name); }

int GameSession::TrackDesignFileExists(const char* name) { return game().TrackDesignFileExists(name); }

// ---- Design source and scenery ----

void GameSession::SetTrackDesignSourceRide(int ride) { game().SetTrackDesignSourceRide(ride); }

void GameSession::BeginTrackDesignScenerySelect(int ride) {
    game().SetTrackDesignSourceRide(ride);
    BeginTrackDesignScenerySelect();
}

void GameSession::SelectNearbyTrackDesignScenery() { game().SelectNearbyTrackDesignScenery(); }

void GameSession::ClearTrackDesignScenery() { game().ClearTrackDesignScenery(); }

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

int GameSession::GetTrackDesignSceneryCount() { return game().GetTrackDesignSceneryCount(); }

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
