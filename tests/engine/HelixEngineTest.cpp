// The engine object's own logic: configuration, pauses, data slots, deferred release,
// external objects, handlers, layers and the draw passes.
#include "engine/HelixEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataBase.h"
#include "gui/GUIManager.h"
#include "gui/GameObject.h"
#include "hud/IExternalObject.h"
#include "platform/SocialManager.h"
#include "tests/support/FakeEngine.h"
#include "tests/support/LogCapture.h"

namespace {

// Records the order of updates and draws across objects.
std::vector<std::string> s_Events;

// Writes to the shared s_Events, so the order between several objects can be compared in one list.
// m_RemoveSelf has an effect only when m_Engine is set as well.
struct RecordingObject : IExternalObject {
    explicit RecordingObject(std::string name) : m_Name(std::move(name)) {}
    bool Update(float) override {
        s_Events.push_back("update " + m_Name);
        if (m_RemoveSelf && m_Engine != nullptr)
            m_Engine->RemoveExternalObject(this);
        // Returning false does not take the object off the engine's list; it is updated again next
        // frame. Leaving takes RemoveExternalObject or destruction.
        return false;
    }
    void Draw(int layer) override { s_Events.push_back("draw " + m_Name + " " + std::to_string(layer)); }
    void OnEvent(GUIObject*, int type) override { s_Events.push_back("event " + std::to_string(type)); }
    std::string m_Name;
    bool m_RemoveSelf = false;
    HelixEngine* m_Engine = nullptr;
};

// Replaces Update and Draw entirely and only records them. Once linked into a layer, such a sprite
// is left to the engine to destroy.
struct RecordingSprite : GameObjectSprite {
    explicit RecordingSprite(std::string name) : m_Name(std::move(name)) {}
    bool Update(float) override {
        s_Events.push_back("object " + m_Name);
        return true;
    }
    void Draw() override { s_Events.push_back("drawobj " + m_Name); }
    std::string m_Name;
};

// The number 20 has to match the one given to RegisterObjectType. Its event text reads layer:slot,
// so "2:5" is slot 5 of layer 2.
struct CountingWidget : GUIObject {
    CountingWidget() : GUIObject(20) {}
    void Render() override {
        s_Events.push_back("widget " + std::to_string(GetLayer()) + ":" + std::to_string(GetSlot()));
    }
};

GUIObject* create_counting_widget() { return new CountingWidget(); }

// Poses as a resource at any chosen stage of loading, with no file being read.
struct Data : DataBase {
    explicit Data(const char* name, uint32_t state = DATA_STATE_IDLE) {
        SetFileName(name);
        SetLoadState(state);
    }
};

class EngineCore : public testing::Test {
protected:
    void SetUp() override {
        // The event list is global and would otherwise carry over from the test before.
        s_Events.clear();
        HelixEngineConfig config = helix_startup_config();
        m_Engine = new FakeEngine(&config);
        m_Engine->Init();
    }
    // Some tests have already called Shutdown, so destruction has to cope with an engine that is
    // shut down.
    void TearDown() override { delete m_Engine; }
    FakeEngine* m_Engine = nullptr;
};

}  // namespace

