#pragma once
// The invisible main layer (layout type 64): open while the player has hidden the HUD. It
// draws nothing; an invisible square where the date button sits brings the HUD back
// (HudManager::ToggleHudHidden). HudGame opens at most one and closes it with the bars' return.

#include "hud/HudLayout.h"

class GUIView;

class LoMain03Invisible : public HudLayout {
public:
    LoMain03Invisible();
    ~LoMain03Invisible() override;

    void BuildWidgets();
    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    // The views keep their size: the layer lives only until the HUD comes back.
    void OnScreenResized() override {}

    GUIView* GetFullView() const { return m_FullView; }
    GUIView* GetCornerButton() const { return m_CornerButton; }

private:
    GUIView* m_FullView = nullptr;
    GUIView* m_CornerButton = nullptr;
};
