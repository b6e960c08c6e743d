#include "tools/assetgen/ContentRidePreview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/rides/ride_type_tables.h"
#include "tools/assetgen/ContentCars.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentRoster.h"
#include "tools/assetgen/ContentSolids.h"
#include "tools/assetgen/ContentTrackStyle.h"
#include "tools/sprite_data/SpriteDataWriter.h"

namespace {

constexpr int PREVIEW_SIZE = CONTENT_RIDE_OBJECT_PREVIEW_SIZE;
constexpr int FILL = PREVIEW_SIZE - 8;  // the picture's larger side once scaled
constexpr float SCALE_MAX = 3.0f;       // as big as the single-car pictures were
constexpr float HEADING = 8.0f;         // towards +b: down the screen to the right, nose first
constexpr float CAR_GAP = 2.0f;
constexpr float RUN_MARGIN = 10.0f;  // track before the first car and after the last
constexpr int MAX_CARS = 2;
constexpr float TOWER_HEIGHT = 40.0f;  // the mast shown of a tower ride, from a little under its car
constexpr float TOWER_BELOW = 8.0f;
// Open water round boats that float on a lake (their track is only buoys): a patch this far
// to each side of their line and past its ends.
constexpr float LAKE_REACH = 11.0f, LAKE_MARGIN = 3.0f;

bool remapped(uint8_t v, int* slot, int* shade) {
    constexpr int FIRSTS[3] = {243, 202, 46};
    for (int k = 0; k < 3; ++k)
        if (v >= FIRSTS[k] && v < FIRSTS[k] + 12) {
            *slot = k;
            *shade = v - FIRSTS[k];
            return true;
        }
    return false;
}

// Every remap colour pixel of the canvas in `colours` (main, additional, third).
void bake(ContentCanvas& canvas, const std::array<int, 3>& colours) {
    canvas.Recolour([&](int, int, uint8_t v) {
        int slot = 0, shade = 0;
        return remapped(v, &slot, &shade) ? content_ride_preview_colour(colours[size_t(slot)], shade) : v;
    });
}

// The train, front first: the row's first car of each train, then its ordinary cars.
std::vector<const ContentCarShape*> train_of(const ContentRosterRow& row) {
    std::vector<const ContentCarShape*> train;
    const size_t cars = size_t(std::clamp<int>(row.m_MaxCars, 1, MAX_CARS));
    if (row.m_Front && row.m_Cars.size() > 1)
        train.push_back(&row.m_Cars[1].m_Shape);
    while (train.size() < cars)
        train.push_back(&row.m_Cars[0].m_Shape);
    return train;
}

// The run and its train drawn `scale` times as big about the middle of the run.
ContentCanvas draw_scene(const ContentRosterRow& row, float scale) {
    const int ride_type = row.m_RideTypes[0];
    const std::vector<const ContentCarShape*> train = train_of(row);
    float length = 0.0f;
    for (const ContentCarShape* car : train)
        length += car->m_Length + CAR_GAP;
    const ContentTrackStyle& style = content_track_style(ride_type);
    const bool lake = style.m_Family == CONTENT_FAMILY_WATER && content_track_model_rails(style).empty();
    const float half = length * 0.5f + (lake ? LAKE_MARGIN : RUN_MARGIN);
    const int reach = int(std::ceil((half * 2.0f + 64.0f) * scale));
    ContentCanvas canvas(-reach, -reach, 2 * reach, 2 * reach, {0, 0, 0});
    canvas.SetScale(scale);
    const ContentFrame heading = content_heading_frame(HEADING);

    // The track's centre line as far under the cars' points as the painters carry its cars,
    // and raised as they draw it (a rail overhead); a tower's mast stands up through its car.
    const float z = style.m_Raise - content_car_track_drop(ride_type);
    const bool tower = style.m_Family == CONTENT_FAMILY_TOWER;
    if (lake) {
        // The lake under the boats in the troughs' water (the track's drawing turns it into
        // the water's colour cycles), ripples across it.
        const ContentMaterial water = content_ramp(CONTENT_TRACK_WATER_RAMP);
        const ContentPoint a = heading.At(-half, -LAKE_REACH, z - 1.0f), b = heading.At(half, LAKE_REACH, z);
        canvas.Box(std::min(a.m_A, b.m_A), std::min(a.m_B, b.m_B), a.m_Z, std::max(a.m_A, b.m_A),
                   std::max(a.m_B, b.m_B), b.m_Z, water);
        for (float f = -half + 3.0f; f < half; f += 6.0f)
            for (const float l : {-LAKE_REACH * 0.6f, LAKE_REACH * 0.1f})
                canvas.Quad(heading.At(f, l, z + 0.05f), heading.At(f + 1.0f, l, z + 0.05f),
                            heading.At(f + 1.0f, l + 4.0f, z + 0.05f), heading.At(f, l + 4.0f, z + 0.05f),
                            content_ramp(CONTENT_TRACK_WATER_RAMP, 4));
    }
    std::vector<ContentPoint> path;
    if (tower) {
        for (float u = 0.0f; u <= TOWER_HEIGHT + 0.01f; u += 2.0f)
            path.push_back({0.0f, 0.0f, z - TOWER_BELOW + u});
    } else {
        for (float f = -half; f <= half + 0.01f; f += 2.0f)
            path.push_back(heading.At(f, 0.0f, z));
    }
    const std::vector<float> roll(path.size(), 0.0f);
    const ContentTrackClip everywhere{-1e4f, 1e4f, -1e4f, 1e4f, -1e4f, 1e4f};
    content_draw_track_model(canvas, everywhere, style, 0, path, roll);
    const RideTypeColourPresetsEntry* presets = ride_type_colour_presets(ride_type);
    const RideColourPreset track = presets && presets->m_Count > 0 ? presets->m_Presets[0] : RideColourPreset{0, 0, 0};
    bake(canvas, {track.m_Main, track.m_Additional, track.m_Support});

    // The cars, nose to tail from the front of the run's middle.
    float front = length * 0.5f;
    ContentCarPose pose;
    pose.m_Direction = int(HEADING);
    for (const ContentCarShape* car : train) {
        const float middle = tower ? 0.0f : front - car->m_Length * 0.5f - CAR_GAP * 0.5f;
        content_draw_car_scaled(canvas, *car, pose, 1.0f, heading.At(middle, 0.0f, 0.0f));
        front -= car->m_Length + CAR_GAP;
    }
    const std::vector<uint8_t>& c = row.m_Colours;
    std::array<int, 3> cars = {c.size() > 0 ? c[0] : 0, c.size() > 1 ? c[1] : 0, c.size() > 2 ? c[2] : 0};
    // Cars down in a channel of their own body's colour (white sleds in a white half-pipe)
    // show in their second colour, trimmed in their first.
    if (content_track_channel_floor(style, 0.0f) > -50.0f && cars[0] == track.m_Main && cars[1] != track.m_Main)
        std::swap(cars[0], cars[1]);
    bake(canvas, cars);
    return canvas;
}

}  // namespace

