/*
 * Runs the HUD without a visible game: it starts the application over a real GL engine or a
 * recording one, feeds it touches, keys and mouse input, and reads back widgets, draw records,
 * pixels, sounds and HUD events. Start builds engine, resources, game and application in that
 * order, and Stop takes them down again. Both engines are reached through m_pEngine, and time
 * moves only through Frames, which most input helpers call themselves so that the HUD has seen the
 * input when they return. Positions are in screen pixels with y growing upwards, while the host
 * view and the frame buffers count from the top.
 */
#include "tests/support/HudHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "engine/SoundManager.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_preview_cache.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "hud/AppManager.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudWidgetDump.h"
#include "hud/IExternalObject.h"
#include "hud/screens/frontend/LoDialog.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "hud/screens/frontend/LoTutorialHint.h"
#include "platform/host/AudioKit.h"
#include "platform/host/HostDrawable.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/PngFile.h"
#include "tests/support/FontFixtures.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"

namespace {

// The layout type no screen has: the listener's.
constexpr int LISTENER_TYPE = 65;
constexpr int SHEET_SIZE = 256;
constexpr int SHEET_GRID = 16;

// Adds a two-state animation that moves the alpha from `from` to `to` over ANIM_SECONDS. Nothing
// is added when the set refuses the name.
void add_fade(DataObjectAnimSet& set, const char* name, float from, float to) {
    HXObjectAnim* anim = set.AddAnim(name, 0);
    if (anim == nullptr)
        return;
    HXObjectAnimState* start = anim->AddState(TWEEN_LINEAR, 0.0f);
    start->m_SetMask = ANIM_SET_ALPHA;
    start->m_Alpha = from;
    HXObjectAnimState* end = anim->AddState(TWEEN_LINEAR, HudHarnessResources::ANIM_SECONDS);
    end->m_Alpha = to;
}

}  // namespace

// Every UI sound the HUD asks for, recorded instead of played; the audio kit runs without an
// output.
class HudHarnessSounds : public SoundManager {
public:
    std::vector<HudHarnessSound> m_Played;

    // Answers true as a sound that played would, so the caller goes on as usual. The record keeps
    // the order of the calls.
    bool PlayUISound(int uiChannel, int soundId, float volume, float pan) override {
        m_Played.push_back(HudHarnessSound{uiChannel, soundId, volume, pan});
        return true;
    }
};

// The sound manager HudManager makes while the harness starts; the audio kit runs without an
// output.
HudHarnessSounds* s_MadeSounds = nullptr;

// The manual output is the default only while the constructor runs and is then put back, so audio
// made later is unaffected. The pointer is also left in s_MadeSounds, which is how Start gets at
// the recorder that HudManager asked for.
SoundManager* make_harness_sounds() {
    const host::AudioOutputMode output = host::audio_kit_default_output();
    host::audio_kit_set_default_output(host::AudioOutputMode::Manual);
    s_MadeSounds = new HudHarnessSounds();
    host::audio_kit_set_default_output(output);
    return s_MadeSounds;
}

// The game's pictures without the game's update: in the world pass, before the widgets draw, the
// sprite previews begin their frame with the game palette, as the game's view pass begins it
// while its renderer is on (then it is the game's own pass that does it).
class HudHarnessPictures : public IExternalObject {
public:
    void Draw(int) override {
        // Beginning the frame here as well as in the game's own pass would do it twice, hence the
        // way out while the renderer is on.
        if (g_GameInterface == nullptr || g_GameInterface->IsRendererOn())
            return;
        if (SpritePreviewCache* cache = g_GameInterface->GetSpritePreviewCache()) {
            cache->BeginFrame();
            cache->SetPalette(&game_palette[0].m_Red);
        }
    }

    // The palette as it stood before StartPictures changed it; StopPictures copies it back so that
    // the next test finds it unchanged.
    PaletteEntry m_KeptPalette[PALETTE_ENTRY_COUNT] = {};
};

// Defined here because HudHarnessPictures is complete only in this file, and the smart pointer
// holding it needs the complete type to destroy it.
HudHarness::HudHarness() = default;
HudHarness::~HudHarness() = default;

