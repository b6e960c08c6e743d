#pragma once
// Feeds an engine's touch slots, steps the engine's update and collects every widget event,
// so touch cases can be written as a table of steps and the events they raise.
//
// A script installs itself as the widget manager's event handler while it lives and gives the
// engine's handler back when it ends. In pass-through mode each recorded event then goes on
// to the engine (and so to its UI handler), as without the script. Touch t of a script is
// engine slot t.

#include <functional>
#include <vector>

#include "engine/Mth.h"

class GUIObject;
class HelixEngine;
struct GUIEventRecord;

enum class TouchOp {
    BEGIN,  // a touch goes down at (x, y)
    MOVE,   // it moves to (x, y)
    END,    // it lifts where it is
    FRAME,  // one engine update
    WAIT,   // x seconds of engine updates
};

struct TouchStep {
    TouchOp m_Op = TouchOp::FRAME;
    int m_Touch = 0;
    float m_X = 0.0f;
    float m_Y = 0.0f;
};

inline TouchStep touch_begin(int touch, float x, float y) { return TouchStep{TouchOp::BEGIN, touch, x, y}; }
inline TouchStep touch_move(int touch, float x, float y) { return TouchStep{TouchOp::MOVE, touch, x, y}; }
inline TouchStep touch_end(int touch) { return TouchStep{TouchOp::END, touch, 0.0f, 0.0f}; }
inline TouchStep touch_frame() { return TouchStep{TouchOp::FRAME, 0, 0.0f, 0.0f}; }
inline TouchStep touch_wait(float seconds) { return TouchStep{TouchOp::WAIT, 0, seconds, 0.0f}; }

struct TouchEvent {
    GUIObject* m_Widget = nullptr;
    int m_Type = 0;

    bool operator==(const TouchEvent& other) const { return m_Widget == other.m_Widget && m_Type == other.m_Type; }
};

class TouchScript {
public:
    explicit TouchScript(HelixEngine* engine, float frameSeconds = 1.0f / 60.0f, bool passThrough = false);
    ~TouchScript();
    TouchScript(const TouchScript&) = delete;
    TouchScript& operator=(const TouchScript&) = delete;

    void Begin(int touch, float x, float y);
    void Move(int touch, float x, float y);
    void End(int touch);
    void Frame(int count = 1);
    // Enough frames to cover the time (at least one).
    void Wait(float seconds);
    void Run(const std::vector<TouchStep>& steps);

    const std::vector<TouchEvent>& Events() const { return m_Events; }
    // The event types in order, of one widget when given.
    std::vector<int> Types(const GUIObject* widget = nullptr) const;
    void Clear() { m_Events.clear(); }
    float GetFrameSeconds() const { return m_FrameSeconds; }
    // Called after each event is recorded (a handler acting on it, as a screen would).
    void SetReaction(std::function<void(GUIObject*, int)> reaction) { m_Reaction = std::move(reaction); }

private:
    static void Record(GUIEventRecord* record);

    HelixEngine* m_pEngine;
    float m_FrameSeconds;
    bool m_PassThrough;
    std::vector<TouchEvent> m_Events;
    std::function<void(GUIObject*, int)> m_Reaction;
};
