/*
 * Paints small pictures into a scratch bitmap, keeps them in atlas slots and draws them as quads
 * of palette indices. A draw first picks the frame and sub-frame, then searches the slots by two
 * keys; on a miss a slot is chosen, painted, uploaded and keyed before the quad is drawn. The
 * chosen frame and the remap colours are shared state that sizing, keys and painting all read, so
 * they must be set before the search. Slot ages, raised at each frame's start and cleared by a
 * draw, decide which picture gives way. The functions at the end fill one-image records.
 */
#include "game/paint/sprite_preview_cache.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/sprite.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/image_id.h"
#include "game/paint/sprite_draw.h"
#include "game/peeps/peep_record.h"

namespace {

// A class is a square grid of equal slots, so m_PerRow x m_Size must equal m_AtlasSize (8 x 64 =
// 512).
struct SizeClassInfo {
    int m_First;     // first slot
    int m_Count;     // slots
    int m_PerRow;    // slots per atlas row
    int32_t m_Size;  // slot side in pixels
    int32_t m_AtlasSize;
};

// Kept in rising slot size, because the size search takes the first class that fits. Each m_First
// is the sum of the counts before it, and the counts together must fill SPRITE_PREVIEW_SLOTS.
constexpr SizeClassInfo CLASSES[SPRITE_PREVIEW_CLASSES] = {
    {0, 64, 8, 64, 512},
    {64, 64, 8, 128, 1024},
    {128, 16, 4, 256, 1024},
};

// The translucent colour maps of the glass layer start here, one per colour.
constexpr uint32_t GLASS_COLOUR_MAP = 115;
constexpr uint32_t PEEP_IMAGE_BASE = 5096;
constexpr uint32_t PEEP_FLAGGED_IMAGE_BASE = 5124;
constexpr uint32_t ITEM_IMAGE_UMBRELLA = 23140;
constexpr uint32_t ITEM_IMAGE_UNKNOWN = 29345;
constexpr uint32_t FIXED_IMAGE = 23264;
constexpr int PEEP_ITEM_COLOUR_FIELD = 246;

// Bytes 16, 32, 48 with alpha 255 give 0xFF302010, the layout SetBackgroundColour takes apart
// again.
uint32_t pack_rgba(const uint8_t* entry, uint8_t alpha) {
    return uint32_t(entry[0]) | uint32_t(entry[1]) << 8 | uint32_t(entry[2]) << 16 | uint32_t(alpha) << 24;
}

// Everything the measuring reads is set before it runs. A lone image is placed at (0, 0), since
// its own offset is the box's corner. The identity fields are not touched and stay the caller's.
void one_image(SpritePreviewRecord& record, uint32_t image) {
    record.m_FrameCount = 1;
    record.m_SubFrameCount = 0;
    record.m_SubFrameSequence = nullptr;
    record.m_ImagesPerFrame = 1;
    record.m_TopLeft = 1;
    record.m_GlassLayer = 0;
    record.m_FixedOrigin = 0;
    record.m_OwnColours = 0;
    record.m_Images[0][0] = image;
    sprite_group_compute_bounds(record, 0);
}

}  // namespace

SpritePreviewCache::SpritePreviewCache()
    : m_Scratch(new IndexedBitmap(SPRITE_PREVIEW_SCRATCH_SIZE, SPRITE_PREVIEW_SCRATCH_SIZE)) {
    // These pointers lead into this object's own slot array, so a member-wise copy would point at
    // the wrong cache.
    for (int c = 0; c < SPRITE_PREVIEW_CLASSES; ++c)
        m_ClassSlots[c] = &m_Slots[CLASSES[c].m_First];
    for (SpritePreviewSlot& slot : m_Slots)
        slot = SpritePreviewSlot{0, SPRITE_PREVIEW_EMPTY_KEY, 0, {}, {}};
}

SpritePreviewCache::~SpritePreviewCache() {
    DeleteAtlases();
    delete m_Scratch;
}

