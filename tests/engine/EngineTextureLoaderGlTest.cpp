// Texture loading of the platform engine: variants, PVR validation, the synchronous load and
// the asynchronous loader thread (these tests also run under ThreadSanitizer).
#include <gtest/gtest.h>

#include <png.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/HelixEngineiPhone.h"
#include "hud/IExternalObject.h"
#include "platform/host/HeadlessGL.h"
#include "platform/host/ResourceRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Keeps borrowed pointers in the order the engine reports them. A failed load is reported like a
// good one, so the size counts ended async loads, not successes.
struct LoadRecorder : IExternalObject {
    void OnDataLoaded(DataBase* resource) override { m_Loaded.push_back(resource); }
    std::vector<DataBase*> m_Loaded;
};

// Writes the lowest byte first whatever the host's byte order: 52 becomes the bytes 34 00 00 00 in
// hex.
std::string u32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// A legacy PVR file: 52-byte header (length, height, width, ..., tag at 44), then the data.
std::string pvr_with_header(uint32_t width, uint32_t height, uint32_t headerLength, size_t dataBytes) {
    // headerLength is only the value stored in the first field; the header built here stays 52
    // bytes. With 5000 and 1024 data bytes the file is 1076 bytes long, so the stated header ends
    // past it.
    std::string header = u32(headerLength) + u32(height) + u32(width);
    // Three fields fill bytes 0 to 11; the zero padding up to 44 puts the tag at its offset, and
    // the second resize completes the 52 bytes.
    header.resize(44, '\0');
    header += u32(0x21525650);
    header.resize(52, '\0');
    return header + std::string(dataBytes, '\x55');
}

