// The tutorial hint out from under an open window, drawn with the built fonts and art: at each
// window size a window of a ride window's size in the middle of the screen, the hint where it
// covers none of it (kept beside the test binary, HintPlacesGl_<size>.png); and where it stands
// beside the window, at its narrowest or as a column, every tutorial hint of every language still
// fits its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTutorialManager.h"
#include "hud/screens/frontend/LoTutorialHint.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/hud/screens/frontend/HintsHarness.h"

namespace {

constexpr int TUTORIAL_HINTS = 32;  // 0 to 31
constexpr int SETTLE = 6;           // frames for the box to lay itself out and fade in
constexpr const char* LANGUAGES[][2] = {{"en_GB", "english"}, {"en_US", "american"}, {"fr_FR", "french"},
                                        {"de_DE", "german"},  {"es_ES", "spanish"},  {"it_IT", "italian"},
                                        {"nl_NL", "dutch"}};

class HintPlacesGl : public HintsHarness {
protected:
    HintPlacesGl() { m_Options.m_Gl = true; }
    void SetUp() override {
        const char* kept = std::getenv("LANGUAGE");
        m_Kept = kept != nullptr ? kept : "";
        m_HadLanguage = kept != nullptr;
        HintsHarness::SetUp();
    }
    void TearDown() override {
        m_Tutorial.reset();
        HintsHarness::TearDown();
        if (m_HadLanguage)
            setenv("LANGUAGE", m_Kept.c_str(), 1);
        else
            unsetenv("LANGUAGE");
    }
    void Start(int width, int height, int scale) {
        HudHarnessOptions options = m_Options;
        options.m_ScreenWidth = width;
        options.m_ScreenHeight = height;
        options.m_ScreenScale = scale;
        Restart(options);
        AddFade("HintOutAnim", 1.0f, 0.0f, HINT_OUT_SECONDS);
        AddFade("HintOutFastAnim", 1.0f, 0.0f, HINT_OUT_FAST_SECONDS);
        AddFade("TutorialHintInAnim", 0.0f, 1.0f, 0.25f);
        ResourcesManager()->LoadResources();
        ResourcesManager()->OnGameEvent(2);
        Frames(2);
        m_Tutorial = std::make_unique<HudTutorialManager>();
        m_Session->SetTutorialHints(true);
    }
    // A window of a ride window's size, `dx` screen units right of the middle.
    HudLayout* OpenWindow(float dx = 0.0f) {
        StubLayoutShape window;
        window.m_Window = true;
        window.m_X = float(Engine()->GetConfig().m_ScreenWidth) / 2.0f + dx;
        window.m_Y = float(Engine()->GetConfig().m_ScreenHeight) / 2.0f;
        window.m_Width = 228.0f;
        window.m_Height = 170.0f;
        Stub(LAYOUT_INFO_RIDE, window);
        HudLayout* ride = Layouts()->OpenLayout(LAYOUT_INFO_RIDE, false);
        Frames(2);
        return ride;
    }
    LoTutorialHint* Show(int n) {
        m_Session->ResetTutorialHintsSeen();
        m_Tutorial->ShowHint(n);
        Frames(SETTLE);
        return static_cast<LoTutorialHint*>(FindLayout(LAYOUT_TUTORIAL_HINT));
    }
    static FrameBox BoxOf(GUIObject* widget) {
        MthVector2 min{0, 0}, max{0, 0};
        widget->GetClipBounds(&min, &max);
        return FrameBox{int(min.x), int(min.y), int(max.x), int(max.y)};
    }
    static bool Apart(const FrameBox& a, const FrameBox& b) {
        return a.m_X1 <= b.m_X0 || b.m_X1 <= a.m_X0 || a.m_Y1 <= b.m_Y0 || b.m_Y1 <= a.m_Y0;
    }

    // Every tutorial hint in both input styles: `check` on it, and its widgets within their
    // boxes (the census); the frame of the longest kept as HintPlacesGl_<name>.png.
    template <typename Check>
    void EveryHintFits(const std::string& name, Check check) {
        size_t longest = 0;
        for (const bool pointer : {false, true}) {
            PointerMode(pointer);
            for (int n = 0; n < TUTORIAL_HINTS; ++n) {
                SCOPED_TRACE(n);
                std::set<GUIObject*> before;
                for (const CensusWidget& w : census_widgets(Gui()))
                    before.insert(w.m_Widget);
                LoTutorialHint* hint = Show(n);
                ASSERT_NE(hint, nullptr);
                check(hint);
                Gui()->RefreshAllLayouts(true);
                const std::vector<CensusWidget> all = census_widgets(Gui());
                std::set<GUIObject*> mine;
                for (const CensusWidget& w : all)
                    if (before.count(w.m_Widget) == 0)
                        mine.insert(w.m_Widget);
                for (const CensusFinding& f : census_check(Gui(), all, mine, {}, {}, nullptr, {}))
                    ADD_FAILURE() << f.m_Check << ": " << f.m_What;
                if (hint->GetBody()->GetText().size() > longest) {
                    longest = hint->GetBody()->GetText().size();
                    Frames(30);
                    SavePng(std::string(PW_TEST_BINARY_DIR) + "/HintPlacesGl_" + name + ".png");
                }
                hint->CloseNow();
                Frames(2);
            }
        }
    }

