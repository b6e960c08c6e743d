#pragma once
// [For tests] Points the dispatch's row of one ride type at a test's element table (or a
// declaration and its table) for the guard's life, then back at the game's row; guards of
// different types may nest.
#include "game/paint/tracks/track_paint.h"

struct TrackPaintDeclaration;

class RideTypePaintRowGuard {
public:
    RideTypePaintRowGuard(int type, const TrackPaintElementTable* table);
    RideTypePaintRowGuard(int type, const TrackPaintDeclaration* declaration);
    ~RideTypePaintRowGuard();
    RideTypePaintRowGuard(const RideTypePaintRowGuard&) = delete;
    RideTypePaintRowGuard& operator=(const RideTypePaintRowGuard&) = delete;

private:
    RideTypePaintRowGuard(int type, const TrackPaintElementTable* table, const TrackPaintDeclaration* declaration);

    int m_Type;
    const TrackPaintElementTable* m_Previous;
    const TrackPaintDeclaration* m_PreviousDeclaration;
    bool m_PreviousSet;
};
