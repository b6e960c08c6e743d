/*
 * Turns the program's arguments into a RunOptions record in one pass from left to right. Plain
 * flags set a field and go on; options with a value also consume the next argument, and frame
 * counts go through the digit parser. The first bad argument ends the pass with a reason, and the
 * record then keeps what was read before it.
 */
#include "platform/RunOptions.h"

#include <climits>

namespace {

// Digits only (no sign, no spaces), at most INT_MAX: the view counts its frames in an int.
bool parse_frames(const char* text, int& out) {
    if (text[0] == '\0')
        return false;
    long long value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + (*p - '0');
        // Tested after each digit, so value is at most INT_MAX before the multiplication and
        // cannot overflow a long long. 2147483648 is refused at its tenth digit, when 214748364 *
        // 10 + 8 passes the limit.
        if (value > INT_MAX)
            return false;
    }
    out = int(value);
    return true;
}

}  // namespace

const char* run_options_usage() {
    return "usage: parkwright [--headless] [--frames N] [--screenshot FILE] [--widget-dump FILE] [--resources DIR] "
           "[--log] [--play] [--mouse-ui] [--no-video] [--open FILE]... [--music FOLDER|LIST.m3u] [--help] [FILE]...";
}

bool run_options_parse(int argc, const char* const* argv, RunOptions& out, std::string& reason) {
    out = RunOptions();
    reason.clear();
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
        if (option == "--no-video") {
            out.m_NoVideo = true;
            continue;
        }
        // A bare argument is a file to open, as with --open.
        if (!option.empty() && option[0] != '-') {
            out.m_OpenFiles.push_back(option);
            continue;
        }
        // Parsing goes on after --help, so a bad argument later in the line still fails the whole
        // call.
        if (option == "--help") {
            out.m_Help = true;
            continue;
        }
        const bool frames = option == "--frames";
        const bool file =
            option == "--screenshot" || option == "--widget-dump" || option == "--open" || option == "--music";
        // An empty argument and a lone "-" also end here as unknown.
        if (!frames && !file && option != "--resources") {
            reason = "unknown argument \"" + option + "\"";
            return false;
        }
        if (i + 1 >= argc) {
            reason = option + " needs a value";
            return false;
        }
        // The next argument is taken whatever it looks like: "--screenshot --log" names a file
        // "--log" and does not turn logging on.
        const char* value = argv[++i];
        if (frames) {
            if (!parse_frames(value, out.m_Frames)) {
                reason =
                    "--frames takes a whole number from 0 to " + std::to_string(INT_MAX) + ", not \"" + value + "\"";
                return false;
            }
            continue;
        }
        if (value[0] == '\0') {
            reason = option + (file ? " needs a file name" : " needs a folder name");
            return false;
        }
        if (option == "--screenshot")
            out.m_Screenshot = value;
        else if (option == "--open")
            out.m_OpenFiles.push_back(value);
        else if (option == "--music")
            out.m_Music = value;
        else if (option == "--widget-dump")
            out.m_WidgetDump = value;
        else
            out.m_Resources = value;
    }
    return true;
}
