/*
 * Holds the defaults, setters and presets of the style record that the HUD's widget builders read.
 * Data flows one way: Reset fills the record, a preset or some setters overwrite part of it, and
 * the next widget built takes whatever is there. Presets do not call Reset, so fields they skip
 * keep the values of earlier calls, and the order Reset, preset, setters matters. The small
 * helpers at the top write the two- and four-entry arrays, and two of them hold field groups that
 * several presets share. Nothing here touches a widget, so a change shows only in widgets styled
 * afterwards.
 */
#include "hud/HudTemplates.h"

namespace {

// Packs the four channels as given, with no clamping. Being constexpr it can also build constants.
constexpr HudColour rgba(float r, float g, float b, float a) { return HudColour{{r, g, b, a}}; }

// Colours many styles share.
constexpr HudColour WARM_LIGHT = {{0.75f, 0.7f, 0.65f, 1.0f}};
// The WARM tints form a ladder, 0.1 a channel apart: red is 0.95 in WARM_WHITE, then 0.85, 0.75,
// 0.65 and 0.55 in WARM_DARK. In each one green is 0.05 below red and blue 0.05 below green, so a
// new step should keep those gaps to match.
constexpr HudColour WARM_MID = {{0.65f, 0.6f, 0.55f, 1.0f}};
constexpr HudColour WARM_DARK = {{0.55f, 0.5f, 0.45f, 1.0f}};
constexpr HudColour WARM_PALE = {{0.85f, 0.8f, 0.75f, 1.0f}};
// The panels' tint: dark enough that the light inks of their labels read at 4.5 : 1 and more
// (WARM_DARK under them gave about 3 : 1).
constexpr HudColour PANEL_DARK = {{0.36f, 0.33f, 0.3f, 1.0f}};
constexpr HudColour WARM_WHITE = {{0.95f, 0.9f, 0.85f, 1.0f}};
constexpr HudColour GOLD = {{1.0f, 0.85f, 0.25f, 1.0f}};
constexpr HudColour BLACK = {{0.0f, 0.0f, 0.0f, 1.0f}};
constexpr HudColour LIME = {{0.75f, 1.0f, 0.25f, 1.0f}};
// LIME less 0.25 on each colour channel, alpha unchanged.
constexpr HudColour LIME_DARK = {{0.5f, 0.75f, 0.0f, 1.0f}};

// The arguments go in the order Normal, Down, Disabled, Off, which is not the button states'
// numeric order: Disabled goes to state 4 and Off to state 3. The array is taken by reference so
// that only one of exactly four entries compiles. The colours are references too: passing an
// element of `to` itself could read a value already overwritten.
void set4(HudColour (&to)[4], const HudColour& a, const HudColour& b, const HudColour& c, const HudColour& d) {
    to[HUD_STYLE_NORMAL] = a;
    to[HUD_STYLE_DOWN] = b;
    to[HUD_STYLE_DISABLED] = c;
    to[HUD_STYLE_OFF] = d;
}

// The same order for region indices; the type of the array picks the overload.
void set4(int32_t (&to)[4], int32_t a, int32_t b, int32_t c, int32_t d) {
    to[HUD_STYLE_NORMAL] = a;
    to[HUD_STYLE_DOWN] = b;
    to[HUD_STYLE_DISABLED] = c;
    to[HUD_STYLE_OFF] = d;
}

void set2(float (&to)[2], float x, float y) {
    to[0] = x;
    to[1] = y;
}

// The backing tints of the tab, close and numbered styles (and the reset's, but for Down).
void warm_backing(HudTemplateRecord& r) { set4(r.m_ButtonBackingTint, WARM_LIGHT, WARM_DARK, WARM_LIGHT, WARM_LIGHT); }

// The icon-button part of the campaign style, which the tool styles start from.
void campaign_button(HudTemplateRecord& r) {
    // The Disabled image tint is not written here, so it stays as the record had it: after Reset,
    // the half-transparent (0.475, 0.45, 0.425, 0.5).
    r.m_ButtonImageTint[HUD_STYLE_NORMAL] = rgba(0.95f, 1.0f, 0.45f, 1.0f);
    r.m_ButtonImageTint[HUD_STYLE_DOWN] = rgba(0.35f, 0.5f, 0.05f, 1.0f);
    r.m_ButtonImageTint[HUD_STYLE_OFF] = rgba(0.35f, 0.5f, 0.05f, 1.0f);
    set4(r.m_ButtonImageRegions, 82, 82, 82, 82);
    set4(r.m_ButtonBackingRegions, 3, 4, 4, 4);
    // Disabled is LIME with alpha 0. The tool styles raise that alpha to 0.25 after calling this.
    set4(r.m_ButtonBackingTint, LIME, rgba(0.55f, 0.8f, 0.05f, 1.0f), rgba(0.75f, 1.0f, 0.25f, 0.0f), LIME_DARK);
}

// The tool styles' label colours.
void tool_labels(HudTemplateRecord& r) {
    // The toggled state's backing is a faint wash over the panel: a pale label reads on it.
    set4(r.m_TextButtonLabelColour, BLACK, BLACK, BLACK, rgba(0.9f, 0.87f, 0.82f, 1.0f));
}

}  // namespace

