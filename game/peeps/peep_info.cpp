/*
 * Reads a person's record and works out what the windows show of it: name, status, thought, face,
 * preview image and place on the map. The text functions return a text id and put its arguments
 * into the caller's block at a given offset; peep_get_name_and_status goes further and formats
 * both into finished UTF-8. An id of 0 means there is no text. Ride numbers in the record are
 * looked up through ride_get_used, and a number without a ride leaves the arguments or the
 * position unfilled. No person's record is changed here.
 */
#include "game/peeps/peep_info.h"

#include <cstddef>
#include <cstring>

#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"

// The functions for rides and positions read these fields by byte offset through peep_field_u8,
// while the rest use the struct's members. If the struct moved without the constants, the two
// would read different bytes.
static_assert(PEEP_FIELD_CURRENT_RIDE == offsetof(Peep, m_CurrentRide));
static_assert(PEEP_FIELD_CURRENT_TRAIN == offsetof(Peep, m_CurrentTrain));
static_assert(PEEP_FIELD_CURRENT_CAR == offsetof(Peep, m_CurrentCar));

namespace {

constexpr uint16_t NAME_NUMBERED = TEXT_GUEST_NAME_NUMBERED;
// Size of the buffer for text in the game's own character set, before its conversion to UTF-8.
constexpr int FORMAT_BYTES = 512;
constexpr uint16_t THOUGHT_TEXT_FIRST = TEXT_THOUGHT;
constexpr int THOUGHT_SHOWN_FRESHNESS = 5;
constexpr uint8_t ACTION_DROWNING = 11;

// ---- Faces ----

struct Face {
    // The index and the image of a face are kept together so that both public face functions give
    // the same choice.
    uint8_t m_Index;
    uint16_t m_Image;
};
constexpr Face FACE_ANGRY = {12, 5349};
constexpr Face FACE_ZERO = {0, 5318};
// Happiness from which each face shows, highest first.
constexpr struct {
    int m_From;
    Face m_Face;
} HAPPY_FACES[] = {{222, {6, 5325}}, {185, {4, 5323}}, {148, {3, 5322}},
                   {111, {2, 5321}}, {74, {1, 5320}},  {1, {0, 5319}}};

// The tests run in order of precedence, and the first match wins: anger hides nausea, nausea hides
// tiredness, and happiness counts when none of them applies. With nausea 180 and happiness 230 the
// result is face 10; with no nausea, full energy and happiness 150 it is face 3, from the row
// starting at 148.
Face face_of(const Peep& p) {
    if (p.m_AngryTimer != 0)
        return FACE_ANGRY;
    if (p.m_Nausea > 200)
        return {11, 5333};
    if (p.m_Nausea > 170)
        return {10, 5329};
    if (p.m_Nausea > 140)
        return {9, 5328};
    if (p.m_Energy < 46)
        return {8, 5327};
    if (p.m_Energy < 70)
        return {7, 5326};
    for (const auto& f : HAPPY_FACES)
        if (p.m_Happiness >= f.m_From)
            return f.m_Face;
    // Reached at happiness 0, since the last row starts at 1.
    return FACE_ZERO;
}

// ---- Thought arguments ----

enum : uint8_t {
    // The values are separate bits, as the callers test them with a mask.
    THOUGHT_ARG_RIDE = 1,
    THOUGHT_ARG_ITEM_NAME = 2,     // TEXT_ITEM_NAME + item, TEXT_ITEM_NAME_HIGH + item - 32
    THOUGHT_ARG_ITEM_CARRIED = 4,  // TEXT_ITEM_CARRIED + item, TEXT_ITEM_CARRIED_HIGH + item - 32
};
// The thought types whose texts name their argument; the rest take none.
constexpr struct {
    uint8_t m_Type;
    uint8_t m_Kind;
} THOUGHT_ARGUMENTS[] = {
    {0, THOUGHT_ARG_RIDE},  {8, THOUGHT_ARG_RIDE},  {18, THOUGHT_ARG_RIDE},
    {23, THOUGHT_ARG_RIDE}, {28, THOUGHT_ARG_RIDE}, {29, THOUGHT_ARG_RIDE},
};

uint8_t thought_argument_kind(int type) {
    // A type that is not in the table gives 0, so no argument is written for it.
    for (const auto& a : THOUGHT_ARGUMENTS)
        if (a.m_Type == type)
            return a.m_Kind;
    return 0;
}

void format_display(uint16_t id, const GameTextArgs* args, char* out, size_t capacity) {
    char text[FORMAT_BYTES];
    format_string(id, text, sizeof(text), args);
    game_charset_to_utf8(text, out, capacity);
}

const SpriteRecord* person_at(int sprite) {
    // The range is tested before the slot is read, so callers may pass an index they have not
    // checked. An index in range whose sprite is not a person gives null as well.
    if (sprite < 0 || sprite >= SPRITE_SLOT_COUNT)
        return nullptr;
    const SpriteRecord* s = sprite_get(sprite);
    return s->m_Kind == SPRITE_KIND_PERSON ? s : nullptr;
}

// A ride index from the record names the ride only when its slot is used.
void ride_name_args(int ride, GameTextArgs& args, int offset) {
    // For an unused slot the arguments stay as they were, so the caller has to clear them
    // beforehand or an older name could show.
    if (const Ride* r = ride_get_used(ride))
        ride_set_name_args(*r, args, offset);
}

bool ride_has_long_ride_thought(int ride) {
    const Ride* r = ride_get_used(ride);
    return r && ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_LONG_RIDE_THOUGHT);
}

}  // namespace

