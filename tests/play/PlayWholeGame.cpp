// A whole game played through the interface, the way a player would, in a window of a virtual
// display: main menu, a scenario, a path, a ride built and opened, guests, a save, a quit, a
// start again and the park loaded as it was. The game runs with its test aids (a trace and
// shots on SIGUSR1); the mouse and keyboard are xdotool's. Every wait has a deadline; a step
// that fails prints its reason and the last widget dump, kills the game and leaves the files.
// usage: play_whole_game GAME WORKDIR   (DISPLAY set; make_scenarios beside GAME)
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "tests/play/PlayGame.h"

namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = PLAY_WIDTH, HEIGHT = PLAY_HEIGHT;
// The fixture: the entrance on the south side, its two tiles of path running north.
constexpr int LAND = 14;
constexpr int SPINE = 2;
// Layout types.
constexpr int MAIN_MENU = 15, MAIN01 = 2, MAIN02 = 3, PARK_WINDOW = 40, PICKER = 17, FOOTPATH = 30, LOAD_GAME = 21,
              RIDE_SELECTOR = 26, CONSTRUCTION = 29, RIDE_WINDOW = 37, PAUSE = 6, SAVE_GAME = 22, KEYBOARD = 13,
              YES_NO = 11, SPEED_SELECTOR = 34, HINT = 51;
constexpr int FLAT_RIDE_TYPE = 21, RIDE_OPEN = 1, LOADING_HINT = 50, FASTEST = 3;
// The ticks the first customer may take after the park opened.
constexpr int64_t GUEST_TICKS = 20000;

class Play : public PlayJourney {
public:
    using PlayJourney::PlayJourney;
    int Run();
    // A scenario made in the editor and played: its chosen rides are the ones it offers.
    int RunEditor();

private:
    void Scenario();
    void Path();
    void Ride();
    void PlaceAt(int tileX, int tileY, const std::string& label, bool traced);
    void Open();
    void TapUntil(const std::string& id, const std::function<std::string(const PlayGame::Shot&)>& value,
                  const std::string& want, const std::string& what);
    // The journey's own, for the editor's steps, beside the one above.
    using PlayJourney::TapUntil;
    void Guests();
    void Save();
    void Quit();
    void Restart();
    void AsItWas();
    void Resized();
    // The scenario editor's journey.
    void EditorObjects();
    void EditorLandscape();
    void EditorInventions();
    void EditorSave();
    void EditorPlayed();

    PlayGame::Shot m_Step2, m_Step7;
    std::map<std::string, std::string> m_Saved, m_Loaded;
    int m_GateX = 0, m_GateY = 0;
    int m_Paths = 0;
    int m_Ride = -1;
};

void Play::Scenario() {
    // The menu may have faded while the step began.
    m_Game->Tap(WIDTH / 2, HEIGHT - 120);
    play_nap(0.4);
    size_t from = m_Game->Mark();
    TapWidget(Text("HUD_FRONTEND_START_PROGRESSION"), true);
    m_Game->WaitExact("layout open " + std::to_string(PICKER), from, 15.0);
    // The first scenario, chosen as the picker opens, shows its objective in the game's words
    // with its numbers, never the text of a missing string.
    play_nap(0.6);
    {
        const PlayGame::Shot shot = m_Game->TakeShot();
        bool objective = false;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets) {
            if (w.m_Type != "GUIText")
                continue;
            if (w.m_Text.find("Null String Pointer") != std::string::npos)
                play_fail("the picker shows \"" + w.m_Text + "\" (" + shot.m_Png + ")");
            objective = objective || (w.m_Drawn && w.m_Text.find(" guests ") != std::string::npos &&
                                      w.m_Text.find_first_of("0123456789") != std::string::npos);
        }
        if (!objective)
            play_fail("the picker shows no objective with its guests (" + shot.m_Png + ")");
        std::printf("picker: the objective shows (%s)\n", shot.m_Png.c_str());
    }
    TapWidget("ScenarioPickerOther");
    // The row of the fixture, scrolled into the list by drags, tapped once the list is still;
    // the details then show its name.
    int lastY = -1;
    for (int tries = 0;; ++tries) {
        if (tries >= 12)
            play_fail("the \"Play Test\" row could not be chosen");
        play_nap(0.4);
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* list = shot.m_Dump.FindId("ScenarioPickerList", WIDTH, HEIGHT);
        const PlayWidget* text = nullptr;
        bool shown = false;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text == "Play Test") {
                if (list != nullptr && w.m_X0 >= list->m_X1)
                    shown = true;
                else
                    text = &w;
            }
        if (shown)
            break;
        if (list == nullptr || text == nullptr)
            play_fail("the other scenarios show no \"Play Test\" row");
        // The part of the row the list shows.
        const int top = std::max(text->m_Y0, list->m_Y0), bottom = std::min(text->m_Y1, list->m_Y1);
        const bool inList = bottom - top >= 12;
        if (inList && text->CentreY() == lastY) {
            m_Game->Tap(text->CentreX(), (top + bottom) / 2);
            lastY = -1;
            continue;
        }
        lastY = text->CentreY();
        if (inList)
            continue;
        const int x = (list->m_X0 + list->m_X1) / 2;
        const int y0 = list->m_Y1 - 40;
        const int dy =
            std::max(-(list->m_Y1 - list->m_Y0 - 80),
                     std::min(list->m_Y1 - list->m_Y0 - 80, (list->m_Y0 + list->m_Y1) / 2 - text->CentreY()));
        m_Game->Drag({{x, y0}, {x, y0 + dy}});
    }
    from = m_Game->Mark();
    TapWidget("ScenarioPickerPlay");
    const size_t loaded =
        m_Game->WaitLine([](const std::string& l) { return l.rfind("park after=load name=\"Play Test\"", 0) == 0; },
                         from, 60.0, "load of \"Play Test\"");
    const std::map<std::string, std::string> park = play_parse_park(m_Game->TraceLines()[loaded]);
    if (std::sscanf(park.at("gates").c_str(), "%d,%d", &m_GateX, &m_GateY) != 2)
        play_fail("the park has no entrance");
    m_Paths = std::atoi(park.at("paths").c_str());
    m_Game->WaitExact("layout open " + std::to_string(MAIN01), from, 30.0);
    m_Game->WaitExact("layout open " + std::to_string(MAIN02), from, 30.0);
    m_Game->WaitLine(
        [](const std::string& l) {
            int kind = 0;
            return std::sscanf(l.c_str(), "status %d", &kind) == 1 && kind >= 3 && kind <= 8;
        },
        loaded, 30.0, "the park played");
    // The park window opens on its objective tab; it is closed.
    m_Game->WaitExact("layout open " + std::to_string(PARK_WINDOW), from, 30.0);
    from = m_Game->Mark();
    TapWidget("DragLayoutClose");
    m_Game->WaitExact("layout close " + std::to_string(PARK_WINDOW), from, 20.0);
    play_nap(0.5);
    ClearHints();
    m_Step2 = m_Game->TakeShot();
    if (!play_box_varied(m_Step2.m_Image, 0, 80, WIDTH, HEIGHT - 80))
        play_fail("the park view is one colour");
}

