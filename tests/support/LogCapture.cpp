/*
 * Registers the object as a log listener on construction and removes it on destruction; in
 * between, each line is copied into a list under a mutex, which the readers take too.
 */
#include "tests/support/LogCapture.h"

#include "engine/EngineLog.h"

LogCapture::LogCapture() { m_Handle = engine_log_add_listener(&LogCapture::OnLine, this); }

LogCapture::~LogCapture() { engine_log_remove_listener(m_Handle); }

void LogCapture::OnLine(void* context, const char* line) {
    auto* self = static_cast<LogCapture*>(context);
    std::lock_guard<std::mutex> lock(self->m_Mutex);
    self->m_Lines.emplace_back(line);
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The copy is made while the lock is held, so later lines cannot change the caller's list.
    return m_Lines;
}

int LogCapture::Count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    int n = 0;
    for (const std::string& line : m_Lines)
        if (line.find(text) != std::string::npos)
            ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Lines.clear();
}
