// The engine object: construction and shutdown, the frame update and the three draw passes,
// pause counts, external objects and handlers, data and sound-object slots, game-object layers.
#include "engine/HelixEngine.h"

#include <cstring>

#include "engine/DataBase.h"
#include "engine/EngineLog.h"
#include "engine/Gamepad.h"
#include "engine/ScreenCover.h"
#include "engine/SoundObject.h"
#include "gui/GUIManager.h"
#include "gui/GameObject.h"
#include "hud/IExternalObject.h"
#include "platform/CloudManager.h"
#include "platform/SocialManager.h"

namespace {

// The engine that ran Init last, not owned. It is null before the first Init and again after that
// engine's Shutdown.
HelixEngine* s_PEngine = nullptr;

// These replace a negative count in the configuration. A count of 0 is kept as it is and means no
// such layers.
constexpr int DEFAULT_BACKGROUND_LAYERS = 4;
constexpr int DEFAULT_WORLD_LAYERS = 48;
constexpr int DEFAULT_GUI_LAYERS = 4;
constexpr int DEFAULT_GUI_SLOTS = 2048;

// The base name of a file name: its last path component up to the first '.'. Empty when the
// last component has no '.'.
void base_name_of(const char* fileName, const char** start, size_t* length) {
    // Cutting at the last '/' first keeps a dot in a directory name from ending the base name.
    // "art.v2/hero.sd.png" gives "hero" with length 4, since the first dot after the slash counts.
    // The start pointer leads into the file name itself, so the text is not terminated after the
    // base name and the length must be used.
    const char* slash = strrchr(fileName, '/');
    const char* last = slash != nullptr ? slash + 1 : fileName;
    const char* dot = strchr(last, '.');
    *start = last;
    *length = dot != nullptr ? static_cast<size_t>(dot - last) : 0;
}

// A pause count moved by one; a count that would go below 0 is reset with its message.
void move_pause_count(int32_t& count, bool pause, const char* message) {
    count += pause ? 1 : -1;
    // A resume without a matching pause takes 0 to -1 and back to 0. Without the reset the next
    // pause would only bring the count up to 0 and so have no effect.
    if (count < 0) {
        count = 0;
        engine_log("%s", message);
    }
}

void replace_handler(IExternalObject*& slot, IExternalObject* handler, const char* message) {
    // The message also appears when a handler is cleared with null or the same one is set again.
    // The old handler is not deleted: the slots do not own what they point to.
    if (slot != nullptr)
        engine_log("%s", message);
    slot = handler;
}

// The game objects of `count` layer lists (null: none).
void update_objects(HXLinkedList* lists, int count, float step) {
    for (int layer = 0; layer < count && lists != nullptr; ++layer) {
        HXLinkedList& list = lists[layer];
        // GetNext takes no node, so the list itself remembers where the walk is. An Update that
        // starts another walk of the same list would move this one too.
        for (HXLinkedListNode* n = list.GetFirst(); n != nullptr; n = list.GetNext())
            static_cast<GameObject*>(n->m_Data)->Update(step);
    }
}

void destroy_objects(HXLinkedList* lists, int count) {
    for (int layer = 0; layer < count && lists != nullptr; ++layer) {
        HXLinkedList& list = lists[layer];
        for (HXLinkedListNode* n = list.GetFirst(); n != nullptr; n = list.GetNext()) {
            // The node is the object's own m_Link, so it has to leave the list before the delete
            // frees it together with the object. m_Data is still read after the removal, so Remove
            // must leave it intact.
            list.Remove(n);
            delete static_cast<GameObject*>(n->m_Data);
        }
    }
}

}  // namespace

HelixEngine* HelixEngine::GetInstance() { return s_PEngine; }

HelixEngine::HelixEngine(const HelixEngineConfig* config) {
    // The settings are copied, so the caller's struct need not outlive this call. With null, the
    // defaults of m_Config itself are the starting point.
    if (config != nullptr)
        m_Config = *config;
    if (m_Config.m_BackgroundLayerCount < 0)
        m_Config.m_BackgroundLayerCount = DEFAULT_BACKGROUND_LAYERS;
    if (m_Config.m_WorldLayerCount < 0)
        m_Config.m_WorldLayerCount = DEFAULT_WORLD_LAYERS;
    if (m_Config.m_GUILayerCount < 0)
        m_Config.m_GUILayerCount = DEFAULT_GUI_LAYERS;
    if (m_Config.m_GUISlotsPerLayer < 0)
        m_Config.m_GUISlotsPerLayer = DEFAULT_GUI_SLOTS;
    // Negative counts are gone by now, so this test and the ">= 1" below mean the same. For 0 no
    // array is made, which is why the walks test the pointer as well as the count.
    if (m_Config.m_BackgroundLayerCount != 0)
        m_pBackgroundLists = new HXLinkedList[static_cast<size_t>(m_Config.m_BackgroundLayerCount)];
    if (m_Config.m_WorldLayerCount >= 1) {
        m_pWorldLists = new HXLinkedList[static_cast<size_t>(m_Config.m_WorldLayerCount)];
        // A world layer has two lists under the same index, one for game objects and one for
        // external objects; Draw walks both with one layer number.
        m_pWorldExternalLists = new HXLinkedList[static_cast<size_t>(m_Config.m_WorldLayerCount)];
    }
    FreeTouchSlots();
    m_HoverDelay = m_Config.m_HoverDelay;
}