// The ASSERT macros leave only this function, so after a failure the caller carries on with the
// later members unset. The accessors further down answer null in that case.
void HudHarness::Start() {
    if (m_Options.m_Gl) {
        // The engine takes the size before scaling: a screen of 2048 by 1536 at scale 2 asks for
        // 1024 by 768. A scale of zero or less counts as 1, which also keeps the division valid.
        const int scale = std::max(1, m_Options.m_ScreenScale);
        m_Gl = std::make_unique<HeadlessEngine>(m_Options.m_ScreenWidth / scale, m_Options.m_ScreenHeight / scale,
                                                nullptr, !m_Options.m_LayOutAfterStart, nullptr, m_Options.m_Window,
                                                scale, m_Options.m_ScaleFollowsSize);
        ASSERT_NE(m_Gl->View(), nullptr);
        m_pEngine = m_Gl->Engine();
    } else {
        HelixEngineConfig config = helix_startup_config();
        config.m_DeviceType = 2;
        config.m_ScreenWidth = m_Options.m_ScreenWidth;
        config.m_ScreenHeight = m_Options.m_ScreenHeight;
        m_Recording = std::make_unique<RecordingEngine>(&config);
        m_Recording->Init();
        m_Recording->m_SystemLanguage = 3;  // game language 0, as the session tests make the game
        m_pEngine = m_Recording.get();
    }
    ASSERT_NE(Gui(), nullptr);

    m_Resources = std::make_unique<HudHarnessResources>();
    HudHarnessResources& r = *m_Resources;
    if (m_Options.m_Gl) {
        ASSERT_TRUE(font_texture_gl(r.m_Font));
        // With every byte 255 each region of the sheet is the same opaque white, so it does not
        // matter which region a widget picks.
        const std::vector<uint8_t> white(size_t(SHEET_SIZE) * SHEET_SIZE * 4, 255);
        ASSERT_TRUE(r.m_Sheet.CreateGLTexture(white.data(), TEXTURE_FORMAT_RGBA8888, SHEET_SIZE, SHEET_SIZE, false,
                                              SHEET_SIZE, SHEET_SIZE));
    } else {
        ASSERT_TRUE(font_texture(r.m_Font));
        // No GL context exists on this path, so the sheet gets a format, a size and extents but no
        // pixels.
        r.m_Sheet.SetFormatAndSize(TEXTURE_FORMAT_RGBA8888, SHEET_SIZE, SHEET_SIZE);
        r.m_Sheet.SetDeferredExtents(1.0f, 1.0f);
    }
    r.m_Sheet.SetRegionGrid(SHEET_GRID, SHEET_GRID);
    add_fade(r.m_Anims, "AlphaInAnim", 0.0f, 1.0f);
    add_fade(r.m_Anims, "AlphaOutAnim", 1.0f, 0.0f);
    // From 1 to 1, so the name can be found and played while the alpha stays where it is.
    add_fade(r.m_Anims, "Highlight", 1.0f, 1.0f);
    StubLayout::SetAnimSet(&r.m_Anims);

    // The application as the game makes it, over the test's game: the session, HudManager
    // (its roles, widget kinds, sub-objects) and the game; the game's start-up steps are the
    // test's own.
    PrepareGame();
    // Tells Stop that GameSessionTest::TearDown has something to undo; a Start that failed earlier
    // leaves it false.
    m_SessionUp = true;
    // Installed only around the making of AppManager, so that no HudManager made elsewhere gets
    // the recording sounds.
    HudManager::SetSoundManagerMaker(&make_harness_sounds);
    m_App = std::make_unique<AppManager>();
    HudManager::SetSoundManagerMaker(nullptr);
    m_Sounds = s_MadeSounds;
    s_MadeSounds = nullptr;
    if (m_Gl != nullptr && m_Options.m_LayOutAfterStart) {
        // The launch's one activation comes before the window's first layout.
        m_App->OnDidBecomeActive();
        m_Gl->View()->LayoutSubviews();
    }
    m_Session = g_GameSession;
    ASSERT_NE(Hud(), nullptr);
    // A cleared park has every option off; the UI sounds are on for a player who never
    // changed them.
    m_Session->SetSoundOn(true);
    m_Session->SetButtonSoundOn(true);

    // The fonts are the one font; every sheet is the white one.
    DataTexture* items[HudResourceManager::ITEM_COUNT] = {&r.m_Font,  &r.m_Font,  &r.m_Font,  &r.m_Sheet, &r.m_Sheet,
                                                          &r.m_Sheet, &r.m_Sheet, &r.m_Sheet, &r.m_Sheet};
    Hud()->GetResourceManager()->UseResources(items, &r.m_Text, &r.m_Anims);
    // A headless frame starts from a bare screen: the start-up overlay goes as the front end's
    // first load would take it, a load the harness never runs.
    if (m_Options.m_Gl)
        Hud()->GetResourceManager()->OnGameEvent(2);
    if (m_Options.m_Gl && m_Options.m_Pictures)
        StartPictures();
}

// Sets up what sprite previews need: palette, sprite data, renderer and preview cache. It does
// nothing when the game's own renderer is on or when the interface or renderer is missing.
void HudHarness::StartPictures() {
    // The game's own renderer on (a test that activated the application) draws them itself.
    if (g_GameInterface == nullptr || g_GameViewRenderer == nullptr || g_GameInterface->IsRendererOn())
        return;
    m_Pictures = std::make_unique<HudHarnessPictures>();
    // Has to come before palette_set_default below, which overwrites the table being kept.
    std::copy(std::begin(game_palette), std::end(game_palette), m_Pictures->m_KeptPalette);
    // The start-up's first step and its sprite data, which the harness's start-up only counts.
    palette_set_default();
    const std::string sprites = read_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat");
    ASSERT_EQ(sprite_data_load_bytes(reinterpret_cast<const uint8_t*>(sprites.data()), sprites.size()), 1)
        << sprite_data_last_error();
    // The renderer, the previews and the file screens' picture as the first activation sets
    // them up (without the last the pictures of saved parks and scenarios stayed blank).
    g_GameViewRenderer->SetActive(1);
    g_GameInterface->GetSpritePreviewCache()->Reset();
    g_GameInterface->MakeFilePreviewTexture();
    m_pEngine->AddWorldLayerExternalObject(m_Pictures.get(), 0);
}

