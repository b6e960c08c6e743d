/*
 * Checks how a mail message becomes an .eml file in an outbox folder, and the helpers that write
 * its fields, judge MIME types and read attachments. Most tests send a message made by park_mail,
 * then parse the file that GetLastFile names and compare the parts with what went in. Where the
 * time matters the clock is fixed, and where the mail program matters a launcher that records its
 * arguments takes its place.
 */
#include "platform/host/HostMailOutbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/MailReadBack.h"
#include "tests/support/TempDir.h"

namespace {

using host::HostMailOutbox;
using host::MailMessage;

const time_t NOON = 1798545600;  // a fixed second

// A complete message in which the attachment's bytes are the part that varies; tests change other
// fields afterwards. The name has a space in it, so both quoting and percent encoding show. The
// file's contents travel in the message itself, and the path is what the mail program is given.
MailMessage park_mail(const std::string& bytes) {
    MailMessage m;
    m.m_Subject = "Export - My Park";
    m.m_HtmlBody = "<p>Here is my park</p>";
    m.m_HasAttachment = true;
    m.m_AttachmentName = "My Park.sv6";
    m.m_MimeType = "application/vlk2savefile";
    m.m_AttachmentBytes = bytes;
    m.m_AttachmentPath = "/docs/My Park.sv6";
    return m;
}

// The text the encoded words of a field carry, joined.
std::string decode_words(const std::string& field) {
    std::string out;
    size_t at = 0;
    while ((at = field.find("=?UTF-8?B?", at)) != std::string::npos) {
        // Steps over the ten characters of the opening mark. Base64 has no question mark, so the
        // next "?=" is the end of this word; whatever stands between two words, such as a fold, is
        // left out.
        at += 10;
        const size_t end = field.find("?=", at);
        out += mail_test_decode_base64(field.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

TEST(HostMailOutbox, WritesAWholeMessageWhoseAttachmentDecodesToTheFileBytes) {
    TempDir dir;
    HostMailOutbox outbox(dir.File("Outbox"));
    outbox.SetClock([] { return NOON; });
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += char(i * 7);  // NULs, high bytes, CR and LF among them
    std::string error;
    ASSERT_TRUE(outbox.CanSendMail());
    ASSERT_TRUE(outbox.Send(park_mail(bytes), &error)) << error;

    const std::vector<std::string> files = mail_test_files(dir.File("Outbox"));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(outbox.GetLastFile(), dir.File("Outbox/" + files[0]));
    MailReadBack mail = mail_test_read(read_file(outbox.GetLastFile()));
    ASSERT_TRUE(mail.m_Ok);
    EXPECT_EQ(mail.m_Headers["subject"], "Export - My Park");
    EXPECT_EQ(mail.m_Headers["mime-version"], "1.0");
    EXPECT_FALSE(mail.m_Headers["date"].empty());
    EXPECT_FALSE(mail.m_Headers["from"].empty());
    ASSERT_EQ(mail.m_Parts.size(), 2u);
    EXPECT_EQ(mail.m_Parts[0].m_Headers["content-type"], "text/html; charset=UTF-8");
    EXPECT_EQ(mail.m_Parts[0].m_Body, "<p>Here is my park</p>");
    MailPartReadBack& file = mail.m_Parts[1];
    // The name is given twice: percent-encoded in the extended form, and quoted as it stands for
    // readers that know just the plain one.
    EXPECT_EQ(file.m_Headers["content-type"],
              "application/vlk2savefile; name*=UTF-8''My%20Park.sv6; name=\"My Park.sv6\"");
    EXPECT_EQ(file.m_Headers["content-disposition"],
              "attachment; filename*=UTF-8''My%20Park.sv6; filename=\"My Park.sv6\"");
    EXPECT_EQ(file.m_Body, bytes);
    // Nothing but the message is left in the outbox.
    int entries = 0;
    // This walk also gives names that start with a dot, so a leftover working file would be
    // counted.
    for (const auto& e : std::filesystem::directory_iterator(dir.File("Outbox"))) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(HostMailOutbox, TwoMailsInOneSecondGetTwoNamesAndTheFirstStays) {
    TempDir dir;
    HostMailOutbox outbox(dir.File("Outbox"));
    outbox.SetClock([] { return NOON; });
    MailMessage first = park_mail("one"), second = park_mail("two");
    // With the clock standing still both mails would get the same name, and the second must step
    // aside and not replace the first.
    ASSERT_TRUE(outbox.Send(first, nullptr));
    const std::string a = outbox.GetLastFile();
    ASSERT_TRUE(outbox.Send(second, nullptr));
    const std::string b = outbox.GetLastFile();
    ASSERT_NE(a, b);
    // The ending " (2).eml" has 8 characters and ".eml" has 4; with those cut off, both names must
    // be equal.
    EXPECT_EQ(b.substr(0, b.size() - 8), a.substr(0, a.size() - 4));  // "<name> (2).eml"
    EXPECT_EQ(b.substr(b.size() - 8), " (2).eml");
    // Part 0 is the HTML body and part 1 the attachment.
    EXPECT_EQ(mail_test_read(read_file(a)).m_Parts.at(1).m_Body, "one");
    EXPECT_EQ(mail_test_read(read_file(b)).m_Parts.at(1).m_Body, "two");
}

TEST(HostMailOutbox, AnOutboxThatCannotBeAFolderSendsNothing) {
    TempDir dir;
    // A file in the folder's place stops the outbox whatever rights the test runs with, which
    // permission bits would not do for root.
    ASSERT_TRUE(dir.Write("Outbox", "a file where the folder would be"));
    HostMailOutbox outbox(dir.File("Outbox"));
    EXPECT_FALSE(outbox.CanSendMail());
    std::string error;
    // Send finds the trouble by itself and explains it through the error text; the file in the way
    // is left untouched.
    EXPECT_FALSE(outbox.Send(park_mail("x"), &error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    EXPECT_EQ(read_file(dir.File("Outbox")), "a file where the folder would be");
}

TEST(HostMailOutbox, SubjectsAreOneFieldWithoutLineBreaksAndEncodedWhenNotPlainAscii) {
    struct Case {
        std::string m_Subject;
        bool m_Encoded;
        std::string m_Text;  // what a reader sees
    };
    // 80 bytes of text make 108 characters of base64, too much for one encoded word, so this
    // subject has to be split and folded.
    std::string long_accented;
    for (int i = 0; i < 40; ++i)
        long_accented += "\xC3\xA9";  // é, two bytes each
    // Line breaks are taken out with nothing put in their place, so the text after one stays in
    // the subject and cannot begin a field of its own. A subject that already looks like an
    // encoded word is encoded again; left plain, a reader would decode it and show "A".
    const Case cases[] = {
        {"My Park", false, "My Park"},
        {"", false, ""},
        {"Hi\r\nBcc: someone@example.com", false, "HiBcc: someone@example.com"},
        {"Parc \xC3\xA9t\xC3\xA9\r\n", true, "Parc \xC3\xA9t\xC3\xA9"},
        {"=?UTF-8?B?QQ==?=", true, "=?UTF-8?B?QQ==?="},
        {long_accented, true, long_accented},
    };
    for (const Case& c : cases) {
        const std::string field = host::mail_subject_field(c.m_Subject);
        ASSERT_EQ(field.rfind("Subject:", 0), 0u) << field;
        // Only folding breaks lines, and a folded line starts with a space.
        for (size_t at = field.find("\r\n"); at != std::string::npos; at = field.find("\r\n", at + 2))
            EXPECT_EQ(field[at + 2], ' ') << field;
        // The search starts at the last character, so this asks only that the field does not end
        // in a carriage return.
        EXPECT_EQ(field.find('\r', field.size() - 1), std::string::npos);
        if (!c.m_Encoded) {
            EXPECT_EQ(field, "Subject: " + c.m_Text);
            continue;
        }
        EXPECT_EQ(decode_words(field), c.m_Text) << field;
        // Every word at most 75 characters, holding whole characters.
        size_t at = 0;
        while ((at = field.find("=?UTF-8?B?", at)) != std::string::npos) {
            const size_t end = field.find("?=", at + 10) + 2;
            // The marks take 12 of the 75 characters and leave 63. Base64 comes in fours, so 60
            // can be used, which is 45 bytes or 22 whole two-byte letters.
            EXPECT_LE(end - at, 75u);
            // end is already past the closing mark, so the 12 taken off are the ten characters of
            // the opening mark and the two of the closing one.
            const std::string text = mail_test_decode_base64(field.substr(at + 10, end - at - 12));
            ASSERT_FALSE(text.empty());
            // In UTF-8 a byte whose top two bits are 10 continues a character. A word that began
            // with one would have cut a letter in half.
            EXPECT_NE(static_cast<unsigned char>(text[0]) & 0xC0, 0x80) << "a word starts inside a character";
            at = end;
        }
    }
    // A subject that needs no folding is one line.
    EXPECT_EQ(host::mail_subject_field("Parc \xC3\xA9t\xC3\xA9\r\n").find("\r\n"), std::string::npos);
}

TEST(HostMailOutbox, MimeTypesAreTypeSubtypeTokensElseTheGenericType) {
    struct Case {
        const char* m_Type;
        bool m_Valid;
    };
    // A valid type has exactly one slash with a token on each side. Parameters, spaces and line
    // breaks are refused, since the type is written into a header field.
    const Case cases[] = {
        {"application/vlk2savefile", true},
        {"application/vnd.some+thing", true},
        {"text/html; charset=x", false},
        {"application/x\r\nBcc: a@b", false},
        {"noslash", false},
        {"/sub", false},
        {"type/", false},
        {"a/b/c", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::mail_mime_type_valid(c.m_Type), c.m_Valid) << c.m_Type;

    TempDir dir;
    HostMailOutbox outbox(dir.File("Outbox"));
    MailMessage m = park_mail("x");
    // A bad type does not stop the mail. The whole value is replaced by the generic type, so the
    // text after the line break does not turn up as a header.
    m.m_MimeType = "text/html\r\nX-Evil: 1";
    ASSERT_TRUE(outbox.Send(m, nullptr));
    MailReadBack mail = mail_test_read(read_file(outbox.GetLastFile()));
    ASSERT_EQ(mail.m_Parts.size(), 2u);
    EXPECT_EQ(mail.m_Parts[1].m_Headers["content-type"].rfind("application/octet-stream;", 0), 0u);
    EXPECT_EQ(mail.m_Parts[1].m_Headers.count("x-evil"), 0u);
}

TEST(HostMailOutbox, AttachmentNamesTakeTheExtendedFormAndAPlainOneOnlyWhenItCanBeQuoted) {
    EXPECT_EQ(host::mail_extended_parameter("filename", "My Park.sv6"), "filename*=UTF-8''My%20Park.sv6");
    EXPECT_EQ(host::mail_extended_parameter("filename", "my.park.sv6"), "filename*=UTF-8''my.park.sv6");
    // Bytes outside the plain set are written as percent and two hex digits: the accented letter
    // becomes %C3%A9, the quote %22 and the semicolon %3B. The line break is dropped, not encoded.
    EXPECT_EQ(host::mail_extended_parameter("filename", "\xC3\xA9\"a;b\r\n.td6"),
              "filename*=UTF-8''%C3%A9%22a%3Bb.td6");

    TempDir dir;
    HostMailOutbox outbox(dir.File("Outbox"));
    MailMessage m = park_mail("x");
    m.m_AttachmentName = "Parc \"\xC3\xA9t\xC3\xA9\".sv6";
    ASSERT_TRUE(outbox.Send(m, nullptr));
    MailReadBack mail = mail_test_read(read_file(outbox.GetLastFile()));
    ASSERT_EQ(mail.m_Parts.size(), 2u);
    // This name has quotes and accents, so the plain filename that followed in the first test is
    // absent and the extended form stands alone.
    EXPECT_EQ(mail.m_Parts[1].m_Headers["content-disposition"],
              "attachment; filename*=UTF-8''Parc%20%22%C3%A9t%C3%A9%22.sv6");
}

TEST(HostMailOutbox, TheMailProgramStartsOnlyWhenTheOptionsAskAndByArgumentVector) {
    struct Case {
        const char* m_Options;  // null: no options file
        bool m_Started;
    };
    // Key and value are read without regard to case, and "on" counts as "yes". A carriage return
    // at the end of a line does no harm. In the last case the key has no value, and the "yes" of
    // the next line must not be taken for it.
    const Case cases[] = {
        {nullptr, false},
        {"", false},
        {"# the mail program\nxdg-email = yes\n", true},
        {"XDG-Email=On\r\n", true},
        {"xdg-email = no\n", false},
        {"xdg-email\nsomething = yes\n", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Null leaves the options file out altogether, while the empty string creates one with
        // nothing in it; neither starts the program.
        if (c.m_Options != nullptr) {
            ASSERT_TRUE(dir.Write("mail.ini", c.m_Options));
        }
        HostMailOutbox outbox(dir.File("Outbox"), dir.File("mail.ini"));
        std::vector<std::vector<std::string>> started;
        outbox.SetLauncher([&](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return false;  // a program that does not start changes nothing
        });
        MailMessage m = park_mail("x");
        m.m_Subject = "a; rm -rf ~ `x` $(y)\r\n";
        EXPECT_TRUE(outbox.Send(m, nullptr)) << (c.m_Options ? c.m_Options : "none");
        // Counts the starts as well as the arguments: one send starts the program at most once.
        ASSERT_EQ(started.size(), c.m_Started ? 1u : 0u) << (c.m_Options ? c.m_Options : "none");
        if (c.m_Started) {
            // The subject arrives as a single argument with its shell characters as typed, because
            // a list of arguments is passed and no command line is put together. Only the line
            // break at its end is gone.
            EXPECT_EQ(started[0],
                      (std::vector<std::string>{"xdg-email", "--utf8", "--subject", "a; rm -rf ~ `x` $(y)", "--body",
                                                "<p>Here is my park</p>", "--attach", "/docs/My Park.sv6"}));
        }
    }
}

TEST(HostMailOutbox, AttachmentsAreReadOnlyFromRegularFilesUpTo64MiB) {
    TempDir dir;
    // The length is given because the text has a zero byte in the middle, where a string made from
    // the literal alone would end.
    ASSERT_TRUE(dir.Write("park.sv6", std::string("PARK\0DATA", 9)));
    ASSERT_EQ(symlink(dir.File("park.sv6").c_str(), dir.File("link.sv6").c_str()), 0);
    ASSERT_EQ(mkdir(dir.File("folder.sv6").c_str(), 0755), 0);
    // Opening a pipe for reading normally waits for a writer, and none comes here, so the reader
    // has to refuse it without getting stuck.
    ASSERT_EQ(mkfifo(dir.File("pipe.sv6").c_str(), 0600), 0);
    ASSERT_TRUE(dir.Write("big.sv6", ""));
    // Stretches an empty file to one byte over the limit without writing the data. The edge file
    // below is exactly at the limit and must still be read.
    ASSERT_EQ(truncate(dir.File("big.sv6").c_str(), off_t(host::MAX_ATTACHMENT_BYTES) + 1), 0);
    ASSERT_TRUE(dir.Write("edge.sv6", ""));
    ASSERT_EQ(truncate(dir.File("edge.sv6").c_str(), off_t(host::MAX_ATTACHMENT_BYTES)), 0);
    struct Case {
        const char* m_Name;
        host::MailAttachmentRead m_Result;
    };
    const Case cases[] = {
        {"park.sv6", host::MailAttachmentRead::Read},       {"edge.sv6", host::MailAttachmentRead::Read},
        {"missing.sv6", host::MailAttachmentRead::Missing}, {"link.sv6", host::MailAttachmentRead::Refused},
        {"folder.sv6", host::MailAttachmentRead::Refused},  {"pipe.sv6", host::MailAttachmentRead::Refused},
        {"big.sv6", host::MailAttachmentRead::Refused},
    };
    for (const Case& c : cases) {
        std::string bytes, error;
        EXPECT_EQ(host::mail_read_attachment(dir.File(c.m_Name), bytes, &error), c.m_Result) << c.m_Name;
        // A file that is not there has a result of its own, apart from one that is there but
        // refused; a refusal must come with a reason.
        if (c.m_Result == host::MailAttachmentRead::Refused) {
            EXPECT_FALSE(error.empty()) << c.m_Name;
        }
        if (std::string(c.m_Name) == "park.sv6") {
            EXPECT_EQ(bytes, std::string("PARK\0DATA", 9));
        }
    }
}

}  // namespace
