#pragma once

// GUI type 14: a button showing the picture of a game object entry (an item of a selector)
// through the game content, over its own state image. In preview mode the picture fills the
// button by one of four layout styles; otherwise the entry's own image is drawn at its natural
// size, centred across the button. While animating, its clock follows the HUD's frame time.
// The HUD registers the type.

#include <cstdint>

#include "gui/GUIButton.h"

class GUIButtonBasaltDraw : public GUIButton {
public:
    // The clock grows by at most this much per update.
    static constexpr float MAX_CLOCK_STEP = 0.05f;

    GUIButtonBasaltDraw() : GUIButton(GUITYPE_BUTTON_BASALT_DRAW) {}

    static GUIButtonBasaltDraw* FromObject(GUIObject* object);
    static GUIObject* Create() { return new GUIButtonBasaltDraw(); }

    const char* GetTypeName() override { return "GUIButtonBasaltDraw"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON_BASALT_DRAW; }
    void Setup(int32_t slot, int32_t layer) override { GUIButton::Setup(slot, layer); }
    // The widget update, then the clock: the HUD's frame time (at most 0.05 s) while
    // animating, else 0.
    bool Update(float dt) override;
    // The state image, then the entry's picture.
    void Render() override;
    // Both are widget draws: the picture's palette draws join the others (a class of its own
    // may draw otherwise).
    bool DrawsThroughWidgetDraws() const override;

    // The entry is a game record the button does not own (null: no picture).
    void SetObject(const void* entry, bool previewMode) {
        m_object = entry;
        m_previewMode = previewMode;
    }
    const void* GetObject() const { return m_object; }
    void SetFrameIndex(int32_t index) { m_frameIndex = index; }
    void SetAnimate(bool on) { m_animate = on; }
    // 1 to 4; others mean none.
    void SetLayoutStyle(int32_t style) { m_layoutStyle = style; }
    float GetAnimTime() const { return m_animTime; }

protected:
    const void* m_object = nullptr;
    int32_t m_frameIndex = 0;
    bool m_previewMode = false;
    float m_animTime = 0.0f;
    bool m_animate = false;
    int32_t m_layoutStyle = 0;
};