// Does nothing when the pictures never started, so Stop can call it in every mode.
void HudHarness::StopPictures() {
    if (m_Pictures == nullptr)
        return;
    // The engine was given a bare pointer, so the object is taken off its list before it is
    // destroyed below.
    if (m_pEngine != nullptr)
        m_pEngine->RemoveExternalObject(m_Pictures.get());
    std::copy(std::begin(m_Pictures->m_KeptPalette), std::end(m_Pictures->m_KeptPalette), game_palette);
    m_Pictures.reset();
}

bool HudHarness::PicturesOn() const {
    return m_Pictures != nullptr || (g_GameInterface != nullptr && g_GameInterface->IsRendererOn());
}

// Undoes Start, also one that stopped half way. The order matters: users go before what they use,
// so the application goes before the resources and the engine goes last.
void HudHarness::Stop() {
    // A completion left over would reach the next test's engine.
    host::FrameQueue::Shared().Clear();
    // Only a borrowed pointer to a layout that the layout manager opened, so it is dropped before
    // the application goes.
    m_Listener = nullptr;
    StopPictures();
    m_App.reset();
    m_Sounds = nullptr;
    if (m_SessionUp)
        GameSessionTest::TearDown();
    m_SessionUp = false;
    // The animation set is a member of m_Resources, so the stub layouts must let go of it before
    // the reset below.
    StubLayout::SetAnimSet(nullptr);
    // Textures go while their GL context is still current.
    m_Resources.reset();
    // A plain pointer into m_Recording or m_Gl, cleared before its owner is.
    m_pEngine = nullptr;
    m_Recording.reset();
    m_Gl.reset();
}

// Starts everything anew under other options. Widget, layout and touch values taken before the
// call are no longer valid after it.
void HudHarness::Restart(const HudHarnessOptions& options) {
    Stop();
    m_Options = options;
    Start();
}

// Null before Start and after Stop. The four accessors that follow pass a null along in the same
// way, so a reader can test the one it needs.
GUIManager* HudHarness::Gui() const { return m_pEngine != nullptr ? m_pEngine->GetGUIManager() : nullptr; }

HudManager* HudHarness::Hud() const { return m_App != nullptr ? m_App->GetHudManager() : nullptr; }

HudLayoutManager* HudHarness::Layouts() const { return Hud() != nullptr ? Hud()->GetLayoutManager() : nullptr; }

HudEventManager* HudHarness::Events() const { return Hud() != nullptr ? Hud()->GetEventManager() : nullptr; }

HudTemplates* HudHarness::Templates() const { return Hud() != nullptr ? Hud()->GetTemplates() : nullptr; }

void HudHarness::StubRootless(std::initializer_list<int> types) {
    StubLayoutShape rootless;
    rootless.m_Root = false;
    for (int type : types)
        Stub(type, rootless);
}

void HudHarness::StubInfoWindows(std::initializer_list<int> types) {
    StubLayoutShape window;
    window.m_Window = true;
    for (int type : types)
        Stub(type, window);
}

void HudHarness::StubMainBarsAndWindows(std::initializer_list<int> windows) {
    StubRootless({LAYOUT_MAIN01, LAYOUT_MAIN02});
    StubInfoWindows(windows);
}

// Puts the game's own screen in the place of a stub. The old entry goes first; when the table has
// no row of this type, the type is left with no screen at all.
void HudHarness::UseRegisteredScreen(int type) {
    HudLayoutRegistry::Unregister(type);
    for (int i = 0; i < g_HudLayoutTableCount; ++i)
        if (g_HudLayoutTable[i].m_Type == type)
            HudLayoutRegistry::Register(type, g_HudLayoutTable[i].m_Forms, g_HudLayoutTable[i].m_Factory,
                                        g_HudLayoutTable[i].m_Name);
}

void HudHarness::OpenTheGamesMainBars() {
    Layouts()->CloseLayoutsOfType(LAYOUT_MAIN01);
    Layouts()->CloseLayoutsOfType(LAYOUT_MAIN02);
    // Gives the closed bars a frame in which to leave before the registry changes and both types
    // are opened again.
    Frames(1);
    HudLayoutRegistry::Reset();
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_MAIN01, false), nullptr);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_MAIN02, false), nullptr);
    Frames(2);
}

// Uses the size from the start options, so a screen changed by ResizeScreen does not alter the
// size given here.
void HudHarness::MainViewOverScreen() {
    GameViewList* views = g_GameInterface->GetViewList();
    views->AcquireView(1, 1);
    views->ResizeView(0, m_Options.m_ScreenWidth, m_Options.m_ScreenHeight, 0);
    views->SetScreenOffset(0, 0, 0);
}

bool HudHarness::BuildTestPark() {
    // Clears first, so that the park is not built on top of what an earlier step left in the game
    // state.
    test_park_clear();
    TestParkBuilder builder(m_Dir.Path());
    return builder.Build();
}

// ---- Time -------------------------------------------------------------------------------------------

void HudHarness::ResizeScreen(int width, int height) {
    // The config changes before the HUD is told, so code that reads it during the call sees the
    // new size. SavePng and FramePixel read it too and follow the change, while m_Options keeps
    // the starting size.
    HelixEngineConfig& config = m_pEngine->GetConfig();
    config.m_ScreenWidth = width;
    config.m_ScreenHeight = height;
    Hud()->OnScreenSizeChanged(width, height);
    Frames(1);
    Gui()->RefreshAllLayouts(true);
}

