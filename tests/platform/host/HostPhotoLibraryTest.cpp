// The photo library on this machine: pictures given bottom row first are saved upright in the
// player's Pictures folder, every picture under a name of its own, a failed write is reported
// as failed with nothing replaced, and the engine's System handler hears the outcome on the
// next frame.
#include "platform/host/HostPhotoLibrary.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/HelixEngineiPhone.h"
#include "hud/IExternalObject.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/HostFrameQueue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"

namespace {

// 29 December 2026, 17:05:09 local time.
time_t fixed_clock() {
    // tm_year counts from 1900 and tm_mon from 0, so 11 is December. The fields are local time,
    // which keeps the expected names the same in whatever time zone the test runs.
    struct tm local {};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 29;
    local.tm_hour = 17;
    local.tm_min = 5;
    local.tm_sec = 9;
    // A negative value has mktime work out whether daylight saving holds; a fixed 1 could move the
    // hour and break FIRST_NAME.
    local.tm_isdst = -1;
    return mktime(&local);
}

constexpr const char* FIRST_NAME = "screenshot_20261229_170509.png";

// A picture whose pixel (x, y from the top) is (x, y, x + y, 255), laid out bottom row first.
std::vector<uint8_t> bottom_row_first(int width, int height) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Row y from the top goes to memory row height - 1 - y. In a 1 x 2 picture the top
            // pixel starts at byte 4 and the bottom one at byte 0.
            uint8_t* p = &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4];
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = uint8_t(x + y);
            p[3] = 255;
        }
    return rgba;
}

// Keeps each outcome in the order heard: 0 for a saved picture, 1 for a failed one.
struct SavedRecorder : IExternalObject {
    void OnImageSaved(int failed) override { m_Saved.push_back(failed); }
    std::vector<int> m_Saved;
};

// Shares its name with the class under test, so inside these tests the library has to be written
// host::HostPhotoLibrary.
class HostPhotoLibrary : public testing::Test {
protected:
    void SetUp() override {
        // m_Library is already constructed when SetUp runs, so the expected paths hold only if it
        // looks the folder up later than its constructor.
        setenv("XDG_DATA_HOME", m_Data.Path().c_str(), 1);
        host::FrameQueue::Shared().Clear();
        m_Library.SetClock(fixed_clock);
    }
    void TearDown() override {
        // The engine test installs a library that is a local of its own body and is gone by now,
        // so that pointer must not stay installed.
        host::HostPhotoLibrary::Install(nullptr);
        host::FrameQueue::Shared().Clear();
    }
    std::string Pictures() const { return m_Data.Path() + "/parkwright/Documents/Pictures"; }
    // Passes the vector's real size whatever width and height claim, which lets a test hand over
    // too little data.
    bool Save(const std::vector<uint8_t>& rgba, int width, int height, std::string* path = nullptr,
              std::string* error = nullptr) {
        return m_Library.Save(rgba.data(), rgba.size(), width, height, path, error);
    }

    TempDir m_Data;
    host::HostPhotoLibrary m_Library;  // the player's own folder
};

}  // namespace

TEST_F(HostPhotoLibrary, APictureGivenBottomRowFirstIsSavedUpright) {
    struct Case {
        int m_Width, m_Height;
    };
    // 2 x 1 would show a mirrored row, 1 x 2 an upside-down picture, and 3 x 2 a mix-up of width
    // and height.
    for (const Case c : {Case{2, 1}, Case{1, 2}, Case{3, 2}}) {
        SCOPED_TRACE(std::to_string(c.m_Width) + " x " + std::to_string(c.m_Height));
        std::string path;
        ASSERT_TRUE(Save(bottom_row_first(c.m_Width, c.m_Height), c.m_Width, c.m_Height, &path));
        EXPECT_EQ(path.rfind(Pictures() + "/", 0), 0u) << path;
        PngReadBack png = png_read_back(path);
        ASSERT_TRUE(png.m_Ok);
        ASSERT_EQ(png.m_Width, uint32_t(c.m_Width));
        ASSERT_EQ(png.m_Height, uint32_t(c.m_Height));
        // Alpha is dropped: 3 x 2 goes in as 24 bytes and reads back as 18. The check is fatal
        // because the loops below index by this size.
        ASSERT_EQ(png.m_Pixels.size(), size_t(c.m_Width * c.m_Height * 3));  // RGB, rows top first
        for (int y = 0; y < c.m_Height; ++y)
            for (int x = 0; x < c.m_Width; ++x) {
                const uint8_t* p = &png.m_Pixels[(size_t(y) * size_t(c.m_Width) + size_t(x)) * 3];
                EXPECT_EQ(p[0], x);
                EXPECT_EQ(p[1], y);
                EXPECT_EQ(p[2], x + y);
            }
    }
}

