#pragma once
// The paint session: the adds every painter calls, the projection of world points and
// the screen-to-map helpers of picking, then ordering the structs back to front and
// drawing or picking them. Main thread only; the session is global and not re-entrant.
//
// Units: world x and y (a tile is 32), z (a height step is 8); screen points are view
// pixels at zoom 0. Painters' offsets are turned by the view rotation about the origin.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/paint/paint_session_types.h"

extern PaintSession g_PaintSession;
extern InteractionRecord g_PaintInteraction;  // the record g_PaintSession.m_Interaction names
extern PaintColourWords g_PaintColourWords;

// ---- Adds ------------------------------------------------------------------------------------------
// Each returns 1 when a struct (or an attached sprite) was made, else 0: the pool is full
// (the cursor reached the end marker) or the sprite does not touch the current target.

// The slots of the current pool: the session's own, or the ones lent to it.
inline PaintSlot* paint_session_slots(PaintSession& s) { return s.m_Slots ? s.m_Slots : s.m_Pool; }
// Lends `count` slots to the session's adds, sorting and drawing until the next call; null
// gives back the session's own PAINT_POOL_SIZE. The caller sets the end marker to match.
void paint_session_use_slots(PaintSlot* slots, uint32_t count);

// Cursor to the first slot, no last parent, attached or support anchor, empty parent stack
// and depth lists. The box-offset register, rotation, origin and end marker stay.
void paint_session_reset();

// An image whose box starts at its offset (the register is neither read nor written).
int paint_add_sprite(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                     int32_t len_z);
// An image whose box starts at the box offsets (PAINT_KEEP keeps the register's value;
// box z is relative to z). Makes the struct the last parent.
int paint_add_sprite_box(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                         int32_t len_z, int32_t box_x, int32_t box_y, int32_t box_z);
// The same, put in no depth list.
int paint_add_sprite_box_unsorted(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                                  int32_t len_z, int32_t box_x, int32_t box_y, int32_t box_z);
// Chained after the last parent (replacing its child) and drawn straight after it; with no
// last parent a sorted add.
int paint_add_sprite_child(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                           int32_t len_z, int32_t box_x, int32_t box_y, int32_t box_z);
// An image drawn at a screen offset from the last parent's point, at the front of its
// attached list; the caller sets the record's second word and flags.
int paint_attach_sprite(uint32_t image, int16_t x, int16_t y);
// The same, linked after the last attached sprite when there is one.
int paint_attach_sprite_after(uint32_t image, int16_t x, int16_t y);
// With flag 0 a box add; otherwise the extra image (coloured by extra_colour, or the
// supports colour word for PAINT_KEEP) raised by extra_dz (0 for PAINT_KEEP), then the
// image as its child.
void paint_add_sprite_two_layer(int32_t flag, int32_t ignored, uint32_t image, int32_t z, int32_t off_x, int32_t off_y,
                                int32_t len_x, int32_t len_y, int16_t len_z, int16_t box_x, int16_t box_y,
                                int16_t box_z, int32_t extra_image, int32_t extra_colour, int32_t extra_dz);
// A two-entry stack of last parents; a third push and a pop of an empty stack do nothing.
void paint_push_parent();
void paint_pop_parent();

// The support anchor: the struct a wooden support's hanging special piece is chained to.
// Painters set it to the last parent (none when the last add placed nothing); the session
// reset clears it, and a piece hangs only on an anchor in the pool below the cursor.
void paint_set_support_anchor();

// ---- Observer --------------------------------------------------------------------------------------
// The content tools learn each image's anchor and box from the painters' own adds: an
// observer sees every add and attach before the pool or the target can refuse it. Offsets
// are the painter's (before the view rotation); the box z is absolute.
struct PaintObservedAdd {
    uint32_t m_Image;
    int32_t m_Z;
    int32_t m_OffX, m_OffY;
    int32_t m_LenX, m_LenY, m_LenZ;
    int32_t m_BoxX, m_BoxY, m_BoxZ;
    uint32_t m_Rotation;
};

