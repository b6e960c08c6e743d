/*
 * Exercises the block pool behind g_GameMemory: its scratch block, reallocation, refused pointers,
 * the limit of its block table and the replacing of the instance. Tests that use the fixture's
 * pool start with the scratch block alone, so a total of 0x200000 bytes means that nothing else is
 * held. Failures show as null results and as log lines, which a LogCapture collects if it is
 * constructed before the call it watches.
 */
#include "game/core/game_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {
// The pool is one global instance that Create and Destroy manage; m_Pool only borrows it. TearDown
// destroys whatever instance stands at that point, even when a test has put another in its place.
class GameMemory : public ::testing::Test {
protected:
    void SetUp() override { m_Pool = cGame_Utils_Memory::Create(); }
    void TearDown() override { cGame_Utils_Memory::Destroy(); }
    cGame_Utils_Memory* m_Pool = nullptr;
};
}  // namespace

TEST_F(GameMemory, InitRegistersTheScratchBlockAndReportsIt) {
    ASSERT_EQ(g_GameMemory, m_Pool);
    ASSERT_NE(m_Pool->GetScratchBlock(), nullptr);
    EXPECT_EQ(m_Pool->GetScratchSize(), 0x200000);
    LogCapture log;
    game_memory_report();
    EXPECT_TRUE(log.Contains("*** MEMORY REPORT BEGINS***"));
    EXPECT_TRUE(log.Contains("Total memory allocated: 2097152 bytes (2 MB)"));
    EXPECT_TRUE(log.Contains("*** MEMORY REPORT ENDS***"));

    // A second Init frees what the pool held (ASan would report the lost block).
    ASSERT_NE(m_Pool->Alloc(100), nullptr);
    m_Pool->Init();
    // The 100 bytes are gone from the total and a scratch block is registered again.
    EXPECT_EQ(m_Pool->TotalAllocated(), 0x200000);
}

TEST_F(GameMemory, ScratchAllocationsAdvanceInStepsOfFour) {
    uint8_t* start = m_Pool->GetScratchBlock();
    // Five bytes take up eight, so the next allocation starts at start + 8.
    EXPECT_EQ(m_Pool->ScratchAlloc(5), start);
    EXPECT_EQ(m_Pool->ScratchAlloc(2), start + 8);
    m_Pool->ResetScratch();
    const int32_t size = m_Pool->GetScratchSize();
    // This leaves exactly four bytes. The request for 5 needs 8 and fails, and it must not move
    // the position: the 4 after it still gets the last four bytes.
    EXPECT_EQ(m_Pool->ScratchAlloc(size - 4), start);
    EXPECT_EQ(m_Pool->ScratchAlloc(5), nullptr);
    EXPECT_EQ(m_Pool->ScratchAlloc(4), start + size - 4);
    EXPECT_EQ(m_Pool->ScratchAlloc(1), nullptr);
    EXPECT_EQ(m_Pool->ScratchAlloc(-1), nullptr);
    m_Pool->ResetScratch();
    EXPECT_EQ(m_Pool->ScratchAlloc(1), start);
}

TEST_F(GameMemory, ReallocKeepsTheContentsThatFit) {
    auto* bytes = static_cast<uint8_t*>(m_Pool->Alloc(16));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 16; ++i)
        bytes[i] = uint8_t(i + 1);
    // A successful Realloc may move the block, so only the returned pointer is used from here on.
    auto* smaller = static_cast<uint8_t*>(m_Pool->Realloc(bytes, 4));
    ASSERT_NE(smaller, nullptr);
    EXPECT_EQ(std::memcmp(smaller, "\x01\x02\x03\x04", 4), 0);
    auto* larger = static_cast<uint8_t*>(m_Pool->Realloc(smaller, 64));
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(std::memcmp(larger, "\x01\x02\x03\x04", 4), 0);
    // Only the newest size counts: 64, not 16 + 4 + 64.
    EXPECT_EQ(m_Pool->TotalAllocated(), 0x200000 + 64);
    m_Pool->Free(larger);
    EXPECT_EQ(m_Pool->TotalAllocated(), 0x200000);
}

