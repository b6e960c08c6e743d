/*
 * Gives every platform call a body that does nothing or answers with a fixed value, so the logic
 * inherited from HelixEngine can run without a window, sound or GL. Calls made through the base
 * interface land here: a few store their last argument or bump a public counter, which the test
 * then reads. Queries mostly answer zero, false, null or an empty string, and the ones for text or
 * paths share one helper for that. Some members work the other way, letting a test plant a value
 * or a manager for the engine to find.
 */
#pragma once
// An engine with every platform operation stubbed, for tests of the engine's own logic.
// It records the calls tests care about (movie pause and resume, program switches).

#include <cstdio>
#include <string>

#include "engine/HelixEngine.h"

// The stubs are marked `override`, so a signature changed in the base stops the build here instead
// of leaving a stub that no call reaches.
class FakeEngine : public HelixEngine {
public:
    explicit FakeEngine(const HelixEngineConfig* config = nullptr) : HelixEngine(config) {}
    // Shutdown runs here and not later because virtual calls reach these stubs only while the
    // object is still a FakeEngine; once this body ends, they dispatch to the base class.
    ~FakeEngine() override { Shutdown(); }

    // The counters only go up. A test that checks one phase of a longer run compares the values
    // before and after it.
    int m_MoviePauses = 0;
    int m_MovieResumes = 0;
    int m_PostProcessDraws = 0;
    uint32_t m_Bound = 0;
    uint32_t m_Program = 0;
    // Tests may overwrite this before the engine asks; GetSystemLanguage hands back whatever is
    // stored at that time.
    int m_SystemLanguage = 2;
    // The documents folder the engine answers (none while empty).
    std::string m_DocumentsPath;
    // A cloud manager for the engine to use, owned by the caller (null: none).
    void UseCloudManager(CloudManager* manager) { m_pCloudManager = manager; }

    // The one piece of graphics state that can be set and read back: the getter returns the last
    // name given, with no GL object behind it.
    void SetBoundTexture(uint32_t glName) override { m_Bound = glName; }
    uint32_t GetBoundTexture() override { return m_Bound; }
    // Keeps the last program only, so after switches to 3 and then 5 it holds 5, with no trace of
    // the 3.
    void UseShaderProgram(uint32_t program) override { m_Program = program; }
    void ActivateVertexArrays(const int*, int) override {}

    void SetSFXMasterVolume(float) override {}
    // Set volumes are dropped, so reading one back gives 0 whatever was set; the music and music
    // library volumes behave alike.
    float GetSFXMasterVolume() override { return 0.0f; }
    void LoadAndPlayMusic(const char*, const char*, bool) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void SetMusicVolume(float) override {}
    float GetMusicVolume() override { return 0.0f; }
    void FadeMusic(float, float) override {}

    void SaveUserData(const void*, int, const char*) override {}
    // Zero length is how an absent save is reported. The data buffer is left untouched, so a
    // caller has to go by the length.
    void LoadUserData(void*, int* length, const char*) override {
        if (length)
            *length = 0;
    }
    void RemoveUserData(const char*) override {}
    void SaveFile(const void*, int, const char*, const char*) override {}
    void LoadBundleFile(void*, int* length, const char*, const char*) override {
        if (length)
            *length = 0;
    }
    int GetBundleFileSize(const char*, const char*) override { return 0; }
    int GetFileTime() override { return 0; }
    void GetFileList() override {}
    // Fails with an empty string in the buffer, so a caller that ignores the result still has a
    // terminated string to read.
    bool GetAppVersion(char* buffer, size_t capacity) override { return Empty(buffer, capacity); }
    bool GetBundleResourcePath(char* buffer, size_t capacity, const char*, const char*) override {
        return Empty(buffer, capacity);
    }
    // Succeeds only when the path and its terminator both fit: a path of 6 characters needs a
    // capacity of 7, and with 6 the answer is an empty string and false, not a shortened path.
    bool GetDocumentsPath(char* buffer, size_t capacity) override {
        if (m_DocumentsPath.empty() || m_DocumentsPath.size() >= capacity)
            return Empty(buffer, capacity);
        snprintf(buffer, capacity, "%s", m_DocumentsPath.c_str());
        return true;
    }
    // Setting m_DocumentsPath has no effect on this path or on GetDocumentsPath2.
    bool GetEngineManagedPath(char* buffer, size_t capacity) override { return Empty(buffer, capacity); }
    bool GetDocumentsPath2(char* buffer, size_t capacity) override { return Empty(buffer, capacity); }
    int GetExternalDocumentPath() override { return 0; }
    // There is no result to return here, so the empty string is all the caller can see.
    void GetDeviceUniqueId(char* buffer, size_t capacity) override { Empty(buffer, capacity); }
    void GetDeviceNameCode(char* buffer, size_t capacity) override { Empty(buffer, capacity); }
    bool SaveImageToPhotos(const void*, int, int, int) override { return false; }

