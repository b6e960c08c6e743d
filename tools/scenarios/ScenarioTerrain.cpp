#include "tools/scenarios/ScenarioTerrain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>

namespace {

// ---- Words --------------------------------------------------------------------------------------

struct Word {
    const char* m_Name;
    uint32_t m_Bit;
};
constexpr Word WORDS[] = {
    {"flat", TERRAIN_FLAT},         {"rolling", TERRAIN_ROLLING}, {"hills", TERRAIN_HILLS},
    {"peaks", TERRAIN_PEAKS},       {"ridge", TERRAIN_RIDGE},     {"valley", TERRAIN_VALLEY},
    {"cliffs", TERRAIN_CLIFFS},     {"plateau", TERRAIN_PLATEAU}, {"canyon", TERRAIN_CANYON},
    {"lake", TERRAIN_LAKE},         {"lakes", TERRAIN_LAKES},     {"river", TERRAIN_RIVER},
    {"coast", TERRAIN_COAST},       {"islands", TERRAIN_ISLANDS}, {"marsh", TERRAIN_MARSH},
    {"springs", TERRAIN_SPRINGS},   {"desert", TERRAIN_DESERT},   {"forest", TERRAIN_FOREST},
    {"woods", TERRAIN_WOODS},       {"meadow", TERRAIN_MEADOW},   {"rock", TERRAIN_ROCK},
    {"ice", TERRAIN_ICE},           {"gardens", TERRAIN_GARDENS}, {"industry", TERRAIN_INDUSTRY},
    {"abstract", TERRAIN_ABSTRACT},
};

// ---- Chance and noise ---------------------------------------------------------------------------

uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

class Chance {
public:
    explicit Chance(uint32_t seed) : m_State(mix(seed * 2654435761u + 0x9E3779B9u)) {}
    uint32_t Next() {
        m_State = m_State * 1664525u + 1013904223u;
        return mix(m_State);
    }
    double Unit() { return double(Next() >> 8) / double(1u << 24); }
    int Between(int lo, int hi) { return hi <= lo ? lo : lo + int(Next() % uint32_t(hi - lo + 1)); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    uint32_t m_State;
};

// A lattice value in [-1, 1].
double lattice(uint32_t seed, int x, int y) {
    const uint32_t h = mix(seed ^ mix(uint32_t(x) * 73856093u ^ mix(uint32_t(y) * 19349663u)));
    return double(h >> 8) / double(1u << 23) - 1.0;
}

double smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise at (x, y) on a lattice `scale` units apart, in [-1, 1].
double value_noise(uint32_t seed, double x, double y, double scale) {
    const double fx = x / scale, fy = y / scale;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = smooth(fx - ix), ty = smooth(fy - iy);
    const double a = lattice(seed, ix, iy), b = lattice(seed, ix + 1, iy);
    const double c = lattice(seed, ix, iy + 1), d = lattice(seed, ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Octaves of value noise, each half the last's scale and weight; about [-1, 1].
double fbm(uint32_t seed, double x, double y, double scale, int octaves) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * value_noise(seed + uint32_t(o) * 1013u, x, y, scale);
        total += weight;
        weight *= 0.5;
        scale *= 0.5;
    }
    return sum / total;
}

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Distance from a point to a segment.
double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len = dx * dx + dy * dy;
    double t = len > 0 ? ((px - ax) * dx + (py - ay) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = ax + t * dx - px, qy = ay + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

// ---- The planner --------------------------------------------------------------------------------

constexpr int MIN_STEP = 1;   // a base of 2 height units
constexpr int MAX_STEP = 28;  // well below the highest base a slope may stand on
constexpr int NONE = 1 << 20;

struct WaterBody {
    std::vector<int> m_Tiles;   // tile indices
    std::vector<int> m_Levels;  // per tile
};

class Planner {
public:
    Planner(const TerrainRequest& r, TerrainPlan& p)
        : m_R(r), m_P(p), m_N(r.m_Size), m_V(m_N + 1), m_Rand(r.m_Seed), m_Words(r.m_Words) {}

    bool Run(std::string& why);

private:
    int T(int x, int y) const { return y * m_N + x; }
    int Vx(int x, int y) const { return y * m_V + x; }
    bool Playable(int x, int y) const { return x >= 1 && y >= 1 && x <= m_N - 2 && y <= m_N - 2; }
    bool Has(uint32_t bits) const { return (m_Words & bits) != 0; }
    // The vertex at corner k of tile (x, y).
    int CornerVertex(int x, int y, int k) const { return Vx(x + TERRAIN_CORNER_DX[k], y + TERRAIN_CORNER_DY[k]); }

    void Distances();
    double KeepDistance(double x, double y) const;  // from the keep, in tiles
    double CoreDistance(double x, double y) const;  // from the core
    bool FarFromCore(double x, double y, double margin) const {
        return CoreDistance(x, y) > m_R.m_CoreRadius + margin && KeepDistance(x, y) > margin * 0.6 + 2;
    }
    // A point of the map at least `margin` tiles from the core and `edge` from the map edge.
    bool PickFarPoint(double margin, int edge, double& x, double& y);
    // Such a point whose disc of `r` tiles comes within the water's reach (false where the
    // request names no place to reach).
    bool PickNearPoint(double margin, int edge, double r, double& x, double& y);

    void Field();
    void Hills();
    void Ridges();
    void Valleys();
    void Dunes();
    void Blobs(int count, double r_lo, double r_hi, int lift_lo, int lift_hi, double margin);
    void Canyon();
    void Sea();
    void Lakes();
    void Marsh();
    void River();
    bool RiverBy(bool near);
    int OpenEdge(char side, double along, const std::vector<double>& cost) const;
    bool Route(int from, int to, const std::vector<double>& cost, std::vector<int>& path, int& reached) const;
    double CoreReach(int x, int y) const;  // straight-line distance from the core
    int Span() const;                      // the planned land's highest less its lowest step
    bool Lake(double cx, double cy, double r, int level_bias, int depth);
    void Commit(const WaterBody& body);
    bool WaterFits(const std::vector<int>& tiles, int level, bool by_cliffs = false) const;
    void Heights();
    void Wetness();
    void Surfaces();
    void Woods();

    const TerrainRequest& m_R;
    TerrainPlan& m_P;
    const int m_N;
    const int m_V;  // vertices a side
    Chance m_Rand;
    uint32_t m_Words;

    std::vector<int> m_KeepD;      // per tile: Chebyshev distance to the keep
    std::vector<int> m_CoreD;      // and to the core
    std::vector<double> m_F;       // per vertex: the shaped land, steps above the ground
    std::vector<int> m_Lift;       // per tile: steps added to its corners (cliffs)
    std::vector<int> m_Level;      // per tile: water level of a placed body (0 none)
    std::vector<int> m_Kind;       // per tile: 1 sea, 2 lake, 3 river, 4 pond
    std::vector<int> m_Upper;      // per vertex: highest it may be
    std::vector<int> m_Lower;      // per vertex: lowest it may be
    std::vector<int> m_H;          // per vertex: the height in steps
    std::vector<uint8_t> m_Shore;  // per tile: 1 when it touches water
};

bool Planner::Run(std::string& why) {
    if (m_N < 16) {
        why = "the map is too small for a landscape";
        return false;
    }
    for (const TerrainRect& k : m_R.m_Keep)
        if (k.m_X0 < 1 || k.m_Y0 < 1 || k.m_X1 > m_N - 2 || k.m_Y1 > m_N - 2) {
            why = "the flat land kept for the entrance leaves the map";
            return false;
        }
    m_P = TerrainPlan{};
    m_P.m_Size = m_N;
    m_P.m_Corners.assign(size_t(m_N) * m_N * 4, 0);
    m_P.m_Water.assign(size_t(m_N) * m_N, 0);
    m_P.m_Style.assign(size_t(m_N) * m_N, TERRAIN_STYLE_GRASS);
    m_P.m_Wood.assign(size_t(m_N) * m_N, 0);
    m_Lift.assign(size_t(m_N) * m_N, 0);
    m_Level.assign(size_t(m_N) * m_N, 0);
    m_Kind.assign(size_t(m_N) * m_N, 0);
    m_Shore.assign(size_t(m_N) * m_N, 0);
    m_F.assign(size_t(m_V) * m_V, 0.0);
    m_Upper.assign(size_t(m_V) * m_V, MAX_STEP);
    m_Lower.assign(size_t(m_V) * m_V, MIN_STEP);
    Distances();
    Field();
    // Water last of the shapes: its levels follow the land it lies in.
    if (Has(TERRAIN_COAST | TERRAIN_ISLANDS))
        Sea();
    if (Has(TERRAIN_LAKE | TERRAIN_LAKES | TERRAIN_SPRINGS))
        Lakes();
    if (Has(TERRAIN_MARSH))
        Marsh();
    if (Has(TERRAIN_RIVER))
        River();
    Heights();
    // Land that is not flat by name spans at least six steps: a hill more where it falls short.
    for (int more = 0; more < 3 && !Has(TERRAIN_FLAT | TERRAIN_MARSH) && Span() < 6; ++more) {
        double cx = 0, cy = 0;
        if (!PickFarPoint(8, 4, cx, cy))
            break;
        const double r = m_Rand.Range(6, 9), h = m_Rand.Range(6, 8);
        for (int y = 0; y < m_V; ++y)
            for (int x = 0; x < m_V; ++x) {
                const double d2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (r * r);
                if (m_Upper[size_t(Vx(x, y))] > m_R.m_Ground || m_Lower[size_t(Vx(x, y))] != m_R.m_Ground)
                    m_F[size_t(Vx(x, y))] += h * std::exp(-d2 * 1.6);
            }
        Heights();
    }
    Wetness();
    Surfaces();
    Woods();
    return true;
}

int Planner::Span() const {
    int low = MAX_STEP, high = MIN_STEP;
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            low = std::min(low, m_P.Low(x, y));
            high = std::max(high, m_P.High(x, y));
        }
    return high - low;
}

void Planner::Distances() {
    const auto fill = [&](const std::vector<TerrainRect>& rects, std::vector<int>& out) {
        out.assign(size_t(m_N) * m_N, NONE);
        for (int y = 0; y < m_N; ++y)
            for (int x = 0; x < m_N; ++x)
                for (const TerrainRect& r : rects) {
                    const int dx = std::max({r.m_X0 - x, 0, x - r.m_X1});
                    const int dy = std::max({r.m_Y0 - y, 0, y - r.m_Y1});
                    out[size_t(T(x, y))] = std::min(out[size_t(T(x, y))], std::max(dx, dy));
                }
    };
    fill(m_R.m_Keep, m_KeepD);
    fill(m_R.m_Core.empty() ? m_R.m_Keep : m_R.m_Core, m_CoreD);
}

double Planner::KeepDistance(double x, double y) const {
    const int tx = std::clamp(int(x), 0, m_N - 1), ty = std::clamp(int(y), 0, m_N - 1);
    return m_KeepD[size_t(T(tx, ty))];
}

double Planner::CoreDistance(double x, double y) const {
    const int tx = std::clamp(int(x), 0, m_N - 1), ty = std::clamp(int(y), 0, m_N - 1);
    return m_CoreD[size_t(T(tx, ty))];
}

bool Planner::PickFarPoint(double margin, int edge, double& x, double& y) {
    for (int attempt = 0; attempt < 60; ++attempt) {
        x = m_Rand.Range(edge, m_N - 1 - edge);
        y = m_Rand.Range(edge, m_N - 1 - edge);
        if (FarFromCore(x, y, margin))
            return true;
    }
    return false;
}

bool Planner::PickNearPoint(double margin, int edge, double r, double& x, double& y) {
    if (m_R.m_WaterX < 0 || m_R.m_WaterY < 0)
        return false;
    const double span = r + TERRAIN_WATER_REACH;
    const double x0 = std::max<double>(edge, m_R.m_WaterX - span),
                 x1 = std::min<double>(m_N - 1 - edge, m_R.m_WaterX + span);
    const double y0 = std::max<double>(edge, m_R.m_WaterY - span),
                 y1 = std::min<double>(m_N - 1 - edge, m_R.m_WaterY + span);
    if (x0 >= x1 || y0 >= y1)
        return false;
    for (int attempt = 0; attempt < 60; ++attempt) {
        x = m_Rand.Range(x0, x1);
        y = m_Rand.Range(y0, y1);
        if (std::hypot(x - m_R.m_WaterX, y - m_R.m_WaterY) - r <= TERRAIN_WATER_REACH && FarFromCore(x, y, margin))
            return true;
    }
    return false;
}

// ---- The shapes ---------------------------------------------------------------------------------

void Planner::Field() {
    // The ground's own roughness, then the named shapes on it.
    double amp = 1.6, scale = 14;
    if (Has(TERRAIN_FLAT))
        amp = 0.45, scale = 10;
    else if (Has(TERRAIN_MARSH))
        amp = 0.8, scale = 9;
    else if (Has(TERRAIN_HILLS | TERRAIN_PEAKS | TERRAIN_VALLEY))
        amp = 2.4, scale = 16;
    else if (Has(TERRAIN_ROLLING | TERRAIN_MEADOW))
        amp = 2.2, scale = 15;
    const uint32_t seed = m_R.m_Seed * 31u + 7u;
    for (int y = 0; y < m_V; ++y)
        for (int x = 0; x < m_V; ++x)
            m_F[size_t(Vx(x, y))] = amp * fbm(seed, x, y, scale, 3) + (Has(TERRAIN_FLAT) ? 0 : 0.6);
    if (Has(TERRAIN_HILLS | TERRAIN_PEAKS | TERRAIN_ROLLING))
        Hills();
    if (Has(TERRAIN_RIDGE))
        Ridges();
    if (Has(TERRAIN_VALLEY))
        Valleys();
    if (Has(TERRAIN_DESERT))
        Dunes();
    if (Has(TERRAIN_PLATEAU))
        Blobs(m_Rand.Between(1, 2), 6, 10, 3, 5, 4);
    if (Has(TERRAIN_CLIFFS))
        Blobs(m_Rand.Between(2, 4), 2.5, 5, 2, 4, 3);
    if (Has(TERRAIN_CANYON))
        Canyon();
    // Flat round the entrance and the plaza, the shapes fading in beyond.
    for (int y = 0; y < m_V; ++y)
        for (int x = 0; x < m_V; ++x) {
            int core = NONE, keep = NONE;
            for (int k = 0; k < 4; ++k) {
                const int tx = std::clamp(x - TERRAIN_CORNER_DX[k], 0, m_N - 1);
                const int ty = std::clamp(y - TERRAIN_CORNER_DY[k], 0, m_N - 1);
                core = std::min(core, m_CoreD[size_t(T(tx, ty))]);
                keep = std::min(keep, m_KeepD[size_t(T(tx, ty))]);
            }
            const double wc = smooth(clamp01(double(core - m_R.m_CoreRadius) / m_R.m_CoreFade));
            const double wk = smooth(clamp01(double(keep - 1) / 5.0));
            double& f = m_F[size_t(Vx(x, y))];
            f *= std::min(wc, wk);
            if (core <= m_R.m_CoreRadius || keep <= 1) {
                m_Upper[size_t(Vx(x, y))] = m_R.m_Ground;
                m_Lower[size_t(Vx(x, y))] = m_R.m_Ground;
            }
        }
}

void Planner::Hills() {
    const bool peaks = Has(TERRAIN_PEAKS);
    const int count = peaks ? m_Rand.Between(2, 3) : Has(TERRAIN_HILLS) ? m_Rand.Between(3, 5) : m_Rand.Between(2, 4);
    for (int i = 0; i < count; ++i) {
        const double r = peaks ? m_Rand.Range(8, 13) : m_Rand.Range(5, 9);
        const double h = peaks ? m_Rand.Range(9, 13) : Has(TERRAIN_HILLS) ? m_Rand.Range(5, 8) : m_Rand.Range(3, 5);
        double cx = 0, cy = 0;
        if (!PickFarPoint(r * 0.6 + 3, 2, cx, cy))
            continue;
        for (int y = 0; y < m_V; ++y)
            for (int x = 0; x < m_V; ++x) {
                const double dx = x - cx, dy = y - cy;
                const double d2 = (dx * dx + dy * dy) / (r * r);
                m_F[size_t(Vx(x, y))] += h * std::exp(-d2 * 1.6);
            }
    }
}

void Planner::Ridges() {
    const int count = m_Rand.Between(1, 2);
    for (int i = 0; i < count; ++i) {
        double ax = 0, ay = 0;
        if (!PickFarPoint(6, 3, ax, ay))
            continue;
        // The far end: across the map, the line clear of the core.
        double bx = 0, by = 0;
        bool found = false;
        for (int attempt = 0; attempt < 40 && !found; ++attempt) {
            const double angle = m_Rand.Range(0, 6.2831853);
            const double len = m_Rand.Range(0.4, 0.7) * m_N;
            bx = std::clamp(ax + std::cos(angle) * len, 2.0, m_N - 3.0);
            by = std::clamp(ay + std::sin(angle) * len, 2.0, m_N - 3.0);
            found = true;
            for (int s = 0; s <= 20 && found; ++s) {
                const double t = s / 20.0;
                found = FarFromCore(ax + (bx - ax) * t, ay + (by - ay) * t, 4);
            }
        }
        if (!found)
            continue;
        const double h = m_Rand.Range(6, 10), w = m_Rand.Range(6, 9);
        const uint32_t seed = m_R.m_Seed * 17u + uint32_t(i);
        for (int y = 0; y < m_V; ++y)
            for (int x = 0; x < m_V; ++x) {
                const double d = segment_distance(x, y, ax, ay, bx, by);
                if (d >= w)
                    continue;
                const double crest = 0.75 + 0.25 * value_noise(seed, x, y, 7);
                m_F[size_t(Vx(x, y))] += h * crest * std::pow(1 - d / w, 1.4);
            }
    }
}

void Planner::Valleys() {
    // A broad trough across the map beside the core, with the land raised on its flanks.
    double ax = 0, ay = 0;
    if (!PickFarPoint(7, 3, ax, ay))
        return;
    const double angle = m_Rand.Range(0, 6.2831853);
    const double bx = ax + std::cos(angle) * m_N, by = ay + std::sin(angle) * m_N;
    const double cx = ax - std::cos(angle) * m_N, cy = ay - std::sin(angle) * m_N;
    const double depth = m_Rand.Range(4, 6), w = m_Rand.Range(6, 9);
    for (int y = 0; y < m_V; ++y)
        for (int x = 0; x < m_V; ++x) {
            const double d = segment_distance(x, y, cx, cy, bx, by);
            double& f = m_F[size_t(Vx(x, y))];
            if (d < w)
                f -= depth * smooth(1 - d / w);
            else if (d < 3 * w)
                f += 0.6 * depth * std::sin((d - w) / (2 * w) * 3.14159);
        }
}

void Planner::Dunes() {
    const uint32_t seed = m_R.m_Seed * 13u + 5u;
    for (int y = 0; y < m_V; ++y)
        for (int x = 0; x < m_V; ++x) {
            const double n = 1 - std::fabs(value_noise(seed, x + 0.7 * y, y - 0.3 * x, 9));
            m_F[size_t(Vx(x, y))] += 2.2 * n * n - 0.6;
        }
}

// Raised blobs of tiles: outcrops and plateaus, their sides cliffs.
void Planner::Blobs(int count, double r_lo, double r_hi, int lift_lo, int lift_hi, double margin) {
    for (int i = 0; i < count; ++i) {
        const double r = m_Rand.Range(r_lo, r_hi);
        double cx = 0, cy = 0;
        if (!PickFarPoint(r + margin, 3, cx, cy))
            continue;
        const int lift = m_Rand.Between(lift_lo, lift_hi);
        const uint32_t seed = m_R.m_Seed * 101u + uint32_t(i) * 7u;
        for (int y = 1; y <= m_N - 2; ++y)
            for (int x = 1; x <= m_N - 2; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double d = std::sqrt(dx * dx + dy * dy) / r + 0.35 * value_noise(seed, x, y, 4);
                if (d < 1 && m_CoreD[size_t(T(x, y))] > m_R.m_CoreRadius + 2 && m_KeepD[size_t(T(x, y))] > 3)
                    m_Lift[size_t(T(x, y))] = std::max(m_Lift[size_t(T(x, y))], lift);
            }
    }
}

void Planner::Canyon() {
    // High land all round with a winding floor through it, the core on the floor.
    double ax = 0, ay = 0;
    if (!PickFarPoint(4, 3, ax, ay))
        return;
    const double angle = m_Rand.Range(0, 6.2831853);
    const double bx = ax + std::cos(angle) * m_N, by = ay + std::sin(angle) * m_N;
    const double cx = ax - std::cos(angle) * m_N, cy = ay - std::sin(angle) * m_N;
    const double w = m_Rand.Range(5, 7);
    const int lift = m_Rand.Between(4, 6);
    const uint32_t seed = m_R.m_Seed * 43u + 3u;
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const double d = segment_distance(x + 0.5, y + 0.5, cx, cy, bx, by) + 3 * value_noise(seed, x, y, 9);
            if (d > w && m_CoreD[size_t(T(x, y))] > m_R.m_CoreRadius + 3 && m_KeepD[size_t(T(x, y))] > 3)
                m_Lift[size_t(T(x, y))] = std::max(m_Lift[size_t(T(x, y))], lift);
        }
}

// ---- Water --------------------------------------------------------------------------------------

// Whether water at `level` on these tiles keeps off the flat land and the raised tiles, with
// room for its banks to meet the ground.
bool Planner::WaterFits(const std::vector<int>& tiles, int level, bool by_cliffs) const {
    const int need = std::abs(m_R.m_Ground - level) + 4;
    for (int t : tiles) {
        const int x = t % m_N, y = t / m_N;
        if (!Playable(x, y) || m_Level[size_t(t)] != 0)
            return false;
        if (m_KeepD[size_t(t)] < need || m_CoreD[size_t(t)] < m_R.m_CoreRadius + need - 2)
            return false;
        if (m_Lift[size_t(t)] != 0)
            return false;
        // Waters of different levels never meet: the higher one's banks would be too low.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const int nx = std::clamp(x + dx, 0, m_N - 1), ny = std::clamp(y + dy, 0, m_N - 1);
                const int other = m_Level[size_t(T(nx, ny))];
                if (other != 0 && other != level)
                    return false;
            }
        // A lake keeps off raised ground; a river may run along its foot.
        for (int dy = -2; dy <= 2 && !by_cliffs; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int nx = std::clamp(x + dx, 0, m_N - 1), ny = std::clamp(y + dy, 0, m_N - 1);
                if (m_Lift[size_t(T(nx, ny))] != 0)
                    return false;
            }
    }
    return !tiles.empty();
}

