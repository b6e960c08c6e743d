// The engine's movie and music-library players: made by the engine over the configured
// sources, reached through the engine's operations and the view's touches.
#include <gtest/gtest.h>

#include "engine/HelixEngineiPhone.h"
#include "engine/iPhoneEAGLView.h"
#include "hud/IExternalObject.h"
#include "platform/MediaPlayers.h"
#include "platform/host/AudioKit.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/ResourceRoot.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

namespace {

class TouchCounter : public IExternalObject {
public:
    void OnTouchBegan(int, const MthVector2&) override { ++m_Began; }
    int m_Began = 0;
};

class MediaPlayersGl : public ::testing::Test {
protected:
    void SetUp() override { host::audio_kit_set_default_output(host::AudioOutputMode::Manual); }
    void TearDown() override {
        music_library_source_set("");
        host::resource_root_set("");
        host::audio_kit_set_default_output(host::AudioOutputMode::Device);
    }
    static int Paused(HelixEngine* e) {
        return e->GetEngineUpdatePauseCount() + e->GetExternalUpdatePauseCount() + e->GetDrawPauseCount();
    }
    TempDir m_Dir;
};

}  // namespace

TEST_F(MediaPlayersGl, NoMusicSourceMeansNoLibraryPlayer) {
    HeadlessEngine none;
    EXPECT_FALSE(none.Engine()->HasMusicLibraryPlayer());
    none.Engine()->ShowMediaPicker();
    EXPECT_EQ(Paused(none.Engine()), 0);

    music_library_source_set(m_Dir.File("empty"));
    ASSERT_TRUE(m_Dir.Write("empty/.hidden", "x"));
    HeadlessEngine empty;
    EXPECT_FALSE(empty.Engine()->HasMusicLibraryPlayer());
}

TEST_F(MediaPlayersGl, ThePickerTakesTheConfiguredListAndStopsTheGameTrack) {
    ASSERT_TRUE(m_Dir.Write("songs/a.wav", fixtures::wav_16bit_stereo(44100)));
    ASSERT_TRUE(m_Dir.Write("songs.m3u", "#EXTM3U\nsongs/missing.ogg\nsongs/a.wav\n"));
    music_library_source_set(m_Dir.File("songs.m3u"));
    HeadlessEngine headless;
    HelixEngineiPhone* engine = headless.Engine();
    ASSERT_TRUE(engine->HasMusicLibraryPlayer());
    EXPECT_FALSE(engine->IsMusicLibraryPlaying());
    engine->PauseDraw(true);
    engine->ShowMediaPicker();
    EXPECT_EQ(Paused(engine), 4);
    // No picker window exists: the next frame answers with the list; the unreadable entry
    // is skipped and the counts are as they were.
    engine->Update(1.0f / 60.0f);
    EXPECT_EQ(Paused(engine), 1);
    EXPECT_TRUE(engine->IsMusicLibraryPlaying());
    engine->PauseMusicLibrary();
    EXPECT_FALSE(engine->IsMusicLibraryPlaying());
    engine->ResumeMusicLibrary();
    EXPECT_TRUE(engine->IsMusicLibraryPlaying());
    engine->PauseDraw(false);
}

TEST_F(MediaPlayersGl, ATouchStopsTheEnginesMovieAndIsSwallowed) {
    ASSERT_TRUE(m_Dir.Write("video/intro.mp4", "x"));
    ASSERT_TRUE(m_Dir.Write("video/intro.duration", "2"));
    HeadlessEngine headless(320, 240);
    HelixEngineiPhone* engine = headless.Engine();
    // The movie below the test's resources; the view's own were read at its layout.
    host::resource_root_set(m_Dir.Path());
    TouchCounter touches;
    engine->SetExternalTouchHandler(&touches);
    const host::HostTouch touch{7, 10.0f, 10.0f};

    engine->PlayMovie("intro", "mp4");
    ASSERT_TRUE(engine->IsMoviePlaying());
    headless.View()->TouchesBegan(&touch, 1);
    EXPECT_FALSE(engine->IsMoviePlaying());
    EXPECT_EQ(touches.m_Began, 0);
    headless.View()->TouchesEnded(&touch, 1);
    headless.View()->TouchesBegan(&touch, 1);
    EXPECT_EQ(touches.m_Began, 1);
    headless.View()->TouchesEnded(&touch, 1);

    // Paused with everything else, the movie keeps its place; resumed, it plays out.
    engine->PlayMovie("intro", "mp4");
    engine->PauseAll();
    engine->Update(5.0f);
    EXPECT_TRUE(engine->IsMoviePlaying());
    engine->ResumeAll();
    engine->Update(1.0f);
    EXPECT_TRUE(engine->IsMoviePlaying());
    engine->Update(1.5f);
    EXPECT_FALSE(engine->IsMoviePlaying());
    engine->ClearExternalTouchHandler();
}
