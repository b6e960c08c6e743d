/*
 * Turns the sprites that painters ask for into paint structs, taken in turn from one pool of
 * slots, and files them in depth lists by their distance along the view. An add sets up the
 * session, goes through make_struct, which picks the view rotation, and ends in place_struct,
 * which projects, culls, fills the slot and moves the cursor. Children and attached sprites hang
 * on whatever the previous add left in g_PaintSession, so the order of calls decides the result.
 * paint_session_reset empties the lists before a new round of adds. An observer can follow the raw
 * adds and, through PaintCallScope, the nested public calls. The helpers at the end convert
 * between map and screen and tell which part of a tile a point hits.
 */
#include "game/paint/paint_session.h"

#include <algorithm>
#include <cstring>

#include "game/map/map_query.h"
#include "game/paint/paint_supports.h"
#include "game/paint/sprite_draw.h"

PaintSession g_PaintSession;
InteractionRecord g_PaintInteraction;
PaintColourWords g_PaintColourWords;

namespace {

PaintSession& session() { return g_PaintSession; }

const PaintObserver* s_Observer = nullptr;
// Counts the open PaintCallScopes. A call reports the value from before it opened, so an outermost
// one has depth 0.
uint8_t s_CallDepth = 0;

// The pool is full at the end marker; the last slot always stays for the list head.
bool pool_full() {
    const PaintSession& s = session();
    // The session's own slots count if it has them, otherwise the built-in pool size. With 4 slots
    // and a later end marker, the cursor may fill 0, 1 and 2; at 3 the pool counts as full.
    const uint32_t size = s.m_Slots ? s.m_SlotCount : uint32_t(PAINT_POOL_SIZE);
    return s.m_NextFree >= s.m_EndMarker || s.m_NextFree + 1 >= size;
}

// A painter's offset turned by the view rotation.
void rotate(int32_t a, int32_t b, uint32_t rotation, int32_t* x, int32_t* y) {
    // Quarter turns about the tile's origin: (3, 5) becomes (-5, 3) under rotation 1 and (-3, -5)
    // under rotation 2.
    switch (rotation & 3) {
    case 0:
        *x = a;
        *y = b;
        break;
    case 1:
        *x = -b;
        *y = a;
        break;
    case 2:
        *x = -a;
        *y = -b;
        break;
    default:
        *x = b;
        *y = -a;
        break;
    }
}

// Step 9 for view rotation R: the struct joins the front of the depth list of its quadrant.
template <uint32_t R>
void insert_sorted(PaintStruct* ps) {
    PaintSession& s = session();
    const int32_t x0 = ps->m_BoxX0;
    const int32_t y0 = ps->m_BoxY0;
    // The depth grows towards the viewer, and the constants keep it from going negative for
    // coordinates below 0x2000. One list covers 32 units: a corner at 100, 60 gives 160 and list 5
    // under rotation 0, or 8152 and list 254 under rotation 1. Depths beyond either end go into
    // the first or last list.
    const int32_t k = R == 0 ? x0 + y0 : R == 1 ? y0 - x0 + 0x2000 : R == 2 ? 0x4000 - x0 - y0 : x0 - y0 + 0x2000;
    const uint32_t q = std::min<uint32_t>(uint32_t(std::max(k, 0)) >> 5, PAINT_QUADRANT_COUNT - 1);
    ps->m_Quadrant = uint16_t(q);
    // The newest struct goes first, so a list runs in the reverse of the order of adds.
    ps->m_Next = s.m_Quadrants[q];
    s.m_Quadrants[q] = ps;
    // After a reset the lowest is the empty marker and the highest 0, so the first struct sets the
    // range whichever list it joins.
    if (s.m_QuadrantLowest == PAINT_QUADRANT_NONE || q < s.m_QuadrantLowest)
        s.m_QuadrantLowest = q;
    if (q > s.m_QuadrantHighest)
        s.m_QuadrantHighest = q;
}

// Steps 3 to 7 of an add for view rotation R, in the slot at the cursor: its screen point,
// the cull against the target and the box from (bx, by, bz), and step 9 when SORTED. Advances
// the cursor.
template <uint32_t R, bool SORTED>
PaintStruct* place_struct(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                          int32_t len_z, int32_t bx, int32_t by, int32_t bz) {
    PaintSession& s = session();
    int32_t rx = 0;
    int32_t ry = 0;
    // Just the offset is turned here; the session's origin must already be in the frame of the
    // current rotation.
    rotate(off_x, off_y, R, &rx, &ry);
    int32_t sx = 0;
    int32_t sy = 0;
    paint_world_to_screen(uint16_t(s.m_OriginX + rx), uint16_t(s.m_OriginY + ry), uint16_t(z), &sx, &sy, uint8_t(R));

    const DrawingTarget* t = s.m_Target;
    if (!t)
        return nullptr;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    sprite_bounds(image, int16_t(sx), int16_t(sy), &left, &top, &right, &bottom);
    // The edges are strict: a sprite whose right edge equals the target's left edge is culled. A
    // culled sprite takes no slot, because the cursor has not moved yet.
    if (!(right > t->m_X && bottom > t->m_Y && left < t->m_X + t->m_Width && top < t->m_Y + t->m_Height))
        return nullptr;

    PaintStruct& ps = paint_session_slots(s)[s.m_NextFree].m_Struct;
    // A reset moves the cursor back without wiping the slots, so the old contents must be cleared
    // here; otherwise stale child and attachment links would survive.
    ps = PaintStruct{};
    ps.m_Image = image;
    ps.m_ScreenX = int16_t(sx);
    ps.m_ScreenY = int16_t(sy);
    const int32_t ox = s.m_OriginX;
    const int32_t oy = s.m_OriginY;
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    // The first corner is the one at the box offset and the second lies a length away along the
    // turned axis, so X1 or Y1 can be the smaller. With origin 320, bx 3 and len_x 12, rotation 0
    // gives 323 to 334 and rotation 2 gives 317 to 305. In rotations 1 and 3 the two lengths swap
    // axes.
    switch (R) {
    case 0:
        x0 = ox + bx;
        y0 = oy + by;
        x1 = x0 + len_x - 1;
        y1 = y0 + len_y - 1;
        break;
    case 1:
        x0 = ox - by;
        y0 = oy + bx;
        x1 = x0 - len_y;
        y1 = y0 + len_x - 1;
        break;
    case 2:
        x0 = ox - bx;
        y0 = oy - by;
        x1 = x0 - len_x;
        y1 = y0 - len_y;
        break;
    default:
        x0 = ox + by;
        y0 = oy - bx;
        x1 = x0 + len_y - 1;
        y1 = y0 - len_x;
        break;
    }
    ps.m_BoxX0 = int16_t(x0);
    ps.m_BoxY0 = int16_t(y0);
    ps.m_BoxX1 = int16_t(x1);
    ps.m_BoxY1 = int16_t(y1);
    // bz is already an absolute height, not one relative to z: the callers add z before passing
    // it. The top is inclusive, so base 64 with height 16 ends at 79.
    ps.m_BoxZ0 = int16_t(bz);
    ps.m_BoxZ1 = int16_t(bz + len_z - 1);
    // The record is copied by value, so changing it afterwards affects later adds and not this
    // struct.
    const InteractionRecord* record = s.m_Interaction ? s.m_Interaction : &g_PaintInteraction;
    ps.m_Kind = record->m_Kind;
    ps.m_TileX = record->m_TileX;
    ps.m_TileY = record->m_TileY;
    ps.m_Element = record->m_Element;
    ++s.m_NextFree;
    // Filing comes last because it reads the box corners set above. An unsorted struct is in no
    // list, and the caller has to link it.
    if constexpr (SORTED)
        insert_sorted<R>(&ps);
    return &ps;
}

// Makes a struct in the slot at the cursor when the pool has room and the sprite touches
// the target, with the box from (bx, by, bz), in its depth list when SORTED: the rotation
// chosen once, its turns, screen point, box and depth then worked out for it alone.
template <bool SORTED>
PaintStruct* make_struct(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                         int32_t len_z, int32_t bx, int32_t by, int32_t bz) {
    PaintSession& s = session();
    // Reported before the pool and cull tests, so the observer also sees adds that are then
    // refused. m_Add and m_Attach are called untested and must be set in an observer; m_Call may
    // be null.
    if (s_Observer)
        s_Observer->m_Add(s_Observer->m_User,
                          PaintObservedAdd{image, z, off_x, off_y, len_x, len_y, len_z, bx, by, bz, s.m_Rotation & 3});
    if (pool_full())
        return nullptr;
    switch (s.m_Rotation & 3) {
    case 0: return place_struct<0, SORTED>(image, z, off_x, off_y, len_x, len_y, len_z, bx, by, bz);
    case 1: return place_struct<1, SORTED>(image, z, off_x, off_y, len_x, len_y, len_z, bx, by, bz);
    case 2: return place_struct<2, SORTED>(image, z, off_x, off_y, len_x, len_y, len_z, bx, by, bz);
    default: return place_struct<3, SORTED>(image, z, off_x, off_y, len_x, len_y, len_z, bx, by, bz);
    }
}

// PAINT_KEEP leaves an offset as an earlier add set it. The height is stored with z already added:
// box_z 2 at z 64 stores 66, and a later add at z 80 that keeps it still gets 66. The values stay
// even if the add that set them is refused.
void set_box_register(int32_t z, int32_t box_x, int32_t box_y, int32_t box_z) {
    PaintSession& s = session();
    if (box_x != PAINT_KEEP)
        s.m_BoxOffsetX = int16_t(box_x);
    if (box_y != PAINT_KEEP)
        s.m_BoxOffsetY = int16_t(box_y);
    if (box_z != PAINT_KEEP)
        s.m_BoxOffsetZ = int16_t(box_z + z);
}

int add_box(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y, int32_t len_z,
            int32_t box_x, int32_t box_y, int32_t box_z, bool sorted) {
    PaintSession& s = session();
    set_box_register(z, box_x, box_y, box_z);
    // Cleared before the attempt, so after a refused box nothing can hang on an older, unrelated
    // sprite.
    s.m_LastParent = nullptr;
    s.m_LastAttached = nullptr;
    PaintStruct* ps = sorted ? make_struct<true>(image, z, off_x, off_y, len_x, len_y, len_z, s.m_BoxOffsetX,
                                                 s.m_BoxOffsetY, s.m_BoxOffsetZ)
                             : make_struct<false>(image, z, off_x, off_y, len_x, len_y, len_z, s.m_BoxOffsetX,
                                                  s.m_BoxOffsetY, s.m_BoxOffsetZ);
    if (!ps)
        return 0;
    s.m_LastParent = ps;
    return 1;
}

PaintAttachedSprite* take_attached(uint32_t image, int16_t x, int16_t y) {
    PaintSession& s = session();
    // Takes the slot without testing for room; callers must have checked pool_full first.
    PaintAttachedSprite& a = paint_session_slots(s)[s.m_NextFree].m_Attached;
    a = PaintAttachedSprite{image, 0, x, y, 0, nullptr};
    ++s.m_NextFree;
    return &a;
}

}  // namespace

