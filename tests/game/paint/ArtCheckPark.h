#pragma once
// A cleared test park drawn with the build's art: game memory, the build's sprite data, its
// language and the default palette loaded, the tables drawn from the sprite data built as the
// game's start-up builds them (the signs' glyphs among them), screenshots written into a folder
// of the test's own, and the build's object files read from the resource folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/screenshot.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/peeps/guest_trail.h"
#include "game/rides/track_data.h"
#include "tests/support/BuiltLanguage.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"

class ArtCheckPark : public TestParkTest {
protected:
    void SetUp() override {
        cGame_Utils_Memory::Create();
        TestParkTest::SetUp();
        filer_set_search_path(SCREENSHOT_FILE_PATH, m_Documents.Path().c_str());
        guest_trails_restart();
        track_data_init_motion();
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        graphics_init_tables();
        ASSERT_TRUE(built_language_load());
        palette_set_default();
    }
    void TearDown() override {
        game_text_unload_language();
        TestParkTest::TearDown();
        cGame_Utils_Memory::Destroy();
    }

    // The header of the build's object `file` (a test failure when it cannot be read).
    static ObjectHeader BuiltObjectHeader(const std::string& file) {
        std::ifstream object(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + file, std::ios::binary);
        uint8_t raw[OBJECT_HEADER_BYTES] = {};
        EXPECT_TRUE(object.read(reinterpret_cast<char*>(raw), sizeof raw)) << file;
        return object_header_decode(raw);
    }

    // The build's object `file` copied beside the park's (before the builder's Objects lists
    // the folder).
    void Copy(const char* file) {
        std::error_code ec;
        std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + file, m_Resources.File(file),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        EXPECT_FALSE(ec) << file;
    }
    // Loads a listed build object: its slot, or -1.
    int Load(const char* file) {
        const ObjectHeader h = BuiltObjectHeader(file);
        EXPECT_EQ(plugin_load(h), 1) << file;
        int type = -1, slot = -1;
        EXPECT_TRUE(plugin_find_loaded(h, &type, &slot)) << file;
        return slot;
    }

    TempDir m_Documents;
    std::vector<uint8_t> m_SpriteData;
};
