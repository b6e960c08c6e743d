// The session's own drawing: the file preview block and its 512 x 512 check, the snapshot
// without a main view, object pictures through the cache (huge times too).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/files/park_file_info.h"
#include "game/map/map.h"
#include "game/map/park_map.h"
#include "game/map/plugin.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_list.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/peeps/peep_record.h"
#include "tests/support/GameSessionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScenarioBuilderFixtures.h"

extern uint16_t g_ListWindowFlags;

namespace {

using GameSessionDraw = GameSessionTest;

// A packaged scenario of the builder's, copied into the session's folder.
class GameSessionFilePreview : public GameSessionTest {
protected:
    static void SetUpTestSuite() { ASSERT_FALSE(ScenarioFixtureFolder::Path().empty()); }
    void SetUp() override {
        GameSessionTest::SetUp();
        ASSERT_TRUE(ScenarioFixtureFolder::CopyInto(m_Dir.Path(), {NAME}));
        ASSERT_TRUE(file_read_extension_info(NAME, FILER_PATH_RESOURCES, &m_Info, nullptr, nullptr, true));
        ASSERT_EQ(m_Info.m_HasPreview, 1);
    }
    static constexpr const char* NAME = "Birch Heights.sea";
    FileExtensionInfo m_Info{};
};

// A preview block as a park file holds it: width, height, pixels, blue-green-red palette.
std::vector<uint8_t> preview_block(int width, int height) {
    std::vector<uint8_t> block(GameSession::FILE_PREVIEW_BLOCK_BYTES, 7);
    block[0] = uint8_t(width);
    block[1] = uint8_t(width >> 8);
    block[2] = uint8_t(height);
    block[3] = uint8_t(height >> 8);
    return block;
}

}  // namespace

TEST_F(GameSessionDraw, OnlyAWhole512By512PreviewBlockIsTaken) {
    const struct {
        const char* m_What;
        int m_Width, m_Height;
        size_t m_Size;
        bool m_Taken;
    } cases[] = {
        {"whole", 512, 512, GameSession::FILE_PREVIEW_BLOCK_BYTES, true},
        {"longer", 512, 512, GameSession::FILE_PREVIEW_BLOCK_BYTES + 10, true},
        {"short by one", 512, 512, GameSession::FILE_PREVIEW_BLOCK_BYTES - 1, false},
        {"narrow", 256, 512, GameSession::FILE_PREVIEW_BLOCK_BYTES, false},
        {"tall", 512, 1024, GameSession::FILE_PREVIEW_BLOCK_BYTES, false},
        {"empty", 0, 0, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_What);
        std::vector<uint8_t> block = preview_block(c.m_Width, c.m_Height);
        block.resize(c.m_Size, 7);
        LogCapture log;
        // A refused block also drops the preview loaded before it.
        ASSERT_TRUE(
            m_Session->LoadFilePreview(preview_block(512, 512).data(), GameSession::FILE_PREVIEW_BLOCK_BYTES, 0));
        EXPECT_EQ(m_Session->LoadFilePreview(block.data(), block.size(), 0), c.m_Taken);
        EXPECT_EQ(m_Session->HasFilePreview(), c.m_Taken);
        EXPECT_EQ(log.Contains("File preview"), !c.m_Taken);
    }
    EXPECT_FALSE(m_Session->LoadFilePreview(nullptr, GameSession::FILE_PREVIEW_BLOCK_BYTES, 0));
    ASSERT_TRUE(m_Session->LoadFilePreview(preview_block(512, 512).data(), GameSession::FILE_PREVIEW_BLOCK_BYTES, 0));
    m_Session->ClearFilePreview();
    EXPECT_FALSE(m_Session->HasFilePreview());
    // Without a renderer the draw does nothing.
    m_Session->DrawFilePreview(0, 0, 100, 100, 4096, -3, 2.0f);
}

TEST_F(GameSessionDraw, ASnapshotWithoutAMainViewLogsAndNamesNoFile) {
    LogCapture log;
    EXPECT_EQ(m_Session->TakeScreenSnapshot(2), nullptr);
    EXPECT_TRUE(log.Contains("Screen snapshot - size 2"));
}