void HudHarness::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        if (m_Recording != nullptr) {
            // Cleared at the start of each frame, so after several frames Draws() holds the
            // records of the last one only.
            m_Recording->Clear();
            // The platform engine runs the host services' completions first in its update.
            host::FrameQueue::Shared().Drain();
        }
        m_pEngine->Update(dt);
        m_pEngine->Draw();
        if (m_Recording != nullptr)
            m_pEngine->DrawUILayers();
        ++m_FrameCount;
    }
}

void HudHarness::Wait(float seconds, float dt) {
    // Rounds to the nearest frame and runs at least one. With dt 0.25, a wait of 0.7 seconds gives
    // 2.8 + 0.5, cut to 3 frames; a wait of 0.1 gives 0.9, cut to 0 and raised to 1. `dt` must not
    // be zero.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    Frames(frames < 1 ? 1 : frames, dt);
}

// ---- Input ------------------------------------------------------------------------------------------

GUIObject* HudHarness::Find(const char* id) const {
    // Open layouts are searched in slot order, each root before its descendants, and the first
    // match wins, so a repeated id in a later slot is not reached. The pointer is borrowed and
    // should be looked up again after frames that may close the screen.
    HudLayoutManager* layouts = Layouts();
    if (layouts == nullptr || id == nullptr)
        return nullptr;
    for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot) {
        HudLayout* layout = layouts->GetLayout(slot);
        GUIObject* root = layout != nullptr ? layout->GetRoot() : nullptr;
        if (root == nullptr)
            continue;
        if (std::string(root->GetId()) == id)
            return root;
        if (GUIObject* found = root->FindChildById(id, true))
            return found;
    }
    // Screens without a root (the main bars) keep their widgets at the top of the layers.
    if (GUIManager* gui = Gui())
        for (int layer = 0; layer < gui->GetLayerCount(); ++layer)
            for (int slot = 0; slot <= gui->GetHighestSlot(layer); ++slot)
                if (GUIObject* w = gui->GetObject(slot, layer);
                    w != nullptr && !w->IsDestroyed() && std::string(w->GetId()) == id)
                    return w;
    return nullptr;
}

GUIObject* HudHarness::Widget(const char* id) const { return Find(id); }

// The highest edge of the widget and its drawn descendants: a widget reaching y 100 with a visible
// child reaching 120 gives 120. Null gives minus infinity, which loses every comparison.
float HudHarness::DrawnTop(GUIObject* widget) {
    if (widget == nullptr)
        return -std::numeric_limits<float>::infinity();
    MthVector2 min{0, 0}, max{0, 0};
    widget->GetClipBounds(&min, &max);
    float top = max.y;
    // A child that is destroyed or not drawn is skipped together with everything below it.
    for (GUIObject* child = widget->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
        if (!child->IsDestroyed() && child->GetCanDraw())
            top = std::max(top, DrawnTop(child));
    return top;
}

// The middle of the clip bounds. Null gives the origin instead of a failure, so callers that need
// a real widget check for one first.
MthVector2 HudHarness::Centre(GUIObject* widget) {
    MthVector2 min{0, 0}, max{0, 0};
    if (widget != nullptr)
        widget->GetClipBounds(&min, &max);
    return MthVector2{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
}

// One whole touch without movement. It stays down for at least one frame so that the press is
// seen, and one more frame after the release lets the HUD act on it.
bool HudHarness::TouchAt(const MthVector2& at, int frames) {
    const int slot = m_pEngine->TouchAddPosition(&at, -1);
    if (slot < 0) {
        ADD_FAILURE() << "no free touch slot";
        return false;
    }
    Frames(frames < 1 ? 1 : frames);
    m_pEngine->TouchRemovePosition(slot);
    Frames(1);
    return true;
}

bool HudHarness::Tap(const char* id) { return Hold(id, 0.0f); }

bool HudHarness::Hold(const char* id, float seconds) {
    // Layouts made this frame have no bounds until the widgets are laid out.
    Gui()->RefreshAllLayouts(true);
    GUIObject* widget = Find(id);
    if (widget == nullptr) {
        ADD_FAILURE() << "no widget \"" << (id != nullptr ? id : "") << "\" under the open screens";
        return false;
    }
    // Zero seconds, which is what Tap passes, holds for a single frame.
    const int frames = seconds > 0.0f ? static_cast<int>(seconds / FRAME + 0.5f) : 1;
    return TouchAt(Centre(widget), frames);
}

bool HudHarness::Drag(const char* from, const char* to, int steps) {
    Gui()->RefreshAllLayouts(true);
    GUIObject* a = Find(from);
    GUIObject* b = Find(to);
    if (a == nullptr || b == nullptr) {
        ADD_FAILURE() << "no widget \"" << (a == nullptr ? from : to) << "\" under the open screens";
        return false;
    }
    // True means that both widgets were found; a lack of touch slots shows only as the failure
    // DragPoints adds.
    DragPoints(Centre(a), Centre(b), steps);
    return true;
}

// The slot returned is what Move and Up take, and each Down needs its Up to give the slot back.
// EXPECT does not stop the test, so a refused touch comes back as a negative slot.
int HudHarness::Down(const MthVector2& at) {
    const int slot = m_pEngine->TouchAddPosition(&at, -1);
    EXPECT_GE(slot, 0);
    Frames(1);
    return slot;
}

void HudHarness::Move(int slot, const MthVector2& to) {
    m_pEngine->TouchMovePosition(slot, &to);
    Frames(1);
}

void HudHarness::Up(int slot) {
    m_pEngine->TouchRemovePosition(slot);
    Frames(1);
}

void HudHarness::DragPoints(const MthVector2& from, const MthVector2& to, int steps) {
    const int slot = m_pEngine->TouchAddPosition(&from, -1);
    if (slot < 0) {
        ADD_FAILURE() << "no free touch slot";
        return;
    }
    Frames(1);
    // The last step lands on `to` itself: from x 0 to 100 in 4 steps the finger stands at 25, 50,
    // 75 and 100, a frame each. With no steps it is released where it went down.
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        const MthVector2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        m_pEngine->TouchMovePosition(slot, &at);
        Frames(1);
    }
    m_pEngine->TouchRemovePosition(slot);
    Frames(1);
}

// Two fingers on a level line, each half the gap from the centre. From a gap of 100 to 200 in 2
// steps, the gaps are 150 and 200, so the fingers stand 75 and then 100 to either side.
void HudHarness::Pinch(const MthVector2& centre, float fromGap, float toGap, int steps) {
    const MthVector2 a{centre.x - fromGap / 2.0f, centre.y};
    const MthVector2 b{centre.x + fromGap / 2.0f, centre.y};
    const int first = m_pEngine->TouchAddPosition(&a, -1);
    const int second = m_pEngine->TouchAddPosition(&b, -1);
    if (first < 0 || second < 0) {
        ADD_FAILURE() << "no free touch slots for a pinch";
        return;
    }
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        const float gap = fromGap + (toGap - fromGap) * float(i) / float(steps);
        const MthVector2 p{centre.x - gap / 2.0f, centre.y};
        const MthVector2 q{centre.x + gap / 2.0f, centre.y};
        m_pEngine->TouchMovePosition(first, &p);
        m_pEngine->TouchMovePosition(second, &q);
        Frames(1);
    }
    m_pEngine->TouchRemovePosition(first);
    m_pEngine->TouchRemovePosition(second);
    Frames(1);
}