// The record's own initialiser has zeroed it before this body runs, which is what gives the
// resize-drag fields their start value, as Reset skips them. A second instance takes the global
// pointer over from the first.
HudTemplates::HudTemplates() {
    g_HudTemplates = this;
    Reset();
}

HudTemplates::~HudTemplates() {
    // Only the instance still published clears the pointer. If A is made, then B, destroying A
    // leaves B published; destroying B leaves null, and A is not put back.
    if (g_HudTemplates == this)
        g_HudTemplates = nullptr;
}

// A field added to the record needs a line here too, or a value set for one widget would carry
// over to the next group.
void HudTemplates::Reset() {
    HudTemplateRecord& r = m_Record;
    r.m_PanelItem = UI_SHEET_ITEM;
    r.m_PanelRegion = 12;
    r.m_PanelTint = PANEL_DARK;
    set2(r.m_PanelBorder, 8.0f, 8.0f);

    r.m_ButtonItem = UI_SHEET_ITEM;
    set2(r.m_ButtonSize, 20.0f, 20.0f);
    // The Disabled tint is WARM_WHITE with every channel halved, alpha included: 0.95 becomes
    // 0.475.
    set4(r.m_ButtonImageTint, WARM_WHITE, WARM_PALE, rgba(0.475f, 0.45f, 0.425f, 0.5f), GOLD);
    set4(r.m_ButtonImageRegions, 5, 5, 5, 5);
    set2(r.m_ButtonLabelScale, 0.75f, 0.75f);
    r.m_ButtonLabelColour = BLACK;
    set4(r.m_ButtonBackingRegions, 3, 4, 4, 4);
    // Disabled is WARM_LIGHT at half alpha; the text and list buttons below use the same value.
    set4(r.m_ButtonBackingTint, WARM_LIGHT, WARM_DARK, rgba(0.75f, 0.7f, 0.65f, 0.5f), WARM_LIGHT);

    r.m_TextButtonItem = UI_SHEET_ITEM;
    set2(r.m_TextButtonSize, 20.0f, 20.0f);
    set2(r.m_TextButtonBorder, 8.0f, 8.0f);
    set4(r.m_TextButtonTint, WARM_LIGHT, WARM_MID, rgba(0.75f, 0.7f, 0.65f, 0.5f), WARM_LIGHT);
    set4(r.m_TextButtonRegions, 12, 12, 12, 12);
    set2(r.m_TextButtonLabelScale, 0.65f, 0.65f);
    const HudColour silver = rgba(0.75f, 0.75f, 0.75f, 1.0f);
    set4(r.m_TextButtonLabelColour, silver, silver, rgba(0.75f, 0.75f, 0.75f, 0.5f), GOLD);

    r.m_TitleBarItem = UI_SHEET_ITEM;
    // The title bar has one region and one colour, with no per-state entries.
    r.m_TitleBarRegion = 14;
    r.m_TitleBarColour = WARM_PALE;
    set2(r.m_TitleBarPartWidths, 16.0f, 16.0f);

    r.m_ListButtonItem = UI_SHEET_ITEM;
    set2(r.m_ListButtonSize, 20.0f, 20.0f);
    set2(r.m_ListButtonBorder, 8.0f, 8.0f);
    // Toggled (a list button held in over its open list, a file-list toggle off) it looks
    // pressed, its label dark: the gold label on the light bar read at 1.5 : 1.
    set4(r.m_ListButtonTint, WARM_LIGHT, WARM_MID, rgba(0.75f, 0.7f, 0.65f, 0.5f), WARM_MID);
    set4(r.m_ListButtonRegions, 12, 12, 12, 12);
    set2(r.m_ListButtonLabelScale, 0.75f, 0.75f);
    set4(r.m_ListButtonLabelColour, rgba(0.15f, 0.1f, 0.05f, 1.0f), rgba(0.05f, 0.0f, 0.0f, 1.0f),
         rgba(0.15f, 0.1f, 0.05f, 0.5f), rgba(0.05f, 0.0f, 0.0f, 1.0f));
    // Undoes UseFileListButtonStyle, the one preset that turns this on.
    r.m_ListButtonsToggle = 0;
}

