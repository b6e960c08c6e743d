/*
 * Turns touches and enable or toggle changes into a state number, then copies that state's record
 * into the view's texture and colour. The record slots start empty and are filled by Setup, so
 * looks set or loaded before that are dropped without a message. SetState and ShowState both go
 * through the virtual ApplyState, which is where a kind changes how a look is drawn. The resting
 * look is not stored: GetIdleState works it out from the two toggle flags whenever a touch ends or
 * the button is enabled or refreshed.
 */
#include "gui/GUIButton.h"

#include <tinyxml.h>

#include <cstring>

#include "engine/EngineLog.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIXML.h"

namespace {

struct StateName {
    const char* m_Name;
    int32_t m_State;
};
const StateName STATE_NAMES[] = {
    {"Normal", GUI_BUTTON_STATE_NORMAL}, {"Down", GUI_BUTTON_STATE_DOWN},         {"Over", GUI_BUTTON_STATE_OVER},
    {"Off", GUI_BUTTON_STATE_OFF},       {"Disabled", GUI_BUTTON_STATE_DISABLED},
};

// An unknown name loads into Normal.
int32_t state_from_name(const char* name) {
    // The match is exact and case-sensitive, so "Down" gives state 1 while "down" falls through to
    // Normal and would overwrite that record's look.
    for (const StateName& s : STATE_NAMES)
        if (strcmp(name, s.m_Name) == 0)
            return s.m_State;
    return GUI_BUTTON_STATE_NORMAL;
}

}  // namespace

GUIObject* gui_create_button() { return new GUIButton(); }

GUIButton::GUIButton(int32_t typeId) : GUIView(typeId) {}

GUIButton::~GUIButton() {
    // Deleting through the base type works for the larger records of the kinds because StateRecord
    // has a virtual destructor.
    for (StateRecord*& record : m_states) {
        delete record;
        record = nullptr;
    }
}

GUIButton* GUIButton::FromObject(GUIObject* object) {
    return static_cast<GUIButton*>(CheckCast(object, GUITYPE_BUTTON, "GUIButton"));
}

void GUIButton::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    SetCanCollide(true);
    // Filling only the empty slots keeps records a kind has already made, and keeps loaded looks
    // if Setup runs again.
    for (StateRecord*& record : m_states)
        if (record == nullptr)
            record = new StateRecord();
}

// ---- Shaders and alpha ---------------------------------------------------------------------------

void GUIButton::SetShader(HXShader* shader, bool owned) {
    GUIView::SetShader(shader, owned);
    // ApplyState passes the inverse of this flag to SetTexture, so later texture changes do not
    // replace the installed shader.
    m_customShader = true;
}

void GUIButton::CreateShader() {
    m_customShader = false;
    GUIView::CreateShader();
}

void GUIButton::SetAlpha(float alpha) {
    GUIView::SetAlpha(alpha);
    m_baseAlpha = alpha;
    // No real alpha equals -1, so the next coloured state takes the view's current alpha as its
    // base.
    m_appliedAlpha = -1.0f;
}

// ---- States ----------------------------------------------------------------------------------------

GUIButton::StateRecord* GUIButton::GetStateRecord(int32_t state) const {
    return state >= 0 && state < GUI_BUTTON_STATE_COUNT ? m_states[state] : nullptr;
}

int32_t GUIButton::GetIdleState() const {
    return m_canToggle && !m_toggleState ? GUI_BUTTON_STATE_OFF : GUI_BUTTON_STATE_NORMAL;
}

void GUIButton::SetStateImage(int32_t state, DataTexture* texture, int32_t region, bool resize, const float* color) {
    StateRecord* record = GetStateRecord(state);
    if (record == nullptr)
        return;
    // Texture and colour are independent: a null one leaves that half of the record as it was, so
    // two calls can fill one look.
    if (texture != nullptr) {
        record->m_Texture = texture;
        record->m_Region = region;
        record->m_Resize = resize ? 1 : 0;
    }
    if (color != nullptr) {
        memcpy(record->m_Color, color, sizeof record->m_Color);
        record->m_HasColor = 1;
    }
}

