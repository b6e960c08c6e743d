/*
 * Reports the running game to an outside reader through a line-based trace file and, on SIGUSR1,
 * through screenshots with a text description. Start opens the file and installs the signal
 * handler; after that repeated calls of Poll do the work. Its steps compare the current state with
 * what they last wrote and add a line only on a change. A shot takes more than one Poll: the
 * signal sets a flag, one Poll turns frame capture on, and a later one, after a new present,
 * writes the files. hud_park_facts supplies the park summary that follows a load, a save or a shot
 * taken during play.
 */
#include "hud/HudTrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/GameState.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/drawing_target.h"
#include "game/paint/game_view_list.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "game/rides/ride_construction.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudWidgetDump.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/PngFile.h"

namespace {

// A signal handler may set it: lock-free by the static check.
std::atomic<bool> s_ShotRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The tile is packed with x in the low byte and y in the high byte: 0x0A05 is added as "5,10".
void append_tile(std::string& list, uint16_t tile) {
    if (!list.empty())
        list += ';';
    list += std::to_string(tile & 0xFF) + "," + std::to_string(tile >> 8);
}

// FNV-1a, 64 bits.
void hash_bytes(uint64_t& h, const void* data, size_t length) {
    // The running value lives in h, so several calls in a row give the same result as one call
    // over the joined bytes. The multiplication is meant to wrap at 64 bits.
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < length; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}

}  // namespace

