#pragma once
// What the construction screens may offer after each request: the shown, enabled and
// highlighted request codes, the special-piece list, the speed and seat displays and where
// the preview piece stands. Together with the resolving rule (track_selection.h) it decides
// which piece may follow which. Main thread only.
#include <cstdint>

struct RideConstructionState;

// Fills the record from the construction state (ride_construction.h).
void construction_refresh_options(RideConstructionState* record);

// The codes the disabled-set rules take away for a choice, as bits 0-63 by request code.
// `state` is the construction state, `ride_type` the type the groups belong to.
struct ConstructionChoice {
    int m_State;
    int m_RideType;
    bool m_Diagonal;
    uint16_t m_CurveKind;
    uint8_t m_JointSlope;
    uint8_t m_FarSlope;
    uint8_t m_JointBank;
    uint8_t m_FarBank;
    bool m_Lift;
    uint8_t m_SpeedKind;
    uint32_t m_MaskA;
    uint32_t m_MaskB;
};
uint64_t construction_disabled_codes(const ConstructionChoice& choice);

// The display value of a seat rotation 0-15 (degrees from the upright seat).
int32_t construction_seat_rotation_display(int rotation);