TEST_F(GameMemory, AFailedReallocLeavesTheOldBlock) {
    auto* bytes = static_cast<uint8_t*>(m_Pool->Alloc(8));
    ASSERT_NE(bytes, nullptr);
    bytes[0] = 42;
    LogCapture log;
    // Null here does not mean the block was released: its contents and its 8 bytes in the total
    // stay, and the caller still has to free it.
    EXPECT_EQ(m_Pool->Realloc(bytes, -1), nullptr);
    // The number after the colon is part of the matched text, so the pool has to go on logging the
    // same one.
    EXPECT_TRUE(log.Contains("***FATAL***GameCode/cGame_Utils_Memory:187"));
    EXPECT_TRUE(log.Contains("System memory reallocation couldn't allocate new size of -1 bytes"));
    EXPECT_EQ(bytes[0], 42);
    EXPECT_EQ(m_Pool->TotalAllocated(), 0x200000 + 8);
    m_Pool->Free(bytes);
}

TEST_F(GameMemory, UnknownPointersAreLoggedAndLeftAlone) {
    void* block = m_Pool->Alloc(32);
    m_Pool->Free(block);
    // Taken after the valid Free, so it is the total that the three refused calls below must leave
    // unchanged.
    const int64_t total = m_Pool->TotalAllocated();
    {
        LogCapture log;
        m_Pool->Free(block);
        EXPECT_TRUE(log.Contains("***FATAL***GameCode/cGame_Utils_Memory:237"));
        EXPECT_EQ(log.Count("System memory deallocation requested for unknown memory:"), 1);
    }
    // Free entries hold null: a null pointer must not match one of them.
    {
        LogCapture log;
        m_Pool->Free(nullptr);
        EXPECT_EQ(m_Pool->Realloc(nullptr, 16), nullptr);
        EXPECT_EQ(log.Count("deallocation requested for unknown memory"), 1);
        EXPECT_TRUE(log.Contains("***FATAL***GameCode/cGame_Utils_Memory:177"));
        EXPECT_EQ(log.Count("System memory reallocation requested for unknown memory:"), 1);
    }
    EXPECT_EQ(m_Pool->TotalAllocated(), total);
}

TEST_F(GameMemory, TheTableRunsOutAfter8192Blocks) {
    std::vector<void*> blocks;
    // Counting starts at 1 because the scratch block already holds one entry of the table.
    for (int i = 1; i < GAME_MEMORY_BLOCK_COUNT; ++i) {
        void* block = m_Pool->Alloc(1);
        ASSERT_NE(block, nullptr) << i;
        blocks.push_back(block);
    }
    EXPECT_EQ(m_Pool->Alloc(1), nullptr);
    // Any freed entry can be used again, not just the last one.
    m_Pool->Free(blocks[100]);
    EXPECT_NE(m_Pool->Alloc(1), nullptr);
    // FreeAll takes the scratch block too, so ScratchAlloc has to answer null until a new block is
    // registered.
    m_Pool->FreeAll();
    EXPECT_EQ(m_Pool->TotalAllocated(), 0);
    EXPECT_EQ(m_Pool->GetScratchBlock(), nullptr);
    EXPECT_EQ(m_Pool->ScratchAlloc(1), nullptr);
}

TEST_F(GameMemory, CreateReplacesTheInstanceAndDestroyClearsIt) {
    m_Pool->Alloc(100);
    // From here m_Pool points to the replaced instance and must not be used.
    cGame_Utils_Memory* second = cGame_Utils_Memory::Create();
    EXPECT_EQ(g_GameMemory, second);
    EXPECT_EQ(second->TotalAllocated(), 0x200000);
    // TearDown calls Destroy once more after this, so Destroy has to accept that there is no
    // instance.
    cGame_Utils_Memory::Destroy();
    EXPECT_EQ(g_GameMemory, nullptr);
    LogCapture log;
    game_memory_report();
    EXPECT_TRUE(log.Contains("Total memory allocated: 0 bytes (0 MB)"));
}
