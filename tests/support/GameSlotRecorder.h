#pragma once
// Replaces the functions of game slots with recorders that note each call's slot name.
// One recorder is current at a time; Capture keeps the names, so the slots' tables
// must outlive the recording.

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/core/game_slot.h"

class GameSlotRecorder {
public:
    static constexpr size_t CAPACITY = 512;

    GameSlotRecorder() { Current() = this; }
    ~GameSlotRecorder() { Current() = nullptr; }
    GameSlotRecorder(const GameSlotRecorder&) = delete;
    GameSlotRecorder& operator=(const GameSlotRecorder&) = delete;

    // Every named slot of a table, up to its end marker.
    void Capture(GameSlot* slots, size_t capacity) {
        for (size_t i = 0; i < capacity && slots[i].m_Name; ++i)
            Capture(slots[i]);
    }
    template <size_t N>
    void Capture(GameSlot (&slots)[N]) {
        Capture(slots, N);
    }
    void Capture(GameSlot& slot) {
        if (!slot.m_Name || m_Names.size() >= CAPACITY)
            return;
        slot.m_Fn = Recorders()[m_Names.size()];
        m_Names.push_back(slot.m_Name);
    }

    std::vector<std::string> m_Calls;

private:
    static GameSlotRecorder*& Current() {
        static GameSlotRecorder* current = nullptr;
        return current;
    }
    template <size_t I>
    static void Record() {
        if (GameSlotRecorder* r = Current())
            r->m_Calls.push_back(r->m_Names[I]);
    }
    template <size_t... I>
    static constexpr std::array<void (*)(), sizeof...(I)> MakeRecorders(std::index_sequence<I...>) {
        return {&Record<I>...};
    }
    static const std::array<void (*)(), CAPACITY>& Recorders() {
        static constexpr std::array<void (*)(), CAPACITY> recorders =
            MakeRecorders(std::make_index_sequence<CAPACITY>{});
        return recorders;
    }

    std::vector<std::string> m_Names;
};
