#pragma once
// The constant per-ride-type tables: one row for each ride type 0 to 90, built in and
// never changed. Ride types come from loaded parks, so every accessor bounds the type:
// a type outside 0 to 90 (255 among them) has no row and gets the neutral answer
// (null, 0, an empty list). The rating data, running costs, G-force curves and the
// per-track-type tables live with their own code.
#include <cstdint>

constexpr int RIDE_TYPE_COUNT = 91;

// ---- Class ----------------------------------------------------------------------------------------

enum : uint8_t {
    RIDE_CLASS_RIDE = 0,
    RIDE_CLASS_STALL = 1,
    RIDE_CLASS_FACILITY = 2,
    RIDE_CLASS_NONE = 255,  // no such ride type
};

// ---- Properties -----------------------------------------------------------------------------------

// Property flag bits. A bit whose effect lies only in code not built yet is named by
// its number, with its reader.
enum : uint32_t {
    RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR = 1u << 0,
    RIDE_TYPE_FLAG_TRACK_ADDITIONAL_COLOUR = 1u << 1,
    RIDE_TYPE_FLAG_TRACK_SUPPORT_COLOUR = 1u << 2,
    RIDE_TYPE_FLAG_SINGLE_PIECE_STATION = 1u << 3,  // each station is one piece at its start
    RIDE_TYPE_FLAG_EXTRA_DEPARTURE_SWITCH = 1u << 4,
    RIDE_TYPE_FLAG_BIT_5 = 1u << 5,  // read by the vehicle status machine
    RIDE_TYPE_FLAG_WATER = 1u << 6,  // track sits on the water level
    RIDE_TYPE_FLAG_HAS_G_FORCES = 1u << 7,
    RIDE_TYPE_FLAG_BIT_8 = 1u << 8,  // read by ride construction
    RIDE_TYPE_FLAG_HAS_MEASUREMENT = 1u << 9,
    RIDE_TYPE_FLAG_HAS_DROPS = 1u << 10,
    RIDE_TYPE_FLAG_BIT_11 = 1u << 11,  // read by train building, the ride window and the track designer's objects
    RIDE_TYPE_FLAG_ALTERNATIVE_TRACK = 1u << 12,
    RIDE_TYPE_FLAG_NO_VEHICLES = 1u << 13,
    RIDE_TYPE_FLAG_HAS_LOAD_OPTIONS = 1u << 14,  // load level and waiting times
    RIDE_TYPE_FLAG_ENDS_AT_STATION = 1u << 15,
    RIDE_TYPE_FLAG_BIT_16 = 1u << 16,  // read by guests, vehicle colours and the ride window
    // Stalls and facilities: no entrance or exit, never found by the track look-ups.
    RIDE_TYPE_FLAG_STALL_OR_FACILITY = 1u << 17,
    RIDE_TYPE_FLAG_REMOVES_WALLS = 1u << 18,
    RIDE_TYPE_FLAG_FLAT_RIDE_TRACK = 1u << 19,  // pieces use the flat-ride track tables
    RIDE_TYPE_FLAG_BIT_20 = 1u << 20,           // read by guests
    RIDE_TYPE_FLAG_BIT_21 = 1u << 21,           // read by guests
    RIDE_TYPE_FLAG_LONG_RIDE_THOUGHT = 1u << 22,
    RIDE_TYPE_FLAG_SELLS_FOOD = 1u << 23,  // serves hunger; also a stall for the awards
    RIDE_TYPE_FLAG_SELLS_DRINKS = 1u << 24,
    RIDE_TYPE_FLAG_IS_TOILET = 1u << 25,
    RIDE_TYPE_FLAG_VEHICLE_COLOURS = 1u << 26,
    RIDE_TYPE_FLAG_BIT_27 = 1u << 27,    // read by the vehicle status machine
    RIDE_TYPE_FLAG_SAVEABLE = 1u << 28,  // can be saved as a design
    RIDE_TYPE_FLAG_BIT_30 = 1u << 30,    // read by ride construction
    RIDE_TYPE_FLAG_TRACK_COLOUR_SCHEMES = 1u << 31,
    // Any of these: left out of the ride list of marketing campaigns.
    RIDE_TYPE_MARKETING_EXCLUDED = 0x03820000,
    // Both bits: the attraction bonus of a park with limited guest generation.
    RIDE_TYPE_GUEST_BONUS = 0x10000200,
};

struct RideTypePropertiesEntry {
    uint32_t m_Flags;  // RIDE_TYPE_FLAG_*
    uint8_t m_OperationOptionMin;
    uint8_t m_OperationOptionMax;
    uint8_t m_Byte6;  // read by track placement and vehicle motion
    uint8_t m_Byte7;
};
static_assert(sizeof(RideTypePropertiesEntry) == 8);

// ---- Defaults and settings ------------------------------------------------------------------------

