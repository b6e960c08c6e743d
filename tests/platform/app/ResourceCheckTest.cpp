// The start-up check of the resource folder against the build's list.
#include "platform/app/ResourceCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

// One folder to build and what the check must say of it. m_Missing counts the missing files, while
// m_First and m_Target describe just the first of them. A case with m_Problem set expects no
// missing file, and yet the folder must not pass.
struct Case {
    const char* m_Name;
    std::vector<std::pair<std::string, std::string>> m_Files;  // name, bytes ("/" : a folder)
    int m_Missing;
    const char* m_First;
    const char* m_Target;
    const char* m_Problem;  // a part of the problem, or null for none
};

// Each line is a build target, a tab and a file name. The name runs to the end of the line, so it
// may hold a space, as the last one does. A .manifest file on the list is a list too, with one
// bare name a line, and its files count under the target of the manifest: a missing b.ogg is
// reported for pw_sounds.
const std::string LIST = "pw_text_tables\tEnglish.lng\npw_sounds\tsounds.manifest\npw_scenarios\tAmber Fair.sea\n";

}  // namespace

TEST(AppResourceCheck, NamesTheFirstMissingFileAndItsTarget) {
    // Some cases turn on small details. The sub-list with "\r\n" and no last newline must still
    // give a.ogg and b.ogg; b.ogg and the scenario are then missing, which makes 2. A missing
    // sub-list counts as 1, since the names in it cannot be known. A name that leads out of the
    // folder is a problem and not a missing file.
    const Case cases[] = {
        {"whole",
         {{"resources.manifest", LIST},
          {"English.lng", "x"},
          {"sounds.manifest", "a.ogg\nb.ogg\n"},
          {"a.ogg", "x"},
          {"b.ogg", "x"},
          {"Amber Fair.sea", "x"}},
         0,
         "",
         "",
         nullptr},
        {"no list", {{"English.lng", "x"}}, 1, "resources.manifest", "pw_resources", nullptr},
        {"a listed file",
         {{"resources.manifest", LIST},
          {"sounds.manifest", "a.ogg\nb.ogg\n"},
          {"a.ogg", "x"},
          {"b.ogg", "x"},
          {"Amber Fair.sea", "x"}},
         1,
         "English.lng",
         "pw_text_tables",
         nullptr},
        {"a file of a sub-list, and a scenario",
         {{"resources.manifest", LIST}, {"English.lng", "x"}, {"sounds.manifest", "a.ogg\r\nb.ogg"}, {"a.ogg", "x"}},
         2,
         "b.ogg",
         "pw_sounds",
         nullptr},
        {"a sub-list",
         {{"resources.manifest", LIST}, {"English.lng", "x"}, {"Amber Fair.sea", "x"}},
         1,
         "sounds.manifest",
         "pw_sounds",
         nullptr},
        {"a folder in a file's place",
         {{"resources.manifest", LIST}, {"English.lng/", ""}, {"sounds.manifest", ""}, {"Amber Fair.sea", "x"}},
         1,
         "English.lng",
         "pw_text_tables",
         nullptr},
        {"a name out of the folder",
         {{"resources.manifest", LIST},
          {"English.lng", "x"},
          {"sounds.manifest", "../outside.ogg\n"},
          {"Amber Fair.sea", "x"}},
         0,
         "",
         "",
         "\"sounds.manifest\" names \"../outside.ogg\""},
        {"a line without a target",
         {{"resources.manifest", "English.lng\n"}, {"English.lng", "x"}},
         0,
         "",
         "",
         "not a target and a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Each case gets a folder of its own, so files of one case cannot fill a gap in the next.
        TempDir dir;
        for (const auto& [name, bytes] : c.m_Files) {
            // A name ending in "/" is made as a folder without the slash: "English.lng/" becomes a
            // folder called English.lng.
            if (!name.empty() && name.back() == '/')
                ASSERT_EQ(mkdir(dir.File(name.substr(0, name.size() - 1)).c_str(), 0755), 0);
            else
                ASSERT_TRUE(dir.Write(name, bytes));
        }
        ResourceCheckResult result;
        const bool whole = resource_check_folder(dir.Path(), result);
        EXPECT_EQ(whole, c.m_Missing == 0 && c.m_Problem == nullptr);
        EXPECT_EQ(result.m_Missing, c.m_Missing);
        EXPECT_EQ(result.m_First, c.m_First);
        EXPECT_EQ(result.m_Target, c.m_Target);
        const std::string message = resource_check_message(dir.Path(), result);
        // A problem is looked for first, because those cases have m_Missing at 0 and would
        // otherwise be taken for whole folders. A whole folder must give an empty message.
        if (c.m_Problem != nullptr)
            EXPECT_NE(message.find(c.m_Problem), std::string::npos) << message;
        else if (c.m_Missing > 0)
            EXPECT_NE(message.find(std::string("\"") + c.m_First + "\" is missing from " + dir.Path() +
                                   ": the build target " + c.m_Target + " makes it"),
                      std::string::npos)
                << message;
        else
            EXPECT_EQ(message, "");
    }
}

// The list the build writes names every file its resource folder holds for the game, each
// with the target that made it: the folder passes, and each kind of file is on it.
TEST(AppResourceCheck, TheBuildsFolderIsWhole) {
    ResourceCheckResult result;
    EXPECT_TRUE(resource_check_folder(PW_RESOURCE_DIR_DEFAULT, result))
        << resource_check_message(PW_RESOURCE_DIR_DEFAULT, result);
    // The check above goes by the list, so a file dropped from the list itself would go unnoticed
    // there. These lines are therefore looked for in the list's own text. The added newline makes
    // each name match to its end, not just as the start of a longer one.
    const std::string list = read_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/resources.manifest");
    for (const char* line :
         {"pw_sprite_data\tg1.dat", "pw_objects\tobjects.manifest", "pw_sounds\tsounds.manifest",
          "pw_music\tmusic.manifest", "pw_text_tables\tEnglish.lng", "pw_text_tables\tHudText_US.mlt",
          "pw_ui_art\tUI.png", "pw_scenarios\tquandle park.sea", "pw_resources\tshaders/8Bit.fshader"})
        EXPECT_NE(list.find(std::string(line) + "\n"), std::string::npos) << line;
}