TEST(EngineConfig, DefaultsStartupValuesAndNegativeCounts) {
    HelixEngineConfig record;
    EXPECT_EQ(record.m_GraphicsAPI, 0);  // a bare record selects ES 1; start-up asks for ES 2
    EXPECT_EQ(record.m_AllowedOrientations, 12u);
    EXPECT_FLOAT_EQ(record.m_MaxFrameTime, 0.1f);
    EXPECT_EQ(record.m_PostProcessLayer, -1);
    HelixEngineConfig startup = helix_startup_config();
    EXPECT_EQ(startup.m_GraphicsAPI, 1);
    EXPECT_FLOAT_EQ(startup.m_ContentScale, 0.0f);
    EXPECT_FLOAT_EQ(startup.m_MinFrameTime, 1.0f / 256.0f);

    FakeEngine defaults(&record);
    EXPECT_EQ(defaults.GetConfig().m_BackgroundLayerCount, 4);
    EXPECT_EQ(defaults.GetConfig().m_WorldLayerCount, 48);
    EXPECT_EQ(defaults.GetConfig().m_GUILayerCount, 4);
    EXPECT_EQ(defaults.GetConfig().m_GUISlotsPerLayer, 2048);
    FakeEngine app(&startup);
    EXPECT_EQ(app.GetConfig().m_GUILayerCount, 20);
    EXPECT_EQ(app.GetConfig().m_GUISlotsPerLayer, 2304);
    // A background count of 0 is taken as none and does not fall back to the default of 4. Two
    // world layers have indices 0 and 1, so index 2 answers null.
    HelixEngineConfig none = startup;
    none.m_BackgroundLayerCount = 0;
    none.m_WorldLayerCount = 2;
    FakeEngine small(&none);
    EXPECT_EQ(small.Background(0), nullptr);
    EXPECT_NE(small.World(1), nullptr);
    EXPECT_EQ(small.World(2), nullptr);
}

TEST_F(EngineCore, InstanceAndLogGateFollowInitAndShutdown) {
    EXPECT_EQ(HelixEngine::GetInstance(), m_Engine);
    EXPECT_NE(m_Engine->GetGUIManager(), nullptr);
    EXPECT_EQ(m_Engine->GetGUIManager()->GetTypeCount(), 11);
    EXPECT_STREQ(m_Engine->GetGUIManager()->FindType(10)->m_ClassName, "GUISlider");
    // Takes away the global instance and the widget manager, so pointers fetched earlier from
    // GetGUIManager are no longer usable.
    m_Engine->Shutdown();
    EXPECT_EQ(HelixEngine::GetInstance(), nullptr);
    EXPECT_EQ(m_Engine->GetGUIManager(), nullptr);
    m_Engine->Shutdown();  // twice is harmless
    // A frame after shutdown finds no lists and does nothing.
    m_Engine->Update(0.1f);
    m_Engine->DrawBackgroundLayers();
    m_Engine->Draw();
    m_Engine->DrawUILayers();
    EXPECT_EQ(m_Engine->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, nullptr, 0, 0), nullptr);
}

TEST_F(EngineCore, PauseCountTable) {
    struct Step {
        int which;  // 0 engine, 1 external, 2 draw
        bool pause;
        int expect;
        const char* message;  // logged by this step, or null
    } steps[] = {
        {0, false, 0, "Pausing Engine Updates Ref Count Error"},
        {0, true, 1, nullptr},
        {0, true, 2, nullptr},
        {0, false, 1, nullptr},
        {0, false, 0, nullptr},
        {1, false, 0, "Pausing External Updates Ref Count Error"},
        {1, true, 1, nullptr},
        {1, false, 0, nullptr},
        {2, false, 0, "Pausing Draw Ref Count Error"},
        {2, true, 1, nullptr},
        {2, false, 0, nullptr},
    };
    // The rows run in order on one engine, so each expected count builds on the rows above: true,
    // true, false gives 1, 2, 1. An unmatched false is logged and leaves the count at 0, so a
    // later true still pauses.
    for (const Step& s : steps) {
        LogCapture log;
        int count = 0;
        if (s.which == 0) {
            m_Engine->PauseEngineUpdates(s.pause);
            count = m_Engine->GetEngineUpdatePauseCount();
        } else if (s.which == 1) {
            m_Engine->PauseExternalUpdates(s.pause);
            count = m_Engine->GetExternalUpdatePauseCount();
        } else {
            m_Engine->PauseDraw(s.pause);
            count = m_Engine->GetDrawPauseCount();
        }
        EXPECT_EQ(count, s.expect);
        // Valid steps have to be silent, so the number of lines is checked as well as the text.
        EXPECT_EQ(log.Lines().size(), s.message ? 1u : 0u);
        if (s.message) {
            EXPECT_TRUE(log.Contains(s.message));
        }
    }
}

