// The audio session stand-in.
#include "platform/host/AudioSession.h"

#include <mutex>

namespace host {
namespace {

constexpr int MAX_OBSERVERS = 16;

struct Entry {
    AudioSessionListener fn = nullptr;
    void* userData = nullptr;
};

std::mutex g_stateMutex;  // guards the fields below
Entry g_listener;
Entry g_observers[MAX_OBSERVERS];
AudioSessionCategory g_category = AudioSessionCategory::None;
bool g_active = false;

// Held while listeners run, so an observer is never removed (and freed) mid-delivery by
// another thread; recursive so a listener may itself add or remove one.
std::recursive_mutex g_dispatchMutex;

}  // namespace

int audio_session_initialize(AudioSessionListener listener, void* userData) {
    std::lock_guard<std::recursive_mutex> dispatch(g_dispatchMutex);
    std::lock_guard<std::mutex> lock(g_stateMutex);
    g_listener = Entry{listener, userData};
    return 0;
}

int audio_session_set_category(AudioSessionCategory category) {
    std::lock_guard<std::mutex> lock(g_stateMutex);
    g_category = category;
    return 0;
}

int audio_session_set_active(bool active) {
    std::lock_guard<std::mutex> lock(g_stateMutex);
    g_active = active;
    return 0;
}

void audio_session_clear_listener(AudioSessionListener listener, void* userData) {
    std::lock_guard<std::recursive_mutex> dispatch(g_dispatchMutex);
    std::lock_guard<std::mutex> lock(g_stateMutex);
    if (g_listener.fn == listener && g_listener.userData == userData)
        g_listener = Entry();
}

AudioSessionCategory audio_session_category() {
    std::lock_guard<std::mutex> lock(g_stateMutex);
    return g_category;
}

bool audio_session_active() {
    std::lock_guard<std::mutex> lock(g_stateMutex);
    return g_active;
}

bool audio_session_add_observer(AudioSessionListener observer, void* userData) {
    if (observer == nullptr)
        return false;
    std::lock_guard<std::recursive_mutex> dispatch(g_dispatchMutex);
    std::lock_guard<std::mutex> lock(g_stateMutex);
    for (Entry& e : g_observers) {
        if (e.fn == nullptr) {
            e = Entry{observer, userData};
            return true;
        }
    }
    return false;
}

void audio_session_remove_observer(AudioSessionListener observer, void* userData) {
    std::lock_guard<std::recursive_mutex> dispatch(g_dispatchMutex);
    std::lock_guard<std::mutex> lock(g_stateMutex);
    for (Entry& e : g_observers)
        if (e.fn == observer && e.userData == userData)
            e = Entry();
}

void audio_session_raise_interruption(AudioSessionInterruption state) {
    std::lock_guard<std::recursive_mutex> dispatch(g_dispatchMutex);
    Entry listener;
    Entry observers[MAX_OBSERVERS];
    {
        std::lock_guard<std::mutex> lock(g_stateMutex);
        listener = g_listener;
        for (int i = 0; i < MAX_OBSERVERS; ++i)
            observers[i] = g_observers[i];
    }
    if (listener.fn != nullptr)
        listener.fn(listener.userData, state);
    for (int i = 0; i < MAX_OBSERVERS; ++i) {
        // An observer removed by an earlier callback is skipped.
        bool still = false;
        {
            std::lock_guard<std::mutex> lock(g_stateMutex);
            still = observers[i].fn != nullptr && g_observers[i].fn == observers[i].fn &&
                    g_observers[i].userData == observers[i].userData;
        }
        if (still)
            observers[i].fn(observers[i].userData, state);
    }
}

void audio_session_reset() {
    std::lock_guard<std::recursive_mutex> dispatch(g_dispatchMutex);
    std::lock_guard<std::mutex> lock(g_stateMutex);
    g_listener = Entry();
    g_category = AudioSessionCategory::None;
    g_active = false;
}

}  // namespace host
