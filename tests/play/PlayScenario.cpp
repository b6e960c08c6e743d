// A scenario played through the interface with the mouse and the keys a player would use, in a
// window of a virtual display: the scenario picked from the picker's list by the wheel; a
// coaster built piece by piece through the construction window (turned by the rotate key),
// its entrance and exit beside the path; a food stall, a drink stall and toilets; a handyman
// and a mechanic hired and put down on the path; the coaster and the park opened and run at
// top speed until guests ride; the ratings tab read against the trace, and the objective tab;
// a save under a typed name, a quit to the front end and the save loaded as it was, going on.
// Windows close by the close-all key. Every wait has a deadline; a step that fails prints its
// name, what it saw and the last widget dump, kills the game and leaves the files.
// usage: play_scenario GAME WORKDIR [FIRST-LAST]   (DISPLAY set; make_scenarios beside GAME)
//        PLAY_HOLD=<seconds> keeps the game that long after the last step or a failure, to look.
//        With FIRST-LAST only those steps run: "1-4" plays the coaster park, "5-6" the editors
//        (each of those starts from the main menu), so the two can run side by side.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tests/play/PlayGame.h"

namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = PLAY_WIDTH, HEIGHT = PLAY_HEIGHT;
constexpr const char* PARK = "Coaster Test";
// The fixture: the entrance on the south side, eight tiles of path running north, land 14
// steps up.
constexpr int LAND = 14;
constexpr int SPINE = 8;
// Layout types.
constexpr int MAIN01 = 2, MAIN02 = 3, PARK_WINDOW = 40, PICKER = 17, RIDE_SELECTOR = 26, CONSTRUCTION = 29,
              RIDE_WINDOW = 37, STAFF_WINDOW = 39, STAFF_LIST = 42, RIDE_LIST = 41, SPEED_SELECTOR = 34, PAUSE = 6,
              SAVE_GAME = 22, SAVE_TRACK = 23, KEYBOARD = 13, YES_NO = 11, MAIN_MENU = 15, LOAD_GAME = 21,
              LOADING_HINT = 50;
constexpr int RIDE_OPEN = 1;
// The ride selector's coaster and shops tabs, the ride window's ratings tab, the park window's
// objective tab.
constexpr int COASTER_TAB = 2, SHOPS_TAB = 5, RATINGS_TAB = 6, OBJECTIVE_TAB = 5;
// The stalls east of the path, facing it (west), and where the staff are put down.
constexpr int STALL_X_OFF = 1, WEST = 0;
// The construction's states and directions (0 west, 1 south, 2 east, 3 north: x down, y up).
constexpr int CONS_SELECTED = 3;
constexpr int NORTH = 3;

// "construction <ride> <state> <x> <y> <z> <direction>", or none.
struct Construction {
    int m_Ride = -1, m_State = -1, m_X = 0, m_Y = 0, m_Z = 0, m_Direction = -1;
    std::string m_Line;
};
bool parse_construction(const std::string& line, Construction& out) {
    Construction c;
    if (std::sscanf(line.c_str(), "construction %d %d %d %d %d %d", &c.m_Ride, &c.m_State, &c.m_X, &c.m_Y, &c.m_Z,
                    &c.m_Direction) != 6)
        return false;
    c.m_Line = line;
    out = c;
    return true;
}

class Scenario : public PlayJourney {
public:
    using PlayJourney::PlayJourney;
    int Run();

private:
    void Pick();
    void Coaster();
    // A stall from the selector's shops tab, by its name, at the tile facing the path.
    void Stall(const std::string& name, int tileX, int tileY);
    // Staff of the staff list's tab hired and put down on the path tile.
    void Hire(int tab, int type, int tileX, int tileY);
    void OpenAndRun();
    void Ratings();
    void Objective();
    // Saved under a typed name from the pause menu, quit to the front end, loaded again: the
    // loaded park is the saved one.
    void SaveQuitLoad();
    // The ride window of the ride, from the ride list.
    void RideWindow(const std::string& name);
    // The construction window moved by its title to the right, off the land beside the path.
    void MoveWindowAside();
    // Closes every window by the close-all key.
    void CloseWindows();
    // The last construction line of the trace; fails when there is none.
    Construction LastConstruction();
    // Waits for a construction line after `from` that `done` accepts.
    Construction WaitConstruction(size_t from, const std::function<bool(const Construction&)>& done, double deadline,
                                  const std::string& what);
    // Points at the tile, so the tool's ghost goes there.
    void Hover(int tileX, int tileY);
    // Points at the tile until the place button reads `label`, then clicks there.
    void PlaceBeside(int tileX, int tileY, const std::string& label);
    // One piece: the buttons pressed (each by id), then place; the open end must then pass `check`.
    void Piece(const std::string& name, const std::vector<std::string>& buttons,
               const std::function<bool(const Construction& before, const Construction& after)>& check);

    // ---- Step 5: a scenario made in the editor ----
    // Back to the main menu from a played park (pause, quit, yes); at the menu already, waits
    // for it.
    void QuitToMenu();
    void EditorScenario();
    void EditorScenarioPlayed();
    // The row of the other scenarios named so wheeled into the list and chosen: its details
    // then show its name.
    void ChooseScenario(const std::string& name);
    // The item of the ride selector the selector names so with the pointer on it, looked for in
    // the tab first and then in the others; its tab is left shown. -1 when none is.
    int FindRideItem(int tab, const std::string& name);
    // ---- Step 6: a design made in the track designer ----
    void DesignerBuild();
    void DesignerSave();
    void DesignPlaced();
    // A circuit from the station's first tile heading north round a loop of right turns: three
    // station pieces, a chain lift up, two turns, a drop back to the station's height, two turns
    // and into the station; the ride's index. A `flat` one (for powered trains) has no lift and
    // no drop.
    int Circuit(int sx, int sy, bool flat);

    int m_GateX = 0, m_GateY = 0;
    int m_Paths = 0;
    int m_Coaster = -1;
    int m_PlaceX = -1, m_PlaceY = -1;
    std::map<std::string, int> m_Stalls;
    std::string m_MadeGuests;
    int m_Design = -1, m_DesignX = 0, m_DesignY = 0;
    std::string m_DesignTrack;
};

