// Touch slots, keys and mouse, pointer and hover, and game-controller bindings of the engine object.
//
// Every change of a touch reaches the touch handler first and then the widget manager. Each
// slot carries an explicit in-use flag, so a touch at any position (even -1) is tracked, and
// the operations by index act on exactly the named slot.
#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "gui/GUIManager.h"
#include "hud/IExternalObject.h"

namespace {
// Keeps the table of live touches and the key, mouse and gamepad entry points, and passes what
// happens on to the handlers that are set. A touch is added, moved and removed by slot index; the
// calls that know only a position look up the slot and then use the same indexed calls. Position,
// in-use flag and count change before a handler is told, so a handler that asks back sees the new
// state. Positions are compared exactly, so a lookup needs the very coordinates stored last.
// Gamepad bindings need their table created first.
bool same_position(const MthVector2& a, const MthVector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// Empties the slots without telling the touch handler or the widget manager, so neither gets an
// ended call for touches that were down. The position (-1, -1) is a filler; the flag alone decides
// whether a slot is live.
void HelixEngine::FreeTouchSlots() {
    for (int i = 0; i < TOUCH_SLOTS; ++i) {
        m_TouchPositions[i] = MthVector2{-1.0f, -1.0f};
        m_TouchInUse[i] = false;
    }
    m_TouchCount = 0;
}

void HelixEngine::ResetTouches() { FreeTouchSlots(); }

void HelixEngine::OnViewLayoutChanged(int value) {
    // Touches are dropped before the handler is told, so it finds no live slot left over from the
    // old layout.
    FreeTouchSlots();
    // The application, as the system object, hears every layout: a desktop window changes its
    // size, and what is laid out for the screen follows it.
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnViewLayoutChanged(value);
}

bool HelixEngine::IsTouchSlotInUse(int index) const { return index >= 0 && index < TOUCH_SLOTS && m_TouchInUse[index]; }

// A free slot and a bad index both give (-1, -1), and a live touch may hold that position too.
// Callers that must tell them apart ask IsTouchSlotInUse.
MthVector2 HelixEngine::GetTouchPosition(int index) const {
    if (index < 0 || index >= TOUCH_SLOTS)
        return MthVector2{-1.0f, -1.0f};
    return m_TouchPositions[index];
}

int HelixEngine::FindFreeTouchSlot() {
    // The lowest free index wins, so indices are reused: with 0 and 2 in use the answer is 1.
    for (int i = 0; i < TOUCH_SLOTS; ++i)
        if (!m_TouchInUse[i])
            return i;
    engine_log("No Free Touch Slots left!");
    return -1;
}

// The preferred index is only a wish, and the returned index is the one to use for later moves and
// the removal. Asking for 3 while 3 is live and 0 is free gives 0. A value outside the table, such
// as -1, means any free slot.
int HelixEngine::TouchAddPosition(const MthVector2* position, int preferredIndex) {
    if (position == nullptr)
        return -1;
    int index;
    if (preferredIndex >= 0 && preferredIndex < TOUCH_SLOTS) {
        index = preferredIndex;
        if (m_TouchInUse[index]) {
            engine_log("TouchAddPosition error preferredIndex already in use!");
            index = FindFreeTouchSlot();
        }
    } else {
        index = FindFreeTouchSlot();
    }
    // With a full table nothing is stored and no handler is told.
    if (index < 0)
        return -1;
    m_TouchPositions[index] = *position;
    m_TouchInUse[index] = true;
    ++m_TouchCount;
    const MthVector2 at = *position;
    if (m_pTouchHandler != nullptr)
        m_pTouchHandler->OnTouchBegan(index, at);
    if (m_pGUIManager != nullptr)
        m_pGUIManager->TouchBegan(index, at);
    return index;
}

void HelixEngine::TouchRemovePosition(int index) {
    if (index < 0 || index >= TOUCH_SLOTS) {
        engine_log("TouchRemovePosition: touch index %d is out of range", index);
        return;
    }
    if (!m_TouchInUse[index]) {
        engine_log("TouchRemovePosition: cannot remove touch at index %d as it is unused", index);
        return;
    }
    // Read before the slot is reset, because the ended calls report where the touch was last. The
    // slot is already free when they run, so a touch added from inside a handler can take the same
    // index.
    const MthVector2 last = m_TouchPositions[index];
    m_TouchPositions[index] = MthVector2{-1.0f, -1.0f};
    m_TouchInUse[index] = false;
    --m_TouchCount;
    if (m_pTouchHandler != nullptr)
        m_pTouchHandler->OnTouchEnded(index, last);
    if (m_pGUIManager != nullptr)
        m_pGUIManager->TouchEnded(index, last);
}

void HelixEngine::TouchMovePosition(int index, const MthVector2* position) {
    if (index < 0 || index >= TOUCH_SLOTS) {
        engine_log("TouchMovePosition: touch index %d is out of range", index);
        return;
    }
    if (!m_TouchInUse[index]) {
        engine_log("TouchMovePosition: cannot move touch at index %d as it is unused", index);
        return;
    }
    // A move to the stored position is dropped, so handlers hear of real changes only.
    if (position == nullptr || same_position(m_TouchPositions[index], *position))
        return;
    const MthVector2 from = m_TouchPositions[index];
    const MthVector2 to = *position;
    m_TouchPositions[index] = to;
    if (m_pTouchHandler != nullptr)
        m_pTouchHandler->OnTouchMoved(index, from, to);
    if (m_pGUIManager != nullptr)
        m_pGUIManager->TouchMoved(index, from, to);
}

void HelixEngine::TouchRemoveAt(const MthVector2* position) {
    if (position == nullptr)
        return;
    // If two touches share the position, the lower slot is taken and the other stays.
    for (int i = 0; i < TOUCH_SLOTS; ++i) {
        if (m_TouchInUse[i] && same_position(m_TouchPositions[i], *position)) {
            TouchRemovePosition(i);
            return;
        }
    }
}

void HelixEngine::TouchMoveAt(const MthVector2* from, const MthVector2* to) {
    if (from == nullptr || to == nullptr || same_position(*from, *to))
        return;
    for (int i = 0; i < TOUCH_SLOTS; ++i) {
        if (m_TouchInUse[i] && same_position(m_TouchPositions[i], *from)) {
            TouchMovePosition(i, to);
            // Stops after one touch; going on would also move a second touch that lies at the same
            // old position.
            return;
        }
    }
}

// Gives the first live slot that is not the named one. With slots 0, 1 and 2 live and index 1 the
// answer is slot 0, hence the warning. With no other touch the result is (0, 0), which a real
// touch can also have.
void HelixEngine::TouchGetOtherTouch(MthVector2* out, int index) {
    if (m_TouchCount != 2)
        engine_log("TouchGetOtherTouch is unreliable without two touches!");
    if (out == nullptr)
        return;
    *out = MthVector2{0.0f, 0.0f};
    for (int i = 0; i < TOUCH_SLOTS; ++i) {
        if (i != index && m_TouchInUse[i]) {
            *out = m_TouchPositions[i];
            return;
        }
    }
}

// ---- Keys and mouse --------------------------------------------------------------------------

bool HelixEngine::IsKeyDown(int keyCode) { return keyCode >= 0 && keyCode < KEY_CODES && m_KeysDown[keyCode]; }

void HelixEngine::KeyPressed(int keyCode, int modifiers) {
    // A code outside the table is not remembered, so IsKeyDown stays false for it, but the handler
    // still receives it.
    if (keyCode >= 0 && keyCode < KEY_CODES)
        m_KeysDown[keyCode] = true;
    if (m_pTouchHandler != nullptr)
        m_pTouchHandler->OnInputPressed(keyCode, modifiers);
}

void HelixEngine::KeyReleased(int keyCode, int modifiers) {
    if (keyCode >= 0 && keyCode < KEY_CODES)
        m_KeysDown[keyCode] = false;
    if (m_pTouchHandler != nullptr)
        m_pTouchHandler->OnInputReleased(keyCode, modifiers);
}

void HelixEngine::TextTyped(const char* utf8) {
    if (m_pTouchHandler != nullptr && utf8 != nullptr && utf8[0] != '\0')
        m_pTouchHandler->OnTextTyped(utf8);
}

// Clears the table only; the handler gets no release calls for the keys that were down.
void HelixEngine::ReleaseAllKeys() {
    for (bool& down : m_KeysDown)
        down = false;
}

void HelixEngine::MouseWheel(float dx, float dy) {
    if (m_pTouchHandler != nullptr)
        m_pTouchHandler->OnMouseWheel(dx, dy);
}

void HelixEngine::MouseButtonDown(int button) {
    if (m_pTouchHandler != nullptr)
        m_pTouchHandler->OnMouseButtonDown(button);
}

void HelixEngine::MouseButtonUp() {
    if (m_pTouchHandler != nullptr)
        m_pTouchHandler->OnMouseButtonUp();
}

// ---- Gamepad ---------------------------------------------------------------------------------

void HelixEngine::GamepadInitBindings(int actionCount) {
    // The first table stays: a later call with another action count changes nothing, and existing
    // bindings survive.
    if (m_pGamepadBindings != nullptr)
        return;
    if (actionCount < 0) {
        engine_log("HelixEngine::GamepadInitBindings bad action count %d", actionCount);
        return;
    }
    m_pGamepadBindings = new GamepadBindingTable(actionCount);
}

void HelixEngine::GamepadSetModifier(int inputId) {
    if (m_pGamepadState == nullptr) {
        engine_log("HelixEngine::GamepadSetModifier Game PAD STATE is NULL ");
        return;
    }
    // Without GamepadInitBindings there is no table, and the request is dropped without a log
    // line.
    if (m_pGamepadBindings == nullptr)
        return;
    PhysicalInputInterface* input = m_pGamepadState->GetPhysicalInput(inputId);
    if (input == nullptr) {
        engine_log("Could not find physical input for modifier binding. ID: %d", inputId);
        return;
    }
    m_pGamepadBindings->SetModifier(input);
}

bool HelixEngine::IsGamepadModifierHeld() const {
    return m_pGamepadBindings != nullptr && m_pGamepadBindings->IsModifierHeld();
}

void HelixEngine::GamepadSetBindingUniversal(int inputId, uint32_t requiredBits, int action) {
    if (m_pGamepadState == nullptr) {
        engine_log("HelixEngine::GamepadSetBindingUniversal Game PAD STATE is NULL ");
        return;
    }
    if (m_pGamepadBindings == nullptr)
        return;
    PhysicalInputInterface* input = m_pGamepadState->GetPhysicalInput(inputId);
    if (input == nullptr) {
        engine_log("Could not find physical input for binding. ID: %d - Action ID: %d", inputId, action);
        return;
    }
    m_pGamepadBindings->SetBinding(input, requiredBits, action);
}

GamepadActionState HelixEngine::GamepadGetActionState(int action) {
    if (m_pGamepadBindings == nullptr) {
        static PhysicalInputInterface s_released;
        // One shared object stands in for a released input, so the caller gets a pointer that is
        // not null. It is cleared on each call, so bits written through an earlier result do not
        // last.
        s_released.m_StateBits = 0;
        return GamepadActionState{0, &s_released};
    }
    return m_pGamepadBindings->GetActionState(action);
}

GamepadActionValues HelixEngine::GamepadGetActionValues(int action) {
    if (m_pGamepadBindings == nullptr) {
        static PhysicalInputInterface s_released;
        s_released.m_StateBits = 0;
        return GamepadActionValues{false, 0.0f, 0.0f, &s_released};
    }
    return m_pGamepadBindings->GetActionValues(action);
}
