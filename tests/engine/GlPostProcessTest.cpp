// The post-processing chain on a headless context: buffers, effect records, the order of the
// passes, what the effects do to the picture, and the screen-warp mesh.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <ostream>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/iPhoneEAGLView.h"
#include "hud/IExternalObject.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

// Stays in the global namespace beside HXPPPass because gtest finds PrintTo by argument-dependent
// lookup, which does not look into the unnamed namespace below. Without it a failed comparison of
// pass lists would print raw bytes.
void PrintTo(const HXPPPass& pass, std::ostream* os) {
    *os << "{kind " << pass.kind << ", " << pass.source << " -> " << pass.target << "}";
}

namespace {

// Returns a fresh copy of the startup settings, so a test may change further fields, such as the
// post-process layer, before it builds its engine.
HelixEngineConfig pp_config() {
    HelixEngineConfig config = helix_startup_config();
    config.m_PostProcessEnabled = 1;
    return config;
}

// An engine whose count of flagged world objects a test can set.
class FlaggingEngine : public HelixEngineiPhone {
public:
    explicit FlaggingEngine(const HelixEngineConfig* config) : HelixEngineiPhone(config) {}
    // Writes the inherited counter directly. A count above zero sends the world into picture
    // buffer P0 even when no effect is switched on.
    void SetDrawnObjectCount(int count) { m_DrawnObjectCount = count; }
};

// Handed to HeadlessEngine as its engine factory. The test's static_cast of Engine() to
// FlaggingEngine is valid only because the object was made here.
HelixEngineiPhone* make_flagging(const HelixEngineConfig* config) { return new FlaggingEngine(config); }

// The world of a frame: paints the left and the right half of the screen and notes which
// frame buffer it was drawn into.
struct WorldPaint : IExternalObject {
    // Both halves start red. Width and height start at 0, which makes the scissor boxes empty, so
    // a test that only checks the target buffer can leave them alone; one that reads pixels must
    // set them to the screen size. The -1 in boundAtDraw marks an object that was not drawn, since
    // no real buffer compares equal to it.
    float left[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    float right[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    int width = 0;
    int height = 0;
    GLint boundAtDraw = -1;

    void Draw(int) override {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundAtDraw);
        // glClear ignores the viewport but respects the scissor box, so two clears are enough to
        // paint two halves without a shader or vertices.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, width / 2, height);
        glClearColor(left[0], left[1], left[2], left[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        // Taking the rest of the width, not width / 2 again, covers odd sizes: 5 pixels split into
        // 2 and 3.
        glScissor(width / 2, 0, width - width / 2, height);
        glClearColor(right[0], right[1], right[2], right[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        // The scissor test and the clear colour are context state. Left as they are, they would
        // clip the passes that follow to the right half and tint any later clear that sets no
        // colour itself.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    }
    void SetColor(float r, float g, float b) {
        const float c[4] = {r, g, b, 1.0f};
        memcpy(left, c, sizeof c);
        memcpy(right, c, sizeof c);
    }
};

// Copies the list the last Draw recorded, so it can be compared whole with an expected vector. A
// count of 0 gives an empty vector.
std::vector<HXPPPass> passes(const iPhoneEAGLView* view) {
    return std::vector<HXPPPass>(view->GetPPPasses(), view->GetPPPasses() + view->GetPPPassCount());
}

// Switches persist from frame to frame, so tests that run several cases on one engine call this
// first to keep one case's effects out of the next.
void switch_all_off(HelixEngineiPhone* engine) {
    for (int effect = 0; effect < HX_PP_EFFECT_COUNT; ++effect)
        engine->SetPPEffect(effect, false, nullptr);
}

HXPPPass pass(int kind, int source, int target) { return HXPPPass{kind, source, target}; }

}  // namespace

TEST(GlPostProcessBuffers, SizesFollowTheScreen) {
    struct Case {
        int width, height;
        float pw, ph, fxw, fxh, wr, fw;
    };
    // Picture textures take the next power of two: 2436 x 1125 gives 4096 x 2048. Effect textures
    // do the same with an eighth of the screen: 304.5 x 140.6 gives 512 x 256. The ratio wr is the
    // used part of the picture width, 2436 / 4096 = 0.5947, and fw is the eighth before rounding
    // up.
    const Case cases[] = {
        {2436, 1125, 4096, 2048, 512, 256, 0.5947f, 304.5f},
        {128, 96, 128, 128, 16, 16, 1.0f, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        HelixEngineConfig config = pp_config();
        HeadlessEngine gl(c.width, c.height, &config);
        iPhoneEAGLView* view = gl.View();
        for (int i = 0; i < 2; ++i) {
            DataTexture* picture = gl.Engine()->GetPostProcessTexture(i);
            DataTexture* fx = view->GetFXTexture(i);
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(fx, nullptr);
            EXPECT_STREQ(picture->GetFileName(), "PostProcessTexture");
            EXPECT_STREQ(fx->GetFileName(), "PPFXTexture");
            EXPECT_FLOAT_EQ(picture->GetImageWidth(), c.pw);
            EXPECT_FLOAT_EQ(picture->GetImageHeight(), c.ph);
            EXPECT_FLOAT_EQ(fx->GetImageWidth(), c.fxw);
            EXPECT_FLOAT_EQ(fx->GetImageHeight(), c.fxh);
            const uint32_t buffers[2] = {view->m_PostProcessFrameBuffer[i], view->m_FXFrameBuffer[i]};
            for (uint32_t fb : buffers) {
                // The completeness check looks at the bound buffer, so each one has to be bound
                // before it is asked about.
                glBindFramebuffer(GL_FRAMEBUFFER, fb);
                EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
            }
        }
        float wr, hr, fw, fh;
        view->GetPostProcessRatios(wr, hr, fw, fh);
        EXPECT_NEAR(wr, c.wr, 1e-4f);
        EXPECT_NEAR(fw, c.fw, 1e-2f);
        EXPECT_FLOAT_EQ(hr, static_cast<float>(c.height) / c.ph);
        // GL keeps an error flag until it is read, so one query at the end also catches errors
        // raised while the buffers were being created.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST(GlPostProcessBuffers, RecordsSwitchesAndTheirLifetime) {
    HelixEngineConfig config = pp_config();
    HeadlessEngine gl(64, 48, &config);
    HelixEngineiPhone* engine = gl.Engine();
    iPhoneEAGLView* view = gl.View();

    // Defaults
    const auto* light = static_cast<const HXPPLightMapData*>(view->GetPPEffectData(HX_PP_LIGHT_MAP));
    const auto* bloom = static_cast<const HXPPBloomData*>(view->GetPPEffectData(HX_PP_BLOOM));
    const auto* saturation = static_cast<const HXPPSaturationData*>(view->GetPPEffectData(HX_PP_SATURATION));
    const auto* colorMod = static_cast<const HXPPColorModData*>(view->GetPPEffectData(HX_PP_COLOR_MOD));
    const auto* warp = static_cast<const HXPPScreenWarpData*>(view->GetPPEffectData(HX_PP_SCREEN_WARP));
    // Stops the test before the reads below go through a null record.
    ASSERT_TRUE(light && bloom && saturation && colorMod && warp);
    EXPECT_FLOAT_EQ(light->m_AmbientColor[3], 0.4f);
    EXPECT_FLOAT_EQ(light->m_LightIntensity, 1.2f);
    EXPECT_EQ(light->m_BlurPasses, 0);
    EXPECT_FLOAT_EQ(bloom->m_Threshold, 0.4f);
    EXPECT_EQ(bloom->m_BlurPasses, 2);
    EXPECT_FLOAT_EQ(saturation->m_Saturation, 1.0f);
    EXPECT_FLOAT_EQ(colorMod->m_Color[3], 0.0f);
    EXPECT_EQ(warp->m_CellSize, 48);
    EXPECT_EQ(warp->m_Width, 1024);
    for (int effect = 0; effect < HX_PP_EFFECT_COUNT; ++effect)
        EXPECT_FALSE(view->IsPPEffectEnabled(effect));

    // A record is copied whole, also when switching off; effect 0 alone is not "active".
    const HXPPBloomData strong{2.5f, 0.1f, 1};
    // The values differ from the defaults checked above, so a match proves the copy took place
    // although the effect stays off.
    engine->SetPPEffect(HX_PP_BLOOM, false, &strong);
    EXPECT_EQ(memcmp(view->GetPPEffectData(HX_PP_BLOOM), &strong, sizeof strong), 0);
    engine->SetPPEffect(HX_PP_LIGHT_MAP, true, nullptr);
    // The light map alone blends onto a world that is already on the screen and needs no picture
    // buffer, as the {0} case of PassOrder shows.
    EXPECT_FALSE(view->ArePPFXActive());
    LogCapture log;
    engine->SetPPEffect(-1, true, nullptr);
    EXPECT_EQ(log.Count("SetPPEffect: no effect -1"), 1);

    // Switches outlive the buffers; records and the mesh go with them and come back fresh.
    engine->SetPPEffect(HX_PP_SCREEN_WARP, true, nullptr);
    // Drops the textures, records and mesh together. The record pointers fetched at the top must
    // not be read after this call.
    engine->EnablePostProcess(false);
    EXPECT_EQ(engine->GetPostProcessTexture(0), nullptr);
    EXPECT_EQ(view->GetPPEffectData(HX_PP_BLOOM), nullptr);
    EXPECT_EQ(view->m_pFXSW_Indices, nullptr);
    EXPECT_TRUE(view->IsPPEffectEnabled(HX_PP_SCREEN_WARP));
    engine->Draw();  // no buffers: the world goes to the screen
    EXPECT_EQ(view->GetPPPassCount(), 0);
    engine->EnablePostProcess(true);
    ASSERT_NE(engine->GetPostProcessTexture(0), nullptr);
    // Asks for the record again because the old one is gone. An intensity of 1.0, not the 2.5
    // written earlier, shows that the defaults are back.
    EXPECT_FLOAT_EQ(static_cast<const HXPPBloomData*>(view->GetPPEffectData(HX_PP_BLOOM))->m_Intensity, 1.0f);
    int columns = 0, rows = 0;
    // The mesh is rebuilt without another SetPPEffect because the warp switch stayed on. Its size
    // comes from the default record: 1024 / 48 is 21 whole cells, hence 22 vertices each way.
    // Callers may pass null for the outputs they don't want.
    engine->GetScreenWarpMesh(nullptr, &columns, &rows, nullptr);
    EXPECT_EQ(columns, 22);
    EXPECT_EQ(rows, 22);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlPostProcessChain, PassOrder) {
    struct Case {
        std::vector<int> effects;
        bool worldInPP;
        std::vector<HXPPPass> passes;
    };
    // Effects are 0 light map, 1 bloom, 2 saturation, 3 colour modulation, 4 warp. Full-picture
    // passes alternate between P0 and P1, and the last one writes to the screen. Bloom works in F0
    // and F1, where its default of two blurs gives two X/Y pairs that end in F0, and only then
    // does it move the picture from P0 to P1. The light map blends into the buffer that holds the
    // world, so in {0, 2} saturation still reads P0. Its default of zero blurs adds no blur
    // passes.
    const Case cases[] = {
        {{}, false, {}},
        {{2}, true, {pass(HX_PP_PASS_SATURATION, HX_PP_P0, HX_PP_SCREEN)}},
        {{1, 3},
         true,
         {pass(HX_PP_PASS_BRIGHT, HX_PP_P0, HX_PP_F0), pass(HX_PP_PASS_BLUR_X, HX_PP_F0, HX_PP_F1),
          pass(HX_PP_PASS_BLUR_Y, HX_PP_F1, HX_PP_F0), pass(HX_PP_PASS_BLUR_X, HX_PP_F0, HX_PP_F1),
          pass(HX_PP_PASS_BLUR_Y, HX_PP_F1, HX_PP_F0), pass(HX_PP_PASS_BLOOM, HX_PP_P0, HX_PP_P1),
          pass(HX_PP_PASS_COLOR_MOD, HX_PP_P1, HX_PP_SCREEN)}},
        {{2, 3, 4},
         true,
         {pass(HX_PP_PASS_SATURATION, HX_PP_P0, HX_PP_P1), pass(HX_PP_PASS_COLOR_MOD, HX_PP_P1, HX_PP_P0),
          pass(HX_PP_PASS_SCREEN_WARP, HX_PP_P0, HX_PP_SCREEN)}},
        {{0},
         false,
         {pass(HX_PP_PASS_LIGHT_LAYERS, HX_PP_NONE, HX_PP_F0), pass(HX_PP_PASS_LIGHT_MAP, HX_PP_F0, HX_PP_SCREEN)}},
        {{0, 2},
         true,
         {pass(HX_PP_PASS_LIGHT_LAYERS, HX_PP_NONE, HX_PP_F0), pass(HX_PP_PASS_LIGHT_MAP, HX_PP_F0, HX_PP_P0),
          pass(HX_PP_PASS_SATURATION, HX_PP_P0, HX_PP_SCREEN)}},
    };
    HelixEngineConfig config = pp_config();
    HeadlessEngine gl(64, 48, &config);
    // Keeps its zero size, since this test compares buffers and passes, not pixels.
    WorldPaint world;
    gl.Engine()->AddWorldLayerExternalObject(&world, 0);
    iPhoneEAGLView* view = gl.View();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.effects));
        switch_all_off(gl.Engine());
        for (int effect : c.effects)
            gl.Engine()->SetPPEffect(effect, true, nullptr);
        gl.Engine()->Draw();
        EXPECT_EQ(passes(view), c.passes);
        // The screen's buffer is asked of the view, not taken to be 0, because the view may render
        // into a frame buffer object of its own.
        const uint32_t worldTarget = c.worldInPP ? view->m_PostProcessFrameBuffer[0] : view->GetViewFrameBuffer();
        EXPECT_EQ(static_cast<uint32_t>(world.boundAtDraw), worldTarget);
        // The UI pass draws onto the screen, blending as usual.
        GLint bound = -1, source = 0;
        // Reads the state Draw leaves behind. The passes bind other targets and change blending,
        // so these checks fail if the chain does not restore both for whatever is drawn next.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glGetIntegerv(GL_BLEND_SRC_RGB, &source);
        EXPECT_EQ(static_cast<uint32_t>(bound), view->GetViewFrameBuffer());
        EXPECT_EQ(glIsEnabled(GL_BLEND), GL_TRUE);
        EXPECT_EQ(source, GL_SRC_ALPHA);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST(GlPostProcessChain, RunsBeforeTheConfiguredWorldLayer) {
    HelixEngineConfig config = pp_config();
    // Layer 0 is then drawn into P0 and goes through the chain, while layer 1 is drawn afterwards
    // straight onto the screen, so the effects don't touch it.
    config.m_PostProcessLayer = 1;
    HeadlessEngine gl(64, 48, &config);
    WorldPaint below, above;
    gl.Engine()->AddWorldLayerExternalObject(&below, 0);
    gl.Engine()->AddWorldLayerExternalObject(&above, 1);
    gl.Engine()->SetPPEffect(HX_PP_SATURATION, true, nullptr);
    gl.Engine()->Draw();
    EXPECT_EQ(static_cast<uint32_t>(below.boundAtDraw), gl.View()->m_PostProcessFrameBuffer[0]);
    EXPECT_EQ(static_cast<uint32_t>(above.boundAtDraw), gl.View()->GetViewFrameBuffer());
    EXPECT_EQ(passes(gl.View()), (std::vector<HXPPPass>{pass(HX_PP_PASS_SATURATION, HX_PP_P0, HX_PP_SCREEN)}));
}

TEST(GlPostProcessChain, FlaggedObjectsWithNoEffectStillReachTheScreen) {
    HelixEngineConfig config = pp_config();
    HeadlessEngine gl(64, 48, &config, true, &make_flagging);
    auto* engine = static_cast<FlaggingEngine*>(gl.Engine());
    WorldPaint world;
    world.width = 64;
    world.height = 48;
    world.SetColor(0.0f, 1.0f, 0.0f);
    engine->AddWorldLayerExternalObject(&world, 0);
    // With no effect on, this count alone redirects the world into P0. A plain copy pass must then
    // bring it to the screen, or the frame would lose the world. Compare the {} case of PassOrder,
    // which has no flagged objects and no passes.
    engine->SetDrawnObjectCount(1);
    engine->Draw();
    EXPECT_EQ(static_cast<uint32_t>(world.boundAtDraw), gl.View()->m_PostProcessFrameBuffer[0]);
    EXPECT_EQ(passes(gl.View()), (std::vector<HXPPPass>{pass(HX_PP_PASS_COPY, HX_PP_P0, HX_PP_SCREEN)}));
    EXPECT_TRUE(rgba_near(gl.PixelAt(32, 24), 0, 255, 0, 255));
}

TEST(GlPostProcessChain, EffectsChangeThePicture) {
    struct Case {
        const char* name;
        float world[3];
        int effect;
        const void* record;
        Rgba expected;
    };
    // With no saturation, pure red becomes a grey of 76, about 0.3 of 255, equal in all three
    // channels.
    const HXPPSaturationData grey{0.0f};
    // Multiplying red by blue would give black. The expected pure blue shows that at alpha 1 the
    // colour replaces the picture.
    const HXPPColorModData blue{{0.0f, 0.0f, 1.0f, 1.0f}};
    const Case cases[] = {
        {"none", {1.0f, 0.0f, 0.0f}, -1, nullptr, {255, 0, 0, 255}},
        {"saturation 0", {1.0f, 0.0f, 0.0f}, HX_PP_SATURATION, &grey, {76, 76, 76, 255}},
        {"colour modulation", {1.0f, 0.0f, 0.0f}, HX_PP_COLOR_MOD, &blue, {0, 0, 255, 255}},
        // Ambient 0.2 at alpha 0.4 and no lights: 0.2 * picture + 0.6 * picture.
        {"light map", {1.0f, 0.0f, 0.0f}, HX_PP_LIGHT_MAP, nullptr, {204, 0, 0, 255}},
        // 0.8 grey is above the threshold; its bloom adds to it up to white.
        {"bloom", {0.8f, 0.8f, 0.8f}, HX_PP_BLOOM, nullptr, {255, 255, 255, 255}},
    };
    HelixEngineConfig config = pp_config();
    HeadlessEngine gl(128, 96, &config);
    WorldPaint world;
    world.width = 128;
    world.height = 96;
    gl.Engine()->AddWorldLayerExternalObject(&world, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switch_all_off(gl.Engine());
        world.SetColor(c.world[0], c.world[1], c.world[2]);
        // An effect of -1 stands for the plain picture, the baseline the other cases differ from.
        if (c.effect >= 0)
            gl.Engine()->SetPPEffect(c.effect, true, c.record);
        gl.Engine()->Draw();
        Rgba got = gl.PixelAt(64, 48);
        // The tolerance of 2 leaves room for rounding in the 8-bit buffers between passes.
        EXPECT_TRUE(rgba_near(got, c.expected.r, c.expected.g, c.expected.b, c.expected.a, 2))
            << got.r << " " << got.g << " " << got.b << " " << got.a;
    }
}

TEST(GlPostProcessChain, WarpOffsetsMoveThePicture) {
    HelixEngineConfig config = pp_config();
    HeadlessEngine gl(128, 96, &config);
    WorldPaint world;
    world.width = 128;
    world.height = 96;
    world.right[0] = 0.0f;
    world.right[2] = 1.0f;  // red left half, blue right half
    gl.Engine()->AddWorldLayerExternalObject(&world, 0);
    gl.Engine()->SetPPEffect(HX_PP_SCREEN_WARP, true, nullptr);
    gl.Engine()->Draw();
    // All offsets are still zero, so the warp pass must show the picture unchanged.
    EXPECT_TRUE(rgba_near(gl.PixelAt(16, 48), 255, 0, 0, 255));
    EXPECT_TRUE(rgba_near(gl.PixelAt(112, 48), 0, 0, 255, 255));
    // The default rectangle is 1024 pixels wide, so 1/16 of it is half this screen.
    float* offsets = nullptr;
    int columns = 0, rows = 0;
    gl.Engine()->GetScreenWarpMesh(&offsets, &columns, &rows, nullptr);
    ASSERT_NE(offsets, nullptr);
    // Offsets are x, y pairs in fractions of the warp rectangle, and only x is set here. 1/16 of
    // 1024 is 64 pixels, so the pixel at x = 16 now samples x = 80, in the blue half.
    for (int k = 0; k < columns * rows; ++k)
        offsets[2 * k] = 1.0f / 16.0f;
    // The offsets were written straight into the engine's mesh; drawing is enough to make them
    // take effect.
    gl.Engine()->Draw();
    EXPECT_TRUE(rgba_near(gl.PixelAt(16, 48), 0, 0, 255, 255));
}

TEST(GlPostProcessWarpMesh, DefaultMesh) {
    HelixEngineConfig config = pp_config();
    HeadlessEngine gl(64, 48, &config);
    iPhoneEAGLView* view = gl.View();
    LogCapture log;
    gl.Engine()->SetPPEffect(HX_PP_SCREEN_WARP, true, nullptr);
    EXPECT_EQ(log.Count("Screen Mesh Created 22 x 22 (484 verts)"), 1);
    float* offsets = nullptr;
    float* vertices = nullptr;
    int columns = 0, rows = 0;
    gl.Engine()->GetScreenWarpMesh(&offsets, &columns, &rows, &vertices);
    EXPECT_EQ(columns, 22);
    EXPECT_EQ(rows, 22);
    ASSERT_NE(offsets, nullptr);
    ASSERT_NE(vertices, nullptr);
    // Vertices are x, y pairs stored row by row and spaced one cell apart: column 2 is 2 * 48 = 96
    // and row 1 is 48.
    EXPECT_FLOAT_EQ(vertices[2 * (1 * 22 + 2)], 96.0f);  // row 1, column 2
    EXPECT_FLOAT_EQ(vertices[2 * (1 * 22 + 2) + 1], 48.0f);
    // Both list sizes are in bytes: 8 for the two floats of a vertex, 2 for an index. The 22 rows
    // form 21 pairs, each with 2 * 22 indices and 2 repeats, so 21 * 46 = 966. The repeats make
    // triangles without area, which join the row pairs into one strip.
    EXPECT_EQ(view->m_FXSW_VertListSize, 484 * 8);
    ASSERT_EQ(view->m_FXSW_IndicesListSize, 966 * 2);
    const uint16_t* indices = view->m_pFXSW_Indices;
    // Row pair 0 runs a, b and ends on b's last vertex twice; row pair 1 starts with b.
    const struct {
        int at;
        int index;
    } expected[] = {{0, 0}, {1, 0}, {2, 22}, {3, 1}, {44, 43}, {45, 43}, {46, 44}, {47, 44}, {48, 22}, {965, 483}};
    for (const auto& e : expected)
        EXPECT_EQ(indices[e.at], e.index) << e.at;
    EXPECT_NE(view->m_pFXSW_IndexVBO, 0u);
    gl.Engine()->SetPPEffect(HX_PP_SCREEN_WARP, false, nullptr);
    // Switching the warp off discards the mesh, so pointers obtained earlier are stale. The call
    // overwrites them with null and sets the counts to 0.
    gl.Engine()->GetScreenWarpMesh(&offsets, &columns, &rows, &vertices);
    EXPECT_EQ(offsets, nullptr);
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlPostProcessWarpMesh, BadRectanglesAreRefused) {
    struct Case {
        HXPPScreenWarpData record;
        bool made;
    };
    // A side has size / cell + 1 vertices, so 40 / 48 + 1 leaves one. For INT_MAX with cells of 1
    // that sum no longer fits an int, and it has to be refused like the rest. The accepted record
    // comes last because the check after the loop reads its mesh.
    const Case cases[] = {
        {{0, 0, 0, 1024, 1024}, false}, {{48, 0, 0, 0, 1024}, false},
        {{48, 0, 0, 1024, -5}, false},  {{48, 0, 0, 40, 1024}, false},  // one vertex a row: no cell
        {{1, 0, 0, 300, 300}, false},                                   // 90,601 vertices
        {{1, 0, 0, 256, 255}, false},                                   // 65,792 vertices
        {{1, 0, 0, INT_MAX, 1}, false}, {{1, 0, 0, 255, 255}, true},  // 65,536 vertices, the most 16-bit indices reach
    };
    HelixEngineConfig config = pp_config();
    HeadlessEngine gl(64, 48, &config);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.record.m_CellSize << " " << c.record.m_Width << "x" << c.record.m_Height);
        LogCapture log;
        gl.Engine()->SetPPEffect(HX_PP_SCREEN_WARP, true, &c.record);
        EXPECT_EQ(log.Count("Screen Mesh failed to create"), c.made ? 0 : 1);
        // A refused record also leaves the effect off, although the call asked for it to be on.
        EXPECT_EQ(gl.View()->IsPPEffectEnabled(HX_PP_SCREEN_WARP), c.made);
        // Starting at -1 exposes counts that were not written: their product would be 1, which
        // matches neither expected value.
        int columns = -1, rows = -1;
        gl.Engine()->GetScreenWarpMesh(nullptr, &columns, &rows, nullptr);
        EXPECT_EQ(columns * rows, c.made ? 65536 : 0);
        gl.Engine()->Draw();  // a refused warp is skipped
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    // Half the byte size is the number of indices. The last one must be 65535, the highest 16-bit
    // value, which shows that the largest mesh does not wrap round to 0.
    EXPECT_EQ(gl.View()->m_pFXSW_Indices[gl.View()->m_FXSW_IndicesListSize / 2 - 1], 65535);
}

TEST(GlPostProcessWarpMesh, TexCoordsFollowTheRectangleAndOffsets) {
    HelixEngineConfig config = pp_config();
    // At 64 x 64 the picture texture has exactly the size of the screen, so a texture coordinate
    // is simply the pixel position / 64.
    HeadlessEngine gl(64, 64, &config);
    // Cells of 16 across 64 pixels give 4 cells and 5 vertices a side, with u and v stepping by
    // 0.25.
    const HXPPScreenWarpData whole{16, 0, 0, 64, 64};
    gl.Engine()->SetPPEffect(HX_PP_SCREEN_WARP, true, &whole);
    iPhoneEAGLView* view = gl.View();
    ASSERT_EQ(view->m_FXSWNumVertsX, 5);
    view->m_pFXSW_TexCoordOffsets[2 * (1 * 5 + 1)] = 0.5f;
    // Offsets reach the texture coordinates only when these are recomputed. Calling it directly
    // lets the test read the numbers without drawing a frame.
    view->UpdateScreenWarpTexCoords();  // the screen projection is current after the first frame
    const float* uv = view->m_pFXSW_TexCoords;
    EXPECT_NEAR(uv[2 * (2 * 5 + 3)], 0.75f, 1e-6f);  // row 2, column 3: undisturbed
    EXPECT_NEAR(uv[2 * (2 * 5 + 3) + 1], 0.5f, 1e-6f);
    EXPECT_NEAR(uv[2 * (1 * 5 + 1)], 0.75f, 1e-6f);  // 0.25 shifted by half the rectangle
    // Only x was shifted, so v keeps its 16 / 64. The value also fixes the direction: v grows with
    // the row number, and a flipped picture would give 0.75.
    EXPECT_NEAR(uv[2 * (1 * 5 + 1) + 1], 0.25f, 1e-6f);
}
