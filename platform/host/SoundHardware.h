#pragma once
// Whether this machine can play sound at all, so that a machine without any keeps its logs
// free of the audio libraries' device errors and simply runs silent.

namespace host {

// A playback device node (/dev/snd/pcmC*p) or a sound server socket exists.
bool sound_hardware_present();

// Without sound hardware, selects OpenAL Soft's silent output (unless the user chose an
// output through ALSOFT_DRIVERS) and logs that the game runs silent. Call before any audio
// device is opened.
void audio_prefer_silence_without_hardware();

}  // namespace host
