// The platform engine object on this machine.
#include "engine/HelixEngineiPhone.h"

#include <ctime>

#include <GLES2/gl2.h>

#include "engine/DataBase.h"
#include "engine/EngineLog.h"
#include "engine/GLUtils.h"
#include "engine/MT19937.h"
#include "engine/iPhoneAudio.h"
#include "engine/iPhoneEAGLView.h"
#include "platform/IPhoneDeviceUtils.h"
#include "platform/PlatformServices.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/host/HostCloudContainer.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/HostGameCentre.h"
#include "platform/host/ResourceRoot.h"
#include "platform/social/SocialManageriOS.h"

// Builds the platform side of the engine around an optional view and keeps it in step with the
// base class. Init creates the view, audio, social and cloud objects that are still missing, and
// Shutdown deletes them and sets the pointers to null so that Init can run again. Each frame,
// Update moves the services and the base engine on, and Draw runs the view's background, world and
// interface passes. Without a view most view calls do nothing or give a neutral answer, while
// settings still reach the configuration. Pad input is turned into touches and mouse buttons.
HelixEngineiPhone::HelixEngineiPhone(const HelixEngineConfig* config) : HelixEngine(config) {
    SetGamepadState(&m_Pad);
    CreateTextureLoader();
    HelixEngineiPhone::Init();
}

HelixEngineiPhone::~HelixEngineiPhone() {
    // Does the platform teardown unless an earlier Shutdown already did. The texture loader is
    // destroyed afterwards because Shutdown still drains it.
    HelixEngineiPhone::Shutdown();
    DestroyTextureLoader();
}

// May be called again: members that exist are kept, and those that Shutdown set to null are made
// anew. Clearing m_PlatformShutDown lets the next Shutdown do its work again.
void HelixEngineiPhone::Init() {
    HelixEngine::Init();
    m_PlatformShutDown = false;
    const host::KeyWindow& window = host::key_window();
    if (m_pView != nullptr) {
        // Already initialised: the view and the members below exist.
    } else if (window.kind != host::DrawableKind::None) {
        // The view is handed this engine, so the record gets the window's type and size before the
        // view is built.
        m_Config.m_DeviceType = window.deviceType;
        m_Config.m_ScreenWidth = window.width;
        m_Config.m_ScreenHeight = window.height;
        m_pView = new iPhoneEAGLView(this);
        if (!m_pView->InitWithFrame(0.0f, 0.0f, static_cast<float>(window.width), static_cast<float>(window.height),
                                    window.kind)) {
            // A view that fails to start is dropped, and the engine goes on as in a run without a
            // window.
            delete m_pView;
            m_pView = nullptr;
        }
        // A new context: nothing is bound in it yet.
        m_BoundTexture = 0;
        // UseShaderProgram skips a program equal to this value. If 3 were left from an earlier
        // context, program 3 of the new one would never be selected.
        m_CurrentProgram = 0;
    } else {
        engine_log("Cannot get the key window. Running without a view.");
    }
    if (m_pAudio == nullptr)
        m_pAudio = new iPhoneAudio();
    CreatePlatformMembers();
    // The login below belongs to a newly made manager; a repeated Init that finds one does not log
    // in again. The pointer is set before LogIn is called, so engine code that runs during the
    // login can already reach the manager.
    if (m_pSocialManager == nullptr) {
        // The local game centre unless the run asked for none.
        if (host::game_centre_enabled())
            m_pSocialManager =
                new SocialManageriOS(&HelixEngine::OnSocialEvent, this,
                                     std::make_unique<host::LocalGameCentre>(host::player_data_folder()), this);
        else
            m_pSocialManager = new SocialManagerHost(&HelixEngine::OnSocialEvent, this);
        if (m_Config.m_SocialLogInAtStart)
            m_pSocialManager->LogIn();
    }
    // A run without cloud storage (--no-cloud) has no cloud manager, so nothing asks the cloud.
    if (m_pCloudManager == nullptr && host::cloud_container_enabled()) {
        // Saved parks go to and come from the folder the game keeps them in: the player folder
        // (the file layer's documents folder), not the engine's documents path.
        m_pCloudManager = new CloudManageriOS(&HelixEngine::OnCloudEvent, this, host::HostCloudContainer::Shared(),
                                              host::player_data_folder());
    }
    // The clock counts whole seconds, so two starts within the same second get the same random
    // sequence. Each Init seeds again.
    random_seed(static_cast<uint32_t>(time(nullptr)));
}