// The picker's other scenarios, the fixture's row wheeled into the list and chosen; its
// details then show its name, and play starts it.
void Scenario::Pick() {
    m_Game->Tap(WIDTH / 2, HEIGHT - 120);
    play_nap(0.4);
    size_t from = m_Game->Mark();
    TapWidget(Text("HUD_FRONTEND_START_PROGRESSION"), true);
    m_Game->WaitExact("layout open " + std::to_string(PICKER), from, 15.0);
    TapWidget("ScenarioPickerOther");
    play_nap(0.5);
    int turns = 0;
    for (int tries = 0;; ++tries) {
        if (tries >= 16)
            play_fail(std::string("the \"") + PARK + "\" row could not be chosen (" + std::to_string(turns) +
                      " turns of the wheel)");
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* list = shot.m_Dump.FindId("ScenarioPickerList", WIDTH, HEIGHT);
        if (list == nullptr)
            play_fail("the picker shows no list");
        const PlayWidget* row = nullptr;
        bool shown = false;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text == PARK) {
                if (w.m_X0 >= list->m_X1)
                    shown = true;
                else
                    row = &w;
            }
        if (shown)
            break;
        // A row wholly inside the list is tapped; one below it (or none yet) wheels the list on.
        if (row != nullptr && row->m_Y0 >= list->m_Y0 && row->m_Y1 <= list->m_Y1) {
            m_Game->Tap(row->CentreX(), row->CentreY());
        } else {
            m_Game->MoveTo(list->CentreX(), list->CentreY());
            play_nap(0.2);
            play_xdotool(
                {"click", "--repeat", "3", "--delay", "60", row != nullptr && row->m_Y1 < list->m_Y0 ? "4" : "5"});
            ++turns;
        }
        play_nap(0.5);
    }
    from = m_Game->Mark();
    TapWidget("ScenarioPickerPlay");
    const size_t loaded = m_Game->WaitLine(
        [](const std::string& l) { return l.rfind(std::string("park after=load name=\"") + PARK + "\"", 0) == 0; },
        from, 60.0, std::string("load of \"") + PARK + "\"");
    const std::map<std::string, std::string> park = play_parse_park(m_Game->TraceLines()[loaded]);
    if (std::sscanf(park.at("gates").c_str(), "%d,%d", &m_GateX, &m_GateY) != 2)
        play_fail("the park has no entrance");
    m_Paths = std::atoi(park.at("paths").c_str());
    m_Game->WaitExact("layout open " + std::to_string(MAIN01), from, 30.0);
    m_Game->WaitExact("layout open " + std::to_string(MAIN02), from, 30.0);
    // The park window opens on its objective tab; it is closed.
    m_Game->WaitExact("layout open " + std::to_string(PARK_WINDOW), from, 30.0);
    from = m_Game->Mark();
    TapWidget("DragLayoutClose");
    m_Game->WaitExact("layout close " + std::to_string(PARK_WINDOW), from, 10.0);
    play_nap(0.5);
    ClearHints();
}

Construction Scenario::LastConstruction() {
    Construction c;
    bool found = false;
    for (const std::string& l : m_Game->TraceLines())
        found = parse_construction(l, c) || (found && l != "construction none");
    if (!found)
        play_fail("no construction traced");
    return c;
}

Construction Scenario::WaitConstruction(size_t from, const std::function<bool(const Construction&)>& done,
                                        double deadline, const std::string& what) {
    Construction c;
    m_Game->WaitLine([&](const std::string& l) { return parse_construction(l, c) && done(c); }, from, deadline,
                     what + " (the last: " + LastConstruction().m_Line + ")");
    return c;
}

void Scenario::Hover(int tileX, int tileY) {
    int x = 0, y = 0;
    play_tile_to_window(m_Game->View(), tileX, tileY, LAND, x, y);
    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT)
        play_fail("tile " + std::to_string(tileX) + "," + std::to_string(tileY) + " is off the window");
    m_Game->MoveTo(x + 3, y + 2);
    play_nap(0.2);
    m_Game->MoveTo(x, y);
    play_nap(0.4);
}

void Scenario::Piece(const std::string& name, const std::vector<std::string>& buttons,
                     const std::function<bool(const Construction& before, const Construction& after)>& check) {
    for (const std::string& id : buttons)
        TapWidget(id);
    const Construction before = LastConstruction();
    const size_t from = m_Game->Mark();
    // The place button stays where it is while the window does.
    if (m_PlaceX < 0) {
        const PlayWidget place = WaitWidget("RideConsPlace", false, 10.0);
        m_PlaceX = place.CentreX();
        m_PlaceY = place.CentreY();
    }
    m_Game->Tap(m_PlaceX, m_PlaceY);
    const Construction after = WaitConstruction(
        from, [&](const Construction& c) { return c.m_Line != before.m_Line; }, 10.0,
        "construction line after the " + name);
    if (!check(before, after))
        play_fail("the " + name + " took the track from \"" + before.m_Line + "\" to \"" + after.m_Line + "\"");
}

int Scenario::Circuit(int sx, int sy, bool flat) {
    // The ghost turned north by the key.
    m_Game->Focus();
    for (int turns = 0;; ++turns) {
        Hover(sx, sy);
        const Construction c = LastConstruction();
        if (c.m_Direction == NORTH && c.m_X == sx && c.m_Y == sy)
            break;
        if (turns >= 6)
            play_fail("the station's ghost is not at " + std::to_string(sx) + "," + std::to_string(sy) +
                      " heading north: " + c.m_Line);
        if (c.m_Direction != NORTH) {
            m_Game->Key("z");
            play_nap(0.3);
        }
    }
    // A click on the park builds at the ghost.
    size_t from = m_Game->Mark();
    play_xdotool({"click", "1"});
    const Construction first = WaitConstruction(
        from, [&](const Construction& c) { return c.m_Y == sy - 1 && c.m_Direction == NORTH; }, 10.0,
        "the open end past the first station piece");
    const auto straight = [](const Construction& b, const Construction& a) {
        return a.m_Direction == b.m_Direction && a.m_Z == b.m_Z;
    };
    const auto rising = [](const Construction& b, const Construction& a) {
        return a.m_Direction == b.m_Direction && a.m_Z > b.m_Z;
    };
    const auto falling = [](const Construction& b, const Construction& a) {
        return a.m_Direction == b.m_Direction && a.m_Z < b.m_Z;
    };
    const auto right = [](const Construction& b, const Construction& a) {
        return a.m_Direction == (b.m_Direction + 1) % 4 && a.m_Z == b.m_Z;
    };
    Piece("second station piece", {}, straight);
    Piece("third station piece", {}, straight);
    if (flat) {
        // Powered: the legs beside the station only as long as it.
        Piece("first turn", {"RideConsDirectionR2"}, right);
        Piece("straight after the first turn", {"RideConsDirectionST"}, straight);
        Piece("second turn", {"RideConsDirectionR2"}, right);
        Piece("straight after the second turn", {"RideConsDirectionST"}, straight);
        for (int i = 1; i <= 3; ++i)
            Piece("straight " + std::to_string(i) + " back", {}, straight);
    } else {
        Piece("lift's start", {"RideConsDirectionST", "RideConsSlopeU1", "RideConsSlopeChain"}, rising);
        Piece("lift", {}, rising);
        Piece("lift's top", {"RideConsSlopeFL"}, rising);
        Piece("straight after the lift", {"RideConsSlopeChain", "RideConsDirectionST"}, straight);
        Piece("first turn", {"RideConsDirectionR2"}, right);
        Piece("straight after the first turn", {"RideConsDirectionST"}, straight);
        Piece("second turn", {"RideConsDirectionR2"}, right);
        Piece("straight after the second turn", {"RideConsDirectionST"}, straight);
        Piece("drop's start", {"RideConsSlopeD1"}, falling);
        Piece("drop", {}, falling);
        Piece("drop's end", {"RideConsSlopeFL"}, falling);
        for (int i = 1; i <= 4; ++i)
            Piece("straight " + std::to_string(i) + " after the drop", {}, straight);
    }
    Piece("third turn", {"RideConsDirectionR2"}, right);
    Piece("straight after the third turn", {"RideConsDirectionST"}, straight);
    Piece("fourth turn", {"RideConsDirectionR2"}, right);
    // The last straight joins the station: the circuit is closed, and the tool selects the
    // station's first piece.
    const Construction before = LastConstruction();
    from = m_Game->Mark();
    TapWidget("RideConsDirectionST");
    play_nap(0.3);
    TapWidget("RideConsPlace");
    WaitConstruction(
        from, [&](const Construction& c) { return c.m_State == CONS_SELECTED && c.m_X == sx && c.m_Y == sy; }, 10.0,
        "the circuit closed at the station (before the last piece: " + before.m_Line + ")");
    return first.m_Ride;
}