// Presses whatever key the session has bound to the action. The binding carries shift in 0x8000
// and control in 0x4000 beside the key code: 0x8041 is key 0x41 with shift. A negative value means
// that nothing is bound.
void HudHarness::Key(int action) {
    const int32_t bound = m_Session->GetKeyBinding(action);
    if (bound < 0) {
        ADD_FAILURE() << "no key bound to action " << action;
        return;
    }
    KeyCode(bound & ~0xC000, (bound & 0x8000) != 0, (bound & 0x4000) != 0);
}

// Modifier keys go down before the key and come up after it in reverse order, as on a real
// keyboard. All of it happens before the one frame, so the HUD sees press and release together.
void HudHarness::KeyCode(int keyCode, bool shift, bool control) {
    const int modifiers = (shift ? 0x8000 : 0) | (control ? 0x4000 : 0);
    if (shift)
        m_pEngine->KeyPressed(16, 0);
    if (control)
        m_pEngine->KeyPressed(17, 0);
    m_pEngine->KeyPressed(keyCode, modifiers);
    m_pEngine->KeyReleased(keyCode, modifiers);
    if (control)
        m_pEngine->KeyReleased(17, 0);
    if (shift)
        m_pEngine->KeyReleased(16, 0);
    Frames(1);
}

void HudHarness::Wheel(float dx, float dy) {
    m_pEngine->MouseWheel(dx, dy);
    Frames(1);
}

void HudHarness::PointerMode(bool on) {
    // Stored first, because ApplyInputDeviceSettings is not told the device and has to find the
    // setting already changed.
    m_Session->SetTouchScreenUI(!on);
    Hud()->ApplyInputDeviceSettings(false);
    if (m_Recording != nullptr)
        m_Recording->m_PointerDevice = on;
}

// Runs no frame, so hover effects wait for the caller's next one.
void HudHarness::MoveMouse(float x, float y) { m_pEngine->SetPointerPosition(MthVector2{x, y}); }

bool HudHarness::Click(const char* id) {
    Gui()->RefreshAllLayouts(true);
    GUIObject* widget = Find(id);
    if (widget == nullptr) {
        ADD_FAILURE() << "no widget \"" << (id != nullptr ? id : "") << "\" under the open screens";
        return false;
    }
    return ClickAt(Centre(widget));
}

// A click reaches the engine as a mouse button and as a touch at the same point, both down for one
// frame. Unlike TouchAt, it adds no failure when no touch slot is free and only returns false.
bool HudHarness::ClickAt(const MthVector2& at) {
    MoveMouse(at.x, at.y);
    m_pEngine->MouseButtonDown(0);
    const int slot = m_pEngine->TouchAddPosition(&at, -1);
    Frames(1);
    m_pEngine->MouseButtonUp();
    if (slot >= 0)
        m_pEngine->TouchRemovePosition(slot);
    Frames(1);
    return slot >= 0;
}

