/*
 * Runs a window for one placed object whose text and colours can be edited, with a preview of the
 * object; the Kind record supplies the slots, name prefixes, setters and palette that differ
 * between windows. The constructor reads the object's record, then BuildFrame makes the frame and
 * preview, and AddColourButton adds the swatches. A colour button opens a selector whose answer
 * comes back through OnEvent, while a title tap opens a keyboard whose answer comes back through
 * OnNotify. Setters return a new record into m_Info, and Refresh reads it again to catch changes
 * made elsewhere.
 */
#include "hud/screens/info/SignBannerCommon.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/Hud3DView.h"
#include "hud/HudColour.h"
#include "hud/HudEventManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/SpawnWidgets.h"

namespace {

constexpr float FRAME_WIDTH = 128.0f;
constexpr float FRAME_HEIGHT = 120.0f;
constexpr float BUTTON_X = -14.0f;
constexpr float BUTTON_TOP = -14.0f;
// Buttons stack downwards from the top-right corner of the body: row 0 sits at y -14, row 1 at -38
// and row 2 at -62.
constexpr float BUTTON_STEP = 24.0f;
constexpr size_t NAME_BYTES = 64;

constexpr float SWATCH_BACK[4] = {0.75f, 0.7f, 0.65f, 1.0f};
constexpr float SWATCH_BACK_PRESSED[4] = {0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

// Both ends of each range count. Colour 0 is valid in the general palette but not for banner text,
// and 14 to 31 only in the general one. The selector's special answers -1 and -2 fail in both.
bool sign_banner_colour_valid(int colour, bool bannerText) {
    return bannerText ? colour >= 1 && colour <= 13 : colour >= 0 && colour <= 31;
}

LoInfoSignBanner::LoInfoSignBanner(const Kind& kind, const Locator& locator) : m_Kind(kind) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    // -1 means no colour button is being held on. Update tests for it before using the value as a
    // slot.
    m_SelectorButton = -1;
    // Set before the two calls that depend on it: the subject id is derived from the locator, and
    // FillInfo asks the game about it.
    m_Locator = locator;
    SetSubject(info_locator_subject(m_Locator));
    // The preview looks at where the object was picked.
    m_FocusX = m_Locator.m_X;
    m_FocusY = m_Locator.m_Y;
    m_FocusZ = m_Locator.m_Z;
    FillInfo();
    // The keyboard edits this buffer, not the record, so it has to be filled after FillInfo and
    // again after each rename.
    utf8_copy_bounded(m_TextBuffer, sizeof m_TextBuffer, m_Info.m_Text);
    m_Layer = AcquireInfoLayer();
}

LoInfoSignBanner::~LoInfoSignBanner() { ReleaseWidgets(); }

void LoInfoSignBanner::FillInfo() {
    // The record is emptied and marked LOCATOR_INFO_NONE before the game is asked. Without a
    // session it therefore reads as an object that is gone, not as the last one seen.
    m_Info = WorldInfoRecord{};
    m_Info.m_Type = LOCATOR_INFO_NONE;
    if (g_GameSession != nullptr)
        g_GameSession->GetWorldInfo(m_Locator, &m_Info);
}

int LoInfoSignBanner::InfoColour(int index) const {
    // An index outside the array, such as a negative one, gives LOCATOR_COLOUR_NONE, which Refresh
    // does not paint. The bound uses sizeof, so it is the number of entries only as long as each
    // colour is one byte.
    return index >= 0 && index < int(sizeof m_Info.m_Colours) ? int(m_Info.m_Colours[index]) : LOCATOR_COLOUR_NONE;
}

void LoInfoSignBanner::BuildFrame() {
    if (!info_named_frame(m_Frame, m_Widgets, m_Layer, HUD_PLACE_AT_POINTER, false, FRAME_WIDTH, FRAME_HEIGHT))
        return;

    GUIObject* body = m_Frame.m_Body;
    if (GUIObject* object = info_preview_view(m_Layer, body, m_PreviewWidth, m_PreviewHeight)) {
        // Stored before SetUpPreview, which looks the preview up in this slot.
        m_Widgets[SLOT_PREVIEW] = object;
        SetUpPreview();
        if (GUIFrameView* border = info_preview_border(m_Layer, object, m_PreviewWidth, m_PreviewHeight))
            m_Widgets[SLOT_BORDER] = border;
    }
}

void LoInfoSignBanner::Place() { PlaceOpened(true); }

// The root is the title bar for a finger; with a pointer the title panel takes the taps.
GUIObject* LoInfoSignBanner::TitleObject() const { return info_title_object(m_Frame); }

void LoInfoSignBanner::ShowTitleText(const char* text) {
    if (m_Frame.m_Title == nullptr)
        return;
    // FitText works on this writable copy, so the caller's text is left as it was. A null text
    // shows as an empty title.
    char shown[TEXT_BYTES * 4];
    std::snprintf(shown, sizeof shown, "%s", text != nullptr ? text : "");
    m_Frame.m_Title->SetText(shown);
    if (g_HudTemplates != nullptr)
        g_HudTemplates->FitText(shown, sizeof shown, m_Frame.m_Title, m_Width);
}

bool LoInfoSignBanner::Locates(const Locator* locator, uint8_t kind, const char* window, const char* what) {
    // A null locator is refused and logged just as one of the wrong kind is.
    if (locator != nullptr && locator_kind(*locator) == kind)
        return true;
    engine_log("%s Error : Not a %s", window, what);
    return false;
}

void LoInfoSignBanner::StoreText(const char* text) {
    // The setter's result replaces the whole record, so m_Info then holds what the game kept,
    // which may differ from the text sent. Without a session or a setter the record stays as it
    // was.
    if (g_GameSession != nullptr && m_Kind.m_SetText != nullptr)
        m_Info = (g_GameSession->*m_Kind.m_SetText)(m_Locator, text);
}

void LoInfoSignBanner::StoreColour(ColourSetter set, int colour) {
    if (g_GameSession != nullptr && set != nullptr)
        m_Info = (g_GameSession->*set)(m_Locator, colour);
}

// Takes the next free row and moves the caller's counter on, even if the button could not be made.
// Called for the main colour with row 0 and then for the text colour, it places them at y -14 and
// -38. The shown colour starts equal to the real one, so the first Refresh repaints only if the
// game's value differs.
void LoInfoSignBanner::AddColourButton(int slot, int colour, int& row) {
    const bool main = slot == SLOT_MAIN_COLOUR;
    m_Widgets[slot] = MakeColourButton(main ? "SignInfoMainColor" : "SignInfoTextColor", row++);
    (main ? m_MainColour : m_TextColour) = colour;
    (main ? m_MainColourShown : m_TextColourShown) = colour;
    PaintSwatch(slot, colour);
}

GUIButtonIcon* LoInfoSignBanner::MakeColourButton(const char* id, int row) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    GUIButtonIcon* button = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
        return t.MakeButton(made, m_Frame.m_Body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, id, BUTTON_X,
                            BUTTON_TOP - BUTTON_STEP * float(row));
    });
    if (button == nullptr)
        return nullptr;
    button->SetToggle(true);
    button->SetHasToolTip(true);
    return button;
}