// The key alone marks a slot as empty. Ages stay, so a slot drawn this frame still counts as
// recent when Allocate looks for one to reuse.
void SpritePreviewCache::EmptySlots() {
    for (SpritePreviewSlot& slot : m_Slots) {
        slot.m_Key = SPRITE_PREVIEW_EMPTY_KEY;
        slot.m_SecondKey = 0;
    }
}

void SpritePreviewCache::DeleteAtlases() {
    for (GameViewTexture*& atlas : m_Atlases) {
        if (g_GameViewRenderer)
            g_GameViewRenderer->DeleteTexture(atlas);
        else
            delete atlas;
        // The null is what lets EnsureAtlas make the texture again.
        atlas = nullptr;
    }
}

void SpritePreviewCache::Reset() {
    ++m_Counts.m_Resets;
    EmptySlots();
}

void SpritePreviewCache::BeginFrame() {
    ++m_Counts.m_Frames;
    for (int c = 0; c < SPRITE_PREVIEW_CLASSES; ++c)
        EnsureAtlas(c);
    m_Released = false;
    // After this step age 1 means drawn during the previous frame and age 2 or more means not
    // drawn in it; 0 is left for slots used from now on.
    for (SpritePreviewSlot& slot : m_Slots)
        ++slot.m_Age;
    m_PaletteChanged = true;
    m_BackgroundKnown = false;
}

// Without a renderer a missing atlas stays null and is tried again at the next call.
GameViewTexture* SpritePreviewCache::EnsureAtlas(int sizeClass) {
    if (!m_Atlases[sizeClass] && g_GameViewRenderer)
        m_Atlases[sizeClass] =
            g_GameViewRenderer->CreateIndexTexture(CLASSES[sizeClass].m_AtlasSize, CLASSES[sizeClass].m_AtlasSize);
    return m_Atlases[sizeClass];
}

void SpritePreviewCache::ReleaseTextures() {
    ++m_Counts.m_TextureReleases;
    DeleteAtlases();
    // The pixels went with the atlases, so a key left behind would make Find return a slot with
    // nothing in it.
    EmptySlots();
    m_Released = true;
}

void SpritePreviewCache::MarkPaletteDirty() {
    m_PaletteChanged = true;
    m_BackgroundKnown = false;
}

void SpritePreviewCache::SetPalette(const uint8_t* palette) {
    if (!palette)
        return;
    for (int i = 0; i < 256; ++i)
        m_Scratch->SetPaletteEntry(uint8_t(i), palette[i * 4], palette[i * 4 + 1], palette[i * 4 + 2], 255);
    // Entry 0 now holds the palette's first colour, so a separate background must be set after the
    // palette. The remembered background and alpha follow the entries just written, or the early
    // returns in the two setters below would skip needed changes.
    m_Background = pack_rgba(palette, 255);
    m_BackgroundKnown = true;
    m_Alpha = 255;
    m_PaletteChanged = true;
}

void SpritePreviewCache::SetBackgroundColour(uint32_t rgba) {
    if (m_BackgroundKnown && rgba == m_Background)
        return;
    // Painting clears the scratch to index 0, so this entry colours the uncovered pixels. Pictures
    // already in the atlases take the new colour without being painted again.
    m_Scratch->SetPaletteEntry(0, uint8_t(rgba), uint8_t(rgba >> 8), uint8_t(rgba >> 16), uint8_t(rgba >> 24));
    m_Background = rgba;
    m_BackgroundKnown = true;
    m_PaletteChanged = true;
}

void SpritePreviewCache::SetAlpha(uint8_t alpha) {
    if (alpha == m_Alpha)
        return;
    m_Scratch->SetPaletteAlpha(alpha);
    m_Alpha = alpha;
    m_PaletteChanged = true;
}

void SpritePreviewCache::SetRemapColour(int index, uint8_t colour) {
    // Five bits are kept because SecondKeyOf packs the colours side by side without masking them.
    if (index >= 0 && index < 3)
        m_RemapColours[index] = colour & 31;
}

