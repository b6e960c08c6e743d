#pragma once
// The HUD's one shared style record. Screens build their widgets in code: before each group
// they reset the record, pick a preset or set a few fields, and a template builder applies
// the record to the widget it has just spawned. The record keeps nothing between builds but
// what the last caller left in it, so every build starts with Reset.
//
// Five styles (panel, icon button, text button, title bar, list button) and the state of a
// window-resize drag. Images come from the UI sheet: an item number of the resource manager
// (5 by default) and region indices into that sheet. Per-state quadruples are stored in the
// order Normal, Down, Disabled, Off (HudStyleState) and go to the button states 0, 1, 4 and 3
// (HUD_STYLE_BUTTON_STATES); the Over state is never styled here.
//
// One instance, published in g_HudTemplates (HudManager makes it; the test harness does until
// then). Main thread only.

#include <cstdint>

#include "hud/HudColour.h"

enum HudStyleState : int32_t {
    HUD_STYLE_NORMAL = 0,
    HUD_STYLE_DOWN = 1,
    HUD_STYLE_DISABLED = 2,
    HUD_STYLE_OFF = 3,
    HUD_STYLE_STATE_COUNT = 4,
};

// The GUIButtonState each quadruple entry styles.
inline constexpr int32_t HUD_STYLE_BUTTON_STATES[HUD_STYLE_STATE_COUNT] = {0, 1, 4, 3};

// The fields in their order, with what Reset gives them (HudTemplates::Reset). Sizes, borders
// and widths are UI units before the GUI scale.
struct HudTemplateRecord {
    int32_t m_PanelItem;             // 5
    int32_t m_PanelRegion;           // 12
    HudColour m_PanelTint;           // frame colour
    float m_PanelBorder[2];          // the panel builder uses the first for both corners
    int32_t m_ButtonItem;            // 5
    float m_ButtonSize[2];           // 20, 20
    HudColour m_ButtonImageTint[4];  // icon colours, per state
    int32_t m_ButtonImageRegions[4];
    float m_ButtonLabelScale[2];    // written, never read
    HudColour m_ButtonLabelColour;  // written, never read
    int32_t m_ButtonBackingRegions[4];
    HudColour m_ButtonBackingTint[4];
    int32_t m_TextButtonItem;  // 5
    float m_TextButtonSize[2];
    float m_TextButtonBorder[2];  // frame corner sizes
    HudColour m_TextButtonTint[4];
    int32_t m_TextButtonRegions[4];
    float m_TextButtonLabelScale[2];  // character width, height
    HudColour m_TextButtonLabelColour[4];
    int32_t m_TitleBarItem;  // 5
    int32_t m_TitleBarRegion;
    HudColour m_TitleBarColour;
    float m_TitleBarPartWidths[2];
    int32_t m_ListButtonItem;  // 5
    float m_ListButtonSize[2];
    float m_ListButtonBorder[2];  // bar part widths
    HudColour m_ListButtonTint[4];
    int32_t m_ListButtonRegions[4];
    float m_ListButtonLabelScale[2];
    HudColour m_ListButtonLabelColour[4];
    uint8_t m_ListButtonsToggle;  // list buttons are made toggles
    // The resize drag's start (Reset leaves these).
    float m_ResizeStartPointer[2];
    float m_ResizeStartSize[2];
};

class HudTemplates;
inline HudTemplates* g_HudTemplates = nullptr;

class HudTemplates {
public:
    static constexpr int32_t UI_SHEET_ITEM = 5;

    // Publishes the instance, then Reset (the resize-drag fields start at 0).
    HudTemplates();
    // Clears the global pointer.
    virtual ~HudTemplates();
    HudTemplates(const HudTemplates&) = delete;
    HudTemplates& operator=(const HudTemplates&) = delete;

    // Every field but the resize-drag state back to its default.
    void Reset();

    // The builders and the resize drag read and write the record; so may tests.
    HudTemplateRecord& Record() { return m_Record; }
    const HudTemplateRecord& Record() const { return m_Record; }

