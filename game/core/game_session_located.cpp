// The session's operations on located objects, the scenery removal and pick selections,
// the design-scenery selection and the pick-up: each refills the record the screen reads.
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/sprite.h"
#include "game/core/sprite_types.h"
#include "game/peeps/peep_list_select.h"

namespace {

// Forwards operations on located objects, scenery tools and a picked-up guest to the game
// interface, then gives the screens a record to read. Setters and window changes end in
// GetWorldInfo, so the caller sees the object as it stands after the request, whether or not it
// was accepted. Calls without a record argument share m_WorldInfo, and a reference from one of
// them shows the next one's object. The outcome of a text or window change is kept apart in
// m_WindowChange, which the refill does not touch.
GameInterface& game() { return *g_GameInterface; }

}  // namespace

// ---- Located objects ----

WorldInfoRecord* GameSession::GetWorldInfo(const Locator& locator, WorldInfoRecord* record) {
    return GetWorldInfo(locator, record, -1);
}

WorldInfoRecord* GameSession::GetWorldInfo(const Locator& locator, WorldInfoRecord* record, int32_t page) {
    if (!record)
        return nullptr;
    // Reset before the call, so a type left from an earlier object cannot survive if the call
    // writes none. A null record has already returned null above.
    record->m_Type = LOCATOR_INFO_NONE;
    game().GetWorldInfo(locator, record, page);
    return record;
}

const WorldInfoRecord& GameSession::GetWorldInfo(const Locator& locator) {
    // The dereference holds because the three-argument form returns null only for a null record,
    // and &m_WorldInfo is never null.
    return *GetWorldInfo(locator, &m_WorldInfo);
}

const CursorInfoRecord& GameSession::GetCursorInfo(const Locator& locator) {
    // The cursor has a record of its own, so moving over other objects leaves m_WorldInfo as the
    // open screen last filled it.
    m_CursorInfo.m_Type = LOCATOR_INFO_NONE;
    game().GetCursorInfo(locator, &m_CursorInfo);
    return m_CursorInfo;
}

const WorldInfoRecord& GameSession::SetBannerText(const Locator& locator, const char* text) {
    // The result is stored before the refill and stays in m_WindowChange. The no-entry and colour
    // setters do not write it, so after one of those it still belongs to an earlier change.
    m_WindowChange.m_Result = game().SetBannerText(locator, text);
    return GetWorldInfo(locator);
}
const WorldInfoRecord& GameSession::SetBannerNoEntry(const Locator& locator, bool on) {
    game().SetBannerNoEntry(locator, on);
    return GetWorldInfo(locator);
}
const WorldInfoRecord& GameSession::SetBannerColour(const Locator& locator, int colour) {
    game().SetBannerColour(locator, colour);
    return GetWorldInfo(locator);
}
const WorldInfoRecord& GameSession::SetBannerTextColour(const Locator& locator, int colour) {
    game().SetBannerTextColour(locator, colour);
    return GetWorldInfo(locator);
}
const WorldInfoRecord& GameSession::SetSignText(const Locator& locator, const char* text) {
    m_WindowChange.m_Result = game().SetSignText(locator, text);
    return GetWorldInfo(locator);
}
const WorldInfoRecord& GameSession::SetSignColour(const Locator& locator, int colour) {
    game().SetSignColour(locator, colour);
    return GetWorldInfo(locator);
}
const WorldInfoRecord& GameSession::SetSignTextColour(const Locator& locator, int colour) {
    game().SetSignTextColour(locator, colour);
    return GetWorldInfo(locator);
}

// A window change on the caller's record, then the record shows the object as it now
// is (the refusal's text id and text kept by the refill).
#define SESSION_WINDOW_CHANGE(Method, Type, Kind, Part, Error)                                                  \
    WorldInfoRecord* GameSession::Method(const Locator& locator, WorldInfoRecord* record, int id, Type value) { \
        game().Method(locator, record ? &record->Part : nullptr, id, value);                                    \
        m_WindowChange.m_Result = record && locator_kind(locator) == (Kind) ? record->Part.Error : 0;           \
        return GetWorldInfo(locator, record);                                                                   \
    }

// The error is copied out before GetWorldInfo rewrites the record. It is read only when the
// locator's kind matches the part: a ride adjustment on a person's locator stores 0, and so does a
// null record, for which the method also returns null.
SESSION_WINDOW_CHANGE(RideWindowAdjustValue, int32_t, LOCATOR_KIND_RIDE, m_Ride, m_Error)
SESSION_WINDOW_CHANGE(RideWindowAdjustBool, bool, LOCATOR_KIND_RIDE, m_Ride, m_Error)
SESSION_WINDOW_CHANGE(RideWindowAdjustString, const char*, LOCATOR_KIND_RIDE, m_Ride, m_Error)
SESSION_WINDOW_CHANGE(RideWindowAdjustMenuOption, int32_t, LOCATOR_KIND_RIDE, m_Ride, m_Error)
SESSION_WINDOW_CHANGE(PersonWindowAdjustValue, int32_t, LOCATOR_KIND_PERSON, m_Person, m_Message)
SESSION_WINDOW_CHANGE(PersonWindowAdjustBool, bool, LOCATOR_KIND_PERSON, m_Person, m_Message)
SESSION_WINDOW_CHANGE(PersonWindowAdjustString, const char*, LOCATOR_KIND_PERSON, m_Person, m_Message)
SESSION_WINDOW_CHANGE(PersonWindowAdjustMenuOption, int32_t, LOCATOR_KIND_PERSON, m_Person, m_Message)

