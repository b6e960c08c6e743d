// The audio session stand-in.
#include "platform/host/AudioSession.h"

#include <mutex>

namespace host {
namespace {

// Size of the observer table and of the copy made on the stack for each delivery.
constexpr int MAX_OBSERVERS = 16;

// A null `fn` marks a free slot; callbacks are matched on both fields, so one function can be
// registered for several objects.
struct Entry {
    AudioSessionListener fn = nullptr;
    void* userData = nullptr;
};

// Taken after s_DispatchMutex wherever both are needed. It is not recursive, so it must never be
// held while a callback runs: a callback that asks for the category would deadlock.
std::mutex s_StateMutex;  // guards the fields below
Entry s_Listener;
Entry s_Observers[MAX_OBSERVERS];
AudioSessionCategory s_Category = AudioSessionCategory::None;
bool s_Active = false;

// Held while listeners run, so an observer is never removed (and freed) mid-delivery by
// another thread; recursive so a listener may itself add or remove one.
std::recursive_mutex s_DispatchMutex;

}  // namespace

// Replaces any earlier listener. Taking the dispatch lock first makes a call from another thread
// wait until a running delivery is over.
int audio_session_initialize(AudioSessionListener listener, void* userData) {
    std::lock_guard<std::recursive_mutex> dispatch(s_DispatchMutex);
    std::lock_guard<std::mutex> lock(s_StateMutex);
    s_Listener = Entry{listener, userData};
    return 0;
}

int audio_session_set_category(AudioSessionCategory category) {
    std::lock_guard<std::mutex> lock(s_StateMutex);
    s_Category = category;
    return 0;
}

int audio_session_set_active(bool active) {
    std::lock_guard<std::mutex> lock(s_StateMutex);
    s_Active = active;
    return 0;
}

// A pair that has since been replaced no longer matches, so a late call from an old owner leaves
// the new listener in place.
void audio_session_clear_listener(AudioSessionListener listener, void* userData) {
    std::lock_guard<std::recursive_mutex> dispatch(s_DispatchMutex);
    std::lock_guard<std::mutex> lock(s_StateMutex);
    if (s_Listener.fn == listener && s_Listener.userData == userData)
        s_Listener = Entry();
}

AudioSessionCategory audio_session_category() {
    std::lock_guard<std::mutex> lock(s_StateMutex);
    return s_Category;
}

bool audio_session_active() {
    std::lock_guard<std::mutex> lock(s_StateMutex);
    return s_Active;
}

// Takes the first free slot. Duplicates are not filtered: the same pair added twice fills two
// slots and is called twice, and one removal clears both.
bool audio_session_add_observer(AudioSessionListener observer, void* userData) {
    if (observer == nullptr)
        return false;
    std::lock_guard<std::recursive_mutex> dispatch(s_DispatchMutex);
    std::lock_guard<std::mutex> lock(s_StateMutex);
    for (Entry& e : s_Observers) {
        if (e.fn == nullptr) {
            e = Entry{observer, userData};
            return true;
        }
    }
    return false;
}

void audio_session_remove_observer(AudioSessionListener observer, void* userData) {
    std::lock_guard<std::recursive_mutex> dispatch(s_DispatchMutex);
    std::lock_guard<std::mutex> lock(s_StateMutex);
    for (Entry& e : s_Observers)
        if (e.fn == observer && e.userData == userData)
            e = Entry();
}

// Works from a copy of the table, so callbacks run without s_StateMutex and may change the
// session.
void audio_session_raise_interruption(AudioSessionInterruption state) {
    std::lock_guard<std::recursive_mutex> dispatch(s_DispatchMutex);
    Entry listener;
    Entry observers[MAX_OBSERVERS];
    {
        std::lock_guard<std::mutex> lock(s_StateMutex);
        listener = s_Listener;
        for (int i = 0; i < MAX_OBSERVERS; ++i)
            observers[i] = s_Observers[i];
    }
    if (listener.fn != nullptr)
        listener.fn(listener.userData, state);
    for (int i = 0; i < MAX_OBSERVERS; ++i) {
        // An observer removed by an earlier callback is skipped.
        bool still = false;
        {
            // Compares the slot with the copy on both fields. If a callback removes observer 3 and
            // a different one takes its slot, neither is called in this round.
            std::lock_guard<std::mutex> lock(s_StateMutex);
            still = observers[i].fn != nullptr && s_Observers[i].fn == observers[i].fn &&
                    s_Observers[i].userData == observers[i].userData;
        }
        if (still)
            observers[i].fn(observers[i].userData, state);
    }
}

// Observers stay registered; only the listener, the category and the active flag go back.
void audio_session_reset() {
    std::lock_guard<std::recursive_mutex> dispatch(s_DispatchMutex);
    std::lock_guard<std::mutex> lock(s_StateMutex);
    s_Listener = Entry();
    s_Category = AudioSessionCategory::None;
    s_Active = false;
}

}  // namespace host