// ---- Names and status ----

void peep_get_name_and_status(int sprite, char* name, char* status) {
    // Either pointer may be null when that text is not wanted. Both buffers are emptied before the
    // person is looked up, so a bad index leaves empty strings and not old contents.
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
        // The same block served the name, and the guest id must not remain in it as an argument of
        // the status.
        game_text_args_clear(args);
        const uint16_t id = peep_get_status_string(*p, args, 0);
        format_display(id, &args, status, PEEP_INFO_TEXT_BYTES);
    }
}

uint16_t peep_get_name_args(const SpriteRecord& peep, GameTextArgs& args, int offset) {
    // The guest id is written for named people too; the numbered name, used when m_NameId is 0, is
    // the one that needs it.
    game_text_args_set_u32(args, offset, peep_of(&peep)->m_GuestId);
    return peep.m_NameId != 0 ? peep.m_NameId : NAME_NUMBERED;
}

void peep_set_news_args(const Peep& guest, const Ride* ride) {
    // This fills the shared argument block: name id in bytes 0 and 1, guest id in bytes 2 to 5,
    // ride name from byte 6. Without a ride the rest stays cleared. The news item has to be made
    // before other code fills the block again.
    GameTextArgs& args = g_CommonFormatArgs;
    game_text_args_clear(args);
    game_text_args_set_u16(args, 0, guest.m_NameId != 0 ? guest.m_NameId : NAME_NUMBERED);
    game_text_args_set_u32(args, 2, guest.m_GuestId);
    if (ride != nullptr)
        ride_set_name_args(*ride, args, 6);
}