TEST_F(EngineCore, PauseAllAndResumeAll) {
    MthVector2 p{10, 10};
    // Gives ResumeAll an occupied touch slot to free.
    m_Engine->TouchAddPosition(&p, -1);
    m_Engine->PauseAll();
    EXPECT_EQ(m_Engine->GetEngineUpdatePauseCount(), 1);
    EXPECT_EQ(m_Engine->GetExternalUpdatePauseCount(), 1);
    EXPECT_EQ(m_Engine->GetDrawPauseCount(), 1);
    EXPECT_EQ(m_Engine->m_MoviePauses, 1);
    m_Engine->ResumeAll();
    EXPECT_EQ(m_Engine->GetEngineUpdatePauseCount(), 0);
    EXPECT_EQ(m_Engine->m_MovieResumes, 1);
    EXPECT_EQ(m_Engine->GetTouchCount(), 0);  // resuming frees the touch slots
    LogCapture log;
    m_Engine->ResumeAll();  // unmatched: every count logs and stays 0
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(m_Engine->GetDrawPauseCount(), 0);
}

TEST_F(EngineCore, PausesStopObjectsAndExternalsButNotWidgets) {
    RecordingObject ext("ext");
    m_Engine->AddExternalObject(&ext);
    auto* sprite = new RecordingSprite("sprite");
    sprite->SetObjectType(GAMEOBJECT_TYPE_WORLD);
    ASSERT_TRUE(m_Engine->World(3)->Add(&sprite->m_Link));
    // Linked by hand, so the type and layer 3 are set here too and agree with the list the sprite
    // is in.
    sprite->SetLayerSlot(0, 3);
    m_Engine->GetGUIManager()->RegisterObjectType(20, "Counting", &create_counting_widget);
    GUIObject* widget = m_Engine->GetGUIManager()->SpawnObject(20, 0);
    ASSERT_NE(widget, nullptr);

    // Each count stops only its own kind: first the sprite is held and the external object runs,
    // then the other way round.
    m_Engine->PauseEngineUpdates(true);
    m_Engine->Update(0.016f);
    EXPECT_EQ(s_Events, (std::vector<std::string>{"update ext"}));
    m_Engine->PauseEngineUpdates(false);
    m_Engine->PauseExternalUpdates(true);
    s_Events.clear();
    m_Engine->Update(0.016f);
    EXPECT_EQ(s_Events, (std::vector<std::string>{"object sprite"}));
    // The widget manager updates whatever the counts: a destroyed widget goes at its update.
    m_Engine->DestroyGUIObject(widget);
    // External updates are still paused, yet the widget goes. DestroyGUIObject leaves the removal
    // to the manager's next update, after which the highest slot is -1, meaning an empty layer.
    m_Engine->Update(0.016f);
    EXPECT_EQ(m_Engine->GetGUIManager()->GetHighestSlot(0), -1);
    m_Engine->PauseExternalUpdates(false);
    // The object is a local, so it is taken off the list before it goes out of scope.
    m_Engine->RemoveExternalObject(&ext);
}

TEST_F(EngineCore, ExternalObjectsUpdateInOrderAndMayLeaveDuringTheirUpdate) {
    RecordingObject a("a"), b("b"), c("c");
    // b leaves in the middle of the walk, and c behind it must still get its update in the same
    // frame.
    b.m_RemoveSelf = true;
    b.m_Engine = m_Engine;
    m_Engine->AddExternalObject(&a);
    m_Engine->AddExternalObject(&b);
    m_Engine->AddExternalObject(&c);
    // A null object is ignored and leaves nothing behind to crash the update.
    m_Engine->AddExternalObject(nullptr);
    m_Engine->Update(0.016f);
    EXPECT_EQ(s_Events, (std::vector<std::string>{"update a", "update b", "update c"}));
    s_Events.clear();
    m_Engine->Update(0.016f);
    EXPECT_EQ(s_Events, (std::vector<std::string>{"update a", "update c"}));
    {
        // An owner deletes a finished object: its links leave the engine's lists with it.
        auto* d = new RecordingObject("d");
        m_Engine->AddExternalObject(d);
        // The update list and the world layer use separate links, so one object can be in both at
        // once; its destructor has to release both.
        m_Engine->AddWorldLayerExternalObject(d, 0);
        delete d;
    }
    s_Events.clear();
    m_Engine->Update(0.016f);
    m_Engine->Draw();
    EXPECT_EQ(s_Events, (std::vector<std::string>{"update a", "update c"}));
}

