// The GL view on a headless context: main loop, frame passes, buffers, touches and caches.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/GLUtils.h"
#include "engine/HXShader.h"
#include "engine/HXShaderUniColor.h"
#include "engine/iPhoneEAGLView.h"
#include "hud/IExternalObject.h"
#include "platform/iPhoneEAGLViewController.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace {

// Notes each step before passing it on to the base class, so m_Steps holds the dt values exactly
// as the engine received them, in call order.
class RecordingEngine : public HelixEngineiPhone {
public:
    explicit RecordingEngine(const HelixEngineConfig* config) : HelixEngineiPhone(config) {}
    void Update(float dt) override {
        m_Steps.push_back(dt);
        HelixEngineiPhone::Update(dt);
    }
    std::vector<float> m_Steps;
};

// HeadlessEngine is given this function to build its engine. The static_casts to RecordingEngine
// in the tests are valid only because the engine came from here.
HelixEngineiPhone* make_recording(const HelixEngineConfig* config) { return new RecordingEngine(config); }

// Asks GL itself instead of the view's cache, so a test can tell when the two disagree.
bool attribute_enabled(int index) {
    GLint enabled = 0;
    glGetVertexAttribiv(static_cast<GLuint>(index), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    return enabled != 0;
}

}  // namespace

TEST(GlViewMainLoop, FrameTimeIsClamped) {
    HeadlessEngine gl(64, 48, nullptr, true, &make_recording);
    auto* engine = static_cast<RecordingEngine*>(gl.Engine());
    iPhoneEAGLView* view = gl.View();
    // With the clock reset at 100.0 and the earlier steps dropped, the three updates below measure
    // 5 s, 1 ms and 50 ms.
    view->UseManualClock(100.0);
    view->ResetTElapse();
    engine->m_Steps.clear();
    view->SetManualTime(105.0);  // a 5 s pause
    view->MainUpdate();
    view->SetManualTime(105.001);  // 1 ms later
    view->MainUpdate();
    view->SetManualTime(105.051);
    view->MainUpdate();
    ASSERT_EQ(engine->m_Steps.size(), 3u);
    // The 5 s pause is cut to 1.0 and the 1 ms step is raised to 1/256 s, about 3.9 ms; both are
    // the limits themselves, so they compare exactly. The 50 ms step lies between the limits and
    // passes through. It gets a tolerance because it is a difference of two clock readings near
    // 105.
    EXPECT_EQ(engine->m_Steps[0], 1.0f);
    EXPECT_EQ(engine->m_Steps[1], 1.0f / 256.0f);
    EXPECT_NEAR(engine->m_Steps[2], 0.05f, 1e-5f);
}

TEST(GlViewMainLoop, HeadlessTurnsStepOneSixtieth) {
    HeadlessEngine gl(64, 48, nullptr, false, &make_recording);
    auto* engine = static_cast<RecordingEngine*>(gl.Engine());
    iPhoneEAGLView* view = gl.View();
    // No manual clock is set here, so the even steps checked below come from the loop's headless
    // pacing and do not depend on how fast the test runs.
    for (int i = 0; i < 3; ++i) {
        bool ticked = false;
        EXPECT_TRUE(view->RunLoopOnce(&ticked));
        EXPECT_TRUE(ticked);
    }
    EXPECT_TRUE(view->IsFrameBufferCreated());  // the first turn laid the view out
    EXPECT_EQ(view->GetTickCount(), 3);
    ASSERT_EQ(engine->m_Steps.size(), 3u);
    for (float dt : engine->m_Steps)
        EXPECT_NEAR(dt, 1.0f / 60.0f, 1e-6f);
    // The layout drew once, then each turn presented a frame.
    EXPECT_EQ(view->GetContext()->GetPresentCount(), 4);
}

