/*
 * Drives the hud_bridge functions in three settings: with no target, with a RecordingHudTarget
 * that logs what it is asked, and with a SoundManager playing generated files. Results are read
 * from return values, text buffers, the target's m_Calls or the ids in s_Stopped. A recording
 * target becomes the bridge's target when constructed and leaves when destroyed, so the scope of a
 * local variable decides how long one exists. Target and sound manager are shared by the whole
 * process, so each test must leave none behind.
 */
#include "game/core/hud_bridge.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/SoundManager.h"
#include "game/core/news.h"
#include "tests/support/AudioTestEngine.h"
#include "tests/support/RecordingHudTarget.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<int32_t> s_Stopped;
void record_stop(int32_t id) { s_Stopped.push_back(id); }

class HudBridgeFixture : public ::testing::Test {
protected:
    // s_Stopped is at file level because record_stop has no fixture to write to. It outlives each
    // test, so it is emptied here, and exact comparisons such as {270} hold in whatever order the
    // tests run.
    void SetUp() override {
        m_Bridge = hud_bridge_create();
        s_Stopped.clear();
        hud_bridge_set_stop_following(record_stop);
    }
    void TearDown() override { hud_bridge_set_stop_following(nullptr); }
    HudBridge* m_Bridge = nullptr;
};

}  // namespace

class HudBridgeWithoutHud : public HudBridgeFixture {};
class HudBridgeRequests : public HudBridgeFixture {};

TEST_F(HudBridgeWithoutHud, EveryRequestIsNeutral) {
    // Both must be absent before the calls start, or the neutral answers below would come from a
    // live target or manager and prove nothing.
    ASSERT_EQ(hud_bridge_target(), nullptr);
    ASSERT_EQ(SoundManager::GetInstance(), nullptr);
    char text[32];
    // The buffer is filled with 'x' before each format call, so an empty string means the call
    // itself wrote a terminator to text[0]; returning with the buffer untouched would fail the
    // comparison.
    std::memset(text, 'x', sizeof(text));
    hud_bridge_format_money(m_Bridge, 1234, text, sizeof(text));
    EXPECT_STREQ(text, "");
    std::memset(text, 'x', sizeof(text));
    hud_bridge_format_length(m_Bridge, 12, text, sizeof(text));
    EXPECT_STREQ(text, "");
    std::memset(text, 'x', sizeof(text));
    hud_bridge_format_group_unlocked(m_Bridge, 2, text, sizeof(text));
    EXPECT_STREQ(text, "");
    std::memset(text, 'x', sizeof(text));
    hud_bridge_format_final_unlocked(m_Bridge, "Park", text, sizeof(text));
    EXPECT_STREQ(text, "");

    EXPECT_EQ(hud_bridge_get_counter(m_Bridge, 3), 0);
    EXPECT_EQ(hud_bridge_query_layout_29(m_Bridge), nullptr);
    EXPECT_EQ(hud_bridge_get_top_layout(m_Bridge), nullptr);
    EXPECT_EQ(hud_bridge_get_layout_id(m_Bridge), 0);
    EXPECT_EQ(hud_bridge_get_top_mini_view_id(m_Bridge), 0);
    EXPECT_FALSE(hud_bridge_cloud_can_sync(m_Bridge));
    // The data pointer and size are usable here, so the refusal comes from the missing target and
    // not from the arguments.
    EXPECT_FALSE(hud_bridge_cloud_save_data(m_Bridge, text, 4));
    NewsDisplayRecord record{};
    hud_bridge_show_message(m_Bridge, &record);
    hud_bridge_set_counter(m_Bridge, 1, 5);
    hud_bridge_refresh_window(m_Bridge, 9, 0, 0);
    hud_bridge_reset_speed_and_refresh(m_Bridge);
    hud_bridge_tutorial_idle(m_Bridge, 10);

    // Sound: no manager, no channel.
    EXPECT_EQ(hud_bridge_play_monitored(m_Bridge, 3, 1, 1.0f, 0.0f), -1);
    EXPECT_EQ(hud_bridge_is_monitored_playing(m_Bridge, 0), 0);
    EXPECT_EQ(hud_bridge_play_music(m_Bridge, 2, 1, 0, 1.0f, 0.0f), -1);
    EXPECT_EQ(hud_bridge_get_music_length(m_Bridge, 2), -1);
    EXPECT_EQ(hud_bridge_get_music_frequency(m_Bridge, 2), -1);
    EXPECT_EQ(hud_bridge_get_music_position(m_Bridge, 0), -1);
    hud_bridge_play_sound(m_Bridge, 1, 1.0f, 0.0f);
    hud_bridge_stop_all_sounds(m_Bridge);
    hud_bridge_stop_monitored(m_Bridge, 0);
    hud_bridge_set_music_volume(m_Bridge, 0, 0.5f);
}

