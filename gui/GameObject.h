#pragma once
// Drawable engine objects: the base every sprite, beam, text and widget derives from.
//
// The engine holds game objects in its per-layer lists through the embedded link (whose data
// is the object); GUI widgets live in the widget manager's slot tables instead. An object
// whose Update returns false has removed itself through the engine and is gone: the caller
// must not touch it again.

#include <cstddef>
#include <cstdint>

#include "engine/HXLinkedList.h"
#include "engine/Mth.h"

class DataTexture;
class DataAnimSet;
class DataObjectAnimSet;
class HXShader;
class ObjectAnimController;
class SpriteAnimController;

enum GameObjectClassKind : int32_t {
    GAMEOBJECT_KIND_BASE = 0,
    GAMEOBJECT_KIND_SPRITE = 1,
    GAMEOBJECT_KIND_BEAM = 2,
    GAMEOBJECT_KIND_TEXT = 3,
    GAMEOBJECT_KIND_GUI = 4,
};

// Which engine table holds an object.
enum GameObjectType : int32_t {
    GAMEOBJECT_TYPE_NONE = 0,
    GAMEOBJECT_TYPE_BACKGROUND = 1,
    GAMEOBJECT_TYPE_WORLD = 2,
    GAMEOBJECT_TYPE_GUI = 3,
};

class GameObject {
public:
    GameObject();
    virtual ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    virtual void Draw() {}
    // Runs the fade. False when the object removed itself (a fade-out that destroys).
    virtual bool Update(float dt);
    virtual void DrawLightPass(float intensity) { (void)intensity; }
    virtual void DrawProjected(int postProcessTexture, const MthMatrix* projection, float uScale, float vScale) {
        (void)postProcessTexture;
        (void)projection;
        (void)uScale;
        (void)vScale;
    }
    virtual MthMatrix* GetTransform() { return &m_Transform; }
    virtual void SetAlpha(float alpha) { m_Color[3] = alpha; }
    // The new shader first takes the data it lacks from the current one; an owned current
    // shader is deleted.
    virtual void SetShader(HXShader* shader, bool owned);
    virtual void CreateShader() {}
    HXShader* GetShader() const { return m_Shader; }
    bool OwnsShader() const { return m_ShaderOwned != 0; }
    virtual void SetActive(bool active) { m_Active = active ? 1 : 0; }
    virtual bool IsActive() { return m_Active != 0; }
    // An opaque object starts its fade-in from 0, a transparent one its fade-out from 1; the
    // alpha then is the fade's start alpha.
    virtual void BeginFadeIn();
    virtual void BeginFadeOut();
    // Alpha from the time left in the fade.
    virtual void ApplyFade();

    void SetPosition(float x, float y, float z);
    void SetPositionV(const float xyz[3]);
    void GetPosition(float out[3]) const;
    void SetColor(float r, float g, float b, float a);
    void SetColorV(const float rgba[4]);
    // A null pointer is ignored.
    void GetColor(float out[4]) const;
    float GetAlpha() const { return m_Color[3]; }
    bool IsProjected() const { return m_Projected != 0; }
    void SetProjected(bool projected) { m_Projected = projected ? 1 : 0; }
    bool IsVisible() const { return m_Visible != 0; }
    void SetVisible(bool visible) { m_Visible = visible ? 1 : 0; }
    float GetGlowSize() const { return m_GlowSize; }
    // 0 = no glow in the light pass.
    void SetGlowSize(float size) { m_GlowSize = size; }
    // Sets up a fade of `duration` seconds after `delay`; BeginFadeIn or BeginFadeOut then
    // picks the start alpha. A fade-out with destroyWhenFaded removes the object at its end.
    void SetFade(float duration, float delay, bool fadeIn, bool destroyWhenFaded);
    bool IsFading() const { return m_FadeRemaining > 0.0f; }
    float GetFadeStartAlpha() const { return m_FadeStartAlpha; }
    void SetLayerSlot(int32_t slot, int32_t layer) {
        m_Slot = slot;
        m_Layer = layer;
    }
    int32_t GetSlot() const { return m_Slot; }
    int32_t GetLayer() const { return m_Layer; }
    void SetObjectType(int32_t type) { m_ObjectType = type; }
    int32_t GetObjectType() const { return m_ObjectType; }
    int32_t GetClassKind() const { return m_ClassKind; }
    DataTexture* GetTexture() const { return m_Texture; }

    HXLinkedListNode m_Link;  // the engine layer list holding the object

protected:
    // Removes the object through the engine (deleted at once, or for a widget at the widget
    // manager's next update). The caller returns false and touches nothing afterwards.
    void DestroySelf();