    std::string m_Kept;
    bool m_HadLanguage = false;
    std::unique_ptr<HudTutorialManager> m_Tutorial;
};

}  // namespace

TEST_F(HintPlacesGl, TheHintStandsClearOfAWindowInTheMiddleAtEachWindowSize) {
    struct Size {
        int m_Width, m_Height, m_Scale;
    };
    const Size sizes[] = {{800, 600, 1},  {1280, 720, 1},  {1920, 1080, 1},
                          {720, 1280, 1}, {2048, 1536, 2}, {1024, 768, 1}};
    for (const Size& size : sizes) {
        const std::string name = std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height);
        SCOPED_TRACE(name);
        Start(size.m_Width, size.m_Height, size.m_Scale);
        HudLayout* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        LoTutorialHint* hint = Show(0);
        ASSERT_NE(hint, nullptr);
        Frames(30);
        const std::vector<uint8_t> frame =
            ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/HintPlacesGl_" + name + ".png");
        ASSERT_FALSE(frame.empty());
        const FrameBox panel = BoxOf(hint->GetPanel());
        const FrameBox windowBox = BoxOf(window->GetRoot());
        EXPECT_TRUE(Apart(panel, windowBox));
        // The window's lower edge, where its buttons are, shows its own colour end to end.
        const int y = windowBox.m_Y0 + 4;
        int other = 0;
        for (int x = windowBox.m_X0 + 2; x < windowBox.m_X1 - 2; ++x) {
            const uint8_t* p = FramePixel(frame, x, y);
            other += std::abs(int(p[0]) - 51) + std::abs(int(p[1]) - 102) + std::abs(int(p[2]) - 204) > 12 ? 1 : 0;
        }
        EXPECT_EQ(other, 0) << "the hint is drawn over the window";
    }
}

TEST_F(HintPlacesGl, EveryHintBesideAWindowFitsItsBoxInEveryLanguage) {
    for (const auto& language : LANGUAGES) {
        SCOPED_TRACE(language[1]);
        setenv("LANGUAGE", language[0], 1);
        Start(1280, 720, 1);
        // Right of the middle, just so far that the stretch left of it holds the hint at its
        // narrowest.
        const float s = Engine()->GetUIScale();
        const float windowLeft = (LO_HINT_MIN_WIDTH + 12.0f) * s;
        ASSERT_NE(OpenWindow(windowLeft + 114.0f * s - 640.0f), nullptr);
        EveryHintFits(std::string("narrow_") + language[1], [](const LoTutorialHint* hint) {
            EXPECT_EQ(hint->GetPlace(), LoHintPlace::Bottom);
            ASSERT_LT(hint->GetSpot().m_Width, 0.75f * 640.0f) << "beside the window, narrowed";
            EXPECT_GE(hint->GetSpot().m_Width, LO_HINT_MIN_WIDTH);
        });
    }
}

// At 800 x 600 a window of a ride window's size in the middle leaves neither band room: the hint
// stands as a column beside it, every hint of every language within its box, none cut.
TEST_F(HintPlacesGl, EveryHintInAColumnBesideAWindowFitsItsBoxInEveryLanguage) {
    for (const auto& language : LANGUAGES) {
        SCOPED_TRACE(language[1]);
        setenv("LANGUAGE", language[0], 1);
        Start(800, 600, 1);
        HudLayout* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        const FrameBox windowBox = BoxOf(window->GetRoot());
        EveryHintFits(std::string("column_") + language[1], [&](const LoTutorialHint* hint) {
            EXPECT_EQ(hint->GetPlace(), LoHintPlace::Column);
            EXPECT_GE(hint->GetSpot().m_Width, LO_HINT_COLUMN_MIN_WIDTH);
            EXPECT_TRUE(Apart(BoxOf(hint->GetPanel()), windowBox));
            EXPECT_FALSE(hint->GetBody()->IsCut());
            EXPECT_LE(hint->GetPanel()->GetHeight(), hint->GetSpot().m_Height);
        });
    }
}