void HelixEngineiPhone::Shutdown() {
    // Outside the guard, so the loader is drained on every call, before any resource is released.
    DrainTextureLoader();
    if (!m_PlatformShutDown) {
        // Set before the teardown, so a call that comes in during it, or the later one from the
        // destructor, skips the block.
        m_PlatformShutDown = true;
        ReleaseNetworkAndMusicLibrary();
        // Sound sources and buffers live in the audio device's context: they go before it.
        DestroyAllSoundObjects();
        for (int i = 0; i < DATA_SLOTS; ++i) {
            DataBase* data = GetDataSlot(i);
            // Only sound data is released here; data of other kinds stays in its slot.
            if (data != nullptr && data->GetKind() == DATA_KIND_SOUND)
                ReleaseData(data);
        }
        // Deleting a null pointer does nothing, so a run that never had a view or a cloud manager
        // passes through the same lines.
        delete m_pAudio;
        m_pAudio = nullptr;
        delete m_pView;
        m_pView = nullptr;
        m_BoundTexture = 0;
        m_CurrentProgram = 0;
        ReleaseMovieAndMail();
        delete m_pSocialManager;
        // With the pointer null, the social forwarders fall back to their neutral answers instead
        // of using a deleted object.
        m_pSocialManager = nullptr;
        delete m_pCloudManager;
        m_pCloudManager = nullptr;
    }
    // Runs on every call, even when the platform part was already taken down, so the base Shutdown
    // has to bear being repeated.
    HelixEngine::Shutdown();
}

void HelixEngineiPhone::Update(float dt) {
    // Host services' completions run here, on the frame thread, before anything reads them.
    host::FrameQueue::Shared().Drain();
    // The base engine moves on before the audio device and the platform members, so these see the
    // state of the current frame.
    HelixEngine::Update(dt);
    if (m_pAudio != nullptr)
        m_pAudio->Update(dt);
    UpdatePlatformMembers(dt);
    EngineThread();
}

void HelixEngineiPhone::Draw() {
    // Leaves before the first Start call, so a paused frame never opens a pass that FinishDraw
    // would have to close.
    if (m_pView == nullptr || m_DrawPause != 0)
        return;
    m_pView->StartBGDraw();
    DrawBackgroundLayers();
    m_pView->StartDraw();
    // The class name is needed: a plain Draw() would call this method again without end.
    HelixEngine::Draw();
    m_pView->StartUIDraw();
    DrawUILayers();
    m_pView->FinishDraw();
}

iPhoneEAGLViewController* HelixEngineiPhone::GetViewController() const {
    return m_pView != nullptr ? m_pView->GetViewController() : nullptr;
}

// Remembers the selected program to save repeated GL calls. Select programs through here: a direct
// glUseProgram leaves the remembered value behind, and the next request for that program may be
// skipped.
void HelixEngineiPhone::UseShaderProgram(uint32_t program) {
    if (program == m_CurrentProgram)
        return;
    m_CurrentProgram = program;
    if (m_pView != nullptr)
        glUseProgram(program);
}

void HelixEngineiPhone::ActivateVertexArrays(const int* locations, int count) {
    if (m_pView != nullptr)
        m_pView->ActivateVertexArrays(locations, count);
}

void HelixEngineiPhone::DisableVertexArrays() {
    if (m_pView != nullptr)
        m_pView->DisableVertexArrays();
}

// Slots and the view's own touch record must be cleared together. Otherwise the view could go on
// moving a slot that is free or already belongs to a new touch.
void HelixEngineiPhone::ResetTouches() {
    HelixEngine::ResetTouches();
    if (m_pView != nullptr) {
        // The slots are free again, so the view follows none of its touches any more.
        m_pView->touchesDict.Clear();
        m_pView->ResetTElapse();
    }
}

