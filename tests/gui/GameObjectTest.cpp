// Game objects without GL: fades, textured sprites, particles and beams, drawn into a
// recording engine.
#include "gui/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/HelixEngine.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// A 64 x 64 image filling its texture: region 0 is 16 x 16 untrimmed, region 1 an 8 x 12
// cut of a 16 x 16 source placed (2, -1) off its centre.
const std::vector<SheetFrame> SHEET = {
    {0, 0, 0, 16, 16, 0, 0, 16, 16},
    {1, 16, 0, 8, 12, 2, -1, 16, 16},
};

// maxU and maxV are the share of the texture that the image covers; the regions stay described on
// a 64 x 64 sheet whatever the share. The function returns void because ASSERT_TRUE leaves it with
// a bare return.
void make_sheet(DataTexture& texture, float maxU = 1.0f, float maxV = 1.0f) {
    gui_texture_sizes(texture, 64.0f * maxU, 64.0f * maxV, maxU, maxV);
    ASSERT_TRUE(gui_texture_regions(texture, SHEET, 64, 64));
}

void expect_floats(const float* got, const std::vector<float>& want, float tolerance = 1e-5f) {
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tolerance) << "value " << i;
}

// Counts its updates; stands behind the objects that remove themselves.
struct CountingSprite : GameObjectSprite {
    // The count goes up before the base update runs, since an update may end with the object
    // deleted and its members gone.
    bool Update(float dt) override {
        ++m_Updates;
        return GameObjectSprite::Update(dt);
    }
    int m_Updates = 0;
};

using GuiGameObject = GuiEngineTest;
using GuiSprite = GuiEngineTest;
using GuiParticle = GuiEngineTest;
using GuiBeam = GuiEngineTest;

}  // namespace

// ---- Fades -----------------------------------------------------------------------------------

TEST_F(GuiGameObject, DelayHoldsTheStartAlphaThenTheFadeRuns) {
    struct Case {
        bool fadeIn;
        float start;
        float half;  // alpha half way through the fade
    };
    // The fade runs from the alpha it starts with to its end, so half way from 0.4 is 0.2 going
    // out and (0.4 + 1) / 2 = 0.7 going in. The last case starts a fade-in at full alpha, which
    // first drops to 0 and so passes 0.5.
    const Case cases[] = {{false, 0.4f, 0.2f}, {true, 0.4f, 0.7f}, {true, 1.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fadeIn ? "fade in" : "fade out");
        GameObject object;
        object.SetAlpha(c.start);
        object.SetFade(1.0f, 0.5f, c.fadeIn, false);
        if (c.fadeIn)
            object.BeginFadeIn();
        else
            object.BeginFadeOut();
        // Read after the fade has begun, because beginning it can change the alpha.
        const float start = object.GetAlpha();
        for (int i = 0; i < 2; ++i) {  // the delay
            EXPECT_TRUE(object.Update(0.25f));
            EXPECT_FLOAT_EQ(object.GetAlpha(), start);
        }
        // The delay of 0.5 is used up, so two steps of 0.25 are half of the fade's 1.0, and the
        // 0.5 that follows ends it.
        object.Update(0.25f);
        object.Update(0.25f);
        EXPECT_NEAR(object.GetAlpha(), c.half, 1e-6f);
        object.Update(0.5f);
        EXPECT_FALSE(object.IsFading());
        EXPECT_FLOAT_EQ(object.GetAlpha(), c.fadeIn ? 1.0f : 0.0f);
        EXPECT_TRUE(object.Update(0.25f));  // idle: nothing changes
    }
}

TEST_F(GuiGameObject, BeginFadeStartsFromTheFarEndOnlyWhenAtTheNearOne) {
    struct Case {
        bool fadeIn;
        float alpha;
        float start;
    };
    // A fade-in at alpha 1 would have nothing to do, so it starts again from 0; a fade-out at 0
    // starts from 1. At 0.3 both go on from where the object is, which avoids a jump when a fade
    // is turned round.
    const Case cases[] = {{true, 1.0f, 0.0f}, {true, 0.3f, 0.3f}, {false, 0.0f, 1.0f}, {false, 0.3f, 0.3f}};
    for (const Case& c : cases) {
        GameObject object;
        object.SetAlpha(c.alpha);
        if (c.fadeIn)
            object.BeginFadeIn();
        else
            object.BeginFadeOut();
        EXPECT_FLOAT_EQ(object.GetAlpha(), c.start) << c.fadeIn << " " << c.alpha;
        EXPECT_FLOAT_EQ(object.GetFadeStartAlpha(), c.start);
    }
}

