#pragma once

// A ring of textured segments of which the first n are lit, GUI type 27: circular progress and
// rating gauges. The segments follow each other clockwise (or not) from the arc's start,
// measured clockwise from the top, with gaps of a share of a segment between them (a full
// ring also has one after the last). The view's size is the ring's outer diameter and its own
// quad is transparent by default. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUICircularBar : public GUIView {
public:
    // More segments than this are refused (a count from a layout file sizes the arrays).
    static constexpr int32_t MAX_SEGMENTS = 1024;

    GUICircularBar();
    // Deletes an owned shader and both arrays.
    ~GUICircularBar() override;

    static GUICircularBar* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUICircularBar(); }

    // The view's UVs, then the array of 12 floats per segment: every segment the region's
    // corners, inset by half a texel.
    void UpdateUVs() override;
    // The view's quad, then the segments' vertices in world coordinates.
    void UpdateVertices() override;
    const char* GetTypeName() override { return "GUICircularBar"; }
    int32_t GetTypeId() const override { return GUITYPE_CIRCULAR_BAR; }
    // The view's own colour becomes (0, 0, 0, 0).
    void Setup(int32_t slot, int32_t layer) override;
    // Nothing while the master alpha or the segment alpha is 0; the view, then the first
    // segment-count segments.
    void Render() override;
    // The view's keys, then segmentTexture, segmentMaxCount, segmentCount, segmentColor,
    // barCoef, radius (two layout expressions), arc, gapRatio and clockwise.
    void LoadFromXML(const TiXmlElement* element) override;

    virtual void SetSegmentShader(HXShader* shader, bool owned);
    // A texture-colour shader of the transform and 2 components; arrays and count come at each draw.
    virtual void CreateSegmentShader();

    // Marks the texture coordinates dirty.
    void SetSegmentTexture(DataTexture* texture, int32_t region);
    // Null changes nothing.
    void SetSegmentColor(const float* rgba);
    // The view becomes 2 x outer square.
    void SetRadius(float outer, float inner);
    // Degrees; each marks vertices and texture coordinates dirty.
    void SetArc(float start, float length);
    void SetGapRatio(float ratio);
    void SetClockwise(bool clockwise);
    // Marks nothing: the arrays follow at the next updates. Held to 0..MAX_SEGMENTS (logged
    // beyond).
    void SetSegmentMaxCount(int32_t count);
    // Held to 0..the maximum; a change marks vertices and texture coordinates dirty.
    void SetSegmentCount(int32_t count);
    // The maximum times the fraction, truncated and held to 0..the maximum.
    void SetBarCoef(float fraction);
    int32_t GetSegmentCount() const { return m_segmentCount; }
    int32_t GetSegmentMaxCount() const { return m_segmentMaxCount; }
    float GetOuterRadius() const { return m_outerRadius; }
    float GetInnerRadius() const { return m_innerRadius; }
    float GetArcStart() const { return m_arcStart; }
    float GetArcLength() const { return m_arcLength; }
    float GetGapRatio() const { return m_gapRatio; }
    bool IsClockwise() const { return m_clockwise; }
    const float* GetSegmentVerts() const { return m_segmentVerts; }
    int32_t GetSegmentVertCount() const { return m_segmentVertCount; }
    const float* GetSegmentUVs() const { return m_segmentUVs; }

protected:
    // The array sized to the maximum, then the segments; nothing (all zeros) without a ring,
    // segments or arc, or when the gaps leave the segments no angle.
    void BuildSegments();

    float m_outerRadius = 0.0f;
    float m_innerRadius = 0.0f;
    bool m_radiusScaled = true;
    int32_t m_segmentMaxCount = 0;
    int32_t m_segmentCount = 0;
    float m_segmentColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_segmentTexture = nullptr;  // not owned
    int32_t m_segmentRegion = -1;
    HXShader* m_segmentShader = nullptr;
    bool m_ownsSegmentShader = true;
    float* m_segmentVerts = nullptr;  // owned; (x, y) per vertex, 6 vertices per segment
    int32_t m_segmentVertCount = 0;   // vertices
    float* m_segmentUVs = nullptr;    // owned; 12 floats per segment
    int32_t m_segmentUVCount = 0;     // floats
    bool m_clockwise = true;
    float m_arcStart = 0.0f;
    float m_arcLength = 360.0f;
    float m_gapRatio = 0.0f;
    float m_segmentDrawColor[4] = {};
    float m_segmentDrawMatrix[16] = {};
};
