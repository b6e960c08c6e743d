#pragma once
// Builds every (set, track type) of the source through the shape model, packs the
// vehicle motion data block, and writes both as the C++ source the game compiles
// (its tables under the names of game/rides/track_data.h). Deterministic: the same
// source gives the same bytes on every machine.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/track_data/TrackShape.h"

struct TrackDataBuild {
    std::vector<TrackPieceBuild> m_Pieces;  // TRACK_SET_COUNT x TRACK_TYPE_COUNT, set-major
    std::vector<uint8_t> m_MotionBlock;

    const TrackPieceBuild& Piece(int set, int type) const { return m_Pieces[size_t(set * TRACK_TYPE_COUNT + type)]; }
};

// False with `error` when a row breaks a rule of the model, or copies or mirror images
// disagree.
bool track_data_build(TrackDataBuild& out, std::string& error);
// An alternative copy runs exactly as the piece it stands for; a piece and its mirror image
// (left and right) end on mirrored tiles and codes, their runs as long within 4 % (or three
// points).
bool track_data_check_copy(const TrackPieceBuild& original, const TrackPieceBuild& copy);
bool track_data_check_mirror(const TrackPieceBuild& left, const TrackPieceBuild& right);
// Every progress point the motion step reads on a type lies inside its run, at its place (the
// reverser's jump from 16 to 33 is a unit step); 0 when they do, else the point that does not.
int track_data_check_progress(int type, const TrackPieceBuild& piece);
// The generated source file's text.
std::string track_data_source_text(const TrackDataBuild& data);
// Builds and writes the source to `path` through the atomic writer; an unchanged file is
// left alone so the game is not rebuilt.
bool track_data_write(const std::string& path, std::string& error);
