#pragma once
// What the locators and views ask of guests and staff: the person window record, names
// and status texts, the mood face, what a rider sits in, and where a person is shown.
// The window record holds what the guest code fills so far.
#include <cstddef>
#include <cstdint>

#include "game/peeps/peep_types.h"

struct GameTextArgs;
struct SpriteRecord;

constexpr int PEEP_INFO_TEXT_BYTES = 64;

enum PeepRideField : int {
    PEEP_FIELD_CURRENT_RIDE = 104,  // u8: 255 none
    PEEP_FIELD_CURRENT_TRAIN = 106,
    PEEP_FIELD_CURRENT_CAR = 107,
};

struct PersonWindowRecord {
    int32_t m_Argument;  // what the window asked for, -1 none
    uint16_t m_Sprite;
    uint8_t m_Filled;
    char m_Name[PEEP_INFO_TEXT_BYTES];  // display text
    char m_Status[PEEP_INFO_TEXT_BYTES];
};

// Fills the person window record (name and status so far); m_Argument is left alone.
void peep_fill_window_data(int sprite, PersonWindowRecord* record);
// The name and status lines as display text (64 bytes each), empty for no person.
void peep_get_name_and_status(int sprite, char* name, char* status);
// The name's string id, with its argument stored at `offset` of the block.
uint16_t peep_get_name_args(const SpriteRecord& peep, GameTextArgs& args, int offset);
// The status line's text id (walking until the guest code tells more).
uint16_t peep_get_status_string(const SpriteRecord& peep, GameTextArgs& args, int offset);
// Mood face 0 to 12.
int peep_get_face_index(const SpriteRecord& peep);
// Whether the person sits in a ride's car (states 3 and 4).
bool peep_is_on_ride(const SpriteRecord& peep);
// Where the person is shown: x 0x8000 (false) while picked up; off the map aboard a ride
// with its trains built, its car; otherwise off the map, above the ride's overall-view
// tile; on the map, 6 above its feet.
bool peep_get_display_position(const SpriteRecord& peep, int32_t* x, int32_t* y, int32_t* z);
// The car a riding person sits in, null when it has none on record.
SpriteRecord* peep_get_car(const SpriteRecord& peep);
