#pragma once
// A sound buffer resource (kind 2): PCM samples uploaded into one OpenAL buffer of the
// effects context.

#include <cstdint>

#include "engine/DataBase.h"

class DataSound : public DataBase {
public:
    DataSound();
    ~DataSound() override;

    // Uploads `size` bytes of `samples` in OpenAL `format` at `frequency` Hz into the
    // resource's buffer (made on the first upload), then marks the resource ready, also
    // when the upload failed. Nothing happens for null samples. The caller keeps the samples.
    void LoadBuffer(const void* samples, int format, int size, int frequency);
    uint32_t GetBuffer() const { return m_Buffer; }

private:
    uint32_t m_Buffer = 0;
    void* m_pSamples = nullptr;  // samples owned by the resource; the loader frees its own
};

// Reads a PCM WAV file (8 or 16 bits, mono or stereo, little-endian). Returns malloc'd
// samples that the caller frees, with their byte count, OpenAL format and sample rate; null
// on failure, with a line on standard output. Every output pointer may be null.
void* OpenALGetAudioData(const char* fileURL, int* outSize, int* outFormat, int* outFrequency);
