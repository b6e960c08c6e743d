#pragma once
// What the painting tests share: a sprite table loaded from a writer for the life of a
// test, and small 8-bit surfaces with a guard band that shows writes outside them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/core/game_memory.h"
#include "game/paint/drawing_target.h"
#include "tests/support/SpriteDataBuilder.h"

// Loads `writer` in SetUp (a game memory pool for its block) and frees the pool after.
class SpriteTableTest : public ::testing::Test {
protected:
    void LoadTable(const SpriteDataWriter& writer) {
        cGame_Utils_Memory::Create();
        m_Loaded = true;
        ASSERT_TRUE(sprite_data_load_writer(writer)) << sprite_data_last_error();
    }
    void TearDown() override {
        if (m_Loaded)
            cGame_Utils_Memory::Destroy();
    }

private:
    bool m_Loaded = false;
};

// A surface of `width` x `height` pixels inside a guard band of GUARD bytes on every side.
class GuardedSurface {
public:
    static constexpr int GUARD = 16;
    static constexpr uint8_t GUARD_BYTE = 0xA5;

    GuardedSurface(int width, int height, uint8_t fill = 0)
        : m_Width(width),
          m_Height(height),
          m_Pitch(width + 2 * GUARD),
          m_Bytes(size_t(m_Pitch) * size_t(height + 2 * GUARD), GUARD_BYTE) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                At(x, y) = fill;
    }
    uint8_t& At(int x, int y) { return m_Bytes[size_t(y + GUARD) * size_t(m_Pitch) + size_t(x + GUARD)]; }
    uint8_t At(int x, int y) const { return m_Bytes[size_t(y + GUARD) * size_t(m_Pitch) + size_t(x + GUARD)]; }
    // A target over the surface at screen (x, y) and `zoom`: its full-size sides are the
    // pixel sides << zoom.
    DrawingTarget Target(int16_t x, int16_t y, uint16_t zoom) {
        return DrawingTarget{&At(0, 0),         x,   y, uint16_t(m_Width << zoom), uint16_t(m_Height << zoom),
                             uint16_t(m_Pitch), zoom};
    }
    // True while nothing outside the surface was written.
    bool GuardIntact() const {
        for (int y = -GUARD; y < m_Height + GUARD; ++y)
            for (int x = -GUARD; x < m_Width + GUARD; ++x)
                if ((x < 0 || y < 0 || x >= m_Width || y >= m_Height) && At(x, y) != GUARD_BYTE)
                    return false;
        return true;
    }
    std::vector<uint8_t> Pixels() const {
        std::vector<uint8_t> out;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                out.push_back(At(x, y));
        return out;
    }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

private:
    int m_Width;
    int m_Height;
    int m_Pitch;
    std::vector<uint8_t> m_Bytes;
};
