#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/SocialManager.h"
#include "platform/host/AtomicFile.h"
#include "tests/platform/social/SocialTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// A manager whose player id and name a test sets.
class PlayerManager : public SocialManager {
public:
    // The pointer refers to m_Id itself, so it holds only until a test assigns a new id.
    const char* GetUserID() override { return m_Id.c_str(); }
    const char* GetUserName() override { return m_Name.c_str(); }
    std::string m_Id;
    std::string m_Name;
};

class SocialDataFile : public ::testing::Test {
protected:
    // The manager has to know its achievements and boards before a load, because elements in the
    // file are matched to them by key.
    void SetUp() override { Register(m_Manager); }
    // Kept apart from SetUp so that a second manager can be given the same folder, ids and keys
    // and then load what the first one saved.
    void Register(PlayerManager& manager) {
        manager.SetDocumentsFolder(m_Dir.Path());
        manager.AddAchievement(0, "First", "gc.first", "", "", "");
        manager.AddAchievement(1, "Second", "gc.second", "", "", "");
        manager.AddLeaderboard(0, "Board", "gc.board", "", "", "");
    }
    // A data file holding `xml` as the game writes it.
    void WriteSav(const std::string& xml, const std::string& name = "SocialData.sav") {
        std::string bytes = xml;
        // The bytes are changed in place, in the local copy, so the caller's XML stays readable.
        // Load has to undo this to get the text back.
        SocialManager::Obfuscate(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
        ASSERT_TRUE(m_Dir.Write(name, bytes));
    }
    // Wraps the given elements in a complete document for one player with an empty id, which
    // matches m_Manager while its m_Id is unset.
    static std::string Player(const std::string& achievements, const std::string& leaderboards = "") {
        return "<?xml version=\"1.0\"?><Social version=\"1.0.0\" UTC=\"1\"><Players><Player ID=\"\" Name=\"\">"
               "<Achievements>" +
               achievements + "</Achievements><Leaderboards>" + leaderboards +
               "</Leaderboards></Player></Players></Social>";
    }
    // The id must be registered, since the result is dereferenced unchecked. The reference points
    // at the live record and shows the effect of a later Load.
    const SocialAchievementRecord& Record(int id) { return *m_Manager.FindAchievement(id); }

    TempDir m_Dir;
    PlayerManager m_Manager;
    LogCapture m_Log;
};

// The name holds the id in Base64 with the two characters unsuited to file names replaced: "/" by
// "_" and "+" by "-". "G:>>>" is "Rzo+Pj4=" in the standard alphabet and becomes "Rzo-Pj4="; the
// padding stays. An empty id adds no suffix at all.
TEST_F(SocialDataFile, NamesFromThePlayerId) {
    struct Case {
        const char* m_Id;
        const char* m_Name;
    } cases[] = {
        {"", "SocialData.sav"},
        {"abc", "SocialData_YWJj.sav"},
        {"???", "SocialData_Pz8_.sav"},  // "Pz8/" in the standard alphabet
        {"G:>>>", "SocialData_Rzo-Pj4=.sav"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SocialManager::DataFileName(c.m_Id), c.m_Name) << c.m_Id;
        // The same manager changes player here, so Save must work out the name from the current id
        // each time.
        m_Manager.m_Id = c.m_Id;
        EXPECT_TRUE(m_Manager.Save()) << c.m_Id;
        EXPECT_TRUE(file_present(m_Dir.File(c.m_Name))) << c.m_Id;
    }
    // The second argument selects the name of the plain XML working copy.
    EXPECT_EQ(SocialManager::DataFileName("abc", true), "SocialData_YWJj.xml");
}

TEST_F(SocialDataFile, SaveThenLoadKeepsEveryField) {
    m_Manager.m_Id = "G:42";
    m_Manager.m_Name = "Ann";
    // One achievement is unlocked and the other left at 37.5, so both states and a fraction have
    // to survive the round trip.
    m_Manager.UnlockAchievement(1, false, 100.0f);
    m_Manager.UnlockAchievement(0, false, 37.5f);
    m_Manager.SubmitScore(0, 900);
    // A negative score is a real entry and must not be confused with an empty slot; it lands in
    // slot 1, below 900.
    m_Manager.SubmitScore(0, -5);
    ASSERT_TRUE(m_Manager.Save());
    // Not readable as plain text on disk, and no working copy left.
    const std::string bytes = read_file(m_Dir.File("SocialData_Rzo0Mg==.sav"));
    // "Social" is the root element's name, so finding it would mean the XML was stored as it is.
    EXPECT_EQ(bytes.find("Social"), std::string::npos);
    EXPECT_FALSE(file_present(m_Dir.File("SocialData_Rzo0Mg==.xml")));

    // A second manager starts with no progress, and its m_Name is never set. The values and the
    // name "Ann" seen below can come only from the file.
    PlayerManager again;
    Register(again);
    again.m_Id = "G:42";
    ASSERT_TRUE(again.Load());
    for (int id : {0, 1}) {
        EXPECT_EQ(again.FindAchievement(id)->m_Unlocked, Record(id).m_Unlocked) << id;
        EXPECT_FLOAT_EQ(again.FindAchievement(id)->m_Percentage, Record(id).m_Percentage) << id;
    }
    const SocialLeaderboardRecord& a = *m_Manager.FindLeaderboard(0);
    const SocialLeaderboardRecord& b = *again.FindLeaderboard(0);
    // All ten slots are compared, the eight unused ones included, so the empty flag has to be
    // saved too.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.m_Scores[i].m_Empty, b.m_Scores[i].m_Empty) << i;
        EXPECT_EQ(a.m_Scores[i].m_Value, b.m_Scores[i].m_Value) << i;
        EXPECT_STREQ(a.m_Scores[i].m_PlayerId, b.m_Scores[i].m_PlayerId) << i;
        EXPECT_STREQ(a.m_Scores[i].m_PlayerName, b.m_Scores[i].m_PlayerName) << i;
    }
    EXPECT_STREQ(b.m_Scores[0].m_PlayerName, "Ann");
    EXPECT_STREQ(b.m_Scores[1].m_PlayerId, "G:42");
}

