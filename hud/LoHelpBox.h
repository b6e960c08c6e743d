#pragma once
// The help pop-in (layout type 14): a text on a panel beside a control, kept on screen while
// it grows in. The help pop-ups open it with a text and attach it; it asks them to hide it
// after 5 seconds, at the next touch anywhere, or once the control it stands beside is gone or
// hidden (its window closed under a resting pointer). Its hit test answers false, so touches also
// reach what lies below.

#include "engine/Mth.h"
#include "hud/HudLayout.h"

class GUIFrameView;
class GUIObject;
class GUIText;
class GUIView;

class LoHelpBox : public HudLayout {
public:
    static constexpr float LIFETIME = 5.0f;
    static constexpr float POP_SECONDS = 0.3f;

    explicit LoHelpBox(const char* text);
    ~LoHelpBox() override;

    // Any touch hides the box (unless it is already going).
    void OnTouchBegan(int index, const MthVector2& position) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    // Keeps the growing panel on screen, runs the pop scale and the lifetime, and hides the box
    // whose control is no longer shown.
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    // The anchor moves to the view's place; side 1 pops up unless that is within 48 of the top
    // edge, any other side pops down. The margin is not used.
    void AttachTo(GUIObject* anchor, int side, float margin) override;

    GUIView* GetAnchor() const { return m_Anchor; }
    GUIFrameView* GetPanel() const { return m_Panel; }
    GUIText* GetText() const { return m_Text; }
    float GetPopScale() const { return m_PopScale; }

private:
    void Hide();

    GUIView* m_Anchor = nullptr;
    GUIFrameView* m_Panel = nullptr;
    GUIText* m_Text = nullptr;
    float m_Lifetime = LIFETIME;
    float m_PopScale = 0.0f;
    MthVector2 m_AnchorPoint{0.0f, 0.0f};  // GUI units
    float m_Age = 0.0f;
    GUIObject* m_Control = nullptr;  // not owned: read only while the widget manager holds it
};
