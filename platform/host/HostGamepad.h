#pragma once
// Game controllers through SDL's game-controller layer: attached and detached while the game
// runs, the first one attached (then the next, when it goes) read as one pad of SDL's
// standard buttons and axes, for the engine's view to turn into its physical inputs.
#include <cstdint>
#include <vector>

namespace host {

// SDL's standard controller buttons, in SDL's order.
enum class PadButton : int {
    A,
    B,
    X,
    Y,
    BACK,
    GUIDE,
    START,
    LEFT_STICK,
    RIGHT_STICK,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    COUNT,
};

// SDL's standard axes, in SDL's order: sticks from -1 (left, up) to 1, triggers from 0 to 1.
enum class PadAxis : int {
    LEFT_X,
    LEFT_Y,
    RIGHT_X,
    RIGHT_Y,
    LEFT_TRIGGER,
    RIGHT_TRIGGER,
    COUNT,
};

struct PadSnapshot {
    bool m_Connected = false;
    uint32_t m_Buttons = 0;  // bit PadButton: held
    float m_Axes[int(PadAxis::COUNT)] = {};

    bool Held(PadButton b) const { return (m_Buttons >> int(b)) & 1u; }
    float Axis(PadAxis a) const { return m_Axes[int(a)]; }
};

class HostGamepads {
public:
    HostGamepads() = default;
    ~HostGamepads();
    HostGamepads(const HostGamepads&) = delete;
    HostGamepads& operator=(const HostGamepads&) = delete;

    // Starts SDL's game-controller layer and opens the controllers already attached; false
    // (logged) when SDL has none.
    bool Start();
    void Stop();
    bool IsStarted() const { return m_Started; }

    // One SDL event (an SDL_Event): a controller attached or detached is opened or closed.
    // True when the event was a controller's.
    bool Handle(const void* event);
    // The pad as it is now: the first open controller's buttons and axes, read on the call.
    PadSnapshot Read() const;
    int OpenCount() const { return int(m_Open.size()); }

private:
    void OpenDevice(int deviceIndex);
    void CloseInstance(int32_t instance);

    bool m_Started = false;
    struct Open {
        void* m_Controller;  // SDL_GameController
        int32_t m_Instance;
    };
    std::vector<Open> m_Open;  // in the order attached
};

}  // namespace host
