#pragma once
// A measurement in a child process of its own, so each run starts the engine, its window and
// the game afresh, its plain result handed back through a pipe.

#include <sys/wait.h>
#include <unistd.h>

#include <type_traits>

// `run()` in a child; true with its result in `out` when the child handed back a whole one and
// exited cleanly.
template <class T, class Run>
bool bench_in_child(Run run, T* out) {
    static_assert(std::is_trivially_copyable_v<T>, "the result crosses a pipe as bytes");
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        close(fds[0]);
        const T r = run();
        const ssize_t written = write(fds[1], &r, sizeof r);
        _exit(written == ssize_t(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    T r;
    const ssize_t got = read(fds[0], &r, sizeof r);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != ssize_t(sizeof r) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    *out = r;
    return true;
}
