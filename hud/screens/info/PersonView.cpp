/*
 * Shows one person live inside a window and runs the pick-up, locate and sound-link controls
 * around that view. Attach comes first: the builders and OnEvent do nothing while the slot table
 * is null. BeginPage clears the page state, the Build calls fill the slots, and per frame
 * StepViews, Refresh and StepControls carry the record and the main view's state to the widgets.
 * Button presses and park touches become session calls, after which the record is read again so
 * that the next Refresh shows the result. The drop mark and the locate toggle are shared by
 * presses, touches and frame steps.
 */
#include "hud/screens/info/PersonView.h"

#include <cmath>

#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"

#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/peeps/peep_pickup_types.h"
#include "game/peeps/person_window_types.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/InfoWindowCommon.h"

namespace {

// PressLocate sends this name and OnFocusPressed compares against it, so both must keep the same
// format. Subject 255 gives InfoFocusPressedFF.
constexpr const char* FOCUS_EVENT = "InfoFocusPressed%llX";
constexpr int FOLLOW_ZOOM = 2;
constexpr int FOCUS_KIND_GUEST = 1;
constexpr int FOCUS_NO_INDEX = 0;

// Frames of the UI sheet.

constexpr float LOCATE_BACK_TINT[4] = {0.75f, 0.7f, 0.65f, 1.0f};
// The last value is the alpha. At 0 the pick-up button and its icon are invisible while no pick-up
// is allowed, instead of greyed.
constexpr float DISABLED_TINT[4] = {0.75f, 0.7f, 0.65f, 0.0f};

}  // namespace

// The record and slot pointers are kept, not copied, so both must outlive this object's use of
// them.
void PersonView::Attach(const Locator& locator, WorldInfoRecord* record, uint64_t subject, GUIObject** slots) {
    m_Locator = locator;
    m_Record = record;
    m_Subject = subject;
    m_Slots = slots;
}

void PersonView::SetWorldPosition(int32_t x, int32_t y, int32_t z) {
    m_WorldX = x;
    m_WorldY = y;
    m_WorldZ = z;
}

// Answers from the record as last read, not from the game. After a session call that changes the
// hold, the record has to be read again or this gives the old state.
bool PersonView::IsHeld() const { return m_Record != nullptr && m_Record->m_Person.m_BeingPickedUp != 0; }

bool PersonView::MayPickUp() const { return m_Record != nullptr && m_Record->m_Person.m_MayPickUp != 0; }

bool PersonView::PointerMode() const { return g_HudManager != nullptr && g_HudManager->IsMouseUI(); }

GUIButtonIcon* PersonView::Button(int slot) const { return info_button_icon(SlotObject(slot)); }

GUIMiniView* PersonView::GetMiniView() const { return info_mini_view(SlotObject(SLOT_MINI_VIEW)); }

// Must run before BuildMiniView, because it forgets the view index that SetUpMiniView stores. The
// sound link is not reset here; EndPage does that.
void PersonView::BeginPage() {
    m_LocateToggle = false;
    m_DropMarked = false;
    m_TapCandidate = false;
    m_ViewsReleased = false;
    m_DrawViewIndex = -1;
}

void PersonView::EndPage() {
    m_SoundLinked = false;
    m_DropMarked = false;
    m_TapCandidate = false;
    // Only this window's person: the record may be older than another window's pick-up.
    PutBack();
    // With -1 a Refresh that still comes skips the zoom call, so the game is not asked to move a
    // view this page no longer has.
    m_DrawViewIndex = -1;
}

// ---- Building -------------------------------------------------------------------------------------

void PersonView::BuildMiniView(int layer, GUIObject* parent, float w, float h) {
    if (m_Slots == nullptr)
        return;
    GUIObject* object = info_preview_view(layer, parent, w, h);
    if (object == nullptr)
        return;
    // The slot is filled before the set-up call, since SetUpMiniView finds the view through the
    // slot table and would return without doing anything.
    m_Slots[SLOT_MINI_VIEW] = object;
    SetUpMiniView();
    if (GUIFrameView* border = info_preview_border(layer, object, w, h))
        m_Slots[SLOT_BORDER] = border;
}