// Shutdown returns at once when it has already run, so the owner may call it early and still
// delete the engine afterwards.
HelixEngine::~HelixEngine() { HelixEngine::Shutdown(); }

void HelixEngine::Init() {
    m_ShutDown = false;
    s_PEngine = this;
    // The log gets the address of the flag, not its value, so Shutdown has to detach it before
    // this object goes away.
    engine_log_attach(&m_Config.m_LoggingEnabled);
    // A repeated Init finds the manager in place and does not register the types a second time.
    if (m_pGUIManager == nullptr) {
        m_pGUIManager = new GUIManager();
        // The engine pointer passed here is what OnGUIEvent expects to find in the record's
        // context, where it is cast back without a check.
        m_pGUIManager->SetEventHandler(&HelixEngine::OnGUIEvent, this);
        m_pGUIManager->Init();
        // Registration ties a type number to the function that creates the widget; spawn() later
        // asks for widgets by the same GUITYPE number, so a type must be registered before its
        // first spawn.
        m_pGUIManager->RegisterObjectType(GUITYPE_VIEW, "GUIView", &gui_create_view);
        m_pGUIManager->RegisterObjectType(GUITYPE_FRAME_VIEW, "GUIFrameView", &gui_create_frame_view);
        m_pGUIManager->RegisterObjectType(GUITYPE_TEXT, "GUIText", &gui_create_text);
        m_pGUIManager->RegisterObjectType(GUITYPE_BUTTON, "GUIButton", &gui_create_button);
        m_pGUIManager->RegisterObjectType(GUITYPE_BUTTON_TEXT, "GUIButtonText", &gui_create_button_text);
        m_pGUIManager->RegisterObjectType(GUITYPE_BUTTON_ICON, "GUIButtonIcon", &gui_create_button_icon);
        m_pGUIManager->RegisterObjectType(GUITYPE_MULTI_VIEW, "GUIMultiView", &gui_create_multi_view);
        m_pGUIManager->RegisterObjectType(GUITYPE_CONTENT_VIEW, "GUIContentView", &gui_create_content_view);
        m_pGUIManager->RegisterObjectType(GUITYPE_SWITCH, "GUISwitch", &gui_create_switch);
        m_pGUIManager->RegisterObjectType(GUITYPE_SWITCH_TOGGLE, "GUISwitchToggle", &gui_create_switch_toggle);
        m_pGUIManager->RegisterObjectType(GUITYPE_SLIDER, "GUISlider", &gui_create_slider);
    }
}

void HelixEngine::Shutdown() {
    if (m_ShutDown)
        return;
    m_ShutDown = true;
    // Game objects go before the resources, because sprites, particles, beams and texts were
    // handed DataTexture pointers when they were created. The GUI manager must still exist here,
    // since its widgets are destroyed through it.
    DestroyAllObjects();
    // This deletes the resources that are not loading and only marks the others; the loop below
    // then deletes what is left.
    ReleaseAllData();
    // Resources still loading cannot be left behind: nobody works on them any more.
    for (DataBase*& slot : m_pDataSlots) {
        delete slot;
        slot = nullptr;
    }
    // The marked resources were deleted with their slots, so the count of waiting releases has to
    // go back to 0 as well.
    m_DeferredReleaseCount = 0;
    DestroyAllSoundObjects();
    // Another engine may have run Init since. The global pointer and the log then belong to that
    // one and are left alone.
    if (s_PEngine == this) {
        s_PEngine = nullptr;
        engine_log_attach(nullptr);
    }
    // The arrays go only after the objects have been unlinked from them. Nulling the pointers
    // matters because the layer counts in m_Config keep their values: WorldList and the draw loops
    // then find null rather than freed memory.
    delete[] m_pBackgroundLists;
    m_pBackgroundLists = nullptr;
    delete[] m_pWorldLists;
    m_pWorldLists = nullptr;
    // Only the lists are freed here; the external objects in them are not owned by the engine and
    // are not deleted.
    delete[] m_pWorldExternalLists;
    m_pWorldExternalLists = nullptr;
    delete m_pGUIManager;
    m_pGUIManager = nullptr;
    delete m_pGamepadBindings;
    m_pGamepadBindings = nullptr;
}

// ---- Frame ----------------------------------------------------------------------------

