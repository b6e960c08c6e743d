/*
 * Plays a keyframe animation on several tracks and turns it into one transform, a colour and an
 * alpha. Play picks the animation, rewinds the tracks and reads the sprite's starting values;
 * Update then advances the tracks, checks for the end of the pass and composes the matrix. The
 * tracks write into shared output values, so if two of them animate the same value in one update,
 * the higher layer wins. The sprite is only read here: results stay in the controller, with change
 * bits that tell which ones to apply.
 */
#include "gui/ObjectAnimController.h"

#include "engine/EngineLog.h"
#include "gui/GUIObject.h"
#include "gui/GameObject.h"

ObjectAnimController::ObjectAnimController(GameObjectSprite* sprite) : m_pSprite(sprite) {
    MthMatrix_Identity(m_OutputTransform);
}

float ObjectAnimController::Ease(int type, float t, float d, float start, float delta) {
    // A zero-length tween is already at its end, and the divisions below need a non-zero d.
    if (d == 0.0f)
        return start + delta;
    switch (type) {
    case TWEEN_EASE_IN: {
        const float u = t / d;
        return start + delta * u * u;
    }
    case TWEEN_EASE_OUT: {
        const float u = t / d;
        return start - delta * u * (u - 2.0f);
    }
    case TWEEN_EASE_IN_OUT: {
        // u runs from 0 to 2, one unit for each half. With d = 2 and t = 1.5, u is 1.5 and the
        // second formula gives start + 0.875 * delta; at u = 1 both give half of delta, so the
        // curve has no jump.
        const float u = t / (d * 0.5f);
        if (u < 1.0f)
            return start + delta * 0.5f * u * u;
        return start - delta * 0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
    }
    default: return start + delta * t / d;
    }
}

void ObjectAnimController::ClearTracks() {
    for (Track& track : m_Tracks)
        track = Track{};
}

void ObjectAnimController::Play(const char* name) {
    if (m_pAnimSet == nullptr) {
        engine_log("ObjectAnimController: Can't play. No object anim set!");
        return;
    }
    m_pAnim = name != nullptr ? m_pAnimSet->FindAnim(name) : nullptr;
    if (m_pAnim == nullptr) {
        engine_log("ObjectAnimController: Can't find anim %s to play!", name != nullptr ? name : "(null)");
        // Without an animation nothing can end a pass, so it would read as playing forever.
        m_State = 0;
        return;
    }
    m_LoopsLeft = m_pAnim->GetLoopCount();
    ClearTracks();
    ResetToStart();
    if (m_pSprite != nullptr) {
        const bool widget = m_pSprite->GetClassKind() == GAMEOBJECT_KIND_GUI;
        // The base is read once because the output places the sprite at base plus offset: reading
        // it again at a replay would take an already applied offset into the base and shift the
        // animation.
        if (!m_BaseCaptured) {
            if (widget) {
                MthVector2 position;
                static_cast<GUIObject*>(m_pSprite)->GetPosition(&position);
                m_BasePosition[0] = position.x;
                m_BasePosition[1] = position.y;
            } else {
                float position[3];
                m_pSprite->GetPosition(position);
                m_BasePosition[0] = position[0];
                m_BasePosition[1] = position[1];
            }
            m_BaseCaptured = 1;
        }
        m_pSprite->GetColor(m_Color);
        m_Alpha = widget ? static_cast<GUIObject*>(m_pSprite)->GetMasterAlpha() : m_pSprite->GetAlpha();
    }
    m_State = 1;
}

// Fills the tracks from the state index they hold, which is why Play and CheckPassEnd call
// ClearTracks first. Colour and alpha are left as they are.
void ObjectAnimController::ResetToStart() {
    if (m_pAnim == nullptr)
        return;
    for (int layer = 0; layer < TRACK_COUNT; ++layer) {
        if (!m_pAnim->HasLayer(layer))
            continue;
        Track& track = m_Tracks[layer];
        track.m_StateCount = m_pAnim->GetStateCount(layer);
        if (track.m_StateCount >= 2) {
            NextTweenState(layer);
            // The first state's time works as a start delay.
            track.m_Delay = track.m_pFrom != nullptr ? track.m_pFrom->m_TweenTime : 0.0f;
        } else {
            // A single state has nothing to tween to; its values still apply once.
            track.m_pFrom = m_pAnim->GetState(layer, 0);
        }
    }
    for (const Track& track : m_Tracks) {
        const HXObjectAnimState* from = track.m_pFrom;
        if (from == nullptr)
            continue;
        if (from->m_SetMask & ANIM_SET_POSITION) {
            m_PositionOffset[0] = from->m_Position[0];
            m_PositionOffset[1] = from->m_Position[1];
            m_ChangedOutputs |= OUTPUT_TRANSFORM;
        }
        if (from->m_SetMask & ANIM_SET_SCALE) {
            m_Scale[0] = from->m_Scale[0];
            m_Scale[1] = from->m_Scale[1];
            m_ChangedOutputs |= OUTPUT_TRANSFORM;
        }
        if (from->m_SetMask & ANIM_SET_ROTATION) {
            m_Rotation = from->m_Rotation;
            m_ChangedOutputs |= OUTPUT_TRANSFORM;
        }
    }
    // Makes the next composition happen even if every track is waiting or has a single state, and
    // keeps Update from clearing the change bits set above before they are reported.
    m_ForceOutput = 1;
}