TEST(GlViewMainLoop, TargetRateChoosesTheTrigger) {
    struct Case {
        float rate;
        bool displayLink;
        double interval;
    };
    // Rates 60 and 30 are served by the display link, while 50 needs a timer of 1/50 = 0.02 s. A
    // configured 30 still starts the link at 60, so its tick interval stays 1/60; the link drops
    // to 30 only through SetTargetFramerate, as shown further down.
    const Case cases[] = {{60.0f, true, 1.0 / 60.0}, {30.0f, true, 1.0 / 60.0}, {50.0f, false, 0.02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        HelixEngineConfig config = helix_startup_config();
        config.m_TargetFrameRate = c.rate;
        HeadlessEngine gl(32, 32, &config, false);
        iPhoneEAGLView* view = gl.View();
        ASSERT_NE(view, nullptr);
        // Exactly one of the two triggers may exist, or the view would be updated twice or not at
        // all.
        EXPECT_EQ(view->GetDisplayLink() != nullptr, c.displayLink);
        EXPECT_EQ(view->GetUpdateTimer() != nullptr, !c.displayLink);
        if (c.displayLink)
            EXPECT_EQ(view->GetDisplayLink()->preferredFramesPerSecond, 60);
        else
            EXPECT_DOUBLE_EQ(view->GetUpdateTimer()->interval, 0.02);
        EXPECT_DOUBLE_EQ(view->GetTickInterval(), c.interval);
    }
    // A display link takes a new rate as its preferred rate; a timer is replaced.
    HeadlessEngine link(32, 32, nullptr, false);
    link.Engine()->SetTargetFramerate(30.0f);
    EXPECT_EQ(link.View()->GetDisplayLink()->preferredFramesPerSecond, 30);
    EXPECT_EQ(link.Engine()->GetConfig().m_TargetFrameRate, 30.0f);
    HelixEngineConfig config = helix_startup_config();
    config.m_TargetFrameRate = 50.0f;
    HeadlessEngine timer(32, 32, &config, false);
    // The engine started on a timer and stays on one: a rate of 25 gives an interval of 1/25 =
    // 0.04 s.
    timer.Engine()->SetTargetFramerate(25.0f);
    EXPECT_DOUBLE_EQ(timer.View()->GetUpdateTimer()->interval, 0.04);
}

TEST(GlViewFrame, OnlyTheFirstFrameClearsColourUnlessAsked) {
    HeadlessEngine gl(64, 48, nullptr, false);
    // Red is painted first so that a cleared frame (black) and an uncleared one (still red) give
    // different pixels.
    gl.Fill(1, 0, 0, 1);
    gl.View()->LayoutSubviews();  // draws the first frame
    EXPECT_TRUE(rgba_near(gl.PixelAt(10, 10), 0, 0, 0, 255));
    // The second frame draws over whatever the buffer holds, so the red survives. Code that leaves
    // parts of the screen undrawn has to ask for the clear through SetClearEveryFrame.
    gl.Fill(1, 0, 0, 1);
    gl.Engine()->Draw();
    EXPECT_TRUE(rgba_near(gl.PixelAt(10, 10), 255, 0, 0, 255));
    gl.Engine()->SetClearEveryFrame(true);
    gl.Engine()->Draw();
    EXPECT_TRUE(rgba_near(gl.PixelAt(10, 10), 0, 0, 0, 255));
}

TEST(GlViewFrame, PassesCallTheGraphicsHandlerInOrder) {
    // The numbers stand for the expected order: before the scene, before the UI, after the whole
    // draw.
    struct Handler : IExternalObject {
        std::vector<int> calls;
        void OnPreDraw() override { calls.push_back(1); }
        void OnPreUIDraw() override { calls.push_back(2); }
        void OnPostDraw() override { calls.push_back(3); }
    } handler;
    HeadlessEngine gl;
    // The engine is given the address of a local. The handler is declared before gl, so it
    // outlives the engine, and it is also taken out at the end.
    gl.Engine()->SetExternalGfxContextHandler(&handler);
    gl.Engine()->Draw();
    EXPECT_EQ(handler.calls, (std::vector<int>{1, 2, 3}));
    // A paused Draw must not reach a single pass, so the handler's three earlier calls remain the
    // only ones. The pause is counted and needs its matching false.
    gl.Engine()->PauseDraw(true);
    gl.Engine()->Draw();
    EXPECT_EQ(handler.calls.size(), 3u);
    gl.Engine()->PauseDraw(false);
    gl.Engine()->ClearExternalGfxContextHandler();
}

TEST(GlViewFrame, ScreenProjectionIsBufferPixels) {
    HeadlessEngine gl(80, 60);
    int w = 0, h = 0;
    gl.Engine()->GetWindowSize(&w, &h);
    EXPECT_EQ(w, 80);
    EXPECT_EQ(h, 60);
    EXPECT_EQ(gl.Engine()->GetConfig().m_ScreenWidth, 80);
    EXPECT_EQ(gl.Engine()->GetConfig().m_ContentScale, 1.0f);
    MthMatrix projection;
    gl.Engine()->GetProjectionMatrix(&projection);
    // The corner (80, 60) has to reach (1, 1) in clip space, as in 2 * 80 / 80 - 1 = 1. That makes
    // one unit one buffer pixel, with y growing upwards.
    MthVector3 corner{80.0f, 60.0f, 0.0f};
    MthMatrix_TransformPoint3(projection, corner);
    EXPECT_FLOAT_EQ(corner.x, 1.0f);
    EXPECT_FLOAT_EQ(corner.y, 1.0f);
    // An engine without a view answers 1024 (see EngineWithoutView), so 2048 or more shows that
    // the view was asked.
    EXPECT_GE(gl.Engine()->GetMaxTextureSize(), 2048);
}

TEST(GlViewBuffers, OffScreenBufferOfScreenSizeIsRaisedToPowersOfTwo) {
    HeadlessEngine gl(2436, 1125);
    // A size of -1 stands for the screen's own size. The picture stays 2436 x 1125, while each
    // side of the texture grows to the next power of two, 4096 x 2048. Whoever samples it must
    // scale the coordinates, for example to 2436 / 4096, about 0.595, for the right edge.
    gl.Engine()->CreateOffScreenBuffer(-1, -1);
    iPhoneEAGLView* view = gl.View();
    EXPECT_EQ(view->GetOffScreenBufferWidth(), 2436);
    EXPECT_EQ(view->GetOffScreenBufferHeight(), 1125);
    DataTexture* texture = gl.Engine()->GetOffScreenTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_FLOAT_EQ(texture->GetTexturePixelWidth(), 4096.0f);
    EXPECT_FLOAT_EQ(texture->GetTexturePixelHeight(), 2048.0f);
    EXPECT_FLOAT_EQ(texture->GetImageWidth(), 2436.0f);
    gl.Engine()->RenderToOffScreenBuffer();
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    // The viewport covers the picture and not the whole texture; otherwise the scene would be
    // stretched into the padding.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 2436);
    EXPECT_EQ(viewport[3], 1125);
    // The same size again changes nothing.
    gl.Engine()->CreateOffScreenBuffer(-1, -1);
    // The same pointer means the texture was not made anew, so a holder of the earlier pointer can
    // keep using it.
    EXPECT_EQ(gl.Engine()->GetOffScreenTexture(), texture);
    gl.Engine()->RenderToBackBuffer();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlViewBuffers, DepthBufferIsClearedEveryFrame) {
    HelixEngineConfig config = helix_startup_config();
    // A size of -1 on both sides asks for a depth buffer that matches the screen.
    config.m_ScreenDepthBufferWidth = -1;
    config.m_ScreenDepthBufferHeight = -1;
    HeadlessEngine gl(64, 48, &config);
    EXPECT_NE(gl.View()->GetScreenDepthBuffer(), 0u);
    // The status query looks at the framebuffer that is bound, so the view's own must be bound
    // first.
    glBindFramebuffer(GL_FRAMEBUFFER, gl.View()->GetViewFrameBuffer());
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    // GL starts with GL_LESS, so finding GL_LEQUAL proves that the engine set it. With it,
    // geometry drawn again at the same depth still passes.
    GLint func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(func, GL_LEQUAL);
    // A size of 0 x 0 removes the buffer, and the name goes back to 0, which GL never gives to a
    // real renderbuffer.
    gl.Engine()->CreateScreenDepthBuffer(0, 0);
    EXPECT_EQ(gl.View()->GetScreenDepthBuffer(), 0u);
}

// The screen has no depth buffer unless the configuration asks for one (nothing the game draws
// tests depth); one asked for follows the screen to a new size.
TEST(GlViewBuffers, DepthOnlyWhereAskedForAndResizedWithTheScreen) {
    // GL_DEPTH_BITS describes the bound framebuffer, hence the bind inside the helper. The start
    // value of -1 keeps a failed query apart from a true 0.
    const auto depth_bits = [](const HeadlessEngine& gl) {
        glBindFramebuffer(GL_FRAMEBUFFER, gl.View()->GetViewFrameBuffer());
        GLint bits = -1;
        glGetIntegerv(GL_DEPTH_BITS, &bits);
        return bits;
    };
    {
        HeadlessEngine gl(64, 48);
        EXPECT_EQ(gl.View()->GetScreenDepthBuffer(), 0u);
        EXPECT_EQ(depth_bits(gl), 0);
    }
    HelixEngineConfig config = helix_startup_config();
    config.m_ScreenDepthBufferWidth = -1;
    config.m_ScreenDepthBufferHeight = -1;
    HeadlessEngine gl(64, 48, &config);
    EXPECT_GT(depth_bits(gl), 0);
    // Colour and depth must change size together. ES 2 treats attachments of different sizes as
    // incomplete, so a depth buffer left at 64 x 48 would show up in the status check, and the
    // width query below checks the new size directly.
    ASSERT_TRUE(gl.View()->Resize(80, 40));
    glBindFramebuffer(GL_FRAMEBUFFER, gl.View()->GetViewFrameBuffer());
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    EXPECT_GT(depth_bits(gl), 0);
    GLint width = 0;
    glBindRenderbuffer(GL_RENDERBUFFER, gl.View()->GetScreenDepthBuffer());
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlViewTargets, BadIndicesAndEmptyTargetsAreRefused) {
    HeadlessEngine gl;
    LogCapture log;
    gl.Engine()->RenderToPPBuffer(-1);
    gl.Engine()->RenderToPPBuffer(2);
    gl.Engine()->RenderToPPBuffer(0);  // no post-process buffer: nothing is bound
    EXPECT_EQ(log.Count("renderToPPBuffer: no post-process buffer -1"), 1);
    // A refused target must leave the view's framebuffer bound, so that whatever is drawn next
    // still lands on the screen.
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), gl.View()->GetViewFrameBuffer());
    gl.Engine()->RenderToOffScreenBuffer();
    EXPECT_EQ(log.Count("renderToOffScreenBuffer: there is no off-screen buffer"), 1);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), gl.View()->GetViewFrameBuffer());
    // Both calls ask for an effect to be switched on, but neither index exists, so the active flag
    // has to stay false.
    gl.Engine()->SetPPEffect(-3, true, nullptr);
    gl.Engine()->SetPPEffect(9, true, nullptr);
    EXPECT_FALSE(gl.View()->ArePPFXActive());
    EXPECT_EQ(gl.Engine()->GetPostProcessTexture(0), nullptr);
    EXPECT_EQ(gl.Engine()->GetPostProcessTexture(-1), nullptr);
}

