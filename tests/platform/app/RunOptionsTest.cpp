/*
 * Exercises the command line from the raw arguments to the decisions taken before a run: parsing,
 * the usage and help texts, the check of the paths and the choice of pointer or touch play.
 * Parsing tests go through parse, which puts a program name in front and keeps the verdict,
 * options and reason together. Path tests skip the parser: they set a field of RunOptions directly
 * and let check turn the answer into one string. Two tests hold the flags together across the
 * usage line, the help text, the flag table and the parser's source, so a new flag has to be added
 * to all of them.
 */
#include "platform/app/RunOptions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

// What one parse gave. m_Reason is what the refusal tests compare, and what other tests print when
// a parse fails unexpectedly.
struct Parsed {
    bool m_Ok;
    RunOptions m_Options;
    std::string m_Reason;
};

// The parser expects the shape of main's arguments, so a program name goes in front: {"--frames",
// "0"} arrives as three arguments. The list is taken by value, which leaves a test's own table
// unchanged by the insertion.
Parsed parse(std::vector<const char*> args) {
    args.insert(args.begin(), "parkwright");
    Parsed p;
    p.m_Ok = run_options_parse(int(args.size()), args.data(), p.m_Options, p.m_Reason);
    return p;
}

}  // namespace

TEST(AppRunOptions, AcceptsEveryFlag) {
    Parsed p = parse({"--headless", "--frames", "120", "--screenshot", "shot.png", "--resources", "res", "--log",
                      "--widget-dump", "widgets.txt", "--play", "--mouse-ui"});
    ASSERT_TRUE(p.m_Ok) << p.m_Reason;
    EXPECT_TRUE(p.m_Options.m_Play);
    EXPECT_TRUE(p.m_Options.m_MouseUI);
    EXPECT_TRUE(p.m_Options.m_Headless);
    EXPECT_EQ(p.m_Options.m_Frames, 120);
    EXPECT_EQ(p.m_Options.m_Screenshot, "shot.png");
    EXPECT_EQ(p.m_Options.m_Resources, "res");
    EXPECT_EQ(p.m_Options.m_WidgetDump, "widgets.txt");
    EXPECT_TRUE(p.m_Options.m_Log);
    EXPECT_FALSE(p.m_Options.m_Help);

    // An empty command line is valid and shows the defaults. Frames start at -1 so that "not
    // given" differs from "--frames 0", which gives 0.
    Parsed none = parse({});
    ASSERT_TRUE(none.m_Ok);
    EXPECT_EQ(none.m_Options.m_Frames, -1);
    EXPECT_FALSE(none.m_Options.m_Headless);
    EXPECT_FALSE(none.m_Options.m_Play);
    EXPECT_FALSE(none.m_Options.m_MouseUI);

    // Both ends of the range are accepted, 0 and the largest 32-bit int, and so are leading zeros.
    EXPECT_EQ(parse({"--frames", "0"}).m_Options.m_Frames, 0);
    EXPECT_EQ(parse({"--frames", "2147483647"}).m_Options.m_Frames, 2147483647);
    EXPECT_EQ(parse({"--frames", "007"}).m_Options.m_Frames, 7);
    EXPECT_TRUE(parse({"--help"}).m_Options.m_Help);
    EXPECT_FALSE(none.m_Options.m_NoVideo);
    EXPECT_FALSE(none.m_Options.m_NoGameCentre);
    EXPECT_TRUE(parse({"--no-game-centre"}).m_Options.m_NoGameCentre);
    EXPECT_TRUE(none.m_Options.m_OpenFiles.empty());
}

TEST(AppRunOptions, FilesToOpenKeepTheirOrder) {
    // Bare names and --open values go into one list in the order given. The value of --music
    // stands between them and must not land in that list, and the space in "c d.td6" must survive.
    Parsed p = parse({"a.sv6", "--open", "b.sc6", "--no-video", "--open", "c d.td6", "--music", "songs.m3u", "e"});
    ASSERT_TRUE(p.m_Ok) << p.m_Reason;
    EXPECT_TRUE(p.m_Options.m_NoVideo);
    EXPECT_EQ(p.m_Options.m_Music, "songs.m3u");
    EXPECT_EQ(p.m_Options.m_OpenFiles, (std::vector<std::string>{"a.sv6", "b.sc6", "c d.td6", "e"}));
    EXPECT_NE(std::string(run_options_usage()).find("--no-video"), std::string::npos);
    EXPECT_NE(std::string(run_options_usage()).find("--open FILE"), std::string::npos);
    EXPECT_NE(std::string(run_options_usage()).find("--music FOLDER|LIST.m3u"), std::string::npos);
}

