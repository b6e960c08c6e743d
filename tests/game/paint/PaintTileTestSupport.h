#pragma once
// The land, path and track painter tests: a paint session over one tile of the land
// test's park, images for the painters' id ranges, and the paint pool read back as its
// structs and their attached sprites.
#include <set>
#include <vector>

#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/view_render.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"

struct PaintedTile {
    std::vector<const PaintStruct*> m_Structs;
    std::vector<const PaintAttachedSprite*> m_Attached;

    // Structs whose image index lies in [first, last].
    std::vector<const PaintStruct*> Between(uint32_t first, uint32_t last) const {
        std::vector<const PaintStruct*> out;
        for (const PaintStruct* p : m_Structs)
            if ((p->m_Image & 0x7FFFF) >= first && (p->m_Image & 0x7FFFF) <= last)
                out.push_back(p);
        return out;
    }
    bool HasAttached(uint32_t image) const {
        for (const PaintAttachedSprite* a : m_Attached)
            if (a->m_Image == image)
                return true;
        return false;
    }
    bool HasStruct(uint32_t image) const {
        for (const PaintStruct* p : m_Structs)
            if (p->m_Image == image)
                return true;
        return false;
    }
};

// The pool since the last reset: a slot is an attached sprite when an earlier struct's
// attached chain names it (attachments always follow their owner).
inline PaintedTile paint_test_read_pool() {
    PaintedTile out;
    std::set<const void*> attached;
    PaintSession& s = g_PaintSession;
    for (uint32_t i = 0; i < s.m_NextFree; ++i) {
        PaintSlot* slot = &s.m_Pool[i];
        if (attached.count(slot)) {
            out.m_Attached.push_back(&slot->m_Attached);
            continue;
        }
        out.m_Structs.push_back(&slot->m_Struct);
        for (const PaintAttachedSprite* a = slot->m_Struct.m_Attached; a != nullptr; a = a->m_Next)
            attached.insert(a);
    }
    return out;
}

// Sprite entries for every id range the land, path, support and track painters use.
class PaintTileImages {
public:
    PaintTileImages() = default;

private:
    SpriteTableEntries m_Low{1500, 5500};
    SpriteTableEntries m_Labels{5800, 700};
    SpriteTableEntries m_Stations{22390, 1000};
    SpriteTableEntries m_Blend{28900, 200};
    SpriteTableEntries m_Objects{SCENERY_TEST_FIRST_IMAGE, 400};
};

// A session over tile (col, row) seen at `rotation` and `zoom`, with the tile's support
// and tunnel state emptied as the tile painter does.
inline void paint_test_tile_session(DrawingTarget& target, int col, int row, int rotation, int zoom = 0,
                                    uint16_t flags = 0) {
    scenery_test_paint_session(target, col * MAP_TILE_SIZE, row * MAP_TILE_SIZE, rotation, zoom);
    g_PaintSession.m_PaintFlags = flags;
    g_PaintSession.m_PickMode = 0;
    g_PaintSession.m_SupportAnchor = nullptr;
    paint_supports_reset();
    paint_tunnels_reset();
    g_PaintTileSurface = nullptr;
    g_PaintTileContent = 0;
}