// The body's tiles take their levels; their corners go below the water and the land round
// them (the bank) comes up to it.
void Planner::Commit(const WaterBody& body) {
    std::vector<uint8_t> in(size_t(m_N) * m_N, 0);
    for (size_t i = 0; i < body.m_Tiles.size(); ++i) {
        in[size_t(body.m_Tiles[i])] = 1;
        m_Level[size_t(body.m_Tiles[i])] = body.m_Levels[i];
    }
    // Depth: a step under the surface at the edge, up to three in the middle.
    std::vector<int> depth(size_t(m_N) * m_N, 0);
    for (int t : body.m_Tiles) {
        const int x = t % m_N, y = t / m_N;
        int d = 3;
        for (int r = 1; r <= 3 && d == 3; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= m_N || ny >= m_N || !in[size_t(T(nx, ny))])
                        d = std::min(d, r);
                }
        depth[size_t(t)] = d;
    }
    for (int t : body.m_Tiles) {
        const int x = t % m_N, y = t / m_N;
        const int level = m_Level[size_t(t)];
        for (int k = 0; k < 4; ++k) {
            int& u = m_Upper[size_t(CornerVertex(x, y, k))];
            u = std::min(u, std::max(MIN_STEP, level - depth[size_t(t)]));
        }
    }
    // The bank: corners of the tiles round the body that no tile of it has.
    for (int t : body.m_Tiles) {
        const int x = t % m_N, y = t / m_N;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= m_N || ny >= m_N || in[size_t(T(nx, ny))])
                    continue;
                for (int k = 0; k < 4; ++k) {
                    const int v = CornerVertex(nx, ny, k);
                    bool body_corner = false;
                    for (int ey = -1; ey <= 0 && !body_corner; ++ey)
                        for (int ex = -1; ex <= 0 && !body_corner; ++ex) {
                            const int bx = v % m_V + ex, by = v / m_V + ey;
                            body_corner = bx >= 0 && by >= 0 && bx < m_N && by < m_N && in[size_t(T(bx, by))];
                        }
                    if (!body_corner)
                        m_Lower[size_t(v)] = std::max(m_Lower[size_t(v)], m_Level[size_t(t)]);
                }
            }
    }
}

