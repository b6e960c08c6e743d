// The screenshot pop-up in a paused fixture park with a temporary player folder: the view sizes
// close it and save one upright picture to the photo library with the message at once, the
// whole park asks first and then writes a file of its own in the documents folder, a tap while
// a picture is pending does nothing, and a failed write or a park too big for one picture
// shows the failed message.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/screenshot.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/paint/palette.h"
#include "game/paint/view_render.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/frontend/HudPause.h"
#include "hud/screens/frontend/LoDialog.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "hud/screens/frontend/LoScreenshot.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/HostPhotoLibrary.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"

namespace {

// Rows of the park picture in stripes of grey by screen row, so upright and upside down differ.
int striped_render(DrawingTarget t, int32_t, uint32_t, uint16_t) {
    // The target's size is shifted right by its zoom to get pixels: a whole park of 3200 x 3648 at
    // zoom 2 comes out as 800 x 912, so rows 0 to 455 are filled with 10 and rows 456 to 911 with
    // 200.
    const int w = t.m_Width >> t.m_Zoom;
    const int h = t.m_Height >> t.m_Zoom;
    // Rows are stepped by m_Pitch and not by w, as the buffer's rows may be longer than the
    // picture is wide.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.m_Bits[size_t(y) * t.m_Pitch + size_t(x)] = uint8_t(y < h / 2 ? 10 : 200);
    return 1;
}

// A folder that cannot be opened gives an empty list, so a Pictures folder that was never made
// passes the "nothing saved" checks. Names starting with a dot are skipped, which also drops "."
// and "..". The order is the one readdir gives, so a caller may rely on an index only after
// checking that there is a single file.
std::vector<std::string> files_in(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

// Inside this namespace the plain name means the fixture, so the screen under test has to be
// written ::LoScreenshot throughout, its constants included.
class LoScreenshot : public MainBarHarness {
protected:
    LoScreenshot() {
        // The old value is copied into a string before setenv runs, because the pointer getenv
        // returns may not outlive a change to the same variable.
        const char* old = getenv("XDG_DATA_HOME");
        m_OldData = old != nullptr ? old : "";
        setenv("XDG_DATA_HOME", m_Player.Path().c_str(), 1);
        UseRegisteredScreen(LAYOUT_PAUSE);
    }
    // A fatal assertion leaves a test's body at once and skips any resets at its end. The pixel
    // limit, the installed library and the environment outlive a single test, so they are put back
    // here, where GoogleTest still comes after such a failure.
    ~LoScreenshot() override {
        screenshot_set_whole_park_limit(0);
        host::HostPhotoLibrary::Install(nullptr);
        setenv("XDG_DATA_HOME", m_OldData.c_str(), 1);
    }
    void SetUp() override {
        MainBarHarness::SetUp();
        Recording()->m_PhotoLibrary = true;
        ASSERT_TRUE(map_set_size(MAP_SIZE_MIN));  // a whole park of 3200 x 3648 screen units
    }
    // Paused from the main bar with the pop-up opened from the pause menu.
    void Open() {
        PlayPark();
        // Zoomed out twice: the whole park is a picture of 800 x 912.
        g_GameInterface->GetViewList()->SetZoomLevel(0, 2, 0);
        ASSERT_TRUE(Tap("Main01Pause"));
        ASSERT_TRUE(Tap("PauseScreenshot"));
        ASSERT_NE(PopUp(), nullptr);
        // The taps that led here are dropped from the record, so a test that then counts one click
        // is counting the size button's own.
        ClearSounds();
        // Two rows of the striped picture told apart by their red.
        game_palette[10] = PaletteEntry{10, 0, 0, 0};
        // Index and red are the same number for both entries, so the 10 and 200 written by
        // striped_render can be compared directly with the first byte of a pixel in the saved
        // picture.
        game_palette[200] = PaletteEntry{200, 0, 0, 0};
    }
    ::LoScreenshot* PopUp() const {
        // A layout that is found but already finished counts as closed. Tests can therefore expect
        // null straight after a tap, without waiting for the layout to be removed. Question()
        // follows the same rule.
        auto* popUp = static_cast<::LoScreenshot*>(FindLayout(LAYOUT_SCREENSHOT));
        return popUp != nullptr && !popUp->IsFinished() ? popUp : nullptr;
    }
    // With no pause object the result is -1, so a comparison with an expected state fails instead
    // of reading through null.
    int SubState() const { return g_HudPause != nullptr ? g_HudPause->GetSubState() : -1; }
    void TapButton(GUIButtonFrame* button) {
        ASSERT_NE(button, nullptr);
        TapAt(Centre(button));
    }
    ::LoDialogYesNo* Question() const {
        auto* question = static_cast<::LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO));
        return question != nullptr && !question->IsFinished() ? question : nullptr;
    }
    int CountSound(int sound) const {
        int n = 0;
        for (const HudHarnessSound& s : Sounds())
            n += s.m_Sound == sound ? 1 : 0;
        return n;
    }
    // Photo library pictures land under m_Player, through XDG_DATA_HOME, while whole park files
    // land in the harness's own m_Dir. With two separate folders a test can tell which way a
    // picture went.
    std::string Pictures() const { return m_Player.Path() + "/parkwright/Documents/Pictures"; }
    std::string Documents() const { return m_Dir.Path(); }
    // The pop-up must be open, since PopUp() is used here without a null check. The tap only
    // raises the question; the picture is taken by the yes that follows.
    void TakeWholePark() {
        TapButton(PopUp()->GetFullButton());
        ASSERT_TRUE(Answer(::LoScreenshot::CONFIRM_PREFIX, true));
    }

