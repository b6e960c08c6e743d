// Tabs 1 to 6 of the park window: the rating and guest graphs, admissions, statistics, the
// objective and the awards.
#include "hud/screens/info/LoInfoPark.h"

namespace {

constexpr float PAGE_WIDTH = 200.0f;
constexpr float PAGE_HEIGHT = 124.0f;

}  // namespace

// The pages come with their own builders; until then each keeps the frame's size.
void LoInfoPark::BuildRatingPage() {
    SetWindowWidth(PAGE_WIDTH);
    SetWindowHeight(PAGE_HEIGHT);
    UpdateTab();
}

void LoInfoPark::BuildGuestsPage() { BuildRatingPage(); }

void LoInfoPark::BuildAdmissionsPage() { BuildRatingPage(); }

void LoInfoPark::BuildStatisticsPage() { BuildRatingPage(); }

void LoInfoPark::BuildObjectivePage() { BuildRatingPage(); }

void LoInfoPark::BuildAwardsPage() { BuildRatingPage(); }

void LoInfoPark::UpdatePage() {}

void LoInfoPark::StepPage(float) {}

void LoInfoPark::OnPageEvent(GUIObject*, int) {}

void LoInfoPark::OnPageKeyboardText(const char*, const char*) {}

void LoInfoPark::ClearPageState() {}