TEST_F(EngineCore, HandlerReplacementLogsAndClears) {
    RecordingObject first("1"), second("2");
    using Setter = void (*)(HelixEngine*, IExternalObject*);
    // Lambdas without captures convert to plain function pointers, which lets one loop cover all
    // six setters.
    struct Row {
        Setter set;
        const char* message;
    } rows[] = {
        {[](HelixEngine* e, IExternalObject* o) { e->SetExternalSystemHandler(o); },
         "External System Handler is being replaced!"},
        {[](HelixEngine* e, IExternalObject* o) { e->SetExternalGfxContextHandler(o); },
         "External GfxContext Handler is being replaced!"},
        {[](HelixEngine* e, IExternalObject* o) { e->SetExternalUIHandler(o); },
         "External UI Handler is being replaced!"},
        {[](HelixEngine* e, IExternalObject* o) { e->SetExternalTouchHandler(o); },
         "External Touch Handler is being replaced!"},
        {[](HelixEngine* e, IExternalObject* o) { e->SetExternalSocialHandler(o); },
         "External Social Handler is being replaced!"},
        {[](HelixEngine* e, IExternalObject* o) { e->SetExternalCloudHandler(o); },
         "External Cloud Handler is being replaced!"},
    };
    for (const Row& row : rows) {
        LogCapture log;
        // The first set replaces nothing and stays silent. The second finds first installed, logs
        // once and takes over anyway.
        row.set(m_Engine, &first);
        EXPECT_FALSE(log.Contains(row.message));
        row.set(m_Engine, &second);
        EXPECT_EQ(log.Count(row.message), 1) << row.message;
    }
    EXPECT_EQ(m_Engine->GetExternalUIHandler(), &second);
    // GUI events reach the UI handler.
    m_Engine->GetGUIManager()->SendEvent(nullptr, 24);
    EXPECT_EQ(s_Events, (std::vector<std::string>{"event 24"}));
    // With no UI handler, events from the widget manager are dropped, so the count stays at 1.
    m_Engine->ClearExternalUIHandler();
    m_Engine->GetGUIManager()->SendEvent(nullptr, 24);
    EXPECT_EQ(s_Events.size(), 1u);
    // second is a local that dies before TearDown deletes the engine, so no handler may keep
    // pointing at it.
    m_Engine->ClearExternalSystemHandler();
    m_Engine->ClearExternalGfxContextHandler();
    m_Engine->ClearExternalTouchHandler();
    m_Engine->ClearExternalSocialHandler();
    m_Engine->ClearExternalCloudHandler();
}

TEST_F(EngineCore, DataSlotsFillAndReport) {
    // A stored resource belongs to the engine, which frees it in ReleaseAllData. When StoreData
    // returns false the caller keeps it, hence the delete of extra.
    for (int i = 0; i < HelixEngine::DATA_SLOTS; ++i)
        ASSERT_TRUE(m_Engine->StoreData(new Data("x.png")));
    LogCapture log;
    EXPECT_EQ(m_Engine->FindFreeDataSlot(), -1);
    auto* extra = new Data("y.png");
    EXPECT_FALSE(m_Engine->StoreData(extra));
    delete extra;
    // One line comes from the direct query and one from the refused store.
    EXPECT_EQ(log.Count("No Free Data Slots left!"), 2);
    m_Engine->ReleaseAllData();
    EXPECT_EQ(m_Engine->FindFreeDataSlot(), 0);
}