TEST_F(GameSessionDraw, ObjectPicturesGoThroughTheCacheAndNullEntriesAreSkipped) {
    SpritePreviewRecord record{};
    record.m_FrameCount = 1;
    const SpritePreviewCache& cache = *m_Session->GetGameInterface()->GetSpritePreviewCache();
    const int before = cache.Counts().m_Draws;
    m_Session->DrawObjectButtonImage(&record, 1, 0, 8.5f, 0, 0, 10, 10);
    m_Session->DrawObjectButtonImage(nullptr, 1, 0, 1.0f, 0, 0, 10, 10);
    m_Session->DrawObjectButtonImage(&record, 0, 0, 1.0e30f, 0, 0, 10, 10);
    EXPECT_EQ(cache.Counts().m_Draws, before + 2);
    m_Session->DrawParkMap(10, 20);  // the map has no view: nothing
}

// A reload of the objects lays their images out anew: a picture drawn before it, under an
// image id another object may now hold, is not shown again.
TEST_F(GameSessionDraw, AnObjectReloadEmptiesThePictureCache) {
    SpritePreviewRecord record{};
    record.m_FrameCount = 1;
    record.m_ImagesPerFrame = 1;
    record.m_Images[0][0] = OBJECT_IMAGE_FIRST + 1;
    record.m_IdentityA = 6;
    record.m_IdentityB = 4;
    record.m_IdentityWord = record.m_Images[0][0];
    GameSession::MeasureSpritePreview(record);
    const SpritePreviewCache& cache = *m_Session->GetGameInterface()->GetSpritePreviewCache();
    m_Session->DrawObjectButtonImage(&record, 0, 0, 0.0f, 0, 0, 10, 10);
    ASSERT_GE(cache.Find(&record), 0);
    const int resets = cache.Counts().m_Resets;
    plugin_reinit_all();
    EXPECT_EQ(cache.Counts().m_Resets, resets + 1);
    EXPECT_LT(cache.Find(&record), 0);
}

// The packaged file is read through the file layer's descrambling handle, as the loader reads it.
TEST_F(GameSessionFilePreview, AScenarioFilesPreviewIsReadWithItsGrey) {
    EXPECT_TRUE(m_Session->LoadFilePreview(NAME, FILER_PATH_RESOURCES, m_Info, 10));
    EXPECT_TRUE(m_Session->HasFilePreview());
    EXPECT_EQ(m_Session->GetFilePreviewGrey(), 10);
    EXPECT_TRUE(m_Session->LoadFilePreview(NAME, FILER_PATH_RESOURCES, m_Info, 0));
    EXPECT_EQ(m_Session->GetFilePreviewGrey(), 0);
}

// Whatever is wrong with the file, the answer is a line and no preview.
TEST_F(GameSessionFilePreview, AFileWithoutAReadablePreviewLeavesNone) {
    FileExtensionInfo none = m_Info;
    none.m_HasPreview = 0;
    FileExtensionInfo beyond = m_Info;
    beyond.m_PreviewOffset = 0x7FFFFFFF;
    const struct {
        const char* m_What;
        const char* m_Name;
        int m_Location;
        const FileExtensionInfo* m_Info;
    } cases[] = {
        {"no preview", NAME, FILER_PATH_RESOURCES, &none},
        {"no file", "Missing.sea", FILER_PATH_RESOURCES, &m_Info},
        {"no name", nullptr, FILER_PATH_RESOURCES, &m_Info},
        {"another folder", NAME, FILER_PATH_ABSOLUTE, &m_Info},
        {"an offset past the file", NAME, FILER_PATH_RESOURCES, &beyond},
        // The same bytes read as a player's file are not descrambled: no preview block in them.
        {"not descrambled", NAME, FILER_PATH_DOCUMENTS, &m_Info},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_What);
        ASSERT_TRUE(m_Session->LoadFilePreview(NAME, FILER_PATH_RESOURCES, m_Info, 0));
        LogCapture log;
        EXPECT_FALSE(m_Session->LoadFilePreview(c.m_Name, c.m_Location, *c.m_Info, 0));
        EXPECT_FALSE(m_Session->HasFilePreview());
        EXPECT_TRUE(log.Contains("File preview"));
    }
    // A file cut short after it was listed.
    std::filesystem::resize_file(m_Dir.File(NAME), std::filesystem::file_size(m_Dir.File(NAME)) / 2);
    LogCapture log;
    EXPECT_FALSE(m_Session->LoadFilePreview(NAME, FILER_PATH_RESOURCES, m_Info, 0));
    EXPECT_FALSE(m_Session->HasFilePreview());
    EXPECT_TRUE(log.Contains("File preview"));
}

