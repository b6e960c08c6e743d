// Writes the cars' draw-order boxes as game source. Every box index the vehicle painter
// can choose stands for one car shape (a pitch or bank) in one heading; each shape has a
// box for a car heading along -x, measured on the reference car of draw order 0. A draw
// order scales the reference car (length, width, height); each heading turns the box
// about the car's point and takes the axis-aligned hull. Integer arithmetic only, so
// the tables are the same on every machine.
#include <cstdio>
#include <cstdlib>
#include <string>
#include "tools/common/ToolArgs.h"

namespace {

constexpr int ORDER_COUNT = 16;
constexpr int FULL_TABLE = 224;

// A box along -x: offsets and lengths, z length less one (as the tables store it).
struct Box {
    int m_X, m_Y, m_Z, m_LengthX, m_LengthY, m_LengthZLess1;
};

// A run of box indices: one shape seen in `m_Headings` headings spread evenly round.
struct Shape {
    int m_Headings;
    Box m_Box;
};

// The reference car's shapes in box index order. Flat, gentle slope, pitch 3 and 4,
// steep slopes, vertical pieces, the slopes into and out of the vertical, the diagonal
// slopes, the banked flat, the steep banks, then pitches 24 to 43.
constexpr Shape SHAPES[] = {
    {16, {-5, -2, -22, 10, 4, 14}},    // 0: flat
    {16, {-8, -5, -22, 14, 10, 14}},   // 16: gentle slope
    {8, {-10, -6, -22, 16, 12, 14}},   // 32: pitch 3
    {16, {-10, -6, -27, 18, 12, 19}},  // 40: pitch 4
    {4, {-10, -6, -33, 20, 12, 24}},   // 56: pitch 9
    {16, {-10, -6, -43, 5, 12, 34}},   // 60: pitch 10
    {4, {-10, -6, -43, 8, 12, 34}},    // 76: pitches 11 to 16
    {4, {-8, -6, -43, 10, 12, 34}},   {4, {-6, -6, -43, 12, 12, 34}},  {4, {-6, -6, -38, 12, 12, 29}},
    {4, {-8, -6, -33, 16, 12, 24}},   {4, {-10, -6, -27, 18, 12, 19}}, {4, {-8, -8, -22, 16, 16, 14}},  // 100: pitch 51
    {4, {-8, -8, -27, 16, 16, 19}},                                                                     // 104: pitch 52
    {16, {-8, -6, 11, 16, 12, 4}},   // 108: flat banked
    {4, {-8, -6, -22, 16, 12, 18}},  // 124: banks 5 to 14
    {4, {-8, -7, -22, 16, 14, 20}},   {4, {-8, -8, -22, 16, 16, 22}},  {4, {-8, -7, -22, 16, 14, 20}},
    {4, {-8, -6, -22, 16, 12, 18}},
};
constexpr int PITCH_SHAPES = 20;  // 144: pitches 24 to 43, four headings each

// The reference car's level box hangs this far under its point: its body is below the
// point, as under a rail.
constexpr int REFERENCE_FLOOR = -22;

// Per draw order: the car's length, width and height in percent of the reference car, the
// table's size, and whether the car stands on its point. The small tables serve cars that
// only run level and gentle slopes (karts, bumper cars, boats): they sit a unit or two over
// a floor or road whose box is as thin, so their boxes start at the point, not under it,
// and sort in front of the floor they stand on. Order 11 does the same for every shape: the
// boats and sleds in a channel, whose floor's box lies under their point, and whose near
// wall's box lies in front of them.
struct Order {
    int m_Length, m_Width, m_Height, m_Count;
    bool m_Standing;
};
constexpr Order ORDERS[ORDER_COUNT] = {
    {100, 100, 100, FULL_TABLE, false}, {120, 100, 100, FULL_TABLE, false}, {140, 110, 110, FULL_TABLE, false},
    {80, 100, 90, FULL_TABLE, false},   {100, 130, 100, FULL_TABLE, false}, {160, 120, 120, FULL_TABLE, false},
    {90, 90, 80, FULL_TABLE, false},    {130, 130, 130, FULL_TABLE, false}, {110, 100, 140, FULL_TABLE, false},
    {150, 100, 100, FULL_TABLE, false}, {70, 80, 80, FULL_TABLE, false},    {110, 100, 80, FULL_TABLE, true},
    {120, 100, 70, 32, true},           {160, 110, 90, 32, true},           {120, 100, 100, 56, false},
    {120, 150, 70, 16, true},
};

// sin(a x pi / 16) x 1024 for a = 0 to 8.
constexpr int SINE[9] = {0, 201, 392, 569, 724, 851, 946, 1004, 1024};
int sine(int a) {
    a &= 31;
    if (a <= 8)
        return SINE[a];
    if (a <= 16)
        return SINE[16 - a];
    return -sine(a - 16);
}
int cosine(int a) { return sine(a + 8); }

int scale(int v, int percent) { return (v * percent + (v >= 0 ? 50 : -50)) / 100; }
int floor_div(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }
int ceil_div(int v, int d) { return -floor_div(-v, d); }

// The box of a shape for one order, turned by a / 32 of a full turn.
Box place(const Box& b, const Order& o, int a) {
    const int x0 = scale(b.m_X, o.m_Length);
    const int lx = scale(b.m_LengthX, o.m_Length) > 0 ? scale(b.m_LengthX, o.m_Length) : 1;
    const int y0 = scale(b.m_Y, o.m_Width);
    const int ly = scale(b.m_LengthY, o.m_Width) > 0 ? scale(b.m_LengthY, o.m_Width) : 1;
    // A standing car's boxes rise by what lifts the level box's floor to the point.
    const int z0 = scale(b.m_Z, o.m_Height) - (o.m_Standing ? scale(REFERENCE_FLOOR, o.m_Height) : 0);
    const int lz = scale(b.m_LengthZLess1 + 1, o.m_Height) > 0 ? scale(b.m_LengthZLess1 + 1, o.m_Height) : 1;
    const int c = cosine(a);
    const int s = sine(a);
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const int x = x0 + ((corner & 1) ? lx : 0);
        const int y = y0 + ((corner & 2) ? ly : 0);
        // Heading a turns -x towards +y (direction 8 is +y).
        const int rx = x * c + y * s;
        const int ry = -x * s + y * c;
        if (corner == 0 || rx < min_x)
            min_x = rx;
        if (corner == 0 || rx > max_x)
            max_x = rx;
        if (corner == 0 || ry < min_y)
            min_y = ry;
        if (corner == 0 || ry > max_y)
            max_y = ry;
    }
    const int bx = floor_div(min_x, 1024);
    const int by = floor_div(min_y, 1024);
    return Box{bx, by, z0, ceil_div(max_x, 1024) - bx, ceil_div(max_y, 1024) - by, lz - 1};
}