TEST(GlViewState, ScissorAndContextSaveRestore) {
    HeadlessEngine gl;
    gl.Engine()->SetScissorRect(1, 2, 3, 4);
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_TRUE);
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[2], 3);
    // A nested scissor wholly outside its parent is an empty box, which still clips.
    gl.Engine()->SetScissorRect(0, 0, 0, 0);
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_TRUE);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[2], 0);
    EXPECT_EQ(box[3], 0);
    // Gives PushContext an enabled scissor to save; the box from the step above was empty.
    gl.Engine()->SetScissorRect(1, 2, 3, 4);
    gl.Engine()->PushContext(true);
    gl.Engine()->ClearScissorRect();
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE);
    // These two changes go straight to GL without the engine knowing. PopContext therefore has to
    // restore real GL state and not just the engine's own notes.
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_CULL_FACE);
    gl.Engine()->PopContext(true);
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_TRUE);
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_FALSE);
    // GL's default source factor is GL_ONE and the test has just set GL_ONE too, so GL_SRC_ALPHA
    // can only be the value in force at the push.
    GLint src = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    gl.Engine()->ClearScissorRect();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlViewVertexArrays, RepeatedListMakesNoGLCalls) {
    HeadlessEngine gl;
    iPhoneEAGLView* view = gl.View();
    // GL and the cache must agree at the start. With all eight arrays on in both, the list {1, 0}
    // leaves two to keep and six to switch off; membership counts, not the order in the list.
    for (int i = 0; i < 8; ++i)
        glEnableVertexAttribArray(static_cast<GLuint>(i));
    for (int i = 0; i < 8; ++i)
        view->m_bVertexAttribArrayActive[i] = true;
    const int list[2] = {1, 0};
    gl.Engine()->ActivateVertexArrays(list, 2);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(attribute_enabled(i), i < 2) << i;
        EXPECT_EQ(view->IsVertexArrayActive(i), i < 2) << i;
    }
    // Behind the cache's back: the same list again must leave GL alone.
    glDisableVertexAttribArray(0);
    gl.Engine()->ActivateVertexArrays(list, 2);
    // Array 0 stays off because the repeated list was recognised and no GL call went out. Code
    // that switches arrays directly in GL must put them back itself, or the cache goes on
    // describing a state that is gone.
    EXPECT_FALSE(attribute_enabled(0));
    EXPECT_TRUE(attribute_enabled(1));
}

