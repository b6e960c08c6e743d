// Every tip, hint and tutorial hint in every language the HUD ships, in its box at the smallest
// window (960 x 640) by touch and with a pointer, over the built fonts: each text fits inside
// its box, nothing of the box covers it and its letters are big enough. The longest text of
// each kind is drawn per language and kept beside the test binary (HintTextsGl_*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/MT19937.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTutorialManager.h"
#include "hud/screens/frontend/LoLoadingHint.h"
#include "hud/screens/frontend/LoTutorialHint.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/hud/screens/frontend/HintsHarness.h"

namespace {

constexpr int TUTORIAL_HINTS = 32;  // 0 to 31
constexpr int SETTLE = 6;           // frames for a box to lay itself out and fade in enough to be seen

struct Language {
    const char* m_Locale;  // as the environment names it
    const char* m_Name;
};
const Language LANGUAGES[] = {{"en_GB", "english"}, {"en_US", "american"}, {"fr_FR", "french"}, {"de_DE", "german"},
                              {"es_ES", "spanish"}, {"it_IT", "italian"},  {"nl_NL", "dutch"}};

class HintTextsGl : public HintsHarness {
protected:
    HintTextsGl() {
        m_Options.m_Gl = true;
        m_Options.m_ScreenWidth = 960;
        m_Options.m_ScreenHeight = 640;
    }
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

    // The open hint's findings (its texts against its own box), with what it said.
    void Check(const std::string& what, const std::set<GUIObject*>& before, GUIText* body) {
        Gui()->RefreshAllLayouts(true);
        const std::vector<CensusWidget> all = census_widgets(Gui());
        std::set<GUIObject*> mine;
        for (const CensusWidget& w : all)
            if (before.count(w.m_Widget) == 0)
                mine.insert(w.m_Widget);
        ASSERT_NE(body, nullptr) << what;
        ASSERT_FALSE(body->GetText().empty()) << what;
        EXPECT_EQ(body->GetText().rfind("HUD_", 0), std::string::npos) << what << ": the key, not its text";
        bool shown = false;
        for (const CensusWidget& w : all)
            shown = shown || (w.m_Widget == body && w.m_Shows && !w.m_Glyphs.Empty());
        EXPECT_TRUE(shown) << what << ": the text is not drawn";
        // Only the layout's checks: the frames are drawn for the longest texts alone.
        for (const CensusFinding& f : census_check(Gui(), all, mine, {}, {}, nullptr, {}))
            ADD_FAILURE() << what << ": " << f.m_Check << ": " << f.m_What;
        if (body->GetText().size() > m_Longest[what.substr(0, what.find(' '))]) {
            m_Longest[what.substr(0, what.find(' '))] = body->GetText().size();
            Frames(30);  // the box settled, as the player reads it
            SavePng(std::string(PW_TEST_BINARY_DIR) + "/HintTextsGl_" + m_Language + "_" +
                    what.substr(0, what.find(' ')) + ".png");
        }
    }
    static bool HasPointerForm(const char* prefix, int n) {
        const std::string key = prefix + std::to_string(n);
        return key != hud_input_key(key.c_str(), true);
    }
    std::set<GUIObject*> Widgets() {
        std::set<GUIObject*> out;
        for (const CensusWidget& w : census_widgets(Gui()))
            out.insert(w.m_Widget);
        return out;
    }
    LoLoadingHint* LoadingHint() const { return static_cast<LoLoadingHint*>(FindLayout(LAYOUT_LOADING_HINT)); }
    LoTutorialHint* TutorialHint() const { return static_cast<LoTutorialHint*>(FindLayout(LAYOUT_TUTORIAL_HINT)); }
    void CloseHints() {
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
            if (HudLayout* l = Layouts()->GetLayout(slot))
                if (l->GetLayoutId() == LAYOUT_LOADING_HINT || l->GetLayoutId() == LAYOUT_TUTORIAL_HINT)
                    l->CloseNow();
        Frames(2);
    }

    std::string m_Kept, m_Language;
    bool m_HadLanguage = false;
    std::map<std::string, size_t> m_Longest;
    std::unique_ptr<HudTutorialManager> m_Tutorial;
};

}  // namespace

