#pragma once
// The guest window (layout type 38): a movable information window of one guest with a row of
// picture tabs and one page per tab. The frame, the title (tap to rename the guest), the tabs
// and the overview (tab 0: the live view, the scrolling thought, tracking, pick-up and locate)
// live here; the other pages are in LoInfoVisitorPages.cpp. Whatever the window shows comes
// from its world-info record; every change goes through a session call.

#include <cstdint>

#include "game/core/locator_types.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoInfoVisitorPages.h"
#include "hud/screens/info/PersonView.h"

class GUIObject;

class LoInfoVisitor : public HudDragWindow {
public:
    static constexpr int WIDGET_SLOTS = VISITOR_WIDGET_SLOTS;
    static constexpr int TAB_SLOT = VISITOR_TAB_SLOT;
    static constexpr int FIRST_PAGE_SLOT = VISITOR_FIRST_PAGE_SLOT;
    static constexpr int TAB_COUNT = VISITOR_TAB_COUNT;
    static constexpr int NAME_BYTES = 32;
    static constexpr float DEFAULT_WIDTH = 180.0f;
    static constexpr float DEFAULT_HEIGHT = 162.0f;
    static constexpr float BASE_HEIGHT = 18.0f;
    static constexpr float MARQUEE_SPEED = 48.0f;  // units a second
    // The overview's widgets in the table.
    enum OverviewSlot : int {
        OVERVIEW_PERSON_VIEW = FIRST_PAGE_SLOT,  // PersonView::SLOT_COUNT slots
        OVERVIEW_STRIP = OVERVIEW_PERSON_VIEW + PersonView::SLOT_COUNT,
        OVERVIEW_THOUGHT,
        OVERVIEW_TRACKING,
        OVERVIEW_STATUS_BAR,
        OVERVIEW_STATUS,
    };

    // `placement` as the drag-layout frame takes it (at the pointer, or a top corner).
    LoInfoVisitor(const Locator& locator, int32_t worldX, int32_t worldY, int32_t worldZ, int placement);
    ~LoInfoVisitor() override;

    // A picked guest: the window opens at the pointer, its view centred where it was picked.
    static LoInfoVisitor* Create(const Locator& picked);
    // A guest by reference; `placeBeside` opens it in the top corner away from the pointer.
    static LoInfoVisitor* CreateForObject(const Locator& locator, bool placeBeside);

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchBegan(int index, const MthVector2& at) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    void OnNotify(int kind, const char* name, const char* text) override;
    bool Update(float dt) override;
    void Refresh() override;
    bool MiniViewHitTest(const MthVector2& point) override;
    GUIObject* GetMiniView() override;
    bool OwnsWidget(GUIObject* object) override;
    void SelectTab(int tab) override;
    int GetCurrentTab() override { return m_CurrentTab; }
    void OnScreenResized() override;
    void OnClosing() override;
    // While this window's guest is held, taps on the park and on mini views are the drop's.
    bool BlocksWorldInput() override;
    // The overview's view offered as the game's sound listener.
    bool HasMiniView() override { return m_View.IsSoundLinked(); }
    void ReleaseMiniView() override { m_View.ReleaseViews(); }

    const char* GetName() const { return m_Name; }
    const InfoTabRow& GetTabs() const { return m_Tabs; }
    // The picture record tab button i draws.
    const SpritePreviewRecord* GetTabPicture(int i) const {
        return i >= 0 && i < TAB_COUNT ? &m_TabPictures[i] : nullptr;
    }
    const Locator& GetLocator() const { return m_Locator; }
    const PersonWindowRecord& Data() const { return m_Info.m_Person; }
    const PersonView& GetPersonView() const { return m_View; }
    const VisitorPage& GetPage() const { return m_Page; }
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    // The content view of the rides list (null on other pages).
    GUIObject* GetScrollContent() const;
    float GetWidth() const { return m_Width; }
    float GetHeight() const { return m_Height; }
    bool IsMarqueeActive() const { return m_MarqueeActive; }
    float GetMarqueeX() const { return m_MarqueeX; }
    float GetMarqueeTextWidth() const { return m_MarqueeTextWidth; }

private:
    void FillInfo(int page);
    void BuildFrame(int placement);
    void ShowTitle();
    GUIObject* TitleObject() const;
    void BuildTab();
    void RefreshTab();
    void ReleasePage();
    void SwitchTab(int tab);
    void ApplySize(float width, float height);
    void ApplyPageSize();
    void OpenRename();

    // The overview.
    void BuildOverview();
    void RefreshOverview();
    void StepOverview(float dt);
    void StepMarquee(float dt);
    bool OnOverviewEvent(GUIObject* sender, int eventType);
    void RelayOverview();

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    InfoTabRow m_Tabs;
    // The buttons read whole picture records: made from the person record's tab previews.
    SpritePreviewRecord m_TabPictures[TAB_COUNT] = {};
    InfoTitleTap m_TitleTap;
    Locator m_Locator{};
    WorldInfoRecord m_Info{};
    char m_Name[NAME_BYTES] = {};
    int m_Layer = -1;
    int32_t m_WorldX = 0;
    int32_t m_WorldY = 0;
    int32_t m_WorldZ = 0;
    float m_Width = DEFAULT_WIDTH;
    float m_Height = DEFAULT_HEIGHT;
    float m_ViewWidth = DEFAULT_WIDTH - 4.0f;
    float m_ViewHeight = 96.0f;
    int m_CurrentTab = VISITOR_TAB_OVERVIEW;
    bool m_PageBuilt = false;
    PersonView m_View;
    VisitorPage m_Page;
    float m_MarqueeX = 0.0f;
    float m_MarqueeTextWidth = 0.0f;
    bool m_MarqueeActive = false;
};
