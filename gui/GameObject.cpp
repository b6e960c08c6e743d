/*
 * Runs and draws the engine's scene objects: textured quads, the particles built on them, beams
 * stretched between two points, and text drawn glyph by glyph. The base holds a transform, a
 * colour, a fade and a shader, and its Update runs first in those of sprites and beams; a false
 * result means the object has asked the engine to destroy it, so the caller stops there. Sprite
 * and beam setters store values and raise dirty flags, and Draw and DrawLightPass call
 * RebuildIfDirty before they submit a quad. The shaders made by CreateShader point into the
 * object's own arrays, matrix and colour, so new values reach the next draw without touching the
 * shader. Text keeps no such cache and computes its quads during each draw.
 */
#include "gui/GameObject.h"

#include <cmath>
#include <cstring>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HXShaderLightmap.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HelixEngine.h"
#include "gui/GUIXML.h"
#include "gui/ObjectAnimController.h"
#include "gui/SpriteAnimController.h"

namespace {

// Four vertices make a quad as triangles 0-1-2 and 1-2-3, which is why the corner arrays below run
// left, right along one edge and then left, right along the opposite one. Going round the outline
// instead would fold the quad.
constexpr int TRIANGLE_STRIP = 0;

// A size measured against the image's share of the texture; a texture without a share
// (no image) gives 0, so nothing is drawn.
float per_share(float value, float share) { return share > 0.0f ? value / share : 0.0f; }

// Limits a value to 0..1. NaN fails both comparisons and comes out unchanged.
float clamp_unit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

// ---- GameObject ------------------------------------------------------------------------------

GameObject::GameObject() {
    // The link carries the object's own address, so the object must stay where it was built.
    m_Link.m_Data = this;
    MthMatrix_Identity(m_Transform);
}

GameObject::~GameObject() {
    // A shader that is not owned belongs to whoever passed it to SetShader and is left alone.
    if (m_ShaderOwned)
        delete m_Shader;
    m_Shader = nullptr;
}

// Advances the fade and returns false once the object has asked for its own destruction; a derived
// Update must then return false too and do no more work on it.
bool GameObject::Update(float dt) {
    if (!(m_FadeRemaining > 0.0f))
        return true;
    // The delay uses up whole steps: the step that ends it does not shorten the fade as well.
    // Meanwhile the remaining time equals the duration, so ApplyFade holds the start alpha.
    if (m_FadeDelay > 0.0f)
        m_FadeDelay -= dt;
    else
        m_FadeRemaining -= dt;
    ApplyFade();
    // A finished fade-in never destroys the object; a finished fade-out does so if SetFade asked
    // for it. This point is reached once per fade, because later calls leave at the first test.
    if (m_FadeRemaining > 0.0f || m_FadeIn || !m_DestroyWhenFaded)
        return true;
    DestroySelf();
    return false;
}

void GameObject::DestroySelf() {
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->ObjectDestroy(this);
}

// Replaces the shader and its ownership. A null shader leaves the object without one, and the Draw
// methods of sprites and beams then submit nothing.
void GameObject::SetShader(HXShader* shader, bool owned) {
    // The new shader reads the old one here, so this has to come before the delete.
    if (shader != nullptr)
        shader->CopyUnsetFrom(m_Shader);
    // Setting the current shader again must not free it; in that case just the ownership flag
    // changes.
    if (m_ShaderOwned && m_Shader != shader)
        delete m_Shader;
    m_Shader = shader;
    m_ShaderOwned = owned ? 1 : 0;
}

// An object at full alpha would have nothing to fade in, so it starts from 0; a partly transparent
// one continues from its present alpha. BeginFadeOut mirrors this for an invisible object.
void GameObject::BeginFadeIn() {
    if (GetAlpha() == 1.0f)
        SetAlpha(0.0f);
    m_FadeStartAlpha = GetAlpha();
}

void GameObject::BeginFadeOut() {
    if (GetAlpha() == 0.0f)
        SetAlpha(1.0f);
    m_FadeStartAlpha = GetAlpha();
}

// Interpolates from the start alpha to 1 or 0 by the fraction t of the fade still left. With a
// start alpha of 0.2 and a quarter left, a fade-in gives 1 - 0.25 * 0.8 = 0.8 and a fade-out gives
// 0.25 * 0.2 = 0.05.
void GameObject::ApplyFade() {
    // A fade without a length has nothing left to run.
    float t = m_FadeDuration > 0.0f ? m_FadeRemaining / m_FadeDuration : 0.0f;
    float alpha = m_FadeIn ? 1.0f - t * (1.0f - m_FadeStartAlpha) : t * m_FadeStartAlpha;
    // The last step usually takes the remaining time below zero, which makes t negative: a fade-in
    // would pass 1 and a fade-out would fall below 0 without the clamp.
    SetAlpha(clamp_unit(alpha));
}

// Sets up the timing but not the start alpha, which BeginFadeIn and BeginFadeOut record. A
// duration of zero or less starts no fade, since Update skips it, and so destroys nothing either.
void GameObject::SetFade(float duration, float delay, bool fadeIn, bool destroyWhenFaded) {
    m_FadeDuration = duration;
    m_FadeRemaining = duration;
    m_FadeDelay = delay;
    m_FadeIn = fadeIn ? 1 : 0;
    m_DestroyWhenFaded = destroyWhenFaded ? 1 : 0;
}

void GameObject::SetPosition(float x, float y, float z) { MthMatrix_SetTranslationXYZ(m_Transform, x, y, z); }

void GameObject::SetPositionV(const float xyz[3]) {
    if (xyz != nullptr)
        SetPosition(xyz[0], xyz[1], xyz[2]);
}

void GameObject::GetPosition(float out[3]) const {
    if (out == nullptr)
        return;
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

void GameObject::SetColorV(const float rgba[4]) {
    if (rgba != nullptr)
        memcpy(m_Color, rgba, sizeof m_Color);
}

void GameObject::GetColor(float out[4]) const {
    if (out != nullptr)
        memcpy(out, m_Color, sizeof m_Color);
}

// ---- GameObjectSprite ------------------------------------------------------------------------

GameObjectSprite::GameObjectSprite() {
    m_ClassKind = GAMEOBJECT_KIND_SPRITE;
    m_pSpriteAnim = new SpriteAnimController(this);
    // Qualified with the class because a constructor cannot reach an override in a class derived
    // from it.
    GameObjectSprite::CreateShader();
}

GameObjectSprite::~GameObjectSprite() {
    delete m_pSpriteAnim;
    m_pSpriteAnim = nullptr;
    delete m_pObjectAnim;
    m_pObjectAnim = nullptr;
}

// Builds the default shader on this object's own storage. The pointers stay valid as long as the
// object does, provided it is not moved in memory.
void GameObjectSprite::CreateShader() {
    if (m_ShaderOwned)
        delete m_Shader;
    auto* shader = new HXShaderTexColor();
    shader->m_pVertices = m_Vertices;
    shader->m_NumComponents = 2;
    shader->m_pTexCoords = m_UVs;
    shader->m_NumVerts = 4;
    shader->m_pModelMatrix = &m_Transform;
    shader->m_pColor = m_Color;
    m_Shader = shader;
    m_ShaderOwned = 1;
}

// The null test comes first, so callers may use m_Texture freely after a true result.
bool GameObjectSprite::RegionInTexture(int32_t region) const {
    return m_Texture != nullptr && region >= 0 && region < m_Texture->GetRegionCount();
}

// Starts again at region 0 and takes that region's size, so a size set earlier is lost; call
// SetSize afterwards. A null texture is ignored and the current one stays.
void GameObjectSprite::SetTexture(DataTexture* texture) {
    if (texture == nullptr)
        return;
    m_Texture = texture;
    m_Region = 0;
    m_UVsDirty = 1;
    m_QuadDirty = 1;
    ResizeToRegion();
}

// A region that is already shown returns early, even when a resize is asked for. An index outside
// the texture is logged and the old region stays.
void GameObjectSprite::AnimationSetDisplayedRegion(int32_t region, bool resize) {
    if (m_Texture == nullptr || region == m_Region)
        return;
    if (!RegionInTexture(region)) {
        engine_log("AnimationSetDisplayedRegion: region out of range");
        return;
    }
    m_Region = region;
    m_UVsDirty = 1;
    m_QuadDirty = 1;
    if (resize)
        ResizeToRegion();
}

void GameObjectSprite::SetUVOffset(float x, float y) {
    m_UVOffset[0] = x;
    m_UVOffset[1] = y;
    m_UVsDirty = 1;
}

// Sizes are stored divided by the texture's share, the same measure GetRegionScale uses, so the
// share cancels out in the drawn quad. With a share of 0.5 and a region source width of 64,
// SetSize(128) stores 256, the region itself measures 128, and the quad is drawn at scale 2.
// Without a texture the raw values are stored, so set the texture first.
void GameObjectSprite::SetSize(float width, float height) {
    if (m_Texture != nullptr) {
        m_Size[0] = per_share(width, m_Texture->GetTextureWidth());
        m_Size[1] = per_share(height, m_Texture->GetTextureHeight());
    } else {
        m_Size[0] = width;
        m_Size[1] = height;
    }
    m_QuadDirty = 1;
}

// Stores exactly the measure GetRegionScale divides by, so the scale becomes 1 and the region is
// drawn at its own width and height.
void GameObjectSprite::ResizeToRegion() {
    if (m_Texture == nullptr)
        return;
    m_Size[0] = per_share(m_Texture->GetRegSourceWidth(m_Region), m_Texture->GetTextureWidth());
    m_Size[1] = per_share(m_Texture->GetRegSourceHeight(m_Region), m_Texture->GetTextureHeight());
    m_QuadDirty = 1;
}

// Gives the factors that bring the region to the wanted size. An output is left untouched when the
// region or the texture has no extent on that axis, so callers must preset it; UpdateVertices
// presets 1.
void GameObjectSprite::GetRegionScale(int32_t region, float* sx, float* sy, float width, float height) const {
    if (m_Texture == nullptr)
        return;
    float qx = per_share(m_Texture->GetRegSourceWidth(region), m_Texture->GetTextureWidth());
    float qy = per_share(m_Texture->GetRegSourceHeight(region), m_Texture->GetTextureHeight());
    if (qx > 0.0f && sx != nullptr)
        *sx = width / qx;
    if (qy > 0.0f && sy != nullptr)
        *sy = height / qy;
}

// Refreshes the texture coordinates and the region's pivot together. The flag is cleared even when
// the region has no coordinates; the previous values then stay in use until something marks them
// dirty again.
void GameObjectSprite::UpdateUVs() {
    float corners[8];
    if (RegionInTexture(m_Region) && m_Texture->GetTexCoordsForReg(corners, m_Region)) {
        if (m_HalfTexelFix)
            GUIXML::ApplyHalfTexelFix(m_Texture, corners);
        // Corners are stored as u, v pairs, so even indices take the horizontal offset and odd
        // ones the vertical.
        for (int i = 0; i < 8; ++i)
            m_UVs[i] = corners[i] + m_UVOffset[i & 1];
        m_Texture->GetTexOffsetForReg(m_RegionPivot, m_Region);
    }
    m_UVsDirty = 0;
}

void GameObjectSprite::UpdateVertices() {
    if (RegionInTexture(m_Region)) {
        float w = m_Texture->GetRegWidth(m_Region);
        float h = m_Texture->GetRegHeight(m_Region);
        float sx = 1.0f, sy = 1.0f;
        GetRegionScale(m_Region, &sx, &sy, m_Size[0], m_Size[1]);
        // The pivot scales with the quad, so the region keeps its place relative to the object's
        // origin at any size.
        float cx = m_RegionPivot[0] * sx, cy = m_RegionPivot[1] * sy;
        float hx = w * sx * 0.5f, hy = h * sy * 0.5f;
        const float v[8] = {cx - hx, cy - hy, cx + hx, cy - hy, cx - hx, cy + hy, cx + hx, cy + hy};
        memcpy(m_Vertices, v, sizeof v);
    }
    m_QuadDirty = 0;
}

void GameObjectSprite::RebuildIfDirty() {
    // The pivot comes with the UVs, and the vertices are placed around it.
    if (m_UVsDirty)
        UpdateUVs();
    if (m_QuadDirty)
        UpdateVertices();
}

// Projected sprites are skipped here and drawn by DrawProjected. The size and alpha tests are
// written as negated comparisons so that NaN also counts as not drawable.
void GameObjectSprite::Draw() {
    if (!m_Visible || m_Projected || m_Texture == nullptr || !(GetAlpha() > 0.0f) || !(m_Size[0] > 0.0f) ||
        !(m_Size[1] > 0.0f))
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    RebuildIfDirty();
    // Premultiplied wins when both blend flags are set.
    int blend = m_Premultiplied ? HX_BLEND_PREMULTIPLIED : (m_Additive ? HX_BLEND_ADDITIVE : HX_BLEND_ALPHA);
    engine->SetDrawBlend(blend, m_Texture);
    if (m_Shader != nullptr)
        engine->DrawWithShader(TRIANGLE_STRIP, 4, m_Shader, m_Texture);
}

void GameObjectSprite::DrawLightPass(float intensity) {
    if (!(m_GlowSize > 0.0f) || !(GetAlpha() > 0.0f))
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    RebuildIfDirty();
    // The scale applies first, so the glow grows around the object's origin.
    MthMatrix scale, model;
    // Only x and y grow; z keeps its depth.
    MthMatrix_Scale(scale, m_GlowSize, m_GlowSize, 1.0f);
    MthMatrix_Multiply(model, scale, m_Transform);
    // The shader, its matrix and the intensity are locals, so the pointers set here hold for this
    // one call; m_Shader is not involved.
    HXShaderLightmap shader;
    shader.m_pModelMatrix = &model;
    shader.m_pColor = m_Color;
    shader.m_pVertices = m_Vertices;
    shader.m_NumComponents = 2;
    shader.m_pTexCoords = m_UVs;
    shader.m_NumVerts = 4;
    shader.m_pParam = &intensity;
    engine->SetDrawBlend(HX_BLEND_ADDITIVE, nullptr);
    engine->DrawWithShader(TRIANGLE_STRIP, 4, &shader, m_Texture);
}

// Draws the sprite as a window onto a post-process image. The corners are transformed on the CPU
// because their final positions are also needed as texture coordinates.
void GameObjectSprite::DrawProjected(int postProcessTexture, const MthMatrix* projection, float uScale, float vScale) {
    if (!m_Projected)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    MthMatrix combined = m_Transform;
    if (projection != nullptr)
        MthMatrix_Multiply(combined, m_Transform, *projection);
    // This quad is centred on the origin and built straight from m_Size, without the region's
    // pivot or scale, so the dirty flags play no part.
    const float hx = m_Size[0] * 0.5f, hy = m_Size[1] * 0.5f;
    const float corners[8] = {-hx, -hy, hx, -hy, -hx, hy, hx, hy};
    float vertices[8], uvs[8];
    for (int i = 0; i < 4; ++i) {
        MthVector3 p{corners[i * 2], corners[i * 2 + 1], 0.0f};
        MthMatrix_TransformPoint3(combined, p);
        vertices[i * 2] = p.x;
        vertices[i * 2 + 1] = p.y;
        // The quad samples the post-process image at its own place on the screen.
        uvs[i * 2] = (p.x + 1.0f) * 0.5f * uScale;
        // Maps -1..1 to 0..scale: with a scale of 0.5, -1 gives 0, 0 gives 0.25 and 1 gives 0.5.
        uvs[i * 2 + 1] = (p.y + 1.0f) * 0.5f * vScale;
    }
    // The vertices are in clip space already: the projection of the draw is the identity.
    MthMatrix identity;
    MthMatrix_Identity(identity);
    engine->DrawVertList(vertices, 4, 2, TRIANGLE_STRIP, m_Color, engine->GetPostProcessTexture(postProcessTexture),
                         uvs, nullptr, &identity);
}

bool GameObjectSprite::Update(float dt) {
    if (!GameObject::Update(dt))
        return false;
    // Runs after the fade, so an animated alpha replaces the fade's alpha for this frame. Its
    // result is not needed here: false just means there was nothing to apply.
    UpdateObjectAnim(dt);
    if (m_Texture == nullptr)
        return true;
    const float extent[2] = {m_Texture->GetTextureWidth(), m_Texture->GetTextureHeight()};
    for (int axis = 0; axis < 2; ++axis) {
        if (m_UVScrollSpeed[axis] == 0.0f)
            continue;
        // The offset wraps at the texture's share, in either direction, which keeps it small over
        // long runs. With an extent of 0.5, an offset of 0.45 that moves by 0.15 reaches 0.6 and
        // wraps to 0.1. At most one extent is taken off per step.
        float& offset = m_UVOffset[axis];
        offset += dt * m_UVScrollSpeed[axis];
        if (offset > extent[axis])
            offset -= extent[axis];
        else if (offset < -extent[axis])
            offset += extent[axis];
        m_UVsDirty = 1;
    }
    // A false result from the sprite animation ends the whole object, not just the animation.
    if (m_pSpriteAnim != nullptr && !m_pSpriteAnim->Update(dt)) {
        DestroySelf();
        return false;
    }
    return true;
}

bool GameObjectSprite::UpdateObjectAnim(float dt) {
    if (m_pObjectAnim == nullptr)
        return false;
    if (!m_pObjectAnim->Update(dt))
        return false;
    if (m_pObjectAnim->HasTransformOutput())
        m_Transform = m_pObjectAnim->GetTransformOutput();
    if (m_pObjectAnim->HasColorOutput())
        memcpy(m_Color, m_pObjectAnim->GetColorOutput(), sizeof m_Color);
    // Alpha goes last so that the colour copy above does not overwrite it.
    if (m_pObjectAnim->HasAlphaOutput())
        SetAlpha(m_pObjectAnim->GetAlphaOutput());
    return true;
}

void GameObjectSprite::SetSpriteAnimSet(DataAnimSet* set) {
    if (m_pSpriteAnim != nullptr)
        m_pSpriteAnim->SetAnimSet(set);
}

void GameObjectSprite::PlaySpriteAnim(const char* name, bool resize, bool removeWhenDone) {
    if (m_pSpriteAnim != nullptr)
        m_pSpriteAnim->PlayByName(name, removeWhenDone);
    // The resize follows the start of the animation, so it measures whichever region is current by
    // then.
    if (resize)
        ResizeToRegion();
}

// The controller is created on first use; until then PlayObjectAnim returns false and Update has
// no object animation to run.
void GameObjectSprite::SetObjectAnimSet(DataObjectAnimSet* set) {
    if (m_pObjectAnim == nullptr)
        m_pObjectAnim = new ObjectAnimController(this);
    m_pObjectAnim->SetAnimSet(set);
}

bool GameObjectSprite::PlayObjectAnim(const char* name) {
    if (m_pObjectAnim == nullptr)
        return false;
    m_pObjectAnim->Play(name);
    // True says that a controller exists, not that the name was found.
    return true;
}

bool GameObjectSprite::IsObjectAnimPlaying() const { return m_pObjectAnim != nullptr && m_pObjectAnim->IsPlaying(); }

// ---- GameObjectSpriteParticle ----------------------------------------------------------------

void GameObjectSpriteParticle::Init(const float position[3], const float startColour[4], const float endColour[4],
                                    const float velocity[3], const float acceleration[3], float lifetime,
                                    float startSize, float endSize, float spin) {
    // A null array keeps the values already stored, and a null position leaves the particle where
    // it is.
    if (startColour != nullptr)
        memcpy(m_startColour, startColour, sizeof m_startColour);
    if (endColour != nullptr)
        memcpy(m_endColour, endColour, sizeof m_endColour);
    if (velocity != nullptr)
        memcpy(m_particleVelocity, velocity, sizeof m_particleVelocity);
    if (acceleration != nullptr)
        memcpy(m_acceleration, acceleration, sizeof m_acceleration);
    m_lifetime = lifetime;
    m_age = 0.0f;
    m_startSize = startSize;
    m_endSize = endSize;
    m_spin = spin;
    m_angle = 0.0f;
    SetPositionV(position);
    // Set the texture before calling Init: SetSize measures against it, and a later SetTexture
    // would replace this size with the region's.
    SetSize(startSize, startSize);
    SetColorV(m_startColour);
}

bool GameObjectSpriteParticle::Update(float dt) {
    if (!GameObjectSprite::Update(dt))
        return false;
    // A particle without a lifetime has none to divide by: it ends at once.
    if (!(m_lifetime > 0.0f)) {
        DestroySelf();
        return false;
    }
    // Uses the age before this step, so the first update shows the start values, and t stays below
    // 1 because a particle that reaches its lifetime is destroyed below. At age 0.5 of 2, t is
    // 0.25 and a size going from 10 to 30 is 15.
    const float t = m_age / m_lifetime;
    if (m_startSize != m_endSize) {
        float size = m_startSize + (m_endSize - m_startSize) * t;
        SetSize(size, size);
    }
    // Written after the sprite's Update, so these values replace the colour a fade or an object
    // animation has just set.
    for (int i = 0; i < 4; ++i)
        m_Color[i] = m_startColour[i] + (m_endColour[i] - m_startColour[i]) * t;
    float position[3];
    GetPosition(position);
    for (int i = 0; i < 3; ++i) {
        // Velocity changes first and the new value moves the particle: from rest, an acceleration
        // of 10 over 0.1 gives a velocity of 1 and a move of 0.1 in the same step.
        m_particleVelocity[i] += m_acceleration[i] * dt;
        position[i] += m_particleVelocity[i] * dt;
    }
    SetPositionV(position);
    if (m_spin != 0.0f) {
        m_angle += m_spin * dt;
        MthMatrix_SetRotationZ(m_Transform, m_angle);
    }
    m_age += dt;
    if (m_age < m_lifetime)
        return true;
    DestroySelf();
    return false;
}

// ---- GameObjectBeam --------------------------------------------------------------------------

GameObjectBeam::GameObjectBeam() {
    m_ClassKind = GAMEOBJECT_KIND_BEAM;
    GameObjectBeam::CreateShader();
}

void GameObjectBeam::CreateShader() {
    if (m_ShaderOwned)
        delete m_Shader;
    auto* shader = new HXShaderTexColor();
    shader->m_pVertices = m_beamVerts;
    shader->m_NumComponents = 2;
    shader->m_pTexCoords = m_beamUVs;
    shader->m_NumVerts = 4;
    shader->m_pModelMatrix = &m_Transform;
    shader->m_pColor = m_Color;
    m_Shader = shader;
    m_ShaderOwned = 1;
}

// Unlike a sprite, a beam accepts null here; CanDraw then keeps it from being drawn.
void GameObjectBeam::SetTexture(DataTexture* texture) {
    m_Texture = texture;
    m_uvsDirty = true;
}

void GameObjectBeam::SetRegion(int32_t region) {
    m_region = region;
    m_uvsDirty = true;
}

void GameObjectBeam::SetStart(const float point[3]) {
    if (point == nullptr)
        return;
    memcpy(m_start, point, sizeof m_start);
    // The object sits halfway between the ends, and UpdateCorners stores the vertices relative to
    // that point.
    SetPosition((m_start[0] + m_end[0]) * 0.5f, (m_start[1] + m_end[1]) * 0.5f, (m_start[2] + m_end[2]) * 0.5f);
    m_vertsDirty = true;
    // With tiling, the repeat count depends on the length, so moving an end also outdates the
    // texture coordinates.
    if (m_tileByLength)
        m_uvsDirty = true;
}

void GameObjectBeam::SetEnd(const float point[3]) {
    if (point == nullptr)
        return;
    memcpy(m_end, point, sizeof m_end);
    SetPosition((m_start[0] + m_end[0]) * 0.5f, (m_start[1] + m_end[1]) * 0.5f, (m_start[2] + m_end[2]) * 0.5f);
    m_vertsDirty = true;
    if (m_tileByLength)
        m_uvsDirty = true;
}

void GameObjectBeam::SetWidth(float width) {
    m_width = width;
    m_vertsDirty = true;
}

void GameObjectBeam::SetTileByLength(bool tile) {
    m_tileByLength = tile;
    if (tile) {
        MthVector3 a{m_start[0], m_start[1], m_start[2]}, b{m_end[0], m_end[1], m_end[2]};
        m_length = MthVector3_Distance(a, b);
    }
    m_uvsDirty = true;
}

// Unit vector from start to end, or zero when the two coincide, which avoids a division by zero.
void GameObjectBeam::Direction(float out[3]) const {
    float d[3] = {m_end[0] - m_start[0], m_end[1] - m_start[1], m_end[2] - m_start[2]};
    float length = mth_sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int i = 0; i < 3; ++i)
        out[i] = length > 0.0f ? d[i] / length : 0.0f;
}

void GameObjectBeam::UpdateCorners() {
    float d[3];
    Direction(d);
    if (m_tileByLength) {
        MthVector3 a{m_start[0], m_start[1], m_start[2]}, b{m_end[0], m_end[1], m_end[2]};
        m_length = MthVector3_Distance(a, b);
    }
    float p[3];
    GetPosition(p);
    // The direction turned by a quarter in the xy plane, scaled by the width and applied to both
    // sides, so the beam is twice m_width thick. From (0, 0) to (10, 0) with width 2 the offset is
    // (0, 2), and the corners run from -5 to 5 in x and from -2 to 2 in y.
    const float ox = m_width * -d[1], oy = m_width * d[0];
    const float sx = m_start[0] - p[0], sy = m_start[1] - p[1];
    const float ex = m_end[0] - p[0], ey = m_end[1] - p[1];
    const float v[8] = {sx - ox, sy - oy, ex - ox, ey - oy, sx + ox, sy + oy, ex + ox, ey + oy};
    memcpy(m_beamVerts, v, sizeof v);
    m_vertsDirty = false;
}

// Stretches the region along the beam, or repeats it by length when tiling. As with sprites, a
// failed lookup keeps the old coordinates and still clears the flag.
void GameObjectBeam::UpdateUVs() {
    float c[8];
    if (m_Texture != nullptr && m_Texture->GetTexCoordsForReg(c, m_region)) {
        const float du = c[2] - c[0];
        const float pixels = du * m_Texture->GetImageWidth();
        // A region without a width has nothing to repeat: it is shown once.
        const float k = m_tileByLength && pixels != 0.0f ? m_textureRepeat * m_length / pixels : 1.0f;
        const float s = m_scrollOffset;
        const float uv[8] = {c[0] + s, c[1], c[0] + du * k + s, c[3], c[4] + s, c[5], c[4] + du * k + s, c[7]};
        memcpy(m_beamUVs, uv, sizeof uv);
    }
    m_uvsDirty = false;
}

// Corners come first: with tiling, UpdateCorners refreshes m_length, which UpdateUVs reads.
void GameObjectBeam::RebuildIfDirty() {
    if (m_vertsDirty)
        UpdateCorners();
    if (m_uvsDirty)
        UpdateUVs();
}

// Tests what both drawing methods need, including a valid region and two distinct ends; a beam
// without length has no direction to widen across.
bool GameObjectBeam::CanDraw() const {
    return m_Texture != nullptr && GetAlpha() > 0.0f && m_region >= 0 && m_region < m_Texture->GetRegionCount() &&
           m_width > 0.0f && (m_start[0] != m_end[0] || m_start[1] != m_end[1] || m_start[2] != m_end[2]);
}

bool GameObjectBeam::Update(float dt) {
    if (!GameObject::Update(dt))
        return false;
    if (m_scrollSpeed != 0.0f) {
        m_scrollOffset += dt * m_scrollSpeed;
        // Without a texture there is no width to wrap at, so the offset just accumulates.
        if (m_Texture != nullptr) {
            const float w = m_Texture->GetTextureWidth();
            if (m_scrollOffset > w)
                m_scrollOffset -= w;
            else if (m_scrollOffset < -w)
                m_scrollOffset += w;
        }
        m_uvsDirty = true;
    }
    return true;
}

void GameObjectBeam::Draw() {
    if (!m_Visible || !CanDraw())
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    RebuildIfDirty();
    engine->SetDrawBlend(m_additive ? HX_BLEND_ADDITIVE : HX_BLEND_ALPHA, nullptr);
    if (m_Shader != nullptr)
        engine->DrawWithShader(TRIANGLE_STRIP, 4, m_Shader, m_Texture);
}

void GameObjectBeam::DrawLightPass(float intensity) {
    if (!(m_GlowSize > 0.0f) || !CanDraw())
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    RebuildIfDirty();
    float d[3];
    Direction(d);
    float p[3];
    GetPosition(p);
    // The glow widens the beam by the glow size and lengthens it by half the new width at each
    // end, whatever the beam's length. Width 2 and glow 3 give b = 6 and c = 3: a beam from -5 to
    // 5 becomes a quad from -8 to 8, reaching 6 to either side.
    const float b = m_width * m_GlowSize, c = b * 0.5f;
    const float px = b * -d[1], py = b * d[0];  // across the beam
    const float cx = c * d[0], cy = c * d[1];   // along it
    const float sx = m_start[0] - p[0], sy = m_start[1] - p[1];
    const float ex = m_end[0] - p[0], ey = m_end[1] - p[1];
    const float corners[8] = {sx - px - cx, sy - py - cy, ex - px + cx, ey - py + cy,
                              sx + px - cx, sy + py - cy, ex + px + cx, ey + py + cy};
    HXShaderLightmap shader;
    shader.m_pModelMatrix = &m_Transform;
    shader.m_pColor = m_Color;
    shader.m_pVertices = corners;
    shader.m_NumComponents = 2;
    shader.m_pTexCoords = m_beamUVs;
    shader.m_NumVerts = 4;
    shader.m_pParam = &intensity;
    engine->SetDrawBlend(HX_BLEND_ADDITIVE, nullptr);
    engine->DrawWithShader(TRIANGLE_STRIP, 4, &shader, m_Texture);
}

// ---- GameObjectText --------------------------------------------------------------------------

GameObjectText::GameObjectText() { m_ClassKind = GAMEOBJECT_KIND_TEXT; }

void GameObjectText::SetText(const char* text) {
    // Longer text is cut to leave room for the terminator, and the scan stops at that limit. Null
    // gives an empty text, which Draw skips.
    const size_t length = text != nullptr ? strnlen(text, TEXT_CAPACITY - 1) : 0;
    if (length > 0)
        memcpy(m_textBuffer, text, length);
    m_textBuffer[length] = '\0';
}

// Maps a byte to its region in the font texture, or -1 when it has none. Digits take 0 to 9,
// capitals start at 16 and small letters at 42, so 'C' is 18 and 'c' is 44.
int32_t GameObjectText::GlyphForChar(char c) {
    // char may be signed, in which case bytes from 0x80 up would be negative and never match the
    // table.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'A' && byte <= 'Z')
        return 16 + (byte - 'A');
    if (byte >= 'a' && byte <= 'z')
        return 42 + (byte - 'a');
    struct Entry {
        unsigned char m_Byte;
        int16_t m_Glyph;
    };
    static const Entry ENTRIES[] = {
        {' ', 68},   {'!', 70},   {'"', 69},  {'$', 10},   {'%', 79},   {'&', 72},   {'\'', 71},  {'(', 75},
        {')', 76},   {'*', 77},   {'+', 73},  {',', 12},   {'-', 74},   {'.', 11},   {'/', 14},   {':', 13},
        {'?', 15},   {'@', 107},  {'_', 195}, {0x82, 77},  {0x96, 80},  {0x9C, 81},  {0x9F, 84},  {0xA0, 85},
        {0xA1, 91},  {0xA2, 86},  {0xA3, 78}, {0xA4, 83},  {0xA5, 92},  {0xA6, 93},  {0xA7, 95},  {0xA8, 88},
        {0xA9, 87},  {0xAA, 89},  {0xAB, 97}, {0xAC, 98},  {0xAD, 99},  {0xAE, 100}, {0xAF, 101}, {0xB1, 96},
        {0xB2, 102}, {0xB3, 103}, {0xB4, 90}, {0xB5, 104}, {0xB6, 105}, {0xBC, 82},  {0xC2, 106},
    };
    for (const Entry& e : ENTRIES)
        if (e.m_Byte == byte)
            return e.m_Glyph;
    return -1;
}

void GameObjectText::Draw() {
    if (!m_Visible || m_Texture == nullptr || !(GetAlpha() > 0.0f) || m_textBuffer[0] == '\0')
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    engine->SetDrawBlend(m_additive ? HX_BLEND_ADDITIVE : HX_BLEND_ALPHA, m_Texture);
    // The start of the line is rounded to a whole unit, so a pen offset of 12.4 starts at -12;
    // later positions add glyph widths unrounded.
    float x = roundf(-m_penOffset);
    for (const char* p = m_textBuffer; *p != '\0'; ++p) {
        const int32_t glyph = GlyphForChar(*p);
        // A glyph the font lacks has no texture coordinates: skipped without a word.
        if (glyph < 0 || glyph >= m_Texture->GetRegionCount())
            continue;
        float uv[8];
        if (!m_Texture->GetTexCoordsForReg(uv, glyph))
            continue;
        if (m_halfTexelFix)
            GUIXML::ApplyHalfTexelFix(m_Texture, uv);
        const float w = m_Texture->GetRegWidth(glyph) * m_charScale[0];
        const float h = m_Texture->GetRegHeight(glyph) * m_charScale[1];
        // Glyphs are centred on y = 0 and placed in the object's own space; m_Transform then moves
        // the line as a whole.
        const float vertices[12] = {x, -h / 2.0f, 0.0f, x + w, -h / 2.0f, 0.0f,
                                    x, h / 2.0f,  0.0f, x + w, h / 2.0f,  0.0f};
        engine->DrawVertList(vertices, 4, 3, TRIANGLE_STRIP, m_Color, m_Texture, uv, &m_Transform, nullptr);
        // The advance is the scaled glyph width with no extra spacing: from -12, a glyph 10 wide
        // at scale 1.5 moves the pen to 3.
        x += w;
    }
}
