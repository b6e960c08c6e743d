#include "platform/host/ResourceRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
    host::resource_root_set("/srv/res/");
    for (const Case& c : cases) {
        EXPECT_EQ(host::resource_name_is_safe(c.name), c.safe) << c.name;
        std::string path;
        EXPECT_EQ(host::resource_path(c.name, path), c.safe) << c.name;
        if (c.safe)
            EXPECT_EQ(path, std::string("/srv/res/") + c.name);
        else
            EXPECT_TRUE(path.empty());
    }
    host::resource_root_set("");
}

TEST(HostResourceRoot, PlayerFolderNeedsAbsoluteVariables) {
    struct Case {
        const char* m_Xdg;  // null: unset
        const char* m_Home;
        const char* m_Folder;
    };
    const Case cases[] = {
        {nullptr, "/home/p", "/home/p/.local/share/parkwright"},
        {"", "/home/p", "/home/p/.local/share/parkwright"},
        {nullptr, "relative/home", "/tmp/parkwright"},
        {"data", ".", "/tmp/parkwright"},
        {nullptr, "", "/tmp/parkwright"},
        {nullptr, nullptr, "/tmp/parkwright"},
    };
    const char* xdg = getenv("XDG_DATA_HOME");
    const char* home = getenv("HOME");
    const bool had_xdg = xdg != nullptr, had_home = home != nullptr;
    const std::string saved_xdg = had_xdg ? xdg : "", saved_home = had_home ? home : "";
    for (const Case& c : cases) {
        c.m_Xdg ? setenv("XDG_DATA_HOME", c.m_Xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.m_Home ? setenv("HOME", c.m_Home, 1) : unsetenv("HOME");
        EXPECT_EQ(host::player_data_folder(), c.m_Folder)
            << (c.m_Xdg ? c.m_Xdg : "-") << " " << (c.m_Home ? c.m_Home : "-");
    }
    had_xdg ? setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    had_home ? setenv("HOME", saved_home.c_str(), 1) : unsetenv("HOME");
}

TEST(HostResourceRoot, PlayerFolderFollowsXdg) {
    const char* old = getenv("XDG_DATA_HOME");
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