// Moves the pointer by way of the host view when there is one, and sets it on the engine directly
// otherwise. No frame is run.
void HudHarness::HostPointer(const MthVector2& at) {
    if (m_Gl != nullptr && m_Gl->View() != nullptr) {
        const HelixEngineConfig& config = m_pEngine->GetConfig();
        const float scale = config.m_ContentScale > 0.0f ? config.m_ContentScale : 1.0f;
        // The view counts in unscaled units from the top. On a screen 1536 high at scale 2, the
        // point (400, 1000) becomes (200, 268).
        m_Gl->View()->OnHostPointer(at.x / scale, (float(config.m_ScreenHeight) - at.y) / scale);
        return;
    }
    m_pEngine->SetPointerPosition(at);
    m_pEngine->SetPointerMouseDriven(true);
}

// `phase` is a host::TouchPhase passed as an int. As with HostPointer, the caller runs the frames.
void HudHarness::HostButton(int phase, const MthVector2& at) {
    const auto kind = static_cast<host::TouchPhase>(phase);
    if (m_Gl != nullptr && m_Gl->View() != nullptr) {
        const HelixEngineConfig& config = m_pEngine->GetConfig();
        const float scale = config.m_ContentScale > 0.0f ? config.m_ContentScale : 1.0f;
        const host::HostTouch touch{host::HostDrawable::MOUSE_TOUCH_ID, at.x / scale,
                                    (float(config.m_ScreenHeight) - at.y) / scale};
        m_Gl->View()->OnHostTouches(kind, &touch, 1);
        return;
    }
    // What the view does with them: a slot taken on the way down, moved, and given back.
    if (kind == host::TouchPhase::Began)
        m_pEngine->SetPointerMouseDriven(true);
    // m_MouseSlot is negative while the button is up, so a second press is ignored, and so is a
    // move or release without a press.
    if (kind == host::TouchPhase::Began && m_MouseSlot < 0) {
        m_MouseSlot = m_pEngine->TouchAddPosition(&at, -1);
    } else if (kind == host::TouchPhase::Moved && m_MouseSlot >= 0) {
        m_pEngine->TouchMovePosition(m_MouseSlot, &at);
    } else if (kind == host::TouchPhase::Ended && m_MouseSlot >= 0) {
        m_pEngine->TouchRemovePosition(m_MouseSlot);
        m_MouseSlot = -1;
    }
}

// A press and release as the host would report them. With `sameFrame` and no movement, both arrive
// before a single frame has run; when `to` differs from `at`, a frame still passes between the
// press and the move.
void HudHarness::MousePressRelease(const MthVector2& at, const MthVector2& to, bool sameFrame) {
    HostPointer(at);
    // Lets the hover settle on the point before the button goes down.
    Frames(1);
    HostButton(int(host::TouchPhase::Began), at);
    if (to.x != at.x || to.y != at.y) {
        Frames(1);
        HostPointer(to);
        HostButton(int(host::TouchPhase::Moved), to);
    }
    if (!sameFrame)
        Frames(1);
    HostButton(int(host::TouchPhase::Ended), to);
    Frames(1);
}

// Leaves the button down and returns the touch, which MouseDragRelease needs to finish the drag.
int HudHarness::MousePressHold(const MthVector2& at) {
    MoveMouse(at.x, at.y);
    Frames(1);
    m_pEngine->MouseButtonDown(0);
    const int touch = m_pEngine->TouchAddPosition(&at, -1);
    EXPECT_GE(touch, 0) << "the engine gave the press no touch";
    Frames(2);
    return touch;
}

// Finishes a drag begun by MousePressHold. No frame follows the release, so the caller must run
// one to see its effect.
void HudHarness::MouseDragRelease(int touch, const MthVector2& to) {
    MoveMouse(to.x, to.y);
    m_pEngine->TouchMovePosition(touch, &to);
    Frames(2);
    m_pEngine->MouseButtonUp();
    m_pEngine->TouchRemovePosition(touch);
}

bool HudHarness::MouseClick(const char* id, bool sameFrame) {
    Gui()->RefreshAllLayouts(true);
    GUIObject* widget = Find(id);
    if (widget == nullptr) {
        ADD_FAILURE() << "no widget \"" << (id != nullptr ? id : "") << "\" under the open screens";
        return false;
    }
    const MthVector2 at = Centre(widget);
    MousePressRelease(at, at, sameFrame);
    return true;
}

// Answers a yes or no dialog by its button's id: the prefix "Quit" with yes taps "QuitDialogYes".
// A null prefix counts as empty.
bool HudHarness::Answer(const char* prefix, bool yes) {
    return Tap((std::string(prefix != nullptr ? prefix : "") + (yes ? "DialogYes" : "DialogNo")).c_str());
}

// Taps the n-th entry by id, so the prefix "Sort" with 2 taps "SortTextSelector2".
bool HudHarness::Choose(const char* prefix, int n) {
    return Tap((std::string(prefix != nullptr ? prefix : "") + "TextSelector" + std::to_string(n)).c_str());
}

void HudHarness::Type(const char* requester, const char* text) {
    // Stands for the keyboard's answer to `requester`. No frame runs here, and without an
    // application the text is dropped.
    if (HudEventManager* events = Events())
        events->PushEvent(HUD_EVENT_KEYBOARD_TEXT, requester, text);
}