enum : uint8_t {
    RIDE_DEFAULTS_A_MUSIC_ON = 0x02,   // music on by default
    RIDE_DEFAULTS_A_MUSIC = 0x04,      // with MUSIC_ON: the ride plays music
    RIDE_DEFAULTS_A_COMPANION = 0x08,  // inventing the type invents its companion
    RIDE_DEFAULTS_A_TRAINS_FROM_LENGTH = 0x40,
    RIDE_DEFAULTS_A_AIR_TIME = 0x80,
    RIDE_DEFAULTS_B_ALT_STATUS_TEXTS = 0x01,
    RIDE_DEFAULTS_B_CIRCUITS = 0x02,
    RIDE_DEFAULTS_B_CABLE_LIFT = 0x04,
    RIDE_DEFAULTS_B_INVERTED_TRACK = 0x80,
    RIDE_DEFAULTS_C_DESIGN_PREVIEW = 0x01,
    RIDE_DEFAULTS_C_BOOSTERS = 0x02,  // track type 100 is a booster with a speed setting
};

struct RideTypeDefaultsEntry {
    uint8_t m_Price;
    uint8_t m_SecondaryPrice;
    uint8_t m_FlagsA;  // RIDE_DEFAULTS_A_*
    uint8_t m_FlagsB;
    uint8_t m_MusicStyle;
    uint8_t m_CompanionType;  // 0 none
    uint8_t m_FlagsC;
    uint8_t m_BoosterShift;  // booster target speed = setting << shift
};
static_assert(sizeof(RideTypeDefaultsEntry) == 8);

constexpr uint8_t RIDE_LIFT_SOUND_NONE = 255;

struct RideTypeSettingsEntry {
    uint8_t m_LiftSound;
    uint8_t m_LiftSpeedDefault;  // also the ratings' reference
    uint8_t m_LiftSpeedMax;
    uint8_t m_PhotoItem;  // the item sold as the on-ride photo
};
static_assert(sizeof(RideTypeSettingsEntry) == 4);

// ---- Modes and colour presets ---------------------------------------------------------------------

constexpr int RIDE_TYPE_MODES_MAX = 4;
constexpr uint8_t RIDE_MODE_END = 255;

// The property byte (RIDE_TYPE_PROPERTY_*); 0 without a row.
uint8_t ride_type_property_byte(int type);
// The alternative type inventing this one makes buildable too (defaults byte 2 bit 3,
// named by byte 5); RIDE_TYPE_NONE_ALTERNATIVE when it has none or without a row.
uint8_t ride_type_alternative(int type);
// The ride type at position 0 to 90 of the presentation order (255 outside).
uint8_t ride_type_presentation_order(int position);

// The allowed modes in list order, ended by RIDE_MODE_END.
struct RideTypeModesEntry {
    uint8_t m_Modes[RIDE_TYPE_MODES_MAX + 1];
};

struct RideColourPreset {
    uint8_t m_Main;
    uint8_t m_Additional;
    uint8_t m_Support;
};

constexpr int RIDE_TYPE_COLOUR_PRESETS_MAX = 7;

struct RideTypeColourPresetsEntry {
    uint8_t m_Count;
    RideColourPreset m_Presets[RIDE_TYPE_COLOUR_PRESETS_MAX];
};

// ---- Prices, features, texts, vehicles, layout ----------------------------------------------------

struct RideTypePriceFactorsEntry {
    uint16_t m_PieceFactor;   // multiplies every track piece's price
    uint16_t m_SupportPrice;  // per height step of supports
};

// The track-piece feature words research grants when the type is invented.
struct RideTypeTrackFeaturesEntry {
    uint32_t m_Features[2];
};
// Feature bit 26 of the first word: the ride sells an on-ride photo.
constexpr uint32_t RIDE_TRACK_FEATURE_PHOTO = 1u << 26;

struct RideTypeNounsEntry {
    uint16_t m_TrainBase;    // seven texts naming the trains
    uint16_t m_StationBase;  // the station texts
    uint16_t m_ThirdBase;    // TEXT_NOUN_TRACK, or TEXT_NOUN_DOCK for the boat types
    uint16_t m_Unused;
};

struct RideTypeVehicleDataEntry {
    uint8_t m_MaxHeight;       // track height limit when the object gives none
    uint8_t m_Clearance;       // clearance of the type's track pieces
    uint8_t m_HeightOffset;    // of track and vehicles in painting and motion
    uint8_t m_MassLimit;       // train mass limit in units of 256
    uint8_t m_PlatformHeight;  // walking height above the station
    uint8_t m_SelectorFactor;  // the ride selector's lists take ten times this
    uint8_t m_Attraction;      // guest generation and park value
    uint8_t m_Spare;
};
static_assert(sizeof(RideTypeVehicleDataEntry) == 8);

