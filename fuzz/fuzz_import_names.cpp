// Files handed to the game: the name rules (what a name is parked as, or why it is refused)
// and the whole import of an Inbox file named by the input's first part with the second
// part's bytes: parked, refused and moved aside, or kept; and a clash with a file parked before.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "platform/app/DocumentImport.h"
#include "platform/app/HostDocumentInbox.h"

namespace {
std::string s_Documents;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Documents = fuzz_make_folder("import");
    return fuzz_default_flags(argc, argv, {"-max_len=4096"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz_parts(data, size, 2);
    const std::string& name = parts[0];
    std::string reason;
    const std::string parked = DocumentImport::ParkedName(name, reason);
    if (parked.empty() == reason.empty())
        __builtin_trap();
    DocumentImport::BaseName(name);
    std::error_code ec;
    std::filesystem::remove_all(s_Documents, ec);
    std::filesystem::create_directories(s_Documents + "/Inbox", ec);
    if (name.empty() || name.size() > 250 || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos || name == "." || name == "..")
        return 0;
    const std::string source = s_Documents + "/Inbox/" + name;
    if (!fuzz_write(source, parts[1]))
        return 0;
    // A different file parked under the name before: the new one takes a number.
    if (!parked.empty())
        fuzz_write(s_Documents + "/" + parked, "parked before");
    DocumentImport import(s_Documents);
    HostDocumentInbox inbox(import);
    inbox.PollNow();
    inbox.PollNow();
    // Nothing handed over is lost: it is parked, or kept in the Inbox or its Refused folder.
    const bool kept =
        std::filesystem::exists(source, ec) || std::filesystem::exists(s_Documents + "/Inbox/Refused/" + name, ec);
    if (!parked.empty() && !kept && !std::filesystem::exists(s_Documents + "/" + parked, ec))
        __builtin_trap();
    return 0;
}