// A coaster round the circuit beside the path; its entrance and exit between the station and
// the path.
void Scenario::Coaster() {
    ClearHints();
    size_t from = m_Game->Mark();
    TapWidget("Main02Rides");
    m_Game->WaitExact("layout open " + std::to_string(RIDE_SELECTOR), from, 10.0);
    play_nap(0.4);
    const int item = FindRideItem(COASTER_TAB, "Looping Coaster");
    if (item < 0)
        play_fail("the ride selector offers no \"Looping Coaster\"");
    from = m_Game->Mark();
    TapWidget("RideSelectorItem" + std::to_string(item));
    m_Game->WaitExact("layout open " + std::to_string(CONSTRUCTION), from, 10.0);
    play_nap(0.5);
    ClearHints();
    MoveWindowAside();
    // The station's first tile, two west of the path.
    const int sx = m_GateX - 2, sy = m_GateY - 6;
    const int32_t cash = std::atoi(m_Game->TakeShot().m_Park.at("cash").c_str());
    m_Coaster = Circuit(sx, sy, false);
    // The entrance and the exit beside the station, between it and the path.
    TapWidget("RideConsEntrance");
    play_nap(0.4);
    PlaceBeside(sx + 1, sy - 1, Text("HUD_RIDE_BUILD_ENTRANCE"));
    PlaceBeside(sx + 1, sy - 2, Text("HUD_RIDE_BUILD_EXIT"));
    const PlayGame::Shot shot = m_Game->TakeShot();
    const std::string entrance = std::to_string(sx + 1) + "," + std::to_string(sy - 1);
    const std::string exit = std::to_string(sx + 1) + "," + std::to_string(sy - 2);
    if (shot.m_Park.at("entrances") != entrance || shot.m_Park.at("exits") != exit)
        play_fail("the coaster's entrance and exit are at " + shot.m_Park.at("entrances") + " and " +
                  shot.m_Park.at("exits") + ", not " + entrance + " and " + exit);
    if (std::atoi(shot.m_Park.at("cash").c_str()) >= cash)
        play_fail("building the coaster cost nothing");
    std::printf("the coaster: track=%s cash %d -> %s\n", shot.m_Park.at("track").c_str(), int(cash),
                shot.m_Park.at("cash").c_str());
}

// the label of the construction window's place button.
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

void Scenario::PlaceBeside(int tileX, int tileY, const std::string& label) {
    std::string shown;
    for (int tries = 0; tries < 8; ++tries) {
        Hover(tileX, tileY);
        shown = place_label(m_Game->TakeShot().m_Dump);
        if (shown == label) {
            // A click on the park builds at the ghost.
            const std::string before = m_Game->TakeShot().m_Park.at("map");
            play_xdotool({"click", "1"});
            for (int waits = 0; waits < 20; ++waits) {
                play_nap(0.2);
                if (m_Game->TakeShot().m_Park.at("map") != before)
                    return;
            }
            play_fail("a click at tile " + std::to_string(tileX) + "," + std::to_string(tileY) + " built nothing (\"" +
                      label + "\")");
        }
    }
    play_fail("at tile " + std::to_string(tileX) + "," + std::to_string(tileY) + " the place button reads \"" + shown +
              "\", not \"" + label + "\"");
}

void Scenario::MoveWindowAside() {
    const PlayWidget title = WaitWidget("DragLayoutTitle", false, 5.0);
    m_Game->Drag({{title.CentreX(), title.CentreY()}, {WIDTH - 150, title.CentreY()}});
}

void Scenario::CloseWindows() {
    m_Game->Focus();
    m_Game->Key("shift+BackSpace");
    play_nap(0.6);
    for (int type : {RIDE_WINDOW, STAFF_WINDOW, STAFF_LIST, RIDE_LIST, PARK_WINDOW, CONSTRUCTION, RIDE_SELECTOR})
        if (m_Game->LayoutOpen(type))
            play_fail("shift+Backspace left window " + std::to_string(type) + " open");
}

