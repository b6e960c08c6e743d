/*
 * The tests check which resource names may be joined to the root and which folder is chosen for
 * player data. The folder depends on XDG_DATA_HOME, HOME and TMPDIR, which belong to the whole
 * process, so two tests hold an EnvironmentGuard while they change them. The resource root is
 * process state as well and is cleared by the test that sets it. The fallback folder is examined
 * on disk for owner, type and mode.
 */
#include "platform/host/ResourceRoot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

// Sets or unsets the variables for its life, then puts them back.
class EnvironmentGuard {
public:
    // Whether a variable existed is kept apart from its value, because an unset variable and an
    // empty one must be restored differently.
    EnvironmentGuard() {
        for (const char* name : NAMES) {
            const char* value = getenv(name);
            m_Had.push_back(value != nullptr);
            m_Values.push_back(value ? value : "");
        }
    }
    // The entries were pushed in the order of NAMES, so index i refers to the same variable in all
    // three lists.
    ~EnvironmentGuard() {
        for (size_t i = 0; i < m_Values.size(); ++i)
            m_Had[i] ? setenv(NAMES[i], m_Values[i].c_str(), 1) : unsetenv(NAMES[i]);
    }
    // A null value unsets the variable, which lets the case tables tell "unset" from "".
    static void Set(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

private:
    // A variable that a test changes under the guard has to be listed here to be put back.
    static constexpr const char* NAMES[] = {"XDG_DATA_HOME", "HOME", "TMPDIR"};
    std::vector<bool> m_Had;
    std::vector<std::string> m_Values;
};

}  // namespace

TEST(HostResourceRoot, NamesStayInsideTheRoot) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"HudText_US.mlt", true},
        {"shaders/UniColor.vshader", true},
        {"", false},
        {"/etc/passwd", false},
        {"../secret", false},
        {"a/../../b", false},
        {"a//b", false},
        {"./a", false},
        {"a/", false},
        {"..", false},
        {"a..b", true},
    };
    // The root is given with its trailing slash, and the paths expected below contain just one
    // slash at the join.
    host::resource_root_set("/srv/res/");
    for (const Case& c : cases) {
        EXPECT_EQ(host::resource_name_is_safe(c.name), c.safe) << c.name;
        std::string path;
        // A refused name must also leave the output empty, so a caller cannot go on with a
        // half-built path. "a..b" passes because ".." counts only as a whole path component.
        EXPECT_EQ(host::resource_path(c.name, path), c.safe) << c.name;
        if (c.safe)
            EXPECT_EQ(path, std::string("/srv/res/") + c.name);
        else
            EXPECT_TRUE(path.empty());
    }
    host::resource_root_set("");
}

TEST(HostResourceRoot, PlayerFolderNeedsAbsoluteVariables) {
    // Declared before TempDir, the guard is destroyed after it, so TMPDIR is restored once the
    // temporary folder has been dealt with.
    EnvironmentGuard guard;
    TempDir tmp;
    EnvironmentGuard::Set("TMPDIR", tmp.Path().c_str());
    // The effective user id in the name gives each user a separate fallback folder under TMPDIR.
    const std::string own = tmp.Path() + "/parkwright-" + std::to_string(geteuid());
    struct Case {
        const char* m_Xdg;  // null: unset
        const char* m_Home;
        std::string m_Folder;
    };
    // An unset, empty or relative variable is passed over: XDG_DATA_HOME first, then HOME, then
    // the fallback. With "data" and "." both are relative, so the result is the folder under
    // TMPDIR.
    const Case cases[] = {
        {nullptr, "/home/p", "/home/p/.local/share/parkwright"},
        {"", "/home/p", "/home/p/.local/share/parkwright"},
        {nullptr, "relative/home", own},
        {"data", ".", own},
        {nullptr, "", own},
        {nullptr, nullptr, own},
    };
    for (const Case& c : cases) {
        EnvironmentGuard::Set("XDG_DATA_HOME", c.m_Xdg);
        EnvironmentGuard::Set("HOME", c.m_Home);
        EXPECT_EQ(host::player_data_folder(), c.m_Folder)
            << (c.m_Xdg ? c.m_Xdg : "-") << " " << (c.m_Home ? c.m_Home : "-");
    }
}

TEST(HostResourceRoot, WithoutAHomeTheFolderIsTheUsersOwnAndClosed) {
    EnvironmentGuard guard;
    TempDir tmp;
    EnvironmentGuard::Set("TMPDIR", tmp.Path().c_str());
    EnvironmentGuard::Set("XDG_DATA_HOME", nullptr);
    EnvironmentGuard::Set("HOME", nullptr);
    const std::string named = tmp.Path() + "/parkwright-" + std::to_string(geteuid());
    const auto is_private = [](const std::string& folder) {
        // lstat looks at the name itself, so a symbolic link fails S_ISDIR even when it points to
        // a folder.
        struct stat st;
        return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
               (st.st_mode & 0777) == 0700;
    };
    EXPECT_EQ(host::player_data_folder(), named);
    EXPECT_TRUE(is_private(named));
    chmod(named.c_str(), 0755);  // opened by hand: closed again
    EXPECT_EQ(host::player_data_folder(), named);
    EXPECT_TRUE(is_private(named));

    // A link or a file under the name is not followed: a folder of its own for the run.
    ASSERT_EQ(rmdir(named.c_str()), 0);
    ASSERT_EQ(mkdir(tmp.File("elsewhere").c_str(), 0777), 0);
    ASSERT_EQ(symlink(tmp.File("elsewhere").c_str(), named.c_str()), 0);
    const std::string fresh = host::player_data_folder();
    // rfind with position 0 can match only at the start, so this tests that the path begins with
    // the usual name and a dash.
    EXPECT_EQ(fresh.rfind(named + "-", 0), 0u) << fresh;
    EXPECT_TRUE(is_private(fresh));
    EXPECT_EQ(host::player_data_folder(), fresh);  // the same for the rest of the run
    ASSERT_EQ(unlink(named.c_str()), 0);
    // A plain file now takes the place of the link, and the folder already chosen for this run
    // must still be returned.
    ASSERT_TRUE(tmp.Write("parkwright-" + std::to_string(geteuid()), "not a folder"));
    EXPECT_EQ(host::player_data_folder(), fresh);
}

TEST(HostResourceRoot, PlayerFolderFollowsXdg) {
    const char* old = getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/data/x", 1);
    EXPECT_EQ(host::player_data_folder(), "/data/x/parkwright");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(host::player_data_folder(), "/home/p/.local/share/parkwright");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
