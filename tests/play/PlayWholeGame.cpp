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
              YES_NO = 11, SPEED_SELECTOR = 34;
constexpr int FLAT_RIDE_TYPE = 21, RIDE_OPEN = 1, LOADING_HINT = 50;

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
    void PlaceAt(int tileX, int tileY, const std::string& label);
    void Open();
    void Guests();
    void Save();
    void Quit();
    void Restart();
    void AsItWas();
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
    m_Game->WaitExact("layout close " + std::to_string(PARK_WINDOW), from, 10.0);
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
    m_Game->WaitExact("layout open " + std::to_string(FOOTPATH), from, 10.0);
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
    m_Game->WaitExact("layout close " + std::to_string(FOOTPATH), from, 10.0);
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

// Points at the tile (the pointer's hover moves the tool's ghost there) until the place button
// reads `label`, then taps the place button.
void Play::PlaceAt(int tileX, int tileY, const std::string& label) {
    const PlayView view = m_Game->View();
    int x = 0, y = 0;
    play_tile_to_window(view, tileX, tileY, LAND, x, y);
    std::string shown;
    for (int tries = 0; tries < 8; ++tries) {
        m_Game->MoveTo(x + 3, y + 2);
        play_nap(0.2);
        m_Game->MoveTo(x, y);
        play_nap(0.4);
        const PlayGame::Shot shot = m_Game->TakeShot();
        shown = place_label(shot.m_Dump);
        if (shown == label) {
            const PlayWidget* place = shot.m_Dump.FindId("RideConsPlace", WIDTH, HEIGHT);
            m_Game->Tap(place->CentreX(), place->CentreY());
            return;
        }
    }
    play_fail("at tile " + std::to_string(tileX) + "," + std::to_string(tileY) + " the place button reads \"" + shown +
              "\", not \"" + label + "\"");
}

void Play::Ride() {
    ClearHints();
    size_t from = m_Game->Mark();
    TapWidget("Main02Rides");
    m_Game->WaitExact("layout open " + std::to_string(RIDE_SELECTOR), from, 10.0);
    // The one ride the park offers.
    from = m_Game->Mark();
    TapWidget("RideSelectorItem0");
    m_Game->WaitExact("layout open " + std::to_string(CONSTRUCTION), from, 10.0);
    // The window is moved aside by its title, off the land beside the path.
    const PlayWidget title = WaitWidget("DragLayoutTitle", false, 5.0);
    m_Game->Drag({{title.CentreX(), title.CentreY()}, {WIDTH - 170, title.CentreY()}});
    // The ride two tiles east of the path, its entrance between them, its exit to the north.
    const int rx = m_GateX + 2, ry = m_GateY - SPINE - 4;
    const int32_t cash = std::atoi(m_Game->TakeShot().m_Park.at("cash").c_str());
    PlaceAt(rx, ry, Text("HUD_SCENERY_BUILD") + ":");
    PlaceAt(rx - 1, ry, Text("HUD_RIDE_BUILD_ENTRANCE"));
    PlaceAt(rx, ry - 1, Text("HUD_RIDE_BUILD_EXIT"));
    m_Game->WaitExact("layout close " + std::to_string(CONSTRUCTION), from, 10.0);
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
// The ride's status in a park line's rides field ("id:type:status:customers").
void Play::Open() {
    // The ride window the finished ride opened: its status button until the ride is open.
    m_Game->WaitExact("layout open " + std::to_string(RIDE_WINDOW), 0, 10.0);
    for (int tries = 0;; ++tries) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (play_ride_field(shot.m_Park, 2) == RIDE_OPEN)
            break;
        if (tries >= 4)
            play_fail("the ride's status is " + std::to_string(play_ride_field(shot.m_Park, 2)) + ", not open");
        TapWidget("RideInfoState");
        play_nap(0.5);
    }
    // The park window's status tab opens the park.
    size_t from = m_Game->Mark();
    TapWidget("Main01Park");
    m_Game->WaitExact("layout open " + std::to_string(PARK_WINDOW), from, 10.0);
    for (int tries = 0;; ++tries) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (shot.m_Park.at("open") == "1")
            break;
        if (tries >= 3)
            play_fail("the park did not open");
        if (shot.m_Dump.FindId("ParkInfoState", WIDTH, HEIGHT) == nullptr)
            TapWidget("ParkInfoTab0");
        TapWidget("ParkInfoState");
        play_nap(0.5);
    }
    // The fastest speed, from the speed selector the pause button opens; the pause closes again.
    from = m_Game->Mark();
    TapWidget("Main01Pause");
    m_Game->WaitExact("layout open " + std::to_string(SPEED_SELECTOR), from, 10.0);
    TapWidget("GameSpeedPopUpSpeedSelector3");
    play_nap(0.3);
    if (m_Game->LayoutOpen(PAUSE)) {
        from = m_Game->Mark();
        TapWidget("Main01Pause");
        m_Game->WaitExact("layout close " + std::to_string(PAUSE), from, 10.0);
    }
}

