#pragma once
// The harness both play drivers share: children spawned with their own environment, xdotool,
// the game started with its test aids (a trace and shots on SIGUSR1) in a window of the X
// server the driver runs under, and the steps a journey is made of. Every wait has a
// deadline; a failed wait throws PlayStepFailed with its reason, which the step prints.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/play/PlayDriver.h"

extern char** environ;

using PlayClock = std::chrono::steady_clock;
constexpr int PLAY_WIDTH = 960, PLAY_HEIGHT = 640;

inline double play_seconds_since(PlayClock::time_point t) {
    return std::chrono::duration<double>(PlayClock::now() - t).count();
}
inline void play_nap(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

inline std::string play_read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct PlayStepFailed {
    std::string m_Reason;
};
[[noreturn]] inline void play_fail(const std::string& reason) { throw PlayStepFailed{reason}; }
// An input given again because the game did not show its effect: said, for a slow run's log.
inline void play_again(const std::string& what) {
    std::printf("  again: %s\n", what.c_str());
    std::fflush(stdout);
}

// A child from an argument vector, its output to `log` (or a pipe), its environment the
// driver's with `env` added.
inline pid_t play_spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
                        const std::string& log, int* pipeRead = nullptr) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (pipeRead != nullptr) {
        if (pipe(fds) != 0)
            return -1;
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
    } else if (!log.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& mine : env)
            replaced = replaced || entry.substr(0, entry.find('=') + 1) == mine.substr(0, mine.find('=') + 1);
        if (!replaced)
            environment.push_back(entry);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (pipeRead != nullptr) {
        close(fds[1]);
        *pipeRead = rc == 0 ? fds[0] : -1;
        if (rc != 0)
            close(fds[0]);
    }
    return rc == 0 ? pid : -1;
}

// Waits for the child up to the deadline; kills it (by its id) when it runs over. -1 then.
inline int play_wait_child(pid_t pid, double deadline) {
    const auto start = PlayClock::now();
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        if (done < 0)
            return -1;
        if (play_seconds_since(start) > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        play_nap(0.01);
    }
}

// xdotool with these arguments, its output read back; fails the step on a bad exit.
inline std::string play_xdotool(const std::vector<std::string>& args, double deadline = 10.0) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    int fd = -1;
    const pid_t pid = play_spawn(argv, {}, "", &fd);
    if (pid < 0)
        play_fail("xdotool could not be started");
    fcntl(fd, F_SETFL, O_NONBLOCK);
    std::string out;
    const auto start = PlayClock::now();
    int status = -2;
    for (;;) {
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, size_t(n));
            continue;
        }
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) == pid) {
            while (read(fd, buffer, sizeof buffer) > 0) {
            }
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            break;
        }
        if (play_seconds_since(start) > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            break;
        }
        play_nap(0.01);
    }
    close(fd);
    if (status != 0)
        play_fail("xdotool " + (args.empty() ? std::string() : args[0]) + " failed (" + std::to_string(status) + ")");
    return out;
}

class PlayGame {
public:
    PlayGame(std::string binary, std::string work, int run) : m_Binary(std::move(binary)), m_Work(std::move(work)) {
        m_Trace = m_Work + "/trace-" + std::to_string(run) + ".txt";
        m_Log = m_Work + "/game-" + std::to_string(run) + ".log";
        m_Shots = m_Work + "/shots-" + std::to_string(run);
        std::filesystem::create_directories(m_Shots);
    }
    ~PlayGame() { Kill(); }