void Scenario::Stall(const std::string& name, int tileX, int tileY) {
    ClearHints();
    size_t from = m_Game->Mark();
    TapWidget("Main02Rides");
    m_Game->WaitExact("layout open " + std::to_string(RIDE_SELECTOR), from, 10.0);
    play_nap(0.4);
    TapWidget("RideSelectorTab" + std::to_string(SHOPS_TAB));
    play_nap(0.5);
    // The item whose name the selector shows with the pointer on it.
    std::string seen;
    for (int item = 0;; ++item) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* button = shot.m_Dump.FindId("RideSelectorItem" + std::to_string(item), WIDTH, HEIGHT);
        if (button == nullptr)
            play_fail("no \"" + name + "\" among the shops: " + seen);
        m_Game->MoveTo(button->CentreX(), button->CentreY());
        play_nap(0.4);
        std::string shown;
        for (const PlayWidget& w : m_Game->TakeShot().m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Layer == button->m_Layer && w.m_Y0 > button->m_Y1 &&
                !w.m_Text.empty()) {
                shown = w.m_Text;
                break;
            }
        seen += " \"" + shown + "\"";
        if (shown != name)
            continue;
        from = m_Game->Mark();
        m_Game->Tap(button->CentreX(), button->CentreY());
        break;
    }
    m_Game->WaitExact("layout open " + std::to_string(CONSTRUCTION), from, 10.0);
    play_nap(0.4);
    ClearHints();
    MoveWindowAside();
    // Turned by the key until it faces the path.
    m_Game->Focus();
    for (int turns = 0;; ++turns) {
        Hover(tileX, tileY);
        const Construction c = LastConstruction();
        if (c.m_Direction == WEST && c.m_X == tileX && c.m_Y == tileY)
            break;
        if (turns >= 6)
            play_fail("the " + name + "'s ghost is not at " + std::to_string(tileX) + "," + std::to_string(tileY) +
                      " facing the path: " + c.m_Line);
        if (c.m_Direction != WEST) {
            m_Game->Key("z");
            play_nap(0.3);
        }
    }
    const int ride = LastConstruction().m_Ride;
    from = m_Game->Mark();
    play_xdotool({"click", "1"});
    // Built, the tool ends and the stall's window opens.
    m_Game->WaitExact("layout close " + std::to_string(CONSTRUCTION), from, 10.0);
    m_Game->WaitExact("layout open " + std::to_string(RIDE_WINDOW), from, 10.0);
    if (play_ride_field(m_Game->TakeShot().m_Park, 0, ride) != ride)
        play_fail("no ride " + std::to_string(ride) + " after the " + name + " was built");
    m_Stalls[name] = ride;
    // Opened from its window.
    for (int tries = 0;; ++tries) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (play_ride_field(shot.m_Park, 2, ride) == RIDE_OPEN)
            break;
        if (tries >= 4)
            play_fail("the " + name + "'s status is " + std::to_string(play_ride_field(shot.m_Park, 2, ride)) +
                      ", not open");
        TapWidget("RideInfoState");
        play_nap(0.4);
    }
    CloseWindows();
}

void Scenario::Hire(int tab, int type, int tileX, int tileY) {
    ClearHints();
    size_t from = m_Game->Mark();
    TapWidget("Main01Staff");
    m_Game->WaitExact("layout open " + std::to_string(STAFF_LIST), from, 10.0);
    play_nap(0.4);
    TapWidget("StaffListTab" + std::to_string(tab));
    play_nap(0.4);
    from = m_Game->Mark();
    TapWidget("StaffListHire");
    // Hired, the new member is carried and their window opens.
    m_Game->WaitExact("layout open " + std::to_string(STAFF_WINDOW), from, 10.0);
    play_nap(0.4);
    // The list closes (its close button, the topmost), and a click on the park puts them down.
    const PlayGame::Shot shot = m_Game->TakeShot();
    const std::string held = std::to_string(type) + ":-";
    if (shot.m_Park.at("staff").find(held) == std::string::npos)
        play_fail("no staff of type " + std::to_string(type) +
                  " carried after the hire: staff=" + shot.m_Park.at("staff"));
    const std::string before = shot.m_Park.at("staff");
    for (int tries = 0; tries < 4 && m_Game->LayoutOpen(STAFF_LIST); ++tries) {
        const PlayWidget* close = nullptr;
        for (const PlayWidget& w : m_Game->TakeShot().m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Id == "DragLayoutClose" && (close == nullptr || w.m_Y0 < close->m_Y0))
                close = &w;
        if (close == nullptr)
            play_fail("the staff list has no close button drawn");
        m_Game->Tap(close->CentreX(), close->CentreY());
        play_nap(0.5);
    }
    // Their window moves aside by its title, off the path.
    const PlayWidget title = WaitWidget("DragLayoutTitleName", false, 5.0);
    m_Game->Drag({{title.CentreX(), title.CentreY()}, {WIDTH - 170, title.CentreY()}});
    Hover(tileX, tileY);
    play_xdotool({"click", "1"});
    for (int waits = 0;; ++waits) {
        play_nap(0.3);
        const std::string staff = m_Game->TakeShot().m_Park.at("staff");
        if (staff.find(held) == std::string::npos && staff != before)
            break;
        if (waits >= 15)
            play_fail("a click on tile " + std::to_string(tileX) + "," + std::to_string(tileY) +
                      " did not put the staff down: staff=" + staff);
    }
    CloseWindows();
}

void Scenario::RideWindow(const std::string& name) {
    size_t from = m_Game->Mark();
    TapWidget("Main01Rides");
    m_Game->WaitExact("layout open " + std::to_string(RIDE_LIST), from, 10.0);
    play_nap(0.5);
    from = m_Game->Mark();
    TapWidget(name, true);
    m_Game->WaitExact("layout open " + std::to_string(RIDE_WINDOW), from, 10.0);
    play_nap(0.5);
}

void Scenario::OpenAndRun() {
    ClearHints();
    // The coaster opens from its window: closed, then tested, then open.
    RideWindow("Looping Coaster 1");
    const auto start = PlayClock::now();
    for (int tries = 0;; ++tries) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (play_ride_field(shot.m_Park, 2, m_Coaster) == RIDE_OPEN)
            break;
        if (tries >= 4)
            play_fail("the coaster's status is " + std::to_string(play_ride_field(shot.m_Park, 2, m_Coaster)) +
                      ", not open");
        TapWidget("RideInfoState");
        play_nap(0.5);
    }
    CloseWindows();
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
    CloseWindows();
    // The fastest speed from the speed selector.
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
    // Guests ride the coaster and buy at the food and drink stalls (the park's guests arrive
    // hungry and thirsty: at the default needs the first buys come months in).
    std::string last;
    for (;;) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        const int riders = play_ride_field(shot.m_Park, 3, m_Coaster);
        const int food = play_ride_field(shot.m_Park, 3, m_Stalls["Burger Bar"]);
        const int drink = play_ride_field(shot.m_Park, 3, m_Stalls["Drinks Stall"]);
        last = "guests=" + shot.m_Park.at("guests") + " rides=" + shot.m_Park.at("rides");
        if (riders >= 1 && food >= 1 && drink >= 1)
            break;
        if (play_seconds_since(start) > 120.0) {
            const struct {
                int m_Count;
                const char* m_What;
            } wanted[] = {{riders, "riders on the coaster"},
                          {food, "buyers at the burger bar"},
                          {drink, "buyers at the drinks stall"}};
            std::string missing;
            for (const auto& w : wanted)
                if (w.m_Count < 1)
                    missing += std::string(missing.empty() ? " " : ", ") + w.m_What;
            play_fail("after 120 s no" + missing + ": " + last);
        }
        play_nap(2.0);
    }
    std::printf("the park running after %.1f s: %s\n", play_seconds_since(start), last.c_str());
}