TEST(AppRunOptions, TestAidsAreOffUnlessGiven) {
    Parsed none = parse({});
    ASSERT_TRUE(none.m_Ok);
    EXPECT_TRUE(none.m_Options.m_Trace.empty());
    EXPECT_TRUE(none.m_Options.m_ShotDir.empty());
    // Zero means that no window size was given. It cannot be mistaken for a real one, as the
    // smallest side accepted is 64.
    EXPECT_EQ(none.m_Options.m_WindowWidth, 0);
    EXPECT_EQ(none.m_Options.m_WindowHeight, 0);
    EXPECT_EQ(none.m_Options.m_HoldStart, 0);

    Parsed p = parse({"--trace", "t.txt", "--shot-dir", "shots", "--window", "960x640", "--hold-start", "45"});
    ASSERT_TRUE(p.m_Ok) << p.m_Reason;
    EXPECT_EQ(p.m_Options.m_Trace, "t.txt");
    EXPECT_EQ(p.m_Options.m_ShotDir, "shots");
    EXPECT_EQ(p.m_Options.m_WindowWidth, 960);
    EXPECT_EQ(p.m_Options.m_WindowHeight, 640);
    EXPECT_EQ(p.m_Options.m_HoldStart, 45);
    EXPECT_FALSE(parse({"--hold-start", "-1"}).m_Ok);
    // Takes both limits in one go: the smallest width and the largest height.
    EXPECT_EQ(parse({"--window", "64x8192"}).m_Options.m_WindowHeight, 8192);
    EXPECT_EQ(none.m_Options.m_ScreenScale, 0) << "chosen from the window's size";
    // The string made from n lives until the end of the full expression, so parse must finish with
    // the pointer inside it. Keeping the Parsed result is fine, but keeping the argument list
    // would leave a dangling pointer.
    for (int n : {1, 2, 3})
        EXPECT_EQ(parse({"--screen-scale", std::to_string(n).c_str()}).m_Options.m_ScreenScale, n);
    for (const char* flag : {"--trace FILE", "--shot-dir DIR", "--window WxH", "--hold-start N"})
        EXPECT_NE(std::string(run_options_usage()).find(flag), std::string::npos) << flag;
}

TEST(AppRunOptions, RefusesWithAReason) {
    // m_Reason is only a part of the expected text. The first case of a kind often spells out the
    // sentence, and those after it check just the quoted value.
    struct Case {
        std::vector<const char*> m_Args;
        const char* m_Reason;
    };
    // The number cases sit just past what is allowed: 2147483648 is one more than an int holds,
    // and the 23-digit one overflows 64 bits too. Signs, spaces and trailing letters are refused
    // instead of being skipped. An empty value and an absent one give different reasons for the
    // names of files and folders. "--help" does not end the parse, so the unknown "-x" after it is
    // still refused.
    const Case cases[] = {
        {{"--frames", "2147483648"}, "--frames takes a whole number from 0 to 2147483647, not \"2147483648\""},
        {{"--frames", "99999999999999999999999"}, "--frames takes a whole number"},
        {{"--frames", "-1"}, "not \"-1\""},
        {{"--frames", "+5"}, "not \"+5\""},
        {{"--frames", " 5"}, "not \" 5\""},
        {{"--frames", "5x"}, "not \"5x\""},
        {{"--frames", ""}, "not \"\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--widget-dump", ""}, "--widget-dump needs a file name"},
        {{"--widget-dump"}, "--widget-dump needs a value"},
        {{"--resources", ""}, "--resources needs a folder name"},
        {{"--headless", "--resources"}, "--resources needs a value"},
        {{"--fast"}, "unknown argument \"--fast\""},
        {{"--help", "-x"}, "unknown argument \"-x\""},
        {{"--open", ""}, "--open needs a file name"},
        {{"park.sv6", "--open"}, "--open needs a value"},
        {{"--music", ""}, "--music needs a file name"},
        {{"--music"}, "--music needs a value"},
        {{"--trace", ""}, "--trace needs a file name"},
        {{"--shot-dir", ""}, "--shot-dir needs a folder name"},
        {{"--shot-dir"}, "--shot-dir needs a value"},
        {{"--window", "960"}, "--window takes WxH, each side from 64 to 8192, not \"960\""},
        {{"--window", "63x640"}, "not \"63x640\""},
        {{"--window", "960x8193"}, "not \"960x8193\""},
        {{"--window", "960x-640"}, "not \"960x-640\""},
        {{"--window", "x640"}, "not \"x640\""},
        {{"--window", "960x640x24"}, "not \"960x640x24\""},
        {{"--window"}, "--window needs a value"},
        {{"--screen-scale", "0"}, "--screen-scale takes 1, 2 or 3, not \"0\""},
        {{"--screen-scale", "4"}, "not \"4\""},
        {{"--screen-scale", "1.5"}, "not \"1.5\""},
        {{"--screen-scale", ""}, "not \"\""},
        {{"--screen-scale"}, "--screen-scale needs a value"},
    };
    for (const Case& c : cases) {
        Parsed p = parse(c.m_Args);
        EXPECT_FALSE(p.m_Ok) << c.m_Reason;
        EXPECT_NE(p.m_Reason.find(c.m_Reason), std::string::npos) << p.m_Reason;
    }
}

