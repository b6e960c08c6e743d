/*
 * Keeps a fixed table of heap blocks behind one global instance, so that they can be counted and
 * released together. Alloc, Realloc and Free keep the table in step with the heap: an entry is in
 * use exactly while its pointer is non-null. The scratch block is itself an entry, taken by Init,
 * and ScratchAlloc hands out pieces of it by moving an offset. Init and Destroy both go through
 * FreeAll, which raises the generation and runs the release hooks, so holders of old pointers
 * learn that their blocks are gone.
 */
#include "game/core/game_memory.h"

#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_utils.h"

cGame_Utils_Memory* g_GameMemory;

namespace {
const char* const MEMORY_SOURCE = "GameCode/cGame_Utils_Memory";
// Counts over every instance, so a new pool at the address of an old one is told apart.
uint32_t s_LastGeneration;
GameMemoryReleaseHook s_ReleaseHooks[GAME_MEMORY_RELEASE_HOOK_COUNT];

// Keeps the low 32 bits only, because the messages print the address with %08x, which takes an
// unsigned int.
unsigned low_bits(const void* pointer) { return unsigned(reinterpret_cast<uintptr_t>(pointer)); }
}  // namespace

cGame_Utils_Memory* cGame_Utils_Memory::Create() {
    Destroy();
    g_GameMemory = new cGame_Utils_Memory;
    g_GameMemory->Init();
    return g_GameMemory;
}

void cGame_Utils_Memory::Destroy() {
    if (!g_GameMemory)
        return;
    // The hooks run inside this call, while g_GameMemory still points at the emptied instance; it
    // turns null only after the delete.
    g_GameMemory->FreeAll();
    delete g_GameMemory;
    g_GameMemory = nullptr;
}

void cGame_Utils_Memory::Init() {
    // A second Init starts over rather than losing the blocks it holds.
    FreeAll();
    std::memset(m_Blocks, 0, sizeof(m_Blocks));
    m_ScratchSize = GAME_MEMORY_SCRATCH_BYTES;
    // Scratch is taken through Alloc so that it fills a table entry: it counts in TotalAllocated
    // and FreeAll needs no separate step for it.
    m_Scratch = static_cast<uint8_t*>(Alloc(m_ScratchSize));
    // The pool still works without scratch: Alloc is unaffected and ScratchAlloc answers null.
    if (!m_Scratch)
        m_ScratchSize = 0;
    m_ScratchOffset = 0;
    m_Flag = 0;
}

void cGame_Utils_Memory::FreeAll() {
    for (Block& block : m_Blocks) {
        if (!block.m_Pointer)
            continue;
        std::free(block.m_Pointer);
        block.m_Pointer = nullptr;
        block.m_Size = 0;
    }
    m_Scratch = nullptr;
    m_ScratchSize = 0;
    m_ScratchOffset = 0;
    // The counter is shared, so a first Create ends at generation 1; a second Create goes to 2 in
    // Destroy and to 3 in Init.
    m_Generation = ++s_LastGeneration;
    // Hooks come last, when the table is already empty and the generation new.
    for (GameMemoryReleaseHook hook : s_ReleaseHooks)
        if (hook)
            hook();
}

bool game_memory_add_release_hook(GameMemoryReleaseHook hook) {
    // Places fill from the front and are not given back, so a hook added before is met ahead of
    // the first empty place.
    for (GameMemoryReleaseHook& slot : s_ReleaseHooks) {
        if (slot == hook)
            return true;
        if (!slot) {
            slot = hook;
            return true;
        }
    }
    return false;
}

// Free entries hold null, so a search for null must skip them rather than match one.
int cGame_Utils_Memory::FindBlock(const void* pointer) const {
    if (!pointer)
        return -1;
    for (int i = 0; i < GAME_MEMORY_BLOCK_COUNT; ++i)
        if (m_Blocks[i].m_Pointer == pointer)
            return i;
    return -1;
}