void Play::Path() {
    ClearHints();
    size_t from = m_Game->Mark();
    TapWidget("Main02Path");
    m_Game->WaitExact("layout open " + std::to_string(FOOTPATH), from, 20.0);
    play_nap(0.5);
    const PlayView view = m_Game->View();
    // Six tiles on from the entrance's path, away from the entrance.
    std::vector<std::pair<int, int>> points;
    for (int i = 1; i <= 6; ++i) {
        int x = 0, y = 0;
        play_tile_to_window(view, m_GateX, m_GateY - SPINE - i, LAND, x, y);
        if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT)
            play_fail("tile " + std::to_string(m_GateX) + "," + std::to_string(m_GateY - SPINE - i) +
                      " is off the window");
        points.push_back({x, y});
    }
    // The drag waits at each tile until its path is built (a shot comes two frames after its
    // request, so the game has read the pointer there by then).
    m_Game->Drag(points, [&](size_t i) {
        const int want = m_Paths + int(i) + 1;
        const auto start = PlayClock::now();
        for (;;) {
            const int paths = std::atoi(m_Game->TakeShot().m_Park.at("paths").c_str());
            if (paths == want)
                return;
            const bool late = play_seconds_since(start) > 30.0;
            if (paths > want || late)
                play_fail("at the drag's tile " + std::to_string(i + 1) + " path tiles " + std::to_string(m_Paths) +
                          " -> " + std::to_string(paths) + (late ? " after 30 s" : "") + ", not " +
                          std::to_string(i + 1) + " more");
            play_nap(0.1);
        }
    });
    const PlayGame::Shot shot = m_Game->TakeShot();
    const int paths = std::atoi(shot.m_Park.at("paths").c_str());
    if (paths != m_Paths + 6)
        play_fail("path tiles " + std::to_string(m_Paths) + " -> " + std::to_string(paths) + ", not six more");
    m_Paths = paths;
    for (const auto& [x, y] : points) {
        int total = 0;
        if (play_box_differing(m_Step2.m_Image, shot.m_Image, x - 6, y - 3, x + 6, y + 3, 8, total) < total / 4)
            play_fail("the pixels over the tile at " + std::to_string(x) + "," + std::to_string(y) + " did not change");
    }
    // The window closes; the path stays.
    from = m_Game->Mark();
    TapWidget("DragLayoutClose");
    m_Game->WaitExact("layout close " + std::to_string(FOOTPATH), from, 20.0);
}

// The label of the construction window's place button.
std::string place_label(const PlayDump& dump) {
    const PlayWidget* place = dump.FindId("RideConsPlace", WIDTH, HEIGHT);
    if (place == nullptr)
        return std::string();
    for (const PlayWidget& w : dump.m_Widgets)
        if (w.m_Drawn && w.m_Type == "GUIText" && !w.m_Text.empty() && w.CentreX() > place->m_X0 &&
            w.CentreX() < place->m_X1 && w.CentreY() > place->m_Y0 && w.CentreY() < place->m_Y1 && w.m_Text[0] != '$')
            return w.m_Text;
    return std::string();
}

// The construction's last traced state and tile ("construction <ride> <state> <x> <y> ..."),
// false when it has ended or never began.
bool last_construction(const std::vector<std::string>& lines, int& state, int& x, int& y) {
    for (size_t i = lines.size(); i-- > 0;) {
        if (lines[i].rfind("construction ", 0) != 0)
            continue;
        int ride = 0, z = 0, direction = 0;
        return std::sscanf(lines[i].c_str(), "construction %d %d %d %d %d %d", &ride, &state, &x, &y, &z, &direction) ==
               6;
    }
    return false;
}

