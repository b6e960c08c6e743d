#include "hud/screens/info/LoFinance.h"

// The marketing page (tab 4) and the research funding page (tab 5).

void LoFinance::BuildMarketingPage() { SetHeight(4.0f); }

void LoFinance::OnMarketingEvent(GUIObject*, int) {}

bool LoFinance::IsPointerOverCampaignButton() const { return false; }

void LoFinance::BuildResearchPage() { SetHeight(4.0f); }

void LoFinance::UpdateResearchPage() {}

void LoFinance::OnResearchEvent(GUIObject*, int) {}
