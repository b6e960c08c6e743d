#pragma once
// The front end with the real scenario picker in place of its stub, and the game's resource
// folder a folder of the test's own (for the scenario builder's files, or a test's own), the
// records of finished scenarios cleared before and after. A subclass's constructor may ask for
// the GL engine; its SetUp starts the front end when it wants it started.

#include <gtest/gtest.h>

#include "game/files/filer.h"
#include "game/files/records.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/support/ScenarioBuilderFixtures.h"
#include "tests/support/TempDir.h"

class ScenarioPickerHarness : public FrontEndHarness {
protected:
    static void SetUpTestSuite() { ASSERT_FALSE(ScenarioFixtureFolder::Path().empty()); }
    ScenarioPickerHarness() { UseRegisteredScreen(LAYOUT_LOAD_SCENARIO_PROGRESSION); }
    void SetUp() override {
        FrontEndHarness::SetUp();
        records_clear();
        filer_set_search_path(FILER_PATH_RESOURCES, m_Resources.Path().c_str());
    }
    void TearDown() override {
        records_clear();
        FrontEndHarness::TearDown();
    }
    LoLoadScenarioProgression* Picker() const {
        return static_cast<LoLoadScenarioProgression*>(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION));
    }

    TempDir m_Resources;
};