void* cGame_Utils_Memory::Alloc(int32_t size) {
    if (size < 0)
        return nullptr;
    for (Block& block : m_Blocks) {
        if (block.m_Pointer)
            continue;
        // Size 0 still takes one byte, as malloc(0) may return null, which would read as a
        // failure; the entry records the 0.
        void* pointer = std::malloc(size > 0 ? size_t(size) : 1);
        if (!pointer)
            return nullptr;
        block.m_Pointer = pointer;
        block.m_Size = size;
        return pointer;
    }
    return nullptr;
}

void cGame_Utils_Memory::Free(void* pointer) {
    // The lookup comes before the release, so a pointer that is not in the table does not reach
    // std::free.
    const int index = FindBlock(pointer);
    if (index < 0) {
        game_fatal_check(MEMORY_SOURCE, 237, "System memory deallocation requested for unknown memory: %08x",
                         low_bits(pointer));
        return;
    }
    std::free(pointer);
    m_Blocks[index].m_Pointer = nullptr;
    m_Blocks[index].m_Size = 0;
    // Freeing the scratch block by its pointer turns scratch allocation off until the next Init.
    if (pointer == m_Scratch) {
        m_Scratch = nullptr;
        m_ScratchSize = 0;
        m_ScratchOffset = 0;
    }
}

void* cGame_Utils_Memory::Realloc(void* pointer, int32_t size) {
    const int index = FindBlock(pointer);
    if (index < 0) {
        game_fatal_check(MEMORY_SOURCE, 177, "System memory reallocation requested for unknown memory: %08x",
                         low_bits(pointer));
        return nullptr;
    }
    // The new block is taken before the old one is touched, so a failure leaves the entry and its
    // contents as they were. A negative size takes the same failure path.
    void* fresh = size >= 0 ? std::malloc(size > 0 ? size_t(size) : 1) : nullptr;
    if (!fresh) {
        game_fatal_check(MEMORY_SOURCE, 187, "System memory reallocation couldn't allocate new size of %d bytes", size);
        return nullptr;
    }
    Block& block = m_Blocks[index];
    // Going from 100 bytes to 40 copies 40; going from 40 to 100 also copies 40 and leaves the
    // last 60 uninitialised.
    const int32_t keep = block.m_Size < size ? block.m_Size : size;
    if (keep > 0)
        std::memcpy(fresh, pointer, size_t(keep));
    std::free(pointer);
    // The entry is reused in place, so this works even with a full table.
    block.m_Pointer = fresh;
    block.m_Size = size;
    // The scratch offset survives the move because the contents were copied, but pieces handed out
    // earlier still point into the freed block.
    if (pointer == m_Scratch) {
        m_Scratch = static_cast<uint8_t*>(fresh);
        m_ScratchSize = size;
        if (m_ScratchOffset > size)
            m_ScratchOffset = size;
    }
    return fresh;
}

void* cGame_Utils_Memory::ScratchAlloc(int32_t n) {
    if (n < 0 || !m_Scratch)
        return nullptr;
    // The sum is made in 64 bits, so a large n cannot wrap round and pass the test.
    if (int64_t(m_ScratchOffset) + n > m_ScratchSize)
        return nullptr;
    void* pointer = m_Scratch + m_ScratchOffset;
    // From offset 0, n = 5 gives (0 + 5 + 3) with the low two bits cleared, so 8. The cut to the
    // size on the next line matters once Realloc has given scratch a size that is not a multiple
    // of 4: with size 10, n = 9 rounds to 12 and stops at 10.
    const int64_t next = (int64_t(m_ScratchOffset) + n + 3) & ~int64_t(3);
    m_ScratchOffset = next > m_ScratchSize ? m_ScratchSize : int32_t(next);
    return pointer;
}

int64_t cGame_Utils_Memory::TotalAllocated() const {
    // 64 bits, since the table can hold more than a 32-bit sum of sizes. Scratch counts in full,
    // however little of it is in use.
    int64_t total = 0;
    for (const Block& block : m_Blocks)
        if (block.m_Pointer)
            total += block.m_Size;
    return total;
}

void game_memory_report() {
    const int64_t total = g_GameMemory ? g_GameMemory->TotalAllocated() : 0;
    engine_log("*** MEMORY REPORT BEGINS***");
    engine_log("Total memory allocated: %lld bytes (%lld MB)", (long long)total, (long long)(total >> 20));
    engine_log("*** MEMORY REPORT ENDS***");
}