// Points at the tile (the pointer's hover moves the tool's ghost there) until the place button
// reads `label` (and, with `traced`, the trace puts the ride's ghost on the tile), then taps
// the place button and waits for the label to move on: a pointer moved on before the game
// read the tap would take the ghost along.
void Play::PlaceAt(int tileX, int tileY, const std::string& label, bool traced) {
    const PlayView view = m_Game->View();
    int x = 0, y = 0;
    play_tile_to_window(view, tileX, tileY, LAND, x, y);
    std::string shown;
    int state = -1, atX = -1, atY = -1;
    for (const auto start = PlayClock::now(); play_seconds_since(start) < 40.0;) {
        m_Game->MoveTo(x + 3, y + 2);
        play_nap(0.2);
        m_Game->MoveTo(x, y);
        play_nap(0.4);
        const PlayGame::Shot shot = m_Game->TakeShot();
        shown = place_label(shot.m_Dump);
        const bool there =
            !traced || (last_construction(m_Game->TraceLines(), state, atX, atY) && atX == tileX && atY == tileY);
        const PlayWidget* place = shot.m_Dump.FindId("RideConsPlace", WIDTH, HEIGHT);
        if (shown != label || !there || place == nullptr)
            continue;
        m_Game->Tap(place->CentreX(), place->CentreY());
        for (const auto tapped = PlayClock::now(); play_seconds_since(tapped) < 20.0; play_nap(0.3))
            if (place_label(m_Game->TakeShot().m_Dump) != label)
                return;
    }
    play_fail("at tile " + std::to_string(tileX) + "," + std::to_string(tileY) + " the place button reads \"" + shown +
              "\" (not \"" + label + "\")" +
              (traced ? ", the ride's ghost at " + std::to_string(atX) + "," + std::to_string(atY) : std::string()));
}

void Play::Ride() {
    ClearHints();
    size_t from = m_Game->Mark();
    TapWidget("Main02Rides");
    m_Game->WaitExact("layout open " + std::to_string(RIDE_SELECTOR), from, 20.0);
    // The one ride the park offers.
    from = m_Game->Mark();
    TapWidget("RideSelectorItem0");
    m_Game->WaitExact("layout open " + std::to_string(CONSTRUCTION), from, 20.0);
    // The selector goes once the construction is open; the only title left is the
    // construction window's.
    m_Game->WaitExact("layout close " + std::to_string(RIDE_SELECTOR), from, 20.0);
    // The window is moved aside by its title, off the land beside the path.
    // The press is read (a shot comes frames after it) before the pointer moves, and the title
    // has followed before the button comes up: on a slow machine the press, moves and release
    // could otherwise all be read at the end, a click there that builds the ride on that spot.
    const PlayWidget title = WaitWidget("DragLayoutTitle", false, 15.0);
    const int toX = WIDTH - 170;
    m_Game->Drag({{title.CentreX(), title.CentreY()}, {toX, title.CentreY()}}, [&](size_t i) {
        const auto start = PlayClock::now();
        for (;;) {
            const PlayGame::Shot shot = m_Game->TakeShot();
            const PlayWidget* moved = shot.m_Dump.FindId("DragLayoutTitle", WIDTH, HEIGHT);
            if (i == 0 || (moved != nullptr && std::abs(moved->CentreX() - toX) <= 8))
                return;
            if (play_seconds_since(start) > 20.0)
                play_fail("the construction window did not follow its title's drag");
            play_nap(0.3);
        }
    });
    // The ride two tiles east of the path, its entrance between them, its exit to the north.
    const int rx = m_GateX + 2, ry = m_GateY - SPINE - 4;
    const int32_t cash = std::atoi(m_Game->TakeShot().m_Park.at("cash").c_str());
    // The ride's ghost is traced at its tile (the entrance's and exit's are not).
    PlaceAt(rx, ry, Text("HUD_SCENERY_BUILD") + ":", true);
    PlaceAt(rx - 1, ry, Text("HUD_RIDE_BUILD_ENTRANCE"), false);
    PlaceAt(rx, ry - 1, Text("HUD_RIDE_BUILD_EXIT"), false);
    m_Game->WaitExact("layout close " + std::to_string(CONSTRUCTION), from, 20.0);
    const PlayGame::Shot shot = m_Game->TakeShot();
    const std::string rides = shot.m_Park.at("rides");
    int id = 0, type = 0, status = 0, customers = 0;
    if (std::sscanf(rides.c_str(), "%d:%d:%d:%d", &id, &type, &status, &customers) != 4 ||
        rides.find(';') != std::string::npos)
        play_fail("not one ride: rides=" + rides);
    if (type != FLAT_RIDE_TYPE)
        play_fail("the ride is of type " + std::to_string(type) + ", not the flat ride");
    if (shot.m_Park.at("entrances") == "-" || shot.m_Park.at("exits") == "-")
        play_fail("the ride has no entrance or no exit");
    if (std::atoi(shot.m_Park.at("cash").c_str()) >= cash)
        play_fail("building the ride cost nothing");
    m_Ride = id;
}
// Taps the widget until the shot's value reads `want`. After each tap the value is watched
// until it changes: on a loaded machine the game reads a tap frames later, and a second tap
// before then would step a toggle or a cycle past the state wanted.
void Play::TapUntil(const std::string& id, const std::function<std::string(const PlayGame::Shot&)>& value,
                    const std::string& want, const std::string& what) {
    for (int taps = 0;; ++taps) {
        const std::string before = value(m_Game->TakeShot());
        if (before == want)
            return;
        if (taps >= 4)
            play_fail(what + " is " + before + " after " + std::to_string(taps) + " taps, not " + want);
        TapWidget(id);
        const auto start = PlayClock::now();
        while (value(m_Game->TakeShot()) == before && play_seconds_since(start) < 20.0)
            play_nap(0.3);
    }
}