void SpritePreviewCache::SetRemapColours(uint8_t colour0, uint8_t colour1, uint8_t colour2) {
    m_RemapColours[0] = colour0 & 31;
    m_RemapColours[1] = colour1 & 31;
    m_RemapColours[2] = colour2 & 31;
}

const SpritePreviewSlot* SpritePreviewCache::Slot(int code) const {
    const int c = code >> 16;
    const int slot = code & 0xFFFF;
    // The code 0x10005 is class 1, slot 5, that is m_Slots[69]. Negative codes, such as the -1 of
    // a failed search, end here as null.
    if (code < 0 || c >= SPRITE_PREVIEW_CLASSES || slot >= CLASSES[c].m_Count)
        return nullptr;
    return &m_ClassSlots[c][slot];
}

GameViewTexture* SpritePreviewCache::Atlas(int sizeClass) const {
    return sizeClass >= 0 && sizeClass < SPRITE_PREVIEW_CLASSES ? m_Atlases[sizeClass] : nullptr;
}

// ---- Keys ---------------------------------------------------------------------------------------

void SpritePreviewCache::ChooseFrame(const SpritePreviewRecord& record, int step) {
    const int frames = record.m_FrameCount > 0 ? record.m_FrameCount : 1;
    // The second remainder keeps the index inside the record's per-frame arrays when its frame
    // count is larger than they are.
    m_CurrentFrame = uint8_t((m_FrameCounter % frames) % SPRITE_PREVIEW_FRAMES);
    // Unsigned, so that a negative step still gives a valid index.
    const unsigned s = unsigned(step);
    // A sequence is indexed by the step itself and must hold m_SubFrameCount entries. Without one
    // each sub-frame lasts four steps: with three sub-frames, steps 0 to 3 show 0, 4 to 7 show 1
    // and 12 shows 0 again.
    if (record.m_SubFrameCount == 0)
        m_CurrentSubFrame = 0;
    else if (record.m_SubFrameSequence)
        m_CurrentSubFrame = record.m_SubFrameSequence[s % record.m_SubFrameCount];
    else
        m_CurrentSubFrame = uint8_t((s / 4) % record.m_SubFrameCount);
}

// Both sides must fit: 64 x 65 goes to the 128-pixel class. The largest slot is as big as the
// scratch bitmap, so whatever passes here can also be painted.
int SpritePreviewCache::SizeClass(const SpritePreviewRecord& record) const {
    const int w = record.m_Width[m_CurrentFrame];
    const int h = record.m_Height[m_CurrentFrame];
    for (int c = 0; c < SPRITE_PREVIEW_CLASSES; ++c)
        if (w <= CLASSES[c].m_Size && h <= CLASSES[c].m_Size)
            return c;
    return -1;
}

uint64_t SpritePreviewCache::KeyOf(const SpritePreviewRecord& record) const {
    uint64_t upper = uint64_t(record.m_IdentityWord) << 32;
    // Only the low half of the identity word survives; the two identity bytes take the place of
    // its high half. Word 0x12345678 with bytes A = 1 and B = 2 gives the upper half 0x02015678.
    upper &= ~uint64_t(0xFFFF000000000000u);
    upper |= uint64_t(record.m_IdentityA) << 48 | uint64_t(record.m_IdentityB) << 56;
    return upper | record.m_Images[m_CurrentFrame][0];
}

uint32_t SpritePreviewCache::SecondKeyOf(const SpritePreviewRecord& record) const {
    // The frame starts at bit 0, the colours at 2, 7 and 12, the image count at 17 and the
    // sub-frame at 21. Frame 1, colours 3, 4, 5, two images and sub-frame 0 give 1 + 12 + 512 +
    // 20480 + 262144 = 283149.
    return uint32_t(m_CurrentFrame) | uint32_t(m_RemapColours[0]) << 2 | uint32_t(m_RemapColours[1]) << 7 |
           uint32_t(m_RemapColours[2]) << 12 | uint32_t(record.m_ImagesPerFrame & 15) << 17 |
           uint32_t(m_CurrentSubFrame) << 21;
}