// Takes a snapshot in several passes: the rides, the gates, one walk over the whole map, the rides
// again for what the walk counted, and the staff. The list fields are built as ';'-separated text,
// ready for hud_park_facts_line.
HudParkFacts hud_park_facts() {
    HudParkFacts f;
    const ParkState& park = g_GameState.m_Park;
    char name[256] = "";
    GameTextArgs args{};
    // The second argument is a byte offset: the first 16-bit value fills bytes 0 and 1, so the
    // next goes to 2. Both must be set before format_string reads them.
    game_text_args_set_u16(args, 0, park.m_Head.m_NameArg0);
    game_text_args_set_u16(args, 2, park.m_Head.m_NameArg1);
    format_string(park.m_Head.m_NameId, name, sizeof name, &args);
    f.m_Name = name;
    f.m_MonthYear = g_GameState.m_Date.m_MonthYear;
    f.m_MonthProgress = g_GameState.m_Date.m_MonthProgress;
    f.m_Cash = park.m_Finance.m_Cash;
    f.m_Loan = park.m_Finance.m_Loan;
    f.m_GuestsInPark = park.m_GuestsInPark;
    f.m_Open = (park.m_Head.m_Flags & PARK_FLAG_OPEN) != 0;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride& r = park.m_Rides[i];
        // Unused slots are skipped but still counted, so the number in the list is the ride's
        // slot: rides in slots 0 and 3 appear as 0 and 3.
        if (r.m_Type == RIDE_TYPE_NONE)
            continue;
        if (!f.m_Rides.empty())
            f.m_Rides += ';';
        f.m_Rides += std::to_string(i) + ":" + std::to_string(r.m_Type) + ":" + std::to_string(r.m_Status) + ":" +
                     std::to_string(r.m_TotalCustomers);
        for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
            // The tiles of all rides share one list in ride and station order, without the ride's
            // number.
            if (r.m_Entrances[s] != RIDE_TILE_NONE)
                append_tile(f.m_Entrances, r.m_Entrances[s]);
            if (r.m_Exits[s] != RIDE_TILE_NONE)
                append_tile(f.m_Exits, r.m_Exits[s]);
        }
    }
    // Filled during the map walk and read only after it. It counts track elements, so two on the
    // same tile add two.
    int trackTiles[RIDE_COUNT] = {};
    // Converts map units to tiles and packs them as append_tile expects: (160, 320) becomes 5 | 10
    // << 8 = 2565, listed as "5,10". The packing holds for tile numbers up to 255.
    for (const ParkEntrance& e : park.m_Head.m_Entrances)
        if (e.m_X != PARK_ENTRANCE_NONE)
            append_tile(f.m_Gates, uint16_t((e.m_X / 32) | (e.m_Y / 32) << 8));
    uint64_t h = 1469598103934665603ull;
    const int size = map_get_size();
    // The order, row by row and then up each tile's element list, is part of the hash. Walking the
    // map differently would change the result for the same park.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool path = false;
            for (TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr; e = map_next_element(e)) {
                // Skipped before anything is counted or hashed, so ghost elements change neither
                // the numbers nor the hash.
                if (tile_element_is_ghost(e))
                    continue;
                // A flag for the tile, not a count: several path elements above each other add one
                // to m_PathTiles.
                path = path || tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH;
                // The ride number comes out of the element, so it is checked before it is used as
                // an index into trackTiles.
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) < RIDE_COUNT)
                    ++trackTiles[track_element_get_ride(e)];
                // The position goes into the hash with each element, so the same element on
                // another tile gives a different value. A tile with no elements adds nothing.
                const int at[2] = {x, y};
                hash_bytes(h, at, sizeof at);
                hash_bytes(h, e->m_Bytes, sizeof e->m_Bytes);
            }
            f.m_PathTiles += path ? 1 : 0;
        }
    f.m_MapHash = h;
    // A second pass, because the track counts are complete only now. Rides without track are left
    // out of that list.
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride& r = park.m_Rides[i];
        if (r.m_Type == RIDE_TYPE_NONE)
            continue;
        if (trackTiles[i] > 0) {
            if (!f.m_Track.empty())
                f.m_Track += ';';
            f.m_Track += std::to_string(i) + ":" + std::to_string(trackTiles[i]);
        }
        // The excitement rating alone decides whether a ride has ratings; intensity and nausea are
        // then listed with it.
        if (r.m_Excitement != RIDE_RATING_NONE) {
            if (!f.m_Ratings.empty())
                f.m_Ratings += ';';
            f.m_Ratings += std::to_string(i) + ":" + std::to_string(r.m_Excitement) + ":" +
                           std::to_string(r.m_Intensity) + ":" + std::to_string(r.m_Nausea);
        }
    }
    peep_for_each([&](const SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        if (p.m_PeepType != PEEP_TYPE_STAFF)
            return;
        if (!f.m_Staff.empty())
            f.m_Staff += ';';
        // 0x8000 as a signed 16-bit number is -32768, which is no place on the map. Such staff,
        // and those picked up, are listed with "-" instead of a tile.
        const bool held = p.m_State == PEEP_STATE_PICKED_UP || p.m_X == int16_t(0x8000);
        f.m_Staff += std::to_string(staff_type_of(p)) + ":" +
                     (held ? std::string("-") : std::to_string(p.m_X / 32) + "," + std::to_string(p.m_Y / 32));
    });
    f.m_Rain = park.m_Climate.m_CurrentEffect;
    return f;
}

std::string hud_park_facts_line(const HudParkFacts& f) {
    // An empty list is written as "-", so each key on the line has a value and can be split at
    // "=".
    const auto list = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(f.m_MapHash));
    std::string name;
    // The name stands in quotes on a single line. A quote in it would end the field early, and a
    // line break would cut the record in two.
    for (char c : f.m_Name)
        if (c != '"' && c != '\n' && c != '\r')
            name += c;
    return "name=\"" + name + "\" date=" + std::to_string(f.m_MonthYear) + "/" + std::to_string(f.m_MonthProgress) +
           " cash=" + std::to_string(f.m_Cash) + " loan=" + std::to_string(f.m_Loan) +
           " open=" + std::to_string(f.m_Open ? 1 : 0) + " guests=" + std::to_string(f.m_GuestsInPark) +
           " paths=" + std::to_string(f.m_PathTiles) + " rides=" + list(f.m_Rides) + " gates=" + list(f.m_Gates) +
           " entrances=" + list(f.m_Entrances) + " exits=" + list(f.m_Exits) + " track=" + list(f.m_Track) +
           " ratings=" + list(f.m_Ratings) + " staff=" + list(f.m_Staff) + " rain=" + std::to_string(f.m_Rain) +
           " map=" + hash;
}

