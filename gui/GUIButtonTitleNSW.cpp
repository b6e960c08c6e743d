/*
 * Runs list rows made of a back panel, an icon and a label, in two kinds that share one base.
 * Setup spawns the three parts, LayoutRow places them whenever the size is set, and ApplyRowState
 * dresses them from the record of a state. The scenario kind derives from the title kind and
 * differs in the numbers and switches it passes to these two helpers. OnChildRemoved clears the
 * pointer of a part that goes, so the helpers test each part before touching it.
 */
#include "gui/GUIButtonTitleNSW.h"

#include "gui/GUIButtonScenarioNSW.h"
#include "gui/GUIText.h"

GUIButtonTitleNSW::GUIButtonTitleNSW() : GUIButton(GUITYPE_BUTTON_TITLE_NSW) {}

GUIButtonTitleNSW::GUIButtonTitleNSW(int32_t typeId) : GUIButton(typeId) {}

GUIButtonTitleNSW::~GUIButtonTitleNSW() {
    m_back = nullptr;
    m_icon = nullptr;
    m_label = nullptr;
}

GUIButtonTitleNSW* GUIButtonTitleNSW::FromObject(GUIObject* object) {
    return static_cast<GUIButtonTitleNSW*>(CheckCast(object, GUITYPE_BUTTON_TITLE_NSW, "GUIButtonTitleNSW"));
}

void GUIButtonTitleNSW::Setup(int32_t slot, int32_t layer) {
    MakeRecords<StateRecord>();
    GUIButton::Setup(slot, layer);
    if (m_back == nullptr)
        m_back = static_cast<GUIView*>(SpawnPart(GUITYPE_VIEW));
    if (m_icon == nullptr)
        m_icon = static_cast<GUIView*>(SpawnPart(GUITYPE_VIEW));
    if (m_label == nullptr)
        m_label = SpawnLabel();
}

void GUIButtonTitleNSW::OnChildRemoved(GUIObject* child) {
    ForgetPart(child, m_back);
    ForgetPart(child, m_icon);
    ForgetPart(child, m_label);
    GUIButton::OnChildRemoved(child);
}

void GUIButtonTitleNSW::SetAlpha(float alpha) {
    GUIButton::SetAlpha(alpha);
    for (GUIButton::StateRecord* base : m_states) {
        auto* record = dynamic_cast<StateRecord*>(base);
        if (record == nullptr)
            continue;
        // The alpha replaces the stored one and is not multiplied in: a colour stored with 0.5
        // holds 1.0 after SetAlpha(1), and later applies use that value.
        if (record->m_HasColor && m_back != nullptr)
            record->m_Color[3] = alpha;
        if (record->m_HasIconColor && m_icon != nullptr)
            record->m_IconColor[3] = alpha;
        if (record->m_HasTextColor && m_label != nullptr)
            record->m_TextColor[3] = alpha;
    }
}

// ---- Layout ------------------------------------------------------------------------------------------

void GUIButtonTitleNSW::LayoutRow(float width, float height, float labelX, float iconSize, float iconX) {
    // The button's own quad is made fully transparent, since the back panel is what shows.
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
    if (m_back != nullptr) {
        m_back->SetSize(width, height);
        m_back->SetHorzAnchor(GUI_ANCHOR_CENTER);
        m_back->SetVertAnchor(GUI_ANCHOR_CENTER);
        m_back->SetPositionXY(0.0f, 0.0f);
        m_back->SetCanCollide(false);
    }
    if (m_label != nullptr) {
        m_label->SetSize(width, height);
        m_label->SetHorzAnchor(GUI_ANCHOR_LEFT);
        m_label->SetVertAnchor(GUI_ANCHOR_CENTER);
        m_label->SetHorzJustify(GUIText::JUSTIFY_LEFT);
        m_label->SetPositionXY(labelX, 0.0f);
        m_label->SetCanCollide(false);
    }
    if (m_icon != nullptr) {
        m_icon->SetVertAnchor(GUI_ANCHOR_CENTER);
        m_icon->SetHorzAnchor(GUI_ANCHOR_RIGHT);
        m_icon->SetCanCollide(false);
        m_icon->SetSize(iconSize, iconSize);
        m_icon->SetPositionXY(iconX, 0.0f);
    }
}

void GUIButtonTitleNSW::SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                                        float height) {
    GUIButton::SetSizeCentered(centre, canScaleWidth, canScaleHeight, width, height);
    // For a height of 60 the label starts at x = 60 and the icon sits at -(60 - 21.105) / 2 -
    // 21.105 = -40.55 from the right edge.
    LayoutRow(width, height, height, ICON_WIDTH, -(height - ICON_WIDTH) / 2.0f - ICON_WIDTH);
}

// ---- States -------------------------------------------------------------------------------------------

void GUIButtonTitleNSW::ApplyRowState(int32_t state, const char* className, bool fitIcon, bool hideIconWithoutImage) {
    // GUIButton::ApplyState is not called: here the record's colour belongs to the back panel and
    // its image to the icon, not to the button's own quad.
    StateRecord* record = GetRecord(state);
    if (record == nullptr)
        return;
    if (record->m_HasColor && m_back != nullptr)
        m_back->SetColorV(record->m_Color);
    if (m_icon != nullptr) {
        // A state without an image, or with a negative region, leaves the icon's present texture
        // in place.
        if (record->m_Texture != nullptr && record->m_Region >= 0) {
            m_icon->SetTexture(record->m_Texture, record->m_Region, record->m_Resize != 0, true);
            if (fitIcon)
                m_icon->FitRegionToWidth(ICON_WIDTH);
        }
        if (record->m_HasIconColor)
            m_icon->SetColorV(record->m_IconColor);
        if (hideIconWithoutImage)
            m_icon->SetCanDraw(record->m_Texture != nullptr);
    }
    WarnMissingOff(className, state, *record, record->m_HasColor != 0);
    if (m_icon != nullptr)
        MatchIconSize(m_icon, true);
    if (m_label != nullptr) {
        // The font goes in before the label's colour and text; a null font keeps the current one.
        if (record->m_Font != nullptr)
            m_label->SetFont(record->m_Font);
        record->ApplyLabel(m_label);
    }
}

void GUIButtonTitleNSW::ApplyState(int32_t state) { ApplyRowState(state, "GUIButtonTitleNSW", true, false); }

// ---- The scenario kind ----------------------------------------------------------------------------------

GUIButtonScenarioNSW::GUIButtonScenarioNSW() : GUIButtonTitleNSW(GUITYPE_BUTTON_SCENARIO_NSW) {}

GUIButtonScenarioNSW* GUIButtonScenarioNSW::FromObject(GUIObject* object) {
    return static_cast<GUIButtonScenarioNSW*>(CheckCast(object, GUITYPE_BUTTON_SCENARIO_NSW, "GUIButtonScenarioNSW"));
}

void GUIButtonScenarioNSW::SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight,
                                           float width, float height) {
    // Calls GUIButton directly, past the title kind, so the row is laid out once with this kind's
    // numbers: at a height of 60 the label starts at 5 and the icon is 60 square at x = -30.
    GUIButton::SetSizeCentered(centre, canScaleWidth, canScaleHeight, width, height);
    LayoutRow(width, height, 5.0f, height, -height / 2.0f);
}

void GUIButtonScenarioNSW::ApplyState(int32_t state) { ApplyRowState(state, "GUIButtonScenarioNSW", false, true); }
