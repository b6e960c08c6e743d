#include "game/peeps/peep_info.h"

#include <cstddef>
#include <cstring>

#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "text_ids.h"

static_assert(PEEP_FIELD_CURRENT_RIDE == offsetof(Peep, m_CurrentRide));
static_assert(PEEP_FIELD_CURRENT_TRAIN == offsetof(Peep, m_CurrentTrain));
static_assert(PEEP_FIELD_CURRENT_CAR == offsetof(Peep, m_CurrentCar));

namespace {

constexpr uint16_t NAME_NUMBERED = 767;
constexpr uint16_t STATUS_WALKING = TEXT_PEEP_WALKING;
constexpr int FORMAT_BYTES = 512;
// Happiness from which each face shows, highest first (faces 6, 4, 3, 2, 1, 0).
constexpr struct {
    int m_From;
    int m_Face;
} FACES[] = {{222, 6}, {185, 4}, {148, 3}, {111, 2}, {74, 1}, {0, 0}};

void format_display(uint16_t id, const GameTextArgs* args, char* out, size_t capacity) {
    char text[FORMAT_BYTES];
    format_string(id, text, sizeof(text), args);
    game_charset_to_utf8(text, out, capacity);
}

const SpriteRecord* person_at(int sprite) {
    if (sprite < 0 || sprite >= SPRITE_SLOT_COUNT)
        return nullptr;
    const SpriteRecord* s = sprite_get(sprite);
    return s->m_Kind == SPRITE_KIND_PERSON ? s : nullptr;
}

}  // namespace

void peep_fill_window_data(int sprite, PersonWindowRecord* record) {
    if (record == nullptr)
        return;
    record->m_Sprite = uint16_t(sprite);
    record->m_Filled = person_at(sprite) != nullptr;
    peep_get_name_and_status(sprite, record->m_Name, record->m_Status);
}

void peep_get_name_and_status(int sprite, char* name, char* status) {
    if (name)
        name[0] = 0;
    if (status)
        status[0] = 0;
    const SpriteRecord* p = person_at(sprite);
    if (p == nullptr)
        return;
    GameTextArgs args{};
    if (name) {
        const uint16_t id = peep_get_name_args(*p, args, 0);
        format_display(id, &args, name, PEEP_INFO_TEXT_BYTES);
    }
    if (status) {
        game_text_args_clear(args);
        const uint16_t id = peep_get_status_string(*p, args, 0);
        format_display(id, &args, status, PEEP_INFO_TEXT_BYTES);
    }
}

// Guest numbers are the guest code's; until then the slot stands for it.
uint16_t peep_get_name_args(const SpriteRecord& peep, GameTextArgs& args, int offset) {
    game_text_args_set_u32(args, offset, peep.m_Index);
    return peep.m_NameId != 0 ? peep.m_NameId : NAME_NUMBERED;
}

uint16_t peep_get_status_string(const SpriteRecord&, GameTextArgs&, int) { return STATUS_WALKING; }

int peep_get_face_index(const SpriteRecord& peep) {
    const int happiness = peep_field_u8(peep, PEEP_FIELD_HAPPINESS);
    for (const auto& f : FACES)
        if (happiness >= f.m_From)
            return f.m_Face;
    return 0;
}

bool peep_is_on_ride(const SpriteRecord& peep) {
    const uint8_t state = peep_field_u8(peep, PEEP_FIELD_STATE);
    return state == PEEP_STATE_ON_RIDE || state == PEEP_STATE_LEAVING_RIDE;
}

SpriteRecord* peep_get_car(const SpriteRecord& peep) {
    const Ride* ride = ride_get_used(peep_field_u8(peep, PEEP_FIELD_CURRENT_RIDE));
    if (ride == nullptr)
        return nullptr;
    SpriteRecord* car = ride_train_first_car(*ride, peep_field_u8(peep, PEEP_FIELD_CURRENT_TRAIN));
    const int steps = peep_field_u8(peep, PEEP_FIELD_CURRENT_CAR);
    // Links come from saved data: no train is longer than the cars it has.
    for (int i = 0; i < steps && car != nullptr; ++i) {
        if (i >= ride_cars_per_train(*ride) || i >= RIDE_INFO_CAR_WALK_MAX)
            return nullptr;
        car = vehicle_next_car(car);
    }
    return car;
}

bool peep_get_display_position(const SpriteRecord& peep, int32_t* x, int32_t* y, int32_t* z) {
    int32_t px = SPRITE_LOCATION_NULL, py = 0, pz = 0;
    const uint8_t state = peep_field_u8(peep, PEEP_FIELD_STATE);
    if (state == PEEP_STATE_PICKED_UP) {
        // Held by the player: nowhere on the map.
    } else if (peep.m_X != SPRITE_LOCATION_NULL) {
        px = peep.m_X, py = peep.m_Y, pz = peep.m_Z + 6;
    } else {
        const Ride* ride = ride_get_used(peep_field_u8(peep, PEEP_FIELD_CURRENT_RIDE));
        const bool aboard =
            state == PEEP_STATE_ON_RIDE || state == PEEP_STATE_LEAVING_RIDE || state == PEEP_STATE_ENTERING_RIDE;
        const SpriteRecord* car = nullptr;
        if (ride != nullptr && aboard && (ride->m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT))
            car = peep_get_car(peep);
        if (car != nullptr && car->m_X != SPRITE_LOCATION_NULL) {
            px = car->m_X, py = car->m_Y, pz = car->m_Z;
        } else if (ride != nullptr && ride->m_OverallView != RIDE_TILE_NONE) {
            px = (ride->m_OverallView & 0xFF) * 32 + 16;
            py = (ride->m_OverallView >> 8) * 32 + 16;
            const TileElement* surface = map_get_surface_element_at(px, py);
            pz = (surface ? tile_element_get_base(surface) * 8 : 0) + 32;
        }
    }
    if (x)
        *x = px;
    if (y)
        *y = py;
    if (z)
        *z = pz;
    return px != SPRITE_LOCATION_NULL;
}
