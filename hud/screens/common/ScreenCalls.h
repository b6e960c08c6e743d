#pragma once
// The small calls many screens make: whether the mouse drives the HUD, the UI scale, a widget
// shown or hidden, a button enabled, a text set, the press click, a pad action fired, the layouts
// open or under a point.

#include "engine/Mth.h"

struct DropdownList;
class GUIObject;
class HelixEngine;
class HudLayout;

// The HUD is driven by the mouse (false without a HUD).
bool screen_pointer_mode();
// The engine's UI scale (1 without an engine or before one is set).
float screen_ui_scale();
// The room a window keeps from each screen edge, in screen units.
inline constexpr float SCREEN_EDGE_MARGIN = 4.0f;
// The least side, in screen units, of a control a finger presses in the touch form.
inline constexpr float SCREEN_TOUCH_LEAST = 20.0f;
// A small control's side: `pointer` with the mouse, by touch at least what a finger hits.
inline float screen_control_side(float pointer) {
    return screen_pointer_mode() || pointer >= SCREEN_TOUCH_LEAST ? pointer : SCREEN_TOUCH_LEAST;
}
// The screen's width in screen units inside the safe area (0 without an engine).
float screen_units_wide();
// `widget` (when there is one) drawn or not; whether it is drawn.
void screen_show(GUIObject* widget, bool on);
bool screen_drawn(const GUIObject* widget);
// `widget`, when it is a button, enabled or disabled.
void screen_enable(GUIObject* widget, bool on);
// `widget`'s text, when it is a text ("" for none).
void screen_set_text(GUIObject* widget, const char* shown);
// The press click (nothing without a HUD).
void screen_click();
// The open menus closed and the game's speed back to normal, as a tool acts (nothing without a HUD).
void screen_close_menus();
// The park has no money to spend (false without a session).
bool screen_no_money();
// A fresh press of pad action `action`: down, and not held over from an earlier frame.
bool screen_pad_fires(HelixEngine* engine, int action);
// The layouts of a type open, or closed; a point over any open layout.
bool screen_layout_open(int type);
void screen_close_type(int type);
bool screen_over_layout(const MthVector2& point);
// The cancel-construction key closes a construction window (the release sound, then its OnBack):
// whether `keyCode` was that key (false without a HUD or a window).
bool screen_cancel_construction(HudLayout* window, int keyCode);
// Before a front end or editor leaves: the help and the pop-ups gone, and no tap reaches a screen
// that is closing.
void screen_stop_input();
// The game runs as a new front end or editor starts it: unpaused, at the normal speed, the view not
// being dragged.
void screen_start_running();
// The entries a game dropdown record holds: its count, at most the record's room.
int screen_dropdown_count(const DropdownList& list);
