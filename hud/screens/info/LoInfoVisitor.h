#pragma once
// The guest window (layout type 38): a movable information window of one guest with a row of
// picture tabs and one page per tab. The frame, the title (tap to rename the guest), the tabs
// and the overview (tab 0: the live view, the scrolling thought, tracking, pick-up and locate)
// live here; the other pages are in LoInfoVisitorPages.cpp. Whatever the window shows comes
// from its world-info record; every change goes through a session call.

#include <cstdint>

#include "game/core/locator_types.h"
#include "hud/screens/info/LoInfoPerson.h"
#include "hud/screens/info/LoInfoVisitorPages.h"

class GUIObject;

class LoInfoVisitor : public LoInfoPerson {
public:
    static constexpr int WIDGET_SLOTS = VISITOR_WIDGET_SLOTS;
    static constexpr int FIRST_PAGE_SLOT = VISITOR_FIRST_PAGE_SLOT;
    static constexpr int TAB_COUNT = VISITOR_TAB_COUNT;
    static constexpr float DEFAULT_WIDTH = 180.0f;
    static constexpr float DEFAULT_HEIGHT = 162.0f;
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
    LoInfoVisitor(const Locator& locator, int placement);
    ~LoInfoVisitor() override;

    // A picked guest: the window opens at the pointer, its view centred where it was picked.
    static LoInfoVisitor* Create(const Locator& picked);
    // A guest by reference; `placeBeside` opens it in the top corner away from the pointer.
    static LoInfoVisitor* CreateForObject(const Locator& locator, bool placeBeside);

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchBegan(int index, const MthVector2& at) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    bool Update(float dt) override;
    void Refresh() override;
    bool MiniViewHitTest(const MthVector2& point) override;
    void SelectTab(int tab) override;
    int GetCurrentTab() override { return m_CurrentTab; }
    // However the window goes, its guest is not left hanging.
    void OnClosing() override { m_View.PutBack(); }

    const VisitorPage& GetPage() const { return m_Page; }
    // The content view of the rides list (null on other pages).
    GUIObject* GetScrollContent() const;
    bool IsMarqueeActive() const { return m_MarqueeActive; }
    float GetMarqueeX() const { return m_MarqueeX; }
    float GetMarqueeTextWidth() const { return m_MarqueeTextWidth; }

private:
    void BuildTab() override;
    void RefreshTab() override;
    void ReleasePage() override;
    void RelayViewPage() override { RelayView(OVERVIEW_STATUS_BAR); }
    void RefreshViewPage() override { RefreshOverview(); }
    void ApplyPageSize();

    // The overview.
    void BuildOverview();
    void RefreshOverview();
    void StepOverview(float dt);
    void StepMarquee(float dt);
    bool OnOverviewEvent(GUIObject* sender, int eventType);

    VisitorPage m_Page;
    float m_MarqueeX = 0.0f;
    float m_MarqueeTextWidth = 0.0f;
    bool m_MarqueeActive = false;
};
