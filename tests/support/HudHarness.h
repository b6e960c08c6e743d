#pragma once
// The HUD test harness: a screen opened in a fixture park, input fed through the engine's own
// entries, and game state and the widget tree read back. One API over two engines: a
// recording engine (draws logged, no GL) or a headless GL engine (pixels), both 1024 x 768 as
// a tablet (UI scale 2).
//
// SetUp makes the engine, the code-built resources, the game's own start-up steps of a session
// test over a cleared park (GameSessionTest; BuildTestPark lays the TestParkBuilder park), and
// then the application as the game makes it: the AppManager, which makes the session, the
// HudManager (the touch and UI roles, the widget kinds, the layout manager, event queue,
// style record, a recording sound manager) and the game. Each engine update runs the
// application's update (the session, its status, then HudManager's) and each draw its world
// pass. The code-built resources stand in for the UI files.
//
// Options are set in a subclass's constructor (see HudHarnessOptions), or a test starts over
// with others (Restart; a GL test lives in a GL test file). Screens stand in through Stub (a
// StubLayout per type) or are the registered ones.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataMLT.h"
#include "engine/DataObjectAnimSet.h"
#include "engine/DataTexture.h"
#include "tests/support/GameSessionTestSupport.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingEngine.h"
#include "tests/support/StubLayout.h"

class AppManager;
class GUIManager;
class GUIObject;
class HudEventManager;
class HudHarnessPictures;
class HudHarnessSounds;
class HudLayoutManager;
class HudManager;
class HudTemplates;

// A box of frame pixels from the bottom left, end exclusive.
struct FrameBox {
    int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;
    // Inside the box grown by `margin` on every side (a negative margin shrinks it).
    bool Holds(int x, int y, int margin = 0) const {
        return x >= m_X0 - margin && x < m_X1 + margin && y >= m_Y0 - margin && y < m_Y1 + margin;
    }
    bool Inside(int x, int y, int inset) const { return Holds(x, y, -inset); }
    int Area() const { return std::max(0, m_X1 - m_X0) * std::max(0, m_Y1 - m_Y0); }
};

struct HudHarnessOptions {
    bool m_Gl = false;      // a headless GL engine instead of the recording one
    bool m_Window = false;  // GL: in a window of the display instead of off screen
    // The screen in pixels (HudHarness::SCREEN_WIDTH and SCREEN_HEIGHT unless a test asks).
    int m_ScreenWidth = 1024;
    int m_ScreenHeight = 768;
    // GL: pixels per point, as a desktop screen at a content scale of 2 has them (the screen
    // stays m_ScreenWidth x m_ScreenHeight pixels; each is a whole number of points).
    int m_ScreenScale = 1;
    // GL: the scale is chosen again by the desktop window's rule when the view is resized as a
    // window (iPhoneEAGLView::ResizeAsWindow), as a window opened without --screen-scale does.
    bool m_ScaleFollowsSize = false;
    // GL: the application made and activated before the view's first layout, as the game
    // starts (its renderer is first set up while the window has no size yet).
    bool m_LayOutAfterStart = false;
    // GL: the game's pictures in the widgets that draw one through the park's renderer (object
    // buttons, the ride selector's tabs and items, guests' items), as the game's start-up and
    // first activation leave them: the default palette, the built sprite data, the renderer set
    // up, and each frame the sprite previews begun with the game palette. The game's own update
    // stays off, as everywhere in the harness: the tests drive its state.
    bool m_Pictures = true;
};

// A sound the HUD asked for.
struct HudHarnessSound {
    int m_Channel;  // UI channel
    int m_Sound;
    float m_Volume;
    float m_Pan;
};

// The code-built resources: a font, one white sheet of 16 x 16 regions for the other UI items,
// a text table that answers every key with itself, and the HUD's object animations
// ("AlphaInAnim" and "AlphaOutAnim" fade over 0.3 s, "Highlight" pulses for 0.3 s).
struct HudHarnessResources {
    static constexpr float ANIM_SECONDS = 0.3f;

