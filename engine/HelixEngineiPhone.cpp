// The platform engine object on this machine.
#include "engine/HelixEngineiPhone.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/EngineLog.h"
#include "engine/MT19937.h"
#include "engine/iPhoneAudio.h"
#include "platform/PlatformServices.h"
#include "platform/host/ResourceRoot.h"

HelixEngineiPhone::HelixEngineiPhone(const HelixEngineConfig* config) : HelixEngine(config) {
    CreateTextureLoader();
    HelixEngineiPhone::Init();
}

HelixEngineiPhone::~HelixEngineiPhone() {
    HelixEngineiPhone::Shutdown();
    DestroyTextureLoader();
}

void HelixEngineiPhone::Init() {
    HelixEngine::Init();
    m_PlatformShutDown = false;
    // The view is created over the host drawable once the GL view exists; until then the
    // engine runs without one.
    engine_log("Cannot get the key window. Running without a view.");
    if (m_pAudio == nullptr)
        m_pAudio = new iPhoneAudio();
    CreatePlatformMembers();
    m_pSocialManager = new SocialManagerHost(&HelixEngine::OnSocialEvent, this);
    if (m_Config.m_SocialLogInAtStart)
        m_pSocialManager->LogIn();
    m_pCloudManager = new CloudManagerHost(&HelixEngine::OnCloudEvent, this);
    random_seed(static_cast<uint32_t>(time(nullptr)));
}

void HelixEngineiPhone::Shutdown() {
    StopDataLoadThread();
    if (!m_PlatformShutDown) {
        m_PlatformShutDown = true;
        ReleaseNetworkAndMusicLibrary();
        delete m_pAudio;
        m_pAudio = nullptr;
        ReleaseMovieAndMail();
        delete m_pSocialManager;
        m_pSocialManager = nullptr;
        delete m_pCloudManager;
        m_pCloudManager = nullptr;
    }
    HelixEngine::Shutdown();
}

void HelixEngineiPhone::Update(float dt) {
    HelixEngine::Update(dt);
    if (m_pAudio != nullptr)
        m_pAudio->Update(dt);
    EngineThread();
}

void HelixEngineiPhone::Draw() {
    if (m_pView == nullptr || m_DrawPause != 0)
        return;
}

void HelixEngineiPhone::UseShaderProgram(uint32_t program) { m_CurrentProgram = program; }

void HelixEngineiPhone::ActivateVertexArrays(const int* locations, int count) {
    (void)locations;
    (void)count;
}

// ---- View, configuration and render targets: without a view only the configuration changes --

void HelixEngineiPhone::SetAllowedOrientations(uint32_t orientations) { m_Config.m_AllowedOrientations = orientations; }
void HelixEngineiPhone::SetTargetFramerate(float rate) { m_Config.m_TargetFrameRate = rate; }
void HelixEngineiPhone::CreateScreenDepthBuffer(int width, int height) {
    m_Config.m_ScreenDepthBufferWidth = width;
    m_Config.m_ScreenDepthBufferHeight = height;
}
void HelixEngineiPhone::CreateOffScreenBuffer(int width, int height) {
    if (width == m_Config.m_OffScreenBufferWidth && height == m_Config.m_OffScreenBufferHeight)
        return;
    m_Config.m_OffScreenBufferWidth = width;
    m_Config.m_OffScreenBufferHeight = height;
}
void HelixEngineiPhone::CreateOffScreenDepthBuffer(int width, int height) {
    m_Config.m_OffScreenDepthBufferWidth = width;
    m_Config.m_OffScreenDepthBufferHeight = height;
}
void HelixEngineiPhone::SetClearEveryFrame(bool clear) { m_Config.m_ClearEveryFrame = clear ? 1 : 0; }
void HelixEngineiPhone::SetEdgeScrollOff(bool off) { m_Config.m_EdgeScrollOff = off ? 1 : 0; }
void HelixEngineiPhone::SetUIScale(float scale) { m_Config.m_UIScale = scale; }
void HelixEngineiPhone::SetReservedValue(int value) { m_Config.m_ReservedValue = value; }
void HelixEngineiPhone::EnablePostProcess(bool enable) {
    uint8_t flag = enable ? 1 : 0;
    if (flag == m_Config.m_PostProcessEnabled)
        return;
    m_Config.m_PostProcessEnabled = flag;
}
void HelixEngineiPhone::PushContext(bool withMatrices) { (void)withMatrices; }
void HelixEngineiPhone::PopContext(bool withMatrices) { (void)withMatrices; }
void HelixEngineiPhone::GfxContextRestoreDefaultState() {
    engine_log("GfxContextRestoreDefaultState is not yet implemented!");
}
void HelixEngineiPhone::RenderToBackBuffer() {}
void HelixEngineiPhone::RenderToPPBuffer(int index) { (void)index; }
void HelixEngineiPhone::RenderToOffScreenBuffer() {}
DataTexture* HelixEngineiPhone::GetOffScreenTexture() { return nullptr; }
int HelixEngineiPhone::GetVidMem() {
    engine_log("GetVidMem is not implemented yet for this platform");
    return 0;
}
void HelixEngineiPhone::GetWindowSize(int* width, int* height) {
    if (width != nullptr)
        *width = 0;
    if (height != nullptr)
        *height = 0;
}
int HelixEngineiPhone::GetDPIFromDevice(bool* isDefault) {
    if (isDefault != nullptr)
        *isDefault = true;
    return 96;
}
int HelixEngineiPhone::GetMaxTextureSize() { return 1024; }
void HelixEngineiPhone::SetScissorRect(int x, int y, int width, int height) {
    (void)x;
    (void)y;
    (void)width;
    (void)height;
}
void HelixEngineiPhone::ClearScissorRect() {}
uint32_t HelixEngineiPhone::CreateShaderProgram(const char* programName) {
    (void)programName;
    return 0;
}
void HelixEngineiPhone::GetProjectionMatrix(MthMatrix* out) {
    if (out != nullptr)
        MthMatrix_Identity(*out);
}
void HelixEngineiPhone::DrawVertList(const float*, int, int, int, const float*, DataTexture*, const float*,
                                     const MthMatrix*, const MthMatrix*) {}
void HelixEngineiPhone::DrawWithShader(int, int, HXShader*, DataTexture*) {}
void HelixEngineiPhone::SetPPEffect(int effect, bool enable, const void* parameters) {
    (void)effect;
    (void)enable;
    (void)parameters;
}
DataTexture* HelixEngineiPhone::GetPostProcessTexture(int index) {
    (void)index;
    return nullptr;
}
void HelixEngineiPhone::GetScreenWarpMesh(float** offsets, int* columns, int* rows, float** vertices) {
    if (offsets != nullptr)
        *offsets = nullptr;
    if (columns != nullptr)
        *columns = 0;
    if (rows != nullptr)
        *rows = 0;
    if (vertices != nullptr)
        *vertices = nullptr;
}
void HelixEngineiPhone::DrawPostProcessBuffer() {}
