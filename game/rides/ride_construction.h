#pragma once
// Building a ride piece by piece: the construction state, the requests of the construction
// screens (turned into track, maze and entrance commands), the ghost of the next piece, and
// the record the screens read after every request. The screens reach it through the game
// interface's forwarders; the forwarders of select locator, tap, set cursor, button and
// special piece run ride_construction_refresh after the call. Main thread only.
#include <cstdint>

#include "game/core/list_models.h"
#include "game/rides/ride_construction_types.h"
#include "game/rides/track_selection.h"

struct Locator;
struct TileElement;

// ---- The record the screens read ------------------------------------------------------------------

// ---- The construction state (game globals, not saved) ---------------------------------------------

extern RideConstructionGlobals g_RideConstruction;

// Forgets every construction (start-up, park start, editor).
void ride_construction_state_reset();

// ---- Entry points ---------------------------------------------------------------------------------

void ride_construction_create_preview_view(RideConstructionState* record);
void ride_construction_start_new(int ride, int32_t screen_a, int32_t screen_b, RideConstructionState* record);
void ride_construction_start_edit(int ride, RideConstructionState* record);
void ride_construction_select_locator(const Locator& locator, RideConstructionState* record);
// The ride of a picked entrance, exit or closed ride's piece; 255 for anything else.
int ride_construction_ride_of_element(const Locator& locator);
void ride_construction_end();
int ride_construction_get_ride();
void ride_construction_get_title(RideConstructionTitle* record);
// A ride locator (kind 7) when a ride with a reference tile is being built; false otherwise.
bool ride_construction_get_locator(Locator* out);
void ride_construction_tap(int32_t x, int32_t y, int32_t height);
void ride_construction_set_cursor(int32_t x, int32_t y, int32_t height);
int32_t ride_construction_station_height();
void ride_construction_note_station(const TileElement* element);
void ride_construction_button(int code);
void ride_construction_select_special_piece(int index);
// Selects a picked piece, entrance or exit of a ride (start edit and select locator); false
// when the ride may not be edited (the record holds the message).
bool ride_construction_select_element(int x, int y, TileElement* element);

// Every tick, paused or not, and after the requests: the preview, the ghost and the blinking.
void ride_construction_refresh();

// ---- Shared with the options, the maze and the preview --------------------------------------------

// Stops: the ghost goes and blinking stops.
void construction_stop();
void construction_remove_ghosts();
// The ghost, the arrow and the blinking of one refresh.
void construction_frame();
// A refused command's title and reason into the record as its message (bounded, terminated).
void construction_record_message(RideConstructionState* record);

// ---- View options for the tools -------------------------------------------------------------------

void ride_construction_set_view_mode(int mode);