void HelixEngine::Update(float dt) {
    m_FrameTimeAccumulated += dt;
    m_FramesCounted += 1;
    // The rate is an average over at least half a second. Frames of 0.125 s reach the limit at the
    // fourth, which gives 4 / 0.5 = 8 frames per second; until the next limit m_FrameRate keeps
    // that value.
    if (m_FrameTimeAccumulated >= 0.5f) {
        m_FrameRate = static_cast<float>(m_FramesCounted) / m_FrameTimeAccumulated;
        m_FrameTimeAccumulated = 0.0f;
        m_FramesCounted = 0;
    }

    // The count saves a walk over the data slots in frames where no release is waiting.
    if (m_DeferredReleaseCount >= 1)
        ReleaseDeferredData();

    if (HasPointerDevice())
        m_HoverTimer += dt;

    // A sub-step advances by the whole scaled frame time, not by a share of it: with 3 sub-steps,
    // a time scale of 1 and a dt of 0.02, objects move on by 0.06 s. With 0 sub-steps the shake,
    // game objects, external objects and widgets stand still.
    if (m_SubStepCount >= 1) {
        float step = m_TimeScale * dt;
        for (int32_t i = 0; i < m_SubStepCount; ++i) {
            if (m_ShakeRemaining > 0.0f) {
                m_ShakeRemaining -= step;
                // The shake fades in a straight line: with magnitude 8 and duration 2, a remaining
                // time of 0.5 gives 0.5 / 2 * 8 = 2. The test of the duration also keeps a zero
                // from being divided by. Once the time has run out, the four values are cleared
                // together, so no old amplitude stays behind.
                if (m_ShakeRemaining > 0.0f && m_ShakeDuration > 0.0f) {
                    m_ShakeAmplitude = m_ShakeRemaining / m_ShakeDuration * m_ShakeMagnitude;
                } else {
                    m_ShakeAmplitude = m_ShakeRemaining = m_ShakeMagnitude = m_ShakeDuration = 0.0f;
                }
            }
            // The two pause counts work separately: this one stops the game objects, the next one
            // the external objects. The widgets below are updated whatever the counts are, so a
            // GUI stays alive while the game is paused.
            if (m_EngineUpdatePause == 0) {
                update_objects(m_pBackgroundLists, m_Config.m_BackgroundLayerCount, step);
                update_objects(m_pWorldLists, m_Config.m_WorldLayerCount, step);
            }
            if (m_ExternalUpdatePause == 0) {
                for (HXLinkedListNode* n = m_UpdateList.GetFirst(); n != nullptr; n = m_UpdateList.GetNext())
                    static_cast<IExternalObject*>(n->m_Data)->Update(step);
            }
            if (m_pGUIManager != nullptr)
                m_pGUIManager->Update(step);
        }
    }

    // The managers get the plain frame time, once per frame: time scale, sub-steps and pause
    // counts do not reach them.
    if (m_pSocialManager != nullptr)
        m_pSocialManager->Update(dt);
    if (m_pCloudManager != nullptr)
        m_pCloudManager->Update(dt);
}

void HelixEngine::DrawBackgroundLayers() {
    // The count starts again here and Draw adds to it, so this pass has to run before Draw in a
    // frame. Background objects are not counted.
    m_DrawnObjectCount = 0;
    for (int layer = 0; layer < m_Config.m_BackgroundLayerCount && m_pBackgroundLists != nullptr; ++layer) {
        HXLinkedList& list = m_pBackgroundLists[layer];
        for (HXLinkedListNode* n = list.GetFirst(); n != nullptr; n = list.GetNext())
            static_cast<GameObject*>(n->m_Data)->Draw();
    }
}

void HelixEngine::Draw() {
    // The widgets drawn after the world fill some of the screen opaque: the world's draws may
    // leave those pixels out.
    const bool cover = screen_cover_take_world_on_screen() && m_pGUIManager != nullptr;
    // The request was taken above even if there is no GUI manager, since it stands first in the
    // condition.
    if (cover) {
        const GUIManager* gui = m_pGUIManager;
        // The lambda holds its own copy of the manager pointer. The manager therefore has to live
        // until the cover is closed at the end of this method.
        screen_cover_open([gui](std::vector<ScreenCoverRect>& out) { gui_find_opaque_cover(*gui, out); });
    }
    for (int layer = 0; layer < m_Config.m_WorldLayerCount && m_pWorldLists != nullptr; ++layer) {
        // The buffer is drawn just before its layer: with m_PostProcessLayer at 10, layers 0 to 9
        // come before it and layers from 10 on come after it. If the number lies outside the world
        // layers, this loop never draws the buffer.
        if (m_Config.m_PostProcessEnabled && layer == m_Config.m_PostProcessLayer)
            DrawPostProcessBuffer();
        HXLinkedList& list = m_pWorldLists[layer];
        for (HXLinkedListNode* n = list.GetFirst(); n != nullptr; n = list.GetNext()) {
            GameObject* object = static_cast<GameObject*>(n->m_Data);
            object->Draw();
            // Tested after the object's Draw, so the answer can reflect what that call worked out.
            if (object->IsProjected())
                ++m_DrawnObjectCount;
        }
        // External objects are drawn after the game objects of their layer and before those of the
        // next one. They get the layer number.
        HXLinkedList& externals = m_pWorldExternalLists[layer];
        for (HXLinkedListNode* n = externals.GetFirst(); n != nullptr; n = externals.GetNext())
            static_cast<IExternalObject*>(n->m_Data)->Draw(layer);
    }
    // Closing on the same flag keeps open and close paired. The cover then spans the world's draws
    // only, not the widgets that DrawUILayers draws.
    if (cover)
        screen_cover_close();
}

