#pragma once
// The platform view the whole game draws into: the OpenGL ES context and the on-screen
// colour buffer (over the host drawable: a window, or a headless frame buffer), the optional
// depth, off-screen and post-processing buffers, the main-loop trigger that drives the
// engine's update and draw, the four frame passes (background, world, UI, present), the
// conversion of platform touches into engine touch slots, the cache of enabled vertex
// attribute arrays and, for the fixed-function API, a save and restore of GL state.
//
// Drawing coordinates are buffer pixels with the origin at the bottom left; platform touches
// arrive in points with the origin at the top left.

#include <cstdint>
#include <vector>

#include "engine/Mth.h"
#include "platform/host/HostDrawable.h"

class DataTexture;
class HXShader;
class HelixEngineiPhone;
class iPhoneEAGLViewController;

// Parameter records of the five screen effects, handed to SetPPEffect (copied whole).
struct HXPPLightMapData {  // effect 0
    float m_AmbientColor[4] = {0.2f, 0.2f, 0.2f, 0.4f};
    float m_LightIntensity = 1.2f;
    int32_t m_BlurPasses = 0;
};
struct HXPPBloomData {  // effect 1
    float m_Intensity = 1.0f;
    float m_Threshold = 0.4f;
    int32_t m_BlurPasses = 2;
};
struct HXPPSaturationData {  // effect 2
    float m_Saturation = 1.0f;
};
struct HXPPColorModData {  // effect 3
    float m_Color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
struct HXPPScreenWarpData {  // effect 4; sizes in pixels
    int32_t m_CellSize = 48;
    int32_t m_OriginX = 0;
    int32_t m_OriginY = 0;
    int32_t m_Width = 1024;
    int32_t m_Height = 1024;
};

enum HXPPEffect : int {
    HX_PP_LIGHT_MAP = 0,
    HX_PP_BLOOM,
    HX_PP_SATURATION,
    HX_PP_COLOR_MOD,
    HX_PP_SCREEN_WARP,
    HX_PP_EFFECT_COUNT
};

// One draw of the post-processing chain, kept for the last chain run: effect passes carry
// their effect number; the other kinds are the steps into the effect images and the copy of
// the world to the screen when no effect is on.
enum HXPPPassKind : int {
    HX_PP_PASS_LIGHT_MAP = HX_PP_LIGHT_MAP,
    HX_PP_PASS_BLOOM = HX_PP_BLOOM,
    HX_PP_PASS_SATURATION = HX_PP_SATURATION,
    HX_PP_PASS_COLOR_MOD = HX_PP_COLOR_MOD,
    HX_PP_PASS_SCREEN_WARP = HX_PP_SCREEN_WARP,
    HX_PP_PASS_COPY,
    HX_PP_PASS_LIGHT_LAYERS,
    HX_PP_PASS_BRIGHT,
    HX_PP_PASS_BLUR_X,
    HX_PP_PASS_BLUR_Y,
};
enum HXPPImage : int { HX_PP_NONE = -1, HX_PP_P0 = 0, HX_PP_P1, HX_PP_F0, HX_PP_F1, HX_PP_SCREEN };

struct HXPPPass {
    int kind = 0;
    int source = HX_PP_NONE;
    int target = HX_PP_NONE;
    bool operator==(const HXPPPass& other) const {
        return kind == other.kind && source == other.source && target == other.target;
    }
};

// The main-loop trigger tied to the display's refresh.
struct ViewDisplayLink {
    int preferredFramesPerSecond = 60;
};

// A repeating timer.
struct ViewTimer {
    double interval = 0.0;  // seconds
};

// One tracked touch: platform touch identity to engine touch slot.
struct ViewTouchEntry {
    int64_t touch = 0;
    int slot = -1;
    bool used = false;
};

// The view's touch dictionary; room for the engine's eight slots.
struct ViewTouchDict {
    static constexpr int CAPACITY = 8;
    ViewTouchEntry entries[CAPACITY];
    // Slot of a tracked touch, or -1.
    int Find(int64_t touch) const;
    bool Set(int64_t touch, int slot);
    void Remove(int64_t touch);
    void Clear();
    int Count() const;
};

class iPhoneEAGLView : public host::HostInputSink {
public:
    static constexpr int VERTEX_ARRAYS = 8;

