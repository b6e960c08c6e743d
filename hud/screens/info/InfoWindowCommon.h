#pragma once
// What every information window (category 1) shares: raise-or-open under the seven-window
// rule, the "%llX" names that tie a keyboard answer to one window, the title tap that opens
// the rename keyboard only when the press did not become a drag, and the row of picture tabs.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/Mth.h"
#include "engine/StringUtils.h"

class GUIButtonBar;
class GUIButtonIcon;
class GUIButtonBasaltDraw;
class GUIContentView;
class GUIFrameView;
class GUIMiniView;
class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;
class HudLayout;
struct DragLayoutParts;
struct InfoTabRow;
struct Locator;
struct ObjectPreviewRecord;

constexpr int INFO_TAB_MAX = 10;

// The open information window with the subject raised and highlighted, else room made (below
// seven, or the oldest closed) and `open` called. Null when nothing was raised or opened: the
// oldest window would not close, or the opener refused.
using InfoWindowOpener = HudLayout* (*)(void* context);
HudLayout* info_raise_or_open(uint64_t subject, InfoWindowOpener open, void* context);
// Below seven information windows, or the oldest one closed ("Too many info boxes" otherwise).
bool info_make_room();

// The subject id of an object's information window: a ride's and a person's is its locator id
// (kind 7 or 8 + 256 x index, what the game's window updates and removals name, whichever part
// was picked, on the map or off it); any other object's its unique id.
uint64_t info_locator_subject(const Locator& locator);

// `format` holds one "%llX" for the subject. False (and `out` empty) when it does not fit.
bool info_subject_name(char* out, size_t capacity, const char* format, uint64_t subject);
// True only when `name` is the whole name `format` makes for this subject.
bool info_is_own_name(const char* name, const char* format, uint64_t subject);

// Whether `object` (null: no) is one of a window's widget slots.
template <size_t N>
bool info_owns_widget(GUIObject* const (&widgets)[N], const GUIObject* object) {
    if (object == nullptr)
        return false;
    for (const GUIObject* widget : widgets)
        if (widget == object)
            return true;
    return false;
}

// The located object removed (demolished, sacked, deleted): its cost floats over the park where
// the command acted, a refusal shows as a dialog. True when it went.
bool info_destroy_located(const Locator& locator);

// A window's warning: `text` shown for INFO_WARNING_SECONDS; nothing (false) without the HUD or
// a text.
inline constexpr float INFO_WARNING_SECONDS = 2.0f;
bool info_warn(const char* text);
// The information windows' text: captions, values and list rows.
inline constexpr float INFO_TEXT_SIZE = 0.65f;
// The strip along the bottom of a window's first page that holds its status line.
inline constexpr float INFO_STRIP_HEIGHT = 20.0f;
// That strip `w` wide with its bottom `y` above the body's, into `strip` (null when none can be
// made), and over it the status line (a tap target, left of the strip's end button, `room` wide at
// the most) into `text` when one can be made.
void info_status_strip(int layer, GUIObject* body, float y, float w, float room, GUIObject** strip, GUIObject** text);

// A button's sounds: a press clicks, a release sounds panned. True for the release (the button
// acts then), false for the press and any other event.
bool info_button_released(int eventType);

// The pop-ups closed and the yes/no question "<text of questionKey> <name>?" asked about the
// window's subject, its answers named by `prefixFormat` (one "%llX") as dialog `kind`; nothing
// without a HUD.
void info_ask_about(const char* questionKey, const char* name, const char* prefixFormat, uint64_t subject, int kind);

// The window-change answer of the last adjust call shown as a 2 s warning; true when shown.
bool info_show_change_error();

// A text selector's answer for `name`, bounded by the `count` rows the list holds: -1 when the
// sender is no answer of that selector, -2 for the dismiss or a row past the list (logged as
// "<what> <row> is not in the list"; the selector offers rows its list may not hold), else the row.
int info_list_answer(GUIObject* sender, const char* name, int count, const char* what);

// The pictures the tab buttons draw from a model's tab records (still frames): `count` records
// into the pictures every `stride` bytes (at least a picture record's size) from `pictures`.
void info_tab_pictures(const ObjectPreviewRecord* records, int count, void* pictures, size_t stride);
// The same for a window whose tab i shows the game's picture of kind i in `category` (an
// OBJECT_PREVIEW_ category): the park, finance and map windows and the ride selector.
void info_tab_pictures_by_kind(uint8_t category, int count, void* pictures, size_t stride);

// A window changes layers as it is raised: `object` (a list's content, drawn on a layer of its
// own) is moved to the layer of the window's `root`. Nothing without either.
void info_follow_layer(GUIObject* root, GUIObject* object);

// A text on a window's page, as screen_text makes it, drawn with premultiplied alpha; null when
// none can be made. A label is one anchored and justified at its left, by its top, and justified
// vertically `vertJustify`.
GUIText* info_page_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float size,
                        const float ink[4], int justify);