void Play::Open() {
    // The ride window the finished ride opened: its status button until the ride is open.
    m_Game->WaitExact("layout open " + std::to_string(RIDE_WINDOW), 0, 20.0);
    TapUntil(
        "RideInfoState", [](const PlayGame::Shot& shot) { return std::to_string(play_ride_field(shot.m_Park, 2)); },
        std::to_string(RIDE_OPEN), "the ride's status");
    // The park window's status tab opens the park.
    size_t from = m_Game->Mark();
    TapWidget("Main01Park");
    m_Game->WaitExact("layout open " + std::to_string(PARK_WINDOW), from, 20.0);
    // Its status tab, should it open on another (choosing a tab again changes nothing).
    for (const auto start = PlayClock::now();;) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (shot.m_Dump.FindId("ParkInfoState", WIDTH, HEIGHT) != nullptr)
            break;
        if (play_seconds_since(start) > 20.0)
            play_fail("the park window shows no status button");
        if (const PlayWidget* tab = shot.m_Dump.FindId("ParkInfoTab0", WIDTH, HEIGHT);
            tab != nullptr && play_seconds_since(start) > 2.0)
            m_Game->Tap(tab->CentreX(), tab->CentreY());
        play_nap(0.5);
    }
    TapUntil(
        "ParkInfoState", [](const PlayGame::Shot& shot) { return shot.m_Park.at("open"); }, "1",
        "the park's open flag");
    // The fastest speed, from the speed selector the pause button opens; the choice closes the
    // pause. Each tap's effect is read from the game's pace before the next: a pause button
    // tapped again while the choice is still on its way would pause the game again.
    for (int tries = 0;; ++tries) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (shot.m_Speed == FASTEST && shot.m_Paused == 0)
            break;
        if (tries >= 4)
            play_fail("the game's speed is " + std::to_string(shot.m_Speed) + (shot.m_Paused == 1 ? ", paused" : "") +
                      ", not the fastest, running");
        if (!m_Game->LayoutOpen(SPEED_SELECTOR)) {
            // Paused without the selector, the tap ends the pause (the next round opens it
            // again); running, it pauses and opens the selector.
            from = m_Game->Mark();
            TapWidget("Main01Pause");
            const std::string selector = "layout open " + std::to_string(SPEED_SELECTOR);
            const size_t at = m_Game->WaitLine(
                [&](const std::string& l) {
                    return l == selector || (shot.m_Paused == 1 && l.rfind("pace ", 0) == 0 && l.back() == '0');
                },
                from, 20.0, "the pause button's effect");
            if (m_Game->TraceLines()[at] != selector)
                continue;
        }
        from = m_Game->Mark();
        TapWidget("GameSpeedPopUpSpeedSelector" + std::to_string(FASTEST));
        m_Game->Saw("pace " + std::to_string(FASTEST) + " 0", from, 20.0);
    }
}

// The game's ticks by a park line's date (four steps of the month's progress a tick).
int64_t park_ticks(const std::map<std::string, std::string>& park) {
    unsigned monthYear = 0, progress = 0;
    auto it = park.find("date");
    if (it == park.end() || std::sscanf(it->second.c_str(), "%u/%u", &monthYear, &progress) != 2)
        play_fail("the park line has no date");
    return (int64_t(monthYear) * 65536 + progress) / 4;
}

void Play::Guests() {
    // The first customer comes some thousands of ticks after the park opens. At the fastest
    // speed a frame runs ten ticks, so on a loaded machine, where frames come slowly, those
    // ticks take long: the wait is counted in the game's ticks, bounded in real time within
    // the run's limit.
    const auto start = PlayClock::now();
    int64_t first = -1;
    for (;;) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        const int guests = std::atoi(shot.m_Park.at("guests").c_str());
        const int customers = play_ride_field(shot.m_Park, 3);
        const int64_t ticks = park_ticks(shot.m_Park);
        first = first < 0 ? ticks : first;
        if (guests >= 1 && customers >= 1) {
            std::printf("guests: %d in the park, %d customers after %lld ticks\n", guests, customers,
                        static_cast<long long>(ticks - first));
            return;
        }
        // The park, the ride and the pace as the last step left them, or the wait is in vain.
        const bool changed = shot.m_Park.at("open") != "1" || play_ride_field(shot.m_Park, 2) != RIDE_OPEN ||
                             shot.m_Paused != 0 || shot.m_Speed != FASTEST;
        const double waited = play_seconds_since(start);
        if ((ticks - first > GUEST_TICKS && waited > 30.0) || waited > 110.0 || changed)
            play_fail("after " + std::to_string(int(waited)) + " s and " + std::to_string(ticks - first) + " ticks " +
                      std::to_string(guests) + " guests in the park, " + std::to_string(customers) +
                      " customers on the ride (open=" + shot.m_Park.at("open") + " rides=" + shot.m_Park.at("rides") +
                      " speed " + std::to_string(shot.m_Speed) + " paused " + std::to_string(shot.m_Paused) + ", " +
                      shot.m_Png + ")");
        play_nap(2.0);
    }
}

