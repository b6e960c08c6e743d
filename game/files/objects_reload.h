#pragma once
// The stepwise reload of the object list when the game switches into an editor.
//
// Nothing is reloaded yet: the reload ends at its first step without an error
// (park_load.h's provider can answer in its place).

void objects_reload_begin();
// True when done; the progress in percent and an error word (0, or non-zero on failure).
bool objects_reload_step(int* percent, int* error);