TEST_F(HudBridgeWithoutHud, RemovedObjectsStillStopTheViewsFollowingThem) {
    // The id is 5 * 256 + 14 = 1294, and it reaches the callback unchanged although no HUD exists:
    // telling the followers does not depend on a target.
    hud_bridge_object_removed(m_Bridge, 5 * 256 + 14);
    EXPECT_EQ(s_Stopped, (std::vector<int32_t>{5 * 256 + 14}));
    hud_bridge_set_stop_following(nullptr);
    hud_bridge_object_removed(m_Bridge, 1);  // nobody to tell: nothing
    EXPECT_EQ(s_Stopped.size(), 1u);
}

TEST_F(HudBridgeRequests, EachRequestReachesTheTarget) {
    RecordingHudTarget hud;
    // Each row pairs a bridge call with the exact log it must leave, so the rows with two entries
    // also fix the order of the two target calls.
    const struct {
        std::function<void()> call;
        std::vector<std::string> expected;
    } cases[] = {
        {[&] { hud_bridge_set_counter(m_Bridge, 3, 4); }, {"SetCounter 3 4"}},
        {[&] { hud_bridge_begin_editor_switch(m_Bridge); }, {"BeginEditorSwitch"}},
        {[&] { hud_bridge_reset_speed_and_refresh(m_Bridge); }, {"ResetGameSpeed", "OpenParkWindow"}},
        {[&] { hud_bridge_object_removed(m_Bridge, 270); }, {"CloseWindowsOfObject 270"}},
        {[&] { hud_bridge_query_layout_29(m_Bridge); }, {"QueryLayout 29 9"}},
        {[&] { hud_bridge_refresh_window(m_Bridge, 1287, 1, 11); }, {"RefreshWindow 1287 1 11"}},
        {[&] { hud_bridge_open_ride_window(m_Bridge, 4, 2, true); }, {"OpenRideWindowForRide 4 2 1"}},
        {[&] { hud_bridge_refresh_all_layouts(m_Bridge); }, {"RefreshAllLayouts"}},
        {[&] { hud_bridge_refresh_layouts_5_30(m_Bridge); }, {"RefreshLayoutsOfType 5", "RefreshLayoutsOfType 30"}},
        {[&] { hud_bridge_refresh_construction_layouts(m_Bridge); },
         {"RefreshLayoutsOfType 30", "RefreshLayoutsOfType 29"}},
        {[&] { hud_bridge_refresh_layouts_5_29(m_Bridge); }, {"RefreshLayoutsOfType 5", "RefreshLayoutsOfType 29"}},
        {[&] { hud_bridge_report_group_complete(m_Bridge, 3); }, {"ReportGroupComplete 3"}},
        {[&] { hud_bridge_report_bonus_complete(m_Bridge); }, {"ReportGroupComplete 10"}},
        {[&] { hud_bridge_notify_news_read(m_Bridge); }, {"QueryLayout 45 5"}},
        {[&] { hud_bridge_close_message(m_Bridge); }, {"CloseMessage"}},
        {[&] { hud_bridge_forward_to_3d_view(m_Bridge, 50, 1, 2, 3); }, {"ForwardTo3DView 50 1 2 3"}},
        {[&] { hud_bridge_tutorial_idle(m_Bridge, 10); }, {"TutorialIdle 10"}},
        {[&] { hud_bridge_show_message(m_Bridge, nullptr); }, {}},
    };
    for (const auto& c : cases) {
        // One target serves the whole table, so its log is emptied to compare each row with its
        // own calls alone.
        hud.m_Calls.clear();
        c.call();
        EXPECT_EQ(hud.m_Calls, c.expected) << (c.expected.empty() ? "" : c.expected[0]);
    }
    // The callback ran once in the whole table, for the row that removes object 270; that row
    // tells both the target and the followers.
    EXPECT_EQ(s_Stopped, (std::vector<int32_t>{270}));

    // Answers come back from the target.
    int layout = 0;
    hud.m_LayoutAnswer = &layout;
    hud.m_LayoutId = 29;
    hud.m_TopMiniViewId = 6;
    hud.m_CloudCanSync = true;
    EXPECT_EQ(hud_bridge_query_layout_29(m_Bridge), &layout);
    EXPECT_EQ(hud_bridge_get_top_layout(m_Bridge), &layout);
    EXPECT_EQ(hud_bridge_get_layout_id(m_Bridge), 29);
    EXPECT_EQ(hud_bridge_get_top_mini_view_id(m_Bridge), 6);
    EXPECT_EQ(hud_bridge_get_counter(m_Bridge, 3), 4);
    EXPECT_TRUE(hud_bridge_cloud_can_sync(m_Bridge));
    EXPECT_TRUE(hud_bridge_cloud_save_data(m_Bridge, &layout, sizeof(layout)));
    EXPECT_FALSE(hud_bridge_cloud_save_data(m_Bridge, nullptr, 4));

    NewsDisplayRecord record{};
    record.m_Type = 5;
    hud_bridge_show_message(m_Bridge, &record);
    // Size 1 also shows that the table's null message left nothing in m_Shown, and it must hold
    // before element 0 is read.
    ASSERT_EQ(hud.m_Shown.size(), 1u);
    EXPECT_EQ(hud.m_Shown[0].m_Type, 5);
}

