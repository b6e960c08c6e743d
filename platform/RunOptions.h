#pragma once
// The game's command line: parsed into a record that the shell runs by.

#include <string>
#include <vector>

struct RunOptions {
    bool m_Headless = false;
    int m_Frames = -1;  // -1: until the window closes (60 frames headless)
    std::string m_Screenshot;
    std::string m_Resources;
    std::string m_WidgetDump;  // the widget tree written here at exit, a line a widget
    bool m_Log = false;
    bool m_Play = false;                   // --play: the built default park is played, not the front end
    bool m_MouseUI = false;                // --mouse-ui: the touch-screen option off for the run
    bool m_Help = false;                   // --help: print the usage and stop
    bool m_NoVideo = false;                // --no-video: no launch sequence before the engine starts
    std::vector<std::string> m_OpenFiles;  // --open FILE (repeatable) and bare file arguments, in order
    std::string m_Music;                   // --music PATH: the music library, a folder or a ".m3u" list
};

// The usage line, without a newline.
const char* run_options_usage();

// Parses argv[1..argc-1] into `out`. False, with a one-line reason, for an unknown
// option, a missing value, an empty file or folder name, or a frame count that is not
// a whole number from 0 to the largest frame count.
bool run_options_parse(int argc, const char* const* argv, RunOptions& out, std::string& reason);
