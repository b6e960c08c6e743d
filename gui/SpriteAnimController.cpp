/*
 * Steps a sprite through the texture regions of a frame animation. Play checks and copies a
 * definition, works out the frame count and restarts; Update adds scaled time to a signed timer,
 * whose sign picks forward or backward stepping. Both directions share the frame, the timer and
 * the loop counter, so playback can turn round midway.
 */
#include "gui/SpriteAnimController.h"

#include "engine/EngineLog.h"
#include "gui/GameObject.h"

SpriteAnimController::SpriteAnimController(GameObjectSprite* sprite) : m_pSprite(sprite) {}

void SpriteAnimController::Play(const HXAnimDefinition* definition, bool removeWhenDone) {
    if (definition == nullptr)
        return;
    // Definitions come from files: with no frame time, or no region to show, the frame loop
    // would never end.
    if (!(definition->m_FrameDuration > 0.0f) || definition->m_EndRegion < definition->m_StartRegion) {
        // The negated comparison also refuses a NaN duration. Whatever was playing before goes on
        // unchanged.
        engine_log("SpriteAnimController::Play: Bad anim %s refused (frame duration %f, regions %d to %d)",
                   definition->m_Name, static_cast<double>(definition->m_FrameDuration), definition->m_StartRegion,
                   definition->m_EndRegion);
        return;
    }
    m_Playing = 1;
    m_Definition = *definition;
    m_RemoveWhenDone = removeWhenDone ? 1 : 0;
    // Taken in 64 bits so that extreme region numbers can't overflow. Regions 3 to 6 give a span
    // of 3: 4 frames one way, but 6 for ping-pong (3 4 5 6 5 4), so a loop doesn't show either end
    // twice in a row.
    const int64_t span = static_cast<int64_t>(m_Definition.m_EndRegion) - m_Definition.m_StartRegion;
    switch (m_Definition.m_PlaybackType) {
    case ANIM_PLAYBACK_NORMAL:
    case ANIM_PLAYBACK_REVERSE: m_FrameCount = static_cast<int32_t>(span + 1 > INT32_MAX ? INT32_MAX : span + 1); break;
    case ANIM_PLAYBACK_PINGPONG:
        m_FrameCount = static_cast<int32_t>(span * 2 > INT32_MAX ? INT32_MAX : span * 2);
        break;
    default:
        engine_log("SpriteAnimController::Play: Unhandled playback type!");
        m_FrameCount = 1;
        break;
    }
    // Must follow the frame count, because showing frame 0 checks against it.
    Restart();
}

void SpriteAnimController::PlayByName(const char* name, bool removeWhenDone) {
    if (m_pAnimSet == nullptr) {
        engine_log("SpriteAnimController::Play: Anim Data is NULL");
        return;
    }
    Play(m_pAnimSet->GetAnim(name, true), removeWhenDone);
}

void SpriteAnimController::Restart() {
    m_FrameTimer = 0.0f;
    m_LoopCounter = 0;
    m_Frame = 0;
    m_TotalTime = 0.0f;
    ShowFrame();
}

int32_t SpriteAnimController::GetRegionFromFrameID() const {
    const int32_t f = m_Frame;
    if (f < 0 || f >= m_FrameCount) {
        engine_log("SpriteAnimController::GetRegionFromFrameID: FrameID %d bad for anim with %d frames", f,
                   m_FrameCount);
        return 0;
    }
    const HXAnimDefinition& d = m_Definition;
    switch (d.m_PlaybackType) {
    case ANIM_PLAYBACK_NORMAL: return d.m_StartRegion + f;
    case ANIM_PLAYBACK_REVERSE: return d.m_EndRegion - f;
    case ANIM_PLAYBACK_PINGPONG: {
        const int64_t a = static_cast<int64_t>(d.m_StartRegion) + f;
        return static_cast<int32_t>(a <= d.m_EndRegion ? a : 2 * static_cast<int64_t>(d.m_EndRegion) - a);
    }
    default: engine_log("SpriteAnimController::GetRegionFromFrameID: Unhandled playback type!"); return 0;
    }
}

void SpriteAnimController::ShowFrame() {
    if (m_pSprite != nullptr)
        m_pSprite->AnimationSetDisplayedRegion(GetRegionFromFrameID(), false);
}

// False means an animation played with removeWhenDone has ended in this very update. Later updates
// return true again, so the caller must act on it at once.
bool SpriteAnimController::Update(float dt) {
    if (!m_Playing)
        return true;
    const float step = m_Speed * dt;
    m_FrameTimer += step;
    m_TotalTime += step;
    AdvanceFrames();
    if (m_Playing) {
        ShowFrame();
        return true;
    }
    return !m_RemoveWhenDone;
}

void SpriteAnimController::AdvanceFrames() {
    if (m_FrameTimer >= 0.0f)
        AdvanceForwards();
    else
        AdvanceBackwards();
}

void SpriteAnimController::Finish() {
    m_Frame = m_Definition.m_ResetOnFinish ? 0 : m_FrameCount - 1;
    ShowFrame();
    m_Playing = 0;
}

void SpriteAnimController::AdvanceForwards() {
    const float d = m_Definition.m_FrameDuration;
    const int32_t loops = m_Definition.m_LoopCount;
    while (m_FrameTimer > d) {
        const float before = m_FrameTimer;
        m_FrameTimer -= d;
        // A frame time too small to take off the timer would never end an endless loop.
        if (m_FrameTimer == before)
            m_FrameTimer = 0.0f;
        m_Frame += 1;
        if (m_Frame < m_FrameCount)
            continue;
        if (loops == 0 || loops == 1) {
            Finish();
            return;
        }
        m_LoopCounter += 1;
        if (loops > 0 && m_LoopCounter >= loops) {
            Finish();
            return;
        }
        m_Frame -= m_FrameCount;
    }
}

void SpriteAnimController::AdvanceBackwards() {
    const float d = m_Definition.m_FrameDuration;
    const int32_t loops = m_Definition.m_LoopCount;
    while (m_FrameTimer < -d) {
        const float before = m_FrameTimer;
        m_FrameTimer += d;
        if (m_FrameTimer == before)
            m_FrameTimer = 0.0f;
        const int32_t previous = m_Frame;
        m_Frame -= 1;
        if (previous > 0)
            continue;
        // Stepping back from frame 0 crosses a pass boundary. A finite count above 1 stops when
        // the loop counter is already 0: after two forward loops, going back wraps twice and stops
        // at the third crossing.
        bool stop = loops == 0 || loops == 1;
        if (!stop) {
            const int32_t counter = m_LoopCounter;
            m_LoopCounter -= 1;
            stop = loops > 0 && counter <= 0;
        }
        if (stop) {
            // Restart leaves the playing flag alone, so it is cleared separately. Playback that
            // ends backwards rests on frame 0, whatever m_ResetOnFinish holds.
            Restart();
            m_Playing = 0;
            return;
        }
        m_Frame += m_FrameCount;
    }
}
