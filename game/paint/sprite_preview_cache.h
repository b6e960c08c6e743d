#pragma once
// Small pictures made of game images (a guest in its colours, a carried item, an object's
// preview) for the screens. A picture is painted once into a 256 x 256 scratch bitmap,
// copied into a slot of one of three atlas textures (slots of 64, 128 and 256 pixels) and
// from then on drawn from the atlas through the renderer's palette shader while it is used.
// The game interface owns the cache. Main thread only.
#include <cstdint>

#include "game/paint/sprite_preview.h"

class IndexedBitmap;
struct GameViewTexture;

constexpr int SPRITE_PREVIEW_CLASSES = 3;
constexpr int SPRITE_PREVIEW_SLOTS = 64 + 64 + 16;
constexpr int SPRITE_PREVIEW_SCRATCH_SIZE = 256;
constexpr uint64_t SPRITE_PREVIEW_EMPTY_KEY = ~uint64_t(0);

struct SpritePreviewSlot {
    uint32_t m_Age;  // frames since it was last drawn
    uint64_t m_Key;  // identity in the upper half, the frame's first image in the lower
    uint32_t m_SecondKey;
    float m_Coords[8];       // for the quad corners (x, y), (x, y + h), (x + w, y), (x + w, y + h)
    float m_InsetCoords[8];  // the same half a texel inside
};

class SpritePreviewCache {
public:
    // What the cache did (tests follow it without GL).
    struct CallCounts {
        int m_Resets = 0;
        int m_Frames = 0;
        int m_TextureReleases = 0;
        int m_Draws = 0;
        int m_Paints = 0;
    };

    SpritePreviewCache();
    ~SpritePreviewCache();
    SpritePreviewCache(const SpritePreviewCache&) = delete;
    SpritePreviewCache& operator=(const SpritePreviewCache&) = delete;

    // Every slot empty.
    void Reset();
    // Start of a frame: missing atlases made, slots age, the palette is uploaded before the
    // next draw and the next background colour is written even when unchanged.
    void BeginFrame();
    // The graphics context goes away: atlases dropped, every slot empty. A picture painted before
    // the next frame's start makes its atlas again first.
    void ReleaseTextures();
    void MarkPaletteDirty();
    // 1024 bytes, 4 per entry (red, green, blue, spare); alpha 255.
    void SetPalette(const uint8_t* palette);
    // Red in bits 0-7, green 8-15, blue 16-23, alpha 24-31; palette entry 0.
    void SetBackgroundColour(uint32_t rgba);
    // Alpha of entries 1 to 255.
    void SetAlpha(uint8_t alpha);
    void SetFrame(uint8_t counter) { m_FrameCounter = counter; }
    // A word the screens set for their previews; the cache keeps it for them.
    void SetMode(uint32_t mode) { m_Mode = mode; }
    // Colour numbers AND 31; an index outside 0 to 2 is ignored.
    void SetRemapColour(int index, uint8_t colour);
    void SetRemapColours(uint8_t colour0, uint8_t colour1, uint8_t colour2);

    // Draws the picture at the screen rectangle, painting it first when no slot holds it.
    void Draw(const SpritePreviewRecord* record, int step, int inset, float x, float y, float width, float height);
    // class << 16 | slot of the record's current picture, or -1.
    int Find(const SpritePreviewRecord* record) const;
    // Paints the current picture into a slot; class << 16 | slot, or -1 when it cannot fit.
    int Allocate(const SpritePreviewRecord* record);
    // Draws a slot (code -1 does nothing) with the plain or the inset coordinates.
    void DrawSlot(int code, int inset, float x, float y, float width, float height);

    uint32_t BackgroundColour() const { return m_Background; }
    uint8_t Alpha() const { return m_Alpha; }
    uint8_t Frame() const { return m_FrameCounter; }
    uint32_t Mode() const { return m_Mode; }
    uint8_t RemapColour(int index) const { return index >= 0 && index < 3 ? m_RemapColours[index] : 0; }
    bool PaletteChanged() const { return m_PaletteChanged; }
    int CurrentFrame() const { return m_CurrentFrame; }
    const SpritePreviewSlot* Slot(int code) const;
    const IndexedBitmap& Scratch() const { return *m_Scratch; }
    GameViewTexture* Atlas(int sizeClass) const;
    const CallCounts& Counts() const { return m_Counts; }

private:
    // The record's current frame and sub-frame from the frame counter and the step.
    void ChooseFrame(const SpritePreviewRecord& record, int step);
    int SizeClass(const SpritePreviewRecord& record) const;
    uint64_t KeyOf(const SpritePreviewRecord& record) const;
    uint32_t SecondKeyOf(const SpritePreviewRecord& record) const;
    void Paint(const SpritePreviewRecord& record);
    void EmptySlots();
    void DeleteAtlases();
    // The class's atlas, made when missing and the renderer is there.
    GameViewTexture* EnsureAtlas(int sizeClass);

    SpritePreviewSlot m_Slots[SPRITE_PREVIEW_SLOTS];
    SpritePreviewSlot* m_ClassSlots[SPRITE_PREVIEW_CLASSES];
    IndexedBitmap* m_Scratch;
    uint32_t m_Background = 0;
    bool m_BackgroundKnown = false;  // false: the next background is written even when unchanged
    uint8_t m_Alpha = 255;
    bool m_PaletteChanged = false;
    uint8_t m_FrameCounter = 0;
    uint32_t m_Mode = 0;
    uint8_t m_RemapColours[3] = {};
    uint8_t m_CurrentFrame = 0;
    uint8_t m_CurrentSubFrame = 0;
    GameViewTexture* m_Atlases[SPRITE_PREVIEW_CLASSES] = {};
    // Set by ReleaseTextures until the next frame's start: a picture painted meanwhile makes its
    // atlas again. (Before the first frame's start the atlases are the frame's to make.)
    bool m_Released = false;
    CallCounts m_Counts;
};

// One-image pictures. Person `index` of the sprite pool: with `flag` image 5124 + type,
// else 5096 + type (types 0, 4, 18 and 20 in the person's colours).
void sprite_group_set_peep(SpritePreviewRecord& record, int flag, int index, int type);
// Item icons by item type, remapped with `colour` for the coloured items.
void sprite_group_set_item(SpritePreviewRecord& record, int type, int colour);
void sprite_group_set_fixed(SpritePreviewRecord& record);