#undef SESSION_WINDOW_CHANGE

// The park's window keeps its own record: only the message comes back.
#define SESSION_WINDOW_CHANGE(Method, Type)                                                                     \
    WorldInfoRecord* GameSession::Method(const Locator& locator, WorldInfoRecord* record, int id, Type value) { \
        game().Method(locator, &m_WindowChange, id, value);                                                     \
        return GetWorldInfo(locator, record);                                                                   \
    }

SESSION_WINDOW_CHANGE(ParkWindowAdjustValue, int32_t)
SESSION_WINDOW_CHANGE(ParkWindowAdjustBool, bool)
SESSION_WINDOW_CHANGE(ParkWindowAdjustString, const char*)

#undef SESSION_WINDOW_CHANGE

// ---- Scenery removal and pick ----

void GameSession::BeginSceneryRemoval() {
    game().BeginSceneryRemoval(&m_SceneryRemoval);
    game().ClearMarkedElements();
}

void GameSession::BeginSceneryPickTool() {
    game().BeginSceneryPick(&m_SceneryPick);
    // Marks are dropped at both ends of the tool, so none from an earlier tool carry into this one
    // and none of its own outlast it. The highlight turned on here stays on until
    // EndSceneryPickTool.
    game().ClearMarkedElements();
    game().SetPickHighlight(true);
}

void GameSession::EndSceneryPickTool() {
    game().ClearMarkedElements();
    game().SetPickHighlight(false);
}

// ---- Design-scenery selection ----

void GameSession::BeginTrackDesignScenerySelect() {
    m_DesignScenerySelection = 1;
    game().BeginTrackDesignScenerySelect();
    // Runs last, so the input mode is worked out with the flag and the game's selection already
    // changed; EndTrackDesignScenerySelect keeps the same order.
    RefreshInputMode(0);
}

void GameSession::EndTrackDesignScenerySelect() {
    m_DesignScenerySelection = 0;
    game().EndTrackDesignScenerySelect();
    RefreshInputMode(1);
}

// ---- Guests and staff ----

void GameSession::CancelGuestPickUp() {
    game().CancelGuestPickUp();
    game().ClearSelectionRect();
}

bool GameSession::IsPersonPresent(uint16_t sprite) const {
    // The range test must stay first: a uint16_t can exceed the slot count, and the short circuit
    // keeps such a number from reaching sprite_get.
    return sprite < SPRITE_SLOT_COUNT && sprite_get(sprite)->m_Kind == SPRITE_KIND_PERSON;
}

const GuestTrailDisplay& GameSession::SelectGuestTrail(uint16_t person) {
    // A fresh head, so every entry is rebuilt for the new person.
    m_Trail.m_Sprite = 0xFFFF;
    m_Trail.m_Changes = 0;
    m_Trail.m_Changed = 1;
    game().SelectPerson(person);
    game().GetGuestTrail(person, &m_Trail);
    return m_Trail;
}

const GuestTrailDisplay& GameSession::RefreshGuestTrail() {
    // Passes the trail's own sprite back with its counters intact, unlike SelectGuestTrail, which
    // resets them. With no person selected the record is returned as it stands.
    if (m_Trail.m_Sprite != PEEP_LIST_NONE)
        game().GetGuestTrail(m_Trail.m_Sprite, &m_Trail);
    return m_Trail;
}

void GameSession::MovePickedGuest(int32_t sx, int32_t sy) {
    constexpr uint32_t DROP_PICK_PATH = 0x20;
    constexpr uint32_t DROP_PICK_LAND = 0x01;
    uint32_t mask = DROP_PICK_PATH;
    // Land is added only while bit 0x0001 of the view options is clear: the mask is then 0x20 |
    // 0x01 = 0x21, otherwise it stays 0x20 and only paths can be hit.
    if (!(game().GetViewOptionFlags() & 0x0001))
        mask |= DROP_PICK_LAND;
    game().LocateAtScreenPoint(0, sx, sy, mask, &m_Pick);
    if (m_Pick.m_HitType < 0) {
        // No ground under the point: no drop there, and none left from an earlier point.
        game().TestGuestDrop(0, -1, -1, 0);
        return;
    }
    // Reached only with a hit type of zero or more, so the entity and tile come from this point's
    // pick and not from an earlier one.
    game().TestGuestDrop(int(m_Pick.m_Entity), m_Pick.m_TileX, m_Pick.m_TileY, int32_t(m_Pick.m_TileZ));
}