bool content_ride_preview_has_track(const ContentRosterRow& row) {
    return row.m_Kind == CONTENT_ROSTER_CARS && !row.m_Cars.empty() && !row.m_RideTypes.empty() &&
           content_track_style(row.m_RideTypes[0]).m_Family != CONTENT_FAMILY_NONE;
}

ContentPicture content_ride_track_preview(const ContentRosterRow& row) {
    ContentPicture p;
    if (!content_ride_preview_has_track(row))
        return p;
    // Measured once at its own size, then drawn again to fill the frame.
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> pixels;
    draw_scene(row, 1.0f).Crop(0, &x, &y, &w, &h, &pixels);
    const float scale = std::min(SCALE_MAX, float(FILL) / float(std::max({w, h, 1})));
    draw_scene(row, scale).Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
    p.m_XOffset = int16_t((PREVIEW_SIZE - p.m_Width) / 2);
    p.m_YOffset = int16_t((PREVIEW_SIZE - p.m_Height) / 2);
    return p;
}

void content_ride_preview_bake(ContentPicture& p, int main, int additional, int third) {
    const int colours[3] = {main, additional, third};
    for (uint8_t& v : p.m_Pixels) {
        int slot = 0, shade = 0;
        if (remapped(v, &slot, &shade))
            v = content_ride_preview_colour(colours[slot], shade);
    }
}

uint8_t content_ride_preview_colour(int colour, int shade) {
    static const std::array<std::array<uint8_t, 12>, 32> s_Ramps = [] {
        const std::vector<uint8_t> bgr = sprite_data_standard_palette();
        const auto kept = [](int i) {
            return !(i >= 46 && i < 58) && !(i >= 202 && i < 214) && !(i >= CONTENT_WATER_DARK && i < 240) &&
                   !(i >= 243 && i < 255);
        };
        std::array<std::array<uint8_t, 12>, 32> ramps{};
        for (int c = 0; c < 32; ++c)
            for (int s = 0; s < 12; ++s) {
                // The colour maps' own shading: shade 6 is the colour itself.
                const float k = (0.12f + 0.88f * float(s) / 11.0f) / (0.12f + 0.88f * 6.0f / 11.0f);
                int best = 1, best_distance = 1 << 30;
                for (int i = 1; i < 256; ++i) {
                    if (!kept(i))
                        continue;
                    const float dr = float(bgr[size_t(i) * 3 + 2]) - std::min(255.0f, CONTENT_RIDE_COLOURS[c][0] * k);
                    const float dg = float(bgr[size_t(i) * 3 + 1]) - std::min(255.0f, CONTENT_RIDE_COLOURS[c][1] * k);
                    const float db = float(bgr[size_t(i) * 3]) - std::min(255.0f, CONTENT_RIDE_COLOURS[c][2] * k);
                    const int d = int(3.0f * dr * dr + 4.0f * dg * dg + 2.0f * db * db);
                    if (d < best_distance) {
                        best = i;
                        best_distance = d;
                    }
                }
                ramps[size_t(c)][size_t(s)] = uint8_t(best);
            }
        return ramps;
    }();
    return s_Ramps[size_t(colour & 31)][size_t(std::clamp(shade, 0, 11))];
}
