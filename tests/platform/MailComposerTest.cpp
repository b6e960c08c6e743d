// The mail composer over the outbox in a temporary player folder, inside the running HUD: what
// the written mail holds, the pauses while the sheet is up, and what the player is told.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/HelixEngine.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/screens/frontend/LoDialog.h"
#include "platform/PlatformServices.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/HostMailOutbox.h"
#include "tests/support/HudHarness.h"
#include "tests/support/MailReadBack.h"
#include "tests/support/TempDir.h"

namespace {

// Accepts every mail and fails to write it.
class FailingOutbox : public host::MailOutbox {
public:
    // Lets OpenEmail get past its check, so that the failure comes from Send, with the sheet
    // already up.
    bool CanSendMail() override { return true; }
    bool Send(const host::MailMessage&, std::string* error) override {
        if (error != nullptr)
            *error = "No space left on device";
        return false;
    }
};

// Runs a real composer on the harness's engine. Opening a mail only raises the sheet; the outbox
// is written by a completion in the shared frame queue, so a test has to run frames before it
// looks for files, counts or a dialog.
class MailComposer : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        // The queue outlives a single test, so completions left by an earlier one are dropped
        // before this composer exists.
        host::FrameQueue::Shared().Clear();
        m_Outbox = new host::HostMailOutbox(m_Player.File("Outbox"));
        m_Email = std::make_unique<iPhoneEmail>(Engine(), std::unique_ptr<host::MailOutbox>(m_Outbox));
    }
    void TearDown() override {
        // The composer was built on the harness's engine and has to go before the harness is torn
        // down. The queue is emptied after it, so nothing it queued is left to run.
        m_Email.reset();
        host::FrameQueue::Shared().Clear();
        HudHarness::TearDown();
    }

    // An engine frame; the harness runs the host's completions first, as the platform engine does.
    void Frame() { Frames(1); }
    // The sheet up for a frame, then closed.
    void Compose(const char* subject, const char* body, const char* path, const char* type) {
        // The first frame leaves the sheet up and the second sends the mail, so one frame would be
        // too few to find a file.
        m_Email->OpenEmail(subject, body, path, type);
        Frame();
        Frame();
    }
    struct Counts {
        int m_Engine, m_External, m_Draw;
        bool operator==(const Counts& o) const {
            return m_Engine == o.m_Engine && m_External == o.m_External && m_Draw == o.m_Draw;
        }
    };
    // Tests compare two of these snapshots instead of expecting zero, so pauses held by the HUD
    // itself do not matter.
    Counts Pauses() const {
        return {Engine()->GetEngineUpdatePauseCount(), Engine()->GetExternalUpdatePauseCount(),
                Engine()->GetDrawPauseCount()};
    }
    std::vector<std::string> Mails() const { return mail_test_files(m_Player.File("Outbox")); }
    MailReadBack OnlyMail() const {
        const std::vector<std::string> files = Mails();
        // ASSERT_EQ cannot be used in a function that returns a value, so a missing file is
        // reported here and an empty mail is returned instead of reading files[0].
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? MailReadBack{} : mail_test_read(read_file(m_Player.File("Outbox/" + files[0])));
    }
    // An empty result stands both for no dialog and for a dialog without a message.
    std::string Message() const {
        auto* dialog = static_cast<LoDialog*>(FindLayout(LAYOUT_DIALOG));
        return dialog != nullptr && dialog->GetMessage() != nullptr ? dialog->GetMessage() : "";
    }

    TempDir m_Player;
    TempDir m_Docs;
    // Kept only to ask for the last written file. The composer owns the object, so the pointer
    // must not be used after SetOutbox or after m_Email is reset.
    host::HostMailOutbox* m_Outbox = nullptr;  // the composer's
    std::unique_ptr<iPhoneEmail> m_Email;
};

TEST_F(MailComposer, NullSubjectAndBodyGiveAnEmptySubjectAndAnEmptyHtmlBody) {
    Compose(nullptr, nullptr, nullptr, nullptr);
    MailReadBack mail = OnlyMail();
    ASSERT_TRUE(mail.m_Ok);
    // Counted before the lookup below, because operator[] would add an empty entry and a mail
    // without a subject field would pass.
    EXPECT_EQ(mail.m_Headers.count("subject"), 1u);
    EXPECT_EQ(mail.m_Headers["subject"], "");
    ASSERT_EQ(mail.m_Parts.size(), 1u);
    EXPECT_EQ(mail.m_Parts[0].m_Headers["content-type"], "text/html; charset=UTF-8");
    EXPECT_EQ(mail.m_Parts[0].m_Body, "");
    EXPECT_EQ(Message(), "");
}

