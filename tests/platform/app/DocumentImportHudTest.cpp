// A park handed to the game from outside, from the parked file to the saved-game list.
#include <gtest/gtest.h>

#include <string>

#include "game/core/game_session.h"
#include "game/files/park_file.h"
#include "game/files/saved_games.h"
#include "hud/HudImportFile.h"
#include "platform/app/DocumentImport.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"

namespace {

// Takes a park from a folder outside the game through both halves of an import. The importer parks
// the file and gives its notice, the notice starts the HUD's import, and stepping frames lets that
// run bring the park into the session's list. The fixture has the same name as the importer, so
// the real class is written with a leading "::".
class DocumentImport : public FrontEndHarness {};

bool saved_games_hold(const char* name) {
    for (SavedGameEntry* e = g_GameSession->GetSavedGameList(); e != nullptr; e = e->m_Next)
        if (std::string(e->m_DisplayName) == name)
            return true;
    return false;
}

TEST_F(DocumentImport, AParkFromOutsideEndsInTheSavedGames) {
    StartFrontEnd(false);
    TempDir outside;
    ASSERT_TRUE(outside.Write("Opened.sv6", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    ::DocumentImport documents(m_Dir.Path());
    int notices = 0;
    documents.SetImportedNotice([&] {
        ++notices;
        Hud()->BeginImportIfReady();
    });
    ASSERT_TRUE(documents.importFileFromURL(outside.File("Opened.sv6")));
    EXPECT_EQ(notices, 1);
    // Parking alone must not list the park.
    EXPECT_FALSE(saved_games_hold("Opened"));
    // The player agrees and the run moves it into place.
    Hud()->GetImportFile()->Reset();
    // The limit of 600 frames turns a run that never finishes into a failure instead of a hang.
    for (int i = 0; i < 600 && !Hud()->GetImportFile()->IsFinished(); ++i)
        Frames(1);
    ASSERT_TRUE(Hud()->GetImportFile()->IsFinished());
    EXPECT_EQ(Hud()->GetImportFile()->GetImportedCount(), 1);
    EXPECT_TRUE(saved_games_hold("Opened"));
}

}  // namespace
