#pragma once

// A stretchable three-part bar, GUI type 23: a left cap, a middle and a right cap cut from one
// texture region, built like a frame with three parts. The caps keep their width; the middle
// takes what is left and has no width when the bar is narrower than both caps. The view's
// own quad takes the bar's size and is transparent by default. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUIBarView : public GUIView {
public:
    static constexpr int VERTEX_COUNT = 18;  // three parts, two triangles each

    GUIBarView();
    ~GUIBarView() override;

    static GUIBarView* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUIBarView(); }

    // The view's UVs, then the three parts' spans of the bar region (only with a bar texture).
    void UpdateUVs() override;
    // The view's quad, then the bar's 18 vertices in world coordinates.
    void UpdateVertices() override;
    // The view's bounds grown by every bar vertex once a bar size is set.
    void GetBounds(MthVector2* min, MthVector2* max, bool withChildren) override;
    const char* GetTypeName() override { return "GUIBarView"; }
    int32_t GetTypeId() const override { return GUITYPE_BAR_VIEW; }
    // The view's own colour becomes (0, 0, 0, 0).
    void Setup(int32_t slot, int32_t layer) override;
    // Nothing while the master alpha or the bar alpha is 0; the bar, then the view.
    void Render() override;
    // The bar and the view, both widget draws (a class of its own may draw otherwise).
    bool DrawsThroughWidgetDraws() const override;
    // The view's keys, then barSize (with barCenter), barColor, barTexture and barWidths.
    void LoadFromXML(const TiXmlElement* element) override;
    // On a bar triangle (with a manager), else on the view's quad.
    bool HitTestShape(const MthVector2& point) override;
    // The bar's box with the view's quad, and as opaque the middle's rows whose texels are all
    // opaque where a sample reads them (a plain GUIBarView at full alpha, square to the screen).
    bool GetDrawnRects(GUIScreenRect* drawn, GUIScreenRect* opaque) override;

    virtual void SetBarSize(float width, float height) { SetBarSizeScaled(true, true, width, height); }
    virtual void SetBarSizeScaled(bool canScaleX, bool canScaleY, float width, float height);
    // As a frame's size: nothing when unchanged, a null centre keeps the stored one.
    virtual void SetBarSizeCentered(const MthVector2* centre, bool canScaleX, bool canScaleY, float width,
                                    float height);
    virtual void SetBarShader(HXShader* shader, bool owned);
    virtual void CreateBarShader();

    // Null changes nothing.
    void SetBarColor(const float* rgba);
    const float* GetBarColor() const { return m_barColor; }
    // Marks the texture coordinates dirty.
    void SetBarTexture(DataTexture* texture, int32_t region);
    // Cap widths in image pixels; marks nothing.
    void SetBarWidths(float left, float right);
    bool HasBar() const { return m_hasBar; }
    const float* GetBarVerts() const { return m_barVerts; }
    const float* GetBarUVs() const { return m_barUVs; }

    // At least two comma-separated numbers, left and right; fewer are logged.
    bool ReadXMLBarWidths(const TiXmlElement* element, float* left, float* right);

protected:
    // The cap widths in screen units: doubled from a content scale of 2, but not on a phone at
    // exactly 2.
    void BuildBarQuads();
    // The middle's opaque rows, found once per texture stamp and coordinates: false when the
    // middle has no area, is not square to the screen or its texture runs otherwise.
    bool FindMiddleRuns();
    // The middle's quad between two shares of its height (from its lower texture edge) into
    // six vertices of xy and uv, with the coordinates the whole middle gives those pixels.
    void MiddleBand(float from, float to, float* xy, float* uv) const;

    float m_barColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_barTexture = nullptr;  // not owned
    int32_t m_barRegion = -1;
    float m_barLeftWidth = 0.0f;
    float m_barRightWidth = 0.0f;
    HXShader* m_barShader = nullptr;
    bool m_ownsBarShader = true;
    float m_barVerts[VERTEX_COUNT * 2] = {};
    float m_barUVs[VERTEX_COUNT * 2] = {};
    MthVector2 m_barSize = {0.0f, 0.0f};
    MthVector2 m_barCenter = {0.0f, 0.0f};  // from the bar's lower-left corner
    bool m_barCanScaleX = true;
    bool m_barCanScaleY = true;
    bool m_hasBar = false;
    float m_barDrawColor[4] = {};
    float m_barDrawMatrix[16] = {};
    // Shares of the middle's height whose samples read only opaque texels; none when From >= To.
    float m_opaqueFrom = 0.0f, m_opaqueTo = 0.0f;
    float m_runsUVs[4] = {};
    uint64_t m_runsStamp = 0;
    const DataTexture* m_runsTexture = nullptr;
};