HudTrace::~HudTrace() {
    if (m_Fd >= 0)
        close(m_Fd);
}

bool HudTrace::OpenTrace(const std::string& path, std::string& error) {
    // O_TRUNC empties a file left from an earlier run, O_APPEND puts each write at the current
    // end, O_CLOEXEC keeps the descriptor out of programs started by exec, and O_NOFOLLOW refuses
    // a path whose last part is a symbolic link.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot create the trace " + path + ": " + std::strerror(errno);
        return false;
    }
    // The old trace is closed only after the new one is open, so a failed call leaves the old one
    // in use.
    if (m_Fd >= 0)
        close(m_Fd);
    m_Fd = fd;
    return true;
}

bool HudTrace::SetShotFolder(const std::string& folder, std::string& error) {
    // The folder must already exist; it isn't created here. stat follows links, so a link to a
    // folder is accepted. On failure the previous folder stays set.
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "the shot folder " + folder + " is not a folder";
        return false;
    }
    m_ShotFolder = folder;
    return true;
}

// Runs inside the signal handler, so it may do no more than set the flag. Requests that arrive
// before a Poll takes the flag merge into one shot.
void HudTrace::RequestShot() { s_ShotRequested.store(true); }

namespace {

void on_shot_signal(int) { HudTrace::RequestShot(); }

}  // namespace

// An empty path leaves its part off. The trace is opened first, so it stays open even when the
// shot folder or the handler then fails.
bool HudTrace::Start(const std::string& tracePath, const std::string& shotFolder, std::string& error) {
    if (!tracePath.empty() && !OpenTrace(tracePath, error))
        return false;
    if (shotFolder.empty())
        return true;
    if (!SetShotFolder(shotFolder, error))
        return false;
    // Reached only with a shot folder; otherwise Start leaves the handling of SIGUSR1 as it was.
    struct sigaction action {};
    action.sa_handler = on_shot_signal;
    sigemptyset(&action.sa_mask);
    // Lets restartable system calls that the signal interrupts carry on instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    if (sigaction(SIGUSR1, &action, nullptr) != 0) {
        error = std::string("cannot take SIGUSR1: ") + std::strerror(errno);
        return false;
    }
    return true;
}