    int32_t m_ClassKind = GAMEOBJECT_KIND_BASE;
    int32_t m_ObjectType = GAMEOBJECT_TYPE_NONE;
    MthMatrix m_Transform;
    float m_Color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_Texture = nullptr;  // not owned
    int32_t m_Slot = -1;
    int32_t m_Layer = -1;
    uint8_t m_Active = 0;
    HXShader* m_Shader = nullptr;
    uint8_t m_ShaderOwned = 1;
    float m_FadeDelay = 0.0f;      // seconds before the fade starts
    float m_FadeDuration = 0.0f;   // seconds
    float m_FadeRemaining = 0.0f;  // a fade runs while this is above 0
    uint8_t m_FadeIn = 0;
    uint8_t m_DestroyWhenFaded = 0;
    float m_FadeStartAlpha = 0.0f;
    float m_GlowSize = 0.0f;
    uint8_t m_Projected = 0;  // drawn only by the projected pass
    uint8_t m_Visible = 1;
};

// A textured quad cut from one region of a texture, with three blend modes, scrolling
// texture coordinates, a glow in the light pass, a screen-projected draw, and frame and
// tween animation.
class GameObjectSprite : public GameObject {
public:
    GameObjectSprite();
    ~GameObjectSprite() override;

    void Draw() override;
    // Fade, tween, texture scroll and frames, in that order.
    bool Update(float dt) override;
    void DrawLightPass(float intensity) override;
    void DrawProjected(int postProcessTexture, const MthMatrix* projection, float uScale, float vScale) override;
    void CreateShader() override;

    // Null is ignored; otherwise region 0 at its natural size.
    virtual void SetTexture(DataTexture* texture);
    virtual void SetHalfTexelFix(bool fix) { m_HalfTexelFix = fix ? 1 : 0; }
    virtual bool GetHalfTexelFix() { return m_HalfTexelFix != 0; }
    // A region outside the texture's table is refused with a log line.
    virtual void AnimationSetDisplayedRegion(int32_t region, bool resize);
    virtual int32_t GetDisplayedRegion() { return m_Region; }
    virtual void UpdateUVs();
    virtual void UpdateVertices();
    // The size that shows the region at its natural pixel size.
    virtual void ResizeToRegion();
    // False without a controller or when it composed nothing new.
    virtual bool UpdateObjectAnim(float dt);

    void SetUVScrollSpeed(float x, float y) {
        m_UVScrollSpeed[0] = x;
        m_UVScrollSpeed[1] = y;
    }
    void SetUVOffset(float x, float y);
    void GetUVOffset(float out[2]) const {
        out[0] = m_UVOffset[0];
        out[1] = m_UVOffset[1];
    }
    void SetAdditiveBlend(bool additive) { m_Additive = additive ? 1 : 0; }
    bool IsAdditiveBlend() const { return m_Additive != 0; }
    void SetPremultipliedAlpha(bool premultiplied) { m_Premultiplied = premultiplied ? 1 : 0; }
    // With a texture the size is relative to the texture's image share, else plain.
    void SetSize(float width, float height);
    float GetSizeX() const { return m_Size[0]; }
    float GetSizeY() const { return m_Size[1]; }
    void SetSpriteAnimSet(DataAnimSet* set);
    void PlaySpriteAnim(const char* name, bool resize, bool removeWhenDone);
    // Creates the tween controller on first use.
    void SetObjectAnimSet(DataObjectAnimSet* set);
    bool PlayObjectAnim(const char* name);
    bool IsObjectAnimPlaying() const;
    SpriteAnimController* GetSpriteAnimController() const { return m_pSpriteAnim; }
    ObjectAnimController* GetObjectAnimController() const { return m_pObjectAnim; }
    // Scale factors that show `region` at size (width, height); nothing is written without a
    // texture or for a region without a source size.
    void GetRegionScale(int32_t region, float* sx, float* sy, float width, float height) const;
    // The quad corners (x, y) and their texture coordinates, in the order (-x, -y), (+x, -y),
    // (-x, +y), (+x, +y).
    const float* GetVertices() const { return m_Vertices; }
    const float* GetUVs() const { return m_UVs; }

protected:
    void RebuildIfDirty();
    bool RegionInTexture(int32_t region) const;

    float m_Size[2] = {0.0f, 0.0f};
    uint8_t m_Additive = 0;
    uint8_t m_Premultiplied = 0;  // wins over additive
    float m_UVScrollSpeed[2] = {0.0f, 0.0f};
    float m_UVOffset[2] = {0.0f, 0.0f};
    uint8_t m_UVsDirty = 0;
    uint8_t m_QuadDirty = 0;
    uint8_t m_HalfTexelFix = 0;
    float m_RegionPivot[2] = {0.0f, 0.0f};
    int32_t m_Region = 0;
    SpriteAnimController* m_pSpriteAnim = nullptr;  // owned
    ObjectAnimController* m_pObjectAnim = nullptr;  // owned, made on first use
    float m_Vertices[8] = {};
    float m_UVs[8] = {};
};

