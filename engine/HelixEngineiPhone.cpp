// The platform engine object on this machine.
#include "engine/HelixEngineiPhone.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <GLES2/gl2.h>

#include "engine/EngineLog.h"
#include "engine/GLUtils.h"
#include "engine/MT19937.h"
#include "engine/iPhoneEAGLView.h"
#include "platform/PlatformServices.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/ResourceRoot.h"

namespace {

void copy_out(char* buffer, size_t capacity, const std::string& text) {
    if (buffer == nullptr || capacity == 0)
        return;
    snprintf(buffer, capacity, "%s", text.c_str());
}

// "name.ext" below the resource root; false for a name that would leave the root.
bool bundle_path(const char* name, const char* extension, std::string& out) {
    out.clear();
    if (name == nullptr || name[0] == '\0')
        return false;
    std::string file = name;
    if (extension != nullptr && extension[0] != '\0') {
        file += '.';
        file += extension;
    }
    return host::resource_path(file, out);
}

bool regular_file_size(const std::string& path, long long& size) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size = static_cast<long long>(st.st_size);
    return true;
}

}  // namespace

HelixEngineiPhone::HelixEngineiPhone(const HelixEngineConfig* config) : HelixEngine(config) {
    HelixEngineiPhone::Init();
}

HelixEngineiPhone::~HelixEngineiPhone() { HelixEngineiPhone::Shutdown(); }

void HelixEngineiPhone::Init() {
    HelixEngine::Init();
    m_PlatformShutDown = false;
    const host::KeyWindow& window = host::key_window();
    if (window.kind != host::DrawableKind::None) {
        m_Config.m_DeviceType = window.deviceType;
        m_Config.m_ScreenWidth = window.width;
        m_Config.m_ScreenHeight = window.height;
        m_pView = new iPhoneEAGLView(this);
        if (!m_pView->InitWithFrame(0.0f, 0.0f, static_cast<float>(window.width), static_cast<float>(window.height),
                                    window.kind)) {
            delete m_pView;
            m_pView = nullptr;
        }
        // A new context: nothing is bound in it yet.
        m_BoundTexture = 0;
        m_CurrentProgram = 0;
    } else {
        engine_log("Cannot get the key window. Running without a view.");
    }
    m_HasNetwork = true;
    m_pSocialManager = new SocialManageriOS(&HelixEngine::OnSocialEvent, this);
    if (m_Config.m_SocialLogInAtStart)
        m_pSocialManager->LogIn();
    m_pCloudManager = new CloudManageriOS(&HelixEngine::OnCloudEvent, this);
    random_seed(static_cast<uint32_t>(time(nullptr)));
}

void HelixEngineiPhone::Shutdown() {
    if (!m_PlatformShutDown) {
        m_PlatformShutDown = true;
        m_HasNetwork = false;
        delete m_pView;
        m_pView = nullptr;
        m_BoundTexture = 0;
        m_CurrentProgram = 0;
        delete m_pSocialManager;
        m_pSocialManager = nullptr;
        delete m_pCloudManager;
        m_pCloudManager = nullptr;
    }
    HelixEngine::Shutdown();
}

void HelixEngineiPhone::Update(float dt) { HelixEngine::Update(dt); }

void HelixEngineiPhone::Draw() {
    if (m_pView == nullptr || m_DrawPause != 0)
        return;
    m_pView->StartBGDraw();
    DrawBackgroundLayers();
    m_pView->StartDraw();
    HelixEngine::Draw();
    m_pView->StartUIDraw();
    DrawUILayers();
    m_pView->FinishDraw();
}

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

void HelixEngineiPhone::ResetTouches() {
    HelixEngine::ResetTouches();
    if (m_pView != nullptr) {
        // The slots are free again, so the view follows none of its touches any more.
        m_pView->touchesDict.Clear();
        m_pView->ResetTElapse();
    }
}

void HelixEngineiPhone::ResumeAll() {
    HelixEngine::ResumeAll();
    if (m_pView != nullptr)
        m_pView->SetApplicationSettings();
}

void HelixEngineiPhone::ResetFrameTimer() {
    if (m_pView != nullptr)
        m_pView->ResetTElapse();
}

// ---- Audio device: silent until the audio device exists -----------------------------------

void HelixEngineiPhone::SetSFXMasterVolume(float volume) { (void)volume; }
float HelixEngineiPhone::GetSFXMasterVolume() { return 0.0f; }
void HelixEngineiPhone::LoadAndPlayMusic(const char* name, const char* extension, bool loop) {
    (void)name;
    (void)extension;
    (void)loop;
}
void HelixEngineiPhone::StopMusic() {}
void HelixEngineiPhone::PauseMusic() {}
void HelixEngineiPhone::ResumeMusic() {}
void HelixEngineiPhone::SetMusicVolume(float volume) { (void)volume; }
float HelixEngineiPhone::GetMusicVolume() { return 0.0f; }
void HelixEngineiPhone::FadeMusic(float targetVolume, float fadeTime) {
    (void)targetVolume;
    (void)fadeTime;
}

// ---- Storage and device ----------------------------------------------------------------------

