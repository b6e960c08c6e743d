// The log sink: gate, formatting, standard output and listeners.
#include "engine/EngineLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/EngineDebugLog.h"

namespace {

constexpr int MAX_LISTENERS = 8;
// The terminating null takes one byte, so at most 2047 characters of a line survive.
constexpr size_t LINE_CAPACITY = 2048;

struct ListenerSlot {
    EngineLogListener fn = nullptr;
    void* context = nullptr;
};

// Holds the flag's address, not its value: a change to the flag takes effect at the next call, and
// the byte must outlive its attachment.
std::atomic<const uint8_t*> s_LoggingFlag{nullptr};
std::mutex s_SinkMutex;  // serialises output and guards the listener table
ListenerSlot s_Listeners[MAX_LISTENERS];
// Mirrors the number of filled slots, so a call nobody would hear can return without taking the
// lock.
std::atomic<int> s_ListenerCount{0};

void deliver(const char* line, FILE* stream) {
    // Held while the listeners run as well. The mutex is not recursive, so a listener must not
    // log, add or remove listeners from inside its callback.
    std::lock_guard<std::mutex> lock(s_SinkMutex);
    if (stream != nullptr) {
        fputs(line, stream);
        fputc('\n', stream);
        fflush(stream);
    }
    for (const ListenerSlot& slot : s_Listeners) {
        if (slot.fn != nullptr)
            slot.fn(slot.context, line);
    }
}

void format_and_deliver(const char* format, va_list args, FILE* stream) {
    char line[LINE_CAPACITY];
    vsnprintf(line, sizeof line, format, args);
    deliver(line, stream);
}

bool gate_open() {
    const uint8_t* flag = s_LoggingFlag.load(std::memory_order_acquire);
    return flag != nullptr && *flag != 0;
}

bool debug_wanted() {
    static const bool wanted = [] {
        const char* value = std::getenv("PARKWRIGHT_DEBUG_LOG");
        return value != nullptr && value[0] != '\0';
    }();
    return wanted;
}

}  // namespace

void engine_log(const char* format, ...) {
    if (format == nullptr)
        return;
    bool open = gate_open();
    if (!open && s_ListenerCount.load(std::memory_order_acquire) == 0)
        return;
    va_list args;
    va_start(args, format);
    format_and_deliver(format, args, open ? stdout : nullptr);
    va_end(args);
}

void engine_debug(const char* format, ...) {
    if (format == nullptr)
        return;
    // The environment is first read by a debug call that finds the gate open; a later change to
    // the variable has no effect.
    const bool open = gate_open() && debug_wanted();
    if (!open && s_ListenerCount.load(std::memory_order_acquire) == 0)
        return;
    va_list args;
    va_start(args, format);
    format_and_deliver(format, args, open ? stdout : nullptr);
    va_end(args);
}

void engine_print(const char* format, ...) {
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    format_and_deliver(format, args, stdout);
    va_end(args);
}

void engine_warn(const char* format, ...) {
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    format_and_deliver(format, args, stderr);
    va_end(args);
}

void engine_log_attach(const uint8_t* loggingFlag) { s_LoggingFlag.store(loggingFlag, std::memory_order_release); }

int engine_log_add_listener(EngineLogListener listener, void* context) {
    if (listener == nullptr)
        return -1;
    std::lock_guard<std::mutex> lock(s_SinkMutex);
    // The lowest free slot wins, so handles are reused: with 0, 1 and 2 taken and 1 removed, the
    // next listener gets 1. A handle kept after its removal may therefore name someone else's
    // listener.
    for (int i = 0; i < MAX_LISTENERS; ++i) {
        if (s_Listeners[i].fn == nullptr) {
            s_Listeners[i].fn = listener;
            s_Listeners[i].context = context;
            s_ListenerCount.fetch_add(1, std::memory_order_release);
            return i;
        }
    }
    return -1;
}

void engine_log_remove_listener(int handle) {
    if (handle < 0 || handle >= MAX_LISTENERS)
        return;
    // Waits for a delivery in progress, so once this returns the listener is no longer called and
    // its context may be freed.
    std::lock_guard<std::mutex> lock(s_SinkMutex);
    // Removing an empty slot must leave the count alone; if it fell to 0 too early, remaining
    // listeners would miss lines while the gate is closed.
    if (s_Listeners[handle].fn != nullptr) {
        s_Listeners[handle] = ListenerSlot{};
        s_ListenerCount.fetch_sub(1, std::memory_order_release);
    }
}