void Planner::Sea() {
    // Coast: the sea along a side beside the entrance's; islands: the sea all round,
    // the park on its own island joined to the map edge by the entrance's way out.
    const bool islands = Has(TERRAIN_ISLANDS);
    const int level = m_R.m_Ground - 2;
    char side = 'n';
    {
        // A side beside the entrance's, the one the park's plaza lies nearer: across the map
        // from the entrance the shore was some forty tiles from it, and a park by the sea had
        // its sea out of reach. The draws stay as they were, so the rest of the land is too.
        if (m_Rand.Between(0, 2) == 0)
            m_Rand.Next();
        const std::vector<TerrainRect>& rects = m_R.m_Core.empty() ? m_R.m_Keep : m_R.m_Core;
        const int cx = rects.empty() ? m_N / 2 : (rects[0].m_X0 + rects[0].m_X1) / 2;
        const int cy = rects.empty() ? m_N / 2 : (rects[0].m_Y0 + rects[0].m_Y1) / 2;
        if (m_R.m_GateSide == 'n' || m_R.m_GateSide == 's')
            side = 2 * cx < m_N ? 'w' : 'e';
        else
            side = 2 * cy < m_N ? 'n' : 's';
    }
    const uint32_t seed = m_R.m_Seed * 59u + 11u;
    std::vector<double> isle_x, isle_y, isle_r;
    if (islands) {
        const int count = m_Rand.Between(2, 4);
        for (int i = 0; i < count * 4 && int(isle_x.size()) < count; ++i) {
            const double r = m_Rand.Range(3, 6.5);
            double cx = 0, cy = 0;
            if (!PickFarPoint(r + 8, int(r) + 3, cx, cy))
                continue;
            bool apart = true;
            for (size_t j = 0; j < isle_x.size(); ++j)
                apart = apart && std::hypot(cx - isle_x[j], cy - isle_y[j]) > r + isle_r[j] + 3;
            if (!apart)
                continue;
            isle_x.push_back(cx);
            isle_y.push_back(cy);
            isle_r.push_back(r);
        }
    }
    WaterBody sea;
    const int need = std::abs(m_R.m_Ground - level) + 4;
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int t = T(x, y);
            bool wet = false;
            if (islands) {
                // Land: the park's island round the core, the other islands, the causeway.
                const double wobble = 4 * fbm(seed, x, y, 9, 2);
                bool land = CoreReach(x, y) + wobble < m_R.m_CoreRadius + need + 5 || m_KeepD[size_t(t)] < need;
                for (size_t j = 0; j < isle_x.size() && !land; ++j)
                    land = std::hypot(x + 0.5 - isle_x[j], y + 0.5 - isle_y[j]) / isle_r[j] +
                               0.3 * value_noise(seed + 5, x, y, 3) <
                           1;
                wet = !land;
            } else {
                const int from_edge = side == 'n'   ? y - 1
                                      : side == 's' ? m_N - 2 - y
                                      : side == 'w' ? x - 1
                                                    : m_N - 2 - x;
                const int along = side == 'n' || side == 's' ? x : y;
                const double shore = m_N * (0.24 + 0.07 * fbm(seed, along, 0.5, 12, 2));
                wet = from_edge < shore;
            }
            if (wet && m_KeepD[size_t(t)] >= need && m_CoreD[size_t(t)] >= m_R.m_CoreRadius + need - 2 &&
                m_Lift[size_t(t)] == 0) {
                sea.m_Tiles.push_back(t);
                sea.m_Levels.push_back(level);
            }
        }
    // The land falls gently to the beach; cliffs stay where they stand.
    std::vector<uint8_t> in(size_t(m_N) * m_N, 0);
    for (int t : sea.m_Tiles)
        in[size_t(t)] = 1;
    std::vector<int> dist(size_t(m_N) * m_N, NONE);
    std::queue<int> todo;
    for (int t : sea.m_Tiles) {
        dist[size_t(t)] = 0;
        todo.push(t);
    }
    while (!todo.empty()) {
        const int t = todo.front();
        todo.pop();
        const int x = t % m_N, y = t / m_N;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
            if (nx < 0 || ny < 0 || nx >= m_N || ny >= m_N || dist[size_t(T(nx, ny))] != NONE)
                continue;
            dist[size_t(T(nx, ny))] = dist[size_t(t)] + 1;
            todo.push(T(nx, ny));
        }
    }
    const bool cliffs = Has(TERRAIN_CLIFFS);
    for (int y = 0; y < m_V; ++y)
        for (int x = 0; x < m_V; ++x) {
            const int d = dist[size_t(T(std::min(x, m_N - 1), std::min(y, m_N - 1)))];
            if (d == NONE || d > 8 || cliffs)
                continue;
            double& f = m_F[size_t(Vx(x, y))];
            f = std::min(f, (level - m_R.m_Ground) + 0.7 * d);
        }
    if (sea.m_Tiles.empty())
        return;
    Commit(sea);
    for (int t : sea.m_Tiles)
        m_Kind[size_t(t)] = 1;
    if (!cliffs)
        return;
    // Sea cliffs: the land along the shore raised in one piece, its edge inland ragged.
    const int lift = m_Rand.Between(2, 4);
    const double reach = m_Rand.Range(5, 9);
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int t = T(x, y);
            const int d = dist[size_t(t)];
            if (d == 0 || d == NONE || d > reach + 3 * value_noise(seed + 9, x, y, 5))
                continue;
            if (m_CoreD[size_t(t)] > m_R.m_CoreRadius + 2 && m_KeepD[size_t(t)] > 3)
                m_Lift[size_t(t)] = std::max(m_Lift[size_t(t)], lift);
        }
}