TEST(GlViewVertexArrays, BadLocationsAreLoggedAndSkipped) {
    HeadlessEngine gl;
    LogCapture log;
    // Locations run from 0 to 7, so -1 and 8 lie just outside on either side. -1 is also what GL
    // returns for an attribute the program lacks. The good location 2 comes last to show that a
    // bad one does not end the loop.
    const int list[3] = {-1, 8, 2};
    gl.Engine()->ActivateVertexArrays(list, 3);
    EXPECT_EQ(log.Count("GL ERROR! BAD VERTEX ARRAY INDEX OF -1"), 1);
    EXPECT_EQ(log.Count("GL ERROR! BAD VERTEX ARRAY INDEX OF 8"), 1);
    EXPECT_TRUE(attribute_enabled(2));
    EXPECT_TRUE(gl.View()->IsVertexArrayActive(2));
    // The query has to check its range too, as -1 would otherwise read in front of the cache
    // array.
    EXPECT_FALSE(gl.View()->IsVertexArrayActive(-1));
    gl.Engine()->ActivateVertexArrays(nullptr, 3);  // nothing listed: nothing changes
    EXPECT_TRUE(attribute_enabled(2));
}

TEST(GlViewTouches, PositionsAreConvertedAndTracked) {
    HeadlessEngine gl(64, 48);
    iPhoneEAGLView* view = gl.View();
    HelixEngineiPhone* engine = gl.Engine();
    // The fields are the finger's id and its position, with y counted down from the top. The
    // engine counts y up from the bottom, so 8 becomes 48 - 8 = 40.
    host::HostTouch a{7, 10.0f, 8.0f};
    view->TouchesBegan(&a, 1);
    ASSERT_EQ(engine->GetTouchCount(), 1);
    // The dictionary maps a finger's id to its engine slot. The slot is looked up because nothing
    // promises its number; a negative result means the finger is not tracked.
    int slot = view->GetTouchesDict().Find(7);
    ASSERT_GE(slot, 0);
    EXPECT_FLOAT_EQ(engine->GetTouchPosition(slot).x, 10.0f);
    EXPECT_FLOAT_EQ(engine->GetTouchPosition(slot).y, 40.0f);  // 48 - 8
    view->TouchesBegan(&a, 1);                                 // already tracked
    EXPECT_EQ(engine->GetTouchCount(), 1);
    // The id stays 7, so the move must update the same slot and not take a new one.
    a.x = 20.0f;
    view->TouchesMoved(&a, 1);
    EXPECT_FLOAT_EQ(engine->GetTouchPosition(slot).x, 20.0f);
    view->TouchesEnded(&a, 1);
    EXPECT_EQ(engine->GetTouchCount(), 0);
    EXPECT_EQ(view->GetTouchesDict().Count(), 0);
    // This finger never began. Its move and end must be ignored, and the count must not fall below
    // 0.
    host::HostTouch stranger{99, 1.0f, 1.0f};
    view->TouchesMoved(&stranger, 1);
    view->TouchesEnded(&stranger, 1);
    EXPECT_EQ(engine->GetTouchCount(), 0);
}