TEST(AppRunOptions, HelpListsEveryFlagOfTheUsageLineOnALineOfItsOwn) {
    const std::string usage = run_options_usage(), help = run_options_help();
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the help begins with the usage line.
    EXPECT_EQ(help.rfind(usage + "\n", 0), 0u) << "the usage line comes first";
    // Every flag the usage line names (a "--" word) has exactly one line, with words after it.
    std::vector<std::string> flags;
    // A flag runs from its two dashes to the next space or bracket, so "[--open FILE]" gives
    // "--open". The search goes on two characters later, past the dashes just found; the single
    // dashes inside a name such as "--no-video" do not match.
    for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        const size_t end = usage.find_first_of(" ]", at);
        flags.push_back(usage.substr(at, end - at));
    }
    // Without a lower bound, a scan that found nothing would let the loop below pass with no flag
    // tested.
    ASSERT_GE(flags.size(), 18u);
    ASSERT_EQ(int(flags.size()), RUN_OPTION_FLAG_COUNT) << "the usage line and the table name the same flags";
    for (const std::string& flag : flags) {
        int lines = 0;
        // The first character after the usage line and its newline. The search starts one earlier,
        // on that newline, because the pattern begins with one and would otherwise miss the first
        // flag's line.
        size_t from = usage.size() + 1;
        for (size_t at = help.find("\n  " + flag + " ", from - 1); at != std::string::npos;
             at = help.find("\n  " + flag + " ", at + 1)) {
            ++lines;
            const size_t end = help.find('\n', at + 1);
            const std::string line = help.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
            // The line holds two spaces, the flag and whatever follows. For "--open", 6
            // characters, it has to be longer than 18, which a line with the bare flag is not.
            EXPECT_GT(line.size(), flag.size() + 12) << "a description for " << flag << ": " << line;
        }
        EXPECT_EQ(lines, 1) << flag;
    }
    // And each flag of the table is one the parser takes (with a value where it names one).
    for (int i = 0; i < RUN_OPTION_FLAG_COUNT; ++i) {
        const RunOptionFlag& f = RUN_OPTION_FLAGS[i];
        const std::string flag = f.m_Flag;
        // A value that the flag accepts: a number, a size or a scale where the parser checks the
        // form, and any non-empty text elsewhere. A new flag with a checked value needs its own
        // entry here.
        const char* value = flag == "--frames" || flag == "--hold-start" ? "5"
                            : flag == "--window"                         ? "960x640"
                            : flag == "--screen-scale"                   ? "2"
                                                                         : "x";
        std::vector<const char*> args = {f.m_Flag};
        // An empty m_Value marks a flag that takes none. Adding "x" anyway would still parse, as a
        // file to open, and the test would no longer show that the flag stands alone.
        if (f.m_Value[0] != '\0')
            args.push_back(value);
        const Parsed p = parse(args);
        EXPECT_TRUE(p.m_Ok) << f.m_Flag << ": " << p.m_Reason;
    }
}

