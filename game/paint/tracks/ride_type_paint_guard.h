#pragma once
// [For tests] Points the dispatch's row of one ride type at a test's element table for
// the guard's life, then back at the game's row; guards of different types may nest.
#include "game/paint/tracks/track_paint.h"

class RideTypePaintRowGuard {
public:
    RideTypePaintRowGuard(int type, const TrackPaintElementTable* table);
    ~RideTypePaintRowGuard();
    RideTypePaintRowGuard(const RideTypePaintRowGuard&) = delete;
    RideTypePaintRowGuard& operator=(const RideTypePaintRowGuard&) = delete;

private:
    int m_Type;
    const TrackPaintElementTable* m_Previous;
    bool m_PreviousSet;
};
