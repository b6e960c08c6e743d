#pragma once

// A horizontal value bar from 0 to 1, GUI type 10: a back image (the view's own texture), a
// middle image cut at the value and a front image on top. The first touch that presses it
// sets the value from its x until it ends, sending event 70 at each change; other touches are
// ignored meanwhile.

#include <cstdint>

#include "gui/GUIView.h"

class HXShader;

class GUISlider : public GUIView {
public:
    GUISlider();
    // Deletes the middle and front shaders it owns.
    ~GUISlider() override;

    static GUISlider* FromObject(GUIObject* object);

    const char* GetTypeName() override { return "GUISlider"; }
    int32_t GetTypeId() const override { return GUITYPE_SLIDER; }
    // The view's shader, then one for each of the middle and front quads: texture-colour when
    // the quad has a texture, plain colour otherwise.
    void CreateShader() override;
    // The back quad, then the middle (its uncut first corners are the track's ends) and the
    // front quads around the view's centre; a quad without a texture keeps zero corners.
    void UpdateVertices() override;
    void UpdateUVs() override;
    void Setup(int32_t slot, int32_t layer) override;
    void ProcessDirtyFlags() override { GUIView::ProcessDirtyFlags(); }
    bool Update(float dt) override { return GUIView::Update(dt); }
    // The back, then the middle and the front quads as 4-vertex strips.
    void Render() override;
    void ProcessTouchMoveRelease(const GUITouchRecord& record) override;
    // The view's keys, then backTexture, middleTexture and frontTexture ("name[,region]").
    void LoadFromXML(const TiXmlElement* element) override;

    virtual void SendEvent70() { SendEvent(GUI_EVENT_SLIDER); }
    // The point's x within the track, as 0 to 1; 1 when the track has no width.
    void SetValueFromPoint(const MthVector2& point);
    float GetValue() const { return m_Value; }
    void SetMiddleTexture(DataTexture* texture, int32_t region);
    void SetFrontTexture(DataTexture* texture, int32_t region);
    DataTexture* GetMiddleTexture() const { return m_MiddleTexture; }
    DataTexture* GetFrontTexture() const { return m_FrontTexture; }
    int32_t GetSliderTouch() const { return m_SliderTouch; }
    const float* GetMiddleVerts() const { return m_MiddleVerts; }
    const float* GetMiddleUVs() const { return m_MiddleUVs; }
    const float* GetFrontVerts() const { return m_FrontVerts; }
    const float* GetTrackEnds() const { return m_TrackEnds; }

protected:
    // A fresh owned shader of the right kind for a quad, replacing the old one.
    void RebuildQuadShader(HXShader** shader, bool* owned, DataTexture* texture, float* vertices, float* uvs);
    // A quad of the texture's region around the view's centre, on screen; false without a texture.
    bool WorldQuadOf(DataTexture* texture, int32_t region, float f, float (&out)[8], float* trackEnds);
    void DrawQuad(HXShader* shader, DataTexture* texture);

    float m_MiddleVerts[8] = {};
    float m_TrackEnds[4] = {};  // the start and the end of the track, on screen
    float m_MiddleUVs[8] = {};
    int32_t m_MiddleRegion = -1;
    DataTexture* m_MiddleTexture = nullptr;
    float m_FrontVerts[8] = {};
    float m_FrontUVs[8] = {};
    int32_t m_FrontRegion = -1;
    DataTexture* m_FrontTexture = nullptr;
    HXShader* m_MiddleShader = nullptr;
    HXShader* m_FrontShader = nullptr;
    bool m_OwnsMiddleShader = true;
    bool m_OwnsFrontShader = true;
    float m_Value = 1.0f;
    int32_t m_SliderTouch = -1;
    float m_QuadColor[4] = {};    // the last quad draw's colour
    float m_QuadMatrix[16] = {};  // and projection
};