GUIButtonIcon* LoInfoSignBanner::MakePictureButton(const char* id, int row, int picture, int offBacking,
                                                   const float* toggledTint) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    // Reset has to come before the optional tint, or it would wipe the tint again. It also removes
    // settings an earlier button left in the shared templates.
    t.Reset();
    if (toggledTint != nullptr)
        t.SetButtonTintToggled(toggledTint[0], toggledTint[1], toggledTint[2], toggledTint[3]);
    // The four picture frames are the same, so only the backing shows the state; the caller picks
    // the backing of the last look.
    t.SetButtonFrames(picture, picture, picture, picture, SCREEN_FRAME_BUTTON, SCREEN_FRAME_BUTTON_PRESSED,
                      SCREEN_FRAME_BUTTON, offBacking);
    return screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
        return t.MakeButton(made, m_Frame.m_Body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, id, BUTTON_X,
                            BUTTON_TOP - BUTTON_STEP * float(row));
    });
}

// The swatch in the colour over its backing in every look but the pressed one, which darkens
// the backing; the button then shows its switched-on look.
void LoInfoSignBanner::PaintSwatch(int slot, int colour) {
    GUIButtonIcon* button = info_button_icon(m_Widgets[slot]);
    if (button == nullptr)
        return;
    // The same number means different colours in the two palettes, so the choice depends on both
    // the slot and the kind. A main colour uses the general palette even in a window with banner
    // text.
    const bool banner = slot == SLOT_TEXT_COLOUR && m_Kind.m_BannerTextPalette;
    HudColour swatch{};
    if (banner)
        hud_banner_colour(colour, &swatch);
    else
        hud_palette_colour(colour, &swatch);
    const int region = banner ? BANNER_SWATCH_REGION : SWATCH_REGION;
    DataTexture* sheet = hud_ui_item(HUD_ITEM_UI);
    struct Look {
        int m_State;
        int m_Back;
        const float* m_Tint;
    };
    // The swatch is written into each of the four looks, because a look left out would go on
    // showing the former colour when the button changes state.
    for (const Look& look : {Look{GUI_BUTTON_STATE_NORMAL, SCREEN_FRAME_BUTTON, SWATCH_BACK},
                             Look{GUI_BUTTON_STATE_OFF, SCREEN_FRAME_BUTTON_TOGGLED, SWATCH_BACK},
                             Look{GUI_BUTTON_STATE_DISABLED, SCREEN_FRAME_BUTTON_TOGGLED, SWATCH_BACK},
                             Look{GUI_BUTTON_STATE_DOWN, SCREEN_FRAME_BUTTON_PRESSED, SWATCH_BACK_PRESSED}})
        button->SetStateImage(look.m_State, sheet, region, false, swatch.m_Rgba, nullptr, nullptr, sheet, look.m_Back,
                              false, look.m_Tint);
    button->SetState(GUI_BUTTON_STATE_NORMAL);
    button->SetToggleState(true);
}

