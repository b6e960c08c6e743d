// Least body until the trails land: there is no trail store yet.
#include "game/peeps/guest_trail.h"

void guest_trail_clear(SpriteRecord*) {}
void guest_trails_reset() {}
void guest_trail_init(Peep&) {}

namespace {
GuestTrailObserver s_Observer;
}

void guest_trail_set_event_observer(GuestTrailObserver observer) { s_Observer = observer; }

void guest_trail_add_event(Peep& guest, int type, int argument) {
    if (s_Observer)
        s_Observer(guest, type, argument);
}
