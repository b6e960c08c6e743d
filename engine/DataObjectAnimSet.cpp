/*
 * Builds tweened object animations, either from XML or through the Add and Set calls, which the
 * XML reader itself uses. The calls work like a cursor: AddAnim makes an animation the last one,
 * SetCurrentLayer picks its layer, AddState appends a state there, and the property setters change
 * that last state. Their order therefore matters; a setter called before the current layer has a
 * state does nothing. The set owns its animations on the heap and deletes them on reload or
 * destruction.
 */
#include "engine/DataObjectAnimSet.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "engine/ResourceParse.h"
#include "engine/StringUtils.h"

// ---- HXObjectAnim ----------------------------------------------------------------------------

HXObjectAnim::HXObjectAnim(const char* name, int loopCount) : m_LoopCount(loopCount) {
    if (name != nullptr) {
        // The scan stops at 63 characters, so the terminator lands in the last of the 64 bytes at
        // the latest. A null name leaves the zeroed array.
        size_t length = strnlen(name, NAME_LENGTH);
        memcpy(m_Name, name, length);
        m_Name[length] = '\0';
    }
}

HXObjectAnim::~HXObjectAnim() = default;

bool HXObjectAnim::HasLayer(int layer) const {
    return layer >= 0 && layer < LAYER_COUNT && m_Layers[layer].m_HasStates != 0;
}

int HXObjectAnim::GetStateCount(int layer) const {
    if (layer < 0 || layer >= LAYER_COUNT)
        return 0;
    return static_cast<int>(m_Layers[layer].m_States.size());
}

const HXObjectAnimState* HXObjectAnim::GetState(int layer, int index) const {
    if (layer < 0 || layer >= LAYER_COUNT) {
        engine_log("HXObjectAnim: No animation layer %d !", layer);
        return nullptr;
    }
    const Layer& l = m_Layers[layer];
    if (l.m_HasStates == 0 || index < 0 || index >= static_cast<int>(l.m_States.size())) {
        engine_log("HXObjectAnim: No animation state exists for index %d !", index);
        return nullptr;
    }
    return &l.m_States[static_cast<size_t>(index)];
}

bool HXObjectAnim::SetCurrentLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) {
        engine_log("HXObjectAnim: Can't set to layer %d !", layer);
        return false;
    }
    // Only checked values get here, so m_CurrentLayer is a valid index at all times; AddState and
    // GetLastState use it unchecked. After a refusal the former layer stays current.
    m_CurrentLayer = static_cast<uint32_t>(layer);
    return true;
}

HXObjectAnimState* HXObjectAnim::AddState(int tweenType, float tweenTime) {
    Layer& l = m_Layers[m_CurrentLayer];
    HXObjectAnimState state;
    // The copy brings the set mask along with the values. If the first state sets position 10,20
    // and the second only alpha, the second still has position 10,20 and its mask is 0x2 | 0x20 =
    // 0x22. Tween time and type are overwritten and do not carry over.
    if (!l.m_States.empty())
        state = l.m_States.back();
    state.m_TweenTime = tweenTime;
    state.m_TweenType = tweenType;
    l.m_States.push_back(state);
    l.m_HasStates = 1;
    // Valid until the next state is added to this layer, since the vector may move its elements.
    return &l.m_States.back();
}

HXObjectAnimState* HXObjectAnim::GetLastState() {
    Layer& l = m_Layers[m_CurrentLayer];
    return l.m_States.empty() ? nullptr : &l.m_States.back();
}

// ---- DataObjectAnimSet -----------------------------------------------------------------------

DataObjectAnimSet::DataObjectAnimSet() { m_Kind = DATA_KIND_OBJECT_ANIMSET; }

DataObjectAnimSet::~DataObjectAnimSet() { Clear(); }

void DataObjectAnimSet::Clear() {
    // The vector holds owning raw pointers, so clearing it alone would leak. Pointers from
    // FindAnim, GetAnimAt and AddAnim end here.
    for (HXObjectAnim* anim : m_Anims)
        delete anim;
    m_Anims.clear();
}

