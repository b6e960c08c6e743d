#include "tests/play/PlayGame.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr int MAIN_MENU = 15, HINT = 51, KEYBOARD = 13;
constexpr int EDITOR_OBJECTS = 53, EDITOR_INVENTIONS = 55, STATUS_EDITOR = 5;

// The rows of one of the inventions window's lists ("Top" or "Bottom"), by the texts after
// their views, and the list's drawn box.
std::vector<std::string> play_invention_rows(const PlayDump& dump, const char* list, int* listY0, int* listY1) {
    std::vector<std::string> rows;
    const std::string prefix = std::string("EditorInventionListView") + list;
    *listY0 = PLAY_HEIGHT;
    *listY1 = 0;
    for (size_t i = 0; i + 1 < dump.m_Widgets.size(); ++i) {
        const PlayWidget& w = dump.m_Widgets[i];
        if (!w.m_Drawn || w.m_Id.rfind(prefix, 0) != 0)
            continue;
        rows.push_back(dump.m_Widgets[i + 1].m_Text);
        *listY0 = std::min(*listY0, w.m_Y0);
        *listY1 = std::max(*listY1, w.m_Y1);
    }
    return rows;
}

}  // namespace

void PlayJourney::Step(int n, const char* name, const std::function<void()>& body) {
    if (n < m_FirstStep || n > m_LastStep)
        return;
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
        // A hint also goes by itself (its tool closed) while it is waited for: then there is
        // nothing to tap.
        const char* id = m_HintsOff ? "TutorialHintPanel" : "TutorialHintHelp";
        const auto start = PlayClock::now();
        PlayWidget widget;
        for (;;) {
            if (!m_Game->LayoutOpen(HINT))
                return;
            const PlayGame::Shot shot = m_Game->TakeShot();
            if (const PlayWidget* w = shot.m_Dump.FindId(id, PLAY_WIDTH, PLAY_HEIGHT)) {
                widget = *w;
                break;
            }
            if (play_seconds_since(start) > 15.0)
                play_fail(std::string("the hint is open, its \"") + id + "\" not drawn within 15 s");
            play_nap(0.3);
        }
        if (!m_HintsOff) {
            m_Game->Tap(widget.CentreX(), widget.CentreY());
            m_HintsOff = true;
        } else {
            m_Game->Tap(widget.m_X1 - 40, widget.CentreY());
        }
        m_Game->Saw("layout close " + std::to_string(HINT), from, 8.0);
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

// ---- The scenario editor's screens ----

void PlayJourney::TapTile(int tileX, int tileY, int land) {
    const PlayView view = m_Game->View();
    int x = 0, y = 0;
    play_tile_to_window(view, tileX, tileY, land, x, y);
    if (x < 0 || y < 0 || x >= PLAY_WIDTH || y >= PLAY_HEIGHT)
        play_fail("tile " + std::to_string(tileX) + "," + std::to_string(tileY) + " is off the window");
    // The pointer's hover places the tool there first; the click then applies it.
    m_Game->MoveTo(x + 2, y + 1);
    play_nap(0.4);
    m_Game->MoveTo(x, y);
    play_nap(0.5);
    m_Game->Tap(x, y);
}

void PlayJourney::EditorStart() {
    m_Game->Tap(PLAY_WIDTH / 2, PLAY_HEIGHT - 120);
    play_nap(0.4);
    TapWidget("MainMenuTools");
    play_nap(0.6);
    const size_t from = m_Game->Mark();
    TapWidget("MainMenuEditor");
    m_Game->WaitExact("status " + std::to_string(STATUS_EDITOR), from, 60.0);
    m_Game->WaitExact("layout open " + std::to_string(EDITOR_OBJECTS), from, 30.0);
    play_nap(0.5);
    ClearHints();
}

void PlayJourney::ChooseObject(const std::string& name) {
    int direction = 5;  // down first; up once the list's end is passed
    std::string lastRows;
    int still = 0;
    for (int tries = 0; tries < 160; ++tries) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        std::string rows;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets) {
            if (!w.m_Drawn || w.m_Id.rfind("EditorObjectListText", 0) != 0)
                continue;
            rows += w.m_Text + "@" + std::to_string(w.m_Y0) + ";";
            if (w.m_Text != name)
                continue;
            const std::string row = w.m_Id.substr(std::strlen("EditorObjectListText"));
            const PlayWidget* tick = shot.m_Dump.FindId("EditorObjectListButton" + row, PLAY_WIDTH, PLAY_HEIGHT);
            const PlayWidget* top = shot.m_Dump.FindId("DragLayoutTitle", PLAY_WIDTH, PLAY_HEIGHT);
            // Whole inside the list: below the tabs, above the counts.
            if (tick != nullptr && top != nullptr && tick->m_Y0 > top->m_Y1 + 40 && tick->m_Y1 < PLAY_HEIGHT - 150) {
                m_Game->Tap(tick->CentreX(), tick->CentreY());
                return;
            }
        }
        const PlayWidget* title = shot.m_Dump.FindId("DragLayoutTitle", PLAY_WIDTH, PLAY_HEIGHT);
        if (title == nullptr)
            play_fail("the object window is not drawn");
        // The list's end: its rows stay where they are through a few turns of the wheel.
        still = rows == lastRows ? still + 1 : 0;
        if (still >= 3) {
            direction = direction == 5 ? 4 : 5;
            still = 0;
        }
        lastRows = rows;
        // The wheel turns the list under the pointer once the game has seen the pointer there.
        // Seven rows a turn: the list shows nine.
        m_Game->MoveTo(title->m_X0 + 200, title->m_Y1 + 160);
        play_nap(0.15);
        play_xdotool({"click", "--repeat", "7", "--delay", "20", std::to_string(direction)});
        play_nap(0.2);
    }
    play_fail("no object row \"" + name + "\"");
}