void HelixEngine::DrawUILayers() {
    if (m_pGUIManager != nullptr)
        m_pGUIManager->Draw();
}

// Only game objects in the world layers take part in the light pass; background objects and
// external objects do not.
void HelixEngine::DrawDynamicLightLayers(float intensity) {
    for (int layer = 0; layer < m_Config.m_WorldLayerCount && m_pWorldLists != nullptr; ++layer) {
        HXLinkedList& list = m_pWorldLists[layer];
        for (HXLinkedListNode* n = list.GetFirst(); n != nullptr; n = list.GetNext())
            static_cast<GameObject*>(n->m_Data)->DrawLightPass(intensity);
    }
}

// Walks the same world lists as Draw, without the external objects, and hands the four arguments
// on unchanged to each object.
void HelixEngine::DrawRefractionLayers(int postProcessTexture, const MthMatrix* projection, float uScale,
                                       float vScale) {
    for (int layer = 0; layer < m_Config.m_WorldLayerCount && m_pWorldLists != nullptr; ++layer) {
        HXLinkedList& list = m_pWorldLists[layer];
        for (HXLinkedListNode* n = list.GetFirst(); n != nullptr; n = list.GetNext())
            static_cast<GameObject*>(n->m_Data)->DrawProjected(postProcessTexture, projection, uScale, vScale);
    }
}

// ---- Resources ----------------------------------------------------------------------------

DataTexture* HelixEngine::LoadTexture(const char*, const char*, int, int, bool, int) { return nullptr; }
DataTexture* HelixEngine::DataLoadTexture(const char*, int, int, bool, int) { return nullptr; }
DataTexture* HelixEngine::LoadTextureAsync(const char*, const char*, int, int, bool, int) { return nullptr; }
DataTexture* HelixEngine::DataLoadTextureAsync(const char*, int, int, bool, int) { return nullptr; }
DataTexture* HelixEngine::CreateTextureFromPixels(const void*, int, float, float) { return nullptr; }
DataSound* HelixEngine::LoadSound(const char*, const char*) { return nullptr; }
DataSound* HelixEngine::DataLoadSound(const char*) { return nullptr; }
DataAnimSet* HelixEngine::LoadAnimSet(const char*, const char*) { return nullptr; }
DataAnimSet* HelixEngine::DataLoadAnimSet(const char*) { return nullptr; }
DataObjectAnimSet* HelixEngine::LoadObjectAnimSet(const char*, const char*) { return nullptr; }
DataObjectAnimSet* HelixEngine::DataLoadObjectAnimSet(const char*) { return nullptr; }

int HelixEngine::FindFreeDataSlot() {
    // The lowest free index wins, so a slot emptied by a release is used again before higher free
    // ones.
    for (int i = 0; i < DATA_SLOTS; ++i)
        if (m_pDataSlots[i] == nullptr)
            return i;
    engine_log("No Free Data Slots left!");
    return -1;
}

// On true the table owns the resource, and ReleaseData or Shutdown deletes it; on false it still
// belongs to the caller. The same resource must not be stored twice, because two slots would then
// lead to one object and Shutdown would delete it twice.
bool HelixEngine::StoreData(DataBase* data) {
    if (data == nullptr)
        return false;
    int slot = FindFreeDataSlot();
    if (slot < 0)
        return false;
    m_pDataSlots[slot] = data;
    return true;
}

DataBase* HelixEngine::GetDataSlot(int index) const {
    // Null can mean an index outside 0 to DATA_SLOTS - 1 or simply an empty slot.
    if (index < 0 || index >= DATA_SLOTS)
        return nullptr;
    return m_pDataSlots[index];
}

