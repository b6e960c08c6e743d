/*
 * Keeps a table of input pointers by ID and, separately, resolves game actions to inputs through a
 * base and a modifier binding per action. Setters fill the bindings; each query checks the action
 * number, picks one of the two by whether the modifier is held, then reads the chosen input's
 * current state.
 */
#include "engine/Gamepad.h"

#include "engine/EngineLog.h"

PhysicalInputInterface* GamepadState::GetPhysicalInput(int id) {
    if (id < 0 || id >= INPUT_COUNT) {
        engine_print("Error: ID %d is out of bounds. Valid range: 0 to %d", id, INPUT_COUNT - 1);
        return nullptr;
    }
    if (m_Inputs[id] == nullptr) {
        engine_print("Error: Input at ID %d is null", id);
        return nullptr;
    }
    return m_Inputs[id];
}

// An ID out of range is ignored without a message. Null is accepted and empties the slot; the
// pointer replaced is not freed.
void GamepadState::SetPhysicalInput(int id, PhysicalInputInterface* input) {
    if (id >= 0 && id < INPUT_COUNT)
        m_Inputs[id] = input;
}

// A negative count becomes 0 before the cast, which would otherwise give a huge size. The other
// arrays take their size from m_Base, so it must be declared before them.
GamepadBindingTable::GamepadBindingTable(int actionCount)
    : m_Base(static_cast<size_t>(actionCount > 0 ? actionCount : 0)),
      m_ModifierBindings(m_Base.size()),
      m_HasBase(m_Base.size(), 0),
      m_HasModifier(m_Base.size(), 0) {}

bool GamepadBindingTable::CheckAction(int action) {
    if (action >= 0 && action < GetActionCount())
        return true;
    // insert reports true only for a number not seen before, so a bad action queried every frame
    // is logged once.
    if (m_ReportedActions.insert(action).second)
        engine_log("GamepadBindingTable: action %d out of range (%d actions)", action, GetActionCount());
    return false;
}

bool GamepadBindingTable::SetBinding(PhysicalInputInterface* input, uint32_t requiredBits, int action) {
    if (!CheckAction(action))
        return false;
    m_Base[static_cast<size_t>(action)] = GamepadBinding{requiredBits, 1, input};
    m_HasBase[static_cast<size_t>(action)] = 1;
    return true;
}

bool GamepadBindingTable::SetModifierBinding(PhysicalInputInterface* input, uint32_t requiredBits, int action) {
    if (!CheckAction(action))
        return false;
    m_ModifierBindings[static_cast<size_t>(action)] = GamepadBinding{requiredBits, 1, input};
    m_HasModifier[static_cast<size_t>(action)] = 1;
    return true;
}

bool GamepadBindingTable::IsModifierHeld() const { return m_Modifier != nullptr && (m_Modifier->m_StateBits & 1u); }

const GamepadBinding* GamepadBindingTable::GetBinding(int action) const {
    if (action < 0 || action >= GetActionCount())
        return nullptr;
    size_t i = static_cast<size_t>(action);
    const GamepadBinding* base = m_HasBase[i] ? &m_Base[i] : nullptr;
    if (!IsModifierHeld())
        return base;
    // While the modifier is held its own binding wins, even one with a null input; the base stands
    // in only if m_Active is set.
    if (m_HasModifier[i])
        return &m_ModifierBindings[i];
    return base != nullptr && base->m_Active ? base : nullptr;
}

GamepadActionState GamepadBindingTable::GetActionState(int action) {
    const GamepadBinding* binding = CheckAction(action) ? GetBinding(action) : nullptr;
    if (binding == nullptr || binding->m_Input == nullptr)
        return GamepadActionState{0, &m_DefaultInput};
    GamepadActionState result{0, binding->m_Input};
    // Every required bit must be set: 0x3 against state 0x1 is not pressed, while a mask of 0
    // always is.
    if ((binding->m_Input->m_StateBits & binding->m_RequiredBits) == binding->m_RequiredBits)
        result.m_State |= 1u;
    if (binding->m_Input->QueryFlag() != 0)
        result.m_State |= 1u << 8;
    return result;
}

GamepadActionValues GamepadBindingTable::GetActionValues(int action) {
    const GamepadBinding* binding = CheckAction(action) ? GetBinding(action) : nullptr;
    if (binding == nullptr || binding->m_Input == nullptr)
        return GamepadActionValues{false, 0.0f, 0.0f, &m_DefaultInput};
    GamepadActionValues values;
    values.m_Input = binding->m_Input;
    values.m_Pressed = (binding->m_Input->m_StateBits & binding->m_RequiredBits) == binding->m_RequiredBits;
    binding->m_Input->GetAxes(&values.m_X, &values.m_Y);
    return values;
}
