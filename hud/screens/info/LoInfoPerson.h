#pragma once
// What the guest and staff windows share: a movable window of one person named after it (a tap
// on the title renames it), a row of picture tabs from the person record, and a first page with
// the person's live view (PersonView), its controls and a status line. The window's record is
// refilled through the session; the pages are the windows' own.

#include <cstdint>
#include <initializer_list>

#include "game/core/locator_types.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoInfoVisitorPages.h"
#include "hud/screens/info/PersonView.h"

class GUIObject;

class LoInfoPerson : public HudDragWindow {
public:
    // Room for the larger table (the guest window's); a window uses its first slots.
    static constexpr int TABLE_SLOTS = VISITOR_WIDGET_SLOTS;
    static constexpr int TAB_MAX = VISITOR_TAB_COUNT;
    static constexpr int TAB_SLOT = 10;
    static constexpr int NAME_BYTES = 32;
    // The first page (tab 0) shows the person.
    static constexpr int VIEW_TAB = 0;
    // A page is its content and this much more high; the view page's content is the view's.
    static constexpr float BASE_HEIGHT = 18.0f;
    static constexpr float VIEW_PAGE_HEIGHT = 82.0f;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnNotify(int kind, const char* name, const char* text) override;
    void Refresh() override;
    GUIObject* GetMiniView() override;
    bool OwnsWidget(GUIObject* object) override { return info_owns_widget(m_Widgets, object); }
    void OnScreenResized() override;
    bool BlocksWorldInput() override { return m_Info.m_Person.m_BeingPickedUp != 0; }
    // The first page's view offered as the game's sound listener.
    bool HasMiniView() override { return m_View.IsSoundLinked(); }
    void ReleaseMiniView() override { m_View.ReleaseViews(); }

    const char* GetName() const { return m_Name; }
    const InfoTabRow& GetTabs() const { return m_Tabs; }
    const Locator& GetLocator() const { return m_Locator; }
    const PersonWindowRecord& Data() const { return m_Info.m_Person; }
    const PersonView& GetPersonView() const { return m_View; }
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < m_SlotCount ? m_Widgets[slot] : nullptr; }
    // The picture record tab button i draws.
    const SpritePreviewRecord* GetTabPicture(int i) const {
        return i >= 0 && i < m_TabCount ? &m_TabPictures[i] : nullptr;
    }
    float GetWidth() const { return m_Width; }
    float GetHeight() const { return m_Height; }

    // The window's shape: `slots` of the table used, `tabs` tabs whose bits and previews start at
    // `firstTabBit` of the person record, tab i's button named by `tabName` (one "%d"), the page
    // from `firstPageSlot` (the person view's slots first), renames answered under
    // `renameRequester` (one "%llX"), logs under `window`.
    struct Shape {
        int m_Slots;
        int m_Tabs;
        uint32_t m_FirstTabBit;
        int m_FirstPageSlot;
        const char* m_TabName;
        const char* m_RenameRequester;
        const char* m_Window;
    };

    // Whether a locator names a person ("<window> Error : Not a person" logged when not).
    static bool IsPerson(const Locator& locator, const char* window);

protected:
    // The subject and its record taken, the person view attached and centred where the locator
    // stands.
    LoInfoPerson(const Shape& shape, const Locator& locator);

    // The page shown (tab 0 builds the view page), refreshed, and destroyed with the view's
    // state; the first page laid out again at the window's size.
    virtual void BuildTab() = 0;
    virtual void RefreshTab() = 0;
    virtual void ReleasePage() = 0;
    virtual void RelayViewPage() = 0;
    virtual void RefreshViewPage() = 0;

    // The window opened on its first page, placed; with `resumeHold` a person left hanging off
    // the map (its holder gone) is held again.
    void Open(bool resumeHold);

    // The record refilled for `page` (PAGE_ALL: the page kept).
    static constexpr int PAGE_ALL = -1;
    void FillInfo(int page);
    // The window `width` by `height` (its view as wide, less the borders) and its frame at
    // `placement`, the title and the tab row; false without a frame.
    bool BuildFrame(int placement, float width, float height);
    void ShowTitle();
    void ApplySize(float width, float height);
    void SwitchTab(int tab);
    // Every page slot destroyed and emptied.
    void ReleasePageSlots();
    // An event the page did not take, for the frame: close (the person put back), rename, tabs.
    void FrameEvent(GUIObject* sender, int eventType);

    // The view page: the view `width` wide and VIEW_HEIGHT high; the status strip and its text in
    // `statusSlot` and the next slot; the pick-up, locate and sound link.
    static constexpr float VIEW_HEIGHT = 96.0f;
    static constexpr float STATUS_SCALE = 0.6f;
    void BuildView(float width);
    void BuildStatus(int statusSlot);
    void BuildViewControls();
    void RefreshStatus(int statusSlot);
    void RelayView(int statusSlot);
    // An event on the view page: the person view's controls take theirs; the page's `own`
    // buttons and the status line (the sound link's second target) sound their press and
    // release, the release clearing the locate toggle and the status line's flipping the link.
    enum class ViewPageEvent { NotOurs, Taken, OwnReleased };
    ViewPageEvent TakeViewPageEvent(GUIObject* sender, int eventType, int statusSlot,
                                    std::initializer_list<GUIObject*> own);

    GUIObject* m_Widgets[TABLE_SLOTS] = {};
    InfoTabRow m_Tabs;
    InfoTitleTap m_TitleTap;
    // The tab buttons read whole picture records: the record's previews are object records of
    // another (smaller) shape, made into pictures here and never handed to them.
    SpritePreviewRecord m_TabPictures[TAB_MAX] = {};
    Locator m_Locator{};
    WorldInfoRecord m_Info{};
    char m_Name[NAME_BYTES] = {};
    int m_Layer = -1;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    float m_ViewWidth = 0.0f;
    float m_ViewHeight = VIEW_HEIGHT;
    int m_CurrentTab = VIEW_TAB;
    PersonView m_View;

private:
    void OpenRename();
    void TakeTabPictures();

    Shape m_Shape;
    int m_SlotCount = 0;
    int m_TabCount = 0;
};