// The other way round: every flag the parser's own code names (a "--" word in
// run_options_parse) has its row in the table, so --help can never leave one out.
TEST(AppRunOptions, EveryFlagTheParserTakesIsInTheHelpTable) {
    // The parser's source is read as text, so this test depends on the path of that file and on
    // how the function is written there.
    std::ifstream in(std::string(PW_SOURCE_DIR) + "/platform/app/RunOptions.cpp");
    ASSERT_TRUE(in.good());
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t begin = source.find("bool run_options_parse(");
    ASSERT_NE(begin, std::string::npos);
    // The function ends at the first closing brace that stands alone at the start of a line; the
    // braces inside it are expected to be indented.
    const size_t end = source.find("\n}\n", begin);
    ASSERT_NE(end, std::string::npos);
    const std::string parser = source.substr(begin, end - begin);
    std::set<std::string> named;
    // Looks for string literals that hold a flag and nothing else. In "--open" with its quotes,
    // the scan starts at the o, stops at the closing quote and keeps --open. A message such as
    // "--frames takes a whole number" stops at a space and is left out. Only small letters and
    // dashes count, so a flag with a digit in it would not be found.
    for (size_t at = parser.find("\"--"); at != std::string::npos; at = parser.find("\"--", at + 1)) {
        const size_t close = parser.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 3);
        if (close != std::string::npos && parser[close] == '"')
            named.insert(parser.substr(at + 1, close - at - 1));
    }
    ASSERT_GE(named.size(), 18u);
    std::set<std::string> table;
    for (int i = 0; i < RUN_OPTION_FLAG_COUNT; ++i)
        table.insert(RUN_OPTION_FLAGS[i].m_Flag);
    // Only this direction is checked here: what the parser names must be in the table. The test
    // before this one feeds the table's flags to the parser.
    for (const std::string& flag : named)
        EXPECT_EQ(table.count(flag), 1u) << flag << " is taken but not in --help";
    // And the game prints the table: a line of its own for each.
    const std::string help = run_options_help();
    for (const std::string& flag : table)
        EXPECT_NE(help.find("\n  " + flag + " "), std::string::npos) << flag;
}

namespace {

// A folder of paths of each kind an output or the resource folder may meet.
struct PathKinds {
    TempDir m_Dir;
    PathKinds() {
        // The content is known so that a test can see afterwards whether the file was overwritten.
        m_Dir.Write("file.png", "old");
        m_Dir.Write("res/g1.dat", "");
        // Opening a FIFO for writing normally blocks until something reads it, so a check that
        // opened its path to learn its kind would hang here.
        mkfifo(m_Dir.File("fifo").c_str(), 0644);
        // A link to a device. It must be judged by what it leads to, not by being a link.
        symlink("/dev/full", m_Dir.File("full-link").c_str());
    }
    std::string operator()(const std::string& name) const { return m_Dir.File(name); }
};

// Gives "ok" or the reason, so a table needs one expected string for both outcomes.
std::string check(const RunOptions& options) {
    std::string reason;
    return run_options_check_paths(options, reason) ? std::string("ok") : reason;
}

}  // namespace

