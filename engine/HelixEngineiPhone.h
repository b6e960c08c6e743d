#pragma once
// The concrete engine of the application: the platform members (view, audio device, music
// library, network, movie, mail, social and cloud services), every platform operation, the
// frame draw inside the view, and texture loading (synchronous, and asynchronous on a loader
// thread).

#include <string>

#include "engine/HXPadState.h"
#include "engine/HelixEngine.h"

class iPhoneAudio;
class iPhoneEAGLView;
class iPhoneEAGLViewController;
class iPhoneEmail;
class MusicPickerHost;
class NetworkSession;
class iPhoneMoviePlayer;
class iPhoneiPodMusicPlayer;

class HelixEngineiPhone : public HelixEngine {
public:
    // Base construction, then Init.
    explicit HelixEngineiPhone(const HelixEngineConfig* config);
    ~HelixEngineiPhone() override;

    void Init() override;
    void Shutdown() override;
    void Update(float dt) override;
    void Draw() override;

    iPhoneEAGLView* GetView() const { return m_pView; }
    // The view's root view controller, or null without a view.
    iPhoneEAGLViewController* GetViewController() const;

    // Texture loading. A synchronous load reads the file and creates the GL texture at once;
    // an asynchronous one is queued for the loader thread, which reads files and region
    // descriptions while the frame thread (EngineThread, once a frame) creates the textures.
    DataTexture* LoadTexture(const char* name, const char* extension, int width, int height, bool useVariant,
                             int format) override;
    DataTexture* DataLoadTexture(const char* path, int width, int height, bool useVariant, int format) override;
    DataTexture* LoadTextureAsync(const char* name, const char* extension, int width, int height, bool useVariant,
                                  int format) override;
    DataTexture* DataLoadTextureAsync(const char* path, int width, int height, bool useVariant, int format) override;
    DataTexture* CreateTextureFromPixels(const void* pixels, int format, float width, float height) override;
    int GetPendingLoadCount() override;
    // The device file variant (0 to 4) to load for a path; files are probed, not opened.
    int GetTextureVariant(const char* path);
    bool LoadTextureFile(DataTexture* texture, const char* path, bool missingAllowed, int width, int height,
                         bool createNow);
    void LoadTextureRegions(DataTexture* texture);
    void StartDataLoadThread();
    // The frame thread's half of the asynchronous loader: one hand-over step per call.
    void EngineThread();
    // How many loader threads have been started so far (each start logs too).
    int GetLoaderThreadStarts() const;
    bool IsLoaderThreadRunning() const;

    // GL state caches
    void SetBoundTexture(uint32_t glName) override { m_BoundTexture = glName; }
    uint32_t GetBoundTexture() override { return m_BoundTexture; }
    void UseShaderProgram(uint32_t program) override;
    void ActivateVertexArrays(const int* locations, int count) override;
    void DisableVertexArrays() override;

    // Resets and application state (the view's frame timer and settings)
    void ResetTouches() override;
    void ResumeAll() override;
    void ResetFrameTimer() override;

    iPhoneAudio* GetAudio() const { return m_pAudio; }
    DataSound* LoadSound(const char* name, const char* extension) override;
    DataSound* DataLoadSound(const char* path) override;
    DataAnimSet* LoadAnimSet(const char* name, const char* extension) override;
    DataAnimSet* DataLoadAnimSet(const char* path) override;
    DataObjectAnimSet* LoadObjectAnimSet(const char* name, const char* extension) override;
    DataObjectAnimSet* DataLoadObjectAnimSet(const char* path) override;