TEST(GlViewTouches, NinthFingerIsNotTrackedAndLayoutForgetsTouches) {
    HeadlessEngine gl(64, 48);
    iPhoneEAGLView* view = gl.View();
    HelixEngineiPhone* engine = gl.Engine();
    host::HostTouch fingers[9];
    // Ids are the index plus one, so fingers[8] carries id 9, the one that finds all eight slots
    // taken.
    for (int i = 0; i < 9; ++i)
        fingers[i] = host::HostTouch{i + 1, static_cast<float>(i), 1.0f};
    view->TouchesBegan(fingers, 9);
    EXPECT_EQ(engine->GetTouchCount(), 8);
    EXPECT_EQ(view->GetTouchesDict().Find(9), -1);
    // The end of an untracked finger must not free a slot that belongs to another. A cancel of a
    // tracked one does free its slot: 8 - 1 = 7.
    view->TouchesEnded(&fingers[8], 1);
    EXPECT_EQ(engine->GetTouchCount(), 8);
    view->TouchesCancelled(&fingers[0], 1);
    EXPECT_EQ(engine->GetTouchCount(), 7);

    // A layout frees every slot; the view's old touches must not move a new finger's slot.
    view->LayoutSubviews();
    EXPECT_EQ(engine->GetTouchCount(), 0);
    host::HostTouch fresh{50, 30.0f, 30.0f};
    view->TouchesBegan(&fresh, 1);
    int slot = view->GetTouchesDict().Find(50);
    ASSERT_GE(slot, 0);
    // fingers[1] was tracked before the layout and its old slot may now belong to id 50. A stale
    // dictionary entry would let this move write x = 1 over the 30 checked below.
    view->TouchesMoved(&fingers[1], 1);
    EXPECT_FLOAT_EQ(engine->GetTouchPosition(slot).x, 30.0f);
    // Called on the engine, yet it empties the view's dictionary as well; both sides have to
    // forget together.
    engine->ResetTouches();
    EXPECT_EQ(view->GetTouchesDict().Count(), 0);
}

