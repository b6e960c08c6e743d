/*
 * Turns the command line into a RunOptions record and supplies the usage and help texts.
 * run_options_parse walks the arguments once, setting switches directly and sending values through
 * parse_frames or parse_window, and stops at the first argument it refuses. It looks at text
 * alone; run_options_check_paths then asks the file system about some of the paths, so it belongs
 * after a successful parse. Both report failure as false with a reason that names the argument.
 * Fields not given keep their defaults, which later code reads as "not asked for".
 */
#include "platform/app/RunOptions.h"

#include <climits>
#include <cstring>
#include <string>
#include <utility>

#include "platform/host/RegularFile.h"

namespace {

// Digits only (no sign, no spaces), at most INT_MAX: the view counts its frames in an int.
bool parse_frames(const char* text, int& out) {
    // Without this an empty text would skip the loop and be accepted as 0.
    if (text[0] == '\0')
        return false;
    long long value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + (*p - '0');
        // Tested after each digit, so value is at most INT_MAX before the next multiplication and
        // cannot overflow a long long, however long the text. "2147483647" passes; "2147483648" is
        // refused at its last digit.
        if (value > INT_MAX)
            return false;
    }
    // Written only on success, so a refused text leaves the caller's number as it was.
    out = int(value);
    return true;
}

// "WxH", each side digits only from 64 to 8192: a window the HUD can lay out and GL can make.
bool parse_window(const char* text, int& width, int& height) {
    // Splits at the first 'x'. "800x600x2" leaves "600x2" for the height, which the digit test
    // refuses, and "x600" leaves an empty width, refused as well.
    const char* x = std::strchr(text, 'x');
    if (x == nullptr)
        return false;
    const std::string w(text, size_t(x - text));
    int wv = 0, hv = 0;
    if (!parse_frames(w.c_str(), wv) || !parse_frames(x + 1, hv))
        return false;
    constexpr int smallest = 64, largest = 8192;
    if (wv < smallest || wv > largest || hv < smallest || hv > largest)
        return false;
    // Both sides are stored together once both have passed, so a size is never half set.
    width = wv;
    height = hv;
    return true;
}

}  // namespace

// run_options_help prints this table, but run_options_parse compares against its own strings. A
// new flag needs an entry here, a place in the usage line and a branch in the parser.
const RunOptionFlag RUN_OPTION_FLAGS[] = {
    {"--headless", "", "run without a window, drawing into an off-screen frame buffer"},
    {"--frames", "N", "stop N frames after the first park is shown (headless runs stop after 60 when none is given)"},
    {"--screenshot", "FILE", "write the last frame shown as a PNG picture"},
    {"--widget-dump", "FILE", "write the screens' widget tree at exit, a line a widget"},
    {"--resources", "DIR", "read the game's resources from DIR instead of the build's folder"},
    {"--log", "", "print the game's log lines"},
    {"--play", "", "play the built default park instead of starting at the main menu"},
    {"--mouse-ui", "",
     "use the pointer forms of the screens for this run (without a touch screen they are the default)"},
    {"--touch-ui", "", "use the touch forms of the screens for this run, with no touch screen too"},
    {"--no-video", "", "start without the launch sequence"},
    {"--no-game-centre", "", "keep achievements on this machine only"},
    {"--cloud-folder", "DIR", "use DIR as the cloud storage for this run"},
    {"--no-cloud", "", "run without cloud storage"},
    {"--open", "FILE", "offer FILE (a park, scenario or ride design) for import; may be given again"},
    {"--music", "FOLDER|LIST.m3u", "play the music of a folder or of an .m3u list"},
    {"--trace", "FILE", "write a line per screen, status, view and park event (a test aid)"},
    {"--shot-dir", "DIR", "on SIGUSR1, write the next frame and the widget tree into DIR (a test aid)"},
    {"--hold-start", "N", "run N frames before the game starts, as a slow start would (a test aid)"},
    {"--window", "WxH", "open the window W x H pixels large (each side 64 to 8192)"},
    {"--screen-scale", "N",
     "draw N pixels to a point (1 to 3; by default 2 in a window of at least 2560 x 1440, else 1)"},
    {"--help", "", "print this text and stop"},
};
// Counted here because the header declares the array without a size, so sizeof works only where
// the entries are visible.
const int RUN_OPTION_FLAG_COUNT = int(sizeof RUN_OPTION_FLAGS / sizeof RUN_OPTION_FLAGS[0]);