TEST_F(MailComposer, AttachmentsNeedAPathAndATypeAndTakeTheWholeLastComponent) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after SV6.
    const std::string bytes("SV6\0\x01\xFF park", 11);
    for (const char* name : {"My Park.sv6", "my.park.sv6", "noextension"})
        ASSERT_TRUE(m_Docs.Write(name, bytes));
    struct Case {
        std::string m_Path;
        const char* m_Type;
        const char* m_Attached;  // null: no attachment
    };
    // The first two names check that a space and an earlier dot survive. The last two each lack
    // one thing, a type or an extension, and must give a mail with the body alone.
    const Case cases[] = {
        {m_Docs.File("My Park.sv6"), "application/vlk2savefile", "My Park.sv6"},
        {m_Docs.File("my.park.sv6"), "application/vlk2savefile", "my.park.sv6"},
        {m_Docs.File("My Park.sv6"), nullptr, nullptr},
        {m_Docs.File("noextension"), "application/vlk2savefile", nullptr},
    };
    for (const Case& c : cases) {
        Logs().Clear();
        Compose("Park", "<b>hi</b>", c.m_Path.c_str(), c.m_Type);
        const std::vector<std::string> files = Mails();
        ASSERT_FALSE(files.empty());
        // Mails pile up in the outbox from case to case, so the newest file is read, not the only
        // one.
        MailReadBack mail = mail_test_read(read_file(m_Outbox->GetLastFile()));
        ASSERT_TRUE(mail.m_Ok) << c.m_Path;
        // Fatal, since the checks further down index the second part.
        ASSERT_EQ(mail.m_Parts.size(), c.m_Attached ? 2u : 1u) << c.m_Path;
        EXPECT_EQ(mail.m_Parts[0].m_Body, "<b>hi</b>");
        EXPECT_FALSE(Logs().Contains("Attachment file:")) << c.m_Path;
        if (c.m_Attached == nullptr)
            continue;
        // Only the start is compared, as parameters may follow the semicolon.
        EXPECT_EQ(mail.m_Parts[1].m_Headers["content-type"].rfind(std::string(c.m_Type) + ";", 0), 0u);
        EXPECT_NE(
            mail.m_Parts[1].m_Headers["content-disposition"].find("filename=\"" + std::string(c.m_Attached) + "\""),
            std::string::npos);
        EXPECT_EQ(mail.m_Parts[1].m_Body, bytes);
    }
}

TEST_F(MailComposer, AMissingFileIsLoggedOnlyWhenATypeIsGivenAndTheMailStillGoes) {
    const std::string missing = m_Docs.File("Gone.sv6");
    Compose("Park", nullptr, missing.c_str(), nullptr);
    EXPECT_FALSE(Logs().Contains("Attachment file:"));  // no type: the file is not looked for
    Compose("Park", nullptr, missing.c_str(), "application/vlk2savefile");
    // Logs are not cleared between the two mails, so a count of 1 covers both of them.
    EXPECT_EQ(Logs().Count("Attachment file: " + missing + " not found!"), 1);
    ASSERT_EQ(Mails().size(), 2u);
    // One part is the body alone: the attachment is dropped, not the mail.
    EXPECT_EQ(mail_test_read(read_file(m_Outbox->GetLastFile())).m_Parts.size(), 1u);
    EXPECT_EQ(Message(), "");
}

TEST_F(MailComposer, TheSheetPausesTheEngineForAWholeFrameAndGivesTheCountsBack) {
    const Counts before = Pauses();
    m_Email->OpenEmail("Park", "body", nullptr, nullptr);
    EXPECT_TRUE(m_Email->IsSheetShown());
    // All three counts go up inside OpenEmail, before any frame has run.
    EXPECT_TRUE((Pauses() == Counts{before.m_Engine + 1, before.m_External + 1, before.m_Draw + 1}));
    Frame();
    EXPECT_TRUE(m_Email->IsSheetShown());
    // After one frame the sheet is still up and nothing has been written; the second frame writes
    // the mail and gives the counts back together.
    EXPECT_TRUE(Mails().empty());
    EXPECT_EQ(Pauses().m_Draw, before.m_Draw + 1);
    Frame();
    EXPECT_FALSE(m_Email->IsSheetShown());
    EXPECT_EQ(Mails().size(), 1u);
    EXPECT_TRUE(Pauses() == before);
    // A dialog needs frames to come up, so two more are run before its absence means anything.
    Frames(2);
    EXPECT_EQ(Message(), "");  // written: nothing to tell
}