TEST_F(EngineCore, FindDataMatchesBaseNamePrefixInSlotOrder) {
    // Stored first, so it takes the lowest slot. That order decides the lookup of "HudText", which
    // returns this resource although b carries exactly that base name; callers that need b cannot
    // reach it by this name.
    auto* a = new Data("/res/HudTextures.png");
    auto* b = new Data("/res/HudText.mlt");
    auto* c = new Data("/res/noextension");
    m_Engine->StoreData(a);
    m_Engine->StoreData(b);
    m_Engine->StoreData(c);
    EXPECT_EQ(m_Engine->FindData("HudText"), a);  // a prefix of both: the lowest slot wins
    EXPECT_EQ(m_Engine->FindData("HudTextures"), a);
    // The argument must be a prefix of the stored name and not the reverse, so one extra letter
    // finds nothing.
    EXPECT_EQ(m_Engine->FindData("HudTexturesX"), nullptr);
    EXPECT_EQ(m_Engine->FindData("noext"), nullptr);  // a name without '.' never matches
    EXPECT_EQ(m_Engine->FindData("res"), nullptr);    // only the last component counts
    EXPECT_EQ(m_Engine->FindData(nullptr), nullptr);
}

TEST_F(EngineCore, ReleaseDestroysAtOnceUnlessLoading) {
    // States 1 to 7 count as loading, so the release is put off; 0, 8 and 9 let the resource go at
    // once.
    struct Case {
        uint32_t state;
        bool deferred;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true},  {4, true},
                 {5, true},  {6, true}, {7, true}, {8, false}, {9, false}};
    for (const Case& c : cases) {
        auto* d = new Data("t.png", c.state);
        ASSERT_TRUE(m_Engine->StoreData(d));
        m_Engine->ReleaseData(d);
        // A resource waiting for release can still be found by name, so finding one does not mean
        // it will stay.
        EXPECT_EQ(m_Engine->FindData("t") != nullptr, c.deferred) << c.state;
        EXPECT_EQ(m_Engine->GetDeferredReleaseCount(), c.deferred ? 1 : 0) << c.state;
        if (!c.deferred)
            continue;
        // The release waits for the load to end; a second release does not count twice.
        m_Engine->ReleaseData(d);
        m_Engine->Update(0.016f);
        EXPECT_EQ(m_Engine->FindData("t"), d);
        // A load may end either way, and both ends must let the waiting release go through; state
        // 7 takes the failing one.
        d->SetLoadState(c.state == 7 ? DATA_STATE_FAILED : DATA_STATE_READY);
        // d is destroyed during this update, so afterwards the test asks only by name and does not
        // touch the pointer.
        m_Engine->Update(0.016f);
        EXPECT_EQ(m_Engine->FindData("t"), nullptr) << c.state;
        EXPECT_EQ(m_Engine->GetDeferredReleaseCount(), 0);
    }
    LogCapture log;
    // This one lives on the stack and was never stored: the release must log it and not delete it.
    // Null is passed over silently, hence a count of 1.
    Data stranger("s.png");
    m_Engine->ReleaseData(&stranger);
    m_Engine->ReleaseData(nullptr);
    EXPECT_EQ(log.Count("Data is not NULL but could not be found in Data List"), 1);
}

TEST_F(EngineCore, ShutdownFreesResourcesStillLoading) {
    auto* d = new Data("late.png", DATA_STATE_READING);
    m_Engine->StoreData(d);
    m_Engine->ReleaseData(d);
    m_Engine->Shutdown();  // LeakSanitizer reports the resource otherwise
    // Shutdown settles the pending release itself, though the load never reached an end state.
    EXPECT_EQ(m_Engine->GetDeferredReleaseCount(), 0);
}

