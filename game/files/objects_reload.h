#pragma once
// The stepwise refresh of the object list when the game moves into the editor: ten
// steps, the list taken from its cache when that is valid, else rebuilt one step per
// frame (park_load.h's provider can answer in its place).

void objects_reload_begin();
// True on the last step; the progress in percent and an error word (always 0).
bool objects_reload_step(int* percent, int* error);
