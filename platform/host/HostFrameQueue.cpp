/*
 * Passes tasks from any thread to the thread that calls Drain, through one vector guarded by a
 * mutex.
 */
#include "platform/host/HostFrameQueue.h"

#include "engine/EngineLog.h"

#include <utility>

namespace host {

void FrameQueue::Post(Task task) {
    if (!task)
        return;
    std::lock_guard<std::mutex> lock(m_Mutex);
    // A stalled frame loop must not grow this without end.
    if (m_Tasks.size() >= MAX_PENDING) {
        engine_log("FrameQueue full: a completion was dropped");
        return;
    }
    m_Tasks.push_back(std::move(task));
}

size_t FrameQueue::Drain() {
    std::vector<Task> tasks;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_HasFrameThread) {
            m_FrameThread = std::this_thread::get_id();
            m_HasFrameThread = true;
        }
        // Swapping the list out lets the tasks run with the mutex free; a task that calls Post or
        // Pending would otherwise lock m_Mutex a second time on the same thread.
        tasks.swap(m_Tasks);
    }
    for (Task& task : tasks)
        task();
    return tasks.size();
}

size_t FrameQueue::Pending() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Tasks.size();
}

bool FrameQueue::OnFrameThread() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return !m_HasFrameThread || m_FrameThread == std::this_thread::get_id();
}

void FrameQueue::Clear() {
    // Declared before the lock, so it is destroyed after the unlock: destructors of captured
    // objects run without m_Mutex held.
    std::vector<Task> tasks;
    std::lock_guard<std::mutex> lock(m_Mutex);
    tasks.swap(m_Tasks);
}

FrameQueue& FrameQueue::Shared() {
    static FrameQueue queue;
    return queue;
}

}  // namespace host
