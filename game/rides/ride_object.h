#pragma once
// Ride objects (object type 0): trains, cars and flat-ride vehicles. The record is a
// 450-byte image at the start of the object's data (little-endian, read through the
// accessors below); its four vehicle entries follow each other at a 101-byte stride, so
// nothing in it is aligned. The ride-type map lists the loaded objects of each ride type.
#include <cstddef>
#include <cstdint>

#include "game/core/le_fields.h"
#include "game/map/plugin_types.h"

struct DrawingTarget;
struct Ride;

constexpr int RIDE_OBJECT_SLOT_COUNT = 128;
constexpr int RIDE_OBJECT_RECORD_BYTES = 450;
constexpr int RIDE_VEHICLE_ENTRY_BYTES = 101;
constexpr uint8_t SHOP_ITEM_NONE = 255;
constexpr uint8_t RIDE_OBJECT_MAX_FACTOR = 75;

// ---- Record layout ----

constexpr uint32_t RIDE_OBJECT_MIN_CARS = 15;
constexpr uint32_t RIDE_OBJECT_MAX_CARS = 16;
constexpr uint32_t RIDE_OBJECT_FIXED_TRAIN_COUNT = 17;  // 255: sized by the station
constexpr uint32_t RIDE_OBJECT_WINDOW_CAR_OFFSET = 18;
constexpr uint32_t RIDE_OBJECT_VIEW_CAR = 19;
constexpr uint32_t RIDE_OBJECT_DEFAULT_ENTRY = 20;
constexpr uint32_t RIDE_OBJECT_FIRST_CAR_ENTRY = 21;
constexpr uint32_t RIDE_OBJECT_SECOND_CAR_ENTRY = 22;
constexpr uint32_t RIDE_OBJECT_LAST_CAR_ENTRY = 23;
constexpr uint32_t RIDE_OBJECT_THIRD_CAR_ENTRY = 24;
constexpr uint32_t RIDE_OBJECT_TRACK_PIECE_GROUPS = 438;  // u32 x 2
constexpr uint32_t RIDE_OBJECT_SECOND_SHOP_ITEM = 449;
constexpr uint8_t RIDE_OBJECT_FIXED_TRAINS_NONE = 255;
constexpr uint8_t RIDE_OBJECT_CAR_ENTRY_DEFAULT = 255;

// Offsets inside a vehicle entry.
constexpr uint32_t VEHICLE_ENTRY_ROTATION_MASK = 0;
constexpr uint32_t VEHICLE_ENTRY_ANIMATION_FRAMES = 2;
constexpr uint32_t VEHICLE_ENTRY_SWING_POSITIONS = 3;
constexpr uint32_t VEHICLE_ENTRY_CAR_SPACING = 4;  // u32
constexpr uint32_t VEHICLE_ENTRY_CAR_MASS = 8;     // u16
constexpr uint32_t VEHICLE_ENTRY_TAB_HEIGHT = 10;
constexpr uint32_t VEHICLE_ENTRY_SEAT_COUNT = 11;
constexpr uint32_t VEHICLE_ENTRY_IMAGE_GROUPS = 12;  // u16
constexpr uint32_t VEHICLE_ENTRY_SPRITE_WIDTH = 14;
constexpr uint32_t VEHICLE_ENTRY_SPRITE_HEIGHT_BELOW = 15;
constexpr uint32_t VEHICLE_ENTRY_SPRITE_HEIGHT_ABOVE = 16;
constexpr uint32_t VEHICLE_ENTRY_ANIMATION_KIND = 17;
constexpr uint32_t VEHICLE_ENTRY_FLAGS = 18;            // u32
constexpr uint32_t VEHICLE_ENTRY_IMAGES_PER_STEP = 22;  // u16
constexpr uint32_t VEHICLE_ENTRY_FIRST_IMAGE = 24;      // u32
constexpr uint32_t VEHICLE_ENTRY_GROUP_IMAGE_13 = 28;   // u32
constexpr uint32_t VEHICLE_ENTRY_GROUP_IMAGE_1 = 32;    // u32 x 11, groups 1 to 11
constexpr uint32_t VEHICLE_ENTRY_GROUP_IMAGE_12 = 76;   // u32 (group 14 when present)
constexpr uint32_t VEHICLE_ENTRY_IMAGES_PER_CAR = 80;   // u32
constexpr uint32_t VEHICLE_ENTRY_RIDER_IMAGE_SETS = 84;
constexpr uint32_t VEHICLE_ENTRY_SPIN_INERTIA = 85;
constexpr uint32_t VEHICLE_ENTRY_SPIN_FRICTION = 86;
constexpr uint32_t VEHICLE_ENTRY_RUNNING_SOUND = 87;
constexpr uint32_t VEHICLE_ENTRY_REVERSER_ENTRY = 88;
constexpr uint32_t VEHICLE_ENTRY_SCREAM_KIND = 89;
constexpr uint32_t VEHICLE_ENTRY_SOUND_PITCH_DOUBLE = 90;
constexpr uint32_t VEHICLE_ENTRY_POWERED_ACCELERATION = 91;
constexpr uint32_t VEHICLE_ENTRY_POWERED_TOP_SPEED = 92;
constexpr uint32_t VEHICLE_ENTRY_PAINT_KIND = 93;
constexpr uint32_t VEHICLE_ENTRY_EXTRA_PAINT_KIND = 94;
constexpr uint32_t VEHICLE_ENTRY_DRAW_ORDER = 95;
constexpr uint32_t VEHICLE_ENTRY_ANIMATION_FRAMES_OVERRIDE = 96;
constexpr uint32_t VEHICLE_ENTRY_LOADING_POSITIONS = 97;  // u32: offset from the record's start
static_assert(RIDE_OBJECT_VEHICLE_ENTRY_BYTES == uint32_t(RIDE_VEHICLE_ENTRY_BYTES));
static_assert(RIDE_OBJECT_VEHICLE_ENTRIES + 4 * RIDE_OBJECT_VEHICLE_ENTRY_BYTES == RIDE_OBJECT_COLOUR_PRESETS);
static_assert(VEHICLE_ENTRY_LOADING_POSITIONS + 4 == uint32_t(RIDE_VEHICLE_ENTRY_BYTES));