// The preview takes a game view centred on the focus, at the view's usual zoom.
void LoInfoSignBanner::SetUpPreview() {
    GUIMiniView* preview = info_mini_view(m_Widgets[SLOT_PREVIEW]);
    if (preview == nullptr)
        return;
    preview->Setup(m_FocusX, m_FocusY, m_FocusZ, 0);
    const int view = preview->GetDrawViewIndex();
    // -1 means the preview got no game view, so there is no zoom to reset.
    if (view != -1 && g_GameSession != nullptr)
        g_GameSession->ResetViewZoom(view);
}

void LoInfoSignBanner::ReleaseWidgets() {
    // Everything hangs from the shadow and the root.
    lo_box_destroy(m_Frame.m_Shadow);
    lo_box_destroy(m_Frame.m_Root);
    // The slots only point at widgets that went with the two boxes above, so they are cleared, not
    // destroyed one by one. The frame's own pointers are cleared after them for the same reason.
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
    m_Frame = DragLayoutParts{};
}

bool LoInfoSignBanner::IsColourButton(const GUIObject* sender, int* slot) const {
    // The null test matters: without it a null sender would match a button that was not made. The
    // slot is written only on a match.
    for (int s : {int(SLOT_MAIN_COLOUR), int(SLOT_TEXT_COLOUR)})
        if (m_Widgets[s] != nullptr && sender == m_Widgets[s]) {
            *slot = s;
            return true;
        }
    return false;
}

void LoInfoSignBanner::OpenSelector(int slot, bool dragSelect) {
    if (g_HudLayoutManager == nullptr)
        return;
    const bool main = slot == SLOT_MAIN_COLOUR;
    char prefix[NAME_BYTES];
    // The prefix carries the subject id, so the selector's answer can be traced to this window and
    // this button. OnSelectorAnswer has to build it in the same way. If it cannot be built, no
    // selector opens.
    if (!info_subject_name(prefix, sizeof prefix, main ? m_Kind.m_MainPrefix : m_Kind.m_TextPrefix, GetSubject()))
        return;
    if (!main && m_Kind.m_BannerTextPalette)
        g_HudLayoutManager->OpenBannerColourSelector(m_Widgets[slot], prefix, m_TextColour, dragSelect);
    else
        g_HudLayoutManager->OpenColourSelector(m_Widgets[slot], prefix, main ? m_MainColour : m_TextColour, dragSelect);
}

// The entry chosen is stored only when it is a colour of the button's palette; the selector's
// "none" puts the button's look back.
bool LoInfoSignBanner::OnSelectorAnswer(GUIObject* sender) {
    for (int slot : {int(SLOT_MAIN_COLOUR), int(SLOT_TEXT_COLOUR)}) {
        const bool main = slot == SLOT_MAIN_COLOUR;
        char prefix[NAME_BYTES];
        if (!info_subject_name(prefix, sizeof prefix, main ? m_Kind.m_MainPrefix : m_Kind.m_TextPrefix, GetSubject()))
            continue;
        // For an entry of this selector the result is a colour number. -1 means the sender belongs
        // to some other selector, so the second slot is tried; -2 is the entry for none.
        const int n = HudLayoutManager::GetColourSelectorIndex(sender, prefix);
        if (n == -1)
            continue;
        // The answer was ours but its button is gone, so it is taken without storing anything.
        if (m_Widgets[slot] == nullptr)
            return true;
        int& colour = main ? m_MainColour : m_TextColour;
        int& shown = main ? m_MainColourShown : m_TextColourShown;
        if (n == -2) {
            PaintSwatch(slot, colour);
            return true;
        }
        if (!sign_banner_colour_valid(n, !main && m_Kind.m_BannerTextPalette)) {
            engine_log("%s Error : Colour %d is not in the palette", m_Kind.m_Class, n);
            return true;
        }
        if (main)
            StoreColour(m_Kind.m_SetMainColour, n);
        else
            StoreColour(m_Kind.m_SetTextColour, n);
        // Taken as shown at once, without waiting for the game. If 5 was chosen but the game kept
        // 3, the next Refresh reads 3, finds it unlike the shown 5 and paints 3.
        colour = shown = n;
        PaintSwatch(slot, n);
        return true;
    }
    return false;
}

