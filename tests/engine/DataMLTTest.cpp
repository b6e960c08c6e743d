/*
 * Exercises the text table from its key hash up through parsing, lookup, loading from disk and the
 * engine's language fallback. The parse and lookup tests feed text straight to a table, while the
 * load tests first write files through a ResourceTestEngine and then call Load or LoadMLT.
 * Messages are observed through a LogCapture, which has to exist before the call whose output it
 * should see. A capability guard makes one file unreadable even when the tests run as root.
 */
#include "engine/DataMLT.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/HelixEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFixtures.h"
#include "tests/support/ResourceTestEngine.h"

// The two-byte key is written as two literals because a hex escape takes in the hex digits that
// follow, so "\x80a" would be one oversized escape. Its hash can be traced: the first byte gives
// ...FF80, shifting by five gives ...F000, the high-bit term puts in 0x1F, and xor with 0x61 gives
// ...F07E.
TEST(DataMLTHash, KnownKeys) {
    struct Case {
        const char* key;
        uint64_t hash;
    };
    // Worked by hand: "ab" = ((0x61 << 5) | 0) ^ 0x62; "\x80" mixes in a sign-extended byte;
    // the eight-letter key reaches the (h >> 27) term, which a 64-bit rotate would not give.
    const Case cases[] = {
        {"", 0},
        {"a", 0x61},
        {"ab", 0xC42},
        {"ba", 0xC21},
        {"\x80", 0xFFFFFFFFFFFFFF80ull},
        {"\x80"
         "a",
         0xFFFFFFFFFFFFF07Eull},
        {"abcdefgh", 0x31040731798ull},
        {"HUD_FINANCE_RESEARCH", 0x6AD9DF7C88A81F54ull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataMLT::HashKey(c.key), c.hash) << c.key;
    EXPECT_EQ(DataMLT::HashKey(nullptr), 0u);
}

TEST(DataMLTParse, LinesFieldsAndTheLastByte) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<const char*, const char*>> present;
        std::vector<const char*> absent;
    };
    // A text of one character is dropped together with its key, as KEY|x shows, while the two
    // characters of "ok" are kept. For a repeated key the first text wins. In the CRLF tables the
    // carriage return already ends the last line, so an unexamined final byte costs nothing there.
    const Case cases[] = {
        {"crlf",
         "ONE|First\r\nTWO|Second\r\nTHREE|Third\r\n",
         {{"ONE", "First"}, {"TWO", "Second"}, {"THREE", "Third"}},
         {}},
        // A lone LF as the file's last byte is never examined: the last line is lost.
        {"lf", "ONE|First\nTWO|Second\nTHREE|Third\n", {{"ONE", "First"}, {"TWO", "Second"}}, {"THREE"}},
        {"duplicate", "KEY|First\r\nKEY|Second\r\nX1|y1\r\n", {{"KEY", "First"}}, {}},
        {"third field", "KEY|Text|Ignored\r\nK2|T2\r\n", {{"KEY", "Text"}, {"K2", "T2"}}, {}},
        {"one-char text", "KEY|x\r\nK2|ok\r\n", {{"K2", "ok"}}, {"KEY"}},
        {"high bytes", "CAF\xC3\x89|Caf\xC3\xA9\r\nK2|T2\r\n", {{"CAF\xC3\x89", "Caf\xC3\xA9"}}, {}},
    };
    for (const Case& c : cases) {
        DataMLT table;
        table.ParseText(c.text.data(), c.text.size());
        for (const auto& p : c.present) {
            // A fresh capture for each key ties the silence check to this one lookup.
            LogCapture log;
            EXPECT_EQ(table.GetText(p.first), p.second) << c.name << " " << p.first;
            EXPECT_TRUE(log.Lines().empty()) << c.name;
        }
        for (const char* key : c.absent) {
            LogCapture log;
            // A missing key comes back as its own text, so the log line is what tells a miss from
            // a hit.
            EXPECT_EQ(table.GetText(key), key) << c.name;
            EXPECT_EQ(log.Count(std::string("Missing MLT! - ") + key), 1) << c.name;
        }
    }
}