void HelixEngineiPhone::SaveUserData(const void* bytes, int length, const char* key) {
    (void)bytes;
    (void)length;
    (void)key;
}

void HelixEngineiPhone::LoadUserData(void* buffer, int* length, const char* key) {
    (void)buffer;
    (void)key;
    if (length != nullptr)
        *length = 0;
}

void HelixEngineiPhone::RemoveUserData(const char* key) { (void)key; }

void HelixEngineiPhone::SaveFile(const void* bytes, int length, const char* path, const char* extension) {
    (void)bytes;
    (void)length;
    (void)path;
    (void)extension;
    engine_log("Save Failed");
}

void HelixEngineiPhone::LoadBundleFile(void* buffer, int* length, const char* name, const char* extension) {
    if (length == nullptr)
        return;
    int capacity = *length;
    *length = 0;
    std::string path;
    long long size = 0;
    if (buffer == nullptr || capacity <= 0 || !bundle_path(name, extension, path) || !regular_file_size(path, size) ||
        size <= 0 || size > capacity)
        return;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr)
        return;
    size_t got = fread(buffer, 1, static_cast<size_t>(size), f);
    fclose(f);
    if (got == static_cast<size_t>(size))
        *length = static_cast<int>(size);
}

int HelixEngineiPhone::GetBundleFileSize(const char* name, const char* extension) {
    std::string path;
    long long size = 0;
    if (!bundle_path(name, extension, path) || !regular_file_size(path, size) || size > 0x7fffffffLL)
        return 0;
    return static_cast<int>(size);
}

int HelixEngineiPhone::GetFileTime() {
    engine_log("GetFileTime is not implemented on this platform");
    return 0;
}

void HelixEngineiPhone::GetFileList() { engine_log("GetFileList is not implemented on this platform"); }

bool HelixEngineiPhone::GetAppVersion(char* buffer, size_t capacity) {
#ifdef PW_VERSION
    copy_out(buffer, capacity, PW_VERSION);
    return true;
#else
    copy_out(buffer, capacity, "");
    return false;
#endif
}

bool HelixEngineiPhone::GetBundleResourcePath(char* buffer, size_t capacity, const char* name,
                                              const char* extension) {
    std::string path;
    long long size = 0;
    if (!bundle_path(name, extension, path) || !regular_file_size(path, size)) {
        copy_out(buffer, capacity, "");
        return false;
    }
    if (buffer == nullptr || path.size() >= capacity) {
        copy_out(buffer, capacity, "");
        return false;
    }
    copy_out(buffer, capacity, path);
    return true;
}

bool HelixEngineiPhone::GetDocumentsPath(char* buffer, size_t capacity) {
    std::string folder = host::player_data_folder() + "/Documents";
    if (buffer == nullptr || folder.size() >= capacity || !host::make_folders(folder)) {
        copy_out(buffer, capacity, "");
        return false;
    }
    copy_out(buffer, capacity, folder);
    return true;
}

bool HelixEngineiPhone::GetEngineManagedPath(char* buffer, size_t capacity) {
    (void)buffer;
    (void)capacity;
    return false;
}

bool HelixEngineiPhone::GetDocumentsPath2(char* buffer, size_t capacity) { return GetDocumentsPath(buffer, capacity); }

int HelixEngineiPhone::GetExternalDocumentPath() {
    engine_log("GetExternalDocumentPath is not implemented on this platform");
    return 0;
}

void HelixEngineiPhone::GetDeviceUniqueId(char* buffer, size_t capacity) { copy_out(buffer, capacity, ""); }

void HelixEngineiPhone::GetDeviceNameCode(char* buffer, size_t capacity) {
    copy_out(buffer, capacity, "linux-x86_64");
}

bool HelixEngineiPhone::SaveImageToPhotos(const void* pixels, int length, int width, int height) {
    (void)pixels;
    (void)length;
    (void)width;
    (void)height;
    NotifyImageSaved(1);
    return false;
}

// ---- Music library: no player without a view -------------------------------------------------

bool HelixEngineiPhone::HasMusicLibraryPlayer() { return false; }
void HelixEngineiPhone::ShowMediaPicker() {}
void HelixEngineiPhone::PauseMusicLibrary() {}
void HelixEngineiPhone::ResumeMusicLibrary() {}
bool HelixEngineiPhone::IsMusicLibraryPlaying() { return false; }
void HelixEngineiPhone::SetMusicLibraryVolume(float volume) { (void)volume; }
float HelixEngineiPhone::GetMusicLibraryVolume() { return 0.0f; }

// ---- View, configuration and render targets: without a view only the configuration changes --

