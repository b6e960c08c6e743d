#pragma once
// Result codes, modes and handles of the audio kit.

#include <cstdint>

namespace host {

// Every kit call returns one of these; callers log non-zero codes as numbers.
enum class AudioResult : int {
    Ok = 0,
    InvalidParam = 1,   // a null pointer, a value out of range, a mode the kit does not know
    InvalidHandle = 2,  // a channel that ended or was reused, or a sound that is not the kit's
    NotReady = 3,       // the system is not initialised, or already closed
    AlreadyInitialised = 4,
    Unsupported = 5,     // the call exists but this kit does not provide it
    HeaderMismatch = 6,  // the caller was built against another kit version
    FileNotFound = 7,
    FileBad = 8,  // a file that is not a sound this kit reads, or is damaged
    Format = 9,   // a sound format the kit refuses (channels, bits, length)
    ChannelsExhausted = 10,
    StreamsExhausted = 11,
};

inline int audio_result_code(AudioResult r) { return static_cast<int>(r); }

// The header version word that `AudioKit::Create` checks.
constexpr uint32_t AUDIO_KIT_HEADER_VERSION = 0x20225;

// Sound and channel modes. Channels take 0 (the sound's own), loop off or loop normal;
// sounds take 2D or 3D on top.
constexpr uint32_t AUDIO_MODE_DEFAULT = 0;
constexpr uint32_t AUDIO_MODE_LOOP_OFF = 1;
constexpr uint32_t AUDIO_MODE_LOOP_NORMAL = 2;
constexpr uint32_t AUDIO_MODE_2D = 8;
constexpr uint32_t AUDIO_MODE_3D = 16;

constexpr uint32_t AUDIO_INIT_NORMAL = 0;

// The mixer's output format.
constexpr int AUDIO_MIX_RATE = 44100;
constexpr int AUDIO_MIX_CHANNELS = 2;

// A channel: slot index plus the generation of its play. 0 is "no channel". A handle
// whose play ended or whose slot was reused is refused with InvalidHandle.
struct AudioChannel {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const AudioChannel&) const = default;
};

// Where a kit's mix goes. Device: the kit's own OpenAL Soft device, falling back to
// Silent when none opens. Silent: no output; the mix advances on the clock. Manual: no
// thread; the mix advances only through AudioKit::Render. Loopback: OpenAL Soft's loopback
// device, rendered only through AudioKit::RenderOutput.
enum class AudioOutputMode { Device, Silent, Manual, Loopback };

}  // namespace host
