#pragma once
// One call of the start-up steps or of the frame tick: the operation's name and the
// function that runs it. A null function means the module is not in the game yet: the
// call is skipped. Tables of slots end at the first slot without a name.
#include <cstddef>

struct GameSlot {
    const char* m_Name;
    void (*m_Fn)();
};

// Runs every slot of a table up to its end marker or its capacity, in order.
inline void game_slots_run(const GameSlot* slots, size_t capacity) {
    for (size_t i = 0; i < capacity && slots[i].m_Name; ++i)
        if (slots[i].m_Fn)
            slots[i].m_Fn();
}

template <size_t N>
inline void game_slots_run(const GameSlot (&slots)[N]) {
    game_slots_run(slots, N);
}