std::string run_options_help() {
    std::string text = run_options_usage();
    text += "\n";
    size_t width = 0;
    for (int i = 0; i < RUN_OPTION_FLAG_COUNT; ++i) {
        const RunOptionFlag& f = RUN_OPTION_FLAGS[i];
        // The length of the left column as printed: "--frames N" is 8 + 1 + 1 = 10. The first loop
        // finds the widest, which is "--music FOLDER|LIST.m3u" at 23.
        const size_t w = std::strlen(f.m_Flag) + (f.m_Value[0] != '\0' ? 1 + std::strlen(f.m_Value) : 0);
        width = w > width ? w : width;
    }
    for (int i = 0; i < RUN_OPTION_FLAG_COUNT; ++i) {
        const RunOptionFlag& f = RUN_OPTION_FLAGS[i];
        std::string name = f.m_Flag;
        if (f.m_Value[0] != '\0')
            name += std::string(" ") + f.m_Value;
        // width is the largest of these same lengths, so the unsigned subtraction cannot wrap; the
        // 2 is the gap after the longest name. "--log" gets 23 - 5 + 2 = 20 spaces.
        text += "  " + name + std::string(width - name.size() + 2, ' ') + f.m_Text + "\n";
    }
    // 7 is the length of "FILE...", which was not measured in the loop above, hence the guard
    // against a narrower column.
    text += "  FILE..." + std::string(width > 7 ? width - 7 + 2 : 2, ' ') + "as --open, for each file name given";
    return text;
}

bool run_options_pointer_play(const RunOptions& options, bool touchScreen) {
    // --mouse-ui wins when both flags are given. With neither flag, the touch screen decides.
    return options.m_MouseUI || (!options.m_TouchUI && !touchScreen);
}

const char* run_options_usage() {
    return "usage: parkwright [--headless] [--frames N] [--screenshot FILE] [--widget-dump FILE] [--resources DIR] "
           "[--log] [--play] [--mouse-ui] [--touch-ui] [--no-video] [--no-game-centre] [--cloud-folder DIR] "
           "[--no-cloud] "
           "[--open FILE]... [--music FOLDER|LIST.m3u] [--trace FILE] [--shot-dir DIR] [--hold-start N] "
           "[--window WxH] [--screen-scale N] [--help] "
           "[FILE]...";
}