TEST_F(HostPhotoLibrary, PicturesOfOneSecondGetNamesOfTheirOwnAndNeverReplaceOne) {
    const std::vector<uint8_t> rgba = bottom_row_first(2, 2);
    std::string first, second;
    ASSERT_TRUE(Save(rgba, 2, 2, &first));
    ASSERT_TRUE(Save(rgba, 2, 2, &second));
    EXPECT_EQ(first, Pictures() + "/" + FIRST_NAME);
    EXPECT_EQ(second, Pictures() + "/screenshot_20261229_170509 (2).png");

    // Any entry takes a name, a link to nowhere too; when all are taken the save fails.
    ASSERT_EQ(symlink("nowhere", (Pictures() + "/screenshot_20261229_170509 (3).png").c_str()), 0);
    std::string third;
    // The link's target does not exist, so a check that follows links would call (3) free. The
    // link itself has to count as an entry.
    ASSERT_TRUE(Save(rgba, 2, 2, &third));
    EXPECT_EQ(third, Pictures() + "/screenshot_20261229_170509 (4).png");
    // Uses up the numbers through MAX_NAME_NUMBER itself, leaving no name for this second.
    for (int n = 5; n <= host::HostPhotoLibrary::MAX_NAME_NUMBER; ++n)
        ASSERT_TRUE(Save(rgba, 2, 2));
    const std::string before = read_file(first);
    std::string error;
    LogCapture log;
    // A 3 x 3 picture differs from the 2 x 2 ones on disk, so writing over the first would change
    // its bytes.
    EXPECT_FALSE(Save(bottom_row_first(3, 3), 3, 3, nullptr, &error));
    EXPECT_NE(error.find("every picture name of this second is taken"), std::string::npos) << error;
    EXPECT_TRUE(log.Contains("HostPhotoLibrary: every picture name"));
    EXPECT_EQ(read_file(first), before);
    // The numbering belongs to one second: at 17:05:10 the plain name is free again. FreeName
    // gives the name without its folder.
    EXPECT_EQ(host::HostPhotoLibrary::FreeName(Pictures(), fixed_clock() + 1), "screenshot_20261229_170510.png");
}

TEST_F(HostPhotoLibrary, AFailedWriteIsAFailureWithItsReasonAndLeavesNoFile) {
    const std::vector<uint8_t> rgba = bottom_row_first(4, 3);
    std::string error;
    // The data is 4 x 3 x 4 = 48 bytes, while 4 x 4 needs 64.
    EXPECT_FALSE(Save(rgba, 4, 4, nullptr, &error)) << "short data";
    EXPECT_FALSE(error.empty());
    // The size is right for 4 x 3, so the null data alone is the reason to refuse. Both out
    // pointers are null too, so a failure must cope with having nowhere to put its reason.
    EXPECT_FALSE(m_Library.Save(nullptr, 48, 4, 3, nullptr, nullptr));
    EXPECT_FALSE(Save(rgba, 0, 3));

    atomic_file_fail_next(AtomicFileStep::Rename);
    // Emptied so that the text found below comes from this save and not from the short data above.
    error.clear();
    EXPECT_FALSE(Save(rgba, 4, 3, nullptr, &error));
    EXPECT_NE(error.find("failed"), std::string::npos) << error;
    struct stat info;
    // No earlier save here succeeded, so this is the name the failed one would have taken. lstat
    // would see even a dangling link.
    EXPECT_NE(lstat((Pictures() + "/" + FIRST_NAME).c_str(), &info), 0);

    // A folder that cannot be made.
    TempDir other;
    ASSERT_TRUE(other.Write("file", "x"));
    // The path runs through a regular file, so no folder can be made below it, whatever the user's
    // rights.
    host::HostPhotoLibrary blocked(other.File("file") + "/Pictures");
    error.clear();
    EXPECT_FALSE(blocked.Save(rgba.data(), rgba.size(), 4, 3, nullptr, &error));
    EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
}

TEST_F(HostPhotoLibrary, TheEngineSavesAtOnceAndItsSystemHandlerHearsOnTheNextFrame) {
    HelixEngineConfig config = helix_startup_config();
    HelixEngineiPhone engine(&config);
    SavedRecorder recorder;
    engine.SetExternalSystemHandler(&recorder);
    TempDir other;
    ASSERT_TRUE(other.Write("file", "x"));
    host::HostPhotoLibrary blocked(other.File("file") + "/Pictures");
    const std::vector<uint8_t> rgba = bottom_row_first(4, 3);

    LogCapture log;
    EXPECT_TRUE(engine.SaveImageToPhotos(rgba.data(), int(rgba.size()), 4, 3));
    struct stat info;
    EXPECT_EQ(lstat(Pictures().c_str(), &info), 0) << "written before the call returned";
    // The file is already written, but the handler is called from Update and not from inside
    // SaveImageToPhotos.
    EXPECT_TRUE(recorder.m_Saved.empty());
    engine.Update(1.0f / 60.0f);
    EXPECT_EQ(recorder.m_Saved, std::vector<int>{0});
    EXPECT_TRUE(log.Contains("Image Saving finished"));
    EXPECT_FALSE(log.Contains("Image Saving ERROR"));

    // Refusals and write failures arrive the same way, as failures.
    EXPECT_FALSE(engine.SaveImageToPhotos(nullptr, 0, 0, 0));
    EXPECT_FALSE(engine.SaveImageToPhotos(rgba.data(), 10, 4, 3));
    // Turned into a size_t, -1 would be huge and pass as enough data, so the sign has to be
    // checked first.
    EXPECT_FALSE(engine.SaveImageToPhotos(rgba.data(), -1, 4, 3));
    host::HostPhotoLibrary::Install(&blocked);
    EXPECT_FALSE(engine.SaveImageToPhotos(rgba.data(), int(rgba.size()), 4, 3));
    EXPECT_EQ(recorder.m_Saved, std::vector<int>{0});
    engine.Update(1.0f / 60.0f);
    // The 0 is from the earlier frame; the four refused calls add one failure each, all delivered
    // by a single Update.
    EXPECT_EQ(recorder.m_Saved, (std::vector<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ(log.Count("Image Saving ERROR encountered: "), 4);
    EXPECT_TRUE(log.Contains("Image Saving ERROR encountered: cannot make the folder " + other.File("file")));
    // recorder is declared after engine and so destroyed before it; the engine must let go of the
    // pointer first.
    engine.ClearExternalSystemHandler();
}