void PlayJourney::EditorMakeLand(int mapSize, int gateX, int gateY, int land) {
    ClearHints();
    // The map size: the minus button left of the size text until it reads the size.
    const std::string size = std::to_string(mapSize) + "x" + std::to_string(mapSize);
    for (int tries = 0;; ++tries) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* text = nullptr;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text.find('x') != std::string::npos &&
                std::isdigit(static_cast<unsigned char>(w.m_Text[0])))
                text = &w;
        if (text == nullptr)
            play_fail("the map window shows no map size");
        if (text->m_Text == size)
            break;
        if (tries > 6)
            play_fail("the map size reads " + text->m_Text + ", not " + size);
        const PlayWidget* minus = nullptr;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Type == "GUIButtonIcon" && w.m_X1 <= text->m_X0 && w.m_Y0 <= text->CentreY() &&
                w.m_Y1 >= text->CentreY() && (minus == nullptr || w.m_X1 > minus->m_X1))
                minus = &w;
        if (minus == nullptr)
            play_fail("the map window has no smaller button");
        const int steps = std::atoi(text->m_Text.c_str()) - mapSize;
        m_Game->MoveTo(minus->CentreX(), minus->CentreY());
        play_nap(0.2);
        play_xdotool({"click", "--repeat", std::to_string(steps), "--delay", "80", "1"}, 30.0);
        play_nap(0.5);
    }
    // The land tool (the window's first) owns the tiles the entrance and its path take.
    for (int y = gateY - 1; y <= gateY + 1; ++y)
        TapTile(gateX, y, land);
    TapWidget("Entrance", true);
    play_nap(0.5);
    size_t from = m_Game->Mark();
    TapTile(gateX, gateY, land);
    const std::string gate = "gates=" + std::to_string(gateX) + "," + std::to_string(gateY);
    // Where the guests arrive: unowned land by the edge.
    TapWidget("Guests", true);
    play_nap(0.5);
    TapTile(gateX + 1, gateY + 2, land);
    play_nap(0.4);
    // The path from the entrance to the map's edge.
    TapWidget("Main02Path");
    play_nap(0.6);
    TapTile(gateX + 1, gateY, land);
    play_nap(0.4);
    const PlayGame::Shot shot = m_Game->TakeShot();
    if (shot.m_Park.count("gates") == 0 || "gates=" + shot.m_Park.at("gates") != gate ||
        std::atoi(shot.m_Park.at("paths").c_str()) < 1)
        play_fail("no entrance at " + gate.substr(6) +
                  " with its path: gates=" + (shot.m_Park.count("gates") ? shot.m_Park.at("gates") : "?") +
                  " paths=" + (shot.m_Park.count("paths") ? shot.m_Park.at("paths") : "?"));
    from = m_Game->Mark();
    TapWidget("EditLandscapeNext");
    try {
        m_Game->WaitExact("layout open " + std::to_string(EDITOR_INVENTIONS), from, 8.0);
    } catch (const PlayStepFailed&) {
        const std::string log = play_read_file(m_Game->LogPath());
        const size_t at = log.rfind("warning");
        play_fail("the landscape stage did not end: " +
                  (at == std::string::npos ? std::string("no warning") : log.substr(at)));
    }
    play_nap(0.5);
}