HXObjectAnim* DataObjectAnimSet::FindAnim(const char* name) const {
    if (name == nullptr)
        return nullptr;
    for (HXObjectAnim* anim : m_Anims)
        if (strcmp(anim->GetName(), name) == 0)
            return anim;
    return nullptr;
}

HXObjectAnim* DataObjectAnimSet::GetAnimAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Anims.size()))
        return nullptr;
    return m_Anims[static_cast<size_t>(index)];
}

HXObjectAnim* DataObjectAnimSet::AddAnim(const char* name, int loopCount) {
    // A separate heap object keeps its address while m_Anims grows, so the returned pointer
    // survives further AddAnim calls.
    HXObjectAnim* anim = new HXObjectAnim(name, loopCount);
    m_Anims.push_back(anim);
    return anim;
}

void DataObjectAnimSet::SetCurrentLayer(int layer) {
    if (!m_Anims.empty())
        m_Anims.back()->SetCurrentLayer(layer);
}

void DataObjectAnimSet::AddState(int tweenType, float tweenTime) {
    if (!m_Anims.empty())
        m_Anims.back()->AddState(tweenType, tweenTime);
}

// Null covers both an empty set and a current layer without states; the setters below rest on this
// one check.
HXObjectAnimState* DataObjectAnimSet::LastState() { return m_Anims.empty() ? nullptr : m_Anims.back()->GetLastState(); }

void DataObjectAnimSet::SetPosition(float x, float y) {
    if (HXObjectAnimState* s = LastState()) {
        s->m_Position[0] = x;
        s->m_Position[1] = y;
        s->m_SetMask |= ANIM_SET_POSITION;
    }
}

void DataObjectAnimSet::SetScale(float x, float y) {
    if (HXObjectAnimState* s = LastState()) {
        s->m_Scale[0] = x;
        s->m_Scale[1] = y;
        s->m_SetMask |= ANIM_SET_SCALE;
    }
}

void DataObjectAnimSet::SetRotation(float rotation) {
    if (HXObjectAnimState* s = LastState()) {
        s->m_Rotation = rotation;
        s->m_SetMask |= ANIM_SET_ROTATION;
    }
}

// The fourth colour component and m_Alpha are separate values with separate mask bits; setting one
// leaves the other as it was.
void DataObjectAnimSet::SetColor(float r, float g, float b, float a) {
    if (HXObjectAnimState* s = LastState()) {
        s->m_Color[0] = r;
        s->m_Color[1] = g;
        s->m_Color[2] = b;
        s->m_Color[3] = a;
        s->m_SetMask |= ANIM_SET_COLOR;
    }
}

void DataObjectAnimSet::SetAlpha(float alpha) {
    if (HXObjectAnimState* s = LastState()) {
        s->m_Alpha = alpha;
        s->m_SetMask |= ANIM_SET_ALPHA;
    }
}

namespace {

// The comparison is case-sensitive; a missing or unknown tween type falls back to linear without a
// message.
int tween_type_of(const char* text) {
    if (text != nullptr) {
        if (strcmp(text, "Linear") == 0)
            return TWEEN_LINEAR;
        if (strcmp(text, "EaseIn") == 0)
            return TWEEN_EASE_IN;
        if (strcmp(text, "EaseOut") == 0)
            return TWEEN_EASE_OUT;
        if (strcmp(text, "EaseInOut") == 0)
            return TWEEN_EASE_IN_OUT;
    }
    return TWEEN_LINEAR;
}

// The numbers of the first child element named `name`; false without text or with fewer
// than `needed` comma-separated parts.
bool read_numbers(const TiXmlElement* state, const char* name, int needed, float* out,
                  std::vector<std::string>& parts) {
    const TiXmlElement* element = state->FirstChildElement(name);
    const char* text = element != nullptr ? element->GetText() : nullptr;
    if (text == nullptr)
        return false;
    split_string(parts, text, ',');
    // Checked before out is written, so a short list changes nothing there. Surplus parts are
    // ignored: "1.5,2,9" with needed 2 yields 1.5 and 2. atof turns a part that does not start
    // with a number into 0.
    if (static_cast<int>(parts.size()) < needed)
        return false;
    for (int i = 0; i < needed; ++i)
        out[i] = resource_to_float(atof(parts[static_cast<size_t>(i)].c_str()));
    return true;
}

}  // namespace

