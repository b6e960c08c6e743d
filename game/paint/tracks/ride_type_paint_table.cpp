// The ride type table of the track dispatch: one row per ride type, pointed at the type's
// element table by the painters of that type.
#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint.h"

const RideTypePaintTable g_RideTypePaintTable = {{
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  //  0
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 10
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 20
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 30
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 40
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 50
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 60
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 70
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 80
    nullptr,                                                                                   // 90
}};

namespace {

// Rows swapped in by tests.
const TrackPaintElementTable* s_TestRows[RIDE_TYPE_PAINT_ROWS];
bool s_TestRowSet[RIDE_TYPE_PAINT_ROWS];

}  // namespace

const TrackPaintElementTable* ride_type_paint_row(int type) {
    if (type < 0 || type >= RIDE_TYPE_PAINT_ROWS)
        return nullptr;
    return s_TestRowSet[type] ? s_TestRows[type] : g_RideTypePaintTable.m_Rows[type];
}

RideTypePaintRowGuard::RideTypePaintRowGuard(int type, const TrackPaintElementTable* table)
    : m_Type(type), m_Previous(nullptr), m_PreviousSet(false) {
    if (type < 0 || type >= RIDE_TYPE_PAINT_ROWS)
        return;
    m_Previous = s_TestRows[type];
    m_PreviousSet = s_TestRowSet[type];
    s_TestRows[type] = table;
    s_TestRowSet[type] = true;
}

RideTypePaintRowGuard::~RideTypePaintRowGuard() {
    if (m_Type < 0 || m_Type >= RIDE_TYPE_PAINT_ROWS)
        return;
    s_TestRows[m_Type] = m_Previous;
    s_TestRowSet[m_Type] = m_PreviousSet;
}