bool run_options_parse(int argc, const char* const* argv, RunOptions& out, std::string& reason) {
    // Starts from the defaults, so nothing from an earlier parse stays. After a failure the record
    // holds the arguments taken before the refused one.
    out = RunOptions();
    reason.clear();
    // argv[0] is the program's name, so the arguments start at 1.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--headless") {
            out.m_Headless = true;
            continue;
        }
        if (option == "--log") {
            out.m_Log = true;
            continue;
        }
        if (option == "--play") {
            out.m_Play = true;
            continue;
        }
        if (option == "--mouse-ui") {
            out.m_MouseUI = true;
            continue;
        }
        if (option == "--touch-ui") {
            out.m_TouchUI = true;
            continue;
        }
        if (option == "--no-video") {
            out.m_NoVideo = true;
            continue;
        }
        if (option == "--no-game-centre") {
            out.m_NoGameCentre = true;
            continue;
        }
        if (option == "--no-cloud") {
            out.m_NoCloud = true;
            continue;
        }
        // A bare argument is a file to open, as with --open.
        if (!option.empty() && option[0] != '-') {
            // An empty argument or a lone "-" does not come here; both fall through to the unknown
            // argument message.
            out.m_OpenFiles.push_back(option);
            continue;
        }
        if (option == "--help") {
            out.m_Help = true;
            continue;
        }
        const bool frames = option == "--frames";
        const bool hold = option == "--hold-start";
        const bool window = option == "--window";
        const bool scale = option == "--screen-scale";
        const bool file = option == "--screenshot" || option == "--widget-dump" || option == "--open" ||
                          option == "--trace" || option == "--music";
        // Comes before the test for a value, so an unknown flag at the end of the line is reported
        // as unknown and not as lacking a value.
        if (!frames && !hold && !window && !scale && !file && option != "--resources" && option != "--shot-dir" &&
            option != "--cloud-folder") {
            reason = "unknown argument \"" + option + "\"";
            return false;
        }
        if (i + 1 >= argc) {
            reason = option + " needs a value";
            return false;
        }
        // Moves the loop's own index, so the value is not read again as an argument.
        const char* value = argv[++i];
        if (frames) {
            // 0 is a valid count and differs from the default of -1, which sets no count.
            if (!parse_frames(value, out.m_Frames)) {
                reason =
                    "--frames takes a whole number from 0 to " + std::to_string(INT_MAX) + ", not \"" + value + "\"";
                return false;
            }
            continue;
        }
        if (hold) {
            if (!parse_frames(value, out.m_HoldStart)) {
                reason = "--hold-start takes a whole number from 0 to " + std::to_string(INT_MAX) + ", not \"" + value +
                         "\"";
                return false;
            }
            continue;
        }
        if (window) {
            if (!parse_window(value, out.m_WindowWidth, out.m_WindowHeight)) {
                reason = std::string("--window takes WxH, each side from 64 to 8192, not \"") + value + "\"";
                return false;
            }
            continue;
        }
        if (scale) {
            int n = 0;
            // Parsed into a local first, so a number out of range never reaches the record. 0 is
            // refused here because in the record it means that the window's size chooses the
            // scale.
            if (!parse_frames(value, n) || n < SCREEN_SCALE_MIN || n > SCREEN_SCALE_MAX) {
                reason = std::string("--screen-scale takes 1, 2 or 3, not \"") + value + "\"";
                return false;
            }
            out.m_ScreenScale = n;
            continue;
        }
        // An empty string in the record means the flag was not given, so an empty value has to be
        // refused here or it would be silently ignored.
        if (value[0] == '\0') {
            reason = option + (file ? " needs a file name" : " needs a folder name");
            return false;
        }
        // A repeated flag replaces its earlier value, except --open, which adds to the same list
        // as bare file names and keeps their order. The last branch can only be --resources, as
        // other names were refused above.
        if (option == "--screenshot")
            out.m_Screenshot = value;
        else if (option == "--open")
            out.m_OpenFiles.push_back(value);
        else if (option == "--music")
            out.m_Music = value;
        else if (option == "--widget-dump")
            out.m_WidgetDump = value;
        else if (option == "--trace")
            out.m_Trace = value;
        else if (option == "--shot-dir")
            out.m_ShotDir = value;
        else if (option == "--cloud-folder")
            out.m_CloudFolder = value;
        else
            out.m_Resources = value;
    }
    return true;
}

// Stops at the first path that fails, in the order outputs, shot folder, resource folder, so the
// reason names a single flag.
bool run_options_check_paths(const RunOptions& options, std::string& reason) {
    reason.clear();
    // Holds pointers to the strings in options, not copies, which is enough as the table lives
    // only for this call.
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--screenshot", &options.m_Screenshot},
        {"--widget-dump", &options.m_WidgetDump},
        {"--trace", &options.m_Trace},
    };
    std::string why;
    for (const auto& [flag, path] : outputs) {
        // An empty path means the flag was not given and is passed over.
        if (!path->empty() && !check_output_file(*path, why)) {
            reason = std::string(flag) + ": " + why + "; nothing was run";
            return false;
        }
    }
    if (!options.m_ShotDir.empty() && !check_readable_folder(options.m_ShotDir, why)) {
        reason = "--shot-dir: the shot folder " + why + "; nothing was run";
        return false;
    }
    // Only a folder given by flag is tested here. main then makes it the resource root and runs
    // resource_check_folder on whichever root is in use.
    if (!options.m_Resources.empty() && !check_readable_folder(options.m_Resources, why)) {
        reason = "--resources: the resource folder " + why + "; nothing was run";
        return false;
    }
    return true;
}