enum : uint8_t {
    RIDE_LAYOUT_MAZE = 0,
    RIDE_LAYOUT_SINGLE_PIECE = 1,  // a flat ride of one piece
    RIDE_LAYOUT_FOOTPRINT = 2,     // a flat ride on its footprint
    RIDE_LAYOUT_TOWER = 3,
    RIDE_LAYOUT_TRACKED_4 = 4,  // the two tracked kinds offer different buttons
    RIDE_LAYOUT_TRACKED_5 = 5,
};

struct RideTypeLayoutEntry {
    uint8_t m_FirstTrackType;  // the piece a new construction starts with
    uint8_t m_Kind;            // RIDE_LAYOUT_*
};

// ---- Selection and research ----------------------------------------------------------------------

// A property byte of each type: bit 7 its entrances and exits report no station, bit 4
// the object-only editor offers its ride objects. Not filled in yet: every type reads 0.
enum : uint8_t {
    RIDE_TYPE_PROPERTY_OBJECT_EDITOR = 0x10,
    RIDE_TYPE_PROPERTY_NO_ENTRANCE_STATION = 0x80,
};
constexpr uint8_t RIDE_TYPE_NONE_ALTERNATIVE = 255;

// ---- Tables ---------------------------------------------------------------------------------------

extern const uint8_t g_RideTypeClass[RIDE_TYPE_COUNT];
extern const RideTypePropertiesEntry g_RideTypeProperties[RIDE_TYPE_COUNT];
extern const RideTypeDefaultsEntry g_RideTypeDefaults[RIDE_TYPE_COUNT];
extern const RideTypeSettingsEntry g_RideTypeSettings[RIDE_TYPE_COUNT];
extern const RideTypeModesEntry g_RideTypeModes[RIDE_TYPE_COUNT];
extern const RideTypeColourPresetsEntry g_RideTypeColourPresets[RIDE_TYPE_COUNT];
extern const uint32_t g_RideTypeBreakdowns[RIDE_TYPE_COUNT];  // bit k: BreakdownKind k
extern const RideTypePriceFactorsEntry g_RideTypePriceFactors[RIDE_TYPE_COUNT];
extern const RideTypeTrackFeaturesEntry g_RideTypeTrackFeatures[RIDE_TYPE_COUNT];
extern const RideTypeNounsEntry g_RideTypeNouns[RIDE_TYPE_COUNT];
extern const RideTypeVehicleDataEntry g_RideTypeVehicleData[RIDE_TYPE_COUNT];
extern const RideTypeLayoutEntry g_RideTypeLayout[RIDE_TYPE_COUNT];
extern const uint8_t g_RideTypePropertyByte[RIDE_TYPE_COUNT];
// The fixed order in which the ride selector presents the types (each type once).
extern const uint8_t g_RideTypePresentationOrder[RIDE_TYPE_COUNT];

// ---- Accessors by ride type -----------------------------------------------------------------------

inline bool ride_type_is_valid(int type) { return type >= 0 && type < RIDE_TYPE_COUNT; }

// RIDE_CLASS_NONE without a row.
uint8_t ride_type_class(int type);
// The property flags; 0 without a row.
inline uint32_t ride_type_flags(int type) { return ride_type_is_valid(type) ? g_RideTypeProperties[type].m_Flags : 0; }
// Whether the type has every bit of `flags`; false without a row.
inline bool ride_type_has_flags(int type, uint32_t flags) {
    return flags != 0 && (ride_type_flags(type) & flags) == flags;
}
// Stalls and facilities (property bit 17).
bool ride_type_is_stall_or_facility(int type);
// A type the track designer offers: a ride saved as a design (coasters, transport, water
// rides, mazes, towers and the flat rides); no stall or facility.
bool ride_type_is_designable(int type);
// The vehicle data's attraction value; 0 without a row.
uint8_t ride_type_attraction(int type);
// The breakdown kinds the type can suffer; 0 (never breaks down) without a row.
uint32_t ride_type_breakdowns(int type);

// The rows; null without a row.
const RideTypePropertiesEntry* ride_type_properties(int type);
const RideTypeDefaultsEntry* ride_type_defaults(int type);
const RideTypeSettingsEntry* ride_type_settings(int type);
const RideTypeColourPresetsEntry* ride_type_colour_presets(int type);
const RideTypePriceFactorsEntry* ride_type_price_factors(int type);
const RideTypeTrackFeaturesEntry* ride_type_track_features(int type);
const RideTypeNounsEntry* ride_type_nouns(int type);
const RideTypeVehicleDataEntry* ride_type_vehicle_data(int type);
const RideTypeLayoutEntry* ride_type_layout(int type);

// The allowed modes in list order, ended by RIDE_MODE_END; an empty list without a row.
const uint8_t* ride_type_modes(int type);
int ride_type_mode_count(int type);
// Whether the mode is on the type's list; false for a mode without a row.
bool ride_type_allows_mode(int type, int mode);
