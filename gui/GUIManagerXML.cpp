// The widget manager's XML side: documents it keeps, spawning from GUIObject elements, the
// template store, the LAST values and the layout-expression evaluator.
#include <tinyxml.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"
#include "gui/GUIXML.h"

namespace {

// An evaluator level over `text`: the parts split at `separator`, each evaluated by `next`
// and combined by `combine` from left to right. Parts past the length limit give 0 and a line.
template <typename Next, typename Combine>
float evaluate_level(const char* text, char separator, Next next, Combine combine) {
    // An absent or empty part counts as 0 at each level, so a caller can pass an attribute's text
    // on without checking it first.
    if (text == nullptr || text[0] == '\0')
        return 0.0f;
    // The scan stops after 128 characters, so a very long text costs little to refuse: 127 pass,
    // 128 do not. As the top level gets the whole expression, the limit holds for that too, not
    // just for its parts.
    if (strnlen(text, GUIManager::MAX_EXPRESSION_PART + 1) > GUIManager::MAX_EXPRESSION_PART) {
        engine_log("GUIManager: Expression part longer than %d characters! %.32s...", GUIManager::MAX_EXPRESSION_PART,
                   text);
        return 0.0f;
    }
    // The parts are copies, so the pointers handed down to the next level stay valid until this
    // call returns.
    std::vector<std::string> parts;
    split_string(parts, text, separator);
    if (parts.empty())
        return 0.0f;
    float value = next(parts[0].c_str());
    // Folding from the left matters for minus and divide: 20-4-6 gives 16, then 10, not 20-(4-6) =
    // 22.
    for (size_t i = 1; i < parts.size(); ++i)
        value = combine(value, parts[i].c_str());
    return value;
}

// One of the X, Y, W, H, TAG values of a widget; false for another name.
bool object_term(GUIObject* object, const char* what, float* out) {
    *out = 0.0f;
    // A known name answers true even for a null object, with 0 as its value. A missing parent or
    // sibling therefore reads as 0 and does not end in the caller's unknown-variable log line.
    if (strcmp(what, "X") == 0 || strcmp(what, "Y") == 0) {
        MthVector2 position;
        if (object != nullptr)
            object->GetPosition(&position);
        *out = what[0] == 'X' ? position.x : position.y;
        return true;
    }
    if (strcmp(what, "W") == 0) {
        *out = object != nullptr ? object->GetWidth() : 0.0f;
        return true;
    }
    if (strcmp(what, "H") == 0) {
        *out = object != nullptr ? object->GetHeight() : 0.0f;
        return true;
    }
    return false;
}

}  // namespace

// ---- Documents and spawning -------------------------------------------------------------------

int32_t GUIManager::SpawnFromXMLText(const char* text, size_t length) {
    if (text == nullptr)
        return 0;
    auto document = std::make_unique<TiXmlDocument>();
    // The text need not end in a NUL within `length`; the copy gives the parser the terminated
    // string it needs.
    const std::string bytes(text, strnlen(text, length));
    document->Parse(bytes.c_str());
    // Checked before the document is stored, so a malformed one is freed on return and no template
    // can point into it.
    if (document->Error()) {
        engine_log("GUIManager: Can't parse GUI XML! %s (row %d, column %d)", document->ErrorDesc(),
                   document->ErrorRow(), document->ErrorCol());
        return 0;
    }
    // Taken before the move, which leaves `document` null. The heap object itself stays put, so
    // this pointer holds even when the vector grows.
    const TiXmlDocument* loaded = document.get();
    m_Documents.push_back(std::move(document));
    int32_t spawned = 0;
    for (const TiXmlElement* e = loaded->FirstChildElement("GUIObject"); e != nullptr;
         e = e->NextSiblingElement("GUIObject"))
        if (SpawnFromXML(e, nullptr) != nullptr)
            ++spawned;
    return spawned;
}

