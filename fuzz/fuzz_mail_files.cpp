// Mail: the options file "mail.ini", an attachment read from its file, and the message the
// outbox writes with the input's subject, body and attachment name. The parts: the options,
// the attachment, the subject, the attachment's name.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "platform/host/HostMailOutbox.h"

namespace {
std::string s_Folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Folder = fuzz_make_folder("mail");
    return fuzz_default_flags(argc, argv, {"-max_len=8192"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz_parts(data, size, 4);
    const std::string options = s_Folder + "/mail.ini";
    const std::string attachment = s_Folder + "/park.sv6";
    if (!fuzz_write(options, parts[0]) || !fuzz_write(attachment, parts[1]))
        return 0;
    host::mail_options_want_program(options);
    host::MailMessage message;
    std::string error;
    if (host::mail_read_attachment(attachment, message.m_AttachmentBytes, &error) == host::MailAttachmentRead::Read) {
        message.m_HasAttachment = true;
        message.m_AttachmentName = parts[3];
        message.m_MimeType = "application/octet-stream";
        message.m_AttachmentPath = attachment;
    }
    message.m_Subject = parts[2];
    message.m_HtmlBody = parts[2] + parts[3];
    std::error_code ec;
    std::filesystem::remove_all(s_Folder + "/Outbox", ec);
    // No mail program is started: the options name none once the file is replaced.
    fuzz_write(options, "");
    host::HostMailOutbox outbox(s_Folder + "/Outbox", options);
    outbox.Send(message, &error);
    return 0;
}
