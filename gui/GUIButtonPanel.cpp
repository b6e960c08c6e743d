/*
 * Implements the frame and bar buttons once, as a template over their stretchable part. The small
 * PanelPart traits translate the template's colour, texture and size steps into the calls of each
 * part class. Setup makes the records and spawns part, icon and label; ApplyState later copies one
 * record onto them. Each of the three pointers may be null, so every use is guarded.
 */
#include "gui/GUIButtonPanel.h"

#include "gui/GUIBarView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"

namespace {

// What differs between the two parts.
template <typename Part>
struct PanelPart;

// The general template is only declared, so using a part type without a specialisation like this
// one fails to compile.
template <>
struct PanelPart<GUIFrameView> {
    static constexpr int32_t TYPE = GUITYPE_FRAME_VIEW;
    // The frame's colour in the records takes the alpha even while there is no frame.
    static constexpr bool ALPHA_WITHOUT_PART = true;
    static void SetColor(GUIFrameView* part, const float* rgba) { part->SetFrameColor(rgba); }
    static void SetTexture(GUIFrameView* part, DataTexture* texture, int32_t region) {
        part->SetFrameTexture(texture, region);
    }
    static void SetSize(GUIFrameView* part, bool canScaleWidth, bool canScaleHeight, float width, float height) {
        part->SetFrameSizeScaled(canScaleWidth, canScaleHeight, width, height);
    }
};

// Must offer the same names and signatures as the frame's version, because the template code below
// is compiled against both.
template <>
struct PanelPart<GUIBarView> {
    static constexpr int32_t TYPE = GUITYPE_BAR_VIEW;
    // With no bar present, a record's bar colour keeps its old alpha, unlike the frame's.
    static constexpr bool ALPHA_WITHOUT_PART = false;
    static void SetColor(GUIBarView* part, const float* rgba) { part->SetBarColor(rgba); }
    static void SetTexture(GUIBarView* part, DataTexture* texture, int32_t region) {
        part->SetBarTexture(texture, region);
    }
    static void SetSize(GUIBarView* part, bool canScaleWidth, bool canScaleHeight, float width, float height) {
        part->SetBarSizeScaled(canScaleWidth, canScaleHeight, width, height);
    }
};

}  // namespace

template <typename Part>
GUIButtonPanel<Part>::~GUIButtonPanel() {
    DestroyPart(m_part);
    DestroyPart(m_icon);
    DestroyPart(m_label);
}

template <typename Part>
void GUIButtonPanel<Part>::Setup(int32_t slot, int32_t layer) {
    // ApplyState, SetAlpha and GetRecord all cast to this record type and do nothing for records
    // of another kind.
    MakeRecords<GUIButtonPanelRecord>();
    GUIButton::Setup(slot, layer);
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
    // Spawns only what is missing, so a repeated Setup keeps the existing children.
    if (m_part == nullptr)
        m_part = static_cast<Part*>(SpawnPart(PanelPart<Part>::TYPE));
    if (m_icon == nullptr)
        m_icon = static_cast<GUIView*>(SpawnPart(GUITYPE_VIEW));
    if (m_label == nullptr)
        m_label = SpawnLabel();
}

template <typename Part>
void GUIButtonPanel<Part>::OnChildRemoved(GUIObject* child) {
    ForgetPart(child, m_part);
    ForgetPart(child, m_icon);
    ForgetPart(child, m_label);
    GUIButton::OnChildRemoved(child);
}

template <typename Part>
void GUIButtonPanel<Part>::SetAlpha(float alpha) {
    GUIButton::SetAlpha(alpha);
    // Writes the new alpha into the stored colours as well, because ApplyState sends them out
    // whole: after a fade to 0.5, a record still holding 1 would undo it at the next state change.
    // Red, green and blue stay as they are.
    for (GUIButton::StateRecord* base : m_states) {
        auto* record = dynamic_cast<GUIButtonPanelRecord*>(base);
        if (record == nullptr)
            continue;
        if (record->m_HasColor && m_icon != nullptr)
            record->m_Color[3] = alpha;
        // For the frame the constant is true and the pointer does not matter; for the bar the part
        // must exist.
        if (record->m_HasPartColor && (PanelPart<Part>::ALPHA_WITHOUT_PART || m_part != nullptr))
            record->m_PartColor[3] = alpha;
        if (record->m_HasTextColor && m_label != nullptr)
            record->m_TextColor[3] = alpha;
    }
}

template <typename Part>
void GUIButtonPanel<Part>::SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight,
                                           float width, float height) {
    GUIButton::SetSizeCentered(centre, canScaleWidth, canScaleHeight, width, height);
    // The part gets the same arguments as the button, which keeps the two the same size. The icon
    // is left out, as its size comes from MatchIconSize when a state is applied.
    if (m_part != nullptr)
        PanelPart<Part>::SetSize(m_part, canScaleWidth, canScaleHeight, width, height);
    if (m_label != nullptr)
        m_label->SetSizeScaled(canScaleWidth, canScaleHeight, width, height);
}

template <typename Part>
void GUIButtonPanel<Part>::ApplyState(int32_t state) {
    // Null for a missing record or one of another kind; the button then keeps its present look.
    auto* record = dynamic_cast<GUIButtonPanelRecord*>(GetStateRecord(state));
    if (record == nullptr)
        return;
    if (m_part != nullptr) {
        if (record->m_HasPartColor)
            PanelPart<Part>::SetColor(m_part, record->m_PartColor);
        // Both conditions are needed: the region starts at -1, and a texture may be stored with a
        // negative region.
        if (record->m_PartTexture != nullptr && record->m_PartRegion >= 0)
            PanelPart<Part>::SetTexture(m_part, record->m_PartTexture, record->m_PartRegion);
    }
    if (m_icon != nullptr) {
        if (record->m_Texture != nullptr && record->m_Region >= 0)
            m_icon->SetTexture(record->m_Texture, record->m_Region, record->m_Resize != 0, true);
        if (record->m_HasColor)
            m_icon->SetColorV(record->m_Color);
    }
    // The name comes from the constructor, since one template body serves two classes and the log
    // line has to tell them apart.
    WarnMissingOff(m_className, state, *record, record->m_HasColor != 0);
    // Has to follow the icon's texture change, so that the match uses the new image.
    if (m_icon != nullptr)
        MatchIconSize(m_icon, false);
    if (m_label != nullptr)
        record->ApplyLabel(m_label);
}

// The header declares both instantiations extern and the member bodies exist only here, so without
// these two lines the frame and bar buttons would not link.
template class GUIButtonPanel<GUIFrameView>;
template class GUIButtonPanel<GUIBarView>;
