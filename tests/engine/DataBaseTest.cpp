#include "engine/DataBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/LogCapture.h"

namespace {

// Counts frees of raw data blocks through a derived kind.
struct CountingData : DataBase {
    CountingData() { m_Kind = DATA_KIND_TEXTURE; }
};

}  // namespace

TEST(EngineDataBase, StartsEmpty) {
    DataBase d;
    EXPECT_EQ(d.GetKind(), DATA_KIND_BASE);
    EXPECT_EQ(d.GetVariant(), 0u);
    EXPECT_EQ(d.GetLoadState(), DATA_STATE_IDLE);
    EXPECT_EQ(d.GetRawData(), nullptr);
    EXPECT_STREQ(d.GetFileName(), "");
    EXPECT_EQ(d.IsReleasePending(), 0);
}

TEST(EngineDataBase, FileNameLimit) {
    LogCapture log;
    DataBase d;
    std::string n255(255, 'a'), n256(256, 'b');
    EXPECT_TRUE(d.SetFileName(n255.c_str()));
    EXPECT_EQ(std::string(d.GetFileName()), n255);
    EXPECT_FALSE(d.SetFileName(n256.c_str()));
    EXPECT_EQ(std::string(d.GetFileName()), n255);
    EXPECT_TRUE(log.Contains("Filename is too long to be stored for this piece of data!"));
    EXPECT_FALSE(d.SetFileName(nullptr));
    EXPECT_EQ(std::string(d.GetFileName()), n255);
}

TEST(EngineDataBase, LoadStatesAndTerminalStates) {
    DataBase d;
    for (uint32_t s = DATA_STATE_IDLE; s <= DATA_STATE_READY; ++s) {
        d.SetLoadState(s);
        EXPECT_EQ(d.GetLoadState(), s);
        EXPECT_EQ(d.IsLoadFinished(), s == DATA_STATE_FAILED || s == DATA_STATE_READY) << s;
    }
}

TEST(EngineDataBase, RawDataOwnedAndFreedOnce) {
    // A texture destroyed in state 3 still holds the loader's block: the destructor frees it
    // (ASan reports a double free or a leak otherwise).
    auto* d = new CountingData;
    d->SetRawData(malloc(64), 64);
    d->SetLoadState(DATA_STATE_READ);
    d->SetRawData(malloc(16), 16);  // replacing frees the first block
    EXPECT_EQ(d->GetRawDataSize(), 16u);
    delete d;
}