// ---- Setters ------------------------------------------------------------------------------------------

void HudTemplates::SetPanelFrame(int32_t region) { m_Record.m_PanelRegion = region; }
void HudTemplates::SetPanelColour(float r, float g, float b, float a) { m_Record.m_PanelTint = rgba(r, g, b, a); }
void HudTemplates::SetPanelBorder(float x, float y) { set2(m_Record.m_PanelBorder, x, y); }
// Changes the image item of icon buttons only, and leaves the region indices alone. They then
// index into the new item, so set fitting ones with SetButtonFrames.
void HudTemplates::SetButtonImage(int32_t item) { m_Record.m_ButtonItem = item; }
void HudTemplates::SetButtonSize(float width, float height) { set2(m_Record.m_ButtonSize, width, height); }

// Each per-state setter replaces one entry of its array, all four channels at once, and leaves the
// other three states as they were. "Pressed" in these names is the Down entry and "Toggled" the
// Off entry.
void HudTemplates::SetButtonTintNormal(float r, float g, float b, float a) {
    m_Record.m_ButtonImageTint[HUD_STYLE_NORMAL] = rgba(r, g, b, a);
}
void HudTemplates::SetButtonTintPressed(float r, float g, float b, float a) {
    m_Record.m_ButtonImageTint[HUD_STYLE_DOWN] = rgba(r, g, b, a);
}
void HudTemplates::SetButtonTintDisabled(float r, float g, float b, float a) {
    m_Record.m_ButtonImageTint[HUD_STYLE_DISABLED] = rgba(r, g, b, a);
}
void HudTemplates::SetButtonTintToggled(float r, float g, float b, float a) {
    m_Record.m_ButtonImageTint[HUD_STYLE_OFF] = rgba(r, g, b, a);
}

// Replaces both region arrays whole, so there is no way to pass only one state. For example (23,
// 23, 22, 22, 2, 2, 2, 2) gives the regions of UseToggleButtonStyle, without its tints.
void HudTemplates::SetButtonFrames(int32_t image0, int32_t image1, int32_t image2, int32_t image3, int32_t backing0,
                                   int32_t backing1, int32_t backing2, int32_t backing3) {
    set4(m_Record.m_ButtonImageRegions, image0, image1, image2, image3);
    set4(m_Record.m_ButtonBackingRegions, backing0, backing1, backing2, backing3);
}

void HudTemplates::SetButtonLabelScale(float x, float y) { set2(m_Record.m_ButtonLabelScale, x, y); }

// Despite "Icon" in the name, this and the next three write the backing tints; the icon's own are
// set by SetButtonTintNormal and its siblings.
void HudTemplates::SetButtonIconTintNormal(float r, float g, float b, float a) {
    m_Record.m_ButtonBackingTint[HUD_STYLE_NORMAL] = rgba(r, g, b, a);
}
void HudTemplates::SetButtonIconTintPressed(float r, float g, float b, float a) {
    m_Record.m_ButtonBackingTint[HUD_STYLE_DOWN] = rgba(r, g, b, a);
}
void HudTemplates::SetButtonIconTintDisabled(float r, float g, float b, float a) {
    m_Record.m_ButtonBackingTint[HUD_STYLE_DISABLED] = rgba(r, g, b, a);
}
void HudTemplates::SetButtonIconTintToggled(float r, float g, float b, float a) {
    m_Record.m_ButtonBackingTint[HUD_STYLE_OFF] = rgba(r, g, b, a);
}

