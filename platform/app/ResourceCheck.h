#pragma once
// The start-up check of the resource folder: every file the game reads is there before
// anything starts. The build writes the list ("resources.manifest": lines of the making
// target, a tab and the file name; a listed ".manifest" names more files of its target, one
// a line), so a missing file is told with what makes it instead of a game without a menu.
#include <string>

constexpr const char* RESOURCE_CHECK_LIST_NAME = "resources.manifest";
// The target named when the list itself is missing: the copy that puts it in the folder.
constexpr const char* RESOURCE_CHECK_LIST_TARGET = "pw_resources";

struct ResourceCheckResult {
    int m_Missing = 0;      // files missing (0: the folder is whole)
    std::string m_First;    // the first missing file's name, below the folder
    std::string m_Target;   // the build target that makes it
    std::string m_Problem;  // a list that could not be used (unreadable, a bad name), else empty
};

// Checks the folder against its list. True when every listed file is a regular file there.
bool resource_check_folder(const std::string& folder, ResourceCheckResult& result);

// The one line a failed check prints (without "parkwright: " and the line end).
std::string resource_check_message(const std::string& folder, const ResourceCheckResult& result);
