// The ride window's main tab: the mini view, the view list, status, construction, demolition,
// locate and the mini-view link.
#include "tests/hud/screens/info/RideWindowHarness.h"

namespace {

class RideWindowMain : public RideWindowHarness {};

}  // namespace