GUIObject* GUIManager::SpawnFromXML(const TiXmlElement* element, GUIObject* parent) {
    if (element == nullptr)
        return nullptr;
    // Registered before the checks below, so an element with canSpawn="false" or without a GUIType
    // still serves as a template while making no widget.
    if (const char* name = element->Attribute("templateName"))
        AddTemplate(name, element);
    const char* canSpawn = element->Attribute("canSpawn");
    if (canSpawn != nullptr && strcmp(canSpawn, "false") == 0)
        return nullptr;
    const char* typeName = element->Attribute("GUIType");
    if (typeName == nullptr)
        return nullptr;
    // A class name that matches no registered type keeps this value, and the spawn below then
    // fails and ends the load of this element.
    int32_t typeId = GUITYPE_NONE;
    for (int32_t i = 0; i < m_TypeCount; ++i)
        if (m_Types[i].m_TypeId >= 0 && strcmp(m_Types[i].m_ClassName, typeName) == 0) {
            typeId = m_Types[i].m_TypeId;
            break;
        }
    int layer = 0;
    if (element->QueryIntAttribute("layer", &layer) != TIXML_SUCCESS)
        layer = 0;
    GUIObject* object = SpawnObject(typeId, layer);
    if (object == nullptr)
        return nullptr;
    object->SetObjectType(GAMEOBJECT_TYPE_GUI);
    // Must come before any property is loaded, since OBJ:, PARENT: and PREV: terms resolve against
    // the top of this stack. Children push themselves above it and pop again, and there is no
    // return before the matching pop.
    PushExpressionObject(object);
    if (parent != nullptr)
        object->SetParent(parent);
    // The template goes in first, so a value set by both ends up as the element's own, and the
    // template's children are loaded before the element's. A failed copy is only logged; the
    // widget is still built from its own element.
    if (const char* copy = element->Attribute("copyTemplate"))
        CopyTemplateInto(object, copy, "GUIManager: Can't find templatName to copy!");
    object->LoadFromXML(element);
    object->LoadChildrenFromXML(element);
    PopExpressionObject();
    return object;
}

// ---- Templates and LAST values ------------------------------------------------------------------

void GUIManager::AddTemplate(const char* name, const TiXmlElement* element) {
    if (name == nullptr || element == nullptr)
        return;
    // The name is copied into the map, but the element is only borrowed from its document.
    m_Templates.emplace(name, element);  // the first one stays
}

const TiXmlElement* GUIManager::FindTemplate(const char* name) const {
    if (name == nullptr)
        return nullptr;
    auto found = m_Templates.find(name);
    return found != m_Templates.end() ? found->second : nullptr;
}

bool GUIManager::CopyTemplateInto(GUIObject* object, const char* name, const char* missingLine) {
    const TiXmlElement* element = FindTemplate(name);
    if (element == nullptr) {
        engine_log("%s", missingLine);
        return false;
    }
    // A copy reaching its own template again would never end.
    for (const TiXmlElement* copying : m_CopyingTemplates)
        if (copying == element) {
            engine_log("GUIManager: Template %s copies itself, not copied again!", name);
            return false;
        }
    // Holds the chain of copies in progress. If A has a child copying B, and B a child copying A,
    // the chain is A, B and the second A is refused. Two siblings copying the same template are
    // fine, as the first is popped before the second starts.
    m_CopyingTemplates.push_back(element);
    // Saved and put back rather than simply set to 1: a copy nested in another must leave
    // recording off until the outermost one ends.
    const uint8_t recording = m_RecordLast;
    m_RecordLast = 0;
    object->LoadFromXML(element);
    object->LoadChildrenFromXML(element);
    m_RecordLast = recording;
    m_CopyingTemplates.pop_back();
    return true;
}

// Ignored while a template is being copied, so LAST: terms keep the values recorded outside it.
void GUIManager::SetLastPosition(float x, float y) {
    if (!m_RecordLast)
        return;
    m_LastX = x;
    m_LastY = y;
}

void GUIManager::SetLastSize(float width, float height) {
    if (!m_RecordLast)
        return;
    m_LastW = width;
    m_LastH = height;
}

void GUIManager::PopExpressionObject() {
    if (!m_ExpressionStack.empty())
        m_ExpressionStack.pop_back();
}

// A refusal leaves the depth unchanged, so call LeaveXMLLevel only after a true result. Depths 0
// to 31 are let in; the 33rd nested level is refused.
bool GUIManager::EnterXMLLevel() {
    if (m_XMLDepth >= MAX_XML_DEPTH) {
        engine_log("GUIManager: GUI XML nested deeper than %d levels, the rest is not loaded!", MAX_XML_DEPTH);
        return false;
    }
    ++m_XMLDepth;
    return true;
}