GUIText* info_page_label(int layer, GUIObject* parent, float x, float y, float size, const float ink[4],
                         int vertJustify);

// The laid-out height of a text in window units; 0 for none or an empty text.
float info_text_height(GUIText* text);

// A plain coloured view placed as screen_place does; null when none can be made.
GUIView* info_make_view(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h,
                        const float colour[4]);

// Pooled list rows. The row a scrolled content shows at its top (0 above the start); the first of
// `shown` rows the pool builds: two rows above the top row, pulled back so the pool ends at the
// list's end (`pulled` says it was); a row's view spawned into the content by its top centre,
// named by the format and the row's pool index.
int info_list_scroll_row(const GUIContentView* content, float rowHeight);
int info_list_first_row(int scrollRow, int shown, int total, bool* pulled = nullptr);
GUIView* info_list_row_view(int layer, GUIObject* content, const char* idFormat, int index);

// Pooled list rows, continued. The list of a list window, `w` by `h`, centred across the top of
// `parent` with its centre `y` below it: rows stacked from the top on a clear content, a scroll
// bar and arrows stepping `arrowStep`. A row's text, centred on its row's height at `x`.
GUIMultiView* info_list_make_view(int layer, GUIObject* parent, float w, float h, float y, float arrowSize,
                                  float arrowStep);
GUIText* info_list_row_text(int layer, GUIObject* parent, const char* id, int horz, float x, int justify,
                            const float colour[4], const char* shown);
// The pool row whose view the object is, among the first `count`, or -1.
template <typename Row>
int info_list_row_of(const Row* pool, int count, const GUIObject* object) {
    if (object == nullptr)
        return -1;
    for (int i = 0; i < count; ++i)
        if (pool[i].m_View != nullptr && static_cast<const GUIObject*>(pool[i].m_View) == object)
            return i;
    return -1;
}

// A window's preview: a mini view on `layer` centred in `parent`, `w` by `h`, untinted and taking
// touches (null when none can be made). The window sets it up.
GUIObject* info_preview_view(int layer, GUIObject* parent, float w, float h);
// The white border over a preview, as large, clear inside and letting touches through (null when
// none can be made).
GUIFrameView* info_preview_border(int layer, GUIObject* preview, float w, float h);

// The object as a mini view, or null when it is none.
GUIMiniView* info_mini_view(GUIObject* object);
// The object as an icon button, or null when it is none.
GUIButtonIcon* info_button_icon(GUIObject* object);
// A tap on a window's preview (null: none) is a tap on the park in the preview's view, unless a
// window holds the pointer (a person held, a tool running).
void info_forward_preview_tap(GUIMiniView* preview);
// The preview (when it is a mini view) and its border `w` by `h`, the preview's view following.
void info_fit_preview(GUIObject* preview, GUIObject* border, float w, float h);

// The sound link in a preview's top left corner: its tap area into `area`, its icon (drawn while
// `linked`) into `icon`; a slot stays as it was when its widget cannot be made.
void info_sound_link(int layer, GUIObject* parent, bool linked, GUIObject** area, GUIObject** icon);
// A tap on the sound link: `linked` flipped, the icon drawn while linked, and the listener asked
// for again (the top linked view takes it).
void info_toggle_sound_link(bool& linked, GUIObject* icon);
// Whether another window's view took the game's listener from `view` (null: no view, which holds
// none). Asked now: the manager's stored id is a frame old and would drop a link made since.
// False without a layout manager.
bool info_lost_listener(const GUIMiniView* view);

// The frame of a window named after its subject, on `layer`, placed `placement`, `width` by
// `height`, with a close button and the tall header when `tallHeader` (a window with tabs): its
// ten parts into the first widget slots, the title left at its size (the window fits the name
// itself) and the title's tap object named for the whole name's tool tip. False without the
// templates.
bool info_named_frame(DragLayoutParts& frame, GUIObject** widgets, int layer, int placement, bool tallHeader,
                      float width, float height);

// An icon button drawing `picture` in every state over the backings `backs` (normal, pressed,
// disabled, off), anchored to `parent` by `horz` and `vert` at (x, y), named `id` (null: no
// name), `size` square when above 0. Null, and nothing left spawned, when none can be made.
GUIButtonIcon* info_icon_button(int layer, GUIObject* parent, int horz, int vert, const char* id, float x, float y,
                                int picture, const int (&backs)[4], float size = 0.0f);

// A list button (a drop-down's opener) named `name`, `width` by `height`, centred at (x, y) from
// the top left of `parent`, its label inked `label` (null: the templates' own). Null when none
// can be made.
GUIButtonBar* info_list_button(int layer, GUIObject* parent, const char* name, float x, float y, float width,
                               float height, const float* label = nullptr);