// Bits of the object flags that the ride and vehicle code tests.
enum RideObjectFlags : uint32_t {
    RIDE_OBJECT_FLAG_DEPARTURE_SOUND = 1u << 3,
    RIDE_OBJECT_FLAG_LARGE_SWING = 1u << 4,
    RIDE_OBJECT_FLAG_ROTATION_SET_1 = 1u << 5,
    RIDE_OBJECT_FLAG_ROTATION_SET_2 = 1u << 6,
    RIDE_OBJECT_FLAG_BOATS_RETURN_LATE = 1u << 7,
    RIDE_OBJECT_FLAG_FAST_SOUND = 1u << 8,
    RIDE_OBJECT_FLAG_WATER_SPLASH = 1u << 9,
    RIDE_OBJECT_FLAG_SHELTERED = 1u << 10,
    RIDE_OBJECT_FLAG_AIR_TIME_PENALTY = 1u << 11,
    RIDE_OBJECT_FLAG_OWN_DESCRIPTION = RIDE_OBJECT_FLAG_OWN_NAME,           // bit 12
    RIDE_OBJECT_FLAG_OWN_SELECTOR_ENTRY = RIDE_OBJECT_FLAG_INVENTED_ALONE,  // bit 13
    RIDE_OBJECT_FLAG_THIRD_MODE = 1u << 17,
    RIDE_OBJECT_FLAG_NO_COLLISION_CRASH = 1u << 18,
    RIDE_OBJECT_FLAG_NO_TAB = 1u << 19,
    RIDE_OBJECT_FLAG_SWING_FURTHER = 1u << 20,
};

enum VehicleEntryFlags : uint32_t {
    VEHICLE_ENTRY_FLAG_POWER_LIMIT = 1u << 0,
    VEHICLE_ENTRY_FLAG_DERAIL_1 = 1u << 1,
    VEHICLE_ENTRY_FLAG_DERAIL_2 = 1u << 2,
    VEHICLE_ENTRY_FLAG_MINI_GOLF = 1u << 3,
    VEHICLE_ENTRY_FLAG_REVERSER_FRONT = 1u << 4,
    VEHICLE_ENTRY_FLAG_REVERSER_REAR = 1u << 5,
    VEHICLE_ENTRY_FLAG_INVERTED_NEXT = 1u << 6,
    VEHICLE_ENTRY_FLAG_DRIVE_FRAME = 1u << 7,
    VEHICLE_ENTRY_FLAG_DOORS = 1u << 8,
    VEHICLE_ENTRY_FLAG_THIRD_COLOUR = 1u << 9,  // the colour window offers the car's third colour
    VEHICLE_ENTRY_FLAG_EXTENTS_GIVEN = 1u << 10,
    VEHICLE_ENTRY_FLAG_HALF_BASE = 1u << 11,
    VEHICLE_ENTRY_FLAG_FRAMES_OVERRIDE = 1u << 12,
    VEHICLE_ENTRY_FLAG_DOUBLE_MEASURE = 1u << 13,
    VEHICLE_ENTRY_FLAG_32_FRAMES = 1u << 14,
    VEHICLE_ENTRY_FLAG_FAST_ACCELERATION = 1u << 15,
    VEHICLE_ENTRY_FLAG_ADDITIONAL_COLOUR = 1u << 16,  // and its additional colour
    VEHICLE_ENTRY_FLAG_SWINGING = 1u << 17,
    VEHICLE_ENTRY_FLAG_SPINNING = 1u << 18,
    VEHICLE_ENTRY_FLAG_POWERED = 1u << 19,
    VEHICLE_ENTRY_FLAG_SCREAMS = 1u << 20,
    VEHICLE_ENTRY_FLAG_SWING_WIDE = 1u << 21,
    VEHICLE_ENTRY_FLAG_TEST_ALL_NEARBY = 1u << 22,
    VEHICLE_ENTRY_FLAG_ANIMATED = 1u << 23,
    VEHICLE_ENTRY_FLAG_ANIMATED_UNCOUNTED = 1u << 24,
    VEHICLE_ENTRY_FLAG_SWING_NARROW = 1u << 25,
    VEHICLE_ENTRY_FLAG_SWING_ONE_SIDED = 1u << 27,
    VEHICLE_ENTRY_FLAG_CHAIRLIFT = 1u << 28,
    VEHICLE_ENTRY_FLAG_WATER = 1u << 29,
    VEHICLE_ENTRY_FLAG_GO_KART = 1u << 30,
    VEHICLE_ENTRY_FLAG_DODGEMS = 1u << 31,
};

