#pragma once
// Frame animation of a sprite: steps its displayed texture region through a run of regions at
// a fixed frame time, forwards, backwards or back and forth, with a loop count.
//
// The sprite owns its controller; the animation set is not owned.

#include <cstdint>

#include "engine/DataAnimSet.h"

class GameObjectSprite;

class SpriteAnimController {
public:
    explicit SpriteAnimController(GameObjectSprite* sprite);
    virtual ~SpriteAnimController() = default;
    SpriteAnimController(const SpriteAnimController&) = delete;
    SpriteAnimController& operator=(const SpriteAnimController&) = delete;

    void SetAnimSet(DataAnimSet* set) { m_pAnimSet = set; }
    // Copies the definition and starts it. Null is ignored; a definition whose frames could
    // never be stepped (frame time 0 or less, end region below the start region) is refused
    // with a log line and the current animation goes on.
    void Play(const HXAnimDefinition* definition, bool removeWhenDone);
    // A name the set lacks leaves the current animation.
    void PlayByName(const char* name, bool removeWhenDone);
    // Back to the first frame, which the sprite then shows.
    void Restart();
    int32_t GetRegionFromFrameID() const;
    // False when the animation ended and asked for the sprite's removal.
    bool Update(float dt);

    bool IsPlaying() const { return m_Playing != 0; }
    int32_t GetFrameCount() const { return m_FrameCount; }
    // A negative speed plays backwards.
    void SetSpeed(float speed) { m_Speed = speed; }
    const HXAnimDefinition& GetDefinition() const { return m_Definition; }

private:
    void AdvanceFrames();
    void AdvanceForwards();
    void AdvanceBackwards();
    // Shows the frame that ends the animation and stops.
    void Finish();
    void ShowFrame();

    GameObjectSprite* m_pSprite;        // the owner
    DataAnimSet* m_pAnimSet = nullptr;  // not owned
    HXAnimDefinition m_Definition;
    int32_t m_FrameCount = 0;
    uint8_t m_Playing = 0;
    float m_FrameTimer = 0.0f;  // time not yet turned into frames; negative backwards
    int32_t m_LoopCounter = 0;
    int32_t m_Frame = 0;
    float m_TotalTime = 0.0f;
    uint8_t m_RemoveWhenDone = 0;
    float m_Speed = 1.0f;
};
