#include "tools/track_data/TrackDataWriter.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/AtomicFile.h"
#include "engine/RegularFile.h"
#include "game/core/le_fields.h"
#include "tools/track_data/GolfScripts.h"

namespace {

constexpr uint32_t HEADER_BYTES = 12;

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

// Header {0, kind table, animation table}; the piece tables of kind 0 and of the mini
// golf kinds 9 to 14; their runs, each an unsigned 16-bit count before its points, shared
// between entries with equal points; the nine golf animations, each after its length byte.
// Kinds 1 to 8, 15 and 16 have no data yet (offset 0).
std::vector<uint8_t> pack_motion(const TrackDataBuild& data) {
    const uint32_t kinds = HEADER_BYTES;
    const uint32_t animations = kinds + 4 * VEHICLE_MOTION_KIND_COUNT;
    std::vector<int> packed{0};
    for (int kind = GOLF_KIND_FIRST; kind <= GOLF_KIND_LAST; kind++)
        packed.push_back(kind);
    uint32_t table = animations + 4 * VEHICLE_MOTION_ANIMATION_COUNT;
    std::vector<uint8_t> block(table, 0);
    write_le32(&block[4], kinds);
    write_le32(&block[8], animations);
    std::vector<uint32_t> tables;
    for (int kind : packed) {
        write_le32(&block[kinds + 4 * uint32_t(kind)], table);
        tables.push_back(table);
        table += 4u * 4u * VEHICLE_MOTION_KIND_TYPES[kind];
    }
    block.resize(table, 0);

    std::map<std::vector<uint8_t>, uint32_t> shared;
    for (size_t k = 0; k < packed.size(); k++) {
        const int kind = packed[k];
        for (int type = 0; type < VEHICLE_MOTION_KIND_TYPES[kind]; type++) {
            const TrackPieceBuild& piece = data.Piece(TRACK_SET_STANDARD, type);
            if (!piece.m_Present || piece.m_Run.empty())
                continue;
            std::vector<VehicleMotionPoint> points = kind == 0 ? piece.m_Run : golf_script(kind, type, piece.m_Run);
            if (points.empty())
                continue;
            for (int direction = 0; direction < 4; direction++) {
                std::vector<uint8_t> bytes;
                for (const VehicleMotionPoint& p : points) {
                    put16(bytes, uint16_t(p.m_X));
                    put16(bytes, uint16_t(p.m_Y));
                    put16(bytes, uint16_t(p.m_Z));
                    bytes.push_back(p.m_Direction);
                    bytes.push_back(p.m_Pitch);
                    bytes.push_back(p.m_Bank);
                }
                auto found = shared.find(bytes);
                uint32_t offset;
                if (found != shared.end()) {
                    offset = found->second;
                } else {
                    put16(block, uint16_t(points.size()));
                    offset = uint32_t(block.size());
                    block.insert(block.end(), bytes.begin(), bytes.end());
                    shared.emplace(bytes, offset);
                }
                write_le32(&block[tables[k] + 4 * uint32_t(type * 4 + direction)], offset);
                for (VehicleMotionPoint& p : points)
                    if (p.m_X != GOLF_INSTRUCTION_X)
                        p = track_shape_rotate_point(p);
            }
        }
    }
    const std::vector<std::vector<uint8_t>> frames = golf_animations();
    for (size_t i = 0; i < frames.size() && i < size_t(VEHICLE_MOTION_ANIMATION_COUNT); i++) {
        block.push_back(uint8_t(frames[i].size()));
        write_le32(&block[animations + 4 * uint32_t(i)], uint32_t(block.size()));
        block.insert(block.end(), frames[i].begin(), frames[i].end());
    }
    return block;
}

void append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

void append(std::string& out, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (n > 0)
        out.append(text, size_t(n) < sizeof(text) ? size_t(n) : sizeof(text) - 1);
}

void append_bytes(std::string& out, const uint8_t* bytes, int count) {
    out += "{";
    for (int i = 0; i < count; i++)
        append(out, i ? ", %u" : "%u", unsigned(bytes[i]));
    out += "}";
}

bool read_file(const std::string& path, std::string& out) {
    std::FILE* file = open_regular_file(path.c_str());
    if (!file)
        return false;
    out.clear();
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        out.append(buffer, n);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

}  // namespace

bool track_data_build(TrackDataBuild& out, std::string& error) {
    out.m_Pieces.assign(size_t(TRACK_SET_COUNT * TRACK_TYPE_COUNT), TrackPieceBuild{});
    for (int set = 0; set < TRACK_SET_COUNT; set++) {
        for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
            TrackPieceBuild& piece = out.m_Pieces[size_t(set * TRACK_TYPE_COUNT + type)];
            const TrackSourceRow* row = track_source_row(set, type);
            if (!row) {
                piece.m_Alternative = track_shape_alternative(type);
                continue;
            }
            if (!track_shape_build(*row, piece, error))
                return false;
        }
    }
    out.m_MotionBlock = pack_motion(out);
    return true;
}

