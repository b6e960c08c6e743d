#pragma once
// The ride selector (layout 26): the movable window in which the player picks what to build.
// Seven category tabs list the ride types the game offers (names, descriptions, prices, stored
// designs); the last tab shows the research status instead. Choosing an item creates the ride
// and opens the construction window, or, when designs are stored for it, opens the design
// list. The chosen tab and item live in the ride tool (HudRide), so a reopened selector shows
// the same place. The window reads the game only through the session's records.
//
// Touch mode: one row of items scrolling sideways and a build button. Pointer mode: five
// columns scrolling down, hover selects, a click chooses unless the pointer moved, and the
// window grows while the pointer is over the items.

#include <cstdint>
#include <vector>

#include "engine/Mth.h"
#include "game/paint/sprite_preview_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"

class GUIMultiView;
struct RideSelectorEntry;
struct RideSelectorTabs;

// Widget slots. 0..9 are the movable window's frame.
enum RideSelectorSlot : int {
    RIDESEL_BODY_PANEL = 10,
    RIDESEL_NAME = 11,
    RIDESEL_COST = 12,
    RIDESEL_DESCRIPTION = 13,
    RIDESEL_DESIGNS = 14,
    RIDESEL_ITEM_AREA = 15,
    RIDESEL_LIST = 16,
    RIDESEL_MARKER = 17,
    RIDESEL_BUILD = 18,
    RIDESEL_TAB = 19,  // 19..25, one per tab (null for a tab left out)
    RIDESEL_RESEARCH = 26,
    RIDESEL_RESEARCH_TITLE = RIDESEL_RESEARCH,
    RIDESEL_RESEARCH_CURRENT_LABEL = 27,
    RIDESEL_RESEARCH_CURRENT = 28,
    RIDESEL_RESEARCH_PROGRESS_LABEL = 29,
    RIDESEL_RESEARCH_PROGRESS = 30,
    RIDESEL_RESEARCH_EXPECTED_LABEL = 31,
    RIDESEL_RESEARCH_EXPECTED = 32,
    RIDESEL_FUNDING = 33,  // "FinanceTab5"
    RIDESEL_LAST_TITLE = 34,
    RIDESEL_LAST_LABEL = 35,
    RIDESEL_LAST_KIND = 36,
    RIDESEL_LAST_NAME = 37,
    RIDESEL_INVENTION = 38,  // "RideSelectorInvention"
    RIDESEL_EMPTY = 39,      // the line a tab without items shows in its item area
    RIDESEL_SLOTS = 40,
};

class LoRideSelector : public HudDragWindow {
public:
    static constexpr int TABS = 7;
    static constexpr int RESEARCH_TAB = 6;
    static constexpr float WIDTH_TOUCH = 330.0f;
    static constexpr float WIDTH_POINTER = 360.0f;
    static constexpr float HEIGHT = 129.0f;
    static constexpr float HEIGHT_EXPANDED = 256.0f;
    static constexpr float ITEM_SIZE = 64.0f;
    static constexpr float ITEM_STEP = 72.0f;
    static constexpr int POINTER_COLUMNS = 5;

    // Window sound; the tool's tab set to the first with items when it has none; the widgets;
    // the window clamped on screen; one update.
    LoRideSelector();
    ~LoRideSelector() override;

    // ---- HudLayout operations ---------------------------------------------------------------------
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnMouseWheel(float dx, float dy) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    bool Update(float dt) override;
    void ReleaseWidgets() override;
    // After a game window update: the research page is rebuilt.
    void Refresh() override;
    bool OwnsWidget(GUIObject* object) override;
    // Tabs 0..6; anything else is logged and changes nothing.
    void SelectTab(int tab) override;
    // The close button and the cancel key: the ride tool closes.
    bool OnBack() override;

    // The first item whose vehicle and ride type both match, else the first of that ride type,
    // becomes the tool's choice; nothing is chosen when no tab lists the type.
    void SelectRide(int vehicleEntry, int rideType);
    // Chooses the chosen item: the ride created (or the design list opened).
    void Choose();

    // ---- Reading back -----------------------------------------------------------------------------
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < RIDESEL_SLOTS ? m_Widgets[slot] : nullptr; }
    GUIMultiView* GetItemList() const;
    int GetItemCount() const { return int(m_Items.size()); }
    GUIObject* GetItemFrame(int i) const { return i >= 0 && i < GetItemCount() ? m_Items[size_t(i)].m_Frame : nullptr; }
    GUIObject* GetItemButton(int i) const {
        return i >= 0 && i < GetItemCount() ? m_Items[size_t(i)].m_Button : nullptr;
    }
    float GetWindowWidth() const { return m_Width; }
    float GetCurrentHeight() const { return m_Height; }
    bool IsExpanded() const { return m_Expanded; }
    bool IsClickAllowed() const { return m_ClickAllowed; }
    // The tab the window shows (the tool's, 0 without a tool).
    int GetTab() const;

private:
    struct Item {
        GUIObject* m_Frame = nullptr;
        GUIObject* m_Button = nullptr;
    };

    void BuildWidgets();
    void BuildTabs();
    void UpdateTabs();
    void BuildItems();
    void BuildResearch();
    // The tab row's looks and the current tab's page (`collapse`: an expanded body first back
    // to its collapsed height).
    void ShowPage(bool collapse);
    // The research page's pictures stand lower than a short body's edge: the body grows to
    // hold them while the page shows, and gets its height back when the page goes.
    void FitBodyToResearch();
    void ReleasePage();
    void SelectItem(int item, bool pressed);
    void RefreshBuildButton();
    void LayoutItemArea();
    void ScrollToChosen();
    void SetHeight(float height);
    // The opened list's height that the window holds.
    float ExpandedHeight() const;
    void PointerHover();
    void ActivateTab(int tab);
    void OpenFunding();
    void ShowInvention();
    void CloseTool();
    GUIText* MakeText(int slot, GUIObject* parent, int horz, int vert, float x, float y, float scale,
                      const float* colour, int justify);
    // The tab's entries as the groups hold them (null outside 0..6), and their count.
    const RideSelectorEntry* Entries(int tab, int* count) const;
    const RideSelectorEntry* ChosenEntry() const;
    int ItemOf(const GUIObject* object) const;
    int TabOf(const GUIObject* object) const;
    bool NoMoney() const;

    GUIObject* m_Widgets[RIDESEL_SLOTS] = {};
    std::vector<Item> m_Items;
    std::vector<SpritePreviewRecord> m_Pictures;
    SpritePreviewRecord m_TabPictures[TABS] = {};
    RideSelectorTabs* m_Groups = nullptr;
    int32_t m_Layer = 0;
    float m_Width = WIDTH_TOUCH;
    float m_Height = HEIGHT;
    float m_CollapsedHeight = HEIGHT;
    bool m_Pointer = false;
    bool m_Expanded = false;
    float m_BodyBeforeResearch = 0.0f;  // the body's height the research page grew it from, 0 when it did not
    bool m_TitleDragged = false;
    bool m_ClickAllowed = true;
    MthVector2 m_LastPointer{-1.0f, -1.0f};
    uint8_t m_ResearchKind = 0;
    uint8_t m_ResearchType = 255;
    uint8_t m_ResearchEntry = 255;
    GUIObject* m_ChosenFrame = nullptr;
};
