#pragma once
// Object animation sets: tweened animations of a widget's position, scale, rotation, colour
// and alpha on up to four layers, read from an XML file:
//
//   <DataObjectAnimSet>
//     <HXObjectAnim name=".." loopCount="i">
//       <layer index="0..3">                                   (at most four)
//         <state tweenTime="f" tweenType="Linear|EaseIn|EaseOut|EaseInOut">
//           <position>x,y</position> <scale>x,y</scale> <rotation>r</rotation>
//           <color>r,g,b,a</color> <alpha>a</alpha>
//         </state> ...
//       </layer> ...
//     </HXObjectAnim> ...
//   </DataObjectAnimSet>
//
// A new state on a layer starts as a copy of the layer's last state, so a property once set
// carries over. The object-animation controller of the widget toolkit plays them by name.
// Frame thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/DataBase.h"

class TiXmlDocument;

enum HXTweenType : int32_t {
    TWEEN_LINEAR = 1,
    TWEEN_EASE_IN = 2,
    TWEEN_EASE_OUT = 3,
    TWEEN_EASE_IN_OUT = 4,
};

enum HXObjectAnimSetBits : uint32_t {
    ANIM_SET_POSITION = 0x2,
    ANIM_SET_SCALE = 0x4,
    ANIM_SET_ROTATION = 0x8,
    ANIM_SET_COLOR = 0x10,
    ANIM_SET_ALPHA = 0x20,
};

struct HXObjectAnimState {
    float m_TweenTime = 0.0f;  // seconds
    int32_t m_TweenType = TWEEN_LINEAR;
    uint32_t m_SetMask = 0;
    float m_Position[2] = {0.0f, 0.0f};
    float m_Scale[2] = {1.0f, 1.0f};
    float m_Reserved[2] = {0.0f, 0.0f};
    float m_Rotation = 0.0f;  // radians
    // Meaningful only when the mask has their bits.
    float m_Color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_Alpha = 1.0f;
};

class HXObjectAnim {
public:
    static constexpr int LAYER_COUNT = 4;
    static constexpr int NAME_LENGTH = 63;

    // A name longer than NAME_LENGTH is cut; the loader refuses such names before this.
    HXObjectAnim(const char* name, int loopCount);
    virtual ~HXObjectAnim();

    const char* GetName() const { return m_Name; }
    int GetLoopCount() const { return m_LoopCount; }
    uint32_t GetCurrentLayer() const { return m_CurrentLayer; }

    // True for a layer 0..3 that has states.
    bool HasLayer(int layer) const;
    // States of a layer; 0 for a layer outside 0..3.
    int GetStateCount(int layer) const;
    // State `index` of a layer; null outside 0..3 or 0..count-1 (logged).
    const HXObjectAnimState* GetState(int layer, int index) const;

    // Layer for the states that follow; a layer outside 0..3 is logged and ignored.
    bool SetCurrentLayer(int layer);
    // Appends a state to the current layer (a copy of its last one, if any).
    HXObjectAnimState* AddState(int tweenType, float tweenTime);
    // The current layer's last state, or null when it has none.
    HXObjectAnimState* GetLastState();

private:
    struct Layer {
        uint8_t m_HasStates = 0;
        std::vector<HXObjectAnimState> m_States;
    };

    char m_Name[NAME_LENGTH + 1] = {};
    int32_t m_LoopCount = 0;
    uint32_t m_CurrentLayer = 0;
    Layer m_Layers[LAYER_COUNT];
};

class DataObjectAnimSet : public DataBase {
public:
    DataObjectAnimSet();
    ~DataObjectAnimSet() override;

    // Replaces the animations by those of the file. A file that cannot be read or parsed is
    // logged with the parser's description and position. True when the file was read.
    bool Load(const char* path);
    bool LoadFromMemory(const char* bytes, size_t size);

    // The first animation named exactly `name`, or null (no message).
    HXObjectAnim* FindAnim(const char* name) const;
    int GetAnimCount() const { return static_cast<int>(m_Anims.size()); }
    HXObjectAnim* GetAnimAt(int index) const;

    // Building operations; each acts on the last animation (nothing when there is none).
    HXObjectAnim* AddAnim(const char* name, int loopCount);
    void SetCurrentLayer(int layer);
    void AddState(int tweenType, float tweenTime);
    // Setters of the current layer's last state; each sets its bit in the mask.
    void SetPosition(float x, float y);
    void SetScale(float x, float y);
    void SetRotation(float rotation);
    void SetColor(float r, float g, float b, float a);
    void SetAlpha(float alpha);

private:
    void Clear();
    HXObjectAnimState* LastState();
    bool ReadDocument(const TiXmlDocument& document);

    std::vector<HXObjectAnim*> m_Anims;
};
