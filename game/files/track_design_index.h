#pragma once
// The index of ride designs by ride type and vehicle. Until designs are read from files
// the index is empty.

// Ride type codes that rebuild the index rather than name a ride type.
constexpr int TRACK_DESIGN_INDEX_REBUILD = 252;
constexpr int TRACK_DESIGN_INDEX_REBUILD_FRESH = 253;

// The number of designs for the ride type and vehicle (ride object slot or variant).
int track_design_list_for_ride_type(int rideType, int vehicle, int mode);
// Rebuilds the design index when the number of user designs is not `count` any more.
void track_design_index_check(int count);