double Planner::CoreReach(int x, int y) const {
    const std::vector<TerrainRect>& rects = m_R.m_Core.empty() ? m_R.m_Keep : m_R.m_Core;
    double best = 1e9;
    for (const TerrainRect& r : rects) {
        const double dx = std::max({double(r.m_X0 - x), 0.0, double(x - r.m_X1)});
        const double dy = std::max({double(r.m_Y0 - y), 0.0, double(y - r.m_Y1)});
        best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
    return best;
}

// A lake on the land round (cx, cy): its level the land's at its edge, `level_bias` steps off.
bool Planner::Lake(double cx, double cy, double r, int level_bias, int depth) {
    const uint32_t seed = m_R.m_Seed * 71u + uint32_t(cx * 13 + cy * 7);
    WaterBody lake;
    double edge_sum = 0;
    int edge_count = 0;
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r + 0.3 * value_noise(seed, x, y, 3.5);
            if (d < 1)
                lake.m_Tiles.push_back(T(x, y));
            else if (d < 1.3) {
                edge_sum += m_F[size_t(Vx(x, y))];
                ++edge_count;
            }
        }
    if (lake.m_Tiles.size() < 4 || edge_count == 0)
        return false;
    const int level =
        std::clamp(m_R.m_Ground + int(std::lround(edge_sum / edge_count)) + level_bias, MIN_STEP + 3, MAX_STEP - 6);
    if (!WaterFits(lake.m_Tiles, level))
        return false;
    lake.m_Levels.assign(lake.m_Tiles.size(), level);
    (void)depth;
    Commit(lake);
    for (int t : lake.m_Tiles)
        m_Kind[size_t(t)] = 2;
    return true;
}

