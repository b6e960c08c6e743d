#pragma once
// Completions of the host services reach the game on the frame thread.
//
// A host service may finish its work on any thread (a folder copy, a file write). It posts
// the completion here; the engine's update drains the queue at its start, so every handler,
// HUD call and log line of a completion runs on the frame thread, in the next update, and
// no game or HUD state is touched from another thread.

#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

class FrameQueue {
public:
    using Task = std::function<void()>;

    // Any thread. Tasks run in the order they were posted.
    void Post(Task task);
    // The frame thread: runs what was posted before the call (a task posting another defers
    // it to the next drain) and returns how many ran. The first drain names the frame thread.
    size_t Drain();
    // Tasks waiting.
    size_t Pending() const;
    // True on the thread that drains (and before any drain, on every thread).
    bool OnFrameThread() const;
    // Drops every waiting task (shut-down and tests).
    void Clear();

    // The process-wide queue the engine drains.
    static FrameQueue& Shared();

    static constexpr size_t MAX_PENDING = 4096;

private:
    mutable std::mutex m_Mutex;
    std::vector<Task> m_Tasks;
    std::thread::id m_FrameThread;
    bool m_HasFrameThread = false;
};

}  // namespace host