    void Start() {
        const std::vector<std::string> args = {m_Binary,  "--no-video", "--log", "--mouse-ui", "--window",
                                               "960x640", "--trace",    m_Trace, "--shot-dir", m_Shots};
        const std::vector<std::string> env = {"XDG_DATA_HOME=" + m_Work + "/data",
                                              "XDG_CONFIG_HOME=" + m_Work + "/config", "HOME=" + m_Work + "/home",
                                              "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
        m_Pid = play_spawn(args, env, m_Log);
        if (m_Pid < 0)
            play_fail("the game could not be started");
        // The window, by its title.
        const auto start = PlayClock::now();
        while (m_Window.empty()) {
            Alive();
            std::vector<std::string> args2 = {"search", "--name", "^Parkwright$"};
            int fd = -1;
            std::vector<std::string> argv = {"xdotool"};
            argv.insert(argv.end(), args2.begin(), args2.end());
            const pid_t pid = play_spawn(argv, {}, "", &fd);
            std::string out;
            if (pid > 0) {
                char buffer[128];
                ssize_t n = 0;
                while ((n = read(fd, buffer, sizeof buffer)) > 0)
                    out.append(buffer, size_t(n));
                close(fd);
                play_wait_child(pid, 5.0);
            }
            std::istringstream lines(out);
            std::getline(lines, m_Window);
            if (m_Window.empty()) {
                if (play_seconds_since(start) > 60.0)
                    play_fail("no game window within 60 s");
                play_nap(0.2);
            }
        }
    }

    void Alive() {
        if (m_Pid <= 0)
            play_fail("the game is not running");
        int status = 0;
        if (waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
            m_Pid = -1;
            play_fail("the game ended (" + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status)) +
                      ")");
        }
    }

    void Kill() {
        if (m_Pid > 0) {
            kill(m_Pid, SIGKILL);
            int status = 0;
            waitpid(m_Pid, &status, 0);
            m_Pid = -1;
        }
    }

    // SIGTERM and the exit status, within the deadline (killed after it).
    int Stop(double deadline) {
        if (m_Pid <= 0)
            return -1;
        kill(m_Pid, SIGTERM);
        const int status = play_wait_child(m_Pid, deadline);
        m_Pid = -1;
        return status;
    }

    std::vector<std::string> TraceLines() {
        std::vector<std::string> lines;
        std::istringstream in(play_read_file(m_Trace));
        std::string line;
        // A line without its newline is still being written.
        const std::string all = in.str();
        while (std::getline(in, line))
            lines.push_back(line);
        if (!all.empty() && all.back() != '\n' && !lines.empty())
            lines.pop_back();
        return lines;
    }

    // The index of the first trace line from `from` on that satisfies `match`, waiting up to
    // the deadline.
    size_t WaitLine(const std::function<bool(const std::string&)>& match, size_t from, double deadline,
                    const std::string& what) {
        const long at = Seek(match, from, deadline);
        if (at < 0)
            play_fail("no " + what + " within " + std::to_string(int(deadline)) + " s");
        return size_t(at);
    }
    size_t WaitExact(const std::string& line, size_t from, double deadline) {
        return WaitLine([&](const std::string& l) { return l == line; }, from, deadline, "\"" + line + "\"");
    }
    size_t Mark() { return TraceLines().size(); }
    // Whether a line from `from` on satisfies `match` within the deadline (false, no failure,
    // when none does).
    bool Saw(const std::function<bool(const std::string&)>& match, size_t from, double deadline) {
        return Seek(match, from, deadline) >= 0;
    }
    bool Saw(const std::string& line, size_t from, double deadline) {
        return Saw([&](const std::string& l) { return l == line; }, from, deadline);
    }

    // Whether the layout is open by the trace's opens and closes.
    bool LayoutOpen(int type) {
        int count = 0;
        for (const std::string& l : TraceLines()) {
            if (l == "layout open " + std::to_string(type))
                ++count;
            else if (l == "layout close " + std::to_string(type))
                --count;
        }
        return count > 0;
    }

    PlayView View() {
        PlayView view;
        bool found = false;
        for (const std::string& l : TraceLines())
            found = play_parse_view(l, view) || found;
        if (!found)
            play_fail("no view traced");
        return view;
    }

    // A shot: the picture, the dump, the park line after it and the game's pace as it was
    // taken (-1 before the first pace line).
    struct Shot {
        int m_Number = 0;
        std::string m_Png;
        PlayImage m_Image;
        PlayDump m_Dump;
        std::map<std::string, std::string> m_Park;
        int m_Speed = -1, m_Paused = -1;
    };
    Shot TakeShot() {
        Alive();
        int count = 0;
        for (const std::string& l : TraceLines())
            count += l.rfind("shot ", 0) == 0 ? 1 : 0;
        const size_t from = Mark();
        kill(m_Pid, SIGUSR1);
        const size_t at =
            WaitLine([&](const std::string& l) { return l.rfind("shot " + std::to_string(count), 0) == 0; }, from, 20.0,
                     "shot " + std::to_string(count));
        const std::vector<std::string> lines = TraceLines();
        if (lines[at] != "shot " + std::to_string(count))
            play_fail("shot " + std::to_string(count) + " was not written");
        Shot s;
        s.m_Number = count;
        s.m_Png = m_Shots + "/shot-" + std::to_string(count) + ".png";
        std::string error;
        if (!play_read_png(s.m_Png, s.m_Image, error))
            play_fail(error);
        m_LastDumpText = play_read_file(m_Shots + "/shot-" + std::to_string(count) + ".txt");
        s.m_Dump = play_parse_dump(m_LastDumpText);
        for (size_t i = at; i-- > from;)
            if (lines[i].rfind("park after=shot", 0) == 0) {
                s.m_Park = play_parse_park(lines[i]);
                break;
            }
        for (size_t i = at; i-- > 0;)
            if (std::sscanf(lines[i].c_str(), "pace %d %d", &s.m_Speed, &s.m_Paused) == 2)
                break;
        return s;
    }

    void MoveTo(int x, int y) {
        play_xdotool({"mousemove", "--window", m_Window, std::to_string(x), std::to_string(y)});
    }
    void Tap(int x, int y) {
        Alive();
        MoveTo(x, y);
        play_nap(0.05);
        play_xdotool({"click", "1"});
        // Touches are read once a frame: the press and release need a frame or two each.
        play_nap(0.25);
    }
    // `reached`, when given, is called with the button held at each point (0 first) and waits
    // there for what the point must have done: the game reads the pointer once a frame, so on a
    // slow machine a frame can come only after the pointer has left a tile, or the button is up.
    void Drag(const std::vector<std::pair<int, int>>& points,
              const std::function<void(size_t)>& reached = std::function<void(size_t)>()) {
        Alive();
        MoveTo(points.front().first, points.front().second);
        play_nap(0.1);
        play_xdotool({"mousedown", "1"});
        play_nap(0.2);
        if (reached)
            reached(0);
        for (size_t i = 1; i < points.size(); ++i) {
            // Small steps, a frame or more apart on a quiet machine.
            const int steps = 6;
            const auto [x0, y0] = points[i - 1];
            const auto [x1, y1] = points[i];
            for (int s = 1; s <= steps; ++s) {
                MoveTo(x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps);
                play_nap(0.06);
            }
            play_nap(0.2);
            if (reached)
                reached(i);
        }
        play_xdotool({"mouseup", "1"});
        play_nap(0.3);
    }
    void Type(const std::string& text) { play_xdotool({"type", "--delay", "60", text}, 30.0); }
    void Key(const std::string& key) { play_xdotool({"key", key}); }
    // The keyboard goes to the window (no window manager gives it the focus).
    void Focus() { play_xdotool({"windowfocus", m_Window}); }
    // The window to a new size in pixels, as a player drags its corner.
    void Resize(int width, int height) {
        play_xdotool({"windowsize", m_Window, std::to_string(width), std::to_string(height)});
    }

    const std::string& LastDump() const { return m_LastDumpText; }
    const std::string& LogPath() const { return m_Log; }
    const std::string& Work() const { return m_Work; }

