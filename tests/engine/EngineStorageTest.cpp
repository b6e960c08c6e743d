// Storage, resource-folder and device operations of the platform engine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/DataAnimSet.h"
#include "engine/DataObjectAnimSet.h"
#include "engine/DataSound.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/SoundObject.h"
#include "hud/IExternalObject.h"
#include "platform/host/ResourceRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFixtures.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

namespace {

// Points both player data and bundled resources at temporary folders, so no test touches real
// files. Both are set before the engine is constructed, so it can't start out with the real
// locations. The resource root is global to the process, hence the reset in TearDown.
class EngineStorage : public testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", m_Data.Path().c_str(), 1);
        host::resource_root_set(m_Resources.Path());
        HelixEngineConfig config = helix_startup_config();
        m_Engine = new HelixEngineiPhone(&config);
    }
    void TearDown() override {
        // Deleting a null pointer does nothing, which lets a test delete the engine itself as long
        // as it then clears m_Engine.
        delete m_Engine;
        host::resource_root_set("");
    }
    TempDir m_Data;
    TempDir m_Resources;
    HelixEngineiPhone* m_Engine = nullptr;
};

}  // namespace

TEST_F(EngineStorage, BundleFilesCopyWholeOrNothing) {
    ASSERT_TRUE(m_Resources.Write("ten.bin", "0123456789"));
    ASSERT_TRUE(m_Resources.Write("empty.bin", ""));
    ASSERT_TRUE(m_Resources.Write("sub/deep.txt", "abc"));
    struct Case {
        const char* name;
        const char* ext;
        int capacity;
        int expect;
    } cases[] = {
        {"ten", "bin", 10, 10},    {"ten", "bin", 64, 10}, {"ten", "bin", 5, 0},
        {"ten", "bin", 0, 0},      {"empty", "bin", 8, 0}, {"missing", "bin", 8, 0},
        {"sub/deep", "txt", 8, 3}, {"../x", "bin", 8, 0},  {"/etc/passwd", "", 4096, 0},
    };
    for (const Case& c : cases) {
        char buffer[64];
        // Filling the buffer with a marker shows whether a failed load wrote anything: on a result
        // of 0 the first byte must still be '#'.
        memset(buffer, '#', sizeof buffer);
        // The length works both ways: it goes in as the buffer's capacity and comes back as the
        // number of bytes copied. For the ten-byte file, 10 or 64 gives 10, but 5 gives 0 and not
        // a partial copy. Paths that climb out of the folder or start at the root also give 0.
        int length = c.capacity;
        m_Engine->LoadBundleFile(buffer, &length, c.name, c.ext);
        EXPECT_EQ(length, c.expect) << c.name << " " << c.capacity;
        if (c.expect == 0) {
            EXPECT_EQ(buffer[0], '#') << c.name;
        }
    }
    EXPECT_EQ(m_Engine->GetBundleFileSize("ten", "bin"), 10);
    EXPECT_EQ(m_Engine->GetBundleFileSize("missing", "bin"), 0);
    char path[512];
    EXPECT_TRUE(m_Engine->GetBundleResourcePath(path, sizeof path, "ten", "bin"));
    EXPECT_EQ(std::string(path), m_Resources.File("ten.bin"));
    EXPECT_FALSE(m_Engine->GetBundleResourcePath(path, 8, "ten", "bin"));  // does not fit: empty, false
    EXPECT_STREQ(path, "");
    EXPECT_FALSE(m_Engine->GetBundleResourcePath(path, sizeof path, "missing", "bin"));
}

TEST_F(EngineStorage, SaveFileReportsAndReplaces) {
    LogCapture log;
    std::string target = m_Data.File("park");
    m_Engine->SaveFile("first", 5, target.c_str(), "sv6");
    // The longer second save replaces the first under the same name; had it been appended, the
    // file would read "firstsecond".
    m_Engine->SaveFile("second", 6, target.c_str(), "sv6");
    EXPECT_EQ(read_file(target + ".sv6"), "second");
    EXPECT_EQ(log.Count("Save Success"), 2);
    // Missing parent folders aren't created, so this save fails. SaveFile's outcome is checked
    // through the log line, one per call.
    m_Engine->SaveFile("x", 1, m_Data.File("no/such/folder/park").c_str(), "sv6");
    EXPECT_EQ(log.Count("Save Failed"), 1);
}

TEST_F(EngineStorage, UserDataCopiesAtMostTheCapacity) {
    m_Engine->SaveUserData("abcdef", 6, "key");
    char buffer[16] = {};
    // Unlike bundle files, user data is cut to fit: a capacity of 4 yields the first four of six
    // bytes.
    int length = 4;
    m_Engine->LoadUserData(buffer, &length, "key");
    EXPECT_EQ(length, 4);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    length = 0;
    m_Engine->LoadUserData(buffer, &length, "key");
    EXPECT_EQ(length, 0);
    // The length has to be set again before each load, because the previous call overwrote it with
    // its result. A missing key turns the 16 into 0, which is how callers learn that nothing was
    // found.
    length = 16;
    m_Engine->LoadUserData(buffer, &length, "missing");
    EXPECT_EQ(length, 0);
    m_Engine->RemoveUserData("key");
    length = 16;
    m_Engine->LoadUserData(buffer, &length, "key");
    EXPECT_EQ(length, 0);
}

