#include "tools/track_data/TrackDataWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "game/core/le_fields.h"
#include "tools/common/ToolFiles.h"
#include "tools/track_data/GolfScripts.h"

namespace {

constexpr uint32_t HEADER_BYTES = 12;

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

// Header {0, kind table, animation table}; the piece tables of all seventeen kinds; their
// runs, each an unsigned 16-bit count before its points, shared between entries with equal
// points; the nine golf animations, each after its length byte. Kinds 15 and 16 (the
// reverser's bogies) ride the ordinary runs.
std::vector<uint8_t> pack_motion(const TrackDataBuild& data) {
    const uint32_t kinds = HEADER_BYTES;
    const uint32_t animations = kinds + 4 * VEHICLE_MOTION_KIND_COUNT;
    std::vector<int> packed;
    for (int kind = 0; kind < VEHICLE_MOTION_KIND_COUNT; kind++)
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

    // Keyed by the bytes as text: the ordering of byte vectors is their bytes' ordering.
    std::map<std::string, uint32_t> shared;
    for (size_t k = 0; k < packed.size(); k++) {
        const int kind = packed[k];
        for (int type = 0; type < VEHICLE_MOTION_KIND_TYPES[kind]; type++) {
            const TrackPieceBuild& piece = data.Piece(TRACK_SET_STANDARD, type);
            if (!piece.m_Present || piece.m_Run.empty())
                continue;
            std::vector<VehicleMotionPoint> points;
            if (kind == 0 || kind >= 15)
                points = piece.m_Run;
            else if (kind < GOLF_KIND_FIRST)
                points = piece.m_KindRuns[kind];
            else
                points = golf_script(kind, type, piece.m_Run);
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
                const std::string key(bytes.begin(), bytes.end());
                auto found = shared.find(key);
                uint32_t offset;
                if (found != shared.end()) {
                    offset = found->second;
                } else {
                    put16(block, uint16_t(points.size()));
                    offset = uint32_t(block.size());
                    block.insert(block.end(), bytes.begin(), bytes.end());
                    shared.emplace(key, offset);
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

void append_bytes(std::string& out, const uint8_t* bytes, int count) {
    out += "{";
    for (int i = 0; i < count; i++)
        tool_append(out, i ? ", %u" : "%u", unsigned(bytes[i]));
    out += "}";
}

}  // namespace

bool track_data_check_copy(const TrackPieceBuild& original, const TrackPieceBuild& copy) {
    if (original.m_Run.size() != copy.m_Run.size() || original.m_Blocks.size() != copy.m_Blocks.size())
        return false;
    // Field by field: the point has a padding byte whose contents are unspecified.
    for (size_t i = 0; i < original.m_Run.size(); i++) {
        const VehicleMotionPoint& a = original.m_Run[i];
        const VehicleMotionPoint& b = copy.m_Run[i];
        if (a.m_X != b.m_X || a.m_Y != b.m_Y || a.m_Z != b.m_Z || a.m_Direction != b.m_Direction ||
            a.m_Pitch != b.m_Pitch || a.m_Bank != b.m_Bank)
            return false;
    }
    return true;
}

namespace {

int mirrored_bank(int bank) {
    if (bank == 1 || bank == 2)
        return bank + 2;
    if (bank == 3 || bank == 4)
        return bank - 2;
    if (bank >= 5 && bank <= 9)
        return bank + 5;
    if (bank >= 10 && bank <= 14)
        return bank - 5;
    return bank;
}

int mirrored_pitch(int pitch) {
    if (pitch >= 24 && pitch <= 33)
        return pitch + 10;  // the corkscrews of the other side
    if (pitch >= 34 && pitch <= 43)
        return pitch - 10;
    return pitch;
}

bool mirrored_ends(const VehicleMotionPoint& a, const VehicleMotionPoint& b) {
    return a.m_Z == b.m_Z && mirrored_pitch(a.m_Pitch) == b.m_Pitch && mirrored_bank(a.m_Bank) == b.m_Bank &&
           ((32 - a.m_Direction) & 31) == b.m_Direction;
}

// Rows that are each other's mirror image: one shape turned or banked the other way.
bool mirror_rows(const TrackSourceRow& a, const TrackSourceRow& b) {
    auto mirrored = [](uint8_t bank) -> uint8_t {
        if (bank == TRACK_BANK_LEFT)
            return TRACK_BANK_RIGHT;
        return bank == TRACK_BANK_RIGHT ? uint8_t(TRACK_BANK_LEFT) : bank;
    };
    const bool turned = a.m_Side != 0 && b.m_Side == -a.m_Side;
    const bool banked = a.m_EntryBank != b.m_EntryBank || a.m_ExitBank != b.m_ExitBank;
    // Pieces entering on the diagonal mirror about it, not about the x axis.
    if (a.m_Shape == TRACK_SHAPE_DIAGONAL || a.m_Shape == TRACK_SHAPE_FROM_DIAGONAL)
        return false;
    return a.m_Shape == b.m_Shape && a.m_Shape != TRACK_SHAPE_NONE && a.m_Shape != TRACK_SHAPE_FOOTPRINT &&
           a.m_Size == b.m_Size && a.m_Height == b.m_Height && a.m_EntrySlope == b.m_EntrySlope &&
           a.m_ExitSlope == b.m_ExitSlope && a.m_EntryHeight == b.m_EntryHeight && b.m_Side == -a.m_Side &&
           b.m_EntryBank == mirrored(a.m_EntryBank) && b.m_ExitBank == mirrored(a.m_ExitBank) &&
           b.m_Roll == -a.m_Roll && (turned || banked || a.m_Roll != 0);
}

}  // namespace

bool track_data_check_mirror(const TrackPieceBuild& left, const TrackPieceBuild& right) {
    if (left.m_Run.empty() || right.m_Run.empty() || left.m_Blocks.size() != right.m_Blocks.size())
        return false;
    // The cars ride right of the centre line, outside a left turn and inside a right one.
    const double a = double(left.m_Run.size()), b = double(right.m_Run.size());
    if (std::fabs(a - b) > std::max(3.0, 0.04 * std::max(a, b)))
        return false;
    const TrackPieceGeometry& gl = left.m_Geometry;
    const TrackPieceGeometry& gr = right.m_Geometry;
    const bool diagonal = (gl.m_ExitDirection & TRACK_DIRECTION_DIAGONAL) != 0;
    const int exit = diagonal ? 4 + ((3 - gl.m_ExitDirection) & 3) : (4 - gl.m_ExitDirection) & 3;
    return gl.m_ExitX == gr.m_ExitX && gl.m_ExitY == -gr.m_ExitY && gl.m_ExitHeight == gr.m_ExitHeight &&
           exit == gr.m_ExitDirection && mirrored_ends(left.m_Run.front(), right.m_Run.front()) &&
           mirrored_ends(left.m_Run.back(), right.m_Run.back());
}

int track_data_check_progress(int type, const TrackPieceBuild& piece) {
    // The last point each type's step reads: the station's stop (up to 22 moving back), the
    // tower base's 3, the turn-backs' 80, the reverser's 33, the drop brake's 23, the splash's
    // 128, type 15's splash at 12, the alternative copies' 4 and the reverser bogies' 168.
    static const struct {
        uint8_t m_From, m_To;
        uint8_t m_Point;
    } READ[] = {{1, 1, 22},      {66, 66, 3},  {197, 198, 80}, {172, 172, 33}, {132, 132, 23},
                {117, 117, 128}, {15, 15, 12}, {68, 86, 4},    {211, 212, 168}};
    const int count = int(piece.m_Run.size());
    for (const auto& r : READ)
        if (type >= r.m_From && type <= r.m_To && r.m_Point >= count)
            return r.m_Point;
    if (type == 172 && count > 33) {
        const VehicleMotionPoint& a = piece.m_Run[16];
        const VehicleMotionPoint& b = piece.m_Run[33];
        if (std::abs(a.m_X - b.m_X) > 1 || std::abs(a.m_Y - b.m_Y) > 1 || std::abs(a.m_Z - b.m_Z) > 1)
            return 33;
    }
    return 0;
}

bool track_data_build(TrackDataBuild& out, std::string& error) {
    out.m_Pieces.assign(size_t(TRACK_SET_COUNT * TRACK_TYPE_COUNT), TrackPieceBuild{});
    for (int set = 0; set < TRACK_SET_COUNT; set++) {
        for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
            TrackPieceBuild& piece = out.m_Pieces[size_t(set * TRACK_TYPE_COUNT + type)];
            const TrackSourceRow* row = track_source_row(set, type);
            if (!row) {
                piece.m_Alternative = track_type_alternative(type);
                continue;
            }
            if (row->m_StandardCopy && set != TRACK_SET_STANDARD) {
                // The standard piece's build with this set's block sides.
                piece = out.Piece(TRACK_SET_STANDARD, type);
                for (size_t b = 0; b < piece.m_Blocks.size(); b++)
                    piece.m_Sides[b] = row->m_Sides;
                continue;
            }
            if (!track_shape_build(*row, piece, error))
                return false;
        }
    }
    // Alternative copies and mirror images, standard set; the points the motion step reads.
    for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
        const int point = track_data_check_progress(type, out.Piece(TRACK_SET_STANDARD, type));
        if (point != 0) {
            error = "set 0 type " + std::to_string(type) + ": progress point " + std::to_string(point) +
                    " lies outside its run";
            return false;
        }
        const TrackSourceRow* row = track_source_row(TRACK_SET_STANDARD, type);
        const int alternative = track_type_alternative(type);
        if (alternative != type &&
            !track_data_check_copy(out.Piece(TRACK_SET_STANDARD, type), out.Piece(TRACK_SET_STANDARD, alternative))) {
            error = "set 0 type " + std::to_string(alternative) + ": the copy's run is not type " +
                    std::to_string(type) + "'s";
            return false;
        }
        const TrackSourceRow* next = track_source_row(TRACK_SET_STANDARD, type + 1);
        if (row && next && mirror_rows(*row, *next) && track_type_mirror(type) != type + 1) {
            error = "set 0 types " + std::to_string(type) + " and " + std::to_string(type + 1) +
                    ": their shapes mirror each other, the track types do not";
            return false;
        }
        if (row && next && mirror_rows(*row, *next) &&
            !track_data_check_mirror(out.Piece(TRACK_SET_STANDARD, type), out.Piece(TRACK_SET_STANDARD, type + 1))) {
            error = "set 0 type " + std::to_string(type + 1) + ": its run is not the mirror image of type " +
                    std::to_string(type) + "'s";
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
        tool_append(out, "    // set %zu type %zu\n", i / TRACK_TYPE_COUNT, i % TRACK_TYPE_COUNT);
        for (const TrackBlock& b : piece.m_Blocks)
            tool_append(out, "    {%u, %d, %d, %d, %u, %u, %u},\n", unsigned(b.m_Index), b.m_X, b.m_Y, b.m_Z,
                        unsigned(b.m_Clearance), unsigned(b.m_Quadrants), unsigned(b.m_Flags));
        out += "    {255, 0, 0, 0, 0, 0, 0},\n";
        pool += uint32_t(piece.m_Blocks.size() + 1);
    }
    if (pool == 0) {
        out += "    {255, 0, 0, 0, 0, 0, 0},\n";
        pool = 1;
    }
    out += "};\n";
    tool_append(out, "const uint32_t TRACK_BLOCK_POOL_SIZE = %u;\n\n", pool);

    out += "const TrackPieceRecord TRACK_PIECE_RECORDS[TRACK_SET_COUNT][TRACK_TYPE_COUNT] = {\n";
    for (int set = 0; set < TRACK_SET_COUNT; set++) {
        out += "    {\n";
        for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
            const TrackPieceBuild& p = data.Piece(set, type);
            const TrackPieceGeometry& g = p.m_Geometry;
            const TrackPieceProfile& f = p.m_Profile;
            tool_append(out, "        // %d\n", type);
            tool_append(
                out,
                "        {{%u, %u, %d, %d, %d, %d}, {%u, %u, %u, %u, %u, %d, {0, 0}}, %u, %d, %u, {%u, %u}, %u, %u, "
                "%u, %u, ",
                unsigned(g.m_EntryDirection), unsigned(g.m_ExitDirection), g.m_EntryHeight, g.m_ExitHeight, g.m_ExitX,
                g.m_ExitY, unsigned(f.m_Group), unsigned(f.m_ExitSlope), unsigned(f.m_EntrySlope),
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
            tool_append(out, " %u,", unsigned(block[j]));
        out += "\n";
    }
    out += "};\n";
    tool_append(out, "const uint32_t VEHICLE_MOTION_DATA_BLOCK_SIZE = %zu;\n", block.size());
    return out;
}

bool track_data_write(const std::string& path, std::string& error) {
    // A folder that is not there fails before the build.
    const size_t slash = path.find_last_of('/');
    std::error_code ignored;
    if (slash != std::string::npos && slash > 0 && !std::filesystem::is_directory(path.substr(0, slash), ignored)) {
        error = path + ": its folder does not exist";
        return false;
    }
    TrackDataBuild data;
    if (!track_data_build(data, error))
        return false;
    return tool_write_if_changed(path, track_data_source_text(data), error);
}