// ---- Drawing -------------------------------------------------------------------------------------

void SpritePreviewCache::Draw(const SpritePreviewRecord* record, int step, int inset, float x, float y, float width,
                              float height) {
    if (!record)
        return;
    ++m_Counts.m_Draws;
    // Must come before Find and Allocate, which take the size and keys of the current frame.
    ChooseFrame(*record, step);
    int code = Find(record);
    if (code < 0)
        code = Allocate(record);
    if (code >= 0)
        DrawSlot(code, inset, x, y, width, height);
}

int SpritePreviewCache::Find(const SpritePreviewRecord* record) const {
    if (!record)
        return -1;
    const int first = SizeClass(*record);
    if (first < 0)
        return -1;
    const uint64_t key = KeyOf(*record);
    const uint32_t second = SecondKeyOf(*record);
    // Larger classes are searched too, because Allocate may have put the picture into a bigger
    // slot that its owner already held.
    for (int c = first; c < SPRITE_PREVIEW_CLASSES; ++c)
        for (int i = 0; i < CLASSES[c].m_Count; ++i)
            if (m_ClassSlots[c][i].m_Key == key && m_ClassSlots[c][i].m_SecondKey == second)
                return c << 16 | i;
    return -1;
}

int SpritePreviewCache::Allocate(const SpritePreviewRecord* record) {
    if (!record)
        return -1;
    const int first = SizeClass(*record);
    if (first < 0) {
        engine_log("Cannot fit in JIT map");
        return -1;
    }
    const uint64_t key = KeyOf(*record);
    // The owner is the key's upper half; 0 means no owner, and then no earlier picture is looked
    // for.
    const uint64_t identity = key >> 32;
    int c = -1;
    int slot = -1;
    // A picture of the same owner takes the place of its previous picture.
    for (int k = first; identity != 0 && k < SPRITE_PREVIEW_CLASSES && slot < 0; ++k) {
        // Starting at the smallest class that fits keeps a picture that has grown out of its
        // owner's old, smaller slot.
        for (int i = 0; i < CLASSES[k].m_Count; ++i) {
            const uint64_t held = m_ClassSlots[k][i].m_Key;
            if (held != SPRITE_PREVIEW_EMPTY_KEY && (held >> 32) == identity) {
                c = k;
                slot = i;
                break;
            }
        }
    }
    if (slot < 0) {
        c = first;
        // Slots not drawn in the previous frame go first (2 stands for 2 and above), then those of
        // the previous frame, and only then ones used in this frame. The lowest slot number wins
        // among equals.
        for (uint32_t age : {2u, 1u, 0u}) {
            for (int i = 0; i < CLASSES[c].m_Count && slot < 0; ++i)
                if (age == 2 ? m_ClassSlots[c][i].m_Age >= 2 : m_ClassSlots[c][i].m_Age == age)
                    slot = i;
            if (slot >= 0)
                break;
        }
        if (slot < 0)
            slot = 0;  // ages past the counter's range
    }

    Paint(*record);
    const SizeClassInfo& info = CLASSES[c];
    // Slot 13 of the 64-pixel class is column 5, row 1, so its pixels start at (320, 64).
    const int column = slot % info.m_PerRow;
    const int row = slot / info.m_PerRow;
    // Drawn after the atlases were released and before the next frame's start, the picture makes
    // its atlas first: a slot kept without its pixels would show nothing for as long as it lives.
    GameViewTexture* atlas = m_Released ? EnsureAtlas(c) : m_Atlases[c];
    // Without a renderer the upload is skipped, yet the slot is still keyed and can be found.
    if (g_GameViewRenderer && atlas)
        g_GameViewRenderer->UploadBitmapToTexture(m_Scratch, atlas, column * info.m_Size, row * info.m_Size);

    SpritePreviewSlot& s = m_ClassSlots[c][slot];
    s.m_Key = key;
    s.m_SecondKey = SecondKeyOf(*record);
    s.m_Age = 0;
    // One texel in texture units. A 40 x 30 picture at texel (320, 64) gets plain coordinates from
    // 320 to 359.5 across and 64 to 93.5 down, and inset ones from 320.5 to 359 and 64.5 to 93.
    // The pairs begin with the picture's lower edge, which goes to the quad's (x, y) corner.
    const float e = 1.0f / float(info.m_AtlasSize);
    const float u = float(column) / float(info.m_PerRow);
    const float v = float(row) / float(info.m_PerRow);
    const float w = float(record->m_Width[m_CurrentFrame]);
    const float h = float(record->m_Height[m_CurrentFrame]);
    const float plain[8] = {u, v + (h - 0.5f) * e, u, v, u + (w - 0.5f) * e, v + (h - 0.5f) * e, u + (w - 0.5f) * e, v};
    const float inner[8] = {u + 0.5f * e,       v + (h - 1.0f) * e, u + 0.5f * e,       v + 0.5f * e,
                            u + (w - 1.0f) * e, v + (h - 1.0f) * e, u + (w - 1.0f) * e, v + 0.5f * e};
    std::memcpy(s.m_Coords, plain, sizeof plain);
    std::memcpy(s.m_InsetCoords, inner, sizeof inner);
    return c << 16 | slot;
}

