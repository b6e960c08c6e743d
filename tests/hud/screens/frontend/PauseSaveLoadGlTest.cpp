// Saving and loading a played park through the pause menu, its save and load screens and the
// front end, with the game's own park files in the temp Documents folder: the park saved
// under a typed name comes back whole after a rename and a load, and a save whose write fails
// while it replaces a save keeps the old file, says so, and lets the park play on. On the
// headless GL harness, where the session's mode steps run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/core/sprite_types.h"
#include "game/files/park_load.h"
#include "game/rides/ride_table.h"
#include "hud/AppManager.h"
#include "hud/HudFrontend.h"
#include "hud/HudText.h"
#include "platform/host/AtomicFile.h"
#include "tests/hud/screens/frontend/SaveGameScreenHarness.h"
#include "tests/support/TestParkBuilder.h"

namespace {

// What the flow compares of a park.
struct ParkFacts {
    std::string m_Name;
    int32_t m_Cash = 0;
    int m_Rides = 0;
    int m_People = 0;
    int m_GuestsInPark = 0;

    static ParkFacts Now() {
        ParkFacts facts;
        char name[256] = {};
        const ParkHead& head = g_GameState.m_Park.m_Head;
        get_string(head.m_NameId, name, sizeof name);
        facts.m_Name = name;
        facts.m_Cash = finance_get_cash();
        for (int i = 0; i < 255; ++i)
            facts.m_Rides += ride_get_used(i) != nullptr ? 1 : 0;
        facts.m_People = sprite_list_count(SPRITE_LIST_PEOPLE);
        facts.m_GuestsInPark = g_GameState.m_Park.m_GuestsInPark;
        return facts;
    }
    bool operator==(const ParkFacts& other) const {
        return m_Name == other.m_Name && m_Cash == other.m_Cash && m_Rides == other.m_Rides &&
               m_People == other.m_People && m_GuestsInPark == other.m_GuestsInPark;
    }
};

std::ostream& operator<<(std::ostream& out, const ParkFacts& f) {
    return out << "\"" << f.m_Name << "\" cash " << f.m_Cash << " rides " << f.m_Rides << " people " << f.m_People
               << " in park " << f.m_GuestsInPark;
}

class PauseSaveLoad : public SaveGameScreenHarness {
protected:
    PauseSaveLoad() { m_Options.m_Gl = true; }
    void TearDown() override {
        atomic_file_fail_after(-1);
        ScriptedFiles(true);
        SaveGameScreenHarness::TearDown();
    }

    template <typename Condition>
    bool RunUntil(Condition done, int frames = 240) {
        for (int i = 0; i < frames && !done(); ++i)
            Frames(1);
        return done();
    }
    int Kind() const { return m_Session->GetStatus().m_Kind; }
    bool Playing() const { return Kind() >= GAME_STATUS_PLAYING_FIRST && Kind() <= GAME_STATUS_PLAYING_LAST; }
    // The harness's scripted park files, or the game's own.
    void ScriptedFiles(bool on) { park_file_provider_set(on ? m_Scripted : nullptr); }

    // The front end started, then a park played: its load scripted, the park itself built by
    // the test park builder with guests on their way in, and named.
    void PlayBuiltPark() {
        m_Scripted = &park_file_provider();
        ASSERT_TRUE(m_Dir.Write("quandle park.sea", "title"));
        App()->OnDidBecomeActive();
        ASSERT_TRUE(RunUntil([this] { return Hud()->IsHudStarted() && Playing(); }, 600));
        Hud()->OnLoadGame("park.sc6", 1);
        ASSERT_TRUE(RunUntil([this] { return Playing() && Hud()->GetHudGame() != nullptr; }));
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        ASSERT_TRUE(builder.Arrivals(50));
        for (int i = 0; i < 3; ++i)
            park_generate_new_guest();
        g_GameState.m_Park.m_Head.m_NameId = user_string_find_slot("Flow Park", 0);
        g_GameState.m_Park.m_GuestsInPark = 3;
        m_Session->RefreshSavedGames();
        Frames(2);
        ASSERT_NE(Bar(), nullptr);
    }
    // Paused from the main bar, the save screen opened, the name typed and Save tapped.
    void SaveAs(const char* name) {
        ASSERT_TRUE(Tap("Main01Pause"));
        ASSERT_NE(g_HudPause, nullptr);
        ASSERT_TRUE(Tap("PauseSaveGame"));
        ASSERT_NE(Screen(), nullptr);
        Type("SaveChangeName", name);
        Frames(1);
        ASSERT_STREQ(Screen()->GetSaveName(), name);
        ASSERT_TRUE(Tap("SaveGameSave"));
    }
    // Every open layout takes input.
    bool AllTakeInput() const {
        for (int type = 0; type < 80; ++type)
            if (HudLayout* layout = FindLayout(type))
                if (!layout->IsFinished() && !layout->AcceptsInput())
                    return false;
        return true;
    }

