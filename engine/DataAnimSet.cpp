/*
 * Turns an animation-set XML document into a vector of definitions and answers lookups by name or
 * index. Both load functions empty the set first, parse their bytes into a TinyXML document and
 * hand it to ReadDocument, which fills the vector and then publishes the ready state. The
 * definitions live by value in that vector, so pointers handed out by the lookups die with the
 * next load or with the set.
 */
#include "engine/DataAnimSet.h"

#include <tinyxml.h>

#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "engine/ResourceParse.h"

DataAnimSet::DataAnimSet() { m_Kind = DATA_KIND_ANIMSET; }

DataAnimSet::~DataAnimSet() { Clear(); }

void DataAnimSet::Clear() {
    // The state drops to idle before the definitions go, so an emptied set does not look finished;
    // a load that fails afterwards leaves it idle.
    SetLoadState(DATA_STATE_IDLE);
    m_Anims.clear();
}

bool DataAnimSet::Load(const char* path) {
    Clear();
    if (path == nullptr)
        return false;
    std::string bytes;
    if (!resource_read_file(path, bytes))
        return false;
    TiXmlDocument document;
    if (!resource_parse_xml(document, bytes.data(), bytes.size()))
        return false;
    return ReadDocument(document);
}

bool DataAnimSet::LoadFromMemory(const char* bytes, size_t size) {
    Clear();
    if (bytes == nullptr)
        return false;
    TiXmlDocument document;
    if (!resource_parse_xml(document, bytes, size))
        return false;
    return ReadDocument(document);
}

