#pragma once
// Loading a listed design with its statistics, and measuring it by building it on a
// scratch flat map of 256 x 256 tiles: the true cost, the footprint's bounds and the
// preview views, without touching the park. The whole game state (and the map's store
// and tile index) is put back afterwards on every path, so neither the scratch ride nor
// anything the build did remains.
#include <cstddef>
#include <cstdint>

class GameViewList;

// Filled by the load and the preview updates (owned by the caller).
struct TrackDesignPreview {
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

int track_design_load_at(TrackDesignPreview* preview, int i, int rotation, int with_scenery);
void track_design_preview_init(TrackDesignPreview* preview, int rotation);
int track_design_preview_update(TrackDesignPreview* preview, int with_scenery);

// 1 or 0; the cost found (0 on failure) and the result flags.
int track_design_measure();
int32_t track_design_measure_cost();
uint8_t track_design_measure_flags();
// Builds the design on the map in force (the measurement's scratch map): 1 with the new
// ride and the cost, or 0 with ride 255.
int track_design_create_ride(int* ride, int32_t* cost);

// The zoom level a preview of the design's bounds uses: 1, 2 from 1120 world units on
// the longer side, 3 from 2240.
int track_design_preview_zoom(int32_t span_x, int32_t span_y);

// The four preview views (one per rotation) in the view list; the placement tool's plan
// view shares slot 0.
void track_design_preview_views_create(GameViewList* views, int width, int height);
void track_design_preview_views_destroy();
int track_design_preview_view(int rotation);
