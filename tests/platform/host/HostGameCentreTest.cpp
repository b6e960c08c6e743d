/*
 * Exercises a local game service that keeps everything in a player folder: sign-in settings, an
 * XML store of achievements, numbered posts and a dashboard text. Answers to its requests travel
 * through the process-wide frame queue, so a request's callback has run only once that queue is
 * drained; the fixture's helpers do both steps together. The store's name comes from the player's
 * id, so tests that report or load achievements sign in first. One test drives the service through
 * the social manager instead, with frames in place of direct drains.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/HostFrameQueue.h"
#include "platform/host/HostGameCentre.h"
#include "platform/social/SocialManageriOS.h"
#include "tests/platform/social/SocialTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// The local service in a temporary player folder, with a fixed player.
class HostGameCentre : public ::testing::Test {
protected:
    // The queue is shared by the whole process, so tasks left by an earlier test are dropped
    // before this one drains it. The config has a comment line and an entry with spaces around the
    // equals sign as well as one without, so the sign-in test covers these forms too.
    void SetUp() override {
        host::FrameQueue::Shared().Clear();
        ASSERT_TRUE(m_Dir.Write("GameCentre/config.ini", "# the player\nid = G:7\nalias=Ann\n"));
        m_Service = std::make_unique<host::LocalGameCentre>(m_Dir.Path());
    }
    void TearDown() override { host::FrameQueue::Shared().Clear(); }
    // Returns what the callback reported, 0 for success. The drain comes before the return because
    // the callback writes to a local; -1 remains if no callback ran.
    int SignIn(host::LocalGameCentre& service) {
        int result = -1;
        service.Authenticate([&result](int error) { result = error; });
        host::FrameQueue::Shared().Drain();
        return result;
    }
    int Report(const std::string& identifier, double percent) {
        int result = -1;
        m_Service->ReportAchievement(identifier, percent, [&result](int error) { result = error; });
        host::FrameQueue::Shared().Drain();
        return result;
    }
    // The empty last argument means these posts carry no link, just text and perhaps an image
    // path.
    bool PostNow(const std::string& text, const std::string& image) {
        bool sent = false;
        m_Service->Post(0, text, image, "", [&sent](bool s) { sent = s; });
        host::FrameQueue::Shared().Drain();
        return sent;
    }
    // Directory order is not fixed, so the names are sorted for comparison with a literal list.
    // Names with a leading dot are skipped, which leaves out the folder's own two entries; a
    // folder that cannot be opened gives an empty list.
    std::vector<std::string> Posts() const {
        std::vector<std::string> names;
        if (DIR* dir = opendir(m_Service->PostsFolder().c_str())) {
            while (dirent* e = readdir(dir))
                if (e->d_name[0] != '.')
                    names.push_back(e->d_name);
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Children of this process, over all its threads.
    static std::string Children() {
        std::string all;
        if (DIR* tasks = opendir("/proc/self/task")) {
            // Linux keeps a list of child process ids for each thread, so one thread's file is not
            // enough. With no children every file is empty and so is the joined text.
            while (dirent* e = readdir(tasks))
                if (e->d_name[0] != '.')
                    all += read_file(std::string("/proc/self/task/") + e->d_name + "/children");
            closedir(tasks);
        }
        return all;
    }

    TempDir m_Dir;
    std::unique_ptr<host::LocalGameCentre> m_Service;
    LogCapture m_Log;
};

TEST_F(HostGameCentre, UrlSafeBase64) {
    EXPECT_EQ(host::base64_url(""), "");
    EXPECT_EQ(host::base64_url("abc"), "YWJj");
    EXPECT_EQ(host::base64_url("ab"), "YWI=");
    // Three 0x3F bytes split into the six-bit values 15, 51, 60 and 63, which give P, z, 8 and the
    // last letter of the alphabet. That letter is an underscore here and not a slash, so the
    // result can be used in a file name. The next case shows the minus sign for 62, and that
    // padding is kept.
    EXPECT_EQ(host::base64_url("???"), "Pz8_");
    EXPECT_EQ(host::base64_url("\xfb\xff"), "-_8=");
}

TEST_F(HostGameCentre, SignInByTheConfigFile) {
    // Nothing completes before the next update.
    int result = -1;
    m_Service->Authenticate([&result](int error) { result = error; });
    EXPECT_EQ(result, -1);
    host::FrameQueue::Shared().Drain();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_Service->PlayerId(), "G:7");
    EXPECT_EQ(m_Service->PlayerAlias(), "Ann");
    // The store is named by the encoded id: the bytes of "G:7" are 47 3A 37 in hex, which encode
    // as Rzo3. An id with a slash in it therefore cannot name another folder.
    EXPECT_EQ(m_Service->StorePath(), m_Dir.File("GameCentre/Rzo3.xml"));

    // The config is read again at each sign-in, so the same service that just succeeded now fails
    // and also loses its signed-in state.
    ASSERT_TRUE(m_Dir.Write("GameCentre/config.ini", "signin=off\n"));
    EXPECT_NE(SignIn(*m_Service), 0);
    EXPECT_FALSE(m_Service->IsAuthenticated());
    EXPECT_TRUE(m_Log.Contains("signin is off in " + m_Service->ConfigPath()));

    // No config: on, with the login name for both.
    unlink(m_Service->ConfigPath().c_str());
    EXPECT_EQ(SignIn(*m_Service), 0);
    EXPECT_FALSE(m_Service->PlayerId().empty());
    EXPECT_EQ(m_Service->PlayerId(), m_Service->PlayerAlias());
}

TEST_F(HostGameCentre, ReportsKeepTheirFileAndFaultsFailTheNextCalls) {
    ASSERT_EQ(SignIn(*m_Service), 0);
    // Set after the sign-in, so that the two faults fall on the reports. A failed report leaves no
    // store file behind; the third one goes through and creates it.
    m_Service->FailNext(2);
    EXPECT_NE(Report("vlkcag_complete_ruby", 100.0), 0);
    EXPECT_NE(Report("vlkcag_complete_ruby", 100.0), 0);
    EXPECT_FALSE(file_present(m_Service->StorePath()));
    EXPECT_EQ(Report("vlkcag_complete_ruby", 100.0), 0);
    EXPECT_EQ(Report("vlkcag_complete_gold", 40.0), 0);
    EXPECT_NE(read_file(m_Service->StorePath()).find("identifier=\"vlkcag_complete_ruby\" percent=\"100.000000\""),
              std::string::npos);
    // A second service on the same folder has nothing in memory from the first, so what it lists
    // must have come from the file.
    host::LocalGameCentre again(m_Dir.Path());
    ASSERT_EQ(SignIn(again), 0);
    std::vector<host::GameCentreAchievement> list;
    again.LoadAchievements([&list](int, const std::vector<host::GameCentreAchievement>& got) { list = got; });
    host::FrameQueue::Shared().Drain();
    ASSERT_EQ(list.size(), 2u);
    // The list is ordered by identifier and not by time of report: gold comes before ruby though
    // ruby was reported first. Ruby at 100 percent counts as completed, gold at 40 does not.
    EXPECT_EQ(list[1].m_Identifier, "vlkcag_complete_ruby");
    EXPECT_TRUE(list[1].m_Completed);
    EXPECT_FALSE(list[0].m_Completed);
}

TEST_F(HostGameCentre, TheStoreIsUntrusted) {
    ASSERT_EQ(SignIn(*m_Service), 0);
    ASSERT_EQ(Report("kept", 30.0), 0);
    const std::string store = "GameCentre/Rzo3.xml";
    const std::string longId(100, 'x');
    ASSERT_TRUE(m_Dir.Write(store,
                            "<GameCentre><Achievement identifier=\"a\" percent=\"nan\"/>"
                            "<Achievement identifier=\"b\" percent=\"250\"/>"
                            "<Achievement identifier=\"" +
                                longId + "\" percent=\"5\"/></GameCentre>"));
    // One bad entry does not spoil the load. The entry whose percent is not a number is left out,
    // 250 is cut to 100, and the identifier of 100 characters is kept under its first 63.
    ASSERT_TRUE(m_Service->LoadStore());
    EXPECT_EQ(m_Service->m_Achievements.count("a"), 0u);
    EXPECT_EQ(m_Service->m_Achievements["b"], 100.0);
    EXPECT_EQ(m_Service->m_Achievements.count(longId.substr(0, 63)), 1u);

    // The two loads below fail in different ways, one on XML that breaks off and one on size. Both
    // must leave the achievements in memory as they were, so that a bad file does not wipe the
    // player's progress.
    const auto before = m_Service->m_Achievements;
    ASSERT_TRUE(m_Dir.Write(store, "<GameCentre><Achievement identifier="));
    EXPECT_FALSE(m_Service->LoadStore());
    EXPECT_TRUE(m_Log.Contains("is damaged"));
    // 2u << 20 is 2097152 spaces, twice the limit, and the XML after them is well formed, so size
    // alone is the reason for the refusal.
    ASSERT_TRUE(m_Dir.Write(store, std::string(2u << 20, ' ') + "<GameCentre/>"));
    EXPECT_FALSE(m_Service->LoadStore());
    EXPECT_TRUE(m_Log.Contains("is larger than 1048576 bytes"));
    EXPECT_EQ(m_Service->m_Achievements, before);
}

TEST_F(HostGameCentre, PostsCopyOnlyARegularImage) {
    // The eight-byte PNG signature and four bytes more. The size is passed with one taken off,
    // since sizeof counts the closing zero of the literal.
    static const char PNG[] = "\x89PNG\r\n\x1a\nrest";
    ASSERT_TRUE(m_Dir.Write("shot.png", PNG, sizeof PNG - 1));
    ASSERT_TRUE(m_Dir.Write("notes.png", "plain text"));
    ASSERT_EQ(symlink(m_Dir.File("shot.png").c_str(), m_Dir.File("link.png").c_str()), 0);

    // An image that is refused does not fail the post: the text goes out alone. The link is
    // refused although it leads to a good PNG, and notes.png because its contents are not an
    // image, whatever its extension says.
    EXPECT_TRUE(PostNow("linked", m_Dir.File("link.png")));
    EXPECT_TRUE(PostNow("not an image", m_Dir.File("notes.png")));
    EXPECT_TRUE(PostNow("missing", m_Dir.File("gone.png")));
    EXPECT_EQ(Posts(), (std::vector<std::string>{"1.txt", "2.txt", "3.txt"}));
    EXPECT_NE(read_file(m_Service->PostsFolder() + "/1.txt").find("linked"), std::string::npos);

    EXPECT_TRUE(PostNow("with a picture", m_Dir.File("shot.png")));
    EXPECT_EQ(Posts(), (std::vector<std::string>{"1.txt", "2.txt", "3.txt", "4.png", "4.txt"}));
    EXPECT_EQ(read_file(m_Service->PostsFolder() + "/4.png"), std::string(PNG, sizeof PNG - 1));
    // An earlier post is never replaced, whatever holds its name.
    unlink((m_Service->PostsFolder() + "/2.txt").c_str());
    ASSERT_EQ(symlink(m_Dir.File("notes.png").c_str(), (m_Service->PostsFolder() + "/5.txt").c_str()), 0);
    // With 2.txt removed, 2 is the lowest free number and the post takes it. Name 5 is held by a
    // link to notes.png; writing through that link would have changed the file, which is why its
    // text is checked.
    EXPECT_TRUE(PostNow("next", ""));
    EXPECT_EQ(read_file(m_Dir.File("notes.png")), "plain text");
    EXPECT_NE(read_file(m_Service->PostsFolder() + "/2.txt").find("next"), std::string::npos);
}

TEST_F(HostGameCentre, DashboardThroughTheManagerOpensNothing) {
    // The engine and the event recorder are declared before the manager, which is given pointers
    // to both, so they are destroyed after it.
    UserDataEngine engine;
    engine.m_Documents = m_Dir.File("Documents");
    ASSERT_TRUE(m_Dir.Write("Documents/.keep", ""));
    SocialEvents events;
    SocialManageriOS manager(&SocialEvents::On, &events, std::make_unique<host::LocalGameCentre>(m_Dir.Path()),
                             &engine);
    manager.AddAchievement(0, "CompletePelmite", "vlkcag_complete_pelmite", "vlkcag_complete_pelmite", "", "");
    manager.LogIn();
    // Sign-in and unlocking are answered over later frames, so the manager is run for some frames
    // before each result is relied on.
    social_frames(manager, 6);
    ASSERT_TRUE(manager.IsLoggedIn());
    manager.UnlockAchievement(0, true, 100.0f);
    social_frames(manager, 3);
    // Drops the events of the sign-in and the unlock, so the list below holds just what the
    // dashboard raises, in order and without a frame in between.
    events.Clear();
    manager.LaunchDashboard();
    EXPECT_EQ(events.Types(), (std::vector<int>{4, 5, 6, 7}));
    const std::string dashboard = read_file(m_Dir.File("GameCentre/dashboard.txt"));
    EXPECT_NE(dashboard.find("vlkcag_complete_pelmite 100% completed"), std::string::npos) << dashboard;
    manager.PostToWall(1, "hello", nullptr, "https://example.invalid/");
    social_frames(manager, 1);
    EXPECT_EQ(events.Count(14), 1);
    // No child process means that neither the dashboard nor the post's link was handed to another
    // program.
    EXPECT_EQ(Children(), "");
}

TEST_F(HostGameCentre, TheSignInAlertIsALine) {
    // The texts are passed as keys and appear in the log unchanged: header and content in quotes,
    // the two buttons in brackets. The path of the config is logged as well, since that is where
    // sign-in is set.
    m_Service->ShowSignInAlert("HUD_SOCIAL_GAME_CENTER_ALERT_HEADER", "HUD_SOCIAL_GAME_CENTER_ALERT_CONTENT",
                               "HUD_SOCIAL_GAME_CENTER_SIGN_IN", "HUD_SOCIAL_GAME_CENTER_NOT_NOW");
    EXPECT_TRUE(
        m_Log.Contains("\"HUD_SOCIAL_GAME_CENTER_ALERT_HEADER\" \"HUD_SOCIAL_GAME_CENTER_ALERT_CONTENT\" "
                       "[HUD_SOCIAL_GAME_CENTER_SIGN_IN] [HUD_SOCIAL_GAME_CENTER_NOT_NOW]"));
    EXPECT_TRUE(m_Log.Contains(m_Service->ConfigPath()));
    EXPECT_EQ(Children(), "");
}

}  // namespace
