#pragma once
// The engine object: the one entry point through which every subsystem reaches resources,
// game objects, widgets, touches, pauses, audio, files, device queries, render targets and
// the platform's services and handlers.
//
// There is one engine. It publishes itself in Init (GetInstance) and withdraws in Shutdown.
// Each frame the platform calls Update(dt) and then Draw. The platform half of the operations
// (GL state, audio device, files, device, view, network, movie, mail, language) is pure here
// and supplied by the platform engine class.
//
// Sections: life cycle and frame; GL state caches; resources; resets; game objects;
// sound objects; audio device; input; storage and device; application state; music library;
// view, configuration and render targets; network; movie, mail and language; social service;
// optional services; cloud service; notifications, Init and Shutdown; then the non-virtual
// operations and the state.

#include <cstddef>
#include <cstdint>

#include "engine/HXLinkedList.h"
#include "engine/HelixEngineConfig.h"
#include "engine/Mth.h"

class CloudManager;
class DataAnimSet;
class DataBase;
class DataMLT;
class DataObjectAnimSet;
class DataSound;
class DataTexture;
class GameObject;
class GameObjectBeam;
class GameObjectSprite;
class GameObjectSpriteParticle;
class GameObjectText;
class GamepadBindingTable;
class GamepadState;
class GUIManager;
class GUIObject;
class HXShader;
class IExternalObject;
class PhysicalInputInterface;
class SocialManager;
class SoundObject;
struct CloudCallbackArgs;
struct CloudFileList;
struct GUIEventRecord;
struct SocialAchievementRecord;
struct SocialCallbackArgs;
struct SocialLeaderboardRecord;
struct GamepadActionState;
struct GamepadActionValues;

// Blend functions of SetDrawBlend.
enum HXBlendMode : int {
    HX_BLEND_ALPHA = 0,          // (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)
    HX_BLEND_ADDITIVE = 1,       // (SRC_ALPHA, ONE)
    HX_BLEND_PREMULTIPLIED = 2,  // (ONE, ONE_MINUS_SRC_ALPHA)
};

class HelixEngine {
public:
    static constexpr int DATA_SLOTS = 512;
    static constexpr int SOUND_OBJECT_SLOTS = 128;
    static constexpr int TOUCH_SLOTS = 8;
    static constexpr int VERTEX_ARRAYS = 8;
    static constexpr int KEY_CODES = 256;

    // Sets the configuration to its defaults, copies the caller's record over it (when given),
    // then allocates the layer tables.
    explicit HelixEngine(const HelixEngineConfig* config);
    HelixEngine(const HelixEngine&) = delete;
    HelixEngine& operator=(const HelixEngine&) = delete;

    // The engine between Init and Shutdown, else null.
    static HelixEngine* GetInstance();

    // ---- Life cycle and frame -------------------------------------------------
    virtual ~HelixEngine();
    virtual void Update(float dt);
    virtual void DrawBackgroundLayers();
    // Base: the world pass. The platform class draws the whole frame.
    virtual void Draw();
    virtual void DrawUILayers();
    virtual void DrawDynamicLightLayers(float intensity);
    virtual void DrawRefractionLayers(int postProcessTexture, const MthMatrix* projection, float uScale, float vScale);
    virtual void ReservedAfterDraw() {}

    // ---- GL state caches --------------------------------------------------------
    virtual void SetBoundTexture(uint32_t glName) = 0;
    virtual uint32_t GetBoundTexture() = 0;
    // Makes the program current unless it already is.
    virtual void UseShaderProgram(uint32_t program) = 0;
    virtual void ActivateVertexArrays(const int* locations, int count) = 0;
    // Disables every attribute array (an empty list leaves them as they are).
    virtual void DisableVertexArrays() {}