    // ---- Setters: each stores its arguments and nothing else; none validates -----------------
    void SetPanelFrame(int32_t region);
    void SetPanelColour(float r, float g, float b, float a);
    void SetPanelBorder(float x, float y);
    void SetButtonImage(int32_t item);
    void SetButtonSize(float width, float height);
    // The icon image's tints (the names say "tint"; the backing's are the Icon ones below).
    void SetButtonTintNormal(float r, float g, float b, float a);
    void SetButtonTintPressed(float r, float g, float b, float a);
    void SetButtonTintDisabled(float r, float g, float b, float a);
    void SetButtonTintToggled(float r, float g, float b, float a);
    // Image regions Normal, Down, Disabled, Off, then backing regions in the same order.
    void SetButtonFrames(int32_t image0, int32_t image1, int32_t image2, int32_t image3, int32_t backing0,
                         int32_t backing1, int32_t backing2, int32_t backing3);
    void SetButtonLabelScale(float x, float y);
    // The backing's tints.
    void SetButtonIconTintNormal(float r, float g, float b, float a);
    void SetButtonIconTintPressed(float r, float g, float b, float a);
    void SetButtonIconTintDisabled(float r, float g, float b, float a);
    void SetButtonIconTintToggled(float r, float g, float b, float a);
    void SetTextButtonSize(float width, float height);
    void SetTextButtonBorder(float x, float y);
    void SetTextButtonTintNormal(float r, float g, float b, float a);
    void SetTextButtonTintPressed(float r, float g, float b, float a);
    void SetTextButtonTintDisabled(float r, float g, float b, float a);
    void SetTextButtonTintToggled(float r, float g, float b, float a);
    void SetTextButtonFrames(int32_t normal, int32_t down, int32_t disabled, int32_t off);
    void SetTextButtonLabelScale(float x, float y);
    void SetTextButtonLabelColourNormal(float r, float g, float b, float a);
    void SetTextButtonLabelColourPressed(float r, float g, float b, float a);
    void SetTextButtonLabelColourDisabled(float r, float g, float b, float a);
    void SetTextButtonLabelColourToggled(float r, float g, float b, float a);
    void SetListButtonSize(float width, float height);
    void SetListButtonBorder(float x, float y);
    void SetListButtonTintNormal(float r, float g, float b, float a);
    void SetListButtonTintPressed(float r, float g, float b, float a);
    void SetListButtonTintDisabled(float r, float g, float b, float a);
    void SetListButtonTintToggled(float r, float g, float b, float a);
    void SetListButtonFrames(int32_t normal, int32_t down, int32_t disabled, int32_t off);
    void SetListButtonLabelScale(float x, float y);
    void SetListButtonLabelColourNormal(float r, float g, float b, float a);
    void SetListButtonLabelColourPressed(float r, float g, float b, float a);
    void SetListButtonLabelColourDisabled(float r, float g, float b, float a);
    void SetListButtonLabelColourToggled(float r, float g, float b, float a);

    // ---- Presets: each writes its own fields and leaves the rest --------------------------------
    // Icon-button looks (image tints and regions, backing regions and tints).
    void UseToggleButtonStyle();
    void UseSwatchButtonStyle();
    void UseTabButtonStyle();
    void UseCloseButtonStyle();
    void UseButtonStyle60();
    void UseButtonStyle33();
    void UseRoundButtonStyle();
    // Text-button looks.
    void UseKeyButtonStyle();
    void UseLightTextButtonTints();
    // Both parts.
    void UseCampaignButtonStyle();
    void UseToolButtonStyle();
    void UseToolButtonStyleB();
    void UseToolButtonStyleC();
    void UseEditorButtonStyle();
    // Panel tint and border.
    void UseDefaultPanelColour();
    // The file lists' bars; list buttons become toggles until the next Reset.
    void UseFileListButtonStyle();

private:
    HudTemplateRecord m_Record{};
};