enum VehicleImageGroups : uint16_t {
    VEHICLE_IMAGE_GROUP_USED = 1u << 0,
    VEHICLE_IMAGE_GROUP_BASE_EIGHTH = 1u << 15,
};

constexpr uint8_t VEHICLE_PAINT_KIND_FIXED_36 = 4;

// ---- Accessors ----

// One vehicle entry, unaligned inside its object.
struct RideVehicleEntry {
    uint8_t m_Bytes[RIDE_VEHICLE_ENTRY_BYTES];

    uint8_t AnimationFrames() const { return m_Bytes[VEHICLE_ENTRY_ANIMATION_FRAMES]; }
    uint8_t SwingPositions() const { return m_Bytes[VEHICLE_ENTRY_SWING_POSITIONS]; }
    uint32_t CarSpacing() const;
    uint16_t CarMass() const;
    uint8_t SeatCount() const { return m_Bytes[VEHICLE_ENTRY_SEAT_COUNT]; }
    uint16_t ImageGroups() const;
    bool Used() const { return (ImageGroups() & VEHICLE_IMAGE_GROUP_USED) != 0; }
    uint32_t Flags() const { return read_le32(m_Bytes + VEHICLE_ENTRY_FLAGS); }
    uint16_t ImagesPerStep() const;
    uint32_t FirstImage() const;
    // Group 1 to 13; 14 reads group 12's slot.
    uint32_t GroupImage(int group) const;
    uint32_t ImagesPerCar() const;
    uint8_t RiderImageSets() const { return m_Bytes[VEHICLE_ENTRY_RIDER_IMAGE_SETS]; }
    uint8_t PoweredAcceleration() const { return m_Bytes[VEHICLE_ENTRY_POWERED_ACCELERATION]; }
    uint8_t PoweredTopSpeed() const { return m_Bytes[VEHICLE_ENTRY_POWERED_TOP_SPEED]; }
    uint8_t PaintKind() const { return m_Bytes[VEHICLE_ENTRY_PAINT_KIND]; }
    uint32_t LoadingPositionsOffset() const;
};
static_assert(sizeof(RideVehicleEntry) == RIDE_VEHICLE_ENTRY_BYTES && alignof(RideVehicleEntry) == 1);

struct RideObject {
    uint8_t m_Bytes[RIDE_OBJECT_RECORD_BYTES];