    // ---- Resources ---------------------------------------------------------------
    // Each creating operation takes the first free data slot and returns null when there is none.
    virtual DataTexture* LoadTexture(const char* name, const char* extension, int width, int height, bool useVariant,
                                     int format);
    virtual DataTexture* DataLoadTexture(const char* path, int width, int height, bool useVariant, int format);
    virtual DataTexture* LoadTextureAsync(const char* name, const char* extension, int width, int height,
                                          bool useVariant, int format);
    virtual DataTexture* DataLoadTextureAsync(const char* path, int width, int height, bool useVariant, int format);
    virtual DataTexture* CreateTextureFromPixels(const void* pixels, int format, float width, float height);
    virtual DataSound* LoadSound(const char* name, const char* extension);
    virtual DataSound* DataLoadSound(const char* path);
    virtual DataAnimSet* LoadAnimSet(const char* name, const char* extension);
    virtual DataAnimSet* DataLoadAnimSet(const char* path);
    virtual DataAnimSet* CreateAnimSet();
    virtual DataObjectAnimSet* LoadObjectAnimSet(const char* name, const char* extension);
    virtual DataObjectAnimSet* DataLoadObjectAnimSet(const char* path);
    virtual DataObjectAnimSet* CreateObjectAnimSet();
    // Language 0 asks GetSystemLanguage; a failed load in another language than 2 falls back to 2.
    virtual DataMLT* LoadMLT(const char* name, int language);
    // The first resource, in slot order, whose file base name begins with `name`.
    virtual DataBase* FindData(const char* name);
    // Destroys a resource at once unless it is still loading (states 1 to 7), in which case
    // it is destroyed at the first frame after its load ends.
    virtual void ReleaseData(DataBase* data);
    virtual void ReleaseAllData();
    virtual int GetPendingLoadCount() { return 0; }

    // ---- Resets ------------------------------------------------------------------
    virtual void ResetUpdateState();
    virtual void ResetTouches();

    // ---- Game objects ------------------------------------------------------------
    virtual void DestroyBackgroundObjects();
    virtual void DestroyAllObjects();
    virtual void MoveObjectToLayer(GameObject* object, int layer);
    virtual int GetObjectLayer(GameObject* object);
    // `type` is 1 (background) or 2 (world); any other type or a layer out of range gives null.
    virtual GameObjectSprite* CreateSpriteObject(int type, DataTexture* texture, int layer, int region);
    virtual GameObjectSpriteParticle* CreateParticleObject(int type, DataTexture* texture, int region, int layer,
                                                           const float position[3], const float startColor[4],
                                                           const float endColor[4], const float velocity[3],
                                                           const float acceleration[3], bool additive, float lifetime,
                                                           float startSize, float endSize, float spin);
    virtual GameObjectBeam* CreateBeamObject(int type, DataTexture* texture, int layer);
    virtual GameObjectText* CreateTextObject(int type, DataTexture* font, int layer);
    virtual void ObjectDestroy(GameObject* object);

    // ---- Sound objects -----------------------------------------------------------
    virtual SoundObject* CreateSoundObject(DataSound* sound);
    virtual void DestroySoundObject(SoundObject* object);
    virtual void DestroyAllSoundObjects();

