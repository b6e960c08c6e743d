#pragma once
// Widget steps shared by the editor's file browsers and the export screen: both show a file list
// on the left and the selection's preview over an info panel on the right.

#include <cstdio>

#include "hud/HudResourceManager.h"

class GUIContentView;
class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;
class HudTemplates;
struct FileExtensionInfo;
struct SavedGameEntry;

namespace file_screen {

// Parent (when given), anchors, size, position and the HUD's animation set.
void place(GUIObject* widget, GUIObject* parent, int horz, int vert, float x, float y, float w, float h);
// A text centred vertically on its point, shrunk to fit `maxWidth` down to `shrink`.
GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float scale,
                   const float colour[4], int justify, float maxWidth, float shrink, const char* string,
                   int font = HUD_ITEM_FONT);
// A plain view, or a picture of the UI sheet when `region` is not negative; not touchable.
GUIView* make_view(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h, int region,
                   const float colour[4]);
void set_text(GUIObject* widget, const char* string);
void show(GUIObject* widget, bool on);

// ---- Templates ---------------------------------------------------------------------------------------
// The mode tabs' round, toggling list-button style, `w` by `h`.
void style_tabs(HudTemplates& t, float w, float h);
// The green confirm button's style, `w` wide.
void style_confirm_button(HudTemplates& t, float w);

// ---- The file list -----------------------------------------------------------------------------------
// A scrolling list centred in `parent`: rows stacked from the top, a scroll bar and arrows.
GUIMultiView* make_list(int layer, GUIObject* parent, float w, float h, float arrowSize);
// The file list inside `area`, named `id`, its content tinted; the content, or null.
GUIContentView* make_row_list(int layer, GUIObject* area, float w, float h, const char* id, GUIMultiView** list);
// Row `index` of a file list: a clear, touchable strip `width` wide named `id`, with its name left
// in it (stored in `*label`). Null, spawning nothing, without a content view.
GUIView* add_row(int layer, GUIObject* content, const char* id, int index, float width, float height, const char* text,
                 GUIText** label);
// The list takes drags only while no text selector is open over it, and touches only while no
// selector, question or message is (nothing without a list).
void follow_popups(GUIObject* list);
// The list's content moved the least that brings `target` (a widget in it) wholly into the
// list's shown box: across when `across`, else up or down. Nothing without either.
void scroll_into_view(GUIMultiView* list, GUIObject* target, bool across);
// Gold behind the chosen row and its name black, every other row plain; the row lit, or -1.
int highlight_row(GUIView* const* rows, GUIText* const* labels, int count, int row);
// The "no saves" line centred in an empty list's area.
GUIText* make_no_saves(int layer, GUIObject* area, float width, const char* textKey = "HUD_LOADSAVE_NO_SAVES");

// ---- The preview -------------------------------------------------------------------------------------
// The square preview view, `size` wide, centred in `frame`, showing nothing yet; named `id` when given.
GUIObject* make_preview_view(int layer, GUIObject* frame, float size, const char* id);
// The shaded title band along the frame's top with its title text (stored in `*title`).
GUIObject* make_title_band(int layer, GUIObject* frame, float width, const char* text, GUIText** title);
// The date line along the frame's bottom.
GUIText* make_date_line(int layer, GUIObject* frame, float width);
// "(preview unavailable)" centred in the frame, hidden.
GUIText* make_preview_unavailable(int layer, GUIObject* frame, float width);
// Loads the file's preview into `preview` when it has one; the unavailable text otherwise.
void show_file_preview(GUIObject* preview, GUIObject* unavailable, const char* file, int location,
                       const FileExtensionInfo& info, bool present);

// ---- The info panel ----------------------------------------------------------------------------------
// The info panel in the parent's bottom right, `w` by `h`, with a scrolling list inside; the list's
// clear content, or null. `*panel` and `*list` get the widgets built.
GUIObject* make_info_panel(HudTemplates& t, int layer, GUIObject* parent, const char* id, float w, float h,
                           GUIObject** panel, GUIMultiView** list);
// A scenario's description filling the info list from its top.
GUIText* make_description(int layer, GUIObject* content, float width, const char* text);
// A saved park's statistics lines ("<prefix>Line%d") in the info list, `top` below its top edge,
// with the objective's outcome under them; "(statistics unavailable)" in the panel when the file
// carries none. The lines shown.
int show_saved_game_statistics(int layer, GUIObject* panel, GUIObject* content, GUIMultiView* list,
                               const SavedGameEntry& entry, float width, float top, const char* prefix);

// A name the session or a list handed over, copied at once into the screen's own bounded field
// ("" for none).
template <size_t N>
void copy_text(char (&out)[N], const char* text) {
    std::snprintf(out, N, "%s", text != nullptr ? text : "");
}

}  // namespace file_screen