// ---- Observer --------------------------------------------------------------------------------------

void paint_session_set_observer(const PaintObserver* observer) {
    // The pointer is kept, not the observer's contents, so it must outlive its use; null ends the
    // observing. The depth starts again at 0 even if scopes are still open.
    s_Observer = observer;
    s_CallDepth = 0;
}

bool paint_calls_observed() { return s_Observer != nullptr && s_Observer->m_Call != nullptr; }

// Whether the scope reports is settled here, once. Arguments beyond PAINT_CALL_ARGS are dropped.
PaintCallScope::PaintCallScope(uint8_t kind, std::initializer_list<int32_t> args) : m_Active(paint_calls_observed()) {
    if (!m_Active)
        return;
    m_Call = PaintObservedCall{};
    m_Call.m_Kind = kind;
    m_Call.m_Depth = s_CallDepth++;
    m_Call.m_Before = PAINT_SUPPORT_HEIGHT_NONE;
    int i = 0;
    for (int32_t a : args)
        if (i < PAINT_CALL_ARGS)
            m_Call.m_Args[i++] = a;
}

// A scope left without Done reports 0, as in paint_push_parent when the stack is full. After an
// explicit Done this does nothing.
PaintCallScope::~PaintCallScope() { Done(0); }

// Hands its argument back so that a caller can return through it. A second call neither reports
// nor lowers the depth again.
int PaintCallScope::Done(int result) {
    if (!m_Active || m_Done)
        return result;
    m_Done = true;
    // The depth may already be 0 if the observer was changed while this scope was open, and being
    // unsigned it would wrap.
    if (s_CallDepth > 0)
        --s_CallDepth;
    m_Call.m_Result = result;
    // The observer may have been taken away by a nested call's observer; report only to
    // one still set.
    if (paint_calls_observed())
        s_Observer->m_Call(s_Observer->m_User, m_Call);
    return result;
}