private:
    // The index of the first line from `from` on that satisfies `match` within the deadline, -1
    // when none does.
    long Seek(const std::function<bool(const std::string&)>& match, size_t from, double deadline) {
        const auto start = PlayClock::now();
        for (;;) {
            const std::vector<std::string> lines = TraceLines();
            for (size_t i = from; i < lines.size(); ++i)
                if (match(lines[i]))
                    return long(i);
            Alive();
            if (play_seconds_since(start) > deadline)
                return -1;
            play_nap(0.05);
        }
    }

    std::string m_Binary, m_Work, m_Trace, m_Log, m_Shots;
    std::string m_Window;
    std::string m_LastDumpText;
    pid_t m_Pid = -1;
};

// What every journey does: steps that print their outcome, widgets found in a fresh shot and
// tapped, hints cleared, the main menu waited for.
class PlayJourney {
public:
    PlayJourney(std::string game, std::string work) : m_Binary(std::move(game)), m_Work(std::move(work)) {}
    // Only the steps first..last run (the others are left out silently).
    void SetSteps(int first, int last) {
        m_FirstStep = first;
        m_LastStep = last;
    }

protected:
    // Runs the step's body (when it is among the steps to run); a failure prints the step, its
    // reason and the last widget dump, and is thrown on.
    void Step(int n, const char* name, const std::function<void()>& body);
    // The built text table's text of the key; the step fails without it.
    std::string Text(const std::string& key);
    // Finds a widget by id (or, with `byText`, by its shown text) in a fresh shot and taps its
    // centre; fails when it is not drawn within the deadline.
    PlayWidget TapWidget(const std::string& what, bool byText = false, double deadline = 15.0);
    PlayWidget WaitWidget(const std::string& what, bool byText, double deadline);
    // The first drawn widget whose id ends so, tapped.
    PlayWidget TapIdEnding(const std::string& suffix, double deadline);
    // Shots until two in a row give the same `key`: what it covers is at rest (a list no longer
    // scrolling, the game through with the input before it). The second of the two.
    PlayGame::Shot StillShot(const std::function<std::string(const PlayDump&)>& key, double deadline,
                             const std::string& what);
    // Taps the widget until `took` holds, watching a while after each tap: a loaded machine can
    // lose or delay a tap, so one the game did not act on is tapped again, up to `tries` taps.
    void TapUntil(const std::string& id, const std::function<bool()>& took, const std::string& what, int tries = 4,
                  double wait = 8.0);
    // Shots until `took` holds of one (what a tap on the park did shows), for a while; the last.
    PlayGame::Shot ParkAfterTap(const std::function<bool(const PlayGame::Shot&)>& took);
    // Whether the trace has the line from `from` on.
    bool Traced(const std::string& line, size_t from);
    // The loading screen's hint, still over the lower part of the screen, closed by a tap on it
    // (it takes the taps meant for what lies under it).
    void CloseLoadingHint();
    // A tutorial hint over the bottom of the window goes with a tap on it (the first time its
    // toggle turns hints off).
    void ClearHints();
    // The main menu open, its start and load buttons drawn.
    void MainMenu();
    // The on-screen keyboard opened by the button, the field cleared and the text typed on the
    // keys until the field shows it; Return closes it.
    void TypeName(const std::string& button, const std::string& text);