void HelixEngineiPhone::SetAllowedOrientations(uint32_t orientations) { m_Config.m_AllowedOrientations = orientations; }
void HelixEngineiPhone::SetTargetFramerate(float rate) {
    m_Config.m_TargetFrameRate = rate;
    if (m_pView != nullptr)
        m_pView->SetTargetFramerate(rate);
}
// The buffers follow the configuration at the first layout; once they exist the view remakes them.
void HelixEngineiPhone::CreateScreenDepthBuffer(int width, int height) {
    m_Config.m_ScreenDepthBufferWidth = width;
    m_Config.m_ScreenDepthBufferHeight = height;
    if (m_pView != nullptr && m_pView->IsFrameBufferCreated())
        m_pView->CreateScreenDepthBuffer(width, height);
}
void HelixEngineiPhone::CreateOffScreenBuffer(int width, int height) {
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
DataTexture* HelixEngineiPhone::GetOffScreenTexture() {
    return m_pView != nullptr ? m_pView->GetOffScreenTexture() : nullptr;
}
int HelixEngineiPhone::GetVidMem() {
    engine_log("GetVidMem is not implemented yet for this platform");
    return 0;
}
void HelixEngineiPhone::GetWindowSize(int* width, int* height) {
    if (width != nullptr)
        *width = m_pView != nullptr ? m_pView->GetWindowX() : 0;
    if (height != nullptr)
        *height = m_pView != nullptr ? m_pView->GetWindowY() : 0;
}
int HelixEngineiPhone::GetDPIFromDevice(bool* isDefault) {
    if (isDefault != nullptr)
        *isDefault = true;
    return 96;
}
int HelixEngineiPhone::GetMaxTextureSize() { return m_pView != nullptr ? m_pView->GetMaxTextureSize() : 1024; }
void HelixEngineiPhone::SetScissorRect(int x, int y, int width, int height) {
    if (m_pView != nullptr)
        m_pView->SetScissorRect(x, y, width, height);
}
void HelixEngineiPhone::ClearScissorRect() {
    if (m_pView != nullptr)
        m_pView->SetScissorRect(0, 0, 0, 0);
}
uint32_t HelixEngineiPhone::CreateShaderProgram(const char* programName) {
    return m_pView != nullptr ? m_pView->CreateShaderProgram(programName) : 0;
}
void HelixEngineiPhone::GetProjectionMatrix(MthMatrix* out) {
    if (out == nullptr)
        return;
    if (m_pView != nullptr)
        *out = m_pView->GetProjectionMatrix();
    else
        MthMatrix_Identity(*out);
}
void HelixEngineiPhone::DrawVertList(const float* vertices, int count, int components, int primitive,
                                     const float* color, DataTexture* texture, const float* texCoords,
                                     const MthMatrix* model, const MthMatrix* projection) {
    if (m_pView != nullptr)
        GLUtilsDrawVertList(vertices, count, components, primitive, color, texture, texCoords, model, projection);
}
void HelixEngineiPhone::DrawWithShader(int primitive, int count, HXShader* shader, DataTexture* texture) {
    if (m_pView != nullptr)
        GLUtilsDrawWithShader(primitive, count, shader, texture);
}
// Post-processing is off in the start-up configuration; the view makes no buffers for it.
void HelixEngineiPhone::SetPPEffect(int effect, bool enable, const void* parameters) {
    if (m_pView != nullptr)
        m_pView->SetPPEffect(effect, enable, parameters);
}
DataTexture* HelixEngineiPhone::GetPostProcessTexture(int index) {
    return m_pView != nullptr ? m_pView->GetPostProcessTexture(index) : nullptr;
}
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

// ---- Movie, mail and language ----------------------------------------------------------------

void HelixEngineiPhone::PlayMovie(const char* name, const char* extension) {
    (void)name;
    (void)extension;
}
bool HelixEngineiPhone::IsMoviePlaying() { return false; }
bool HelixEngineiPhone::StopMovie() { return false; }
void HelixEngineiPhone::PauseMovie() {}
void HelixEngineiPhone::ResumeMovie() {}
void HelixEngineiPhone::OpenEmail(const char* subject, const char* body, const char* attachmentPath,
                                  const char* mimeType) {
    (void)subject;
    (void)body;
    (void)attachmentPath;
    (void)mimeType;
}

int HelixEngineiPhone::GetSystemLanguage() {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const char* locale = nullptr;
    for (const char* name : names) {
        const char* value = getenv(name);
        if (value != nullptr && value[0] != '\0') {
            locale = value;
            break;
        }
    }
    if (locale == nullptr)
        return 2;
    char lang[3] = {0, 0, 0};
    for (int i = 0; i < 2 && isalpha(static_cast<unsigned char>(locale[i])); ++i)
        lang[i] = static_cast<char>(tolower(static_cast<unsigned char>(locale[i])));
    if (strcmp(lang, "en") == 0) {
        // The country follows the language: "en_GB", "en-gb".
        if ((locale[2] == '_' || locale[2] == '-') && tolower(static_cast<unsigned char>(locale[3])) == 'g' &&
            tolower(static_cast<unsigned char>(locale[4])) == 'b')
            return 3;
        return 2;
    }
    if (strcmp(lang, "de") == 0)
        return 6;
    if (strcmp(lang, "fr") == 0)
        return 4;
    if (strcmp(lang, "it") == 0)
        return 5;
    if (strcmp(lang, "es") == 0)
        return 7;
    if (strcmp(lang, "nl") == 0)
        return 8;
    return 2;
}