namespace {

int i32(uint32_t v) { return int32_t(v); }

}  // namespace

// ---- Adds ------------------------------------------------------------------------------------------

void paint_session_use_slots(PaintSlot* slots, uint32_t count) {
    // Null or a zero count goes back to the built-in pool. The cursor and lists are not touched
    // here, so anything already linked points into the former slots until paint_session_reset
    // runs.
    PaintSession& s = session();
    s.m_Slots = slots && count > 0 ? slots : nullptr;
    s.m_SlotCount = s.m_Slots ? count : 0;
}

void paint_session_reset() {
    // The target, rotation, interaction record and box offsets are left alone, so an add with
    // PAINT_KEEP can still pick up an offset set before the reset.
    PaintSession& s = session();
    s.m_NextFree = 0;
    s.m_LastParent = nullptr;
    s.m_LastAttached = nullptr;
    s.m_ParentDepth = 0;
    s.m_ParentStack[0] = s.m_ParentStack[1] = nullptr;
    std::memset(s.m_Quadrants, 0, sizeof(s.m_Quadrants));
    s.m_QuadrantLowest = PAINT_QUADRANT_NONE;
    s.m_QuadrantHighest = 0;
    s.m_SortedHead = nullptr;
    s.m_SortResume[0] = s.m_SortResume[1] = nullptr;
    s.m_Picked = nullptr;
    // The anchor points into the pool just emptied.
    s.m_SupportAnchor = nullptr;
}