std::string track_data_source_text(const TrackDataBuild& data) {
    std::string out;
    out += "// Generated by make_track_data from tools/track_data; do not edit.\n";
    out += "#include \"game/rides/track_data.h\"\n\n";

    // Block lists, each followed by its end record.
    std::vector<uint32_t> first(data.m_Pieces.size(), 0);
    out += "const TrackBlock TRACK_BLOCK_POOL[] = {\n";
    uint32_t pool = 0;
    for (size_t i = 0; i < data.m_Pieces.size(); i++) {
        const TrackPieceBuild& piece = data.m_Pieces[i];
        if (!piece.m_Present)
            continue;
        first[i] = pool;
        append(out, "    // set %zu type %zu\n", i / TRACK_TYPE_COUNT, i % TRACK_TYPE_COUNT);
        for (const TrackBlock& b : piece.m_Blocks)
            append(out, "    {%u, %d, %d, %d, %u, %u, %u},\n", unsigned(b.m_Index), b.m_X, b.m_Y, b.m_Z,
                   unsigned(b.m_Clearance), unsigned(b.m_Quadrants), unsigned(b.m_Flags));
        out += "    {255, 0, 0, 0, 0, 0, 0},\n";
        pool += uint32_t(piece.m_Blocks.size() + 1);
    }
    if (pool == 0) {
        out += "    {255, 0, 0, 0, 0, 0, 0},\n";
        pool = 1;
    }
    out += "};\n";
    append(out, "const uint32_t TRACK_BLOCK_POOL_SIZE = %u;\n\n", pool);

    out += "const TrackPieceRecord TRACK_PIECE_RECORDS[TRACK_SET_COUNT][TRACK_TYPE_COUNT] = {\n";
    for (int set = 0; set < TRACK_SET_COUNT; set++) {
        out += "    {\n";
        for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
            const TrackPieceBuild& p = data.Piece(set, type);
            const TrackPieceGeometry& g = p.m_Geometry;
            const TrackPieceProfile& f = p.m_Profile;
            append(out, "        // %d\n", type);
            append(out,
                   "        {{%u, %u, %d, %d, %d, %d}, {%u, %u, %u, %u, %u, %d, {0, 0}}, %u, %d, %u, {%u, %u}, %u, %u, "
                   "%u, %u, ",
                   unsigned(g.m_EntryDirection), unsigned(g.m_ExitDirection), g.m_EntryHeight, g.m_ExitHeight,
                   g.m_ExitX, g.m_ExitY, unsigned(f.m_Group), unsigned(f.m_ExitSlope), unsigned(f.m_EntrySlope),
                   unsigned(f.m_ExitBank), unsigned(f.m_EntryBank), int(f.m_PreviewHeightOffset), unsigned(p.m_Flags),
                   p.m_Price, p.m_Length, unsigned(p.m_Follow.m_Forward), unsigned(p.m_Follow.m_Backward),
                   unsigned(p.m_SpecialName), unsigned(p.m_Alternative), p.m_Present ? unsigned(p.m_Blocks.size()) : 0u,
                   first[size_t(set * TRACK_TYPE_COUNT + type)]);
            append_bytes(out, p.m_Sides, TRACK_BLOCK_MAX);
            out += ", ";
            append_bytes(out, p.m_Walls, TRACK_BLOCK_MAX);
            out += "},\n";
        }
        out += "    },\n";
    }
    out += "};\n\n";

    out += "const uint8_t VEHICLE_MOTION_DATA_BLOCK[] = {\n";
    const std::vector<uint8_t>& block = data.m_MotionBlock;
    for (size_t i = 0; i < block.size(); i += 16) {
        out += "   ";
        for (size_t j = i; j < block.size() && j < i + 16; j++)
            append(out, " %u,", unsigned(block[j]));
        out += "\n";
    }
    out += "};\n";
    append(out, "const uint32_t VEHICLE_MOTION_DATA_BLOCK_SIZE = %zu;\n", block.size());
    return out;
}

bool track_data_write(const std::string& path, std::string& error) {
    TrackDataBuild data;
    if (!track_data_build(data, error))
        return false;
    std::string text = track_data_source_text(data);
    std::string old;
    if (read_file(path, old) && old == text)
        return true;
    if (!write_file_atomic(path, text.data(), text.size())) {
        error = path + ": cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}
