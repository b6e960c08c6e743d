#pragma once
// The pictures the game takes of its park, caught: an engine that keeps what the screenshot
// path hands the photo library, and the scaffolding of the tests that draw the park with the
// build's sprite file through it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "game/paint/palette.h"
#include "tests/support/FakeEngine.h"
#include "tests/support/TempDir.h"

class PhotoEngine : public FakeEngine {
public:
    PhotoEngine() : FakeEngine(&s_Config) {}
    bool SaveImageToPhotos(const void* pixels, int length, int, int) override {
        const auto* bytes = static_cast<const uint8_t*>(pixels);
        m_Pixels.assign(bytes, bytes + length);
        return true;
    }
    std::vector<uint8_t> m_Pixels;  // the last picture, bottom row first

    // The last picture of `width` x `height` RGBA top row first; empty when it is not that size.
    std::vector<uint8_t> TopRowFirst(int width, int height) const {
        std::vector<uint8_t> rgba;
        const size_t row = size_t(width) * 4;
        if (width <= 0 || height <= 0 || m_Pixels.size() != row * size_t(height))
            return rgba;
        rgba.reserve(m_Pixels.size());
        for (int y = height - 1; y >= 0; --y)
            rgba.insert(rgba.end(), m_Pixels.begin() + ptrdiff_t(size_t(y) * row),
                        m_Pixels.begin() + ptrdiff_t(size_t(y + 1) * row));
        return rgba;
    }

private:
    inline static HelixEngineConfig s_Config = helix_startup_config();
};

// The game's memory (made here when no one else has), the engine and the build's sprite file
// read whole (empty when the build has none); Close blacks the palette out again and puts away
// the memory it made.
struct PhotoShoot {
    void Open() {
        if (g_GameMemory == nullptr) {
            cGame_Utils_Memory::Create();
            m_OwnMemory = true;
        }
        m_Engine.Init();
        const std::string sprites = read_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat");
        m_SpriteData.assign(sprites.begin(), sprites.end());
    }
    void Close() {
        std::memset(game_palette, 0, sizeof game_palette);
        if (m_OwnMemory)
            cGame_Utils_Memory::Destroy();
        m_OwnMemory = false;
    }

    PhotoEngine m_Engine;
    std::vector<uint8_t> m_SpriteData;
    bool m_OwnMemory = false;
};