TEST(DataMLTLookup, MissingKeysAreReportedOnceAndTextsStayValid) {
    DataMLT table;
    std::string text = text_table({{"HELLO", "Hello there"}, {"BYE", "Goodbye"}});
    table.ParseText(text.data(), text.size());
    LogCapture log;
    // This is a reference, not a copy: the check at the end of the test holds only if later
    // lookups, including failed ones, leave the stored string in place.
    const std::string& hello = table.GetText("HELLO");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table.GetText("NOT_THERE"), "NOT_THERE");
    EXPECT_EQ(log.Count("Missing MLT! - NOT_THERE"), 1);
    EXPECT_EQ(table.GetText(""), "");
    EXPECT_EQ(table.GetText(nullptr), "");
    // The single line belongs to NOT_THERE, so the empty and the null key gave an empty text
    // without a message.
    EXPECT_EQ(log.Lines().size(), 1u);
    // Earlier results survive later lookups.
    table.GetText("BYE");
    EXPECT_EQ(hello, "Hello there");
}

TEST(DataMLTLoad, FilesThroughTheEngine) {
    ResourceTestEngine engine;
    ASSERT_TRUE(engine.Write("Menu_US.mlt", text_table({{"A1", "Alpha"}, {"B1", "Beta"}, {"C1", "Gamma"}})));
    ASSERT_TRUE(engine.Write("One_US.mlt", text_table({{"ONLY", "Entry"}})));
    ASSERT_TRUE(engine.Write("Empty_US.mlt", ""));
    struct Case {
        const char* base;
        int language;
        bool ok;
        const char* line;
        size_t entries;
    };
    // Load puts the language code between base name and extension: "Menu", "mlt" and 2 lead to
    // Menu_US.mlt. One_US.mlt fails although its entry is parsed and kept, so a false result does
    // not mean an empty table. An absent file, a language without a file and a path that climbs
    // out of the folder end in the same message as a zero-length file.
    const Case cases[] = {
        {"Menu", 2, true, "", 3},
        {"One", 2, false, "MLT Loading language US FAILED", 1},
        {"Empty", 2, false, "DataMLT: File is empty!", 0},
        {"Absent", 2, false, "DataMLT: File is empty!", 0},
        {"Menu", 4, false, "DataMLT: File is empty!", 0},
        {"../Menu", 2, false, "DataMLT: File is empty!", 0},
        {"Menu", 9, false, "DataMLT: unknown language 9", 0},
        {"Menu", -1, false, "DataMLT: unknown language -1", 0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        DataMLT table;
        EXPECT_EQ(table.Load(c.base, "mlt", c.language), c.ok) << c.base << " " << c.language;
        EXPECT_EQ(table.GetEntryCount(), c.entries) << c.base;
        // An empty expected line skips the log check; it does not assert silence.
        if (c.line[0] != '\0') {
            EXPECT_TRUE(log.Contains(c.line)) << c.base << " " << c.language;
        }
    }
    DataMLT table;
    ASSERT_TRUE(table.Load("Menu", "mlt", 2));
    // The stored name carries no language code; the language is kept beside it. The load state is
    // still idle after a successful Load, so it cannot be used to tell whether a table is filled.
    EXPECT_STREQ(table.GetFileName(), "Menu.mlt");
    EXPECT_EQ(table.GetLanguage(), 2u);
    EXPECT_EQ(table.GetKind(), static_cast<uint32_t>(DATA_KIND_MLT));
    EXPECT_EQ(table.GetLoadState(), static_cast<uint32_t>(DATA_STATE_IDLE));
    EXPECT_EQ(table.GetText("B1"), "Beta");
}

namespace {

// Drops the calling thread's file-permission overrides while it lives, so that a file
// without read permission is unreadable to root as well; restored afterwards.
class PermissionsBindThisThread {
public:
    PermissionsBindThisThread() {
        // Version 3 of the capability interface describes each set in two 32-bit words, which is
        // why the data arrays have two elements.
        m_Header.version = _LINUX_CAPABILITY_VERSION_3;
        m_Header.pid = 0;  // the calling thread
        if (syscall(SYS_capget, &m_Header, m_Saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_Saved[0], m_Saved[1]};
        // Both capability numbers are below 32, so their bits lie in the first word. Just the
        // effective set is reduced; the permitted set still holds them, and that is what allows
        // the destructor to raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_Dropped = syscall(SYS_capset, &m_Header, reduced) == 0;
    }
    ~PermissionsBindThisThread() {
        // If either call in the constructor failed, nothing was changed and m_Saved may still be
        // zero, so writing it back would strip capabilities instead of restoring them.
        if (m_Dropped)
            syscall(SYS_capset, &m_Header, m_Saved);
    }
    PermissionsBindThisThread(const PermissionsBindThisThread&) = delete;
    PermissionsBindThisThread& operator=(const PermissionsBindThisThread&) = delete;

    // File modes normally bind a user other than root already, so a failed drop matters when the
    // effective user is root.
    bool Binding() const { return geteuid() != 0 || m_Dropped; }

private:
    __user_cap_header_struct m_Header{};
    __user_cap_data_struct m_Saved[2]{};
    bool m_Dropped = false;
};

}  // namespace

// A file that exists with a size but cannot be read.
TEST(DataMLTLoad, UnreadableFile) {
    ResourceTestEngine engine;
    ASSERT_TRUE(engine.Write("Locked_US.mlt", text_table({{"A1", "Alpha"}, {"B1", "Beta"}})));
    ASSERT_EQ(chmod(engine.Folder().File("Locked_US.mlt").c_str(), 0), 0);
    // Declared after the engine, so it is destroyed first and the fixture's own teardown runs with
    // the original capabilities again.
    PermissionsBindThisThread binding;
    ASSERT_TRUE(binding.Binding()) << "the permission override could not be dropped";
    LogCapture log;
    DataMLT table;
    EXPECT_FALSE(table.Load("Locked", "mlt", 2));
    EXPECT_TRUE(log.Contains("DataMLT: Error, can't open file!"));
    EXPECT_FALSE(log.Contains("DataMLT: File is empty!"));
}

TEST(DataMLTEngine, LoadMLTFallsBackToUsEnglish) {
    ResourceTestEngine engine;
    ASSERT_TRUE(engine.Write("HudText_US.mlt", text_table({{"HUD_OK", "OK"}, {"HUD_CANCEL", "Cancel"}})));
    ASSERT_TRUE(engine.Write("HudText_FR.mlt", text_table({{"HUD_OK", "Oui"}, {"HUD_CANCEL", "Annuler"}})));
    ASSERT_TRUE(engine.Write("Broken_US.mlt", text_table({{"ONLY", "One"}})));
    {
        LogCapture log;
        DataMLT* fr = engine->LoadMLT("HudText", 4);
        ASSERT_NE(fr, nullptr);
        EXPECT_EQ(fr->GetLanguage(), 4u);
        EXPECT_STREQ(engine->GetText(fr, "HUD_OK"), "Oui");
        EXPECT_FALSE(log.Contains("MLT Auto-Switching to EnglishUS"));
    }
    {
        // Language 0 asks the system: British English, whose file is missing.
        const char* saved = getenv("LANGUAGE");
        // The value is copied because setenv may invalidate the pointer from getenv; afterwards
        // the pointer serves just as a "was set" flag.
        std::string savedValue = saved != nullptr ? saved : "";
        setenv("LANGUAGE", "en_GB.UTF-8", 1);
        LogCapture log;
        DataMLT* table = engine->LoadMLT("HudText", 0);
        // The environment is put back before the first ASSERT, which would leave the test early
        // and let the changed language leak into later tests.
        if (saved != nullptr)
            setenv("LANGUAGE", savedValue.c_str(), 1);
        else
            unsetenv("LANGUAGE");
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(log.Contains("DataMLT: File is empty!"));
        EXPECT_EQ(log.Count("MLT Auto-Switching to EnglishUS"), 1);
        EXPECT_EQ(table->GetLanguage(), 2u);
        EXPECT_STREQ(engine->GetText(table, "HUD_CANCEL"), "Cancel");
        EXPECT_NE(engine->FindData("HudText"), nullptr);
    }
    int used = 0;
    for (int i = 0; i < HelixEngine::DATA_SLOTS; ++i)
        used += engine->GetDataSlot(i) != nullptr ? 1 : 0;
    EXPECT_EQ(used, 2);  // the failed British table was not kept
    {
        // A failing fallback gives null; a failing direct US load keeps its table.
        LogCapture log;
        // Language 6 has no file here, and the US table it falls back to holds one entry, which
        // Load counts as a failure.
        EXPECT_EQ(engine->LoadMLT("Broken", 6), nullptr);
        EXPECT_TRUE(log.Contains("MLT Auto-Switching to EnglishUS"));
        DataMLT* us = engine->LoadMLT("Broken", 2);
        ASSERT_NE(us, nullptr);
        EXPECT_STREQ(engine->GetText(us, "ONLY"), "One");
        EXPECT_EQ(engine->LoadMLT(nullptr, 2), nullptr);
    }
    EXPECT_STREQ(engine->GetText(nullptr, "HUD_OK"), "");
}