TEST(GlViewFixedFunction, VertexListDrawsOnTheFixedFunctionApi) {
    HelixEngineConfig config = helix_startup_config();
    // 0 selects the fixed-function API, where start-up would ask for ES 2 with 1.
    config.m_GraphicsAPI = 0;
    HeadlessEngine gl(64, 48, &config);
    ASSERT_NE(gl.View(), nullptr);
    gl.Fill(0, 0, 0, 1);
    // Four corners of three floats each, in zigzag order, span the square from 8 to 24. Pixel (16,
    // 16) lies inside it and (40, 40) well outside.
    const float v[12] = {8, 8, 0, 24, 8, 0, 8, 24, 0, 24, 24, 0};
    const float yellow[4] = {1, 1, 0, 1};
    gl.Engine()->DrawVertList(v, 4, 3, 0, yellow, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(rgba_near(gl.PixelAt(16, 16), 255, 255, 0, 255));
    EXPECT_TRUE(rgba_near(gl.PixelAt(40, 40), 0, 0, 0, 255));
    gl.Engine()->PushContext(true);
    gl.Engine()->PopContext(true);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlViewErrorCheck, OffUnlessTheEnvironmentAsks) {
    HeadlessEngine gl;
    // With the variable set in the environment, Draw would log the pending error and the count
    // below would not be 0, so the test steps aside.
    if (gl_utils_error_check_enabled())
        GTEST_SKIP() << "PW_GL_CHECK is set";
    glEnable(0x1234);  // an error is pending
    LogCapture log;
    gl.Engine()->Draw();
    EXPECT_EQ(log.Count("gl error"), 0);
    // Reading the error also clears it, so it does not stay pending.
    glGetError();
}

TEST(GlViewErrorCheckDeathTest, WiredToTheGLErrorWhenAsked) {
    // The threadsafe style runs the test binary afresh for the child, so state left by earlier
    // tests in this process does not carry over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child sets the variable before it builds the engine and reports through its exit code: 7
    // when the message was logged, 8 when it was not. A crash gives neither, so it also fails.
    // 1280 is the decimal value of GL_INVALID_ENUM, raised by the bad glEnable.
    EXPECT_EXIT(
        {
            setenv("PW_GL_CHECK", "1", 1);
            HeadlessEngine gl;
            LogCapture log;
            glEnable(0x1234);
            gl.Engine()->Draw();
            bool logged = log.Contains("Start BG draw gl error: 1280");
            exit(logged ? 7 : 8);
        },
        testing::ExitedWithCode(7), "");
}

TEST(GlViewLife, EnginesComeAndGoWithTheirContexts) {
    // Program names die with their context, so the second round shows that the shared program
    // records are built again and not reused.
    for (int i = 0; i < 2; ++i) {
        HeadlessEngine gl(32, 24);
        ASSERT_NE(gl.View(), nullptr);
        EXPECT_NE(hx_shader_program(HX_PROGRAM_UNI_COLOR).m_Program, 0u);
        const float white[4] = {1, 1, 1, 1};
        gl_draw_gradient_quad(white, 0, 0, 8, 8);
        EXPECT_TRUE(rgba_near(gl.PixelAt(4, 4), 255, 255, 255, 255));
    }
    // Once the last engine is gone the record has to read 0, or the next context would be handed a
    // name it never created.
    EXPECT_EQ(hx_shader_program(HX_PROGRAM_UNI_COLOR).m_Program, 0u);
}

TEST(EngineWithoutView, ViewOperationsAreNeutral) {
    // An empty key window gives the engine nothing to attach to, so it comes up with neither view
    // nor controller.
    host::key_window_set(host::KeyWindow{});
    HelixEngineConfig config = helix_startup_config();
    HelixEngineiPhone engine(&config);
    EXPECT_EQ(engine.GetView(), nullptr);
    EXPECT_EQ(engine.GetViewController(), nullptr);
    // Starting at -1 shows that the zeros below were written by the call.
    int w = -1, h = -1;
    engine.GetWindowSize(&w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(engine.GetMaxTextureSize(), 1024);
    EXPECT_EQ(engine.CreateShaderProgram("UniColor"), 0u);
    EXPECT_EQ(engine.GetOffScreenTexture(), nullptr);
    const float v[6] = {0, 0, 0, 1, 1, 0};
    engine.DrawVertList(v, 2, 3, 3, nullptr, nullptr, nullptr, nullptr, nullptr);
    const int list[1] = {0};
    engine.ActivateVertexArrays(list, 1);
    // The rate is kept in the configuration even though there is no display link or timer to apply
    // it to.
    engine.SetTargetFramerate(50.0f);
    EXPECT_EQ(engine.GetConfig().m_TargetFrameRate, 50.0f);
    engine.Draw();
    engine.ResetFrameTimer();
    engine.ResetTouches();
}

TEST(GlViewLife, ControllerHoldsTheView) {
    HeadlessEngine gl(32, 24, nullptr, false);
    ASSERT_NE(gl.Engine()->GetViewController(), nullptr);
    EXPECT_EQ(gl.Engine()->GetViewController()->GetView(), gl.View());
}

// A shader object outliving its context neither reuses nor deletes buffer names in the next.
TEST(GlViewLife, ShaderBuffersBelongToTheirContext) {
    const float v[12] = {0, 0, 0, 8, 0, 0, 0, 8, 0, 8, 8, 0};
    const float white[4] = {1, 1, 1, 1};
    float mvp[16];
    MthMatrix ortho;
    // The projection matches the 32 x 24 view, one unit per pixel, so the 8 x 8 quad covers pixel
    // (4, 4).
    MthMatrix_Ortho(ortho, 0.0f, 32.0f, 0.0f, 24.0f, -1.0f, 1.0f);
    MthMatrix_ToMatrix44(ortho, mvp);
    // On the heap so that the shader can outlive the first context and be deleted at a chosen
    // moment in the second. It is given the addresses of v, white and mvp, which must stay alive
    // for both draws.
    auto* shader = new HXShaderUniColor();
    shader->m_pVertices = v;
    shader->m_NumComponents = 3;
    shader->m_NumVerts = 4;
    shader->m_pColor = white;
    shader->m_pMVP = mvp;
    {
        HeadlessEngine first(32, 24);
        first.Engine()->DrawWithShader(0, 4, shader, nullptr);
        EXPECT_NE(shader->m_PosVBO, 0u);
    }
    HeadlessEngine second(32, 24);
    // A new context may hand out the very buffer number the shader got in the first one. If the
    // shader still trusted its old number, it would upload into this buffer or delete it.
    GLuint victim = 0;
    glGenBuffers(1, &victim);
    glBindBuffer(GL_ARRAY_BUFFER, victim);
    const float data[4] = {};
    glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    second.Fill(0, 0, 0, 1);
    second.Engine()->DrawWithShader(0, 4, shader, nullptr);
    EXPECT_NE(shader->m_PosVBO, victim);
    EXPECT_TRUE(rgba_near(second.PixelAt(4, 4), 255, 255, 255, 255));
    GLint size = 0;
    glBindBuffer(GL_ARRAY_BUFFER, victim);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    // The buffer holds 4 floats, 16 bytes, while the shader's vertices take 12 floats, 48 bytes,
    // so an upload into the wrong buffer would show in the size.
    EXPECT_EQ(size, static_cast<GLint>(sizeof data));  // not overwritten by the shader's upload
    delete shader;
    EXPECT_EQ(glIsBuffer(victim), GL_TRUE);
}

TEST(GlViewLife, SetUpLogsItsValuesAndTheMissingAccelerometer) {
    HelixEngineConfig config = helix_startup_config();
    config.m_AccelerometerWanted = 1;
    // Starts before the engine is built, because the messages checked here are written during
    // set-up.
    LogCapture log;
    HeadlessEngine gl(40, 30, &config, false);
    EXPECT_TRUE(log.Contains("Bounds 40.000000 30.000000"));
    EXPECT_TRUE(log.Contains("Target Frame rate 60.000000"));
    EXPECT_EQ(log.Count("TODO: Accelerometer needs implementing"), 1);
    EXPECT_EQ(gl.Engine()->GetConfig().m_GraphicsLevel, 5);  // 6 asked the device
    EXPECT_EQ(gl.Engine()->GetConfig().m_DeviceType, 2);
}