void HudTrace::Line(const std::string& text) {
    // Callers needn't check for a trace; shots, for instance, also work without one.
    if (m_Fd < 0)
        return;
    // One write a line: a reader polling the file never sees half of one.
    const std::string line = text + "\n";
    // The loop takes care of short writes and of signals, SIGUSR1 among them, that interrupt a
    // write. On any other error the rest of the line is dropped and nothing is reported.
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = write(m_Fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

// The shot step stands outside the check because it depends on the shot folder, not on the trace
// file.
void HudTrace::Poll(iPhoneEAGLView* view, GUIManager* gui) {
    if (m_Fd >= 0) {
        PollLayouts();
        PollStatus();
        PollPace();
        PollView();
        PollConstruction();
    }
    PollShot(view, gui);
}

void HudTrace::PollLayouts() {
    const HudLayoutManager* manager = g_HudLayoutManager;
    const int slots = HudLayoutManager::LAYOUT_SLOTS;
    // Only the first call adds entries; later calls keep the remembered values, since the size
    // stays the same.
    m_LayoutTypes.resize(slots, -1);
    m_LayoutSlots.resize(slots, nullptr);
    for (int slot = 0; slot < slots; ++slot) {
        const HudLayout* layout = manager != nullptr ? manager->GetLayout(slot) : nullptr;
        if (layout == m_LayoutSlots[size_t(slot)])
            continue;
        // The id was stored when the layout was opened, because the old object may be gone by now;
        // its pointer is only compared, not followed. A slot going from layout 7 to layout 9
        // writes "layout close 7" and then "layout open 9".
        if (m_LayoutTypes[size_t(slot)] >= 0)
            Line("layout close " + std::to_string(m_LayoutTypes[size_t(slot)]));
        m_LayoutSlots[size_t(slot)] = layout;
        m_LayoutTypes[size_t(slot)] = layout != nullptr ? layout->GetLayoutId() : -1;
        if (layout != nullptr)
            Line("layout open " + std::to_string(layout->GetLayoutId()));
    }
}

void HudTrace::PollStatus() {
    if (g_GameSession == nullptr)
        return;
    const int kind = g_GameSession->GetStatus().m_Kind;
    // Only the status at the time of the poll is seen: one that comes and goes between two polls
    // leaves no line.
    if (kind == m_Status)
        return;
    m_Status = kind;
    Line("status " + std::to_string(kind));
    // A finished load has run no tick yet, and a finished save has the state it wrote.
    if (kind == GAME_STATUS_LOAD_DONE || kind == GAME_STATUS_SAVE_DONE)
        Line(std::string("park after=") + (kind == GAME_STATUS_LOAD_DONE ? "load " : "save ") +
             hud_park_facts_line(hud_park_facts()));
}

void HudTrace::PollPace() {
    if (g_GameSession == nullptr)
        return;
    // The finished line is itself the remembered state, so one comparison covers both speed and
    // pause.
    const std::string line = "pace " + std::to_string(g_GameSession->GetGameSpeed()) + " " +
                             std::to_string(g_GameSession->IsPaused() ? 1 : 0);
    if (line == m_Pace)
        return;
    m_Pace = line;
    Line(line);
}

void HudTrace::PollView() {
    GameInterface* game = g_GameSession != nullptr ? g_GameSession->GetGameInterface() : nullptr;
    HelixEngine* engine = HelixEngine::GetInstance();
    GameViewList* views = game != nullptr ? game->GetViewList() : nullptr;
    if (views == nullptr || engine == nullptr)
        return;
    DrawingTarget target{};
    const GameViewBitmapInfo* info = views->GetBitmapInfo(0);
    // The requested width is a divisor below, so zero and negative sizes have to be turned away
    // first.
    if (info == nullptr || info->m_RequestedWidth <= 0 || info->m_Width <= 0 || !views->GetDrawingTarget(0, &target))
        return;
    // World units a buffer pixel, times buffer pixels a screen pixel; the view's top edge is
    // the screen's (its requested height counts from the screen's bottom).
    const double scale = double(1 << target.m_Zoom) * double(info->m_Width) / double(info->m_RequestedWidth);
    const double screenHeight = double(engine->GetConfig().m_ScreenHeight);
    // With a screen height of 768, a ScreenY of 20 and a requested height of 700, the gap above
    // the view is 48 screen pixels.
    const double topGap = screenHeight - double(info->m_ScreenY) - double(info->m_RequestedHeight);
    // Moves the origin from the view's corner to the screen's: with m_X 1000, m_ScreenX 10 and a
    // scale of 2, x is 980. A reader gets the position under a screen pixel as x + pixel x scale.
    const double x = double(target.m_X) - double(info->m_ScreenX) * scale;
    const double y = double(target.m_Y) - topGap * scale;
    char line[128];
    // The comparison uses the printed text, so a movement too small to change the rounded digits
    // writes no line.
    std::snprintf(line, sizeof line, "view %.2f %.2f %.4f %d", x, y, scale, views->GetRotation(0));
    if (m_View == line)
        return;
    m_View = line;
    Line(line);
}

void HudTrace::PollConstruction() {
    const RideConstructionGlobals& c = g_RideConstruction;
    std::string line = "construction none";
    if (c.m_Active && c.m_Ride != RIDE_CONSTRUCTION_NO_RIDE) {
        char text[128];
        // Positions are given in tiles of 32 units and heights in steps of 8: x 160, y 320, z 112
        // prints as 5 10 14.
        std::snprintf(text, sizeof text, "construction %d %d %d %d %d %d", int(c.m_Ride), int(c.m_State),
                      int(c.m_X / 32), int(c.m_Y / 32), int(c.m_Z / 8), c.m_Direction);
        line = text;
    }
    // Before the first construction nothing is said.
    if (line == m_Construction || (m_Construction.empty() && line == "construction none"))
        return;
    // Once a construction has been reported, its end writes "construction none" a single time.
    m_Construction = line;
    Line(line);
}

void HudTrace::PollShot(iPhoneEAGLView* view, GUIManager* gui) {
    // Returns before the flag is touched, so a request made while there is no context waits for a
    // later Poll.
    if (view == nullptr || view->GetContext() == nullptr)
        return;
    if (!m_ShotArmed) {
        // exchange reads and clears the flag in one step, so a signal arriving just after it isn't
        // lost but starts the next shot. The same goes for one that arrives while a shot is armed.
        if (m_ShotFolder.empty() || !s_ShotRequested.exchange(false))
            return;
        m_ShotArmed = true;
        m_ArmedAtPresent = view->GetContext()->GetPresentCount();
        view->SetCaptureFrames(true);
        return;
    }
    // Waits until the count has moved on from the one noted when capture was turned on, so that a
    // frame has been presented with capture active.
    if (view->GetContext()->GetPresentCount() == m_ArmedAtPresent)
        return;
    // Disarmed before the files are written, so a failed shot isn't tried again on the next Poll.
    m_ShotArmed = false;
    view->SetCaptureFrames(false);
    std::string error;
    if (!WriteShot(view, gui, error))
        engine_log("HudTrace: shot %d was not written: %s", m_ShotCount, error.c_str());
    // The park as the shot shows it, for a driver that compares a step's effect.
    if (g_GameSession != nullptr && g_GameSession->GetStatus().m_Kind >= GAME_STATUS_PLAYING_FIRST &&
        g_GameSession->GetStatus().m_Kind <= GAME_STATUS_PLAYING_LAST)
        Line("park after=shot " + hud_park_facts_line(hud_park_facts()));
    // Written after both files, so a reader that sees this line without "failed" can open them.
    // The text in error decides which form it takes.
    Line("shot " + std::to_string(m_ShotCount) + (error.empty() ? "" : " failed"));
    // Goes up after a failure too, which keeps the numbers in the trace and in the file names in
    // step.
    ++m_ShotCount;
}

bool HudTrace::WriteShot(iPhoneEAGLView* view, GUIManager* gui, std::string& error) {
    const std::string base = m_ShotFolder + "/shot-" + std::to_string(m_ShotCount);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    // The picture comes first: if it can't be read or written, no text file is produced for this
    // shot.
    if (!view->ReadPresentedFrame(rgba, width, height)) {
        error = "no frame was captured";
        return false;
    }
    if (!host::png_write_rgba(base + ".png", rgba.data(), rgba.size(), width, height, false, &error))
        return false;
    std::string text;
    if (const HudLayoutManager* manager = g_HudLayoutManager)
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
            if (const HudLayout* layout = manager->GetLayout(slot))
                text += "layout " + std::to_string(slot) + " " + std::to_string(layout->GetLayoutId()) + "\n";
    HelixEngine* engine = HelixEngine::GetInstance();
    // Without an engine the height of the captured frame stands in for the configured screen
    // height.
    const float screenHeight = engine != nullptr ? float(engine->GetConfig().m_ScreenHeight) : float(height);
    text += hud_dump_widgets_from_top(gui, screenHeight);
    return write_file_atomic(base + ".txt", text.data(), text.size(), &error);
}