TEST_F(EngineCore, ObjectsByTypeAndLayer) {
    // The world has layers 0 to 47 and the background 0 to 3, so 48, -1 and background layer 4 are
    // refused, as is type 3. Layer 47 below is the last valid one.
    EXPECT_EQ(m_Engine->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, nullptr, 48, 0), nullptr);
    EXPECT_EQ(m_Engine->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, nullptr, -1, 0), nullptr);
    EXPECT_EQ(m_Engine->CreateSpriteObject(3, nullptr, 0, 0), nullptr);
    EXPECT_EQ(m_Engine->CreateBeamObject(GAMEOBJECT_TYPE_BACKGROUND, nullptr, 4), nullptr);
    GameObjectSprite* sprite = m_Engine->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, nullptr, 47, 0);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(m_Engine->GetObjectLayer(sprite), 47);
    EXPECT_EQ(m_Engine->World(47)->GetCount(), 1);
    // The move unlinks the sprite from one layer and links it to the other, so it is drawn and
    // counted once.
    m_Engine->MoveObjectToLayer(sprite, 3);
    EXPECT_EQ(m_Engine->World(47)->GetCount(), 0);
    EXPECT_EQ(m_Engine->World(3)->GetCount(), 1);
    m_Engine->MoveObjectToLayer(sprite, 48);  // out of range: nothing changes
    EXPECT_EQ(m_Engine->GetObjectLayer(sprite), 3);
    GameObjectText* text = m_Engine->CreateTextObject(GAMEOBJECT_TYPE_BACKGROUND, nullptr, 1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(m_Engine->GetObjectLayer(nullptr), -1);

    LogCapture log;
    // Its fields claim world layer 3, but it is not linked there. ObjectDestroy has to go by the
    // link and not by the fields, or it would delete an object on the stack.
    GameObjectSprite loose;  // in no engine list
    loose.SetObjectType(GAMEOBJECT_TYPE_WORLD);
    loose.SetLayerSlot(0, 3);
    m_Engine->ObjectDestroy(&loose);
    EXPECT_TRUE(log.Contains("ObjectDestroy FAILED!"));
    // The sprite is freed here, so the pointer must not be used after this call.
    m_Engine->ObjectDestroy(sprite);
    EXPECT_EQ(m_Engine->World(3)->GetCount(), 0);
    m_Engine->DestroyAllObjects();
    EXPECT_EQ(m_Engine->Background(1)->GetCount(), 0);
}

TEST_F(EngineCore, DrawPassesInLayerOrder) {
    HelixEngineConfig& config = m_Engine->GetConfig();
    // The effect is expected to run once at layer 2, although nothing is linked there.
    config.m_PostProcessEnabled = 1;
    config.m_PostProcessLayer = 2;
    auto* w1 = new RecordingSprite("w1");
    auto* w0 = new RecordingSprite("w0");
    auto* bg = new RecordingSprite("bg");
    // Layer 1 is filled before layer 0 on purpose: the draw order must come from the layer
    // numbers, not from the order of adding.
    m_Engine->World(1)->Add(&w1->m_Link);
    m_Engine->World(0)->Add(&w0->m_Link);
    m_Engine->Background(0)->Add(&bg->m_Link);
    w1->SetProjected(true);
    RecordingObject app("app");
    m_Engine->AddWorldLayerExternalObject(&app, 0);
    m_Engine->AddWorldLayerExternalObject(&app, 1);  // refused: already in a list
    m_Engine->DrawBackgroundLayers();
    m_Engine->Draw();
    // Within layer 0 the engine's own objects come before the external one, and layer 1 starts
    // only after both.
    EXPECT_EQ(s_Events, (std::vector<std::string>{"drawobj bg", "drawobj w0", "draw app 0", "drawobj w1"}));
    // Three sprites are drawn but the count is 1, so it is not a total of everything drawn.
    EXPECT_EQ(m_Engine->GetDrawnObjectCount(), 1);
    EXPECT_EQ(m_Engine->m_PostProcessDraws, 1);
    m_Engine->RemoveWorldLayerExternalObject(&app);
    m_Engine->RemoveWorldLayerExternalObject(&app);  // not linked: ignored
    m_Engine->DestroyAllObjects();
}