TEST_F(EngineStorage, DeviceIdIsMadeOnceAndKept) {
    char first[64], second[64];
    m_Engine->GetDeviceUniqueId(first, sizeof first);
    // A second call must return the stored id; one generated per call would differ from the first.
    m_Engine->GetDeviceUniqueId(second, sizeof second);
    EXPECT_EQ(strlen(first), 36u);
    EXPECT_STREQ(first, second);
    char code[256];
    m_Engine->GetDeviceNameCode(code, sizeof code);
    EXPECT_GT(strlen(code), 0u);
}

TEST_F(EngineStorage, DocumentsFolderIsInThePlayerFolder) {
    char path[512];
    ASSERT_TRUE(m_Engine->GetDocumentsPath(path, sizeof path));
    // The parent is the temporary folder that SetUp put in XDG_DATA_HOME, so the path follows that
    // variable.
    EXPECT_EQ(std::string(path), m_Data.Path() + "/parkwright/Documents");
    char keep[16] = "unchanged";
    // Two kinds of failure treat the buffer differently: this call returns false and leaves the
    // text as it was, while a Documents path that doesn't fit returns false and empties the
    // buffer.
    EXPECT_FALSE(m_Engine->GetEngineManagedPath(keep, sizeof keep));
    EXPECT_STREQ(keep, "unchanged");
    char small[8];
    EXPECT_FALSE(m_Engine->GetDocumentsPath(small, sizeof small));
    EXPECT_STREQ(small, "");
}

TEST_F(EngineStorage, SystemLanguageFromTheEnvironment) {
    // Language and region are matched without regard to case, so "EN_gb" gives 3 like
    // "en_GB.UTF-8". The region matters for English, where "en_US" and plain "en" give 2. Unlisted
    // languages, "C" and an empty value also fall back to 2.
    struct Case {
        const char* value;
        int language;
    } cases[] = {{"en_GB.UTF-8", 3}, {"en_US.UTF-8", 2}, {"EN_gb", 3}, {"en", 2},    {"fr_FR", 4}, {"it", 5},
                 {"de_DE.UTF-8", 6}, {"es", 7},          {"NL_nl", 8}, {"pt_BR", 2}, {"C", 2},     {"", 2}};
    // These variables conventionally take precedence over LANG, so a value inherited from the
    // machine running the tests could hide the one being tried.
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        setenv("LANG", c.value, 1);
        EXPECT_EQ(m_Engine->GetSystemLanguage(), c.language) << c.value;
    }
}

TEST_F(EngineStorage, FixedAnswersAndNotImplementedLines) {
    // The unimplemented operations must still return a harmless fixed value such as 0, and several
    // also log a line, so calling one leaves a trace without stopping the program.
    LogCapture log;
    EXPECT_FALSE(m_Engine->IsKeyDown(16));
    EXPECT_FALSE(m_Engine->HasPointerDevice());
    EXPECT_TRUE(m_Engine->SupportsRenderTargets());
    EXPECT_EQ(m_Engine->GetVidMem(), 0);
    EXPECT_EQ(m_Engine->GetFileTime(), 0);
    m_Engine->GetFileList();
    EXPECT_EQ(m_Engine->GetExternalDocumentPath(), 0);
    m_Engine->GfxContextRestoreDefaultState();
    EXPECT_TRUE(log.Contains("GfxContextRestoreDefaultState is not yet implemented!"));
    EXPECT_TRUE(log.Contains("GetVidMem is not implemented yet"));
    EXPECT_TRUE(log.Contains("GetFileTime is not implemented"));
    EXPECT_TRUE(log.Contains("GetFileList is not implemented"));
    char version[32];
    EXPECT_TRUE(m_Engine->GetAppVersion(version, sizeof version));
    EXPECT_GT(strlen(version), 0u);
}

namespace {
// Keeps each reported mail result in order, so a test can check both the value and that it arrived
// exactly once. A value of 1 means the mail failed.
struct MailRecorder : IExternalObject {
    void OnEmailResult(int failed) override { m_Results.push_back(failed); }
    std::vector<int> m_Results;
};
}  // namespace