// A short-lived sprite that moves, spins, grows or shrinks and fades between two colours,
// then removes itself when its age reaches its lifetime.
class GameObjectSpriteParticle : public GameObjectSprite {
public:
    void Init(const float position[3], const float startColour[4], const float endColour[4], const float velocity[3],
              const float acceleration[3], float lifetime, float startSize, float endSize, float spin);
    // Size, colour and motion from the age before the step; false once the particle is gone.
    bool Update(float dt) override;
    float GetAge() const { return m_age; }

protected:
    float m_age = 0.0f;
    float m_lifetime = 0.0f;
    float m_startSize = 0.0f;
    float m_endSize = 0.0f;
    float m_startColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_endColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_particleVelocity[3] = {};
    float m_acceleration[3] = {};
    float m_spin = 0.0f;  // radians per second about z
    float m_angle = 0.0f;
};

// A textured ribbon between two points (its position is their midpoint), the texture
// repeated along its length and scrolling, with a glow in the light pass.
class GameObjectBeam : public GameObject {
public:
    GameObjectBeam();
    static GameObjectBeam* Create() { return new GameObjectBeam(); }

    void Draw() override;
    bool Update(float dt) override;
    void DrawLightPass(float intensity) override;
    void CreateShader() override;

    void SetTexture(DataTexture* texture);
    void SetRegion(int32_t region);
    void SetStart(const float point[3]);
    void SetEnd(const float point[3]);
    void GetStart(float out[3]) const {
        for (int i = 0; i < 3; ++i)
            out[i] = m_start[i];
    }
    void GetEnd(float out[3]) const {
        for (int i = 0; i < 3; ++i)
            out[i] = m_end[i];
    }
    // Half the beam's width.
    void SetWidth(float width);
    void SetScrollSpeed(float speed) { m_scrollSpeed = speed; }
    void SetTextureRepeat(float factor) { m_textureRepeat = factor; }
    void SetTileByLength(bool tile);
    float GetScrollOffset() const { return m_scrollOffset; }
    // The texture coordinates of the last draw.
    const float* GetUVs() const { return m_beamUVs; }

protected:
    // The draw conditions the glow shares (all but the visible flag).
    bool CanDraw() const;
    void RebuildIfDirty();
    void UpdateCorners();
    void UpdateUVs();
    void Direction(float out[3]) const;

    float m_beamVerts[8] = {};
    float m_beamUVs[8] = {};
    bool m_vertsDirty = false;
    bool m_uvsDirty = false;
    int32_t m_region = 0;
    float m_start[3] = {};
    float m_end[3] = {};
    float m_length = 0.0f;
    float m_textureRepeat = 1.0f;
    float m_width = 0.0f;
    bool m_additive = false;
    float m_scrollSpeed = 0.0f;
    float m_scrollOffset = 0.0f;
    bool m_tileByLength = true;
};

// One line of 8-bit text in an engine layer, drawn with a bitmap font (the object's texture)
// glyph by glyph, centred vertically on the object's origin. Bytes map to glyphs through the
// object's own table; bytes without a glyph are skipped.
class GameObjectText : public GameObject {
public:
    // The buffer's size, its terminating NUL included.
    static constexpr size_t TEXT_CAPACITY = 256;

    GameObjectText();

    // Nothing unless visible, with a font, an alpha above 0 and a text. One 4-vertex strip per
    // glyph, region size times the character scale, the pen starting at the whole number
    // nearest to minus the pen offset.
    void Draw() override;

    void SetFont(DataTexture* font) { m_Texture = font; }
    DataTexture* GetFont() const { return m_Texture; }
    // Copied into the buffer; what does not fit is cut off. Null empties it.
    void SetText(const char* text);
    const char* GetText() const { return m_textBuffer; }
    void SetCharScale(float x, float y) {
        m_charScale[0] = x;
        m_charScale[1] = y;
    }
    void SetPenOffset(float offset) { m_penOffset = offset; }
    void SetAdditive(bool additive) { m_additive = additive; }
    // Texture coordinates moved half a texel inwards.
    void SetHalfTexelFix(bool fix) { m_halfTexelFix = fix; }
    // The glyph of a byte (taken as a signed 8-bit character), or -1.
    static int32_t GlyphForChar(char c);

protected:
    char m_textBuffer[TEXT_CAPACITY] = {};
    float m_charScale[2] = {1.0f, 1.0f};
    float m_penOffset = 0.0f;
    bool m_additive = false;
    bool m_halfTexelFix = false;
};