    explicit iPhoneEAGLView(HelixEngineiPhone* engine);
    ~iPhoneEAGLView() override;
    iPhoneEAGLView(const iPhoneEAGLView&) = delete;
    iPhoneEAGLView& operator=(const iPhoneEAGLView&) = delete;

    // Set-up over the key window's drawable kind; false when no context can be made current
    // (the engine then deletes the view and runs without one).
    bool InitWithFrame(float x, float y, float width, float height, host::DrawableKind kind);
    // First layout makes buffers and programs; every layout frees the touches and draws once.
    // A layout at a new drawable size (a desktop window resized) makes the buffers again at
    // that size and the configuration's screen size follows it; when the drawable's screen
    // scale changed with it, so does the content scale that came from it.
    void LayoutSubviews();
    // The off-screen drawable to a new size, then a layout; false for a window (its user sizes
    // it) or a size the drawable refuses.
    bool Resize(int width, int height);
    // The same, to the size a window resized to that many of its units would take
    // (`HostDrawable::ResizeAsWindow`: its scale chosen again when it follows the size).
    bool ResizeAsWindow(int pixelWidth, int pixelHeight);

    // Buffers
    bool CreateFramebuffer();
    bool CreateScreenDepthBuffer(int width, int height);
    bool CreateOffScreenBuffer(int width, int height);
    bool CreateOffScreenDepthBuffer(int width, int height);
    void DestroyFramebuffer();

    // Frame passes
    void StartBGDraw();
    void StartDraw();
    void StartUIDraw();
    void FinishDraw();

    // Render targets
    void RenderToBackBuffer();
    void RenderToPPBuffer(int index);
    void RenderToOffScreenBuffer();
    void CopyBackBufferToOffScreenBuffer() {}
    // Width and height both 0 turn the scissor test off.
    // An empty box clips everything; only ClearScissor turns the test off.
    void SetScissorRect(int x, int y, int width, int height);
    void ClearScissor();

    // Main loop
    void MainUpdate();
    void DisplayLinkMainLoop() { MainUpdate(); }
    void SetTargetFramerate(float rate);
    void ResetTElapse();

    // Touches (platform positions in points, origin top left)
    void TouchesBegan(const host::HostTouch* touches, int count);
    void TouchesMoved(const host::HostTouch* touches, int count);
    void TouchesEnded(const host::HostTouch* touches, int count);
    void TouchesCancelled(const host::HostTouch* touches, int count);

    // GL state save and restore (the fixed-function state only under ES 1)
    void PushContext(bool withMatrices);
    void PopContext(bool withMatrices);

    // Enables exactly the listed attribute arrays (0..7); GL is touched only for changes.
    void ActivateVertexArrays(const int* locations, int count);
    // Disables every attribute array, through the same cache.
    void DisableVertexArrays();

    void SetApplicationSettings();
    int GetWindowX() const { return backingWidth; }
    int GetWindowY() const { return backingHeight; }
    int GetMaxTextureSize() const;

    // Shader programs. A missing source, a compile error or a link error ends the process
    // with exit status 1.
    uint32_t CompileShader(const char* name, uint32_t type);
    uint32_t CreateShaderProgram(const char* name);
    void CompileShaders();

    // Post-processing (off in the start-up configuration: no buffers are made)
    void CreatePostProcessBuffer();
    void DestroyPostProcessBuffer();
    void DrawPostProcessBuffer();
    // record: null, or the effect's HXPP...Data record, copied whole.
    void SetPPEffect(int effect, bool enable, const void* record);
    void RenderBloomFX(int source);
    void RenderDynamicLightFX(int source);
    void CreateScreenWarpBuffers();
    void DestroyScreenWarpBuffers();
    void UpdateScreenWarpTexCoords();
    bool ArePPFXActive() const;
    // The effect's parameter record (null without buffers or for a bad number).
    const void* GetPPEffectData(int effect) const;
    bool IsPPEffectEnabled(int effect) const;
    DataTexture* GetFXTexture(int index) const;
    // Shares of the P images the screen covers (wr, hr) and the used size of the F images.
    void GetPostProcessRatios(float& wr, float& hr, float& fw, float& fh) const;
    // The draws of the last chain run, in order.
    int GetPPPassCount() const { return m_PPPassCount; }
    const HXPPPass* GetPPPasses() const { return m_PPPasses; }

    // Property accessors
    host::HostDrawable* GetContext() const { return context; }
    iPhoneEAGLViewController* GetViewController() const { return viewController; }
    void SetViewController(iPhoneEAGLViewController* controller);