void paint_set_support_anchor() {
    PaintSession& s = session();
    // Null when the last add was refused.
    s.m_SupportAnchor = s.m_LastParent;
    if (!paint_calls_observed())
        return;
    PaintCallScope c(PAINT_CALL_ANCHOR, {});
    c.SetPointer(s.m_SupportAnchor);
    c.Done(s.m_SupportAnchor != nullptr);
}

void paint_set_interaction(uint8_t kind, void* element) {
    // Applies to the adds that follow. The record's tile position is left as it was, and the
    // element is held as a bare pointer.
    InteractionRecord& record = session().m_Interaction ? *session().m_Interaction : g_PaintInteraction;
    record.m_Kind = kind;
    record.m_Element = element;
    if (!paint_calls_observed())
        return;
    PaintCallScope c(PAINT_CALL_INTERACTION, {kind});
    c.SetPointer(element);
    c.Done(1);
}

namespace {

int add_sprite(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y, int32_t len_z) {
    PaintSession& s = session();
    s.m_LastParent = nullptr;
    s.m_LastAttached = nullptr;
    // The box starts at the sprite's own offset and height. Unlike add_box this leaves the stored
    // box offsets alone, so a later PAINT_KEEP does not see these values.
    PaintStruct* ps = make_struct<true>(image, z, off_x, off_y, len_x, len_y, len_z, off_x, off_y, z);
    if (!ps)
        return 0;
    s.m_LastParent = ps;
    return 1;
}

int add_child(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y, int32_t len_z,
              int32_t box_x, int32_t box_y, int32_t box_z) {
    PaintSession& s = session();
    PaintStruct* parent = s.m_LastParent;
    // Without a parent the sprite becomes a sorted box of its own, which the outcome tells apart
    // from a linked child.
    if (!parent)
        return add_box(image, z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z, true) ? PAINT_OUTCOME_SORTED
                                                                                               : PAINT_OUTCOME_REFUSED;
    set_box_register(z, box_x, box_y, box_z);
    PaintStruct* ps =
        make_struct<false>(image, z, off_x, off_y, len_x, len_y, len_z, s.m_BoxOffsetX, s.m_BoxOffsetY, s.m_BoxOffsetZ);
    // A refused child leaves the last parent in place, so the next one still has something to hang
    // on; a refused box clears it.
    if (!ps)
        return PAINT_OUTCOME_REFUSED;
    parent->m_Child = ps;
    // The child is now the parent, so successive calls build a chain, A to B to C, and not several
    // children of A.
    s.m_LastParent = ps;
    return PAINT_OUTCOME_PLACED;
}

int attach(uint32_t image, int16_t x, int16_t y) {
    PaintSession& s = session();
    if (s_Observer)
        s_Observer->m_Attach(s_Observer->m_User, image, x, y);
    PaintStruct* parent = s.m_LastParent;
    if (!parent || pool_full())
        return 0;
    PaintAttachedSprite* a = take_attached(image, x, y);
    // Joins the front of the list: attaching A, B and C in turn leaves C, B, A. attach_after
    // follows the last one instead, so A and then two calls of it leave A, B, C.
    a->m_Next = parent->m_Attached;
    parent->m_Attached = a;
    s.m_LastAttached = a;
    return 1;
}

int attach_after(uint32_t image, int16_t x, int16_t y) {
    PaintSession& s = session();
    PaintAttachedSprite* previous = s.m_LastAttached;
    // Handled before the report below, since attach reports by itself and the observer would
    // otherwise see the sprite twice.
    if (!previous)
        return attach(image, x, y);
    if (s_Observer)
        s_Observer->m_Attach(s_Observer->m_User, image, x, y);
    if (pool_full())
        return 0;
    PaintAttachedSprite* a = take_attached(image, x, y);
    previous->m_Next = a;
    s.m_LastAttached = a;
    return 1;
}

}  // namespace

