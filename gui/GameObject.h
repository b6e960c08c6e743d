// Drawable engine objects: the base every sprite, beam, text and widget derives from.
//
// The engine holds game objects in its per-layer lists through the embedded link (whose data
// is the object); GUI widgets live in the widget manager's slot tables instead.
#pragma once

#include <cstdint>

#include "engine/HXLinkedList.h"
#include "engine/Mth.h"

class DataTexture;
class DataAnimSet;
class DataObjectAnimSet;
class HXShader;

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
    // False when the object removed itself (for example at the end of a fade-out).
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
    virtual void SetActive(bool active) { m_Active = active ? 1 : 0; }
    virtual bool IsActive() { return m_Active != 0; }
    virtual void BeginFadeIn() {}
    virtual void BeginFadeOut() {}
    virtual void ApplyFade() {}

    void SetPosition(float x, float y, float z);
    void GetPosition(float out[3]) const;
    void SetColor(float r, float g, float b, float a);
    void GetColor(float out[4]) const;
    float GetAlpha() const { return m_Color[3]; }
    bool IsProjected() const { return m_Projected != 0; }
    void SetProjected(bool projected) { m_Projected = projected ? 1 : 0; }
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
    uint8_t m_Projected = 0;
    uint8_t m_Visible = 1;
};

// A textured quad cut from one region of a texture.
class GameObjectSprite : public GameObject {
public:
    GameObjectSprite();
    virtual void SetTexture(DataTexture* texture);
    virtual void AnimationSetDisplayedRegion(int32_t region, bool resize);
    virtual int32_t GetDisplayedRegion() { return m_Region; }
    void SetAdditiveBlend(bool additive) { m_Additive = additive ? 1 : 0; }
    bool IsAdditiveBlend() const { return m_Additive != 0; }

protected:
    uint8_t m_Additive = 0;
    int32_t m_Region = 0;
};

// A short-lived sprite with start and end colour and size; removes itself when its age
// reaches its lifetime.
class GameObjectSpriteParticle : public GameObjectSprite {
public:
    void Init(const float position[3], const float startColor[4], const float endColor[4], const float velocity[3],
              const float acceleration[3], float lifetime, float startSize, float endSize, float spin);
    bool Update(float dt) override;

protected:
    float m_Velocity[3] = {};
    float m_Acceleration[3] = {};
    float m_StartColor[4] = {1, 1, 1, 1};
    float m_EndColor[4] = {1, 1, 1, 1};
    float m_Lifetime = 0.0f;
    float m_Age = 0.0f;
    float m_StartSize = 0.0f;
    float m_EndSize = 0.0f;
    float m_Spin = 0.0f;
};

// A textured strip between two end points.
class GameObjectBeam : public GameObject {
public:
    GameObjectBeam();
    static GameObjectBeam* Create() { return new GameObjectBeam(); }
    void SetTexture(DataTexture* texture) { m_Texture = texture; }
};

// Text drawn with a bitmap font texture.
class GameObjectText : public GameObject {
public:
    GameObjectText();
    void SetFont(DataTexture* font) { m_Font = font; }
    DataTexture* GetFont() const { return m_Font; }

protected:
    DataTexture* m_Font = nullptr;
};
