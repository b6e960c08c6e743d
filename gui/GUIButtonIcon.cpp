/*
 * Runs a button that shows an icon and a label over its own background quad. Setup makes the state
 * records and spawns the two children; SetStateImage and LoadStateFromXML fill the records, and
 * ApplyState copies one record onto the button and its children. Either child can go away on its
 * own, so code that touches one checks its pointer first. Button and icon can share one shader,
 * which only the button may own.
 */
#include "gui/GUIButtonIcon.h"

#include <tinyxml.h>

#include <cstring>

#include "gui/GUIText.h"
#include "gui/GUIXML.h"

GUIObject* gui_create_button_icon() { return new GUIButtonIcon(); }

GUIButtonIcon::GUIButtonIcon() : GUIButton(GUITYPE_BUTTON_ICON) {}

GUIButtonIcon::~GUIButtonIcon() {
    DestroyPart(m_icon);
    DestroyPart(m_label);
}

GUIButtonIcon* GUIButtonIcon::FromObject(GUIObject* object) {
    return static_cast<GUIButtonIcon*>(CheckCast(object, GUITYPE_BUTTON_ICON, "GUIButtonIcon"));
}

void GUIButtonIcon::Setup(int32_t slot, int32_t layer) {
    // The records must be of this class's kind, since GetRecord casts to it and every state call
    // returns early when the cast fails.
    MakeRecords<StateRecord>();
    GUIButton::Setup(slot, layer);
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
    // The null checks here and below keep a repeated Setup from spawning a second icon or label.
    if (m_icon == nullptr)
        m_icon = static_cast<GUIView*>(SpawnPart(GUITYPE_VIEW));
    if (m_label == nullptr)
        m_label = SpawnLabel();
}

void GUIButtonIcon::OnChildRemoved(GUIObject* child) {
    // An icon leaving the button may still hold the button's shader, which goes with the button.
    if (child != nullptr && child == m_icon && m_icon->GetShader() == m_Shader && !child->IsDestroyed())
        m_icon->CreateShader();
    // Comes after the shader step above, which still needs m_icon to recognise the child.
    ForgetPart(child, m_icon);
    ForgetPart(child, m_label);
    GUIButton::OnChildRemoved(child);
}

// ---- Shaders and alpha ---------------------------------------------------------------------------

void GUIButtonIcon::SetShader(HXShader* shader, bool owned) {
    // An icon sharing the button's shader lets go of it before the button deletes it.
    if (m_icon != nullptr && m_icon->GetShader() == m_Shader)
        m_icon->SetShader(nullptr, false);
    GUIButton::SetShader(shader, owned);
    // Passed as not owned whatever the caller said, so that the shader has one owner and is not
    // deleted twice.
    if (m_icon != nullptr)
        m_icon->SetShader(shader, false);
}

void GUIButtonIcon::CreateShader() {
    GUIButton::CreateShader();
    if (m_icon != nullptr)
        m_icon->CreateShader();
}

void GUIButtonIcon::SetAlpha(float alpha) {
    GUIButton::SetAlpha(alpha);
    // Only the fourth component changes, so the tint stays. After a fade to 0.3, a record still
    // holding alpha 1 would make the button jump back to full strength at its next state change.
    // Colours without their flag are skipped because ApplyState never uses them.
    for (GUIButton::StateRecord* base : m_states) {
        auto* record = dynamic_cast<StateRecord*>(base);
        if (record == nullptr)
            continue;
        if (record->m_HasBackColor)
            record->m_BackColor[3] = alpha;
        if (record->m_HasColor && m_icon != nullptr)
            record->m_Color[3] = alpha;
        if (record->m_HasTextColor && m_label != nullptr)
            record->m_TextColor[3] = alpha;
    }
}

// ---- Size and states -------------------------------------------------------------------------------

void GUIButtonIcon::SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                                    float height) {
    GUIButton::SetSizeCentered(centre, canScaleWidth, canScaleHeight, width, height);
    if (m_label != nullptr)
        m_label->SetSizeScaled(canScaleWidth, canScaleHeight, width, height);
}

void GUIButtonIcon::SetStateImage(int32_t state, DataTexture* iconTexture, int32_t iconRegion, bool iconResize,
                                  const float* iconColor, const float* textColor, const char* text,
                                  DataTexture* backTexture, int32_t backRegion, bool backResize,
                                  const float* backColor) {
    // Checked before the base call, so a state without a record of this kind is left wholly alone.
    StateRecord* record = GetRecord(state);
    if (record == nullptr)
        return;
    // The base record's image and colour describe the icon here, not the button's quad; the quad
    // uses the back fields.
    GUIButton::SetStateImage(state, iconTexture, iconRegion, iconResize, iconColor);
    record->SetLabel(textColor, text);
    // Region and resize travel with the texture; when it is null, all three keep their earlier
    // values.
    if (backTexture != nullptr) {
        record->m_BackTexture = backTexture;
        record->m_BackRegion = backRegion;
        record->m_BackResize = backResize ? 1 : 0;
    }
    if (backColor != nullptr) {
        memcpy(record->m_BackColor, backColor, sizeof record->m_BackColor);
        record->m_HasBackColor = 1;
    }
}

// Applies only what the record holds, so anything unset keeps the look of the state before. If one
// state sets a red back colour and the next sets none, the button stays red.
void GUIButtonIcon::ApplyState(int32_t state) {
    StateRecord* record = GetRecord(state);
    if (record == nullptr)
        return;
    // The qualified call aims at the button's own quad. A region of -1, the default, means no
    // image has been chosen.
    if (record->m_BackTexture != nullptr && record->m_BackRegion >= 0)
        GUIView::SetTexture(record->m_BackTexture, record->m_BackRegion, record->m_BackResize != 0, !m_customShader);
    if (record->m_HasBackColor)
        SetColorV(record->m_BackColor);
    if (m_icon != nullptr) {
        if (record->m_Texture != nullptr && record->m_Region >= 0)
            m_icon->SetTexture(record->m_Texture, record->m_Region, record->m_Resize != 0, !m_customShader);
        if (record->m_HasColor)
            m_icon->SetColorV(record->m_Color);
    }
    WarnMissingOff("GUIButtonIcon", state, *record, record->m_HasColor != 0);
    // Follows the texture change above, so that the size is matched to the image of the new state
    // and not to the one before.
    if (m_icon != nullptr)
        MatchIconSize(m_icon, false);
    if (m_label != nullptr)
        record->ApplyLabel(m_label);
}

void GUIButtonIcon::LoadStateFromXML(const TiXmlElement* element, int32_t state) {
    // "texture" and "color" are the icon's.
    GUIButton::LoadStateFromXML(element, state);
    StateRecord* record = GetRecord(state);
    if (record == nullptr)
        return;
    record->ReadLabel(element);
    float color[4];
    DataTexture* texture = nullptr;
    int32_t region = 0;
    bool resize = false;
    // The reader must succeed and also yield a texture; otherwise the record keeps its earlier
    // background, region and resize flag.
    if (ReadXMLTexture(element, "backTexture", &texture, &region, &resize) && texture != nullptr) {
        record->m_BackTexture = texture;
        record->m_BackRegion = region;
        record->m_BackResize = resize ? 1 : 0;
    }
    if (GUIXML::ReadColor(element, "backColor", color)) {
        memcpy(record->m_BackColor, color, sizeof record->m_BackColor);
        record->m_HasBackColor = 1;
    }
}
