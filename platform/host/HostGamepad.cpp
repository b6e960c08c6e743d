// SDL's game controllers as one pad.
#include "platform/host/HostGamepad.h"

#include <SDL.h>

#include "engine/EngineLog.h"

namespace host {

namespace {

// SDL's axis range (-32768 to 32767) as -1 to 1.
float axis_value(Sint16 v) {
    // Dividing by 32767 makes full positive travel exactly 1; -32768 would come out just below -1,
    // so it is clamped. A released trigger at 0 stays 0.
    const float f = float(v) / 32767.0f;
    return f < -1.0f ? -1.0f : f > 1.0f ? 1.0f : f;
}

}  // namespace

HostGamepads::~HostGamepads() { Stop(); }

bool HostGamepads::Start() {
    if (m_Started)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine_log("HostGamepads: no game controllers (%s)", SDL_GetError());
        return false;
    }
    m_Started = true;
    // Those attached before the start send no event of their own.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        OpenDevice(i);
    return true;
}

void HostGamepads::Stop() {
    if (!m_Started)
        return;
    // The handles are closed while the subsystem still runs, as they mean nothing after it quits.
    for (const Open& o : m_Open)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(o.m_Controller));
    m_Open.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_Started = false;
}

void HostGamepads::OpenDevice(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex))
        return;
    // A device index shifts as controllers come and go; the instance id stays with one connection,
    // and a removal event names its controller by it.
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Start's loop and an added event can both offer the same controller. A second entry would
    // stay behind after a removal, because CloseInstance erases one match.
    for (const Open& o : m_Open)
        if (o.m_Instance == instance)
            return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        engine_log("HostGamepads: controller %d cannot be opened (%s)", deviceIndex, SDL_GetError());
        return;
    }
    m_Open.push_back({controller, instance});
    const char* name = SDL_GameControllerName(controller);
    engine_log("HostGamepads: controller attached: %s", name != nullptr ? name : "(no name)");
}

void HostGamepads::CloseInstance(int32_t instance) {
    for (size_t i = 0; i < m_Open.size(); ++i)
        if (m_Open[i].m_Instance == instance) {
            SDL_GameControllerClose(static_cast<SDL_GameController*>(m_Open[i].m_Controller));
            // Erasing in place keeps the order of attachment, so the next oldest controller moves
            // to the front, where Read looks.
            m_Open.erase(m_Open.begin() + long(i));
            engine_log("HostGamepads: controller detached");
            return;
        }
}

bool HostGamepads::Handle(const void* event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(event);
    switch (e.type) {
    // SDL puts a device index in "which" when a controller is added, but an instance id when one
    // is removed.
    case SDL_CONTROLLERDEVICEADDED:
        if (m_Started)
            OpenDevice(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (m_Started)
            CloseInstance(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return true;  // the state is read whole in Read
    default: return false;
    }
}

PadSnapshot HostGamepads::Read() const {
    PadSnapshot pad;
    if (!m_Started || m_Open.empty())
        return pad;
    SDL_GameController* controller = static_cast<SDL_GameController*>(m_Open.front().m_Controller);
    // An unplugged controller stays in m_Open until its removal event is handled; until then the
    // pad reads as disconnected with nothing held.
    pad.m_Connected = SDL_GameControllerGetAttached(controller) == SDL_TRUE;
    if (!pad.m_Connected)
        return pad;
    // PadButton follows SDL's order, so the index serves both: START is 6 and sets bit 0x40.
    for (int b = 0; b < int(PadButton::COUNT); ++b)
        if (SDL_GameControllerGetButton(controller, SDL_GameControllerButton(b)) != 0)
            pad.m_Buttons |= 1u << b;
    for (int a = 0; a < int(PadAxis::COUNT); ++a)
        pad.m_Axes[a] = axis_value(SDL_GameControllerGetAxis(controller, SDL_GameControllerAxis(a)));
    return pad;
}

}  // namespace host
