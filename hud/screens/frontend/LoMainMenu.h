#pragma once
// The title-screen menu (layout type 15) over the running title park: start and load in the
// middle, an icon column on the right (the tools switch and the two further scenario sets),
// the tools panel beside it, about / options / privacy at the bottom left, frames, a logo and
// a footer. Every action that leaves the menu goes through HudFrontend; the menu never touches
// the game itself. Opened only by HudFrontend::OpenMainMenu.

#include <cstdint>

#include "hud/HudLayout.h"

class GUIButton;
class GUIObject;

class LoMainMenu : public HudLayout {
public:
    enum Widget {
        ROOT,
        TOP_FRAME,
        BOTTOM_FRAME,
        LOGO,
        START_PANEL,
        START_BUTTON,
        LOAD_BUTTON,
        ICON_COLUMN,
        TOOLS_SWITCH,
        SET1_BUTTON,
        SET2_BUTTON,
        BACKDROP,
        TOOLS_PANEL,
        DESIGNER_BUTTON,
        EDITOR_BUTTON,
        IMPORT_BUTTON,
        EXPORT_BUTTON,
        ABOUT_BUTTON,
        OPTIONS_BUTTON,
        PRIVACY_BUTTON,
        PRIVACY_TARGET,
        FOOTER,
        FOOTER_BACKING,
        CORNER_HOLDER,  // the lower right frame's place, which slides in and out with it
        WIDGET_SLOTS = 31,
    };

    LoMainMenu();
    ~LoMainMenu() override;

    void BuildWidgets();
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void Refresh() override;
    // Never claims a point: touches between the widgets reach the park view and the front end.
    bool HitTest(const MthVector2& point) override {
        (void)point;
        return false;
    }
    // 1: new files are waiting (asked again, menu faded in); 2: the tools panel hidden.
    void SelectTab(int tab) override;
    GUIObject* GetRoot() override { return m_Widgets[ROOT]; }
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnScreenResized() override;

    bool IsToolsPanelShown() const { return m_ToolsShown != 0; }
    bool IsImportPending() const { return m_ImportPending != 0; }
    unsigned GetWaitingFiles() const { return m_WaitingFiles; }
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }

private:
    // The credit line centred along the bottom, a row up where the privacy link is in its way.
    void PlaceFooter();
    void ScanWaitingFiles();
    void AskImport();
    // With nothing waiting: where files are put to be brought in.
    void ShowImportHelp();
    void ShowToolsPanel(bool collidingBackdrop);
    void HideToolsPanel();
    void CloseOptions();
    void SlideFramesOut();
    void Leave();
    GUIButton* ToolsSwitch() const;
    bool Is(GUIObject* sender, int slot) const { return sender != nullptr && sender == m_Widgets[slot]; }

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    uint8_t m_ToolsShown = 0;
    uint8_t m_ImportPending = 0;
    unsigned m_WaitingFiles = 0;
};