    // Audio device
    void SetSFXMasterVolume(float volume) override;
    float GetSFXMasterVolume() override;
    void LoadAndPlayMusic(const char* name, const char* extension, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    float GetMusicVolume() override;
    void FadeMusic(float targetVolume, float fadeTime) override;

    // Storage and device
    void SaveUserData(const void* bytes, int length, const char* key) override;
    void LoadUserData(void* buffer, int* length, const char* key) override;
    void RemoveUserData(const char* key) override;
    void SaveFile(const void* bytes, int length, const char* path, const char* extension) override;
    void LoadBundleFile(void* buffer, int* length, const char* name, const char* extension) override;
    int GetBundleFileSize(const char* name, const char* extension) override;
    int GetFileTime() override;
    void GetFileList() override;
    bool GetAppVersion(char* buffer, size_t capacity) override;
    bool GetBundleResourcePath(char* buffer, size_t capacity, const char* name, const char* extension) override;
    bool GetDocumentsPath(char* buffer, size_t capacity) override;
    bool GetEngineManagedPath(char* buffer, size_t capacity) override;
    bool GetDocumentsPath2(char* buffer, size_t capacity) override;
    int GetExternalDocumentPath() override;
    void GetDeviceUniqueId(char* buffer, size_t capacity) override;
    void GetDeviceNameCode(char* buffer, size_t capacity) override;
    bool SaveImageToPhotos(const void* pixels, int length, int width, int height) override;

    // Music library
    bool HasMusicLibraryPlayer() override;
    void ShowMediaPicker() override;
    void PauseMusicLibrary() override;
    void ResumeMusicLibrary() override;
    bool IsMusicLibraryPlaying() override;
    void SetMusicLibraryVolume(float volume) override;
    float GetMusicLibraryVolume() override;

    // View, configuration and render targets
    void SetAllowedOrientations(uint32_t orientations) override;
    void SetTargetFramerate(float rate) override;
    void CreateScreenDepthBuffer(int width, int height) override;
    void CreateOffScreenBuffer(int width, int height) override;
    void CreateOffScreenDepthBuffer(int width, int height) override;
    void SetClearEveryFrame(bool clear) override;
    void SetEdgeScrollOff(bool off) override;
    void SetUIScale(float scale) override;
    void SetReservedValue(int value) override;
    void EnablePostProcess(bool enable) override;
    void PushContext(bool withMatrices) override;
    void PopContext(bool withMatrices) override;
    void GfxContextRestoreDefaultState() override;
    void RenderToBackBuffer() override;
    void RenderToPPBuffer(int index) override;
    void RenderToOffScreenBuffer() override;
    bool SupportsRenderTargets() override { return true; }
    void ReservedRenderTarget1() override {}
    void ReservedRenderTarget2() override {}
    void CopyBackBufferToOffScreenBuffer() override {}
    DataTexture* GetOffScreenTexture() override;
    int GetVidMem() override;
    void GetWindowSize(int* width, int* height) override;
    void ReservedWindow1() override {}
    void ReservedWindow2() override {}
    int GetDPIFromDevice(bool* isKnown) override;
    int GetMaxTextureSize() override;
    void SetScissorRect(int x, int y, int width, int height) override;
    void ClearScissorRect() override;
    uint32_t CreateShaderProgram(const char* programName) override;
    int ReservedShader() override { return 0; }
    void GetProjectionMatrix(MthMatrix* out) override;
    void DrawVertList(const float* vertices, int count, int components, int primitive, const float* color,
                      DataTexture* texture, const float* texCoords, const MthMatrix* model,
                      const MthMatrix* projection) override;
    void ReservedDraw(int value) override { (void)value; }
    void DrawWithShader(int primitive, int count, HXShader* shader, DataTexture* texture) override;
    void SetDrawBlend(int blend, const DataTexture* texture) override;
    void SetPPEffect(int effect, bool enable, const void* parameters) override;
    DataTexture* GetPostProcessTexture(int index) override;
    void GetScreenWarpMesh(float** offsets, int* columns, int* rows, float** vertices) override;
    void DrawPostProcessBuffer() override;

    // Network: no network service on this platform
    bool HasNetwork() override { return m_pNetwork != nullptr; }
    void StartNetworkSession(const char*, const char*, int) override {}
    void StopNetworkSession() override {}
    const char* GetAvailablePeerID(int) override { return ""; }
    const char* GetConnectedPeerID(int) override { return ""; }
    const char* GetAvailableName(int) override { return ""; }
    const char* GetConnectedName(int) override { return ""; }
    void ConnectToPeer(const char*) override {}
    void SendData(const void*, int) override {}
    int GetNumberOfAvailablePlayers() override { return 0; }
    int GetNumberOfConnectedPlayers() override { return 0; }

    // Pointer and cursor: a window's mouse is a pointer device; off-screen there is none.
    bool HasPointerDevice() override;
    // The pointer, and the window's mouse with it.
    void SetPointerPosition(const MthVector2& position) override;
    // 6 hand, 31 move, any other the arrow.
    void SetCursorShape(int cursorId) override;
    // The window's mouse moved (engine position): the pointer follows, and a move starts the
    // hover wait again, so a tool tip comes once the mouse rests (a press's restart far below
    // zero would otherwise keep every tool tip away for a quarter of an hour).
    void OnPointerMoved(const MthVector2& position) {
        if (position.x != m_PointerPosition.x || position.y != m_PointerPosition.y) {
            SetHoverTime(0.0f);
            SetPointerMouseDriven(true);
        }
        m_PointerPosition = position;
    }

    // The host's game controller, once a poll: its inputs are the engine's controller state
    // (set from the start, so the application's bindings find them; all released without a
    // controller). The pointer presses a controller makes (the application hands them over
    // while the bound input is held) are a touch at the pointer and the right button; either
    // ends when its input is let go.
    void OnHostPad(const host::PadSnapshot& pad);
    void PointerPrimaryPress(PhysicalInputInterface* input) override;
    void PointerSecondaryPress(PhysicalInputInterface* input) override;
    HXPadState& GetPadState() { return m_Pad; }

    // Movie, mail and language
    void PlayMovie(const char* name, const char* extension) override;
    bool IsMoviePlaying() override;
    bool StopMovie() override;
    void PauseMovie() override;
    void ResumeMovie() override;
    void OpenEmail(const char* subject, const char* body, const char* attachmentPath, const char* mimeType) override;
    // The mail composer (null before the platform members are made).
    iPhoneEmail* GetEmail() const { return m_pEmail; }
    void ReservedMail1() override {}
    void ReservedMail2() override {}
    int GetSystemLanguage() override;

protected:
    struct TextureLoader;
    static void DataLoadThreadMain(HelixEngineiPhone* engine);
    // One loader-thread step: takes the next queued texture and reads its file or its region
    // description. False when the queue was empty.
    bool LoaderStep();
    void StopDataLoadThread();
    // Stops the loader thread and forgets every queued texture: the slots that hold them are
    // emptied by the base Shutdown, so nothing may point at them or count them afterwards.
    void DrainTextureLoader();
    // The path of the resource "name.ext" in the resource folder; false for a name that would
    // leave the folder, or, with mustExist, for a name that is not a file there.
    static bool ResourceFilePath(const char* name, const char* extension, bool mustExist, std::string& out);
    void CreateTextureLoader();
    void DestroyTextureLoader();
    // The music-library player (only with a view), then the network, movie and mail objects.
    void CreatePlatformMembers();
    void ReleaseNetworkAndMusicLibrary();
    void ReleaseMovieAndMail();
    // The movie's clock and the library music, once a frame.
    void UpdatePlatformMembers(float dt);

    TextureLoader* m_pLoader = nullptr;
    iPhoneEAGLView* m_pView = nullptr;
    uint32_t m_BoundTexture = 0;
    uint32_t m_CurrentProgram = 0;
    iPhoneAudio* m_pAudio = nullptr;
    iPhoneiPodMusicPlayer* m_pMusicLibrary = nullptr;
    MusicPickerHost* m_pMusicPickerHost = nullptr;  // what the library's picker pauses: this engine
    NetworkSession* m_pNetwork = nullptr;
    iPhoneMoviePlayer* m_pMoviePlayer = nullptr;
    iPhoneEmail* m_pEmail = nullptr;
    bool m_PlatformShutDown = false;
    HXPadState m_Pad;
    int m_PadTouch = -1;                                    // the touch slot of a primary press
    PhysicalInputInterface* m_PadTouchInput = nullptr;      // the input holding it
    PhysicalInputInterface* m_PadSecondaryInput = nullptr;  // the input holding the right button
};