// The painter tests see every call a painter can make into the session, the supports,
// the tunnels and the stations, once it is done: its arguments as passed and its outcome.
enum : uint8_t {
    PAINT_CALL_SPRITE,        // paint_add_sprite: image z off_x off_y len_x len_y len_z
    PAINT_CALL_BOX,           // paint_add_sprite_box: ... box_x box_y box_z
    PAINT_CALL_BOX_UNSORTED,  // paint_add_sprite_box_unsorted
    PAINT_CALL_CHILD,         // paint_add_sprite_child
    PAINT_CALL_TWO_LAYER,     // paint_add_sprite_two_layer: its 15 arguments
    PAINT_CALL_ATTACH,        // paint_attach_sprite: image x y
    PAINT_CALL_ATTACH_AFTER,  // paint_attach_sprite_after
    PAINT_CALL_PUSH_PARENT,
    PAINT_CALL_POP_PARENT,
    PAINT_CALL_ANCHOR,       // paint_set_support_anchor: m_Pointer the new anchor
    PAINT_CALL_INTERACTION,  // paint_set_interaction: kind; m_Pointer the element
    PAINT_CALL_METAL,        // paint_metal_support_segment: height segment type colour extension
    PAINT_CALL_METAL_SIMPLE,
    PAINT_CALL_METAL_GENERAL,
    PAINT_CALL_METAL_ALTERNATE,
    PAINT_CALL_WOODEN,  // paint_wooden_support: height type colour special
    PAINT_CALL_WOODEN_VARIANT,
    PAINT_CALL_TUNNEL,          // paint_push_tunnel: side height type offset
    PAINT_CALL_BLOCK,           // paint_block_segments: mask
    PAINT_CALL_SEGMENTS,        // paint_set_segment_support_height: mask height slope
    PAINT_CALL_RAISE_GENERAL,   // paint_raise_general_support: top
    PAINT_CALL_GENERAL,         // paint_set_general_support_height: height slope
    PAINT_CALL_STATION_IMAGES,  // track_paint_setup_station_images: ride flags
    PAINT_CALL_STATION_NEXT,    // track_paint_next_station_image
    PAINT_CALL_STATION_WALL,    // track_paint_station_wall: height side offset
    PAINT_CALL_STATION_ROOF,    // track_paint_station_roof: height variant offset
};
// Outcomes of the adds (m_Result): placed, refused (pool full or off the target), or, for
// a child with no last parent, placed as a sorted struct. Two layers: the structs placed.
enum : uint8_t {
    PAINT_OUTCOME_REFUSED = 0,
    PAINT_OUTCOME_PLACED = 1,
    PAINT_OUTCOME_SORTED = 2,
};
constexpr int PAINT_CALL_ARGS = 15;
struct PaintObservedCall {
    uint8_t m_Kind;     // PAINT_CALL_*
    uint8_t m_Depth;    // 0: a painter's own call; more: made inside another observed call
    int32_t m_Result;   // adds: PAINT_OUTCOME_*; supports: their result
    uint16_t m_Before;  // metal: the segment's height before the call; wooden: the general one
    const void* m_Pointer;
    int32_t m_Args[PAINT_CALL_ARGS];
};

struct PaintObserver {
    void (*m_Add)(void* user, const PaintObservedAdd& add);
    void (*m_Attach)(void* user, uint32_t image, int16_t x, int16_t y);
    void* m_User;
    void (*m_Call)(void* user, const PaintObservedCall& call) = nullptr;
};
// Null (the default) stops observing.
void paint_session_set_observer(const PaintObserver* observer);

// The painter benchmark replays a pass's draws: an observer sees each image that
// paint_draw_structs draws, in drawing order (m_Second is the third colour, or for a mask
// the colour image).
struct PaintObservedDraw {
    uint32_t m_Image;
    uint32_t m_Second;
    int32_t m_X, m_Y;
    bool m_Mask;
};
struct PaintDrawObserver {
    void (*m_Draw)(void* user, const PaintObservedDraw& draw);
    void* m_User;
};
// Null (the default) stops observing.
void paint_session_set_draw_observer(const PaintDrawObserver* observer);
// Whether a draw observer is set.
bool paint_draws_observed();