    bool HasMusicLibraryPlayer() override { return false; }
    void ShowMediaPicker() override {}
    void PauseMusicLibrary() override {}
    void ResumeMusicLibrary() override {}
    bool IsMusicLibraryPlaying() override { return false; }
    void SetMusicLibraryVolume(float) override {}
    float GetMusicLibraryVolume() override { return 0.0f; }

    void SetAllowedOrientations(uint32_t) override {}
    void SetTargetFramerate(float) override {}
    void CreateScreenDepthBuffer(int, int) override {}
    void CreateOffScreenBuffer(int, int) override {}
    void CreateOffScreenDepthBuffer(int, int) override {}
    void SetClearEveryFrame(bool) override {}
    // Written through to the configuration as 1 or 0, so code that reads m_Config sees the change.
    void SetEdgeScrollOff(bool off) override { m_Config.m_EdgeScrollOff = off ? 1 : 0; }
    void SetUIScale(float scale) override { m_Config.m_UIScale = scale; }
    void SetReservedValue(int) override {}
    void EnablePostProcess(bool) override {}
    void PushContext(bool) override {}
    void PopContext(bool) override {}
    void GfxContextRestoreDefaultState() override {}
    void RenderToBackBuffer() override {}
    void RenderToPPBuffer(int) override {}
    void RenderToOffScreenBuffer() override {}
    // Answers true so that code which depends on render targets is taken, although
    // GetOffScreenTexture still gives null.
    bool SupportsRenderTargets() override { return true; }
    void ReservedRenderTarget1() override {}
    void ReservedRenderTarget2() override {}
    void CopyBackBufferToOffScreenBuffer() override {}
    DataTexture* GetOffScreenTexture() override { return nullptr; }
    int GetVidMem() override { return 0; }
    // Either pointer may be null, and the size is 0 by 0, which a test of layout code has to allow
    // for.
    void GetWindowSize(int* w, int* h) override {
        if (w)
            *w = 0;
        if (h)
            *h = 0;
    }
    void ReservedWindow1() override {}
    void ReservedWindow2() override {}
    // The flag behind the pointer is not written and keeps the caller's value.
    int GetDPIFromDevice(bool*) override { return 96; }
    int GetMaxTextureSize() override { return 1024; }
    void SetScissorRect(int, int, int, int) override {}
    void ClearScissorRect() override {}
    uint32_t CreateShaderProgram(const char*) override { return 0; }
    int ReservedShader() override { return 0; }
    // An identity matrix leaves coordinates as they were, so results can be compared with the
    // input numbers directly.
    void GetProjectionMatrix(MthMatrix* out) override {
        if (out)
            MthMatrix_Identity(*out);
    }
    void DrawVertList(const float*, int, int, int, const float*, DataTexture*, const float*, const MthMatrix*,
                      const MthMatrix*) override {}
    void ReservedDraw(int) override {}
    void DrawWithShader(int, int, HXShader*, DataTexture*) override {}
    void SetPPEffect(int, bool, const void*) override {}
    DataTexture* GetPostProcessTexture(int) override { return nullptr; }
    void GetScreenWarpMesh(float**, int*, int*, float**) override {}
    void DrawPostProcessBuffer() override { ++m_PostProcessDraws; }

    bool HasNetwork() override { return false; }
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

    void PlayMovie(const char*, const char*) override {}
    // Stays false even after PlayMovie; pauses and resumes are counted regardless.
    bool IsMoviePlaying() override { return false; }
    bool StopMovie() override { return false; }
    void PauseMovie() override { ++m_MoviePauses; }
    void ResumeMovie() override { ++m_MovieResumes; }
    void OpenEmail(const char*, const char*, const char*, const char*) override {}
    void ReservedMail1() override {}
    void ReservedMail2() override {}
    int GetSystemLanguage() override { return m_SystemLanguage; }

    // Test access to the engine's protected tables.
    HXLinkedList* World(int layer) { return WorldList(layer); }
    HXLinkedList* Background(int layer) { return BackgroundList(layer); }
    // Replaces the pointer only; a manager set earlier is not deleted here.
    void SetSocialManager(SocialManager* manager) { m_pSocialManager = manager; }
    void SetCloudManager(CloudManager* manager) { m_pCloudManager = manager; }

private:
    // Returns false in every case so that a stub can end with `return Empty(...)`. A null buffer
    // or a capacity of 0 is left alone, as there is no room even for the terminator.
    static bool Empty(char* buffer, size_t capacity) {
        if (buffer != nullptr && capacity > 0)
            buffer[0] = '\0';
        return false;
    }
};
