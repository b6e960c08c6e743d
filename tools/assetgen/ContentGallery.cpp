/*
 * Draws contact sheets of ride objects and writes them as PNG files: a gallery with one row per
 * ride, a grid of preview pictures, and one sheet of cars or moving parts per ride. Each writer
 * works out its full size first, because a Sheet cannot grow, then fills it and encodes it once at
 * the end. Palette pictures reach the sheet mostly through blit, which turns each index into RGB
 * with three remap colours and leaves clipping to Sheet::Put. Full-size pictures are read from the
 * object's decoded list, while zoomed ones are asked of its writer along with a sampling step.
 * Text has to be opened before it draws, and a failed open ends the writer with the error already
 * set.
 */
#include "tools/assetgen/ContentGallery.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "game/core/le_fields.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "platform/host/PngFile.h"
#include "tools/assetgen/ContentFlatModels.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/assetgen/ContentTrack.h"
#include "tools/assetgen/ContentZoom.h"

namespace {

constexpr int LABEL = 260;  // the label column
// A row's sprite points sit 22 pixels above its bottom edge, so a 76 pixel row leaves 54 above
// them.
constexpr int CELL = 72, ROW = 76;
constexpr int CELLS = 9;  // preview, four level headings, four sloped
// A flat ride drawn as itself: six places through its cycle, then the first at half, a
// quarter and an eighth of its size as the zoomed-out views draw it (its reductions, or the
// blitter's sampling of the last it has).
constexpr int FLAT_CELL = 180, FLAT_ROW = 230, FLAT_SAMPLES = 6, FLAT_CELLS = FLAT_SAMPLES + 3;
constexpr uint8_t BACKGROUND[3] = {214, 220, 210};
// Indices into CONTENT_RIDE_COLOURS that replace the first two remap colours on rider pictures;
// the third stays the vehicle's own.
constexpr uint8_t RIDER_COLOURS[2] = {21, 9};

// An RGBA image, four bytes a pixel, rows from the top down. m_Rgba must hold exactly width *
// height * 4 bytes, since Put indexes it from the two dimensions alone.
struct Sheet {
    int m_Width, m_Height;
    std::vector<uint8_t> m_Rgba;