TEST_F(EngineStorage, ServiceMembersAnswerWithoutAService) {
    MailRecorder recorder;
    m_Engine->SetExternalSystemHandler(&recorder);
    // No outbox can be made where a file stands in its place: failed at once.
    ASSERT_TRUE(m_Data.Write("parkwright/Outbox", "not a folder"));
    m_Engine->OpenEmail("subject", "<b>body</b>", nullptr, nullptr);
    EXPECT_EQ(recorder.m_Results, std::vector<int>{1});
    EXPECT_EQ(m_Engine->GetEngineUpdatePauseCount(), 0);  // and nothing stays paused
    EXPECT_FALSE(m_Engine->StopMovie());
    EXPECT_FALSE(m_Engine->IsMoviePlaying());
    EXPECT_TRUE(m_Engine->HasNetwork());
    EXPECT_EQ(m_Engine->GetNumberOfConnectedPlayers(), 0);
    EXPECT_STREQ(m_Engine->GetConnectedName(0), "");
    // The recorder is a local and is gone before TearDown deletes the engine, so the engine has to
    // let go of it here.
    m_Engine->ClearExternalSystemHandler();
}

TEST_F(EngineStorage, AudioSoundsFromTheResourceFolder) {
    ASSERT_TRUE(m_Resources.Write("click.wav", fixtures::wav_16bit_stereo()));
    ASSERT_TRUE(m_Resources.Write("broken.wav", "not a sound"));
    DataSound* sound = m_Engine->LoadSound("click", "wav");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetLoadState(), DATA_STATE_READY);
    // Loaded data is registered under its name without the extension, and the lookup returns the
    // same object, not a second copy.
    EXPECT_EQ(m_Engine->FindData("click"), sound);
    // Capturing standard output keeps anything the failed loads print out of the test report; the
    // text is discarded, since only the null results matter.
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_Engine->LoadSound("broken", "wav"), nullptr);
    EXPECT_EQ(m_Engine->LoadSound("missing", "wav"), nullptr);
    EXPECT_EQ(m_Engine->LoadSound("../click", "wav"), nullptr);
    testing::internal::GetCapturedStdout();
    SoundObject* object = m_Engine->CreateSoundObject(sound);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->IsPlaying());
    m_Engine->DestroySoundObject(object);
    EXPECT_EQ(m_Engine->GetSoundObjectSlot(0), nullptr);
    // Music and effects volume reach the audio device.
    m_Engine->SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(m_Engine->GetMusicVolume(), 0.25f);
    // Sounds still held at shutdown go before the audio device that owns their buffers.
    ASSERT_NE(m_Engine->CreateSoundObject(sound), nullptr);
    LogCapture log;
    // The engine is deleted here and not in TearDown so that the capture hears its shutdown lines.
    // Clearing the pointer afterwards prevents a second delete.
    delete m_Engine;
    m_Engine = nullptr;
    EXPECT_FALSE(log.Contains("Error deleting")) << log.Lines().size();
}

TEST_F(EngineStorage, AnimationSetsFromTheResourceFolder) {
    ASSERT_TRUE(m_Resources.Write(
        "HudSprites.xml",
        anim_set({R"(<HXAnimDefinition Name="spin" StartRegion="0" EndRegion="3" FrameDuration="0.1"/>)"})));
    ASSERT_TRUE(m_Resources.Write("Empty.xml", "<DataAnimSet></DataAnimSet>"));
    ASSERT_TRUE(m_Resources.Write(
        "HudObjectAnim.xml",
        R"(<DataObjectAnimSet><HXObjectAnim name="pop" loopCount="1"><layer index="0"><state tweenTime="0.5" tweenType="Linear"><alpha>0.5</alpha></state></layer></HXObjectAnim></DataObjectAnimSet>)"));
    DataAnimSet* sprites = m_Engine->LoadAnimSet("HudSprites", "xml");
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(sprites->GetLoadState(), DATA_STATE_READY);
    EXPECT_NE(sprites->GetAnim("spin", false), nullptr);
    DataAnimSet* empty = m_Engine->LoadAnimSet("Empty", "xml");
    // A file that parses but defines nothing still yields an object, whereas a missing file yields
    // null. The empty set stays in the idle state, so callers need the load state as well as the
    // pointer to tell whether it is usable.
    ASSERT_NE(empty, nullptr);  // kept even without definitions
    EXPECT_EQ(empty->GetLoadState(), DATA_STATE_IDLE);
    EXPECT_EQ(m_Engine->LoadAnimSet("Missing", "xml"), nullptr);
    DataObjectAnimSet* objects = m_Engine->LoadObjectAnimSet("HudObjectAnim", "xml");
    ASSERT_NE(objects, nullptr);
    EXPECT_NE(objects->FindAnim("pop"), nullptr);
    // Object animation sets are found through the same name lookup as sounds, so names are looked
    // up without saying which kind of data is wanted.
    EXPECT_EQ(m_Engine->FindData("HudObjectAnim"), objects);
    m_Engine->ReleaseData(empty);  // never leaves state 0: released at once
    EXPECT_EQ(m_Engine->FindData("Empty"), nullptr);
}