// Each add reports itself when calls are observed; the plain path stays one test.
int paint_add_sprite(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                     int32_t len_z) {
    if (!paint_calls_observed())
        return add_sprite(image, z, off_x, off_y, len_x, len_y, len_z);
    PaintCallScope c(PAINT_CALL_SPRITE, {i32(image), z, off_x, off_y, len_x, len_y, len_z});
    return c.Done(add_sprite(image, z, off_x, off_y, len_x, len_y, len_z));
}

int paint_add_sprite_box(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                         int32_t len_z, int32_t box_x, int32_t box_y, int32_t box_z) {
    if (!paint_calls_observed())
        return add_box(image, z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z, true);
    PaintCallScope c(PAINT_CALL_BOX, {i32(image), z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z});
    return c.Done(add_box(image, z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z, true));
}

int paint_add_sprite_box_unsorted(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                                  int32_t len_z, int32_t box_x, int32_t box_y, int32_t box_z) {
    if (!paint_calls_observed())
        return add_box(image, z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z, false);
    PaintCallScope c(PAINT_CALL_BOX_UNSORTED, {i32(image), z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z});
    return c.Done(add_box(image, z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z, false));
}

int paint_add_sprite_child(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y,
                           int32_t len_z, int32_t box_x, int32_t box_y, int32_t box_z) {
    if (!paint_calls_observed())
        return add_child(image, z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z) != PAINT_OUTCOME_REFUSED;
    PaintCallScope c(PAINT_CALL_CHILD, {i32(image), z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z});
    const int outcome = add_child(image, z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z);
    c.Done(outcome);
    // The observer gets the full outcome, while the caller learns just whether the sprite was
    // placed.
    return outcome != PAINT_OUTCOME_REFUSED;
}

int paint_attach_sprite(uint32_t image, int16_t x, int16_t y) {
    if (!paint_calls_observed())
        return attach(image, x, y);
    PaintCallScope c(PAINT_CALL_ATTACH, {i32(image), x, y});
    return c.Done(attach(image, x, y));
}

int paint_attach_sprite_after(uint32_t image, int16_t x, int16_t y) {
    if (!paint_calls_observed())
        return attach_after(image, x, y);
    PaintCallScope c(PAINT_CALL_ATTACH_AFTER, {i32(image), x, y});
    return c.Done(attach_after(image, x, y));
}