TEST_F(MailComposer, NoWritableOutboxFailsAtOnceWithNothingPaused) {
    // A plain file stands where the outbox's parent folder should be, so the folder cannot be
    // created.
    ASSERT_TRUE(m_Player.Write("Blocked", "a file"));
    m_Email->SetOutbox(std::make_unique<host::HostMailOutbox>(m_Player.File("Blocked/Outbox")));
    const Counts before = Pauses();
    m_Email->OpenEmail("Park", "body", nullptr, nullptr);
    EXPECT_FALSE(m_Email->IsSheetShown());
    EXPECT_TRUE(Pauses() == before);
    // Nothing may be left in the queue, as there is no sheet for a completion to close.
    EXPECT_EQ(host::FrameQueue::Shared().Pending(), 0u);
    Frames(2);
    EXPECT_EQ(Message(), "HUD_ERROR_EMAIL_1");
}

TEST_F(MailComposer, AFailedWriteIsLoggedAndToldAfterTheCountsComeBack) {
    m_Email->SetOutbox(std::make_unique<FailingOutbox>());
    const Counts before = Pauses();
    Compose("Park", "body", nullptr, nullptr);
    // The counts are back by the time the send has failed; the dialog is only looked for two
    // frames later.
    EXPECT_TRUE(Pauses() == before);
    EXPECT_EQ(Logs().Count("Mail ERROR: No space left on device"), 1);
    Frames(2);
    EXPECT_EQ(Message(), "HUD_ERROR_EMAIL_1");
}

TEST_F(MailComposer, ASubjectWithLineBreaksAndAccentsIsOneEncodedHeaderField) {
    Compose("Parc \xC3\xA9t\xC3\xA9\r\nBcc: someone@example.com", nullptr, nullptr, nullptr);
    MailReadBack mail = OnlyMail();
    int subjects = 0;
    // The raw lines are searched because text after the line break, if let through, would show up
    // as a header field of its own.
    for (const std::string& line : mail.m_RawHeaderLines) {
        EXPECT_NE(line.rfind("Bcc:", 0), 0u) << line;
        subjects += line.rfind("Subject:", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(subjects, 1);
    const std::string subject = mail.m_Headers["subject"];
    ASSERT_EQ(subject.rfind("=?UTF-8?B?", 0), 0u) << subject;
    std::string decoded;
    // A long subject may be split into several encoded words. Each is decoded alone and the
    // results joined: the marker is 10 characters, so a word at 0 has its payload from 10 up to
    // the next ?=, and the search goes on 2 past that.
    for (size_t at = 0; (at = subject.find("=?UTF-8?B?", at)) != std::string::npos;) {
        const size_t end = subject.find("?=", at + 10);
        decoded += mail_test_decode_base64(subject.substr(at + 10, end - at - 10));
        at = end + 2;
    }
    // The line break is gone and the rest joined up. The literal is in two pieces because B is a
    // hex digit and would be read as part of the \xA9 escape.
    EXPECT_EQ(decoded,
              "Parc \xC3\xA9t\xC3\xA9"
              "Bcc: someone@example.com");
}

TEST_F(MailComposer, ASecondMailWhileTheSheetIsUpFailsAndTheFirstGoesOn) {
    const Counts before = Pauses();
    m_Email->OpenEmail("first", nullptr, nullptr, nullptr);
    // Refused while the first sheet is up. It must neither replace the first mail nor leave a
    // pause behind, and the player is still told that it failed.
    m_Email->OpenEmail("second", nullptr, nullptr, nullptr);
    Frame();
    Frame();
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_EQ(OnlyMail().m_Headers["subject"], "first");
    EXPECT_TRUE(Pauses() == before);
    Frames(2);
    EXPECT_EQ(Message(), "HUD_ERROR_EMAIL_1");
}

TEST_F(MailComposer, AComposerThatGoesWithTheSheetUpGivesThePausesBack) {
    const Counts before = Pauses();
    m_Email->OpenEmail("Park", nullptr, nullptr, nullptr);
    // Destroying the composer gives the pauses back at once. The frames after it run what is left
    // in the queue, which must neither write the mail nor reach for the destroyed composer.
    m_Email.reset();
    EXPECT_TRUE(Pauses() == before);
    Frame();
    Frame();
    EXPECT_TRUE(Mails().empty());
}

}  // namespace
