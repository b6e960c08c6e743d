#pragma once
// The ride tool closed, with its windows, by whichever mode runs it: a played park's HUD or the
// scenario editor's. Nothing without either.

void ride_tool_close();