TEST_F(GuiGameObject, OnlyADestroyingFadeOutLeavesTheEngineList) {
    HXLinkedList* list = m_Engine->World(0);
    GameObjectSprite* in = m_Engine->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, nullptr, 0, 0);
    ASSERT_NE(in, nullptr);
    // The last argument asks for the object to be removed when the fade ends. It has effect for a
    // fade-out alone: this fade-in runs past its 0.5, stops at alpha 1 and stays in the list.
    in->SetFade(0.5f, 0.0f, true, true);
    in->BeginFadeIn();
    EXPECT_TRUE(in->Update(0.25f));
    EXPECT_TRUE(in->Update(0.5f));  // a finished fade-in keeps the object
    EXPECT_FLOAT_EQ(in->GetAlpha(), 1.0f);
    EXPECT_EQ(list->GetCount(), 1);

    GameObjectSprite* out = m_Engine->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, nullptr, 0, 0);
    out->SetFade(0.5f, 0.0f, false, true);
    out->BeginFadeOut();
    EXPECT_TRUE(out->Update(0.25f));
    EXPECT_EQ(list->GetCount(), 2);
    // False tells the caller that the object is gone, so from here on the test looks at the list's
    // count and not at the pointer.
    EXPECT_FALSE(out->Update(0.25f));  // deleted by the engine: not touched again
    EXPECT_EQ(list->GetCount(), 1);

    GameObjectSprite* kept = m_Engine->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, nullptr, 0, 0);
    // Without the flag the faded object stays in the list at alpha 0, next to the one that faded
    // in, which makes two.
    kept->SetFade(0.5f, 0.0f, false, false);
    kept->BeginFadeOut();
    EXPECT_TRUE(kept->Update(1.0f));
    EXPECT_FLOAT_EQ(kept->GetAlpha(), 0.0f);
    EXPECT_EQ(list->GetCount(), 2);
}

// Objects that remove themselves in the engine's own walk: the walk goes on to the next one
// (AddressSanitizer reports any touch of a removed object).
TEST_F(GuiGameObject, EngineWalkGoesOnPastObjectsThatRemoveThemselves) {
    HXLinkedList* list = m_Engine->World(0);
    // Both the fade and the particle's life last 0.25, so the first two objects remove themselves
    // in one engine update of that length, one right after the other.
    GameObjectSprite* fading = m_Engine->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, nullptr, 0, 0);
    fading->SetFade(0.25f, 0.0f, false, true);
    fading->BeginFadeOut();
    const float origin[3] = {0, 0, 0};
    ASSERT_NE(m_Engine->CreateParticleObject(GAMEOBJECT_TYPE_WORLD, nullptr, 0, 0, origin, nullptr, nullptr, nullptr,
                                             nullptr, false, 0.25f, 1.0f, 1.0f, 0.0f),
              nullptr);
    auto* last = new CountingSprite();
    last->SetObjectType(GAMEOBJECT_TYPE_WORLD);
    last->SetLayerSlot(0, 0);
    ASSERT_TRUE(list->Add(&last->m_Link));
    ASSERT_EQ(list->GetCount(), 3);
    m_Engine->Update(0.25f);
    EXPECT_EQ(list->GetCount(), 1);
    // One update per walk: the sprite is neither skipped when those before it go nor visited
    // twice.
    EXPECT_EQ(last->m_Updates, 1);
    m_Engine->Update(0.25f);
    EXPECT_EQ(last->m_Updates, 2);
}

// ---- Sprites ---------------------------------------------------------------------------------