// The first slot whose base name begins with the given text wins. "hero" finds "art/hero_big.png"
// if that sits in a lower slot than "art/hero.png", so slot order matters when names share a
// beginning. The comparison is case-sensitive.
DataBase* HelixEngine::FindData(const char* name) {
    if (name == nullptr)
        return nullptr;
    size_t nameLength = strlen(name);
    for (DataBase* data : m_pDataSlots) {
        if (data == nullptr)
            continue;
        const char* base = nullptr;
        size_t baseLength = 0;
        base_name_of(data->GetFileName(), &base, &baseLength);
        // The length test keeps the comparison inside the base name: "hero.png" has 8 characters,
        // the base "hero" only 4, and without the test strncmp would run on into the extension and
        // report a match. A file name without a dot has length 0 and is never found.
        if (baseLength == 0 || nameLength > baseLength)
            continue;
        if (strncmp(base, name, nameLength) == 0)
            return data;
    }
    return nullptr;
}

void HelixEngine::ReleaseData(DataBase* data) {
    if (data == nullptr)
        return;
    // The pointer is compared with the slots before it is used, so one that is not in the table is
    // reported without being read.
    for (DataBase*& slot : m_pDataSlots) {
        if (slot != data)
            continue;
        uint32_t state = data->GetLoadState();
        // Only a resource the loader may still be working on (states 1 to 7) is deferred; a
        // kind that never leaves state 0 is destroyed at once, so its slot is not lost.
        if (state == DATA_STATE_IDLE || state == DATA_STATE_FAILED || state == DATA_STATE_READY) {
            delete data;
            slot = nullptr;
        } else if (!data->IsReleasePending()) {
            // The mark is set and counted only once, however often the release is asked for.
            // m_DeferredReleaseCount thus matches the number of marked slots, which
            // ReleaseDeferredData relies on.
            data->SetReleasePending(1);
            ++m_DeferredReleaseCount;
        }
        return;
    }
    engine_log("Data is not NULL but could not be found in Data List");
}

// Resources that are still loading keep their slots after this call and go in a later Update, once
// their loading has ended.
void HelixEngine::ReleaseAllData() {
    for (DataBase* data : m_pDataSlots)
        if (data != nullptr)
            ReleaseData(data);
}

void HelixEngine::ReleaseDeferredData() {
    for (DataBase*& slot : m_pDataSlots) {
        // A marked resource whose loading has not ended is passed over and looked at again in the
        // next Update.
        if (slot == nullptr || !slot->IsReleasePending() || !slot->IsLoadFinished())
            continue;
        delete slot;
        slot = nullptr;
        // When the last waiting release is done, the remaining slots need no look.
        if (--m_DeferredReleaseCount <= 0) {
            m_DeferredReleaseCount = 0;
            return;
        }
    }
}

// ---- Resets --------------------------------------------------------------------------------

void HelixEngine::ResetUpdateState() {
    // These values make Update run one unscaled step with nothing paused. The pause counts are
    // dropped, not balanced: a resume that comes later for an earlier pause finds 0 and logs its
    // message.
    m_SubStepCount = 1;
    m_EngineUpdatePause = 0;
    m_ExternalUpdatePause = 0;
    m_DrawPause = 0;
    m_TimeScale = 1.0f;
    m_ShakeAmplitude = m_ShakeRemaining = m_ShakeMagnitude = m_ShakeDuration = 0.0f;
}

// ---- Game objects --------------------------------------------------------------------------

HXLinkedList* HelixEngine::BackgroundList(int layer) {
    // A null list covers both a layer outside the range and an engine without such layers; callers
    // need to test only the result.
    if (m_pBackgroundLists == nullptr || layer < 0 || layer >= m_Config.m_BackgroundLayerCount)
        return nullptr;
    return &m_pBackgroundLists[layer];
}

HXLinkedList* HelixEngine::WorldList(int layer) {
    if (m_pWorldLists == nullptr || layer < 0 || layer >= m_Config.m_WorldLayerCount)
        return nullptr;
    return &m_pWorldLists[layer];
}

// Widgets have no list here. With GAMEOBJECT_TYPE_GUI the result is null, so the Create methods
// refuse that type and MoveObjectToLayer leaves widgets alone.
HXLinkedList* HelixEngine::ObjectList(int type, int layer) {
    if (type == GAMEOBJECT_TYPE_WORLD)
        return WorldList(layer);
    if (type == GAMEOBJECT_TYPE_BACKGROUND)
        return BackgroundList(layer);
    return nullptr;
}

// Takes over the object: on false it has already been deleted, so the caller must not touch it
// again. That is why the Create methods return null in this case.
bool HelixEngine::PlaceNewObject(GameObject* object, int type, int layer) {
    HXLinkedList* list = ObjectList(type, layer);
    if (list == nullptr) {
        delete object;
        return false;
    }
    // Layer and type are what ObjectDestroy and MoveObjectToLayer use to find the list again, so
    // they must match the list the object is added to.
    object->SetLayerSlot(0, layer);
    object->SetObjectType(type);
    if (!list->Add(&object->m_Link)) {
        delete object;
        return false;
    }
    return true;
}

