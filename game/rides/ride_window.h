#pragma once
// Changes made in a ride's window: the four handlers turn the window's controls
// (RideWindowControl, ride_window_types.h) into game commands. Each leaves the text id of a refused change in the
// record's m_Error (0 when applied): TEXT_NEEDS_STATION for a free ride slot, TEXT_NAME_NOT_ALLOWED for a control (or
// list entry) with no handler, else the command's own reason.
#include <cstdint>

#include "game/rides/ride_window_types.h"

struct RideWindowData;

// RIDE_WINDOW_STRING_NAME renames the ride (no game command): TEXT_NAME_EMPTY for an empty name,
// TEXT_TOO_MANY_NAMES when no user string is free.
void ride_window_adjust_string(int ride, RideWindowData* record, int control, const char* text);
void ride_window_adjust_value(int ride, RideWindowData* record, int control, int32_t value);
void ride_window_adjust_boolu8(int ride, RideWindowData* record, int control, uint8_t value);
// `entry` is the index of the chosen entry of the control's list in the record.
void ride_window_adjust_menuoption(int ride, RideWindowData* record, int control, int32_t entry);

// The same for callers that hold no window record: a record filled for the ride just
// before serves as the window's (colour scheme and set 0, no view). They return m_Error.
uint16_t ride_window_adjust_string(int ride, int id, const char* text);
uint16_t ride_window_adjust_value(int ride, int id, int32_t value);
uint16_t ride_window_adjust_boolu8(int ride, int id, uint8_t on);
uint16_t ride_window_adjust_menuoption(int ride, int id, int32_t choice);