    const MthMatrix& GetProjectionMatrix() const { return m_ProjectionMatrix; }
    DataTexture* GetOffScreenTexture() const { return offScreenTexture; }
    DataTexture* GetPostProcessTexture(int index) const;
    bool IsFrameBufferCreated() const { return bFrameBufferCreated; }
    bool IsVertexArrayActive(int index) const;
    uint32_t GetViewFrameBuffer() const { return viewFrameBuffer; }
    uint32_t GetScreenDepthBuffer() const { return screenDepthBuffer; }
    uint32_t GetOffScreenFrameBuffer() const { return offScreenFrameBuffer; }
    int GetOffScreenBufferWidth() const { return offscreenbufferWidth; }
    int GetOffScreenBufferHeight() const { return offscreenbufferHeight; }
    float GetContentScaleFactor() const { return m_ContentScaleFactor; }
    const ViewTouchDict& GetTouchesDict() const { return touchesDict; }

    // Main-loop trigger: a display link (target 60 or 30) or a timer (any other rate).
    const ViewDisplayLink* GetDisplayLink() const { return pDisplayLink; }
    const ViewTimer* GetUpdateTimer() const { return updateTimer; }
    // Seconds between main-loop ticks.
    double GetTickInterval() const;

    // The platform's run loop, one turn: window events, the first layout, then the trigger
    // when it is due (off-screen: every turn, with the clock moved on by 1/60 s). False once
    // the window was asked to close. `ticked` tells whether MainUpdate ran.
    bool RunLoopOnce(bool* ticked = nullptr);
    int GetTickCount() const { return m_TickCount; }

    // The clock the main loop reads: the monotonic clock, or a manual one (off-screen runs
    // step it by 1/60 s per tick, so a run is repeatable).
    void UseManualClock(double start);
    void SetManualTime(double seconds) { m_ManualTime = seconds; }
    double Now() const;

    // The last presented frame as RGBA rows top to bottom (capture must be on).
    void SetCaptureFrames(bool capture);
    bool ReadPresentedFrame(std::vector<uint8_t>& rgba, int& width, int& height) const;

    // Host input: touches to the engine's slots, keys (virtual-key codes) to its key entries,
    // the wheel and the right button (button 1) to its mouse entries, the pointer to its
    // pointer position; a window that loses the keyboard lets every key up.
    static constexpr int MOUSE_BUTTON_RIGHT = 1;
    void OnHostTouches(host::TouchPhase phase, const host::HostTouch* touches, int count) override;
    void OnHostLayout() override { LayoutSubviews(); }
    void OnHostKey(int keyCode, bool down, int modifiers) override;
    void OnHostText(const char* utf8) override;
    void OnHostWheel(float dx, float dy) override;
    void OnHostRightButton(bool down) override;
    void OnHostPointer(float x, float y) override;
    void OnHostFocusLost() override;
    void OnHostPad(const host::PadSnapshot& pad) override;
    // Moves the window's mouse to an engine position.
    void WarpPointer(const MthVector2& position);

private:
    void SetScreenViewportAndProjection();
    void SetOrthoProjection(float left, float right, float bottom, float top);
    bool IsES2() const;
    bool HasScreenDepth() const { return screenDepthBuffer != 0 || m_bScreenDepthBuiltIn; }
    MthVector2 ConvertTouch(const host::HostTouch& touch) const;
    void SetScreenViewport() const;
    void BindPPImage(int image);
    void SetFXViewport(float fw, float fh) const;
    void RecordPPPass(int kind, int source, int target);
    void DrawPPQuad(HXShader& shader, int source, const float* vertices, const float* texCoords, const float* mvp);
    void DrawScreenWarp(int source);
    void BlurFXImage(int passes, const float* vertices, const float* texCoords, const float* mvp);
    void DestroyContext();

    HelixEngineiPhone* m_pEngine = nullptr;

public:
    // Fields, in the platform view's order.
    int backingWidth = 0;
    int backingHeight = 0;
    int offscreenbufferWidth = 0;
    int offscreenbufferHeight = 0;
    host::HostDrawable* context = nullptr;  // owned
    uint32_t viewRenderBuffer = 0;
    uint32_t viewFrameBuffer = 0;
    uint32_t screenDepthBuffer = 0;
    uint32_t offScreenFrameBuffer = 0;
    uint32_t offScreenDepthBuffer = 0;
    bool bFirstDraw = true;
    bool bFrameBufferCreated = false;
    ViewTouchDict touchesDict;
    DataTexture* offScreenTexture = nullptr;             // owned
    iPhoneEAGLViewController* viewController = nullptr;  // owned
    ViewTimer* updateTimer = nullptr;                    // owned
    double lastTime = 0.0;
    ViewDisplayLink* pDisplayLink = nullptr;  // owned