TEST_F(HudBridgeRequests, FormatsEmptyFirstAndStayInsideTheBuffer) {
    RecordingHudTarget hud;
    char text[16];
    hud_bridge_format_money(m_Bridge, 1234, text, sizeof(text));
    EXPECT_STREQ(text, "$12.34");
    hud_bridge_format_money_whole(m_Bridge, 1234, text, sizeof(text));
    EXPECT_STREQ(text, "$1234");
    hud_bridge_format_length(m_Bridge, 42, text, sizeof(text));
    EXPECT_STREQ(text, "42m");
    // A null buffer or a size of 0 ends the request before it reaches the target, which is why the
    // log below holds three entries for five calls.
    hud_bridge_format_money(m_Bridge, 1, nullptr, 8);
    hud_bridge_format_money(m_Bridge, 1, text, 0);
    EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{"money", "money_whole", "length"}));
}

TEST_F(HudBridgeRequests, UnlockTextsComeFromTheHudTextTable) {
    RecordingHudTarget hud;
    // Group names are looked up under HUD_SCENARIOGROUP with the number appended, so group 3 is
    // "Hills" and group 4 is "Coast".
    hud.m_Texts = {{"HUD_UNOCK_SCENARIO_GROUP_1", "Unlocked"},
                   {"HUD_UNOCK_SCENARIO_GROUP_2", "and"},
                   {"HUD_UNOCK_SCENARIO_IN_GROUP", "New park in"},
                   {"HUD_UNOCK_SCENARIO_FINAL", "Final park"},
                   {"HUD_SCENARIOGROUP3", "Hills"},
                   {"HUD_SCENARIOGROUP4", "Coast"}};
    char text[128];
    hud_bridge_format_group_unlocked(m_Bridge, 3, text, sizeof(text));
    EXPECT_STREQ(text, "Unlocked Hills!");
    hud_bridge_format_scenario_unlocked(m_Bridge, 4, "Bay", text, sizeof(text));
    EXPECT_STREQ(text, "New park in Coast - Bay !");
    hud_bridge_format_groups_unlocked(m_Bridge, 3, 4, text, sizeof(text));
    EXPECT_STREQ(text, "Unlocked Hills and Coast!");
    hud_bridge_format_final_unlocked(m_Bridge, "Peak", text, sizeof(text));
    EXPECT_STREQ(text, "Final park - Peak!");
    // Group 9 has no text in the table, so its key appears behind a question mark and the sentence
    // is still built around it.
    hud_bridge_format_group_unlocked(m_Bridge, 9, text, sizeof(text));
    EXPECT_STREQ(text, "Unlocked ?HUD_SCENARIOGROUP9!");

    char small[8];
    // Eight bytes hold seven characters and the terminator, so "Unlocked Hills and Coast!" is cut
    // to "Unlocke".
    hud_bridge_format_groups_unlocked(m_Bridge, 3, 4, small, sizeof(small));
    EXPECT_STREQ(small, "Unlocke");
}

