// The HUD's resource manager over a resource folder of small files (the GL harness's engine
// loads them): the load order, the shared font, the beams' regions, texts, the sound table,
// the overlay's life and the loading hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataMLT.h"
#include "engine/DataTexture.h"
#include "engine/HelixEngine.h"
#include "engine/SoundManager.h"
#include "game/core/game_config.h"
#include "game/core/game_session.h"
#include "hud/HudLoadSaveScreen.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "platform/host/ResourceRoot.h"
#include "tests/support/HudHarness.h"
#include "tests/support/ImageFixtures.h"
#include "tests/support/ResourceFixtures.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

namespace {

// The slot order of LoadResources (item 2 takes none: it is item 0).
const char* const LOAD_ORDER[] = {
    "UIOther.png",      "UI.png",     "HudText.mlt", "HudObjectAnim.xml",       "Font1.png",
    "FontOutlined.png", "UI_NSW.png", "Beams.png",   "magnifyingglassicon.png", "PrivacyCertifiedIcon.png"};

// The size test must come first: for a text shorter than the ending, the unsigned subtraction
// would wrap and compare would throw. Comparing just the tail lets a data file's name carry a
// folder in front.
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Gives each test its own temporary resource folder. The GL option is set in the constructor
// because HudHarness::SetUp runs after it.
class HudResources : public HudHarness {
public:
    HudResources() { m_Options.m_Gl = true; }

protected:
    void SetUp() override {
        // The harness starts before the root is switched, so its own HUD loads from the previous
        // root. Only managers and loads that come after SetUp see the small files in m_Files.
        HudHarness::SetUp();
        m_Root = host::resource_root();
        host::resource_root_set(m_Files.Path());
    }
    void TearDown() override {
        // The root outlives the fixture, so it is put back here; otherwise the next test would
        // start on this test's folder.
        host::resource_root_set(m_Root);
        HudHarness::TearDown();
    }
    void WriteTexture(const char* name, int width, int height) {
        // Four bytes per pixel, all of value 200. The casts make the product a size_t one: Beams
        // at 8 by 16 takes 512 bytes.
        const std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 200);
        ASSERT_TRUE(m_Files.Write(std::string(name) + ".png", png_encode_rgba(width, height, pixels.data())));
    }
    void WriteAll() {
        for (const char* name :
             {"UIOther", "UI", "Font1", "FontOutlined", "UI_NSW", "magnifyingglassicon", "PrivacyCertifiedIcon"})
            WriteTexture(name, 8, 8);
        // Beams is the one texture that is not square; the load test expects two regions from this
        // 8 by 16 image.
        WriteTexture("Beams", 8, 16);
        // On disk the table's name carries _US, yet its slot is expected to report a name ending
        // in plain HudText.mlt.
        ASSERT_TRUE(m_Files.Write("HudText_US.mlt", text_table({{"HUD_SAVING", "Saving"}, {"HUD_SEC", "s"}})));
        ASSERT_TRUE(m_Files.Write(
            "HudObjectAnim.xml",
            R"(<DataObjectAnimSet><HXObjectAnim name="pop" loopCount="1"><layer index="0"><state tweenTime="0.5" tweenType="Linear"><alpha>0.5</alpha></state></layer></HXObjectAnim></DataObjectAnimSet>)"));
    }
    // Returns the lowest empty data slot, or -1 when all are taken. The load test counts on from
    // this index, which needs the slots behind it to be free too.
    int FirstFreeSlot() const {
        for (int i = 0; i < HelixEngine::DATA_SLOTS; ++i)
            if (Engine()->GetDataSlot(i) == nullptr)
                return i;
        return -1;
    }
    HudResourceManager* Manager() const { return Hud()->GetResourceManager(); }

    TempDir m_Files;
    std::string m_Root;
};

TEST_F(HudResources, LoadsInOrderSharesTheFontAndReleasesEachTextureOnce) {
    WriteAll();
    // Taken before the new manager loads, because the harness's HUD may already hold slots. The
    // ten files should then fill first to first + 9 in the order of LOAD_ORDER.
    const int first = FirstFreeSlot();
    // On the heap, so that the test can destroy it midway and look at the slots afterwards.
    auto* resources = new HudResourceManager();
    resources->LoadResources();
    for (int i = 0; i < int(std::size(LOAD_ORDER)); ++i) {
        DataBase* data = Engine()->GetDataSlot(first + i);
        ASSERT_NE(data, nullptr) << LOAD_ORDER[i];
        EXPECT_TRUE(ends_with(data->GetFileName(), LOAD_ORDER[i])) << data->GetFileName();
    }
    // The slot after the tenth stays empty: the shared font item takes no slot of its own.
    EXPECT_EQ(Engine()->GetDataSlot(first + int(std::size(LOAD_ORDER))), nullptr);

    ASSERT_NE(resources->GetItem(HUD_ITEM_FONT), nullptr);
    EXPECT_EQ(resources->GetItem(HUD_ITEM_FONT_AGAIN), resources->GetItem(HUD_ITEM_FONT));
    EXPECT_EQ(resources->GetItem(HUD_ITEM_BEAMS)->GetRegionCount(), 2);
    // Eight textures plus the shared font make items 0 to 8, so 8 is the last valid index; 9 and
    // -1 must give null and not read outside the table.
    EXPECT_NE(resources->GetItem(8), nullptr);
    EXPECT_EQ(resources->GetItem(9), nullptr);
    EXPECT_EQ(resources->GetItem(-1), nullptr);
    EXPECT_NE(resources->GetObjectAnimSet(0), nullptr);
    EXPECT_EQ(resources->GetObjectAnimSet(1), nullptr);
    EXPECT_STREQ(resources->GetMLTString("HUD_SAVING"), "Saving");
    EXPECT_STREQ(resources->GetMLTString(""), "");

    delete resources;
    // Items 0 and 2 went once (a second release would miss the list, or free twice).
    for (int i = 0; i < int(std::size(LOAD_ORDER)); ++i)
        EXPECT_EQ(Engine()->GetDataSlot(first + i), nullptr) << LOAD_ORDER[i];
    EXPECT_FALSE(Logs().Contains("could not be found in Data List"));
}

