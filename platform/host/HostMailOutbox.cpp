/*
 * Builds a mail message as MIME text and leaves it as an .eml file in an outbox folder, optionally
 * handing the same content to the xdg-email program. Send drives it: it checks the folder, has
 * mail_build_message compose the bytes, writes them under a hidden name, gives the file its final
 * name, and only then consults the options file about the program. The mail_ functions before it
 * do the encoding and hold no state. Attachment bytes must already be in the message when Send is
 * called; mail_read_attachment is the separate step that loads them from disk.
 */
#include "platform/host/HostMailOutbox.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/EngineLog.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"
#include "platform/host/UserDefaults.h"

// POSIX leaves this declaration to the program; spawn_detached passes it on so the mail program
// gets this process's environment.
extern char** environ;

namespace host {

namespace {

constexpr size_t OPTIONS_MAX_BYTES = 4096;
// Plain subjects longer than this are encoded too, which folds them.
constexpr size_t PLAIN_SUBJECT_MAX = 900;
// Bytes per encoded word: 60 base64 characters inside "=?UTF-8?B?" and "?=" make 72.
constexpr size_t WORD_BYTES = 45;

const char BASE64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Standard base64 without line breaks: three bytes form 24 bits, read out as four 6-bit indices
// into BASE64.
std::string base64_plain(const unsigned char* p, size_t n) {
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        const uint32_t v = uint32_t(p[i]) << 16 | uint32_t(p[i + 1]) << 8 | p[i + 2];
        out += BASE64[v >> 18 & 63];
        out += BASE64[v >> 12 & 63];
        out += BASE64[v >> 6 & 63];
        out += BASE64[v & 63];
    }
    // One or two bytes are left over; the missing ones count as zero bits and "=" fills the group
    // to four. "M" (0x4D) gives indices 19 and 16, so "TQ=="; "Ma" gives "TWE=".
    if (i < n) {
        uint32_t v = uint32_t(p[i]) << 16;
        if (i + 1 < n)
            v |= uint32_t(p[i + 1]) << 8;
        out += BASE64[v >> 18 & 63];
        out += BASE64[v >> 12 & 63];
        out += i + 1 < n ? BASE64[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

// Accepts space to "~", so tabs, line breaks, DEL and the bytes of non-ASCII UTF-8 characters
// fail. An empty string passes.
bool printable_ascii(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

// RFC 2045 token characters.
bool token_char(unsigned char c) { return c > 0x20 && c < 0x7F && std::strchr("()<>@,;:\\\"/[]?=", c) == nullptr; }

// Checks one half of a MIME type; an empty half fails, so "text/" is refused.
bool token(const std::string& s) {
    if (s.empty() || s.size() > 127)
        return false;
    for (unsigned char c : s)
        if (!token_char(c))
            return false;
    return true;
}

// RFC 2231 attribute characters, sent as they are.
bool attribute_char(unsigned char c) {
    // strchr also finds the terminating zero, hence the test for c != 0. "%", "'" and "*" are
    // absent from the set because the extended form uses them as syntax.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           (c != 0 && std::strchr("!#$&+-.^_`|~", c) != nullptr);
}

// RFC 5322 date in the local zone, independent of the process locale.
std::string date_field(time_t when) {
    static const char* const DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    struct tm t;
    // A time the local zone cannot convert is written in UTC instead.
    if (localtime_r(&when, &t) == nullptr)
        gmtime_r(&when, &t);
    // The sign is split off first so that it appears once: an offset of -12600 seconds is -210
    // minutes, magnitude 210, printed as "-0330".
    const long offset = t.tm_gmtoff / 60;
    const long magnitude = offset < 0 ? -offset : offset;
    char out[64];
    std::snprintf(out, sizeof out, "%s, %d %s %d %02d:%02d:%02d %c%02ld%02ld", DAYS[t.tm_wday % 7], t.tm_mday,
                  MONTHS[t.tm_mon % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec, offset < 0 ? '-' : '+',
                  magnitude / 60, magnitude % 60);
    return out;
}

// Local time as fixed-width digits, year first, so names made from it sort by time. Send joins
// date and time with "_" for the file name and with nothing for the Message-ID.
std::string stamp(time_t when, const char* between) {
    struct tm t;
    if (localtime_r(&when, &t) == nullptr)
        gmtime_r(&when, &t);
    char out[32];
    std::snprintf(out, sizeof out, "%04d%02d%02d%s%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, between,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return out;
}

// The login name in address form, else "player".
std::string sender() {
    // Characters outside letters, digits and "._-" are dropped and the rest is cut at 64, so "Jo
    // Ann" becomes "JoAnn@localhost". A failed lookup or a name with nothing left gives
    // "player@localhost".
    std::string name;
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr && found->pw_name)
        for (const char* c = found->pw_name; *c != '\0' && name.size() < 64; ++c)
            if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                std::strchr("._-", *c) != nullptr)
                name += *c;
    return (name.empty() ? std::string("player") : name) + "@localhost";
}

std::string without_dashes(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '-')
            out += c;
    return out;
}

// Strips a trailing "\r" too, so an options file with Windows line ends reads the same. Only ASCII
// letters are lowered, whatever the locale.
std::string lower_trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r'))
        --b;
    std::string out = s.substr(a, b - a);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

bool spawn_detached(const std::vector<std::string>& argv) {
    if (argv.empty())
        return false;
    // These pointers refer into argv's strings, which must stay unchanged until the spawn returns;
    // the list ends with a null pointer, as the call requires.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // No shell is involved, so quotes and spaces in a subject reach the program as they are. The
    // call returns its error number instead of setting errno, hence strerror(rc).
    const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        engine_log("Mail: could not start %s: %s", args[0], std::strerror(rc));
        return false;
    }
    // Its outcome is not ours to wait for; it is reaped so that it leaves no zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace

// ---- The message ------------------------------------------------------------------------------

std::string mail_header_value(const std::string& text) {
    // Without line breaks a value cannot end its header line and begin another: "a\r\nBcc: b"
    // becomes "aBcc: b".
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

std::string mail_subject_field(const std::string& subject) {
    const std::string s = mail_header_value(subject);
    // A plain subject containing "=?" could be taken for an encoded word by the receiver, so it is
    // encoded as well.
    if (printable_ascii(s) && s.find("=?") == std::string::npos && s.size() <= PLAIN_SUBJECT_MAX)
        return "Subject: " + s;
    std::string field = "Subject:";
    size_t at = 0;
    while (at < s.size()) {
        size_t end = at + WORD_BYTES < s.size() ? at + WORD_BYTES : s.size();
        // A word holds whole characters: never end before a continuation byte.
        size_t cut = end;
        // With 44 ASCII bytes followed by a two-byte character, end is 45, in the middle of that
        // character; cut steps back to 44 and the whole character opens the next word.
        while (cut > at && cut < s.size() && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
            --cut;
        // In malformed text, a run of continuation bytes can push cut all the way back to at; the
        // full 45 bytes are then taken, so the loop still advances.
        if (cut > at)
            end = cut;
        const std::string part = s.substr(at, end - at);
        // Later words go on folded lines, which start with a space; a reader drops the white space
        // between neighbouring encoded words and so joins the text again.
        field += at == 0 ? " " : "\r\n ";
        field += "=?UTF-8?B?" + base64_plain(reinterpret_cast<const unsigned char*>(part.data()), part.size()) + "?=";
        at = end;
    }
    return field;
}

std::string mail_extended_parameter(const char* name, const std::string& value) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string out = std::string(name) + "*=UTF-8''";
    // Works byte by byte on text declared as UTF-8: "my café.txt" becomes "my%20caf%C3%A9.txt".
    for (unsigned char c : mail_header_value(value)) {
        if (attribute_char(c)) {
            out += char(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

bool mail_mime_type_valid(const std::string& type) {
    // Splits at the first slash; a second one fails as a token character, and so do parameters:
    // "image/png" passes, "text/html; charset=x" does not.
    const size_t slash = type.find('/');
    return slash != std::string::npos && token(type.substr(0, slash)) && token(type.substr(slash + 1));
}

std::string mail_base64(const std::string& bytes) {
    const std::string flat = base64_plain(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    std::string out;
    out.reserve(flat.size() + flat.size() / 38 + 2);
    // Breaks the text into the 76-character lines MIME allows: 60 bytes make 80 characters, so a
    // line of 76 and one of 4. Empty input gives no line at all.
    for (size_t i = 0; i < flat.size(); i += 76) {
        out.append(flat, i, 76);
        out += "\r\n";
    }
    return out;
}

std::string mail_build_message(const MailMessage& message, time_t when, const std::string& boundary,
                               const std::string& messageId) {
    // The leading line break belongs to the delimiter, not to the part before it, so a delimiter
    // starts its own line whatever precedes it.
    const std::string delimiter = "\r\n--" + boundary;
    std::string m;
    m += "Date: " + date_field(when) + "\r\n";
    m += "From: " + sender() + "\r\n";
    m += "Message-ID: <" + mail_header_value(messageId) + ">\r\n";
    m += mail_subject_field(message.m_Subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    // Text before the first delimiter is shown only by readers that do not know MIME.
    m += "\r\nThis is a message in MIME format.";
    m += delimiter + "\r\n";
    m += "Content-Type: text/html; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    // Base64 keeps the lines short and ASCII whatever the HTML holds.
    m += mail_base64(message.m_HtmlBody);
    if (message.m_HasAttachment) {
        // The type goes into a header line unescaped, so one that is not two clean tokens is
        // replaced by the generic binary type.
        const std::string type =
            mail_mime_type_valid(message.m_MimeType) ? message.m_MimeType : "application/octet-stream";
        const std::string name = mail_header_value(message.m_AttachmentName);
        // Receivers without the extended form read the plain one, given when it can be quoted.
        const bool plain = printable_ascii(name) && name.find_first_of("\"\\") == std::string::npos;
        m += delimiter + "\r\n";
        m += "Content-Type: " + type + ";\r\n " + mail_extended_parameter("name", name);
        if (plain)
            m += ";\r\n name=\"" + name + "\"";
        m += "\r\n";
        m += "Content-Disposition: attachment;\r\n " + mail_extended_parameter("filename", name);
        if (plain)
            m += ";\r\n filename=\"" + name + "\"";
        m += "\r\n";
        m += "Content-Transfer-Encoding: base64\r\n\r\n";
        m += mail_base64(message.m_AttachmentBytes);
    }
    // The two dashes after the boundary mark the end of the last part.
    m += delimiter + "--\r\n";
    return m;
}

// Each value is an argument of its own. The attachment is given by path, not by its bytes, so one
// that exists only in memory is left out here, though the .eml file still carries it.
std::vector<std::string> mail_program_arguments(const MailMessage& message) {
    std::vector<std::string> argv = {"xdg-email", "--utf8", "--subject", mail_header_value(message.m_Subject)};
    if (!message.m_HtmlBody.empty()) {
        argv.push_back("--body");
        argv.push_back(message.m_HtmlBody);
    }
    if (message.m_HasAttachment && !message.m_AttachmentPath.empty()) {
        argv.push_back("--attach");
        argv.push_back(message.m_AttachmentPath);
    }
    return argv;
}

bool mail_options_want_program(const std::string& path) {
    if (path.empty())
        return false;
    std::string text, reason;
    long long size = 0;
    // A file that cannot be read means no; only an oversized one is logged here.
    if (!read_regular_capped(path, OPTIONS_MAX_BYTES, text, reason, &size)) {
        if (size > static_cast<long long>(OPTIONS_MAX_BYTES))
            engine_log("Mail options: %s is larger than %zu bytes, ignored", path.c_str(), OPTIONS_MAX_BYTES);
        return false;
    }
    bool want = false;
    size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string row = lower_trimmed(text.substr(start, end - start));
        // After a last line without "\n", start lies beyond the text and the loop ends.
        start = end + 1;
        if (row.empty() || row[0] == '#' || row[0] == ';')
            continue;
        // A row without "=" is kept whole as the key and then reported as not understood, even if
        // it reads "xdg-email".
        const size_t eq = row.find('=');
        const std::string key = eq == std::string::npos ? row : lower_trimmed(row.substr(0, eq));
        const std::string value = eq == std::string::npos ? std::string() : lower_trimmed(row.substr(eq + 1));
        if (key != "xdg-email" || eq == std::string::npos) {
            engine_log("Mail options: line %d of %s not understood, ignored", line, path.c_str());
            continue;
        }
        // The last valid line wins, and a value outside these four means no: "xdg-email = ON"
        // followed by "xdg-email=0" gives false.
        want = value == "yes" || value == "true" || value == "on" || value == "1";
    }
    return want;
}

MailAttachmentRead mail_read_attachment(const std::string& path, std::string& bytes, std::string* error) {
    bytes.clear();
    auto refuse = [error](const std::string& why) {
        if (error != nullptr)
            *error = why;
        return MailAttachmentRead::Refused;
    };
    // O_NOFOLLOW refuses a link as the last part of the path, O_NONBLOCK keeps a pipe without a
    // writer from blocking the open, and O_CLOEXEC keeps the descriptor from a mail program
    // started meanwhile.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // An absent file is an answer of its own and leaves the error text untouched.
        if (errno == ENOENT || errno == ENOTDIR)
            return MailAttachmentRead::Missing;
        return refuse(errno == ELOOP ? "a symbolic link" : std::strerror(errno));
    }
    // The open descriptor is examined, not the path, so the file checked is the one read even if
    // the path is replaced in between.
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return refuse("not a regular file");
    }
    // The size is tested before the buffer is made, so a huge file costs no memory.
    if (uint64_t(st.st_size) > MAX_ATTACHMENT_BYTES) {
        close(fd);
        return refuse(std::to_string(uint64_t(st.st_size)) + " bytes, more than 64 MiB");
    }
    // One byte more than the file's size is asked for, to notice growth: for 100 bytes the buffer
    // has 101, and filling the last one means the file is longer than it was.
    bytes.resize(size_t(st.st_size) + 1);
    size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = read(fd, &bytes[have], bytes.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // The reason is copied before close, which may change errno.
            const std::string why = std::strerror(errno);
            close(fd);
            bytes.clear();
            return refuse(why);
        }
        if (got == 0)
            break;
        have += size_t(got);
    }
    close(fd);
    // A file that grew while it was read is not sent half-way.
    if (have > size_t(st.st_size)) {
        bytes.clear();
        return refuse("changed while it was read");
    }
    // Cuts off the spare byte; an empty file therefore counts as read, with no bytes.
    bytes.resize(have);
    return MailAttachmentRead::Read;
}

// ---- The outbox -------------------------------------------------------------------------------

HostMailOutbox::HostMailOutbox(std::string folder, std::string options)
    : m_Folder(std::move(folder)), m_Options(std::move(options)) {}

std::string HostMailOutbox::DefaultFolder() { return player_data_folder() + "/Outbox"; }

std::string HostMailOutbox::DefaultOptions() { return player_data_folder() + "/mail.ini"; }

// Creates the folder if needed, so asking has a side effect. Adding a file to a folder takes both
// write and search permission.
bool HostMailOutbox::CanSendMail() {
    if (m_Folder.empty() || !make_folders(m_Folder))
        return false;
    struct stat st;
    return stat(m_Folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(m_Folder.c_str(), W_OK | X_OK) == 0;
}

bool HostMailOutbox::Send(const MailMessage& message, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error != nullptr)
            *error = why;
        return false;
    };
    if (!CanSendMail())
        return fail("the outbox " + m_Folder + " cannot be written");
    // The time is taken once, so the Date field, the Message-ID and the file name agree.
    const time_t when = m_Clock ? m_Clock() : time(nullptr);
    // One id serves the boundary, the Message-ID and the hidden file's name. The boundary's "_"
    // does not occur in the base64 alphabet, so encoded content cannot contain it.
    const std::string id = without_dashes(make_uuid());
    const std::string bytes =
        mail_build_message(message, when, "=_pw_" + id, stamp(when, "") + "." + id + "@localhost");

    // Written whole under a hidden name first; the finished file then takes the first free
    // name in one step that never replaces a file.
    const std::string partial = m_Folder + "/.mail-" + id + ".part";
    std::string why;
    if (!write_file_atomic(partial, bytes.data(), bytes.size(), &why))
        return fail(why);
    const std::string base = m_Folder + "/mail_" + stamp(when, "_");
    std::string taken;
    for (int n = 1; n <= NAME_COUNTER_MAX && taken.empty(); ++n) {
        const std::string name = n == 1 ? base + ".eml" : base + " (" + std::to_string(n) + ").eml";
        // link fails with EEXIST when the name is taken, and the loop goes on to the next:
        // "mail_<stamp>.eml", then "mail_<stamp> (2).eml", up to NAME_COUNTER_MAX.
        if (link(partial.c_str(), name.c_str()) == 0) {
            taken = name;
        } else if (errno != EEXIST) {
            // A folder without hard links: a rename onto a name seen free.
            struct stat st;
            // lstat does not follow links, so a link whose target is gone still counts as a taken
            // name.
            if (lstat(name.c_str(), &st) != 0 && errno == ENOENT && rename(partial.c_str(), name.c_str()) == 0)
                taken = name;
        }
    }
    // After link the file has two names and this removes the hidden one; after a rename there is
    // nothing left to remove, and after a failure it clears the unfinished delivery.
    unlink(partial.c_str());
    if (taken.empty())
        return fail("no free message name in " + m_Folder);
    m_LastFile = taken;
    engine_log("Mail: written to %s", taken.c_str());

    // The message is already on disk, so a program that does not start is logged and Send still
    // returns true. m_Launcher, when set, takes the place of the real spawn.
    if (mail_options_want_program(m_Options)) {
        const std::vector<std::string> argv = mail_program_arguments(message);
        const bool started = m_Launcher ? m_Launcher(argv) : spawn_detached(argv);
        if (!started)
            engine_log("Mail: the mail program did not start; the message stays in %s", m_Folder.c_str());
    }
    return true;
}

}  // namespace host