// A view centred where the window was opened, at the usual zoom, drawing only once the
// refresh has centred it on the person; the game learns which view shows the person.
void PersonView::SetUpMiniView() {
    GUIMiniView* view = GetMiniView();
    if (view == nullptr)
        return;
    view->Setup(m_WorldX, m_WorldY, m_WorldZ, 0);
    view->SetDrawEnabled(false);
    // Read after Setup, which gives the widget its game view. The value is -1 when it has none.
    m_DrawViewIndex = view->GetDrawViewIndex();
    if (g_GameSession == nullptr)
        return;
    if (m_DrawViewIndex != -1)
        g_GameSession->ResetViewZoom(m_DrawViewIndex);
    // Sent even when the index is -1, the same value ReleaseViews uses to say that no view shows
    // the person.
    g_GameSession->PersonWindowAdjustValue(m_Locator, m_Record, PERSON_WINDOW_VALUE_VIEW, m_DrawViewIndex);
}

void PersonView::BuildPickUp(int layer, GUIObject* parent) {
    if (m_Slots == nullptr || g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // The templates object is shared by the HUD, so settings left by an earlier button are cleared
    // before this one's style, frames and tints are set.
    t.Reset();
    t.UseButtonStyle33();
    // The first four frames are the picture and the last four the round backing, one per button
    // look. The picture stays the same; only the backing tells pressed or toggled apart.
    t.SetButtonFrames(SCREEN_FRAME_PICK_UP, SCREEN_FRAME_PICK_UP, SCREEN_FRAME_PICK_UP, SCREEN_FRAME_PICK_UP,
                      SCREEN_FRAME_ROUND, SCREEN_FRAME_ROUND_PRESSED, SCREEN_FRAME_ROUND_TOGGLED,
                      SCREEN_FRAME_ROUND_TOGGLED);
    t.SetButtonTintDisabled(DISABLED_TINT[0], DISABLED_TINT[1], DISABLED_TINT[2], DISABLED_TINT[3]);
    t.SetButtonIconTintDisabled(DISABLED_TINT[0], DISABLED_TINT[1], DISABLED_TINT[2], DISABLED_TINT[3]);
    GUIButtonIcon* button = screen_make(GUITYPE_BUTTON_ICON, layer, [&](GUIObject* made) {
        return t.MakeButton(made, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, "InfoMovePerson", 14.0f, 14.0f);
    });
    if (button == nullptr)
        return;
    // The button starts switched on, which here means that nobody is held. Refresh keeps the same
    // sense: a record with m_BeingPickedUp 1 switches it off, 0 switches it on.
    button->SetToggle(true);
    button->SetToggleState(true);
    m_Slots[SLOT_PICK_UP] = button;
}

void PersonView::BuildLocate(int layer, GUIObject* parent) {
    if (m_Slots == nullptr || g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.UseButtonStyle60();
    m_Slots[SLOT_LOCATE] = screen_make(GUITYPE_BUTTON_ICON, layer, [&](GUIObject* made) {
        return t.MakeButton(made, parent, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, "InfoLocate", -14.0f, 14.0f);
    });
}

void PersonView::BuildSoundLink(int layer, GUIObject* parent) {
    if (m_Slots == nullptr)
        return;
    info_sound_link(layer, parent, m_SoundLinked, &m_Slots[SLOT_LINK_AREA], &m_Slots[SLOT_LINK_ICON]);
}

void PersonView::Resize(float w, float h) {
    info_fit_preview(SlotObject(SLOT_MINI_VIEW), SlotObject(SLOT_BORDER), w, h);
}

// ---- Every frame ----------------------------------------------------------------------------------

void PersonView::Refresh() {
    if (m_Record == nullptr)
        return;
    const PersonWindowRecord& person = m_Record->m_Person;
    if (GUIMiniView* view = GetMiniView()) {
        // A person off the map has no spot to centre on, so drawing stops rather than showing the
        // last place. The view itself is kept and draws again once the record says the person is
        // back.
        if (person.m_OffMap != 0) {
            view->SetDrawEnabled(false);
        } else {
            view->SetDrawEnabled(true);
            // Repeated at each refresh, since this is what keeps a walking person in the middle of
            // the view.
            if (g_GameSession != nullptr && m_DrawViewIndex != -1)
                g_GameSession->ZoomViewToObject(m_DrawViewIndex, m_Locator, 0, 0);
        }
    }
    if (GUIButtonIcon* pickUp = Button(SLOT_PICK_UP)) {
        // While the button is down its toggle state is left alone, so the record cannot change the
        // look in the middle of a press.
        if (!pickUp->IsPressed())
            pickUp->SetToggleState(person.m_BeingPickedUp == 0);
        pickUp->SetEnabled(person.m_MayPickUp != 0);
    }
}

void PersonView::StepViews() {
    GUIMiniView* view = GetMiniView();
    // If the mini view is not there yet the flag stays set and the next frame tries again.
    // SetUpMiniView leaves drawing off, so the window's Refresh has to follow this step to switch
    // it back on.
    if (m_ViewsReleased && view != nullptr) {
        SetUpMiniView();
        m_ViewsReleased = false;
    }
    // The listener was lost outside this object, so only the flag and the icon are brought into
    // line; no session call is made here.
    if (m_SoundLinked && info_lost_listener(view)) {
        m_SoundLinked = false;
        if (GUIObject* icon = SlotObject(SLOT_LINK_ICON))
            icon->SetCanDraw(false);
    }
}

void PersonView::StepControls() {
    if (g_GameSession == nullptr)
        return;
    GUIButtonIcon* locate = Button(SLOT_LOCATE);
    // Skipped during a press, because ShowState with the normal look would wipe the pressed one.
    if (locate != nullptr && !locate->IsPressed()) {
        const int64_t followed = g_GameSession->GetViewSubjectInfo(0, 0).m_UniqueId;
        // The -1 test comes before the cast: -1 as an unsigned value would be the largest 64-bit
        // number and could pass for a subject id.
        const bool following = followed != -1 && uint64_t(followed) == m_Subject;
        // When the main view stops following this person, by whatever cause, the toggle goes too.
        // The next press then follows the person again instead of clearing the focus.
        if (!following)
            m_LocateToggle = false;
        DataTexture* sheet = hud_ui_item(HUD_ITEM_UI);
        locate->SetStateImage(GUI_BUTTON_STATE_NORMAL, sheet, SCREEN_FRAME_LOCATE, false, SCREEN_INK_PALE, nullptr,
                              nullptr, sheet, following ? SCREEN_FRAME_ROUND_TOGGLED : SCREEN_FRAME_ROUND, false,
                              LOCATE_BACK_TINT);
        locate->ShowState(GUI_BUTTON_STATE_NORMAL);
    }
    // With a pointer the held person hangs under it wherever it is over the park.
    HelixEngine* engine = HelixEngine::GetInstance();
    if (PointerMode() && MayPickUp() && IsHeld() && engine != nullptr) {
        const MthVector2 at = engine->GetPointerPosition();
        // Over a layout the person stays where last moved and the drop mark keeps its value, so
        // passing across a window does not drag the person beneath it.
        if (g_HudLayoutManager == nullptr || !g_HudLayoutManager->IsPointOverLayout(at)) {
            g_GameSession->MovePickedGuest(int32_t(std::lround(at.x)), int32_t(std::lround(at.y)));
            // Set as soon as the pointer has been over the park with the person held. OnTouchEnded
            // relies on it to choose between a drop and putting the person back.
            m_DropMarked = true;
        }
    }
}

// ---- Input ----------------------------------------------------------------------------------------

bool PersonView::OnEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || m_Slots == nullptr || g_HudManager == nullptr)
        return false;
    GUIObject* view = SlotObject(SLOT_MINI_VIEW);
    GUIObject* pickUp = SlotObject(SLOT_PICK_UP);
    GUIObject* locate = SlotObject(SLOT_LOCATE);
    GUIObject* link = SlotObject(SLOT_LINK_AREA);
    const bool control = sender == pickUp || sender == locate || sender == link;
    // From here on the answer is true even for events that cause nothing, so the window does not
    // handle its view's widgets a second time.
    if (sender != view && !control)
        return false;
    if (eventType == GUI_EVENT_PRESS) {
        if (control)
            g_HudManager->PlayClickSound();
        return true;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return true;
    if (sender != locate)
        m_LocateToggle = false;
    if (sender == view) {
        info_forward_preview_tap(GetMiniView());
    } else if (sender == pickUp) {
        g_HudManager->PlayReleaseSoundPanned();
        PressPickUp();
        // PressPickUp has just re-read the record, so the button and view can show the outcome
        // without waiting for the next frame.
        Refresh();
    } else if (sender == locate) {
        // No release sound here, as PressLocate plays it itself.
        PressLocate();
    } else {
        g_HudManager->PlayReleaseSoundPanned();
        ToggleSoundLink();
    }
    return true;
}

// What a press does depends on the hold. Nobody held: lift the person. Held with a pointer, or
// with a finger but no marked spot: cancel. Held with a finger and a marked spot: drop there. The
// mark is cleared on lifting so that a spot from an earlier hold cannot be used.
void PersonView::PressPickUp() {
    if (g_GameSession == nullptr || !MayPickUp())
        return;
    if (!IsHeld()) {
        g_GameSession->PickUpGuest(m_Locator);
        m_DropMarked = false;
    } else if (PointerMode() || !m_DropMarked) {
        // With a pointer the drop is a tap on the park; the button only puts the person back.
        g_GameSession->CancelGuestPickUp();
    } else {
        Drop();
    }
    // Read again after each of the branches, since the lift, cancel or drop may have been refused
    // and IsHeld must reflect what really happened.
    g_GameSession->GetWorldInfo(m_Locator, m_Record);
}

// Status 1 is the success case. On any other status the mark stays, so a further press or tap can
// try the drop again. The caller re-reads the record afterwards.
void PersonView::Drop() {
    if (g_GameSession == nullptr || g_HudManager == nullptr)
        return;
    const PeepPickupDropResult& result = g_GameSession->DropPickedGuest();
    if (result.m_Status == 1) {
        g_HudManager->CloseMenusAndResetSpeed();
        m_DropMarked = false;
    } else {
        // Still held; the message says why.
        char message[PEEP_PICKUP_MESSAGE_BYTES];
        utf8_copy_bounded(message, sizeof message, result.m_Message);
        info_warn(message);
    }
}

void PersonView::PressLocate() {
    if (g_HudManager == nullptr || g_GameSession == nullptr)
        return;
    if (g_HudLayoutManager != nullptr)
        if (HudLayout* bar = g_HudLayoutManager->FindLayout(LAYOUT_MAIN01))
            bar->SelectTab(0);
    g_HudManager->PlayReleaseSoundPanned();
    g_GameSession->ClearViewAlternateTarget(0, LOCATOR_UNIQUE_NONE);
    // The first press follows the person and sets the toggle, the second clears the focus.
    // StepControls and OnFocusPressed can clear the toggle in between, which makes the next press
    // a first one again.
    if (m_LocateToggle) {
        g_HudManager->ClearFocus();
        m_LocateToggle = false;
    } else {
        g_GameSession->SetViewFollowTarget(0, int64_t(m_Subject), FOLLOW_ZOOM);
        m_LocateToggle = true;
        const bool guest = m_FocusKind == FOCUS_KIND_GUEST;
        // The sprite is passed as the index for guests only; other kinds, or a guest without a
        // record, pass 0.
        const int index = guest && m_Record != nullptr ? int(m_Record->m_Person.m_Sprite) : FOCUS_NO_INDEX;
        g_HudManager->SetFocusTarget(m_FocusKind, index, int64_t(m_Subject));
    }
    // Sent for both outcomes. Other person windows hear a name that is not theirs and drop their
    // toggles, while this window recognises its own and keeps it.
    char name[64];
    if (g_HudEventManager != nullptr && info_subject_name(name, sizeof name, FOCUS_EVENT, m_Subject))
        g_HudEventManager->PushEvent(HUD_EVENT_FOCUS_PRESSED, name, "");
}

void PersonView::ToggleSoundLink() { info_toggle_sound_link(m_SoundLinked, SlotObject(SLOT_LINK_ICON)); }

void PersonView::OnFocusPressed(const char* name) {
    if (!info_is_own_name(name, FOCUS_EVENT, m_Subject))
        m_LocateToggle = false;
}

void PersonView::OnTouchBegan(const MthVector2& at) {
    m_TapCandidate = true;
    m_TouchAt = at;
}

void PersonView::OnTouchMoved(const MthVector2& from, const MthVector2& to) {
    // Once a touch has gone beyond the threshold it stays a drag, even if it returns to its start.
    // Only a new touch makes a tap possible again.
    if (g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_TapCandidate = false;
}

// A tap on the park while this window's person is held: with a finger it marks the drop,
// with a pointer it drops there (or puts the person back when no drop is marked).
void PersonView::OnTouchEnded(const MthVector2& at) {
    const bool tap = m_TapCandidate;
    // Cleared before the checks, so one touch cannot count as a tap twice whichever way the method
    // returns.
    m_TapCandidate = false;
    if (!tap || g_GameSession == nullptr || !MayPickUp() || !IsHeld())
        return;
    // A tap that ends on a layout, such as on this window's own buttons, belongs to that layout.
    // Without this a finger pressing pick-up to drop would first move the marked spot under the
    // button.
    if (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsPointOverLayout(at))
        return;
    if (!PointerMode()) {
        g_GameSession->MovePickedGuest(int32_t(std::lround(at.x)), int32_t(std::lround(at.y)));
        m_DropMarked = true;
    } else if (m_DropMarked) {
        Drop();
    } else {
        g_GameSession->CancelGuestPickUp();
    }
    g_GameSession->GetWorldInfo(m_Locator, m_Record);
}

void PersonView::ReleaseViews() {
    GUIMiniView* view = GetMiniView();
    if (view == nullptr)
        return;
    // The widget gives up its view index and the game is told -1 for this person. The flag set at
    // the end lets StepViews take a new view on a later frame; without a mini view nothing happens
    // and no flag is set.
    view->SetDrawViewIndex(-1);
    m_DrawViewIndex = -1;
    if (g_GameSession != nullptr)
        g_GameSession->PersonWindowAdjustValue(m_Locator, m_Record, PERSON_WINDOW_VALUE_VIEW, -1);
    m_ViewsReleased = true;
}

void PersonView::PutBack() {
    if (g_GameSession != nullptr)
        g_GameSession->ReleasePickedGuest(m_Locator);
}

void PersonView::ResumeHold() {
    if (m_Record == nullptr || g_GameSession == nullptr)
        return;
    const PersonWindowRecord& person = m_Record->m_Person;
    // All three must hold: off the map, a pick-up allowed, and nobody holding the person. Somebody
    // already held is left alone, so calling this twice does not lift twice.
    if (person.m_OffMap != 0 && person.m_MayPickUp != 0 && person.m_BeingPickedUp == 0) {
        g_GameSession->PickUpGuest(m_Locator);
        g_GameSession->GetWorldInfo(m_Locator, m_Record);
    }
}

// The buttons lie over the view, so a point on one of them counts as the button's and not the
// view's. The window passes its extra buttons in the list.
bool PersonView::MiniViewHitTest(const MthVector2& point, std::initializer_list<GUIObject*> others) const {
    GUIObject* view = GetMiniView();
    if (view == nullptr || !hud_widget_covers(view, point))
        return false;
    for (GUIObject* button : {SlotObject(SLOT_PICK_UP), SlotObject(SLOT_LOCATE)})
        if (hud_widget_covers(button, point))
            return false;
    for (GUIObject* button : others)
        if (hud_widget_covers(button, point))
            return false;
    return true;
}

// ---- The window's name and events ------------------------------------------------------------------

bool PersonView::OnNotify(int kind, const char* name) {
    if (kind == HUD_EVENT_FOCUS_PRESSED) {
        OnFocusPressed(name);
        return true;
    }
    if (kind == HUD_EVENT_CLOSE) {
        PutBack();
        return true;
    }
    return false;
}

void PersonView::OpenRename(const char* requester, char* name, int capacity) {
    ClearLocateToggle();
    char id[64];
    // The keyboard gets a name made from the requester and the subject. Its answer carries that
    // name, and TakeRename compares it so that a window ignores another person's rename.
    if (g_HudManager != nullptr && info_subject_name(id, sizeof id, requester, m_Subject))
        g_HudManager->OpenKeyboard(id, name, capacity);
}

bool PersonView::TakeRename(const char* requester, int kind, const char* name, const char* text) {
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || text == nullptr || g_GameSession == nullptr ||
        m_Record == nullptr || !info_is_own_name(name, requester, m_Subject))
        return false;
    char typed[128];
    // Copied first because the replacement of reserved characters edits the text in place, and the
    // event's text is not ours to change. Longer input is cut to fit the 128 bytes.
    utf8_copy_bounded(typed, sizeof typed, text);
    g_GameSession->ReplaceReservedFileCharacters(typed);
    g_GameSession->PersonWindowAdjustString(m_Locator, m_Record, PERSON_WINDOW_STRING_NAME, typed);
    ShowRefusal();
    // True even when the game refused the name, so that the window refills and its title goes back
    // to the name in force.
    return true;
}

void PersonView::ShowRefusal() const {
    if (m_Record == nullptr || g_HudManager == nullptr)
        return;
    const PersonWindowRecord& person = m_Record->m_Person;
    // Both the flag and a non-empty text are needed, so no blank warning appears.
    if (person.m_Message == 0 || person.m_MessageText[0] == '\0')
        return;
    char message[sizeof person.m_MessageText + 1];
    utf8_copy_bounded(message, sizeof message, person.m_MessageText);
    info_warn(message);
}
