#pragma once
// Whether this machine can play sound at all, so that a machine without any keeps its logs
// free of the audio libraries' device errors and simply runs silent.

namespace host {

// A playback device node (/dev/snd/pcmC*p) or a sound server socket exists.
bool sound_hardware_present();

// Without sound hardware, selects OpenAL Soft's silent output (unless the user chose an
// output through ALSOFT_DRIVERS) and logs that the game runs silent; the audio kit then mixes
// on its own clock (its Silent output, unless another was chosen) and the engine's effects
// open no OpenAL device: each silent device's context holds about 8 MB for nothing. Call
// before any audio device is opened.
void audio_prefer_silence_without_hardware();
// True once the call above found no hardware and chose silence.
bool audio_running_silent();

}  // namespace host