// ---- Reading back -------------------------------------------------------------------------------------

bool HudHarness::ListButtonLit(GUIObject* button) {
    const GUIButtonBar* bar = GUIButtonBar::FromObject(button);
    // Reads the opposite of what the state's name suggests: the lit button is the one in the OFF
    // state. An object that is not a button bar counts as unlit.
    return bar != nullptr && bar->GetCurrentState() == GUI_BUTTON_STATE_OFF;
}

bool HudHarness::LabelCentred(GUIObject* button) {
    GUIButtonFrame* frame = GUIButtonFrame::FromObject(button);
    GUIText* label = frame != nullptr ? frame->GetLabel() : nullptr;
    if (label == nullptr || label->GetHorzJustify() != GUIText::JUSTIFY_CENTER)
        return false;
    MthVector2 middle{0, 0}, at{0, 0};
    frame->GetScreenPosition(&middle);
    label->GetScreenPosition(&at);
    // Only the horizontal positions are compared, and half a pixel or more apart counts as off
    // centre.
    return std::abs(at.x - middle.x) < 0.5f;
}

// Lengths in frames of the stretches in which the widget stayed on or off, split at half alpha.
// Starting from on, the frames on, on, off, off, off, on give 2 and 3. The last stretch is left
// out because it has not ended, and the first may be short, even 0, because counting starts in the
// middle of it.
std::vector<int> HudHarness::BlinkRuns(GUIObject* widget, int frames, float dt) {
    std::vector<int> runs;
    bool last = widget->GetMasterAlpha() > 0.5f;
    int length = 0;
    for (int i = 0; i < frames; ++i) {
        Frames(1, dt);
        const bool on = widget->GetMasterAlpha() > 0.5f;
        if (on != last) {
            runs.push_back(length);
            length = 0;
            last = on;
        }
        ++length;
    }
    return runs;
}

std::string HudHarness::Message() const {
    // The cast is unchecked and holds only while LAYOUT_DIALOG opens the game's LoDialog, not a
    // stub. A dialog that has finished but is still in its slot counts as no message.
    const auto* dialog = static_cast<const LoDialog*>(FindLayout(LAYOUT_DIALOG));
    return dialog != nullptr && !dialog->IsFinished() ? dialog->GetMessage() : "";
}

std::string HudHarness::Question() const {
    // The same unchecked cast, here to LoDialogYesNo. No dialog, a finished one and one without a
    // text object all give an empty string.
    const auto* dialog = static_cast<const LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO));
    return dialog != nullptr && !dialog->IsFinished() && dialog->GetText() != nullptr ? dialog->GetText()->GetText()
                                                                                      : "";
}

HudLayout* HudHarness::FindLayout(int type) const {
    return Layouts() != nullptr ? Layouts()->FindLayout(type) : nullptr;
}

void HudHarness::OpenHint(HudLayout** hint, MthVector2* centre) {
    *hint = Layouts()->OpenLayoutWithArg(LAYOUT_TUTORIAL_HINT, 3, true);
    ASSERT_NE(*hint, nullptr);
    // The panel is measured only after this wait, so that its opening has time to play first.
    Wait(1.5f);
    *centre = Centre(static_cast<LoTutorialHint*>(*hint)->GetPanel());
    ASSERT_TRUE(Layouts()->IsPointOverLayout(*centre));
}

// Plays the case of a finger that goes down on the hint and is lifted only after the hint has
// closed beneath it. Both checks come before the release, so the touch certainly outlives the
// hint.
void HudHarness::HoldWhileTheHintLeaves(HudLayout* hint, const MthVector2& on) {
    const int t = Down(on);
    hint->SelectTab(0);  // fades and closes while the finger is down
    Wait(1.0f);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_TUTORIAL_HINT), 0);
    ASSERT_FALSE(Layouts()->IsPointOverLayout(on));
    Up(t);
}

int HudHarness::CountLayoutsOfType(int type) const {
    return Layouts() != nullptr ? Layouts()->CountLayoutsOfType(type) : 0;
}

int HudHarness::CountLayoutsOfCategory(int category) const {
    return Layouts() != nullptr ? Layouts()->CountLayoutsOfCategory(category) : 0;
}

std::string HudHarness::DumpWidgets() const { return hud_dump_widgets(Gui()); }

// The list is always empty with the GL engine, which keeps no draw records.
const std::vector<DrawRecord>& HudHarness::Draws() const {
    return m_Recording != nullptr ? m_Recording->m_Draws : m_NoDraws;
}

Rgba HudHarness::Pixel(int x, int y) const { return m_Gl != nullptr ? m_Gl->PixelAt(x, y) : Rgba{}; }

// False with the recording engine, which has no pixels, and also when reading or writing fails. No
// failure is added here; ReadFrame does that.
bool HudHarness::SavePng(const std::string& path) const {
    if (m_Gl == nullptr)
        return false;
    std::vector<uint8_t> rgba;
    if (!m_Gl->ReadPixels(rgba))
        return false;
    // The screen's present size: a test may have resized it since the start.
    const HelixEngineConfig& config = m_pEngine->GetConfig();
    return host::png_write_rgba(path, rgba.data(), rgba.size(), config.m_ScreenWidth, config.m_ScreenHeight, false);
}