    uint16_t NameString() const;
    uint16_t DescriptionString() const;
    uint32_t FirstImage() const;
    uint32_t Flags() const { return read_le32(m_Bytes + RIDE_OBJECT_FLAGS); }
    uint8_t RideType(int i) const { return i >= 0 && i < 3 ? m_Bytes[RIDE_OBJECT_RIDE_TYPES + i] : 255; }
    uint8_t MinCars() const { return m_Bytes[RIDE_OBJECT_MIN_CARS]; }
    uint8_t MaxCars() const { return m_Bytes[RIDE_OBJECT_MAX_CARS]; }
    uint8_t FixedTrainCount() const { return m_Bytes[RIDE_OBJECT_FIXED_TRAIN_COUNT]; }
    uint8_t DefaultEntry() const { return m_Bytes[RIDE_OBJECT_DEFAULT_ENTRY]; }
    uint8_t FirstCarEntry() const { return m_Bytes[RIDE_OBJECT_FIRST_CAR_ENTRY]; }
    uint8_t SecondCarEntry() const { return m_Bytes[RIDE_OBJECT_SECOND_CAR_ENTRY]; }
    uint8_t ThirdCarEntry() const { return m_Bytes[RIDE_OBJECT_THIRD_CAR_ENTRY]; }
    uint8_t LastCarEntry() const { return m_Bytes[RIDE_OBJECT_LAST_CAR_ENTRY]; }
    // Entries 0 to 3; any other index reads entry 0.
    const RideVehicleEntry& Entry(int i) const {
        const uint32_t at = i >= 0 && i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT ? uint32_t(i) : 0u;
        return *reinterpret_cast<const RideVehicleEntry*>(m_Bytes + RIDE_OBJECT_VEHICLE_ENTRIES +
                                                          at * RIDE_OBJECT_VEHICLE_ENTRY_BYTES);
    }
    uint32_t ColourPresetsOffset() const;
    uint8_t MaxHeight() const { return m_Bytes[RIDE_OBJECT_MAX_HEIGHT]; }
    uint32_t TrackPieceGroups(int i) const;
    uint8_t ShopItem() const { return m_Bytes[RIDE_OBJECT_SHOP_ITEM]; }
    uint8_t SecondShopItem() const { return m_Bytes[RIDE_OBJECT_SECOND_SHOP_ITEM]; }
};
static_assert(sizeof(RideObject) == RIDE_OBJECT_RECORD_BYTES && alignof(RideObject) == 1);

// ---- Object handlers ----

// Strings, the preset list's offset, the image table and each used entry's image
// bookkeeping and loading positions; the slot joins its ride types' lists (not while
// the object list is built, which instead gets the listing word: ride types in bits
// 0-23, object flag 12 in bit 24). The first image id after the object's images.
uint32_t ride_object_load(uint8_t* object, uint32_t length, int slot);

// A vehicle entry's swing positions and animation frames per image step, as the loader
// counts them from its flags (`entry` the entry's bytes).
uint8_t ride_object_swing_positions(uint32_t flags);
uint8_t ride_object_animation_frames(const uint8_t* entry, uint32_t flags);
// Releases the strings and zeroes every field the load derived.
void ride_object_unload(uint8_t* object, uint32_t length, int slot);
// The three rating factors are at most 75.
bool ride_object_validate(const uint8_t* object, uint32_t length);
// Mode non-zero: the description into the buffer; mode 0 draws the preview image 56
// pixels left of and above (x, y).
void ride_object_paint_preview(uint8_t* object, uint32_t length, DrawingTarget* target, int x, int y, int mode,
                               char* text, size_t text_length);

// ---- Ride-type map ----

constexpr int RIDE_TYPE_OBJECT_MAP_BYTES = 492;
constexpr int RIDE_TYPE_OBJECT_MAP_TYPES = 91;
constexpr uint8_t RIDE_TYPE_OBJECT_MAP_END = 255;

// Empties every list (the first 91 bytes become the 91 terminators).
void ride_type_object_map_reset();
// The slots listed for the ride type, in order, up to `capacity`; the count. A type
// outside 0 to 90 lists nothing.
int ride_type_object_list(int ride_type, uint8_t* slots, int capacity);
// The object a new ride of the type takes: the first without object flag 12, else the
// first; RIDE_OBJECT_NONE when none is loaded.
uint8_t ride_type_object_for_new_ride(int ride_type);
// [For tests] The map's bytes.
const uint8_t* ride_type_object_map_bytes();

// ---- Look-ups ----

// The record of the ride object loaded in a slot, null for an empty slot or a slot
// outside 0 to 127.
const uint8_t* ride_object_get(int slot);
const RideObject* ride_object_record(int slot);

// Whether the object in the slot has the class in either class byte.
bool ride_object_has_category(int slot, uint8_t category);
// The item its rides sell, SHOP_ITEM_NONE when none (or no object).
uint8_t ride_object_shop_item(int slot);
uint8_t ride_object_second_shop_item(int slot);
// The fewest cars per train of the object's trains; 0 when the slot holds no object.
uint8_t ride_object_min_cars(int slot);
// The highest track above the land the object allows, in height steps / 2 (0: the
// ride type's own, also for no object).
uint8_t ride_object_max_height(int slot);

// Car colours of a new ride (or a ride whose object changed) from its object's presets:
// a list of 255 gives per-train colours, else a preset no other ride uses in slot 0.
void ride_pick_colour_preset(Ride& ride);

// [For tests] Where ride_object_get looks for the slots (null: nowhere) for the life of
// the guard; guards nest.
using RideObjectLookup = const uint8_t* (*)(int slot);
class RideObjectLookupGuard {
public:
    explicit RideObjectLookupGuard(RideObjectLookup lookup);
    ~RideObjectLookupGuard();
    RideObjectLookupGuard(const RideObjectLookupGuard&) = delete;
    RideObjectLookupGuard& operator=(const RideObjectLookupGuard&) = delete;

private:
    RideObjectLookup m_Previous;
};
