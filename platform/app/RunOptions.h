#pragma once
// The game's command line: parsed into a record that the shell runs by.

#include <string>
#include <vector>

struct RunOptions {
    bool m_Headless = false;
    int m_Frames = -1;  // -1: until the window closes (60 frames headless); counted from the first park shown
    std::string m_Screenshot;
    std::string m_Resources;
    std::string m_WidgetDump;  // the widget tree written here at exit, a line a widget
    bool m_Log = false;
    bool m_Play = false;                   // --play: the built default park is played, not the front end
    bool m_MouseUI = false;                // --mouse-ui: the touch-screen option off for the run
    bool m_TouchUI = false;                // --touch-ui: on for the run, with no touch screen too
    bool m_Help = false;                   // --help: print the usage and stop
    bool m_NoVideo = false;                // --no-video: no launch sequence before the engine starts
    bool m_NoGameCentre = false;           // --no-game-centre: achievements kept locally, no game centre
    std::string m_CloudFolder;             // --cloud-folder DIR: the cloud container for the run
    bool m_NoCloud = false;                // --no-cloud: no cloud storage at all
    std::vector<std::string> m_OpenFiles;  // --open FILE (repeatable) and bare file arguments, in order
    std::string m_Music;                   // --music PATH: the music library, a folder or a ".m3u" list
    // Test aids, inert unless given.
    std::string m_Trace;    // --trace FILE: a line per screen, status, view and park event
    std::string m_ShotDir;  // --shot-dir DIR: SIGUSR1 writes the next frame and the widget tree here
    int m_HoldStart = 0;    // --hold-start N: the engine runs N frames before the game starts
    int m_WindowWidth = 0;  // --window WxH: the window's size in pixels (0: the default)
    int m_WindowHeight = 0;
    int m_ScreenScale = 0;  // --screen-scale N: pixels per point (0: chosen by the window's size)
};

constexpr int SCREEN_SCALE_MIN = 1;
constexpr int SCREEN_SCALE_MAX = 3;

// Whether the run starts in pointer play (the touch-screen option off for it): asked for with
// --mouse-ui, or where no touch screen is attached unless --touch-ui asks for touch play.
bool run_options_pointer_play(const RunOptions& options, bool touchScreen);

// The usage line, without a newline.
const char* run_options_usage();

// One flag the command line takes: its name, the value it takes ("" for none) and what it does.
struct RunOptionFlag {
    const char* m_Flag;
    const char* m_Value;
    const char* m_Text;
};
// Every flag, in the usage line's order.
extern const RunOptionFlag RUN_OPTION_FLAGS[];
extern const int RUN_OPTION_FLAG_COUNT;
// What --help prints: the usage line, then a line per flag, then a line on bare file names;
// without a final newline.
std::string run_options_help();

// Parses argv[1..argc-1] into `out`. False, with a one-line reason, for an unknown
// option, a missing value, an empty file or folder name, a frame count that is not
// a whole number from 0 to the largest frame count, a window size that is not
// "WxH" with each side from 64 to 8192, or a screen scale other than 1, 2 or 3.
bool run_options_parse(int argc, const char* const* argv, RunOptions& out, std::string& reason);

// The paths the run writes and reads as a whole, checked before anything runs: each output
// (--screenshot, --widget-dump, --trace) must name a regular file or nothing in an existing
// folder (a device, FIFO, socket or folder is refused), --shot-dir an existing folder, and
// --resources a folder that exists and can be read. False with a one-line reason naming
// the flag and the path.
bool run_options_check_paths(const RunOptions& options, std::string& reason);
