#pragma once
// The track design placement tool's status and records, as the design screens read them.
#include <cstddef>
#include <cstdint>

enum : int {
    TRACK_DESIGN_MODE_FOOTPRINT = 0,
    TRACK_DESIGN_MODE_TEST = 1,
    TRACK_DESIGN_MODE_BUILD = 2,
    TRACK_DESIGN_MODE_HEIGHT = 3,
    TRACK_DESIGN_MODE_GHOST = 4,
    TRACK_DESIGN_MODE_SCRATCH = 5,
    TRACK_DESIGN_MODE_REMOVE_GHOST = 6,
    TRACK_DESIGN_MODE_NO_SCENERY = 0x80,
};

// Result flags of the last placement.
enum : uint8_t {
    TRACK_DESIGN_RESULT_ENTRANCE = 0x01,
    TRACK_DESIGN_RESULT_SCENERY_MISSING = 0x02,
    TRACK_DESIGN_RESULT_HAS_SCENERY = 0x04,
    TRACK_DESIGN_RESULT_SCENERY_SKIPPED = 0x80,
};

struct TrackDesignBounds {
    int32_t m_MinX, m_MinY, m_MinZ;
    int32_t m_MaxX, m_MaxY, m_MaxZ;
};

// ---- Plan ----

// The design's flat outline for the placement tool's view: background 220, track 218,
// stations and maze entrances 222; a maze tile is a whole diamond.
constexpr uint8_t TRACK_DESIGN_PLAN_BACKGROUND = 220;
constexpr uint8_t TRACK_DESIGN_PLAN_TRACK = 218;
constexpr uint8_t TRACK_DESIGN_PLAN_STATION = 222;

// ---- Tool ----

// The tool's status record, filled by every tool operation.
struct TrackDesignPlaceStatus {
    int32_t m_State;  // 10 ready, -17 error
    uint8_t m_GhostRide;
    uint8_t m_Pad5[3];
    int32_t m_TextId;  // 0 none; -16382: the text is in m_Message
    char m_Message[512];
    uint64_t m_GhostResult;
    int64_t m_Cost;
    int32_t m_X;
    int32_t m_Y;
    int32_t m_Z;
    uint8_t m_PlacedEntrance;
    uint8_t m_PlacedNone;
    uint8_t m_CannotMirror;
    uint8_t m_Pad559;
    uint64_t m_Locator;
    uint8_t m_Zero[32];
    int32_t m_PlanView;
};
static_assert(offsetof(TrackDesignPlaceStatus, m_TextId) == 8);
static_assert(offsetof(TrackDesignPlaceStatus, m_Message) == 12);
static_assert(offsetof(TrackDesignPlaceStatus, m_GhostResult) == 528);
static_assert(offsetof(TrackDesignPlaceStatus, m_Cost) == 536);
static_assert(offsetof(TrackDesignPlaceStatus, m_X) == 544);
static_assert(offsetof(TrackDesignPlaceStatus, m_PlacedEntrance) == 556);
static_assert(offsetof(TrackDesignPlaceStatus, m_CannotMirror) == 558);
static_assert(offsetof(TrackDesignPlaceStatus, m_Locator) == 560);
static_assert(offsetof(TrackDesignPlaceStatus, m_Zero) == 568);
static_assert(offsetof(TrackDesignPlaceStatus, m_PlanView) == 600);

constexpr int32_t TRACK_DESIGN_TOOL_READY = 10;
constexpr int32_t TRACK_DESIGN_TOOL_ERROR = -17;
constexpr int32_t TRACK_DESIGN_TOOL_TEXT_IN_MESSAGE = -16382;
constexpr int TRACK_DESIGN_TOOL_HEIGHTS = 7;
