// The cloud folder as other machines fill it: entries named by the input's first part (one
// a line, at most 12) holding the second part's bytes. The listing, the conflict names of
// each entry against the others, the versions of a document, and the saved-park copies
// (the date check and the download of every ".sv6") into the local folder.
#include <sys/stat.h>
#include <utime.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/host/HostCloudContainer.h"
#include "platform/host/HostFrameQueue.h"

namespace {
std::string s_Root, s_Local;

void no_event(CloudCallbackArgs*) {}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Root = fuzz_make_folder("cloud");
    s_Local = fuzz_make_folder("cloud-local");
    return fuzz_default_flags(argc, argv, {"-max_len=4096"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz_parts(data, size, 2);
    std::error_code ec;
    std::filesystem::remove_all(s_Root, ec);
    std::filesystem::remove_all(s_Local, ec);
    std::filesystem::create_directories(s_Root + "/Documents", ec);
    std::filesystem::create_directories(s_Local, ec);
    std::vector<std::string> names;
    size_t start = 0;
    for (int n = 0; n < 12 && start < parts[0].size(); ++n) {
        size_t end = parts[0].find('\n', start);
        if (end == std::string::npos)
            end = parts[0].size();
        const std::string name = parts[0].substr(start, end - start);
        start = end + 1;
        if (name.empty() || name.size() > 200 || name.find('/') != std::string::npos ||
            name.find('\0') != std::string::npos || name == "." || name == "..")
            continue;
        const std::string path = s_Root + "/Documents/" + name;
        if (!fuzz_write(path, parts[1]))
            continue;
        // Every other entry is newer than its local copy.
        if (n & 1) {
            fuzz_write(s_Local + "/" + name, "local");
            const utimbuf times{1000000000 + n, 1000000000 + n};
            utime((s_Local + "/" + name).c_str(), &times);
        }
        names.push_back(name);
    }
    for (const std::string& a : names)
        for (const std::string& b : names)
            host::cloud_is_conflict_name(a, b);
    host::HostCloudFolder folder(s_Root);
    std::vector<std::string> listed;
    std::string error;
    folder.List(s_Root + "/Documents", &listed, &error);
    if (!names.empty()) {
        folder.ConflictVersions(s_Root + "/Documents/" + names[0]);
        std::vector<host::CloudQueryItem> items;
        folder.Scan(names, &items);
    }
    {
        CloudManageriOS manager(&no_event, nullptr, folder, s_Local);
        manager.CheckAllSaves();
        for (const std::string& name : names) {
            CloudManageriOS::IsSafeSaveName(name.c_str());
            manager.CheckFile(name.c_str());
        }
        manager.DownloadAllSaves();
        manager.GetInfoText();
    }
    host::FrameQueue::Shared().Drain();
    return 0;
}
