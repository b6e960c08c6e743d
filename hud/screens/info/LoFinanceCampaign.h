#pragma once
// The marketing campaign window (layout type 49): sets up one campaign before it starts. A
// campaign aimed at a ride or a shop item offers its target in a pop-up list; the length steps
// between the record's bounds; the weekly and total cost follow; the start button is enabled
// only while the session says the campaign can start. Opened by the finance window's marketing
// page with the campaign type (0 to 5), at most one at a time, and refreshed with the finance
// window on every finance update. Everything it shows comes from the session's marketing record.

#include <cstdint>

#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"

class GUIObject;
struct MarketingWindowRecord;

class LoFinanceCampaign : public HudDragWindow {
public:
    static constexpr int WIDGET_SLOTS = 21;
    static constexpr int TYPE_COUNT = 6;
    static constexpr float WIDTH = 260.0f;
    static constexpr float BASE_HEIGHT = 162.0f;
    // The page heights without and with the target row.
    static constexpr float PAGE_HEIGHT = 74.0f;
    static constexpr float PAGE_HEIGHT_WITH_TARGET = 92.0f;
    // The page's widgets in the table (0 to 9 are the frame's).
    enum Slot : int {
        SLOT_TARGET_LABEL = 10,
        SLOT_WEEKS,
        SLOT_MINUS,
        SLOT_PLUS,
        SLOT_TARGET,
        SLOT_COST_LABEL,
        SLOT_COST,
        SLOT_TOTAL_LABEL,
        SLOT_TOTAL,
        SLOT_START,
        SLOT_WEEKS_BOX,
    };

    // The campaign type must be 0 to 5 (the factory refuses any other).
    explicit LoFinanceCampaign(int type);
    ~LoFinanceCampaign() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    bool Update(float dt) override;
    void Refresh() override;
    bool OwnsWidget(GUIObject* object) override;

    int GetCampaignType() const { return m_Type; }
    float GetPageHeight() const { return m_Height; }
    const MarketingWindowRecord* GetData() const { return m_Data; }
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    // The target pop-up's name prefix for this window ("FinanceCampaignType%llX").
    void GetPopupName(char* out, size_t capacity) const;

private:
    void BuildWidgets();
    void BuildTargetRow(float& pageHeight, float& rowOffset);
    void BuildLengthRow(float y);
    void ShowValues();
    void OpenTargetPopup(bool dragSelect);
    void StepLength(int direction);
    void Start();
    bool OwnsRecord() const;

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    int m_Layer = -1;
    int m_Type = 0;
    float m_BaseWidth = WIDTH;
    float m_BaseHeight = BASE_HEIGHT;
    float m_Width = WIDTH;
    float m_Height = 120.0f;
    MarketingWindowRecord* m_Data = nullptr;
    int m_HeldWidget = -1;
    // The open pop-up has answered (a pointer's release on the button may follow the answer).
    bool m_PopupAnswered = false;
};