TEST_F(GuiSprite, ScrollOffsetWrapsOnlyPastTheTextureShare) {
    // The image covers half the texture's width and height: the offsets wrap at 0.5.
    struct Case {
        float speedX, speedY;
        float atShare[2];  // after 4 steps: exactly the share, not wrapped
        float wrapped[2];  // after the fifth
    };
    // Four steps of 0.125 give exactly 0.5, which equals the share and is kept; the fifth gives
    // 0.625 and wraps to 0.125. A negative speed mirrors this at -0.5. These steps are exact in
    // binary, so rounding cannot decide the comparison.
    const Case cases[] = {{0.125f, 0.0f, {0.5f, 0.0f}, {0.125f, 0.0f}},
                          {0.0f, -0.125f, {0.0f, -0.5f}, {0.0f, -0.125f}}};
    for (const Case& c : cases) {
        DataTexture texture;
        make_sheet(texture, 0.5f, 0.5f);
        GameObjectSprite sprite;
        sprite.SetTexture(&texture);
        sprite.SetUVScrollSpeed(c.speedX, c.speedY);
        for (int i = 0; i < 4; ++i)
            sprite.Update(1.0f);
        float offset[2];
        sprite.GetUVOffset(offset);
        expect_floats(offset, {c.atShare[0], c.atShare[1]});
        sprite.Update(1.0f);
        sprite.GetUVOffset(offset);
        expect_floats(offset, {c.wrapped[0], c.wrapped[1]});
        // The offset reaches the coordinates at the next draw.
        sprite.Draw();
        ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
        // The first corner lies at u 0 and v 0.25 (16 / 64) without scrolling, so the offset is
        // simply added to both.
        EXPECT_NEAR(m_Engine->m_Draws[0].U(0), c.wrapped[0], 1e-6f);
        EXPECT_NEAR(m_Engine->m_Draws[0].V(0), 0.25f + c.wrapped[1], 1e-6f);
        m_Engine->Clear();
    }
}