bool write_png(const std::string& path, int width, int height) {
    // libpng's simplified API needs the struct zeroed and the version set before the write call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0x80);
    // A row stride of 0 lets libpng work it out from the width and format, and RGBA needs no
    // colour map, hence the null. The call returns nonzero on success.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

// Gives each test its own GL context, temporary directory and engine. The engine is deleted in
// TearDown, while the context, the directory and the recorder it points to still exist, as members
// go only after that.
class GlEngineTextures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_GL.Create(64, 64));
        // Both the data home and the resource root point at the temporary directory before the
        // engine is built, so names without a path are looked up among the test's own files.
        setenv("XDG_DATA_HOME", m_Dir.Path().c_str(), 1);
        host::resource_root_set(m_Dir.Path());
        HelixEngineConfig config = helix_startup_config();
        m_Engine = new HelixEngineiPhone(&config);
        m_Engine->SetExternalSystemHandler(&m_Recorder);
    }
    void TearDown() override {
        delete m_Engine;
        host::resource_root_set("");
    }
    // Runs frames until nothing is pending (bounded).
    void RunFrames() {
        // Update takes finished loads over on this thread, and the sleep leaves the loader thread
        // time to work. After 20000 rounds, at least a second of sleeping, it returns with loads
        // still pending, so callers must check the outcome themselves.
        for (int i = 0; i < 20000 && m_Engine->GetPendingLoadCount() > 0; ++i) {
            m_Engine->Update(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    std::string Raw(const char* name, size_t bytes) {
        m_Dir.Write(name, std::string(bytes, '\x11'));
        return m_Dir.File(name);
    }
    // Callers often pass c_str() of the returned temporary, which dies at the end of that
    // statement; an async load therefore cannot keep the pointer.
    std::string Png(const std::string& name) {
        std::string path = m_Dir.File(name + ".png");
        EXPECT_TRUE(write_png(path, 64, 64));
        return path;
    }
    host::HeadlessGL m_GL;
    TempDir m_Dir;
    // Starts null because TearDown also runs when the assertion in SetUp fails, and deleting null
    // does nothing.
    HelixEngineiPhone* m_Engine = nullptr;
    LoadRecorder m_Recorder;
};

}  // namespace

TEST_F(GlEngineTextures, PvrHeaderAndSizesAreValidated) {
    // width and height are the sizes passed by the caller, 0 for none; a valid header overrides
    // them, as 64 wins over 8 in the first case. Data takes half a byte per pixel: 64 x 32 needs
    // 1024 bytes. The 60 x 64 case carries its full 1920 bytes, so only its width can make it
    // fail.
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;
        bool ok;
        int expectWidth;
    } cases[] = {
        {"header gives the size", pvr_with_header(64, 32, 52, 64 * 32 / 2), 8, 8, true, 64},
        {"header length past the end", pvr_with_header(64, 32, 5000, 64 * 32 / 2), 0, 0, false, 0},
        {"too little data", pvr_with_header(64, 64, 52, 100), 0, 0, false, 0},
        {"not a power of two", pvr_with_header(60, 64, 52, 60 * 64 / 2), 0, 0, false, 0},
        {"raw data of the given size", std::string(128 * 128 / 2, 'x'), 128, 128, true, 128},
        {"raw data too short", std::string(100, 'x'), 128, 128, false, 0},
        {"short file without sizes", std::string(20, 'x'), 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        m_Dir.Write("t.pvr", c.bytes);
        // A capture for each case, so that an error logged by an earlier one cannot satisfy the
        // check below.
        LogCapture log;
        DataTexture texture;
        std::string path = m_Dir.File("t.pvr");
        bool ok = m_Engine->LoadTextureFile(&texture, path.c_str(), false, c.width, c.height, false);
        EXPECT_EQ(ok, c.ok) << c.what;
        if (ok) {
            EXPECT_EQ(texture.GetImageWidth(), float(c.expectWidth)) << c.what;
            EXPECT_NE(texture.GetRawData(), nullptr);
        } else {
            EXPECT_TRUE(log.Contains("PVR ERROR")) << c.what;
        }
    }
}

TEST_F(GlEngineTextures, RawPvrOfAVariantIsTwiceTheSize) {
    m_Dir.Write("big@2x.pvr", std::string(512 * 512 / 2, 'x'));
    DataTexture texture;
    texture.SetVariant(1);
    std::string path = m_Dir.File("big.pvr");
    ASSERT_TRUE(m_Engine->LoadTextureFile(&texture, path.c_str(), false, 256, 256, false));
    EXPECT_EQ(texture.GetImageWidth(), 512.0f);
    LogCapture log;
    EXPECT_FALSE(m_Engine->LoadTextureFile(nullptr, path.c_str(), false, 1, 1, false));
    EXPECT_TRUE(log.Contains("Destination DataTexture object is NULL!"));
    EXPECT_FALSE(m_Engine->LoadTextureFile(&texture, "", false, 1, 1, false));
    EXPECT_TRUE(log.Contains("Missing Texture: "));
}

TEST_F(GlEngineTextures, VariantProbeOrder) {
    // Empty files are enough: the probe goes by which names exist, not by what they hold.
    m_Dir.Write("a.png", "");
    m_Dir.Write("a@2x.png", "");
    m_Dir.Write("a~tablet.png", "");
    m_Dir.Write("a@2x~tablet.png", "");
    m_Dir.Write("b@2x.png", "");
    m_Dir.Write("c@3x.png", "");
    std::string a = m_Dir.File("a.png"), b = m_Dir.File("b.png"), c = m_Dir.File("c.png");
    // A reference to the engine's live configuration, so each case takes effect at the next probe
    // without a restart.
    HelixEngineConfig& config = m_Engine->GetConfig();
    // Variants are 0 plain, 1 @2x, 2 ~tablet, 3 @2x~tablet and 4 @3x. A missing best match falls
    // back: b has only @2x, so a tablet at scale 1 gets 1, and a at scale 3 has no @3x and gets 3
    // ahead of 1. With nothing suitable the answer is 0, even though c.png itself does not exist.
    struct Case {
        int device;
        float scale;
        const std::string* path;
        int variant;
    } cases[] = {
        {2, 2.0f, &a, 3}, {2, 1.0f, &a, 2}, {1, 2.0f, &a, 1}, {1, 1.0f, &a, 0},
        {2, 1.0f, &b, 1}, {1, 3.0f, &c, 4}, {1, 3.0f, &a, 3}, {1, 1.0f, &c, 0},
    };
    for (const Case& k : cases) {
        config.m_DeviceType = k.device;
        config.m_ContentScale = k.scale;
        EXPECT_EQ(m_Engine->GetTextureVariant(k.path->c_str()), k.variant)
            << k.device << " " << k.scale << " " << *k.path;
    }
    EXPECT_EQ(m_Engine->GetTextureVariant(nullptr), 0);
}

TEST_F(GlEngineTextures, AsyncLoadsShareOneThreadAndTheNextStartsAnother) {
    LogCapture log;
    std::vector<DataTexture*> textures;
    for (int i = 0; i < 3; ++i) {
        textures.push_back(m_Engine->DataLoadTextureAsync(Png("q" + std::to_string(i)).c_str(), 0, 0, false, 0));
        ASSERT_NE(textures.back(), nullptr);
    }
    // No frame has run yet, so all three must still count as pending, however far the loader
    // thread has got.
    EXPECT_EQ(m_Engine->GetPendingLoadCount(), 3);
    RunFrames();
    EXPECT_EQ(m_Engine->GetPendingLoadCount(), 0);
    EXPECT_EQ(m_Engine->GetLoaderThreadStarts(), 1);
    EXPECT_FALSE(m_Engine->IsLoaderThreadRunning());
    ASSERT_EQ(m_Recorder.m_Loaded.size(), 3u);
    for (DataTexture* t : textures)
        EXPECT_EQ(t->GetLoadState(), DATA_STATE_READY);
    EXPECT_EQ(log.Count("DataLoad thread started!!"), 1);
    EXPECT_EQ(log.Count("DataLoad thread finished!!"), 1);

    // The first thread has ended by now, so this load has to start another; the start count is
    // cumulative and goes to 2.
    DataTexture* fourth = m_Engine->DataLoadTextureAsync(Png("q3").c_str(), 0, 0, false, 0);
    ASSERT_NE(fourth, nullptr);
    RunFrames();
    EXPECT_EQ(m_Engine->GetLoaderThreadStarts(), 2);
    EXPECT_EQ(fourth->GetLoadState(), DATA_STATE_READY);
}

TEST_F(GlEngineTextures, FailedAsyncLoadsEndFailedAndAreReported) {
    // A missing file still yields a texture object here; the failure shows only later, in its load
    // state.
    DataTexture* missing = m_Engine->DataLoadTextureAsync(m_Dir.File("none.raw").c_str(), 64, 64, false, 0);
    // Read fine, but this GL takes no compressed textures: the creation fails.
    DataTexture* refused = m_Engine->DataLoadTextureAsync(Raw("pvr.raw", 64 * 64 / 2).c_str(), 64, 64, false, 0);
    ASSERT_TRUE(missing && refused);
    RunFrames();
    EXPECT_EQ(missing->GetLoadState(), DATA_STATE_FAILED);
    EXPECT_EQ(refused->GetLoadState(), DATA_STATE_FAILED);
    // The bytes that were read must not stay behind when the GL texture cannot be made.
    EXPECT_EQ(refused->GetRawData(), nullptr);
    ASSERT_EQ(m_Recorder.m_Loaded.size(), 2u);
}

TEST_F(GlEngineTextures, SyncLoadWaitsForPendingAsyncLoads) {
    LogCapture log;
    DataTexture* a = m_Engine->DataLoadTextureAsync(Png("a").c_str(), 0, 0, false, 0);
    DataTexture* b = m_Engine->DataLoadTextureAsync(Png("b").c_str(), 0, 0, false, 0);
    ASSERT_TRUE(a && b);
    // No frames are run by the test here: the synchronous call itself has to finish a and b before
    // it returns.
    DataTexture* c = m_Engine->DataLoadTexture(Png("c").c_str(), 0, 0, false, 0);
    EXPECT_NE(c, nullptr);
    EXPECT_TRUE(log.Contains("waiting for Async load to finish"));
    EXPECT_EQ(m_Engine->GetPendingLoadCount(), 0);
    EXPECT_EQ(a->GetLoadState(), DATA_STATE_READY);
    EXPECT_EQ(b->GetLoadState(), DATA_STATE_READY);
    // Two, not three: the synchronous load is not reported to the handler.
    EXPECT_EQ(m_Recorder.m_Loaded.size(), 2u);
}

TEST_F(GlEngineTextures, ReleaseDuringALoadIsDeferred) {
    DataTexture* t = m_Engine->DataLoadTextureAsync(Png("r").c_str(), 0, 0, false, 0);
    ASSERT_NE(t, nullptr);
    m_Engine->ReleaseData(t);
    // The load has not been taken over by a frame yet, so the release is only noted and the
    // texture can still be found by name.
    EXPECT_EQ(m_Engine->GetDeferredReleaseCount(), 1);
    EXPECT_EQ(m_Engine->FindData("r"), t);
    RunFrames();
    // RunFrames stops as soon as nothing is pending, which can be before the deferred release is
    // carried out. From here t may dangle, so the checks go by name.
    m_Engine->Update(1.0f / 60.0f);  // the frame after the load ended destroys it
    EXPECT_EQ(m_Engine->FindData("r"), nullptr);
    EXPECT_EQ(m_Engine->GetDeferredReleaseCount(), 0);
}

TEST_F(GlEngineTextures, ShutdownWithLoadsInFlightStopsTheThread) {
    for (int i = 0; i < 4; ++i) {
        m_Engine->DataLoadTextureAsync(Png("s" + std::to_string(i)).c_str(), 0, 0, false, 0);
    }
    // No frame runs first, so loads may be queued, being read or waiting to be taken over.
    // TearDown then deletes the engine after it was shut down.
    m_Engine->Shutdown();
    EXPECT_FALSE(m_Engine->IsLoaderThreadRunning());
}

TEST_F(GlEngineTextures, InitAfterShutdownWithLoadsQueuedStartsEmpty) {
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(m_Engine->DataLoadTextureAsync(Png("z" + std::to_string(i)).c_str(), 0, 0, false, 0), nullptr);
    m_Engine->Shutdown();
    m_Engine->Init();
    m_Engine->SetExternalSystemHandler(&m_Recorder);
    // Drops whatever the first run reported, pointers to textures that are gone, so that the count
    // at the end covers only the restarted engine.
    m_Recorder.m_Loaded.clear();
    // A count left over would make the load below wait for textures that no longer exist.
    ASSERT_EQ(m_Engine->GetPendingLoadCount(), 0);
    DataTexture* now = m_Engine->DataLoadTexture(Png("after").c_str(), 0, 0, false, 0);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->GetLoadState(), DATA_STATE_READY);

    DataTexture* queued = m_Engine->DataLoadTextureAsync(Png("later").c_str(), 0, 0, false, 0);
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(m_Engine->GetPendingLoadCount(), 1);
    RunFrames();
    EXPECT_EQ(queued->GetLoadState(), DATA_STATE_READY);
    // Only the async load is reported; the synchronous one before it leaves no entry.
    ASSERT_EQ(m_Recorder.m_Loaded.size(), 1u);
    EXPECT_EQ(m_Recorder.m_Loaded[0], queued);
}