    const ParkFileProvider* m_Scripted = nullptr;
};

TEST_F(PauseSaveLoad, SaveGameThenRenameThenLoadGameFromTheFrontEndBringsTheParkBackAsSaved) {
    PlayBuiltPark();
    const ParkFacts saved = ParkFacts::Now();
    ASSERT_EQ(saved.m_Name, "Flow Park");
    ASSERT_EQ(saved.m_Rides, 1);
    ASSERT_GE(saved.m_People, 3);

    // Pause, save as "A": the file is there once the save screen has gone and the park runs.
    ScriptedFiles(false);
    SaveAs("A");
    ASSERT_TRUE(RunUntil([this] { return g_HudPause == nullptr && Playing(); }));
    Settle();
    EXPECT_TRUE(Exists("A.sv6"));
    EXPECT_FALSE(Open(LAYOUT_SAVE_GAME));
    EXPECT_FALSE(Open(LAYOUT_PAUSE));
    EXPECT_FALSE(m_Session->IsPaused());
    EXPECT_TRUE(AllTakeInput());

    // Pause, Load, a long press on "A", rename to "B".
    ASSERT_TRUE(Tap("Main01Pause"));
    ASSERT_TRUE(Tap("PauseLoadGame"));
    ASSERT_TRUE(Open(LAYOUT_LOAD_GAME));
    ASSERT_NE(Widget("LoadGameView0"), nullptr);
    ASSERT_TRUE(Hold("LoadGameView0", 0.31f));
    ASSERT_TRUE(Choose("LoadGamePopUp", 1));
    ASSERT_TRUE(Open(LAYOUT_KEYBOARD));
    Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
    Type("LoadRenameName", "B");
    Frames(1);
    EXPECT_FALSE(Exists("A.sv6"));
    ASSERT_TRUE(Exists("B.sv6"));

    // To the front end (its own park scripted), where the played park is gone.
    ScriptedFiles(true);
    ASSERT_TRUE(Tap("PauseQuit"));
    ASSERT_TRUE(Answer("QuitGame", true));
    ASSERT_TRUE(RunUntil([this] { return Hud()->GetHudFrontend() != nullptr && Playing(); }));
    test_park_clear();
    ASSERT_FALSE(ParkFacts::Now() == saved);

    // Load "B" from the front end's load screen with the game's own files.
    ScriptedFiles(false);
    Settle();
    Hud()->GetHudFrontend()->OpenLoadGame();
    Settle();
    ASSERT_TRUE(Open(LAYOUT_LOAD_GAME));
    ASSERT_TRUE(Tap("LoadGameView0"));
    ASSERT_TRUE(Tap("LoadGameLoad"));
    ASSERT_TRUE(RunUntil([this] { return Hud()->GetHudGame() != nullptr && Playing(); }, 600)) << "status " << Kind();
    EXPECT_EQ(ParkFacts::Now(), saved);
    EXPECT_STREQ(m_Session->GetScenarioFileName(), "B");
}

TEST_F(PauseSaveLoad, AFailedSaveGameWriteWhileReplacingKeepsTheOldFileShowsTheErrorAndPlayGoesOn) {
    PlayBuiltPark();
    ScriptedFiles(false);
    SaveAs("A");
    ASSERT_TRUE(RunUntil([this] { return g_HudPause == nullptr && Playing(); }));
    Settle();
    const std::string old = Bytes("A.sv6");
    ASSERT_FALSE(old.empty());

    // The park changes, and the replacing save's write fails half-way.
    g_GameState.m_Park.m_GuestsInPark = 9;
    atomic_file_fail_after(int64_t(old.size() / 2));
    SaveAs("A");
    ASSERT_NE(Widget("SaveGameDialogYes"), nullptr);
    ASSERT_TRUE(Answer("SaveGame", true));
    ASSERT_TRUE(RunUntil([this] { return !Message().empty(); })) << "status " << Kind();
    atomic_file_fail_after(-1);
    ASSERT_TRUE(RunUntil([this] { return Playing(); }));

    EXPECT_TRUE(Bytes("A.sv6") == old);
    EXPECT_FALSE(Exists("A.sv6.tmp"));
    // The write failure's own error text (the failed write reports as "cannot save").
    char expected[512];
    load_save_error_text(expected, sizeof expected, GAME_ERROR_CANNOT_OPEN_FOR_SAVE, 0, 0, nullptr);
    EXPECT_EQ(Message(), expected);
    EXPECT_EQ(g_HudPause, nullptr);
    EXPECT_FALSE(m_Session->IsPaused());
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 9);  // the park played on, not thrown away
    EXPECT_TRUE(AllTakeInput());
    // The message closes with a tap and the main bar answers again.
    Hud()->ClosePopups();
    Settle();
    ASSERT_TRUE(Tap("Main01Pause"));
    EXPECT_NE(g_HudPause, nullptr);
}

}  // namespace
