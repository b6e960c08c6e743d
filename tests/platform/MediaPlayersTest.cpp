// The movie stub and the music library over their stand-ins.
#include "platform/MediaPlayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/ResourceRoot.h"
#include "tests/support/TempDir.h"

namespace {

// Drives the movie stub and the music player on files in a temporary folder, with time moved by
// hand, so nothing depends on real media. The movie test steps Update and counts the finish
// callback. The music tests load tracks from a folder or a list, then open and close the picker
// against a host that keeps a net pause count and a total of stops. The player calls its host even
// while being destroyed, so the host has to outlive it.
class CountingPickerHost : public MusicPickerHost {
public:
    void PauseCounts() override { ++m_Paused; }
    void ResumeCounts() override { --m_Paused; }
    void StopGameTrack() override { ++m_Stops; }
    int m_Paused = 0;
    int m_Stops = 0;
};

}  // namespace

TEST(MediaPlayers, ATouchStopsAPlayingMovieAndIsSwallowed) {
    TempDir dir;
    ASSERT_TRUE(dir.Write("video/intro.mp4", "x"));
    // The length is read from the text file beside the movie, which lets a one-byte mp4 play for 5
    // seconds.
    ASSERT_TRUE(dir.Write("video/intro.duration", "5"));
    host::resource_root_set(dir.Path());
    int finished = 0;
    iPhoneMoviePlayer movie([&] { ++finished; });
    EXPECT_FALSE(movie.OnTouch());
    ASSERT_TRUE(movie.Play("intro", "mp4"));
    EXPECT_TRUE(movie.IsPlaying());
    EXPECT_TRUE(movie.OnTouch());
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_FALSE(movie.OnTouch());
    EXPECT_EQ(finished, 1);
    // Played out, it ends by itself; a missing movie ends at once.
    ASSERT_TRUE(movie.Play("intro", "mp4"));
    // 4.0 s is short of the 5 s length; the next 1.5 s makes 5.5 and fires the callback.
    movie.Update(4.0f);
    EXPECT_EQ(finished, 1);
    movie.Update(1.5f);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(movie.Play("missing", "mp4"));
    EXPECT_EQ(finished, 3);
    host::resource_root_set("");
}

TEST(MediaPlayers, AMusicLibraryExistsOnlyWhenConfigured) {
    TempDir dir;
    CountingPickerHost host;
    EXPECT_EQ(iPhoneiPodMusicPlayer::Create("", host), nullptr);
    EXPECT_FALSE(HasMusicLibraryPlayer(""));
    EXPECT_FALSE(HasMusicLibraryPlayer(dir.File("none")));
    ASSERT_TRUE(dir.Write("music/b.ogg", "b"));
    ASSERT_TRUE(dir.Write("music/a.ogg", "a"));
    // A comment line, a CRLF ending and a blank line must all drop out; the relative entry is
    // resolved against the list's folder, the absolute one kept as written.
    ASSERT_TRUE(dir.Write("list.m3u", "#EXTM3U\nmusic/a.ogg\r\n\n/abs/c.ogg\n"));
    std::vector<std::string> tracks;
    ASSERT_TRUE(HostMusicLibrary(dir.File("music")).Load(tracks));
    // b.ogg was written first, so this order is by name.
    EXPECT_EQ(tracks, (std::vector<std::string>{dir.File("music/a.ogg"), dir.File("music/b.ogg")}));
    // The same vector is reused: Load replaces its contents and does not append.
    ASSERT_TRUE(HostMusicLibrary(dir.File("list.m3u")).Load(tracks));
    EXPECT_EQ(tracks, (std::vector<std::string>{dir.File("music/a.ogg"), "/abs/c.ogg"}));
    EXPECT_NE(iPhoneiPodMusicPlayer::Create(dir.File("music"), host), nullptr);
}

TEST(MediaPlayers, ThePickersCancelLeavesThePauseCountsAsTheyWere) {
    TempDir dir;
    ASSERT_TRUE(dir.Write("music/a.ogg", "a"));
    CountingPickerHost host;
    auto player = iPhoneiPodMusicPlayer::Create(dir.File("music"), host);
    ASSERT_NE(player, nullptr);
    player->ShowMediaPicker();
    // Showing a picker that is already shown must not pause a second time, since one OnPickerDone
    // gives back one pause.
    player->ShowMediaPicker();
    EXPECT_EQ(host.m_Paused, 1);
    player->OnPickerDone(false);
    EXPECT_EQ(host.m_Paused, 0);
    EXPECT_EQ(host.m_Stops, 0);
    EXPECT_FALSE(player->IsPlaying());
    player->ShowMediaPicker();
    player->OnPickerDone(true);
    EXPECT_EQ(host.m_Paused, 0);
    EXPECT_EQ(host.m_Stops, 1);
    EXPECT_EQ(player->GetPlaylist(), std::vector<std::string>{dir.File("music/a.ogg")});
    // A track the host player cannot read is skipped: nothing plays.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetCurrentTrack(), -1);
    // A player dropped while its picker is shown gives the counts back.
    player->ShowMediaPicker();
    EXPECT_EQ(host.m_Paused, 1);
    player.reset();
    EXPECT_EQ(host.m_Paused, 0);
}
