#include "tests/play/PlayGame.h"

namespace {

constexpr int MAIN_MENU = 15, HINT = 51;

}  // namespace

void PlayJourney::Step(int n, const char* name, const std::function<void()>& body) {
    const auto start = PlayClock::now();
    try {
        body();
    } catch (const PlayStepFailed& f) {
        std::printf("step %d %s: FAILED: %s\n", n, name, f.m_Reason.c_str());
        if (m_Game != nullptr && !m_Game->LastDump().empty())
            std::printf("---- the last widget dump ----\n%s---- end of the dump ----\n", m_Game->LastDump().c_str());
        std::printf("the files are in %s\n", m_Work.c_str());
        std::fflush(stdout);
        throw;
    }
    std::printf("step %d %s: ok %.1f\n", n, name, play_seconds_since(start));
    std::fflush(stdout);
}

PlayWidget PlayJourney::WaitWidget(const std::string& what, bool byText, double deadline) {
    const auto start = PlayClock::now();
    for (;;) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* w = byText ? shot.m_Dump.FindText(what, PLAY_WIDTH, PLAY_HEIGHT)
                                     : shot.m_Dump.FindId(what, PLAY_WIDTH, PLAY_HEIGHT);
        if (w != nullptr)
            return *w;
        if (play_seconds_since(start) > deadline)
            play_fail((byText ? "no text \"" : "no widget \"") + what + "\" drawn within " +
                      std::to_string(int(deadline)) + " s");
        play_nap(0.3);
    }
}

PlayWidget PlayJourney::TapWidget(const std::string& what, bool byText, double deadline) {
    const PlayWidget w = WaitWidget(what, byText, deadline);
    m_Game->Tap(w.CentreX(), w.CentreY());
    return w;
}

void PlayJourney::ClearHints() {
    for (int tries = 0; tries < 6 && m_Game->LayoutOpen(HINT); ++tries) {
        // A hint takes taps only after its first second.
        play_nap(1.3);
        const size_t from = m_Game->Mark();
        if (!m_HintsOff) {
            TapWidget("TutorialHintHelp");
            m_HintsOff = true;
        } else {
            const PlayWidget panel = WaitWidget("TutorialHintPanel", false, 5.0);
            m_Game->Tap(panel.m_X1 - 40, panel.CentreY());
        }
        try {
            m_Game->WaitExact("layout close " + std::to_string(HINT), from, 4.0);
        } catch (const PlayStepFailed&) {
        }
        play_nap(0.3);
    }
}

void PlayJourney::MainMenu() {
    m_Game->WaitExact("layout open " + std::to_string(MAIN_MENU), 0, 120.0);
    // The menu fades after ten idle seconds and comes back with a touch on the park.
    const auto start = PlayClock::now();
    for (;;) {
        m_Game->Tap(PLAY_WIDTH / 2, PLAY_HEIGHT - 120);
        play_nap(0.5);
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* start_button = shot.m_Dump.FindId("MainMenuStart", PLAY_WIDTH, PLAY_HEIGHT);
        const PlayWidget* load = shot.m_Dump.FindId("MainMenuLoad", PLAY_WIDTH, PLAY_HEIGHT);
        if (start_button != nullptr && load != nullptr &&
            play_box_varied(shot.m_Image, start_button->m_X0, start_button->m_Y0, start_button->m_X1,
                            start_button->m_Y1) &&
            play_box_varied(shot.m_Image, load->m_X0, load->m_Y0, load->m_X1, load->m_Y1))
            return;
        if (play_seconds_since(start) > 20.0)
            play_fail("the start and load buttons are not drawn (their boxes are one colour)");
    }
}

std::string PlayJourney::Text(const std::string& key) {
    const std::string text = play_text_of(m_Table, key);
    if (text.empty())
        play_fail("the text table has no " + key);
    return text;
}

int play_ride_field(const std::map<std::string, std::string>& park, int field, int ride) {
    auto it = park.find("rides");
    if (it == park.end() || field < 0 || field > 3)
        return -1;
    std::istringstream rides(it->second);
    std::string one;
    while (std::getline(rides, one, ';')) {
        int v[4] = {-1, -1, -1, -1};
        if (std::sscanf(one.c_str(), "%d:%d:%d:%d", &v[0], &v[1], &v[2], &v[3]) != 4)
            continue;
        if (ride < 0 || v[0] == ride)
            return v[field];
    }
    return -1;
}

PlayWidget PlayJourney::TapIdEnding(const std::string& suffix, double deadline) {
    const auto start = PlayClock::now();
    for (;;) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        for (const PlayWidget& w : shot.m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Id.size() >= suffix.size() &&
                w.m_Id.compare(w.m_Id.size() - suffix.size(), suffix.size(), suffix) == 0 && w.CentreX() >= 0 &&
                w.CentreX() < PLAY_WIDTH && w.CentreY() >= 0 && w.CentreY() < PLAY_HEIGHT) {
                m_Game->Tap(w.CentreX(), w.CentreY());
                return w;
            }
        if (play_seconds_since(start) > deadline)
            play_fail("no widget \"..." + suffix + "\" drawn");
        play_nap(0.3);
    }
}
