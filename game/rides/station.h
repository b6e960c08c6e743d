#pragma once
// A ride's stations kept in step with its station pieces: joining and splitting stations
// as pieces come and go, and deriving station indices and entrance links from the map.
// Station indices read from elements are checked against 0-3 before any of a ride's
// four-entry arrays is indexed.

// Joins a station piece at (x, y, base) into the ride's stations (test or apply; apply
// expects the piece on the map). False with error TEXT_TOO_MANY_STATIONS or
// TEXT_STATION_TOO_LONG in the error reason.
bool station_add_track_piece(int x, int y, int base, int direction, bool apply, int ride);
// Splits the ride's stations around a station piece that is about to be removed (still
// on the map). False with TEXT_TOO_MANY_STATIONS when the station would split on a ride of 4 stations.
bool station_remove_track_piece(int x, int y, int base, int direction, bool apply, int ride);

// Writes each station's index into its pieces, then links every entrance and exit of the
// ride to the station in front of it; one that touches none, or whose station already
// has one, is removed.
void ride_relink_stations(int ride);