uint16_t peep_get_status_string(const SpriteRecord& sprite, GameTextArgs& args, int offset) {
    const Peep& p = *peep_of(&sprite);
    // Arguments are written just for the states whose text names a ride. The caller clears the
    // block first, because the other states leave it untouched.
    switch (p.m_State) {
    case PEEP_STATE_FALLING: return p.m_Action == ACTION_DROWNING ? TEXT_PEEP_DROWNING : TEXT_PEEP_WALKING;
    case PEEP_STATE_QUEUING_FRONT:
    case PEEP_STATE_QUEUING: ride_name_args(p.m_CurrentRide, args, offset); return TEXT_PEEP_QUEUING_FOR;
    case PEEP_STATE_ON_RIDE:
    case PEEP_STATE_LEAVING_RIDE:
    case PEEP_STATE_ENTERING_RIDE:
        ride_name_args(p.m_CurrentRide, args, offset);
        // The ride type's flag decides between the wording for being in a ride and being on one; a
        // ride that is no longer in use gets the second.
        return ride_has_long_ride_thought(p.m_CurrentRide) ? TEXT_PEEP_IN_RIDE : TEXT_PEEP_ON_RIDE;
    case PEEP_STATE_WALKING:
    case PEEP_STATE_USING_BIN:
        // 255 means no target. With one, the heading text is shown even for a guest that is
        // leaving the park.
        if (p.m_TargetRide == 255)
            return (p.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) ? TEXT_PEEP_LEAVING_PARK : TEXT_PEEP_WALKING;
        ride_name_args(p.m_TargetRide, args, offset);
        return TEXT_PEEP_HEADING_FOR;
    case PEEP_STATE_SITTING: return TEXT_PEEP_SITTING;
    case PEEP_STATE_PICKED_UP: return TEXT_PEEP_PICKED_UP;
    case PEEP_STATE_MOWING: return TEXT_PEEP_MOWING;
    case PEEP_STATE_SWEEPING: return TEXT_PEEP_SWEEPING;
    case PEEP_STATE_ANSWERING:
        // Sub-state 0 still reads as walking and 1 as answering the call; from 2 on the ride to be
        // fixed is named.
        if (p.m_SubState == 0)
            return TEXT_PEEP_WALKING;
        if (p.m_SubState == 1)
            return TEXT_PEEP_ANSWERING_CALL;
        ride_name_args(p.m_CurrentRide, args, offset);
        return TEXT_PEEP_HEADING_TO_FIX;
    case PEEP_STATE_FIXING: ride_name_args(p.m_CurrentRide, args, offset); return TEXT_PEEP_FIXING;
    case PEEP_STATE_BUYING: ride_name_args(p.m_CurrentRide, args, offset); return TEXT_PEEP_AT_STALL;
    case PEEP_STATE_WATCHING:
        // The low bit of the seat chooses between two texts, both with and without a ride. Seat 3
        // with a ride gives the looking text, seat 2 the watching one.
        if (p.m_CurrentRide == 255)
            return (p.m_CurrentSeat & 1) ? TEXT_PEEP_ENJOYING_VIEW : TEXT_PEEP_LOOKING_AROUND;
        ride_name_args(p.m_CurrentRide, args, offset);
        return (p.m_CurrentSeat & 1) ? TEXT_PEEP_LOOKING_AT_RIDE : TEXT_PEEP_WATCHING_RIDE;
    case PEEP_STATE_EMPTYING_BIN: return TEXT_PEEP_EMPTYING_BIN;
    case PEEP_STATE_WATERING: return TEXT_PEEP_WATERING;
    case PEEP_STATE_HEADING_TO_INSPECT:
        ride_name_args(p.m_CurrentRide, args, offset);
        return TEXT_PEEP_HEADING_TO_INSPECT;
    case PEEP_STATE_INSPECTING: ride_name_args(p.m_CurrentRide, args, offset); return TEXT_PEEP_INSPECTING;
    case PEEP_STATE_LANDED:
    case PEEP_STATE_PATROLLING:
    case PEEP_STATE_ENTERING_PARK:
    case PEEP_STATE_LEAVING_PARK: return TEXT_PEEP_WALKING;
    default: return 0;  // a state from a damaged record
    }
}

bool peep_thought_names_ride(int type) { return (thought_argument_kind(type) & THOUGHT_ARG_RIDE) != 0; }

uint16_t peep_get_thought_text(int type, int argument, GameTextArgs& args, int offset) {
    // Types outside the table of texts give 0, and the arguments are left alone.
    if (type < 0 || type >= PEEP_THOUGHT_TYPE_COUNT)
        return 0;
    const uint8_t kind = thought_argument_kind(type);
    if (kind & THOUGHT_ARG_RIDE) {
        ride_name_args(argument, args, offset);
    } else if ((kind & (THOUGHT_ARG_ITEM_NAME | THOUGHT_ARG_ITEM_CARRIED)) && argument >= 0 &&
               argument < PEEP_ITEM_COUNT) {
        const bool named = kind & THOUGHT_ARG_ITEM_NAME;
        const int base = argument < 32 ? (named ? TEXT_ITEM_NAME : TEXT_ITEM_CARRIED)
                                       : (named ? TEXT_ITEM_NAME_HIGH : TEXT_ITEM_CARRIED_HIGH) - 32;
        game_text_args_set_u16(args, offset, uint16_t(base + argument));
    }
    // The thought texts follow one another in type order, so type 18 is the first id plus 18.
    // Inserting a text among them would shift all later thoughts.
    return uint16_t(THOUGHT_TEXT_FIRST + type);
}

uint16_t peep_get_status_or_thought(const SpriteRecord& sprite, int which, GameTextArgs& args) {
    if (which == 0) {
        // The first eight bytes are cleared here, so that a status without a ride does not show
        // arguments left from the last call.
        for (int i = 0; i < 8; ++i)
            args.m_Bytes[i] = 0;
        return peep_get_status_string(sprite, args, 0);
    }
    if (which != 1)
        return 0;
    // Just the first slot is looked at. A thought past the freshness limit counts as none, and the
    // block is then cleared and 0 returned.
    const PeepThought& t = peep_of(&sprite)->m_Thoughts[0];
    if (t.m_Type != PEEP_THOUGHT_NONE && t.m_Freshness <= THOUGHT_SHOWN_FRESHNESS)
        return peep_get_thought_text(t.m_Type, t.m_Argument, args, 0);
    game_text_args_clear(args);
    return 0;
}