void ObjectAnimController::NextTweenState(int layer) {
    if (m_pAnim == nullptr || layer < 0 || layer >= TRACK_COUNT || !m_pAnim->HasLayer(layer))
        return;
    Track& track = m_Tracks[layer];
    track.m_pFrom = m_pAnim->GetState(layer, track.m_StateIndex);
    track.m_pTo = m_pAnim->GetState(layer, track.m_StateIndex + 1);
    if (track.m_pTo != nullptr) {
        // A state's time is the length of the tween that leads to it.
        track.m_Duration = track.m_pTo->m_TweenTime;
    } else {
        track.m_Duration = 0.0f;
        engine_log("ObjectAnimController: Can't get next state to tween to!");
    }
}

bool ObjectAnimController::UpdateTrack(int layer, float dt) {
    Track& track = m_Tracks[layer];
    // The update that uses up the delay counts in full towards the tween: with 0.1 s left and a
    // step of 0.25 s, the elapsed time becomes 0.25 s.
    if (track.m_Delay > 0.0f) {
        track.m_Delay -= dt;
        if (track.m_Delay > 0.0f)
            return false;
        track.m_Delay = 0.0f;  // run out: the track starts in this update
    } else if (track.m_Delay < 0.0f) {
        return false;
    }
    if (track.m_StateIndex >= track.m_StateCount)
        return false;
    track.m_Elapsed += dt;
    // A long step can cross several states, and the time left over carries on. With tweens of 0.2
    // s and 0.5 s, a first step of 0.3 s ends 0.1 s into the second.
    while (track.m_Elapsed > track.m_Duration) {
        track.m_Elapsed -= track.m_Duration;
        track.m_StateIndex += 1;
        if (track.m_StateIndex >= track.m_StateCount - 1) {
            // At the last state the from and to pointers stay on the final tween and the time is
            // held at its length, so the code below writes the end values.
            track.m_Elapsed = track.m_Duration;
            break;
        }
        NextTweenState(layer);
    }
    const HXObjectAnimState* from = track.m_pFrom;
    const HXObjectAnimState* to = track.m_pTo;
    if (from == nullptr || to == nullptr)
        return false;
    const int type = to->m_TweenType;
    const float t = track.m_Elapsed, d = track.m_Duration;
    auto ease = [&](float a, float b) { return Ease(type, t, d, a, b - a); };
    const uint32_t bits = to->m_SetMask;
    if (bits & ANIM_SET_POSITION) {
        m_PositionOffset[0] = ease(from->m_Position[0], to->m_Position[0]);
        m_PositionOffset[1] = ease(from->m_Position[1], to->m_Position[1]);
        m_ChangedOutputs |= OUTPUT_TRANSFORM;
    }
    if (bits & ANIM_SET_SCALE) {
        m_Scale[0] = ease(from->m_Scale[0], to->m_Scale[0]);
        m_Scale[1] = ease(from->m_Scale[1], to->m_Scale[1]);
        m_ChangedOutputs |= OUTPUT_TRANSFORM;
    }
    if (bits & ANIM_SET_ROTATION) {
        m_Rotation = ease(from->m_Rotation, to->m_Rotation);
        m_ChangedOutputs |= OUTPUT_TRANSFORM;
    }
    if (bits & ANIM_SET_COLOR) {
        for (int i = 0; i < 4; ++i)
            m_Color[i] = ease(from->m_Color[i], to->m_Color[i]);
        m_ChangedOutputs |= OUTPUT_COLOR;
    }
    if (bits & ANIM_SET_ALPHA) {
        m_Alpha = ease(from->m_Alpha, to->m_Alpha);
        m_ChangedOutputs |= OUTPUT_ALPHA;
    }
    return true;
}

// Ends the pass once the track of every layer has reached its last state, so short tracks wait for
// the longest. The loop count is the number of repeats after the first pass: 2 gives three passes,
// 0 gives one, and a negative count never runs down.
void ObjectAnimController::CheckPassEnd() {
    int done = 0, layers = 0;
    for (int layer = 0; layer < TRACK_COUNT; ++layer) {
        const Track& track = m_Tracks[layer];
        if (track.m_StateCount >= 1 && track.m_StateIndex >= track.m_StateCount - 1)
            ++done;
        if (m_pAnim->HasLayer(layer))
            ++layers;
    }
    if (done < layers)
        return;
    if (m_LoopsLeft == 0) {
        m_State = 0;
        return;
    }
    if (m_LoopsLeft > 0)
        m_LoopsLeft -= 1;
    ClearTracks();
    ResetToStart();
}

void ObjectAnimController::ComposeTransform() {
    MthMatrix scale, rotation;
    MthMatrix_Scale(scale, m_Scale[0], m_Scale[1], 1.0f);
    MthMatrix_RotationZ(rotation, m_Rotation);
    MthMatrix_Multiply(m_OutputTransform, scale, rotation);
    MthMatrix_SetTranslationXYZ(m_OutputTransform, m_BasePosition[0] + m_PositionOffset[0],
                                m_BasePosition[1] + m_PositionOffset[1], 0.0f);
}

bool ObjectAnimController::Update(float dt) {
    if (!m_ForceOutput)
        m_ChangedOutputs = 0;
    bool moved = false;
    if (m_State == 1 && m_pAnim != nullptr) {
        for (int layer = 0; layer < TRACK_COUNT; ++layer)
            if (m_pAnim->HasLayer(layer) && UpdateTrack(layer, dt))
                moved = true;
        // Runs after all tracks have moved. If the pass repeats, the position, scale and rotation
        // of the first states are already back in place and are composed below instead of the end
        // values.
        CheckPassEnd();
    }
    if (!moved && !m_ForceOutput)
        return false;
    m_ForceOutput = 0;
    ComposeTransform();
    return true;
}
