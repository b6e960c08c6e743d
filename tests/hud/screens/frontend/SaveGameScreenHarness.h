#pragma once
// A paused fixture park with the real pause menu, save screen and dialogs, and saves put into
// the temp Documents folder by hand: what the save screen and the whole pause flow are tested
// through.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/files/saved_games.h"
#include "gui/GUIText.h"
#include "hud/HudEventManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/frontend/HudPause.h"
#include "hud/screens/frontend/LoDialog.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "hud/screens/frontend/LoSaveGame.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"

class SaveGameScreenHarness : public MainBarHarness {
protected:
    SaveGameScreenHarness() {
        for (int type : {LAYOUT_PAUSE, LAYOUT_SAVE_GAME, LAYOUT_LOAD_GAME})
            UseRegisteredScreen(type);
    }
    void TearDown() override {
        saved_games_set_entry_limit_for_test(0);
        MainBarHarness::TearDown();
    }

    // A file in the Documents folder; the session's list read again.
    void PutSave(const std::string& file, const std::string& bytes) {
        ASSERT_TRUE(m_Dir.Write(file, bytes));
        m_Session->RefreshSavedGames();
    }
    std::string Bytes(const std::string& file) const { return read_file(m_Dir.File(file)); }
    bool Exists(const std::string& file) const { return std::filesystem::exists(m_Dir.File(file)); }

    // The park played (the start-up overlay gone, as after a load), paused, and the save screen
    // opened from the pause menu.
    void OpenSaveScreen() {
        g_HudResourceManager->OnGameEvent(HUD_EVENT_GAME_SAVE_FINISHED);
        m_Session->RefreshSavedGames();
        PlayPark();
        ASSERT_TRUE(Tap("Main01Pause"));
        ASSERT_NE(g_HudPause, nullptr);
        ASSERT_TRUE(Tap("PauseSaveGame"));
        ASSERT_NE(Screen(), nullptr);
    }
    LoSaveGame* Screen() const {
        auto* screen = static_cast<LoSaveGame*>(FindLayout(LAYOUT_SAVE_GAME));
        return screen != nullptr && !screen->IsFinished() ? screen : nullptr;
    }
    bool Open(int type) const {
        const HudLayout* layout = FindLayout(type);
        return layout != nullptr && !layout->IsFinished();
    }
    void OpenPicker() {
        ASSERT_TRUE(Tap("SaveGameName"));
        ASSERT_TRUE(Screen()->IsPickerOpen());
    }
    std::string RowText(int row) const {
        GUIView* view = Screen()->GetRow(row);
        GUIText* label = view != nullptr ? GUIText::FromObject(view->FindChildById("SaveGameText", false)) : nullptr;
        return label != nullptr ? label->GetText() : std::string("<none>");
    }
    // Frames until the pause object has gone (the save requested has run), at most 2 s.
    void RunUntilResumed() {
        for (int i = 0; i < 120 && g_HudPause != nullptr; ++i)
            Frames(1);
    }
    void Settle() { Wait(HudHarnessResources::ANIM_SECONDS + 0.2f); }
};