GameObjectSprite* HelixEngine::CreateSpriteObject(int type, DataTexture* texture, int layer, int region) {
    // Asked before anything is built, so a wrong type or layer costs no construction;
    // PlaceNewObject looks the list up again.
    if (ObjectList(type, layer) == nullptr)
        return nullptr;
    auto* sprite = new GameObjectSprite();
    sprite->SetTexture(texture);
    sprite->AnimationSetDisplayedRegion(region, true);
    return PlaceNewObject(sprite, type, layer) ? sprite : nullptr;
}

GameObjectSpriteParticle* HelixEngine::CreateParticleObject(int type, DataTexture* texture, int region, int layer,
                                                            const float position[3], const float startColor[4],
                                                            const float endColor[4], const float velocity[3],
                                                            const float acceleration[3], bool additive, float lifetime,
                                                            float startSize, float endSize, float spin) {
    if (ObjectList(type, layer) == nullptr)
        return nullptr;
    auto* particle = new GameObjectSpriteParticle();
    particle->SetTexture(texture);
    particle->AnimationSetDisplayedRegion(region, false);
    particle->Init(position, startColor, endColor, velocity, acceleration, lifetime, startSize, endSize, spin);
    if (additive)
        particle->SetAdditiveBlend(true);
    return PlaceNewObject(particle, type, layer) ? particle : nullptr;
}

GameObjectBeam* HelixEngine::CreateBeamObject(int type, DataTexture* texture, int layer) {
    if (ObjectList(type, layer) == nullptr)
        return nullptr;
    GameObjectBeam* beam = GameObjectBeam::Create();
    beam->SetTexture(texture);
    return PlaceNewObject(beam, type, layer) ? beam : nullptr;
}

GameObjectText* HelixEngine::CreateTextObject(int type, DataTexture* font, int layer) {
    if (ObjectList(type, layer) == nullptr)
        return nullptr;
    auto* text = new GameObjectText();
    text->SetFont(font);
    return PlaceNewObject(text, type, layer) ? text : nullptr;
}

void HelixEngine::ObjectDestroy(GameObject* object) {
    if (object == nullptr)
        return;
    int type = object->GetObjectType();
    // The type decides the way out: widgets are in none of the engine's lists and go through their
    // manager. The cast is unchecked, so only a GUIObject may carry this type.
    if (type == GAMEOBJECT_TYPE_GUI) {
        if (m_pGUIManager != nullptr)
            m_pGUIManager->DestroyObject(static_cast<GUIObject*>(object));
        return;
    }
    HXLinkedList* list = ObjectList(type, object->GetLayer());
    // The link must really be in the list that type and layer point to. The tests run from left to
    // right, so Remove is not called on a list that does not hold the object; on failure the
    // object is kept.
    if (list == nullptr || object->m_Link.GetList() != list || !list->Remove(&object->m_Link)) {
        engine_log("ObjectDestroy FAILED!");
        return;
    }
    delete object;
}

void HelixEngine::MoveObjectToLayer(GameObject* object, int layer) {
    // Moving to the current layer does nothing, so it cannot be used to change an object's place
    // within its list.
    if (object == nullptr || object->GetLayer() == layer)
        return;
    HXLinkedList* to = ObjectList(object->GetObjectType(), layer);
    HXLinkedList* from = ObjectList(object->GetObjectType(), object->GetLayer());
    // Both lists are checked before the object is unlinked; a bad target layer therefore leaves it
    // where it was instead of in no list at all.
    if (to == nullptr || from == nullptr || object->m_Link.GetList() != from)
        return;
    from->Remove(&object->m_Link);
    to->Add(&object->m_Link);
    // The stored layer changes only after the move, because the old list was looked up through it.
    // The slot number is kept.
    object->SetLayerSlot(object->GetSlot(), layer);
}

int HelixEngine::GetObjectLayer(GameObject* object) { return object != nullptr ? object->GetLayer() : -1; }

void HelixEngine::DestroyBackgroundObjects() { destroy_objects(m_pBackgroundLists, m_Config.m_BackgroundLayerCount); }

// Covers world, background and GUI objects. External objects stay in their lists.
void HelixEngine::DestroyAllObjects() {
    destroy_objects(m_pWorldLists, m_Config.m_WorldLayerCount);
    DestroyBackgroundObjects();
    if (m_pGUIManager != nullptr)
        m_pGUIManager->DestroyAllObjects();
}

// ---- Sound objects -------------------------------------------------------------------------

SoundObject* HelixEngine::CreateSoundObject(DataSound* sound) {
    for (SoundObject*& slot : m_pSoundObjects) {
        if (slot != nullptr)
            continue;
        auto* object = new SoundObject();
        // The slot is filled only after Init has succeeded, so the table never holds a half-made
        // object. A failed Init gives null without using up a slot.
        if (!object->Init(sound)) {
            delete object;
            return nullptr;
        }
        slot = object;
        return object;
    }
    engine_log("No more free sound object slots!");
    return nullptr;
}

