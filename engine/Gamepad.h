#pragma once
// Game-controller input: physical inputs, the controller state and the action bindings.

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

// One physical input of a controller (a button, a stick, a trigger). State bit 0 = held.
class PhysicalInputInterface {
public:
    PhysicalInputInterface() = default;
    virtual ~PhysicalInputInterface() = default;
    virtual int QueryFlag() { return 0; }
    virtual float GetValue() { return 0.0f; }
    virtual void GetAxes(float* x, float* y) {
        if (x != nullptr)
            *x = 0.0f;
        if (y != nullptr)
            *y = 0.0f;
    }
    virtual void Reset() { m_StateBits = 0; }

    uint32_t m_StateBits = 0;
    uint8_t m_Flag = 0;
};

// The controller's state: 31 physical inputs with ids 0 to 30, each an input or null.
class GamepadState {
public:
    static constexpr int INPUT_COUNT = 31;

    GamepadState() = default;
    virtual ~GamepadState() = default;

    // Ids out of range and empty ids print an error to standard output and give null.
    PhysicalInputInterface* GetPhysicalInput(int id);
    // The state does not own the inputs it is given.
    void SetPhysicalInput(int id, PhysicalInputInterface* input);

private:
    PhysicalInputInterface* m_Inputs[INPUT_COUNT] = {};
};

struct GamepadBinding {
    uint32_t m_RequiredBits = 0;
    uint8_t m_Active = 0;
    PhysicalInputInterface* m_Input = nullptr;
};

struct GamepadActionState {
    uint32_t m_State = 0;  // bit 0 pressed, bit 8 the input's flag query
    PhysicalInputInterface* m_Input = nullptr;
};

struct GamepadActionValues {
    bool m_Pressed = false;
    float m_X = 0.0f;
    float m_Y = 0.0f;
    PhysicalInputInterface* m_Input = nullptr;
};

// Maps the game's actions to physical inputs, with a second set used while the modifier is held.
class GamepadBindingTable {
public:
    explicit GamepadBindingTable(int actionCount);

    int GetActionCount() const { return static_cast<int>(m_Base.size()); }
    void SetModifier(PhysicalInputInterface* input) { m_Modifier = input; }
    PhysicalInputInterface* GetModifier() const { return m_Modifier; }
    // An existing binding is overwritten in place. Actions out of range are refused (false).
    // Reads of an action out of range give the released default input. Either is logged once
    // per action id: actions are read every frame.
    bool SetBinding(PhysicalInputInterface* input, uint32_t requiredBits, int action);
    bool SetModifierBinding(PhysicalInputInterface* input, uint32_t requiredBits, int action);
    const GamepadBinding* GetBinding(int action) const;
    bool IsModifierHeld() const;
    GamepadActionState GetActionState(int action);
    GamepadActionValues GetActionValues(int action);
    PhysicalInputInterface* GetDefaultInput() { return &m_DefaultInput; }

private:
    // False, with the line the first time for this id, when the action is out of range.
    bool CheckAction(int action);

    PhysicalInputInterface* m_Modifier = nullptr;
    std::vector<GamepadBinding> m_Base;
    std::vector<GamepadBinding> m_ModifierBindings;
    std::vector<uint8_t> m_HasBase;
    std::vector<uint8_t> m_HasModifier;
    PhysicalInputInterface m_DefaultInput;
    std::set<int> m_ReportedActions;
};
