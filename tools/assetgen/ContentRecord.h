#pragma once
// The content generator's first pass: the game's own painters run over small made-up
// worlds while an observer notes every image they add, where its sprite point sits in
// the painter frame and the boxes it is given. Each image is then drawn to fit them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One image as the painters use it. The anchor is the painter-frame offset of its sprite
// point as first seen (z above the element's height); boxes are measured from the sprite
// point, since a picture does not depend on where it is put (column feet at every segment,
// faces at every height). An attached image keeps its parent's anchor and box plus a
// sideways screen step (a vertical step counts as height).
struct ContentUse {
    int32_t m_AnchorX = 0, m_AnchorY = 0, m_AnchorZ = 0;
    int32_t m_ScreenDX = 0, m_ScreenDY = 0;  // attached images only; the vertical step stays 0
    int32_t m_BoxX0 = 0, m_BoxY0 = 0, m_BoxZ0 = 0;
    int32_t m_BoxX1 = 0, m_BoxY1 = 0, m_BoxZ1 = 0;  // exclusive: the union of every box seen
    // The screen column and row of the sprite point modulo 8 as the painter puts it at the
    // view's rotation (tiles sit on a grid of 32 units), as first seen, and the low bits of it
    // on which every use agrees (3: all).
    int32_t m_PhaseX = 0, m_PhaseY = 0;
    int32_t m_PhaseBits = 3;
    bool m_Attached = false;
    uint32_t m_Uses = 0;
};

// The patrol overlays: 2631-2649 over land (by slope offset), 2650 over a flat path and
// 2651-2654 over a sloped one (by its uphill direction in the view).
constexpr uint32_t CONTENT_PATROL_FIRST = 2631;
constexpr uint32_t CONTENT_PATROL_PATH = 2650;
constexpr uint32_t CONTENT_PATROL_LAST = 2654;
// The land and rights tools' overlays by slope offset: owned land 2657-2675, owned
// construction rights 2676-2694.
constexpr uint32_t CONTENT_OWNED_FIRST = 2657;
constexpr uint32_t CONTENT_RIGHTS_FIRST = 2676;
constexpr uint32_t CONTENT_OWNED_LAST = 2694;
// The flat land of the designers' screens.
constexpr uint32_t CONTENT_EDITOR_LAND = 2655;
// Where the patrol walk's path object puts its own images (past the sprite file).
constexpr uint32_t CONTENT_PATROL_PATH_IMAGES = 62125;

class ContentRecorder {
public:
    // The element height the next adds are relative to.
    void SetHeight(int32_t height) { m_Height = height; }
    // An object's images: only indices from `first` on, `count` of them, are noted, each
    // by its place in the object's image table.
    void SetRange(uint32_t first, uint32_t count) {
        m_First = first;
        m_Count = count;
    }
    void Add(uint32_t image, int32_t z, int32_t off_x, int32_t off_y, int32_t len_x, int32_t len_y, int32_t len_z,
             int32_t box_x, int32_t box_y, int32_t box_z, uint32_t rotation = 0);
    void Attach(uint32_t image, int16_t x, int16_t y);
    // An image drawn where `like` was (a colour image through its mask).
    void AddLike(uint32_t image, uint32_t like);
    // The uses `other` recorded for indices first..last, noted here as if seen here.
    void Take(const ContentRecorder& other, uint32_t first, uint32_t last);

    // By image index (the low 19 bits of an image word), in index order.
    const std::map<uint32_t, ContentUse>& Uses() const { return m_Uses; }
    // Attached images seen at two different sideways steps, one line each.
    const std::vector<std::string>& Conflicts() const { return m_Conflicts; }
    // The use of the last image added as it was seen (before it was merged with its earlier
    // uses), null before the first.
    const ContentUse* LastAdd() const { return m_HaveLast ? &m_LastAdd : nullptr; }

private:
    void Note(uint32_t image, const ContentUse& use);

