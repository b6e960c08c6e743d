#pragma once

// The progress bar, GUI type 26: a view filled from its left end to a fraction of its width
// with a three-segment image (start cap, stretching middle, end cap) from one texture, so a
// bar of any length keeps its caps undistorted. A fill shorter than both caps squeezes them
// into half the fill each. The view's own quad is transparent. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUILoadingBar : public GUIView {
public:
    static constexpr int VERTEX_COUNT = 12;  // three quads in one triangle strip

    // Ends with its own bar shader.
    GUILoadingBar();
    // Deletes an owned bar shader.
    ~GUILoadingBar() override;

    static GUILoadingBar* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUILoadingBar(); }

    // The sprite's UVs, then each segment's region corners half a texel inwards, in strip order.
    void UpdateUVs() override;
    // The view's quad, then the strip in local coordinates (only while drawable; otherwise the
    // last strip stays).
    void UpdateVertices() override;
    const char* GetTypeName() override { return "GUILoadingBar"; }
    int32_t GetTypeId() const override { return GUITYPE_LOADING_BAR; }
    // The view's own colour becomes (0, 0, 0, 0).
    void Setup(int32_t slot, int32_t layer) override;
    // Nothing while the master alpha or the bar alpha is 0; the view, then the strip.
    void Render() override;
    bool DrawsThroughWidgetDraws() const override;
    // The view's keys, then segmentTexture and barCoef.
    void LoadFromXML(const TiXmlElement* element) override;

    // The new shader first takes what it lacks from the old one; an owned old one is deleted.
    virtual void SetBarShader(HXShader* shader, bool owned);
    // A texture-colour shader of two-component vertices drawn through the widget's world transform.
    virtual void CreateBarShader();

    // Marks vertices and texture coordinates dirty.
    void SetSegmentTexture(DataTexture* texture, int32_t startRegion, int32_t middleRegion, int32_t endRegion);
    // Null changes nothing; no geometry change.
    void SetBarColor(const float* rgba);
    // Clamped to 0..1; a change marks vertices and texture coordinates dirty.
    void SetProgress(float fraction);
    float GetProgress() const { return m_progress; }
    // A texture, three regions of 0 or more and a fill above 0.
    bool IsDrawable() const;
    const float* GetLoadingVerts() const { return m_loadingVerts; }
    const float* GetLoadingUVs() const { return m_loadingUVs; }
    const float* GetBarColor() const { return m_loadingColor; }

    // "texture,start,middle,end": a texture resource found by name (else logged, none) and,
    // with all four items, the regions; fewer items leave the regions at -1.
    bool ReadXMLSegmentTexture(const TiXmlElement* element, DataTexture** texture, int32_t* start, int32_t* middle,
                               int32_t* end);

protected:
    float m_loadingColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_loadingTexture = nullptr;  // not owned
    int32_t m_startRegion = -1;
    int32_t m_middleRegion = -1;
    int32_t m_endRegion = -1;
    HXShader* m_loadingShader = nullptr;
    bool m_ownsLoadingShader = true;
    float m_progress = 0.0f;
    float m_loadingVerts[VERTEX_COUNT * 2] = {};
    float m_loadingUVs[VERTEX_COUNT * 2] = {};
    float m_loadingDrawColor[4] = {};
};
