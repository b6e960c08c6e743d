// The ride type table of the track dispatch: one row per ride type, filled from the files
// that paint it. The build lists the ride types they name (track_paint_rows.inc), so a
// new ride type's file adds its row without an edit here.
#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/tracks/track_paint_reuse.h"

// Expands one generated list three times, redefining the row macro each time: to declare each
// type's two constants, then to fill the tables and the declarations by type number. Both lookups
// check the range, then a flag saying whether a guard has replaced the row. A guard saves its
// type's three override slots and puts them back when destroyed, so guards of the same type must
// end in reverse order of their making.
#define TRACK_PAINT_ROW(TYPE)                                    \
    extern const TrackPaintElementTable g_TrackPaintTable##TYPE; \
    extern const TrackPaintDeclaration g_TrackPaintDeclaration##TYPE;
#include "track_paint_rows.inc"
#undef TRACK_PAINT_ROW

namespace {

struct Declarations {
    const TrackPaintDeclaration* m_Rows[RIDE_TYPE_PAINT_ROWS];
};

constexpr RideTypePaintTable make_table() {
    // Zeroed first, so a type absent from the list keeps a null row.
    RideTypePaintTable t{};
#define TRACK_PAINT_ROW(TYPE) t.m_Rows[TYPE] = &g_TrackPaintTable##TYPE;
#include "track_paint_rows.inc"
#undef TRACK_PAINT_ROW
    return t;
}

constexpr Declarations make_declarations() {
    Declarations t{};
#define TRACK_PAINT_ROW(TYPE) t.m_Rows[TYPE] = &g_TrackPaintDeclaration##TYPE;
#include "track_paint_rows.inc"
#undef TRACK_PAINT_ROW
    return t;
}

// Filled at compile time, so a lookup made during another file's static initialisation already
// finds the rows.
constinit const Declarations s_Declarations = make_declarations();

// Rows swapped in by tests.
const TrackPaintElementTable* s_TestRows[RIDE_TYPE_PAINT_ROWS];
const TrackPaintDeclaration* s_TestDeclarations[RIDE_TYPE_PAINT_ROWS];
// Kept apart from the pointers so that a null override still counts: the lookup then returns null
// instead of the game's row.
bool s_TestRowSet[RIDE_TYPE_PAINT_ROWS];

}  // namespace

constinit const RideTypePaintTable g_RideTypePaintTable = make_table();

const TrackPaintElementTable* ride_type_paint_row(int type) {
    if (type < 0 || type >= RIDE_TYPE_PAINT_ROWS)
        return nullptr;
    return s_TestRowSet[type] ? s_TestRows[type] : g_RideTypePaintTable.m_Rows[type];
}

const TrackPaintDeclaration* track_paint_declaration(int type) {
    if (type < 0 || type >= RIDE_TYPE_PAINT_ROWS)
        return nullptr;
    return s_TestRowSet[type] ? s_TestDeclarations[type] : s_Declarations.m_Rows[type];
}

// The declaration is overridden with null, so the game's own is not paired with the test's table.
RideTypePaintRowGuard::RideTypePaintRowGuard(int type, const TrackPaintElementTable* table)
    : RideTypePaintRowGuard(type, table, nullptr) {}

RideTypePaintRowGuard::RideTypePaintRowGuard(int type, const TrackPaintDeclaration* declaration)
    : RideTypePaintRowGuard(type, declaration ? declaration->m_Table : nullptr, declaration) {}

RideTypePaintRowGuard::RideTypePaintRowGuard(int type, const TrackPaintElementTable* table,
                                             const TrackPaintDeclaration* declaration)
    : m_Type(type), m_Previous(nullptr), m_PreviousDeclaration(nullptr), m_PreviousSet(false) {
    // An out-of-range type touches no slot; the destructor repeats this test before restoring.
    if (type < 0 || type >= RIDE_TYPE_PAINT_ROWS)
        return;
    m_Previous = s_TestRows[type];
    m_PreviousDeclaration = s_TestDeclarations[type];
    m_PreviousSet = s_TestRowSet[type];
    s_TestRows[type] = table;
    s_TestDeclarations[type] = declaration;
    s_TestRowSet[type] = true;
}

RideTypePaintRowGuard::~RideTypePaintRowGuard() {
    if (m_Type < 0 || m_Type >= RIDE_TYPE_PAINT_ROWS)
        return;
    // Under nesting this brings back the outer guard's row, flag included.
    s_TestRows[m_Type] = m_Previous;
    s_TestDeclarations[m_Type] = m_PreviousDeclaration;
    s_TestRowSet[m_Type] = m_PreviousSet;
}
