/*
 * One table drives open_regular_file over a plain file, a link to it, a missing name, a folder, a
 * pipe and a device. Each open runs inside finishes_on_fifo, so an open that waits for a pipe's
 * writer fails the test instead of hanging it. The outcome, errno and log line are then compared
 * with the table.
 */
#include "platform/host/RegularFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/support/FifoGuard.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

TEST(EngineRegularFile, OpensOnlyRegularFiles) {
    TempDir dir;
    ASSERT_TRUE(dir.Write("plain.dat", "bytes"));
    // Writing a file below it is what makes "folder" exist as a directory.
    ASSERT_TRUE(dir.Write("folder/x", ""));
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    ASSERT_EQ(symlink(dir.File("plain.dat").c_str(), dir.File("link").c_str()), 0);
    struct Case {
        std::string m_Path;
        bool m_Opens;
        int m_Errno;
    };
    const Case cases[] = {
        {dir.File("plain.dat"), true, 0},
        {dir.File("link"), true, 0},
        {dir.File("missing"), false, ENOENT},
        {dir.File("folder"), false, EISDIR},
        {dir.File("pipe"), false, EINVAL},
        {"/dev/null", false, EINVAL},
        {"", false, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Path);
        // A new capture for each case keeps an earlier refusal from satisfying the log check.
        LogCapture log;
        int error = 0;
        bool opened = false, blocking = false;
        std::string content;
        ASSERT_TRUE(finishes_on_fifo(dir.File("pipe"), [&] {
            std::FILE* f = open_regular_file(c.m_Path.c_str());
            // errno is copied at once, before another call can change it.
            error = errno;
            opened = f != nullptr;
            if (f != nullptr) {
                // O_NONBLOCK must be clear on the returned stream, or later reads could return
                // early with EAGAIN.
                blocking = (fcntl(fileno(f), F_GETFL) & O_NONBLOCK) == 0;
                char buffer[16] = {};
                // The content is cut to the count fread returns, so the zeros after the 5 bytes of
                // "bytes" are left out.
                content.assign(buffer, fread(buffer, 1, sizeof buffer, f));
                fclose(f);
            }
        })) << "the open blocked";
        EXPECT_EQ(opened, c.m_Opens);
        if (c.m_Opens) {
            EXPECT_TRUE(blocking) << "reads block again once the file is open";
            EXPECT_EQ(content, "bytes");
        } else {
            EXPECT_EQ(error, c.m_Errno);
            // A missing file or empty path gives ENOENT and no line; EISDIR and EINVAL must each
            // leave one.
            EXPECT_EQ(log.Contains("not a regular file"), c.m_Errno != ENOENT) << "refusals are logged, absence not";
        }
    }
}