void PlayJourney::MoveInvention(const char* name, const char* from, const char* arrow) {
    for (int tries = 0;; ++tries) {
        if (tries >= 40)
            play_fail(std::string("\"") + name + "\" could not be moved");
        const PlayGame::Shot shot = m_Game->TakeShot();
        const std::string other = std::string(from) == "Top" ? "Bottom" : "Top";
        int y0 = 0, y1 = 0, oy0 = 0, oy1 = 0;
        const std::vector<std::string> rows = play_invention_rows(shot.m_Dump, from, &y0, &y1);
        const std::vector<std::string> others = play_invention_rows(shot.m_Dump, other.c_str(), &oy0, &oy1);
        if (std::find(others.begin(), others.end(), name) != others.end())
            break;  // where it belongs
        if (std::find(rows.begin(), rows.end(), name) == rows.end())
            play_fail(std::string("no invention \"") + name + "\" in either list");
        // The list's window: its views are laid out past it, the visible ones inside.
        const PlayWidget* row = nullptr;
        for (size_t i = 0; i + 1 < shot.m_Dump.m_Widgets.size(); ++i) {
            const PlayWidget& w = shot.m_Dump.m_Widgets[i];
            if (w.m_Drawn && w.m_Id.rfind(std::string("EditorInventionListView") + from, 0) == 0 &&
                shot.m_Dump.m_Widgets[i + 1].m_Text == name)
                row = &w;
        }
        const PlayWidget* label = shot.m_Dump.FindText(
            std::string(from) == "Top" ? "Available from the start:" : "Researched during play:", PLAY_WIDTH,
            PLAY_HEIGHT);
        if (row == nullptr || label == nullptr)
            play_fail("the inventions window is not drawn");
        const int top = label->m_Y1, bottom = top + 150;
        if (row->m_Y0 >= top && row->m_Y1 <= bottom) {
            m_Game->Tap(row->CentreX(), row->CentreY());
            play_nap(0.5);
            TapWidget(arrow);
            play_nap(0.6);
            continue;
        }
        m_Game->MoveTo(row->CentreX(), top + 60);
        play_nap(0.2);
        for (int k = 0; k < 4; ++k) {
            play_xdotool({"click", row->m_Y0 < top ? "4" : "5"});
            play_nap(0.05);
        }
        play_nap(0.4);
    }
}

void PlayJourney::TypeName(const std::string& button, const std::string& text) {
    const size_t from = m_Game->Mark();
    TapWidget(button);
    m_Game->WaitExact("layout open " + std::to_string(KEYBOARD), from, 10.0);
    play_nap(0.5);
    m_Game->Focus();
    for (int i = 0; i < 24; ++i)
        m_Game->Key("BackSpace");
    m_Game->Type(text);
    m_Game->Key("Return");
    m_Game->WaitExact("layout close " + std::to_string(KEYBOARD), from, 10.0);
    play_nap(0.4);
}