void Planner::Lakes() {
    int count = 0, placed = 0;
    double r_lo = 3, r_hi = 6;
    if (Has(TERRAIN_LAKE))
        count = 1, r_lo = 5, r_hi = 8.5;
    if (Has(TERRAIN_LAKES))
        count += m_Rand.Between(2, 3), r_lo = std::min(r_lo, 3.5), r_hi = std::max(r_hi, 6.5);
    // Springs alone are small ponds: from the lakes' sizes they came out as wide as a lake.
    if (Has(TERRAIN_SPRINGS) && !Has(TERRAIN_LAKE | TERRAIN_LAKES))
        count += m_Rand.Between(2, 3), r_lo = 2.2, r_hi = 3.5;
    else if (Has(TERRAIN_SPRINGS))
        count += m_Rand.Between(2, 3), r_lo = std::min(r_lo, 2.2), r_hi = std::max(r_hi, 3.5);
    // The first within reach of the entrance where one fits, smaller the longer it takes to
    // find room there: anywhere, a park named for its lake had it up to forty tiles off, out
    // of reach of its paths.
    for (int attempt = 0; attempt < 40 && placed < count; ++attempt) {
        const double r = std::max(r_lo, r_hi - m_Rand.Range(0, 1) - attempt * (r_hi - r_lo) / 40);
        double cx = 0, cy = 0;
        if (PickNearPoint(r + 4, int(r) + 2, r, cx, cy) && Lake(cx, cy, r, -1, 2))
            ++placed;
    }
    for (int attempt = 0; attempt < count * 12 && placed < count; ++attempt) {
        const double r = placed == 0 ? r_hi - m_Rand.Range(0, 1) : m_Rand.Range(r_lo, r_hi);
        double cx = 0, cy = 0;
        if (!PickFarPoint(r + 4, int(r) + 2, cx, cy))
            continue;
        if (Lake(cx, cy, r, -1, 2))
            ++placed;
    }
}