void HudTemplates::SetTextButtonSize(float width, float height) { set2(m_Record.m_TextButtonSize, width, height); }
void HudTemplates::SetTextButtonBorder(float x, float y) { set2(m_Record.m_TextButtonBorder, x, y); }

// Tints the frame only. The label colours are separate entries, so a large change of tint usually
// needs a matching label colour to stay readable.
void HudTemplates::SetTextButtonTintNormal(float r, float g, float b, float a) {
    m_Record.m_TextButtonTint[HUD_STYLE_NORMAL] = rgba(r, g, b, a);
}
void HudTemplates::SetTextButtonTintPressed(float r, float g, float b, float a) {
    m_Record.m_TextButtonTint[HUD_STYLE_DOWN] = rgba(r, g, b, a);
}
void HudTemplates::SetTextButtonTintDisabled(float r, float g, float b, float a) {
    m_Record.m_TextButtonTint[HUD_STYLE_DISABLED] = rgba(r, g, b, a);
}
void HudTemplates::SetTextButtonTintToggled(float r, float g, float b, float a) {
    m_Record.m_TextButtonTint[HUD_STYLE_OFF] = rgba(r, g, b, a);
}

void HudTemplates::SetTextButtonFrames(int32_t normal, int32_t down, int32_t disabled, int32_t off) {
    set4(m_Record.m_TextButtonRegions, normal, down, disabled, off);
}

void HudTemplates::SetTextButtonLabelScale(float x, float y) { set2(m_Record.m_TextButtonLabelScale, x, y); }

void HudTemplates::SetTextButtonLabelColourNormal(float r, float g, float b, float a) {
    m_Record.m_TextButtonLabelColour[HUD_STYLE_NORMAL] = rgba(r, g, b, a);
}
void HudTemplates::SetTextButtonLabelColourPressed(float r, float g, float b, float a) {
    m_Record.m_TextButtonLabelColour[HUD_STYLE_DOWN] = rgba(r, g, b, a);
}
void HudTemplates::SetTextButtonLabelColourDisabled(float r, float g, float b, float a) {
    m_Record.m_TextButtonLabelColour[HUD_STYLE_DISABLED] = rgba(r, g, b, a);
}
void HudTemplates::SetTextButtonLabelColourToggled(float r, float g, float b, float a) {
    m_Record.m_TextButtonLabelColour[HUD_STYLE_OFF] = rgba(r, g, b, a);
}

void HudTemplates::SetListButtonSize(float width, float height) { set2(m_Record.m_ListButtonSize, width, height); }
// UseFileListButtonStyle writes this border too (12, 36), so a value of your own must be set after
// that preset.
void HudTemplates::SetListButtonBorder(float x, float y) { set2(m_Record.m_ListButtonBorder, x, y); }

void HudTemplates::SetListButtonTintNormal(float r, float g, float b, float a) {
    m_Record.m_ListButtonTint[HUD_STYLE_NORMAL] = rgba(r, g, b, a);
}
void HudTemplates::SetListButtonTintPressed(float r, float g, float b, float a) {
    m_Record.m_ListButtonTint[HUD_STYLE_DOWN] = rgba(r, g, b, a);
}
void HudTemplates::SetListButtonTintDisabled(float r, float g, float b, float a) {
    m_Record.m_ListButtonTint[HUD_STYLE_DISABLED] = rgba(r, g, b, a);
}
void HudTemplates::SetListButtonTintToggled(float r, float g, float b, float a) {
    m_Record.m_ListButtonTint[HUD_STYLE_OFF] = rgba(r, g, b, a);
}

void HudTemplates::SetListButtonFrames(int32_t normal, int32_t down, int32_t disabled, int32_t off) {
    set4(m_Record.m_ListButtonRegions, normal, down, disabled, off);
}

void HudTemplates::SetListButtonLabelScale(float x, float y) { set2(m_Record.m_ListButtonLabelScale, x, y); }

