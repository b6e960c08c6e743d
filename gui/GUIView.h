#pragma once

// The rectangle widget, GUI type 0, and the base of every other widget class: a size and a
// centre in design units, switches saying which of position and size grow with the UI scale,
// a quad built from a texture region or from the plain size, its corners on screen, bounds
// and hit tests, drawing through the engine, sizing from texture regions and a drag area.
//
// y grows upwards. Positions and sizes are design units; the world transform and the quad
// corners are screen units. On an axis whose can-scale switch is set, design units are
// multiplied by the UI scale. Setters only mark dirty bits; ProcessDirtyFlags rebuilds.

#include <cstdint>
#include <string>

#include "gui/GUIObject.h"

class DataAnimSet;
class DataBase;
class DataObjectAnimSet;

class GUIView : public GUIObject {
public:
    explicit GUIView(int32_t typeId = GUITYPE_VIEW);
    ~GUIView() override = default;

    // Accepts type 0 only, so derived widgets do not convert.
    static GUIView* FromObject(GUIObject* object);

    // A texture-colour shader for a textured view, else a plain-colour one, drawing the world
    // quad. Colour and matrix are given at each draw.
    void CreateShader() override;
    // The view's own texture switch: region 0, the current resize switch, a new shader.
    void SetTexture(DataTexture* texture) override { SetTextureV(texture); }
    void SetTextureV(DataTexture* texture);
    // Nothing when all three are unchanged. Otherwise stored (a null texture too); resizes to
    // the region when asked, marks texture coordinates and vertices dirty, and rebuilds the
    // shader when asked. The region is not range-checked here: the texture's accessors are.
    void SetTexture(DataTexture* texture, int32_t region, bool resizeToRegion, bool rebuildShader);
    // Frame animations call this with resize off, which switches resizing to the region off.
    void SetRegion(int32_t region, bool resize);
    void AnimationSetDisplayedRegion(int32_t region, bool resize) override { SetRegion(region, resize); }
    void SetHalfTexelFix(bool fix) override;
    // The quad from the texture region or the plain size, then its corners on screen.
    void UpdateVertices() override;
    // The region's source size times the texture scale, in screen units (no UI scaling).
    void ResizeToRegion() override;