void Play::Save() {
    ClearHints();
    // The windows close first, so the saved park's picture shows the park.
    // Each tap's close is waited for: a close button tapped again while its window is going
    // may miss or hit what lies beneath.
    for (int tries = 0; tries < 4 && (m_Game->LayoutOpen(RIDE_WINDOW) || m_Game->LayoutOpen(PARK_WINDOW)); ++tries) {
        const size_t from = m_Game->Mark();
        TapWidget("DragLayoutClose");
        m_Game->Saw(
            [](const std::string& l) {
                return l == "layout close " + std::to_string(RIDE_WINDOW) ||
                       l == "layout close " + std::to_string(PARK_WINDOW);
            },
            from, 20.0);
        play_nap(0.3);
    }
    if (m_Game->LayoutOpen(RIDE_WINDOW) || m_Game->LayoutOpen(PARK_WINDOW))
        play_fail("the ride and park windows did not close");
    size_t from = m_Game->Mark();
    TapWidget("Main01Pause");
    m_Game->WaitExact("layout open " + std::to_string(PAUSE), from, 20.0);
    from = m_Game->Mark();
    TapWidget("PauseSaveGame");
    m_Game->WaitExact("layout open " + std::to_string(SAVE_GAME), from, 20.0);
    from = m_Game->Mark();
    TapWidget("SaveGameKeyboard");
    m_Game->WaitExact("layout open " + std::to_string(KEYBOARD), from, 20.0);
    play_nap(0.5);
    m_Game->Focus();
    for (int i = 0; i < 24; ++i)
        m_Game->Key("BackSpace");
    m_Game->Type("Play Test");
    m_Game->Key("Return");
    m_Game->WaitExact("layout close " + std::to_string(KEYBOARD), from, 20.0);
    from = m_Game->Mark();
    TapWidget("SaveGameSave");
    const size_t saved = m_Game->WaitLine([](const std::string& l) { return l.rfind("park after=save ", 0) == 0; },
                                          from, 60.0, "park line after the save");
    m_Saved = play_parse_park(m_Game->TraceLines()[saved]);
    // The park's picture for the loaded one to match, without a hint that came meanwhile (a
    // ride's exit without a path brings one in time).
    for (int tries = 0; tries < 4; ++tries) {
        ClearHints();
        m_Step7 = m_Game->TakeShot();
        if (!m_Game->LayoutOpen(HINT))
            break;
    }
    const std::string file = m_Work + "/data/parkwright/Play Test.sv6";
    struct stat st {};
    if (stat(file.c_str(), &st) != 0 || st.st_size <= 0)
        play_fail("no \"Play Test.sv6\" in the documents folder");
}

void Play::Quit() {
    size_t from = m_Game->Mark();
    if (!m_Game->LayoutOpen(PAUSE)) {
        TapWidget("Main01Pause");
        m_Game->WaitExact("layout open " + std::to_string(PAUSE), from, 20.0);
    }
    from = m_Game->Mark();
    TapWidget("PauseQuit");
    m_Game->WaitExact("layout open " + std::to_string(YES_NO), from, 20.0);
    TapIdEnding("DialogYes", 20.0);
    m_Game->WaitExact("layout open " + std::to_string(MAIN_MENU), from, 60.0);
    const int status = m_Game->Stop(60.0);
    if (status != 0)
        play_fail("the game exited with " + std::to_string(status) + " after SIGTERM, not 0");
    if (play_read_file(m_Game->LogPath()).find("Quit: the quick-resume save is done") == std::string::npos)
        play_fail("the log has no quick-resume save before the exit");
}

void Play::Restart() {
    // The park was quit to the front end: a start must not resume it.
    for (int waited = 0; waited < 600; ++waited) {
        const std::string log = play_read_file(m_Game->LogPath());
        if (log.find("HUD started: a park") != std::string::npos)
            play_fail("the start resumed a quick-resume dump of the park that was quit to the front end");
        if (log.find("HUD started: the front end") != std::string::npos)
            break;
        play_nap(0.1);
    }
    MainMenu();
    size_t from = m_Game->Mark();
    m_Game->Tap(WIDTH / 2, HEIGHT - 120);
    play_nap(0.4);
    TapWidget(Text("HUD_FRONTEND_LOAD_PARK"), true);
    m_Game->WaitExact("layout open " + std::to_string(LOAD_GAME), from, 15.0);
    play_nap(0.5);
    TapWidget("Play Test", true);
    play_nap(0.5);
    from = m_Game->Mark();
    TapWidget("LoadGameLoad");
    const size_t loaded =
        m_Game->WaitLine([](const std::string& l) { return l.rfind("park after=load name=\"Play Test\"", 0) == 0; },
                         from, 60.0, "load of the saved park");
    m_Loaded = play_parse_park(m_Game->TraceLines()[loaded]);
    m_Game->WaitExact("layout open " + std::to_string(MAIN01), from, 30.0);
    // The loading screen's hint goes once the park is drawn.
    m_Game->WaitExact("layout close " + std::to_string(LOADING_HINT), loaded, 30.0);
}