void SpritePreviewCache::Paint(const SpritePreviewRecord& record) {
    ++m_Counts.m_Paints;
    const int f = m_CurrentFrame;
    // The clip comes first, since the row count used for clearing and for the target is read back
    // from it.
    m_Scratch->SetClipSize(record.m_Width[f], record.m_Height[f]);
    const int32_t pitch = m_Scratch->GetPitch();
    const int32_t rows = m_Scratch->GetClipHeight();
    std::memset(m_Scratch->GetPixels(), 0, size_t(pitch) * size_t(rows));
    const bool half = record.m_FixedOrigin && record.m_HalfSize;
    const uint16_t zoom = half ? 1 : 0;
    // At half size the target spans twice the pixels in each direction: a pitch of 256 and 100
    // rows cover 512 x 200 units, drawn at zoom 1 into the same memory.
    const DrawingTarget target{m_Scratch->GetPixels(), 0,   0, uint16_t(pitch << zoom), uint16_t(rows << zoom),
                               uint16_t(pitch),        zoom};
    const uint32_t c0 = m_RemapColours[0];
    const uint32_t c1 = m_RemapColours[1];
    const int images =
        record.m_ImagesPerFrame < SPRITE_PREVIEW_IMAGES ? record.m_ImagesPerFrame : SPRITE_PREVIEW_IMAGES;
    for (int i = 0; i < images; ++i) {
        uint32_t id = record.m_Images[f][i];
        // The five-bit colour fields are cleared before the cache's colours go in, or old and new
        // bits would mix. A colour-map image takes the first colour, and the second only if it is
        // also flagged for remapping; a remap-only image takes both. Ids with neither flag pass
        // unchanged.
        if (!record.m_OwnColours && (id & IMAGE_ID_COLOUR_MAP)) {
            id = (id & ~(31u << IMAGE_ID_COLOUR_1_SHIFT)) | c0 << IMAGE_ID_COLOUR_1_SHIFT;
            if (id & IMAGE_ID_REMAP_COLOURS)
                id = (id & ~(31u << IMAGE_ID_COLOUR_2_SHIFT)) | c1 << IMAGE_ID_COLOUR_2_SHIFT;
        } else if (!record.m_OwnColours && (id & IMAGE_ID_REMAP_COLOURS)) {
            id = (id & ~(31u << IMAGE_ID_COLOUR_1_SHIFT) & ~(31u << IMAGE_ID_COLOUR_2_SHIFT)) |
                 c0 << IMAGE_ID_COLOUR_1_SHIFT | c1 << IMAGE_ID_COLOUR_2_SHIFT;
        }
        // The sub-frame steps to a following image, which is still placed by the measurements of
        // the base image.
        id += m_CurrentSubFrame;
        draw_sprite(target, id, record.m_PlacedX[f][i], record.m_PlacedY[f][i], m_RemapColours[2],
                    record.m_TopLeft != 0);
    }
    // The second image is drawn once more over the finished picture, translucent and at the first
    // image's placement, so two images are needed. Colour 3 selects map 118, stored from bit 19
    // up, above the image index.
    if (record.m_GlassLayer && images >= 2) {
        const uint32_t glass =
            (image_id_index(record.m_Images[f][1]) | (GLASS_COLOUR_MAP + c0) << 19 | IMAGE_ID_TRANSLUCENT) +
            m_CurrentSubFrame;
        draw_sprite(target, glass, record.m_PlacedX[f][0], record.m_PlacedY[f][0], m_RemapColours[2],
                    record.m_TopLeft != 0);
    }
}