    // ---- Audio device ------------------------------------------------------------
    virtual void SetSFXMasterVolume(float volume) = 0;
    virtual float GetSFXMasterVolume() = 0;
    virtual void LoadAndPlayMusic(const char* name, const char* extension, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float GetMusicVolume() = 0;
    virtual void FadeMusic(float targetVolume, float fadeTime) = 0;

    // ---- Input -------------------------------------------------------------------
    // Stores a new touch (preferred index 0..7, or -1 for any); returns its slot or -1.
    virtual int TouchAddPosition(const MthVector2* position, int preferredIndex);
    // True while the key (a Windows virtual-key code) is held, as the host reported it.
    virtual bool IsKeyDown(int keyCode);
    virtual void SetPointerPosition(const MthVector2& position) { (void)position; }
    virtual void PointerPrimaryPress(PhysicalInputInterface* input) { (void)input; }
    virtual void PointerSecondaryPress(PhysicalInputInterface* input) { (void)input; }
    virtual bool HasPointerDevice() { return false; }
    virtual void SetPauseMenuActive(bool active) { (void)active; }
    virtual void ReservedInput() {}
    virtual void SetCursorShape(int cursorId) { (void)cursorId; }

    // ---- Storage and device ------------------------------------------------------
    // Output buffers come with their capacity; results are cut to fit and NUL-terminated.
    virtual void SaveUserData(const void* bytes, int length, const char* key) = 0;
    // `length` in: capacity, out: bytes copied (0 when missing, empty or capacity 0).
    virtual void LoadUserData(void* buffer, int* length, const char* key) = 0;
    virtual void RemoveUserData(const char* key) = 0;
    virtual void SaveFile(const void* bytes, int length, const char* path, const char* extension) = 0;
    // Copies the whole file when it fits; otherwise length 0 and nothing copied.
    virtual void LoadBundleFile(void* buffer, int* length, const char* name, const char* extension) = 0;
    virtual int GetBundleFileSize(const char* name, const char* extension) = 0;
    virtual int GetFileTime() = 0;
    virtual void GetFileList() = 0;
    virtual bool GetAppVersion(char* buffer, size_t capacity) = 0;
    virtual bool GetBundleResourcePath(char* buffer, size_t capacity, const char* name, const char* extension) = 0;
    virtual bool GetDocumentsPath(char* buffer, size_t capacity) = 0;
    virtual bool GetEngineManagedPath(char* buffer, size_t capacity) = 0;
    virtual bool GetDocumentsPath2(char* buffer, size_t capacity) = 0;
    virtual int GetExternalDocumentPath() = 0;
    virtual void GetDeviceUniqueId(char* buffer, size_t capacity) = 0;
    virtual void GetDeviceNameCode(char* buffer, size_t capacity) = 0;
    virtual bool SaveImageToPhotos(const void* pixels, int length, int width, int height) = 0;

    // ---- Application state -------------------------------------------------------
    virtual void PauseAll();
    virtual void ResumeAll();
    virtual void ResetFrameTimer() {}
    virtual void ShowAdView() {}
    virtual void CloseAdView() {}

    // ---- Music library -----------------------------------------------------------
    virtual bool HasMusicLibraryPlayer() = 0;
    virtual void ShowMediaPicker() = 0;
    virtual void PauseMusicLibrary() = 0;
    virtual void ResumeMusicLibrary() = 0;
    virtual bool IsMusicLibraryPlaying() = 0;
    virtual void SetMusicLibraryVolume(float volume) = 0;
    virtual float GetMusicLibraryVolume() = 0;

    // ---- View, configuration and render targets ----------------------------------
    virtual void SetAllowedOrientations(uint32_t orientations) = 0;
    virtual void SetTargetFramerate(float rate) = 0;
    virtual void CreateScreenDepthBuffer(int width, int height) = 0;
    virtual void CreateOffScreenBuffer(int width, int height) = 0;
    virtual void CreateOffScreenDepthBuffer(int width, int height) = 0;
    virtual void SetClearEveryFrame(bool clear) = 0;
    virtual void SetEdgeScrollOff(bool off) = 0;
    virtual void SetUIScale(float scale) = 0;
    virtual void SetReservedValue(int value) = 0;
    virtual void EnablePostProcess(bool enable) = 0;
    virtual void PushContext(bool withMatrices) = 0;
    virtual void PopContext(bool withMatrices) = 0;
    virtual void GfxContextRestoreDefaultState() = 0;
    virtual void RenderToBackBuffer() = 0;
    virtual void RenderToPPBuffer(int index) = 0;
    virtual void RenderToOffScreenBuffer() = 0;
    virtual bool SupportsRenderTargets() = 0;
    virtual void ReservedRenderTarget1() = 0;
    virtual void ReservedRenderTarget2() = 0;
    virtual void CopyBackBufferToOffScreenBuffer() = 0;
    virtual DataTexture* GetOffScreenTexture() = 0;
    virtual int GetVidMem() = 0;
    virtual void GetWindowSize(int* width, int* height) = 0;
    virtual void ReservedWindow1() = 0;
    virtual void ReservedWindow2() = 0;
    virtual int GetDPIFromDevice(bool* isKnown) = 0;
    virtual int GetMaxTextureSize() = 0;
    virtual void SetScissorRect(int x, int y, int width, int height) = 0;
    virtual void ClearScissorRect() = 0;
    // Compiles and links the named shader pair; 0 without a view.
    virtual uint32_t CreateShaderProgram(const char* programName) = 0;
    virtual int ReservedShader() = 0;
    virtual void GetProjectionMatrix(MthMatrix* out) = 0;
    virtual void DrawVertList(const float* vertices, int count, int components, int primitive, const float* color,
                              DataTexture* texture, const float* texCoords, const MthMatrix* model,
                              const MthMatrix* projection) = 0;
    virtual void ReservedDraw(int value) = 0;
    virtual void DrawWithShader(int primitive, int count, HXShader* shader, DataTexture* texture) = 0;
    // The blend function of the draws that follow (HXBlendMode); on the fixed-function
    // renderer also the texture environment for `texture` (REPLACE for pixel format 5, else
    // COMBINE). A null texture leaves the environment as it is. Nothing without a view.
    virtual void SetDrawBlend(int blend, const DataTexture* texture) {
        (void)blend;
        (void)texture;
    }
    // Effect 0 to 4; `parameters` points at that effect's record, or is null.
    virtual void SetPPEffect(int effect, bool enable, const void* parameters) = 0;
    virtual DataTexture* GetPostProcessTexture(int index) = 0;
    virtual void GetScreenWarpMesh(float** offsets, int* columns, int* rows, float** vertices) = 0;
    virtual void DrawPostProcessBuffer() = 0;

    // ---- Network (no network service exists on this platform) -----------------
    virtual bool HasNetwork() = 0;
    virtual void StartNetworkSession(const char* sessionId, const char* displayName, int mode) = 0;
    virtual void StopNetworkSession() = 0;
    virtual const char* GetAvailablePeerID(int index) = 0;
    virtual const char* GetConnectedPeerID(int index) = 0;
    virtual const char* GetAvailableName(int index) = 0;
    virtual const char* GetConnectedName(int index) = 0;
    virtual void ConnectToPeer(const char* peer) = 0;
    virtual void SendData(const void* bytes, int length) = 0;
    virtual int GetNumberOfAvailablePlayers() = 0;
    virtual int GetNumberOfConnectedPlayers() = 0;

    // ---- Movie, mail and language ------------------------------------------------
    virtual void PlayMovie(const char* name, const char* extension) = 0;
    virtual bool IsMoviePlaying() = 0;
    // True when a movie was playing (a touch that starts meanwhile only stops it).
    virtual bool StopMovie() = 0;
    virtual void PauseMovie() = 0;
    virtual void ResumeMovie() = 0;
    virtual void OpenEmail(const char* subject, const char* body, const char* attachmentPath, const char* mimeType) = 0;
    virtual void ReservedMail1() = 0;
    virtual void ReservedMail2() = 0;
    // 2 English (US), 3 English (UK), 4 French, 5 Italian, 6 German, 7 Spanish, 8 Dutch.
    virtual int GetSystemLanguage() = 0;

    // ---- Social service (each does nothing without the service) --------------
    virtual void SocialAddAchievement(int id, const char* key, const char* a, const char* b, const char* c,
                                      const char* d);
    virtual void SocialAddAchievementRecord(const SocialAchievementRecord* record);
    virtual void SocialAddLeaderboard(int id, const char* key, const char* a, const char* b, const char* c,
                                      const char* d);
    virtual void SocialAddLeaderboardRecord(const SocialLeaderboardRecord* record);
    virtual void SocialUnlockAchievement(int id);
    virtual void SocialUnlockAchievementProgress(int id, bool showNotification, float percent);
    virtual void SocialUnlockAchievementProgressByName(const char* platformId, bool showNotification, float percent);
    virtual void SocialUnlockAchievementProgressByNumber(int platformId, bool showNotification, float percent);
    virtual bool SocialIsAchievementUnlocked(int id);
    virtual bool SocialIsAchievementUnlockedByName(const char* platformId);
    virtual bool SocialIsAchievementUnlockedByNumber(int platformId);
    virtual void SocialResetAchievements();
    virtual int SocialSubmitScore(int id, int64_t score);
    virtual int SocialSubmitScoreByName(const char* platformId, int64_t score);
    virtual int SocialSubmitScoreByNumber(int platformId, int64_t score);
    virtual void SocialResetLeaderboards();
    virtual void SocialReserved() {}
    virtual void SocialSetLoggedIn(bool loggedIn);
    virtual bool SocialIsLoggedIn();
    virtual void SocialLogOut();
    virtual const char* SocialGetUserID();
    virtual const char* SocialGetUserName();
    virtual bool SocialIsDashboardLaunched();
    virtual void SocialLaunchDashboard();
    virtual void SocialLaunchLeaderboardDashboard(int id);
    virtual void SocialLaunchLeaderboardDashboardByName(const char* platformId);
    virtual void SocialLaunchLeaderboardDashboardByNumber(int platformId);
    virtual void SocialLaunchAchievementDashboard();
    virtual bool SocialCanSupportPostService(int service);
    virtual bool SocialIsPostServiceLoggedIn(int service);
    virtual void SocialPostToWall(int service, const char* text, const char* imagePath, const char* link);
    virtual bool SocialIsAPIAvailable(int kind);

    // ---- Optional services (none installed; -1 where a result is expected) ----
    virtual void CommsInit(const char* a, const char* b) {
        (void)a;
        (void)b;
    }
    virtual int CommsPost(const char* a, const char* b, int c) {
        (void)a;
        (void)b;
        (void)c;
        return -1;
    }
    virtual int CommsPostMulti(const char* a, const char* b, const char* c, int d) {
        (void)a;
        (void)b;
        (void)c;
        (void)d;
        return -1;
    }
    virtual int OptionalServiceB1() { return -1; }
    virtual int OptionalServiceB2() { return -1; }
    virtual int OptionalServiceB3() { return -1; }
    virtual int OptionalServiceB4() { return -1; }
    virtual int OptionalServiceB5() { return -1; }
    virtual int OptionalServiceB6() { return -1; }
    virtual int OptionalServiceB7() { return -1; }

    // ---- Cloud service (each does nothing without the service) ---------------
    virtual void CloudSetEnabled(bool enable);
    virtual bool CloudIsEnabled();
    virtual void CloudReserved() {}
    virtual const char* CloudGetPathForFileName(const char* fileName);
    virtual void CloudLoadLocalDocumentsFromCloud(CloudFileList* files);
    virtual void CloudSaveLocalDocumentsToCloud(CloudFileList* files);
    virtual void CloudCopyFile(const char* destination, const char* source);
    virtual void CloudGetDocumentList();
    virtual void CloudResolveConflictByIndex(int index, int choice);
    virtual void CloudResolveConflictsInFile(const char* file);
    virtual int OptionalServiceC1() { return -1; }
    virtual int OptionalServiceC2() { return -1; }
    virtual int OptionalServiceC3() { return -1; }
    virtual int OptionalServiceC4() { return -1; }
    virtual int OptionalServiceC5() { return -1; }
    virtual int OptionalServiceC6() { return -1; }

    // ---- Notifications, Init and Shutdown ----------------------------------------
    virtual void NotifySystemReserved1();
    virtual void NotifySystemReserved2();
    // Publishes the engine, creates the widget manager and registers GUI types 0 to 10.
    virtual void Init();
    // Destroys objects, releases data, withdraws the engine, frees the layer lists and
    // deletes the widget manager. Safe to call twice.
    virtual void Shutdown();

    // ---- Non-virtual: configuration and widgets ---------------------------------------------
    HelixEngineConfig& GetConfig() { return m_Config; }
    const HelixEngineConfig& GetConfig() const { return m_Config; }
    GUIManager* GetGUIManager() const { return m_pGUIManager; }
    float GetUIScale() const;
    GUIObject* SpawnGUIView(int layer);
    GUIObject* SpawnGUIFrameView(int layer);
    GUIObject* SpawnGUIText(int layer);
    GUIObject* SpawnGUIButton(int layer);
    GUIObject* SpawnGUIButtonText(int layer);
    GUIObject* SpawnGUIButtonIcon(int layer);
    GUIObject* SpawnGUIMultiView(int layer);
    void DestroyGUIObject(GUIObject* widget);
    void MoveGUIObjectToLayer(GUIObject* widget, int layer);
    int GetGUIObjectLayer(GUIObject* widget) const;
    void AddEventIgnore(GUIObject* widget, int eventType);

    // ---- Non-virtual: data -------------------------------------------------------------
    // Index of the first empty data slot, or -1 (logged) when all 512 are used.
    int FindFreeDataSlot();
    // Stores a resource in a free slot; false (logged) when the table is full.
    bool StoreData(DataBase* data);
    DataBase* GetDataSlot(int index) const;
    int GetDeferredReleaseCount() const { return m_DeferredReleaseCount; }
    SoundObject* GetSoundObjectSlot(int index) const;
    // The table's text for the key; empty for a null table. The reference stays valid until
    // the table is released.
    const char* GetText(DataMLT* table, const char* key);

    // ---- Non-virtual: external objects and handlers -----------------------------------------
    void AddExternalObject(IExternalObject* object);
    void RemoveExternalObject(IExternalObject* object);
    void AddWorldLayerExternalObject(IExternalObject* object, int layer);
    void RemoveWorldLayerExternalObject(IExternalObject* object);
    void SetExternalSystemHandler(IExternalObject* handler);
    void ClearExternalSystemHandler() { m_pSystemHandler = nullptr; }
    IExternalObject* GetExternalSystemHandler() const { return m_pSystemHandler; }
    void SetExternalGfxContextHandler(IExternalObject* handler);
    void ClearExternalGfxContextHandler() { m_pGfxContextHandler = nullptr; }
    IExternalObject* GetExternalGfxContextHandler() const { return m_pGfxContextHandler; }
    void SetExternalUIHandler(IExternalObject* handler);
    void ClearExternalUIHandler() { m_pUIHandler = nullptr; }
    IExternalObject* GetExternalUIHandler() const { return m_pUIHandler; }
    void SetExternalTouchHandler(IExternalObject* handler);
    void ClearExternalTouchHandler() { m_pTouchHandler = nullptr; }
    IExternalObject* GetExternalTouchHandler() const { return m_pTouchHandler; }
    void SetExternalSocialHandler(IExternalObject* handler);
    void ClearExternalSocialHandler() { m_pSocialHandler = nullptr; }
    IExternalObject* GetExternalSocialHandler() const { return m_pSocialHandler; }
    void SetExternalCloudHandler(IExternalObject* handler);
    void ClearExternalCloudHandler() { m_pCloudHandler = nullptr; }
    IExternalObject* GetExternalCloudHandler() const { return m_pCloudHandler; }
    SocialManager* GetSocialManager() const { return m_pSocialManager; }
    CloudManager* GetCloudManager() const { return m_pCloudManager; }

    // ---- Non-virtual: pauses, counts and view values -----------------------------------------
    void PauseEngineUpdates(bool pause);
    void PauseExternalUpdates(bool pause);
    void PauseDraw(bool pause);
    int GetEngineUpdatePauseCount() const { return m_EngineUpdatePause; }
    int GetExternalUpdatePauseCount() const { return m_ExternalUpdatePause; }
    int GetDrawPauseCount() const { return m_DrawPause; }
    int GetDrawnObjectCount() const { return m_DrawnObjectCount; }
    float GetFrameRate() const { return m_FrameRate; }
    void GetViewTransform(float* x, float* y, float* zoom) const;
    float GetScreenShakeOffset() const { return m_ShakeAmplitude; }
    int GetBackgroundLayerCount() const { return m_Config.m_BackgroundLayerCount; }
    int GetWorldLayerCount() const { return m_Config.m_WorldLayerCount; }

    // ---- Non-virtual: touches, pointer, hover and gamepad bindings --------------------------
    void TouchMovePosition(int index, const MthVector2* position);
    void TouchRemovePosition(int index);
    void TouchMoveAt(const MthVector2* from, const MthVector2* to);
    void TouchRemoveAt(const MthVector2* position);
    int FindFreeTouchSlot();
    int GetTouchCount() const { return m_TouchCount; }
    bool IsTouchSlotInUse(int index) const;
    MthVector2 GetTouchPosition(int index) const;
    void TouchGetOtherTouch(MthVector2* out, int index);
    void OnViewLayoutChanged(int value);
    // A hardware keyboard and mouse of the host: each reaches the touch handler (key codes
    // are Windows virtual-key codes). Presses and releases keep the key-down table that
    // IsKeyDown reads; codes outside it are passed on without being kept.
    void KeyPressed(int keyCode, int modifiers);
    void KeyReleased(int keyCode, int modifiers);
    // Every key up without telling anyone, for a host that lost the keyboard.
    void ReleaseAllKeys();
    void MouseWheel(float dx, float dy);
    void MouseButtonDown(int button);
    void MouseButtonUp();
    MthVector2 GetPointerPosition() const { return m_PointerPosition; }
    void SetHoverTime(float seconds) { m_HoverTimer = seconds; }
    bool IsHoverTimeReached() const { return !m_HoverSuppressed && m_HoverTimer >= m_HoverDelay; }
    void SetHoverSuppressed(bool suppressed) { m_HoverSuppressed = suppressed; }
    float GetHoverTime() const { return m_HoverTimer; }
    // Whether the window's mouse was the last to move or press the pointer, not a controller's
    // stick or buttons (the host's view and the application's pointer step say which).
    bool IsPointerMouseDriven() const { return m_PointerMouseDriven; }
    void SetPointerMouseDriven(bool mouse) { m_PointerMouseDriven = mouse; }
    void GamepadInitBindings(int actionCount);
    bool HasGamepadBindings() const { return m_pGamepadBindings != nullptr; }
    void GamepadSetModifier(int inputId);
    bool IsGamepadModifierHeld() const;
    void GamepadSetBindingUniversal(int inputId, uint32_t requiredBits, int action);
    GamepadActionState GamepadGetActionState(int action);
    GamepadActionValues GamepadGetActionValues(int action);
    // The controller state stays null where no controller source exists; not owned.
    void SetGamepadState(GamepadState* state) { m_pGamepadState = state; }
    GamepadState* GetGamepadState() const { return m_pGamepadState; }

    // ---- Non-virtual: notifications ----------------------------------------------------------
    void NotifyEmailResult(int failed);
    void NotifyImageSaved(int failed);
    void NotifyDataLoaded(DataBase* resource);
    void NotifyMovieFinished() {}
    void NotifyMusicFinished() {}

    // ---- Non-virtual: cloud ------------------------------------------------------------------
    int CloudUploadFile(const char* path);
    void CloudDownloadAllSaves();
    int CloudCheckAllSaves();
    int CloudCheckFile(const char* name);
    int CloudHasNewChanges();
    void CloudSetNewChanges(bool changes);
    int CloudDownloadFile(const char* name);

    // Callbacks installed into the services.
    static void OnGUIEvent(GUIEventRecord* record);
    static void OnSocialEvent(SocialCallbackArgs* args);
    static void OnCloudEvent(CloudCallbackArgs* args);

protected:
    // Destroys the resources whose release was deferred and whose load has ended.
    void ReleaseDeferredData();
    HXLinkedList* BackgroundList(int layer);
    HXLinkedList* WorldList(int layer);
    // The list of an object type (1 background, 2 world) and layer; null when out of range.
    HXLinkedList* ObjectList(int type, int layer);
    // Links a new object into the list of its type and layer; deletes it and gives false when
    // the type or layer is out of range.
    bool PlaceNewObject(GameObject* object, int type, int layer);
    void FreeTouchSlots();

    HelixEngineConfig m_Config;
    DataBase* m_pDataSlots[DATA_SLOTS] = {};
    HXLinkedList* m_pBackgroundLists = nullptr;
    HXLinkedList* m_pWorldLists = nullptr;
    SoundObject* m_pSoundObjects[SOUND_OBJECT_SLOTS] = {};
    HXLinkedList* m_pWorldExternalLists = nullptr;
    HXLinkedList m_UpdateList;
    int32_t m_DeferredReleaseCount = 0;
    int32_t m_DrawnObjectCount = 0;

    MthVector2 m_TouchPositions[TOUCH_SLOTS] = {};
    bool m_TouchInUse[TOUCH_SLOTS] = {};
    int32_t m_TouchCount = 0;
    IExternalObject* m_pTouchHandler = nullptr;
    bool m_KeysDown[KEY_CODES] = {};

    MthVector2 m_PointerPosition = {0.0f, 0.0f};
    float m_HoverTimer = 0.0f;
    float m_HoverDelay = 0.5f;
    bool m_HoverSuppressed = false;
    bool m_PointerMouseDriven = false;

    GamepadState* m_pGamepadState = nullptr;
    GamepadBindingTable* m_pGamepadBindings = nullptr;

    int32_t m_EngineUpdatePause = 0;
    int32_t m_ExternalUpdatePause = 0;
    int32_t m_DrawPause = 0;

    float m_TimeScale = 1.0f;
    int32_t m_SubStepCount = 1;

    float m_FrameTimeAccumulated = 0.0f;
    float m_FrameRate = 0.0f;
    int32_t m_FramesCounted = 0;

    float m_ViewZoom = 1.0f;
    float m_ViewX = 0.0f;
    float m_ViewY = 0.0f;

    float m_ShakeAmplitude = 0.0f;
    float m_ShakeRemaining = 0.0f;
    float m_ShakeMagnitude = 0.0f;
    float m_ShakeDuration = 0.0f;

    IExternalObject* m_pSystemHandler = nullptr;
    IExternalObject* m_pGfxContextHandler = nullptr;
    GUIManager* m_pGUIManager = nullptr;
    IExternalObject* m_pUIHandler = nullptr;
    SocialManager* m_pSocialManager = nullptr;
    IExternalObject* m_pSocialHandler = nullptr;
    CloudManager* m_pCloudManager = nullptr;
    IExternalObject* m_pCloudHandler = nullptr;

    bool m_ShutDown = false;
};
