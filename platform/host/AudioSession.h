#pragma once
// The audio session: category, active state and interruptions.
//
// This machine has no session service, so every call succeeds and only records what was
// asked. Interruptions come from audio_session_raise_interruption (tests, or a host event
// such as losing the sound device): the listener given at initialisation hears them first,
// then every observer (the music players) in the order they registered. Calls may come
// from any thread; listeners run on the thread that raised the interruption.

namespace host {

enum class AudioSessionCategory { None, Ambient, SoloAmbient };
enum class AudioSessionInterruption { Begin, End };

using AudioSessionListener = void (*)(void* userData, AudioSessionInterruption state);

// Each returns 0 (success).
int audio_session_initialize(AudioSessionListener listener, void* userData);
int audio_session_set_category(AudioSessionCategory category);
int audio_session_set_active(bool active);

// Removes the initialisation listener when it is still (listener, userData), so an owner
// that goes away is never called afterwards.
void audio_session_clear_listener(AudioSessionListener listener, void* userData);

AudioSessionCategory audio_session_category();
bool audio_session_active();

// Observers beside the listener; at most 16. Adding returns false when the table is full.
bool audio_session_add_observer(AudioSessionListener observer, void* userData);
void audio_session_remove_observer(AudioSessionListener observer, void* userData);

// Delivers an interruption to the listener and the observers.
void audio_session_raise_interruption(AudioSessionInterruption state);

// Back to the state before any initialisation (tests).
void audio_session_reset();

}  // namespace host