void Planner::Marsh() {
    // Shallow pools in low ground.
    int placed = 0;
    const int count = m_Rand.Between(6, 10);
    // The first within reach of the entrance, as a lake's.
    for (int attempt = 0; attempt < 24 && placed == 0; ++attempt) {
        const double r = m_Rand.Range(1.6, 3.2);
        double cx = 0, cy = 0;
        if (PickNearPoint(r + 3, int(r) + 2, r, cx, cy) && Lake(cx, cy, r, 0, 1))
            ++placed;
    }
    for (int attempt = 0; attempt < count * 10 && placed < count; ++attempt) {
        const double r = m_Rand.Range(1.6, 3.2);
        double cx = 0, cy = 0;
        if (!PickFarPoint(r + 3, int(r) + 2, cx, cy))
            continue;
        if (Lake(cx, cy, r, 0, 1))
            ++placed;
    }
    for (size_t t = 0; t < m_Kind.size(); ++t)
        if (m_Kind[t] == 2)
            m_Kind[t] = 4;
}

// The open edge tile nearest `along` (0 to 1) on a side, or -1.
int Planner::OpenEdge(char side, double along, const std::vector<double>& cost) const {
    const int span = m_N - 2;
    const int want = std::clamp(int(along * (span - 1)) + 1, 1, m_N - 2);
    for (int d = 0; d < span; ++d)
        for (int sign = -1; sign <= 1; sign += 2) {
            const int a = want + sign * d;
            if (a < 1 || a > m_N - 2)
                continue;
            const int t = side == 'n' ? T(a, 1) : side == 's' ? T(a, m_N - 2) : side == 'w' ? T(1, a) : T(m_N - 2, a);
            if (cost[size_t(t)] < 1e9)
                return t;
        }
    return -1;
}

// The cheapest way from `from` to `to` (or into placed water), appended to `path`.
bool Planner::Route(int from, int to, const std::vector<double>& cost, std::vector<int>& path, int& reached) const {
    std::vector<double> best(size_t(m_N) * m_N, 1e18);
    std::vector<int> back(size_t(m_N) * m_N, -1);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    best[size_t(from)] = 0;
    open.push({0, from});
    reached = -1;
    while (!open.empty()) {
        const auto [c, t] = open.top();
        open.pop();
        if (c > best[size_t(t)])
            continue;
        if (t == to || (m_Level[size_t(t)] != 0 && t != from)) {
            reached = t;
            break;
        }
        const int x = t % m_N, y = t / m_N;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
            if (!Playable(nx, ny))
                continue;
            const int n = T(nx, ny);
            const double step = m_Level[size_t(n)] != 0 ? 1.0 : cost[size_t(n)];
            if (step >= 1e9 || c + step >= best[size_t(n)])
                continue;
            best[size_t(n)] = c + step;
            back[size_t(n)] = t;
            open.push({c + step, n});
        }
    }
    if (reached < 0)
        return false;
    std::vector<int> leg;
    for (int t = reached; t >= 0 && t != from; t = back[size_t(t)])
        leg.push_back(t);
    if (path.empty())
        leg.push_back(from);
    std::reverse(leg.begin(), leg.end());
    path.insert(path.end(), leg.begin(), leg.end());
    return true;
}

void Planner::River() {
    // Its bend within reach of the entrance where a river fits so; else anywhere (a park
    // named for its river had it up to forty tiles off, out of reach of its paths).
    for (int tries = 0; tries < 4; ++tries)
        if (RiverBy(true))
            return;
    RiverBy(false);
}

bool Planner::RiverBy(bool near) {
    // From one map edge to another (or into water already placed) by way of a point in the
    // open country, the cheapest way through low land, kept off the entrance, its way out
    // and the core: the way out reaches the map edge, so the river goes round the far side.
    const uint32_t seed = m_R.m_Seed * 83u + 1u;
    std::vector<double> cost(size_t(m_N) * m_N, 1e9);
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int t = T(x, y);
            if (m_KeepD[size_t(t)] < 4 || m_CoreD[size_t(t)] < m_R.m_CoreRadius + 3 || m_Lift[size_t(t)] != 0)
                continue;
            const double f = m_F[size_t(Vx(x, y))];
            cost[size_t(t)] = 1.0 + 2.0 * std::max(0.0, f + 3) + 2.5 * (1 + value_noise(seed, x, y, 6));
        }
    // Any two sides: the way out is closed to it, so a river from the entrance's side goes
    // round the park. A side with no open tile (a canyon's walls) gives way to the next.
    static constexpr char SIDES[4] = {'n', 'e', 's', 'w'};
    std::vector<int> path;
    int reached = -1;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int first = m_Rand.Between(0, 3);
        const int turn = m_Rand.Between(1, 3);
        int source = -1, mouth = -1, source_side = -1;
        for (int i = 0; i < 4 && source < 0; ++i) {
            source_side = (first + i) % 4;
            source = OpenEdge(SIDES[source_side], m_Rand.Range(0.2, 0.8), cost);
        }
        for (int i = 0; i < 3 && mouth < 0; ++i)
            mouth = OpenEdge(SIDES[(source_side + turn + i) % 4], m_Rand.Range(0.2, 0.8), cost);
        if (source < 0 || mouth < 0)
            continue;
        // The bend: an open tile away from the core.
        int bend = -1;
        for (int tries = 0; tries < 40 && bend < 0; ++tries) {
            double bx = 0, by = 0;
            // Near the entrance as near the core as its way may come, and a little farther
            // out than a lake's edge (a wide core leaves little room by the gate).
            if ((near ? PickNearPoint(3, 4, 3, bx, by) : PickFarPoint(8, 4, bx, by)) &&
                cost[size_t(T(int(bx), int(by)))] < 1e9)
                bend = T(int(bx), int(by));
        }
        path.clear();
        bool routed = bend >= 0 && Route(source, bend, cost, path, reached) && reached == bend &&
                      Route(bend, mouth, cost, path, reached);
        // Near the entrance only by way of the bend.
        if (!routed && !near) {
            path.clear();
            routed = Route(source, mouth, cost, path, reached);
        }
        if (!routed)
            continue;
        // Each tile once, water already placed left out.
        std::vector<int> unique;
        std::vector<uint8_t> seen(size_t(m_N) * m_N, 0);
        for (int t : path)
            if (!seen[size_t(t)] && m_Level[size_t(t)] == 0) {
                seen[size_t(t)] = 1;
                unique.push_back(t);
            }
        path.swap(unique);
        if (int(path.size()) >= m_N / 2)
            break;
        path.clear();
    }
    if (path.empty())
        return false;
    // It flows from its higher end.
    const auto ground = [&](int t) { return m_F[size_t(Vx(t % m_N, t / m_N))]; };
    const bool into_water = m_Level[size_t(reached)] != 0;
    if (!into_water && ground(path.front()) < ground(path.back()))
        std::reverse(path.begin(), path.end());
    // One level from end to end, the valleys cut down to it: the lowest ground it passes, or
    // the level of the water it runs into (two waters of different levels never touch).
    int level = MAX_STEP;
    for (int t : path)
        level = std::min(level, m_R.m_Ground + int(std::floor(ground(t))) - 1);
    level = std::max(level, MIN_STEP + 3);
    if (into_water)
        level = m_Level[size_t(reached)];
    WaterBody river;
    std::vector<uint8_t> in(size_t(m_N) * m_N, 0);
    const int wide = Has(TERRAIN_VALLEY) ? 1 : 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const int t = path[i];
        const int x = t % m_N, y = t / m_N;
        for (int dy = -wide; dy <= wide; ++dy)
            for (int dx = -wide; dx <= wide; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (!Playable(nx, ny) || in[size_t(T(nx, ny))] || m_Level[size_t(T(nx, ny))] != 0)
                    continue;
                if (cost[size_t(T(nx, ny))] >= 1e9)
                    continue;
                in[size_t(T(nx, ny))] = 1;
                river.m_Tiles.push_back(T(nx, ny));
                river.m_Levels.push_back(level);
            }
    }
    // Near the entrance the water has to stand closer to the ground's height: the lowest
    // level from there up that every tile takes.
    bool fits = false;
    for (int tried = level; tried <= std::max(level, m_R.m_Ground) && !fits; ++tried) {
        if (into_water && tried != level)
            break;
        fits = WaterFits(river.m_Tiles, tried, true);
        if (fits)
            river.m_Levels.assign(river.m_Tiles.size(), tried);
    }
    if (!fits)
        return false;
    Commit(river);
    for (int t : river.m_Tiles)
        m_Kind[size_t(t)] = 3;
    return true;
}