    // Pixels outside the sheet are dropped here, so callers may let a picture hang over an edge
    // without testing for it.
    void Put(int x, int y, const uint8_t* rgb) {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
            return;
        // The widening to size_t comes before the multiplication, so a large sheet does not
        // overflow int.
        uint8_t* p = &m_Rgba[(size_t(y) * size_t(m_Width) + size_t(x)) * 4];
        p[0] = rgb[0];
        p[1] = rgb[1];
        p[2] = rgb[2];
        p[3] = 255;
    }
};

Sheet blank_sheet(int width, int height) {
    Sheet sheet{width, height, {}};
    sheet.m_Rgba.assign(size_t(width) * size_t(height) * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sheet.Put(x, y, BACKGROUND);
    return sheet;
}

// The colour a palette index shows with the three remap colours given.
void colour_of(const std::vector<uint8_t>& bgr, uint8_t v, const uint8_t remap[3], uint8_t* rgb) {
    // Each remap range is 12 indices long: 243-254 takes the first colour, 202-213 the second and
    // 46-57 the third. Any other index keeps its palette colour.
    const int firsts[3] = {243, 202, 46};
    for (int k = 0; k < 3; ++k)
        if (v >= firsts[k] && v < firsts[k] + 12) {
            const int shade = v - firsts[k];
            // The ramp is scaled so that shade 6 shows the ride colour unchanged. Shade 0 gives
            // 0.12 / 0.6 = 0.2 of it and shade 11 gives 1 / 0.6, about 1.67, so a channel of 200
            // runs from about 40 to 333, which the clamp holds at 255.
            const float scale = (0.12f + 0.88f * float(shade) / 11.0f) / (0.12f + 0.88f * 6.0f / 11.0f);
            for (int c = 0; c < 3; ++c)
                rgb[c] = uint8_t(std::clamp(float(CONTENT_RIDE_COLOURS[remap[k] & 31][c]) * scale, 0.0f, 255.0f));
            return;
        }
    // The palette stores blue, green, red, so the bytes are swapped on the way out.
    rgb[0] = bgr[size_t(v) * 3 + 2];
    rgb[1] = bgr[size_t(v) * 3 + 1];
    rgb[2] = bgr[size_t(v) * 3];
}

// Whether a modelled flat ride's frame is a riders' picture (drawn in the riders' colours).
bool riders_of(int ride_type, uint32_t frame) {
    // The frame is read only when the lookup succeeds, so a ride type or frame without a model
    // counts as not riders.
    ContentFlatFrame f;
    return content_flat_model_frame(ride_type, frame, &f) && f.m_Riders;
}

// A picture with its sprite point at (x, y), every `step`th pixel of it (a zoomed-out view),
// drawn `mag` times size; with `shown`, each colour taken to the palette colour the game's
// colour maps give it.
void blit(Sheet& sheet, const std::vector<uint8_t>& bgr, const ContentPicture& p, int x, int y, const uint8_t remap[3],
          int step = 1, int mag = 1, bool shown = false) {
    for (int j = 0; j < p.m_Height; ++j)
        for (int i = 0; i < p.m_Width; ++i) {
            // Coordinates are relative to the sprite point, not the picture's corner, so the
            // sampling grid stays fixed to that point. Pictures with different offsets then still
            // line up when they are sampled and drawn over each other.
            const int sx = p.m_XOffset + i, sy = p.m_YOffset + j;
            // With a step of 4 and an offset of -6, the columns kept are -4, 0, 4 and so on, which
            // land at -1, 0 and 1 below.
            if ((sx % step + step) % step != 0 || (sy % step + step) % step != 0)
                continue;
            // Index 0 is transparent; skipping it lets rider layers be drawn over a car without
            // wiping it out.
            const uint8_t v = p.m_Pixels[size_t(j) * size_t(p.m_Width) + size_t(i)];
            if (v == 0)
                continue;
            uint8_t rgb[3];
            colour_of(bgr, v, remap, rgb);
            // The shaded RGB may lie between palette entries. Snapping it to the nearest one shows
            // the banding an eight-bit picture would have.
            if (shown) {
                const uint8_t c = content_nearest_colour(bgr, rgb[0], rgb[1], rgb[2]);
                rgb[0] = bgr[size_t(c) * 3 + 2];
                rgb[1] = bgr[size_t(c) * 3 + 1];
                rgb[2] = bgr[size_t(c) * 3];
            }
            // The division rounds towards minus infinity, so columns left of the sprite point do
            // not fold onto those to its right.
            const int fx = sx >= 0 ? sx / step : -((-sx + step - 1) / step);
            const int fy = sy >= 0 ? sy / step : -((-sy + step - 1) / step);
            // Each kept pixel becomes a mag x mag block. Only the offset from the sprite point is
            // magnified; x and y are already in sheet pixels.
            for (int b = 0; b < mag; ++b)
                for (int a = 0; a < mag; ++a)
                    sheet.Put(x + fx * mag + a, y + fy * mag + b, rgb);
        }
}

// Owns the FreeType handles for as long as labels are drawn. The face is released before the
// library, because closing the library also destroys its faces. Each writer keeps one as a local
// and does not copy it, as two copies would release the same handles.
struct Text {
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
    int m_Right = LABEL - 8;  // where a label stops
    ~Text() {
        if (m_Face)
            FT_Done_Face(m_Face);
        if (m_Library)
            FT_Done_FreeType(m_Library);
    }
    bool Open(std::string* error) {
        // The calls run left to right and stop at the first failure, since each needs the handle
        // made before it. Whatever was opened by then is released by the destructor.
        if (FT_Init_FreeType(&m_Library) != 0 || FT_New_Face(m_Library, PW_FONT_SANS, 0, &m_Face) != 0 ||
            FT_Set_Pixel_Sizes(m_Face, 0, 12) != 0) {
            *error = std::string("the gallery's font ") + PW_FONT_SANS + " cannot be read";
            return false;
        }
        return true;
    }
    void Draw(Sheet& sheet, int x, int baseline, const std::string& s, const uint8_t* rgb) {
        // Reading bytes as unsigned keeps those above 127 from becoming negative character codes;
        // each byte is looked up as one code point, so multi-byte text is not joined up.
        for (unsigned char c : s) {
            // The limit is tested against the pen position before a glyph is drawn, so the last
            // one may reach a few pixels past m_Right. A character that fails to load ends the
            // label.
            if (x > m_Right || FT_Load_Char(m_Face, c, FT_LOAD_RENDER) != 0)
                break;
            const FT_GlyphSlot g = m_Face->glyph;
            for (int j = 0; j < int(g->bitmap.rows); ++j)
                for (int i = 0; i < int(g->bitmap.width); ++i)
                    if (g->bitmap.buffer[j * g->bitmap.pitch + i] >= 110)
                        sheet.Put(x + g->bitmap_left + i, baseline - g->bitmap_top + j, rgb);
            // Advances are in 1/64 pixel; the shift drops the fraction.
            x += int(g->advance.x >> 6);
        }
    }
};

// Gives null both for an index past the end and for an empty slot, so callers can probe freely.
// The pointer refers into the object's own list and lasts only as long as that does.
const ContentPicture* picture(const ContentObject& o, uint32_t index) {
    return index < o.m_Pictures.size() && o.m_Pictures[index].m_Width > 0 ? &o.m_Pictures[index] : nullptr;
}

// A stall or facility at each heading, every picture of the heading at its sprite point
// (a building cut in two shows whole): at full size in cells 1-4, then in cells 5-8 as
// a zoom 2 view draws it.
void blit_building(Sheet& sheet, const std::vector<uint8_t>& bgr, const ContentObject& o, int ride_type, int base_y,
                   const uint8_t remap[3]) {
    // The whole frame list is walked once per heading, and the pictures of one heading are drawn
    // in list order, so a later part covers an earlier one.
    for (int d = 0; d < 4; ++d)
        for (const auto& [frame, use] : content_track_object_frames(ride_type)) {
            const ContentPicture* p = picture(o, CONTENT_RIDE_OBJECT_PREVIEWS + frame);
            if (p == nullptr || (use.m_First.m_Direction & 3) != d)
                continue;
            const ContentUse& u = use.m_Use;
            // Projects the anchor to the screen: an anchor of x 32, y 0, z 0 lands 32 pixels left
            // and 16 down, and each unit of z lifts it by one.
            const int sx = u.m_AnchorY - u.m_AnchorX, sy = (u.m_AnchorX + u.m_AnchorY) / 2 - u.m_AnchorZ;
            blit(sheet, bgr, *p, LABEL + (d + 1) * CELL + CELL / 2 + sx, base_y + sy, remap);
            // As a zoom 2 view draws it: its quarter-size reduction, or the blitter's sampling.
            ContentPicture q;
            // Set by the lookup: the sampling blit must still do on the picture it is handed.
            int step = 1;
            if (content_object_zoomed_picture(o.m_Writer, CONTENT_RIDE_OBJECT_PREVIEWS + frame, 2, &q, &step))
                blit(sheet, bgr, q, LABEL + (d + 5) * CELL + CELL / 2 + (sx >> 2), base_y - 8 + (sy >> 2), remap, step);
        }
}

}  // namespace

bool content_write_ride_gallery(const std::vector<ContentObject>& objects, const std::string& path,
                                std::string* error) {
    std::vector<const ContentObject*> rides;
    for (const ContentObject& o : objects)
        if (o.m_Writer.Type() == OBJECT_TYPE_RIDE)
            rides.push_back(&o);
    // Chooses between the tall and the normal row. The height sum and the loop's next_top must
    // both use this same test, or rows would overlap or run off the sheet.
    const auto modelled = [](const ContentObject& o) {
        return content_flat_model_has(o.m_Writer.Record()[RIDE_OBJECT_RIDE_TYPES]);
    };
    int height = 8;
    for (const ContentObject* o : rides)
        height += modelled(*o) ? FLAT_ROW : ROW;
    // The wider of the two layouts sets the width: 260 + 9 * 72 + 40 = 948 for ordinary rows
    // against 260 + 9 * 180 + 20 = 1900 for modelled flat rides.
    Sheet sheet = blank_sheet(std::max(LABEL + CELLS * CELL + 40, LABEL + FLAT_CELLS * FLAT_CELL + 20), height);
    Text text;
    if (!text.Open(error))
        return false;
    const std::vector<uint8_t> bgr = sprite_data_standard_palette();
    constexpr uint8_t INK[3] = {30, 30, 30};
    constexpr uint8_t GREY[3] = {90, 90, 90};
    int next_top = 4;
    for (size_t r = 0; r < rides.size(); ++r) {
        const ContentObject& o = *rides[r];
        const std::vector<uint8_t>& record = o.m_Writer.Record();
        const int top = next_top;
        next_top += modelled(o) ? FLAT_ROW : ROW;
        // The identifier is a field of at most 8 characters that may fill it with no terminator,
        // hence the bounded length.
        const std::string id(o.m_Writer.Header().m_Identifier, strnlen(o.m_Writer.Header().m_Identifier, 8));
        text.Draw(sheet, 6, top + 16, id, INK);
        std::string name;
        const std::vector<uint8_t> data = o.m_Writer.Data();
        // The name is read from one byte past the fixed record up to a zero; the size test ends it
        // when the data has none.
        for (size_t k = RIDE_OBJECT_RECORD_BYTES + 1; k < data.size() && data[k] != 0; ++k)
            name.push_back(char(data[k]));
        text.Draw(sheet, 6, top + 32, name, GREY);
        text.Draw(sheet, 6, top + 48, "ride type " + std::to_string(record[RIDE_OBJECT_RIDE_TYPES]), GREY);
        // The first preset's colours, riders in two colours of their own.
        const std::vector<uint8_t>& parts = o.m_Writer.Parts();
        // Used when the object has no colour preset. Otherwise parts[0] is a non-zero count and
        // the three bytes after it are the first preset.
        uint8_t remap[3] = {3, 7, 12};
        if (parts.size() >= 4 && parts[0] > 0)
            std::copy(parts.begin() + 1, parts.begin() + 4, remap);
        const uint8_t riders[3] = {RIDER_COLOURS[0], RIDER_COLOURS[1], remap[2]};
        const int base_y = top + ROW - 22;
        // The preview (a 112 x 112 frame) at half size.
        if (const ContentPicture* p = picture(o, 0))
            for (int j = 0; j + 1 < p->m_Height; j += 2)
                for (int i = 0; i + 1 < p->m_Width; i += 2) {
                    const uint8_t v = p->m_Pixels[size_t(j) * size_t(p->m_Width) + size_t(i)];
                    if (v == 0)
                        continue;
                    uint8_t rgb[3];
                    colour_of(bgr, v, remap, rgb);
                    sheet.Put(LABEL + 8 + (p->m_XOffset + i) / 2, top + 8 + (p->m_YOffset + j) / 2, rgb);
                }
        uint32_t first = 0, per_car = 0, step = 1;
        const uint8_t* e = record.data() + RIDE_OBJECT_VEHICLE_ENTRIES;
        // False when entry 0 has no images or when its base-eighth group flag is set; such a ride
        // is drawn as a plain run of pictures further down.
        const bool cars = content_ride_object_entry_images(record, 0, &first, &per_car, &step) &&
                          !(read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & VEHICLE_IMAGE_GROUP_BASE_EIGHTH);
        // This test comes first because the row was given the tall height by it; the branches
        // below assume a normal row.
        if (modelled(o)) {
            // Through the cycle, the riders aboard; then the first place zoomed out.
            const int ride_type = record[RIDE_OBJECT_RIDE_TYPES];
            for (int cell = 0; cell < FLAT_CELLS; ++cell) {
                std::vector<ContentFlatPose> frames;
                // Cells 0-5 show samples 0-5 at zoom 0. Cells 6, 7 and 8 go back to sample 0 at
                // zooms 1, 2 and 3, which is a half, a quarter and an eighth of the size.
                const int sample = cell < FLAT_SAMPLES ? cell : 0;
                const int zoom = cell < FLAT_SAMPLES ? 0 : cell - FLAT_SAMPLES + 1;
                content_flat_model_pose_frames(ride_type, sample, FLAT_SAMPLES, 0, &frames);
                const int x = LABEL + cell * FLAT_CELL + FLAT_CELL / 2, y = top + FLAT_ROW - 70;
                for (size_t k = 0; k < frames.size(); ++k) {
                    const uint32_t index = CONTENT_RIDE_OBJECT_PREVIEWS + frames[k].m_Frame;
                    ContentPicture p;
                    int step = 1;
                    // The full-size slot is checked first, so a frame with an empty picture is
                    // passed over at every zoom.
                    if (picture(o, index) == nullptr ||
                        !content_object_zoomed_picture(o.m_Writer, index, zoom, &p, &step))
                        continue;
                    // The painters' shift of the part, halved as the sprite point is, rounding down.
                    blit(sheet, bgr, p, x + (frames[k].m_DX >> zoom), y + (frames[k].m_DY >> zoom),
                         riders_of(ride_type, frames[k].m_Frame) ? riders : remap, step);
                }
            }
            continue;
        }
        if (ride_type_is_stall_or_facility(record[RIDE_OBJECT_RIDE_TYPES])) {
            blit_building(sheet, bgr, o, record[RIDE_OBJECT_RIDE_TYPES], base_y, remap);
            continue;
        }
        if (!cars) {
            // Flat rides: their first pictures.
            int cell = 1;
            // Slots 0-2 are passed over and empty ones use up no cell, so up to eight pictures
            // fill cells 1-8 without gaps.
            for (uint32_t index = 3; index < o.m_Pictures.size() && cell < CELLS; ++index)
                if (const ContentPicture* p = picture(o, index)) {
                    blit(sheet, bgr, *p, LABEL + cell * CELL + CELL / 2, base_y, remap);
                    ++cell;
                }
            continue;
        }
        // The first image of each step (its swing upright, its first frame).
        const uint32_t flags = read_le32(e + VEHICLE_ENTRY_FLAGS);
        const uint32_t sets = e[VEHICLE_ENTRY_RIDER_IMAGE_SETS];
        const uint32_t slope = content_ride_object_group_first(record, 1);
        for (int k = 0; k < 8; ++k) {
            // The four values are 4, 12, 20 and 28, used for the level cells (k 0-3) and again for
            // the sloped ones (k 4-7).
            const uint32_t d = uint32_t(k % 4) * 8 + 4;
            uint32_t index = first + d * step;
            if (k >= 4) {
                // A first index of 0 means there is no slope group; the last four cells stay
                // blank.
                if (slope == 0)
                    break;
                index = (flags & VEHICLE_ENTRY_FLAG_32_FRAMES) ? slope + (8 + d / 8) * step : slope + (8 + d) * step;
            }
            const int x = LABEL + (k + 1) * CELL + CELL / 2;
            if (const ContentPicture* p = picture(o, index))
                blit(sheet, bgr, *p, x, base_y, remap);
            // Rider sets follow the car's images as whole blocks of per_car. If per_car were 100
            // and the car's image 40, the sets would be at 140, 240 and so on, each drawn over the
            // car at the same sprite point.
            for (uint32_t s = 0; s < sets; ++s)
                if (const ContentPicture* p = picture(o, index + per_car * (s + 1)))
                    blit(sheet, bgr, *p, x, base_y, riders);
        }
    }
    return host::png_write_rgba(path, sheet.m_Rgba.data(), sheet.m_Rgba.size(), sheet.m_Width, sheet.m_Height, false,
                                error);
}

// Takes picture 1 of each ride that has one and shows it at full and at half size, six rides to a
// row. Colours come straight from the palette with no remap, and the picture's offsets are
// ignored, so it starts at the cell's corner.
bool content_write_ride_preview_sheet(const std::vector<ContentObject>& objects, const std::string& path,
                                      std::string* error) {
    constexpr int SIZE = CONTENT_RIDE_OBJECT_PREVIEW_SIZE, COLUMNS = 6;
    // Room for the full picture, the half-size one and two gaps of 8; the 22 extra rows hold the
    // identifier. A SIZE of 112 gives cells of 184 x 134.
    constexpr int CELL_WIDTH = SIZE + SIZE / 2 + 16, CELL_HEIGHT = SIZE + 22;
    std::vector<const ContentObject*> rides;
    for (const ContentObject& o : objects)
        if (o.m_Writer.Type() == OBJECT_TYPE_RIDE && picture(o, 1) != nullptr)
            rides.push_back(&o);
    // Rounds up: 7 rides make (7 + 5) / 6 = 2 rows. With no rides the sheet below still gets one
    // blank row and is written.
    const int rows = int(rides.size() + COLUMNS - 1) / COLUMNS;
    Sheet sheet = blank_sheet(COLUMNS * CELL_WIDTH + 8, std::max(rows, 1) * CELL_HEIGHT + 8);
    Text text;
    if (!text.Open(error))
        return false;
    // The default limit belongs to the gallery's label column and would cut off identifiers in the
    // columns further right.
    text.m_Right = sheet.m_Width - 8;
    const std::vector<uint8_t> bgr = sprite_data_standard_palette();
    constexpr uint8_t INK[3] = {30, 30, 30};
    for (size_t k = 0; k < rides.size(); ++k) {
        const ContentObject& o = *rides[k];
        const int left = 8 + int(k % COLUMNS) * CELL_WIDTH, top = 4 + int(k / COLUMNS) * CELL_HEIGHT;
        // Safe to dereference, because only objects with this picture were collected above.
        const ContentPicture& p = *picture(o, 1);
        for (int j = 0; j < p.m_Height; ++j)
            for (int i = 0; i < p.m_Width; ++i) {
                const uint8_t v = p.m_Pixels[size_t(j) * size_t(p.m_Width) + size_t(i)];
                const uint8_t rgb[3] = {bgr[size_t(v) * 3 + 2], bgr[size_t(v) * 3 + 1], bgr[size_t(v) * 3]};
                if (v != 0)
                    sheet.Put(left + i, top + j, rgb);
                // Every second pixel both ways makes the half-size copy; starting SIZE / 4 down
                // centres it beside the full one.
                if (v != 0 && i % 2 == 0 && j % 2 == 0)
                    sheet.Put(left + SIZE + 8 + i / 2, top + SIZE / 4 + j / 2, rgb);
            }
        const std::string id(o.m_Writer.Header().m_Identifier, strnlen(o.m_Writer.Header().m_Identifier, 8));
        text.Draw(sheet, left, top + SIZE + 14, id, INK);
    }
    return host::png_write_rgba(path, sheet.m_Rgba.data(), sheet.m_Rgba.size(), sheet.m_Width, sheet.m_Height, false,
                                error);
}

// ---- Car sheets ----

namespace {

// What a scheme paints a car in: main, additional, third.
struct Scheme {
    uint8_t m_Remap[3];
};
// Dark: black with orange and light grey; light: white with blue and dark red.
constexpr Scheme DARK_SCHEME{{0, 20, 2}}, LIGHT_SCHEME{{2, 7, 27}};

// One picture of a cell: an image of the object, shifted on the screen, in the car's or the
// riders' colours.
struct Layer {
    // The index counts from the start of the object's pictures, previews included. The shift is in
    // zoom 0 pixels, and layers are drawn in the order they stand in their Cell.
    uint32_t m_Index;
    int m_DX, m_DY;
    bool m_Riders;
};
using Cell = std::vector<Layer>;

// The image of `entry` in `pose` (riders `riders`), or none.
bool car_image(const ContentCarPoses& poses, int entry, const ContentCarPose& want, uint32_t* index) {
    // A linear search for the car in its resting state: frame, swing, spin and restraint must all
    // be 0. The table's keys do not count the previews, so their number is added. On failure
    // *index is left as it was.
    for (const auto& [i, image] : poses) {
        const ContentCarPose& p = image.m_Pose;
        if (image.m_Entry == entry && p.m_Direction == want.m_Direction && p.m_Pitch == want.m_Pitch &&
            p.m_Bank == want.m_Bank && p.m_Riders == want.m_Riders && p.m_Frame == 0 && p.m_Swing == 0 &&
            p.m_Spin == 0 && p.m_Restraint == 0) {
            *index = CONTENT_RIDE_OBJECT_PREVIEWS + i;
            return true;
        }
    }
    return false;
}

// A car with every rider set it has at one attitude; empty when it has no picture there.
Cell car_cell(const ContentCarPoses& poses, int entry, int direction, int pitch, int bank) {
    Cell cell;
    // Set 0 is the car itself and goes first, so riders are drawn over it. The loop ends at the
    // first set without a picture, which also means that a missing bare car gives an empty cell.
    for (int riders = 0; riders < 16; ++riders) {
        ContentCarPose want;
        want.m_Direction = direction;
        want.m_Pitch = pitch;
        want.m_Bank = bank;
        want.m_Riders = riders;
        uint32_t index = 0;
        if (!car_image(poses, entry, want, &index))
            break;
        cell.push_back({index, 0, 0, riders > 0});
    }
    return cell;
}

struct SheetRow {
    std::string m_Label;
    std::vector<Cell> m_Cells;
};

// Lays each row's cells at zoom 0 (`mag` times size) and again at zoom 1 (twice that), every
// cell as large as the largest picture the object has, each row in every scheme.
bool write_sheet(const ContentObject& o, const std::vector<SheetRow>& rows, const std::vector<Scheme>& schemes, int mag,
                 const std::string& path, std::string* error) {
    // The bounds start at 0, so the box always includes the sprite point and left and top are
    // never positive. That is what lets -left and -top serve as the sprite point's place in a
    // cell.
    int left = 0, top = 0, right = 0, bottom = 0;
    size_t cells = 0;
    for (const SheetRow& row : rows) {
        cells = std::max(cells, row.m_Cells.size());
        for (const Cell& cell : row.m_Cells)
            for (const Layer& l : cell)
                if (const ContentPicture* p = picture(o, l.m_Index)) {
                    left = std::min(left, p->m_XOffset + l.m_DX);
                    top = std::min(top, p->m_YOffset + l.m_DY);
                    right = std::max(right, p->m_XOffset + l.m_DX + p->m_Width);
                    bottom = std::max(bottom, p->m_YOffset + l.m_DY + p->m_Height);
                }
    }
    // With nothing to lay out no file is written, and that counts as success.
    if (cells == 0)
        return true;
    constexpr int PAD = 6, LABEL_WIDTH = 120;
    // One size serves both zooms, since a zoom 1 picture is half as large and drawn at twice the
    // scale. With left -20, right 30 and mag 2, a cell is 50 * 2 + 6 = 106 wide and its sprite
    // point is 40 from its left edge.
    const int cell_w = (right - left) * mag + PAD, cell_h = (bottom - top) * mag + PAD;
    const int width = LABEL_WIDTH + int(cells) * cell_w * 2 + PAD;
    const int height = int(rows.size() * schemes.size()) * (cell_h + 16) + 24;
    Sheet sheet = blank_sheet(width, height);
    Text text;
    if (!text.Open(error))
        return false;
    text.m_Right = width - 4;
    const std::vector<uint8_t> bgr = sprite_data_standard_palette();
    constexpr uint8_t INK[3] = {30, 30, 30};
    const std::string id(o.m_Writer.Header().m_Identifier, strnlen(o.m_Writer.Header().m_Identifier, 8));
    text.Draw(sheet, 4, 14, id + "   zoom 0 (x" + std::to_string(mag) + ")", INK);
    text.Draw(sheet, LABEL_WIDTH + int(cells) * cell_w, 14, "zoom 1 (x" + std::to_string(2 * mag) + ")", INK);
    int y = 24;
    for (const SheetRow& row : rows)
        for (const Scheme& scheme : schemes) {
            char label[64];
            // A long row label is cut to fit the buffer.
            std::snprintf(label, sizeof label, "%s %d/%d/%d", row.m_Label.c_str(), scheme.m_Remap[0], scheme.m_Remap[1],
                          scheme.m_Remap[2]);
            text.Draw(sheet, 4, y + cell_h / 2, label, INK);
            const uint8_t riders[3] = {RIDER_COLOURS[0], RIDER_COLOURS[1], scheme.m_Remap[2]};
            for (int zoom = 0; zoom < 2; ++zoom)
                for (size_t c = 0; c < row.m_Cells.size(); ++c) {
                    // The zoom 1 half starts after the widest row's cells, not this row's own, so
                    // its columns line up down the sheet.
                    const int x0 = LABEL_WIDTH + (zoom * int(cells) + int(c)) * cell_w;
                    for (const Layer& l : row.m_Cells[c]) {
                        ContentPicture p;
                        int step = 1;
                        if (picture(o, l.m_Index) == nullptr ||
                            !content_object_zoomed_picture(o.m_Writer, l.m_Index, zoom, &p, &step))
                            continue;
                        // At zoom 1 the sprite point halves (rounding down), the picture drawn
                        // twice as large again.
                        const int m = mag << zoom;
                        // The shift is rounded at the zoomed size and then magnified: with mag 2,
                        // a shift of -5 is -10 sheet pixels at zoom 0, but -3 * 4 = -12 at zoom 1.
                        blit(sheet, bgr, p, x0 + (-left * mag) + (l.m_DX >> zoom) * m,
                             y + (-top * mag) + (l.m_DY >> zoom) * m, l.m_Riders ? riders : scheme.m_Remap, step, m,
                             true);
                    }
                }
            y += cell_h + 16;
        }
    return host::png_write_rgba(path, sheet.m_Rgba.data(), sheet.m_Rgba.size(), sheet.m_Width, sheet.m_Height, false,
                                error);
}

}  // namespace

// Writes one file for each ride object that yields rows, leaving out stalls and facilities. It
// stops at the first sheet that fails; files written before it stay in the folder.
bool content_write_car_sheets(const std::vector<ContentObject>& objects, const std::string& folder,
                              std::string* error) {
    for (const ContentObject& o : objects) {
        if (o.m_Writer.Type() != OBJECT_TYPE_RIDE)
            continue;
        const std::vector<uint8_t>& record = o.m_Writer.Record();
        const int ride_type = record[RIDE_OBJECT_RIDE_TYPES];
        if (ride_type_is_stall_or_facility(ride_type))
            continue;
        std::vector<Scheme> schemes;
        const std::vector<uint8_t>& parts = o.m_Writer.Parts();
        // A preset goes ahead of the two fixed schemes, so every row appears three times with one
        // and twice without.
        if (parts.size() >= 4 && parts[0] > 0)
            schemes.push_back({{parts[1], parts[2], parts[3]}});
        schemes.push_back(DARK_SCHEME);
        schemes.push_back(LIGHT_SCHEME);
        std::vector<SheetRow> rows;
        int mag = 2;
        if (content_flat_model_has(ride_type)) {
            // Its parts at rest and half through the cycle, in the four views.
            mag = 1;
            constexpr int SAMPLES = 6;
            // Samples 0 and 3 of 6, the start and the middle of the cycle.
            for (const int sample : {0, SAMPLES / 2}) {
                SheetRow row{"place " + std::to_string(sample), {}};
                for (int view = 0; view < 4; ++view) {
                    std::vector<ContentFlatPose> frames;
                    content_flat_model_pose_frames(ride_type, sample, SAMPLES, view, &frames);
                    Cell cell;
                    for (const ContentFlatPose& f : frames)
                        cell.push_back({CONTENT_RIDE_OBJECT_PREVIEWS + f.m_Frame, f.m_DX, f.m_DY,
                                        riders_of(ride_type, f.m_Frame)});
                    row.m_Cells.push_back(cell);
                }
                rows.push_back(row);
            }
        } else {
            // The recording is made only for its table of which image shows which pose; the pixels
            // still come from the object's own pictures.
            ContentRecorder recorder;
            recorder.SetRange(CONTENT_OBJECT_IMAGE_BASE, CONTENT_RIDE_OBJECT_IMAGES_MAX);
            ContentCarPoses poses;
            content_record_vehicle(recorder, record, CONTENT_OBJECT_IMAGE_BASE, &poses);
            // Collects each entry number once, in ascending order, so an entry with many images
            // gets a single row.
            std::set<int> entries;
            for (const auto& [index, image] : poses)
                entries.insert(image.m_Entry);
            for (const int entry : entries) {
                SheetRow row{"car " + std::to_string(entry), {}};
                // Empty, then with its riders at the four headings of a straight piece, the
                // four diagonals, banked and climbing.
                Cell empty = car_cell(poses, entry, 8, 0, 0);
                // Keeps only the bare car. The min matters when there is no picture at all: a
                // plain resize to 1 would add a zeroed layer, which points at picture 0, a
                // preview.
                empty.resize(std::min<size_t>(empty.size(), 1));
                row.m_Cells.push_back(empty);
                // Empty cells are kept here, so each heading has the same column in every row.
                for (const int d : {0, 8, 16, 24, 4, 12, 20, 28})
                    row.m_Cells.push_back(car_cell(poses, entry, d, 0, 0));
                // These attitudes are added only where pictures exist, so a car that climbs but
                // does not bank shows its climbing cell in the first column after the headings.
                for (const auto& [pitch, bank] : {std::pair{0, 2}, std::pair{2, 0}}) {
                    Cell cell = car_cell(poses, entry, 8, pitch, bank);
                    if (!cell.empty())
                        row.m_Cells.push_back(cell);
                }
                rows.push_back(row);
            }
        }
        std::string id(o.m_Writer.Header().m_Identifier, strnlen(o.m_Writer.Header().m_Identifier, 8));
        // Drops the padding spaces so they do not end up in the file name. An identifier of
        // nothing but spaces becomes empty, as npos + 1 wraps to 0.
        id.erase(id.find_last_not_of(' ') + 1);
        if (!rows.empty() && !write_sheet(o, rows, schemes, mag, folder + "/car_sheet_" + id + ".png", error))
            return false;
    }
    return true;
}