TEST_F(EngineCore, UILayersDrawUpToTheHighestSlot) {
    GUIManager* gui = m_Engine->GetGUIManager();
    gui->RegisterObjectType(20, "Counting", &create_counting_widget);
    std::vector<GUIObject*> widgets;
    // The six widgets fill slots 0 to 5 of layer 2.
    for (int i = 0; i < 6; ++i)
        widgets.push_back(gui->SpawnObject(20, 2));
    gui->DestroyObject(widgets[2]);
    // Carries out the destruction asked for above. Slot 2 becomes a hole, but the highest slot
    // stays at 5, so drawing has to run past the hole to reach 3, 4 and 5.
    gui->Update(0.0f);
    EXPECT_EQ(gui->GetHighestSlot(2), 5);
    EXPECT_EQ(gui->GetHighestSlot(1), -1);
    s_Events.clear();
    m_Engine->DrawUILayers();
    EXPECT_EQ(s_Events,
              (std::vector<std::string>{"widget 2:0", "widget 2:1", "widget 2:3", "widget 2:4", "widget 2:5"}));
    EXPECT_EQ(m_Engine->SpawnGUIView(20), nullptr);  // no such layer
    GUIObject* view = m_Engine->SpawnGUIView(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetObjectType(), GAMEOBJECT_TYPE_GUI);
    EXPECT_EQ(m_Engine->GetGUIObjectLayer(view), 0);
    m_Engine->MoveGUIObjectToLayer(view, 7);
    EXPECT_EQ(m_Engine->GetGUIObjectLayer(view), 7);
}

TEST_F(EngineCore, FrameRateIsFramesOverAccumulatedTime) {
    // One frame in 0.5 s gives 1 / 0.5 = 2.
    m_Engine->Update(0.5f);  // exactly 0.5 s: measured at once
    EXPECT_FLOAT_EQ(m_Engine->GetFrameRate(), 2.0f);
    // The two short frames add up to only 0.2 s, so the old rate stands. The next one brings the
    // sum to 0.5 s with three frames: 3 / 0.5 = 6.
    m_Engine->Update(0.1f);
    m_Engine->Update(0.1f);
    EXPECT_FLOAT_EQ(m_Engine->GetFrameRate(), 2.0f);
    m_Engine->Update(0.3f);
    EXPECT_FLOAT_EQ(m_Engine->GetFrameRate(), 6.0f);
    float x = -1, y = -1, zoom = -1;
    m_Engine->GetViewTransform(&x, &y, &zoom);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(zoom, 1.0f);
    EXPECT_EQ(m_Engine->GetScreenShakeOffset(), 0.0f);
}

TEST_F(EngineCore, ForwardersAreSafeWithoutServices) {
    // With no services attached, calls that return a number give -1, questions give false or 0,
    // and strings are empty but not null, so callers can use them unchecked.
    EXPECT_EQ(m_Engine->SocialSubmitScore(1, 100), -1);
    EXPECT_EQ(m_Engine->SocialSubmitScoreByName("x", 100), -1);
    EXPECT_FALSE(m_Engine->SocialIsAchievementUnlockedByNumber(3));
    EXPECT_STREQ(m_Engine->SocialGetUserName(), "");
    EXPECT_STREQ(m_Engine->CloudGetPathForFileName("a.sv6"), "");
    EXPECT_EQ(m_Engine->CloudHasNewChanges(), 0);
    EXPECT_EQ(m_Engine->OptionalServiceB3(), -1);
    EXPECT_EQ(m_Engine->CommsPost("a", "b", 1), -1);
    // These return nothing, so coming back without a crash is the whole check.
    m_Engine->SocialUnlockAchievement(5);
    m_Engine->CloudResolveConflictsInFile("x");
    m_Engine->NotifyEmailResult(1);
}

TEST_F(EngineCore, SocialForwardersLookUpIdsFirst) {
    auto* social = new SocialManager();
    m_Engine->SetSocialManager(social);
    // Ties the number 7 to the name "game.first", so progress reported by name can be read back by
    // number and the other way round.
    m_Engine->SocialAddAchievement(7, "first", "game.first", "", "", "");
    // 40 percent is recorded as progress but does not unlock; that takes 100.
    m_Engine->SocialUnlockAchievementProgressByName("game.first", true, 40.0f);
    EXPECT_FALSE(m_Engine->SocialIsAchievementUnlocked(7));
    m_Engine->SocialUnlockAchievement(7);  // means 100 percent
    EXPECT_TRUE(m_Engine->SocialIsAchievementUnlockedByName("game.first"));
    EXPECT_FALSE(m_Engine->SocialIsAchievementUnlockedByName("unknown"));
    // The engine does not own the manager here: it is detached first and then deleted by the test,
    // so the engine never holds a dead pointer.
    m_Engine->SetSocialManager(nullptr);
    delete social;
}