TEST_F(HudResources, WithoutATableEveryTextIsTheErrorText) {
    // LoadResources is never called here, so there is neither a text table nor any item. Callers
    // still get a printable string, not null.
    HudResourceManager resources;
    EXPECT_STREQ(resources.GetMLTString("HUD_SAVING"), "DataManager GetMLTSTRING ERRROR String not found");
    EXPECT_EQ(resources.GetItem(0), nullptr);
}

TEST_F(HudResources, StartUpShowsTheLoadingOverlayAndMakesThePresentSounds) {
    SoundManager* sounds = SoundManager::GetInstance();
    ASSERT_NE(sounds, nullptr);
    // The harness's HUD loaded the build's own sound files at its start: begin from empty slots.
    sounds->RemoveAllSounds();
    sounds->RemoveAllMusic();
    ASSERT_TRUE(m_Files.Write("BCLICK2.ogg", fixtures::make_ogg_sine(1, 22050, 0.1)));
    ASSERT_TRUE(m_Files.Write("coaster_roar1.wav", fixtures::wav_8bit_mono()));
    ASSERT_TRUE(m_Files.Write("music_14.ogg", fixtures::make_ogg_sine(2, 22050, 0.1)));
    auto* resources = new HudResourceManager();
    resources->StartUp();
    EXPECT_TRUE(resources->IsLoadingScreenShown());
    // The table counts sounds and music together: 110 entries less the three files written above
    // leaves 107. The absent ones are summed up in one log line.
    EXPECT_EQ(Logs().Count("load_sound_table: 107 of 110 sound files absent"), 1);
    EXPECT_FALSE(Logs().Contains("Create Sound Audio Kit error"));
    const int click = sounds->PlayMonitored(4, false, 1.0f, 0.0f);
    EXPECT_GE(click, 0);
    sounds->StopMonitored(click);
    const int roar = sounds->PlayMonitored(57, false, 1.0f, 0.0f);
    EXPECT_GE(roar, 0);
    sounds->StopMonitored(roar);
    // The file for sound 0 was not written, and a negative handle means that nothing plays.
    EXPECT_LT(sounds->PlayMonitored(0, false, 1.0f, 0.0f), 0);
    EXPECT_GT(sounds->GetMusicTrackLength(14), 0);

    // Destroying the manager must also empty the sound manager's slots: sound 4 played above, and
    // now it has to be refused.
    delete resources;
    EXPECT_LT(sounds->PlayMonitored(4, false, 1.0f, 0.0f), 0);
    EXPECT_LE(sounds->GetMusicTrackLength(14), 0);
}

TEST_F(HudResources, SaveFinishedDropsTheOverlayAtOnceLoadFinishedAtTheNextUpdate) {
    // The HUD's own manager is used, not a fresh one, because Frames has to drive its update.
    HudResourceManager* resources = Manager();
    resources->ShowSavingScreen();
    EXPECT_TRUE(resources->IsSavingScreenShown());
    EXPECT_FALSE(resources->IsLoadingScreenShown());
    // Event 2 is the finished save. The overlay is checked with no frame in between, so it has to
    // go within the call itself.
    resources->OnGameEvent(2);
    EXPECT_EQ(resources->GetOverlay(), nullptr);

    resources->ShowLoadingScreen(false, false);
    EXPECT_TRUE(resources->IsLoadingScreenShown());
    // Event 1 is the finished load. It leaves the overlay standing, and the frame below removes
    // it.
    resources->OnGameEvent(1);
    EXPECT_TRUE(resources->IsLoadingScreenShown());
    Frames(1);
    EXPECT_EQ(resources->GetOverlay(), nullptr);
}

TEST_F(HudResources, LoadingHintWaitsForTheResumingTextAndOpensOnlyWithAnOption) {
    Stub(LAYOUT_LOADING_HINT);
    HudResourceManager* resources = Manager();
    game_config_load_bytes(nullptr, 0);  // the options read: the game counts as initialised
    ASSERT_TRUE(m_Session->IsGameInitialised());

    m_Session->SetLoadingTips(false);
    m_Session->SetLoadingFacts(false);
    // The first argument allows a hint. With tips and facts both off none opens, but the decision
    // still counts as made.
    resources->ShowLoadingScreen(true, false);
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LOADING_HINT), 0);
    EXPECT_TRUE(resources->IsHintShown());  // not reconsidered until the next overlay

    // Switching an option on after the decision changes nothing for the overlay already up.
    m_Session->SetLoadingFacts(true);
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LOADING_HINT), 0);

    // A new overlay clears the decision, so the facts option now counts.
    resources->ShowLoadingScreen(true, true);
    EXPECT_FALSE(resources->IsHintShown());
    // While resuming is set, the decision is put off and not lost: two frames open nothing, then
    // the first frame after it is cleared opens the hint.
    resources->SetResuming(true);
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LOADING_HINT), 0);
    resources->SetResuming(false);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LOADING_HINT), 1);
    EXPECT_TRUE(resources->IsHintShown());

    // A new overlay closes the open hint; one without the hint allowed opens none.
    resources->ShowLoadingScreen(false, false);
    Frames(2);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LOADING_HINT), 0);
}