    DataTexture m_Font;
    DataTexture m_Sheet;
    DataMLT m_Text;
    DataObjectAnimSet m_Anims;
};

class HudHarness : public GameSessionTest {
public:
    static constexpr int SCREEN_WIDTH = 1024;
    static constexpr int SCREEN_HEIGHT = 768;
    static_assert(HudHarnessOptions{}.m_ScreenWidth == SCREEN_WIDTH &&
                  HudHarnessOptions{}.m_ScreenHeight == SCREEN_HEIGHT);
    static constexpr float FRAME = 1.0f / 60.0f;

    HudHarness();
    ~HudHarness() override;

protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    HudHarnessOptions m_Options;

public:
    // Everything torn down and made again with other options (the registry's stubs stay).
    void Restart(const HudHarnessOptions& options);

    // ---- The parts ------------------------------------------------------------------------------
    HelixEngine* Engine() const { return m_pEngine; }
    RecordingEngine* Recording() const { return m_Recording.get(); }  // null in GL mode
    HeadlessEngine* Gl() const { return m_Gl.get(); }                 // null in recording mode
    GUIManager* Gui() const;
    AppManager* App() const { return m_App.get(); }
    HudManager* Hud() const;
    HudLayoutManager* Layouts() const;
    HudEventManager* Events() const;
    HudHarnessResources& Resources() { return *m_Resources; }
    // The style record (HudManager's).
    HudTemplates* Templates() const;
    HudLayoutRegistryGuard& Registry() { return m_Registry; }
    // A StubLayout with `shape` for the type.
    void Stub(int type, const StubLayoutShape& shape = {}, uint32_t forms = 0xFFFFFFFFu) {
        m_Registry.Stub(type, shape, forms);
    }
    // Rootless stubs for the types: they stand in without claiming a point of the screen.
    void StubRootless(std::initializer_list<int> types);
    // Stub information windows for the types.
    void StubInfoWindows(std::initializer_list<int> types);
    // The main bars (LAYOUT_MAIN01 and LAYOUT_MAIN02) as rootless stubs, so they claim no point
    // of the park, and the windows the screen under test opens as stub information windows.
    void StubMainBarsAndWindows(std::initializer_list<int> windows = {});
    // The build's screen for the type again in place of a stub (none when the build has none).
    static void UseRegisteredScreen(int type);
    // The main bars the game shows with a park (LAYOUT_MAIN01 and LAYOUT_MAIN02) in place of the
    // fixture's stand-ins, every stub dropped. For ASSERT_NO_FATAL_FAILURE.
    void OpenTheGamesMainBars();
    // The TestParkBuilder park, built through game commands; false (with a failure) when a step refuses.
    bool BuildTestPark();
    // The main view (view 0) taken and laid over the whole screen, as a park played has it.
    void MainViewOverScreen();
    // Whether the game's pictures are drawn (m_Pictures took effect, or the game's own renderer is on).
    bool PicturesOn() const;

    // ---- Time -----------------------------------------------------------------------------------
    // Whole engine frames: the engine update (session, HUD, widgets) then its draw.
    void Frames(int count, float dt = FRAME);
    // Enough frames to cover the time (at least one).
    void Wait(float seconds, float dt = FRAME);
    int FrameCount() const { return m_FrameCount; }
    // The window made `width` x `height` as the platform reports a resize, a frame run and every
    // layout refreshed.
    void ResizeScreen(int width, int height);

