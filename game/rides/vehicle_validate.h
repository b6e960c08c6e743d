#pragma once
// The check of the loaded cars the park loader runs before anything moves them.

// False, with a log line for each, when a car's entry, motion kind, links, piece or
// point cannot be used: an entry above 3, a motion kind above 16, a link outside the
// pool, or a car on its track whose piece is gone, has no run or whose point lies
// beyond the run. The loader refuses such a file.
bool vehicles_validate_after_load();