    std::map<uint32_t, ContentUse> m_Uses;
    std::vector<std::string> m_Conflicts;
    ContentUse m_LastAdd;
    bool m_HaveLast = false;
    int32_t m_Height = 0;
    uint32_t m_First = 0;
    uint32_t m_Count = 0;  // 0: every image, by its index
};

// Runs the land painter over every slope at every rotation with each image-picking
// factor varied in turn (neighbour heights, water, grass length and tile parity, grid,
// see-through land and walls, selection markers, park fences, owned land and rights,
// every tunnel type on both front edges and the vertical opening), recording into `recorder`. Leaves the map cleared.
void content_record_land(ContentRecorder& recorder);

// Runs the support painters: wooden supports of every type on every land slope, with and
// without each special piece, and metal supports of every type at every segment, alone
// and beside taken segments (crossbeams), at several heights.
void content_record_supports(ContentRecorder& recorder);

// Runs the tile walk over paths of one footpath object whose images start at `first`
// (its supports' at first + 109): every edge and corner byte, flat and sloped, flush,
// raised over land of every slope and without land, paths and queues (queues with a
// banner on each side), at every rotation. `flags` and `support_kind` are the object's.
void content_record_footpath(ContentRecorder& recorder, uint32_t first, uint8_t flags, uint8_t support_kind);

// Runs the tile walk over one small scenery item (`flags`, `height` as its object's
// record) whose images start at `first`, in each direction and quarter at every rotation;
// withering items at each age stage, animated ones over every frame's ticks, clocks at
// every hour and minute, items with a frame sequence (`frames`, `delay` ticks a frame as a
// shift) over a whole turn of it.
void content_record_small_scenery(ContentRecorder& recorder, uint32_t first, uint32_t flags, uint8_t height,
                                  const std::vector<uint8_t>& frames = {}, int delay = 0);

// Runs the tile walk over one wall or fence (its record's flags, height in height units,
// second flags, text or none) on each edge at every rotation: each slant it allows, doors
// at every frame closed and open across a track, animated walls at each of their ticks.
void content_record_wall(ContentRecorder& recorder, uint32_t first, uint8_t flags, uint8_t height, uint8_t flags_b,
                         bool sign);

// One tile of a large scenery piece: its offset from the origin (world units), height and
// tile flags.
struct ContentLargeTile {
    int16_t m_X, m_Y;
    uint8_t m_Height;
    uint16_t m_Flags;
};

// Runs the tile walk over each tile of a large scenery piece in each direction at every
// rotation. Its lettering's glyphs are not recorded: they are pictures of their own.
void content_record_large_scenery(ContentRecorder& recorder, uint32_t first, uint8_t flags,
                                  const std::vector<ContentLargeTile>& tiles);

// Runs the tile walk over a banner on each side of its tile at every rotation.
void content_record_banner(ContentRecorder& recorder, uint32_t first);

// Runs the tile walk over a path addition of `draw_kind` (0 lamps, 1 bins, 2 benches, 3
// fountain nozzles) on a path joined on every set of sides, flat and sloped, whole and broken,
// bins full and empty, at every rotation.
void content_record_path_addition(ContentRecorder& recorder, uint32_t first, uint8_t draw_kind, uint16_t flags);

// Runs the tile walk with the construction arrow shown in its eight directions at every
// rotation.
void content_record_arrow(ContentRecorder& recorder);

// Runs the tile walk with a member's patrol area shown over the whole map: land of every
// slope and a path flat and sloped each way, at every rotation. Only the patrol overlay
// images (2631-2654) are recorded.
void content_record_patrol(ContentRecorder& recorder);

// The entrances. The gates: a ride entrance and exit of every entrance style, each
// direction at every rotation; the park entrance: its three tiles, each direction at every
// rotation, its object's images starting at `park_first`. Ghost elements, so no sign is
// asked for (signs are made at run time; the gate images are the same). The gates' ids
// (22703-22910) go to `gates`, the park entrance's to `park` by their place in its table.
void content_record_entrances(ContentRecorder& gates, ContentRecorder& park, uint32_t park_first);
