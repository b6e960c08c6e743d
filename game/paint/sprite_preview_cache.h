#pragma once
// Small pictures made of game images (a guest in its colours, a carried item, an
// object's preview) for the screens. So far the cache keeps its colour and frame state
// and counts what it is asked; it paints and draws nothing yet.
#include <cstdint>

class SpritePreviewCache {
public:
    // What the cache was asked (its pictures are not made yet).
    struct CallCounts {
        int m_Resets = 0;
        int m_Frames = 0;
        int m_TextureReleases = 0;
        int m_Draws = 0;
    };

    // Every slot empty.
    void Reset();
    // Start of a frame: slots age, the palette is uploaded before the next draw.
    void BeginFrame();
    // The graphics context goes away: atlases dropped, every slot empty.
    void ReleaseTextures();
    void MarkPaletteDirty();
    // 1024 bytes, 4 per entry (red, green, blue, spare); alpha 255.
    void SetPalette(const uint8_t* palette);
    // Red in bits 0-7, green 8-15, blue 16-23, alpha 24-31; palette entry 0.
    void SetBackgroundColour(uint32_t rgba);
    // Alpha of entries 1 to 255.
    void SetAlpha(uint8_t alpha);
    void SetFrame(uint8_t counter) { m_FrameCounter = counter; }
    // Colour numbers AND 31; an index outside 0 to 2 is ignored.
    void SetRemapColour(int index, uint8_t colour);
    void SetRemapColours(uint8_t colour0, uint8_t colour1, uint8_t colour2);
    // Draws the picture of a preview record at the screen rectangle.
    void Draw(const void* record, int step, int inset, float x, float y, float width, float height);

    uint32_t BackgroundColour() const { return m_Background; }
    uint8_t Alpha() const { return m_Alpha; }
    uint8_t Frame() const { return m_FrameCounter; }
    uint8_t RemapColour(int index) const { return index >= 0 && index < 3 ? m_RemapColours[index] : 0; }
    bool PaletteChanged() const { return m_PaletteChanged; }
    const CallCounts& Counts() const { return m_Counts; }

private:
    uint32_t m_Background = 0;
    bool m_BackgroundKnown = false;  // the next background is written even when unchanged
    uint8_t m_Alpha = 255;
    bool m_PaletteChanged = false;
    uint8_t m_FrameCounter = 0;
    uint8_t m_RemapColours[3] = {};
    CallCounts m_Counts;
};