// Only a pointer found in the table is deleted; any other is ignored without a message.
void HelixEngine::DestroySoundObject(SoundObject* object) {
    if (object == nullptr)
        return;
    for (SoundObject*& slot : m_pSoundObjects) {
        if (slot == object) {
            delete slot;
            slot = nullptr;
            return;
        }
    }
}

void HelixEngine::DestroyAllSoundObjects() {
    for (SoundObject*& slot : m_pSoundObjects) {
        // Deleting an empty slot's null has no effect, so no test is needed.
        delete slot;
        slot = nullptr;
    }
}

SoundObject* HelixEngine::GetSoundObjectSlot(int index) const {
    if (index < 0 || index >= SOUND_OBJECT_SLOTS)
        return nullptr;
    return m_pSoundObjects[index];
}

// ---- Application state -----------------------------------------------------------------------

void HelixEngine::PauseEngineUpdates(bool pause) {
    // Pauses are counted, not switched: two pauses need two resumes before the game objects move
    // again, so independent callers can pause without undoing each other.
    move_pause_count(m_EngineUpdatePause, pause, "Pausing Engine Updates Ref Count Error");
}

void HelixEngine::PauseExternalUpdates(bool pause) {
    move_pause_count(m_ExternalUpdatePause, pause, "Pausing External Updates Ref Count Error");
}

void HelixEngine::PauseDraw(bool pause) { move_pause_count(m_DrawPause, pause, "Pausing Draw Ref Count Error"); }

// Adds one to each of the three counts, so it can be nested with single pauses; each call needs
// its own ResumeAll.
void HelixEngine::PauseAll() {
    PauseEngineUpdates(true);
    PauseExternalUpdates(true);
    PauseDraw(true);
    PauseMovie();
}

// Takes back one pause on each count. A pause asked for separately stays in force, and a call
// without an earlier pause logs the count messages and leaves the counts at 0.
void HelixEngine::ResumeAll() {
    PauseEngineUpdates(false);
    PauseExternalUpdates(false);
    PauseDraw(false);
    ResumeMovie();
    ResetTouches();
}

// ---- External objects and handlers -------------------------------------------------------------

void HelixEngine::AddExternalObject(IExternalObject* object) {
    // The engine keeps only a link inside the object and does not own it, so the object has to be
    // removed before it is destroyed.
    if (object != nullptr)
        m_UpdateList.Add(&object->m_UpdateLink);
}

void HelixEngine::RemoveExternalObject(IExternalObject* object) {
    if (object != nullptr)
        m_UpdateList.Remove(&object->m_UpdateLink);
}

void HelixEngine::AddWorldLayerExternalObject(IExternalObject* object, int layer) {
    if (object == nullptr || m_pWorldExternalLists == nullptr || layer < 0 || layer >= m_Config.m_WorldLayerCount)
        return;
    // This uses another link than the update list, so an object can be updated and drawn in a
    // world layer at the same time. With a single draw link it can belong to one world layer only.
    m_pWorldExternalLists[layer].Add(&object->m_WorldDrawLink);
}

void HelixEngine::RemoveWorldLayerExternalObject(IExternalObject* object) {
    if (object == nullptr)
        return;
    // The link knows its list, so the caller need not name the layer; an object that is in none is
    // left alone.
    HXLinkedList* list = object->m_WorldDrawLink.GetList();
    if (list != nullptr)
        list->Remove(&object->m_WorldDrawLink);
}

void HelixEngine::SetExternalSystemHandler(IExternalObject* handler) {
    replace_handler(m_pSystemHandler, handler, "External System Handler is being replaced!");
}

void HelixEngine::SetExternalGfxContextHandler(IExternalObject* handler) {
    replace_handler(m_pGfxContextHandler, handler, "External GfxContext Handler is being replaced!");
}

void HelixEngine::SetExternalUIHandler(IExternalObject* handler) {
    replace_handler(m_pUIHandler, handler, "External UI Handler is being replaced!");
}

void HelixEngine::SetExternalTouchHandler(IExternalObject* handler) {
    replace_handler(m_pTouchHandler, handler, "External Touch Handler is being replaced!");
}

void HelixEngine::SetExternalSocialHandler(IExternalObject* handler) {
    replace_handler(m_pSocialHandler, handler, "External Social Handler is being replaced!");
}

void HelixEngine::SetExternalCloudHandler(IExternalObject* handler) {
    replace_handler(m_pCloudHandler, handler, "External Cloud Handler is being replaced!");
}

// A caller passes null for a value it does not need.
void HelixEngine::GetViewTransform(float* x, float* y, float* zoom) const {
    if (x != nullptr)
        *x = m_ViewX;
    if (y != nullptr)
        *y = m_ViewY;
    if (zoom != nullptr)
        *zoom = m_ViewZoom;
}