// The first two frames let pending changes settle. The fill comes right before the last frame, so
// that places no widget covers show black and not an earlier picture.
std::vector<uint8_t> HudHarness::FrameOverBlack(const std::string& png) {
    Frames(2);
    if (m_Gl != nullptr)
        m_Gl->Fill(0.0f, 0.0f, 0.0f, 1.0f);
    Frames(1);
    return ReadFrame(png);
}

// The commonest colour in the box, packed without alpha: red 255, green 128, blue 0 is 0xFF8000.
// The map runs in rising order and only a greater count replaces the best, so a tie goes to the
// smaller value. An empty box gives 0, the same as black.
uint32_t HudHarness::FrameCommonest(const std::vector<uint8_t>& frame, const FrameBox& box) const {
    std::map<uint32_t, int> counts;
    for (int y = box.m_Y0; y < box.m_Y1; ++y)
        for (int x = box.m_X0; x < box.m_X1; ++x) {
            const uint8_t* p = FramePixel(frame, x, y);
            ++counts[uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]];
        }
    uint32_t best = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            most = n;
            best = colour;
        }
    return best;
}

// Reads the pixels apart from the picture file, so the frame still comes back when only the file
// could not be written. With the recording engine it is empty and the test fails.
std::vector<uint8_t> HudHarness::ReadFrame(const std::string& png) const {
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(SavePng(png)) << png;
    EXPECT_TRUE(m_Gl != nullptr && m_Gl->ReadPixels(rgba));
    return rgba;
}

const uint8_t* HudHarness::FramePixel(const std::vector<uint8_t>& frame, int x, int y) const {
    // The screen's present size (a test may have resized it); a pixel outside the frame reads as
    // black rather than past the end of the buffer.
    static const uint8_t outside[4] = {0, 0, 0, 0};
    const int w = Engine()->GetConfig().m_ScreenWidth, h = Engine()->GetConfig().m_ScreenHeight;
    // Rows are stored from the top while y counts from the bottom. In a frame 4 wide and 3 high,
    // pixel (1, 0) lies at (2 * 4 + 1) * 4 = 36. A negative coordinate wraps around here, which
    // does no harm because the next line rejects it before the offset is used.
    const size_t at = (size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4;
    // The size check also covers an empty frame and one read before the screen grew.
    if (x < 0 || y < 0 || x >= w || y >= h || at + 4 > frame.size())
        return outside;
    return &frame[at];
}

// Channels up to 2 apart count as equal, so 100 against 102 is no change and 100 against 103 is.
// Alpha is not compared. Both frames should have been read at the present screen size, as
// FramePixel places each by it.
bool HudHarness::FramePixelDiffers(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x, int y) const {
    const uint8_t *p = FramePixel(a, x, y), *q = FramePixel(b, x, y);
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(p[c]) - int(q[c])) > 2)
            return true;
    return false;
}

int HudHarness::FramePixelsChanged(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                   const FrameBox& box) const {
    const int w = Engine()->GetConfig().m_ScreenWidth, h = Engine()->GetConfig().m_ScreenHeight;
    int n = 0;
    // The box is cut to the screen, so parts of it outside are not counted.
    for (int y = std::max(0, box.m_Y0); y < std::min(h, box.m_Y1); ++y)
        for (int x = std::max(0, box.m_X0); x < std::min(w, box.m_X1); ++x)
            n += FramePixelDiffers(a, b, x, y) ? 1 : 0;
    return n;
}

// The bounds drawn in by a pixel on each side, to leave out blended edges. Bounds from 10 to 20
// give 11 to 19, and as the loops above stop before the end value, pixels 11 to 18 are read.
FrameBox HudHarness::InnerBoxOf(GUIObject* widget) {
    MthVector2 min{0, 0}, max{0, 0};
    widget->GetClipBounds(&min, &max);
    return FrameBox{int(min.x) + 1, int(min.y) + 1, int(max.x) - 1, int(max.y) - 1};
}

// Opens a stub layout with no root and no focus, whose only use is the notices it collects. A
// second call keeps the first listener and what it has heard; events from before the first call
// are not recorded.
void HudHarness::ListenForHudEvents() {
    if (m_Listener != nullptr)
        return;
    StubLayoutShape shape;
    shape.m_Root = false;
    shape.m_Focusable = false;
    Stub(LISTENER_TYPE, shape);
    // The cast holds because the type was registered as a stub just above.
    m_Listener = static_cast<StubLayout*>(Layouts()->OpenLayout(LISTENER_TYPE, false));
}

const std::vector<StubNotice>& HudHarness::HudEvents() const {
    return m_Listener != nullptr ? m_Listener->m_Notices : m_NoNotices;
}

const std::vector<HudHarnessSound>& HudHarness::Sounds() const {
    // Returned by reference when no recorder is up, so it has to outlive the call.
    static const std::vector<HudHarnessSound> s_None;
    return m_Sounds != nullptr ? m_Sounds->m_Played : s_None;
}

// Empties the record in place, so a reference taken from Sounds() earlier sees the emptied list
// too.
void HudHarness::ClearSounds() {
    if (m_Sounds != nullptr)
        m_Sounds->m_Played.clear();
}
