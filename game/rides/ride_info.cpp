/*
 * Turns ride and vehicle records into display text and walks a ride's trains car by car. Texts
 * take their values from a GameTextArgs block of 16-bit slots addressed by byte offset; some
 * functions format straight into a caller's buffer, while others only fill the block and leave
 * formatting to the caller. Sprite indices taken from rides and cars pass through one range and
 * kind check, so a stale or empty link ends a walk as null.
 */
#include "game/rides/ride_info.h"

#include <cstdio>
#include <cstring>

#include "game/core/game_text.h"
#include "game/core/list_models.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/vehicle.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr uint16_t STATUS_CLOSED = TEXT_RIDE_STATUS_CLOSED;
constexpr uint16_t STATUS_TESTING = TEXT_RIDE_STATUS_TESTING;
constexpr uint16_t STATUS_FACILITY = TEXT_RIDE_STATUS_OPEN;
constexpr uint16_t STATUS_BROKEN_DOWN = TEXT_RIDE_STATUS_BROKEN_DOWN;
constexpr uint16_t STATUS_CRASHED = TEXT_RIDE_STATUS_CRASHED;
constexpr uint16_t STATUS_ONE_RIDER = TEXT_RIDE_STATUS_ONE_RIDER;
constexpr uint16_t STATUS_RIDERS = TEXT_RIDE_STATUS_RIDERS;
constexpr uint16_t STATUS_WINNER_NUMBERED = TEXT_RACE_WON_BY_GUEST;
constexpr uint16_t STATUS_WINNER_NAMED = TEXT_RACE_WON_BY;
constexpr uint16_t NAME_NUMBERED = TEXT_GUEST_NAME_NUMBERED;
constexpr int MODE_RACE = 12;
constexpr int FORMAT_BYTES = 512;

// Formats in the game's own character set first, then converts to UTF-8, so capacity counts UTF-8
// bytes while the intermediate text is bounded by FORMAT_BYTES.
void format_display(uint16_t id, const GameTextArgs* args, char* out, size_t capacity) {
    char text[FORMAT_BYTES];
    format_string(id, text, sizeof(text), args);
    game_charset_to_utf8(text, out, capacity);
}

SpriteRecord* vehicle_at(uint16_t index) {
    // The range test must come before the lookup, since indices at or above SPRITE_SLOT_COUNT name
    // no slot.
    if (index >= SPRITE_SLOT_COUNT)
        return nullptr;
    SpriteRecord* s = sprite_get(index);
    return s->m_Kind == SPRITE_KIND_VEHICLE ? s : nullptr;
}

}  // namespace

void ride_format_name(const Ride& ride, char* out, size_t capacity) {
    GameTextArgs args{};
    game_text_args_set_u16(args, 0, ride.m_NameArg);
    game_text_args_set_u16(args, 2, ride.m_NameNumber);
    format_display(ride.m_Name, &args, out, capacity);
}

// Writes six bytes from offset, with the name's text id first so that an enclosing text can expand
// it; ride_format_name passes that id as the format itself and so needs only the last two values.
void ride_set_name_args(const Ride& ride, GameTextArgs& args, int offset) {
    game_text_args_set_u16(args, offset, ride.m_Name);
    game_text_args_set_u16(args, offset + 2, ride.m_NameArg);
    game_text_args_set_u16(args, offset + 4, ride.m_NameNumber);
}

uint16_t ride_get_status_text(int ride, GameTextArgs& args, int offset) {
    const Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return STATUS_CLOSED;
    const bool broken = (r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) != 0;
    // The crashed flag alone is not enough: a ride that is neither broken down nor closed falls
    // through to the later states. The order of these tests sets which status wins.
    if ((r->m_Lifecycle & RIDE_LIFECYCLE_CRASHED) && (broken || r->m_Status == RIDE_STATUS_CLOSED))
        return STATUS_CRASHED;
    if (broken)
        return STATUS_BROKEN_DOWN;
    if (r->m_Status == RIDE_STATUS_TESTING)
        return STATUS_TESTING;
    if (r->m_Status == RIDE_STATUS_CLOSED)
        return STATUS_CLOSED;
    // A winner is reported only between races, and only while its slot still holds a person;
    // otherwise the ride falls back to the rider count.
    if (r->m_Mode == MODE_RACE && !(r->m_Lifecycle & RIDE_LIFECYCLE_RACE_RUNNING) &&
        r->m_RaceWinner < SPRITE_SLOT_COUNT) {
        const SpriteRecord* winner = sprite_get(r->m_RaceWinner);
        if (winner->m_Kind == SPRITE_KIND_PERSON) {
            const uint16_t name = peep_get_name_args(*winner, args, offset);
            if (name == NAME_NUMBERED)
                return STATUS_WINNER_NUMBERED;
            game_text_args_set_u16(args, offset, name);
            return STATUS_WINNER_NAMED;
        }
    }
    if (ride_type_is_stall_or_facility(r->m_Type))
        return STATUS_FACILITY;
    game_text_args_set_u16(args, offset, r->m_NumRiders);
    return r->m_NumRiders == 1 ? STATUS_ONE_RIDER : STATUS_RIDERS;
}

void vehicle_get_name_text(int sprite, char* out, size_t capacity, char* status, size_t status_capacity) {
    // Cleared before any early return, so the caller reads an empty status when there is no
    // vehicle or no status text.
    if (status && status_capacity)
        status[0] = 0;
    if (out == nullptr || capacity == 0)
        return;
    const SpriteRecord* v = sprite >= 0 ? vehicle_at(uint16_t(sprite)) : nullptr;
    const int index = v ? vehicle_get_ride(v) : -1;
    const Ride* ride = v ? ride_get_used(index) : nullptr;
    if (ride == nullptr) {
        std::snprintf(out, capacity, "%s", "not a train");
        return;
    }
    int train = -1;
    // m_Trains is compared with the sprite itself, so a car further back matches no train and its
    // noun stays empty.
    for (int t = 0; t < RIDE_TRAIN_COUNT && t < ride->m_NumTrains; ++t)
        if (ride->m_Trains[t] == uint16_t(sprite))
            train = t;
    char noun[RIDE_INFO_NAME_BYTES] = "";
    const RideTypeNounsEntry* nouns = ride_type_nouns(ride->m_Type);
    if (train >= 0 && nouns) {
        GameTextArgs args{};
        // Trains are numbered from 1 for display: the sprite in m_Trains[0] gives 1.
        game_text_args_set_u16(args, 0, uint16_t(train + 1));
        format_display(uint16_t(nouns->m_TrainBase + 6), &args, noun, sizeof(noun));
    }
    std::snprintf(out, capacity, "%s - %s", ride_list_cached_ride_name(index), noun);
    if (status && status_capacity) {
        GameTextArgs args{};
        const uint16_t id = ride_window_vehicle_status(*ride, v, args);
        if (id != 0)
            format_display(id, &args, status, status_capacity);
    }
}

// The types whose cars-per-train count lives elsewhere are the ride code's to tell apart.
int ride_cars_per_train(const Ride& ride) { return ride.m_NumCarsPerTrain; }

SpriteRecord* ride_train_first_car(const Ride& ride, int train) {
    if (train < 0 || train >= RIDE_TRAIN_COUNT)
        return nullptr;
    return vehicle_at(ride.m_Trains[train]);
}

// Returns null after the last car, so a loop can start at ride_train_first_car and run until null.
SpriteRecord* vehicle_next_car(const SpriteRecord* car) {
    if (car == nullptr)
        return nullptr;
    return vehicle_at(vehicle_get_next_car(car));
}
