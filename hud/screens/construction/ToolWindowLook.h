#pragma once
// What the construction tools and their windows show alike: how long a refused placement's
// message stands, and the size of the cost texts under their buttons.

inline constexpr float TOOL_MESSAGE_SECONDS = 2.0f;
inline constexpr float TOOL_COST_CHAR_SIZE = 0.65f;