void HelixEngine::OnGUIEvent(GUIEventRecord* record) {
    if (record == nullptr)
        return;
    // The handler is looked up when the event arrives, so replacing it also affects widgets that
    // exist already. Without a handler the event is dropped.
    auto* engine = static_cast<HelixEngine*>(record->m_Context);
    if (engine != nullptr && engine->m_pUIHandler != nullptr)
        engine->m_pUIHandler->OnEvent(record->m_Widget, record->m_EventType);
}

void HelixEngine::OnSocialEvent(SocialCallbackArgs* args) {
    if (args == nullptr)
        return;
    // The user data must be the HelixEngine pointer given at registration; the cast cannot detect
    // anything else.
    auto* engine = static_cast<HelixEngine*>(args->m_UserData);
    if (engine != nullptr && engine->m_pSocialHandler != nullptr)
        engine->m_pSocialHandler->OnSocialEvent(args->m_Event);
}

void HelixEngine::OnCloudEvent(CloudCallbackArgs* args) {
    if (args == nullptr)
        return;
    auto* engine = static_cast<HelixEngine*>(args->m_UserData);
    if (engine != nullptr && engine->m_pCloudHandler != nullptr)
        engine->m_pCloudHandler->OnCloudEvent(args->m_Event);
}

// ---- Notifications ----------------------------------------------------------------------------

void HelixEngine::NotifyEmailResult(int failed) {
    // Without a system handler the result is lost: nothing is stored for a handler set later. The
    // same holds for the other notifications below.
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnEmailResult(failed);
}

void HelixEngine::NotifyImageSaved(int failed) {
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnImageSaved(failed);
}

void HelixEngine::NotifyDataLoaded(DataBase* resource) {
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnDataLoaded(resource);
}

void HelixEngine::NotifySystemReserved1() {
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->ReservedC();
}

void HelixEngine::NotifySystemReserved2() {
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->EnsureRendererActive();
}

// ---- Widgets ------------------------------------------------------------------------------------

float HelixEngine::GetUIScale() const { return m_pGUIManager != nullptr ? m_pGUIManager->GetUIScale() : 1.0f; }

namespace {
GUIObject* spawn(GUIManager* manager, int type, int layer) {
    if (manager == nullptr)
        return nullptr;
    GUIObject* widget = manager->SpawnObject(type, layer);
    // This mark is what lets ObjectDestroy hand the widget to the GUI manager instead of searching
    // the layer lists for it.
    if (widget != nullptr)
        widget->SetObjectType(GAMEOBJECT_TYPE_GUI);
    return widget;
}
}  // namespace

// Null comes back when there is no manager, as before Init or after Shutdown, or when the manager
// supplies no widget, so callers have to test the result.
GUIObject* HelixEngine::SpawnGUIView(int layer) { return spawn(m_pGUIManager, GUITYPE_VIEW, layer); }
GUIObject* HelixEngine::SpawnGUIFrameView(int layer) { return spawn(m_pGUIManager, GUITYPE_FRAME_VIEW, layer); }
GUIObject* HelixEngine::SpawnGUIText(int layer) { return spawn(m_pGUIManager, GUITYPE_TEXT, layer); }
GUIObject* HelixEngine::SpawnGUIButton(int layer) { return spawn(m_pGUIManager, GUITYPE_BUTTON, layer); }
GUIObject* HelixEngine::SpawnGUIButtonText(int layer) { return spawn(m_pGUIManager, GUITYPE_BUTTON_TEXT, layer); }
GUIObject* HelixEngine::SpawnGUIButtonIcon(int layer) { return spawn(m_pGUIManager, GUITYPE_BUTTON_ICON, layer); }
GUIObject* HelixEngine::SpawnGUIMultiView(int layer) { return spawn(m_pGUIManager, GUITYPE_MULTI_VIEW, layer); }

void HelixEngine::DestroyGUIObject(GUIObject* widget) {
    if (m_pGUIManager != nullptr)
        m_pGUIManager->DestroyObject(widget);
}

void HelixEngine::MoveGUIObjectToLayer(GUIObject* widget, int layer) {
    if (m_pGUIManager != nullptr)
        m_pGUIManager->MoveObjectToLayer(widget, layer);
}

// -1 stands for "no manager", the same value GetObjectLayer gives for a null object.
int HelixEngine::GetGUIObjectLayer(GUIObject* widget) const {
    return m_pGUIManager != nullptr ? m_pGUIManager->GetObjectLayer(widget) : -1;
}

void HelixEngine::AddEventIgnore(GUIObject* widget, int eventType) {
    if (m_pGUIManager != nullptr)
        m_pGUIManager->AddEventIgnore(widget, eventType);
}