// The ride window's ratings tab shows the excitement, intensity and nausea the trace has.
void Scenario::Ratings() {
    ClearHints();
    RideWindow("Looping Coaster 1");
    TapWidget("RideInfoTab" + std::to_string(RATINGS_TAB));
    play_nap(0.6);
    const PlayGame::Shot shot = m_Game->TakeShot();
    const std::string ratings = shot.m_Park.at("ratings");
    int id = -1, e = 0, i = 0, n = 0;
    if (std::sscanf(ratings.c_str(), "%d:%d:%d:%d", &id, &e, &i, &n) != 4 || id != m_Coaster)
        play_fail("the coaster is not rated: ratings=" + ratings);
    const struct {
        const char* m_Key;
        int m_Value;
    } rows[] = {{"HUD_RIDE_EXCITEMENT_RATING", e}, {"HUD_RIDE_INTENSITY_RATING", i}, {"HUD_RIDE_NAUSEA_RATING", n}};
    for (const auto& row : rows) {
        const PlayWidget* label = shot.m_Dump.FindText(Text(row.m_Key) + ":", WIDTH, HEIGHT);
        if (label == nullptr)
            play_fail("the ratings tab shows no \"" + Text(row.m_Key) + "\"");
        std::string value;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Type == "GUIText" && w.m_X0 > label->m_X1 && w.CentreY() == label->CentreY() &&
                !w.m_Text.empty())
                value = w.m_Text;
        char want[32];
        std::snprintf(want, sizeof want, "%d.%02d", row.m_Value / 100, row.m_Value % 100);
        if (value.rfind(want, 0) != 0)
            play_fail("the ratings tab shows " + Text(row.m_Key) + " \"" + value + "\", the trace " + want);
        std::printf("%s: %s\n", Text(row.m_Key).c_str(), value.c_str());
    }
    CloseWindows();
}

// The park window's objective tab states the scenario's objective.
void Scenario::Objective() {
    size_t from = m_Game->Mark();
    TapWidget("Main01Park");
    m_Game->WaitExact("layout open " + std::to_string(PARK_WINDOW), from, 10.0);
    TapWidget("ParkInfoTab" + std::to_string(OBJECTIVE_TAB));
    play_nap(0.6);
    std::string objective;
    for (const PlayWidget& w : m_Game->TakeShot().m_Dump.m_Widgets)
        if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text.find("500 guests") != std::string::npos)
            objective = w.m_Text;
    if (objective.empty())
        play_fail("the objective tab does not show the objective of 500 guests");
    std::printf("the objective: %s\n", objective.c_str());
    CloseWindows();
}

void Scenario::SaveQuitLoad() {
    ClearHints();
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
    m_Game->Type("My Coaster Park");
    m_Game->Key("Return");
    m_Game->WaitExact("layout close " + std::to_string(KEYBOARD), from, 10.0);
    from = m_Game->Mark();
    TapWidget("SaveGameSave");
    const size_t saved = m_Game->WaitLine([](const std::string& l) { return l.rfind("park after=save ", 0) == 0; },
                                          from, 60.0, "park line after the save");
    const std::map<std::string, std::string> before = play_parse_park(m_Game->TraceLines()[saved]);
    struct stat st {};
    if (stat((m_Work + "/data/parkwright/My Coaster Park.sv6").c_str(), &st) != 0 || st.st_size <= 0)
        play_fail("no \"My Coaster Park.sv6\" in the documents folder");
    // Quit to the front end.
    from = m_Game->Mark();
    if (!m_Game->LayoutOpen(PAUSE)) {
        TapWidget("Main01Pause");
        m_Game->WaitExact("layout open " + std::to_string(PAUSE), from, 10.0);
    }
    from = m_Game->Mark();
    TapWidget("PauseQuit");
    m_Game->WaitExact("layout open " + std::to_string(YES_NO), from, 10.0);
    TapIdEnding("DialogYes", 10.0);
    m_Game->WaitExact("layout open " + std::to_string(MAIN_MENU), from, 60.0);
    MainMenu();
    // Loaded from the menu's load screen by its name.
    from = m_Game->Mark();
    m_Game->Tap(WIDTH / 2, HEIGHT - 120);
    play_nap(0.4);
    TapWidget(Text("HUD_FRONTEND_LOAD_PARK"), true);
    m_Game->WaitExact("layout open " + std::to_string(LOAD_GAME), from, 15.0);
    play_nap(0.5);
    TapWidget("My Coaster Park", true);
    play_nap(0.5);
    from = m_Game->Mark();
    TapWidget("LoadGameLoad");
    const size_t loaded = m_Game->WaitLine(
        [](const std::string& l) { return l.rfind("park after=load name=\"" + std::string(PARK) + "\"", 0) == 0; },
        from, 60.0, "load of the saved park");
    const std::map<std::string, std::string> after = play_parse_park(m_Game->TraceLines()[loaded]);
    const std::vector<std::string> differ = play_park_differences(before, after);
    if (!differ.empty()) {
        std::string list;
        for (const std::string& key : differ)
            list += " " + key + ": " + (before.count(key) ? before.at(key) : "-") + " -> " +
                    (after.count(key) ? after.at(key) : "-");
        play_fail("the loaded park differs from the saved one:" + list);
    }
    m_Game->WaitExact("layout open " + std::to_string(MAIN01), from, 30.0);
    m_Game->WaitExact("layout close " + std::to_string(LOADING_HINT), loaded, 30.0);
    // The park goes on: its date moves.
    const std::string date = after.at("date");
    for (int waits = 0;; ++waits) {
        play_nap(0.5);
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (shot.m_Park.count("date") && shot.m_Park.at("date") != date)
            break;
        if (waits >= 20)
            play_fail("the loaded park's date stays at " + date);
    }
}

// ---- Step 5: a scenario made in the scenario editor ----
// A small scenario: the looping coaster chosen beside the default set, the map cut down, the
// entrance with the land it takes owned and a path to the edge, the coaster among the rides
// the park starts with, the guest objective raised; saved under a typed name, found in the
// picker under it and started: its objective is the one set, and the selector offers the
// coaster.

constexpr const char* MADE = "Loop Valley";
constexpr const char* MADE_COASTER = "Looping Coaster";
// The new map cut down to this size; the park by its south-west edge, land 14 steps up.
constexpr int MADE_MAP = 80, MADE_GATE_X = 77, MADE_GATE_Y = 74;
constexpr int EDITOR_LANDSCAPE = 54, EDITOR_MAP = 47, EDITOR_OPTIONS = 56, EDITOR_OBJECTIVE = 57, EDITOR_SAVE = 59,
              STATUS_DESIGNER = 6;

void Scenario::QuitToMenu() {
    if (m_Game->LayoutOpen(MAIN01)) {
        ClearHints();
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
    }
    MainMenu();
}

