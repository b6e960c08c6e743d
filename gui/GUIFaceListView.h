#pragma once

// GUI type 31: a row of up to 64 guest faces from the HUD's UI sheet, each the size of the
// widget and overlapping the one before by half its width less one UI unit. The HUD registers
// the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUIFaceListView : public GUIView {
public:
    static constexpr int32_t MAX_FACES = 64;
    static constexpr int32_t UI_SHEET_ITEM = 5;

    GUIFaceListView() : GUIView(GUITYPE_FACE_LIST_VIEW) {}

    static GUIObject* Create() { return new GUIFaceListView(); }

    const char* GetTypeName() override { return "GUIFaceListView"; }
    int32_t GetTypeId() const override { return GUITYPE_FACE_LIST_VIEW; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    // The view, then the faces (those whose region the sheet has).
    void Render() override;

    // At most 64 are drawn.
    void SetFaceCount(int32_t count) { m_faceCount = count; }
    int32_t GetFaceCount() const { return m_faceCount; }
    // Indexes outside 0 to 63 are ignored.
    void SetFace(int32_t index, int32_t region) {
        if (index >= 0 && index < MAX_FACES)
            m_faces[index] = region;
    }
    int32_t GetFace(int32_t index) const { return index >= 0 && index < MAX_FACES ? m_faces[index] : -1; }

protected:
    int32_t m_faces[MAX_FACES] = {};
    int32_t m_faceCount = 0;
};