TEST_F(HintTextsGl, EveryHintFitsItsBoxInEveryLanguage) {
    m_Tutorial = std::make_unique<HudTutorialManager>();
    m_Session->SetTutorialHints(true);
    std::set<std::string> titles;
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.m_Name);
        m_Language = language.m_Name;
        m_Longest.clear();
        setenv("LANGUAGE", language.m_Locale, 1);
        ResourcesManager()->LoadResources();
        ResourcesManager()->OnGameEvent(2);  // no loading overlay under the tutorial hints
        Frames(2);
        titles.insert(hud_text("HUD_TIPSHINTS_TIPTITLE"));
        for (const bool pointer : {false, true}) {
            PointerMode(pointer);
            const std::string form = pointer ? " pointer" : " touch";
            // The tutorial hints, each as the tutorial manager shows it.
            for (int n = 0; n < TUTORIAL_HINTS; ++n) {
                if (pointer && !HasPointerForm("HUD_TUTORIALHINTS_TIP_", n))
                    continue;  // the same words as by touch
                const std::set<GUIObject*> before = Widgets();
                m_Session->ResetTutorialHintsSeen();
                m_Tutorial->ShowHint(n);
                Frames(SETTLE);
                LoTutorialHint* hint = TutorialHint();
                ASSERT_NE(hint, nullptr) << n;
                Check("tutorial " + std::to_string(n) + form, before, hint->GetBody());
                CloseHints();
            }
            // The loading tips by their stored number, then the hints (a random pick) until
            // each has shown.
            m_Session->SetLoadingTips(true);
            m_Session->SetLoadingFacts(false);
            for (int i = 0; i < HudManager::LOADING_TIPS; ++i) {
                if (pointer && !HasPointerForm("HUD_TIPSHINTS_TIP_", i + 1))
                    continue;
                m_Session->SetLoadingTipIndex(i);
                const std::set<GUIObject*> before = Widgets();
                ResourcesManager()->ShowLoadingScreen(true, false);
                Frames(SETTLE);
                ASSERT_NE(LoadingHint(), nullptr) << i;
                Check(std::string("tip ") + LoadingHint()->GetKey() + form, before, LoadingHint()->GetBody());
                ResourcesManager()->OnGameEvent(2);
                CloseHints();
            }
            m_Session->SetLoadingTips(false);
            m_Session->SetLoadingFacts(true);
            random_seed(7);
            std::set<std::string> seen;
            for (int i = 0; i < 80 && int(seen.size()) < HudManager::LOADING_HINTS; ++i) {
                const std::set<GUIObject*> before = Widgets();
                ResourcesManager()->ShowLoadingScreen(true, false);
                Frames(SETTLE);
                ASSERT_NE(LoadingHint(), nullptr) << i;
                const std::string key = LoadingHint()->GetKey();
                if (seen.insert(key).second && (!pointer || (key.size() > 3 && key.substr(key.size() - 3) == "_DT")))
                    Check("hint " + key + form, before, LoadingHint()->GetBody());
                ResourcesManager()->OnGameEvent(2);
                CloseHints();
            }
            EXPECT_EQ(int(seen.size()), HudManager::LOADING_HINTS);
        }
    }
    // Each language was its own.
    EXPECT_GE(titles.size(), 5u);
}

// The ride selector's one hint comes as it opens, on its ride tabs or, by the research key, on
// its research page: it tells of both in every language (it asked for a ride on the research
// page).
TEST_F(HintTextsGl, TheRideSelectorsHintTellsOfItsResearchPageToo) {
    const struct {
        const char* m_Locale;
        const char* m_Word;  // of the research page's own title
    } cases[] = {{"en_GB", "research"},      {"fr_FR", "recherche"}, {"de_DE", "erforscht"},
                 {"es_ES", "investigación"}, {"it_IT", "ricerca"},   {"nl_NL", "onderzocht"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Locale);
        setenv("LANGUAGE", c.m_Locale, 1);
        ResourcesManager()->LoadResources();
        const std::string hint = hud_text("HUD_TUTORIALHINTS_TIP_5");
        EXPECT_NE(std::string(hud_text("HUD_RIDE_CURRENTLY_IN_DEVELOPMENT")).find(c.m_Word), std::string::npos);
        EXPECT_NE(hint.find(c.m_Word), std::string::npos) << hint;
    }
}
