#pragma once
// The guests' values kept in the park state (park offset 108, saved with the park).
#include <cstdint>

constexpr int PARK_PROBLEM_COOLDOWNS = 7;

struct GuestValues {
    uint32_t m_NextGuestNumber;
    uint16_t m_NewGuestCash;  // 0xFFFF: guests bring no cash; 0: the default
    uint16_t m_RidesInUse;
    uint16_t m_LostComplaints;
    uint16_t m_ExitComplaints;
    uint8_t m_NewGuestHappiness;  // 0: the default
    uint8_t m_NewGuestHunger;
    uint8_t m_NewGuestThirst;
    uint8_t m_ProblemCooldowns[PARK_PROBLEM_COOLDOWNS];
    uint8_t m_Spare[2];
};
static_assert(sizeof(GuestValues) == 24);