// Outputs are written only to regular files: a device, a FIFO, a folder or a missing folder
// is refused before the run, with the flag and the path named.
TEST(AppRunOptionsOutputPaths, OnlyRegularFilesAreWritten) {
    const PathKinds path;
    struct Case {
        // A pointer to a member of RunOptions, which lets one loop fill a different option for
        // each case.
        std::string RunOptions::*m_Flag;
        std::string m_Path;
        std::string m_Expected;
    };
    // An output file need not exist, as new.png shows, but its folder must. A folder that is
    // missing and a regular file used as a folder give different reasons. For the shot folder it
    // is the other way round: a folder passes and a regular file is refused.
    const Case cases[] = {
        {&RunOptions::m_Screenshot, path("file.png"), "ok"},
        {&RunOptions::m_Screenshot, path("new.png"), "ok"},
        {&RunOptions::m_Screenshot, "/dev/full",
         "--screenshot: /dev/full is a device, not a regular file; nothing was run"},
        {&RunOptions::m_Screenshot, path("full-link"),
         "--screenshot: " + path("full-link") + " is a device, not a regular file; nothing was run"},
        {&RunOptions::m_Screenshot, path("fifo"),
         "--screenshot: " + path("fifo") + " is a FIFO, not a regular file; nothing was run"},
        {&RunOptions::m_WidgetDump, path("res"),
         "--widget-dump: " + path("res") + " is a folder, not a regular file; nothing was run"},
        {&RunOptions::m_WidgetDump, path("none/w.txt"),
         "--widget-dump: the folder of " + path("none/w.txt") + " does not exist; nothing was run"},
        {&RunOptions::m_WidgetDump, path("file.png/w.txt"),
         "--widget-dump: " + path("file.png/w.txt") + " cannot be reached: Not a directory; nothing was run"},
        {&RunOptions::m_Trace, path("fifo"),
         "--trace: " + path("fifo") + " is a FIFO, not a regular file; nothing was run"},
        {&RunOptions::m_Trace, "/dev/null", "--trace: /dev/null is a device, not a regular file; nothing was run"},
        {&RunOptions::m_ShotDir, path("file.png"),
         "--shot-dir: the shot folder " + path("file.png") + " is a regular file, not a folder; nothing was run"},
        {&RunOptions::m_ShotDir, path("res"), "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Path);
        // Fresh options each time, so the one field set below is the only path that differs from
        // the defaults.
        RunOptions options;
        // The dot binds tighter than the member pointer, so this reads as options.*(c.m_Flag) and
        // sets the field that the case names.
        options.*c.m_Flag = c.m_Path;
        EXPECT_EQ(check(options), c.m_Expected);
    }
    // Nothing was written through the checks.
    EXPECT_EQ(read_file(path("file.png")), "old");
    // The FIFO must still be one: a check that tried the path by creating a file there could have
    // replaced it. lstat looks at the entry itself and does not open it.
    struct stat st;
    ASSERT_EQ(lstat(path("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A --resources folder that is missing, not a folder or unreadable is named as such.
TEST(AppRunOptionsStartupRefusals, TheResourceFolderIsNamedAsWhatItIs) {
    const PathKinds path;
    struct Case {
        std::string m_Path;
        std::string m_Expected;
    };
    // The same kinds of path as for the outputs, but here only a folder will do, and the reason
    // says what was found in its place.
    const Case cases[] = {
        {path("res"), "ok"},
        {path("none"), "--resources: the resource folder " + path("none") + " does not exist; nothing was run"},
        {path("file.png"),
         "--resources: the resource folder " + path("file.png") + " is a regular file, not a folder; nothing was run"},
        {path("fifo"),
         "--resources: the resource folder " + path("fifo") + " is a FIFO, not a folder; nothing was run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Path);
        RunOptions options;
        options.m_Resources = c.m_Path;
        EXPECT_EQ(check(options), c.m_Expected);
    }
    // An unreadable folder (root reads every folder, so only another user meets this).
    if (geteuid() != 0) {
        const std::string closed = path("closed");
        // Mode 0 takes away every permission, so the folder exists but its owner cannot list it.
        ASSERT_EQ(mkdir(closed.c_str(), 0), 0);
        RunOptions options;
        options.m_Resources = closed;
        EXPECT_EQ(check(options),
                  "--resources: the resource folder " + closed + " cannot be read: Permission denied; nothing was run");
        // Gives the permissions back, so that a clean-up which has to list the folder can open it.
        chmod(closed.c_str(), 0755);
    }
}

// A desktop without a touch screen plays with the pointer, as --mouse-ui asks anywhere;
// --touch-ui keeps touch play there.
TEST(AppRunOptions, PointerPlayWithoutATouchScreen) {
    struct Case {
        std::vector<const char*> m_Args;
        bool m_TouchScreen;
        bool m_Pointer;
    };
    // Without flags the touch screen decides: pointer play when there is none. "--touch-ui" turns
    // pointer play off even then, and "--mouse-ui" turns it on even with a touch screen. The last
    // case gives both flags without a touch screen and expects the pointer, where "--touch-ui"
    // alone expects touch, so "--mouse-ui" wins.
    const Case cases[] = {
        {{}, false, true},
        {{}, true, false},
        {{"--mouse-ui"}, true, true},
        {{"--touch-ui"}, false, false},
        {{"--touch-ui"}, true, false},
        {{"--mouse-ui", "--touch-ui"}, false, true},
    };
    for (const Case& c : cases) {
        Parsed p = parse(c.m_Args);
        ASSERT_TRUE(p.m_Ok) << p.m_Reason;
        EXPECT_EQ(run_options_pointer_play(p.m_Options, c.m_TouchScreen), c.m_Pointer)
            << c.m_Args.size() << " " << c.m_TouchScreen;
    }
}