TEST_F(GuiSprite, NothingToShowDrawsNothingButStillUpdates) {
    DataTexture texture;
    make_sheet(texture);
    struct Case {
        const char* what;
        float width, height, alpha;
        bool visible;
    };
    // Each case after the first spoils one condition and leaves the others good, so a missing draw
    // has a single cause.
    const Case cases[] = {{"drawn", 16, 16, 1, true},
                          {"width 0", 0, 16, 1, true},
                          {"height 0", 16, 0, 1, true},
                          {"alpha 0", 16, 16, 0, true},
                          {"hidden", 16, 16, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Engine->Clear();
        GameObjectSprite sprite;
        sprite.SetTexture(&texture);
        sprite.SetSize(c.width, c.height);
        sprite.SetAlpha(c.alpha);
        sprite.SetVisible(c.visible);
        // Scrolling is set to show that time goes on for a sprite that is not drawn: its offset
        // still moves by 0.25.
        sprite.SetUVScrollSpeed(0.25f, 0.0f);
        sprite.Draw();
        EXPECT_EQ(m_Engine->m_Draws.size(), std::string(c.what) == "drawn" ? 1u : 0u);
        EXPECT_TRUE(sprite.Update(1.0f));
        float offset[2];
        sprite.GetUVOffset(offset);
        EXPECT_FLOAT_EQ(offset[0], 0.25f);
    }
    GameObjectSprite bare;  // no texture
    bare.SetSize(16, 16);
    bare.Draw();
    EXPECT_TRUE(bare.Update(1.0f));
    EXPECT_EQ(m_Engine->m_Draws.size(), 0u);
}

TEST_F(GuiSprite, SetTextureNullChangesNothing) {
    DataTexture texture;
    make_sheet(texture);
    GameObjectSprite sprite;
    sprite.SetTexture(&texture);
    // Region and size are moved off their defaults first, or a null texture that reset them would
    // go unnoticed.
    sprite.AnimationSetDisplayedRegion(1, false);
    sprite.SetSize(20, 10);
    sprite.SetTexture(nullptr);
    EXPECT_EQ(sprite.GetTexture(), &texture);
    EXPECT_EQ(sprite.GetDisplayedRegion(), 1);
    EXPECT_FLOAT_EQ(sprite.GetSizeX(), 20.0f);
    EXPECT_FLOAT_EQ(sprite.GetSizeY(), 10.0f);
    // A new texture starts at region 0 at its natural size.
    DataTexture other;
    make_sheet(other, 0.5f, 1.0f);
    sprite.SetTexture(&other);
    EXPECT_EQ(sprite.GetDisplayedRegion(), 0);
    EXPECT_FLOAT_EQ(sprite.GetSizeX(), 32.0f);  // 16 source pixels over a share of 0.5
    EXPECT_FLOAT_EQ(sprite.GetSizeY(), 16.0f);
}

TEST_F(GuiSprite, RegionsOutsideTheTableAreRefused) {
    DataTexture texture;
    make_sheet(texture);
    GameObjectSprite sprite;
    sprite.AnimationSetDisplayedRegion(1, false);  // no texture: ignored
    EXPECT_EQ(sprite.GetDisplayedRegion(), 0);
    sprite.SetTexture(&texture);
    LogCapture log;
    // The sheet has regions 0 and 1, so 2 is the first index past the end. A refused index leaves
    // the displayed region as it was.
    for (int region : {-1, 2, 1000}) {
        sprite.AnimationSetDisplayedRegion(region, true);
        EXPECT_EQ(sprite.GetDisplayedRegion(), 0) << region;
    }
    EXPECT_EQ(log.Count("AnimationSetDisplayedRegion: region out of range"), 3);
    EXPECT_EQ(log.Count("RegIndex"), 0);  // no accessor was asked for them
}

TEST_F(GuiSprite, BlendPerFlagPairPremultipliedWins) {
    DataTexture texture;
    make_sheet(texture);
    struct Case {
        bool additive, premultiplied;
        int blend;
    };
    const Case cases[] = {{false, false, HX_BLEND_ALPHA},
                          {true, false, HX_BLEND_ADDITIVE},
                          {false, true, HX_BLEND_PREMULTIPLIED},
                          {true, true, HX_BLEND_PREMULTIPLIED}};
    for (const Case& c : cases) {
        m_Engine->Clear();
        GameObjectSprite sprite;
        sprite.SetTexture(&texture);
        sprite.SetAdditiveBlend(c.additive);
        sprite.SetPremultipliedAlpha(c.premultiplied);
        sprite.Draw();
        ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
        const DrawRecord& d = m_Engine->m_Draws[0];
        EXPECT_EQ(d.m_Blend, c.blend) << c.additive << c.premultiplied;
        EXPECT_EQ(d.m_BlendTexture, &texture);  // the texture environment follows the texture
        EXPECT_TRUE(d.m_WithShader);
        EXPECT_EQ(d.m_ShaderKind, 1);
        EXPECT_EQ(d.m_Primitive, 0);
        EXPECT_EQ(d.m_Count, 4);
        EXPECT_EQ(d.m_Texture, &texture);
    }
}

TEST_F(GuiSprite, QuadAndUVsOfRegions) {
    DataTexture texture;
    make_sheet(texture);
    // Half a texel of the 64-pixel sheet. The fix moves each coordinate inwards by it, so that
    // filtering at the region's border does not reach into the neighbour.
    const float h = 0.5f / 64.0f;
    struct Case {
        const char* what;
        int region;
        bool halfTexel;
        std::vector<float> vertices;
        std::vector<float> uvs;
    };
    // The trimmed quad is 8 x 12 around (2, -1): x from 2 - 4 = -2 to 6, y from -1 - 6 = -7 to 5.
    // The half-texel fix changes the texture coordinates and leaves the vertices alone.
    const Case cases[] = {
        {"untrimmed", 0, false, {-8, -8, 8, -8, -8, 8, 8, 8}, {0, 0.25f, 0.25f, 0.25f, 0, 0, 0.25f, 0}},
        {"trimmed", 1, false, {-2, -7, 6, -7, -2, 5, 6, 5}, {0.25f, 0.1875f, 0.375f, 0.1875f, 0.25f, 0, 0.375f, 0}},
        {"trimmed, half-texel fix",
         1,
         true,
         {-2, -7, 6, -7, -2, 5, 6, 5},
         {0.25f + h, 0.1875f - h, 0.375f - h, 0.1875f - h, 0.25f + h, h, 0.375f - h, h}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Engine->Clear();
        GameObjectSprite sprite;
        sprite.SetTexture(&texture);
        sprite.SetHalfTexelFix(c.halfTexel);
        sprite.AnimationSetDisplayedRegion(c.region, true);
        sprite.SetPosition(100, 50, 0);
        sprite.Draw();
        ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
        const DrawRecord& d = m_Engine->m_Draws[0];
        ASSERT_EQ(d.m_Components, 2);
        expect_floats(d.m_Vertices, c.vertices);
        expect_floats(d.m_UVs, c.uvs);
        ASSERT_TRUE(d.m_HasModel);
        EXPECT_FLOAT_EQ(d.m_Model.m[9], 100.0f);  // the transform places the quad
    }
    // Twice the natural size through the size, and the region scale behind it.
    GameObjectSprite sprite;
    sprite.SetTexture(&texture);
    sprite.SetSize(32, 8);
    float sx = 0, sy = 0;
    // The scale is the size over the region's source size: 32 / 16 = 2 and 8 / 16 = 0.5.
    sprite.GetRegionScale(0, &sx, &sy, sprite.GetSizeX(), sprite.GetSizeY());
    EXPECT_FLOAT_EQ(sx, 2.0f);
    EXPECT_FLOAT_EQ(sy, 0.5f);
    // There is no draw here to rebuild the geometry, so it is asked for directly.
    sprite.UpdateUVs();
    sprite.UpdateVertices();
    expect_floats(sprite.GetVertices(), {-16, -4, 16, -4, -16, 4, 16, 4});
}

TEST_F(GuiSprite, ProjectedSpriteIsDrawnOnlyByTheProjectedPass) {
    DataTexture texture, postProcess;
    make_sheet(texture);
    // The projected pass takes its texture from the engine's post-process slot of the same index,
    // 1 here, and not from the sprite.
    m_Engine->m_PostProcess[1] = &postProcess;
    GameObjectSprite plain;
    plain.SetTexture(&texture);
    MthMatrix projection;
    MthMatrix_Scale(projection, 1.0f / 32.0f, 1.0f / 16.0f, 1.0f);
    // A sprite that is not marked as projected ignores this pass, just as a projected one ignores
    // Draw() below.
    plain.DrawProjected(1, &projection, 1.0f, 0.5f);
    EXPECT_EQ(m_Engine->m_Draws.size(), 0u);

    GameObjectSprite sprite;
    sprite.SetTexture(&texture);  // 16 x 16
    sprite.SetProjected(true);
    sprite.SetPosition(8, 4, 0);
    sprite.Draw();
    EXPECT_EQ(m_Engine->m_Draws.size(), 0u);
    sprite.DrawProjected(1, &projection, 1.0f, 0.5f);
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
    const DrawRecord& d = m_Engine->m_Draws[0];
    EXPECT_FALSE(d.m_WithShader);
    EXPECT_EQ(d.m_Texture, &postProcess);
    EXPECT_EQ(d.m_Count, 4);
    EXPECT_EQ(d.m_Components, 2);
    // Corners (8 -+ 8, 4 -+ 8) through the projection.
    expect_floats(d.m_Vertices, {0, -0.25f, 0.5f, -0.25f, 0, 0.75f, 0.5f, 0.75f});
    // The coordinates come from the clip-space corners, taken from -1..1 to 0..1 and multiplied by
    // the two shares passed in, 1.0 and 0.5: (0 + 1) / 2 = 0.5 for u, and (-0.25 + 1) / 2 * 0.5 =
    // 0.1875 for v.
    expect_floats(d.m_UVs, {0.5f, 0.1875f, 0.75f, 0.1875f, 0.5f, 0.4375f, 0.75f, 0.4375f});
    EXPECT_FALSE(d.m_HasModel);
    ASSERT_TRUE(d.m_HasProjection);  // the identity: the vertices are in clip space
    EXPECT_FLOAT_EQ(d.m_Projection.m[0], 1.0f);
    EXPECT_FLOAT_EQ(d.m_Projection.m[9], 0.0f);
}

TEST_F(GuiSprite, GlowIsATemporaryLightMapDrawAroundTheOrigin) {
    DataTexture texture;
    make_sheet(texture);
    GameObjectSprite sprite;
    sprite.SetTexture(&texture);
    sprite.SetPosition(10, 20, 0);
    sprite.DrawLightPass(0.75f);
    EXPECT_EQ(m_Engine->m_Draws.size(), 0u);  // no glow size
    sprite.SetGlowSize(2.0f);
    sprite.SetVisible(false);  // the light pass does not ask
    sprite.DrawLightPass(0.75f);
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
    const DrawRecord& d = m_Engine->m_Draws[0];
    EXPECT_EQ(d.m_ShaderKind, 11);
    EXPECT_EQ(d.m_Blend, HX_BLEND_ADDITIVE);
    ASSERT_TRUE(d.m_HasParam);
    EXPECT_FLOAT_EQ(d.m_Param, 0.75f);
    ASSERT_TRUE(d.m_HasModel);
    EXPECT_FLOAT_EQ(d.m_Model.m[0], 2.0f);
    EXPECT_FLOAT_EQ(d.m_Model.m[4], 2.0f);
    EXPECT_FLOAT_EQ(d.m_Model.m[9], 10.0f);  // scaled in object space, then placed
    EXPECT_FLOAT_EQ(d.m_Model.m[10], 20.0f);
    // The glow's scale lives in the matrix of this one draw; the sprite's own vertices keep their
    // natural 16 x 16.
    expect_floats(d.m_Vertices, {-8, -8, 8, -8, -8, 8, 8, 8});
    sprite.SetAlpha(0.0f);
    sprite.DrawLightPass(0.75f);
    EXPECT_EQ(m_Engine->m_Draws.size(), 1u);
}

// ---- Particles -------------------------------------------------------------------------------

TEST_F(GuiParticle, ColourAndSizeFollowTheAgeAndTheEndDestroysIt) {
    DataTexture texture;
    make_sheet(texture);
    const float origin[3] = {0, 0, 0};
    const float red[4] = {1, 0, 0, 1};
    const float clearBlue[4] = {0, 0, 1, 0};
    // The numbers at the end are the lifetime 1, the start size 2, the end size 4 and no spin.
    GameObjectSpriteParticle* p = m_Engine->CreateParticleObject(
        GAMEOBJECT_TYPE_WORLD, &texture, 0, 2, origin, red, clearBlue, nullptr, nullptr, true, 1.0f, 2.0f, 4.0f, 0.0f);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsAdditiveBlend());
    EXPECT_FLOAT_EQ(p->GetSizeX(), 2.0f);
    float colour[4];
    p->GetColor(colour);
    expect_floats(colour, {1, 0, 0, 1});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(p->Update(0.25f));
    // The third update used the age before it: half the life.
    p->GetColor(colour);
    expect_floats(colour, {0.5f, 0, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(p->GetSizeX(), 3.0f);
    EXPECT_EQ(m_Engine->World(2)->GetCount(), 1);
    // The fourth step brings the age to the lifetime. The engine deletes the particle, so nothing
    // reads p after this and the list is checked instead.
    EXPECT_FALSE(p->Update(0.25f));  // the fourth: gone
    EXPECT_EQ(m_Engine->World(2)->GetCount(), 0);
}

TEST_F(GuiParticle, MovesAcceleratesAndSpins) {
    const float start[3] = {1, 2, 3};
    const float velocity[3] = {4, 0, 0};
    const float acceleration[3] = {0, 8, 0};
    GameObjectSpriteParticle* p =
        m_Engine->CreateParticleObject(GAMEOBJECT_TYPE_WORLD, nullptr, 0, 0, start, nullptr, nullptr, velocity,
                                       acceleration, false, 10.0f, 1, 1, 2.0f);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Update(0.25f));
    float position[3];
    p->GetPosition(position);
    // The velocity is stepped first, 8 * 0.25 = 2 in y, and the new velocity moves the particle: 2
    // + 2 * 0.25 = 2.5. With the old velocity y would have stayed at 2.
    expect_floats(position, {2.0f, 2.5f, 3.0f});  // velocity (4, 2, 0) after the step
    // A spin of 2.0 over 0.25 turns it by 0.5 radians, whose cosine and sine are expected in the
    // transform.
    EXPECT_NEAR(p->GetTransform()->m[0], std::cos(0.5f), 1e-6f);
    EXPECT_NEAR(p->GetTransform()->m[1], std::sin(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(p->GetAge(), 0.25f);
}

TEST_F(GuiParticle, NoLifetimeEndsAtTheFirstUpdate) {
    const float origin[3] = {0, 0, 0};
    // Zero or negative, the particle is still created; its first update removes it from the list
    // and returns false, so p is not used again.
    for (float lifetime : {0.0f, -1.0f}) {
        GameObjectSpriteParticle* p = m_Engine->CreateParticleObject(
            GAMEOBJECT_TYPE_WORLD, nullptr, 0, 0, origin, nullptr, nullptr, nullptr, nullptr, false, lifetime, 1, 2, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->Update(0.25f)) << lifetime;
        EXPECT_EQ(m_Engine->World(0)->GetCount(), 0);
    }
}

// ---- Beams -----------------------------------------------------------------------------------

namespace {

// A 64-pixel image filling its texture, two 32-pixel regions side by side.
void make_beam_texture(DataTexture& texture) {
    gui_texture_sizes(texture, 64, 64, 1, 1);
    texture.SetRegionGrid(2, 1);
}

// Returns null if the engine creates no beam. from and to must each hold three floats, since their
// data is passed on as bare pointers. The tests do not delete the result.
GameObjectBeam* make_beam(RecordingEngine& engine, DataTexture* texture, const std::vector<float>& from,
                          const std::vector<float>& to, float width) {
    GameObjectBeam* beam = engine.CreateBeamObject(GAMEOBJECT_TYPE_WORLD, texture, 1);
    if (beam == nullptr)
        return nullptr;
    beam->SetStart(from.data());
    beam->SetEnd(to.data());
    beam->SetWidth(width);
    return beam;
}

}  // namespace

TEST_F(GuiBeam, CornersAroundTheMidpoint) {
    DataTexture texture;
    make_beam_texture(texture);
    struct Case {
        const char* what;
        std::vector<float> from, to;
        std::vector<float> position, corners;
    };
    // The width of 4 is laid off on both sides of the line, so the beam is 8 across. Corners 0 and
    // 1 are the start and the end on one side. Along y the sides are at x 4 and -4. A beam along z
    // has no direction in the xy plane, so its corners collapse to 0, but it is still drawn.
    const Case cases[] = {
        {"along x", {0, 0, 0}, {100, 0, 0}, {50, 0, 0}, {-50, -4, 50, -4, -50, 4, 50, 4}},
        {"along y", {0, 0, 0}, {0, 10, 0}, {0, 5, 0}, {4, -5, 4, 5, -4, -5, -4, 5}},
        {"vertical: degenerate", {0, 0, 0}, {0, 0, 10}, {0, 0, 5}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Engine->Clear();
        GameObjectBeam* beam = make_beam(*m_Engine, &texture, c.from, c.to, 4);
        ASSERT_NE(beam, nullptr);
        float position[3];
        beam->GetPosition(position);
        expect_floats(position, c.position);
        beam->Draw();
        ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
        const DrawRecord& d = m_Engine->m_Draws[0];
        EXPECT_EQ(d.m_Blend, HX_BLEND_ALPHA);
        EXPECT_EQ(d.m_ShaderKind, 1);
        EXPECT_EQ(d.m_Texture, &texture);
        expect_floats(d.m_Vertices, c.corners);
        EXPECT_FLOAT_EQ(d.m_Model.m[10], c.position[1]);
    }
}

TEST_F(GuiBeam, TextureRepeatsOncePerRegionWidthAlongTheLength) {
    DataTexture texture;
    make_beam_texture(texture);
    DataTexture narrow;  // region 1 has no width
    gui_texture_sizes(narrow, 64, 64, 1, 1);
    ASSERT_TRUE(gui_texture_regions(narrow, {{0, 0, 0, 32, 16, 0, 0, 32, 16}, {1, 32, 0, 0, 16, 0, 0, 0, 16}}, 64, 64));
    struct Case {
        const char* what;
        DataTexture* texture;
        int region;
        bool tile;
        float repeat;
        float span;  // u of corner 1 minus u of corner 0
    };
    // The span is length over region width, times repeat, times the region's own u width of 0.5:
    // 128 / 32 * 0.5 = 2, and twice that with repeat 2. Without tiling the region is stretched
    // once over the beam and the repeat is ignored.
    const Case cases[] = {
        {"128 long over 32 pixels", &texture, 0, true, 1, 2.0f},
        {"repeat 2", &texture, 1, true, 2, 4.0f},
        {"not tiled", &texture, 0, false, 2, 0.5f},
        {"region without a width", &narrow, 1, true, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Engine->Clear();
        GameObjectBeam* beam = make_beam(*m_Engine, c.texture, {0, 0, 0}, {128, 0, 0}, 2);
        beam->SetRegion(c.region);
        beam->SetTextureRepeat(c.repeat);
        beam->SetTileByLength(c.tile);
        beam->Draw();
        const float* uv = beam->GetUVs();
        // Both long edges are measured, because texture coordinates that differ between them would
        // shear the image.
        EXPECT_NEAR(uv[2] - uv[0], c.span, 1e-5f);
        EXPECT_NEAR(uv[6] - uv[4], c.span, 1e-5f);
        EXPECT_FLOAT_EQ(uv[1], uv[3]);
        // A region without a width would put a zero into the division by the region width; the
        // result must still be a finite number.
        EXPECT_TRUE(std::isfinite(uv[2]));
    }
}

TEST_F(GuiBeam, ScrollWrapsOnceByTheTextureShare) {
    DataTexture texture;
    make_beam_texture(texture);
    GameObjectBeam* beam = make_beam(*m_Engine, &texture, {0, 0, 0}, {32, 0, 0}, 2);
    // Without tiling the region keeps its plain u of 0 to 0.5, so the scroll offset can be read
    // straight from the coordinates: 0 - 0.25 and 0.5 - 0.25.
    beam->SetTileByLength(false);
    beam->SetScrollSpeed(-0.25f);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(beam->Update(1.0f));
    // Four steps of -0.25 reach exactly -1, the whole texture, and are kept. The fifth gives
    // -1.25, and one share is added back to leave -0.25.
    EXPECT_FLOAT_EQ(beam->GetScrollOffset(), -1.0f);
    beam->Update(1.0f);
    EXPECT_FLOAT_EQ(beam->GetScrollOffset(), -0.25f);
    beam->Draw();
    EXPECT_FLOAT_EQ(beam->GetUVs()[0], -0.25f);
    EXPECT_FLOAT_EQ(beam->GetUVs()[2], 0.25f);
}

TEST_F(GuiBeam, DrawsOnlyWithEverythingItNeeds) {
    DataTexture texture;
    make_beam_texture(texture);
    struct Case {
        const char* what;
        void (*spoil)(GameObjectBeam&);
        bool glows;  // the light pass does not ask for visibility
    };
    // Each function breaks one thing on an otherwise drawable beam. Region 2 is the first past the
    // two of the grid. A beam with coincident ends has no length and is not drawn, unlike the one
    // along z above, which has a length.
    const Case cases[] = {
        {"no texture", [](GameObjectBeam& b) { b.SetTexture(nullptr); }, false},
        {"alpha 0", [](GameObjectBeam& b) { b.SetAlpha(0); }, false},
        {"region -1", [](GameObjectBeam& b) { b.SetRegion(-1); }, false},
        {"region past the table", [](GameObjectBeam& b) { b.SetRegion(2); }, false},
        {"no width", [](GameObjectBeam& b) { b.SetWidth(0); }, false},
        {"coincident ends",
         [](GameObjectBeam& b) {
             const float p[3] = {3, 3, 0};
             b.SetStart(p);
             b.SetEnd(p);
         },
         false},
        {"hidden", [](GameObjectBeam& b) { b.SetVisible(false); }, true},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Engine->Clear();
        GameObjectBeam* beam = make_beam(*m_Engine, &texture, {0, 0, 0}, {10, 0, 0}, 2);
        // Needed for the light pass: without a glow size it draws nothing, and the cases that
        // expect no glow would pass for the wrong reason.
        beam->SetGlowSize(1.0f);
        c.spoil(*beam);
        beam->Draw();
        EXPECT_EQ(m_Engine->m_Draws.size(), 0u);
        beam->DrawLightPass(1.0f);
        EXPECT_EQ(m_Engine->m_Draws.size(), c.glows ? 1u : 0u);
    }
    EXPECT_EQ(log.Count("RegIndex"), 0);  // bad regions are never looked up
}

TEST_F(GuiBeam, GlowExtendsTheBeamBothWays) {
    DataTexture texture;
    make_beam_texture(texture);
    GameObjectBeam* beam = make_beam(*m_Engine, &texture, {0, 0, 0}, {100, 0, 0}, 4);
    beam->DrawLightPass(0.5f);
    EXPECT_EQ(m_Engine->m_Draws.size(), 0u);  // no glow size
    beam->SetGlowSize(2.0f);
    beam->DrawLightPass(0.5f);
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);
    const DrawRecord& d = m_Engine->m_Draws[0];
    EXPECT_EQ(d.m_ShaderKind, 11);
    EXPECT_EQ(d.m_Blend, HX_BLEND_ADDITIVE);
    EXPECT_FLOAT_EQ(d.m_Param, 0.5f);
    // 2 x 8 wide, 4 further out at each end.
    expect_floats(d.m_Vertices, {-54, -8, 54, -8, -54, 8, 54, 8});
    // The longer and wider quad keeps the same coordinates, so the glow stretches the beam's
    // texture and does not repeat it further.
    expect_floats(d.m_UVs, std::vector<float>(beam->GetUVs(), beam->GetUVs() + 8));  // the beam's own
}
