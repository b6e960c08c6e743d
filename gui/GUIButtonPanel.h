#pragma once

// The common body of the frame and bar buttons: a stretchable part (a GUIFrameView or a
// GUIBarView child) under an icon and a label, all three restyled by each applied state. The
// part takes the button's size; the button's own quad stays invisible. Made for those two
// parts only.

#include "gui/GUIButton.h"
#include "gui/GUIButtonParts.h"

class GUIText;

template <typename Part>
class GUIButtonPanel : public GUIButton {
public:
    // Hands part, icon and label to the manager.
    ~GUIButtonPanel() override;

    // The button's alpha, then every set colour of every record takes it (icon and text colours
    // only while their part exists).
    void SetAlpha(float alpha) override;
    void OnChildRemoved(GUIObject* child) override;
    // The records, the button's set-up, its own colour (0, 0, 0, 0), then part, icon, label.
    void Setup(int32_t slot, int32_t layer) override;
    // The view's size, then the part's and the label's box; the icon keeps its size.
    void SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                         float height) override;
    // Part colour and image, icon image and colour, the Off warning, the size match, the label.
    void ApplyState(int32_t state) override;

    using StateRecord = GUIButtonPanelRecord;

    GUIView* GetIcon() const { return m_icon; }
    GUIText* GetLabel() const { return m_label; }
    StateRecord* GetRecord(int32_t state) const { return dynamic_cast<StateRecord*>(GetStateRecord(state)); }

protected:
    // The class name goes into the kind's log lines.
    GUIButtonPanel(int32_t typeId, const char* className) : GUIButton(typeId), m_className(className) {}

    const char* m_className;

    Part* m_part = nullptr;
    GUIView* m_icon = nullptr;
    GUIText* m_label = nullptr;
};

class GUIFrameView;
class GUIBarView;
extern template class GUIButtonPanel<GUIFrameView>;
extern template class GUIButtonPanel<GUIBarView>;