// This method does not close the window itself; Refresh does so once the record comes back as
// LOCATOR_INFO_NONE.
void LoInfoSignBanner::Delete() {
    if (g_GameSession == nullptr || g_HudManager == nullptr)
        return;
    info_destroy_located(m_Locator);
}

void LoInfoSignBanner::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    GUIObject* remove = m_Widgets[m_Kind.m_DeleteSlot];
    int colourSlot = -1;
    const bool colourButton = IsColourButton(sender, &colourSlot);
    if (eventType == GUI_EVENT_PRESS) {
        for (int slot : {int(SLOT_MAIN_COLOUR), int(SLOT_TEXT_COLOUR), int(SLOT_NO_ENTRY), int(SLOT_BANNER_DELETE)})
            if (m_Widgets[slot] != nullptr && sender == m_Widgets[slot])
                g_HudManager->PlayClickSound();
        // With a pointer the selector opens on the press, so one press, drag and release can pick
        // a colour. With a finger it opens on the release instead. The slot is remembered so that
        // Update can keep the button lit during the drag.
        if (colourButton && screen_pointer_mode()) {
            OpenSelector(colourSlot, true);
            m_SelectorButton = colourSlot;
        }
    }
    if (eventType == GUI_EVENT_RELEASE) {
        GUIMiniView* preview = info_mini_view(m_Widgets[SLOT_PREVIEW]);
        if (preview != nullptr && sender == preview) {
            // The tap is passed on to the game only while the preview draws and bit 0 of the
            // collected layout flags is clear. Either way the event ends here.
            if (preview->GetDrawEnabled() && g_HudLayoutManager != nullptr &&
                (g_HudLayoutManager->GetCollectedLayoutFlags() & 1) == 0)
                g_HudManager->ForwardPoint(g_HudManager->GetPointerPosition(), preview->GetDrawViewIndex());
            return;
        }
        if (colourButton) {
            g_HudManager->PlayReleaseSoundPanned();
            if (screen_pointer_mode()) {
                if (g_HudLayoutManager != nullptr)
                    g_HudLayoutManager->EndColourSelectorDrag();
            } else {
                OpenSelector(colourSlot, false);
            }
            return;
        }
        if (remove != nullptr && sender == remove) {
            g_HudManager->PlayReleaseSoundPanned();
            Delete();
            return;
        }
    }
    // The particular window gets its turn after the shared buttons and before the frame, so it can
    // take a title or close event by returning true.
    if (OnOwnEvent(sender, eventType))
        return;
    int tab = -1;
    const InfoTabRow noTabs;
    // A title that cannot be edited now takes no taps.
    GUIObject* title = TitleEditable() ? TitleObject() : nullptr;
    switch (info_frame_event(m_Frame, noTabs, 0, title, &m_TitleTap, sender, eventType, &tab)) {
    case InfoFrameAction::Close: CloseNow(); return;
    case InfoFrameAction::Rename: {
        char requester[NAME_BYTES];
        if (info_subject_name(requester, sizeof requester, m_Kind.m_Requester, GetSubject()))
            g_HudManager->OpenKeyboard(requester, m_TextBuffer, TEXT_BYTES);
        return;
    }
    default: break;
    }
    // Selector entries are not widgets of this window, so they are looked for last, after its own
    // controls have had their chance.
    if (eventType == GUI_EVENT_RELEASE)
        OnSelectorAnswer(sender);
}

void LoInfoSignBanner::OnTouchMoved(int, const MthVector2&, const MthVector2& to) { m_TitleTap.Moved(to); }

