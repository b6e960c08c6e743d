#include "gui/GameObject.h"

#include <cstring>

#include "engine/HXShader.h"

GameObject::GameObject() {
    m_Link.m_Data = this;
    MthMatrix_Identity(m_Transform);
}

GameObject::~GameObject() {
    if (m_ShaderOwned)
        delete m_Shader;
    m_Shader = nullptr;
}

bool GameObject::Update(float dt) {
    (void)dt;
    return true;
}

void GameObject::SetShader(HXShader* shader, bool owned) {
    if (shader != nullptr)
        shader->CopyUnsetFrom(m_Shader);
    if (m_ShaderOwned && m_Shader != shader)
        delete m_Shader;
    m_Shader = shader;
    m_ShaderOwned = owned ? 1 : 0;
}

void GameObject::SetPosition(float x, float y, float z) { MthMatrix_SetTranslationXYZ(m_Transform, x, y, z); }

void GameObject::GetPosition(float out[3]) const {
    MthVector3 t;
    MthMatrix_GetTranslation(m_Transform, t);
    out[0] = t.x;
    out[1] = t.y;
    out[2] = t.z;
}

void GameObject::SetColor(float r, float g, float b, float a) {
    m_Color[0] = r;
    m_Color[1] = g;
    m_Color[2] = b;
    m_Color[3] = a;
}

void GameObject::GetColor(float out[4]) const {
    if (out != nullptr)
        memcpy(out, m_Color, sizeof m_Color);
}

GameObjectSprite::GameObjectSprite() { m_ClassKind = GAMEOBJECT_KIND_SPRITE; }

void GameObjectSprite::SetTexture(DataTexture* texture) {
    if (texture == nullptr)
        return;
    m_Texture = texture;
    m_Region = 0;
}

void GameObjectSprite::AnimationSetDisplayedRegion(int32_t region, bool resize) {
    (void)resize;
    if (m_Texture == nullptr || region == m_Region)
        return;
    m_Region = region;
}

void GameObjectSpriteParticle::Init(const float position[3], const float startColor[4], const float endColor[4],
                                    const float velocity[3], const float acceleration[3], float lifetime,
                                    float startSize, float endSize, float spin) {
    if (position != nullptr)
        SetPosition(position[0], position[1], position[2]);
    if (startColor != nullptr) {
        memcpy(m_StartColor, startColor, sizeof m_StartColor);
        memcpy(m_Color, startColor, sizeof m_Color);
    }
    if (endColor != nullptr)
        memcpy(m_EndColor, endColor, sizeof m_EndColor);
    if (velocity != nullptr)
        memcpy(m_Velocity, velocity, sizeof m_Velocity);
    if (acceleration != nullptr)
        memcpy(m_Acceleration, acceleration, sizeof m_Acceleration);
    m_Lifetime = lifetime;
    m_Age = 0.0f;
    m_StartSize = startSize;
    m_EndSize = endSize;
    m_Spin = spin;
}

bool GameObjectSpriteParticle::Update(float dt) {
    m_Age += dt;
    return true;
}

GameObjectBeam::GameObjectBeam() { m_ClassKind = GAMEOBJECT_KIND_BEAM; }

GameObjectText::GameObjectText() { m_ClassKind = GAMEOBJECT_KIND_TEXT; }