void GUIButton::ApplyState(int32_t state) {
    StateRecord* record = GetStateRecord(state);
    if (record == nullptr)
        return;
    // A record without a texture leaves the previous state's image on the view; the same holds for
    // a missing colour below.
    if (record->m_Texture != nullptr && record->m_Region >= 0)
        SetTexture(record->m_Texture, record->m_Region, record->m_Resize != 0, !m_customShader);
    if (record->m_HasColor) {
        // An alpha changed from outside since the last state (by any colour setter) is the new base.
        if (m_Color[3] != m_appliedAlpha)
            m_baseAlpha = m_Color[3];
        m_Color[0] = record->m_Color[0];
        m_Color[1] = record->m_Color[1];
        m_Color[2] = record->m_Color[2];
        // With a base of 0.5, a record alpha of 0.8 writes 0.4. A following state with alpha 1
        // finds 0.4 unchanged, keeps the base of 0.5 and writes 0.5, not 0.4.
        m_Color[3] = record->m_Color[3] * m_baseAlpha;
        m_appliedAlpha = m_Color[3];
    }
    WarnMissingOff("GUIButton", state, *record, record->m_HasColor != 0);
}

void GUIButton::WarnMissingOff(const char* className, int32_t state, const StateRecord& record,
                               bool firstColorSet) const {
    if (state == GUI_BUTTON_STATE_OFF && record.m_Texture == nullptr && record.m_Region == -1 && !firstColorSet &&
        m_canToggle)
        engine_log("%s: Warning! Toggle set but no OFF state ID:%s", className, GetId());
}

// ---- Parts of the kinds ------------------------------------------------------------------------------

GUIObject* GUIButton::SpawnPart(int32_t typeId) {
    if (m_pManager == nullptr)
        return nullptr;
    GUIObject* part = m_pManager->SpawnObject(typeId, 0);
    if (part == nullptr)
        return nullptr;
    part->SetParent(this);
    part->SetHorzAnchor(GUI_ANCHOR_CENTER);
    part->SetVertAnchor(GUI_ANCHOR_CENTER);
    part->SetPositionXY(0.0f, 0.0f);
    return part;
}

GUIText* GUIButton::SpawnLabel() {
    // The unchecked cast relies on the type requested here; a null part stays null through it.
    auto* label = static_cast<GUIText*>(SpawnPart(GUITYPE_TEXT));
    if (label != nullptr)
        label->SetAutoScale(true, 0.0f);
    return label;
}

void GUIButton::MatchIconSize(GUIView* icon, bool integerForm) {
    if (icon == nullptr)
        return;
    // Both sides must be zero to count as no size. In the integer form 0.6 x 0.9 counts as none,
    // in the exact form it does not.
    const auto none = [integerForm](float w, float h) {
        return integerForm ? GUIXML::TruncateToInt(w) == 0 && GUIXML::TruncateToInt(h) == 0 : w == 0.0f && h == 0.0f;
    };
    // The button goes first, so an empty button around a 64 x 32 icon becomes 64 x 32. An empty
    // icon in a 120 x 40 button becomes 40 x 40 in the integer form and 120 x 40 otherwise.
    if (none(GetWidth(), GetHeight()))
        SetSize(icon->GetWidth(), icon->GetHeight());
    if (none(icon->GetWidth(), icon->GetHeight())) {
        const float h = GetHeight();
        icon->SetSize(integerForm ? h : GetWidth(), h);
    }
}

void GUIButton::SetState(int32_t state) {
    ApplyState(state);
    // Remembered even when the state has no record and nothing was drawn.
    m_currentState = state;
}

void GUIButton::ShowState(int32_t state) { ApplyState(state); }

void GUIButton::SetEnabled(bool enabled) {
    if (enabled == IsEnabled())
        return;
    // The flag is the enabled state itself, so it changes before the look and anything ApplyState
    // calls already sees the new value.
    SetCanCollide(enabled);
    SetState(enabled ? GetIdleState() : GUI_BUTTON_STATE_DISABLED);
}

void GUIButton::SetToggle(bool canToggle) {
    m_canToggle = canToggle;
    SetState(GetIdleState());
}

