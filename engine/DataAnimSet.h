#pragma once
// Sprite animation sets: named frame animations as runs of texture regions, with timing,
// playback direction, loops and trigger events, read from an XML file:
//
//   <DataAnimSet>
//     <HXAnimDefinition Name=".." StartRegion="i" EndRegion="i" FrameDuration="f"
//         TotalDuration="f" PlaybackType="Normal|Reverse|PingPong" LoopCount="i" ResetOnFinish="i">
//       <HXAnimEventDefinition Type="i" TriggerRegion="i" AllowMultipleTrigger="i"/>  (up to 8)
//     </HXAnimDefinition> ...
//   </DataAnimSet>
//
// The frame-animation controller of the widget toolkit plays them by name. Frame thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/DataBase.h"

class TiXmlDocument;

enum HXAnimPlaybackType : int32_t {
    ANIM_PLAYBACK_NORMAL = 0,
    ANIM_PLAYBACK_REVERSE = 1,
    ANIM_PLAYBACK_PINGPONG = 2,
};

struct HXAnimEventDefinition {
    int32_t m_Type = 0;
    int32_t m_TriggerRegion = -1;
    uint8_t m_AllowMultipleTrigger = 1;
};

struct HXAnimDefinition {
    static constexpr int NAME_LENGTH = 32;
    static constexpr int EVENT_COUNT = 8;

    int32_t m_StartRegion = 0;
    int32_t m_EndRegion = 0;
    float m_FrameDuration = 0.1f;  // seconds per frame
    int32_t m_PlaybackType = ANIM_PLAYBACK_NORMAL;
    int32_t m_LoopCount = 0;
    uint8_t m_ResetOnFinish = 0;
    char m_Name[NAME_LENGTH + 1] = {};
    HXAnimEventDefinition m_Events[EVENT_COUNT];
};

class DataAnimSet : public DataBase {
public:
    DataAnimSet();
    ~DataAnimSet() override;

    // Replaces the definitions by those of the file. An unreadable file leaves the set empty
    // silently; malformed items are logged and skipped. The load state becomes 9 once at
    // least one definition was read, else stays 0. True when definitions were read.
    bool Load(const char* path);
    // The same from bytes in memory.
    bool LoadFromMemory(const char* bytes, size_t size);

    // The first definition named exactly `name`; null (logged when reportMissing) otherwise.
    HXAnimDefinition* GetAnim(const char* name, bool reportMissing);
    int GetAnimCount() const { return static_cast<int>(m_Anims.size()); }
    // Null for an index out of range.
    const HXAnimDefinition* GetAnimAt(int index) const;

private:
    void Clear();
    bool ReadDocument(const TiXmlDocument& document);

    std::vector<HXAnimDefinition> m_Anims;
};