void SpritePreviewCache::DrawSlot(int code, int inset, float x, float y, float width, float height) {
    SpritePreviewSlot* slot = const_cast<SpritePreviewSlot*>(Slot(code));
    if (!slot)
        return;
    GameViewRenderer* renderer = g_GameViewRenderer;
    // Palette changes are gathered and uploaded once, before the next quad. With no renderer the
    // flag stays set until there is one.
    if (renderer && m_PaletteChanged) {
        renderer->UploadPalette(m_Scratch->GetPalette());
        m_PaletteChanged = false;
    }
    if (renderer)
        renderer->DrawIndexedQuad(m_Atlases[code >> 16], inset ? slot->m_InsetCoords : slot->m_Coords, x, y, width,
                                  height);
    // Marks the slot as used in this frame, so Allocate gives it up last.
    slot->m_Age = 0;
}

// ---- One-image pictures ---------------------------------------------------------------------------

void sprite_group_set_peep(SpritePreviewRecord& record, int flag, int index, int type) {
    uint32_t image = 0;
    if (flag) {
        image = PEEP_FLAGGED_IMAGE_BASE + uint32_t(type);
    } else {
        image = PEEP_IMAGE_BASE + uint32_t(type);
        const SpriteRecord* person = sprite_get(index);
        // Four types have a colour of their own: type 20 reads the shirt, types 0, 4 and 18 read
        // fields 246, 247 and 248. If the person isn't found the image stays uncoloured.
        if (person && (type == 0 || type == 4 || type == 18 || type == 20)) {
            const int colour = type == 20  ? peep_field_u8(*person, PEEP_FIELD_SHIRT_COLOUR)
                               : type == 0 ? peep_field_u8(*person, PEEP_ITEM_COLOUR_FIELD)
                               : type == 4 ? peep_field_u8(*person, PEEP_ITEM_COLOUR_FIELD + 1)
                                           : peep_field_u8(*person, PEEP_ITEM_COLOUR_FIELD + 2);
            image = image_id_with_colour_map(image, uint32_t(colour & 31));
        }
    }
    one_image(record, image);
}

void sprite_group_set_item(SpritePreviewRecord& record, int type, int colour) {
    uint32_t image = ITEM_IMAGE_UNKNOWN;
    // Types 8 to 35 give images 5096 to 5123 and types 36 to 57 give 5124 to 5145. The coloured
    // types 8, 12, 26 and 28 become offsets 0, 4, 18 and 20, the same ones sprite_group_set_peep
    // colours. Types outside the handled ranges keep the unknown image.
    if (type >= 8 && type <= 35) {
        image = PEEP_IMAGE_BASE + uint32_t(type - 8);
        if (type == 8 || type == 12 || type == 26 || type == 28)
            image = image_id_with_colour_map(image, uint32_t(colour & 31));
    } else if (type >= 36 && type <= 57) {
        image = PEEP_FLAGGED_IMAGE_BASE + uint32_t(type - 36);
    } else if (type == 58) {
        image = ITEM_IMAGE_UMBRELLA;
    }
    one_image(record, image);
}

void sprite_group_set_fixed(SpritePreviewRecord& record) { one_image(record, FIXED_IMAGE); }
