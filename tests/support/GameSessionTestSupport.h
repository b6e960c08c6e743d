#pragma once
// A game session over a cleared park, with scripted park files and no HUD: start-up
// steps that only count (the sprite data "loads", the object list cache is valid), a
// tick whose simulation slots are empty, and the file layer's folders in a fresh
// temporary folder.
#include <gtest/gtest.h>

#include "game/core/game_config.h"
#include "game/core/game_init.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "tests/support/ParkTestSupport.h"
#include "tests/support/ScriptedParkFiles.h"
#include "tests/support/TempDir.h"

template <size_t N>
void game_session_test_empty(GameSlot (&slots)[N]) {
    for (GameSlot& slot : slots)
        slot.m_Fn = nullptr;
}

struct GameSessionTest : ParkTest {
    TempDir m_Dir;
    ScriptedParkFiles m_Files;
    GameSession* m_Session = nullptr;
    GameConfig m_Config{};

    void SetUp() override {
        PrepareGame();
        m_Session = game_session_create();
        m_Session->CreateGame(0);
    }

    // Everything before the session is made: the cleared park, the folders, the start-up steps
    // and tick slots the tests script. A test that makes the session its own way calls this.
    void PrepareGame() {
        ParkTest::SetUp();
        m_Config = g_GameConfig;
        m_Files.Reset();
        filer_set_search_path(FILER_PATH_RESOURCES, m_Dir.Path().c_str());
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Dir.Path().c_str());
        game_init_reset_state();
        game_init_slots_restore();
        GameInitSlots& init = game_init_slots();
        for (auto& step : init.m_Steps)
            game_session_test_empty(step);
        init.m_ObjectListLoadCache = [] { return 1; };
        init.m_ObjectListRebuildBegin = nullptr;
        init.m_ObjectListRebuildStep = nullptr;
        init.m_LoadSpriteData = [] { return 1; };
        init.m_ConfigVersion = nullptr;
        game_tick_reset();
        game_tick_slots_restore();
        GameTickSlots& tick = game_tick_slots();
        game_session_test_empty(tick.m_EveryTick);
        game_session_test_empty(tick.m_Unpaused);
        game_session_test_empty(tick.m_Always);
        game_session_test_empty(tick.m_Frame);
        tick.m_Compaction.m_Fn = nullptr;
        tick.m_News.m_Fn = nullptr;
    }

    void TearDown() override {
        game_session_destroy();
        game_init_slots_restore();
        game_tick_slots_restore();
        game_init_reset_state();
        game_tick_reset();
        filer_destroy();
        // What the session's options and views changed goes back for the next test.
        g_GameConfig = m_Config;
        game_text_set_options(GameTextOptions{});
        view_set_rotation_cache(0, 0);
        ParkTest::TearDown();
    }

    const GameStatusRecord& Status() const { return m_Session->GetStatus(); }
    GameInterface& Interface() const { return *m_Session->GetGameInterface(); }
    GameViewList& Views() const { return *Interface().GetViewList(); }
    int32_t Mode() const { return Interface().GetCurrentMode(); }
    void Frame(float dt = 0.0f) { m_Session->Update(dt); }

    // Active, through the start-up steps, and one more frame into idle (mode 1).
    void StartUp() {
        m_Session->OnBecomeActive();
        for (int i = 0; i < 40 && Status().m_Kind != GAME_STATUS_IDLE; ++i)
            Frame();
        ASSERT_EQ(Status().m_Kind, GAME_STATUS_IDLE);
        Frame();
        ASSERT_EQ(Mode(), GAME_MODE_IDLE);
    }

    // The next frame finishes a one-step load or save; FinishLoad then switches modes at
    // the frame after.
    void FrameAndFinish() {
        Frame();
        ASSERT_TRUE(m_Session->FinishLoad()) << "status " << int(Status().m_Kind);
        Frame();
    }

    // Idle, then a saved park loaded into park play.
    void StartPark() {
        StartUp();
        m_Session->LoadParkFile("park.sv6", FILER_PATH_DOCUMENTS);
        FrameAndFinish();
        ASSERT_EQ(Mode(), GAME_MODE_PARK);
    }
};