// A game record's fixed text field copied out, ended within the field whatever the record holds.
template <size_t N, size_t M>
void info_copy_field(char (&out)[N], const char (&field)[M]) {
    char text[M + 1];
    std::memcpy(text, field, M);
    text[M] = '\0';
    utf8_copy_bounded(out, N, text);
}

// A window's frame. Its ten parts go into the first ten widget slots, in the parts' order; the
// tab row's buttons into `count` slots from `slots`.
constexpr int INFO_FRAME_SLOTS = 10;
void info_frame_slots(const DragLayoutParts& frame, GUIObject** widgets);
void info_tab_slots(const InfoTabRow& tabs, int count, GUIObject** slots);
// The frame destroyed (everything left hangs from the shadow and the root), every slot emptied,
// the parts and the tab buttons forgotten.
void info_release_frame(DragLayoutParts& frame, InfoTabRow& tabs, GUIObject** widgets, int count);
template <size_t N>
void info_release_frame(DragLayoutParts& frame, InfoTabRow& tabs, GUIObject* (&widgets)[N]) {
    info_release_frame(frame, tabs, widgets, int(N));
}
// What takes the title taps: the title bar with a pointer, the whole title panel with a finger.
GUIObject* info_title_object(const DragLayoutParts& frame);
// The title shows `text` fitted to `width`, cut in a copy of `capacity` bytes: the whole text
// stays the window's.
void info_show_title(GUIText* title, const char* text, size_t capacity, float width);

// A press on the title arms it; a drag beyond the threshold or a release elsewhere disarms.
class InfoTitleTap {
public:
    void Press(const MthVector2& at) {
        m_Armed = true;
        m_PressedAt = at;
    }
    void Moved(const MthVector2& to);
    void Disarm() { m_Armed = false; }
    // The title's activation: true (and disarmed) when it should open the keyboard.
    bool TakeActivation() {
        const bool armed = m_Armed;
        m_Armed = false;
        return armed;
    }
    bool IsArmed() const { return m_Armed; }

private:
    bool m_Armed = false;
    MthVector2 m_PressedAt{0.0f, 0.0f};
};

// The tab buttons of a window: tab i in m_Buttons[i] (null where the tab is left out), made in
// order and packed at x = 14 + 22 k, y = -30 from the top-left of `parent`.
struct InfoTabRow {
    GUIButtonBasaltDraw* m_Buttons[INFO_TAB_MAX] = {};
    int m_Count = 0;

    // `pictures[i]` is tab i's picture entry, `stride` bytes apart; `skip` has bit i set for
    // each tab left out. `nameFormat` holds one "%d".
    void Build(int layer, GUIObject* parent, int count, const char* nameFormat, const void* pictures, size_t stride,
               uint32_t skip);
    // The current tab in the selected look and animated, the others in the normal look, still.
    void Apply(int current) const;
    // The tab the object is, or -1.
    int TabOf(const GUIObject* object) const;
    bool Owns(const GUIObject* object) const { return TabOf(object) >= 0; }
    // The buttons destroyed (a window's widgets may already have gone with their parent).
    void Forget();
};

// What a window's frame made of an event: the close button (its pressed look and sounds, and
// disabled once released), the title (a press arms it, a release that was no drag asks for
// the rename keyboard; null for a window without a rename) and the tab row (a release on
// another tab switches to it). The window acts on the answer: closes, opens the keyboard,
// rebuilds for the new tab (`*tab`) or puts the current tab's button back.
enum class InfoFrameAction { None, Close, Rename, SwitchTab, CurrentTabTapped };
InfoFrameAction info_frame_event(const DragLayoutParts& frame, const InfoTabRow& tabs, int currentTab, GUIObject* title,
                                 InfoTitleTap* titleTap, GUIObject* sender, int eventType, int* tab);

// A held + or - button: one step on a plain tap; held past 0.5 s it steps every 0.1 s, and the
// release that ends such a hold adds none.
class InfoHoldRepeat {
public:
    static constexpr float DELAY = 0.5f;
    static constexpr float INTERVAL = 0.1f;

    void Press(GUIObject* button) {
        *this = InfoHoldRepeat{};
        m_Holding = true;
        m_Held = button;
    }
    void Cancel() { m_Holding = false; }
    void Clear() { *this = InfoHoldRepeat{}; }
    // The frame's step: the held button when a repeated step is due, else null.
    GUIObject* Update(float dt);
    // The button's activation: true when it should step (the hold repeated nothing).
    bool TakeActivation() {
        m_Holding = false;
        return !m_Fired;
    }
    bool IsHolding() const { return m_Holding; }
    GUIObject* GetHeld() const { return m_Held; }

private:
    bool m_Holding = false;
    bool m_Fired = false;
    float m_HoldTime = 0.0f;
    float m_Countdown = 0.0f;
    GUIObject* m_Held = nullptr;
};