void paint_add_sprite_two_layer(int32_t flag, int32_t ignored, uint32_t image, int32_t z, int32_t off_x, int32_t off_y,
                                int32_t len_x, int32_t len_y, int16_t len_z, int16_t box_x, int16_t box_y,
                                int16_t box_z, int32_t extra_image, int32_t extra_colour, int32_t extra_dz) {
    PaintCallScope c(PAINT_CALL_TWO_LAYER, {flag, ignored, i32(image), z, off_x, off_y, len_x, len_y, len_z, box_x,
                                            box_y, box_z, extra_image, extra_colour, extra_dz});
    // With flag 0 the extra image and its colour and height are ignored, and the call is a plain
    // box.
    if (flag == 0) {
        c.Done(paint_add_sprite_box(image, z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z));
        return;
    }
    // The extra image goes in first as the parent, at offset 0, 0 and raised by dz, and the main
    // image follows as its child. PAINT_KEEP stands for the current supports colour here and for
    // no raise in dz. If the parent is refused, the main image is sorted by itself. The result
    // counts the sprites placed, 0 to 2.
    const uint32_t colour = extra_colour == PAINT_KEEP ? g_PaintColourWords.m_Supports : uint32_t(extra_colour);
    const int32_t dz = extra_dz == PAINT_KEEP ? 0 : extra_dz;
    const int placed =
        paint_add_sprite_box(uint32_t(extra_image) + colour, z + dz, 0, 0, len_x, len_y, len_z, box_x, box_y, box_z);
    c.Done(placed + paint_add_sprite_child(image, z, off_x, off_y, len_x, len_y, len_z, box_x, box_y, box_z));
}

void paint_push_parent() {
    PaintSession& s = session();
    PaintCallScope c(PAINT_CALL_PUSH_PARENT, {});
    // The stack is two deep, and a push beyond that stores nothing. A null parent can be pushed
    // and comes back as null.
    if (s.m_ParentDepth < 2) {
        s.m_ParentStack[s.m_ParentDepth++] = s.m_LastParent;
        c.Done(1);
    }
}

void paint_pop_parent() {
    PaintSession& s = session();
    PaintCallScope c(PAINT_CALL_POP_PARENT, {});
    // Popping an empty stack keeps the current last parent.
    if (s.m_ParentDepth > 0) {
        s.m_LastParent = s.m_ParentStack[--s.m_ParentDepth];
        c.Done(1);
    }
}

// ---- Projection and picking helpers --------------------------------------------------------------

void paint_world_to_screen(uint16_t x, uint16_t y, uint16_t z, int32_t* sx, int32_t* sy, uint8_t rotation) {
    const int32_t X = x;
    const int32_t Y = y;
    int32_t v = 0;
    // Under rotation 0, x 64, y 96 and z 16 give sx 32 and sy 160 / 2 - 16 = 64. The sum is cut to
    // a signed 16-bit value before it is halved, so sums from 0x8000 on wrap to negative.
    switch (rotation & 3) {
    case 0:
        *sx = Y - X;
        v = X + Y;
        break;
    case 1:
        *sx = -(X + Y);
        v = Y - X;
        break;
    case 2:
        *sx = X - Y;
        v = -(X + Y);
        break;
    default:
        *sx = X + Y;
        v = X - Y;
        break;
    }
    *sy = (int32_t(int16_t(v)) >> 1) - int32_t(z);
}

void paint_screen_offset_to_map(int32_t dx, int32_t dy, int32_t* mx, int32_t* my, uint32_t rotation) {
    // Reverses paint_world_to_screen for height 0: under rotation 0, dx 32 and dy 80 give h 16 and
    // the map offset 64, 96. An odd dx loses its half towards zero.
    const int32_t h = dx / 2;
    switch (rotation & 3) {
    case 0:
        *mx = dy - h;
        *my = dy + h;
        break;
    case 1:
        *mx = -(dy + h);
        *my = dy - h;
        break;
    case 2:
        *mx = h - dy;
        *my = -(dy + h);
        break;
    default:
        *mx = dy + h;
        *my = h - dy;
        break;
    }
}

void paint_screen_offset_to_map16(int32_t dx, int32_t dy, int16_t* mx, int16_t* my, uint32_t rotation) {
    int32_t x = 0;
    int32_t y = 0;
    paint_screen_offset_to_map(dx, dy, &x, &y, rotation);
    *mx = int16_t(x);
    *my = int16_t(y);
}

