// The session's calls of the general, options and views families that do more than hand one
// call on: the record copies, the redraw after a debug option, the view moves that stop the
// following first, and the picks that must not answer with the last one.
#include "engine/EngineLog.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator.h"

namespace {

GameInterface& game() { return *g_GameInterface; }

constexpr int MAIN_VIEW = 0;
constexpr int64_t FOLLOW_NOTHING = -1;

}  // namespace

// ---- General and files ----

const ScenarioRecord* GameSession::GetScenarioRecord(int n) {
    const ScenarioRecord* record = game().GetScenarioRecord(n);
    if (!record)
        return nullptr;
    m_ScenarioRecord = *record;
    return &m_ScenarioRecord;
}

void GameSession::PressDebugOption(int n) {
    game().PressDebugOption(n);
    game().MarkAllViewsDirty();
}
int GameSession::HasStorageSpace(uint64_t) const { return 1; }
void GameSession::OnSnapshotComplete(int reason) {
    engine_log("Got snapshot completion reason from engine (%d)", reason);
}

// ---- Options ----

void GameSession::SetViewOption(int bit, bool on) {
    if (bit < 0 || bit > 15)
        return;
    const uint16_t mask = uint16_t(1u << bit);
    const uint16_t flags = game().GetViewOptionFlags();
    game().SetViewOptionFlags(on ? uint16_t(flags | mask) : uint16_t(flags & ~mask));
}

bool GameSession::GetViewOption(int bit) const {
    return bit >= 0 && bit <= 15 && (game().GetViewOptionFlags() & (1u << bit)) != 0;
}

// ---- Views ----

int GameSession::SetViewCentre(int view, int32_t x, int32_t y, int32_t z, int32_t smoothing) {
    game().SetViewFollowTarget(view, FOLLOW_NOTHING, smoothing);
    return game().SetViewCentre(view, x, y, z, smoothing);
}

void GameSession::CentreViewOnScreenPoint(int view, int32_t sx, int32_t sy, int32_t smoothing) {
    game().SetViewFollowTarget(view, FOLLOW_NOTHING, smoothing);
    game().CentreViewOnScreenPoint(view, sx, sy, smoothing);
}

void GameSession::ZoomMainViewToObject(const Locator& locator, uint32_t secondary, int32_t smoothing) {
    ZoomViewToObject(MAIN_VIEW, locator, secondary, smoothing);
}

void GameSession::ZoomViewToObject(int view, const Locator& locator, uint32_t secondary, int32_t smoothing) {
    game().SetViewFollowTarget(view, FOLLOW_NOTHING, smoothing);
    game().ZoomViewToObject(view, locator, secondary, smoothing);
}

const ViewTargetRecord& GameSession::PickRandomViewTarget(int kind) {
    m_ViewTarget.m_Found = 0;
    game().PickRandomViewTarget(kind, &m_ViewTarget);
    return m_ViewTarget;
}

const PickResult& GameSession::LocatorFromTypeAndIndex(int type, uint32_t index) {
    // An unknown type or index fills nothing: it must not answer with the last pick.
    m_Pick.m_HitType = LOCATOR_HIT_NONE;
    m_Pick.m_Entity = 0;
    locator_clear(m_Pick.m_Locator);
    game().LocatorFromTypeAndIndex(type, index, &m_Pick);
    return m_Pick;
}
const PickResult& GameSession::LocatorFromUniqueId(int64_t uniqueId) {
    const uint64_t id = uint64_t(uniqueId);
    return LocatorFromTypeAndIndex(int(id & 0xFF), uint32_t((id >> 8) & 0xFFFF));
}
