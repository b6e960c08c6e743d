#pragma once
// What the sign window and the banner window share: a small movable window with a live preview
// of the object, its text in the title (a tap edits it), colour swatch buttons down the right
// edge that open the colour selector, and a delete button. The two windows differ in their
// buttons, their title, their palettes and the session setters they call.

#include <cstdint>

#include "game/core/locator_types.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/info/InfoWindowCommon.h"

class GameSession;
class GUIButtonIcon;
class GUIMiniView;
class GUIObject;

class LoInfoSignBanner : public HudDragWindow {
public:
    static constexpr int WIDGET_SLOTS = 21;
    static constexpr int TEXT_BYTES = 32;
    enum Slot : int {
        SLOT_PREVIEW = 10,
        SLOT_BORDER = 11,
        SLOT_MAIN_COLOUR = 12,
        SLOT_TEXT_COLOUR = 13,
        SLOT_SIGN_DELETE = 15,
        SLOT_NO_ENTRY = 15,
        SLOT_BANNER_DELETE = 16,
    };
    // Swatch regions of the UI sheet: the 32 ride colours and the banner text colours.
    static constexpr int SWATCH_REGION = SCREEN_FRAME_SWATCH;
    static constexpr int BANNER_SWATCH_REGION = 244;

    ~LoInfoSignBanner() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    void OnNotify(int kind, const char* name, const char* text) override;
    bool Update(float dt) override;
    void Refresh() override;
    bool MiniViewHitTest(const MthVector2& point) override;
    GUIObject* GetMiniView() override;
    bool OwnsWidget(GUIObject* object) override { return info_owns_widget(m_Widgets, object); }
    // The game let all its views go: the preview takes a new one at the next update.
    void ReleaseMiniView() override;
    void OnScreenResized() override;

    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    const char* GetText() const { return m_TextBuffer; }
    int GetMainColour() const { return m_MainColour; }
    int GetTextColour() const { return m_TextColour; }
    int GetSelectorButton() const { return m_SelectorButton; }

    // The session's setters of a kind's text and colours: each answers the refilled record.
    using TextSetter = const WorldInfoRecord& (GameSession::*)(const Locator& locator, const char* text);
    using ColourSetter = const WorldInfoRecord& (GameSession::*)(const Locator& locator, int colour);

    // What a kind of window tells the shared code.
    struct Kind {
        const char* m_Class;       // for log lines
        const char* m_Requester;   // keyboard requester, one "%llX"
        const char* m_MainPrefix;  // colour-selector prefixes, one "%llX" each
        const char* m_TextPrefix;
        int m_MainIndex;  // where the world info keeps each colour
        int m_TextIndex;
        int m_DeleteSlot;
        bool m_BannerTextPalette;  // the text colour comes from the banner text palette
        TextSetter m_SetText;
        ColourSetter m_SetMainColour;
        ColourSetter m_SetTextColour;
    };

    // Whether `locator` names an object of locator kind `kind`; "<window> Error : Not a <what>"
    // logged when it does not.
    static bool Locates(const Locator* locator, uint8_t kind, const char* window, const char* what);

protected:
    explicit LoInfoSignBanner(const Kind& kind, const Locator& locator);
    // Everything after the buttons: placed on screen. The subclass builds its buttons between
    // BuildFrame and Place.
    void BuildFrame();
    void Place();

    // A colour swatch toggle at the top-right of the body, `row` steps down; null when it
    // cannot be made.
    GUIButtonIcon* MakeColourButton(const char* id, int row);
    // The main or the text colour's swatch button (`slot`) at `row`, then the next row, showing
    // `colour`.
    void AddColourButton(int slot, int colour, int& row);
    // A picture button at the top-right of the body, `row` steps down; the backings normal,
    // pressed, normal and `offBacking`.
    GUIButtonIcon* MakePictureButton(const char* id, int row, int picture, int offBacking,
                                     const float* toggledTint = nullptr);
    void PaintSwatch(int slot, int colour);
    void FillInfo();

    virtual void ShowTitle() = 0;
    // Whether a title tap opens the keyboard now.
    virtual bool TitleEditable() const { return true; }
    // The subclass's own buttons (after the shared ones had their chance); true when handled.
    virtual bool OnOwnEvent(GUIObject* sender, int eventType) {
        (void)sender;
        (void)eventType;
        return false;
    }
    // Per frame, after the shared step.
    virtual void StepOwn() {}

    // "%s: '%s'" with the key's text and the object's text, fitted to the window.
    void ShowTitleText(const char* text);
    GUIObject* TitleObject() const;
    int InfoColour(int index) const;

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    InfoTitleTap m_TitleTap;
    Locator m_Locator{};
    WorldInfoRecord m_Info{};
    char m_TextBuffer[TEXT_BYTES] = {};
    int m_MainColour = LOCATOR_COLOUR_NONE;
    int m_MainColourShown = LOCATOR_COLOUR_NONE;
    int m_TextColour = LOCATOR_COLOUR_NONE;
    int m_TextColourShown = LOCATOR_COLOUR_NONE;
    int32_t m_FocusX = 0;
    int32_t m_FocusY = 0;
    int32_t m_FocusZ = 0;
    int m_Layer = -1;
    float m_PreviewWidth = 124.0f;
    float m_PreviewHeight = 96.0f;
    bool m_PreviewResetPending = false;
    float m_Width = 128.0f;
    float m_Height = 96.0f;
    int m_SelectorButton = -1;

private:
    void SetUpPreview();
    void OpenSelector(int slot, bool dragSelect);
    // A colour selector's answer; false when the sender is none of this window's.
    bool OnSelectorAnswer(GUIObject* sender);
    bool IsColourButton(const GUIObject* sender, int* slot) const;
    void Delete();
    void StoreText(const char* text);
    void StoreColour(ColourSetter set, int colour);

    Kind m_Kind;
};

// The sign's and banner's colour ranges: a ride colour 0..31, a banner text colour 1..13.
bool sign_banner_colour_valid(int colour, bool bannerText);