// For the services outside the session (supports, tunnels, stations): a call to report.
// Made at the call's start; Done reports it (with nested calls reported before it).
class PaintCallScope {
public:
    PaintCallScope(uint8_t kind, std::initializer_list<int32_t> args);
    ~PaintCallScope();
    PaintCallScope(const PaintCallScope&) = delete;
    PaintCallScope& operator=(const PaintCallScope&) = delete;
    bool Active() const { return m_Active; }
    void SetBefore(uint16_t before) { m_Call.m_Before = before; }
    void SetPointer(const void* pointer) { m_Call.m_Pointer = pointer; }
    int Done(int result);

private:
    PaintObservedCall m_Call;  // filled only while active
    bool m_Active;
    bool m_Done = false;
};
// Whether an observer takes calls: the services build no scope otherwise.
bool paint_calls_observed();

// Sets the record's kind and element (the moving parts of flat rides name their vehicle).
void paint_set_interaction(uint8_t kind, void* element);

// ---- Projection and picking helpers --------------------------------------------------------------

// Screen point of a world point for view rotation 0 to 3.
void paint_world_to_screen(uint16_t x, uint16_t y, uint16_t z, int32_t* sx, int32_t* sy, uint8_t rotation);
// Map offset of a screen offset per rotation.
void paint_screen_offset_to_map(int32_t dx, int32_t dy, int32_t* mx, int32_t* my, uint32_t rotation);
void paint_screen_offset_to_map16(int32_t dx, int32_t dy, int16_t* mx, int16_t* my, uint32_t rotation);
// The land point under a point of the view's bitmap, kept inside one tile, and its height.
void paint_screen_to_surface_in_tile(const DrawingTarget& view, uint32_t rotation, int32_t screen_x, int32_t screen_y,
                                     uint16_t tile_x, uint16_t tile_y, int16_t* x, int16_t* y, uint16_t* z);
// The tile edge (0 to 3) nearest a world point.
int paint_tile_edge_at_point(int32_t x, int32_t y);
// The tile quarter (0 to 3) of a world point, or 4 near the tile's centre.
int paint_tile_quarter_or_centre_at_point(int32_t x, int32_t y);
// The tile quarter (0 to 3) of a world point.
int paint_tile_quarter_at_point(int32_t x, int32_t y);

// ---- Sorting, drawing, picking -----------------------------------------------------------------

// The box-order table: byte rotation x 64 + code is 1 when a candidate whose box compares
// to the placed struct's by `code` must be drawn before it. Code bits: 5 C.x0 < D.x1,
// 4 C.y0 < D.y1, 3 C.z0 < D.z1, 2 C.x1 < D.x0, 1 C.y1 < D.y0, 0 C.z1 < D.z0.
namespace paint_session_detail {
constexpr std::array<uint8_t, 256> make_box_order() {
    constexpr uint8_t LOW[4] = {0b000, 0b100, 0b110, 0b010};
    constexpr uint8_t HIGH[4] = {0b111, 0b011, 0b001, 0b101};
    std::array<uint8_t, 256> t{};
    for (int r = 0; r < 4; ++r)
        for (int code = 0; code < 64; ++code)
            t[size_t(r * 64 + code)] = ((code & 7) == LOW[r] && (code >> 3) != HIGH[r]) ? 1 : 0;
    return t;
}
}  // namespace paint_session_detail
inline constexpr std::array<uint8_t, 256> PAINT_BOX_ORDER = paint_session_detail::make_box_order();

// Joins the depth lists into one list behind a head slot and orders it back to front.
void paint_arrange();
// Orders the window of quadrants q and q + 1 (called by paint_arrange).
void paint_sort_quadrant(uint32_t quadrant, int32_t first);
// Draws the ordered list into the current target.
void paint_draw_structs();
// The same over a target that is first filled with `background`: on a full-size target
// each row is filled just before the first draw that may touch it (and the rows below the
// last draw after it), so the draws find their rows in the nearest cache; the pixels are
// those of a fill and then the draws.
void paint_draw_structs_over(uint8_t background);
// The draws paint_draw_structs would make, in its order, without drawing; and a list of
// them drawn into the current target (with the draw observer), as it would draw them.
void paint_list_draws(std::vector<PaintObservedDraw>* draws);
void paint_draw_list(const PaintObservedDraw* draws, size_t count);
// Tests the ordered list against the one-pixel current target for the kinds of `mask`
// and leaves the front-most hit in m_Picked (null for none). Stored kinds stay as they are.
void paint_pick_interaction(uint32_t mask);

// Whether a wall or large scenery element's object carries scrolling text (the pick's
// sign masks); false for any other kind or element.
bool paint_element_has_scrolling_text(uint8_t kind, const void* element);
