#pragma once
// Tweened animation of a sprite: up to four tracks move its position, scale, rotation, colour
// and alpha from keyframe state to keyframe state with linear or quadratic easing.
//
// The controller composes outputs; its owner applies them after an update that reports new
// ones. The sprite owns the controller; the animation set is not owned.

#include <cstdint>

#include "engine/DataObjectAnimSet.h"
#include "engine/Mth.h"

class GameObjectSprite;

class ObjectAnimController {
public:
    static constexpr int TRACK_COUNT = HXObjectAnim::LAYER_COUNT;

    enum OutputBits : int32_t {
        OUTPUT_TRANSFORM = 0x2,
        OUTPUT_COLOR = 0x4,
        OUTPUT_ALPHA = 0x8,
    };

    explicit ObjectAnimController(GameObjectSprite* sprite);
    virtual ~ObjectAnimController() = default;
    ObjectAnimController(const ObjectAnimController&) = delete;
    ObjectAnimController& operator=(const ObjectAnimController&) = delete;

    void SetAnimSet(DataObjectAnimSet* set) { m_pAnimSet = set; }
    // Starts the named animation. The sprite's place is taken as the base once, at the first
    // play of the controller's life; colour and alpha are taken at every play. A name the
    // set lacks stops the controller with a log line.
    void Play(const char* name);
    bool IsPlaying() const { return m_State == 1; }
    // True when the outputs were composed in this update.
    bool Update(float dt);
    // Every track back to its first tween; position, scale and rotation of the first states.
    void ResetToStart();
    // The track's tween runs from its state index to the next state.
    void NextTweenState(int layer);

    bool HasTransformOutput() const { return (m_ChangedOutputs & OUTPUT_TRANSFORM) != 0; }
    bool HasColorOutput() const { return (m_ChangedOutputs & OUTPUT_COLOR) != 0; }
    bool HasAlphaOutput() const { return (m_ChangedOutputs & OUTPUT_ALPHA) != 0; }
    // T x R x S: the scale applies first, then the rotation about z, then the translation
    // (base position + animated offset).
    const MthMatrix& GetTransformOutput() const { return m_OutputTransform; }
    const float* GetColorOutput() const { return m_Color; }
    float GetAlphaOutput() const { return m_Alpha; }
    int GetLoopsLeft() const { return m_LoopsLeft; }

    // Penner's quadratic easing of type 1 to 4 (others: linear) at t of d seconds; d = 0
    // gives the end value.
    static float Ease(int type, float t, float d, float start, float delta);

private:
    struct Track {
        int32_t m_StateIndex = 0;
        int32_t m_StateCount = 0;
        const HXObjectAnimState* m_pFrom = nullptr;
        const HXObjectAnimState* m_pTo = nullptr;
        float m_Elapsed = 0.0f;
        float m_Duration = 0.0f;
        float m_Delay = 0.0f;
    };

    void ClearTracks();
    // Moves one track by dt; false when it waits or has nothing to tween.
    bool UpdateTrack(int layer, float dt);
    void CheckPassEnd();
    void ComposeTransform();

    GameObjectSprite* m_pSprite;              // the owner
    DataObjectAnimSet* m_pAnimSet = nullptr;  // not owned
    const HXObjectAnim* m_pAnim = nullptr;
    int32_t m_State = 0;  // 0 stopped, 1 playing
    Track m_Tracks[TRACK_COUNT];
    int32_t m_LoopsLeft = 0;  // negative: endless
    uint8_t m_BaseCaptured = 0;
    float m_BasePosition[2] = {0.0f, 0.0f};
    float m_PositionOffset[2] = {0.0f, 0.0f};
    float m_Scale[2] = {1.0f, 1.0f};
    float m_Rotation = 0.0f;
    float m_Color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_Alpha = 1.0f;
    uint8_t m_ForceOutput = 0;
    int32_t m_ChangedOutputs = 0;
    MthMatrix m_OutputTransform;
};
