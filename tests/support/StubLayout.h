#pragma once
// A screen for tests of the layout manager and the harness: it records what its open call
// passed and what it hears, and has what its shape asks for: a panel root with a button (on
// its own information layer when it is a window, else on a given layer), a category, an
// OnBack answer, the world-input block, a hit rectangle, and reactions to updates and events.
//
// Shapes are kept by layout type; HudLayoutRegistryGuard::Stub stands the stub in for a type.

#include <functional>
#include <string>
#include <vector>

#include "hud/HudLayout.h"
#include "hud/HudLayoutRegistry.h"

class DataObjectAnimSet;
class GUIButton;
class GUIView;
class StubLayout;

struct StubLayoutShape {
    bool m_Window = false;  // claims an information layer and is an information window (category 1)
    int m_Category = -1;    // -1: 1 for a window, else 0
    bool m_Root = true;     // a panel root (with a button child "<id>Button")
    int m_Layer = 1;        // the root's GUI layer when not a window
    const char* m_Id = "Stub";
    float m_X = 512.0f, m_Y = 384.0f;          // the root's centre, screen units
    float m_Width = 100.0f, m_Height = 60.0f;  // design units (times the UI scale)
    float m_Colour[4] = {0.2f, 0.4f, 0.8f, 1.0f};
    bool m_HoldOnBack = false;
    bool m_BlocksWorldInput = false;
    bool m_Focusable = true;
    // HitTest: the root's rectangle when it has one, else nothing.
    bool m_HitRoot = true;
    // A GUIMiniView child "<id>Mini" (a third of the root, at its centre); the caller registers
    // the widget type.
    bool m_MiniView = false;
    // What GetReopenArgument reports.
    int m_ReopenArgument = -1;
    // GetCurrentTab answers the last tab selected (the opening tab before any); else -1.
    bool m_TracksTab = false;
    // A construction window: the cancel key cancels its tool (screen_cancel_construction).
    bool m_CancelsConstruction = false;
    // OnCancelKey takes the key (each call is counted either way).
    bool m_TakesCancelKey = false;
    std::function<void(StubLayout&, float)> m_OnUpdate;
    std::function<void(StubLayout&, GUIObject*, int)> m_OnEvent;
    std::function<void(StubLayout&, int, const char*, const char*)> m_OnNotify;
};

struct StubNotice {
    int m_Kind;
    std::string m_Name;
    std::string m_Text;
};

class StubLayout : public HudLayout {
public:
    StubLayout(const HudLayoutArgs& args, const StubLayoutShape& shape);
    ~StubLayout() override;

    // The shape a stub of `type` is made with; the object animations its root plays.
    static void SetShape(int type, const StubLayoutShape& shape);
    static void SetAnimSet(DataObjectAnimSet* set) { s_Anims = set; }
    static void ClearShapes();
    // The factory the registry calls.
    static HudLayout* Create(const HudLayoutArgs& args);
    // Every stub alive, oldest first.
    static const std::vector<StubLayout*>& Alive();

    // What the open call passed (strings copied).
    uint32_t m_Form = 0;
    bool m_Animate = false;
    std::string m_Text;
    std::string m_Prefix;
    int m_A = 0, m_B = 0, m_C = 0;
    float m_Seconds = 0.0f;
    const void* m_Record = nullptr;  // whichever record pointer the call passed

    std::vector<StubNotice> m_Notices;
    std::vector<std::pair<GUIObject*, int>> m_Events;
    std::vector<int> m_KeysPressed;
    float m_WheelY = 0.0f;
    int m_Updates = 0;
    int m_Refreshes = 0;
    int m_OptionRefreshes = 0;
    std::vector<int> m_Tabs;  // every tab selected, in order
    int m_SubjectTaps = 0;    // OnSubjectTapped calls
    int m_Highlights = 0;     // "Highlight" played on the window's highlight target
    int m_Layer = -1;         // the layer its constructor built on
    StubLayoutShape m_Shape;

    std::vector<int> m_CancelModes;  // every CancelModes argument, in order
    int m_CancelKeys = 0;            // OnCancelKey calls

    GUIObject* GetRoot() override;
    GUIButton* GetButton() const { return m_Button; }
    bool HitTest(const MthVector2& point) override;
    bool OwnsWidget(GUIObject* object) override;
    GUIObject* GetMiniView() override;
    bool HasMiniView() override { return m_Shape.m_MiniView; }
    bool MiniViewHitTest(const MthVector2& point) override;
    bool OnBack() override { return m_Shape.m_HoldOnBack; }
    bool OnCancelKey() override {
        ++m_CancelKeys;
        return m_Shape.m_TakesCancelKey;
    }
    bool BlocksWorldInput() override { return m_Shape.m_BlocksWorldInput; }
    int GetReopenArgument() override { return m_Shape.m_ReopenArgument; }
    // Opened on argument A's tab, but by the forms whose A places the window (the park and
    // guest windows), on the first.
    int GetCurrentTab() override {
        const bool placed = m_Form == HUD_OPEN_PARK_WINDOW || m_Form == HUD_OPEN_GUEST_WINDOW_AT_TAB;
        return m_Shape.m_TracksTab ? (m_Tabs.empty() ? (placed ? 0 : m_A) : m_Tabs.back()) : -1;
    }
    void OnNotify(int kind, const char* name, const char* text) override;
    void Refresh() override { ++m_Refreshes; }
    void RefreshOptions() override { ++m_OptionRefreshes; }
    void SelectTab(int tab) override { m_Tabs.push_back(tab); }
    void CancelModes(int argument) override { m_CancelModes.push_back(argument); }
    void OnSubjectTapped(const Locator&) override { ++m_SubjectTaps; }
    void PlayAnimOnHighlightTarget(const char* animation) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnMouseWheel(float dx, float dy) override;
    bool Update(float dt) override;
    void ReleaseWidgets() override;

private:
    GUIView* m_Root = nullptr;
    GUIButton* m_Button = nullptr;
    GUIObject* m_Mini = nullptr;
    inline static DataObjectAnimSet* s_Anims = nullptr;
};

// Puts the registry back to the build's table when it goes; stands stubs in for types.
class HudLayoutRegistryGuard {
public:
    HudLayoutRegistryGuard() { HudLayoutRegistry::Reset(); }
    ~HudLayoutRegistryGuard() {
        HudLayoutRegistry::Reset();
        StubLayout::ClearShapes();
    }
    HudLayoutRegistryGuard(const HudLayoutRegistryGuard&) = delete;
    HudLayoutRegistryGuard& operator=(const HudLayoutRegistryGuard&) = delete;

    // A stub with `shape` for the type, made by the open functions in `forms` (all by default).
    void Stub(int type, const StubLayoutShape& shape = {}, uint32_t forms = 0xFFFFFFFFu);
};
