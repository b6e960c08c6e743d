// The resource folder against the build's list of it.
#include "platform/app/ResourceCheck.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"

namespace {

// The lists are small (a few hundred names); anything far larger is not one.
constexpr long LIST_MAX_BYTES = 1 << 20;
// A listed name with this ending is itself read as a list by Checker::File, provided it stands in
// the top list.
constexpr const char* MANIFEST_ENDING = ".manifest";

// The size test comes first because the subtraction after it is unsigned and would wrap for a text
// shorter than the ending. "a.manifest" (10) against ".manifest" (9) compares from index 1.
bool ends_with(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool is_regular(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts as present, while a folder
    // or a dangling link counts as missing.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The lines of a list file; false when it cannot be read whole.
bool read_lines(const std::string& path, std::vector<std::string>& lines, std::string& problem) {
    std::FILE* in = open_regular_file(path.c_str());
    if (in == nullptr) {
        problem = "cannot be read";
        return false;
    }
    std::string text;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        text.append(buffer, n);
        // Tested after each block, so at most one buffer is held beyond the limit; a file of
        // exactly 1048576 bytes still passes.
        if (long(text.size()) > LIST_MAX_BYTES) {
            std::fclose(in);
            problem = "is too large to be a list";
            return false;
        }
    }
    // fread returns 0 at the end and on an error alike; the flag tells them apart and has to be
    // read before the stream is closed.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        problem = "cannot be read";
        return false;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
        // Steps over the newline. A last line without one has end == text.size(), so start passes
        // the size and the loop ends.
        start = end + 1;
    }
    return true;
}

// Holds references only, so the folder string and the result must outlive it; both belong to the
// caller of resource_check_folder.
struct Checker {
    const std::string& m_Folder;
    ResourceCheckResult& m_Result;

    // Counts each missing file but keeps the name and target of the first, since the old count is
    // 0 just once.
    void Missing(const std::string& name, const std::string& target) {
        if (m_Result.m_Missing++ == 0) {
            m_Result.m_First = name;
            m_Result.m_Target = target;
        }
    }
    void Problem(const std::string& list, const std::string& what) {
        if (m_Result.m_Problem.empty())
            m_Result.m_Problem = "the list \"" + list + "\" " + what;
    }
    // One listed file; a list of more files is followed one level down.
    void File(const std::string& name, const std::string& target, const std::string& list, bool follow) {
        // Tested before the name is joined to the folder. A refused name is recorded as a problem
        // of its list and leaves the missing count alone.
        if (!host::resource_name_is_safe(name)) {
            Problem(list, "names \"" + name + "\", which is no file of the folder");
            return;
        }
        const std::string path = m_Folder + "/" + name;
        if (!is_regular(path)) {
            Missing(name, target);
            return;
        }
        // Names from a nested list arrive with follow false, so a manifest that lists itself is
        // checked for presence and not read again.
        if (!follow || !ends_with(name, MANIFEST_ENDING))
            return;
        std::vector<std::string> lines;
        std::string problem;
        if (!read_lines(path, lines, problem)) {
            Problem(name, problem);
            return;
        }
        for (const std::string& line : lines)
            File(line, target, name, false);
    }
};

}  // namespace

bool resource_check_folder(const std::string& folder, ResourceCheckResult& result) {
    result = ResourceCheckResult{};
    Checker checker{folder, result};
    const std::string list = folder + "/" + RESOURCE_CHECK_LIST_NAME;
    if (!is_regular(list)) {
        checker.Missing(RESOURCE_CHECK_LIST_NAME, RESOURCE_CHECK_LIST_TARGET);
        return false;
    }
    std::vector<std::string> lines;
    std::string problem;
    if (!read_lines(list, lines, problem)) {
        checker.Problem(RESOURCE_CHECK_LIST_NAME, problem);
        return false;
    }
    for (const std::string& line : lines) {
        const size_t tab = line.find('\t');
        // With "pw\t" the tab is at 2 and the size is 3, so the empty file name is refused;
        // "pw\ta" passes. A bad line is skipped and the rest are still checked, which keeps the
        // missing count complete.
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size()) {
            checker.Problem(RESOURCE_CHECK_LIST_NAME, "has a line that is not a target and a file: \"" + line + "\"");
            continue;
        }
        checker.File(line.substr(tab + 1), line.substr(0, tab), RESOURCE_CHECK_LIST_NAME, true);
    }
    return result.m_Missing == 0 && result.m_Problem.empty();
}

std::string resource_check_message(const std::string& folder, const ResourceCheckResult& result) {
    // Missing files are told before a list problem when both were found. With m_Missing at 3 the
    // line ends in "(2 more missing)".
    if (result.m_Missing > 0) {
        std::string line = "the resource \"" + result.m_First + "\" is missing from " + folder + ": the build target " +
                           result.m_Target + " makes it";
        if (result.m_Missing > 1)
            line += " (" + std::to_string(result.m_Missing - 1) + " more missing)";
        return line;
    }
    if (!result.m_Problem.empty())
        return "the resource folder " + folder + " cannot be checked: " + result.m_Problem;
    return std::string();
}