// These labels start dark, for the light bars Reset gives list buttons, unlike the silver ones of
// text buttons.
void HudTemplates::SetListButtonLabelColourNormal(float r, float g, float b, float a) {
    m_Record.m_ListButtonLabelColour[HUD_STYLE_NORMAL] = rgba(r, g, b, a);
}
void HudTemplates::SetListButtonLabelColourPressed(float r, float g, float b, float a) {
    m_Record.m_ListButtonLabelColour[HUD_STYLE_DOWN] = rgba(r, g, b, a);
}
void HudTemplates::SetListButtonLabelColourDisabled(float r, float g, float b, float a) {
    m_Record.m_ListButtonLabelColour[HUD_STYLE_DISABLED] = rgba(r, g, b, a);
}
void HudTemplates::SetListButtonLabelColourToggled(float r, float g, float b, float a) {
    m_Record.m_ListButtonLabelColour[HUD_STYLE_OFF] = rgba(r, g, b, a);
}

// ---- Presets ------------------------------------------------------------------------------------------

void HudTemplates::UseToggleButtonStyle() {
    HudTemplateRecord& r = m_Record;
    // Alpha 0: with the Down tint below, this leaves Normal as the one state whose image tint is
    // not fully transparent.
    const HudColour dim = rgba(0.5f, 0.45f, 0.4f, 0.0f);
    set4(r.m_ButtonImageTint, GOLD, rgba(0.75f, 0.7f, 0.65f, 0.0f), dim, dim);
    set4(r.m_ButtonImageRegions, 23, 23, 22, 22);
    set4(r.m_ButtonBackingRegions, 2, 2, 2, 2);
    // Not warm_backing, because Down is WARM_MID here instead of WARM_DARK.
    set4(r.m_ButtonBackingTint, WARM_LIGHT, WARM_MID, WARM_LIGHT, WARM_LIGHT);
}

void HudTemplates::UseSwatchButtonStyle() {
    HudTemplateRecord& r = m_Record;
    // The same colour as the toggle style's `dim`, but opaque.
    const HudColour dim = rgba(0.5f, 0.45f, 0.4f, 1.0f);
    set4(r.m_ButtonImageTint, WARM_WHITE, rgba(0.8f, 0.75f, 0.7f, 1.0f), dim, dim);
    set4(r.m_ButtonImageRegions, 204, 204, 204, 204);
    // Disabled has a backing region of its own, 124, where the tab style uses 2.
    set4(r.m_ButtonBackingRegions, 1, 2, 124, 2);
    warm_backing(r);
}

void HudTemplates::UseTabButtonStyle() {
    HudTemplateRecord& r = m_Record;
    set4(r.m_ButtonImageTint, WARM_PALE, WARM_LIGHT, GOLD, GOLD);
    set4(r.m_ButtonImageRegions, 61, 61, 61, 61);
    set4(r.m_ButtonBackingRegions, 1, 2, 2, 2);
    warm_backing(r);
}

void HudTemplates::UseCloseButtonStyle() {
    HudTemplateRecord& r = m_Record;
    set4(r.m_ButtonImageTint, WARM_WHITE, WARM_PALE, GOLD, GOLD);
    set4(r.m_ButtonImageRegions, 22, 22, 22, 22);
    set4(r.m_ButtonBackingRegions, 3, 4, 4, 4);
    warm_backing(r);
}

// Sets the image tints of Normal and Down only. Disabled and Off come from the record:
// half-transparent and GOLD after Reset, but the swatch style's `dim` if that preset ran before
// without a Reset between.
void HudTemplates::UseButtonStyle60() {
    HudTemplateRecord& r = m_Record;
    r.m_ButtonImageTint[HUD_STYLE_NORMAL] = WARM_WHITE;
    r.m_ButtonImageTint[HUD_STYLE_DOWN] = WARM_PALE;
    set4(r.m_ButtonImageRegions, 60, 60, 60, 60);
    set4(r.m_ButtonBackingRegions, 3, 4, 4, 4);
    warm_backing(r);
}

// The close style with other regions: image 33 for 22, and backing 1, 2, 2, 2 for 3, 4, 4, 4. The
// tints are the same.
void HudTemplates::UseButtonStyle33() {
    HudTemplateRecord& r = m_Record;
    set4(r.m_ButtonImageTint, WARM_WHITE, WARM_PALE, GOLD, GOLD);
    set4(r.m_ButtonImageRegions, 33, 33, 33, 33);
    set4(r.m_ButtonBackingRegions, 1, 2, 2, 2);
    warm_backing(r);
}