// ---- Faces ----

int peep_get_face_index(const SpriteRecord& peep) { return face_of(*peep_of(&peep)).m_Index; }
uint32_t peep_get_face_image(const SpriteRecord& peep) { return face_of(*peep_of(&peep)).m_Image; }

// ---- Rides and positions ----

bool peep_is_on_ride(const SpriteRecord& peep) {
    const uint8_t state = peep_field_u8(peep, PEEP_FIELD_STATE);
    // A person still entering a ride does not count here, although the status text treats it like
    // one on the ride.
    return state == PEEP_STATE_ON_RIDE || state == PEEP_STATE_LEAVING_RIDE;
}

SpriteRecord* peep_get_car(const SpriteRecord& peep) {
    const Ride* ride = ride_get_used(peep_field_u8(peep, PEEP_FIELD_CURRENT_RIDE));
    if (ride == nullptr)
        return nullptr;
    // The walk starts at the train's first car and follows m_CurrentCar links, so 0 is that car
    // itself. A missing first car, or a chain that ends early, gives null.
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
    // The null x stands for having no position until one of the cases below fills it, and the
    // return value is read from it. When that is false, x holds the null location and y and z are
    // 0.
    int32_t px = SPRITE_LOCATION_NULL, py = 0, pz = 0;
    const uint8_t state = peep_field_u8(peep, PEEP_FIELD_STATE);
    // This comes before the coordinates are looked at, so a person held by the player has no
    // position even if its record still holds one.
    if (state == PEEP_STATE_PICKED_UP) {
        // Held by the player: nowhere on the map.
    } else if (peep.m_X != SPRITE_LOCATION_NULL) {
        px = peep.m_X, py = peep.m_Y, pz = peep.m_Z + 6;
    } else {
        const Ride* ride = ride_get_used(peep_field_u8(peep, PEEP_FIELD_CURRENT_RIDE));
        const bool aboard =
            state == PEEP_STATE_ON_RIDE || state == PEEP_STATE_LEAVING_RIDE || state == PEEP_STATE_ENTERING_RIDE;
        // A person without own coordinates is shown at its car when it is aboard and the trains
        // are built. Failing that, the ride's overall view tile is used, also for people who are
        // not aboard.
        const SpriteRecord* car = nullptr;
        if (ride != nullptr && aboard && (ride->m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT))
            car = peep_get_car(peep);
        if (car != nullptr && car->m_X != SPRITE_LOCATION_NULL) {
            px = car->m_X, py = car->m_Y, pz = car->m_Z;
        } else if (ride != nullptr && ride->m_OverallView != RIDE_TILE_NONE) {
            // The tile is packed with x in the low byte; adding 16 gives its middle. 0x0A05
            // becomes (5 * 32 + 16, 10 * 32 + 16) = (176, 336).
            px = (ride->m_OverallView & 0xFF) * 32 + 16;
            py = (ride->m_OverallView >> 8) * 32 + 16;
            const TileElement* surface = map_get_surface_element_at(px, py);
            // The point lies 32 above the ground: a surface base of 14 gives 14 * 8 + 32 = 144.
            // Without a surface element it is 32.
            pz = (surface ? tile_element_get_base(surface) * 8 : 0) + 32;
        }
    }
    // Each output pointer may be null, so a caller can ask for the return value alone.
    if (x)
        *x = px;
    if (y)
        *y = py;
    if (z)
        *z = pz;
    return px != SPRITE_LOCATION_NULL;
}

// ---- Preview images ----

