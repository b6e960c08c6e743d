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

#include <cstddef>
#include <cstdint>

#include "engine/Mth.h"
#include "hud/HudColour.h"

class GUIBarView;
class GUIButtonBar;
class GUIButtonBasaltDraw;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIFrameView;
class GUIObject;
class GUIText;
class GUIView;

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

// The standard movable window's widgets, filled by BuildDragLayoutFrame and kept by the screen
// for the window's life; parts that were not built stay null. The numbers are the parts'.
struct DragLayoutParts {
    GUIFrameView* m_Shadow = nullptr;  // 0
    GUIView* m_Root = nullptr;         // 1: the handle that is dragged and positioned
    GUIFrameView* m_Main = nullptr;    // 2
    GUIBarView* m_TitleBar = nullptr;  // 3
    GUIText* m_Title = nullptr;        // 4: the screen sets its text
    GUIButtonIcon* m_Close = nullptr;  // 5: "DragLayoutClose"
    GUIView* m_CloseHit = nullptr;     // 6: the close button's larger, invisible hit area
    GUIButtonIcon* m_Back = nullptr;   // 7: "DragLayoutBack"
    GUIFrameView* m_Strip = nullptr;   // 8: the band under a strip header
    GUIFrameView* m_Body = nullptr;    // 9
};

// Whether the window's handle, frame or close hit area holds the point: the hit test of a
// screen that is one movable window.
bool drag_layout_covers(const DragLayoutParts& parts, const MthVector2& point);

// A list window's invisible resize handles, filled by BuildResizeGrip.
struct ResizeGripParts {
    GUIView* m_Corner = nullptr;      // 0
    GUIView* m_Right = nullptr;       // 1
    GUIView* m_RightStrip = nullptr;  // 2: child of the right-edge grip
    GUIView* m_Bottom = nullptr;      // 3
};

// The keys that move through a list under the pointer (the desktop keyboard's codes).
enum HudListKey : int32_t {
    HUD_LIST_KEY_PAGE_UP = 33,
    HUD_LIST_KEY_PAGE_DOWN = 34,
    HUD_LIST_KEY_END = 35,
    HUD_LIST_KEY_HOME = 36,
    HUD_LIST_KEY_LEFT = 37,
    HUD_LIST_KEY_UP = 38,
    HUD_LIST_KEY_RIGHT = 39,
    HUD_LIST_KEY_DOWN = 40,
};

// Where BuildDragLayoutFrame puts a new window (above 7: as 1).
enum HudDragPlacement : int32_t {
    HUD_PLACE_AT_POINTER = 0,
    HUD_PLACE_CENTRED = 1,
    HUD_PLACE_TOP_AT_POINTER = 2,  // under the top bar, lower by the corner bar on the right
    HUD_PLACE_TOP_LEFT = 3,
    HUD_PLACE_BELOW_BARS_AT_POINTER = 4,
    HUD_PLACE_TOP_RIGHT = 5,
    HUD_PLACE_BELOW_BARS_RIGHT = 6,
    HUD_PLACE_ABOVE_BOTTOM_AT_POINTER = 7,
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