// The base engine resumes first, then the view applies its application settings again.
void HelixEngineiPhone::ResumeAll() {
    HelixEngine::ResumeAll();
    if (m_pView != nullptr)
        m_pView->SetApplicationSettings();
}

void HelixEngineiPhone::ResetFrameTimer() {
    if (m_pView != nullptr)
        m_pView->ResetTElapse();
}

// ---- View, configuration and render targets: without a view only the configuration changes --

void HelixEngineiPhone::SetAllowedOrientations(uint32_t orientations) { m_Config.m_AllowedOrientations = orientations; }
void HelixEngineiPhone::SetTargetFramerate(float rate) {
    // Stored even without a view, so the record holds the wanted rate either way.
    m_Config.m_TargetFrameRate = rate;
    if (m_pView != nullptr)
        m_pView->SetTargetFramerate(rate);
}
// The buffers follow the configuration at the first layout; once they exist the view remakes them.
void HelixEngineiPhone::CreateScreenDepthBuffer(int width, int height) {
    m_Config.m_ScreenDepthBufferWidth = width;
    m_Config.m_ScreenDepthBufferHeight = height;
    // Before the first layout only the record changes, and the size is picked up from there.
    if (m_pView != nullptr && m_pView->IsFrameBufferCreated())
        m_pView->CreateScreenDepthBuffer(width, height);
}
void HelixEngineiPhone::CreateOffScreenBuffer(int width, int height) {
    // Asking for the recorded size again keeps the buffer and what is drawn in it. The two depth
    // buffer calls have no such test and remake theirs on each call once the frame buffer exists.
    if (width == m_Config.m_OffScreenBufferWidth && height == m_Config.m_OffScreenBufferHeight)
        return;
    m_Config.m_OffScreenBufferWidth = width;
    m_Config.m_OffScreenBufferHeight = height;
    if (m_pView != nullptr && m_pView->IsFrameBufferCreated())
        m_pView->CreateOffScreenBuffer(width, height);
}
void HelixEngineiPhone::CreateOffScreenDepthBuffer(int width, int height) {
    m_Config.m_OffScreenDepthBufferWidth = width;
    m_Config.m_OffScreenDepthBufferHeight = height;
    if (m_pView != nullptr && m_pView->IsFrameBufferCreated())
        m_pView->CreateOffScreenDepthBuffer(width, height);
}
void HelixEngineiPhone::SetClearEveryFrame(bool clear) { m_Config.m_ClearEveryFrame = clear ? 1 : 0; }
void HelixEngineiPhone::SetEdgeScrollOff(bool off) { m_Config.m_EdgeScrollOff = off ? 1 : 0; }
void HelixEngineiPhone::SetUIScale(float scale) { m_Config.m_UIScale = scale; }
void HelixEngineiPhone::SetReservedValue(int value) { m_Config.m_ReservedValue = value; }
void HelixEngineiPhone::EnablePostProcess(bool enable) {
    uint8_t flag = enable ? 1 : 0;
    // Two enables in a row create the buffers once, and a disable while already off destroys
    // nothing. The flag is brought to 0 or 1 first so that it compares cleanly with the stored
    // byte.
    if (flag == m_Config.m_PostProcessEnabled)
        return;
    m_Config.m_PostProcessEnabled = flag;
    if (m_pView == nullptr)
        return;
    if (enable)
        m_pView->CreatePostProcessBuffer();
    else
        m_pView->DestroyPostProcessBuffer();
}
void HelixEngineiPhone::PushContext(bool withMatrices) {
    if (m_pView != nullptr)
        m_pView->PushContext(withMatrices);
}
void HelixEngineiPhone::PopContext(bool withMatrices) {
    if (m_pView != nullptr)
        m_pView->PopContext(withMatrices);
}
void HelixEngineiPhone::GfxContextRestoreDefaultState() {
    engine_log("GfxContextRestoreDefaultState is not yet implemented!");
}
void HelixEngineiPhone::RenderToBackBuffer() {
    if (m_pView != nullptr)
        m_pView->RenderToBackBuffer();
}
void HelixEngineiPhone::RenderToPPBuffer(int index) {
    if (m_pView != nullptr)
        m_pView->RenderToPPBuffer(index);
}
void HelixEngineiPhone::RenderToOffScreenBuffer() {
    if (m_pView != nullptr)
        m_pView->RenderToOffScreenBuffer();
}
// Null without a view, so test the result before drawing with it.
DataTexture* HelixEngineiPhone::GetOffScreenTexture() {
    return m_pView != nullptr ? m_pView->GetOffScreenTexture() : nullptr;
}
int HelixEngineiPhone::GetVidMem() {
    engine_log("GetVidMem is not implemented yet for this platform");
    return 0;
}
// True only when the view draws into a window; the tests run from left to right, so a missing view
// or context ends in false.
bool HelixEngineiPhone::HasPointerDevice() {
    return m_pView != nullptr && m_pView->GetContext() != nullptr &&
           m_pView->GetContext()->GetKind() == host::DrawableKind::Window;
}
void HelixEngineiPhone::OnHostPad(const host::PadSnapshot& pad) {
    // The pad is updated first because the tests below read the new held bits of the inputs that
    // began a press.
    m_Pad.Update(pad);
    // Ends the touch once the input that began it is let go. The slot may have been freed by
    // ResetTouches meanwhile, hence the test before removing it. An index of -1 means that the pad
    // holds no touch.
    if (m_PadTouch >= 0 && (m_PadTouchInput == nullptr || (m_PadTouchInput->m_StateBits & PAD_STATE_HELD) == 0)) {
        if (IsTouchSlotInUse(m_PadTouch))
            TouchRemovePosition(m_PadTouch);
        m_PadTouch = -1;
        m_PadTouchInput = nullptr;
    }
    if (m_PadSecondaryInput != nullptr && (m_PadSecondaryInput->m_StateBits & PAD_STATE_HELD) == 0) {
        MouseButtonUp();
        m_PadSecondaryInput = nullptr;
    }
}

