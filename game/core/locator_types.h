#pragma once
// The world-object locator: what a pick, a news item or a window names in the park, and
// the records built from it (pick results, tooltips, information windows, camera
// targets, train car lists). Held in memory only (never in a file), so they may carry
// pointers.
#include <cstdint>

#include "game/peeps/peep_info_types.h"
#include "game/rides/ride_info.h"

// A located object's unique id that names none.
constexpr int64_t LOCATOR_UNIQUE_NONE = -1;

// Info types of the type-and-index forms.
enum : int {
    LOCATOR_INFO_MAP_POSITION = 0,
    LOCATOR_INFO_TOOL_ELEMENT = 6,  // with index 0xFFFF: the sign or banner of the scenery tool
    LOCATOR_INFO_RIDE = 7,
    LOCATOR_INFO_PERSON = 8,
    LOCATOR_INFO_PARK = 9,
    LOCATOR_INFO_VEHICLE = 14,
};

// Pick hit types (an interaction kind of the painter less one; banners 10).
enum : int32_t {
    LOCATOR_HIT_NONE = -1,
    LOCATOR_HIT_LAND = 0,
    LOCATOR_HIT_WALL = 8,
    LOCATOR_HIT_LARGE_SCENERY = 9,
    LOCATOR_HIT_BANNER = 10,
};

// Locator kinds (the low byte of the first word).
enum : uint8_t {
    LOCATOR_KIND_MAP_POSITION = 0,
    LOCATOR_KIND_RESERVED = 1,  // only named in info records
    LOCATOR_KIND_FOOTPATH = 2,
    LOCATOR_KIND_FOOTPATH_ADDITION = 3,
    LOCATOR_KIND_SCENERY = 4,
    LOCATOR_KIND_BANNER = 5,
    LOCATOR_KIND_SIGN = 6,
    LOCATOR_KIND_RIDE = 7,
    LOCATOR_KIND_PERSON = 8,
    LOCATOR_KIND_PARK = 9,
    LOCATOR_KIND_NONE = 255,
};

// Pick sub-kinds.
enum : uint8_t {
    LOCATOR_PICK_MAP_POSITION = 1,
    LOCATOR_PICK_SPRITE = 2,
    LOCATOR_PICK_RIDE = 3,
    LOCATOR_PICK_PATH_ADDITION = 7,
};

// What finds the named map element again: its position, byte 0 and bytes 4 to 7.
struct LocatorElementKey {
    int16_t m_X;
    int16_t m_Y;
    int16_t m_Z;
    uint8_t m_Byte0;
    uint8_t m_Bytes4To7[4];
};

struct Locator {
    uint64_t m_Id;          // kind + 256 x index (ride, sprite, banner, or x | y << 16)
    uint8_t m_ElementFlag;  // 1: names a map element
    uint8_t m_PickKind;     // LOCATOR_PICK_*
    int16_t m_X;
    int16_t m_Y;
    int16_t m_Z;
    void* m_Pointer;  // the element, sprite or ride record
    LocatorElementKey m_Key;
};
static_assert(sizeof(void*) != 8 || sizeof(Locator) == 40);

inline uint8_t locator_kind(const Locator& locator) { return uint8_t(locator.m_Id & 0xFF); }
inline uint64_t locator_index(const Locator& locator) { return locator.m_Id >> 8; }

// Secondary indices of a ride locator: the ride, its n-th existing station, its train n.
constexpr uint32_t LOCATOR_SECONDARY_STATION = 256;
constexpr uint32_t LOCATOR_SECONDARY_TRAIN = 512;

// What a screen-point pick fills. The hit type is negative when nothing was hit.
struct PickResult {
    int32_t m_HitType;
    uint32_t m_Entity;  // non-zero when the hit is a moving thing rather than a map element
    int32_t m_TileX;    // world units
    int32_t m_TileY;
    uint32_t m_TileZ;
    uint32_t m_Reserved;
    uint8_t m_Edge;  // 255 none
    uint8_t m_QuarterOrCentre;
    uint8_t m_Quarter;
    uint8_t m_Spare;
    int16_t m_SurfaceX;
    int16_t m_SurfaceY;
    int16_t m_SurfaceZ;
    Locator m_Locator;
};

// ---- Info records -------------------------------------------------------------------------------

constexpr int LOCATOR_TEXT_BYTES = 256;
constexpr int LOCATOR_NAME_BYTES = 128;
constexpr int LOCATOR_DETAILS_TEXT_BYTES = 32;
constexpr uint8_t LOCATOR_INFO_NONE = 255;
constexpr uint8_t LOCATOR_COLOUR_NONE = 255;

// Tooltip contents; texts are display text (UTF-8).
struct CursorInfoRecord {
    uint32_t m_Type;  // 255: nothing to show
    uint8_t m_EntranceFlag;
    uint8_t m_GuestFlag;
    uint8_t m_RideIndex;  // 255 none
    uint8_t m_Face;
    char m_First[LOCATOR_TEXT_BYTES];
    char m_Second[LOCATOR_TEXT_BYTES];
};

struct ParkWindowRecord;

// What an information window shows.
struct WorldInfoRecord {
    uint8_t m_Type;  // 255: nothing
    char m_Name[LOCATOR_NAME_BYTES];
    // Kinds 2 to 6: a text and, for banners and signs, the no-entry flag or first colour,
    // the second colour and the text colour (255 not applicable).
    char m_Text[LOCATOR_DETAILS_TEXT_BYTES];
    uint8_t m_Colours[3];
    // Rides, persons and the park: the window records their owners fill.
    RideWindowRecord m_Ride;
    PersonWindowRecord m_Person;
    ParkWindowRecord* m_Park;  // the park module's record
};

// A random camera target.
struct ViewTargetRecord {
    uint8_t m_Found;
    Locator m_Locator;
    uint32_t m_Secondary;  // 0, or 512 + train number
};

constexpr int LOCATOR_TRAIN_CARS_MAX = 512;
struct TrainCarList {
    uint32_t m_Count;
    uint8_t m_Spare[4];
    Locator m_Cars[LOCATOR_TRAIN_CARS_MAX];
};
static_assert(sizeof(void*) != 8 || sizeof(TrainCarList) == 20488);

// The guests riding in one car, in seat order, as person locators.
constexpr int CAR_RIDERS_MAX = 512;
struct CarRiderList {
    uint32_t m_Count;  // at most CAR_RIDERS_MAX
    uint8_t m_Spare[4];
    Locator m_Riders[CAR_RIDERS_MAX];
};