    // ---- Builders (HudTemplateBuilders.cpp) ------------------------------------------------------
    // Each styles a widget the caller has just spawned: it casts the object to its widget
    // class (null, nothing done, when that fails; the cast logs it), then parents it (when a
    // parent is given), sizes it, anchors it (0 left/top, 1 centre, 2 right/bottom), places it
    // at (x, y) from the anchor, applies the record's style, gives it the HUD's object
    // animations and, with an id, the id and a tool tip. A UI item that is not loaded leaves
    // the widget plain. Answers the cast widget.
    GUIFrameView* MakePanel(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* id, float x,
                            float y, float width, float height);
    // Icon button: the four styled states take icon and backing images with their tints.
    GUIButtonIcon* MakeButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* id, float x,
                              float y);
    // As MakeButton, but the pressed state keeps the widget's own look.
    GUIButtonIcon* MakeButtonNoPressedState(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                            const char* id, float x, float y);
    // UseToggleButtonStyle, MakeButton, and a toggle.
    GUIButtonIcon* MakeToggleButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* id,
                                    float x, float y);
    // A frame button; with a label text its label is styled and set (left-aligned, shrunk to
    // the button's width - 8).
    GUIButtonFrame* MakeTextButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* label,
                                   const char* id, float x, float y);
    GUIBarView* MakeTitleBar(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* id, float x,
                             float y, float width, float height);
    // A bar button, a toggle while the record says list buttons are. A scrolling label is
    // fitted with "..." by SetListButtonLabel; a plain one shrinks to the width - 27.
    GUIButtonBar* MakeListButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert, const char* label,
                                 const char* id, bool scrollingLabel, float x, float y);
    // A toggle drawing a game object's picture (`entry`, a preview record of the game).
    GUIButtonBasaltDraw* MakeBasaltDrawButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                              const void* entry, const char* id, float x, float y);
    // A bar button's label set to the text, then shortened with "..." to the bar's width - 27.
    // Texts of 256 bytes or more are cut (on a character) to 255 first.
    void SetListButtonLabel(GUIObject* button, const char* text);
    // `string` (of `capacity` bytes, the text's own) shortened to fit width - 28.
    void FitText(char* string, size_t capacity, GUIText* text, float width);
    // A caption (parts[0], on the layer under the parent at (x, y)) and a value text after it
    // (parts[1], no text yet, at most the total width less the caption's). A part whose spawn
    // fails stays null and the rest is not built. Always 0.
    int32_t MakeShadowText(GUIText* parts[2], int32_t layer, GUIObject* parent, const char* caption, float x, float y,
                           float totalWidth, float charSize);

    // ---- Movable windows ---------------------------------------------------------------------------
    // The standard movable window of `width` x `height`: a tall header (39) or a short one
    // (20), 20 more with the strip; close and back buttons as asked. Placed by `placement`
    // (HudDragPlacement). Resets the record (twice) and leaves it in the title bar's style
    // with the last panel region, and the close or back style. The main panel, or null (and
    // nothing built after the root) when it cannot be made.
    GUIFrameView* BuildDragLayoutFrame(DragLayoutParts& parts, int32_t layer, int32_t placement, bool tallHeader,
                                       bool strip, bool close, bool back, float width, float height);
    // A new width; the window's left edge stays where it was. Nothing without a body.
    void SetDragLayoutWidth(DragLayoutParts& parts, float width);
    // A new body height under the same header. Nothing without a body.
    void SetDragLayoutHeight(DragLayoutParts& parts, float bodyHeight);
    void SetDragLayoutSize(DragLayoutParts& parts, float width, float bodyHeight);
    // The root kept on screen, the window reaching body height + 34 below it.
    void ClampDragLayoutX(DragLayoutParts& parts);
    void ClampDragLayoutY(DragLayoutParts& parts);
    void ClampDragLayoutToScreen(DragLayoutParts& parts);
    // Kept below the top bar (HudLayoutManager::ClampViewBelowTopBar).
    void ClampDragLayoutYOnResize(DragLayoutParts& parts);
    // For a screen-size change: the window clamped on the axes on which the screen became
    // smaller than the size HudManager last recorded (on both when `restoring` a remembered
    // place, HudLayout::IsResizeRestoringPlace), then kept clear of the corner controls.
    void KeepDragLayoutOnScreen(DragLayoutParts& parts, bool restoring = false);
    // A new window pulled below the top-right corner bar when the pointer is at its height.
    void PlaceDragLayoutInFreeSpot(DragLayoutParts& parts);

    // ---- Resize grips ------------------------------------------------------------------------------
    // Invisible draggable grips on the layer: with `bottom` a bottom edge, with `corner` a
    // corner and a right edge (with its strip) for a window of `width` x `height`.
    void BuildResizeGrip(ResizeGripParts& grips, int32_t layer, GUIObject* parent, bool strip, int32_t unused,
                         bool bottom, bool corner, float width, float height);
    // The drag's start: the engine's pointer and the size.
    void BeginResizeDrag(float width, float height);
    // The size the pointer asks for since the start (dragging up makes it taller), each axis
    // raised to the minimum, then lowered to the maximum.
    MthVector2 GetResizeDragSize(const MthVector2& minimum, const MthVector2& maximum) const;
    MthVector2 GetResizeDragWidth(const MthVector2& minimum, const MthVector2& maximum) const;   // start height kept
    MthVector2 GetResizeDragHeight(const MthVector2& minimum, const MthVector2& maximum) const;  // start width kept
    // The grips laid out again for the new size, their drag offsets cleared.
    void EndResizeDrag(ResizeGripParts& grips, bool strip, int32_t unused, float width, float height);

    // ---- Wheel helpers (true when the list moved) --------------------------------------------------
    // Only for a drawn multi view with the engine's pointer inside its clip bounds. A notch
    // (amount x strength of 1) moves about three of the list's rows, at most its view less a row.
    bool ScrollListByWheel(GUIObject* view, float unused, float amount, float strength);
    bool ScrollListHorizontallyByWheel(GUIObject* view, float unused, float amount, float strength);
    // A quarter step up or down while the pointer is within 32 of the top or bottom edge.
    bool AutoScrollListAtEdges(GUIObject* view);
    // A list's content view moved by a key (HUD_LIST_KEY_...): a row, a view less a row, or to
    // its first or last rows; false for another key or no content view.
    bool ScrollListByKey(GUIObject* view, int keyCode);

private:
    HudTemplateRecord m_Record{};
};
