#pragma once
// Repairs of loaded track, run by the after-load chain in this order: broken pieces first,
// the block-section recount after the cars-per-train fix-up.

struct MapLoadScan;

// Removes every track element (maze tiles excepted) whose piece is incomplete and clears
// the highlight of complete pieces; raises the invalid-park-data flag for each removal
// and for two identical elements stacked on a tile (both stay). The tiles holding track
// are taken from `scan` when it holds.
void track_remove_broken_pieces(const MapLoadScan* scan = nullptr);
// Raises each tracked ride's block-section count to the block brakes and counted lift
// ends found on its circuit from the first station (a count read as negative is
// replaced); it is never lowered.
void rides_recount_block_sections_after_load();