void Play::AsItWas() {
    const std::vector<std::string> differ = play_park_differences(m_Saved, m_Loaded);
    if (!differ.empty()) {
        std::string list;
        for (const std::string& key : differ)
            list += " " + key + ": " + (m_Saved.count(key) ? m_Saved.at(key) : "-") + " -> " +
                    (m_Loaded.count(key) ? m_Loaded.at(key) : "-");
        play_fail("the loaded park differs from the saved one:" + list);
    }
    // The park area as the save's picture showed it: the view between the top bar and the hints'
    // band, left of the pause menu's side. Guests walk a step or two meanwhile, and the first
    // frames after the load may still be drawing: the last of a few tries counts. Falling rain
    // is drawn over the views and moves every frame, so a rainy picture can't be compared.
    if (m_Step7.m_Park.count("rain") && m_Step7.m_Park.at("rain") != "0") {
        std::printf("step 10: it rained in the saved park's picture; the pictures are not compared\n");
        return;
    }
    int total = 0, differing = 0;
    for (int tries = 0; tries < 10; ++tries) {
        play_nap(0.5);
        ClearHints();
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (shot.m_Park.count("rain") && shot.m_Park.at("rain") != "0") {
            std::printf("step 10: it rains in the loaded park; the pictures are not compared\n");
            return;
        }
        differing = play_box_differing(m_Step7.m_Image, shot.m_Image, 0, 80, 700, 490, 24, total);
        if (total > 0 && differing * 50 <= total)
            return;
    }
    play_fail("the park area differs from the saved picture: " + std::to_string(differing) + " of " +
              std::to_string(total) + " pixels (" + m_Step7.m_Png + ")");
}

void Play::Resized() {
    // The window made twice 720p both ways draws two pixels to a point: the HUD is as large
    // to the eye, its corner button twice the pixels and still in the corner; back at the
    // journey's size, one pixel again. The park window opened at the load stays open.
    const auto pause = [&](int width, int height) {
        for (int tries = 0; tries < 20; ++tries) {
            const PlayGame::Shot shot = m_Game->TakeShot();
            const PlayWidget* w = shot.m_Dump.FindId("Main01Pause", width, height);
            if (shot.m_Image.m_Width == width && shot.m_Image.m_Height == height && w != nullptr)
                return *w;
            play_nap(0.3);
        }
        play_fail("no pause button in a " + std::to_string(width) + " x " + std::to_string(height) + " shot");
        return PlayWidget{};
    };
    const PlayWidget small = pause(WIDTH, HEIGHT);
    const int side = small.m_X1 - small.m_X0;
    for (const int scale : {2, 1}) {
        const int width = scale == 2 ? 2560 : WIDTH, height = scale == 2 ? 1440 : HEIGHT;
        m_Game->Resize(width, height);
        const PlayWidget w = pause(width, height);
        if (std::abs((w.m_X1 - w.m_X0) - side * scale) > 2 || w.m_X1 < width - 20 * scale)
            play_fail("at " + std::to_string(width) + " x " + std::to_string(height) + " the pause button is " +
                      std::to_string(w.m_X0) + ".." + std::to_string(w.m_X1) + ", not " + std::to_string(side * scale) +
                      " pixels wide at the right edge");
    }
}

// ---- The scenario editor's journey ----
// A new scenario: three of the game's own rides chosen beside the default set, a map small
// enough to reach its edge from the view, an entrance, its path to the edge and where guests
// arrive; the vintage cars moved to the inventions the park starts with and the river rapids
// left to research; saved under a name of its own, picked from the scenario list and played:
// the vintage cars are offered, drawn, and the rapids and the coffee stall are not yet.

constexpr int EDITOR_LANDSCAPE = 54, EDITOR_MAP = 47, EDITOR_OPTIONS = 56, EDITOR_OBJECTIVE = 57, EDITOR_SAVE = 59;
// The editor's new map cut down to this size; the park by its south-west edge (the last
// tiles inside are 78), land 14 steps up.
constexpr int EDITOR_MAP_SIZE = 80, EDITOR_LAND = 14;
constexpr int GATE_X = 77, GATE_Y = 74;

void Play::EditorObjects() {
    // The ride tab is the first; the default set is ticked already.
    // In the list's order, so the wheel turns one way.
    for (const char* name : {"Coffee Stall", "River Rapids", "Vintage Cars"}) {
        ChooseObject(name);
        play_nap(0.4);
    }
    const size_t from = m_Game->Mark();
    TapUntil(
        "EditObjectNext", [&] { return Traced("layout open " + std::to_string(EDITOR_LANDSCAPE), from); },
        "landscape stage", 3, 30.0);
    m_Game->WaitExact("layout open " + std::to_string(EDITOR_MAP), from, 30.0);
    play_nap(0.5);
}

void Play::EditorLandscape() { EditorMakeLand(EDITOR_MAP_SIZE, GATE_X, GATE_Y, EDITOR_LAND); }