void Scenario::ChooseScenario(const std::string& name) {
    int turns = 0;
    for (int tries = 0;; ++tries) {
        if (tries >= 16)
            play_fail("the \"" + name + "\" row could not be chosen (" + std::to_string(turns) +
                      " turns of the wheel)");
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* list = shot.m_Dump.FindId("ScenarioPickerList", WIDTH, HEIGHT);
        if (list == nullptr)
            play_fail("the picker shows no list");
        const PlayWidget* row = nullptr;
        bool shown = false;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text == name) {
                if (w.m_X0 >= list->m_X1)
                    shown = true;
                else
                    row = &w;
            }
        if (shown)
            return;
        // A row wholly inside the list is tapped; one outside it (or none yet) wheels the list on.
        if (row != nullptr && row->m_Y0 >= list->m_Y0 && row->m_Y1 <= list->m_Y1) {
            m_Game->Tap(row->CentreX(), row->CentreY());
        } else {
            if (row == nullptr && turns >= 8)
                play_fail("the other scenarios have no \"" + name + "\" row (" + shot.m_Png + ")");
            m_Game->MoveTo(list->CentreX(), list->CentreY());
            play_nap(0.2);
            play_xdotool(
                {"click", "--repeat", "3", "--delay", "60", row != nullptr && row->m_Y1 < list->m_Y0 ? "4" : "5"});
            ++turns;
        }
        play_nap(0.5);
    }
}

int Scenario::FindRideItem(int tab, const std::string& name) {
    std::string seen;
    // The tab asked for first, then the others the selector draws.
    for (int k = -1; k < 8; ++k) {
        const int at = k < 0 ? tab : k;
        if (k == tab)
            continue;
        const PlayGame::Shot tabs = m_Game->TakeShot();
        if (tabs.m_Dump.FindId("RideSelectorTab" + std::to_string(at), WIDTH, HEIGHT) == nullptr)
            continue;
        TapWidget("RideSelectorTab" + std::to_string(at));
        play_nap(0.5);
        for (int item = 0;; ++item) {
            const PlayGame::Shot shot = m_Game->TakeShot();
            const PlayWidget* button = shot.m_Dump.FindId("RideSelectorItem" + std::to_string(item), WIDTH, HEIGHT);
            if (button == nullptr)
                break;
            m_Game->MoveTo(button->CentreX(), button->CentreY());
            play_nap(0.4);
            std::string shown;
            for (const PlayWidget& w : m_Game->TakeShot().m_Dump.m_Widgets)
                if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Layer == button->m_Layer && w.m_Y0 > button->m_Y1 &&
                    !w.m_Text.empty()) {
                    shown = w.m_Text;
                    break;
                }
            if (shown == name)
                return item;
            seen += " " + std::to_string(at) + ":\"" + shown + "\"";
        }
    }
    std::printf("the ride selector offers%s\n", seen.c_str());
    return -1;
}

void Scenario::EditorScenario() {
    QuitToMenu();
    EditorStart();
    ChooseObject(MADE_COASTER);
    play_nap(0.4);
    size_t from = m_Game->Mark();
    TapWidget("EditObjectNext");
    m_Game->WaitExact("layout open " + std::to_string(EDITOR_LANDSCAPE), from, 30.0);
    m_Game->WaitExact("layout open " + std::to_string(EDITOR_MAP), from, 30.0);
    play_nap(0.5);
    EditorMakeLand(MADE_MAP, MADE_GATE_X, MADE_GATE_Y, LAND);
    ClearHints();
    MoveInvention(MADE_COASTER, "Bottom", "EdtInventionListUp");
    from = m_Game->Mark();
    TapWidget("EditInventionNext");
    m_Game->WaitExact("layout open " + std::to_string(EDITOR_OPTIONS), from, 10.0);
    play_nap(0.6);
    from = m_Game->Mark();
    TapWidget("EditOptionsNext");
    m_Game->WaitExact("layout open " + std::to_string(EDITOR_OBJECTIVE), from, 10.0);
    play_nap(0.6);
    // The objective's guests raised by its plus button.
    const PlayWidget before = WaitWidget("EdtObjectiveGuestsValue", false, 5.0);
    TapWidget("EdtObjectiveGuestsPlus");
    play_nap(0.3);
    const PlayWidget plus = WaitWidget("EdtObjectiveGuestsPlus", false, 5.0);
    m_Game->Tap(plus.CentreX(), plus.CentreY());
    play_nap(0.4);
    const PlayWidget after = WaitWidget("EdtObjectiveGuestsValue", false, 5.0);
    const auto number = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::atoi(text.c_str());
    };
    if (number(after.m_Text) <= number(before.m_Text))
        play_fail("the plus button left the objective's guests at \"" + after.m_Text + "\" (from \"" + before.m_Text +
                  "\")");
    m_MadeGuests = after.m_Text;
    from = m_Game->Mark();
    TapWidget("EditObjectiveNext");
    m_Game->WaitExact("layout open " + std::to_string(EDITOR_SAVE), from, 10.0);
    play_nap(0.5);
    TypeName("SaveLandscapeKeyboard", MADE);
    from = m_Game->Mark();
    TapWidget("SaveLandscapeSave");
    // Saved, the editor quits to the front end.
    m_Game->WaitExact("layout open " + std::to_string(MAIN_MENU), from, 60.0);
    struct stat st {};
    if (stat((m_Work + "/data/parkwright/" + MADE + ".sc6").c_str(), &st) != 0 || st.st_size <= 0)
        play_fail(std::string("no \"") + MADE + ".sc6\" in the documents folder");
}

void Scenario::EditorScenarioPlayed() {
    MainMenu();
    m_Game->Tap(WIDTH / 2, HEIGHT - 120);
    play_nap(0.4);
    size_t from = m_Game->Mark();
    TapWidget("MainMenuStart");
    m_Game->WaitExact("layout open " + std::to_string(PICKER), from, 15.0);
    TapWidget("ScenarioPickerOther");
    play_nap(0.5);
    ChooseScenario(MADE);
    from = m_Game->Mark();
    TapWidget("ScenarioPickerPlay");
    const size_t loaded = m_Game->WaitLine([](const std::string& l) { return l.rfind("park after=load ", 0) == 0; },
                                           from, 60.0, std::string("load of \"") + MADE + "\"");
    const std::map<std::string, std::string> park = play_parse_park(m_Game->TraceLines()[loaded]);
    if (park.at("gates") != std::to_string(MADE_GATE_X) + "," + std::to_string(MADE_GATE_Y))
        play_fail("the scenario's entrance is at " + park.at("gates"));
    m_Game->WaitExact("layout open " + std::to_string(MAIN01), from, 30.0);
    // The park window opens on its objective tab: the guests set in the editor.
    m_Game->WaitExact("layout open " + std::to_string(PARK_WINDOW), from, 30.0);
    play_nap(0.6);
    std::string objective;
    for (const PlayWidget& w : m_Game->TakeShot().m_Dump.m_Widgets)
        if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text.find(m_MadeGuests + " guests") != std::string::npos)
            objective = w.m_Text;
    if (objective.empty())
        play_fail("the objective tab does not show the objective of " + m_MadeGuests + " guests");
    std::printf("the made scenario's objective: %s\n", objective.c_str());
    from = m_Game->Mark();
    TapWidget("DragLayoutClose");
    m_Game->WaitExact("layout close " + std::to_string(PARK_WINDOW), from, 10.0);
    play_nap(0.5);
    ClearHints();
    // The coaster chosen is offered from the start.
    from = m_Game->Mark();
    TapWidget("Main02Rides");
    m_Game->WaitExact("layout open " + std::to_string(RIDE_SELECTOR), from, 10.0);
    play_nap(0.4);
    if (FindRideItem(COASTER_TAB, MADE_COASTER) < 0)
        play_fail(std::string("the ride selector does not offer the \"") + MADE_COASTER +
                  "\" the scenario was made with");
    CloseWindows();
}