    // ---- Position and size (each change marks the subtree's transform and vertices dirty) ----
    void SetPosition(const MthVector2* point) override;
    // A null point, or the same point with the same switches, changes nothing.
    void SetPositionScaled(const MthVector2* point, bool canScaleX, bool canScaleY) override;
    // Always switches position scaling on.
    void SetPositionXY(float x, float y) override;
    void SetPositionXYScaled(float x, float y, bool canScaleX, bool canScaleY) override;
    void GetPosition(MthVector2* out) const override;
    // The world translation divided by the UI scale.
    void GetScreenPosition(MthVector2* out) const override;
    void SetSize(float width, float height) override;
    void SetSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) override;
    // Design units: a view sized from its region without width (height) scaling answers its
    // screen size divided by the UI scale.
    float GetWidth() override;
    float GetHeight() override;
    void SetRotation(float radians) override;
    void MoveBy(const MthVector2& delta) override;
    void SetDragOffset(float x, float y);

    // ---- Bounds, hit tests and drawing ---------------------------------------------------------
    // Of the untransformed quad.
    void GetLocalBounds(MthVector2* min, MthVector2* max) override;
    // Of the quad on screen, grown by the children's bounds when asked.
    void GetBounds(MthVector2* min, MthVector2* max, bool withChildren) override;
    void GetClipBounds(MthVector2* min, MthVector2* max) override;
    const char* GetTypeName() override { return "GUIView"; }
    int32_t GetTypeId() const override { return GUITYPE_VIEW; }
    // Sprite quad or UVs changed, then world transform, vertices and UVs, in that order.
    void ProcessDirtyFlags() override;
    // Colour alpha times master alpha, through the engine's projection; nothing when either is 0.
    void Render() override;
    void PostRender() override {}
    // The world quad; opaque where a plain-colour or opaque texture region is drawn at full
    // alpha with the alpha or premultiplied blend. Only views whose class draws just that quad.
    bool GetDrawnRects(GUIScreenRect* drawn, GUIScreenRect* opaque) override;
    // The widget base's touch steps, then the drag (start, move with the grab offset inside
    // the drag area, end; one dragged view per manager), the swipe step and the swipe's end.
    void ProcessTouchMoveRelease(const GUITouchRecord& record) override;
    // The widget base's elements, then size, position, angle, texture, dragArea, anim and
    // objectAnim, each only when present.
    void LoadFromXML(const TiXmlElement* element) override;
    void UpdateWorldTransform() override;
    // Inside the bounds, edges included.
    bool HitTestBounds(const MthVector2& point) override;
    // Inside one of the quad's two triangles; false without a manager.
    bool HitTestShape(const MthVector2& point) override;

    // ---- The view's own operations -------------------------------------------------------------
    void SetDragArea(float minX, float minY, float maxX, float maxY);
    // Within the drag area, when one is set. Drags place the view through it.
    virtual void ClampToDragArea(MthVector2* point);
    // The centre must be given; nothing changes when size, centre and switches are the same.
    virtual void SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                                 float height);
    virtual void SetRegionScale(float scale) { ScaleToRegion(false, false, scale); }
    virtual void ScaleToRegion(bool canScaleWidth, bool canScaleHeight, float scale);
    // The region's shorter side becomes `length`, the aspect kept. A region without a side is
    // refused with a log line.
    virtual void FitRegionToWidth(float length);
    // The region scaled by a / b. A zero divisor or a region without a side is refused.
    virtual void FitRegionToBox(float a, float b);
    virtual void OnDragStart() { SendEvent(GUI_EVENT_DRAG_START); }
    virtual void OnDragMove() { SendEvent(GUI_EVENT_DRAG_MOVE); }
    // Under a pointer device the tool tip is re-armed and held off first.
    virtual void OnDragEnd();

    // ---- XML readers (false, outputs untouched, when the element is missing or refused) ----
    // Exactly two layout expressions "w,h"; the canScaleWidth/canScaleHeight attributes are
    // true unless present with another text. Records LAST:W and LAST:H.
    bool ReadXMLSize(const TiXmlElement* element, float* width, float* height, bool* canScaleWidth,
                     bool* canScaleHeight) {
        return ReadXMLSize(element, "size", width, height, canScaleWidth, canScaleHeight);
    }
    // The same from the element of another name (a frame's or a bar's size, a text's box).
    bool ReadXMLSize(const TiXmlElement* element, const char* name, float* width, float* height, bool* canScaleWidth,
                     bool* canScaleHeight);
    // Two or more layout expressions "x,y" (the first two count), canScaleX/canScaleY as above.
    // Records LAST:X and LAST:Y.
    bool ReadXMLPosition(const TiXmlElement* element, MthVector2* position, bool* canScaleX, bool* canScaleY);
    // "name[,region]" of a loaded texture resource; a missing one is logged and gives null
    // (still true: the view becomes plain). resizeToRegion is true only for "true".
    bool ReadXMLTexture(const TiXmlElement* element, const char* name, DataTexture** texture, int32_t* region,
                        bool* resizeToRegion);
    // Four numbers "min x,min y,max x,max y".
    bool ReadXMLMinMax(const TiXmlElement* element, const char* name, MthVector2* min, MthVector2* max);
    // "set[,animation]" of `anim` and `objectAnim`: a loaded animation set (object animation
    // set); a missing one is logged and gives null.
    bool ReadXMLAnim(const TiXmlElement* element, DataAnimSet** set, std::string* animName);
    bool ReadXMLObjectAnim(const TiXmlElement* element, DataObjectAnimSet** set, std::string* animName);

    int32_t GetDraggingTouch() const { return m_DraggingTouch; }
    const MthVector2& GetDragGrabOffset() const { return m_DragGrabOffset; }
    // A screen point in the space of the view's position: through the inverse of the parent's
    // world transform, then divided by the UI scale on each axis whose position scales.
    MthVector2 MapTouchPoint(const MthVector2& point);

    // The quad of `texture` and `region` around `centre`, corners in the order (-x, -y),
    // (+x, -y), (-x, +y), (+x, +y). With a texture the region's offset becomes the pivot.
    void BuildQuad(const DataTexture* texture, int32_t region, const MthVector2& centre, float (&out)[8]);
    void GetLocalQuad(float (&out)[8]) { BuildQuad(m_Texture, m_Region, m_Centre, out); }
    const float* GetWorldQuad() const { return m_WorldQuad; }
    const MthVector2& GetCentre() const { return m_Centre; }
    bool GetResizeToRegion() const { return m_ResizeToRegion != 0; }
    bool GetCanScaleWidth() const { return m_CanScaleWidth != 0; }
    bool GetCanScaleHeight() const { return m_CanScaleHeight != 0; }
    bool HasDragArea() const { return m_HasDragArea != 0; }
    // min x, min y, max x, max y.
    const float* GetDragArea() const { return m_DragArea; }

protected:
    void MarkLayoutDirty() { AddFlags(GUI_FLAG_WORLD_TRANSFORM_DIRTY | GUI_FLAG_VERTICES_DIRTY, true); }
    // The region's source size over the texture's image share (0 where there is none).
    void RegionShare(const DataTexture* texture, int32_t region, float* qw, float* qh) const;
    // A size from the region scaled by r, its offset moving the centre.
    void SizeFromRegion(float r, bool canScaleWidth, bool canScaleHeight);
    // "resource[,second]" of the named element: the resource found by name when it is of
    // `kind` (else `missingLine` with the name, and null) and the second part.
    bool ReadXMLResource(const TiXmlElement* element, const char* name, uint32_t kind, const char* missingLine,
                         DataBase** resource, std::string* second);

    uint8_t m_ResizeToRegion = 1;
    float m_WorldQuad[8] = {};
    MthVector2 m_DragGrabOffset = {0.0f, 0.0f};
    int32_t m_DraggingTouch = -1;
    float m_DragArea[4] = {};  // min x, min y, max x, max y
    uint8_t m_HasDragArea = 0;
    MthVector2 m_Centre = {0.0f, 0.0f};  // from the quad's lower left corner
    uint8_t m_CanScaleX = 1;
    uint8_t m_CanScaleY = 1;
    uint8_t m_CanScaleWidth = 1;
    uint8_t m_CanScaleHeight = 1;
    float m_DrawColor[4] = {};    // colour of the last draw: alpha times master alpha
    float m_DrawMatrix[16] = {};  // the projection of the last draw
};