    // Members are built before the constructor's body and destroyed after the destructor's, so the
    // folder exists when its path goes into the environment and is still there when the old value
    // is put back.
    TempDir m_Player;
    std::string m_OldData;
    GameViewRenderGuard m_Render{striped_render};
};

// Expected messages are spelled with text keys, not with the words a player reads.
const char* const PHOTOS_MESSAGE = "HUD_OPTIONS_SCREENSHOT_SAVED\nHUD_OPTIONS_SCREENSHOT_TO_PHOTOS";
const char* const FAILED_MESSAGE = "HUD_OPTIONS_SCREENSHOT_FAILED";

// The name goes in quotes and without its extension: EntireParkScreenshot.png is announced as
// "EntireParkScreenshot" between the two keys.
std::string documents_message(const char* name) {
    return std::string("HUD_OPTIONS_SCREENSHOT_SAVED\n\"") + name + "\" HUD_OPTIONS_SCREENSHOT_TO_DOCUMENTS_IOS";
}

// The suite shares the screen's name: its cases stay in here, where the fixture hides the screen.

TEST_F(LoScreenshot, FourSizeButtonsStandInAPanelLeftOfThePauseMenu) {
    Open();
    EXPECT_EQ(SubState(), HUD_PAUSE_SCREENSHOT);
    ::LoScreenshot* popUp = PopUp();
    ASSERT_NE(popUp->GetPanel(), nullptr);
    EXPECT_EQ(popUp->GetRoot(), popUp->GetPanel());
    EXPECT_FLOAT_EQ(popUp->GetPanel()->GetWidth(), 64.0f);
    // Four buttons of 25 take 100 of these 104, which leaves 4 for all the spacing between and
    // around them.
    EXPECT_FLOAT_EQ(popUp->GetPanel()->GetHeight(), 104.0f);
    struct Row {
        GUIButtonFrame* m_Button;
        const char* m_Label;
    };
    const Row rows[] = {{popUp->GetSmallButton(), "HUD_OPTIONS_SCREENSHOT_SMALL"},
                        {popUp->GetMediumButton(), "HUD_OPTIONS_SCREENSHOT_MEDIUM"},
                        {popUp->GetLargeButton(), "HUD_OPTIONS_SCREENSHOT_LARGE"},
                        {popUp->GetFullButton(), "HUD_OPTIONS_SCREENSHOT_FULL"}};
    // Height grows upwards here, so each centre must be lower than the last; the huge start value
    // lets the first button pass.
    float above = 1.0e9f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.m_Label);
        ASSERT_NE(row.m_Button, nullptr);
        EXPECT_EQ(row.m_Button->GetParent(), popUp->GetPanel());
        ASSERT_NE(row.m_Button->GetLabel(), nullptr);
        EXPECT_EQ(row.m_Button->GetLabel()->GetText(), row.m_Label);
        EXPECT_FLOAT_EQ(row.m_Button->GetWidth(), 60.0f);
        EXPECT_FLOAT_EQ(row.m_Button->GetHeight(), 25.0f);
        const MthVector2 centre = Centre(row.m_Button);
        EXPECT_LT(centre.y, above) << "top to bottom in this order";
        above = centre.y;
    }
    // Its panel is what it claims, and it lies left of the pause menu's.
    Gui()->RefreshAllLayouts(true);
    const MthVector2 panel = Centre(popUp->GetPanel());
    EXPECT_TRUE(popUp->HitTest(panel));
    EXPECT_FALSE(popUp->HitTest(MthVector2{panel.x - 100.0f, panel.y}));
    GUIObject* pausePanel = Widget("PausePanel");
    ASSERT_NE(pausePanel, nullptr);
    EXPECT_LT(panel.x, Centre(pausePanel).x);
}