bool DataAnimSet::ReadDocument(const TiXmlDocument& document) {
    // A missing root falls through to the check at the end, which reports failure because the
    // callers have already emptied m_Anims.
    const TiXmlElement* root = document.FirstChildElement("DataAnimSet");
    if (root == nullptr) {
        engine_log("DataAnimSet: missing DataAnimSet from XML file");
    } else {
        size_t count = 0;
        for (const TiXmlElement* e = root->FirstChildElement("HXAnimDefinition"); e != nullptr;
             e = e->NextSiblingElement("HXAnimDefinition"))
            ++count;
        if (count == 0)
            engine_log("DataAnimSet: no HXAnimDefinition found in XML file");
        // Sized once, before the fill: new elements get their default values, and the reference
        // taken below cannot be moved by growth. The counting and filling loops must select the
        // same elements, or the index would leave the vector.
        m_Anims.resize(count);
        int i = 0;
        for (const TiXmlElement* e = root->FirstChildElement("HXAnimDefinition"); e != nullptr;
             e = e->NextSiblingElement("HXAnimDefinition"), ++i) {
            HXAnimDefinition& anim = m_Anims[static_cast<size_t>(i)];
            if (e->QueryIntAttribute("StartRegion", &anim.m_StartRegion) != TIXML_SUCCESS)
                engine_log("DataAnimSet: Anim %d is missing critical data StartRegion", i);
            if (e->QueryIntAttribute("EndRegion", &anim.m_EndRegion) != TIXML_SUCCESS)
                engine_log("DataAnimSet: Anim %d is missing critical data EndRegion", i);
            double frame = 0.0;
            if (e->QueryDoubleAttribute("FrameDuration", &frame) == TIXML_SUCCESS)
                anim.m_FrameDuration = resource_to_float(frame);
            double total = 0.0;
            if (e->QueryDoubleAttribute("TotalDuration", &total) == TIXML_SUCCESS) {
                // TotalDuration is read after FrameDuration and so wins when both are given. Both
                // end regions count as frames: StartRegion 4, EndRegion 7 and TotalDuration 2.0
                // give 4 frames of 0.5 seconds. The 64-bit arithmetic cannot overflow, and a
                // reversed range keeps the earlier duration instead of dividing by zero or less.
                int64_t frames = static_cast<int64_t>(anim.m_EndRegion) - anim.m_StartRegion + 1;
                if (anim.m_EndRegion < anim.m_StartRegion)
                    engine_log("DataAnimSet: Anim %d has a TotalDuration, but a bad frame count", i);
                else
                    anim.m_FrameDuration = resource_to_float(total / static_cast<double>(frames));
            }
            if (const char* playback = e->Attribute("PlaybackType")) {
                if (strcmp(playback, "Normal") == 0)
                    anim.m_PlaybackType = ANIM_PLAYBACK_NORMAL;
                else if (strcmp(playback, "Reverse") == 0)
                    anim.m_PlaybackType = ANIM_PLAYBACK_REVERSE;
                else if (strcmp(playback, "PingPong") == 0)
                    anim.m_PlaybackType = ANIM_PLAYBACK_PINGPONG;
                else
                    engine_log("DataAnimSet: Anim %d has invalid PlaybackType", i);
            }
            // TinyXML leaves the target alone when the attribute is missing or not a number, so
            // the default of 0 stays.
            e->QueryIntAttribute("LoopCount", &anim.m_LoopCount);
            int reset = 0;
            if (e->QueryIntAttribute("ResetOnFinish", &reset) == TIXML_SUCCESS)
                anim.m_ResetOnFinish = reset != 0 ? 1 : 0;
            if (const char* name = e->Attribute("Name")) {
                size_t length = strlen(name);
                // Exactly 32 characters still fit, the terminator taking the 33rd byte. A longer
                // name is dropped whole, and the definition stays in the set unnamed.
                if (length > static_cast<size_t>(HXAnimDefinition::NAME_LENGTH)) {
                    engine_log("DataAnimSet: Anim %d has a name which is too long (%s)", i, name);
                } else {
                    memcpy(anim.m_Name, name, length + 1);
                }
            }
            int j = 0;
            for (const TiXmlElement* ev = e->FirstChildElement("HXAnimEventDefinition"); ev != nullptr;
                 ev = ev->NextSiblingElement("HXAnimEventDefinition"), ++j) {
                // The ninth and later events are logged one by one; continue still advances j and
                // ev.
                if (j >= HXAnimDefinition::EVENT_COUNT) {
                    engine_log("DataAnimSet: Anim %d has too many events!", i);
                    continue;
                }
                HXAnimEventDefinition& event = anim.m_Events[j];
                if (ev->QueryIntAttribute("Type", &event.m_Type) != TIXML_SUCCESS)
                    engine_log("DataAnimSet: Anim %d is missing an event Type for event %d", i, j);
                if (ev->QueryIntAttribute("TriggerRegion", &event.m_TriggerRegion) != TIXML_SUCCESS)
                    engine_log("DataAnimSet: Anim %d is missing an event TriggerRegion for event %d", i, j);
                int multiple = 0;
                if (ev->QueryIntAttribute("AllowMultipleTrigger", &multiple) == TIXML_SUCCESS)
                    event.m_AllowMultipleTrigger = multiple != 0 ? 1 : 0;
            }
        }
    }
    // Ready is stored last, after the fields are filled, as the release order of the state
    // requires. Definitions with logged gaps count too.
    if (!m_Anims.empty())
        SetLoadState(DATA_STATE_READY);
    else
        engine_log("DataAnimSet: No Anims loaded from XML File!");
    return !m_Anims.empty();
}

HXAnimDefinition* DataAnimSet::GetAnim(const char* name, bool reportMissing) {
    if (name != nullptr) {
        for (HXAnimDefinition& anim : m_Anims)
            if (strcmp(anim.m_Name, name) == 0)
                return &anim;
    }
    if (reportMissing)
        engine_log("DataAnimSet::GetAnim missing Anim name: %s", name != nullptr ? name : "(null)");
    return nullptr;
}

const HXAnimDefinition* DataAnimSet::GetAnimAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Anims.size()))
        return nullptr;
    return &m_Anims[static_cast<size_t>(index)];
}