// ---- Heights ------------------------------------------------------------------------------------

void Planner::Heights() {
    // Rounded to steps within the bounds, then lowered where it climbs more than a step to a
    // neighbour (corner or side): every tile's corners then lie within a step of each other.
    m_H.assign(size_t(m_V) * m_V, m_R.m_Ground);
    // The bounds as envelopes a step a vertex wide, so that the lowering keeps them.
    std::vector<int> lo = m_Lower, hi = m_Upper;
    const auto spread = [&](std::vector<int>& a, bool lower) {
        for (int pass = 0; pass < 2 * m_V; ++pass) {
            bool changed = false;
            for (int sweep = 0; sweep < 2; ++sweep)
                for (int i = 0; i < m_V * m_V; ++i) {
                    const int v = sweep == 0 ? i : m_V * m_V - 1 - i;
                    const int x = v % m_V, y = v / m_V;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= m_V || ny >= m_V)
                                continue;
                            const int n = a[size_t(Vx(nx, ny))];
                            int& here = a[size_t(v)];
                            if (lower ? n - 1 > here : n + 1 < here) {
                                here = lower ? n - 1 : n + 1;
                                changed = true;
                            }
                        }
                }
            if (!changed)
                break;
        }
    };
    spread(lo, true);
    spread(hi, false);
    for (int v = 0; v < m_V * m_V; ++v) {
        const int want = m_R.m_Ground + int(std::lround(m_F[size_t(v)]));
        // Where the bounds cross, the water's wins.
        m_H[size_t(v)] = std::min(std::max(want, lo[size_t(v)]), hi[size_t(v)]);
    }
    spread(m_H, false);
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int t = T(x, y);
            int lift = m_Lift[size_t(t)];
            for (int k = 0; k < 4; ++k)
                lift = std::min(lift, MAX_STEP - 1 - m_H[size_t(CornerVertex(x, y, k))]);
            for (int k = 0; k < 4; ++k)
                m_P.m_Corners[size_t(t) * 4 + size_t(k)] =
                    int8_t(std::clamp(m_H[size_t(CornerVertex(x, y, k))] + std::max(0, lift), MIN_STEP, MAX_STEP));
        }
}

void Planner::Wetness() {
    // The placed water, then wherever a tile's edge beside water dips under its level the
    // water runs in: the shore. It never runs into another body (a river's steps stay).
    std::vector<int> level(m_Level);
    std::vector<int> reach(size_t(m_N) * m_N, 0);
    std::queue<int> todo;
    for (int t = 0; t < m_N * m_N; ++t)
        if (level[size_t(t)] != 0)
            todo.push(t);
    while (!todo.empty()) {
        const int t = todo.front();
        todo.pop();
        const int x = t % m_N, y = t / m_N;
        for (int d = 0; d < 4; ++d) {
            const int dx = (d == 0) - (d == 1), dy = (d == 2) - (d == 3);
            const int nx = x + dx, ny = y + dy;
            if (!Playable(nx, ny))
                continue;
            const int n = T(nx, ny);
            if (m_Level[size_t(n)] != 0 || level[size_t(n)] >= level[size_t(t)] || reach[size_t(t)] >= 3)
                continue;
            // The neighbour's two corners on the edge it shares with t.
            int lowest = MAX_STEP;
            for (int k = 0; k < 4; ++k) {
                const int cx = TERRAIN_CORNER_DX[k], cy = TERRAIN_CORNER_DY[k];
                const bool on_edge =
                    (dx == 1 && cx == 0) || (dx == -1 && cx == 1) || (dy == 1 && cy == 0) || (dy == -1 && cy == 1);
                if (on_edge)
                    lowest = std::min(lowest, int(m_P.Corner(nx, ny, k)));
            }
            if (lowest >= level[size_t(t)])
                continue;
            level[size_t(n)] = level[size_t(t)];
            reach[size_t(n)] = reach[size_t(t)] + 1;
            todo.push(n);
        }
    }
    for (int t = 0; t < m_N * m_N; ++t) {
        m_P.m_Water[size_t(t)] = uint8_t(level[size_t(t)]);
        if (level[size_t(t)] != 0 && m_Level[size_t(t)] == 0)
            m_Shore[size_t(t)] = 1;
    }
    // Dry land beside the water is shore too.
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (m_Level[size_t(T(x + dx, y + dy))] != 0 && m_Level[size_t(T(x, y))] == 0)
                        m_Shore[size_t(T(x, y))] = 1;
}

// ---- Cover --------------------------------------------------------------------------------------