TEST_F(GlEngineTextures, SyncPngLoadIsReadyInASlot) {
    ASSERT_TRUE(write_png(m_Dir.File("hud.png"), 64, 32));
    DataTexture* t = m_Engine->LoadTexture("hud", "png", 0, 0, false, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetLoadState(), DATA_STATE_READY);
    EXPECT_NE(t->GetGLName(), 0u);
    // The texture is registered under its name without the extension.
    EXPECT_EQ(m_Engine->FindData("hud"), t);
    LogCapture log;
    EXPECT_EQ(m_Engine->LoadTexture("nothing", "png", 0, 0, false, 0), nullptr);
    EXPECT_TRUE(log.Contains("Missing Texture"));
    EXPECT_EQ(m_Engine->LoadTexture("../escape", "png", 0, 0, false, 0), nullptr);
}

TEST_F(GlEngineTextures, NamePrefixChoosesThePixelFormat) {
    // Both names begin with 565_, but the prefix counts only when enough follows it: two
    // characters give RGB565, one leaves the image at RGBA8888.
    ASSERT_TRUE(write_png(m_Dir.File("565_ab.png"), 64, 64));
    ASSERT_TRUE(write_png(m_Dir.File("565_a.png"), 64, 64));
    DataTexture* packed = m_Engine->LoadTexture("565_ab", "png", 0, 0, false, 0);
    DataTexture* plain = m_Engine->LoadTexture("565_a", "png", 0, 0, false, 0);
    ASSERT_TRUE(packed && plain);
    EXPECT_EQ(packed->GetFormat(), uint32_t(TEXTURE_FORMAT_RGB565));
    EXPECT_EQ(plain->GetFormat(), uint32_t(TEXTURE_FORMAT_RGBA8888));
}

TEST_F(GlEngineTextures, PixelsOfAnySizeGoToAPowerOfTwoTexture) {
    std::vector<uint8_t> pixels(100 * 30 * 4, 0xAB);  // exactly w x h: nothing beyond is read
    DataTexture* t = m_Engine->CreateTextureFromPixels(pixels.data(), TEXTURE_FORMAT_RGBA8888, 100.0f, 30.0f);
    ASSERT_NE(t, nullptr);
    // Nothing was loaded from a file, so the state stays idle, not ready. The texture grows to 128
    // x 32, the next powers of two, while the image keeps its width of 100.
    EXPECT_EQ(t->GetLoadState(), DATA_STATE_IDLE);
    EXPECT_EQ(t->GetTexturePixelWidth(), 128.0f);
    EXPECT_EQ(t->GetTexturePixelHeight(), 32.0f);
    EXPECT_EQ(t->GetImageWidth(), 100.0f);
    m_Engine->ReleaseData(t);  // state 0: destroyed at once
    EXPECT_EQ(m_Engine->GetDeferredReleaseCount(), 0);
}
