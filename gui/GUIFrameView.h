#pragma once

// The panel and window background, GUI type 1: a view drawing a resizable nine-part frame
// (four corners, four edges and a centre cut from one texture region), so that one small
// image frames a box of any size without stretching its corners. Parts can be hidden.
//
// Parts are numbered row by row from the bottom: 0 lower-left corner, 1 bottom edge, 2
// lower-right corner, 3 left edge, 4 centre, 5 right edge, 6 upper-left, 7 top edge, 8
// upper-right. The view's own quad takes the frame's size and is transparent by default.

#include <cstdint>

#include "gui/GUIView.h"
#include "gui/GUIXML.h"

class HelixEngine;

class GUIFrameView : public GUIView {
public:
    static constexpr int PART_COUNT = 9;
    static constexpr int VERTEX_COUNT = 54;  // nine parts, two triangles each

    GUIFrameView();
    // Deletes an owned frame shader.
    ~GUIFrameView() override;

    static GUIFrameView* FromObject(GUIObject* object);

    // The view's UVs, then the 3 x 3 cells of the frame region (only with a frame texture).
    void UpdateUVs() override;
    // The view's quad, then the frame's 54 vertices in world coordinates.
    void UpdateVertices() override;
    // The view's bounds grown by every frame vertex once a frame size is set.
    void GetBounds(MthVector2* min, MthVector2* max, bool withChildren) override;
    const char* GetTypeName() override { return "GUIFrameView"; }
    int32_t GetTypeId() const override { return GUITYPE_FRAME_VIEW; }
    // The view's own colour becomes (0, 0, 0, 0): only the frame is seen.
    void Setup(int32_t slot, int32_t layer) override;
    // Nothing (not even the view's quad) while the master alpha or the frame alpha is 0; the
    // frame as 54 triangle vertices, then the view.
    void Render() override;
    // The frame's vertices and the view's quad; opaque over the centre part when its texture
    // cells are opaque and it is drawn at full alpha.
    bool GetDrawnRects(GUIScreenRect* drawn, GUIScreenRect* opaque) override;
    // For the cover pass, in place of the above when the view's own quad is not drawn: each
    // shown part's rectangle (empty for a hidden one), and up to two rectangles drawn opaque:
    // the centre with the opaque depth of the left and right edges, and with that of the
    // bottom and top ones. False when the frame's draw is not its own.
    bool GetDrawnParts(GUIScreenRect (&parts)[PART_COUNT], GUIScreenRect (&opaque)[2]);
    // The view's keys, then frameSize (with frameCenter), frameColor, frameTexture,
    // frameCornerSize and hideParts.
    void LoadFromXML(const TiXmlElement* element) override;
    // On a frame triangle (with a manager), else on the view's quad: a hidden part inside the
    // quad still hits.
    bool HitTestShape(const MthVector2& point) override;

    virtual void SetFrameSize(float width, float height) { SetFrameSizeScaled(true, true, width, height); }
    // Centred in the frame.
    virtual void SetFrameSizeScaled(bool canScaleX, bool canScaleY, float width, float height);
    // Nothing when size, centre and switches are the same; else stored (a null centre keeps
    // the stored one), the view's quad takes the size, transform and vertices go dirty.
    virtual void SetFrameSizeCentered(const MthVector2* centre, bool canScaleX, bool canScaleY, float width,
                                      float height);
    // The new shader first takes what it lacks from the old one; an owned old one is deleted.
    virtual void SetFrameShader(HXShader* shader, bool owned);
    // A texture-colour shader over the frame's vertices and texture coordinates.
    virtual void CreateFrameShader();

    void SetFrameColor(float r, float g, float b, float a);
    // Null changes nothing.
    void SetFrameColor(const float* rgba);
    const float* GetFrameColor() const { return m_frameColor; }
    // Marks the texture coordinates dirty.
    void SetFrameTexture(DataTexture* texture, int32_t region);
    DataTexture* GetFrameTexture() const { return m_frameTexture; }
    int32_t GetFrameRegion() const { return m_frameRegion; }
    // Marks nothing: taken at the next size change or vertex update.
    void SetFrameCornerSize(float width, float height);
    const MthVector2& GetFrameCornerSize() const { return m_frameCornerSize; }
    bool IsPartHidden(int32_t part) const { return part >= 0 && part < PART_COUNT && m_hideParts[part]; }
    bool HasFrame() const { return m_hasFrame; }
    const MthVector2& GetFrameSize() const { return m_frameSize; }
    const MthVector2& GetFrameCenter() const { return m_frameCenter; }
    // Vertex i (x, y) of part i / 6.
    const float* GetFrameVerts() const { return m_frameVerts; }
    const float* GetFrameUVs() const { return m_frameUVs; }

