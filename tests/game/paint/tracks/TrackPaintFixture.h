#pragma once
// The painter tests' world: the land test's park with one ride (its type, object, colours,
// station entrances and exits, lifecycle, trains, raw fields), a vehicle and guests in the
// sprite pool, the tick counter, the view (rotation, zoom, paint flags) and a 3 x 3 block
// of tiles whose elements are laid through the map. Paint() runs one element through the
// track dispatch with the tile's support state as the land left it and records the
// painter's calls (m_Log); PaintTile() paints a whole tile for real (land first) for the
// tests that read the structs back: boxes, child chains and the kinds picking reports.
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/paint/paint_session.h"
#include "game/rides/ride_object.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/paint/tracks/TrackPaintLog.h"

struct Vehicle;
struct Peep;

// The ride's colour words while nothing is a ghost: all four differ.
constexpr uint8_t TRACK_PAINT_TEST_MAIN = 3;
constexpr uint8_t TRACK_PAINT_TEST_ADDITIONAL = 7;
constexpr uint8_t TRACK_PAINT_TEST_SUPPORTS = 9;
constexpr uint32_t TRACK_PAINT_TEST_T =
    uint32_t(TRACK_PAINT_TEST_MAIN) << 19 | uint32_t(TRACK_PAINT_TEST_ADDITIONAL) << 24 | 0xA0000000u;
constexpr uint32_t TRACK_PAINT_TEST_S = uint32_t(TRACK_PAINT_TEST_SUPPORTS) << 19 | 0x20000000u;
constexpr uint32_t TRACK_PAINT_TEST_3 = 0x20000000u;
constexpr uint32_t TRACK_PAINT_TEST_4 = 0x20C00000u;
// The object's first image.
constexpr uint32_t TRACK_PAINT_TEST_OBJECT_IMAGE = 40000;

// The states of an element's own bits that painters read (lift, alternate form, cable-lift
// run, block closed, station signal, countdown, a station past the ride's four), each set
// on an element whose bits are clear; the first is the plain element.
struct TrackPaintElementVariant {
    const char* m_Name;
    void (*m_Set)(TileElement* element);
};
extern const TrackPaintElementVariant TRACK_PAINT_ELEMENT_VARIANTS[9];
// Clears those bits again.
void track_paint_clear_variant(TileElement* element);

class TrackPaintFixture : public LandTest {
public:
    static constexpr int COL = 70;  // the centre tile of the 3 x 3 block
    static constexpr int ROW = 70;
    static constexpr int RIDE = 3;
    static constexpr int LAND = 8;  // land height steps under the block

    void SetUp() override;
    void TearDown() override;

    // ---- The ride (census variants and sweeps set it too) ----
    Ride& TheRide();
    void SetRideType(int type);
    // Station `station`'s entrance and exit tiles (keys x | y << 8; 0xFFFF none).
    void SetStation(int station, uint16_t entrance, uint16_t exit);
    static uint16_t Key(int col, int row) { return uint16_t(col | row << 8); }
    // A byte of the ride record by offset (fields the painters read raw).
    uint8_t& RideByte(size_t offset);
    // The head car of train `train` (trains built); further calls give other trains.
    Vehicle* AddTrain(int train = 0);
    Peep* AddGuest();
    void SetTicks(uint32_t ticks);

    // ---- The map ----
    // A track element of the ride on tile (COL + dx, ROW + dy), base `base` steps.
    TileElement* Track(int type, int direction = 0, int sequence = 0, int base = LAND + 4, int dx = 0, int dy = 0);
    // The land under the block: height in steps, slope, painted before the track (general
    // flags bit 0) or not.
    void SetLand(int base, int slope = 0);
    // Which tile of the block the painters are at: tiles alternate for the checkerboard supports.
    static int Parity(int dx, int dy) { return (((COL + dx) ^ (ROW + dy)) & 1); }

    // ---- Painting ----
    // The element through paint_track_element on its tile's session; m_Log holds the calls.
    // The same in two steps: the tile's session and support state, then the dispatch.
    void Paint(TileElement* element);
    void PaintPrepare(TileElement* element);
    void PaintRun(TileElement* element);
    // The same for a direct call of the painter (type, direction d, height h, sequence s)
    // of the ride type's row, past the dispatch's bounds.
    void Paint(int type, int d, int h, int s, TileElement* element);
    // Tile (COL + dx, ROW + dy) painted as the view does (land first); the structs after.
    void PaintTile(int dx = 0, int dy = 0);
    std::vector<const PaintStruct*> Structs() const;
    // The child chain of a struct (itself first).
    static std::vector<const PaintStruct*> Chain(const PaintStruct* first);

    // The session for tile (COL + dx, ROW + dy): rotation, zoom, flags, a target over all.
    void BeginTile(int dx, int dy);
    // The support block as the land leaves it for an element above it, and the tile's surface
    // as the land painter leaves it (g_PaintTileSurface) when the land was painted first.
    void LandSupports();

    int m_Rotation = 0;
    int m_Zoom = 0;
    uint16_t m_PaintFlags = 0;
    bool m_LandPainted = true;  // the land was painted before the element (bit 0, the tile's surface)
    bool m_Preview = false;     // the construction preview's tile (bit 1)
    int m_LandBase = LAND;
    int m_LandSlope = 0;
    DrawingTarget m_Target{};
    TrackPaintRecorder m_Log;
    std::vector<uint8_t> m_Object = std::vector<uint8_t>(RIDE_OBJECT_RECORD_BYTES, 0);

private:
    static const uint8_t* Object(int slot);
    static TrackPaintFixture* s_Current;
    RideObjectLookupGuard* m_Objects = nullptr;
};