TEST_F(LoScreenshot, ASmallPictureClosesThePopUpAndGoesToThePhotoLibraryAtOnce) {
    Open();
    TapButton(PopUp()->GetSmallButton());
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_EQ(SubState(), HUD_PAUSE_MENU);
    EXPECT_EQ(CountSound(HUD_SOUND_CLICK), 1);
    EXPECT_EQ(CountSound(HUD_SOUND_CAMERA_SHUTTER), 1);
    EXPECT_EQ(Message(), PHOTOS_MESSAGE);
    EXPECT_FALSE(Hud()->IsScreenshotPending());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name begins with this prefix.
    EXPECT_EQ(std::string(Hud()->GetScreenshotFileName()).rfind("screenshot_", 0), 0u);

    // One picture of the view as shown, upright: its first row is the top of the park's picture.
    const std::vector<std::string> pictures = files_in(Pictures());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rfind("screenshot_", 0), 0u) << pictures[0];
    PngReadBack png = png_read_back(Pictures() + "/" + pictures[0]);
    ASSERT_TRUE(png.m_Ok);
    EXPECT_EQ(png.m_Width, uint32_t(m_Options.m_ScreenWidth));
    EXPECT_EQ(png.m_Height, uint32_t(m_Options.m_ScreenHeight));
    const uint8_t top = png.m_Pixels[0];
    // Three bytes from the end is the red of the last pixel in the bottom row. A picture saved
    // upside down would give 200 at the top and 10 here.
    const uint8_t bottom = png.m_Pixels[png.m_Pixels.size() - 3];
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 200);

    // The library's own answer on the next frame finds nothing pending: one message only.
    Logs().Clear();
    // The log was emptied just before, so the line looked for next must come from these frames and
    // not from the save itself.
    Frames(2);
    EXPECT_TRUE(Logs().Contains("Image Saving finished"));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 1);
    EXPECT_EQ(Message(), PHOTOS_MESSAGE);
}

TEST_F(LoScreenshot, TheWholeParkAsksFirstAndYesTakesItIntoANewFileEachTime) {
    Open();
    TapButton(PopUp()->GetFullButton());
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->GetKind(), ::LoScreenshot::CONFIRM_DIALOG_KIND);
    EXPECT_EQ(Question()->GetText()->GetText(), "HUD_OPTIONS_SCREENSHOT_DOCUMENTS_CONFIRM");
    EXPECT_EQ(PopUp()->GetChosenSize(), SCREENSHOT_SIZE_WHOLE_PARK);
    EXPECT_EQ(CountSound(HUD_SOUND_CLICK), 1);
    EXPECT_EQ(CountSound(HUD_SOUND_RELEASE), 1);
    // No shutter and no file yet: until the question is answered nothing has been taken.
    EXPECT_EQ(CountSound(HUD_SOUND_CAMERA_SHUTTER), 0);
    EXPECT_FALSE(filer_exists("EntireParkScreenshot.png", SCREENSHOT_FILE_PATH));

    // No changes nothing: the pop-up stays for another size.
    ASSERT_TRUE(Answer(::LoScreenshot::CONFIRM_PREFIX, false));
    Frames(1);
    ASSERT_NE(PopUp(), nullptr);
    EXPECT_EQ(SubState(), HUD_PAUSE_SCREENSHOT);
    EXPECT_FALSE(filer_exists("EntireParkScreenshot.png", SCREENSHOT_FILE_PATH));

    ClearSounds();
    TakeWholePark();
    EXPECT_EQ(CountSound(HUD_SOUND_CAMERA_SHUTTER), 1);
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_EQ(SubState(), HUD_PAUSE_MENU);
    EXPECT_EQ(Message(), documents_message("EntireParkScreenshot"));
    PngReadBack first = png_read_back(Documents() + "/EntireParkScreenshot.png", false);
    ASSERT_TRUE(first.m_Ok);
    EXPECT_EQ(first.m_Width, 800u);
    EXPECT_EQ(first.m_Height, 912u);
    EXPECT_TRUE(files_in(Pictures()).empty()) << "nothing for the photo library";

    // A second picture never replaces the first.
    Hud()->ClosePopups();
    // The wait runs 0.2 seconds past ANIM_SECONDS before the pause menu is tapped again.
    Wait(HudHarnessResources::ANIM_SECONDS + 0.2f);
    ASSERT_TRUE(Tap("PauseScreenshot"));
    ASSERT_NE(PopUp(), nullptr);
    TakeWholePark();
    EXPECT_EQ(Message(), documents_message("EntireParkScreenshot (2)"));
    EXPECT_TRUE(png_read_back(Documents() + "/EntireParkScreenshot (2).png", false).m_Ok);
    EXPECT_TRUE(png_read_back(Documents() + "/EntireParkScreenshot.png", false).m_Ok);
}

