#pragma once
// The park window (layout type 40): a movable information window with seven picture tabs and
// a page per tab. The frame, the title (tap to rename the park) and the tab switching live
// here; the pages build their widgets into slots 17 to 71 of the window's widget table. The
// status page (tab 0) lives beside the frame; tabs 1 to 6 live in LoInfoParkPages.cpp.

#include <cstdint>

#include "game/core/locator_types.h"
#include "game/core/park_window_types.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoInfoParkPages.h"

class GUIObject;

class LoInfoPark : public HudDragWindow {
public:
    static constexpr int WIDGET_SLOTS = 72;
    static constexpr int FIRST_PAGE_SLOT = 17;
    static constexpr int TAB_COUNT = 7;
    static constexpr int NAME_BYTES = 32;
    // Every page but the map's is this wide.
    static constexpr float PAGE_WIDTH = 200.0f;
    // The status page's widgets in the table.
    enum StatusSlot : int {
        STATUS_PREVIEW = 18,
        STATUS_BORDER,
        STATUS_STATE,
        STATUS_BUY_LAND,
        STATUS_BUY_RIGHTS,
        STATUS_STRIP,
        STATUS_TEXT,
        STATUS_LOCATE,
        STATUS_LISTEN_AREA,
        STATUS_LISTEN_ICON,
    };

    // `placeTop`: placed under the top bar, else at the pointer.
    LoInfoPark(const Locator& locator, bool placeTop);
    ~LoInfoPark() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchBegan(int index, const MthVector2& at) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    void OnNotify(int kind, const char* name, const char* text) override;
    bool Update(float dt) override;
    void Refresh() override;
    bool OwnsWidget(GUIObject* object) override;
    void SelectTab(int tab) override;
    int GetCurrentTab() override { return m_CurrentTab; }
    void OnScreenResized() override;
    // The status page's preview, and whether a point is on it rather than on its buttons.
    GUIObject* GetMiniView() override;
    bool MiniViewHitTest(const MthVector2& point) override;
    // While a buy tool of this window runs, taps on the park open no windows.
    bool HasOverlayMode() override { return m_BuyLandActive || m_BuyRightsActive; }
    // Ends both buy tools (the HUD's cancel of the park window's modes).
    void SetMode(int mode) override;
    // The preview offered as the game's sound listener.
    bool HasMiniView() override { return m_ListenerLinked; }
    // The game let all its views go: the preview takes a new one at the next update.
    void ReleaseMiniView() override;

    const char* GetName() const { return m_NameBuffer; }
    const InfoTabRow& GetTabs() const { return m_Tabs; }
    const ParkPageState& GetPageState() const { return m_Page; }
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    bool IsBuyLandActive() const { return m_BuyLandActive; }
    bool IsBuyRightsActive() const { return m_BuyRightsActive; }
    bool IsListenerLinked() const { return m_ListenerLinked; }

private:
    void BuildFrame(bool placeTop);
    void FillInfo();
    void ShowTitle();
    GUIObject* TitleObject() const;
    void BuildTab();
    void UpdateTab();
    void StepTab(float dt);
    void OnTabEvent(GUIObject* sender, int eventType);
    void ReleasePage();

    // Tab 0, beside the frame.
    void BuildStatusPage();
    void UpdateStatusPage();
    void StepStatusPage(float dt);
    void OnStatusPageEvent(GUIObject* sender, int eventType);

    // Tabs 1 to 6 (LoInfoParkPages.cpp). A builder ends by setting the window's size.
    void BuildRatingPage();
    void BuildGuestsPage();
    void BuildAdmissionsPage();
    void BuildStatisticsPage();
    void BuildObjectivePage();
    void BuildAwardsPage();
    // The values of tabs 1 to 6 (nothing for tab 5).
    void UpdatePage();
    // Tabs 1 to 6: the per-frame step and the GUI events.
    void StepPage(float dt);
    void OnPageEvent(GUIObject* sender, int eventType);
    // A keyboard answer the frame did not take (reserved characters already replaced).
    void OnPageKeyboardText(const char* name, const char* text);
    // What a page keeps between frames, cleared whenever a page is built.
    void ClearPageState();
    void BuildGraphPage(const char* key, const uint8_t* history);
    void BuildGraphLabels(const uint8_t* history);
    void BuildPriceRow();
    void StepPrice(GUIObject* button);
    void SetWindowWidth(float width);
    void SetWindowHeight(float height);
    bool NoMoney() const;

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    InfoTabRow m_Tabs;
    InfoTitleTap m_TitleTap;
    // The game's tab pictures copied to where their pointers are aligned: the park record
    // packs them two bytes into itself.
    alignas(8) uint8_t m_TabPictures[TAB_COUNT][PARK_WINDOW_PAGE_BYTES] = {};
    Locator m_Locator{};
    WorldInfoRecord m_Info{};
    char m_NameBuffer[NAME_BYTES] = {};
    int m_Layer = -1;
    float m_BaseWidth = 200.0f;
    float m_BaseHeight = 162.0f;
    float m_Width = 200.0f;
    float m_Height = 120.0f;
    int m_CurrentTab = 0;

    // The status page (LoInfoParkStatus.cpp).
    void SetUpPreview();
    void RelayStatusPage();
    void StartBuyTool(bool land);
    void EndBuyTool(bool land);
    void EndBuyTools();
    void ShowBuyButtons();
    void ApplyBuyTool(const MthVector2& at, bool warnings);
    void ToggleListener();
    int32_t m_FocusX = 0;
    int32_t m_FocusY = 0;
    int32_t m_FocusZ = 0;
    bool m_PreviewResetPending = false;
    bool m_BuyLandActive = false;
    bool m_BuyRightsActive = false;
    bool m_ListenerLinked = false;
    bool m_BuyTapArmed = false;
    MthVector2 m_BuyTapAt{0.0f, 0.0f};
    ParkPageState m_Page;
};
