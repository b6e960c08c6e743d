#pragma once
// Runs a park headless the way the frame tick does while unpaused, in whole game days,
// and checks the park's invariants at the end of each day. A broken invariant stops the
// run with a line naming the day and the invariant. For byte comparisons of whole states
// it names the first differing offset and the region of docs/game-state.md it lies in.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/date.h"

constexpr int HEADLESS_TICKS_PER_DAY = DATE_TICKS_PER_MONTH / 31;
// A game year: the eight months of a park's season.
constexpr int HEADLESS_TICKS_PER_YEAR = 8 * DATE_TICKS_PER_MONTH;

// One unpaused tick: the date's and the park's tick counters, then the simulation slots.
void headless_park_tick();

// The game state followed by the guest trail store.
std::vector<uint8_t> headless_park_state_bytes();

// "date record", "sprite slot 12 (+40)", "park: ride 3 (+206)", ... for an offset into
// headless_park_state_bytes().
std::string headless_park_region(size_t offset);
// Empty when equal; otherwise the first differing offset, its region and the count of
// differing bytes.
std::string headless_park_first_difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

class HeadlessParkRun {
public:
    // Takes the start: cash and the ledger, for the cash invariant.
    HeadlessParkRun();

    // Runs whole days, the invariants checked after each; `before_tick` (may be empty)
    // runs before every tick with the tick's index in the day. False at the first broken
    // invariant, with Failure() naming it.
    bool RunDays(int days, const std::function<void(int day, int tick)>& before_tick = {});
    // Every invariant now: empty when all hold, else the broken ones separated by "; ".
    // The cash invariant compares the cash's change since the last check with the
    // ledger's, the month the table drops at a month's turn counted in.
    std::string CheckInvariants();

    int Day() const { return m_Day; }
    const std::string& Failure() const { return m_Failure; }

private:
    void TakeCash();

    int32_t m_Cash;
    int64_t m_Ledger;
    int64_t m_OldestMonth;  // the sum of the ledger's oldest month, dropped at the next turn
    uint16_t m_MonthYear;
    int m_Day = 0;
    std::string m_Failure;
};

// The sum of every cell of the park's expenditure table.
int64_t headless_park_ledger_sum();