bool DataObjectAnimSet::Load(const char* path) {
    Clear();
    if (path == nullptr)
        return false;
    std::string bytes;
    if (!resource_read_file(path, bytes)) {
        engine_log("DataObjectAnimSet: Cant't load file! %s Line %d and column %d.", "Failed to open file", 0, 0);
        return false;
    }
    return LoadFromMemory(bytes.data(), bytes.size());
}

bool DataObjectAnimSet::LoadFromMemory(const char* bytes, size_t size) {
    Clear();
    if (bytes == nullptr)
        return false;
    TiXmlDocument document;
    if (!resource_parse_xml(document, bytes, size)) {
        engine_log("DataObjectAnimSet: Cant't load file! %s Line %d and column %d.", document.ErrorDesc(),
                   document.ErrorRow(), document.ErrorCol());
        return false;
    }
    return ReadDocument(document);
}

bool DataObjectAnimSet::ReadDocument(const TiXmlDocument& document) {
    const TiXmlNode* rootNode = document.FirstChild("DataObjectAnimSet");
    const TiXmlElement* root = rootNode != nullptr ? rootNode->ToElement() : nullptr;
    if (root == nullptr) {
        engine_log("DataObjectAnimSet: Not a object anim file!");
        return false;
    }
    std::vector<std::string> parts;
    for (const TiXmlElement* a = root->FirstChildElement("HXObjectAnim"); a != nullptr;
         a = a->NextSiblingElement("HXObjectAnim")) {
        const char* name = a->Attribute("name");
        if (name != nullptr && strlen(name) > static_cast<size_t>(HXObjectAnim::NAME_LENGTH)) {
            // A cut name could answer for another animation's name.
            engine_log("DataObjectAnimSet: animation name is too long, skipped (%s)", name);
            continue;
        }
        int loopCount = 0;
        a->QueryIntAttribute("loopCount", &loopCount);
        (void)a->Attribute("playbackType");
        AddAnim(name != nullptr ? name : "", loopCount);

        // Starts at 0 for each animation and outlives a single layer element: after index 2, a
        // layer without an index adds its states to layer 2 as well, and the first of them copies
        // that layer's last state.
        int layerIndex = 0;
        // Counts layer elements, not distinct indices, so a fifth element is left unread even when
        // it repeats an index.
        int layers = 0;
        for (const TiXmlElement* l = a->FirstChildElement("layer"); l != nullptr && layers < HXObjectAnim::LAYER_COUNT;
             l = l->NextSiblingElement("layer"), ++layers) {
            l->QueryIntAttribute("index", &layerIndex);  // missing: the previous layer's index
            SetCurrentLayer(layerIndex);
            for (const TiXmlElement* s = l->FirstChildElement("state"); s != nullptr;
                 s = s->NextSiblingElement("state")) {
                double tweenTime = 0.0;
                s->QueryDoubleAttribute("tweenTime", &tweenTime);
                // The state must exist before the setters run, or they would write into the
                // previous one. Properties without an element keep the copied values.
                AddState(tween_type_of(s->Attribute("tweenType")), resource_to_float(tweenTime));
                float v[4];
                if (read_numbers(s, "position", 2, v, parts))
                    SetPosition(v[0], v[1]);
                if (read_numbers(s, "scale", 2, v, parts))
                    SetScale(v[0], v[1]);
                if (read_numbers(s, "rotation", 1, v, parts))
                    SetRotation(v[0]);
                if (read_numbers(s, "color", 4, v, parts))
                    SetColor(v[0], v[1], v[2], v[3]);
                if (read_numbers(s, "alpha", 1, v, parts))
                    SetAlpha(v[0]);
            }
        }
    }
    // Reports that the root element was found; a document with no animations also succeeds.
    return true;
}
