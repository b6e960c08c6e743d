#pragma once

// GUI type 18: draws a game view that another owner holds, at its own size or fitted into the
// widget (across its width or its height, centred), or one region of the view's bitmap in item
// mode. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUISimpleMiniView : public GUIView {
public:
    GUISimpleMiniView() : GUIView(GUITYPE_SIMPLE_MINI_VIEW) {}

    static GUISimpleMiniView* FromObject(GUIObject* object);
    static GUIObject* Create() { return new GUISimpleMiniView(); }

    const char* GetTypeName() override { return "GUISimpleMiniView"; }
    int32_t GetTypeId() const override { return GUITYPE_SIMPLE_MINI_VIEW; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    void Render() override;

    void SetDrawEnabled(bool on) { m_drawEnabled = on; }
    bool IsDrawEnabled() const { return m_drawEnabled; }
    void SetDrawViewIndex(int32_t index) { m_drawViewIndex = index; }
    int32_t GetDrawViewIndex() const { return m_drawViewIndex; }
    void SetItemRegion(int32_t region) { m_itemRegion = region; }
    // Content of w x h layout units fitted into the widget by height or by width, times
    // `scale`, and centred.
    void SetContentSize(bool fitted, bool fitByHeight, float width, float height, float scale);
    // The same at scale 1, the mode also setting the fitted flag.
    void SetItemContentSize(bool mode, bool fitByHeight, float width, float height);

    const float* GetSourceSize() const { return m_sourceSize; }
    const float* GetDrawnSize() const { return m_drawnSize; }
    const float* GetDrawOffset() const { return m_drawOffset; }

protected:
    bool m_drawEnabled = false;
    int32_t m_drawViewIndex = -1;
    int32_t m_itemRegion = -1;
    bool m_fitted = false;
    bool m_itemMode = false;
    float m_sourceSize[2] = {};
    float m_drawnSize[2] = {};
    float m_drawOffset[2] = {};
};
