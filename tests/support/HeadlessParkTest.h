#pragma once
// The test park of TestParkBuilder made ready for long headless runs: the ride and stall
// priced, staff hired, guests arriving through the gate, files written to a temporary
// folder of its own and a fixed clock for the quick dumps.
#include <cstdint>
#include <functional>
#include <string>

#include "tests/support/HeadlessParkRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"

class HeadlessParkTest : public TestParkTest {
protected:
    // The most guests the fixture calls in by the arrival routine; the park's own
    // arrivals add to it. It sets the run's cost under the sanitizers.
    static constexpr int GUEST_CAP = 24;
    static constexpr uint16_t FEE = 50;
    static constexpr uint16_t RIDE_PRICE = 20;
    static constexpr uint16_t STALL_PRICE = 12;

    void SetUp() override;
    void TearDown() override;

    // Builds the park; false (with a failure) when a step refused.
    bool BuildPark();
    // Runs `days` days with the fixture's arrivals; false (with a failure naming the day
    // and the invariant) when one broke.
    bool RunDays(HeadlessParkRun& run, int days);
    // Builds and runs the park `days` days twice, the second time from a fresh set-up after
    // `between` (when given); `difference` is where the two ends' states first differ, empty
    // when alike. False (with a failure) when a build, a day or `between` failed.
    bool PlayTwice(int days, const std::function<bool()>& between, std::string* difference);
    // The same with the test's own steps: `build` makes the park and `play` runs it, each false
    // (with a failure) to stop, in both runs alike.
    bool PlayTwiceWith(const std::function<bool()>& build, const std::function<bool(HeadlessParkRun&)>& play,
                       const std::function<bool()>& between, std::string* difference);

    // Whole stepwise saves and loads in the test's folder: false (with a failure) on error.
    bool SaveGame(const char* name);
    // The load steps, then (unless `start_play` is false) the mode machine's start of play.
    bool LoadGame(const char* name, bool start_play = true);
    std::string Bytes(const char* name) const { return read_file(m_Documents.File(name)); }

    const TestPark& Park() const { return m_Park; }

    TempDir m_Documents;
    TestPark m_Park;
    int m_Called = 0;  // arrival routine calls so far
};
