/*
 * Drives an engine with scripted touches and records the widget events they raise. The script
 * registers itself as the GUI manager's event handler for its lifetime, with itself as context.
 * Steps feed touch positions to the engine or run its updates, while Record collects whatever
 * events come back. The engine must outlive the script, since the destructor uses it again.
 */
#include "tests/support/TouchScript.h"

#include "engine/HelixEngine.h"
#include "gui/GUIManager.h"

TouchScript::TouchScript(HelixEngine* engine, float frameSeconds, bool passThrough)
    : m_pEngine(engine), m_FrameSeconds(frameSeconds), m_PassThrough(passThrough) {
    if (m_pEngine != nullptr && m_pEngine->GetGUIManager() != nullptr)
        m_pEngine->GetGUIManager()->SetEventHandler(&TouchScript::Record, this);
}

TouchScript::~TouchScript() {
    if (m_pEngine != nullptr && m_pEngine->GetGUIManager() != nullptr)
        m_pEngine->GetGUIManager()->SetEventHandler(&HelixEngine::OnGUIEvent, m_pEngine);
}

void TouchScript::Record(GUIEventRecord* record) {
    // The event is stored first, so a reaction that reads Events() already finds it there;
    // forwarding to the engine comes last.
    auto* script = static_cast<TouchScript*>(record->m_Context);
    script->m_Events.push_back(TouchEvent{record->m_Widget, record->m_EventType});
    if (script->m_Reaction)
        script->m_Reaction(record->m_Widget, record->m_EventType);
    if (script->m_PassThrough) {
        // The engine's handler is registered with the engine as context, so the record is rebuilt
        // instead of passed on with the script in it.
        GUIEventRecord forwarded{script->m_pEngine, record->m_Widget, record->m_EventType};
        HelixEngine::OnGUIEvent(&forwarded);
    }
}

void TouchScript::Begin(int touch, float x, float y) {
    const MthVector2 at{x, y};
    m_pEngine->TouchAddPosition(&at, touch);
}

void TouchScript::Move(int touch, float x, float y) {
    const MthVector2 to{x, y};
    m_pEngine->TouchMovePosition(touch, &to);
}

void TouchScript::End(int touch) { m_pEngine->TouchRemovePosition(touch); }

void TouchScript::Frame(int count) {
    for (int i = 0; i < count; ++i)
        m_pEngine->Update(m_FrameSeconds);
}

void TouchScript::Wait(float seconds) {
    // Rounds to the nearest frame: at 1/60 s, 0.03 s gives 1.8 + 0.5, cut to 2 frames.
    int frames = static_cast<int>(seconds / m_FrameSeconds + 0.5f);
    Frame(frames < 1 ? 1 : frames);
}

void TouchScript::Run(const std::vector<TouchStep>& steps) {
    for (const TouchStep& step : steps) {
        switch (step.m_Op) {
        case TouchOp::BEGIN: Begin(step.m_Touch, step.m_X, step.m_Y); break;
        case TouchOp::MOVE: Move(step.m_Touch, step.m_X, step.m_Y); break;
        case TouchOp::END: End(step.m_Touch); break;
        case TouchOp::FRAME: Frame(); break;
        case TouchOp::WAIT: Wait(step.m_X); break;
        }
    }
}

std::vector<int> TouchScript::Types(const GUIObject* widget) const {
    std::vector<int> types;
    for (const TouchEvent& event : m_Events)
        if (widget == nullptr || event.m_Widget == widget)
            types.push_back(event.m_Type);
    return types;
}