void GUIButton::SetToggleState(bool on) {
    // Stored even while disabled, so that enabling a toggle later shows the right idle look.
    m_toggleState = on;
    if (IsEnabled())
        SetState(on ? GUI_BUTTON_STATE_NORMAL : GUI_BUTTON_STATE_OFF);
}

void GUIButton::RefreshState() {
    if (IsEnabled())
        SetState(GetIdleState());
}

// ---- Touch reactions -------------------------------------------------------------------------------

void GUIButton::OnTouchEnter() {
    GUIView::OnTouchEnter();
    // The base call raises the event first, and its handler may destroy or disable the button, so
    // both are tested afterwards. The press and leave reactions follow the same order.
    if (!IsDestroyed() && IsEnabled() && !m_canToggle)
        SetState(GUI_BUTTON_STATE_OVER);
}

void GUIButton::OnPress() {
    GUIView::OnPress();
    if (!IsDestroyed() && IsEnabled())
        SetState(GUI_BUTTON_STATE_DOWN);
}

void GUIButton::OnTouchLeave() {
    GUIView::OnTouchLeave();
    if (!IsDestroyed() && IsEnabled())
        SetState(GetIdleState());
}

void GUIButton::OnRelease() {
    // A disabled button is not clicked.
    if (!IsEnabled())
        return;
    int32_t show = GUI_BUTTON_STATE_NORMAL;
    if (m_canToggle) {
        // An ignored click leaves the toggle and the look; the manager drops the click.
        const bool ignored = m_pManager != nullptr && m_pManager->IsEventIgnored(this, GUI_EVENT_RELEASE);
        if (ignored) {
            // -1 is no state; it skips SetState below, while the base release still runs.
            show = -1;
        } else {
            const bool wasOn = m_toggleState;
            m_toggleState = !m_toggleState;
            show = wasOn ? GUI_BUTTON_STATE_OFF : GUI_BUTTON_STATE_NORMAL;
        }
    }
    if (show >= 0)
        SetState(show);
    // Comes last, so a handler reads the flipped toggle and the new look, and nothing here touches
    // the button after the handler has run.
    GUIView::OnRelease();
}

// ---- XML --------------------------------------------------------------------------------------------

void GUIButton::LoadStateFromXML(const TiXmlElement* element, int32_t state) {
    DataTexture* texture = nullptr;
    int32_t region = 0;
    bool resize = false;
    // Needs both a successful read and a real texture; otherwise the record keeps its old image
    // and region.
    const bool hasTexture = ReadXMLTexture(element, "texture", &texture, &region, &resize) && texture != nullptr;
    float color[4];
    const bool hasColor = GUIXML::ReadColor(element, "color", color);
    StateRecord* record = GetStateRecord(state);
    if (record == nullptr)
        return;
    if (hasTexture) {
        record->m_Texture = texture;
        record->m_Region = region;
        record->m_Resize = resize ? 1 : 0;
    }
    if (hasColor) {
        memcpy(record->m_Color, color, sizeof record->m_Color);
        record->m_HasColor = 1;
    }
}

void GUIButton::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    if (const TiXmlElement* states = element->FirstChildElement("buttonStates")) {
        // The destroyed test stops the loop from filling further records once the button has been
        // marked as destroyed.
        for (const TiXmlElement* e = states->FirstChildElement("buttonState"); e != nullptr && !IsDestroyed();
             e = e->NextSiblingElement("buttonState")) {
            const char* name = e->Attribute("state");
            if (name != nullptr)
                LoadStateFromXML(e, state_from_name(name));
        }
    }
    // The looks are loaded before these keys because each setter may apply a state at once.
    // canToggle comes before toggleState: on an enabled button, true then false shows Normal
    // first, as the toggle starts switched on, and ends on Off. A missing key leaves its setting
    // alone.
    uint8_t on = 0;
    if (GUIXML::ReadBool(element, "enabled", &on))
        SetEnabled(on != 0);
    if (GUIXML::ReadBool(element, "canToggle", &on))
        SetToggle(on != 0);
    if (GUIXML::ReadBool(element, "toggleState", &on))
        SetToggleState(on != 0);
}