void Play::EditorInventions() {
    ClearHints();
    // The vintage cars up among the inventions the park starts with, the rapids and the coffee
    // stall down among those researched during play (the editor deals the chosen objects out
    // by chance); each by its row, selected, and the list's arrow.
    const struct {
        const char* m_Name;
        const char* m_From;
        const char* m_Arrow;
    } moves[] = {{"Vintage Cars", "Bottom", "EdtInventionListUp"},
                 {"River Rapids", "Top", "EdtInventionListDown"},
                 {"Coffee Stall", "Top", "EdtInventionListDown"}};
    for (const auto& move : moves)
        MoveInvention(move.m_Name, move.m_From, move.m_Arrow);
    const struct {
        const char* m_Button;
        int m_Next;
    } stages[] = {{"EditInventionNext", EDITOR_OPTIONS},
                  {"EditOptionsNext", EDITOR_OBJECTIVE},
                  {"EditObjectiveNext", EDITOR_SAVE}};
    for (const auto& stage : stages) {
        const size_t from = m_Game->Mark();
        TapUntil(
            stage.m_Button, [&] { return Traced("layout open " + std::to_string(stage.m_Next), from); },
            "stage after " + std::string(stage.m_Button), 3);
        play_nap(0.6);
    }
}

void Play::EditorSave() {
    TypeName("SaveLandscapeKeyboard", "Three Rides");
    const size_t from = m_Game->Mark();
    // Saved, the editor quits to the front end.
    TapUntil(
        "SaveLandscapeSave", [&] { return Traced("layout open " + std::to_string(MAIN_MENU), from); },
        "front end after the save", 2, 60.0);
    struct stat st {};
    if (stat((m_Work + "/data/parkwright/Three Rides.sc6").c_str(), &st) != 0 || st.st_size <= 0)
        play_fail("no \"Three Rides.sc6\" in the documents folder");
}

void Play::EditorPlayed() {
    MainMenu();
    size_t from = m_Game->Mark();
    TapWidget("MainMenuStart");
    m_Game->WaitExact("layout open " + std::to_string(PICKER), from, 15.0);
    TapWidget("ScenarioPickerOther");
    play_nap(0.6);
    // The row (the other scenarios' list is short: it shows), then its details name it.
    for (int tries = 0;; ++tries) {
        if (tries >= 10)
            play_fail("the \"Three Rides\" row could not be chosen");
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* list = shot.m_Dump.FindId("ScenarioPickerList", WIDTH, HEIGHT);
        const PlayWidget* row = nullptr;
        bool shown = false;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text == "Three Rides") {
                if (list != nullptr && w.m_X0 >= list->m_X1)
                    shown = true;
                else if (list != nullptr && w.m_Y0 >= list->m_Y0 && w.m_Y1 <= list->m_Y1)
                    row = &w;
            }
        if (shown)
            break;
        if (row != nullptr) {
            m_Game->Tap(row->CentreX(), row->CentreY());
        } else if (list != nullptr) {
            m_Game->MoveTo(list->CentreX(), list->CentreY());
            play_nap(0.2);
            for (int k = 0; k < 6; ++k) {
                play_xdotool({"click", "5"});
                play_nap(0.05);
            }
        }
        play_nap(0.5);
    }
    from = m_Game->Mark();
    TapWidget("ScenarioPickerPlay");
    m_Game->WaitExact("layout open " + std::to_string(MAIN02), from, 60.0);
    m_Game->WaitExact("layout open " + std::to_string(PARK_WINDOW), from, 30.0);
    from = m_Game->Mark();
    TapWidget("DragLayoutClose");
    m_Game->WaitExact("layout close " + std::to_string(PARK_WINDOW), from, 10.0);
    play_nap(0.5);
    ClearHints();
    from = m_Game->Mark();
    TapWidget("Main02Rides");
    m_Game->WaitExact("layout open " + std::to_string(RIDE_SELECTOR), from, 10.0);
    play_nap(0.5);
    // The name of the item under the pointer: the window's first text below its items, read
    // once the game has had the pointer there (two shots alike, and not the last item's name).
    const auto pointed = [&](const PlayWidget& button, const std::string& previous, PlayGame::Shot& picked) {
        m_Game->MoveTo(button.CentreX(), button.CentreY());
        const auto start = PlayClock::now();
        std::string last;
        for (;;) {
            play_nap(0.3);
            picked = m_Game->TakeShot();
            std::string name;
            for (const PlayWidget& w : picked.m_Dump.m_Widgets)
                if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Layer == button.m_Layer && w.m_Y0 > button.m_Y1 &&
                    !w.m_Text.empty()) {
                    name = w.m_Text;
                    break;
                }
            if ((!name.empty() && name != previous && name == last) || play_seconds_since(start) > 8.0)
                return name;
            last = name;
        }
    };
    // Every tab's items by the name the selector shows for the one picked, each drawn.
    std::vector<std::string> offered;
    std::string previous;
    for (int tab = 0; tab < 7; ++tab) {
        for (int taps = 0;; ++taps) {
            if (taps > 0)
                play_again("RideSelectorTab" + std::to_string(tab) + " tapped");
            TapWidget("RideSelectorTab" + std::to_string(tab));
            play_nap(0.5);
            const PlayGame::Shot shot = m_Game->TakeShot();
            const PlayWidget* button = shot.m_Dump.FindId("RideSelectorItem0", WIDTH, HEIGHT);
            if (button == nullptr)
                break;
            PlayGame::Shot picked;
            const std::string first = pointed(*button, previous, picked);
            // A tab tap the game did not have leaves the last tab's items shown.
            if (std::find(offered.begin(), offered.end(), first) == offered.end())
                break;
            if (taps >= 2)
                play_fail("tab " + std::to_string(tab) + " shows \"" + first +
                          "\" of an earlier tab after three taps (" + picked.m_Png + ")");
        }
        for (int item = 0;; ++item) {
            const PlayGame::Shot shot = m_Game->TakeShot();
            const PlayWidget* button = shot.m_Dump.FindId("RideSelectorItem" + std::to_string(item), WIDTH, HEIGHT);
            if (button == nullptr)
                break;
            PlayGame::Shot picked;
            const std::string name = pointed(*button, previous, picked);
            previous = name;
            offered.push_back(name);
            std::printf("tab %d item %d: %s (%s)\n", tab, item, name.c_str(), picked.m_Png.c_str());
            // The ride's picture: more than the item's plain frame inside its box's middle.
            const int cx = button->CentreX(), cy = button->CentreY(), r = (button->m_X1 - button->m_X0) / 4;
            if (!play_box_varied(picked.m_Image, cx - r, cy - r, cx + r, cy + r))
                play_fail("the picture of \"" + name + "\" in the ride list is one colour (" + picked.m_Png + ")");
        }
    }
    const auto has = [&](const char* name) { return std::find(offered.begin(), offered.end(), name) != offered.end(); };
    if (!has("Vintage Cars"))
        play_fail("the vintage cars, invented from the start, are not offered");
    for (const char* later : {"River Rapids", "Coffee Stall"})
        if (has(later))
            play_fail(std::string("\"") + later + "\", left to research, is offered from the start");
}