    // ---- Input ----------------------------------------------------------------------------------
    // A touch down and up at the centre of the widget's clip bounds, a frame after each. The
    // widget is looked up by id under the open screens' roots; false (with a failure) when
    // none is found.
    bool Tap(const char* id);
    // Held for `seconds` before it lifts.
    bool Hold(const char* id, float seconds);
    // From one widget's centre to another's in `steps` moves, a frame after each.
    bool Drag(const char* from, const char* to, int steps = 8);
    // A touch at a point of the screen, a frame after each step: down (its slot; negative, with a
    // failure, when the engine gave none), moved, lifted. TapAt is a touch down and up.
    int Down(const MthVector2& at);
    void Move(int slot, const MthVector2& to);
    void Up(int slot);
    void TapAt(const MthVector2& at) { Up(Down(at)); }
    void DragPoints(const MthVector2& from, const MthVector2& to, int steps = 8);
    // Two touches about `centre`, from `fromGap` apart to `toGap` apart (screen units).
    void Pinch(const MthVector2& centre, float fromGap, float toGap, int steps = 8);
    // The key bound to the action (its modifiers held around it), then a frame.
    void Key(int action);
    // A key code with modifier keys 16 and 17 as asked, pressed and released, then a frame.
    void KeyCode(int keyCode, bool shift = false, bool control = false);
    void Wheel(float dx, float dy);
    // The touch-screen option off (pointer mode) or on; the HUD's input style follows, and the
    // recording engine plays a pointer device.
    void PointerMode(bool on);
    void MoveMouse(float x, float y);
    // The pointer to the widget's centre, then a press and release there.
    bool Click(const char* id);
    // The same at a point of the screen; false when the engine gave the press no touch.
    bool ClickAt(const MthVector2& at);
    // The left mouse button as the desktop window hands it on: the pointer moves (a frame: the
    // mouse gets there before the press), the button goes down as the touch the window keeps
    // for it, the pointer and the touch move to `to`, and the button comes up there. Nothing
    // else: the window sends no button call for the left button. With `sameFrame` down and up
    // arrive between the same two frames, as a quick click does; else a frame runs between.
    // In GL mode through the view's host entries, else through the same engine calls.
    void MousePressRelease(const MthVector2& at, const MthVector2& to, bool sameFrame = false);
    // A press held across frames: the pointer to `at`, a frame, the button down there as the
    // engine's touch, two frames. The touch (negative, with a failure, when none was given) is
    // for MouseDragRelease, which moves the pointer and the touch to `to`, runs two frames and
    // lets go there.
    int MousePressHold(const MthVector2& at);
    void MouseDragRelease(int touch, const MthVector2& to);
    // At the centre of the widget's clip bounds; false (with a failure) when there is none.
    bool MouseClick(const char* id, bool sameFrame = false);
    // Taps "<prefix>DialogYes" or "<prefix>DialogNo".
    bool Answer(const char* prefix, bool yes);
    // Taps "<prefix>TextSelector<n>".
    bool Choose(const char* prefix, int n);
    // Queues HUD event 3 (typed text) for the requester; delivered at the next frame's flush.
    void Type(const char* requester, const char* text);
    // A tutorial hint opened (its third, shown at once) and given time to come in: the hint and
    // the centre of its panel, which must lie over it. For ASSERT_NO_FATAL_FAILURE.
    void OpenHint(HudLayout** hint, MthVector2* centre);
    // A touch begun on the hint at `on`, held while the hint fades and closes, and lifted once
    // nothing is left under it.
    void HoldWhileTheHintLeaves(HudLayout* hint, const MthVector2& on);

