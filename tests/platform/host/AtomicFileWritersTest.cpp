// Writers in other processes: two of one file, one killed half way, two games on one folder.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/AtomicFile.h"
#include "platform/host/FolderLock.h"
#include "platform/host/PlayerFolder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr size_t BLOCK_BYTES = 64 * 1024;

// A whole block names its writer and turn, and every byte follows from them.
std::string make_block(int writer, int turn) {
    std::string block(BLOCK_BYTES, '\0');
    const uint32_t seed = uint32_t(writer) * 7919u + uint32_t(turn) * 104729u;
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = char((seed + i * 131u) >> 3);
    std::memcpy(&block[0], &writer, sizeof writer);
    std::memcpy(&block[4], &turn, sizeof turn);
    return block;
}

bool block_is_whole(const std::string& bytes) {
    if (bytes.size() != BLOCK_BYTES)
        return false;
    int writer = 0, turn = 0;
    std::memcpy(&writer, &bytes[0], sizeof writer);
    std::memcpy(&turn, &bytes[4], sizeof turn);
    return bytes == make_block(writer, turn);
}

std::vector<std::string> temporaries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (atomic_file_is_temporary(entry->d_name))
                names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

// Runs `body` in a child process; its exit status is what `body` returns.
template <typename Body>
pid_t run_child(Body body) {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    return pid;
}

int exit_status(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// Two processes replace one file 300 times each while a third reads it: every read sees one
// whole write, and no write fails because of the other writer.
TEST(HostFileTwoWriters, NoReaderSeesATornFile) {
    TempDir dir;
    const std::string path = dir.File("auto.qds");
    ASSERT_TRUE(write_file_atomic(path, make_block(0, 0).data(), BLOCK_BYTES));
    constexpr int TURNS = 300;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = run_child([&path, w] {
            int failed = 0;
            for (int turn = 1; turn <= TURNS; ++turn) {
                const std::string block = make_block(w + 1, turn);
                failed += write_file_atomic(path, block.data(), block.size()) ? 0 : 1;
            }
            return failed > 0 ? 1 : 0;
        });
        ASSERT_GT(writers[w], 0);
    }
    int reads = 0, torn = 0;
    int running = 2;
    while (running > 0) {
        const std::string bytes = read_file(path);
        ++reads;
        torn += block_is_whole(bytes) ? 0 : 1;
        running = 0;
        for (pid_t pid : writers)
            running += waitpid(pid, nullptr, WNOHANG) == 0 ? 1 : 0;
    }
    // Both are reaped above; their statuses were taken with them, so the file tells the rest.
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_GT(reads, 10);
    EXPECT_TRUE(block_is_whole(read_file(path)));
    EXPECT_TRUE(temporaries(dir.Path()).empty());
}

TEST(HostFileTwoWriters, NoWriteFailsBecauseOfTheOther) {
    TempDir dir;
    const std::string path = dir.File("game.cfg");
    pid_t writers[2];
    for (int w = 0; w < 2; ++w)
        writers[w] = run_child([&path, w] {
            for (int turn = 1; turn <= 300; ++turn) {
                const std::string block = make_block(w + 1, turn);
                if (!write_file_atomic(path, block.data(), 4096))
                    return 1;
            }
            return 0;
        });
    for (pid_t pid : writers)
        EXPECT_EQ(exit_status(pid), 0);
}

// A second game on one player folder is refused naming the first, which keeps the folder;
// once the first has gone (however it ended) the folder is free again.
TEST(HostFileTwoWriters, ASecondGameIsRefusedNamingTheFirst) {
    TempDir dir;
    const std::string folder = dir.File("player");
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t first = run_child([&] {
        HXFolderLock lock;
        std::string reason;
        const char held = lock.Acquire(folder, reason) ? '1' : '0';
        (void)!write(ready[1], &held, 1);
        char c;
        (void)!read(done[0], &c, 1);
        return 0;
    });
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, '1');

    HXFolderLock second;
    std::string reason;
    long holder = 0;
    EXPECT_FALSE(second.Acquire(folder, reason, &holder));
    EXPECT_EQ(holder, long(first));
    EXPECT_NE(reason.find("in use by another game (process " + std::to_string(first) + ")"), std::string::npos)
        << reason;
    EXPECT_NE(reason.find(folder), std::string::npos) << reason;

    // Killed, not closed: the lock goes with the process.
    kill(first, SIGKILL);
    EXPECT_EQ(exit_status(first), 128 + SIGKILL);
    EXPECT_TRUE(second.Acquire(folder, reason)) << reason;
    EXPECT_EQ(read_file(folder + "/" + HXFolderLock::FILE_NAME), std::to_string(getpid()) + "\n");
    close(ready[0]), close(ready[1]), close(done[0]), close(done[1]);
}

// A save killed half way leaves the old file whole and a temporary beside it, which the next
// start-up removes; what a write of the new run (or a running writer) has made stays.
TEST(HostFileKillDuringSave, TheOldFileStaysAndTheTemporaryIsCleaned) {
    TempDir dir;
    const std::string path = dir.File("Park.sv6");
    const std::string old = make_block(9, 9);
    ASSERT_TRUE(write_file_atomic(path, old.data(), old.size()));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = run_child([&] {
        HXAtomicFile file;
        if (!file.Open(path))
            return 1;
        const std::string half = make_block(1, 1).substr(0, BLOCK_BYTES / 2);
        file.Write(half.data(), half.size());
        std::fflush(file.Stream());
        (void)!write(ready[1], "1", 1);
        for (;;)
            pause();
    });
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(saver, SIGKILL);
    EXPECT_EQ(exit_status(saver), 128 + SIGKILL);
    close(ready[0]), close(ready[1]);

    EXPECT_EQ(read_file(path), old);
    const std::vector<std::string> left = temporaries(dir.Path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind("Park.sv6." + std::to_string(saver) + "-", 0), 0u) << left[0];

    // The next run starts after the kill: the temporary is older and goes. A legacy name of
    // an older build goes too; anything else, and a temporary of the new run, stays.
    ASSERT_TRUE(dir.Write("temp.qds.tmp", "legacy"));
    ASSERT_TRUE(dir.Write("notes.txt", "kept"));
    ASSERT_EQ(mkdir(dir.File("folder.tmp").c_str(), 0755), 0);
    const double started = host::wall_clock_now() + 1.0;
    HXFolderLock lock;
    std::string reason;
    ASSERT_TRUE(host::player_folder_claim(dir.Path(), started, lock, reason)) << reason;
    EXPECT_TRUE(temporaries(dir.Path()) == std::vector<std::string>{"folder.tmp"});
    EXPECT_EQ(read_file(dir.File("notes.txt")), "kept");
    EXPECT_EQ(read_file(path), old);

    ASSERT_TRUE(dir.Write("new.sv6.tmp", "this run"));
    EXPECT_EQ(atomic_file_clean_stale(dir.Path(), started - 60.0), 0);
    EXPECT_EQ(read_file(dir.File("new.sv6.tmp")), "this run");
}
