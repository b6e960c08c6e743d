#pragma once
// Test aids a driver outside the process plays the game by, both off unless the command line
// asks for them:
//   the trace, a file of one line per event, each line written whole with one write:
//     layout open <type> | layout close <type>   a screen appeared in or left its slot
//     status <kind>                              the session's status kind changed
//     pace <speed> <paused>                      the game speed (0-3) or its pause (0|1) changed
//     view <x> <y> <zoom> <rotation>             view 0 moved: the world's screen point at the
//                                                window's top-left pixel, world units a pixel
//     park after=<load|save|shot> <key>=<value> ...   the park as saved, as loaded before its
//                                                first tick, or as a shot of a played park shows it
//     construction <ride> <state> <x> <y> <z> <direction>   the ride construction's state
//                                                changed: its open end (or placement point) in
//                                                tiles and land steps, direction 0-7;
//                                                "construction none" when it ends
//     shot <n>                                   shot n is in its folder
//   the shots: on request (a flag a signal handler may set) the next presented frame goes to
//   "<folder>/shot-<n>.png" and the open screens and widget tree to "<folder>/shot-<n>.txt",
//   each written to a temporary name and renamed into place.
// Main thread only, but RequestShot, which only sets an atomic flag.
#include <cstdint>
#include <string>
#include <vector>

class GUIManager;
class iPhoneEAGLView;

// The park's facts a save and the load after it must agree on.
struct HudParkFacts {
    std::string m_Name;
    uint32_t m_MonthYear = 0, m_MonthProgress = 0;
    int64_t m_Cash = 0, m_Loan = 0;
    bool m_Open = false;
    uint32_t m_GuestsInPark = 0;
    int m_PathTiles = 0;
    std::string m_Rides;      // "id:type:status:customers" joined by ';'
    std::string m_Gates;      // the park entrances' tiles "x,y" joined by ';'
    std::string m_Entrances;  // the rides' entrance tiles
    std::string m_Exits;      // the rides' exit tiles
    std::string m_Track;      // "id:tiles" of each ride with track, ghosts left out
    std::string m_Ratings;    // "id:excitement:intensity:nausea" (hundredths) of each rated ride
    std::string m_Staff;      // "type:x,y" of each staff member, the tile where they stand, "-" when held
    uint64_t m_MapHash = 0;   // of every tile's elements, ghosts left out
    int m_Rain = 0;           // the overlay the views draw: 0 none, 1 light rain, 2 heavy
};

// The facts of the park in the game state now.
HudParkFacts hud_park_facts();
// "name=\"...\" date=... cash=... loan=... open=0|1 guests=... paths=... rides=... gates=... entrances=...
// exits=... track=... ratings=... staff=... rain=0|1|2 map=<16 hex digits>"; empty lists as "-".
std::string hud_park_facts_line(const HudParkFacts& facts);

class HudTrace {
public:
    HudTrace() = default;
    ~HudTrace();
    HudTrace(const HudTrace&) = delete;
    HudTrace& operator=(const HudTrace&) = delete;

    // Both aids from the command line's values (empty: that aid stays off); with a shot folder
    // SIGUSR1 requests a shot. False with a reason when either cannot be had.
    bool Start(const std::string& tracePath, const std::string& shotFolder, std::string& error);
    // The trace file, made empty. False with a reason when it cannot be made.
    bool OpenTrace(const std::string& path, std::string& error);
    // The shots' folder, which must exist. False with a reason when it is not a folder.
    bool SetShotFolder(const std::string& folder, std::string& error);
    bool IsActive() const { return m_Fd >= 0 || !m_ShotFolder.empty(); }

    // Safe in a signal handler: the next Poll arms a capture.
    static void RequestShot();

    // Once a frame after the engine's update and draw: the trace's events, and a requested
    // shot once a frame was presented after the request.
    void Poll(iPhoneEAGLView* view, GUIManager* gui);
    // A line of the trace (a newline is added).
    void Line(const std::string& text);

private:
    void PollLayouts();
    void PollStatus();
    void PollPace();
    void PollView();
    void PollConstruction();
    void PollShot(iPhoneEAGLView* view, GUIManager* gui);
    bool WriteShot(iPhoneEAGLView* view, GUIManager* gui, std::string& error);

    int m_Fd = -1;
    std::string m_ShotFolder;
    int m_ShotCount = 0;
    bool m_ShotArmed = false;
    int m_ArmedAtPresent = 0;
    std::vector<int> m_LayoutTypes;  // the type in each slot, -1 when free
    std::vector<const void*> m_LayoutSlots;
    int m_Status = -1;
    std::string m_Pace;
    std::string m_View;
    std::string m_Construction;
};