namespace {

constexpr uint32_t IMAGE_REMAP_ONE = 1u << 29;
constexpr uint32_t IMAGE_REMAP_TWO = (1u << 29) | (1u << 31);
constexpr uint32_t IMAGE_INDEX_MASK = 0x7FFFF;

uint32_t with_colours(uint32_t image, uint8_t first, uint8_t second) {
    // The first colour takes bits 19 to 23 and the second bits 24 to 28, above the 19 bits of the
    // image index. The masks with 31 keep a larger colour value from spilling into the
    // neighbouring field or the flags.
    return image | (uint32_t(first & 31) << 19) | (uint32_t(second & 31) << 24) | IMAGE_REMAP_TWO;
}

// The standing person facing the viewer, in its own colours, and for kinds 3 and 10 the
// carried item over it.
void person_image(SpriteGroup& g, const Peep& p, int kind, int animate, uint32_t frame) {
    uint32_t image = peep_animation_group(p.m_SpriteSet, 0).m_FirstImage + 1;
    // The offset moves in steps of four images, from 0 to 20, and holds each for four frames.
    // Frame 30 gives 30 % 24 = 6, then 4 after the mask.
    if (animate)
        image += (frame % 24) & 0x1C;
    g.m_Images[0] = with_colours(image, p.m_ShirtColour, p.m_TrousersColour);
    g.m_OffsetX[0] = 15;
    // For staff, m_RidesRidden is not used as a count of rides: the value 3 picks out the
    // entertainer, which sits one pixel lower in kind 0.
    const bool entertainer = p.m_PeepType == PEEP_TYPE_STAFF && p.m_RidesRidden == 3;
    g.m_OffsetY[0] = int16_t(kind == 0 && entertainer ? 25 : 24);
    if (kind == 0)
        return;
    // The animated index is used, so the overlay keeps step with the body. Each range spans 32
    // images, and the matching overlay lies 32 further on: body image 10760 goes with overlay
    // 10792, in the hat colour.
    const uint32_t index = image & IMAGE_INDEX_MASK;
    int colour = -1;
    if (index >= 10752 && index <= 10783)
        colour = p.m_HatColour;
    else if (index >= 11232 && index <= 11263)
        colour = p.m_UmbrellaColour;
    else if (index >= 10816 && index <= 10847)
        colour = p.m_BalloonColour;
    // A body image outside the three ranges has no overlay, and the count of 1 set by the caller
    // stands.
    if (colour < 0)
        return;
    g.m_Images[1] = (index + 32) | (uint32_t(colour & 31) << 19) | IMAGE_REMAP_ONE;
    g.m_OffsetX[1] = g.m_OffsetX[0];
    g.m_OffsetY[1] = g.m_OffsetY[0];
    g.m_Count = 2;
}

uint32_t face_image_animated(uint32_t face, int animate, uint32_t frame) {
    if (!animate)
        return face;
    // These faces run through four images, each held for eight frames: at frame 20 the angry face
    // 5349 becomes 5351.
    if (face == 5349 || face == 5329)
        return face + ((frame >> 3) & 3);
    // This one has sixteen images of four frames each, so frame 20 gives 5338. Other faces stay
    // still.
    if (face == 5333)
        return face + ((frame >> 2) & 15);
    return face;
}

}  // namespace

void peep_get_preview_image(ObjectPreviewRecord* record, int animate, uint32_t frame) {
    if (record == nullptr)
        return;
    SpriteGroup& g = record->m_Group;
    // A complete default image is set first, so a sprite that is not a person, or an unlisted
    // kind, still leaves something valid to draw.
    g.m_Count = 1;
    g.m_Images[0] = OBJECT_PREVIEW_DEFAULT_IMAGE;
    g.m_OffsetX[0] = 0;
    g.m_OffsetY[0] = 0;
    // In these preview records m_OwnImage carries the person's sprite index and not an image
    // number.
    const SpriteRecord* s = person_at(int(record->m_OwnImage));
    if (s == nullptr)
        return;
    const Peep& p = *peep_of(s);
    // A still preview is drawn as at frame 0, which gives the first image of each series below.
    const uint32_t f = animate ? frame : 0;
    switch (record->m_Kind) {
    case 0:
    case 3:
    case 10: person_image(g, p, record->m_Kind, animate, frame); break;
    case 1: g.m_Images[0] = 5353 + ((f >> 1) & 7); break;
    // This series has seven images, so it needs a remainder where the others can use a mask; frame
    // 30 gives 7 % 7 = 0, the first image again.
    case 2: g.m_Images[0] = 5312 + ((f >> 2) % 7); break;
    case 4: g.m_Images[0] = face_image_animated(face_of(p).m_Image, animate, frame); break;
    case 5: g.m_Images[0] = 5477 + ((f >> 2) & 15); break;
    case 6: g.m_Images[0] = 5296 + ((f >> 1) & 7); break;
    case 7:
    case 9: g.m_Images[0] = 5304 + ((f >> 1) & 7); break;
    case 8: g.m_Images[0] = 5361; break;
    default: break;
    }
}
