#pragma once
// The game's allocator front: every heap block game code takes is registered in a
// fixed table, so the game can report its total use and release everything at once.
// A 2 MB scratch block with a bump allocator serves short-lived work buffers.
// Main thread only.
#include <cstdint>

constexpr int GAME_MEMORY_BLOCK_COUNT = 8192;
constexpr int32_t GAME_MEMORY_SCRATCH_BYTES = 0x200000;

class cGame_Utils_Memory {
public:
    struct Block {
        void* m_Pointer;  // null: a free entry
        int32_t m_Size;
    };

    // Replaces any existing instance (releasing its blocks) with a new, initialised one.
    static cGame_Utils_Memory* Create();
    static void Destroy();

    void Init();
    // Frees every registered block, the scratch block among them.
    void FreeAll();
    // Null when the table is full, the size is negative or the heap refuses.
    void* Alloc(int32_t size);
    // An unregistered pointer (null included) is logged and left alone.
    void Free(void* pointer);
    // Null with the old block kept when the new size cannot be had.
    void* Realloc(void* pointer, int32_t size);

    uint8_t* GetScratchBlock() const { return m_Scratch; }
    int32_t GetScratchSize() const { return m_ScratchSize; }
    void ResetScratch() { m_ScratchOffset = 0; }
    // Null when fewer than n bytes are left; the offset advances by n rounded up to 4.
    void* ScratchAlloc(int32_t n);

    // Sum of the sizes of all registered blocks.
    int64_t TotalAllocated() const;

    // Changes whenever every block is released at once (Init, FreeAll, a new instance),
    // so that a long-lived holder can tell whether its block is still there.
    uint32_t Generation() const { return m_Generation; }

    uint8_t m_Flag = 0;

private:
    int FindBlock(const void* pointer) const;

    uint8_t* m_Scratch = nullptr;
    int32_t m_ScratchSize = 0;
    int32_t m_ScratchOffset = 0;
    uint32_t m_Generation = 0;
    Block m_Blocks[GAME_MEMORY_BLOCK_COUNT] = {};
};

// The one instance (null before Create and after Destroy).
extern cGame_Utils_Memory* g_GameMemory;

// Logs the total of all registered blocks.
void game_memory_report();

// Run after every release of all blocks at once (Init, FreeAll, Destroy), so that a holder
// of a pool block forgets its pointers before anything can read through them. Adding a
// hook twice keeps one; false when all GAME_MEMORY_RELEASE_HOOK_COUNT places are taken.
constexpr int GAME_MEMORY_RELEASE_HOOK_COUNT = 8;
using GameMemoryReleaseHook = void (*)();
bool game_memory_add_release_hook(GameMemoryReleaseHook hook);
