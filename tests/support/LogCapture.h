#pragma once
// Collects log lines from the engine's sink for the lifetime of the object.

#include <mutex>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    // Number of captured lines that contain `text`.
    int Count(const std::string& text) const;
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    void Clear();

private:
    static void OnLine(void* context, const char* line);
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
    int m_Handle = -1;
};
