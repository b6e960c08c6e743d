/*
 * Carries one design's figures from the load and the scratch build to the screens that show them.
 * The loader zeroes the record first, and the statistics bits then tell which optional figures
 * were filled, so a 0 whose bit is clear means absent. The measurement flags are a separate set:
 * the loader turns two of them into the record's bytes for missing scenery and a missing vehicle.
 */
#pragma once
// A listed track design's preview record and its statistics flags, as the design screens read
// them.
#include <cstddef>
#include <cstdint>

// Filled by the load and the preview updates (owned by the caller).
struct TrackDesignPreview {
    // Borrowed from the design list; the record does not own it.
    const char* m_Name;
    uint8_t m_Loaded;
    uint8_t m_Zero9;
    uint8_t m_Locked;
    uint8_t m_Statistics;  // TRACK_DESIGN_STAT_*
    uint8_t m_Rotation;
    uint8_t m_View;
    uint8_t m_Measured;
    uint8_t m_WithScenery;
    uint8_t m_SceneryMissing;
    uint8_t m_VehicleMissing;
    uint16_t m_Excitement;
    uint16_t m_Intensity;
    uint16_t m_Nausea;
    int32_t m_Cost;
    uint8_t m_FootprintX;
    uint8_t m_FootprintY;
    uint16_t m_RideLength;
    int32_t m_MaxSpeed;
    int32_t m_AverageSpeed;
    uint8_t m_Holes;
    uint8_t m_Drops;
    uint8_t m_HighestDrop;
    uint8_t m_Inversions;
    int16_t m_MaxPositiveG;
    int16_t m_MaxNegativeG;
    int16_t m_MaxLateralG;
    int16_t m_AirTime;
};
// The name pointer comes first, so these offsets hold only with eight-byte pointers, and other
// builds pass the check unexamined.
static_assert(sizeof(void*) != 8 || offsetof(TrackDesignPreview, m_Loaded) == 8);
static_assert(sizeof(void*) != 8 || offsetof(TrackDesignPreview, m_Excitement) == 18);
static_assert(sizeof(void*) != 8 || offsetof(TrackDesignPreview, m_Cost) == 24);
static_assert(sizeof(void*) != 8 || offsetof(TrackDesignPreview, m_MaxSpeed) == 32);
static_assert(sizeof(void*) != 8 || offsetof(TrackDesignPreview, m_Holes) == 40);
static_assert(sizeof(void*) != 8 || offsetof(TrackDesignPreview, m_AirTime) == 50);
static_assert(sizeof(void*) != 8 || sizeof(TrackDesignPreview) == 56);

enum : uint8_t {
    TRACK_DESIGN_STAT_INVERSIONS = 0x01,
    TRACK_DESIGN_STAT_G_FORCES = 0x02,
    TRACK_DESIGN_STAT_DROPS = 0x04,
    TRACK_DESIGN_STAT_HOLES = 0x08,
    TRACK_DESIGN_STAT_SPEEDS = 0x10,
    TRACK_DESIGN_STAT_LENGTH = 0x20,
    TRACK_DESIGN_STAT_AIR_TIME = 0x40,
    TRACK_DESIGN_STAT_FOOTPRINT = 0x80,
};

// Measurement result flags.
enum : uint8_t {
    TRACK_DESIGN_MEASURE_SCENERY_MISSING = 0x01,
    TRACK_DESIGN_MEASURE_HAS_SCENERY = 0x02,
    TRACK_DESIGN_MEASURE_VEHICLE_MISSING = 0x04,
};

constexpr char TRACK_DESIGN_FAILED_TO_LOAD[] = "FAILTOLOAD";