    // "true" or anything else for each of the nine parts, comma-separated; later items are
    // ignored, missing ones leave parts shown. An empty list is logged and changes nothing.
    bool ReadXMLHideParts(const TiXmlElement* element, bool (&out)[PART_COUNT]);

protected:
    friend class GUIManager;  // the cover pass's findings
    // The frame's draw without the covered parts, the cut ones each under its own scissor, the
    // strips of the `strips` parts drawn whole in plain draws of their own.
    void DrawParts(HelixEngine* engine, uint16_t covered, uint16_t cut, uint16_t opaque, uint16_t strips);
    // The parts whose texels are all opaque where a sample reads them, when the frame draws at
    // full alpha with a blend that then gives the source: drawn apart from the others, they
    // go to GL as opaque draws.
    uint16_t OpaqueParts() const;
    // Corners cut to half the frame, hidden parts all zeros; nothing for a frame without area.
    void BuildFrameQuads();
    // The edge parts with runs of one opaque colour across their thickness, found once for the
    // texture and coordinates (FindEdgeStrips): drawn plain in the frame's own plain draws.
    uint16_t StripParts();
    void FindEdgeStrips();
    // Quads of `parts` into xy and uv (six vertices each), at most `room` vertices, the parts
    // in `split` cut around their strips: with `strips`, only those strips of colour `colour`,
    // each sampling the texels of the first one (all of that colour, so a sample anywhere in
    // them is that colour); else the parts, without the strips of those in `split`.
    int PartQuads(uint16_t parts, bool strips, uint32_t colour, float* xy, float* uv, int room, uint16_t split) const;

    float m_frameColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_frameTexture = nullptr;  // not owned
    int32_t m_frameRegion = -1;
    MthVector2 m_frameCornerSize = {32.0f, 32.0f};
    HXShader* m_frameShader = nullptr;
    bool m_ownsFrameShader = true;
    float m_frameVerts[GUIXML::NINE_SLICE_FLOATS] = {};
    float m_frameUVs[GUIXML::NINE_SLICE_FLOATS] = {};
    MthVector2 m_frameSize = {0.0f, 0.0f};
    MthVector2 m_frameCenter = {0.0f, 0.0f};  // from the frame's lower-left corner
    bool m_frameCanScaleX = true;
    bool m_frameCanScaleY = true;
    bool m_hasFrame = false;
    bool m_hideParts[PART_COUNT] = {};
    // How deep the bottom, left, right and top edge parts are opaque (a share of each one's
    // thickness, from the centre), for the texture (and its opacity stamp: a texture loaded
    // again may differ) and UVs they were found for.
    float m_coverDepth[4] = {};
    uint64_t m_coverDepthStamp = 0;
    // Of this draw pass: the parts drawn alone, each cut to up to four scissors that do not
    // overlap (x, y, width, height): what is left of it around a cover over its middle.
    static constexpr int COVER_PIECES = 4;
    uint16_t m_coverCutParts = 0;
    uint8_t m_coverPartPieces[PART_COUNT] = {};
    int32_t m_coverPartScissor[PART_COUNT][COVER_PIECES][4] = {};
    const DataTexture* m_coverDepthTexture = nullptr;
    bool m_coverDepthKnown = false;
    // Of the bottom, left, right and top edges: up to two runs across the thickness (texture
    // coordinates along it, ascending) whose linear samples read only texels of one opaque
    // colour over the whole length, the same for any size of the frame.
    static constexpr int EDGE_STRIPS = 2;
    struct EdgeStrip {
        float m_From = 0.0f, m_To = 0.0f;
        uint32_t m_Colour = 0;  // RGBA bytes, red lowest
    };
    EdgeStrip m_edgeStrips[4][EDGE_STRIPS] = {};
    uint8_t m_edgeStripCount[4] = {};
    bool m_edgeStripsKnown = false;
    const DataTexture* m_edgeStripsTexture = nullptr;
    uint64_t m_edgeStripsStamp = 0;
    float m_frameDrawColor[4] = {};    // colour of the last frame draw
    float m_frameDrawMatrix[16] = {};  // its projection
};
