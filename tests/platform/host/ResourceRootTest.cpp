#include "platform/host/ResourceRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