void Play::Guests() {
    const auto start = PlayClock::now();
    for (;;) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        const int guests = std::atoi(shot.m_Park.at("guests").c_str());
        const int customers = play_ride_field(shot.m_Park, 3);
        if (guests >= 1 && customers >= 1)
            return;
        if (play_seconds_since(start) > 90.0)
            play_fail("after 90 s " + std::to_string(guests) + " guests in the park, " + std::to_string(customers) +
                      " customers on the ride");
        play_nap(2.0);
    }
}

void Play::Save() {
    ClearHints();
    // The windows close first, so the saved park's picture shows the park.
    for (int tries = 0; tries < 4 && (m_Game->LayoutOpen(RIDE_WINDOW) || m_Game->LayoutOpen(PARK_WINDOW)); ++tries) {
        TapWidget("DragLayoutClose");
        play_nap(0.6);
    }
    if (m_Game->LayoutOpen(RIDE_WINDOW) || m_Game->LayoutOpen(PARK_WINDOW))
        play_fail("the ride and park windows did not close");
    size_t from = m_Game->Mark();
    TapWidget("Main01Pause");
    m_Game->WaitExact("layout open " + std::to_string(PAUSE), from, 10.0);
    from = m_Game->Mark();
    TapWidget("PauseSaveGame");
    m_Game->WaitExact("layout open " + std::to_string(SAVE_GAME), from, 10.0);
    from = m_Game->Mark();
    TapWidget("SaveGameKeyboard");
    m_Game->WaitExact("layout open " + std::to_string(KEYBOARD), from, 10.0);
    play_nap(0.5);
    m_Game->Focus();
    for (int i = 0; i < 24; ++i)
        m_Game->Key("BackSpace");
    m_Game->Type("Play Test");
    m_Game->Key("Return");
    m_Game->WaitExact("layout close " + std::to_string(KEYBOARD), from, 10.0);
    from = m_Game->Mark();
    TapWidget("SaveGameSave");
    const size_t saved = m_Game->WaitLine([](const std::string& l) { return l.rfind("park after=save ", 0) == 0; },
                                          from, 60.0, "park line after the save");
    m_Saved = play_parse_park(m_Game->TraceLines()[saved]);
    m_Step7 = m_Game->TakeShot();
    const std::string file = m_Work + "/data/parkwright/Play Test.sv6";
    struct stat st {};
    if (stat(file.c_str(), &st) != 0 || st.st_size <= 0)
        play_fail("no \"Play Test.sv6\" in the documents folder");
}

void Play::Quit() {
    size_t from = m_Game->Mark();
    if (!m_Game->LayoutOpen(PAUSE)) {
        TapWidget("Main01Pause");
        m_Game->WaitExact("layout open " + std::to_string(PAUSE), from, 10.0);
    }
    from = m_Game->Mark();
    TapWidget("PauseQuit");
    m_Game->WaitExact("layout open " + std::to_string(YES_NO), from, 10.0);
    TapIdEnding("DialogYes", 10.0);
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
        first.Start();
        Step(1, "main menu", [&] { MainMenu(); });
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
        second.Start();
        Step(9, "restart", [&] { Restart(); });
        Step(10, "as it was", [&] { AsItWas(); });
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