// ---- Step 6: a track design made in the track designer, placed in a park ----
// The designer's elevated railway built round a loop of right turns with its entrance and exit,
// tested until rated, saved from its ratings tab under a typed name; then in the coaster park
// the selector counts the design, its list shows it by name, and it is placed and built as a
// railway with the design's length of track.

constexpr const char* DESIGN = "Valley Loop";
// The designer offers every ride it can design; its railway is one the coaster park offers too.
constexpr const char* DESIGN_RIDE = "Elevated Railway";
constexpr int TRANSPORT_TAB = 0, RIDE_DESIGN = 27, RIDE_DESIGN_PLACE = 28, MESSAGE = 10;

void Scenario::DesignerBuild() {
    QuitToMenu();
    m_Game->Tap(WIDTH / 2, HEIGHT - 120);
    play_nap(0.4);
    TapWidget("MainMenuTools");
    play_nap(0.6);
    size_t from = m_Game->Mark();
    TapWidget("MainMenuDesigner");
    m_Game->WaitExact("status " + std::to_string(STATUS_DESIGNER), from, 60.0);
    // The designer opens with its ride selector.
    m_Game->WaitExact("layout open " + std::to_string(RIDE_SELECTOR), from, 30.0);
    play_nap(0.5);
    ClearHints();
    const int item = FindRideItem(TRANSPORT_TAB, DESIGN_RIDE);
    if (item < 0)
        play_fail(std::string("the designer's ride selector offers no \"") + DESIGN_RIDE + "\"");
    from = m_Game->Mark();
    TapWidget("RideSelectorItem" + std::to_string(item));
    m_Game->WaitExact("layout open " + std::to_string(CONSTRUCTION), from, 10.0);
    play_nap(0.5);
    ClearHints();
    MoveWindowAside();
    // The station near the middle of the view: the tile whose centre is closest to a point left
    // of the window's middle, so the loop east and north of it stays in the window.
    const PlayView view = m_Game->View();
    int sx = -1, sy = -1, best = 1 << 30;
    for (int x = 1; x < 255; ++x)
        for (int y = 1; y < 255; ++y) {
            int wx = 0, wy = 0;
            play_tile_to_window(view, x, y, LAND, wx, wy);
            const int d = std::abs(wx - WIDTH / 3) + std::abs(wy - HEIGHT * 2 / 3);
            if (d < best) {
                best = d;
                sx = x;
                sy = y;
            }
        }
    m_PlaceX = -1;
    m_Design = Circuit(sx, sy, true);
    m_DesignX = sx;
    m_DesignY = sy;
    TapWidget("RideConsEntrance");
    play_nap(0.4);
    PlaceBeside(sx + 1, sy - 1, Text("HUD_RIDE_BUILD_ENTRANCE"));
    PlaceBeside(sx + 1, sy - 2, Text("HUD_RIDE_BUILD_EXIT"));
    const PlayGame::Shot shot = m_Game->TakeShot();
    m_DesignTrack = shot.m_Park.at("track");
    std::printf("the design's ride: track=%s\n", m_DesignTrack.c_str());
}

void Scenario::DesignerSave() {
    CloseWindows();
    // The test at the fastest speed, from the speed pop-up beside the pause menu.
    size_t from = m_Game->Mark();
    TapWidget("Main01Pause");
    m_Game->WaitExact("layout open " + std::to_string(SPEED_SELECTOR), from, 10.0);
    TapWidget("EditorSpeedPopUpSpeedSelector3");
    play_nap(0.3);
    if (m_Game->LayoutOpen(PAUSE)) {
        from = m_Game->Mark();
        TapWidget("Main01Pause");
        m_Game->WaitExact("layout close " + std::to_string(PAUSE), from, 10.0);
    }
    // Its window by a click on its station (the designer has no ride list); tested from there
    // until the ratings are in.
    for (int tries = 0; !m_Game->LayoutOpen(RIDE_WINDOW); ++tries) {
        if (tries >= 3)
            play_fail("a click on the railway's station opened no ride window");
        from = m_Game->Mark();
        Hover(m_DesignX, m_DesignY - 1);
        play_xdotool({"click", "1"});
        try {
            m_Game->WaitExact("layout open " + std::to_string(RIDE_WINDOW), from, 3.0);
        } catch (const PlayStepFailed&) {
        }
    }
    play_nap(0.5);
    for (int tries = 0;; ++tries) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (play_ride_field(shot.m_Park, 2, m_Design) >= 2)
            break;
        if (tries >= 4)
            play_fail("the designer's coaster's status is " +
                      std::to_string(play_ride_field(shot.m_Park, 2, m_Design)) + ", not testing");
        TapWidget("RideInfoState");
        play_nap(0.5);
    }
    TapWidget("RideInfoTab" + std::to_string(RATINGS_TAB));
    play_nap(0.4);
    const auto start = PlayClock::now();
    for (;;) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (shot.m_Park.at("ratings").rfind(std::to_string(m_Design) + ":", 0) == 0 &&
            shot.m_Dump.FindId("RideInfoSaveRideDesign", WIDTH, HEIGHT) != nullptr)
            break;
        if (play_seconds_since(start) > 90.0)
            play_fail("no ratings and no save button after 90 s of testing: ratings=" + shot.m_Park.at("ratings"));
        play_nap(1.0);
    }
    TapWidget("RideInfoSaveRideDesign");
    play_nap(0.4);
    from = m_Game->Mark();
    TapWidget(Text("HUD_RIDE_SAVE_DESIGN"), true);
    m_Game->WaitExact("layout open " + std::to_string(SAVE_TRACK), from, 10.0);
    play_nap(0.4);
    TypeName("SaveTrackKeyboard", DESIGN);
    from = m_Game->Mark();
    TapWidget("SaveTrackSave");
    m_Game->WaitExact("layout close " + std::to_string(SAVE_TRACK), from, 10.0);
    const std::string file = m_Work + "/data/parkwright/" + DESIGN + ".td6";
    for (int waits = 0;; ++waits) {
        struct stat st {};
        if (stat(file.c_str(), &st) == 0 && st.st_size > 0)
            break;
        if (waits >= 20)
            play_fail(std::string("no \"") + DESIGN + ".td6\" in the documents folder after the save");
        play_nap(0.25);
    }
    // The message says so; a tap takes it away.
    from = m_Game->Mark();
    TapWidget(std::string(DESIGN) + "\n" + Text("HUD_RIDE_HAS_BEEN_SAVED"), true);
    m_Game->WaitExact("layout close " + std::to_string(MESSAGE), from, 10.0);
}