TEST_F(HudBridgeRequests, CreateReplacesTheBridgeAndTargetsCanLeave) {
    HudBridge* second = hud_bridge_create();
    EXPECT_EQ(hud_bridge_get(), second);
    {
        RecordingHudTarget hud;
        EXPECT_EQ(hud_bridge_target(), &hud);
    }
    EXPECT_EQ(hud_bridge_target(), nullptr);
    // With the target destroyed, the request must find none and return; a pointer kept by the
    // bridge would now point to a dead local.
    hud_bridge_close_message(second);
}

// The sound requests against a real sound manager over a kit that renders on demand.
class AudioHudBridge : public ::testing::Test {
protected:
    // Manual output has to be the default before the engine and the manager are made. The files
    // must be on disk before the manager loads them by name and extension, as sound 3 and music 2.
    void SetUp() override {
        host::audio_kit_set_default_output(host::AudioOutputMode::Manual);
        fixtures::WavLayout layout;
        layout.frames = 44100;
        ASSERT_TRUE(m_Dir.Write("tone.wav", fixtures::make_wav(layout)));
        ASSERT_TRUE(m_Dir.Write("theme.ogg", fixtures::make_ogg_sine(2, 44100, 0.2)));
        m_Engine = new AudioTestEngine(m_Dir);
        m_Engine->Init();
        m_Manager = new SoundManager();
        m_Manager->CreateSound(3, "tone", "wav", 1);
        m_Manager->CreateMusic(2, "theme", "ogg", 1);
        m_Bridge = hud_bridge_create();
    }
    void TearDown() override {
        // The manager goes before the engine, the reverse of SetUp. If SetUp stopped early both
        // pointers are null, and deleting null does nothing. EveryRequestIsNeutral also relies on
        // no manager being left over.
        delete m_Manager;
        delete m_Engine;
        host::audio_kit_set_default_output(host::AudioOutputMode::Device);
    }

    TempDir m_Dir;
    AudioTestEngine* m_Engine = nullptr;
    SoundManager* m_Manager = nullptr;
    HudBridge* m_Bridge = nullptr;
};

TEST_F(AudioHudBridge, SoundRequestsReachTheSoundManager) {
    int channel = hud_bridge_play_monitored(m_Bridge, 3, 1, 1.0f, 0.0f);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(hud_bridge_is_monitored_playing(m_Bridge, channel), 1);
    hud_bridge_set_monitored_volume(m_Bridge, channel, 0.5f);
    hud_bridge_set_monitored_pan(m_Bridge, channel, -1.0f);
    hud_bridge_set_monitored_frequency(m_Bridge, channel, 22050);
    hud_bridge_stop_monitored(m_Bridge, channel);
    EXPECT_EQ(hud_bridge_is_monitored_playing(m_Bridge, channel), 0);
    EXPECT_EQ(hud_bridge_play_monitored(m_Bridge, 40, 0, 1.0f, 0.0f), -1);  // nothing loaded there

    // theme.ogg was made 0.2 seconds long, so the length is in milliseconds: 200, with 1 to spare
    // for rounding.
    EXPECT_NEAR(hud_bridge_get_music_length(m_Bridge, 2), 200, 1);
    EXPECT_EQ(hud_bridge_get_music_frequency(m_Bridge, 2), 44100);
    int music = hud_bridge_play_music(m_Bridge, 2, 1, 0, 1.0f, 0.0f);
    ASSERT_GE(music, 0);
    EXPECT_GE(hud_bridge_get_music_position(m_Bridge, music), 0);
    hud_bridge_set_music_volume(m_Bridge, music, 0.3f);
    hud_bridge_stop_music(m_Bridge, music);
    EXPECT_EQ(hud_bridge_get_music_position(m_Bridge, music), -1);

    hud_bridge_play_sound(m_Bridge, 3, 1.0f, 0.0f);
    // No channel is at hand for this sound, so the system's count shows that it started; the
    // sounds before it were stopped.
    EXPECT_GE(m_Manager->GetSystem()->PlayingCount(), 1);
    hud_bridge_stop_all_sounds(m_Bridge);
}
