#pragma once
// The front end with the real scenario picker in place of its stub, the game's language loaded
// (a scenario's objective is made of its texts when the list is scanned), and the game's
// resource folder a folder of the test's own (for the scenario builder's files, the build's
// scenarios, or a test's own), the records of finished scenarios cleared before and after. A
// subclass's constructor may ask for the GL engine; its SetUp starts the front end when it
// wants it started.

#include <gtest/gtest.h>

#include "game/core/game_text.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/support/BuiltLanguage.h"
#include "tests/support/ScenarioBuilderFixtures.h"
#include "tests/support/TempDir.h"

class ScenarioPickerHarness : public FrontEndHarness {
protected:
    static void SetUpTestSuite() { ASSERT_FALSE(ScenarioFixtureFolder::Path().empty()); }
    ScenarioPickerHarness() { UseRegisteredScreen(LAYOUT_LOAD_SCENARIO_PROGRESSION); }
    void SetUp() override {
        FrontEndHarness::SetUp();
        ASSERT_TRUE(built_language_load());
        records_clear();
        filer_set_search_path(FILER_PATH_RESOURCES, m_Resources.Path().c_str());
    }
    void TearDown() override {
        records_clear();
        game_text_unload_language();
        FrontEndHarness::TearDown();
    }
    LoLoadScenarioProgression* Picker() const {
        return static_cast<LoLoadScenarioProgression*>(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION));
    }

    TempDir m_Resources;
};
