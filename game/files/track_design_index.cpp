// Least body until ride designs are read from files: no designs are known.
#include "game/files/track_design_index.h"

int track_design_list_for_ride_type(int rideType, int vehicle, int mode) {
    (void)rideType;
    (void)vehicle;
    (void)mode;
    return 0;
}

void track_design_index_check(int count) { (void)count; }