TEST_F(LoScreenshot, ATapWhileAPictureIsPendingDoesNothing) {
    Open();
    // The pending picture is set by hand under a name of its own, so the last check can show that
    // a refused tap did not replace it.
    Hud()->SetPendingScreenshot(0, "earlier");
    // One button from each route: the small size would save at once, the full size would ask
    // first.
    for (GUIButtonFrame* button : {PopUp()->GetSmallButton(), PopUp()->GetFullButton()}) {
        TapButton(button);
        ASSERT_NE(PopUp(), nullptr);
        EXPECT_EQ(Question(), nullptr);
        EXPECT_EQ(Message(), "");
    }
    EXPECT_EQ(CountSound(HUD_SOUND_CAMERA_SHUTTER), 0);
    EXPECT_EQ(CountSound(HUD_SOUND_RELEASE), 0);
    EXPECT_TRUE(files_in(Pictures()).empty());
    EXPECT_TRUE(Hud()->IsScreenshotPending());
    EXPECT_STREQ(Hud()->GetScreenshotFileName(), "earlier");
}

TEST_F(LoScreenshot, AFailedWriteOrAParkTooBigShowsTheFailedMessage) {
    TempDir blockedRoot;
    ASSERT_TRUE(blockedRoot.Write("file", "x"));
    // The parent of this folder is a regular file, so the folder can never be created and each
    // save by this library has to fail.
    host::HostPhotoLibrary blocked(blockedRoot.File("file") + "/Pictures");
    struct Case {
        const char* m_What;
        bool m_WholePark;
        const char* m_Log;
    };
    // The values index cases, so both lists must keep the same order.
    enum Fault { PHOTOS_UNWRITABLE, FILE_NOT_REPLACED, TOO_BIG };
    const Case cases[] = {
        {"the photo library cannot write", false, "Image Saving ERROR encountered: cannot make the folder"},
        {"the documents file cannot be written", true, "cannot replace"},
        {"the park is too big for one picture", true, "Screenshot: the whole park is 800 x 912 pixels"},
    };
    for (int fault = PHOTOS_UNWRITABLE; fault <= TOO_BIG; ++fault) {
        const Case& c = cases[fault];
        SCOPED_TRACE(c.m_What);
        // A restart gives each fault a fresh game, so the photo library flag and the map size that
        // SetUp chose are set again; a change there belongs here too.
        Restart(m_Options);
        Recording()->m_PhotoLibrary = true;
        ASSERT_TRUE(map_set_size(MAP_SIZE_MIN));
        Open();
        Logs().Clear();
        if (fault == PHOTOS_UNWRITABLE)
            host::HostPhotoLibrary::Install(&blocked);
        if (fault == FILE_NOT_REPLACED)
            atomic_file_fail_next(AtomicFileStep::Rename);
        // The picture has 800 x 912 = 729600 pixels and the limit is one less, so it is refused by
        // the smallest possible margin.
        if (fault == TOO_BIG)
            screenshot_set_whole_park_limit(800 * 912 - 1);
        if (c.m_WholePark)
            TakeWholePark();
        else
            TapButton(PopUp()->GetSmallButton());
        EXPECT_EQ(PopUp(), nullptr);
        EXPECT_EQ(Message(), FAILED_MESSAGE);
        EXPECT_FALSE(Hud()->IsScreenshotPending());
        // The message is up straight after the tap, but the log is read a frame later, as the
        // photo library may answer only then.
        Frames(1);
        EXPECT_TRUE(Logs().Contains(c.m_Log));
        EXPECT_FALSE(filer_exists("EntireParkScreenshot.png", SCREENSHOT_FILE_PATH));
        EXPECT_TRUE(files_in(Pictures()).empty());
        // Both settings are undone before the next pass, so that each pass meets only its own
        // fault.
        host::HostPhotoLibrary::Install(nullptr);
        screenshot_set_whole_park_limit(0);
    }
}

TEST_F(LoScreenshot, TheWholeParkAsksFirstTheViewSizesTakeAtOnceAndOtherCodesNothing) {
    // Indexed by size code: code 0 gives 1, ask first, and codes 1 to 3 give 2, take at once.
    const int actions[] = {1, 2, 2, 2};
    for (int code = 0; code < 4; ++code)
        EXPECT_EQ(GameSession::GetScreenshotAction(code), actions[code]) << code;
    // The values just outside 0 to 3 on either side, and one far beyond, must all give 0.
    for (int code : {-1, 4, 255})
        EXPECT_EQ(GameSession::GetScreenshotAction(code), 0) << code;
}

}  // namespace