// Meant to be called repeatedly while the input is held: the first call begins a touch and later
// ones drag it. With the pointer at (100, 50) a touch begins there; at (110, 50) the next call
// moves it, and OnHostPad ends it at (110, 50) after the release.
void HelixEngineiPhone::PointerPrimaryPress(PhysicalInputInterface* input) {
    if (input == nullptr || (input->m_StateBits & PAD_STATE_HELD) == 0)
        return;
    SetPointerMouseDriven(false);
    const MthVector2 at = GetPointerPosition();
    if (m_PadTouch >= 0 && IsTouchSlotInUse(m_PadTouch)) {
        TouchMovePosition(m_PadTouch, &at);
        return;
    }
    m_PadTouch = TouchAddPosition(&at, -1);
    // With no free slot both members stay empty, so the next call while held tries again.
    m_PadTouchInput = m_PadTouch >= 0 ? input : nullptr;
}

void HelixEngineiPhone::PointerSecondaryPress(PhysicalInputInterface* input) {
    // The last test makes one hold give one button press, however often this is called; OnHostPad
    // sends the matching release.
    if (input == nullptr || (input->m_StateBits & PAD_STATE_HELD) == 0 || m_PadSecondaryInput != nullptr)
        return;
    SetPointerMouseDriven(false);
    MouseButtonDown(1);
    m_PadSecondaryInput = input;
}