    bool stack_bLighting = false;
    bool stack_bCullFace = false;
    int stack_iCullFaceMode = 0;
    int stack_iFrontFace = 0;
    bool stack_bVertexArray = false;
    int stack_iVertexArraySize = 0;
    int stack_iVertexArrayType = 0;
    int stack_iVertexArrayStride = 0;
    void* stack_pVertexArrayPointer = nullptr;
    bool stack_bNormalArray = false;
    int stack_iNormalArrayType = 0;
    int stack_iNormalArrayStride = 0;
    void* stack_pNormalArrayPointer = nullptr;
    bool stack_bTextureCoordArray = false;
    int stack_iTextureCoordArraySize = 0;
    int stack_iTextureCoordArrayType = 0;
    int stack_iTextureCoordArrayStride = 0;
    void* stack_pTextureCoordArrayPointer = nullptr;
    bool stack_bColorArray = false;
    bool stack_bTexture2D = false;
    bool stack_bScissorTest = false;
    int stack_iScissorBox[4] = {};
    bool stack_bAlphaTest = false;
    int stack_iAlphaTestFunc = 0;
    float stack_iAlphaTestRef = 0.0f;
    bool stack_bDepthTest = false;
    int stack_iDepthFunc = 0;
    bool stack_bBlend = false;
    int stack_iBlendSrc = 0;
    int stack_iBlendDst = 0;
    int stack_iBlendEquation = 0;
    float stack_fProjectionMatrix[16] = {};
    float stack_fModelMatrix[16] = {};

    MthMatrix m_ProjectionMatrix;

    uint32_t m_PostProcessFrameBuffer[2] = {};
    DataTexture* m_pPostProcessTexture[2] = {};
    uint32_t m_FXFrameBuffer[2] = {};
    DataTexture* m_pFXTexture[2] = {};
    bool m_bPostProcessFXEnabled[5] = {};
    void* m_pPostProcessFXData[5] = {};
    float* m_pFXSW_Verts = nullptr;
    float* m_pFXSW_TexCoords = nullptr;
    float* m_pFXSW_TexCoordOffsets = nullptr;
    uint16_t* m_pFXSW_Indices = nullptr;
    uint32_t m_pFXSW_PosVBO = 0;
    uint32_t m_pFXSW_TexCoordVBO = 0;
    uint32_t m_pFXSW_IndexVBO = 0;
    int m_FXSW_VertListSize = 0;
    int m_FXSW_IndicesListSize = 0;
    int m_FXSWNumVertsX = 0;
    int m_FXSWNumVertsY = 0;
    // Whether the world of this frame is in P0 (not yet on the screen).
    bool m_bWorldInPostProcess = false;
    static constexpr int PP_PASS_LOG_SIZE = 32;
    HXPPPass m_PPPasses[PP_PASS_LOG_SIZE] = {};
    int m_PPPassCount = 0;

    bool m_bVertexAttribArrayActive[VERTEX_ARRAYS] = {};

private:
    // At a layout after the drawable's screen scale changed: the content scale the view took
    // from the drawable follows it (and the main screen's scale with it).
    void FollowScreenScale();

    // Host state
    float m_FrameX = 0.0f;
    float m_FrameY = 0.0f;
    float m_BoundsWidth = 0.0f;  // points
    float m_BoundsHeight = 0.0f;
    float m_ContentScaleFactor = 1.0f;
    // The content scale was the drawable's (the configuration asked 0), at this screen scale.
    bool m_bContentScaleFromScreen = false;
    int m_LaidOutScreenScale = 1;
    float m_SafeInsetLeft = 0.0f;  // points
    float m_SafeInsetRight = 0.0f;
    bool m_bScreenDepthBuiltIn = false;  // the window's frame buffer carries its own depth buffer
    bool m_bLaidOut = false;
    bool m_bManualClock = false;
    double m_ManualTime = 0.0;
    double m_NextTick = 0.0;
    int m_TickCount = 0;
};