    // ---- The scenario editor's screens ----
    // Points at the tile standing `land` steps up, so the tool's ghost goes there, and taps it.
    void TapTile(int tileX, int tileY, int land);
    // From the main menu's tools into the editor's object stage.
    void EditorStart();
    // Wheels the object list until the row shows whole and still, then ticks it until the
    // chosen count has gone up by one with the row's object in the preview.
    void ChooseObject(const std::string& name);
    // The landscape stage: the map cut down to `mapSize`, the entrance at gateX,gateY with the
    // land it takes owned, where guests arrive, a path to the edge; then on to the inventions.
    void EditorMakeLand(int mapSize, int gateX, int gateY, int land);
    // The invention by its row moved from its list ("Top": from the start, "Bottom": researched)
    // by the list's arrow: the row wheeled into view a notch at a time, tapped once still, the
    // arrow tapped once the preview names it; each tap again if the game did not act on it.
    void MoveInvention(const char* name, const char* from, const char* arrow);

    std::string m_Binary, m_Work, m_Table;
    PlayGame* m_Game = nullptr;
    bool m_HintsOff = false;
    int m_FirstStep = 1, m_LastStep = 1000;
};

// A ride's field in a park line's rides field ("id:type:status:customers"), the first ride's
// unless `ride` names one; -1 when there is none.
int play_ride_field(const std::map<std::string, std::string>& park, int field, int ride = -1);
