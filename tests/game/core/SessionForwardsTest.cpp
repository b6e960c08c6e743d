/*
 * Drives the game session's calls and checks that each reaches the game state behind it and
 * answers with the right record or value. The game side is read directly, through Interface(),
 * Views() and the map, guest and scenario functions, and compared with what the session returned.
 * Several calls return references to records the session owns, or refill a record the caller
 * passes in, so the tests also check which object comes back. Pick-up, records and scenario list
 * are reset by the tests that depend on them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/game_config.h"
#include "game/core/locator.h"
#include "game/core/locator_types.h"
#include "game/core/map_selection.h"
#include "game/core/window_update.h"
#include "game/files/file_names.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_list_select.h"
#include "game/peeps/peep_pickup.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/person_window.h"
#include "game/rides/ride_window_data.h"
#include "tests/game/rides/TrackTestSupport.h"
#include "tests/support/GameSessionTestSupport.h"
#include "tests/support/ScenarioFileFixtures.h"

namespace {

using SessionForwards = GameSessionTest;

Locator locator_of(int kind, int index) {
    Locator locator{};
    SetLocatorResultFromTypeAndIndex(kind, index, &locator);
    return locator;
}

// Outside the function because a plain function cannot capture a test's variables; the test
// empties it before use.
std::vector<int32_t> s_ColourIndices;
// Takes the place of the command issuer, noting one argument of each ride appearance command and
// answering 0 without carrying anything out.
int32_t recording_issuer(int command, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t v4, int32_t*,
                         int32_t*) {
    if (command == GAME_COMMAND_SET_RIDE_APPEARANCE)
        s_ColourIndices.push_back(v4);
    return 0;
}

}  // namespace

TEST_F(SessionForwards, OptionSettersAnswerTheValueInForce) {
    EXPECT_EQ(m_Session->SetMeasurementUnits(1), 1);
    EXPECT_EQ(m_Session->GetMeasurementUnits(), 1);
    EXPECT_EQ(m_Session->SetMeasurementUnits(0), 0);
    const int gridlines = m_Session->SetGridlines(2);
    // The answer is compared with the state itself and not with the 2 asked for, since the setter
    // reports what is now in force.
    EXPECT_EQ(gridlines, Interface().GetGridlines());
    // Music plays only with the sound on.
    m_Session->SetSoundOn(false);
    EXPECT_FALSE(m_Session->SetMusicOn(true));
}

// Option n is bit n of the word: setting 3 turns 0x0001 into 0x0009, and clearing 0 leaves 0x0008.
TEST_F(SessionForwards, ViewOptionsSetAndClearOneBit) {
    Interface().SetViewOptionFlags(0x0001);
    m_Session->SetViewOption(3, true);
    EXPECT_EQ(Interface().GetViewOptionFlags(), 0x0009);
    EXPECT_TRUE(m_Session->GetViewOption(3));
    m_Session->SetViewOption(0, false);
    EXPECT_EQ(Interface().GetViewOptionFlags(), 0x0008);
    // Bits outside the word change nothing.
    m_Session->SetViewOption(16, true);
    EXPECT_EQ(Interface().GetViewOptionFlags(), 0x0008);
    // Numbers outside 0 to 15 read as off, negative ones included.
    EXPECT_FALSE(m_Session->GetViewOption(-1));
}

// The index passed is 0x10000, whose low 16 bits are 0, and the result must equal that of index 0.
TEST_F(SessionForwards, AUniqueIdIsTheTypeInItsLowByteAndTheIndexAbove) {
    PickResult expected{};
    Interface().LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0, &expected);
    const PickResult& pick = m_Session->LocatorFromUniqueId(int64_t(LOCATOR_KIND_PARK) | (int64_t(0x10000) << 8));
    // The answer is the session's own pick result and not a copy, so it is the same object
    // GetPickResult gives.
    EXPECT_EQ(&pick, &m_Session->GetPickResult());
    EXPECT_EQ(pick.m_Locator.m_Id, expected.m_Locator.m_Id);
    EXPECT_EQ(pick.m_HitType, expected.m_HitType);
}

TEST_F(SessionForwards, AMissingScenarioRecordIsNull) { EXPECT_EQ(m_Session->GetScenarioRecord(0), nullptr); }

TEST_F(SessionForwards, PressingADebugOptionRedrawsTheViews) {
    // Cleared first, so a dirty view afterwards can only come from the option.
    views_clear_dirty();
    m_Session->PressDebugOption(0);
    EXPECT_TRUE(views_any_dirty());
}

TEST_F(SessionForwards, TheDesignScenerySelectionHasItsOwnInputMode) {
    m_Session->BeginTrackDesignScenerySelect();
    EXPECT_EQ(m_Session->GetToolFlags().m_DesignScenerySelection, 1);
    EXPECT_EQ(Interface().GetInteractionMode(), 0x3000);
    m_Session->EndTrackDesignScenerySelect();
    EXPECT_EQ(m_Session->GetToolFlags().m_DesignScenerySelection, 0);
    EXPECT_EQ(Interface().GetInteractionMode(), 0);
}

TEST_F(SessionForwards, ACancelledPickUpClearsTheDropMarker) {
    Interface().SetSelectionMarkers(4, 4, 1, 4);
    // Without a rectangle in place beforehand, the check after the cancel would prove nothing.
    ASSERT_NE(g_MapSelection.m_Flags & MAP_SELECTION_FLAG_RECTANGLE, 0);
    m_Session->CancelGuestPickUp();
    EXPECT_EQ(g_MapSelection.m_Flags & MAP_SELECTION_FLAG_RECTANGLE, 0);
}

TEST_F(SessionForwards, WorldInfoAndWindowChangesRefillTheRecord) {
    Locator guest{};
    // The kind sits in the low byte and the index above it, so this is person 3. The record starts
    // out marked as a ride, which makes the refill visible.
    guest.m_Id = LOCATOR_KIND_PERSON + 256u * 3;
    WorldInfoRecord record{};
    record.m_Type = LOCATOR_KIND_RIDE;
    // A ride's change sent for a person changes nothing; the record now shows the person.
    EXPECT_EQ(m_Session->RideWindowAdjustValue(guest, &record, 1, 5), &record);
    EXPECT_EQ(record.m_Type, LOCATOR_KIND_PERSON);
    Locator nothing{};
    nothing.m_Id = LOCATOR_KIND_NONE;
    EXPECT_EQ(m_Session->GetCursorInfo(nothing).m_Type, LOCATOR_INFO_NONE);
}

TEST_F(SessionForwards, RideAndPersonChangesActOnTheWindowsOwnRecordAndKeepTheirRefusal) {
    constexpr int RIDE = 4;
    track_test_add_ride(RIDE, 0);
    const Locator ride = locator_of(LOCATOR_KIND_RIDE, RIDE);
    auto record = std::make_unique<WorldInfoRecord>();
    std::memset(record.get(), 0, sizeof(WorldInfoRecord));
    m_Session->GetWorldInfo(ride, record.get());
    // The colour scheme chosen in this window is the one the colour control paints.
    m_Session->RideWindowAdjustMenuOption(ride, record.get(), 21, 3);
    // The choice lives in the window's record, so the same record has to be passed to the next
    // change.
    EXPECT_EQ(record->m_Ride.m_ColourSchemes.m_Selected, 3);
    s_ColourIndices.clear();
    {
        // The guard is held in a block of its own, so just this one change goes to the recorder.
        GameCommandIssuerGuard guard(recording_issuer);
        m_Session->RideWindowAdjustValue(ride, record.get(), 22, 9);
    }
    // 3 is the scheme picked above; the 9 passed with the control must not turn up in its place.
    EXPECT_EQ(s_ColourIndices, std::vector<int32_t>{3});
    // A refusal stays in the refilled record, as its id and its text.
    m_Session->RideWindowAdjustValue(ride, record.get(), 99, 1);
    EXPECT_EQ(record->m_Ride.m_Error, 3359);
    EXPECT_STRNE(record->m_Ride.m_ErrorText, "");
    EXPECT_EQ(m_Session->GetWindowChange().m_Result, 3359);

    // 40 * 32 + 16 is 1296, the middle of tile 40, as a tile is 32 units wide.
    SpriteRecord* guest = guest_create(40 * 32 + 16, 40 * 32 + 16, 14 * 8);
    ASSERT_NE(guest, nullptr);
    const Locator person = locator_of(LOCATOR_KIND_PERSON, sprite_index_of(guest));
    // The record last held a ride and is filled anew as a person. The empty name is refused, and
    // the refusal is found both in the record and in the session's last window change.
    m_Session->PersonWindowAdjustString(person, record.get(), PERSON_WINDOW_STRING_NAME, "");
    EXPECT_EQ(record->m_Type, LOCATOR_KIND_PERSON);
    EXPECT_EQ(record->m_Person.m_Message, 1455);
    EXPECT_STRNE(record->m_Person.m_MessageText, "");
    EXPECT_EQ(m_Session->GetWindowChange().m_Result, 1455);
}

TEST_F(SessionForwards, MovingAViewStopsItFollowingFirst) {
    const int view = m_Session->CreateView(0);
    ASSERT_GE(view, 0);
    m_Session->SetViewFollowTarget(view, 77, 0);
    m_Session->SetViewCentre(view, 320, 320, 0, 2);
    EXPECT_EQ(Views().GetFollowTarget(view), -1);
    // The kind now equals the last argument of SetViewCentre, and the target no longer points at
    // 77.
    EXPECT_EQ(Views().GetFollowKind(view), 2);
    // Follows again, so the zoom to an object is also tested from a view that is following
    // something.
    m_Session->SetViewFollowTarget(view, 77, 0);
    Locator park{};
    park.m_Id = LOCATOR_KIND_PARK;
    m_Session->ZoomViewToObject(view, park, 0, 1);
    EXPECT_EQ(Views().GetFollowKind(view), 1);
}

TEST_F(SessionForwards, AHeldGuestIsPutBackOnlyThroughItsOwnLocator) {
    // What is held outlives a test, so it is cleared before this one relies on it.
    peep_pickup_reset();
    SpriteRecord* guest = guest_create(40 * 32 + 16, 40 * 32 + 16, 14 * 8);
    ASSERT_NE(guest, nullptr);
    const uint16_t index = peep_of(guest)->m_Index;
    Locator held{};
    held.m_Id = LOCATOR_KIND_PERSON + 256 * uint64_t(index);
    // A locator one index further on: releasing it must leave the held guest alone.
    Locator other{};
    other.m_Id = LOCATOR_KIND_PERSON + 256 * uint64_t(index + 1);
    m_Session->PickUpGuest(held);
    ASSERT_EQ(peep_pickup_held(), index);
    m_Session->ReleasePickedGuest(other);
    EXPECT_EQ(peep_pickup_held(), index);
    // No drop was tested: nothing is dropped.
    const PeepPickupDropResult& drop = m_Session->DropPickedGuest();
    EXPECT_EQ(&drop, &m_Session->GetGuestDropResult());
    EXPECT_EQ(drop.m_Status, 0);
    // A drop that did not happen keeps the guest in hand, so the matching release below still has
    // something to put back.
    EXPECT_EQ(peep_pickup_held(), index);
    m_Session->ReleasePickedGuest(held);
    EXPECT_EQ(peep_pickup_held(), 0xFFFF);
}

// Showing a person's trail selects the person and fills the session's record with that
// person's events; a refresh with nobody shown reads nothing.
TEST_F(SessionForwards, AGuestTrailSelectsThePersonAndFillsTheRecord) {
    EXPECT_EQ(m_Session->RefreshGuestTrail().m_Sprite, PEEP_LIST_NONE);
    SpriteRecord* guest = guest_create(40 * 32 + 16, 40 * 32 + 16, 14 * 8);
    ASSERT_NE(guest, nullptr);
    Peep& peep = *peep_of(guest);
    // Added before the trail is shown, so the first fill already has to contain it.
    guest_trail_add_event(peep, TRAIL_EVENT_VOMIT, 255);
    const GuestTrailDisplay& trail = m_Session->SelectGuestTrail(peep.m_Index);
    EXPECT_EQ(peep_list_selected(), peep.m_Index);
    EXPECT_EQ(trail.m_Sprite, peep.m_Index);
    EXPECT_EQ(trail.m_Changed, 1);
    // The event may stand at any position among the entries, so all are searched.
    bool vomit = false;
    for (const GuestTrailDisplayEntry& e : trail.m_Entries)
        vomit = vomit || e.m_Type == TRAIL_EVENT_VOMIT;
    EXPECT_TRUE(vomit);
    EXPECT_NE(m_Session->GetTrailEventText(peep.m_Index, TRAIL_EVENT_VOMIT, 255)[0], 0);
    // Nothing new: the refresh keeps the entries.
    EXPECT_EQ(m_Session->RefreshGuestTrail().m_Changed, 0);
    m_Session->ClearPersonSelection();
    EXPECT_EQ(peep_list_selected(), PEEP_LIST_NONE);
}

// Both pointers are compared only after both calls. With one shared buffer the first would read
// "a_b" as well.
TEST_F(SessionForwards, TheTwoSafeNameCopiesAreHeldAtOnce) {
    const char* sanitised = m_Session->SanitiseFileName("Caf\xC3\xA9");
    const char* safe = m_Session->MakeSafeFileName("a/b");
    // The two UTF-8 bytes of the accented letter become one underscore, so replacement goes by
    // character and not by byte.
    EXPECT_STREQ(sanitised, "Caf_");
    EXPECT_STREQ(safe, "a_b");
    file_set_display_name("My Park.sv6");
    EXPECT_STREQ(m_Session->GetFileDisplayName(), "My Park");
}

// Of a group's entries, those that may be played and those completed; none out of range.
TEST_F(SessionForwards, AGroupCountsItsUnlockedAndCompletedEntries) {
    for (const char* name : {"Amber Fair", "Birch Heights", "Cobalt Square", "Dune Springs"})
        ASSERT_TRUE(
            m_Dir.Write(std::string(name) + ".sc6", scenario_fixture_file(scenario_fixture_info(name, 0, 0xFF))));
    // The list is read from the folder, so the scan has to follow the writing of the files.
    scenario_list_scan();
    // Three open at the start, the fourth once one is completed.
    EXPECT_EQ(m_Session->CountUnlockedInGroup(0), 3);
    EXPECT_EQ(m_Session->CountCompletedInGroup(0), 0);
    // A key has a fixed length and is filled with zeros. The name takes bytes 0 to 13, byte 14
    // stays 0 and ends it, and the bytes after that are set one by one.
    std::string key(RECORDS_KEY_BYTES, '\0');
    key.replace(0, 14, "Amber Fair.sc6");
    key[15] = char(0x80 | FILER_PATH_RESOURCES);
    key[16] = ' ';
    key[17] = 0x16;
    records_add(key.data());
    // Matches the new record with the listed scenarios; the counts are read after this step.
    scenario_list_link_records(false);
    EXPECT_EQ(m_Session->CountUnlockedInGroup(0), 4);
    EXPECT_EQ(m_Session->CountCompletedInGroup(0), 1);
    for (int group : {-1, 1, 10, 11})
        EXPECT_EQ(m_Session->CountUnlockedInGroup(group), 0) << group;
    records_clear();
    for (const char* name : {"Amber Fair", "Birch Heights", "Cobalt Square", "Dune Springs"})
        std::filesystem::remove(m_Dir.File(std::string(name) + ".sc6"));
    // Scanned again after the files are gone, so the list does not keep naming them.
    scenario_list_scan();
}