// Leaves the backing tints as they were, and changes the label scale and colour, which most other
// icon presets do not set back. Reset before switching to another style.
void HudTemplates::UseRoundButtonStyle() {
    HudTemplateRecord& r = m_Record;
    const HudColour shade = rgba(0.35f, 0.3f, 0.25f, 1.0f);
    set4(r.m_ButtonImageTint, rgba(0.45f, 0.4f, 0.35f, 1.0f), shade, rgba(0.25f, 0.2f, 0.15f, 1.0f), shade);
    // Apart from Normal, which has image region 15, the image and its backing share region 11 and
    // differ only by tint.
    set4(r.m_ButtonImageRegions, 15, 11, 11, 11);
    set2(r.m_ButtonLabelScale, 1.25f, 1.25f);
    r.m_ButtonLabelColour = rgba(1.0f, 1.0f, 1.0f, 1.0f);
    set4(r.m_ButtonBackingRegions, 11, 11, 11, 11);
}

// Writes the tints, regions and label colours; size, border and label scale stay as the record has
// them.
void HudTemplates::UseKeyButtonStyle() {
    HudTemplateRecord& r = m_Record;
    set4(r.m_TextButtonTint, WARM_PALE, WARM_LIGHT, WARM_PALE, WARM_PALE);
    set4(r.m_TextButtonRegions, 1, 2, 2, 124);
    set4(r.m_TextButtonLabelColour, rgba(0.15f, 0.1f, 0.05f, 1.0f), rgba(0.05f, 0.0f, 0.0f, 1.0f), GOLD, GOLD);
}

// All four tints have alpha 0. Regions and label colours are untouched, so this can be laid over
// another text-button style.
void HudTemplates::UseLightTextButtonTints() {
    set4(m_Record.m_TextButtonTint, rgba(0.75f, 1.0f, 0.25f, 0.0f), rgba(0.95f, 1.0f, 0.45f, 0.0f),
         rgba(0.25f, 0.25f, 0.25f, 0.0f), rgba(0.55f, 0.5f, 0.45f, 0.0f));
}

void HudTemplates::UseCampaignButtonStyle() {
    HudTemplateRecord& r = m_Record;
    campaign_button(r);
    // Disabled is transparent here, as are its label and the icon backing from campaign_button.
    set4(r.m_TextButtonTint, LIME, LIME, rgba(0.5f, 0.75f, 0.0f, 0.0f), LIME_DARK);
    set4(r.m_TextButtonRegions, 1, 2, 233, 2);
    set4(r.m_TextButtonLabelColour, BLACK, rgba(0.75f, 0.75f, 0.75f, 1.0f), rgba(0.5f, 0.5f, 0.5f, 0.0f),
         rgba(0.5f, 0.5f, 0.5f, 1.0f));
}

void HudTemplates::UseToolButtonStyle() {
    HudTemplateRecord& r = m_Record;
    // Has to come first: it writes all four backing tints and would overwrite the two set below.
    campaign_button(r);
    r.m_ButtonBackingTint[HUD_STYLE_DISABLED] = rgba(0.75f, 1.0f, 0.25f, 0.25f);
    r.m_ButtonBackingTint[HUD_STYLE_OFF] = rgba(0.75f, 1.0f, 0.25f, 0.25f);
    set4(r.m_TextButtonTint, LIME, rgba(0.95f, 1.0f, 0.45f, 1.0f), rgba(0.25f, 0.25f, 0.25f, 0.4f),
         rgba(0.55f, 0.5f, 0.45f, 0.25f));
    set4(r.m_TextButtonRegions, 1, 2, 10, 233);
    tool_labels(r);
}

