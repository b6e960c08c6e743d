#pragma once
// The staff list (layout type 42): a movable information window over the game's staff list
// model, one tab per staff type (handymen, mechanics, security guards, entertainers). Each row
// shows a member's name, patrol and order icons (or an entertainer's costume) and the current
// action; the window hires a member of the type (showing the new member's window), sets the
// type's uniform colour, and a row tap raises or opens that member's window. In patrol mode the
// park shows the patrol areas of the whole type and a tap on the park opens the nearest member's
// window with its patrol editing on. Every game access goes through the session's calls.
//
// The rows are a pool of views over the visible part of the list, paged as the other lists.

#include <cstdint>

#include "game/core/list_models_staff_types.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudTemplates.h"
#include "hud/screens/info/LoInfoList.h"

class GUIObject;
class GUIText;
class GUIView;

// A member's row (its item the member's sprite) with the patrol mark and the work icons.
struct StaffPoolRow : InfoPoolRow {
    static constexpr int WORK_ICONS = 4;
    GUIView* m_Patrol = nullptr;
    GUIView* m_Work[WORK_ICONS] = {};

    void ReleaseChildren();
};

class LoListStaff : public LoInfoList<StaffPoolRow> {
public:
    static constexpr int TAB_COUNT = 4;
    static constexpr int WORK_ICONS = StaffPoolRow::WORK_ICONS;
    static constexpr float BASE_WIDTH = 260.0f;
    static constexpr float BASE_HEIGHT = 162.0f;
    static constexpr float BODY_HEIGHT = 100.0f;

    enum Slot : int {
        SLOT_TAB = TAB_SLOT,  // four
        SLOT_HIRE = SLOT_TAB + TAB_COUNT,
        SLOT_PATROL,
        SLOT_UNIFORM,
        SLOT_LIST,
        SLOT_COUNT,
    };

    // Handymen listed.
    LoListStaff();
    // The model closed (the staff's map highlight goes with it), then the widgets released.
    ~LoListStaff() override;

    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchBegan(int index, const MthVector2& at) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    // Another window took the patrol tool: patrol mode off, the tool left to it.
    void OnNotify(int kind, const char* name, const char* text) override;
    bool Update(float dt) override;
    void Refresh() override;
    // In patrol mode park taps are the list's: nothing else opens a window from them.
    bool BlocksWorldInput() override { return m_PatrolMode && m_Widgets[SLOT_PATROL] != nullptr; }

    // ---- Read back ------------------------------------------------------------------------------
    bool IsPatrolMode() const { return m_PatrolMode; }
    GUIView* GetRow(int i) const { return GetRowView(i); }
    int GetRowSprite(int i) const { return m_Pool.GetRow(i) != nullptr ? m_Pool.GetRow(i)->m_Item : -1; }

private:
    using PoolRow = StaffPoolRow;

    void BuildControls();
    void BuildTab();
    void ReleaseTab() override;
    void LabelHire();
    void BuildUniformButton();
    void PaintUniform(int colour);
    void FillRows();
    void BuildRow(int i, int position, const StaffListRow& row);
    void Hire();
    void OpenMemberWindow(int sprite);
    bool OnPatrolEvent(GUIObject* sender, int eventType);
    void ShowTabPictures();
    void StartPatrolMode();
    void StopPatrolMode();
    void PatrolTap(const MthVector2& at);
    void OpenUniformSelector(bool dragSelect);
    bool OnUniformEvent(GUIObject* sender, int eventType);
    bool OnSelectorAnswer(GUIObject* sender, int eventType);

    StaffListModel* m_Model = nullptr;
    int m_SelectorOpener = -1;
    bool m_PatrolMode = false;
    bool m_TapPending = false;
};