void GUIManager::LeaveXMLLevel() {
    if (m_XMLDepth > 0)
        --m_XMLDepth;
}

// ---- Layout expressions --------------------------------------------------------------------------

float GUIManager::Evaluate(const char* text) { return EvaluateSum(text); }

// Split first, so plus binds loosest. With a UI scale of 2, 10+SCALEF*4-2 becomes 10 and
// SCALEF*4-2, which is 8 - 2 = 6, for 16 in all.
float GUIManager::EvaluateSum(const char* text) {
    return evaluate_level(
        text, '+', [this](const char* part) { return EvaluateDifference(part); },
        [this](float value, const char* part) { return value + EvaluateDifference(part); });
}

float GUIManager::EvaluateDifference(const char* text) {
    return evaluate_level(
        text, '-', [this](const char* part) { return EvaluateProduct(part); },
        [this](float value, const char* part) { return value - EvaluateProduct(part); });
}

// Division sits below this level, so 6*8/4 is worked out as 6 * (8/4) = 12.
float GUIManager::EvaluateProduct(const char* text) {
    return evaluate_level(
        text, '*', [this](const char* part) { return EvaluateQuotient(part); },
        [this](float value, const char* part) { return value * EvaluateQuotient(part); });
}

float GUIManager::EvaluateQuotient(const char* text) {
    return evaluate_level(
        text, '/', [this](const char* part) { return EvaluateTerm(part); },
        [this](float value, const char* part) {
            const float divisor = EvaluateTerm(part);
            // Written as a negation so that NaN is caught along with zero and negative divisors.
            // The division is skipped and the rest goes on: 12/0/3 logs once and gives 4.
            if (!(divisor > 0.0f)) {
                engine_log("GUIManager: Dividing by zero!");
                return value;
            }
            return value / divisor;
        });
}

float GUIManager::EvaluateTerm(const char* text) {
    if (text == nullptr || text[0] == '\0')
        return 0.0f;
    // Only a leading digit makes a number: 0.5 is read, while .5 falls through to the log line and
    // 0.
    if (text[0] >= '0' && text[0] <= '9')
        return GUIXML::ToFloat(text);
    if (strcmp(text, "SCALEF") == 0)
        return GetUIScale();
    HelixEngine* engine = HelixEngine::GetInstance();
    if (strcmp(text, "SCREEN:W") == 0)
        return engine != nullptr ? static_cast<float>(engine->GetConfig().m_ScreenWidth) : 0.0f;
    if (strcmp(text, "SCREEN:H") == 0)
        return engine != nullptr ? static_cast<float>(engine->GetConfig().m_ScreenHeight) : 0.0f;
    // Exactly one letter may follow the colon. Testing text[5] first keeps text[6] from being read
    // past the terminator, and an unknown letter drops through to the log line.
    if (strncmp(text, "LAST:", 5) == 0 && text[5] != '\0' && text[6] == '\0') {
        switch (text[5]) {
        case 'X': return m_LastX;
        case 'Y': return m_LastY;
        case 'W': return m_LastW;
        case 'H': return m_LastH;
        default: break;
        }
    }
    // Null when no object is being loaded; the object terms below then give 0.
    GUIObject* self = GetExpressionObject();
    float value = 0.0f;
    if (strncmp(text, "OBJ:", 4) == 0 && object_term(self, text + 4, &value))
        return value;
    if (strncmp(text, "PARENT:", 7) == 0 &&
        object_term(self != nullptr ? self->GetParent() : nullptr, text + 7, &value))
        return value;
    if (strncmp(text, "PREV:", 5) == 0) {
        GUIObject* previous = self != nullptr ? self->GetPrevSibling() : nullptr;
        // TAG is handled here and not in object_term, so it is known after PREV: only. A first
        // child, with no previous sibling, gets 0.
        if (strcmp(text + 5, "TAG") == 0)
            return previous != nullptr ? static_cast<float>(previous->GetTag()) : 0.0f;
        if (object_term(previous, text + 5, &value))
            return value;
    }
    engine_log("GUIManager: Variable expression doesn't exist! %s", text);
    return 0.0f;
}