void paint_screen_to_surface_in_tile(const DrawingTarget& view, uint32_t rotation, int32_t screen_x, int32_t screen_y,
                                     uint16_t tile_x, uint16_t tile_y, int16_t* x, int16_t* y, uint16_t* z) {
    const int zoom = view.m_Zoom & 15;
    // Scales target pixels up to view units before adding the view's corner: at zoom 2, pixel 10
    // lies 40 units in. The shift is done unsigned because the coordinate may be negative.
    const int32_t X = view.m_X + int32_t(uint32_t(screen_x) << zoom);
    const int32_t Y = view.m_Y + int32_t(uint32_t(screen_y) << zoom);
    const int32_t h = int16_t(X) >> 1;
    // The answer is held inside the tile: tile_x 70 allows 64 to 95.
    const uint16_t x_lo = uint16_t(tile_x & ~31);
    const uint16_t x_hi = uint16_t(tile_x | 31);
    const uint16_t y_lo = uint16_t(tile_y & ~31);
    const uint16_t y_hi = uint16_t(tile_y | 31);
    // Finds the map point that would show at this screen position if the ground lay at the given
    // height, then clamps it to the tile.
    auto point = [&](int32_t height, uint16_t* px, uint16_t* py) {
        int32_t a = 0;
        int32_t b = 0;
        switch (rotation & 3) {
        case 0:
            a = Y - h + height;
            b = Y + h + height;
            break;
        case 1:
            a = -Y - h - height;
            b = Y + height - h;
            break;
        case 2:
            a = h - Y - height;
            b = -(Y + height) - h;
            break;
        default:
            a = h + Y + height;
            b = h - Y - height;
            break;
        }
        *px = std::clamp(uint16_t(a), x_lo, x_hi);
        *py = std::clamp(uint16_t(b), y_lo, y_hi);
    };
    // The first guess is the height at the tile's middle. The lookup leaves its result in
    // g_LandHeightAtPoint, which must be read before another lookup replaces it.
    land_get_height_and_slope(tile_x | 16, tile_y | 16);
    int32_t height = g_LandHeightAtPoint;
    uint16_t px = 0;
    uint16_t py = 0;
    // The point depends on the height and the height on the point, so the two are refined in turn.
    // There are four rounds, with no test for having settled.
    for (int i = 0; i < 4; ++i) {
        point(height, &px, &py);
        land_get_height_and_slope(px, py);
        height = g_LandHeightAtPoint;
    }
    // Worked out once more so that x and y belong to the height returned as z.
    point(height, &px, &py);
    *x = int16_t(px);
    *y = int16_t(py);
    *z = uint16_t(height);
}

int paint_tile_edge_at_point(int32_t x, int32_t y) {
    const int a = x & 31;
    const int b = y & 31;
    // The two diagonals cut the tile into four triangles, one per edge: 0 at low x, 1 at high y, 2
    // at high x, 3 at low y. The point 16, 31 has a below b and a sum of 47, so it gives 1. Points
    // with a equal to b go to edge 3 or 2.
    if (a < b)
        return a + b > 31 ? 1 : 0;
    return a + b < 32 ? 3 : 2;
}

int paint_tile_quarter_or_centre_at_point(int32_t x, int32_t y) {
    const int a = x & 31;
    const int b = y & 31;
    const int da = (x & 16) ? a - 16 : 16 - a;
    const int db = (y & 16) ? b - 16 : 16 - b;
    // Both distances from the middle must be under 8, so the centre runs from 9 to 23 on each
    // axis. Outside it, 0 is high x with low y, 1 both high, 2 low x with high y and 3 both low:
    // 28, 4 gives 0.
    if (std::max(da, db) < 8)
        return 4;
    if (a > 16)
        return b > 15 ? 1 : 0;
    return b <= 16 ? 3 : 2;
}

int paint_tile_quarter_at_point(int32_t x, int32_t y) {
    // The numbering differs from the function above: 0 is both low, 1 low x with high y, 2 both
    // high, 3 high x with low y. The point 4, 28 gives 1 here but 2 there, so the results cannot
    // be swapped. A y of 16 counts as low when x is low and as high when x is high.
    const int b = y & 31;
    if (!(x & 16))
        return b > 16 ? 1 : 0;
    return b >= 16 ? 2 : 3;
}
