/*
 * Checks that engine log lines go to standard output only while an attached flag is set, whereas
 * direct prints go there regardless. A LogCapture listens alongside the captured output, so each
 * path can be compared with what listeners receive.
 */
#include "engine/EngineLog.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"

TEST(EngineLog, GateFollowsAttachedFlag) {
    LogCapture capture;
    uint8_t flag = 0;
    testing::internal::CaptureStdout();
    engine_log("closed %d", 1);  // no engine attached
    engine_log_attach(&flag);
    engine_log("closed %d", 2);  // attached, flag clear
    // The gate keeps the address and reads the flag at each call, so changing the variable is
    // enough to open it. The flag is a local, so it must be detached before the test returns.
    flag = 1;
    engine_log("open %d", 3);
    engine_log_attach(nullptr);
    engine_log("closed %d", 4);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "open 3\n");
    // Listeners see every line whatever the gate.
    EXPECT_EQ(capture.Lines().size(), 4u);
}

TEST(EngineLog, LongLinesAreCutAndNullFormatIgnored) {
    LogCapture capture;
    std::string big(5000, 'x');
    engine_log("%s", big.c_str());
    engine_log(nullptr);
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The 5000-character line is shortened to 2047 characters and still delivered as one line; the
    // null format adds none.
    EXPECT_EQ(lines[0].size(), 2047u);
}

// Direct prints end their line like every other: callers give the text alone.
TEST(EngineLog, DirectPrintsAlwaysReachStdout) {
    LogCapture capture;
    testing::internal::CaptureStdout();
    engine_print("Error: ID %d is out of bounds", 40);
    engine_print("next");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Error: ID 40 is out of bounds\nnext\n");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0], "Error: ID 40 is out of bounds");
    EXPECT_EQ(capture.Lines()[1], "next");
}
