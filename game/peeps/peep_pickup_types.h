#pragma once
// The answer of dropping a lifted person, as the park view and the person windows read it.
#include <cstdint>

constexpr int PEEP_PICKUP_MESSAGE_BYTES = 256;

// The outcome of a drop: status 1 dropped, 0 not, with the message to show (UTF-8).
struct PeepPickupDropResult {
    uint8_t m_Status;
    char m_Message[PEEP_PICKUP_MESSAGE_BYTES];
};
static_assert(sizeof(PeepPickupDropResult) == 1 + PEEP_PICKUP_MESSAGE_BYTES);
