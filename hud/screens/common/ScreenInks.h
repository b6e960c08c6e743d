#pragma once
// The inks and tints of the HUD's look that many screens draw with, named once, and the picture
// of a list's scroll arrows. A colour only one screen uses stays in that screen's file.

// Text on the dark panels, and the light rows of a list.
inline constexpr float SCREEN_INK_PALE[4] = {0.95f, 0.9f, 0.85f, 1.0f};
// Titles.
inline constexpr float SCREEN_INK_CREAM[4] = {1.0f, 0.95f, 0.9f, 1.0f};
// Values and the second line of a row.
inline constexpr float SCREEN_INK_DIM[4] = {0.85f, 0.8f, 0.75f, 1.0f};
// Text on the light panels and rows.
inline constexpr float SCREEN_INK_DARK[4] = {0.1f, 0.05f, 0.0f, 1.0f};
// What is chosen.
inline constexpr float SCREEN_INK_GOLD[4] = {1.0f, 0.85f, 0.25f, 1.0f};
// A list's scroll bar.
inline constexpr float SCREEN_INK_BAR[4] = {0.85f, 0.8f, 0.75f, 0.75f};
// The half-dark strips and backdrops.
inline constexpr float SCREEN_INK_SHADE[4] = {0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr float SCREEN_INK_BLACK[4] = {0.0f, 0.0f, 0.0f, 1.0f};
// A picture in its own colours.
inline constexpr float SCREEN_INK_WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};
// No colour at all: a view that only holds others.
inline constexpr float SCREEN_INK_NONE[4] = {0.0f, 0.0f, 0.0f, 0.0f};
// A white view faded out: hit areas, a border's inside.
inline constexpr float SCREEN_INK_CLEAR[4] = {1.0f, 1.0f, 1.0f, 0.0f};
// A list's scroll arrows: their picture on the UI sheet and their ink.
inline constexpr int SCREEN_ARROW_REGION = 84;
inline constexpr float SCREEN_INK_ARROW[4] = {0.2f, 0.15f, 0.1f, 1.0f};
// A title on a list's own band, and the faint backdrop of a list.
inline constexpr float SCREEN_INK_MIST[4] = {1.0f, 1.0f, 1.0f, 0.75f};
inline constexpr float SCREEN_INK_SHADE_LIGHT[4] = {0.0f, 0.0f, 0.0f, 0.25f};
// Text on the pale bands of the file lists.
inline constexpr float SCREEN_INK_BROWN[4] = {0.15f, 0.12f, 0.1f, 1.0f};
// A list's rows in turn.
inline constexpr float SCREEN_INK_ROW_EVEN[4] = {0.227f, 0.223f, 0.192f, 1.0f};
inline constexpr float SCREEN_INK_ROW_ODD[4] = {0.192f, 0.192f, 0.16f, 1.0f};
// A pressed button's tint, and a picture list's panel.
inline constexpr float SCREEN_INK_BARK[4] = {0.35f, 0.3f, 0.25f, 1.0f};
// A pressed or hovered row or item.
inline constexpr float SCREEN_INK_OCHRE[4] = {0.5f, 0.425f, 0.125f, 1.0f};
// A button or kind not in use.
inline constexpr float SCREEN_INK_IDLE[4] = {0.75f, 0.7f, 0.65f, 1.0f};
// An item's frame, and the plain dialog's text.
inline constexpr float SCREEN_INK_SLATE[4] = {0.25f, 0.25f, 0.25f, 1.0f};
// What the player cannot afford or cannot have.
inline constexpr float SCREEN_INK_WARN[4] = {0.7f, 0.0f, 0.0f, 1.0f};
// Text of what is not available, and an empty box's fill.
inline constexpr float SCREEN_INK_FADED[4] = {0.85f, 0.8f, 0.75f, 0.5f};