bool fits(const Box& b) {
    auto in = [](int v) { return v >= -128 && v <= 127; };
    return in(b.m_X) && in(b.m_Y) && in(b.m_Z) && in(b.m_LengthX) && in(b.m_LengthY) && in(b.m_LengthZLess1) &&
           b.m_LengthX > 0 && b.m_LengthY > 0 && b.m_LengthZLess1 >= 0;
}

// The reference shape of box index i and its heading (in 32nds of a turn).
bool shape_of(int index, Box* box, int* angle) {
    int first = 0;
    for (const Shape& s : SHAPES) {
        if (index < first + s.m_Headings) {
            *box = s.m_Box;
            *angle = (index - first) * (32 / s.m_Headings);
            return true;
        }
        first += s.m_Headings;
    }
    for (int k = 0; k < PITCH_SHAPES; ++k) {
        if (index < first + 4) {
            const int step = k % 5;
            *box = Box{-8, -8, -26 - 2 * step, 16, 16, 18 + 2 * step};
            *angle = (index - first) * 8;
            return true;
        }
        first += 4;
    }
    return false;
}

bool write_source(const char* path) {
    std::string text =
        "// Made by tools/vehicle_boxes: the cars' draw-order boxes.\n"
        "#include \"game/rides/vehicle_paint.h\"\n\nnamespace {\n\n";
    char line[128];
    for (int o = 0; o < ORDER_COUNT; ++o) {
        std::snprintf(line, sizeof(line), "const VehicleBox BOXES_%d[%d] = {\n", o, ORDERS[o].m_Count);
        text += line;
        for (int i = 0; i < ORDERS[o].m_Count; ++i) {
            Box ref{};
            int angle = 0;
            if (!shape_of(i, &ref, &angle)) {
                std::fprintf(stderr, "vehicle boxes: no shape for index %d\n", i);
                return false;
            }
            const Box b = place(ref, ORDERS[o], angle);
            if (!fits(b)) {
                std::fprintf(stderr, "vehicle boxes: order %d index %d does not fit a byte\n", o, i);
                return false;
            }
            std::snprintf(line, sizeof(line), "    {%d, %d, %d, %d, %d, %d},\n", b.m_X, b.m_Y, b.m_Z, b.m_LengthX,
                          b.m_LengthY, b.m_LengthZLess1);
            text += line;
        }
        text += "};\n";
    }
    text += "\n}  // namespace\n\nconst VehicleBoxTable g_VehicleBoxTables[VEHICLE_DRAW_ORDER_COUNT] = {\n";
    for (int o = 0; o < ORDER_COUNT; ++o) {
        std::snprintf(line, sizeof(line), "    {BOXES_%d, %d},\n", o, ORDERS[o].m_Count);
        text += line;
    }
    text += "};\n";
    // Written whole to a neighbour first, so a failed run leaves no half table.
    const std::string temp = std::string(path) + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !ok || std::rename(temp.c_str(), path) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !tool_args_are_files(argc, argv)) {
        std::fprintf(stderr, "usage: make_vehicle_boxes <out.cpp>\n");
        return 2;
    }
    if (!write_source(argv[1])) {
        std::fprintf(stderr, "vehicle boxes: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