// The map's picture lands in its surface's drawing area, row for row as the renderer uploads it
// (the surface's bitmap is wider than the map: its full rows lie farther apart).
TEST_F(GameSessionDraw, TheParkMapsPictureFillsItsSurfacesDrawingArea) {
    ASSERT_NE(m_Session->OpenParkMap(176, 128, 0.5f), nullptr);
    for (int i = 0; i < PARK_MAP_SIZE / PARK_MAP_ROWS_PER_UPDATE; ++i)
        park_map_update();
    const int view = park_map_record().m_View;
    ASSERT_GE(view, 0);
    m_Session->DrawParkMap(10, 20);
    const IndexedBitmap* bitmap = m_Session->GetGameInterface()->GetViewList()->View(view)->m_Bitmap;
    ASSERT_NE(bitmap, nullptr);
    ASSERT_GT(bitmap->GetWidth(), PARK_MAP_SIZE);
    ASSERT_EQ(bitmap->GetClipWidth(), PARK_MAP_SIZE);
    ASSERT_EQ(bitmap->GetClipHeight(), PARK_MAP_SIZE);
    const uint8_t* image = park_map_image();
    int differing = 0;
    for (int row = 0; row < PARK_MAP_SIZE; ++row)
        differing += std::memcmp(bitmap->GetPixels() + size_t(row) * size_t(bitmap->GetPitch()),
                                 image + size_t(row) * PARK_MAP_SIZE, PARK_MAP_SIZE) != 0;
    EXPECT_EQ(differing, 0);
    m_Session->CloseParkMap();
}

namespace {

// The map's surface drawn frame after frame while the park changes under it.
struct ParkMapSurface : GameSessionTest {
    void TearDown() override {
        m_Session->CloseParkMap();
        view_set_rotation_cache(0, 0);
        g_ListWindowFlags = 0;
        GameSessionTest::TearDown();
    }
    static void Picture() {
        for (int i = 0; i < PARK_MAP_SIZE / PARK_MAP_ROWS_PER_UPDATE; ++i)
            park_map_update();
    }
    const IndexedBitmap& Surface() const {
        return *m_Session->GetGameInterface()->GetViewList()->View(park_map_record().m_View)->m_Bitmap;
    }
    std::vector<uint8_t> Shown() const {
        std::vector<uint8_t> area(size_t(PARK_MAP_SIZE) * PARK_MAP_SIZE);
        const IndexedBitmap& b = Surface();
        for (int r = 0; r < PARK_MAP_SIZE; ++r)
            std::memcpy(area.data() + size_t(r) * PARK_MAP_SIZE, b.GetPixels() + size_t(r) * size_t(b.GetPitch()),
                        PARK_MAP_SIZE);
        return area;
    }
    // The picture made afresh: the image with this frame's dots.
    static std::vector<uint8_t> Fresh() {
        std::vector<uint8_t> picture(park_map_image(), park_map_image() + PARK_MAP_SIZE * PARK_MAP_SIZE);
        if (park_map_record().m_Mode == PARK_MAP_MODE_RIDES)
            park_map_draw_vehicles(picture.data());
        else
            park_map_draw_peeps(picture.data());
        return picture;
    }
    static SpriteRecord* Add(int list, int kind, int x, int y) {
        SpriteRecord* s = sprite_allocate(0);
        if (s == nullptr)
            return nullptr;
        sprite_move_to_list(s, uint8_t(list));
        s->m_Kind = uint8_t(kind);
        if (kind == SPRITE_KIND_PERSON)
            peep_set_field_u8(*s, PEEP_FIELD_TYPE, uint8_t(PEEP_TYPE_GUEST));
        sprite_move(s, x, y, 14 * 8);
        return s;
    }
};

}  // namespace