int Play::RunEditor() {
    const std::string bin = fs::path(m_Binary).parent_path().string();
    std::error_code ec;
    for (const char* sub : {"data", "config", "home", "shots-1"})
        fs::remove_all(m_Work + "/" + sub, ec);
    for (const char* sub : {"data/parkwright", "config", "home"})
        fs::create_directories(m_Work + "/" + sub, ec);
    m_Table = play_read_file(bin + "/resources/HudText_US.mlt");
    if (m_Table.empty()) {
        std::printf("play: no text table at %s/resources/HudText_US.mlt\n", bin.c_str());
        return 1;
    }
    const auto start = PlayClock::now();
    try {
        PlayGame game(m_Binary, m_Work, 1);
        m_Game = &game;
        game.Start();
        Step(1, "main menu", [&] { MainMenu(); });
        Step(2, "scenario editor", [&] { EditorStart(); });
        Step(3, "objects", [&] { EditorObjects(); });
        Step(4, "landscape", [&] { EditorLandscape(); });
        Step(5, "inventions", [&] { EditorInventions(); });
        Step(6, "save", [&] { EditorSave(); });
        Step(7, "played", [&] { EditorPlayed(); });
        game.Stop(30.0);
        m_Game = nullptr;
    } catch (const PlayStepFailed&) {
        m_Game = nullptr;
        return 1;
    }
    std::printf("play: the scenario made in the editor and played in %.1f s\n", play_seconds_since(start));
    return 0;
}

int Play::Run() {
    const std::string bin = fs::path(m_Binary).parent_path().string();
    m_Table = play_read_file(bin + "/resources/HudText_US.mlt");
    if (m_Table.empty()) {
        std::printf("play: no text table at %s/resources/HudText_US.mlt\n", bin.c_str());
        return 1;
    }
    // Fresh player, config and home folders; the fixture in the player's documents.
    std::error_code ec;
    for (const char* sub : {"data", "config", "home", "shots-1", "shots-2"})
        fs::remove_all(m_Work + "/" + sub, ec);
    for (const char* sub : {"data/parkwright", "config", "home"})
        fs::create_directories(m_Work + "/" + sub, ec);
    const pid_t maker = play_spawn({bin + "/make_scenarios", "--play-fixture", m_Work + "/data/parkwright"}, {},
                                   m_Work + "/fixture.log");
    if (maker < 0 || play_wait_child(maker, 60.0) != 0) {
        std::printf("play: the fixture could not be made (see %s/fixture.log)\n", m_Work.c_str());
        return 1;
    }
    const auto start = PlayClock::now();
    try {
        PlayGame first(m_Binary, m_Work, 1);
        m_Game = &first;
        // A start that fails is told by the step it begins.
        Step(1, "main menu", [&] {
            first.Start();
            MainMenu();
        });
        Step(2, "scenario", [&] { Scenario(); });
        Step(3, "path", [&] { Path(); });
        Step(4, "ride", [&] { Ride(); });
        Step(5, "open", [&] { Open(); });
        Step(6, "guests", [&] { Guests(); });
        Step(7, "save", [&] { Save(); });
        Step(8, "quit", [&] { Quit(); });
        m_Game = nullptr;
        PlayGame second(m_Binary, m_Work, 2);
        m_Game = &second;
        Step(9, "restart", [&] {
            second.Start();
            Restart();
        });
        Step(10, "as it was", [&] { AsItWas(); });
        Step(11, "resized", [&] { Resized(); });
        second.Stop(30.0);
        m_Game = nullptr;
    } catch (const PlayStepFailed&) {
        m_Game = nullptr;
        return 1;
    }
    std::printf("play: the whole game in %.1f s\n", play_seconds_since(start));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "editor")) {
        std::printf("usage: play_whole_game GAME WORKDIR [editor]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    Play play(argv[1], fs::absolute(argv[2]).string());
    return argc == 4 ? play.RunEditor() : play.Run();
}
