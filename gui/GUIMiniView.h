#pragma once

// GUI type 17: a second live view of the park. The screen sizes the widget and calls Setup,
// which takes a game view (index 1 and up) of the pixel size of the widget, turned like the
// main view and centred on a world point; the widget draws that view at its lower-left corner
// and gives it back when destroyed. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUIMiniView : public GUIView {
public:
    GUIMiniView() : GUIView(GUITYPE_MINI_VIEW) {}
    // Gives the game view back.
    ~GUIMiniView() override;

    static GUIMiniView* FromObject(GUIObject* object);
    static GUIObject* Create() { return new GUIMiniView(); }

    const char* GetTypeName() override { return "GUIMiniView"; }
    int32_t GetTypeId() const override { return GUITYPE_MINI_VIEW; }
    // The spawn-time set-up does nothing; the view comes with the four-argument Setup.
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    // Stores the focus, sizes the view from the widget (screen pixels, down to multiples of
    // 4), takes the main view's rotation and a game view, then sizes it, zoom 1, turns it and
    // centres it on the focus, in that order. A view held from an earlier call is given back
    // first. Without a free view the line "GUIMiniView: Unable to allocate draw view" is
    // logged and the widget draws nothing.
    void Setup(int32_t focusX, int32_t focusY, int32_t focusZ, int32_t viewOption);
    // The main view's rotation again; centred on the focus again unless it is (0, 0, 0).
    void RefreshView();
    // After a size change: the pixel sizes again, and the game view resized to them.
    void ResizeView();
    // Centres the game view on the world point under a screen point of the main view.
    void ScrollView(int32_t x, int32_t y);
    void Render() override;

    void SetDrawEnabled(bool on) { m_drawEnabled = on; }
    bool GetDrawEnabled() const { return m_drawEnabled; }
    void SetDrawViewIndex(int32_t index) { m_drawViewIndex = index; }
    int32_t GetDrawViewIndex() const { return m_drawViewIndex; }
    int32_t GetViewRotation() const { return m_viewRotation; }
    int32_t GetViewPixelWidth() const { return m_viewPixelWidth; }
    int32_t GetViewPixelHeight() const { return m_viewPixelHeight; }

protected:
    void ComputePixelSize();

    bool m_drawEnabled = true;
    int32_t m_drawViewIndex = -1;
    int32_t m_viewRotation = 0;
    int32_t m_viewPixelWidth = 0;
    int32_t m_viewPixelHeight = 0;
    int32_t m_focusX = 0;
    int32_t m_focusY = 0;
    int32_t m_focusZ = 0;
};