// Each frame's picture reaches the surface whole and right, though only what changed is written:
// the record names a new picture only when it changed, and its rectangles hold every pixel that
// did, few and small when little moved.
TEST_F(ParkMapSurface, OnlyWhatChangesIsWrittenAndTheSurfaceHoldsTheFreshPicture) {
    ASSERT_NE(m_Session->OpenParkMap(176, 128, 0.5f), nullptr);
    Picture();
    SpriteRecord* walker = Add(SPRITE_LIST_PEOPLE, SPRITE_KIND_PERSON, 40 * 32 + 16, 40 * 32 + 16);
    ASSERT_NE(walker, nullptr);
    SpriteRecord* crowd = nullptr;
    enum Expect { WHOLE, SAME, PART };
    struct Step {
        const char* m_What;
        std::function<void()> m_Change;
        Expect m_Expect;
        int m_MaxRows;  // of PART: the rows the rectangles may span
    };
    const Step steps[] = {
        {"the first picture", [] {}, WHOLE, 0},
        {"nothing moved", [] {}, SAME, 0},
        {"the map zoomed", [this] { m_Session->SetMapWindowScale(1.5f); }, SAME, 0},
        {"a guest steps a tile", [&] { sprite_move(walker, walker->m_X + 32, walker->m_Y, walker->m_Z); }, PART, 3},
        {"a guest is highlighted",
         [&] {
             walker->m_Flags |= 0x0200;
             g_ListWindowFlags = 0x0002 | 0x8000;
         },
         PART, 3},
        {"the highlight blinks", [] { g_ListWindowFlags = 0x0002; }, PART, 3},
        {"a guest leaves the map", [&] { sprite_move(walker, int16_t(0x8000), walker->m_Y, walker->m_Z); }, PART, 3},
        {"land changes",
         [] {
             for (int t = 30; t < 34; ++t)
                 if (TileElement* surface = map_get_surface_element_at(t * 32, 50 * 32))
                     surface_element_set_style(surface, 3);
             Picture();
         },
         PART, 8},
        {"the image is redrawn unchanged", [] { Picture(); }, SAME, 0},
        {"guests all over the park",
         [&] {
             for (int i = 0; i < 200; ++i) {
                 SpriteRecord* s =
                     Add(SPRITE_LIST_PEOPLE, SPRITE_KIND_PERSON, 64 + (i * 373) % 4000, 64 + (i * 911) % 4000);
                 crowd = crowd != nullptr ? crowd : s;
             }
         },
         PART, PARK_MAP_SIZE},
        // The dots after it are drawn one place earlier than before.
        {"a guest of the crowd leaves", [&] { sprite_remove(crowd); }, PART, 3},
        {"the view turns",
         [] {
             view_set_rotation_cache(0, 1);
             Picture();
         },
         WHOLE, 0},
        {"the ride map", [this] { m_Session->SetParkMapMode(PARK_MAP_MODE_RIDES); }, WHOLE, 0},
        {"a train moves", [] { Add(SPRITE_LIST_VEHICLES, SPRITE_KIND_VEHICLE, 60 * 32, 60 * 32); }, PART, 1},
        {"the map opened again", [this] { m_Session->OpenParkMap(176, 128, 0.5f); }, WHOLE, 0},
    };
    std::vector<uint8_t> before;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.m_What);
        step.m_Change();
        const uint32_t stamp = park_map_record().m_PictureStamp;
        if (park_map_record().m_View >= 0)
            before = Shown();
        m_Session->DrawParkMap(10, 20);
        const ParkMapRecord& map = park_map_record();
        ASSERT_GE(map.m_View, 0);
        const std::vector<uint8_t> shown = Shown();
        EXPECT_TRUE(shown == Fresh()) << "the surface holds the picture made afresh";
        EXPECT_NE(map.m_PictureStamp, 0u);
        if (step.m_Expect == SAME) {
            EXPECT_EQ(map.m_PictureStamp, stamp);
            EXPECT_TRUE(shown == before);
            continue;
        }
        EXPECT_NE(map.m_PictureStamp, stamp);
        if (step.m_Expect == WHOLE) {
            EXPECT_EQ(map.m_PictureChangeCount, -1);
            continue;
        }
        ASSERT_GE(map.m_PictureChangeCount, 1);
        ASSERT_LE(map.m_PictureChangeCount, PARK_MAP_CHANGE_RECTS);
        std::vector<bool> named(shown.size(), false);
        int rows = 0;
        for (int i = 0; i < map.m_PictureChangeCount; ++i) {
            const int32_t* r = map.m_PictureChanges[i];
            ASSERT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] >= 1 && r[3] >= 1 && r[0] + r[2] <= PARK_MAP_SIZE &&
                        r[1] + r[3] <= PARK_MAP_SIZE);
            rows += r[3];
            for (int y = r[1]; y < r[1] + r[3]; ++y)
                for (int x = r[0]; x < r[0] + r[2]; ++x)
                    named[size_t(y) * PARK_MAP_SIZE + size_t(x)] = true;
        }
        int unnamed = 0, changed = 0;
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] != before[i]) {
                ++changed;
                unnamed += named[i] ? 0 : 1;
            }
        EXPECT_GT(changed, 0);
        EXPECT_EQ(unnamed, 0) << "of " << changed << " pixels changed";
        EXPECT_LE(rows, step.m_MaxRows);
    }
}