TEST_F(SocialDataFile, AttributesReadOnlyWhenSound) {
    // Both achievements start with known progress, which shows whether an unusable attribute keeps
    // the old value or overwrites it.
    m_Manager.UnlockAchievement(0, false, 20.0f);
    m_Manager.UnlockAchievement(1, false, 30.0f);
    // An attribute that is missing or not a finite number keeps the old value, while a finite one
    // is brought into 0 to 100: 250 becomes 100 and -3 becomes 0. 99999999999 does not fit in 32
    // bits, so "unlocked" stays false.
    struct Case {
        const char* m_What;
        const char* m_Element;
        bool m_Unlocked;
        float m_Percentage;
    } cases[] = {
        {"a missing percentage is kept", "<Achievement key=\"First\" unlocked=\"1\"/>", true, 20.0f},
        {"nan is kept", "<Achievement key=\"First\" percentage=\"nan\"/>", false, 20.0f},
        {"infinity is kept", "<Achievement key=\"First\" percentage=\"inf\"/>", false, 20.0f},
        {"250 is 100", "<Achievement key=\"First\" percentage=\"250\"/>", false, 100.0f},
        {"-3 is 0", "<Achievement key=\"First\" percentage=\"-3\"/>", false, 0.0f},
        {"a number out of range is not one", "<Achievement key=\"First\" unlocked=\"99999999999\"/>", false, 20.0f},
        {"an unknown key is skipped", "<Achievement key=\"Nope\" unlocked=\"1\" percentage=\"90\"/>", false, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // Every case uses the same manager, so the record is set back first; otherwise the result
        // of one row would be the starting point of the next.
        m_Manager.FindAchievement(0)->m_Unlocked = false;
        m_Manager.FindAchievement(0)->m_Percentage = 20.0f;
        WriteSav(Player(c.m_Element));
        ASSERT_TRUE(m_Manager.Load());
        EXPECT_EQ(Record(0).m_Unlocked, c.m_Unlocked);
        EXPECT_FLOAT_EQ(Record(0).m_Percentage, c.m_Percentage);
        EXPECT_FLOAT_EQ(Record(1).m_Percentage, 30.0f);  // no element: left alone
    }
}

TEST_F(SocialDataFile, TextsCutAndAtMostTenScores) {
    // 200 characters are far more than a name field keeps; 63 remain, as checked at the end.
    const std::string longName(200, 'n');
    std::string scores;
    // Fourteen scores run from 100 down to 87. The ten slots take 100 to 91, so slot 9 holds 100 -
    // 9 = 91 and the last four are dropped.
    for (int i = 0; i < 14; ++i)
        scores +=
            "<ScoreData empty=\"0\" scoreValue=\"" + std::to_string(100 - i) + "\" playerName=\"" + longName + "\"/>";
    WriteSav(Player("", "<Leaderboard key=\"Board\">" + scores + "</Leaderboard>"));
    ASSERT_TRUE(m_Manager.Load());
    const SocialLeaderboardRecord& board = *m_Manager.FindLeaderboard(0);
    EXPECT_EQ(board.m_Scores[9].m_Value, 91);
    EXPECT_EQ(strlen(board.m_Scores[0].m_PlayerName), 63u);
}

TEST_F(SocialDataFile, DamagedFilesAreRefusedWithALine) {
    m_Manager.UnlockAchievement(0, false, 40.0f);
    // 2u << 20 is 2097152 spaces, twice the limit of 1048576. The document after them is otherwise
    // complete, so size is the reason for the refusal.
    WriteSav(std::string(2u << 20, ' ') + Player("<Achievement key=\"First\" unlocked=\"1\"/>"));
    EXPECT_FALSE(m_Manager.Load());
    EXPECT_TRUE(m_Log.Contains("is larger than 1048576 bytes"));
    // The element would have unlocked the achievement, so false shows that nothing was applied.
    EXPECT_FALSE(Record(0).m_Unlocked);

    const std::string whole = Player("<Achievement key=\"First\" unlocked=\"1\"/>");
    WriteSav("\n\n" + whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(m_Manager.Load());
    EXPECT_TRUE(m_Log.Contains("SocialManager: Cant't load file!"));
    EXPECT_TRUE(m_Log.Contains("Line 3 and column"));
    EXPECT_FALSE(Record(0).m_Unlocked);
    // The progress set at the start must survive both refused files.
    EXPECT_FLOAT_EQ(Record(0).m_Percentage, 40.0f);

    // This one is well-formed, so it gets past the parser and is refused for its root element.
    WriteSav("<?xml version=\"1.0\"?><Other/>");
    EXPECT_FALSE(m_Manager.Load());
    EXPECT_TRUE(m_Log.Contains("SocialManager: Not a Social file! " + m_Dir.File("SocialData.sav")));
}

// A text that ends inside a multi-byte sequence (in a name, a value, the text between) is
// refused or read without the parser stepping past the end of what it was given.
TEST_F(SocialDataFile, ATextEndingInABrokenSequenceIsReadSafely) {
    // Each text stops after the first bytes of a longer UTF-8 sequence or holds a stray byte. The
    // first literal is split because "\x81B" would be read as one hex escape that takes in the B.
    const char* cases[] = {
        "<Social><Players><Player>\n      \x81"
        "B\xd5",
        "<Social><\xf0",
        "<Social><Players><Player ID=\"\xe2",
        "<Social \xf4",
        "\xef\xbb",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Handed over in a buffer of its own size: a read past it is a fault the sanitizer sees.
        const std::vector<char> exact(text, text + std::strlen(text));
        // The result is not checked, as refusing and reading are both allowed. The length is
        // passed along because the buffer has no terminating zero.
        m_Manager.ParseXml(exact.data(), exact.size(), "test");
    }
}

// A leftover plain XML file must disappear on each path: a load that finds no data file, a save,
// and a successful load. It is planted again before the save because the first load has already
// removed it.
TEST_F(SocialDataFile, NoWorkingCopyRemains) {
    ASSERT_TRUE(m_Dir.Write("SocialData.xml", "<Social/>"));
    EXPECT_FALSE(m_Manager.Load());  // no data file: nothing read, not an error
    EXPECT_FALSE(file_present(m_Dir.File("SocialData.xml")));
    ASSERT_TRUE(m_Dir.Write("SocialData.xml", "<Social/>"));
    ASSERT_TRUE(m_Manager.Save());
    EXPECT_FALSE(file_present(m_Dir.File("SocialData.xml")));
    ASSERT_TRUE(m_Manager.Load());
    EXPECT_FALSE(file_present(m_Dir.File("SocialData.xml")));
}

TEST_F(SocialDataFile, AFailedSaveKeepsThePreviousFile) {
    m_Manager.UnlockAchievement(0, false, 100.0f);
    ASSERT_TRUE(m_Manager.Save());
    const std::string before = read_file(m_Dir.File("SocialData.sav"));
    // Memory now differs from the disk, so a save that got through would change the bytes compared
    // below.
    m_Manager.UnlockAchievement(1, false, 100.0f);
    // Rename is the step that puts the new file in place of the old one, so failing there tests
    // the last moment at which the old file must still be whole.
    atomic_file_fail_next(AtomicFileStep::Rename);
    EXPECT_FALSE(m_Manager.Save());
    EXPECT_EQ(read_file(m_Dir.File("SocialData.sav")), before);
}

TEST_F(SocialDataFile, NoDocumentsFolderWritesNothing) {
    // An empty folder counts as none, and both Save and Load must then report failure.
    m_Manager.SetDocumentsFolder("");
    m_Manager.UnlockAchievement(0, false, 100.0f);
    EXPECT_FALSE(m_Manager.Save());
    EXPECT_FALSE(m_Manager.Load());
    EXPECT_TRUE(m_Log.Contains("No documents folder"));
    // Joining an empty folder and the file name would give a path in the file system's root, so
    // this checks that no file was put there.
    EXPECT_FALSE(file_present("/SocialData.sav"));
}

}  // namespace