void Planner::Surfaces() {
    const uint32_t seed = m_R.m_Seed * 97u + 13u;
    const bool desert = Has(TERRAIN_DESERT), marsh = Has(TERRAIN_MARSH), rock = Has(TERRAIN_ROCK | TERRAIN_PEAKS);
    const bool ice = Has(TERRAIN_ICE);
    const int g = m_R.m_Ground;
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int t = T(x, y);
            const double n1 = fbm(seed, x, y, 9, 2), n2 = fbm(seed + 1, x, y, 5, 2);
            const int low = m_P.Low(x, y), high = m_P.High(x, y);
            const int lift = m_Lift[size_t(t)];
            uint8_t style = TERRAIN_STYLE_GRASS;
            if (desert)
                style = n1 > 0.35 ? TERRAIN_STYLE_RED_SAND : n1 < -0.3 ? TERRAIN_STYLE_DIRT : TERRAIN_STYLE_SAND;
            else if (marsh)
                style = n1 > 0.15 ? TERRAIN_STYLE_CLUMPS : n2 > 0.35 ? TERRAIN_STYLE_DIRT : TERRAIN_STYLE_GRASS;
            else if (n1 > 0.42)
                style = TERRAIN_STYLE_CLUMPS;
            else if (n2 > 0.55)
                style = TERRAIN_STYLE_DIRT;
            // Bare rock on the heights and the raised ground; ice on the coldest tops.
            if ((rock && high >= g + 6) || (lift >= 3 && !desert && n2 > -0.1) || high >= g + 11)
                style = TERRAIN_STYLE_ROCK;
            if (desert && lift >= 3)
                style = n2 > 0.2 ? TERRAIN_STYLE_ROCK : TERRAIN_STYLE_RED_SAND;
            if (ice && (high >= g + 5 || n1 > 0.45))
                style = TERRAIN_STYLE_ICE;
            // Water: sand under the shallows and on the beaches, earth under the deep.
            const int level = m_P.m_Water[size_t(t)];
            if (level > low) {
                style = marsh || m_Kind[size_t(t)] == 3 ? TERRAIN_STYLE_DIRT : TERRAIN_STYLE_SAND;
                if (high < level - 1 && !marsh)
                    style = TERRAIN_STYLE_DIRT;
            } else if (m_Shore[size_t(t)] && lift == 0) {
                int near = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        near = std::max(near, int(m_Level[size_t(T(x + dx, y + dy))]));
                if (low <= near + 1)
                    style = marsh                                   ? TERRAIN_STYLE_CLUMPS
                            : (m_Kind[size_t(t)] == 3 || n2 > 0.45) ? TERRAIN_STYLE_DIRT
                                                                    : TERRAIN_STYLE_SAND;
            }
            // The flat land by the entrance stays plain.
            if (m_KeepD[size_t(t)] <= 1)
                style = desert ? TERRAIN_STYLE_SAND : TERRAIN_STYLE_GRASS;
            m_P.m_Style[size_t(t)] = style;
        }
    // Sand a tile further along sea beaches.
    std::vector<uint8_t> styles = m_P.m_Style;
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int t = T(x, y);
            if (m_Shore[size_t(t)] || m_P.m_Water[size_t(t)] != 0 || m_Lift[size_t(t)] != 0 || m_KeepD[size_t(t)] <= 1)
                continue;
            bool beach = false;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                const int n = T(nx, ny);
                beach = beach || (m_Shore[size_t(n)] && styles[size_t(n)] == TERRAIN_STYLE_SAND &&
                                  m_Kind[size_t(t)] == 0 && m_P.Low(x, y) <= m_R.m_Ground - 1);
            }
            if (beach)
                m_P.m_Style[size_t(t)] = TERRAIN_STYLE_SAND;
        }
}

void Planner::Woods() {
    const uint32_t seed = m_R.m_Seed * 113u + 17u;
    double cover = 0.16, thick = 120;  // share of the land wooded, how thickly
    if (Has(TERRAIN_FOREST))
        cover = 0.55, thick = 210;
    else if (Has(TERRAIN_WOODS))
        cover = 0.32, thick = 170;
    else if (Has(TERRAIN_DESERT))
        cover = 0.05, thick = 60;
    else if (Has(TERRAIN_FLAT | TERRAIN_MEADOW))
        cover = 0.1, thick = 100;
    else if (Has(TERRAIN_MARSH))
        cover = 0.12, thick = 90;
    // The noise's level above which a share `cover` of the open land lies.
    std::vector<double> noise(size_t(m_N) * m_N, -1e9), open;
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int t = T(x, y);
            if (m_P.m_Water[size_t(t)] != 0 || m_KeepD[size_t(t)] <= 2)
                continue;
            noise[size_t(t)] = fbm(seed, x, y, 11, 3);
            open.push_back(noise[size_t(t)]);
        }
    if (open.empty())
        return;
    std::sort(open.begin(), open.end());
    const double threshold = open[std::min(open.size() - 1, size_t(double(open.size()) * (1 - cover)))];
    const double spread = std::max(1e-6, open.back() - threshold);
    for (int y = 1; y <= m_N - 2; ++y)
        for (int x = 1; x <= m_N - 2; ++x) {
            const int t = T(x, y);
            const double n = noise[size_t(t)];
            if (n < threshold)
                continue;
            // Thin at the woods' edges, thick inside.
            double w = thick * std::min(1.0, 0.4 + 1.2 * (n - threshold) / spread);
            w *= clamp01(double(m_CoreD[size_t(t)] - m_R.m_CoreRadius - 1) / 5.0);
            if (m_P.m_Style[size_t(t)] == TERRAIN_STYLE_ROCK || m_P.m_Style[size_t(t)] == TERRAIN_STYLE_ICE)
                w *= 0.25;
            m_P.m_Wood[size_t(t)] = uint8_t(std::clamp(w, 0.0, 255.0));
        }
}

}  // namespace

uint32_t terrain_word(const std::string& word) {
    for (const Word& w : WORDS)
        if (word == w.m_Name)
            return w.m_Bit;
    return 0;
}

std::string terrain_words(uint32_t bits) {
    std::string out;
    for (const Word& w : WORDS)
        if (bits & w.m_Bit)
            out += (out.empty() ? "" : ",") + std::string(w.m_Name);
    return out;
}

int TerrainPlan::Low(int x, int y) const {
    const size_t i = size_t(Index(x, y)) * 4;
    return std::min({m_Corners[i], m_Corners[i + 1], m_Corners[i + 2], m_Corners[i + 3]});
}

int TerrainPlan::High(int x, int y) const {
    const size_t i = size_t(Index(x, y)) * 4;
    return std::max({m_Corners[i], m_Corners[i + 1], m_Corners[i + 2], m_Corners[i + 3]});
}

int TerrainPlan::Slope(int x, int y) const {
    const int low = Low(x, y);
    int slope = 0;
    for (int k = 0; k < 4; ++k)
        if (Corner(x, y, k) > low)
            slope |= 1 << k;
    return slope;
}

bool terrain_plan(const TerrainRequest& request, TerrainPlan& plan, std::string& why) {
    Planner planner(request, plan);
    return planner.Run(why);
}