    // ---- Reading back ---------------------------------------------------------------------------
    HudLayout* FindLayout(int type) const;
    int CountLayoutsOfType(int type) const;
    int CountLayoutsOfCategory(int category) const;
    // The first widget with the id under the open screens' roots, else anywhere live, or null.
    GUIObject* Widget(const char* id) const;
    // The centre of a widget's clip bounds.
    static MthVector2 Centre(GUIObject* widget);
    // The highest top edge (clip bounds, pixels) of the widget and of what it draws under it: a
    // button's icon reaches above the button. Negative infinity for null.
    static float DrawnTop(GUIObject* widget);
    // A list button shows its pressed-in look (HudManager::ButtonSetOn: held over its pop-up), not
    // its normal one; false for anything else.
    static bool ListButtonLit(GUIObject* button);
    // A text button's label drawn about the button's middle (the templates start it at its left
    // edge); false for anything else.
    static bool LabelCentred(GUIObject* button);
    // The lengths in frames of the runs a blinking widget is shown (master alpha over a half) or
    // hidden, over `frames` frames of `dt`; the first run began before the count.
    std::vector<int> BlinkRuns(GUIObject* widget, int frames, float dt);
    // The open message dialog's text, or "" without one (one closing counts as none).
    std::string Message() const;
    // The open question's text, or "" without one.
    std::string Question() const;
    // A line per widget (hud_dump_widgets).
    std::string DumpWidgets() const;
    // The recording engine's draws of the last frame (empty in GL mode).
    const std::vector<DrawRecord>& Draws() const;
    // A pixel of the last frame (GL mode; zeros otherwise), origin at the bottom left.
    Rgba Pixel(int x, int y) const;
    // The last frame as a PNG file (GL mode); false otherwise or when the write fails.
    bool SavePng(const std::string& path) const;
    // The last frame read back, rows top to bottom (GL mode; empty otherwise), also written to
    // `png` for a person to look at.
    std::vector<uint8_t> ReadFrame(const std::string& png) const;
    // Two more frames, the screen filled black and a frame drawn over it (the engine draws over
    // the last frame), read back as ReadFrame does.
    std::vector<uint8_t> FrameOverBlack(const std::string& png);
    // Pixel (x, y) of a frame ReadFrame gave, origin at the bottom left, at the screen's present
    // size; one outside the frame reads as black.
    const uint8_t* FramePixel(const std::vector<uint8_t>& frame, int x, int y) const;
    // Whether the pixel differs by more than 2 in a colour channel between two such frames.
    bool FramePixelDiffers(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x, int y) const;
    // The colour (0xRRGGBB) most pixels of the box show in such a frame.
    uint32_t FrameCommonest(const std::vector<uint8_t>& frame, const FrameBox& box) const;
    // The pixels of the box, cut to the screen, that differ so between two such frames.
    int FramePixelsChanged(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const FrameBox& box) const;
    // A widget's drawn box a pixel in from its edges (clear of a frame's antialiased rim).
    static FrameBox InnerBoxOf(GUIObject* widget);
    // Opens the listener: a rootless stub of the spare layout type 65 that takes a slot and
    // records every HUD notification delivered from then on.
    void ListenForHudEvents();
    // What the listener heard, in order (empty without one).
    const std::vector<StubNotice>& HudEvents() const;
    LogCapture& Logs() { return m_Log; }
    const std::vector<HudHarnessSound>& Sounds() const;
    void ClearSounds();

private:
    void Start();
    void Stop();
    GUIObject* Find(const char* id) const;
    bool TouchAt(const MthVector2& at, int frames);
    // The mouse's pointer and button in the desktop window's form (engine positions).
    void HostPointer(const MthVector2& at);
    void HostButton(int phase, const MthVector2& at);
    void StartPictures();
    void StopPictures();

    std::unique_ptr<RecordingEngine> m_Recording;
    std::unique_ptr<HeadlessEngine> m_Gl;
    HelixEngine* m_pEngine = nullptr;
    std::unique_ptr<HudHarnessResources> m_Resources;
    HudHarnessSounds* m_Sounds = nullptr;  // HudManager's
    std::unique_ptr<AppManager> m_App;
    HudLayoutRegistryGuard m_Registry;
    LogCapture m_Log;
    std::vector<DrawRecord> m_NoDraws;
    std::vector<StubNotice> m_NoNotices;
    StubLayout* m_Listener = nullptr;
    std::unique_ptr<HudHarnessPictures> m_Pictures;
    int m_FrameCount = 0;
    bool m_SessionUp = false;
    int m_MouseSlot = -1;  // recording mode: the engine slot of the button's touch
};
