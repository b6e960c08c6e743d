#pragma once
// The ride as a whole through game commands: create (6), demolish (7), status (8),
// vehicles (9), operation (11), appearance (0) and prices (21), and the helpers the
// construction screens and entrances call.
#include <cstdint>

struct Ride;
struct TileElement;

void game_command_create_ride(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                              int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_demolish_ride(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                                int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_set_ride_status(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                                  int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_set_ride_vehicles(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                                    int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_set_ride_operation(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                                     int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_set_ride_appearance(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                                      int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_set_ride_price(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                                 int32_t* cost, int32_t* res1, int32_t* res2);

// Runs command 6 with the error title TEXT_CANT_CREATE_RIDE; the new ride's index, 255 when it failed.
uint8_t ride_create(int ride_type, int ride_object);
// Track colours of a new ride: a preset of its type no other ride of the type uses.
void ride_choose_track_colour_preset(Ride& ride, int ride_type);
// Before a ride opens or starts testing, from its first station's piece.
void ride_prepare_track_for_opening(int ride, int x, int y, TileElement* station);
// Takes every guest on or entering the ride off it.
void ride_move_guests_off(int ride);
// Guests queuing for the ride leave the queue.
void ride_remove_queued_guests(int ride);
