#pragma once
// Track styles by family: which model each ride type's track is drawn from, and the models
// themselves, each a cross-section swept along a piece's centre line (rails, ties, spines,
// troughs, beams, decks) with the fittings the painters' variant images name (lift chains,
// brakes, boosters, block brakes, the cable lift).
#include <cstdint>
#include <vector>

#include "tools/assetgen/ContentRaster.h"

enum ContentTrackFamily : uint8_t {
    CONTENT_FAMILY_TUBULAR,    // two round rails on cross ties over a round spine
    CONTENT_FAMILY_BOX,        // flat rails on a box-section beam
    CONTENT_FAMILY_WOODEN,     // a planked deck, steel strips, side boards over a lattice
    CONTENT_FAMILY_INVERTED,   // the rail above, hanging under its beam, with hangers
    CONTENT_FAMILY_SUSPENDED,  // one beam with a running rail under it and hangers
    CONTENT_FAMILY_FLYING,     // tubular rails with a third rail and wide saddle ties
    CONTENT_FAMILY_BOBSLEIGH,  // a half-pipe
    CONTENT_FAMILY_MINE,       // steel rails on wooden ties
    CONTENT_FAMILY_MOUSE,      // a narrow flat plate with its rails and guides
    CONTENT_FAMILY_WATER,      // a trough holding water
    CONTENT_FAMILY_RAILWAY,    // sleepers and two rails on ballast
    CONTENT_FAMILY_BEAM,       // one elevated beam
    CONTENT_FAMILY_CABLE,      // cables high between towers, or a rail slung under them
    CONTENT_FAMILY_KART,       // tarmac between kerbs
    CONTENT_FAMILY_VINTAGE,    // a road with a guide rail between low kerbs
    CONTENT_FAMILY_GOLF,       // a green between wooden borders
    CONTENT_FAMILY_TOWER,      // a lattice mast
    CONTENT_FAMILY_MAZE,       // hedges
    CONTENT_FAMILY_COUNT,
    CONTENT_FAMILY_NONE = 255,  // flat rides, shops: no track
};
const char* content_track_family_name(int family);

// A ride type's style: its family and the family's parameters.
struct ContentTrackStyle {
    uint8_t m_Family = CONTENT_FAMILY_NONE;
    uint8_t m_Form = 0;     // the family's form: water 0 channel, 1 log, 2 rapids, 3 slide, 4 buoys;
                            // mouse 1 wooden; cable 0 cables, 1 slung rail
    float m_HalfWidth = 0;  // troughs and greens: half the inside width (units)
    // How far over the element the painters draw the track (the rail overhead), upright and
    // in the alternate form.
    float m_Raise = 0;
    float m_AlternateRaise = 0;
};
// The style of a ride type (CONTENT_FAMILY_NONE outside 0-90 and for rides without track).
const ContentTrackStyle& content_track_style(int ride_type);

// How far over the model's centre line the wheels of the cars that ride on it run (the top
// of its rails, its beam, its deck); a negative for the models no car stands on (troughs,
// roads, the rail overhead, cables, towers).
float content_track_running_height(const ContentTrackStyle& style);

// How far over the model's centre line the floor of a car `half_width` across that floats or
// slides in its channel lies (on the trough's water, where it fits in the half-pipe or the
// chute); below -50 for the models without one.
float content_track_channel_floor(const ContentTrackStyle& style, float half_width);

// The fittings an image shows, from the piece and the element bits it was first drawn with.
enum : uint16_t {
    CONTENT_FIT_LIFT = 1 << 0,             // a chain up the middle
    CONTENT_FIT_CABLE_LIFT = 1 << 1,       // a cable on pulleys
    CONTENT_FIT_BRAKES = 1 << 2,           // brake fins
    CONTENT_FIT_BLOCK = 1 << 3,            // a block brake's fins and its signal
    CONTENT_FIT_BLOCK_CLOSED = 1 << 4,     // the signal at red
    CONTENT_FIT_BOOSTER = 1 << 5,          // drive tyres
    CONTENT_FIT_ALTERNATE = 1 << 6,        // the alternate (inverted) form
    CONTENT_FIT_STATION = 1 << 7,          // a station's track: brake fins, no chain
    CONTENT_FIT_FIXED_COLOURS = 1 << 8,    // drawn with a fixed colour word: no remap colours
    CONTENT_FIT_SUPPORTS_COLOUR = 1 << 9,  // drawn with the supports word: remap 1 only
    CONTENT_FIT_HUNG_CARS = 1 << 10,       // reached by an inverted ride: nothing across under its rails
    CONTENT_FIT_STATION_FLOOR = 1 << 11,   // reached by station pieces only: a floor across the tile
};

// A clip that asks no side of the line.
constexpr float CONTENT_TRACK_NEAR_ANY = -1e9f;
constexpr float CONTENT_TRACK_FAR_ANY = 1e9f;

// The painter-frame clip a model part must lie inside; with m_NearFrom, a part must also lie
// that far or farther across the line on the side towards the viewer (a channel's near wall),
// with m_NearTo no farther (below 0: on the far side; a far rail of a curve).
struct ContentTrackClip {
    float m_A0, m_A1, m_B0, m_B1, m_Z0, m_Z1;
    float m_NearFrom = CONTENT_TRACK_NEAR_ANY;
    float m_NearTo = CONTENT_TRACK_FAR_ANY;
    bool Holds(const ContentPoint& p) const {
        return p.m_A >= m_A0 && p.m_A <= m_A1 && p.m_B >= m_B0 && p.m_B <= m_B1 && p.m_Z >= m_Z0 && p.m_Z <= m_Z1;
    }
};

// Draws the model of `style` with `fittings` along the centre line `path` (painter frame of
// the canvas, a point every two units or so) with its roll (degrees, left positive), each
// part only where it lies inside the clip. True when anything was drawn.
bool content_draw_track_model(ContentCanvas& canvas, const ContentTrackClip& clip, const ContentTrackStyle& style,
                              uint16_t fittings, const std::vector<ContentPoint>& path, const std::vector<float>& roll);

// How far the model reaches from its centre line: across, above and below (units).
struct ContentTrackReach {
    float m_Across, m_Above, m_Below;
};
ContentTrackReach content_track_model_reach(const ContentTrackStyle& style);

// The lines along a model that must stay joined when drawn zoomed out (its rails, the
// beam, a trough's walls), at (across, above) from the centre line, and whether each is in
// the main colour (else anything of the track marks it: a cable, kerbs of two colours).
struct ContentTrackRail {
    float m_Across, m_Above;
    bool m_Main;
};
std::vector<ContentTrackRail> content_track_model_rails(const ContentTrackStyle& style);

// How far to each side of the centre line the part a model carries its rails on reaches (a
// box beam, the ties of a tubular or mine track); 0 for the models with none.
float content_track_model_keel(const ContentTrackStyle& style);

// The value the water material is drawn with before a model's water is turned into the
// cycles (a ramp no model draws with otherwise), and that turning: each pixel of the water
// ramp takes its phase in the cycle by its place.
constexpr int CONTENT_TRACK_WATER_RAMP = 15;
void content_track_water_cycles(ContentCanvas& canvas);