// The stored position and the pointer on the host are set together, so the two do not drift apart.
void HelixEngineiPhone::SetPointerPosition(const MthVector2& position) {
    m_PointerPosition = position;
    if (m_pView != nullptr)
        m_pView->WarpPointer(position);
}
void HelixEngineiPhone::SetCursorShape(int cursorId) {
    if (m_pView != nullptr && m_pView->GetContext() != nullptr)
        m_pView->GetContext()->SetCursorShape(cursorId);
}
// Either output may be null if the caller wants only the other; without a view the size is 0 by 0.
void HelixEngineiPhone::GetWindowSize(int* width, int* height) {
    if (width != nullptr)
        *width = m_pView != nullptr ? m_pView->GetWindowX() : 0;
    if (height != nullptr)
        *height = m_pView != nullptr ? m_pView->GetWindowY() : 0;
}
int HelixEngineiPhone::GetDPIFromDevice(bool* isKnown) { return IPhoneDeviceUtils::GetDPIFromDevice(isKnown); }
int HelixEngineiPhone::GetMaxTextureSize() { return m_pView != nullptr ? m_pView->GetMaxTextureSize() : 1024; }
void HelixEngineiPhone::SetScissorRect(int x, int y, int width, int height) {
    if (m_pView != nullptr)
        m_pView->SetScissorRect(x, y, width, height);
}
void HelixEngineiPhone::ClearScissorRect() {
    if (m_pView != nullptr)
        m_pView->ClearScissor();
}
uint32_t HelixEngineiPhone::CreateShaderProgram(const char* programName) {
    // GL never gives 0 to a program object, so 0 is a clear sign that there is none.
    return m_pView != nullptr ? m_pView->CreateShaderProgram(programName) : 0;
}
void HelixEngineiPhone::GetProjectionMatrix(MthMatrix* out) {
    if (out == nullptr)
        return;
    // Unless out is null it is always filled, with the identity matrix when there is no view, so
    // callers need no case of their own.
    if (m_pView != nullptr)
        *out = m_pView->GetProjectionMatrix();
    else
        MthMatrix_Identity(*out);
}
void HelixEngineiPhone::DrawVertList(const float* vertices, int count, int components, int primitive,
                                     const float* color, DataTexture* texture, const float* texCoords,
                                     const MthMatrix* model, const MthMatrix* projection) {
    // GL calls need a context, and that comes with the view, so the draw is dropped without one.
    if (m_pView != nullptr)
        GLUtilsDrawVertList(vertices, count, components, primitive, color, texture, texCoords, model, projection);
}
void HelixEngineiPhone::DrawWithShader(int primitive, int count, HXShader* shader, DataTexture* texture) {
    if (m_pView != nullptr)
        GLUtilsDrawWithShader(primitive, count, shader, texture);
}
void HelixEngineiPhone::SetDrawBlend(int blend, const DataTexture* texture) {
    if (m_pView != nullptr)
        gl_utils_set_blend(blend, texture);
}
// Post-processing is off in the start-up configuration: the view makes its buffers only once
// the configuration or EnablePostProcess asks, and effects run only once switched on here.
void HelixEngineiPhone::SetPPEffect(int effect, bool enable, const void* parameters) {
    if (m_pView != nullptr)
        m_pView->SetPPEffect(effect, enable, parameters);
}
DataTexture* HelixEngineiPhone::GetPostProcessTexture(int index) {
    return m_pView != nullptr ? m_pView->GetPostProcessTexture(index) : nullptr;
}
// Each output is optional. The arrays are the view's own and not copies, so do not free them or
// keep them past Shutdown. Without a view the pointers are null and the counts 0, so a loop over
// the mesh does not run.
void HelixEngineiPhone::GetScreenWarpMesh(float** offsets, int* columns, int* rows, float** vertices) {
    const bool view = m_pView != nullptr;
    if (offsets != nullptr)
        *offsets = view ? m_pView->m_pFXSW_TexCoordOffsets : nullptr;
    if (columns != nullptr)
        *columns = view ? m_pView->m_FXSWNumVertsX : 0;
    if (rows != nullptr)
        *rows = view ? m_pView->m_FXSWNumVertsY : 0;
    if (vertices != nullptr)
        *vertices = view ? m_pView->m_pFXSW_Verts : nullptr;
}
void HelixEngineiPhone::DrawPostProcessBuffer() {
    if (m_pView != nullptr)
        m_pView->DrawPostProcessBuffer();
}