void Scenario::DesignPlaced() {
    // The designer quits to the front end from its pause menu; the coaster park is picked.
    CloseWindows();
    size_t from = m_Game->Mark();
    TapWidget("Main01Pause");
    m_Game->WaitExact("layout open " + std::to_string(PAUSE), from, 10.0);
    from = m_Game->Mark();
    TapWidget("PauseEditorQuit");
    m_Game->WaitExact("layout open " + std::to_string(YES_NO), from, 10.0);
    TapIdEnding("DialogYes", 10.0);
    m_Game->WaitExact("layout open " + std::to_string(MAIN_MENU), from, 60.0);
    MainMenu();
    Pick();
    const std::string ridesBefore = m_Game->TakeShot().m_Park.at("rides");
    // The selector counts the design of the railway; choosing the railway opens the design list.
    from = m_Game->Mark();
    TapWidget("Main02Rides");
    m_Game->WaitExact("layout open " + std::to_string(RIDE_SELECTOR), from, 10.0);
    play_nap(0.4);
    const int item = FindRideItem(TRANSPORT_TAB, DESIGN_RIDE);
    if (item < 0)
        play_fail(std::string("the park's ride selector offers no \"") + DESIGN_RIDE + "\"");
    const std::string count = "1 " + Text("HUD_RIDE_DESIGN_AVAILABLE");
    if (m_Game->TakeShot().m_Dump.FindText(count, WIDTH, HEIGHT) == nullptr)
        play_fail("the ride selector does not show \"" + count + "\" for the railway");
    from = m_Game->Mark();
    TapWidget("RideSelectorItem" + std::to_string(item));
    m_Game->WaitExact("layout open " + std::to_string(RIDE_DESIGN), from, 10.0);
    play_nap(0.5);
    ClearHints();
    const std::string row = std::string("\"") + DESIGN + "\"";
    // A click on its row builds it: the placement window takes the list's place.
    from = m_Game->Mark();
    TapWidget(row, true);
    m_Game->WaitExact("layout open " + std::to_string(RIDE_DESIGN_PLACE), from, 10.0);
    play_nap(0.5);
    ClearHints();
    // The ghost east of the path, off it; a click there builds the ride, and its window opens.
    const PlayWidget title = WaitWidget("DragLayoutTitle", false, 5.0);
    m_Game->Drag({{title.CentreX(), title.CentreY()}, {WIDTH - 150, title.CentreY()}});
    Hover(m_GateX + 6, m_GateY - 6);
    from = m_Game->Mark();
    play_xdotool({"click", "1"});
    m_Game->WaitExact("layout close " + std::to_string(RIDE_DESIGN_PLACE), from, 10.0);
    m_Game->WaitExact("layout open " + std::to_string(RIDE_WINDOW), from, 10.0);
    // A new ride, of the railway's type, with the design's length of track.
    const PlayGame::Shot shot = m_Game->TakeShot();
    const std::string rides = shot.m_Park.at("rides");
    if (rides == ridesBefore)
        play_fail("placing the design built no ride: rides=" + rides);
    const auto tiles = [](const std::string& track) {
        const size_t colon = track.rfind(':');
        return colon == std::string::npos ? std::string() : track.substr(colon + 1);
    };
    if (tiles(shot.m_Park.at("track")) != tiles(m_DesignTrack))
        play_fail("the placed design's track is " + shot.m_Park.at("track") + ", the designer's " + m_DesignTrack);
    std::printf("the placed design: rides=%s track=%s\n", rides.c_str(), shot.m_Park.at("track").c_str());
    CloseWindows();
}

int Scenario::Run() {
    const std::string bin = fs::path(m_Binary).parent_path().string();
    m_Table = play_read_file(bin + "/resources/HudText_US.mlt");
    if (m_Table.empty()) {
        std::printf("play: no text table at %s/resources/HudText_US.mlt\n", bin.c_str());
        return 1;
    }
    // Fresh player, config and home folders; the fixtures in the player's documents.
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
    const int hold = std::getenv("PLAY_HOLD") != nullptr ? std::atoi(std::getenv("PLAY_HOLD")) : 0;
    const auto start = PlayClock::now();
    PlayGame first(m_Binary, m_Work, 1);
    try {
        m_Game = &first;
        first.Start();
        Step(1, "front end", [&] {
            MainMenu();
            Pick();
        });
        Step(2, "build", [&] {
            Coaster();
            CloseWindows();
            const int sx = m_GateX + STALL_X_OFF;
            Stall("Burger Bar", sx, m_GateY - 3);
            Stall("Drinks Stall", sx, m_GateY - 4);
            Stall("Toilets", sx, m_GateY - 5);
            Hire(0, 0, m_GateX, m_GateY - 8);
            Hire(1, 1, m_GateX, m_GateY - 6);
        });
        Step(3, "open and run", [&] {
            OpenAndRun();
            Ratings();
            Objective();
        });
        Step(4, "save and load", [&] { SaveQuitLoad(); });
        Step(5, "editor", [&] {
            EditorScenario();
            EditorScenarioPlayed();
        });
        Step(6, "designer", [&] {
            DesignerBuild();
            DesignerSave();
            DesignPlaced();
        });
        if (hold > 0) {
            std::printf("holding\n");
            std::fflush(stdout);
            play_nap(hold);
        }
        first.Stop(30.0);
        m_Game = nullptr;
    } catch (const PlayStepFailed&) {
        if (hold > 0 && m_Game != nullptr) {
            std::printf("holding\n");
            std::fflush(stdout);
            play_nap(hold);
        }
        m_Game = nullptr;
        return 1;
    }
    std::printf("play: the scenario played in %.1f s\n", play_seconds_since(start));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1, last = 6;
    if (argc < 3 || argc > 4 ||
        (argc == 4 && (std::sscanf(argv[3], "%d-%d", &first, &last) != 2 || first < 1 || last < first))) {
        std::printf("usage: play_scenario GAME WORKDIR [FIRST-LAST]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    Scenario play(argv[1], fs::absolute(argv[2]).string());
    play.SetSteps(first, last);
    return play.Run();
}
