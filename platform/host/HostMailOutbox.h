#pragma once
// The desktop's mail sheet: no mail account exists here, so a mail is written as a complete
// message file (".eml": multipart/mixed, an HTML part and the attachment in base64) into an
// outbox folder, where any mail program opens it. A mail program is started on it only when
// the outbox's options file asks ("xdg-email = yes" in "<player folder>/mail.ini"), by an
// argument vector and never through a shell; its outcome does not change the result.
//
// Everything that reaches a header is cleaned first: CR and LF are stripped from every value,
// a subject that is not plain ASCII is encoded (RFC 2047), the attachment's name is carried
// in the RFC 2231 form, and a MIME type that is not a type/subtype token pair becomes
// "application/octet-stream". Message files get unique time-stamped names, are written whole
// and only then take their name, and never replace another file.

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace host {

struct MailMessage {
    std::string m_Subject;   // UTF-8
    std::string m_HtmlBody;  // UTF-8 HTML
    bool m_HasAttachment = false;
    std::string m_AttachmentName;  // the name the receiver sees
    std::string m_MimeType;
    std::string m_AttachmentBytes;
    std::string m_AttachmentPath;  // where the bytes were read (handed to a mail program)
};

// Where the mail composer sends; tests give fakes.
class MailOutbox {
public:
    virtual ~MailOutbox() = default;
    // False when no mail can be written (no writable outbox).
    virtual bool CanSendMail() = 0;
    // False with the reason in `error` when the mail could not be written.
    virtual bool Send(const MailMessage& message, std::string* error) = 0;
};

class HostMailOutbox : public MailOutbox {
public:
    using Clock = std::function<time_t()>;
    // Starts a program with the argument vector; true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr int NAME_COUNTER_MAX = 999;

    // `folder` is made on first use; `options` is the options file (none read when empty).
    explicit HostMailOutbox(std::string folder, std::string options = {});

    // "<player folder>/Outbox" and "<player folder>/mail.ini".
    static std::string DefaultFolder();
    static std::string DefaultOptions();

    bool CanSendMail() override;
    bool Send(const MailMessage& message, std::string* error) override;

    const std::string& GetFolder() const { return m_Folder; }
    // The message file the last successful send wrote.
    const std::string& GetLastFile() const { return m_LastFile; }

    // Test seams: the time names and dates are made from, and the program starter.
    void SetClock(Clock clock) { m_Clock = std::move(clock); }
    void SetLauncher(Launcher launcher) { m_Launcher = std::move(launcher); }

private:
    std::string m_Folder;
    std::string m_Options;
    std::string m_LastFile;
    Clock m_Clock;
    Launcher m_Launcher;
};

// ---- The message's parts (pure) ------------------------------------------------------------

// The value with every CR and LF taken out.
std::string mail_header_value(const std::string& text);
// The whole "Subject:" field: plain when it is printable ASCII, else UTF-8 encoded words of at
// most 75 characters that never split a character, folded onto continuation lines. No CRLF
// at the end.
std::string mail_subject_field(const std::string& subject);
// `name*=UTF-8''<percent-encoded value>` (RFC 2231).
std::string mail_extended_parameter(const char* name, const std::string& value);
// True for "type/subtype" made of MIME token characters only.
bool mail_mime_type_valid(const std::string& type);
// Base64 in lines of 76 characters, each ending in CRLF ("" for no bytes).
std::string mail_base64(const std::string& bytes);
// The whole message file.
std::string mail_build_message(const MailMessage& message, time_t when, const std::string& boundary,
                               const std::string& messageId);
// The mail program's argument vector for the message.
std::vector<std::string> mail_program_arguments(const MailMessage& message);
// Whether the options file asks for the mail program (a missing or unreadable file: no).
bool mail_options_want_program(const std::string& path);

// How reading an attachment went.
enum class MailAttachmentRead { Read, Missing, Refused };
// The file's whole contents, from a regular file of at most MAX_ATTACHMENT_BYTES (a symlink
// is not followed); the reason of a refusal in `error`.
constexpr size_t MAX_ATTACHMENT_BYTES = size_t(64) << 20;
MailAttachmentRead mail_read_attachment(const std::string& path, std::string& bytes, std::string* error);

}  // namespace host