void LoInfoSignBanner::OnTouchEnded(int, const MthVector2& at) {
    // The end of a touch also ends a drag over the selector, so Update stops forcing the button
    // on.
    m_SelectorButton = -1;
    GUIObject* title = m_Frame.m_TitleBar;
    // A touch that ends away from the title bar cancels the pending title tap, so the keyboard
    // opens only for a tap that finishes there.
    if (title == nullptr || !hud_widget_covers(title, at))
        m_TitleTap.Disarm();
}

void LoInfoSignBanner::OnNotify(int kind, const char* name, const char* text) {
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || text == nullptr || g_GameSession == nullptr)
        return;
    if (!info_is_own_name(name, m_Kind.m_Requester, GetSubject()))
        return;
    char typed[TEXT_BYTES * 4];
    // Copied because the reserved characters are replaced in place, which must not happen in the
    // event's own text.
    utf8_copy_bounded(typed, sizeof typed, text);
    g_GameSession->ReplaceReservedFileCharacters(typed);
    StoreText(typed);
    // Filled from the record, not from the typed text, so the title and the next rename start from
    // what the game accepted. If nothing was stored, the old text comes back.
    utf8_copy_bounded(m_TextBuffer, sizeof m_TextBuffer, m_Info.m_Text);
    ShowTitle();
}

bool LoInfoSignBanner::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    // Repeated each frame while the selector is dragged, as the button could otherwise fall back
    // to its normal look once the pointer leaves it.
    if (screen_pointer_mode() && m_SelectorButton >= 0 && m_Widgets[m_SelectorButton] != nullptr &&
        g_HudManager != nullptr)
        g_HudManager->IconButtonSetOn(m_Widgets[m_SelectorButton]);
    // The flag stays set until a preview exists, so a view released before the preview is built is
    // still taken later.
    if (m_PreviewResetPending && info_mini_view(m_Widgets[SLOT_PREVIEW]) != nullptr) {
        SetUpPreview();
        m_PreviewResetPending = false;
    }
    StepOwn();
    return finished;
}

// A colour changed elsewhere is painted again; an object that is gone closes the window
// rather than keep its stale colours.
void LoInfoSignBanner::Refresh() {
    FillInfo();
    if (m_Info.m_Type == LOCATOR_INFO_NONE) {
        CloseNow();
        return;
    }
    const int main = InfoColour(m_Kind.m_MainIndex);
    const int text = InfoColour(m_Kind.m_TextIndex);
    // Painted only on a real change, since a repaint also resets the button's state, and never for
    // LOCATOR_COLOUR_NONE, which has no swatch.
    if (main != m_MainColourShown && main != LOCATOR_COLOUR_NONE)
        PaintSwatch(SLOT_MAIN_COLOUR, main);
    if (text != m_TextColourShown && text != LOCATOR_COLOUR_NONE)
        PaintSwatch(SLOT_TEXT_COLOUR, text);
    // Stored even when it is LOCATOR_COLOUR_NONE. A button showing 4 keeps its look when the
    // record gives none, and when 4 returns it differs from the stored value and is painted
    // afresh.
    m_MainColour = m_MainColourShown = main;
    m_TextColour = m_TextColourShown = text;
}

GUIObject* LoInfoSignBanner::GetMiniView() { return info_mini_view(m_Widgets[SLOT_PREVIEW]); }

bool LoInfoSignBanner::MiniViewHitTest(const MthVector2& point) {
    GUIObject* preview = GetMiniView();
    if (preview == nullptr || !hud_widget_covers(preview, point))
        return false;
    // The buttons lie over the preview, so a point on one of them is not a hit on the view.
    for (int slot : {int(SLOT_MAIN_COLOUR), int(SLOT_TEXT_COLOUR), int(SLOT_SIGN_DELETE), int(SLOT_BANNER_DELETE)})
        if (hud_widget_covers(m_Widgets[slot], point))
            return false;
    return true;
}

void LoInfoSignBanner::ReleaseMiniView() {
    // Gives the game view up at once; Update takes a new one on a later frame through the pending
    // flag.
    if (GUIMiniView* preview = info_mini_view(m_Widgets[SLOT_PREVIEW]))
        preview->SetDrawViewIndex(-1);
    m_PreviewResetPending = true;
}

void LoInfoSignBanner::OnScreenResized() {
    HudDragWindow::OnScreenResized();
    // Read after the base class has handled the resize, so the preview follows the new size. It is
    // 4 smaller each way: a window of 128 by 120 gets a preview of 124 by 116.
    const float w = m_Width - 4.0f;
    const float h = m_Height - 4.0f;
    info_fit_preview(m_Widgets[SLOT_PREVIEW], m_Widgets[SLOT_BORDER], w, h);
}