void HudTemplates::UseToolButtonStyleB() {
    HudTemplateRecord& r = m_Record;
    campaign_button(r);
    // Only Disabled is changed, so Off keeps the opaque LIME_DARK of campaign_button, the same
    // colour this style gives its text buttons when Off.
    r.m_ButtonBackingTint[HUD_STYLE_DISABLED] = rgba(0.75f, 1.0f, 0.25f, 0.25f);
    set4(r.m_TextButtonTint, rgba(1.0f, 0.0f, 0.0f, 1.0f), rgba(1.0f, 0.25f, 0.25f, 1.0f),
         rgba(0.25f, 0.25f, 0.25f, 0.4f), LIME_DARK);
    set4(r.m_TextButtonRegions, 1, 2, 10, 232);
    tool_labels(r);
}

// Differs from UseToolButtonStyle only in the Normal and Down text-button tints, yellow and a
// darker yellow. A change to the fields they share has to be made in both.
void HudTemplates::UseToolButtonStyleC() {
    HudTemplateRecord& r = m_Record;
    campaign_button(r);
    r.m_ButtonBackingTint[HUD_STYLE_DISABLED] = rgba(0.75f, 1.0f, 0.25f, 0.25f);
    r.m_ButtonBackingTint[HUD_STYLE_OFF] = rgba(0.75f, 1.0f, 0.25f, 0.25f);
    set4(r.m_TextButtonTint, rgba(1.0f, 1.0f, 0.0f, 1.0f), rgba(0.75f, 0.75f, 0.0f, 1.0f),
         rgba(0.25f, 0.25f, 0.25f, 0.4f), rgba(0.55f, 0.5f, 0.45f, 0.25f));
    set4(r.m_TextButtonRegions, 1, 2, 10, 233);
    tool_labels(r);
}

void HudTemplates::UseEditorButtonStyle() {
    HudTemplateRecord& r = m_Record;
    // Image and backing use the same pairs: region 1 for Normal and Disabled, 2 for Down and Off.
    // The icon and backing tints and the text-button regions are not written.
    set4(r.m_ButtonImageRegions, 1, 2, 1, 2);
    set2(r.m_ButtonLabelScale, 0.9f, 0.9f);
    r.m_ButtonLabelColour = BLACK;
    set4(r.m_ButtonBackingRegions, 1, 2, 1, 2);
    set4(r.m_TextButtonTint, WARM_LIGHT, WARM_MID, WARM_LIGHT, WARM_LIGHT);
    set4(r.m_TextButtonLabelColour, rgba(0.25f, 0.2f, 0.15f, 1.0f), rgba(0.15f, 0.1f, 0.05f, 1.0f), GOLD, GOLD);
}

// Restores the tint and border only; a region set by SetPanelFrame stays, unlike after Reset.
void HudTemplates::UseDefaultPanelColour() {
    m_Record.m_PanelTint = PANEL_DARK;
    set2(m_Record.m_PanelBorder, 8.0f, 8.0f);
}

void HudTemplates::UseFileListButtonStyle() {
    HudTemplateRecord& r = m_Record;
    const HudColour ink = rgba(0.1f, 0.05f, 0.0f, 1.0f);
    const HudColour greyedOut = rgba(0.5f, 0.5f, 0.5f, 0.0f);
    // Text-button labels change as well, in Normal and Disabled only. Down and Off keep what they
    // had, silver and GOLD after Reset.
    r.m_TextButtonLabelColour[HUD_STYLE_NORMAL] = ink;
    r.m_TextButtonLabelColour[HUD_STYLE_DISABLED] = greyedOut;
    set2(r.m_ListButtonBorder, 12.0f, 36.0f);
    set4(r.m_ListButtonTint, rgba(1.0f, 1.0f, 1.0f, 1.0f), rgba(0.95f, 0.85f, 0.75f, 1.0f), greyedOut,
         rgba(1.0f, 1.0f, 1.0f, 1.0f));
    // Off alone has a different bar image, 66; its tint is the same white as Normal, so the region
    // is what sets the two apart.
    set4(r.m_ListButtonRegions, 65, 65, 65, 66);
    set2(r.m_ListButtonLabelScale, 0.65f, 0.65f);
    r.m_ListButtonLabelColour[HUD_STYLE_NORMAL] = ink;
    r.m_ListButtonLabelColour[HUD_STYLE_DISABLED] = greyedOut;
    // No other preset clears this, so list buttons built later stay toggles even after another
    // style is chosen, until Reset.
    r.m_ListButtonsToggle = 1;
}
